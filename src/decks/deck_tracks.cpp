// Deck 7: launch tracks, rocker pins and hinge.
#include "common/runcom.h"
#include "decks/analysis_decks.h"
#include "decks/deck_kit.h"

void RDTRAC() {
  const int nsub = RUNCOM.NEWFRM == 0 ? 2 : 3;
  for (int k = 0; k < nsub; ++k) tw::deck::pass_over_deck();
}
