/*
 * Writes the animation model of a launch, as text or binary according to one option: the moving
 * poses step by step, the rocker meshes, and the jacket, barge and sea geometry. VTFSTP writes a
 * group of numbered transformation results for the current step, and at the end of the run VTFGEO
 * writes the step list that refers to them by number, followed by nodes, sea planes and element
 * blocks. Both derive the numbers from results_per_step, so the option and rocker counts behind it
 * must stay unchanged from the first step on. VTFSTP also leaves the step count in STNCOM.NVTFST,
 * which VTFGEO reads. VTFROK builds the rocker blocks whose poses VTFSTP supplies.
 */
#include "output/launch_animation.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "common/lgecom.h"
#include "common/lstcom.h"
#include "common/nodcom.h"
#include "common/phycom.h"
#include "common/rokcom.h"
#include "common/runcom.h"
#include "common/sizcom.h"
#include "common/stncom.h"
#include "common/stscom.h"
#include "common/trvcom.h"
#include "common/typcom.h"
#include "common/unitcom.h"
#include "common/vtfcom.h"
#include "common/vtfext.h"
#include "decks/launch_decks.h"
#include "decks/options.h"
#include "framework/fortran_format.h"
#include "main/utilities.h"
#include "numerics/node_transforms.h"
#include "numerics/rotations.h"
#include "numerics/vecmat.h"
#include "output/vtf_ascii.h"
#include "output/vtf_writer.h"

namespace va = tw::vtf_ascii;

namespace {
void put_line(const std::string& text) { tw::fmt::print(UNITCOM.NVTF1, "(A)", {text}); }
// The user node's internal index (the model always has the mesh's nodes).
int node_index(int user) {
  // EXTIDX replaces the number in place, hence the copy. The result can lie outside the model's
  // nodes, and write_jacket_nodes tests for that.
  int32_t n = user;
  EXTIDX(1, n, 0, 0, 0);
  return n;
}
}  // namespace

