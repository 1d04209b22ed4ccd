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

/// The flooding set-up: no arguments; called by deck 13 after its card checks.
void CALCFB();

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
