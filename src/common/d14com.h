// D14COM: the non-linear line characteristics of deck 14.
#pragma once

#include <cstdint>

#include "common/area.h"
#include "common/onebased.h"
#include "common/crncom.h"

struct D14Com {
  static constexpr int MAXCHR = 50;  ///< characteristics

  // ---- Deck 14: characteristics ----
  /// Type of each characteristic (ICHTYP): 1 polynomial (PLYN), 2 sea-bed
  /// spring (HPNT), 0 for an entry not yet defined.
  tw::Arr1<int32_t> CHRTYP = tw::Arr1<int32_t>(MAXCHR);
  /// CHRVAL(1..5, c) (CHRPAR): the parameters as read, the sixth stays 0.  A
  /// polynomial gives the tension c1 e + c2 e^2 + ... + c5 e^5 at an
  /// elongation e beyond the unstretched length (none when slack); for a
  /// sea-bed spring parameter 1 is the spring stiffness, then the static and
  /// dynamic friction coefficients, the speed limit of static friction and the
  /// pull-out force.
  tw::Mat1<double> CHRVAL = tw::Mat1<double>(6, MAXCHR);
  /// Per crane-hook sequence, the NLIN lines whose characteristic is a sea-bed spring.
  tw::Arr1<int32_t> NHPLIN = tw::Arr1<int32_t>(CrnCom::MAXSEQ);
};

TW_DATA_AREA(D14Com, D14COM);
