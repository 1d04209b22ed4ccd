// A clean toolkit run in a temporary working folder: the print file NPRT on
// "print.txt" (where library lines go while the toolkit's unit 69 is not
// open), the framework units of the main program, the message module started
// as the interface-file start-up starts it, and the toolkit start with the
// conversion's arguments.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "common/area.h"
#include "common/stop.h"
#include "common/unitcom.h"
#include "dhs/dhs.h"
#include "dhs/dhscom.h"
#include "fedb/fedb.h"
#include "framework/banner.h"
#include "framework/file_open.h"
#include "framework/messag.h"
#include "framework/startup.h"
#include "framework/text.h"
#include "framework/units.h"
#include "main/utilities.h"
#include "shell/windows.h"
#include "support/run_dir.h"

namespace fedbtest {

using V = std::vector<int32_t>;
using Lines = std::vector<std::string>;

/// The exit status of a run that F ends (-999 when it does not end it).
inline int stop_status(const std::function<void()>& f) {
  try {
    f();
  } catch (const tw::RunStop& s) {
    return s.status;
  }
  return -999;
}

/// The toolkit's print unit in this program.
constexpr int32_t KDX_PRINT = 69;

/// The three words of the 8-character NAME packed.
inline V packed(const std::string& name) {
  const std::string n = tw::padded(name, 8);
  return {2051, tw::word_of(n.substr(0, 4)), tw::word_of(n.substr(4, 4))};
}

class FedbTest : public ::testing::Test {
 protected:
  tw::test::RunDir dir{"fedb", {}, /*enter=*/true};

  void SetUp() override {
    tw::units::close_all();
    tw::reset_all_areas();
    tw::shell::reset_windows();
    tw::set_clock(tw::ClockTime{2014, 12, 16, 9, 5, 7});
    tw::units::OpenMode mode;
    mode.disposition = tw::units::OpenMode::Disposition::New;
    ASSERT_EQ(tw::units::open(UNITCOM.NPRT, (dir / "print.txt").string(), mode), 0);
    // The framework units as the main program stores them.
    int in = 62, log = 63;
    FWUNIT(1, in, log);
  }

  void TearDown() override {
    tw::units::close_all();
    tw::clear_clock();
    tw::reset_all_areas();
    tw::shell::reset_windows();
  }

  /// MESSAG(69, 5, 2); with OPEN_PRINT unit 69 is first opened on "messages.txt".
  void start_messages(bool open_print = true) {
    if (open_print) {
      int ios = 0;
      OPNFIL(KDX_PRINT, "", "messages", ".txt", "NEW", "FORMATTED", ios);
      ASSERT_EQ(ios, 0);
    }
    int nstars = 5, mstaru = 2;
    MESSAG(KDX_PRINT, nstars, mstaru);
  }

  /// KDXTOL(69, -1, 50, (11, 12), 2, (13, 14), IERR): the conversion's start.
  int32_t start_toolkit() {
    int32_t nunit = 50;
    int32_t ierr = 0;
    const int32_t cd[2] = {11, 12};
    const int32_t md[2] = {13, 14};
    KDXTOL(KDX_PRINT, -1, nunit, cd, 2, md, ierr);
    return ierr;
  }

  /// The lines of FILE since the last call for it.
  Lines fresh(const std::string& file, std::size_t& seen) {
    tw::units::flush_all();
    const Lines all = tw::test::read_lines(dir / file);
    Lines got(all.begin() + static_cast<std::ptrdiff_t>(std::min(seen, all.size())), all.end());
    seen = all.size();
    return got;
  }
  /// Lines of the print file, and of the toolkit's unit 69.
  Lines printed() { return fresh("print.txt", seen_print_); }
  Lines messages() { return fresh("messages.txt", seen_messages_); }

  /// Writes WORDS at word pointer IP of MD-file FILE.
  static void put_words(int32_t file, int32_t ip, V words) {
    MAWS02(file, ip, static_cast<int32_t>(words.size()), words.data());
    ASSERT_EQ(DHSCOM.IERR, 0);
  }
  /// NW words of MD-file FILE from word pointer IP (MARI02).
  static V words_at(int32_t file, int32_t ip, int32_t nw) {
    V w(static_cast<std::size_t>(nw), -99);
    MARI02(file, ip, nw, w.data());
    return w;
  }

 private:
  std::size_t seen_print_ = 0;
  std::size_t seen_messages_ = 0;
};

}  // namespace fedbtest
