// Structure force summation: the force families of a structure become its
// total load and total mass matrix for the equations of motion.
//
// Every family is a six-vector Fx, Fy, Fz, Mx, My, Mz in global axes about
// the structure's centre of gravity.  While the jacket rests on the barge the
// jacket's and the first barge's sums are handed on in rocker-pin axes at the
// active pin; otherwise every structure stays in global axes at its centre.
// The rocker system (structure 4) is handed on at the pin in rocker-pin axes
// and, for the separated launch, at the first barge's centre of gravity.
#include <array>
#include <string_view>
#include <vector>

#include "common/crncom.h"
#include "common/elmwrk.h"
#include "common/eqmcom.h"
#include "common/eqmwrk.h"
#include "common/fldcom.h"
#include "common/frccom.h"
#include "common/hydcom.h"
#include "common/lstcom.h"
#include "common/phycom.h"
#include "common/rokcom.h"
#include "common/solcom.h"
#include "common/stfwrk.h"
#include "common/stncom.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "common/trccom.h"
#include "common/unitcom.h"
#include "framework/fortran_format.h"
#include "launch/launch.h"
#include "launch/launch_trace.h"
#include "launch/structure_axes.h"
#include "main/utilities.h"
#include "numerics/gauss.h"
#include "numerics/solvers.h"
#include "numerics/vecmat.h"

using tw::launch::trace_rows;
using tw::launch::trace_text;
using tw::launch::trace_values;

void ZERFRC() {
  // The element words and waterplane sums, and the buoyancy-moment sums; the
  // two words of the centre-of-flotation routine between them stay.
  for (int k = 1; k <= HydCom::kFirstSum + 5; ++k) HYDCOM.HYDBLK(k) = 0.0;
  for (int k = HydCom::kFirstMomentSum; k <= HYDCOM.HYDBLK.size(); ++k) HYDCOM.HYDBLK(k) = 0.0;
  FLDCOM.BALTOT.fill(0.0);
}

void ZERACC() {
  FRCCOM.HSTF.fill(0.0);
  FRCCOM.DRGF.fill(0.0);
  FRCCOM.SLMF.fill(0.0);
  FRCCOM.CFGF.fill(0.0);
  FRCCOM.AMIF.fill(0.0);
  STFWRK.DIFF.fill(0.0);
  STFWRK.DMPF.fill(0.0);
  STFWRK.FRKF.fill(0.0);
  STFWRK.WVIF.fill(0.0);
  ZERDBL(ELMWRK.AMIG(), 6);
  ZERDBL(ELMWRK.AMIL(), 6);
  HYDCOM.ADDM.fill(0.0);
}

namespace tw::launch {

void rotate_inertia(const double t[9], tw::CRef inr6, double ig[9]) {
  // The symmetric tensor in structure axes; its product terms are stored
  // with their negative sign already, so they enter as they stand.
  const double inr[9] = {inr6(1), inr6(2), inr6(3), inr6(2), inr6(4), inr6(5), inr6(3), inr6(5), inr6(6)};
  double ti[9], tt[9];
  MATMUL(t, inr, ti, 3);
  MATTRP(tt, t, 3);
  MATMUL(ti, tt, ig, 3);
}

void gyroscopic_moment(const double ig[9], tw::CRef w, double m[3]) {
  // Euler's equations in global axes: the rate of the angular momentum Ig w
  // of a turning body carries -w x (Ig w) as an apparent moment.
  double iw[3], wiw[3];
  MATVEC(ig, w, iw, 3);
  VECCRS(w, iw, wiw);
  VECSCT(-1.0, wiw, m, 3);
}

}  // namespace tw::launch

namespace {

// The eleven force families in the order they are summed and printed.
struct Family {
  std::string_view label;
  const double* v;
};

std::array<Family, 11> families(const double* gravity) {
  return {{{" HSTF  ", FRCCOM.HSTF.data()},
           {" DRGF  ", FRCCOM.DRGF.data()},
           {" CFGF  ", FRCCOM.CFGF.data()},
           {" SLMF  ", FRCCOM.SLMF.data()},
           {" AMIF  ", FRCCOM.AMIF.data()},
           {" HAWF  ", CRNCOM.HAWF.data()},
           {" GRVF  ", gravity},
           {" DIFF  ", STFWRK.DIFF.data()},
           {" DMPF  ", STFWRK.DMPF.data()},
           {" FRKF  ", STFWRK.FRKF.data()},
           {" WVIF  ", STFWRK.WVIF.data()}}};
}

// The energy and momentum lines of the trace: kinetic energy of the total
// mass at the centre of gravity, the elastic energy of the lines and the
// potential energy of the weight; the momentum about the global origin and
// its running impulse sum.
void energy_trace(int is, const double mt[36], int detail) {
  const tw::CRef v = STSCOM.STSVEL.column(is);
  const tw::CRef pos = STSCOM.STSPOS.column(is);
  double p[6];
  MATVEC(mt, v, p, 6);
  double ke = 0.0;
  VECDOT(v, p, ke, 3);
  const double e = 0.5 * ke + CRNCOM.CABENG + PHYCOM.GRAV * STSCOM.STRMAS(is) * pos(3);
  double r_p[3];
  VECCRS(pos, p, r_p);
  VECINC(p + 3, r_p, 3);

  const tw::DRef impulse = EQMWRK.IMPSUM.column(is);
  if (LSTCOM.NBACK == 0 && STNCOM.ISTEP == 1) CPYDBL(impulse, p, 6);
  double di[6], r_di[3];
  VECSUB(di, SOLCOM.TOTF.view().from(6 * is - 5), FRCCOM.DRGF, 6);
  VECSCL(LSTCOM.DT(4) / 2.0, di, 6);
  VECCRS(pos, di, r_di);
  VECINC(di + 3, r_di, 3);
  VECINC(impulse, di, 6);

  if (LSTCOM.NBACK != 1 && detail <= 1) return;
  const int u = UNITCOM.NTRC;
  tw::fmt::print(u, "(A,I1,D12.4)", {" ENERGY / STRUCTURE", is, e});
  tw::fmt::print(u, "(A,6D12.4)", {" MMNTUM", p[0], p[1], p[2], p[3], p[4], p[5]});
  tw::fmt::print(u, "(A,6D12.4)",
                 {" S F*DT", impulse(1), impulse(2), impulse(3), impulse(4), impulse(5), impulse(6)});
}

}  // namespace

