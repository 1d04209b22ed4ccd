// The look-up file "lookup.res": the FEMLUK tables of a converted model,
// saved by the run that converts it and read back by its restart runs, so
// that names, element numbers and eccentricities stay those of the
// conversion.
#pragma once

#include <cstdint>

/// MODE bit 0 clear writes the tables to "lookup.res" on unit 58 (nothing
/// when the model has no nodes or no elements) and sets ILUKSV; set reads
/// them back.  A file that cannot be opened, or a damaged one, is reported
/// on the message log IUMSG and nothing is restored.  The file stays open.
void LOOKUPSAVE(int IUMSG, int32_t MODE);
