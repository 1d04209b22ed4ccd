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

/// The ends of a tube element as its loads take them.
struct TubeEnds {
  double p1[3] = {}, p2[3] = {};  ///< ends 1 and 2 in global axes, moved by the end values
  double e1 = 0.0, e2 = 0.0;      ///< the end values taken (0 when none apply)
  double len = 0.0;               ///< the length between the ends
};

/// The ends of element IEL of structure IS: its nodes where the structure
/// now is, the geometry's fourth and fifth values as end cuts (set to 0 in
/// the geometry when they leave no length, dropped when no model element
/// joins the nodes), and under the eccentricity option on the jacket the
/// eccentric ends of that element.
TubeEnds tube_cut_ends(int is, int iel);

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
