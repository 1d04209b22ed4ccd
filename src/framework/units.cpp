// Numbered-unit files on C stdio streams.
//
// Each open unit holds one FILE* and the little state that sequential access
// needs on top of it:
//  - at_end: the stream position is the end of the file.  A write anywhere
//    else first cuts the file at the current position, so that the record
//    written becomes the last one (the rule of sequential files);
//  - last_op: C streams need a seek between a read and a following write (or
//    the reverse), which the layer does itself.
// A scratch file is created with mkstemp and unlinked at once: only the open
// descriptor keeps it alive, so it is gone at close and at any end of the
// process, including a crash.
//
// A file that is no regular file (a device, a FIFO) has no end to cut and no
// position to seek: it is always "at its end" and written as it comes.
#include "framework/units.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include "common/unitcom.h"
#include "framework/file_open.h"

namespace tw::units {
namespace {

enum class LastOp { None, Read, Write };

int status_of_errno(int err, int fallback);

struct Unit {
  std::FILE* fp = nullptr;
  int number = 0;    ///< the unit number, for the reports
  std::string path;  ///< as given to open(); empty for a scratch unit
  OpenMode mode;
  bool read_only = false;
  bool at_end = false;
  bool special = false;     ///< not a regular file: never truncated nor positioned
  bool flush_each = false;  ///< every record goes through to the file at once
  bool failed = false;      ///< a write, flush or close has failed and was reported
  LastOp last_op = LastOp::None;
};

// The unit table.  Its destructor runs at the end of the process and closes
// (and so flushes) whatever is still open.
struct UnitTable {
  std::map<int, Unit> units;
  ~UnitTable() {
    for (auto& [n, u] : units) {
      if (u.fp) std::fclose(u.fp);
    }
  }
};

UnitTable& table() {
  static UnitTable t;
  return t;
}

Unit* find(int unit) {
  auto& m = table().units;
  auto it = m.find(unit);
  return it == m.end() ? nullptr : &it->second;
}

// The first failure to write a unit: one line on standard error and on the
// message log (unless that is the unit that failed), and one error counted.
// Later failures of the same unit say nothing more.
void report_failure(Unit& u, int status) {
  if (u.failed) return;
  u.failed = true;
  const std::string name = u.path.empty() ? "scratch unit " + std::to_string(u.number) : u.path;
  const std::string text = write_failure_text(name, status);
  std::fprintf(stderr, "**** ERROR: %s\n", text.c_str());
  std::fflush(stderr);
  ++UNITCOM.NERR;
  const int log = UNITCOM.NLOG;
  if (log == u.number) return;
  if (const Unit* l = find(log); l != nullptr && !l->failed && l->mode.formatted) write_line(log, " **** ERROR: " + text);
}

// Status of a failed stream operation, reported for the unit.
int failure(Unit& u, int fallback) {
  const int st = status_of_errno(errno, fallback);
  report_failure(u, st);
  return st;
}

/// The run-time status of a failed system call, in the numbering IOSTXT knows.
int status_of_errno(int err, int fallback) {
  switch (err) {
    case ENOENT:
    case ENOTDIR:
      return IOS_FILE_NOT_FOUND;
    case EACCES:
    case EPERM:
      return 600;  // ACCESS NOT ALLOWED
    case EEXIST:
      return 601;  // FILE ALREADY EXISTS
    case EMFILE:
    case ENFILE:
      return 603;  // TOO MANY OPEN FILES
    case EROFS:
    case ETXTBSY:
      return 607;  // FILE READ-ONLY OR LOCKED AGAINST WRITING
    case ENOSPC:
    case EDQUOT:
      return 608;  // NO SPACE LEFT ON DEVICE
    case ENAMETOOLONG:
      return 43;   // FILE NAME SPECIFICATION ERROR
    case ENOMEM:
      return 41;   // INSUFFICIENT VIRTUAL MEMORY
    case ENODEV:
    case ENXIO:
      return 42;   // NO SUCH DEVICE
    default:
      return fallback;
  }
}

bool valid_unit_number(int unit) { return unit >= 0; }

// Switches the stream between reading and writing (C requires a seek) and,
// before a write not at the end of the file, cuts off what follows.
int prepare_write(Unit& u) {
  if (u.read_only) return IOS_READONLY;
  if (u.special) {
    // A device or FIFO: nothing to cut, nowhere to seek.
  } else if (!u.at_end) {
    if (std::fflush(u.fp) != 0) return failure(u, IOS_WRITE_ERROR);
    off_t pos = ftello(u.fp);
    if (pos < 0 || ftruncate(fileno(u.fp), pos) != 0 || fseeko(u.fp, pos, SEEK_SET) != 0)
      return failure(u, IOS_WRITE_ERROR);
    u.at_end = true;
  } else if (u.last_op == LastOp::Read) {
    if (fseeko(u.fp, 0, SEEK_CUR) != 0) return failure(u, IOS_WRITE_ERROR);
  }
  u.last_op = LastOp::Write;
  return 0;
}

int prepare_read(Unit& u) {
  if (u.last_op == LastOp::Write && !u.special) {
    if (fseeko(u.fp, 0, SEEK_CUR) != 0) return status_of_errno(errno, IOS_READ_ERROR);
  }
  u.last_op = LastOp::Read;
  return 0;
}

int put_bytes(Unit& u, const void* p, std::size_t n) {
  if (n != 0 && std::fwrite(p, 1, n, u.fp) != n) return failure(u, IOS_WRITE_ERROR);
  return 0;
}

// The end of one record: through to the file at once when the unit asks for it.
int end_record(Unit& u) {
  if (u.flush_each && std::fflush(u.fp) != 0) return failure(u, IOS_WRITE_ERROR);
  return 0;
}

// Flushes U, reporting a failure.
int flush_unit(Unit& u) {
  if (std::fflush(u.fp) != 0) return failure(u, IOS_WRITE_ERROR);
  return 0;
}

// Closes U's stream, reporting a failure (its buffer may still fail to go out).
int close_stream(Unit& u) {
  const int rc = std::fclose(u.fp);
  u.fp = nullptr;
  if (rc != 0) return failure(u, 28 /* CLOSE ERROR */);
  return 0;
}

// Bytes of the file after the current position; -1 when that cannot be known
// (not a regular file).
off_t bytes_left(const Unit& u) {
  if (u.special) return -1;
  struct stat sb {};
  const off_t pos = ftello(u.fp);
  if (pos < 0 || fstat(fileno(u.fp), &sb) != 0) return -1;
  return sb.st_size - pos;
}

void put_marker(unsigned char* out, int32_t v) {
  uint32_t w = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) out[i] = static_cast<unsigned char>(w >> (8 * i));
}

int32_t get_marker(const unsigned char* in) {
  uint32_t w = 0;
  for (int i = 0; i < 4; ++i) w |= static_cast<uint32_t>(in[i]) << (8 * i);
  return static_cast<int32_t>(w);
}

// Status for a stream that came short of the bytes wanted.
int short_read_status(std::FILE* fp) { return std::ferror(fp) ? IOS_READ_ERROR : IOS_BAD_RECORD_STRUCTURE; }

int open_scratch(std::FILE*& fp) {
  std::string dir;
  if (const char* t = std::getenv("TMPDIR"); t && *t) dir = t;
  else dir = "/tmp";
  std::string templ = dir + "/tidewright-scratch-XXXXXX";
  std::vector<char> buf(templ.begin(), templ.end());
  buf.push_back('\0');
  int fd = mkstemp(buf.data());
  if (fd < 0) return status_of_errno(errno, IOS_OPEN_FAILURE);
  unlink(buf.data());
  fp = fdopen(fd, "w+b");
  if (!fp) {
    int e = errno;
    ::close(fd);
    return status_of_errno(e, IOS_OPEN_FAILURE);
  }
  return 0;
}

}  // namespace

