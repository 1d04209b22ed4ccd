// The per-step print of the launch.
//
// Every call clears the step record and fills it from the item table below;
// at print steps ((ISTEP - 1) a multiple of the print interval) the
// structure's selected items are printed in their row classes, then the
// print-node motions.  The record keeps rotations in radians; the printed
// and plotted rows carry them in degrees.
#include "output/step_print.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/fldcom.h"
#include "common/lgecom.h"
#include "common/trvcom.h"
#include "common/frccom.h"
#include "common/crncom.h"
#include "common/lstcom.h"
#include "common/nodcom.h"
#include "common/phycom.h"
#include "common/rokcom.h"
#include "common/prtcom.h"
#include "common/solcom.h"
#include "common/srecom.h"
#include "common/stfwrk.h"
#include "common/stncom.h"
#include "common/stpcom.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "common/trccom.h"
#include "common/unitcom.h"
#include "common/wavcom.h"
#include "decks/options.h"
#include "framework/fortran_format.h"
#include "hydro/waves.h"
#include "launch/launch_trace.h"
#include "main/headers.h"
#include "main/utilities.h"
#include "numerics/node_transforms.h"
#include "numerics/rotations.h"
#include "numerics/vecmat.h"

namespace {

constexpr double kDeg = 57.295780181884766;        // 180/PI held in single precision
constexpr double kHuge = 9.999999562023526E24;     // 1.0E25 in single precision
constexpr int kItems = 40;                          // result items with a label and a row

using Six = std::array<double, 6>;
using Source = Six (*)(int is, double zmin);

Six six_of(const tw::Arr1<double>& a) { return {a(1), a(2), a(3), a(4), a(5), a(6)}; }
Six column(const tw::Mat1<double>& m, int is) {
  return {m(1, is), m(2, is), m(3, is), m(4, is), m(5, is), m(6, is)};
}
Six wave_elevation_at_origin(int, double) {
  double sum = 0.0;
  const double origin[3] = {0.0, 0.0, 0.0};
  for (int i = 1; i <= WAVCOM.NWAVE; ++i) {
    CPWAVE(i);
    double eta = 0.0;
    WVELEV(origin, eta);
    sum += eta;
  }
  return {sum, 0, 0, 0, 0, 0};
}

/// V for structure 1, -V for structure OTHER, zeros for the third.
Six signed_by(Six v, int is, int other) {
  if (is != 1 && is != other) return Six{};
  if (is == other)
    for (double& x : v) x = -x;
  return v;
}

/// The rocker-pin reaction on the jacket: the rocker's pin reaction, less
/// the jacket's load on the lead barge, plus the support reaction on the
/// jacket; the lead barge takes it with the opposite sign.
Six rocker_pin_reaction(int is, double) {
  Six v{};
  for (int k = 1; k <= 6; ++k) v[k - 1] = STFWRK.RREACT(k) - ROKCOM.BRGREA(k) + TIMCOM.REACTF(k, 1);
  return signed_by(v, is, 2);
}

/// The track and winch forces (line force, the two track loads, the pitch
/// moment); once the jacket has left the barge its track loads are cleared
/// in place first.
Six track_winch_forces(int is, double) {
  if (TIMCOM.NCNPT == 0) TIMCOM.REACTF(2, 2) = TIMCOM.REACTF(3, 2) = 0.0;
  return signed_by(column(TIMCOM.REACTF, 2), is, 2);
}

/// The rocker's angular acceleration relative to the barge: while the rocker
/// follows the jacket's relative pitch on a pin, that pitch acceleration.
Six rocker_acceleration(int, double) {
  const bool follows = ROKCOM.NROKIN == 1 && LGECOM.NRPIN > 0;
  return Six{0, 0, 0, 0, follows ? LSTCOM.RACC(5) : ROKCOM.ROKACC, 0};
}

/// One result item: its 24-character label, its row class (0 not printed,
/// 1 fixed, 2 exponent, 3 value 1 alone, 4 value 5 alone) and where its six
/// step-record values come from (nullptr: not stored, 0).
struct Item {
  const char* label;
  int row_class;
  Source source;
};

// clang-format off
const std::array<Item, kItems> kItemTable = {{
    {"POSITION    -COG", 1, [](int is, double) { return column(STSCOM.STSPOS, is); }},
    {"VELOCITY    -COG", 1, [](int is, double) { return column(STSCOM.STSVEL, is); }},
    {"ACCELERATION-COG", 1, [](int is, double) { return column(STSCOM.STSACC, is); }},
    {"POSITION    -RELATIVE", 1, [](int is, double) { return is != 2 ? six_of(SRECOM.RELPOS) : Six{}; }},
    {"VELOCITY    -RELATIVE", 1, [](int is, double) { return is != 2 ? six_of(SRECOM.RELVEL) : Six{}; }},
    {"ACCELERATION-RELATIVE", 1, [](int is, double) { return is != 2 ? six_of(SRECOM.RELACC) : Six{}; }},
    {"POSITION    -ROCKER PIN", 1, [](int is, double) { return is == 2 ? six_of(SRECOM.RPNPSN) : Six{}; }},
    {"VELOCITY    -ROCKER PIN", 1, [](int is, double) { return is == 2 ? six_of(SRECOM.RPNVEL) : Six{}; }},
    {"ACCELERATION-ROCKER PIN", 1, [](int is, double) { return is == 2 ? six_of(SRECOM.RPNACC) : Six{}; }},
    {"HYDROSTATIC", 2, [](int, double) { return six_of(FRCCOM.HSTF); }},
    {"MORISON DRAG", 2, [](int, double) { return six_of(FRCCOM.DRGF); }},
    {"SLAM", 2, [](int, double) { return six_of(FRCCOM.SLMF); }},
    {"GYROSCOPIC", 2, [](int, double) { return six_of(FRCCOM.CFGF); }},
    {"ADDED MASS INERTIA", 2, [](int, double) { return six_of(FRCCOM.AMIF); }},
    {"LINEAR DAMPING", 2, [](int, double) { return six_of(STFWRK.DMPF); }},
    {"DIFFRACTION", 2, [](int, double) { return six_of(STFWRK.DIFF); }},
    {"FROUDE KRYLOV", 2, [](int, double) { return six_of(STFWRK.FRKF); }},
    {"GRAVITY", 2, [](int is, double) { return Six{0, 0, -PHYCOM.GRAV * STSCOM.STRMAS(is), 0, 0, 0}; }},
    {"WAVE INERTIA", 2, [](int, double) { return six_of(STFWRK.WVIF); }},
    {"TOTAL CRANE HOOK", 2, [](int, double) { return six_of(CRNCOM.HAWF); }},
    {"TOTAL BALLAST", 2, [](int, double) { return Six{0, 0, FLDCOM.BALTOT(1), FLDCOM.BALTOT(2), FLDCOM.BALTOT(3), 0}; }},
    {"ROCKER PIN REACTION(RPA)", 2, rocker_pin_reaction},
    {"TRACK/WINCH FORCES", 2, track_winch_forces},
    {"ERROR PER TIMESTEP", 2, [](int is, double) { return column(LSTCOM.ERRPOS, is); }},
    {"TOTAL FORCE", 2, [](int is, double) {
       Six v{};
       for (int k = 1; k <= 6; ++k) v[k - 1] = SRECOM.TOTFRA(k) + SRECOM.HNGFRA(k, is);
       return v;
     }},
    {"CLEARANCE FROM SEA BED", 3, [](int, double zmin) { return Six{PHYCOM.DEPTH + zmin, 0, 0, 0, 0, 0}; }},
    {"WAVE ELEVATION AT ORIGIN", 3, wave_elevation_at_origin},
    {"HINGE REACTIONS(LOCAL)", 2, [](int is, double) { return column(SRECOM.HNGLOC, is); }},
    {"HINGE REACTIONS(FRA)", 2, [](int is, double) { return column(SRECOM.HNGFRA, is); }},
    {"FORCES BETWEEN J/LB(RPA)", 2, [](int is, double) { return signed_by(six_of(ROKCOM.BRGREA), is, 3); }},
    {"POSN OF ROCKER WRT BARGE", 4, [](int, double) { return Six{0, 0, 0, 0, ROKCOM.ROKROT, 0}; }},
    {"VEL  OF ROCKER WRT BARGE", 4, [](int, double) { return Six{0, 0, 0, 0, ROKCOM.ROKVEL, 0}; }},
    {"ACC  OF ROCKER WRT BARGE", 4, rocker_acceleration},
    {"ACTIVE  ROCKER: NONE", 0, nullptr},
    {"LIM ROT ROCKER", 0, nullptr},
    {"LIM ROT ALL ROCKERS", 0, nullptr},
    {"PIN REACTION FOR TRACKS", 0, nullptr},
    {"", 0, nullptr},
    {"", 0, nullptr},
    {"", 0, [](int is, double) { return signed_by(six_of(STFWRK.RREACT), is, 2); }},
}};
// clang-format on

/// Items whose values 4-6 are rotations (1-9, 24), and those whose value 5 is (31-33).
bool rotations_4_to_6(int n) { return n <= 9 || n == 24; }
bool rotation_5(int n) { return n >= 31 && n <= 33; }

std::string label24(int n) {
  std::string s = kItemTable[static_cast<std::size_t>(n - 1)].label;
  s.resize(24, ' ');
  return s;
}

double& rec(int n, int k) { return SRECOM.SRECOM(6 * (n - 1) + k); }

bool selected(int n, int is) { return PRTCOM.PRTITM(n, is) == 1; }

void fill_record(int is, double zmin) {
  for (int n = 1; n <= kItems; ++n) {
    const Item& it = kItemTable[static_cast<std::size_t>(n - 1)];
    if (it.source == nullptr) continue;
    const Six v = it.source(is, zmin);
    for (int k = 1; k <= 6; ++k) rec(n, k) = v[static_cast<std::size_t>(k - 1)];
  }
}

void heading() {
  const int u = UNITCOM.NPRT;
  NEWPAG();
  tw::fmt::print(u, "(A)", {" "});
  tw::fmt::print(u, "(' JOB TITLE-',A60)", {TIMCOM.JOBTTL.substr(0, 60)});
  tw::fmt::print(u, "(1X,125('-'))", {});
  tw::fmt::print(u, "(69X,'D E G R E E   O F   F R E E D O M         ')", {});
  tw::fmt::print(u, "(1X,'  TIME  RECORD STRUC    POSITION,FORCES   ')", {});
  tw::fmt::print(u,
                 "(1X,' (SECS) NUMBER NUMBER   AND MOMENTS AT    ','         X            Y            Z      ',"
                 "'        RX           RY           RZ      ')",
                 {});
  tw::fmt::print(u,
                 "(1X,'                        CENTRE OF GRAVITY ','        SURGE        SWAY         HEAVE   ',"
                 "'        ROLL         PITCH        YAW     ')",
                 {});
  tw::fmt::print(u, "(1X,125('-'))", {});
  PRTCOM.NPLINE = 10;
}

void print_row(int row_class, const std::string& label, const Six& w) {
  const int u = UNITCOM.NPRT;
  switch (row_class) {
    case 1:
      tw::fmt::print(u, "(22X,A24,F11.4,2F13.4,2X,3F13.4)", {label, w[0], w[1], w[2], w[3], w[4], w[5]});
      break;
    case 2:
      tw::fmt::print(u, "(22X,A24,1P,3E13.4,2X,3E13.4)", {label, w[0], w[1], w[2], w[3], w[4], w[5]});
      break;
    case 3:
      tw::fmt::print(u, "(22X,A24,24X,F13.4)", {label, w[0]});
      break;
    case 4:
      tw::fmt::print(u, "(22X,A24,52X,F13.4)", {label, w[4]});
      break;
    default:
      break;
  }
}

Six suppressed(Six w) {
  if (STNCOM.ISTEP == 1)
    for (double& x : w)
      if (std::abs(x) > kHuge) x = 0.0;
  return w;
}

constexpr double kSmallRot = 9.999999974752427E-7;  // 1.0E-6 in single precision

/// The lead barge's active-rocker status: which rocker the rotation has
/// reached and whether it opens, closes or stays at its last limit, with
/// that rocker's limit and the limit of all rockers; three rows (value 5:
/// the rocker, its limit and the sum of the limits in degrees) follow row R.
void rocker_status(int& r) {
  const int u = UNITCOM.NPRT;
  const double rot = ROKCOM.ROKROT;
  const int nrock = TRVCOM.NRKPIN;
  const std::string s34 = label24(34), s35 = label24(35);
  int k = 0;
  double limit = 0.0, all = 0.0;
  if (rot >= kSmallRot && (ROKCOM.NROKIN != 0 || TIMCOM.NCNPT != 0)) {
    double sum = 0.0;
    k = 4;
    for (int i = 1; i <= 3; ++i) {
      sum += LGECOM.RPST(3, i);
      if (rot < sum) {
        k = i;
        break;
      }
    }
    int status = 0;
    if (nrock < k) {
      status = 2;
      k = nrock;
    } else {
      status = rot >= SRECOM.ROTKPT ? 1 : 0;
    }
    static const char* kWords[3] = {"CLOSING", "OPENING", "STAYING"};
    tw::fmt::print(u, "(22X,A16,I2,1X,A7)", {s34.substr(0, 16), k, std::string(kWords[status])});
    SRECOM.ROTKPT = std::max(rot, 0.0);
    if (k >= 1 && k <= 4) {
      for (int i = 1; i <= std::min(nrock, LgeCom::MAXPIN); ++i) all += LGECOM.RPST(3, i);
      limit = k <= LgeCom::MAXPIN ? LGECOM.RPST(3, k) * kDeg : 0.0;
      all *= kDeg;
      tw::fmt::print(u, "(22X,A16,I2,58X,F13.4)", {s35.substr(0, 16), k, limit});
      tw::fmt::print(u, "(22X,A24,52X,F13.4)", {label24(36), all});
      limit = static_cast<double>(static_cast<float>(limit));
    } else {
      k = 0;
    }
  } else {
    if (rot >= kSmallRot)
      tw::fmt::print(u, "(22X,A8,A7,A7)", {s34.substr(8, 8), std::string("STAYING"), std::string(" OPEN. ")});
    else if (TRVCOM.ITRVLO == 1 || (rot < 0.0 && TIMCOM.NCNPT == 0))
      tw::fmt::print(u, "(22X,A8,A7)", {s34.substr(8, 8), std::string("CLOSED ")});
    else
      tw::fmt::print(u, "(22X,A20)", {s34.substr(0, 20)});
    SRECOM.ROTKPT = std::max(rot, 0.0);
  }
  const double rows[3] = {double(k), limit, all};
  for (double v : rows) {
    if (++r > SreCom::NROWMX) continue;
    for (int c = 1; c <= 6; ++c) SRECOM.PRTROW(c, r, 2) = 0.0;
    SRECOM.PRTROW(5, r, 2) = v;
  }
}

/// The item rows of structure IS; returns the rows stored.
int item_rows(int is, int istep) {
  const int u = UNITCOM.NPRT;
  int r = 0;
  for (int n = 1; n <= kItems; ++n) {
    if (!selected(n, is)) continue;
    // The lead barge prints its rocker status for item 34, with the limits
    // of items 35 and 36 in it.
    if (is == 2 && (n == 35 || n == 36)) continue;
    if (is == 2 && n == 34) {
      rocker_status(r);
      continue;
    }
    ++r;
    Six w{};
    for (int k = 1; k <= 6; ++k) w[static_cast<std::size_t>(k - 1)] = rec(n, k);
    w = suppressed(w);
    if (rotations_4_to_6(n))
      for (int k = 3; k < 6; ++k) w[static_cast<std::size_t>(k)] *= kDeg;
    if (rotation_5(n)) w[4] *= kDeg;
    if (r <= SreCom::NROWMX)
      for (int k = 1; k <= 6; ++k) SRECOM.PRTROW(k, r, is) = w[static_cast<std::size_t>(k - 1)];
    if (n == 40) continue;
    if (r == 1) {
      if (LSTCOM.NBACK == 1 && optflg(OPT_LDOP) == -1)
        tw::fmt::print(u, "(1X,'SECOND INTEGRATION STAGE USED FOR LOAD GENERATION')", {});
      tw::fmt::print(u, "(/1X,F7.2,I5,I7,2X,A24,F11.4,2F13.4,2X,3F13.4)",
                     {LSTCOM.TIMNOW, istep, is, label24(n), w[0], w[1], w[2], w[3], w[4], w[5]});
      continue;
    }
    print_row(kItemTable[static_cast<std::size_t>(n - 1)].row_class, label24(n), w);
    if (is == 2 && n == 22) {
      Six pin{};
      for (int k = 1; k <= 6; ++k) pin[static_cast<std::size_t>(k - 1)] = rec(40, k);
      print_row(2, label24(37), suppressed(pin));
    }
  }
  return r;
}

double* node_slot(int is, int s) {
  const std::size_t maxpn = static_cast<std::size_t>(std::max(PRTCOM.MAXPN, 0));
  const std::size_t at = 12 * (static_cast<std::size_t>(s - 1) + maxpn * static_cast<std::size_t>(is - 1));
  if (s > PRTCOM.MAXPN || at + 12 > SRECOM.NODRES.size()) return nullptr;
  return SRECOM.NODRES.data() + at;
}

void cross(const double a[3], const double b[3], double c[3]) {
  c[0] = a[1] * b[2] - a[2] * b[1];
  c[1] = a[2] * b[0] - a[0] * b[2];
  c[2] = a[0] * b[1] - a[1] * b[0];
}

double dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

void unit(double a[3]) {
  const double l = std::sqrt(dot(a, a));
  if (l > 0.0)
    for (int k = 0; k < 3; ++k) a[k] /= l;
}

/// The trace frame of the wave lines at X (rows: its axes): the identity,
/// or with a first frame node the unit vector from X to it as first axis,
/// and with a second one the third axis along the cross product of both
/// directions, the second completing the frame.
void wave_frame(int is, const double x[3], const int frame_nodes[2], double t[3][3]) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) t[i][j] = i == j ? 1.0 : 0.0;
  if (frame_nodes[0] <= 0) return;
  double p[3], d1[3];
  NODEPN(frame_nodes[0], is, p[0], p[1], p[2]);
  for (int k = 0; k < 3; ++k) d1[k] = p[k] - x[k];
  if (frame_nodes[1] <= 0) {
    double dc[9];
    DIRCOS(d1, dc);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) t[i][j] = dc[i + 3 * j];
    return;
  }
  double d2[3];
  NODEPN(frame_nodes[1], is, p[0], p[1], p[2]);
  for (int k = 0; k < 3; ++k) d2[k] = p[k] - x[k];
  unit(d1);
  cross(d1, d2, t[2]);
  unit(t[2]);
  cross(t[2], d1, t[1]);
  for (int k = 0; k < 3; ++k) t[0][k] = d1[k];
}

