// What the printed input summaries share: headings, leaders, rules, the
// degree factor, the blocks that both modules print (the current profile,
// the factors affecting the element forces) and the end values of a tube in
// the fluid-ballast tables.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "framework/fortran_format.h"

namespace tw::summary {

using Vec3 = std::array<double, 3>;

/// Radians to degrees with the decks' factor 57.29578 (single precision).
double degrees(double radians);

/// TITLE between groups of "* ": "* * * * " is put before it unless it
/// begins with a "*", " * * * *" after it unless it ends with one.
std::string starred(std::string_view title);
/// The underline of a heading: its letters (every character but blanks and
/// "*") as "-", its "*" as blanks.
std::string underline(std::string_view heading);
/// LABEL filled out with dots to WIDTH characters (kept whole when longer).
std::string leader(std::string_view label, int width);

/// One formatted record (or several) on the print unit.
void put(std::string_view format, std::initializer_list<tw::fmt::Arg> args = {});
void put(std::string_view format, const std::vector<tw::fmt::Arg>& args);
/// One line as it stands, and an empty line.
void put_line(std::string_view text);
void blank();
/// A line of N dashes.
void rule(int n);
/// A new page (NEWPAG) with the heading TITLE (starred), its underline and an empty line.
void new_page(std::string_view title);

/// The current-profile block: the default profile direction and the table
/// of points (z, velocity, direction in degrees); nothing without points.
void current_profile();
/// The page of the parameters affecting the element forces: the load
/// factors of every structure (with the slam column when SLAM), the error
/// limits for slam and drag on cylinders and the Reynolds-number parameters.
void force_parameters_page(bool slam);

/// A fluid-ballast mass as printed: rounded to the nearest integer, 0 above 2.0E9.
long long ballast_mass(double mass);

/// A tube from X1 to X2 with end values CUT1 and CUT2 at its ends.
struct CutTube {
  Vec3 p1{}, p2{};      ///< the end points moved inwards by the cuts
  double length = 0;    ///< distance less the cuts, or the whole distance
  double cut1 = 0, cut2 = 0;  ///< the cuts, 0 when dropped
  bool dropped = false;  ///< the cuts leave no positive length and are dropped
};
/// The ends of a tube cut by its end values: when the distance less both is
/// not positive, the cuts are dropped and the tube keeps its whole length.
CutTube cut_tube(const Vec3& x1, const Vec3& x2, double cut1, double cut2);

/// The end values of a fluid-ballast tube on nodes N1 and N2 (internal
/// indices) of structure IS with geometry G, and what the tables print of
/// its ends.
struct BallastEnds {
  int element = 0;            ///< the last element of the model that joins the nodes (0 when none)
  double cut1 = 0, cut2 = 0;  ///< the printed end values
  bool eccentric = false;     ///< the ends are the element's eccentric end points
  double eccentric_length = 0;  ///< the distance between those points
  bool dropped = false;        ///< the geometry's end values left no length and were cleared
};
/// The rules of the fluid-ballast tables: the geometry's end values P4 and
/// P5, cleared in GEOCOM for the rest of the run when the node distance less
/// both is not positive; 0 when no element of the model joins the nodes;
/// with ECCENT for structure 1 the axial projections of the end
/// eccentricities of the element found (the second negated), and its
/// eccentric end points when it has an eccentricity entry.  VALVE_DATA: the
/// geometry's values 4 and 5 are valve data, not end values (a valved
/// member), so that only the eccentric projections apply.
BallastEnds ballast_ends(int n1, int n2, int g, int is, bool valve_data);

/// Stored coordinates of node N (0 for a node outside the table).
Vec3 node_point(int n);

}  // namespace tw::summary
