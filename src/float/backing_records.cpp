// The float records of the backing unit.
#include "float/backing_records.h"

#include "common/crncom.h"
#include "common/fldcom.h"
#include "common/fltcom.h"
#include "common/frccom.h"
#include "common/hydcom.h"
#include "common/phycom.h"
#include "common/solcom.h"
#include "common/stfwrk.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "common/unitcom.h"
#include "float/analysis_messages.h"
#include "float/float_driver.h"
#include "framework/units.h"
#include "launch/launch_trace.h"
#include "main/messages.h"
#include "main/utilities.h"
#include "output/backing_file.h"

namespace {

namespace units = tw::units;
using tw::launch::trace_ints;
using tw::launch::trace_name;
using tw::launch::trace_values;

constexpr int kMissingRecord = 25;  ///< analysis message: no record where one should be
constexpr int kWrongRecord = 6;     ///< system message: a record of another increment

/// The increment number of the last record read back (0 before the first).
int last_read = 0;

// The words of a record from the data areas, in the record's order: TO true
// writes them, false reads them back into the same places.
struct Fields {
  // 46 is 4 x 6 + 10 + 3 + 2 + 6 + 1, the words fields_of lists. A new word needs a larger count
  // here and in RDINCP, which has its own 46s.
  double* d[46];
};

// The pointers lead into the live data areas, so FWTREL and RDINCP share one list and cannot
// disagree on the order. Reordering it changes the record layout, and files written before would
// be read into the wrong places.
Fields fields_of(int nsi) {
  Fields f{};
  int n = 0;
  for (int k = 1; k <= 6; ++k) f.d[n++] = &STSCOM.STSPOS(k, nsi);
  for (int k = 1; k <= 6; ++k) f.d[n++] = &FRCCOM.HSTF(k);
  for (int k = 1; k <= 6; ++k) f.d[n++] = &CRNCOM.HAWF(k);
  // Structure NSI has its six words at TOTF 19 to 24 for NSI = 1 and at 25 to 30 for NSI = 2.
  for (int k = 1; k <= 6; ++k) f.d[n++] = &SOLCOM.TOTF(18 + 6 * (nsi - 1) + k);
  for (int k = 1; k <= 10; ++k) f.d[n++] = &FLDCOM.BALTOT(k);
  for (int k = 0; k < 3; ++k) f.d[n++] = &HYDCOM.HYDBLK(HydCom::kFirstMomentSum + k);
  for (int k = 0; k < 2; ++k) f.d[n++] = &HYDCOM.HYDBLK(HydCom::kFlotationCentre + k);
  for (int k = 0; k < 6; ++k) f.d[n++] = &HYDCOM.HYDBLK(HydCom::kFirstSum + k);
  f.d[n++] = &FLTCOM.CLRNCE(nsi);
  return f;
}

void write_headers(int unit) {
  units::rewind(unit);
  units::RecordWriter h1, h2;
  tw::output::write_header1(h1, TIMCOM.JOBWRD, TIMCOM.JOBTTL);
  h2.r8(0.0).i4(0).r8(0.0).i4(tw::flt::run_increments()).r8(0.0);
  units::write_record(unit, h1);
  units::write_record(unit, h2);
}

// The headers read back: the job word and title are the run's from now on.
bool read_headers(int unit) {
  units::rewind(unit);
  units::RecordReader h1, h2;
  // The second header is read only to step past it; the next read then meets the first increment
  // record.
  if (units::read_record(unit, h1) != 0 || units::read_record(unit, h2) != 0) return false;
  const std::string word = h1.text(4), title = h1.text(80);
  if (!h1.ok()) return false;
  TIMCOM.JOBWRD = word;
  TIMCOM.JOBTTL = title;
  return true;
}

// The result is always false, so that RDINCP can report and fail in one return statement.
bool missing(int numrec) {
  ANLMSG(0, kMissingRecord, numrec, last_read, 0, 0.0);
  TIMCOM.NPGLIN = TIMCOM.NPGLIN + 2;
  return false;
}

}  // namespace

void FWTREL(int IANAL, int ICRN, int NUMREC, int NSI, double ZMIN) {
  const int level = tw::trace_level("FWTREL  ");
  if (level >= 1) {
    trace_name("FWTREL  ");
    trace_ints(" IANAL ICRN NUMREC NSI ICONV", {IANAL, ICRN, NUMREC, NSI, STFWRK.ICONV});
    trace_values(" ZMIN  ", &ZMIN, 1);
  }
  if (STFWRK.ICONV == 0) return;
  const int unit = UNITCOM.NSD4;
  if (!units::is_open(unit)) return;
  // The headers go out only when NUMREC and NSI are both below 2. Rewinding again for NUMREC = 1,
  // NSI = 2 would overwrite the record of structure 1.
  if (NUMREC < 2 && NSI < 2) {
    if (level >= 2) trace_ints(" NREC  ", {tw::flt::run_increments()});
    write_headers(unit);
  }
  // Must come before the loop, which writes CLRNCE as the last of the 46 words; DEPTH = 100 and
  // ZMIN = -80 store 20.
  FLTCOM.CLRNCE(NSI) = PHYCOM.DEPTH + ZMIN;
  units::RecordWriter w;
  w.i4(NUMREC);
  for (double* d : fields_of(NSI).d) w.r8(*d);
  w.i4(STFWRK.ICONV);
  units::write_record(unit, w);
}

bool RDINCP(int NUMREC, int NSI) {
  const int level = tw::trace_level("RDINCP  ");
  if (level >= 1) {
    trace_name("RDINCP  ");
    trace_ints(" NUMREC NSI", {NUMREC, NSI});
  }
  const int unit = UNITCOM.NSD4;
  if (NUMREC < 2 && NSI < 2) {
    last_read = 0;
    if (!units::is_open(unit) || !read_headers(unit)) return missing(NUMREC);
  }
  units::RecordReader r;
  if (units::read_record(unit, r) != 0) return missing(NUMREC);
  const int stored = r.i4();
  // The words are decoded into a local array first, so a record that is too short leaves the data
  // areas as they were.
  double v[46];
  for (double& d : v) d = r.r8();
  const int iconv = r.i4();
  if (!r.ok()) return missing(NUMREC);
  const Fields f = fields_of(NSI);
  for (int k = 0; k < 46; ++k) *f.d[k] = v[k];
  STFWRK.ICONV = iconv;
  last_read = stored;
  // The read takes the next record and does not search for NUMREC. A mismatch is only reported:
  // the values are already in place and the result is still true.
  if (stored != NUMREC) MSGSYA(kWrongRecord, NUMREC, stored, 0, 0.0);
  if (level >= 2) trace_values(" POSN  ", STSCOM.STSPOS.column(NSI), 6);
  if (level >= 3) {
    trace_values(" HSTF  ", FRCCOM.HSTF, 6);
    trace_values(" HAWF  ", CRNCOM.HAWF, 6);
    trace_values(" BALTOT", FLDCOM.BALTOT, 6);
    trace_values(" HYDBLK", &HYDCOM.HYDBLK(HydCom::kFirstSum), 6);
  }
  return true;
}
