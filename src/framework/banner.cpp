#include "framework/banner.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>
#include <optional>

#include "common/area.h"
#include "framework/fortran_format.h"
#include "framework/settings.h"
#include "framework/startup.h"
#include "framework/text.h"
#include "framework/units.h"
#include "shell/host.h"

using namespace tw;

// ---------------------------------------------------------------------------
// The clock.

namespace {

std::optional<ClockTime>& fixed_clock() {
  static std::optional<ClockTime> t;
  return t;
}

/// TIDEWRIGHT_CLOCK=YYYYMMDDhhmmss fixes the clock of a whole run.
std::optional<ClockTime> clock_from_environment() {
  const char* v = std::getenv("TIDEWRIGHT_CLOCK");
  if (!v) return std::nullopt;
  const std::string s(v);
  if (s.size() != 14 || s.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  auto num = [&](std::size_t pos, std::size_t n) { return std::stoi(s.substr(pos, n)); };
  return ClockTime{num(0, 4), num(4, 2), num(6, 2), num(8, 2), num(10, 2), num(12, 2)};
}

}  // namespace

namespace tw {

ClockTime clock_now() {
  if (fixed_clock()) return *fixed_clock();
  if (auto env = clock_from_environment()) return *env;
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  return ClockTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

void set_clock(const ClockTime& t) { fixed_clock() = t; }

void clear_clock() { fixed_clock().reset(); }

}  // namespace tw

// ---------------------------------------------------------------------------
// Dates and times.

namespace {

constexpr std::string_view kMonths = "JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC";

std::string two(int v) { return fmt::line("(I2.2)", {v}); }

/// Writes TEXT into OUT, cut or blank-padded to OUT's size.
void put(std::string& out, std::string_view text) { out = padded(text, out.size()); }

bool all_digits(std::string_view s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos; }

}  // namespace

void DATTIM(std::string& text) {
  const ClockTime t = clock_now();
  put(text, fmt::line("(I4.4,2I2.2)", {t.year, t.month, t.day}));
}

void DATTXT(std::string& text) {
  std::string digits(8, ' ');
  DATTIM(digits);
  std::string out(11, ' ');
  MONDAT(digits, out);
  put(text, out);
}

void TIMTXT(std::string& text) {
  const ClockTime t = clock_now();
  put(text, two(t.hour) + ":" + two(t.minute) + ":" + two(t.second));
}

void MONDAT(std::string_view digits, std::string& text) {
  // The first word runs from column 1 to the first blank after the first
  // non-blank character (so " 6-DEC-14" is a 9-character date).
  const std::size_t start = digits.find_first_not_of(' ');
  if (start == std::string_view::npos) return;
  const std::size_t end = std::min(digits.find(' ', start), digits.size());
  const std::string word(digits.substr(0, end));
  switch (word.size()) {
    case 6:
    case 8: {
      // YYMMDD / YYYYMMDD to DD-MON-YY / DD-MON-YYYY
      const std::size_t ny = word.size() - 4;
      const std::size_t need = word.size() == 6 ? 9 : 11;
      if (text.size() < need || !all_digits(word)) return;
      const int month = std::stoi(word.substr(ny, 2));
      if (month < 1 || month > 12) return;
      put(text, word.substr(ny + 2, 2) + "-" + std::string(kMonths.substr((month - 1) * 3, 3)) + "-" +
                    word.substr(0, ny));
      return;
    }
    case 9:
    case 11: {
      // DD-MON-YY / DD-MON-YYYY back to digits; a blank first day digit is "0".
      const std::size_t need = word.size() == 9 ? 6 : 8;
      if (text.size() < need || word[2] != '-' || word[6] != '-') return;
      std::string day = word.substr(0, 2);
      if (day[0] == ' ') day[0] = '0';
      std::string mon = word.substr(3, 3);
      UPCASE(mon);
      const std::size_t m = kMonths.find(mon);
      const std::string year = word.substr(7);
      if (m == std::string_view::npos || m % 3 != 0 || !all_digits(day) || !all_digits(year)) return;
      put(text, year + two(static_cast<int>(m / 3) + 1) + day);
      return;
    }
    default:
      return;
  }
}

// ---------------------------------------------------------------------------
// The tagged line store.

namespace {

constexpr int kMaxTagged = 120;
constexpr std::size_t kTagLen = 8;
constexpr std::size_t kTagText = 132;

struct TaggedLines {
  std::vector<std::pair<std::string, std::string>> lines;  ///< tag (8) and text (132), in order of arrival
};

TW_DATA_AREA(TaggedLines, TAGSTORE);

}  // namespace

void TAGLIN(std::string_view option, std::string_view tag, std::vector<std::string>& texts, int nt, int& ngot,
            int& istat) {
  std::string opt = padded(option, 10);
  UPCASE(opt);
  const std::string_view o = trimmed(opt);
  const std::string tag8 = padded(tag, kTagLen);
  const bool all = trimmed(tag8).empty();
  istat = 0;
  if (o == "APPEND") {
    const int n = std::min<int>(nt, static_cast<int>(texts.size()));
    for (int i = 0; i < n; ++i) {
      if (static_cast<int>(TAGSTORE.lines.size()) >= kMaxTagged) {
        istat = -1;
        break;
      }
      TAGSTORE.lines.emplace_back(tag8, padded(texts[i], kTagText));
    }
  } else if (o == "GET") {
    const int cap = std::min<int>(ngot, static_cast<int>(texts.size()));
    int n = 0;
    for (const auto& [t, text] : TAGSTORE.lines) {
      if (!all && t != tag8) continue;
      if (n >= cap) {
        istat = -1;
        break;
      }
      texts[n] = padded(text, texts[n].size());
      ++n;
    }
    ngot = n;
  } else if (o == "PRINT") {
    for (const auto& [t, text] : TAGSTORE.lines) {
      if (!all && t != tag8) continue;
      WRLOGL(0, std::string_view(text).substr(0, std::max(LENTXT(text), 1)));
    }
  } else if (o == "CLEAR") {
    std::erase_if(TAGSTORE.lines, [&](const auto& e) { return all || e.first == tag8; });
  }
}

void WRLOGL(int iflag, std::string_view text) {
  if (iflag != 0) return;
  int inunit = 0, logunit = 0;
  FWUNIT(2, inunit, logunit);
  units::write_line(logunit, text);
}

// ---------------------------------------------------------------------------
// Host texts, each fetched at its first request and kept for the run.

namespace {

struct HostTexts {
  std::optional<std::string> computer, cpu, os, user, account;
  std::optional<int> host_id;
  bool hostid_done = false;
  std::string instal;  ///< installation text of HOSTID, 50 characters
  int upper = 0;       ///< letter-case flag of HOSTID
};

TW_DATA_AREA(HostTexts, HOSTTXT);

}  // namespace

void GTCOMP(std::string& text) {
  if (!HOSTTXT.computer) HOSTTXT.computer = host::computer_name();
  put(text, *HOSTTXT.computer);
}

void GTCPUT(std::string& text) {
  if (!HOSTTXT.cpu) HOSTTXT.cpu = host::cpu_type_text();
  put(text, *HOSTTXT.cpu);
}

void GTOSVR(std::string& text) {
  if (!HOSTTXT.os) HOSTTXT.os = host::os_version_text();
  put(text, *HOSTTXT.os);
}

void GTUSER(std::string& text) {
  if (!HOSTTXT.user) HOSTTXT.user = host::user_name();
  put(text, *HOSTTXT.user);
}

void GTACCT(std::string& text) {
  if (!HOSTTXT.account) HOSTTXT.account = host::account_text();
  put(text, *HOSTTXT.account);
}

void GTENVV(std::string_view name, std::string& value) { put(value, host::env_text(trimmed(name))); }

void GTADPT(int& ihost) {
  if (!HOSTTXT.host_id) {
    int32_t id = host::adapter_id({});
    if (id == 0) {
      // No adapter number: the date's eight digits stand in.
      std::string digits(8, ' ');
      DATTIM(digits);
      id = std::stoi(digits);
    }
    HOSTTXT.host_id = id;
  }
  ihost = *HOSTTXT.host_id;
}

bool GTLCAS() {
  std::vector<std::string> v(1, std::string(20, ' '));
  int nfound = 0;
  GTCONF("GET", "LETTER-CASE", v, 1, nfound);
  return nfound >= 1 && trimmed(v[0]) == "UPPER";
}

void HOSTID(std::string& instal, std::string& cputxt, std::string& ostxt, int& ihost, int& iupper) {
  if (!HOSTTXT.hostid_done) {
    std::vector<std::string> v(1, std::string(50, ' '));
    int nfound = 0;
    GTCONF("GET", "INSTALLATION", v, 1, nfound);
    std::string comp(80, ' ');
    GTCOMP(comp);
    std::string text(trimmed(v[0]));
    const std::string_view c = trimmed(comp);
    if (text.size() + 1 + c.size() <= 50) text += " " + std::string(c);
    HOSTTXT.instal = padded(text, 50);
    HOSTTXT.upper = GTLCAS() ? 1 : 0;
    HOSTTXT.hostid_done = true;
  }
  put(instal, HOSTTXT.instal);
  GTCPUT(cputxt);
  GTOSVR(ostxt);
  GTADPT(ihost);
  iupper = HOSTTXT.upper;
}

void GTUSID(std::string& user, std::string& account, int& ibatch) {
  GTUSER(user);
  GTACCT(account);
  ibatch = ISBTCH() ? 1 : 0;
}

// ---------------------------------------------------------------------------
// Block letters.

namespace {

struct Glyph {
  char ch;
  std::array<const char*, 7> rows;  ///< "#" marks a drawn cell
};

// The 42 glyphs in the order of the table "AHOV29BIPW3.CJQX4 DKRY5 ELSZ6
// FMT07 GNU18 "; 7 rows high, 7 columns wide (5 for I, 1, "." and blank).
const Glyph kGlyphs[] = {
    {'A', {".#####.", "#.....#", "#.....#", "#######", "#.....#", "#.....#", "#.....#"}},
    {'H', {"#.....#", "#.....#", "#.....#", "#######", "#.....#", "#.....#", "#.....#"}},
    {'O', {".#####.", "#.....#", "#.....#", "#.....#", "#.....#", "#.....#", ".#####."}},
    {'V', {"#.....#", "#.....#", "#.....#", "#.....#", "#.....#", ".##.##.", "...#..."}},
    {'2', {".#####.", "#.....#", "......#", "....##.", "...#...", ".##....", "#######"}},
    {'9', {".#####.", "#.....#", "#.....#", ".######", "......#", "......#", ".#####."}},
    {'B', {"######.", "#.....#", "#.....#", "######.", "#.....#", "#.....#", "######."}},
    {'I', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"}},
    {'P', {"######.", "#.....#", "#.....#", "######.", "#......", "#......", "#......"}},
    {'W', {"#.....#", "#.....#", "#.....#", "#..#..#", "#..#..#", "###.###", "#.....#"}},
    {'3', {".#####.", "#.....#", "......#", "...###.", "......#", "#.....#", ".#####."}},
    {'.', {".....", ".....", ".....", ".....", ".....", ".##..", ".##.."}},
    {'C', {".#####.", "#.....#", "#......", "#......", "#......", "#.....#", ".#####."}},
    {'J', {"...####", "....##.", "....##.", "....##.", "#...##.", "#...##.", ".###..."}},
    {'Q', {".#####.", "#.....#", "#.....#", "#.....#", "#..#..#", "#...##.", ".###..#"}},
    {'X', {"#.....#", "#.....#", ".##.##.", "...#...", ".##.##.", "#.....#", "#.....#"}},
    {'4', {"....##.", "...###.", ".##.##.", "#...##.", "#######", "....##.", "....##."}},
    {' ', {".....", ".....", ".....", ".....", ".....", ".....", "....."}},
    {'D', {"######.", "#.....#", "#.....#", "#.....#", "#.....#", "#.....#", "######."}},
    {'K', {"#.....#", "#...##.", "#..#...", "###....", "#..#...", "#...##.", "#.....#"}},
    {'R', {"######.", "#.....#", "#.....#", "######.", "#..#...", "#...##.", "#.....#"}},
    {'Y', {"#.....#", "#.....#", ".##.##.", "...#...", "...#...", "...#...", "...#..."}},
    {'5', {"#######", "#......", "######.", "......#", "......#", "#.....#", ".#####."}},
    {'E', {"#######", "#......", "#......", "######.", "#......", "#......", "#######"}},
    {'L', {"#......", "#......", "#......", "#......", "#......", "#......", "#######"}},
    {'S', {".#####.", "#.....#", "#......", ".#####.", "......#", "#.....#", ".#####."}},
    {'Z', {"#######", "......#", "....##.", "...#...", ".##....", "#......", "#######"}},
    {'6', {".#####.", "#......", "#......", "######.", "#.....#", "#.....#", ".#####."}},
    {'F', {"#######", "#......", "#......", "######.", "#......", "#......", "#......"}},
    {'M', {"#.....#", "###.###", "#..#..#", "#..#..#", "#.....#", "#.....#", "#.....#"}},
    {'T', {"#######", "...#...", "...#...", "...#...", "...#...", "...#...", "...#..."}},
    {'0', {".#####.", "#.....#", "#...###", "#..#..#", "###...#", "#.....#", ".#####."}},
    {'7', {"#######", "......#", "....##.", "...#...", ".##....", ".##....", ".##...."}},
    {'G', {".#####.", "#.....#", "#......", "#..####", "#.....#", "#.....#", ".#####."}},
    {'N', {"#.....#", "###...#", "#..#..#", "#...###", "#.....#", "#.....#", "#.....#"}},
    {'U', {"#.....#", "#.....#", "#.....#", "#.....#", "#.....#", "#.....#", ".#####."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'8', {".#####.", "#.....#", "#.....#", ".#####.", "#.....#", "#.....#", ".#####."}},
};

const Glyph* glyph_of(char c) {
  for (const Glyph& g : kGlyphs)
    if (g.ch == c) return &g;
  return nullptr;
}

}  // namespace

void BLKLET(std::string_view text, char ch, std::vector<std::string>& rows, int& ncol) {
  for (std::string& r : rows) std::fill(r.begin(), r.end(), ' ');
  ncol = 0;
  if (rows.size() < 7) return;
  const std::size_t width = rows[0].size();
  std::size_t col = 0;  // next free column, 0-based
  const int n = LENTXT(text);
  for (int i = 0; i < n; ++i) {
    const Glyph* g = glyph_of(UPCHR1(text[i]));
    if (!g) g = glyph_of(' ');
    const std::size_t gw = std::string_view(g->rows[0]).size();
    const std::size_t at = i == 0 ? 0 : col + 2;  // two blank columns between glyphs
    if (at + gw > width) break;
    for (int r = 0; r < 7; ++r)
      for (std::size_t c = 0; c < gw; ++c)
        if (g->rows[r][c] == '#') rows[r][at + c] = ch;
    col = at + gw;
    ncol = static_cast<int>(col);
  }
}

// ---------------------------------------------------------------------------
// The banner.

namespace {

// The family name in large letters, ten rows, for the wide and the narrow page.
const char* const kFamilyWide[] = {
    "###         ###       #########       ############          #########       ###",
    "###         ###       #########       ############          #########       ###",
    "###      ###       ###         ###    ###         ###    ###         ###    ###",
    "###   ###          ###         ###    ###         ###    ###         ###    ###",
    "######             ###         ###    ############       ###############    ###",
    "######             ###         ###    ############       ###############    ###",
    "###   ###          ###         ###    ###   ###          ###         ###    ###",
    "###      ###       ###         ###    ###      ###       ###         ###    ###",
    "###         ###       #########       ###         ###    ###         ###    ###############",
    "###         ###       #########       ###         ###    ###         ###    ###############",
};
const char* const kFamilyNarrow[] = {
    "##      ##    ######    ########      ######    ##",
    "##      ##    ######    ########      ######    ##",
    "##    ##    ##      ##  ##      ##  ##      ##  ##",
    "##  ##      ##      ##  ##      ##  ##      ##  ##",
    "####        ##      ##  ########    ##########  ##",
    "####        ##      ##  ########    ##########  ##",
    "##  ##      ##      ##  ##  ##      ##      ##  ##",
    "##    ##    ##      ##  ##    ##    ##      ##  ##",
    "##      ##    ######    ##      ##  ##      ##  ##########",
    "##      ##    ######    ##      ##  ##      ##  ##########",
};

constexpr int kMaxBannerLines = 70;

struct BannerPage {
  bool new_page = false;
  bool wide = false;   ///< 131 columns, else 80
  bool small = false;  ///< the reduced form: no large drawing
  std::vector<std::string> lines;

  int width() const { return wide ? 131 : 80; }

  /// Adds a line; column 1 is the carriage-control column of the log.
  void add(std::string_view text) {
    if (static_cast<int>(lines.size()) < kMaxBannerLines) lines.push_back(" " + std::string(text));
  }
  void centred(std::string_view text) {
    const int w = width() - 1;
    const int n = static_cast<int>(text.size());
    add(std::string(std::max((w - n) / 2, 0), ' ') + std::string(text));
  }
};

std::string trimmed_text(std::string_view s) { return std::string(trimmed(s)); }

}  // namespace

void BANNER(int iunit, std::string_view prog, std::string_view title, std::string_view versn, std::string_view impupd,
            std::string_view notes, std::string_view rdate, std::string_view style) {
  std::string st = trimmed_text(style);
  UPCASE(st);
  if (st == "NONE") return;
  if (st != "SHORT" && st != "SHORT/SMALL" && st != "NARROW" && st != "NARROW/SMALL" && st != "LONG" && st != "WIDE")
    st = ISBTCH() ? "LONG" : "SHORT";
  BannerPage page;
  page.new_page = st != "SHORT" && st != "SHORT/SMALL";
  page.wide = st == "LONG" || st == "WIDE";
  page.small = st == "SHORT/SMALL" || st == "NARROW/SMALL";

  std::string instal(50, ' '), cpu(80, ' '), os(80, ' ');
  int ihost = 0, iupper = 0;
  HOSTID(instal, cpu, os, ihost, iupper);
  std::string user(20, ' '), account(20, ' ');
  int ibatch = 0;
  GTUSID(user, account, ibatch);

  page.add("");
  // The family name: a drawing, then in spaced capitals.
  if (!page.small) {
    for (const char* row : page.wide ? kFamilyWide : kFamilyNarrow) page.centred(padded(row, page.wide ? 91 : 58));
    page.add("");
  }
  page.centred("K   O   R   A   L");
  page.add("");
  // The program name in block letters.
  std::vector<std::string> rows(7, std::string(page.width() - 2, ' '));
  int ncol = 0;
  BLKLET(prog, '*', rows, ncol);
  for (const std::string& r : rows) page.centred(r.substr(0, ncol));
  page.add("");
  if (!trimmed(title).empty()) {
    page.centred(trimmed_text(title));
    page.add("");
  }

  // The information block: program and run on the left, host on the right.
  std::string date(11, ' '), time(8, ' ');
  DATTXT(date);
  TIMTXT(time);
  std::vector<std::string> left = {
      "Program id   : " + trimmed_text(versn),
      "Release date : " + trimmed_text(rdate),
      "Access time  : " + date + " " + time,
  };
  if (!trimmed(user).empty()) left.push_back("User id      : " + trimmed_text(user));
  if (!trimmed(account).empty()) left.push_back("Account      : " + trimmed_text(account));
  const std::vector<std::string> right = {
      "Computer         : " + trimmed_text(cpu),
      "Impl. update     : " + trimmed_text(impupd),
      "Operating system : " + trimmed_text(os),
      "CPU id           : " + std::to_string(ihost),
      "Installation     : " + trimmed_text(instal),
  };
  const int inner = page.width() - 6;  // between "| " and " |"
  const std::string frame = "+" + std::string(inner + 2, '-') + "+";
  auto boxed = [&](std::string_view text) { page.add("| " + padded(text, inner) + " |"); };
  page.add(frame);
  if (page.wide) {
    const std::size_t half = 60;
    for (std::size_t i = 0; i < std::max(left.size(), right.size()); ++i) {
      const std::string l = i < left.size() ? left[i] : std::string();
      const std::string r = i < right.size() ? right[i] : std::string();
      boxed(padded(l, half) + r);
    }
  } else {
    for (const std::string& l : left) boxed(l);
    for (const std::string& r : right) boxed(r);
  }
  page.add(frame);

  const std::string_view nt = trimmed(notes);
  if (!nt.empty()) {
    page.add("");
    page.add("Special notes for this program version :");
    for (std::size_t i = 0; i < nt.size(); i += 50) page.add(nt.substr(i, 50));
  }
  std::vector<std::string> addresses(15, std::string(50, ' '));
  int naddr = 0;
  GTCONF("GET", "LOCAL-ADDRESSES", addresses, 15, naddr);
  if (naddr > 0) page.add("");
  for (int i = 0; i < naddr; ++i) page.add(trimmed_text(addresses[i]));

  if (page.new_page) page.lines[0][0] = '1';

  int inunit = 0, logunit = 0;
  FWUNIT(2, inunit, logunit);
  for (std::string line : page.lines) {
    line.resize(std::clamp<int>(LENTXT(line), 1, page.width()));
    if (iupper) UPCASE(line);
    if (iunit == logunit)
      WRLOGL(0, line);
    else
      units::write_line(iunit, line);
  }
  if (iunit == logunit) WRLOGL(0, " ");
}