namespace {

// The totals of one body in global axes at its centre of gravity: its rigid
// mass matrix (M on the translational diagonal, the global inertia IG the
// rotational block), the total mass with the added mass, and the total load
// of the eleven families with the gravity and the gyroscopic moment of the
// angular velocity W (which joins the centrifugal family).
struct BodySums {
  double rigid[36] = {};
  double mt[36] = {};
  double f[6] = {};
};

BodySums sum_body(int is, int itime, double m, const double ig[9], tw::CRef w, int row, bool print) {
  BodySums b;
  b.rigid[0] = b.rigid[7] = b.rigid[14] = m;
  PTBLK3(b.rigid, ig, 2, 2);
  VECADD(b.mt, b.rigid, HYDCOM.ADDM, 36);

  double gyro[3];
  tw::launch::gyroscopic_moment(ig, w, gyro);
  VECINC(FRCCOM.CFGF.view().from(4), gyro, 3);

  const double gravity[6] = {0.0, 0.0, -PHYCOM.GRAV * m, 0.0, 0.0, 0.0};
  const auto fam = families(gravity);
  for (const Family& x : fam) VECINC(b.f, x.v, 6);

  // Debugging: the trace entry may scale the body's mass and load from a given step on.
  if (row > 0 && TRCCOM.ITRACE(5, row) == is && itime >= TRCCOM.ITRACE(4, row)) {
    VECSCL(TRCCOM.RTRACE(1, row), b.mt, 36);
    VECSCL(TRCCOM.RTRACE(1, row), b.f, 6);
  }

  if (print) {
    trace_text(" IN FRA BEFORE TRANS/ROT");
    tw::fmt::print(UNITCOM.NTRC, "(A,I6)", {" NROKIN", ROKCOM.NROKIN});
    trace_rows(" STRMAS", b.rigid);
    trace_rows(" ADDMAS", HYDCOM.ADDM);
    trace_rows(" TOTMAS", b.mt);
    for (const Family& x : fam) trace_values(x.label, x.v);
    trace_values(" TOTFOR", b.f);
  }
  return b;
}

// The trace solution of M a = F (copies, so that nothing of the run
// changes; a zero pivot is reported on the trace file and counted here only).
void trace_solution(std::string_view label, const double* am, const double* f, int first = 1, int n = 6) {
  double a[36], x[6];
  CPYDBL(a, am, 36);
  CPYDBL(x, f, 6);
  int32_t errors = 0;
  SOLVED(a, x, 6, 6, UNITCOM.NTRC, errors);
  std::vector<tw::fmt::Arg> args{label};
  for (int i = first; i < first + n; ++i) args.emplace_back(x[i - 1]);
  tw::fmt::print(UNITCOM.NTRC, "(A,0P,6F12.6)", args);
}

// The rocker system (structure 4): its mass matrix about its centre and its
// loads, moved to the active pin in rocker-pin axes (RKMASS, RKLOAD and
// their copies) and carried to the first barge's centre of gravity for the
// separated launch (RKBMAS, RKBLOD).
void sum_rocker(int itime, int row, bool print) {
  constexpr int kRocker = 4, kBarge = 2;
  // Mass and inertia about the centre; the rocker's axes are ROKMAT (global
  // to rocker), so the inertia turns to global axes by its transpose.
  const double m = ROKCOM.ROKSMT(1, 1);
  double inr[9], t[9], ti[9], ig[9];
  GTBLK3(inr, ROKCOM.ROKSMT, 2, 2);
  MATTRP(t, ROKCOM.ROKMAT, 3);
  MATMUL(t, inr, ti, 3);
  MATMUL(ti, ROKCOM.ROKMAT, ig, 3);
  const tw::CRef w = ROKCOM.VELRP.view().from(4);
  const BodySums b = sum_body(kRocker, itime, m, ig, w, row, print);

  double global[9];
  MATUNI(global, 3);
  auto& rkmass = STFWRK.RKMASS;
  auto& rkload = STFWRK.RKLOAD;
  CPYDBL(rkmass, b.mt, 36);
  CPYDBL(rkload, b.f, 6);
  TRMASS(rkmass, rkload, w, ROKCOM.POSNRP, LSTCOM.RPAORG, global, LSTCOM.RPADC);
  CPYDBL(STFWRK.RKMASC, rkmass, 36);
  CPYDBL(tw::DRef(STFWRK.RKLODC), tw::CRef(rkload), 6);

  auto& bmas = STFWRK.RKBMAS;
  auto& blod = STFWRK.RKBLOD;
  const tw::CRef barge = STSCOM.STSPOS.column(kBarge);
  if (ROKCOM.NROKIN > 1) {
    // The rocker turns with the jacket: its pitch about the pin is a freedom
    // of its own, so the barge carries the rest; TRMASS reads the angular
    // velocity in the axes it starts from.
    CPYDBL(bmas, rkmass, 36);
    CPYDBL(tw::DRef(blod), tw::CRef(rkload), 6);
    for (int j = 1; j <= 6; ++j) bmas(5, j) = bmas(j, 5) = 0.0;
    blod(5) = 0.0;
    double wp[3];
    MATVEC(LSTCOM.RPADC, w, wp, 3);
    TRMASS(bmas, blod, wp, LSTCOM.RPAORG, barge, LSTCOM.RPADC, global);
  } else {
    CPYDBL(bmas, b.mt, 36);
    CPYDBL(blod, b.f, 6);
    TRMASS(bmas, blod, w, ROKCOM.POSNRP, barge, global, global);
  }

  if (!print) return;
  trace_text(" IN RPA AFTER TRANS/ROT");
  trace_rows(" RGLMM ", rkmass);
  trace_values(" RTOTF ", rkload);
  trace_solution(" FRACCC", b.mt, b.f);
  trace_solution(" FRACCR", rkmass.data(), rkload.data());
  trace_text(" IN FRA AT BARGE CG AFTER TRANS/ROT");
  trace_rows(" RBGLMM", bmas);
  trace_values(" RBTOTF", blod);
  trace_values(" FRTOTF", b.f);
  trace_solution(" FRACB1", bmas.data(), blod.data(), 1, 3);
  trace_solution(" FRACB2", bmas.data(), blod.data(), 4, 3);
}

}  // namespace

