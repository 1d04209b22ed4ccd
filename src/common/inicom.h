// INICOM: the start counter and the restart word of the interface-file toolkit.
//
// The toolkit start counts its starts here (INCINI, GETINI) and reads the
// restart word (SETFRC, GETFRC) to learn whether it must start again.  Both
// are 0 at program start.
#pragma once

#include <cstdint>

#include "common/area.h"

struct IniCom {
  uint64_t NINI = 0;  ///< toolkit starts so far; 0: the toolkit was never started
  int64_t IFRC = 0;   ///< restart word; bit 0 set: the next toolkit start initialises again
};

TW_DATA_AREA(IniCom, INICOM);