/// The wave-kinematics line of print-node row M (47 elevation, 48
/// velocity, 49 acceleration) at the node's position X, summed over the
/// waves, in the trace frame; relative values beside the absolute ones.
void wave_line(int m, int is, int user, const double x[3], const double v[3], const double a[3],
               const int frame_nodes[2]) {
  double eta = 0.0, uw[3] = {0, 0, 0}, gw[3] = {0, 0, 0};
  for (int i = 1; i <= WAVCOM.NWAVE; ++i) {
    CPWAVE(i);
    double e = 0.0, ui[3], gi[3];
    WVKINE(x, e, ui, gi);
    eta += e;
    for (int k = 0; k < 3; ++k) {
      uw[k] += ui[k];
      gw[k] += gi[k];
    }
  }
  const int u = UNITCOM.NPRT;
  ++PRTCOM.NPLINE;
  if (m == 47) {
    tw::fmt::print(u, "(22X,'WAVE AMPLTD -NODE',I6,F12.4,26X,F13.4)", {user, eta, eta - x[2]});
    return;
  }
  double t[3][3];
  wave_frame(is, x, frame_nodes, t);
  const double c[3] = {STSCOM.UCURX, STSCOM.UCURY, STSCOM.UCURZ};
  double w[3], rel[3];
  for (int k = 0; k < 3; ++k) {
    w[k] = m == 48 ? uw[k] : gw[k];
    rel[k] = m == 48 ? uw[k] - v[k] + c[k] : gw[k] - a[k];
  }
  tw::fmt::print(u, m == 48 ? "(22X,'WAVE VELCTY -NODE',I6,F12.4,5F13.4)" : "(22X,'WAVE ACCLTN -NODE',I6,F12.4,5F13.4)",
                 {user, dot(t[0], w), dot(t[1], w), dot(t[2], w), dot(t[0], rel), dot(t[1], rel), dot(t[2], rel)});
}

