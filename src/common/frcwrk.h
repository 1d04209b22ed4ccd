// FRCWRK: the second work area of the element in hand (see ELMWRK).
//
// Force six-vectors are Fx, Fy, Fz, Mx, My, Mz; L local axes at the
// element's lower end, G global axes about the structure's reference point.
#pragma once

#include <cstdint>

#include "common/area.h"
#include "common/onebased.h"

struct FrcWrk {
  /// Added-mass matrix, local axes about the lower end (a tube fills its sway
  /// and heave terms and their couplings with the rotations).
  tw::Mat1<double> ADDL = tw::Mat1<double>(6, 6);
  tw::Arr1<double> VSTR = tw::Arr1<double>(3);    ///< linear velocity of the structure
  tw::Arr1<double> PANEL3 = tw::Arr1<double>(3);  ///< constants of the panel types
  /// Local six-vector at the lower end to global about the reference point:
  /// the transpose of TLOC on the diagonal and the lever-arm block from RCG.
  tw::Mat1<double> GCA = tw::Mat1<double>(6, 6);
  tw::Arr1<double> WSTR = tw::Arr1<double>(3);  ///< angular velocity of the structure
  /// Indices into XN of the lower end's x, y, z, then the upper end's (the
  /// lower end has the smaller z; end 1 when both are equal).
  tw::Arr1<int32_t> IXEND = tw::Arr1<int32_t>(6);
  tw::Arr1<int32_t> IPANEL = tw::Arr1<int32_t>(40);  ///< vertex bookkeeping of the panel types
  tw::Arr1<double> FRKL = tw::Arr1<double>(6);  ///< Froude-Krylov force (displaced mass x wave acceleration), local
  tw::Arr1<double> FRKG = tw::Arr1<double>(6);  ///< Froude-Krylov force, global
  tw::Arr1<double> WVIL = tw::Arr1<double>(6);  ///< wave inertia force (added mass x wave acceleration), local
  tw::Arr1<double> WVIG = tw::Arr1<double>(6);  ///< wave inertia force, global
};

TW_DATA_AREA(FrcWrk, FRCWRK);
