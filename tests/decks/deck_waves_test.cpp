// Deck 15: waves with their wave numbers, the linear hydrodynamic tables,
// the element-size check against the shortest wave, and deck 15's messages.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "common/d15com.h"
#include "common/elmcom.h"
#include "common/geocom.h"
#include "common/nodcom.h"
#include "common/phycom.h"
#include "common/prtcom.h"
#include "common/sizcom.h"
#include "common/stscom.h"
#include "common/typcom.h"
#include "common/wavcom.h"
#include "decks/analysis_decks.h"
#include "decks/deck_messages.h"
#include "decks/deck_waves.h"
#include "model/model_fixture.h"

namespace {

using namespace tw::test;

constexpr int kWaveDeck = 24;  // deck 15 is the twenty-fourth deck of the sorted-card file
const double kDeg = double(57.29578f);
const double kTwoPi = double(3.141592f) + double(3.141592f);

// ---- The dispersion relation omega^2 = g k tanh(k d) ----
//
// In deep water tanh(k d) = 1 to double precision, so k = omega^2 / g and the
// first test already meets the tolerance; in shallow water the iteration of
// x tanh x = b converges from x = b in a few halving steps.

struct DispersionCase {
  double period, depth;
  int tests;       // the test that meets the tolerance
  double k;        // the wave number
  double k_tol;    // its allowed error
  double length;   // 2 pi / k, within 0.005
};

TEST(WaveNumber, MeetsTheDispersionRelation) {
  const double g = double(9.81f);
  const DispersionCase cases[] = {
      {8.0, 1000.0, 1, 0.062880, 5e-7, 99.92},
      {8.0, 15.0, 7, 0.0768212, 0.0768212e-4, 81.79},
      {10.0, 1000.0, 1, 0.040243, 5e-7, 156.13},
      {10.0, 20.0, 7, 0.051826, 5e-6, 121.24},
  };
  for (const DispersionCase& c : cases) {
    const double omega = kTwoPi / c.period;
    const WaveNumber w = wave_number(omega, c.depth, g);
    ASSERT_TRUE(w.converged) << c.depth;
    EXPECT_EQ(w.tests, c.tests) << c.depth;
    EXPECT_NEAR(w.k, c.k, c.k_tol) << c.depth;
    EXPECT_NEAR(kTwoPi / w.k, c.length, 0.005) << c.depth;
    // The root found satisfies the relation to the iteration's tolerance.
    EXPECT_NEAR(g * w.k * std::tanh(w.k * c.depth) / (omega * omega), 1.0, 1e-4) << c.depth;
  }
}

class DeckWaves : public DeckBench {
 protected:
  void SetUp() override {
    DeckBench::SetUp();
    RUNCOM.IPROG = 1;
    STSCOM.NSTRUC = 1;
  }
  /// A deck-15 card: the keyword, I1 in columns 11-15 and up to six reals in 10 columns from column 21.
  static std::string wave(const std::string& key, int i1, const std::vector<std::string>& r) {
    std::vector<Col> f;
    if (i1 != 0) f.push_back({11, 15, std::to_string(i1)});
    for (std::size_t k = 0; k < r.size(); ++k) f.push_back({21 + 10 * int(k), 30 + 10 * int(k), r[k]});
    return card(key, f);
  }
  static std::string wdef(const std::string& period, const std::string& height = "1.0",
                          const std::string& phase = "0.0", const std::string& dir = "0.0") {
    return wave("WDEF", 0, {period, height, phase, dir});
  }
  void read(const std::vector<std::string>& cards, bool comma = false) {
    load_cards(cards, comma, kWaveDeck);
    RDWAVE();
  }
  /// How often deck 15's message NUM for structure ISTR was printed.
  int msg(int num, int istr = 1) {
    int n = 0;
    for (const auto& b : tw::msg::render_msgc15(istr, num).blocks) n += count_printed(b.lines.back());
    return n;
  }
};

TEST_F(DeckWaves, AbsentDeckLeavesStillWater) {
  WAVCOM.NWAVE = 3;
  STSCOM.NSTRUC = 2;
  for (int is = 1; is <= 3; ++is)
    for (int i : {16, 17, 19, 27}) PRTCOM.PRTITM(i, is) = 1;
  read({});
  EXPECT_EQ(WAVCOM.NWAVE, 0);
  // The wave rows of the step print are off for the structures of the job.
  for (int is = 1; is <= 2; ++is)
    for (int i : {17, 19, 27}) EXPECT_EQ(PRTCOM.PRTITM(i, is), 0) << i;
  EXPECT_EQ(PRTCOM.PRTITM(16, 1), 1);
  EXPECT_EQ(PRTCOM.PRTITM(17, 3), 1);
  EXPECT_EQ(count_printed("     DECK 15"), 1);
  EXPECT_EQ(nwarn() + nerr() + nfatal(), 0);
}

TEST_F(DeckWaves, WaveIsStoredWithItsNumberAndLength) {
  PHYCOM.DEPTH = 1000.0;
  PRTCOM.PRTITM(17, 1) = 1;
  read({wdef("8.0", "2.0", "30.0", "190.0")});
  ASSERT_EQ(WAVCOM.NWAVE, 1);
  EXPECT_EQ(PRTCOM.PRTITM(17, 1), 1);
  EXPECT_EQ(WAVCOM.WAVPRD(1), 8.0);
  EXPECT_EQ(WAVCOM.WAVFRQ(1), kTwoPi / 8.0);
  EXPECT_EQ(WAVCOM.WAVHGT(1), 2.0);
  EXPECT_EQ(WAVCOM.WAVAMP(1), 1.0);
  EXPECT_EQ(WAVCOM.WAVPHS(1), 30.0 / kDeg);
  EXPECT_EQ(WAVCOM.WAVDIR(1), -170.0 / kDeg);
  EXPECT_NEAR(WAVCOM.WAVNUM(1), 0.062880, 5e-7);
  EXPECT_EQ(WAVCOM.WAVLEN(1), kTwoPi / WAVCOM.WAVNUM(1));
  EXPECT_EQ(count_printed("      END  WDEF    0    0  8.00E+00  2.00E+00  3.00E+01  1.90E+02  0.00E+00  0.00E+00"), 1);
}

TEST_F(DeckWaves, WaveChecks) {
  struct Case {
    const char* name;
    std::vector<std::string> cards;
    std::vector<int> messages;  // counts of messages 1, 2, 3, 4
    int nwave;
  };
  // 8 s in 1000 m: L = 99.92, L / 7 = 14.27.
  const Case cases[] = {
      {"periods 5, 4, 6: the second out of order", {wdef("5.0"), wdef("4.0"), wdef("6.0")}, {0, 0, 1, 0}, 3},
      {"periods 5, 5", {wdef("5.0"), wdef("5.0")}, {0, 0, 1, 0}, 2},
      {"periods 1 and 30 are in range", {wdef("1.0", "0.1"), wdef("30.0")}, {0, 0, 0, 0}, 2},
      {"0.99 and 30.01 are not", {wdef("0.99"), wdef("30.01")}, {0, 2, 0, 0}, 2},
      {"a wave higher than a seventh of its length", {wdef("8.0", "14.28")}, {0, 0, 0, 1}, 1},
      {"a wave just below a seventh of its length", {wdef("8.0", "14.27")}, {0, 0, 0, 0}, 1},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    read(c.cards);
    for (int m = 1; m <= 4; ++m) EXPECT_EQ(msg(m), c.messages[m - 1]) << c.name << " message " << m;
    EXPECT_EQ(WAVCOM.NWAVE, c.nwave) << c.name;
  }
  // The refused period stores nothing; the third wave is stored as the third.
  TearDown();
  SetUp();
  read({wdef("5.0"), wdef("4.0"), wdef("6.0")});
  EXPECT_EQ(WAVCOM.WAVPRD(2), 0.0);
  EXPECT_EQ(WAVCOM.WAVPRD(3), 6.0);
  EXPECT_EQ(nfatal(), 1);
}

TEST_F(DeckWaves, AWaveWithoutWaveNumberKeepsZeroForItsNumberAndLength) {
  // x tanh x is never negative: a negative depth (a CURR card may set one) has no root.
  PHYCOM.DEPTH = -10.0;
  EXPECT_FALSE(wave_number(kTwoPi / 8.0, PHYCOM.DEPTH, PHYCOM.GRAV).converged);
  read({wdef("8.0", "2.0")});
  ASSERT_EQ(WAVCOM.NWAVE, 1);
  EXPECT_EQ(WAVCOM.WAVPRD(1), 8.0);
  EXPECT_EQ(WAVCOM.WAVNUM(1), 0.0);
  EXPECT_EQ(WAVCOM.WAVLEN(1), 0.0);
  EXPECT_EQ(count_printed("  CALCWN FAILED TO CONVERGE"), 1);
  EXPECT_EQ(nfatal(), 1);
  EXPECT_EQ(msg(4), 0);  // a wave of unknown length is not called breaking
}

TEST_F(DeckWaves, The101stWaveIsRefused) {
  std::vector<std::string> cards;
  for (int i = 1; i <= 101; ++i) cards.push_back(wdef(std::to_string(1.0 + 0.25 * i)));
  read(cards);
  EXPECT_EQ(WAVCOM.NWAVE, 100);
  EXPECT_EQ(WAVCOM.WAVPRD(100), 26.0);
  EXPECT_EQ(msg(1), 1);
  EXPECT_EQ(nfatal(), 1);
}

TEST_F(DeckWaves, DirectionsFoldOnceIntoTheHalfTurns) {
  read({wdef("5.0", "1.0", "0.0", "190.0"), wdef("6.0", "1.0", "0.0", "-540.0"), wdef("7.0", "1.0", "0.0", "180.0")});
  EXPECT_EQ(WAVCOM.WAVDIR(1), -170.0 / kDeg);
  EXPECT_EQ(WAVCOM.WAVDIR(2), -180.0 / kDeg);
  EXPECT_EQ(WAVCOM.WAVDIR(3), 180.0 / kDeg);
}

TEST_F(DeckWaves, MatricesByColumnAndByRow) {
  std::vector<std::string> cards = {wave("BFEQ", 1, {"500.0"}), wave("ZCGE", 1, {"-2.5"})};
  for (int i = 1; i <= 6; ++i) {
    std::vector<std::string> v;
    for (int j = 1; j <= 6; ++j) v.push_back(std::to_string(10 * i + j) + ".0");
    cards.push_back(wave("LSTF", 1, v));
    cards.push_back(wave("ADDM", 1, v));
    cards.push_back(wave("DAMP", 1, v));
  }
  read(cards);
  EXPECT_EQ(D15COM.EQBUOY(1), 500.0);
  EXPECT_EQ(D15COM.EQZCOG(1), -2.5);
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j) {
      EXPECT_EQ(D15COM.LINSTF(j, i, 1), 10.0 * i + j);  // LSTF card i is column i
      EXPECT_EQ(D15COM.ADDMAS(i, j, 1), 10.0 * i + j);  // ADDM card i is row i
      EXPECT_EQ(D15COM.LINDMP(i, j, 1), 10.0 * i + j);
    }
  EXPECT_EQ(msg(11) + msg(12), 0);
  EXPECT_EQ(msg(13) + msg(14), 2);  // no diffraction cards
}

