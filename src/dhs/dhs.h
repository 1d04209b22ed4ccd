// The data handling system: the bottom layer of the database library.
//
// Its state is in the areas DHSCOM (control words, error flag, trace levels),
// DHPCOM (I/O trace record and further settings), IDHSAV (settings kept for
// IDHS00 only) and BUFCOM (the buffer area with the file table, and the
// byte-order flags), all under src/dhs; tw::reset_all_areas() gives a clean
// library.
//
// Conventions every routine of the library follows:
//  - IERR of DHSCOM is the error flag: 0 good, negative the code of the
//    routine that failed; the routines that say so do nothing while it is
//    negative;
//  - every line goes to the print unit IW of DHSCOM when that unit is open,
//    else to the run's print file NPRT (tw::dhs::print_unit());
//  - a failure ends with the error-return lines (tw::dhs::error_return) and
//    the walkback WALK00; entry and exit traces use tw::dhs::trace_line;
//  - a single failure line is built in a 131-character message buffer,
//    written to the message log with CMSG00, then printed with PRNT00.
//
// Word pointers of direct transfers count 4-byte words from 0 (byte offset
// 4 x pointer, 64-bit).  A file is addressed by its file index INDU, the
// buffer-area index of its 19-word entry; where a routine serves two
// directions, the sign of INDU selects the direction.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "framework/fortran_format.h"

