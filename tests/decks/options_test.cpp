// The OPTIONS keyword table and the decoding of OPTIONS cards.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "common/area.h"
#include "common/runcom.h"
#include "common/wrncom.h"
#include "decks/options.h"
#include "framework/text.h"

namespace {

// The option flags and warning count that RDOPTN changes live in global areas, so SetUp resets
// them before each test. Without that, a flag or a warning left by one test would spoil the exact
// counts of the next.
class Options : public ::testing::Test {
 protected:
  void SetUp() override { tw::reset_all_areas(); }
};

// Pads a short list with entries of four blanks to the 15 that RDOPTN is handed here, so a test
// names only the entries it cares about: {"NODL", "END "} becomes those two and 13 blank ones. A
// list longer than 15 would be cut by the resize.
std::vector<std::string> entries(std::initializer_list<const char*> e) {
  std::vector<std::string> v(e.begin(), e.end());
  v.resize(15, "    ");
  return v;
}

// The OPT_ constants count from 1 and OPTKEY from 0, hence the - 1 at each lookup.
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
  // The set drops repeats, so equal sizes mean that no keyword stands for two flags.
  std::set<std::string_view> unique(OPTKEY.begin(), OPTKEY.end());
  EXPECT_EQ(unique.size(), OPTKEY.size());
  for (std::string_view k : OPTKEY) EXPECT_EQ(k.size(), 4u) << k;
}

TEST_F(Options, EndSwitchesTheModelReportsOnAndWarnsOnceForAnUnknownEntry) {
  // A start value of 7 shows that the 1 expected below is stored by the call and not left over.
  int iopend = 7, ncard = 0;
  RDOPTN(iopend, entries({"COOR", "    ", "QQQQ", "END "}), ncard);
  EXPECT_EQ(iopend, 1);
  EXPECT_EQ(ncard, 0);
  // Only QQQQ counts: COOR and END are known, and blank entries raise no warning.
  EXPECT_EQ(WRNCOM.NWARN, 1);
  // COOR was asked for by name; ELEM, MATE and GEOM come on through END alone.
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
  // NODL comes after the END card here, too late to hold back the reports that END has switched
  // on.
  RDOPTN(iopend, entries({"NODL"}), ncard);
  for (int k : {OPT_COOR, OPT_ELEM, OPT_MATE, OPT_GEOM}) EXPECT_EQ(optflg(k), 1) << k;
}

TEST_F(Options, CardsWithoutEndAreCounted) {
  int iopend = 5, ncard = 0;
  RDOPTN(iopend, entries({"LDOP", "VTFF"}), ncard);
  EXPECT_EQ(iopend, 0);  // cleared on the first card
  // The count goes up by one for a card, not for a keyword: two keywords here, yet 1.
  EXPECT_EQ(ncard, 1);
  RDOPTN(iopend, entries({"FORM"}), ncard);
  EXPECT_EQ(ncard, 2);
  // The sum is 3 only if the flags of the first card outlast the second call.
  EXPECT_EQ(optflg(OPT_LDOP) + optflg(OPT_VTFF) + optflg(OPT_FORM), 3);
  EXPECT_EQ(optflg(OPT_COOR), 0);  // without END the reports are on only when asked for
}

TEST_F(Options, StarsAcceptedLowerCaseRejectedFifteenthIgnored) {
  int iopend = 0, ncard = 0;
  std::vector<std::string> e = entries({"****", "ldop"});
  // Index 14 is the fifteenth entry. DATA is a known keyword, so its flag staying 0 shows that the
  // entry is not taken.
  e[14] = "DATA";
  RDOPTN(iopend, e, ncard);
  // The stars are in the keyword table, yet they set no flag and add no warning.
  EXPECT_EQ(optflg(OPT_STARS), 0);
  EXPECT_EQ(optflg(OPT_LDOP), 0);
  EXPECT_EQ(optflg(OPT_DATA), 0);
  EXPECT_EQ(WRNCOM.NWARN, 1);  // the lower-case entry only
}

}  // namespace

// ---- The options summary page ---------------------------------------------

#include <filesystem>

#include "common/timcom.h"
#include "common/unitcom.h"
#include "framework/file_open.h"
#include "framework/units.h"
#include "support/run_dir.h"

