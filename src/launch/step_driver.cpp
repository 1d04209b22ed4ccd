// The launch time-step driver: the time table of deck 10 walked step by
// step, one pass of the force and equation machinery per integration stage
// (predictor, then corrector), the motion integrated after each pass, the
// controlled flooding advanced on sub-steps of its own, and the end-of-run
// prints and animation.
//
// The order of the calls is fixed: each routine reads what the ones before
// it left in the shared areas.  Every call is noted for the call record of
// the tests (launch/step_calls.h).
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/area.h"
#include "common/elmcom.h"
#include "common/eqmcom.h"
#include "common/eqmwrk.h"
#include "common/fldcom.h"
#include "common/geocom.h"
#include "common/lstcom.h"
#include "common/nodcom.h"
#include "common/prtcom.h"
#include "common/rc5com.h"
#include "common/rokcom.h"
#include "common/runcom.h"
#include "common/sizcom.h"
#include "common/solcom.h"
#include "common/stfwrk.h"
#include "common/stncom.h"
#include "common/stpcom.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "common/trccom.h"
#include "common/typcom.h"
#include "common/unitcom.h"
#include "common/vtfcom.h"
#include "common/vtfext.h"
#include "decks/options.h"
#include "flooding/flooding.h"
#include "flooding/valve_flow.h"
#include "framework/fortran_format.h"
#include "framework/units.h"
#include "hydro/element_sum.h"
#include "hydro/plate.h"
#include "hydro/trapezoid.h"
#include "hydro/tube_hydrostatics.h"
#include "hydro/tube_kinematics.h"
#include "hydro/tube_morison.h"
#include "hydro/tube_summation.h"
#include "launch/coefficient_forces.h"
#include "launch/contact.h"
#include "launch/crane.h"
#include "launch/element_dispatch.h"
#include "launch/flooded_members.h"
#include "launch/launch.h"
#include "launch/launch_trace.h"
#include "launch/hinges.h"
#include "launch/rocker_kinematics.h"
#include "launch/rocker_model.h"
#include "launch/step_calls.h"
#include "main/utilities.h"
#include "numerics/solvers.h"
#include "numerics/vecmat.h"
#include "output/launch_animation.h"
#include "output/element_loads.h"
#include "output/loads_records.h"
#include "output/reactions_report.h"
#include "output/valved_members.h"
#include "output/backing_file.h"
#include "output/step_print.h"
#include "output/time_histories.h"
#include "output/time_series_plots.h"
#include "output/vtf_ascii.h"
#include "output/vtf_writer.h"

namespace {

using tw::launch::note_call;

constexpr int kIntervals = 10;  ///< intervals of the deck-10 time table
constexpr int kDry = 7;         ///< immersion state of a dry element
constexpr int kSequence = 1;    ///< the flooding sequence the launch uses

// Target length of a flooding sub-step (s); a trace entry of MDYNAM may set
// it from the step size, and it keeps that value for the rest of the run.
double g_dtf = double(0.1f);
const bool g_dtf_reset_registered = tw::register_area_reset([] { g_dtf = double(0.1f); });

// Position in the time table.
struct TimeTable {
  int interval = 1;
  int step = 0;  ///< step within the interval

