// The barge and jacket combined into one body (COMBBJ), against the rigid
// body it must be: the parallel-axis theorem for the combined inertia, the
// turn of the jacket's tensor into barge axes, every node where it was, the
// positions moved from rocker pin 1 to the centre of gravity.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/elmcom.h"
#include "common/lgecom.h"
#include "common/lstcom.h"
#include "common/nodcom.h"
#include "common/poscom.h"
#include "common/sizcom.h"
#include "common/stscom.h"
#include "common/trccom.h"
#include "common/typcom.h"
#include "decks/float_decks.h"
#include "launch/structure_axes.h"
#include "model/model_fixture.h"
#include "support/mat3.h"
#include "numerics/node_transforms.h"
#include "numerics/rotations.h"
#include "numerics/vecmat.h"

namespace {

using namespace tw::test;

constexpr double kTol = 1e-10;

/// The packed tensor (XX, XY, XZ, YY, YZ, ZZ, products negative) of point
/// masses M at P about their common centre, and that centre.
std::array<double, 6> point_tensor(const std::vector<double>& m, const std::vector<Vec3>& p, Vec3& c) {
  double mt = 0.0;
  c = {0.0, 0.0, 0.0};
  for (std::size_t k = 0; k < m.size(); ++k) {
    mt += m[k];
    for (int i = 0; i < 3; ++i) c[i] += m[k] * p[k][i];
  }
  for (double& x : c) x /= mt;
  std::array<double, 6> t{};
  for (std::size_t k = 0; k < m.size(); ++k) {
    const double x = p[k][0] - c[0], y = p[k][1] - c[1], z = p[k][2] - c[2];
    t[0] += m[k] * (y * y + z * z);
    t[1] -= m[k] * x * y;
    t[2] -= m[k] * x * z;
    t[3] += m[k] * (x * x + z * z);
    t[4] -= m[k] * y * z;
    t[5] += m[k] * (x * x + y * y);
  }
  return t;
}

class BargeJacket : public tw::test::DeckBench {
 protected:
  void SetUp() override {
    DeckBench::SetUp();
    STSCOM.NSTRUC = 2;
    set_axes(1, axes(0.0, 0.0, 0.0));
    set_axes(2, axes(0.0, 0.0, 0.0));
  }
  int add_node(int num, const Vec3& p) {
    const int i = ++SIZCOM.NNODE;
    NODCOM.NODNUM(i) = num;
    NODCOM.NODX(i) = p[0];
    NODCOM.NODY(i) = p[1];
    NODCOM.NODZ(i) = p[2];
    return i;
  }
  /// An element of structure IS (elements are added structure by structure).
  void add_element(int is, int type, int n1, int n2 = 0) {
    const int e = ++SIZCOM.NELEM;
    ELMCOM.ELMNUM(e) = e;
    ELMCOM.ELMTOP(1, e) = n1;
    ELMCOM.ELMTOP(2, e) = n2;
    ELMCOM.ELMTOP(6, e) = type;
    ++STSCOM.NELSTR(is);
    ++STSCOM.NELSTR(4);
  }
  /// Structure IS: mass M with centre C (its reference point), packed inertia INR.
  void body(int is, double m, const Vec3& c, const std::array<double, 6>& inr = {}) {
    STSCOM.STRMAS(is) = m;
    for (int i = 1; i <= 3; ++i) STSCOM.STRCOG(i, is) = STSCOM.STSREF(i, is) = c[std::size_t(i - 1)];
    for (int i = 1; i <= 6; ++i) STSCOM.STRINR(i, is) = inr[std::size_t(i - 1)];
  }
  /// Structure IS placed at P with axes A (local to global) and the angles of A.
  void place(int is, const Vec3& p, const Mat3& a) {
    for (int i = 1; i <= 3; ++i) STSCOM.STSPOS(i, is) = p[std::size_t(i - 1)];
    set_axes(is, a);
  }
  void set_axes(int is, const Mat3& a) {
    tw::launch::set_tmat(is, a.data());
    const Mat3 g = tr(a);
    ANGXYZ(STSCOM.STSPOS.column(is).from(4), g);
  }
  Vec3 global(int n, int is) {
    Vec3 p{};
    NODEPN(n, is, p[0], p[1], p[2]);
    return p;
  }
  std::array<double, 6> inertia(int is) {
    std::array<double, 6> t{};
    for (int i = 1; i <= 6; ++i) t[std::size_t(i - 1)] = STSCOM.STRINR(i, is);
    return t;
  }
};

// Both bodies unrotated, h = 0 and O = 0: jacket mass 2 at (10, 0, 0) and
// barge mass 8 at the origin combine at c = (2, 0, 0) with Iyy = Izz =
// 2 x 8^2 + 8 x 2^2 = 160 and Ixx = 0; further jacket centres give the
// point-mass tensor about the common centre (a y offset gives -sum m x y).
TEST_F(BargeJacket, InertiaIsTheParallelAxisSum) {
  for (const Vec3& pj : {Vec3{10.0, 0.0, 0.0}, Vec3{10.0, 3.0, 0.0}, Vec3{10.0, 3.0, -4.0}}) {
    SCOPED_TRACE(pj[1] + 10.0 * pj[2]);
    TearDown();
    SetUp();
    const int nj = add_node(101, pj), nb = add_node(201, {0.0, 0.0, 0.0});
    add_element(1, ELT_PMAS, nj);
    add_element(2, ELT_PMAS, nb);
    body(1, 2.0, pj);
    body(2, 8.0, {0.0, 0.0, 0.0});
    STSCOM.STRDIS(1) = 3.0;
    STSCOM.STRDIS(2) = 30.0;
    place(1, pj, axes(0.0, 0.0, 0.0));
    COMBBJ();
    Vec3 c{};
    const std::array<double, 6> want = point_tensor({2.0, 8.0}, {pj, {0.0, 0.0, 0.0}}, c);
    for (int i = 1; i <= 3; ++i) {
      EXPECT_NEAR(STSCOM.STRCOG(i, 1), c[std::size_t(i - 1)], kTol);
      EXPECT_NEAR(STSCOM.STSREF(i, 1), c[std::size_t(i - 1)], kTol);
      EXPECT_NEAR(STSCOM.STSPOS(i, 1), c[std::size_t(i - 1)], kTol);  // the barge at the origin, unrotated
    }
    for (int i = 1; i <= 6; ++i) EXPECT_NEAR(STSCOM.STRINR(i, 1), want[std::size_t(i - 1)], kTol) << "term " << i;
    if (pj[1] == 0.0 && pj[2] == 0.0) {
      EXPECT_NEAR(STSCOM.STRINR(1, 1), 0.0, kTol);
      EXPECT_NEAR(STSCOM.STRINR(4, 1), 160.0, kTol);
      EXPECT_NEAR(STSCOM.STRINR(6, 1), 160.0, kTol);
    }
    EXPECT_EQ(STSCOM.STRMAS(1), 10.0);
    EXPECT_EQ(STSCOM.STRDIS(1), 33.0);
    EXPECT_EQ(STSCOM.NSTRUC, 1);
    EXPECT_EQ(STSCOM.NELSTR(1), 2);
    EXPECT_EQ(STSCOM.NELSTR(2), 0);
    // The barge's own words stay, so a second combination would find them.
    EXPECT_EQ(STSCOM.STRMAS(2), 8.0);
    EXPECT_EQ(STSCOM.STRDIS(2), 30.0);
    EXPECT_EQ(nerr(), 0);
  }
}

// A jacket turned against the barge: its tensor enters in barge axes as
// R I R^T with R = A_B^T A_J.  Turning both bodies (and the line between
// them) by one rotation changes nothing in barge axes.
TEST_F(BargeJacket, JacketTensorTurnsIntoBargeAxes) {
  const std::array<double, 6> ij = {1.0, 0.0, 0.0, 2.0, 0.0, 3.0}, ib = {5.0, -0.5, 0.0, 6.0, 0.25, 7.0};
  const Mat3 aj = axes(0.3, -0.2, 0.5), ab = axes(0.0, 0.1, 0.0), q = axes(0.7, 0.4, -1.1);
  const Vec3 cj = {4.0, 1.0, 2.0}, cb = {-1.0, 0.0, -3.0};
  auto run = [&](const Mat3& turn, const Vec3& pb, const Vec3& offset) {
    TearDown();
    SetUp();
    add_element(1, ELT_PMAS, add_node(101, cj));
    add_element(2, ELT_PMAS, add_node(201, cb));
    body(1, 2.0, cj, ij);
    body(2, 8.0, cb, ib);
    const Vec3 d = mat_vec(turn, offset);
    place(1, {pb[0] + d[0], pb[1] + d[1], pb[2] + d[2]}, mul(turn, aj));
    place(2, pb, mul(turn, ab));
    COMBBJ();
    return std::pair{inertia(1), Vec3{STSCOM.STRCOG(1, 1), STSCOM.STRCOG(2, 1), STSCOM.STRCOG(3, 1)}};
  };
  const Mat3 identity = axes(0.0, 0.0, 0.0);

  // Jacket centre on the barge centre: no parallel-axis terms.
  const auto [same_point, c0] = run(identity, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0});
  const Mat3 r = mul(tr(ab), aj);
  const Mat3 i3 = {ij[0], ij[1], ij[2], ij[1], ij[3], ij[4], ij[2], ij[4], ij[5]};
  const Mat3 rir = mul(mul(r, i3), tr(r));
  const std::array<double, 6> want = {rir[0] + ib[0], rir[3] + ib[1], rir[6] + ib[2],
                                      rir[4] + ib[3], rir[7] + ib[4], rir[8] + ib[5]};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(same_point[std::size_t(i)], want[std::size_t(i)], kTol) << "term " << i + 1;
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(c0[std::size_t(i)], cb[std::size_t(i)], kTol);

