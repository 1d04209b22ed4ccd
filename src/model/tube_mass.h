// Mass properties of tube and beam elements.
//
// tube_mass and beam_mass are the computations; MVTUBE and PPBEAM read one
// element of the model tables, call them, report what needs reporting and
// add the result to the type-4 accumulators of MASCOM.  Conventions as in
// model/element_mass.h.
#pragma once

#include "model/element_mass.h"

namespace tw::mass {

/// Geometry values P1..P7 of a tube as stored.
struct TubeSection {
  double d = 0.0;      ///< P1 outer diameter
  double t = 0.0;      ///< P2 wall thickness
  double flood = 0.0;  ///< P3 flooding value: above 0.9 (single precision) the tube is flooded
  double end1 = 0.0;   ///< P4 endcut at node 1 (axial eccentricity under ECCENT)
  double end2 = 0.0;   ///< P5 endcut at node 2
  double cd = 0.0;     ///< P6 drag coefficient
  double ca = 0.0;     ///< P7 added-mass coefficient
};

/// The eccentric end points of a tube under the JOB option ECCENT.
struct TubeEnds {
  bool negligible = true;  ///< no eccentricity to apply: the node points stand
  Vec3 end1{}, end2{};     ///< end points including the eccentricity vectors
  double a1 = 0.0;         ///< axial projection of the end-1 eccentricity
  double a2 = 0.0;         ///< axial projection of the end-2 eccentricity
};

/// The eccentric ends of the tube from node N1 to N2 (model coordinates):
/// ELMEND for the element of user number IUSER found on the two nodes (IEND
/// as FNDELM gives it: 2 when it runs from N1 to N2, 1 when reversed), with
/// the axial projections it leaves in FEMLUK.
TubeEnds eccentric_ends(int n1, int n2, int iuser, int iend);

struct TubeMass {
  ElementMass em;
  double lnods = 0.0;         ///< node-to-node length
  double lends_node = 0.0;    ///< node length less the rounded end values (before any reset)
  double lends = 0.0;         ///< effective length of the tube
  double e1 = 0.0, e2 = 0.0;  ///< end values used (0 after a reset)
  double ia = 0.0, it = 0.0;  ///< own axial and transverse moments of inertia
  Vec3 end1{}, end2{};        ///< ends of the effective tube
  bool overflow = false;      ///< end values left no positive length: reported, then neglected
  bool flooded = false;       ///< P3 above 0.9: only the steel displaces water
  /// Printed end values of the overflow warning (e1, e2 as they stood before the reset).
  double warn_e1 = 0.0, warn_e2 = 0.0;
};

/// One tube from X1 to X2 of density RHO.  ECCENT selects eccentric ends
/// (ENDS) over endcuts; UNNUMBERED is true when the element joining the two
/// nodes has user number 0 (its end values are not applied).  A tube that
/// keeps no positive effective length adds nothing (mass 0, no centre).
TubeMass tube_mass(const Vec3& x1, const Vec3& x2, const TubeSection& sec, double rho, double rhow, double pi,
                   bool eccent, bool unnumbered, const TubeEnds& ends);

/// Reports end values that leave no positive length: the heading of the
/// warning table once per run on the message log (endcuts under MASCOM's
/// LOGCUT, eccentricities under LOGECC), the table row (user number IUSER,
/// LNODS, ROW_E1, ROW_E2, LENGTH), the print-file warning with WARN_E1 and
/// WARN_E2, and one counted warning.
void report_end_values(int iuser, double lnods, double row_e1, double row_e2, double length, double warn_e1,
                       double warn_e2, bool eccent);

/// The beam route's section values: mass and displaced areas, height and
/// flange width at both ends (GEOPAR P1..P6, GEOXTR 1..2).
struct BeamSection {
  double a1 = 0.0, a2 = 0.0;    ///< mass area at end 1 and end 2
  double ad1 = 0.0, ad2 = 0.0;  ///< displaced area at end 1 and end 2
  double h1 = 0.0, h2 = 0.0;    ///< section height at end 1 and end 2
  double b1 = 0.0, b2 = 0.0;    ///< flange width at end 1 and end 2
};

struct BeamMass {
  ElementMass em;
  double length = 0.0;    ///< node 1 to node 2
  Tensor6 local{};        ///< inertia about the centre of gravity in member axes (times density)
  Vec3 e1{}, e2{}, e3{};  ///< member axes: along the member, across, along the section height
};

/// One tapered I-shaped beam from X1 to X2 whose section height runs along
/// e1 x (X3 - X2); density RHO.  Three-point Gauss integration along the
/// length; the section centre lies half the height below the member line.
BeamMass beam_mass(const Vec3& x1, const Vec3& x2, const Vec3& x3, const BeamSection& sec, double rho, double rhow);

}  // namespace tw::mass

/// Adds TUBE element IEL to MASCOM (type 4); may reset the end values P4, P5
/// of its geometry to 0.  IEL is not changed.
void MVTUBE(int& IEL);
/// Adds beam-route element IEL to MASCOM (type 4).
void PPBEAM(int& IEL);
