// Element diagnostics: selection, page layout, and the loads moved to the
// rocker pin with their running sum.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "common/area.h"
#include "common/elmcom.h"
#include "common/elmwrk.h"
#include "common/frcwrk.h"
#include "common/lstcom.h"
#include "common/prnwrk.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "common/trccom.h"
#include "common/unitcom.h"
#include "decks/options.h"
#include "framework/units.h"
#include "hydro/element_dump.h"
#include "support/run_dir.h"
#include "trace_bench.h"

namespace {

using Lines = std::vector<std::string>;

// The numbers of a printed row (blank-separated tokens read as numbers).
std::vector<double> numbers_of(const std::string& line) {
  std::istringstream in(line);
  std::vector<double> v;
  std::string tok;
  while (in >> tok) v.push_back(std::stod(tok));
  return v;
}

class Dump : public tw::test::TraceBench {
 protected:
  void SetUp() override {
    TraceBench::SetUp();
    TIMCOM.IPGFST = 1;  // pages after the first: NEWPAG writes its page break
    entry("DUMP    ", 1);
    for (int is = 1; is <= 3; ++is) STSCOM.STSPOS(1, is) = 10.0 * is;
  }

  // Element IEL of type TYPE with its load vectors filled from a seed.
  static void element(int iel, int type, double seed) {
    ELMCOM.ELMTOP(3, iel) = 100 + iel;
    ELMCOM.ELMTOP(6, iel) = type;
    for (int c = 1; c <= 6; ++c)
      for (int v = 1; v <= 9; ++v) ELMWRK.ELMFRC(c, v) = seed + 10 * v + c;
    for (int i = 1; i <= 12; ++i) ELMWRK.XN(i) = seed + i;
  }
};

TEST_F(Dump, NothingWithoutTracingOrWithoutTheEntry) {
  element(1, 1, 0.0);
  TIMCOM.NCNPT = 1;
  PRNWRK.TOTEX.fill(5.0);
  optflg(OPT_TRCE) = 0;
  DUMP(1, 1, 8);
  optflg(OPT_TRCE) = 1;
  TRCCOM.TRNAME(1) = "HLPRIS  ";
  DUMP(1, 1, 8);
  EXPECT_TRUE(printed().empty());
  EXPECT_EQ(PRNWRK.TOTEX(3), 5.0);
  EXPECT_TRUE(traced().empty());
}

TEST_F(Dump, PageLayoutOfOneElement) {
  element(7, 1, 0.5);
  STSCOM.STSPOS(4, 2) = 0.1;  // radians, printed in degrees
  STSCOM.STSVEL(3, 2) = -2.5;
  LSTCOM.TIMNOW = 12.25;
  LSTCOM.DT(4) = 0.05;
  ELMWRK.WMASS = 3.0;
  ELMWRK.ETAC = -0.25;
  ELMWRK.RCG(2) = 4.0;
  ELMWRK.VEL2(1) = 6.0;
  ELMWRK.ACCL(6) = 7.0;
  FRCWRK.ADDL(2, 3) = 8.0;
  ELMWRK.ADDG(5, 1) = 9.0;
  TIMCOM.NCNPT = 1;  // structure 2 never gets a pin block
  DUMP(7, 2, 8);
  const Lines l = printed();
  ASSERT_GE(l.size(), 34u);
  EXPECT_EQ(l[0].substr(0, 1), "\f");
  EXPECT_EQ(l[2], " DETAILED DIAGNOSTICS OF EACH ELEMENT ON STRUCTURE  2 AT TIME=   12.2500 TIME STEP=  0.050000");
  EXPECT_EQ(l[3], " " + std::string(86, '*'));
  EXPECT_EQ(l[5], " " + std::string(78, '-'));
  EXPECT_EQ(l[6].substr(0, 13), " POSITION    ");
  const auto pos = numbers_of(l[6].substr(13));
  ASSERT_EQ(pos.size(), 6u);
  EXPECT_NEAR(pos[0], 20.0, 1e-3);
  EXPECT_NEAR(pos[3], 5.730, 1e-3);  // 0.1 rad
  EXPECT_NEAR(numbers_of(l[7].substr(13))[2], -2.5, 1e-3);
  EXPECT_EQ(l[8].substr(0, 13), " ACCELERATION");
  for (double v : numbers_of(l[9])) EXPECT_EQ(v, 0.0);  // the pin row of a body at rest
  EXPECT_EQ(l[10], " EL NO. L.C. CASE       1          2          3          4          5          6          7      ");
  EXPECT_EQ(l[11], "                        8          9         10         11         12         13         14");
  EXPECT_EQ(l[12], " " + std::string(95, '-'));
  const auto e1 = numbers_of(l[13]);
  ASSERT_EQ(e1.size(), 10u);
  EXPECT_EQ(e1[0], 7);
  EXPECT_EQ(e1[1], 107);
  EXPECT_EQ(e1[2], 8);
  EXPECT_NEAR(e1[3], 1.5, 1e-3);
  const auto e2 = numbers_of(l[14]);
  ASSERT_EQ(e2.size(), 7u);
  EXPECT_NEAR(e2[4], 12.5, 1e-3);
  EXPECT_NEAR(e2[5], 3.0, 1e-3);
  EXPECT_NEAR(e2[6], -0.25, 1e-3);
  EXPECT_EQ(l[16], " " + std::string(78, '-'));
  EXPECT_EQ(l[17].substr(0, 19), " POSITION(LOC AXIS)");
  EXPECT_EQ(numbers_of(l[17].substr(19)).size(), 3u);
  EXPECT_NEAR(numbers_of(l[18].substr(19))[3], 6.0, 1e-2);
  EXPECT_NEAR(numbers_of(l[19].substr(19))[5], 7.0, 1e-2);
  EXPECT_EQ(l[20], "   A D D E D    M A S S    M A T R I X      HYDROSTATIC  DRAG       SLAM    CENTRIFUGAL  INERTIA ");
  EXPECT_EQ(l[21], std::string(42, ' ') + "   FORCE       FORCE     FORCE(AM) FORCE(AM)   FORCE(AM) ");
  EXPECT_EQ(l[22], " " + std::string(117, '-'));
  EXPECT_EQ(l[23], " L O C A L ");
  // Local row 2: ADDL(2, .), HSTL, DRGL, SLML, a blank field, AMIL.
  const auto loc2 = numbers_of(l[25]);
  ASSERT_EQ(loc2.size(), 11u);
  EXPECT_EQ(loc2[0], 2);
  EXPECT_NEAR(loc2[3], 8.0, 1e-2);
  EXPECT_NEAR(loc2[7], 0.5 + 20 + 2, 1e-2);  // HSTL(2)
  EXPECT_NEAR(loc2[10], 0.5 + 90 + 2, 1e-2);  // AMIL(2)
  EXPECT_EQ(l[25].substr(l[25].size() - 22, 11), std::string(11, ' '));
  EXPECT_EQ(l[30], " G L O B A L");
  const auto glo5 = numbers_of(l[35]);
  ASSERT_EQ(glo5.size(), 12u);
  EXPECT_NEAR(glo5[1], 9.0, 1e-2);
  EXPECT_NEAR(glo5[7], 0.5 + 10 + 5, 1e-2);   // HSTG(5)
  EXPECT_NEAR(glo5[10], 0.5 + 70 + 5, 1e-2);  // CFGG(5)
  EXPECT_EQ(tw::test::count_lines_with(l, "R P I N"), 0);
  EXPECT_EQ(l.size(), 37u);

  // Level 1: the name line on the trace unit.
  const Lines t = traced();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0], " *DUMP    * IJ2 NSI NCS       7       2       8");
}

