// Crane hooks, slings, winch cables, elastic and non-linear lines and
// sea-bed hard points: the forces and the stiffness that the lines of one
// crane-hook sequence exert on one structure, in every launch pass and in
// every float iteration.
//
// Conventions of a line: its near end is the end on the structure in hand
// (end 1, or end 2 when only end 2 belongs to it), X1 its global position,
// X2 the far end's point; F1 is the force on the near end (a taut line pulls
// it toward the far end) and the far end takes -F1, except under a constant
// force, which loads no far end.  A line's stiffness is diag(ka, kt, kt) in
// its axes (axis 1 along the force): the change of its near-end force per
// unit displacement of the near end, sign reversed.  Lengths, forces and
// stiffness are in the job's units; moments are about the structure's
// reference position STSPOS(1..3, IS).
#pragma once

/// Forces and stiffness of the lines of crane-hook sequence ICRN on structure
/// IS (1-3): HAWF, HAWSTF (all three cleared, the one of IS filled), CABFRC,
/// CABSTF, CABENG, the hook and hard-point positions in LINVAL(3..5), and the
/// load-dependent rotation terms in STFNSY(IS).  ITER (the caller's step or
/// iteration counter) is not used.  A sling that does not converge
/// (MSGSYA 3) or whose crane wire group is singular (MSGSYA 2) ends the call
/// at once, its remaining lines unprocessed.
void CCRANE(int IS, int ICRN, int ITER);

namespace tw::crane {

/// One evaluation of a line.
struct LineForce {
  bool acts = false;       ///< the line gives force or stiffness (taut, or a constant force)
  double tension = 0.0;    ///< T
  double extension = 0.0;  ///< stretch beyond the unstretched length (hard point: distance to its point)
  double f1[3] = {};       ///< force on the near end, global axes
  bool far_load = true;    ///< the far end takes -F1
  double ka = 0.0;         ///< axial stiffness
  double kt = 0.0;         ///< transverse stiffness
  double axes[9] = {};     ///< A, column-major: row 1 along F1, rows 2 and 3 normal to it
  double energy = 0.0;     ///< elastic energy held by the line
};

/// A line of kind 1 (constant force VALUE along the direction DIR), 2 (winch
/// cable of pull VALUE), 3 (linear line of stiffness VALUE) or 5 with a
/// polynomial characteristic (POLY = c1..c5 of T(e) = c1 e + ... + c5 e^5),
/// unstretched length L0, near end X1 and far end X2 (a constant force reads
/// DIR only, X2 is not used).  A slack line, or a kind not listed, acts not.
LineForce line_force(int kind, double value, double l0, const double x1[3], const double x2[3],
                     const double dir[3], const double poly[5]);

/// The sea-bed spring of a hard point and what it needs besides the line.
struct HardPointIn {
  double x1[3] = {};    ///< near end, global
  double vel[3] = {};   ///< velocity of the near end (launch)
  double hstiff = 0.0;  ///< spring stiffness, force per unit length
  double smu = 0.0;     ///< static friction coefficient
  double dmu = 0.0;     ///< dynamic friction coefficient
  double stavel = 0.0;  ///< horizontal speed above which friction is dynamic (its magnitude is used)
  double pforce = 0.0;  ///< pull-out force (its magnitude is used)
  double mass = 0.0;    ///< mass of the structure, for the damping of a launch
  double depth = 0.0;   ///< water depth: the sea bed lies at z = -DEPTH
  bool launch = false;     ///< a launch run (friction by speed, damping); else a float run
  bool predictor = false;  ///< the launch's predictor stage: sliding moves the point
};

/// The hard point's evaluation and the checks that decided it.
struct HardPointOut {
  LineForce line;
  bool contacted = false;   ///< the point was defined in this evaluation
  bool pulled_out = false;  ///< the point was undefined again
  bool sliding = false;     ///< friction could not hold the horizontal force
  double amu = 0.0;         ///< friction coefficient used
  double frifor = 0.0;      ///< friction force available
  double horfor = 0.0;      ///< horizontal force of the spring
  double speed = 0.0;       ///< horizontal speed of the near end (launch)
};

/// Evaluates a hard point whose position POINT (in and out) is defined while
/// its z is below 0: placed under a node that reaches the sea bed, undefined
/// (set to zero) on pull-out, moved horizontally when it slides.
HardPointOut hard_point(const HardPointIn& in, double point[3]);

/// K = A^T diag(ka, kt, kt) A of a line, global axes (column-major 3 x 3).
void line_stiffness(const LineForce& lf, double k[9]);

/// Adds the stiffness of a line of force F at arm R with global stiffness K
/// to the 6 x 6 S: the blocks [K, -K[r]x; [r]x K, -[r]x K [r]x], and with
/// LOAD_TERM also -[F]x[r]x in the rotation block ([a]x b = a x b).
void add_line_blocks(double s[36], const double k[9], const double r[3], const double f[3], bool load_term);

/// The load-dependent rotation term -[F]x[r]x alone (3 x 3).
void load_rotation_term(const double f[3], const double r[3], double t[9]);

}  // namespace tw::crane
