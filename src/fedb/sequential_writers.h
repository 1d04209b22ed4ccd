// The sequential paths of the record writers and of the table declaration:
// records put on a FORMATTED or UNFORMATTED output file in the
// interface-file layout, which the sequential readers take back.  PRES73,
// PREM73 and PTAB73 hand over to these when the current output file is of
// a sequential kind.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace tw::fedb {

/// PRES73 on a sequential output: the record RECORD(1..NW), at most MAXW
/// words of it (MAXW comes back as the words written when the record goes
/// on, IERR 7304).  Negative IERR: the write failed (the caller's error exit).
void put_sequential(std::string_view name, int32_t nw, std::span<const float> record, int32_t& maxw, int32_t& ierr);
/// PREM73 on a sequential output: NWG further words of the record last
/// begun, NREC of them in VALUES (NREC comes back as the words written).
void put_part_sequential(std::string_view name, int32_t nwg, std::span<const float> values, int32_t& nrec,
                         int32_t& ierr);
/// PTAB73 on a sequential output: the declaration record of NAME with its
/// extents ITAB and code ICODE, and for precision 2 the FORMAT24 record.
void declare_sequential(std::string_view name, std::span<const int32_t> itab, int32_t icode);

}  // namespace tw::fedb
