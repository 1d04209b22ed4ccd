// The main program of a run.
#pragma once

/// Runs one job from its arguments to the end summary.
void MAINPG();