  const auto [plain, c1] = run(identity, {3.0, -2.0, 1.0}, {6.0, 1.0, -2.0});
  const auto [turned, c2] = run(q, {-7.0, 5.0, 0.5}, {6.0, 1.0, -2.0});
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(turned[std::size_t(i)], plain[std::size_t(i)], kTol) << "term " << i + 1;
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(c2[std::size_t(i)], c1[std::size_t(i)], kTol);
}

// The combined body is the same rigid body: after the call every node of
// both structures is where it was, moved only by the shift of the positions
// from rocker pin 1 to the barge's centre (r = A_B w, w = BTDC^T (0, 0, -h) + O).
// A jacket node of ten elements moves once.
TEST_F(BargeJacket, EveryNodeStaysWhereItWas) {
  const double h = 2.0;
  const Vec3 o = {40.0, 1.0, 4.0};
  LGECOM.RPST(1, 1) = h;
  for (int i = 1; i <= 3; ++i) LSTCOM.RPBORG(i) = o[std::size_t(i - 1)];
  const Mat3 btdc = axes(0.0, 0.0, 0.2);  // tracks turned about z in the barge
  for (int k = 0; k < 9; ++k) LGECOM.BTDC.data()[k] = btdc[std::size_t(k)];

  const int hub = add_node(100, {1.0, 2.0, 3.0});
  std::vector<int> jacket = {hub}, barge;
  for (int k = 1; k <= 10; ++k) {
    jacket.push_back(add_node(100 + k, {1.0 + k, 2.0 - k, 3.0 + 0.5 * k}));
    add_element(1, ELT_TUBE, hub, jacket.back());
  }
  for (int k = 1; k <= 3; ++k) {
    barge.push_back(add_node(200 + k, {-5.0 * k, 4.0, -2.0}));
    add_element(2, ELT_PMAS, barge.back());
  }
  body(1, 50.0, {3.0, -1.0, 4.0}, {10.0, 0.0, 0.0, 20.0, 0.0, 30.0});
  body(2, 400.0, {-10.0, 4.0, -2.0}, {100.0, 0.0, 0.0, 200.0, 0.0, 300.0});
  const Mat3 ab = axes(0.05, -0.03, 0.4);
  place(1, {12.0, 3.0, 5.0}, axes(0.1, 0.08, 0.3));
  place(2, {-4.0, 1.0, -1.0}, ab);
  std::vector<Vec3> before;
  for (int n : jacket) before.push_back(global(n, 1));
  for (int n : barge) before.push_back(global(n, 2));
  const Vec3 w = mat_vec(tr(btdc), {0.0, 0.0, -h});
  const Vec3 r = mat_vec(ab, {w[0] + o[0], w[1] + o[1], w[2] + o[2]});

  COMBBJ();
  std::size_t k = 0;
  for (int n : jacket) {
    const Vec3 p = global(n, 1);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(p[i], before[k][i] - r[i], kTol) << "jacket node " << NODCOM.NODNUM(n);
    ++k;
  }
  for (int n : barge) {
    const Vec3 p = global(n, 1);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(p[i], before[k][i] - r[i], kTol) << "barge node " << NODCOM.NODNUM(n);
    // A barge node keeps its model coordinates: the combined body is in the barge's frame.
    ++k;
  }
  EXPECT_EQ(NODCOM.NODX(SIZCOM.NNODE), -15.0);
  EXPECT_EQ(nerr(), 0);
}

