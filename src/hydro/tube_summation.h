// Tube force summation: the local loads of a TUBE element in global axes
// about its structure's reference point, its wave loads and the centrifugal
// and gyroscopic loads of its added mass, added into the structure's totals.
#pragma once

/// Finishes the TUBE element in the work areas after DATUBE: ADDG, HSTG,
/// DRGG, SLMG, CFGG and (with waves) FRKL, FRKG, WVIL, WVIG; adds them into
/// HSTF, DRGF, SLMF, CFGF (FRCCOM), FRKF, WVIF (STFWRK) and ADDM (HYDCOM).
/// AMIL and AMIG stay zero: a tube's added mass acts through ADDM.
void SSTUBE();

namespace tw::hydro {
/// The gyroscopic load of a tube's added mass (FRCWRK.ADDL) in local axes,
/// WL the local angular velocity.
void tube_gyroscopic(const double wl[3], double out[6]);
}  // namespace tw::hydro
