// The model reports, the topology of the added elements and the element reference check.
#include <gtest/gtest.h>

#include "common/elmcom.h"
#include "common/sizcom.h"
#include "common/stscom.h"
#include "model/model_decks.h"
#include "model/model_fixture.h"

namespace {

using namespace tw::test;

class ModelPrints : public DeckBench {
 protected:
  void SetUp() override {
    DeckBench::SetUp();
    for (int k : {OPT_COOR, OPT_ELEM, OPT_MATE, OPT_GEOM}) optflg(k) = 1;
  }
  void read_and_check() {
    RDCOOR();
    RDELEM();
    RDMATE();
    RDGEOM();
    RC5();
    PRMODL();
    PRTOPO();
    CHELRF();
  }
  static std::vector<std::string> frame() {
    return {node(1, "0.", "0.", "0."), node(2, "10.", "0.", "0."), mate(1, "7850."), stre(1, 1, 2, 1, 1)};
  }
};

TEST_F(ModelPrints, TubeThicknessWarnings) {
  std::vector<std::string> cards = frame();
  cards.push_back(geom("TUBE", 1, {"1.0", "0.6"}));
  cards.push_back(geom("TUBE", 2, {"1.0", "0.0"}));
  cards.push_back(geom("TUBE", 3, {"1.0", "0.5"}));
  load_cards(cards);
  read_and_check();
  EXPECT_EQ(count_printed(" WARNING! GEOMETRY NO.     1: Thickness    0.6000 exceeds radius of tube. Outer diameter =    1.0000"), 1);
  EXPECT_EQ(count_printed(" WARNING! GEOMETRY NO.     2: Tube thickness    0.0000 is zero or non-positive."), 1);
  EXPECT_EQ(count_printed("WARNING! GEOMETRY NO.     3"), 0);
  EXPECT_EQ(nwarn(), 2);
}

TEST_F(ModelPrints, GeometryLinesByPrintKind) {
  load_cards({geom("VTUB", 4, {"1.0", "0.05", "0.2", "3.0", "0.1", "4.0"}),
              geom("PMAS", 5, {"1000.", "0.", "0.", "2000.", "0.", "3000."}), geom("BEAM", 6, {"1.0"})},
             false, 4);
  RDGEOM();
  PRMODL();
  // VTUB: I6, I7, 5X, A4, F8.3, F15.6, F9.3, 3F12.3.
  EXPECT_EQ(count_printed("     1      4     VTUB   1.000       0.050000    0.200       3.000       0.100       4.000"), 1);
  // PMAS: I6, I7, 5X, A4, 1X, 1PE12.4 six times, 24X, F6.2 twice.
  EXPECT_EQ(count_printed("     2      5     PMAS   1.0000E+03  0.0000E+00  0.0000E+00  2.0000E+03  0.0000E+00  3.0000E+03" +
                          std::string(24, ' ') + "  0.00  0.00"),
            1);
  // BEAM geometries are not printed.
  EXPECT_EQ(count_printed("BEAM"), 0);
}

TEST_F(ModelPrints, GeometryOfAnotherTypeIsAFatalReferenceError) {
  std::vector<std::string> cards = frame();
  cards.push_back(geom("SPHE", 1, {"1.0", "0.05"}));
  load_cards(cards);
  read_and_check();
  EXPECT_EQ(count_printed("THE ELEMENT TYPE DOES NOT CORRESPOND TO THE GEOMETRIC ELEMENT TYPE FOR ELEMENT NUMBER     1"), 1);
  EXPECT_EQ(nfatal(), 1);
  EXPECT_EQ(STSCOM.NELSTR(4), 1);
}

TEST_F(ModelPrints, NoAddedElementsNoTopologyPage) {
  std::vector<std::string> cards = frame();
  cards.push_back(geom("TUBE", 1, {"1.0", "0.05"}));
  load_cards(cards);
  read_and_check();
  EXPECT_EQ(count_printed("A D D I T I O N A L"), 0);
  EXPECT_EQ(count_printed("E L E M E N T    T O P O L O G Y"), 1);
  EXPECT_EQ(nerr() + nfatal() + nwarn(), 0);
}

TEST_F(ModelPrints, UnresolvedReferencesAreNeverUsedAsRows) {
  // Node 99, material 5 and geometry 99999 are not in the tables; their user
  // numbers stay in the slots, beyond the table rows.
  load_cards({node(1, "0.", "0.", "0."), node(2, "10.", "0.", "0."), mate(1, "7850."), geom("TUBE", 1, {"1.0", "0.05"}),
              stre(1, 1, 99, 5, 99999), nse("NSE1", "TUBE", 11, {99, 2, 0, 1, 1}), nse("NSE1", "TUBE", 12, {1, 2, 0, 1, 1})});
  read_and_check();
  EXPECT_EQ(count_printed("ERROR - NODE    99 HAS NOT BEEN SPECIFIED"), 2);
  EXPECT_EQ(count_printed("ERROR - MATERIAL GROUP    5 HAS NOT BEEN SPECIFIED"), 1);
  EXPECT_EQ(count_printed("ERROR - GEOMETRIC GROUP99999 HAS NOT BEEN SPECIFIED"), 1);
  // The member is left out of the member report; the first added element of the topology page too.
  EXPECT_EQ(count_printed("      TUBE         1        99"), 0);
  EXPECT_EQ(count_printed("     11     TUBE"), 0);
  EXPECT_EQ(count_printed("     12     TUBE"), 1);
  // Each was reported when read; the check passes them without a second message
  // and without looking up the type of geometry row 99999.
  EXPECT_EQ(count_printed("REFERENCED BY ELEMENT NUMBER"), 0);
  EXPECT_EQ(count_printed("THE ELEMENT TYPE DOES NOT CORRESPOND"), 0);
  EXPECT_EQ(nerr(), 4);
  EXPECT_EQ(nfatal(), 0);
}

TEST_F(ModelPrints, ReferencesNeverGivenAreFatal) {
  // A deck-5 TRIA with no third node, a SPHE without material and a DISC
  // without geometry; the TRIA geometry is of another type.
  load_cards({node(1, "0.", "0.", "0."), node(2, "10.", "0.", "0."), mate(1, "7850."), geom("TUBE", 1, {"1.0", "0.05"}),
              geom("SPHE", 2, {"1.0", "0.05"}), nse("NSE1", "TRIA", 11, {1, 2, 0, 0, 1}),
              nse("NSE1", "SPHE", 12, {1, 0, 0, 0, 2}),
              nse("NSE1", "DISC", 13, {1, 2, 0, 0, 0})});
  read_and_check();
  EXPECT_EQ(count_printed(" **** ERROR - THE 3RD JOINT REFERENCED BY ELEMENT NUMBER     1 IS UNDEFINED."), 1);
  EXPECT_EQ(count_printed("THE ELEMENT TYPE DOES NOT CORRESPOND TO THE GEOMETRIC ELEMENT TYPE FOR ELEMENT NUMBER     1"), 1);
  EXPECT_EQ(count_printed(" **** ERROR - THE MATERIAL REFERENCED BY ELEMENT NUMBER    2 IS UNDEFINED."), 1);
  EXPECT_EQ(count_printed(" **** ERROR - THE GEOMETRY REFERENCED BY ELEMENT NUMBER     3 IS UNDEFINED."), 1);
  EXPECT_EQ(nfatal(), 4);
}

TEST_F(ModelPrints, TopologyPagesHoldFiftySixLines) {
  std::vector<std::string> cards = frame();
  cards.push_back(geom("TUBE", 1, {"1.0", "0.05"}));
  for (int e = 1; e <= 45; ++e) cards.push_back(nse("NSE1", "TUBE", 100 + e, {1, 2, 0, 1, 1}));
  load_cards(cards);
  read_and_check();
  // 15 heading lines and 41 element lines on the first page.
  EXPECT_EQ(count_printed("* * * * A D D I T I O N A L    E L E M E N T S * * * *"), 2);
  const std::vector<std::string> lines = printed();
  int page = -1, first_page_lines = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find("A D D I T I O N A L") != std::string::npos) {
      if (page >= 0) break;
      page = static_cast<int>(i) - 2;  // the heading starts with two lines above its title
    }
    if (page >= 0 && !lines[i].empty() && lines[i][0] == '\f') {
      first_page_lines = static_cast<int>(i) - page;
      break;
    }
  }
  EXPECT_EQ(first_page_lines, 56);
}

TEST_F(ModelPrints, GeneratedBargePanelsAreListedPerStructure) {
  load_cards({node(101, "0.", "0.", "6."), node(102, "0.", "0.", "0."), node(103, "30.", "0.", "0."),
              node(104, "60.", "0.", "0."), card("HBW2", {{11, 20, "20."}}),
              card("HBN2", {{11, 15, "101"}, {16, 20, "102"}, {21, 25, "103"}, {26, 30, "104"}})});
  read_and_check();
  EXPECT_EQ(count_printed("* * * * S T R U C T U R E    N U M B E R    2 * * * *"), 1);
  // The first side panel joins the new deck node above 102, barge node 102 and barge node 103;
  // generated nodes and the shared geometry have user number 0.
  EXPECT_EQ(count_printed("                      1       0     TRAP           0       102       103           0            0"),
            1);
  EXPECT_EQ(count_printed("     TRAP"), 6);
  EXPECT_EQ(nerr() + nfatal(), 0);
}

}  // namespace
