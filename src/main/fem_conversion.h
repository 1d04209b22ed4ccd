// Conversion of a finite-element interface file into the cards of the final input.
#pragma once

/// Reads the conversion control file open on IUNIT and writes the final input on the card unit.
void CNVFEM(int iunit);
