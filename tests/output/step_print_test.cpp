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
#include "common/lgecom.h"
#include "common/stfwrk.h"
#include "common/trvcom.h"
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

// The lead barge's rocker status as one table: the line printed at item 34,
// the limit lines with it, and its three stored rows (value 5: the rocker,
// its limit and all limits in degrees) counted in NROW.
TEST_F(StepPrint, RockerStatusLinesAndRows) {
  constexpr double kDeg = 57.295780181884766;
  const double l1 = 0.1, l2 = 0.15;
  struct Case {
    const char* what;
    double rot, kept;
    int nrock, rokin, phase, closed;
    std::vector<std::string> lines;
    int k;
  };
  const std::string pad(22, ' ');
  char lim1[16], lim2[16], all[16];
  std::snprintf(lim1, sizeof lim1, "%13.4f", l1 * kDeg);
  std::snprintf(lim2, sizeof lim2, "%13.4f", l2 * kDeg);
  std::snprintf(all, sizeof all, "%13.4f", (l1 + l2) * kDeg);
  const std::string lim_line2 = pad + "LIM ROT ROCKER   2" + std::string(58, ' ') + lim2;
  const std::string all_line = pad + "LIM ROT ALL ROCKERS     " + std::string(52, ' ') + all;
  const std::vector<Case> cases = {
      {"closed at 0", 0.0, 0.0, 2, 1, 1, 1, {pad + "ROCKER: CLOSED "}, 0},
      {"no rocker active", 0.0, 0.0, 2, 1, 1, 0, {pad + "ACTIVE  ROCKER: NONE"}, 0},
      {"opening past the first limit", 0.12, 0.05, 2, 1, 1, 0,
       {pad + "ACTIVE  ROCKER:  2 OPENING", lim_line2, all_line}, 2},
      {"closing", 0.12, 0.2, 2, 1, 1, 0, {pad + "ACTIVE  ROCKER:  2 CLOSING", lim_line2, all_line}, 2},
      {"beyond every limit", 0.3, 0.05, 2, 1, 1, 0, {pad + "ACTIVE  ROCKER:  2 STAYING", lim_line2, all_line}, 2},
      {"open without rocker or contact", 0.05, 0.0, 2, 0, 0, 0, {pad + "ROCKER: STAYING OPEN. "}, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    LGECOM.RPST(3, 1) = l1;
    LGECOM.RPST(3, 2) = l2;
    LGECOM.RPST(3, 3) = 0.5;
    ROKCOM.ROKROT = c.rot;
    SRECOM.ROTKPT = c.kept;
    TRVCOM.NRKPIN = c.nrock;
    ROKCOM.NROKIN = c.rokin;
    TIMCOM.NCNPT = c.phase;
    TRVCOM.ITRVLO = c.closed;
    select(2, {1, 34, 35, 36});
    PRINT1(2, 0.0, 0.0, 1);
    EXPECT_EQ(SRECOM.NROW(2), 4) << c.what;
    EXPECT_EQ(PRTCOM.NPLINE, 10 + 4) << c.what;
    EXPECT_EQ(SRECOM.PRTROW(5, 2, 2), c.k) << c.what;
    EXPECT_EQ(SRECOM.PRTROW(5, 3, 2), c.k == 0 ? 0.0 : double(float(l2 * kDeg))) << c.what;
    EXPECT_NEAR(SRECOM.PRTROW(5, 4, 2), c.k == 0 ? 0.0 : (l1 + l2) * kDeg, 1e-12) << c.what;
    EXPECT_EQ(SRECOM.PRTROW(1, 2, 2), 0.0) << c.what;
    EXPECT_EQ(SRECOM.ROTKPT, c.rot) << c.what;
    const auto l = printed();
    const std::size_t at = tw::test::find_line(l, "POSITION    -COG");
    ASSERT_NE(at, std::string::npos) << c.what;
    const std::vector<std::string> got(l.begin() + static_cast<std::ptrdiff_t>(at + 1), l.end());
    EXPECT_TRUE(tw::test::same_lines(got, c.lines, c.what));
    TearDown();
  }
}

// The support and rocker loads of items 22, 23, 30 and 40 by structure:
// the jacket's, their negatives on the lead barge, nothing on the second
// barge (item 30 the other way round); off the barge the track loads clear.
TEST_F(StepPrint, SupportLoadItemsByStructure) {
  for (int k = 1; k <= 6; ++k) {
    STFWRK.RREACT(k) = 100.0 * k;
    ROKCOM.BRGREA(k) = 10.0 * k;
    TIMCOM.REACTF(k, 1) = 1.0 * k;
    TIMCOM.REACTF(k, 2) = 1000.0 * k;
  }
  TIMCOM.NCNPT = 1;
  const double sign[3][4] = {{1, 1, 1, 1}, {-1, -1, 0, -1}, {0, 0, -1, 0}};
  for (int is = 1; is <= 3; ++is) {
    PRINT1(is, 0.0, 0.0, 1);
    for (int k = 1; k <= 6; ++k) {
      EXPECT_EQ(SRECOM.SRECOM(6 * 21 + k), sign[is - 1][0] * 91.0 * k) << is;
      EXPECT_EQ(SRECOM.SRECOM(6 * 22 + k), sign[is - 1][1] * 1000.0 * k) << is;
      EXPECT_EQ(SRECOM.SRECOM(6 * 29 + k), sign[is - 1][2] * 10.0 * k) << is;
      EXPECT_EQ(SRECOM.SRECOM(6 * 39 + k), sign[is - 1][3] * 100.0 * k) << is;
    }
  }
  TIMCOM.NCNPT = 0;
  PRINT1(1, 0.0, 0.0, 1);
  EXPECT_EQ(TIMCOM.REACTF(1, 1), 0.0);  // the jacket's reactions clear off the barge
  EXPECT_EQ(SRECOM.SRECOM(6 * 22 + 1), 1000.0);
  EXPECT_EQ(SRECOM.SRECOM(6 * 22 + 2), 0.0);
  EXPECT_EQ(SRECOM.SRECOM(6 * 22 + 3), 0.0);
  EXPECT_EQ(TIMCOM.REACTF(3, 2), 0.0);
  EXPECT_EQ(SRECOM.SRECOM(6 * 22 + 5), 5000.0);
}

// The rocker's angular acceleration: the jacket's relative pitch while the
// rocker follows it on a pin, else the rocker's own.
TEST_F(StepPrint, RockerAccelerationFollowsThePitchOnAPin) {
  LSTCOM.RACC(5) = 0.3;
  ROKCOM.ROKACC = -0.2;
  for (int rokin : {1, 2})
    for (int pin : {0, 1}) {
      ROKCOM.NROKIN = rokin;
      LGECOM.NRPIN = pin;
      PRINT1(2, 0.0, 0.0, 1);
      EXPECT_EQ(SRECOM.SRECOM(6 * 32 + 5), rokin == 1 && pin == 1 ? 0.3 : -0.2) << rokin << pin;
    }
}

/// Rocker-pin axes turned by ANG (global to pin axes, ROTMAT's order).
void pin_axes(const double ang[3]) {
  double t[9];
  ROTMAT(ang, t);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) LSTCOM.RPADC(i, j) = t[(i - 1) + 3 * (j - 1)];
}

