// Crane hooks, slings, lines and hard points against their closed forms: the
// line kinds, the stiffness as the derivative of the force, the sea-bed
// spring with its friction and pull-out, the group walk, the sling's hook
// and its condensed stiffness, and the messages that end a call.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/crncom.h"
#include "common/d14com.h"
#include "common/fltcom.h"
#include "common/lstcom.h"
#include "common/nodcom.h"
#include "common/phycom.h"
#include "common/runcom.h"
#include "common/sizcom.h"
#include "common/stncom.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "common/trccom.h"
#include "decks/options.h"
#include "framework/units.h"
#include "launch/crane.h"
#include "launch/launch.h"
#include "launch/structure_axes.h"
#include "model/model_fixture.h"
#include "numerics/node_transforms.h"
#include "numerics/solvers.h"
#include "numerics/vecmat.h"

namespace {

using tw::crane::HardPointIn;
using tw::crane::HardPointOut;
using tw::crane::LineForce;
using Vec3 = std::array<double, 3>;

constexpr double kRel = 1e-12;  // closed forms evaluated in the same order

// ---- The line kinds ---------------------------------------------------------

TEST(CraneLines, KindsAsTabled) {
  // Near end at the origin, far end at (3, 0, 4): length 5, unit vector (0.6, 0, 0.8).
  const double x1[3] = {0.0, 0.0, 0.0}, x2[3] = {3.0, 0.0, 4.0}, up[3] = {0.0, 0.0, 2.0};
  const double poly[5] = {10.0, 2.0, 0.5, 0.1, 0.01}, none[5] = {};
  struct Case {
    const char* what;
    int kind;
    double value, l0;
    const double* p;
    bool acts;
    double t, ka, kt, energy;
    Vec3 f1;
    bool far;
  };
  // Polynomial at e = 2: T = 20 + 8 + 4 + 1.6 + 0.32, dT/de = 10 + 8 + 6 + 3.2 + 0.8.
  const double tp = 33.92, kp = 28.0;
  const std::vector<Case> cases = {
      {"winch, taut", 2, 100.0, 4.0, none, true, 100.0, 0.0, 20.0, 0.0, {60.0, 0.0, 80.0}, true},
      {"winch at its length", 2, 100.0, 5.0, none, false, 0, 0, 0, 0, {}, true},
      {"winch slack", 2, 100.0, 6.0, none, false, 0, 0, 0, 0, {}, true},
      {"line, stretched 1", 3, 1000.0, 4.0, none, true, 1000.0, 1000.0, 200.0, 500.0, {600.0, 0.0, 800.0}, true},
      {"line at its length", 3, 1000.0, 5.0, none, false, 0, 0, 0, 0, {}, true},
      {"polynomial, stretched 2", 5, 0.0, 3.0, poly, true, tp, kp, tp / 5.0, 0.0, {0.6 * tp, 0.0, 0.8 * tp}, true},
      {"polynomial slack", 5, 0.0, 5.5, poly, false, 0, 0, 0, 0, {}, true},
      {"constant force along its own direction", 1, 50.0, 0.0, none, true, 50.0, 0.0, 0.0, 0.0, {0.0, 0.0, 50.0},
       false},
      {"no such kind", 4, 50.0, 1.0, none, false, 0, 0, 0, 0, {}, true},
  };
  for (const Case& c : cases) {
    const LineForce lf = tw::crane::line_force(c.kind, c.value, c.l0, x1, x2, up, c.p);
    EXPECT_EQ(lf.acts, c.acts) << c.what;
    EXPECT_NEAR(lf.tension, c.t, kRel * std::fabs(c.t)) << c.what;
    EXPECT_NEAR(lf.ka, c.ka, kRel * c.ka) << c.what;
    EXPECT_NEAR(lf.kt, c.kt, kRel * c.kt) << c.what;
    EXPECT_NEAR(lf.energy, c.energy, kRel * c.energy) << c.what;
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(lf.f1[k], c.f1[std::size_t(k)], 1e-12 * (1.0 + c.t)) << c.what;
    EXPECT_EQ(lf.far_load, c.far) << c.what;
    double k[9];
    tw::crane::line_stiffness(lf, k);
    if (!c.acts || c.kind == 1) {
      for (double v : k) EXPECT_EQ(v, 0.0) << c.what;
    }
  }
}

TEST(CraneLines, StiffnessIsMinusTheDerivativeOfTheNearEndForce) {
  // A general direction; central differences of F1 by the near end's position.
  const double x1[3] = {1.0, -2.0, 0.5}, x2[3] = {4.0, 2.0, 9.0}, dir[3] = {};
  const double poly[5] = {300.0, 20.0, 1.0, 0.0, 0.05};
  struct Case {
    int kind;
    double value;
    const double* p;
  };
  const double none[5] = {};
  for (const Case& c : {Case{2, 250.0, none}, Case{3, 800.0, none}, Case{5, 0.0, poly}}) {
    const LineForce lf = tw::crane::line_force(c.kind, c.value, 7.0, x1, x2, dir, c.p);
    ASSERT_TRUE(lf.acts);
    double k[9];
    tw::crane::line_stiffness(lf, k);
    const double h = 1e-5;
    double kmax = 0.0;
    for (double v : k) kmax = std::fmax(kmax, std::fabs(v));
    for (int j = 0; j < 3; ++j) {
      double xp[3] = {x1[0], x1[1], x1[2]}, xm[3] = {x1[0], x1[1], x1[2]};
      xp[j] += h;
      xm[j] -= h;
      const LineForce fp = tw::crane::line_force(c.kind, c.value, 7.0, xp, x2, dir, c.p);
      const LineForce fm = tw::crane::line_force(c.kind, c.value, 7.0, xm, x2, dir, c.p);
      for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(k[i + 3 * j], -(fp.f1[i] - fm.f1[i]) / (2 * h), 1e-7 * kmax) << c.kind << " " << i << j;
    }
  }
}

// ---- The sea-bed spring -----------------------------------------------------

TEST(CraneLines, HardPointAsTabled) {
  // Sea bed at -50; spring 1e5 per unit length, mu 0.5 static, 0.3 dynamic
  // above the speed 0.1, pull-out 1000; structure mass 1000, so the launch
  // damps with 0.25 sqrt(1000 x 1e5) = 2500 per unit speed.
  HardPointIn base;
  base.hstiff = 1.0e5;
  base.smu = 0.5;
  base.dmu = 0.3;
  base.stavel = 0.1;
  base.pforce = 1000.0;
  base.mass = 1000.0;
  base.depth = 50.0;
  struct Case {
    const char* what;
    Vec3 point, node, vel;
    bool launch, predictor;
    double smu;
    bool acts, contacted, pulled;
    Vec3 f1, point_after;
    double kt;
  };
  const double k = 1.0e5;
  const std::vector<Case> cases = {
      {"undefined, node above the sea bed", {0, 0, 0}, {2, 3, -49.9}, {}, false, false, 0.5, false, false, false,
       {}, {0, 0, 0}, 0},
      {"undefined, node just above", {0, 0, 0}, {2, 3, -50.0 + 1e-9}, {}, false, false, 0.5, false, false, false,
       {}, {0, 0, 0}, 0},
      {"node exactly on the sea bed: defined, no force", {0, 0, 0}, {2, 3, -50}, {}, false, false, 0.5, true, true,
       false, {0, 0, 0}, {2, 3, -50}, k},
      {"vertical force is the stiffness times the penetration", {2, 3, -50}, {2, 3, -50.01}, {}, false, false, 0.5,
       true, false, false, {0, 0, 1000}, {2, 3, -50}, k},
      {"horizontal pull below mu N holds", {2, 3, -50}, {2.004, 3, -50.01}, {}, false, false, 0.5, true, false,
       false, {-400, 0, 1000}, {2, 3, -50}, k},
      {"float: above mu N it slides under the node", {2, 3, -50}, {2.006, 3, -50.01}, {}, false, false, 0.5, true,
       false, false, {0, 0, 1000}, {2.006, 3, -50}, k},
      {"launch predictor, fast: dynamic mu N, point moved", {2, 3, -50}, {2.006, 3, -50.01}, {0.2, 0, 0}, true,
       true, 0.5, true, false, false, {-300 - 500, 0, 1000}, {2.003, 3, -50}, k},
      {"launch predictor, slow: static mu N", {2, 3, -50}, {2.006, 3, -50.01}, {0.05, 0, 0}, true, true, 0.5, true,
       false, false, {-500 - 125, 0, 1000}, {2.001, 3, -50}, k},
      {"launch corrector keeps the predictor's point", {2.003, 3, -50}, {2.008, 3, -50.01}, {0.2, 0, 0}, true,
       false, 0.5, true, false, false, {-500 - 500, 0, 1000}, {2.003, 3, -50}, k},
      {"pulled up to the pull-out force", {2, 3, -50}, {2, 3, -49.98}, {}, false, false, 0.5, false, false, true,
       {}, {0, 0, 0}, 0},
      {"pulled up below it: held", {2, 3, -50}, {2, 3, -49.995}, {}, false, false, 0.5, true, false, false,
       {0, 0, -500}, {2, 3, -50}, k},
      {"frictionless (mu below 0.01): no horizontal force", {2, 3, -50}, {2.004, 3, -50.01}, {}, false, false, 0.005,
       true, false, false, {0, 0, 1000}, {2.004, 3, -50}, 0},
      {"frictionless in a launch too", {2, 3, -50}, {2.004, 3, -50.01}, {0.2, 0, 0}, true, true, 0.005, true, false,
       false, {-500, 0, 1000}, {2.004, 3, -50}, 0},
  };
  for (const Case& c : cases) {
    HardPointIn in = base;
    for (int j = 0; j < 3; ++j) {
      in.x1[j] = c.node[std::size_t(j)];
      in.vel[j] = c.vel[std::size_t(j)];
    }
    in.launch = c.launch;
    in.predictor = c.predictor;
    in.smu = c.smu;
    if (c.smu < 0.01) in.dmu = c.smu;
    double point[3] = {c.point[0], c.point[1], c.point[2]};
    const HardPointOut out = tw::crane::hard_point(in, point);
    EXPECT_EQ(out.line.acts, c.acts) << c.what;
    EXPECT_EQ(out.contacted, c.contacted) << c.what;
    EXPECT_EQ(out.pulled_out, c.pulled) << c.what;
    for (int j = 0; j < 3; ++j) {
      EXPECT_NEAR(out.line.f1[j], c.f1[std::size_t(j)], 1e-6) << c.what << " F" << j + 1;
      EXPECT_NEAR(point[j], c.point_after[std::size_t(j)], 1e-12) << c.what << " point " << j + 1;
    }
    if (c.acts) {
      EXPECT_EQ(out.line.ka, k) << c.what;
      EXPECT_EQ(out.line.kt, c.kt) << c.what;
    }
  }
}

TEST(CraneLines, HardPointOfNoPositiveStiffnessIsNotDamped) {
  // The damping 0.25 sqrt(M k) of a launch has no root for k <= 0: none, and
  // the force stays the spring's.
  HardPointIn in;
  in.hstiff = -1.0e5;
  in.smu = in.dmu = 0.5;
  in.pforce = 1.0e9;
  in.mass = 1000.0;
  in.depth = 50.0;
  in.launch = in.predictor = true;
  const double x1[3] = {0.0, 0.0, -50.01}, v[3] = {0.0, 0.0, -1.0};
  for (int j = 0; j < 3; ++j) {
    in.x1[j] = x1[j];
    in.vel[j] = v[j];
  }
  double point[3] = {0.0, 0.0, -50.0};
  const HardPointOut out = tw::crane::hard_point(in, point);
  ASSERT_TRUE(out.line.acts);
  EXPECT_NEAR(out.line.f1[2], -1.0e5 * 0.01, 1e-6);
  EXPECT_EQ(out.line.f1[0], 0.0);
}

// ---- CCRANE on tables filled by hand ------------------------------------------

/// Two structures at rest with model axes, and an empty sequence 1; lines
/// are appended to the sequence in hand.
class Crane : public tw::test::DeckBench {
 public:
  void SetUp() override {
    DeckBench::SetUp();
    RUNCOM.IPROG = 1;
    STSCOM.NSTRUC = 2;
    const double unit[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int is = 1; is <= 3; ++is) {
      tw::launch::set_tmat(is, unit);
      STSCOM.STRMAS(is) = 1000.0;
    }
    CRNCOM.NCRSEQ = 1;
    CRNCOM.LINFST(1) = 1;
  }

