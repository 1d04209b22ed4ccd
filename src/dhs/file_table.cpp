// The buffer area, the file table and the routines that open the MD-files
// and save files, read and set an entry's transfer status, and commit or
// close a file.
#include <algorithm>
#include <cerrno>

#include "common/onebased.h"
#include "dhs/bufcom.h"
#include "dhs/dhpcom.h"
#include "dhs/dhs.h"
#include "dhs/dhscom.h"
#include "framework/file_open.h"
#include "framework/text.h"
#include "framework/units.h"
#include "shell/host.h"
#include "shell/word_files.h"

namespace tw::dhs {
namespace {

/// The buffer area, sized to LENGT words at its first use.
tw::Arr1<int32_t>& area() {
  tw::Arr1<int32_t>& a = BUFCOM.IBUF;
  if (a.size() == 0 && DHSCOM.LENGT > 0) a.resize(DHSCOM.LENGT, 0);
  return a;
}

}  // namespace

int32_t& buffer_word(int64_t i) {
  tw::Arr1<int32_t>& a = area();
  // The extended buffer area is addressed as if it lay directly behind the buffer area.
  if (i > a.size() && BUFCOM.IBUFX.size() > 0) return BUFCOM.IBUFX(i - a.size());
  return a(i);
}

int32_t* buffer_words(int64_t i, int64_t n) {
  tw::Arr1<int32_t>& a = area();
  const int64_t size = a.size();
  tw::Arr1<int32_t>& x = BUFCOM.IBUFX;
  // A run of words never straddles the two blocks; a run outside both is a fault.
  if (n >= 0 && i >= 1 && i + n - 1 <= size) return a.data() + (i - 1);
  if (n >= 0 && i > size && i - size + n - 1 <= x.size()) return x.data() + (i - size - 1);
  tw::index_fault("buffer area", static_cast<std::ptrdiff_t>(i), 1, static_cast<std::ptrdiff_t>(size + x.size()));
}

int64_t buffer_size() { return area().size(); }

void clear_buffer_area() { BUFCOM.IBUF = tw::Arr1<int32_t>(std::max<int32_t>(DHSCOM.LENGT, 0)); }

}  // namespace tw::dhs

namespace {

using tw::dhs::entry_word;
using tw::dhs::error_return;
using tw::dhs::iabs;
using tw::dhs::put;

/// Words of one file-table entry.
constexpr int64_t ENTRY = 19;

/// Sets IERR to CODE and ends ROUTINE's failure with the error-return lines
/// and the walkback.
void fail(std::string_view routine, int code) {
  DHSCOM.IERR = code;
  error_return(routine, code);
  WALK00();
}

/// True when the entry at file index INDU lies wholly inside the buffer area.
bool entry_fits(int64_t indu) { return indu >= 1 && indu + ENTRY - 1 <= tw::dhs::buffer_size(); }

/// The MD-file failure of a buffer area with AVAIL words left for buffers of
/// LNGTBF words.
void buffer_area_too_small(int64_t avail, int64_t lngtbf) {
  put("(5X,A,I8,A,A,I5,A)", {"*** BUFFER AREA", static_cast<long long>(avail), " WORDS TOO SMALL FOR", " BUFFER SIZE",
                             static_cast<long long>(lngtbf), " WORDS ***"});
  fail("MDOP00", -2);
}

}  // namespace

