// MD-file word transfers: the three write routines (MAWT02, MAWI02, MAWS02),
// the three read routines (MARS02, MARD02, MARI02) and the functions that
// tell how an MD-file counts its words (MDIP02, MDPR02, NWSI02).
//
// A request is first turned into words: the item routines move NW items of
// t words from item pointer IPT, that is the words (IPT - 1) t + 1 onwards.
// A buffered file (sector code above 0) passes the words to the buffer pool;
// a direct file (sector code below 0) takes them straight in whole sectors,
// starting on a sector and returning the pointer of the sector after the
// last word moved.  Writes stay within the file's largest length KMAX, reads
// within the highest word written MRC; both are 64-bit sums compared with
// the 32-bit limits.
#include <algorithm>
#include <string>

#include "dhs/cdscom.h"
#include "dhs/dhpcom.h"
#include "dhs/dhs.h"
#include "dhs/dhscom.h"
#include "dhs/pool.h"

namespace {

using namespace tw::dhs;

constexpr int64_t ENTRY = 19;
/// The transfer direction that every MD-file transfer leaves behind: a read.
constexpr int32_t DIR_READ = 2;
/// I/O-trace operation codes: an error, a direct write, a direct read.
constexpr int OP_IERR = 3;
constexpr int OP_MAWT = 4;
constexpr int OP_MARD = 5;
/// Requests of this many items or more are traced as large at IPSWMD 1.
constexpr int32_t LARGE_REQUEST = 10000;

/// What tells the six transfer routines apart.
struct Routine {
  const char* name;
  bool write;
  bool items;       ///< counts in items of t words (else in words)
  bool integer;     ///< MAWI02, MARI02
  bool text_first;  ///< the failure's text comes before the error header
  bool verbose;     ///< MAWT02, MAWI02: traces from IPSWMD 2, argument line, exit line always after a failure
};

constexpr Routine R_MAWT02{"MAWT02", true, true, false, false, true};
constexpr Routine R_MAWI02{"MAWI02", true, true, true, false, true};
constexpr Routine R_MAWS02{"MAWS02", true, false, false, false, false};
constexpr Routine R_MARS02{"MARS02", false, false, false, true, false};
constexpr Routine R_MARD02{"MARD02", false, true, false, false, false};
constexpr Routine R_MARI02{"MARI02", false, true, true, true, false};

/// Sets the transfer direction to a read on every way out of a transfer.
struct ReadDirectionOnReturn {
  ~ReadDirectionOnReturn() { CDSCOM.IRWCD = DIR_READ; }
};

class Transfer {
 public:
  Transfer(const Routine& r, int32_t ifile, int32_t& ipt, int32_t nw, int32_t* a)
      : r_(r), ifile_(ifile), ipt_(ipt), ipt0_(ipt), nw_(nw), a_(a) {}
  void run();

 private:
  /// Ends the call with CODE; TEXT false for a code a buffer routine left,
  /// whose own report stands in place of the text.
  void fail(int code, int64_t status = 0, bool text = true);
  void failure_text(int code, int64_t status);
  void exit_trace();
  std::string argument_text() const;
  /// The code of a request beyond the file's largest length.
  int beyond_kmax() const { return kmax() == 0 && !(r_.write && r_.items && r_.integer) ? -218 : -4; }
  void buffered();
  void direct();
  /// The bound of the words still to move; 0 when they may move.
  int bound(int64_t off, int64_t n) const;
  bool check_pending(int64_t& cur);

  int32_t& entry(int offset) const { return entry_word(indu_, offset); }
  int64_t kmax() const { return entry(E_MXPHYS); }
  /// MRC, the highest word written: the word of the file's chain head.
  int32_t& mrc() const { return entry(E_HEAD); }