/// The print-node rows of structure IS: position, velocity and acceleration
/// of each of its print nodes as points of the rigid body.
void node_rows(int is, int wave_switch, const int frame_nodes[2]) {
  static const std::array<const char*, 3> kFormat = {"(22X,'POSITION    -NODE',I6,F12.4,2F13.4)",
                                                     "(22X,'VELOCITY    -NODE',I6,F12.4,2F13.4)",
                                                     "(22X,'ACCELERATION-NODE',I6,F12.4,2F13.4)"};
  const int u = UNITCOM.NPRT;
  for (int m = 47; m <= 49; ++m) {
    if (PRTCOM.PRTITM(m, is) == 0) continue;
    tw::fmt::print(u, "(A)", {" "});
    int s = 0;
    for (int j = 1; j <= StpCom::MAXPRN && STPCOM.PRNIDX(j) != 0; ++j) {
      if (STPCOM.PRNSTR(j) != is) continue;
      ++s;
      const int node = STPCOM.PRNIDX(j);
      double x[3];
      NODEPN(node, is, x[0], x[1], x[2]);
      double r[3], v[3], a[3];
      for (int k = 0; k < 3; ++k) r[k] = x[k] - STSCOM.STSPOS(k + 1, is);
      const double w[3] = {STSCOM.STSVEL(4, is), STSCOM.STSVEL(5, is), STSCOM.STSVEL(6, is)};
      const double al[3] = {STSCOM.STSACC(4, is), STSCOM.STSACC(5, is), STSCOM.STSACC(6, is)};
      double wr[3], ar[3], wwr[3];
      cross(w, r, wr);
      cross(al, r, ar);
      cross(w, wr, wwr);
      for (int k = 0; k < 3; ++k) {
        v[k] = STSCOM.STSVEL(k + 1, is) + wr[k];
        a[k] = STSCOM.STSACC(k + 1, is) + ar[k] + wwr[k];
      }
      const double* out = m == 47 ? x : m == 48 ? v : a;
      tw::fmt::print(u, kFormat[static_cast<std::size_t>(m - 47)], {NODCOM.NODNUM(node), out[0], out[1], out[2]});
      if (double* slot = node_slot(is, s))
        for (int k = 0; k < 3; ++k) slot[3 * (m - 47) + k] = out[k];
      if (wave_switch != 0) wave_line(m, is, NODCOM.NODNUM(node), x, v, a, frame_nodes);
    }
  }
}

