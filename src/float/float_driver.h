// The FLOAT analysis.
#pragma once

/// The whole FLOAT analysis (all analysis definitions, sequences and increments) from the
/// decks read; raises NFATAL on a fatal failure.
void MFLOAT();
