// The direct-access paths of the next-record and part-record readers: a
// data group of a library-kind input file read through its pointer table.
// GREC73/GREC73_R and GREM73/GREM73_R hand over to these when the current
// input file is of the library's own kind.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "fedb/rescom.h"

namespace tw::fedb {

/// The next record of data group NAME by its table's cursor and access
/// order; ROUTINE names the reader in its traces and error-return lines.
void direct_next(std::string_view routine, std::string_view name, int32_t& nw, std::span<float> record,
                 int32_t& maxw, int32_t& ierr);
/// The words IPOS .. of the record of NAME at IREF(1..NIREF); IERR comes in
/// with the status of the name's look-up.
void direct_part(std::string_view routine, std::string_view name, int32_t& nw, std::span<const int32_t> iref,
                 int32_t niref, int32_t ipos, std::span<float> record, int32_t& maxw, int32_t& ierr);

/// The reference values a record carries (field 1 is RECORD(2)): one
/// reference field 1, or field 2 for type 3; two references fields 1 and 2,
/// or 1 and 5 for type 5; three references fields 1-3.  Fields beyond NW are 0.
std::array<int32_t, 3> record_references(std::span<const float> record, int32_t nw, int32_t nref, int32_t type);
/// The word count at record address A of MD-file IFILE, in the group's precision.
int32_t read_record_count(int32_t ifile, int32_t a, int32_t prec);
/// Reads the words FIRST .. FIRST + N - 1 of the record at A into OUT as
/// single-precision values; a precision-2 record is read as doubles through
/// the readers' staging area.  False when the data handling system refused.
bool read_record_words(int32_t ifile, int32_t a, int32_t prec, int32_t first, int32_t n, float* out);

}  // namespace tw::fedb
