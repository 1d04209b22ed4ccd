// The tables of the stepped analyses in the results pass: the stability
// report at constant displacement (kind 2) and the out-of-balance forces
// report (kind 3).  Each keeps its own page line count; a page holds lines
// while the count is below 51.  Angles print in degrees, depths as -z.
#include <string>

#include "common/anlcom.h"
#include "common/fltcom.h"
#include "common/phycom.h"
#include "common/stscom.h"
#include "common/unitcom.h"
#include "float/float_reports.h"
#include "framework/fortran_format.h"
#include "launch/launch_trace.h"
#include "main/headers.h"
#include "main/utilities.h"

namespace {

// The single-precision value of 180/pi held in a double: it differs from the exact ratio from
// about the eighth significant digit, far below the two decimals printed.
constexpr double kDeg = 57.295780181884766;
constexpr int kFullPage = 51;     ///< a count at or above it begins a page
// Assigned, not added up from the heading lines, so a change to a heading does not move the page
// break unless this value changes too.
constexpr int kAfterHeading = 15;  ///< the count once the column heading is printed
constexpr int kKindStability = 2, kKindOutOfBalance = 3;

void line(const std::string& text) { tw::fmt::print(UNITCOM.NPRT, "(A)", {text}); }
std::string blanks(int n) { return std::string(std::size_t(n), ' '); }

// Both tables call this before testing the analysis kind, so a call that prints no table still
// leaves its trace.
void trace(const char* name8, const char* head, int ianal, int icran, int iflood, int inc, int numrec, int is) {
  if (tw::trace_level(name8) < 1) return;
  tw::launch::trace_text(std::string(head) + name8 + "*");
  tw::launch::trace_ints(" IANAL ICOM ISEQ INC NUMREC NSI", {ianal, icran, iflood, inc, numrec, is});
}

void analysis_line(int lead, int ianal, int icran, int iflood) {
  tw::fmt::print(UNITCOM.NPRT, "(" + std::to_string(lead) + "X,A,I3,A,I3,A,I3)",
                 {" ANALYSIS NUMBER", ianal, " - CRANE HOOK SEQUENCE", icran, " - FLOODING SEQUENCE", iflood});
}

// A heading line of the step block: its text and one value.
void step_value(int lead, const std::string& text, const char* edit, tw::fmt::Arg v) {
  // The edit is pasted into the format and must suit the type of the value: I8 for the integer
  // step count, F8.2 for a double. A lead of 36 with F8.2 gives (36X,A,F8.2).
  tw::fmt::print(UNITCOM.NPRT, "(" + std::to_string(lead) + "X,A," + edit + ")", {text, v});
}

// The count before the line of increment INC: a blank line before 1, 6, 11, ...
void count_line(int& count, int inc) {
  // The count also covers the value line that the caller prints next, so call this once before
  // each such line. Five increments add 2 + 4 * 1 = 6, so in a run with one structure a page goes
  // from 15 to 51 in 30 increments and INC 31 begins the next page.
  if ((inc - 1) % 5 == 0) {
    line("");
    count += 2;
  } else {
    count += 1;
  }
}

// The values of a line common to both tables: the excess buoyancy and its
// per cent, the moments, the principal angle and the centre of buoyancy.
struct Balance {
  // The order matters: balance_of fills the members by position, and exchanging two doubles here
  // would swap printed columns without a compile error.
  double value, percent, mx, my, phi, cb[3];
};

// RESFOR holds fractions of the weight, so a vertical residual of 0.02 on a weight of 5000 gives
// an excess buoyancy of 100 and 2 per cent. Only the mass is selected by structure; the residuals,
// angle and centre of buoyancy are whatever FLTCOM holds now, so it must still hold the values of
// this structure. The results pass ensures this by reading the structure's record just before its
// reports.
Balance balance_of(int is) {
  const FltCom& f = FLTCOM;
  const double w = STSCOM.STRMAS(is) * PHYCOM.GRAV;
  return {w * f.RESFOR(3), 100.0 * f.RESFOR(3), w * f.RESFOR(4), w * f.RESFOR(5),
          f.PHIWP * kDeg,  {f.CNBUOY(1), f.CNBUOY(2), f.CNBUOY(3)}};
}

const char* axis_of(int k) { return k == 4 ? "X" : k == 5 ? "Y" : "Z"; }

}  // namespace

