// The buffer pool's chains and hashing table, the look-up of a file's
// buffered blocks (IBTS02), the choice of a buffer (IBGT02), IO packets
// (BFSL02), the write-behind and the per-file buffer counters.
#include <algorithm>
#include <cstring>
#include <vector>

#include "dhs/bufcom.h"
#include "dhs/cdscom.h"
#include "dhs/dhpcom.h"
#include "dhs/dhs.h"
#include "dhs/dhscom.h"
#include "dhs/pool.h"

namespace tw::dhs {
namespace {

/// The free chain's head H.
int64_t free_head() { return static_cast<int64_t>(BUFCOM.NEXT0) + 2; }

/// Index of the word after the last buffer of the buffer area.
int64_t main_buffers_end() {
  const BufCom& b = BUFCOM;
  return static_cast<int64_t>(b.NB0) + static_cast<int64_t>(b.NBMAIN) * b.LNGTBF - 2;
}

/// Number of IO packet positions in the reserve.
int64_t packet_slots() {
  const int64_t room = static_cast<int64_t>(BUFCOM.LENGTP) - main_buffers_end() + 1;
  return room >= ENTRY_WORDS ? room / ENTRY_WORDS : 0;
}

bool in_grid(int64_t m, int64_t first, int64_t count) {
  const int64_t l = BUFCOM.LNGTBF;
  return count > 0 && l > 0 && m >= first && (m - first) % l == 0 && (m - first) / l < count;
}

}  // namespace

int32_t word32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

bool is_buffer(int64_t m) {
  const BufCom& b = BUFCOM;
  if (in_grid(m, b.NB0, b.NBMAIN)) return true;
  return b.NBEXT > 0 && in_grid(m, buffer_word(free_head()), b.NBEXT);
}

bool is_packet(int64_t m) {
  const int64_t top = BUFCOM.LENGTP;
  return pool_ready() && m <= top && (top - m) % ENTRY_WORDS == 0 && (top - m) / ENTRY_WORDS < packet_slots();
}

int64_t chain_limit() { return static_cast<int64_t>(DHSCOM.NBUF) + packet_slots(); }

void link_last(int64_t x, int64_t m) {
  const int64_t p = bwd_link(x);
  fwd_link(m) = word32(x);
  bwd_link(m) = word32(p);
  fwd_link(p) = word32(m);
  bwd_link(x) = word32(m);
}

void link_after(int64_t p, int64_t m) {
  const int64_t n = fwd_link(p);
  fwd_link(m) = word32(n);
  bwd_link(m) = word32(p);
  bwd_link(n) = word32(m);
  fwd_link(p) = word32(m);
}

void unlink(int64_t m) {
  const int64_t f = fwd_link(m);
  const int64_t b = bwd_link(m);
  // A buffer in no chain (links 0) or written behind (links negative) has nothing to unlink.
  if (f > 0 && b > 0) {
    fwd_link(b) = word32(f);
    bwd_link(f) = word32(b);
  }
  fwd_link(m) = 0;
  bwd_link(m) = 0;
}

void move_last(int64_t x, int64_t m) {
  if (bwd_link(x) == m) return;
  unlink(m);
  link_last(x, m);
}

int64_t first_buffer(int64_t x) {
  int64_t m = fwd_link(x);
  for (int64_t steps = 0; m != x && steps <= chain_limit(); ++steps) {
    if (is_buffer(m)) return m;
    if (!is_packet(m)) return 0;
    m = fwd_link(m);
  }
  return 0;
}

void release_buffer(int64_t b) {
  unlink(b);
  lad_word(b) = 0;
  set_owner(b, 0);
  counter_word(b) = 0;
  link_after(free_head(), b);
}

int64_t hash_size() { return buffer_word(free_head() + 1); }

int64_t hash_key(int64_t x, int64_t lad) {
  const int64_t hs = hash_size();
  return hs > 0 ? (x + lad) % hs : 0;
}

int32_t& hash_entry_of(int64_t x, int64_t lad) { return buffer_word(free_head() + 3 + hash_key(x, lad)); }

void hash_insert(int64_t x, int64_t lad, int64_t b) {
  int32_t& e = hash_entry_of(x, lad);
  if (e == 0)
    e = word32(b);
  else if (e > 0)
    e = -2;
  else
    e = word32(static_cast<int64_t>(e) - 1);
}

bool hash_remove(int64_t x, int64_t lad, int64_t b) {
  int32_t& e = hash_entry_of(x, lad);
  if (e < 0) {
    ++e;
  } else if (e == b) {
    e = 0;
  } else if (e > 0) {
    return false;
  }
  return true;
}

void set_owner(int64_t b, int32_t code) {
  int32_t& owner = owner_word(b);
  if (DHSCOM.IPSWMD != 0 && owner != code) BCNT02(owner, code, 1);
  owner = code;
}

void stamp(int64_t b) {
  int32_t& counter = DHPCOM.IACCL;
  counter_word(b) = counter;
  counter = word32(static_cast<int64_t>(counter) + 1);
}

void trace_step(int iop, int64_t x, int64_t rem, int64_t addr, int64_t pos, int64_t buf, int64_t status) {
  if (DHSCOM.IPSWMD == 0) return;
  DhpCom& t = DHPCOM;
  t.IOKIND = iop;
  t.IOHEAD = word32(x);
  t.IONREM = word32(rem);
  t.IOADDR = word32(addr);
  t.IOPOS = word32(pos);
  t.IOBUF = word32(buf);
  t.IOSTAT = word32(status);
  IOTR02(iop);
}

double file_size_gb(int64_t lad) {
  const int64_t nwr = pool_nwr();
  return static_cast<double>((lad + nwr) / 1024 + 1) * DHPCOM.NBYIN / 1048576.0;
}

int complete_write_behind(int64_t x) {
  int32_t& pending = buffer_word(x - 7);
  if (pending >= 0) return 0;
  const int64_t b = -static_cast<int64_t>(pending);
  pending = 0;
  if (!is_buffer(b)) return 0;
  const int32_t indu = buffer_word(x - 3);
  const int status = UGST00(indu, indu);
  USET00(indu);
  set_owner(b, word32(-x));
  // The buffer goes back where it was taken from: behind the head, or behind
  // an IO packet, which never leaves its chain.
  const int64_t place = -static_cast<int64_t>(fwd_link(b));
  fwd_link(b) = 0;
  bwd_link(b) = 0;
  link_after(place == x || is_packet(place) ? place : x, b);
  trace_step(9, x, 0, lad_word(b), 0, b, status);
  if (status >= 0) return status;
  // The transfers are synchronous: the status fetched is never negative.
  const int64_t lad = lad_word(b);
  put_line(status == -7 ? "     Unable to extend file size." : "     Wrong status from asynchronous IO ");
  put("(5X,A,I8,A,I12,A,I12)", {"Buffer index", static_cast<long long>(b), " File address", static_cast<long long>(lad),
                                " MRC", buffer_word(x)});
  if (status == -7) put("(A,F8.3,A)", {" *** Unable to extend file size to", file_size_gb(lad), "GB"});
  WALK00();
  return status;
}

int write_behind(int64_t x) {
  if (!DHPCOM.LASY || x > ENTRY_WORDS * DHSCOM.NMDF || buffer_word(x - 7) != 0) return 0;
  const int64_t b = first_buffer(x);
  if (b == 0 || owner_word(b) <= 0) return 0;
  int buffers = 0;
  int64_t m = fwd_link(x);
  for (int64_t steps = 0; m != x && steps <= chain_limit() && buffers < 2; ++steps, m = fwd_link(m))
    if (is_buffer(m)) ++buffers;
  if (buffers < 2) return 0;
  // Detached, its links record where it goes back: minus its old backward link.
  const int32_t place = bwd_link(b);
  unlink(b);
  fwd_link(b) = -place;
  bwd_link(b) = -place;
  buffer_word(x - 7) = word32(-b);
  const int32_t indu = buffer_word(x - 3);
  UCLW00(indu);
  const int64_t nwr = pool_nwr();
  const int result = IOUT00(indu, static_cast<int32_t>(nwr), block_data(b), lad_word(b), indu);
  trace_step(7, x, nwr, lad_word(b), 0, b, result);
  if (result == nwr) return 0;
  // The write failed: the block stays modified in its place.
  buffer_word(x - 7) = 0;
  USET00(indu);
  fwd_link(b) = 0;
  bwd_link(b) = 0;
  link_after(place, b);
  return result < 0 ? result : -1;
}

}  // namespace tw::dhs

