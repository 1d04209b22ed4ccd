// The conversion's access to a finite-element interface file: RDTFEM copies
// the file into the library's scratch database (MD-file 1) and makes its
// superelement current, so that the card writers read its records by name
// and reference through the record layer (src/fedb); GETCON and GETHYD find
// an element's structure concept and its hydrodynamic property values.
#pragma once

#include <cstdint>
#include <string_view>

/// Starts the toolkit (once per run), opens NAME + EXT on IUNIT, copies it
/// into MD-file 1 and selects its superelement 1 as input and output.  IERR
/// 0, or the open status of the file (one fatal error counted).  Any other
/// failure, and a file holding superelements below its own, ends the run.
void RDTFEM(int32_t iunit, std::string_view name, std::string_view ext, int32_t& ierr);
/// ICON the concept of internal element IEL among the SCONMESH groups of
/// kind KIND (0 none), IPROP field 4 of the concept's SCONCEPT record (0
/// none).  IERR 0 or -1 (a failing read, or a group that runs past its record).
void GETCON(int32_t iel, int32_t kind, int32_t& icon, int32_t& iprop, int32_t& ierr);
/// The hydrodynamic values of element IEL's concept (code 500 flooded, 502
/// drag, 505 inertia), first through its property reference, then its own,
/// which win; values the file does not hold stay as they came.  IERR 0 or -1.
void GETHYD(int32_t iel, float& v500, float& v502, float& v505, int32_t& ierr);