namespace tw::launch_anim {

int rocker_count() { return std::max(TRVCOM.NRKPIN, ROKCOM.NRKMAS); }

// The four besides the rockers are two for the jacket pose (blocks 4 and 9) and two for the barge
// pose (blocks 1 and 8). With 2 rockers a step has 6 results, so step 3 owns numbers 13 to 18.
int results_per_step() { return optflg(OPT_STR1) == 1 ? 1 : rocker_count() + 4; }

// Finds where the arm pivots stand and how far the arms are turned for a total rotation ROT.
// Pivots are measured from the first arm's pivot, first for the unrotated stack and then carried
// round by the arms below. Unrotated, lengths 40 and 20 with heights 5 and 3 put the second pivot
// at x = 10, z = 2.
ArmPoses arm_poses(const std::array<double, 3>& H, const std::array<double, 3>& L, const std::array<double, 3>& C,
                   int n, double rot) {
  std::array<double, 3> h = H, l = L;
  if (n < 3) h[2] = l[2] = 0.0;
  ArmPoses p;
  for (int a = 1; a < 3; ++a) p.pivot[a] = {(l[0] - l[a]) * 0.5, 0.0, h[0] - h[a]};
  // The rotation, never below 0, goes to the arms in order up to each limit.
  double left = std::max(rot, 0.0), sum = 0.0;
  // Share is an arm's own rotation, while p.angle is the running sum, its total turn. A rotation
  // of 0.30 with limits 0.10, 0.15 and 0.20 gives shares 0.10, 0.15, 0.05 and angles 0.10, 0.25,
  // 0.30. Rotation beyond the sum of the limits is dropped.
  std::array<double, 3> share{};
  for (int a = 0; a < 3; ++a) {
    // The outer max stops a negative limit from giving a negative share, which would increase the
    // rotation left for the next arm.
    share[a] = std::max(std::min(left, C[a]), 0.0);
    left -= share[a];
    sum += share[a];
    p.angle[a] = sum;
  }
  // A pivot turned about another in the x-z plane.
  auto turn = [](std::array<double, 3>& q, const std::array<double, 3>& about, double t) {
    // Both offsets are taken before q is overwritten, since each new coordinate needs both old
    // ones. A positive t lowers the z of a point on the +x side.
    const double dx = q[0] - about[0], dz = q[2] - about[2];
    q[0] = about[0] + dx * std::cos(t) + dz * std::sin(t);
    q[2] = about[2] + dz * std::cos(t) - dx * std::sin(t);
  };
  // Order matters: the second pivot must be in its turned place before the third is turned about
  // it. The single shares are used here, not the summed angles, because the third pivot receives
  // the two rotations one after the other.
  turn(p.pivot[1], p.pivot[0], share[0]);
  turn(p.pivot[2], p.pivot[0], share[0]);
  turn(p.pivot[2], p.pivot[1], share[1]);
  return p;
}

namespace {

using Profile = std::vector<std::array<float, 2>>;
using Quads = std::vector<std::array<int, 4>>;

// Corners count from 1 over the nodes made by extrude: the first half lies on one side face, the
// second half repeats it on the other. Here node 5 is opposite node 1.
const Quads kQuads8 = {{1, 2, 3, 4}, {3, 2, 6, 7}, {1, 2, 6, 5}, {1, 4, 8, 5}, {4, 3, 7, 8}, {5, 6, 7, 8}};
// A first corner repeated in fourth place makes the quadrilateral a triangle, as for the two side
// faces here.
const Quads kQuads6 = {{1, 2, 3, 1}, {3, 2, 5, 6}, {1, 2, 5, 4}, {1, 3, 6, 4}, {4, 5, 6, 4}};
const Quads kQuads10First = {{1, 2, 3, 4},  {1, 4, 5, 1},  {3, 2, 7, 8}, {1, 2, 7, 6}, {1, 5, 10, 6},
                             {5, 4, 9, 10}, {4, 3, 8, 9}, {6, 7, 8, 9}, {6, 9, 10, 6}};
// Also a five-point profile, but its side faces are split differently from the first arm's:
// triangle 1, 2, 3 and quadrilateral 1, 3, 4, 5.
const Quads kQuads10Later = {{1, 2, 3, 1},  {1, 3, 4, 5},  {3, 2, 7, 8}, {1, 2, 7, 6}, {1, 5, 10, 6},
                             {5, 4, 9, 10}, {4, 3, 8, 9}, {6, 7, 8, 6}, {6, 8, 9, 10}};
const Quads kQuads12 = {{1, 2, 3, 4},  {1, 4, 5, 6},    {4, 3, 9, 10},   {2, 3, 9, 8},  {1, 2, 8, 7},
                        {1, 6, 12, 7}, {6, 5, 11, 12}, {5, 4, 10, 11}, {7, 8, 9, 10}, {7, 10, 11, 12}};

// Slopes of two neighbouring arms count as equal within this (single precision).
constexpr float kSlopeTol = 0.01f;

// The whole profile is laid down at -w/2 and then again at +w/2, so point k of the profile has its
// twin at k plus the profile size. The quad tables depend on this order.
RockerShape extrude(const Profile& prof, const Quads& quads, float w) {
  RockerShape s;
  for (float y : {-w / 2.0f, w / 2.0f})
    for (const auto& p : prof) s.nodes.push_back({p[0], y, p[1]});
  s.quads = quads;
  return s;
}

}  // namespace

// Builds one solid per arm in the arm's own frame, with its pivot at the origin and z upwards. The
// last arm is a plain wedge; a lower arm is cut so that it leaves room for the arm resting on it.
std::vector<RockerShape> rocker_shapes(int n, std::array<float, 3> H, std::array<float, 3> L, float W, float DT) {
  std::vector<RockerShape> out(static_cast<std::size_t>(std::max(n, 0)));
  if (n < 1) return out;
  if (n < 3) H[2] = L[2] = 0.0f;
  // Slopes 2H/L from the last arm down; an arm of no length keeps the slope last found.
  std::array<float, 4> slope{};
  float last = 0.0f;
  // Going downwards lets an arm of zero length take the slope of the arm above it. Height 3 and
  // length 12 give 0.5; a last arm of zero length gets 0.
  for (int a = n; a >= 1; --a) {
    if (L[a - 1] != 0.0f) last = 2.0f * H[a - 1] / L[a - 1];
    slope[a] = last;
  }
  for (int a = n; a >= 1; --a) {
    const float l = L[a - 1], h = H[a - 1];
    Profile prof;
    const Quads* quads = nullptr;
    if (n == 1) {
      // A single arm reaches down by DT at its -x end, which adds a fourth point to the wedge.
      prof = {{0, 0}, {-l / 2, h - DT}, {-l / 2, h}, {l / 2, h}};
      quads = &kQuads8;
    } else if (a == n) {
      prof = {{0, 0}, {-l / 2, h}, {l / 2, h}};
      quads = &kQuads6;
    } else {
      // L and H count from 0, so index a is the next arm up, while slope is indexed by the arm
      // number itself.
      const float ln = L[a], hn = H[a], s = slope[a], sn = slope[a + 1];
      // With equal slopes the next arm's pivot lies on this arm's sloping edge, so the corner is
      // that pivot and u, v and w stay 0.
      const bool equal = std::fabs(s - sn) < kSlopeTol;
      float u = 0, v = 0, w = 0;
      if (!equal && s < sn) {
        // With the shallower slope here, the next pivot lies below this arm's edge. The corner
        // moves to where that edge meets the -x side of the next arm, u back from its pivot and v
        // up. For ln = 10, s = 0.2 and sn = 0.3, u = 1 and v = 0.3.
        u = 0.5f * ln * (sn - s) / (s + sn);
        v = sn * u;
        w = v;
      } else if (!equal) {
        // With the steeper slope here, the next pivot lies above this arm's edge, and w is the
        // negative step down to it. For ln = 10, hn = 1.5 and s = 0.5, w = -1. This needs an extra
        // profile point directly below the pivot.
        w = hn - 0.5f * ln * s;
      }
      // The x of the corner towards the next arm; without the shift u it is the next arm's pivot.
      const float xn = (l - ln) / 2 - u;
      const bool steeper = !equal && s > sn;
      if (!steeper && a > 1) {
        prof = {{0, 0}, {-l / 2, h}, {l / 2 - ln, h}, {xn, h - hn + v}};
        quads = &kQuads8;
      } else if (!steeper) {
        // The point count must suit the table: the first arm has one point more than a later arm
        // in the same case, for its end that reaches down by DT.
        prof = {{0, 0}, {-l / 2, h - DT}, {-l / 2, h}, {l / 2 - ln, h}, {xn, h - hn + v}};
        quads = &kQuads10First;
      } else if (a == 1) {
        prof = {{0, 0}, {-l / 2, h - DT}, {-l / 2, h}, {l / 2 - ln, h}, {xn, h - hn}, {xn, h - hn + w}};
        quads = &kQuads12;
      } else {
        prof = {{0, 0}, {-l / 2, h}, {l / 2 - ln, h}, {xn, h - hn + v}, {xn, h - hn + w}};
        quads = &kQuads10Later;
      }
    }
    out[static_cast<std::size_t>(a - 1)] = extrude(prof, *quads, W);
  }
  return out;
}

}  // namespace tw::launch_anim

