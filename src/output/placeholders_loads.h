// The loads-file record writer, as the element loads output calls it; its
// body is not built yet.
#pragma once

/// One loads-file record of element IEL of structure IS: KIND 1 a
/// distributed member load from QA at distance A1 to QB over the length A2
/// (element length L), 2 concentrated end forces F1 at end A and F2 at end B,
/// 3 node loads QA at node A and QB at node B; ISWAP 1 when node 1 is the
/// upper end; TOT the load total; T (3 x 3, column-major) the axes of QA, QB.
void WRLOAD(int KIND, int IREC, int IS, int IEL, int NODEA, int NODEB, int ISWAP, double A1, double A2,
            double L, double F1, double F2, const double* QA, const double* QB, const double* TOT,
            const double* T);
