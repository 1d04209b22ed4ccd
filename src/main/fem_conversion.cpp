#include "main/fem_conversion.h"

// The interface-file conversion is not done yet: no final input is written.
void CNVFEM(int) {}
