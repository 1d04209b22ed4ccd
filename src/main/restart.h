// Restart file: the two blocks a run writes and a restarted run reads.
//
// The file "tidewright.res" on the restart unit holds unformatted records:
// 1 the interface-file name of the model, 2 the header of the writing run,
// 3-6 the model and structure data (the first block), 7-9 the launch and
// float set-up and the flooding state (the second block).  A reader checks
// every record against the length its items give and every count against the
// table it sizes or indexes: a record that fails stops the run with the
// restart message 4, so that a damaged or foreign file is never read past.
#pragma once

#include "main/restart_records.h"

/// Writes records 1-6 at the current position of the restart unit.
void WRRST1();
/// Rewinds the restart unit and writes records 1-9.
void WRRST2();
/// Rewinds the restart unit and reads records 1-6, with the version and units checks.
void RDRST1();
/// Rewinds the restart unit and reads records 1-9, with the version and units checks.
void RDRST2();

namespace tw::restart {

/// Status of a record that holds another length than its items'.
constexpr int IOS_WRONG_LENGTH = units::IOS_RECORD_LENGTH;

/// Reads record 1 from the rewound UNIT into FEMNAM.  Returns 0, the read
/// status, or IOS_WRONG_LENGTH (FEMNAM is then left as it was).
int read_femnam(int unit);
/// Reads the next record of UNIT as the header of record 2 into H.  Returns
/// 0, the read status, or IOS_WRONG_LENGTH (H then holds what the record has
/// of it, blanks and 0 for the rest).
int read_header(int unit, Header& h);

}  // namespace tw::restart
