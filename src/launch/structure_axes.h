// The structures' axes (TMAT) as one 3 x 3 matrix.
//
// LSTCOM keeps each structure's local-to-global rotation as three column
// arrays STRAX1-3; the launch routines work on it as one column-major
// matrix T, T(i, j) = STRAXj(i, IS).
#pragma once

namespace tw::launch {

/// T (column-major 3 x 3) := the local-to-global rotation of structure IS (1..3).
void get_tmat(int is, double t[9]);
/// The local-to-global rotation of structure IS := T.
void set_tmat(int is, const double t[9]);

}  // namespace tw::launch
