// The launch event printers: every printed line and event-table text of the
// contact events (LEVMSG) and the winch events (WNCMSG), their counts, the
// three forms of event 5 by the trace switch, and the event table past its
// 200 entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/area.h"
#include "common/stncom.h"
#include "common/timcom.h"
#include "common/unitcom.h"
#include "common/wrncom.h"
#include "decks/options.h"
#include "framework/text.h"
#include "launch/contact.h"
#include "support/run_dir.h"

namespace {

using tw::launch::EventOutput;
using tw::msg::Dest;

std::vector<std::string> printed(const EventOutput& r) {
  std::vector<std::string> out;
  for (const auto& b : r.out.blocks) {
    EXPECT_EQ(b.dest, Dest::Print);
    out.insert(out.end(), b.lines.begin(), b.lines.end());
  }
  return out;
}

// The event texts without their blank fill, each checked to be 132 characters.
std::vector<std::string> texts(const EventOutput& r) {
  std::vector<std::string> out;
  for (const std::string& e : r.events) {
    EXPECT_EQ(e.size(), 132u);
    out.emplace_back(tw::trimmed(e));
  }
  return out;
}

std::vector<std::string> golden(const std::string& name) {
  auto l = tw::test::read_lines(std::string(TW_TEST_DATA) + "/launch/" + name);
  EXPECT_FALSE(l.empty()) << name;
  return l;
}

class LaunchEvents : public ::testing::Test {
 protected:
  void SetUp() override { tw::reset_all_areas(); }
  void TearDown() override { tw::reset_all_areas(); }
};

TEST_F(LaunchEvents, AllContactEventsWithTraceOff) {
  // Pin 2 or track 2, "SLID" "ING" for events 2 and 3, pin 1 separating, 3.5 s.
  const EventOutput r = tw::launch::render_levmsg(0, 2, "SLID", "ING", 1, 3.5);
  EXPECT_TRUE(tw::test::same_lines(printed(r), golden("levmsg_all/print.txt"), "LEVMSG(0)"));
  EXPECT_TRUE(tw::test::same_lines(texts(r), golden("levmsg_all/events.txt"), "LEVMSG(0) events"));
  EXPECT_EQ(r.out.nfatal, 3);  // 1, 3 and 5
  EXPECT_EQ(r.out.nwarn, 2);   // 7 and 8
  EXPECT_EQ(r.out.nerr, 0);
  // Any number above 8 is the same as 0.
  EXPECT_EQ(printed(tw::launch::render_levmsg(9, 2, "SLID", "ING", 1, 3.5)), printed(r));
}

TEST_F(LaunchEvents, EventFiveByTheTraceSwitch) {
  optflg(OPT_TRCE) = 1;
  EventOutput r = tw::launch::render_levmsg(5, 0, "", "", 0, 12.25);
  EXPECT_EQ(printed(r), (std::vector<std::string>{
                            "", "",
                            " **** JACKET IS LIFTING FROM THE ROCKER TRACKS AND ONLY HAS LINE CONTACT WITH THE BARGE "
                            "AT    12.25 SECS ****"}));
  EXPECT_EQ(texts(r),
            std::vector<std::string>{"JACKET LIFTS FROM THE ROCKER TRACKS AND ONLY HAS LINE CONTACT WITH THE BARGE"});
  EXPECT_EQ(r.out.nfatal, 0);
  // The whole list then counts two fatal errors, and a switch neither 0 nor
  // 1 leaves event 5 out altogether.
  EXPECT_EQ(tw::launch::render_levmsg(0, 1, "LIFT", "ING", 1, 0.0).out.nfatal, 2);
  optflg(OPT_TRCE) = 2;
  r = tw::launch::render_levmsg(5, 0, "", "", 0, 1.0);
  EXPECT_TRUE(r.out.blocks.empty());
  EXPECT_TRUE(r.events.empty());
  EXPECT_EQ(r.out.nfatal, 0);
  EXPECT_EQ(tw::launch::render_levmsg(0, 1, "LIFT", "ING", 1, 0.0).events.size(), 7u);
}

TEST_F(LaunchEvents, TimeAndPinTextsOfTheEventTable) {
  struct Case {
    int ievent, iarg1;
    double time;
    const char* text;
  };
  const Case cases[] = {
      {8, 0, 99.994, "**** WARNING **** JACKET IS ABOUT TO PITCH ON THE ROCKER AND ONLY HAVE LINE CONTACT AT99.99SECS ****"},
      // From 100 s on the time does not fit its five characters.
      {8, 0, 100.0, "**** WARNING **** JACKET IS ABOUT TO PITCH ON THE ROCKER AND ONLY HAVE LINE CONTACT AT*****SECS ****"},
      {8, 0, 0.0, "**** WARNING **** JACKET IS ABOUT TO PITCH ON THE ROCKER AND ONLY HAVE LINE CONTACT AT0.00 SECS ****"},
      {6, 3, 0.0, "ROCKER PIN 3    CAME INTO OPERATION"},
      {7, 1, 0.0, " **** WARNING **** JACKET STARTS ROLLING FROM BARGE TRACK 1"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(texts(tw::launch::render_levmsg(c.ievent, c.iarg1, "", "", 0, c.time)),
              std::vector<std::string>{c.text})
        << c.ievent << " " << c.time;
  // The printed time has room to 99999.99 s.
  const std::string line8 = printed(tw::launch::render_levmsg(8, 0, "", "", 0, 150.0)).back();
  EXPECT_EQ(line8.substr(line8.size() - 28), "ROCKER AT   150.00 SECS ****");
  // The roll's pair is "ROLL" "ED ": three characters, the last a blank.
  EXPECT_EQ(printed(tw::launch::render_levmsg(3, 0, "ROLL", "ED ", 0, 0.0)).back(),
            " **** JACKET HAS ROLLED  BACK ONTO THE BARGE DECK - PROGRAM HALTED ****");
}

TEST_F(LaunchEvents, AllWinchEventsRecordedAndUncounted) {
  const EventOutput r = tw::launch::render_wncmsg(0);
  EXPECT_TRUE(tw::test::same_lines(printed(r), golden("wncmsg_all/print.txt"), "WNCMSG(0)"));
  EXPECT_TRUE(tw::test::same_lines(texts(r), golden("wncmsg_all/events.txt"), "WNCMSG(0) events"));
  EXPECT_EQ(r.out.nfatal + r.out.nwarn + r.out.nerr, 0);
  EXPECT_EQ(printed(tw::launch::render_wncmsg(6)), printed(r));
  EXPECT_EQ(texts(tw::launch::render_wncmsg(2)), std::vector<std::string>{"JACKET REACHED MAXIMUM WINCH VELOCITY"});
}

TEST_F(LaunchEvents, TheTableKeepsTwoHundredAndTheCountsGoOn) {
  // 201 events: 25 full lists of eight and one more; the table keeps the
  // first 200 with their steps, the counts and the event count go on.
  TIMCOM.NPGLIN = 40;
  for (int call = 1; call <= 25; ++call) {
    STNCOM.ISTEP = call;
    LEVMSG(0, 1, "SLID", "ING", 1, 1.0);
  }
  EXPECT_EQ(TIMCOM.NPGLIN, 0);
  STNCOM.ISTEP = 26;
  WNCMSG(1);
  EXPECT_EQ(TIMCOM.NEVENT, 201);
  EXPECT_EQ(UNITCOM.NFATAL, 75);
  EXPECT_EQ(WRNCOM.NWARN, 50);
  EXPECT_EQ(TIMCOM.EVTSTP(1), 1);
  EXPECT_EQ(TIMCOM.EVTSTP(200), 25);
  EXPECT_EQ(std::string(tw::trimmed(TIMCOM.EVTTXT(200))),
            "**** WARNING **** JACKET IS ABOUT TO PITCH ON THE ROCKER AND ONLY HAVE LINE CONTACT AT1.00 SECS ****");
  STNCOM.ISTEP = 27;
  LEVMSG(7, 2, "", "", 0, 0.0);
  EXPECT_EQ(TIMCOM.NEVENT, 202);
  EXPECT_EQ(WRNCOM.NWARN, 51);
}

}  // namespace
