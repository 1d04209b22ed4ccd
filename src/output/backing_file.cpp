// The launch records of the backing unit.
#include "output/backing_file.h"

#include <algorithm>

#include "common/lstcom.h"
#include "common/runcom.h"
#include "common/srecom.h"
#include "common/stpcom.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "common/unitcom.h"
#include "decks/options.h"
#include "float/analysis_messages.h"

namespace tw::output {

void write_header1(tw::units::RecordWriter& w, const std::string& job, const std::string& title) {
  w.text(job, 4).text(title, 80);
}

// The order and widths of these fields are the record layout; read_header2 mirrors them, so a
// change must be made in both.
void write_header2(tw::units::RecordWriter& w, const LaunchHeader& h) {
  w.r8(h.tstart).i4(h.nsteps).i4(h.istep).r8(h.dt);
  for (int32_t n : h.nstp) w.i4(n);
  for (double d : h.dts) w.r8(d);
  w.i4(h.nstruc);
}

// H is filled field by field before the check, so its contents count only when the result is true.
bool read_header2(tw::units::RecordReader& r, LaunchHeader& h) {
  h.tstart = r.r8();
  h.nsteps = r.i4();
  h.istep = r.i4();
  h.dt = r.r8();
  for (int32_t& n : h.nstp) n = r.i4();
  for (double& d : h.dts) d = r.r8();
  h.nstruc = r.i4();
  return r.ok();
}

}  // namespace tw::output

namespace {

using tw::output::LaunchHeader;
namespace units = tw::units;

LaunchHeader current_header() {
  LaunchHeader h;
  h.tstart = LSTCOM.TIMNOW;
  h.nsteps = STPCOM.NSTEP;
  h.istep = STPCOM.ITIME;
  h.dt = LSTCOM.DT(4);
  for (int k = 1; k <= 10; ++k) {
    h.nstp[static_cast<std::size_t>(k - 1)] = TIMCOM.TSTCNT(k);
    h.dts[static_cast<std::size_t>(k - 1)] = TIMCOM.TSTSIZ(k);
  }
  h.nstruc = STSCOM.NSTRUC;
  return h;
}

void write_headers(int unit, const std::string& job, const std::string& title, const LaunchHeader& h) {
  units::RecordWriter w1, w2;
  tw::output::write_header1(w1, job, title);
  tw::output::write_header2(w2, h);
  units::write_record(unit, w1);
  units::write_record(unit, w2);
}

/// Copies COUNT records from unit FROM to unit TO; stops at the end of FROM.
void copy_records(int from, int to, long count) {
  units::RecordReader r;
  for (long k = 0; k < count; ++k) {
    if (units::read_record(from, r) != 0) return;
    // A new writer for each record keeps the bytes of one record from being appended to those of
    // the last.
    units::RecordWriter w;
    w.bytes(r.buffer().data(), r.buffer().size());
    units::write_record(to, w);
  }
}

/// A level-2 restart with CNGF: the earlier analysis' headers and step
/// records stay first on the unit, its time card extended by this one's.
void merge(int bak, int thf) {
  units::rewind(bak);
  if (units::is_open(thf)) units::rewind(thf);
  units::RecordReader r1, r2;
  LaunchHeader old;
  // The tests run left to right: both records are read before the second is decoded, which leaves
  // the unit at the first step record.
  if (units::read_record(bak, r1) != 0 || units::read_record(bak, r2) != 0 || !tw::output::read_header2(r2, old)) {
    // The unit holds no earlier analysis (it is a scratch file of this
    // run): the headers are this analysis' own.
    units::rewind(bak);
    write_headers(bak, TIMCOM.JOBWRD, TIMCOM.JOBTTL, current_header());
    return;
  }
  const std::string job = r1.text(4);
  const std::string title = r1.text(80);
  // One record per structure and step: 2 structures and 50 steps give 100 records. Negative counts
  // are taken as 0.
  const long nrec = long{std::max(old.nstruc, 0)} * std::max(old.nsteps, 0);
  // The step records are put aside on the second unit, since the headers in front of them are
  // about to be rewritten. The headers themselves are kept in job, title and old.
  copy_records(bak, thf, nrec);
  units::rewind(bak);
  units::rewind(thf);

  // The used entries are taken to fill the front of the card, so their count is also the index
  // where this analysis' entries begin.
  const auto a = std::count_if(old.nstp.begin(), old.nstp.end(), [](int32_t n) { return n > 0; });
  int b = 0;
  for (int k = 1; k <= 10; ++k)
    if (TIMCOM.TSTCNT(k) > 0) ++b;
  // The card has 10 entries: 6 earlier and 4 new ones fit, 6 and 5 do not.
  if (a + b + 1 > 11) {
    ANLMSG(0, 10, 0, 0, 0, 0.0);
    return;
  }
  for (int k = 1; k <= b; ++k) {
    old.nstp[static_cast<std::size_t>(a + k - 1)] = TIMCOM.TSTCNT(k);
    old.dts[static_cast<std::size_t>(a + k - 1)] = TIMCOM.TSTSIZ(k);
  }
  // The step count and the time card are extended; the start time, time step and structure count
  // stay those of the earlier analysis.
  old.nsteps += STPCOM.NSTEP;
  write_headers(bak, job, title, old);
  // Puts the earlier steps back behind the new headers and leaves the unit after them, where this
  // analysis' records continue.
  copy_records(thf, bak, nrec);
  units::rewind(thf);
}

}  // namespace

// ISTEP is just a switch between headers and step record; the step number written is STPCOM.ITIME.
// The call with 0 must come first, because readers expect the two headers ahead of the steps.
void LBKFIL(int ISTEP) {
  if (optflg(OPT_LDOP) != 0 || LSTCOM.NBACK == 1) return;
  const int bak = UNITCOM.NSD4;
  if (!units::is_open(bak)) return;
  if (ISTEP != 0) {
    units::RecordWriter w;
    w.i4(STPCOM.ITIME);
    for (int k = 1; k <= 6 * SreCom::NITEM; ++k) w.r8(SRECOM.SRECOM(k));
    units::write_record(bak, w);
    return;
  }
  if (RUNCOM.RSTLEV == 2 && optflg(OPT_CNGF) == 1) {
    merge(bak, UNITCOM.NSD3);
    return;
  }
  write_headers(bak, TIMCOM.JOBWRD, TIMCOM.JOBTTL, current_header());
}
