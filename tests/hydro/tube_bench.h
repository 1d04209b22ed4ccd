// Tube elements set into the model tables by hand, as the model decks and
// the mass summary would leave them: structure 1 at rest at the origin in
// global axes.
#pragma once

#include <algorithm>

#include "common/area.h"
#include "common/cutcom.h"
#include "common/elmcom.h"
#include "common/geocom.h"
#include "common/lstcom.h"
#include "common/nodcom.h"
#include "common/stscom.h"

namespace tw::test {

/// Structure 1 with its deck-11 factors 1, its axes the global ones, and the
/// cut routines' angular tolerance.
inline void tube_structure() {
  STSCOM.NSTRUC = 1;
  STSCOM.HYDFAC(1) = STSCOM.DRGFAC(1) = STSCOM.AMSFAC(1) = 1.0;
  LSTCOM.STRAX1(1, 1) = LSTCOM.STRAX2(2, 1) = LSTCOM.STRAX3(3, 1) = 1.0;
  CUTCOM.ANGTOL = double(0.14f);
}

/// Element E (user number 100 + E, type code TYPE) from node 2E - 1 at P1 to
/// node 2E at P2, with geometry E of its own: D, t, the flooded value and
/// the two end values (CD and CA are the caller's to set).
inline void tube_element(int e, const double p1[3], const double p2[3], double d, double t, double fld = 0.0,
                         double ec1 = 0.0, double ec2 = 0.0, int type = 4) {
  const int n1 = 2 * e - 1, n2 = 2 * e;
  NODCOM.NODX(n1) = p1[0], NODCOM.NODY(n1) = p1[1], NODCOM.NODZ(n1) = p1[2];
  NODCOM.NODX(n2) = p2[0], NODCOM.NODY(n2) = p2[1], NODCOM.NODZ(n2) = p2[2];
  ELMCOM.ELMTOP(1, e) = n1;
  ELMCOM.ELMTOP(2, e) = n2;
  ELMCOM.ELMTOP(5, e) = e;
  ELMCOM.ELMTOP(6, e) = type;
  ELMCOM.ELMNUM(e) = 100 + e;
  STSCOM.NELSTR(1) = std::max(STSCOM.NELSTR(1), e);
  STSCOM.NELSTR(4) = STSCOM.NELSTR(1);
  const double g[5] = {d, t, fld, ec1, ec2};
  for (int k = 1; k <= 5; ++k) GEOCOM.GEOPAR(e, k) = g[k - 1];
}

}  // namespace tw::test