namespace tw::vtf_model {

bool ascii() { return optflg(OPT_FORM) == 1; }


// Node block 4: the tube entries' end nodes, each at its first appearance.
// An element's second end is compared with the earlier elements' nodes only.
void write_jacket_nodes() {
  const VtfCom& m = VTFCOM;
  std::set<int> earlier;
  std::vector<int> ids;
  std::vector<double> xyz;
  for (int e = 1; e <= m.MSHNJT; ++e) {
    const int ends[2] = {m.MSHNOD(ELT_TUBE, e, 1), m.MSHNOD(ELT_TUBE, e, 2)};
    for (int user : ends) {
      if (earlier.count(user) != 0) continue;
      const int n = node_index(user);
      // A number that resolves to no model node is left out, so the id and coordinate lists stay
      // in step.
      if (n < 1 || n > SIZCOM.NNODE) continue;
      ids.push_back(user);
      // Coordinates are taken relative to the reference point of structure 1, because the pose
      // results place that point and turn the block about it.
      xyz.push_back(NODCOM.NODX(n) - STSCOM.STSREF(1, 1));
      xyz.push_back(NODCOM.NODY(n) - STSCOM.STSREF(2, 1));
      xyz.push_back(NODCOM.NODZ(n) - STSCOM.STSREF(3, 1));
    }
    earlier.insert(ends, ends + 2);
  }
  if (ascii()) {
    va::write_nodes(UNITCOM.NVTF1, 4, va::IdField::Plain, va::NodeLine::Id8Fixed5, ids, xyz);
  } else {
    VtfWriteNodes(4, static_cast<int>(ids.size()), ids, xyz);
  }
}

void write_sea(const std::array<double, 8>& xy, std::string_view surface, std::string_view bottom_name) {
  const double d = PHYCOM.DEPTH;
  // The text form's fixed element lines below repeat these node numbers, so the two must be
  // changed together.
  const std::vector<int> top = {99991, 99992, 99993, 99994}, bottom = {99995, 99996, 99997, 99998};
  std::vector<double> top_xyz, bottom_xyz;
  for (int k = 0; k < 4; ++k) {
    top_xyz.insert(top_xyz.end(), {xy[2 * k], xy[2 * k + 1], 0.0});
    bottom_xyz.insert(bottom_xyz.end(), {xy[2 * k], xy[2 * k + 1], -d});
  }
  if (ascii()) {
    const int u = UNITCOM.NVTF1;
    va::write_nodes(u, 10, va::IdField::Plain, va::NodeLine::Sea, top, top_xyz);
    va::write_nodes(u, 11, va::IdField::Plain, va::NodeLine::Sea, bottom, bottom_xyz);
    va::write_elements_head(u, 10, va::IdField::Plain, surface, va::kNameAsIs, 10, va::ElementKind::Quads);
    put_line("  99991   99991   99992   99993   99994");
    va::write_elements_head(u, 11, va::IdField::Plain, bottom_name, va::kNameAsIs, 11, va::ElementKind::Quads);
    put_line("  99992   99995   99996   99997   99998");
    return;
  }
  VtfWriteNodes(10, 4, top, top_xyz);
  VtfWriteNodes(11, 4, bottom, bottom_xyz);
  const int none[1] = {0}, id10[1] = {99991}, id11[1] = {99992};
  VtfWriteElements(5, 10, 1, 10, id10, top, none, "SSURFACE");
  VtfWriteElements(5, 11, 1, 11, id11, bottom, none, "MUDLINE");
}

// The tubes: pipe cross-sections (numbered by the first entry of equal
// diameter and wall thickness), then the jacket's beams.
void write_jacket_beams() {
  VtfCom& m = VTFCOM;
  // The limit keeps the loops within the MAXENT entries of the table.
  const int nt = std::min(m.MSHNEN(ELT_TUBE), VtfCom::MAXENT);
  for (int i = 1; i <= nt; ++i) {
    // The comparison is exact. Entries with pipes A, B, A get section numbers 1, 2, 1, and
    // sections 1 and 2 are written once each, ahead of the beams that refer to them.
    int c = i;
    for (int j = 1; j < i; ++j)
      if (m.MSHPIP(j, 1) == m.MSHPIP(i, 1) && m.MSHPIP(j, 2) == m.MSHPIP(i, 2)) {
        c = j;
        break;
      }
    m.MSHCSN(i) = c;
    if (c != i) continue;
    if (ascii()) {
      va::write_cross_section(UNITCOM.NVTF1, c, m.MSHPIP(i, 1), m.MSHPIP(i, 2));
    } else {
      const double pair[2] = {m.MSHPIP(i, 1), m.MSHPIP(i, 2)};
      VtfWritePair(c, pair);
    }
  }
  if (ascii()) {
    const int u = UNITCOM.NVTF1;
    va::write_elements_head(u, 4, va::IdField::I5, "JACKET", va::kNameAsIs, 4, va::ElementKind::None);
    for (int i = 1; i <= nt; ++i) {
      va::write_beam_section(u, m.MSHCSN(i));
      const int ends[2] = {m.MSHNOD(ELT_TUBE, i, 1), m.MSHNOD(ELT_TUBE, i, 2)};
      va::write_element_line(u, va::kJacketBeamLine, m.MSHEID(ELT_TUBE, i), ends);
    }
    return;
  }
  // The binary writer is given the connectivity by end, not by beam: with 3 tubes, places 0 to 2
  // hold the first ends and 3 to 5 the second ends.
  std::vector<int> ids, connect(static_cast<std::size_t>(2 * nt)), sections;
  for (int i = 1; i <= nt; ++i) {
    ids.push_back(m.MSHEID(ELT_TUBE, i));
    sections.push_back(m.MSHCSN(i));
    connect[static_cast<std::size_t>(i - 1)] = m.MSHNOD(ELT_TUBE, i, 1);
    connect[static_cast<std::size_t>(nt + i - 1)] = m.MSHNOD(ELT_TUBE, i, 2);
  }
  VtfWriteElements(1, 4, nt, 4, ids, connect, sections, "JACKET");
}

}  // namespace tw::vtf_model

