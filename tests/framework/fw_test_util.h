// A clean framework run in a temporary directory for the framework tests.
#pragma once

#include <gtest/gtest.h>
#include "shell/windows.h"
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/area.h"
#include "framework/banner.h"
#include "framework/text.h"
#include "framework/units.h"
#include "shell/args.h"

namespace fwtest {

namespace fs = std::filesystem;

/// Every line of a file, without line ends.
inline std::vector<std::string> read_lines(const fs::path& p) {
  std::vector<std::string> lines;
  std::ifstream in(p, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

inline std::string read_all(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void write_file(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary);
  out << text;
}

/// Fresh data areas, no arguments, no windows, no units, a fixed clock, and
/// a temporary working directory that is also the family home (KORAL_HOME).
class FrameworkRun : public ::testing::Test {
 protected:
  fs::path dir;
  fs::path home;

  void SetUp() override {
    tw::units::close_all();
    tw::reset_all_areas();
    tw::args::reset();
    tw::shell::reset_windows();
    old_ = fs::current_path();
    const std::string name = std::string("tw_fw_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                             "_" + std::to_string(::getpid());
    dir = fs::temp_directory_path() / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    home = dir / "home";
    fs::create_directories(home);
    fs::current_path(dir);
    ::setenv("KORAL_HOME", (home.string() + "/").c_str(), 1);
    tw::set_clock(tw::ClockTime{2014, 12, 16, 9, 5, 7});
  }

  void TearDown() override {
    tw::units::close_all();
    tw::clear_clock();
    ::unsetenv("KORAL_HOME");
    fs::current_path(old_);
    fs::remove_all(dir);
    tw::reset_all_areas();
    tw::args::reset();
    tw::shell::reset_windows();
  }

  /// A site configuration file in the family home: each text line becomes
  /// one record with the two marker columns in front.
  void site_config(const std::vector<std::string>& lines, const std::string& name = "s80cnfg") {
    std::string text;
    for (const std::string& l : lines) text += "  " + l + "\n";
    write_file(home / "etc" / name, text);
  }

 private:
  fs::path old_;
};

}  // namespace fwtest
