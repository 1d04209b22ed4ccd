// The final reactions and loads report of a load case with load output:
// the element-load records of the load-output pass printed per member, the
// tube end loads (under the JOB option ECC), the total load per node, and
// the sum of all loads about the reference point next to the support
// reactions, so that the residual shows whether the loads balance.
//
// With the OPTIONS keyword SGJL the report also prepares the joint-load
// fields of each node: its loads in the jacket's axes, scaled to kN and
// kNm (kip and kip ft), each in a 7-character field.
#pragma once

#include <array>
#include <string>

/// Prints the report from the records on the element-load unit.
void PRREAC();

/// The number of node loads in an element-load record of type CODE.
int LDNODS(int code);
/// The 7-character text of X that reads back (F7.0) closest to X.
void FMTREL(double X, std::string& TEXT);
/// POS: the first position (1-based) of C in TEXT(1..N); 0 when none.
void FNDCHR(const std::string& TEXT, int N, char C, int& POS);
/// POS: the first position in TEXT(1..N) of a character other than C, D
/// that character; POS 0 and D = C when there is none.
void SKPCHR(const std::string& TEXT, int N, char C, char& D, int& POS);
/// C(I) = A(I) B(I), I = 1..N.
void VECMUL(const double* A, const double* B, double* C, int N);
/// The cubic Hermite shape functions of a fixed-fixed beam of length L at
/// distance X from its first end: H1 and H2 (6 x 6, column-major) share a
/// point load's six components between the first and the second end.  L 0
/// gives zero matrices.
void HERMSF(double X, double L, double* H1, double* H2);

namespace tw::reports {

/// The six joint-load fields of a node load SUM (global force and moment):
/// turned into the jacket's axes, scaled to the joint-load units, blank at
/// or below the load tolerances.
std::array<std::string, 6> joint_load_fields(const double* sum);

}  // namespace tw::reports
