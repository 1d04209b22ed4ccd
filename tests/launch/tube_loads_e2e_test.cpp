// End to end: a one-tube jacket high above the water, launched with LDOP;
// the load-output pass writes one element-load record, seen in the trace.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "launch_jobs.h"
#include "support/interface_records.h"
#include "support/run_dir.h"

namespace {

using Lines = std::vector<std::string>;

constexpr double kGrav = double(9.81f);
constexpr double kPi = 3.14159265358979;
constexpr double kPiStored = double(3.141592f), kRhow = double(1025.64f);

// A horizontal tube of length 20 at 50 m in free flight; LDSW keeps the
// weight (component 2) alone.
Lines job(bool weight_only) {
  Lines j = {"JOB LAUNCH METRIC", "TITLE ONE TUBE IN FREE FLIGHT", "OPTIONS LDOP END", "TRACE LDTUBE  3",
             "      NODE       101       0.0       0.0      50.0",
             "      NODE       102      20.0       0.0      50.0",
             "      STRE TUBE    1  101  102         1    1",
             "      MATE         1    7850.0       0.0",
             "      GEOM TUBE    1       1.0     0.025       0.0       0.0       0.0",
             "      POS1      10.0       0.0      50.0       0.0       0.0       0.0",
             "      VEL1       0.0       0.0       0.0       0.0       0.0       0.0",
             // The load-output state asks for every structure's cards.
             "      POS2       0.0       0.0       0.0       0.0       0.0       0.0",
             "      VEL2       0.0       0.0       0.0       0.0       0.0       0.0",
             "      POS3       0.0       0.0       0.0       0.0       0.0       0.0",
             "      VEL3       0.0       0.0       0.0       0.0       0.0       0.0",
             "      TIME         2         0       0.1"};
  if (weight_only) j.push_back("      LDSW    1    2");
  return j;
}

// The reals of the n-th line after the record heading.
std::vector<double> reals(const Lines& trace, std::size_t at, std::size_t n) {
  std::vector<double> v;
  const std::string& l = trace[at + n];
  for (std::size_t p = 0; p + 15 <= l.size(); p += 15) v.push_back(std::stod(l.substr(p, 15)));
  return v;
}

class TubeLoadsE2E : public ::testing::Test {
 protected:
  tw::test::RunDir dir{"tube_loads_e2e"};
  void SetUp() override {
    if (tw::test::program_path().empty()) GTEST_SKIP() << "tidewright not built";
  }
};

TEST_F(TubeLoadsE2E, TheLoadOutputPassWritesOneRecordPerTube) {
  for (bool weight_only : {false, true}) {
    const tw::test::JobRun r = tw::test::run_job(dir, job(weight_only));
    ASSERT_EQ(tw::test::count_lines_with(r.trace, " ELDREC"), 1) << weight_only;
    const std::size_t at = tw::test::find_line(r.trace, " ELDREC");
    ASSERT_GE(r.trace.size(), at + 8);
    EXPECT_EQ(r.trace[at + 1], "       1       4       1       2       4");
    const double L = 20.0, W = kPi * 7850.0 * 0.025 * (1.0 - 0.025) * L * kGrav;
    const std::vector<double> a = reals(r.trace, at, 2), b = reals(r.trace, at, 3);
    ASSERT_EQ(a.size(), 6u);
    ASSERT_EQ(b.size(), 6u);
    if (weight_only) {
      // End-cut layout: fields 18-23 hold the element's total.
      EXPECT_NEAR(reals(r.trace, at, 4)[2], -W, 1e-6 * W);
      EXPECT_NEAR(a[2], -W / 2, 1e-6 * W);
      EXPECT_NEAR(b[2], -W / 2, 1e-6 * W);
      EXPECT_NEAR(a[4], W * L / 12, 1e-6 * W * L);
      EXPECT_NEAR(b[4], -W * L / 12, 1e-6 * W * L);
    } else {
      // In free flight the inertia of the steel balances its weight.
      for (int k = 0; k < 6; ++k) {
        EXPECT_NEAR(a[std::size_t(k)], 0.0, 1e-5 * W) << k;
        EXPECT_NEAR(b[std::size_t(k)], 0.0, 1e-5 * W) << k;
      }
    }
  }
}

// The same tube under the JOB option ECC: the eccentricity layout, whose
// fields 18-29 are the element-end loads.
TEST_F(TubeLoadsE2E, TheEccentricityFormWritesTheEndLoadsTwice) {
  const Lines job = {"JOB,LAUNCH,METRIC,ECC", "TITLE,ONE TUBE ECC", "OPTIONS,LDOP,END", "TRACE,LDTUBE,3",
                     "NODE,101,0.0,0.0,50.0", "NODE,102,20.0,0.0,50.0", "STRE,TUBE,1,101,102,,1,1",
                     "MATE,1,7850.0,0.0", "GEOM,TUBE,1,1.0,0.025,0.0,0.0,0.0", "POS1,10.0,0.0,50.0,0.0,0.0,0.0",
                     "VEL1,0.0,0.0,0.0,0.0,0.0,0.0", "POS2,0.0,0.0,0.0,0.0,0.0,0.0", "VEL2,0.0,0.0,0.0,0.0,0.0,0.0",
                     "POS3,0.0,0.0,0.0,0.0,0.0,0.0", "VEL3,0.0,0.0,0.0,0.0,0.0,0.0", "TIME,2,0,0.1", "LDSW,1,2"};
  const tw::test::JobRun r = tw::test::run_job(dir, job);
  ASSERT_EQ(tw::test::count_lines_with(r.trace, " ELDREC"), 1);
  const std::size_t at = tw::test::find_line(r.trace, " ELDREC");
  ASSERT_GE(r.trace.size(), at + 8);
  const double L = 20.0, W = kPi * 7850.0 * 0.025 * (1.0 - 0.025) * L * kGrav;
  for (std::size_t n : {2, 4}) {
    const std::vector<double> a = reals(r.trace, at, n), b = reals(r.trace, at, n + 1);
    EXPECT_NEAR(a[2], -W / 2, 1e-6 * W) << n;
    EXPECT_NEAR(b[2], -W / 2, 1e-6 * W) << n;
    EXPECT_NEAR(a[4], W * L / 12, 1e-6 * W * L) << n;
    EXPECT_NEAR(b[4], -W * L / 12, 1e-6 * W * L) << n;
  }
}

// The end-cut acceptance job run on with LDOP: the mass summary reports the
// member whose end cuts exceed it once, and the loads output adds nothing.
TEST_F(TubeLoadsE2E, EndCutJobWithLoadOutputWarnsOnce) {
  Lines job = tw::test::read_lines(std::filesystem::path(TW_TEST_DATA) / "accept" / "english_endcuts" / "job.inp");
  for (std::string& l : job) {
    if (l == "OPTIONS GEOM END") l = "OPTIONS GEOM LDOP END";
    if (l.rfind("      TIME", 0) == 0) l = "      TIME         3         0      0.10";
  }
  job.insert(job.begin() + 2, "TRACE LDTUBE  3");
  const tw::test::JobRun r = tw::test::run_job(dir, job);
  EXPECT_EQ(tw::test::count_lines_with(r.trace, " ELDREC"), 3);  // the three jacket tubes
  EXPECT_EQ(tw::test::count_lines_with(r.log, "**** WARNING - ENDCUTS FOR ELEMENT"), 1);
  EXPECT_EQ(tw::test::count_lines_with(r.log, "  NO. OF WARNINGS =     3"), 1);
  const Lines mlg = tw::test::read_lines(dir / "TIDEWRIGHT.MLG");
  EXPECT_EQ(tw::test::count_lines_with(mlg, " **** WARNINGS - ENDCUT:"), 1);
}

// The start cards of every structure, structure 1 at height Z.
void add_start(Lines& j, double x, double z) {
  j.push_back(tw::test::card("      POS1%10.4f       0.0%10.4f       0.0       0.0       0.0", x, z));
  for (const char* k : {"VEL1", "POS2", "VEL2", "POS3", "VEL3"})
    j.push_back(std::string("      ") + k + "       0.0       0.0       0.0       0.0       0.0       0.0");
}

// The element-load records of the trace: each record's five integers and
// its 33 reals.
struct TracedRecord {
  std::string head;
  std::vector<double> vals;
};
std::vector<TracedRecord> traced_records(const Lines& trace) {
  std::vector<TracedRecord> out;
  for (std::size_t at = 0; at < trace.size(); ++at) {
    if (trace[at] != " ELDREC" || at + 7 >= trace.size()) continue;
    TracedRecord r{trace[at + 1], {}};
    for (std::size_t n = 2; n <= 7; ++n) {
      const std::vector<double> v = reals(trace, at, n);
      r.vals.insert(r.vals.end(), v.begin(), v.end());
    }
    out.push_back(r);
  }
  return out;
}

// A horizontal tube of length 20 in air held at rest by the deck-15
// equilibrium force of its weight (its centre of gravity at ZCGE): with no
// motion the load-output pass of its first step gives the fixed-end loads
// of its weight, -W/2 and -+W L/12 at the ends.
TEST_F(TubeLoadsE2E, ATubeHeldAtRestCarriesTheFixedEndLoadsOfItsWeight) {
  const double L = 20.0, W = kPiStored * 7850.0 * 0.025 * (1.0 - 0.025) * L * kGrav;
  Lines j = {"JOB LAUNCH METRIC", "TITLE ONE TUBE HELD AT REST", "OPTIONS LDOP END", "TRACE LDTUBE  3",
             "      NODE       101       0.0       0.0      50.0",
             "      NODE       102      20.0       0.0      50.0",
             "      STRE TUBE    1  101  102         1    1",
             "      MATE         1    7850.0       0.0",
             "      GEOM TUBE    1       1.0     0.025       0.0       0.0       0.0",
             "      TIME         1         0       0.1",
             tw::test::card("      BFEQ    1     %10.4f", W),
             "      ZCGE    1          50.0"};
  add_start(j, 10.0, 50.0);
  const tw::test::JobRun r = tw::test::run_job(dir, j);
  const std::vector<TracedRecord> recs = traced_records(r.trace);
  ASSERT_EQ(recs.size(), 1u);
  const std::vector<double>& v = recs[0].vals;
  ASSERT_EQ(v.size(), 33u);
  const double expect_a[6] = {0, 0, -W / 2, 0, W * L / 12, 0}, expect_b[6] = {0, 0, -W / 2, 0, -W * L / 12, 0};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_NEAR(v[i], expect_a[i], 1e-6 * W * (i >= 3 ? L : 1.0)) << i;
    EXPECT_NEAR(v[6 + i], expect_b[i], 1e-6 * W * (i >= 3 ? L : 1.0)) << i;
  }
  EXPECT_NEAR(v[2] + v[8], -W, 1e-6 * W);  // the node loads sum to the weight
}