  /// A node at P (model coordinates); its user number is 100 + its index.
  static int node(const Vec3& p) {
    const int n = ++SIZCOM.NNODE;
    NODCOM.NODNUM(n) = 100 + n;
    NODCOM.NODX(n) = p[0];
    NODCOM.NODY(n) = p[1];
    NODCOM.NODZ(n) = p[2];
    return n;
  }

  struct Line {
    int kind;
    int s1, n1, s2 = 0, n2 = 0;
    std::array<double, 9> val{};
    int group = 1, sling = 0, chr = 0;
  };
  /// Appends L to the sequence in hand; its line number.
  static int line(const Line& l) {
    const int i = ++CRNCOM.NCRLIN;
    ++CRNCOM.LINSEQ(CRNCOM.NCRSEQ);
    CRNCOM.LINTYP(i) = l.kind;
    const int idx[7] = {l.s1, l.n1, l.s2, l.n2, l.chr, l.group, l.sling};
    for (int k = 1; k <= 7; ++k) CRNCOM.LINIDX(k, i) = idx[k - 1];
    for (int k = 1; k <= 9; ++k) CRNCOM.LINVAL(k, i) = l.val[std::size_t(k - 1)];
    return i;
  }
  /// A new sequence after the lines so far.
  static void next_sequence() {
    ++CRNCOM.NCRSEQ;
    CRNCOM.LINFST(CRNCOM.NCRSEQ) = CRNCOM.NCRLIN + 1;
  }
  static Vec3 hawf_force() { return {CRNCOM.HAWF(1), CRNCOM.HAWF(2), CRNCOM.HAWF(3)}; }
  static double tension(int l) {
    return std::sqrt(CRNCOM.CABFRC(1, l) * CRNCOM.CABFRC(1, l) + CRNCOM.CABFRC(2, l) * CRNCOM.CABFRC(2, l) +
                     CRNCOM.CABFRC(3, l) * CRNCOM.CABFRC(3, l));
  }
  static bool all_zero(const double* v, int n) {
    for (int k = 0; k < n; ++k)
      if (v[k] != 0.0) return false;
    return true;
  }
  /// The sling of four legs of stiffness K and unstretched length 10 from the
  /// nodes (+-3, +-3, 0) of structure 1 to one hook, its load W along DIR.
  static void four_legs(double k, double w, const Vec3& dir, int sling = 1) {
    for (const Vec3& p : {Vec3{3, 3, 0}, Vec3{-3, 3, 0}, Vec3{-3, -3, 0}, Vec3{3, -3, 0}})
      line({3, 1, node(p), 0, 0, {k, 10.0, 0, 0, 0, w, dir[0], dir[1], dir[2]}, 4, sling});
  }
};

TEST_F(Crane, SequenceWithoutLinesClearsTheLoadsAndKeepsTheEnergy) {
  CRNCOM.HAWF.fill(1.0);
  CRNCOM.HAWSTF.fill(1.0);
  CRNCOM.CABENG = 7.0;
  CCRANE(1, 1, 0);
  EXPECT_TRUE(all_zero(CRNCOM.HAWF.data(), 6));
  EXPECT_TRUE(all_zero(CRNCOM.HAWSTF.data(), 108));
  EXPECT_EQ(CRNCOM.CABENG, 7.0);
}

TEST_F(Crane, LinesOnOneOrBothStructures) {
  // Structure 2 stands at (10, 0, -2) with its reference point at the model
  // origin.  A constant force on node A of structure 1; a line from node B of
  // structure 1 to node C of structure 2, stretched by 1; a non-linear line
  // whose characteristic is of no known kind.
  STSCOM.STSPOS(1, 2) = 10.0;
  STSCOM.STSPOS(3, 2) = -2.0;
  const int a = node({1, 2, 3}), b = node({0, 0, 1}), c = node({-7, 0, 6});  // C is at (3, 0, 4) now
  line({1, 1, a, 0, 0, {100.0, 0, 0, 2.0, 0}});
  const int l2 = line({3, 1, b, 2, c, {1000.0, 4.0}});
  D14COM.CHRTYP(1) = 3;
  line({5, 1, b, 0, 0, {0, 1.0, 0, 0, 50.0}, 1, 0, 1});

  CCRANE(1, 1, 0);
  // Line 2 pulls B (0, 0, 1) toward C (3, 0, 4): k (sqrt 18 - 4) along (1, 0, 1) / sqrt 2.
  const double s = std::sqrt(0.5), t = 1000.0 * (std::sqrt(18.0) - 4.0);
  const Vec3 f = {t * s, 100.0, t * s};
  for (int j = 0; j < 3; ++j) EXPECT_NEAR(CRNCOM.HAWF(j + 1), f[std::size_t(j)], 1e-9 * t);
  // Moments about the origin: A x (0, 100, 0) + B x F(B).
  EXPECT_NEAR(CRNCOM.HAWF(4), -300.0, 1e-9 * t);
  EXPECT_NEAR(CRNCOM.HAWF(5), t * s, 1e-9 * t);
  EXPECT_NEAR(CRNCOM.HAWF(6), 100.0, 1e-9 * t);
  EXPECT_TRUE(all_zero(&CRNCOM.CABFRC(4, 1), 3));  // a constant force loads no far end
  EXPECT_NEAR(CRNCOM.CABFRC(4, l2), -t * s, 1e-9 * t);
  EXPECT_TRUE(all_zero(&CRNCOM.CABFRC(1, 3), 6));
  EXPECT_NEAR(CRNCOM.CABENG, 0.5 * t * t / 1000.0, 1e-9 * t);
  // The rotation terms -[F]x[r]x of both loaded lines, also in the float block.
  EXPECT_TRUE(all_zero(CRNCOM.HAWSTF.slice(2).data(), 36));
  double rot[9], fl[9];
  GTBLK3(rot, FLTCOM.STFNSY.slice(1).data(), 2, 2);
  const double fa[3] = {0, 100, 0}, ra[3] = {1, 2, 3}, fb[3] = {t * s, 0, t * s}, rb[3] = {0, 0, 1};
  double ta[9], tb[9];
  tw::crane::load_rotation_term(fa, ra, ta);
  tw::crane::load_rotation_term(fb, rb, tb);
  VECADD(fl, ta, tb, 9);
  for (int k = 0; k < 9; ++k) EXPECT_NEAR(rot[k], fl[k], 1e-9 * t) << k;

  // Structure 2 takes the line by its end 2: the opposite force, at its own arm.
  CCRANE(2, 1, 0);
  EXPECT_TRUE(all_zero(CRNCOM.HAWSTF.slice(1).data(), 36));
  EXPECT_NEAR(CRNCOM.HAWF(1), -t * s, 1e-9 * t);
  EXPECT_NEAR(CRNCOM.HAWF(3), -t * s, 1e-9 * t);
  // Arm of C from (10, 0, -2): (-7, 0, 6); moment about y: rz fx - rx fz = 6 (-ts) + 7 (-ts).
  EXPECT_NEAR(CRNCOM.HAWF(5), -13.0 * t * s, 1e-9 * t);
}

TEST_F(Crane, GroupWalkTriesTheNextLineOfAGroupNotTaken) {
  // A two-leg sling with its hook at H (no load: the legs as they stand),
  // its first leg on structure 2, its second on structure 1, then a constant
  // force on structure 1.  Structure 1 does not take the sling's group at its
  // first leg; the second leg starts a group of two in turn, which takes the
  // force line with it.
  const std::array<double, 9> leg = {500.0, 2.0, 0.0, 0.0, 6.0};
  line({3, 2, node({0, 0, 0}), 0, 0, leg, 2, 1});
  line({3, 1, node({0, 0, 1}), 0, 0, leg, 2, 1});
  line({1, 1, node({0, 0, 2}), 0, 0, {10.0, 0, 1.0, 0, 0}});
  struct Case {
    int is;
    std::array<bool, 3> evaluated;
    Vec3 hawf;
  };
  const std::vector<Case> cases = {
      {1, {false, true, true}, {10.0, 0.0, 500.0 * 3.0}},  // leg 2 stretched 3, and the force
      {2, {true, true, false}, {0.0, 0.0, 500.0 * 4.0}},   // leg 1 only: leg 2's near end is on structure 1
  };
  for (const Case& c : cases) {
    CRNCOM.CABFRC.fill(0.0);
    CCRANE(c.is, 1, 0);
    for (int l = 1; l <= 3; ++l)
      EXPECT_EQ(!all_zero(&CRNCOM.CABFRC(1, l), 3), c.evaluated[std::size_t(l - 1)]) << c.is << " line " << l;
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(CRNCOM.HAWF(j + 1), c.hawf[std::size_t(j)], 1e-9) << c.is;
  }
}

TEST_F(Crane, GroupEndsWithItsSequence) {
  // As above, but the constant force is the first line of sequence 2: the
  // group that the second leg starts in sequence 1 stops at that
  // sequence's end, so structure 1 takes no line of another sequence.
  const std::array<double, 9> leg = {500.0, 2.0, 0.0, 0.0, 6.0};
  line({3, 2, node({0, 0, 0}), 0, 0, leg, 2, 1});
  line({3, 1, node({0, 0, 1}), 0, 0, leg, 2, 1});
  next_sequence();
  const int f = line({1, 1, node({0, 0, 2}), 0, 0, {10.0, 0, 1.0, 0, 0}});
  CCRANE(1, 1, 0);
  EXPECT_EQ(CRNCOM.HAWF(1), 0.0);
  EXPECT_NEAR(CRNCOM.HAWF(3), 1500.0, 1e-9);
  EXPECT_TRUE(all_zero(&CRNCOM.CABFRC(1, f), 6));
  CCRANE(1, 2, 0);
  EXPECT_EQ(CRNCOM.HAWF(1), 10.0);
}

TEST_F(Crane, SymmetricSlingCarriesItsLoadOnEqualLegs) {
  // Four legs from (+-3, +-3, 0) to a hook above the centre: at the leg
  // length 12 the hook is h = sqrt(144 - 18) up, cos(alpha) = h / 12, and
  // each leg carries T = W / (4 cos alpha); its stiffness is chosen so that
  // T stretches it from 10 to 12.
  const double w = 9810.0, h = std::sqrt(126.0), ca = h / 12.0, t = w / (4.0 * ca), k = t / 2.0;
  four_legs(k, w, {0, 0, 1});
  STSCOM.STSPOS(3, 1) = 0.0;
  optflg(OPT_TRCE) = 1;
  TRCCOM.NTRACE = 1;
  TRCCOM.TRNAME(1) = "CCRANE  ";
  TRCCOM.ITRACE(1, 1) = 3;
  CCRANE(1, 1, 0);
  EXPECT_EQ(nfatal(), 0);
  for (int l = 1; l <= 4; ++l) {
    EXPECT_NEAR(tension(l), t, 1e-4 * t) << l;
    EXPECT_NEAR(CRNCOM.LINVAL(3, l), 0.0, 1e-4 * 10.0) << l;
    EXPECT_NEAR(CRNCOM.LINVAL(4, l), 0.0, 1e-4 * 10.0) << l;
    EXPECT_NEAR(CRNCOM.LINVAL(5, l), h, 1e-4 * h) << l;
  }
  EXPECT_NEAR(CRNCOM.HAWF(3), w, 1e-4 * w);
  for (int j : {1, 2, 4, 5, 6}) EXPECT_NEAR(CRNCOM.HAWF(j), 0.0, 1e-4 * w) << j;
  // The energy of the four legs at the hook found, counted once.
  EXPECT_NEAR(CRNCOM.CABENG, 4.0 * 0.5 * k * 4.0, 1e-3 * k);
  // The trace's last four tensions are those of the applying pass.
  tw::units::flush_all();
  const auto trace = dir.lines("trace.txt");
  std::vector<double> tens;
  for (const std::string& l : trace)
    if (l.rfind(" TENS", 0) == 0) tens.push_back(std::stod(l.substr(5)));
  ASSERT_GE(tens.size(), 8u);
  for (std::size_t i = tens.size() - 4; i < tens.size(); ++i) EXPECT_NEAR(tens[i], t, 1e-4 * t);
  EXPECT_EQ(tw::test::count_lines_with(trace, " SLING TYPE 1"), 1);
  EXPECT_GE(tw::test::count_lines_with(trace, " SLING ITERATION"), 1);
}

TEST_F(Crane, SlingWhoseLegsGoSlackIsLeftOut) {
  // Two legs (k 1000, length 10) from one lifting point, the hook pushed down
  // by 500: from its start 10.5 above the point the first step, 0.75 down
  // and cut to a twentieth of the length by the step ratio 0.075, takes the
  // hook to 10 above it, where both legs are slack.
  const int a = node({0, 0, 0}), b = node({0, 0, 0});
  for (int n : {a, b}) line({3, 1, n, 0, 0, {1000.0, 10.0, 0, 0, 0, 500.0, 0, 0, -1}, 2, 1});
  CCRANE(1, 1, 0);
  EXPECT_NEAR(CRNCOM.LINVAL(5, 1), 10.0, 1e-6);  // the hook of the last evaluation
  EXPECT_TRUE(all_zero(CRNCOM.HAWF.data(), 6));
  EXPECT_TRUE(all_zero(CRNCOM.HAWSTF.data(), 108));
  EXPECT_EQ(nfatal(), 0);
  EXPECT_TRUE(printed().empty());
}

TEST_F(Crane, SlingThatCannotConvergeEndsTheCall) {
  // The first leg has no unstretched length, so the step ratio |d| / 0 never
  // falls: the 100th pass fails.  The constant force after it is not reached.
  line({3, 1, node({1, 0, 0}), 0, 0, {1000.0, 0.0, 0, 0, 0, 500.0, 0, 0, 1}, 2, 4});
  line({3, 1, node({-1, 0, -1}), 0, 0, {1000.0, 5.0, 0, 0, 0, 500.0, 0, 0, 1}, 2, 4});
  const int f = line({1, 1, node({0, 0, 0}), 0, 0, {10.0, 0, 1.0, 0, 0}});
  CCRANE(1, 1, 0);
  EXPECT_EQ(nfatal(), 1);
  EXPECT_EQ(count_printed(" **** SYSTEM ERROR **** SLING FAILED TO CONVERGE FOR COMBINATION  1 SLING GROUP  4"), 1);
  EXPECT_TRUE(all_zero(CRNCOM.HAWF.data(), 6));
  EXPECT_TRUE(all_zero(&CRNCOM.CABFRC(1, f), 6));
}

/// A crane wire of no stiffness from the fixed tip (0, 0, 30) and two legs
/// too long to be taut, with the hook load LOAD, then a constant force of 10
/// along x: no row of the hook stiffness holds anything.
void crane_wire_without_stiffness(double load) {
  const int tip = Crane::node({0, 0, 30});
  Crane::line({3, 0, tip, 0, 0, {0.0, 5.0, 0, 0, 0, load}, 3, 2});
  for (double x : {-2.0, 2.0}) Crane::line({3, 1, Crane::node({x, 0, 0}), 0, 0, {1000.0, 100.0, 0, 0, 0, load}, 3, 2});
  Crane::line({1, 1, Crane::node({0, 0, 0}), 0, 0, {10.0, 0, 1.0, 0, 0}});
  CCRANE(1, 1, 0);
}

const char* const kSingular = " **** SYSTEM ERROR **** SLING STIFFNESS SINGULAR FOR COMBINATION  1 SLING GROUP  2";

TEST_F(Crane, CraneWireGroupWithoutStiffnessUnderLoadEndsTheCall) {
  crane_wire_without_stiffness(500.0);
  EXPECT_EQ(count_printed(kSingular), 1);
  EXPECT_EQ(nfatal(), 1);
  EXPECT_EQ(CRNCOM.HAWF(1), 0.0);  // the constant force after it is not reached
}

TEST_F(Crane, CraneWireGroupWithoutStiffnessOrLoadIsLeftOut) {
  crane_wire_without_stiffness(0.0);
  EXPECT_EQ(count_printed(kSingular), 0);
  EXPECT_EQ(nfatal(), 0);
  EXPECT_EQ(CRNCOM.HAWF(1), 10.0);
}

// ---- The condensed hook stiffness ----------------------------------------------

/// The hook of the group of lines FIRST..LAST of the tables in equilibrium
/// with the load HL, by undamped Newton steps to the last digit, from START.
Vec3 exact_hook(int first, int last, const Vec3& hl, Vec3 hook, int is) {
  for (int it = 0; it < 60; ++it) {
    double g[9] = {}, r[3] = {hl[0], hl[1], hl[2]};
    for (int l = first; l <= last; ++l) {
      double x1[3], x2[3] = {hook[0], hook[1], hook[2]};
      const int s = CRNCOM.LINIDX(1, l);
      NODEPN(CRNCOM.LINIDX(2, l), s == 0 ? 0 : is, x1[0], x1[1], x1[2]);
      const double none[5] = {};
      const LineForce lf = tw::crane::line_force(CRNCOM.LINTYP(l), CRNCOM.LINVAL(1, l), CRNCOM.LINVAL(2, l), x1,
                                                 x2, x2, none);
      double k[9];
      tw::crane::line_stiffness(lf, k);
      VECINC(g, k, 9);
      VECDEC(r, lf.f1, 3);
    }
    int32_t nf = 0;
    SOLVED(g, r, 3, 3, 0, nf);
    for (int j = 0; j < 3; ++j) hook[std::size_t(j)] += r[j];
  }
  return hook;
}

struct CondensationCase {
  const char* what;
  bool crane_wire;
};

class CraneCondensation : public Crane, public ::testing::WithParamInterface<CondensationCase> {};

TEST_P(CraneCondensation, HawserStiffnessIsTheDerivativeOfTheForceWithTheHookInEquilibrium) {
  // Structure 1 off the origin and turned; four legs of unequal stiffness and
  // length to nodes off its centre, hanging either from a given hook load or
  // from a crane wire to a fixed tip.  HAWSTF is minus the derivative of HAWF
  // by the structure's displacement and rotation (about global axes) with the
  // hook moved to its equilibrium each time: central differences, the hook
  // found to the last digit, the legs applied at it by a copy of the group
  // without load in sequence 2.
  const bool wire = GetParam().crane_wire;
  STSCOM.STSPOS(1, 1) = 1.5;
  STSCOM.STSPOS(2, 1) = -0.5;
  STSCOM.STSPOS(3, 1) = 2.0;
  double axes[9];
  const double turn[3] = {0.1, -0.2, 0.3};
  tw::launch::rotation_increment(turn, axes);
  tw::launch::set_tmat(1, axes);
  const double load = wire ? 0.0 : 3.0e4;
  const std::vector<std::pair<Vec3, Vec3>> legs = {
      {{4, 3, 0.5}, {8000, 10}}, {{-3, 2, 0}, {6000, 11}}, {{-2, -4, -0.5}, {9000, 9.5}}, {{3.5, -3, 1}, {7000, 10.5}}};
  const int n = int(legs.size()) + (wire ? 1 : 0);
  if (wire) line({3, 0, node({2, 1, 40}), 0, 0, {2.0e4, 12.0, 0, 0, 0, load}, n, 3});
  std::vector<int> leg_nodes;
  for (const auto& [p, kl] : legs) {
    leg_nodes.push_back(node(p));
    line({3, 1, leg_nodes.back(), 0, 0, {kl[0], kl[1], 0, 0, 0, load, 0, 0, 1}, n, 3});
  }
  next_sequence();
  for (std::size_t i = 0; i < legs.size(); ++i)
    line({3, 1, leg_nodes[i], 0, 0, {legs[i].second[0], legs[i].second[1]}, int(legs.size()), 9});

  CCRANE(1, 1, 0);
  ASSERT_EQ(nfatal(), 0);
  double hawstf[36];
  CPYDBL(hawstf, CRNCOM.HAWSTF.slice(1).data(), 36);
  const Vec3 hook0 = {CRNCOM.LINVAL(3, 1), CRNCOM.LINVAL(4, 1), CRNCOM.LINVAL(5, 1)};
  const Vec3 hl = {0.0, 0.0, load};
  const int first = 1, last = n;

  // HAWF with the structure displaced by Q (translation, then rotation vector).
  auto hawf_at = [&](const double q[6]) {
    STSCOM.STSPOS(1, 1) = 1.5 + q[0];
    STSCOM.STSPOS(2, 1) = -0.5 + q[1];
    STSCOM.STSPOS(3, 1) = 2.0 + q[2];
    double dr[9], a[9];
    tw::launch::rotation_increment(q + 3, dr);
    MATMUL(dr, axes, a, 3);
    tw::launch::set_tmat(1, a);
    const Vec3 hook = exact_hook(first, last, hl, hook0, 1);
    for (int l = n + 1; l <= n + int(legs.size()); ++l)
      for (int j = 0; j < 3; ++j) CRNCOM.LINVAL(3 + j, l) = hook[std::size_t(j)];
    CCRANE(1, 2, 0);
    std::array<double, 6> f;
    for (int j = 0; j < 6; ++j) f[std::size_t(j)] = CRNCOM.HAWF(j + 1);
    return f;
  };
  double smax = 0.0;
  for (double v : hawstf) smax = std::fmax(smax, std::fabs(v));
  const double d = 1e-5;
  for (int j = 0; j < 6; ++j) {
    double qp[6] = {}, qm[6] = {};
    qp[j] = d;
    qm[j] = -d;
    const auto fp = hawf_at(qp), fm = hawf_at(qm);
    for (int i = 0; i < 6; ++i)
      EXPECT_NEAR(hawstf[i + 6 * j], -(fp[std::size_t(i)] - fm[std::size_t(i)]) / (2 * d), 1e-5 * smax)
          << GetParam().what << " row " << i + 1 << " column " << j + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(Hooks, CraneCondensation,
                         ::testing::Values(CondensationCase{"hook load", false}, CondensationCase{"crane wire", true}),
                         [](const auto& info) { return std::string(info.param.crane_wire ? "CraneWire" : "HookLoad"); });

// ---- Hard points through CCRANE ---------------------------------------------------

TEST_F(Crane, HardPointContactPenetrationAndPullOut) {
  // Sea bed at -50.  The node of structure 1 reaches it exactly: the point is
  // defined there with no force, comment 23, an event of the step and three
  // page lines; pressed 0.01 into the sea bed it pushes back k 0.01 and holds
  // 1/2 k 0.01^2; lifted 0.09 above the point it pulls out (comment 24).
  PHYCOM.DEPTH = 50.0;
  STNCOM.ISTEP = 12;
  const double k = 2.0e5;
  D14COM.CHRTYP(1) = 2;
  const double hp[5] = {k, 0.5, 0.3, 0.1, 1000.0};
  for (int j = 1; j <= 5; ++j) D14COM.CHRVAL(j, 1) = hp[j - 1];
  const int nd = node({1, 2, 0});
  const int l = line({5, 1, nd, 0, 0, {}, 1, 0, 1});

  STSCOM.STSPOS(3, 1) = -50.0;
  CCRANE(1, 1, 0);
  EXPECT_TRUE(all_zero(CRNCOM.HAWF.data(), 6));
  EXPECT_EQ(CRNCOM.LINVAL(3, l), 1.0);
  EXPECT_EQ(CRNCOM.LINVAL(4, l), 2.0);
  EXPECT_EQ(CRNCOM.LINVAL(5, l), -50.0);
  EXPECT_EQ(TIMCOM.NPGLIN, 3);
  ASSERT_EQ(TIMCOM.NEVENT, 1);
  EXPECT_EQ(TIMCOM.EVTSTP(1), 12);
  EXPECT_EQ(count_printed(" **** ANALYSIS COMMENT **** HARD POINT NUMBER   1 AT NODE   101 HAS CONTACTED THE SEA BED"),
            1);

  STSCOM.STSPOS(3, 1) = -50.01;
  CCRANE(1, 1, 0);
  EXPECT_NEAR(CRNCOM.HAWF(3), k * 0.01, 1e-9 * k);
  EXPECT_NEAR(CRNCOM.HAWF(4), 2.0 * k * 0.01, 1e-9 * k);  // arm (1, 2, 0) from the reference point
  EXPECT_NEAR(CRNCOM.CABENG, 0.5 * k * 1e-4, 1e-12 * k);
  EXPECT_EQ(TIMCOM.NEVENT, 1);

  STSCOM.STSPOS(3, 1) = -49.91;
  CCRANE(1, 1, 0);
  EXPECT_TRUE(all_zero(CRNCOM.HAWF.data(), 6));
  EXPECT_TRUE(all_zero(&CRNCOM.LINVAL(3, l), 3));
  EXPECT_EQ(TIMCOM.NPGLIN, 6);
  EXPECT_EQ(TIMCOM.NEVENT, 2);
  EXPECT_EQ(count_printed(" **** ANALYSIS COMMENT **** HARD POINT NUMBER   1 AT NODE   101 HAS PULLED OUT OF THE SEA BED"),
            1);
  EXPECT_EQ(nwarn() + nfatal(), 0);
}

}  // namespace
