// Every numbered run message: its lines, the count it raises, whether it stops.
//
// The expected lines are written out from the message texts with their field
// widths (I5 right-aligned in five columns and so on), not taken from output.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/area.h"
#include "common/stop.h"
#include "common/unitcom.h"
#include "common/wrncom.h"
#include "main/messages.h"
#include "main/utilities.h"

using tw::msg::Dest;
using tw::msg::Output;

namespace {

// The count must not be negative: the cast would turn it into a huge length and the string
// constructor would throw.
std::string B(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
// The message routines take integers only, so a word of text such as a card name travels packed in
// an int. The renderer has to turn it back into the same characters.
int W(const char* s) { return tw::word_of(s); }

// The defaults describe a message that goes to the print file, counts nothing and lets the run go
// on. A case sets only what differs, so a forgotten count is compared as zero and does not pass
// unnoticed.
struct Expect {
  std::vector<std::string> lines;
  int nwarn = 0, nerr = 0, nfatal = 0;
  bool stop = false;
  Dest dest = Dest::Print;
};

// Only the first block is compared, so a test that expects a trace copy or a listing of several
// messages must check the number of blocks itself. The ASSERT checks leave this function alone,
// not the calling test: the loops go on with their next case, and the trace text tells which
// message failed. The size check has to precede the loop, which indexes both vectors by the same
// position.
void check(const Output& o, const Expect& e, const std::string& what) {
  SCOPED_TRACE(what);
  ASSERT_FALSE(o.blocks.empty());
  EXPECT_EQ(o.blocks[0].dest, e.dest);
  const auto& got = o.blocks[0].lines;
  ASSERT_EQ(got.size(), e.lines.size()) << "first line: " << (got.empty() ? "" : got[0]);
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], e.lines[i]) << "line " << i + 1;
  EXPECT_EQ(o.nwarn, e.nwarn);
  EXPECT_EQ(o.nerr, e.nerr);
  EXPECT_EQ(o.nfatal, e.nfatal);
  EXPECT_EQ(o.stop, e.stop);
}

// ---- MSGIDF ---------------------------------------------------------------

struct IdfCase {
  int num, i1, i2, i3;
  const char* banner;
  std::vector<std::string> body;
  // The expected warning, error and fatal counts, in that order. A message that stops the run has
  // zero in all three.
  int w, e, f;
  bool stop;
};

// The error banner does not tell the severity: it heads messages that stop the run, such as 1,
// others that count as fatal, such as 8, and others that count as plain errors, such as 11. The
// counts and the stop flag of each case must therefore be given separately.
const char* kErr = " **** INPUT DATA FORMAT ERROR ****";
const char* kWarn = " **** INPUT DATA FORMAT WARNING ****";
const char* kCom = " **** INPUT DATA FORMAT COMMENT ****";

