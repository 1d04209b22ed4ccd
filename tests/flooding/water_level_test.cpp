// The water level of a flooded member (CFVTUB) on members of deck 13: the
// level of a volume against the bore integrated below it, the level of a
// vented member at the sea, the loads and the rigid-body mass, the level-only
// mode, which calls are handled, supermembers and their multiple free
// surfaces, and an overfull member's table messages.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/cutcom.h"
#include "common/fldcom.h"
#include "common/flocom.h"
#include "common/frccom.h"
#include "common/hydcom.h"
#include "common/lstcom.h"
#include "common/stfwrk.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "flooding/flooding.h"
#include "flooding/flooding_bench.h"
#include "common/trccom.h"
#include "common/unitcom.h"
#include "decks/options.h"
#include "hydro/member_oracle.h"
#include "numerics/printed_lines.h"

namespace {

using namespace tw::test;
using tw::flood::Vec3;

constexpr double kLevelTol = 1e-4;  ///< the convergence test: |V - VS| below 1e-4 TVOL
constexpr double kOracleTol = 1e-6;  ///< the integration's own error, relative

class Cfvtub : public FloodBench {
 protected:
  void SetUp() override {
    FloodBench::SetUp();
    // V-shaped and in-line supermember nodes.
    add_node(301, 0.0, 0.0, 0.0);
    add_node(302, 5.0, 0.0, -5.0);
    add_node(303, 10.0, 0.0, 0.0);
    add_node(304, 15.0, 0.0, -5.0);
    add_node(305, 2.0, 3.0, -9.0);
    add_node(306, 8.0, 3.0, 3.0);
    add_node(307, 14.0, 3.0, 15.0);
    add_geometry(8, ELT_TUBE, {1.1, 0.05});  // the bore of the valved geometry 6
  }
  /// Deck 13 with CARDS; structure 1 at rest where the model stands, turned by nothing.
  void flood(const std::vector<std::string>& cards) {
    read(cards);
    for (int k = 1; k <= 3; ++k) {
      LSTCOM.STRAX1(k, 1) = k == 1;
      LSTCOM.STRAX2(k, 1) = k == 2;
      LSTCOM.STRAX3(k, 1) = k == 3;
      LSTCOM.STRAX1(k, 2) = k == 1;
      LSTCOM.STRAX2(k, 2) = k == 2;
      LSTCOM.STRAX3(k, 2) = k == 3;
    }
  }
  static void run(int e, int mode = 0, int is = 1) {
    int istat = 0;
    CFVTUB(mode, is, e, istat);
  }
  /// The bore of member row M (one element) below z = LEVEL, integrated.
  static Wetted bore_below(int m, double level) {
    const P3 p1 = {FLOCOM.CFCOOR(1, 1, m), FLOCOM.CFCOOR(2, 1, m), FLOCOM.CFCOOR(3, 1, m) - level};
    const P3 p2 = {FLOCOM.CFCOOR(1, 2, m), FLOCOM.CFCOOR(2, 2, m), FLOCOM.CFCOOR(3, 2, m) - level};
    return wetted_part(p1, p2, FLOCOM.CFPROP(7, m), 0.0, false);
  }
  static double level(int m) { return FLOCOM.CFZVAR(1, m); }
};

// One element, each level within the convergence test: empty at the lowest
// corner of the wall (centre (0, 0, level), no loads), full at the highest,
// a horizontal element half full at its axis, a vertical element at
// z_bottom + V / (pi Din^2 / 4), an inclined one anywhere between.
TEST_F(Cfvtub, LevelOfOneElement) {
  flood({member("TUBE", {"1", "103", "104", "", "", "1"}, "30"), member("TUBE", {"1", "101", "102", "", "", "1"}, "30"),
         member("TUBE", {"1", "305", "306", "", "", "1"}, "30")});
  const double din = 0.76, r = din / 2;
  struct Case {
    const char* name;
    int member;
    double share;  ///< V / TVOL
    double want;   ///< the level; NAN where only the volume below it is known
    double slope;  ///< AWP at the level, for the level's tolerance
  };
  const double awp_vertical = double(3.141592f) / 4 * din * din;
  const Case cases[] = {
      {"empty", 1, 0.0, -r, 0.0},  // exactly the table's first level
      {"full", 1, 1.0, r, 0.0},
      {"horizontal, half", 1, 0.5, 0.0, din * 12.0},
      {"vertical, 30 %", 2, 0.3, -10.0 + 0.3 * 12.0, awp_vertical},
      {"vertical, 85 %", 2, 0.85, -10.0 + 0.85 * 12.0, awp_vertical},
      {"inclined, 2 %", 3, 0.02, NAN, 0.0},
      {"inclined, 60 %", 3, 0.6, NAN, 0.0},
  };
  for (const Case& c : cases) {
    const int m = c.member, e = flooded(m);
    const double tvol = FLOCOM.CFPROP(1, m), v = c.share * tvol;
    FLOCOM.RCFVAR(1, m) = v;
    run(e);
    const double h = level(m);
    if (c.slope > 0.0) {
      EXPECT_NEAR(h, c.want, kLevelTol * tvol / c.slope) << c.name;
    } else if (!std::isnan(c.want)) {
      // At a corner the waterplane vanishes: the level is held to the diameter.
      EXPECT_NEAR(h, c.want, kLevelTol * din) << c.name;
    }
    const Wetted o = bore_below(m, h);
    EXPECT_NEAR(o.vol, v, (kLevelTol + kOracleTol) * tvol) << c.name;
    EXPECT_NEAR(FLOCOM.RCFVAR(4, m), v, kLevelTol * tvol) << c.name;
    EXPECT_NEAR(FLOCOM.RCFVAR(5, m), FLOCOM.RCFVAR(4, m) * FLOCOM.CFPROP(8, m), 1e-9 * tvol * 1e3) << c.name;
    if (v > 0.0) {
      // The centre of the water found (HYTUBE's seven-point rule over the partly wet stretch).
      EXPECT_NEAR(CUTCOM.XB, o.cx, 1e-3 * 12.0) << c.name;
      EXPECT_NEAR(CUTCOM.ZB, o.cz + h, 1e-3 * 12.0) << c.name;
    } else {
      EXPECT_EQ(h, -r);
      EXPECT_EQ(CUTCOM.XB, 0.0);
      EXPECT_EQ(CUTCOM.ZB, h);
      EXPECT_EQ(HYDCOM.HYDBLK(1), 0.0);
    }
  }
}

// Archimedes of a vented member: a tube crossing the sea surface, open to
// the sea, holds the water of its bore below z = 0, and its level is the sea
// level.  The closed tube's buoyancy less that water's weight is then the
// buoyancy of the steel annulus alone, in force and in moments about the
// structure's position.
TEST_F(Cfvtub, VentedMemberStandsAtTheSeaLevel) {
  flood({member("TUBE", {"1", "305", "306", "", "", "1"}, "30")});
  const P3 p1 = {2.0, 3.0, -9.0}, p2 = {8.0, 3.0, 3.0};
  const double d = 0.8, din = 0.76;
  const Wetted bore = wetted_part(p1, p2, din, 0.0, false);
  FLOCOM.RCFVAR(1, 1) = bore.vol;
  STSCOM.STSPOS(1, 1) = 1.0;  // the structure's reference point moved: the model too
  STSCOM.STSPOS(3, 1) = 0.0;
  run(flooded(1));
  const double tvol = FLOCOM.CFPROP(1, 1), awp = 3.141592 * din * din / (4 * std::sin(std::atan2(12.0, 6.0)));
  const P3 q1 = {p1[0] + 1.0, p1[1], p1[2]}, q2 = {p2[0] + 1.0, p2[1], p2[2]};
  const Wetted outer = wetted_part(q1, q2, d, 0.0, false), annulus = wetted_part(q1, q2, d, din, false);
  EXPECT_NEAR(level(1), 0.0, kLevelTol * tvol / awp);
  const double rg = PHYCOM.RHOW * PHYCOM.GRAV;
  auto moments = [&](const Wetted& w, double f) {
    return std::array<double, 3>{f, f * (w.cy - STSCOM.STSPOS(2, 1)), -f * (w.cx - STSCOM.STSPOS(1, 1))};
  };
  const auto closed = moments(outer, rg * outer.vol), steel = moments(annulus, rg * annulus.vol);
  const double net[3] = {closed[0] + FRCCOM.HSTF(3), closed[1] + FRCCOM.HSTF(4), closed[2] + FRCCOM.HSTF(5)};
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(net[k], steel[std::size_t(k)], 2e-3 * rg * outer.vol * 12.0) << k;
  EXPECT_NEAR(net[0], steel[0], 1e-5 * rg * outer.vol);
}

// The loads of mode 0: words 1-4 the weight -g rho V at the water's centre
// about the structure's position (HYDCOM), the same summed in FLDCOM, Fz, Mx
// and My added to HSTF, and the water's rigid-body mass added to ADDM.
// Mode 1 gives the level alone.
TEST_F(Cfvtub, LoadsAndRigidBodyMass) {
  flood({member("TUBE", {"1", "305", "306", "", "", "1"}, "30"), member("TUBE", {"1", "103", "104", "", "", "1"}, "50")});
  STSCOM.STSPOS(1, 1) = 4.0;
  STSCOM.STSPOS(2, 1) = -1.0;
  STSCOM.STSPOS(3, 1) = 2.0;
  const Vec3 pos = {4.0, -1.0, 2.0};
  double fld[4] = {}, hstf[6] = {}, addm[36] = {};
  FRCCOM.HSTF(1) = 7.0;
  for (int m = 1; m <= 2; ++m) {
    run(flooded(m));
    const double v = FLOCOM.RCFVAR(1, m), rho = FLOCOM.CFPROP(8, m);
    const Vec3 c = {CUTCOM.XB, CUTCOM.YB, CUTCOM.ZB};
    const double fw = -PHYCOM.GRAV * rho * v;
    const double words[4] = {fw, fw * (c[1] - pos[1]), -fw * (c[0] - pos[0]), fw * (c[2] - pos[2])};
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(HYDCOM.HYDBLK(k + 1), words[k]) << m << " " << k;
      fld[k] += words[k];
    }
    for (int k = 0; k < 3; ++k) hstf[k + 2] += words[k];
    const auto a = tw::flood::rigid_body_mass(v * rho, {c[0] - pos[0], c[1] - pos[1], c[2] - pos[2]});
    for (int k = 0; k < 36; ++k) addm[k] += a[std::size_t(k)];
  }
  EXPECT_NEAR(HYDCOM.HYDBLK(1), -PHYCOM.GRAV * PHYCOM.RHOW * 0.5 * FLOCOM.CFPROP(1, 2), 1e-9 * 1e5);
  for (int k = 1; k <= 4; ++k) EXPECT_NEAR(FLDCOM.BALTOT(k), fld[k - 1], 1e-12 * std::fabs(fld[k - 1])) << k;
  EXPECT_EQ(FRCCOM.HSTF(1), 7.0);
  for (int k = 3; k <= 5; ++k) EXPECT_NEAR(FRCCOM.HSTF(k), hstf[k - 1], 1e-12 * std::fabs(hstf[k - 1])) << k;
  EXPECT_EQ(FRCCOM.HSTF(6), 0.0);
  for (int k = 0; k < 36; ++k) EXPECT_NEAR(HYDCOM.ADDM.data()[k], addm[k], 1e-12 * 1e6) << k;

