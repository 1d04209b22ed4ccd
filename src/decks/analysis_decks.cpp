#include "decks/analysis_decks.h"

#include "decks/deck_kit.h"

// Decks not read yet: each reader passes over its deck, so that the next
// reader finds its own header, and leaves its data as it is.
void RDITLM() { tw::deck::pass_over_deck(); }
void RDFTRS() { tw::deck::pass_over_deck(); }
void RC10E() { tw::deck::pass_over_deck(); }
