// The restart writers WRRST1/WRRST2 and readers RDRST1/RDRST2.
//
// A writer builds each record in memory from its item list and writes it
// with one call; the unit is flushed after every record, so that a failure
// (a full disk) is found at the record that suffered it.  A reader reads each
// record whole, compares its length with what its items and the counts
// restored so far give, and only then stores it, checking every count that
// sizes or indexes a table as it comes: whatever fails stops the run with the
// restart message 4 for that record.
#include "main/restart.h"

#include <cmath>
#include <string>

#include "common/phycom.h"
#include "common/runcom.h"
#include "common/sizcom.h"
#include "common/stop.h"
#include "common/timcom.h"
#include "common/unitcom.h"
#include "framework/text.h"
#include "framework/units.h"
#include "main/messages.h"

namespace {

using tw::restart::FileWords;
using tw::restart::Header;
using tw::restart::Items;

bool is_set(int32_t logical) { return (logical & 1) != 0; }

/// Message 4: record IREC is missing or damaged; the run stops.
[[noreturn]] void damaged(int irec) {
  MSGRST(0, 4, irec, 0, 0, 0, "", "", "", "", "", "");
  tw::stop_run(0);  // not reached: message 4 stops the run itself
}

/// Message 5 for record IREC that could not be written with status IOS.  The
/// unit layer counts the first failed write of every unit as an error
/// itself; the message then names the record without counting it again, so
/// that one failure is one error.
void not_written(int unit, int irec, int ios) {
  tw::msg::Output o = tw::msg::render_msgrst(5, "", "", "", "", "", "", irec, ios);
  if (tw::units::write_failed(unit)) o.nerr = 0;
  tw::msg::emit(o);
}

/// The header of this run, as record 2 carries it.
Header run_header() {
  Header h;
  h.verstp = tw::padded(RUNCOM.VERSTP, 8);
  h.jobnam = tw::padded(RUNCOM.JOBNAM, 8);
  h.jobdat = tw::padded(RUNCOM.JOBDAT, 11);
  h.jobtim = tw::padded(RUNCOM.JOBTIM, 8);
  h.jobttl = tw::padded(TIMCOM.JOBTTL, 80);
  h.nunits = RUNCOM.NUNITS;
  return h;
}

/// Writes records 1..LAST.  With SKIP_HEADER a record 2 that cannot be
/// written is left out and the records after it are written all the same;
/// any other failure ends the block.  The first failure is reported.
void write_block(int last, bool skip_header) {
  const int unit = UNITCOM.NRST;
  Header h = run_header();
  FileWords words;
  words.limits = {SizCom::MAXNOD, SizCom::MAXGEO, SizCom::MAXMAT, SizCom::MAXELE};
  words.nflood = tw::restart::flooded_members();
  tw::units::RecordWriter w;
  bool reported = false;
  for (int irec = 1; irec <= last; ++irec) {
    w.clear();
    tw::restart::put(w, tw::restart::record_items(irec, h, words));
    int ios = tw::units::write_record(unit, w);
    if (ios == 0) ios = tw::units::flush(unit);
    if (ios == 0) continue;
    if (!reported) not_written(unit, irec, ios);
    reported = true;
    if (!(skip_header && irec == 2)) return;
  }
}

/// Reads record IREC into ITEMS, or stops the run with message 4 for it.
void read_record_into(int unit, int irec, const Items& items) {
  tw::units::RecordReader rec;
  if (tw::units::read_record(unit, rec) != 0 || !tw::restart::get(rec, items)) damaged(irec);
}

/// The relative difference of a restored value from the run's own exceeds 5 per cent.
bool far_from(double kept, double restored) {
  return kept != 0.0 && std::fabs(kept - restored) / kept > double(0.05f);
}

/// Reads records 1..LAST: the header checks after record 2, the restored
/// PHYCOM replacing the run's, the density and gravity warnings (naming the
/// restart LEVEL's file) when WARN.
void read_block(int last, int level, bool warn) {
  const int unit = UNITCOM.NRST;
  tw::units::rewind(unit);
  Header h;
  FileWords words;
  tw::units::RecordReader rec1;
  if (tw::units::read_record(unit, rec1) != 0) damaged(1);
  const bool whole1 = tw::restart::get(rec1, tw::restart::record_items(1, h, words));
  const int ios = tw::restart::read_header(unit, h);

  // A file of another version is refused whatever else it holds, also when
  // its records 1 and 2 have other lengths than this version's.
  if ((ios == 0 || ios == tw::restart::IOS_WRONG_LENGTH) && h.verstp != tw::padded(RUNCOM.VERSTP, 8))
    MSGRST(0, 1, 0, 0, 0, 0, h.verstp, RUNCOM.VERSTP, h.jobnam, h.jobdat, h.jobtim, h.jobttl);
  if (!whole1) damaged(1);
  if (ios != 0) damaged(2);
  if (h.nunits != RUNCOM.NUNITS && RUNCOM.RSTUNR == 0) {
    RUNCOM.RSTUNR = 1;
    MSGRST(0, 2, 0, 0, 0, 0, "", "", "", "", "", "");
  }

  const double rhow = PHYCOM.RHOW, grav = PHYCOM.GRAV;
  for (int irec = 3; irec <= last; ++irec) read_record_into(unit, irec, tw::restart::record_items(irec, h, words));
  if (!warn) return;
  if (far_from(rhow, PHYCOM.RHOW)) MSGIND(32, 0, level);
  if (far_from(grav, PHYCOM.GRAV)) MSGIND(33, 0, level);
}

}  // namespace

void WRRST1() { write_block(6, true); }

void WRRST2() {
  tw::units::rewind(UNITCOM.NRST);
  write_block(9, false);
}

void RDRST1() { read_block(6, 1, is_set(RUNCOM.RSTWRN)); }

void RDRST2() { read_block(9, 2, true); }

namespace tw::restart {

int read_femnam(int unit) {
  Header h;
  FileWords words;
  units::RecordReader rec;
  const int ios = units::read_record(unit, rec);
  if (ios != 0) return ios;
  return get(rec, record_items(1, h, words)) ? 0 : IOS_WRONG_LENGTH;
}

int read_header(int unit, Header& h) {
  FileWords words;
  units::RecordReader rec;
  const int ios = units::read_record(unit, rec);
  if (ios != 0) return ios;
  const Items items = record_items(2, h, words);
  if (get(rec, items)) return 0;
  rec.reset();
  get_lenient(rec, items);
  return IOS_WRONG_LENGTH;
}

}  // namespace tw::restart
