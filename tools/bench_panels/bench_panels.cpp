// Benchmark of the panel element loads: a barge hull of N plates and N
// trapezoids, half under water, loaded as a launch pass loads it (HLPPPL for
// the plates; CLTRAP, DATRAP and SSGNRL for the trapezoids).  Every panel is
// closed form, so the time per panel should not grow with N.  Run by hand
// (run.sh), not by CI.
#include <chrono>
#include <cmath>
#include <cstdio>

#include "common/area.h"
#include "common/elmcom.h"
#include "common/geocom.h"
#include "common/lstcom.h"
#include "common/nodcom.h"
#include "common/stscom.h"
#include "common/typcom.h"
#include "hydro/element_sum.h"
#include "hydro/plate.h"
#include "hydro/trapezoid.h"

namespace {

int g_nodes = 0;
int node(double x, double y, double z) {
  ++g_nodes;
  NODCOM.NODNUM(g_nodes) = g_nodes;
  NODCOM.NODX(g_nodes) = x;
  NODCOM.NODY(g_nodes) = y;
  NODCOM.NODZ(g_nodes) = z;
  return g_nodes;
}

// N vertical side strips of a hull of length L around z = 0 (from -2 to 2),
// each once as a QPPL and once as a TRAP, turned a little so that the
// waterline crosses them at varying heights.
void build(int n) {
  tw::reset_all_areas();
  g_nodes = 0;
  STSCOM.NSTRUC = 1;
  STSCOM.HYDFAC(1) = STSCOM.DRGFAC(1) = STSCOM.AMSFAC(1) = 1.0;
  LSTCOM.STRAX1(1, 1) = LSTCOM.STRAX2(2, 1) = LSTCOM.STRAX3(3, 1) = 1.0;
  STSCOM.STSVEL(2, 1) = 0.5;
  STSCOM.STSVEL(6, 1) = 0.01;
  GEOCOM.GEOPAR(1, 6) = 1.0;
  GEOCOM.GEOPAR(1, 7) = 1.0;
  const double len = 100.0, dx = len / n;
  for (int i = 0; i < n; ++i) {
    const double x0 = i * dx, x1 = x0 + dx, tilt = 0.5 * std::sin(0.37 * i);
    const int q = 2 * i + 1, t = 2 * i + 2;
    const double zb = -2.0 + tilt, zt = 2.0 + tilt;
    ELMCOM.ELMTOP(1, q) = node(x0, 5.0, zb);
    ELMCOM.ELMTOP(2, q) = node(x0, 5.0, zt);
    ELMCOM.ELMTOP(3, q) = node(x1, 5.0, zt);
    ELMCOM.ELMTOP(4, q) = node(x1, 5.0, zb);
    ELMCOM.ELMTOP(6, q) = ELT_QPPL;
    ELMCOM.ELMTOP(1, t) = node(x0, -5.0, zb);
    ELMCOM.ELMTOP(2, t) = node(x1, -5.0, zb);
    ELMCOM.ELMTOP(3, t) = node(x1, -5.0, zt);
    ELMCOM.ELMTOP(5, t) = 1;
    ELMCOM.ELMTOP(6, t) = ELT_TRAP;
  }
}

}  // namespace

int main() {
  const int passes = 200;
  for (int n : {250, 500, 1000}) {
    build(n);
    const auto t0 = std::chrono::steady_clock::now();
    for (int p = 0; p < passes; ++p) {
      double zmax = 0.0, zmin = 0.0;
      int istat = 0;
      for (int i = 0; i < n; ++i) {
        HLPPPL(1, 2 * i + 1, istat, zmax, zmin, 1, 1);
        CLTRAP(1, 2 * i + 2, istat, zmax, zmin);
        DATRAP(1, 2 * i + 2, istat);
        SSGNRL(1, 2 * i + 2);
      }
    }
    const auto t1 = std::chrono::steady_clock::now();
    const double us = std::chrono::duration<double, std::micro>(t1 - t0).count();
    std::printf("%5d plates + %5d trapezoids: %9.1f us per pass, %7.3f us per panel\n", n, n, us / passes,
                us / (passes * 2.0 * n));
  }
  return 0;
}
