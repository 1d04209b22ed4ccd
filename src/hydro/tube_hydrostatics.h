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

namespace tw::hydro {

/// End points of a member element (a TUBE, or the axis of a DISC) of
/// structure IS in global axes, after its end values.
struct MemberEnds {
  double p1[3] = {}, p2[3] = {};  ///< end 1 and end 2
  double e1 = 0.0, e2 = 0.0;      ///< end values used (0 when dropped)
  double len = 0.0;               ///< length between the ends
};

/// The ends of element IEL: its nodes' positions; end values that leave no
/// length are dropped, in the geometry table too; none for an element
/// without user number on the two nodes; under the eccentricity option
/// (structure 1) the axial projections of the end eccentricities, and the
/// eccentric end points unless negligible; otherwise end cuts proper move
/// the ends inwards along the member (values below 1.0e-6 move nothing).
MemberEnds member_ends(int is, int iel);

}  // namespace tw::hydro

/// Hydrostatics of TUBE element IEL of structure IS: the member record in
/// ELMWRK (XN, WMASS, ETAC), CUTCOM, the immersion state ISTAT, the local
/// buoyancy HSTL and word 1 of HYDCOM's hydrostatic block; ZMAX and ZMIN
/// take in the member's absolute top and bottom.  ISEQ is the flooding
/// sequence whose free-flooding list overrides the geometry's flooded value.
/// A structure without Morison loads (drag and added-mass factors below
/// 1.0e-5) gets the buoyancy in HSTG and in its hydrostatic force sum here.
/// May set the end values of the element's geometry to 0 when they exceed
/// the member's length.
void HLTUBE(int IS, int IEL, int& ISTAT, double& ZMAX, double& ZMIN, int ISEQ);