int status_from_errno(int err, int fallback) { return status_of_errno(err, fallback); }

// ---------------------------------------------------------------------------
// Records in memory form.

RecordWriter& RecordWriter::i4(int32_t v) { return bytes(&v, sizeof v); }
RecordWriter& RecordWriter::r4(float v) { return bytes(&v, sizeof v); }
RecordWriter& RecordWriter::r8(double v) { return bytes(&v, sizeof v); }

RecordWriter& RecordWriter::text(std::string_view v, std::size_t len) {
  std::size_t n = std::min(v.size(), len);
  buf_.insert(buf_.end(), v.begin(), v.begin() + static_cast<std::ptrdiff_t>(n));
  buf_.insert(buf_.end(), len - n, static_cast<unsigned char>(' '));
  return *this;
}

RecordWriter& RecordWriter::bytes(const void* p, std::size_t n) {
  const auto* c = static_cast<const unsigned char*>(p);
  buf_.insert(buf_.end(), c, c + n);
  return *this;
}

bool RecordReader::bytes(void* p, std::size_t n) {
  if (!ok_ || n > remaining()) {
    ok_ = false;
    std::memset(p, 0, n);
    return false;
  }
  if (n) std::memcpy(p, buf_.data() + pos_, n);
  pos_ += n;
  return true;
}