void MDOP00(int32_t nmdf, int32_t nwr, std::span<const int32_t> mnws, std::span<const int32_t> mmdfu,
            std::span<int32_t> mxlen) {
  DhsCom& c = DHSCOM;
  if (c.IERR < 0) return;
  tw::dhs::clear_buffer_area();
  c.NWR = nwr;
  const int64_t lngtbf = static_cast<int64_t>(nwr) + 5;
  c.NEXT = 1;
  c.NMDF = nmdf;
  const tw::Vec1<const int32_t> sector_code(mnws.data(), static_cast<std::ptrdiff_t>(mnws.size()));
  const tw::Vec1<const int32_t> unit_of(mmdfu.data(), static_cast<std::ptrdiff_t>(mmdfu.size()));
  const tw::Vec1<int32_t> max_length(mxlen.data(), static_cast<std::ptrdiff_t>(mxlen.size()));

  for (int32_t i = 1; i <= nmdf; ++i) {
    const int64_t indu = c.NEXT;
    const int32_t chain_head = static_cast<int32_t>(indu + ENTRY - 1);
    // An entry that would not fit is refused before it is written.
    if (!entry_fits(indu)) return buffer_area_too_small(c.LENGT - indu + 1, lngtbf);
    const int32_t unit = static_cast<int32_t>(std::min<int64_t>(iabs(unit_of(i)), INT32_MAX));
    const int32_t code = sector_code(i);
    if (unit == 0) {
      // A reserved IO packet: counted and indexed, no file.
      entry_word(indu, tw::dhs::E_MDXFER) = -1;
      entry_word(indu, tw::dhs::E_CODE) = DHPCOM.NIPRL;
      entry_word(indu, tw::dhs::E_SECCOD) = code;
      entry_word(indu, tw::dhs::E_FWD) = chain_head;
      entry_word(indu, tw::dhs::E_BWD) = chain_head;
      max_length(i) = 0;
      if (c.IPSWMD >= 0)
        put("(5X,A,I5,A,A,I4)", {"MD-FILE", i, " RESERVED IO PACKET", " WITH INDEX", static_cast<long long>(indu)});
      c.NEXT += ENTRY;
      continue;
    }
    if (code == 0) {
      put("(5X,A,I8,A)", {"*** MNWS(I)=0 I=", i, " ILLEGAL FOR STANDARD VERSION ***"});
      return fail("MDOP00", -6);
    }
    // Code below 0: a direct sector of -code words; 1: the block size; above 1: that sector.
    const int32_t sector =
        code < 0 ? static_cast<int32_t>(std::min<int64_t>(iabs(code), INT32_MAX)) : (code == 1 ? nwr : code);
    int32_t iu = unit;
    int32_t mxphys = 0;
    const int result = OPNS00(iu, sector, mxphys);
    if (result < 0) {
      put("(5X,A,I8,A)", {"*** FILE NOT ESTABLISHED. STATUS:", result, " WORDS ***"});
      return fail("MDOP00", -1);
    }
    entry_word(indu, tw::dhs::E_MDXFER) = 0;
    entry_word(indu, tw::dhs::E_CODE) = 1000 + DHPCOM.NIPRL % 1000;
    entry_word(indu, tw::dhs::E_SECCOD) = code;
    entry_word(indu, tw::dhs::E_MXPHYS) = mxphys;
    entry_word(indu, tw::dhs::E_BACK) = static_cast<int32_t>(indu);
    entry_word(indu, tw::dhs::E_FWD) = chain_head;
    entry_word(indu, tw::dhs::E_BWD) = chain_head;
    entry_word(indu, tw::dhs::E_HEAD) = 0;
    max_length(i) = mxphys;
    if (c.IPSWMD >= 0)
      put("(5X,A,I5,A,I4,A,I4,A,I12,A,A,I6)",
          {"MD-FILE", i, " OPENED ON UNIT", unit, " WITH INDEX", static_cast<long long>(indu), " MAX LENGTH=", mxphys,
           " WORDS", " AND BLOCKSIZE=", sector});
    c.NEXT += ENTRY;
  }

  // At least three buffers must fit behind the entries.
  const int64_t avail = static_cast<int64_t>(c.LENGT) - c.NEXT + 1;
  const int64_t buffers = lngtbf > 0 ? avail / lngtbf : 0;
  if (buffers <= 2) buffer_area_too_small(avail, lngtbf);
}

void SAOP00(int32_t nsf, std::span<const int32_t> mnwsr, std::span<const int32_t> msfu) {
  DhsCom& c = DHSCOM;
  if (c.IERR < 0) return;
  c.NSF = nsf;
  if (c.NEXT < 0) return fail("SAOP00", -4);
  if (c.NEXT == 0) {
    // No MD-file was opened: the table starts here.
    c.NEXT = 1;
    tw::dhs::clear_buffer_area();
  }
  const tw::Vec1<const int32_t> sector(mnwsr.data(), static_cast<std::ptrdiff_t>(mnwsr.size()));
  const tw::Vec1<const int32_t> unit_code(msfu.data(), static_cast<std::ptrdiff_t>(msfu.size()));

  for (int32_t i = 1; i <= nsf; ++i) {
    const int64_t indu = c.NEXT;
    if (!entry_fits(indu)) {
      put("(5X,A,I8,A,I4,A)",
          {"*** BUFFER AREA", static_cast<long long>(c.LENGT - indu + 1), " WORDS TOO SMALL FOR SAVE-FILE", i, " ***"});
      return fail("SAOP00", -1);
    }
    const int32_t code = unit_code(i);
    if (code == 0) {
      if (c.IPSWSA >= 0)
        put("(5X,A,I3,A,A,I4)", {"SAVE-FILE", i, " RESERVED IO PACKET", " WITH INDEX", static_cast<long long>(indu)});
      c.NEXT += ENTRY;
      entry_word(indu, tw::dhs::E_SECCOD) = sector(i);
      entry_word(indu, tw::dhs::E_MXPHYS) = 0;
      entry_word(indu, tw::dhs::E_BACK) = 0;
      continue;
    }
    // A positive code is a save file on tape (sequential), a negative one a direct file.
    const bool tape = code > 0;
    entry_word(indu, tw::dhs::E_SAVTAP) = tape ? -1 : 0;
    int32_t iu = code == INT32_MIN ? INT32_MAX : -code;
    int32_t mxphys = 0;
    const int32_t nws = sector(i);
    if (OPNS00(iu, nws, mxphys) < 0) return fail("SAOP00", -1);
    if (c.IPSWSA >= 0) {
      if (tape)
        put("(5X,A,I3,A,I4,A,I4,A,A,I6,A)",
            {"SAVE-FILE", i, " OPENED ON UNIT", code, " WITH INDEX", static_cast<long long>(indu), " ON MAGNETIC TAPE",
             " WITH BLOCKSIZE=", nws, " WORDS"});
      else
        put("(5X,A,I3,A,I4,A,I4,A,I10,A,A,I6,A)",
            {"SAVE-FILE", i, " OPENED ON UNIT", code, " WITH INDEX", static_cast<long long>(indu),
             " MAX LENGTH=", mxphys, " WORDS", " AND BLOCKSIZE=", nws, " WORDS"});
    }
    c.NEXT += ENTRY;
    entry_word(indu, tw::dhs::E_MXPHYS) = mxphys;
    entry_word(indu, tw::dhs::E_SECCOD) = nws;
    entry_word(indu, tw::dhs::E_BACK) = static_cast<int32_t>(indu);
    UCLW00(static_cast<int32_t>(indu));
  }
}

