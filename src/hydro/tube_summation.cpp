// Tube force summation: SSTUBE.
#include "hydro/tube_summation.h"

#include <cmath>

#include "common/elmwrk.h"
#include "common/frccom.h"
#include "common/frcwrk.h"
#include "common/hydcom.h"
#include "common/phycom.h"
#include "common/stfwrk.h"
#include "common/unitcom.h"
#include "common/wavcom.h"
#include "main/trace_lines.h"
#include "main/utilities.h"
#include "numerics/vecmat.h"

namespace {

// The entries of a tube's local added-mass matrix that may be nonzero.
constexpr int kTubeEntries[10][2] = {{2, 2}, {3, 3}, {2, 6}, {6, 2}, {3, 5},
                                     {5, 3}, {5, 5}, {6, 6}, {4, 2}, {4, 6}};

// One line group of the trace: its label, its values and their count.
struct Traced {
  const char* label;
  const double* v;
  int n;
};

// The local vectors and ADDL (level 2), the global ones and ADDG (3), the
// structure totals and GCA (4); 6 x 6 matrices by columns.
void trace(int level) {
  auto& w = ELMWRK;
  auto& f = FRCWRK;
  tw::trace::line(" *SSTUBE  *");
  const Traced local[] = {{" HSTL", w.HSTL().data(), 6}, {" DRGL", w.DRGL().data(), 6},
                          {" SLML", w.SLML().data(), 6}, {" AMIL", w.AMIL().data(), 6},
                          {" FRKL", f.FRKL.data(), 6},   {" WVIL", f.WVIL.data(), 6},
                          {" VEL1", w.VEL1.data(), 3},   {" VEL2", w.VEL2.data(), 3},
                          {" ACCL", w.ACCL.data(), 6},   {" ADDL", f.ADDL.data(), 36}};
  const Traced global[] = {{" HSTG", w.HSTG().data(), 6}, {" DRGG", w.DRGG().data(), 6},
                           {" SLMG", w.SLMG().data(), 6}, {" CFGG", w.CFGG().data(), 6},
                           {" AMIG", w.AMIG().data(), 6}, {" FRKG", f.FRKG.data(), 6},
                           {" WVIG", f.WVIG.data(), 6},   {" ADDG", w.ADDG.data(), 36}};
  const Traced totals[] = {{" HSTF", FRCCOM.HSTF.data(), 6}, {" DRGF", FRCCOM.DRGF.data(), 6},
                           {" SLMF", FRCCOM.SLMF.data(), 6}, {" CFGF", FRCCOM.CFGF.data(), 6},
                           {" AMIF", FRCCOM.AMIF.data(), 6}, {" FRKF", STFWRK.FRKF.data(), 6},
                           {" WVIF", STFWRK.WVIF.data(), 6}, {" ADDM", HYDCOM.ADDM.data(), 36},
                           {" GCA", f.GCA.data(), 36}};
  auto put = [](const auto& group) {
    for (const Traced& t : group) tw::trace::reals(t.label, t.v, t.n);
  };
  if (level >= 2) put(local);
  if (level >= 3) put(global);
  if (level >= 4) put(totals);
}

}  // namespace

void tw::hydro::tube_gyroscopic(const double wl[3], double out[6]) {
  const auto& addl = FRCWRK.ADDL;
  out[0] = 0.0;
  out[1] = -addl(2, 6) * wl[0] * wl[1];
  out[2] = addl(3, 5) * wl[0] * wl[2];
  out[3] = -addl(4, 6) * wl[0] * wl[1];
  out[4] = addl(5, 5) * wl[0] * wl[2];
  out[5] = -addl(6, 6) * wl[0] * wl[1];
}

void SSTUBE() {
  auto& w = ELMWRK;
  auto& f = FRCWRK;
  const auto& gca = f.GCA;
  const auto& addl = f.ADDL;

  // Added mass about the reference point: GCA ADDL GCA^T over the tube's entries.
  w.ADDG.fill(0.0);
  for (const auto& e : kTubeEntries) {
    const int k = e[0], l = e[1];
    const double a = addl(k, l);
    if (a == 0.0) continue;
    for (int j = 1; j <= 6; ++j)
      for (int i = 1; i <= 6; ++i) w.ADDG(i, j) += gca(i, k) * a * gca(j, l);
  }

  // Centrifugal load of the added mass: the translational columns of ADDG
  // times W x (W x RCG), the centripetal acceleration of the lower end reversed.
  double wr[3], q[3];
  VECCRS(f.WSTR, w.RCG, wr);
  VECCRS(f.WSTR, wr, q);
  auto cfgg = w.CFGG();
  for (int i = 1; i <= 6; ++i) cfgg(i) = w.ADDG(i, 1) * q[0] + w.ADDG(i, 2) * q[1] + w.ADDG(i, 3) * q[2];

  // Wave loads: the local wave force on the added mass and, scaled from it,
  // the Froude-Krylov force of the displaced water.
  if (WAVCOM.NWAVE > 0) {
    const auto hstl = w.HSTL();
    const double mv = std::sqrt(hstl(1) * hstl(1) + hstl(3) * hstl(3)) / PHYCOM.GRAV;
    const auto& a = w.ACCL;
    const double fl[6] = {mv * a(1),
                          addl(2, 2) * a(2) + addl(2, 6) * a(6),
                          addl(3, 3) * a(3) + addl(3, 5) * a(5),
                          addl(4, 2) * a(2) + addl(4, 6) * a(6),
                          addl(5, 3) * a(3) + addl(5, 5) * a(5),
                          addl(6, 2) * a(2) + addl(6, 6) * a(6)};
    const double sum = addl(2, 2) + addl(3, 3);
    const double r = sum == 0.0 ? 0.0 : mv / (sum / 2.0);
    f.WVIL(1) = 0.0;
    f.FRKL(1) = fl[0];
    for (int i = 2; i <= 6; ++i) {
      f.WVIL(i) = fl[i - 1];
      f.FRKL(i) = r * fl[i - 1];
    }
    MATVEC(gca, f.FRKL, f.FRKG, 6);
    MATVEC(gca, f.WVIL, f.WVIG, 6);
    VECINC(STFWRK.FRKF, f.FRKG, 6);
    VECINC(STFWRK.WVIF, f.WVIG, 6);
  }

  // Gyroscopic terms of the added mass, from the structure's angular
  // velocity in local axes.
  double wl[3];
  MATVEC(w.TLOC, f.WSTR, wl, 3);
  double gl[6];
  tw::hydro::tube_gyroscopic(wl, gl);
  double gg[6];
  MATVEC(gca, gl, gg, 6);
  VECINC(cfgg, gg, 6);

  MATVEC(gca, w.HSTL(), w.HSTG(), 6);
  MATVEC(gca, w.DRGL(), w.DRGG(), 6);
  MATVEC(gca, w.SLML(), w.SLMG(), 6);

  VECINC(FRCCOM.HSTF, w.HSTG(), 6);
  VECINC(FRCCOM.DRGF, w.DRGG(), 6);
  VECINC(FRCCOM.SLMF, w.SLMG(), 6);
  VECINC(FRCCOM.CFGF, cfgg, 6);
  VECINC(HYDCOM.ADDM, w.ADDG, 36);

  const int level = tw::trace_level("SSTUBE  ");
  if (level >= 1) trace(level);
}
