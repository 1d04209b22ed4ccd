// HCHK02: the statistics of the hashing table and the check of every chain
// against it.
#include <vector>

#include "dhs/bufcom.h"
#include "dhs/cdscom.h"
#include "dhs/dhs.h"
#include "dhs/dhscom.h"
#include "dhs/pool.h"

namespace {

using namespace tw::dhs;

constexpr int64_t ENTRY = 19;

/// The chain heads that hold buffers: every MD-file, then the CD-file and
/// each CD-array when the CD storage is open.
std::vector<int64_t> chain_heads() {
  std::vector<int64_t> heads;
  for (int64_t i = 1; i <= DHSCOM.NMDF; ++i) heads.push_back(ENTRY * i);
  if (DHSCOM.NCDF == 2) {
    heads.push_back(CDSCOM.ICDX);
    for (int64_t ia = 1; ia <= CDSCOM.MAXCD; ++ia) heads.push_back(CDSCOM.ICDX + 4 * ia);
  }
  return heads;
}

void check_failed(int code) {
  DHSCOM.IERR = code;
  error_return("HCHK02", code, 5);
  WALK00();
}

}  // namespace

void HCHK02(int32_t ifile) {
  const DhsCom& c = DHSCOM;
  if (!pool_ready()) return;
  const int64_t hs = hash_size();
  const int64_t h = static_cast<int64_t>(BUFCOM.NEXT0) + 2;
  const int32_t* table = buffer_words(h + 3, hs);

  // The entries by kind; an active entry must name a buffer of its own key.
  int64_t active = 0, previous = 0, collided = 0, unused = 0;
  for (int64_t k = 0; k < hs; ++k) {
    const int32_t e = table[k];
    if (e > 0) {
      ++active;
      if (!is_buffer(e) || hash_key(iabs(owner_word(e)), lad_word(e)) != k)
        put("(A,2I10)", {" ERROR  HCHK02 Hash table entry is wrong.", e, static_cast<long long>(k)});
    } else if (e == -1) {
      ++previous;
    } else if (e < 0) {
      collided += -static_cast<int64_t>(e);
    } else {
      ++unused;
    }
  }
  const int64_t counted = active + previous + collided;
  put("(A,I6)", {"     Hashing table size", static_cast<long long>(hs)});
  put("(A,I6)", {"     Active entries    ", static_cast<long long>(active)});
  put("(A,I6)", {"     Previous collision", static_cast<long long>(previous)});
  put("(A,I6)", {"     Collision entries ", static_cast<long long>(collided)});
  put("(A,I6)", {"     Unused entries    ", static_cast<long long>(unused)});
  put("(A,I6)", {"     Free Buffers      ", static_cast<long long>(c.NBUF - counted)});
  if (counted > c.NBUF) put_line(" ERROR  HCHK02 Number of Entries exceed Buffers.");

  if (c.IPSWMD > 2) trace_line("ENTERING", "HCHK02", tw::fmt::line("(A,I5)", {"IFILE=", ifile}));
  int64_t checked = 0;
  for (int64_t x : chain_heads()) {
    const int status = complete_write_behind(x);
    if (status < 0) {
      put("(A,I8)", {" *** Error from finish of asyncronous transfer. IST:", status});
      return check_failed(-211);
    }
    int64_t steps = 0;
    for (int64_t m = fwd_link(x); m != x; m = fwd_link(m)) {
      if (++steps > chain_limit() || (!is_buffer(m) && !is_packet(m))) {
        put("(5X,A,I8)", {"CHAIN OF BUFFERS IS LINKED IN LOOP. N:", static_cast<long long>(steps)});
        return check_failed(-204);
      }
      // A buffer just handed out holds no block yet and is in no entry.
      if (!is_buffer(m) || owner_word(m) == 0) continue;
      ++checked;
      // A shared key that lost its index (-1) gets it back; any other
      // disagreement means the table no longer describes the chains.
      int32_t& e = hash_entry_of(x, lad_word(m));
      if (e == m || e < -1) continue;
      if (e == -1) {
        e = word32(m);
        continue;
      }
      put("(A,4I10)", {" HCHK02 Undetected error in hashing table.", e, static_cast<long long>(m),
                       static_cast<long long>(hash_key(x, lad_word(m))), static_cast<long long>(x)});
      put_line("     Hashing table");
      for (int64_t k = 0; k < hs; k += 10) {
        std::string line = "     ";
        for (int64_t j = k; j < std::min(k + 10, hs); ++j) line += tw::fmt::line("(I10)", {table[j]});
        put_line(line);
      }
      return check_failed(-255);
    }
  }
  if (c.IPSWMD > 0) trace_line("LEAVING", "HCHK02", tw::fmt::line("(A,I8)", {"NW=", static_cast<long long>(checked)}));
}
