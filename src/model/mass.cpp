#include "model/mass.h"

// The mass summary is not computed yet: nothing is printed or stored.
void MASVOL() {}