namespace {

using tw::dhs::block_data;
using tw::dhs::bwd_link;
using tw::dhs::chain_limit;
using tw::dhs::counter_word;
using tw::dhs::fwd_link;
using tw::dhs::is_buffer;
using tw::dhs::is_packet;
using tw::dhs::lad_word;
using tw::dhs::owner_word;
using tw::dhs::put;
using tw::dhs::put_line;
using tw::dhs::word32;
using tw::dhs::ENTRY_WORDS;

bool matches(int64_t e, int64_t x, int64_t lad) {
  return e > 0 && is_buffer(e) && lad_word(e) == lad && tw::dhs::iabs(owner_word(e)) == x;
}

/// A hit of IBTS02: a pending write-behind of the buffer is completed, the
/// buffer becomes the most recently used of chain X.
int32_t hit(int64_t x, int64_t b, int32_t& n) {
  if (tw::dhs::buffer_word(x - 7) == -b) tw::dhs::complete_write_behind(x);
  tw::dhs::move_last(x, b);
  n = 0;
  return word32(b);
}

/// The slot of the per-file buffer counters for owner code CODE: the file
/// number of the chain head; the CD-array chains count with the CD-file.
int counter_slot(int32_t code) {
  const int64_t x = tw::dhs::iabs(code);
  if (x == 0) return 0;
  const DhsCom& c = DHSCOM;
  const int64_t files = static_cast<int64_t>(c.NMDF) + c.NSF + c.NCDF;
  int64_t n = 0;
  if (x % ENTRY_WORDS == 0 && x / ENTRY_WORDS <= files)
    n = x / ENTRY_WORDS;
  else if (c.NCDF == 2 && x > CDSCOM.ICDX && x <= CDSCOM.ICDX + 4 * static_cast<int64_t>(CDSCOM.MAXCD))
    n = CDSCOM.ICDX / ENTRY_WORDS;
  return n >= 1 && n <= 52 ? static_cast<int>(n) : 0;
}

/// The least recently used buffer among the first buffers of the chains that
/// may give one up, starting from B0: a buffer replaces the candidate only
/// when its counter is strictly smaller.
int64_t steal_candidate() {
  int64_t cand = BUFCOM.NB0;
  auto compare = [&cand](int64_t x) {
    const int64_t f = tw::dhs::first_buffer(x);
    if (f != 0 && counter_word(f) < counter_word(cand)) cand = f;
  };
  const DhsCom& c = DHSCOM;
  // MD-files with a negative sector code never give up their first buffer.
  for (int64_t i = 1; i <= c.NMDF; ++i)
    if (tw::dhs::buffer_word(ENTRY_WORDS * i - 5) >= 0) compare(ENTRY_WORDS * i);
  if (c.NCDF == 2) {
    compare(CDSCOM.ICDX);
    for (int64_t ia = 1; ia <= CDSCOM.MAXCD; ++ia) compare(CDSCOM.ICDX + 4 * ia);
  }
  return cand;
}

/// A modified buffer could not be written back before its reuse.
int32_t write_back_failed(int64_t y, int64_t b, int result) {
  const int64_t lad = lad_word(b);
  const int64_t nwr = tw::dhs::pool_nwr();
  put_line(" *** ERROR FROM IBGT02 ***");
  put("(A,3I10)", {" ERROR WRITING BUFFER TO FILE", result, static_cast<long long>(lad), static_cast<long long>(nwr)});
  // The I/O-trace line of the failure is printed whatever the trace level.
  DHSCOM.IPSWMD = 3;
  tw::dhs::trace_step(3, y, nwr, lad, 0, b, result);
  DHSCOM.IPSWMD = 0;
  WALK00();
  if (result == -7) DHSCOM.IERR = -7;
  const int32_t indu = tw::dhs::buffer_word(y - 3);
  std::string line = tw::fmt::line("(5X,A,I2,A,I20,A,I10,A,F8.3,A)",
                                   {"Error writing to file", (indu + 18) / 19, " at pointer", static_cast<long long>(lad),
                                    " length", static_cast<long long>(nwr), " file size", tw::dhs::file_size_gb(lad), "GB"});
  line.resize(132, ' ');
  PRNT00(line, 132);
  return result == 0 ? -6 : word32(-tw::dhs::iabs(result));
}

}  // namespace

