#include "framework/messag.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/area.h"
#include "common/msgcom.h"
#include "framework/fortran_format.h"
#include "framework/startup.h"
#include "framework/text.h"
#include "framework/units.h"
#include "shell/windows.h"

using namespace tw;

namespace {

constexpr int kLines = MsgCom::MAXLIN;
constexpr int kWidth = MsgCom::LINWID;
constexpr int kBuf = MsgCom::NBUF;

/// Module-local state besides MSGCOM.
struct MessagState {
  bool initialised = false;
  bool abort = true;  ///< MSGILL ends the run unless the last call passed "NO ABORT"
  int nkept = 0;      ///< lines sent to the Message window since the last end of message
  std::array<std::string, kLines> kept{};
  int print_unit_open = -1;  ///< -1 not yet asked, then 0 or 1 for the rest of the run
};

TW_DATA_AREA(MessagState, MSGSTATE);

// ---------------------------------------------------------------------------
// The wrong uses of the module, one row each: the routine named in the
// report, its text, and whether it ends the run.
enum class Misuse {
  MstaruTooLarge,
  NstarsIncompatible,
  IllegalLstaru,
  BufferFull,
  FieldNotFound,
  FieldEndsBadly,
  IllegalIsev,
  IllegalOn,
  IllegalOption,
  IllegalLevel,
  IwarNotBelowIerr,
  NotInitialised,
};

struct MisuseRow {
  Misuse id;
  const char* routine;
  const char* text;
  bool fatal;
};

constexpr MisuseRow kMisuses[] = {
    {Misuse::MstaruTooLarge, "MESSAG", "MSTARU TOO LARGE. MAX VALUE USED:", false},
    {Misuse::NstarsIncompatible, "MESSAG", "NSTARS AND MSTARU INCOMPATIBLE. USING NSTARS:", false},
    {Misuse::IllegalLstaru, "MSGDSU", "ILLEGAL VALUE OF LSTARU. USING:", false},
    {Misuse::BufferFull, "MSGPUT", "CLEARING BUFFER: TOO MANY LINES IN BUFFER:", false},
    {Misuse::FieldNotFound, "FINDLC", "$$ FIELD NOT FOUND, J=", false},
    {Misuse::FieldEndsBadly, "FINDLC", "$$ FIELD MAY NOT END WITH . E F G", true},
    {Misuse::IllegalIsev, "MSGUSE", "ILLEGAL VALUE OF ISEV=", false},
    {Misuse::IllegalOn, "MSGLVL", "ILLEGAL \"ON: CALL. LEVEL=", false},
    {Misuse::IllegalOption, "MSGLVL", "ILLEGAL VALUE OF OPTION = ", true},
    // A level outside the ten OFF counters would index past them.
    {Misuse::IllegalLevel, "MSGLVL", "ILLEGAL VALUE OF LEVEL=", false},
    {Misuse::IwarNotBelowIerr, "MSGSEV", "CALL IGNORED: IWAR MUST BE < IERR. IERR:", false},
    {Misuse::NotInitialised, "MSGICK", "MESSAG HAS NOT BEEN INITIALISED", true},
};

const MisuseRow& misuse_row(Misuse id) {
  for (const MisuseRow& r : kMisuses)
    if (r.id == id) return r;
  return kMisuses[0];
}

/// Reports a wrong use through MSGILL; a report that is not fatal is
/// preceded by the "NO ABORT" call.  EXTRA follows the row's text.
void report(Misuse id, int value, std::string_view extra = {}) {
  const MisuseRow& r = misuse_row(id);
  if (!r.fatal) MSGILL("NO ABORT", "", 0);
  MSGILL(r.routine, std::string(r.text) + std::string(extra), value);
}

// ---------------------------------------------------------------------------
// Buffer access: line k (1-based) is characters 80(k-1)+1 .. 80k of MSGCOM.TEXT.

std::string_view buffer_line(int k) { return std::string_view(MSGCOM.TEXT).substr((k - 1) * kWidth, kWidth); }

void set_buffer_line(int k, std::string_view text) {
  MSGCOM.TEXT.replace((k - 1) * kWidth, kWidth, padded(text, kWidth));
}

/// Length of TEXT without trailing blanks and NULs.
int len_of(std::string_view text) { return LENTXT(text); }

/// Appends one line of at most 80 characters; false when the buffer is full.
bool add_line(std::string_view text) {
  if (MSGCOM.NLINES >= kLines) return false;
  ++MSGCOM.NLINES;
  set_buffer_line(MSGCOM.NLINES, text);
  return true;
}

bool is_letter_or_point(char c) { return c == '.' || c == 'E' || c == 'F' || c == 'G'; }

/// Writes TEXT over WIDTH characters of the buffer from 0-based position POS.
void fill_field(int pos, int width, std::string_view text) {
  const int n = std::min(width, kBuf - pos);
  if (n <= 0) return;
  MSGCOM.TEXT.replace(pos, n, padded(text, n));
}

void fill_stars(int pos, int width) { fill_field(pos, width, std::string(std::max(width, 0), '*')); }

}  // namespace

