// The load-output pass of the launch for the non-tube elements of the
// jacket: each loaded sphere, point buoy, point mass, disc and triangle
// turns its element loads into node loads, writes one element-load record
// (ELDREC) on the element-load unit and hands the node loads to PELVON for
// the loads file.
//
// Six-vectors are Fx, Fy, Fz, Mx, My, Mz.  The node loads are in the
// element's axes; the record's matrix T turns them into global axes (the
// transpose of the element's direction matrix, or the identity when the
// element is dry).  Only structure 1 yields loads, and when some element
// carries the LOAD key only those elements do.
#pragma once

/// Rewinds the element-load unit before a load case's steps.
void REWRES();
/// Sphere: its own inertia and weight, and when wet (ISTAT not 7) its
/// hydrostatic, drag, added-mass, slam, Froude-Krylov and wave loads.
void LDSPHE(int IS, int IEL, int ISTAT);
/// Point buoy: hydrostatic, Froude-Krylov and wave-inertia loads.
void LDPBOY(int IS, int IEL, int ISTAT);
/// Point mass: its weight and its D'Alembert inertia, -m a at the node and
/// -Ig alpha - w x (Ig w) with Ig its inertia turned into global axes.
void LDPMAS(int IS, int IEL);
/// Disc: drag, added-mass, slam, Froude-Krylov and wave loads when wet.
void LDDISC(int IS, int IEL, int ISTAT);
/// Triangle: its total load split onto its three nodes, statically
/// equivalent to the total about its reference corner.
void LDTRIA(int IS, int IEL, int ISTAT);
