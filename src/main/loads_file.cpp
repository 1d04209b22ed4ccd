// The loads interface file of a launch: its opening and its header records.
//
// The launch writes its node and element loads to NKORLD after the IDENT and
// DATE records that OPNLDF puts at the head of the file, and after the
// records of the interface file a converted model came from.
#include <string>

#include "common/onebased.h"
#include "common/runcom.h"
#include "common/unitcom.h"
#include "decks/options.h"
#include "framework/file_open.h"
#include "framework/fortran_format.h"
#include "framework/text.h"
#include "framework/units.h"
#include "main/loads_model_copy.h"
#include "main/work_files.h"
#include "main/headers.h"
#include "framework/header_records.h"

namespace {
void put(std::string_view line) { tw::units::write_line(UNITCOM.NPRT, line); }

void write_error(int ierr) {
  std::string text(72, ' ');
  IOSTXT(ierr, text);
  put(" *** ERROR WRITING TO LOADS FILE");
  put(tw::fmt::line("(5X,I8,1X,A)", {ierr, text}));
  ++UNITCOM.NFATAL;
}
}  // namespace

void OPNLDF(std::string_view dir, std::string_view name, std::string_view ext, std::string_view status,
            std::string_view form) {
  const int nld = UNITCOM.NKORLD;
  int ios = 0;
  OPNFIL(nld, dir, name, ext, status, form, ios);
  if (ios != 0) {
    std::string text(72, ' ');
    IOSTXT(ios, text);
    // The status in eight columns, its text directly after it.
    put(tw::fmt::line("(A,I8,A)", {" ***** COULD NOT OPEN KORAL LOAD FILE NKORLD ", ios, text}));
    ++UNITCOM.NFATAL;
    return;
  }
  std::string prog(10, ' '), title(100, ' '), versn(10, ' '), x1(10, ' '), x2(100, ' '), rdate(11, ' ');
  PRGIDT(prog, title, versn, x1, x2, rdate);
  const int iform = tw::trimmed(form) == "FORMATTED" ? 1 : 0;

  const float ident[4] = {1.0f, RUNCOM.NSUPEL == 0 ? 1.0f : static_cast<float>(RUNCOM.NSUPEL), 0.0f, 0.0f};
  int nrec = 0, ierr = 0;
  WRHREC(nld, iform, "IDENT   ", ident, 4, {}, nrec, ierr);
  if (ierr == 0) WRDATE(nld, iform, prog, versn, rdate, nrec, ierr);
  if (ierr != 0) write_error(ierr);
  // The records of a model converted from an interface file, ahead of the loads.
  std::string femnam = tw::padded(RUNCOM.FEMNAM, 32);
  tw::JUSTXT(femnam, "LEFT");
  if (!tw::trimmed(femnam).empty())
    if (const int st = copy_converted_model(femnam, nld, iform == 1); st != 0) write_error(st);
}