TEST(Msgidf, EveryNumber) {
  const std::string b = B(32);
  // Some messages change with their arguments. Number 19 is fatal with I1 = 0 but a mere comment
  // with I1 = 1. Number 24 adds a line for each argument that is not zero, so 1, 0, 3 names RPN1
  // and RPN3 and leaves RPN2 out. Number 7 joins two packed words into one eight-character device
  // name, which keeps its trailing blanks. Numbers 9 to 12 end with an empty line after their
  // text.
  const std::vector<IdfCase> cases = {
      {1, 0, 0, 0, kErr, {b + " JOB CARD MISSING/KEYWORD JOB MISPLACED"}, 0, 0, 0, true},
      {2, 0, 0, 0, kErr, {b + " UNRECOGNISED PROGRAM SPECIFIED ON JOB CARD. SPECIFY - LAUNCH/FLOAT/TRELM"}, 0, 0, 0, true},
      {3, 0, 0, 0, kErr, {b + " PROGRAM TYPE OMITTED ON JOB CARD. SPECIFY - LAUNCH/FLOAT/TRELM"}, 0, 0, 0, true},
      {4, 0, 0, 0, kErr,
       {b + " PROGRAM VERSION NOT RECOGNISED ON JOB CARD. SPECIFY - 5.0,6.0,6.4,7.0,7.1,7.2,8.0,8.1,8.2,",
        B(37) + "(DEFAULT = 8.2)"},
       0, 0, 0, true},
      {5, 0, 0, 0, kErr, {b + " UNITS NOT RECOGNISED ON JOB CARD. SPECIFY - ENGLISH/METRIC.(DEFAULT=METRIC)"}, 0, 0, 0, true},
      {6, 0, 0, 0, kErr, {b + " FOR -4.1- FORMAT DATA THE FIRST CARD IS THE -JOB- CARD"}, 0, 0, 1, false},
      {7, W("GDDM"), W("    "), 0, kCom, {b + " GRAPHICS DEVICE NOT SPECIFIED. DEFAULT USED - GDDM    "}, 0, 0, 0, false},
      {8, 0, 0, 0, kErr, {b + " NO DATA CARDS FOUND - PROGRAM HALTED"}, 0, 0, 1, false},
      {9, 0, 0, 0, kCom, {b + " THE CARDS BELOW ARE RELATED TO THE PREVIOUS ANALYSIS", ""}, 0, 0, 0, false},
      {10, 0, 0, 0, kCom, {b + " THE CARDS BELOW ARE UNRELATED TO THE CURRENT ANALYSIS", ""}, 0, 0, 0, false},
      {11, 0, 0, 0, kErr,
       {b + " THE CARDS BELOW HAVE BEEN INPUT IN THE WRONG ORDER OR HAVE BEEN POSITIONED INCORRECTLY", ""}, 0, 1, 0,
       false},
      {12, 0, 0, 0, kErr, {b + " KEY WORD ON THE CARD(S) BELOW IS UNRECOGNISED", ""}, 0, 1, 0, false},
      {13, 0, 0, 0, kErr, {b + " COORDINATE CARDS MISSING - PROGRAM HALTED"}, 0, 0, 1, false},
      {14, 0, 0, 0, kErr, {b + " ELEMENTS FOR STRUCTURE 1 MISSING - PROGRAM HALTED"}, 0, 0, 1, false},
      {15, 0, 0, 0, kErr, {b + " ELEMENTS FOR STRUCTURE 2 MISSING - PROGRAM HALTED"}, 0, 0, 1, false},
      {16, 0, 0, 0, kErr, {b + " MATERIAL PROPERTIES MISSING - PROGRAM HALTED"}, 0, 0, 1, false},
      {17, 0, 0, 0, kErr, {b + " GEOMETRIC PROPERTIES MISSING - PROGRAM HALTED"}, 0, 0, 1, false},
      {18, 0, 0, 0, kErr,
       {b + " TIME INTEGRATION PARAMETERS FOR LAUNCH ANALYSIS MISSING (TIME CARD) - PROGRAM HALTED"}, 0, 0, 1, false},
      {19, 0, 0, 0, kErr, {b + " ANALYSIS UNDEFINED FOR FLOAT ANALYSIS (EQON CARD) - PROGRAM HALTED"}, 0, 0, 1, false},
      {19, 1, 0, 0, kCom, {b + " ANALYSIS UNDEFINED FOR FLOAT ANALYSIS - LINEAR STFFNESS CHECK IN OPERATION"}, 0, 0, 0,
       false},
      {20, 0, 0, 0, kErr, {b + " MODEL FOR TRELM PLOTS UNDEFINED - PROGRAM HALTED"}, 0, 0, 1, false},
      {21, 0, 0, 0, kErr, {b + " PLOTS UNDEFINED FOR TRELM MODEL VISULISATION - PROGRAM HALTED"}, 0, 0, 1, false},
      {22, W("ABCD"), 0, 0, kWarn, {b + " UNKNOWN ENTRY  ABCD  ON OPTIONS CARD.  ENTRY SKIPPED."}, 1, 0, 0, false},
      {23, 0, 0, 0, kWarn,
       {b + " THE CONF OPTION CAN ONLY BE USED WITH LAUNCH VERSION 6.4 ONWARDS ON RESTART STAGE 2.OPTION IGNORED"}, 1, 0,
       0, false},
      {24, 1, 0, 3, kErr,
       {b + " ERRONEOUS ROCKER ARM INPUT (RPNx CARDS)", B(33) + std::string(39, '-'),
        B(33) + "RPN1 CARD IS MISSING OR HAS INCORRECT DATA", B(33) + "RPN3 CARD IS MISSING OR HAS INCORRECT DATA"},
       0, 1, 0, false},
      {25, 0, 0, 0, kErr, {b + " UNRECOGNISED FEM FILE CONVERT OPTION ON JOB CARD. SPECIFY - CONVERT"}, 0, 0, 0, true},
      // A number outside 1-25 is message 1.
      {0, 0, 0, 0, kErr, {b + " JOB CARD MISSING/KEYWORD JOB MISPLACED"}, 0, 0, 0, true},
      {26, 0, 0, 0, kErr, {b + " JOB CARD MISSING/KEYWORD JOB MISPLACED"}, 0, 0, 0, true},
  };
  for (const IdfCase& c : cases) {
    Expect e;
    // Every message of this group has the same frame: two empty lines, the banner and another
    // empty line. The table therefore holds only the lines that follow it.
    e.lines = {"", "", c.banner, ""};
    e.lines.insert(e.lines.end(), c.body.begin(), c.body.end());
    e.nwarn = c.w;
    e.nerr = c.e;
    e.nfatal = c.f;
    e.stop = c.stop;
    // A message that stops the run goes to the log and the others go to the print file, so the
    // destination follows from the stop flag and has no column in the table.
    e.dest = c.stop ? Dest::Log : Dest::Print;
    check(tw::msg::render_msgidf(c.num, c.i1, c.i2, c.i3), e, "MSGIDF " + std::to_string(c.num));
  }
}

// ---- MSGIND ---------------------------------------------------------------

struct IndCase {
  int num, i1, i2;
  std::vector<std::string> text;
  // One letter is enough because every message in this table raises exactly one of the three
  // counts, by one.
  char count;  // 'W', 'E', 'F'
};

