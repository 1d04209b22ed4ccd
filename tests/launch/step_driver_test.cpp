// The launch step driver run in process on a small model placed by hand:
// the order of its calls (read from the call record), the element dispatch
// by type code, the mirrored halves, the flooding sub-steps, the time table,
// the load-output pass, the ballast records of the flooded members and the
// early ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/d13com.h"
#include "common/elmcom.h"
#include "common/eqmwrk.h"
#include "common/fsqcom.h"
#include "common/geocom.h"
#include "common/lstcom.h"
#include "common/matcom.h"
#include "common/nodcom.h"
#include "common/prtcom.h"
#include "common/runcom.h"
#include "common/sizcom.h"
#include "common/stfwrk.h"
#include "common/stncom.h"
#include "common/stpcom.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "common/typcom.h"
#include "common/unitcom.h"
#include "framework/units.h"
#include "launch/element_dispatch.h"
#include "launch/launch.h"
#include "launch/step_calls.h"
#include "launch_fixture.h"
#include "support/run_dir.h"

namespace {

using Calls = std::vector<std::string>;

class StepDriver : public tw::test::LaunchTest {
 protected:
  tw::test::RunDir dir{"step_driver"};

  void SetUp() override {
    LaunchTest::SetUp();
    tw::units::close_all();
    open_file(UNITCOM.NPRT, "print.txt");
    open_file(UNITCOM.NTRC, "trace.txt");
    tw::units::OpenMode scratch;
    scratch.disposition = tw::units::OpenMode::Disposition::Scratch;
    scratch.formatted = false;
    ASSERT_EQ(tw::units::open(UNITCOM.NSD3, "", scratch), 0);
    // Separated bodies integrated about their centres of gravity.
    TIMCOM.NCNPT = 0;
    optflg(OPT_CGAS) = 1;
    LSTCOM.INTSCH = 1;
    STPCOM.ITIME = 1;
    table({{10, 0.1}});
  }
  void TearDown() override {
    tw::units::close_all();
    LaunchTest::TearDown();
  }

  void open_file(int unit, const std::string& name) {
    tw::units::OpenMode m;
    m.disposition = tw::units::OpenMode::Disposition::New;
    ASSERT_EQ(tw::units::open(unit, (dir / name).string(), m), 0);
  }

  /// The deck-10 time table: intervals of (step count, step size); NSTEP
  /// their total unless given.
  static void table(const std::vector<std::pair<int, double>>& intervals, int nstep = -1) {
    TIMCOM.TSTCNT.fill(0);
    int total = 0;
    for (std::size_t k = 0; k < intervals.size(); ++k) {
      TIMCOM.TSTCNT(static_cast<int>(k) + 1) = intervals[k].first;
      TIMCOM.TSTSIZ(static_cast<int>(k) + 1) = intervals[k].second;
      total += intervals[k].first;
    }
    STPCOM.NSTEP = nstep >= 0 ? nstep : total;
    LSTCOM.DT.fill(intervals.front().second);
  }

  /// A node at (X, Y, Z) with user number 10 x its index.
  static int node(double x, double y, double z) {
    const int n = ++SIZCOM.NNODE;
    NODCOM.NODNUM(n) = 10 * n;
    NODCOM.NODX(n) = x;
    NODCOM.NODY(n) = y;
    NODCOM.NODZ(n) = z;
    return n;
  }
  /// A geometry with first values P1, P2 (diameter or prism length, thickness).
  static int geometry(double p1, double p2 = 0.0) {
    const int g = ++SIZCOM.NGEOM;
    GEOCOM.GEOPAR(g, 1) = p1;
    GEOCOM.GEOPAR(g, 2) = p2;
    return g;
  }
  /// An element of type CODE on nodes N (up to four) of structure IS
  /// (elements are appended structure by structure), user number 100 + index.
  static int element(int is, int code, std::initializer_list<int> nodes, int geo = 0) {
    const int e = ++SIZCOM.NELEM;
    int k = 1;
    for (int n : nodes) ELMCOM.ELMTOP(k++, e) = n;
    ELMCOM.ELMTOP(5, e) = geo;
    ELMCOM.ELMTOP(6, e) = code;
    ELMCOM.ELMNUM(e) = 100 + e;
    ++STSCOM.NELSTR(is);
    ++STSCOM.NELSTR(4);
    if (code >= 1 && code <= 14) ++ELMCOM.NETYP(code, is);
    return e;
  }
  /// Structure IS: a body of mass M at rest at (X, Y, Z), one half each way.
  static void body(int is, double m, double x, double y, double z) {
    const double inr[6] = {4.0e5, 0.0, 0.0, 5.0e5, 0.0, 6.0e5};
    place(is, m, inr);
    STSCOM.STSPOS(1, is) = x;
    STSCOM.STSPOS(2, is) = y;
    STSCOM.STSPOS(3, is) = z;
    STSCOM.ISYMX(is) = 1;
    STSCOM.ISYMY(is) = 1;
  }

