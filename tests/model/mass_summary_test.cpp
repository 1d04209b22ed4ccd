// The mass summary over model tables laid out by hand: stored mass
// properties against closed forms, the printed page, warnings and resets.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "common/area.h"
#include "common/elmcom.h"
#include "common/femluk.h"
#include "common/geocom.h"
#include "common/matcom.h"
#include "common/nodcom.h"
#include "common/phycom.h"
#include "common/runcom.h"
#include "common/sizcom.h"
#include "common/stscom.h"
#include "common/typcom.h"
#include "common/unitcom.h"
#include "common/wrncom.h"
#include "decks/options.h"
#include "framework/units.h"
#include "model/mass.h"
#include "support/run_dir.h"

namespace {

constexpr double kPi = double(3.141592f);
constexpr double kRhow = double(1025.64f);
constexpr double kSteel = 7850.0;
constexpr double kRel = 1e-10;

/// Model tables of structure 1, filled row by row.
struct Model {
  int node(double x, double y, double z) {
    const int n = ++SIZCOM.NNODE;
    NODCOM.NODNUM(n) = n;
    NODCOM.NODX(n) = x;
    NODCOM.NODY(n) = y;
    NODCOM.NODZ(n) = z;
    return n;
  }
  int mat(double v) {
    const int m = ++SIZCOM.NMATE;
    MATCOM.MATNUM(m) = m;
    MATCOM.MATVAL(m) = v;
    return m;
  }
  int geo(int type, std::initializer_list<double> p, double x1 = 0, double x2 = 0) {
    const int g = ++SIZCOM.NGEOM;
    GEOCOM.GEONUM(g) = g;
    GEOCOM.GEOTYP(g) = type;
    int k = 1;
    for (double v : p) GEOCOM.GEOPAR(g, k++) = v;
    GEOCOM.GEOXTR(1, g) = x1;
    GEOCOM.GEOXTR(2, g) = x2;
    return g;
  }
  int elem(int type, int n1, int n2, int n3, int slot4, int g, int is = 1) {
    const int e = ++SIZCOM.NELEM;
    const int top[6] = {n1, n2, n3, slot4, g, type};
    for (int k = 1; k <= 6; ++k) ELMCOM.ELMTOP(k, e) = top[k - 1];
    ELMCOM.ELMNUM(e) = 100 + e;
    ELMCOM.NETYP(type, is) += 1;
    STSCOM.NELSTR(is) += 1;
    STSCOM.NELSTR(4) += 1;
    return e;
  }
  int tube(int n1, int n2, int g, int m) { return elem(ELT_TUBE, n1, n2, 0, m, g); }
};

class MassSummary : public ::testing::Test {
 protected:
  void SetUp() override {
    tw::reset_all_areas();
    tw::units::OpenMode mode;
    mode.disposition = tw::units::OpenMode::Disposition::New;
    tw::units::open(UNITCOM.NPRT, (dir_ / "print.txt").string(), mode);
    mode.carriage_control = true;
    tw::units::open(UNITCOM.NLOG, (dir_ / "log.txt").string(), mode);
    STSCOM.NSTRUC = 1;
    for (int k = 1; k <= 10; ++k) STSCOM.ISYMX(k) = STSCOM.ISYMY(k) = 1;
  }
  void TearDown() override {
    tw::units::close(UNITCOM.NPRT);
    tw::units::close(UNITCOM.NLOG);
    tw::reset_all_areas();
  }
  std::vector<std::string> lines(const char* file) {
    tw::units::flush_all();
    return dir_.lines(file);
  }
  std::vector<std::string> print() { return lines("print.txt"); }
  static int count(const std::vector<std::string>& ls, const std::string& text) {
    return tw::test::count_lines_with(ls, text);
  }
  static std::vector<double> numbers_after(const std::vector<std::string>& ls, const std::string& label) {
    return tw::test::numbers_after(ls, label);
  }
  tw::test::RunDir dir_{"mass"};  // removed after TearDown has closed the units
  Model m_;
};

// Two legs and a point mass.  Each leg: D = 1, t = 0.02, L = 10, vertical at
// x = +-5, y = 0, z from -10 to 0:
//   m = rho pi t (D - t) L,  d = RHOW pi D^2/4 L (closed),
//   about its centre: Izz = m (D^2 + Di^2)/8, Ixx = Iyy = m (L^2 + 0.75 (D^2 + Di^2))/12.
// Point mass 1000 at (0, 0, -5) with its own inertia (100, -7, 0, 200, 0, 300).
// Centre of gravity (0, 0, -5) by symmetry; about it the legs add m 5^2 to
// Iyy and Izz each (offset along x only), no products.
TEST_F(MassSummary, TwoLegsAndAPointMassMatchTheHandComputation) {
  const int steel = m_.mat(kSteel), lump = m_.mat(1000.0);
  const int gt = m_.geo(ELT_TUBE, {1.0, 0.02, 0, 0, 0, 0.7, 1.0});
  const int gp = m_.geo(ELT_PMAS, {100, -7, 0, 200, 0, 300});
  m_.tube(m_.node(-5, 0, -10), m_.node(-5, 0, 0), gt, steel);
  m_.tube(m_.node(5, 0, 0), m_.node(5, 0, -10), gt, steel);
  m_.elem(ELT_PMAS, m_.node(0, 0, -5), 0, 0, lump, gp);
  MASVOL();

  const double d = 1.0, t = 0.02, len = 10.0, di = d - 2 * t, k = d * d + di * di;
  const double mt = kSteel * kPi * t * (d - t) * len;
  const double dt = kRhow * kPi * d * d / 4.0 * len;
  const double ia = mt * k / 8.0, it = mt * (len * len + 0.75 * k) / 12.0;
  const double mass = 2 * mt + 1000.0;
  EXPECT_NEAR(mass, STSCOM.STRMAS(1), kRel * mass);
  EXPECT_NEAR(2 * dt, STSCOM.STRDIS(1), kRel * dt);
  EXPECT_NEAR(0.0, STSCOM.STRCOG(1, 1), 1e-12);
  EXPECT_NEAR(0.0, STSCOM.STRCOG(2, 1), 1e-12);
  EXPECT_NEAR(-5.0, STSCOM.STRCOG(3, 1), 1e-12);
  const double inr[6] = {2 * it + 100, -7, 0, 2 * (it + 25 * mt) + 200, 0, 2 * (ia + 25 * mt) + 300};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(inr[i], STSCOM.STRINR(i + 1, 1), 1e-9 * inr[3]) << i;
  EXPECT_NEAR(mass, PHYCOM.TOTMAS, kRel * mass);

  const auto p = print();
  ASSERT_EQ(1, count(p,
                     "* * * * M A S S   A N D   D I S P L A C E D   V O L U M E   W H E N   F U L L Y   "
                     "S U B M E R G E D - S T R U C T U R E   1 * * * *"));
  const auto cog = numbers_after(p, "CENTRE OF GRAVITY");
  ASSERT_EQ(3u, cog.size());
  EXPECT_NEAR(-5.0, cog[2], 5e-4);
  const auto cob = numbers_after(p, "CENTRE OF BUOYANCY");
  ASSERT_EQ(3u, cob.size());
  EXPECT_NEAR(-5.0, cob[2], 5e-4);
  // Rows: TUBE with 2 elements, PMAS with 1, the total with 3; weight = GRAV x mass.
  const auto tube = numbers_after(p, "TUBE");
  ASSERT_EQ(5u, tube.size());
  EXPECT_EQ(2.0, tube[0]);
  EXPECT_NEAR(2 * mt, tube[1], 1e-6 * mt);
  EXPECT_NEAR(2 * dt, tube[2], 1e-6 * dt);
  EXPECT_NEAR(double(9.81f) * 2 * mt, tube[3], 1e-6 * 10 * mt);
  const auto total = numbers_after(p, "T O T A L");
  ASSERT_EQ(5u, total.size());
  EXPECT_EQ(3.0, total[0]);
  EXPECT_NEAR(mass, total[1], 1e-6 * mass);
  // The page ends with the two centre lines and the inertia line, each after an empty line.
  std::size_t icob = 0;
  while (icob < p.size() && p[icob].find("CENTRE OF BUOYANCY") == std::string::npos) ++icob;
  ASSERT_LT(icob + 2, p.size());
  EXPECT_EQ("", p[icob + 1]);
  EXPECT_EQ(0u, p[icob + 2].find("      INERTIA MATRIX             ")) << p[icob + 2];
  const auto inertia = numbers_after(p, "INERTIA MATRIX");
  ASSERT_EQ(6u, inertia.size());
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(inr[i], inertia[i], 1e-5 * std::fabs(inr[i]) + 1e-9) << i;
  EXPECT_EQ(0, WRNCOM.NWARN);
  EXPECT_EQ(0, UNITCOM.NERR + UNITCOM.NFATAL);
}

// Endcuts: geometry A (cuts 6 and 5) on tubes of length 20, 10, 20 in this
// order, geometry B (cuts 3 and 3) on a tube of length 5.  The first tube
// keeps its cuts (9 of steel); the second overflows (warning, full length
// 10, A's cuts set to 0); the third then has no cuts (20); B's tube
// overflows too (5).  One log heading, two rows, two warnings.
TEST_F(MassSummary, EndcutsLongerThanTheTubeAreResetOnceForTheirGeometry) {
  const int steel = m_.mat(kSteel);
  const int ga = m_.geo(ELT_TUBE, {1.0, 0.02, 0, 6.0, 5.0, 0.7, 1.0});
  const int gb = m_.geo(ELT_TUBE, {1.0, 0.02, 0, 3.0, 3.0, 0.7, 1.0});
  m_.tube(m_.node(0, 0, -20), m_.node(0, 0, 0), ga, steel);
  m_.tube(m_.node(10, 0, -10), m_.node(10, 0, 0), ga, steel);
  m_.tube(m_.node(0, 10, -20), m_.node(0, 10, 0), ga, steel);
  m_.tube(m_.node(10, 10, -5), m_.node(10, 10, 0), gb, steel);
  MASVOL();
  const double area = kPi * 0.02 * 0.98;
  EXPECT_NEAR(kSteel * area * (9 + 10 + 20 + 5), STSCOM.STRMAS(1), 1e-9 * STSCOM.STRMAS(1));
  EXPECT_EQ(0.0, GEOCOM.GEOPAR(ga, 4));
  EXPECT_EQ(0.0, GEOCOM.GEOPAR(ga, 5));
  EXPECT_EQ(0.0, GEOCOM.GEOPAR(gb, 4));
  EXPECT_EQ(2, WRNCOM.NWARN);
  const auto p = print();
  EXPECT_EQ(2, count(p, "**** WARNING - ENDCUTS FOR ELEMENT"));
  EXPECT_EQ(1, count(p, "**** WARNING - ENDCUTS FOR ELEMENT     102 EXCEEDS ELEMENT LENGTH. - ENDCUTS NEGLECTED."));
  EXPECT_EQ(1, count(p, " LENGTHS: ELEMENT =    10.0000, ENDCUT 1 =     6.0000 , ENDCUT 2 =     5.0000"));
  const auto log = lines("log.txt");
  EXPECT_EQ(1, count(log, "**** WARNINGS - ENDCUT:"));
  EXPECT_EQ(1, count(log, "     102    10.0000     6.0000     5.0000     -1.0000"));
  EXPECT_EQ(1, count(log, "     104     5.0000     3.0000     3.0000     -1.0000"));
}

// A flooded leg displaces only its steel: d = RHOW m / rho, so the weight
// exceeds the buoyancy and warning 10 follows.  P3 = 0.9 still counts as closed.
TEST_F(MassSummary, FloodedTubeDisplacesItsSteelAndDrawsTheWeightWarning) {
  const int steel = m_.mat(kSteel);
  const int gf = m_.geo(ELT_TUBE, {1.0, 0.02, 1.0, 0, 0, 0.7, 1.0});
  const int g9 = m_.geo(ELT_TUBE, {1.0, 0.02, 0.9, 0, 0, 0.7, 1.0});
  m_.tube(m_.node(0, 0, -10), m_.node(0, 0, 0), gf, steel);
  MASVOL();
  const double mt = kSteel * kPi * 0.02 * 0.98 * 10;
  EXPECT_NEAR(kRhow * mt / kSteel, STSCOM.STRDIS(1), kRel * mt);
  EXPECT_EQ(1, WRNCOM.NWARN);
  EXPECT_EQ(1, count(print(), "**** WARNING **** WEIGHT OF STRUCTURE EXCEEDS MAXIMUM BUOYANCY"));

  // The same leg with P3 = 0.9 displaces its outer volume.
  ELMCOM.ELMTOP(5, 1) = g9;
  MASVOL();
  EXPECT_NEAR(kRhow * kPi / 4 * 10, STSCOM.STRDIS(1), kRel * kRhow * 10);
  EXPECT_EQ(1, WRNCOM.NWARN);
}

/// Plates of the box [1, 5] x [y0, 3] x [-2, 1] as QPPL elements, corners
/// anticlockwise seen from outside; HALF leaves out the face y = y0 = 0 and
/// OPEN the face x = 5.
void box_plates(Model& m, bool half, bool open) {
  const double x0 = 1, x1 = 5, y0 = half ? 0 : -3, y1 = 3, z0 = -2, z1 = 1;
  auto quad = [&m](std::initializer_list<std::array<double, 3>> c) {
    int n[4], k = 0;
    for (const auto& p : c) n[k++] = m.node(p[0], p[1], p[2]);
    m.elem(ELT_QPPL, n[0], n[1], n[2], n[3], 0);
  };
  quad({{x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0}});
  quad({{x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}});
  if (!half) quad({{x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}});
  quad({{x0, y1, z0}, {x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}});
  quad({{x0, y0, z0}, {x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}});
  if (!open) quad({{x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}});
}

// A closed box of plates displaces its volume 4 x 6 x 3 of water with its
// centre of buoyancy at the box centre (3, 0, -0.5); the half box on y >= 0
// with SYMX gives the same, and a tube of the same structure counts once.
TEST_F(MassSummary, ClosedBoxAndHalfBoxWithSymxDisplaceTheBoxVolume) {
  for (bool half : {false, true}) {
    tw::reset_all_areas();
    tw::units::close(UNITCOM.NPRT);
    tw::units::OpenMode mode;
    mode.disposition = tw::units::OpenMode::Disposition::New;
    tw::units::open(UNITCOM.NPRT, (dir_ / "print.txt").string(), mode);
    m_ = Model{};
    STSCOM.NSTRUC = 1;
    for (int k = 1; k <= 10; ++k) STSCOM.ISYMX(k) = STSCOM.ISYMY(k) = 1;
    if (half) STSCOM.ISYMX(1) = 2;
    box_plates(m_, half, false);
    const int steel = m_.mat(kSteel);
    const int gt = m_.geo(ELT_TUBE, {1.0, 0.02, 0, 0, 0, 0.7, 1.0});
    m_.tube(m_.node(3, 10, -10), m_.node(3, 10, 0), gt, steel);
    MASVOL();
    const double vbox = kRhow * 4 * 6 * 3, vtube = kRhow * kPi / 4 * 10;
    const double mtube = kSteel * kPi * 0.02 * 0.98 * 10;
    EXPECT_NEAR(vbox + vtube, STSCOM.STRDIS(1), 1e-9 * vbox) << "half " << half;
    EXPECT_NEAR(mtube, STSCOM.STRMAS(1), 1e-9 * mtube) << "half " << half;
    const auto p = print();
    EXPECT_EQ(0, count(p, "LATERAL HYDROSTATIC FORCE IMBALANCE")) << "half " << half;
    const auto cob = numbers_after(p, "CENTRE OF BUOYANCY");
    ASSERT_EQ(3u, cob.size());
    // Box and tube together: (vbox c_box + vtube c_tube) / (vbox + vtube).
    const double cy = vtube * 10 / (vbox + vtube), cz = (vbox * -0.5 + vtube * -5) / (vbox + vtube);
    EXPECT_NEAR(3.0, cob[0], 5e-4) << "half " << half;
    EXPECT_NEAR(cy, cob[1], 5e-4) << "half " << half;
    EXPECT_NEAR(cz, cob[2], 5e-4) << "half " << half;
  }
}

TEST_F(MassSummary, OpenBoxIsReportedAsALateralImbalance) {
  box_plates(m_, false, true);
  MASVOL();
  const auto p = print();
  EXPECT_EQ(1, count(p, " **** MODELLING WARNING  / 1 ****"));
  EXPECT_EQ(1, count(p, "LATERAL HYDROSTATIC FORCE IMBALANCE IN THE X DIRECTION IN THE FIXED REFERENCE AXIS SYSTEM"));
  EXPECT_EQ(0, count(p, "IMBALANCE IN THE Y"));
}

// Elements that cannot be summed are left alone: a type-6 element with empty
// slots, a prism whose right angle is at node 2 (message 11).  A complete
// type-6 element goes the beam route.
TEST_F(MassSummary, EmptyTypeSixSkippedPrismWithoutRightAngleReported) {
  const int steel = m_.mat(kSteel);
  m_.elem(ELT_NONE, 0, 0, 0, 0, 0);
  const int gpr = m_.geo(ELT_PRIS, {2.0});
  const int prism = m_.elem(ELT_PRIS, m_.node(3, 0, -1), m_.node(0, 0, -1), m_.node(0, 4, -1), 0, gpr);
  const int gb = m_.geo(ELT_NONE, {3, 3, 2, 2, 3, 3}, 1, 1);
  m_.elem(ELT_NONE, m_.node(0, 0, -5), m_.node(12, 0, -5), m_.node(12, 1, -5), steel, gb);
  MASVOL();
  // The beam: a solid 1 x 3 bar of length 12 (mass area 3, displaced area 2).
  EXPECT_NEAR(kSteel * 36, STSCOM.STRMAS(1), 1e-6 * kSteel * 36);
  EXPECT_NEAR(kRhow * 24, STSCOM.STRDIS(1), 1e-6 * kRhow * 24);
  EXPECT_NEAR(-6.5, STSCOM.STRCOG(3, 1), 1e-6);
  const auto p = print();
  EXPECT_EQ(1, count(p, "ERROR - PRISMATIC ELEMENT " + std::to_string(prism).insert(0, 4 - 1, ' ') +
                            " NOT RIGHT ANGLED OR NO. SEQUENCE INCORRECT"));
  EXPECT_GE(UNITCOM.NFATAL, 1);
}

// In a restart run the centres and inertia of the restart file stay (and are
// printed) while the table of masses is summed again; NOGL suppresses the
// page but not the warnings.
TEST_F(MassSummary, RestartKeepsStoredPropertiesAndNoglKeepsWarnings) {
  const int steel = m_.mat(kSteel);
  const int gf = m_.geo(ELT_TUBE, {1.0, 0.02, 1.0, 0, 0, 0.7, 1.0});
  m_.tube(m_.node(0, 0, -10), m_.node(0, 0, 0), gf, steel);
  RUNCOM.RSTLEV = 1;
  STSCOM.STRMAS(1) = 123.0;
  STSCOM.STRCOG(1, 1) = 7.0;
  STSCOM.STRCOG(2, 1) = 8.0;
  STSCOM.STRCOG(3, 1) = 9.0;
  for (int k = 1; k <= 6; ++k) STSCOM.STRINR(k, 1) = 10.0 * k;
  MASVOL();
  EXPECT_EQ(123.0, STSCOM.STRMAS(1));
  EXPECT_EQ(9.0, STSCOM.STRCOG(3, 1));
  EXPECT_EQ(60.0, STSCOM.STRINR(6, 1));
  const double mt = kSteel * kPi * 0.02 * 0.98 * 10;
  EXPECT_NEAR(mt, PHYCOM.TOTMAS, kRel * mt);
  auto p = print();
  const auto cog = numbers_after(p, "CENTRE OF GRAVITY");
  ASSERT_EQ(3u, cog.size());
  EXPECT_EQ(7.0, cog[0]);
  const auto total = numbers_after(p, "T O T A L");
  ASSERT_EQ(5u, total.size());
  EXPECT_NEAR(mt, total[1], 1e-6 * mt);

  optflg(OPT_NOGL) = 1;
  const int before = count(p, "M A S S   A N D");
  MASVOL();
  p = print();
  EXPECT_EQ(before, count(p, "M A S S   A N D"));
  EXPECT_EQ(2, count(p, "WEIGHT OF STRUCTURE EXCEEDS MAXIMUM BUOYANCY"));
}

TEST_F(MassSummary, DetailPrintListsEachElementWithItsNodes) {
  optflg(OPT_PPEL) = 1;
  const int steel = m_.mat(kSteel);
  const int gf = m_.geo(ELT_TUBE, {1.0, 0.02, 1.0, 0.5, 0.25, 0.7, 1.0});
  const int gc = m_.geo(ELT_TUBE, {1.0, 0.02, 0.0, 0, 0, 0.7, 1.0});
  m_.tube(m_.node(0, 0, -10), m_.node(0, 0, 0), gf, steel);
  m_.tube(m_.node(5, 0, -10), m_.node(5, 0, 0), gc, steel);
  MASVOL();
  const auto p = print();
  EXPECT_EQ(
      1,
      count(
          p,
          "* * * * P R O P E R T I E S   O F   E L E M E N T S   I N   D E T A I L - - S T R U C T U R E   1 * * * *"));
  EXPECT_EQ(1, count(p, "   ENDCUTS/  "));
  // Element 101: flooded, its effective ends 0.5 above node 1 and 0.25 below node 2.
  int found = 0;
  for (std::size_t i = 0; i + 1 < p.size(); ++i) {
    if (p[i].rfind("      101 TUBE    1", 0) != 0) continue;
    ++found;
    EXPECT_NE(std::string::npos, p[i].find("YES")) << p[i];
    EXPECT_NE(std::string::npos, p[i].find("    -9.500")) << p[i];
    EXPECT_EQ(0u, p[i + 1].find("                  2     0.000     0.000    -0.250")) << p[i + 1];
  }
  EXPECT_EQ(1, found);
  EXPECT_EQ(1, count(p, "      102 TUBE    1     5.000"));
}

}  // namespace

