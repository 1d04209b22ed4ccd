// Placeholders: these launch routines are not built yet.  They compute
// nothing; CRQPPL builds no plate (IEL 0).
#include "launch/placeholders_launch.h"

void CABCCG() {}
void CONCON() {}
void HMOMON(int /*ISTEP*/) {}
void INTTRV() {}
void CHIMNE(int /*MODE*/) {}
void CHLINC(int /*MODE*/) {}
void CRQPPL(int& /*IROK*/, int& /*ISEC*/, int& IEL) { IEL = 0; }
