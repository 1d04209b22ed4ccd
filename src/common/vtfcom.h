// VTFCOM: the mesh of the launch animation.
//
// The launch driver collects it in the first pass of the first time step
// (the flooded-tube routine adds its water columns as type 6); the animation
// writers at the end of the run read it.  Element type codes t are those of
// TYPCOM (1 PRIS .. 14 QPPL).
#pragma once

#include <cstdint>

#include "common/area.h"
#include "common/onebased.h"

struct VtfCom {
  static constexpr int NTYPE = 14;     ///< element types
  static constexpr int MAXENT = 20000; ///< entries per type (and tube entries)

  // ---- Per-type block state of the collection ----
  /// MSHBLK(t): 1 once type t takes no more entries (its block is complete).
  tw::Arr1<int32_t> MSHBLK = tw::Arr1<int32_t>(NTYPE);
  /// MSHNCT(t): nodes generated for type t so far (prisms: three per element).
  tw::Arr1<int32_t> MSHNCT = tw::Arr1<int32_t>(NTYPE);
  /// Generated node k of the mesh has the id MSHNBS + k: the largest user
  /// node number of the model, so that a generated node never takes a user
  /// node's id in node block 1.
  int32_t MSHNBS = 0;
  /// Ids given to generated elements (the faces of the prisms) so far; the
  /// rocker blocks number their elements on from it.
  int32_t MSHECT = 0;

  // ---- The mesh ----
  /// MSHNEN(t): entries of type t: 5 per prism element (its faces), 1 per tube or plate element.
  tw::Arr1<int32_t> MSHNEN = tw::Arr1<int32_t>(NTYPE);
  /// MSHNEL(t): elements of type t in the mesh (point masses are counted too).
  tw::Arr1<int32_t> MSHNEL = tw::Arr1<int32_t>(NTYPE);
  /// MSHNOD(t, k, c): user number of corner c of entry k of type t: a tube's
  /// two end nodes (c 1, 2), a plate's corners 1-4 (a triangular plate
  /// repeats corner 3), a prism element's three nodes and its three
  /// generated nodes (c 1-6; k the prism's element count).
  tw::Arr3<int32_t> MSHNOD = tw::Arr3<int32_t>(NTYPE, MAXENT, 6);
  /// MSHEID(t, k): the id written for entry k: the user element number of a
  /// tube or plate; the face id of a prism face (entries 5j - 4 .. 5j belong
  /// to prism element j).
  tw::Mat1<int32_t> MSHEID = tw::Mat1<int32_t>(NTYPE, MAXENT);
  /// MSHPIP(k, 1..2): outer diameter and wall thickness of tube entry k.
  tw::Mat1<double> MSHPIP = tw::Mat1<double>(MAXENT, 2);
  /// MSHCSN(k): cross-section number of tube entry k (filled by the animation writer).
  tw::Arr1<int32_t> MSHCSN = tw::Arr1<int32_t>(MAXENT);
  /// Tube entries; also the leading elements (internal indices 1 .. MSHNJT)
  /// whose end nodes form the jacket's node block.
  int32_t MSHNJT = 0;

  // ---- Water columns of flooded tubes (type 6, entries made by CFTUBE) ----
  /// MSHFPP(k, 1..2): outer diameter and wall thickness of the flooded tube
  /// of water-column entry k; apart from the tube entries' MSHPIP, whose
  /// entry k is another element.
  tw::Mat1<double> MSHFPP = tw::Mat1<double>(MAXENT, 2);
  // ---- end of water-column block ----
};

TW_DATA_AREA(VtfCom, VTFCOM);
