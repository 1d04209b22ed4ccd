// The options summary page: the JOB card, units, restart and GRAPHICS
// settings and the OPTIONS flags that are set, group by group.
#include <string>

#include "common/phycom.h"
#include "common/runcom.h"
#include "common/timcom.h"
#include "common/unitcom.h"
#include "decks/options.h"
#include "framework/fortran_format.h"
#include "framework/text.h"
#include "framework/units.h"
#include "main/headers.h"
#include "main/restart.h"

namespace {

// Summary line of each flag (printed after ten blanks); an empty text for the
// flags the summary never lists.
struct OptionLine {
  // One-based flag number, the same as the OPT_ constants. The rows have gaps (REST, 2, has none),
  // so a row's place in the table is not its flag number and lookups must compare k.
  int k;
  const char* text;
};

// Wording only: a flag is printed when it also stands in one of the four group lists below. Each
// row here is in exactly one of them; a new flag needs both entries, since a row without a group
// never prints.
constexpr OptionLine kSummary[] = {
    {OPT_LDOP, "LDOP - OUTPUT LAUNCH LOADS ON EACH ELEMENT FOR STRESS ANALYSIS"},
    {OPT_DATA, "DATA - ONLY READ DATA INPUT SECTION AND MAKE RESTART FILE"},
    {OPT_PRED, "PRED - PRINT EXPANDED DATA"},
    {OPT_STR1, "STR1 - USE STRUCURE 1 (ELIMNATE STRUCTURES 2 & 3)"},
    {OPT_CNGF, "CNGF - CONCATONATE GRAPHICS FILE"},
    {OPT_ASEG, "ASEG - AUTOMATIC SEGMENTATION OF MEMBERS"},
    {OPT_COOR, "COOR - PRINT COORDINATE DATA REPORT"},
    {OPT_ELEM, "ELEM - PRINT ELEMENT DATA REPORT"},
    {OPT_MATE, "MATE - PRINT MATERIAL DATA REPORT"},
    {OPT_GEOM, "GEOM - PRINT GEOMETRY DATA REPORT"},
    {OPT_NOBL, "NOBL - DO NOT PRINT BANNER PAGE"},
    {OPT_PPEL, "PPEL - PRINT GEOMETRIC PROPERTIES OF ELEMENTS IN DETAIL"},
    {OPT_NOGL, "NOGL - DO NOT PRINT STRUCTURAL GLOBAL SUMMARY"},
    {OPT_CHST, "CHST - CHECK STIFFNESS MATRIX-12 AUTOMATIC OBRP RUNS O/P TO L/P(F)"},
    {OPT_SGJL, "SGJL - OUTPUT PELVO GLOBAL JOINT LOADS FILE INSTEAD OF DISTRIBUTED MEMBER LOADS"},
    {OPT_NOHE, "NOHE - NO HYDROSTATIC END LOADS FOR PELVO CARD IMAGE OUTPUT"},
    {OPT_NVDR, "NVDR - USE APPROXIMATE SOLUTION FOR DRAG ON TUBES"},
    {OPT_PRCE, "PRCE - PRINT CARD ECHO (DECKS 1-6)"},
    {OPT_PRMO, "PRMO - DEBUG OUTPUT"},
    {OPT_FDOP, "FDOP - FULL DIAGNOSTIC OUTPUT (GRADUALLY BEING REPLACED BY TRCE)"},
    {OPT_NPIT, "NPIT - DO NOT PRINT FLOAT ITERATIONS"},
    {OPT_TRC1, "TRC1 - SWITCH ON TRACE 1 FOR ALL ROUTINES"},
    {OPT_NOSS, "NOSS - SWITCH OF ULMA FREE FORMAT ECHO"},
    {OPT_RNDD, "RNDD - USE REYNOLDS NUMBER DEPENDENT DRAG"},
    {OPT_PBIS, "PBIS - PRINT BOTH INTEGRATION STEPS"},
    {OPT_FLTE, "FLTE - INPUT DATA IS FOR FLOAT PROGRAM"},
    {OPT_CONF, "CONF - CONTINUE FLOODING FOR LAUNCH RESTART 2"},
    {OPT_CGAS, "CGAS - USE CENTRE OF GRAVITY AXIS SYSTEM FOR BGE/JACKINTEGRATION"},
    {OPT_PTBF, "PTBF - PRINT BALLAST FORCES PER TIME STEP"},
    {OPT_PTCF, "PTCF - PRINT CONTROL FLOODED MEMBER PROPERTIES"},
    {OPT_PRVP, "PRVP - PRINT VIEWPOINT ON PLOT - MODEL VISULISATION GRAPHS"},
    {OPT_EQON, "EQON - USE ENERGY EXTRACTION TO FIND THE EQILIBRIUM POSITION IN LAUNCH"},
    {OPT_ULMA, "ULMA - USE ULMA TYPE ELEMENT FOR THE STRUCTURAL SUMMARY"},
    {OPT_FMSK, "FMSK - FULL MASKING(G) HIDDEN LINE REMOVAL (DO NOT USE)"},
    {OPT_NODL, "NODL - DO NOT PRINT DATA LISTINGS"},
    {OPT_YAWR, "YAWR - RELEASE YAW FREEDOM ON THE ROCKER"},
    {OPT_MROC, "MROC - USE MULTIPLE ROCKER ARMS"},
    {OPT_YLCH, "YLCH - SIDE LAUNCH STRUCTURE"},
    {OPT_TRCE, "TRCE - TRACE SWITCH FOR DEBUGGING"},
    {OPT_DBUG, "DBUG - GENERAL DBUG SWITCH (GRADUALLY BEING REPLACED BY TRCE OPTIONS)"},
};

// The order in which each summary group lists its flags.
constexpr int kControl[] = {OPT_DATA, OPT_STR1, OPT_ASEG, OPT_NVDR, OPT_RNDD, OPT_FLTE, OPT_CONF,
                            OPT_EQON, OPT_ULMA, OPT_FMSK, OPT_YAWR, OPT_MROC, OPT_YLCH};
// COOR, ELEM, MATE and GEOM normally show up here without being asked for, because RDOPTN sets
// them at the END entry unless NODL is set.
constexpr int kReport[] = {OPT_PRED, OPT_COOR, OPT_ELEM, OPT_MATE, OPT_GEOM, OPT_NOBL, OPT_PPEL, OPT_NOGL,
                           OPT_PRCE, OPT_NPIT, OPT_NOSS, OPT_PTBF, OPT_PTCF, OPT_PRVP, OPT_NODL};
// This group and the diagnostic one are also tested with any_set, so their headings vanish when no
// flag of the group is set.
constexpr int kOutput[] = {OPT_LDOP, OPT_CNGF, OPT_SGJL, OPT_NOHE};
constexpr int kDiagnostic[] = {OPT_CHST, OPT_PRMO, OPT_FDOP, OPT_TRC1, OPT_PBIS, OPT_CGAS, OPT_TRCE, OPT_DBUG};

const char* summary_text(int k) {
  for (const OptionLine& l : kSummary)
    if (l.k == k) return l.text;
  // Not an error, but a group list naming a flag without a row would print a line of ten blanks
  // when that flag is set.
  return "";
}

// Column 1 of a line is the Fortran carriage-control character: a blank for the next line, 0 to
// skip one first. Text therefore starts with one of these, never with its own first letter.
void put(std::string_view line) { tw::units::write_line(UNITCOM.NPRT, line); }

// A label after ten blanks and its value from column 40.
void put_value(std::string_view label, std::string_view value) {
  // T40 is an absolute column, so a label has columns 11 to 39, 29 characters, before the value
  // would overwrite it.
  put(tw::fmt::line("(10X,A,T40,A)", {label, value}));
}

template <std::size_t N>
void put_flags(const int (&order)[N]) {
  // Tests for nonzero rather than 1, because some flags carry other values: TRC1 holds a trace
  // level and LDOP later a state.
  for (int k : order)
    if (optflg(k) != 0) put(std::string(10, ' ') + summary_text(k));
}

template <std::size_t N>
bool any_set(const int (&order)[N]) {
  // Must stay the same test as in put_flags, so that a heading is printed exactly when at least
  // one line follows it.
  for (int k : order)
    if (optflg(k) != 0) return true;
  return false;
}

std::string module_name(int iprog) {
  switch (iprog) {
    case 1: return "LAUNCH  ";
    case 2: return "FLOAT   ";
    case 3: return "TRELM   ";
    // An unknown program number gives blanks of the same width, leaving the label with no visible
    // value.
    default: return "        ";
  }
}

// The restart block: the restart file's record 1 (the interface-file name of
// the model) and record 2 (the header of the run that wrote it), read through
// the restart file's own item lists.  A record that cannot be read, or holds
// another length than its items, is reported on its line and not read past.
void put_restart_block() {
  put(tw::fmt::line("('0RESTART CARD OPTION - ',I5)", {RUNCOM.RSTLEV}));
  const int nrst = UNITCOM.NRST;
  // The two records are read in sequence from the start of the file. The position is not restored
  // afterwards, so the unit is left wherever the last read stopped.
  tw::units::rewind(nrst);
  auto unreadable = [](int irec, int ios) {
    put(tw::fmt::line("(10X,'RESTART FILE RECORD ',I1,' COULD NOT BE READ - STATUS',I8)", {irec, ios}));
  };
  // Record 1 is read only to get past it to the header; nothing from it is printed.
  if (const int ios = tw::restart::read_femnam(nrst); ios != 0) return unreadable(1, ios);
  tw::restart::Header h;
  if (const int ios = tw::restart::read_header(nrst, h); ios != 0) return unreadable(2, ios);
  put(tw::fmt::line("(10X,'RESTART FILE USED CREATED ',T40,A,5X,A)", {h.jobdat, h.jobtim}));
  put_value("BY JOB               ", h.jobnam);
  put_value("USING PROGRAM VERSION", h.verstp);
  put_value("WITH TITLE CARD      ", h.jobttl);
}

}  // namespace