  // Mode 1: the level moves with the content; nothing else.
  const double baltot = FLDCOM.BALTOT(1), hyd = HYDCOM.HYDBLK(1), fz = FRCCOM.HSTF(3), a11 = HYDCOM.ADDM(1, 1);
  const double before = level(1);
  FLOCOM.RCFVAR(1, 1) *= 2.0;
  run(flooded(1), 1);
  EXPECT_GT(level(1), before + 1.0);
  EXPECT_EQ(FLDCOM.BALTOT(1), baltot);
  EXPECT_EQ(HYDCOM.HYDBLK(1), hyd);
  EXPECT_EQ(FRCCOM.HSTF(3), fz);
  EXPECT_EQ(HYDCOM.ADDM(1, 1), a11);
}

// Which calls are handled: never an SMEM element (its master handles it); in
// a flooding sub-step only a valved member not settled for the step.
TEST_F(Cfvtub, CallsHandledInPassesAndSubSteps) {
  flood({member("TUBE", {"1", "103", "104", "", "", "1"}, "30"), vtub({"1", "101", "102", "", "", "3"}, "30", "100"),
         member("SMEM", {"1", "102", "111", "", "", "1"})});
  auto handled = [&](int m, int mode) {
    FLOCOM.CFZVAR(1, m) = 99.0;
    run(flooded(m), mode);
    return FLOCOM.CFZVAR(1, m) != 99.0;
  };
  EXPECT_TRUE(handled(1, 0));
  EXPECT_TRUE(handled(2, 0));
  EXPECT_FALSE(handled(3, 0));
  STFWRK.ISUB = 1;
  EXPECT_FALSE(handled(1, 1));
  EXPECT_TRUE(handled(2, 1));
  FLOCOM.ICFVAR(8, 2) = 1;
  EXPECT_FALSE(handled(2, 1));
}

