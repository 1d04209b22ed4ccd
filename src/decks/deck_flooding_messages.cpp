// MSGC13, the message printer of deck 13: one table row per message.
#include <string>
#include <vector>

#include "decks/deck_flooding.h"
#include "framework/fortran_format.h"
#include "main/utilities.h"

namespace tw::msg {
namespace {

/// What fills a field of a message line.
enum class F { I1, I2, I3, R1, W1, C2 };

// One output line of a message. The view refers to a string literal of the table, so a format
// built at run time must not be stored here: its text would be gone when the line is rendered.
struct Line {
  std::string_view fmt;
  // The values in the order in which the format consumes them, not in the order of their names.
  // Empty for a line of fixed text.
  std::vector<F> fill;
};

/// Messages whose text depends on the values: 14 and 15 name the node not
/// given (the wall node when I2 is not above 0, else the pipe node), 19 the
/// state of the valve at the start (open for the vent valve, I2 = 1).
enum class Form { Plain, WallOrPipe, ClosedOrOpen };

// A row does not hold its message number; its place in the table gives it.
struct Row {
  // Selects the one counter that the message raises; Count::None also suppresses its text.
  Count count;
  std::vector<Line> lines;           ///< after the empty line that starts every message
  // The defaults of the last two members let a message with a single text leave them out of its
  // braces.
  Form form = Form::Plain;
  // These lines replace `lines` and are not added to them, so they must hold the full text. They
  // are read only when second_form returns true.
  std::vector<Line> other = {};      ///< the lines of the second form
};

// Built on the first call and shared by later ones. Message k sits at index k - 1, so a row
// inserted or removed in the middle would renumber the messages after it; the textless row 28
// holds its place for that reason. Adjacent C++ literals join into one format, in which the
// single-quoted pieces are the printed text.
const std::vector<Row>& c13_rows() {
  static const std::vector<Row> t = {
      /* 1 */ {Count::Warn, {{"(' *** WARNING *** FLOODING INVALID FOR STRUCTURE',' 3 - CARD IGNORED')", {}}}},
      /* 2 */ {Count::Err,
               {{"(' *** ERROR *** - ONLY',I3,' MEMBERS MAY BE SPECIFIED',"
                 "' FOR FREE FLOODING IN A SINGLE SEQUENCE,OTHERS IGNORED')",
                 {F::I1}}}},
      /* 3 */ {Count::Err,
               {{"(' **** ERROR **** MEMBER NUMBER',I5,' IS NOT A TUBE - ELEMENT IGNORED')", {F::I1}}, {"(' ')", {}}}},
      /* 4 */ {Count::Fatal, {{"(' **** ERROR **** MAXIMUM NUMBER OF',I3,' FLOOD',' SEQUENCES EXCEEDED')", {F::I1}}}},
      /* 5 */ {Count::Err,
               {{"(' **** ERROR **** FLOODING SEQUENCE',I3,' EXPECTED',"
                 "' - AS SPECIFIED IN DECK 10/ANALYSIS NUMBER',I3)",
                 {F::I1, F::I2}}}},
      /* 6 */ {Count::Err,
               {{"(' **** ERROR **** NODE NUMBERS ABOVE DO NOT CORRESPOND',' TO ANY DEFINED ELEMENT')", {}}}},
      /* 7 */ {Count::Err,
               {{"(' **** ERROR **** MAXIMUM NUMBER OF FLOODED MEMBERS',' EXCEEDED. MAXIMUM=',I5)", {F::I1}}}},
      /* 8 */ {Count::Err,
               {{"(' **** ERROR **** UNRECOGNISED TIME/FLOWRATE INDICATOR',' ON ELEMENT',I5,"
                 "'.SPECIFIY TIME/FLOW OR LEAVE BLANK',' FOR CONSTANT FLOODED VOLUME')",
                 {F::I1}}}},
      /* 9 */ {Count::Warn,
               {{"(' **** WARNING **** FINAL TIME FOR FLOODING CHANGE',' EXCEEDS TOTAL TIME ON ELEMENT',I5,"
                 "'. FINAL',' PERCENTAGE WILL NOT BE ACHIEVED.')",
                 {F::I1}}}},
      /* 10 */ {Count::Warn,
                {{"(' **** WARNING **** INITIAL TIME FOR FLOODING CHANGE',' EXCEEDS TOTAL TIME ON ELEMENT',I5,"
                  "'. ONLY INITIAL',' FLOOD VOLUME WILL BE USED.')",
                  {F::I1}}}},
      /* 11 */ {Count::Err,
                {{"(' **** ERROR **** CANNOT CREATE DEFAULT FLOOD DENSITY',"
                  "' NUMBER OF MATERIAL GROUPS EXCEEDED.MAXIMUM=',I5)",
                  {F::I1}}}},
      /* 12 */ {Count::Warn,
                {{"(' **** WARNING **** FLOOD DENSITY ON ELEMENT',I5,' IS',' GREATER THAN TOLERANCE PERCENTAGE OF',"
                  "F10.1)",
                  {F::I1, F::R1}}}},
      /* 13 */ {Count::Err,
                {{"(' **** ERROR **** GEOMETRIC GROUP NUMBER',I5,' DOES NOT',"
                  "' CORRESPOND TO THE ELEMENT TYPE ON ELEMENT NUMBER',I5)",
                  {F::I2, F::I1}}}},
      /* 14 */ {Count::Err,
                {{"(' **** ERROR **** NODE AT FLOOD VALVE WALL OMITTED ON',' ELEMENT NUMBER',I5)", {F::I1}}},
                Form::WallOrPipe,
                {{"(' **** ERROR **** NODE AT FLOOD VALVE PIPE OMITTED ON',' ELEMENT NUMBER',I5)", {F::I1}}}},
      /* 15 */ {Count::Err,
                {{"(' **** ERROR **** NODE AT VENT VALVE WALL OMITTED ON',' ELEMENT NUMBER',I5)", {F::I1}}},
                Form::WallOrPipe,
                {{"(' **** ERROR **** NODE AT VENT VALVE PIPE OMITTED ON',' ELEMENT NUMBER',I5)", {F::I1}}}},
      /* 16 */ {Count::Err,
                {{"(' **** ERROR ****,UNRECOGNISED VALVE TYPE ON OPVL/CLVL',' CARD NUMBER',I5,'. SPECIFY FLD/VNT')",
                  {F::I1}}}},
      /* 17 */ {Count::Err,
                {{"(' **** ERROR **** NUMBER OF OPVL/CLVL CARDS EXCEEDED.',' MAXIMUM=',I5)", {F::I1}}}},
      /* 18 */ {Count::Err,
                {{"(' **** ERROR **** VALVE NAME -',A4,A1,'- ON OPVL/CLVL',' CARD NUMBER',I4,' DOES NOT EXIST')",
                  {F::W1, F::C2, F::I3}}}},
      /* 19 */ {Count::Warn,
                {{"(' **** WARNING **** TIME ON OPVL/CLVL CARD NUMBER',I4,"
                  "' IS BEFORE START OF SIMULATION TIME. VALVE CLOSED AT',' START OF SIMULATION')",
                  {F::I1}}},
                Form::ClosedOrOpen,
                {{"(' **** WARNING **** TIME ON OPVL/CLVL CARD NUMBER',I4,"
                  "' IS BEFORE START OF SIMULATION TIME. VALVE OPEN AT',' START OF SIMULATION')",
                  {F::I1}}}},
      /* 20 */ {Count::Warn,
                {{"(' **** WARNING **** TIME ON OPVL/CLVL CARD NUMBER',I4,"
                  "' IS GREATER THAN THE SIMULATION TIME. CARD IGNORED')",
                  {F::I1}}}},
      /* 21 */ {Count::Err,
                {{"(' **** ERROR **** FINAL TIME FOR FLOODING CHANGE',"
                  "' MUST BE GREATER THAN INITIAL FLOOD TIME ON ELEMENT',' NUMBER ',I4)",
                  {F::I1}}}},
      /* 22 */ {Count::Err,
                {{"(' **** ERROR **** PERCENTAGE FLOODED MUST BE GREATER',' THAN ZERO ON ELEMENT NUMBER ',I4)",
                  {F::I1}}}},
      /* 23 */ {Count::Err,
                {{"(' **** ERROR **** PERCENTAGE FLOODED MUST BE LESS',' THAN 100 ON ELEMENT NUMBER ',I4)",
                  {F::I1}}}},
      /* 24 */ {Count::Warn,
                {{"(' **** WARNING **** ELEMENTS MAKING UP A SUPERMEMBER',"
                  "' SHOULD BE INLINE OR MULTIPLE FREE SURFACES COULD',' RESULT.')",
                  {}},
                 {"(18X,' ELEMENT NUMBER',I5,' MAKES AN ANGLE OF',F8.3,' DEGREES WITH ELEMENT NUMBER',I5)",
                  {F::I2, F::R1, F::I1}}}},
      /* 25 */ {Count::Warn,
                {{"(' **** WARNING **** ELEMENTS MAKING UP A SUPERMEMBER',"
                  "' MUST JOIN AT THE ENDS WITH NO GAPS. THE GAP BETWEEN',' ELEMENT NUMBER',I5,' AND')",
                  {F::I2}},
                 {"(18X,' ELEMENT NUMBER',I5,' IS',F8.3)", {F::I1, F::R1}}}},
      /* 26 */ {Count::Warn,
                {{"(' **** WARNING **** DENSITY OF GAS FOR MATERIAL GROUP',I5,"
                  "' CORRECTED TO THE MINIMUM DENSITY OF',F8.3)",
                  {F::I1, F::R1}}}},
      /* 27 */ {Count::Warn,
                {{"(' **** WARNING **** GAS PUMPING FLOW RATES COULD',"
                  "' PRODUCE EXCESSIVE VELOCITIES FOR THE VALVE DIAMETER',' GIVEN')",
                  {}}}},
      /* 28 */ {Count::None, {}},
      /* 29 */ {Count::Warn,
                {{"(' **** WARNING **** GAS PUMPING PRESSURE FOR VTUB',"
                  "' ELEMENTS IS IGNORED WHEN THE FLOW RATE IS SPECIFIED')",
                  {}}}},
      /* 30 */ {Count::Err,
                {{"(' **** ERROR **** VALVE OPEN/CLOSE TIMES MUST BE INPUT',"
                  "' IN CHRONOLOGICAL ORDER. OPEN/CLOSE CARD',I4,' IGNORED')",
                  {F::I1}}}},
      /* 31 */ {Count::Err,
                {{"(' **** ERROR **** STRUCTURE NUMBER',I5,' INVALID ON FLOODING CARD - CARD IGNORED')", {F::I1}}}},
      /* 32 */ {Count::Err,
                {{"(' **** ERROR **** SMEM CARD HAS NO MASTER MEMBER IN THIS SEQUENCE - CARD IGNORED')", {}}}},
  };
  return t;
}

// The caller's arguments in one bundle, used both to choose the form and to fill the lines. I1 and
// I2 may hold packed characters instead of numbers; only the fill codes W1 and C2 tell the
// difference.
struct Values {
  int i1, i2, i3;
  double r1;
};

// Turns the fill codes into an argument list and formats one line. For message 13 with I1 = 7 and
// I2 = 4 the fill {I2, I1} gives the arguments 4, 7: geometric group 4 on element 7.
std::string render(const Line& l, const Values& v) {
  // Both words are decoded for every line, even if the values are plain numbers and the texts go
  // unused. They are locals of the function because the views made in the switch refer to them up
  // to the call of fmt::line.
  const std::string w1 = text_of_word(v.i1), c2 = text_of_word(v.i2).substr(0, 1);
  std::vector<fmt::Arg> args;
  for (F f : l.fill) {
    // There is no default: a new code of F without a case here would add no argument, and the
    // later ones would move up one field.
    switch (f) {
      case F::I1: args.emplace_back(v.i1); break;
      case F::I2: args.emplace_back(v.i2); break;
      case F::I3: args.emplace_back(v.i3); break;
      case F::R1: args.emplace_back(v.r1); break;
      case F::W1: args.emplace_back(std::string_view(w1)); break;
      case F::C2: args.emplace_back(std::string_view(c2)); break;
    }
  }
  return fmt::line(l.fmt, args);
}

// The two tests differ: I2 = 2 selects the second form of messages 14 and 15 but the first form of
// message 19.
bool second_form(const Row& r, const Values& v) {
  switch (r.form) {
    case Form::WallOrPipe: return v.i2 > 0;
    case Form::ClosedOrOpen: return v.i2 == 1;
    case Form::Plain: break;
  }
  return false;
}

}  // namespace

// Only builds the text and the counts; nothing is printed until the caller passes the result to
// emit.
Output render_msgc13(int num, int i1, int i2, int i3, double r1) {
  const std::vector<Row>& rows = c13_rows();
  const int n = static_cast<int>(rows.size());
  const Values v{i1, i2, i3, r1};
  Output o;
  for (int k = 1; k <= n; ++k) {
    // With NUM in range all other rows are skipped. With NUM = 33 this test never holds, so every
    // row is visited with the same values: 31 blocks, 11 warnings, 19 errors and 1 fatal error are
    // added.
    if (num >= 1 && num <= n && k != num) continue;
    const Row& r = rows[static_cast<std::size_t>(k - 1)];
    // Must come before the block is built, or row 28 would still print its leading empty line.
    if (r.count == Count::None) continue;  // 28: nothing at all
    // Starts with one element, the empty line, not as an empty vector.
    std::vector<std::string> lines{std::string()};
    // Both choices are vectors of the static table, so the loop reads them in place without a
    // copy.
    for (const Line& l : second_form(r, v) ? r.other : r.lines) lines.push_back(render(l, v));
    o.blocks.push_back({Dest::Print, std::move(lines)});
    // Counts go by message, not by line: message 24 prints two text lines and adds one warning.
    if (r.count == Count::Warn) ++o.nwarn;
    if (r.count == Count::Err) ++o.nerr;
    if (r.count == Count::Fatal) ++o.nfatal;
  }
  return o;
}

}  // namespace tw::msg

// A call that leaves out I2 passes 0, which selects the wall text in messages 14 and 15 and the
// closed text in 19.
void MSGC13(int /*IDUM*/, int NUM, int I1, int I2, int I3, double R1) {
  tw::msg::emit(tw::msg::render_msgc13(NUM, I1, I2, I3, R1));
}
