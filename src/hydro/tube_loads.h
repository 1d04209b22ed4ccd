// Tube loads output for structural analysis: the loads of a jacket TUBE
// element, factored, spread along the member and reduced to end loads,
// handed to the loads file and written as one element-load record.
#pragma once

#include <array>

/// Loads output of TUBE element IEL of structure IS with end eccentricities.
void LDTUBE(int IS, int IEL, int ISTAT);
/// Loads output of TUBE element IEL of structure IS with end cuts.
void LDTUEC(int IS, int IEL, int ISTAT);

/// ELDREC, the element-load record on the element-load unit NSD13: five
/// 32-bit integers (element, type code, node A, node B, third node slot)
/// and 33 doubles (node loads A and B, element-end loads A and B, the nine
/// direction cosines row by row), 284 bytes.
struct EldRec {
  std::array<int, 5> head{};
  std::array<double, 33> vals{};  ///< fields 6-38
};
/// Writes REC to UNIT; returns the unit layer's status.
int write_eldrec(int unit, const EldRec& rec);
/// Reads the next record of UNIT into REC; returns the unit layer's status
/// (a record of another length is reported as IOS_RECORD_LENGTH).
int read_eldrec(int unit, EldRec& rec);
