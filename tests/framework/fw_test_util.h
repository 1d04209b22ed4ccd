// A clean framework run in a temporary directory for the framework tests.
#pragma once

#include <gtest/gtest.h>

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
#include "shell/windows.h"
#include "support/run_dir.h"

namespace fwtest {

namespace fs = std::filesystem;

using tw::test::read_lines;
using tw::test::read_text;
using tw::test::write_file;

/// TEXT without its leading and trailing blanks.
inline std::string trim(const std::string& s) { return std::string(tw::trimmed(s)); }

/// Fresh data areas, no arguments, no windows, no units, a fixed clock, and
/// a temporary working directory that is also the family home (KORAL_HOME).
class FrameworkRun : public ::testing::Test {
 protected:
  // Entered while the test runs; left and removed after TearDown has closed the units.
  tw::test::RunDir dir{"fw", {}, /*enter=*/true};
  fs::path home;

  void SetUp() override {
    tw::units::close_all();
    tw::reset_all_areas();
    tw::args::reset();
    tw::shell::reset_windows();
    home = dir / "home";
    fs::create_directories(home);
    ::setenv("KORAL_HOME", (home.string() + "/").c_str(), 1);
    tw::set_clock(tw::ClockTime{2014, 12, 16, 9, 5, 7});
  }

  void TearDown() override {
    tw::units::close_all();
    tw::clear_clock();
    ::unsetenv("KORAL_HOME");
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
};

}  // namespace fwtest