namespace {

using tw::launch_anim::results_per_step;
using tw::launch_anim::rocker_count;

using tw::vtf_model::ascii;
// The same option reduces results_per_step to 1, so blocks without a pose result are also left out
// of the geometry list and the element blocks.
bool jacket_alone() { return optflg(OPT_STR1) == 1; }

// The rocker table of the launch geometry: height, length, limit of arm a.
double rocker_value(int k, int a) { return LGECOM.RPST(k, a); }

// The 3 x 3 of ROTMAT for three angles.
std::array<double, 9> rotation(double a1, double a2, double a3) {
  const double ang[3] = {a1, a2, a3};
  std::array<double, 9> t{};
  ROTMAT(ang, t);
  return t;
}

// One transformation result: the matrix M (column-major) row by row, then P.
void write_result(int id, int block, const std::array<double, 9>& m, const std::array<double, 3>& p) {
  double v[12];
  // The source is column-major, so the indices are exchanged here: v[1] is row 1, column 2, taken
  // from m[3]. The position fills v[9] to v[11].
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) v[3 * i + j] = m[static_cast<std::size_t>(i + 3 * j)];
  for (int i = 0; i < 3; ++i) v[9 + i] = p[static_cast<std::size_t>(i)];
  if (ascii()) {
    va::write_trans_result(UNITCOM.NVTF1, id, block, 2, v);
  } else {
    VtfWriteTransResult(block, id, v);
  }
}

