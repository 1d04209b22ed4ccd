// A jacket on its barge as card lines, shared by the end-to-end tests of the
// launch and FLOAT decks.
#pragma once

#include <string>
#include <vector>

namespace tw::test {

/// A jacket of four tubes whose tracks run from x 35 to -35 and a barge of
/// two prisms (deck at z 0, x -45..45) with a point mass at (0, 0, -2),
/// whose tracks run from x 40 to -40; both pairs at y -5 and 5, z 2; rocker
/// pin 1 two below the track, a winch and friction.
inline std::vector<std::string> barge_track_model() {
  return {
      "      NODE       101      35.0      -5.0       2.0",
      "      NODE       102     -35.0      -5.0       2.0",
      "      NODE       103      35.0       5.0       2.0",
      "      NODE       104     -35.0       5.0       2.0",
      "      NODE       201      40.0      -5.0       2.0",
      "      NODE       202     -40.0      -5.0       2.0",
      "      NODE       203      40.0       5.0       2.0",
      "      NODE       204     -40.0       5.0       2.0",
      "      NODE       211     -45.0     -10.0      -5.0",
      "      NODE       212      45.0     -10.0      -5.0",
      "      NODE       213     -45.0     -10.0       0.0",
      "      NODE       214      45.0     -10.0       0.0",
      "      NODE       220       0.0       0.0      -2.0",
      "      STRE TUBE    1  101  102         1    1",
      "      STRE TUBE    2  103  104         1    1",
      "      STRE TUBE    3  101  103         1    1",
      "      STRE TUBE    4  102  104         1    1",
      "      MATE         1    7850.0       0.0",
      "      MATE         2 5000000.0       0.0",
      "      GEOM TUBE    1       1.0     0.025       0.0       0.0       0.0",
      "      GEOM PRIS    2      20.0",
      "      GEOM PMAS    3   1.0E+08       0.0       0.0   2.0E+09       0.0   2.0E+09",
      "      NSE2 PRIS  301  211  212  213         2",
      "      NSE2 PRIS  302  214  213  212         2",
      "      NSE2 PMAS  303  220              2    3",
      "      BLT1  201  202",
      "      BLT2  203  204",
      "      JLT1  101  102",
      "      JLT2  103  104",
      "      RPN1       2.0       2.0      10.0",
      "      WNCH    1000.0       0.5",
      "      FRIC       0.1      0.15",
  };
}

/// The FLOAT decks of the jacket on its barge: 50 iterations at most, the
/// move limits, the jacket 3 along the track pitched 2 degrees, the barge 1
/// down, equilibrium on and the combination's start.
inline std::vector<std::string> barge_float_decks() {
  return {
      "      MXNI        50",
      "      MMVE    1" + std::string(12, ' ') + "0.5       0.5       0.5       2.0",
      "      POS1       3.0       0.0       0.0       0.0       2.0       0.0",
      "      POS2       0.0       0.0      -1.0",
      "      EQON",
      "      STRY    0    0    0    0    1    5       2.0       0.0       1.0       0.0",
  };
}

}  // namespace tw::test
