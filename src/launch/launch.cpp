#include "launch/launch.h"

// The launch start-up on the rocker is not built yet: it sets nothing.
void INIROK() {}
