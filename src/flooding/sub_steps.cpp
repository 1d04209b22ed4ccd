// CFIINV and CFINTE: the content of the flooded members over a launch step.
//
// Each flooding sub-step runs two stages.  The predictor stage applies the
// flows of the latest valve evaluation over the sub-step; the corrector adds
// half the difference between the flows evaluated after it and those applied
// (with both under-relaxation factors 1 the sub-step applies the mean).  Each
// stage is bounded so that the water neither overflows nor empties the member
// and stops at the volume where the trapped gas balances the sea, and the gas
// stops at the quantity that pressure equilibrium allows.  Volumes are in the
// job's unit, gas quantities free-air volumes at PATM.
#include <algorithm>
#include <cmath>

#include "common/area.h"
#include "common/d13com.h"
#include "common/flocom.h"
#include "common/lstcom.h"
#include "common/phycom.h"
#include "common/stfwrk.h"
#include "common/stpcom.h"
#include "common/stscom.h"
#include "flooding/flooding.h"
#include "flooding/valve_flow.h"
#include "main/trace_lines.h"
#include "main/utilities.h"
#include "numerics/gauss.h"

namespace {

constexpr double kGasRelax = 1.0e6;    ///< divisor of the squared relative gas correction
constexpr double kWaterRelax = 1000.0; ///< divisor of the squared relative water correction
constexpr double kRelaxFloor = 0.5;    ///< smallest under-relaxation factor
constexpr double kNoAir = double(1.0e-6f);  ///< air fraction taken as none

/// The limit flags of the integration.  When a member's limit is not
/// evaluated (no equilibrium limit for the water, no gas flow) its flag keeps
/// the value of the member integrated before; kept over the run, so that a
/// run reproduces.
struct SubStepRun {
  int limitw = 0;   ///< the water flow was cut to its limit in the predictor stage
  int gasflag = 0;  ///< the gas flow was cut to its limit (without a pumping pressure)
};
TW_DATA_AREA(SubStepRun, SUBSTEPRUN);

/// Under-relaxation of a corrector: 1 - (DIF / AVG)^2 / DIVISOR, at least
/// 0.5; 1 at a zero mean.
double relax(double dif, double avg, double divisor) {
  if (avg == 0.0) return 1.0;
  const double r = dif / avg;
  return std::max(kRelaxFloor, 1.0 - r * r / divisor);
}

void integrate_member(int m, bool predictor, double dts, bool detail) {
  auto& F = FLOCOM;
  auto& run = SUBSTEPRUN;
  const double patm = F.PATM;
  // 1. The member.
  const double tvol = F.CFPROP(1, m), alen = F.CFPROP(6, m), densf = F.CFPROP(8, m);
  double wvol = F.RCFVAR(1, m), airf = F.RCFVAR(3, m);
  double avol = tvol - wvol;
  const double xarea = tvol / alen;
  const double pext = std::max(0.0, PHYCOM.GRAV * densf * -F.CFZVAR(1, m) + patm);
  const double pint = F.RCFVAR(6, m);

  // 2. The rates of the stage.
  const double g1 = F.RCFVAR(19, m), g2 = F.RCFVAR(17, m), w1 = F.RCFVAR(20, m), w2 = F.RCFVAR(18, m);
  double gflow = g2, wflow = w2;
  double gdif = 0, gavg = 0, guf = 1, wdif = 0, wavg = 0, wuf = 1;
  if (!predictor) {
    gdif = (g2 - g1) / 2.0;
    gavg = (g2 + g1) / 2.0;
    guf = relax(gdif, gavg, kGasRelax);
    gflow = gdif * guf;
    wdif = (w2 - w1) / 2.0;
    wavg = (w2 + w1) / 2.0;
    wuf = relax(wdif, wavg, kWaterRelax);
    wflow = wdif * wuf;
  }
  if (detail) {
    tw::trace::integer(" VALVE FLOODED MEMBER NUMBER", m);
    const double v[12] = {g1, g2, gflow, w1, w2, wflow, gdif, wdif, gavg, wavg, guf, wuf};
    tw::trace::reals(" PREDICTOR/CORRECTOR FLOW RATES", v, 12);
  }

  // 3. Water: neither more than the air volume nor less than the water in
  // the sub-step; without gas flow not past the volume at which the gas,
  // compressed or expanded by Boyle along the member, balances the sea.
  double flowmx = avol / dts, flowmn = -wvol / dts;
  const double wmx = PHYCOM.RHOW * PHYCOM.GRAV * avol / xarea + pext;
  double dv = 0.0;
  if (gflow == 0.0 && wmx != 0.0) {
    dv = (pext - pint) * avol / wmx;
    if (dv <= 0.0) flowmn = dv / dts;
    if (dv >= 0.0) flowmx = dv / dts;
    run.limitw = predictor && (wflow < flowmn || wflow > flowmx) ? 1 : 0;
  }
  if (detail) {
    const double v[5] = {flowmn, flowmx, wflow, dv, wmx};
    tw::trace::reals(" ABSOLUTE WATER FLOW RATE LIMITS", v, 5);
  }
  wflow = std::min(flowmx, std::max(flowmn, wflow));

  // 4. The water of the stage.
  const double dwat = dts * wflow;
  wvol = std::min(tvol, std::max(0.0, wvol + dwat));
  avol = tvol - wvol;
  if (detail) {
    const double v[4] = {dwat, wvol, avol, pext};
    tw::trace::reals(" WATER INTEGRATION", v, 4);
  }

  // 5. Gas: not past the quantity at the limit pressure in the new air volume.
  if (gflow != 0.0) {
    const double ep = F.RCFVAR(25, m) > 0.0 ? F.RCFVAR(25, m) : F.RCFVAR(26, m);
    const double curvol = tvol * airf;
    const double equvol = ep / patm * avol;
    const double dvol = equvol - curvol;
    double gmnvol = dvol, gmxvol = dvol;
    if (predictor || g1 * g2 >= 0.0) {
      gmnvol = dvol < 0.0 ? dvol : -curvol;
      gmxvol = dvol > 0.0 ? dvol : curvol;
    }
    const double flogmn = gmnvol / dts, flogmx = gmxvol / dts;
    const int limitg = predictor && (gflow < flogmn || gflow > flogmx) ? 1 : 0;
    if (detail) {
      const double v[7] = {ep, curvol, equvol, dvol, flogmn, flogmx, gflow};
      tw::trace::reals(" ABSOLUTE GAS FLOW RATE LIMITS", v, 7);
    }
    gflow = std::min(flogmx, std::max(flogmn, gflow));
    run.gasflag = F.RCFVAR(25, m) <= 0.0 ? limitg : 0;
  }

  // 6-7. The gas of the stage and the member's new content.
  airf = airf + dts * gflow / tvol;
  if (airf <= kNoAir) airf = 0.0;
  F.RCFVAR(1, m) = wvol;
  F.RCFVAR(2, m) = densf * wvol;
  F.RCFVAR(3, m) = airf;
  F.RCFVAR(19, m) = run.gasflag == 1 ? 0.0 : gflow;
  F.RCFVAR(20, m) = run.limitw == 1 ? 0.0 : wflow;
}

void trace_header(const char* name) {
  tw::trace::line("");
  tw::trace::line(name);
  const int h[3] = {STSCOM.NSTRUC, STPCOM.ITIME, LSTCOM.NBACK};
  tw::trace::ints(" NSTRUC ITIME NBACK", h, 3);
}

/// The members of flooding sequence 1 on structure IS, counted for the trace.
int sequence_members(int is) {
  int n = 0;
  for (int m = 1; m <= FloCom::MAXMEM; ++m) n += D13COM.MEMSEQ(m) == 1 && D13COM.MEMSTR(m) == is;
  return n;
}

}  // namespace