// The start positions of the barge are those of pin 1: each record moves to
// the barge's centre along its own axes, then to the combined centre.
TEST_F(BargeJacket, StartPositionsMoveFromThePinToTheCombinedCentre) {
  const double h = 1.5;
  const Vec3 o = {20.0, 0.0, 3.0}, cb = {0.0, 0.0, -1.0};
  LGECOM.RPST(1, 1) = h;
  for (int i = 1; i <= 3; ++i) LSTCOM.RPBORG(i) = o[std::size_t(i - 1)];
  LGECOM.BTDC.fill(0.0);
  for (int i = 1; i <= 3; ++i) LGECOM.BTDC(i, i) = 1.0;
  add_element(1, ELT_PMAS, add_node(101, {5.0, 0.0, 2.0}));
  add_element(2, ELT_PMAS, add_node(201, cb));
  body(1, 1.0, {5.0, 0.0, 2.0});
  body(2, 3.0, cb);
  place(1, {5.0, 0.0, 3.0}, axes(0.0, 0.0, 0.0));
  place(2, {0.0, 0.0, 1.0}, axes(0.0, 0.0, 0.0));
  const double pitch[3] = {0.0, 0.1, -0.2};
  for (int k = 1; k <= 100; ++k) {
    POSCOM.POSTAB(1, 2, k) = k;
    POSCOM.POSTAB(5, 2, k) = pitch[k % 3];
  }
  COMBBJ();
  // Pin 1 from the barge's centre: w = (0, 0, -h) + O.  Unrotated bodies: the
  // jacket's centre in barge coordinates is e = P_J - P_B + c_B = (5, 0, 1),
  // the common centre c = (1 e + 3 c_B) / 4 = (1.25, 0, -0.5), d2 = c - c_B.
  const Vec3 w = {o[0], o[1], o[2] - h}, d2 = {1.25, 0.0, 0.5};
  EXPECT_NEAR(STSCOM.STRCOG(1, 1), 1.25, kTol);
  EXPECT_NEAR(STSCOM.STRCOG(3, 1), -0.5, kTol);
  for (int k : {1, 2, 3, 100}) {
    SCOPED_TRACE(k);
    const Mat3 rk = axes(0.0, pitch[k % 3], 0.0);
    const Vec3 rw = mat_vec(rk, w), rd = mat_vec(rk, d2);
    EXPECT_NEAR(POSCOM.POSTAB(1, 2, k), k - rw[0], kTol);
    EXPECT_NEAR(POSCOM.POSTAB(3, 2, k), -rw[2], kTol);
    EXPECT_NEAR(POSCOM.POSTAB(1, 1, k), k - rw[0] + rd[0], kTol);
    EXPECT_NEAR(POSCOM.POSTAB(3, 1, k), -rw[2] + rd[2], kTol);
    EXPECT_EQ(POSCOM.POSTAB(5, 1, k), pitch[k % 3]);
  }
  // The combined body starts at the barge's centre moved to c: (0, 0, 1) - w + d2.
  EXPECT_NEAR(STSCOM.STSPOS(1, 1), -18.75, kTol);
  EXPECT_NEAR(STSCOM.STSPOS(3, 1), 0.0, kTol);
}

