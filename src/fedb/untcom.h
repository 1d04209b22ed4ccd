// UNTCOM: the toolkit's unit table.
//
// A unit is a CD-array number, 1 to 99, that the toolkit hands out to its
// callers as a scratch array (KDXUAL) and takes back (KDXURL).  The toolkit
// start lays the table out; units of the database library itself and of the
// toolkit are internal and never handed out.
#pragma once

#include <cstdint>
#include <string>

#include "common/area.h"
#include "common/onebased.h"

/// Units of the table.
constexpr int32_t MXUNIT = 99;
/// Characters of a unit's owner and of its text.
constexpr std::size_t LUOWNR = 6;
constexpr std::size_t LUTEXT = 50;

/// Status of a unit.
enum UnitStatus : int32_t {
  UNIT_NOT_OPENED = -2,  ///< beyond the number of units set up
  UNIT_FREE = 0,
  UNIT_IN_USE = 1,
  UNIT_INTERNAL = 2,  ///< the library's or the toolkit's own; never handed out
};

struct UntCom {
  tw::Arr1<int32_t> IUSTAT = tw::Arr1<int32_t>(MXUNIT, UNIT_NOT_OPENED);  ///< status of each unit
  tw::Arr1<std::string> CUOWNR = tw::Arr1<std::string>(MXUNIT, std::string(LUOWNR, ' '));  ///< owner, "<NONE>" when free
  tw::Arr1<std::string> CUTEXT =
      tw::Arr1<std::string>(MXUNIT, std::string(LUTEXT, ' '));  ///< description given by the taker
  int32_t IULAST = 0;  ///< the unit KDXUFN found last; its next search without a start begins behind it
};

TW_DATA_AREA(UntCom, UNTCOM);
