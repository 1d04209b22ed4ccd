#include "decks/summaries.h"

// The input summaries are not printed yet.
void PRLPAR() {}
void PRUNOD() {}
void PRLBAL() {}
void PRCABL() {}
void PRWAVE() {}
void PRITLM() {}
void PRCGPS() {}
void PRADEF() {}
void PRHYDP() {}
void PRFBAL() {}
