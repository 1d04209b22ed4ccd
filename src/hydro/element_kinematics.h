// Rigid-body kinematics at the reference point of a panel or point element
// (trapezoids, triangles, spheres): the structure's motion words and the
// water's velocity relative to the point, before the element's own terms
// (waves, current profile) are added.
#pragma once

namespace tw::elem {

/// Copies the motion of structure IS (1-3 a body, 4 the rocker system) into
/// the element work areas: velocity VSTR, angular velocity WSTR, linear and
/// angular accelerations ASTR, ALSTR.  G receives its position (the
/// reference point that RCG points to).
void copy_structure_motion(int is, double g[3]);

/// With RCG = G - P set (true heights) and the motion copied: the velocity
/// of P, RCG x Omega + V_G, into VWL; REL := Vc - vP, Vc the uniform
/// current, and OMEGA := -Omega, both in global axes.  With OPTIONS EQON
/// the body's motion is left out (vP and Omega taken as zero).
void water_relative_to_point(double rel[3], double omega[3]);

/// The current profile's components CN along the local y axis (row 2 of
/// TLOC, a panel's normal) at the three heights Z.
void profile_normals(const double z[3], double cn[3]);

}  // namespace tw::elem
