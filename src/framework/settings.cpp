#include "framework/settings.h"

#include <algorithm>
#include <array>

#include "common/area.h"
#include "common/cfgcom.h"
#include "framework/banner.h"
#include "framework/file_open.h"
#include "framework/startup.h"
#include "framework/fortran_format.h"
#include "framework/text.h"
#include "framework/units.h"
#include "shell/host.h"

using namespace tw;

namespace {

// ---------------------------------------------------------------------------
// Settings store: up to 100 keys of 90 characters with values of 90
// characters, in order of first storing.
constexpr int kMaxSettings = 100;
constexpr std::size_t kSettingLen = 90;

struct SettingsStore {
  int count = 0;
  std::array<std::string, kMaxSettings> keys{};
  std::array<std::string, kMaxSettings> values{};
};

TW_DATA_AREA(SettingsStore, SETSTORE);

int find_setting(const std::string& key90) {
  for (int i = 0; i < SETSTORE.count; ++i)
    if (SETSTORE.keys[i] == key90) return i;
  return -1;
}

void put_setting(std::string_view key, std::string_view value) {
  const std::string key90 = padded(key, kSettingLen);
  int i = find_setting(key90);
  if (i < 0) {
    if (SETSTORE.count >= kMaxSettings) return;  // a key beyond the table is ignored
    i = SETSTORE.count++;
    SETSTORE.keys[i] = key90;
  }
  SETSTORE.values[i] = padded(value, kSettingLen);
}

}  // namespace

void SETTNG(std::string_view option, std::string_view key, std::string& value) {
  const std::string_view opt = trimmed(option);
  if (opt == "PUT") {
    put_setting(key, value);
  } else if (opt == "GET") {
    std::fill(value.begin(), value.end(), ' ');
    const int i = find_setting(padded(key, kSettingLen));
    if (i >= 0) value = padded(SETSTORE.values[i], value.size());
  }
}

void SETTNG(std::string_view option, std::string_view key, std::string_view value) {
  if (trimmed(option) == "PUT") put_setting(key, value);
}

// ---------------------------------------------------------------------------
// Site configuration.

namespace {

constexpr int kLine = CfgCom::LINLEN;

/// Words of TEXT separated by one or more blanks.
std::vector<std::string_view> words_of(std::string_view text) {
  std::vector<std::string_view> w;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\0')) ++i;
    if (i >= text.size()) break;
    std::size_t j = i;
    while (j < text.size() && text[j] != ' ' && text[j] != '\0') ++j;
    w.push_back(text.substr(i, j - i));
    i = j;
  }
  return w;
}

/// The key of a configuration line: its characters up to the first blank.
std::string_view line_key(std::string_view line) {
  const std::size_t b = line.find(' ');
  return b == std::string_view::npos ? line : line.substr(0, b);
}

/// State of one RDCONF call: the program name, the debug-print switch and
/// whether the lines that follow belong to a dropped line.
struct ConfigReader {
  std::string prog;
  bool debug_print = false;
  bool dropping = false;

  /// An "MSIZE-" key that names another program is not kept; this program's
  /// own keys ("MSIZE-<prog>" and "MSIZE-<prog>-<suffix>") are.
  bool other_program(std::string_view line) const {
    const std::string_view key = line_key(line);
    if (key.substr(0, 6) != "MSIZE-") return false;
    const std::string_view rest = key.substr(6);
    if (rest == prog) return false;
    if (rest.size() > prog.size() && rest.substr(0, prog.size()) == prog && rest[prog.size()] == '-') return false;
    return true;
  }

  void options_of(std::string_view line) {
    // Columns 16-70; a word counts with a blank on either side.
    const std::string opts = " " + std::string(line.substr(15)) + " ";
    if (opts.find(" PRINT ") != std::string::npos) debug_print = true;
    if (opts.find(" NOPRINT ") != std::string::npos) debug_print = false;
  }

  /// Reads the file open on IUNIT into CFGCOM and closes it.
  void read_file(int iunit) {
    dropping = false;
    std::string rec;
    while (CFGCOM.NCFG < CfgCom::MAXCFG && units::read_line(iunit, rec, 72) == 0) {
      if (rec[0] == '.') continue;
      const std::string line = rec.substr(2, kLine);
      if (line[0] == ' ') {
        if (dropping) continue;  // continuation of a dropped line
      } else {
        dropping = other_program(line);
        if (dropping) continue;
      }
      CFGCOM.CFGLIN[CFGCOM.NCFG++] = line;
      if (line.substr(0, 14) == "CONFIG-OPTIONS") options_of(line);
    }
    int ios = 0;
    CLSFIL(iunit, ios);
  }

