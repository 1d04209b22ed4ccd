// CFVTUB, the water level of a flooded member or supermember in the launch.
//
// The elements of a supermember share one free surface.  The volume their
// bores hold below a level is tabulated at eleven levels from the lowest to
// the highest corner of the elements' walls; the level of the flooded volume
// is interpolated in the table (volume as abscissa), the volume below it
// integrated again, and each such point added to the table until the two
// volumes agree.  The water's weight acts at the centre of the volume found;
// its mass moves with the structure as a rigid body.
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/cutcom.h"
#include "common/d13com.h"
#include "common/elmcom.h"
#include "common/fldcom.h"
#include "common/flocom.h"
#include "common/frccom.h"
#include "common/hydcom.h"
#include "common/lstcom.h"
#include "common/phycom.h"
#include "common/sizcom.h"
#include "common/stfwrk.h"
#include "common/stpcom.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "common/trccom.h"
#include "common/unitcom.h"
#include "decks/options.h"
#include "float/analysis_messages.h"
#include "flooding/flooding.h"
#include "hydro/vented_geometry.h"
#include "main/messages.h"
#include "main/trace_lines.h"
#include "main/utilities.h"
#include "numerics/node_transforms.h"

namespace {

using tw::flood::Vec3;

constexpr int kRecord = 14;       ///< values of an element record (the MEMB layout and two more)
constexpr int kLevels = 11;       ///< levels of the first table
constexpr int kMaxIterations = 40;
constexpr int kTable = kLevels + kMaxIterations;  ///< points the table can hold
constexpr double kSmall = double(1.0e-4f);        ///< share of the volume (and of the diameter) taken as nothing
constexpr double kFirstShareLow = double(1.0e-4f);  ///< volume shares of the table's second level ...
constexpr double kFirstShareHigh = double(0.1f);    ///< ... between which the first interval is halved
constexpr double kConverged = double(1.0e-4f);      ///< volume error, as a share of the total volume
constexpr double kTooClose = double(1.0e-7f);       ///< volume difference to a table point, as a share
constexpr int kPageLines = 2;  ///< lines an analysis message takes on the page

/// The trace of this call: the level, and the print switches of HYTUBE and
/// CUBINT.  A TRACE entry may keep its level to one element, one step and
/// every n-th step; other calls take the default level.
struct Trace {
  int level = 0, hytube = 0, cubint = 0;
};

Trace trace_of(int iel) {
  Trace t;
  const int row = tw::trace_row("CFVTUB  ");
  t.level = tw::trace_level("CFVTUB  ");
  if (row == 0) return t;
  const int only = TRCCOM.ITRACE(2, row), step = TRCCOM.ITRACE(3, row), every = TRCCOM.ITRACE(4, row);
  const int itime = STPCOM.ITIME;
  const bool admitted =
      (only <= 0 || only == iel) && (step <= 0 || step == itime) && (every <= 0 || itime % every == 0);
  if (!admitted) {
    t.level = optflg(OPT_TRC1);
    return t;
  }
  t.hytube = TRCCOM.ITRACE(5, row);
  t.cubint = TRCCOM.ITRACE(6, row);
  return t;
}

/// Record K (1-based) of the records RECS, lowered by H, and the HYTUBE
/// volume and centre of its part below the level.
double volume_below(const std::vector<double>& recs, int k, double h, const Trace& tr, Vec3* centre = nullptr) {
  double rec[kRecord];
  std::copy_n(recs.begin() + static_cast<std::ptrdiff_t>(kRecord * (k - 1)), kRecord, rec);
  if (centre != nullptr) *centre = {0.0, 0.0, 0.0};
  // An element without length or bore holds nothing (and has no axis).
  if (!(rec[11] > 0.0) || !(rec[6] > 0.0)) return 0.0;
  rec[2] -= h;
  rec[5] -= h;
  double vol = 0.0, cb[3] = {};
  HYTUBE(UNITCOM.NTRC, tr.hytube, rec, vol, cb);
  if (centre != nullptr) *centre = {cb[0], cb[1], cb[2]};
  return vol;
}

}  // namespace

