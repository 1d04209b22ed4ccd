// The float records of the backing unit (NSD4): the converged state of every
// structure of every increment, kept from the iteration pass for the results
// pass.
//
// Records, unformatted (I 4-byte integer, D 8-byte real):
//   TRLHDR1  job word (4 characters), job title (80 characters)
//   TRLHDR2  0.0 D, 0 I, 0.0 D, NREC I, 0.0 D (NREC the increments of the run)
//   TRLITER  NUMREC I, position (6 D), HSTF (6 D), HAWF (6 D), STOTF (6 D),
//            the ballast totals (10 D), the buoyancy-moment sums (3 D), the
//            centre of flotation (2 D), the waterplane sums about it (6 D),
//            the clearance from the sea bed (1 D), ICONV I
// one TRLITER per structure and increment, structures 1, 2, ... within an
// increment.
#pragma once

/// Writes the record of structure NSI for increment NUMREC once the
/// increment has converged (ICONV not 0; nothing while it iterates): the
/// headers first on the run's first record, CLRNCE(NSI) := DEPTH + ZMIN.
/// IANAL and ICRN are for the trace only.
void FWTREL(int IANAL, int ICRN, int NUMREC, int NSI, double ZMIN);

/// Reads the next record back into the places it was written from (the
/// headers first, before the first record: their job word and title become
/// the run's).  A record of another increment number gets system message 6
/// and is kept.  False, with analysis message 25, when the file holds no
/// further whole record: the results pass cannot go on.
bool RDINCP(int NUMREC, int NSI);
