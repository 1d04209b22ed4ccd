// Rigid-body hydrodynamic forces from the coefficient tables of deck 15.
#include "launch/coefficient_forces.h"

#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "common/cwvcom.h"
#include "common/d15com.h"
#include "common/frccom.h"
#include "common/hydcom.h"
#include "common/lstcom.h"
#include "common/phycom.h"
#include "common/stfwrk.h"
#include "common/stscom.h"
#include "common/unitcom.h"
#include "common/wavcom.h"
#include "framework/fortran_format.h"
#include "hydro/waves.h"
#include "launch/structure_axes.h"
#include "main/utilities.h"
#include "numerics/gauss.h"
#include "numerics/vecmat.h"

using tw::CRef;
using tw::DRef;

namespace {

constexpr int kHeadings = D15Com::NHEAD;

// ---- Trace lines of the four routines ----
void trace_header(std::string_view name, int is, int istep) {
  tw::fmt::print(UNITCOM.NTRC, "(A,A8,A,2I5)", {" *", name, "* NSI ISTEP", is, istep});
}
void trace_vector(std::string_view label, CRef v, int n) {
  std::vector<tw::fmt::Arg> args{label};
  for (int i = 1; i <= n; ++i) args.emplace_back(v(i));
  tw::fmt::print(UNITCOM.NTRC, "(A,1P,9E13.5)", args);
}
// A matrix of NR rows and NC columns (column-major), one row a line.
void trace_matrix(std::string_view label, CRef m, int nr, int nc) {
  tw::fmt::print(UNITCOM.NTRC, "(A)", {label});
  for (int i = 1; i <= nr; ++i) {
    std::vector<tw::fmt::Arg> args;
    for (int j = 1; j <= nc; ++j) args.emplace_back(m(i + (j - 1) * nr));
    tw::fmt::print(UNITCOM.NTRC, "(1P,9E13.5)", args);
  }
}

// The six-vector G of global axes in body axes, (T^T G(1:3), T^T G(4:6)).
void global_to_body(int is, CRef g, DRef out) {
  double t[9], tt[9];
  tw::launch::get_tmat(is, t);
  MATTRP(tt, t, 3);
  MATVEC(tt, g, out, 3);
  MATVEC(tt, g.from(4), out.from(4), 3);
}

// The routine's entry: its trace level, and the header line from level 1.
int enter(std::string_view name, int is, int istep) {
  const int level = tw::trace_level(name);
  if (level >= 1) trace_header(name, is, istep);
  return level;
}

// Adds the body-axes force F of structure IS, turned to global, to SUM;
// traced under LABEL from level 2, with the body vectors IN (its input,
// labelled IN_LABEL) and F from level 3.
void add_global(int is, int level, std::string_view in_label, CRef in, CRef f, DRef sum, std::string_view label) {
  if (level >= 3) {
    trace_vector(in_label, in, 6);
    trace_vector(" F BODY", f, 6);
  }
  double g[6];
  tw::launch::body_to_global(is, f, g);
  VECINC(sum, g, 6);
  if (level >= 2) trace_vector(label, g, 6);
}

}  // namespace

namespace tw::launch {

void body_to_global(int is, CRef g, DRef out) {
  double t[9];
  tw::launch::get_tmat(is, t);
  MATVEC(t, g, out, 3);
  MATVEC(t, g.from(4), out.from(4), 3);
}

double relative_heading(double wdirn, double yaw, double pi) {
  double beta = wdirn - yaw;
  if (beta < -pi) beta += 2.0 * pi;
  if (beta > pi) beta -= 2.0 * pi;
  return beta;
}

void diffraction_force(CRef re, CRef im, double beta, double pi, double amplitude, double theta, DRef f) {
  double heading[kHeadings];
  for (int k = 1; k <= kHeadings; ++k) heading[k - 1] = -pi + (k - 1) * pi / 4.0;
  for (int c = 1; c <= 6; ++c) {
    double re_row[kHeadings], im_row[kHeadings];
    for (int k = 1; k <= kHeadings; ++k) {
      re_row[k - 1] = re(c + 6 * (k - 1));
      im_row[k - 1] = im(c + 6 * (k - 1));
    }
    double r = 0.0, i = 0.0;
    int32_t nout = 0;
    INTTAB(beta, heading, re_row, kHeadings, r, 1, nout);
    INTTAB(beta, heading, im_row, kHeadings, i, 1, nout);
    const double h = std::sqrt(r * r + i * i);
    const double eps = h == 0.0 ? 0.0 : std::atan2(i, r);
    f(c) = amplitude * h * std::cos(theta + eps);
  }
}

}  // namespace tw::launch