TEST_F(DeckWaves, DiffractionHeadingsAndRowNineAsRowOne) {
  std::vector<std::string> cards;
  for (int n = 1; n <= 8; ++n) {
    const std::string a = std::to_string(n) + ".0";
    cards.push_back(wave("DIFF", 1, {a, "190.0", "2.0", "-30.0", "3.0", "45.0"}));
    cards.push_back(wave("DIFM", 1, {"4" + a, "10.0", "5.0", "20.0", "6.0", "-200.0"}));
  }
  read(cards);
  EXPECT_EQ(D15COM.DIFAMP(1, 3, 1), 3.0);
  EXPECT_EQ(D15COM.DIFPHA(1, 3, 1), -170.0 / kDeg);
  EXPECT_EQ(D15COM.DIFAMP(3, 8, 1), 3.0);
  EXPECT_EQ(D15COM.DIFPHA(3, 8, 1), 45.0 / kDeg);
  EXPECT_EQ(D15COM.DIFAMP(4, 2, 1), 42.0);
  EXPECT_EQ(D15COM.DIFPHA(6, 5, 1), 160.0 / kDeg);
  for (int c = 1; c <= 6; ++c) {
    EXPECT_EQ(D15COM.DIFAMP(c, 9, 1), D15COM.DIFAMP(c, 1, 1)) << c;
    EXPECT_EQ(D15COM.DIFPHA(c, 9, 1), D15COM.DIFPHA(c, 1, 1)) << c;
  }
  EXPECT_EQ(msg(13) + msg(14), 0);
}