// ---------------------------------------------------------------------------

void MESSAG(int iunit, int& nstars, int& mstaru) {
  if (mstaru > 10) {
    report(Misuse::MstaruTooLarge, 10);
    mstaru = 10;
  }
  if (nstars < mstaru) {
    report(Misuse::NstarsIncompatible, mstaru);
    nstars = mstaru;
  }
  MSGCOM = MsgCom{};
  MSGCOM.IPRUNI = iunit;
  MSGCOM.NSTARS = nstars;
  MSGCOM.MSTARU = mstaru;
  MSGCOM.LSTARU = 0;
  MSGLVL("RESET", 0);
  MSGSEV(4, 2);
  MSGICK(0);
}

void MSGDSU(int lstaru) {
  if (lstaru >= 0 && lstaru <= MSGCOM.MSTARU) {
    MSGCOM.LSTARU = lstaru;
    return;
  }
  MSGCOM.LSTARU = std::clamp(lstaru, 0, std::max(MSGCOM.MSTARU, 0));
  report(Misuse::IllegalLstaru, MSGCOM.LSTARU);
}

void MSGICK(int iflag) {
  if (iflag == 0) {
    MSGSTATE.initialised = true;
    return;
  }
  if (!MSGSTATE.initialised) report(Misuse::NotInitialised, 0);
}

void MSGCLR() {
  MSGCOM.NLINES = 0;
  MSGCOM.ISCAN = 1;
  // The old lines are blanked as well: a field search runs over all 24 lines,
  // and a field left over from an earlier, longer message would otherwise
  // swallow a value meant to be appended to this one.
  MSGCOM.TEXT.assign(kBuf, ' ');
}

void MSGPUT(std::string_view text) {
  MSGICK(1);
  if (MSGCOM.NLINES >= kLines) {
    report(Misuse::BufferFull, MSGCOM.NLINES);
    MSGCLR();
  }
  const int L = len_of(text);
  if (L <= kWidth) {
    add_line(text.substr(0, L));
    return;
  }
  // Long texts: 78 characters and " &", then "& " + 76 + " &" while more
  // than 78 remain, then "& " and the rest.  Lines past the 24th are dropped.
  add_line(std::string(text.substr(0, 78)) + " &");
  int pos = 78;
  while (L - pos > 78) {
    add_line("& " + std::string(text.substr(pos, 76)) + " &");
    pos += 76;
  }
  add_line("& " + std::string(text.substr(pos, L - pos)));
}

