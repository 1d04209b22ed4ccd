// The element dispatch of the launch pass: one row per type code.
#include "launch/element_dispatch.h"

#include <array>

#include "common/runcom.h"
#include "common/typcom.h"
#include "decks/options.h"
#include "hydro/disc.h"
#include "hydro/element_dump.h"
#include "hydro/element_sum.h"
#include "hydro/element_work.h"
#include "hydro/tube_loads.h"
#include "hydro/plate.h"
#include "hydro/prism.h"
#include "hydro/sphere.h"
#include "hydro/trapezoid.h"
#include "hydro/triangle.h"
#include "hydro/tube_hydrostatics.h"
#include "hydro/tube_kinematics.h"
#include "hydro/tube_morison.h"
#include "hydro/tube_summation.h"
#include "launch/step_calls.h"
#include "output/element_loads.h"
#include "output/element_loads.h"

namespace tw::launch {

namespace {

constexpr int kDry = 7;

// The word whose bit 0 makes the tube end values count as end cuts even
// under the eccentricity option (the conversion switch the restart file
// carries); it is clear in this system.
constexpr int kEndCutSwitch = 0;

using Step = ElementStep;

// The routine chain of one type code.
struct Chain {
  Step hydro;           ///< hydrostatics (sets ISTAT)
  bool dry_skip;        ///< ISTAT 7 skips kinematics, Morison loads and summation
  bool morison_factor;  ///< no Morison factors: straight from the hydrostatics to DUMP
  Step kinematics, morison, summation;
  Step load_output;     ///< in the load-output pass only, unless LOAD_EVERY_PASS
  bool load_every_pass;
  bool dump;
};

// The tube loads output: with end eccentricities unless the end values count as end cuts.
void tube_loads(ElementCall& c) {
  if ((RUNCOM.ECCENT & 1) != 0 && (kEndCutSwitch & 1) == 0) {
    note_call("LDTUBE", {c.is, c.iel});
    LDTUBE(c.is, c.iel, c.istat);
  } else {
    note_call("LDTUEC", {c.is, c.iel});
    LDTUEC(c.is, c.iel, c.istat);
  }
}

#define TW_STEP(NAME, CALL) TW_ELEMENT_STEP(NAME, CALL)

const Step kNone{};
const Step kHLPPPL = TW_STEP(HLPPPL, HLPPPL(c.is, c.iel, c.istat, c.zmax, c.zmin, c.ihalfy, c.ihalfx));
const Step kCLTRAP = TW_STEP(CLTRAP, CLTRAP(c.is, c.iel, c.istat, c.zmax, c.zmin));
const Step kDATRAP = TW_STEP(DATRAP, DATRAP(c.is, c.iel, c.istat));
const Step kSSGNRL = TW_STEP(SSGNRL, SSGNRL(c.is, c.iel));
const Step kHLTRIA = TW_STEP(HLTRIA, HLTRIA(c.is, c.iel, c.istat, c.zmax, c.zmin));
const Step kCLTRIA = TW_STEP(CLTRIA, CLTRIA(c.is));
const Step kDATRIA = TW_STEP(DATRIA, DATRIA(c.is, c.iel, c.istat));
const Step kLDTRIA = TW_STEP(LDTRIA, LDTRIA(c.is, c.iel, c.istat));
const Step kHLDISC = TW_STEP(HLDISC, HLDISC(c.is, c.iel, c.istat, c.zmax, c.zmin));
const Step kCLTBDC = TW_STEP(CLTBDC, CLTBDC(c.is, c.iel));
const Step kDADISC = TW_STEP(DADISC, DADISC(c.is, c.iel, c.istat));
const Step kLDDISC = TW_STEP(LDDISC, LDDISC(c.is, c.iel, c.istat));
const Step kLDPMAS = TW_STEP(LDPMAS, LDPMAS(c.is, c.iel));
const Step kHLPBOY = TW_STEP(HLPBOY, HLPBOY(c.is, c.iel, c.istat, c.zmax, c.zmin));
const Step kLDPBOY = TW_STEP(LDPBOY, LDPBOY(c.is, c.iel, c.istat));
const Step kHLSPHE = TW_STEP(HLSPHE, HLSPHE(c.is, c.iel, c.istat, c.zmax, c.zmin));
const Step kCLSPHE = TW_STEP(CLSPHE, CLSPHE(c.is));
const Step kDASPHE = TW_STEP(DASPHE, DASPHE(c.is, c.iel, c.istat));
const Step kLDSPHE = TW_STEP(LDSPHE, LDSPHE(c.is, c.iel, c.istat));
const Step kHLTUBE = TW_STEP(HLTUBE, HLTUBE(c.is, c.iel, c.istat, c.zmax, c.zmin, c.iseq));
const Step kDATUBE = TW_STEP(DATUBE, DATUBE(c.is, c.iel, c.istat));
const Step kSSTUBE = TW_STEP(SSTUBE, SSTUBE());
const Step kHLPRIS = TW_STEP(HLPRIS, HLPRIS(c.is, c.iel, c.istat, c.zmax, c.zmin));
// The tube loads output names its routine itself.
const Step kTubeLoads{"", tube_loads};

#undef TW_STEP

//                       hydro    dry    factor kinematics morison  summation load     every  dump
const Chain kPlate{kHLPPPL, false, false, kNone, kNone, kNone, kNone, false, true};
const Chain kTrapezoid{kCLTRAP, false, false, kNone, kDATRAP, kSSGNRL, kNone, false, true};
const Chain kTriangle{kHLTRIA, true, false, kCLTRIA, kDATRIA, kSSGNRL, kLDTRIA, false, true};
const Chain kDisc{kHLDISC, true, false, kCLTBDC, kDADISC, kSSGNRL, kLDDISC, false, true};
const Chain kPointMass{kNone, false, false, kNone, kNone, kNone, kLDPMAS, false, false};
const Chain kPointBuoy{kHLPBOY, false, false, kNone, kNone, kNone, kLDPBOY, false, true};
const Chain kSphere{kHLSPHE, true, false, kCLSPHE, kDASPHE, kSSGNRL, kLDSPHE, false, true};
const Chain kTube{kHLTUBE, true, true, kCLTBDC, kDATUBE, kSSTUBE, kTubeLoads, true, true};
const Chain kPrism{kHLPRIS, false, false, kNone, kNone, kNone, kNone, false, true};
const Chain kNothing{kNone, false, false, kNone, kNone, kNone, kNone, false, false};

// By type code 1-14; every other code takes the prism chain.
const std::array<const Chain*, 14> kChains = {
    &kPrism,      // 1 PRIS
    &kNothing,    // 2 BEAM
    &kNothing,    // 3 ETUB (flooded members are walked after the elements)
    &kTube,       // 4 TUBE
    &kNothing,    // 5 VTUB
    &kNothing,    // 6 (no type)
    &kSphere,     // 7 SPHE
    &kPointBuoy,  // 8 PBOY
    &kPointMass,  // 9 PMAS
    &kDisc,       // 10 DISC
    &kTriangle,   // 11 TRIA
    &kTrapezoid,  // 12 TRAP
    &kPlate,      // 13 TPPL
    &kPlate,      // 14 QPPL
};

}  // namespace

void run_step(const ElementStep& s, ElementCall& c) {
  if (!s) return;
  if (s.name[0] != '\0') note_call(s.name, {c.is, c.iel});
  s.run(c);
}

bool mirrored_type(int code) { return code == ELT_TPPL || code == ELT_QPPL; }

void run_element(int code, ElementCall& c) {
  const Chain& ch = code >= 1 && code <= 14 ? *kChains[static_cast<std::size_t>(code - 1)] : kPrism;
  run_step(ch.hydro, c);
  bool loads = true;
  if (!(ch.dry_skip && c.istat == kDry)) {
    if (ch.morison_factor && tw::elem::without_morison(c.is)) {
      loads = false;
    } else {
      run_step(ch.kinematics, c);
      run_step(ch.morison, c);
      run_step(ch.summation, c);
    }
  }
  if (loads && (ch.load_every_pass || optflg(OPT_LDOP) == -1)) run_step(ch.load_output, c);
  if (ch.dump) {
    note_call("DUMP", {c.is, c.iel});
    DUMP(c.iel, c.is, c.istat);
  }
}

}  // namespace tw::launch
