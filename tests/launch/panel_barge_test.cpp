// A box barge of plates with trapezoid hull panels through the rigid-body
// machine of a launch pass: the plates carry the hydrostatics, the
// trapezoids the normal drag and the strip added mass.  The pass is run
// here in the order of the launch step for the element calls of these
// types, so that the closed forms of a floating barge can be checked
// without a whole job.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "common/elmwrk.h"
#include "common/eqmcom.h"
#include "common/frccom.h"
#include "common/lstcom.h"
#include "common/phycom.h"
#include "common/solcom.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "common/typcom.h"
#include "common/unitcom.h"
#include "framework/units.h"
#include "hydro/element_dump.h"
#include "hydro/element_sum.h"
#include "hydro/plate.h"
#include "hydro/trapezoid.h"
#include "launch/launch.h"
#include "launch_fixture.h"
#include "main/utilities.h"
#include "numerics/solvers.h"
#include "numerics/vecmat.h"
#include "support/panel_model.h"
#include "support/run_dir.h"
#include "support/unit_files.h"

namespace {

using tw::test::P3;

class PanelBarge : public tw::test::LaunchTest {
 protected:
  static constexpr double kLen = 40.0, kBeam = 12.0, kDepth = 8.0, kDraft = 5.0, kKG = 2.0;
  static constexpr double kCd = 1.0, kCa = 0.5;
  tw::test::PanelModel model;
  std::vector<int> plates, traps;
  int bottom = 0;  ///< the bottom trapezoid

  void SetUp() override {
    LaunchTest::SetUp();
    free_structure();
    build();
  }

  // The barge as floating at the draft T = m / (RHOW L B): keel at z -T,
  // the centre of gravity KG above it amidships.
  void build() {
    const double mass = PHYCOM.RHOW * kLen * kBeam * kDraft;
    const double inr[6] = {mass * (kBeam * kBeam + kDepth * kDepth) / 12, 0, 0,
                           mass * (kLen * kLen + kDepth * kDepth) / 12, 0, mass * (kLen * kLen + kBeam * kBeam) / 12};
    place(1, mass, inr);
    const double zk = -kDraft, cog[3] = {0.5 * kLen, 0.0, zk + kKG};
    for (int i = 1; i <= 3; ++i) STSCOM.STSREF(i, 1) = STSCOM.STSPOS(i, 1) = cog[i - 1];
    STSCOM.HYDFAC(1) = STSCOM.DRGFAC(1) = STSCOM.AMSFAC(1) = 1.0;

    // Deck, sides and bottom as plates facing out.
    tw::test::box_faces({0.5 * kLen, 0.0, zk + 0.5 * kDepth}, {0.5 * kLen, 0.5 * kBeam, 0.5 * kDepth},
                        [&](int, int, const std::array<P3, 4>& q) {
                          plates.push_back(model.element(ELT_QPPL, {q[0], q[1], q[2], q[3]}));
                        });
    // Hull panels: the bottom (strips across the beam along the length),
    // the two sides and the two ends, each a rectangle (a = 0).
    const int g = model.geometry(kCd, kCa);
    const double b2 = 0.5 * kBeam, zd = zk + kDepth;
    bottom = model.element(ELT_TRAP, {{0, -b2, zk}, {0, b2, zk}, {kLen, b2, zk}}, g);
    traps.push_back(bottom);
    for (double y : {-b2, b2}) traps.push_back(model.element(ELT_TRAP, {{0, y, zk}, {kLen, y, zk}, {kLen, y, zd}}, g));
    for (double x : {0.0, kLen}) traps.push_back(model.element(ELT_TRAP, {{x, -b2, zk}, {x, b2, zk}, {x, b2, zd}}, g));
  }

  // The element loads of structure 1 in the order of the launch step:
  // plates (one half), then every trapezoid with its summation.
  void element_loads(bool dump = false) {
    double zmax = STSCOM.STSPOS(3, 1), zmin = zmax;
    int istat = 0;
    for (int iel : plates) {
      HLPPPL(1, iel, istat, zmax, zmin, 1, 1);
      if (dump) DUMP(iel, 1, istat);
    }
    for (int iel : traps) {
      CLTRAP(1, iel, istat, zmax, zmin);
      DATRAP(1, iel, istat);
      SSGNRL(1, iel);
      if (dump) DUMP(iel, 1, istat);
    }
  }

  // One step: a predictor and a corrector pass.
  void step() {
    one_body_step([this] { element_loads(); });
  }