/// The lines with an end on structure IS.
bool line_on(int i, int is) { return CRNCOM.LINIDX(1, i) == is || CRNCOM.LINIDX(3, i) == is; }

/// The line rows of structure IS: the force on its own end, the tension, and
/// for lines other than constant forces the extension beyond the unstretched
/// length.
void line_rows(int is) {
  const int u = UNITCOM.NPRT;
  tw::fmt::print(u, "(A)", {" "});
  ++PRTCOM.NPLINE;
  for (int i = 1; i <= CRNCOM.NCRLIN; ++i) {
    if (!line_on(i, is)) continue;
    const bool end1 = CRNCOM.LINIDX(1, i) == is;
    const int own = CRNCOM.LINIDX(end1 ? 2 : 4, i);
    const int far_is = CRNCOM.LINIDX(end1 ? 3 : 1, i);
    const int far_node = CRNCOM.LINIDX(end1 ? 4 : 2, i);
    double x1[3], x2[3] = {CRNCOM.LINVAL(3, i), CRNCOM.LINVAL(4, i), CRNCOM.LINVAL(5, i)};
    NODEPN(own, is, x1[0], x1[1], x1[2]);
    if (far_node > 0) NODEPN(far_node, far_is, x2[0], x2[1], x2[2]);
    const int f0 = end1 ? 1 : 4;
    const double f[3] = {CRNCOM.CABFRC(f0, i), CRNCOM.CABFRC(f0 + 1, i), CRNCOM.CABFRC(f0 + 2, i)};
    const double tension = std::sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2]);
    const double length =
        std::sqrt((x1[0] - x2[0]) * (x1[0] - x2[0]) + (x1[1] - x2[1]) * (x1[1] - x2[1]) + (x1[2] - x2[2]) * (x1[2] - x2[2]));
    if (CRNCOM.LINTYP(i) == 1)
      tw::fmt::print(u, "(22X,'FORCE      - LINE',I6,1X,1P,3E13.4,' TENSION=',E11.3)", {i, f[0], f[1], f[2], tension});
    else
      tw::fmt::print(u, "(22X,'FORCE      - LINE',I6,1X,1P,3E13.4,' TENSION=',E11.3,' EXTENSION=',0P,F10.4)",
                     {i, f[0], f[1], f[2], tension, length - CRNCOM.LINVAL(2, i)});
    ++PRTCOM.NPLINE;
  }
}

