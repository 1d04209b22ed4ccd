#include "launch/launch.h"

// The launch analysis is not run yet: no steps, no events, no counts.
void MDYNAM() {}
void INIROK() {}