void FINDLC(int& line, int& icol, int& iwidth, int& ndec, char& type) {
  const std::string& b = MSGCOM.TEXT;
  const int start = MSGCOM.ISCAN <= 0 ? 1 : MSGCOM.ISCAN;
  // j is 1-based over the buffer.
  int j = start;
  bool found = false;
  for (; j <= kBuf; ++j) {
    const char c = b[j - 1];
    if (c == '$') { found = true; break; }
    if (is_letter_or_point(c)) {
      if (j == kBuf) break;
      if (b[j] == '$') { found = true; break; }
    }
  }
  if (!found) {
    report(Misuse::FieldNotFound, start);
    type = ' ';
    return;
  }
  line = (j - 1) / kWidth + 1;
  icol = (j - 1) % kWidth + 1;
  auto run_of_dollars = [&](int from) {  // count of "$" from 1-based FROM
    int n = 0;
    while (from + n <= kBuf && b[from + n - 1] == '$') ++n;
    return n;
  };
  bool real = false;
  if (b[j - 1] == '$') {
    const int run1 = run_of_dollars(j);
    const int next = j + run1;
    if (next <= kBuf && is_letter_or_point(b[next - 1])) {
      const char c = b[next - 1];
      const int run2 = run_of_dollars(next + 1);
      type = c == '.' ? 'F' : c;
      iwidth = run1 + 1 + run2;
      ndec = run2;
      MSGCOM.ISCAN = next + 1 + run2;
      real = true;
    } else {
      type = 'I';
      iwidth = run1;
      ndec = 0;
      MSGCOM.ISCAN = next;
    }
  } else {
    const char c = b[j - 1];
    const int run2 = run_of_dollars(j + 1);
    type = c == '.' ? 'F' : c;
    iwidth = 1 + run2;
    ndec = run2;
    MSGCOM.ISCAN = j + 1 + run2;
    real = true;
  }
  if (real && MSGCOM.ISCAN <= kBuf && is_letter_or_point(b[MSGCOM.ISCAN - 1]))
    report(Misuse::FieldEndsBadly, MSGCOM.ISCAN);
}

namespace {

/// Finds the next field; its 0-based start in the buffer, or -1.
int next_field(int& width, int& ndec, char& type) {
  int line = 0, icol = 0;
  width = 0;
  ndec = 0;
  type = ' ';
  FINDLC(line, icol, width, ndec, type);
  if (type == ' ') return -1;
  return (line - 1) * kWidth + (icol - 1);
}

}  // namespace

void MSGINT(int ivalue) {
  int width = 0, ndec = 0;
  char type = ' ';
  const int pos = next_field(width, ndec, type);
  if (pos < 0) {
    MSGAPI(1, ivalue);
    return;
  }
  try {
    fill_field(pos, width, fmt::line("(I" + std::to_string(width) + ")", {ivalue}));
  } catch (const fmt::FormatError&) {
    fill_stars(pos, width);
  }
}

void MSGREA(float value) {
  int width = 0, ndec = 0;
  char type = ' ';
  const int pos = next_field(width, ndec, type);
  if (pos < 0) {
    MSGAPR(1, value, "Pretty", 0);
    return;
  }
  std::string edit;
  if (type == 'E')
    edit = "(1PE";
  else if (type == 'F')
    edit = "(F";
  else if (type == 'G')
    edit = "(G";
  if (edit.empty()) {  // an integer field takes no real value
    fill_stars(pos, width);
    return;
  }
  try {
    const std::string text = fmt::line(edit + std::to_string(width) + "." + std::to_string(ndec) + ")", {value});
    if (static_cast<int>(text.size()) != width) throw fmt::FormatError("width");
    fill_field(pos, width, text);
  } catch (const fmt::FormatError&) {
    fill_stars(pos, width);
  }
}

void MSGTXT(std::string_view text) {
  int width = 0, ndec = 0;
  char type = ' ';
  const int pos = next_field(width, ndec, type);
  if (pos < 0) {
    MSGAPT(1, text);
    return;
  }
  const int L = len_of(text);
  if (width >= L)
    fill_field(pos, width, text.substr(0, L));
  else
    fill_stars(pos, width);
}