// Adds one line per call to the constant-displacement table and returns without printing for other
// analysis kinds. The page count is static because a table grows over many calls.
void PRSTRP(int IANAL, int ICRAN, int IFLOOD, int INC, int NUMREC, int IS) {
  static int count = kFullPage;
  trace("PRSTRP  ", " *", IANAL, ICRAN, IFLOOD, INC, NUMREC, IS);
  if (ANLCOM.NADEFS(1, IANAL) != kKindStability) return;
  const int k = ANLCOM.NADEFS(2, IANAL), first = ANLCOM.NADEFS(7, IANAL), last = ANLCOM.NADEFS(8, IANAL);
  const double v = ANLCOM.ANLINC(IANAL);
  const std::string axis = axis_of(k);
  // INC starts again at 1 for each crane-hook and flooding sequence, so every combination gets a
  // page whose heading names it.
  if (INC == 1) count = kFullPage;
  if (count >= kFullPage) {
    NEWPAG();
    line("");
    line(blanks(12) + std::string(108, '*'));
    line(blanks(13) + "S T A B I L I T Y   R E P O R T S   A T   C O N S T A N T   V O L U M E T R I C   D I S P L A "
                      "C E M E N T ");
    line(blanks(12) + std::string(108, '*'));
    line("");
    analysis_line(31, IANAL, ICRAN, IFLOOD);
    line("");
    line("");
    // Counts the steps between the first and last position, one fewer than the positions
    // themselves: 0 to 10 prints 10, while PRHKLD takes INC 11 as the last.
    step_value(36, " ROTATION ABOUT THE " + axis + "       NUMBER OF INCREMENTS =", "I8", last - first);
    step_value(36, " GLOBAL AXIS                INCRMENT VALUE       =", "F8.2", v * kDeg);
    step_value(36, "                            INITIAL X-ROTATION   =", "F8.2", first * v * kDeg);
    step_value(36, "                            FINAL X-ROTATION     =", "F8.2", last * v * kDeg);
    if (ANLCOM.NADEFS(9, IANAL) == 1) {
      line("");
      // Names the horizontal axis other than the stepped one: stepping about X (k = 4) prints Y,
      // stepping about Y (k = 5) prints X.
      line(blanks(36) + " NOTE - STRUCTURE FREE TO ROTATE IN THE " + (k == 5 ? "X" : "Y") + " AXIS");
    }
    line("");
    line("");
    const std::string rule = " " + std::string(130, '-');
    line(rule);
    line("  STEP  ROTATION                             EXCESS BUOYANCY      MOMENTS ABOUT        ANGLE          "
         "CENTRE OF BUOYANCY     RECORD");
    line(" NUMBER ABOUT " + axis +
         "   DEPTH   ROLL(X) PITCH(Y)  VALUE    PER CENT    X - X      Y - Y       PHI         X         Y         "
         "Z    NUMBER");
    line(rule);
    count = kAfterHeading;
  }
  // Must follow the page test, which looks at the lines already on the page, and any heading,
  // which resets the count.
  count_line(count, INC);
  const tw::Vec1<double> p = STSCOM.STSPOS.column(IS);
  const Balance b = balance_of(IS);
  // In a Fortran format 1P stays in force for later edits, so 0P must come before the F fields;
  // without it 2.50 would print as 25.00. The rotation column is measured from the first increment
  // and is 0 at INC 1, while roll and pitch are the structure's current angles.
  tw::fmt::print(UNITCOM.NPRT, "(1X,I4,F10.2,F8.2,2F9.2,1P,D11.3,0P,F8.2,1X,1P,2D11.3,0P,F9.2,1X,3F10.3,I6)",
                 {INC, (INC - 1) * v * kDeg, -p(3), p(4) * kDeg, p(5) * kDeg, b.value, b.percent, b.mx, b.my, b.phi,
                  b.cb[0], b.cb[1], b.cb[2], NUMREC});
}

