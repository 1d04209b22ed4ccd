// Direct and sequential transfers between memory and a file of the file table.
//
// Direct files are read and written through the word-file layer in whole
// sectors at a 0-based word pointer; sequential files one record of NWS words
// at a time on their unit.  Each routine serves both directions: the sign of
// the file index selects it, and the twins IOUT00/IINP00 and ITPO00/ITPI00
// differ only in the sign rule.  Messages name the direction by the output
// routine for writes and by the input routine for reads, whichever twin runs.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "dhs/dhs.h"
#include "dhs/dhscom.h"
#include "framework/file_open.h"
#include "framework/text.h"
#include "framework/units.h"
#include "shell/word_files.h"

namespace {

using tw::dhs::E_FD;
using tw::dhs::E_LENGTH;
using tw::dhs::E_NWS;
using tw::dhs::E_RECPTR;
using tw::dhs::E_UNIT;
using tw::dhs::E_XSTAT;
using tw::dhs::entry_word;
using tw::dhs::iabs;
using tw::dhs::MessageBuffer;
using tw::dhs::put_line;

/// A 64-bit word count or position kept in a 4-byte entry word.
int32_t word32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

/// Adds WORDS to the transfer status of file INDC, unless no transfer is being counted.
void count_words(int32_t indc, int64_t words) {
  if (indc == 0) return;
  int32_t& status = entry_word(iabs(indc), E_XSTAT);
  if (status >= 0) status = word32(status + words);
}

// ---- direct transfers --------------------------------------------------------

/// An argument failure of IOUT00/IINP00: the error line by direction, the
/// message logged, marked with " *** " and printed.
void argument_report(bool write, MessageBuffer& msg) {
  put_line(write ? " ** ERROR ** : Error detected in IOUT00 "
                 : " ** ERROR ** : Error detected in IOUT00( module IINP00) ");
  msg.log();
  msg.mark();
  msg.print();
}

/// A failed transfer of IOUT00/IINP00; returns the result, -7 (and IERR -7)
/// when the disk is full.
int transfer_report(bool write, int result, int ndone, int fd, int32_t ip, int64_t asked, int ierrno) {
  MessageBuffer msg;
  msg.set(tw::fmt::line(
      write ? "(5X,A,I5,A,I10,A,I15,A,I10,A,I10)" : "(5X,A,I5,A,I5,A,I15,A,I10,A,I10)",
      {write ? "Error status from direct access CIO write:" : "Error status from direct access CIO read:", ndone,
       " File", fd, " Pointer", ip, " Length", static_cast<long long>(asked), " Errno:", ierrno}));
  put_line(write ? " *** ERROR ***  Error detected in IOUT00 "
                 : " *** ERROR ***  Error detected in IOUT00( module IINP00) ");
  msg.log();
  msg.mark();
  msg.print();
  tw::dhs::set_errno_text(msg, ierrno);
  msg.log_and_print();
  if (ierrno == ENOSPC) {
    DHSCOM.IERR = -7;
    return -7;
  }
  return result;
}

/// Writes the NW words of BUF at IP rounded up to WANT words (whole
/// sectors of NWS).  The short last sector is staged in a buffer of its own,
/// padded with zeros, so that nothing is read beyond the caller's array.
void write_sectors(int fd, int32_t* buf, int32_t nw, int64_t want, int32_t nws, int32_t ip, int& ierrno, int& ndone) {
  if (want == nw) return tw::TransferWords(fd, 1, ip, nw, buf, ierrno, ndone);
  const int64_t full = nw - nw % nws;
  int done = 0;
  if (full > 0) {
    tw::TransferWords(fd, 1, ip, static_cast<int>(full), buf, ierrno, done);
    if (done != full) {
      ndone = done;
      return;
    }
  }
  if (ip + full > INT32_MAX) {
    // The tail would start beyond the largest word pointer.
    ierrno = EFBIG;
    ndone = -1;
    return;
  }
  std::vector<int32_t> tail(static_cast<std::size_t>(nws), 0);
  std::copy(buf + full, buf + nw, tail.begin());
  int more = 0;
  tw::TransferWords(fd, 1, static_cast<int>(ip + full), nws, tail.data(), ierrno, more);
  ndone = more < 0 ? more : done + more;
}

int direct_transfer(bool write, int32_t indu, int32_t nw, int32_t* buf, int32_t ip, int32_t indc) {
  MessageBuffer msg;
  if (indu == 0) {
    msg.set(tw::fmt::line("(5X,A,I10)", {"INDU equal 0 ", indu}));
    argument_report(write, msg);
    return -1;
  }
  const int64_t file = iabs(indu);
  const int32_t nws = entry_word(file, E_NWS);
  if (nws < 1 || ip % nws != 0) {
    msg.set(tw::fmt::line("(5X,A,I10)", {"Transfer address not at start of sector : ", ip}));
    argument_report(write, msg);
    return -1;
  }
  if (nw == 0) {
    // Callers never pass 0 and compare the result with the count asked; no word moved.
    msg.set("     Warning: Called with zero words");
    argument_report(write, msg);
    return 0;
  }
  const int fd = entry_word(file, E_FD);
  int32_t& length = entry_word(file, E_LENGTH);
  int ierrno = 0;
  int ndone = 0;

  if (write) {
    // Whole sectors only: the count is rounded up.
    const int64_t want = nw > 0 && nw % nws != 0 ? (static_cast<int64_t>(nw) / nws + 1) * nws : nw;
    write_sectors(fd, buf, nw, want, nws, ip, ierrno, ndone);
    if (ndone <= 0) return transfer_report(true, ndone == 0 ? -100 : ndone, ndone, fd, ip, want, ierrno);
    count_words(indc, ndone);
    const int64_t end = static_cast<int64_t>(ip) + ndone;
    if (length >= 0 && end > length)
      length = word32(end);
    else if (length < 0 && end > iabs(length))
      length = word32(-end);
    return ndone;
  }

  // A read takes no more than the data written; a length not known (negative) limits nothing.
  const int64_t end_asked = static_cast<int64_t>(ip) + nw;
  if (nw > 0 && length >= 0 && ip >= length) return -3;
  const int64_t ask = length >= 0 && end_asked > length ? length - static_cast<int64_t>(ip) : nw;
  tw::TransferWords(fd, 0, ip, static_cast<int>(ask), buf, ierrno, ndone);
  if (ndone == 0) return -3;
  if (ndone < 0) return transfer_report(false, ndone, ndone, fd, ip, ask, ierrno);
  count_words(indc, ndone);
  const int64_t end = static_cast<int64_t>(ip) + ndone;
  if (length < 0 && end > iabs(length)) length = word32(-end);
  return ndone;
}

// ---- sequential transfers ------------------------------------------------------

/// Logs and prints the text of I/O status IOS from column 6, up to its last
/// non-blank character when TRIM is set.
void status_text_report(MessageBuffer& msg, int ios, bool trim) {
  std::string text(72, ' ');
  IOSTXT(ios, text);
  msg.set(text, 6);
  msg.log_and_print(trim ? tw::LENTXT(msg.text()) : 0);
}

int sequential_transfer(bool write, int32_t indu, int32_t* buf) {
  const int64_t file = iabs(indu);
  const int32_t unit = entry_word(file, E_UNIT);
  const int32_t nws = entry_word(file, E_NWS);
  const int64_t bytes = static_cast<int64_t>(std::max<int32_t>(nws, 0)) * 4;
  int ios = 0;
  if (write) {
    tw::units::RecordWriter rec;
    rec.bytes(buf, static_cast<std::size_t>(bytes));
    ios = tw::units::write_record(unit, rec);
  } else {
    tw::units::RecordReader rec;
    ios = tw::units::read_record(unit, rec);
    // A record shorter than a sector cannot fill the caller's NWS words.
    if (ios == 0 && rec.size() < static_cast<std::size_t>(bytes)) ios = tw::units::IOS_RECORD_LENGTH;
    if (ios == 0) std::memcpy(buf, rec.buffer().data(), static_cast<std::size_t>(bytes));
  }
  if (ios != 0) {
    MessageBuffer msg;
    msg.set(tw::fmt::line("(5X,A,I10,A,I10)", {write ? "Error writing on unit : " : "Error reading on unit:", unit,
                                               write ? ". Status is :" : ". Status is:", ios}));
    put_line(write ? " *** ERROR ***  Error detected in ITPO00" : " *** ERROR ***  Error detected in ITPI00");
    msg.log();
    msg.mark();
    msg.print();
    status_text_report(msg, ios, true);
    return ios > 0 ? -ios : ios;
  }
  count_words(indu, nws);
  int32_t& length = entry_word(file, E_LENGTH);
  int32_t& record = entry_word(file, E_RECPTR);
  const int64_t last = static_cast<int64_t>(record) + nws - 1;  // the last word of this record
  if (write)
    length = word32(last);
  else if (length < 0 && last > iabs(length))
    length = word32(-last);
  record = word32(static_cast<int64_t>(record) + nws);
  return nws;
}

/// A failed rewind or backspace: the line marked, logged and printed, then
/// the status text in full.
int positioning_report(std::string_view what, std::string_view header, int32_t unit, int ios) {
  MessageBuffer msg;
  msg.set(tw::fmt::line("(5X,A,I10,A,I10)", {what, unit, ". Status is:", ios}));
  put_line(header);
  msg.mark();
  msg.log_and_print();
  status_text_report(msg, ios, false);
  return ios > 0 ? -ios : ios;
}

}  // namespace

