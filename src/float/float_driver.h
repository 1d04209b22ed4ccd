// The FLOAT analysis.
#pragma once

/// The whole FLOAT analysis (all analysis definitions, sequences and
/// increments) from the decks read: each increment iterated to equilibrium
/// with its iteration lines and animation transformations; raises NFATAL on
/// a fatal failure, after which it returns at once.  A run of more
/// increments than the per-increment tables hold (FltCom::MAXREC) gets
/// analysis message 12 and no iteration.
void MFLOAT();

namespace tw::flt {

/// The increments of the run: over the analyses, the product of the numbers
/// of crane-hook sequences, flooding sequences and increments (last - first
/// + 1 each, none for an empty range).
int run_increments();

}  // namespace tw::flt
