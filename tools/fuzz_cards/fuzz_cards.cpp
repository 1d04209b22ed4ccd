// libFuzzer driver of the card front end and the deck sorter: one input
// text (the card file) runs through RDCTRL and REFORM as a fixed-column and
// as a comma-form job.  A crash or sanitizer report it finds becomes a table
// case of tests/main/card_input_test.cpp.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "common/area.h"
#include "common/runcom.h"
#include "common/stop.h"
#include "common/unitcom.h"
#include "framework/file_open.h"
#include "framework/units.h"
#include "main/card_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = "/tmp/tw_fuzz_cards_" + std::to_string(::getpid()) + ".inp";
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
