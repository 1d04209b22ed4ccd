// Summation of a non-tube element of the launch.
#include "hydro/element_sum.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "common/cutcom.h"
#include "common/elmcom.h"
#include "common/elmwrk.h"
#include "common/frccom.h"
#include "common/frcwrk.h"
#include "common/hydcom.h"
#include "common/phycom.h"
#include "common/rokcom.h"
#include "common/stfwrk.h"
#include "common/stscom.h"
#include "common/trccom.h"
#include "common/typcom.h"
#include "common/unitcom.h"
#include "common/wavcom.h"
#include "framework/fortran_format.h"
#include "hydro/element_trace.h"
#include "main/utilities.h"
#include "numerics/vecmat.h"

using tw::elem::trace_line;
using tw::elem::trace_matrix;
using tw::elem::trace_reals;

namespace tw::elem {

void form_gca() {
  auto& gca = FRCWRK.GCA;
  gca.fill(0.0);
  double r[9], s[9], sr[9];
  MATTRP(r, ELMWRK.TLOC, 3);
  VECSKW(ELMWRK.RCG, s);
  MATMUL(s, r, sr, 3);
  for (int j = 1; j <= 3; ++j)
    for (int i = 1; i <= 3; ++i) {
      gca(i, j) = r[(i - 1) + 3 * (j - 1)];
      gca(i + 3, j + 3) = r[(i - 1) + 3 * (j - 1)];
      gca(i + 3, j) = sr[(i - 1) + 3 * (j - 1)];
    }
}

// Gyroscopic terms of the added mass moving with the relative velocity u
// and rotation w (Kirchhoff's equations in the element's axes), added to AMIL.
void add_gyroscopic() {
  const tw::CRef u = ELMWRK.VEL1;
  const tw::CRef w = ELMWRK.VEL2;
  const tw::CRef addl = FRCWRK.ADDL;
  double wxu[6] = {}, g6[6], uw[6], q[6], t[3];
  VECCRS(w, u, wxu);
  MATVEC(addl, wxu, g6, 6);
  for (int k = 1; k <= 3; ++k) {
    uw[k - 1] = u(k);
    uw[k + 2] = w(k);
  }
  MATVEC(addl, uw, q, 6);
  VECCRS(w, q, t);
  VECDEC(g6, t, 3);
  VECCRS(w, q + 3, t);
  VECDEC(g6 + 3, t, 3);
  VECCRS(u, q, t);
  VECDEC(g6 + 3, t, 3);
  VECINC(ELMWRK.AMIL(), g6, 6);
}

}  // namespace tw::elem

namespace {

// The structure's reference point O: its position row, or the rocker's.
void origin_of(int is, double o[3]) {
  for (int c = 1; c <= 3; ++c) o[c - 1] = is == 4 ? ROKCOM.POSNRP(c) : STSCOM.STSPOS(c, is);
}

// F := A v for a 6 x 6 matrix and a six-vector.
void apply6(tw::CRef a, tw::CRef v, tw::DRef f) { MATVEC(a, v, f, 6); }

// A group of labelled six-vectors of the trace.
struct Labelled {
  const char* label;
  tw::CRef v;
};
void trace_six(std::initializer_list<Labelled> group) {
  for (const Labelled& x : group) trace_reals(x.label, x.v, 6);
}

}  // namespace

