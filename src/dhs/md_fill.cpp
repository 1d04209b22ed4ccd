// MDCI02: writes one integer value into a run of items of an MD-file.
//
// The value is written from a buffer filled once, in chunks of whole sectors
// so that on a direct file every chunk but the last ends on a sector: chunks
// from the 1024-word record buffer for a run of up to 10 NWORK items, chunks
// from the shared work area of NWORK words for a longer run.  The work area
// is borrowed: its words are saved in a temporary area of an MD-file and put
// back afterwards.  A chunk counts items; its words (items x item size) never
// exceed the buffer that holds the value.
#include <algorithm>

#include "dhs/dhs.h"
#include "dhs/dhscom.h"
#include "dhs/dhwcom.h"
#include "dhs/hdrcom.h"
#include "dhs/pool.h"

namespace tw::dhs {

int32_t* work_area() {
  tw::Arr1<int32_t>& w = DHWCOM.IWORK;
  if (w.size() < DHSCOM.NWORK) w.resize(DHSCOM.NWORK, 0);
  return w.data();
}

}  // namespace tw::dhs

namespace {

using namespace tw::dhs;

class Fill {
 public:
  Fill(int32_t ifile, int32_t& ip, int32_t nw, int32_t value) : ifile_(ifile), ip_(ip), ip0_(ip), nw_(nw), value_(value) {}
  void run();

 private:
  std::string entry_text() const {
    return tw::fmt::line("(A,I5,A,I12,A,I12,A,I12)", {"IFILE=", ifile_, " IP=", ip0_, " NW=", nw_, " I =", value_});
  }
  void report(int code);
  /// Writes the run in chunks of CHUNK items from BUF, which holds the value.
  void write_chunks(int64_t chunk, const int32_t* buf);
  /// The run from the record buffer.
  void from_record_buffer();
  /// The run from the borrowed work area; false when no area could be
  /// borrowed and the record buffer should serve instead.
  bool from_work_area();

  int32_t ifile_;
  int32_t& ip_;
  int32_t ip0_;
  int32_t nw_;
  int32_t value_;
  int64_t n_ = 1;  ///< items per sector
  int64_t t_ = 1;  ///< words per item
  bool buffered_ = true;
};

void Fill::report(int code) {
  DHSCOM.IERR = code;
  error_header("MDCI02");
  flag_line("ERROR FLAG =", code);
  put_line("     ENTERING MDCI02 : " + entry_text());
}

void Fill::write_chunks(int64_t chunk, const int32_t* buf) {
  // A negative count is MAWI02's to refuse.
  if (nw_ < 0) return MAWI02(ifile_, ip_, nw_, buf);
  for (int64_t k = nw_ / chunk; k > 0 && DHSCOM.IERR >= 0; --k) MAWI02(ifile_, ip_, word32(chunk), buf);
  if (nw_ % chunk > 0 && DHSCOM.IERR >= 0) MAWI02(ifile_, ip_, word32(nw_ % chunk), buf);
}

void Fill::from_record_buffer() {
  // Whole sectors of items whose words fit the buffer; on a buffered file
  // with longer sectors, as many items as fit.
  int64_t chunk = LHDREC / (n_ * t_) * n_;
  if (chunk == 0) chunk = LHDREC / t_;
  int32_t* buf = HDRCOM.IHREC.data();
  std::fill(buf, buf + chunk * t_, value_);
  write_chunks(chunk, buf);
}

bool Fill::from_work_area() {
  DhsCom& c = DHSCOM;
  const int64_t chunk = c.NWORK / (n_ * t_) * n_;
  // A sector longer than the work area: nothing to borrow.
  if (chunk == 0) return false;
  // The work area in items of the file (with single-word items, NWORK).
  const int32_t held = word32(c.NWORK / t_);
  const int32_t saved_switch = c.IPSWAL;
  c.IPSWAL = -1;
  int32_t file = -ifile_;
  int32_t area = IAMI03(file, held);
  c.IPSWAL = saved_switch;
  if (c.IERR < 0) {
    if (c.IERR > -3) return true;  // reported as -1 at the end
    c.IERR = 0;
    return false;
  }
  int32_t* work = work_area();
  int32_t at = area;
  MAWI02(file, at, held, work);
  if (c.IERR < 0) return true;
  std::fill(work, work + chunk * t_, value_);
  write_chunks(chunk, work);
  // The work area goes back as it was, also after a failed chunk; the first error is kept.
  const int32_t first_error = c.IERR < 0 ? c.IERR : 0;
  if (first_error < 0) c.IERR = 0;
  at = area;
  MARI02(file, at, held, work);
  REMI03(file, area, held);
  if (first_error < 0) c.IERR = first_error;
  return true;
}

void Fill::run() {
  DhsCom& c = DHSCOM;
  if (c.IERR < 0) return;
  if (c.IPSWMD >= 3) trace_line("ENTERING", "MDCI02", entry_text());
  const int32_t nws = NWSI02(ifile_);
  if (c.IERR < 0) return report(-1);
  // An entry without a file has no sectors to fill by.
  if (nws == 0) return report(-2);
  n_ = iabs(nws);
  t_ = std::max<int32_t>(MDPR02(ifile_), 1);
  buffered_ = nws > 0;
  const bool record_buffer_serves = LHDREC / (n_ * t_) * n_ > 0 || buffered_;
  const bool long_run = static_cast<int64_t>(nw_) > 10 * static_cast<int64_t>(c.NWORK);
  if (long_run || !record_buffer_serves) {
    if (!from_work_area()) {
      if (record_buffer_serves)
        from_record_buffer();
      else if (c.IERR >= 0)
        c.IERR = -1;
    }
  } else {
    from_record_buffer();
  }
  if (c.IERR < 0) return report(-1);
  if (c.IPSWMD >= 3) trace_line("LEAVING", "MDCI02", tw::fmt::line("(A,I12)", {"IP=", ip_}));
}

}  // namespace

void MDCI02(int32_t ifile, int32_t& ip, int32_t nw, int32_t i) { Fill(ifile, ip, nw, i).run(); }