TEST_F(DeckWaves, CardCountsAndStructures) {
  struct Case {
    const char* name;
    std::vector<std::string> cards;
    int message;  // the message expected once
    int nerr, nfatal;
    std::vector<int> absent;  // messages that must not appear
    int istr = 1;             // the structure the message names
  };
  auto many = [](const std::string& key, int n) {
    std::vector<std::string> c;
    for (int i = 0; i < n; ++i) c.push_back(wave(key, 1, {"1.0"}));
    return c;
  };
  const Case cases[] = {
      {"a seventh LSTF card", many("LSTF", 7), 6, 0, 1, {}},
      {"a seventh ADDM card", many("ADDM", 7), 7, 0, 1, {11}},
      {"a seventh DAMP card", many("DAMP", 7), 8, 0, 1, {12}},
      {"a ninth DIFF card is an error", many("DIFF", 9), 9, 1, 0, {13}},
      {"a ninth DIFM card is fatal", many("DIFM", 9), 10, 0, 1, {14}},
      {"BFEQ of a structure the job lacks", {wave("BFEQ", 2, {"1.0"})}, 5, 0, 1, {}, 2},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    read(c.cards);
    EXPECT_EQ(msg(c.message, c.istr), 1) << c.name;
    for (int a : c.absent) EXPECT_EQ(msg(a), 0) << c.name << " message " << a;
    EXPECT_EQ(nerr(), c.nerr) << c.name;
    EXPECT_EQ(nfatal(), c.nfatal) << c.name;
  }
}

