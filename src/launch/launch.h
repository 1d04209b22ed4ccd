// Launch dynamics as the main program calls it.
#pragma once

/// One launch simulation of the current load case from the decks read; raises NFATAL
/// when it cannot go on and fills the launch event table (TIMCOM) that PRLSUM lists.
void MDYNAM();
/// Sets up the rocker system of deck 7 before a launch pass (called when the rocker switch is 1).
void INIROK();