void CFVTUB(int MODE, int IS, int IEL, int& ISTAT) {
  // Flooded members belong to the jacket and the barges only.
  if (IS < 1 || IS > StsCom::MAXSTR || IEL < 1 || IEL > SizCom::MAXELE) return;
  const int m = ELMCOM.ELMTOP(3, IEL);
  if (m < 1 || m > FloCom::MAXMEM) return;
  // A supermember is handled from its master; in a sub-step only the valved
  // members that have not settled for the step.
  const int kind = tw::flood::member_kind(IEL, m);
  if (kind == tw::flood::kSmem) return;
  if (!(STFWRK.ISUB < 1 || (kind == tw::flood::kVtube && FLOCOM.ICFVAR(8, m) != 1))) return;
  const Trace tr = trace_of(IEL);
  const int u = UNITCOM.NTRC;
  if (tr.level >= 1) {
    tw::trace::line("");
    tw::trace::line(" *CFVTUB  *");
    tw::trace::line(" NSI IJ2 NCS IDTV NBACKV");
    const int ids[5] = {IS, IEL, ISTAT, STFWRK.ISUB, LSTCOM.NBACK};
    tw::trace::ints("", ids, 5);
  }
  double entry_words[4];
  for (int k = 0; k < 4; ++k) entry_words[k] = HYDCOM.HYDBLK(k + 1);

  // 1. The member and its content.
  const int n = std::clamp(FLOCOM.ICFPAR(7, m), 1, FloCom::MAXMEM - m + 1);
  const double tvol = FLOCOM.CFPROP(1, m);
  const double smalld = FLOCOM.CFPROP(7, m) * kSmall;
  const double rho = FLOCOM.CFPROP(8, m);
  const double v = FLOCOM.RCFVAR(1, m);
  if (!(tvol > 0.0)) {
    // A member without bore holds no water: no level and no loads.
    if (MODE == 0)
      for (int k = 1; k <= 4; ++k) HYDCOM.HYDBLK(k) = 0.0;
    return;
  }

  // 2. The element records: the stored ends where the structure now is, the
  // bore as a solid tube.
  std::vector<double> recs(static_cast<std::size_t>(kRecord * n), 0.0);
  for (int k = 1; k <= n; ++k) {
    const int r = m + k - 1;
    double* rec = recs.data() + kRecord * (k - 1);
    for (int e = 1; e <= 2; ++e) {
      double x = FLOCOM.CFCOOR(1, e, r), y = FLOCOM.CFCOOR(2, e, r), z = FLOCOM.CFCOOR(3, e, r);
      NODEPN(0, IS, x, y, z);
      rec[3 * (e - 1)] = x;
      rec[3 * (e - 1) + 1] = y;
      rec[3 * (e - 1) + 2] = z;
    }
    rec[6] = FLOCOM.CFPROP(7, r);
    rec[11] = FLOCOM.CFPROP(6, r);
    rec[12] = rec[13] = FLOCOM.CFPROP(5, r);
  }
  if (tr.level >= 4) {
    tw::trace::line(" INITIAL VARIABLES");
    const int ids[2] = {m, n};
    tw::trace::ints(" MEMBER NELEMS", ids, 2);
    const double vals[5] = {tvol, kSmall * tvol, smalld, rho, v};
    tw::trace::reals(" TVOL SMALL SMALLD RHO V", vals, 5);
    tw::trace::line(" PROP - COUT VARIABLES");
    for (int k = 1; k <= n; ++k) tw::trace::reals(" RECORD", recs.data() + kRecord * (k - 1), kRecord);
  }

  // 3. The corner heights of the elements' walls.
  std::vector<double> zcorn(static_cast<std::size_t>(4 * n), 0.0);
  MEMZEX(recs.data(), kRecord, n, zcorn.data());
  if (tr.level >= 4) tw::trace::reals(" ZCORN ", zcorn.data(), 4 * n);

  // 4. Elements that slope against the others may hold water apart.  The
  // slope runs from an element's end 1 to its end 2: the corners of MEMZEX
  // are ordered by height and carry no direction.
  if (n > 1) {
    std::vector<double> slope(static_cast<std::size_t>(n), 0.0);
    double ref = 0.0;
    for (int k = 1; k <= n; ++k) {
      const double* rec = recs.data() + kRecord * (k - 1);
      const double len = rec[11];
      const double rise = zcorn[static_cast<std::size_t>(4 * (k - 1) + 2)] - zcorn[static_cast<std::size_t>(4 * (k - 1))];
      double s = len != 0.0 ? rise / len : 0.0;
      if (rec[5] < rec[2]) s = -s;
      slope[static_cast<std::size_t>(k - 1)] = s;
      if (std::fabs(s) > ref) ref = s;
    }
    if (std::fabs(ref) < smalld) ref = 0.0;
    if (tr.level >= 4) tw::trace::reals(" SLOPES", slope.data(), n);
    for (int k = 1; k <= n; ++k) {
      if (slope[static_cast<std::size_t>(k - 1)] * ref < 0.0) {
        ANLMSG(0, 19, D13COM.VLVNAM(m), 0, 0.0);
        TIMCOM.NPGLIN = TIMCOM.NPGLIN + kPageLines;
      }
    }
  }

  // 5. The first table: eleven levels over the corners' height.
  double zmax = 0.0, zmin = 0.0;
  MAXMIN(zcorn.data(), 4 * n, zmax, zmin);
  double xdep[kTable + 1] = {}, yvol[kTable + 1] = {};
  FILSEQ(zmin, (zmax - zmin) / (kLevels - 1), xdep, kLevels);
  for (int i = 1; i <= kLevels; ++i) {
    double sum = 0.0;
    for (int k = 1; k <= n; ++k) sum += volume_below(recs, k, xdep[i - 1], tr);
    yvol[i - 1] = sum;
  }
  int npts = kLevels;
  if (tr.level >= 4) {
    tw::trace::line(" INITIAL SET OF DEPTHS AND VOLUMES");
    tw::trace::reals(" XDEP  ", xdep, npts);
    tw::trace::reals(" YVOL  ", yvol, npts);
  }

  // 6. The level of the flooded volume.
  bool found = false;
  double h = zmin;
  Vec3 centre{};
  for (int it = 1; it <= kMaxIterations && !found; ++it) {
    double res[3] = {h, 0.0, 0.0};
    int32_t nerrc = 0;
    CUBINT(v, yvol, xdep, npts, res, 1, nerrc, u, tr.cubint);
    h = res[0];
    // Near the bottom the cubic is poor: the first interval is halved instead.
    if (yvol[1] > 0.0) {
      const double r = v / yvol[1];
      if (r > kFirstShareLow && r < kFirstShareHigh) h = 0.5 * (xdep[0] + xdep[1]);
    }
    double vs = 0.0;
    Vec3 moment{};
    std::vector<double> vols(static_cast<std::size_t>(n), 0.0);
    for (int k = 1; k <= n; ++k) {
      Vec3 ck{};
      const double vk = volume_below(recs, k, h, tr, &ck);
      vols[static_cast<std::size_t>(k - 1)] = vk;
      FLOCOM.RCFVAR(4, m + k - 1) = vk;
      FLOCOM.RCFVAR(5, m + k - 1) = vk * rho;
      vs += vk;
      for (int j = 0; j < 3; ++j) moment[static_cast<std::size_t>(j)] += vk * ck[static_cast<std::size_t>(j)];
    }
    centre = {0.0, 0.0, 0.0};
    if (vs != 0.0)
      for (int j = 0; j < 3; ++j) centre[static_cast<std::size_t>(j)] = moment[static_cast<std::size_t>(j)] / vs;
    const double ern = std::fabs(v - vs) / tvol;
    if (tr.level >= 4) {
      tw::trace::integer(" ITERATION NUMBER =", it);
      const double vals[4] = {h, vs, v, ern};
      tw::trace::reals(" LEVEL VS V ERN", vals, 4);
      tw::trace::line(" INDIVIDUAL VOLUMES FLOODED");
      tw::trace::reals("", vols.data(), n);
    }
    if (ern < kConverged) {
      found = true;
      break;
    }
    // The new point goes before the first table volume it does not exceed.
    int pos = 0;
    for (int i = 2; i <= npts; ++i) {
      const double diff = (vs - yvol[i - 1]) / tvol;
      if (std::fabs(diff) < kTooClose) {
        MSGSYA(13, i, 0, 0, diff);
        continue;
      }
      if (diff <= 0.0) {
        pos = i;
        break;
      }
    }
    if (pos == 0) {
      MSGSYA(12, m, 0, 0, 0.0);
      return;
    }
    INSSLT(xdep, npts, pos, 1);
    INSSLT(yvol, npts, pos, 1);
    xdep[pos - 1] = h;
    yvol[pos - 1] = vs;
    ++npts;
  }
  if (!found) {
    MSGSYA(11, 0, 0, 0, 0.0);
    return;
  }
  CUTCOM.XB = centre[0];
  CUTCOM.YB = centre[1];
  CUTCOM.ZB = centre[2] + h;
  FLOCOM.CFZVAR(1, m) = h;

  // 7. A sub-step needs the level only.
  if (MODE == 1) return;

  // 8. The water's weight at its centre and its mass, about the structure's position.
  const Vec3 pos = {STSCOM.STSPOS(1, IS), STSCOM.STSPOS(2, IS), STSCOM.STSPOS(3, IS)};
  const Vec3 c = {CUTCOM.XB, CUTCOM.YB, CUTCOM.ZB};
  const Vec3 r = {c[0] - pos[0], c[1] - pos[1], c[2] - pos[2]};
  const double fw = -PHYCOM.GRAV * rho * v;
  const std::array<double, 4> words = tw::flood::weight_words(fw, c, pos);
  for (int k = 1; k <= 4; ++k) {
    HYDCOM.HYDBLK(k) = words[static_cast<std::size_t>(k - 1)];
    FLDCOM.BALTOT(k) += words[static_cast<std::size_t>(k - 1)];
  }
  FRCCOM.HSTF(3) += words[0];
  FRCCOM.HSTF(4) += words[1];
  FRCCOM.HSTF(5) += words[2];
  const std::array<double, 36> mass = tw::flood::rigid_body_mass(v * rho, r);
  for (int k = 0; k < 36; ++k) HYDCOM.ADDM.data()[k] += mass[static_cast<std::size_t>(k)];

  if (tr.level >= 2) {
    tw::trace::line(" BUOYANCY FORCES AND ADD/MASS-ELEMENT");
    tw::trace::reals(" B2XYZD", words.data(), 4);
    // Against the column of CFTUBE, as a share of the full member's weight.
    const double full = PHYCOM.GRAV * tvol * rho;
    double change[4] = {};
    if (full != 0.0)
      for (int k = 0; k < 4; ++k) change[k] = (words[static_cast<std::size_t>(k)] - entry_words[k]) / full;
    tw::trace::reals(" CHANGE", change, 4);
    tw::trace::reals(" ADDL  ", mass.data(), 36);
  }
}
