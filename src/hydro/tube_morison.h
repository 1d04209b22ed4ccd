// Tube Morison loads: drag, slam and added mass of a TUBE element.
//
// DATUBE runs after HLTUBE and CLTBDC.  The water's velocity relative to the
// member is linear along it (VEL1 + VEL2 x (s, 0, 0), local axes, s from the
// lower end), so the quadratic drag 1/2 RHOW CD D |v| v is integrated in
// closed form: TUBDRG over a stretch whose whole section is wet, TUBMOM over
// a stretch whose section is partly wet (the wetted depth and width varying
// linearly along it).  The results are local loads about the lower end:
// DRGL, SLML and the added-mass matrix ADDL.
#pragma once

#include "numerics/array_args.h"

/// Morison loads of TUBE element IEL of structure IS in immersion state ISTAT
/// (from HLTUBE, not dry): DRGL(2..6), SLML(3), SLML(5) and the added-mass
/// entries (2,2), (3,3), (2,6), (6,2), (3,5), (5,3), (5,5), (6,6), (4,2),
/// (4,6) of ADDL.
void DATUBE(int IS, int IEL, int ISTAT);

/// Drag and added mass of a stretch of length SL, diameter D, whose whole
/// section is wet, in the transverse relative velocity (VY + WZ s, VZ - WY s)
/// (local y, z): the forces FY, FZ and moments MY, MZ about the stretch's
/// start, the added mass AM = CAF RHOW PI D^2/4 SL and AI = AM SL^2/12.  The
/// drag integral is taken by method A (nearly uniform or nearly symmetric
/// velocity, gated by ERRL1), B (exact, with NVDR set, gated by ERRL2 and
/// ERRL3) or C (two fixed directions, each exact by itself).
void TUBDRG(int NVDR, double D, double VY, double VZ, double WY, double WZ, double ERRL1, double ERRL2, double ERRL3,
            double SL, double& FY, double& FZ, double& MY, double& MZ, double& AM, double& AI, double CDF, double CAF);

/// Loads of the partly wet stretch [P, Q] (axial distances from the lower
/// end) of a tube of diameter D in water of density RHO, gravity G: NSEG 2
/// when more than half the section is wet, 3 when less.  H0, H1 are the
/// wetted depth and W0, W1 the wetted chord width at P and Q, each linear
/// along the stretch; the relative velocity is as for TUBDRG.  Adds the drag
/// into DRG(2..6) (with a roll moment DRG(4)), the slam into SLM(3) and
/// SLM(5), and the added mass into ADD (6 x 6, column-major: (2,2), (2,6),
/// (6,6), (4,2), (4,6), (3,3), (5,3), (5,5)); moments about the lower end.
void TUBMOM(int NSEG, double RHO, double G, double D, double VY, double VZ, double WY, double WZ, double P, double Q,
            double H0, double H1, double W0, double W1, tw::DRef DRG, tw::DRef SLM, tw::DRef ADD, double CDF,
            double CAF, double CSF);

namespace tw::hydro {

/// Drag coefficient of a cylinder at Reynolds number RE (option RNDD): 10^y,
/// y interpolated linearly in log10 RE in the table of log10 CD; 10^1.78 at
/// RE <= 0.11, 10^-0.125 from log10 RE = 6.3 on.
double reynolds_drag_coefficient(double re);

/// How TUBDRG integrated a stretch.
enum class DragMethod { kNone, kA, kB, kC };

/// TUBDRG's drag integrals before the factor RHOW CDF / 2: IY, IZ = D times
/// the integral of |v| v, IMY, IMZ its moments about the stretch's start.
struct DragIntegrals {
  double iy = 0.0, iz = 0.0, imy = 0.0, imz = 0.0;
  DragMethod method = DragMethod::kNone;
};
/// The integrals of a stretch as TUBDRG takes them; ERRL the three error
/// limits, GRAV gravity.  No drag (method kNone) when SL < 1.0e-4 / GRAV or
/// CDF < 1.0e-4.
DragIntegrals transverse_drag(bool nvdr, double d, double vy, double vz, double wy, double wz, const double errl[3],
                              double sl, double grav, double cdf);

}  // namespace tw::hydro