int32_t RecordReader::i4() {
  int32_t v;
  bytes(&v, sizeof v);
  return v;
}

float RecordReader::r4() {
  float v;
  bytes(&v, sizeof v);
  return v;
}

double RecordReader::r8() {
  double v;
  bytes(&v, sizeof v);
  return v;
}

std::string RecordReader::text(std::size_t len) {
  std::string s(len, ' ');
  if (!bytes(s.data(), len)) s.assign(len, ' ');
  return s;
}

// ---------------------------------------------------------------------------
// Open and close.

int open(int unit, const std::string& path, const OpenMode& mode) {
  if (!valid_unit_number(unit)) return IOS_INVALID_UNIT;
  // Opening a connected unit closes its former file first.
  if (is_open(unit)) close(unit);

  using D = OpenMode::Disposition;
  Unit u;
  u.mode = mode;
  std::FILE* fp = nullptr;
  errno = 0;

  if (mode.disposition == D::Scratch) {
    if (int st = open_scratch(fp); st != 0) return st;
    u.at_end = true;
  } else {
    if (path.empty()) return IOS_FILE_NOT_FOUND;
    struct stat sb {};
    bool exists = ::stat(path.c_str(), &sb) == 0;
    if (exists && S_ISDIR(sb.st_mode)) return IOS_OPEN_FAILURE;
    switch (mode.disposition) {
      case D::Read:
        fp = std::fopen(path.c_str(), "rb");
        u.read_only = true;
        break;
      case D::Old:
      case D::Append:
        fp = std::fopen(path.c_str(), "r+b");
        // A file the user may only read is still opened, for reading.
        if (!fp && (errno == EACCES || errno == EROFS)) {
          fp = std::fopen(path.c_str(), "rb");
          u.read_only = fp != nullptr;
        }
        break;
      case D::New:
        if (exists && !S_ISREG(sb.st_mode)) {
          // A device or FIFO is written in place, never created anew.
          fp = std::fopen(path.c_str(), "r+b");
          if (!fp && (errno == EACCES || errno == EROFS)) fp = std::fopen(path.c_str(), "ab");
        } else {
          fp = std::fopen(path.c_str(), "w+b");
        }
        u.at_end = true;
        break;
      case D::Unknown:
        if (exists) {
          fp = std::fopen(path.c_str(), "r+b");
          if (!fp && (errno == EACCES || errno == EROFS)) {
            fp = std::fopen(path.c_str(), "rb");
            u.read_only = fp != nullptr;
          }
        } else {
          fp = std::fopen(path.c_str(), "w+b");
          u.at_end = true;
        }
        break;
      case D::Scratch:
        break;
    }
    if (!fp) return status_of_errno(errno, IOS_OPEN_FAILURE);
    if (mode.disposition == D::Append) {
      if (fseeko(fp, 0, SEEK_END) != 0) {
        int e = errno;
        std::fclose(fp);
        return status_of_errno(e, IOS_OPEN_FAILURE);
      }
      u.at_end = true;
    }
    u.path = path;
  }
  // An empty existing file is at its end as well, and so is a device or FIFO.
  {
    struct stat sb {};
    if (fstat(fileno(fp), &sb) == 0) {
      u.special = !S_ISREG(sb.st_mode);
      if (sb.st_size == 0 || u.special) u.at_end = true;
    }
  }
  u.fp = fp;
  u.number = unit;
  table().units[unit] = std::move(u);
  return 0;
}

