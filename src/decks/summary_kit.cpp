/*
 * Formats the shared pieces of the printed summaries and works out the end values of fluid-ballast
 * tubes. Output goes to the print unit held in UNITCOM, and the page blocks take their numbers
 * straight from the common areas, so those must be filled before a call. The ballast part first
 * tests the geometry's cuts against the node distance, then lets element eccentricities replace
 * them. That test can write to GEOCOM, so asking for a tube's ends may change what later callers
 * see.
 */
#include "decks/summary_kit.h"

#include <algorithm>
#include <cmath>

#include "common/elmcom.h"
#include "common/femluk.h"
#include "common/geocom.h"
#include "common/nodcom.h"
#include "common/phycom.h"
#include "common/runcom.h"
#include "common/sizcom.h"
#include "common/stscom.h"
#include "common/unitcom.h"
#include "decks/summary_layout.h"
#include "framework/units.h"
#include "main/headers.h"
#include "main/utilities.h"
#include "numerics/node_transforms.h"

namespace tw::summary {

namespace {

// The single-precision value is widened, not replaced by 180/pi, so the last printed digits depend
// on keeping the f suffix.
const double kDegrees = double(57.29578f);   ///< degrees per radian, as the decks store it
const double kMassLimit = double(2.0e9f);    ///< a ballast mass above it prints as 0

double distance(const Vec3& a, const Vec3& b) {
  return std::sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) + (b[2] - a[2]) * (b[2] - a[2]));
}

}  // namespace

double degrees(double radians) { return radians * kDegrees; }

// Only the first character and the last non-blank one are tested. "A B " becomes "* * * * A B * *
// * *": trailing blanks are cut before the closing group is added, but stay when the title already
// ends with a star.
std::string starred(std::string_view title) {
  std::string s(title);
  if (s.empty() || s.front() != '*') s = "* * * * " + s;
  const std::size_t last = s.find_last_not_of(' ');
  if (last == std::string::npos || s[last] != '*') s = s.substr(0, last + 1) + " * * * *";
  return s;
}

std::string underline(std::string_view heading) {
  std::string s(heading);
  for (char& c : s) c = c == ' ' || c == '*' ? ' ' : '-';
  return s;
}

std::string leader(std::string_view label, int width) {
  std::string s(label);
  if (static_cast<int>(s.size()) < width) s.resize(static_cast<std::size_t>(width), '.');
  return s;
}

void put(std::string_view format, std::initializer_list<tw::fmt::Arg> args) {
  tw::fmt::print(UNITCOM.NPRT, format, args);
}
void put(std::string_view format, const std::vector<tw::fmt::Arg>& args) { tw::fmt::print(UNITCOM.NPRT, format, args); }
void put_line(std::string_view text) { tw::fmt::print(UNITCOM.NPRT, "(A)", {text}); }
void blank() { tw::units::write_line(UNITCOM.NPRT, ""); }
// N must not be negative, since the cast to size_t would turn it into a huge length.
void rule(int n) { put(layout::kRule, {std::string(static_cast<std::size_t>(n), '-')}); }

void new_page(std::string_view title) {
  NEWPAG();
  const std::string h = starred(title);
  put(layout::kHeading, {h});
  // The underline is built from the starred text, so both lines have equal length and the dashes
  // fall under their letters.
  put(layout::kHeading, {underline(h)});
  blank();
}

void current_profile() {
  if (STSCOM.NCPRF <= 0) return;
  using L = layout::Globals;
  blank();
  put(L::value, {leader("DEFAULT DIRECTION OF PROFILED CURRENT", L::kLeader), degrees(STSCOM.CPRDIR)});
  put(L::profile_title, {"CURRENT PROFILES"});
  blank();
  put(L::profile_head1);
  put(L::profile_head2);
  // The count is capped at the table's capacity, so a larger NCPRF cannot index past it.
  const int n = std::min(STSCOM.NCPRF, StsCom::MAXCPR);
  for (int i = 1; i <= n; ++i) put(L::profile_row, {i, STSCOM.CPRFZ(i), STSCOM.CPRFV(i), degrees(STSCOM.CPRFD(i))});
}

void force_parameters_page(bool slam) {
  using L = layout::Factors;
  new_page(
      "P A R A M E T E R S   A F F E C T I N G  H Y D R O D Y N A M I C / S T A T I C  E L E M E N T   F O R C E S * "
      "* * * ");
  put(layout::kTitle, {"HYDRODYNAMIC PARAMETER COEFFICIENT MULTIPLYING FACTORS"});
  blank();
  put(slam ? L::head4 : L::head3);
  // With no structures the headings and the limits below still print, only the factor rows are
  // absent.
  const int n = std::clamp(STSCOM.NSTRUC, 0, StsCom::MAXSTR);
  for (int is = 1; is <= n; ++is) {
    if (slam)
      put(L::row4, {is, STSCOM.HYDFAC(is), STSCOM.DRGFAC(is), STSCOM.AMSFAC(is), STSCOM.SLMFAC(is)});
    else
      put(L::row3, {is, STSCOM.HYDFAC(is), STSCOM.DRGFAC(is), STSCOM.AMSFAC(is)});
  }
  blank();
  put(layout::kTitle, {"HYDRODYNAMIC ERROR LIMITS FOR SLAM AND DRAG ON CYLINDERS"});
  blank();
  put(L::limit, {"SIGNIFICANT FROUDE NUMBER SQUARED.", PHYCOM.ERRL(1)});
  put(L::limit, {"VELOCITY PROFILE RATIO............", PHYCOM.ERRL(2)});
  // The alignment angle is stored in radians with PI as stored.
  put(L::limit, {"VELOCITY ALIGNMENT ANGLE..........", PHYCOM.ERRL(3) * 180.0 / PHYCOM.PI});
  blank();
  put(layout::kTitle, {"REYNOLDS NUMBER RELATED PARAMETERS"});
  blank();
  put(L::reynolds, {leader("SCALE FACTOR", L::kLeader), STSCOM.SCALEF});
  put(L::reynolds, {leader("KINEMATIC VISCOCITY", L::kLeader), STSCOM.KINVIS});
  // Reynolds number per unit velocity and length: 1 / KINVIS.
  put(L::reynolds, {leader("UNIT REYNOLDS NUMBER", L::kLeader), STSCOM.KINVIS != 0.0 ? 1.0 / STSCOM.KINVIS : 0.0});
}

