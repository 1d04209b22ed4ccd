// Tube hydrostatics: the immersion of a TUBE element and its buoyancy.
//
// HLTUBE builds the member record of the element in the element work area
// from the model tables and the structure's position, measures the member
// against the local water surface, lets the cut-member routine of its case
// compute the displaced volume and turns the buoyancy into the element's
// local hydrostatic force.  The case selection of a member record is in
// hydro/cut_hydrostatics.h.
#pragma once

#include "hydro/cut_hydrostatics.h"