  // The next step: past the interval's count the next interval begins and
  // its step size becomes the present step.  A table that ends before NSTEP
  // (the next interval holds no steps, or the tenth is reached) goes on with
  // the last interval's step size.
  void advance() {
    step = step + 1;
    if (step > TIMCOM.TSTCNT(interval) && interval < kIntervals && TIMCOM.TSTCNT(interval + 1) > 0) {
      interval = interval + 1;
      step = 1;
      LSTCOM.DT(4) = TIMCOM.TSTSIZ(interval);
    }
  }
};

// Flooding sub-steps of the step: NSUB = int(DT(4) / DTF + 0.99999), at least 1.
void set_sub_steps() {
  const double dt = LSTCOM.DT(4);
  int nsub = static_cast<int>(dt / g_dtf + double(0.99999f));
  if (nsub == 0) nsub = 1;
  STFWRK.NSUB = nsub;
  STFWRK.DTSUB = dt / nsub;
  STFWRK.TSUBST = LSTCOM.TIMNOW;
  STFWRK.ISUBFL = 0;
}

// The motion of each structure after an integration, on the trace file.
void trace_motion() {
  const int u = UNITCOM.NTRC;
  for (int is = 1; is <= STSCOM.NSTRUC; ++is) {
    tw::fmt::print(u, "(A,I2,A,I2,A,1PE23.15)",
                   {" MOTION STRUCTURE", is, " NBACK", LSTCOM.NBACK, " TIME", LSTCOM.TIMNOW});
    const char* labels[3] = {" POSN  ", " VEL   ", " ACC   "};
    const tw::Mat1<double>* rows[3] = {&STSCOM.STSPOS, &STSCOM.STSVEL, &STSCOM.STSACC};
    for (int r = 0; r < 3; ++r) {
      const tw::Mat1<double>& m = *rows[r];
      tw::fmt::print(u, "(A,1P,6E23.15)",
                     {labels[r], m(1, is), m(2, is), m(3, is), m(4, is), m(5, is), m(6, is)});
    }
  }
}

bool vtf_on() { return optflg(OPT_VTFF) == 1; }

// A call of the pass, noted for the call record.
void run(const char* name, void (*routine)()) {
  note_call(name);
  routine();
}
void run(const char* name, void (*routine)(int), int arg) {
  note_call(name, {arg});
  routine(arg);
}

// The structure's force families and sums, after its elements and flooded
// members, each called with (IS, ITIME).
using StructureRoutine = void (*)(int IS, int ITIME);
struct NamedRoutine {
  const char* name;
  StructureRoutine routine;
};
const NamedRoutine kFamilies[] = {{"DDDFRC", DDDFRC}, {"LNSFRC", LNSFRC}, {"RDMFRC", RDMFRC},
                                  {"SUMRAM", SUMRAM}, {"SUMFAM", SUMFAM}};

// ---- The animation mesh of the first pass of step 1 ----

// Node block 1: the barge mesh's nodes, relative to their structure's
// reference point.  Sized for six nodes per prism and plate element of the
// barges and for the deck-5 node list that follows them.
struct MeshNodes {
  std::vector<int> ids;
  std::vector<double> xyz;
  double prism_width = 0.0;  ///< length of the last prism collected (the rocker width of the rocker blocks)

