// End to end: launch runs with LDOP write the loads of their final state to
// the loads file, read back here with the tests' own interface-file reader
// in both forms and checked against Archimedes and the weight of the masses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/interface_records.h"
#include "support/job_run.h"
#include "support/run_dir.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
using tw::test::InterfaceRecord;

constexpr double kRhow = double(1025.64f), kGrav = double(9.81f), kPiStored = double(3.141592f);
constexpr double kPi = 3.14159265358979;

std::string card(const char* fmt, double a = 0, double b = 0) {
  char s[96];
  std::snprintf(s, sizeof s, fmt, a, b);
  return s;
}

// Every structure's start cards (the load-output state asks for all of them).
void add_start(Lines& j, double z) {
  j.push_back(card("      POS1       0.0       0.0%10.4f       0.0       0.0       0.0", z));
  for (const char* k : {"VEL1", "POS2", "VEL2", "POS3", "VEL3"})
    j.push_back(std::string("      ") + k + "       0.0       0.0       0.0       0.0       0.0       0.0");
}

// The spar: a closed vertical tube D 10 from z -20 to 10 without steel,
// floated at its draft d = 20 by two point masses at node 3 (the second
// carries the digits below the first card's 0.01 kg), so that it rests in
// the load-output pass of its first step.
constexpr double kD = 10.0, kDraft = 20.0;
const double kSparMass = kRhow * kPiStored * kD * kD / 4 * kDraft;

Lines spar_job(const char* options, int cases) {
  const double m1 = std::floor(kSparMass * 100.0) / 100.0;
  Lines j = {
      "JOB LAUNCH METRIC",
      "TITLE SPAR AT ITS DRAFT",
      options,
      "      NODE         1       0.0       0.0     -20.0",
      "      NODE         2       0.0       0.0      10.0",
      "      NODE         3       0.0       0.0     -18.0",
      "      MATE         1       0.0",
      card("      MATE         2%10.2f", m1),
      card("      MATE         3%10.8f", kSparMass - m1),
      card("      GEOM TUBE    1%10.4f      0.05       0.0", kD),
      "      GEOM PMAS    2   5.0E+07       0.0       0.0   5.0E+07       0.0   5.0E+07",
      "      GEOM PMAS    3       0.0       0.0       0.0       0.0       0.0       0.0",
      "      STRE TUBE    1    1    2         1    1",
      "      NSE1 PMAS  103    3              2    2",
      "      NSE1 PMAS  104    3              3    3",
      "      TIME         1         0    0.1000",
  };
  for (int c = 1; c <= cases; ++c) {
    if (c > 1) j.push_back("      NXLC");
    add_start(j, -18.0);
  }
  return j;
}

class LoadsFileE2E : public ::testing::Test {
 protected:
  tw::test::RunDir dir{"loads_file_e2e"};
  void SetUp() override {
    if (tw::test::program_path().empty()) GTEST_SKIP() << "tidewright not built";
  }
  // The one loads file of the run.
  fs::path loads_file() const {
    fs::path found;
    int n = 0;
    for (const auto& e : fs::directory_iterator(dir.path()))
      if (e.path().extension() == ".FEM" && e.path().filename().string().find("_LDOPT") != std::string::npos) {
        found = e.path();
        ++n;
      }
    EXPECT_EQ(n, 1);
    return found;
  }
  std::vector<InterfaceRecord> records(bool formatted) const {
    const fs::path p = loads_file();
    if (!formatted) return tw::test::read_unformatted_records(tw::test::read_text(p));
    bool ok = false;
    auto r = tw::test::read_formatted_records(tw::test::read_lines(p), &ok);
    EXPECT_TRUE(ok);
    return r;
  }
};

// The sum of the BNLOAD records of each node, by node.
std::map<int, std::vector<double>> node_sums(const std::vector<InterfaceRecord>& recs) {
  std::map<int, std::vector<double>> out;
  for (const InterfaceRecord& r : recs) {
    if (r.name != "BNLOAD  ") continue;
    std::vector<double>& s = out[int(std::lround(r.values[4]))];
    s.resize(6);
    for (std::size_t i = 0; i < 6; ++i) s[i] += r.values[6 + i];
  }
  return out;
}

