// Hydrostatics of one tubular member cut by the water plane.
//
// A member is a right circular cylinder (outer diameter D) between two end
// faces square to its axis.  The wetted part below the plane z = 0 is, by
// case: a segment of a horizontal cylinder, an obliquely cut cylinder, or a
// hoof (wedge) where the plane also cuts an end face.  Each case routine
// gives, in closed form, the displaced volume, the centre of buoyancy and
// the waterplane section of the wetted part.
//
// The member record MEMB (one-based) is the tube record of the element work
// area: MEMB(1..3) end 1, MEMB(4..6) end 2 (z measured from the water plane
// of interest, negative below), MEMB(7) D, MEMB(8) wall thickness t,
// MEMB(9) flooded value, MEMB(10..11) end cuts, MEMB(12) length LEN, and
// MEMB(13) the mass of water the whole member displaces as a solid
// cylinder (WMASS), which CUTIN2 and CUTBTH read.  I1 and I2 are the
// offsets (0 or 3) of the lower and the upper end in MEMB.
//
// A member whose flooded value is at least 0.9 (single precision) is
// flooded: its bore (diameter D - 2t) holds water and only the steel
// annulus displaces water; every case is then computed for D and for the
// bore and the second result subtracted from the first.  The bore's end
// faces lie inside the outer ones, so the water may leave a face of the
// bore wholly under water or wholly dry where it cuts the outer face: the
// bore is then computed by the case of its own section.
//
// Waterplane axes: XI1 is the second moment about the line through the
// waterplane centre along the member's horizontal direction, XI2 about the
// horizontal line across it.
#pragma once

#include "numerics/array_args.h"

namespace tw::hydro {

/// The result block of a cut member (the fields of CUTCOM but ANGTOL).
struct CutBlock {
  double VOL = 0.0;  ///< displaced volume of the wetted part
  double AWP = 0.0;  ///< area of its waterplane section
  double XB = 0.0;   ///< centre of buoyancy, global x
  double YB = 0.0;   ///< centre of buoyancy, global y
  double ZB = 0.0;   ///< centre of buoyancy, z measured like the input z
  double XI1 = 0.0;  ///< waterplane second moment about its along-member axis
  double XI2 = 0.0;  ///< waterplane second moment about its across axis
  double XF = 0.0;   ///< waterplane centre, global x
  double YF = 0.0;   ///< waterplane centre, global y
};

/// The constants the case routines use: PI as the run stores it, the water
/// density of CUTBTH's whole section, and the angular tolerance ANGTOL
/// (0.14; the hoof tests use its half).
struct CutConstants {
  double pi = 0.0;
  double rhow = 0.0;
  double angtol = 0.0;
};

/// The constants of the run: PHYCOM's PI and RHOW, CUTCOM's ANGTOL.
CutConstants run_cut_constants();

/// Flooded value FLD counts as flooded from 0.9 single precision on.
bool is_flooded(double fld);

CutBlock cut_vertical(tw::CRef memb, int i1, int i2, const CutConstants& k);
CutBlock cut_horizontal(tw::CRef memb, int i1, int i2, double zbot, const CutConstants& k);
CutBlock cut_crossing(tw::CRef memb, int i1, int i2, const CutConstants& k);
CutBlock cut_lower_hoof(tw::CRef memb, int i1, int i2, const CutConstants& k);
CutBlock cut_upper_hoof(tw::CRef memb, int i1, int i2, double rho, const CutConstants& k);
CutBlock cut_both_faces(tw::CRef memb, int i1, int i2, const CutConstants& k);

/// Writes B into CUTCOM (all fields but ANGTOL).
void store_cut_block(const CutBlock& b);

/// Immersion of a member record (z measured from the local surface).
struct TubeImmersion {
  int i1 = 0, i2 = 3;   ///< offsets of the lower and the upper end in the record
  double s = 0, c = 1;  ///< sine and cosine of the member's elevation
  double a = 0;         ///< half the vertical extent of the section, D/2 c
  double ut = 0, ub = 0, lt = 0, lb = 0;  ///< top and bottom of the upper and the lower end section
  int istat = 7;        ///< immersion state 1-8
};

/// The lower and upper end, the elevation and the case of member record
/// MEMB (1..12): 8 submerged, 7 dry, 4 vertical piercing, 1 horizontal cut,
/// 3 lower face cut, 6 upper face cut, 2 both faces cut, 5 crossing.
TubeImmersion tube_immersion(tw::CRef memb);

/// The cut-member block of MEMB (1..13) in case IM.istat: for state 8 the
/// whole member (solid or annulus) centred at its midpoint, no waterplane;
/// for state 7 a zero block.
CutBlock tube_cut_block(tw::CRef memb, const TubeImmersion& im, const CutConstants& k);

}  // namespace tw::hydro

// The case routines: each reads MEMB and the run constants and writes the
// whole result block CUTCOM (ANGTOL untouched).

/// Vertical member piercing the surface; MEMB end I1 is the submerged end.
void CUTVRT(tw::CRef MEMB, int I1, int I2);
/// Horizontal member cut by the surface; ZBOT the z of the section bottom
/// (the bore of a flooded member takes water only when ZBOT < -t).
void CUTHOR(tw::CRef MEMB, int I1, int I2, double ZBOT);
/// Inclined member crossing the surface between its end faces.
void CUTCRS(tw::CRef MEMB, int I1, int I2);
/// Inclined member whose lower end face alone is cut (a hoof at the lower end).
void CUTINC(tw::CRef MEMB, int I1, int I2);
/// Inclined member whose upper end face alone is cut, lower face submerged:
/// the whole member less the dry hoof at the upper end; RHO turns MEMB(13)
/// (WMASS) into the whole member's volume.
void CUTIN2(tw::CRef MEMB, int I1, int I2, double RHO);
/// Inclined member whose two end faces are both cut.
void CUTBTH(tw::CRef MEMB, int I1, int I2);
