// Tube loads output: the element-load records of one tube written in the
// final load-output pass, against closed forms of beam statics, weight and
// hydrostatic end pressure.
#include "hydro/tube_loads.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/area.h"
#include "common/elmcom.h"
#include "common/elmwrk.h"
#include "common/frcwrk.h"
#include "common/geocom.h"
#include "common/lstcom.h"
#include "common/matcom.h"
#include "common/nodcom.h"
#include "common/phycom.h"
#include "common/prnwrk.h"
#include "common/prtcom.h"
#include "common/stscom.h"
#include "common/trccom.h"
#include "common/unitcom.h"
#include "common/wrncom.h"
#include "decks/options.h"
#include "framework/units.h"
#include "numerics/rotations.h"
#include "support/run_dir.h"
#include "support/unit_files.h"

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kD = 1.2, kT = 0.04, kRho = 7850.0;

class TubeLoads : public ::testing::Test {
 protected:
  void SetUp() override {
    tw::reset_all_areas();
    for (int i = 1; i <= 3; ++i) {
      LSTCOM.STRAX1(i, 1) = i == 1;
      LSTCOM.STRAX2(i, 1) = i == 2;
      LSTCOM.STRAX3(i, 1) = i == 3;
    }
    STSCOM.NELSTR(1) = 1;
    STSCOM.NSTREL = 1;
    ELMCOM.ELMTOP(1, 1) = 1;
    ELMCOM.ELMTOP(2, 1) = 2;
    ELMCOM.ELMTOP(4, 1) = 1;
    ELMCOM.ELMTOP(5, 1) = 1;
    ELMCOM.ELMTOP(6, 1) = 4;
    ELMCOM.ELMNUM(1) = 101;
    GEOCOM.GEOPAR(1, 1) = kD;
    GEOCOM.GEOPAR(1, 2) = kT;
    MATCOM.MATVAL(1) = kRho;
    optflg(OPT_LDOP) = -1;
    tw::units::OpenMode mode;
    mode.disposition = tw::units::OpenMode::Disposition::Scratch;
    mode.formatted = false;
    ASSERT_EQ(tw::units::open(UNITCOM.NSD13, "", mode), 0);
  }
  void TearDown() override {
    tw::units::close_all();
    tw::reset_all_areas();
  }
  static void nodes(double x1, double z1, double x2, double z2) {
    NODCOM.NODX(1) = x1;
    NODCOM.NODZ(1) = z1;
    NODCOM.NODX(2) = x2;
    NODCOM.NODZ(2) = z2;
  }
  static double weight(double len) { return kPi * kRho * kT * (kD - kT) * len * PHYCOM.GRAV; }
  // The one record the run wrote.
  static EldRec record() {
    EldRec r;
    EXPECT_EQ(tw::units::rewind(UNITCOM.NSD13), 0);
    EXPECT_EQ(read_eldrec(UNITCOM.NSD13, r), 0);
    EldRec more;
    EXPECT_NE(read_eldrec(UNITCOM.NSD13, more), 0) << "one record only";
    return r;
  }
};

TEST_F(TubeLoads, DryHorizontalTubeCarriesItsWeightAsFixedEndLoads) {
  const double L = 10.0;
  nodes(0.0, 5.0, L, 5.0);
  LDTUBE(1, 1, 7);
  const EldRec r = record();
  EXPECT_EQ(r.head, (std::array<int, 5>{1, 4, 1, 2, 4}));
  const double W = weight(L);
  // Node loads (horizontal member: node-line and local axes agree).
  for (int off : {0, 12}) {
    EXPECT_NEAR(r.vals[off + 2], -W / 2, 1e-9 * W);
    EXPECT_NEAR(r.vals[off + 8], -W / 2, 1e-9 * W);
    EXPECT_NEAR(r.vals[off + 4], W * L / 12, 1e-9 * W * L);
    EXPECT_NEAR(r.vals[off + 10], -W * L / 12, 1e-9 * W * L);
    EXPECT_NEAR(r.vals[off + 0], 0.0, 1e-9 * W);
  }
  // Direction cosines: local x along global x, z up.
  EXPECT_DOUBLE_EQ(r.vals[24], 1.0);
  EXPECT_DOUBLE_EQ(r.vals[32], 1.0);
  // The factored weight is in the launch state's table, component 2.
  EXPECT_NEAR(LSTCOM.TUBLDS(3, 2), -W, 1e-9 * W);
  // DUMP's TOTINR: the weight in global axes about the jacket's reference
  // point (the origin): the force at the centre (L/2, 0, 5) gives M_y = W L/2.
  EXPECT_NEAR(PRNWRK.TOTINR(3), -W, 1e-9 * W);
  EXPECT_NEAR(PRNWRK.TOTINR(4), 0.0, 1e-9 * W * L);
  EXPECT_NEAR(PRNWRK.TOTINR(5), W * L / 2, 1e-9 * W * L);
  EXPECT_NEAR(PRNWRK.TOTINR(6), 0.0, 1e-9 * W * L);
}

