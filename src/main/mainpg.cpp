// The main program: the order of a run.
//
// Every step that finds errors skips the rest of the work and goes to the end
// of the run (end_of_run); the steps that find the input unusable stop the
// run at once (EXITPG(0), no end summary).  A stop before the print file is
// open has its message on standard error as well as on the message log, so
// that a user who sees no print file finds the reason on the terminal.
#include "main/mainpg.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "common/lcscom.h"
#include "common/lgecom.h"
#include "common/runcom.h"
#include "common/version.h"
#include "common/unitcom.h"
#include "common/wrncom.h"
#include "decks/analysis_decks.h"
#include "decks/options.h"
#include "decks/summaries.h"
#include "float/float_driver.h"
#include "framework/file_open.h"
#include "framework/fortran_format.h"
#include "framework/startup.h"
#include "framework/text.h"
#include "framework/units.h"
#include "launch/launch.h"
#include "main/card_input.h"
#include "main/fem_conversion.h"
#include "main/headers.h"
#include "main/job_card.h"
#include "main/restart.h"
#include "main/utilities.h"
#include "main/work_files.h"
#include "model/mass.h"
#include "model/model_decks.h"
#include "output/vtf_writer.h"
#include "shell/args.h"

namespace {

constexpr int kInputUnit = 60;    // the input file (and in a restart run its copy)
constexpr int kFwInputUnit = 62;  // framework input file
constexpr int kLogUnit = 63;      // message log
constexpr int kArgTooLong = -4;   // GetArgValue: the value is longer than its text

bool is_set(int32_t logical) { return (logical & 1) != 0; }
bool errors() { return UNITCOM.NERR > 0 || UNITCOM.NFATAL > 0; }
bool fatal() { return UNITCOM.NFATAL > 0; }

/// The texts of the main program, 50 characters each.
struct Names {
  std::string crdnam = std::string(50, ' ');  // the file that becomes the card file
  std::string vtfnam = std::string(50, ' ');  // base name of the first VTF file
  std::string pltnam = std::string(50, ' ');  // base name of the second VTF file
  std::string outnam = std::string(50, ' ');  // the OUTPUT argument
};

/// One line on the message log.  The log is a carriage-control file: the
/// leading blank of the format is its control character.
void log_line(std::string_view text) { tw::fmt::print(UNITCOM.NLOG, "(1X,A)", {text}); }

/// A message on the log unit, then an empty line.
void log_lines(std::string_view text) {
  log_line(text);
  log_line("");
}

/// The message of a stop: on the log unit (with its empty line) and on standard error.
void stop_message(std::string_view text) {
  log_lines(text);
  std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
  std::fflush(stderr);
}

/// NAME from its first to its last non-blank character.
std::string bare(std::string_view name) {
  int ifirst = 0, ilast = 0, ierr = 0;
  STRLIM(name, ifirst, ilast, ierr);
  if (ilast < ifirst) return std::string();
  return std::string(name.substr(static_cast<std::size_t>(ifirst - 1), static_cast<std::size_t>(ilast - ifirst + 1)));
}

/// The base of the print and VTF file names: NAME up to its fourth-last
/// character, the "." of a three-letter extension dropped ("job.inp" gives
/// "job", "job.dat1" gives "job.d").  A name of four characters or fewer is
/// kept whole.
std::string stem(std::string_view name) {
  const std::string b = bare(name);
  if (b.size() <= 4) return b;
  std::string s = b.substr(0, b.size() - 3);
  if (s.back() == '.') s.pop_back();
  return s;
}

/// Opens NAME on IUNIT as the name less its last four characters and those four as the extension.
int open_split(int iunit, std::string_view name, std::string_view status, std::string_view form) {
  const std::string b = bare(name);
  std::string base = b, ext;
  if (b.size() > 4) {
    base = b.substr(0, b.size() - 4);
    ext = b.substr(b.size() - 4);
  }
  int ios = 0;
  OPNFIL(iunit, "", base, ext, status, form, ios);
  return ios;
}

/// Stops the run after an open of the input (or its copy) failed.
[[noreturn]] void cannot_open_input(std::string_view name) {
  stop_message("**** ERROR: Cannot open/find input file " + bare(name));
  EXITPG(0);
}

[[noreturn]] void cannot_open_output(std::string_view name) {
  stop_message("**** ERROR: Cannot open output file " + bare(name));
  EXITPG(0);
}

/// After reading a restart block: a restart run must use the ECCENT option of the run that wrote the file.
void restart_check() {
  if (is_set(RUNCOM.ECCRST) == is_set(RUNCOM.ECCENT)) return;
  const int u = UNITCOM.NPRT;
  tw::units::write_line(u, "");
  tw::fmt::print(u, "(A)", {"*** INPUT ERROR ****"});
  tw::fmt::print(u, "(A)", {"ECCENT option on JOB card for restart run is not the same as for initial run. "
                            "Same option must be applied."});
  EXITPG(0);
}

/// Decks 1-5, the model checks, deck 6 and the mass summary.  False when the run must end.
bool model_block() {
  if (RUNCOM.NEWFRM >= 2) {
    RDCOOR();
    RDELEM();
    RDMATE();
    RDGEOM();
    RDVOSK();
    RC5();
    PRMODL();
    PRTOPO();
    if (fatal()) return false;
  }
  CHELRF();
  if (fatal()) return false;
  if (UNITCOM.NERR > 0) return false;
  RDGLOB();
  if (fatal()) return false;
  MASVOL();
  return !errors();
}

/// The loads interface file of a LAUNCH run with the OPTIONS flag LDOP: for the
/// input jacket.inp and superelement 1 it is jacke_LDOPT1.FEM.
void loads_file() {
  if (optflg(OPT_LDOP) != 1) return;
  const std::string dir = tw::padded(std::string_view(RUNCOM.INPNAM).substr(0, 5), 5) + "_LDOP";
  const std::string num = tw::fmt::line("(I11)", {RUNCOM.NSUPEL});
  const std::string name = tw::padded("T" + num.substr(num.find_first_not_of(' ')), 30);
  OPNLDF(dir, name, ".FEM", "NEW", optflg(OPT_FORM) == 1 ? "FORMATTED" : "UNFORMATTED");
}

/// Decks 7-9 of a launch pass.  False when the run must end.
bool launch_set_up() {
  RDTRAC();
  if (fatal()) return false;
  RDELMT();
  RDLTRS();
  if (fatal()) return false;
  if (LGECOM.IROCKR == 1) INIROK();
  return true;
}

/// Launch passes, one per load case, from deck 10 on.
void launch_passes() {
  while (true) {
    RDTINT();
    RDHYPC();
    RC12();
    RC13();
    RDCRAN();
    RDWAVE();
    PRLPAR();
    PRUNOD();
    PRLBAL();
    PRCABL();
    PRWAVE();
    if (errors()) return;
    MDYNAM();
    if (fatal()) return;
    if (LCSCOM.NLCASE == 0) {
      WRRST2();
      int ios = 0;
      CLSFIL(UNITCOM.NKORLD, ios);
      return;
    }
    NEXTLC();
    if (LCSCOM.ILCASE > LCSCOM.NLCASE) return;  // after the last load case the second block is not written
    if (!launch_set_up()) return;
  }
}

void launch_path() {
  switch (RUNCOM.RSTLEV) {
    case 1:
      RDRST1();
      restart_check();
      loads_file();
      MASVOL();
      if (!launch_set_up()) return;
      break;
    case 2:
      RDRST2();
      restart_check();
      loads_file();
      MASVOL();
      if (fatal()) return;
      break;
    case 3:
      return;
    default:  // 0, or above 3: a new run
      if (!model_block()) return;
      if (optflg(OPT_DATA) == 1) {
        WRRST1();
        return;
      }
      // The loads file is opened at every restart level, so that a new run with
      // LDOP writes its loads as a restarted one does.
      loads_file();
      RDTRAC();
      WRRST1();
      if (fatal()) return;
      RDELMT();
      RDLTRS();
      if (fatal()) return;
      if (LGECOM.IROCKR == 1) INIROK();
      break;
  }
  launch_passes();
}

void float_path() {
  switch (RUNCOM.RSTLEV) {
    case 1:
      RDRST1();
      restart_check();
      MASVOL();
      break;
    case 2:
    case 3:
      return;
    default:
      if (!model_block()) return;
      WRRST1();
      if (optflg(OPT_DATA) == 1) return;
      break;
  }
  RDTRAC();
  RDITLM();
  RDFTRS();
  RC10E();
  RDHYPC();
  RC12();
  RC13();
  RDCRAN();
  RDWAVE();
  PRITLM();
  PRCGPS();
  PRADEF();
  PRHYDP();
  PRUNOD();
  PRFBAL();
  PRCABL();
  if (!errors()) {
    WRRST2();
    MFLOAT();
  }
}

/// Steps 1 to 13 of a run; returning means: go to the end of the run.
void run_steps(Names& nm) {
  // 1. Units and identification.
  UNITCOM.NSRC = 59;
  UNITCOM.NLOG = kLogUnit;
  RUNCOM.ECCENT = 0;
  RUNCOM.VERSTP = tw::version::stored(tw::version::VERSION_STAMP, 8);
  {
    int in = kFwInputUnit, log = kLogUnit;
    FWUNIT(1, in, log);
    std::string prog(20, ' '), title(100, ' '), versn(10, ' '), x1(10, ' '), x2(100, ' '), rdate(11, ' ');
    PRGIDT(prog, title, versn, x1, x2, rdate);
    int istat = 0;
    FWSTRT(prog, title, versn, x1, x2, rdate, "     ", istat);
  }

  // 2. Input name: ".inp" when it has no extension.
  std::string& inpnam = RUNCOM.INPNAM;
  int istat = 0;
  inpnam = std::string(50, ' ');
  GetArgValue("INPUT", inpnam, istat);
  if (istat == kArgTooLong) {
    // The name would be cut: say so rather than that none was given.
    stop_message("**** ERROR: The input file name is longer than 50 characters. ****");
    EXITPG(0);
  }
  std::string head = inpnam.substr(0, 3);
  tw::UPCASE(head);
  const bool xyz = head == "XYZ";
  if (inpnam.find('.') == std::string::npos) {
    const int n = tw::LENTXT(inpnam);
    inpnam = tw::padded(inpnam.substr(0, static_cast<std::size_t>(n)) + ".inp", 50);
  }
  if (istat != 0 || tw::trimmed(inpnam).empty()) {
    stop_message("**** ERROR: An input file must be specified. ****");
    EXITPG(0);
  }

  // 3. Open the input.  From here on no file of the run may be written over it.
  if (open_split(kInputUnit, inpnam, "OLD", "FORMATTED") != 0) cannot_open_input(inpnam);
  tw::protect_input_file(bare(inpnam));
  nm.crdnam = inpnam;

  // 4. Pre-scan for the JOB options and a restart level.
  PRESCN(kInputUnit);
  tw::units::rewind(kInputUnit);

  // 5. Restart copy of the input.
  const bool restart = is_set(RUNCOM.RSTPR1) || is_set(RUNCOM.RSTPR2);
  if (restart) {
    int ios = 0;
    CLSFIL(kInputUnit, ios);
    if (open_split(UNITCOM.NSRC, inpnam, "OLD", "FORMATTED") != 0) cannot_open_input(inpnam);
    if (xyz) {
      const std::string b = bare(inpnam);
      inpnam = tw::padded(b.substr(3), 50);
    }
    std::string copy = is_set(RUNCOM.RSTPR1) ? "restart1.inp" : "restart2.inp";
    if (bare(inpnam) == copy) copy = "_" + bare(inpnam);  // never written over its own input
    nm.crdnam = tw::padded(copy, 50);
    if (open_split(kInputUnit, copy, "NEW", "FORMATTED") != 0) cannot_open_output(copy);
    tw::units::rewind(UNITCOM.NSRC);
    RDJOB(UNITCOM.NSRC);
    OPNWRK("OLD");
    RUNCOM.RSTWRN = 0;
    RDRST1();
    RUNCOM.RSTWRN = 1;
    INCONCAT(copy, kInputUnit);
  }

  // 6. VTF names.
  GetArgValue("VTFILE", nm.vtfnam, istat);
  if (istat != 0 || tw::trimmed(nm.vtfnam).empty()) {
    nm.vtfnam = tw::padded(stem(inpnam), 50);
    nm.pltnam = tw::padded(stem(inpnam) + "_PL", 50);
  } else {
    nm.pltnam = tw::padded(std::string(tw::trimmed(nm.vtfnam)) + "_PL", 50);
  }

  // 7. Print file.
  GetArgValue("OUTPUT", nm.outnam, istat);
  const bool out_blank = tw::trimmed(nm.outnam).empty();
  if (istat == 0 && !out_blank) {
    if (open_split(UNITCOM.NPRT, nm.outnam, "NEW", "FORMATTED") != 0) cannot_open_output(nm.outnam);
  } else if (istat != 0 && out_blank) {
    const std::string log = stem(inpnam) + ".LOG";
    log_line("**** INFO: No output file name specified");
    log_lines("****       Using " + log + " as output.");
    int ios = 0;
    OPNFIL(UNITCOM.NPRT, "", stem(inpnam), ".LOG", "NEW", "FORMATTED", ios);
    if (ios != 0) cannot_open_output(log);
  } else {
    stop_message("**** ERROR: Cannot open the output file specified");
    EXITPG(0);
  }

  // 8. JOB card.
  tw::units::rewind(kInputUnit);
  RDJOB(kInputUnit);
  if (fatal()) return;

  // 9. Defaults and headers.
  DEFUNT();
  NEWPAG();
  PRGHDR(UNITCOM.NPRT, 1);
  if (!restart) OPNWRK("NEW");

  // 10. Card file: the converted input, or the input (its copy) itself.
  if (RUNCOM.ICONV == 1) {
    CNVFEM(kInputUnit);
    if (fatal()) return;
    tw::units::rewind(UNITCOM.NCARD);
  } else {
    int ios = 0;
    CLSFIL(kInputUnit, ios);
    nm.crdnam = tw::padded(bare(nm.crdnam), 50);
    ios = open_split(UNITCOM.NCARD, nm.crdnam, "OLD", "FORMATTED");
    if (ios != 0) {
      tw::fmt::print(UNITCOM.NPRT, "(1X,A,I8)", {" ***** COULD NOT OPEN INPUT FILE ", ios});
      ++UNITCOM.NFATAL;
      return;
    }
  }
  RDJOB(UNITCOM.NCARD);

  // 11. Control cards and decks.
  if (RUNCOM.NEWFRM < 2) {
    PROPTS();
    if (RUNCOM.IECHO != 0) ECHINP();
  } else {
    RDCTRL();
    PROPTS();
    if (RUNCOM.IECHO != 0) ECHINP();
    REFORM();
    PRCSUM();
    if (errors()) return;
  }
  if (RUNCOM.IPROG == 3) return;  // TRELM ends after the card checks
  if (RUNCOM.NEWFRM < 2) RDOLDF();
  if (optflg(OPT_VTFF) == 1) OPNVTF(nm.vtfnam, nm.pltnam, RUNCOM.PRGVER);
  if (fatal()) return;

  // 12. and 13. The analysis of the module.
  if (RUNCOM.IPROG == 2)
    float_path();
  else
    launch_path();
}

/// 14. The end of the run: the three counts and the end line.
void end_of_run() {
  NEWPAG();
  if (RUNCOM.IPROG == 1) PRLSUM();
  // Whatever is still buffered goes out now, so that a file that cannot be
  // written (a full disk) is counted before the counts are printed.
  if (optflg(OPT_VTFF) == 1 && optflg(OPT_FORM) == 0) VtfCloseFile();
  tw::units::flush_all();
  const int u = UNITCOM.NPRT;
  tw::fmt::print(u, "('  NO. OF WARNINGS = ',I5)", {WRNCOM.NWARN});
  tw::fmt::print(u, "('  NO. OF ERRORS = ',I5)", {UNITCOM.NERR});
  tw::fmt::print(u, "('  NO. OF FATAL ERRORS = ',I5)", {UNITCOM.NFATAL});
  if (UNITCOM.NERR + UNITCOM.NFATAL == 0)
    tw::fmt::print(u, "(A)", {" *** TIDEWRIGHT ENDED - OK ***"});
  else
    tw::fmt::print(u, "(A)", {" *** TIDEWRIGHT ENDED WITH ERRORS ***"});
}

}  // namespace

void MAINPG() {
  Names nm;
  run_steps(nm);
  end_of_run();
}
