// The MESSAG message module: fields, wrapping, levels, outputs, wrong uses.
#include <gtest/gtest.h>

#include <variant>

#include "common/msgcom.h"
#include "common/stop.h"
#include "framework/file_open.h"
#include "framework/fortran_format.h"
#include "framework/messag.h"
#include "framework/startup.h"
#include "fw_test_util.h"

using namespace fwtest;

namespace {

// The two outputs are kept apart: reports of wrong use go to the framework log, issued messages to
// the print unit.
constexpr int kLog = 63;
constexpr int kPrint = 69;

std::string buffer_line(int k) { return MSGCOM.TEXT.substr((k - 1) * 80, 80); }
/// A line of the message log as stored: its first character was carriage control.
std::string stored(const std::string& written) { return written.substr(1); }

// start() opens the two files and initialises the module; tests then fill the buffer and issue it.
// printed() and log() read the files back, while report() and windup_and_walkback() build the
// lines expected in the log.
class Messag : public FrameworkRun {
 protected:
  /// The framework log on unit 63 and the module's print unit 69, then MESSAG.
  void start(int nstars = 5, int mstaru = 2) {
    // The log unit is set and its file opened before MESSAG is called, because MESSAG itself can
    // report wrong arguments to the log.
    int in = 62, log = kLog;
    FWUNIT(1, in, log);
    int ios = 0;
    OPNPRT(kLog, "", "TIDEWRIGHT", ".MLG", "NEW", ios);
    ASSERT_EQ(ios, 0);
    OPNFIL(kPrint, "", "messages", ".txt", "NEW", "FORMATTED", ios);
    ASSERT_EQ(ios, 0);
    MESSAG(kPrint, nstars, mstaru);
  }
  std::vector<std::string> printed() {
    // Flushing instead of closing lets a test read the file, issue more messages and read it
    // again.
    tw::units::flush_all();
    return read_lines(dir / "messages.txt");
  }
  std::vector<std::string> log() {
    tw::units::flush_all();
    return read_lines(dir / "TIDEWRIGHT.MLG");
  }
  /// The report of a wrong use as the log stores it: every line as written.
  static std::vector<std::string> report(const std::string& routine, const std::string& text, int value,
                                         const std::vector<std::string>& buffer = {}) {
    // Rebuilds a whole report: a three-line heading, the buffer or a note that it is empty, and a
    // closing blank line. The value is eight columns wide, so 24 appears after six blanks.
    std::vector<std::string> r = {"***** ILLEGAL USE OF \"MESSAG\" MODULE *****", "      SUBROUTINE: " + routine,
                                  "      " + text + " " + tw::fmt::line("(I8)", {value})};
    if (buffer.empty()) {
      r.push_back("      MESSAGE BUFFER IS EMPTY.");
    } else {
      r.push_back("      CONTENTS OF MESSAGE BUFFER:");
      for (const std::string& b : buffer) r.push_back("      " + b);
    }
    r.push_back(" ");
    return r;
  }
  static bool contains(const std::vector<std::string>& all, const std::vector<std::string>& part) {
    // Looks for part as one unbroken run of lines. The bound is written as a sum because the
    // unsigned difference would wrap when part is longer than all.
    for (std::size_t i = 0; i + part.size() <= all.size(); ++i)
      if (std::equal(part.begin(), part.end(), all.begin() + i)) return true;
    return false;
  }
  /// Runs F, which must end the run; returns the exit status.
  template <class F>
  static int stop_status(F f) {
    // Ending the run arrives here as a RunStop exception, so the test process survives it. If f
    // returns normally, the -999 below makes the status comparison fail.
    try {
      f();
    } catch (const tw::RunStop& s) {
      return s.status;
    }
    return -999;
  }
  // The lines that ending the run adds to the log. stored() drops the first character of each,
  // which the log takes as carriage control.
  static std::vector<std::string> windup_and_walkback() {
    return {stored(" ***** WINDUP DUMMY ROUTINE CALLED"), stored("        "), stored("        "),
            stored(" %PROGRAM WALKBACK BY HALDLIB:WALK:"), stored(" _________________________________"),
            stored("        "), stored(" %NOT IMPLEMENTED")};
  }
};

using Fill = std::variant<int, float, std::string>;

// The fills are applied in order, and the type held in each one selects MSGINT, MSGREA or MSGTXT.
struct FieldCase {
  const char* name;
  std::string line;
  std::vector<Fill> fills;
  std::string expected;  // buffer line 1 after the fills, without trailing blanks
};

TEST_F(Messag, FieldsAreFilledInOrder) {
  // A field is as wide as all its characters together: "$$$$$.$$$" has 9 columns and 3 decimals,
  // so 3.14159 becomes "    3.142". Values that do not fit turn into stars, as does a real in an
  // integer field, while an integer in a real field is set flush right across the whole width.
  const FieldCase cases[] = {
      {"integer", "N=$$$$$", {42}, "N=   42"},
      {"integer too wide", "N=$$$$", {12345}, "N=****"},
      {"negative integer", "N=$$$$", {-123}, "N=-123"},
      {"fixed", "V=$$$$$.$$$", {3.14159f}, "V=    3.142"},
      {"fixed with F", "V=$$$F$$", {-1.5f}, "V= -1.50"},
      {"exponent", "V=$$$$$E$$$", {1234.6f}, "V=1.235E+03"},
      {"general", "V=$$$$$$G$$$$$", {2.5f}, "V=  2.5000"},
      {"opened by a point", "X=.$$$", {0.25f}, "X=.250"},
      {"real too wide", "V=$$.$", {1234.0f}, "V=****"},
      {"real into an integer field", "N=$$$$", {1.0f}, "N=****"},
      {"integer into a real field", "V=$$$.$$", {7}, "V=     7"},
      {"text", "NAME $$$$$$$$ END", {std::string("ABC  ")}, "NAME ABC      END"},
      {"text too long", "NAME $$$", {std::string("ABCD")}, "NAME ***"},
      {"three kinds", "A $$$ B $$$$.$$ C $$$$$", {1, 2.5f, std::string("xyz")}, "A   1 B    2.50 C xyz"},
      {"field not found appends", "COUNT", {5}, "COUNT 5"},
      {"text appended", "NAME", {std::string("JACKET")}, "NAME JACKET"},
      {"real appended", "MEAN", {2.5f}, "MEAN 2.5"},
  };
  start();
  for (const FieldCase& c : cases) {
    MSGCLR();
    MSGPUT(c.line);
    for (const Fill& f : c.fills) {
      if (auto* i = std::get_if<int>(&f)) MSGINT(*i);
      if (auto* r = std::get_if<float>(&f)) MSGREA(*r);
      if (auto* t = std::get_if<std::string>(&f)) MSGTXT(*t);
    }
    EXPECT_EQ(trim(buffer_line(1)), c.expected) << c.name;
    EXPECT_EQ(MSGCOM.NLINES, 1) << c.name;
  }
  // Each field not found was reported, without ending the run.
  EXPECT_TRUE(contains(log(), report("FINDLC", "$$ FIELD NOT FOUND, J=", 1, {"COUNT"})));
  // The buffer in the report is still "NAME" without "JACKET", so the report is written before the
  // text is appended.
  EXPECT_TRUE(contains(log(), report("FINDLC", "$$ FIELD NOT FOUND, J=", 1, {"NAME"})));
  EXPECT_TRUE(contains(log(), report("FINDLC", "$$ FIELD NOT FOUND, J=", 1, {"MEAN"})));
}

TEST_F(Messag, FieldSearchGivesPlaceWidthDecimalsAndType) {
  start();
  MSGPUT("AB $$$$$.$$$ CD");
  MSGPUT("$$$$$E$$$");
  int line = 0, col = 0, w = 0, nd = 0;
  char type = '?';
  FINDLC(line, col, w, nd, type);
  // Lines and columns count from 1. "$$$$$.$$$" starts at column 4 and is 5 + 1 + 3 = 9 wide with
  // 3 decimals.
  EXPECT_EQ((std::vector<int>{line, col, w, nd}), (std::vector<int>{1, 4, 9, 3}));
  EXPECT_EQ(type, 'F');
  // Nothing was filled in between, yet the search moves on: each call continues after the field
  // found by the one before.
  FINDLC(line, col, w, nd, type);
  EXPECT_EQ((std::vector<int>{line, col, w, nd}), (std::vector<int>{2, 1, 9, 3}));
  EXPECT_EQ(type, 'E');
  FINDLC(line, col, w, nd, type);
  // A blank type is the sign that no field is left.
  EXPECT_EQ(type, ' ');
}

TEST_F(Messag, ALongTextWrapsWithAmpersands) {
  start();
  std::string text;
  for (int i = 0; i < 200; ++i) text += static_cast<char>('A' + i % 26);
  MSGPUT(text);
  ASSERT_EQ(MSGCOM.NLINES, 3);
  EXPECT_EQ(buffer_line(1), text.substr(0, 78) + " &");
  EXPECT_EQ(buffer_line(2), "& " + text.substr(78, 76) + " &");
  EXPECT_EQ(trim(buffer_line(3)), "& " + text.substr(154));
  EXPECT_EQ(text.size() - 154, 46u);
}

TEST_F(Messag, AppendedTextBreaksAtABlankOrStartsANewLine) {
  start();  // NSTARS 5: lines end at column 73
  MSGPUT(std::string(60, 'x'));
  MSGAPT(1, "aaaa bbbb cccc dddd");  // 62 + 19 > 73: break after "bbbb "
  ASSERT_EQ(MSGCOM.NLINES, 2);
  EXPECT_EQ(trim(buffer_line(1)), std::string(60, 'x') + " aaaa bbbb");
  EXPECT_EQ(trim(buffer_line(2)), "cccc dddd");
  MSGAPT(2, std::string(70, 'y'));  // no blank: a new line
  ASSERT_EQ(MSGCOM.NLINES, 3);
  EXPECT_EQ(trim(buffer_line(3)), std::string(70, 'y'));
  MSGAPI(3, -17);
  EXPECT_EQ(trim(buffer_line(4)), "-17");
  MSGCLR();
  MSGAPT(0, "first");  // an empty buffer starts a blank line
  EXPECT_EQ(MSGCOM.NLINES, 1);
  EXPECT_EQ(trim(buffer_line(1)), "first");
}

TEST_F(Messag, AFullBufferIsClearedWithAReport) {
  start();
  std::vector<std::string> lines;
  for (int i = 1; i <= 24; ++i) {
    lines.push_back("LINE " + std::to_string(i));
    MSGPUT(lines.back());
  }
  MSGPUT("LINE 25");
  EXPECT_EQ(MSGCOM.NLINES, 1);
  EXPECT_EQ(trim(buffer_line(1)), "LINE 25");
  EXPECT_TRUE(contains(log(), report("MSGPUT", "CLEARING BUFFER: TOO MANY LINES IN BUFFER:", 24, lines)));
  // Continuation lines beyond the 24th are dropped without a report.
  MSGCLR();
  for (int i = 1; i <= 23; ++i) MSGPUT("L");
  MSGPUT(std::string(100, 'z'));
  EXPECT_EQ(MSGCOM.NLINES, 24);
  EXPECT_EQ(buffer_line(24), std::string(78, 'z') + " &");
}

TEST_F(Messag, StarMarkerShowsTheLevel) {
  start();
  MSGPUT("LEVEL TWO");
  MSGPUT("SECOND LINE");
  // Level 2 puts two stars, flush right in the marker columns, on the first line only; the second
  // line is indented to match.
  MSGUSE(2);
  MSGPUT("LEVEL ONE");
  MSGUSE(1);
  MSGPUT("PLAIN");
  // -100 issues the message with no stars at all.
  MSGUSE(-100);
  MSGPUT("CLAMPED TO MSTARU");
  // 7 is above the limit of 2 set by start(), so two stars are shown.
  MSGUSE(7);
  MSGDSU(1);
  MSGPUT("DEFAULT");
  // -1 asks for the default level, which MSGDSU has just set to 1.
  MSGUSE(-1);
  // The break is passed through to the file, so HERE starts a line of its own with one blank in
  // front and without the seven-column margin.
  MSGPUT("SPLIT\nHERE");
  MSGUSE(0);
  const std::vector<std::string> expected = {
      "    ** LEVEL TWO", "       SECOND LINE", "     * LEVEL ONE", "       PLAIN", "    ** CLAMPED TO MSTARU",
      "     * DEFAULT",   "       SPLIT",       " HERE",
  };
  EXPECT_EQ(printed(), expected);
  // An empty message outputs nothing.
  MSGUSE(2);
  EXPECT_EQ(printed().size(), expected.size());
}

TEST_F(Messag, IssuedLinesReachTheMessageWindowAndTheErrorBox) {
  OpenMessageWindow("Tidewright  ", 0);
  // The limit is raised to 5 stars so that level 4 below is shown with four stars and not clamped.
  start(5, 5);
  MSGPUT("PLAIN FIRST");
  MSGUSE(-100);  // a plain end keeps the kept lines
  MSGPUT("BAD THING");
  ::testing::internal::CaptureStderr();
  MSGUSE(104);  // level 4 is an error; 104 asks for the box
  const std::string box = ::testing::internal::GetCapturedStderr();
  // The box shows the line kept from the earlier plain message, not the one being issued.
  EXPECT_EQ(box, "Error: " + std::string(6, ' ') + "PLAIN FIRST\n");
  const auto* w = tw::shell::find_text_window("Message");
  ASSERT_NE(w, nullptr);
  // The window gets each line without its first column, ended by a carriage return and a line
  // feed.
  EXPECT_EQ(w->text, "      PLAIN FIRST\r\n **** BAD THING\r\n");
  // Issued below 99, an error-class message raises no box.
  MSGPUT("NO BOX");
  ::testing::internal::CaptureStderr();
  MSGUSE(4);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST_F(Messag, LevelsOffOnAndReset) {
  start(5, 2);
  auto issue = [](int level) {
    MSGPUT("L" + std::to_string(level));
    MSGUSE(level);
  };
  // Switching a level off covers the levels below it too: after this, 0 and 1 are silent and 2 is
  // printed.
  MSGLVL("OFF", 1);
  issue(0);
  issue(1);
  issue(2);
  MSGLVL("OFF", 0);
  // Each level has a counter. The two OFF calls brought level 0 to 2 and level 1 to 1; this ON
  // takes one from both, leaving 1 and 0, so only level 1 speaks again.
  MSGLVL("ON", 1);  // level 0 stays off: it was switched off twice
  issue(0);
  issue(1);
  MSGLVL("RESET", 0);
  issue(0);
  // L2 appears alone, so the silent messages issued before it were discarded and did not stay in
  // the buffer.
  EXPECT_EQ(printed(), (std::vector<std::string>{"    ** L2", "     * L1", "       L0"}));
  EXPECT_EQ(MSGCOM.NLINES, 0);

  // "ON" for a level that is on: reported, nothing changes.
  MSGLVL("ON", 0);
  // The counter must not go below zero, or a later OFF would only bring it back to zero and leave
  // the level on.
  EXPECT_EQ(MSGCOM.IOFF[0], 0);
  EXPECT_TRUE(contains(log(), report("MSGLVL", "ILLEGAL \"ON: CALL. LEVEL=", 0)));
  // A level beyond the ten counters is refused, never written past them.
  MSGLVL("OFF", 10);
  MSGLVL("ON", 12);
  for (int l = 0; l < 10; ++l) EXPECT_EQ(MSGCOM.IOFF[l], 0) << l;
  EXPECT_TRUE(contains(log(), report("MSGLVL", "ILLEGAL VALUE OF LEVEL=", 10)));
  EXPECT_TRUE(contains(log(), report("MSGLVL", "ILLEGAL VALUE OF LEVEL=", 12)));
  // Level 9 is the highest valid one, so a single OFF raises all ten counters by one.
  MSGLVL("OFF", 9);
  for (int l = 0; l < 10; ++l) EXPECT_EQ(MSGCOM.IOFF[l], 1) << l;
}

TEST_F(Messag, WrongUsesThatAreOnlyReported) {
  int nstars = 3, mstaru = 12;
  int in = 62, logu = kLog, ios = 0;
  FWUNIT(1, in, logu);
  OPNPRT(kLog, "", "TIDEWRIGHT", ".MLG", "NEW", ios);
  // Both arguments are passed by reference and come back corrected. MSTARU is cut from 12 to 10
  // first; NSTARS 3 is then too small for it and is raised to 10.
  MESSAG(kPrint, nstars, mstaru);
  EXPECT_EQ(mstaru, 10);
  EXPECT_EQ(nstars, 10);
  MSGDSU(11);
  EXPECT_EQ(MSGCOM.LSTARU, 10);
  // The arguments are the error level 2 and the warning level 4, in that order. The call is
  // ignored, so the 4 and 2 found afterwards are the values held before it, not these arguments
  // exchanged.
  MSGSEV(2, 4);
  EXPECT_EQ(MSGCOM.IERR, 4);
  EXPECT_EQ(MSGCOM.IWAR, 2);
  MSGPUT("STILL ISSUED");
  MSGUSE(-5);
  const auto l = log();
  EXPECT_TRUE(contains(l, report("MESSAG", "MSTARU TOO LARGE. MAX VALUE USED:", 10)));
  EXPECT_TRUE(contains(l, report("MESSAG", "NSTARS AND MSTARU INCOMPATIBLE. USING NSTARS:", 10)));
  EXPECT_TRUE(contains(l, report("MSGDSU", "ILLEGAL VALUE OF LSTARU. USING:", 10)));
  EXPECT_TRUE(contains(l, report("MSGSEV", "CALL IGNORED: IWAR MUST BE < IERR. IERR:", 2)));
  EXPECT_TRUE(contains(l, report("MSGUSE", "ILLEGAL VALUE OF ISEV=", -5, {"STILL ISSUED"})));
}

TEST_F(Messag, NoAbortHoldsForOneReportOnly) {
  start();
  // Arms a flag that lets the next report return instead of ending the run. That report uses the
  // flag up, so the second one stops with status 1.
  MSGILL("NO ABORT", "", 0);
  MSGILL("CALLER", "FIRST", 1);
  EXPECT_EQ(stop_status([] { MSGILL("CALLER", "SECOND", 2); }), 1);
  // Only the name itself clears the flag: a longer name is an ordinary report.
  MSGILL("NO ABORT   ", "", 0);
  MSGILL("CALLER", "THIRD", 3);
  // If "NO ABORTED" were accepted as the name, the FOURTH report would return and stop_status
  // would give -999.
  EXPECT_EQ(stop_status([] {
              MSGILL("NO ABORTED", "", 0);
              MSGILL("CALLER", "FOURTH", 4);
            }),
            1);
}

struct FatalCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture anything and have to set
  // up their own variables.
  void (*run)();
  std::vector<std::string> report;  // routine, text, value
  // The number printed at the end of the report text; the report member holds only the routine and
  // the text.
  int value;
  std::vector<std::string> buffer;
};

TEST_F(Messag, ThreeFatalMisusesEndTheRunWithStatusOne) {
  const FatalCase cases[] = {
      {"not initialised", [] { MSGPUT("HELLO"); }, {"MSGICK", "MESSAG HAS NOT BEEN INITIALISED"}, 0, {}},
      {"field followed by a point",
       [] {
         // The misuse shows up when MSGREA searches for a field, not when MSGPUT stores the line.
         // The reported value 8 is the column of the final point in "V=$$.$$.".
         int ns = 5, ms = 2;
         MESSAG(kPrint, ns, ms);
         MSGPUT("V=$$.$$.");
         MSGREA(1.0f);
       },
       {"FINDLC", "$$ FIELD MAY NOT END WITH . E F G"},
       8,
       {"V=$$.$$."}},
      {"unknown level option",
       [] {
         int ns = 5, ms = 2;
         MESSAG(kPrint, ns, ms);
         MSGLVL("UP", 3);
       },
       {"MSGLVL", "ILLEGAL VALUE OF OPTION = UP"},
       3,
       {}},
  };
  for (const FatalCase& c : cases) {
    tw::units::close_all();
    // Clears the state left by the previous case, including the module's initialisation, which
    // each case must do or omit by itself.
    tw::reset_all_areas();
    int in = 62, logu = kLog, ios = 0;
    FWUNIT(1, in, logu);
    OPNPRT(kLog, "", "TIDEWRIGHT", ".MLG", "NEW", ios);
    EXPECT_EQ(stop_status(c.run), 1) << c.name;
    EXPECT_FALSE(tw::units::is_open(kLog)) << c.name;  // every unit closed by the exit
    // The report comes first and the lines of the ending run after it. The whole file is compared,
    // so any extra line in the log fails the case.
    auto expected = report(c.report[0], c.report[1], c.value, c.buffer);
    for (const std::string& w : windup_and_walkback()) expected.push_back(w);
    EXPECT_EQ(read_lines(dir / "TIDEWRIGHT.MLG"), expected) << c.name;
  }
}

TEST_F(Messag, SystemErrorShowsTheBufferAndEndsTheRun) {
  start();
  MSGPUT("STACK OVERFLOW");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(stop_status([] { MSGSYS("IPUSH"); }), 1);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Error: \n");  // batch: no kept lines for the box
  // The heading and the buffer go to the print unit. The log receives only the lines of the ending
  // run, with no report of wrong use.
  EXPECT_EQ(read_lines(dir / "messages.txt"),
            (std::vector<std::string>{" ***** SYSTEM ERROR IN ROUTINE: IPUSH *****", "       STACK OVERFLOW", " "}));
  EXPECT_EQ(read_lines(dir / "TIDEWRIGHT.MLG"), windup_and_walkback());
}

TEST_F(Messag, AClearedBufferKeepsNoOldFields) {
  start();
  MSGPUT("FIRST");
  MSGPUT("SECOND $$$$");
  MSGUSE(-100);
  // A later one-line message with no field of its own appends the value
  // instead of filling the field the earlier message left in line 2.
  MSGPUT("COUNT");
  MSGINT(3);
  EXPECT_EQ(trim(buffer_line(1)), "COUNT 3");
  EXPECT_EQ(trim(buffer_line(2)), "");
}

}  // namespace