// Rotation and position of structure IS.
void body_pose(int is, std::array<double, 9>& r, std::array<double, 3>& p) {
  r = rotation(STSCOM.STSPOS(4, is), STSCOM.STSPOS(5, is), STSCOM.STSPOS(6, is));
  p = {STSCOM.STSPOS(1, is), STSCOM.STSPOS(2, is), STSCOM.STSPOS(3, is)};
}


// ---- The model blocks at the end of the run ----

void write_steps(int r) {
  // Set by VTFSTP to the last step written; the step list covers 1 up to it.
  const int t_steps = STNCOM.NVTFST;
  const double dt = LSTCOM.DT(4), t0 = STNCOM.STRTIM;
  // Must give the numbers VTFSTP used: with 6 results per step, step 2 refers to 7 to 12.
  auto ids = [r](int k) {
    std::vector<int> v;
    for (int i = (k - 1) * r + 1; i <= k * r; ++i) v.push_back(i);
    return v;
  };
  if (ascii()) {
    va::write_transformation_head(UNITCOM.NVTF1);
    for (int k = 1; k <= t_steps; ++k)
      va::write_step(UNITCOM.NVTF1, k, va::launch_step_name(k), va::launch_id_line(ids(k)), true, t0 + (k - 1) * dt);
    return;
  }
  // The binary steps stand one time step later than the text form's.
  VtfWriteViewTransform(1, t_steps, 1, r, 0.0, "");
  // The step calls, code 2, have to stay between the opening call with code 1 and the closing one
  // with code 3. For a start time of 0 and a step of 0.5, step 3 gets 1.5 here and 1.0 in the text
  // form.
  for (int k = 1; k <= t_steps; ++k)
    VtfWriteViewTransform(2, t_steps, k, r, t0 + k * dt, tw::fmt::line("('Increment Nr.:',I4.4)", {k}));
  VtfWriteViewTransform(3, t_steps, 1, r, 0.0, "");
}

void write_geometry_list() {
  std::vector<int> blocks;
  if (jacket_alone()) {
    blocks = {4, 10, 11};
  } else {
    const int n = rocker_count();
    // The numbers are those under which the blocks are written elsewhere: 4 the jacket, 5 to 7 the
    // rockers, 10 and 11 the sea planes. Rocker blocks 6 and 7 are listed when there are that many
    // rockers.
    blocks = {1, 4, 5};
    if (n >= 2) blocks.push_back(6);
    if (n >= 3) blocks.push_back(7);
    blocks.insert(blocks.end(), {8, 9, 10, 11});
  }
  const char* title = "Jacket Launching with Tidewright";
  if (ascii()) {
    va::write_geometry(UNITCOM.NVTF1, jacket_alone() ? "Jacket Upending with Tidewright. Launch option" : title,
                       blocks);
  } else {
    VtfWriteViewGeometry(static_cast<int>(blocks.size()), blocks, title);
  }
}