TEST_F(Dump, TypeAndStateFiltersAndLevelZero) {
  TRCCOM.ITRACE(1, 1) = 0;
  TRCCOM.ITRACE(2, 1) = 11;  // TRIA only
  element(1, 1, 0.0);
  DUMP(1, 1, 8);
  element(2, -11, 0.0);  // the type code is read without its sign
  DUMP(2, 1, 8);
  TRCCOM.ITRACE(3, 1) = 8;  // ... and only the fully wet ones
  element(3, 11, 0.0);
  DUMP(3, 1, 5);
  DUMP(3, 1, 8);
  const Lines l = printed();
  EXPECT_EQ(tw::test::count_lines_with(l, "DETAILED DIAGNOSTICS"), 2);
  const auto i1 = tw::test::find_line(l, " EL NO.");
  ASSERT_NE(i1, std::string::npos);
  EXPECT_EQ(numbers_of(l[i1 + 3])[0], 2);
  const auto i2 = tw::test::find_line(l, " EL NO.", i1 + 1);
  ASSERT_NE(i2, std::string::npos);
  EXPECT_EQ(numbers_of(l[i2 + 3])[0], 3);
  EXPECT_EQ(numbers_of(l[i2 + 3])[2], 8);
  EXPECT_TRUE(traced().empty());  // level 0 drops the name line
}

