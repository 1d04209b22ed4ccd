// The messages and prints of the VOSK reader: the numbered messages, the
// defaults page, the group-to-geometry table, the noted members and the
// trace diagnostics.
#include <string>
#include <vector>

#include "common/elmcom.h"
#include "common/geocom.h"
#include "common/matcom.h"
#include "common/nodcom.h"
#include "common/unitcom.h"
#include "common/vskcom.h"
#include "framework/fortran_format.h"
#include "framework/units.h"
#include "main/headers.h"
#include "main/messages.h"
#include "model/vosk.h"

namespace {

/// A value of a VOSK message line.
enum class V { I1, I2, I3, T1, T2 };

struct Line {
  // A view only, so the text must outlive the table; the string literals in vosk_table() do.
  std::string_view fmt;
  // Listed in the order of the A and I6 descriptors in the format, since VSKMSG hands the values
  // over in this order; a line of plain text has an empty list.
  std::vector<V> args;
};

/// One numbered message: 1-17 errors, 31-33 warnings 1-3.
struct Row {
  // VSKMSG searches for this number, so the rows need no particular position and the numbering may
  // have gaps.
  int num;
  std::vector<Line> lines;
};

/// The joints of a member, "a-b", follow the card word in I2 and I3.
const std::vector<Row>& vosk_table() {
  // Built on the first call and kept from then on, which lets VSKMSG hold a pointer to a row after
  // its search loop has ended.
  static const std::vector<Row> t = {
      {1, {{"('JOINT/NODE',I6,' ENTERED MORETHAN ONCE.')", {V::I1}}}},
      {2, {{"('MORE THAN',I6,' GRUP CARDS - THE FURTHER GRUP CARDS ARE IGNORED.')", {V::I1}}}},
      {3, {{"('MORE THAN',I6,' SECT CARDS - THE FURTHER SECT CARDS ARE IGNORED.')", {V::I1}}}},
      {4, {{"('MORE THAN',I6,' SMEM CARDS - THE FURTHER SMEM CARDS ARE IGNORED.')", {V::I1}}}},
      {5, {{"('GRUP ',A,' FOR MEMBER OR NONSTR',I6,'-',I6,' IS NOT DEFINED.')", {V::T1, V::I2, V::I3}}}},
      {6,
       {{"('NONPRISMATIC MEMBERS (GRUPS) ARE NOT CURRENTLY SUPPORTED')", {}},
        {"('THE REPEATED GRUP ',A,' CARD IS IGNORED.')", {V::T1}}}},
      {7,
       {{"('NONSTR',I6,'-',I6,' GIVES NEITHER A GRUP NOR A DIAMETER AND A THICKNESS.')", {V::I2, V::I3}},
        {"('THE CARD IS IGNORED.')", {}}}},
      {8, {{"('MORE THAN',I6,' JOINTS/NODES - THE FURTHER JOINTS ARE IGNORED.')", {V::I1}}}},
      {9, {{"('JOINT',I6,' FOR MEMBER OR NONSTR',I6,'-',I6,' IS NOT DEFINED.')", {V::I1, V::I2, V::I3}}}},
      {10, {{"('MORE THAN',I6,' ELEMENTS - THE FURTHER MEMBERS ARE IGNORED.')", {V::I1}}}},
      {11,
       {{"('MORE THAN',I6,' GRUPS WITH THOSE OF MEMBER OVERRIDES - MEMBER OR NONSTR',I6,'-',I6,' IS IGNORED.')",
         {V::I1, V::I2, V::I3}}}},
      {12, {{"('SECTION ',A,' OF GRUP ',A,' IS NOT DEFINED ON A SECT CARD.')", {V::T1, V::T2}}}},
      {13,
       {{"('THE EQUIVALENT TUBE OF SECTION ',A,' FOR GRUP ',A,' HAS A NEGATIVE AREA')", {V::T1, V::T2}},
        {"('OR A DIAMETER OR WALL THICKNESS THAT IS NOT ABOVE ZERO.')", {}}}},
      {14, {{"('SHAPE TYPE ',A,' GIVEN ON SECT CARD ',A,' IS INVALID.')", {V::T1, V::T2}}}},
      {15,
       {{"('LOAD TYPE ',A,' ON NONSTR',I6,'-',I6,' IS INVALID - SPECIFY M OR BLANK.')", {V::T1, V::I2, V::I3}}}},
      {16,
       {{"('PROJECTION TYPE ',A,' ON NONSTR',I6,'-',I6,' IS INVALID - SPECIFY P OR BLANK.')",
         {V::T1, V::I2, V::I3}}}},
      {17, {{"('LOAD TYPE M ON NONSTR',I6,'-',I6,' NEEDS TWO TARGET JOINTS.')", {V::I2, V::I3}}}},
      {31,
       {{"('THE MEMBERS BELOW HAVE BEEN NOTED:')", {}},
        {"('* EFFECTIVE DIAMETER NEGATIVE - PROPERTIES SET TO ZERO')", {}},
        {"('# FLOOD CODE 3 - WALL THICKNESS SET TO ZERO')", {}},
        {"('@ BOTH - MEMBER SKIPPED')", {}}}},
      {32,
       {{"('THE SECTION DIMENSIONS WERE NOT GIVEN ON SECT CARD ',A,' (GRUP ',A,').')", {V::T1, V::T2}},
        {"('THE EQUIVALENT TUBE WILL BE CALCULATED AS A SOLID ROD.')", {}}}},
      {33,
       {{"('ADDITIONAL LOAD CARRYING SEGMENT DATA ENTERED ON NONSTR',I6,'-',I6)", {V::I2, V::I3}},
        {"('HAS NOT BEEN PROCESSED.')", {}}}},
  };
  return t;
}

void trace(std::string_view text) { tw::units::write_line(UNITCOM.NTRC, text); }

}  // namespace

