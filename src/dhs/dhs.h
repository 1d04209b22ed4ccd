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
/// The first lines of an error return: three empty lines, " *** ERROR
/// RETURN FROM " ROUTINE " ***" and an empty line.
void error_header(std::string_view routine);
/// Five blanks, LABEL ("ERROR FLAG =", "STATUS FLAG ="), CODE in WIDTH
/// columns and TAIL.
void flag_line(std::string_view label, int code, int width = 3, std::string_view tail = {});
/// The line " *** WARNING FROM " ROUTINE " ***".
void warning_header(std::string_view routine);
/// An entry or exit trace: an empty line, five blanks, WORD ("ENTERING" or
/// "LEAVING"), a blank and ROUTINE, then " : " and ARGS when ARGS is not empty.
void trace_line(std::string_view word, std::string_view routine, std::string_view args = {});

/// Word I (1-based, 64-bit) of the buffer area; the area is sized to LENGT
/// words at its first use.  Indices beyond it reach the extended area.
int32_t& buffer_word(int64_t i);
/// The N words from word I of the buffer area (or of the extended area that
/// BUOP01 addresses behind it) as one run; a run outside both aborts.
int32_t* buffer_words(int64_t i, int64_t n);
/// Number of words the buffer area holds (LENGT once in use); the extended
/// area, when there is one, follows it.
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

/// Size of the pool's hashing table for N buffers: the smallest prime above
/// 3 N + 1, found by trial division (11 for N = 2).
int64_t hash_table_size(int64_t n);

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

// ---- buffer pool -------------------------------------------------------------
//
// Files are named to the pool by their chain head X = INDU + 18 (the last
// word of the entry, which holds the file's high-water mark: one more than
// the highest 0-based address written through the pool).  Callers give
// 1-based word addresses.

/// Lays the pool out behind NEXT: the free chain's head H, the hashing table
/// and as many buffers of NWR + 5 words as leave 199 words free at the top;
/// the extended area (DHSBUF, or LENEXT words) adds its buffers.  Afterwards
/// NEXT is the first buffer B0 and NBUF the number of buffers.  Reports
/// through IERR (-5 for fewer than 3 buffers).
void BUOP01();
/// Reads NW words from the 1-based address IP of MD-file X into BUF.
/// Returns NW, or the negative code also left in IERR (-20 a read ending
/// more than one word beyond the high-water mark, -3 a block read failed,
/// -4 a bad argument, -6 no buffer, -7 disk full, -9 a negative high-water
/// mark); IP returns the address after the last word moved.
int IBRD02(int32_t x, int32_t nw, int32_t* buf, int32_t& ip);
/// Writes NW words of BUF at the 1-based address IP of MD-file X, raising the
/// high-water mark; results as IBRD02 (-4 also for a write beyond the file's
/// largest length).
int IBWT02(int32_t x, int32_t nw, int32_t* buf, int32_t& ip);
/// The buffered blocks of chain X in the N words from the 0-based address A:
/// the buffer holding A (N := 0, the buffer becomes the most recently used),
/// else minus the buffer of the first later buffered block (N := its distance
/// from A), else 0.  IOPT is not used.
int32_t IBTS02(int32_t x, int32_t a, int32_t iopt, int32_t& n);
/// A buffer for chain X, linked at its most recently used end, free and
/// unhashed: the buffer IBUF when above 0, else the next free one, else the
/// least recently used first buffer of the chains (B0 unless another is
/// strictly older); a modified block is written back first.  Negative on a
/// failure (-255 an inconsistent hashing table).  LAD and IDUM are not used.
int32_t IBGT02(int32_t x, int32_t lad, int32_t ibuf, int32_t idum);
/// An IO packet for chain X: a copy of the file's entry taken from the
/// reserve above the last buffer and linked into the chain; its index X',
/// or -6 (and IERR -6) when the reserve is full.
int32_t BFSL02(int32_t x);
/// Brings MD-file N (bit 30 ignored) up to date on disk: the high-water mark
/// into its "SCRATCH" record, every modified buffer written, the file
/// committed, then the same for the file that continues it.  Reports through
/// IERR.
void FLSH02(int32_t n);
/// Prints the statistics of the hashing table and checks every chain against
/// it, mending entries that lost their index; IERR -255, -204 or -211 on an
/// inconsistency.
void HCHK02(int32_t ifile);
/// Moves N from the buffer counter of owner code IFROM to that of ITO (+X
/// modified, -X clean, 0 none).
void BCNT02(int32_t ifrom, int32_t ito, int32_t n);
/// Copies N words from FROM to TO (source first); nothing for N of 0 or less.
void WCPY00(const int32_t* from, int32_t* to, int32_t n);

// ---- CD-arrays ----------------------------------------------------------------
//
// CD-arrays 1 .. NCDA, word positions from 1, stored in blocks of NWR words
// (NWR - 3 data words each) on the Master-file and the CD-file.