TEST(Msgind, EveryNumber) {
  // Messages 36 to 39 end with this same text and differ only in what was defined twice.
  const std::string fem = " - ALREADY DEFINED FROM FEM FILE OR EARLIER IN THIS INPUT";
  // Several numbers appear more than once to cover the branches on an argument. In message 12 a
  // position of 2 or 3 gives 2ND or 3RD, and the 7 falls back to 1ST. In 32 and 33, I2 selects the
  // ending: 0 names the card, 1 or 2 the restart file, and a value outside that range, such as 5
  // or -1, cuts the line short after the common part. In 39 the number 1234567 has seven digits
  // for a six-column field, so the field is filled with asterisks.
  const std::vector<IndCase> cases = {
      {1, 0, 0, {" **** ERROR - HAVING INCLUDED A REST OPTION A RESTART CARD MUST FOLLOW"}, 'F'},
      {2, 12345, 40000,
       {" **** ERROR - COORDINATE NUMBER  12345 EXCEEDS MAXIMUM ( 40000) - INTERPRETATION OF THIS CARD TERMINATED"}, 'F'},
      {3, W("NODE"), W("ELEM"), {" **** ERROR - DECK HEADER NOT RECOGNISED NODE OR ELEM EXPECTED - PROGRAM HALTED"}, 'F'},
      {4, W("XXXX"), 17,
       {" **** ERROR - UNRECOGNISED CODE XXXX IN ELEMENT CARD    17",
        B(14) + " IN MAIN STRUCTURE ELEMENT DECK.  ONLY BEAM TUBE  ELEMENTS MAY BE SPECIFIED.", B(14) + " CARD IGNORED"},
       'F'},
      {5, 3, 0, {" **** ERROR - FAILURE IN DECODING BRACKET NUMBER  3 ON THE CARD BELOW - THIS CARD IGNORED"}, 'F'},
      {6, 60000, 0, {" **** ERROR - ALLOWABLE NUMBER OF ELEMENTS EXCEEDED - MAXIMUM = 60000"}, 'F'},
      {7, 20000, 0, {" **** ERROR - ALLOWABLE NUMBER OF MATERIAL GROUPS EXCEEDED - MAXIMUM = 20000"}, 'F'},
      {8, 5, 0, {" **** ERROR - UNRECOGNISED GEOMETRIC CODE ON CARD      5 BELOW - THIS CARD IGNORED"}, 'F'},
      {9, 20000, 0, {" **** ERROR - ALLOWABLE NUMBER OF GEOMETRIC GROUPS EXCEEDED - MAXIMUM =  20000"}, 'F'},
      {10, W("ABCD"), 7, {"**** ERROR - UNRECOGNISED CODE ABCD IN DECK   7"}, 'F'},
      {11, 12, 2,
       {" **** ERROR - UNRECOGNISED CODE IN ELEMENT NUMBER    12 IN ELEMENT DECK    2 - THE CARD BELOW IS IGNORED"}, 'F'},
      {12, 2, 345, {" **** ERROR - THE 2ND JOINT REFERENCED BY ELEMENT NUMBER   345 IS UNDEFINED."}, 'F'},
      {12, 3, 1, {" **** ERROR - THE 3RD JOINT REFERENCED BY ELEMENT NUMBER     1 IS UNDEFINED."}, 'F'},
      {12, 7, 1, {" **** ERROR - THE 1ST JOINT REFERENCED BY ELEMENT NUMBER     1 IS UNDEFINED."}, 'F'},
      {13, 5, 0, {" **** ERROR - THE MATERIAL REFERENCED BY ELEMENT NUMBER    5 IS UNDEFINED."}, 'F'},
      {14, 5, 0, {" **** ERROR - THE GEOMETRY REFERENCED BY ELEMENT NUMBER     5 IS UNDEFINED."}, 'F'},
      {15, 9, 0,
       {" **** ERROR - THE ELEMENT TYPE DOES NOT CORRESPOND TO THE GEOMETRIC ELEMENT TYPE FOR ELEMENT NUMBER     9"},
       'F'},
      {16, W("QQQQ"), 0, {" **** ERROR - UNRECOGNISED CARD HEADER QQQQ ON THE CARD BELOW"}, 'F'},
      {17, W("TIME"), 0, {" **** ERROR - LAUNCH CARD TIME IS MISSING - PROGRAM HALTED"}, 'F'},
      {18, 1, 2, {" **** ERROR - IN LAUNCH TRACK SPECIFICATION 1/2 - SEE USERS MANUAL - PROGRAM HALTED"}, 'F'},
      {19, 4, 12, {" **** ERROR - STRUCTURE  4 FOR CRANE HOOK  12 DOES NOT EXIST"}, 'F'},
      {20, W("CURR"), 0, {" **** ERROR - NO END ON CURR CARD"}, 'F'},
      {21, 0, 0, {" **** ERROR - PROFILE NOT DEFINED IN ASCENDING ORDER"}, 'F'},
      {22, 0, 0, {" **** ERROR - MANY CURRENT PROFILES DEFINED, (MAX = 25)"}, 'F'},
      {23, 0, 0, {" **** ERROR - MFILES CARD EXPECTED AFTER THE RESTART CARD IF THE MFILE OPTION IS USED."}, 'F'},
      {24, 0, 0, {" **** ERROR - BARGE WIDTH ZERO - ABORT"}, 'F'},
      {25, 0, 0,
       {" **** WARNING - IN APPLYING REYNOLDS NUMBER DEPENDENT DRAG TO ALL TUBE MEMBERS",
        " COEFFICIENTS OF DRAG ARE OVERWRITTEN"},
       'W'},
      {26, 0, 0, {" **** ERROR - ONLY TUBE ELEMENT ALLOWED AS STRUCTURAL ELEMENTS - ELEMENT IGNORED"}, 'E'},
      {27, 40000, 0, {" **** ERROR - MAXIMUM ALLOWABLE NUMBER OF NODES EXCEEDED - MAXIMUM = 40000"}, 'E'},
      {28, 0, 0, {" **** ERROR - GEOMETRY CONTINUATION CARD OUT OF POSITION - CARD IGNORED"}, 'E'},
      {29, W("BEAM"), 0, {" **** ERROR - BEAM ELEMENTS HAVE NO CONTINUATION CARDS - CARD IGNORED"}, 'E'},
      {30, 77, 0, {" **** ERROR - UNRECOGNISED GEOMETRIC CODE ON CARD     77 ABOVE - THIS CARD IGNORED"}, 'E'},
      {31, 77, 0, {" **** ERROR - NON-EXISTANT GEOMETRIC GROUP NUMBER     77 FOUND ON CONTINUATION CARD"}, 'E'},
      {32, 0, 0, {" **** WARNING - DENSITY OF WATER NOT CONSISTENT WITH UNITS CHOSEN (FLPR CARD)"}, 'W'},
      {32, 0, 1, {" **** WARNING - DENSITY OF WATER NOT CONSISTENT WITH UNITS CHOSEN (RESTART 1 FILE)"}, 'W'},
      {32, 0, 5, {" **** WARNING - DENSITY OF WATER NOT CONSISTENT WITH"}, 'W'},
      {33, 0, 2,
       {" **** WARNING - ACCELERATION DUE TO GRAVITY NOT CONSISTENT WITH UNITS CHOSEN (RESTART 2 FILE)"}, 'W'},
      {33, 0, 0, {" **** WARNING - ACCELERATION DUE TO GRAVITY NOT CONSISTENT WITH UNITS CHOSEN (ACCG CARD)"}, 'W'},
      {33, 0, -1, {" **** WARNING - ACCELERATION DUE TO GRAVITY NOT"}, 'W'},
      {34, 0, 0, {" **** WARNING - VALVE LOSS COEFFICIENT TOO LOW - DEFAULT USED"}, 'W'},
      {35, W("TEK4"), W("014 "), {" **** ERROR **** GRAPHICS DEVICE TEK4014  NOT RECOGNIZED - ABORT"}, 'F'},
      {36, 8, 0, {" **** WARNING - EXISTANT GEOMETRIC GROUP NUMBER      8" + fem}, 'W'},
      {37, 8, 0, {" **** WARNING - EXISTANT MATERIAL GROUP NUMBER      8" + fem}, 'W'},
      {38, 8, 0, {" **** WARNING - EXISTANT NODE NUMBER      8" + fem}, 'W'},
      {39, 1234567, 0, {" **** WARNING - EXISTANT ELEMENT NUMBER ******" + fem}, 'W'},
      {40, W("TIME"), 10, {" **** ERROR - MAXIMUM NUMBER OF TIME CARDS EXCEEDED - MAXIMUM =  10 - CARD IGNORED"}, 'E'},
      {41, 0, 0, {" **** ERROR - NEGATIVE NUMBER OF TIME STEPS ON TIME CARD - CARD IGNORED"}, 'E'},
      {42, 0, 0, {" **** ERROR - JACKET ON BARGE NEEDS A SEPARATE BARGE STRUCTURE - NOT COMBINED"}, 'E'},
      {43, 0, 0, {" **** ERROR - HAVING INCLUDED A REST OPTION A RESTART CARD MUST FOLLOW"}, 'F'},
  };
  for (const IndCase& c : cases) {
    Expect e;
    // There is no separate banner here: the text carries its own ERROR or WARNING after two empty
    // lines.
    e.lines = {"", ""};
    e.lines.insert(e.lines.end(), c.text.begin(), c.text.end());
    // The comparison yields true or false, which is stored as 1 or 0, so exactly one of the three
    // counts becomes 1.
    e.nwarn = c.count == 'W';
    e.nerr = c.count == 'E';
    e.nfatal = c.count == 'F';
    check(tw::msg::render_msgind(c.num, c.i1, c.i2), e, "MSGIND " + std::to_string(c.num));
  }
}

