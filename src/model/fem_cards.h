// Model cards from the jacket superelement of an interface file.
//
// After the interface file has been copied into the scratch database and its
// superelement selected, these writers turn its records into the cards of
// decks 1-5 in comma form: NODE cards, STRE TUBE cards of the two-node
// beams, MATE cards of the isotropic materials, an NSE1 PMAS element with
// its MATE and GEOM PMAS cards per nodal mass, and a GEOM TUBE card pair
// per beam.  On the way they fill the look-up tables of FEMLUK and the
// counts of MODCOM.  With RUNCOM.ICNVEC clear only the tables are filled.
// A record that cannot be read ends the run as a system error of the
// writer.
#pragma once

#include <string_view>

/// NODE cards of every node in internal order, on unit IOUT.
void WRTNODE(int IOUT);
/// STRE TUBE cards of the two-node beams; FEMBEL and the eccentricities.
void WRTELEM(int IOUT);
/// MATE cards of the isotropic materials.
void WRTMAT(int IOUT);
/// Point-mass elements of the nodal masses.
void WRTPMAS(int IOUT);
/// GEOM TUBE card pairs of the beams: pipe or general beam sections, end
/// cuts from the endcut file NAME + EXT on unit IUEC (blank NAME: "endcut"
/// ".inp"), or end eccentricities under ECCENT, and the hydrodynamic
/// coefficients of the concept model.
void WRTSECT(int IOUT, int IUEC, std::string_view NAME, std::string_view EXT);
