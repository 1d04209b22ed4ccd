#include "decks/analysis_decks.h"

// The analysis decks are not read yet: each reader leaves its data as it is.
void RDTRAC() {}
void RDELMT() {}
void RDLTRS() {}
void RDTINT() {}
void RC12() {}
void RC13() {}
void RDCRAN() {}
void RDITLM() {}
void RDFTRS() {}
void RC10E() {}
