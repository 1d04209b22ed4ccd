// Geometry helpers of the vented-member water level: the vertical extent of
// members, extremes of a list, evenly spaced levels, the volume of a tube
// below a level, cubic interpolation in a table, and opening a slot in a
// list.  No state between calls; arrays one-based.
//
// Member row (MEMZEX, HYTUBE): end 1 (x, y, z) in positions 1-3, end 2 in
// 4-6, the outer diameter D in 7 and (HYTUBE) the member length L in 12.
#pragma once

#include <cstdint>

#include "numerics/array_args.h"

/// For member i of the table XYZ (leading dimension LD, N members):
/// ZEX(1, i), ZEX(2, i) the top and bottom of the tube wall at its lower
/// end, ZEX(3, i), ZEX(4, i) at its higher end (the section's vertical
/// half-extent is D/2 times the horizontal share h / L of the axis).
void MEMZEX(tw::CRef XYZ, int LD, int N, tw::DRef ZEX);

/// AMAX, AMIN = the largest and smallest of A(1..N), starting from
/// -1.0e29 and +1.0e29 (single precision); N below 1 returns these.
void MAXMIN(tw::CRef A, int N, double& AMAX, double& AMIN);

/// X(i) = A + (i - 1) B, each value the previous plus B; N below 1 does nothing.
void FILSEQ(double A, double B, tw::DRef X, int N);

/// VOL = volume of the part of tube MEM below z = 0, CB its centre (CB = 0
/// when it is dry).  IUNIT and LEVEL: the caller's print unit and trace level.
void HYTUBE(int IUNIT, int LEVEL, tw::CRef MEM, double& VOL, tw::DRef CB);

/// RES = (Y, dY/dX, d2Y/dX2) at XVAL of the piecewise cubic through the
/// table X (increasing), Y of N points.  Only an XVAL strictly inside
/// (X(1), X(N)) is interpolated; at or beyond an end IOPT 1 returns that
/// end's Y in RES(1) (RES(2), RES(3) untouched), IOPT below 1 counts an
/// error in NERRC.  IOPT above 1 only counts an error.
void CUBINT(double XVAL, tw::CRef X, tw::CRef Y, int N, tw::DRef RES, int IOPT, int32_t& NERRC, int IUNIT,
            int LEVEL);

/// Moves A(K + M - 1 .. N + M - 1) one place up, so that A(K + M - 1) is
/// free; nothing when M or K is below 1 or K exceeds N.  A has room for N + M values.
void INSSLT(tw::DRef A, int N, int K, int M);
