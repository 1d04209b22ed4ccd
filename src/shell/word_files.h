// Word-addressed files: the operating-system I/O under the database library's
// direct-access files.
//
// A word file is a binary file counted in 4-byte words and known by its
// descriptor (a positive 32-bit integer).  Positions are word offsets; the
// byte position of word offset IWOFF is the 64-bit value IWOFF x 4, so word
// pointers up to 2^31 - 1 reach 8 GiB.  Every routine takes its arguments as
// the library passes them (values in, results by reference), never prints
// and never stops the run: failures come back as the system error number
// IERRNO (its text from GetErrnoText, shell/host.h) with a negative
// descriptor, count or status.  IERRNO is 0 whenever no system call failed:
// it is cleared at entry, and errno is cleared before each system call, so a
// stale error of an earlier call is never reported.
//
// Names arrive blank-padded: trailing blanks (and NULs) are removed, the
// first character always stays, and a name longer than 512 characters after
// that is refused.
//
// Byte order.  Each descriptor has a swap flag (WordSwapFlags), cleared when
// a file is opened.  With the flag set, every read reverses the four bytes of
// each word it brought into the caller's buffer (a last partial word
// included).  The library sets the flag only on files it reads; a write
// through a flagged descriptor goes out as the buffer stands and leaves the
// buffer unchanged.  Descriptors 0 to 99 have their flags in a table, higher
// ones in a map.
//
// Transfers go straight to the system: no buffering beyond the caller's
// array, one positioned read or write per call (pread/pwrite), a short
// transfer reported as the words actually moved and never retried.
#pragma once

#include <cstdint>
#include <string_view>

namespace tw {

/// Open modes of OpenWordFile.  All files are opened in binary; new files get
/// read and write permission for everyone the process umask allows.
enum WordFileMode : int {
  WORD_NEW = 1,        ///< create a new file for reading and writing; fails when it exists
  WORD_OLD = 2,        ///< open an existing file for reading and writing
  WORD_ANY = 3,        ///< open for reading and writing, creating the file when it does not exist
  WORD_SCRATCH = 5,    ///< create a new temporary file (fails when it exists), gone when it is closed
  WORD_READONLY = 6,   ///< open an existing file for reading only
};

/// The most words one TransferWords call moves (hexadecimal FFFF000).
constexpr int32_t kMaxTransferWords = 268431360;

/// Opens NAME by MODE.  On success IFD is the descriptor (above 0), NWORDS the
/// file's length in bytes divided by 4 and the descriptor's swap flag is
/// cleared.  A mode-5 file is removed from its folder at once, so it lives as
/// long as its descriptor.  On failure IFD is negative (-1) and IERRNO the
/// system error number; a name longer than 512 characters gives IFD -1 with
/// IERRNO 0; a MODE outside 1, 2, 3, 5, 6 gives IFD -1 with EINVAL; a file too
/// long for a 32-bit word count gives IFD -1 with EOVERFLOW.
void OpenWordFile(int mode, int& ierrno, int& ifd, int& nwords, std::string_view name);

/// Writes (IRW = 1) or reads (any other IRW) min(NWORDS, kMaxTransferWords)
/// words between BUF and the file of IFD at word offset IWOFF.  NDONE is the
/// number of bytes moved divided by 4 (6 bytes read: 1 word), or -1 with
/// IERRNO set when the transfer failed (a negative offset or NWORDS gives
/// EINVAL).  Reading past the end of the file is no failure: NDONE is what
/// was there.
void TransferWords(int ifd, int irw, int iwoff, int nwords, void* buf, int& ierrno, int& ndone);

/// Flushes the file's data to the disk (fsync).  ISTAT 0, or -1 with IERRNO.
void CommitWordFile(int ifd, int& ierrno, int& istat);

/// Closes the descriptor (a mode-5 file disappears).  ISTAT 0, or -1 with IERRNO.
void CloseWordFile(int ifd, int& ierrno, int& istat);

/// Sets the swap flag of descriptor IFD to ISWAP (not 0: reads reverse the
/// bytes of each word).  A negative IFD is ignored.
void SetWordSwap(int ifd, int iswap);

/// The swap flag of descriptor IFD (0 for a descriptor never flagged or negative).
int32_t WordSwapFlags(int ifd);

}  // namespace tw
