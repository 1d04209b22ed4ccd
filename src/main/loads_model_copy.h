// The converted structure model in the loads file: the records of the
// interface file the model came from, copied ahead of the loads.
#pragma once

#include <string_view>

/// Opens the interface file FEMNAM + ".fem" (else + ".FEM") through the
/// conversion's model access, reads its DATE record as the record layer
/// holds it, and copies every record but IDENT, DATE and IEND to the loads
/// file NLD: FORMATTED the lines as read (132 characters), else each line
/// one unformatted record of the interface-file layout.  The interface
/// file is closed after the copy.  Returns 0, or the status of the first
/// write that failed (the copy ends there).
int copy_converted_model(std::string_view femnam, int nld, bool formatted);
