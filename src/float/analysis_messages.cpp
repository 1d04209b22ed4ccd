// The analysis message catalogue: one row per message, its text as one
// Fortran format with the values that fill it, the count it raises, what
// follows it and the event it enters.
#include "float/analysis_messages.h"

#include <string>
#include <vector>

#include "common/stncom.h"
#include "common/unitcom.h"
#include "framework/fortran_format.h"
#include "main/headers.h"
#include "main/utilities.h"

namespace tw::anl {
namespace {

using tw::msg::Count;
using tw::msg::Dest;

/// A value that fills a field of a message text.
enum class Field {
  I1, I2, I3, R,
  MEMBER,  ///< the valve member's five-character name
  DOF,     ///< the eight-character freedom name
  VALVE,   ///< the head of message 18 by the valve kind IVAL3
};

/// What a message enters in the launch event table.
enum class Event { None, SeaBed, Contacted, PulledOut };

/// What follows the message line.
enum class After { Nothing, BlankLine, OneBlank };

// The rows of catalogue() fill these members by position, so their order here is part of every
// row. Members left off the end of a row take the defaults below: a blank line before, nothing
// after, no event, no trace copy.
struct Row {
  int code;
  Count count;
  std::string_view fmt;
  // The values in the order of the edit descriptors in fmt; message 3 lists I1 and then R because
  // I5 comes before 1PD8.1 in its text.
  std::vector<Field> fields;
  bool blank_before = true;
  After after = After::Nothing;
  Event event = Event::None;
  bool trace_copy = false;  ///< copied to the trace file when IVAL3 > 0
};

// Built on the first call and kept for the rest of the run. The rows must stand in code order from
// 1 without gaps, because render_anlmsg finds a message by its position and does not look at the
// code; code 14 is taken from t[13].
const std::vector<Row>& catalogue() {
  static const std::vector<Row> t = {
      {1, Count::Warn,
       "(' **** ANALYSIS WARNING **** HYDROSTATIC FORCES',' ZERO.STRUCTURE OUT OF WATER OR BALLASTED TO NEUTRAL',"
       "' EQUILIBRIUM')",
       {}},
      {2, Count::Warn, "(' **** WARNING **** PERCENTAGE FLOODED GREATER',' THAN 100 PER CENT - REDUCED TO 100')", {},
       false},
      {3, Count::Fatal,
       "(' **** ANALYSIS ERROR **** ITERATION FAILED TO CONVERGE',' IN',I5,' ITERATIONS. FINAL NORMALISED ERROR=',"
       "1PD8.1)",
       {Field::I1, Field::R}, true, After::Nothing, Event::None, true},
      {4, Count::Warn,
       "(' **** ANALYSIS WARNING **** HEAVE(Z) STIFFNESS ZERO.',' MOVEMENT IS MAXIMUM ALLOWABLE(',F8.3,"
       "') IN DIRECTION',' OF OUT OF BALANCE FORCE')",
       {Field::R}},
      {5, Count::Warn,
       "(' **** ANALYSIS WARNING **** HEAVE(Z) STIFFNESS NEGATIVE.  CONVERGENCE CAN BE ADVERSLY AFFECTED.')", {}},
      {6, Count::Fatal,
       "(' **** ANALYSIS ERROR **** BALLAST VALVE FOR ENTRAPPED',' AIR IS AT THE UPPER END OF THE TUBE - ELEMENT',"
       "I5)",
       {Field::I1}, true, After::Nothing, Event::None, true},
      {7, Count::Fatal,
       "(' **** ANALYSIS ERROR **** BALLAST TUBE USING ENTRAPPED',' AIR IS NEAR HORIZONTAL - ELEMENT',I5)",
       {Field::I1}, true, After::Nothing, Event::None, true},
      {8, Count::Warn,
       "(' **** ANALYSIS WARNING **** FREE SURFACE OF ENTRAPPED',' TUBE',I5,' CUTS LOWER DISC - APPROXIMATE "
       "SOLUTION',' USED')",
       {Field::I1}},
      {9, Count::Warn,
       "(' **** ANALYSIS WARNING **** FREE SURFACE OF ENTRAPPED',' TUBE',I5,' CUTS UPPER DISC - APPROXIMATE "
       "SOLUTION',' USED')",
       {Field::I1}},
      {10, Count::Fatal, "(' **** ERROR **** TO MANY DECK 10 S')", {}, true, After::BlankLine},
      {11, Count::None, "(' **** ANALYSIS COMMENT **** NO TABULATION GRAPHICS',' FOR LESS THAN 3 RECORDS')", {},
       true, After::Nothing, Event::None, true},
      {12, Count::Fatal, "(' **** ANALYSIS ERROR **** ALLOWABLE NUMBER OF RECORDS',' EXCEEDED - MAXIMUM =',I4)",
       {Field::I1}, true, After::Nothing, Event::None, true},
      {13, Count::Warn, "(' **** ANALYSIS WARNING **** STRUCTURE FULLY SUBMERGED')", {}},
      {14, Count::Warn, "(' **** ANALYSIS WARNING **** STRUCTURE IN CONTACT WITH',' SEA BED')", {}, true,
       After::Nothing, Event::SeaBed},
      {15, Count::Fatal, "(' **** ANALYSIS ERROR **** MASKING TOO COMPLICATED - ABORT')", {}},
      {16, Count::Fatal, "(' **** ERROR **** MORE THAN TEN DIFFERENT DECK 10-S')", {}},
      {17, Count::Fatal, "(' **** ANALYSIS ERROR **** MEMBER TOO SHORT FOR PELVO',' LOADING. NODES ARE-',2I5)",
       {Field::I1, Field::I2}},
      {18, Count::Warn, "(A,' ON MEMBER ',A5,' EXCEEDS MACH .5 WHEN LOSS',' COEFFICIENTS ARE NOT CONSTANT')",
       {Field::VALVE, Field::MEMBER}},
      {19, Count::Warn,
       "(' **** ANALYSIS WARNING **** CURRENT ORIENTATION OF VALVE MEMBER ',A5,' MAY CAUSE MULTIPLE FREE "
       "SURFACES')",
       {Field::MEMBER}},
      {20, Count::Warn,
       "(' **** ANALYSIS WARNING **** CANNOT START PUMPING ON VALVE MEMBER ',A5,' - FLOOD VALVE CLOSED')",
       {Field::MEMBER}},
      {21, Count::Warn,
       "(' **** ANALYSIS WARNING **** NEUTRAL/UNSTABLE MODES MEAN',' THAT THE STRUCTURE CAN MOVE FREELY IN THAT "
       "MODE WITH',' THE SLIGHTEST FORCE')",
       {}},
      {22, Count::Warn,
       "(' **** ANALYSIS WARNING **** INSUFFICIENT STIFFNESS IN ',A8,' STRUCTURE',I2,'. MOTION CONSTRAINED IN "
       "THIS DIR','ECTION FOR THIS ITERATION')",
       {Field::DOF, Field::I3}},
      {23, Count::None,
       "(' **** ANALYSIS COMMENT **** HARD POINT NUMBER',I4,' AT',' NODE',I6,' HAS CONTACTED THE SEA BED')",
       {Field::I1, Field::I2}, true, After::OneBlank, Event::Contacted},
      {24, Count::None,
       "(' **** ANALYSIS COMMENT **** HARD POINT NUMBER',I4,' AT',' NODE',I6,' HAS PULLED OUT OF THE SEA BED')",
       {Field::I1, Field::I2}, true, After::OneBlank, Event::PulledOut},
      {25, Count::Fatal,
       "(' **** ANALYSIS ERROR **** FAILED TO FIND RECORD',I5,' ON TREL BACKING FILE. LAST RECORD=',I5)",
       {Field::I1, Field::I2}},
  };
  return t;
}

// Must equal the number of rows in catalogue(). Too large a value would let render_anlmsg index
// past the last row; too small a one would make the last codes print the whole catalogue.
constexpr int kMessages = 25;

/// The name of the call, N characters: the text given, or the packed words
/// (four characters of IVAL1, then IVAL2's).
std::string name_of(const Values& v, std::size_t n) {
  // For a member name, N = 5, only the first character of IVAL2's word survives the resize below;
  // for a freedom name, N = 8, both words are kept whole.
  std::string s = v.name_given ? v.name : text_of_word(v.ival1) + text_of_word(v.ival2);
  s.resize(n, ' ');
  return s;
}

std::string valve_head(int kind) {
  return kind == 1 ? " **** ANALYSIS WARNING **** FLOOD VALVE GAS VELOCITY"
                   : " **** ANALYSIS WARNING **** VENT VALVE GAS VELOCITY";
}

std::string message_line(const Row& r, const Values& v) {
  // Texts live here until the line is formatted.
  std::vector<std::string> texts;
  // Room for one text per field keeps push_back from reallocating. A reallocation would move the
  // strings and break any view of an earlier text that an Arg still holds, as could happen in
  // message 18, which adds two.
  texts.reserve(r.fields.size());
  std::vector<tw::fmt::Arg> args;
  for (Field f : r.fields) {
    switch (f) {
      case Field::I1: args.emplace_back(v.ival1); break;
      case Field::I2: args.emplace_back(v.ival2); break;
      case Field::I3: args.emplace_back(v.ival3); break;
      case Field::R: args.emplace_back(v.rval); break;
      case Field::MEMBER: texts.push_back(name_of(v, 5)); args.emplace_back(texts.back()); break;
      case Field::DOF: texts.push_back(name_of(v, 8)); args.emplace_back(texts.back()); break;
      case Field::VALVE: texts.push_back(valve_head(v.ival3)); args.emplace_back(texts.back()); break;
    }
  }
  return tw::fmt::line(r.fmt, args);
}

// The event wording is separate from the printed format, so a change to a message text in
// catalogue() does not reach the event table.
std::string event_line(Event e, const Values& v) {
  std::string s;
  switch (e) {
    case Event::None: return s;
    case Event::SeaBed: s = "**** ANALYSIS WARNING **** STRUCTURE IN CONTACT WITH SEA BED"; break;
    case Event::Contacted:
      s = tw::fmt::line("('HARD POINT NUMBER ',I4,' AT NODE',I4,' CONTACTED THE SEA BED')", {v.ival1, v.ival2});
      break;
    case Event::PulledOut:
      s = tw::fmt::line("('HARD POINT NUMBER',I4,' AT NODE',I4,' PULLED OUT OF THE SEA BED')", {v.ival1, v.ival2});
      break;
  }
  s.resize(132, ' ');
  return s;
}

// Adds one message to RD without clearing it, so repeated calls gather counts, events and blocks
// in call order. Nothing outside RD changes.
void render_one(Rendered& rd, const Row& r, const Values& v) {
  switch (r.count) {
    case Count::None: break;
    case Count::Warn: ++rd.out.nwarn; break;
    case Count::Err: ++rd.out.nerr; break;
    case Count::Fatal: ++rd.out.nfatal; break;
  }
  if (r.event != Event::None) rd.events.push_back(event_line(r.event, v));
  // Message 18 of another valve kind still counts, but prints nothing.
  if (r.code == 18 && v.ival3 != 1 && v.ival3 != 2) return;

  std::vector<std::string> lines;
  if (r.blank_before) lines.emplace_back();
  lines.push_back(message_line(r, v));
  if (r.after == After::BlankLine) lines.emplace_back();
  if (r.after == After::OneBlank) lines.emplace_back(" ");
  // The print block takes a copy, since the trace block may still need the same lines and then
  // takes them by move. With the two steps swapped, a traced message would leave the print block
  // empty.
  rd.out.blocks.push_back({Dest::Print, lines});
  if (r.trace_copy && v.ival3 > 0) rd.out.blocks.push_back({Dest::Trace, std::move(lines)});
}

// The writing happens here; rendering leaves the run's counters, units and event table alone. The
// events get the value ISTEP has at this moment, so a rendered message must be emitted before the
// step moves on.
void emit(const Rendered& rd) {
  tw::msg::emit(rd.out);
  for (const std::string& e : rd.events) tw::add_event(STNCOM.ISTEP, e);
}

}  // namespace

// With code 0 the same values fill all the rows: the warning count rises by 13 and the fatal count
// by 9, three messages raise neither, and three event lines are entered. Message 18 is among the
// 13 even when IVAL3 keeps it from printing.
Rendered render_anlmsg(int icode, const Values& v) {
  Rendered rd;
  const std::vector<Row>& t = catalogue();
  if (icode < 1 || icode > kMessages) {
    for (const Row& r : t) render_one(rd, r, v);
  } else {
    render_one(rd, t[static_cast<std::size_t>(icode - 1)], v);
  }
  return rd;
}

}  // namespace tw::anl

// name_given stays false, so messages 18 to 20 and 22 unpack their names from IVAL1 and IVAL2,
// while messages with I1 or I2 fields print the same two as numbers.
void ANLMSG(int /*IDUM*/, int ICODE, int IVAL1, int IVAL2, int IVAL3, double RVAL) {
  tw::anl::Values v;
  v.ival1 = IVAL1;
  v.ival2 = IVAL2;
  v.ival3 = IVAL3;
  v.rval = RVAL;
  tw::anl::emit(tw::anl::render_anlmsg(ICODE, v));
}

// IVAL1 and IVAL2 stay 0 here, so a message with an I1 or I2 field, such as 17 with its two nodes,
// would print zeros. Message 22 still takes its structure number from IVAL3.
void ANLMSG(int /*IDUM*/, int ICODE, std::string_view NAME, int IVAL3, double RVAL) {
  tw::anl::Values v;
  v.ival3 = IVAL3;
  v.rval = RVAL;
  v.name_given = true;
  v.name = std::string(NAME);
  tw::anl::emit(tw::anl::render_anlmsg(ICODE, v));
}
