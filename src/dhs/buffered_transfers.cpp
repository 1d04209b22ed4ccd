// The buffered transfers of the MD-files (IBRD02, IBWT02) and the flush of a
// file's modified blocks (FLSH02).
//
// Callers give 1-based word addresses; the pool works with 0-based ones.  A
// request is served block by block: a buffered block is copied, a missing
// one is brought into a buffer (read, or filled with IZERO beyond the file's
// data), and a long aligned request of at least DIRTRA and NWR words goes
// straight to the file for its whole blocks.  A file's high-water mark (the
// word of its chain head) is one more than the highest 0-based address
// written through the pool.
#include <algorithm>
#include <vector>

#include "dhs/bufcom.h"
#include "dhs/cdscom.h"
#include "dhs/dhpcom.h"
#include "dhs/dhs.h"
#include "dhs/dhscom.h"
#include "dhs/header_chain.h"
#include "dhs/pool.h"

namespace {

using namespace tw::dhs;

constexpr int64_t ENTRY = 19;

/// I/O-trace operation codes of the buffered read and write.
constexpr int OP_IBWT = 1;
constexpr int OP_IBRD = 2;
constexpr int OP_FLSH = 6;
/// Header word of a packed 8-character text: 8 x 256 + 3 words.
constexpr int32_t PACKED_NAME = 2051;

/// True when X is the chain head of an opened MD-file.
bool md_head(int64_t x) {
  return x >= ENTRY && x % ENTRY == 0 && x / ENTRY <= DHSCOM.NMDF && buffer_word(x - 4) > 0;
}

/// The file's data rounded up to whole blocks.
int64_t rounded(int64_t hwm, int64_t nwr) { return (hwm + nwr - 1) / nwr * nwr; }

/// One buffered request on MD-file chain X.
class Request {
 public:
  Request(bool write, int32_t x, int32_t nw, int32_t* buf, int32_t& ip)
      : write_(write), x_(x), nw_(nw), ip0_(ip), ip_(ip), buf_(buf), nwr_(pool_nwr()) {}

  int run();

 private:
  int fail(int code);
  /// A reason line: five blanks, TEXT, then each label with its value in 12 columns.
  void reason(std::string_view text, std::initializer_list<std::pair<const char*, long long>> items);
  /// The hashing table held another buffer under the key of block LAD.
  void hash_error(int64_t lad);
  bool bypass(int64_t off, int64_t lad, int64_t hwm) const;
  int direct(int64_t off);
  int bring_in(int64_t lad, int64_t off, int32_t& b);
  int clear_gap(int64_t from, int64_t to);
  void copy(int64_t b);
  int32_t indu() const { return buffer_word(x_ - 3); }
  int32_t& hwm() { return buffer_word(x_); }

