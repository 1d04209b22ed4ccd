// LSTCOM: the launch motion state.
//
// Per-structure arrays are indexed by the structure number IS = 1..3 in
// their last position; matrices are column-major and one-based.  Every word
// is zero at program start until the decks or the launch set-up set it.
#pragma once

#include <cstdint>

#include "common/area.h"
#include "common/onebased.h"

struct LstCom {
  static constexpr int MAXSTR = 3;  ///< structures with a motion row

  /// Step sizes (s): DT(1..3) the three previous steps (oldest first), DT(4) the present one.
  tw::Arr1<double> DT = tw::Arr1<double>(4);
  double TIMNOW = 0.0;  ///< current time of the launch (s)
  double TLIMIT = 0.0;  ///< time limit of deck 10 (s); printed only
  /// DELU(1..6, IS): position and rotation increment of the stage just integrated.
  tw::Mat1<double> DELU = tw::Mat1<double>(6, MAXSTR);
  double DTMIN = 0.0;   ///< minimum time step of deck 10 (s); printed only
  double DTMAX = 0.0;   ///< maximum time step of deck 10 (s); printed only
  // ---- Deck 10: stationary limits (STAV, STAA cards); printed only ----
  /// STAVEL(1..6): velocities below which a body counts as stationary: three
  /// translations (length/s), three rotations (rad/s).
  tw::Arr1<double> STAVEL = tw::Arr1<double>(6);
  /// STAACC(1..6): the same for the accelerations (length/s2, rad/s2).
  tw::Arr1<double> STAACC = tw::Arr1<double>(6);
  // ---- end of deck 10 block ----
  int32_t NBACK = 0;    ///< stage flag: 0 predictor pass, 1 corrector pass
  /// Integration scheme: 1 two-stage predictor/corrector, 2 single stage with
  /// energy extraction (OPTIONS EQON), 3 and 4 no integration.
  int32_t INTSCH = 0;

  /// The structures' axes, kept current by the orientation update: column IS
  /// of STRAX1, STRAX2, STRAX3 is the global direction of the local x, y, z
  /// axis of structure IS, so (STRAX1(., IS), STRAX2(., IS), STRAX3(., IS)) is
  /// its local-to-global rotation.  The three arrays follow each other in
  /// storage (the launch routines' TMAT: first columns, second columns, third
  /// columns).
  tw::Mat1<double> STRAX1 = tw::Mat1<double>(3, MAXSTR);
  tw::Mat1<double> STRAX2 = tw::Mat1<double>(3, MAXSTR);  ///< see STRAX1
  tw::Mat1<double> STRAX3 = tw::Mat1<double>(3, MAXSTR);  ///< see STRAX1

  tw::Mat1<double> RPADC = tw::Mat1<double>(3, 3);  ///< global to rocker-pin axes (rows: the pin axes, global)
  tw::Arr1<double> RPAORG = tw::Arr1<double>(3);    ///< global position of the rocker-pin axes origin (active pin)
  double ZEXTNT = 0.0;                               ///< vertical extent of the animation mesh (length unit)
  tw::Arr1<double> RPBORG = tw::Arr1<double>(3);    ///< rocker-pin origin in barge axes (deck 7)
  /// Jacket position relative to the barge: travel along the track, two
  /// further translations, relative roll, pitch, yaw.
  tw::Arr1<double> RPOSN = tw::Arr1<double>(6);
  tw::Arr1<double> RVEL = tw::Arr1<double>(6);  ///< relative velocity, order of RPOSN
  tw::Arr1<double> RACC = tw::Arr1<double>(6);  ///< relative acceleration in rocker-pin axes

  /// POSHIS(h, i + 6 (IS - 1)): position of freedom i of structure IS at the
  /// previous predictor stage h = 1 (older) or 2; VELHIS and ACCHIS likewise.
  tw::Mat1<double> POSHIS = tw::Mat1<double>(2, 6 * MAXSTR);
  tw::Mat1<double> VELHIS = tw::Mat1<double>(2, 6 * MAXSTR);  ///< see POSHIS
  tw::Mat1<double> ACCHIS = tw::Mat1<double>(2, 6 * MAXSTR);  ///< see POSHIS
  /// ERRPOS(i, IS): position-error indicator of freedom i at the last predictor stage.
  tw::Mat1<double> ERRPOS = tw::Mat1<double>(6, MAXSTR);

  // ---- Deck 7: copies of the rocker-pin data and the barge measures ----
  /// Pin 1's four values, pin 2's four and pin 3's first (LGECOM.RPNPOS as read).
  tw::Arr1<double> RPNCPY = tw::Arr1<double>(9);
  double BRGDEP = 0.0;  ///< barge depth: highest less lowest z of its prism nodes (length unit)
  // (RPBORG above receives the barge track origin.)

  // ---- Restart record 7: the launch-state words that no routine sets ----
  /// The three values the file keeps after RPAORG; nothing in this system sets them.
  tw::Arr1<double> RPAXTR = tw::Arr1<double>(3);
  int32_t LSTWRD = 0;  ///< the integer the file keeps after INTSCH; nothing in this system sets it
  // ---- end of restart record 7 block ----

  // ---- Tube loads output: the nine factored local load vectors ----
  /// TUBLDS(., k): component k (1 STRL, 2 GRVL, 3 HSTL, 4 DRGL, 5 SLML,
  /// 6 FRKL, 7 WVIL, 8 AMIL, 9 AMML) of the last tube, local axes at end A,
  /// times its load factor.
  tw::Mat1<double> TUBLDS = tw::Mat1<double>(6, 9);
  // ---- end of tube loads block ----
};

TW_DATA_AREA(LstCom, LSTCOM);
