// Placeholder: the loads-file record writer is not built yet; nothing is written.
#include "output/placeholders_loads.h"

void WRLOAD(int /*KIND*/, int /*IREC*/, int /*IS*/, int /*IEL*/, int /*NODEA*/, int /*NODEB*/, int /*ISWAP*/,
            double /*A1*/, double /*A2*/, double /*L*/, double /*F1*/, double /*F2*/, const double* /*QA*/,
            const double* /*QB*/, const double* /*TOT*/, const double* /*T*/) {}
