// Numbered-unit files.
//
// Every file of the analysis side is reached through a small integer unit
// number.  A unit is bound to a file by open() (called by OPNFIL and CLSFIL,
// never directly by analysis code) and then read or written record by record:
//
//  - formatted records are text lines.  A read returns the line without its
//    line end (a trailing carriage return is dropped as well, so CRLF input
//    reads like LF input), blank-filled to the width the caller asks for;
//  - unformatted records hold items in memory form (32-bit integers, 64-bit
//    floats, fixed-length texts), framed on disk by a 4-byte little-endian
//    length before and after the record (the conventional sequential layout,
//    so any reader can walk the file);
//  - a write after a rewind (or after reading part of the file) cuts off
//    everything that followed;
//  - a SCRATCH unit has a file of its own that disappears on close or at the
//    end of the process;
//  - a unit opened with carriage control ("PRINT" files) takes the first
//    character of each formatted record as control and does not store it:
//    "1" writes a form feed first, "0" an empty line first, "+" goes on
//    after the line this unit wrote just before (a "+" record that follows
//    no write of the unit, or on a device, is a plain line), anything else
//    a plain line.  An empty record is a plain empty line;
//  - a file that is not a regular file (a device such as /dev/null, a FIFO)
//    is written in place: never truncated, never positioned;
//  - reads are bounded: a formatted record keeps at most the width asked for
//    (MAX_LINE without one) whatever the length of its line, and an
//    unformatted record is never given more room than the file has bytes;
//  - the first failed write, flush or close of a unit is reported once, on
//    standard error and on the message log (unit NLOG of UNITCOM) while that
//    can be written, and counted as an error (NERR), so that a full disk
//    never passes for a good run.
//
// Status values follow the run-time library numbering that IOSTXT knows:
// 0 success, IOS_EOF at the end of a file, positive codes for failures.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tw::units {

constexpr int IOS_EOF = -1;            ///< end of file during a read
constexpr int IOS_FILE_NOT_FOUND = 29;
constexpr int IOS_OPEN_FAILURE = 30;
constexpr int IOS_INVALID_UNIT = 32;   ///< unit not open or out of range
constexpr int IOS_UNIT_OPEN = 34;
constexpr int IOS_RECORD_LENGTH = 37;  ///< unformatted record shorter than the items asked
constexpr int IOS_WRITE_ERROR = 38;
constexpr int IOS_READ_ERROR = 39;
constexpr int IOS_READONLY = 47;
constexpr int IOS_MIXED_ACCESS = 31;   ///< formatted operation on an unformatted unit or back
constexpr int IOS_BAD_RECORD_STRUCTURE = 605;  ///< unformatted file cut short or with unequal length markers

/// The most characters a formatted read keeps of one record when no width is
/// given; the rest of a longer line is read over, never stored.
constexpr std::size_t MAX_LINE = 4096;

/// The status of a failed system call with error number ERR in the numbering
/// above (ENOENT 29, EACCES 600, EEXIST 601, EMFILE 603, EROFS 607, ENOSPC 608,
/// ENAMETOOLONG 43, ...); FALLBACK for an error number without a closer code.
int status_from_errno(int err, int fallback);

/// How open() binds a unit to a file.
struct OpenMode {
  enum class Disposition {
    Old,      ///< the file must exist; read and write
    Read,     ///< the file must exist; read only
    Append,   ///< the file must exist; positioned at its end
    New,      ///< created empty (an existing file is truncated; OPNFIL moves it to ".bak" first)
    Scratch,  ///< a nameless file deleted on close or at process end
    Unknown,  ///< the existing file, else a new one
  };
  Disposition disposition = Disposition::Unknown;
  bool formatted = true;
  bool carriage_control = false;  ///< "PRINT" files: the first character of a record is control
  int record_length = 0;          ///< formatted record length, 0 when not given
};

/// Binds UNIT to PATH (ignored for scratch files).  Returns the open status.
int open(int unit, const std::string& path, const OpenMode& mode);
/// Closes UNIT; a scratch file is deleted.  Closing a unit that is not open is not an error.
int close(int unit);
/// Closes UNIT and deletes its file.
int close_delete(int unit);
/// Flushes and closes every open unit (the end of a run); a failure is reported as for a write.
void close_all();
void flush_all();
/// Flushes UNIT; returns 0 or the failure's status (reported as for a write).
int flush(int unit);
/// Makes UNIT write every record through to its file at once (the message
/// log, so that a run killed mid-way leaves every message written so far).
void set_flush_each_record(int unit);
/// True once a write, flush or close of UNIT has failed (reported already).
bool write_failed(int unit);
/// The text of a write-failure report: "Write failed on file NAME: REASON".
std::string write_failure_text(const std::string& name, int status);

bool is_open(int unit);
bool is_formatted(int unit);
/// The file name a unit is bound to (empty for a scratch unit or a closed one).
std::string name_of(int unit);

/// Puts UNIT back before its first record.
int rewind(int unit);
/// Moves back over the last record read or written.
int backspace(int unit);

/// Reads the next formatted record into LINE, blank-filled or cut to WIDTH
/// characters (WIDTH 0: the line as it stands, at most MAX_LINE characters).
/// Returns 0, IOS_EOF or an error.
int read_line(int unit, std::string& line, std::size_t width = 132);
/// As read_line; MORE tells whether the line went on past the characters kept
/// with anything but blanks and tabs (a final carriage return is no text).
int read_line(int unit, std::string& line, std::size_t width, bool& more);
/// Writes one formatted record (on a carriage-control unit the first
/// character is control).
int write_line(int unit, std::string_view line);

/// Builds one unformatted record item by item.
class RecordWriter {
 public:
  RecordWriter& i4(int32_t v);
  RecordWriter& r4(float v);
  RecordWriter& r8(double v);
  /// A text of exactly LEN characters (cut or blank-padded).
  RecordWriter& text(std::string_view v, std::size_t len);
  RecordWriter& bytes(const void* p, std::size_t n);
  const std::vector<unsigned char>& data() const { return buf_; }
  void clear() { buf_.clear(); }

 private:
  std::vector<unsigned char> buf_;
};

/// Takes one unformatted record apart in the order it was written.  Reading
/// past the end of the record sets ok() to false and yields zeros / blanks, so
/// a short record is reported by the caller, never read past.
class RecordReader {
 public:
  int32_t i4();
  float r4();
  double r8();
  std::string text(std::size_t len);
  bool bytes(void* p, std::size_t n);
  bool ok() const { return ok_; }
  std::size_t size() const { return buf_.size(); }
  std::size_t remaining() const { return buf_.size() - pos_; }
  std::vector<unsigned char>& buffer() { return buf_; }
  void reset() { pos_ = 0; ok_ = true; }

 private:
  std::vector<unsigned char> buf_;
  std::size_t pos_ = 0;
  bool ok_ = true;
};

int write_record(int unit, const RecordWriter& rec);
/// Reads the next unformatted record.  Returns 0, IOS_EOF or an error.
int read_record(int unit, RecordReader& rec);

/// Direct-access records of an unformatted unit: record IREC (from 1) of
/// NBYTES bytes lies at byte (IREC - 1) x NBYTES, unframed.  A write replaces
/// or adds the record (a gap before it reads back as zeros); a read of a record
/// that is not wholly in the file returns IOS_EOF.  A record number below 1
/// is "RECORD NUMBER OUTSIDE RANGE" (25).
int write_direct(int unit, int64_t irec, const void* p, std::size_t nbytes);
int read_direct(int unit, int64_t irec, void* p, std::size_t nbytes);

}  // namespace tw::units