// The jacket relative to the rocker: in pin axes pitched by b, the track
// point's offset from the pin less the pin's track height h, and the
// velocity of the jacket's point at the pin less the barge's.  A jacket
// pitched by b on level barge tracks, sliding at speed s along its own track
// with the barge still, is at (x, 0, -h) relative (x its travel), moves at
// (s, 0, 0), and has the relative pitch b.  Its total force, given in pin
// axes at the pin, comes back in global axes at its centre of gravity.
TEST_F(StepPrint, JacketRelativeToTheRockerInPinAxes) {
  const double b = 0.2, h = 1.5, x = 3.0, s = 2.0;
  TIMCOM.NCNPT = 1;
  LGECOM.RPST(1, 1) = h;
  const double ang[3] = {0.0, b, 0.0};
  pin_axes(ang);
  double jt[9];
  ROTMAT(ang, jt);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) {
      LGECOM.JTGDC(i, j) = jt[(i - 1) + 3 * (j - 1)];
      LGECOM.BTGDC(i, j) = i == j ? 1.0 : 0.0;
    }
  const double p[3] = {5.0, 0.0, 2.0};
  // Along the pitched track (first row of the pin axes) and h up its third.
  const double e1[3] = {jt[0], jt[3], jt[6]}, e3[3] = {jt[2], jt[5], jt[8]};
  for (int k = 1; k <= 3; ++k) {
    LSTCOM.RPAORG(k) = p[k - 1];
    LGECOM.JTPOS(k) = p[k - 1] + x * e1[k - 1];
    STSCOM.STSPOS(k, 1) = p[k - 1] + x * e1[k - 1] + 4.0 * e3[k - 1];
    STSCOM.STSVEL(k, 1) = s * e1[k - 1];
    STSCOM.STSPOS(k, 2) = -10.0 + k;
  }
  LSTCOM.RACC(1) = 0.7;
  SOLCOM.TOTF(1) = 100.0;  // pin axes: along the track, at the pin
  select(1, {1, 4, 5, 6, 25});
  PRINT1(1, 0.0, 0.0, 1);
  const double want_pos[6] = {x, 0.0, -h, 0.0, b, 0.0};
  const double want_vel[6] = {s, 0.0, 0.0, 0.0, 0.0, 0.0};
  for (int k = 1; k <= 6; ++k) {
    EXPECT_NEAR(SRECOM.SRECOM(18 + k), want_pos[k - 1], 1e-12) << k;
    EXPECT_NEAR(SRECOM.SRECOM(24 + k), want_vel[k - 1], 1e-12) << k;
    EXPECT_EQ(SRECOM.SRECOM(30 + k), k == 1 ? 0.7 : 0.0) << k;
  }
  // F = 100 e1 acts at the pin, 4 e3 below the centre: the moment at the
  // centre is (P - cog) x F = -4 e3 x 100 e1 = -400 e2.
  EXPECT_NEAR(SRECOM.SRECOM(6 * 24 + 1), 100.0 * e1[0], 1e-9);
  EXPECT_NEAR(SRECOM.SRECOM(6 * 24 + 3), 100.0 * e1[2], 1e-9);
  EXPECT_NEAR(SRECOM.SRECOM(6 * 24 + 5), -400.0, 1e-9);
  EXPECT_NEAR(SRECOM.PRTROW(5, 2, 1), b * 57.295780181884766, 1e-9);
  // Under CGAS the relative motion is handed back to the launch state.
  optflg(OPT_CGAS) = 1;
  PRINT1(1, 0.0, 0.0, 1);
  EXPECT_NEAR(LSTCOM.RPOSN(3), -h, 1e-12);
  EXPECT_NEAR(LSTCOM.RVEL(1), s, 1e-12);
}

