// The launch driver run in process with load output on a jacket of three
// submerged horizontal tubes: the load-output pass alone writes one
// element-load record per tube, read back here from the element-load unit,
// each with the fixed-end loads of its weight and buoyancy and the end
// pressures of its depth at the final state.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/elmcom.h"
#include "common/geocom.h"
#include "common/lstcom.h"
#include "common/matcom.h"
#include "common/nodcom.h"
#include "common/phycom.h"
#include "common/prtcom.h"
#include "common/runcom.h"
#include "common/sizcom.h"
#include "common/stpcom.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "common/typcom.h"
#include "common/unitcom.h"
#include "framework/units.h"
#include "hydro/tube_loads.h"
#include "launch/launch.h"
#include "launch_fixture.h"
#include "numerics/node_transforms.h"
#include "support/load_output_fixture.h"
#include "support/run_dir.h"

namespace {

constexpr double kD = 1.0, kT = 0.05, kL = 20.0, kRho = 7850.0;

class TubeRecordsInProcess : public tw::test::LaunchTest {
 protected:
  tw::test::RunDir dir{"tube_records"};
  void SetUp() override {
    LaunchTest::SetUp();
    tw::units::close_all();
    for (int unit : {UNITCOM.NPRT, UNITCOM.NTRC, UNITCOM.NKORLD}) {
      tw::units::OpenMode m;
      m.disposition = tw::units::OpenMode::Disposition::New;
      ASSERT_EQ(tw::units::open(unit, (dir / ("unit" + std::to_string(unit))).string(), m), 0);
    }
    tw::units::OpenMode scratch;
    scratch.disposition = tw::units::OpenMode::Disposition::Scratch;
    scratch.formatted = false;
    ASSERT_EQ(tw::units::open(UNITCOM.NSD3, "", scratch), 0);
    TIMCOM.NCNPT = 0;
    optflg(OPT_CGAS) = 1;
    LSTCOM.INTSCH = 1;
    STPCOM.ITIME = 1;
  }
  void TearDown() override {
    tw::units::close_all();
    LaunchTest::TearDown();
  }
  static int node(double x, double y, double z) {
    const int n = ++SIZCOM.NNODE;
    NODCOM.NODNUM(n) = 100 + n;
    NODCOM.NODX(n) = x;
    NODCOM.NODY(n) = y;
    NODCOM.NODZ(n) = z;
    return n;
  }
};

TEST_F(TubeRecordsInProcess, OneRecordPerTubeWithItsWeightAndBuoyancy) {
  // Three closed tubes along x, 10 m down, their own mass the jacket's; the
  // inertia (1), drag (4) and added-mass (8) components switched off, so
  // that each record holds the fixed-end loads of the net load N = B - W
  // whatever the jacket's motion over the five steps.
  const double m = PHYCOM.PI * kRho * kT * (kD - kT) * kL;
  const double inr[6] = {3.0 * m * 40.0, 0.0, 0.0, 3.0 * m * 40.0, 0.0, 3.0 * m * 70.0};
  place(1, 3.0 * m, inr);
  STSCOM.STSPOS(3, 1) = STSCOM.STSREF(3, 1) = -10.0;
  STSCOM.ISYMX(1) = STSCOM.ISYMY(1) = 1;
  STSCOM.HYDFAC(1) = STSCOM.DRGFAC(1) = STSCOM.AMSFAC(1) = STSCOM.SLMFAC(1) = 1.0;
  SIZCOM.NGEOM = 1;
  GEOCOM.GEOPAR(1, 1) = kD;
  GEOCOM.GEOPAR(1, 2) = kT;
  SIZCOM.NMATE = 1;
  MATCOM.MATVAL(1) = kRho;
  for (double y : {-5.0, 0.0, 5.0}) {
    const int e = ++SIZCOM.NELEM;
    ELMCOM.ELMTOP(1, e) = node(-kL / 2, y, -10.0);
    ELMCOM.ELMTOP(2, e) = node(kL / 2, y, -10.0);
    ELMCOM.ELMTOP(4, e) = 1;
    ELMCOM.ELMTOP(5, e) = 1;
    ELMCOM.ELMTOP(6, e) = ELT_TUBE;
    ELMCOM.ELMNUM(e) = 10 + e;
    ++STSCOM.NELSTR(1);
    ++STSCOM.NELSTR(4);
    ++ELMCOM.NETYP(ELT_TUBE, 1);
  }
  STSCOM.NSTREL = 3;
  STSCOM.NSTRUC = 1;
  for (int k : {1, 4, 8}) PRTCOM.LDSWCH(k) = 0.0;
  TIMCOM.TSTCNT(1) = 5;
  TIMCOM.TSTSIZ(1) = 0.1;
  LSTCOM.DT.fill(0.1);
  STPCOM.NSTEP = 5;
  optflg(OPT_LDOP) = 1;
  tw::test::unrotated_jacket_with_load_unit();

  MDYNAM();

  ASSERT_EQ(tw::units::rewind(UNITCOM.NSD13), 0);
  std::vector<EldRec> recs;
  for (EldRec r; read_eldrec(UNITCOM.NSD13, r) == 0;) recs.push_back(r);
  ASSERT_EQ(recs.size(), 3u) << "the load-output pass alone writes records";
  const double w = m * PHYCOM.GRAV, b = PHYCOM.RHOW * PHYCOM.GRAV * PHYCOM.PI / 4 * kD * kD * kL, n = b - w;
  for (std::size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    const EldRec& r = recs[k];
    EXPECT_EQ(r.head, (std::array<int, 5>{int(k + 1), 4, int(2 * k + 1), int(2 * k + 2), 4}));
    // The end pressure of the lower end face at its depth now.
    double x, y, z;
    NODEPN(r.head[2], 1, x, y, z);
    const double p = -PHYCOM.RHOW * double(0.7853982f) * PHYCOM.GRAV * kD * kD * z;
    const double a[6] = {p, 0, n / 2, 0, -n * kL / 12, 0}, bb[6] = {-p, 0, n / 2, 0, n * kL / 12, 0};
    for (std::size_t i = 0; i < 6; ++i) {
      const double tol = 1e-6 * b * (i >= 3 ? kL : 1.0);
      EXPECT_NEAR(r.vals[i], a[i], tol) << i;
      EXPECT_NEAR(r.vals[6 + i], bb[i], tol) << i;
    }
  }
  EXPECT_LT(STSCOM.STSPOS(3, 1), -10.0) << "the jacket sank meanwhile";
}

}  // namespace
