#include "decks/options.h"

// The OPTIONS card is not yet decoded.
void RDOPTN(int& iopend, const std::vector<std::string>&, int&) { iopend = 0; }
void PROPTS() {}