void MSGAPT(int nspace, std::string_view text) {
  MSGICK(1);
  if (MSGCOM.NLINES == 0) add_line("");
  const int last = MSGCOM.NLINES;
  const int C = len_of(buffer_line(last));
  const int D = len_of(text);
  if (D == 0) return;
  const int G = C + std::max(nspace, 0) + 1;
  const int F = std::min(78 - MSGCOM.NSTARS, kWidth);
  auto put_at = [&](int col, std::string_view part) {
    std::string line(buffer_line(last));
    line.replace(col - 1, part.size(), part);
    set_buffer_line(last, line);
  };
  if (G + D - 1 <= F) {
    put_at(G, text.substr(0, D));
    return;
  }
  if (G <= F) {
    // Break at the last blank that still fits the line.
    for (int P = F - G + 1; P >= 1; --P) {
      if (text[P - 1] == ' ') {
        put_at(G, text.substr(0, P));
        MSGPUT(text.substr(P, D - P));
        return;
      }
    }
  }
  MSGPUT(text.substr(0, D));
}

void MSGAPI(int nspace, int ivalue) {
  MSGICK(1);
  const std::string text = fmt::line("(I20)", {ivalue});
  MSGAPT(nspace, text.substr(std::min(text.find_first_not_of(' '), text.size())));
}

void MSGAPR(int nspace, float value, std::string_view form, int ndec) {
  MSGICK(1);
  std::string text(30, ' ');
  int nchar = 0;
  REATXT(value, "Left", form, ndec, text, 30, nchar);
  MSGAPT(nspace, std::string_view(text).substr(0, std::clamp(nchar, 0, 30)));
}

void MSGUSE(int isev) {
  const bool plain = isev == -100;
  int level = 0;
  if (plain) {
    level = 0;
  } else if (isev == -1 || isev == 99) {
    level = MSGCOM.LSTARU;
  } else if (isev >= 0 && isev <= 98) {
    level = std::min(isev, MSGCOM.MSTARU);
  } else if (isev >= 100) {
    level = std::min(isev - 100, MSGCOM.MSTARU);
  } else {
    report(Misuse::IllegalIsev, isev);
    level = MSGCOM.LSTARU;
  }
  // Level 10 (possible with MSTARU 10) has no OFF counter and is never off.
  if (level >= 0 && level <= 9 && MSGCOM.IOFF[level] >= 1) {
    MSGCLR();
    return;
  }
  if (MSGCOM.NLINES == 0) {
    MSGCOM.ISCAN = 1;
    return;
  }
  const int nstars = std::max(MSGCOM.NSTARS, 0);
  const std::string indent(nstars + 1, ' ');
  for (int k = 1; k <= MSGCOM.NLINES; ++k) {
    std::string_view text = buffer_line(k);
    text = text.substr(0, std::max(len_of(text), 1));
    std::string out;
    if (k == 1 && !plain) {
      const int stars = std::clamp(level, 0, nstars);
      out = std::string(nstars - stars, ' ') + std::string(stars, '*') + " ";
    } else {
      out = indent;
    }
    out += text;
    MSGOUT(-1, -1, out);
  }
  int code = 0;
  if (plain) {
    code = 110;
  } else {
    int cls = 0;
    if (level < MSGCOM.IERR)
      cls = level >= MSGCOM.IWAR ? 1 : 0;
    else
      cls = 2;
    code = isev >= 99 ? cls + 100 : cls;
  }
  MSGOUT(code, -1, "");
  MSGCLR();
}

void MSGOUT(int icode, int imode, std::string_view text) {
  (void)imode;  // one output mode only
  if (icode == -1) {
    const int len = std::clamp(len_of(text), 1, 127);
    const std::string_view shown = text.size() >= static_cast<std::size_t>(len)
                                       ? text.substr(0, len)
                                       : text;
    int has = 0;
    if (HasMessageWindow(has) != 0 && has != 0) {
      AppendMessageWindow(shown);
      if (MSGSTATE.nkept < kLines) MSGSTATE.kept[MSGSTATE.nkept++] = std::string(shown.substr(0, kWidth));
    }
    if (MSGCOM.IPRUNI > 0) {
      if (MSGSTATE.print_unit_open < 0) MSGSTATE.print_unit_open = units::is_open(MSGCOM.IPRUNI) ? 1 : 0;
      if (MSGSTATE.print_unit_open == 1) {
        // Each part between line feeds is one record behind a blank.
        const std::string_view all = text.substr(0, len_of(text));
        std::size_t from = 0;
        while (true) {
          const std::size_t lf = all.find('\n', from);
          const std::string_view part =
              all.substr(from, lf == std::string_view::npos ? std::string_view::npos : lf - from);
          units::write_line(MSGCOM.IPRUNI, " " + std::string(part));
          if (lf == std::string_view::npos) break;
          from = lf + 1;
        }
      }
    }
    return;
  }
  if (icode < -1) return;
  if (icode % 100 > 2) return;
  if (icode >= 102) {
    const std::string first = MSGSTATE.nkept > 0 ? std::string(trimmed(MSGSTATE.kept[0])) : std::string();
    ShowMessageBox(102, first);
  }
  MSGSTATE.nkept = 0;
  for (std::string& k : MSGSTATE.kept) k.clear();
}