void DDDFRC(int IS, int ISTEP) {
  const int level = enter("DDDFRC  ", IS, ISTEP);
  if (WAVCOM.NWAVE < 1) return;

  // Transfer functions as real and imaginary parts, component by heading.
  constexpr int kTable = 6 * kHeadings;
  double re[kTable], im[kTable];
  for (int k = 1; k <= kHeadings; ++k) {
    for (int c = 1; c <= 6; ++c) {
      const double a = D15COM.DIFAMP(c, k, IS), phi = D15COM.DIFPHA(c, k, IS);
      re[c - 1 + 6 * (k - 1)] = a * std::cos(phi);
      im[c - 1 + 6 * (k - 1)] = a * std::sin(phi);
    }
  }
  if (level >= 3) {
    trace_matrix(" DIFFRACTION REAL PARTS", re, 6, kHeadings);
    trace_matrix(" DIFFRACTION IMAGINARY PARTS", im, 6, kHeadings);
  }

  // One instant for every wave load of the pass.
  const double t = tw::hydro::wave_time();
  double sum[6] = {};
  for (int iw = 1; iw <= WAVCOM.NWAVE; ++iw) {
    CPWAVE(iw);
    CWVCOM.WTIME = t;
    if (level >= 4) {
      const double wave[6] = {CWVCOM.WHT, CWVCOM.WPRD, CWVCOM.WDIRN, CWVCOM.WNUMB, CWVCOM.WVPHAS, CWVCOM.WTIME};
      tw::fmt::print(UNITCOM.NTRC, "(A,I5)", {" WAVE", iw});
      trace_vector(" WHT WPRD WDIRN WNUMB WVPHAS WTIME", wave, 6);
    }
    // A wave of period 0 is still water: it has no phase and adds nothing.
    if (CWVCOM.WPRD == 0.0) continue;
    const double theta =
        tw::hydro::wave_phase(CWVCOM, STSCOM.STSPOS(1, IS), STSCOM.STSPOS(2, IS), t, tw::hydro::kTwoPiSingle);
    const double beta = tw::launch::relative_heading(CWVCOM.WDIRN, STSCOM.STSPOS(6, IS), PHYCOM.PI);
    double f[6];
    tw::launch::diffraction_force(re, im, beta, PHYCOM.PI, CWVCOM.WHT, theta, f);
    if (level >= 3) {
      const double angles[2] = {theta, beta};
      trace_vector(" THETA BETA", angles, 2);
      trace_vector(" FORCE (BODY AXES)", f, 6);
    }
    VECINC(sum, f, 6);
  }
  double g[6];
  tw::launch::body_to_global(IS, sum, g);
  VECINC(STFWRK.DIFF, g, 6);
  if (level >= 2) trace_vector(" DIFF  ", g, 6);
}

void LNSFRC(int IS, int ISTEP) {
  const int level = enter("LNSFRC  ", IS, ISTEP);
  double d[6];
  for (int i = 1; i <= 6; ++i) d[i - 1] = STSCOM.STSPOS(i, IS);
  d[2] -= D15COM.EQZCOG(IS);
  const CRef k = D15COM.LINSTF.slice(IS);
  double f[6];
  MATVEC(k, d, f, 6);
  VECSCL(-1.0, f, 6);
  // The equilibrium buoyancy, and the fourth and fifth values of the sixth
  // stiffness column as constant roll and pitch moments.
  f[2] += D15COM.EQBUOY(IS);
  f[3] -= D15COM.LINSTF(5, 6, IS);
  f[4] += D15COM.LINSTF(4, 6, IS);
  add_global(IS, level, " DISPL ", d, f, FRCCOM.HSTF, " LNSF  ");
}

void RDMFRC(int IS, int ISTEP) {
  const int level = enter("RDMFRC  ", IS, ISTEP);
  double vg[6], v[6];
  for (int i = 1; i <= 6; ++i) vg[i - 1] = -STSCOM.STSVEL(i, IS);
  global_to_body(IS, vg, v);
  double f[6];
  MATVEC(D15COM.LINDMP.slice(IS), v, f, 6);
  add_global(IS, level, " -V BODY", v, f, STFWRK.DMPF, " DMPF  ");
}

void SUMRAM(int IS, int ISTEP) {
  const int level = enter("SUMRAM  ", IS, ISTEP);
  // R = diag(T^T, T^T); the added mass in global axes is R^T A R.
  double t[9], tt[9];
  tw::launch::get_tmat(IS, t);
  MATTRP(tt, t, 3);
  double r[36] = {}, rt[36] = {};
  PTBLK3(r, tt, 1, 1);
  PTBLK3(r, tt, 2, 2);
  MATTRP(rt, r, 6);
  double ar[36], m[36];
  MATMUL(D15COM.ADDMAS.slice(IS), r, ar, 6);
  MATMUL(rt, ar, m, 6);
  if (level >= 3) trace_matrix(" RADMAS (BODY AXES)", D15COM.ADDMAS.slice(IS), 6, 6);
  VECINC(HYDCOM.ADDM, m, 36);
  if (level >= 2) trace_matrix(" ADDED MASS (GLOBAL)", m, 6, 6);
}