  /// Reads the further files named by the at-sign lines among lines
  /// FIRST.. of CFGCOM, including those that the further files add.
  void read_includes(int iunit, int first) {
    for (int i = first; i < CFGCOM.NCFG; ++i) {
      const std::string& line = CFGCOM.CFGLIN[i];
      if (line[0] != '@') continue;
      const std::string name(trimmed(std::string_view(line).substr(1)));
      if (name.empty()) continue;
      int ios = 0;
      OPNFIL(iunit, "", name, "", "READ", "FORMATTED", ios);
      if (ios != 0) continue;  // an unreadable further file is skipped
      read_file(iunit);
    }
  }

  /// Opens DIR NAME EXT on IUNIT and reads it with its further files.
  bool try_file(int iunit, const std::string& dir, std::string_view name, std::string_view ext, bool report_failure,
                std::string& read_dir) {
    std::string fname(255, ' ');
    MKFNAM(dir, name, ext, fname);
    int ios = 0;
    OPNFIL(iunit, dir, name, ext, "READ", "FORMATTED", ios);
    const std::string shown(trimmed(fname));
    if (ios != 0) {
      if (report_failure) tag_line("CFGFIL", " Configuration file failed: " + shown);
      return false;
    }
    tag_line("CFGFIL", " Configuration file opened: " + shown);
    const int first = CFGCOM.NCFG;
    read_file(iunit);
    read_includes(iunit, first);
    read_dir = dir;
    return true;
  }

  static void tag_line(std::string_view tag, const std::string& text) {
    std::vector<std::string> texts{text};
    int ngot = 0, istat = 0;
    TAGLIN("APPEND", tag, texts, 1, ngot, istat);
  }
};

std::string with_separator(std::string dir) {
  if (!dir.empty() && dir.back() != '/' && dir.back() != '\\') dir += '/';
  return dir;
}

}  // namespace

void RDCONF(int iunit, std::string_view prog, int& istat) {
  CFGCOM = CfgCom{};
  ConfigReader reader;
  reader.prog = std::string(trimmed(prog));

  std::string home(256, ' ');
  GetFamilyHome(home);
  const std::string home_dir(trimmed(home));
  const std::string fallback = with_separator(host::default_family_home());
  const std::string base = home_dir.empty() ? fallback : with_separator(home_dir);
  const std::string etc = base + "etc/";
  const std::string fallback_etc = fallback + "etc/";

  // The private lconfig file is read when it opens; then the first of the two
  // s80cnfg files that opens is read as well.
  std::string read_dir;
  bool any = reader.try_file(iunit, etc, "lconfig", ".cfg", false, read_dir);
  if (reader.try_file(iunit, etc, "s80cnfg", "", true, read_dir) ||
      reader.try_file(iunit, fallback_etc, "s80cnfg", "", true, read_dir))
    any = true;

  if (any && reader.debug_print) {
    int ios = 0;
    OPNFIL(iunit, "", "config.dbg", "", "NEW", "FORMATTED", ios);
    if (ios == 0) {
      if (!home_dir.empty())
        units::write_line(iunit, " Private directory: " + home_dir);
      else
        units::write_line(iunit, " Config directory : " + read_dir);
      tw::fmt::print(iunit, "(A,I10)", {" No of lines      : ", CFGCOM.NCFG});
      for (int i = 0; i < CFGCOM.NCFG; ++i) units::write_line(iunit, CFGCOM.CFGLIN[i]);
      CLSFIL(iunit, ios);
    }
  }

  for (int i = 0; i < CFGCOM.NCFG; ++i)
    for (char& c : CFGCOM.CFGLIN[i])
      if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  istat = any ? 0 : 1;
}

void PRSCFG(std::string_view option, std::string_view line, int k, std::string& value) {
  if (trimmed(option) != "GET") return;
  std::fill(value.begin(), value.end(), ' ');
  const auto w = words_of(line);
  // The first word is the key, columns 1 up to the first blank; a
  // continuation line begins with a blank, so its key is empty and every
  // word on it is a value.
  const bool continuation = !line.empty() && (line[0] == ' ' || line[0] == '\0');
  const std::size_t first_value = continuation ? 0 : 1;
  if (k >= 1 && first_value + static_cast<std::size_t>(k) - 1 < w.size())
    value = padded(w[first_value + static_cast<std::size_t>(k) - 1], value.size());
}