namespace {

// Under ECCENT the converted model's end eccentricities bound the tube:
// element 101 from (0,0,0) to (10,0,0) with eccentricities (0.5, 0.2, 0) at
// end 1 and (-0.5, 0.2, 0) at end 2 runs from (0.5, 0.2, 0) to (9.5, 0.2, 0):
// length 9, centre (5, 0.2, 0).  Element 102 has no eccentricity entry: its
// length is the node length less its end values, centred between its nodes.
// Eccentricities that overlap are reported and neglected.
TEST_F(MassSummary, EccentricEndsBoundTheTubeUnderEccent) {
  RUNCOM.ECCENT = 1;
  const int steel = m_.mat(kSteel);
  const int ge = m_.geo(ELT_TUBE, {1.0, 0.02, 0, 0.5, 0.5, 0.7, 1.0});
  const int gn = m_.geo(ELT_TUBE, {1.0, 0.02, 0, 1.0, 1.0, 0.7, 1.0});
  m_.tube(m_.node(0, 0, 0), m_.node(10, 0, 0), ge, steel);
  m_.tube(m_.node(0, 20, 0), m_.node(10, 20, 0), gn, steel);
  FEMLUK.NECCEL = 1;
  FEMLUK.FECCEL = tw::Arr1<int32_t>(1, 101);
  FEMLUK.FECCX = tw::Mat1<float>(2, 1);
  FEMLUK.FECCY = tw::Mat1<float>(2, 1);
  FEMLUK.FECCZ = tw::Mat1<float>(2, 1);
  FEMLUK.FECCX(1, 1) = 0.5f;
  FEMLUK.FECCX(2, 1) = -0.5f;
  FEMLUK.FECCY(1, 1) = 0.2f;
  FEMLUK.FECCY(2, 1) = 0.2f;
  MASVOL();
  const double area = kPi * 0.02 * 0.98;
  const double m1 = kSteel * area * 9.0, m2 = kSteel * area * 8.0;
  EXPECT_NEAR(m1 + m2, STSCOM.STRMAS(1), 1e-9 * m1);
  EXPECT_NEAR((m1 * 5.0 + m2 * 5.0) / (m1 + m2), STSCOM.STRCOG(1, 1), 1e-6);
  EXPECT_NEAR((m1 * double(0.2f) + m2 * 20.0) / (m1 + m2), STSCOM.STRCOG(2, 1), 1e-6);
  EXPECT_EQ(0, WRNCOM.NWARN);

  // Overlapping eccentricities: the node points and the full length.
  GEOCOM.GEOPAR(ge, 4) = 6.0;
  GEOCOM.GEOPAR(ge, 5) = 5.0;
  MASVOL();
  EXPECT_NEAR(kSteel * area * 10.0 + m2, STSCOM.STRMAS(1), 1e-9 * m1);
  EXPECT_EQ(0.0, GEOCOM.GEOPAR(ge, 4));
  EXPECT_EQ(1, WRNCOM.NWARN);
  EXPECT_EQ(1, count(print(),
                     "**** WARNING - ECCENTRICITIES FOR ELEMENT     101 EXCEEDS ELEMENT LENGTH. AND ARE NEGLECTED."));
  EXPECT_EQ(1, count(lines("log.txt"), "**** WARNINGS - ECCENTRICITIES OF TUBE ELEMENTS:"));

  // Element 102 has no eccentricity entry, and its end values leave no
  // positive length: reported and neglected (full length 10), like an overlap.
  GEOCOM.GEOPAR(gn, 4) = 6.0;
  GEOCOM.GEOPAR(gn, 5) = 5.0;
  MASVOL();
  EXPECT_NEAR(m1 + kSteel * area * 10.0, STSCOM.STRMAS(1), 1e-9 * m1);
  EXPECT_EQ(0.0, GEOCOM.GEOPAR(gn, 4));
  EXPECT_EQ(0.0, GEOCOM.GEOPAR(gn, 5));
  EXPECT_EQ(2, WRNCOM.NWARN);
  const auto p = print();
  EXPECT_EQ(1, count(p, "**** WARNING - ECCENTRICITIES FOR ELEMENT     102 EXCEEDS ELEMENT LENGTH. AND ARE NEGLECTED."));
  EXPECT_EQ(1, count(p, " LENGTHS: ELEMENT =    10.0000, ECCENT1 =     6.0000 , ECCENT2 =     5.0000"));
  const auto log = lines("log.txt");
  EXPECT_EQ(1, count(log, "**** WARNINGS - ECCENTRICITIES OF TUBE ELEMENTS:"));
  EXPECT_EQ(1, count(log, "     102    10.0000     6.0000     5.0000     -1.0000"));
}

}  // namespace

namespace {

// The detail pages hold some 40 lines: 25 tubes of two lines each need two pages.
TEST_F(MassSummary, DetailPrintStartsANewPageAfterFortyLines) {
  optflg(OPT_PPEL) = 1;
  const int steel = m_.mat(kSteel);
  const int g = m_.geo(ELT_TUBE, {1.0, 0.02, 0, 0, 0, 0.7, 1.0});
  for (int i = 0; i < 25; ++i) m_.tube(m_.node(i, 0, -10), m_.node(i, 0, 0), g, steel);
  MASVOL();
  const auto p = print();
  EXPECT_EQ(2, count(p, "P R O P E R T I E S   O F   E L E M E N T S"));
  EXPECT_EQ(25, count(p, " TUBE    1 "));
}

}  // namespace
