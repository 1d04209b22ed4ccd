// Host, ini and process services on Linux.
//
// The family home.  Where the Windows program looked in the Windows directory
// for its ini files and fell back on "C:\koral\" as the product family's home,
// this program uses one directory for both: the value of the environment
// variable KORAL_HOME when it is set and not blank, else "/opt/koral/".  So
// "koral.ini" and "meridoth.ini" are read from that directory, and a site
// without them has its configuration under that directory's "etc".
#include "shell/host.h"

#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include "common/stop.h"
#include "framework/units.h"

namespace tw {
namespace {

std::string_view trim_right(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.remove_suffix(1);
  return s;
}

// An input name of the services layer: trailing blanks removed, the first
// character kept.
std::string input_name(std::string_view s) {
  std::string_view t = trim_right(s);
  if (t.empty() && !s.empty()) t = s.substr(0, 1);
  return std::string(t);
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

bool same_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

void fill(std::string& out, std::string_view text) {
  std::size_t n = std::min(out.size(), text.size());
  out.replace(0, n, text.substr(0, n));
  out.replace(n, out.size() - n, out.size() - n, ' ');
}

// Profile look-up: the value of KEY in the first section named SECTION, both
// compared without regard to case; surrounding blanks of names and values
// are dropped and one pair of matching quotation marks around a value is
// removed.  Lines beginning with ";" are comments.
std::optional<std::string> profile_value(const std::string& path, std::string_view section, std::string_view key) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string line;
  bool first_line = true;
  bool in_section = false;
  bool seen_section = false;
  while (std::getline(in, line)) {
    if (first_line && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
    first_line = false;
    std::string_view t = trim(line);
    if (t.empty() || t.front() == ';') continue;
    if (t.front() == '[') {
      std::size_t close = t.find(']');
      std::string_view name = trim(t.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
      if (in_section) return std::nullopt;  // the first matching section only
      in_section = !seen_section && same_ignoring_case(name, section);
      if (in_section) seen_section = true;
      continue;
    }
    if (!in_section) continue;
    std::size_t eq = t.find('=');
    if (eq == std::string_view::npos) continue;
    if (!same_ignoring_case(trim(t.substr(0, eq)), key)) continue;
    std::string_view v = trim(t.substr(eq + 1));
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
    return std::string(v);
  }
  return std::nullopt;
}

std::string ini_path(std::string_view file) {
  std::string f(trim_right(file));
  if (f.find('/') == std::string::npos) f = host::default_family_home() + f;
  return f;
}

// The network adapters with a hardware address, in interface-index order.
// Loopback and interfaces without a 6-byte address are not adapters.
std::vector<detail::AdapterAddress> system_adapters() {
  struct Found {
    long index;
    detail::AdapterAddress addr;
  };
  std::vector<Found> found;
  const std::string root = "/sys/class/net/";
  DIR* d = opendir(root.c_str());
  if (!d) return {};
  while (dirent* e = readdir(d)) {
    std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    auto read_first = [&](const char* leaf) {
      std::ifstream in(root + name + "/" + leaf);
      std::string s;
      std::getline(in, s);
      return s;
    };
    if (read_first("type") == "772") continue;  // loopback
    std::string mac = read_first("address");
    unsigned b[6];
    if (std::sscanf(mac.c_str(), "%2x:%2x:%2x:%2x:%2x:%2x", &b[0], &b[1], &b[2], &b[3], &b[4], &b[5]) != 6) continue;
    if (mac.size() != 17) continue;
    Found f{std::atol(read_first("ifindex").c_str()), {}};
    f.addr.answers = true;
    bool zero = true;
    for (int i = 0; i < 6; ++i) {
      f.addr.mac[i] = static_cast<unsigned char>(b[i]);
      zero = zero && b[i] == 0;
    }
    if (zero) continue;
    found.push_back(f);
  }
  closedir(d);
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.index < b.index; });
  std::vector<detail::AdapterAddress> out;
  for (const Found& f : found) out.push_back(f.addr);
  return out;
}

}  // namespace

// ---------------------------------------------------------------------------
// Character cells.

std::string cells_to_text(const int32_t* cells, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s.push_back(static_cast<char>(cells[i] & 0xFF));
  return s;
}

void text_to_cells(std::string_view text, int32_t* cells, int& nchar) {
  int n = std::min<int>(std::max(nchar, 0), static_cast<int>(text.size()));
  for (int i = 0; i < n; ++i) {
    uint32_t c = static_cast<uint32_t>(cells[i]);
    c = (c & ~uint32_t{0xFF}) | static_cast<unsigned char>(text[i]);
    cells[i] = static_cast<int32_t>(c);
  }
  nchar = n;
}

// ---------------------------------------------------------------------------
// Memory blocks.  Addresses are compared as integers: the block and the base
// array are separate objects, so only their integer distance is meaningful.

void AllocOffset(std::ptrdiff_t nbytes, const void* base, std::ptrdiff_t& ioff) {
  ioff = 0;
  if (nbytes <= 0) return;
  void* p = std::malloc(static_cast<std::size_t>(nbytes));
  if (!p) return;
  ioff = static_cast<std::ptrdiff_t>(reinterpret_cast<std::uintptr_t>(p) - reinterpret_cast<std::uintptr_t>(base));
}

void FreeOffset(const void* base, std::ptrdiff_t& ioff) {
  if (ioff != 0) {
    std::uintptr_t a = reinterpret_cast<std::uintptr_t>(base) + static_cast<std::uintptr_t>(ioff);
    std::free(reinterpret_cast<void*>(a));
  }
  ioff = 0;
}

// ---------------------------------------------------------------------------
// Ini files and the family home.

std::string host::default_family_home() {
  if (const char* h = std::getenv("KORAL_HOME")) {
    std::string home(trim(h));
    if (!home.empty()) {
      if (home.back() != '/') home.push_back('/');
      return home;
    }
  }
  return "/opt/koral/";
}

std::optional<std::string> ReadIniValue(std::string_view section, std::string_view key, std::string_view file) {
  auto v = profile_value(ini_path(file), trim_right(section), trim_right(key));
  if (!v) return std::nullopt;
  if (v->size() > 255) v->resize(255);
  // The look-up's default value is "notfound": a value equal to it reads as absent.
  if (*v == "notfound") return std::nullopt;
  return v;
}

void ReadIniValueText(std::string_view section, std::string_view key, std::string_view file, std::string& value) {
  fill(value, "");
  if (auto v = ReadIniValue(section, key, file)) fill(value, *v);
}

void GetFamilyHome(std::string& dir) {
  fill(dir, "");
  auto v = ReadIniValue("General", "MERIDOTH_HOME", "meridoth.ini");
  if (!v) v = ReadIniValue("Koral", "KORAL_HOME", "koral.ini");
  if (v) fill(dir, *v);
}

// ---------------------------------------------------------------------------
// Errors, exit, rename.

void GetErrnoText(int ierrno, std::string& text) {
  std::string_view msg = std::strerror(ierrno);
  std::size_t n = std::min(text.size(), msg.size());
  text.replace(0, n, msg.substr(0, n));
  text.replace(n, text.size() - n, text.size() - n, '\0');
}

void ExitWithStatus(int istat) {
  units::close_all();
  stop_run(istat);
}

namespace {

// Existence of PATH as the rename services test it: 1 exists, 0 does not,
// -1 the test itself failed (ERR set).
int existence(const std::string& path, int& err) {
  struct stat sb {};
  if (::lstat(path.c_str(), &sb) == 0) return 1;
  if (errno == ENOENT || errno == ENOTDIR) return 0;
  err = errno;
  return -1;
}

}  // namespace

void RenameChars(const int32_t* from, int nfrom, const int32_t* to, int nto, int& istat) {
  std::string f = input_name(cells_to_text(from, nfrom));
  std::string t = input_name(cells_to_text(to, nto));
  if (f.size() >= 256 || t.size() >= 256) {
    istat = -2;
    return;
  }
  int err = 0;
  int e = existence(f, err);
  if (e == 0) {
    istat = 1;
    return;
  }
  if (e < 0) {  // nothing was renamed: not a success
    istat = -1;
    return;
  }
  // rename() replaces an existing TO in one step.
  istat = std::rename(f.c_str(), t.c_str()) == 0 ? 0 : -1;
}

void ReplaceFile(std::string_view from, std::string_view to, int& ierrno, int& istat) {
  ierrno = 0;
  std::string f = input_name(from);
  std::string t = input_name(to);
  if (f.size() > 512 || t.size() > 512) {
    istat = -17;
    return;
  }
  int e = existence(f, ierrno);
  if (e == 0) {
    istat = 1;
    return;
  }
  if (e < 0) {  // nothing was replaced: not a success
    istat = -1;
    return;
  }
  if (::access(f.c_str(), W_OK) != 0) {
    ierrno = errno;
    istat = -18;
    return;
  }
  int dummy = 0;
  if (existence(t, dummy) == 1 && ::unlink(t.c_str()) != 0) {
    ierrno = errno;
    istat = -16;
    return;
  }
  if (std::rename(f.c_str(), t.c_str()) != 0) {
    ierrno = errno;
    istat = -1;
    return;
  }
  istat = 0;
}

// ---------------------------------------------------------------------------
// Process and host texts.

void GetProcessIdValue(int32_t& ipid) { ipid = static_cast<int32_t>(static_cast<uint32_t>(::getpid()) & 0x7FFFFFFFu); }

void GetComputerNameText(int32_t* text, int& nchar) {
  char buf[256] = {};
  std::string name;
  if (::gethostname(buf, sizeof buf - 1) == 0) name = std::string(trim_right(buf)).substr(0, 49);
  if (name.empty()) name.assign(1, ' ');
  text_to_cells(name, text, nchar);
}

namespace detail {

int cpu_type_number(std::string_view machine) {
  if (machine == "x86_64" || machine == "amd64") return 8664;
  if (machine == "ia64") return 2200;
  if (machine == "i386") return 386;
  if (machine == "i486") return 486;
  if (machine == "i586" || machine == "i686") return 586;
  return 0;
}

std::string os_version_text(std::string_view sysname, std::string_view release) {
  // The release's first three numbers: major, minor and patch (0 when absent).
  unsigned v[3] = {0, 0, 0};
  std::size_t p = 0;
  for (int k = 0; k < 3; ++k) {
    if (p >= release.size() || !std::isdigit(static_cast<unsigned char>(release[p]))) break;
    while (p < release.size() && std::isdigit(static_cast<unsigned char>(release[p])))
      v[k] = v[k] * 10 + static_cast<unsigned>(release[p++] - '0');
    if (p < release.size() && release[p] == '.') ++p;
    else break;
  }
  char buf[128];
  std::snprintf(buf, sizeof buf, "%.*s %u.%u [%u]", static_cast<int>(sysname.size()), sysname.data(), v[0], v[1],
                v[2]);
  return buf;
}

int32_t adapter_number(const unsigned char mac[6]) {
  uint32_t hi = (static_cast<uint32_t>(mac[2]) + 256u * mac[3]) << 16;
  hi &= 0x7FFFFFFFu;
  uint32_t lo = static_cast<uint32_t>(mac[4]) + 256u * mac[5];
  return static_cast<int32_t>(hi + lo);
}

int32_t adapter_id(const AdapterAddress* adapters, std::size_t n, const int32_t* allow) {
  bool any_allowed = allow && allow[0] != -1;
  auto allowed = [&](int32_t v) {
    for (const int32_t* a = allow; *a != -1; ++a)
      if (*a == v) return true;
    return false;
  };
  int32_t idnum = 0;
  int32_t first_positive = 0;
  for (std::size_t i = 0; i < n; ++i) {
    idnum = adapters[i].answers ? adapter_number(adapters[i].mac) : 0;
    if (idnum > 0 && first_positive == 0) first_positive = idnum;
    if (any_allowed) {
      if (adapters[i].answers && allowed(idnum)) break;
      idnum = 0;
    }
  }
  if (idnum <= 0 && first_positive > 0) idnum = -first_positive;
  return idnum;
}

}  // namespace detail

void GetCpuTypeText(int32_t* text, int& nchar) {
  utsname u {};
  int type = ::uname(&u) == 0 ? detail::cpu_type_number(u.machine) : 0;
  text_to_cells(std::to_string(type), text, nchar);
}

void GetAdapterId(int32_t& idnum, const int32_t* allow) {
  std::vector<detail::AdapterAddress> a = system_adapters();
  idnum = detail::adapter_id(a.data(), a.size(), allow);
}

void GetOsVersionText(int32_t* text, int& nchar) {
  utsname u {};
  std::string s = ::uname(&u) == 0 ? detail::os_version_text(u.sysname, u.release) : std::string(" ");
  text_to_cells(s, text, nchar);
}

std::string host::env_text(std::string_view name) {
  std::string n(trim_right(name));
  if (n.size() >= 80) return "";
  const char* v = std::getenv(n.c_str());
  return v ? std::string(v) : std::string();
}

void GetEnvText(const int32_t* name, int nname, int32_t* value, int& nchar) {
  std::string n = input_name(cells_to_text(name, nname));
  if (n.size() >= 80 || !std::getenv(n.c_str())) {
    nchar = 0;
    return;
  }
  text_to_cells(std::getenv(n.c_str()), value, nchar);
}

std::string host::user_name() {
  std::string name;
  if (const passwd* pw = ::getpwuid(::geteuid()); pw && pw->pw_name) name = pw->pw_name;
  if (name.empty()) {
    if (const char* u = std::getenv("USER")) name = u;
  }
  if (name.size() > 255) name.resize(255);
  if (name.empty()) name.assign(1, ' ');
  return name;
}

void GetUserNameText(int32_t* text, int& nchar) { text_to_cells(host::user_name(), text, nchar); }

void GetAccountText(int32_t* /*text*/, int& nchar) { nchar = 0; }

std::string GetVersionText() { return std::string(); }

// ---------------------------------------------------------------------------
// Host texts as strings.

namespace {
template <class Service>
std::string cell_text(Service service, int capacity) {
  std::vector<int32_t> cells(static_cast<std::size_t>(capacity), 0);
  int n = capacity;
  service(cells.data(), n);
  return cells_to_text(cells.data(), n);
}
}  // namespace

std::string host::computer_name() { return cell_text(GetComputerNameText, 49); }
std::string host::cpu_type_text() { return cell_text(GetCpuTypeText, 80); }
std::string host::os_version_text() { return cell_text(GetOsVersionText, 80); }
std::string host::account_text() { return std::string(); }

int32_t host::adapter_id(const std::vector<int32_t>& allow) {
  std::vector<int32_t> list(allow);
  list.push_back(-1);
  int32_t id = 0;
  GetAdapterId(id, list.data());
  return id;
}

void GETVRS(std::string_view /*entry*/, std::string_view letter, std::string& value) {
  // Field letters of a version entry: D, I, P, R, S, V.  No entry is ever
  // registered, so a known letter gives a blank value.
  std::string_view l = trim_right(letter);
  if (l.size() == 1 && std::string_view("DIPRSV").find(l[0]) != std::string_view::npos) fill(value, "");
  else fill(value, "Error in GETVRS");
}

}  // namespace tw