TEST_F(LoadsFileE2E, SparAtItsDraftInBothForms) {
  for (bool formatted : {true, false}) {
    SCOPED_TRACE(formatted ? "FORMATTED" : "UNFORMATTED");
    const tw::test::JobRun run = tw::test::run_job(dir, spar_job(formatted ? "OPTIONS LDOP FORM END" : "OPTIONS LDOP END", 1));
    EXPECT_EQ(run.nerr + run.nfatal, 0);
    const std::vector<InterfaceRecord> r = records(formatted);
    ASSERT_GE(r.size(), 4u);
    EXPECT_EQ(r[0].name, "IDENT   ");
    EXPECT_EQ(r[1].name, "DATE    ");
    ASSERT_EQ(r[1].texts.size(), 4u);
    for (const std::string& t : r[1].texts) EXPECT_EQ(t.size(), 72u);
    EXPECT_EQ(r.back().name, "IEND    ");
    EXPECT_EQ(r.back().values, (std::vector<float>{0, 0, 0, 0}));
    for (std::size_t k = 2; k + 1 < r.size(); ++k) {
      EXPECT_EQ(r[k].name, "BNLOAD  ");
      ASSERT_EQ(r[k].values.size(), 12u) << "three lines";
      EXPECT_EQ(std::vector<float>(r[k].values.begin(), r[k].values.begin() + 4), (std::vector<float>{1, 1, 0, 0}));
      EXPECT_EQ(r[k].values[5], 6.0f);
    }
    // Every unformatted record 24 bytes, but the DATE record's text lines.
    for (const InterfaceRecord& rec : r)
      for (std::size_t i = 0; i < rec.sizes.size(); ++i)
        EXPECT_EQ(rec.sizes[i], rec.name == "DATE    " && i > 0 ? 72u : formatted ? 72u : 24u) << rec.name << i;

    // Archimedes: the lower end face carries rho g (pi D^2/4) d upwards, the
    // upper one nothing to 1e-6 of it, and the masses' node their weight.
    const auto sums = node_sums(r);
    const double p = kRhow * kGrav * kPi * kD * kD / 4 * kDraft;
    ASSERT_EQ(sums.count(1), 1u);
    EXPECT_NEAR(sums.at(1)[2], p, 1e-6 * p);
    if (sums.count(2)) {
      EXPECT_NEAR(sums.at(2)[2], 0.0, 1e-6 * p);
    }
    const double w = kSparMass * kGrav;
    ASSERT_EQ(sums.count(3), 1u);
    for (std::size_t i = 0; i < 6; ++i) {
      EXPECT_NEAR(sums.at(1)[i], i == 2 ? p : 0.0, 1e-6 * p) << i;
      EXPECT_NEAR(sums.at(3)[i], i == 2 ? -w : 0.0, 1e-6 * w) << i;
    }
  }
}

TEST_F(LoadsFileE2E, EachLoadCaseEndsWithIend) {
  const tw::test::JobRun run = tw::test::run_job(dir, spar_job("OPTIONS LDOP FORM END", 2));
  EXPECT_EQ(run.nerr + run.nfatal, 0);
  const std::vector<InterfaceRecord> r = records(true);
  std::vector<std::vector<float>> cases(1);
  for (std::size_t k = 2; k < r.size(); ++k) {
    if (r[k].name == "IEND    ") {
      cases.emplace_back();
      continue;
    }
    cases.back().push_back(r[k].values[0]);
  }
  ASSERT_EQ(cases.size(), 3u) << "an IEND after each of the two cases";
  EXPECT_TRUE(cases[2].empty());
  for (int c = 0; c < 2; ++c) {
    EXPECT_EQ(cases[std::size_t(c)].size(), 4u) << c;  // the two end faces and the two masses
    for (float v : cases[std::size_t(c)]) EXPECT_EQ(v, float(c + 1));
  }
}

// A solid steel sphere D 1 under water, held at rest by a deck-15
// equilibrium force of its weight less its buoyancy: its node carries the
// buoyancy rho g pi D^3/6 less its weight m g, m = 7850 pi D^3/6.
TEST_F(LoadsFileE2E, SubmergedSphereCarriesItsBuoyancy) {
  const double m = 7850.0 * kPiStored / 6.0;
  const double b = kRhow * kGrav * kPiStored * double(0.1666667f);
  Lines j = {
      "JOB LAUNCH METRIC",
      "TITLE SPHERE HELD UNDER WATER",
      "OPTIONS LDOP END",
      "      NODE         1       0.0       0.0      -5.0",
      "      MATE         1    7850.0",
      "      GEOM SPHE    1       1.0       0.5",
      "      NSE1 SPHE  101    1              1    1",
      "      TIME         1         0    0.1000",
      card("      BFEQ    1     %10.4f", m * kGrav - b),
      "      ZCGE    1          -5.0",
  };
  add_start(j, -5.0);
  const tw::test::JobRun run = tw::test::run_job(dir, j);
  EXPECT_EQ(run.nerr + run.nfatal, 0);
  const auto sums = node_sums(records(false));
  ASSERT_EQ(sums.count(1), 1u);
  const double expect = kRhow * kGrav * kPi / 6.0 - 7850.0 * kPi / 6.0 * kGrav;
  for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(sums.at(1)[i], i == 2 ? expect : 0.0, 1e-6 * std::abs(expect)) << i;
}

// ---- The reactions and loads report ----

// The lines of the print file's nodal table, and the six values after the
// label of its residual line.
std::vector<std::vector<double>> nodal_rows(const Lines& log) {
  std::vector<std::vector<double>> rows;
  const std::size_t at = tw::test::find_line(log, "               NODE       X-FORCE");
  for (std::size_t i = at + 3; i < log.size() && log[i].size() > 18 && log[i].substr(0, 10) == std::string(10, ' ');
       ++i) {
    std::vector<double> v;
    std::istringstream in(log[i]);
    for (double x; in >> x;) v.push_back(x);
    if (v.size() != 7) break;
    rows.push_back(v);
  }
  return rows;
}
std::vector<double> residual(const Lines& log) {
  std::vector<double> v;
  const std::size_t at = tw::test::find_line(log, "   RESIDUAL FORCE(AT C.O.G.)   ");
  if (at >= log.size()) return v;
  std::istringstream in(log[at].substr(31));
  for (double x; in >> x;) v.push_back(x);
  return v;
}

