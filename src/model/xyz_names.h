// Names of nodes and elements of a converted interface-file model in the
// cards of the final input.
//
// XYZFEM cards name a node by its coordinates, XYZELE cards an element by
// the names of its two end nodes; a card whose keyword begins with one of
// the command words (or carries "XYZ" before its keyword) is written with
// the names replaced by the interface file's numbers.  The names live in the
// FEMLUK tables; every fault of a card is reported on the message log, never
// counted, and the card is skipped or passed on.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Translates one LINE (LEN characters, at most 132) onto the card output
/// IOUT; its info and warning lines go to the message log IUMSG.
void TRXLIN(int IOUT, int IUMSG, std::string_view LINE, int LEN);
/// An XYZFEM card: the name of the first interface-file node at the card's
/// coordinates.  FIRST is -1 until the run's first message line was written.
void CVXFEM(int IOUT, int IUMSG, int32_t& FIRST, std::string_view LINE, int LEN);
/// An XYZELE card: the name of the first element joining two named nodes.
void CVXELE(int IOUT, int IUMSG, int32_t& FIRST, std::string_view LINE, int LEN);
/// A card of one of the commands 3-14 (or 1, 2 without their command file):
/// node or element names in the command's fields replaced by numbers.
void CVNMCD(int IOUT, int IUMSG, int32_t& FIRST, std::string_view LINE, int LEN);
/// FIELDS(1..NF) the fields of TEXT split at SEP, at most 18 of them; IERR 0,
/// or 1 when TEXT has more fields than that (the first 18 are returned).
void SPLFLD(std::string_view TEXT, char SEP, std::vector<std::string>& FIELDS, int& NF, int& IERR);
/// FIELD field N of TEXT (blank when empty, inner blanks kept); IEND -1 when
/// TEXT has fewer than N fields, else 0.
void GETFLD(std::string_view TEXT, int N, char SEP, std::string& FIELD, int& IEND);