void SSGNRL(int IS, int IEL) {
  const int row = tw::trace_row("SSGNRL  ");
  const int level = tw::trace_level("SSGNRL  ");
  const int gyro_switch = row > 0 ? TRCCOM.ITRACE(2, row) : 0;
  if (level > 0) trace_line(" *SSGNRL  *");

  auto& ew = ELMWRK;
  auto& fw = FRCWRK;

  // Added mass about G in global axes.
  double gcat[36], tmp[36];
  MATTRP(gcat, fw.GCA, 6);
  MATMUL(fw.GCA, fw.ADDL, tmp, 6);
  MATMUL(tmp, gcat, ew.ADDG, 6);

  // Centrifugal force of the added mass: its centre P turns about G, the
  // inertial force being ADDG times Omega x (Omega x RCG).
  double q[6] = {};
  VECCRS(fw.WSTR, ew.RCG, ew.VWL);
  VECCRS(fw.WSTR, ew.VWL, q);
  apply6(ew.ADDG, q, ew.CFGG());

  // Wave forces about P, acting at the centre of buoyancy.
  fw.FRKL.fill(0.0);
  fw.WVIL.fill(0.0);
  double displm = 0.0;
  double o[3] = {}, bglob[3] = {}, b[3] = {};
  if (WAVCOM.NWAVE != 0) {
    origin_of(IS, o);
    const double cb[3] = {CUTCOM.XB, CUTCOM.YB, CUTCOM.ZB + ew.ETAC};
    for (int c = 0; c < 3; ++c) bglob[c] = cb[c] + ew.RCG(c + 1) - o[c];
    MATVEC(ew.TLOC, bglob, b, 3);
    double hf = 0.0;
    VECLEN(ew.HSTL(), hf, 3);
    displm = hf / PHYCOM.GRAV;
    for (int c = 1; c <= 3; ++c) fw.FRKL(c) = displm * ew.ACCL(c);
    VECCRS(b, fw.FRKL, fw.FRKL.view().from(4));
    apply6(fw.ADDL, ew.ACCL, fw.WVIL);
    VECCRS(b, fw.WVIL, fw.WVIL.view().from(4));
  }

  if (gyro_switch != -1) tw::elem::add_gyroscopic();

  // Global forms about G.
  apply6(fw.GCA, ew.HSTL(), ew.HSTG());
  apply6(fw.GCA, ew.DRGL(), ew.DRGG());
  apply6(fw.GCA, ew.SLML(), ew.SLMG());
  apply6(fw.GCA, ew.AMIL(), ew.AMIG());
  apply6(fw.GCA, fw.FRKL, fw.FRKG);
  apply6(fw.GCA, fw.WVIL, fw.WVIG);

  // The structure's sums.
  VECINC(FRCCOM.HSTF, ew.HSTG(), 6);
  VECINC(FRCCOM.DRGF, ew.DRGG(), 6);
  VECINC(FRCCOM.SLMF, ew.SLMG(), 6);
  VECINC(FRCCOM.CFGF, ew.CFGG(), 6);
  VECINC(FRCCOM.AMIF, ew.AMIG(), 6);
  VECINC(STFWRK.FRKF, fw.FRKG, 6);
  VECINC(STFWRK.WVIF, fw.WVIG, 6);
  VECINC(HYDCOM.ADDM, ew.ADDG, 36);

  if (level >= 2) {
    const int type = std::abs(ELMCOM.ELMTOP(6, IEL));
    const std::string key = type >= 1 && type <= TYPCOM.NKEY ? TYPCOM.ELTKEY(type) : std::string("    ");
    tw::fmt::print(UNITCOM.NTRC, "(A,I8,1X,A)", {" ELEMNT", IEL, key});
    trace_six({{" HSTL  ", ew.HSTL()},
               {" DRGL  ", ew.DRGL()},
               {" SLML  ", ew.SLML()},
               {" AMIL  ", ew.AMIL()},
               {" FRKL  ", fw.FRKL},
               {" WVIL  ", fw.WVIL}});
    trace_matrix(" ADDL  ", fw.ADDL);
  }
  if (level >= 3) {
    trace_reals(" DISPLM", &displm, 1);
    tw::elem::trace_element_state();
    trace_reals(" ACCL  ", ew.ACCL, 6);
    trace_six({{" HSTG  ", ew.HSTG()},
               {" DRGG  ", ew.DRGG()},
               {" SLMG  ", ew.SLMG()},
               {" CFGG  ", ew.CFGG()},
               {" AMIG  ", ew.AMIG()},
               {" FRKG  ", fw.FRKG},
               {" WVIG  ", fw.WVIG}});
    trace_matrix(" ADDG  ", ew.ADDG);
  }
  if (level >= 4) {
    trace_six({{" HSTF  ", FRCCOM.HSTF},
               {" DRGF  ", FRCCOM.DRGF},
               {" SLMF  ", FRCCOM.SLMF},
               {" CFGF  ", FRCCOM.CFGF},
               {" AMIF  ", FRCCOM.AMIF},
               {" FRKF  ", STFWRK.FRKF},
               {" WVIF  ", STFWRK.WVIF}});
    trace_matrix(" ADDM  ", HYDCOM.ADDM);
  }
  if (level >= 5 && WAVCOM.NWAVE != 0) {
    trace_reals(" ORIG G", o, 3);
    trace_line(" REL POSITION OF C.O.B.");
    trace_reals(" CB GLB", bglob, 3);
    trace_reals(" CB LOC", b, 3);
  }
}
