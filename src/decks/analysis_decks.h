// Readers of the analysis decks 6-15 and of the FLOAT decks.
#pragma once

void RDGLOB();
void RDTRAC();
void RDELMT();
void RDLTRS();
void RDTINT();
void RDHYPC();
void RC12();
void RC13();
void RDCRAN();
void RDWAVE();
void RDITLM();
void RDFTRS();
void RC10E();