// Supermembers: a V of two elements warns once that its orientation may
// hold several free surfaces (the element sloping against the reference),
// and its water shares out equally between the two arms; three elements in
// line, head to tail, give no warning and the level of one tube of their
// whole length.
TEST_F(Cfvtub, SupermembersShareOneFreeSurface) {
  flood({vtub({"1", "301", "302", "", "", "6"}, "10", "100", {}, "VEE"), member("SMEM", {"1", "302", "303", "", "", "8"}),
         vtub({"1", "305", "306", "", "", "6"}, "40", "100", {}, "LINE"), member("SMEM", {"1", "306", "307", "", "", "8"})});
  const int warnings = nwarn(), lines = TIMCOM.NPGLIN;
  run(flooded(1));
  EXPECT_EQ(nwarn() - warnings, 1);
  EXPECT_EQ(TIMCOM.NPGLIN - lines, 2);
  EXPECT_EQ(count_printed(
                " **** ANALYSIS WARNING **** CURRENT ORIENTATION OF VALVE MEMBER VEE   MAY CAUSE MULTIPLE FREE SURFACES"),
            1);
  const double v = FLOCOM.RCFVAR(1, 1), tvol = FLOCOM.CFPROP(1, 1);
  EXPECT_NEAR(FLOCOM.RCFVAR(4, 1) + FLOCOM.RCFVAR(4, 2), v, kLevelTol * tvol);
  EXPECT_NEAR(FLOCOM.RCFVAR(4, 1), FLOCOM.RCFVAR(4, 2), 1e-9 * tvol);
  EXPECT_NEAR(CUTCOM.XB, 5.0, 1e-9);

  run(flooded(3));
  EXPECT_EQ(nwarn() - warnings, 1);
  // The same level as one tube from 305 to 307: the bore below it holds V.
  const double v3 = FLOCOM.RCFVAR(1, 3), t3 = FLOCOM.CFPROP(1, 3);
  const Wetted o = wetted_part({2.0, 3.0, -9.0 - level(3)}, {14.0, 3.0, 15.0 - level(3)}, 1.0, 0.0, false);
  EXPECT_NEAR(o.vol, v3, (kLevelTol + kOracleTol) * t3);
  EXPECT_NEAR(FLOCOM.RCFVAR(4, 3) + FLOCOM.RCFVAR(4, 4), v3, kLevelTol * t3);
}

