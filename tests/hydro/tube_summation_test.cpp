// Tube force summation: a tube's loads about its structure's reference point
// and into the structure's totals, through the whole element chain HLTUBE,
// CLTBDC, DATUBE, SSTUBE with the model tables filled directly.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "common/area.h"
#include "common/cutcom.h"
#include "common/elmcom.h"
#include "common/elmwrk.h"
#include "common/frccom.h"
#include "common/frcwrk.h"
#include "common/geocom.h"
#include "common/hydcom.h"
#include "common/lstcom.h"
#include "common/nodcom.h"
#include "common/phycom.h"
#include "common/stfwrk.h"
#include "common/stscom.h"
#include "common/wavcom.h"
#include "decks/deck_waves.h"
#include "hydro/element_dump.h"
#include "hydro/tube_hydrostatics.h"
#include "hydro/tube_kinematics.h"
#include "hydro/tube_morison.h"
#include "hydro/tube_summation.h"
#include "hydro/waves.h"
#include "numerics/vecmat.h"
#include "trace_bench.h"
#include "tube_bench.h"

namespace {

constexpr double kPi = double(3.141592f);

// The chain of one tube element of structure 1, tables filled by hand.
class Summation : public tw::test::TraceBench {
 protected:
  static constexpr double kD = 1.2, kCd = 0.9;

  void SetUp() override {
    TraceBench::SetUp();
    tw::test::tube_structure();
  }

  /// Tube element E from P1 to P2 (model coordinates of structure 1 placed at the origin).
  static void tube(int e, const double p1[3], const double p2[3], double ca) {
    tw::test::tube_element(e, p1, p2, kD, 0.03);
    GEOCOM.GEOPAR(e, 6) = kCd;
    GEOCOM.GEOPAR(e, 7) = ca;
  }
  /// The element chain of element E; its immersion state.
  static int chain(int e) {
    int istat = 0;
    double zmax = 0, zmin = 0;
    HLTUBE(1, e, istat, zmax, zmin, 1);
    if (istat == 7) return istat;
    CLTBDC(1, e);
    DATUBE(1, e, istat);
    SSTUBE();
    return istat;
  }
  static void wave(double period, double amp, double phase) {
    WAVCOM.NWAVE = 1;
    WAVCOM.WAVPRD(1) = period;
    WAVCOM.WAVFRQ(1) = 2 * PHYCOM.PI / period;
    WAVCOM.WAVAMP(1) = amp;
    WAVCOM.WAVPHS(1) = phase;
    CALCWN(WAVCOM.WAVFRQ(1), WAVCOM.WAVNUM(1));
    WAVCOM.WAVLEN(1) = 2 * PHYCOM.PI / WAVCOM.WAVNUM(1);
  }
  static double am(double ca, double len) { return ca * PHYCOM.RHOW * kPi * kD * kD / 4 * len; }