  /// The jacket (structure 1: a point mass and a prism) and a barge
  /// (structure 2: a prism), all well above the water.
  static void two_bodies() {
    body(1, 1.0e4, 0.0, 0.0, 50.0);
    body(2, 2.0e4, 30.0, 0.0, 40.0);
    const int g = geometry(10.0);
    element(1, ELT_PMAS, {node(0.0, 0.0, 0.0)});
    element(1, ELT_PRIS, {node(0.0, -1.0, 0.0), node(0.0, 1.0, 0.0), node(0.0, 0.0, 2.0)}, g);
    element(2, ELT_PRIS, {node(30.0, -1.0, 0.0), node(30.0, 1.0, 0.0), node(30.0, 0.0, 2.0)}, g);
  }

  static Calls run() {
    tw::launch::CallRecording rec;
    MDYNAM();
    return rec.calls();
  }
};

void add(Calls& c, const Calls& more) { c.insert(c.end(), more.begin(), more.end()); }

// The calls of one structure in a pass, ELEMENTS its element routines.
Calls structure_calls(int is, const Calls& elements) {
  const std::string s = " " + std::to_string(is);
  Calls c = {"ZERFRC", "ZERACC"};
  add(c, elements);
  add(c, {"CCRANE" + s, "DDDFRC" + s, "LNSFRC" + s, "RDMFRC" + s, "SUMRAM" + s, "SUMFAM" + s, "PRINT1" + s,
          "WRVALV" + s});
  return c;
}

// A pass of the two-body model of step ISTEP, up to the reactions.
Calls pass_head(int istep) {
  Calls c = {"ZERFRC", "CTNDOF", "HMOMON " + std::to_string(istep)};
  add(c, structure_calls(1, {"HLPRIS 1 2", "DUMP 1 2"}));
  add(c, structure_calls(2, {"HLPRIS 2 3", "DUMP 2 3"}));
  add(c, {"FRKSHN", "APPBC", "APPCON", "SOLVEG", "CRREAC", "CREACT", "CLOCSY", "CPYSTA", "CHIMNE 1", "CHLINC 1"});
  return c;
}

const Calls kIntegration = {"INTEG", "UPDORI", "INTTRV", "CPVROK", "CHIMNE 2", "CHLINC 2"};
const Calls kSubStep = {"CFBOPV", "CFIINV", "CFBOPV", "CFIINV"};
const Calls kEndOfRun = {"VTFPLT", "VTUBPR", "PRNODH"};

int count(const Calls& calls, const std::string& name) {
  int n = 0;
  for (const std::string& c : calls) n += c == name || c.rfind(name + " ", 0) == 0;
  return n;
}

TEST_F(StepDriver, OneStepOfTwoStructuresCallsInThePassOrder) {
  two_bodies();
  table({{1, 0.1}});
  Calls want = {"LBKFIL 0", "CABCCG", "HMOMON 0", "CONCON", "WRPNOD"};
  for (int stage = 0; stage < 2; ++stage) {
    add(want, pass_head(1));
    add(want, kIntegration);
  }
  add(want, kSubStep);  // 0.1 / 0.1: one sub-step of two stages
  add(want, {"CFINTE"});
  add(want, kEndOfRun);
  EXPECT_TRUE(tw::test::same_lines(run(), want, "calls"));
  EXPECT_EQ(PRTCOM.NPLINE, 99);  // the valved-member print starts its table on a page of its own
  EXPECT_EQ(STFWRK.ICONV, 1);
  EXPECT_EQ(LSTCOM.NBACK, 0);
  EXPECT_EQ(STPCOM.ITIME, 2);
  EXPECT_DOUBLE_EQ(LSTCOM.TIMNOW, 0.1);
}

TEST_F(StepDriver, EquilibriumSchemeRunsOnePassPerStep) {
  two_bodies();
  optflg(OPT_EQON) = 1;
  LSTCOM.INTSCH = 2;
  table({{3, 0.1}});
  const Calls calls = run();
  EXPECT_EQ(count(calls, "CTNDOF"), 3);
  EXPECT_EQ(count(calls, "INTEG"), 3);
  EXPECT_EQ(LSTCOM.NBACK, 0);
  EXPECT_EQ(STPCOM.ITIME, 4);
}

TEST_F(StepDriver, LoadOutputEndsTheLastStepWithALoadOutputPass) {
  two_bodies();
  optflg(OPT_LDOP) = 1;
  table({{5, 0.1}});
  const Calls calls = run();
  // Steps 1-4 integrated, step 5 only solved in its predictor.
  EXPECT_EQ(count(calls, "INTEG"), 8);
  EXPECT_EQ(count(calls, "SOLVEG"), 9);
  EXPECT_EQ(count(calls, "CTNDOF"), 10);
  EXPECT_EQ(count(calls, "REWRES"), 1);
  // The load-output pass: the point mass's loads, the elements' again, then
  // the end of the run with the reactions report and the end of the loads file.
  Calls tail = {"ZERFRC", "CTNDOF", "HMOMON 5"};
  add(tail, structure_calls(1, {"LDPMAS 1 1", "HLPRIS 1 2", "DUMP 1 2"}));
  add(tail, structure_calls(2, {"HLPRIS 2 3", "DUMP 2 3"}));
  add(tail, {"VTFPLT", "PRREAC", "WRIEND", "VTUBPR", "PRNODH"});
  const Calls last(calls.end() - static_cast<std::ptrdiff_t>(tail.size()), calls.end());
  EXPECT_TRUE(tw::test::same_lines(last, tail, "load-output pass"));
  EXPECT_EQ(count(calls, "LDPMAS"), 1);
  EXPECT_EQ(optflg(OPT_LDOP), 1);
  EXPECT_EQ(LSTCOM.NBACK, 1);
  EXPECT_EQ(STPCOM.ITIME, 5);
  EXPECT_NEAR(LSTCOM.TIMNOW, 0.4, 1e-12);
}

// The rocker coupling starts every pass empty, also where the friction
// routine returns before it would clear it (here: after separation), so
// that the support conditions never add to an earlier pass's coupling.
TEST_F(StepDriver, EveryPassStartsWithAnEmptyRockerCoupling) {
  two_bodies();
  table({{1, 0.1}});
  EQMWRK.RKCPL(13, 13) = 7.0;
  EQMWRK.RKCPL(13, 5) = 7.0;
  EQMWRK.RPRHS = 3.0;
  run();
  for (int i = 0; i < 13 * 13; ++i) EXPECT_EQ(EQMWRK.RKCPL.data()[i], 0.0) << i;
  EXPECT_EQ(EQMWRK.RPRHS, 0.0);
}

TEST_F(StepDriver, NoStepDoesTheRewindsAndTheBackingFileHeadersOnly) {
  two_bodies();
  optflg(OPT_VTFF) = 1;
  optflg(OPT_LDOP) = 1;
  trace("MDYNAM  ", {1});
  table({{10, 0.1}}, 0);
  EXPECT_EQ(run(), Calls{"LBKFIL 0"});
  tw::units::flush_all();
  EXPECT_EQ(tw::test::count_lines_with(dir.lines("trace.txt"), " ISTEP"), 0);
  EXPECT_EQ(TIMCOM.VTFFLG, 0);
  EXPECT_EQ(PRTCOM.NPLINE, 0);
}

TEST_F(StepDriver, ASingularSystemEndsTheLaunchBeforeTheReactions) {
  two_bodies();
  STSCOM.STRMAS(2) = 0.0;
  for (int k = 1; k <= 6; ++k) STSCOM.STRINR(k, 2) = 0.0;
  const Calls calls = run();
  EXPECT_GT(UNITCOM.NFATAL, 0);
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back(), "SOLVEG");
  EXPECT_EQ(count(calls, "VTFPLT"), 0);
}

