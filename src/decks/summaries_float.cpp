// The input summaries of a FLOAT job: PRITLM (iteration limits), PRCGPS
// (the start position of every structure for every analysis), PRADEF (the
// analysis definitions) and PRHYDP (current and the parameters of the
// element forces).  Nothing under NODL.
#include <algorithm>
#include <string>

#include "common/anlcom.h"
#include "common/itlcom.h"
#include "common/lgecom.h"
#include "common/poscom.h"
#include "common/stscom.h"
#include "decks/options.h"
#include "decks/summaries.h"
#include "decks/summary_kit.h"
#include "decks/summary_layout.h"
#include "numerics/rotations.h"

namespace {

using namespace tw::summary;
namespace layout = tw::summary::layout;

bool listings_off() { return optflg(OPT_NODL) == 1; }
// The clamp bounds every structure loop by the array size: a zero or negative count gives no rows,
// and one above MAXSTR stops at MAXSTR.
int structures() { return std::clamp(STSCOM.NSTRUC, 0, StsCom::MAXSTR); }

// ---- PRCGPS ----

void start_position_page() {
  new_page("* * * * I N I T I A L   P O S I T I O N S   O F   T H E   C E N T R E   O F   G R A V I T Y * * * * ");
  put(layout::StartPositions::head);
}

/// The note under the start positions of a jacket combined with its barge.
void combination_note() {
  using L = layout::StartPositions;
  put(L::note, {" NOTE THAT THE ABOVE IS THE INITIAL POSITION OF THE COMBINED JACKET AND BARGE SYSTEM. THIS SYSTEM",
                " REFERRED TO AS STRUCTURE 1 IN ALL OUTPUT FROM THIS ANALYSIS."});
  blank();
  put(L::centre_head);
  put(L::centre_label, {" JACKET/BARGE COMBINATION CENTER OF GRAVITY"});
  // The combined centre relative to the barge's own centre, in barge model coordinates.
  put(L::centre, {" RELATIVE TO BARGE CENTER OF GRAVITY IN THE", STSCOM.STRCOG(1, 1) - STSCOM.STRCOG(1, 2),
                  STSCOM.STRCOG(2, 1) - STSCOM.STRCOG(2, 2), STSCOM.STRCOG(3, 1) - STSCOM.STRCOG(3, 2)});
  put(L::centre_label, {" ORIGINAL DEFINITION POSITION              "});
  // Mass and inertia are read from structure 1, which holds the combined system only when a jacket
  // starts on its barge, so this note must stay behind the IROCKR test in PRCGPS.
  put(L::mass, {" MASS OF THE JACKET/BARGE COMBINATION      ", STSCOM.STRMAS(1)});
  put(L::inertia_head);
  put(L::inertia, {" INERTIA OF THE JACKET/BARGE COMBINATION   ", STSCOM.STRINR(1, 1), STSCOM.STRINR(2, 1),
                   STSCOM.STRINR(3, 1), STSCOM.STRINR(4, 1), STSCOM.STRINR(5, 1), STSCOM.STRINR(6, 1)});
}

// ---- PRADEF ----

std::string kind_name(int kind) {
  static const char* const names[3] = {"EQUILIBRIUM     ", "STABILITY REPORT", "OUT/BLNCE REPORT"};
  // A kind outside 1-3 gives 16 blanks, the width of the names, so the columns after it keep their
  // place.
  return kind >= 1 && kind <= 3 ? names[kind - 1] : std::string(16, ' ');
}

std::string freedom_name(int freedom) {
  // Freedoms 1-3 are translations and 4-6 rotations; PRADEF relies on the same split when it
  // chooses the unit of the increment.
  static const char* const names[6] = {" X(TRAN)", " Y(TRAN)", " Z(TRAN)", "  X(ROT)", "  Y(ROT)", "  Z(ROT)"};
  return freedom >= 1 && freedom <= 6 ? names[freedom - 1] : std::string(8, ' ');
}

}  // namespace