int close(int unit) {
  auto& m = table().units;
  auto it = m.find(unit);
  if (it == m.end()) return 0;
  const int st = close_stream(it->second);
  m.erase(it);
  return st;
}

int close_delete(int unit) {
  Unit* u = find(unit);
  if (!u) return 0;
  std::string path = u->path;
  int st = close(unit);
  if (!path.empty() && ::unlink(path.c_str()) != 0 && st == 0) st = status_of_errno(errno, 55 /* DELETE ERROR */);
  return st;
}

void close_all() {
  auto& m = table().units;
  // Everything is flushed before anything is closed, and the message log is
  // closed last, so that a failure of any other file can still be logged.
  flush_all();
  const int log = UNITCOM.NLOG;
  for (auto& [n, u] : m)
    if (n != log) close_stream(u);
  if (Unit* l = find(log)) close_stream(*l);
  m.clear();
}

void flush_all() {
  for (auto& [n, u] : table().units) flush_unit(u);
}

int flush(int unit) {
  Unit* u = find(unit);
  if (!u) return IOS_INVALID_UNIT;
  return flush_unit(*u);
}

void set_flush_each_record(int unit) {
  if (Unit* u = find(unit)) u->flush_each = true;
}

bool write_failed(int unit) {
  const Unit* u = find(unit);
  return u && u->failed;
}

std::string write_failure_text(const std::string& name, int status) {
  std::string reason(72, ' ');
  IOSTXT(status, reason);
  const std::size_t b = reason.find_first_not_of(' ');
  const std::size_t e = reason.find_last_not_of(' ');
  return "Write failed on file " + name + " (" + (b == std::string::npos ? std::to_string(status) : reason.substr(b, e - b + 1)) + ")";
}

bool is_open(int unit) { return find(unit) != nullptr; }

bool is_formatted(int unit) {
  const Unit* u = find(unit);
  return u && u->mode.formatted;
}

std::string name_of(int unit) {
  const Unit* u = find(unit);
  return u ? u->path : std::string();
}

// ---------------------------------------------------------------------------
// Positioning.

int rewind(int unit) {
  Unit* u = find(unit);
  if (!u) return IOS_INVALID_UNIT;
  if (fseeko(u->fp, 0, SEEK_SET) != 0) return status_of_errno(errno, IOS_READ_ERROR);
  std::clearerr(u->fp);
  struct stat sb {};
  u->at_end = u->special || (fstat(fileno(u->fp), &sb) == 0 && sb.st_size == 0);
  u->last_op = LastOp::None;
  return 0;
}

int backspace(int unit) {
  Unit* u = find(unit);
  if (!u) return IOS_INVALID_UNIT;
  if (std::fflush(u->fp) != 0) return status_of_errno(errno, 23);
  off_t pos = ftello(u->fp);
  if (pos < 0) return status_of_errno(errno, 23 /* BACKSPACE ERROR */);
  if (pos == 0) return 0;  // before the first record: nothing to do
  off_t start = 0;
  if (u->mode.formatted) {
    // Back over the line end of the last record, then to the line end before it.
    off_t p = pos - 1;
    unsigned char c = 0;
    while (p > 0) {
      if (fseeko(u->fp, p - 1, SEEK_SET) != 0 || std::fread(&c, 1, 1, u->fp) != 1) return 23;
      if (c == '\n') break;
      --p;
    }
    start = p;
  } else {
    if (pos < 8) return 23;
    unsigned char m[4];
    if (fseeko(u->fp, pos - 4, SEEK_SET) != 0 || std::fread(m, 1, 4, u->fp) != 4) return 23;
    int32_t len = get_marker(m);
    if (len < 0) len = -len;  // the last subrecord of a split record
    start = pos - 8 - static_cast<off_t>(len);
    if (start < 0) return 23;
  }
  if (fseeko(u->fp, start, SEEK_SET) != 0) return 23;
  std::clearerr(u->fp);
  u->at_end = false;
  u->last_op = LastOp::None;
  return 0;
}

