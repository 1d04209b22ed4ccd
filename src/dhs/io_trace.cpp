// The I/O trace of the buffered transfers: one line per traced step, with
// counts of calls and totals of words per operation code.
#include <cstdlib>

#include "dhs/dhpcom.h"
#include "dhs/dhs.h"
#include "dhs/dhscom.h"

namespace {

using tw::dhs::put;

/// The four-letter names of the operation codes 1-9.
constexpr const char* OP_NAMES[9] = {"IBWT", "IBRD", "IERR", "MAWT", "MARD", "FLSH", "IAWT", "IARD", "ICHK"};

/// Header lines of the transfer kinds 1-6 and of the kinds 7-9.
constexpr const char* HEADER_BUFFERED =
    " TEXT OP UNIT INDX    N      IP   IA    LAD     IST       MRC     L       IRD    ISKR    IBUF NBUF   IACCL LADASY";
constexpr const char* HEADER_ASYNC =
    " TEXT OP UNIT INDX    N      IP   IA    INDI    IST       MRC     INDE    IPF    IPB     IPOS NWTR      NWSI";

/// Lines per header.
constexpr int LINES_PER_HEADER = 25;

/// Word I of the buffer area, 0 outside it (the trace never sizes the area).
int32_t peek(int64_t i) { return i >= 1 && i <= tw::dhs::buffer_size() ? tw::dhs::buffer_word(i) : 0; }

/// The words an operation moves, for the totals.
int64_t words_of(int iop) {
  const DhpCom& t = DHPCOM;
  const int64_t nwr = DHSCOM.NWR;
  switch (iop) {
    case 2:
    case 3:
    case 4:
    case 7:
      return nwr;
    case 1: {
      // The words of the request that fall into the block of the current address.
      const int64_t room = nwr > 0 ? nwr - (static_cast<int64_t>(t.IOADDR) % nwr) : 0;
      return std::min<int64_t>(t.IONREM, room);
    }
    default:
      return t.IONREM;
  }
}

/// One line per buffer of the chain of file head X: its links, block address,
/// owner and access counter.  The walk stops at the head, at a link outside
/// the area or after NBUF buffers, so a broken chain cannot loop.
void print_chain(int64_t x) {
  int64_t m = peek(x - 2);
  for (int32_t steps = 0; m != x && m >= 3 && m + 2 <= tw::dhs::buffer_size() && steps <= DHSCOM.NBUF; ++steps) {
    put("(5X,A,I8,A,2I8,A,I10,A,I8,A,I10)", {"BUFFER", static_cast<long long>(m), " LINKS", peek(m - 2), peek(m - 1),
                                             " LAD", peek(m), " OWNER", peek(m + 1), " COUNT", peek(m + 2)});
    m = peek(m - 2);
  }
}

}  // namespace

void IOTR02(int iop) {
  if (iop < 1 || iop > 9) return;
  DhpCom& t = DHPCOM;
  const int kind = t.IOKIND;
  if (kind != 3) ++t.IOCNT[iop - 1];

  const int cd = std::abs(DHSCOM.IPSWCD);
  const int md = std::abs(DHSCOM.IPSWMD);
  bool print = false;
  if (kind >= 1 && kind <= 6) {
    if (cd > 1 || md > 1) t.IOWRD[iop - 1] += words_of(iop);
    print = cd > 2 || md > 2;
  } else if (kind >= 7 && kind <= 9) {
    print = md > 2;
  }
  if (!print) return;

  if (t.IOLINE % LINES_PER_HEADER == 0) tw::dhs::put_line(kind <= 6 ? HEADER_BUFFERED : HEADER_ASYNC);
  const int64_t x = t.IOHEAD;
  put("(1X,A4,I3,I5,I5,I5,I8,I5,I7,I8,I10,8X,2I8,21X,I8)",
      {OP_NAMES[iop - 1], iop, static_cast<long long>(x > 18 ? x - 18 : 0), static_cast<long long>(x), t.IONREM,
       t.IOADDR, t.IOPOS, t.IOBUF, t.IOSTAT, peek(x), peek(x - 2), peek(x - 1), peek(x - 7)});
  ++t.IOLINE;
  if (md > 3) print_chain(x);
}