void PRITLM() {
  if (listings_off()) return;
  using L = layout::Limits;
  new_page("* * * * I T E R A T I O N   L I M I T S * * * *");
  put(L::iterations, {"MAXIMUM NUMBER OF ITERATIONS . . . ", ITLCOM.MAXNIT});
  blank();
  put(L::head);
  for (int is = 1; is <= structures(); ++is) {
    const auto& mv = ITLCOM.AMAXMV;
    const auto& er = ITLCOM.AMAXER;
    blank();
    // Components 1-3 are printed as stored, while 4-6 are angles and go through degrees().
    put(L::movement, {is, "MAXIMUM MOVEMENT      FOR ONE ITERATION     ", mv(1, is), mv(2, is), mv(3, is),
                      degrees(mv(4, is)), degrees(mv(5, is)), degrees(mv(6, is))});
    // This row carries no structure number; it belongs to the movement row above it.
    put(L::error, {"MAXIMUM ERROR IN FINALEQUILIBRIUM POSITION  ", er(1, is), er(2, is), er(3, is), degrees(er(4, is)),
                   degrees(er(5, is)), degrees(er(6, is))});
    rule(L::kRule);
  }
}

void PRCGPS() {
  if (listings_off()) return;
  using L = layout::StartPositions;
  // The count is limited by the position table here, not by MAXANL as in PRADEF, because the
  // analysis number indexes POSTAB.
  const int nanal = std::clamp(ANLCOM.NANAL, 0, PosCom::MAXREC);
  // With no analyses the combination note is dropped too, since it refers to positions printed
  // above it.
  if (nanal == 0) return;
  for (int is = 1; is <= structures(); ++is) {
    for (int a = 1; a <= nanal; ++a) {
      // The analysis number restarts at 1 for each structure, so every structure opens a new page.
      // With 5 analyses to a page, for example, headings would come before analyses 1, 6 and 11.
      if ((a - 1) % L::kAnalysesPerPage == 0) start_position_page();
      const auto& p = POSCOM.POSTAB;
      // The rows of the global-to-local matrix of the start rotations.
      const double ang[3] = {p(4, is, a), p(5, is, a), p(6, is, a)};
      double t[9];
      // ROTMAT fills t column by column: row r and column c, counted from 0, are at t[r + 3c]. The
      // first row is therefore t[0], t[3], t[6], and the last element of the second row is t[7].
      ROTMAT(ang, t);
      blank();
      put(L::row, {a, is, p(1, is, a), p(2, is, a), p(3, is, a), degrees(ang[0]), degrees(ang[1]), degrees(ang[2]),
                   t[0], t[3], t[6]});
      put(L::cosines, {t[1], t[4], t[7]});
      put(L::cosines, {t[2], t[5], t[8]});
      rule(L::kRule);
    }
  }
  // Printed once, after the loop, so it follows the rows of the last structure.
  if (LGECOM.IROCKR == 1) combination_note();
}

void PRADEF() {
  if (listings_off()) return;
  using L = layout::Analyses;
  new_page("* * * * D E F I N I T I O N   O F   A N A L Y S E S ");
  put(L::head);
  blank();
  const int nanal = std::clamp(ANLCOM.NANAL, 0, AnlCom::MAXANL);
  for (int a = 1; a <= nanal; ++a) {
    const auto& d = ANLCOM.NADEFS;
    const int kind = d(1, a), freedom = d(2, a);
    // Both texts are three characters wide, which keeps the later columns aligned.
    const std::string fr = d(9, a) == 1 ? "-FR" : "   ";
    // Kind 1 prints the three ANLVEC components; any other value, even an unknown one with a blank
    // name, takes the incremental row with its freedom and step.
    if (kind == 1) {
      put(L::equilibrium, {a, kind_name(kind), fr, d(3, a), d(4, a), d(5, a), d(6, a), ANLCOM.ANLVEC(1, a),
                           ANLCOM.ANLVEC(2, a), ANLCOM.ANLVEC(3, a)});
    } else {
      // The increment of a rotation is printed in degrees.
      const double inc = freedom >= 4 ? degrees(ANLCOM.ANLINC(a)) : ANLCOM.ANLINC(a);
      put(L::incremental, {a, kind_name(kind), fr, d(3, a), d(4, a), d(5, a), d(6, a), d(7, a), d(8, a),
                           freedom_name(freedom), inc});
    }
  }
}

void PRHYDP() {
  if (listings_off()) return;
  using L = layout::Globals;
  new_page("U N I F O R M  C U R R E N T");
  put(L::value, {leader("UNIFORM X-VELOCITY OF WATER", L::kLeader), STSCOM.UCURX});
  put(L::value, {leader("UNIFORM Y-VELOCITY OF WATER", L::kLeader), STSCOM.UCURY});
  current_profile();
  // PRLPAR ends with the same page but passes true.
  force_parameters_page(false);
}