void MSGLVL(std::string_view option, int level) {
  const std::string_view opt = trimmed(option);
  if (opt == "OFF" || opt == "ON") {
    if (level > 9) {
      report(Misuse::IllegalLevel, level);
      return;
    }
    if (opt == "OFF") {
      for (int l = 0; l <= level; ++l) ++MSGCOM.IOFF[l];
    } else {
      for (int l = 0; l <= level; ++l) {
        if (MSGCOM.IOFF[l] == 0) {
          report(Misuse::IllegalOn, level);
          return;
        }
        --MSGCOM.IOFF[l];
      }
    }
  } else if (opt == "RESET") {
    for (int l = 0; l < std::min(MSGCOM.MSTARU, 10); ++l) MSGCOM.IOFF[l] = 0;
  } else {
    report(Misuse::IllegalOption, level, option.substr(0, std::min<std::size_t>(option.size(), 79)));
  }
}

void MSGSEV(int ierr, int iwar) {
  if (iwar < ierr) {
    MSGCOM.IERR = ierr;
    MSGCOM.IWAR = iwar;
    return;
  }
  report(Misuse::IwarNotBelowIerr, ierr);
}

void MSGILL(std::string_view routine, std::string_view text, int ivalue) {
  // Blank-padded comparison: "NO ABORT" exactly, trailing blanks aside.
  if (trimmed(routine) == "NO ABORT") {
    MSGSTATE.abort = false;
    return;
  }
  int inunit = 0, logunit = 0;
  FWUNIT(2, inunit, logunit);
  // The log is a carriage-control file: each line goes behind a blank
  // control character, so that the report is stored as it reads here.
  const auto put = [logunit](const std::string& line) { units::write_line(logunit, " " + line); };
  put("***** ILLEGAL USE OF \"MESSAG\" MODULE *****");
  put("      SUBROUTINE: " + std::string(trimmed(routine)));
  put("      " + std::string(text) + " " + fmt::line("(I8)", {ivalue}));
  if (MSGCOM.NLINES <= 0) {
    put("      MESSAGE BUFFER IS EMPTY.");
  } else {
    put("      CONTENTS OF MESSAGE BUFFER:");
    for (int k = 1; k <= std::min(MSGCOM.NLINES, kLines); ++k) {
      const std::string_view line = buffer_line(k);
      const int L = len_of(line);
      put(L == 0 ? std::string(" ") : "      " + std::string(line.substr(0, L)));
    }
  }
  put(" ");
  const bool abort = MSGSTATE.abort;
  MSGSTATE.abort = true;
  if (abort) fatal_exit();
}

void MSGSYS(std::string_view routine) {
  const int nstars = std::max(MSGCOM.NSTARS, 0);
  const std::string stars(nstars, '*');
  MSGOUT(-1, -1, padded(stars + " SYSTEM ERROR IN ROUTINE: " + std::string(routine) + " " + stars, 100));
  const std::string indent(nstars + 1, ' ');
  for (int k = 1; k <= std::min(MSGCOM.NLINES, kLines); ++k) {
    const std::string_view line = buffer_line(k);
    MSGOUT(-1, -1, indent + std::string(line.substr(0, std::max(len_of(line), 1))));
  }
  MSGOUT(-1, -1, " ");
  MSGOUT(102, -1, "");
  MSGCLR();
  fatal_exit();
}