// ---------------------------------------------------------------------------
// Formatted records.

int read_line(int unit, std::string& line, std::size_t width) {
  bool more = false;
  return read_line(unit, line, width, more);
}

int read_line(int unit, std::string& line, std::size_t width, bool& more) {
  more = false;
  Unit* u = find(unit);
  if (!u) return IOS_INVALID_UNIT;
  if (!u->mode.formatted) return IOS_MIXED_ACCESS;
  if (int st = prepare_read(*u); st != 0) return st;
  // The line is read to its end whatever its length, but only its first KEEP
  // characters are stored; of the rest only whether it holds any text.
  const std::size_t keep = width != 0 ? width : MAX_LINE;
  std::string s;
  s.reserve(std::min<std::size_t>(keep, 256));
  int c;
  bool any = false;
  bool longer = false;      // the line went on past KEEP characters
  bool pending_cr = false;  // a carriage return past KEEP: text unless the line ends after it
  std::FILE* fp = u->fp;
  while ((c = getc_unlocked(fp)) != EOF) {
    any = true;
    if (c == '\n') break;
    if (s.size() < keep) {
      s.push_back(static_cast<char>(c));
      continue;
    }
    longer = true;
    if (pending_cr) more = true;
    pending_cr = c == '\r';
    if (c != ' ' && c != '\t' && c != '\r') more = true;
  }
  if (std::ferror(fp)) return IOS_READ_ERROR;
  if (!any) return IOS_EOF;
  // The carriage return of a CRLF line end is no part of the record.
  if (!longer && !s.empty() && s.back() == '\r') s.pop_back();
  if (width != 0) s.resize(width, ' ');
  line = std::move(s);
  return 0;
}

int write_line(int unit, std::string_view line) {
  Unit* u = find(unit);
  if (!u) return IOS_INVALID_UNIT;
  if (!u->mode.formatted) return IOS_MIXED_ACCESS;
  // A line this unit has just written ends the file: a "+" record can go on
  // after its text, in place of its line end.
  const bool after_line = u->last_op == LastOp::Write && u->at_end && !u->special;
  if (int st = prepare_write(*u); st != 0) return st;
  std::string out;
  out.reserve(line.size() + 2);
  if (u->mode.carriage_control) {
    // The control character itself is not stored.
    char cc = line.empty() ? ' ' : line.front();
    if (!line.empty()) line.remove_prefix(1);
    if (cc == '1') out.push_back('\f');
    else if (cc == '0') out.push_back('\n');
    else if (cc == '+' && after_line) {
      // Continues on the same line: written over the line end before it.
      if (std::fflush(u->fp) != 0 || ftello(u->fp) <= 0 || fseeko(u->fp, -1, SEEK_CUR) != 0)
        return failure(*u, IOS_WRITE_ERROR);
    }
  }
  out.append(line);
  out.push_back('\n');
  if (int st = put_bytes(*u, out.data(), out.size()); st != 0) return st;
  return end_record(*u);
}

// ---------------------------------------------------------------------------
// Unformatted records: [length][data][length], lengths 4-byte little-endian.

int write_record(int unit, const RecordWriter& rec) {
  Unit* u = find(unit);
  if (!u) return IOS_INVALID_UNIT;
  if (u->mode.formatted) return IOS_MIXED_ACCESS;
  const auto& d = rec.data();
  if (d.size() > static_cast<std::size_t>(INT32_MAX)) return IOS_RECORD_LENGTH;
  if (int st = prepare_write(*u); st != 0) return st;
  unsigned char m[4];
  put_marker(m, static_cast<int32_t>(d.size()));
  if (int st = put_bytes(*u, m, 4); st != 0) return st;
  if (int st = put_bytes(*u, d.data(), d.size()); st != 0) return st;
  if (int st = put_bytes(*u, m, 4); st != 0) return st;
  return end_record(*u);
}

