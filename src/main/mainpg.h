// The main program of a run.
#pragma once

/// Runs one job from its arguments to the end summary: input and print files, the JOB
/// card, headers, work files, control cards and decks, the LAUNCH or FLOAT analysis, and
/// the three message counts with the end line.
void MAINPG();
