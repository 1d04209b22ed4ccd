// SRES73: the selection of the current input and output results files.
//
// Each side is chosen in the same way: the current slot kept as it is, a
// file found among the ten slots, a new file entered in the first free slot,
// or the current slot freed.  A new library-kind file (an MD-file) has its
// header chain read: an input file must hold a "RESULTS" record to be more
// than empty.  Failures never stop the selection; errors of the data
// handling system met on the chain are cleared (its flag set back to 0
// directly, as IDHS00 would print).
#include <string>

#include "dhs/dhs.h"
#include "dhs/dhscom.h"
#include "dhs/header_chain.h"
#include "fedb/fedb.h"
#include "fedb/rescom.h"
#include "fedb/rfacom.h"
#include "fedb/rfccom.h"
#include "fedb/rlsav.h"
#include "framework/text.h"

namespace {

using tw::fedb::same_name;

/// Statuses of the selection.
constexpr int32_t EMPTY_FILE = 7341;
constexpr int32_t TABLE_FULL = 7399;
/// The record size of an UNFORMATTED output file, in words.
constexpr int32_t UNFORMATTED_RECORD = 1024;
/// Counts of a chain record an input walk accepts.
constexpr int32_t MAX_COUNT = 100;
/// From this many CD-arrays on, the pointer tables use arrays 45 to 50.
constexpr int32_t MANY_ARRAYS = 50;

/// The label of an I/O unit in the report lines.
constexpr const char* UNIT_LABEL = " Unit";

enum class Form { Formatted, Unformatted, Library, Default, Current, Other };

Form form_of(std::string_view f) {
  if (same_name(f, "FORMATTED")) return Form::Formatted;
  if (same_name(f, "UNFORMATTED")) return Form::Unformatted;
  if (same_name(f, "TAVREK")) return Form::Library;
  if (same_name(f, "DEFAULT")) return Form::Default;
  if (same_name(f, "CURRENT")) return Form::Current;
  return Form::Other;
}

int64_t abs64(int32_t v) { return v < 0 ? -static_cast<int64_t>(v) : v; }

/// Slot S made free: no unit, no kind, no pending name, no superelement.
void release_slot(int32_t s) {
  RESCOM.IUNRES(s) = 0;
  RFCCOM.CRESKD(s) = std::string(LKIND, ' ');
  RFCCOM.CRESNM(s) = std::string(LDGNAM, ' ');
  RFACOM.ISUPEL(s) = -1;
}

/// Slot S taken by a new file: what the readers and writers keep per file
/// starts afresh (width 16, no record size, nothing of a cut record
/// outstanding), so nothing of the slot's earlier file is carried over.
void start_file_state(int32_t s) {
  RfaCom& a = RFACOM;
  a.IFLDW(s) = 16;
  RESCOM.IRECSIZE(s) = 0;
  a.IREMW(s) = 0;
  a.ITXNXT(s) = 0;
  a.ITXNL(s) = 0;
  a.ITXLEN(s) = 0;
  for (int32_t k = 1; k <= 4; ++k) a.PENVAL(k, s) = 0.0F;
}

/// "     MD-file:" UNIT " is " WHAT, when the selection is reported.
void file_line(int32_t unit, std::string_view what, int32_t iopt) {
  if (iopt > 0) tw::dhs::put("(A,I5,A)", {"     MD-file:", unit, " is " + std::string(what)});
}

/// The pointer-table state of the run, prepared at the first library-kind
/// file: the type-1 array and the pool of scratch arrays by the number of
/// CD-arrays.
void prepare_pointer_tables() {
  ResCom& r = RESCOM;
  RfaCom& a = RFACOM;
  const bool many = DHSCOM.NCDA >= MANY_ARRAYS;
  r.ITYP1A = many ? 45 : 7;
  a.NSCRA = many ? 5 : 2;
  for (int32_t k = 1; k <= MXSCRA; ++k) {
    a.ISCRA(k) = k <= a.NSCRA ? r.ITYP1A + k : 0;
    a.ISCRBR(k) = 0;
  }
  r.NPTAB = 0;
  r.ITRORD = 1;
}

/// The names of an input walk that are passed over.
bool passed_over_on_input(const tw::dhs::ChainRecord& r) {
  return r.is("TAVREK") || r.is("SCRATCH") || r.is("ALLOCATE") || r.is("FILENAME") || r.is("EXTEND");
}

/// The chain of an input file: "RESULTS" makes it a results file, anything
/// else before it an empty one.  Returns the status, 0 or 7341.
int32_t walk_input(int32_t unit, int32_t iopt) {
  tw::dhs::ChainWalk w(unit);
  int32_t status = 0;
  auto empty = [&]() {
    file_line(unit, "empty.", iopt);
    status = EMPTY_FILE;
  };
  bool ended = false;
  while (!ended && w.next()) {
    const tw::dhs::ChainRecord& r = w.record();
    const bool bad_count = r.count < 1 || r.count > MAX_COUNT;
    if (bad_count) {
      empty();
      DHSCOM.IERR = 0;
    }
    if (passed_over_on_input(r)) {
      // A record that cannot move the walk on ends it as an empty file.
      if (!w.pass_over()) {
        if (!bad_count) empty();
        ended = true;
      }
    } else if (r.is("IEXT")) {
      w.follow_extension();
    } else if (r.is("RESULTS")) {
      file_line(unit, "direct access Results file.", iopt);
      ended = true;
    } else {
      empty();
      ended = true;
    }
  }
  if (!ended) {
    // A failed read, a pointer out of range or a chain of 1000 records.
    if (w.failed()) DHSCOM.IERR = 0;
    empty();
  }
  RLSAV.IVERIN = w.version();
  return status;
}

/// The chain of an output file, read for its report only.
void walk_output(int32_t unit, int32_t iopt) {
  tw::dhs::ChainWalk w(unit);
  while (w.next()) {
    const tw::dhs::ChainRecord& r = w.record();
    if (r.is("TAVREK") || r.is("SCRATCH") || r.is("ALLOCATE")) {
      if (!w.pass_over()) return;
    } else if (r.is("IEXT")) {
      w.follow_extension(RLSAV.IVERIN >= 2 ? 2 : 1);
    } else {
      if (r.is("RESULTS")) file_line(unit, "direct access Results file.", iopt);
      return;
    }
  }
  if (w.failed()) DHSCOM.IERR = 0;
}

/// Completes every temporary table when the input just selected is the
/// current output: those in the pool's scratch arrays, and those of the file
/// still open for writing, so that what was written can be read.
void complete_tables() {
  const RfaCom& a = RFACOM;
  int32_t status = 0;
  for (int32_t k = 1; k <= a.NSCRA; ++k) {
    const int32_t d = a.ISCRBR(k);
    if (a.ISCRA(k) < 0 && d >= 1 && d <= MXPTAB) PTCL73(RFCCOM.CPTNAM(d), status);
  }
  const int32_t unit = tw::fedb::output_unit();
  for (int32_t d = 1; d <= RESCOM.NPTAB; ++d)
    if (RESCOM.PTDESC(d).IFTAB == unit && RESCOM.PTDESC(d).NWALL < 0) PTCL73(RFCCOM.CPTNAM(d), status);
}

/// One side of the selection.  False when the table was full (IERR 7399).
bool select(bool input, int32_t& unit, std::string_view form, int32_t iopt, int32_t& ierr) {
  ResCom& r = RESCOM;
  int32_t& current = input ? r.IRESIN : r.IRESOU;
  const char* side = input ? "     Input  result file is " : "     Output result file is ";
  const Form f = form_of(form);
  if (current >= 1 && r.IUNRES(current) == unit && same_name(RFCCOM.CRESKD(current), form)) return true;
  if (f == Form::Default) return true;
  if (f == Form::Current) {
    unit = current >= 1 ? r.IUNRES(current) : 0;
    return true;
  }
  if (f == Form::Other) {
    if (current >= 1) {
      r.IUNRES(current) = 0;
      RFCCOM.CRESKD(current) = std::string(LKIND, ' ');
    }
    current = 0;
    return true;
  }
  int32_t found = 0;
  int32_t free_slot = 0;
  for (int32_t s = 1; s <= NRESFL && found == 0; ++s) {
    if (same_name(RFCCOM.CRESKD(s), form) && r.IUNRES(s) == abs64(unit)) found = s;
    else if (free_slot == 0 && r.IUNRES(s) == 0 && same_name(RFCCOM.CRESKD(s), "")) free_slot = s;
  }
  if (found > 0) {
    if (unit >= 0) {
      current = found;
    } else {
      release_slot(found);
      current = 0;
    }
    if (input && unit >= 0 && r.IRESOU == found) complete_tables();
    return true;
  }
  // A file that is in no slot has no slot to release.
  if (unit < 0) return true;
  if (free_slot == 0) {
    file_line(unit, "empty.", iopt);
    ierr = TABLE_FULL;
    return false;
  }
  current = free_slot;
  start_file_state(free_slot);
  if (f == Form::Library) {
    const bool fresh = r.ITYP1A == 0;
    if (fresh) prepare_pointer_tables();
    if (input) {
      const int32_t status = walk_input(unit, iopt);
      if (status != 0) ierr = status;
    } else if (fresh) {
      walk_output(unit, iopt);
    }
    if (iopt > 0) tw::dhs::put("(A,A,A,I4)", {side, form, " MD-file", unit});
  } else {
    if (!input && f == Form::Unformatted) r.IRECSIZE(free_slot) = UNFORMATTED_RECORD;
    if (iopt > 0) tw::dhs::put("(A,A,A,I4)", {side, form, UNIT_LABEL, unit});
  }
  r.IUNRES(free_slot) = unit;
  RFCCOM.CRESKD(free_slot) = tw::padded(form, LKIND);
  RFCCOM.CRESNM(free_slot) = std::string(LDGNAM, ' ');
  return true;
}

}  // namespace

void SRES73(int32_t& iunin, std::string_view formin, int32_t& iunout, std::string_view formout, int32_t iopt,
            int32_t& ierr) {
  ierr = 0;
  RESCOM.IPRSW = iopt;
  if (iopt > 2) {
    tw::dhs::put("(A,I4,A,I4)", {"     Print unit", DHSCOM.IW, " Printswitch", iopt});
    tw::dhs::put("(A,A,A,I4)", {"     Input  result file is ", formin, UNIT_LABEL, iunin});
    tw::dhs::put("(A,A,A,I4)", {"     Output result file is ", formout, UNIT_LABEL, iunout});
  }
  if (!RLSAV.LSLOTS) {
    RLSAV.LSLOTS = true;
    for (int32_t s = 1; s <= NRESFL; ++s) release_slot(s);
  }
  if (!select(true, iunin, formin, iopt, ierr)) return;
  select(false, iunout, formout, iopt, ierr);
}