TEST_F(DeckWaves, OnlyWavesWarnOfTheMissingTablesOfEveryStructure) {
  STSCOM.NSTRUC = 2;
  read({wdef("8.0"), wave("XXXX", 1, {"1.0"})});
  for (int m = 11; m <= 14; ++m) {
    EXPECT_EQ(count_printed(tw::msg::render_msgc15(1, m).blocks[0].lines[1]), 1) << m;
    EXPECT_EQ(count_printed(tw::msg::render_msgc15(2, m).blocks[0].lines[1]), 1) << m;
  }
  EXPECT_EQ(nwarn(), 8);
  EXPECT_EQ(nfatal() + nerr(), 0);  // XXXX is an empty slot: no message
}

TEST_F(DeckWaves, UnknownKeywordAndWrongHeader) {
  // A continuation card goes with the card before it, into deck 15, whose table lacks it.
  read({wdef("8.0"), wave("CONT", 0, {"9.0"}), wdef("9.0")});
  EXPECT_EQ(count_printed(" **** ERROR - UNRECOGNISED CARD HEADER CONT ON THE CARD BELOW"), 1);
  EXPECT_EQ(WAVCOM.NWAVE, 2);
  EXPECT_EQ(WAVCOM.WAVPRD(2), 9.0);

  TearDown();
  SetUp();
  load_sorted({"    15    WAVX", " END  WDEF           8.0"});
  RDWAVE();
  EXPECT_EQ(count_printed(" **** ERROR - DECK HEADER NOT RECOGNISED WAVE OR NONE EXPECTED - PROGRAM HALTED"), 1);
  EXPECT_EQ(nfatal(), 1);
  EXPECT_EQ(WAVCOM.NWAVE, 0);
}

TEST_F(DeckWaves, CommaFormStoresTheSameValues) {
  read({"WDEF,0,0,8.0,2.0,30.0,190.0", "LSTF,1,0,1,2,3,4,5,6", "DIFF,1,0,1.5,190,2,0,3,0"}, true);
  ASSERT_EQ(WAVCOM.NWAVE, 1);
  EXPECT_EQ(WAVCOM.WAVPRD(1), 8.0);
  EXPECT_EQ(WAVCOM.WAVHGT(1), 2.0);
  EXPECT_EQ(WAVCOM.WAVDIR(1), -170.0 / kDeg);
  EXPECT_EQ(D15COM.LINSTF(6, 1, 1), 6.0);
  EXPECT_EQ(D15COM.DIFAMP(1, 1, 1), 1.5);
  EXPECT_EQ(D15COM.DIFPHA(1, 1, 1), -170.0 / kDeg);
}

// ---- Element sizes against a quarter of the shortest wave ----

class ElementSizes : public DeckWaves {
 protected:
  int nnode = 0, nelem = 0, ngeom = 0;
  int add_node(double x, double y, double z) {
    ++nnode;
    NODCOM.NODNUM(nnode) = nnode;
    NODCOM.NODX(nnode) = x;
    NODCOM.NODY(nnode) = y;
    NODCOM.NODZ(nnode) = z;
    SIZCOM.NNODE = nnode;
    return nnode;
  }
  int add_geometry(std::vector<double> p) {
    ++ngeom;
    for (std::size_t k = 0; k < p.size(); ++k) GEOCOM.GEOPAR(ngeom, int(k) + 1) = p[k];
    SIZCOM.NGEOM = ngeom;
    return ngeom;
  }
  void add_element(int type, std::vector<int> nodes, int geo) {
    ++nelem;
    for (std::size_t k = 0; k < nodes.size(); ++k) ELMCOM.ELMTOP(int(k) + 1, nelem) = nodes[k];
    ELMCOM.ELMTOP(5, nelem) = geo;
    ELMCOM.ELMTOP(6, nelem) = type;
    STSCOM.NELSTR(1) = nelem;
  }
  /// A tube along x of LENGTH with end values P4, P5.
  void tube(double length, double p4, double p5) {
    const int a = add_node(0.0, 10.0 * nelem, 0.0), b = add_node(length, 10.0 * nelem, 0.0);
    add_element(ELT_TUBE, {a, b}, add_geometry({1.0, 0.02, 0.0, p4, p5}));
  }
  static std::string warning(const std::string& key, int e) {
    char s[120];
    std::snprintf(s, sizeof s, " **** WARNING **** %s ELEMENT NUMBER%5d IS GREATER THAN 1/4 OF THE SHORTEST WAVELENGTH",
                  key.c_str(), e);
    return s;
  }
};