  /// The values of the first trace line beginning with LABEL (a label of its own).
  std::vector<double> traced_values(const std::string& label) {
    for (const std::string& line : traced()) {
      if (line.rfind(label, 0) != 0 || line.size() <= label.size() || line[label.size()] != ' ') continue;
      std::istringstream in(line.substr(label.size()));
      std::vector<double> v;
      double x;
      while (in >> x) v.push_back(x);
      return v;
    }
    return {};
  }
};

// A submerged tube at rest, inclined: ADDG is GCA ADDL GCA^T, symmetric and
// positive semi-definite; its translational block is R ADDL R^T (R = TLOC^T);
// all loads go into the totals, twice for two tubes; at rest there is no
// centrifugal or gyroscopic load, and without waves no wave load.
TEST_F(Summation, AddedMassAboutTheReferencePointAndTheTotals) {
  const double p1[3] = {3, -2, -15}, p2[3] = {7, 4, -11};
  tube(1, p1, p2, 1.5);
  STSCOM.UCURX = 0.8;
  ASSERT_EQ(chain(1), 8);
  const auto& g = ELMWRK.ADDG;
  double scale = 0.0;
  for (int j = 1; j <= 6; ++j)
    for (int i = 1; i <= 6; ++i) scale = std::fmax(scale, std::fabs(g(i, j)));
  for (int j = 1; j <= 6; ++j)
    for (int i = 1; i <= 6; ++i) EXPECT_NEAR(g(i, j), g(j, i), 1e-12 * scale) << i << j;
  // x^T ADDG x >= 0 for a spread of directions.
  for (int t = 0; t < 200; ++t) {
    double x[6], gx[6], q = 0.0;
    for (int k = 0; k < 6; ++k) x[k] = std::sin(1.7 * t + 2.3 * k * k + 0.4 * k);
    MATVEC(g, x, gx, 6);
    VECDOT(x, gx, q, 6);
    EXPECT_GE(q, -1e-12 * scale) << t;
  }
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) {
      double rar = 0.0;
      for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= 3; ++l) rar += ELMWRK.TLOC(k, i) * FRCWRK.ADDL(k, l) * ELMWRK.TLOC(l, j);
      EXPECT_NEAR(g(i, j), rar, 1e-12 * scale) << i << j;
    }
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(ELMWRK.CFGG()(k), 0.0);
    EXPECT_EQ(FRCWRK.FRKL(k), 0.0);
    EXPECT_EQ(FRCWRK.WVIG(k), 0.0);
    EXPECT_EQ(ELMWRK.AMIL()(k), 0.0);
    EXPECT_EQ(FRCCOM.AMIF(k), 0.0);
  }
  // The current's drag in global axes is GCA DRGL, and the totals hold the element's.
  double drgg[6];
  MATVEC(FRCWRK.GCA, ELMWRK.DRGL(), drgg, 6);
  for (int k = 1; k <= 6; ++k) {
    EXPECT_NEAR(ELMWRK.DRGG()(k), drgg[k - 1], 1e-12 * std::fabs(drgg[0]));
    EXPECT_EQ(FRCCOM.DRGF(k), ELMWRK.DRGG()(k));
    EXPECT_EQ(FRCCOM.HSTF(k), ELMWRK.HSTG()(k));
  }
  EXPECT_GT(ELMWRK.DRGG()(1), 0.0);  // the current pushes the member along +x
  // Buoyancy about the reference point: up, with its moment about the origin.
  const double b = PHYCOM.RHOW * PHYCOM.GRAV * CUTCOM.VOL;
  EXPECT_NEAR(FRCCOM.HSTF(3), b, 1e-12 * b);
  EXPECT_NEAR(FRCCOM.HSTF(4), 1.0 * b, 1e-12 * b);   // y of the centre of buoyancy
  EXPECT_NEAR(FRCCOM.HSTF(5), -5.0 * b, 1e-12 * b);  // -x of it
  const double addm = HYDCOM.ADDM(2, 2);
  tube(2, p1, p2, 1.5);
  chain(2);
  EXPECT_NEAR(HYDCOM.ADDM(2, 2), 2 * addm, 1e-12 * addm);
  EXPECT_NEAR(FRCCOM.HSTF(3), 2 * b, 1e-12 * b);
}

