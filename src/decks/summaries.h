// Printed input summaries of the LAUNCH and FLOAT decks.
#pragma once

void PRLPAR();
void PRUNOD();
void PRLBAL();
void PRCABL();
void PRWAVE();
void PRITLM();
void PRCGPS();
void PRADEF();
void PRHYDP();
void PRFBAL();
