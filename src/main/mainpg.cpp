#include "main/mainpg.h"

// The order of a run is built step by step; until then a run does nothing.
void MAINPG() {}
