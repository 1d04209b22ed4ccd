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

namespace tw::hydro {

/// The steps that the launch and the float tube hydrostatics share, for
/// TUBE element IEL of structure IS in flooding sequence ISEQ: every load
/// vector of the element cleared; the member record in ELMWRK (XN from the
/// ends after end cuts or eccentricities, z from the local water surface;
/// WMASS; ETAC); ZMAX and ZMIN widened by the member's absolute top and
/// bottom; the case of the record and, unless it is dry, its cut-member
/// block in CUTCOM (a submerged member sets only VOL, XB, YB, ZB).  LEVEL is
/// the caller's trace level.  Returns the immersion of the record (offsets
/// into XN, elevation, section limits, ISTAT).
TubeImmersion tube_member(int IS, int IEL, double& ZMAX, double& ZMIN, int ISEQ, int level);

/// HSTL := (s B, 0, c B, 0, -h B, 0): buoyancy B of the member of immersion
/// IM in its local axes at the lower end, h the horizontal distance from the
/// lower end to the centre of buoyancy (CUTCOM XB, YB).
void tube_local_buoyancy(const TubeImmersion& im, double b);

/// For a structure without Morison loads: HSTG := (0, 0, B, (YB - Ys) B,
/// -(XB - Xs) B, 0) about the structure position (Xs, Ys), added to the
/// structure's hydrostatic force sum HSTF.
void add_tube_buoyancy(int is, double b);

}  // namespace tw::hydro