// Three submerged horizontal closed tubes (D 1, t 0.05, L 20, 10 m down)
// held at rest by the equilibrium force of their weight less buoyancy,
// run for five steps: the load-output pass alone writes one record per
// tube, each with the fixed-end loads of its net vertical load N = B - W
// (N/2 at each end, -+N L/12 as moments) and the end pressures
// +-rho g (pi D^2/4) 10 along the axis.  Tube 3 is not a structural member:
// its end loads go to the loads file as node loads.  The job is in comma
// form, the form that carries the JOB option ECC.
Lines three_tubes(bool ecc, double bfeq) {
  Lines j = {ecc ? "JOB,LAUNCH,METRIC,ECC" : "JOB,LAUNCH,METRIC", "TITLE,THREE TUBES HELD UNDER WATER",
             "OPTIONS,LDOP,FORM,END", "TRACE,LDTUBE,3"};
  const double ys[3] = {-5.0, 5.0, 0.0};
  for (int k = 0; k < 3; ++k) {
    j.push_back(tw::test::card("NODE,%.0f,-10.0,%.1f,-10.0", 101 + 2 * k, ys[k]));
    j.push_back(tw::test::card("NODE,%.0f,10.0,%.1f,-10.0", 102 + 2 * k, ys[k]));
  }
  j.insert(j.end(), {"STRE,TUBE,1,101,102,,1,1", "STRE,TUBE,2,103,104,,1,1", "NSE1,TUBE,3,105,106,,1,1",
                     "MATE,1,7850.0,0.0", "GEOM,TUBE,1,1.0,0.05,0.0,0.0,0.0", "TIME,5,0,0.1",
                     tw::test::card("BFEQ,1,,%.3f", bfeq), "ZCGE,1,,-10.0", "POS1,0.0,0.0,-10.0,0.0,0.0,0.0"});
  for (const char* k : {"VEL1", "POS2", "VEL2", "POS3", "VEL3"}) j.push_back(std::string(k) + ",0.0,0.0,0.0,0.0,0.0,0.0");
  return j;
}

