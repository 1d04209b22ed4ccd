// The flooding set-up CALCFB: the closed forms it rests on (a tube's bore
// volume, the valve point on the inner wall, linear flooding in time) and the
// member tables it fills behind deck 13.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/d13com.h"
#include "common/femluk.h"
#include "common/flocom.h"
#include "common/fsqcom.h"
#include "common/runcom.h"
#include "common/trccom.h"
#include "decks/options.h"
#include "flooding/flooding.h"
#include "flooding/flooding_bench.h"

namespace {

using namespace tw::test;
using tw::flood::Vec3;

constexpr double kLenTol = 1e-12;  ///< positions built from exact inputs
constexpr double kRelTol = 1e-12;  ///< volumes and masses, relative

void expect_point(const Vec3& got, const Vec3& want, const std::string& what) {
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(got[std::size_t(k)], want[std::size_t(k)], kLenTol) << what << " [" << k << "]";
}

// ---- Pure computations ----

// The point is moved radially onto the wall of radius r at its own station
// along the axis: local (a, y, z) becomes (a, r y / h, r z / h) with
// h = sqrt(y^2 + z^2), and the miss is |h / r - 1|.  A point on the axis goes
// to local (a, 0, -r).  DIRCOS of an axis along x has local y = global y and
// local z = global z; of a vertical axis local y = global y, local z = -global x.
TEST(WallPoint, ClosedFormCases) {
  struct Case {
    const char* name;
    Vec3 x1, a;
    double din;
    Vec3 node, point;
    double miss;
    bool bore;
  };
  const Case cases[] = {
      {"20 % outside the wall", {10, 0, 0}, {12, 0, 0}, 1.0, {13, 0.6, 0}, {13, 0.5, 0}, 0.2, true},
      {"half way to the axis", {10, 0, 0}, {12, 0, 0}, 1.0, {12, 0, 0.25}, {12, 0, 0.5}, 0.5, true},
      {"on the wall, slanted", {10, 0, 0}, {12, 0, 0}, 1.0, {11, 0.3, -0.4}, {11, 0.3, -0.4}, 0.0, true},
      {"on the axis of a horizontal member", {10, 0, 0}, {12, 0, 0}, 1.0, {16, 0, 0}, {16, 0, -0.5}, 1.0, true},
      {"on the axis of a vertical member", {0, 0, 0}, {0, 0, 12}, 2.0, {0, 0, 3}, {1, 0, 3}, 1.0, true},
      {"a member without bore", {10, 0, 0}, {12, 0, 0}, 0.0, {13, 0.6, 0}, {13, 0, 0}, 0.0, false},
  };
  for (const Case& c : cases) {
    const tw::flood::WallPoint w = tw::flood::wall_point(c.x1, c.a, c.din, c.node);
    expect_point(w.point, c.point, c.name);
    EXPECT_NEAR(w.miss, c.miss, 1e-12) << c.name;
    EXPECT_EQ(w.has_bore, c.bore) << c.name;
  }
}

// Linear flooding from PFL1 at T1 to PFL2 at T2: rate = (PFL2 - PFL1) V / 100 / (T2 - T1),
// with a duration of at least 1 s and a rate of at least V x 1e-4 per second.
TEST(FloodingInTime, RatesFinishTimesAndContent) {
  const double v = 8.0;
  EXPECT_DOUBLE_EQ(tw::flood::flow_rate(10, 50, v, 1, 5), 40.0 * v / 100.0 / 4.0);
  EXPECT_DOUBLE_EQ(tw::flood::flow_rate(10, 50, v, 1, 1.5), 40.0 * v / 100.0 / 1.0);
  EXPECT_DOUBLE_EQ(tw::flood::finish_time(0, 100, v, 2, 0.05), 2.0 + v / 0.05);
  const double min_rate = v * double(1.0e-4f);
  EXPECT_DOUBLE_EQ(tw::flood::finish_time(0, 100, v, 2, 0.0), 2.0 + v / min_rate);
  // No volume and no rate: nothing flows, the member finishes as it starts.
  EXPECT_EQ(tw::flood::finish_time(0, 100, 0.0, 2, 0.0), 2.0);
  EXPECT_EQ(tw::flood::finish_time(0, 100, 0.0, 2, 0.5), 2.0);
  EXPECT_DOUBLE_EQ(tw::flood::percent_at(10, 50, 1, 5, 0), 10.0);
  EXPECT_DOUBLE_EQ(tw::flood::percent_at(10, 50, 1, 5, 3), 30.0);
  EXPECT_DOUBLE_EQ(tw::flood::percent_at(10, 50, 1, 5, 9), 50.0);
  const tw::flood::Content c = tw::flood::content(30, v, 1025.0, 100.0);
  EXPECT_DOUBLE_EQ(c.rvol, 0.3 * v);
  EXPECT_DOUBLE_EQ(c.wmas, 1025.0 * 0.3 * v);
  EXPECT_DOUBLE_EQ(c.airf, 0.7);
  const tw::flood::Content none = tw::flood::content(30, 0.0, 1025.0, 100.0);
  EXPECT_EQ(none.rvol, 0.0);
  EXPECT_EQ(none.airf, 0.0);
}

// ---- Behind deck 13 ----

class Calcfb : public FloodBench {
 protected:
  /// Bore volume of a tube: pi/4 (D - 2t)^2 Lc.
  double bore(double d, double t, double lc) const { return kPi / 4.0 * (d - 2 * t) * (d - 2 * t) * lc; }
  static double prop(int k, int m) { return FLOCOM.CFPROP(k, m); }
  static Vec3 coor(int p, int m) { return {FLOCOM.CFCOOR(1, p, m), FLOCOM.CFCOOR(2, p, m), FLOCOM.CFCOOR(3, p, m)}; }
};

// One constant member of 30 %: its element and flood material, and
// V = pi/4 (0.8 - 0.04)^2 12 = 5.44375 with the ballast g rho_w V.
TEST_F(Calcfb, ConstantTubeMember) {
  read({member("TUBE", {"1", "101", "102", "", "", "1"}, "30")});
  const int e = flooded(1);
  EXPECT_EQ(SIZCOM.NELEM, e);
  EXPECT_EQ(D13COM.NFLEL1, e);
  const int row[6] = {1, 2, 1, 4, 1, ELT_TUBE};
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(ELMCOM.ELMTOP(k, e), row[k - 1]) << k;
  ASSERT_EQ(SIZCOM.NMATE, 4);
  EXPECT_EQ(MATCOM.MATNUM(4), 3);
  EXPECT_EQ(MATCOM.MATVAL(4), PHYCOM.RHOW);
  EXPECT_EQ(FLOCOM.ICFPAR(6, 1), 1);
  EXPECT_EQ(FLOCOM.RCFPAR(4, 1), 0.0);
  EXPECT_DOUBLE_EQ(FLOCOM.RCFPAR(5, 1), end_time());
  EXPECT_EQ(FLOCOM.RCFPAR(2, 1), 30.0);
  const double v = bore(0.8, 0.02, 12.0);
  EXPECT_NEAR(v, 5.44375, 5e-6);
  EXPECT_NEAR(prop(4, 1), v, kRelTol * v);
  EXPECT_NEAR(prop(1, 1), v, kRelTol * v);
  EXPECT_DOUBLE_EQ(prop(6, 1), 12.0);
  EXPECT_DOUBLE_EQ(prop(7, 1), 0.76);
  EXPECT_NEAR(FSQCOM.TOTCFB(1), PHYCOM.GRAV * PHYCOM.RHOW * v, kRelTol * 1e5);
  EXPECT_NEAR(FLOCOM.RCFVAR(1, 1), 0.3 * v, kRelTol * v);
  EXPECT_EQ(FLOCOM.RCFVAR(3, 1), 0.0);  // a TUBE member's gas is at 0 % of atmospheric pressure
  expect_point(coor(1, 1), {0, 0, -10}, "end 1");
  expect_point(coor(2, 1), {0, 0, 2}, "end 2");
  EXPECT_EQ(nwarn() + nerr() + nfatal(), 0);
}

// A TIME member on the nodes of a model element keeps its end values
// (Lc = L - E1 - E2 = 12 - 0.5 - 1.0); a FLOW member gets its finish time;
// at t0 = 3 each holds its per cent of that moment.
TEST_F(Calcfb, TimedAndRateMembers) {
  LSTCOM.TIMNOW = 3.0;
  read({member("TUBE", {"1", "103", "104", "", "", "2"}, "10", "50", "TIME", "1.0", "5.0"),
        member("TUBE", {"1", "105", "106", "", "", "1"}, "0", "100", "FLOW", "2.0", "0.05")});
  const double v1 = bore(1.0, 0.05, 10.5), v2 = bore(0.8, 0.02, 12.0);
  EXPECT_NEAR(prop(6, 1), 10.5, 1e-12);
  EXPECT_NEAR(prop(4, 1), v1, kRelTol * v1);
  EXPECT_DOUBLE_EQ(FLOCOM.RCFPAR(6, 1), 40.0 * prop(1, 1) / 100.0 / 4.0);
  EXPECT_NEAR(FLOCOM.RCFVAR(1, 1), 0.30 * v1, kRelTol * v1);
  const double t2 = 2.0 + 100.0 * prop(1, 2) / 0.05 / 100.0;
  EXPECT_DOUBLE_EQ(FLOCOM.RCFPAR(5, 2), t2);
  EXPECT_NEAR(FLOCOM.RCFVAR(1, 2), (100.0 * (3.0 - 2.0) / (t2 - 2.0)) / 100.0 * v2, kRelTol * v2);
  EXPECT_EQ(nwarn() + nerr() + nfatal(), 0);
}

// End values beyond the member are dropped for good: Lc = L and the
// geometry's values 4 and 5 become 0.
TEST_F(Calcfb, EndValuesBeyondTheMemberAreDropped) {
  add_geometry(8, ELT_TUBE, {1.0, 0.05, 0.0, 4.0, 3.0});
  read({member("TUBE", {"1", "103", "109", "", "", "8"}, "20")});
  EXPECT_DOUBLE_EQ(prop(6, 1), 6.0);
  EXPECT_EQ(GEOCOM.GEOPAR(8, 4), 0.0);
  EXPECT_EQ(GEOCOM.GEOPAR(8, 5), 0.0);
}

// Members without bore (D = 2t) or without length hold no gas fraction and a
// flow-rate member at rate 0 finishes when it starts: no value is NaN.
TEST_F(Calcfb, MembersWithoutVolumeStayFinite) {
  read({tolerance("VTOL", "0.1"), member("TUBE", {"1", "101", "102", "", "", "5"}, "30"),
        member("TUBE", {"1", "103", "104", "", "", "5"}, "0", "100", "FLOW", "1.0", "0.0"),
        vtub({"1", "103", "104", "", "", "7"}, "40", "100", {"107", "108", "109", "110"}),
        member("TUBE", {"1", "101", "101", "", "", "1"}, "50")});
  for (int m = 1; m <= 4; ++m) {
    SCOPED_TRACE(m);
    EXPECT_EQ(prop(1, m), 0.0);
    EXPECT_EQ(FLOCOM.RCFVAR(3, m), 0.0);
    for (int k = 1; k <= 15; ++k) EXPECT_TRUE(std::isfinite(prop(k, m))) << k;
    for (int k = 1; k <= 10; ++k) EXPECT_TRUE(std::isfinite(FLOCOM.RCFPAR(k, m))) << k;
    for (int p = 1; p <= 6; ++p)
      for (int c = 1; c <= 3; ++c) EXPECT_TRUE(std::isfinite(FLOCOM.CFCOOR(c, p, m))) << p;
  }
  EXPECT_EQ(FLOCOM.RCFPAR(5, 2), 1.0);
  // The valved member without bore is not checked against the tolerance.
  EXPECT_EQ(count_printed("VALVE POSITION"), 0);
  EXPECT_EQ(nwarn() + nerr() + nfatal(), 0);
}

// Values 3-6 of a valved tube's geometry are its valve data: they reach
// CFPROP 10-13 unchanged and the member keeps its node distance, whether or
// not a model element joins its nodes, although 10.0 + 3.0 exceed its length.
TEST_F(Calcfb, ValvedMemberKeepsItsValveData) {
  GEOCOM.GEOXTR(1, 3) = 2500.0;
  GEOCOM.GEOXTR(2, 3) = 0.02;
  read({member("TUBE", {"1", "101", "102", "", "", "1"}, "10", "25", "TIME", "", "4.0"),
        vtub({"1", "103", "104", "", "", "3"}, "40", "100", {}, "ABCDE"),
        vtub({"1", "109", "110", "", "", "3"}, "40", "90")});
  for (int m : {2, 3}) {
    SCOPED_TRACE(m);
    EXPECT_EQ(prop(10, m), 0.1);
    EXPECT_EQ(prop(11, m), 10.0);
    EXPECT_EQ(prop(12, m), 3.0);
    EXPECT_EQ(prop(13, m), 2.0);
    EXPECT_EQ(FLOCOM.ICFPAR(1, m), 2);
    EXPECT_EQ(FLOCOM.ICFPAR(7, m), 1);
    EXPECT_EQ(FLOCOM.ICFPAR(8, m), m);
    // The final per cent of a VTUB member is the last one given (the TIME card's 25).
    EXPECT_EQ(FLOCOM.RCFPAR(2, m), 25.0);
    EXPECT_EQ(FLOCOM.RCFPAR(7, m), 0.0);  // the pumping rate is given: the pressure is dropped
    EXPECT_EQ(FLOCOM.RCFPAR(8, m), 0.02);
    // Its gas is the default air of a METRIC job: 0.00237 slug/ft3 in kg/m3.
    EXPECT_NEAR(prop(9, m), 1.2224, 5e-5);
  }
  EXPECT_DOUBLE_EQ(prop(6, 2), 12.0);
  EXPECT_DOUBLE_EQ(prop(6, 3), 5.0);
  EXPECT_EQ(GEOCOM.GEOPAR(3, 4), 10.0);
  EXPECT_EQ(GEOCOM.GEOPAR(3, 5), 3.0);
  EXPECT_EQ(D13COM.VLVNAM(2), "ABCDE");
  EXPECT_EQ(D13COM.VLVNAM(3), "VM002");
  // VTUB: the initial per cent and the gas fraction 0.6 x 100 % (0.6 x 90 %) of the volume.
  EXPECT_NEAR(FLOCOM.RCFVAR(3, 2), 0.6, 1e-15);
  EXPECT_NEAR(FLOCOM.RCFVAR(3, 3), 0.54, 1e-15);
}

// With a tolerance of 0.1 the flood-valve wall node 20 % off the radius and
// the vent-valve wall node on the axis are reported (0.200 and 1.000) and
// moved onto the inner wall; pipe nodes stay where they are; valve nodes not
// given are the member's end nodes.
TEST_F(Calcfb, ValvePointsGoOntoTheInnerWall) {
  read({tolerance("VTOL", "0.1"), vtub({"1", "103", "104", "", "", "6"}, "0", "100", {"107", "108", "109", "110"}),
        vtub({"1", "103", "104", "", "", "6"}, "0", "100")});
  expect_point(coor(3, 1), {13, 0.5, 0}, "flood wall");
  expect_point(coor(4, 1), {13, 0, 5}, "flood pipe");
  expect_point(coor(5, 1), {16, 0, -0.5}, "vent wall");
  expect_point(coor(6, 1), {16, 0, 5}, "vent pipe");
  expect_point(coor(3, 2), {10, 0, -0.5}, "flood wall at end 1");
  expect_point(coor(4, 2), {10, 0, 0}, "flood pipe at end 1");
  expect_point(coor(5, 2), {22, 0, -0.5}, "vent wall at end 2");
  expect_point(coor(6, 2), {22, 0, 0}, "vent pipe at end 2");
  const std::string head = " **** WARNING **** VALVE POSITION ON ELEMENT NUMBER    6 IS OUT OF TOLERANCE.ERROR IN TERMS "
                           "OF A FRACTION OF THE RADIUS=";
  EXPECT_EQ(count_printed(head + "     0.200"), 1);
  EXPECT_EQ(count_printed(head + "     1.000"), 1);
  EXPECT_EQ(count_printed("VALVE POSITION ON ELEMENT NUMBER    7"), 2);
  EXPECT_EQ(nwarn(), 4);
}

// A supermember: the master row sums the volumes, masses and lengths of all
// its elements; each further element keeps its own and takes the master's fluid.
TEST_F(Calcfb, SupermemberSums) {
  add_material(8, 1.05 * PHYCOM.RHOW);  // within the density tolerance
  read({vtub({"1", "101", "102", "", "8", "6"}, "50", "100"), member("SMEM", {"1", "102", "111", "", "", "1"}),
        member("SMEM", {"1", "111", "102", "", "", "1"})});
  const double v1 = bore(1.1, 0.05, 12.0), v2 = bore(0.8, 0.02, 12.0), v3 = bore(0.8, 0.02, 12.0);
  EXPECT_NEAR(prop(1, 1), v1 + v2 + v3, kRelTol * 10);
  EXPECT_NEAR(prop(2, 1), 1.05 * PHYCOM.RHOW * (v1 + v2 + v3), 1e-9);
  EXPECT_DOUBLE_EQ(prop(3, 1), 36.0);
  EXPECT_EQ(FLOCOM.ICFPAR(7, 1), 3);
  for (int m : {2, 3}) {
    SCOPED_TRACE(m);
    EXPECT_EQ(FLOCOM.ICFPAR(1, m), 3);
    EXPECT_EQ(FLOCOM.ICFPAR(8, m), 1);
    EXPECT_EQ(ELMCOM.ELMTOP(4, flooded(m)), 4);  // the VTUB card's material 8
    EXPECT_NEAR(prop(4, m), v2, kRelTol * v2);
    EXPECT_DOUBLE_EQ(prop(6, m), 12.0);
    EXPECT_DOUBLE_EQ(prop(8, m), 1.05 * PHYCOM.RHOW);
    EXPECT_EQ(prop(1, m), 0.0);
    EXPECT_EQ(FLOCOM.RCFVAR(1, m), 0.0);  // the content is the master's
  }
  EXPECT_NEAR(FLOCOM.RCFVAR(1, 1), 0.5 * (v1 + v2 + v3), 1e-12);
  // In line (also the element pointing back) and end to end: no message.
  EXPECT_EQ(nwarn() + nerr() + nfatal(), 0);
}

// Cards of two sequences on two structures, interleaved: every member has
// the volume and length of its own card, each sequence the ballast of its own.
TEST_F(Calcfb, InterleavedGroupsKeepTheirOwnCards) {
  read({member("TUBE", {"1", "101", "102", "", "", "1"}, "10"),      // m1: seq 1, jacket, 12 long
        member("TUBE", {"2", "201", "202", "", "", "2"}, "20"),      // m2: seq 1, barge, 10 long less its end values
        vtub({"1", "103", "104", "", "", "6"}, "30", "100"),         // m3: seq 1, jacket, 12 long
        member("SMEM", {"1", "104", "109", "", "", "1"}),            // m4: seq 1, jacket, 6 long
        member("FINI", {}),                                          // m5 skipped
        member("TUBE", {"2", "201", "202", "", "", "1"}, "40"),      // m6: seq 2, barge
        member("TUBE", {"0", "105", "106", "", "", "2"}, "50")});    // m7: seq 2, jacket
  ASSERT_EQ(FSQCOM.NOFSEQ, 2);
  EXPECT_EQ(FSQCOM.NFSEQ(1, 1), 3);
  EXPECT_EQ(FSQCOM.NFSEQ(1, 2), 1);
  EXPECT_EQ(FSQCOM.NFSEQ(2, 1), 1);
  EXPECT_EQ(FSQCOM.NFSEQ(2, 2), 1);
  struct Want {
    int m;
    double v, len;
  };
  const Want want[] = {{1, bore(0.8, 0.02, 12.0), 12.0}, {2, bore(1.0, 0.05, 8.5), 8.5}, {3, bore(1.1, 0.05, 12.0), 12.0},
                       {4, bore(0.8, 0.02, 6.0), 6.0},   {6, bore(0.8, 0.02, 10.0), 10.0},
                       {7, bore(1.0, 0.05, 10.5), 10.5}};
  for (const Want& w : want) {
    SCOPED_TRACE(w.m);
    EXPECT_NEAR(prop(4, w.m), w.v, kRelTol * 10);
    EXPECT_NEAR(prop(6, w.m), w.len, 1e-12);
  }
  EXPECT_NEAR(prop(1, 3), want[2].v + want[3].v, kRelTol * 10);
  const double rho = PHYCOM.RHOW, g = PHYCOM.GRAV;
  EXPECT_NEAR(FSQCOM.TOTCFB(1), g * rho * (want[0].v + want[1].v + want[2].v + want[3].v), 1e-8);
  EXPECT_NEAR(FSQCOM.TOTCFB(2), g * rho * (want[4].v + want[5].v), 1e-8);
  EXPECT_NEAR(FLOCOM.RCFVAR(1, 7), 0.5 * want[5].v, 1e-12);
}

// Under ECCENT the jacket member on the nodes of a model element with end
// eccentricities runs between its eccentric ends: 0.5 in from node 103 and
// 1.0 in from node 104, so 10.5 long; a valved member there too.
TEST_F(Calcfb, EccentricEndsOfTheJacket) {
  RUNCOM.ECCENT = 1;
  FEMLUK.NECCEL = 1;
  FEMLUK.FECCEL = tw::Arr1<int32_t>(1, 2);
  FEMLUK.FECCX = tw::Mat1<float>(2, 1);
  FEMLUK.FECCY = tw::Mat1<float>(2, 1);
  FEMLUK.FECCZ = tw::Mat1<float>(2, 1);
  FEMLUK.FECCX(1, 1) = 0.5f;
  FEMLUK.FECCX(2, 1) = -1.0f;
  read({member("TUBE", {"1", "103", "104", "", "", "1"}, "10"), vtub({"1", "103", "104", "", "", "6"}, "10", "100")});
  for (int m : {1, 2}) {
    SCOPED_TRACE(m);
    expect_point(coor(1, m), {10.5, 0, 0}, "end 1");
    expect_point(coor(2, m), {21, 0, 0}, "end 2");
    EXPECT_DOUBLE_EQ(prop(6, m), 10.5);
  }
  EXPECT_EQ(prop(10, 2), 0.1);
  EXPECT_EQ(prop(13, 2), 10.0);
}

// A FLOAT job is static: its members (a TUBE acts as an ETUB) give the
// ballast of their sequence and nothing else.
TEST_F(Calcfb, FloatJobFillsOnlyTheBallast) {
  RUNCOM.IPROG = 2;
  read({member("TUBE", {"1", "101", "102", "", "", "1"}, "30"), member("ETUB", {"1", "103", "104", "", "", "1"}, "60")});
  EXPECT_EQ(ELMCOM.ELMTOP(6, flooded(1)), ELT_TUBE);
  EXPECT_EQ(ELMCOM.ELMTOP(6, flooded(2)), ELT_ETUB);
  EXPECT_EQ(FLOCOM.FLDPCT(1), 30.0);
  EXPECT_EQ(FLOCOM.FLDPCT(2), 60.0);
  EXPECT_NEAR(FSQCOM.TOTCFB(1), PHYCOM.GRAV * PHYCOM.RHOW * 2 * bore(0.8, 0.02, 12.0), 1e-8);
  for (int m : {1, 2}) {
    for (int k = 1; k <= 15; ++k) EXPECT_EQ(prop(k, m), 0.0) << k;
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(FLOCOM.RCFPAR(k, m), 0.0) << k;
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(FLOCOM.ICFPAR(k, m), 0) << k;
    EXPECT_EQ(FLOCOM.RCFVAR(1, m), 0.0);
  }
  EXPECT_EQ(nwarn() + nerr() + nfatal(), 0);
}

// The trace at level 2: the header, the tables of each member with the 13
// labelled properties, and the ballast of each sequence.
TEST_F(Calcfb, TraceTablesAtLevelTwo) {
  optflg(OPT_TRCE) = 1;
  TRCCOM.NTRACE = 1;
  TRCCOM.TRNAME(1) = "CALCFB  ";
  TRCCOM.ITRACE(1, 1) = 2;
  read({member("TUBE", {"1", "101", "102", "", "", "1"}, "30")});
  tw::units::flush_all();
  const std::vector<std::string> t = dir.lines("trace.txt");
  const std::vector<std::string> head = {"", " *CALCFB  *", " NSTRUC       2", " MEMBER       1",
                                         " RCFPAR - REAL PARAMS(5,6 CALCED HERE)"};
  ASSERT_GE(t.size(), head.size());
  EXPECT_TRUE(same_lines(std::vector<std::string>(t.begin(), t.begin() + std::ptrdiff_t(head.size())), head, "trace"));
  EXPECT_EQ(count_lines_with(t, " 7.INTERNAL DIAMETER            7.6000000E-01"), 1);
  EXPECT_EQ(count_lines_with(t, " 10.FLOOD VALVE DIAMETER        0.0000000E+00"), 1);
  EXPECT_EQ(count_lines_with(t, " 13.VENT  VALVE LOSS COEFF      0.0000000E+00"), 1);
  EXPECT_EQ(count_lines_with(t, " ICFPAR - INTEGER PARAMS(CALCED IN RC13)"), 1);
  EXPECT_EQ(count_lines_with(t, "       0       0       0       0       0       1"), 1);
  ASSERT_EQ(count_lines_with(t, " TOTCFB       1"), 1);
  const std::vector<double> tot = numbers_after(t, " TOTCFB       1");
  ASSERT_EQ(tot.size(), 1u);
  EXPECT_NEAR(tot[0], FSQCOM.TOTCFB(1), 1e-6 * FSQCOM.TOTCFB(1));
}

}  // namespace
