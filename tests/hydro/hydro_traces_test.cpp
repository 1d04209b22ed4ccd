// Trace output of the wave and prism routines: what the TRACE entries select.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/area.h"
#include "common/elmcom.h"
#include "common/geocom.h"
#include "common/lstcom.h"
#include "common/nodcom.h"
#include "common/stscom.h"
#include "common/trccom.h"
#include "common/unitcom.h"
#include "common/wavcom.h"
#include "decks/options.h"
#include "framework/units.h"
#include "hydro/prism.h"
#include "hydro/waves.h"
#include "support/run_dir.h"
#include "trace_bench.h"

namespace {

using HydroTraces = tw::test::TraceBench;

TEST_F(HydroTraces, CpwaveTracesOnlyTheWaveItsEntryNames) {
  // The last argument picks the wave and must match the CPWAVE(2) call below.
  entry("CPWAVE  ", 2, 2);
  WAVCOM.NWAVE = 2;
  for (int i = 1; i <= 2; ++i) {
    WAVCOM.WAVPRD(i) = 5.0 * i;
    WAVCOM.WAVLEN(i) = 40.0 * i;
  }
  CPWAVE(1);
  CPWAVE(2);
  const auto t = traced();
  // One heading and eight labelled lines come from wave 2 alone; output for wave 1 would raise the
  // count. The assertion also guards the fixed indexes that follow.
  ASSERT_EQ(t.size(), 9u);
  EXPECT_EQ(t[0], " *CPWAVE  * IWAVE       2");
  const char* labels[8] = {" WHT", " WPRD", " WDIRN", " NWAVTH", " WAVEL", " WNUMB", " WFREQ", " WVPHAS"};
  // Searching from position 0 and expecting 0 makes this a prefix test, so it fixes the order of
  // the lines but not their values.
  for (int k = 0; k < 8; ++k) EXPECT_EQ(t[k + 1].rfind(labels[k], 0), 0u) << labels[k];
  // Labelled values: reals 1PE15.7, integers I8 (the period of wave 2).
  EXPECT_EQ(t[1], " WHT  0.0000000E+00");
  // The loop gave wave 2 a period of 5.0 * 2 = 10; wave 1 would print 5.
  EXPECT_EQ(t[2], " WPRD  1.0000000E+01");
  EXPECT_EQ(t[4].size(), std::string(" NWAVTH").size() + 8);
}

TEST_F(HydroTraces, HlprisTraceLabelsAtLevelTwo) {
  entry("HLPRIS  ", 2);
  STSCOM.HYDFAC(1) = 1.0;
  LSTCOM.STRAX1(1, 1) = LSTCOM.STRAX2(2, 1) = LSTCOM.STRAX3(3, 1) = 1.0;
  // A right triangle in the plane x = 0, with corners on both sides of z = 0: its sloping side
  // crosses that level at y = 1.5.
  const double q[3][3] = {{0, 0, -2}, {0, 0, 2}, {0, 3, -2}};
  for (int k = 1; k <= 3; ++k) {
    NODCOM.NODX(k) = q[k - 1][0];
    NODCOM.NODY(k) = q[k - 1][1];
    NODCOM.NODZ(k) = q[k - 1][2];
    ELMCOM.ELMTOP(k, 1) = k;
  }
  ELMCOM.ELMTOP(5, 1) = 1;
  // This value returns as the upper end of the interval in the DINTER line.
  GEOCOM.GEOPAR(1, 1) = 8.0;
  int istat = 0;
  double zmax = 0, zmin = 0;
  HLPRIS(1, 1, istat, zmax, zmin);
  const auto t = traced();
  // One interval (a level axis), three Gauss points with six lines each.
  for (const char* label : {" NCS   ", " DINTER", " VOL   ", " VOLXYZ", " HSTL  ", " HSTG  ", " HSTF  "})
    EXPECT_EQ(tw::test::count_lines_with(t, label), 1) << label;
  for (const char* label : {" SECTION NUMBER", " GAUSS POINT", " GAUSSW", " X SECT", " AREAT ", " A     "})
    EXPECT_EQ(tw::test::count_lines_with(t, label), 3) << label;
  // Labelled values: integers I8; reals 1PE15.7, more than six below the label.
  EXPECT_EQ(t[0], " *HLPRIS  * NSI IEL       1       1");
  EXPECT_EQ(t[1], " NCS          1");
  EXPECT_EQ(t[2], " DINTER  0.0000000E+00  8.0000000E+00");
  // Adding to i rather than subtracting from the unsigned size avoids wraparound on a short trace.
  for (std::size_t i = 0; i + 2 < t.size(); ++i) {
    if (t[i] != " X SECT") continue;
    // Nine reals of width 15 wrap after six: 6 * 15 = 90, then 3 * 15 = 45.
    EXPECT_EQ(t[i + 1].size(), 90u);
    EXPECT_EQ(t[i + 2].size(), 45u);
  }
  EXPECT_EQ(tw::test::count_lines_with(t, " X SECT"), 3);
}

}  // namespace
