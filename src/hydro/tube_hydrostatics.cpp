// Tube hydrostatics: HLTUBE.
#include "hydro/tube_hydrostatics.h"
