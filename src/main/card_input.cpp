#include "main/card_input.h"

// The card front end and the deck sorter are not yet part of a run.
void RDCTRL() {}
void ECHINP() {}
void RDOLDF() {}
void REFORM() {}
void PRCSUM() {}