TEST_F(TubeLoads, EndAIsTheLowerNodeAndStaticsHoldOnATiltedTube) {
  nodes(0.0, 8.0, 6.0, 0.0);  // node 1 above node 2
  LDTUBE(1, 1, 7);
  const EldRec r = record();
  EXPECT_EQ(r.head[2], 2);
  EXPECT_EQ(r.head[3], 1);
  // Global-vertical sum of the node loads: the weight, through the record's axes.
  const double W = weight(10.0);
  double fz = 0.0;
  for (int end : {0, 6})
    for (int k = 0; k < 3; ++k) fz += r.vals[24 + 3 * k + 2] * r.vals[end + k];
  EXPECT_NEAR(fz, -W, 1e-9 * W);
}

TEST_F(TubeLoads, AllFactorsZeroGiveZeroRecords) {
  nodes(0.0, 5.0, 10.0, 6.0);
  PRTCOM.LDSWCH.fill(0.0);
  LDTUBE(1, 1, 7);
  const EldRec r = record();
  for (int k = 0; k < 24; ++k) EXPECT_EQ(r.vals[k], 0.0) << k;
}

TEST_F(TubeLoads, SubmergedVerticalTubeEndPressuresAndNOHE) {
  const double za = -30.0, L = 10.0;
  nodes(0.0, za, 0.0, za + L);
  PRTCOM.LDSWCH(2) = 0.0;  // weight off: the hydrostatic loads alone
  const double area = kPi * kD * kD / 4.0;
  const double buoyancy = PHYCOM.RHOW * PHYCOM.GRAV * area * L;  // Archimedes
  ELMWRK.HSTL()(1) = buoyancy;
  LDTUBE(1, 1, 1);
  EldRec r = record();
  const double fa = PHYCOM.RHOW * PHYCOM.GRAV * area * -za;
  EXPECT_NEAR(r.vals[12], fa, 1e-6 * fa);
  EXPECT_NEAR(r.vals[18], buoyancy - fa, 1e-6 * fa);
  EXPECT_NEAR(r.vals[12] + r.vals[18], buoyancy, 1e-9 * buoyancy);

  ASSERT_EQ(tw::units::rewind(UNITCOM.NSD13), 0);
  optflg(OPT_NOHE) = 1;
  LDTUBE(1, 1, 1);
  r = record();
  EXPECT_EQ(r.vals[12], 0.0);
  EXPECT_EQ(r.vals[18], 0.0);

  // The end-cut layout's element total keeps the axial hydrostatic force.
  double t[9];
  const double up[3] = {0.0, 0.0, 1.0};
  DIRCOS(up, t);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) FRCWRK.GCA(i, j) = t[(j - 1) + 3 * (i - 1)];
  ELMWRK.XN(12) = L;
  ASSERT_EQ(tw::units::rewind(UNITCOM.NSD13), 0);
  LDTUEC(1, 1, 1);
  r = record();
  EXPECT_NEAR(r.vals[12], buoyancy, 1e-9 * buoyancy);
  EXPECT_NEAR(r.vals[18], buoyancy, 1e-9 * buoyancy);
  EXPECT_NEAR(r.vals[0], 0.0, 1e-9 * buoyancy);  // NOHE: no axial end loads
}

TEST_F(TubeLoads, OutsideTheFinalPassNoRecordAndDryTubesSkipped) {
  nodes(0.0, 5.0, 10.0, 5.0);
  optflg(OPT_LDOP) = 1;
  LDTUBE(1, 1, 7);
  LDTUBE(1, 1, 1);
  EldRec r;
  ASSERT_EQ(tw::units::rewind(UNITCOM.NSD13), 0);
  EXPECT_NE(read_eldrec(UNITCOM.NSD13, r), 0);
}