int IOUT00(int32_t indu, int32_t nw, int32_t* buf, int32_t ip, int32_t indc) {
  return direct_transfer(indu > 0, indu, nw, buf, ip, indc);
}

int IINP00(int32_t indu, int32_t nw, int32_t* buf, int32_t ip, int32_t indc) {
  return direct_transfer(indu < 0, indu, nw, buf, ip, indc);
}

int ITPO00(int32_t indu, int32_t* buf) { return sequential_transfer(indu > 0, indu, buf); }

int ITPI00(int32_t indu, int32_t* buf) { return sequential_transfer(indu < 0, indu, buf); }

int ITPR00(int32_t indu) {
  const int64_t file = iabs(indu);
  const int32_t unit = entry_word(file, E_UNIT);
  const int ios = tw::units::rewind(unit);
  if (ios != 0)
    return positioning_report("Error rewinding unit:", "  ** ERROR **   Error detected in ITPR00", unit, ios);
  entry_word(file, E_RECPTR) = 1;
  return 0;
}

int ITPB00(int32_t indu) {
  const int64_t file = iabs(indu);
  const int32_t unit = entry_word(file, E_UNIT);
  const int ios = tw::units::backspace(unit);
  // "backspaceing" is the message as it has always read.
  if (ios != 0)
    return positioning_report("Error backspaceing unit:", "  ** ERROR **  Error detected in ITPB00", unit, ios);
  int32_t& record = entry_word(file, E_RECPTR);
  const int64_t back = static_cast<int64_t>(record) - entry_word(file, E_NWS);
  record = back > 0 ? word32(back) : 1;
  return 0;
}
