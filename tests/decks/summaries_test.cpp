// The input summaries at unit level: the pure pieces (cut tube ends, the
// printed ballast mass, headings, the significant wave height) and the
// fluid-ballast rows that no LAUNCH job reaches (free-flooding tubes), the
// end values a listed tube loses, eccentric ends, and the FLOAT pages of a
// job without analyses, on the flooding bench's small model.
//
// Closed forms: a tube of inner diameter d and length l filled with water
// holds pi/4 d^2 l RHOW (pi as stored, 3.141592); a tube between points 12
// apart with end values c1 and c2 keeps 12 - c1 - c2 between its ends moved
// inwards along it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "common/anlcom.h"
#include "common/femluk.h"
#include "common/fsqcom.h"
#include "common/lstcom.h"
#include "common/modcom.h"
#include "decks/options.h"
#include "decks/summaries.h"
#include "decks/summary_kit.h"
#include "flooding/flooding_bench.h"
#include "model/tube_mass.h"

namespace {

using tw::summary::Vec3;

// ---- Pure pieces ----

TEST(SummaryPieces, CutTubesMoveTheirEndsInwards) {
  struct Case {
    const char* name;
    Vec3 x1, x2;
    double c1, c2;
    Vec3 p1, p2;
    double length, cut1, cut2;
    bool dropped;
  };
  const Case cases[] = {
      {"no cuts", {0, 0, 0}, {12, 0, 0}, 0, 0, {0, 0, 0}, {12, 0, 0}, 12, 0, 0, false},
      {"cuts along x", {0, 0, 0}, {12, 0, 0}, 0.5, 1.0, {0.5, 0, 0}, {11, 0, 0}, 10.5, 0.5, 1.0, false},
      {"cuts along a slant", {0, 0, 0}, {3, 0, 4}, 1.0, 1.5, {0.6, 0, 0.8}, {2.1, 0, 2.8}, 2.5, 1.0, 1.5, false},
      {"cuts that reach the length", {0, 0, 0}, {12, 0, 0}, 7.0, 5.0, {0, 0, 0}, {12, 0, 0}, 12, 0, 0, true},
      {"cuts beyond the length", {0, 0, 0}, {12, 0, 0}, 7.0, 6.0, {0, 0, 0}, {12, 0, 0}, 12, 0, 0, true},
      {"a tube without length", {1, 1, 1}, {1, 1, 1}, 0, 0, {1, 1, 1}, {1, 1, 1}, 0, 0, 0, true},
  };
  for (const Case& c : cases) {
    const tw::summary::CutTube t = tw::summary::cut_tube(c.x1, c.x2, c.c1, c.c2);
    for (std::size_t k = 0; k < 3; ++k) {
      EXPECT_NEAR(t.p1[k], c.p1[k], 1e-12) << c.name;
      EXPECT_NEAR(t.p2[k], c.p2[k], 1e-12) << c.name;
    }
    EXPECT_NEAR(t.length, c.length, 1e-12) << c.name;
    EXPECT_EQ(t.cut1, c.cut1) << c.name;
    EXPECT_EQ(t.cut2, c.cut2) << c.name;
    EXPECT_EQ(t.dropped, c.dropped) << c.name;
  }
}

TEST(SummaryPieces, BallastMassesAreRoundedAndZeroAboveTwoBillion) {
  EXPECT_EQ(tw::summary::ballast_mass(6850.4), 6850);
  EXPECT_EQ(tw::summary::ballast_mass(6850.5), 6851);
  EXPECT_EQ(tw::summary::ballast_mass(2.0e9), 2000000000);
  EXPECT_EQ(tw::summary::ballast_mass(2.0e9 + 1.0), 0);
  EXPECT_EQ(tw::summary::ballast_mass(std::nan("")), 0);
}

TEST(SummaryPieces, HeadingsAreStarredAndUnderlined) {
  EXPECT_EQ(tw::summary::starred("G L O B A L    P A R A M E T E R S"),
            "* * * * G L O B A L    P A R A M E T E R S * * * *");
  EXPECT_EQ(tw::summary::starred("T I M E   S T E P "), "* * * * T I M E   S T E P * * * *");
  EXPECT_EQ(tw::summary::starred("* * * * W A V E * * * * "), "* * * * W A V E * * * * ");
  EXPECT_EQ(tw::summary::underline("* * * * L I N E - U P ,  A * * * *"), "        - - - - - - - -  -        ");
  EXPECT_EQ(tw::summary::leader("TRACK WIDTH", 15), "TRACK WIDTH....");
  EXPECT_EQ(tw::summary::leader("RESTRAINT FORCE NORMAL TO ROCKER.", 10), "RESTRAINT FORCE NORMAL TO ROCKER.");
}

TEST(SummaryPieces, SignificantWaveHeightOfRegularWaves) {
  const double two[] = {2.0, 4.0};
  EXPECT_NEAR(tw::summary::significant_wave_height(two, 2), std::sqrt(40.0), 1e-12);
  const double one[] = {3.0};
  EXPECT_NEAR(tw::summary::significant_wave_height(one, 1), std::sqrt(18.0), 1e-12);
  EXPECT_EQ(tw::summary::significant_wave_height(one, 0), 0.0);
}

// ---- The fluid-ballast rows on the flooding bench ----

class BallastRows : public tw::test::FloodBench {
 protected:
  static constexpr int kBore = 8;  ///< geometry row of a tube of inner diameter 0.8 (D 0.84, t 0.02)
  static constexpr int kOver = 9;  ///< geometry row of a tube whose end values 7 and 6 exceed its 12