  void reserve() {
    int n = 0;
    for (int is = 2; is <= 3; ++is)
      n += ELMCOM.NETYP(ELT_PRIS, is) + ELMCOM.NETYP(ELT_TPPL, is) + ELMCOM.NETYP(ELT_QPPL, is);
    ids.reserve(static_cast<std::size_t>(6 * n + RC5COM.NRC5));
    xyz.reserve(3 * ids.capacity());
  }
  void add(int id, int is, double x, double y, double z) {
    ids.push_back(id);
    xyz.insert(xyz.end(), {x - STSCOM.STSREF(1, is), y - STSCOM.STSREF(2, is), z - STSCOM.STSREF(3, is)});
  }
};

// The model extents take in a mesh node (stored coordinates).
void widen(double x, double y, double z) {
  VtfExt& e = VTFEXT;
  if (e.MSHSEN == 0) {
    e.MSHSEN = 1;
    e.MSHXMX = e.MSHXMN = x;
    e.MSHYMX = e.MSHYMN = y;
    e.MSHZMX = e.MSHZMN = z;
    return;
  }
  e.MSHXMX = std::max(e.MSHXMX, x);
  e.MSHXMN = std::min(e.MSHXMN, x);
  e.MSHYMX = std::max(e.MSHYMX, y);
  e.MSHYMN = std::min(e.MSHYMN, y);
  e.MSHZMX = std::max(e.MSHZMX, z);
  e.MSHZMN = std::min(e.MSHZMN, z);
}

void widen_node(int n) { widen(NODCOM.NODX(n), NODCOM.NODY(n), NODCOM.NODZ(n)); }

// A tube entry: its end nodes, its id, its pipe section.
void append_tube(int iel) {
  VtfCom& v = VTFCOM;
  if (v.MSHNEN(ELT_TUBE) >= VtfCom::MAXENT) return;
  const int k = ++v.MSHNEN(ELT_TUBE);
  ++v.MSHNEL(ELT_TUBE);
  for (int c = 1; c <= 2; ++c) {
    const int n = ELMCOM.ELMTOP(c, iel);
    v.MSHNOD(ELT_TUBE, k, c) = NODCOM.NODNUM(n);
    widen_node(n);
  }
  v.MSHEID(ELT_TUBE, k) = ELMCOM.ELMNUM(iel);
  const int igeo = ELMCOM.ELMTOP(5, iel);
  v.MSHPIP(k, 1) = GEOCOM.GEOPAR(igeo, 1);
  v.MSHPIP(k, 2) = GEOCOM.GEOPAR(igeo, 2);
  ++v.MSHNJT;
}

// A prism: its three nodes and the same three moved along global y by its
// length (generated nodes), and five faces numbered on from the generated
// element ids.
void append_prism(int is, int iel, MeshNodes& nodes) {
  VtfCom& v = VTFCOM;
  if (v.MSHNEN(ELT_PRIS) + 5 > VtfCom::MAXENT) return;
  const int j = ++v.MSHNEL(ELT_PRIS);
  v.MSHNEN(ELT_PRIS) += 5;
  const double len = GEOCOM.GEOPAR(ELMCOM.ELMTOP(5, iel), 1);
  for (int c = 1; c <= 3; ++c) {
    const int n = ELMCOM.ELMTOP(c, iel);
    const double x = NODCOM.NODX(n), y = NODCOM.NODY(n), z = NODCOM.NODZ(n);
    v.MSHNOD(ELT_PRIS, j, c) = NODCOM.NODNUM(n);
    nodes.add(NODCOM.NODNUM(n), is, x, y, z);
    widen(x, y, z);
  }
  for (int c = 1; c <= 3; ++c) {
    const int n = ELMCOM.ELMTOP(c, iel);
    const double x = NODCOM.NODX(n), y = NODCOM.NODY(n) + len, z = NODCOM.NODZ(n);
    const int id = v.MSHNBS + ++v.MSHNCT(ELT_PRIS);
    v.MSHNOD(ELT_PRIS, j, c + 3) = id;
    nodes.add(id, is, x, y, z);
    widen(x, y, z);
  }
  for (int f = 1; f <= 5; ++f) v.MSHEID(ELT_PRIS, 5 * j - 5 + f) = ++v.MSHECT;
  nodes.prism_width = len;
}

// A barge plate: its corners (a triangle repeats its third) and its id.
void append_plate(int code, int iel) {
  VtfCom& v = VTFCOM;
  if (v.MSHNEN(code) >= VtfCom::MAXENT) return;
  const int k = ++v.MSHNEN(code);
  ++v.MSHNEL(code);
  const int corners = code == ELT_TPPL ? 3 : 4;
  for (int c = 1; c <= corners; ++c) {
    const int n = ELMCOM.ELMTOP(c, iel);
    v.MSHNOD(code, k, c) = NODCOM.NODNUM(n);
    widen_node(n);
  }
  if (code == ELT_TPPL) v.MSHNOD(code, k, 4) = v.MSHNOD(code, k, 3);
  v.MSHEID(code, k) = ELMCOM.ELMNUM(iel);
}

// Before element IEL of structure IS is loaded: its mesh entry, while its
// type's block is still open.
void collect(int code, int is, int iel, bool& prisms_seen, MeshNodes& nodes) {
  VtfCom& v = VTFCOM;
  // Another type after prisms closes the prism block.
  if (code != ELT_PRIS && prisms_seen) v.MSHBLK(ELT_PRIS) = 1;
  if (code < 1 || code > VtfCom::NTYPE || v.MSHBLK(code) != 0) return;
  switch (code) {
    case ELT_TUBE:
      append_tube(iel);
      break;
    case ELT_PRIS:
      prisms_seen = true;
      append_prism(is, iel, nodes);
      break;
    case ELT_TPPL:
    case ELT_QPPL:
      if ((is == 2 || is == 3) && ELMCOM.NETYP(code, is) > 0) append_plate(code, iel);
      break;
    case ELT_PMAS:
      ++v.MSHNEL(ELT_PMAS);
      break;
    default:
      break;
  }
}

// After a half: a type with more than one element in the mesh takes no more.
void close_blocks() {
  for (int t = 1; t <= VtfCom::NTYPE; ++t)
    if (VTFCOM.MSHNEL(t) > 1) VTFCOM.MSHBLK(t) = 1;
}

// Node block 1 with the deck-5 node list, then the rocker blocks.
void write_node_block(MeshNodes& nodes) {
  if (RC5COM.NRC5 > 1) {
    for (int k = 1; k <= std::min(RC5COM.NRC5, Rc5Com::MAXRC5); ++k) {
      int n = RC5COM.IRC5(k);
      const int user = n;
      EXTIDX(1, n, 0, 0, 0);
      if (n < 1 || n > SIZCOM.NNODE || NODCOM.NODNUM(n) != user) continue;  // not a node of the model
      nodes.add(user, 2, NODCOM.NODX(n), NODCOM.NODY(n), NODCOM.NODZ(n));
    }
  }
  const int count = static_cast<int>(nodes.ids.size());
  if (optflg(OPT_FORM) == 1) {
    namespace va = tw::vtf_ascii;
    va::write_nodes(UNITCOM.NVTF1, 1, va::IdField::Plain, va::NodeLine::Id6Fixed4, nodes.ids, nodes.xyz);
  } else {
    VtfWriteNodes(1, count, nodes.ids, nodes.xyz);
  }
  note_call("VTFROK");
  int last_node = VTFCOM.MSHNBS + VTFCOM.MSHNCT(ELT_PRIS), last_element = VTFCOM.MSHECT;
  VTFROK(nodes.prism_width, last_node, last_element);
}

// ---- The pass ----

enum class PassEnd {
  Fatal,       ///< a fatal error: the launch ends at once, without end-of-run output
  LoadOutput,  ///< the load-output pass is done: the run ends
  Done,        ///< the stage is integrated
};

// The pass's element loads of structure IS; MESH collects the animation
// mesh in the first pass of step 1 (nullptr otherwise).
void structure_elements(int is, int first, int last, double& zmax, double& zmin, int level, MeshNodes* mesh) {
  int tubes[8] = {};
  bool prisms_seen = false;
  // The mirror counts are 1 or 2 (deck 5); a structure without them is its own half.
  const int nhalfy = std::max(1, STSCOM.ISYMY(is)), nhalfx = std::max(1, STSCOM.ISYMX(is));
  for (int ihalfy = 1; ihalfy <= nhalfy; ++ihalfy) {
    for (int ihalfx = 1; ihalfx <= nhalfx; ++ihalfx) {
      const bool mirror = ihalfy + ihalfx > 2;
      for (int iel = first; iel <= last; ++iel) {
        const int code = std::abs(ELMCOM.ELMTOP(6, iel));
        if (mirror && !tw::launch::mirrored_type(code)) continue;
        if (mesh != nullptr) collect(code, is, iel, prisms_seen, *mesh);
        tw::launch::ElementCall c;
        c.is = is;
        c.iel = iel;
        c.istat = 0;
        c.zmax = zmax;
        c.zmin = zmin;
        c.ihalfy = ihalfy;
        c.ihalfx = ihalfx;
        c.iseq = kSequence;
        tw::launch::run_element(code, c);
        zmax = c.zmax;
        zmin = c.zmin;
        if (code == ELT_TUBE && c.istat >= 1 && c.istat <= 8) ++tubes[c.istat - 1];
      }
      if (mesh != nullptr) close_blocks();
      if (level >= 2)
        tw::fmt::print(UNITCOM.NTRC, "(8I5)",
                       {tubes[0], tubes[1], tubes[2], tubes[3], tubes[4], tubes[5], tubes[6], tubes[7]});
    }
  }
}

// The flooded members of structure IS: their water columns and levels, the
// valve flows, and in the predictor the ballast record of the step.
void flooded_members(int is) {
  const std::vector<int> members = tw::launch::flooded_member_elements(kSequence, is);
  if (members.empty()) return;
  STPCOM.NFLCUR(is) = static_cast<int>(members.size());
  for (int e : members) {
    int istat = 0;
    note_call("CFTUBE", {is, e});
    CFTUBE(is, e, istat, STPCOM.NFLCUR(1));
    note_call("CFVTUB", {0, is, e});
    CFVTUB(0, is, e, istat);
  }
  run("CFBOPV", CFBOPV);
  if (LSTCOM.NBACK != 0) return;
  // THBALL: the four ballast totals and the time.
  note_call("THBALL", {is});
  tw::units::RecordWriter rec;
  for (int k = 1; k <= 4; ++k) rec.r8(FLDCOM.BALTOT(k));
  rec.r8(LSTCOM.TIMNOW);
  tw::units::write_record(UNITCOM.NSD3, rec);
}

// The rocker system as structure 4.
void rocker_system(double& zmax, double& zmin) {
  constexpr int kRocker = 4;
  ZERFRC();
  ZERACC();
  for (int r = 1; r <= ROKCOM.NRKMAS; ++r) {
    int arm = r, seg = 1, e = 0;
    note_call("CRTUBE", {r});
    CRTUBE(arm, seg, e);
    if (e > 0) {
      int istat = 0;
      note_call("HLTUBE", {kRocker, e});
      HLTUBE(kRocker, e, istat, zmax, zmin, kSequence);
      if (istat != kDry) {
        note_call("CLTBDC", {kRocker, e});
        CLTBDC(kRocker, e);
        note_call("DATUBE", {kRocker, e});
        DATUBE(kRocker, e, istat);
        note_call("SSTUBE", {kRocker, e});
        SSTUBE();
      }
      continue;
    }
    // An arm of plates: per section its plates from E1 to the top of the table.
    const int k = ROKCOM.NRKXS(std::min(r, RokCom::MAXARM));
    for (int pass = 1; pass <= 2; ++pass) {
      for (int j = 1; j <= k - 1; ++j) {
        int arm2 = r, sec = j, e1 = 0;
        note_call("CRQPPL", {r, j});
        CRQPPL(arm2, sec, e1);
        if (e1 <= 0) continue;
        for (int p = e1; p <= SizCom::MAXELE; ++p) {
          int istat = 0;
          if (pass == 1) {
            note_call("CLTRAP", {kRocker, p});
            CLTRAP(kRocker, p, istat, zmax, zmin);
            note_call("DATRAP", {kRocker, p});
            DATRAP(kRocker, p, istat);
            note_call("SSGNRL", {kRocker, p});
            SSGNRL(kRocker, p);
          } else {
            note_call("HLPPPL", {kRocker, p});
            HLPPPL(kRocker, p, istat, zmax, zmin, 1, 1);
          }
        }
      }
    }
  }
  note_call("SUMFAM", {kRocker});
  SUMFAM(kRocker, STPCOM.ITIME);
}

// One pass of the current stage.
PassEnd run_pass(int level, int nstep) {
  // 1. The equations and the rocker system's sums start empty, the rocker
  // coupling too: the support conditions add into it in every pass, also in
  // those where the friction routine does not get as far as clearing it.
  STFWRK.ISUBFL = 0;
  EQMCOM.STRLHS.fill(0.0);
  STFWRK.RKMASS.fill(0.0);
  ZERDBL(SOLCOM.TOTF.view(), 18);
  STFWRK.RKLOAD.fill(0.0);
  EQMWRK.RKCPL.fill(0.0);
  EQMWRK.RPRHS = 0.0;

  // 2-3. Contact state and barge impact.
  run("ZERFRC", ZERFRC);
  run("CTNDOF", CTNDOF);
  run("HMOMON", HMOMON, STNCOM.ISTEP);
  if (UNITCOM.NFATAL > 0) return PassEnd::Fatal;

  // 4. The first pass of step 1 collects the animation mesh.
  const bool first_pass = vtf_on() && STNCOM.ISTEP == 1 && LSTCOM.NBACK == 0;
  MeshNodes nodes;
  if (first_pass) {
    nodes.reserve();
    int base = 0;
    for (int n = 1; n <= SIZCOM.NNODE; ++n) base = std::max(base, NODCOM.NODNUM(n));
    VTFCOM.MSHNBS = base;
  }

  // 5. The structures: element loads, flooded members, force families, sums, print.
  int first = 1;
  for (int is = 1; is <= STSCOM.NSTRUC; ++is) {
    const int last = first + STSCOM.NELSTR(is) - 1;
    double zmax = STSCOM.STSPOS(3, is), zmin = zmax;
    run("ZERFRC", ZERFRC);
    run("ZERACC", ZERACC);
    structure_elements(is, first, last, zmax, zmin, level, first_pass ? &nodes : nullptr);
    flooded_members(is);
    note_call("CCRANE", {is});
    CCRANE(is, 1, 0);
    for (const NamedRoutine& f : kFamilies) {
      note_call(f.name, {is});
      f.routine(is, STPCOM.ITIME);
    }
    note_call("PRINT1", {is});
    PRINT1(is, zmax, zmin, STPCOM.ITIME);
    note_call("WRVALV", {is});
    WRVALV(is, STPCOM.ITIME);
    first = last + 1;
  }

  // 6. The mesh's height range, and node block 1.
  if (optflg(OPT_STR1) != 1) {
    LSTCOM.ZEXTNT = VTFEXT.MSHZMX - VTFEXT.MSHZMN;
    if (first_pass) write_node_block(nodes);
  }

  // 7. The rocker system.
  double zmax = 0.0, zmin = 0.0;
  if (ROKCOM.NRKMAS > 0) rocker_system(zmax, zmin);

  // 8. The load-output pass ends the run.
  if (optflg(OPT_LDOP) == -1) return PassEnd::LoadOutput;

  // 9-10. The equations of motion.
  int neq = 6 * STSCOM.NSTRUC;
  if (UNITCOM.NFATAL > 0) return PassEnd::Fatal;
  run("FRKSHN", FRKSHN);
  run("APPBC", APPBC);
  note_call("APPCON");
  APPCON(neq);
  note_call("SOLVEG");
  SOLVEG(EQMCOM.EQMLHS, EQMCOM.EQMRHS, neq, UNITCOM.NPRT, UNITCOM.NFATAL);
  CPYDBL(tw::DRef(SOLCOM.TOTF), tw::CRef(EQMCOM.EQMRHS), 6 * STSCOM.NSTRUC);
  if (UNITCOM.NFATAL > 0) return PassEnd::Fatal;

  // 11. Reactions, accelerations, hinge and track kinematics.
  run("CRREAC", CRREAC);
  run("CREACT", CREACT);
  run("CLOCSY", CLOCSY);
  run("CPYSTA", CPYSTA);
  run("CHIMNE", CHIMNE, 1);
  run("CHLINC", CHLINC, 1);
  if (vtf_on() && STNCOM.ISTEP == nstep) {
    run("VTFSTP", VTFSTP);
  }

  // 12. The last step of a load-output run: one more pass at the same state.
  if (optflg(OPT_LDOP) != 0 && STPCOM.ITIME >= nstep) {
    LSTCOM.NBACK = 1 / (LSTCOM.NBACK + 1);
    optflg(OPT_LDOP) = -1;
    return PassEnd::Done;
  }

  // 13. Integrate the stage.
  run("INTEG", INTEG);
  run("UPDORI", UPDORI);
  run("INTTRV", INTTRV);
  if (optflg(OPT_CGAS) == 1) {
    run("CPVROK", CPVROK);
  } else {
    run("INTROK", INTROK);
    run("CPVJRP", CPVJRP);
    run("CPVROK", CPVROK);
  }
  if (tw::trace_level("INTEG   ") >= 1) trace_motion();
  if (vtf_on() && LSTCOM.NBACK == 0) {
    run("VTFSTP", VTFSTP);
  }
  run("CHIMNE", CHIMNE, 2);
  run("CHLINC", CHLINC, 2);
  return PassEnd::Done;
}

// The flooding sub-steps at the end of a step: two stages each for the
// flooded members of every structure, then the time-controlled members.
void flooding_sub_steps() {
  for (int isub = 1; isub <= STFWRK.NSUB; ++isub) {
    STFWRK.ISUB = isub;
    STFWRK.ISUBFL = isub;
    for (int stage = 1; stage <= 2; ++stage) {
      for (int is = 1; is <= std::min(STSCOM.NSTRUC, 3); ++is) {
        for (int e : tw::launch::flooded_member_elements(kSequence, is)) {
          int istat = 0;
          note_call("CFVTUB", {1, is, e});
          CFVTUB(1, is, e, istat);
        }
      }
      run("CFBOPV", CFBOPV);
      run("CFIINV", CFIINV);
    }
  }
  STFWRK.ISUB = 0;
  run("CFINTE", CFINTE);
}

// After the last step or the load-output pass.
void end_of_run() {
  if (vtf_on()) {
    run("VTFGEO", VTFGEO);
  }
  note_call("VTFPLT");
  VTFPLT("FORMATTED");
  if (optflg(OPT_LDOP) == -1) {
    run("PRREAC", PRREAC);
    note_call("WRIEND");
    WRIEND(optflg(OPT_FORM) == 1 ? -1 : 0);
  }
  run("VTUBPR", VTUBPR);
  run("PRNODH", PRNODH);
  if (optflg(OPT_PTBF) == 1) {
    run("PRBALL", PRBALL);
  }
  if (optflg(OPT_PTCF) == 1) {
    run("PRHOOK", PRHOOK);
  }
  if (optflg(OPT_LDOP) == -1) optflg(OPT_LDOP) = 1;
  tw::output::release_step_work();
}

}  // namespace

