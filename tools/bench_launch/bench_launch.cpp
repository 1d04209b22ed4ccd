// Benchmark of the launch step driver on a generated tube jacket: the time
// per member and step, divided by the time of a per-element kernel (a 6 x 6
// matrix-vector product) measured in the same process, for 1,000 and 2,000
// members and 2,500 and 5,000 steps.  A constant ratio shows a cost linear
// in members x steps.  With -l, each run is repeated with a crane-hook
// sequence of that many elastic lines on the jacket, and the time the lines
// add per step is printed: a constant shows that they cost the same in every
// step, whatever the jacket.  Run by hand (run.sh), not by CI.
//
//   bench_launch [-w] [-m] [-b] [members...] [-s steps...] [-l lines...]
//
// The jacket stands half in the water (its members are wet, cut and dry)
// and is held in place (no integration), so every step costs the same.
// With -w it stands in two regular waves and a current with a profile, so
// that the tube kinematics sum the waves at every member.  With -m each bay
// also carries a triangular panel, a disc on a leg, a sphere and a point
// buoy at its corners: a mix of the element types, counted as members.
// With -b it rests on a barge (a point mass) over a rocker pin, so that
// every pass adds the contact check, the winch and friction, the support
// conditions, the reactions and the placement of the jacket from its motion
// relative to the barge: a fixed cost per pass, so the ratio stays as
// constant.  With -v, a jacket of 200 members carries that many valved
// flooded members (each a vertical tube half in the water, its flood valve
// opened at the start, its vent shut, so that it fills and settles on its
// trapped air), and the flooding time per valved member and step is printed
// for steps of 1, 2 and 4 flooding sub-steps: linear in the valved members
// and rising by a constant per sub-step.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/area.h"
#include "common/crncom.h"
#include "common/d13com.h"
#include "common/d15com.h"
#include "common/elmcom.h"
#include "common/flocom.h"
#include "common/fsqcom.h"
#include "common/gascom.h"
#include "common/geocom.h"
#include "common/lgecom.h"
#include "common/lstcom.h"
#include "common/matcom.h"
#include "common/nodcom.h"
#include "common/phycom.h"
#include "common/sizcom.h"
#include "common/stncom.h"
#include "common/stpcom.h"
#include "common/stfwrk.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "common/unitcom.h"
#include "common/wavcom.h"
#include "common/typcom.h"
#include "decks/options.h"
#include "decks/deck_waves.h"
#include "flooding/flooding.h"
#include "launch/launch.h"
#include "../bench_kernel.h"

