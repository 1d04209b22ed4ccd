// Vector and matrix operations on one-based arrays and column-major matrices.
//
// Conventions shared by every routine here:
//  - vectors are one-based arrays of 64-bit floats (see numerics/array_args.h
//    for what may be passed); N x N matrices are stored column by column,
//    element (i, j) at i + (j - 1) N;
//  - the count N comes last; a count below 1 changes nothing, and the sums
//    (VECLEN, VECDOT, VECSUM) then give 0;
//  - two-operand copies and updates take the destination first, the
//    scalar-times-vector routines take the scalar first, and the products and
//    the routines with a separate result take the result after the operands;
//  - the element-by-element routines (CPYDBL, VECADD, VECSUB, VECINC, VECDEC,
//    VECSCT, VECDVT, VECAXP, VECLCP, VECLCM) may be given one array as both
//    source and destination; MATMUL, MATTRP, MATTRR, MATVEC and VECCRS need a
//    destination distinct from their operands;
//  - nothing allocates, prints or reports an error.
//
// The 3 x 3 block routines address the translation (1) and rotation (2)
// parts of a body's 6 x 6 matrix in the freedom order surge, sway, heave,
// roll, pitch, yaw; the 6 x 6 block routines address the bodies' rows and
// columns of a system matrix of leading dimension LDA.
#pragma once

#include "numerics/array_args.h"

/// ATO(i) = AFROM(i).
void CPYDBL(tw::DRef ATO, tw::CRef AFROM, int N);
/// C(i) = A(i) + B(i).
void VECADD(tw::DRef C, tw::CRef A, tw::CRef B, int N);
/// C(i) = A(i) - B(i).
void VECSUB(tw::DRef C, tw::CRef A, tw::CRef B, int N);
/// A(i) = A(i) + B(i).
void VECINC(tw::DRef A, tw::CRef B, int N);
/// A(i) = A(i) - B(i).
void VECDEC(tw::DRef A, tw::CRef B, int N);
/// A(i) = S A(i).
void VECSCL(double S, tw::DRef A, int N);
/// A(i) = A(i) / S.
void VECDIV(double S, tw::DRef A, int N);
/// C(i) = S B(i).
void VECSCT(double S, tw::CRef B, tw::DRef C, int N);
/// C(i) = B(i) / S.
void VECDVT(double S, tw::CRef B, tw::DRef C, int N);
/// Y(i) = Y(i) + S X(i).
void VECAXP(double S, tw::DRef Y, tw::CRef X, int N);
/// C(i) = S1 A(i) + S2 B(i).
void VECLCP(double S1, double S2, tw::DRef C, tw::CRef A, tw::CRef B, int N);
/// C(i) = S1 A(i) - S2 B(i).
void VECLCM(double S1, double S2, tw::DRef C, tw::CRef A, tw::CRef B, int N);
/// XLEN = square root of the sum of A(i) squared.
void VECLEN(tw::CRef A, double& XLEN, int N);
/// DOT = sum of A(i) B(i).
void VECDOT(tw::CRef A, tw::CRef B, double& DOT, int N);
/// SUM = sum of A(i).
void VECSUM(tw::CRef A, double& SUM, int N);
/// C = A x B for 3-vectors (C distinct from A and B).
void VECCRS(tw::CRef A, tw::CRef B, tw::DRef C);
/// The 3-vector A scaled to unit length in place; a zero vector stays zero.
void VECUNI(tw::DRef A);
/// S (3 x 3) with S W = W x V for every W.
void VECSKW(tw::CRef V, tw::DRef S);
/// Y = A X for the N x N matrix A (Y distinct from X).
void MATVEC(tw::CRef A, tw::CRef X, tw::DRef Y, int N);
/// C = A B for N x N matrices (C distinct from A and B).
void MATMUL(tw::CRef A, tw::CRef B, tw::DRef C, int N);
/// A transposed in place (N x N).
void MATTRN(tw::DRef A, int N);
/// B = transpose of A (N x N, B distinct from A).
void MATTRP(tw::DRef B, tw::CRef A, int N);
/// B (N x M) = transpose of A (M x N), B distinct from A.
void MATTRR(tw::DRef B, tw::CRef A, int M, int N);
/// B = A (N x N).
void MATCPY(tw::DRef B, tw::CRef A, int N);
/// A = identity (N x N).
void MATUNI(tw::DRef A, int N);
/// A = (A + transpose of A) / 2 in place (N x N).
void MATSYM(tw::DRef A, int N);
/// Block (I, J) of the 6 x 6 A (rows 3I-2..3I, columns 3J-2..3J) = the 3 x 3 B.
void PTBLK3(tw::DRef A, tw::CRef B, int I, int J);
/// B (3 x 3) = block (I, J) of the 6 x 6 A.
void GTBLK3(tw::DRef B, tw::CRef A, int I, int J);
/// Block (I, J) of the 6 x 6 A += the 3 x 3 B.
void ADBLK3(tw::DRef A, tw::CRef B, int I, int J);
/// Block (I, J) of A (rows 6I-5..6I, columns 6J-5..6J, leading dimension LDA) = the 6 x 6 B.
void PTBLK6(tw::DRef A, tw::CRef B, int LDA, int I, int J);
/// B (6 x 6) = block (I, J) of A with leading dimension LDA.
void GTBLK6(tw::DRef B, tw::CRef A, int LDA, int I, int J);