// ---- MSGSYA ---------------------------------------------------------------

TEST(Msgsya, EveryNumber) {
  struct C {
    int num, i1, i2;
    double r1;
    std::vector<std::string> lines;
    char count;
  };
  // Number 7 is left out because it prints nothing and check needs a first block; the next test
  // covers it. Messages 1 to 3 begin directly with their text, while those from 4 on have an empty
  // line first. Number 13 prints R1 in twelve columns with four decimals, so 1.5 appears as six
  // blanks and 1.5000.
  const std::vector<C> cases = {
      {1, 0, 0, 0.0, {"  CALCWN FAILED TO CONVERGE"}, 'F'},
      {2, 3, 4, 0.0, {" **** SYSTEM ERROR **** SLING STIFFNESS SINGULAR FOR COMBINATION  3 SLING GROUP  4"}, 'F'},
      {3, 3, 4, 0.0, {" **** SYSTEM ERROR **** SLING FAILED TO CONVERGE FOR COMBINATION  3 SLING GROUP  4"}, 'F'},
      {4, 5, 0, 0.0, {"", " *** SYSTEM LOGIC ERROR 1.1 *** IN CKCONV.ICONV=  5"}, 'F'},
      {5, 10, 20, 0.0, {"", " *** SYSTEM LOGIC ERROR **** DIFFERENT RECORD LENGTHS IN FWTABS.MNLREC=   10 MXLREC=   20"}, 'F'},
      {6, 3, 4, 0.0, {"", " **** SYSTEM LOGIC ERROR 1.1 **** IN RDINCP.EXPECTED RECORD   3 - FOUND RECORD   4"}, 'F'},
      {8, 12, 0, 0.0, {"", " **** TECHNICAL LOGIC BREAKDOWN **** - HLDISC 1 - ELEMENT=   12"}, 'F'},
      {9, 0, 0, 0.0, {"", " **** TOTAL CARD COUNT LOGIC ERROR **** - IN REFORM"}, 'F'},
      {10, W("ABCD"), 0, 0.0, {"", " **** SYSTEM LOGIC ERROR 1.1 **** IN RC5.UNRECOGNISED CARD CODE IN 7-10 -ABCD-"}, 'F'},
      {11, 0, 0, 0.0, {"", " **** SYSTEM LOGIC ERROR 1.1 **** IN CFVTUB. CONVERGENCE FAILURE IN FINDING FREE SURFACE"}, 'F'},
      {12, 7, 0, 0.0, {"", " **** SYSTEM LOGIC ERROR 1.2 **** IN CFVTUB. FAILED TO INSERT NEW VOLUME FOR ELEM NO.    7"}, 'F'},
      {13, 7, 0, 1.5,
       {"", " **** SYSTEM LOGIC ERROR 1.3 **** IN CFVTUB. VOLUME TO INSERT TOO CLOSE TO EXISTING VOLUME    7.DIFF(N)="
            "      1.5000"},
       'F'},
      {14, 0, 0, 0.0,
       {"", " **** SYSTEM ERROR 1.1 **** IN LWTABS. CURRENT BUFFER SIZE OF 2500 EXCEEDED.GRAPHICS ABORTED. NEW LARGER "
            "BUFFER BLOCK REQUIRED"},
       'F'},
      {15, 0, 0, 0.0,
       {"", " **** SYSTEM WARNING 1.1 **** IN RC12. NO DEFAULT LOAD TOLERANCES FOR THE CURRENT UNITS. ZERO USED"}, 'W'},
      {16, 31, 0, 0.0, {"", " **** SYSTEM ERROR **** TOO MANY LAUNCH EQUATIONS - 31 - MAXIMUM = 30"}, 'F'},
  };
  for (const C& c : cases) {
    // The error count stays at its default of zero, since the messages of this table are either
    // fatal or, for number 15, a warning.
    Expect e;
    e.lines = c.lines;
    e.nwarn = c.count == 'W';
    e.nfatal = c.count == 'F';
    // The fourth argument is I3. With zero there the message is rendered once, for the print file
    // alone.
    const Output o = tw::msg::render_msgsya(c.num, c.i1, c.i2, 0, c.r1);
    check(o, e, "MSGSYA " + std::to_string(c.num));
    EXPECT_EQ(o.blocks.size(), 1u) << "no trace copy without I3";
  }
}

