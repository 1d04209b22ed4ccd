// Conversion of a finite-element interface file into the cards of the final input.
#pragma once

/// Reads the conversion control file open on IUNIT (closed at the end) and
/// writes the final input on the card unit: the JOB card without its
/// conversion word, the converted model, then the user's own input.
void CNVFEM(int iunit);
/// Appends the input open on IIN to the final input on IOUT: the first
/// 10000 lines in full 132 columns.
void CPYINP(int IOUT, int IIN);
