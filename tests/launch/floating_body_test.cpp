// Bodies that float: the element buoyancy of prisms and the coefficient-table
// forces driven through the rigid-body machine of a launch pass (summation,
// equations, integration), one structure, no contact.  The pass is run here
// in the order of the launch step for the calls that exist, so that the
// closed forms of a floating body can be checked without a whole job.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/cutcom.h"
#include "common/d15com.h"
#include "common/elmcom.h"
#include "common/eqmcom.h"
#include "common/geocom.h"
#include "common/hydcom.h"
#include "common/lstcom.h"
#include "common/nodcom.h"
#include "common/phycom.h"
#include "common/solcom.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "common/unitcom.h"
#include "hydro/prism.h"
#include "hydro/tube_hydrostatics.h"
#include "hydro/tube_kinematics.h"
#include "hydro/tube_morison.h"
#include "hydro/tube_summation.h"
#include "launch/coefficient_forces.h"
#include "launch/launch.h"
#include "heave_cycles.h"
#include "hydro/tube_bench.h"
#include "launch_fixture.h"
#include "main/utilities.h"
#include "numerics/solvers.h"
#include "numerics/vecmat.h"

namespace {

class FloatingBody : public tw::test::LaunchTest {
 protected:
  void SetUp() override {
    LaunchTest::SetUp();
    free_structure();
  }

  // One step of structure 1: a predictor and a corrector pass, each with the
  // element loads of ELEMENTS (prisms and tubes: their Morison loads unless
  // dry or the structure's drag and added-mass factors are both below
  // 1.0e-5), then the table forces.
  void step(const std::vector<int>& elements, bool tables) {
    one_body_step([&] {
      double zmax = STSCOM.STSPOS(3, 1), zmin = zmax;
      for (int iel : elements) {
        int istat = 0;
        if (std::abs(ELMCOM.ELMTOP(6, iel)) == 4) {
          HLTUBE(1, iel, istat, zmax, zmin, 1);
          const double none = double(1.0e-5f);
          if (istat != 7 && (STSCOM.DRGFAC(1) >= none || STSCOM.AMSFAC(1) >= none)) {
            CLTBDC(1, iel);
            DATUBE(1, iel, istat);
            SSTUBE();
          }
        } else {
          HLPRIS(1, iel, istat, zmax, zmin);
        }
      }
      if (tables) {
        DDDFRC(1, 1);
        LNSFRC(1, 1);
        RDMFRC(1, 1);
        SUMRAM(1, 1);
      }
    });
  }

  // The heave period measured over the upward crossings after the first.
  static double period(const std::vector<double>& z, double z0, double h) {
    const tw::test::Cycles cy = tw::test::cycles(z, z0, h);
    EXPECT_GE(cy.up.size(), 4u);
    return (cy.up.back() - cy.up[1]) / double(cy.up.size() - 2);
  }

  // The heave history of N steps of size H.
  std::vector<double> heave(int n, double h, const std::vector<int>& elements, bool tables) {
    LSTCOM.DT.fill(h);
    std::vector<double> z{STSCOM.STSPOS(3, 1)};
    for (int i = 0; i < n; ++i) {
      step(elements, tables);
      z.push_back(STSCOM.STSPOS(3, 1));
    }
    return z;
  }
};


TEST_F(FloatingBody, HeaveDecayFromTheCoefficientTables) {
  // m z'' + A z'' + c z' + K (z - ZCGE) = BFEQ - m g = 0:
  // wn = sqrt(K / (m + A)), zeta = c / (2 sqrt(K (m + A))), the period
  // 2 pi / (wn sqrt(1 - zeta^2)) and the log decrement 2 pi zeta / sqrt(1 - zeta^2).
  const double m = 1.0e6, a = 0.5e6, k = 1.5e6, zeta = 0.05, zcge = -2.0, z0 = 0.8;
  const double c = 2.0 * zeta * std::sqrt(k * (m + a));
  const double inr[6] = {4e7, 0, 0, 5e7, 0, 6e7};
  place(1, m, inr);
  D15COM.LINSTF(3, 3, 1) = k;
  D15COM.ADDMAS(3, 3, 1) = a;
  D15COM.LINDMP(3, 3, 1) = c;
  D15COM.EQBUOY(1) = m * PHYCOM.GRAV;
  D15COM.EQZCOG(1) = zcge;
  STSCOM.STSPOS(3, 1) = zcge + z0;

  const double h = 0.02;
  const auto z = heave(1000, h, {}, true);
  tw::test::expect_damped_heave(z, zcge, h, k, m + a, c);
}

// A box barge L x B x D of two right-angled prisms along x with a point mass
// M = RHOW L B T0 at its centre of gravity, floating at the draft T0.
class BoxBarge : public FloatingBody {
 protected:
  static constexpr double kLen = 40.0, kBeam = 12.0, kDepth = 8.0, kDraft = 5.0, kKG = 2.0;

