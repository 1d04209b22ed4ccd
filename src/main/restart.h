// Restart file: the two blocks a run writes and a restarted run reads.
#pragma once

void WRRST1();
void WRRST2();
void RDRST1();
void RDRST2();
