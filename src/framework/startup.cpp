/*
 * Brings a run up and ends it, around one shared record, FWSTATE, that holds the log and input
 * units, the program name and the batch flag. The units must be stored with FWUNIT before FWSTRT,
 * which fetches them to open the log and the input file and to write the banner. The fatal exit
 * fetches them again for its last lines. Failed opens and fatal exits both end in EXITPG.
 */
#include "framework/startup.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "common/area.h"
#include "common/stop.h"
#include "framework/banner.h"
#include "framework/file_open.h"
#include "framework/settings.h"
#include "framework/text.h"
#include "framework/units.h"
#include "shell/args.h"
#include "shell/windows.h"

using namespace tw;

namespace {

/// Module-local state of the framework start-up.
struct FrameworkState {
  int inunit = 5;   ///< framework input unit
  int logunit = 6;  ///< framework log unit (the message log)
  std::string prog = std::string(20, ' ');  ///< program name
  int batch = -1;   ///< -1 not yet asked, then 0 or 1
};

TW_DATA_AREA(FrameworkState, FWSTATE);

/// An open failure of the log or the input file: the error boxes, then the
/// end of the run with status 1.
[[noreturn]] void open_failure(std::string_view name, int ios) {
  ShowMessageBox(102, "Error opening " + std::string(name));
  std::string text(72, ' ');
  IOSTXT(ios, text);
  // In batch mode only the first box is requested; this may be the call that settles the mode.
  if (!ISBTCH()) ShowMessageBox(102, text);
  EXITPG(1);
}

}  // namespace

void FWUNIT(int mode, int& inunit, int& logunit) {
  if (mode == 1) {
    FWSTATE.inunit = inunit;
    FWSTATE.logunit = logunit;
  } else if (mode == 2) {
    inunit = FWSTATE.inunit;
    logunit = FWSTATE.logunit;
  }
}

void PRGNAM(std::string_view option, std::string_view name) {
  if (!option.empty() && (option[0] == 'P' || option[0] == 'p')) {
    // A blank name leaves the earlier one in place.
    if (!trimmed(name).empty()) FWSTATE.prog = padded(name, 20);
  }
}

void PRGNAM(std::string_view option, std::string& name) {
  if (!option.empty() && (option[0] == 'P' || option[0] == 'p')) {
    // The cast selects the string_view overload; passing the string itself would call this
    // function again without end.
    PRGNAM(option, std::string_view(name));
    return;
  }
  // The caller's string size sets the length returned, so an empty string stays empty.
  name = padded(FWSTATE.prog, name.size());
}

void OPNMLG(std::string_view prog, int logunit) {
  std::string outname(90, ' ');
  SETTNG("GET", "OUTNAME", outname);
  const std::string name(trimmed(outname));
  int ios = 0;
  if (name.empty()) {
    const std::string p(trimmed(prog));
    OPNPRT(logunit, "", p, ".MLG", "NEW", ios);
    if (ios != 0) open_failure(p + ".MLG", ios);
  } else if (name == "NOOPEN") {
    // nothing is opened
  } else {
    std::error_code ec;
    // Returns with LOGUNIT not opened here and without asking for a flush after each record.
    if (std::filesystem::exists(name, ec)) return;
    OPNPRT(logunit, "", name, "", "NEW", ios);
    if (ios != 0) open_failure(name, ios);
  }
  // Every message reaches the file at once: a run killed mid-way keeps them.
  units::set_flush_each_record(logunit);
}

void OPNINM(std::string_view prog, int inunit) {
  (void)prog;
  std::string inpname(256, ' ');
  SETTNG("GET", "INPNAME", inpname);
  const std::string name(trimmed(inpname));
  if (name.empty()) return;
  int ios = 0;
  OPNFIL(inunit, "", name, "", "READ", "FORMATTED", ios);
  if (ios != 0) open_failure(name, ios);
}

void FWSTRT(std::string_view prog, std::string_view title, std::string_view versn, std::string_view id1,
            std::string_view id2, std::string_view rdate, std::string_view style, int& istat) {
  int inunit = 0, logunit = 0;
  FWUNIT(2, inunit, logunit);
  PRGNAM("PUT", prog);
  int ios = 0;
  // The status is not examined, since a run without a configuration file is valid. This must come
  // before GTCONF below, which searches what was read here.
  RDCONF(99, prog, ios);
  OPNMLG(prog, logunit);
  OPNINM(prog, inunit);
  BANNER(logunit, prog, title, versn, id1, id2, rdate, style);

  // Installation name: the values of "INSTALLATION" joined by one blank into
  // 80 characters; a value that would start beyond column 79 is dropped.
  std::vector<std::string> values(40, std::string(132, ' '));
  int nfound = 0;
  GTCONF("GET", "INSTALLATION", values, 40, nfound);
  std::string joined;
  for (int i = 0; i < nfound; ++i) {
    const std::string_view v = trimmed(values[i]);
    if (i == 0) {
      joined = std::string(v);
    } else {
      // With 77 characters joined, 77 + 2 = 79 passes and the value starts in column 79; with 78
      // it is skipped. The length then stays the same, so later values are skipped too. A value
      // that starts in time may still be cut at column 80 by the padding.
      if (joined.size() + 2 > 79) continue;
      joined += " ";
      joined += v;
    }
  }
  joined = padded(joined, 80);
  // A lone comma leaves the setting untouched, while a blank result is stored.
  if (trimmed(joined) != ",") SETTNG("PUT", "INSTALLATION", joined);
  istat = -1;
}

bool ISBTCH() {
  // The argument is looked up once; later calls reuse the stored answer.
  if (FWSTATE.batch < 0) {
    std::string value(10, ' ');
    int istat = 0;
    GetArgValue("RUN-MODE", value, istat);
    UPCASE(value);
    FWSTATE.batch = trimmed(value) == "BATCH" ? 1 : 0;
  }
  return FWSTATE.batch == 1;
}

[[noreturn]] void EXITPG(int istat) {
  units::close_all();
  stop_run(istat);
}

void WINDUP() {
  int inunit = 0, logunit = 0;
  FWUNIT(2, inunit, logunit);
  units::write_line(logunit, " ***** WINDUP DUMMY ROUTINE CALLED");
}

void WALKBK() {
  int inunit = 0, logunit = 0;
  FWUNIT(2, inunit, logunit);
  static const char* const kLines[] = {
      "        ",
      "        ",
      " %PROGRAM WALKBACK BY HALDLIB:WALK:",
      " _________________________________",
      "        ",
      " %NOT IMPLEMENTED",
  };
  for (const char* line : kLines) units::write_line(logunit, line);
}

namespace tw {

[[noreturn]] void fatal_exit() {
  // Both writers need the log still open, so they run before EXITPG closes every unit.
  WINDUP();
  WALKBK();
  EXITPG(1);
}

}  // namespace tw