int OPNS00(int32_t& iu, int32_t nws, int32_t& mxphys) {
  const int32_t indu = DHSCOM.NEXT;
  int32_t istat = 5;
  const int32_t unit = static_cast<int32_t>(std::min<int64_t>(iabs(iu), INT32_MAX));
  const int result = ICAT00(indu, nws, mxphys, unit, "", istat, iu < 0 ? 1 : 2);
  iu = indu;
  return result;
}

int OPNN00(int32_t& iu, int32_t nws, int32_t& mxphys, std::string_view cname) {
  const int32_t indu = DHSCOM.NEXT;
  int32_t istat = 3;
  const int32_t unit = static_cast<int32_t>(std::min<int64_t>(iabs(iu), INT32_MAX));
  const int result = ICAT00(indu, nws, mxphys, unit, cname, istat, iu < 0 ? 1 : 2);
  if (result == 0) entry_word(indu, tw::dhs::E_LENGTH) = unit;
  iu = indu;
  return result;
}

int SWFL00(int32_t ival, int32_t ifile) {
  // The flags cover file numbers 1 to 100; other numbers keep nothing and
  // read as "autodetect wanted".
  const bool known = ifile >= 1 && ifile <= BUFCOM.ISWFL.size();
  if (ival != 0) {
    if (known) BUFCOM.ISWFL(ifile) = ival;
    return ival;
  }
  return known ? BUFCOM.ISWFL(ifile) : -2;
}

int DAOP00(std::string_view cname, int32_t istat) {
  if (istat != 1 || tw::trimmed(cname).empty()) return 0;
  const std::string name(tw::trimmed(cname));
  int ierrno = 0;
  int st = 0;
  tw::ReplaceFile(name, name + ".bak", ierrno, st);
  // A file that is not there has nothing to keep.
  if (st == 0 || st == 1) return 0;
  tw::dhs::MessageBuffer msg;
  msg.set(" *** ERROR ***, DAOP00 has detected CIO Rename  error:");
  msg.log_and_print();
  tw::dhs::set_errno_text(msg, ierrno);
  msg.log_and_print();
  return -205;
}

int UCLR00(int32_t indu) {
  entry_word(indu, tw::dhs::E_XSTAT) = 0;
  return 0;
}

int UCLW00(int32_t indu) {
  entry_word(indu, tw::dhs::E_XSTAT) = 0;
  return 0;
}

int USET00(int32_t indu) {
  entry_word(indu, tw::dhs::E_XSTAT) = -1;
  return 0;
}

int UGST00(int32_t i1, int32_t i2) {
  if (entry_word(iabs(i1), tw::dhs::E_XSTAT) < 0) return 0;
  int32_t& status = entry_word(iabs(i2), tw::dhs::E_XSTAT);
  const int32_t moved = status;
  status = 0;
  return moved;
}

int UNUM00(int32_t indu) {
  int32_t& status = entry_word(indu, tw::dhs::E_XSTAT);
  if (status >= 0) status = 0;
  return static_cast<int>(std::min<int64_t>(iabs(entry_word(indu, tw::dhs::E_LENGTH)), INT32_MAX));
}

int UCMT00(int32_t indu) {
  if (entry_word(indu, tw::dhs::E_IORG) != 2) return 0;
  int ierrno = 0;
  int st = 0;
  tw::CommitWordFile(entry_word(indu, tw::dhs::E_FD), ierrno, st);
  return st == 0 ? 0 : -1;
}

int UCLS00(int32_t indu) {
  int ierrno = 0;
  int st = 0;
  if (entry_word(indu, tw::dhs::E_IORG) == 2)
    tw::CloseWordFile(entry_word(indu, tw::dhs::E_FD), ierrno, st);
  else
    CLSFIL(entry_word(indu, tw::dhs::E_FD), st);
  return 0;
}

int UDAR00(int iop, int iu, int irec, int32_t* buf, int n) {
  if (iop != 1 && iop != 2) return -999;
  const std::size_t bytes = n > 0 ? static_cast<std::size_t>(n) * 4 : 0;
  const int ios =
      iop == 1 ? tw::units::write_direct(iu, irec, buf, bytes) : tw::units::read_direct(iu, irec, buf, bytes);
  // The end of the file, or a record that was never written, ends the data.
  return ios == tw::units::IOS_EOF ? -3 : ios;
}
