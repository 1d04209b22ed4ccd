// Node position transforms: where a node or a point of a moving body is now.
//
// Nodes are stored once in model coordinates (NODCOM).  Structures 1 to 3
// (the jacket and the barges) move as rigid bodies: a point p of structure
// IS is now at STSPOS(1..3, IS) + A (p - STSREF(., IS)), with A the
// structure's local-to-global rotation whose columns are STRAX1(., IS),
// STRAX2(., IS), STRAX3(., IS).  The rocker system (structure 4) is placed
// by ROKPOS + transpose(ROKMAT) (p - ROKREF).  Structure 0 (and below) is the
// fixed world: model coordinates are global coordinates.
//
// Traces go to the trace file at the routine's trace level (TRACE list entry
// of its name, else the OPTIONS value TRC1).
#pragma once

#include "numerics/array_args.h"

/// X, Y, Z = global position of node N of structure IS; with N = 0 the point
/// given in X, Y, Z (model coordinates) is moved with the structure instead.
/// IS below 1 gives the node's stored coordinates (whatever X, Y, Z held).
/// The trace entry "NODEPN" may name the one structure (its second integer)
/// and up to four nodes (its third to sixth) to be traced.
void NODEPN(int N, int IS, double& X, double& Y, double& Z);

/// Rigid-body position P, velocity V and acceleration A of node N of
/// structure IS (IS 0 to 3): P = NODEPN(N, IS) (with N = 0 the model point
/// given in P), r = P - STSPOS(1..3, IS), V(1..3) = v + w x r and
/// A(1..3) = a + w x (w x r) + alpha x r with (v, w) = STSVEL(., IS) and
/// (a, alpha) = STSACC(., IS).  V(4..6) and A(4..6) are not written.
/// With N = 0 and IS = 0, r is the P passed in (P unchanged) and V and A are
/// read first as the caller's six-vectors (v, w) and (a, alpha).
/// For the rocker system (IS 4), whose motion rows are not held in STSCOM,
/// only P is given; V and A are left as they were.
void NODPVA(int N, int IS, tw::DRef P, tw::DRef V, tw::DRef A);

/// Global position of node N of structure IS (1 to 3) as end IEND (1 or 2)
/// of element IEL, with the element's end eccentricity of the converted
/// interface-file model added (structure 1 only); EMAG = the eccentricity's
/// length (0 when there is none).  With N = 0 the point given in X, Y, Z
/// (model coordinates) is used; with N below 0 the relative vector of the
/// previous call is used again.
void NODPEC(int N, int IEND, int IS, int IEL, double& X, double& Y, double& Z, double& EMAG);

/// The end nodes of the member that the reference of element IEL names
/// (ELMREF = 100000 x first element + number of elements): PTR1 the first
/// node of the first element and PTR2 the second node of the last one for
/// IFLAG 0, swapped for IFLAG above 0, both 0 for IFLAG below 0 or a
/// reference that names no member.
void ELMPTR(int IEL, int IFLAG, int& PTR1, int& PTR2);