int32_t IBTS02(int32_t x, int32_t a, int32_t iopt, int32_t& n) {
  (void)iopt;
  using namespace tw::dhs;
  const int64_t nwr = pool_nwr();
  if (!pool_ready() || nwr < 1 || a < 0) return 0;
  const int64_t lad = a - a % nwr;
  const int64_t end = static_cast<int64_t>(a) + std::max<int32_t>(n, 0);
  const int32_t e = hash_entry_of(x, lad);
  if (matches(e, x, lad)) return hit(x, e, n);

  // The later blocks of the range by their entries, unless a negative entry
  // (shared keys) or a range longer than the pool makes the chain the faster
  // and only sure way.
  bool walk = e < 0;
  int64_t later = 0;
  int64_t later_lad = 0;
  const int64_t blocks = end > lad + nwr ? (end - 1 - lad) / nwr : 0;
  if (!walk && blocks > DHSCOM.NBUF) walk = true;
  for (int64_t j = 1; !walk && later == 0 && j <= blocks; ++j) {
    const int64_t s = lad + j * nwr;
    const int32_t ej = hash_entry_of(x, s);
    if (matches(ej, x, s)) {
      later = ej;
      later_lad = s;
    } else if (ej < 0) {
      walk = true;
    }
  }

  if (walk) {
    // A block written behind stands in no chain until its write is completed.
    complete_write_behind(x);
    later = 0;
    int64_t m = bwd_link(x);
    for (int64_t steps = 0; m != x; m = bwd_link(m)) {
      if (++steps > chain_limit() || (!is_buffer(m) && !is_packet(m))) {
        DHSCOM.IERR = -2;
        put("(5X,A,I4)", {"ERROR RETURN FROM IBTS02 ERROR FLAG:", -2});
        put("(5X,A,I8)", {"Chain of buffers is linked in loop. N:", static_cast<long long>(steps)});
        WALK00();
        return 0;
      }
      if (!is_buffer(m) || iabs(owner_word(m)) != x) continue;
      const int64_t l = lad_word(m);
      if (l == lad) {
        // The entry of a shared key that lost its index gets it back; an
        // entry of 0 should never hide a buffered block.
        int32_t& entry = hash_entry_of(x, lad);
        if (entry == 0) WALK00();
        if (entry == 0 || entry == -1) entry = word32(m);
        return hit(x, m, n);
      }
      if (l > a && l < end && (later == 0 || l < later_lad)) {
        later = m;
        later_lad = l;
      }
    }
  }
  if (later == 0) return 0;
  n = word32(later_lad - a);
  return word32(-later);
}