// An element block of quadrilaterals (or triangles) over node block 1.
void write_barge_block(const std::vector<int>& ids, const std::vector<std::array<int, 4>>& corners, bool triangles) {
  const int n = static_cast<int>(ids.size());
  if (ascii()) {
    const int u = UNITCOM.NVTF1;
    va::write_elements_head(u, 1, va::IdField::I5, "BARGE", va::kBargeNameWidth, 1,
                            triangles ? va::ElementKind::Triangles : va::ElementKind::Quads);
    for (int e = 0; e < n; ++e) {
      const auto& c = corners[static_cast<std::size_t>(e)];
      if (triangles) {
        va::write_element_line(u, va::kTriangleLine, ids[static_cast<std::size_t>(e)], std::span<const int>(c.data(), 3));
      } else {
        va::write_element_line(u, va::kQuadLine, ids[static_cast<std::size_t>(e)], c);
      }
    }
    return;
  }
  const int d = triangles ? 3 : 4;
  // Connectivity goes corner by corner: with 2 elements, the third corner of the second one is at
  // 2 * 2 + 1 = 5.
  std::vector<int> connect(static_cast<std::size_t>(n * d)), none(static_cast<std::size_t>(n), 0);
  for (int k = 0; k < d; ++k)
    for (int e = 0; e < n; ++e) connect[static_cast<std::size_t>(k * n + e)] = corners[static_cast<std::size_t>(e)][k];
  VtfWriteElements(triangles ? 3 : 5, 1, n, 1, ids, connect, none, "BARGE");
}

// The five faces of every prism, grouped by kind: the two end triangles (as
// quadrilaterals with the third node repeated), then the three sides.
void write_prisms() {
  const VtfCom& m = VTFCOM;
  const int np = m.MSHNEL(ELT_PRIS);
  static constexpr int kFaces[5][4] = {{1, 2, 3, 3}, {4, 5, 6, 6}, {1, 3, 6, 4}, {2, 3, 6, 5}, {2, 1, 4, 5}};
  std::vector<int> ids;
  std::vector<std::array<int, 4>> corners;
  for (int f = 0; f < 5; ++f) {
    // Nodes are stored per prism, but element numbers per face, five to a prism: prism 2 uses
    // entries 6 to 10. The second condition drops a prism whose five entries are not all present.
    for (int j = 1; j <= np && 5 * j <= m.MSHNEN(ELT_PRIS); ++j) {
      ids.push_back(m.MSHEID(ELT_PRIS, 5 * j - 4 + f));
      std::array<int, 4> c{};
      for (int k = 0; k < 4; ++k) c[static_cast<std::size_t>(k)] = m.MSHNOD(ELT_PRIS, j, kFaces[f][k]);
      corners.push_back(c);
    }
  }
  write_barge_block(ids, corners, false);
}

// The barge's plates: quadrilaterals, triangles, or both as quadrilaterals
// (the quadrilateral plates first).
void write_plates() {
  const VtfCom& m = VTFCOM;
  const int p3 = m.MSHNEN(ELT_TPPL), p4 = m.MSHNEN(ELT_QPPL);
  std::vector<int> ids;
  std::vector<std::array<int, 4>> corners;
  auto take = [&](int code, int count) {
    for (int k = 1; k <= count; ++k) {
      ids.push_back(m.MSHEID(code, k));
      corners.push_back({m.MSHNOD(code, k, 1), m.MSHNOD(code, k, 2), m.MSHNOD(code, k, 3), m.MSHNOD(code, k, 4)});
    }
  };
  take(ELT_QPPL, p4);
  take(ELT_TPPL, p3);
  // The triangle form is used when there are no quadrilateral plates. Otherwise the triangles go
  // out with their stored fourth node, since one block holds a single kind of element.
  write_barge_block(ids, corners, p4 == 0);
}

