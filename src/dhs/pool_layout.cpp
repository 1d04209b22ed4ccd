// BUOP01: the lay-out of the buffer pool behind the file table, and the
// extended buffer area of the setting DHSBUF.
//
// Behind NEXT0 (NEXT when the pool is laid out) lie the free chain's links,
// the head H = NEXT0 + 2 holding the extended area's first buffer index, the
// hashing-table size HS at H + 1, the hashing table from H + 3 on, and the
// buffers of NWR + 5 words from B0 = H + HS + 5 on.  At least 199 words stay
// free at the top of the area for IO packets.
//
// The extended area is one owned block addressed as if it lay directly
// behind the buffer area: its byte offset from the area is 4 x LENGT, so its
// first buffer has the index LENGT + 3.  Its size is capped so that every
// index of it fits the 4-byte words that the chains and the hashing table
// store.
#include <algorithm>
#include <cmath>
#include <new>

#include "dhs/bufcom.h"
#include "dhs/dhpcom.h"
#include "dhs/dhs.h"
#include "dhs/dhscom.h"
#include "dhs/pool.h"
#include "framework/settings.h"

namespace tw::dhs {

int64_t hash_table_size(int64_t n) {
  int64_t m = 3 * n;
  if (m % 2 == 0) ++m;
  for (int64_t x = m + 2;; x += 2) {
    const int64_t top = std::llround(std::sqrt(static_cast<double>(x))) + 1;
    bool prime = true;
    for (int64_t d = 3; d <= top && prime; d += 2) prime = x % d != 0;
    if (prime) return x;
  }
}

}  // namespace tw::dhs

namespace {

using tw::dhs::put;
using tw::dhs::put_line;
using tw::dhs::word32;

/// Words of the reserve left free at the top of the buffer area.
constexpr int64_t RESERVE = 199;

void extended_warning() {
  put_line("   * WARNING FROM BUOP01 *");
  put_line(" EXTENDED BUFFER AREA NOT ALLOCATED.");
}

/// The first lay-out asks once for the extended area: DHSBUF (bytes) from
/// the site configuration, or the setting LENEXT (words) when it is larger.
void request_extended_area(int64_t nwr, int64_t lngtbf, int64_t lengt) {
  DhpCom& p = DHPCOM;
  int s = 0;
  GTMSIZ("DHSBUF", s);
  const int64_t nbyin = p.NBYIN > 0 ? p.NBYIN : 4;
  int64_t lenext = p.LENEXT;
  if (s != 0) {
    const int64_t from_site = s / nbyin;
    lenext = lenext > 0 ? std::max(from_site, lenext) : from_site;
    p.LENEXT = word32(lenext);
  }
  if (lenext <= nwr) return;
  const int64_t requested = lenext * nbyin;
  // Every index of the area must fit a 4-byte word.
  const int64_t words = std::min<int64_t>(requested / 4, INT32_MAX - lengt - 1);
  if (words <= 0) return;
  try {
    BUFCOM.IBUFX = tw::Arr1<int32_t>(words);
  } catch (const std::bad_alloc&) {
    // No memory: the pool goes without the extended area, silently.
    return;
  }
  if (BUFCOM.LEXTNG) {
    BUFCOM.IBUFX = tw::Arr1<int32_t>();
    extended_warning();
    put_line("     OFFSET IS NEGATIVE.");
    return;
  }
  // The area runs from index LENGT + 3 to LENGT + words - 1.
  if ((words - 2) / lngtbf < 1) {
    BUFCOM.IBUFX = tw::Arr1<int32_t>();
    extended_warning();
    put("(A,I10,A,I10)", {"     REQUESTED BYTES:", static_cast<long long>(requested),
                          "  GRANTED BYTES:", static_cast<long long>(words * 4)});
  }
}

/// Sets buffer B free and puts it at the front of the free chain H.
void free_buffer(int64_t h, int64_t b) {
  tw::dhs::lad_word(b) = 0;
  tw::dhs::owner_word(b) = 0;
  tw::dhs::counter_word(b) = 0;
  tw::dhs::link_after(h, b);
}

}  // namespace

