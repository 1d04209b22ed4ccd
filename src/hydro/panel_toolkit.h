// Geometry and integration on flat triangles, shared by the panel and prism
// element routines.
//
// A triangle is held in one of two forms:
//  - component-major, P(vertex, component) stored column by column: the
//    three x values, the three y values, then the three values of a third
//    row (a coordinate, or a quantity that varies linearly over the panel);
//  - vertex-major: three 3-vectors, one per vertex.
// The vertex cycle is 1, 2, 3, 1, 2, 3: the successor of vertex v is the
// next entry, its predecessor the one two further on.  All arrays are
// one-based views (numerics/array_args.h).
#pragma once

#include "numerics/array_args.h"

/// The zero replacement of the cut routines (1.0e-6 single precision):
/// a vertex exactly on the cut level counts as positive.
inline constexpr double kPanelZeroTol = double(1.0E-6f);

/// Cuts the component-major triangle P by the level 0 of the linear field
/// whose vertex values are Z.  Zero entries of Z become ZTOL in place.  L is
/// the vertex alone on its side of the level (1-3), or 0 when all three
/// values have one sign (OUT untouched).  For L > 0, OUT (component-major)
/// is the small triangle at L: P vertex L, the zero point on edge L to
/// successor(L), the zero point on edge predecessor(L) to L; every row of P
/// is interpolated.  OUT keeps the orientation of P.
void TRICUT(tw::DRef P, tw::DRef Z, double ZTOL, tw::DRef OUT, int& L);

/// Closed-form integrals over the triangle X, Y of the square of the linear
/// field PV: with a = S1 S2 D / 24, D minus twice the signed area (positive
/// clockwise), F(1) = a sum t_ij PV_i PV_j, F(2) = 0.1 a sum w_ijk PV_i PV_j
/// Y_k, F(3) = -0.1 a sum w_ijk PV_i PV_j X_k (t 1 on the diagonal, 0.5
/// off it; w 1, 2, 6 for no, two, three equal indices).
void TRIPRI(tw::CRef X, tw::CRef Y, tw::CRef PV, double S1, double S2, tw::DRef F);

/// Integrals over the part of panel P (component-major, third row PV) where
/// Z is negative of (S1 S2 / 2) PV |PV| (FN), y times it (MX) and minus x
/// times it (MY).  Only a panel running clockwise in its x-y plane with at
/// least 1.0e-6 of twice its area carries load.  W (18), OUT (9), R1 (3)
/// and R2 (3) are work space; Z is modified as by TRICUT.
void PANPRF(tw::DRef P, tw::DRef Z, double S1, double S2, double& FN, double& MX, double& MY, tw::DRef W,
            tw::DRef OUT, tw::DRef R1, tw::DRef R2);

/// Area and centroid of the vertex-major triangle P; the centroid carries
/// the single-precision factor 0.333333.
void TRIARC(tw::CRef P, double& AREA, tw::DRef C);

/// Sorts A(1..N) ascending in place by exchange of neighbours.
void SRTASC(tw::DRef A, int N);

/// POW(k) = (B^k - A^k) / k, k = 1..N: the integrals of x^(k-1) from A to B.
void PWRINT(double A, double B, tw::DRef POW, int N);

/// C(k) = binom(N-1, k-1) A^(N-k) B^(k-1), k = 1..N: the coefficients of
/// (A + B x)^(N-1) in rising powers of x.
void BINCOF(double A, double B, tw::DRef C, int N);
