// Printed input summaries of the LAUNCH and FLOAT decks.
//
// LAUNCH: PRLPAR, PRUNOD, PRLBAL, PRCABL, PRWAVE; FLOAT: PRITLM, PRCGPS,
// PRADEF, PRHYDP, PRUNOD, PRFBAL, PRCABL; the main program calls them in
// these orders after deck 15.  Every page starts with NEWPAG; the line
// formats are in summary_layout.h.  Apart from the end values of a listed
// fluid-ballast tube that leave it no length (cleared in GEOCOM), they only
// read.
#pragma once

void PRLPAR();
void PRUNOD();
void PRLBAL();
void PRCABL();
void PRWAVE();
void PRITLM();
void PRCGPS();
void PRADEF();
void PRHYDP();
void PRFBAL();

namespace tw::summary {

/// The significant wave height of N regular waves of heights H: sqrt(2 sum H^2).
double significant_wave_height(const double* heights, int n);

}  // namespace tw::summary
