// Deck 9 of a LAUNCH job: initial state, rocker data and load cases.
#include "decks/analysis_decks.h"
#include "decks/deck_kit.h"

void RDLTRS() { tw::deck::pass_over_deck(); }