// The lead barge's rocker pin as a point of the barge turning at w about z:
// velocity v + w x r, acceleration a + w x (w x r) + alpha x r.
TEST_F(StepPrint, LeadBargePinMovesWithTheBarge) {
  TIMCOM.NCNPT = 1;
  const double eye[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  tw::launch::set_tmat(2, eye);
  LGECOM.RPNPOS(1, 1) = 3.0;
  LGECOM.RPNPOS(3, 1) = 1.0;
  STSCOM.STSPOS(1, 2) = 1.0;  // the barge's centre of gravity at (1, 0, 0)
  STSCOM.STSVEL(1, 2) = 0.5;
  STSCOM.STSVEL(6, 2) = 0.1;
  STSCOM.STSACC(6, 2) = 0.02;
  select(2, {1, 7, 8, 9});
  PRINT1(2, 0.0, 0.0, 1);
  // The pin moves with the barge: 3 ahead of the model origin, 1 up.
  EXPECT_NEAR(SRECOM.SRECOM(6 * 6 + 1), 4.0, 1e-12);
  EXPECT_NEAR(SRECOM.SRECOM(6 * 6 + 3), 1.0, 1e-12);
  const double rx = 3.0;  // r = (3, 0, 1) from the centre
  EXPECT_NEAR(SRECOM.SRECOM(6 * 7 + 1), 0.5, 1e-12);
  EXPECT_NEAR(SRECOM.SRECOM(6 * 7 + 2), 0.1 * rx, 1e-12);
  EXPECT_NEAR(SRECOM.SRECOM(6 * 7 + 6), 0.1, 1e-12);
  EXPECT_NEAR(SRECOM.SRECOM(6 * 8 + 1), -0.01 * rx, 1e-12);
  EXPECT_NEAR(SRECOM.SRECOM(6 * 8 + 2), 0.02 * rx, 1e-12);
  EXPECT_NEAR(SRECOM.SRECOM(6 * 8 + 3), 0.0, 1e-12);
  TIMCOM.NCNPT = 0;
  PRINT1(2, 0.0, 0.0, 1);
  EXPECT_EQ(SRECOM.SRECOM(6 * 7 + 2), 0.0);
}

// The first hinge's reaction on the barges: turned from hinge to fixed axes,
// negated for the lead barge, its moment carried to the barge's centre
// (moment + (Q1 - cog) x F); in the barge's hinge axes along the hinge line.
TEST_F(StepPrint, HingeReactionsInFixedAndHingeAxes) {
  STSCOM.NSTRUC = 3;
  ROKCOM.NCONST = 1;
  const double eye[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  for (int is = 2; is <= 3; ++is) tw::launch::set_tmat(is, eye);
  // Hinge axes: the hinge's y along global x.
  const double hm[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) ROKCOM.HNGTRN(i, j, 1) = hm[(i - 1) + 3 * (j - 1)];
  // Hinge line from node 1 (0, 2, 0) to node 2 (0, -2, 0); barges' centres at the origin.
  NODCOM.NODY(1) = 2.0;
  NODCOM.NODY(2) = -2.0;
  for (int side = 1; side <= 2; ++side) {
    ROKCOM.ihnode(2, side, 1) = 1;
    ROKCOM.ihnode(3, side, 1) = 2;
  }
  TIMCOM.REACTF(2, 3) = 10.0;  // hinge y
  TIMCOM.REACTF(3, 3) = 50.0;  // hinge z
  for (int is = 2; is <= 3; ++is) {
    PRINT1(is, 0.0, 0.0, 1);
    const double sg = is == 2 ? -1.0 : 1.0;
    // F = (10, 0, 50) in the fixed axes; moment (0, 2, 0) x F = (100, 0, -20).
    EXPECT_NEAR(SRECOM.SRECOM(6 * 28 + 1), sg * 10.0, 1e-12) << is;
    EXPECT_NEAR(SRECOM.SRECOM(6 * 28 + 3), sg * 50.0, 1e-12) << is;
    EXPECT_NEAR(SRECOM.SRECOM(6 * 28 + 4), sg * 100.0, 1e-12) << is;
    EXPECT_NEAR(SRECOM.SRECOM(6 * 28 + 6), sg * -20.0, 1e-12) << is;
    // The hinge line runs along -y; B = ROTMAT(0, 0, -PI/2) DIRCOS makes the
    // vertical stay vertical and keeps the length of the force.
    const double lx = SRECOM.SRECOM(6 * 27 + 1), ly = SRECOM.SRECOM(6 * 27 + 2), lz = SRECOM.SRECOM(6 * 27 + 3);
    EXPECT_NEAR(std::hypot(lx, ly), 10.0, 1e-5) << is;
    EXPECT_NEAR(std::fabs(lz), 50.0, 1e-5) << is;
    // TOTAL FORCE takes the hinge reaction in the fixed axes.
    EXPECT_NEAR(SRECOM.SRECOM(6 * 24 + 3), sg * 50.0, 1e-12) << is;
  }
  STSCOM.NSTRUC = 2;
  PRINT1(2, 0.0, 0.0, 1);
  EXPECT_EQ(SRECOM.SRECOM(6 * 28 + 3), 0.0);  // the lead barge of two structures has no hinge rows
}

// The detailed traces: level 3 the loads and the relative motions, level 4
// the intermediate blocks, each structure its own.
TEST_F(StepPrint, TraceLevelsThreeAndFourShowTheRelativeMotions) {
  ASSERT_EQ(tw::test::open_new_unit(UNITCOM.NTRC, dir / "trace.txt"), 0);
  optflg(OPT_TRCE) = 1;
  TRCCOM.NTRACE = 1;
  TRCCOM.TRNAME(1) = "PRINT1  ";
  TIMCOM.NCNPT = 1;
  ROKCOM.NCONST = 1;
  const double eye[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  for (int is = 1; is <= 3; ++is) tw::launch::set_tmat(is, eye);
  for (int level : {3, 4}) {
    TRCCOM.ITRACE(1, 1) = level;
    for (int is = 1; is <= 3; ++is) PRINT1(is, 0.0, 0.0, 1);
  }
  tw::units::close(UNITCOM.NTRC);
  const auto t = dir.lines("trace.txt");
  EXPECT_EQ(count(t, " TOTFRA"), 6);
  for (const char* label : {" POSN  ", " VEL   ", " RPOSN ", " RVEL  "}) EXPECT_EQ(count(t, label), 2) << label;
  EXPECT_EQ(count(t, " CALCULATION OF ROCKER PIN PSN/VEL/ACC"), 2);
  EXPECT_EQ(count(t, " TOTAL FORCES AT HINGE FOR BARGE 1"), 2);
  EXPECT_EQ(count(t, " TOTAL FORCES AT HINGE FOR BARGE 2"), 2);
  EXPECT_EQ(count(t, " CALCULATION OF RELATIVE JACKET POSITION"), 1);
  EXPECT_EQ(count(t, " CALCULATION OF RELATIVE BARGE POSITION"), 1);
  EXPECT_EQ(count(t, " XAJT  "), 1);
  EXPECT_EQ(count(t, " RABT  "), 1);
}

}  // namespace
