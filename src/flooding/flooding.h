// Member flooding: the set-up of the flooded members that deck 13 created.
//
// CALCFB completes every member's geometry, volumes and masses (FLOCOM's
// CFPROP and CFCOOR), the per-sequence ballast TOTCFB, and, for a launch,
// the missing one of finish time and flow rate and the initial content.
// The pure computations it uses are below, each taking its inputs as
// arguments.  Lengths are in the job's length unit, times in seconds, per
// cents of the member's total volume.
#pragma once

#include <array>
#include <vector>

#include "hydro/cut_hydrostatics.h"

/// The flooding set-up: no arguments; called by deck 13 after its card checks.
void CALCFB();

// ---- The launch: the water of the flooded members ----

/// Water column of flooded TUBE member element IEL of structure IS: its free
/// surface, centre, waterplane, weight and moments (CUTCOM, the element words
/// 1-10 of HYDCOM's hydrostatic block) and the immersion state ISTAT; once per
/// member, while fewer than NFLD (the flooded members of structure 1 in the
/// launch's sequence) have been made in the run, its entry in the animation's
/// water-column group.  Members of other kinds are left alone.
void CFTUBE(int IS, int IEL, int& ISTAT, int NFLD);

/// Water level of flooded member (or supermember) element IEL of structure
/// IS from its flooded volume (CFZVAR(1), the volume and mass of each element
/// in RCFVAR(4) and (5), the water's centre in CUTCOM); MODE 0 also gives the
/// water's weight and moments to HYDCOM, FLDCOM and HSTF and its rigid-body
/// mass to ADDM.  In a flooding sub-step only valved members not yet settled
/// are handled.  ISTAT is printed only.
void CFVTUB(int MODE, int IS, int IEL, int& ISTAT);

namespace tw::flood {

using Vec3 = std::array<double, 3>;

/// A valve's point moved onto the inner wall of a member and how far the node
/// lay from that wall.
struct WallPoint {
  Vec3 point{};      ///< on the inner wall, at the node's station along the axis
  double miss = 0;   ///< |distance from the axis / inner radius - 1|; 0 for a member without bore
  bool has_bore = false;  ///< false when the inner radius is 0 (the point is then on the axis)
};
/// The point of node P on the inner wall of diameter DIN of the member that
/// starts at X1 with axis A: moved radially at its axial station; a node on
/// the axis goes to the bottom of the wall (local direction (0, 0, -1)).
WallPoint wall_point(const Vec3& x1, const Vec3& a, double din, const Vec3& p);

/// Flow rate of a member whose content goes from PFL1 to PFL2 per cent of its
/// volume TVOL between T1 and T2 (at least one second).
double flow_rate(double pfl1, double pfl2, double tvol, double t1, double t2);
/// Finish time of a member flooding from PFL1 to PFL2 per cent of TVOL at
/// flow rate RATE from T1; the rate is taken as at least TVOL x 1e-4, and a
/// member without volume and rate finishes when it starts.
double finish_time(double pfl1, double pfl2, double tvol, double t1, double rate);
/// Per cent flooded at time T0 of a member going from PFL1 at T1 to PFL2 at T2.
double percent_at(double pfl1, double pfl2, double t1, double t2, double t0);

/// The content of a member of volume TVOL flooded PFL per cent with fluid of
/// density RHO, its gas at PPR per cent of atmospheric pressure.
struct Content {
  double rvol = 0;  ///< volume of flood fluid
  double wmas = 0;  ///< its mass
  double airf = 0;  ///< gas as a volume at atmospheric pressure over the total volume; 0 without volume
};
Content content(double pfl, double tvol, double rho, double ppr);

/// Member kinds (ICFPAR(1)).
enum MemberKind { kTube = 0, kEtube = 1, kVtube = 2, kSmem = 3 };
/// The kind of member row M whose element is E: an ETUB element's row
/// carries no kind of its own.
int member_kind(int e, int m);

// ---- Water of a flooded member in the launch ----

/// The weight words 1-4 of water weight FW (negative: down) whose centre is
/// C, about the structure's position P: FW, FW (y - yp), -FW (x - xp), FW (z - zp).
std::array<double, 4> weight_words(double fw, const Vec3& c, const Vec3& p);

/// The 6 x 6 rigid-body mass matrix (column-major) of a point mass M at R
/// from the structure's position, for loads F = M (a + alpha x r) and their
/// moments r x F.
std::array<double, 36> rigid_body_mass(double m, const Vec3& r);

/// Waterplane second moments I1 (about the member's horizontal direction)
/// and I2 (across it) in global axes: Ixx, Iyy and the product -(integral of
/// x y) for a member whose horizontal direction is (DX, DY); a member
/// without horizontal extent keeps I1 and I2 and has no product.
std::array<double, 3> free_surface_global(double i1, double i2, double dx, double dy);

/// A flooded tube as its water column sees it.
struct ColumnMember {
  Vec3 end1{}, end2{};  ///< cut ends, global
  double din = 0.0;     ///< internal diameter
  double t = 0.0;       ///< wall thickness (carried in the record only)
  double e1 = 0.0, e2 = 0.0;  ///< end cuts (carried in the record only)
  double lc = 0.0;      ///< cut length
};

/// The water column of a tube PFL per cent flooded.
struct WaterColumn {
  int istat = 7;      ///< 1, 2, 3, 6 searched; 4 vertical, 5 between the end faces (closed forms); 7 empty; 8 full
  double vi = 0.0;    ///< internal volume pi/4 Din^2 Lc
  double vw = 0.0;    ///< water volume PFL 0.01 VI
  /// VOL (VI; for 1, 2, 3 and 6 the column found, for 5 VI less the lower
  /// hoof), AWP, the centre XB, YB, ZB (global z), XI1, XI2, XF, YF (set for 1-6 only).
  tw::hydro::CutBlock cut;
  double level = 0.0;  ///< free surface, global z (1-6)
  int evaluations = 0;  ///< evaluations of the searched cases
};

/// The column of member MB, PFL per cent flooded (at least 0.01), found to
/// |dV / VI| below 0.01 TOLP (TOLP in per cent) in at most 11 evaluations
/// of the cut-member case routines; K gives PI and the angular tolerance.
WaterColumn water_column(const ColumnMember& mb, double pfl, double tolp, const tw::hydro::CutConstants& k);

/// One flooded member of deck 13: its element and its row of the member tables.
struct Member {
  int e;  ///< its element
  int m;  ///< its row
};
/// Every flooded member of deck 13 in card order, from its member record
/// (D13COM): each member takes its own element, whatever order the cards of
/// several sequences and structures stand in.
std::vector<Member> flooded_members();
/// The members of flooding sequence Q on structure IS, in card order.
std::vector<Member> group_members(int q, int is);

}  // namespace tw::flood