TEST(Msgsya, TraceCopyOfTwoToFiveAndSilentSeven) {
  // With I3 set, these four numbers give a second block for the trace file with the same lines as
  // the first.
  for (int num : {2, 3, 4, 5}) {
    const Output o = tw::msg::render_msgsya(num, 1, 2, 1, 0.0);
    ASSERT_EQ(o.blocks.size(), 2u) << num;
    EXPECT_EQ(o.blocks[1].dest, Dest::Trace);
    EXPECT_EQ(o.blocks[1].lines, o.blocks[0].lines);
  }
  // Number 6 ignores I3 and keeps its single block, which marks the upper end of the range that is
  // copied.
  EXPECT_EQ(tw::msg::render_msgsya(6, 1, 2, 1, 0.0).blocks.size(), 1u);
  // Number 7 must stay silent even when all its arguments are set: no block and no count.
  const Output seven = tw::msg::render_msgsya(7, 1, 2, 3, 4.0);
  EXPECT_TRUE(seven.blocks.empty());
  EXPECT_EQ(seven.nwarn + seven.nerr + seven.nfatal, 0);
}

TEST(Msgsya, ListingModeRaisesEveryCount) {
  // A number outside 1 to 16 renders the whole set, and the counts add up as if each message had
  // been given: 14 fatal and one warning, one for each of the 15 blocks.
  for (int num : {0, 17, -3}) {
    const Output o = tw::msg::render_msgsya(num, 1, 2, 0, 0.0);
    EXPECT_EQ(o.nfatal, 14) << num;
    EXPECT_EQ(o.nwarn, 1) << num;
    EXPECT_EQ(o.blocks.size(), 15u) << num;  // message 7 prints nothing
  }
}

// ---- MSGRST ---------------------------------------------------------------

TEST(Msgrst, VersionUnitsAndSilent) {
  // The 13 characters of the title and 67 blanks make the 80-character field in which the title is
  // printed.
  const std::string title = std::string("JACKET LAUNCH") + B(67);
  // The identification fields are eight characters wide. Shorter values are filled with blanks, as
  // with version 8.1 and JOBA, and longer ones are cut, so the date 16-DEC-2014 comes out as
  // 16-DEC-2.
  Expect v;
  v.lines = {"", "", "",
             " **** FATAL ERROR **** THE RESTART FILE GIVEN IS NOT COMPATIBLE WITH THIS VERSION OF THE PROGRAM.", "",
             "  THE RESTART FILE WAS WRITTEN BY VERSION  8.1     ", "  THIS VERSION OF THE PROGRAM IS           8.2     ",
             "", "  THE RESTART FILE'S JOBID, DATE, TIME, AND TITLE ARE -",
             B(5) + "JOBA    " + B(5) + "16-DEC-2" + B(5) + "10:11:12" + B(5) + title};
  v.stop = true;
  v.dest = Dest::Log;
  // Numbers 7 and 0 have no message of their own and fall back to number 1, so an unknown number
  // also stops the run.
  for (int num : {1, 7, 0})
    check(tw::msg::render_msgrst(num, "8.1", "8.2     ", "JOBA", "16-DEC-2014", "10:11:12", "JACKET LAUNCH"), v,
          "MSGRST " + std::to_string(num));

  Expect u;
  u.lines = {"", "", "",
             " **** FATAL ERROR **** UNITS OF MEASUREMENT USED TO CREATE THE RESTART FILE ARE NOT CONSISTANT WITH THE "
             "UNITS CHOSEN ON THIS JOB."};
  // Despite the words FATAL ERROR in its text, this message raises the error count and does not
  // stop the run. It still goes to the log, unlike the counted messages of the other groups.
  u.nerr = 1;
  u.dest = Dest::Log;
  check(tw::msg::render_msgrst(2, "", "", "", "", "", ""), u, "MSGRST 2");

  // Number 3 has no text but still counts as an error, so it cannot go through check, which
  // demands a block.
  const Output three = tw::msg::render_msgrst(3, "", "", "", "", "", "");
  EXPECT_TRUE(three.blocks.empty());
  EXPECT_EQ(three.nerr, 1);
  EXPECT_FALSE(three.stop);

  Expect damaged;
  damaged.lines = {"", "", "", " **** FATAL ERROR **** THE RESTART FILE IS INCOMPLETE OR DAMAGED - RECORD  7"};
  // Number 4 stops without raising a count, as number 1 does, and takes the record number from the
  // argument after the title.
  damaged.stop = true;
  damaged.dest = Dest::Log;
  check(tw::msg::render_msgrst(4, "", "", "", "", "", "", 7), damaged, "MSGRST 4");

  Expect unwritten;
  unwritten.lines = {"", "", "", " **** ERROR **** THE RESTART FILE COULD NOT BE WRITTEN - RECORD  3",
                     "     608:NO SPACE LEFT ON DEVICE"};
  // A failed write counts as an error and lets the run go on, whereas the damaged file above stops
  // it. The last argument is the status code, printed on a second line together with its text.
  unwritten.nerr = 1;
  unwritten.dest = Dest::Log;
  check(tw::msg::render_msgrst(5, "", "", "", "", "", "", 3, 608), unwritten, "MSGRST 5");
}