  const Routine& r_;
  int32_t ifile_;
  int32_t& ipt_;
  int32_t ipt0_;
  int32_t nw_;
  int32_t* a_;
  int64_t indu_ = 0;
  int64_t t_ = 1;
  int64_t iptw_ = 0;  ///< first word of the request
  int64_t nww_ = 0;   ///< words of the request
};

std::string Transfer::argument_text() const {
  return tw::fmt::line("(A,I5,A,I12,A,I12)", {"IFILE=", ifile_, " IPT=", ipt0_, " NW=", nw_});
}

void Transfer::exit_trace() {
  std::string args = tw::fmt::line("(A,I12)", {"IPT=", ipt_});
  if (&r_ == &R_MAWS02) args += tw::fmt::line("(A,I5)", {" IPV=", 0});
  trace_line("LEAVING", r_.name, args);
}

void Transfer::failure_text(int code, int64_t status) {
  switch (code) {
    case -2:
      put_line("     Error in input argument.");
      break;
    case -3:
      put_line("     Attempt to read outside written data.");
      break;
    case -4:
      put_line("     Attempt to write outside file limit.");
      break;
    case -5:
      put_line("     Pointer is not a sector boundary on direct transfer.");
      break;
    case -6:
      put("(5X,A,I12)", {"Error status from direct transfer routine.", static_cast<long long>(status)});
      break;
    case -7:
      if (r_.write) {
        put("(5X,A,A,I12,A,I12,A,I12,A,I12)",
            {"Unable to increase file size. ", "IST=", static_cast<long long>(status), " INDF=", entry(E_BACK),
             " MRC=", mrc(), "KMAX=", entry(E_MXPHYS)});
      } else {
        put("(5X,A,I12)", {"Error status from direct transfer routine.", static_cast<long long>(status)});
      }
      break;
    case -8:
      put_line("     Error in file control information.");
      break;
    case -218:
      put("(5X,A,I5)", {"File is not open. IFILE", ifile_});
      break;
    default:
      // -1, or a buffer routine's own code: that routine has printed its message.
      break;
  }
}

void Transfer::fail(int code, int64_t status, bool text) {
  DhsCom& c = DHSCOM;
  c.IERR = code;
  ipt_ = ipt0_;
  if (text && r_.text_first) failure_text(code, status);
  error_header(r_.name);
  if (text && !r_.text_first) failure_text(code, status);
  // The flag is printed in full: -218 needs a fourth column.
  flag_line("ERROR FLAG =", code, code <= -100 ? 4 : 3);
  const bool in_range = ifile_ >= 1 && ifile_ <= c.NMDF;
  const int32_t mrc_now = in_range ? mrc() : 0;
  if (r_.verbose)
    put("(5X,A,A,I5,A,I12,A,I12,A,I12)",
        {"Input arguments: ", "IFILE=", ifile_, "  IPT=", ipt0_, "  NW=", nw_, "  MRC=", mrc_now});
  else if (&r_ == &R_MAWS02)
    put_line("     ENTERING " + std::string(r_.name) + " : " + argument_text() + tw::fmt::line("(I12)", {mrc_now}));
  else
    put_line("     ENTERING " + std::string(r_.name) + " : " + argument_text());
  // A file that cannot grow is reported without the trace and the walkback.
  if (!(code == -7 && r_.verbose)) {
    if (&r_ == &R_MAWS02 || c.IPSWMD > 0) {
      DhpCom& t = DHPCOM;
      t.IOKIND = OP_IERR;
      t.IOHEAD = in_range ? word32(indu_ + ENTRY - 1) : 0;
      t.IONREM = nw_;
      t.IOADDR = word32(iptw_ - 1);
      t.IOPOS = 1;
      t.IOBUF = 0;
      t.IOSTAT = code;
      IOTR02(OP_IERR);
    }
    WALK00();
  }
  if (r_.verbose || c.IPSWMD > 0) exit_trace();
}

int Transfer::bound(int64_t off, int64_t n) const {
  if (r_.write) return off + n > kmax() ? beyond_kmax() : 0;
  return off + n > mrc() ? -3 : 0;
}

void Transfer::buffered() {
  const int32_t x = word32(indu_ + ENTRY - 1);
  int32_t p = word32(iptw_);
  const int r = r_.write ? IBWT02(x, word32(nww_), a_, p) : IBRD02(x, word32(nww_), a_, p);
  if (r <= 0) {
    if (!r_.write && r_.items && DHSCOM.IERR < 0) return fail(DHSCOM.IERR, r, false);
    return fail(r_.write && r_.items && r == -7 ? -7 : -1, r);
  }
  ipt_ = r_.items ? word32((static_cast<int64_t>(p) - 1) / t_ + 1) : word32(static_cast<int64_t>(ipt0_) + nw_);
}

/// A direct transfer that did not end normally left NWTR set.  Returns false
/// after a failure report; CUR may move to an IO packet of the file.
bool Transfer::check_pending(int64_t& cur) {
  const int32_t nwtr = entry_word(cur, E_MDXFER);
  if (nwtr <= 0) return true;
  if (!DHPCOM.LMASY) {
    const int32_t indf = entry_word(cur, E_BACK);
    const int status = UGST00(indf, word32(cur));
    if (status < 0) {
      fail(-6, status);
      return false;
    }
    if (status != nwtr) {
      warning_header(r_.name);
      put("(5X,A,I5,A,I8,A,I12,A,I12)", {"Incomplete asynchronous transfer from MD-file", ifile_, " FILE IDENTIFIER",
                                          static_cast<long long>(cur), " STATUS=", status, " NWTR=", nwtr});
    }
    entry_word(cur, E_MDXFER) = 0;
    return true;
  }
  // Asynchronous mode: the item routines go on through an IO packet of the file.
  if (!r_.items) return true;
  const int32_t packet = BFSL02(word32(cur + ENTRY - 1));
  if (packet < 0) {
    fail(-1);
    return false;
  }
  cur = packet - (ENTRY - 1);
  return true;
}

void Transfer::direct() {
  const int64_t s = iabs(entry(E_SECCOD));
  if ((iptw_ - 1) % s != 0) return fail(-5);
  int64_t cur = indu_;
  int64_t n = nww_;
  int64_t pos = 0;
  int64_t off = iptw_ - 1;
  while (n > 0) {
    if (const int code = bound(off, n); code != 0) return fail(code);
    if (!check_pending(cur)) return;
    entry_word(cur, E_MDXFER) = word32(n);
    DhpCom& t = DHPCOM;
    t.IOKIND = r_.write ? OP_MAWT : OP_MARD;
    t.IOHEAD = word32(cur + ENTRY - 1);
    t.IONREM = word32(n);
    t.IOADDR = word32(off);
    t.IOPOS = word32(pos + 1);
    t.IOBUF = 0;
    if (DHSCOM.IPSWMD != 0) IOTR02(t.IOKIND);
    const int32_t indf = entry_word(cur, E_BACK);
    const int k = r_.write ? IOUT00(indf, word32(n), a_ + pos, word32(off), word32(cur))
                           : IINP00(indf, word32(n), a_ + pos, word32(off), word32(cur));
    t.IOSTAT = k;
    if (k <= 0) return fail(r_.items && k == -7 ? -7 : -6, k);
    pos += k;
    off += k;
    n -= k;
    // The high-water mark is the file's own, whichever entry carries the transfer.
    if (off > mrc()) mrc() = word32(off);
    entry_word(cur, E_MDXFER) = 0;
  }
  // On to the first word of the sector after the one holding the last word moved.
  const int64_t next = s * ((off - 1) / s + 1) + 1;
  ipt_ = word32((next - 1) / t_ + 1);
}

void Transfer::run() {
  ReadDirectionOnReturn direction;
  DhsCom& c = DHSCOM;
  if (c.IERR < 0) return;
  const int level = r_.verbose ? 2 : 1;
  if (c.IPSWMD >= level) {
    if (r_.verbose) {
      put_line("");
      put("(5X,A,A,I5,A,I12,A,I12)", {"ENTERING " + std::string(r_.name) + ": ", "IFILE=", ifile_, "  IPT=", ipt0_,
                                      "  NW=", nw_});
    } else {
      trace_line("ENTERING", r_.name, argument_text());
    }
  }
  if (r_.verbose && c.IPSWMD >= 1 && nw_ >= LARGE_REQUEST) {
    put("(5X,A,A,I5,A,I12,A,I12)", {"Large MD transfer:", "  IFILE=", ifile_, "  IPT=", ipt0_, "  NW=", nw_});
    WALK00();
  }
  if (ifile_ < 1 || ifile_ > c.NMDF) return fail(-2);
  indu_ = 1 + ENTRY * (static_cast<int64_t>(ifile_) - 1);
  if (nw_ == 0) {
    if (c.IPSWMD >= level) exit_trace();
    return;
  }
  if (nw_ < 0 || ipt0_ < 1) return fail(-2);
  if (r_.items) {
    t_ = entry(E_CODE) % 1000;
    if (t_ < 1) return fail(-8);
  }
  iptw_ = (static_cast<int64_t>(ipt0_) - 1) * t_ + 1;
  nww_ = static_cast<int64_t>(nw_) * t_;
  const int64_t last = iptw_ + nww_ - 1;
  const bool is_buffered = entry(E_SECCOD) > 0;

  if (r_.write && last > kmax()) {
    // A buffered file takes the words up to its limit before the refusal.
    if (&r_ == &R_MAWS02 && is_buffered && kmax() > 0 && iptw_ <= kmax()) {
      int32_t p = word32(iptw_);
      IBWT02(word32(indu_ + ENTRY - 1), word32(kmax() - iptw_ + 1), a_, p);
    }
    return fail(beyond_kmax());
  }
  if (!r_.write && last > mrc()) {
    // A buffered file delivers the words up to MRC into the first places first.
    if (is_buffered && iptw_ <= mrc()) {
      int32_t p = word32(iptw_);
      IBRD02(word32(indu_ + ENTRY - 1), word32(mrc() - iptw_ + 1), a_, p);
    }
    return fail(-3);
  }
  if (is_buffered)
    buffered();
  else
    direct();
  if (c.IERR < 0) return;
  if (c.IPSWMD >= level) exit_trace();
}

int32_t* words(const void* a) { return static_cast<int32_t*>(const_cast<void*>(a)); }

/// The shared part of MDIP02, MDPR02 and NWSI02: the file code of IFILE's
/// entry, or false after the error report of a file number out of range.
bool file_code(const char* name, int32_t ifile, int32_t& code) {
  DhsCom& c = DHSCOM;
  if (c.IERR < 0) return false;
  if (ifile < 1 || ifile > c.NMDF) {
    c.IERR = -1;
    error_header(name);
    flag_line("ERROR FLAG =", -1, 3,
              std::string_view(name) == "NWSI02" ? tw::fmt::line("(A,I5)", {" IFILE=", ifile}) : std::string());
    return false;
  }
  code = entry_word(1 + ENTRY * (static_cast<int64_t>(ifile) - 1), E_CODE);
  return true;
}

}  // namespace