void GTCONF(std::string_view option, std::string_view key, std::vector<std::string>& values, int n, int& nfound) {
  const int nv = std::min<int>(n, static_cast<int>(values.size()));
  for (int i = 0; i < nv; ++i) std::fill(values[i].begin(), values[i].end(), ' ');
  nfound = 0;
  const std::string_view k = std::string_view(key).substr(0, LENTXT(key));
  const std::string_view opt = trimmed(option);
  const std::size_t L = k.size();
  auto matches = [&](const std::string& line) {
    return L < line.size() && std::string_view(line).substr(0, L) == k && line[L] == ' ';
  };

  if (opt == "GET") {
    for (int i = 0; i < CFGCOM.NCFG; ++i) {
      if (!matches(CFGCOM.CFGLIN[i])) continue;
      int pos = 0;
      auto store = [&](std::string_view w) {
        if (pos >= nv) return;
        values[pos] = padded(w, values[pos].size());
        ++pos;
        if (!trimmed(w).empty()) nfound = pos;
      };
      const auto first = words_of(CFGCOM.CFGLIN[i]);
      for (std::size_t w = 1; w < first.size(); ++w) store(first[w]);
      // Lines that begin with a blank continue the value list.
      for (int j = i + 1; j < CFGCOM.NCFG && CFGCOM.CFGLIN[j][0] == ' '; ++j)
        for (std::string_view w : words_of(CFGCOM.CFGLIN[j])) store(w);
      return;
    }
  } else if (opt == "GET-TAIL") {
    for (int i = 0; i < CFGCOM.NCFG; ++i) {
      const std::string& line = CFGCOM.CFGLIN[i];
      if (L >= line.size() || std::string_view(line).substr(0, L) != k || line[L] != ':') continue;
      std::string_view tail = std::string_view(line).substr(L + 1);
      const std::size_t b = tail.find(' ');
      if (b != std::string_view::npos) tail = tail.substr(0, b);
      if (nv >= 1) values[0] = padded(tail, values[0].size());
      nfound = 1;
      return;
    }
  } else if (opt == "IDENTS") {
    for (int i = 0; i < CFGCOM.NCFG && nfound < nv; ++i) {
      const std::string& line = CFGCOM.CFGLIN[i];
      if (std::string_view(line).substr(0, L) != k) continue;
      values[nfound] = padded(line_key(line), values[nfound].size());
      ++nfound;
    }
  }
}

void GTMSIZ(std::string_view suffix, int& msize) {
  std::string prog(20, ' ');
  PRGNAM("GET", prog);
  std::string comp(80, ' ');
  GTCOMP(comp);
  const std::string pname(trimmed(prog));
  const std::string cname(trimmed(comp));

  std::vector<std::string> keys;
  if (!trimmed(suffix).empty()) keys.push_back("MSIZE-" + pname + "-" + std::string(trimmed(suffix)));
  keys.push_back("MSIZE-" + pname);
  keys.push_back("MSIZE");

  msize = 0;
  for (const std::string& key : keys) {
    std::vector<std::string> vals(200, std::string(kLine, ' '));
    int nfound = 0;
    GTCONF("GET", key, vals, static_cast<int>(vals.size()), nfound);
    if (nfound == 0) continue;
    int ierr = 0;
    int general = TXTINT(vals[0], ierr);
    if (ierr != 0) general = 0;
    // Sizes per computer: "name = size" as three words, or "name=size".
    int computer = 0;
    for (int i = 1; i < nfound; ++i) {
      const std::string w(trimmed(vals[i]));
      std::string name, size;
      const std::size_t eq = w.find('=');
      if (eq != std::string::npos && w.size() > 1) {
        name = w.substr(0, eq);
        size = w.substr(eq + 1);
        if (size.empty() && i + 1 < nfound) size = std::string(trimmed(vals[++i]));
      } else if (i + 1 < nfound && trimmed(vals[i + 1]) == "=") {
        name = w;
        size = i + 2 < nfound ? std::string(trimmed(vals[i + 2])) : std::string();
        i += 2;
      } else {
        continue;
      }
      if (!name.empty() && name == cname && computer == 0) {
        int e = 0;
        const int v = TXTINT(size, e);
        if (e == 0) computer = v;
      }
    }
    if (computer != 0) { msize = computer; return; }
    if (general != 0) { msize = general; return; }
  }
}
