// Gauss-Legendre points, table interpolation and the transfer of a rigid
// body's mass matrix and inertia loads.
#pragma once

#include <cstdint>

#include "numerics/array_args.h"

/// Point I (1..NP) of the NP-point Gauss-Legendre rule (NP 1..7) on [0, 2H]:
/// XI = xi H, X = H + xi H and W the weight on [-1, 1] (not multiplied by
/// H), so that the integral over [0, 2H] is H times the weighted sum.
/// The table holds 7-digit single-precision values widened to 64 bits.
void GAUSPT(int NP, int I, double H, double& X, double& XI, double& W);

/// Y = YT interpolated linearly at X in the table XT (ascending), YT of NT
/// points.  At or beyond either end (a value equal to XT(1) or XT(NT) counts
/// as outside): with IEND = 1 the end value, otherwise NOUT rises by 1 and Y
/// is left unchanged.
void INTTAB(double X, tw::CRef XT, tw::CRef YT, int NT, double& Y, int IEND, int32_t& NOUT);

/// Moves the 6 x 6 mass matrix AM and the load six-vector F (surge .. yaw)
/// of a rigid body from reference point P1 in axes R1 to point P2 in axes R2
/// (points global, R1 and R2 global-to-local), in place.  The load gains the
/// centripetal term of the angular velocity W at the new point; W is given in
/// the axes R1 (global components when R1 is the identity).
void TRMASS(tw::DRef AM, tw::DRef F, tw::CRef W, tw::CRef P1, tw::CRef P2, tw::CRef R1, tw::CRef R2);
