// The launch animation: the rocker blocks of the first step, the moving
// bodies' transformations of every step and, at the end of the run, the
// model (steps, jacket beams, sea planes, geometry list, barge blocks).
//
// Block and result ids follow the launch animation's fixed numbering: node
// and element block 1 the barge, 4 the jacket, 5-7 the rocker arms, 8 and 9
// the barge and jacket tracks, 10 and 11 the sea surface and the mudline.
// Each step has r results (r = rockers + 4, or 1 for a jacket alone), step k
// the ids (k - 1) r + 1 .. k r.  Everything goes to the ASCII animation unit
// with OPTIONS FORM, else through the binary VTF writer.
#pragma once

#include <array>
#include <string_view>
#include <vector>

/// Launch animation model at the end of the run.
void VTFGEO();
/// The transformation results of the current step.
void VTFSTP();
/// Rocker blocks of the animation: the rocker width W (0: the rocker pins'
/// own widths), the barge mesh's last generated node id NODCNT and generated
/// element id ELMCNT; the rockers' ids continue both, which stay unchanged.
void VTFROK(double& W, int& NODCNT, int& ELMCNT);

namespace tw::launch_anim {

/// Rockers in the animation: the larger of the rocker-pin count and the
/// rocker-arm count of the launch state.
int rocker_count();
/// Results per step: 1 for a jacket alone (STR1), else rockers + 4.
int results_per_step();

/// Where the rocker arms stand in the rocker frame: pivot (x, y, z) of arm
/// a = 1..3 and its cumulative rotation (rad).
struct ArmPoses {
  std::array<std::array<double, 3>, 3> pivot{};
  std::array<double, 3> angle{};
};
/// The arms of heights H, lengths L and rotation limits C (n rockers; with
/// n below 3 the third arm has no height or length) turned by the rocker
/// rotation ROT, shared out over the arms in order up to each one's limit.
ArmPoses arm_poses(const std::array<double, 3>& H, const std::array<double, 3>& L, const std::array<double, 3>& C,
                   int n, double rot);

/// The solid of one rocker arm in its own frame (pivot at the origin).
struct RockerShape {
  std::vector<std::array<float, 3>> nodes;  ///< x, y, z of nodes 1..2p
  std::vector<std::array<int, 4>> quads;    ///< node numbers 1..2p (a triangle repeats its first node)
};
/// The shapes of rockers 1..n of heights H and lengths L (single precision),
/// width W and barge-track depth DT.
std::vector<RockerShape> rocker_shapes(int n, std::array<float, 3> H, std::array<float, 3> L, float W, float DT);

}  // namespace tw::launch_anim

// Blocks that the launch and the upending animations share.
namespace tw::vtf_model {
/// True when the animation goes to the ASCII unit (OPTIONS FORM).
bool ascii();
/// Node block 4: the end nodes of the mesh's tube entries, each at its first
/// appearance (an entry's second end compared with the earlier entries'
/// nodes only), relative to the jacket's reference point.
void write_jacket_nodes();
/// Node blocks 10 and 11 and element blocks 10 and 11: the sea surface and
/// the sea bottom (at the water depth) over the corners XY (x, y four times);
/// SURFACE and BOTTOM name them in the ASCII form.
void write_sea(const std::array<double, 8>& xy, std::string_view surface, std::string_view bottom);
/// The pipe cross-sections of the tube entries (numbered by the first entry
/// of equal diameter and wall thickness, MSHCSN), then element block 4, the
/// jacket's beams.
void write_jacket_beams();
}  // namespace tw::vtf_model