  void build() {
    const double mass = PHYCOM.RHOW * kLen * kBeam * kDraft;
    const double inr[6] = {mass * (kBeam * kBeam + kDepth * kDepth) / 12, 0, 0,
                           mass * (kLen * kLen + kDepth * kDepth) / 12, 0, mass * (kLen * kLen + kBeam * kBeam) / 12};
    place(1, mass, inr);
    // Model coordinates as floating at T0: keel at z -T0, centre of gravity KG above it.
    const double zk = -kDraft, cog[3] = {0.5 * kLen, 0.0, zk + kKG};
    for (int i = 1; i <= 3; ++i) STSCOM.STSREF(i, 1) = STSCOM.STSPOS(i, 1) = cog[i - 1];
    STSCOM.HYDFAC(1) = 1.0;
    const double b2 = 0.5 * kBeam;
    const double q[2][3][3] = {{{0, -b2, zk}, {0, -b2, zk + kDepth}, {0, b2, zk}},
                               {{0, b2, zk + kDepth}, {0, b2, zk}, {0, -b2, zk + kDepth}}};
    for (int e = 1; e <= 2; ++e) {
      for (int k = 1; k <= 3; ++k) {
        const int n = 3 * (e - 1) + k;
        NODCOM.NODX(n) = q[e - 1][k - 1][0];
        NODCOM.NODY(n) = q[e - 1][k - 1][1];
        NODCOM.NODZ(n) = q[e - 1][k - 1][2];
        ELMCOM.ELMTOP(k, e) = n;
      }
      ELMCOM.ELMTOP(5, e) = 1;
      ELMCOM.ELMTOP(6, e) = 1;
    }
    GEOCOM.GEOPAR(1, 1) = kLen;
  }
};

TEST_F(BoxBarge, StaysAtItsDraft) {
  // Buoyancy RHOW GRAV L B T0 balances the weight.  The 3-point Gauss
  // weights (7-digit values) sum to 2 (1 - 3.0e-8), so the prisms displace
  // L B T0 (1 - 3.0e-8) and the box settles 3.0e-8 T0 deeper: started at T0
  // it moves by at most twice that.
  build();
  const double z0 = STSCOM.STSPOS(3, 1);
  const auto z = heave(100, 0.05, {1, 2}, false);
  const double weight_defect = 1.0 - 0.5 * (2 * double(0.5555556f) + double(0.8888888f));
  const double bound = 2.02 * weight_defect * kDraft + 1e-9;
  for (double zi : z) EXPECT_NEAR(zi, z0, bound);
  // The section centroids carry the single-precision third 0.333333, which
  // pulls the centre of buoyancy 1.0e-6 of its distance x_B = L/2 toward the
  // global origin: a pitch moment whose equilibrium angle is about
  // 12 (1.0e-6 x_B) T0 / L^2 (7.5e-7 rad here); the box swings about it.
  const double pitch_bound = 2.0 * 12.0 * 1.0e-6 * (0.5 * kLen) * kDraft / (kLen * kLen);
  EXPECT_NEAR(STSCOM.STSPOS(4, 1), 0.0, 1e-12);
  EXPECT_NEAR(STSCOM.STSPOS(5, 1), 0.0, pitch_bound);
  EXPECT_NEAR(STSCOM.STSPOS(6, 1), 0.0, 1e-12);
}

TEST_F(BoxBarge, HeavesWithTheWaterplaneStiffness) {
  // Raised by 0.5 m it heaves about T0 with the stiffness RHOW GRAV L B and
  // the mass RHOW L B T0: period 2 pi sqrt(T0 / GRAV); the two-stage
  // integrator lengthens it by (wh)^2 / 24 and loses (pi / 12)(wh)^3 of the
  // amplitude per cycle, wh = 0.07 at h 0.05.
  build();
  const double z0 = STSCOM.STSPOS(3, 1);
  STSCOM.STSPOS(3, 1) = z0 + 0.5;
  const double h = 0.05;
  const auto z = heave(400, h, {1, 2}, false);
  tw::test::expect_cycles(z, z0, h, 2.0 * M_PI * std::sqrt(kDraft / PHYCOM.GRAV), 5e-4, 0.0, 1e-4);
  EXPECT_NEAR(tw::test::cycles(z, z0, h).peak[0], 0.5, 1e-3);
}

// A spar: one closed vertical tube of diameter D with a point mass making the
// total rho PI/4 D^2 d, so that it floats at the Archimedes draft d; no drag
// or added mass, so the tube adds its buoyancy to the structure itself.
class Spar : public FloatingBody {
 protected:
  static constexpr double kDiam = 10.0, kDraft = 20.0, kLen = 30.0, kKG = 5.0, kGyration = 12.0;

  static double mass() { return PHYCOM.RHOW * PHYCOM.PI / 4 * kDiam * kDiam * kDraft; }
  // GM = KB + BM - KG, with KB = d/2 and BM = (pi D^4/64) / (pi D^2/4 d).
  static double gm() { return kDraft / 2 + kDiam * kDiam / (16 * kDraft) - kKG; }

