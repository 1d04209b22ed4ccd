// FLOAT jobs for the end-to-end tests: the cards of small floating bodies
// (tubes, point buoys, spheres, point masses), the FLOAT decks, and readers
// of what a run prints: the rows of the iteration table and the recorded
// states that the driver's trace (TRACE MFLOAT 2) writes in full precision.
#pragma once

#include <cctype>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "support/job_run.h"
#include "support/run_dir.h"

namespace tw::test::flt {

using Lines = std::vector<std::string>;

constexpr double kPi = double(3.141592f);  ///< PI as the run stores it
constexpr double kRhow = double(1025.64f);
constexpr double kGrav = double(9.81f);

inline std::string card(const char* fmt, double a = 0, double b = 0, double c = 0, double d = 0) {
  char s[160];
  std::snprintf(s, sizeof s, fmt, a, b, c, d);
  return s;
}

/// The head of a FLOAT job: JOB, TITLE, the OPTIONS words (none when empty)
/// and the driver's trace of the recorded states.
inline Lines head(const std::string& title, const std::string& options = "") {
  Lines j = {"JOB FLOAT  METRIC", "TITLE " + title};
  if (!options.empty()) j.push_back("OPTIONS " + options + " END");
  j.push_back("TRACE MFLOAT  2");
  return j;
}

/// A node card.
inline std::string node(int n, double x, double y, double z) {
  return card("      NODE%10.0f%10.4f%10.4f%10.4f", n, x, y, z);
}
/// A material card of value V (density, point mass or buoyancy).
inline std::string mate(int m, double v) { return card("      MATE%10.0f%10.3f", m, v); }
/// A closed tube geometry D x t.
inline std::string tube_geom(int g, double d, double t) {
  return card("      GEOM TUBE%5.0f%10.6f%10.6f       0.0", g, d, t);
}
/// A point-mass geometry with its three moments of inertia I.
inline std::string pmas_geom(int g, double i) {
  return card("      GEOM PMAS%5.0f%10.3E       0.0       0.0%10.3E       0.0%10.3E", g, i, i, i);
}
/// A sphere geometry D x t.
inline std::string sphe_geom(int g, double d, double t) { return card("      GEOM SPHE%5.0f%10.6f%10.6f", g, d, t); }
/// A deck-5 element of structure 1 with one node N, material M and geometry G (0: none).
inline std::string point(const char* type, int e, int n, int m, int g) {
  char s[96];
  std::snprintf(s, sizeof s, "      NSE1 %s%5d%5d              %d%5d", type, e, n, m, g);
  return s;
}
/// A tube member of structure 1 from node N1 to N2, material 1 and geometry 1.
inline std::string member(int e, int n1, int n2) {
  char s[96];
  std::snprintf(s, sizeof s, "      STRE TUBE%5d%5d%5d         1    1", e, n1, n2);
  return s;
}
/// Deck 8: the movement allowed at convergence, 1.0e-6 of length and degree.
inline std::string merr() {
  return "      MERR    1         1.0E-6    1.0E-6    1.0E-6    1.0E-6    1.0E-6    1.0E-6";
}
/// Deck 8: the largest heave per iteration (the other limits kept).
inline std::string mmve_heave(double dz) {
  return card("      MMVE    1                         %10.4f", dz);
}
/// Deck 9: the start position of structure 1.
inline std::string pos1(double z) { return card("      POS1       0.0       0.0%10.4f       0.0       0.0       0.0", z); }

/// A closed box barge of QPPL plates, L (along x) by B by DEPTH, its bottom at
/// model z 0 and centred on the model's z axis, the outer side of every plate
/// facing the water (corners anticlockwise seen from outside), massless;
/// point masses (PMAS elements, inertia I each) carry its weight.  Nodes 1-8
/// are the corners, masses take nodes 11 on and materials and geometries 11 on.
struct BoxBarge {
  double l = 100.0, b = 30.0, depth = 10.0;
  struct Mass {
    double m, x, y, z;
  };
  std::vector<Mass> masses;
  double inertia = 1.0e9;

