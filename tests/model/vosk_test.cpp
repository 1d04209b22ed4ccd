// The VOSK-format model reader through the model bench: VOSK cards staged on
// the scratch unit NSD9 with the VOSK switch set, read after decks 1-4 and
// followed by deck 5, the model prints, the reference check and the mass
// summary in the main program's order.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <tuple>
#include <string>
#include <vector>

#include "common/elmcom.h"
#include "common/geocom.h"
#include "common/matcom.h"
#include "common/modcom.h"
#include "common/nodcom.h"
#include "common/phycom.h"
#include "common/sizcom.h"
#include "common/stscom.h"
#include "common/trccom.h"
#include "common/typcom.h"
#include "common/vskcom.h"
#include "main/headers.h"
#include "main/job_card.h"
#include "model/mass.h"
#include "model/model_decks.h"
#include "model/model_fixture.h"
#include "model/model_rules.h"
#include "model/vosk.h"

namespace {

using namespace tw::test;

const double kFoot = double(0.3048006f);  // METRIC length factor
const double kInchE = double(0.0833333358f), kInchM = double(0.02540005f);
const double kTiny = double(0.001f);

/// A VOSK card: WORD from column 1 and the fields in their columns (see card()).
std::string vosk(const std::string& word, const std::vector<Col>& fields) {
  std::string s = card("", fields);
  s.replace(0, word.size(), word);
  return s;
}
std::string joint(int n, const std::string& x, const std::string& y, const std::string& z,
                  const std::string& dx = "", const std::string& dy = "", const std::string& dz = "") {
  return vosk("JOINT", {{7, 10, std::to_string(n)}, {12, 18, x}, {19, 25, y}, {26, 32, z},
                        {33, 39, dx}, {40, 46, dy}, {47, 53, dz}});
}
/// GRUP card: label, section label, OD (F6.2), WT (F6.3), flood code, effective diameter.
std::string grup(const std::string& label, const std::string& od, const std::string& wt, const std::string& flood,
                 const std::string& de = "", const std::string& sect = "") {
  return vosk("GRUP", {{6, 8, "<" + label}, {10, 16, "<" + sect}, {18, 23, od}, {24, 29, wt},
                       {70, 70, flood}, {71, 76, de}});
}
std::string member(int a, int b, const std::string& group, const std::string& de = "", const std::string& fl = "") {
  return vosk("MEMBER", {{8, 11, std::to_string(a)}, {12, 15, std::to_string(b)}, {17, 19, "<" + group},
                         {73, 78, de}, {80, 80, fl}});
}
/// NONSTR card fields by name.
struct Nonstr {
  int a = 0, b = 0, inc = 0, rep = 0, cnt = 0;
  std::string group = "", load = "", dia = "", thk = "", seg1 = "", proj = "", flood = "";
  int t1 = 0, t2 = 0;
};
std::string nonstr(const Nonstr& n) {
  auto num = [](int v) { return v == 0 ? std::string() : std::to_string(v); };
  return vosk("NONSTR", {{8, 11, num(n.a)}, {12, 15, num(n.b)}, {16, 19, num(n.inc)}, {20, 21, num(n.rep)},
                         {22, 24, "<" + n.group}, {25, 26, num(n.cnt)}, {27, 27, n.load}, {28, 33, n.dia},
                         {34, 39, n.thk}, {45, 49, n.seg1}, {71, 71, n.proj}, {72, 75, num(n.t1)},
                         {76, 79, num(n.t2)}, {80, 80, n.flood}});
}

class Vosk : public DeckBench {
 protected:
  /// A run of unit system UNITS (1 ENGLISH, 2 METRIC) with model decks DECK_CARDS
  /// and the VOSK cards VCARDS on NSD9; SWITCH is the VOSK switch.
  void stage(const std::vector<std::string>& vcards, int units = 1, const std::vector<std::string>& deck_cards = {},
             bool on = true) {
    RUNCOM.NUNITS = units;
    DEFUNT();
    optflg(OPT_STARS) = on ? 1 : 0;
    load_cards(deck_cards);
    NEWPAG();  // the page headers of the run come first: every later page starts with a form feed
    write_lines(dir / "vosk.txt", vcards);
    tw::units::OpenMode m;
    m.disposition = tw::units::OpenMode::Disposition::Old;
    ASSERT_EQ(tw::units::open(UNITCOM.NSD9, (dir / "vosk.txt").string(), m), 0);
  }
  void read_model() {
    RDCOOR();
    RDELEM();
    RDMATE();
    RDGEOM();
    RDVOSK();
  }
  /// The model block of the main program from the VOSK reader on.
  void run_model() {
    read_model();
    RC5();
    PRMODL();
    CHELRF();
    MASVOL();
  }
  /// The printed lines from the page of the first holding FROM to the last holding TO,
  /// page breaks written "<new page>".
  std::vector<std::string> section(const std::string& from, const std::string& to) {
    const std::vector<std::string> p = printed();
    std::size_t a = find_line(p, from);
    if (a == std::string::npos) return {};
    while (a > 0 && (p[a].empty() || p[a][0] != '\f')) --a;  // from the page break before it
    std::size_t b = a;
    for (std::size_t i = a; i < p.size(); ++i)
      if (p[i].find(to) != std::string::npos) b = i;
    std::vector<std::string> out;
    for (std::size_t i = a; i < p.size() && i <= b; ++i) out.push_back(!p[i].empty() && p[i][0] == '\f' ? "<new page>" : p[i]);
    return out;
  }
  /// Geometry row of group G of this reading.
  static int geo_of_element(int e) { return ELMCOM.ELMTOP(5, e); }
};

// A four-joint frame: two legs and a brace.
std::vector<std::string> frame_joints() {
  return {joint(1, "0.", "0.", "0."), joint(2, "0.", "0.", "-10."), joint(3, "10.", "0.", "0."),
          joint(4, "10.", "0.", "-10.")};
}

TEST_F(Vosk, JointsInFeetAndInchesRepeatsAndDuplicates) {
  for (int units : {1, 2}) {
    SCOPED_TRACE(units == 1 ? "ENGLISH" : "METRIC");
    TearDown();
    SetUp();
    stage({vosk("JOINT", {}),  // a heading: its blank number is the "previous" field
           joint(101, "10.", "-5.", "20.", "6.", "-12.", ""), joint(101, "99.", "99.", "99."),
           joint(102, "1.5", "0.", "0."), vosk("JOINT", {}), joint(101, "0.", "0.", "1."),
           joint(7, "0.", "0.", "0.")},
          units, {node(7, "0.", "0.", "0.")});
    read_model();
    const double f = units == 1 ? 1.0 : kFoot;
    // Deck 1's node 7, then 101 and 102; the repeated card and both duplicates add nothing.
    ASSERT_EQ(SIZCOM.NNODE, 3);
    EXPECT_EQ(NODCOM.NODNUM(2), 101);
    EXPECT_DOUBLE_EQ(NODCOM.NODX(2), (10.0 + 6.0 / 12.0) * f);
    EXPECT_DOUBLE_EQ(NODCOM.NODY(2), (-5.0 - 12.0 / 12.0) * f);
    EXPECT_DOUBLE_EQ(NODCOM.NODZ(2), 20.0 * f);
    EXPECT_DOUBLE_EQ(NODCOM.NODX(3), 1.5 * f);
    EXPECT_EQ(count_printed(" **** VOSK ERROR NO.  1  JOINT/NODE   101 ENTERED MORETHAN ONCE."), 1);
    EXPECT_EQ(count_printed(" **** VOSK ERROR NO.  1  JOINT/NODE     7 ENTERED MORETHAN ONCE."), 1);
    EXPECT_EQ(nerr(), 2);
  }
}

TEST_F(Vosk, DefaultsPageAndCorrespondenceTableAreGolden) {
  std::vector<std::string> v = frame_joints();
  v.insert(v.end(), {vosk("DEFAULTS", {{21, 30, "487."}, {31, 40, "0.65"}}),
                     vosk("SECT", {{6, 12, "<TUB30"}, {16, 18, "<TUB"}, {50, 55, "30."}, {56, 60, "1.25"}}),
                     vosk("SMEM", {{11, 15, "40."}, {16, 20, "4."}, {21, 25, "0.8"}, {26, 30, "2.0"}}),
                     grup("L01", "36.00", "1.500", "1", "40."), grup("B01", "", "", "2", "", "TUB30"),
                     grup("R01", "24.00", "1.000", ""), grup("Z01", "20.00", "0.500", "3"),
                     member(1, 2, "L01"), member(3, 4, "L01", "44."), member(1, 3, "B01"), member(2, 4, "R01"),
                     member(2, 3, "Z01"), member(1, 4, "L01", "-1."), member(4, 1, "L01", "-1.", "3")});
  stage(v);
  read_model();
  RC5();
  PRMODL();
  CHELRF();
  EXPECT_EQ(nwarn(), 1);  // warning 31
  EXPECT_EQ(nerr() + nfatal(), 0);
  const std::vector<std::string> want = {
      "<new page>",
      "",
      "",
      "          * * * * V O S K   D E F A U L T S   S U M M E R Y * * * *",
      "",
      "               STEEL WEIGHT JACK FACTOR     =       1.0000",
      "               STEEL DENSITY (LB/FT**3)     =     487.0000",
      "               DRAG COEFFICIENT             =       0.6500",
      "               ADDED MASS COEFFICIENT       =       1.0000",
      "               GRAVITY CONSTANT (FT/SEC**2) =      32.2000",
      "<new page>",
      "",
      "",
      "     * * * * V O S K   G R U P   T O   G E O M   C O R R E S P O N D E N C E   T A B L E * * * *",
      "",
      "     GEOM ID  GRUP CODE         DIA         THK          CD          CA  FLOOD CODE    OFFSET 1    OFFSET 2",
      "",
      "           1       L01       3.0000      0.1250      1.0667      2.5556       1          0.0000      0.0000",
      "           2       B01       2.5000      0.1042      0.6500      1.0000       2          0.0000      0.0000",
      "           3       R01       0.0833      0.0417      0.0010      0.0010                  0.0000      0.0000",
      "           4       Z01       1.6667      0.0000      0.6500      1.0000       3          0.0000      0.0000",
      "           5       L01#      3.0000      0.1250      0.7944      1.4938       1          0.0000      0.0000",
      "           6       L01#      0.0833      0.0417      0.0010      0.0010       1          0.0000      0.0000",
      "           7       L01#      0.0833      0.0000      0.0010      0.0010       3          0.0000      0.0000",
      "",
      "     #  GRUP DERIVED FROM A MEMBER OVERRIDE OF THE EFFECTIVE DIAMETER OR THE FLOOD CODE",
      "     DIA, THK AND OFFSETS IN THE LENGTH UNIT OF THE JOB; FLOOD CODE 2: FLOODED, 3: NO WALL THICKNESS",
      "<new page>",  // the first VOSK message of the run starts a page
      "",
      "",
      " **** VOSK WARNING NO.  1  THE MEMBERS BELOW HAVE BEEN NOTED:",
      "                           * EFFECTIVE DIAMETER NEGATIVE - PROPERTIES SET TO ZERO",
      "                           # FLOOD CODE 3 - WALL THICKNESS SET TO ZERO",
      "                           @ BOTH - MEMBER SKIPPED",
      "     2-     3#     1-     4*     4-     1@",
  };
  EXPECT_TRUE(same_lines(section("V O S K   D E F A U L T S", "     4-     1@"), want, "the VOSK pages"));
}

// A blank-flood group carries its steel in its material: a one-inch solid rod
// of density rho (D^2 - (D - 2t)^2) / (1 in)^2.  Its mass per length is that
// of the tube itself, rho pi t (D - t): for D = 24 in, t = 1 in and steel of
// 490 lb/ft^3 over g = 32.2 ft/s^2, 15.217 slug/ft^3 x pi x (1/12) x (23/12)
// ft^2 = 7.636 slug/ft.  In a METRIC job the density is that value times
// 4.4482222 / 0.3048006^4 and the lengths are metres.
TEST_F(Vosk, BlankFloodMemberHasTheMassPerLengthOfItsTube) {
  for (int units : {1, 2}) {
    SCOPED_TRACE(units == 1 ? "ENGLISH" : "METRIC");
    TearDown();
    SetUp();
    stage({joint(1, "0.", "0.", "0."), joint(2, "0.", "0.", "-10."), grup("R01", "24.00", "1.000", ""),
           member(1, 2, "R01")},
          units);
    run_model();
    const bool metric = units == 2;
    const double f = metric ? kFoot : 1.0, inch = metric ? kInchM : kInchE;
    const double rho = 490.0 / double(32.2f) * (metric ? double(4.4482222f) / std::pow(kFoot, 4) : 1.0);
    const double d = 24.0 * inch, t = 1.0 * inch, len = 10.0 * f;
    const double want = rho * M_PI * t * (d - t) * len;
    EXPECT_NEAR(STSCOM.STRMAS(1) / want, 1.0, 1e-5);
    if (!metric) {
      EXPECT_NEAR(STSCOM.STRMAS(1) / len, 7.636, 5e-4);
    }
    // The rod: D = 1 in, t = 0.5 in, CD = CA = 0.001; material 92 in^2 x rho.
    ASSERT_EQ(SIZCOM.NELEM, 1);
    const int g = ELMCOM.ELMTOP(5, 1), m = ELMCOM.ELMTOP(4, 1);
    EXPECT_DOUBLE_EQ(GEOCOM.GEOPAR(g, 1), 1.0 * inch);
    EXPECT_DOUBLE_EQ(GEOCOM.GEOPAR(g, 2), 0.5 * inch);
    EXPECT_DOUBLE_EQ(GEOCOM.GEOPAR(g, 6), kTiny);
    EXPECT_DOUBLE_EQ(GEOCOM.GEOPAR(g, 7), kTiny);
    EXPECT_NEAR(MATCOM.MATVAL(m) / (92.0 * rho), 1.0, 1e-12);
    EXPECT_EQ(MATCOM.MATNUM(m), -2);  // after the default steel material, -1
    EXPECT_EQ(MATCOM.MATNUM(1), -1);
    EXPECT_NEAR(MATCOM.MATVAL(1) / rho, 1.0, 1e-12);
    EXPECT_EQ(nerr() + nfatal(), 0);
  }
}

TEST_F(Vosk, EquivalentTubesHaveTheSectionArea) {
  using tw::vosk::equivalent_tube;
  const double tol = 1e-6;
  // TUB from its dimensions: D = d1 and pi/4 (D^2 - (D - 2T)^2) = A = pi/4 (d1^2 - (d1 - 2 d2)^2),
  // so T = d2 (pi here and in the area are both single-precision values).
  auto tub = equivalent_tube("TUB", 0.0, {30.0, 1.25, 0.0, 0.0});
  EXPECT_FALSE(tub.bad || tub.solid_rod || tub.bad_shape);
  EXPECT_DOUBLE_EQ(tub.d, 30.0);
  EXPECT_NEAR(tub.t, 1.25, tol);
  // With its area given the wall carries that area.
  for (const auto& [shape, area, dim] : std::vector<std::tuple<const char*, double, std::array<double, 4>>>{
           {"TUB", 100.0, {30.0, 0.0, 0.0, 0.0}},
           {"BOX", 0.0, {20.0, 1.0, 30.0, 1.5}},
           {"BOX", 150.0, {20.0, 0.0, 30.0, 0.0}}}) {
    SCOPED_TRACE(std::string(shape) + " " + std::to_string(area));
    const auto r = equivalent_tube(shape, area, dim);
    ASSERT_FALSE(r.bad);
    const double a = area > 0.0 ? area : dim[0] * dim[2] - (dim[0] - 2 * dim[3]) * (dim[2] - 2 * dim[1]);
    EXPECT_NEAR(M_PI / 4.0 * (r.d * r.d - (r.d - 2 * r.t) * (r.d - 2 * r.t)) / a, 1.0, tol);
    // A BOX takes the diameter of the circle of its outline's area.
    if (std::string(shape) == "BOX") {
      EXPECT_NEAR(M_PI / 4.0 * r.d * r.d / (dim[0] * dim[2]), 1.0, tol);
    }
  }
  // WF and PRI are solid rods: D = 2 sqrt(A / pi), T = D / 2.
  const double awf = 2 * 10.0 * 0.5 + (20.0 - 2 * 0.5) * 0.4;
  for (const auto& [shape, dim, a] : std::vector<std::tuple<const char*, std::array<double, 4>, double>>{
           {"WF ", {10.0, 0.5, 20.0, 0.4}, awf}, {"WFC", {10.0, 0.5, 20.0, 0.4}, awf}, {"PRI", {4.0, 0, 6.0, 0}, 24.0}}) {
    SCOPED_TRACE(shape);
    const auto r = equivalent_tube(shape, 0.0, dim);
    EXPECT_NEAR(r.d / (2.0 * std::sqrt(a / M_PI)), 1.0, tol);
    EXPECT_DOUBLE_EQ(r.t, r.d / 2.0);
  }
  // A BOX or TUB without its dimensions is a solid rod of the given area.
  const auto rod = equivalent_tube("BOX", 50.0, {0.0, 0.0, 30.0, 0.0});
  EXPECT_TRUE(rod.solid_rod);
  EXPECT_FALSE(rod.bad);
  EXPECT_NEAR(rod.d / (2.0 * std::sqrt(50.0 / M_PI)), 1.0, tol);
  // Nothing to make a tube of, an area beyond the outline's circle, a shape of no rule.
  EXPECT_TRUE(equivalent_tube("TUB", 0.0, {0.0, 0.0, 0.0, 0.0}).bad);
  EXPECT_TRUE(equivalent_tube("TUB", 800.0, {30.0, 0.0, 0.0, 0.0}).bad);
  EXPECT_TRUE(equivalent_tube("PRI", -5.0, {0.0, 0.0, 0.0, 0.0}).bad);
  EXPECT_TRUE(equivalent_tube("ANG", 10.0, {1.0, 1.0, 1.0, 1.0}).bad_shape);
}

TEST_F(Vosk, GroupsWithSectionsTakeTheirEquivalentTubes) {
  std::vector<std::string> v = frame_joints();
  v.insert(v.end(), {vosk("SECT", {{6, 12, "<TUB30"}, {16, 18, "<TUB"}, {50, 55, "30."}, {56, 60, "1.25"}}),
                     vosk("SECT", {{6, 12, "<BOXA"}, {16, 18, "<BOX"}, {19, 24, "50."}}),
                     vosk("SECT", {{6, 12, "<ANG1"}, {16, 18, "<ANG"}, {19, 24, "10."}}),
                     vosk("SECT", {{6, 12, "<NONE"}, {16, 18, "<TUB"}}),
                     grup("G01", "10.00", "0.500", "1", "", "TUB30"), grup("G02", "", "", "1", "", "BOXA"),
                     grup("G03", "", "", "1", "", "ANG1"), grup("G04", "", "", "1", "", "NONE"),
                     grup("G05", "", "", "1", "", "MISSING")});
  stage(v);
  read_model();
  EXPECT_DOUBLE_EQ(VSKCOM.GRPDIA(1), 30.0);  // the section replaces the card's diameter
  EXPECT_NEAR(VSKCOM.GRPTHK(1), 1.25, 1e-6);
  EXPECT_NEAR(VSKCOM.GRPDIA(2), 2.0 * std::sqrt(50.0 / M_PI), 1e-6);
  EXPECT_EQ(count_printed(" **** VOSK WARNING NO.  2  THE SECTION DIMENSIONS WERE NOT GIVEN ON SECT CARD BOXA    "
                          "(GRUP G02)."), 1);
  EXPECT_EQ(count_printed("THE EQUIVALENT TUBE WILL BE CALCULATED AS A SOLID ROD."), 2);  // BOXA and NONE
  EXPECT_EQ(count_printed(" **** VOSK ERROR NO. 14  SHAPE TYPE ANG GIVEN ON SECT CARD ANG1    IS INVALID."), 1);
  EXPECT_EQ(count_printed(" **** VOSK ERROR NO. 13  THE EQUIVALENT TUBE OF SECTION NONE    FOR GRUP G04 HAS A "
                          "NEGATIVE AREA"), 1);
  EXPECT_EQ(count_printed(" **** VOSK ERROR NO. 12  SECTION MISSING OF GRUP G05 IS NOT DEFINED ON A SECT CARD."), 1);
  EXPECT_EQ(nerr(), 3);
  EXPECT_EQ(nwarn(), 2);
}

TEST_F(Vosk, MessagesPrintTheirTextAndCount) {
  struct Case {
    const char* what;
    std::vector<std::string> cards;
    const char* text;
    int nerr, nwarn;
  };
  const std::string g01 = grup("G01", "10.00", "0.500", "1");
  const Case cases[] = {
      {"error 5", {g01, member(1, 2, "XXX")}, " **** VOSK ERROR NO.  5  GRUP XXX FOR MEMBER OR NONSTR     1-     2 IS NOT DEFINED.", 1, 0},
      {"error 6", {g01, grup("G01", "12.00", "0.500", "1")}, " **** VOSK ERROR NO.  6  NONPRISMATIC MEMBERS (GRUPS) ARE NOT CURRENTLY SUPPORTED", 1, 0},
      {"error 7", {g01, nonstr({.a = 1, .b = 2, .dia = "10.00"})}, " **** VOSK ERROR NO.  7  NONSTR     1-     2 GIVES NEITHER A GRUP NOR A DIAMETER AND A THICKNESS.", 1, 0},
      {"error 9", {g01, member(1, 9, "G01")}, " **** VOSK ERROR NO.  9  JOINT     9 FOR MEMBER OR NONSTR     1-     9 IS NOT DEFINED.", 1, 0},
      {"error 9 of a repeat", {g01, nonstr({.a = 1, .b = 2, .inc = 10, .rep = 2, .group = "G01"})}, " **** VOSK ERROR NO.  9  JOINT    11 FOR MEMBER OR NONSTR    11-    12 IS NOT DEFINED.", 2, 0},
      {"error 15", {g01, nonstr({.a = 1, .b = 2, .group = "G01", .load = "X"})}, " **** VOSK ERROR NO. 15  LOAD TYPE X ON NONSTR     1-     2 IS INVALID - SPECIFY M OR BLANK.", 1, 0},
      {"error 16", {g01, nonstr({.a = 1, .b = 2, .group = "G01", .proj = "Q"})}, " **** VOSK ERROR NO. 16  PROJECTION TYPE Q ON NONSTR     1-     2 IS INVALID - SPECIFY P OR BLANK.", 1, 0},
      {"error 17", {g01, nonstr({.a = 1, .b = 2, .group = "G01", .load = "M", .t1 = 1})}, " **** VOSK ERROR NO. 17  LOAD TYPE M ON NONSTR     1-     2 NEEDS TWO TARGET JOINTS.", 1, 0},
      {"warning 31", {g01, member(1, 2, "G01", "-1.")}, " **** VOSK WARNING NO.  1  THE MEMBERS BELOW HAVE BEEN NOTED:", 0, 1},
      {"warning 32", {vosk("SECT", {{6, 12, "<B1"}, {16, 18, "<BOX"}, {19, 24, "5."}}), grup("G02", "", "", "1", "", "B1")}, " **** VOSK WARNING NO.  2  THE SECTION DIMENSIONS WERE NOT GIVEN ON SECT CARD B1", 0, 1},
      {"warning 33", {g01, nonstr({.a = 1, .b = 2, .group = "G01", .seg1 = "2."})}, " **** VOSK WARNING NO.  3  ADDITIONAL LOAD CARRYING SEGMENT DATA ENTERED ON NONSTR     1-     2", 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    std::vector<std::string> v = frame_joints();
    v.insert(v.end(), c.cards.begin(), c.cards.end());
    stage(v);
    read_model();
    EXPECT_EQ(count_printed(c.text), 1);
    EXPECT_EQ(nerr(), c.nerr);
    EXPECT_EQ(nwarn(), c.nwarn);
    EXPECT_EQ(nfatal(), 0);
  }
}

TEST_F(Vosk, ImpliedDecimalsOfDiameterAndThickness) {
  std::vector<std::string> v = frame_joints();
  v.insert(v.end(), {grup("G01", "1200", "500", "1"), grup("G02", "12.00", "0.500", "1"),
                     nonstr({.a = 1, .b = 2, .dia = "1200", .thk = "500", .flood = "1"}),
                     nonstr({.a = 3, .b = 4, .dia = "12.00", .thk = "0.500", .flood = "1"})});
  stage(v);
  read_model();
  EXPECT_DOUBLE_EQ(VSKCOM.GRPDIA(1), 12.0);
  EXPECT_DOUBLE_EQ(VSKCOM.GRPTHK(1), 0.5);
  EXPECT_DOUBLE_EQ(VSKCOM.GRPDIA(2), 12.0);
  EXPECT_DOUBLE_EQ(VSKCOM.GRPTHK(2), 0.5);
  // Both NONSTR cards describe the same tube: one "***" group serves them.
  ASSERT_EQ(VSKCOM.NGRPU, 3);
  EXPECT_EQ(VSKCOM.GRPLBL(3), "***");
  EXPECT_DOUBLE_EQ(VSKCOM.GRPDIA(3), 12.0);
  EXPECT_EQ(ELMCOM.ELMTOP(5, 1), ELMCOM.ELMTOP(5, 2));
}

TEST_F(Vosk, NonstrRepeatsCountsAndLoadProjection) {
  // Joints 1-4 of the frame and two more beside the brace 1-3: 5 (2, 0, -0.5) and 6 (8, 0, -0.5).
  std::vector<std::string> v = frame_joints();
  v.insert(v.end(), {joint(5, "2.", "0.", "-0.5"), joint(6, "8.", "0.", "-0.5"), grup("G01", "10.00", "0.500", "1"),
                     member(1, 3, "G01"),
                     nonstr({.a = 1, .b = 2, .inc = 2, .rep = 2, .cnt = 3, .group = "G01"}),
                     nonstr({.a = 5, .b = 6, .group = "G01", .load = "M", .proj = "P", .t1 = 1, .t2 = 3}),
                     nonstr({.a = 5, .b = 6, .group = "G01", .load = "M", .t1 = 1, .t2 = 3}),
                     nonstr({.a = 5, .b = 6, .group = "G01", .t1 = 3})});
  stage(v);
  RUNCOM.NEWFRM = 4;
  optflg(OPT_LDOP) = 1;  // member loads and their projection are read
  MODCOM.NNODF = 5;
  MODCOM.NELF = 7;
  read_model();
  EXPECT_EQ(MODCOM.NNODF, 5);  // the interface-file counts are not the reader's
  EXPECT_EQ(MODCOM.NELF, 7);
  // The member, 2 repeats x 3 elements (1-2 and 3-4), and one element for each other card.
  ASSERT_EQ(SIZCOM.NELEM, 1 + 6 + 3);
  EXPECT_EQ(STSCOM.NSTREL, 1);
  EXPECT_EQ(ELMCOM.NETYP(ELT_TUBE, 1), 10);
  for (int e = 2; e <= 4; ++e) {
    EXPECT_EQ(ELMCOM.ELMTOP(1, e), 1);
    EXPECT_EQ(ELMCOM.ELMTOP(2, e), 2);
  }
  for (int e = 5; e <= 7; ++e) {
    EXPECT_EQ(ELMCOM.ELMTOP(1, e), 3);
    EXPECT_EQ(ELMCOM.ELMTOP(2, e), 4);
  }
  // ELMAUX: (0, kind, 1, target 1, target 2) as node rows.
  auto aux = [](int e) {
    std::vector<int> a;
    for (int k = 1; k <= 5; ++k) a.push_back(ELMCOM.ELMAUX(k, e));
    return a;
  };
  EXPECT_EQ(aux(2), (std::vector<int>{0, 1, 1, 0, 0}));  // joint loads, no target given
  EXPECT_EQ(aux(8), (std::vector<int>{0, 2, 1, 1, 3}));  // M with P: proportional
  EXPECT_EQ(aux(9), (std::vector<int>{0, 3, 1, 1, 3}));  // M alone: orthogonal
  EXPECT_EQ(aux(10), (std::vector<int>{0, 1, 1, 3, 0}));  // joint loads on the target
  EXPECT_EQ(aux(1), (std::vector<int>{0, 0, 0, 0, 0}));
  EXPECT_EQ(nerr() + nwarn() + nfatal(), 0);
  // Every element refers to a TUBE geometry of its group and a material.
  RC5();
  CHELRF();
  EXPECT_EQ(nerr() + nfatal(), 0);
  EXPECT_EQ(STSCOM.NELSTR(1), 10);
}

TEST_F(Vosk, SwitchOffAppendsNothing) {
  std::vector<std::string> v = frame_joints();
  v.push_back(grup("G01", "10.00", "0.500", "1"));
  v.push_back(member(1, 2, "G01"));
  stage(v, 1, {node(7, "0.", "0.", "0."), mate(1, "7850.")}, false);
  optflg(OPT_TRCE) = 1;
  TRCCOM.NTRACE = 1;
  TRCCOM.TRNAME(1) = "RDVOSK  ";
  TRCCOM.ITRACE(1, 1) = 3;
  read_model();
  EXPECT_EQ(SIZCOM.NNODE, 1);
  EXPECT_EQ(SIZCOM.NMATE, 1);  // not even the default steel material
  EXPECT_EQ(SIZCOM.NELEM, 0);
  EXPECT_EQ(SIZCOM.NGEOM, 0);
  EXPECT_EQ(count_printed("V O S K"), 0);
  tw::units::flush_all();
  EXPECT_EQ(dir.lines("trace.txt"), (std::vector<std::string>{" STARTING RDVOSK ROUTINE    SWITCH =  0"}));
}

TEST_F(Vosk, TraceAndPagesOfTheCorrespondenceTable) {
  // 60 groups: the table takes a second page after 50 lines.
  std::vector<std::string> v = frame_joints();
  for (int g = 1; g <= 60; ++g) v.push_back(grup("G" + std::to_string(g), "10.00", "0.500", "1"));
  v.push_back(member(1, 2, "G60"));
  stage(v);
  optflg(OPT_TRC1) = 1;
  read_model();
  EXPECT_EQ(count_printed("G R U P   T O   G E O M"), 2);
  EXPECT_EQ(SIZCOM.NGEOM, 60);
  EXPECT_EQ(ELMCOM.ELMTOP(5, 1), 60);
  EXPECT_EQ(GEOCOM.GEONUM(60), 60);
  tw::units::flush_all();
  const std::vector<std::string> tr = dir.lines("trace.txt");
  ASSERT_FALSE(tr.empty());
  EXPECT_EQ(tr[0], " STARTING RDVOSK ROUTINE    SWITCH =  1");
  EXPECT_EQ(count_lines_with(tr, " STARTING RDVOSK DIAGNOSTICS"), 1);
  EXPECT_EQ(count_lines_with(tr, "NEW GEOMETRIES"), 1);
}

TEST_F(Vosk, LimitsAreReportedOnceAndTheExcessDropped) {
  // More than 2000 GRUP cards: error 2 once, and no correspondence table.
  std::vector<std::string> v = frame_joints();
  for (int g = 1; g <= 2003; ++g) {
    // Three-character labels: 36^2 x 26 are enough.
    static const char* kAlnum = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string lbl = {char('A' + g / 1296 % 26), kAlnum[g / 36 % 36], kAlnum[g % 36]};
    v.push_back(grup(lbl, "10.00", "0.500", "1"));
  }
  // A member override needs one more group: error 11, and the member is dropped.
  v.push_back(member(1, 2, "A01", "30."));
  v.push_back(member(3, 4, "A01", "31."));
  stage(v);
  read_model();
  EXPECT_EQ(VSKCOM.NGRUP, 2000);
  EXPECT_EQ(count_printed(" **** VOSK ERROR NO.  2  MORE THAN  2000 GRUP CARDS"), 1);
  EXPECT_EQ(count_printed(" **** VOSK ERROR NO. 11  MORE THAN  2000 GRUPS WITH THOSE OF MEMBER OVERRIDES - MEMBER "
                          "OR NONSTR     1-     2 IS IGNORED."), 1);
  EXPECT_EQ(SIZCOM.NELEM, 0);
  EXPECT_EQ(nerr(), 2);
  EXPECT_EQ(count_printed("G R U P   T O   G E O M"), 0);
  EXPECT_EQ(count_printed("D E F A U L T S"), 1);
}

TEST_F(Vosk, NodeAndElementRoomIsReportedOnce) {
  // The model tables nearly full: one more joint and one more element fit, the
  // rows after them stay free for the launch analysis's scratch rows.
  stage({joint(1, "0.", "0.", "0."), joint(2, "1.", "0.", "0."), joint(3, "2.", "0.", "0."),
         grup("G01", "10.00", "0.500", "1"), member(1, 1, "G01"), member(1, 1, "G01"), member(1, 1, "G01")});
  SIZCOM.NNODE = tw::model::kNodeRoom - 1;
  for (int n = 1; n <= SIZCOM.NNODE; ++n) NODCOM.NODNUM(n) = 100000 + n;
  SIZCOM.NELEM = tw::model::kElementRoom - 1;
  RDVOSK();
  EXPECT_EQ(SIZCOM.NNODE, tw::model::kNodeRoom);
  EXPECT_EQ(NODCOM.NODNUM(SIZCOM.NNODE), 1);
  EXPECT_EQ(SIZCOM.NELEM, tw::model::kElementRoom);
  EXPECT_EQ(count_printed(" **** VOSK ERROR NO.  8  MORE THAN 40000 JOINTS/NODES"), 1);
  EXPECT_EQ(count_printed(" **** VOSK ERROR NO. 10  MORE THAN 60000 ELEMENTS"), 1);
  // One message each, although joint 3 and the third member overflow too.
  EXPECT_EQ(nerr(), 2);
}

TEST_F(Vosk, MessagesOutsideTheTablePrintNothing) {
  stage({});
  for (int num : {0, 18, 25, 30, 34}) VSKMSG(num, 1, 2, 3, "A", "B");
  EXPECT_EQ(count_printed("VOSK"), 0);
  EXPECT_EQ(nerr() + nwarn() + nfatal(), 0);
}

}  // namespace
