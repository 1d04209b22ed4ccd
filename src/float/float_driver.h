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

/// The increments of one loop level of analysis A: NADEFS(FIRST_WORD + 1, A)
/// - NADEFS(FIRST_WORD, A) + 1, none for an empty range (words 3, 5, 7: the
/// crane-hook sequences, flooding sequences, increments).
int span(int a, int first_word);

/// The results pass after the iteration pass and the rewind of the backing
/// unit: the same loops over analyses, sequences and increments, each
/// structure's record read back, its stiffness and stability values rebuilt
/// from it (ITER 0) and its reports printed.  It ends at a record the file
/// does not hold.
void results_pass();

}  // namespace tw::flt