void BUOP01() {
  using namespace tw::dhs;
  DhsCom& c = DHSCOM;
  BufCom& pool = BUFCOM;
  if (c.IERR < 0) return;
  if (c.IPSWAL > 1) trace_line("ENTERING", "BUOP01");
  if (c.NEXT < 1) {
    // No file entry was written: the pool starts the area.
    clear_buffer_area();
    c.NEXT = 1;
  }
  const int64_t nwr = c.NWR;
  const int64_t lngtbf = nwr + 5;
  DHPCOM.IACCL = 1;
  const int64_t lengt = buffer_size();
  const int64_t next0 = c.NEXT;
  pool.NBMAIN = 0;
  pool.NBEXT = 0;
  if (!pool.LEXTRQ && nwr >= 1) {
    pool.LEXTRQ = true;
    request_extended_area(nwr, lngtbf, lengt);
  }

  const int64_t xwords = pool.IBUFX.size();
  const int64_t ne = xwords > 0 ? (xwords - 2) / lngtbf : 0;
  const int64_t n0 = nwr >= 1 ? (lengt - next0 - 3 - 3 * ne - RESERVE) / (nwr + 8) : 0;
  const int64_t hs = n0 >= 3 ? hash_table_size(n0 + ne) : 0;
  const int64_t h = next0 + 2;
  const int64_t b0 = next0 + hs + 7;
  const int64_t n = n0 >= 3 ? (lengt - (next0 + hs + 5) - RESERVE) / lngtbf : 0;
  if (n0 < 3 || n < 1) {
    c.IERR = -5;
    c.NEXT = word32(next0 + 3);
    c.NBUF = word32(n0);
    put("(//)");
    put("(A,I3)", {" *** ERROR RETURN FROM BUOP01 *** ERROR FLAG =", -5});
    put_line("");
    put("(5X,A,I6,A,I5,A,I5)", {"Insufficient buffer area: LENGTH=", static_cast<long long>(lengt),
                                " NEXT=", static_cast<long long>(next0 + 3), " LNGTBF=", static_cast<long long>(lngtbf)});
    put("(4X,A,I12,A,I6,A,I5)", {" BUFFER AREA=", static_cast<long long>(lengt - next0 - 3),
                                 " BUFFER SIZE=", static_cast<long long>(nwr), " NUMBER OF BUFFERS=",
                                 static_cast<long long>(n0)});
    return;
  }

  // The free chain's head, the extended area's first buffer and the hashing table.
  const bool extended = ne >= 3;
  const int64_t xb0 = lengt + 3;
  buffer_word(next0) = word32(h);
  buffer_word(next0 + 1) = word32(h);
  buffer_word(h) = extended ? word32(xb0) : 0;
  buffer_word(h + 1) = word32(hs);
  buffer_word(h + 2) = 0;
  std::fill_n(buffer_words(h + 3, hs), hs, 0);
  if (c.IPSWAL >= 0)
    put("(A,I6,A,I8)", {" HASHING TABLE WITH ", static_cast<long long>(hs), " ENTRIES AT INDEX",
                        static_cast<long long>(h)});

  pool.NWRP = word32(nwr);
  pool.LNGTBF = word32(lngtbf);
  pool.NEXT0 = word32(next0);
  pool.NB0 = word32(b0);
  pool.LENGTP = word32(lengt);
  c.IHEAD = word32(h);
  // Each buffer goes in at the front of the free chain, which thus ends with B0.
  for (int64_t i = 0; i < n; ++i) free_buffer(h, b0 + i * lngtbf);
  pool.NBMAIN = word32(n);
  c.NBUF = word32(n);
  c.NEXT = word32(b0);
  if (c.IPSWAL >= 0)
    put("(4X,A,I12,A,I6,A,I5)", {" BUFFER AREA=", static_cast<long long>(lengt - next0 - hs - 5),
                                 " BUFFER SIZE=", static_cast<long long>(nwr), " NUMBER OF BUFFERS=",
                                 static_cast<long long>(n)});

  if (extended) {
    for (int64_t i = 0; i < ne; ++i) free_buffer(h, xb0 + i * lngtbf);
    pool.NBEXT = word32(ne);
    c.NBUF = word32(n + ne);
    if (c.IPSWAL >= 0)
      put("(4X,A,I12,A,I6,A,I5)", {" EXTENDED BUFFER AREA=", static_cast<long long>(xwords - 3),
                                   " BUFFER SIZE=", static_cast<long long>(nwr), " NUMBER OF BUFFERS=",
                                   static_cast<long long>(ne)});
  }
  if (c.IPSWAL > 1) trace_line("LEAVING", "BUOP01");
}
