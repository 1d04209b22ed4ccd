// Run message routines by class.
//
// Every numbered message is one row of a table: its number, the count it
// raises, its class (which picks the banner) and its lines, each line a
// Fortran format with the values that fill it.  The routines look the row up,
// render its lines and hand them to emit(), which writes them, raises the
// count and stops the run where the row says so.
#include "main/messages.h"

#include <cmath>
#include <string>
#include <vector>

#include "common/unitcom.h"
#include "common/wrncom.h"
#include "framework/file_open.h"
#include "framework/fortran_format.h"
#include "framework/startup.h"
#include "framework/text.h"
#include "framework/units.h"
#include "main/job_card.h"
#include "main/utilities.h"

namespace tw::msg {
namespace {

/// A value that fills a field of a message line.
enum class V {
  // Each value has to suit the edit descriptor it meets in the format: integers for I, R1 for F,
  // text for A. The tables keep to this pairing by hand, since a Line holds its format and values
  // as two separate lists.
  I1, I2, I3, R1,
  W1, W2,     // four-character text held in I1 / I2
  NAME12,     // eight-character name held in I1 and I2
  ORD1,       // "1ST", "2ND" or "3RD" by I1
  ISUB, NUM,  // sub-deck number and message number (banners)
  LETTER,     // module letter of IMOD
  // Stands in for a fourth integer when I1 to I3 are already taken, so the caller passes that
  // number as a real in R1. The 0.1 absorbs rounding before the floor: 6.95 becomes 7.05 and
  // prints as 7, while 6.85 becomes 6.95 and prints as 6.
  N4,         // R1 rounded down after adding 0.1
  R1I,        // R1 rounded down after adding 0.01
  // Lets one integer carry two single figures. With I1 = 34 the bracket message prints bracket 3
  // and 4 brackets expected.
  DIV10, MOD10,  // I1 div 10, I1 mod 10
};

/// The values a routine was called with.
struct Vals {
  // The renderers fill this struct by position, as i1, i2, i3, r1, isub, num, imod. A field added
  // anywhere but at the end would shift the values after it, and the compiler might accept that
  // between the integers.
  int i1 = 0, i2 = 0, i3 = 0;
  double r1 = 0.0;
  int isub = 0, num = 0, imod = 0;
};

/// One line: an empty line when FMT is empty, else the format and its values.
struct Line {
  // A view that does not own its text. The tables and kEmpty point it at string literals, which
  // live as long as the program; a temporary string put here would be left dangling.
  std::string_view fmt;
  // Listed in the order in which the format uses them, one entry for each value it prints.
  std::vector<V> args;
};

/// Message class: picks the banner of the classes that have one.
enum class Cls { None, Error, Warning, Comment };

// Rows are written in the tables with positional braces, so the order of these fields matters. The
// lines hold the text of the message only; banners, markers and most leading blank lines are added
// by the renderer of the family.
struct Row {
  int num;
  Count count;
  Cls cls;
  std::vector<Line> lines;
  // Where it is set, emit() ends the run after writing the message. In the input format family it
  // also sends the message to the log instead of the print file. It is independent of the count:
  // the rows there that stop the run raise no count.
  bool stop = false;
};

// Named so that a blank line stands out in the tables. The empty format makes render_line() return
// an empty string without calling the formatter.
const Line kEmpty{"", {}};

/// A rendered value: a number or a text owned here until the line is formatted.
struct Val {
  // Tells which one of i, d and s is meaningful; the other two keep their defaults.
  enum { Int, Real, Text } kind = Int;
  long long i = 0;
  double d = 0.0;
  std::string s;
};

// Turns a symbolic value from a table into the actual number or text of this call. Texts are
// returned as owned strings because several of them are built here and exist nowhere else.
Val value_of(V v, const Vals& x) {
  // Kind is left at its default, Int, so only the number has to be set.
  auto num = [](long long i) { Val r; r.i = i; return r; };
  auto txt = [](std::string s) { Val r; r.kind = Val::Text; r.s = std::move(s); return r; };
  switch (v) {
    case V::I1: return num(x.i1);
    case V::I2: return num(x.i2);
    case V::I3: return num(x.i3);
    case V::R1: { Val r; r.kind = Val::Real; r.d = x.r1; return r; }
    case V::W1: return txt(text_of_word(x.i1));
    case V::W2: return txt(text_of_word(x.i2));
    case V::NAME12: return txt(text_of_word(x.i1) + text_of_word(x.i2));
    // Any number other than 2 or 3 prints as 1ST, so 0 or 5 gives the same text as 1.
    case V::ORD1: return txt(x.i1 == 2 ? "2ND" : x.i1 == 3 ? "3RD" : "1ST");
    case V::ISUB: return num(x.isub);
    case V::NUM: return num(x.num);
    case V::LETTER: {
      // Indexed directly by the module number: 1 gives L, 2 gives F, 3 gives P. The range test
      // that follows guards the lookup, and 0 or a number outside the table prints a blank, which
      // keeps the banner at its width.
      static constexpr const char* kLetters[] = {" ", "L", "F", "P"};
      return txt((x.imod >= 0 && x.imod <= 3) ? kLetters[x.imod] : " ");
    }
    case V::N4: return num(static_cast<long long>(std::floor(x.r1 + 0.1)));
    case V::R1I: return num(static_cast<long long>(std::floor(x.r1 + 0.01)));
    case V::DIV10: return num(x.i1 / 10);
    case V::MOD10: return num(x.i1 % 10);
  }
  // Each enumerator returns from its own case, so this is reached only if a value outside the
  // enumeration is cast to V. A new enumerator without a case would print 0 from here.
  return num(0);
}

// Works in two passes: first it resolves all the values into vals, then it builds the formatter's
// arguments from them.
std::string render_line(const Line& l, const Vals& x) {
  if (l.fmt.empty()) return std::string();
  // Holds the texts that the arguments refer to by view, so it must be complete before the second
  // loop starts and must live until fmt::line() returns. Taking views while this vector still grew
  // could leave them pointing at moved strings.
  std::vector<Val> vals;
  vals.reserve(l.args.size());
  for (V v : l.args) vals.push_back(value_of(v, x));
  std::vector<fmt::Arg> args;
  args.reserve(vals.size());
  for (const Val& v : vals) {
    if (v.kind == Val::Text)
      args.emplace_back(std::string_view(v.s));
    else if (v.kind == Val::Real)
      args.emplace_back(v.d);
    else
      args.emplace_back(v.i);
  }
  return fmt::line(l.fmt, args);
}

// Appends and never clears, so a caller can put a banner or marker into the same vector first.
void add_lines(std::vector<std::string>& out, const std::vector<Line>& lines, const Vals& x) {
  for (const Line& l : lines) out.push_back(render_line(l, x));
}

// Counts into the Output alone. The run's own counters change in emit(), so rendering a message
// does not by itself mark the run as failed.
void raise(Output& o, Count c) {
  switch (c) {
    case Count::None: break;
    case Count::Warn: ++o.nwarn; break;
    case Count::Err: ++o.nerr; break;
    case Count::Fatal: ++o.nfatal; break;
  }
}

// Searches by number and not by position, because a table may have gaps: the input format table
// has no row 19. The callers use the result without a null test, so each number that their range
// check lets through must have a row or be handled earlier. The pointer stays valid because the
// tables are static and constant.
const Row* find_row(const std::vector<Row>& table, int num) {
  for (const Row& r : table)
    if (r.num == num) return &r;
  return nullptr;
}

// ---------------------------------------------------------------------------
// Input data format messages.  Text after 32 blanks under the class banner.

const std::vector<Row>& idf_table() {
  // Built on the first call and kept for the rest of the run. Rows 1 to 5 and 25 stop the run and
  // raise no count; the fatal rows only raise the fatal count, and ending the run is then left to
  // the caller. A new row also needs the upper limit in render_msgidf() raised, or its number is
  // replaced by 1.
  static const std::vector<Row> t = {
      {1, Count::None, Cls::Error, {{"(32X,' JOB CARD MISSING/KEYWORD JOB MISPLACED')", {}}}, true},
      {2, Count::None, Cls::Error,
       {{"(32X,' UNRECOGNISED PROGRAM SPECIFIED ON JOB CARD.',' SPECIFY - LAUNCH/FLOAT/TRELM')", {}}}, true},
      {3, Count::None, Cls::Error,
       {{"(32X,' PROGRAM TYPE OMITTED ON JOB CARD.',' SPECIFY - LAUNCH/FLOAT/TRELM')", {}}}, true},
      {4, Count::None, Cls::Error, {}, true},  // the version list is built from the version table
      {5, Count::None, Cls::Error,
       {{"(32X,' UNITS NOT RECOGNISED ON JOB CARD.',' SPECIFY - ENGLISH/METRIC.(DEFAULT=METRIC)')", {}}}, true},
      {6, Count::Fatal, Cls::Error, {{"(32X,' FOR -4.1- FORMAT DATA THE FIRST CARD IS THE',' -JOB- CARD')", {}}}},
      {7, Count::None, Cls::Comment,
       {{"(32X,' GRAPHICS DEVICE NOT SPECIFIED. DEFAULT USED',' - ',A8)", {V::NAME12}}}},
      {8, Count::Fatal, Cls::Error, {{"(32X,' NO DATA CARDS FOUND - PROGRAM HALTED')", {}}}},
      {9, Count::None, Cls::Comment,
       {{"(32X,' THE CARDS BELOW ARE RELATED TO THE PREVIOUS',' ANALYSIS')", {}}, kEmpty}},
      {10, Count::None, Cls::Comment,
       {{"(32X,' THE CARDS BELOW ARE UNRELATED TO THE CURRENT',' ANALYSIS')", {}}, kEmpty}},
      {11, Count::Err, Cls::Error,
       {{"(32X,' THE CARDS BELOW HAVE BEEN INPUT IN THE WRONG',' ORDER OR HAVE BEEN POSITIONED INCORRECTLY')", {}},
        kEmpty}},
      {12, Count::Err, Cls::Error, {{"(32X,' KEY WORD ON THE CARD(S) BELOW IS UNRECOGNISED')", {}}, kEmpty}},
      {13, Count::Fatal, Cls::Error, {{"(32X,' COORDINATE CARDS MISSING - PROGRAM HALTED')", {}}}},
      {14, Count::Fatal, Cls::Error, {{"(32X,' ELEMENTS FOR STRUCTURE 1 MISSING - PROGRAM HALTED')", {}}}},
      {15, Count::Fatal, Cls::Error, {{"(32X,' ELEMENTS FOR STRUCTURE 2 MISSING - PROGRAM HALTED')", {}}}},
      {16, Count::Fatal, Cls::Error, {{"(32X,' MATERIAL PROPERTIES MISSING - PROGRAM HALTED')", {}}}},
      {17, Count::Fatal, Cls::Error, {{"(32X,' GEOMETRIC PROPERTIES MISSING - PROGRAM HALTED')", {}}}},
      {18, Count::Fatal, Cls::Error,
       {{"(32X,' TIME INTEGRATION PARAMETERS FOR LAUNCH ANALYSIS',' MISSING (TIME CARD) - PROGRAM HALTED')", {}}}},
      // 19 has two forms by I1: see idf_row19().
      {20, Count::Fatal, Cls::Error, {{"(32X,' MODEL FOR TRELM PLOTS UNDEFINED - PROGRAM HALTED')", {}}}},
      {21, Count::Fatal, Cls::Error,
       {{"(32X,' PLOTS UNDEFINED FOR TRELM MODEL VISULISATION',' - PROGRAM HALTED')", {}}}},
      {22, Count::Warn, Cls::Warning,
       {{"(32X,' UNKNOWN ENTRY  ',A4,'  ON OPTIONS CARD.','  ENTRY SKIPPED.')", {V::W1}}}},
      {23, Count::Warn, Cls::Warning,
       {{"(32X,' THE CONF OPTION CAN ONLY BE USED WITH LAUNCH VERS',"
         "'ION 6.4 ONWARDS ON RESTART STAGE 2.OPTION IGNORED')",
         {}}}},
      {24, Count::Err, Cls::Error,
       {{"(32X,' ERRONEOUS ROCKER ARM INPUT (RPNx CARDS)')", {}}, {"(33X,39('-'))", {}}}},
      {25, Count::None, Cls::Error,
       {{"(32X,' UNRECOGNISED FEM FILE CONVERT OPTION ON JOB CARD.',' SPECIFY - CONVERT')", {}}}, true},
  };
  return t;
}

// The leading blank belongs to the text of the banner. The result is a view of a literal, so the
// caller can copy it into a line at any time.
std::string_view idf_banner(Cls c) {
  switch (c) {
    case Cls::Error: return " **** INPUT DATA FORMAT ERROR ****";
    case Cls::Warning: return " **** INPUT DATA FORMAT WARNING ****";
    case Cls::Comment: return " **** INPUT DATA FORMAT COMMENT ****";
    case Cls::None: break;
  }
  return "";
}

// ---------------------------------------------------------------------------
// Input data messages: two empty lines, then the text.

const std::vector<Row>& ind_table() {
  // Numbered 1 to 42 without a gap, which render_msgind() relies on when it uses a row unchecked.
  // Where two literals follow each other without a comma, as in row 2, the compiler joins them
  // into one format; a comma between them would end the format there and break the initialiser.
  static const std::vector<Row> t = {
      {1, Count::Fatal, Cls::None,
       {{"(' **** ERROR - HAVING INCLUDED A REST OPTION A RESTART CARD MUST FOLLOW')", {}}}},
      {2, Count::Fatal, Cls::None,
       {{"(' **** ERROR - COORDINATE NUMBER ',I6,' EXCEEDS MAXIMUM (',I6,"
         "') - INTERPRETATION OF THIS CARD TERMINATED')",
         {V::I1, V::I2}}}},
      {3, Count::Fatal, Cls::None,
       {{"(' **** ERROR - DECK HEADER NOT RECOGNISED ',A4,' OR ',A4,' EXPECTED - PROGRAM HALTED')",
         {V::W1, V::W2}}}},
      {4, Count::Fatal, Cls::None,
       {{"(' **** ERROR - UNRECOGNISED CODE ',A4,' IN ELEMENT CARD',I6)", {V::W1, V::I2}},
        {"(14X,' IN MAIN STRUCTURE ELEMENT DECK.  ONLY BEAM TUBE ',' ELEMENTS MAY BE SPECIFIED.')", {}},
        {"(14X,' CARD IGNORED')", {}}}},
      {5, Count::Fatal, Cls::None,
       {{"(' **** ERROR - FAILURE IN DECODING BRACKET NUMBER ',I2,' ON THE CARD BELOW - THIS CARD IGNORED')",
         {V::I1}}}},
      {6, Count::Fatal, Cls::None,
       {{"(' **** ERROR - ALLOWABLE NUMBER OF ELEMENTS EXCEEDED',' - MAXIMUM = ',I5)", {V::I1}}}},
      {7, Count::Fatal, Cls::None,
       {{"(' **** ERROR - ALLOWABLE NUMBER OF MATERIAL GROUPS EXCEEDED - MAXIMUM = ',I5)", {V::I1}}}},
      {8, Count::Fatal, Cls::None,
       {{"(' **** ERROR - UNRECOGNISED GEOMETRIC CODE ON CARD ',I6,' BELOW - THIS CARD IGNORED')", {V::I1}}}},
      {9, Count::Fatal, Cls::None,
       {{"(' **** ERROR - ALLOWABLE NUMBER OF GEOMETRIC GROUPS',' EXCEEDED - MAXIMUM = ',I6)", {V::I1}}}},
      {10, Count::Fatal, Cls::None, {{"('**** ERROR - UNRECOGNISED CODE ',A4,' IN DECK ',I3)", {V::W1, V::I2}}}},
      {11, Count::Fatal, Cls::None,
       {{"(' **** ERROR - UNRECOGNISED CODE IN ELEMENT NUMBER ',I5,' IN ELEMENT DECK',I5,"
         "' - THE CARD BELOW IS IGNORED')",
         {V::I1, V::I2}}}},
      {12, Count::Fatal, Cls::None,
       {{"(' **** ERROR - THE ',A3,' JOINT REFERENCED BY ELEMENT NUMBER ',I5,' IS UNDEFINED.')",
         {V::ORD1, V::I2}}}},
      {13, Count::Fatal, Cls::None,
       {{"(' **** ERROR - THE MATERIAL REFERENCED BY ELEMENT NUMBER',I5,' IS UNDEFINED.')", {V::I1}}}},
      {14, Count::Fatal, Cls::None,
       {{"(' **** ERROR - THE GEOMETRY REFERENCED BY ELEMENT NUMBER',I6,' IS UNDEFINED.')", {V::I1}}}},
      {15, Count::Fatal, Cls::None,
       {{"(' **** ERROR - THE ELEMENT TYPE DOES NOT CORRESPOND TO',"
         "' THE GEOMETRIC ELEMENT TYPE FOR ELEMENT NUMBER ',I5)",
         {V::I1}}}},
      {16, Count::Fatal, Cls::None,
       {{"(' **** ERROR - UNRECOGNISED CARD HEADER ',A4,' ON THE',' CARD BELOW')", {V::W1}}}},
      {17, Count::Fatal, Cls::None,
       {{"(' **** ERROR - LAUNCH CARD ',A4,' IS MISSING',' - PROGRAM HALTED')", {V::W1}}}},
      {18, Count::Fatal, Cls::None,
       {{"(' **** ERROR - IN LAUNCH TRACK SPECIFICATION ',I1,'/',I1,' - SEE USERS MANUAL - PROGRAM HALTED')",
         {V::I1, V::I2}}}},
      {19, Count::Fatal, Cls::None,
       {{"(' **** ERROR - STRUCTURE ',I2,' FOR CRANE HOOK ',I3,' DOES NOT EXIST')", {V::I1, V::I2}}}},
      {20, Count::Fatal, Cls::None, {{"(' **** ERROR - NO END ON ',A4,' CARD')", {V::W1}}}},
      {21, Count::Fatal, Cls::None, {{"(' **** ERROR - PROFILE NOT DEFINED IN ASCENDING ORDER')", {}}}},
      {22, Count::Fatal, Cls::None, {{"(' **** ERROR - MANY CURRENT PROFILES DEFINED, (MAX = 25)')", {}}}},
      {23, Count::Fatal, Cls::None,
       {{"(' **** ERROR - MFILES CARD EXPECTED AFTER THE RESTART',' CARD IF THE MFILE OPTION IS USED.')", {}}}},
      {24, Count::Fatal, Cls::None, {{"(' **** ERROR - BARGE WIDTH ZERO - ABORT')", {}}}},
      {25, Count::Warn, Cls::None,
       {{"(' **** WARNING - IN APPLYING REYNOLDS NUMBER DEPENDENT',' DRAG TO ALL TUBE MEMBERS')", {}},
        {"(' COEFFICIENTS OF DRAG ARE OVERWRITTEN')", {}}}},
      {26, Count::Err, Cls::None,
       {{"(' **** ERROR - ONLY TUBE ELEMENT ALLOWED AS STRUCTURAL',' ELEMENTS - ELEMENT IGNORED')", {}}}},
      {27, Count::Err, Cls::None,
       {{"(' **** ERROR - MAXIMUM ALLOWABLE NUMBER OF NODES EXCEEDED - MAXIMUM = ',I5)", {V::I1}}}},
      {28, Count::Err, Cls::None,
       {{"(' **** ERROR - GEOMETRY CONTINUATION CARD OUT OF POSITION - CARD IGNORED')", {}}}},
      {29, Count::Err, Cls::None,
       {{"(' **** ERROR - ',A4,' ELEMENTS HAVE NO CONTINUATION',' CARDS - CARD IGNORED')", {V::W1}}}},
      {30, Count::Err, Cls::None,
       {{"(' **** ERROR - UNRECOGNISED GEOMETRIC CODE ON CARD ',I6,' ABOVE - THIS CARD IGNORED')", {V::I1}}}},
      {31, Count::Err, Cls::None,
       {{"(' **** ERROR - NON-EXISTANT GEOMETRIC GROUP NUMBER ',I6,' FOUND ON CONTINUATION CARD')", {V::I1}}}},
      // 32 and 33 name the source of the value by I2: see ind_source().
      {32, Count::Warn, Cls::None, {}},
      {33, Count::Warn, Cls::None, {}},
      {34, Count::Warn, Cls::None, {{"(' **** WARNING - VALVE LOSS COEFFICIENT TOO LOW - DEFAULT USED')", {}}}},
      {35, Count::Fatal, Cls::None,
       {{"(' **** ERROR **** GRAPHICS DEVICE ',A8,' NOT RECOGNIZED - ABORT')", {V::NAME12}}}},
      {36, Count::Warn, Cls::None,
       {{"(' **** WARNING - EXISTANT GEOMETRIC GROUP NUMBER ',I6,"
         "' - ALREADY DEFINED FROM FEM FILE OR EARLIER IN THIS INPUT')",
         {V::I1}}}},
      {37, Count::Warn, Cls::None,
       {{"(' **** WARNING - EXISTANT MATERIAL GROUP NUMBER ',I6,"
         "' - ALREADY DEFINED FROM FEM FILE OR EARLIER IN THIS INPUT')",
         {V::I1}}}},
      {38, Count::Warn, Cls::None,
       {{"(' **** WARNING - EXISTANT NODE NUMBER ',I6,' - ALREADY DEFINED FROM FEM FILE OR EARLIER IN THIS INPUT')",
         {V::I1}}}},
      {39, Count::Warn, Cls::None,
       {{"(' **** WARNING - EXISTANT ELEMENT NUMBER ',I6,"
         "' - ALREADY DEFINED FROM FEM FILE OR EARLIER IN THIS INPUT')",
         {V::I1}}}},
      // 40 and 41: the launch decks' fixed tables and step counts.
      {40, Count::Err, Cls::None,
       {{"(' **** ERROR - MAXIMUM NUMBER OF ',A4,' CARDS EXCEEDED - MAXIMUM = ',I3,' - CARD IGNORED')",
         {V::W1, V::I2}}}},
      {41, Count::Err, Cls::None,
       {{"(' **** ERROR - NEGATIVE NUMBER OF TIME STEPS ON TIME CARD - CARD IGNORED')", {}}}},
      // 42: a FLOAT jacket on its barge needs the barge as a structure of its own.
      {42, Count::Err, Cls::None,
       {{"(' **** ERROR - JACKET ON BARGE NEEDS A SEPARATE BARGE STRUCTURE - NOT COMBINED')", {}}}},
  };
  return t;
}

/// Messages 32 and 33: the first piece, then the source of the value by I2 (0 the deck
/// card, 1 and 2 the restart files); another I2 prints the first piece alone.
std::string ind_source_line(int num, int i2) {
  // The sentence is split at a different word in the two messages: the first head ends in WITH,
  // the second in NOT. That is why the tails come in two sets that cannot be exchanged. The tails
  // bring the blank that separates them from the head.
  static constexpr std::string_view kHead32 = " **** WARNING - DENSITY OF WATER NOT CONSISTENT WITH";
  static constexpr std::string_view kHead33 = " **** WARNING - ACCELERATION DUE TO GRAVITY NOT";
  static constexpr std::string_view kTail32[] = {" UNITS CHOSEN (FLPR CARD)", " UNITS CHOSEN (RESTART 1 FILE)",
                                                 " UNITS CHOSEN (RESTART 2 FILE)"};
  static constexpr std::string_view kTail33[] = {" CONSISTENT WITH UNITS CHOSEN (ACCG CARD)",
                                                 " CONSISTENT WITH UNITS CHOSEN (RESTART 1 FILE)",
                                                 " CONSISTENT WITH UNITS CHOSEN (RESTART 2 FILE)"};
  // Anything but 32 is treated as 33; render_msgind() calls this for those two numbers only.
  std::string_view head = num == 32 ? kHead32 : kHead33;
  // Must come before the lookup, as both tail arrays have exactly three entries. With I2 = 3 or -1
  // the line ends after the head.
  if (i2 < 0 || i2 > 2) return fmt::line("(A)", {head});
  // Number 33 with I2 = 1 joins "ACCELERATION DUE TO GRAVITY NOT" and "CONSISTENT WITH UNITS
  // CHOSEN (RESTART 1 FILE)" into one warning.
  std::string_view tail = num == 32 ? kTail32[i2] : kTail33[i2];
  return fmt::line("(A,A)", {head, tail});
}

// ---------------------------------------------------------------------------
// Analysis and logic messages: the text alone, some after an empty line.

const std::vector<Row>& sya_table() {
  // Blank lines are part of the rows here, because render_sya_one() adds none. Rows 1 to 3
  // therefore start directly with their text, and the others that print start with kEmpty. The
  // numbers 1 to 16 must stay complete for the lookup in render_msgsya().
  static const std::vector<Row> t = {
      {1, Count::Fatal, Cls::None, {{"(1X,' CALCWN FAILED TO CONVERGE')", {}}}},
      {2, Count::Fatal, Cls::None,
       {{"(' **** SYSTEM ERROR **** SLING STIFFNESS SINGULAR FOR',' COMBINATION',I3,' SLING GROUP',I3)",
         {V::I1, V::I2}}}},
      {3, Count::Fatal, Cls::None,
       {{"(' **** SYSTEM ERROR **** SLING FAILED TO CONVERGE FOR',' COMBINATION',I3,' SLING GROUP',I3)",
         {V::I1, V::I2}}}},
      {4, Count::Fatal, Cls::None, {kEmpty, {"(' *** SYSTEM LOGIC ERROR 1.1 *** IN CKCONV.ICONV=',I3)", {V::I1}}}},
      {5, Count::Fatal, Cls::None,
       {kEmpty,
        {"(' *** SYSTEM LOGIC ERROR **** DIFFERENT RECORD LENGTHS',' IN FWTABS.MNLREC=',I5,' MXLREC=',I5)",
         {V::I1, V::I2}}}},
      {6, Count::Fatal, Cls::None,
       {kEmpty,
        {"(' **** SYSTEM LOGIC ERROR 1.1 **** IN RDINCP.EXPECTED',' RECORD',I4,' - FOUND RECORD',I4)",
         {V::I1, V::I2}}}},
      {7, Count::None, Cls::None, {}},  // prints nothing, counts nothing
      {8, Count::Fatal, Cls::None,
       {kEmpty, {"(' **** TECHNICAL LOGIC BREAKDOWN **** - HLDISC 1 - ELEM','ENT=',I5)", {V::I1}}}},
      {9, Count::Fatal, Cls::None, {kEmpty, {"(' **** TOTAL CARD COUNT LOGIC ERROR **** - IN REFORM')", {}}}},
      {10, Count::Fatal, Cls::None,
       {kEmpty,
        {"(' **** SYSTEM LOGIC ERROR 1.1 **** IN RC5.UNRECOGNISED',' CARD CODE IN 7-10 -',A4,'-')", {V::W1}}}},
      {11, Count::Fatal, Cls::None,
       {kEmpty,
        {"(' **** SYSTEM LOGIC ERROR 1.1 **** IN CFVTUB.',' CONVERGENCE FAILURE IN FINDING FREE SURFACE')", {}}}},
      {12, Count::Fatal, Cls::None,
       {kEmpty,
        {"(' **** SYSTEM LOGIC ERROR 1.2 **** IN CFVTUB.',' FAILED TO INSERT NEW VOLUME FOR ELEM NO.',I5)",
         {V::I1}}}},
      {13, Count::Fatal, Cls::None,
       {kEmpty,
        {"(' **** SYSTEM LOGIC ERROR 1.3 **** IN CFVTUB.',' VOLUME TO INSERT TOO CLOSE TO EXISTING VOLUME',I5,"
         "'.DIFF(N)=',F12.4)",
         {V::I1, V::R1}}}},
      {14, Count::Fatal, Cls::None,
       {kEmpty,
        {"(' **** SYSTEM ERROR 1.1 **** IN LWTABS. CURRENT BUFFER',' SIZE OF 2500 EXCEEDED.GRAPHICS ABORTED.',"
         "' NEW LARGER BUFFER BLOCK REQUIRED')",
         {}}}},
      {15, Count::Warn, Cls::None,
       {kEmpty,
        {"(' **** SYSTEM WARNING 1.1 **** IN RC12. NO DEFAULT',' LOAD TOLERANCES FOR THE CURRENT UNITS. ZERO USED')",
         {}}}},
      {16, Count::Fatal, Cls::None,
       {kEmpty, {"(' **** SYSTEM ERROR **** TOO MANY LAUNCH EQUATIONS -',I3,' - MAXIMUM = 30')", {V::I1}}}},
  };
  return t;
}

// ---------------------------------------------------------------------------
// Modelling messages; 1-6 under a banner with the module letter and number.

const std::vector<Row>& mod_table() {
  // Whether a banner appears is decided by the number in render_mod_one(), not by the class, so a
  // row above 6 gets none even if a class is set. In rows 1 to 6 the class chooses between the
  // warning and the error banner. The leading kEmpty of row 6 comes on top of the blank line that
  // already follows its banner.
  static const std::vector<Row> t = {
      {1, Count::Warn, Cls::Warning,
       {{"(16X,' LATERAL HYDROSTATIC FORCE IMBALANCE IN THE X',' DIRECTION IN THE FIXED REFERENCE AXIS SYSTEM')",
         {}}}},
      {2, Count::Warn, Cls::Warning,
       {{"(16X,' LATERAL HYDROSTATIC FORCE IMBALANCE IN THE Y',' DIRECTION IN THE FIXED REFERENCE AXIS SYSTEM')",
         {}}}},
      {3, Count::Err, Cls::Error,
       {{"(16X,' MAXIMUM NUMBER OF NODES EXCEEDED IN HYDRODYNAMIC',' BARGE ELEMENT GENERATION')", {}}}},
      {4, Count::Fatal, Cls::Error,
       {{"(16X,' MAXIMUM NUMBER OF GEOMETRIC PROPERTIES EXCEEDED',' IN HYDRODYNAMIC BARGE ELEMENT GENERATION')",
         {}}}},
      {5, Count::Fatal, Cls::Error,
       {{"(16X,' MAXIMUM NUMBER OF ELEMENTS EXCEEDED IN',' HYDRODYNAMIC BARGE ELEMENT GENERATION')", {}}}},
      {6, Count::Err, Cls::Error,
       {kEmpty,
        {"(' **** ERROR **** NODE',I6,' HAS BEEN USED IN THE',' ELEMENT DESCRIPTION OF BOTH BARGE AND JACKET')",
         {V::I1}}}},
      {7, Count::Err, Cls::None, {{"(5X,'ERROR - NODE',I6,' HAS NOT BEEN SPECIFIED')", {V::I1}}}},
      {8, Count::Err, Cls::None, {{"(5X,'ERROR - MATERIAL GROUP',I5,' HAS NOT BEEN SPECIFIED')", {V::I1}}}},
      {9, Count::Err, Cls::None, {{"(5X,'ERROR - GEOMETRIC GROUP',I5,' HAS NOT BEEN SPECIFIED')", {V::I1}}}},
      {10, Count::Warn, Cls::None,
       {kEmpty, kEmpty, {"(' **** WARNING **** WEIGHT OF STRUCTURE',' EXCEEDS MAXIMUM BUOYANCY')", {}}}},
      {11, Count::Fatal, Cls::None,
       {{"(5X,'ERROR - PRISMATIC ELEMENT ',I4,' NOT RIGHT ANGLED OR NO. SEQUENCE INCORRECT')", {V::I1}}}},
      {12, Count::Warn, Cls::None,
       {kEmpty,
        {"(' **** WARNING **** ',A4,' ELEMENT NUMBER',I5,' IS GREATER THAN 1/4 OF THE SHORTEST WAVELENGTH')",
         {V::W1, V::I2}}}},
      // The flooding set-up passes the element number in I1 and the fraction of the radius in R1.
      {13, Count::Warn, Cls::None,
       {kEmpty,
        {"(' **** WARNING **** VALVE POSITION ON ELEMENT NUMBER',I5,"
         "' IS OUT OF TOLERANCE.ERROR IN TERMS OF A FRACTION OF',' THE RADIUS=',F10.3)",
         {V::I1, V::R1}}}},
      {14, Count::Fatal, Cls::None,
       {kEmpty,
        {"(' **** ERROR **** THE MASS MOMENT OF INERTIA, IXX, IS NOT GREATER THAN ZERO.  CHECK YOU MODEL DATA.')",
         {}}}},
      {15, Count::Fatal, Cls::None,
       {kEmpty,
        {"(' **** ERROR **** THE MASS MOMENT OF INERTIA, IYY, IS NOT GREATER THAN ZERO.  CHECK YOU MODEL DATA.')",
         {}}}},
      {16, Count::Fatal, Cls::None,
       {kEmpty,
        {"(' **** ERROR **** THE MASS MOMENT OF INERTIA, IZZ, IS NOT GREATER THAN ZERO.  CHECK YOU MODEL DATA.')",
         {}}}},
      {17, Count::Fatal, Cls::None,
       {kEmpty,
        {"(' **** ERROR **** THE WEIGHT OF THE STRUCTURE IS LESS THAN OR EQUAL TO ZERO.  CHECK YOU MODEL DATA.')",
         {}}}},
  };
  return t;
}

// ---------------------------------------------------------------------------
// Autosegmentation and member-load messages: a marker line under the card
// above, the banner of sub-deck C2, the text.

struct MarkedRow {
  // Wraps the common row, so that the marker needed by two families does not burden the other
  // tables.
  Row row;
  // A value of 51 puts the four asterisks in columns 52 to 55 of the line.
  int marker;  ///< blanks before the "****" marker; -1 none; -2 the offending card
};

const std::vector<MarkedRow>& asg_table() {
  // No row here uses marker -2, which is why render_msgasg() can pass an empty card. The banner is
  // built from the class, and each row has to be Warning or is shown as an error.
  static const std::vector<MarkedRow> t = {
      {{1, Count::Err, Cls::Error, {{"(16X,'UNRECOGNISED MEMBER LOAD KEY ON THE CARD ABOVE')", {}}}}, 51},
      {{2, Count::Err, Cls::Error,
        {{"(16X,'TOO MANY ELEMENTS CREATED IN AUTOSEGMENTATION.',' MAXIMUM =',I5)", {V::I1}}}},
       16},
      {{3, Count::Err, Cls::Error, {{"(16X,'TOO MANY NODES CREATED IN AUTOSEGMENTATION.',' MAXIMUM =',I5)", {V::I1}}}},
       16},
  };
  return t;
}

const std::vector<MarkedRow>& el5_table() {
  // Several rows fill their text from ISUB, the same sub-deck number that the banner shows. Rows 9
  // and 13 to 15 print two pairs of numbers and take the last one from R1 through N4. Row 2 is the
  // only one with marker -2, so it alone prints the card text handed to MSGEL5.
  static const std::vector<MarkedRow> t = {
      {{1, Count::Err, Cls::Error, {{"(16X,'UNRECOGNISED ELEMENT TYPE-',A4,'-ON THE CARD ABOVE')", {V::W1}}}}, 16},
      {{2, Count::Err, Cls::Error,
        {{"(16X,'FAILURE IN DECODING BRACKET NUMBER',I2,'.',I2,' BRACKETS EXPECTED FOR A -',A4,'- ELEMENT.')",
          {V::DIV10, V::MOD10, V::W2}}}},
       -2},
      {{3, Count::Err, Cls::Error, {{"(16X,'NUMBER OF ELEMENTS EXCEEDED - MAXIMUM = ',I5)", {V::I1}}}}, -1},
      {{4, Count::Err, Cls::Error, {{"(16X,'INSUFFICIENT BARGE NODES ON -HNB',I1,'*- CARD')", {V::ISUB}}}}, -1},
      {{5, Count::Err, Cls::Error, {{"(16X,' BARGE WIDTH CARD-HBW',I1,'- MISSING')", {V::ISUB}}}}, -1},
      {{6, Count::Err, Cls::Error, {{"(16X,' BARGE NODES CARD-HBN',I1,'- MISSING')", {V::ISUB}}}}, -1},
      {{7, Count::Err, Cls::Error, {{"(16X,' DUPLICATE BARGE WIDTH CARD-HBW',I1,'- FOUND')", {V::ISUB}}}}, -1},
      {{8, Count::Err, Cls::Error, {{"(16X,' DUPLICATE BARGE NODES CARD-HBN',I1,'- FOUND')", {V::ISUB}}}}, -1},
      {{9, Count::Err, Cls::Error,
        {{"(16X,' NO STRUCTRUAL ELEMENT (MEMBER/STRE) FOUND FOR NODES',1X,I5,'-',I5,' TO PROJECT LOADS ON ')",
          {V::I1, V::I2}},
         {"(16X,' FROM (NONSTR/NSE) ELEMENT NUMBER ',I5,'-',I5)", {V::I3, V::N4}}}},
       -1},
      {{10, Count::Err, Cls::Error, {{"(16X,'UNRECOGNISED MEMBER LOAD KEY ON THE CARD ABOVE')", {}}}}, -1},
      {{11, Count::Warn, Cls::Warning,
        {{"(16X,'MOMENTS MUST BE TRANSFERRED FOR A SINGLE NODE JOINT',' LOAD PROJECTION ON ELEMENT',I5,"
          "' -SIMP- IGNORED')",
          {V::I1}}}},
       81},
      {{12, Count::Err, Cls::Error, {{"(16X,'UNRECOGNISED LOAD PROJECTION KEY ON THE CARD ABOVE')", {}}}}, -1},
      {{13, Count::Warn, Cls::Warning,
        {{"(16X,'PROJECTED LENGTH FROM NONSTR/NSE ',I5,'-',I5,' IS OUTSIDE THE ENDS OF MEMBER/STRE ',I5,'-',I5,"
          "' - JOINT LOADS USED')",
          {V::I1, V::I2, V::I3, V::N4}}}},
       -1},
      {{14, Count::Warn, Cls::Warning,
        {{"(16X,' PROJECTED LENGTH FROM NONSTR/NSE ',I5,'-',I5,' IS LESS THAN 1/20 OF THE MEMBER/STRE ',I5,'-',"
          "I5,' - JOINT LOADS USED')",
          {V::I1, V::I2, V::I3, V::N4}}}},
       -1},
      {{15, Count::Warn, Cls::Warning,
        {{"(16X,' PROJECTED LENGTH FROM NONSTR/NSE ',I5,'-',I5,' TO MEMBER/STRE ',I5,'-',I5,"
          "' IS NEGATIVE - JOINT LOADS USED')",
          {V::I1, V::I2, V::I3, V::N4}}}},
       -1},
      {{16, Count::Err, Cls::Error,
        {{"(16X,'UNRECOGNISED SUPPORT KEY FOR ELEMENT',I5,' SPECIFIY -SIMP- OR -FIXD-')", {V::I1}}}},
       81},
      {{17, Count::Err, Cls::Error,
        {{"(16X,'2 NODE NUMBERS MUST BE SPECIFIED FOR PROPORTIONAL',' OR ORTHOGONAL LOAD PROJECTION ON ELEMENT',I5)",
          {V::I1}}}},
       -1},
  };
  return t;
}

/// The marker line, the offending card or nothing before a C2/C5 banner.
void add_marker(std::vector<std::string>& out, int marker, std::string_view card) {
  // Zero counts as a marker and prints the asterisks at the start of the line. The value -1
  // matches neither branch, and nothing is added.
  if (marker >= 0) {
    // The branch condition keeps a negative number away from the cast, which would turn it into an
    // enormous length.
    out.push_back(fmt::line("(A,'****')", {std::string(static_cast<std::size_t>(marker), ' ')}));
  } else if (marker == -2) {
    // The card is brought to the full field width first, because a Fortran A80 field
    // right-justifies a shorter text and the card's columns would move. The 20 blanks set it in
    // from the margin.
    out.push_back(fmt::line("(20X,A80)", {padded(card, 80)}));
  }
}

/// Two empty lines, the C2/C5 banner and an empty line.
void add_deck_banner(std::vector<std::string>& out, Cls cls, std::string_view deck, int isub, int num) {
  // An empty string in the list prints as a blank line.
  out.emplace_back();
  out.emplace_back();
  // Only Warning is tested, so every other class, None included, gets the error banner.
  std::string_view head = cls == Cls::Warning ? " **** INPUT DATA WARNING " : " **** INPUT DATA ERROR ";
  // The deck text starts with its own blank and ends in a point. Deck C5 with sub-deck 3 and
  // message 7 gives "C5. 3/ 7 ****" after the head, as I2 pads single figures with a blank.
  out.push_back(fmt::line("(A,A,I2,'/',I2,' ****')", {head, deck, isub, num}));
  out.emplace_back();
}

// Puts marker or card, banner and text into one block, in that order, so they are written
// together. The card parameter matters only for a row whose marker is -2.
void render_marked(Output& o, const MarkedRow& m, std::string_view deck, const Vals& x, std::string_view card) {
  std::vector<std::string> lines;
  add_marker(lines, m.marker, card);
  add_deck_banner(lines, m.row.cls, deck, x.isub, m.row.num);
  Vals xx = x;
  // The number in x is the one the caller gave, which lies outside the table when the whole table
  // is being printed. The copy carries the row's own number instead.
  xx.num = m.row.num;
  add_lines(lines, m.row.lines, xx);
  o.blocks.push_back({Dest::Print, std::move(lines)});
  raise(o, m.row.count);
}

// Handles one row completely, banner to count, so render_msgmod() can use it for a single message
// or for the whole table.
void render_mod_one(Output& o, const Row& r, const Vals& x) {
  std::vector<std::string> lines;
  Vals xx = x;
  xx.num = r.num;
  // Has to match the table: these rows carry a class, and the later ones bring any blank lines
  // they need themselves.
  if (r.num <= 6) {
    lines.emplace_back();
    lines.emplace_back();
    std::string_view head = r.cls == Cls::Warning ? " **** MODELLING WARNING " : " **** MODELLING ERROR ";
    // Module 1 with message 3 gives "MODELLING ERROR L/ 3 ****". A module number outside 0 to 3
    // leaves a blank in place of the letter.
    std::string letter = value_of(V::LETTER, xx).s;
    lines.push_back(fmt::line("(A,A1,'/',I2,' ****')", {head, letter, r.num}));
    lines.emplace_back();
  }
  add_lines(lines, r.lines, xx);
  // Not-specified node, material and geometry: the element that refers to it.
  if (r.num >= 7 && r.num <= 9 && x.i2 > 0) {
    // The third number arrives as a real, and 0.01 is added against rounding: 11.995 becomes
    // 12.005 and gives 12. A result of 0 means there is no third number, and the line then lists
    // I2 and I3 only. With I2 at zero or below the whole line is left out.
    int third = static_cast<int>(std::floor(x.r1 + 0.01));
    if (third != 0)
      lines.push_back(fmt::line("(13X,'FOR ELEMENT',3I6)", {x.i2, x.i3, third}));
    else
      lines.push_back(fmt::line("(13X,'FOR ELEMENT',2I6)", {x.i2, x.i3}));
  }
  o.blocks.push_back({Dest::Print, std::move(lines)});
  raise(o, r.count);
}

// Renders one row and may produce two blocks from it, one for the print file and one for the trace
// file.
void render_sya_one(Output& o, const Row& r, const Vals& x) {
  std::vector<std::string> lines;
  add_lines(lines, r.lines, x);
  // A row without lines, such as number 7, must not leave an empty block behind.
  if (!lines.empty()) {
    // Copied and not moved, because the next statement may still need the lines.
    o.blocks.push_back({Dest::Print, lines});
    // Messages 2 to 5 are repeated in the trace file when I3 is positive, so I3 acts here as a
    // switch and not as a printed value. This is the last use of the lines, which is why they can
    // be moved.
    if (r.num >= 2 && r.num <= 5 && x.i3 > 0) o.blocks.push_back({Dest::Trace, std::move(lines)});
  }
  // Outside the test for lines and done once per row, so a message that goes to two files still
  // counts once.
  raise(o, r.count);
}

}  // namespace

// ---------------------------------------------------------------------------

Output render_msgidf(int num, int i1, int i2, int i3) {
  // A number outside the table becomes message 1, which stops the run: 0 and 30 both report the
  // JOB card message. The other families that look up a single row here differ, see
  // render_msgind() and render_msgsya().
  if (num < 1 || num > 25) num = 1;
  Output o;
  Vals x{i1, i2, i3, 0.0, 0, num, 0};
  std::vector<std::string> lines;
  // These starting values serve the second form of message 19, which has no row to take them from.
  // It is an error that raises the fatal count but does not stop the run by itself. For other
  // numbers the row replaces all three.
  Cls cls = Cls::Error;
  Count count = Count::Fatal;
  bool stop = false;
  std::vector<std::string> body;
  // Must be handled before the lookup, because find_row() would return null for 19.
  if (num == 19) {
    // I1 = 1 turns the message into a comment that raises no count; any other value keeps the
    // fatal form.
    if (i1 == 1) {
      cls = Cls::Comment;
      count = Count::None;
      body.push_back(fmt::line(
          "(32X,' ANALYSIS UNDEFINED FOR FLOAT ANALYSIS - LINEAR ','STFFNESS CHECK IN OPERATION')", {}));
    } else {
      body.push_back(
          fmt::line("(32X,' ANALYSIS UNDEFINED FOR FLOAT ANALYSIS (EQON CARD)',' - PROGRAM HALTED')", {}));
    }
  } else {
    // Cannot be null here: the number is between 1 and 25 and is not 19.
    const Row* r = find_row(idf_table(), num);
    cls = r->cls;
    count = r->count;
    stop = r->stop;
    add_lines(body, r->lines, x);
    // The row for 4 has no lines of its own, so the two lines built here are the whole text.
    if (num == 4) {
      std::string list;
      // Takes the first three characters of each listed version and puts a comma after each, the
      // last one included. Entries starting with 6.3 and 6.4 would give "6.3,6.4,".
      for (int k = 0; k < job::kListedVersions; ++k) {
        list += job::kVersions[static_cast<std::size_t>(k)].text.substr(0, 3);
        list += ',';
      }
      // The last listed version is shown as the default, so the order of the version table matters
      // to this text, and kListedVersions has to be at least 1.
      std::string_view dflt = job::kVersions[job::kListedVersions - 1].text.substr(0, 3);
      body.push_back(fmt::line("(32X,' PROGRAM VERSION NOT RECOGNISED ON JOB CARD.',' SPECIFY - ',A)", {list}));
      body.push_back(fmt::line("(37X,'(DEFAULT = ',A,')')", {dflt}));
    } else if (num == 24) {
      // One line for each rocker-pin card that is missing or wrong.
      for (int v : {i1, i2, i3})
        if (v > 0) body.push_back(fmt::line("(33X,'RPN',I1,' CARD IS MISSING OR HAS INCORRECT DATA')", {v}));
    }
  }
  // The heading is put together after the body because the class, and with it the banner, is known
  // only once the row or the form of message 19 has been chosen.
  lines.emplace_back();
  lines.emplace_back();
  lines.emplace_back(idf_banner(cls));
  lines.emplace_back();
  for (auto& b : body) lines.push_back(std::move(b));
  // The stopping messages go to the message log: the print file may not be open yet.
  o.blocks.push_back({stop ? Dest::Log : Dest::Print, std::move(lines)});
  // Adds nothing for the stopping rows, whose count is None; for them the stop flag carries the
  // result.
  raise(o, count);
  o.stop = stop;
  return o;
}

Output render_msgind(int num, int i1, int i2) {
  // Falls back to message 1, which raises the fatal count but leaves the run going, unlike the
  // same fallback in render_msgidf().
  if (num < 1 || num > 42) num = 1;
  Output o;
  Vals x{i1, i2, 0, 0.0, 0, num, 0};
  const Row* r = find_row(ind_table(), num);
  // The two empty strings are the blank lines that precede each message of this family.
  std::vector<std::string> lines{std::string(), std::string()};
  // These two rows have no lines in the table, but their count is still taken from the row below.
  if (num == 32 || num == 33)
    lines.push_back(ind_source_line(num, i2));
  else
    add_lines(lines, r->lines, x);
  o.blocks.push_back({Dest::Print, std::move(lines)});
  raise(o, r->count);
  return o;
}

Output render_msgsya(int num, int i1, int i2, int i3, double r1) {
  Output o;
  Vals x{i1, i2, i3, r1, 0, num, 0};
  // An unknown number prints the whole table with the same values in each message, and every row
  // raises its count. One such call adds 14 to the fatal count and 1 to the warnings, as row 7
  // counts nothing and row 15 is a warning.
  if (num < 1 || num > 16) {
    for (const Row& r : sya_table()) render_sya_one(o, r, x);
    return o;
  }
  render_sya_one(o, *find_row(sya_table(), num), x);
  return o;
}

// Has no table, since the messages differ in layout as well as in text. Numbers 2 to 5 have their
// own branches, and any other number reports an incompatible version. All the output goes to the
// message log.
Output render_msgrst(int num, std::string_view filver, std::string_view thsver, std::string_view jobnam,
                     std::string_view date, std::string_view time, std::string_view title, int irec, int ios) {
  Output o;
  std::vector<std::string> lines;
  // Units that do not match raise the error count and leave the run going, although the text calls
  // the error fatal. Whether to go on is then up to the caller.
  if (num == 2) {
    lines.assign(3, std::string());
    lines.push_back(fmt::line("(A)", {" **** FATAL ERROR **** UNITS OF MEASUREMENT USED TO CREATE THE RESTART FILE "
                                      "ARE NOT CONSISTANT WITH THE UNITS CHOSEN ON THIS JOB."}));
    ++o.nerr;
  } else if (num == 3) {
    // Only counts an error. No lines are added, so the test at the end leaves out the block and
    // nothing is written.
    ++o.nerr;
  } else if (num == 4) {
    // A record that is missing, of another length than its items, or with a
    // count out of range: the file is not read further.
    lines.assign(3, std::string());
    // Shows the number of the record where reading failed. This branch stops the run and raises no
    // count.
    lines.push_back(fmt::line("(A,I3)", {" **** FATAL ERROR **** THE RESTART FILE IS INCOMPLETE OR DAMAGED - RECORD", irec}));
    o.stop = true;
  } else if (num == 5) {
    // The text handed to IOSTXT already has its full length of 72 blanks, and what comes back is
    // trimmed before it is printed under the record number.
    std::string reason(72, ' ');
    IOSTXT(ios, reason);
    lines.assign(3, std::string());
    lines.push_back(fmt::line("(A,I3)", {" **** ERROR **** THE RESTART FILE COULD NOT BE WRITTEN - RECORD", irec}));
    lines.push_back(fmt::line("(2X,A)", {trimmed(reason)}));
    ++o.nerr;
  } else {
    // The case for every number not named above, so a wrong number also ends the run with this
    // text.
    lines.assign(3, std::string());
    lines.push_back(fmt::line("(A)", {" **** FATAL ERROR **** THE RESTART FILE GIVEN IS NOT COMPATIBLE WITH THIS "
                                      "VERSION OF THE PROGRAM."}));
    lines.emplace_back();
    // The versions are padded to the full width of the A8 field, so that a short one starts in the
    // same column as the other.
    lines.push_back(fmt::line("('  THE RESTART FILE WAS WRITTEN BY VERSION  ',A8)", {padded(filver, 8)}));
    lines.push_back(fmt::line("('  THIS VERSION OF THE PROGRAM IS           ',A8)", {padded(thsver, 8)}));
    lines.emplace_back();
    lines.push_back(fmt::line("(A)", {"  THE RESTART FILE'S JOBID, DATE, TIME, AND TITLE ARE -"}));
    // The four texts identify the run that wrote the file. Each is padded to its field, as above,
    // to keep the columns fixed.
    lines.push_back(fmt::line("(5X,A8,5X,A8,5X,A8,5X,A80)",
                              {padded(jobnam, 8), padded(date, 8), padded(time, 8), padded(title, 80)}));
    // Set without raising a count, so the error and fatal totals do not show this stop.
    o.stop = true;
  }
  if (!lines.empty()) o.blocks.push_back({Dest::Log, std::move(lines)});
  return o;
}

Output render_msgmod(int imod, int num, int i1, int i2, int i3, double r1) {
  Output o;
  Vals x{i1, i2, i3, r1, 0, num, imod};
  // As in the analysis family, an unknown number prints all the rows. Here that adds 5 warnings, 5
  // errors and 7 fatal errors in one call.
  if (num < 1 || num > 17) {
    for (const Row& r : mod_table()) render_mod_one(o, r, x);
    return o;
  }
  // The range test above and a table without gaps from 1 to 17 make the dereference valid.
  render_mod_one(o, *find_row(mod_table(), num), x);
  return o;
}

Output render_msgasg(int isub, int num, int i1) {
  Output o;
  Vals x{i1, 0, 0, 0.0, isub, num, 0};
  // Goes through the table for both cases: a number from 1 to 3 matches one row, any other number
  // lets all three through and adds 3 errors.
  for (const MarkedRow& m : asg_table())
    if (num < 1 || num > 3 || m.row.num == num) render_marked(o, m, " C2.", x, {});
  return o;
}

Output render_msgel5(int isub, int num, int i1, int i2, int i3, double r1, std::string_view card) {
  Output o;
  Vals x{i1, i2, i3, r1, isub, num, 0};
  // The same loop with 17 rows. An unknown number renders all of them, which raises 13 errors and
  // 4 warnings and prints the card once, for row 2.
  for (const MarkedRow& m : el5_table())
    if (num < 1 || num > 17 || m.row.num == num) render_marked(o, m, " C5.", x, card);
  return o;
}

// The one place where a rendered message takes effect. The order is fixed: lines first, then the
// counters, then the stop, so a message that ends the run has been written and counted before
// EXITPG is called.
void emit(const Output& out) {
  // Blocks are written in the order in which the renderer added them, so the print copy comes
  // before the trace copy.
  for (const Output::Block& b : out.blocks) {
    // The unit numbers are read at the time of writing, so they must already be set when a message
    // is issued.
    int unit = b.dest == Dest::Print ? UNITCOM.NPRT : b.dest == Dest::Log ? UNITCOM.NLOG : UNITCOM.NTRC;
    // The message log is a carriage-control file: a blank control character goes first.
    for (const std::string& l : b.lines) units::write_line(unit, b.dest == Dest::Log ? " " + l : l);
  }
  // Added and not assigned, as the counters collect over the whole run and one Output can hold
  // several messages.
  WRNCOM.NWARN += out.nwarn;
  UNITCOM.NERR += out.nerr;
  UNITCOM.NFATAL += out.nfatal;
  // Has to stay last: anything placed after it would depend on EXITPG returning.
  if (out.stop) EXITPG(0);
}

}  // namespace tw::msg

