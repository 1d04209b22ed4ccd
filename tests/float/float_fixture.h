// Shared set-up of the equilibrium-step tests: a clean run with the print and
// trace units open (DeckBench), structures placed by hand, and the float
// block of HYDCOM filled as the element routines would leave it for simple
// waterplanes and bodies.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/eqmcom.h"
#include "common/frccom.h"
#include "common/hydcom.h"
#include "common/itlcom.h"
#include "common/lstcom.h"
#include "common/phycom.h"
#include "common/solcom.h"
#include "common/stscom.h"
#include "common/trccom.h"
#include "decks/options.h"
#include "launch/structure_axes.h"
#include "model/model_fixture.h"
#include "numerics/rotations.h"
#include "numerics/vecmat.h"

namespace tw::test {

/// A waterplane and its body: the waterplane sums about the global axes
/// (area, first moments, second moments, product term P = -integral x y)
/// and the buoyancy with its centre (x, y global, zB from the surface).
struct Body {
  double area = 0.0, sx = 0.0, sy = 0.0, jx = 0.0, jy = 0.0, p = 0.0;
  double volume = 0.0, xb = 0.0, yb = 0.0, zb = 0.0;
};

/// A level box L (along x) by B (along y) at draught T, centred at (X0, Y0).
inline Body box(double l, double b, double t, double x0 = 0.0, double y0 = 0.0) {
  Body w;
  w.area = l * b;
  w.sx = w.area * x0;
  w.sy = w.area * y0;
  w.jx = l * b * b * b / 12.0 + w.area * y0 * y0;
  w.jy = b * l * l * l / 12.0 + w.area * x0 * x0;
  w.p = -w.area * x0 * y0;
  w.volume = l * b * t;
  w.xb = x0;
  w.yb = y0;
  w.zb = -t / 2.0;
  return w;
}

class FloatTest : public DeckBench {
 protected:
  void SetUp() override {
    DeckBench::SetUp();
    RUNCOM.IPROG = 2;
  }

  /// Structure IS of mass M with the inertia Ixx, Iyy, Izz, at POS (x, y, z
  /// and ROTMAT's angles), its axes from the angles; limits AMAXMV of 2 for
  /// translations and 0.1 rad, the deck-8 allowed errors.
  static void place(int is, double m, const double inr[3], const double pos[6]) {
    if (STSCOM.NSTRUC < is) STSCOM.NSTRUC = is;
    STSCOM.STRMAS(is) = m;
    STSCOM.STRINR(1, is) = inr[0];
    STSCOM.STRINR(4, is) = inr[1];
    STSCOM.STRINR(6, is) = inr[2];
    for (int k = 1; k <= 6; ++k) STSCOM.STSPOS(k, is) = pos[k - 1];
    double t[9];
    ROTMAT(STSCOM.STSPOS.column(is).from(4), t);
    MATTRN(t, 3);
    tw::launch::set_tmat(is, t);
    for (int k = 1; k <= 3; ++k) {
      ITLCOM.AMAXMV(k, is) = 2.0;
      ITLCOM.AMAXMV(k + 3, is) = 0.1;
      ITLCOM.AMAXER(k, is) = double(0.02f);
      ITLCOM.AMAXER(k + 3, is) = double(0.001f);
    }
    ITLCOM.MAXNIT = 100;
  }

  /// The float block of HYDCOM and the vertical force HSTF(3) for body W of
  /// structure IS, as the element routines sum them (moments about the
  /// structure position); the other HSTF words are the buoyancy moments.
  static void sums_of(const Body& w, int is = 1) {
    HYDCOM.HYDBLK.fill(0.0);
    FRCCOM.HSTF.fill(0.0);
    const double fb = PHYCOM.RHOW * PHYCOM.GRAV * w.volume;
    const double xs = STSCOM.STSPOS(1, is), ys = STSCOM.STSPOS(2, is);
    double* h = HYDCOM.HYDBLK.data() - 1;
    h[11] = w.area;
    h[12] = w.sy;
    h[13] = w.sx;
    h[14] = w.jx;
    h[15] = w.jy;
    h[16] = w.p;
    h[19] = fb * (w.yb - ys);
    h[20] = -fb * (w.xb - xs);
    h[21] = fb * w.zb;
    FRCCOM.HSTF(3) = fb;
    FRCCOM.HSTF(4) = h[19];
    FRCCOM.HSTF(5) = h[20];
  }

  /// A TRACE entry for ROUTINE (8 characters) with its integers.
  static void trace(const std::string& routine, std::initializer_list<int> ints) {
    optflg(OPT_TRCE) = 1;
    const int k = ++TRCCOM.NTRACE;
    TRCCOM.TRNAME(k) = routine;
    int j = 1;
    for (int v : ints) TRCCOM.ITRACE(j++, k) = v;
  }

  static double& glstf(int i, int j) { return EQMCOM.STRLHS(i, j); }
  static double& totf(int d) { return SOLCOM.TOTF(d); }
};

}  // namespace tw::test
