// The records of the restart file as item lists.
//
// Each record is one list of items; an item names where its values stand in
// the data areas, their type (I a 32-bit integer, D a 64-bit float, C a text
// of fixed length) and how many there are: a fixed number, or a count word
// that an earlier record restored.  The writers and the readers walk the same
// lists, so that the file a run writes is the file a later run reads.
//
// Most items are one run of values from one array.  Two layouts need more:
// the node coordinates go node by node (x, y, z of node 1, then of node 2:
// three arrays walked together), and GEOPAR goes column by column (the first
// NGEOM rows of each of its seven columns: blocks with a stride).
#pragma once

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/units.h"

namespace tw::restart {

enum class Type : char { I, D, C };

/// A number of values: FIXED, or the count word WORD times FACTOR (a word
/// below 0 counts as 0: a count below 0 writes nothing).
struct Count {
  int32_t fixed = 0;
  const int32_t* word = nullptr;
  int32_t factor = 1;
  int64_t value() const {
    if (word == nullptr) return fixed;
    return *word < 0 ? 0 : static_cast<int64_t>(*word) * factor;
  }
};

inline Count fixed(int32_t n) { return Count{n, nullptr, 1}; }
inline Count counted(const int32_t& word, int32_t factor = 1) { return Count{0, &word, factor}; }

/// One item of a record: NARRAYS parallel arrays walked together, BLOCKS
/// blocks of PER_BLOCK values from each, the blocks of one array STRIDE
/// values apart.
struct Item {
  std::string_view name;  ///< the field (or fields) the values belong to
  Type type = Type::I;
  std::size_t clen = 0;   ///< characters of each value of a C item
  std::array<void*, 3> arrays{};
  int narrays = 1;
  Count per_block;
  Count blocks = fixed(1);
  int64_t stride = 0;
  int64_t room = 0;       ///< values each array holds from its start
  /// Range of every value of a checked I item (a count that sizes or indexes
  /// a table, or a limit word that must be this build's).
  bool checked = false;
  int32_t lo = INT32_MIN;
  int32_t hi = INT32_MAX;

  /// The item with each of its values required to lie in LO..HI.
  Item range(int32_t low, int32_t high) const {
    Item it = *this;
    it.checked = true;
    it.lo = low;
    it.hi = high;
    return it;
  }
  /// The item of a count, each of its values required to lie in 0..HIGH: no
  /// writer stores a count below 0, so a file that holds one is damaged.
  Item count_to(int32_t high) const { return range(0, high); }
};

using Items = std::vector<Item>;

/// Bytes of a record of ITEMS with the counts as they stand.
int64_t byte_length(const Items& items);
/// Appends the values of ITEMS to W.
void put(units::RecordWriter& w, const Items& items);
/// Takes the values of ITEMS from R in order.  False when R holds another
/// length than the items' (nothing is then stored) or when a checked value is
/// out of its range (the items before it are stored).
bool get(units::RecordReader& r, const Items& items);
/// As get, for a record that may be short or long: the values it lacks read
/// as blanks and zeros, what it holds beyond the items is passed over, and
/// nothing is checked.
void get_lenient(units::RecordReader& r, const Items& items);

/// The header of record 2: the writing run's version stamp, job name, date,
/// time, title and unit system.  A reader keeps it apart from the run's own.
struct Header {
  std::string verstp = std::string(8, ' ');
  std::string jobnam = std::string(8, ' ');
  std::string jobdat = std::string(11, ' ');
  std::string jobtim = std::string(8, ' ');
  std::string jobttl = std::string(80, ' ');
  int32_t nunits = 0;
};

/// The words of the file that belong to no data area: the four limit words of
/// record 3, which must be this build's, and the number of flooded-member
/// rows of record 8, which sizes the member tables of record 9.
struct FileWords {
  std::array<int32_t, 4> limits{};  ///< MAXNOD, MAXGEO, MAXMAT, MAXELE as the file holds them
  int32_t nflood = 0;               ///< flooded members of all sequences and structures
};

/// The items of record IREC (1-9).  Record 2 is HEADER; the file's own words
/// are WORDS; every other item stands in the data areas.
Items record_items(int irec, Header& header, FileWords& words);

/// The flooded-member rows that record 9 carries (N of record 8): the members
/// of the first S flooding sequences on all structures, and the rows that
/// deck 13 passes over between sequences, at most the tables' rows.
int32_t flooded_members();

}  // namespace tw::restart