// The functions from here on are the entry points for the rest of the program. Each renders its
// message and passes it straight to emit(), so a call can end the run before it returns.
void MSGIDF(int num, int i1, int i2, int i3) { tw::msg::emit(tw::msg::render_msgidf(num, i1, i2, i3)); }

// Takes no third value; the renderer sets I3 to 0, and no row of this family prints it.
void MSGIND(int num, int i1, int i2) { tw::msg::emit(tw::msg::render_msgind(num, i1, i2)); }

// Besides filling the texts, a positive i3 asks for the trace copy of messages 2 to 5.
void MSGSYA(int num, int i1, int i2, int i3, double r1) {
  tw::msg::emit(tw::msg::render_msgsya(num, i1, i2, i3, r1));
}

// Of the integers, only the message number and the two named idum1 and idum2 are used; the module
// number and the two unnamed ones are accepted and ignored.
void MSGRST(int /*imod*/, int num, int idum1, int idum2, int, int, std::string_view filver, std::string_view thsver,
            std::string_view jobnam, std::string_view date, std::string_view time, std::string_view title) {
  // The order changes here: idum1 and idum2 move behind the texts, where they become the record
  // number and the I/O status. The status is looked at only for message 5.
  tw::msg::emit(tw::msg::render_msgrst(num, filver, thsver, jobnam, date, time, title, idum1, idum2));
}

// The module number affects only the letter in the banner of messages 1 to 6.
void MSGMOD(int imod, int num, int i1, int i2, int i3, double r1) {
  tw::msg::emit(tw::msg::render_msgmod(imod, num, i1, i2, i3, r1));
}

void MSGASG(int isub, int num, int i1) { tw::msg::emit(tw::msg::render_msgasg(isub, num, i1)); }

// The card is needed only for message 2 or an unknown number, since no other row prints it.
void MSGEL5(int isub, int num, int i1, int i2, int i3, double r1, std::string_view card) {
  tw::msg::emit(tw::msg::render_msgel5(isub, num, i1, i2, i3, r1, card));
}