/// Opens the CD storage behind the MD-file and save-file entries: MCDFU(1)
/// and MCDFU(2) the units of the Master-file and the CD-file (either 0: no
/// storage, NEXT only advances past the room of its entries).  A negative
/// NCDA re-opens (the directories on the files are kept) and is returned
/// positive.  Reports through IERR.
void CDOP00(int32_t& ncda, int32_t nwr, std::span<const int32_t> mcdfu);
/// Reads NW words of CD-array IA from position IP into ARRAY; IP advances.
/// A read ending beyond the array's high-water mark is refused, unless the
/// transfer before it was a write.
void NCDR01(int32_t ia, int32_t& ip, int32_t nw, int32_t* array);
/// Writes NW words of ARRAY into CD-array IA from position IP, raising its
/// high-water mark; IP advances.
void NCDW01(int32_t ia, int32_t& ip, int32_t nw, int32_t* array);
/// The word at position IP of CD-array IA; 0 after a failure.
int32_t ICDR00(int32_t ia, int32_t ip);
/// Fills NW words of CD-array IARR from position IP with ICD; IP advances.
void CDAC01(int32_t iarr, int32_t& ip, int32_t nw, int32_t icd);
/// Allocates NW words of CD-array IARR from its first free element (held in
/// CD-array 10) and returns their position; NW 0 returns the first free
/// element unchanged.  0 after a failure or the warning of a pointer not
/// above 0 (IERR 2).
int32_t IACD03(int32_t iarr, int32_t nw);
/// Gives the area IP .. IP + NW - 1 of CD-array IARR back: only the last
/// area handed out moves the first free element back.
void RECD03(int32_t iarr, int32_t ip, int32_t nw);
/// Words still free in CD-array IA from position IP on: those left in the
/// blocks that hold its data, and NWR - 3 for each whole block still free on
/// the CD-file.
int32_t CDSP01(int32_t ia, int32_t ip);
/// Brings the block of CD-array IA holding position JJ into a buffer (made,
/// zero-filled, when it does not exist yet); returns the buffer index, also
/// in INDI, or -4 when no block can be placed and -1 after another failure.
int IWRB01(int32_t ia, int32_t jj, int32_t& indi);

// ---- MD-file word transfers ----------------------------------------------------
//
// MD-file IFILE (1 .. NMDF) is the entry INDU = 1 + 19 (IFILE - 1).  Its item
// size t is the file code mod 1000; MAWS02 and MARS02 count in words, the
// item routines in items of t words (item IPT covers the words (IPT - 1) t + 1
// to IPT t).  A positive sector code sends every transfer through the buffer
// pool, a negative one straight to the file in whole sectors.  Status through
// IERR; nothing is done while IERR is negative; every call leaves the
// transfer direction of CDSCOM at 2 (a read).  IPT returns advanced on success.

/// Writes NW items of A at item pointer IPT.
void MAWT02(int32_t ifile, int32_t& ipt, int32_t nw, const void* a);
/// MAWT02 for an integer array.
void MAWI02(int32_t ifile, int32_t& ipt, int32_t nw, const int32_t* ia);
/// Writes NW words of A at word pointer IPT.
void MAWS02(int32_t ifile, int32_t& ipt, int32_t nw, const void* a);
/// Reads NW words from word pointer IPT into A.
void MARS02(int32_t ifile, int32_t& ipt, int32_t nw, void* a);
/// Reads NW items from item pointer IPT into A.
void MARD02(int32_t ifile, int32_t& ipt, int32_t nw, void* a);
/// MARD02 into an integer array.
void MARI02(int32_t ifile, int32_t& ipt, int32_t nw, int32_t* ia);
/// The file kind: file code / 1000 (1 an opened MD-file, 0 a reserved IO packet).
int32_t MDIP02(int32_t ifile);
/// The item size t: file code mod 1000.
int32_t MDPR02(int32_t ifile);
/// Items per sector with the sign of the sector code (at least 1 in size);
/// 0 when the entry has no file.
int32_t NWSI02(int32_t ifile);

// ---- allocation accounts ---------------------------------------------------------
//
// CD-array 10 holds the global allocation record (words 1-10), the ten-word
// account of MD-file i at 10 i + 1, the CD-array account (one word per
// CD-array, from 10 NMDF + 11) and the free-area blocks of LB = NWR - 3
// words from FA0 on.  Areas are counted in items and rounded up to whole
// sectors.  The allocation and release routines clear a positive IERR when
// they start; a refused release leaves a warning value (1, 2) in IERR, an
// allocation from the reserve the warning value 3.

/// Account words, by their position in the ten-word account.
enum AccountWord : int {
  A_STATE = 1,  ///< 1 an allocation file, 0 a non-allocation file
  A_ISAV = 2,   ///< save pointer of the account (not used by allocation)
  A_IPSL1 = 3,  ///< start of the current free area, 0 when none
  A_IPSL2 = 4,  ///< end (exclusive) of the current free area
  A_IPL1 = 5,   ///< first item after the allocated part of the file
  A_IPL2 = 6,   ///< allocation limit: the first item that may not be allocated
  A_IPLU = 7,   ///< lowest item available for allocation
  A_IPRFI = 8,  ///< position in CD-array 10 of the file's first free-area block
};

