// Deck 5: elements per structure, barge data, symmetry keys and load projections;
// the barge panel generation from a closed-form box.
#include <gtest/gtest.h>

#include <cmath>

#include "common/elmcom.h"
#include "common/geocom.h"
#include "common/nodcom.h"
#include "common/rc5com.h"
#include "common/sizcom.h"
#include "common/stscom.h"
#include "model/model_decks.h"
#include "model/model_fixture.h"

namespace {

using namespace tw::test;

class Deck5 : public DeckBench {
 protected:
  void read_model() {
    RDCOOR();
    RDELEM();
    RDMATE();
    RDGEOM();
    RC5();
  }
  /// Member-load input of a stress-analysis run.
  void loads_on() {
    optflg(OPT_LDOP) = 1;
    RUNCOM.NEWFRM = 4;
  }
  static std::string width(int s, const std::string& b) { return card("HBW" + std::to_string(s), {{11, 20, b}}); }
  static std::string barge_nodes(int s, const std::vector<int>& n) {
    std::vector<Col> c;
    for (std::size_t k = 0; k < n.size(); ++k)
      c.push_back({11 + 5 * static_cast<int>(k), 15 + 5 * static_cast<int>(k), std::to_string(n[k])});
    return card("HBN" + std::to_string(s), c);
  }
  /// Projection key, target nodes and support key of an element card.
  static std::vector<Col> projection(const std::string& key, int nu1, int nu2, const std::string& support = "") {
    return {{52, 55, "<" + key}, {56, 60, std::to_string(nu1)}, {61, 65, std::to_string(nu2)}, {77, 80, "<" + support}};
  }
};

TEST_F(Deck5, SymmetryKeyAloneMakesNoElement) {
  load_cards({nse("NSE2", "SYMX", 0, {})});
  read_model();
  EXPECT_EQ(STSCOM.ISYMX(2), 2);
  EXPECT_EQ(STSCOM.ISYMY(2), 1);
  EXPECT_EQ(STSCOM.ISYMX(1), 1);
  EXPECT_EQ(STSCOM.NSTRUC, 2);
  EXPECT_EQ(SIZCOM.NELEM, 0);
}

TEST_F(Deck5, ElementsOfEachStructureFollowInStructureOrder) {
  load_cards({node(1, "0.", "0.", "0."), node(2, "1.", "0.", "0."), node(3, "1.", "1.", "0."), node(4, "0.", "1.", "0."),
              mate(1, "7850."), geom("TUBE", 1, {"1.0", "0.05"}), stre(1, 1, 2, 1, 1),
              nse("NSE1", "TUBE", 11, {2, 3, 0, 1, 1}), nse("NSE2", "QPPL", 21, {1, 2, 3, 4}),
              nse("NSE2", "XXXX", 22, {}), nse("NSE3", "TPPL", 31, {3, 4, 1})});
  read_model();
  EXPECT_EQ(SIZCOM.NELEM, 5);
  EXPECT_EQ(STSCOM.NSTRUC, 3);
  EXPECT_EQ(STSCOM.NELSTR(1), 2);
  EXPECT_EQ(STSCOM.NELSTR(2), 2);
  EXPECT_EQ(STSCOM.NELSTR(3), 1);
  // QPPL: field 4 is its fourth node.
  EXPECT_EQ(ELMCOM.ELMTOP(4, 3), 4);
  EXPECT_EQ(ELMCOM.ELMTOP(5, 3), 0);
  // XXXX is element type 6 with no nodes, material or geometry.
  EXPECT_EQ(ELMCOM.ELMTOP(6, 4), 6);
  EXPECT_EQ(ELMCOM.ELMTOP(1, 4), 0);
  EXPECT_EQ(ELMCOM.NETYP(6, 2), 1);
  // The plate nodes of the barges, sorted and without repeats.
  ASSERT_EQ(RC5COM.NRC5, 4);
  EXPECT_EQ(RC5COM.IRC5(1), 1);
  EXPECT_EQ(RC5COM.IRC5(4), 4);
  EXPECT_EQ(nerr() + nfatal(), 0);
}

TEST_F(Deck5, SingleTargetNodeIsAFixedJointLoad) {
  loads_on();
  load_cards({node(1, "0.", "0.", "0."), node(2, "1.", "0.", "0."), node(12, "5.", "0.", "0."), mate(1, "7850."),
              geom("TUBE", 1, {"1.0", "0.05"}), nse("NSE1", "TUBE", 11, {1, 2, 0, 1, 1}, projection("", -12, 0, "SIMP"))});
  read_model();
  ASSERT_EQ(SIZCOM.NELEM, 1);
  EXPECT_EQ(ELMCOM.ELMAUX(2, 1), 1);
  EXPECT_EQ(ELMCOM.ELMAUX(3, 1), 2);
  EXPECT_EQ(ELMCOM.ELMAUX(4, 1), 3);  // node 12, taken as 12 from -12
  EXPECT_EQ(ELMCOM.ELMAUX(5, 1), 0);
  EXPECT_EQ(count_printed("MOMENTS MUST BE TRANSFERRED FOR A SINGLE NODE JOINT"), 1);
  EXPECT_EQ(nwarn(), 1);
}

TEST_F(Deck5, ProjectionKeysWithoutStressOutputAreNotRead) {
  load_cards({node(1, "0.", "0.", "0."), node(2, "1.", "0.", "0."), mate(1, "7850."), geom("TUBE", 1, {"1.0", "0.05"}),
              nse("NSE1", "TUBE", 11, {1, 2, 0, 1, 1}, projection("PPLD", 1, 2, "FIXD"))});
  read_model();
  EXPECT_EQ(ELMCOM.ELMAUX(2, 1), 0);
  EXPECT_EQ(ELMCOM.ELMAUX(3, 1), 0);
  EXPECT_EQ(nerr(), 0);
}

/// Orthogonal projection of an element from node 3 to node 4 onto the member
/// from node 1 (0,0,0) to node 2 (10,0,0): the ends are measured along the
/// member axis from node 1; an end outside 0..10, a projected length below
/// 10/20 or a negative one fall back to joint loads.
struct OrthogonalCase {
  const char* name;
  const char* x3;
  const char* x4;
  int kind;
  const char* message;
};

TEST_F(Deck5, OrthogonalProjectionMeasuresAlongTheMember) {
  const OrthogonalCase cases[] = {
      {"inside", "2.", "8.", 3, nullptr},
      {"end 2 beyond the member", "2.", "12.", 1, "IS OUTSIDE THE ENDS OF MEMBER/STRE"},
      {"reversed", "8.", "2.", 1, "IS NEGATIVE - JOINT LOADS USED"},
      {"short", "5.", "5.2", 1, "IS LESS THAN 1/20 OF THE MEMBER/STRE"},
  };
  for (const OrthogonalCase& c : cases) {
    TearDown();
    SetUp();
    loads_on();
    load_cards({node(1, "0.", "0.", "0."), node(2, "10.", "0.", "0."), node(3, c.x3, "1.", "0."),
                node(4, c.x4, "1.", "0."), mate(1, "7850."), geom("TUBE", 1, {"1.0", "0.05"}), stre(1, 1, 2, 1, 1),
                nse("NSE1", "TUBE", 11, {3, 4, 0, 1, 1}, projection("OPLD", 1, 2))});
    read_model();
    ASSERT_EQ(SIZCOM.NELEM, 2) << c.name;
    EXPECT_EQ(ELMCOM.ELMAUX(2, 2), c.kind) << c.name;
    EXPECT_EQ(ELMCOM.ELMAUX(4, 2), 1) << c.name;
    EXPECT_EQ(ELMCOM.ELMAUX(5, 2), 2) << c.name;
    if (c.message) {
      EXPECT_EQ(count_printed(c.message), 1) << c.name;
    } else {
      EXPECT_EQ(nwarn(), 0) << c.name;
    }
  }
}

TEST_F(Deck5, ProjectionWithoutAMemberIsDropped) {
  loads_on();
  load_cards({node(1, "0.", "0.", "0."), node(2, "10.", "0.", "0."), node(3, "2.", "1.", "0."), mate(1, "7850."),
              geom("TUBE", 1, {"1.0", "0.05"}), stre(1, 1, 2, 1, 1),
              nse("NSE1", "TUBE", 11, {3, 1, 0, 1, 1}, projection("PPLD", 1, 3)),
              nse("NSE1", "TUBE", 12, {3, 1, 0, 1, 1}, projection("PPLD", 0, 3))});
  read_model();
  EXPECT_EQ(ELMCOM.ELMAUX(2, 2), 0);
  EXPECT_EQ(count_printed("NO STRUCTRUAL ELEMENT (MEMBER/STRE) FOUND FOR NODES     1-    3 TO PROJECT LOADS ON"), 1);
  EXPECT_EQ(count_printed("2 NODE NUMBERS MUST BE SPECIFIED FOR PROPORTIONAL OR ORTHOGONAL LOAD PROJECTION ON ELEMENT    3"),
            1);
  EXPECT_EQ(nerr(), 2);
}

TEST_F(Deck5, LargeElementNumberIsAPackedRunOnlyInsideTheTable) {
  // 300005 would be the run of elements 3..7; the table holds one member, so it
  // is a plain element number and the member's own nodes are its ends.
  loads_on();
  load_cards({"NODE,1,0.,0.,0.", "NODE,2,10.,0.,0.", "NODE,3,2.,1.,0.", "NODE,4,8.,1.,0.", "MATE,1,7850.",
              "GEOM,TUBE,1,1.0,0.05", "STRE,TUBE,300005,1,2,,1,1", "NSE1,TUBE,11,3,4,,1,1,,PPLD,2,1"},
             true);
  read_model();
  ASSERT_EQ(SIZCOM.NELEM, 2);
  EXPECT_EQ(ELMCOM.ELMREF(1), 300005);
  EXPECT_EQ(ELMCOM.ELMAUX(2, 2), 2);
  EXPECT_EQ(ELMCOM.ELMAUX(4, 2), 2);
  EXPECT_EQ(ELMCOM.ELMAUX(5, 2), 1);
  EXPECT_EQ(nerr(), 0);
}

TEST_F(Deck5, ElementLimitKeepsTheScratchRowsFreeAndNamesTheTableSize) {
  // Rows MAXELE - 5 .. MAXELE are the launch analysis's scratch elements (a
  // rocker segment's box of six plates): with MAXELE - 6 elements in the
  // table the next card is refused, and the message names the table size.
  load_cards({nse("NSE1", "XXXX", 11, {})}, false, 5);
  SIZCOM.NELEM = SizCom::MAXELE - 6;
  RC5();
  EXPECT_EQ(SIZCOM.NELEM, SizCom::MAXELE - 6);
  EXPECT_EQ(count_printed("                NUMBER OF ELEMENTS EXCEEDED - MAXIMUM = 60000"), 1);
  EXPECT_EQ(nerr(), 1);
}

TEST_F(Deck5, UnknownElementTypeIsReportedWithTheCardAbove) {
  const std::string bad = nse("NSE1", "CONE", 11, {1, 2, 0, 1, 1});
  load_cards({node(1, "0.", "0.", "0."), node(2, "1.", "0.", "0."), bad});
  read_model();
  EXPECT_EQ(SIZCOM.NELEM, 0);
  EXPECT_EQ(count_printed("UNRECOGNISED ELEMENT TYPE-CONE-ON THE CARD ABOVE"), 1);
  EXPECT_EQ(count_printed("END  NSE1 CONE"), 1);
  EXPECT_EQ(nerr(), 1);
}

TEST_F(Deck5, PlateNodeListIsFullAtTwoThousand) {
  // 700 plates of three new node numbers each: the 2001st number is reported once and not stored.
  std::vector<std::string> cards;
  for (int k = 0; k < 700; ++k)
    cards.push_back(nse("NSE2", "TPPL", k + 1, {3 * k + 1, 3 * k + 2, 3 * k + 3}));
  load_cards(cards);
  read_model();
  EXPECT_EQ(RC5COM.NRC5, 2000);
  EXPECT_EQ(RC5COM.IRC5(2000), 2000);
  EXPECT_EQ(count_printed("MAXIMUM ALLOWABLE NUMBER OF NODES EXCEEDED - MAXIMUM =  2000"), 1);
  EXPECT_GT(nerr(), 0);
}

TEST_F(Deck5, PlateNodeListIsAscendingWithoutRepeatsWhateverTheOrder) {
  load_cards({nse("NSE2", "TPPL", 1, {9, 3, 7}), nse("NSE2", "QPPL", 2, {3, 12, 1, 9}),
              nse("NSE3", "TPPL", 3, {12, 7, 5})});
  read_model();
  const std::vector<int32_t> want = {1, 3, 5, 7, 9, 12};
  ASSERT_EQ(RC5COM.NRC5, 6);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(RC5COM.IRC5(k), want[static_cast<std::size_t>(k - 1)]) << k;
}

// ---- Barge data ----

struct BargeCase {
  const char* name;
  std::vector<std::string> cards;
  const char* message;
  int elements = 0;  // a duplicate card is refused; the first one stands
};

TEST_F(Deck5, BargeDataErrors) {
  const std::vector<std::string> nodes = {node(101, "0.", "0.", "6."), node(102, "0.", "0.", "0."),
                                          node(103, "30.", "0.", "0."), node(104, "60.", "0.", "0.")};
  const BargeCase cases[] = {
      {"three nodes before the first 0", {width(2, "20."), barge_nodes(2, {101, 102, 103, 0, 104})},
       "INSUFFICIENT BARGE NODES ON -HNB2*- CARD"},
      {"second width card", {width(2, "20."), width(2, "30."), barge_nodes(2, {101, 102, 103, 104})},
       "DUPLICATE BARGE WIDTH CARD-HBW2- FOUND", 6},
      {"second nodes card", {width(2, "20."), barge_nodes(2, {101, 102, 103, 104}), barge_nodes(2, {101, 102, 103, 104})},
       "DUPLICATE BARGE NODES CARD-HBN2- FOUND", 6},
      {"no width", {barge_nodes(2, {101, 102, 103, 104})}, "BARGE WIDTH CARD-HBW2- MISSING"},
      {"no nodes", {width(2, "20.")}, "BARGE NODES CARD-HBN2- MISSING"},
      {"negative width", {width(2, "-20."), barge_nodes(2, {101, 102, 103, 104})}, "BARGE WIDTH ZERO - ABORT"},
      {"undefined node", {width(2, "20."), barge_nodes(2, {101, 102, 103, 109})}, "ERROR - NODE   109 HAS NOT BEEN SPECIFIED"},
      {"first three nodes on one line", {width(2, "20."), barge_nodes(2, {102, 103, 104, 101})},
       "INSUFFICIENT BARGE NODES ON -HNB2*- CARD"},
  };
  for (const BargeCase& c : cases) {
    TearDown();
    SetUp();
    std::vector<std::string> cards = nodes;
    cards.insert(cards.end(), c.cards.begin(), c.cards.end());
    load_cards(cards);
    read_model();
    EXPECT_EQ(count_printed(c.message), 1) << c.name;
    EXPECT_EQ(SIZCOM.NELEM, c.elements) << c.name;
    EXPECT_EQ(SIZCOM.NNODE, 4 + c.elements) << c.name;
    EXPECT_GT(nerr() + nfatal(), 0) << c.name;
    if (c.elements > 0) {
      EXPECT_EQ(STSCOM.BRGWID(2), 20.0) << c.name;
    }
  }
}

TEST_F(Deck5, BargeOfABoxGetsItsSidePanelsAndClosure) {
  // A box barge 90 long, 6 deep and 20 wide, outlined by its stern deck corner
  // P1 = (0, 0, 6), the keel points P2..P5 = (0, 30, 60, 90; 0, 0) and the bow
  // deck corner P6.  Frame: u = P2 - P1 = (0, 0, -6), w = P3 - P2 = (30, 0, 0),
  // m = w x u = (0, 180, 0): the width runs along +y.  For each keel point Pj
  // (j = 2..5) a = u^.(Pj - P1) = 6, so Aj = Pj - 6 u^ = (xj, 0, 6) is the deck
  // point above it; the other new nodes are Aj + 20 y and Pj + 20 y.
  load_cards({node(101, "0.", "0.", "6."), node(102, "0.", "0.", "0."), node(103, "30.", "0.", "0."),
              node(104, "60.", "0.", "0."), node(105, "90.", "0.", "0."), node(106, "90.", "0.", "6."),
              width(2, "20."), barge_nodes(2, {101, 102, 103, 104, 105, 106})});
  read_model();
  ASSERT_EQ(nerr() + nfatal(), 0);
  const int n = 6;
  ASSERT_EQ(SIZCOM.NNODE, 6 + 3 * (n - 2));
  const double xs[] = {0.0, 30.0, 60.0, 90.0};
  for (int j = 2; j <= n - 1; ++j) {
    // New nodes of section j in the order Aj, Aj + B m, Pj + B m.
    const int first = 6 + 3 * (j - 2) + 1;
    const double x = xs[j - 2];
    const double expected[3][3] = {{x, 0.0, 6.0}, {x, 20.0, 6.0}, {x, 20.0, 0.0}};
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(NODCOM.NODX(first + k), expected[k][0], 1e-12) << "section " << j << " node " << k;
      EXPECT_NEAR(NODCOM.NODY(first + k), expected[k][1], 1e-12) << "section " << j << " node " << k;
      EXPECT_NEAR(NODCOM.NODZ(first + k), expected[k][2], 1e-12) << "section " << j << " node " << k;
      EXPECT_EQ(NODCOM.NODNUM(first + k), 0);
    }
  }
  // 3 (n - 2) TRAP elements sharing one new geometry of user number 0.
  ASSERT_EQ(SIZCOM.NELEM, 3 * (n - 2));
  EXPECT_EQ(STSCOM.NELSTR(2), 12);
  EXPECT_EQ(ELMCOM.NETYP(12, 2), 12);
  ASSERT_EQ(SIZCOM.NGEOM, 1);
  EXPECT_EQ(GEOCOM.GEONUM(1), 0);
  EXPECT_EQ(GEOCOM.GEOTYP(1), 12);
  EXPECT_EQ(GEOCOM.GEOPAR(1, 6), 1.5);
  EXPECT_EQ(GEOCOM.GEOPAR(1, 7), 1.0);
  // Slots of section j: 4(j-2)+1 Aj, +2 Pj, +3 Pj + B m, +4 Aj + B m.
  auto slot = [](int k) {
    const int j = (k - 1) / 4 + 2, r = (k - 1) % 4 + 1;
    const int first_new = 6 + 3 * (j - 2) + 1;
    switch (r) {
      case 1: return first_new;
      case 2: return j;
      case 3: return first_new + 2;
      default: return first_new + 1;
    }
  };
  const int panels[12][3] = {{1, 2, 6},  {4, 3, 7},   {2, 3, 7},   {5, 6, 10},  {8, 7, 11},   {6, 7, 11},
                             {9, 10, 14}, {12, 11, 15}, {10, 11, 15}, {1, 2, 3}, {13, 14, 15}, {1, 4, 16}};
  for (int e = 1; e <= 12; ++e) {
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(ELMCOM.ELMTOP(k, e), slot(panels[e - 1][k - 1])) << "element " << e;
    EXPECT_EQ(ELMCOM.ELMTOP(4, e), 0);
    EXPECT_EQ(ELMCOM.ELMTOP(5, e), 1);
    EXPECT_EQ(ELMCOM.ELMTOP(6, e), 12);
    EXPECT_EQ(ELMCOM.ELMNUM(e), 0);
  }
}

}  // namespace