void write_element_blocks() {
  const VtfCom& m = VTFCOM;
  for (int t = 1; t <= VtfCom::NTYPE; ++t) {
    if (jacket_alone() && t != ELT_TUBE) continue;
    if (t == ELT_PRIS && m.MSHNEN(ELT_PRIS) > 0) write_prisms();
    if (t == ELT_TUBE && m.MSHNEN(ELT_TUBE) > 0) tw::vtf_model::write_jacket_beams();
    // Both plate kinds are written together at the quadrilateral type's turn, so a mesh holding
    // just triangular plates is still written and block 1 does not appear twice.
    if (t == ELT_QPPL && m.MSHNEN(ELT_TPPL) + m.MSHNEN(ELT_QPPL) > 0) write_plates();
  }
}

}  // namespace

// ---- The steps ----

void VTFSTP() {
  const int k = STNCOM.ISTEP;
  const int r = results_per_step();
  // The results of step k are numbered from base + 1 to base + r; write_steps recomputes the same
  // range.
  const int base = (k - 1) * r;
  std::array<double, 9> r1{}, r2{};
  std::array<double, 3> p1{}, p2{};
  body_pose(1, r1, p1);
  write_result(base + 1, 4, r1, p1);
  if (r > 1) {
    const int n = rocker_count();
    // Block 9 is given the jacket's pose and so moves with it.
    write_result(base + 2, 9, r1, p1);
    body_pose(2, r2, p2);
    write_result(base + 3, 1, r2, p2);
    std::array<double, 3> h{}, l{}, c{};
    for (int a = 1; a <= std::min(n, 3); ++a) {
      h[a - 1] = rocker_value(1, a);
      l[a - 1] = rocker_value(2, a);
      c[a - 1] = rocker_value(3, a);
    }
    const tw::launch_anim::ArmPoses poses = tw::launch_anim::arm_poses(h, l, c, n, ROKCOM.ROKROT);
    // The barge's global-to-local matrix: its axes as columns, transposed.
    double tb[9];
    // The axis arrays hold three values per structure, so the offset 3 selects structure 2, the
    // barge.
    CPYDBL(tb, LSTCOM.STRAX1.data() + 3, 3);
    CPYDBL(tb + 3, LSTCOM.STRAX2.data() + 3, 3);
    CPYDBL(tb + 6, LSTCOM.STRAX3.data() + 3, 3);
    MATTRN(tb, 3);
    for (int a = 1; a <= std::min(n, 3); ++a) {
      // Pivot: from the rocker frame (the barge track axes, rows of BTDC, at
      // the barge track origin) into the barge frame, then moved with the barge.
      double off[3] = {poses.pivot[a - 1][0], poses.pivot[a - 1][1], poses.pivot[a - 1][2] - h[0]};
      double mt[9], q[3];
      // With the track axes as rows, BTDC turns barge components into track components; its
      // transpose turns the pivot offset the other way.
      MATTRP(mt, LGECOM.BTDC, 3);
      MATVEC(mt, off, q, 3);
      double ref[3] = {STSCOM.STSREF(1, 2), STSCOM.STSREF(2, 2), STSCOM.STSREF(3, 2)};
      double qa[3];
      // Up to the NODEPN call qa is a point in the barge's unmoved coordinates, so the reference
      // point is added as well. The call then replaces qa by the point's current position.
      VECADD(qa, q, LSTCOM.RPBORG, 3);
      VECINC(qa, ref, 3);
      NODEPN(0, 2, qa[0], qa[1], qa[2]);
      // The arm's matrix: the track axes, turned by the arm's angle, after Tb.
      const std::array<double, 9> turn = rotation(0.0, poses.angle[a - 1], 0.0);
      double mrt[9];
      std::array<double, 9> ra{};
      // The product needs two steps and two result arrays, because MATMUL may not write into an
      // operand.
      MATMUL(LGECOM.BTDC, turn, mrt, 3);
      MATMUL(mrt, tb, ra, 3);
      write_result(base + 3 + a, 4 + a, ra, {qa[0], qa[1], qa[2]});
    }
    // This number equals k * r and closes the step's range.
    write_result(base + n + 4, 8, r2, p2);
  }
  STNCOM.NVTFST = k;
}