  void build(double pitch = 0.0) {
    const double m = mass();
    const double inr[6] = {m * kGyration * kGyration, 0, 0, m * kGyration * kGyration, 0, m * kDiam * kDiam / 8};
    const double ang[3] = {0.0, pitch, 0.0};
    place(1, m, inr, ang);
    // Model coordinates as floating upright at d: keel at -d, centre of gravity KG above it.
    STSCOM.STSREF(3, 1) = STSCOM.STSPOS(3, 1) = -kDraft + kKG;
    STSCOM.HYDFAC(1) = 1.0;
    STSCOM.DRGFAC(1) = STSCOM.AMSFAC(1) = 0.0;
    CUTCOM.ANGTOL = double(0.14f);
    const double keel[3] = {0, 0, -kDraft}, top[3] = {0, 0, kLen - kDraft};
    tw::test::tube_element(1, keel, top, kDiam, 0.05);
  }

};

TEST_F(Spar, StaysAtItsDraft) {
  build();
  const double z0 = STSCOM.STSPOS(3, 1);
  const auto z = heave(100, 0.1, {1}, false);
  for (double zi : z) EXPECT_NEAR(zi, z0, 1e-9);
}

TEST_F(Spar, HeavesAtTheClosedFormPeriod) {
  // Raised by 1 m the spar heaves with the stiffness rho g pi/4 D^2 and the
  // mass rho pi/4 D^2 d: T = 2 pi sqrt(d / g), wh = 0.07 at h 0.1.  The
  // two-stage integrator lengthens the period by (wh)^2 / 24 (0.02 %), a
  // fourth of it at half the step, and loses (pi / 12)(wh)^3 of the
  // amplitude a cycle.
  const double exact = 2.0 * M_PI * std::sqrt(kDraft / PHYCOM.GRAV);
  double error[2] = {};
  const double steps[2] = {0.1, 0.05};
  for (int k = 0; k < 2; ++k) {
    tw::reset_all_areas();
    SetUp();
    build();
    const double z0 = STSCOM.STSPOS(3, 1);
    STSCOM.STSPOS(3, 1) = z0 + 1.0;
    const double h = steps[k];
    const auto z = heave(int(5 * exact / h), h, {1}, false);
    error[k] = period(z, z0, h) - exact;
    EXPECT_NEAR(error[k], 0.0, 5e-4 * exact) << "h " << h;
    const tw::test::Cycles cy = tw::test::cycles(z, z0, h);
    for (std::size_t i = 1; i < cy.peak.size(); ++i) EXPECT_NEAR(cy.peak[i] / cy.peak[i - 1], 1.0, 1e-4) << i;
  }
  EXPECT_GT(error[0], 0.0);
  EXPECT_NEAR(error[0] / error[1], 4.0, 0.6);
}

TEST_F(Spar, PitchesAtTheMetacentricPeriod) {
  // Tilted by 2 degrees it pitches about its centre of gravity with the
  // restoring moment m g GM: T = 2 pi sqrt(Iyy / (m g GM)).
  build(2.0 * M_PI / 180.0);
  const double h = 0.1;
  std::vector<double> pitch{STSCOM.STSPOS(5, 1)};
  LSTCOM.DT.fill(h);
  for (int i = 0; i < 500; ++i) {
    step({1}, false);
    pitch.push_back(STSCOM.STSPOS(5, 1));
  }
  const double exact = 2.0 * M_PI * std::sqrt(kGyration * kGyration / (PHYCOM.GRAV * gm()));
  const tw::test::Cycles cy = tw::test::cycles(pitch, 0.0, h);
  ASSERT_GE(cy.up.size(), 3u);
  EXPECT_NEAR((cy.up.back() - cy.up[0]) / double(cy.up.size() - 1), exact, 5e-3 * exact);
}

TEST_F(Spar, AddedMassLeavesTheHeavePeriod) {
  // With its Morison loads on (CA 1, CD 0) the spar carries added mass
  // across its axis only: a tube has none along it, so the heave period
  // stays 2 pi sqrt(d / g) while sway has gained CA rho pi/4 D^2 d.
  build();
  STSCOM.DRGFAC(1) = STSCOM.AMSFAC(1) = 1.0;
  GEOCOM.GEOPAR(1, 7) = 1.0;
  const double z0 = STSCOM.STSPOS(3, 1);
  STSCOM.STSPOS(3, 1) = z0 + 1.0;
  const double exact = 2.0 * M_PI * std::sqrt(kDraft / PHYCOM.GRAV), h = 0.05;
  const auto z = heave(int(5 * exact / h), h, {1}, false);
  EXPECT_NEAR(period(z, z0, h), exact, 2e-4 * exact);
  EXPECT_NEAR(HYDCOM.ADDM(3, 3), 0.0, 1e-12 * HYDCOM.ADDM(1, 1));
  const double sway = PHYCOM.RHOW * PHYCOM.PI / 4 * kDiam * kDiam;  // per metre wet
  EXPECT_GT(HYDCOM.ADDM(1, 1), 0.9 * sway * (kDraft - 1.0));
  EXPECT_LT(HYDCOM.ADDM(1, 1), 1.1 * sway * (kDraft + 1.0));
}

}  // namespace