  void SetUp() override {
    FloodBench::SetUp();
    add_geometry(8, ELT_TUBE, {0.84, 0.02});
    add_geometry(9, ELT_TUBE, {1.0, 0.05, 0.0, 7.0, 6.0});
    // The legs of structure 1 stand in their model positions.
    for (int i = 1; i <= 3; ++i) {
      LSTCOM.STRAX1(i, 1) = i == 1;
      LSTCOM.STRAX2(i, 1) = i == 2;
      LSTCOM.STRAX3(i, 1) = i == 3;
    }
  }
  /// Lists element E for sequence 1 as free-flooding, open or closed.
  static void list_free(int e, bool open) {
    const int k = ++FSQCOM.NFREFL(1);
    FSQCOM.IFREFL(k, 1) = e;
    FSQCOM.IFRFLG(k, 1) = open ? 1 : 0;
  }
  std::vector<std::string> printed() {
    tw::units::close_all();
    return dir.lines("print.txt");
  }
  /// The numbers after the row label LABEL of the print (texts passed over).
  static std::vector<double> row(const std::vector<std::string>& lines, const std::string& label) {
    for (const std::string& l : lines) {
      if (l.rfind(label, 0) != 0) continue;
      std::vector<double> v;
      std::istringstream words(l.substr(label.size()));
      for (std::string w; words >> w;) {
        char* end = nullptr;
        const double x = std::strtod(w.c_str(), &end);
        if (end == w.c_str() + w.size()) v.push_back(x);
      }
      return v;
    }
    return {};
  }
};

// Element 1 (nodes 101-102, 12 apart) on the tube of inner diameter 0.8,
// open; element 2 (nodes 103-104, 12 apart, geometry D 1.0, t 0.05, end
// values 0.5 and 1.0), closed: its ends are moved inwards.
TEST_F(BallastRows, FreeFloodingTubesCarryWaterOfTheirBore) {
  ELMCOM.ELMTOP(5, 1) = kBore;
  list_free(1, true);
  list_free(2, false);
  PRLBAL();
  const std::vector<std::string> p = printed();
  const double rhow = PHYCOM.RHOW;
  const std::vector<double> open = row(p, "     1  TUBE END1");
  const double m1 = kPi / 4 * 0.8 * 0.8 * 12 * rhow;
  const std::vector<double> want1 = {101, 0, 0, -10, 0.8, 0, 12, rhow, std::round(m1)};
  ASSERT_EQ(open.size(), want1.size());
  for (std::size_t k = 0; k < open.size(); ++k) EXPECT_NEAR(open[k], want1[k], 0.0005) << k;
  EXPECT_EQ(tw::test::count_lines_with(p, " OPEN -FREE FLOODING"), 1);
  const std::vector<double> closed = row(p, "     2  TUBE END1");
  const double m2 = kPi / 4 * 0.9 * 0.9 * 10.5 * rhow;
  const std::vector<double> want2 = {103, 10.5, 0, 0, 0.9, 0.5, 10.5, rhow, std::round(m2)};
  ASSERT_EQ(closed.size(), want2.size());
  for (std::size_t k = 0; k < closed.size(); ++k) EXPECT_NEAR(closed[k], want2[k], 0.0005) << k;
  EXPECT_EQ(tw::test::count_lines_with(p, " CLOSE-FREE FLOODING"), 1);
  EXPECT_EQ(row(p, "             END2   104"), (std::vector<double>{21, 0, 0, 1.0}));
  EXPECT_EQ(tw::test::count_lines_with(p, std::string(128, '-')), 1);
}

// A listed tube whose end values leave no length: the table prints cuts of 0
// and its whole length, and GEOCOM keeps 0 for the rest of the run.  Under
// NODL the table is not printed and does not clear them.  In a run the mass
// summary (MVTUBE) has already cleared them, so the flag changes nothing.
TEST_F(BallastRows, EndValuesBeyondTheLengthAreDropped) {
  ELMCOM.ELMTOP(5, 2) = kOver;
  list_free(2, true);
  struct Case {
    const char* name;
    bool mass_summary, nodl;
    double after;  ///< GEOPAR 4 afterwards
  };
  const Case cases[] = {
      {"printed", false, false, 0.0},
      {"not printed", false, true, 7.0},
      {"after the mass summary, printed", true, false, 0.0},
      {"after the mass summary, not printed", true, true, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GEOCOM.GEOPAR(kOver, 4) = 7.0;
    GEOCOM.GEOPAR(kOver, 5) = 6.0;
    if (c.mass_summary) {
      int e = 2;
      MVTUBE(e);
    }
    optflg(OPT_NODL) = c.nodl ? 1 : 0;
    PRLBAL();
    EXPECT_EQ(GEOCOM.GEOPAR(kOver, 4), c.after);
    EXPECT_EQ(GEOCOM.GEOPAR(kOver, 5), c.after == 0.0 ? 0.0 : 6.0);
  }
  const std::vector<std::string> p = printed();
  const std::vector<double> r = row(p, "     2  TUBE END1");
  ASSERT_EQ(r.size(), 9u);
  EXPECT_EQ(r[5], 0.0);
  EXPECT_EQ(r[6], 12.0);
}

// Under ECCENT a jacket tube of the converted model runs between its
// eccentric end points: along the axis of element 1 (z from -10 to 2) end 1
// moved up 0.5 and end 2 down 1.0, so 10.5 long, with the projections 0.5 and
// -(-1.0) as cuts and the nodes as printed ends.
TEST_F(BallastRows, EccentricEndsGiveTheLengthUnderEccent) {
  RUNCOM.ECCENT = 1;
  MODCOM.NELF = kModelElements;
  FEMLUK.NECCEL = 1;
  FEMLUK.FECCEL = tw::Arr1<int32_t>{1};
  FEMLUK.FECCX = tw::Mat1<float>(2, 1);
  FEMLUK.FECCY = tw::Mat1<float>(2, 1);
  FEMLUK.FECCZ = tw::Mat1<float>(2, 1);
  FEMLUK.FECCZ(1, 1) = 0.5f;
  FEMLUK.FECCZ(2, 1) = -1.0f;
  ELMCOM.ELMTOP(5, 1) = kBore;
  list_free(1, true);
  PRLBAL();
  const std::vector<double> r = row(printed(), "     1  TUBE END1");
  const double m = kPi / 4 * 0.8 * 0.8 * 10.5 * PHYCOM.RHOW;
  const std::vector<double> want = {101, 0, 0, -10, 0.8, 0.5, 10.5, PHYCOM.RHOW, std::round(m)};
  ASSERT_EQ(r.size(), want.size());
  for (std::size_t k = 0; k < r.size(); ++k) EXPECT_NEAR(r[k], want[k], 0.0005) << k;
}

// The members of deck 13 and a free-flooding tube of the same structure
// share the table: a member after its card, the tube after the members.
TEST_F(BallastRows, MembersComeBeforeTheFreeFloodingTubes) {
  read({tw::test::member("TUBE", {"1", "103", "104", "", "", "2"}, "40")});
  list_free(1, true);
  PRLBAL();
  const std::vector<std::string> p = printed();
  const std::size_t member = tw::test::find_line(p, "     6  TUBE END1   103");
  const std::size_t tube = tw::test::find_line(p, "     1  TUBE END1   101");
  ASSERT_NE(member, std::string::npos);
  ASSERT_NE(tube, std::string::npos);
  EXPECT_LT(member, tube);
}

// ---- FLOAT pages of a job without analyses ----

TEST_F(BallastRows, WithoutAnalysesThereAreNoStartPositionsAndAnEmptyDefinitionTable) {
  ANLCOM.NANAL = 0;
  PRCGPS();
  PRADEF();
  const std::vector<std::string> p = printed();
  EXPECT_EQ(tw::test::count_lines_with(p, "I N I T I A L   P O S I T I O N S"), 0);
  const std::size_t at = tw::test::find_line(p, "* * * * D E F I N I T I O N   O F   A N A L Y S E S");
  ASSERT_NE(at, std::string::npos);
  // The heading, its underline, an empty line, three lines of column titles and an empty line.
  EXPECT_EQ(p.size(), at + 7);
  EXPECT_EQ(p.back(), "");
}

}  // namespace