// ---- The element dispatch ----

struct DispatchCase {
  const char* name;
  int code;
  Calls calls;         ///< in a pass with LDOP 0 (element 1 of structure 1)
  Calls load_output;   ///< in the load-output pass (LDOP -1)
};

class Dispatch : public StepDriver, public ::testing::WithParamInterface<DispatchCase> {};

TEST_P(Dispatch, EachTypeCodeGetsItsRoutineChain) {
  const DispatchCase& c = GetParam();
  body(1, 1.0e4, 0.0, 0.0, 0.0);
  STSCOM.DRGFAC(1) = STSCOM.AMSFAC(1) = 1.0;
  // A wet element on three nodes well below the water.
  const int g = geometry(1.0, 0.02);
  element(1, c.code, {node(0.0, -1.0, -10.0), node(5.0, 1.0, -10.0), node(0.0, 0.0, -8.0)}, g);
  // Word 4 the material of the types that need one (a buoy's buoyancy, a
  // tube's steel for its loads output).
  SIZCOM.NMATE = 1;
  MATCOM.MATVAL(1) = 100.0;
  if (c.code == ELT_PBOY || c.code == ELT_SPHE || c.code == ELT_TUBE) ELMCOM.ELMTOP(4, 1) = 1;
  for (int ldop : {0, -1}) {
    optflg(OPT_LDOP) = ldop;
    tw::launch::CallRecording rec;
    tw::launch::ElementCall call;
    call.is = 1;
    call.iel = 1;
    tw::launch::run_element(std::abs(c.code), call);
    EXPECT_EQ(rec.calls(), ldop == 0 ? c.calls : c.load_output) << c.name << " LDOP " << ldop;
  }
}

