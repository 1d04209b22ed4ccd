// Interface-file element types and the toolkit start counters.
//
// ELTYPN gives the node count of an element type of the product family's
// interface files, as the toolkit needs it when it reads element records.
// Types 1 to 70 come from a table of valid types (type 70 has a variable node
// count, -1); the types 100 to 163 are all valid, with 21 nodes plus the
// number of one-bits of ITYPE - 100.
//
// INCINI/GETINI count the toolkit starts and SETFRC/GETFRC hold the restart
// word (INICOM, common/inicom.h); the toolkit start initialises again when
// bit 0 of the restart word is set.
#pragma once

#include <cstdint>

/// NNODE = the node count of element type ITYPE with IERR 0; an invalid type
/// (types 1-70 not in the table, 0 and below, 71-99, above 163) gives NNODE 0
/// and IERR -1.
void ELTYPN(int itype, int& nnode, int& ierr);

/// Adds one to the toolkit start counter (64 bits, unsigned).
void INCINI();
/// The toolkit start counter; 0 before the first INCINI.
uint64_t GETINI();
/// Sets the restart word.
void SETFRC(int64_t value);
/// The restart word; 0 at program start.
int64_t GETFRC();
