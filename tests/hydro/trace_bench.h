// A bench for routines that print and trace: the deck bench's print and
// trace files, tracing switched on, TRACE entries added by hand.
#pragma once

#include <string>
#include <vector>

#include "common/trccom.h"
#include "decks/options.h"
#include "framework/units.h"
#include "model/model_fixture.h"

namespace tw::test {

class TraceBench : public DeckBench {
 protected:
  void SetUp() override {
    DeckBench::SetUp();
    optflg(OPT_TRCE) = 1;
  }
  /// A TRACE entry for NAME (8 characters): its level and its second and third integers.
  static void entry(const std::string& name, int level, int second = 0, int third = 0) {
    const int k = ++TRCCOM.NTRACE;
    TRCCOM.TRNAME(k) = name;
    TRCCOM.ITRACE(1, k) = level;
    TRCCOM.ITRACE(2, k) = second;
    TRCCOM.ITRACE(3, k) = third;
  }
  /// The lines traced so far.
  std::vector<std::string> traced() {
    tw::units::flush_all();
    return dir.lines("trace.txt");
  }
};

}  // namespace tw::test