int32_t IBGT02(int32_t x, int32_t lad, int32_t ibuf, int32_t idum) {
  (void)lad;
  (void)idum;
  using namespace tw::dhs;
  if (!pool_ready()) return -6;
  const DhsCom& c = DHSCOM;
  const int64_t h = static_cast<int64_t>(BUFCOM.NEXT0) + 2;
  int64_t b = 0;
  if (ibuf > 0) {
    if (!is_buffer(ibuf)) return -6;
    b = ibuf;
  } else if (fwd_link(h) != h) {
    // Free buffers go out from the end of the free chain: B0, B1, ..., the extended ones last.
    b = bwd_link(h);
    if (c.IPSWMD < -3) put("(A,I10,A,I10)", {" IBGT02 FREE BUFFER: I=", static_cast<long long>(b), " X=", x});
  } else {
    b = steal_candidate();
    if (c.IPSWMD < -3)
      put("(A,I10,A,I10,A,I10)", {" IBGT02 STOLEN BUFFER: I=", static_cast<long long>(b), " OWNER=", owner_word(b),
                                  " COUNT=", counter_word(b)});
  }

  if (owner_word(b) != 0) {
    const int64_t y = iabs(owner_word(b));
    // A write-behind of the owner is completed first; its buffer is taken
    // instead when it was not used later than the one chosen.
    const int32_t pending = buffer_word(y - 7);
    if (pending < 0) {
      const int64_t p = -static_cast<int64_t>(pending);
      complete_write_behind(y);
      if (is_buffer(p) && counter_word(p) <= counter_word(b)) b = p;
    }
    const int64_t nwr = pool_nwr();
    if (owner_word(b) > 0) {
      const int32_t indu = buffer_word(y - 3);
      const int result = IOUT00(indu, static_cast<int32_t>(nwr), block_data(b), lad_word(b), indu);
      if (result != nwr) return write_back_failed(y, b, result);
    }
    if (!hash_remove(y, lad_word(b), b)) {
      put("(A,4I6)", {" IBGT02 Undetected error in hashing table.", hash_entry_of(y, lad_word(b)),
                      static_cast<long long>(b), static_cast<long long>(hash_key(y, lad_word(b))),
                      static_cast<long long>(h)});
      WALK00();
      HCHK02(0);
      return -255;
    }
  }
  unlink(b);
  lad_word(b) = 0;
  set_owner(b, 0);
  counter_word(b) = 0;
  link_last(x, b);
  return word32(b);
}