TEST_F(ElementSizes, EachElementLongerThanAQuarterWaveWarnsOnce) {
  PHYCOM.DEPTH = 1000.0;  // 8 s: L = 99.92, L / 4 = 24.98
  tube(30.0, 3.0, 2.1);   // 1: 24.9 between its end values
  tube(30.0, 3.0, 2.0);   // 2: 25.0
  tube(24.9, 15.0, 15.0); // 3: end values beyond its length: measured whole, 24.9
  tube(25.1, 15.0, 15.0); // 4: 25.1
  const int p1 = add_node(0.0, 0.0, -5.0), p2 = add_node(20.0, 0.0, -5.0), p3 = add_node(20.0, 26.0, -5.0),
            p4 = add_node(0.0, 26.0, -5.0);
  add_element(ELT_QPPL, {p1, p2, p3, p4}, 0);  // 5: edges of 26
  add_element(ELT_TRIA, {p1, p2, add_node(10.0, 10.0, -5.0)}, add_geometry({0.1}));  // 6: edges below 23
  add_element(ELT_SPHE, {p1}, add_geometry({26.0}));  // 7: diameter 26
  add_element(ELT_PBOY, {p1}, add_geometry({100.0}));  // 8: never tested
  read({wdef("8.0", "1.0"), wdef("12.0", "1.0")});
  EXPECT_EQ(count_printed(warning("TUBE", 1)), 0);
  EXPECT_EQ(count_printed(warning("TUBE", 2)), 1);
  EXPECT_EQ(count_printed(warning("TUBE", 3)), 0);
  EXPECT_EQ(count_printed(warning("TUBE", 4)), 1);
  EXPECT_EQ(count_printed(warning("QPPL", 5)), 1);
  EXPECT_EQ(count_printed(warning("TRIA", 6)), 0);
  EXPECT_EQ(count_printed(warning("SPHE", 7)), 1);
  EXPECT_EQ(count_printed("PBOY ELEMENT"), 0);
  EXPECT_EQ(count_printed("IS GREATER THAN 1/4"), 4);
}

TEST_F(ElementSizes, TheWaterDepthSetsTheLengthTheCheckUses) {
  tube(22.0, 0.0, 0.0);
  // 8 s: 99.92 m long in deep water, 81.79 m in 15 m: a quarter is 24.98 or 20.45.
  PHYCOM.DEPTH = 1000.0;
  read({wdef("8.0")});
  EXPECT_EQ(count_printed("IS GREATER THAN 1/4"), 0);
  TearDown();
  SetUp();
  nnode = nelem = ngeom = 0;
  tube(22.0, 0.0, 0.0);
  PHYCOM.DEPTH = 15.0;
  read({wdef("8.0")});
  EXPECT_EQ(count_printed(warning("TUBE", 1)), 1);
}

// ---- The message printer ----

TEST(DeckWaveMessages, TextsAndCounts) {
  const tw::msg::Output one = tw::msg::render_msgc15(2, 6);
  ASSERT_EQ(one.blocks.size(), 1u);
  EXPECT_EQ(one.blocks[0].lines,
            (std::vector<std::string>{"", " **** ERROR **** MORE THAN 6 LSTF CARDS INPUT FOR STRUCTURE 2"}));
  EXPECT_EQ(one.nfatal, 1);
  const tw::msg::Output all = tw::msg::render_msgc15(3, 0);
  EXPECT_EQ(all.blocks.size(), 14u);
  EXPECT_EQ(all.nfatal, 8);
  EXPECT_EQ(all.nerr, 1);
  EXPECT_EQ(all.nwarn, 5);
  EXPECT_EQ(tw::msg::render_msgc15(1, 15).blocks.size(), 14u);
  EXPECT_EQ(tw::msg::render_msgc15(1, -1).blocks.size(), 14u);
  EXPECT_EQ(tw::msg::render_msgc15(3, 9).blocks[0].lines[1],
            " **** ERROR **** MORE THAN 8 DIFFRACTION FORCE CARDS INPUT FOR STRUCTURE 3");
}

}  // namespace
