// LGECOM: launch geometry of deck 7 and the launch state words.
#pragma once

#include <cstdint>

#include "common/area.h"
#include "common/onebased.h"

struct LgeCom {
  /// Rocker switch (deck 7's on-barge word ONBARG): 1 when deck 7.1 or 7.2 has
  /// cards, the jacket starting on the barge's rocker system.
  int32_t IROCKR = 0;

  // ---- Deck 7: tracks, rocker pins, winch, friction, restraint, rocker arms ----
  static constexpr int MAXPIN = 3;   ///< rocker pins (RPN1-RPN3)
  static constexpr int MAXRAS = 10;  ///< rocker-arm sections (RP01-RP10)
  /// RPNPOS(1..4, j): rocker pin j as read from its RPNj card: height of the
  /// track above the pin, rocker width, limit angle (degrees), a fourth value.
  /// Pins not given keep 0 in their first three values.
  tw::Mat1<double> RPNPOS = tw::Mat1<double>(4, MAXPIN);
  double WNCHF = 0.0;  ///< winch force (force unit)
  double WNCHV = 0.0;  ///< maximum winch velocity (length/s)
  double FRDYN = 0.0;  ///< dynamic friction coefficient
  double FRSTA = 0.0;  ///< static friction coefficient
  double RESTF = 0.0;  ///< restraint force normal to the rocker (RELF V1; deck default 1000.0)
  double RESTM = 0.0;  ///< restraint moment on the rocker arm (RELF V2; deck default 100000.0)
  /// Rocker data of the RD01/RD02 cards: values 1-5 and 6-10 (the launch
  /// routines' static friction coefficient per rocker arm).
  tw::Arr1<double> RAMUS = tw::Arr1<double>(MAXRAS);
  /// V1 of rocker-arm section card k (the launch routines' arm weight).
  tw::Arr1<double> RAWGT = tw::Arr1<double>(MAXRAS);
  /// V2 of rocker-arm section card k (the launch routines' dynamic friction coefficient per arm).
  tw::Arr1<double> RAMUD = tw::Arr1<double>(MAXRAS);
  double TRKLNJ = 0.0;  ///< jacket track length (the launch routines' TRKLJ)
  double TRKLNB = 0.0;  ///< barge track length (TRKLB)
  double TRKWID = 0.0;  ///< track width: spacing of the barge tracks' first nodes
  /// Jacket track origin: midpoint of the jacket tracks' first nodes less the
  /// jacket's reference point (STSREF).
  tw::Arr1<double> JTORG = tw::Arr1<double>(3);
  /// Jacket track axes: rows the unit track direction, the unit spacing
  /// direction and their cross product (column-major 3 x 3).
  tw::Mat1<double> JTDC = tw::Mat1<double>(3, 3);
  /// Barge track origin: midpoint of the barge tracks' first nodes less the barge's reference point.
  tw::Arr1<double> BTORG = tw::Arr1<double>(3);
  tw::Mat1<double> BTDC = tw::Mat1<double>(3, 3);  ///< barge track axes, rows as JTDC
  /// Track node table of the animation: TRKNUM(k, j) the user number and
  /// TRKNOD(k, j) the internal index of node j (1 N-first, 2 N-second) of track
  /// k (1 BLT1, 2 BLT2, 3 JLT1, 4 JLT2).
  tw::Mat1<int32_t> TRKNUM = tw::Mat1<int32_t>(4, 2);
  tw::Mat1<int32_t> TRKNOD = tw::Mat1<int32_t>(4, 2);  ///< see TRKNUM
  // ---- end of deck 7 block ----

  // ---- Contact state of the jacket on the barge ----
  /// RPST(1..3, k): rocker pin k as the launch start-up keeps it: height of
  /// the jacket track above the pin, rocker width, limit angle (rad).
  tw::Mat1<double> RPST = tw::Mat1<double>(3, MAXPIN);
  int32_t NRPIN = 0;  ///< operational rocker pin 0..3 (0: the jacket has not pitched on any pin)
  /// Roll state: 0 no roll, 1 rolling about the negative-y track edge, 3 about the positive-y edge.
  int32_t IROLL = 0;
  tw::Arr1<double> JTPOS = tw::Arr1<double>(3);    ///< global position of the jacket track point (JTORG moved with the jacket)
  tw::Arr1<double> BTPOS = tw::Arr1<double>(3);    ///< global position of the barge track origin
  tw::Mat1<double> JTGDC = tw::Mat1<double>(3, 3); ///< jacket track axes in global components (rows), JTDC T1^T
  tw::Mat1<double> BTGDC = tw::Mat1<double>(3, 3); ///< barge track axes in global components (rows), BTDC T2^T
  // ---- end of contact state block ----

  // ---- Contact check and winch: the launch state words after IROLL ----
  int32_t NRPINO = 0;  ///< NRPIN of the previous contact check
  /// Winch state: 1 the winch pulls with its full force; 0 the winch force is
  /// released (the jacket slides freely); -1 the jacket moves at the maximum
  /// winch velocity and -2 static friction holds it (its relative surge held).
  int32_t NWINCH = 0;
  // ---- end of contact check and winch block ----

  // ---- Contact check: the pin of line contact ----
  /// The operational pin when line contact began, whose rocker width counts
  /// in the slide-off test (0 until then: a launch that starts in line
  /// contact counts its current pin).
  int32_t NRPINL = 0;
  // ---- end of line-contact pin block ----
};

TW_DATA_AREA(LgeCom, LGECOM);