TEST_F(TubeLoads, AddedMassInertiaOfTheLowerEndInEveryPass) {
  // Horizontal tube along x from the jacket's reference point: heave
  // acceleration a and pitch acceleration alpha give the lower end
  // (at the reference point) a_z = a; ADDL (3,3) and (5,5) take it.
  nodes(0.0, 0.0, 10.0, 0.0);
  optflg(OPT_LDOP) = 1;
  FRCWRK.ADDL(3, 3) = 500.0;
  FRCWRK.ADDL(5, 5) = 70.0;
  STSCOM.STSACC(3, 1) = -2.0;
  STSCOM.STSACC(5, 1) = 0.3;  // about global y: local y is global y here
  LDTUBE(1, 1, 1);
  EXPECT_NEAR(ELMWRK.AMIL()(3), 1000.0, 1e-9);
  EXPECT_NEAR(ELMWRK.AMIL()(5), -21.0, 1e-9);
  EXPECT_EQ(ELMWRK.AMIL()(1), 0.0);
}

TEST_F(TubeLoads, EndCutVariantLeavesTheAddedMassInertiaForTheDiagnosticsInEveryPass) {
  // The element diagnostics print AMIL after the loads output: with them on,
  // a pass before the load-output pass leaves the lower end's added-mass
  // inertia, as the variant for eccentric ends does.
  nodes(0.0, 0.0, 10.0, 0.0);
  optflg(OPT_LDOP) = 1;
  optflg(OPT_TRCE) = 1;
  TRCCOM.NTRACE = 1;
  TRCCOM.TRNAME(1) = "DUMP    ";
  FRCWRK.ADDL(3, 3) = 500.0;
  FRCWRK.ADDL(5, 5) = 70.0;
  for (int i = 1; i <= 3; ++i) FRCWRK.GCA(i, i) = 1.0;  // local axes the global ones
  STSCOM.STSACC(3, 1) = -2.0;
  STSCOM.STSACC(5, 1) = 0.3;
  LDTUEC(1, 1, 1);
  EXPECT_NEAR(ELMWRK.AMIL()(3), 1000.0, 1e-9);
  EXPECT_NEAR(ELMWRK.AMIL()(5), -21.0, 1e-9);
  EldRec r;
  ASSERT_EQ(tw::units::rewind(UNITCOM.NSD13), 0);
  EXPECT_NE(read_eldrec(UNITCOM.NSD13, r), 0);  // and writes no record
}

TEST_F(TubeLoads, EndCutsStartTheLoadsAtTheLowerCut) {
  const double Ln = 10.0, c1 = 1.0, c2 = 2.0;  // node 1 is the upper end: its cut is at end B
  nodes(0.0, 6.0, Ln, 5.0);
  const double h = std::hypot(Ln, 1.0);
  ELMWRK.XN(10) = c1;
  ELMWRK.XN(11) = c2;
  ELMWRK.XN(12) = h - c1 - c2;
  LDTUEC(1, 1, 7);
  const EldRec r = record();
  EXPECT_EQ(r.head[2], 2);
  const double lc = h - c1 - c2, W = weight(lc);
  // Local loads of the record: the total along the member and across it.
  const double s = 1.0 / h, c = Ln / h;
  EXPECT_NEAR(r.vals[0] + r.vals[6], -W * s, 1e-9 * W);
  EXPECT_NEAR(r.vals[2] + r.vals[8], -W * c, 1e-9 * W);
  // Moment about node A: the transverse weight acts at the cut middle c2 + lc/2.
  EXPECT_NEAR(r.vals[4] + r.vals[10] - h * r.vals[8], W * c * (c2 + lc / 2), 1e-9 * W * h);
  EXPECT_NEAR(r.vals[12 + 2], -W * c, 1e-9 * W);  // the element's total
  EXPECT_EQ(WRNCOM.NWARN, 0);
}

