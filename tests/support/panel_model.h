// A small model of panel elements built straight into the model tables, as
// the model decks would leave them: nodes, elements and geometries with
// internal indices counted from 1, user numbers equal to them.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>

#include "common/elmcom.h"
#include "common/geocom.h"
#include "common/nodcom.h"

namespace tw::test {

using P3 = std::array<double, 3>;

struct PanelModel {
  int nodes = 0, elements = 0, geometries = 0;

  /// A node at P (model coordinates); its internal index.
  int node(const P3& p) {
    ++nodes;
    NODCOM.NODNUM(nodes) = nodes;
    NODCOM.NODX(nodes) = p[0];
    NODCOM.NODY(nodes) = p[1];
    NODCOM.NODZ(nodes) = p[2];
    return nodes;
  }
  /// A geometry with the drag coefficient CD and the added-mass coefficient CA.
  int geometry(double cd, double ca) {
    ++geometries;
    GEOCOM.GEOPAR(geometries, 6) = cd;
    GEOCOM.GEOPAR(geometries, 7) = ca;
    return geometries;
  }
  /// An element of TYPE on the corners given (a QPPL's fourth node in word 4).
  int element(int type, std::initializer_list<P3> corners, int geo = 0) {
    ++elements;
    int k = 1;
    for (const P3& c : corners) ELMCOM.ELMTOP(k++, elements) = node(c);
    if (geo > 0) ELMCOM.ELMTOP(5, elements) = geo;
    ELMCOM.ELMTOP(6, elements) = type;
    ELMCOM.ELMNUM(elements) = elements;
    return elements;
  }
};

/// The six faces of the box with centre C and half-sides H, each given to
/// FACE with its outward normal (AXIS 0-2, SIGN +-1) and its four corners
/// running anticlockwise seen from outside.
inline void box_faces(const P3& c, const P3& h,
                      const std::function<void(int axis, int sign, const std::array<P3, 4>&)>& face) {
  for (int i = 0; i < 3; ++i)
    for (int sign : {1, -1}) {
      // Tangent axes u, v with u x v the outward normal.
      const int u = sign > 0 ? (i + 1) % 3 : (i + 2) % 3, v = sign > 0 ? (i + 2) % 3 : (i + 1) % 3;
      std::array<P3, 4> q;
      const double su[4] = {-1, 1, 1, -1}, sv[4] = {-1, -1, 1, 1};
      for (int k = 0; k < 4; ++k) {
        q[k] = c;
        q[k][i] += sign * h[i];
        q[k][u] += su[k] * h[u];
        q[k][v] += sv[k] * h[v];
      }
      face(i, sign, q);
    }
}

}  // namespace tw::test
