#include "float/float_driver.h"

// The FLOAT analysis is not run yet: it computes nothing and counts nothing.
void MFLOAT() {}
