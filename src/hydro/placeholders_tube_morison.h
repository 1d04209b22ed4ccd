// Tube and disc kinematics, tube Morison loads and tube force summation,
// as the launch step calls them; their bodies are not built yet.
#pragma once

/// Kinematics of TUBE or DISC element IEL of structure IS.
void CLTBDC(int IS, int IEL);
/// Morison loads of TUBE element IEL of structure IS in immersion state ISTAT.
void DATUBE(int IS, int IEL, int ISTAT);
/// Summation of the tube element in hand into the structure's sums.
void SSTUBE();
