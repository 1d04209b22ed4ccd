// Rigid-body hydrodynamic forces from the coefficient tables of deck 15.
//
// Per structure the deck gives, in body axes and the freedom order surge,
// sway, heave, roll, pitch, yaw: a linear hydrostatic stiffness with its
// equilibrium buoyancy and height, a radiation added mass, a linear
// radiation damping and first-order diffraction transfer functions for nine
// relative wave headings from -pi to pi.  Each routine adds its term to the
// structure's sums in global axes; with the tables zero (no deck 15) it adds
// zero.  ISTEP (the caller's step counter, or the float driver's flooding
// sequence) appears only in the trace header.
#pragma once

#include "numerics/array_args.h"

/// Adds the diffraction force of all waves to the structure's diffraction sum.
void DDDFRC(int IS, int ISTEP);
/// Adds -LSTF (POSN - ZCGE e3) plus the equilibrium buoyancy and the constant
/// roll and pitch moments to the hydrostatic force sum HSTF.
void LNSFRC(int IS, int ISTEP);
/// Adds the radiation damping force -DAMP V (V the body-axes velocity) to the damping sum.
void RDMFRC(int IS, int ISTEP);
/// Adds the radiation added mass, turned into global axes, to the added-mass sum.
void SUMRAM(int IS, int ISTEP);

namespace tw::launch {

/// The six-vector G of body axes in global axes, (T G(1:3), T G(4:6)), T
/// the structure's body-to-global rotation.
void body_to_global(int is, tw::CRef g, tw::DRef out);

/// Relative wave heading WDIRN - yaw folded once into [-pi, pi] (pi stored).
double relative_heading(double wdirn, double yaw, double pi);

/// Diffraction force of one wave in body axes: for each component c the
/// tables' real and imaginary parts (RE, IM, 6 x 9 column-major) are
/// interpolated at heading BETA between the nine headings -pi .. pi (end
/// values held), and F(c) = amplitude H cos(theta + eps) of modulus H and
/// phase eps.
void diffraction_force(tw::CRef re, tw::CRef im, double beta, double pi, double amplitude, double theta,
                       tw::DRef f);

}  // namespace tw::launch