const Calls kPrismChain = {"HLPRIS 1 1", "DUMP 1 1"};

INSTANTIATE_TEST_SUITE_P(
    Table, Dispatch,
    ::testing::Values(
        DispatchCase{"PRIS", ELT_PRIS, kPrismChain, kPrismChain},
        DispatchCase{"BEAM", ELT_BEAM, {}, {}},
        DispatchCase{"ETUB", ELT_ETUB, {}, {}},
        DispatchCase{"TUBE", ELT_TUBE,
                     {"HLTUBE 1 1", "CLTBDC 1 1", "DATUBE 1 1", "SSTUBE 1 1", "LDTUEC 1 1", "DUMP 1 1"},
                     {"HLTUBE 1 1", "CLTBDC 1 1", "DATUBE 1 1", "SSTUBE 1 1", "LDTUEC 1 1", "DUMP 1 1"}},
        DispatchCase{"VTUB", ELT_VTUB, {}, {}},
        DispatchCase{"code 6", ELT_NONE, {}, {}},
        DispatchCase{"SPHE", ELT_SPHE,
                     {"HLSPHE 1 1", "CLSPHE 1 1", "DASPHE 1 1", "SSGNRL 1 1", "DUMP 1 1"},
                     {"HLSPHE 1 1", "CLSPHE 1 1", "DASPHE 1 1", "SSGNRL 1 1", "LDSPHE 1 1", "DUMP 1 1"}},
        DispatchCase{"PBOY", ELT_PBOY, {"HLPBOY 1 1", "DUMP 1 1"}, {"HLPBOY 1 1", "LDPBOY 1 1", "DUMP 1 1"}},
        DispatchCase{"PMAS", ELT_PMAS, {}, {"LDPMAS 1 1"}},
        DispatchCase{"DISC", ELT_DISC,
                     {"HLDISC 1 1", "CLTBDC 1 1", "DADISC 1 1", "SSGNRL 1 1", "DUMP 1 1"},
                     {"HLDISC 1 1", "CLTBDC 1 1", "DADISC 1 1", "SSGNRL 1 1", "LDDISC 1 1", "DUMP 1 1"}},
        DispatchCase{"TRIA", ELT_TRIA,
                     {"HLTRIA 1 1", "CLTRIA 1 1", "DATRIA 1 1", "SSGNRL 1 1", "DUMP 1 1"},
                     {"HLTRIA 1 1", "CLTRIA 1 1", "DATRIA 1 1", "SSGNRL 1 1", "LDTRIA 1 1", "DUMP 1 1"}},
        DispatchCase{"TRAP", ELT_TRAP, {"CLTRAP 1 1", "DATRAP 1 1", "SSGNRL 1 1", "DUMP 1 1"},
                     {"CLTRAP 1 1", "DATRAP 1 1", "SSGNRL 1 1", "DUMP 1 1"}},
        DispatchCase{"TPPL", ELT_TPPL, {"HLPPPL 1 1", "DUMP 1 1"}, {"HLPPPL 1 1", "DUMP 1 1"}},
        DispatchCase{"QPPL", ELT_QPPL, {"HLPPPL 1 1", "DUMP 1 1"}, {"HLPPPL 1 1", "DUMP 1 1"}},
        DispatchCase{"code 15", 15, kPrismChain, kPrismChain},
        DispatchCase{"code 0", 0, kPrismChain, kPrismChain},
        DispatchCase{"negative PRIS", -ELT_PRIS, kPrismChain, kPrismChain}),
    [](const auto& info) {
      std::string s = info.param.name;
      for (char& ch : s)
        if (ch == ' ') ch = '_';
      return s;
    });