/// Trace lines of the step print: LABEL and N values, fixed (6F12.6) or
/// in exponent form (1P6E12.4).
void trace_fixed(const char* label, tw::CRef v, int n = 6) {
  const std::string text = label;  // the arguments refer to it
  std::vector<tw::fmt::Arg> a{text};
  for (int k = 1; k <= n; ++k) a.emplace_back(v(k));
  tw::fmt::print(UNITCOM.NTRC, "(A7,6F12.6)", a);
}
void trace_exp(const char* label, tw::CRef v, int n = 6) {
  const std::string text = label;
  std::vector<tw::fmt::Arg> a{text};
  for (int k = 1; k <= n; ++k) a.emplace_back(v(k));
  tw::fmt::print(UNITCOM.NTRC, "(A7,1P,6E12.4)", a);
}
/// The rows of a 3 x 3 column-major matrix under LABEL.
void trace_matrix(const char* label, const double m[9]) {
  for (int i = 0; i < 3; ++i) {
    const double row[3] = {m[i], m[i + 3], m[i + 6]};
    trace_fixed(i == 0 ? label : "       ", row, 3);
  }
}

/// The second barge relative to the lead barge, in the second barge's axes:
/// B (x2 - x3) and the angles of A transpose(B) (A, B the two barges'
/// ROTMAT), the velocity and acceleration differences turned by B.
void second_barge_relative(int level) {
  double a[9], b[9], m[9], ang2[3], ang3[3];
  for (int k = 0; k < 3; ++k) {
    ang2[k] = STSCOM.STSPOS(k + 4, 2);
    ang3[k] = STSCOM.STSPOS(k + 4, 3);
  }
  ROTMAT(ang2, a);
  ROTMAT(ang3, b);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      m[i + 3 * j] = 0.0;
      for (int k = 0; k < 3; ++k) m[i + 3 * j] += a[i + 3 * k] * b[j + 3 * k];
    }
  const auto turned = [&b](const tw::Mat1<double>& row, tw::Arr1<double>& out, int first, int count) {
    for (int half = 0; half < count; ++half)
      for (int i = 0; i < 3; ++i) {
        double v = 0.0;
        for (int k = 0; k < 3; ++k) {
          const int c = first + 3 * half + k;
          v += b[i + 3 * k] * (row(c, 2) - row(c, 3));
        }
        out(first + 3 * half + i) = v;
      }
  };
  turned(STSCOM.STSPOS, SRECOM.RELPOS, 1, 1);
  double ang[3];
  ANGXYZ(ang, m);
  for (int k = 0; k < 3; ++k) SRECOM.RELPOS(k + 4) = ang[k];
  turned(STSCOM.STSVEL, SRECOM.RELVEL, 1, 2);
  turned(STSCOM.STSACC, SRECOM.RELACC, 1, 2);
  if (level >= 4) {
    tw::launch::trace_text(" CALCULATION OF RELATIVE BARGE POSITION");
    trace_fixed(" POSN2R", SRECOM.RELPOS, 3);
    trace_matrix(" RABT  ", m);
    trace_fixed(" RBAPOS", SRECOM.RELPOS);
  }
}

