// File opening on the numbered-unit layer, file names and I/O status texts.
#include "framework/file_open.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>

#include "common/area.h"
#include "common/unitcom.h"
#include "framework/units.h"
#include "shell/host.h"

namespace {

/// What OPNFIL keeps between calls.
struct FileOpenState {
  bool input_known = false;  ///< the card input has been recorded
  dev_t input_dev = 0;       ///< its device
  ino_t input_ino = 0;       ///< its inode
  std::string input_path;    ///< its resolved path
  std::string tmp_prefix;    ///< TMPNAM's text, made at its first call (empty before)
};

TW_DATA_AREA(FileOpenState, FOPNST);

}  // namespace

namespace tw {
namespace {

// Longest file name OPNFIL and RENFIL hand on.
constexpr std::size_t MAX_NAME = 255;

std::string_view trim_right(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.remove_suffix(1);
  return s;
}

std::string_view trim_left(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  return s;
}

// Puts TEXT into OUT blank-filled and cut at OUT's size.
void fill(std::string& out, std::string_view text) {
  std::size_t n = std::min(out.size(), text.size());
  out.replace(0, n, text.substr(0, n));
  out.replace(n, out.size() - n, out.size() - n, ' ');
}

// IOS as an integer right-justified in six columns ("******" when too wide).
std::string i6(int ios) {
  char buf[16];
  int n = std::snprintf(buf, sizeof buf, "%6d", ios);
  if (n > 6) return "******";
  return buf;
}

// The I/O status texts, each the code right-justified in six columns and ":".
constexpr std::array<std::string_view, 56> IOS_TEXTS = {
    "    21:DUPLICATE FILE SPECIFICATIONS",
    "    22:INPUT RECORD TOO LONG",
    "    23:BACKSPACE ERROR",
    "    24:END-OF-FILE DURING READ",
    "    25:RECORD NUMBER OUTSIDE RANGE",
    "    26:OPEN OR DEFINE FILE REQUIRED",
    "    27:TOO MANY RECORDS IN I/O STATEMEMT",
    "    28:CLOSE ERROR",
    "    29:FILE NOT FOUND",
    "    30:OPEN FAILURE",
    "    31:MIXED FILE ACCESS MODE",
    "    32:INVALID LOGICAL UNIT NUMBER",
    "    33:ENDFILE ERROR",
    "    34:UNIT ALREADY OPEN",
    "    35:SEGMENTED RECORD FORMAT ERROR",
    "    36:ATTEMPT TO ACCESS NON-EXISTENT RECORD",
    "    37:INCONSISTENT RECORD LENGTH",
    "    38:ERROR DURING WRITE",
    "    39:ERROR DURING READ",
    "    40:RECURSIVE I/O OPERATION",
    "    41:INSUFFICIENT VIRTUAL MEMORY",
    "    42:NO SUCH DEVICE",
    "    43:FILE NAME SPECIFICATION ERROR",
    "    44:INCONSISTENT RECORD TYPE",
    "    45:KEYWORD VALUE ERROR IN OPEN STATEMENT",
    "    46:INCONSISTENT OPEN/CLOSE PARAMETERS",
    "    47:WRITE TO READONLY FILE",
    "    48:INVALID ARGUMENT TO FORTRAN RUN-TIME LIBRARY",
    "    49:INVALID KEY SPECIFICATION",
    "    50:INCONSISTENT KEY CHANGE OR DUPLICATE KEY",
    "    51:INCONSISTENT FILE ORGANIZATION",
    "    52:SPECIFIED RECORD LOCKED",
    "    53:NO CURRENT RECORD",
    "    54:REWRITE ERROR",
    "    55:DELETE ERROR",
    "    56:UNLOCK ERROR",
    "    57:FIND ERROR",
    "    59:LIST-DIRECTED I/O SYNTAX ERROR",
    "    60:INFINITE FORMAT LOOP",
    "    61:FORMAT/VARIABLE-TYPE MISMATCH",
    "    62:SYNTAX ERROR IN FORMAT",
    "    63:OUTPUT CONVERSION ERROR",
    "    64:INPUT CONVERSION ERROR",
    "    66:OUTPUT STATEMENT OVERFLOWS RECORD",
    "    67:INPUT STATEMENT REQUIRES TOO MUCH DATA",
    "    68:VARIABLE FORMAT EXPRESSION VALUE ERROR",
    "   600:ACCESS NOT ALLOWED",
    "   601:FILE ALREADY EXISTS",
    "   602:FILE NOT FOUND",
    "   603:TOO MANY OPEN FILES",
    "   605:ILLEGAL STRUCTURE FOR UNFORMATTED FILE",
    "   607:FILE READ-ONLY OR LOCKED AGAINST WRITING",
    "   608:NO SPACE LEFT ON DEVICE",
    "   612:FILE NOT OPEN FOR READING OR FILE LOCKED",
    "   613:END OF FILE ENCOUNTERED",
    "   616:INVALID NUMBER IN INPUT",
};

// FORM in 20 characters, split at "=" into the form word and a record length.
struct FormWord {
  bool ok = true;
  bool formatted = true;
  int record_length = 0;
};

FormWord parse_form(std::string_view form) {
  FormWord f;
  std::string_view w = form.substr(0, std::min<std::size_t>(form.size(), 20));
  if (auto eq = w.find('='); eq != std::string_view::npos) {
    std::string_view num = trim_right(trim_left(w.substr(eq + 1)));
    int n = 0;
    auto [p, ec] = std::from_chars(num.data(), num.data() + num.size(), n);
    if (ec != std::errc() || p != num.data() + num.size() || n < 0) f.ok = false;
    f.record_length = n;
    w = w.substr(0, eq);
  }
  // The form word is a keyword value of the run-time open, read without
  // regard to case.
  std::string u(trim_right(w));
  for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (u == "IEEE-UNFORMATTED" || u == "UNFORMATTED") f.formatted = false;
  else if (u == "FORMATTED" || u.empty()) f.formatted = true;
  else f.ok = false;  // the run-time open would refuse the keyword value
  return f;
}

bool exists(const std::string& path, int& err) {
  struct stat sb {};
  if (::lstat(path.c_str(), &sb) == 0) return true;
  err = errno;
  return false;
}

/// PATH made absolute with its folder resolved (the file itself need not exist).
std::string resolved(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path p = std::filesystem::absolute(path, ec);
  if (ec) return path;
  const std::filesystem::path dir = std::filesystem::weakly_canonical(p.parent_path(), ec);
  if (ec) return p.lexically_normal().string();
  return (dir / p.filename()).lexically_normal().string();
}

/// An existing file that is no regular file (a device, a FIFO): written in place, never backed up.
bool is_special(const std::string& path) {
  struct stat sb {};
  return ::stat(path.c_str(), &sb) == 0 && !S_ISREG(sb.st_mode);
}

/// The refusal of an open for writing on the card input: on the message log and standard error.
void report_input_refused(const std::string& path) {
  const std::string text = "**** ERROR: " + path + " is the input file; it is not opened for output. ****";
  std::fprintf(stderr, "%s\n", text.c_str());
  std::fflush(stderr);
  if (units::is_open(UNITCOM.NLOG)) units::write_line(UNITCOM.NLOG, " " + text);
}

/// Keeps an existing regular file PATH as PATH.bak; 0 or the status of the failure.
int keep_backup(const std::string& path) {
  if (is_special(path)) return 0;
  int err = 0;
  const int rs = detail::rename_replacing(path, path + ".bak", err);
  if (rs == -2) return 43;  // FILE NAME SPECIFICATION ERROR
  if (rs == -1) return units::status_from_errno(err, units::IOS_OPEN_FAILURE);
  return 0;
}

}  // namespace

namespace detail {

int rename_replacing(const std::string& from, const std::string& to, int& err) {
  err = 0;
  if (from.size() > MAX_NAME || to.size() > MAX_NAME) return -2;
  if (!exists(from, err)) {
    // A FROM that is not there is its own answer; a test that could not be
    // made is a failure, not a success of a rename that never happened.
    if (err == ENOENT || err == ENOTDIR) {
      err = 0;
      return 1;
    }
    return -1;
  }
  // rename() replaces an existing TO in one step.
  if (std::rename(from.c_str(), to.c_str()) != 0) {
    err = errno;
    return -1;
  }
  return 0;
}

}  // namespace detail

void MKFNAM(std::string_view dir, std::string_view name, std::string_view ext, std::string& fname) {
  std::string joined;
  joined.append(trim_right(dir));
  joined.append(trim_right(name));
  joined.append(trim_right(ext));
  fill(fname, joined);
}

void OPNFIL(int iunit, std::string_view dir, std::string_view name, std::string_view ext, std::string_view status,
            std::string_view form, int& iostat) {
  std::string fname(MAX_NAME, ' ');
  MKFNAM(dir, name, ext, fname);
  std::string path(trim_right(fname));

  FormWord f = parse_form(form);
  std::string_view st = trim_right(status);

  using D = units::OpenMode::Disposition;
  units::OpenMode mode;
  mode.formatted = f.formatted;
  mode.record_length = f.record_length;
  bool backup = false;
  bool writes = false;  // the open may write or create the file
  if (st == "OLD") {
    mode.disposition = D::Old;
  } else if (st == "READ") {
    mode.disposition = D::Read;
  } else if (st == "APPEND") {
    mode.disposition = D::Append;
  } else if (st == "NEW") {
    mode.disposition = D::New;
    backup = writes = true;
  } else if (st == "PRINT") {
    mode.disposition = D::New;
    mode.formatted = true;
    mode.carriage_control = true;
    backup = writes = true;
  } else if (st == "SCRATCH") {
    mode.disposition = D::Scratch;
    path.clear();
  } else if (st == "UNKNOWN") {
    mode.disposition = D::Unknown;
    writes = true;
  } else {
    // An unknown status word opens nothing and says so.
    iostat = IOS_BAD_KEYWORD;
    return;
  }
  if (!f.ok) {
    iostat = IOS_BAD_KEYWORD;
    return;
  }

  if (writes && !path.empty() && is_card_input(path)) {
    report_input_refused(path);
    iostat = IOS_SAME_AS_INPUT;
    return;
  }
  if (backup && !path.empty()) {
    // Keep the previous version under NAME.bak; when that cannot be done the
    // open fails rather than truncate the only copy.
    if (const int bs = keep_backup(path); bs != 0) {
      iostat = bs;
      return;
    }
  }
  iostat = units::open(iunit, path, mode);
}

void protect_input_file(const std::string& path) {
  struct stat sb {};
  if (::stat(path.c_str(), &sb) != 0) return;
  FOPNST.input_known = true;
  FOPNST.input_dev = sb.st_dev;
  FOPNST.input_ino = sb.st_ino;
  FOPNST.input_path = resolved(path);
}

bool is_card_input(const std::string& path) {
  if (!FOPNST.input_known || path.empty()) return false;
  struct stat sb {};
  if (::stat(path.c_str(), &sb) == 0) return sb.st_dev == FOPNST.input_dev && sb.st_ino == FOPNST.input_ino;
  return resolved(path) == FOPNST.input_path;
}

int prepare_new_file(const std::string& path, bool& in_place) {
  in_place = false;
  if (is_card_input(path)) {
    report_input_refused(path);
    return IOS_SAME_AS_INPUT;
  }
  if (is_special(path)) {
    in_place = true;
    return 0;
  }
  return keep_backup(path);
}

void OPNSTS(int iunit, std::string_view dir, std::string_view name, std::string_view ext, std::string_view status,
            std::string_view form, int& iostat) {
  OPNFIL(iunit, dir, name, ext, status.substr(0, std::min<std::size_t>(status.size(), 10)), form, iostat);
}

void OPNPRT(int iunit, std::string_view dir, std::string_view name, std::string_view ext, std::string_view status,
            int& iostat) {
  std::string_view st = trim_right(status) == "NEW" ? std::string_view("PRINT") : status;
  OPNFIL(iunit, dir, name, ext, st, "FORMATTED", iostat);
}

void CLSFIL(int iunit, int& iostat) { iostat = units::close(iunit); }

void RENFIL(std::string_view from, std::string_view to, int& istat) {
  int err = 0;
  istat = detail::rename_replacing(std::string(trim_right(from)), std::string(trim_right(to)), err);
}

namespace detail {

std::string temporary_name(std::string_view tmpdir, std::string_view user, int32_t pid) {
  // The directory is followed by the separator whenever it is not blank, as
  // given (a TMPDIR that ends in "/" gives two, which names the same place).
  std::string dir;
  if (!trim_right(tmpdir).empty()) dir = std::string(trim_right(tmpdir)) + "/";
  std::string who(user.substr(0, std::min<std::size_t>(user.size(), 20)));
  if (trim_right(who).empty()) who = "TMP";
  char digits[16];
  std::snprintf(digits, sizeof digits, "%010d", static_cast<int>(pid));
  std::string joined(80, ' ');
  MKFNAM(dir, who, std::string_view(digits).substr(6, 4), joined);
  return std::string(trim_right(joined));
}

}  // namespace detail

void TMPNAM(std::string& name) {
  // Built once per run: TMPDIR with a directory separator, the user name
  // (20 characters, "TMP" when blank), and the last four digits of the
  // process id.
  if (FOPNST.tmp_prefix.empty()) {
    int32_t pid = 0;
    GetProcessIdValue(pid);
    FOPNST.tmp_prefix = detail::temporary_name(host::env_text("TMPDIR"), host::user_name(), pid);
  }
  fill(name, FOPNST.tmp_prefix);
}

void IOSTXT(int ios, std::string& text) {
  fill(text, "");
  std::string code = i6(ios);
  for (std::string_view t : IOS_TEXTS) {
    if (t.substr(0, 6) == code) {
      std::string padded72(t);
      padded72.resize(72, ' ');
      fill(text, padded72);
      return;
    }
  }
  std::string msg = "OPERATING SYSTEM MESSAGE NO.:";
  if (text.size() >= 36) {
    msg.resize(30, ' ');
    msg += code;
  }
  fill(text, msg);
}

void OPNHOK() {}

}  // namespace tw
