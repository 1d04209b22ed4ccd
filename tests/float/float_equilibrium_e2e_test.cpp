// FLOAT jobs run through the program, checked against Archimedes from the
// iteration table and from the recorded states of the driver's trace:
// a half-immersed horizontal tube, a raft of four tubes with its
// waterplane stiffness, a point buoy and a sphere, a vertical spar's
// draught, a structure dropped from above, and an out-of-balance report that
// only evaluates.  (A FLOAT job takes no wave cards: the sphere against the
// local wave surface is a test of its element routine.)
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "float/float_jobs.h"
#include "support/job_run.h"
#include "support/run_dir.h"

namespace {

using namespace tw::test::flt;
using tw::test::JobRun;
using tw::test::RunDir;
using tw::test::run_job;

const std::string kHeader = " REPORTS OF POSITION AND PROPERTIES OF STRUCTURE FOR EACH ITERATION";
const std::string kRule = " " + std::string(130, '-');

class FloatEquilibrium : public ::testing::Test {
 protected:
  RunDir dir{"float_equilibrium"};
  void SetUp() override {
    if (tw::test::program_path().empty()) GTEST_SKIP() << "tidewright not built";
  }

  /// Runs JOB; expects it to end OK with one recorded state of structure 1.
  JobRun run_ok(const Lines& job, Recorded& state) {
    JobRun r = run_job(dir, job);
    EXPECT_EQ(r.count(" *** TIDEWRIGHT ENDED - OK ***"), 1);
    const std::vector<Recorded> rec = recorded(r.trace);
    EXPECT_EQ(rec.size(), 1u);
    if (!rec.empty()) state = rec.back();
    return r;
  }
};

// A closed horizontal tube D x L (steel rho_s pi t (D - t) L) with a point
// mass on its axis at the middle making the whole mass rho pi D2 L / 8
// floats with its axis in the surface: the half cylinder's buoyancy equals
// the weight.  Its centre of buoyancy lies 2 D / (3 pi) below the surface,
// the metacentre of the roll about its axis on the axis itself (neutral).
struct HalfTube {
  double d = 2.0, t = 0.02, l = 10.0, rho_s = 7850.0;
  double steel() const { return rho_s * kPi * t * (d - t) * l; }
  double half() const { return kRhow * kPi * d * d * l / 8.0; }
  /// The tube from (x0 - L/2, y0, 0) along x, nodes N and N + 1.
  Lines along_x(int n, double x0, double y0) const {
    return {node(n, x0 - l / 2, y0, 0.0), node(n + 1, x0 + l / 2, y0, 0.0)};
  }
  Lines along_y(int n, double x0, double y0) const {
    return {node(n, x0, y0 - l / 2, 0.0), node(n + 1, x0, y0 + l / 2, 0.0)};
  }
  /// A job of the tube along x alone with the point mass PMASS at its
  /// middle, then the cards MORE (decks 8-10).
  Lines job(const std::string& title, double pmass, const Lines& more) const {
    Lines j = head(title);
    const Lines model = {node(3, 0.0, 0.0, 0.0), mate(1, rho_s), mate(2, pmass), tube_geom(1, d, t),
                         pmas_geom(2, 1.0e3),    member(1, 1, 2), point("PMAS", 103, 3, 2, 2)};
    for (const Lines& part : {along_x(1, 0.0, 0.0), model, more}) j.insert(j.end(), part.begin(), part.end());
    return j;
  }
};

TEST_F(FloatEquilibrium, HalfImmersedHorizontalTube) {
  const HalfTube tube;
  const Lines job = tube.job("HALF IMMERSED TUBE", tube.half() - tube.steel(), {merr(), pos1(0.3), "      EQON"});
  Recorded s;
  const JobRun r = run_ok(job, s);
  EXPECT_NEAR(s.posn[2], 0.0, 1e-5 * tube.d);
  EXPECT_NEAR(s.cnbuoy[2], -2.0 * tube.d / (3.0 * M_PI), 1e-6);

  const std::vector<Row> rows = table_rows(r.log);
  ASSERT_GE(rows.size(), 2u);
  EXPECT_TRUE(rows.front().full);
  EXPECT_EQ(rows.front().itr, 1);
  EXPECT_EQ(rows.front().rec, 1);
  EXPECT_EQ(rows.front().pos[2], 0.30);
  EXPECT_LT(rows.front().res[2], 0);  // raised: less buoyancy than weight
  for (std::size_t i = 1; i < rows.size(); ++i) {
    EXPECT_FALSE(rows[i].full);
    EXPECT_EQ(rows[i].itr, static_cast<int>(i) + 1);
  }
  const Row& last = rows.back();
  for (int k = 0; k < 6; ++k) EXPECT_EQ(last.res[k], 0) << k;
  EXPECT_EQ(last.cb[2], -0.42);  // -2 D / (3 pi) = -0.4244 to two decimals
  EXPECT_EQ(last.symbols, " -  O  - ");
  // The table ends with its closing rule, once.
  EXPECT_EQ(r.count(kRule), 3);  // two in the page header, one closing the increment
  EXPECT_EQ(r.count(kHeader), 1);
}

// With every routine traced (OPTIONS TRC1) the tube finds the same
// equilibrium; the iteration print's trace line carries its seven counters
// (increment, sequences, iteration, record, structure and page line) on the
// one line of its label.
TEST_F(FloatEquilibrium, TracedEverywhereRunsToTheSameEquilibrium) {
  const HalfTube tube;
  Lines job = tube.job("HALF IMMERSED TUBE", tube.half() - tube.steel(), {merr(), pos1(0.3), "      EQON"});
  job.insert(job.begin() + 2, "OPTIONS TRC1 END");
  Recorded s;
  const JobRun r = run_ok(job, s);
  EXPECT_NEAR(s.posn[2], 0.0, 1e-5 * tube.d);
  const std::size_t at = tw::test::find_line(r.trace, " ANL CRN FLD ITR REC NSI LINE");
  ASSERT_NE(at, std::string::npos);
  std::istringstream in(r.trace[at].substr(30));
  std::vector<int> counters;
  for (int v; in >> v;) counters.push_back(v);
  ASSERT_EQ(counters.size(), 7u) << r.trace[at];
  EXPECT_EQ(counters[0], 1);  // increment
  EXPECT_EQ(counters[3], 1);  // first iteration
  EXPECT_EQ(counters[5], 1);  // structure
}

// A raft of four such tubes on a square, two along x at y = +-a and two
// along y at x = +-a, with a central point mass for half immersion: every
// axis in the surface, and the roll and pitch stiffness about the centre of
// gravity rho g J - W BG, J summed by hand over the four waterplane
// rectangles (L x D): for roll 2 (L D3/12 + L D a2) + 2 D L3/12, BG =
// 2 D / (3 pi) above the centre of buoyancy.
TEST_F(FloatEquilibrium, RaftOfFourTubes) {
  HalfTube tube;
  tube.d = 1.0;
  tube.rho_s = 2000.0;
  const double a = 6.0, l = tube.l, d = tube.d;
  Lines job = head("RAFT OF FOUR TUBES");
  const Lines nodes[4] = {tube.along_x(1, 0.0, -a), tube.along_x(3, 0.0, a), tube.along_y(5, -a, 0.0),
                          tube.along_y(7, a, 0.0)};
  for (const Lines& n : nodes) job.insert(job.end(), n.begin(), n.end());
  const double mass = 4.0 * tube.half();
  const Lines model = {node(9, 0.0, 0.0, 0.0), mate(1, tube.rho_s), mate(2, mass - 4.0 * tube.steel()),
                       tube_geom(1, d, tube.t), pmas_geom(2, 1.0e3), member(1, 1, 2), member(2, 3, 4),
                       member(3, 5, 6),         member(4, 7, 8),     point("PMAS", 103, 9, 2, 2),
                       merr(),                  pos1(-0.2),          "      EQON"};
  job.insert(job.end(), model.begin(), model.end());
  Recorded s;
  run_ok(job, s);
  EXPECT_NEAR(s.posn[2], 0.0, 1e-5 * d);
  const double j = 2.0 * (l * d * d * d / 12.0 + l * d * a * a) + 2.0 * d * l * l * l / 12.0;
  const double w = mass * kGrav, bg = 2.0 * d / (3.0 * M_PI);
  const double k = kRhow * kGrav * j - w * bg;
  EXPECT_NEAR(s.hydstf[3], k, 1e-6 * k);
  EXPECT_NEAR(s.hydstf[4], k, 1e-6 * k);
  EXPECT_NEAR(s.hydstf[2], kRhow * kGrav * 4.0 * l * d, 1e-6 * kRhow * kGrav * 4.0 * l * d);
}

// A point buoy of buoyancy B (a mass of water) under a point mass B/2 at
// its node floats half immersed: its centre in the surface, within 1e-5 of
// its diameter D = (6 B / (pi rho))^(1/3).  A sphere of that displacement
// does alike.
TEST_F(FloatEquilibrium, PointBuoyAndSphereFloatHalfImmersed) {
  const double b = 2.0e4;
  const double d = std::cbrt(6.0 * b / (M_PI * kRhow));
  {
    Lines job = head("POINT BUOY");
    const Lines model = {node(1, 0.0, 0.0, 0.0), mate(1, b),  mate(2, b / 2),   pmas_geom(2, 1.0e3),
                         point("PBOY", 101, 1, 1, 0), point("PMAS", 102, 1, 2, 2), merr(), pos1(0.5),
                         "      EQON"};
    job.insert(job.end(), model.begin(), model.end());
    Recorded s;
    run_ok(job, s);
    EXPECT_NEAR(s.posn[2], 0.0, 1e-5 * d);
  }
  {
    // The sphere's shell (t 0.01, density 1000) and a point mass make B/2.
    const double t = 0.01, rho_s = 1000.0, di = d - 2 * t;
    const double shell = rho_s * kPi * (d * d * d - di * di * di) / 6.0;
    Lines job = head("SPHERE");
    const Lines model = {node(1, 0.0, 0.0, 0.0),     mate(1, rho_s),          mate(2, b / 2 - shell),
                         sphe_geom(1, d, t),          pmas_geom(2, 1.0e3),     point("SPHE", 101, 1, 1, 1),
                         point("PMAS", 102, 1, 2, 2), merr(),                  pos1(-0.5),
                         "      EQON"};
    job.insert(job.end(), model.begin(), model.end());
    Recorded s;
    run_ok(job, s);
    EXPECT_NEAR(s.posn[2], 0.0, 1e-5 * d);
  }
}

// The cards of a closed vertical spar (tube 1 from node 1 at its foot to
// node 2, L up; a point mass FOOT at the foot), ahead of its analysis cards.
Lines spar_model(double d, double t, double l, double rho_s, double foot) {
  return {node(1, 0.0, 0.0, 0.0), node(2, 0.0, 0.0, l), mate(1, rho_s),  mate(2, foot),
          tube_geom(1, d, t),     pmas_geom(2, 1.0e3),  member(1, 1, 2), point("PMAS", 103, 1, 2, 2)};
}

// A closed vertical spar of diameter D and mass m (its steel and a point
// mass at its foot) floats at the draught T = m / (rho pi D2 / 4): its
// centre of gravity, KG above the foot, stands at KG - T.
TEST_F(FloatEquilibrium, VerticalSparDraught) {
  const double d = 2.0, t = 0.02, l = 20.0, rho_s = 7850.0, foot = 19135.0;
  const double steel = rho_s * kPi * t * (d - t) * l, m = steel + foot;
  const double kg = steel * (l / 2) / m;
  const double draught = m / (kRhow * kPi * d * d / 4.0);
  Lines job = head("VERTICAL SPAR");
  const Lines model = spar_model(d, t, l, rho_s, foot);
  job.insert(job.end(), model.begin(), model.end());
  job.insert(job.end(), {merr(), pos1(kg - draught + 0.8), "      EQON"});
  Recorded s;
  run_ok(job, s);
  EXPECT_NEAR(kg - s.posn[2], draught, 1e-6 * draught);
  EXPECT_NEAR(s.posn[3], 0.0, 1e-9);
  EXPECT_NEAR(s.posn[4], 0.0, 1e-9);
}

// The same spar held up by an elastic line (LINE, stiffness k) from its top
// node to a fixed point its unstretched length L0 above the top at zero
// draught: buoyancy and line share the weight, rho g A T + k T = m g, so
// T = m g / (rho g A + k).  Both forces are linear in the heave, so the
// first solve lands on it when the line's stiffness k enters the heave
// stiffness: one solve, one check, one closing evaluation.  Started 0.3 off
// the line's axis, the line's tension over its length pulls the spar back
// under its fixed point.
TEST_F(FloatEquilibrium, VerticalSparOnAnElasticLine) {
  const double d = 2.0, t = 0.02, l = 20.0, rho_s = 7850.0, foot = 19135.0, k = 1.0e5, l0 = 5.0;
  const double steel = rho_s * kPi * t * (d - t) * l, m = steel + foot;
  const double kg = steel * (l / 2) / m, area = kPi * d * d / 4.0;
  const double draught = m * kGrav / (kRhow * kGrav * area + k);
  auto job = [&](double x0) {
    Lines j = head("SPAR ON A LINE");
    const Lines spar = spar_model(d, t, l, rho_s, foot);
    j.insert(j.end(), spar.begin(), spar.end());
    const Lines model = {merr(),
                         card("      POS1%10.4f       0.0%10.4f       0.0       0.0       0.0", x0,
                              kg - draught + 0.5),
                         "      EQON",
                         card("      LINE    1    2    0    0%10.1f%10.4f       0.0       0.0%10.4f", k, l0, l + l0)};
    j.insert(j.end(), model.begin(), model.end());
    return j;
  };
  {
    Recorded s;
    const JobRun r = run_ok(job(0.0), s);
    EXPECT_NEAR(kg - s.posn[2], draught, 1e-6 * draught);
    EXPECT_NEAR(s.hydstf[2], kRhow * kGrav * area, 1e-6 * kRhow * kGrav * area);
    EXPECT_EQ(table_rows(r.log).size(), 3u);
  }
  {
    Recorded s;
    run_ok(job(0.3), s);
    EXPECT_NEAR(kg - s.posn[2], draught, 1e-6 * draught);
    EXPECT_NEAR(s.posn[0], 0.0, 1e-6);
    EXPECT_NEAR(s.posn[4], 0.0, 1e-9);
  }
}

// The spar made too heavy for water 10 deep, its foot on a sea-bed hard
// point (HSTIFF k): the foot defines the point on reaching the sea bed (one
// comment, no count) and sinks in until spring and buoyancy carry the
// weight, rho g A (depth + p) + k p = m g.  With hard points the sea bed
// brings no contact warning.
TEST_F(FloatEquilibrium, SparStandsOnASeaBedHardPoint) {
  const double d = 2.0, t = 0.02, l = 20.0, rho_s = 7850.0, foot = 19135.0, depth = 10.0, k = 1.0e6;
  const double steel = rho_s * kPi * t * (d - t) * l, m = steel + foot;
  const double kg = steel * (l / 2) / m, rga = kRhow * kGrav * kPi * d * d / 4.0;
  const double pen = (m * kGrav - rga * depth) / (rga + k);
  Lines job = head("SPAR ON THE SEA BED");
  const Lines spar = spar_model(d, t, l, rho_s, foot);
  job.insert(job.end(), spar.begin(), spar.end());
  const Lines model = {card("      CURR       0.0       0.0       0.0%10.4f", depth),
                       merr(),
                       pos1(kg - depth + 1.0),
                       "      EQON",
                       card("      HPNT    0    0    0    0%10.1f       0.5       0.3       0.1     1.0E9", k),
                       "      NLIN    1    1    0    0"};
  job.insert(job.end(), model.begin(), model.end());
  Recorded s;
  const JobRun r = run_ok(job, s);
  EXPECT_NEAR(kg - s.posn[2] - depth, pen, 1e-5 * pen);
  EXPECT_EQ(r.count(" **** ANALYSIS COMMENT **** HARD POINT NUMBER   1 AT NODE     1 HAS CONTACTED THE SEA BED"), 1);
  EXPECT_EQ(r.count("STRUCTURE IN CONTACT WITH"), 0);
  EXPECT_EQ(r.nfatal, 0);
  const std::vector<double> clearance = values_after(r.log, "CLEARANCE FROM SEA BED =");
  ASSERT_FALSE(clearance.empty());
  EXPECT_NEAR(clearance[0], -pen, 0.0005);
}

// A tube dropped from above has no buoyancy and no heave stiffness: each
// iteration warns of the zero hydrostatic forces (message 1) and steps the
// heave by exactly its largest movement AMAXMV(3) = 0.5 (message 4) until
// the tube is wet; its weight prints 9999 in the heave column.  From 30 m
// up the warnings fill pages: each new page repeats the headers and starts
// with a full line.
TEST_F(FloatEquilibrium, DroppedFromAboveStepsItsLargestMovement) {
  const HalfTube tube;
  const double z0 = 30.0, dz = 0.5;
  const Lines job =
      tube.job("DROPPED TUBE", tube.half() - tube.steel(), {mmve_heave(dz), merr(), pos1(z0), "      EQON"});
  Recorded s;
  const JobRun r = run_ok(job, s);
  EXPECT_NEAR(s.posn[2], 0.0, 1e-5 * tube.d);

  // Dry while the tube's bottom (z - D/2) is at or above the surface.
  const int dry = static_cast<int>((z0 - tube.d / 2) / dz) + 1;
  const std::vector<Row> rows = table_rows(r.log);
  ASSERT_GT(rows.size(), std::size_t(dry));
  for (int i = 0; i < dry; ++i) {
    EXPECT_EQ(rows[std::size_t(i)].itr, i + 1);
    EXPECT_NEAR(rows[std::size_t(i)].pos[2], z0 - dz * i, 1e-9) << i;
    EXPECT_EQ(rows[std::size_t(i)].res[2], 9999) << i;
  }
  EXPECT_LT(rows[std::size_t(dry)].res[2], 9999);
  const std::string msg1 = " **** ANALYSIS WARNING **** HYDROSTATIC FORCES ZERO.STRUCTURE OUT OF WATER OR BALLASTED";
  const std::string msg4 = " **** ANALYSIS WARNING **** HEAVE(Z) STIFFNESS ZERO. MOVEMENT IS MAXIMUM ALLOWABLE(   0.500)";
  EXPECT_EQ(r.count(msg1), dry);
  EXPECT_EQ(r.count(msg4), dry);
  // and the equilibrium report warns once of the neutral modes.
  EXPECT_EQ(r.count(" **** ANALYSIS WARNING **** NEUTRAL/UNSTABLE MODES MEAN"), 1);
  EXPECT_EQ(r.nwarn, 2 * dry + 1);

  // Pages: every header is followed by its rule, a blank line and a full
  // line that goes on with the iteration count.
  int pages = 0;
  for (std::size_t i = 0; i + 12 < r.log.size(); ++i) {
    if (r.log[i] != std::string(26, ' ') + kHeader) continue;
    ++pages;
    EXPECT_EQ(r.log[i + 10], kRule);
    EXPECT_EQ(r.log[i + 11], "");
    const std::vector<Row> first = table_rows({r.log[i + 12]});
    ASSERT_EQ(first.size(), 1u) << r.log[i + 12];
    EXPECT_TRUE(first[0].full);
    EXPECT_EQ(first[0].rec, 1);
  }
  EXPECT_GE(pages, 3);
  int full = 0;
  for (const Row& row : rows) full += row.full ? 1 : 0;
  EXPECT_EQ(full, pages);
}

// An out-of-balance report stepping heave over -1, 0, 1 by 0.5 evaluates
// each increment once, without a solve: three full lines (iteration 1 of
// records 1-3) at exactly the stepped heights, each closed by the rule.  The
// submerged tube weighs twice its buoyancy: its heave residual is -0.5 of
// the weight, printed -4999.
TEST_F(FloatEquilibrium, OutOfBalanceReportEvaluatesOnce) {
  const HalfTube tube;
  const double full = 4.0 * tube.half();  // twice the closed tube's displacement
  const Lines job = tube.job("OUT OF BALANCE", full - tube.steel(),
                             {pos1(-10.0), "      OBTZ    1    1    1    1   -1    1       0.5"});
  const JobRun r = run_job(dir, job);
  EXPECT_EQ(r.count(" *** TIDEWRIGHT ENDED - OK ***"), 1);
  // The mass summary's warning only: the report sends no analysis message.
  EXPECT_EQ(r.count(" **** WARNING **** WEIGHT OF STRUCTURE EXCEEDS MAXIMUM BUOYANCY"), 1);
  EXPECT_EQ(r.nwarn, 1);
  const std::vector<Row> rows = table_rows(r.log);
  ASSERT_EQ(rows.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const Row& row = rows[std::size_t(i)];
    EXPECT_TRUE(row.full);
    EXPECT_EQ(row.rec, i + 1);
    EXPECT_EQ(row.itr, 1);
    EXPECT_EQ(row.pos[2], -10.0 + 0.5 * (i - 1));
    EXPECT_EQ(row.res[2], -4999);
  }
  EXPECT_EQ(recorded(r.trace).size(), 3u);
  EXPECT_EQ(r.count(kRule), 2 + 3);
}

// More increments than the tables hold: analysis message 12 with the limit
// 200 (a fatal error) and no iteration at all.
TEST_F(FloatEquilibrium, MoreThanTwoHundredIncrementsAreRefused) {
  const HalfTube tube;
  Lines job = tube.job("TOO MANY INCREMENTS", tube.half() - tube.steel(),
                       {pos1(0.0), "      OBTZ    1    1    1    1    1  201     0.001"});
  const JobRun r = run_job(dir, job);
  EXPECT_EQ(r.count(" **** ANALYSIS ERROR **** ALLOWABLE NUMBER OF RECORDS EXCEEDED - MAXIMUM = 200"), 1);
  EXPECT_EQ(r.nfatal, 1);
  EXPECT_EQ(r.count(kHeader), 0);
  EXPECT_TRUE(table_rows(r.log).empty());
  // 200 exactly run.
  job.back() = "      OBTZ    1    1    1    1    1  200     0.001";
  const JobRun ok = run_job(dir, job);
  EXPECT_EQ(ok.count(" **** ANALYSIS ERROR **** ALLOWABLE NUMBER OF RECORDS"), 0);
  EXPECT_EQ(recorded(ok.trace).size(), 200u);
}

}  // namespace
