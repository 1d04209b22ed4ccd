// The FLOAT driver: every analysis definition of deck 10 walked over its
// crane-hook sequences, flooding sequences and increments, each increment
// iterated to the equilibrium of every structure.
//
// One evaluation of a structure: its element forces (by type code, one
// table), its flooded members, its waterplane and hydrostatic stiffness, the
// crane lines and the deck-15 linear stiffness, its force and stiffness into
// the global equations, its stability values, the iteration print and the
// backing-file record.  After all structures the boundary conditions, the
// solve, the movement limit and the convergence test follow; a converged
// increment is evaluated, printed and recorded once more.  A fatal error
// counted by the solve or the convergence test (or before them) ends the
// analysis; every call is noted for the call record of the tests
// (launch/step_calls.h).
#include "float/float_driver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "common/anlcom.h"
#include "common/crncom.h"
#include "common/elmcom.h"
#include "common/eqmcom.h"
#include "common/fltcom.h"
#include "common/frccom.h"
#include "common/geocom.h"
#include "common/nodcom.h"
#include "common/poscom.h"
#include "common/solcom.h"
#include "common/stfwrk.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "common/typcom.h"
#include "common/unitcom.h"
#include "common/vtfcom.h"
#include "common/vtfext.h"
#include "decks/options.h"
#include "float/analysis_messages.h"
#include "float/backing_records.h"
#include "float/equilibrium.h"
#include "float/float_elements.h"
#include "float/float_reports.h"
#include "float/iteration_print.h"
#include "float/flooded_ballast.h"
#include "float/upending_animation.h"
#include "framework/fortran_format.h"
#include "framework/units.h"
#include "hydro/element_work.h"
#include "hydro/disc.h"
#include "hydro/sphere.h"
#include "hydro/triangle.h"
#include "hydro/tube_kinematics.h"
#include "hydro/tube_morison.h"
#include "hydro/tube_summation.h"
#include "launch/coefficient_forces.h"
#include "launch/crane.h"
#include "launch/element_dispatch.h"
#include "launch/flooded_members.h"
#include "launch/launch.h"
#include "launch/launch_trace.h"
#include "launch/step_calls.h"
#include "main/utilities.h"
#include "numerics/solvers.h"

