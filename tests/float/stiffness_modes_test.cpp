// The stiffness modes of a structure's block and the report's ballast
// shares: a heave-pitch block coupled only by the offset of the centre of
// flotation decouples there (heave K33/W, pitch K55F/W), a negative roll is
// unstable, and the section of the control-flooded members prints cleanly
// when their flood fluid weighs nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/anlcom.h"
#include "common/eqmcom.h"
#include "common/fldcom.h"
#include "common/fltcom.h"
#include "common/fsqcom.h"
#include "common/phycom.h"
#include "common/stfwrk.h"
#include "common/stscom.h"
#include "float/float_reports.h"
#include "float_fixture.h"

namespace {

using tw::flt::Mode;
using tw::flt::stiffness_modes;

class StiffnessModes : public tw::test::FloatTest {};

// K about the centre of gravity of a waterplane whose centre lies xF aft:
// K35 = -xF K33, K55 = K55F + xF2 K33.  Moved to the centre of flotation the
// heave and pitch modes are K33/W and K55F/W, pure heave and pure pitch.
// Taken about the wrong side (the skew's sign turned) they stay coupled.
TEST_F(StiffnessModes, MovedToTheCentreOfFlotationHeaveAndPitchDecouple) {
  const double w = 2.0e6, k33 = 3.0e6, k55f = 4.0e8, k44 = 5.0e7, xf = -6.0;
  double k[36] = {};
  auto at = [&](int i, int j) -> double& { return k[(i - 1) + 6 * (j - 1)]; };
  at(3, 3) = k33;
  at(3, 5) = at(5, 3) = -xf * k33;
  at(5, 5) = k55f + xf * xf * k33;
  at(4, 4) = k44;
  Mode m[6];
  stiffness_modes(k, w, 1.0, xf, 0.0, 0.0, m);
  EXPECT_NEAR(m[2].value, k33 / w, 1e-12 * k33 / w);
  EXPECT_NEAR(m[4].value, k55f / w, 1e-12 * k55f / w);
  EXPECT_NEAR(m[3].value, k44 / w, 1e-12 * k44 / w);
  EXPECT_EQ(std::string(m[2].cls), " STABLE   ");
  EXPECT_NEAR(std::fabs(m[2].shape[2]), 1.0, 1e-12);
  EXPECT_NEAR(m[2].shape[4], 0.0, 1e-12);
  for (int i : {0, 1, 5}) EXPECT_EQ(std::string(m[i].cls), " NEUTRAL  ") << i;

  Mode wrong[6];
  stiffness_modes(k, w, 1.0, -xf, 0.0, 0.0, wrong);
  EXPECT_GT(std::fabs(wrong[2].value - k33 / w), 1e-3 * k33 / w);

  // Without a waterplane the block is taken as it stands: still coupled.
  Mode untouched[6];
  stiffness_modes(k, w, 0.0, xf, 0.0, 0.0, untouched);
  EXPECT_GT(std::fabs(untouched[2].value - k33 / w), 1e-3 * k33 / w);
}

// The classes by the tolerances: 5.0e-4 of the weight for modes 1-3, 5.0e-3
// for 4-6; a negative value beyond them is unstable.
TEST_F(StiffnessModes, ClassesByTheirTolerances) {
  const double w = 1.0;
  double k[36] = {};
  const double diag[6] = {4.0e-4, -1.0, 1.0, 4.0e-3, -2.0, 6.0e-3};
  for (int i = 0; i < 6; ++i) k[7 * i] = diag[i];
  Mode m[6];
  stiffness_modes(k, w, 0.0, 0.0, 0.0, 0.0, m);
  const char* want[6] = {" NEUTRAL  ", "*UNSTABLE*", " STABLE   ", " NEUTRAL  ", "*UNSTABLE*", " STABLE   "};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(std::string(m[i].cls), want[i]) << i;
}

// The unused share of the ballast: its integer per cent, and 100 / 0 when
// the total is 0 (no ratio to take).
TEST_F(StiffnessModes, BallastSharesWithAndWithoutATotal) {
  const tw::flt::BallastShares s = tw::flt::ballast_shares(2.0, 3.0);
  EXPECT_EQ(s.pn, 66);
  EXPECT_EQ(s.pu, 34);
  const tw::flt::BallastShares none = tw::flt::ballast_shares(0.0, 0.0);
  EXPECT_EQ(none.pn, 100);
  EXPECT_EQ(none.pu, 0);
}

// An equilibrium report of a structure whose sequence has control-flooded
// members of no weight: the three ballast lines with 100 and 0 per cent.
TEST_F(StiffnessModes, BallastSectionWithNoFloodWeightPrintsCleanly) {
  const double inr[3] = {1.0e4, 1.0e4, 1.0e4}, pos[6] = {0, 0, -1, 0, 0, 0};
  place(1, 1.0e4, inr, pos);
  ANLCOM.NANAL = 1;
  const int words[10] = {1, 0, 1, 1, 1, 1, 1, 1, 0, 0};
  for (int k = 1; k <= 10; ++k) ANLCOM.NADEFS(k, 1) = words[k - 1];
  FSQCOM.NFSEQ(1, 1) = 2;
  FSQCOM.TOTCFB(1) = 0.0;
  FLDCOM.BALTOT(1) = 0.0;
  for (int i = 1; i <= 6; ++i) EQMCOM.STRLHS(i, i) = 1.0e5;
  STFWRK.ICONV = 1;
  PRINFP(1, 1, 1, 1, 1, 1);
  EXPECT_EQ(count_printed("     BUOYANCY OF UNFLOODED MEMBERS(100 PER CENT OF TOTAL)         UNUSED BALLAST =  0.0000D+00"),
            1);
  EXPECT_EQ(count_printed("     WEIGHT OF ENCLOSED WATER     (  0 PER CENT OF TOTAL)           USED BALLAST ="), 1);
  EXPECT_EQ(count_printed("TOTAL BALLAST =  0.0000D+00"), 1);
}

}  // namespace