// ---- MSGMOD ---------------------------------------------------------------

TEST(Msgmod, EveryNumber) {
  struct C {
    // The module number decides the letter in the banner: 1 gives L, 2 gives F, 3 gives P and 0
    // leaves a blank. It matters only to messages 1 to 6, which are the ones with a banner.
    int imod, num, i1, i2, i3;
    double r1;
    std::vector<std::string> lines;
    char count;
  };
  const std::string b16 = B(16);
  auto banner = [](const char* cls, const char* letter, const char* num) {
    return std::vector<std::string>{"", "", std::string(" **** MODELLING ") + cls + " " + letter + "/" + num + " ****", ""};
  };
  // Both vectors are taken by value, so the banner can be extended and returned without changing
  // anything the caller holds.
  auto with = [](std::vector<std::string> a, std::vector<std::string> b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const std::string inertia = " IS NOT GREATER THAN ZERO.  CHECK YOU MODEL DATA.";
  // The number 7 cases show that the FOR ELEMENT line appears only when element numbers are
  // passed. In number 8 a third number arrives as the real R1 and is rounded, not truncated:
  // 55.995 prints as 56. The wording does not settle the count: number 6 has the letter F in its
  // banner but counts as an error, while number 11 says ERROR and counts as fatal.
  const std::vector<C> cases = {
      {1, 1, 0, 0, 0, 0.0,
       with(banner("WARNING", "L", " 1"),
            {b16 + " LATERAL HYDROSTATIC FORCE IMBALANCE IN THE X DIRECTION IN THE FIXED REFERENCE AXIS SYSTEM"}),
       'W'},
      {0, 2, 0, 0, 0, 0.0,
       with(banner("WARNING", " ", " 2"),
            {b16 + " LATERAL HYDROSTATIC FORCE IMBALANCE IN THE Y DIRECTION IN THE FIXED REFERENCE AXIS SYSTEM"}),
       'W'},
      {3, 3, 0, 0, 0, 0.0,
       with(banner("ERROR", "P", " 3"), {b16 + " MAXIMUM NUMBER OF NODES EXCEEDED IN HYDRODYNAMIC BARGE ELEMENT GENERATION"}),
       'E'},
      {2, 4, 0, 0, 0, 0.0,
       with(banner("ERROR", "F", " 4"),
            {b16 + " MAXIMUM NUMBER OF GEOMETRIC PROPERTIES EXCEEDED IN HYDRODYNAMIC BARGE ELEMENT GENERATION"}),
       'F'},
      {2, 5, 0, 0, 0, 0.0,
       with(banner("ERROR", "F", " 5"), {b16 + " MAXIMUM NUMBER OF ELEMENTS EXCEEDED IN HYDRODYNAMIC BARGE ELEMENT GENERATION"}),
       'F'},
      {2, 6, 101, 0, 0, 0.0,
       with(banner("ERROR", "F", " 6"),
            {"", " **** ERROR **** NODE   101 HAS BEEN USED IN THE ELEMENT DESCRIPTION OF BOTH BARGE AND JACKET"}),
       'E'},
      {0, 7, 55, 0, 0, 0.0, {B(5) + "ERROR - NODE    55 HAS NOT BEEN SPECIFIED"}, 'E'},
      {0, 7, 55, 12, 34, 0.0, {B(5) + "ERROR - NODE    55 HAS NOT BEEN SPECIFIED", B(13) + "FOR ELEMENT    12    34"}, 'E'},
      {0, 8, 9, 12, 34, 55.995,
       {B(5) + "ERROR - MATERIAL GROUP    9 HAS NOT BEEN SPECIFIED", B(13) + "FOR ELEMENT    12    34    56"}, 'E'},
      {0, 9, 9, 0, 0, 0.0, {B(5) + "ERROR - GEOMETRIC GROUP    9 HAS NOT BEEN SPECIFIED"}, 'E'},
      {0, 10, 0, 0, 0, 0.0, {"", "", " **** WARNING **** WEIGHT OF STRUCTURE EXCEEDS MAXIMUM BUOYANCY"}, 'W'},
      {0, 11, 7, 0, 0, 0.0, {B(5) + "ERROR - PRISMATIC ELEMENT    7 NOT RIGHT ANGLED OR NO. SEQUENCE INCORRECT"}, 'F'},
      {0, 12, W("TUBE"), 33, 0, 0.0,
       {"", " **** WARNING **** TUBE ELEMENT NUMBER   33 IS GREATER THAN 1/4 OF THE SHORTEST WAVELENGTH"}, 'W'},
      {0, 13, 44, 0, 0, 0.25,
       {"", " **** WARNING **** VALVE POSITION ON ELEMENT NUMBER   44 IS OUT OF TOLERANCE.ERROR IN TERMS OF A FRACTION "
            "OF THE RADIUS=     0.250"},
       'W'},
      {0, 14, 0, 0, 0, 0.0, {"", " **** ERROR **** THE MASS MOMENT OF INERTIA, IXX," + inertia}, 'F'},
      {0, 15, 0, 0, 0, 0.0, {"", " **** ERROR **** THE MASS MOMENT OF INERTIA, IYY," + inertia}, 'F'},
      {0, 16, 0, 0, 0, 0.0, {"", " **** ERROR **** THE MASS MOMENT OF INERTIA, IZZ," + inertia}, 'F'},
      {0, 17, 0, 0, 0, 0.0,
       {"", " **** ERROR **** THE WEIGHT OF THE STRUCTURE IS LESS THAN OR EQUAL TO ZERO.  CHECK YOU MODEL DATA."}, 'F'},
  };
  for (const C& c : cases) {
    // The destination keeps its default, as every message of this group goes to the print file.
    Expect e;
    e.lines = c.lines;
    e.nwarn = c.count == 'W';
    e.nerr = c.count == 'E';
    e.nfatal = c.count == 'F';
    check(tw::msg::render_msgmod(c.imod, c.num, c.i1, c.i2, c.i3, c.r1), e, "MSGMOD " + std::to_string(c.num));
  }
  // Number 0 renders all 17 messages, each in a block of its own. The three totals below equal the
  // number of W, E and F cases in the table, with the repeated number 7 counted once, so a new
  // message changes both the table and these totals.
  const Output all = tw::msg::render_msgmod(1, 0, 1, 0, 0, 0.0);
  EXPECT_EQ(all.nwarn, 5);
  EXPECT_EQ(all.nerr, 5);
  EXPECT_EQ(all.nfatal, 7);
  EXPECT_EQ(all.blocks.size(), 17u);
}

// ---- MSGASG and MSGEL5 ----------------------------------------------------

TEST(Msgasg, EveryNumber) {
  // The line of asterisks comes before the banner, and its indent depends on the message: 51
  // blanks for number 1, 16 for numbers 2 and 3.
  auto lines = [](int marker, const char* banner, const std::string& text) {
    return std::vector<std::string>{B(marker) + "****", "", "", banner, "", B(16) + text};
  };
  Expect e;
  // The same expectation serves all three messages. Only its lines are replaced between the
  // checks, so the single error set here applies to each of them.
  e.nerr = 1;
  e.lines = lines(51, " **** INPUT DATA ERROR  C2. 1/ 1 ****", "UNRECOGNISED MEMBER LOAD KEY ON THE CARD ABOVE");
  check(tw::msg::render_msgasg(1, 1, 0), e, "MSGASG 1");
  e.lines = lines(16, " **** INPUT DATA ERROR  C2. 3/ 2 ****", "TOO MANY ELEMENTS CREATED IN AUTOSEGMENTATION. MAXIMUM =  500");
  check(tw::msg::render_msgasg(3, 2, 500), e, "MSGASG 2");
  e.lines = lines(16, " **** INPUT DATA ERROR  C2. 3/ 3 ****", "TOO MANY NODES CREATED IN AUTOSEGMENTATION. MAXIMUM =  500");
  check(tw::msg::render_msgasg(3, 3, 500), e, "MSGASG 3");
  // Number 9 does not exist, so all three messages are rendered and each adds an error.
  const Output all = tw::msg::render_msgasg(1, 9, 5);
  EXPECT_EQ(all.nerr, 3);
  EXPECT_EQ(all.blocks.size(), 3u);
}

TEST(Msgel5, EveryNumber) {
  struct C {
    int isub, num, i1, i2, i3;
    double r1;
    // Some messages print a line ahead of the two empty lines and the banner, either a row of
    // asterisks at a given indent or the offending card. An empty list means that the output
    // starts with the frame itself.
    std::vector<std::string> pre;  // lines before the banner
    std::vector<std::string> text;
    bool warning;
  };
  const std::string b16 = B(16);
  const std::string card = "STRE TUBE    1    2";
  // In number 2 the card is echoed after 20 blanks and filled up to 80 characters, and the
  // argument 13 gives both figures of the text: bracket 1, and 3 brackets expected. Numbers 9 and
  // 13 to 15 need four numbers but have only three integers, so the last one comes through R1 and
  // is rounded: 43.95 prints as 44.
  const std::vector<C> cases = {
      {2, 1, W("ABCD"), 0, 0, 0.0, {b16 + "****"}, {b16 + "UNRECOGNISED ELEMENT TYPE-ABCD-ON THE CARD ABOVE"}, false},
      {1, 2, 13, W("TUBE"), 0, 0.0, {B(20) + card + B(80 - static_cast<int>(card.size()))},
       {b16 + "FAILURE IN DECODING BRACKET NUMBER 1. 3 BRACKETS EXPECTED FOR A -TUBE- ELEMENT."}, false},
      {1, 3, 500, 0, 0, 0.0, {}, {b16 + "NUMBER OF ELEMENTS EXCEEDED - MAXIMUM =   500"}, false},
      {2, 4, 0, 0, 0, 0.0, {}, {b16 + "INSUFFICIENT BARGE NODES ON -HNB2*- CARD"}, false},
      {2, 5, 0, 0, 0, 0.0, {}, {b16 + " BARGE WIDTH CARD-HBW2- MISSING"}, false},
      {3, 6, 0, 0, 0, 0.0, {}, {b16 + " BARGE NODES CARD-HBN3- MISSING"}, false},
      {2, 7, 0, 0, 0, 0.0, {}, {b16 + " DUPLICATE BARGE WIDTH CARD-HBW2- FOUND"}, false},
      {2, 8, 0, 0, 0, 0.0, {}, {b16 + " DUPLICATE BARGE NODES CARD-HBN2- FOUND"}, false},
      {1, 9, 11, 22, 33, 43.95, {},
       {b16 + " NO STRUCTRUAL ELEMENT (MEMBER/STRE) FOUND FOR NODES    11-   22 TO PROJECT LOADS ON ",
        b16 + " FROM (NONSTR/NSE) ELEMENT NUMBER    33-   44"},
       false},
      {1, 10, 0, 0, 0, 0.0, {}, {b16 + "UNRECOGNISED MEMBER LOAD KEY ON THE CARD ABOVE"}, false},
      {1, 11, 8, 0, 0, 0.0, {B(81) + "****"},
       {b16 + "MOMENTS MUST BE TRANSFERRED FOR A SINGLE NODE JOINT LOAD PROJECTION ON ELEMENT    8 -SIMP- IGNORED"}, true},
      {1, 12, 0, 0, 0, 0.0, {}, {b16 + "UNRECOGNISED LOAD PROJECTION KEY ON THE CARD ABOVE"}, false},
      {1, 13, 1, 2, 3, 4.0, {},
       {b16 + "PROJECTED LENGTH FROM NONSTR/NSE     1-    2 IS OUTSIDE THE ENDS OF MEMBER/STRE     3-    4 - JOINT LOADS "
              "USED"},
       true},
      {1, 14, 1, 2, 3, 4.0, {},
       {b16 + " PROJECTED LENGTH FROM NONSTR/NSE     1-    2 IS LESS THAN 1/20 OF THE MEMBER/STRE     3-    4 - JOINT "
              "LOADS USED"},
       true},
      {1, 15, 1, 2, 3, 4.0, {},
       {b16 + " PROJECTED LENGTH FROM NONSTR/NSE     1-    2 TO MEMBER/STRE     3-    4 IS NEGATIVE - JOINT LOADS USED"},
       true},
      {1, 16, 8, 0, 0, 0.0, {B(81) + "****"},
       {b16 + "UNRECOGNISED SUPPORT KEY FOR ELEMENT    8 SPECIFIY -SIMP- OR -FIXD-"}, false},
      {1, 17, 8, 0, 0, 0.0, {},
       {b16 + "2 NODE NUMBERS MUST BE SPECIFIED FOR PROPORTIONAL OR ORTHOGONAL LOAD PROJECTION ON ELEMENT    8"}, false},
  };
  for (const C& c : cases) {
    Expect e;
    e.lines = c.pre;
    // Two digits and the terminating zero fill this buffer exactly, which is enough for numbers up
    // to 99. A one-digit number gets a leading blank, as in "1/ 3".
    char num[3];
    std::snprintf(num, sizeof num, "%2d", c.num);
    const std::string banner = std::string(c.warning ? " **** INPUT DATA WARNING " : " **** INPUT DATA ERROR ") + " C5." +
                               " " + std::to_string(c.isub) + "/" + num + " ****";
    // The frame goes in after the leading lines and before the text, so these two insertions must
    // stay in this order.
    for (const std::string& l : std::vector<std::string>{"", "", banner, ""}) e.lines.push_back(l);
    e.lines.insert(e.lines.end(), c.text.begin(), c.text.end());
    // A message of this group is either a warning or an error and never fatal, so one flag settles
    // both counts.
    e.nwarn = c.warning;
    e.nerr = !c.warning;
    check(tw::msg::render_msgel5(c.isub, c.num, c.i1, c.i2, c.i3, c.r1, card), e, "MSGEL5 " + std::to_string(c.num));
  }
  // Number 18 is one past the last message and renders the full set: the four warnings 11, 13, 14
  // and 15, and 13 errors.
  const Output all = tw::msg::render_msgel5(1, 18, 1, 2, 3, 4.0, card);
  EXPECT_EQ(all.nwarn, 4);
  EXPECT_EQ(all.nerr, 13);
}

// ---- The routines raise the counts and stop the run ------------------------

TEST(MessageRoutines, RaiseTheRunCountsAndStop) {
  // The counts live in the common areas shared by the whole test program, so they must be zero
  // before the exact values below can hold.
  tw::reset_all_areas();
  // These three calls raise one count each: 38 is a warning, 26 an error and 1 fatal. Unlike the
  // render functions used above, the routines add to the totals of the run.
  MSGIND(38, 5, 0);
  MSGIND(26, 0, 0);
  MSGIND(1, 0, 0);
  MSGIDF(19, 1, 0, 0);  // a comment counts nothing
  EXPECT_EQ(WRNCOM.NWARN, 1);
  EXPECT_EQ(UNITCOM.NERR, 1);
  EXPECT_EQ(UNITCOM.NFATAL, 1);
  // A stopping message leaves the routine by an exception, so the test can go on and look at the
  // counts afterwards.
  EXPECT_THROW(MSGIDF(3, 0, 0, 0), tw::RunStop);
  EXPECT_THROW(MSGRST(0, 1, 0, 0, 0, 0, "8.1", "8.2", "", "", "", ""), tw::RunStop);
  EXPECT_EQ(WRNCOM.NWARN + UNITCOM.NERR + UNITCOM.NFATAL, 3);  // stopping messages count nothing
  // Cleared again so that the counts raised here do not reach whatever test runs next in the same
  // process.
  tw::reset_all_areas();
}

}  // namespace