TEST_F(BargeJacket, ANodeOfBothBodiesIsReportedForEachBargeReference) {
  const int shared = add_node(101, {1.0, 0.0, 0.0}), other = add_node(201, {0.0, 0.0, 0.0});
  add_element(1, ELT_TUBE, shared, other);
  add_element(2, ELT_PMAS, shared);
  add_element(2, ELT_PMAS, shared);
  add_element(2, ELT_PMAS, add_node(202, {2.0, 0.0, 0.0}));
  body(1, 1.0, {0.5, 0.0, 0.0});
  body(2, 1.0, {1.0, 0.0, 0.0});
  place(1, {0.5, 0.0, 0.0}, axes(0.0, 0.0, 0.0));
  place(2, {1.0, 0.0, 0.0}, axes(0.0, 0.0, 0.0));
  COMBBJ();
  const std::string text =
      " **** ERROR **** NODE   101 HAS BEEN USED IN THE ELEMENT DESCRIPTION OF BOTH BARGE AND JACKET";
  EXPECT_EQ(count_printed(text), 2);
  EXPECT_EQ(count_printed(" MODELLING ERROR"), 2);  // the banner names the FLOAT module
  EXPECT_EQ(nerr(), 2);
  EXPECT_EQ(STSCOM.NSTRUC, 1);  // the combination goes on
}

