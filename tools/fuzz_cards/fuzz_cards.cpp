// libFuzzer driver of the card front end and the deck sorter: one input
// text (the card file) runs through RDCTRL and REFORM as a fixed-column and
// as a comma-form job.  A crash or sanitizer report it finds becomes a table
// case of tests/main/card_input_test.cpp.
//
// The card file is written in TMPDIR (else /tmp) and removed when the fuzzer
// ends; the work units are scratch files, which vanish on their own.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/area.h"
#include "common/runcom.h"
#include "common/stop.h"
#include "common/unitcom.h"
#include "framework/file_open.h"
#include "framework/units.h"
#include "main/card_input.h"

namespace {

/// The card file of this fuzzer process, removed at its end.
const std::string& card_file() {
  static const std::string path = [] {
    const std::string p =
        (std::filesystem::temp_directory_path() / ("tw_fuzz_cards_" + std::to_string(::getpid()) + ".inp")).string();
    static std::string removed_at_exit;
    removed_at_exit = p;
    std::atexit([] { std::remove(removed_at_exit.c_str()); });
    return p;
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& path = card_file();
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  for (int freefmt : {0, 1}) {
    tw::reset_all_areas();
    int ios = 0;
    OPNFIL(UNITCOM.NCARD, "", path, "", "OLD", "FORMATTED", ios);
    OPNFIL(UNITCOM.NSD3, "", "", "", "SCRATCH", "UNFORMATTED", ios);
    OPNFIL(UNITCOM.NSD2, "", "", "", "SCRATCH", "UNFORMATTED", ios);
    OPNFIL(UNITCOM.NSD8, "", "", "", "SCRATCH", "FORMATTED", ios);
    RUNCOM.IPROG = 1 + static_cast<int>(size % 3);
    RUNCOM.NEWFRM = 4;
    RUNCOM.FREFMT = freefmt;
    try {
      RDCTRL();
      REFORM();
    } catch (const tw::RunStop&) {
    }
    tw::units::close_all();
  }
  return 0;
}