void VTFROK(double& W, int& NODCNT, int& ELMCNT) {
  std::array<float, 3> h{}, l{};
  int n = 0;
  for (int a = 1; a <= 3; ++a) {
    h[a - 1] = static_cast<float>(rocker_value(1, a));
    l[a - 1] = static_cast<float>(rocker_value(2, a));
    if (h[a - 1] > 0.0f) ++n;
  }
  // The count is the larger of the arms with a positive height and the stored number, held to the
  // three arms the tables have room for.
  n = std::min(std::max(n, TRVCOM.NRKPIN), 3);
  // Storing the count lets rocker_count, and with it the results per step, agree with the blocks
  // written here. It therefore has to happen before the first VTFSTP.
  TRVCOM.NRKPIN = std::max(TRVCOM.NRKPIN, n);
  if (n < 1) return;
  // Without a width from the mesh: the width of a rocker-pin card, the last rocker's first.
  float w = static_cast<float>(W);
  // The search goes down from the last rocker and stops at the first width that is not zero.
  for (int a = n; w == 0.0f && a >= 1; --a) w = static_cast<float>(LGECOM.RPNPOS(2, a));
  const std::vector<tw::launch_anim::RockerShape> shapes =
      tw::launch_anim::rocker_shapes(n, h, l, w, static_cast<float>(ROKCOM.TRKHGT));
  int next_node = NODCNT, next_element = ELMCNT;
  for (int a = 1; a <= n; ++a) {
    const tw::launch_anim::RockerShape& s = shapes[static_cast<std::size_t>(a - 1)];
    // Rocker a is block a + 4, the block its pose in VTFSTP names. The shape's corners count from
    // 1, so adding first_node gives mesh numbers: with NODCNT = 100, corner 1 of rocker 1 is node
    // 101.
    const int b = a + 4, first_node = next_node;
    std::vector<int> ids, eids;
    std::vector<double> xyz;
    for (const auto& p : s.nodes) {
      ids.push_back(++next_node);
      xyz.insert(xyz.end(), {p[0], p[1], p[2]});
    }
    std::vector<std::array<int, 4>> quads;
    for (const auto& q : s.quads) {
      eids.push_back(++next_element);
      quads.push_back({first_node + q[0], first_node + q[1], first_node + q[2], first_node + q[3]});
    }
    if (ascii()) {
      const int u = UNITCOM.NVTF1;
      va::write_nodes(u, b, va::IdField::I2, va::NodeLine::Id6Fixed4, ids, xyz);
      va::write_elements_head(u, b, va::IdField::I2, va::rocker_name(a), va::kRockerNameWidth, b,
                              va::ElementKind::Quads);
      for (std::size_t e = 0; e < quads.size(); ++e) va::write_element_line(u, va::kRockerLine, eids[e], quads[e]);
      continue;
    }
    VtfWriteNodes(b, static_cast<int>(ids.size()), ids, xyz);
    const int ne = static_cast<int>(quads.size());
    std::vector<int> connect(static_cast<std::size_t>(4 * ne)), none(static_cast<std::size_t>(ne), 0);
    for (int k = 0; k < 4; ++k)
      for (int e = 0; e < ne; ++e) connect[static_cast<std::size_t>(k * ne + e)] = quads[static_cast<std::size_t>(e)][k];
    VtfWriteElements(5, b, ne, b, eids, connect, none, "ROCKER " + std::to_string(a));
  }
}

// ---- The model at the end of the run ----

void VTFGEO() {
  const int r = results_per_step();
  // On a level-2 restart the deck-7 reader wrote no tracks: they go here.
  if (!jacket_alone() && RUNCOM.RSTLEV == 2) {
    // The internal node numbers are filled in before the track writer is called.
    for (int k = 1; k <= 4; ++k)
      for (int j = 1; j <= 2; ++j) LGECOM.TRKNOD(k, j) = node_index(LGECOM.TRKNUM(k, j));
    tw::deck::write_track_geometry();
  }
  write_steps(r);
  tw::vtf_model::write_jacket_nodes();
  // The sea planes reach 3 model lengths forward and 6 aft, 5 widths to each side.
  const double a = 3.0 * (VTFEXT.MSHXMX - VTFEXT.MSHXMN), b = 5.0 * (VTFEXT.MSHYMX - VTFEXT.MSHYMN);
  // The corners run round the rectangle, as a quadrilateral needs. For a model 100 long and 30
  // wide, a = 300 and b = 150, so x spans -600 to 300 and y -150 to 150.
  tw::vtf_model::write_sea({a, b, -2 * a, b, -2 * a, -b, a, -b}, "SSURFACE", "MUDLINE");
  write_geometry_list();
  write_element_blocks();
}