namespace tw::dhs {

/// Length of the message buffers of the library routines.
constexpr int MSG_LEN = 131;
/// Entry words of the file table, by offset from INDU.
enum EntryWord : int {
  E_LENGTH = 0,   ///< length word of the file (negative: length unknown at opening)
  E_RECPTR = 1,   ///< record pointer of a sequential file (1-based word position)
  E_UNIT = 2,     ///< I/O unit number given by the caller
  E_NWS = 3,      ///< sector size in words
  E_IORG = 4,     ///< 1 sequential unformatted, 2 direct-access word file
  E_XSTAT = 5,    ///< transfer status: -1 none pending, else words moved since cleared
  E_FD = 6,       ///< descriptor of a direct file, unit of a sequential one
  E_SAVTAP = 9,   ///< save files: -1 on tape (sequential), 0 direct
  E_MDXFER = 10,  ///< MD-file transfer word
  E_WBEHND = 11,  ///< -B while buffer B is written behind
  E_CODE = 12,    ///< MD-file item code
  E_SECCOD = 13,  ///< sector-size code given for the file
  E_MXPHYS = 14,  ///< largest length the file may reach
  E_BACK = 15,    ///< INDU itself (back pointer from the chain head)
  E_FWD = 16,     ///< forward link of the file's buffer chain
  E_BWD = 17,     ///< backward link of the file's buffer chain
  E_HEAD = 18,    ///< chain head; holds the file's high-water mark
};
/// Largest length of a direct and of a sequential file, in words.
constexpr int32_t MXPHYS_DIRECT = 2147483640;
constexpr int32_t MXPHYS_SEQUENTIAL = 1000000000;

/// The unit that library lines go to: IW when it is open, else NPRT.
int print_unit();
/// Writes LINE as one record on the print unit.
void put_line(std::string_view line);
/// Formats ARGS by FORMAT and writes the records on the print unit.
void put(std::string_view format, std::initializer_list<tw::fmt::Arg> args = {});

/// The error-return lines of ROUTINE: three empty lines, " *** ERROR RETURN
/// FROM " ROUTINE " ***", an empty line and "     ERROR FLAG =" with CODE in
/// WIDTH columns (3; HCHK02 uses 5).  The caller sets IERR, adds its own
/// lines and calls WALK00.
void error_return(std::string_view routine, int code, int width = 3);
/// An entry or exit trace: an empty line, five blanks, WORD ("ENTERING" or
/// "LEAVING"), a blank and ROUTINE, then " : " and ARGS when ARGS is not empty.
void trace_line(std::string_view word, std::string_view routine, std::string_view args = {});

/// Word I (1-based, 64-bit) of the buffer area; the area is sized to LENGT
/// words at its first use.
int32_t& buffer_word(int64_t i);
/// Number of words the buffer area holds (LENGT once in use).
int64_t buffer_size();
/// Clears the buffer area to LENGT words of 0 (no words when LENGT is below 1).
void clear_buffer_area();
/// Word OFFSET (an EntryWord) of the file-table entry at file index INDU.
inline int32_t& entry_word(int64_t indu, int offset) { return buffer_word(indu + offset); }
/// |V| of a 4-byte word, as a 64-bit value (the most negative word included).
inline int64_t iabs(int32_t v) { return v < 0 ? -static_cast<int64_t>(v) : v; }

/// A 131-character message buffer of a library routine.
class MessageBuffer {
 public:
  MessageBuffer() : text_(MSG_LEN, ' ') {}
  /// The buffer blank, then TEXT from column COL (1-based), cut at the buffer's end.
  void set(std::string_view text, int col = 1);
  /// Replaces the first five characters by " *** ".
  void mark();
  /// Writes the first N characters to the message log (CMSG00); the whole
  /// buffer when N is 0 or less.
  void log(int n = 0) const;
  /// Prints the first N characters (PRNT00, which blanks the buffer); the
  /// whole buffer when N is 0 or less.
  void print(int n = 0);
  /// log(N), then print(N).
  void log_and_print(int n = 0) {
    log(n);
    print(n);
  }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

/// The system's text for errno IERRNO placed from column 6 of BUF, cut at
/// its first NUL.
void set_errno_text(MessageBuffer& buf, int ierrno);

}  // namespace tw::dhs

// ---- parameters ------------------------------------------------------------

/// Sets (IOP 1) or reads (IOP 2) the parameter named CPAR (compared
/// blank-padded and case-sensitive); confirmations and refusals are printed,
/// no error flag is set.
void IDHS00(std::string_view cpar, int32_t& ipar, int iop);

// ---- library print, I/O trace, walkback and message log --------------------

/// Prints the first min(L, 131) characters of LINE on the print unit (an
/// empty line when L is 0 or less; two warning lines first when L exceeds
/// 132) and blanks LINE.
void PRNT00(std::string& line, int l);
/// One I/O-trace line for operation code IOP (1-9) with the trace record of
/// DHPCOM, counted; a header before the first and every 25th line.
void IOTR02(int iop);
/// The walkback after an error: the framework's WALKBK.
void WALK00();
/// One message line for the message log; without a log unit it is printed
/// after " ROUTINE CMSG00 CALLED:".
void CMSG00(std::string_view text);
/// CMSG00 of N characters held in 4-character words ((N + 3) / 4 words, at
/// most 15) taken bit for bit.
void CMSG00(int n, const int32_t* words);
/// Prints a blank and LINE (120 characters) and appends LINE to the message log.
void MSGA00(std::string_view line);
/// Prints " DUMMY ROUTINE MSGW00 CALLED:"; returns 0.
int MSGW00();

// ---- file table and file opening -------------------------------------------

/// Opens a file and writes its entry at file index INDU (NEXT is not
/// advanced).  ISTAT on entry 1 NEW, 2 OLD, 3 UNKNOWN, 5 SCRATCH, 6 READ; on
/// return 0 (sequential, or an empty OLD/READ direct file), 3 a direct file
/// with data, 4 an empty one, 5 scratch, 6 a byte-swapped OLD file (read
/// only).  IORG 1 sequential unformatted, 2 direct word file.  Returns 0 or a
/// negative code; no entry is written after a failure.
int ICAT00(int32_t indu, int32_t nws, int32_t& mxphys, int32_t iu, std::string_view cname, int32_t& istat,
           int32_t iorg);
/// ICAT00 under its second name.
int OPNX00(int32_t indu, int32_t nws, int32_t& mxphys, int32_t iu, std::string_view cname, int32_t& istat,
           int32_t iorg);
/// Opens an unnamed scratch file at NEXT (sequential for IU below 0, direct
/// otherwise, unit |IU|); IU returns the file index.
int OPNS00(int32_t& iu, int32_t nws, int32_t& mxphys);
/// Opens the named file CNAME with status UNKNOWN at NEXT (organisation by
/// the sign of IU); IU returns the file index and the length word holds |IU|.
int OPNN00(int32_t& iu, int32_t nws, int32_t& mxphys, std::string_view cname);
/// Clears the buffer area and opens the NMDF MD-files: MNWS(i) the sector
/// code, MMDFU(i) the unit (0 reserves an IO packet); MXLEN(i) receives the
/// largest length.  Reports through IERR.
void MDOP00(int32_t nmdf, int32_t nwr, std::span<const int32_t> mnws, std::span<const int32_t> mmdfu,
            std::span<int32_t> mxlen);
/// Opens the NSF save files behind the MD-files: MNWSR(i) the sector size,
/// MSFU(i) the unit code (above 0 tape, below 0 direct on -MSFU(i), 0 an IO
/// packet).  Reports through IERR.
void SAOP00(int32_t nsf, std::span<const int32_t> mnwsr, std::span<const int32_t> msfu);
/// IVAL not 0: stores IVAL as the byte-order flag of file number IFILE and
/// returns it; IVAL 0: returns the stored flag.
int SWFL00(int32_t ival, int32_t ifile);
/// For ISTAT 1 (NEW) and a CNAME not blank: keeps an existing CNAME as
/// CNAME.bak.  Returns 0 or -205.
int DAOP00(std::string_view cname, int32_t istat);

/// Transfer status: word +5 := 0.
int UCLR00(int32_t indu);
int UCLW00(int32_t indu);
/// Transfer status: word +5 := -1.
int USET00(int32_t indu);
/// Unless word +5 of entry |I1| is below 0: word +5 of entry I2, which is
/// cleared; else 0.
int UGST00(int32_t i1, int32_t i2);
/// Clears word +5 when it is 0 or more; returns |word +0|.
int UNUM00(int32_t indu);
/// Commits a direct file to disk; 0, or -1 when the commit fails.
int UCMT00(int32_t indu);
/// Closes the file of the entry; 0.
int UCLS00(int32_t indu);
/// Direct-access unformatted record IREC of N words on I/O unit IU: IOP 1
/// writes, 2 reads.  Returns the I/O status, -3 for a record beyond the end,
/// -999 for another IOP.
int UDAR00(int iop, int iu, int irec, int32_t* buf, int n);

// ---- direct and sequential transfers ----------------------------------------

/// Direct transfer of NW words between BUF and file |INDU| at the 0-based
/// word pointer IP: INDU above 0 writes (rounded up to whole sectors), below
/// 0 reads.  INDC's transfer status counts the words.  Returns the words
/// moved, -3 at the end of the data, or a negative code.
int IOUT00(int32_t indu, int32_t nw, int32_t* buf, int32_t ip, int32_t indc);
/// IOUT00 with the opposite sign rule: INDU above 0 reads, below 0 writes.
int IINP00(int32_t indu, int32_t nw, int32_t* buf, int32_t ip, int32_t indc);
/// One record of NWS words between BUF and the sequential file |INDU|:
/// INDU above 0 writes, below 0 reads.  Returns NWS or a negative I/O status.
int ITPO00(int32_t indu, int32_t* buf);
/// ITPO00 with the opposite sign rule: INDU above 0 reads, below 0 writes.
int ITPI00(int32_t indu, int32_t* buf);
/// Rewinds the sequential file |INDU|; 0 or a negative I/O status.
int ITPR00(int32_t indu);
/// Backspaces the sequential file |INDU| by one record; 0 or a negative I/O status.
int ITPB00(int32_t indu);
