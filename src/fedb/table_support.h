// Helpers the pointer-table routines and the record writers share: the
// parts of a descriptor's code, the positions of a table's entries, the
// reading and writing of one entry wherever the table lives, the mapping of
// the data handling system's refusals and the return of a scratch array.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "fedb/rescom.h"

namespace tw::fedb {

/// Words moved in one piece by the copies of tables and records.
constexpr int32_t COPY_PIECE = 300;

inline int32_t nref_of(int32_t code) { return code % 10; }
inline int32_t type_of(int32_t code) { return code % 100 / 10; }
inline int32_t precision_of(int32_t code) { return code / 100 > 1 ? code / 100 : 1; }

/// Entries of the dense table of D (S: NWALL, NWALL x NWALL2 or the product
/// of the three extents), in 64 bits.
int64_t table_entries(const PtabDescriptor& t);
/// Position of the entry (I, J, K) of the dense table of D.
int64_t entry_position(const PtabDescriptor& t, int64_t i, int64_t j, int64_t k);
/// The count word of a new header for NREF references and these extents:
/// 5 (compatible) while the packed extent word fits, else 7 or 9 (expanded).
int32_t header_count(int32_t nref, int32_t nwall, int32_t nwall2, int32_t nwall3);
/// The entry at POS of table T (scratch array, CD-array or MD-file); false
/// when the data handling system refused the read.
bool read_entry(const PtabDescriptor& t, int64_t pos, int32_t& value);
/// Writes VALUE into the entry at POS of table T; false on a refusal.
bool write_entry(const PtabDescriptor& t, int64_t pos, int32_t value);
/// After a refusal of the data handling system: its -319 (allocation) or
/// -219 (write, release) become -7319 with the flag reset to 0; any other
/// error gives OTHER.
int32_t dhs_refusal(int32_t other);
/// Gives scratch array IA back: to the pool when it is lent from there, else
/// to the unit table.  False when neither takes it.
bool give_back_scratch(int32_t ia);
/// The eight lines of a table found empty or corrupted, after HEAD + NAME.
void corrupted_lines(std::string_view head, std::string_view name, const PtabDescriptor& t);
/// Writes the header address of T (0 while temporary) into its key-table slot.
void write_key_slot(std::string_view name, const PtabDescriptor& t);

}  // namespace tw::fedb