void MAWT02(int32_t ifile, int32_t& ipt, int32_t nw, const void* a) {
  Transfer(R_MAWT02, ifile, ipt, nw, words(a)).run();
}

void MAWI02(int32_t ifile, int32_t& ipt, int32_t nw, const int32_t* ia) {
  Transfer(R_MAWI02, ifile, ipt, nw, words(ia)).run();
}

void MAWS02(int32_t ifile, int32_t& ipt, int32_t nw, const void* a) {
  Transfer(R_MAWS02, ifile, ipt, nw, words(a)).run();
}

void MARS02(int32_t ifile, int32_t& ipt, int32_t nw, void* a) { Transfer(R_MARS02, ifile, ipt, nw, words(a)).run(); }

void MARD02(int32_t ifile, int32_t& ipt, int32_t nw, void* a) { Transfer(R_MARD02, ifile, ipt, nw, words(a)).run(); }

void MARI02(int32_t ifile, int32_t& ipt, int32_t nw, int32_t* ia) { Transfer(R_MARI02, ifile, ipt, nw, ia).run(); }

int32_t MDIP02(int32_t ifile) {
  int32_t code = 0;
  return file_code("MDIP02", ifile, code) ? code / 1000 : 0;
}

int32_t MDPR02(int32_t ifile) {
  int32_t code = 0;
  return file_code("MDPR02", ifile, code) ? code % 1000 : 0;
}

int32_t NWSI02(int32_t ifile) {
  int32_t code = 0;
  if (!file_code("NWSI02", ifile, code)) return 0;
  const int64_t indu = 1 + ENTRY * (static_cast<int64_t>(ifile) - 1);
  if (entry_word(indu, E_MXPHYS) == 0) return 0;
  // An item size of 0 (NIPRL a multiple of 1000) counts as single words, so
  // that nothing divides by it.
  const int32_t t = code % 1000 == 0 ? 1 : code % 1000;
  const int32_t n = entry_word(indu, E_SECCOD) / t;
  return n == 0 ? 1 : n;
}