void SUMFAM(int IS, int ITIME) {
  const int row = tw::trace_row("SUMFAM  ");
  const int level = tw::trace_level("SUMFAM  ");
  const bool print = level >= 2 && (row == 0 || TRCCOM.ITRACE(2, row) <= 0 || TRCCOM.ITRACE(2, row) == IS);
  if (IS == 4) {
    sum_rocker(ITIME, row, print);
    return;
  }
  if (IS < 1 || IS > StsCom::MAXSTR) return;
  STFWRK.RKMASS.fill(0.0);
  STFWRK.RKLOAD.fill(0.0);
  STFWRK.RKBMAS.fill(0.0);
  STFWRK.RKBLOD.fill(0.0);

  // Rigid mass matrix: M on the translational diagonal, T I T^T the rotational block.
  double t[9], ig[9];
  tw::launch::get_tmat(IS, t);
  tw::launch::rotate_inertia(t, STSCOM.STRINR.column(IS), ig);
  const tw::CRef w = STSCOM.STSVEL.column(IS).from(4);
  BodySums b = sum_body(IS, ITIME, STSCOM.STRMAS(IS), ig, w, row, print);
  double* mt = b.mt;
  double* f = b.f;
  double mt_cog[36];
  CPYDBL(mt_cog, mt, 36);

  // Jacket and first barge in contact: to the active pin in rocker-pin axes.
  if (TIMCOM.NCNPT != 0 && IS != 3) {
    double global[9];
    MATUNI(global, 3);
    TRMASS(mt, f, w, STSCOM.STSPOS.column(IS), LSTCOM.RPAORG, global, LSTCOM.RPADC);
  }
  if (print) {
    trace_text(TIMCOM.NCNPT == 0 ? " IN FRA AFTER TRANS/ROT" : " IN RPA AFTER TRANS/ROT");
    trace_rows(" GLMMLA", mt);
    trace_values(" TOTFLA", f);
  }

  CPYDBL(SOLCOM.TOTF.view().from(6 * IS - 5), f, 6);
  CPYDBL(SOLCOM.TOTF.view().from(18 + 6 * IS - 5), f, 6);
  PTBLK6(EQMCOM.STRLHS, mt, 18, IS, IS);
  PTBLK6(HYDCOM.STRMCP, mt, 18, IS, 1);

  if (row > 0 && TRCCOM.ITRACE(3, row) != 0) energy_trace(IS, mt_cog, TRCCOM.ITRACE(3, row));
}
