// Decks 1-4: nodes, members, materials and geometries with their defaults,
// continuation cards, limits and messages.
#include <gtest/gtest.h>

#include "common/elmcom.h"
#include "common/femluk.h"
#include "common/modcom.h"
#include "common/geocom.h"
#include "common/matcom.h"
#include "common/nodcom.h"
#include "common/sizcom.h"
#include "common/stscom.h"
#include "model/model_decks.h"
#include "model/model_fixture.h"
#include "model/model_rules.h"

namespace {

using namespace tw::test;

// Tests of the deck 1 to 4 readers, which take their input from the shared card unit and leave
// results in the global areas. SetUp in DeckBench resets those areas, so options and counters must
// be set inside each test, after the reset and before the readers run.
class ModelDecks : public DeckBench {
 protected:
  // The four readers take their cards from one sequential file, so they must run in deck order.
  // Members are read before the material and geometry cards they refer to, which is why tests of
  // the converted numbers run all four.
  void read_decks_1_to_4() {
    RDCOOR();
    RDELEM();
    RDMATE();
    RDGEOM();
  }
};

TEST_F(ModelDecks, CoordinatesWithoutPointCarryFiveImpliedDecimals) {
  load_cards({node(1, "1500", "1500.", "-2.5"), node(2, "2000000", "0.0", "10")});
  RDCOOR();
  ASSERT_EQ(SIZCOM.NNODE, 2);
  // Without a point the digits count in units of 0.00001: 1500 gives 0.015 and, below, 2000000
  // gives 20 and 10 gives 0.0001. A written point overrides this, as Y shows.
  EXPECT_DOUBLE_EQ(NODCOM.NODX(1), 0.015);
  EXPECT_DOUBLE_EQ(NODCOM.NODY(1), 1500.0);
  EXPECT_DOUBLE_EQ(NODCOM.NODZ(1), -2.5);
  EXPECT_DOUBLE_EQ(NODCOM.NODX(2), 20.0);
  EXPECT_DOUBLE_EQ(NODCOM.NODZ(2), 0.0001);
}

TEST_F(ModelDecks, CommaFormCoordinatesAreTakenAsWritten) {
  // The second argument selects the comma form; there 1500 without a point stays 1500 instead of
  // becoming 0.015.
  load_cards({"NODE,1,1500,1500.,-2.5"}, true);
  RDCOOR();
  ASSERT_EQ(SIZCOM.NNODE, 1);
  EXPECT_DOUBLE_EQ(NODCOM.NODX(1), 1500.0);
  EXPECT_DOUBLE_EQ(NODCOM.NODZ(1), -2.5);
}

TEST_F(ModelDecks, DuplicateNodeIsWarnedStoredAndReferencesTakeTheFirst) {
  load_cards({node(7, "0.", "0.", "0."), node(7, "5.", "0.", "0."), node(8, "9.", "0.", "0."), stre(1, 7, 8, 1, 1),
              mate(1, "7850."), geom("TUBE", 1, {"1.0", "0.05"})});
  read_decks_1_to_4();
  // The repeated number still takes a row: the two cards of node 7 fill rows 1 and 2, and node 8
  // lands in row 3. The member's ends therefore become 1 and 3.
  EXPECT_EQ(SIZCOM.NNODE, 3);
  EXPECT_EQ(count_printed("EXISTANT NODE NUMBER      7 - ALREADY DEFINED FROM FEM FILE OR EARLIER IN THIS INPUT"), 1);
  EXPECT_EQ(nwarn(), 1);
  EXPECT_EQ(ELMCOM.ELMTOP(1, 1), 1);
  EXPECT_EQ(ELMCOM.ELMTOP(2, 1), 3);
  EXPECT_EQ(nerr() + nfatal(), 0);
}

TEST_F(ModelDecks, MembersGetIndicesAndTheirCounts) {
  // Numbers differ from row positions on purpose, so a reference left unconverted would show. Node
  // 20 is the second card, hence end 1 becomes row 2. The empty type leaves columns 12-15 blank,
  // and the member is still accepted.
  load_cards({node(10, "0.", "0.", "0."), node(20, "1.", "0.", "0."), stre(5, 20, 10, 3, 4, ""), mate(3, "7850.", "2.5"),
              geom("TUBE", 4, {"1.0", "0.05"})});
  read_decks_1_to_4();
  ASSERT_EQ(SIZCOM.NELEM, 1);
  EXPECT_EQ(ELMCOM.ELMNUM(1), 5);
  EXPECT_EQ(ELMCOM.ELMREF(1), 5);
  EXPECT_EQ(ELMCOM.ELMTOP(1, 1), 2);
  EXPECT_EQ(ELMCOM.ELMTOP(2, 1), 1);
  EXPECT_EQ(ELMCOM.ELMTOP(4, 1), 1);
  EXPECT_EQ(ELMCOM.ELMTOP(5, 1), 1);
  // Geometry 4 sits in row 1, so entry 5 holds the row while entry 6 keeps the number from the
  // card.
  EXPECT_EQ(ELMCOM.ELMTOP(6, 1), 4);
  EXPECT_EQ(ELMCOM.NETYP(4, 1), 1);
  EXPECT_EQ(STSCOM.NSTREL, 1);
  EXPECT_DOUBLE_EQ(MATCOM.MATVL2(1), 2.5);
}

TEST_F(ModelDecks, EmptyMaterialAndGeometryDecksLeaveTheNumbersUnconverted) {
  load_cards({node(1, "0.", "0.", "0."), node(2, "1.", "0.", "0."), stre(1, 1, 2, 7, 9)});
  read_decks_1_to_4();
  EXPECT_EQ(ELMCOM.ELMTOP(4, 1), 7);
  EXPECT_EQ(ELMCOM.ELMTOP(5, 1), 9);
  EXPECT_EQ(nerr(), 0);
  // Rows never filled by deck 4.
  EXPECT_EQ(GEOCOM.GEOTYP(1), 0);
  // The filler is a single-precision 1.0e30 widened to double, which differs from the double
  // literal 1.0e30; the exact comparison needs the cast.
  EXPECT_EQ(GEOCOM.GEOPAR(1, 1), double(1.0e30f));
  EXPECT_EQ(GEOCOM.GEOPAR(SizCom::MAXGEO, 1), double(1.0e30f));
}

TEST_F(ModelDecks, TubeCoefficientDefaultsAndContinuationCard) {
  // P6 = 0.9 on the main card is replaced by the default CD; the continuation card's
  // zero V1 takes the default CA and its V2 is the drag coefficient.
  load_cards({geom("TUBE", 3, {"1.2", "0.03", "0.0", "0.6", "0.5", "0.9"}), geom("", 3, {"0.0", "1.2"})}, false, 4);
  // Loading with first deck 4 has already moved the card unit past the earlier decks, so this
  // reader can run alone.
  RDGEOM();
  ASSERT_EQ(SIZCOM.NGEOM, 1);
  EXPECT_EQ(GEOCOM.GEOTYP(1), 4);
  EXPECT_EQ(GEOCOM.GEOPAR(1, 4), 0.6);
  EXPECT_EQ(GEOCOM.GEOPAR(1, 5), 0.5);
  EXPECT_EQ(GEOCOM.GEOPAR(1, 6), 1.2);
  EXPECT_EQ(GEOCOM.GEOPAR(1, 7), double(1.0f));
  EXPECT_EQ(nerr(), 0);
}

TEST_F(ModelDecks, MainCardAloneStoresTheSinglePrecisionDefaults) {
  load_cards({geom("TUBE", 1, {"1.0", "0.05", "", "", "", "0.9"}), geom("SPHE", 2, {"2.0", "0.1"})}, false, 4);
  RDGEOM();
  // This is 0.7 in single precision, widened; a double 0.7 would fail the exact comparison. The
  // 0.9 given as P6 is not kept.
  EXPECT_EQ(GEOCOM.GEOPAR(1, 6), 0.699999988079071);
  EXPECT_EQ(GEOCOM.GEOPAR(1, 7), 1.0);
  EXPECT_EQ(GEOCOM.GEOPAR(2, 6), double(0.3f));
}

TEST_F(ModelDecks, ValveLossCoefficientsOfAValvedTube) {
  load_cards({geom("VTUB", 1, {"1.0", "0.05", "0.2", "0.3", "0.1", "0.0"}),
              geom("VTUB", 2, {"1.0", "0.05", "0.2", "0.0", "0.1", "3.0"})}, false, 4);
  RDGEOM();
  // Three coefficients are replaced by 2.5: the 0.3 and the two zeros. One warning is expected in
  // all, so a zero takes the default silently and the too low 0.3 is reported.
  EXPECT_EQ(GEOCOM.GEOPAR(1, 4), 2.5);
  EXPECT_EQ(GEOCOM.GEOPAR(1, 6), 2.5);
  EXPECT_EQ(GEOCOM.GEOPAR(2, 4), 2.5);
  EXPECT_EQ(GEOCOM.GEOPAR(2, 6), 3.0);
  EXPECT_EQ(GEOCOM.GEOPAR(2, 7), 0.0);
  EXPECT_EQ(count_printed("VALVE LOSS COEFFICIENT TOO LOW - DEFAULT USED"), 1);
  EXPECT_EQ(nwarn(), 1);
}

TEST_F(ModelDecks, ContinuationCardsOfTypesWithoutCoefficientDefaults) {
  load_cards({geom("BEAM", 1, {"1.0"}), geom("", 1, {"0.4", "0.6"}), geom("PMAS", 2, {"1.0"}), geom("", 2, {"1", "2"}),
              geom("", 9, {"1", "2"})}, false, 4);
  RDGEOM();
  // GEOXTR is indexed by value and then geometry row, the reverse of GEOPAR, which takes the row
  // first.
  EXPECT_EQ(GEOCOM.GEOXTR(1, 1), 0.4);
  EXPECT_EQ(GEOCOM.GEOXTR(2, 1), 0.6);
  EXPECT_EQ(count_printed("PMAS ELEMENTS HAVE NO CONTINUATION CARDS - CARD IGNORED"), 1);
  EXPECT_EQ(count_printed("NON-EXISTANT GEOMETRIC GROUP NUMBER      9 FOUND ON CONTINUATION CARD"), 1);
  EXPECT_EQ(nerr(), 2);
}

TEST_F(ModelDecks, CardsTheReadersRefuse) {
  // Cards may be listed in any deck order because load_cards sorts them. The blank-type card comes
  // first in deck 4, so it has no main card to continue.
  load_cards({geom("", 1, {"1", "2"}), geom("ABCD", 1, {"1.0"}), geom("XXXX", 2, {"1.0"}),
              stre(1, 1, 2, 1, 1, "<BEAM")});
  RDCOOR();
  RDELEM();
  RDMATE();
  RDGEOM();
  EXPECT_EQ(count_printed("ONLY TUBE ELEMENT ALLOWED AS STRUCTURAL ELEMENTS - ELEMENT IGNORED"), 1);
  EXPECT_EQ(count_printed("GEOMETRY CONTINUATION CARD OUT OF POSITION - CARD IGNORED"), 1);
  EXPECT_EQ(count_printed("UNRECOGNISED GEOMETRIC CODE ON CARD      2 ABOVE - THIS CARD IGNORED"), 1);
  // The refused geometry card is echoed above its message when the card echo is off.
  EXPECT_EQ(count_printed("     " + geom("ABCD", 1, {"1.0"})), 1);
  EXPECT_EQ(SIZCOM.NELEM, 0);
  // "XXXX" names type 6: a geometry of no type.
  ASSERT_EQ(SIZCOM.NGEOM, 1);
  EXPECT_EQ(GEOCOM.GEOTYP(1), 6);
  EXPECT_EQ(nerr(), 3);
}

TEST_F(ModelDecks, TheMaterialLimitKeepsTheScratchRowFree) {
  std::vector<std::string> cards;
  // There is one card for each table row, but the last row is reserved, so the final card meets
  // the limit.
  for (int m = 1; m <= SizCom::MAXMAT; ++m) cards.push_back(mate(m, "1.0"));
  load_cards(cards, false, 3);
  RDMATE();
  EXPECT_EQ(SIZCOM.NMATE, SizCom::MAXMAT - 1);
  EXPECT_EQ(count_printed("ALLOWABLE NUMBER OF MATERIAL GROUPS EXCEEDED - MAXIMUM = 20000"), 1);
  EXPECT_EQ(nfatal(), 1);
}

// The top rows of the node table are the launch analysis's scratch nodes:
// the limit message names the rows a user can fill (39991), not the table
// size.  (The element limit names its room likewise: Deck5 tests it.)
TEST_F(ModelDecks, NodeLimitNamesTheRoomThereIs) {
  std::vector<std::string> cards;
  for (int n = 1; n <= tw::model::kNodeRoom + 1; ++n) cards.push_back(node(n, "1.", "0.", "0."));
  load_cards(cards);
  RDCOOR();
  // Comparing with the literal rather than kNodeRoom makes a change of that constant show up here.
  EXPECT_EQ(SIZCOM.NNODE, 39991);
  EXPECT_EQ(NODCOM.NODNUM(39991), 39991);
  EXPECT_EQ(count_printed("MAXIMUM ALLOWABLE NUMBER OF NODES EXCEEDED - MAXIMUM = 39991"), 1);
  // Exceeding the node limit counts as an ordinary error, whereas the material limit counts as
  // fatal.
  EXPECT_EQ(nerr(), 1);
  EXPECT_EQ(nwarn(), 0);  // no number repeats
}

TEST_F(ModelDecks, UnreadableFieldIsReportedAndTheCardSkipped) {
  load_cards({node(1, "1.2.3", "0.", "0."), node(2, "1.", "0.", "0.")});
  RDCOOR();
  // A skipped card takes no row, so node 2 moves up to row 1. Bracket 2 in the message is the X
  // field, counted after the node number.
  EXPECT_EQ(SIZCOM.NNODE, 1);
  EXPECT_EQ(NODCOM.NODNUM(1), 2);
  EXPECT_EQ(count_printed("FAILURE IN DECODING BRACKET NUMBER  2 ON THE CARD BELOW - THIS CARD IGNORED"), 1);
  EXPECT_EQ(nfatal(), 1);
}

TEST_F(ModelDecks, CardEchoPrintsEveryDeckTitleAndCard) {
  optflg(OPT_PRCE) = 1;
  const std::string n1 = node(1, "0.", "0.", "0.");
  load_cards({n1, node(2, "1.", "0.", "0."), mate(1, "7.85")});
  read_decks_1_to_4();
  EXPECT_EQ(count_printed("     DECK 1"), 1);
  EXPECT_EQ(count_printed("     DECK 4"), 1);
  // Decks 2 and 4 have no cards here, yet their titles are underlined too, which makes four.
  EXPECT_EQ(count_printed("     ------"), 4);
  // The whole card can be matched because it is not the last of its deck and its first columns are
  // still blank.
  EXPECT_EQ(count_printed("     " + n1), 1);
  // The last card of a deck carries the end mark in its columns 1-4.
  EXPECT_EQ(count_printed("      END  " + mate(1, "7.85").substr(6)), 1);
}

TEST_F(ModelDecks, MemberLoadKeyWithStressOutput) {
  optflg(OPT_LDOP) = 1;
  std::string loaded = stre(1, 1, 2, 1, 1);
  // Offset 46 counts from zero, so the key occupies columns 47-50, just beyond the geometry number
  // that ends in column 45.
  loaded.replace(46, 4, "LOAD");
  std::string wrong = stre(2, 1, 2, 1, 1);
  wrong.replace(46, 4, "LODE");
  load_cards({node(1, "0.", "0.", "0."), node(2, "1.", "0.", "0."), loaded, wrong});
  RDCOOR();
  RDELEM();
  EXPECT_EQ(ELMCOM.ELMAUX(1, 1), 1);
  // The misspelt key is reported and leaves the member's entry at zero.
  EXPECT_EQ(ELMCOM.ELMAUX(1, 2), 0);
  EXPECT_EQ(ELMCOM.LDANY, 1);
  EXPECT_EQ(count_printed("UNRECOGNISED MEMBER LOAD KEY ON THE CARD ABOVE"), 1);
}

TEST_F(ModelDecks, CommaFormLoadKeyIsField9) {
  optflg(OPT_LDOP) = 1;
  // The count includes the keyword: STRE is field 1 and LOAD field 9. The empty field 6 stands for
  // columns 31-35, which stre() leaves blank, and the blank before LOAD is accepted.
  load_cards({"NODE,1,0.,0.,0.", "NODE,2,1.,0.,0.", "STRE,TUBE,1,1,2,,1,1, LOAD"}, true);
  RDCOOR();
  RDELEM();
  EXPECT_EQ(ELMCOM.ELMAUX(1, 1), 1);
}

TEST_F(ModelDecks, EccentricityOptionTakesTheEndValuesFromTheConvertedBeam) {
  // Member 7 from (0,0,0) to (10,0,0) with end eccentricities (0.5,0,0) and
  // (-0.3,0.2,0): their projections on the axis are 0.5 and -0.3, so P4 = 0.5
  // and P5 = 0.3 for geometry 7.
  RUNCOM.ECCENT = -1;
  MODCOM.NELF = 1;
  FEMLUK.NECCEL = 1;
  FEMLUK.FECCEL = tw::Arr1<int32_t>{7};
  // Rows are the two member ends and columns the converted beams, in the order of FECCEL.
  FEMLUK.FECCX = tw::Mat1<float>(2, 1);
  FEMLUK.FECCY = tw::Mat1<float>(2, 1);
  FEMLUK.FECCZ = tw::Mat1<float>(2, 1);
  FEMLUK.FECCX(1, 1) = 0.5f;
  FEMLUK.FECCX(2, 1) = -0.3f;
  // This offset is at right angles to the member, which lies along X, so it must add nothing to
  // P5.
  FEMLUK.FECCY(2, 1) = 0.2f;
  load_cards({node(1, "0.", "0.", "0."), node(2, "10.", "0.", "0."), stre(7, 1, 2, 1, 7), mate(1, "7850."),
              geom("TUBE", 7, {"1.0", "0.05", "0.", "0.9", "0.9"}), geom("TUBE", 8, {"1.0", "0.05", "0.", "0.9", "0.9"})});
  read_decks_1_to_4();
  EXPECT_DOUBLE_EQ(GEOCOM.GEOPAR(1, 4), 0.5);
  // The eccentricities are held in single precision, so the expected 0.3 is widened from float;
  // 0.5 is exact in both.
  EXPECT_DOUBLE_EQ(GEOCOM.GEOPAR(1, 5), double(0.3f));
  EXPECT_EQ(GEOCOM.GEOPAR(2, 4), 0.9);  // no converted beam of number 8
  EXPECT_EQ(GEOCOM.GEOPAR(2, 5), 0.9);
}

}  // namespace
