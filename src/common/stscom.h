// STSCOM: the structures of the run, their motion state and mass properties.
//
// Structures 1 to 3: 1 the jacket, 2 the first (lead) barge, 3 the second
// barge.  Every body has six freedoms in the order surge, sway, heave, roll,
// pitch, yaw; a motion row holds translations x, y, z (global), then the
// rotations about x, y, z in radians.  The launch routines call the motion
// rows POSN, VEL and ACC and the reference point STRREF; the model readers,
// the node transforms and the restart file use the names below.  All
// matrices are column-major and one-based: STSPOS(i, IS) is freedom i of
// structure IS.
#pragma once

#include <cstdint>

#include "common/area.h"
#include "common/onebased.h"

struct StsCom {
  static constexpr int MAXSTR = 3;  ///< structures with a motion row

  // ---- Motion state (launch integrator, float driver, restart file) ----
  /// STSPOS(1..3, IS): global position of the structure's reference point
  /// (its centre of gravity); STSPOS(4..6, IS): roll, pitch, yaw (rad), the
  /// angles of ANGXYZ of its orientation.
  tw::Mat1<double> STSPOS = tw::Mat1<double>(6, MAXSTR);
  /// STSVEL(1..3, IS): velocity of the reference point; (4..6, IS): angular velocity (global, rad/s).
  tw::Mat1<double> STSVEL = tw::Mat1<double>(6, MAXSTR);
  /// STSACC(1..3, IS): acceleration of the reference point; (4..6, IS): angular acceleration (global, rad/s2).
  tw::Mat1<double> STSACC = tw::Mat1<double>(6, MAXSTR);
  /// STSREF(1..3, IS): the reference point in model coordinates, the point that STSPOS places.
  tw::Mat1<double> STSREF = tw::Mat1<double>(3, MAXSTR);

  // ---- Structure definitions of the model decks ----
  int32_t NSTRUC = 0;  ///< number of structures, 1 to 3 once deck 5 is read
  /// NELSTR(IS), IS = 1..3: elements of structure IS (the elements of
  /// structure IS follow those of structures 1..IS-1); NELSTR(4): the total,
  /// after which the flooded-member elements are numbered.
  tw::Arr1<int32_t> NELSTR = tw::Arr1<int32_t>(4);
  int32_t NSTREL = 0;  ///< structural member elements (deck 2 or the VOSK model), the first of structure 1
  /// Symmetry flags per structure (ten words each): 1 normally, 2 after a
  /// SYMX (plates mirrored in y) or SYMY (plates mirrored in x) card.
  tw::Arr1<int32_t> ISYMX = tw::Arr1<int32_t>(10);
  tw::Arr1<int32_t> ISYMY = tw::Arr1<int32_t>(10);  ///< see ISYMX
  tw::Arr1<double> BRGWID = tw::Arr1<double>(MAXSTR);       ///< barge width of the HBW card, length unit
  tw::Arr1<int32_t> NHBN = tw::Arr1<int32_t>(MAXSTR);       ///< number of barge nodes of the HBN card
  tw::Mat1<int32_t> HBNNOD = tw::Mat1<int32_t>(12, MAXSTR); ///< HBNNOD(k, IS): node index of barge node k

  // ---- Mass properties of the mass summary ----
  tw::Arr1<double> STRMAS = tw::Arr1<double>(MAXSTR);     ///< total mass (the launch routines' SMASS)
  tw::Arr1<double> STRDIS = tw::Arr1<double>(MAXSTR);     ///< total displaced-water mass
  tw::Mat1<double> STRCOG = tw::Mat1<double>(3, MAXSTR);  ///< STRCOG(1..3, IS): centre of gravity, model coordinates
  /// STRINR(1..6, IS): inertia about the centre of gravity in structure axes,
  /// XX, XY, XZ, YY, YZ, ZZ, the product terms with negative sign.
  tw::Mat1<double> STRINR = tw::Mat1<double>(6, MAXSTR);

  // ---- Deck-11 load factors per structure ----
  tw::Arr1<double> HYDFAC = tw::Arr1<double>(MAXSTR);  ///< hydrostatic factor (HYD1-HYD3)
  tw::Arr1<double> DRGFAC = tw::Arr1<double>(MAXSTR);  ///< drag factor (DRG1-DRG3)
  tw::Arr1<double> AMSFAC = tw::Arr1<double>(MAXSTR);  ///< added-mass factor (AMS1-AMS3)
  tw::Arr1<double> SLMFAC = tw::Arr1<double>(MAXSTR);  ///< slam factor

  // ---- Deck 11: model scale and kinematic viscosity (Reynolds-number parameters) ----
  double SCALEF = 1.0;  ///< model scale factor (the analyses' LAMBDA); only values above 1 are taken
  /// Kinematic viscosity (the analyses' NU), length unit squared per second:
  /// 1.57e-6 m2/s carried into the job's length unit by (GRAV / 9.81)^2.
  double KINVIS = double(1.57e-6f);

  // ---- Deck 6: uniform current; current profile cleared by deck 6, filled by deck 11 ----
  double UCURX = 0.0;   ///< uniform current velocity, x (velocity unit of the job)
  double UCURY = 0.0;   ///< uniform current velocity, y
  double UCURZ = 0.0;   ///< uniform current velocity, z (stored, not printed)
  static constexpr int MAXCPR = 25;  ///< points of the current profile
  int32_t NCPRF = 0;    ///< number of points of the current profile, 0..MAXCPR
  double CPRDIR = 0.0;  ///< default direction of the current profile (rad)
  tw::Arr1<double> CPRFZ = tw::Arr1<double>(MAXCPR);  ///< z of profile point i, relative to the sea level
  tw::Arr1<double> CPRFV = tw::Arr1<double>(MAXCPR);  ///< current velocity at profile point i
  tw::Arr1<double> CPRFD = tw::Arr1<double>(MAXCPR);  ///< current direction at profile point i (rad)

  // ---- Restart record 3: the words of its structure block that no reader fills ----
  int32_t STRWRD = 0;  ///< the word the file keeps after STRDIS; nothing in this system sets it
  /// A fifth per-structure load factor, after SLMFAC in the file; no deck card sets it.
  tw::Arr1<double> XTRFAC = tw::Arr1<double>(MAXSTR);
  int32_t IPRFSW = 0;   ///< profile switch: deck 6 sets it to 1 when it clears the current profile
  double CPRXTR = 0.0;  ///< the value the file keeps after CPRDIR; nothing in this system sets it
  // ---- end of restart record 3 block ----
};

TW_DATA_AREA(StsCom, STSCOM);
