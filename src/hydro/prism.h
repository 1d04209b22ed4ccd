// Buoyancy of a prism element (PRIS, and any type code outside 1-14).
//
// A prism is straight with a triangular cross-section: its three nodes Q1,
// Q2, Q3 give one end face and the geometry's first value its length L
// along the face normal n = (Q3 - Q1) x (Q2 - Q1), the normal of the mass
// summary's prism (tw::mass::prism_mass), so both see the same body.  It
// carries buoyancy only: the wetted area of the cross-section is integrated
// along the axis with three-point Gauss rules between the points where the
// corner edges cross the still-water plane, so each interval's integrand is
// smooth.
#pragma once

#include <array>
#include <vector>

namespace tw::hydro {

using Vec3 = std::array<double, 3>;

/// One Gauss point of the axis integration, kept for the trace.
struct PrismSection {
  int interval = 0;      ///< axis interval (1..)
  int point = 0;         ///< Gauss point (1..3)
  double t = 0.0;        ///< position along the axis
  double weight = 0.0;   ///< Gauss weight (not multiplied by the half-length)
  Vec3 corner[3] = {};   ///< section corners Q_k + t n
  double area_cut = 0.0; ///< area of the wet triangle (ISTAT 1-3, 8) or of the small dry one (ISTAT 4-6)
  double area_wet = 0.0; ///< wetted area of the section
  int istat = 0;         ///< immersion state of the section
};

/// Buoyancy of one prism.
struct PrismBuoyancy {
  Vec3 n{}, a{}, b{};          ///< prism axes (unit; a zero vector stays zero): axis, Q3 - Q1, n x a
  double a0 = 0.0;             ///< end-face area
  Vec3 c0{};                   ///< end-face centroid
  std::vector<double> bounds;  ///< axis interval bounds, 0 ... L
  double vol = 0.0;            ///< displaced volume
  Vec3 centre{};               ///< centre of buoyancy (c0 when dry)
  int istat = 7;               ///< immersion state of the last section evaluated
  std::vector<PrismSection> sections;
};

/// Integrates the wetted volume of the prism with end face Q1, Q2, Q3
/// (global) and length LEN below z = 0.
PrismBuoyancy prism_buoyancy(const Vec3& q1, const Vec3& q2, const Vec3& q3, double len);

}  // namespace tw::hydro

/// Hydrostatics of prism element IEL of structure IS: clears the element's
/// loads, puts the corners into XN, and sets HSTG (global about the
/// structure's position) and HSTL (prism axes about Q1), adding HSTG to the
/// structure's HSTF.  The buoyancy is RHOW GRAV V times the structure's
/// hydrostatic factor.  ZMAX and ZMIN are not changed.
void HLPRIS(int IS, int IEL, int& ISTAT, double& ZMAX, double& ZMIN);
