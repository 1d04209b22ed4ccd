// The VOSK-format model reader through the model bench: VOSK cards staged on
// the scratch unit NSD9 with the VOSK switch set, read after decks 1-4 and
// followed by deck 5, the model prints, the reference check and the mass
// summary in the main program's order.
#include <gtest/gtest.h>

#include <cmath>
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
#include "common/vskcom.h"
#include "main/headers.h"
#include "main/job_card.h"
#include "model/mass.h"
#include "model/model_decks.h"
#include "model/model_fixture.h"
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
  std::string group, load, dia, thk, seg1, proj, flood;
  int t1 = 0, t2 = 0;
};
[[maybe_unused]] std::string nonstr(const Nonstr& n) {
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
           joint(102, "1.5", "0.", "0."), joint(101, "0.", "0.", "1."), joint(7, "0.", "0.", "0.")},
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

}  // namespace
