// Host, ini and process services.
#include "shell/host.h"

#include <gtest/gtest.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "common/stop.h"
#include "framework/units.h"
#include "support/run_dir.h"

namespace fs = std::filesystem;

namespace {

std::vector<int32_t> cells(std::string_view s) {
  std::vector<int32_t> c;
  for (char ch : s) c.push_back(static_cast<unsigned char>(ch));
  return c;
}

using tw::test::read_text;
using tw::test::write_file;

class HostDirTest : public ::testing::Test {
 protected:
  tw::test::RunDir dir{"host"};
  std::string saved_home;
  bool had_home = false;
  void SetUp() override {
    if (const char* h = std::getenv("KORAL_HOME")) {
      had_home = true;
      saved_home = h;
    }
  }
  void TearDown() override {
    if (had_home) setenv("KORAL_HOME", saved_home.c_str(), 1);
    else unsetenv("KORAL_HOME");
  }
};

TEST(HostMemory, OffsetsAreSixtyFourBitAndFreeClearsThem) {
  static_assert(sizeof(std::ptrdiff_t) == 8);
  std::vector<double> base(4);
  std::ptrdiff_t ioff = 12345;
  tw::AllocOffset(1000, base.data(), ioff);
  ASSERT_NE(ioff, 0);
  // The block is usable through the base address plus the offset.
  auto* p = reinterpret_cast<unsigned char*>(reinterpret_cast<std::uintptr_t>(base.data()) +
                                             static_cast<std::uintptr_t>(ioff));
  std::memset(p, 0xAB, 1000);
  tw::FreeOffset(base.data(), ioff);
  EXPECT_EQ(ioff, 0);

  // A base far above the block gives a negative offset.
  std::ptrdiff_t neg = 0;
  tw::AllocOffset(16, reinterpret_cast<void*>(std::uintptr_t{1} << 62), neg);
  EXPECT_LT(neg, 0);
  tw::FreeOffset(reinterpret_cast<void*>(std::uintptr_t{1} << 62), neg);
  EXPECT_EQ(neg, 0);

  std::ptrdiff_t none = 7;
  tw::AllocOffset(0, base.data(), none);
  EXPECT_EQ(none, 0);
}

TEST_F(HostDirTest, IniLookUpIgnoresCaseAndTreatsNotfoundAsAbsent) {
  write_file(dir / "site.ini",
       "\xEF\xBB\xBF; site settings\r\n"
       "[Other]\r\n"
       "Home = wrong\r\n"
       "[ koral ]\r\n"
       "  koral_home =  /srv/koral/  \r\n"
       "Quoted=\"  spaced  \"\r\n"
       "Missing=notfound\r\n"
       "Upper=NOTFOUND\r\n"
       "Empty=\r\n"
       "Long=" + std::string(300, 'v') + "\r\n"
       "[Koral]\r\n"
       "Second=ignored, the first section counts\r\n");
  std::string f = (dir / "site.ini").string();
  struct Case {
    const char* section;
    const char* key;
    std::optional<std::string> want;
  } cases[] = {
      {"Koral", "KORAL_HOME", "/srv/koral/"},
      {"KORAL", "Koral_Home", "/srv/koral/"},
      {"Koral", "Quoted", "  spaced  "},
      {"Koral", "Missing", std::nullopt},
      {"Koral", "Upper", "NOTFOUND"},
      {"Koral", "Empty", ""},
      {"Koral", "Long", std::string(255, 'v')},
      {"Koral", "Home", std::nullopt},
      {"Other", "home", "wrong"},
      {"Koral", "Second", std::nullopt},
      {"Nowhere", "Home", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tw::ReadIniValue(c.section, c.key, f), c.want) << c.section << "/" << c.key;
  }
  EXPECT_EQ(tw::ReadIniValue("Koral", "KORAL_HOME", (dir / "absent.ini").string()), std::nullopt);

  std::string v(20, '#');
  tw::ReadIniValueText("Koral    ", "KORAL_HOME  ", f + "   ", v);
  EXPECT_EQ(v, "/srv/koral/         ");
  tw::ReadIniValueText("Koral", "Missing", f, v);
  EXPECT_EQ(v, std::string(20, ' '));
}

TEST_F(HostDirTest, FamilyHomeFromTheIniFilesInTheDefaultDirectory) {
  setenv("KORAL_HOME", dir.path().c_str(), 1);
  EXPECT_EQ(tw::host::default_family_home(), dir.string() + "/");

  std::string home(30, '#');
  tw::GetFamilyHome(home);
  EXPECT_EQ(home, std::string(30, ' '));  // neither ini file: blank

  write_file(dir / "koral.ini", "[Koral]\nKORAL_HOME=/k/\n");
  tw::GetFamilyHome(home);
  EXPECT_EQ(home, "/k/" + std::string(27, ' '));

  write_file(dir / "meridoth.ini", "[general]\nmeridoth_home=/m/\n");
  tw::GetFamilyHome(home);
  EXPECT_EQ(home, "/m/" + std::string(27, ' '));

  setenv("KORAL_HOME", "  ", 1);
  EXPECT_EQ(tw::host::default_family_home(), "/opt/koral/");
  unsetenv("KORAL_HOME");
  EXPECT_EQ(tw::host::default_family_home(), "/opt/koral/");
}

TEST(HostErrno, TextIsNulFilled) {
  std::string t(60, '#');
  tw::GetErrnoText(ENOENT, t);
  std::string msg = std::strerror(ENOENT);
  EXPECT_EQ(t.substr(0, msg.size()), msg);
  EXPECT_EQ(t.substr(msg.size()), std::string(60 - msg.size(), '\0'));
  std::string shorter(5, '#');
  tw::GetErrnoText(ENOENT, shorter);
  EXPECT_EQ(shorter, msg.substr(0, 5));
}

TEST(HostExit, ClosesUnitsAndStopsWithTheStatus) {
  const tw::test::RunDir dir("exit");
  const std::string p = (dir / "last.txt").string();
  ASSERT_EQ(tw::units::open(70, p, {tw::units::OpenMode::Disposition::New, true, false, 0}), 0);
  ASSERT_EQ(tw::units::write_line(70, "last words"), 0);
  try {
    tw::ExitWithStatus(3);
    FAIL() << "ExitWithStatus returned";
  } catch (const tw::RunStop& s) {
    EXPECT_EQ(s.status, 3);
  }
  EXPECT_FALSE(tw::units::is_open(70));
  EXPECT_EQ(read_text(p), "last words\n");
}

TEST_F(HostDirTest, RenameCharsStatuses) {
  auto run = [](const std::string& from, const std::string& to) {
    auto f = cells(from), t = cells(to);
    int st = 99;
    tw::RenameChars(f.data(), static_cast<int>(f.size()), t.data(), static_cast<int>(t.size()), st);
    return st;
  };
  write_file(dir / "a", "A");
  write_file(dir / "b", "B");
  EXPECT_EQ(run((dir / "a").string() + "  ", (dir / "b").string()), 0);
  EXPECT_EQ(read_text(dir / "b"), "A");
  EXPECT_EQ(run((dir / "a").string(), (dir / "b").string()), 1);
  EXPECT_EQ(run(std::string(256, 'n'), "x"), -2);
  EXPECT_EQ(run("x", std::string(256, 'n')), -2);

  fs::create_symlink(dir / "loop2", dir / "loop1");
  fs::create_symlink(dir / "loop1", dir / "loop2");
  EXPECT_EQ(run((dir / "loop1" / "f").string(), (dir / "c").string()), -1);

  fs::create_directory(dir / "full");
  write_file(dir / "full" / "x", "x");
  EXPECT_EQ(run((dir / "b").string(), (dir / "full").string()), -1);
  EXPECT_EQ(read_text(dir / "b"), "A");
}

TEST_F(HostDirTest, ReplaceFileStatuses) {
  int ierrno = -5, st = 99;
  write_file(dir / "new", "NEW");
  write_file(dir / "old", "OLD");
  tw::ReplaceFile((dir / "new").string() + "   ", (dir / "old").string(), ierrno, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(ierrno, 0);
  EXPECT_EQ(read_text(dir / "old"), "NEW");
  EXPECT_FALSE(fs::exists(dir / "new"));

  tw::ReplaceFile((dir / "new").string(), (dir / "old").string(), ierrno, st);
  EXPECT_EQ(st, 1);
  EXPECT_EQ(read_text(dir / "old"), "NEW");  // touched nothing

  tw::ReplaceFile(std::string(513, 'n'), "x", ierrno, st);
  EXPECT_EQ(st, -17);

  // A replacement that did nothing is never reported as done.
  fs::create_symlink(dir / "loop2", dir / "loop1");
  fs::create_symlink(dir / "loop1", dir / "loop2");
  tw::ReplaceFile((dir / "loop1" / "f").string(), (dir / "old").string(), ierrno, st);
  EXPECT_EQ(st, -1);
  EXPECT_EQ(ierrno, ELOOP);

  fs::create_directory(dir / "full");
  write_file(dir / "full" / "x", "x");
  tw::ReplaceFile((dir / "old").string(), (dir / "full").string(), ierrno, st);
  EXPECT_EQ(st, -16);
  EXPECT_NE(ierrno, 0);
  EXPECT_EQ(read_text(dir / "old"), "NEW");
}

TEST(HostProcess, ProcessIdComputerUserAndAccount) {
  int32_t pid = -1;
  tw::GetProcessIdValue(pid);
  EXPECT_EQ(pid, static_cast<int32_t>(getpid() & 0x7FFFFFFF));

  // Only the low byte of each cell is written.
  std::vector<int32_t> t(64, 0x12345600);
  int n = 64;
  tw::GetComputerNameText(t.data(), n);
  char host[256] = {};
  gethostname(host, sizeof host - 1);
  std::string want = std::string(host).substr(0, 49);
  if (want.empty()) want = " ";
  EXPECT_EQ(tw::cells_to_text(t.data(), n), want);
  EXPECT_EQ(t[0] & ~0xFF, 0x12345600);
  EXPECT_EQ(t[n], 0x12345600);

  n = 2;
  tw::GetUserNameText(t.data(), n);
  EXPECT_LE(n, 2);
  EXPECT_GE(n, 1);
  EXPECT_EQ(tw::cells_to_text(t.data(), n), tw::host::user_name().substr(0, static_cast<std::size_t>(n)));

  n = 10;
  tw::GetAccountText(t.data(), n);
  EXPECT_EQ(n, 0);

  // The string forms give the same texts.
  EXPECT_EQ(tw::host::computer_name(), want);
  EXPECT_EQ(tw::host::account_text(), "");
  int32_t id = 1;
  const int32_t every[] = {-1};
  tw::GetAdapterId(id, every);
  EXPECT_EQ(tw::host::adapter_id({}), id);
}

TEST(HostEnv, CapacityNameLengthAndUnset) {
  setenv("TW_TEN_CHARS", "0123456789", 1);
  auto name = cells("TW_TEN_CHARS");
  std::vector<int32_t> v(20, 0);
  int n = 3;
  tw::GetEnvText(name.data(), static_cast<int>(name.size()), v.data(), n);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(tw::cells_to_text(v.data(), n), "012");
  n = 20;
  tw::GetEnvText(name.data(), static_cast<int>(name.size()), v.data(), n);
  EXPECT_EQ(n, 10);

  auto padded = cells("TW_TEN_CHARS    ");  // trailing blanks of the name are dropped
  n = 20;
  tw::GetEnvText(padded.data(), static_cast<int>(padded.size()), v.data(), n);
  EXPECT_EQ(n, 10);

  auto unset = cells("TW_SURELY_NOT_SET");
  n = 20;
  tw::GetEnvText(unset.data(), static_cast<int>(unset.size()), v.data(), n);
  EXPECT_EQ(n, 0);

  std::string longname(80, 'N');
  setenv(longname.c_str(), "x", 1);
  auto ln = cells(longname);
  n = 20;
  tw::GetEnvText(ln.data(), static_cast<int>(ln.size()), v.data(), n);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(tw::host::env_text(longname), "");
  EXPECT_EQ(tw::host::env_text("TW_TEN_CHARS  "), "0123456789");
  unsetenv(longname.c_str());
  unsetenv("TW_TEN_CHARS");
}

TEST(HostOs, VersionTextAndCpuType) {
  struct Case {
    const char* sys;
    const char* rel;
    const char* want;
  } cases[] = {
      {"Linux", "6.1.0-18-amd64", "Linux 6.1 [0]"},
      {"Linux", "5.15.153.1-microsoft-standard", "Linux 5.15 [153]"},
      {"Linux", "4.19", "Linux 4.19 [0]"},
      {"Linux", "weird", "Linux 0.0 [0]"},
  };
  for (const Case& c : cases) EXPECT_EQ(tw::detail::os_version_text(c.sys, c.rel), c.want) << c.rel;

  EXPECT_EQ(tw::detail::cpu_type_number("x86_64"), 8664);
  EXPECT_EQ(tw::detail::cpu_type_number("i686"), 586);
  EXPECT_EQ(tw::detail::cpu_type_number("i386"), 386);
  EXPECT_EQ(tw::detail::cpu_type_number("aarch64"), 0);

  utsname u {};
  ASSERT_EQ(uname(&u), 0);
  std::vector<int32_t> t(80, 0);
  int n = 80;
  tw::GetOsVersionText(t.data(), n);
  EXPECT_EQ(tw::cells_to_text(t.data(), n), tw::detail::os_version_text(u.sysname, u.release));
  n = 80;
  tw::GetCpuTypeText(t.data(), n);
  EXPECT_EQ(tw::cells_to_text(t.data(), n), std::to_string(tw::detail::cpu_type_number(u.machine)));
}

TEST(HostAdapter, NumberAndSearchRule) {
  using tw::detail::AdapterAddress;
  // Bytes 2..5 of 02:42:ac:11:00:02: (0xac + 256*0x11) << 16 = 0x11ac0000, plus 0x00 + 256*0x02.
  const unsigned char mac1[6] = {0x02, 0x42, 0xac, 0x11, 0x00, 0x02};
  EXPECT_EQ(tw::detail::adapter_number(mac1), 0x11ac0200);
  // Bit 31 is cleared: byte 3 of 0xff gives 0x7f in the top byte.
  const unsigned char mac2[6] = {0, 0, 0x01, 0xff, 0x34, 0x12};
  EXPECT_EQ(tw::detail::adapter_number(mac2), 0x7f011234);

  AdapterAddress a{true, {0x02, 0x42, 0xac, 0x11, 0x00, 0x02}};
  AdapterAddress b{true, {0, 0, 0x01, 0xff, 0x34, 0x12}};
  AdapterAddress silent{};
  const int32_t empty[] = {-1};
  const int32_t only_b[] = {0x7f011234, -1};
  const int32_t none_match[] = {5, -1};

  AdapterAddress ab[] = {a, b};
  EXPECT_EQ(tw::detail::adapter_id(ab, 2, empty), 0x7f011234);    // the last adapter asked
  EXPECT_EQ(tw::detail::adapter_id(ab, 2, nullptr), 0x7f011234);
  EXPECT_EQ(tw::detail::adapter_id(ab, 2, only_b), 0x7f011234);
  EXPECT_EQ(tw::detail::adapter_id(ab, 2, none_match), -0x11ac0200);  // minus the first found
  AdapterAddress a_silent[] = {a, silent};
  EXPECT_EQ(tw::detail::adapter_id(a_silent, 2, empty), -0x11ac0200);
  EXPECT_EQ(tw::detail::adapter_id(nullptr, 0, empty), 0);
  AdapterAddress ba[] = {b, a};
  const int32_t only_a[] = {0x11ac0200, -1};
  EXPECT_EQ(tw::detail::adapter_id(ba, 2, only_a), 0x11ac0200);
}

TEST(HostVersion, NoVersionEntries) {
  EXPECT_EQ(tw::GetVersionText(), "");
  std::string v(20, '#');
  for (const char* l : {"D", "I", "P", "R", "S", "V"}) {
    tw::GETVRS("Version_0", l, v);
    EXPECT_EQ(v, std::string(20, ' ')) << l;
  }
  tw::GETVRS("Version_0", "X", v);
  EXPECT_EQ(v, "Error in GETVRS     ");
}

}  // namespace