namespace {

using tw::launch::ElementCall;
using tw::launch::note_call;

constexpr int kKindEquilibrium = 1, kKindOutOfBalance = 3;
constexpr int kTooManyRecords = 12;  ///< analysis message: more increments than the tables hold

// ---- The element dispatch by type code ----

using Step = tw::launch::ElementStep;

// The routines of one type code: the hydrostatic routine (it sets ISTAT),
// then, unless the element is dry and, for tubes and spheres, unless the
// structure has no Morison loads, the kinematics, Morison and summation
// routines.  A dispatched element is followed by HFNONE.
struct Chain {
  Step hydro;
  bool needs_morison;  ///< no Morison loads on the structure: only the hydrostatics
  Step kinematics, morison, summation;
};

#define TW_STEP(NAME, CALL) TW_ELEMENT_STEP(NAME, CALL)

const Step kNone{};
const Step kHFTUBE = TW_STEP(HFTUBE, HFTUBE(c.is, c.iel, c.istat, c.zmax, c.zmin, c.iseq));
const Step kCLTBDC = TW_STEP(CLTBDC, CLTBDC(c.is, c.iel));
const Step kDATUBE = TW_STEP(DATUBE, DATUBE(c.is, c.iel, c.istat));
const Step kSSTUBE = TW_STEP(SSTUBE, SSTUBE());
const Step kHFSPHE = TW_STEP(HFSPHE, HFSPHE(c.is, c.iel, c.istat, c.zmax, c.zmin));
const Step kCLSPHE = TW_STEP(CLSPHE, CLSPHE(c.is));
const Step kDASPHE = TW_STEP(DASPHE, DASPHE(c.is, c.iel, c.istat));
const Step kSSGNRF = TW_STEP(SSGNRF, SSGNRF(c.is, c.iel));
const Step kHFPBOY = TW_STEP(HFPBOY, HFPBOY(c.is, c.iel, c.istat, c.zmax, c.zmin));
const Step kHLDISC = TW_STEP(HLDISC, HLDISC(c.is, c.iel, c.istat, c.zmax, c.zmin));
const Step kDADISC = TW_STEP(DADISC, DADISC(c.is, c.iel, c.istat));
const Step kHLTRIA = TW_STEP(HLTRIA, HLTRIA(c.is, c.iel, c.istat, c.zmax, c.zmin));
const Step kCLTRIA = TW_STEP(CLTRIA, CLTRIA(c.is));
const Step kDATRIA = TW_STEP(DATRIA, DATRIA(c.is, c.iel, c.istat));
const Step kHFPPPL = TW_STEP(HFPPPL, HFPPPL(c.is, c.iel, c.istat, c.zmax, c.zmin, c.ihalfy, c.ihalfx));

#undef TW_STEP

//                  hydro    morison kinematics morison  summation
const Chain kTube{kHFTUBE, true, kCLTBDC, kDATUBE, kSSTUBE};
const Chain kSphere{kHFSPHE, true, kCLSPHE, kDASPHE, kSSGNRF};
const Chain kBuoy{kHFPBOY, false, kNone, kNone, kNone};
const Chain kDisc{kHLDISC, false, kCLTBDC, kDADISC, kSSGNRF};
const Chain kTriangle{kHLTRIA, false, kCLTRIA, kDATRIA, kSSGNRF};
const Chain kPlate{kHFPPPL, false, kNone, kNone, kNone};

// By type code 1-14 (nullptr: the float analysis skips the type); every
// other code is taken as a tube.
const std::array<const Chain*, 14> kChains = {
    nullptr,     // 1 PRIS
    nullptr,     // 2 BEAM
    nullptr,     // 3 ETUB (flooded members are walked after the elements)
    &kTube,      // 4 TUBE
    nullptr,     // 5 VTUB
    nullptr,     // 6 (no type)
    &kSphere,    // 7 SPHE
    &kBuoy,      // 8 PBOY
    nullptr,     // 9 PMAS
    &kDisc,      // 10 DISC
    &kTriangle,  // 11 TRIA
    nullptr,     // 12 TRAP
    &kPlate,     // 13 TPPL
    &kPlate,     // 14 QPPL
};

const Chain* chain_of(int code) {
  return code >= 1 && code <= 14 ? kChains[static_cast<std::size_t>(code - 1)] : &kTube;
}

void run_element(const Chain& ch, ElementCall& c) {
  tw::launch::run_step(ch.hydro, c);
  if (c.istat != tw::elem::kDry && !(ch.needs_morison && tw::elem::without_morison(c.is))) {
    tw::launch::run_step(ch.kinematics, c);
    tw::launch::run_step(ch.morison, c);
    tw::launch::run_step(ch.summation, c);
  }
  note_call("HFNONE", {c.is, c.iel});
  HFNONE(c.is, c.iel, c.istat, c.zmax, c.zmin, c.ihalfy, c.ihalfx);
}

// ---- The animation mesh ----

// The extents of the animation take in a mesh node: its stored x, and its
// stored y widened by the tube's diameter.
void widen(double x, double y) {
  VtfExt& e = VTFEXT;
  if (e.MSHSEN == 0) {
    e.MSHSEN = 1;
    e.MSHXMX = e.MSHXMN = x;
    e.MSHYMX = e.MSHYMN = y;
    return;
  }
  e.MSHXMX = std::max(e.MSHXMX, x);
  e.MSHXMN = std::min(e.MSHXMN, x);
  e.MSHYMX = std::max(e.MSHYMX, y);
  e.MSHYMN = std::min(e.MSHYMN, y);
}

// Tube element IEL into the mesh while its type takes entries: its user
// number, its end nodes' user numbers and its pipe section.
void mesh_tube(int iel) {
  VtfCom& v = VTFCOM;
  if (v.MSHBLK(ELT_TUBE) != 0 || v.MSHNEN(ELT_TUBE) >= VtfCom::MAXENT) return;
  const int j = ++v.MSHNEN(ELT_TUBE);
  const int igeo = ELMCOM.ELMTOP(5, iel);
  const double d = GEOCOM.GEOPAR(igeo, 1);
  v.MSHEID(ELT_TUBE, j) = ELMCOM.ELMNUM(iel);
  for (int c = 1; c <= 2; ++c) {
    const int n = ELMCOM.ELMTOP(c, iel);
    v.MSHNOD(ELT_TUBE, j, c) = NODCOM.NODNUM(n);
    widen(NODCOM.NODX(n), NODCOM.NODY(n) + d);
  }
  v.MSHPIP(j, 1) = d;
  v.MSHPIP(j, 2) = GEOCOM.GEOPAR(igeo, 2);
  v.MSHNJT = ++v.MSHNEL(ELT_TUBE);
}

// After a sweep: a type with more than one element in the mesh takes no more.
void close_blocks() {
  for (int t = 1; t <= VtfCom::NTYPE; ++t)
    if (VTFCOM.MSHNEL(t) > 1) VTFCOM.MSHBLK(t) = 1;
}

// ---- One evaluation of a structure ----

// Where the loops stand.
struct Increment {
  int ianal = 0, icrn = 0, ifld = 0, i = 0, numrec = 0;
};

// The elements of structure NSI, once per mirror image: plates in every
// image, the rest in the first.  The copy counts of the SYMX and SYMY cards
// drive IHALFY and IHALFX in that crossed order.
void structure_elements(int nsi, int ifld, double& zmax, double& zmin) {
  int last = 0;
  for (int s = 1; s <= nsi; ++s) last += STSCOM.NELSTR(s);
  const int first = last - STSCOM.NELSTR(nsi) + 1;
  const bool mesh = optflg(OPT_VTFF) == 1;
  const int nhalfy = std::max(1, STSCOM.ISYMX(nsi)), nhalfx = std::max(1, STSCOM.ISYMY(nsi));
  for (int ihalfy = 1; ihalfy <= nhalfy; ++ihalfy) {
    for (int ihalfx = 1; ihalfx <= nhalfx; ++ihalfx) {
      const bool first_image = ihalfy + ihalfx < 3;
      for (int iel = first; iel <= last; ++iel) {
        const int code = std::abs(ELMCOM.ELMTOP(6, iel));
        if (!first_image && code != ELT_TPPL && code != ELT_QPPL) continue;
        const Chain* ch = chain_of(code);
        if (ch == nullptr) continue;
        if (mesh && code == ELT_TUBE) mesh_tube(iel);
        ElementCall c;
        c.is = nsi;
        c.iel = iel;
        // Every hydrostatic routine sets the state; one that computes nothing
        // leaves the element dry, so that no load of an earlier element is summed.
        c.istat = tw::elem::kDry;
        c.zmax = zmax;
        c.zmin = zmin;
        c.ihalfy = ihalfy;
        c.ihalfx = ihalfx;
        c.iseq = ifld;
        run_element(*ch, c);
        zmax = c.zmax;
        zmin = c.zmin;
      }
      if (mesh) close_blocks();
    }
  }
}

// The flooded members of structure NSI in flooding sequence IFLD: a
// contained fluid for a flooded tube, entrapped air for an ETUB.
void flooded_members(int nsi, int ifld) {
  for (int e : tw::launch::flooded_member_elements(ifld, nsi)) {
    const int code = std::abs(ELMCOM.ELMTOP(6, e));
    if (code == ELT_ETUB) {
      double prair = 0.0, pcwat = 0.0;  // the air pressure and water content, for ENTRAP's own prints
      note_call("ENTRAP", {nsi, e});
      ENTRAP(nsi, e, prair, pcwat);
    } else if (code == ELT_TUBE) {
      note_call("CONFLD", {nsi, e});
      CONFLD(nsi, e);
    }
  }
}

template <class F, class... A>
void call(const char* name, F routine, A... args) {
  note_call(name, {static_cast<int>(args)...});
  routine(args...);
}

// The recorded state of structure NSI, for the trace: its position, the
// diagonal of its hydrostatic stiffness and its centre of buoyancy, in full.
void trace_recorded(int nsi) {
  const int u = UNITCOM.NTRC;
  const char* kFull = "(A,1P,6E23.15)";
  tw::launch::trace_ints(" RECORDED NSI", {nsi});
  const tw::Vec1<double> p = STSCOM.STSPOS.column(nsi);
  tw::fmt::print(u, kFull, {" POSN  ", p(1), p(2), p(3), p(4), p(5), p(6)});
  const tw::Mat1<double>& k = FLTCOM.HYDSTF;
  tw::fmt::print(u, kFull, {" HYDSTF", k(1, 1), k(2, 2), k(3, 3), k(4, 4), k(5, 5), k(6, 6)});
  tw::fmt::print(u, kFull, {" CNBUOY", FLTCOM.CNBUOY(1), FLTCOM.CNBUOY(2), FLTCOM.CNBUOY(3)});
}

// Steps 5-12 of an iteration for structure NSI; ZMAX and ZMIN its highest
// and lowest point.
void evaluate_structure(const Increment& n, int nsi, double& zmax, double& zmin, int level) {
  const int iter = FLTCOM.ITER;
  zmax = zmin = STSCOM.STSPOS(3, nsi);
  call("ZERFRC", ZERFRC);
  FRCCOM.HSTF.fill(0.0);
  FRCCOM.DRGF.fill(0.0);
  FRCCOM.AMIF.fill(0.0);
  CRNCOM.HAWF.fill(0.0);
  for (int k = 1; k <= 6; ++k) SOLCOM.TOTF(6 * (nsi - 1) + k) = 0.0;
  FLTCOM.STFNSY.fill(0.0);

  structure_elements(nsi, n.ifld, zmax, zmin);
  flooded_members(nsi, n.ifld);

  call("WPPCOA", WPPCOA);
  call("CALHST", CALHST, nsi);
  call("CCRANE", CCRANE, nsi, n.icrn, iter);
  call("LNSFRC", LNSFRC, nsi, n.ifld);
  call("SUMFRC", SUMFRC, nsi);
  call("SUMSTF", SUMSTF, nsi);
  call("CSAHYD", CSAHYD, nsi);
  call("CSACRA", CSACRA, nsi, n.icrn);
  if (level >= 2 && STFWRK.ICONV != 0) trace_recorded(nsi);
  call("PRITER", PRITER, n.ianal, n.icrn, n.ifld, iter, n.numrec, nsi);
  note_call("FWTREL", {n.ianal, n.icrn, n.numrec, nsi});
  FWTREL(n.ianal, n.icrn, n.numrec, nsi, zmin);
  call("LINSTC", LINSTC, n.ianal, nsi, n.i);
}

// Iterates increment N to equilibrium (one evaluation for an
// out-of-balance report); false when a fatal error ends the analysis.
bool iterate(const Increment& n, int kind, int level) {
  STFWRK.ICONV = kind == kKindOutOfBalance ? 1 : 0;
  FLTCOM.ITER = 0;
  const int nstruc = STSCOM.NSTRUC;
  double zmax = 0.0, zmin = 0.0;
  for (;;) {
    FLTCOM.ITER = FLTCOM.ITER + 1;
    if (level >= 2) tw::launch::trace_ints(" ITER  ", {FLTCOM.ITER, STFWRK.ICONV});
    // Only the diagonal blocks are filled: the coupling blocks stay zero.
    EQMCOM.STRLHS.fill(0.0);
    for (int nsi = 1; nsi <= nstruc; ++nsi) evaluate_structure(n, nsi, zmax, zmin, level);
    if (STFWRK.ICONV > 0) {
      FLTCOM.NITREC(n.numrec) = FLTCOM.ITER;
      return true;
    }
    call("APPFBC", APPFBC, n.ianal);
    call("CHSING", CHSING, n.ianal, FLTCOM.ITER);
    note_call("SOLVED");
    SOLVED(EQMCOM.STRLHS, SOLCOM.TOTF, 18, 6 * nstruc, UNITCOM.NPRT, UNITCOM.NFATAL);
    if (UNITCOM.NFATAL > 0) return false;
    note_call("RESMOV", {n.ianal, n.icrn});
    RESMOV(n.ianal, n.icrn, zmin, zmax);
    call("MOVEST", MOVEST);
    call("CHCONV", CHCONV, FLTCOM.ITER);
    if (UNITCOM.NFATAL > 0) return false;
  }
}

using tw::flt::span;

}  // namespace