// Two bodies without mass have no mass-weighted centre: the combined centre
// is midway, not 0/0.
TEST_F(BargeJacket, MasslessBodiesCombineMidway) {
  add_element(1, ELT_PMAS, add_node(101, {4.0, 0.0, 0.0}));
  add_element(2, ELT_PMAS, add_node(201, {0.0, 2.0, 0.0}));
  body(1, 0.0, {4.0, 0.0, 0.0});
  body(2, 0.0, {0.0, 2.0, 0.0});
  place(1, {4.0, 0.0, 0.0}, axes(0.0, 0.0, 0.0));
  place(2, {0.0, 2.0, 0.0}, axes(0.0, 0.0, 0.0));
  COMBBJ();
  EXPECT_EQ(STSCOM.STRCOG(1, 1), 2.0);
  EXPECT_EQ(STSCOM.STRCOG(2, 1), 1.0);
  for (int i = 1; i <= 6; ++i) EXPECT_TRUE(std::isfinite(STSCOM.STRINR(i, 1)));
}

TEST_F(BargeJacket, TraceLevelTwoShowsTheNewTotals) {
  RUNCOM.OPTFLG[OPT_TRCE - 1] = 1;
  TRCCOM.NTRACE = 1;
  TRCCOM.TRNAME(1) = "COMBBJ  ";
  TRCCOM.ITRACE(1, 1) = 2;
  TRCCOM.ITRACE(2, 1) = 101;
  TRCCOM.ITRACE(3, 1) = 999;  // not in the model: reported, not traced
  add_element(1, ELT_PMAS, add_node(101, {10.0, 0.0, 0.0}));
  add_element(2, ELT_PMAS, add_node(201, {0.0, 0.0, 0.0}));
  body(1, 2.0, {10.0, 0.0, 0.0});
  body(2, 8.0, {0.0, 0.0, 0.0});
  STSCOM.STRDIS(1) = 1.0;
  STSCOM.STRDIS(2) = 4.0;
  place(1, {10.0, 0.0, 0.0}, axes(0.0, 0.0, 0.0));
  COMBBJ();
  tw::units::flush_all();
  const std::vector<std::string> trace = dir.lines("trace.txt");
  EXPECT_TRUE(tw::test::same_lines(
      trace, {"", " *COMBBJ  *", " JACKET NODE BEFORE     101  1.0000000E+01  0.0000000E+00  0.0000000E+00",
              "N MASS  1.0000000E+01", "N BUOY  5.0000000E+00", "N EL N       2",
              "N CGST  2.0000000E+00  0.0000000E+00  0.0000000E+00",
              "B/J PN  2.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00",
              " N INRT  0.0000000E+00  0.0000000E+00  0.0000000E+00  1.6000000E+02  0.0000000E+00  1.6000000E+02",
              " JACKET NODE AFTER     101  1.0000000E+01  0.0000000E+00  0.0000000E+00"}));
  EXPECT_EQ(count_printed("ERROR - NODE   999 HAS NOT BEEN SPECIFIED"), 1);
}

}  // namespace