int read_record(int unit, RecordReader& rec) {
  Unit* u = find(unit);
  if (!u) return IOS_INVALID_UNIT;
  if (u->mode.formatted) return IOS_MIXED_ACCESS;
  if (int st = prepare_read(*u); st != 0) return st;
  auto& buf = rec.buffer();
  buf.clear();
  rec.reset();
  // A record longer than a marker can hold is written as subrecords; a
  // negative leading marker says that another subrecord follows.
  bool first = true;
  for (;;) {
    unsigned char m[4];
    std::size_t got = std::fread(m, 1, 4, u->fp);
    if (got == 0 && first && std::feof(u->fp)) return IOS_EOF;
    if (got != 4) return short_read_status(u->fp);
    first = false;
    int32_t head = get_marker(m);
    bool more = head < 0;
    uint32_t len = more ? static_cast<uint32_t>(-static_cast<int64_t>(head)) : static_cast<uint32_t>(head);
    // A length marker that claims more than the file still holds is damage:
    // the record is refused before any room is made for it.
    const off_t left = bytes_left(*u);
    if (left >= 0 && static_cast<uint64_t>(len) + 4 > static_cast<uint64_t>(left)) return IOS_BAD_RECORD_STRUCTURE;
    // Where the size cannot be known (a FIFO) the room grows with what arrives.
    constexpr std::size_t kPiece = std::size_t{1} << 20;
    for (std::size_t got_now = 0; got_now < len;) {
      const std::size_t n = std::min<std::size_t>(kPiece, len - got_now);
      const std::size_t old = buf.size();
      buf.resize(old + n);
      if (std::fread(buf.data() + old, 1, n, u->fp) != n) return short_read_status(u->fp);
      got_now += n;
    }
    if (std::fread(m, 1, 4, u->fp) != 4) return short_read_status(u->fp);
    int32_t tail = get_marker(m);
    if (static_cast<uint32_t>(tail < 0 ? -static_cast<int64_t>(tail) : tail) != len) return IOS_BAD_RECORD_STRUCTURE;
    if (!more) break;
  }
  return 0;
}

// ---------------------------------------------------------------------------
// Direct-access records: fixed-length and unframed, addressed by number.

namespace {

constexpr int IOS_RECORD_NUMBER = 25;  // RECORD NUMBER OUTSIDE RANGE

// Positions U at record IREC of NBYTES bytes.  The stream is flushed first,
// so that a switch between reading and writing needs nothing more.
int seek_record(Unit& u, int64_t irec, std::size_t nbytes, int fallback) {
  if (irec < 1) return IOS_RECORD_NUMBER;
  if (nbytes != 0 && static_cast<uint64_t>(irec - 1) > static_cast<uint64_t>(INT64_MAX) / nbytes)
    return IOS_RECORD_NUMBER;
  const off_t pos = static_cast<off_t>(static_cast<uint64_t>(irec - 1) * nbytes);
  if (std::fflush(u.fp) != 0 || fseeko(u.fp, pos, SEEK_SET) != 0) return status_of_errno(errno, fallback);
  std::clearerr(u.fp);
  u.at_end = false;
  u.last_op = LastOp::None;
  return 0;
}

}  // namespace

int write_direct(int unit, int64_t irec, const void* p, std::size_t nbytes) {
  Unit* u = find(unit);
  if (!u) return IOS_INVALID_UNIT;
  if (u->mode.formatted) return IOS_MIXED_ACCESS;
  if (u->read_only) return IOS_READONLY;
  if (int st = seek_record(*u, irec, nbytes, IOS_WRITE_ERROR); st != 0) return st;
  u->last_op = LastOp::Write;
  return put_bytes(*u, p, nbytes);
}

int read_direct(int unit, int64_t irec, void* p, std::size_t nbytes) {
  Unit* u = find(unit);
  if (!u) return IOS_INVALID_UNIT;
  if (u->mode.formatted) return IOS_MIXED_ACCESS;
  if (int st = seek_record(*u, irec, nbytes, IOS_READ_ERROR); st != 0) return st;
  u->last_op = LastOp::Read;
  if (nbytes != 0 && std::fread(p, 1, nbytes, u->fp) != nbytes) return std::ferror(u->fp) ? IOS_READ_ERROR : IOS_EOF;
  return 0;
}

}  // namespace tw::units