void CFIINV() {
  const int stage = STFWRK.ISTAGE + 1;
  const bool predictor = stage == 1;
  const double dts = STFWRK.DTSUB;
  const int level = tw::trace_level("CFIINV  ");
  const int row = tw::trace_row("CFIINV  ");
  if (level >= 1) trace_header(" *CFIINV  *");
  if (level >= 3) {
    const double v[4] = {double(STPCOM.ITIME), STFWRK.TSUBST, double(stage), double(STFWRK.ISUB)};
    tw::trace::reals(" STAGE", v, 4);
  }
  const int nstruc = std::clamp<int>(STSCOM.NSTRUC, 0, 3);
  for (int is = 1; is <= nstruc; ++is) {
    if (level >= 3) {
      const int h[2] = {is, sequence_members(is)};
      tw::trace::ints(" NSI NCFMEM", h, 2);
      tw::trace::line(" AIR FRACTION INTEGRATION");
    }
    for (int m = 1; m <= FloCom::MAXMEM; ++m) {
      if (D13COM.MEMSEQ(m) != 1 || D13COM.MEMSTR(m) != is) continue;
      if (FLOCOM.ICFPAR(1, m) != tw::flood::kVtube || FLOCOM.ICFVAR(8, m) == 1) continue;
      // A member without volume holds nothing to integrate.
      if (!(FLOCOM.CFPROP(1, m) > 0.0) || !(FLOCOM.CFPROP(6, m) > 0.0)) continue;
      integrate_member(m, predictor, dts, level >= 4 && tw::flood::member_detail_admitted(row, m));
    }
  }
  if (predictor) STFWRK.TSUBST = STFWRK.TSUBST + dts;
  STFWRK.ISTAGE = predictor ? 1 : 0;
}

void CFINTE() {
  if (LSTCOM.NBACK == 1) return;
  const int level = tw::trace_level("CFINTE  ");
  if (level >= 1) trace_header(" *CFINTE  *");
  const double t = LSTCOM.TIMNOW;
  const int nstruc = std::clamp<int>(STSCOM.NSTRUC, 0, 3);
  for (int is = 1; is <= nstruc; ++is) {
    const std::vector<tw::flood::Member> members = tw::flood::group_members(1, is);
    if (level >= 3) {
      const int h[2] = {is, static_cast<int>(members.size())};
      tw::trace::ints(" NSI NCFMEM", h, 2);
    }
    for (const tw::flood::Member& mb : members) {
      if (tw::flood::member_kind(mb.e, mb.m) != tw::flood::kTube) continue;
      const int m = mb.m;
      // The per cent flooded between (T1, PFL1) and (T2, PFL2), the end
      // values outside; with T1 = T2, PFL1 before and PFL2 from T1 on.
      const double times[2] = {FLOCOM.RCFPAR(4, m), FLOCOM.RCFPAR(5, m)};
      const double pfls[2] = {FLOCOM.RCFPAR(1, m), FLOCOM.RCFPAR(2, m)};
      double pfl = pfls[0];
      int32_t nout = 0;
      INTTAB(t, times, pfls, 2, pfl, 1, nout);
      FLOCOM.RCFVAR(1, m) = FLOCOM.CFPROP(1, m) * pfl / 100.0;
      if (level >= 3) {
        tw::trace::integer(" CONTROL FLOODED MEMBER NUMBER", m);
        const double v[8] = {times[0], times[1], pfls[0], pfls[1], FLOCOM.CFPROP(1, m), t, pfl, FLOCOM.RCFVAR(1, m)};
        tw::trace::reals(" TIMES PFLS TVOL TIMNOW PFL WVOL", v, 8);
      }
    }
  }
}
