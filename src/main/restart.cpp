#include "main/restart.h"

// The restart file is not written or read yet.
void WRRST1() {}
void WRRST2() {}
void RDRST1() {}
void RDRST2() {}