// Turning at OM about the vertical through the origin, a submerged tube along
// y at radius r: CFGG = ADDG's translational columns times OM^2 r outward,
// that is the added mass (sway of the member) times OM^2 r along +x; the
// local angular velocity has no axial part, so no gyroscopic term.
TEST_F(Summation, CentrifugalLoadOfTheAddedMass) {
  const double r = 12.0, len = 8.0, om = 0.3, ca = 1.0;
  const double p1[3] = {r, 0, -10}, p2[3] = {r, len, -10};
  tube(1, p1, p2, ca);
  STSCOM.STSVEL(6, 1) = om;
  chain(1);
  const double m = am(ca, len);
  EXPECT_NEAR(ELMWRK.CFGG()(1), m * om * om * r, 1e-12 * m * om * om * r);
  EXPECT_NEAR(ELMWRK.CFGG()(2), 0.0, 1e-12 * m);
  EXPECT_NEAR(ELMWRK.CFGG()(3), 0.0, 1e-12 * m);
  EXPECT_EQ(FRCCOM.CFGF(1), ELMWRK.CFGG()(1));

  // Rolling about the member's own axis and turning about z: the
  // gyroscopic vector (0, -A26 w1 w2, A35 w1 w3, -A46 w1 w2, A55 w1 w3, -A66 w1 w2).
  tw::reset_all_areas();
  SetUp();
  tube(1, p1, p2, ca);
  STSCOM.STSVEL(5, 1) = 0.2;  // about y: the member's axis
  STSCOM.STSVEL(6, 1) = om;
  chain(1);
  const double w1 = 0.2, w3 = om;  // local x = y, local z = z
  double q[3], wr[3];
  VECCRS(FRCWRK.WSTR, ELMWRK.RCG, wr);
  VECCRS(FRCWRK.WSTR, wr, q);
  double gl[6] = {0, 0, FRCWRK.ADDL(3, 5) * w1 * w3, 0, FRCWRK.ADDL(5, 5) * w1 * w3, 0}, gg[6];
  MATVEC(FRCWRK.GCA, gl, gg, 6);
  for (int i = 1; i <= 6; ++i) {
    const double cf = ELMWRK.ADDG(i, 1) * q[0] + ELMWRK.ADDG(i, 2) * q[1] + ELMWRK.ADDG(i, 3) * q[2];
    EXPECT_NEAR(ELMWRK.CFGG()(i), cf + gg[i - 1], 1e-12 * m * len * len) << i;
  }
  EXPECT_NE(gg[2], 0.0);
}

// In a wave: FRKL(2) is the displaced mass times the local y acceleration at
// mid-length, whatever the added-mass coefficient; WVIL the added mass's
// share; with no added mass FRKL keeps only its axial part.
TEST_F(Summation, WaveLoadsOfASubmergedTube) {
  wave(9.0, 1.5, 0.4);
  const double p1[3] = {-3, 0, -8}, p2[3] = {4, 1, -5};
  for (double ca : {0.5, 2.0, 0.0}) {
    tw::reset_all_areas();
    SetUp();
    wave(9.0, 1.5, 0.4);
    tube(1, p1, p2, ca);
    ASSERT_EQ(chain(1), 8);
    const double len = ELMWRK.XN(12);
    const double mv = PHYCOM.RHOW * CUTCOM.VOL;
    const auto& a = ELMWRK.ACCL;
    EXPECT_NEAR(FRCWRK.FRKL(1), mv * a(1), 1e-12 * mv);
    if (ca > 0) {
      EXPECT_NEAR(FRCWRK.FRKL(2), mv * (a(2) + a(6) * len / 2), 1e-10 * mv) << ca;
      EXPECT_NEAR(FRCWRK.FRKL(3), mv * (a(3) - a(5) * len / 2), 1e-10 * mv) << ca;
      EXPECT_NEAR(FRCWRK.WVIL(2), am(ca, len) * (a(2) + a(6) * len / 2), 1e-10 * mv) << ca;
    } else {
      for (int k = 2; k <= 6; ++k) EXPECT_EQ(FRCWRK.FRKL(k), 0.0);
    }
    EXPECT_EQ(FRCWRK.WVIL(1), 0.0);
    double frkg[6];
    MATVEC(FRCWRK.GCA, FRCWRK.FRKL, frkg, 6);
    for (int k = 1; k <= 6; ++k) {
      EXPECT_NEAR(FRCWRK.FRKG(k), frkg[k - 1], 1e-12 * mv);
      EXPECT_EQ(STFWRK.FRKF(k), FRCWRK.FRKG(k));
      EXPECT_EQ(STFWRK.WVIF(k), FRCWRK.WVIG(k));
    }
  }
}

