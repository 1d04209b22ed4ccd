// The analysis message catalogue: every text with its values, the counts, the
// trace copies, the name forms and the sea-bed events of the launch table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/stncom.h"
#include "common/timcom.h"
#include "common/unitcom.h"
#include "common/wrncom.h"
#include "float/analysis_messages.h"
#include "framework/text.h"
#include "main/utilities.h"
#include "model/model_fixture.h"
#include "support/run_dir.h"

namespace {

using tw::anl::Rendered;
using tw::anl::Values;
using tw::msg::Dest;

// The values travel in shared slots whose meaning depends on the message: ival3 is the trace level
// for message 3, the valve kind for 18 and the structure number for 22. An empty name leaves
// name_given false, and messages 18 and 22 then take the name from ival1 and ival2.
Values values(int i1, int i2, int i3, double r, std::string name = {}) {
  Values v;
  v.ival1 = i1;
  v.ival2 = i2;
  v.ival3 = i3;
  v.rval = r;
  // Must come before the move below, which leaves name in an unspecified state.
  v.name_given = !name.empty();
  v.name = std::move(name);
  return v;
}

// Joins the lines of every block for one destination in block order, so an index into the result
// follows the order of output.
std::vector<std::string> lines_to(const Rendered& r, Dest d) {
  std::vector<std::string> out;
  for (const auto& b : r.out.blocks)
    if (b.dest == d) out.insert(out.end(), b.lines.begin(), b.lines.end());
  return out;
}

TEST(Anlmsg, WholeCatalogueWithItsValues) {
  // Code 0 lists every message in turn; message 18 of valve kind 3 counts but prints nothing.
  const Rendered r = tw::anl::render_anlmsg(0, values(100, 2345, 3, 2.5, "RZ-YAW  "));
  const auto want = tw::test::read_lines(std::string(TW_TEST_DATA) + "/float/anlmsg_all/print.txt");
  // Stops the test before want[4] is indexed further down.
  ASSERT_FALSE(want.empty());
  EXPECT_TRUE(tw::test::same_lines(lines_to(r, Dest::Print), want, "catalogue"));
  EXPECT_EQ(r.out.nwarn, 13);
  EXPECT_EQ(r.out.nfatal, 9);
  EXPECT_EQ(r.out.nerr, 0);
  ASSERT_EQ(r.events.size(), 3u);
  EXPECT_EQ(r.events[0].substr(0, 62), "**** ANALYSIS WARNING **** STRUCTURE IN CONTACT WITH SEA BED  ");
  // The two hard point texts use different widths: 100 takes five columns in the contact and four
  // in the pull-out. The node takes four in both, so 2345 closes up against NODE.
  EXPECT_EQ(r.events[1].substr(0, 57), "HARD POINT NUMBER  100 AT NODE2345 CONTACTED THE SEA BED ");
  EXPECT_EQ(r.events[2].substr(0, 60), "HARD POINT NUMBER 100 AT NODE2345 PULLED OUT OF THE SEA BED ");
  for (const std::string& e : r.events) EXPECT_EQ(e.size(), 132u);
  // The trace copies of 3, 6, 7, 11 and 12, blank line first.
  const auto trace = lines_to(r, Dest::Trace);
  // Five copies of a blank line and a text make ten lines. Messages 1 and 2 fill want[0] to
  // want[2], so the text of message 3, the first one copied, is want[4].
  ASSERT_EQ(trace.size(), 10u);
  EXPECT_EQ(trace[1], want[4]);
  EXPECT_EQ(trace[9], " **** ANALYSIS ERROR **** ALLOWABLE NUMBER OF RECORDS EXCEEDED - MAXIMUM = 100");
}

// Position code - 1 in each string belongs to that code. The 13 W and 9 F are the totals the whole
// catalogue must reach.
TEST(Anlmsg, EachCodeRaisesItsOwnCount) {
  // W warning, F fatal error, - neither; E: also an event.
  const std::string kinds = "WWFWWFFWWF-FWWFFFWWWWW--F";
  const std::string events = "-------------E--------EE-";
  for (int code = 1; code <= 25; ++code) {
    // The third value of 1 does double duty: it switches on the trace copies and makes message 18
    // a valve kind that prints.
    const Rendered r = tw::anl::render_anlmsg(code, values(7, 8, 1, 0.5, "ABCDE"));
    const char k = kinds[std::size_t(code - 1)];
    EXPECT_EQ(r.out.nwarn, k == 'W' ? 1 : 0) << code;
    EXPECT_EQ(r.out.nfatal, k == 'F' ? 1 : 0) << code;
    EXPECT_EQ(r.out.nerr, 0) << code;
    EXPECT_EQ(r.events.size(), events[std::size_t(code - 1)] == 'E' ? 1u : 0u) << code;
    const auto print = lines_to(r, Dest::Print);
    ASSERT_FALSE(print.empty()) << code;
    EXPECT_EQ(print.front().empty(), code != 2) << code;  // a blank line first, but for 2
    const bool copied = code == 3 || code == 6 || code == 7 || code == 11 || code == 12;
    EXPECT_EQ(lines_to(r, Dest::Trace), copied ? print : std::vector<std::string>{}) << code;
  }
  // No trace copy without a trace level; codes above 25 and below 1 list the whole catalogue.
  EXPECT_TRUE(lines_to(tw::anl::render_anlmsg(3, values(1, 0, 0, 1.0)), Dest::Trace).empty());
  EXPECT_EQ(tw::anl::render_anlmsg(26, values(1, 2, 3, 1.0)).out.nwarn, 13);
  EXPECT_EQ(tw::anl::render_anlmsg(-1, values(1, 2, 3, 1.0)).out.nfatal, 9);
}

TEST(Anlmsg, ValuesAndNamesAsPrinted) {
  struct Case {
    int code;
    Values v;
    std::string line;
  };
  const std::string yaw =
      " **** ANALYSIS WARNING **** INSUFFICIENT STIFFNESS IN RZ-YAW   STRUCTURE 1. MOTION CONSTRAINED IN THIS "
      "DIRECTION FOR THIS ITERATION";
  const std::string gas = " VALVE GAS VELOCITY ON MEMBER VLV12 EXCEEDS MACH .5 WHEN LOSS COEFFICIENTS ARE NOT CONSTANT";
  // Messages 22 and 18 appear with the name packed four characters to an integer and again as a
  // string; both forms must print alike. Valve kind 1 gives FLOOD and 2 gives VENT. Node 104001
  // fills its six columns, so no space follows NODE.
  const std::vector<Case> cases = {
      {3, values(100, 0, 0, 2.5),
       " **** ANALYSIS ERROR **** ITERATION FAILED TO CONVERGE IN  100 ITERATIONS. FINAL NORMALISED ERROR= 2.5D+00"},
      {22, values(tw::word_of("RZ-Y"), tw::word_of("AW  "), 1, 0.0), yaw},
      {22, values(0, 0, 1, 0.0, "RZ-YAW"), yaw},
      {18, values(tw::word_of("VLV1"), tw::word_of("2   "), 1, 0.0), " **** ANALYSIS WARNING **** FLOOD" + gas},
      {18, values(0, 0, 2, 0.0, "VLV12"), " **** ANALYSIS WARNING **** VENT" + gas},
      {4, values(0, 0, 0, 0.125),
       " **** ANALYSIS WARNING **** HEAVE(Z) STIFFNESS ZERO. MOVEMENT IS MAXIMUM ALLOWABLE(   0.125) IN DIRECTION "
       "OF OUT OF BALANCE FORCE"},
      {23, values(12, 104001, 0, 0.0),
       " **** ANALYSIS COMMENT **** HARD POINT NUMBER  12 AT NODE104001 HAS CONTACTED THE SEA BED"},
  };
  for (const Case& c : cases) {
    const auto print = lines_to(tw::anl::render_anlmsg(c.code, c.v), Dest::Print);
    ASSERT_GE(print.size(), 2u) << c.code;
    EXPECT_EQ(print[1], c.line) << c.code;
  }
  // Message 18 of another valve kind prints nothing, and still warns.
  const Rendered silent = tw::anl::render_anlmsg(18, values(0, 0, 3, 0.0, "VLV12"));
  EXPECT_TRUE(silent.out.blocks.empty());
  EXPECT_EQ(silent.out.nwarn, 1);
}

class AnlmsgRun : public tw::test::DeckBench {};

TEST_F(AnlmsgRun, PrintsCountsAndEntersTheEventsOfItsStep) {
  // Set before the calls because an event is stamped with the step current when it is entered;
  // EVTSTP(1) is checked against it below.
  STNCOM.ISTEP = 17;
  ANLMSG(0, 23, 2, 501, 0, 0.0);
  ANLMSG(0, 3, 100, 0, 1, 2.5);
  ANLMSG(0, 22, "RZ-YAW  ", 1, 0.0);
  // Message 23 is a comment and raises neither count; message 22 gives the one warning and message
  // 3 the one fatal error.
  EXPECT_EQ(nwarn(), 1);
  EXPECT_EQ(nfatal(), 1);
  const auto p = printed();
  const std::vector<std::string> want = {
      "",
      " **** ANALYSIS COMMENT **** HARD POINT NUMBER   2 AT NODE   501 HAS CONTACTED THE SEA BED",
      " ",
      "",
      " **** ANALYSIS ERROR **** ITERATION FAILED TO CONVERGE IN  100 ITERATIONS. FINAL NORMALISED ERROR= 2.5D+00",
      "",
      " **** ANALYSIS WARNING **** INSUFFICIENT STIFFNESS IN RZ-YAW   STRUCTURE 1. MOTION CONSTRAINED IN THIS "
      "DIRECTION FOR THIS ITERATION",
  };
  EXPECT_TRUE(tw::test::same_lines(p, want, "print"));
  const auto trace = dir.lines("trace.txt");
  // Only message 3 is copied, as its third integer is 1. Message 22 also passes 1, but there it is
  // the structure number.
  ASSERT_EQ(trace.size(), 2u);
  EXPECT_EQ(trace[1], want[4]);
  // Of the three messages only 23 is also an event.
  ASSERT_EQ(TIMCOM.NEVENT, 1);
  EXPECT_EQ(TIMCOM.EVTSTP(1), 17);
  EXPECT_EQ(TIMCOM.EVTTXT(1), tw::padded("HARD POINT NUMBER    2 AT NODE 501 CONTACTED THE SEA BED", 132));
}

TEST_F(AnlmsgRun, EventCountRunsOnPastTheTable) {
  for (int k = 1; k <= 205; ++k) {
    STNCOM.ISTEP = k;
    // Even steps send the pull-out 24 and odd steps the contact 14, so neighbouring entries differ
    // in text and a shifted entry would show.
    ANLMSG(0, k % 2 == 0 ? 24 : 14, k, 9, 0, 0.0);
  }
  EXPECT_EQ(TIMCOM.NEVENT, 205);
  // Entry 200 still holds its own step after five more events, so the later ones raise the count
  // without overwriting it.
  EXPECT_EQ(TIMCOM.EVTSTP(200), 200);
  EXPECT_EQ(TIMCOM.EVTTXT(200), tw::padded("HARD POINT NUMBER 200 AT NODE   9 PULLED OUT OF THE SEA BED", 132));
  EXPECT_EQ(TIMCOM.EVTTXT(199), tw::padded("**** ANALYSIS WARNING **** STRUCTURE IN CONTACT WITH SEA BED", 132));
  EXPECT_EQ(nwarn(), 103);  // the contacts of 14 warn, the pull-outs of 24 do not
}

}  // namespace