void MDYNAM() {
  // 1. Trace set-up: the entry's second integer N makes the flooding
  // sub-steps DT(4) / N long for the rest of the run.
  const int u = UNITCOM.NTRC;
  const int row = tw::trace_row("MDYNAM  ");
  const int level = tw::trace_level("MDYNAM  ");
  if (row > 0 && TRCCOM.ITRACE(2, row) > 0) g_dtf = LSTCOM.DT(4) / TRCCOM.ITRACE(2, row);
  if (level > 0) {
    tw::units::write_line(u, "");
    tw::launch::trace_name("MDYNAM  ");
    tw::launch::trace_text(" NSTRUC ITIME NBACK");
    tw::fmt::print(u, "(3I6)", {STSCOM.NSTRUC, STPCOM.ITIME, LSTCOM.NBACK});
  }

  // The tube and disc hydrostatics look up the element on their two nodes
  // at every pass: by table for the run, so that a pass costs time in
  // proportion to the elements.
  const tw::ModelLookups lookups;

  // 2-3. Counters, the scratch units, the backing-file headers.
  STFWRK.ICOUNT.fill(0);
  for (int unit : {UNITCOM.NSD3, UNITCOM.NSD13, UNITCOM.NSD4, UNITCOM.NSD12}) {
    if (tw::units::is_open(unit)) tw::units::rewind(unit);
  }
  STNCOM.ISTEP = 0;
  note_call("LBKFIL", {0});
  LBKFIL(STNCOM.ISTEP);

  // 4-5.
  if (STPCOM.NSTEP < 1) return;
  if (std::abs(optflg(OPT_LDOP)) == 1) {
    run("REWRES", REWRES);
  }

  // 6. Flooded-member counts, the time table, barge centre and impact start.
  for (int is = 1; is <= 2; ++is)
    STPCOM.NFLCUR(is) = static_cast<int>(tw::launch::flooded_member_elements(kSequence, is).size());
  TimeTable table;
  LSTCOM.DT(4) = TIMCOM.TSTSIZ(1);
  PRTCOM.NPLINE = 55;
  tw::output::allocate_step_work();
  STFWRK.ICONV = 1;
  run("CABCCG", CABCCG);
  run("HMOMON", HMOMON, 0);

  // 7. The animation mesh starts empty.
  if (vtf_on()) {
    TIMCOM.VTFFLG = 1;
    VTFCOM.MSHBLK.fill(0);
    VTFCOM.MSHNEN.fill(0);
    VTFCOM.MSHNEL.fill(0);
    VTFCOM.MSHNCT.fill(0);
    VTFCOM.MSHECT = 0;
    VTFCOM.MSHNJT = 0;
  }

  // 8. The step loop.
  const int nstep = STPCOM.NSTEP;
  for (STNCOM.ISTEP = 1; STNCOM.ISTEP <= nstep; STNCOM.ISTEP = STNCOM.ISTEP + 1) {
    table.advance();
    set_sub_steps();
    if (level > 0) {
      tw::fmt::print(u, "(A,I6,A,F7.2,A)", {" ISTEP", STNCOM.ISTEP, " TIME=", LSTCOM.TIMNOW, " SECS"});
    }
    run("CONCON", CONCON);
    run("WRPNOD", WRPNOD);
    // Predictor, then (scheme 1) the corrector: INTEG leaves NBACK at 1
    // after a predictor and at 0 after a corrector or a single stage.
    do {
      switch (run_pass(level, nstep)) {
        case PassEnd::Fatal:
          return;
        case PassEnd::LoadOutput:
          end_of_run();
          return;
        case PassEnd::Done:
          break;
      }
    } while (LSTCOM.NBACK == 1);
    STPCOM.ITIME = STPCOM.ITIME + 1;
    flooding_sub_steps();
  }
  end_of_run();
}
