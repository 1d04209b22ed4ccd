// The buffer pool's words inside the buffer area, shared by the pool
// routines, the buffered transfers and the CD-array storage.
//
// Chains are circular and doubly linked through the two words in front of
// each member M: word M - 2 links towards the more recently used end, word
// M - 1 towards the less recently used end.  A chain head X (the last word of
// a file's entry, or of a CD-array control entry) has its links at X - 2 (the
// least recently used member, first in chain order) and X - 1 (the most
// recently used one); an empty chain links the head to itself.  The free
// chain's head is H = NEXT0 + 2; its last member is handed out first.
//
// A buffer B holds at B the 0-based address LAD of its block, at B + 1 the
// owner code (0 free, +X modified block of chain X, -X clean block), at
// B + 2 the access counter of its last use, and the NWR data words from
// B + 3 on.  IO packets, copies of a file entry taken from the reserve at
// the top of the area, may also stand in a file's chain; walks over a chain
// pass over them.
#pragma once

#include <cstdint>

#include "dhs/bufcom.h"
#include "dhs/dhs.h"

namespace tw::dhs {

/// Words of a file-table entry; an IO packet is a copy of one.
constexpr int64_t ENTRY_WORDS = 19;

/// Block size of the pool.
inline int64_t pool_nwr() { return BUFCOM.NWRP; }
/// True once BUOP01 has laid the pool out.
inline bool pool_ready() { return BUFCOM.NBMAIN > 0; }

inline int32_t& lad_word(int64_t b) { return buffer_word(b); }
inline int32_t& owner_word(int64_t b) { return buffer_word(b + 1); }
inline int32_t& counter_word(int64_t b) { return buffer_word(b + 2); }
/// The NWR data words of buffer B.
inline int32_t* block_data(int64_t b) { return buffer_words(b + 3, pool_nwr()); }
inline int32_t& fwd_link(int64_t m) { return buffer_word(m - 2); }
inline int32_t& bwd_link(int64_t m) { return buffer_word(m - 1); }

/// True when M is the index of a buffer of the pool (buffer area or extended area).
bool is_buffer(int64_t m);
/// True when M is an IO packet position of the reserve above the last buffer.
bool is_packet(int64_t m);
/// The most members a sound chain can hold: every buffer and every IO packet.
int64_t chain_limit();

/// Links M at the most recently used end of chain X.
void link_last(int64_t x, int64_t m);
/// Links M directly after member (or head) P.
void link_after(int64_t p, int64_t m);
/// Takes M out of its chain; both its links become 0.
void unlink(int64_t m);
/// Moves member M of chain X to its most recently used end.
void move_last(int64_t x, int64_t m);
/// The least recently used buffer of chain X (IO packets passed over), 0 when none.
int64_t first_buffer(int64_t x);

/// Empties buffer B (block address, owner and counter 0) and puts it at the
/// front of the free chain, so that it is handed out last; the caller has
/// taken it out of the hashing table.
void release_buffer(int64_t b);

/// Hashing-table size of the pool (word H + 1).
int64_t hash_size();
/// The hashing-table entry of block LAD of chain X: key (X + LAD) mod HS.
int32_t& hash_entry_of(int64_t x, int64_t lad);
/// The key (X + LAD) mod HS.
int64_t hash_key(int64_t x, int64_t lad);
/// Enters buffer B under its key: 0 gives B, a buffer index gives -2, a
/// negative count one more.
void hash_insert(int64_t x, int64_t lad, int64_t b);
/// Takes buffer B out under its key: a negative count one less, B itself 0.
/// False when the entry holds another buffer (the table is inconsistent).
bool hash_remove(int64_t x, int64_t lad, int64_t b);

/// Sets the owner code of buffer B, keeping the per-file counters (BCNT02)
/// while IPSWMD is not 0.
void set_owner(int64_t b, int32_t code);
/// Stores the access counter in buffer B and advances it.
void stamp(int64_t b);

/// Completes the write-behind of chain X when one is pending: the status is
/// fetched and reset, the buffer marked clean and linked back where it was.
/// Returns the fetched status (0 or more), or negative after a report.
int complete_write_behind(int64_t x);

/// After a request on MD-file chain X with write-behind on (LASY): its least
/// recently used buffer, when modified and not alone in the chain, is
/// detached and written.  0, or the negative transfer result of a failed
/// write (the block then stays modified in its place).
int write_behind(int64_t x);

/// The file size in gigabytes that a block at LAD reaches, as the failure
/// lines print it.
double file_size_gb(int64_t lad);

/// The I/O-trace record of the step in progress, traced when IPSWMD is not 0.
void trace_step(int iop, int64_t x, int64_t rem, int64_t addr, int64_t pos, int64_t buf, int64_t status);

/// A 64-bit value kept in a 4-byte word (indices and addresses of the pool
/// always fit; the clamp only guards the conversion).
int32_t word32(int64_t v);

}  // namespace tw::dhs
