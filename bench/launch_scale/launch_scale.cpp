// The launch benchmark's two halves (run.sh runs them):
//
//   launch_scale job BAYS FILE   writes a LAUNCH job of a jacket of BAYS bays
//                                to FILE and prints its member count
//   launch_scale kernels         times the element routines one pass calls
//                                for one tube, in microseconds per call chain
//
// The jacket lies on its side on a box barge, its two lower legs the jacket
// tracks: four legs 60 long, 15 apart across and up, a frame of four
// members at every bay end and X braces on the four faces of every bay,
// 16 BAYS + 4 members.  More bays give more and shorter members of the same
// jacket: the braces' diameter and wall scale with the square root of the
// brace length of 15 bays over theirs, so that the braces' mass and
// displaced volume, and with them the launch, stay the same.  The barge
// (100 x 30 x 8, a point mass on two prisms) floats at draft 4 with the
// jacket, ballasted to float level with the jacket where it starts: its
// centre of gravity 1 behind the rocker pin at the barge's stern.  The
// winch pulls it over the pin, it tips, slides off and floats; 1,200 steps
// of 0.05 s, no trace, the step print at its default items, binary VTF.
//
// The kernels: HLTUBE, CLTBDC, DATUBE and SSTUBE for one brace-size tube of
// the jacket, moving, once wholly under water and once through the water
// line, in calm water as the jobs have it.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/elmcom.h"
#include "common/geocom.h"
#include "common/lstcom.h"
#include "common/matcom.h"
#include "common/nodcom.h"
#include "common/sizcom.h"
#include "common/stscom.h"
#include "common/typcom.h"
#include "hydro/tube_hydrostatics.h"
#include "hydro/tube_kinematics.h"
#include "hydro/tube_morison.h"
#include "hydro/tube_summation.h"
#include "../../tools/bench_kernel.h"