/// The operative rocker pin, pin 1 before the jacket has pitched on any.
int operative_pin() { return LGECOM.NRPIN == 0 ? 1 : LGECOM.NRPIN; }

/// TOTFRA of structure IS on the rocker: its load terms (rocker-pin axes at
/// the pin) with SIGN times the support reaction added, turned back into
/// global axes and the moment carried to the centre of gravity.
void totfra_at_centre(int is, double sign) {
  double f[6], g[6], adct[9], arm[3], m[3];
  for (int k = 1; k <= 6; ++k) f[k - 1] = SRECOM.TOTFRA(k) + sign * TIMCOM.REACTF(k, 1);
  MATTRP(adct, LSTCOM.RPADC, 3);
  MATVEC(adct, f, g, 3);
  MATVEC(adct, f + 3, g + 3, 3);
  VECSUB(arm, LSTCOM.RPAORG, STSCOM.STSPOS.column(is), 3);
  VECCRS(arm, g, m);
  VECINC(g + 3, m, 3);
  CPYDBL(SRECOM.TOTFRA, g, 6);
}

/// The jacket relative to the rocker system, in rocker-pin axes: the angles
/// of its track axes against the barge's, the track point from the pin
/// less the pin's track height, and the velocity of the jacket's point at
/// the pin less the barge's, each body's rotation carried to the track point.
void jacket_relative(int level) {
  if (TIMCOM.NCNPT == 0) {
    for (int k = 1; k <= 6; ++k) TIMCOM.REACTF(k, 1) = 0.0;
    return;
  }
  const auto& tr = LSTCOM.RPADC;
  const int k = operative_pin();
  const double h = LGECOM.RPST(1, k);

  double kt[9], m[9], ang[3];
  MATTRP(kt, LGECOM.BTGDC, 3);
  MATMUL(LGECOM.JTGDC, kt, m, 3);
  ANGXZY(ang, m);
  double d[3];
  VECSUB(d, LGECOM.JTPOS, LSTCOM.RPAORG, 3);
  if (LGECOM.IROLL != 0) {
    // Rolling: the track point moves to the edge it rolls about.
    const double s = (LGECOM.IROLL == 1 ? -0.5 : 0.5) * LGECOM.TRKWID;
    for (int j = 1; j <= 3; ++j) d[j - 1] += s * LGECOM.JTGDC(2, j);
  }
  double rel[3];
  MATVEC(tr, d, rel, 3);
  rel[2] -= h;
  CPYDBL(SRECOM.RELPOS, rel, 3);
  CPYDBL(SRECOM.RELPOS.view().from(4), ang, 3);

  const bool turning = ROKCOM.LINCON == 1;
  const double e[3] = {turning ? LSTCOM.RPOSN(1) : 0.0, 0.0, h};
  double u[2][3], o[2][3], op[3] = {0, 0, 0};
  for (int b = 1; b <= 2; ++b) {
    double r[3], wr[3], v[3], oe[3];
    const tw::CRef vel = STSCOM.STSVEL.column(b);
    VECSUB(r, LSTCOM.RPAORG, STSCOM.STSPOS.column(b), 3);
    VECCRS(vel.from(4), r, wr);
    VECADD(v, vel, wr, 3);
    MATVEC(tr, v, u[b - 1], 3);
    MATVEC(tr, vel.from(4), o[b - 1], 3);
    if (b == 1) {
      CPYDBL(op, o[0], 3);
    } else if (!turning) {
      op[0] = o[1][0];
    } else {
      CPYDBL(op, o[1], 3);
      op[1] += ROKCOM.ROKVEL;
    }
    VECCRS(op, e, oe);
    VECINC(u[b - 1], oe, 3);
  }
  for (int j = 1; j <= 3; ++j) {
    SRECOM.RELVEL(j) = u[0][j - 1] - u[1][j - 1];
    SRECOM.RELVEL(j + 3) = o[0][j - 1] - o[1][j - 1];
  }
  if (optflg(OPT_CGAS) == 1) {
    CPYDBL(tw::DRef(LSTCOM.RPOSN), tw::CRef(SRECOM.RELPOS), 6);
    CPYDBL(tw::DRef(LSTCOM.RVEL), tw::CRef(SRECOM.RELVEL), 6);
  }
  CPYDBL(tw::DRef(SRECOM.RELACC), tw::CRef(LSTCOM.RACC), 6);
  totfra_at_centre(1, 1.0);

  if (level >= 4) {
    tw::launch::trace_text(" CALCULATION OF RELATIVE JACKET POSITION");
    trace_matrix(" XAJT  ", m);
    trace_fixed(" X1 R/P", d, 3);
    tw::fmt::print(UNITCOM.NTRC, "(A7,I6)", {" NROLL ", LGECOM.IROLL});
    trace_fixed(" TRPOSN", rel, 3);
  }
  if (level >= 3) {
    trace_fixed(" POSN  ", STSCOM.STSPOS.column(1));
    trace_fixed(" VEL   ", STSCOM.STSVEL.column(1));
    trace_fixed(" RPOSN ", LSTCOM.RPOSN);
    trace_fixed(" RVEL  ", LSTCOM.RVEL);
  }
}