  bool write_;
  int64_t x_;
  int32_t nw_;
  int32_t ip0_;
  int32_t& ip_;
  int32_t* buf_;
  int64_t nwr_;
  int64_t a_ = 0;    ///< current 0-based address
  int64_t rem_ = 0;  ///< words remaining
  int64_t pos_ = 0;  ///< position in BUF (0-based)
};

int Request::fail(int code) {
  DHSCOM.IERR = code;
  error_return(write_ ? "IBWT02" : "IBRD02", code);
  if (write_)
    put("(5X,A,I12,A,I12,A,I12)", {"Input arguments: INDX=", static_cast<long long>(x_), " NW=", nw_, " IP=", ip0_});
  else
    put("(5X,A,I4,A,I5,A,I15)", {"INPUT ARGUMENTS : INDX=", static_cast<long long>(x_), " NW=", nw_, " IP=", ip0_});
  WALK00();
  if (a_ > 0) ip_ = word32(a_ + 1);
  return code;
}

void Request::reason(std::string_view text, std::initializer_list<std::pair<const char*, long long>> items) {
  std::string line = "     " + std::string(text);
  for (const auto& [label, value] : items) line += label + tw::fmt::line("(I12)", {value});
  put_line(line);
}

void Request::hash_error(int64_t lad) {
  put(write_ ? "(5X,A,4I8)" : "(A,4I8)",
      {"Undetected error in hashing table.", hash_entry_of(x_, lad), static_cast<long long>(lad),
       static_cast<long long>(hash_key(x_, lad)), static_cast<long long>(BUFCOM.NEXT0) + 2});
}

bool Request::bypass(int64_t off, int64_t lad, int64_t hwm) const {
  const DhpCom& p = DHPCOM;
  const int32_t code = buffer_word(x_ - 5);
  const bool aligned = code <= 1 ? off == 0 : a_ % code == 0;
  if (rem_ < p.DIRTRA || (!write_ && p.DIRTRA < 0) || rem_ < nwr_ || !aligned) return false;
  // With zero-fill, a block beyond the data always passes through a buffer,
  // which writes the gap blocks first.
  return !(write_ && p.LZERO && lad > rounded(hwm, nwr_));
}

int Request::direct(int64_t off) {
  const int64_t d = (rem_ + off) / nwr_ * nwr_ - off;
  int32_t* at = buf_ + pos_;
  const int64_t end = a_ + d;
  if (!write_) {
    int64_t got = 0;
    while (got < d) {
      const int64_t want = std::min<int64_t>(d - got, INT32_MAX);
      const int r = IINP00(indu(), static_cast<int32_t>(want), at + got, word32(a_ + got), indu());
      if (r == -3) break;
      if (r <= 0) return fail(-3);
      got += r;
      // A short read ends at the end of the data.
      if (r < want && (a_ + got) % std::max<int32_t>(buffer_word(indu() + E_NWS), 1) != 0) break;
    }
    std::fill(at + got, at + d, DHPCOM.IZERO);
    // The caller sees the newest data: every modified buffered block of the range.
    int64_t m = fwd_link(x_);
    for (int64_t steps = 0; m != x_ && steps <= chain_limit(); ++steps, m = fwd_link(m)) {
      if (!is_buffer(m) || owner_word(m) != x_) continue;
      const int64_t l = lad_word(m);
      if (l >= a_ && l < end) WCPY00(block_data(m), at + (l - a_), word32(nwr_));
    }
  } else {
    // The buffered blocks of the range are superseded: back to the free chain.
    std::vector<int64_t> gone;
    int64_t m = fwd_link(x_);
    for (int64_t steps = 0; m != x_ && steps <= chain_limit(); ++steps, m = fwd_link(m))
      if (is_buffer(m) && lad_word(m) >= a_ && lad_word(m) < end) gone.push_back(m);
    for (int64_t b : gone) {
      if (!hash_remove(x_, lad_word(b), b)) {
        hash_error(lad_word(b));
        return fail(-255);
      }
      release_buffer(b);
    }
    int64_t done = 0;
    while (done < d) {
      const int r = IOUT00(indu(), word32(d - done), at + done, word32(a_ + done), indu());
      if (r <= 0) {
        reason("Error from direct transfer. ", {{"IST=", r}, {" INDF=", indu()}, {" IP=", a_ + done}, {" NO=", d - done}});
        return fail(r == -7 ? -7 : -3);
      }
      done += r;
    }
    if (end > hwm()) hwm() = word32(end);
  }
  trace_step(write_ ? OP_IBWT : OP_IBRD, x_, rem_, a_, pos_ + 1, 0, d);
  a_ = end;
  pos_ += d;
  rem_ -= d;
  return 0;
}

int Request::clear_gap(int64_t from, int64_t to) {
  std::vector<int32_t> zeros(static_cast<std::size_t>(nwr_), DHPCOM.IZERO);
  for (int64_t l = from; l < to; l += nwr_) {
    const int r = IOUT00(indu(), word32(nwr_), zeros.data(), word32(l), indu());
    if (r != nwr_) {
      reason("Error clearing a block on file. ", {{"IST=", r}, {" INDF=", indu()}, {" L=", l}, {" NWR=", nwr_}});
      return fail(r == -7 ? -7 : -3);
    }
  }
  return 0;
}

int Request::bring_in(int64_t lad, int64_t off, int32_t& b) {
  const int64_t data_end = rounded(hwm(), nwr_);
  const bool whole = off == 0 && rem_ >= nwr_;
  if (write_ && DHPCOM.LZERO && lad > data_end && clear_gap(data_end, lad) < 0) return DHSCOM.IERR;
  b = IBGT02(word32(x_), word32(lad), 0, 0);
  if (b < 0) {
    if (b == -255) {
      hash_error(lad);
      return fail(-255);
    }
    return fail(b == -7 || DHSCOM.IERR == -7 ? -7 : -6);
  }
  lad_word(b) = word32(lad);
  set_owner(b, word32(-x_));
  hash_insert(x_, lad, b);
  int32_t* data = block_data(b);
  if (!write_ || (lad < data_end && !whole)) {
    const int r = IINP00(indu(), word32(nwr_), data, word32(lad), indu());
    // The end of the data, or a short block, leaves the rest IZERO.
    if (r == -3 || (r >= 0 && r < nwr_)) {
      std::fill(data + std::max(r, 0), data + nwr_, DHPCOM.IZERO);
    } else if (r != nwr_) {
      // The buffer holds nothing valid: it goes back to the free chain.
      hash_remove(x_, lad, b);
      release_buffer(b);
      return fail(-3);
    }
  } else if (lad >= data_end) {
    // A new block of the file.
    std::fill(data, data + nwr_, DHPCOM.IZERO);
    set_owner(b, word32(x_));
  }
  return 0;
}

void Request::copy(int64_t b) {
  const int64_t off = a_ % nwr_;
  const int64_t c = std::min(nwr_ - off, rem_);
  int32_t* data = block_data(b) + off;
  if (write_) {
    WCPY00(buf_ + pos_, data, word32(c));
    set_owner(b, word32(x_));
    if (a_ + c > hwm()) hwm() = word32(a_ + c);
  } else {
    WCPY00(data, buf_ + pos_, word32(c));
  }
  stamp(b);
  trace_step(write_ ? OP_IBWT : OP_IBRD, x_, rem_, a_, pos_ + 1, b, c);
  a_ += c;
  pos_ += c;
  rem_ -= c;
}

int Request::run() {
  DhsCom& c = DHSCOM;
  if (c.IERR < 0) return c.IERR;
  a_ = 0;
  if (nw_ < 0 || ip0_ < 1 || !pool_ready() || !md_head(x_)) return fail(-4);
  if (hwm() < 0) return fail(-9);
  const int64_t start = static_cast<int64_t>(ip0_) - 1;
  const int64_t end = start + nw_;
  if (!write_ && static_cast<int64_t>(hwm()) - nw_ - start < -1) return fail(-20);
  if (write_ && end > buffer_word(x_ - 4)) {
    reason("Unable to extend file. ", {{"IST=", 0}, {" INDF=", indu()}, {" MRC=", hwm()}, {" KMAX=", buffer_word(x_ - 4)}});
    return fail(-4);
  }
  a_ = start;
  rem_ = nw_;
  while (rem_ > 0) {
    int32_t n = word32(rem_);
    int32_t b = IBTS02(word32(x_), word32(a_), 0, n);
    if (c.IERR < 0) return fail(c.IERR);
    if (b <= 0) {
      // A miss: a pending write-behind of the file is completed first.
      const int status = complete_write_behind(x_);
      if (status < 0) {
        reason("Error from finish of asyncronous transfer. ", {{"IST=", status}, {" INDF=", indu()}, {" L=", a_}});
        return fail(-11);
      }
      const int64_t off = a_ % nwr_;
      const int64_t lad = a_ - off;
      if (bypass(off, lad, hwm()) && (rem_ + off) / nwr_ * nwr_ - off > 0) {
        if (direct(off) < 0) return c.IERR;
        continue;
      }
      if (bring_in(lad, off, b) < 0) return c.IERR;
    }
    copy(b);
  }
  ip_ = word32(a_ + 1);
  // IOUT00 has reported a failed write-behind write.
  if (write_behind(x_) < 0) return fail(-12);
  return nw_;
}

// ---- FLSH02 ------------------------------------------------------------------

/// Ends a failure of FLSH02.
void flush_failed(int code) {
  DHSCOM.IERR = code;
  error_return("FLSH02", code);
  WALK00();
}

/// The "SCRATCH" record at word 1 takes the high-water mark as its data word
/// 1; an allocation account beyond the states of this system (word 1 above
/// 1) is written again at its save pointer.  A file whose data does not yet
/// hold its first record has nothing to update.
void update_header(int64_t x) {
  if (buffer_word(x) < 7) return;
  int32_t head[7] = {};
  int32_t ip = 1;
  if (IBRD02(word32(x), 7, head, ip) != 7) return;
  // The first record of the chain, read as every chain reader reads it;
  // the version is its data word 3, kept to the two account lengths there are.
  const int64_t n = x / ENTRY;
  int32_t words[6];
  std::copy(head, head + 6, words);
  const ChainRecord first = decode_chain_record(word32(n), 1, words);
  // A record begins with its 8-character name packed in three words.
  if (head[0] != PACKED_NAME || first.nwords != 3) return;
  const int32_t count = first.count;
  const int32_t version = first.version_given(head[6]) >= 2 ? 2 : 1;
  if (count >= 2) {
    int32_t mark = buffer_word(x);
    ip = 5;
    if (IBWT02(word32(x), 1, &mark, ip) != 1) return;
  }
  // The account of MD-file N lies at 10 N + 1 of CD-array 10.
  const int64_t at = 10 * n + 1;
  if (DHSCOM.NCDF != 2 || CDSCOM.MAXCD < 10 || buffer_word(CDSCOM.ICDX + 40) < at + 1) return;
  if (ICDR00(10, word32(at)) <= 1) return;
  std::vector<int32_t> account(static_cast<std::size_t>(10 * version), 0);
  int32_t pc = word32(at);
  NCDR01(10, pc, 10 * version, account.data());
  int32_t isav = ICDR00(10, word32(at + 1));
  if (DHSCOM.IERR >= 0 && isav >= 1) IBWT02(word32(x), 10 * version, account.data(), isav);
}

/// Writes every modified buffer of chain X and commits the file.  False after a failure report.
bool flush_chain(int64_t x) {
  if (buffer_word(x - 4) > 0 && buffer_word(x - 5) > 0) update_header(x);
  if (DHSCOM.IERR < 0) return false;
  // A block written behind (perhaps by the header update) goes back into the chain first.
  const int status = complete_write_behind(x);
  if (status < 0) {
    put("(5X,A,I8/5X,A,I8,A,I8)", {"ERROR RETURN FROM ICHK00. IST:", status, " INDX:", static_cast<long long>(x),
                                    " INDT:", buffer_word(x - 3)});
    flush_failed(-11);
    return false;
  }
  const int32_t indu = buffer_word(x - 3);
  const int64_t nwr = pool_nwr();
  int64_t steps = 0;
  for (int64_t m = bwd_link(x); m != x; m = bwd_link(m)) {
    if (++steps > chain_limit() || (!is_buffer(m) && !is_packet(m))) {
      put("(5X,A,I4)", {"ERROR RETURN FROM FLSH02 ERROR FLAG:", -2});
      put("(5X,A,I8)", {"CHAIN OF BUFFERS IS LINKED IN LOOP. N:", static_cast<long long>(steps)});
      flush_failed(-2);
      return false;
    }
    if (!is_buffer(m) || owner_word(m) != x) continue;
    const int r = IOUT00(indu, word32(nwr), block_data(m), lad_word(m), indu);
    trace_step(OP_FLSH, x, nwr, lad_word(m), 0, m, r);
    if (r != nwr) {
      if (r == -7) {
        put_line("     Unable to extend file size.");
        put("(5X,A,I8,A,I12,A,I12)", {"Buffer index", static_cast<long long>(m), " File address", lad_word(m),
                                      " MRC", buffer_word(x)});
        flush_failed(-7);
      } else {
        put("(5X,A,I8,A,I8)", {"ERROR RETURN FROM IWAT00: IST=", r, " INDX=", static_cast<long long>(x)});
        flush_failed(-12);
      }
      return false;
    }
    set_owner(m, word32(-x));
  }
  if (UCMT00(indu) != 0) {
    put("(5X,A,I8,A,I8)", {"ERROR RETURN FROM UCMT00: IST=", -1, " INDX=", static_cast<long long>(x)});
    flush_failed(-12);
    return false;
  }
  return true;
}

}  // namespace

int IBRD02(int32_t x, int32_t nw, int32_t* buf, int32_t& ip) { return Request(false, x, nw, buf, ip).run(); }

int IBWT02(int32_t x, int32_t nw, int32_t* buf, int32_t& ip) { return Request(true, x, nw, buf, ip).run(); }

void FLSH02(int32_t n) {
  DhsCom& c = DHSCOM;
  if (c.IERR < 0) return;
  const bool traced = c.IPSWCD > 0 || c.IPSWMD > 0;
  if (traced) trace_line("ENTERING", "FLSH02");
  const int32_t file = n & ~(1 << 30);
  if (file < 1 || file > c.NMDF || !pool_ready()) return flush_failed(-1);
  // The file, then each file that continues it.
  int64_t x = ENTRY * file;
  for (int32_t k = 0; x != 0 && k <= c.NMDF; ++k) {
    if (!flush_chain(x)) return;
    const int64_t next = buffer_word(x - 10);
    x = next != x && md_head(next) ? next : 0;
  }
  if (traced) trace_line("LEAVING", "FLSH02");
}
