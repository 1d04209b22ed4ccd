// Benchmark of the FLOAT driver on generated tube jackets: the time per
// member and iteration of one equilibrium increment, divided by the time of
// a per-element kernel (a 6 x 6 matrix-vector product) measured in the same
// process, for 500, 1,000 and 2,000 members.  A constant ratio shows a cost
// per iteration linear in members: no search in the element loop or the
// flooded members.  Run by hand (run.sh), not by CI.
//
//   bench_float [members...]
//
// The jacket stands in the water with its upper members dry, its weight 5
// per cent above its buoyancy, so that the increment takes a few Newton
// steps; the iteration print is off (NPIT).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "common/anlcom.h"
#include "common/area.h"
#include "common/elmcom.h"
#include "common/fltcom.h"
#include "common/frccom.h"
#include "common/geocom.h"
#include "common/itlcom.h"
#include "common/lstcom.h"
#include "common/nodcom.h"
#include "common/phycom.h"
#include "common/sizcom.h"
#include "common/stscom.h"
#include "common/typcom.h"
#include "decks/options.h"
#include "float/float_driver.h"
#include "../bench_kernel.h"

namespace {

using Clock = std::chrono::steady_clock;

// A jacket of MEMBERS tubes on a 30 x 30 base: four legs rising in levels 4
// apart from z = -36, each level with its four horizontals and an X-brace
// pair on two opposite faces.
void jacket(int members) {
  tw::reset_all_areas();
  optflg(OPT_NPIT) = 1;
  STSCOM.NSTRUC = 1;
  STSCOM.HYDFAC(1) = 1.0;
  const double inr[6] = {1.0e9, 0.0, 0.0, 1.0e9, 0.0, 1.0e9};
  for (int k = 1; k <= 6; ++k) STSCOM.STRINR(k, 1) = inr[k - 1];
  LSTCOM.STRAX1(1, 1) = LSTCOM.STRAX2(2, 1) = LSTCOM.STRAX3(3, 1) = 1.0;
  SIZCOM.NGEOM = 1;
  GEOCOM.GEOPAR(1, 1) = 1.2;
  GEOCOM.GEOPAR(1, 2) = 0.04;
  auto add_node = [](double x, double y, double z) {
    const int n = ++SIZCOM.NNODE;
    NODCOM.NODNUM(n) = n;
    NODCOM.NODX(n) = x;
    NODCOM.NODY(n) = y;
    NODCOM.NODZ(n) = z;
    return n;
  };
  auto add_tube = [members](int a, int b) {
    if (SIZCOM.NELEM >= members) return;
    const int e = ++SIZCOM.NELEM;
    ELMCOM.ELMTOP(1, e) = a;
    ELMCOM.ELMTOP(2, e) = b;
    ELMCOM.ELMTOP(5, e) = 1;
    ELMCOM.ELMTOP(6, e) = ELT_TUBE;
    ELMCOM.ELMNUM(e) = e;
  };
  const double xy[4][2] = {{-15, -15}, {15, -15}, {15, 15}, {-15, 15}};
  int low[4];
  for (int c = 0; c < 4; ++c) low[c] = add_node(xy[c][0], xy[c][1], -36.0);
  for (int level = 1; SIZCOM.NELEM < members; ++level) {
    // Levels repeat every 12 so that the node table stays small.
    const double z = -36.0 + 4.0 * (1 + (level - 1) % 12);
    int high[4];
    for (int c = 0; c < 4; ++c) high[c] = add_node(xy[c][0], xy[c][1], z);
    for (int c = 0; c < 4; ++c) add_tube(low[c], high[c]);
    for (int c = 0; c < 4; ++c) add_tube(high[c], high[(c + 1) % 4]);
    add_tube(low[0], high[1]);
    add_tube(low[1], high[0]);
    add_tube(low[2], high[3]);
    add_tube(low[3], high[2]);
    for (int c = 0; c < 4; ++c) low[c] = high[c];
  }
  STSCOM.NELSTR(1) = STSCOM.NELSTR(4) = SIZCOM.NELEM;
  for (int k = 1; k <= 3; ++k) {
    ITLCOM.AMAXMV(k, 1) = 1.0;
    ITLCOM.AMAXMV(k + 3, 1) = 0.02;
    ITLCOM.AMAXER(k, 1) = 1.0e-6;
    ITLCOM.AMAXER(k + 3, 1) = 1.0e-8;
  }
  ITLCOM.MAXNIT = 100;
}

// One analysis of KIND over one increment.
void one_increment(int kind, int freedom) {
  ANLCOM.NANAL = 1;
  const int words[10] = {kind, freedom, 1, 1, 1, 1, 0, 0, 0, 0};
  for (int k = 1; k <= 10; ++k) ANLCOM.NADEFS(k, 1) = words[k - 1];
}

struct Timing {
  double seconds_per_member_iteration = 0.0;
  int iterations = 0;
};

Timing time_increment(int members) {
  jacket(members);
  // The buoyancy at the start from one evaluation, then a weight 5 per cent above it.
  STSCOM.STRMAS(1) = 1.0e6;
  one_increment(3, 3);
  MFLOAT();
  STSCOM.STRMAS(1) = 1.05 * FRCCOM.HSTF(3) / PHYCOM.GRAV;
  STSCOM.STSPOS.fill(0.0);
  one_increment(1, 0);
  const auto t0 = Clock::now();
  MFLOAT();
  const double s = std::chrono::duration<double>(Clock::now() - t0).count();
  Timing t;
  t.iterations = FLTCOM.NITREC(1);
  t.seconds_per_member_iteration = s / (double(members) * t.iterations);
  return t;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> members;
  for (int i = 1; i < argc; ++i) members.push_back(std::atoi(argv[i]));
  if (members.empty()) members = {500, 1000, 2000};
  const double k = tw::bench::kernel_seconds();
  std::printf("kernel (6 x 6 matrix-vector product): %.3f ns\n", 1.0e9 * k);
  std::printf("%8s %10s %19s %8s\n", "members", "iterations", "ns/member-iteration", "ratio");
  for (int m : members) {
    // The best of three runs, against the noise of a shared machine.
    Timing best;
    for (int r = 0; r < 3; ++r) {
      const Timing t = time_increment(m);
      if (r == 0 || t.seconds_per_member_iteration < best.seconds_per_member_iteration) best = t;
    }
    std::printf("%8d %10d %19.3f %8.2f\n", m, best.iterations, 1.0e9 * best.seconds_per_member_iteration,
                best.seconds_per_member_iteration / k);
  }
  return 0;
}
