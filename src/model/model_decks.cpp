#include "model/model_decks.h"

// The model decks are not read yet: each routine leaves the model tables as they are.
void RDCOOR() {}
void RDELEM() {}
void RDMATE() {}
void RDGEOM() {}
void RDVOSK() {}
void RC5() {}
void PRMODL() {}
void PRTOPO() {}
void CHELRF() {}
