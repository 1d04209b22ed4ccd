// The rocker model: the mass properties of the rocker arms (CALCRP) and the
// builders of one arm segment as a member in the top slots of the model
// tables (CRTUBE, CRBEAM, CRQPPL).
//
// The arms lie along the barge track: a point of an arm is given in track
// axes (x along the track, y across, z up) and placed by adding BTORG and the
// barge's reference point component by component.  Inertia tensors are
// packed XX, XY, XZ, YY, YZ, ZZ with the product terms negative, as the mass
// summary keeps them.
#pragma once

#include <array>
#include <vector>

/// Mass, centre of gravity and 6 x 6 mass matrix of each rocker arm and of the
/// whole rocker system, from deck 9's masses and sections and deck 7's tracks.
void CALCRP();
/// Builds segment ISEG of arm IROK as a tube element (only while CRTUBE is
/// traced at level 2 or more); IEL its element number, 0 when none is built.
void CRTUBE(int& IROK, int& ISEG, int& IEL);
/// Builds segment ISEG of arm IROK as a beam element; IEL its element number,
/// 0 when there are no arms.
void CRBEAM(int& IROK, int& ISEG, int& IEL);
/// Builds segment ISEG of arm IROK as a closed box of quadrilateral plates
/// (its end caps on the arm's first and last segments only) in the top rows
/// of the element table; IEL the first of them, 0 when there are no arms.
/// The corners are turned from track to barge axes by BTDC^T.
void CRQPPL(int& IROK, int& ISEG, int& IEL);

namespace tw::rocker {

using Vec3 = std::array<double, 3>;
using Tensor6 = std::array<double, 6>;
using Mat6 = std::array<double, 36>;  ///< column-major 6 x 6

/// Centre of gravity and inertia about it of one arm of mass M.
struct ArmMass {
  Vec3 cog{};
  Tensor6 inertia{};
};

/// An arm from the mass summary's sums over its segments: VOL the summed
/// volume, AFM the first moments, ASM the second moments about the origin.
/// The sums are scaled to the arm's mass M and moved to the centre of gravity.
ArmMass arm_from_sums(double m, double vol, const Vec3& afm, const Tensor6& asm_origin);
/// An arm without volume: a uniform bar of length L along the track with its
/// centre at COG, inertia m L^2 / 12 about the two transverse axes.
ArmMass uniform_bar(double m, double length, const Vec3& cog);
/// The 6 x 6 mass matrix of mass M with inertia I about its centre.
Mat6 mass_matrix(double m, const Tensor6& inertia);

/// The rocker system of arms with masses M, centres C and mass matrices K
/// about their centres: the centre of gravity (the mass mean; the mean of the
/// centres when the masses sum to 0) and the mass matrix about it (parallel
/// axes).
struct SystemMass {
  Vec3 cog{};
  Mat6 matrix{};
};
SystemMass system_mass(const std::vector<double>& m, const std::vector<Vec3>& c, const std::vector<Mat6>& k);

}  // namespace tw::rocker
