// Work files and job files of a run: the restart file, the scratch units, the
// trace file and the sorted-card file (OPNWRK), the restart copy of the input
// (INCONCAT), the loads interface file (OPNLDF), the VTF files (OPNVTF) and
// the repositioning of the card file for the next load case (NEXTLC).
#include "main/work_files.h"

#include <cstdio>
#include <string>

#include "common/lcscom.h"
#include "common/onebased.h"
#include "common/runcom.h"
#include "common/stop.h"
#include "common/unitcom.h"
#include "decks/options.h"
#include "framework/file_open.h"
#include "framework/fortran_format.h"
#include "framework/text.h"
#include "framework/units.h"
#include "model/lookup_file.h"
#include "model/xyz_names.h"
#include "output/vtf_writer.h"
namespace {

void put(std::string_view line) { tw::units::write_line(UNITCOM.NPRT, line); }

// One work file of OPNWRK: its unit, name, status, form and the message that
// reports a failed open (the status follows in eight columns).
struct WorkFile {
  int unit;
  const char* name;
  const char* ext;
  const char* status;  // nullptr: the restart file's status given to OPNWRK
  const char* form;
  const char* message;
};

}  // namespace

// The trace file, the sorted-card file and the ASCII VTF files are written
// from their start by every run: they are opened "NEW", so that an earlier
// version is kept as ".bak" like every other file a run creates anew.
void OPNWRK(std::string_view status) {
  const UnitCom& u = UNITCOM;
  const WorkFile files[] = {
      {u.NRST, "tidewright", ".res", nullptr, "UNFORMATTED", " ***** COULD NOT OPEN FILE tidewright.res. ISTAT="},
      {u.NSD2, "", "", "SCRATCH", "UNFORMATTED", " ***** COULD NOT OPEN SCRATCH FILE NSD2.ISTAT="},
      {u.NSD3, "", "", "SCRATCH", "UNFORMATTED", " ***** COULD NOT OPEN FILE pelvo.lcs. ISTAT= "},
      {u.NSD4, "", "", "SCRATCH", "UNFORMATTED", " ***** COULD NOT OPEN FILE tidewright.trl. ISTAT="},
      {u.NTRC, "tidewright", ".dbg", "NEW", "FORMATTED", " ***** COULD NOT OPEN FILE Tidewright.dbg. ISTAT="},
      {u.NSD8, "inp_echo", ".txt", "NEW", "FORMATTED", " ***** COULD NOT OPEN SCRATCH FILE NSD8. ISTAT="},
      {u.NSD10, "", "", "SCRATCH", "UNFORMATTED", " ***** COULD NOT OPEN SCRATCH FILE NSD10. ISTAT="},
      {u.NSD12, "", "", "SCRATCH", "UNFORMATTED", " ***** COULD NOT OPEN SCRATCH FILE NSD12. ISTAT="},
      {u.NSD9, "", "", "SCRATCH", "FORMATTED", " ***** COULD NOT OPEN SCRATCH FILE NSD9. ISTAT="},
      {u.NSD13, "", "", "SCRATCH", "UNFORMATTED", " ***** COULD NOT OPEN SCRATCH FILE NSD13. ISTAT="},
  };
  bool first = true;
  for (const WorkFile& f : files) {
    OPNHOK();
    int ios = 0;
    OPNFIL(f.unit, "", f.name, f.ext, f.status ? std::string_view(f.status) : status, f.form, ios);
    if (ios != 0) {
      // One blank, the message, the status in eight columns.
      const std::string msg = tw::fmt::line("(1X,A,I8)", {f.message, ios});
      if (first) {
        // Without its restart file the run cannot go on; the reason is
        // shown on the terminal as well as in the log.
        tw::units::write_line(UNITCOM.NLOG, msg);
        std::fprintf(stderr, "%s\n", msg.c_str() + 1);
        tw::stop_run(0);
      }
      put(msg);
      ++UNITCOM.NFATAL;
    }
    first = false;
  }
}

void INCONCAT(std::string_view /*name*/, int iunit) {
  // The names and eccentricities of the run that converted the model, when
  // it saved them, so that this input is translated as that run's was.
  if (RUNCOM.ILUKSV != 0) LOOKUPSAVE(UNITCOM.NLOG, 1);
  RUNCOM.IXYZFF = 0;
  RUNCOM.IXYZEF = 0;
  const int nsrc = UNITCOM.NSRC;
  tw::units::rewind(nsrc);
  std::string line;
  while (tw::units::read_line(nsrc, line, 132) == 0) {
    line.resize(132, ' ');
    // The copy carries each line with its first four characters in upper case.
    std::string head = line.substr(0, 4);
    tw::UPCASE(head);
    line.replace(0, 4, head);
    if (head == "JINP" || head == "NINP" || head == "MINP") {
      // Cards of the conversion control file become comments in the copy.
      tw::units::write_line(iunit, "**** " + std::string(tw::trimmed(line)));
    } else {
      TRXLIN(iunit, UNITCOM.NLOG, line, 132);
    }
  }
  tw::units::rewind(iunit);
}

void OPNVTF(std::string_view name1, std::string_view name2, std::string_view text) {
  // A base name from its first to its last non-blank character; the ASCII
  // files take at most 30 characters of it, the binary file all of it.
  auto base = [](std::string_view n, std::size_t maxlen) {
    std::string_view t = tw::trimmed(n);
    std::size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || t[i] == '\0')) ++i;
    t = t.substr(i);
    return std::string(t.substr(0, std::min(maxlen, t.size())));
  };
  if (optflg(OPT_FORM) != 1) {
    VtfOpenFile(base(name1, name1.size()) + ".vtf", text);  // the writer reports its own failures
    return;
  }
  const bool floating = RUNCOM.IPROG == 2;
  const int u1 = UNITCOM.NVTF1, u2 = UNITCOM.NVTF2;
  int ios = 0;
  OPNFIL(u1, "", base(name1, 30), ".vtf", "NEW", "FORMATTED", ios);
  bool ok = ios == 0;
  if (ok && !floating) {
    OPNFIL(u2, "", base(name2, 30), ".vtf", "NEW", "FORMATTED", ios);
    ok = ios == 0;
  }
  if (!ok) {
    put("**** ERROR - CANNOT OPEN VTF-FILES");
    ++UNITCOM.NFATAL;
    return;
  }
  const std::string version = "TIDEWRIGHT " + tw::padded(text, 10);
  for (int u : {u1, u2}) {
    if (u == u2 && floating) break;
    tw::units::write_line(u, "*VTF-1.00");
    tw::units::write_line(u, "*INTERNALSTRING 30001");
    tw::units::write_line(u, version);
  }
}

void NEXTLC() {
  if (LCSCOM.NLCASE == 0) return;
  ++LCSCOM.ILCASE;
  if (LCSCOM.ILCASE > LCSCOM.NLCASE) return;
  // Skip to the first card of the launch decks in the sorted-card file.
  const int ncard = UNITCOM.NCARD;
  tw::units::rewind(ncard);
  std::string line;
  for (int i = 0; i < LCSCOM.NBDEC7; ++i)
    if (tw::units::read_line(ncard, line, 0) != 0) break;
  // The repeated deck readers do not print their input again.
  optflg(OPT_NOGL) = 1;
  optflg(OPT_NODL) = 1;
}
