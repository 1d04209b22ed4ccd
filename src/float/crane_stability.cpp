// The stability values of a structure hanging from the lines of its
// crane-hook sequence: the hydrostatic stiffness and the hawser stiffness
// together, about the centre of rotation they define and their principal
// axes.
#include <cmath>

#include "common/crncom.h"
#include "common/fltcom.h"
#include "common/frccom.h"
#include "common/hydcom.h"
#include "common/phycom.h"
#include "common/stscom.h"
#include "float/equilibrium.h"
#include "launch/launch_trace.h"
#include "main/utilities.h"
#include "numerics/rotations.h"

namespace {

using tw::launch::trace_name;
using tw::launch::trace_rows;
using tw::launch::trace_values;

constexpr double kNoHookForce = double(1.0e-10f);  ///< a smaller vertical hook force hangs nothing

}  // namespace

void CSACRA(int NSI, int ICRN) {
  const int lev = tw::trace_level("CSACRA  ");
  if (lev >= 1) {
    trace_name("CSACRA  ");
    tw::launch::trace_ints(" NSI ICRN", {NSI, ICRN});
  }
  const CrnCom& c = CRNCOM;
  if (ICRN < 1 || ICRN > CrnCom::MAXSEQ || c.LINSEQ(ICRN) <= 0) return;
  const double fz = c.HAWF(3);
  if (std::fabs(fz) < kNoHookForce) return;

  const double s1 = HYDCOM.HYDBLK(HydCom::kFirstMomentSum), s2 = HYDCOM.HYDBLK(HydCom::kFirstMomentSum + 1),
               s3 = HYDCOM.HYDBLK(HydCom::kFirstMomentSum + 2);
  const tw::Arr3<double>& haw = c.HAWSTF;
  const double a = c.HAWF(4) / fz;
  const double b = FRCCOM.HSTF(3) + fz;
  const double w = PHYCOM.GRAV * STSCOM.STRMAS(NSI);
  const double cz = fz * STSCOM.STSPOS(3, NSI) + haw(4, 4, NSI) - a * a * haw(3, 3, NSI);

  // The point of action of the buoyancy and the hook forces together.
  double poa[3] = {0.0, 0.0, 0.0};
  if (b != 0.0) {
    poa[0] = -(s2 + c.HAWF(5)) / b;
    poa[1] = (s1 + c.HAWF(4)) / b;
    poa[2] = (s3 + cz) / b;
  }

  double k[36];
  for (int j = 1; j <= 6; ++j)
    for (int i = 1; i <= 6; ++i) k[(i - 1) + 6 * (j - 1)] = FLTCOM.HYDSTF(i, j) + haw(i, j, NSI);
  auto kk = [&](int i, int j) { return k[(i - 1) + 6 * (j - 1)]; };
  double xf = 0.0, yf = 0.0;
  if (kk(3, 3) != 0.0) {
    xf = -kk(3, 5) / kk(3, 3);
    yf = kk(3, 4) / kk(3, 3);
  }
  // The rotational block moved to the centre of rotation.
  double r[9];
  for (int j = 1; j <= 3; ++j)
    for (int i = 1; i <= 3; ++i) r[(i - 1) + 3 * (j - 1)] = kk(i + 3, j + 3);
  r[0] -= yf * yf * kk(3, 3);
  r[4] -= xf * xf * kk(3, 3);
  r[3] += kk(3, 3) * xf * yf;
  r[1] = r[3];
  const double y2 = 2.0 * r[3], x2 = r[4] - r[0];
  const double phi = y2 == 0.0 && x2 == 0.0 ? 0.0 : 0.5 * std::atan2(y2, x2);
  // R' = A^T R A, A global to local of the turn phi about z.
  const double ang[3] = {0.0, 0.0, phi};
  double t[9], rp[2] = {0.0, 0.0};
  ROTMAT(ang, t);
  for (int m = 0; m < 2; ++m)
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) rp[m] += t[i + 3 * m] * r[i + 3 * j] * t[j + 3 * m];

  tw::Arr1<double>& sum = FLTCOM.HYDSUM;
  const double values[10] = {poa[0], poa[1], poa[2], xf, yf, rp[0] / w, rp[1] / w, rp[0], rp[1], phi};
  for (int i = 1; i <= 10; ++i) sum(i) = values[i - 1];

  if (lev >= 2) {
    const double tot[4] = {b, poa[0], poa[1], poa[2]};
    trace_values(" TOT Z FORCE PNT AC", tot, 4);
    const double cor[2] = {xf, yf};
    trace_values(" CENROX/Y", cor, 2);
    trace_values(" GCSX/Y", &sum(6), 2);
    trace_values(" CSPMX/Y", &sum(8), 2);
    trace_values(" PHICS", &phi, 1);
  }
  if (lev >= 3) {
    trace_rows(" HYDSTF", FLTCOM.HYDSTF);
    trace_rows(" HAWSTF", CRNCOM.HAWSTF.slice(NSI));
    trace_rows(" HY+HAW", k);
    const double ac[2] = {a, cz};
    trace_values(" YH ZHM", ac, 2);
  }
}