/// The lead barge's rocker pin as a point of the barge: its position, the
/// barge's rotations, and its velocity and acceleration.
void lead_barge_pin(int level) {
  if (TIMCOM.NCNPT == 0) return;
  const int k = operative_pin();
  double p[3] = {LGECOM.RPNPOS(1, k), LGECOM.RPNPOS(2, k), LGECOM.RPNPOS(3, k)};
  NODEPN(0, 2, p[0], p[1], p[2]);
  const tw::CRef vel = STSCOM.STSVEL.column(2), acc = STSCOM.STSACC.column(2);
  double r[3], wr[3], wwr[3], ar[3];
  VECSUB(r, p, STSCOM.STSPOS.column(2), 3);
  VECCRS(vel.from(4), r, wr);
  VECCRS(vel.from(4), wr, wwr);
  VECCRS(acc.from(4), r, ar);
  for (int j = 1; j <= 3; ++j) {
    SRECOM.RPNPSN(j) = p[j - 1];
    SRECOM.RPNPSN(j + 3) = STSCOM.STSPOS(j + 3, 2);
    SRECOM.RPNVEL(j) = vel(j) + wr[j - 1];
    SRECOM.RPNVEL(j + 3) = vel(j + 3);
    SRECOM.RPNACC(j) = acc(j) + wwr[j - 1] + ar[j - 1];
    SRECOM.RPNACC(j + 3) = acc(j + 3);
  }
  totfra_at_centre(2, -1.0);
  if (level >= 3) {
    tw::launch::trace_text(" CALCULATION OF ROCKER PIN PSN/VEL/ACC");
    trace_fixed(" RPNPSN", SRECOM.RPNPSN);
    trace_fixed(" RPNVEL", SRECOM.RPNVEL);
  }
}

/// The first hinge's reaction on barge IS in the fixed reference axes (the
/// lead barge takes it negated) and in the barge's hinge axes, B = ROTMAT(0,
/// 0, -PI/2) times the direction cosines of its hinge line; the fixed-axes
/// moment then carried to the barge's centre of gravity.
void hinge_reactions(int is, int level) {
  const double* hm = &ROKCOM.HNGTRN(1, 1, 1);
  const double sign = is == 2 ? -1.0 : 1.0;
  double fra[6];
  MATVEC(hm, TIMCOM.REACTF.column(3), fra, 3);
  MATVEC(hm, TIMCOM.REACTF.column(3).from(4), fra + 3, 3);
  for (double& x : fra) x *= sign;
  const int side = is - 1;
  double q1[3] = {0, 0, 0}, q2[3] = {0, 0, 0};
  NODEPN(ROKCOM.ihnode(2, side, 1), is, q1[0], q1[1], q1[2]);
  NODEPN(ROKCOM.ihnode(3, side, 1), is, q2[0], q2[1], q2[2]);
  double dq[3], dc[9], turn[9], b[9];
  VECSUB(dq, q2, q1, 3);
  DIRCOS(dq, dc);
  const double quarter[3] = {0.0, 0.0, -PHYCOM.PI / 2.0};
  ROTMAT(quarter, turn);
  MATMUL(turn, dc, b, 3);
  double local[6];
  MATVEC(b, fra, local, 3);
  MATVEC(b, fra + 3, local + 3, 3);
  double arm[3], m[3];
  VECSUB(arm, q1, STSCOM.STSPOS.column(is), 3);
  VECCRS(arm, fra, m);
  VECINC(fra + 3, m, 3);
  CPYDBL(SRECOM.HNGFRA.column(is), fra, 6);
  CPYDBL(SRECOM.HNGLOC.column(is), local, 6);
  if (level >= 3) {
    tw::launch::trace_text(is == 2 ? " TOTAL FORCES AT HINGE FOR BARGE 1" : " TOTAL FORCES AT HINGE FOR BARGE 2");
    trace_fixed(" HNODE1", q1, 3);
    trace_fixed(" HNODE2", q2, 3);
    trace_exp(" FRA   ", fra);
    trace_exp(" LOCAL ", local);
    trace_matrix(" DIRCOS", dc);
  }
}

int print_nodes_of(int is) {
  int n = 0;
  for (int j = 1; j <= StpCom::MAXPRN && STPCOM.PRNIDX(j) != 0; ++j)
    if (STPCOM.PRNSTR(j) == is) ++n;
  return n;
}

}  // namespace

