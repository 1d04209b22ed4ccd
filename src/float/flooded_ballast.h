// The ballast of the flooded members of the float analysis: the fluid held
// inside a TUBE member filled to its per cent (its free surface found in
// the tube's attitude), the water an ETUB member takes in against its
// isothermally compressed air, and the prints of the last increment of a
// sequence: the coordinates of the print nodes and the ballast tables.
//
// Weights are downward (negative) forces; moments are about the structure
// position (xs, ys); z is global and upward from the still water.  A
// free surface inside a member lowers the structure's waterplane second
// moments (HYDCOM sums 14-16) by its own second moments, which is the
// free-surface loss of stiffness rho_f g i.
#pragma once

#include "hydro/cut_hydrostatics.h"

namespace tw::flt {

/// The fluid in a member record filled to a given per cent.
struct ContainedFluid {
  int icase = 0;     ///< 0 full (no free surface), 1 horizontal, 2 both faces, 3 lower wedge, 4 vertical, 5 across the bore, 6 upper wedge
  int passes = 0;    ///< cut-member evaluations of the level search (0 for the closed forms)
  double vi = 0.0;   ///< inner volume PI/4 Di2 Lc
  double vf = 0.0;   ///< fluid volume, the per cent of VI
  double xg = 0.0, yg = 0.0, zg = 0.0;  ///< fluid centre, global, z absolute
  double area = 0.0;                    ///< free-surface area
  double i1 = 0.0;   ///< its second moment about its line along the member's horizontal direction
  double i2 = 0.0;   ///< about its line across it
  double xw = 0.0, yw = 0.0;  ///< free-surface centre
  double level = 0.0;         ///< height of the free surface (searched cases), absolute
};

/// The fluid of member record REC (1-12 as the tube record: ends with
/// absolute z, outer D, wall t, flooded value, end cuts, length Lc) filled
/// to per cent F (0.01 to 100): the bore of diameter D - 2t holds the volume
/// F/100 Vi below its level surface.  PI and ANGTOL are the run's.
ContainedFluid contained_fluid(tw::CRef rec, double f, double pi, double angtol);

/// The water in an entrapped-air tube.
struct EntrappedAir {
  int message = 0;   ///< analysis message 6 or 7 (no force), 8 or 9 (a warning), else 0
  int logic = 0;     ///< ENTERR code 1 or 2 (no force), else 0
  int istat = 0;     ///< case of the record against the inner surface (ENTERR's ISTAT for code 2)
  double s = 0.0;    ///< sine of the member's elevation
  double vi = 0.0;   ///< inner volume
  double zs = 0.0;   ///< the inner water level, absolute
  double f = 0.0;    ///< rate of the air column's length with the tube's height
  tw::hydro::CutBlock cut;  ///< the water inside (z of its centre absolute)
  double record[14] = {};   ///< the member record as it stood at the last step taken
};

/// The inner water of entrapped-air record REC (1-12: ends with absolute z,
/// end 1 the valve end, outer D, wall t, flooded value, end cuts, length Lc)
/// whose air at atmospheric pressure fills H0 of the inner volume; HA the
/// atmospheric pressure head; PI, RHOW and ANGTOL the run's.
EntrappedAir entrapped_air(tw::CRef rec, double h0, double ha, double pi, double rhow, double angtol);

/// The record of flooded element IEL of structure IS (1-12 as above): its
/// ends after end cuts or eccentricities, as the tube's, with its
/// geometry's D, t and flooded value.
void flooded_member_record(int is, int iel, double rec[12]);

/// The horizontal direction (CH, SH) of record REC from end 1 to end 2;
/// (1, 0) for a vertical member.
void horizontal_direction(tw::CRef rec, double& ch, double& sh);

/// The element words of a flooded member into the ballast totals (words
/// 1-5 and 8-10) and its weight and moments (words 1-3) into HSTF.
void add_member_ballast();

}  // namespace tw::flt

/// Contained fluid of flooded TUBE element IEL of structure IS: its weight
/// into the element words, HSTF and the ballast totals (FLDCOM), its free
/// surface's second moments subtracted from the waterplane sums.
void CONFLD(int IS, int IEL);

/// Entrapped air of flooded ETUB element IEL of structure IS: the water
/// taken in, its weight and effective free surface into the element words,
/// the sums, HSTF and the ballast totals; PRAIR the air pressure in
/// atmospheres and PCWAT the per cent of the inner volume filled with water.
void ENTRAP(int IS, int IEL, double& PRAIR, double& PCWAT);

/// System logic error ICODE of ENTRAP for element IEL (ISTAT its case; CZ,
/// D, AL the sine of the inclination, inner diameter and cut length; COUT
/// the 14-word member record), to the print file and, when ITRACE > 0, the
/// trace file; counts a fatal error.
void ENTERR(int ICODE, int ITRACE, int IEL, int ISTAT, double CZ, double D, double AL, tw::CRef COUT);

/// Coordinates of the print nodes for structure IS at the last increment
/// of analysis IANAL, crane-hook sequence ICRAN, flooding sequence IFLOOD.
void PRNCOR(int IANAL, int ICRAN, int IFLOOD, int INC, int NUMREC, int IS);

/// The ballast tables of structure IS in flooding sequence IFLOOD at the
/// last increment: totals from FLDCOM and a line per flooded member.
void PRBALP(int IANAL, int ICRAN, int IFLOOD, int INC, int NUMREC, int IS);