namespace {

namespace fs = std::filesystem;

// PROPTS writes to the print unit and, for a restarted run, reads the restart unit, so both are
// opened on real files in a run folder before a test sets its flags.
class OptionsSummary : public ::testing::Test {
 protected:
  void SetUp() override {
    tw::reset_all_areas();
    int ios = 0;
    OPNFIL(UNITCOM.NPRT, "", base_.string(), ".txt", "NEW", "FORMATTED", ios);
    ASSERT_EQ(ios, 0);
    OPNFIL(UNITCOM.NRST, "", base_.string(), ".res", "NEW", "UNFORMATTED", ios);
    ASSERT_EQ(ios, 0);
    RUNCOM.IPROG = 1;
    RUNCOM.NEWFRM = 4;
    RUNCOM.NUNITS = 2;
  }
  // The folder goes after TearDown has closed the units.
  void TearDown() override { tw::units::close_all(); }
  // The print unit is closed before the file is read back, so that the whole page is in it. It
  // stays closed, so a test sets up its flags and records first and takes its page once.
  std::vector<std::string> page() {
    PROPTS();
    tw::units::close(UNITCOM.NPRT);
    return tw::test::read_lines(base_.string() + ".txt");
  }
  // Compares whole lines, so leading and trailing blanks count.
  static bool has(const std::vector<std::string>& v, const std::string& line) {
    return std::find(v.begin(), v.end(), line) != v.end();
  }
  // dir_ must stand before base_: members are initialised in the order they are declared, and
  // base_ is built from dir_.
  tw::test::RunDir dir_{"propts"};
  fs::path base_ = dir_ / "propts";
};

TEST_F(OptionsSummary, FlagsByGroupInTheirOrder) {
  for (int k : {OPT_LDOP, OPT_TRC1, OPT_EQON, OPT_DATA, OPT_NODL, OPT_PRED}) optflg(k) = 1;
  auto v = page();
  // A line that is not on the page gives the page length, beyond the last index, so a missing
  // left-hand line fails the order checks below.
  auto at = [&v](const std::string& l) { return std::find(v.begin(), v.end(), l) - v.begin(); };
  EXPECT_TRUE(has(v, " RESTART CARD OPTION - NONE"));
  EXPECT_TRUE(has(v, "          UNITS OF MEASUREMENT:        METRIC"));
  EXPECT_TRUE(has(v, "                  WATER DENSITY         1025.6400"));
  EXPECT_TRUE(has(v, "               ACCL. OF GRAVITY            9.810"));
  // Control group: DATA before EQON; report group: PRED before NODL.
  EXPECT_LT(at(" PROGRAM CONTROL OPTIONS SELECTED - "),
            at("          DATA - ONLY READ DATA INPUT SECTION AND MAKE RESTART FILE"));
  EXPECT_LT(at("          DATA - ONLY READ DATA INPUT SECTION AND MAKE RESTART FILE"),
            at("          EQON - USE ENERGY EXTRACTION TO FIND THE EQILIBRIUM POSITION IN LAUNCH"));
  EXPECT_LT(at("          PRED - PRINT EXPANDED DATA"), at("          NODL - DO NOT PRINT DATA LISTINGS"));
  EXPECT_TRUE(has(v, "        ECCENT - OPTION VALUE FOR ENDCUTS IS APPLIED"));
  EXPECT_TRUE(has(v, "0PROGRAM OUTPUT FILE OPTIONS SELECTED - "));
  EXPECT_TRUE(has(v, "          LDOP - OUTPUT LAUNCH LOADS ON EACH ELEMENT FOR STRESS ANALYSIS"));
  EXPECT_TRUE(has(v, " PROGRAM DIAGNOSTIC OPTIONS SELECTED - "));
  EXPECT_TRUE(has(v, "          TRC1 - SWITCH ON TRACE 1 FOR ALL ROUTINES"));
  EXPECT_FALSE(has(v, "          COOR - PRINT COORDINATE DATA REPORT"));
}

TEST_F(OptionsSummary, RestartBlockFromTheRestartFile) {
  tw::units::RecordWriter r1, r2;
  // Text is padded to the width given: the name read back below equals "jacket" filled to 32
  // characters.
  r1.text("jacket", 32);
  // The text fields of record 2 take 8 + 8 + 11 + 8 + 80 = 115 characters, with an integer after
  // them. Widths and order must agree with what PROPTS reads.
  r2.text("8.2", 8).text("", 8).text("30-DEC-2026", 11).text("09:15:00", 8).text("FIRST RUN", 80).i4(2);
  tw::units::write_record(UNITCOM.NRST, r1);
  tw::units::write_record(UNITCOM.NRST, r2);
  RUNCOM.RSTLEV = 1;
  auto v = page();
  EXPECT_TRUE(has(v, "0RESTART CARD OPTION -     1"));
  EXPECT_TRUE(has(v, "          RESTART FILE USED CREATED    30-DEC-2026     09:15:00"));
  EXPECT_TRUE(has(v, "          USING PROGRAM VERSION        8.2     "));
  EXPECT_EQ(RUNCOM.FEMNAM, tw::padded("jacket", 32));
}

TEST_F(OptionsSummary, ShortRestartRecordIsReportedNotReadPast) {
  tw::units::RecordWriter r1, r2;
  // Record 1 is complete, so the read fails at record 2, which holds only 16 of its 115 text
  // characters.
  r1.text("", 32);
  r2.text("8.2", 8).text("", 8);  // cut short after the job name
  tw::units::write_record(UNITCOM.NRST, r1);
  tw::units::write_record(UNITCOM.NRST, r2);
  RUNCOM.RSTLEV = 2;
  auto v = page();
  EXPECT_TRUE(has(v, "          RESTART FILE RECORD 2 COULD NOT BE READ - STATUS      37"));
  EXPECT_FALSE(has(v, "          RESTART FILE USED CREATED "));
  // The page goes on with the option groups.
  EXPECT_TRUE(has(v, " PROGRAM CONTROL OPTIONS SELECTED - "));
}

}  // namespace
