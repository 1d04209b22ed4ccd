// A clean data handling system in a temporary working folder, with the print
// file NPRT bound to "print.txt" so that every library line can be read back.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/area.h"
#include "common/unitcom.h"
#include "dhs/dhs.h"
#include "dhs/dhscom.h"
#include "framework/banner.h"
#include "framework/text.h"
#include "framework/units.h"
#include "shell/host.h"
#include "support/run_dir.h"

namespace dhstest {

namespace fs = std::filesystem;

/// The framework's walkback, which every error return of the library ends with.
inline const std::vector<std::string> WALKBACK = {
    "        ", "        ",         " %PROGRAM WALKBACK BY HALDLIB:WALK:", " _________________________________",
    "        ", " %NOT IMPLEMENTED"};

class DhsTest : public ::testing::Test {
 protected:
  tw::test::RunDir dir{"dhs", {}, /*enter=*/true};

  void SetUp() override {
    tw::units::close_all();
    tw::reset_all_areas();
    tw::set_clock(tw::ClockTime{2014, 3, 6, 14, 5, 9});
    tw::units::OpenMode mode;
    mode.disposition = tw::units::OpenMode::Disposition::New;
    ASSERT_EQ(tw::units::open(UNITCOM.NPRT, (dir / "print.txt").string(), mode), 0);
  }

  void TearDown() override {
    tw::units::close_all();
    tw::clear_clock();
    tw::reset_all_areas();
  }

  /// The lines printed since the last call.
  std::vector<std::string> printed() {
    tw::units::flush_all();
    std::vector<std::string> all = tw::test::read_lines(dir / "print.txt");
    std::vector<std::string> fresh(all.begin() + static_cast<std::ptrdiff_t>(std::min(seen_, all.size())), all.end());
    seen_ = all.size();
    return fresh;
  }

  /// The printed lines since the last call that contain TEXT.
  int printed_with(std::string_view text) { return tw::test::count_lines_with(printed(), text); }

  /// Writes WORDS as a file of 4-byte native words.
  void write_words(const fs::path& name, const std::vector<int32_t>& words) {
    tw::test::write_file(dir / name, std::string(reinterpret_cast<const char*>(words.data()), words.size() * 4));
  }

  /// The words of a file as they lie.
  std::vector<int32_t> read_words(const fs::path& name) {
    const std::string bytes = tw::test::read_text(dir / name);
    std::vector<int32_t> words(bytes.size() / 4);
    if (!words.empty()) std::memcpy(words.data(), bytes.data(), words.size() * 4);
    return words;
  }

  /// Opens a direct file with ICAT00 at file index INDU; returns ICAT00's result.
  int open_direct(int32_t indu, const std::string& name, int32_t& istat, int32_t nws = 1, int32_t iu = 11) {
    int32_t mxphys = 0;
    return ICAT00(indu, nws, mxphys, iu, name, istat, 2);
  }

  /// Word OFFSET of the entry at INDU.
  static int32_t entry(int32_t indu, int offset) { return tw::dhs::entry_word(indu, offset); }

 private:
  std::size_t seen_ = 0;
};

}  // namespace dhstest