// A tube, wet or dry, of a structure with or without Morison factors, with
// or without the eccentricity option.
struct TubeCase {
  const char* name;
  double z;        ///< height of the member's axis
  double factors;  ///< drag and added-mass factors of the structure
  int eccent;      ///< JOB option ECC
  Calls calls;
};

class TubeDispatch : public StepDriver, public ::testing::WithParamInterface<TubeCase> {};

TEST_P(TubeDispatch, MorisonFactorsAndDrynessSelectTheTubeRoutines) {
  const TubeCase& c = GetParam();
  body(1, 1.0e4, 0.0, 0.0, 0.0);
  STSCOM.DRGFAC(1) = STSCOM.AMSFAC(1) = c.factors;
  RUNCOM.ECCENT = c.eccent;
  element(1, ELT_TUBE, {node(0.0, 0.0, c.z), node(10.0, 0.0, c.z)}, geometry(1.0, 0.02));
  SIZCOM.NMATE = 1;  // the tube's steel, as the model decks give every tube
  MATCOM.MATVAL(1) = 7850.0;
  ELMCOM.ELMTOP(4, 1) = 1;
  tw::launch::CallRecording rec;
  tw::launch::ElementCall call;
  call.is = 1;
  call.iel = 1;
  tw::launch::run_element(ELT_TUBE, call);
  EXPECT_EQ(rec.calls(), c.calls);
  EXPECT_EQ(call.istat, c.z > 0.0 ? 7 : 8);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TubeDispatch,
    ::testing::Values(
        TubeCase{"wet", -5.0, 1.0, 0, {"HLTUBE 1 1", "CLTBDC 1 1", "DATUBE 1 1", "SSTUBE 1 1", "LDTUEC 1 1", "DUMP 1 1"}},
        TubeCase{"wet_eccentric", -5.0, 1.0, 1,
                 {"HLTUBE 1 1", "CLTBDC 1 1", "DATUBE 1 1", "SSTUBE 1 1", "LDTUBE 1 1", "DUMP 1 1"}},
        TubeCase{"no_morison_factors", -5.0, 0.0, 0, {"HLTUBE 1 1", "DUMP 1 1"}},
        TubeCase{"factors_just_below_the_limit", -5.0, 0.9e-5, 0, {"HLTUBE 1 1", "DUMP 1 1"}},
        TubeCase{"dry", 5.0, 1.0, 0, {"HLTUBE 1 1", "LDTUEC 1 1", "DUMP 1 1"}},
        TubeCase{"dry_without_morison_factors", 5.0, 0.0, 1, {"HLTUBE 1 1", "LDTUBE 1 1", "DUMP 1 1"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StepDriver, MirroredHalvesRepeatOnlyThePlates) {
  // SYMY 2 on structure 1: its plates twice (the second time as the mirror
  // half 2, 1), every other element once.
  body(1, 1.0e4, 0.0, 0.0, 50.0);
  STSCOM.ISYMY(1) = 2;
  const int a = node(0.0, 0.0, 0.0), b = node(1.0, 0.0, 0.0), c = node(0.0, 1.0, 0.0), d = node(1.0, 1.0, 0.0);
  element(1, ELT_TPPL, {a, b, c});
  element(1, ELT_PRIS, {a, b, c}, geometry(1.0));
  element(1, ELT_QPPL, {a, b, d, c});
  table({{1, 0.1}});
  const Calls calls = run();
  EXPECT_EQ(count(calls, "HLPPPL 1 1"), 4);  // two passes, two halves
  EXPECT_EQ(count(calls, "HLPPPL 1 3"), 4);
  EXPECT_EQ(count(calls, "HLPRIS 1 2"), 2);
}

// ---- Flooding sub-steps and the time table ----

struct SubStepCase {
  double dt;
  int nsub;
};

class SubSteps : public StepDriver, public ::testing::WithParamInterface<SubStepCase> {};

TEST_P(SubSteps, NsubIsTheStepOverATenthRoundedUpWithTheSinglePrecisionSlack) {
  const SubStepCase& c = GetParam();
  two_bodies();
  table({{1, c.dt}});
  const Calls calls = run();
  EXPECT_EQ(STFWRK.NSUB, c.nsub);
  EXPECT_DOUBLE_EQ(STFWRK.DTSUB, c.dt / c.nsub);
  EXPECT_EQ(count(calls, "CFIINV"), 2 * c.nsub);
  EXPECT_EQ(count(calls, "CFINTE"), 1);
  EXPECT_EQ(STFWRK.ISUB, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, SubSteps,
                         ::testing::Values(SubStepCase{0.2, 2}, SubStepCase{0.25, 3}, SubStepCase{1.0, 10},
                                           SubStepCase{0.1, 1}, SubStepCase{0.05, 1}),
                         [](const auto& info) { return "dt_" + std::to_string(info.index); });

TEST_F(StepDriver, TheTraceEntrysDivisorSetsTheSubStepLengthForTheRun) {
  two_bodies();
  trace("MDYNAM  ", {0, 4});
  table({{2, 0.2}});
  run();
  EXPECT_EQ(STFWRK.NSUB, 4);  // DTF = 0.2 / 4
}

// The " TIME=" of each step on the trace file.
std::vector<std::string> step_times(const std::vector<std::string>& trace) {
  std::vector<std::string> t;
  for (const std::string& l : trace)
    if (l.rfind(" ISTEP", 0) == 0) t.push_back(l.substr(18, 7));
  return t;
}

TEST_F(StepDriver, TheTimeTableSwitchesItsStepSizeAtTheNextInterval) {
  two_bodies();
  trace("MDYNAM  ", {1});
  table({{10, 0.1}, {5, 0.05}});
  run();
  tw::units::flush_all();
  const auto t = step_times(dir.lines("trace.txt"));
  ASSERT_EQ(t.size(), 15u);
  EXPECT_EQ(t[9], "   0.90");
  EXPECT_EQ(t[10], "   1.00");
  EXPECT_EQ(t[11], "   1.05");
  EXPECT_EQ(t[14], "   1.20");
  EXPECT_NEAR(LSTCOM.TIMNOW, 1.25, 1e-12);
}

TEST_F(StepDriver, ATableShorterThanTheRunGoesOnWithItsLastStepSize) {
  two_bodies();
  table({{2, 0.1}, {2, 0.05}}, 6);
  run();
  EXPECT_NEAR(LSTCOM.TIMNOW, 0.2 + 0.1 + 2 * 0.05, 1e-12);
  EXPECT_DOUBLE_EQ(LSTCOM.DT(4), 0.05);
}

// ---- Flooded members ----

TEST_F(StepDriver, FloodedMembersWriteOneBallastRecordPerStepInThePredictor) {
  two_bodies();
  // Two members of structure 1 in sequence 1, appended after the model as
  // deck 13 does; structure 2 has none.
  const int n1 = node(0.0, 0.0, 1.0), n2 = node(5.0, 0.0, 1.0);
  D13COM.NFLEL1 = SIZCOM.NELEM + 1;
  for (int m = 1; m <= 2; ++m) {
    const int e = ++SIZCOM.NELEM;
    ELMCOM.ELMTOP(1, e) = n1;
    ELMCOM.ELMTOP(2, e) = n2;
    ELMCOM.ELMTOP(3, e) = m;
    ELMCOM.ELMTOP(6, e) = ELT_TUBE;
    D13COM.MEMSEQ(m) = 1;
    D13COM.MEMSTR(m) = 1;
    D13COM.MEMELM(m) = e;
  }
  FSQCOM.NFSEQ(1, 1) = 2;
  table({{3, 0.1}});
  const Calls calls = run();
  EXPECT_EQ(STPCOM.NFLCUR(1), 2);
  EXPECT_EQ(STPCOM.NFLCUR(2), 0);
  // Every pass: both members, then the valves; the record in the predictor only.
  EXPECT_EQ(count(calls, "CFTUBE 1 4"), 6);
  EXPECT_EQ(count(calls, "CFTUBE 1 5"), 6);
  EXPECT_EQ(count(calls, "CFVTUB 0 1 5"), 6);
  EXPECT_EQ(count(calls, "CFTUBE 2"), 0);
  EXPECT_EQ(count(calls, "THBALL 1"), 3);
  EXPECT_EQ(count(calls, "THBALL 2"), 0);
  // The sub-steps: both members in both stages of the one sub-step of each step.
  EXPECT_EQ(count(calls, "CFVTUB 1 1 4"), 6);
  const auto it = std::find(calls.begin(), calls.end(), "CFTUBE 1 4");
  ASSERT_NE(it, calls.end());
  EXPECT_EQ(*(it - 1), "DUMP 1 2");
  EXPECT_EQ(*(it + 4), "CFBOPV");
  EXPECT_EQ(*(it + 5), "THBALL 1");
  EXPECT_EQ(*(it + 6), "CCRANE 1");

  // Read back: five doubles a record, the ballast totals (members without
  // geometry or volume hold no water, so zero) and the time of the step.
  ASSERT_EQ(tw::units::rewind(UNITCOM.NSD3), 0);
  for (int k = 0; k < 3; ++k) {
    tw::units::RecordReader rec;
    ASSERT_EQ(tw::units::read_record(UNITCOM.NSD3, rec), 0) << "record " << k + 1;
    ASSERT_EQ(rec.size(), 5u * 8u);
    for (int j = 0; j < 4; ++j) EXPECT_EQ(rec.r8(), 0.0);
    EXPECT_NEAR(rec.r8(), 0.1 * k, 1e-12);
  }
  tw::units::RecordReader rec;
  EXPECT_NE(tw::units::read_record(UNITCOM.NSD3, rec), 0);
}

}  // namespace