namespace {

constexpr double kLength = 60.0, kWidth = 15.0, kHeight = 15.0;
constexpr double kLegD = 1.5, kLegT = 0.04, kBraceD = 0.6, kBraceT = 0.02;
constexpr double kSteel = 7850.0, kRhow = 1025.64;
constexpr double kPi = 3.141592;

// Total brace length (frames and X braces) of a jacket of N bays.
double brace_length(int n) {
  const double bay = kLength / n;
  return 4.0 * kWidth * (n + 1) + 4.0 * n * (std::hypot(bay, kWidth) + std::hypot(bay, kHeight));
}

struct Jacket {
  std::vector<std::string> nodes, members;
  int count = 0;
};

// Nodes 1.. of the jacket, the front end (x = 50, over the pin) first: per
// bay end i the corners 4i+1 (y -, z 0), 4i+2 (y +, z 0), 4i+3 (y -, z up),
// 4i+4 (y +, z up).
Jacket jacket(int n) {
  Jacket j;
  char s[128];
  const double bay = kLength / n;
  for (int i = 0; i <= n; ++i) {
    const double x = 50.0 - bay * i;
    const double corner[4][2] = {{-0.5 * kWidth, 8.0}, {0.5 * kWidth, 8.0}, {-0.5 * kWidth, 8.0 + kHeight}, {0.5 * kWidth, 8.0 + kHeight}};
    for (int c = 0; c < 4; ++c) {
      std::snprintf(s, sizeof s, "NODE,%d,%.6f,%.6f,%.6f", 4 * i + c + 1, x, corner[c][0], corner[c][1]);
      j.nodes.emplace_back(s);
    }
  }
  auto member = [&](int a, int b, int geom) {
    std::snprintf(s, sizeof s, "STRE,TUBE,%d,%d,%d,,1,%d", ++j.count, a, b, geom);
    j.members.emplace_back(s);
  };
  // The legs first, so that the lower two are the tracks.
  for (int c = 1; c <= 4; ++c)
    for (int i = 0; i < n; ++i) member(4 * i + c, 4 * (i + 1) + c, 1);
  for (int i = 0; i <= n; ++i) {
    const int b = 4 * i;
    member(b + 1, b + 2, 2);
    member(b + 3, b + 4, 2);
    member(b + 1, b + 3, 2);
    member(b + 2, b + 4, 2);
  }
  for (int i = 0; i < n; ++i) {
    const int a = 4 * i, b = 4 * (i + 1);
    const int faces[4][2] = {{1, 2}, {3, 4}, {1, 3}, {2, 4}};
    for (const auto& f : faces) {
      member(a + f[0], b + f[1], 2);
      member(a + f[1], b + f[0], 2);
    }
  }
  return j;
}

int write_job(int n, const char* file) {
  const Jacket j = jacket(n);
  const double scale = std::sqrt(brace_length(15) / brace_length(n));
  const double legs = kSteel * kPi * kLegT * (kLegD - kLegT) * 4.0 * kLength;
  const double braces = kSteel * kPi * kBraceT * kBraceD * scale * scale * (1.0 - kBraceT / kBraceD) * brace_length(n);
  const double m = legs + braces;
  // Draft 4 of the box: its prisms integrate their buoyancy with the 3-point
  // Gauss weights, whose sum is 2 to single precision.
  const double displaced = kRhow * 100.0 * 30.0 * 4.0 * 1.9999999403953552 / 2.0;
  const double barge = displaced - m;
  // The jacket's centre of gravity at x = 20 + 29 (the pin at 50): the barge's
  // 1 behind the box centre by m x / M.
  const double start = 29.0, xj = 20.0 + start, xb = -m * xj / barge;
  std::FILE* f = std::fopen(file, "w");
  if (f == nullptr) {
    std::perror(file);
    return 1;
  }
  std::fprintf(f, "JOB,LAUNCH,METRIC\nTITLE,LAUNCH BENCHMARK OF %d BAYS\nOPTIONS,VTFF\n", n);
  for (const std::string& l : j.nodes) std::fprintf(f, "%s\n", l.c_str());
  std::fprintf(f,
               "NODE,901,50.0,-7.5,8.0\nNODE,902,-40.0,-7.5,8.0\nNODE,903,50.0,7.5,8.0\nNODE,904,-40.0,7.5,8.0\n"
               "NODE,911,-50.0,-15.0,0.0\nNODE,912,50.0,-15.0,0.0\nNODE,913,-50.0,-15.0,8.0\nNODE,914,50.0,-15.0,8.0\n"
               "NODE,920,%.9f,0.0,4.0\n",
               xb);
  for (const std::string& l : j.members) std::fprintf(f, "%s\n", l.c_str());
  std::fprintf(f, "MATE,1,%.1f,0.0\nMATE,2,%.6f,0.0\n", kSteel, barge);
  std::fprintf(f, "GEOM,TUBE,1,%.6f,%.6f,0.0,0.0,0.0\nGEOM,TUBE,2,%.9f,%.9f,0.0,0.0,0.0\n", kLegD, kLegT,
               kBraceD * scale, kBraceT * scale);
  std::fprintf(f,
               "GEOM,PRIS,4,30.0\nGEOM,PMAS,3,9.0E+08,0.0,0.0,9.0E+09,0.0,9.0E+09\n"
               "NSE2,PRIS,991,911,912,913,,4\nNSE2,PRIS,992,914,913,912,,4\nNSE2,PMAS,993,920,,,2,3\n"
               "BLT1,901,902\nBLT2,903,904\nJLT1,1,%d\nJLT2,2,%d\n"
               "RPN1,1.0,2.0,20.0\nWNCH,2.0E+06,0.5\nFRIC,0.05,0.10\n"
               "POS1,%.1f,0.0,0.0,0.0,0.0,0.0\nVEL1,0.0,0.0,0.0,0.0,0.0,0.0\n"
               "POS2,50.0,0.0,3.0,0.0,0.0,0.0\nVEL2,0.0,0.0,0.0,0.0,0.0,0.0\nTIME,1200,0,0.05\n",
               4 * n + 1, 4 * n + 2, start);
  std::fclose(f);
  std::printf("%d\n", j.count);
  return 0;
}

// One tube of the brace size, 15 long at 45 degrees in the x-z plane, its
// middle at height ZMID, moving at 1 m/s along x and 0.5 m/s down, turning
// at 0.05 rad/s in pitch, on a free jacket.
void one_tube(double zmid) {
  tw::bench::one_free_structure(1.0e6);
  LSTCOM.DT.fill(0.05);
  STSCOM.STSVEL(1, 1) = 1.0;
  STSCOM.STSVEL(3, 1) = -0.5;
  STSCOM.STSVEL(5, 1) = 0.05;
  SIZCOM.NGEOM = 1;
  GEOCOM.GEOPAR(1, 1) = kBraceD;
  GEOCOM.GEOPAR(1, 2) = kBraceT;
  SIZCOM.NMATE = 1;
  MATCOM.MATVAL(1) = kSteel;
  const double h = 7.5 / std::sqrt(2.0);
  const double ends[2][3] = {{-h, 0.0, zmid - h}, {h, 0.0, zmid + h}};
  for (int n = 1; n <= 2; ++n) {
    NODCOM.NODNUM(n) = n;
    NODCOM.NODX(n) = ends[n - 1][0];
    NODCOM.NODY(n) = ends[n - 1][1];
    NODCOM.NODZ(n) = ends[n - 1][2];
  }
  SIZCOM.NNODE = 2;
  SIZCOM.NELEM = 1;
  ELMCOM.ELMTOP(1, 1) = 1;
  ELMCOM.ELMTOP(2, 1) = 2;
  ELMCOM.ELMTOP(4, 1) = 1;
  ELMCOM.ELMTOP(5, 1) = 1;
  ELMCOM.ELMTOP(6, 1) = ELT_TUBE;
  ELMCOM.ELMNUM(1) = 1;
  STSCOM.NELSTR(1) = STSCOM.NELSTR(4) = 1;
}

// Microseconds of one call chain HLTUBE, CLTBDC, DATUBE, SSTUBE.
double chain_microseconds(double zmid, int& istat) {
  using Clock = std::chrono::steady_clock;
  one_tube(zmid);
  const long reps = 2000000;
  double zmax = 0.0, zmin = 0.0;
  const auto t0 = Clock::now();
  for (long r = 0; r < reps; ++r) {
    zmax = zmin = 0.0;
    HLTUBE(1, 1, istat, zmax, zmin, 1);
    if (istat == 7) continue;
    CLTBDC(1, 1);
    DATUBE(1, 1, istat);
    SSTUBE();
  }
  return 1.0e6 * std::chrono::duration<double>(Clock::now() - t0).count() / double(reps);
}

int kernels() {
  int wet = 0, splash = 0;
  const double a = chain_microseconds(-15.0, wet), b = chain_microseconds(0.0, splash);
  std::printf("submerged %.4f (state %d) splash %.4f (state %d)\n", a, wet, b, splash);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "job") == 0) return write_job(std::atoi(argv[2]), argv[3]);
  if (argc == 2 && std::strcmp(argv[1], "kernels") == 0) return kernels();
  std::fprintf(stderr, "usage: launch_scale job BAYS FILE | launch_scale kernels\n");
  return 2;
}