long long ballast_mass(double mass) {
  // Written as a negated comparison so that a NaN also gives 0 and never reaches llround.
  if (!(mass <= kMassLimit)) return 0;
  return std::llround(mass);
}

// For points 10 apart, cuts 2 and 3 leave length 5, with the ends at 2 and 7 along the axis. Cuts
// 6 and 4 leave 0, so they are dropped and the length is 10 again.
CutTube cut_tube(const Vec3& x1, const Vec3& x2, double cut1, double cut2) {
  CutTube t;
  const double d = distance(x1, x2);
  t.p1 = x1;
  t.p2 = x2;
  t.length = d - cut1 - cut2;
  if (!(t.length > 0.0)) {
    t.length = d;
    t.dropped = true;
    return t;
  }
  t.cut1 = cut1;
  t.cut2 = cut2;
  // Reached only when the cuts sum to a negative value; the return avoids dividing by zero below.
  if (d == 0.0) return t;  // a tube without direction keeps its points
  for (std::size_t k = 0; k < 3; ++k) {
    const double u = (x2[k] - x1[k]) / d;
    t.p1[k] = x1[k] + cut1 * u;
    t.p2[k] = x2[k] - cut2 * u;
  }
  return t;
}

Vec3 node_point(int n) {
  Vec3 p{};
  if (n >= 1 && n <= SIZCOM.NNODE) NODEPN(n, 0, p[0], p[1], p[2]);
  return p;
}

BallastEnds ballast_ends(int n1, int n2, int g, int is, bool valve_data) {
  BallastEnds b;
  if (n1 < 1 || n1 > SIZCOM.NNODE || n2 < 1 || n2 > SIZCOM.NNODE) return b;  // reported by deck 13
  int iuser = 0, igeo = 0, iori = 0, iend = 0;
  // The element number and the end data set here feed the ELMEND and NODPEC calls further down, so
  // this search must come first.
  FNDELM(n1, n2, STSCOM.NELSTR(4), b.element, iuser, igeo, iori, iend);
  const bool geometry = g >= 1 && g <= SIZCOM.NGEOM;
  if (!valve_data && geometry) {
    // Only the dropped flag is used here; the shortened end points are discarded.
    if (cut_tube(node_point(n1), node_point(n2), GEOCOM.GEOPAR(g, 4), GEOCOM.GEOPAR(g, 5)).dropped) {
      // End values beyond the member: dropped for every later user of the geometry.
      GEOCOM.GEOPAR(g, 4) = GEOCOM.GEOPAR(g, 5) = 0.0;
      b.dropped = true;
      // Returning here skips the eccentric step too, so both cuts stay 0.
      return b;
    }
    // Tested after the clearing above, which therefore happens even when no element joins the
    // nodes.
    if (b.element > 0) {
      b.cut1 = GEOCOM.GEOPAR(g, 4);
      b.cut2 = GEOCOM.GEOPAR(g, 5);
    }
  }
  // Only the lowest bit of ECCENT counts; otherwise the geometry's cuts found so far stand.
  if ((RUNCOM.ECCENT & 1) == 0 || is != 1) return b;
  int iflag = 0;
  Vec3 e1{}, e2{};
  ELMEND(n1, n2, iori, iend, iuser, iflag, e1[0], e1[1], e1[2], e2[0], e2[1], e2[2]);
  // Both projections overwrite the geometry's cuts whatever iflag says. A second projection of
  // -0.4 is returned as 0.4.
  b.cut1 = FEMLUK.ECCPR1;
  b.cut2 = -FEMLUK.ECCPR2;
  if (iflag != 0) return b;
  // The element has an eccentricity entry: the tube runs between its
  // eccentric end points, the end at N1 being the element's end IORI.
  Vec3 q1{}, q2{};
  double emag = 0.0;
  NODPEC(n1, iori, 1, b.element, q1[0], q1[1], q1[2], emag);
  NODPEC(n2, iend, 1, b.element, q2[0], q2[1], q2[2], emag);
  b.eccentric = true;
  // This is the full distance between the eccentric points, with neither cut subtracted.
  b.eccentric_length = distance(q1, q2);
  return b;
}

}  // namespace tw::summary
