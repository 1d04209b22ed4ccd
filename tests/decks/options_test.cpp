// The OPTIONS keyword table and the decoding of OPTIONS cards.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "common/area.h"
#include "common/runcom.h"
#include "common/wrncom.h"
#include "decks/options.h"

namespace {

class Options : public ::testing::Test {
 protected:
  void SetUp() override { tw::reset_all_areas(); }
};

std::vector<std::string> entries(std::initializer_list<const char*> e) {
  std::vector<std::string> v(e.begin(), e.end());
  v.resize(15, "    ");
  return v;
}

TEST_F(Options, KeywordTableInFlagOrder) {
  EXPECT_EQ(OPTKEY[OPT_LDOP - 1], "LDOP");
  EXPECT_EQ(OPTKEY[OPT_STARS - 1], "****");
  EXPECT_EQ(OPTKEY[OPT_TRC1 - 1], "TRC1");
  EXPECT_EQ(OPTKEY[OPT_FLTE - 1], "FLTE");
  EXPECT_EQ(OPTKEY[OPT_CONF - 1], "CONF");
  EXPECT_EQ(OPTKEY[OPT_END - 1], "END ");
  EXPECT_EQ(OPTKEY[OPT_END2 - 1], " END");
  EXPECT_EQ(OPTKEY[OPT_NODL - 1], "NODL");
  EXPECT_EQ(OPTKEY[OPT_TRCE - 1], "TRCE");
  EXPECT_EQ(OPTKEY[OPT_VTFF - 1], "VTFF");
  EXPECT_EQ(OPTKEY[OPT_FLOD - 1], "FLOD");
  std::set<std::string_view> unique(OPTKEY.begin(), OPTKEY.end());
  EXPECT_EQ(unique.size(), OPTKEY.size());
  for (std::string_view k : OPTKEY) EXPECT_EQ(k.size(), 4u) << k;
}

TEST_F(Options, EndSwitchesTheModelReportsOnAndWarnsOnceForAnUnknownEntry) {
  int iopend = 7, ncard = 0;
  RDOPTN(iopend, entries({"COOR", "    ", "QQQQ", "END "}), ncard);
  EXPECT_EQ(iopend, 1);
  EXPECT_EQ(ncard, 0);
  EXPECT_EQ(WRNCOM.NWARN, 1);
  for (int k : {OPT_COOR, OPT_ELEM, OPT_MATE, OPT_GEOM, OPT_END}) EXPECT_EQ(optflg(k), 1) << k;
  EXPECT_EQ(optflg(OPT_END2), 0);
}

TEST_F(Options, NodlKeepsTheReportsOffOnlyUpToTheEndCard) {
  int iopend = 0, ncard = 0;
  RDOPTN(iopend, entries({"NODL", "END "}), ncard);
  for (int k : {OPT_COOR, OPT_ELEM, OPT_MATE, OPT_GEOM}) EXPECT_EQ(optflg(k), 0) << k;

  tw::reset_all_areas();
  ncard = 0;
  RDOPTN(iopend, entries({" END"}), ncard);  // a blank-first END ends the cards as well
  EXPECT_EQ(iopend, 1);
  RDOPTN(iopend, entries({"NODL"}), ncard);
  for (int k : {OPT_COOR, OPT_ELEM, OPT_MATE, OPT_GEOM}) EXPECT_EQ(optflg(k), 1) << k;
}

TEST_F(Options, CardsWithoutEndAreCounted) {
  int iopend = 5, ncard = 0;
  RDOPTN(iopend, entries({"LDOP", "VTFF"}), ncard);
  EXPECT_EQ(iopend, 0);  // cleared on the first card
  EXPECT_EQ(ncard, 1);
  RDOPTN(iopend, entries({"FORM"}), ncard);
  EXPECT_EQ(ncard, 2);
  EXPECT_EQ(optflg(OPT_LDOP) + optflg(OPT_VTFF) + optflg(OPT_FORM), 3);
  EXPECT_EQ(optflg(OPT_COOR), 0);  // without END the reports are on only when asked for
}

TEST_F(Options, StarsAcceptedLowerCaseRejectedFifteenthIgnored) {
  int iopend = 0, ncard = 0;
  std::vector<std::string> e = entries({"****", "ldop"});
  e[14] = "DATA";
  RDOPTN(iopend, e, ncard);
  EXPECT_EQ(optflg(OPT_STARS), 0);
  EXPECT_EQ(optflg(OPT_LDOP), 0);
  EXPECT_EQ(optflg(OPT_DATA), 0);
  EXPECT_EQ(WRNCOM.NWARN, 1);  // the lower-case entry only
}

}  // namespace
