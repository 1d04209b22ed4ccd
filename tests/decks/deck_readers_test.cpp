// Decks 11, 12, 14 and 15 each read their own deck to its end-marked card,
// so that the reader after them finds its header.
#include <gtest/gtest.h>

#include "decks/analysis_decks.h"
#include "common/stscom.h"
#include "decks/deck_kit.h"
#include "model/model_fixture.h"

namespace {

using namespace tw::test;

class DeckReaders : public DeckBench {};

TEST_F(DeckReaders, EachLeavesTheCardUnitAtTheNextHeader) {
  struct Reader {
    const char* key;
    void (*read)();
    const char* card;  // a card of the deck
  };
  const Reader readers[] = {{"HYPC", RDHYPC, "HYD1       0.9"},
                            {"PROP", RC12, "PREV    5"},
                            {"CRAN", RDCRAN, "PLYN                         1.0"},
                            {"WAVE", RDWAVE, "BFEQ    1          150.0"}};
  for (const Reader& r : readers) {
    for (bool none : {true, false}) {
      SCOPED_TRACE(std::string(r.key) + (none ? " NONE" : " with cards"));
      TearDown();
      SetUp();
      STSCOM.NSTRUC = 1;
      std::vector<std::string> lines = {std::string("    20    ") + (none ? "NONE" : r.key)};
      if (!none) lines.insert(lines.end(), {std::string("      ") + r.card, std::string(" END  ") + r.card});
      lines.push_back("    99    NEXT");
      load_sorted(lines);
      r.read();
      std::string line;
      tw::deck::read_card(line);
      EXPECT_EQ(tw::deck::header_keyword(line), "NEXT");
      EXPECT_EQ(nerr() + nfatal(), 0);
    }
  }
}

}  // namespace
