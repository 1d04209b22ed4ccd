// Rules of the model tables shared by the model readers and prints.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/sizcom.h"

namespace tw::model {

/// Node rows the model may fill: the top nine rows (MAXNOD - 8 .. MAXNOD) are
/// the launch analysis's scratch nodes.  The node and element limit messages
/// name these rooms, the number of rows a user can really fill.
constexpr int kNodeRoom = SizCom::MAXNOD - 9;
/// Element rows the model may fill: the top six rows (MAXELE - 5 .. MAXELE)
/// are the launch analysis's scratch elements, a rocker segment built as a
/// box of up to six plates the most of them.  The limit messages name the
/// table size MAXELE.
constexpr int kElementRoom = SizCom::MAXELE - 6;
/// Geometry rows the model may fill: row MAXGEO is the scratch geometry.
constexpr int kGeometryRoom = SizCom::MAXGEO - 1;

/// Per element type (code 1-14): default CD, default CA, continuation rule
/// (1: no continuation cards), default rule (1: P6/P7 are CD/CA).
struct GeometryRule {
  double cd;
  double ca;
  int cont;
  int def;
};
const GeometryRule& geometry_rule(int type);

/// Type code of KEY among the first NKEYS keywords of ELTKEY (first match); 0 when none.
int element_type_of(std::string_view key, int nkeys);
/// The keyword of type code T ("????" outside 1..20).
std::string type_keyword(int t);

/// Does the packed member reference REF (100000 x first element + count) name a
/// run of elements inside the element table?  FIRST and LAST receive the run.
bool packed_run(int32_t ref, int& first, int& last);

/// User number of node slot value IDX; 0 when IDX is no row of the node table.
int node_user(int idx);
int material_user(int idx);
int geometry_user(int idx);

/// Is the member-load input of an element card active (LDOP on, input level 3 or more)?
bool member_loads_active();

/// Turns slot K (4 material, 5 geometry) of every element into a table index
/// with EXTIDX of KIND (2 material, 3 geometry).
void convert_element_slot(int k, int kind);

}  // namespace tw::model
