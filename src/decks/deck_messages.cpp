/*
 * Turns a message number and its values into print lines and error counts. Each render function
 * takes a table of rows, lets render_rows select one row or all of them, and fills a block of
 * lines for each selected row. The upper-case functions at the end pass the caller's arguments on
 * and hand the Output to emit, so rendering by itself prints nothing. The tables are
 * function-local statics, built at the first call and shared by later ones.
 */
#include "decks/deck_messages.h"

#include <string>
#include <vector>

#include "framework/fortran_format.h"
#include "framework/text.h"
#include "main/utilities.h"

namespace tw::msg {
namespace {

/// The integer or real values that fill a line of a deck message.
enum class Fill { None, Ival, Ival2, Rval, Istr };

// A line takes at most two values, FILL before FILL2, and they must follow the order of the edit
// descriptors in FMT. FMT is only a view, so the characters it refers to must live as long as the
// table.
struct Text {
  std::string_view fmt;
  Fill fill = Fill::None;
  Fill fill2 = Fill::None;
};

// NUM is what render_rows matches, after testing the requested number against the table's size.
// The numbers of a table must therefore run from 1 to its size without gaps: a row numbered above
// the size could not be asked for alone.
struct Row {
  int num;
  Count count;
  std::vector<Text> lines;
};

// A value that is not set prints as 0, so a render function must set each one its rows use.
struct Values {
  int ival = 0, ival2 = 0, istr = 0;
  double rval = 0.0;
};

void add_arg(std::vector<fmt::Arg>& args, Fill f, const Values& v) {
  switch (f) {
    case Fill::None: break;
    case Fill::Ival: args.emplace_back(v.ival); break;
    case Fill::Ival2: args.emplace_back(v.ival2); break;
    case Fill::Rval: args.emplace_back(v.rval); break;
    case Fill::Istr: args.emplace_back(v.istr); break;
  }
}

/// A line of a table whose format is empty stands for an empty print line.
void add_lines(std::vector<std::string>& out, const std::vector<Text>& lines, const Values& v) {
  for (const Text& t : lines) {
    if (t.fmt.empty()) {
      out.emplace_back();
      continue;
    }
    std::vector<fmt::Arg> args;
    add_arg(args, t.fill, v);
    add_arg(args, t.fill2, v);
    out.push_back(fmt::line(t.fmt, args));
  }
}

void raise_count(Output& o, Count c) {
  if (c == Count::Warn) ++o.nwarn;
  if (c == Count::Err) ++o.nerr;
  if (c == Count::Fatal) ++o.nfatal;
}

/// Renders ROWS[NUM], or every row when NUM is outside 1..size.
template <class RenderOne>
Output render_rows(const std::vector<Row>& rows, int num, RenderOne one) {
  Output o;
  for (const Row& r : rows) {
    // With the two rows of deck 8, NUM 2 skips row 1 and gives one block and nerr 1, while NUM 0
    // fails the range test, skips nothing and gives two blocks and nerr 2.
    if (num >= 1 && num <= static_cast<int>(rows.size()) && r.num != num) continue;
    std::vector<std::string> lines;
    one(r, lines);
    o.blocks.push_back({Dest::Print, std::move(lines)});
    raise_count(o, r.count);
  }
  return o;
}

// ---- Deck 12 ----
const std::vector<Row>& c12_rows() {
  static const std::vector<Row> t = {
      {1, Count::Warn,
       {{"(' **** WARNING **** ONLY 70 NODES(MAX) MAY BE SPECIFIED',' FOR PRINT OUT AT EACH TIME-STEP,OTHERS IGNORED')"}}},
      {2, Count::Warn, {{""}, {"(' **** WARNING **** PARAMETER',I3,' INVALID - IGNORED')", Fill::Ival}}},
  };
  return t;
}

// ---- Deck 14: text after 16 blanks (15 for message 5) ----
const std::vector<Row>& c14_rows() {
  static const std::vector<Row> t = {
      {1, Count::Err, {{"(16X,'NON-EXISTENT STRUCTURE')"}}},
      {2, Count::Err, {{"(16X,'STRUCTURE NUMBER ZERO(FIXED POSITION) NOT ALLOWED',' ON FIRST NODE')"}}},
      {3, Count::Err, {{"(16X,'POSITIVE NON-ZERO NODE NUMBER EXPECTED')"}}},
      {4, Count::Err, {{"(16X,'NUMBER OF CRANE  HOOK  COMBINATIONS EXCEEDED ','- MAXIMUM =',I3)", Fill::Ival}}},
      {5, Count::Err, {{"(15X,'NUMBER OF  CABLE  LINES EXCEEDED ','- MAXIMUM =',I3)", Fill::Ival}}},
      {6, Count::Err,
       {{"(16X,'THE CORRESPONDING NON-LINEAR CHARACTERISTI','CS MUST BE INPUT BEFORE AN NLIN CARD')"}}},
      {7, Count::Err, {{"(16X,'NUMBER OF NON-LINEAR CHARACTERISTICS ','EXCEEDED - MAXIMUM =',I3)", Fill::Ival}}},
      {8, Count::Err, {{"(16X,'ONLY LINEAR OR NON-LINEAR CABLES VALID WITH SLINGS')"}}},
      {9, Count::Err,
       {{"(16X,' CRANE HOOK SEQUENCE',I3,' EXPECTED',' - AS SPECIFIED IN DECK 10,ANALYSIS NUMBER',I3)", Fill::Ival,
         Fill::Ival2}}},
      {10, Count::Err, {{"(16X,' SPECIFIED CRANE HOOK FORCE NOT ALLOWED ON',' SLING TYPE',I2)", Fill::Ival}}},
      {11, Count::Err, {{"(16X,' SPECIFIED CRANE HOOK POSITION NOT ALLOWED ON',' SLING TYPE 2')"}}},
      {12, Count::Warn,
       {{"(16X,' HARD POINT STIFFNESS EXCEEDS 10 TIME THE MASS',' OF THE STRUCTURE. CONVERGENCE MAY BE ADVERSLY',"
         "' EFFECTED')"}}},
      {13, Count::Warn,
       {{"(16X,' HARD POINT STIFFNESS WITH 4 HARD POINTS ASSUMED',' GIVES A STABLE TIME STEP OF APPROXIMATELY',F7.2,"
         "'.')",
         Fill::Rval},
        {"(16X,' THIS IS LESS THAN THAT SPECIFIED ON THE TIME CARD.',' INSTABILITES IN THE TIME HISTORY INTEGRATION MAY',"
         "' RESULT.')"}}},
  };
  return t;
}

/// Blanks before the marker "*****" that stands under the faulty field of the
/// echoed card (messages 1, 2, 3 and 8); -1 for no marker.
int c14_marker(int num, int ival) {
  // Neighbouring integer fields lie five columns apart, hence 16, 21, 26 and 31 for I1 to I4. IVAL
  // 2 moves the marker of messages 1 and 3 two fields to the right, so message 1 goes from 16 to
  // 26.
  switch (num) {
    case 1: return ival == 2 ? 26 : 16;  // under I3, else under I1
    case 2: return 16;                   // under I1
    case 3: return ival == 2 ? 31 : 21;  // under I4, else under I2
    case 8: return 11;                   // under the keyword
    default: return -1;
  }
}

// ---- Deck 15: each message after one blank line ----
const std::vector<Row>& c15_rows() {
  static const std::vector<Row> t = {
      {1, Count::Fatal, {{""}, {"(' **** ERROR **** TOO MANY WAVES - REST IGNORED')"}}},
      {2, Count::Fatal, {{""}, {"(' **** ERROR **** WAVE PERIOD RANGE IS 1-30 SECONDS')"}}},
      {3, Count::Fatal, {{""}, {"(' **** ERROR **** WAVE PERIODS MUST BE INPUT IN',' ASCENDING ORDER')"}}},
      {4, Count::Warn, {{""}, {"(' **** WARNING **** WAVE ABOVE IS A BREAKING WAVE')"}}},
      {5, Count::Fatal, {{""}, {"(' **** ERROR **** STRUCTURE',I2,' DOES NOT EXIST')", Fill::Istr}}},
      {6, Count::Fatal,
       {{""}, {"(' **** ERROR **** MORE THAN 6 LSTF CARDS INPUT FOR',' STRUCTURE',I2)", Fill::Istr}}},
      {7, Count::Fatal,
       {{""}, {"(' **** ERROR **** MORE THAN 6 MASS CARDS INPUT FOR',' STRUCTURE',I2)", Fill::Istr}}},
      {8, Count::Fatal,
       {{""}, {"(' **** ERROR **** MORE THAN 6 DAMPING CARDS INPUT FOR',' STRUCTURE',I2)", Fill::Istr}}},
      {9, Count::Err,
       {{""}, {"(' **** ERROR **** MORE THAN 8 DIFFRACTION FORCE CARDS',' INPUT FOR STRUCTURE',I2)", Fill::Istr}}},
      {10, Count::Fatal,
       {{""}, {"(' **** ERROR **** MORE THAN 8 DIFFRACTION MOMENT CARDS',' INPUT FOR STRUCTURE',I2)", Fill::Istr}}},
      {11, Count::Warn,
       {{""}, {"(' **** WARNING **** LESS THAN 6 MASS CARDS INPUT',' FOR STRUCTURE',I2)", Fill::Istr}}},
      {12, Count::Warn,
       {{""}, {"(' **** WARNING **** LESS THAN 6 DAMPING CARDS INPUT',' FOR STRUCTURE',I2)", Fill::Istr}}},
      {13, Count::Warn,
       {{""}, {"(' **** WARNING **** LESS THAN 8 DIFFRACTION FORCE',' CARDS INPUT FOR STRUCTURE',I2)", Fill::Istr}}},
      {14, Count::Warn,
       {{""}, {"(' **** WARNING **** LESS THAN 8 DIFFRACTION MOMENT',' CARDS INPUT FOR STRUCTURE',I2)", Fill::Istr}}},
  };
  return t;
}

// ---- FLOAT deck 8: text after 16 blanks ----
const std::vector<Row>& itlm_rows() {
  // Message 2 has two uses in the deck reader: each MERR value of 0 or less, and the final check
  // of the movement limits. A card with two such values prints it twice, while the final check
  // prints it at most once for a structure.
  static const std::vector<Row> t = {
      {1, Count::Err, {{"(16X,'NON-EXISTANT STRUCTURE')"}}},
      {2, Count::Err, {{"(16X,'ZERO MAXIMUM MOVEMENT NOT ALLOWED - USE SMALL VALUE')"}}},
  };
  return t;
}

// ---- FLOAT deck 10: each message after one blank line ----
const std::vector<Row>& adef_rows() {
  static constexpr std::string_view kTerminal = "' **** ERROR **** TERMINAL NUMBER LESS THAN INITIAL'";
  // The joined formats are static because the table keeps only views of them; a local string would
  // leave those views dangling after the first call. They are defined before the table, which
  // refers to them when it is built.
  static const std::string seq_crane = "(" + std::string(kTerminal) + ",' NUMBER FOR CRANE HOOK SEQUENCES')";
  static const std::string seq_flood = "(" + std::string(kTerminal) + ",' NUMBER FOR FLOODED MEMBER SEQUENCES')";
  static const std::string increments = "(" + std::string(kTerminal) + ",' NUMBER FOR INCREMENTS')";
  static const std::vector<Row> t = {
      {1, Count::Err, {{""}, {seq_crane}}},
      {2, Count::Err, {{""}, {seq_flood}}},
      {3, Count::Err, {{""}, {increments}}},
      {4, Count::Err, {{""}, {increments}}},
      {5, Count::Fatal,
       {{""}, {"(' **** ERROR **** TOTAL NUMBER OF INCREMENTS EXCEEDED -',' MAXIMUM =',I5)", Fill::Ival}}},
      {6, Count::Fatal,
       {{""}, {"(' **** ERROR **** NO ANALYSES MAY BE INPUT FOR A LINEAR',' STIFFNESS CHECK')"}}},
  };
  return t;
}

}  // namespace

Output render_msgc12(int num, int ipar) {
  Values v;
  v.ival = ipar;
  return render_rows(c12_rows(), num, [&](const Row& r, std::vector<std::string>& lines) { add_lines(lines, r.lines, v); });
}

Output render_msgc14(int isub, int num, int ival, int ival2, double rval) {
  Values v;
  v.ival = ival;
  v.ival2 = ival2;
  v.rval = rval;
  return render_rows(c14_rows(), num, [&](const Row& r, std::vector<std::string>& lines) {
    // The row's own number, not NUM, picks the marker and fills the banner, so each message keeps
    // its number when all are printed. The marker goes out first, so that no blank line parts it
    // from the echoed card.
    const int marker = c14_marker(r.num, ival);
    if (marker >= 0) lines.push_back(fmt::line("(A,'*****')", {std::string(static_cast<std::size_t>(marker), ' ')}));
    lines.emplace_back();
    lines.emplace_back();
    const std::string_view head = r.count == Count::Warn ? " **** INPUT DATA WARNING " : " **** INPUT DATA ERROR ";
    // With ISUB 3 and message 12, which counts as a warning, the line reads " **** INPUT DATA
    // WARNING C14. 3/12 ****"; I2 pads the 3 with a blank.
    lines.push_back(fmt::line("(A,'C14.',I2,'/',I2,' ****')", {head, isub, r.num}));
    lines.emplace_back();
    add_lines(lines, r.lines, v);
  });
}

Output render_msgc15(int istr, int num) {
  Values v;
  v.istr = istr;
  return render_rows(c15_rows(), num, [&](const Row& r, std::vector<std::string>& lines) { add_lines(lines, r.lines, v); });
}

Output render_msghdr(int icls, int num, std::string_view word, std::string_view expect) {
  // These rows carry only numbers and counts. The texts contain 4-character words, which Fill has
  // no kind for, so the callback below writes them.
  static const std::vector<Row> rows = {{1, Count::Fatal, {}}, {2, Count::Fatal, {}}};
  // Padded because A4 sets a shorter word at the right of its field, which would put the blanks in
  // front of it.
  const std::string w = tw::padded(word, 4), e = tw::padded(expect, 4);
  return render_rows(rows, num, [&](const Row& r, std::vector<std::string>& lines) {
    lines.emplace_back();
    lines.emplace_back();
    // MSGHDR(1, 2, "ABCD", "ITLM") gives "C 1/ 2" here and "UNRECOGNISED CARD HEADER-ABCD-" below;
    // EXPECT shows only in message 1.
    lines.push_back(fmt::line("(' **** INPUT DATA ERROR ','   C',I2,'/',I2,' ****')", {icls, r.num}));
    lines.emplace_back();
    if (r.num == 1)
      lines.push_back(fmt::line("(16X,'INVALID DECK HEADER-',A4,'-(',A4,'/NONE EXPECTED)')", {w, e}));
    else
      lines.push_back(fmt::line("(16X,'UNRECOGNISED CARD HEADER-',A4,'-')", {w}));
  });
}

Output render_chitlm(int isub, int num) {
  return render_rows(itlm_rows(), num, [&](const Row& r, std::vector<std::string>& lines) {
    // The marker stands under the structure field of the echoed card.
    if (r.num == 1) lines.push_back(fmt::line("(11X,'*****')", {}));
    lines.emplace_back();
    lines.emplace_back();
    // The banner has ERROR as fixed text, which fits because both rows of the deck 8 table are
    // Count::Err. A warning row added there would need its own head, chosen by the count as
    // render_msgc14 does.
    lines.push_back(fmt::line("(' **** INPUT DATA ERROR ','C8F ',I2,'/',I2,' ****')", {isub, r.num}));
    lines.emplace_back();
    add_lines(lines, r.lines, Values{});
  });
}

Output render_chadef(int num, int ival) {
  Values v;
  v.ival = ival;
  return render_rows(adef_rows(), num, [&](const Row& r, std::vector<std::string>& lines) { add_lines(lines, r.lines, v); });
}

}  // namespace tw::msg

void MSGC12(int /*is*/, int num, int ipar) { tw::msg::emit(tw::msg::render_msgc12(num, ipar)); }

void MSGC14(int isub, int num, int ival, int ival2, int /*idum*/, double rval) {
  tw::msg::emit(tw::msg::render_msgc14(isub, num, ival, ival2, rval));
}

// The first argument is the structure number printed in the text, not a banner number as in
// MSGC14.
void MSGC15(int istr, int num, int, int, int, double) { tw::msg::emit(tw::msg::render_msgc15(istr, num)); }

void MSGHDR(int icls, int num, std::string_view word, std::string_view expect, int, int) {
  tw::msg::emit(tw::msg::render_msghdr(icls, num, word, expect));
}

void CHITLM(int isub, int num, int, int, int, double) { tw::msg::emit(tw::msg::render_chitlm(isub, num)); }

// The message number is the second argument and the first is ignored, so CHADEF(0, 5, 100) prints
// message 5 with a maximum of 100.
void CHADEF(int, int num, int ival, int, int, double) { tw::msg::emit(tw::msg::render_chadef(num, ival)); }
