// Shared set-up of the launch tests: a clean run with structures placed by
// hand, as the deck readers and the mass summary would leave them.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "common/area.h"
#include "common/eqmcom.h"
#include "common/lstcom.h"
#include "common/phycom.h"
#include "common/runcom.h"
#include "common/solcom.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "common/trccom.h"
#include "common/unitcom.h"
#include "decks/options.h"
#include "launch/launch.h"
#include "launch/structure_axes.h"
#include "main/utilities.h"
#include "numerics/rotations.h"
#include "numerics/solvers.h"
#include "numerics/vecmat.h"

namespace tw::test {

class LaunchTest : public ::testing::Test {
 protected:
  void SetUp() override { tw::reset_all_areas(); }
  void TearDown() override { tw::reset_all_areas(); }

  /// Structure IS of mass M and inertia INR (XX, XY, XZ, YY, YZ, ZZ as the
  /// mass summary stores them, products negative), at rest at the origin
  /// with its axes turned by the angles ANG (ROTMAT's order).
  static void place(int is, double m, const double inr[6], const double ang[3] = nullptr) {
    if (STSCOM.NSTRUC < is) STSCOM.NSTRUC = is;
    STSCOM.STRMAS(is) = m;
    for (int k = 1; k <= 6; ++k) STSCOM.STRINR(k, is) = inr[k - 1];
    double a[3] = {0.0, 0.0, 0.0};
    if (ang != nullptr)
      for (int k = 0; k < 3; ++k) a[k] = ang[k];
    double t[9];
    ROTMAT(a, t);
    MATTRN(t, 3);  // local to global
    tw::launch::set_tmat(is, t);
    for (int k = 1; k <= 3; ++k) STSCOM.STSPOS(k + 3, is) = a[k - 1];
  }

  /// Structure 1 of unit mass and inertia at rest at the origin, its
  /// hydrostatic, drag and added-mass factors 1: a frame for element loads.
  static void unit_body() {
    const double inr[6] = {1, 0, 0, 1, 0, 1};
    place(1, 1.0, inr);
    STSCOM.HYDFAC(1) = STSCOM.DRGFAC(1) = STSCOM.AMSFAC(1) = 1.0;
  }

  /// One free structure, as STR1 leaves it: no contact, moved by its own
  /// increments (CGAS).
  static void free_structure() {
    LSTCOM.INTSCH = 1;
    TIMCOM.NCNPT = 0;
    optflg(OPT_STR1) = 1;
    optflg(OPT_CGAS) = 1;
  }

  /// One step of structure 1 alone, free of contact: a predictor and a
  /// corrector pass, each clearing the equations and the structure's sums,
  /// running LOADS (the element loads and any further forces), SUMFAM, the
  /// equations and their solution, the integration and the orientation update.
  static void one_body_step(const std::function<void()>& loads) {
    do {
      EQMCOM.STRLHS.fill(0.0);
      ZERDBL(SOLCOM.TOTF.view(), 18);
      ZERFRC();
      ZERACC();
      loads();
      SUMFAM(1, 1);
      int neq = 6;
      APPCON(neq);
      SOLVEG(EQMCOM.EQMLHS, EQMCOM.EQMRHS, neq, UNITCOM.NPRT, UNITCOM.NFATAL);
      CPYDBL(tw::DRef(SOLCOM.TOTF), tw::CRef(EQMCOM.EQMRHS), 6);
      ASSERT_EQ(UNITCOM.NFATAL, 0);
      CLOCSY();
      CPYSTA();
      INTEG();
      UPDORI();
    } while (LSTCOM.NBACK == 1);
  }

  /// A TRACE entry for ROUTINE (8 characters) with its six integers and first real.
  static void trace(const std::string& routine, std::initializer_list<int> ints, double real1 = 0.0) {
    optflg(OPT_TRCE) = 1;
    const int k = ++TRCCOM.NTRACE;
    TRCCOM.TRNAME(k) = routine;
    int j = 1;
    for (int v : ints) TRCCOM.ITRACE(j++, k) = v;
    TRCCOM.RTRACE(1, k) = real1;
  }
};

/// The largest relative changes of a body's angular momentum (a vector) and
/// energy from their start values L0, E0 over the states added.
struct InvariantDrift {
  double momentum = 0.0, energy = 0.0;
  void add(const double l0[3], double e0, const double l[3], double e) {
    double d2 = 0.0, l2 = 0.0;
    for (int k = 0; k < 3; ++k) {
      d2 += (l[k] - l0[k]) * (l[k] - l0[k]);
      l2 += l0[k] * l0[k];
    }
    momentum = std::fmax(momentum, std::sqrt(d2 / l2));
    energy = std::fmax(energy, std::fabs(e - e0) / e0);
  }
};

/// T (column-major) of structure IS.
inline void tmat(int is, double t[9]) { tw::launch::get_tmat(is, t); }

}  // namespace tw::test