TEST_F(TubeLoadsE2E, ThreeTubesHeldUnderWaterInBothLayouts) {
  const double L = 20.0, D = 1.0, t = 0.05;
  const double W = kPiStored * 7850.0 * t * (D - t) * L * kGrav;
  const double B = kRhow * kGrav * kPiStored / 4 * D * D * L;
  const double N = B - W, P = kRhow * double(0.7853982f) * kGrav * D * D * 10.0;
  for (bool ecc : {true, false}) {
    SCOPED_TRACE(ecc ? "ECC" : "end cuts");
    const tw::test::JobRun r = tw::test::run_job(dir, three_tubes(ecc, -3.0 * N));
    const std::vector<TracedRecord> recs = traced_records(r.trace);
    ASSERT_EQ(recs.size(), 3u) << "the load-output pass only";
    for (std::size_t k = 0; k < 3; ++k) {
      SCOPED_TRACE(k);
      const std::vector<double>& v = recs[k].vals;
      char head[48];
      std::snprintf(head, sizeof head, "%8d%8d%8d%8d%8d", int(k + 1), 4, int(2 * k + 1), int(2 * k + 2), 4);
      EXPECT_EQ(recs[k].head, head);
      const double a[6] = {P, 0, N / 2, 0, -N * L / 12, 0}, b[6] = {-P, 0, N / 2, 0, N * L / 12, 0};
      for (std::size_t i = 0; i < 6; ++i) {
        const double tol = 1e-6 * B * (i >= 3 ? L : 1.0);
        EXPECT_NEAR(v[i], a[i], tol) << i;
        EXPECT_NEAR(v[6 + i], b[i], tol) << i;
        if (ecc) {
          // The element-end loads: without eccentricities the node loads again.
          EXPECT_NEAR(v[12 + i], a[i], tol) << i;
          EXPECT_NEAR(v[18 + i], b[i], tol) << i;
        } else {
          // The element's total twice: N up, its moment about end A, no axial force.
          const double tot[6] = {0, 0, N, 0, -N * L / 2, 0};
          EXPECT_NEAR(v[12 + i], tot[i], tol) << i;
          EXPECT_NEAR(v[18 + i], tot[i], tol) << i;
        }
      }
    }
    // The loads file: the end pressures of the two members, and tube 3's
    // end loads as node loads at its nodes (the node table's indices 5, 6).
    std::filesystem::path file;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
      if (e.path().extension() == ".FEM") file = e.path();
    const auto recs_file = tw::test::read_formatted_records(tw::test::read_lines(file));
    std::vector<std::vector<float>> bn;
    for (const auto& rec : recs_file)
      if (rec.name == "BNLOAD  ") bn.push_back(rec.values);
    ASSERT_EQ(bn.size(), 6u);
    for (std::size_t k = 0; k < 4; ++k) {
      EXPECT_EQ(bn[k][4], float(k + 1));
      EXPECT_NEAR(bn[k][6], k % 2 == 0 ? P : -P, 1e-6 * P);
      EXPECT_NEAR(bn[k][8], 0.0, 1e-6 * P);
    }
    EXPECT_EQ(bn[4][4], 5.0f);
    EXPECT_EQ(bn[5][4], 6.0f);
    const std::vector<double>& v3 = recs[2].vals;
    for (std::size_t i = 0; i < 6; ++i) {
      EXPECT_NEAR(bn[4][6 + i], v3[i], 1e-6 * B * (i >= 3 ? L : 1.0)) << i;
      EXPECT_NEAR(bn[5][6 + i], v3[6 + i], 1e-6 * B * (i >= 3 ? L : 1.0)) << i;
    }
  }
}

}  // namespace