// A submerged horizontal tube normal to a deep-water wave: in the SSTUBE
// trace (level 3) the x and z components of FRKG + WVIG have the magnitude
// rho (1 + CA) (pi D^2/4) L w^2 a e^(k z_c) at every phase, the particle
// acceleration a w^2 e^(kz) turning at constant magnitude; and DUMP's
// ACCELERATION(ORGN) row prints the local Airy acceleration.
TEST_F(Summation, InertiaInAiryWavesFromTheTrace) {
  const double period = 7.0, a = 1.1, zc = -4.0, len = 10.0, ca = 1.0;
  for (double phase : {0.0, 1.1, 2.5}) {
    tw::reset_all_areas();
    SetUp();
    entry("SSTUBE  ", 3);
    entry("DUMP    ", 0);
    wave(period, a, phase);
    const double p1[3] = {0, -len / 2, zc}, p2[3] = {0, len / 2, zc};
    tube(1, p1, p2, ca);
    ASSERT_EQ(chain(1), 8);
    DUMP(1, 1, 8);
    const std::vector<double> frkg = traced_values(" FRKG"), wvig = traced_values(" WVIG");
    ASSERT_EQ(frkg.size(), 6u);
    ASSERT_EQ(wvig.size(), 6u);
    const double w = WAVCOM.WAVFRQ(1), k = WAVCOM.WAVNUM(1);
    const double expect = PHYCOM.RHOW * (1 + ca) * (M_PI * kD * kD / 4) * len * w * w * a * std::exp(k * zc);
    EXPECT_NEAR(std::hypot(frkg[0] + wvig[0], frkg[2] + wvig[2]), expect, 1e-5 * expect) << phase;

    // The printed local acceleration, E10.2, against the wave's.
    CPWAVE(1);
    const auto kin = tw::hydro::wave_kinematics(CWVCOM, PHYCOM.DEPTH, p1, tw::hydro::wave_time());
    double local[3];
    MATVEC(ELMWRK.TLOC, kin.acc, local, 3);
    tw::units::flush_all();
    bool found = false;
    for (const std::string& line : dir.lines("print.txt")) {
      if (line.find("ACCELERATION(ORGN)") == std::string::npos) continue;
      std::istringstream in(line.substr(line.find(')') + 1));
      for (int i = 0; i < 3; ++i) {
        double x = 0;
        in >> x;
        EXPECT_NEAR(x, local[i], 0.005 * std::fabs(local[i]) + 1e-12) << phase << " " << i;
      }
      found = true;
    }
    EXPECT_TRUE(found);
  }
}

// The trace levels: the name line at 1, the local vectors at 2, the global
// ones at 3, the totals and GCA at 4; a 6 x 6 matrix by columns.
TEST_F(Summation, TraceLevels) {
  const double p1[3] = {0, 0, -6}, p2[3] = {0, 5, -6};
  for (int level : {1, 2, 3, 4}) {
    tw::reset_all_areas();
    SetUp();
    entry("SSTUBE  ", level);
    tube(1, p1, p2, 1.0);
    chain(1);
    const auto lines = traced();
    auto count = [&](const std::string& label) {
      int n = 0;
      for (const std::string& l : lines) n += l == label || l.rfind(label + " ", 0) == 0;
      return n;
    };
    EXPECT_EQ(count(" *SSTUBE  *"), 1) << level;
    EXPECT_EQ(count(" DRGL"), level >= 2 ? 1 : 0) << level;
    EXPECT_EQ(count(" ADDL"), level >= 2 ? 1 : 0) << level;
    EXPECT_EQ(count(" WVIG"), level >= 3 ? 1 : 0) << level;
    EXPECT_EQ(count(" ADDM"), level >= 4 ? 1 : 0) << level;
    EXPECT_EQ(count(" GCA"), level >= 4 ? 1 : 0) << level;
    if (level == 2) {
      // ADDL by columns: column 2 holds (0, AM, 0, A42, 0, AM L/2).
      for (std::size_t i = 0; i + 2 < lines.size(); ++i) {
        if (lines[i] != " ADDL") continue;
        std::istringstream in(lines[i + 2]);
        std::vector<double> col;
        double x;
        while (in >> x) col.push_back(x);
        ASSERT_EQ(col.size(), 6u);
        EXPECT_NEAR(col[1], am(1.0, 5.0), 1e-6 * am(1.0, 5.0));
        EXPECT_NEAR(col[5], am(1.0, 5.0) * 2.5, 1e-6 * am(1.0, 5.0) * 2.5);
      }
    }
  }
}

}  // namespace
