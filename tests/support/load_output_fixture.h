// The set-up the tests of the load-output records share: the jacket
// unrotated (its axes the global ones) and the element-load unit open as a
// scratch file of its own.
#pragma once

#include <gtest/gtest.h>

#include "common/lstcom.h"
#include "common/unitcom.h"
#include "framework/units.h"

namespace tw::test {

/// Structure 1's axes the global ones, and NSD13 open as an unformatted scratch unit.
inline void unrotated_jacket_with_load_unit() {
  for (int i = 1; i <= 3; ++i) {
    LSTCOM.STRAX1(i, 1) = i == 1;
    LSTCOM.STRAX2(i, 1) = i == 2;
    LSTCOM.STRAX3(i, 1) = i == 3;
  }
  tw::units::OpenMode scratch;
  scratch.disposition = tw::units::OpenMode::Disposition::Scratch;
  scratch.formatted = false;
  ASSERT_EQ(tw::units::open(UNITCOM.NSD13, "", scratch), 0);
}

}  // namespace tw::test
