// ROKCOM: the rocker system (structure 4 for loads), the hinge table and
// their current state.
//
// The rocker routines keep the position and orientation current; the node
// transforms read them to place the rocker's nodes.
#pragma once

#include <cstdint>

#include "common/area.h"
#include "common/onebased.h"

struct RokCom {
  /// Reference point of the rocker system in model coordinates (the centre
  /// of gravity of the whole rocker system).
  tw::Arr1<double> ROKREF = tw::Arr1<double>(3);
  /// Current global position of the reference point (the first three words
  /// of the rocker's motion row).
  tw::Arr1<double> ROKPOS = tw::Arr1<double>(3);
  /// Current orientation, global to rocker axes (column-major 3 x 3); the
  /// rocker kinematics keep it equal to the rocker-pin axes (the launch
  /// routines' ROKTRN).
  tw::Mat1<double> ROKMAT = tw::Mat1<double>(3, 3);

  // ---- Deck 7.3: the hinge table (AXIS, LOCK, FREE) ----
  static constexpr int MAXHNG = 10;  ///< connections the table holds
  int32_t IHMODE = 0;   ///< hinge state: 0 none, 2 free (FREE), 3 locked (LOCK)
  double HNGLIM = 0.0;  ///< hinge angle of the AXIS card (rad); deck default pi
  int32_t NCONST = 0;   ///< connections (hinges) in the table, 0..MAXHNG
  /// IHTYPE(i): kind of connection i: 3 after AXIS, then 3 for LOCK or 2 for FREE.
  tw::Arr1<int32_t> IHTYPE = tw::Arr1<int32_t>(MAXHNG);
  /// IHNODE(1..4, j, i): side j of connection i: the structure number (2 for
  /// side 1, 3 for side 2), the internal indices of its two AXIS nodes and 0.
  tw::Arr1<int32_t> IHNODE = tw::Arr1<int32_t>(4 * 2 * MAXHNG);
  int32_t& ihnode(int k, int j, int i) { return IHNODE(k + 4 * (j - 1) + 8 * (i - 1)); }

  // ---- Deck 7: barge measures of CALEXT ----
  /// BTFNOD(1..3, k): coordinates of the first node of barge track k (1, 2).
  tw::Mat1<double> BTFNOD = tw::Mat1<double>(3, 2);
  double TRKHGT = 0.0;  ///< height of barge track 1's first node above the barge deck (top of its prisms)
  double XOVTOP = 0.0;  ///< largest prism x less the largest x of the deck-level plate and prism nodes
  double OVRHNG = 0.0;  ///< barge overhang: max(0, x of barge track 1's first node less the largest prism x)
  double RPNHWD = 0.0;  ///< half the width of rocker pin 1

  // ---- Deck 9: initial rocker motion, rocker masses and sections ----
  static constexpr int MAXARM = 2;   ///< rocker arms (RAMS cards)
  static constexpr int MAXPNT = 10;  ///< section points per arm (RAXS cards)
  double ROKROT = 0.0;  ///< rocker rotation angle (rad; RARP)
  double ROKVEL = 0.0;  ///< rocker angular velocity (rad/s; RARV)
  double ROKACC = 0.0;  ///< rocker angular acceleration (rad/s2; RARA)
  int32_t NRKMAS = 0;   ///< rocker arms (mass cards), 0..MAXARM (the launch routines' NUMROK)
  tw::Arr1<double> RMASS = tw::Arr1<double>(MAXARM);     ///< mass of each arm
  tw::Arr1<int32_t> NRKXS = tw::Arr1<int32_t>(MAXARM);   ///< section points of each arm (NPTROK)
  /// RKPT(1..7, j, i): point j of arm i: 1 the distance x along the barge
  /// track, 2-7 the section values of its RAXS card (for the beam form the
  /// three section values of both ends, then the fourth; 6 the drag and 7 the
  /// added-mass coefficient).
  tw::Arr1<double> RKPT = tw::Arr1<double>(7 * MAXPNT * MAXARM);
  double& rkpt(int k, int j, int i) { return RKPT(k + 7 * (j - 1) + 7 * MAXPNT * (i - 1)); }
  /// Rocker state: 0 none, 1 rocker masses given, 2 the rocker angular velocity given too.
  int32_t NROKIN = 0;
  int32_t LINCON = 0;  ///< rocker contact word: 1 when the rocker starts in contact with the jacket

  // ---- Rocker model (CALCRP) ----
  /// RKCOG(1..3, i): centre of gravity of arm i, model coordinates.
  tw::Mat1<double> RKCOG = tw::Mat1<double>(3, MAXARM);
  /// RKMSI(1..36, i): 6 x 6 mass matrix of arm i about its centre of gravity
  /// (column-major): the mass on the translational diagonal, the inertia
  /// block XX, XY, ... with the product terms negative.
  tw::Mat1<double> RKMSI = tw::Mat1<double>(36, MAXARM);
  /// ROKSMT: 6 x 6 mass matrix of the whole rocker system about ROKREF (column-major).
  tw::Mat1<double> ROKSMT = tw::Mat1<double>(6, 6);
  tw::Arr1<double> POSNRP = tw::Arr1<double>(6);  ///< rocker motion: position row (cleared by CALCRP)
  tw::Arr1<double> VELRP = tw::Arr1<double>(6);   ///< rocker motion: velocity row
  tw::Arr1<double> ACCRP = tw::Arr1<double>(6);   ///< rocker motion: acceleration row

  // ---- Hinged barges: composite centre of gravity ----
  /// HNGCCG(1..3, IS): the composite centre of gravity of the two hinged
  /// barges, reached from structure IS (entries 2 and 3 used; 0 without a hinge).
  tw::Mat1<double> HNGCCG = tw::Mat1<double>(3, 3);

  // ---- Hinge axes and barge impact (restart record 7) ----
  /// HNGTRN(., ., i): axes matrix of connection i as the hinge constraints
  /// write it in every pass (its columns the hinge axes, global components;
  /// the identity for ball and rigid joints).
  tw::Arr3<double> HNGTRN = tw::Arr3<double>(3, 3, MAXHNG);
  /// Reaction of the jacket on the lead barge (Fx, Fy, Fz, Mx, My, Mz in
  /// rocker-pin axes), cleared at every barge-impact check.
  tw::Arr1<double> BRGREA = tw::Arr1<double>(6);
  /// The eight values the file keeps at the end of the rocker's second block
  /// of 72; nothing in this system sets them.
  tw::Arr1<double> ROKXTR = tw::Arr1<double>(8);
  // ---- end of hinge axes and barge impact block ----

  // ---- Barge impact: the contact force kept between checks ----
  /// The last contact force of the jacket on the lead barge (force unit),
  /// used again while the lever arm is too small to give one.
  double BRGLST = 0.0;
  // ---- end of barge impact contact force block ----
};

TW_DATA_AREA(RokCom, ROKCOM);
