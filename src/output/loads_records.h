// The records of the loads file: the interface-file record writer WRIREC,
// the closing IEND record, and the node and tube loads of the load-output
// pass (BNLOAD, BELOAD1) turned into the structure's own axes.
//
// A record is an eight-character name and single-precision values, four to
// a line (A8,1P,4E16.8, continuation lines under eight blanks), or in the
// UNFORMATTED form one 24-byte record per line: the name and four 32-bit
// floats.  Integers (load case, node, element numbers) are carried as reals.
#pragma once

#include <string_view>

/// Writes one record on UNIT, FORMATTED when bit 0 of IFORM is set: NAME
/// (8 characters) and VALUES(1..N), after setting VALUES(N+1 .. 4 ceil(N/4))
/// to 0 (the caller's array must hold them).  NLINE grows by one per line
/// attempted; IOS is the status of the last line written, and the first
/// failing line ends the record.  N below 1 writes nothing, IOS 48.
void WRIREC(int UNIT, int IFORM, std::string_view NAME, float* VALUES, int N, int& NLINE, int& IOS);
/// Writes the IEND record (code 0) on the loads-file unit, FORMATTED when
/// bit 0 of IFORM is set; a failed write is reported and counted as fatal.
void WRIEND(int IFORM);
/// Node loads of element IJ2 of structure NSI: one BNLOAD per loaded node K
/// (1..NN) with the node reference INK and FNODEK turned from element axes
/// into the structure's own axes (AXIST: element to global, column by
/// column); a node whose loads are all exactly zero gets no record.
/// Nothing under SGJL, nor for an element without the LOAD key when some
/// element has one.
void PELVON(int NSI, int IJ2, int NN, int IN1, int IN2, int IN3, const double* FNODE1, const double* FNODE2,
            const double* FNODE3, const double* AXIST);
/// The loads-file records of tube element IEL of structure IS: KIND 1 one
/// BELOAD1 (the linear load from QA at distance A1 from end A to QB at A1 +
/// A2, element length L; ISWAP 1 when end A is the element's second node),
/// KIND 2 the end pressures F1 at NODEA and F2 at NODEB as axial BNLOAD
/// forces, any other KIND the node loads QA at NODEA and QB at NODEB.  IREC
/// goes into value 4 of BELOAD1; TOT is not used.  T (global to the axes of
/// QA, QB and the member axis as its first row, column by column) turns the
/// loads into the structure's own axes.
void WRLOAD(int KIND, int IREC, int IS, int IEL, int NODEA, int NODEB, int ISWAP, double A1, double A2,
            double L, double F1, double F2, const double* QA, const double* QB, const double* TOT,
            const double* T);

namespace tw::loads {

/// The values-line writer behind WRIREC (write_values_line of the header
/// records).  A test may put a failing one in its place; the previous one
/// is returned so that it can be put back.
using LineWriter = int (*)(int unit, bool formatted, std::string_view name, const float* v);
LineWriter set_line_writer(LineWriter w);

}  // namespace tw::loads