// More water than the member holds: the level table cannot take its point
// (message 13 for the table's full volume, then 12 for the member); the
// member gives no loads.
TEST_F(Cfvtub, OverfullMemberCannotBeTabulated) {
  flood({member("TUBE", {"1", "103", "104", "", "", "1"}, "30")});
  FLOCOM.RCFVAR(1, 1) = 1.5 * FLOCOM.CFPROP(1, 1);
  run(flooded(1));
  EXPECT_EQ(count_printed(" **** SYSTEM LOGIC ERROR 1.3 **** IN CFVTUB. VOLUME TO INSERT TOO CLOSE TO EXISTING VOLUME   11.DIFF(N)="), 1);
  EXPECT_EQ(count_printed(" **** SYSTEM LOGIC ERROR 1.2 **** IN CFVTUB. FAILED TO INSERT NEW VOLUME FOR ELEM NO.    1"), 1);
  EXPECT_EQ(nfatal(), 2);
  EXPECT_EQ(FLDCOM.BALTOT(1), 0.0);
  EXPECT_EQ(FRCCOM.HSTF(3), 0.0);
}


// The TRACE entry of CFVTUB: its level for the element its second integer
// names (every element when 0); the default level for the others.
TEST_F(Cfvtub, TraceEntryKeepsToOneElement) {
  flood({member("TUBE", {"1", "103", "104", "", "", "1"}, "30"), member("TUBE", {"1", "101", "102", "", "", "1"}, "30")});
  optflg(OPT_TRCE) = 1;
  TRCCOM.NTRACE = 1;
  TRCCOM.TRNAME(1) = "CFVTUB  ";
  TRCCOM.ITRACE(1, 1) = 2;
  TRCCOM.ITRACE(2, 1) = flooded(2);
  const auto lines = tw::test::lines_printed_on(UNITCOM.NTRC, [this] {
    run(flooded(1));
    run(flooded(2));
  });
  EXPECT_EQ(count_lines_with(lines, " *CFVTUB  *"), 1);
  EXPECT_EQ(count_lines_with(lines, " BUOYANCY FORCES AND ADD/MASS-ELEMENT"), 1);
  const std::vector<double> b = numbers_after(lines, " B2XYZD");
  ASSERT_EQ(b.size(), 4u);
  EXPECT_NEAR(b[0], -PHYCOM.GRAV * PHYCOM.RHOW * FLOCOM.RCFVAR(1, 2), 1e-6 * std::fabs(b[0]));
}

}  // namespace
