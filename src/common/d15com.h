// D15COM: the linear hydrodynamic data of deck 15, per structure 1-3.
//
// 6 x 6 matrices are column-major in the freedom order surge, sway, heave,
// roll, pitch, yaw: LINSTF(i, j, IS) is element (i, j) of structure IS's
// matrix.  The diffraction tables hold for each structure six components
// (X, Y, Z force, RX, RY, RZ moment) for nine wave headings, row n standing
// for (n - 1) x 45 - 180 degrees, so that row 9 (+180) equals row 1 (-180).
// The analyses call the members LSTF, RADMAS, DAMP, BFEQ and ZCGE.
#pragma once

#include <cstdint>

#include "common/area.h"
#include "common/onebased.h"

struct D15Com {
  static constexpr int MAXSTR = 3;  ///< structures
  static constexpr int NHEAD = 9;   ///< diffraction headings, -180 to 180 degrees by 45

  // ---- Deck 15: linear hydrodynamic data ----
  tw::Arr1<double> EQBUOY = tw::Arr1<double>(MAXSTR);  ///< BFEQ: force added to the heave force of the linear stiffness
  tw::Arr1<double> EQZCOG = tw::Arr1<double>(MAXSTR);  ///< ZCGE: heave position the linear stiffness displacement is measured from
  tw::Arr3<double> LINSTF = tw::Arr3<double>(6, 6, MAXSTR);  ///< linear hydrostatic stiffness; LSTF card i is column i
  tw::Arr3<double> ADDMAS = tw::Arr3<double>(6, 6, MAXSTR);  ///< added mass; ADDM card i is row i
  tw::Arr3<double> LINDMP = tw::Arr3<double>(6, 6, MAXSTR);  ///< linear damping; DAMP card i is row i
  tw::Arr3<double> DIFAMP = tw::Arr3<double>(6, NHEAD, MAXSTR);  ///< diffraction transfer amplitude (component, heading, structure)
  tw::Arr3<double> DIFPHA = tw::Arr3<double>(6, NHEAD, MAXSTR);  ///< its phase angle (rad)
};

TW_DATA_AREA(D15Com, D15COM);