void PRINT1(int IS, double /*ZMAX*/, double ZMIN, int ISTEP) {
  SRECOM.SRECOM.fill(0.0);
  for (int r = 1; r <= SreCom::NROWMX; ++r)
    for (int k = 1; k <= 6; ++k) SRECOM.PRTROW(k, r, IS) = 0.0;

  const int level = tw::trace_level("PRINT1  ");
  if (level >= 1) {
    tw::fmt::print(UNITCOM.NTRC, "(A)", {""});
    tw::launch::trace_name("PRINT1  ");
    tw::launch::trace_text(" NSI NUMREC NPREV NCONST");
    tw::fmt::print(UNITCOM.NTRC, "(4I5)", {IS, ISTEP, PRTCOM.PRTINT, ROKCOM.NCONST});
  }

  // Only the predictor pass prints, unless PBIS asks for both; the
  // load-output pass always does.
  if (optflg(OPT_PBIS) == 0 && LSTCOM.NBACK != 0 && optflg(OPT_LDOP) >= 0) return;
  const int interval = std::max(PRTCOM.PRTINT, 1);
  const bool iprint = (ISTEP - 1) % interval == 0;

  int lineps = 0;
  for (int n = 1; n <= kItems; ++n) lineps += PRTCOM.PRTITM(n, IS);
  for (int i = 1; i <= CRNCOM.NCRLIN; ++i)
    if (line_on(i, IS)) ++lineps;
  const int nnodes = print_nodes_of(IS);
  if (level >= 2) {
    const int t = UNITCOM.NTRC;
    int nh = 0;
    for (int i = 1; i <= CRNCOM.NCRLIN; ++i)
      if (line_on(i, IS)) ++nh;
    tw::fmt::print(t, "(' IPRINT',I5)", {iprint ? 1 : 0});
    tw::fmt::print(t, "(' NPLINE',I5)", {PRTCOM.NPLINE});
    std::vector<tw::fmt::Arg> iopr;
    for (int n = 1; n <= 50; ++n) iopr.emplace_back(PRTCOM.PRTITM(n, IS));
    tw::fmt::print(t, "(' IOPR  ',10I5/(7X,10I5))", iopr);
    tw::fmt::print(t, "(' LINEPS',I6)", {lineps});
    tw::fmt::print(t, "(' NHAWS ',I6)", {CRNCOM.NCRLIN});
    tw::fmt::print(t, "(' NH    ',I6)", {nh});
    tw::fmt::print(t, "(' NNODES',I6)", {nnodes});
  }

  for (tw::Arr1<double>* v :
       {&SRECOM.RELPOS, &SRECOM.RELVEL, &SRECOM.RELACC, &SRECOM.RPNPSN, &SRECOM.RPNVEL, &SRECOM.RPNACC})
    v->fill(0.0);
  SRECOM.HNGFRA.fill(0.0);
  SRECOM.HNGLOC.fill(0.0);
  for (int k = 1; k <= 6; ++k) SRECOM.TOTFRA(k) = SOLCOM.TOTF(6 * IS - 6 + k);
  if (level >= 3) trace_exp(" TOTFRA", SRECOM.TOTFRA);

  // The motions relative to the neighbours, and the hinge reactions.
  if (IS == 1) jacket_relative(level);
  if (IS == 2) lead_barge_pin(level);
  if (IS == 3) second_barge_relative(level);
  if (ROKCOM.NCONST != 0 && (IS == 3 || (IS == 2 && STSCOM.NSTRUC > 2))) hinge_reactions(IS, level);
  fill_record(IS, ZMIN);
  if (!iprint) return;

  if (56 - PRTCOM.NPLINE <= lineps || IS == 1) heading();
  const int r = item_rows(IS, ISTEP);
  SRECOM.NROW(IS) = std::min(r, int{SreCom::NROWMX});
  PRTCOM.NPLINE += r;
  if (nnodes != 0) {
    const int row = tw::trace_row("PRINT1  ");
    const int wave_switch = row > 0 ? TRCCOM.ITRACE(2, row) : 0;
    const int frame_nodes[2] = {row > 0 ? TRCCOM.ITRACE(3, row) : 0, row > 0 ? TRCCOM.ITRACE(4, row) : 0};
    node_rows(IS, wave_switch, frame_nodes);
  }
  if (PRTCOM.PRTITM(50, IS) != 0 && CRNCOM.NCRLIN != 0) line_rows(IS);
  if (optflg(OPT_VTFF) == 1) PTTHIS(IS, LSTCOM.TIMNOW, "FORMATTED");
}

void PTTHIS(int IS, double /*TIME*/, std::string_view /*TEXT*/) {
  const int t = STNCOM.ISTEP;
  const int stride = SRECOM.PLTSTR;
  if (t < 1 || t > SRECOM.PLTNST || IS < 1 || IS > 3 || stride <= 0) return;
  const std::size_t base = static_cast<std::size_t>(stride) *
                           (static_cast<std::size_t>(t - 1) + static_cast<std::size_t>(SRECOM.PLTNST) * (IS - 1));
  if (base + static_cast<std::size_t>(stride) > SRECOM.PLTRES.size()) return;
  double* col = SRECOM.PLTRES.data() + base;
  int c = 0;
  for (int q = 1; q <= SRECOM.NROW(IS); ++q)
    for (int k = 1; k <= 6; ++k) col[c++] = SRECOM.PRTROW(k, q, IS);
  const int nnodes = std::min(print_nodes_of(IS), PRTCOM.MAXPN);
  for (int s = 1; s <= nnodes; ++s) {
    const double* slot = node_slot(IS, s);
    if (slot == nullptr || c + 12 > stride) break;
    for (int k = 0; k < 12; ++k) col[c++] = slot[k];
  }
}

namespace tw::output {

int plot_stride() { return 6 * SreCom::NROWMX + 12 * std::max(PRTCOM.MAXPN, 0); }

void allocate_step_work() {
  SRECOM.NODRES.assign(static_cast<std::size_t>(3 * 12 * std::max(PRTCOM.MAXPN, 0)), 0.0);
  SRECOM.PLTRES.clear();
  SRECOM.PLTSTR = plot_stride();
  SRECOM.PLTNST = std::max(STPCOM.NSTEP, 0);
  if (optflg(OPT_VTFF) == 1)
    SRECOM.PLTRES.assign(static_cast<std::size_t>(SRECOM.PLTSTR) * static_cast<std::size_t>(SRECOM.PLTNST) *
                             static_cast<std::size_t>(STSCOM.NSTRUC + 1),
                         0.0);
}

void release_step_work() {
  SRECOM.NODRES = {};
  SRECOM.PLTRES = {};
  SRECOM.PLTNST = 0;
}

}  // namespace tw::output
