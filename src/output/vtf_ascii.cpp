// ASCII VTF record writers.  Literal lines go straight to the unit; every
// line with a number in it is made by the formatter.
#include "output/vtf_ascii.h"

#include <algorithm>
#include <vector>

#include "framework/fortran_format.h"
#include "framework/units.h"

namespace tw::vtf_ascii {
namespace {

using tw::fmt::Arg;

/// Writes LINES in order, stopping at the first failure.
int put_lines(int unit, std::initializer_list<std::string_view> lines) {
  for (std::string_view l : lines)
    if (const int st = tw::units::write_line(unit, l); st != 0) return st;
  return 0;
}

/// A block keyword followed by its id in the given field.
int put_head(int unit, std::string_view keyword, int id, IdField field) {
  const std::string kw(keyword);
  // Spacing differs by field: id 7 after "*NODES" gets two blanks before it with I2, four with I5
  // and one with Plain. I2 has room for ids up to 99 only, while Plain takes as many digits as the
  // id needs.
  switch (field) {
    case IdField::I2: return tw::fmt::print(unit, "(A,1X,I2)", {kw, id});
    case IdField::I5: return tw::fmt::print(unit, "(A,I5)", {kw, id});
    case IdField::Plain: break;
  }
  return tw::fmt::print(unit, "(A,1X,I0)", {kw, id});
}

std::string quoted(std::string_view text) {
  std::string q(1, '"');
  q.append(text);
  q.push_back('"');
  return q;
}

/// A format of one edit descriptor repeated COUNT times after a literal
/// HEAD: "(" HEAD COUNT letter WIDTH ")".
std::string format_of(std::string_view head, int count, char letter, int width) {
  // HEAD has to bring its own trailing comma, since none is added here. A count of 1 or less is
  // left out: "'%NAME ',", 1, 'A', 20 gives ('%NAME ',A20), and an empty head with 9, 'I', 8 gives
  // (9I8).
  std::string f(1, '(');
  f.append(head);
  if (count > 1) f.append(std::to_string(count));
  f.push_back(letter);
  f.append(std::to_string(width));
  f.push_back(')');
  return f;
}

}  // namespace

int write_file_head(int unit, std::string_view version) {
  if (const int st = put_lines(unit, {"*VTF-1.00", "*INTERNALSTRING 30001"}); st != 0) return st;
  return tw::fmt::print(unit, "('TIDEWRIGHT ',A)", {version});
}

int write_nodes_head(int unit, int node_block, IdField id) {
  if (const int st = put_head(unit, "*NODES", node_block, id); st != 0) return st;
  return put_lines(unit, {"%WITH_ID"});
}

// The fixed fields bound the coordinates: F10.5 leaves four places before the point, sign
// included, so -999.99999 fits and -1000 does not; F10.4 leaves five.
int write_node_line(int unit, NodeLine layout, int id, double x, double y, double z) {
  switch (layout) {
    case NodeLine::Id8Fixed5: return tw::fmt::print(unit, "(I8,3F10.5)", {id, x, y, z});
    case NodeLine::Sea: return tw::fmt::print(unit, "(I5,2X,3F10.4)", {id, x, y, z});
    case NodeLine::Id6Fixed4: break;
  }
  return tw::fmt::print(unit, "(I6,3F10.4)", {id, x, y, z});
}

int write_nodes(int unit, int node_block, IdField id, NodeLine layout, std::span<const int> ids,
                std::span<const double> xyz) {
  if (const int st = write_nodes_head(unit, node_block, id); st != 0) return st;
  // The shorter input decides the count, and an incomplete last triple is dropped: 5 ids with 14
  // coordinates write 4 nodes.
  const std::size_t n = std::min(ids.size(), xyz.size() / 3);
  for (std::size_t k = 0; k < n; ++k)
    if (const int st = write_node_line(unit, layout, ids[k], xyz[3 * k], xyz[3 * k + 1], xyz[3 * k + 2]); st != 0)
      return st;
  return 0;
}

int write_elements_head(int unit, int element_block, IdField id, std::string_view name, int name_width,
                        int node_block, ElementKind kind) {
  if (const int st = put_head(unit, "*ELEMENTS", element_block, id); st != 0) return st;
  // The quotes are added before the width is applied, so they count towards it: SEA in a width of
  // 8 is five characters after three blanks. NAME_WIDTH must be at least the name's length plus
  // two to keep the closing quote; zero or less writes the name at its own length.
  const std::string q = quoted(name);
  const int st = name_width > 0
                     ? tw::fmt::print(unit, format_of("'%NAME ',", 1, 'A', name_width), {q})
                     : tw::fmt::print(unit, "('%NAME ',A)", {q});
  if (st != 0) return st;
  if (const int s2 = tw::fmt::print(unit, "('%NODES #',I0)", {node_block}); s2 != 0) return s2;
  if (const int s3 = put_lines(unit, {"%WITH_ID"}); s3 != 0) return s3;
  switch (kind) {
    case ElementKind::Beams: return put_lines(unit, {"%BEAMS"});
    case ElementKind::Quads: return put_lines(unit, {"%QUADS"});
    case ElementKind::Triangles: return put_lines(unit, {"%TRIANGLES"});
    // None ends the heading without a type line. It is the kind to use before write_beam_section,
    // which writes %BEAMS itself.
    case ElementKind::None: break;
  }
  return 0;
}

// The id takes the first place on the line, so PER_LINE counts it along with the nodes. When there
// are more values, the format starts over on a new line: 8 nodes with PER_LINE 5 give lines of
// five and four values.
int write_element_line(int unit, IntLine layout, int id, std::span<const int> nodes) {
  std::vector<Arg> args{Arg(id)};
  for (int n : nodes) args.emplace_back(n);
  return tw::fmt::print(unit, format_of("", layout.per_line, 'I', layout.width), args);
}

// The section number is zero-filled to six digits, 12 as 000012, exactly as write_cross_section
// writes it, so that the reference and the definition carry the same text.
int write_beam_section(int unit, int section) {
  if (const int st = put_lines(unit, {"%BEAMS"}); st != 0) return st;
  return tw::fmt::print(unit, "('%CROSSECTIONS #',I6.6)", {section});
}

int write_cross_section(int unit, int section, double outer_diameter, double wall_thickness) {
  if (const int st = tw::fmt::print(unit, "('*CROSSECTIONS ',I6.6)", {section}); st != 0) return st;
  if (const int st = put_lines(unit, {"%TYPE PIPE"}); st != 0) return st;
  return tw::fmt::print(unit, "(2F10.4)", {outer_diameter, wall_thickness});
}

int write_geometry(int unit, std::string_view title, std::span<const int> element_blocks) {
  std::string list;
  // The separator goes in ahead of each id but the first, so blocks 1, 2 and 5 become "1,2,5" with
  // no trailing comma. With no blocks the list line is still written, empty.
  for (int b : element_blocks) {
    if (!list.empty()) list += ',';
    list += tw::fmt::line("(I0)", {b});
  }
  if (const int st = put_lines(unit, {"*GLVIEWGEOMETRY 1"}); st != 0) return st;
  if (const int st = tw::fmt::print(unit, "('%NAME ',A)", {quoted(title)}); st != 0) return st;
  return put_lines(unit, {"%ELEMENTS", list});
}

int write_trans_result(int unit, int result_id, int element_block, int block_width,
                       std::span<const double> values12) {
  if (const int st = tw::fmt::print(unit, "('*TRANSFORMATIONRESULT ',I5)", {result_id}); st != 0) return st;
  // The block id goes in as text: right-aligned in its field.
  const std::string id_text = tw::fmt::line("(I0)", {element_block});
  // The width is raised to at least 1 because an A field needs a positive width. Block 12 in a
  // width of 5 is written after three blanks.
  if (const int st =
          tw::fmt::print(unit, format_of("'%ELEMENT_BLOCK_ID #',", 1, 'A', std::max(block_width, 1)), {id_text});
      st != 0)
    return st;
  std::vector<Arg> v;
  // At most 12 values are taken, in the order given. The format holds three, so a full set repeats
  // it over four lines; a shorter span just writes fewer values.
  for (std::size_t k = 0; k < 12 && k < values12.size(); ++k) v.emplace_back(values12[k]);
  return tw::fmt::print(unit, "(3F12.6)", v);
}

int write_transformation_head(int unit) { return put_lines(unit, {"*GLVIEWTRANSFORMATION 1"}); }

// ID_LINE is written as it stands, so its layout is up to the caller; launch_id_line and
// float_id_line build the two forms. TIME is ignored unless WITH_TIME is set.
int write_step(int unit, int step, std::string_view name, std::string_view id_line, bool with_time, double time) {
  if (const int st = tw::fmt::print(unit, "('%STEP',I5)", {step}); st != 0) return st;
  if (const int st = tw::fmt::print(unit, "('%STEPNAME ',A)", {quoted(name)}); st != 0) return st;
  if (const int st = put_lines(unit, {id_line}); st != 0) return st;
  if (!with_time) return 0;
  return tw::fmt::print(unit, "('%STEPTIME ',F10.3)", {time});
}

std::string launch_step_name(int k) { return tw::fmt::line("('Increment Nr.:',I5.5)", {k}); }

// Every number is zero-filled, which keeps names equally long while the values fit: 1, 0, 2, 15, 3
// gives "ANL=01,CRN=00,FLD=02,REC=015,ITR=003".
std::string float_step_name(int analysis, int crane, int flooding, int record, int iteration) {
  return tw::fmt::line("('ANL=',I2.2,',CRN=',I2.2,',FLD=',I2.2,',REC=',I3.3,',ITR=',I3.3)",
                       {analysis, crane, flooding, record, iteration});
}

std::string launch_id_line(std::span<const int> result_ids) {
  std::string line;
  for (std::size_t k = 0; k < result_ids.size(); ++k) {
    // Each id is right-aligned in eight places, so the line for n ids is 9n - 1 characters long;
    // no ids give an empty line.
    if (k > 0) line += ',';
    line += tw::fmt::line("(I8)", {result_ids[k]});
  }
  return line;
}

// Four digits at least in a field of five: 12 becomes " 0012", leading blank included.
std::string float_id_line(int result_id) { return tw::fmt::line("(I5.4)", {result_id}); }

std::string rocker_name(int a) { return tw::fmt::line("('ROCKER',I2)", {a}); }

// Goes out once, ahead of the write_series calls, as VTFPLT does. The quotes around the name are
// part of the format, so JOB is passed without them.
int write_plot_series_head(int unit, std::string_view job) {
  if (const int st = put_lines(unit, {"*2DPLOTSERIES"}); st != 0) return st;
  if (const int st = tw::fmt::print(unit, "('%NAME \"Variables plot of job ',A,'\"')", {job}); st != 0) return st;
  return put_lines(unit, {"%XAXIS_NAME \"Time\""});
}

// NAME has a field of eight characters, the length plot_series gives its names; a longer one would
// be cut. Points are written in pairs up to the shorter span, a value of 1234.5 as 1.234500E+03. A
// failed line ends the series at once and leaves the earlier lines on the unit.
int write_series(int unit, int index, std::string_view name, std::span<const double> times,
                 std::span<const double> values) {
  if (const int st = tw::fmt::print(unit, "('%SERIES ',I5)", {index}); st != 0) return st;
  if (const int st = tw::fmt::print(unit, "('%SERIES_NAME \"',A8,'\"')", {name}); st != 0) return st;
  const std::size_t n = std::min(times.size(), values.size());
  for (std::size_t k = 0; k < n; ++k)
    // 1P gives the one digit before the point of the value's exponent form.
    if (const int st = tw::fmt::print(unit, "(F10.3,1PE15.6)", {times[k], values[k]}); st != 0) return st;
  return 0;
}

}  // namespace tw::vtf_ascii
