// ELMCOM: the element table by internal index.
#pragma once

#include <cstdint>

#include "common/area.h"
#include "common/onebased.h"
#include "common/sizcom.h"

struct ElmCom {
  /// ELMTOP(1..3, e) node indices, (4, e) material index or fourth node, (5, e) geometry index,
  /// (6, e) element-type code.
  tw::Mat1<int32_t> ELMTOP = tw::Mat1<int32_t>(6, SizCom::MAXELE);
  tw::Arr1<int32_t> ELMNUM = tw::Arr1<int32_t>(SizCom::MAXELE);  ///< user element number

  // ---- Element references (numerical library: member look-up of ELMPTR) ----
  /// The element number as read (0 for a VOSK-format model); 100000 or more
  /// is a packed member: 100000 x (index of its first element) + (number of
  /// its elements).
  tw::Arr1<int32_t> ELMREF = tw::Arr1<int32_t>(SizCom::MAXELE);

  // ---- Model decks: member loads, load projection, per-type counts ----
  /// ELMAUX(1, e) member-load flag (1: the card carried "LOAD"); (2, e) load
  /// projection kind: 0 none, 1 joint loads, 2 proportional ("PPLD"), 3
  /// orthogonal ("OPLD"); (3, e) support kind of a joint-load projection: 0
  /// none, 1 simply supported ("SIMP"), 2 fixed ("FIXD"); (4, e), (5, e) node
  /// indices of the two projection target nodes (0 when not given).
  tw::Mat1<int32_t> ELMAUX = tw::Mat1<int32_t>(5, SizCom::MAXELE);
  int32_t LDANY = 0;  ///< 1 when any element carries the member-load flag
  /// NETYP(t, s): elements of type code t (1..14) in structure s (1..3).
  tw::Mat1<int32_t> NETYP = tw::Mat1<int32_t>(14, 3);
};

TW_DATA_AREA(ElmCom, ELMCOM);