// Prints the page from the current common blocks, so it belongs after the cards that fill them.
// The JOB and units blocks always appear; the rest depends on NEWFRM, the restart level, the
// program and the flags.
void PROPTS() {
  NEWPAG();
  put(std::string(41, ' ') + "* * * * O P T I O N S   S U M M A R Y * * * *");
  put(std::string(41, ' ') + "        - - - - - - -   - - - - - - - ");
  put(" JOB CARD OPTIONS - ");
  put("");

  // JOB card block.
  put_value("PROGRAM OPTION SELECTED", module_name(RUNCOM.IPROG));
  put("");
  put_value("WITH TITLE CARD", tw::padded(TIMCOM.JOBTTL, 80));
  put("");
  put_value("INPUT DATA FOR VERSION", RUNCOM.INPVER);
  put("");

  // Units block.
  const bool english = RUNCOM.NUNITS == 1;
  const bool metric = RUNCOM.NUNITS == 2;
  // Any unit code other than 1 or 2 leaves both switches false, and the four unit lines print with
  // empty values.
  put_value("UNITS OF MEASUREMENT:", english ? "ENGLISH" : metric ? "METRIC" : "");
  put_value("              LENGTH", english ? "FEET" : metric ? "METERS" : "");
  put_value("              MASS  ", english ? "SLUGS" : metric ? "KG" : "");
  put_value("              FORCE ", english ? "LBS" : metric ? "NEWTONS" : "");
  put("");
  put(std::string(10, ' ') + "DEFAULTS IF NOT INPUT:");
  put(tw::fmt::line("(10X,'        WATER DENSITY',T40,F10.4)", {PHYCOM.RHOW}));
  put(tw::fmt::line("(10X,'     ACCL. OF GRAVITY',T40,F9.3)", {PHYCOM.GRAV}));
  if (RUNCOM.IECHO != 0) put(std::string(10, ' ') + "PRINT INPUT ECHO REPORT");
  // Below 2 the page ends here, without the restart, graphics and option groups, even if flags are
  // set.
  if (RUNCOM.NEWFRM < 2) return;

  // Restart block.
  if (RUNCOM.RSTLEV > 0)
    put_restart_block();
  else
    put(" RESTART CARD OPTION - NONE");

  // GRAPHICS block, for TRELM jobs only.
  if (RUNCOM.IPROG == 3 && tw::trimmed(TIMCOM.GRDEV).size() > 0) {
    put("0GRAPHICS CARD OPTIONS (DEFAULTS) - ");
    put("");
    put_value("DEVICE TYPE   ", TIMCOM.GRDEV);
    put(tw::fmt::line("(10X,'CHARACTER SIZE',T40,I1)", {TIMCOM.GRCSIZ}));
    // I5 from column 39 right-justifies the number, so a four-digit rate such as 9600 starts in
    // column 40 like the other values.
    put(tw::fmt::line("(10X,'BAUD RATE     ',T39,I5)", {TIMCOM.GRBAUD}));
  }

  put(" PROGRAM CONTROL OPTIONS SELECTED - ");
  put("");
  put_flags(kControl);
  // Only the lowest bit decides: 3 gives the eccentricities line, 2 the endcuts line. One of the
  // two is always printed. Eight blanks instead of ten line up the dash, as ECCENT is two letters
  // longer than the four-letter keywords (8 + 6 = 10 + 4).
  put(std::string(8, ' ') + ((RUNCOM.ECCENT & 1) ? "ECCENT - OPTION VALUE FOR ECCENTRICITIES IS APPLIED"
                                                 : "ECCENT - OPTION VALUE FOR ENDCUTS IS APPLIED"));

  put(" PROGRAM REPORT OPTIONS SELECTED - ");
  put("");
  put_flags(kReport);

  if (any_set(kOutput)) {
    put("0PROGRAM OUTPUT FILE OPTIONS SELECTED - ");
    put("");
    put_flags(kOutput);
  }
  if (any_set(kDiagnostic)) {
    put(" PROGRAM DIAGNOSTIC OPTIONS SELECTED - ");
    put("");
    put_flags(kDiagnostic);
  }
}