// A free-floating closed vertical tube (D 10, t 0.05, L 6: stable, its
// draft d = m / (rho pi D^2/4)), of tubes only and every element loaded:
// D'Alembert makes the residual of inertia, weight and water loads vanish,
// heaving or at rest, and the nodal table's forces sum to it.
TEST_F(LoadsFileE2E, TheResidualOfAFreeFloatingTubeVanishes) {
  const double D = 10.0, t = 0.05, L = 6.0;
  const double m = kPiStored * 7850.0 * t * (D - t) * L, w = m * kGrav;
  const double d = m / (kRhow * kPiStored * D * D / 4);
  for (double raised : {0.0, 0.3}) {
    SCOPED_TRACE(raised);
    Lines j = {"JOB LAUNCH METRIC", "TITLE FLOATING TUBE", "OPTIONS LDOP END",
               card("      NODE         1       0.0       0.0%10.5f", -d),
               card("      NODE         2       0.0       0.0%10.5f", L - d),
               "      STRE TUBE    1    1    2         1    1", "      MATE         1    7850.0",
               card("      GEOM TUBE    1%10.4f%10.4f       0.0", D, t),
               raised == 0.0 ? "      TIME         1         0    0.0500" : "      TIME        12         0    0.0500"};
    add_start(j, L / 2 - d + raised);
    const tw::test::JobRun run = tw::test::run_job(dir, j);
    EXPECT_EQ(run.nerr + run.nfatal, 0);
    const std::vector<double> r = residual(run.log);
    ASSERT_EQ(r.size(), 6u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(r[i], 0.0, 1e-6 * w) << i;
    const auto rows = nodal_rows(run.log);
    ASSERT_EQ(rows.size(), 2u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(rows[0][1 + i] + rows[1][1 + i], r[i], 1e-6 * w) << i;
    // The lower end takes the buoyancy, the upper one half the weight.
    EXPECT_GT(rows[0][3], 0.4 * w);
    EXPECT_LT(rows[1][3], -0.4 * w);
  }
}

// A pitched jacket of a sphere and a point mass held under water: each
// node's BNLOAD records in the loads file are its row of the report's
// TOTAL NODAL LOADS (global axes) turned into the jacket's axes.
TEST_F(LoadsFileE2E, NodeLoadsOfTheFileAreTheReportsRowsInJacketAxes) {
  const double ms = 7850.0 * kPiStored / 6.0 * (1.0 - 0.96 * 0.96 * 0.96), mp = 300.0;
  const double b = kRhow * kGrav * kPiStored * double(0.1666667f);
  const double pitch = 30.0;
  Lines j = {
      "JOB LAUNCH METRIC",
      "TITLE PITCHED SPHERE AND MASS",
      "OPTIONS LDOP FORM END",
      "      NODE         1       0.0       0.0      -5.0",
      "      MATE         1    7850.0",
      "      MATE         2     300.0",
      "      GEOM SPHE    1       1.0      0.02",
      "      GEOM PMAS    2     100.0       0.0       0.0     100.0       0.0     100.0",
      "      NSE1 SPHE  101    1              1    1",
      "      NSE1 PMAS  102    1              2    2",
      "      TIME         1         0    0.1000",
      card("      BFEQ    1     %10.4f", (ms + mp) * kGrav - b),
      "      ZCGE    1          -5.0",
  };
  add_start(j, -5.0);
  for (std::string& c : j)
    if (c.rfind("      POS1", 0) == 0) c = card("      POS1       0.0       0.0   -5.0000       0.0%10.4f       0.0", pitch);
  const tw::test::JobRun run = tw::test::run_job(dir, j);
  EXPECT_EQ(run.nerr + run.nfatal, 0);
  const auto rows = nodal_rows(run.log);
  ASSERT_EQ(rows.size(), 1u);
  const auto sums = node_sums(records(true));
  ASSERT_EQ(sums.count(1), 1u);
  // Global to jacket axes after a pitch: the transpose of Ry.
  const double c = std::cos(pitch * kPi / 180.0), s = std::sin(pitch * kPi / 180.0);
  auto turned = [&](const double* g, std::size_t i) {
    return i == 0 ? c * g[0] - s * g[2] : i == 1 ? g[1] : s * g[0] + c * g[2];
  };
  const double* f = &rows[0][1];
  double scale = 0.0;
  for (std::size_t i = 0; i < 6; ++i) scale = std::max(scale, std::abs(f[i]));
  EXPECT_GT(std::abs(f[2]), 0.1 * ms * kGrav);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(sums.at(1)[i], turned(f, i), 2e-6 * scale) << i;
    EXPECT_NEAR(sums.at(1)[3 + i], turned(f + 3, i), 2e-6 * scale) << i;
  }
}

}  // namespace
