// The results pass of the FLOAT analysis: every increment's records read
// back from the backing unit in the order they were written, the stiffness
// and stability values of each structure rebuilt from them without
// iterating, and the reports printed.
#include "common/anlcom.h"
#include "common/fltcom.h"
#include "common/stscom.h"
#include "float/backing_records.h"
#include "float/equilibrium.h"
#include "float/float_driver.h"
#include "float/flooded_ballast.h"
#include "float/float_reports.h"
#include "launch/crane.h"
#include "launch/step_calls.h"

using tw::launch::note_call;

void HOOKLD(int /*IANAL*/, int /*ICRN*/, int /*INC*/, int /*NSI*/) {}

namespace {

using Printer = void (*)(int, int, int, int, int, int);

struct Report {
  const char* name;
  Printer print;
};

// The reports of one structure: the report of position and properties
// before the tables of the first increment, after them later.
void print_reports(int ianal, int icrn, int ifld, int inc, int numrec, int nsi) {
  static const Report kFirst[] = {{"PRINFP", PRINFP}, {"PRSTRP", PRSTRP}, {"PROBRP", PROBRP},
                                  {"PRNCOR", PRNCOR}, {"PRBALP", PRBALP}, {"PRHKLD", PRHKLD}};
  static const Report kLater[] = {{"PRSTRP", PRSTRP}, {"PROBRP", PROBRP}, {"PRINFP", PRINFP},
                                  {"PRNCOR", PRNCOR}, {"PRBALP", PRBALP}, {"PRHKLD", PRHKLD}};
  for (const Report& r : inc == 1 ? kFirst : kLater) {
    note_call(r.name, {ianal, icrn, ifld, inc, numrec, nsi});
    r.print(ianal, icrn, ifld, inc, numrec, nsi);
  }
}

// Structure NSI of increment INC from its record; false when the file ends.
bool one_structure(int ianal, int icrn, int ifld, int inc, int numrec, int nsi) {
  note_call("RDINCP", {numrec, nsi});
  if (!RDINCP(numrec, nsi)) return false;
  tw::flt::rebuild_axes();
  // The load-dependent terms are the record's own, as in the iteration.
  FLTCOM.STFNSY.fill(0.0);
  int iter = FLTCOM.ITER;
  note_call("CALHST", {nsi});
  CALHST(nsi);
  note_call("HOOKLD", {ianal, icrn, inc, nsi});
  HOOKLD(ianal, icrn, inc, nsi);
  note_call("CCRANE", {nsi, icrn, iter});
  CCRANE(nsi, icrn, iter);
  note_call("SUMSTF", {nsi});
  SUMSTF(nsi);
  note_call("CSAHYD", {nsi});
  CSAHYD(nsi);
  note_call("CSACRA", {nsi, icrn});
  CSACRA(nsi, icrn);
  print_reports(ianal, icrn, ifld, inc, numrec, nsi);
  return true;
}

}  // namespace

namespace tw::flt {

void results_pass() {
  FLTCOM.ITER = 0;
  int numrec = 0;
  for (int a = 1; a <= ANLCOM.NANAL; ++a) {
    const int ninc = span(a, 7);
    for (int icrn = ANLCOM.NADEFS(3, a); icrn <= ANLCOM.NADEFS(4, a); ++icrn)
      for (int ifld = ANLCOM.NADEFS(5, a); ifld <= ANLCOM.NADEFS(6, a); ++ifld)
        for (int i = 1; i <= ninc; ++i) {
          ++numrec;
          for (int nsi = 1; nsi <= STSCOM.NSTRUC; ++nsi)
            if (!one_structure(a, icrn, ifld, i, numrec, nsi)) return;
        }
  }
}

}  // namespace tw::flt