namespace tw::dhs {
/// True when CD-array 10 with the allocation accounts exists: the CD storage
/// is on its two files and holds at least 10 arrays.
bool accounts_exist();
/// FA0, the position of the first preset free-area block in CD-array 10,
/// for block size L, NMD MD-files and NCDA CD-arrays.
int64_t first_free_block(int64_t l, int64_t nmd, int64_t ncda);
/// The shared work area of NWORK words (sized, or grown, on use).
int32_t* work_area();
}  // namespace tw::dhs

/// Lays CD-array 10 out for a new database: NWR the block size, MMDFU(i) the
/// unit of MD-file i (positive: an allocation file), MXLEN(i) its largest length.
void ALOP03(int32_t nwr, std::span<const int32_t> mmdfu, std::span<const int32_t> mxlen);
/// Refreshes the block length and the allocation limits of an existing CD-array 10.
void ALRE03(int32_t nwr, std::span<const int32_t> mmdfu, std::span<const int32_t> mxlen);
/// Item pointer of a new area of NW items on MD-file |IFILE|, 0 on failure.  A
/// negative IFILE keeps the top fifth of the file in reserve and lets the area
/// fall on a following compatible MD-file; IFILE returns the file used.
int32_t IAMS03(int32_t& ifile, int32_t nw);
/// IAMS03 (for integer data).
int32_t IAMI03(int32_t& ifile, int32_t nw);
/// IAMS03 for NW units of t items, the pointer returned in those units.
int32_t IAMD03(int32_t& ifile, int32_t nw);
/// Gives the area of NW items at item pointer IP of MD-file IFILE back.
void REMS03(int32_t ifile, int32_t ip, int32_t nw);
/// REMS03 (for integer data).
void REMI03(int32_t ifile, int32_t ip, int32_t nw);
/// REMS03 with IP and NW in units of t items; warns for an entry without a
/// file or a non-allocation file.
void REMD03(int32_t ifile, int32_t ip, int32_t nw);
/// Stores the free area [S, E) of MD-file IFILE: as its current free area
/// when it has none, else in the first room of its free-area list.
void FRAL03(int32_t ifile, int32_t s, int32_t e);
/// Moves the listed free area with the highest start into the current free area.
void FRRE03(int32_t ifile);
/// Prints the account of MD-file IFILE with its free areas.
void ALDP03(int32_t ifile);

// ---- filling an MD-file area -----------------------------------------------------

/// Writes the integer I into NW items from item pointer IP of MD-file IFILE;
/// IP returns advanced as by MAWI02.  Errors are reported as -1.
void MDCI02(int32_t ifile, int32_t& ip, int32_t nw, int32_t i);

// ---- opening the system ------------------------------------------------------------
//
// OPEN00 opens the system once, before any other routine: the MD-files and
// save files, the CD storage, the buffer pool, the allocation accounts and
// the header chain of every buffered MD-file (dhs/header_chain.h).

/// Opens the system with NCDA CD-arrays (0-200), NMDF MD-files (0-25) and
/// NSF save files (0-25; negative: re-open mode with -NSF files, written back
/// positive).  NWR the block size (1 or less: the current one; returned as
/// the one in effect), MNWSR(i) the save files' sectors, MNWS(i) the MD-files'
/// sector codes, MCDFU the Master-file and CD-file units, MMDFU(i) the
/// MD-file units (positive: an allocation file), MSFU(i) the save files' unit
/// codes.  Returns IERR of DHSCOM: 0, -1 an opener failed, -2 NCDA (or below
/// 10 with allocation files), -3 NMDF, -4 NSF, -5 NWR, -6 a save-file sector,
/// -8 a negative CD unit.
int32_t OPEN00(int32_t& ncda, int32_t& nmdf, int32_t& nsf, int32_t& nwr, std::span<const int32_t> mnwsr,
               std::span<const int32_t> mnws, std::span<const int32_t> mcdfu, std::span<const int32_t> mmdfu,
               std::span<const int32_t> msfu);
/// The version line of 30 characters: "TAVREK ", the version, "/", the build
/// date and "/DP" (TEXT keeps its size).
void VERS00(std::string& text);
namespace tw::dhs {
/// The fixed texts of a library's identification.
struct Identification {
  std::string_view name, title, version;
};
/// The six identification texts: ID's name, title and version, two texts of
/// one blank, and the release date as day-month-year with the month in
/// upper case, each filled to its own size.
void fill_identification(const Identification& id, std::string& name, std::string& title, std::string& version,
                         std::string& x1, std::string& x2, std::string& date);
}  // namespace tw::dhs
/// The library identification, each text filled to its own size.
void LBID00(std::string& name, std::string& title, std::string& version, std::string& x1, std::string& x2,
            std::string& date);
/// Writes the header chain of every buffered MD-file from word 1: "SCRATCH"
/// (high-water mark, file code, version 1, 0, 0), "ALLOCATE" with the ten
/// account words for an allocation file, and "IEND".  Its arguments are not
/// used.  Reports through IERR.
void MDHD00(int32_t nwr, std::span<const int32_t> mmdfu, std::span<const int32_t> work);