namespace tw::flt {

int span(int a, int first_word) {
  return std::max(0, ANLCOM.NADEFS(first_word + 1, a) - ANLCOM.NADEFS(first_word, a) + 1);
}

int run_increments() {
  int total = 0;
  for (int a = 1; a <= ANLCOM.NANAL; ++a) total += span(a, 3) * span(a, 5) * span(a, 7);
  return total;
}

}  // namespace tw::flt

void MFLOAT() {
  const int level = tw::trace_level("MFLOAT  ");
  if (level >= 1) {
    tw::launch::trace_name("MFLOAT  ");
    tw::launch::trace_ints(" NANAL NSTRUC", {ANLCOM.NANAL, STSCOM.NSTRUC});
  }
  // 1. The first iteration line begins a page.
  TIMCOM.NPGLIN = 60;

  // 2. Without current no Morison loads at all.
  const double ucur = std::sqrt(STSCOM.UCURX * STSCOM.UCURX + STSCOM.UCURY * STSCOM.UCURY +
                                STSCOM.UCURZ * STSCOM.UCURZ);
  if (STSCOM.NCPRF == 0 && ucur == 0.0) {
    STSCOM.DRGFAC.fill(0.0);
    STSCOM.AMSFAC.fill(0.0);
  }

  // The per-increment tables hold MAXREC increments: a run of more is
  // refused before it starts, rather than written past their end.
  if (tw::flt::run_increments() > FltCom::MAXREC) {
    ANLMSG(0, kTooManyRecords, FltCom::MAXREC, 0, level, 0.0);
    TIMCOM.NPGLIN = TIMCOM.NPGLIN + 2;
    return;
  }

  // The tube hydrostatics look up each member's element by its node pair:
  // from tables built once, so that an iteration is linear in the elements.
  const tw::ModelLookups lookups;
  Increment n;
  for (n.ianal = 1; n.ianal <= ANLCOM.NANAL; ++n.ianal) {
    // 3. The analysis record; reports start from their own position set.
    const int a = n.ianal;
    const int kind = ANLCOM.NADEFS(1, a);
    if (kind != kKindEquilibrium) {
      note_call("RESETP", {a});
      RESETP(a, POSCOM.POSTAB);
    }
    // 4. Crane-hook sequences, flooding sequences, increments.
    const int ninc = span(a, 7);
    for (n.icrn = ANLCOM.NADEFS(3, a); n.icrn <= ANLCOM.NADEFS(4, a); ++n.icrn) {
      for (n.ifld = ANLCOM.NADEFS(5, a); n.ifld <= ANLCOM.NADEFS(6, a); ++n.ifld) {
        for (n.i = 1; n.i <= ninc; ++n.i) {
          n.numrec = n.numrec + 1;
          if (level >= 1)
            tw::launch::trace_ints(" ANL CRN FLD INC REC", {n.ianal, n.icrn, n.ifld, n.i, n.numrec});
          call("ROTTRA", ROTTRA, a, n.i);
          if (!iterate(n, kind, level)) return;
        }
      }
    }
  }

  // 13. The animation of the run, and the backing file ready for the results.
  FLTCOM.NRECTO = n.numrec;
  call("VTFUPE", VTFUPE);
  if (tw::units::is_open(UNITCOM.NSD4)) tw::units::rewind(UNITCOM.NSD4);

  // 14. The reports from the records read back.
  tw::flt::results_pass();
}