namespace {

using Clock = std::chrono::steady_clock;

bool g_waves = false;  ///< -w: waves and current
bool g_mix = false;    ///< -m: triangles, discs, spheres and point buoys besides the tubes

// Two waves (8 s and 11 s, heights 3 and 2 m, across each other), a uniform
// current of 0.5 m/s and a profile of three levels.
void sea_state() {
  const double period[2] = {8.0, 11.0}, height[2] = {3.0, 2.0}, heading[2] = {0.0, 0.6};
  WAVCOM.NWAVE = 2;
  for (int i = 1; i <= 2; ++i) {
    WAVCOM.WAVPRD(i) = period[i - 1];
    WAVCOM.WAVFRQ(i) = 2.0 * 3.141592 / period[i - 1];
    WAVCOM.WAVHGT(i) = height[i - 1];
    WAVCOM.WAVAMP(i) = 0.5 * height[i - 1];
    WAVCOM.WAVDIR(i) = heading[i - 1];
    CALCWN(WAVCOM.WAVFRQ(i), WAVCOM.WAVNUM(i));
    WAVCOM.WAVLEN(i) = 2.0 * 3.141592 / WAVCOM.WAVNUM(i);
  }
  STSCOM.UCURX = 0.5;
  const double z[3] = {-40.0, -10.0, 0.0}, v[3] = {0.2, 0.6, 0.8};
  STSCOM.NCPRF = 3;
  for (int i = 1; i <= 3; ++i) {
    STSCOM.CPRFZ(i) = z[i - 1];
    STSCOM.CPRFV(i) = v[i - 1];
    STSCOM.CPRFD(i) = 0.3;
  }
}

// A jacket of MEMBERS tubes: bays of four legs with horizontal and diagonal
// braces, 5 m high, from z = -30 upwards.
void jacket(int members) {
  tw::bench::one_free_structure(1.0e7);
  const double inr[6] = {1.0e9, 0.0, 0.0, 1.0e9, 0.0, 1.0e9};
  for (int k = 1; k <= 6; ++k) STSCOM.STRINR(k, 1) = inr[k - 1];
  // Geometries: 1 the tubes, 2 the discs, 3 the triangles, 4 the spheres;
  // material 1 the spheres' steel and the buoys' buoyancy.
  SIZCOM.NGEOM = 4;
  const double geo[4][3] = {{1.0, 0.7, 1.0}, {3.0, 1.0, 1.0}, {0.0, 1.5, 1.0}, {2.0, 0.3, 1.0}};
  for (int g = 1; g <= 4; ++g) {
    GEOCOM.GEOPAR(g, 1) = geo[g - 1][0];
    GEOCOM.GEOPAR(g, 6) = geo[g - 1][1];
    GEOCOM.GEOPAR(g, 7) = geo[g - 1][2];
  }
  GEOCOM.GEOPAR(1, 2) = 0.03;
  SIZCOM.NMATE = 1;
  MATCOM.MATVAL(1) = 5000.0;
  const double corner[4][2] = {{0, 0}, {20, 0}, {20, 20}, {0, 20}};
  auto node = [](double x, double y, double z) {
    const int n = ++SIZCOM.NNODE;
    NODCOM.NODNUM(n) = n;
    NODCOM.NODX(n) = x;
    NODCOM.NODY(n) = y;
    NODCOM.NODZ(n) = z;
    return n;
  };
  auto element = [](int type, int geo, int a, int b = 0, int c = 0) {
    const int e = ++SIZCOM.NELEM;
    ELMCOM.ELMTOP(1, e) = a;
    ELMCOM.ELMTOP(2, e) = b;
    ELMCOM.ELMTOP(3, e) = c;
    ELMCOM.ELMTOP(4, e) = 1;
    ELMCOM.ELMTOP(5, e) = geo;
    ELMCOM.ELMTOP(6, e) = type;
    ELMCOM.ELMNUM(e) = e;
  };
  auto tube = [&element](int a, int b) { element(ELT_TUBE, 1, a, b); };
  std::vector<int> below(4);
  for (int k = 0; k < 4; ++k) below[k] = node(corner[k][0], corner[k][1], -30.0);
  for (int bay = 1; SIZCOM.NELEM < members; ++bay) {
    std::vector<int> above(4);
    for (int k = 0; k < 4; ++k) above[k] = node(corner[k][0], corner[k][1], -30.0 + 5.0 * (bay % 12));
    for (int k = 0; k < 4 && SIZCOM.NELEM < members; ++k) tube(below[k], above[k]);
    for (int k = 0; k < 4 && SIZCOM.NELEM < members; ++k) tube(above[k], above[(k + 1) % 4]);
    for (int k = 0; k < 4 && SIZCOM.NELEM < members; ++k) tube(below[k], above[(k + 1) % 4]);
    if (g_mix) {
      if (SIZCOM.NELEM < members) element(ELT_TRIA, 3, above[0], above[1], above[2]);
      if (SIZCOM.NELEM < members) element(ELT_DISC, 2, below[0], above[0]);
      if (SIZCOM.NELEM < members) element(ELT_SPHE, 4, above[2]);
      if (SIZCOM.NELEM < members) element(ELT_PBOY, 0, above[3]);
    }
    below = above;
  }
  STSCOM.NELSTR(1) = STSCOM.NELSTR(4) = SIZCOM.NELEM;
  for (int k = 1; k <= 3; ++k) STSCOM.STSREF(k, 1) = 0.0;
  if (g_waves) sea_state();
}

// LINES taut elastic lines in sequence 1, each from a jacket node to a fixed
// point 10 above it, unstretched length 9.
void lines_on_jacket(int lines) {
  CRNCOM.NCRSEQ = 1;
  CRNCOM.LINFST(1) = 1;
  CRNCOM.LINSEQ(1) = lines;
  CRNCOM.NCRLIN = lines;
  for (int l = 1; l <= lines; ++l) {
    const int n = 1 + (l - 1) % SIZCOM.NNODE;
    CRNCOM.LINTYP(l) = 3;
    CRNCOM.LINIDX(1, l) = 1;
    CRNCOM.LINIDX(2, l) = n;
    CRNCOM.LINIDX(6, l) = 1;
    CRNCOM.LINVAL(1, l) = 1.0e5;
    CRNCOM.LINVAL(2, l) = 9.0;
    CRNCOM.LINVAL(3, l) = NODCOM.NODX(n);
    CRNCOM.LINVAL(4, l) = NODCOM.NODY(n);
    CRNCOM.LINVAL(5, l) = NODCOM.NODZ(n) + 10.0;
  }
}

// The jacket's base on the barge track origin, 2 above pin 1, of a barge
// whose centre of gravity lies 3 below the pin.
void on_barge() {
  optflg(OPT_CGAS) = 0;
  STSCOM.NSTRUC = 2;
  STSCOM.STRMAS(2) = 1.0e8;
  const double inr[6] = {1.0e11, 0.0, 0.0, 1.0e11, 0.0, 1.0e11};
  for (int k = 1; k <= 6; ++k) STSCOM.STRINR(k, 2) = inr[k - 1];
  STSCOM.ISYMX(2) = STSCOM.ISYMY(2) = 1;
  STSCOM.NELSTR(2) = 0;
  LGECOM.IROCKR = 1;
  for (int i = 1; i <= 3; ++i) LGECOM.BTDC(i, i) = LGECOM.JTDC(i, i) = 1.0;
  // The track runs back from the jacket's front base edge under its whole
  // base, so that its centre of gravity lies behind the pin.
  LGECOM.JTORG(1) = 20.0;
  LGECOM.JTORG(2) = 10.0;
  LGECOM.JTORG(3) = -30.0;
  STSCOM.STSREF(3, 2) = -35.0;
  LGECOM.BTORG(3) = LSTCOM.RPBORG(3) = 5.0;
  LGECOM.TRKWID = 20.0;
  LGECOM.TRKLNJ = 20.0;
  LGECOM.RPNPOS(1, 1) = 2.0;
  LGECOM.RPNPOS(2, 1) = 2.0;
  LGECOM.RPNPOS(3, 1) = 10.0;
  // The deck's restraint defaults, a winch and friction, so that every pass
  // also runs the contact tests and the friction rows.
  LGECOM.RESTF = 1000.0;
  LGECOM.RESTM = 1.0e5;
  LGECOM.WNCHF = 1.0e5;
  LGECOM.WNCHV = 0.5;
  LGECOM.FRDYN = 0.05;
  LGECOM.FRSTA = 0.1;
  STSCOM.STSPOS(3, 2) = -32.0;  // the barge's input row is pin 1's
  // A jacket heavy enough for its buoyancy and the moments of its loads
  // never to lift it off the tracks, on a barge (a point mass) that carries
  // the pair on a constant buoyancy.
  STSCOM.STRMAS(1) = 1.0e9;
  STSCOM.STRINR(1, 1) = STSCOM.STRINR(4, 1) = STSCOM.STRINR(6, 1) = 1.0e11;
  D15COM.EQBUOY(2) = PHYCOM.GRAV * (STSCOM.STRMAS(1) + STSCOM.STRMAS(2));
  for (int k = 1; k <= 6; ++k) STSCOM.STSPOS(k, 1) = 0.0;
  INIROK();
}

// VALVED valved members of flooding sequence 1 beside the jacket, as deck
// 13 appends them: tubes of bore 0.9 from z = -20 to 5, 10 % flooded, their
// air at the atmosphere, flood valve (d 0.1, CL 1.5) at the foot opened at
// the start, vent (d 0.1, CL 2) at the top shut.
void valved_members(int valved) {
  const int nmodel = SIZCOM.NELEM;
  SIZCOM.NGEOM = 5;
  const double vtub[6] = {1.0, 0.05, 0.1, 1.5, 0.1, 2.0};
  for (int k = 1; k <= 6; ++k) GEOCOM.GEOPAR(5, k) = vtub[k - 1];
  SIZCOM.NMATE = 2;
  MATCOM.MATVAL(2) = PHYCOM.RHOW;
  MATCOM.MATVL2(2) = 1.22;
  FLOCOM.PATM = double(2116.224f) * double(47.88028f);
  FLOCOM.CSOUND = 1100.0 * PHYCOM.GRAV / double(32.2f);
  D13COM.NFLEL1 = nmodel + 1;
  FSQCOM.NOFSEQ = 1;
  FSQCOM.NFSEQ(1, 1) = valved;
  for (int m = 1; m <= valved; ++m) {
    int n[2];
    for (int j = 0; j < 2; ++j) {
      n[j] = ++SIZCOM.NNODE;
      NODCOM.NODNUM(n[j]) = n[j];
      NODCOM.NODX(n[j]) = 40.0 + 2.0 * m;
      NODCOM.NODY(n[j]) = 0.0;
      NODCOM.NODZ(n[j]) = j == 0 ? -20.0 : 5.0;
    }
    const int e = ++SIZCOM.NELEM;
    const int top[6] = {n[0], n[1], m, 2, 5, ELT_TUBE};
    for (int k = 1; k <= 6; ++k) ELMCOM.ELMTOP(k, e) = top[k - 1];
    ELMCOM.ELMNUM(e) = e;
    const int par[8] = {2, n[0], n[0], n[1], n[1], 0, 1, m};
    for (int k = 1; k <= 8; ++k) FLOCOM.ICFPAR(k, m) = par[k - 1];
    FLOCOM.RCFPAR(1, m) = 10.0;
    FLOCOM.RCFPAR(3, m) = 100.0;
    D13COM.MEMSEQ(m) = 1;
    D13COM.MEMSTR(m) = 1;
    D13COM.MEMELM(m) = e;
    D13COM.VLVNAM(m) = "VM" + std::to_string(100 + m % 900);
    if (m <= FloCom::MAXVLV) {
      D13COM.NVLVOP = m;
      GASCOM.ICFTIM(1, m) = m;
      GASCOM.ICFTIM(2, m) = 0;
      GASCOM.ICFTIM(3, m) = 1;
      FLOCOM.VLVTIM(m) = 0.0;
    }
  }
  CALCFB();
}

double seconds_per_member_step(int members, int steps, bool barge, int lines = 0, int valved = 0,
                               double dt = 0.05) {
  jacket(members);
  if (barge) on_barge();
  if (lines > 0) lines_on_jacket(lines);
  if (valved > 0) valved_members(valved);
  LSTCOM.INTSCH = 3;  // the motion is held: every step sees the same jacket
  LSTCOM.DT.fill(dt);
  TIMCOM.TSTCNT(1) = steps;
  TIMCOM.TSTSIZ(1) = dt;
  STPCOM.NSTEP = steps;
  STPCOM.ITIME = 1;
  const auto t0 = Clock::now();
  MDYNAM();
  const double s = std::chrono::duration<double>(Clock::now() - t0).count();
  // A run that ends early measures nothing per step.
  if (STNCOM.ISTEP <= steps) {
    std::printf("  the run ended in step %d of %d (%d fatal errors)\n", STNCOM.ISTEP, steps, UNITCOM.NFATAL);
    for (int e = 1; e <= std::min(TIMCOM.NEVENT, TimCom::MAXEVT); ++e)
      std::printf("  event: %.60s\n", TIMCOM.EVTTXT(e).c_str());
  }
  return s / (double(members) * steps);
}

}  // namespace