// Works like PRSTRP with its own page count, but has two layouts: stepping in depth (k = 3) or
// rotation about X or Y (k = 4 or 5). Other freedoms return before the count is touched.
void PROBRP(int IANAL, int ICRAN, int IFLOOD, int INC, int NUMREC, int IS) {
  static int count = kFullPage;
  trace("PROBRP  ", " *", IANAL, ICRAN, IFLOOD, INC, NUMREC, IS);
  if (ANLCOM.NADEFS(1, IANAL) != kKindOutOfBalance) return;
  const int k = ANLCOM.NADEFS(2, IANAL), first = ANLCOM.NADEFS(7, IANAL), last = ANLCOM.NADEFS(8, IANAL);
  if (k != 3 && k != 4 && k != 5) return;
  const bool depth = k == 3;
  // One factor serves both layouts: it turns a global z into a depth or radians into degrees. With
  // v = -2 and last = 5, the final depth is 5 * -2 * -1 = 10.
  const double l = depth ? -1.0 : kDeg, v = ANLCOM.ANLINC(IANAL);
  const tw::Vec1<double> p = STSCOM.STSPOS.column(IS);
  if (INC == 1) count = kFullPage;
  if (count >= kFullPage) {
    NEWPAG();
    line("");
    line(blanks(31) + std::string(58, '*'));
    line(blanks(32) + "O U T   O F   B A L A N C E   F O R C E S   R E P O R T ");
    line(blanks(31) + std::string(58, '*'));
    line("");
    analysis_line(25, IANAL, ICRAN, IFLOOD);
    // Zero marks a page that has its title but no column heading yet; the next test sees it and
    // prints the heading of the layout in use.
    count = 0;
  }
  if (count < 1) {
    line("");
    line("");
    if (depth) {
      step_value(30, " TRANSLATION IN DEPTH       NUMBER OF INCREMENTS =", "I8", last - first);
      step_value(30, "                            INCREMENT VALUE      =", "F8.2", l * v);
      step_value(30, "                            INITIAL DEPTH        =", "F8.2", first * v * l);
      step_value(30, "                            FINAL DEPTH          =", "F8.2", last * v * l);
      line("");
      // Roll and pitch are held while the depth steps, so they appear here once, taken from the
      // structure whose call begins the page, and have no column in the lines below.
      step_value(30, " ROTATION HELD CONSTANT     ROLL (X) (DEGREES)   =", "F8.2", p(4) * kDeg);
      step_value(30, "                            PITCH(Y) (DEGREES)   =", "F8.2", p(5) * kDeg);
      line("");
      line("");
      const std::string rule = blanks(6) + std::string(105, '-');
      line(rule);
      line(blanks(6) + " STEP             EXCESS BUOYANCY       MOMENTS ABOUT        ANGLE          CENTRE OF "
                       "BUOYANCY     RECORD");
      line(blanks(6) + "NUMBER   DEPTH   VALUE     PER CENT    X - X      Y - Y       PHI         X         Y         "
                       "Z    NUMBER");
      line(rule);
    } else {
      const std::string axis = axis_of(k);
      step_value(30, " ROTATION ABOUT THE " + axis + "       NUMBER OF INCREMENTS =", "I8", last - first);
      step_value(30, " GLOBAL AXIS                INCREMENT VALUE      =", "F8.2", l * v);
      step_value(30, "                            INITIAL X-ROTATION   =", "F8.2", first * v * l);
      step_value(30, "                            FINAL X-ROTATION     =", "F8.2", last * v * l);
      line("");
      step_value(30, " TRANSLATION HELD CONSTANT- DEPTH                =", "F8.2", -p(3));
      line("");
      line("");
      const std::string rule = " " + std::string(124, '-');
      line(rule);
      line("  STEP  ROTATION                      EXCESS BUOYANCY       MOMENTS ABOUT        ANGLE          CENTRE "
           "OF BUOYANCY     RECORD");
      line(" NUMBER ABOUT  " + axis +
           "  ROLL(X)  PITCH(Y)  VALUE     PER CENT    X - X      Y - Y       PHI         X         Y         Z    "
           "NUMBER");
      line(rule);
    }
    count = kAfterHeading;
  }
  count_line(count, INC);
  const Balance b = balance_of(IS);
  if (depth) {
    // The depth comes from the structure's position, not from INC and the increment value as the
    // rotation column of the other layout does.
    tw::fmt::print(UNITCOM.NPRT, "(6X,I4,F10.2,1P,D11.3,0P,F8.2,2X,1P,2D11.3,0P,F9.2,1X,3F10.3,I6)",
                   {INC, -p(3), b.value, b.percent, b.mx, b.my, b.phi, b.cb[0], b.cb[1], b.cb[2], NUMREC});
  } else {
    tw::fmt::print(UNITCOM.NPRT, "(1X,I4,F9.2,2F10.2,1P,D11.3,0P,F8.2,2X,1P,2D11.3,0P,F9.2,1X,3F10.3,I6)",
                   {INC, (INC - 1) * v * l, p(4) * kDeg, p(5) * kDeg, b.value, b.percent, b.mx, b.my, b.phi, b.cb[0],
                    b.cb[1], b.cb[2], NUMREC});
  }
}