TEST_F(TubeLoads, OverflowingEndCutsAreWarnedOnceEachAndNeglected) {
  nodes(0.0, 5.0, 4.0, 5.0);
  ELMWRK.XN(10) = 3.0;
  ELMWRK.XN(11) = 2.0;
  tw::test::RunDir dir{"ldtuec_cuts"};
  ASSERT_EQ(tw::test::open_new_unit(UNITCOM.NLOG, dir / "log.txt"), 0);
  LDTUEC(1, 1, 7);
  EXPECT_EQ(WRNCOM.NWARN, 1);
  EXPECT_EQ(ELMWRK.XN(10), 0.0);
  EXPECT_EQ(ELMWRK.XN(12), 4.0);
  const EldRec r = record();
  EXPECT_NEAR(r.vals[2] + r.vals[8], -weight(4.0), 1e-9 * weight(4.0));
  // A second member: one more row and warning, no second heading.
  ELMWRK.XN(10) = 5.0;
  LDTUEC(1, 1, 7);
  EXPECT_EQ(WRNCOM.NWARN, 2);
  tw::units::close_all();
  const auto log = tw::test::read_lines(dir / "log.txt");
  EXPECT_EQ(tw::test::count_lines_with(log, " **** WARNINGS - ENDCUT:"), 1);
  EXPECT_EQ(tw::test::count_lines_with(log, "     101     4.0000"), 2);
}

TEST_F(TubeLoads, PartLengthLoadingKeepsTheHydrodynamicTotalAndItsMoment) {
  // A tube at 30 degrees cut by the surface: the drag acts over the wetted part only.
  const double L = 10.0, s = 0.5, c = std::sqrt(0.75), za = -3.0;
  nodes(0.0, za, L * c, za + L * s);
  PRTCOM.LDSWCH(2) = 0.0;
  optflg(OPT_NOHE) = 1;
  const double q = -40.0, a = (kD / 2 * c - za) / s;  // uniform transverse drag over [0, a]
  ELMWRK.DRGL()(3) = q * a;
  ELMWRK.DRGL()(5) = -q * a * a / 2;
  LDTUBE(1, 1, 3);
  const EldRec r = record();
  const double* fa = &r.vals[12];
  const double* fb = &r.vals[18];
  EXPECT_NEAR(fa[2] + fb[2], q * a, 1e-9 * std::abs(q * a));
  EXPECT_NEAR(fa[4] + fb[4] - L * fb[2], -q * a * a / 2, 1e-9 * std::abs(q * a * L));
  // Clamped beam, uniform q on [0, a]: the shear at the loaded end.
  EXPECT_NEAR(fa[2], q * a * (2 * L * L * L - 2 * a * a * L + a * a * a) / (2 * L * L * L), 1e-9 * std::abs(q * a));
}

TEST_F(TubeLoads, TraceLevel3PrintsTheTablesAndTheRecord) {
  tw::test::RunDir dir{"ldtube"};
  ASSERT_EQ(tw::test::open_new_unit(UNITCOM.NTRC, dir / "trace.txt"), 0);
  optflg(OPT_TRCE) = 1;
  TRCCOM.NTRACE = 1;
  TRCCOM.TRNAME(1) = "LDTUBE  ";
  TRCCOM.ITRACE(1, 1) = 3;
  nodes(0.0, -20.0, 0.0, -10.0);
  LDTUBE(1, 1, 1);
  const EldRec r = record();
  tw::units::close_all();
  const auto lines = tw::test::read_lines(dir / "trace.txt");
  EXPECT_EQ(tw::test::count_lines_with(lines, " HYD FORCES BEFORE LOAD FACTORS APPLIED"), 1);
  EXPECT_EQ(tw::test::count_lines_with(lines, " INERTIA/WT AFTER LOAD FACTORS APPLIED"), 1);
  EXPECT_EQ(tw::test::count_lines_with(lines, " 9.AMML"), 2);
  const auto at = tw::test::find_line(lines, " ELDREC");
  ASSERT_NE(at, std::string::npos);
  ASSERT_EQ(lines.size(), at + 8);  // the integers, then 33 reals six to a line
  EXPECT_EQ(lines[at + 1], "       1       4       1       2       4");
  // Node A's axial force and end B's local one, as written.
  const double fa = std::stod(lines[at + 2].substr(0, 15)), fb = std::stod(lines[at + 5].substr(0, 15));
  EXPECT_NEAR(fa, r.vals[0], 1e-6 * std::abs(r.vals[0]));
  EXPECT_NEAR(fb, r.vals[18], 1e-6 * std::abs(r.vals[18]));
}

}  // namespace
