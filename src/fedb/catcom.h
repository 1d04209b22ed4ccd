// CATCOM: the data-type catalogue of the interface file, a fixed table of
// 180 slots (slot 53, 179 and 180 empty), and what DTYP73 keeps between
// calls (the slot it returned last).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/area.h"

/// Slots of the catalogue.
constexpr int32_t MXCAT = 180;
/// The slot of IEND, the last one filled.
constexpr int32_t CATEND = 178;

/// One entry of an attribute list: what the field refers to, its word
/// position in the record array (-1 a varying one), its kind (1, 2 or 3).
struct CatalogueKey {
  const char* key = "";
  int32_t pos = 0;
  int32_t kind = 0;
};

/// One slot: the record name, its group (GENE, HIER, MODL, LOAD, RESU, SERI,
/// WHYD, MELE), a title, three attributes, the sizes of the two attribute
/// lists (N1 + N2 entries, N3 entries) and the lists.
struct CatalogueRow {
  const char* name = "";
  const char* group = "";
  const char* descr = "";
  int32_t ia1 = 0, ia2 = 0, ia3 = 0;
  int32_t n1 = 0, n2 = 0, n3 = 0;
  std::array<CatalogueKey, 3> keys1{};
  std::array<CatalogueKey, 6> keys2{};
};

/// Slot S (1 .. 180) of the catalogue.
const CatalogueRow& catalogue_row(int32_t s);

struct CatSav {
  int32_t ICATLS = 0;  ///< the slot DTYP73 returned last; 0 none yet
};

TW_DATA_AREA(CatSav, CATSAV);
