// PRLPAR: the launch parameters of a LAUNCH job, before its simulation.
//
// The global parameters and the structures' properties only in a restarted
// run (the model decks that print them were not read); the motion state, the
// time integration, the launch set-up of a jacket on its barge and the
// factors of the element forces only under PRED.  Nothing under NOGL.
#include <algorithm>
#include <cmath>

#include "common/lgecom.h"
#include "common/lstcom.h"
#include "common/phycom.h"
#include "common/runcom.h"
#include "common/stncom.h"
#include "common/stpcom.h"
#include "common/stscom.h"
#include "common/trvcom.h"
#include "decks/options.h"
#include "decks/summaries.h"
#include "decks/summary_kit.h"
#include "decks/summary_layout.h"

namespace {

using namespace tw::summary;
namespace layout = tw::summary::layout;

const char* const kAxes[6] = {"X ", "Y ", "Z ", "RX", "RY", "RZ"};

int structures() { return std::clamp(STSCOM.NSTRUC, 0, StsCom::MAXSTR); }

// ---- Section 1: restarted runs ----

void global_parameters() {
  using L = layout::Globals;
  new_page("G L O B A L    P A R A M E T E R S");
  put(L::value, {leader("WATER DEPTH ", L::kLeader), PHYCOM.DEPTH});
  put(L::value, {leader("DENSITY  OF  WATER", L::kLeader), PHYCOM.RHOW});
  put(L::value, {leader("ACCELERATION  DUE  TO GRAVITY", L::kLeader), PHYCOM.GRAV});
  put(L::value, {leader("UNIFORM X-VELOCITY OF WATER", L::kLeader), STSCOM.UCURX});
  put(L::value, {leader("UNIFORM Y-VELOCITY OF WATER", L::kLeader), STSCOM.UCURY});
  current_profile();
}

void structure_properties(int is) {
  using L = layout::Structure;
  new_page("P R O P E R T I E S   O F   S T R U C T U R E  " + tw::fmt::line("(I2)", {is}));
  put(L::count, {leader("NUMBER OF ELEMENTS", L::kLeader), STSCOM.NELSTR(is)});
  put(L::mass, {leader("MASS OF STRUCTURE.", L::kLeader), STSCOM.STRMAS(is)});
  put(L::mass, {leader("BUOYANCY WHEN FULLY SUBMERGED...", L::kLeader), STSCOM.STRDIS(is)});
  if (is == 2 && STSCOM.NHBN(2) > 0) put(L::length, {leader("BARGE WIDTH", L::kLeader), STSCOM.BRGWID(2)});
  put(L::inertia_title, {"INERTIA MATRIX"});
  put(L::inertia_head);
  put(L::inertia, {STSCOM.STRINR(1, is), STSCOM.STRINR(2, is), STSCOM.STRINR(3, is), STSCOM.STRINR(4, is),
                   STSCOM.STRINR(5, is), STSCOM.STRINR(6, is)});
  put(L::centre,
      {"POSITION OF THE CENTER OF GRAVITY(FRA)", STSCOM.STRCOG(1, is), STSCOM.STRCOG(2, is), STSCOM.STRCOG(3, is)});
}

// ---- Section 2: the motion state of the structures ----

void motion() {
  using L = layout::Motion;
  new_page("P O S I T I O N , V E L O C I T Y   A N D   A C C E L E R A T I O N");
  for (int is = 1; is <= structures(); ++is) {
    put(L::structure, {is});
    put(L::head1);
    put(L::head2);
    for (int i = 1; i <= 3; ++i)
      put(L::translation, {kAxes[i - 1], STSCOM.STSPOS(i, is), STSCOM.STSVEL(i, is), STSCOM.STSACC(i, is)});
    // Row RX holds the local x axis in global components (a column of the
    // local-to-global rotation), RY the y axis, RZ the z axis.
    const tw::Mat1<double>* axis[3] = {&LSTCOM.STRAX1, &LSTCOM.STRAX2, &LSTCOM.STRAX3};
    for (int i = 4; i <= 6; ++i) {
      const tw::Mat1<double>& a = *axis[i - 4];
      put(L::rotation, {kAxes[i - 1], a(1, is), a(2, is), a(3, is), degrees(STSCOM.STSPOS(i, is)),
                        degrees(STSCOM.STSVEL(i, is)), degrees(STSCOM.STSACC(i, is))});
    }
  }
}

// ---- Section 3: time integration ----

void time_integration() {
  using L = layout::Time;
  new_page("T I M E   I N T E G R A T I O N   P A R A M E T E R S ");
  // The TIME card's start step N0 (its STNCOM word is N0 + 0.5): the run
  // takes NSTEP steps from step N0 + 1.
  const int n0 = static_cast<int>(std::trunc(STNCOM.STRSTP));
  put(L::integer, {"INTEGRATION SCHEME......", LSTCOM.INTSCH});
  put(L::integer, {"FIRST STEP NUMBER.......", n0 + 1});
  put(L::integer, {"LAST STEP NUMBER........", n0 + STPCOM.NSTEP});
  put(L::integer, {"NUMBER OF TIME STEPS....", STPCOM.NSTEP});
  put(L::time, {"PRESENT TIME STEP.......", LSTCOM.DT(4)});
  put(L::time, {"MAXIMUM TIME STEP.......", LSTCOM.DTMAX});
  put(L::time, {"MINIMUM TIME STEP.......", LSTCOM.DTMIN});
  put(L::time, {"PRESENT TIME............", LSTCOM.TIMNOW});
  put(L::time, {"TIME LIMIT..............", LSTCOM.TLIMIT});
  put(L::stationary_title, {"STATIONARY VALUES"});
  blank();
  put(L::stationary_head);
  const auto& v = LSTCOM.STAVEL;
  const auto& a = LSTCOM.STAACC;
  put(L::stationary, {"VELOCITY", v(1), v(2), v(3), v(4), v(5), v(6)});
  put(L::stationary, {"ACCELERATION", a(1), a(2), a(3), a(4), a(5), a(6)});
}

// ---- Section 4: a jacket that starts on its barge ----

constexpr const char* kLaunchHeading =
    "* * * * P A R A M E T E R S   D I R E C T L Y   R E L A T E D   T O   L A U N C H I N G";
constexpr const char* kContinuedHeading =
    "* * * * P A R A M E T E R S   D I R E C T L Y   R E L A T E D   T O   L A U N C H I N G ( C O N T D . ) * * * *";

void value_line(const char* label, double v) { put(layout::Launch::value, {leader(label, layout::Launch::kLeader), v}); }

/// A track's axes (rows: direction cosines) and origin or position.
void track(const char* name, const tw::Mat1<double>& dc, const tw::Arr1<double>& at) {
  using L = layout::Launch;
  blank();
  put(layout::kSubTitle, {name});
  put(L::track_head);
  for (int i = 1; i <= 3; ++i) put(L::axes, {dc(i, 1), dc(i, 2), dc(i, 3), at(i)});
}

void launch_page_1() {
  using L = layout::Launch;
  new_page(kLaunchHeading);
  put(layout::kTitle, {"RELATIVE POSTION OF TRACKS"});
  blank();
  put(L::relative_head);
  for (int i = 1; i <= 6; ++i) {
    const bool angle = i > 3;
    auto f = [angle](double x) { return angle ? degrees(x) : x; };
    put(L::relative, {kAxes[i - 1], f(LSTCOM.RPOSN(i)), f(LSTCOM.RVEL(i)), f(LSTCOM.RACC(i))});
  }
  blank();
  put(layout::kTitle, {"WINCH PARAMETERS"});
  value_line("WINCH FORCE", LGECOM.WNCHF);
  value_line("WINCH VELOCITY", LGECOM.WNCHV);
  blank();
  put(layout::kTitle, {"FRICTIONAL PARAMETERS"});
  value_line("STATIC FRICTION", LGECOM.FRSTA);
  value_line("DYNAMIC FRICTION", LGECOM.FRDYN);
  blank();
  put(layout::kTitle, {"ROCKER ARM DESCRIPTION"});
  put(L::count, {"NUMBER OF OPERATIONAL ROCKER PIN....", TRVCOM.NRKPIN});
  blank();
  put(L::pin_head);
  // The pin table of the launch start-up: height, width and limit angle
  // (radians), and the pin's position in the barge's model coordinates.
  const int npin = std::clamp(TRVCOM.NRKPIN, 0, LgeCom::MAXPIN);
  for (int k = 1; k <= npin; ++k)
    put(L::pin, {k, LGECOM.RPST(1, k), LGECOM.RPST(2, k), degrees(LGECOM.RPST(3, k)), LGECOM.RPNPOS(1, k),
                 LGECOM.RPNPOS(2, k), LGECOM.RPNPOS(3, k)});
}

void launch_page_2() {
  using L = layout::Launch;
  new_page(kContinuedHeading);
  put(layout::kTitle, {"PRESENT POSITION OF ROCKER PIN AXIS SYSTEM"});
  put(L::axes_head);
  for (int i = 1; i <= 3; ++i) put(L::axes, {LSTCOM.RPADC(i, 1), LSTCOM.RPADC(i, 2), LSTCOM.RPADC(i, 3), LSTCOM.RPAORG(i)});
  blank();
  put(layout::kTitle, {"LAUNCH TRACK DESCRIPTION"});
  value_line("TRACK WIDTH", LGECOM.TRKWID);
  value_line("LENGTH OF JACKET TRACK", LGECOM.TRKLNJ);
  value_line("LENGTH OF BARGE TRACK", LGECOM.TRKLNB);
  value_line("RESTRAINT FORCE NORMAL TO ROCKER.", LGECOM.RESTF);
  value_line("RESTRAINT MOMENT ON ROCKER ARM...", LGECOM.RESTM);
  blank();
  put(layout::kTitle, {"ORIGINAL TRACK POSITION RELATIVE TO ORIGINAL LOCAL AXIS SYSTEM"});
  track("JACKET TRACK", LGECOM.JTDC, LGECOM.JTORG);
  track("BARGE TRACK", LGECOM.BTDC, LGECOM.BTORG);
}

void launch_page_3() {
  new_page(kContinuedHeading);
  put(layout::kTitle, {"PRESENT POSITION OF TRACKS(FRA)"});
  track("JACKET TRACK", LGECOM.JTGDC, LGECOM.JTPOS);
  track("BARGE TRACK", LGECOM.BTGDC, LGECOM.BTPOS);
}

}  // namespace

void PRLPAR() {
  if (optflg(OPT_NOGL) == 1) return;
  if (RUNCOM.RSTLEV > 0) {
    global_parameters();
    for (int is = 1; is <= structures(); ++is) structure_properties(is);
  }
  if (optflg(OPT_PRED) != 1) return;
  motion();
  time_integration();
  if (LGECOM.IROCKR == 1) {
    launch_page_1();
    launch_page_2();
    launch_page_3();
  }
  force_parameters_page(true);
}