// Looks up the row of NUM, fills its formats from the arguments and emits the lines as one block.
// The row's tags decide which arguments are used, so callers pass 0 or "" for the rest. For
// example, error 9 with 7, 7, 8 names joint 7 of the member 7-8.
void VSKMSG(int num, int i1, int i2, int i3, std::string_view t1, std::string_view t2) {
  const Row* row = nullptr;
  for (const Row& r : vosk_table())
    if (r.num == num) row = &r;
  if (row == nullptr) return;  // 18-30: nothing
  const bool warning = num > 30;
  // The first message starts a new page and sets the flag. RDVOSK carries the flag over when it
  // resets VSKCOM, so a later reading does not start another message page. An unknown number has
  // already returned and leaves the flag alone.
  if (VSKCOM.IVSKPG == 0) {
    VSKCOM.IVSKPG = 1;
    NEWPAG();
  }
  tw::msg::Output out;
  // The empty string puts a blank line ahead of the message.
  out.blocks.push_back({tw::msg::Dest::Print, {""}});
  // This reference into the block list holds only as long as no further block is pushed.
  std::vector<std::string>& lines = out.blocks.back().lines;
  // The text follows the banner and its number after two blanks.
  const std::string banner = (warning ? tw::fmt::line("(' **** VOSK WARNING NO.',I3)", {num - 30})
                                      : tw::fmt::line("(' **** VOSK ERROR NO.',I3)", {num})) +
                             "  ";
  for (std::size_t k = 0; k < row->lines.size(); ++k) {
    const Line& l = row->lines[k];
    std::vector<tw::fmt::Arg> args;
    for (V v : l.args) {
      switch (v) {
        case V::I1: args.emplace_back(i1); break;
        case V::I2: args.emplace_back(i2); break;
        case V::I3: args.emplace_back(i3); break;
        case V::T1: args.emplace_back(t1); break;
        case V::T2: args.emplace_back(t2); break;
      }
    }
    const std::string text = tw::fmt::line(l.fmt, args);
    // Further lines are indented by the width of the banner, so their text lines up under that of
    // the first line.
    lines.push_back(k == 0 ? banner + text : std::string(banner.size(), ' ') + text);
  }
  (warning ? out.nwarn : out.nerr) = 1;
  tw::msg::emit(out);
}