int32_t BFSL02(int32_t x) {
  using namespace tw::dhs;
  // Packets come only from the reserve above the last buffer: a position is
  // free while its words X - 8, X - 2 and X - 1 are all 0.
  if (pool_ready()) {
    for (int64_t slot = 0; slot < packet_slots(); ++slot) {
      const int64_t p = BUFCOM.LENGTP - ENTRY_WORDS * slot;
      if (buffer_word(p - 8) != 0 || fwd_link(p) != 0 || bwd_link(p) != 0) continue;
      std::memcpy(buffer_words(p - 18, ENTRY_WORDS), buffer_words(static_cast<int64_t>(x) - 18, ENTRY_WORDS), ENTRY_WORDS * 4);
      buffer_word(p - 8) = 0;
      link_last(x, p);
      return word32(p);
    }
  }
  DHSCOM.IERR = -6;
  error_return("BFSL02", -6);
  put("(5X,A,I10)", {"No free IO packet in the buffer area for file head", x});
  WALK00();
  return -6;
}

void BCNT02(int32_t ifrom, int32_t ito, int32_t n) {
  DhpCom& t = DHPCOM;
  auto add = [&t](int32_t code, int64_t k) {
    const int slot = counter_slot(code);
    if (slot == 0) return;
    int32_t& count = code > 0 ? t.NBMOD[slot - 1] : t.NBCLN[slot - 1];
    count = word32(count + k);
  };
  add(ifrom, -static_cast<int64_t>(n));
  add(ito, n);
}

void WCPY00(const int32_t* from, int32_t* to, int32_t n) {
  if (n > 0) std::memmove(to, from, static_cast<std::size_t>(n) * 4);
}
