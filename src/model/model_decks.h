// Model decks 1-5, the VOSK-format model, the model prints and the element reference check.
#pragma once

void RDCOOR();
void RDELEM();
void RDMATE();
void RDGEOM();
void RDVOSK();
void RC5();
void PRMODL();
void PRTOPO();
void CHELRF();