TEST_F(Dump, PinLoadsAndTheirRunningSumWhileSupported) {
  TIMCOM.NCNPT = 1;
  // Rocker-pin axes turned 90 degrees about z: pin x = global y, pin y = -global x.
  LSTCOM.RPADC(1, 2) = 1.0;
  LSTCOM.RPADC(2, 1) = -1.0;
  LSTCOM.RPADC(3, 3) = 1.0;
  LSTCOM.RPAORG(1) = 14.0;
  LSTCOM.RPAORG(2) = 1.0;
  LSTCOM.RPAORG(3) = -2.0;
  STSCOM.STSVEL(4, 1) = 0.2;
  STSCOM.STSVEL(6, 1) = 0.1;
  STSCOM.STSACC(5, 1) = 0.3;
  STSCOM.STSACC(1, 1) = 1.5;
  PRNWRK.TOTINR(1) = 2.0;
  PRNWRK.TOTINR(6) = 1.0;

  // r = RPAORG - G1 (the jacket's position, for structure 3 as well).
  const double r[3] = {14.0 - 10.0, 1.0, -2.0};
  double want[6] = {};
  auto add_expected = [&]() {
    for (int v : {1, 3, 5, 7, 8}) {  // HSTG, DRGG, SLMG, CFGG, AMIG
      const double f[3] = {ELMWRK.ELMFRC(1, v), ELMWRK.ELMFRC(2, v), ELMWRK.ELMFRC(3, v)};
      const double m[3] = {ELMWRK.ELMFRC(4, v) + f[1] * r[2] - f[2] * r[1],
                           ELMWRK.ELMFRC(5, v) + f[2] * r[0] - f[0] * r[2],
                           ELMWRK.ELMFRC(6, v) + f[0] * r[1] - f[1] * r[0]};
      const double turned[6] = {f[1], -f[0], f[2], m[1], -m[0], m[2]};
      for (int i = 0; i < 6; ++i) want[i] += turned[i];
    }
  };
  PRNWRK.TOTEX.fill(99.0);  // element 1 clears it
  element(1, 1, 0.0);
  DUMP(1, 1, 8);
  add_expected();
  element(2, 1, 1.0);
  DUMP(2, 1, 8);
  add_expected();
  element(3, 1, 2.0);
  DUMP(3, 2, 8);  // structure 2: no pin block, not summed
  element(4, 1, 3.0);
  DUMP(4, 3, 8);
  add_expected();
  for (int i = 1; i <= 6; ++i) EXPECT_NEAR(PRNWRK.TOTEX(i), want[i - 1], 1e-12) << i;
  EXPECT_EQ(ELMWRK.RCG(1), r[0]);  // the pin arm is left in RCG

  const Lines l = printed();
  EXPECT_EQ(tw::test::count_lines_with(l, " A T   R P I N"), 3);
  // The printed TOTEX of the last element is the sum of every pin load
  // printed since element 1 (print precision).
  std::vector<std::size_t> pins;
  for (std::size_t i = tw::test::find_line(l, " A T   R P I N"); i != std::string::npos;
       i = tw::test::find_line(l, " A T   R P I N", i + 1))
    pins.push_back(i);
  ASSERT_EQ(pins.size(), 3u);
  for (int k = 0; k < 6; ++k) {
    double sum = 0.0;
    for (std::size_t p : pins) {
      const auto row = numbers_of(l[p + 2 + k]);
      ASSERT_EQ(row.size(), 10u);
      for (int j = 5; j < 10; ++j) sum += row[j];
    }
    const double printed = numbers_of(l[pins[2] + 2 + k])[4];
    EXPECT_NEAR(printed, sum, 1e-3 * std::fabs(sum) + 1e-2) << k + 1;
  }
  EXPECT_EQ(l[pins[0] + 1], "       GYRO       MASS*A     TOTINR     TOTEX");

  // The fourth motion row of element 1: the pin's acceleration as a point of
  // the jacket, a + alpha x r + w x (w x r), then alpha.
  const auto m4 = numbers_of(l[9]);
  ASSERT_EQ(m4.size(), 6u);
  const double w[3] = {0.2, 0.0, 0.1}, al[3] = {0.0, 0.3, 0.0};
  const double wr[3] = {w[1] * r[2] - w[2] * r[1], w[2] * r[0] - w[0] * r[2], w[0] * r[1] - w[1] * r[0]};
  const double ax = 1.5 + (al[1] * r[2] - al[2] * r[1]) + (w[1] * wr[2] - w[2] * wr[1]);
  const double az = (al[0] * r[1] - al[1] * r[0]) + (w[0] * wr[1] - w[1] * wr[0]);
  EXPECT_NEAR(m4[0], ax, 1e-3 * std::fabs(ax));
  EXPECT_NEAR(m4[2], az, 1e-3 * std::fabs(az));
  EXPECT_NEAR(m4[4], 0.3, 1e-4);  // alpha in radians

  // TOTINR is turned as a copy: every print shows the same moved vector.
  EXPECT_EQ(PRNWRK.TOTINR(1), 2.0);
  EXPECT_EQ(numbers_of(l[pins[0] + 2])[3], numbers_of(l[pins[2] + 2])[3]);
}

}  // namespace