// The flooding time per valved member and step of a 200-member jacket over
// 400 steps, for steps of 1, 2 and 4 flooding sub-steps (0.05, 0.2, 0.4 s).
void valved_runs(const std::vector<int>& counts, double kernel) {
  constexpr int kJacket = 200, kSteps = 400;
  const double dts[3] = {0.05, 0.2, 0.4};
  std::printf("%8s %6s %22s %8s %8s\n", "valved", "NSUB", "flooding ns/valved-step", "ratio", "errors");
  for (double dt : dts) {
    const double base = seconds_per_member_step(kJacket, kSteps, false, 0, 0, dt) * kJacket;
    for (int v : counts) {
      const double t = seconds_per_member_step(kJacket, kSteps, false, 0, v, dt) * kJacket;
      const double per = (t - base) / v;
      std::printf("%8d %6d %22.1f %8.1f %8d\n", v, STFWRK.NSUB, 1.0e9 * per, per / kernel, UNITCOM.NERR);
    }
  }
}

int main(int argc, char** argv) {
  std::vector<int> members, steps, lines, valved;
  std::vector<int>* list = &members;
  bool barge = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "-b") == 0) {
      barge = true;
      continue;
    }
    if (std::strcmp(argv[i], "-s") == 0 || std::strcmp(argv[i], "-l") == 0) {
      list = argv[i][1] == 's' ? &steps : &lines;
      continue;
    }
    if (std::strcmp(argv[i], "-v") == 0) {
      list = &valved;
      continue;
    }
    if (std::strcmp(argv[i], "-w") == 0) {
      g_waves = true;
      continue;
    }
    if (std::strcmp(argv[i], "-m") == 0) {
      g_mix = true;
      continue;
    }
    list->push_back(std::atoi(argv[i]));
  }
  if (members.empty()) members = {1000, 2000};
  if (steps.empty()) steps = {2500, 5000};
  const double k = tw::bench::kernel_seconds();
  std::printf("kernel (6 x 6 matrix-vector product): %.3f ns\n", 1.0e9 * k);
  if (!valved.empty()) {
    valved_runs(valved, k);
    return 0;
  }
  if (barge) std::printf("jacket on a barge\n");
  std::printf("%8s %8s %16s %8s\n", "members", "steps", "ns/member-step", "ratio");
  for (int m : members)
    for (int s : steps) {
      const double t = seconds_per_member_step(m, s, barge);
      std::printf("%8d %8d %16.3f %8.2f\n", m, s, 1.0e9 * t, t / k);
      for (int l : lines) {
        const double tl = seconds_per_member_step(m, s, barge, l);
        std::printf("%8s %8s %16.3f %8.2f   with %d lines: %.1f ns added per step\n", "", "", 1.0e9 * tl, tl / k, l,
                    1.0e9 * (tl - t) * m);
      }
    }
  return 0;
}