  std::vector<double> heave(int n, double h) {
    LSTCOM.DT.fill(h);
    std::vector<double> z{STSCOM.STSPOS(3, 1)};
    for (int i = 0; i < n; ++i) {
      step();
      z.push_back(STSCOM.STSPOS(3, 1));
    }
    return z;
  }
};

TEST_F(PanelBarge, StaysAtItsDraft) {
  // The plates integrate the still-water pressure exactly (the single-
  // precision 1/6 aside): buoyancy balances the weight at the draft.
  const double z0 = STSCOM.STSPOS(3, 1);
  const auto z = heave(100, 0.05);
  for (double zi : z) EXPECT_NEAR(zi, z0, 1e-4);
  for (int k = 4; k <= 6; ++k) EXPECT_NEAR(STSCOM.STSPOS(k, 1), 0.0, 1e-9) << k;
}

TEST_F(PanelBarge, HeavesWithTheBottomPanelsAddedMass) {
  // Raised by 0.05 m it heaves about its draft with the stiffness RHOW GRAV
  // L B and the mass m + m_a, m_a the bottom panel's strips, pi RHOW CA / 2
  // (B / 2)^2 L: the period 2 pi sqrt((m + m_a) / (RHOW GRAV L B)).  The
  // two-stage integrator lengthens it by (w h)^2 / 24, 1.4e-4 at h 0.05; the
  // quadratic drag of the bottom at this amplitude changes it far less.
  const double z0 = STSCOM.STSPOS(3, 1);
  STSCOM.STSPOS(3, 1) = z0 + 0.05;
  const double h = 0.05;
  const auto z = heave(400, h);
  std::vector<double> up;
  for (std::size_t i = 1; i < z.size(); ++i)
    if (z[i - 1] < z0 && z[i] >= z0) up.push_back(h * ((i - 1) + (z0 - z[i - 1]) / (z[i] - z[i - 1])));
  ASSERT_GE(up.size(), 3u);
  const double m = STSCOM.STRMAS(1);
  const double ma = PHYCOM.PI * PHYCOM.RHOW * 0.5 * kCa * 0.25 * kBeam * kBeam * kLen;
  const double period = 2.0 * M_PI * std::sqrt((m + ma) / (PHYCOM.RHOW * PHYCOM.GRAV * kLen * kBeam));
  EXPECT_NEAR(up[2] - up[1], period, 1e-3 * period);
  EXPECT_NEAR(up[1] - up[0], period, 1e-3 * period);
}

TEST_F(PanelBarge, CurrentDragOnTheWetPanels) {
  // At rest in a current U along x: the two end panels, normal to it, each
  // carry RHOW CD DRG / 4 U^2 times their wet area B T along +x; the bottom
  // and the sides none.  The diagnostics print the same on each panel's page.
  tw::test::RunDir dir{"barge_dump"};
  ASSERT_EQ(tw::test::open_new_unit(UNITCOM.NPRT, dir / "print.txt"), 0);
  TIMCOM.IPGFST = 1;
  trace("DUMP    ", {0, ELT_TRAP});
  const double u = 0.8;
  STSCOM.UCURX = u;
  ZERFRC();
  ZERACC();
  element_loads(true);
  tw::units::close_all();
  const double drag = PHYCOM.RHOW * kCd / 4.0 * u * u * kBeam * kDraft;
  EXPECT_NEAR(FRCCOM.DRGF(1), 2.0 * drag, 1e-9 * drag);
  EXPECT_NEAR(FRCCOM.DRGF(2), 0.0, 1e-9 * drag);
  EXPECT_NEAR(FRCCOM.DRGF(3), 0.0, 1e-9 * drag);

  // The DRAG column of row 2 of each local table: 1 + 6 added-mass values,
  // the hydrostatic force, then the drag.
  const auto lines = tw::test::read_lines(dir / "print.txt");
  std::vector<double> printed;
  for (std::size_t at = 0; (at = tw::test::find_line(lines, " L O C A L", at)) != std::string::npos; ++at) {
    std::istringstream in(lines[at + 2]);
    std::vector<double> v;
    double x = 0.0;
    while (in >> x) v.push_back(x);
    ASSERT_GE(v.size(), 9u) << lines[at + 2];
    printed.push_back(v[8]);
  }
  ASSERT_EQ(printed.size(), traps.size());
  const double want[5] = {0.0, 0.0, 0.0, -drag, -drag};  // bottom, sides, ends (normal -x)
  for (std::size_t k = 0; k < printed.size(); ++k) EXPECT_NEAR(printed[k], want[k], 5e-4 * drag) << k;
}

}  // namespace
