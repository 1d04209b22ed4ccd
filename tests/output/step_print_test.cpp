// The step print called directly: its stage filter, print steps, paging,
// the first-row and class layouts, degrees and the step-1 suppression, the
// lead barge's extra pin row, print-node slots and the plotted rows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/crncom.h"
#include "common/frccom.h"
#include "common/nodcom.h"
#include "common/phycom.h"
#include "common/rokcom.h"
#include "common/wavcom.h"
#include "decks/deck_waves.h"
#include "common/prtcom.h"
#include "common/srecom.h"
#include "common/trccom.h"
#include "common/stncom.h"
#include "common/stpcom.h"
#include "common/stscom.h"
#include "common/unitcom.h"
#include "framework/units.h"
#include "launch/launch_fixture.h"
#include "output/step_print.h"
#include "support/run_dir.h"
#include "support/unit_files.h"

namespace {

class StepPrint : public tw::test::LaunchTest {
 protected:
  tw::test::RunDir dir{"step_print_unit"};

  void SetUp() override {
    LaunchTest::SetUp();
    tw::units::close_all();
    ASSERT_EQ(tw::test::open_new_unit(UNITCOM.NPRT, dir / "print.txt"), 0);
    STSCOM.NSTRUC = 3;
    STPCOM.NSTEP = 10;
    STNCOM.ISTEP = 1;
    PRTCOM.PRTITM.fill(0);
    PRTCOM.NPLINE = 55;
  }
  void TearDown() override {
    tw::units::close_all();
    LaunchTest::TearDown();
  }
  /// Selects exactly ITEMS of structure IS.
  static void select(int is, std::initializer_list<int> items) {
    for (int n = 1; n <= 50; ++n) PRTCOM.PRTITM(n, is) = 0;
    for (int n : items) PRTCOM.PRTITM(n, is) = 1;
  }
  std::vector<std::string> printed() {
    tw::units::close(UNITCOM.NPRT);
    return dir.lines("print.txt");
  }
  static int count(const std::vector<std::string>& l, const std::string& t) { return tw::test::count_lines_with(l, t); }
};

// Item 26 alone: one first-row line with DEPTH + ZMIN and five zeros; the
// jacket starts a page.
TEST_F(StepPrint, ClearanceAloneIsOneFirstRowLine) {
  PHYCOM.DEPTH = 100.0;
  select(1, {26});
  PRINT1(1, 5.0, -10.0, 1);
  const auto l = printed();
  EXPECT_EQ(count(l, " JOB TITLE-"), 1);
  const std::size_t i = tw::test::find_line(l, "CLEARANCE");
  ASSERT_NE(i, std::string::npos);
  EXPECT_EQ(l[i], "    0.00    1      1  CLEARANCE FROM SEA BED      90.0000       0.0000       0.0000         0.0000"
                  "       0.0000       0.0000");
  EXPECT_EQ(l[i - 1], "");
  EXPECT_EQ(SRECOM.NROW(1), 1);
  EXPECT_EQ(SRECOM.SRECOM(6 * 25 + 1), 90.0);
}

// Rotations print in degrees while the record keeps radians; values over
// 1.0E25 print as 0 at step 1 only.
TEST_F(StepPrint, DegreesAndTheStepOneSuppression) {
  select(1, {1, 10});
  STSCOM.STSPOS(4, 1) = 0.1;
  FRCCOM.HSTF(1) = 2.0e25;
  PRINT1(1, 0.0, 0.0, 1);
  EXPECT_EQ(SRECOM.SRECOM(4), 0.1);
  EXPECT_EQ(SRECOM.PRTROW(4, 1, 1), 0.1 * 57.295780181884766);
  EXPECT_EQ(SRECOM.PRTROW(1, 2, 1), 0.0);
  STNCOM.ISTEP = 2;
  PRINT1(1, 0.0, 0.0, 2);
  EXPECT_EQ(SRECOM.PRTROW(1, 2, 1), 2.0e25);
  const auto l = printed();
  EXPECT_NE(l[tw::test::find_line(l, "POSITION    -COG")].find("5.7296"), std::string::npos);
  EXPECT_NE(l[tw::test::find_line(l, "HYDROSTATIC")].find("   0.0000E+00   0.0000E+00"), std::string::npos);
  EXPECT_NE(tw::test::find_line(l, "2.0000E+25"), std::string::npos);
}

// Print interval, stage filter and paging, as one table of runs.
TEST_F(StepPrint, PrintStepsStagesAndPages) {
  struct Case {
    const char* what;
    int prtint, pbis, nback, ldop;
    std::vector<int> steps;
    int lines_with_time;  // first-row lines printed
  };
  const std::vector<Case> cases = {
      {"PREV 3 prints steps 1, 4, 7", 3, 0, 0, 0, {1, 2, 3, 4, 5, 6, 7}, 3},
      {"corrector without PBIS prints nothing", 1, 0, 1, 0, {1, 2}, 0},
      {"corrector with PBIS prints", 1, 1, 1, 0, {1, 2}, 2},
      {"load-output pass at the corrector prints", 1, 0, 1, -1, {1}, 1},
  };
  for (const Case& c : cases) {
    SetUp();
    select(1, {1});
    PRTCOM.PRTINT = c.prtint;
    optflg(OPT_PBIS) = c.pbis;
    optflg(OPT_LDOP) = c.ldop;
    LSTCOM.NBACK = c.nback;
    for (int s : c.steps) {
      STNCOM.ISTEP = s;
      PRINT1(1, 0.0, 0.0, s);
    }
    const auto l = printed();
    EXPECT_EQ(count(l, "  POSITION    -COG"), c.lines_with_time) << c.what;
    EXPECT_EQ(count(l, "SECOND INTEGRATION STAGE USED FOR LOAD GENERATION"), c.ldop == -1 ? 1 : 0) << c.what;
    TearDown();
  }
}

// The jacket always starts a page; a barge only when its rows do not fit.
TEST_F(StepPrint, BargeStartsAPageOnlyWhenItsRowsDoNotFit) {
  select(1, {1});
  select(2, {1, 2, 3});
  PRINT1(1, 0.0, 0.0, 1);
  PRINT1(2, 0.0, 0.0, 1);
  EXPECT_EQ(PRTCOM.NPLINE, 14);
  PRTCOM.NPLINE = 53;
  PRINT1(2, 0.0, 0.0, 1);
  const auto l = printed();
  EXPECT_EQ(count(l, " JOB TITLE-"), 2);
}

// The lead barge's pin-reaction row follows item 22 only when it is not the first row.
TEST_F(StepPrint, PinReactionRowOnlyAfterAnotherRow) {
  select(2, {22});
  PRINT1(2, 0.0, 0.0, 1);
  select(2, {1, 22});
  PRINT1(2, 0.0, 0.0, 1);
  const auto l = printed();
  EXPECT_EQ(count(l, "PIN REACTION FOR TRACKS"), 1);
  EXPECT_EQ(count(l, "ROCKER PIN REACTION(RPA)"), 2);
}

// A node of structure 3 takes its ordinal slot among structure 3's print
// nodes; the plotted rows store only with VTFF, and every step reads back.
TEST_F(StepPrint, NodeSlotsAndThePlottedRows) {
  PRTCOM.MAXPN = 42;
  for (int n = 1; n <= 4; ++n) {
    NODCOM.NODNUM(n) = 100 + n;
    NODCOM.NODZ(n) = double(n);
  }
  const int list[][2] = {{1, 1}, {2, 3}, {3, 2}, {4, 3}};
  for (int j = 0; j < 4; ++j) {
    STPCOM.PRNIDX(j + 1) = list[j][0];
    STPCOM.PRNSTR(j + 1) = list[j][1];
  }
  for (int is = 1; is <= 3; ++is) {
    const double eye[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    tw::launch::set_tmat(is, eye);
  }
  select(3, {});
  for (int n = 1; n <= 40; ++n) PRTCOM.PRTITM(n, 3) = 1;
  PRTCOM.PRTITM(47, 3) = 1;
  for (int vtff : {0, 1}) {
    optflg(OPT_VTFF) = vtff;
    tw::output::allocate_step_work();
    EXPECT_EQ(SRECOM.PLTRES.empty(), vtff == 0);
    for (int t = 1; t <= 3; ++t) {
      STNCOM.ISTEP = t;
      STSCOM.STSPOS(1, 3) = double(t);
      PRINT1(3, 0.0, 0.0, t);
    }
  }
  const int stride = tw::output::plot_stride();
  ASSERT_EQ(stride, 240 + 12 * 42);
  EXPECT_EQ(SRECOM.NROW(3), 40);
  for (int t = 1; t <= 3; ++t) {
    const std::size_t col = static_cast<std::size_t>(stride) * (static_cast<std::size_t>(t - 1) + 10 * 2);
    EXPECT_EQ(SRECOM.PLTRES[col], double(t));  // POSITION -COG x
    // Node 4 is structure 3's second print node: slot 2, z = 4.
    EXPECT_EQ(SRECOM.PLTRES[col + 240 + 12 + 2], 4.0);
    EXPECT_EQ(SRECOM.PLTRES[col + 240 + 2], 2.0);
  }
  const auto l = printed();
  EXPECT_EQ(count(l, "POSITION    -NODE   104"), 6);
  tw::output::release_step_work();
}

// Line rows: the force on the structure's own end, its tension, and the
// extension of an elastic line; a constant force prints no extension.
TEST_F(StepPrint, LineRowsGiveTensionAndExtension) {
  const double eye[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  tw::launch::set_tmat(1, eye);
  NODCOM.NODZ(1) = 4.0;  // node 1 at (0, 0, 4); the fixed end at (3, 0, 0): length 5
  CRNCOM.NCRLIN = 2;
  for (int i = 1; i <= 2; ++i) {
    CRNCOM.LINIDX(1, i) = 1;
    CRNCOM.LINIDX(2, i) = 1;
    CRNCOM.LINVAL(2, i) = 4.5;
    CRNCOM.LINVAL(3, i) = 3.0;
    CRNCOM.CABFRC(1, i) = 300.0;
    CRNCOM.CABFRC(3, i) = -400.0;
  }
  CRNCOM.LINTYP(1) = 3;
  CRNCOM.LINTYP(2) = 1;
  select(1, {1});
  PRTCOM.PRTITM(50, 1) = 1;
  PRINT1(1, 0.0, 0.0, 1);
  EXPECT_EQ(PRTCOM.NPLINE, 10 + 1 + 1 + 2);
  const auto l = printed();
  const std::size_t i = tw::test::find_line(l, "FORCE      - LINE");
  ASSERT_NE(i, std::string::npos);
  EXPECT_EQ(l[i - 1], " ");
  EXPECT_EQ(l[i], std::string(22, ' ') + "FORCE      - LINE     1    3.0000E+02   0.0000E+00  -4.0000E+02 TENSION=  5.000E+02"
                                          " EXTENSION=    0.5000");
  EXPECT_EQ(l[i + 1], std::string(22, ' ') + "FORCE      - LINE     2    3.0000E+02   0.0000E+00  -4.0000E+02 TENSION=  5.000E+02");
}

// The second barge's relative rows: the lead barge's position, rotations
// and velocity seen in the second barge's axes (both turned in yaw only).
TEST_F(StepPrint, SecondBargeRelativeToTheLeadBarge) {
  STSCOM.STSPOS(1, 2) = 10.0;
  STSCOM.STSPOS(6, 2) = 0.2;
  STSCOM.STSPOS(6, 3) = 0.5;
  STSCOM.STSVEL(1, 2) = 1.0;
  STSCOM.STSVEL(6, 2) = 0.1;
  select(3, {1, 4, 5});
  PRINT1(3, 0.0, 0.0, 1);
  EXPECT_NEAR(SRECOM.SRECOM(19), 10.0 * std::cos(0.5), 1e-12);
  EXPECT_NEAR(SRECOM.SRECOM(20), -10.0 * std::sin(0.5), 1e-12);
  EXPECT_NEAR(SRECOM.SRECOM(24), -0.3, 1e-12);
  EXPECT_NEAR(SRECOM.SRECOM(25), std::cos(0.5), 1e-12);
  EXPECT_NEAR(SRECOM.SRECOM(26), -std::sin(0.5), 1e-12);
  EXPECT_NEAR(SRECOM.SRECOM(30), 0.1, 1e-12);
  EXPECT_NEAR(SRECOM.PRTROW(6, 2, 3), -0.3 * 57.295780181884766, 1e-9);
}

// WAVE ELEVATION AT ORIGIN of one Airy wave: (H/2) cos(phase - w t).
TEST_F(StepPrint, WaveElevationAtTheOriginOfOneAiryWave) {
  const double period = 10.0, amp = 1.5, phase = 0.7;
  PHYCOM.DEPTH = 1000.0;
  WAVCOM.NWAVE = 1;
  WAVCOM.WAVPRD(1) = period;
  WAVCOM.WAVFRQ(1) = (PHYCOM.PI + PHYCOM.PI) / period;
  WAVCOM.WAVAMP(1) = amp;
  WAVCOM.WAVHGT(1) = 2 * amp;
  WAVCOM.WAVPHS(1) = phase;
  CALCWN(WAVCOM.WAVFRQ(1), WAVCOM.WAVNUM(1));
  WAVCOM.WAVLEN(1) = 2 * PHYCOM.PI / WAVCOM.WAVNUM(1);
  LSTCOM.TIMNOW = 2.5;
  select(1, {1, 27});
  PRINT1(1, 0.0, 0.0, 1);
  const double want = amp * std::cos(phase - WAVCOM.WAVFRQ(1) * 2.5);
  // The wave's phase runs with the single-precision pi: equal to the printed digits.
  EXPECT_NEAR(SRECOM.SRECOM(6 * 26 + 1), want, 5e-5);
  const auto l = printed();
  char b[16];
  std::snprintf(b, sizeof b, "%13.4f", want);
  EXPECT_EQ(l[tw::test::find_line(l, "WAVE ELEVATION AT ORIGIN")],
            std::string(22, ' ') + "WAVE ELEVATION AT ORIGIN" + std::string(24, ' ') + b);  // 0.9663
}

// The deep-water wave velocity line of a print node under the trace entry's
// wave switch: (pi H / T) e^(kz) along the wave's heading where its phase is 0.
TEST_F(StepPrint, DeepWaterWaveVelocityLineOfAPrintNode) {
  const double period = 8.0, amp = 1.0;
  PHYCOM.DEPTH = 1000.0;
  WAVCOM.NWAVE = 1;
  WAVCOM.WAVPRD(1) = period;
  WAVCOM.WAVFRQ(1) = (PHYCOM.PI + PHYCOM.PI) / period;
  WAVCOM.WAVAMP(1) = amp;
  WAVCOM.WAVHGT(1) = 2 * amp;
  CALCWN(WAVCOM.WAVFRQ(1), WAVCOM.WAVNUM(1));
  WAVCOM.WAVLEN(1) = 2 * PHYCOM.PI / WAVCOM.WAVNUM(1);
  optflg(OPT_TRCE) = 1;
  TRCCOM.NTRACE = 1;
  TRCCOM.TRNAME(1) = "PRINT1  ";
  TRCCOM.ITRACE(2, 1) = 1;
  const double eye[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  tw::launch::set_tmat(1, eye);
  NODCOM.NODNUM(1) = 7;
  NODCOM.NODZ(1) = -5.0;
  STPCOM.PRNIDX(1) = 1;
  STPCOM.PRNSTR(1) = 1;
  select(1, {1});
  PRTCOM.PRTITM(48, 1) = 1;
  PRINT1(1, 0.0, 0.0, 1);
  const double k = WAVCOM.WAVNUM(1);
  const double want = PHYCOM.PI * 2 * amp / period * std::exp(k * -5.0);
  const auto l = printed();
  const std::size_t i = tw::test::find_line(l, "WAVE VELCTY -NODE     7");
  ASSERT_NE(i, std::string::npos);
  EXPECT_EQ(PRTCOM.NPLINE, 10 + 1 + 1);
  const double ux = std::stod(l[i].substr(45, 12));
  EXPECT_NEAR(ux, want, 5e-5);
  EXPECT_NEAR(std::stod(l[i].substr(57, 13)), 0.0, 5e-5);
  EXPECT_NEAR(std::stod(l[i].substr(83, 13)), want, 5e-5);  // relative to the node at rest
}

// The rocker rotation rows carry value 5 alone, printed in degrees.
TEST_F(StepPrint, RockerRotationRowsPrintValueFiveInDegrees) {
  ROKCOM.ROKROT = 0.1;
  ROKCOM.ROKVEL = -0.05;
  select(2, {1, 31, 32});
  PRINT1(2, 0.0, 0.0, 1);
  EXPECT_EQ(SRECOM.SRECOM(6 * 30 + 5), 0.1);
  const auto l = printed();
  EXPECT_EQ(l[tw::test::find_line(l, "POSN OF ROCKER")],
            std::string(22, ' ') + "POSN OF ROCKER WRT BARGE" + std::string(52, ' ') + "       5.7296");
  EXPECT_EQ(l[tw::test::find_line(l, "VEL  OF ROCKER")],
            std::string(22, ' ') + "VEL  OF ROCKER WRT BARGE" + std::string(52, ' ') + "      -2.8648");
}

}  // namespace
