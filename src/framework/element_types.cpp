#include "framework/element_types.h"

#include <array>
#include <bit>

#include "common/inicom.h"

namespace {

/// One type of the table: valid or not, and its node count (-1: variable).
struct ElementType {
  bool valid;
  int nnode;
};

constexpr ElementType kNo{false, 0};
constexpr ElementType n(int nodes) { return {true, nodes}; }

/// Element types 1 to 70, row t - 1 for type t.
constexpr std::array<ElementType, 70> kTypes = {{
    kNo,   n(2),  n(3),  kNo,   n(4),  n(6),  kNo,   n(8),  n(4),  n(2),   //  1-10
    n(1),  n(2),  n(2),  kNo,   n(2),  n(2),  n(2),  n(1),  n(1),  n(20),  // 11-20
    n(8),  n(0),  n(3),  n(4),  n(3),  n(6),  n(6),  n(8),  n(8),  n(15),  // 21-30
    n(10), n(6),  n(4),  n(6),  n(8),  n(18), n(15), n(12), kNo,   n(2),   // 31-40
    n(3),  n(4),  n(6),  n(8),  n(1),  n(2),  n(1),  kNo,   kNo,   kNo,    // 41-50
    n(2),  n(4),  kNo,   kNo,   n(6),  n(8),  n(16), n(18), n(3),  n(4),   // 51-60
    n(9),  kNo,   kNo,   kNo,   kNo,   kNo,   kNo,   kNo,   kNo,   n(-1),  // 61-70
}};

/// The family of types 100 to 163: 21 nodes plus the one-bits of ITYPE - 100.
constexpr int kFamilyFirst = 100, kFamilyLast = 163, kFamilyBase = 21;

}  // namespace

void ELTYPN(int itype, int& nnode, int& ierr) {
  nnode = 0;
  ierr = -1;
  if (itype >= 1 && itype <= static_cast<int>(kTypes.size())) {
    const ElementType& t = kTypes[static_cast<std::size_t>(itype - 1)];
    if (!t.valid) return;
    nnode = t.nnode;
    ierr = 0;
  } else if (itype >= kFamilyFirst && itype <= kFamilyLast) {
    nnode = kFamilyBase + std::popcount(static_cast<unsigned>(itype - kFamilyFirst));
    ierr = 0;
  }
}

void INCINI() { ++INICOM.NINI; }

uint64_t GETINI() { return INICOM.NINI; }

void SETFRC(int64_t value) { INICOM.IFRC = value; }

int64_t GETFRC() { return INICOM.IFRC; }