  double mass() const {
    double t = 0.0;
    for (const Mass& m : masses) t += m.m;
    return t;
  }
  /// The model cards of structure 1.
  Lines cards() const {
    const double x = l / 2, y = b / 2;
    const double c[8][3] = {{-x, -y, 0}, {x, -y, 0}, {x, y, 0}, {-x, y, 0},
                            {-x, -y, depth}, {x, -y, depth}, {x, y, depth}, {-x, y, depth}};
    Lines j;
    for (int n = 0; n < 8; ++n) j.push_back(node(n + 1, c[n][0], c[n][1], c[n][2]));
    // Bottom, deck, the sides at -y and +y, the ends at -x and +x.
    const int plates[6][4] = {{1, 4, 3, 2}, {5, 6, 7, 8}, {1, 2, 6, 5}, {4, 8, 7, 3}, {1, 5, 8, 4}, {2, 3, 7, 6}};
    for (int p = 0; p < 6; ++p) {
      char s[96];
      std::snprintf(s, sizeof s, "      NSE1 QPPL%5d%5d%5d%5d%5d", 201 + p, plates[p][0], plates[p][1], plates[p][2],
                    plates[p][3]);
      j.push_back(s);
    }
    for (std::size_t k = 0; k < masses.size(); ++k) {
      const int n = 11 + static_cast<int>(k);
      j.push_back(node(n, masses[k].x, masses[k].y, masses[k].z));
      j.push_back(card("      MATE%10.0f%10.1f", n, masses[k].m));
      j.push_back(card("      GEOM PMAS%5.0f%10.3E       0.0       0.0%10.3E       0.0%10.3E", n, inertia, inertia,
                       inertia));
      char s[96];
      std::snprintf(s, sizeof s, "      NSE1 PMAS%5d%5d          %5d%5d", 300 + n, n, n, n);
      j.push_back(s);
    }
    return j;
  }
};

/// The values printed after TAG (its first line in LOG), D exponents read as E.
inline std::vector<double> values_after(const Lines& log, const std::string& tag) {
  for (const std::string& l : log) {
    const auto p = l.find(tag);
    if (p == std::string::npos) continue;
    std::string rest = l.substr(p + tag.size());
    for (char& c : rest)
      if (c == 'D') c = 'E';
    std::istringstream in(rest);
    std::vector<double> v;
    for (double x; in >> x;) v.push_back(x);
    return v;
  }
  return {};
}

/// A row of the iteration table.
struct Row {
  bool full = false;  ///< the full line (ITER 1 or the top of a page)
  int anl = 0, crn = 0, fld = 0, rec = 0, itr = 0;
  double pos[6] = {};  ///< x, y, z, rx, ry, rz (degrees)
  int res[6] = {};     ///< residuals in 1/100 per cent of the weight
  std::string symbols;
  double cb[3] = {};
};

/// The rows of the iteration table, in print order: the lines 131 wide with
/// a digit where the iteration number ends.
inline std::vector<Row> table_rows(const Lines& log) {
  std::vector<Row> rows;
  for (const std::string& l : log) {
    if (l.size() != 131 || !std::isdigit(static_cast<unsigned char>(l[19]))) continue;
    auto num = [&](std::size_t at, std::size_t w) { return std::stod(l.substr(at, w)); };
    auto whole = [&](std::size_t at, std::size_t w) { return std::stoi(l.substr(at, w)); };
    Row r;
    r.full = l.substr(1, 15).find_first_not_of(' ') != std::string::npos;
    if (r.full) {
      r.anl = whole(1, 3);
      r.crn = whole(4, 4);
      r.fld = whole(8, 4);
      r.rec = whole(12, 4);
    }
    r.itr = whole(16, 4);
    for (int k = 0; k < 4; ++k) r.pos[k] = num(20 + 8 * std::size_t(k), 8);
    for (int k = 0; k < 2; ++k) r.pos[4 + k] = num(52 + 7 * std::size_t(k), 7);
    for (int k = 0; k < 6; ++k) r.res[k] = whole(67 + 5 * std::size_t(k), 5);
    r.symbols = l.substr(98, 9);
    for (int k = 0; k < 3; ++k) r.cb[k] = num(107 + 8 * std::size_t(k), 8);
    rows.push_back(r);
  }
  return rows;
}

/// A recorded state of the driver's trace: the structure's position, the
/// diagonal of its hydrostatic stiffness and its centre of buoyancy.
struct Recorded {
  int nsi = 0;
  double posn[6] = {}, hydstf[6] = {}, cnbuoy[3] = {};
};

inline std::vector<Recorded> recorded(const Lines& trace) {
  std::vector<Recorded> out;
  auto values = [](const std::string& l, double* v, int n) {
    std::istringstream in(l.substr(7));
    for (int k = 0; k < n; ++k) in >> v[k];
  };
  for (std::size_t i = 0; i + 3 < trace.size(); ++i) {
    if (trace[i].rfind(" RECORDED NSI", 0) != 0) continue;
    Recorded r;
    r.nsi = std::stoi(trace[i].substr(13));
    values(trace[i + 1], r.posn, 6);
    values(trace[i + 2], r.hydstf, 6);
    values(trace[i + 3], r.cnbuoy, 3);
    out.push_back(r);
  }
  return out;
}

}  // namespace tw::test::flt