namespace tw::vosk {

// Shows the values as they stand after the DEFAULTS cards, where a zero or empty field keeps the
// earlier value. They are in the units of the labels, as the job's unit factors are applied to the
// density elsewhere and not stored back here.
void print_defaults() {
  const int u = UNITCOM.NPRT;
  NEWPAG();
  tw::fmt::print(u, "(/,10X,'* * * * V O S K   D E F A U L T S   S U M M E R Y * * * *',/)", {});
  const char* fmt = "(15X,A,F12.4)";
  tw::fmt::print(u, fmt, {"STEEL WEIGHT JACK FACTOR     = ", VSKCOM.VJACK});
  tw::fmt::print(u, fmt, {"STEEL DENSITY (LB/FT**3)     = ", VSKCOM.VDENS});
  tw::fmt::print(u, fmt, {"DRAG COEFFICIENT             = ", VSKCOM.VDRAG});
  tw::fmt::print(u, fmt, {"ADDED MASS COEFFICIENT       = ", VSKCOM.VADDM});
  tw::fmt::print(u, fmt, {"GRAVITY CONSTANT (FT/SEC**2) = ", VSKCOM.VGRAV});
}

namespace {

void correspondence_heading() {
  const int u = UNITCOM.NPRT;
  NEWPAG();
  tw::fmt::print(u,
                 "(/,5X,'* * * * V O S K   G R U P   T O   G E O M   C O R R E S P O N D E N C E   T A B L E',"
                 "' * * * *',/)",
                 {});
  tw::fmt::print(u, "(5X,'GEOM ID  GRUP CODE',9X,'DIA',9X,'THK',10X,'CD',10X,'CA',2X,'FLOOD CODE',"
                    "4X,'OFFSET 1',4X,'OFFSET 2')", {});
  tw::units::write_line(u, "");
}

}  // namespace

// Prints the geometry rows FIRST to LAST, both included, and takes label, mark and flood code from
// the group each row was made for.
void print_correspondence(int first, int last) {
  constexpr int kLinesPerPage = 50;
  const int u = UNITCOM.NPRT;
  // Starting with a full page makes the first row print the heading. With 50 rows to a page, row
  // 51 of the table opens the second one; heading and closing notes are not counted.
  int on_page = kLinesPerPage;
  for (int r = first; r <= last; ++r) {
    if (on_page == kLinesPerPage) {
      correspondence_heading();
      on_page = 0;
    }
    // make_geometries() stores the group number as the geometry number, so it serves as the index
    // into the group lists. The range tests below give blanks for a number that is no group.
    const int g = GEOCOM.GEONUM(r);
    // Only groups copied from a GRUP card for an override carry the 1; a "***" group of a NONSTR
    // card has 0 and gets no "#".
    const bool derived = g >= 1 && g <= VSKCOM.NGRPU && VSKCOM.GRPDRV(g) == 1;
    const std::string code = (g >= 1 && g <= VSKCOM.NGRPU ? VSKCOM.GRPLBL(g) : std::string(3, ' ')) +
                             (derived ? "#" : " ");
    // Taken from the group because the geometry keeps just a flooded flag: code 2 becomes 1.0, and
    // code 3 shows only as a zero thickness.
    const std::string flood(1, g >= 1 && g <= VSKCOM.NGRPU ? VSKCOM.GRPFLD(g) : ' ');
    // Parameters 6 and 7 (CD, CA) are printed ahead of 4 and 5 (offsets), unlike their stored
    // order. A group with a negative effective diameter or blank flood code shows its replacement
    // rod, not its card values: in a job in feet, DIA 0.0833 and THK 0.0417.
    tw::fmt::print(u, "(5X,I7,7X,A4,4F12.4,7X,A1,4X,2F12.4)",
                   {g, code, GEOCOM.GEOPAR(r, 1), GEOCOM.GEOPAR(r, 2), GEOCOM.GEOPAR(r, 6), GEOCOM.GEOPAR(r, 7),
                    flood, GEOCOM.GEOPAR(r, 4), GEOCOM.GEOPAR(r, 5)});
    ++on_page;
  }
  // The loop prints no heading for an empty range, so it is done here to keep the notes below from
  // standing alone.
  if (first > last) correspondence_heading();
  tw::units::write_line(u, "");
  tw::fmt::print(u, "(5X,'#  GRUP DERIVED FROM A MEMBER OVERRIDE OF THE EFFECTIVE DIAMETER OR THE FLOOD CODE')", {});
  tw::fmt::print(u, "(5X,'DIA, THK AND OFFSETS IN THE LENGTH UNIT OF THE JOB; FLOOD CODE 2: FLOODED,',"
                    "' 3: NO WALL THICKNESS')", {});
}

// Prints nothing, not even warning 31, when no member was noted. Otherwise the warning comes
// first, as its text explains the marks in the list.
void print_noted() {
  if (VSKCOM.NNOTE + VSKCOM.NNOTEX == 0) return;
  VSKMSG(31, 0, 0, 0, "", "");
  // Indexed by the note code that Reader::member() stores: 1 negative effective diameter, 2 both
  // conditions, 3 flood code 3. The order therefore differs from that of the legend.
  static constexpr char kMark[] = {' ', '*', '@', '#'};
  const int u = UNITCOM.NPRT;
  std::string line;
  for (int k = 1; k <= VSKCOM.NNOTE; ++k) {
    const int note = VSKCOM.NOTMEM(3, k);
    const std::string mark(1, note >= 0 && note <= 3 ? kMark[note] : ' ');
    line += tw::fmt::line("(I6,'-',I6,A1)", {VSKCOM.NOTMEM(1, k), VSKCOM.NOTMEM(2, k), mark});
    // Eight entries of 14 columns make a line of 112; the second test writes out a last line that
    // is not full. Ten members give lines of 8 and 2.
    if (k % 8 == 0 || k == VSKCOM.NNOTE) {
      tw::units::write_line(u, line);
      line.clear();
    }
  }
  // Counts the members noted after the list had reached MAXNOT entries.
  if (VSKCOM.NNOTEX > 0)
    tw::fmt::print(u, "(1X,I6,' FURTHER MEMBERS NOTED, NOT LISTED')", {VSKCOM.NNOTEX});
}

// Called before RDVOSK tests the switch, so the trace also shows a run in which the reader is off.
void trace_start(int ivosk) { trace(tw::fmt::line("(' STARTING RDVOSK ROUTINE    SWITCH =',I3)", {ivosk})); }

// Lists what one reading added. FROM holds the row counts taken when the Reader was built and TO
// those at the end; new rows are appended, so counts of 10 and 12 nodes mean rows 11 and 12. Equal
// counts leave just the heading.
void trace_diagnostics(const ModelCounts& from, const ModelCounts& to) {
  trace(" STARTING RDVOSK DIAGNOSTICS");
  trace("");
  trace("  NEW NODES:    ROW  NUMBER             X             Y             Z");
  for (int n = from.nodes + 1; n <= to.nodes; ++n)
    trace(tw::fmt::line("(12X,I6,I8,3F14.4)", {n, NODCOM.NODNUM(n), NODCOM.NODX(n), NODCOM.NODY(n), NODCOM.NODZ(n)}));
  // The two node columns hold node rows, not user joint numbers; the node list above pairs the
  // two. MAT and GEO are rows as well, and GEO is 0 for an element whose group got no geometry.
  trace("  NEW ELEMENTS: ROW  NODE 1  NODE 2    MAT    GEO TYPE   PROJ TARGET 1 TARGET 2");
  for (int e = from.elements + 1; e <= to.elements; ++e)
    trace(tw::fmt::line("(12X,I6,2I8,2I7,I5,I7,2I9)",
                        {e, ELMCOM.ELMTOP(1, e), ELMCOM.ELMTOP(2, e), ELMCOM.ELMTOP(4, e), ELMCOM.ELMTOP(5, e),
                         ELMCOM.ELMTOP(6, e), ELMCOM.ELMAUX(2, e), ELMCOM.ELMAUX(4, e), ELMCOM.ELMAUX(5, e)}));
  // Numbers made by the reader are negative: the default steel has -1, and each material added
  // after it is one lower than the row before.
  trace("  NEW MATERIALS: ROW  NUMBER         VALUE");
  for (int m = from.materials + 1; m <= to.materials; ++m)
    trace(tw::fmt::line("(12X,I7,I8,1PE14.6)", {m, MATCOM.MATNUM(m), MATCOM.MATVAL(m)}));
  // P1 to P7 are in stored order: diameter, thickness, flooded flag, two offsets, CD, CA.
  trace("  NEW GEOMETRIES: ROW  NUMBER  P1 .. P7");
  for (int g = from.geometries + 1; g <= to.geometries; ++g)
    trace(tw::fmt::line("(12X,I8,I8,1P7E12.4)",
                        {g, GEOCOM.GEONUM(g), GEOCOM.GEOPAR(g, 1), GEOCOM.GEOPAR(g, 2), GEOCOM.GEOPAR(g, 3),
                         GEOCOM.GEOPAR(g, 4), GEOCOM.GEOPAR(g, 5), GEOCOM.GEOPAR(g, 6), GEOCOM.GEOPAR(g, 7)}));
}

}  // namespace tw::vosk
