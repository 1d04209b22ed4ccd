// The shared helpers of the pointer-table routines and the record writers.
#include "fedb/table_support.h"

#include "dhs/dhs.h"
#include "dhs/dhscom.h"
#include "fedb/fedb.h"
#include "fedb/rfacom.h"

namespace tw::fedb {

// The first factor is widened before multiplying, so the product is formed in 64 bits: 50000 x
// 50000 entries would overflow a 32-bit result.
int64_t table_entries(const PtabDescriptor& t) {
  switch (nref_of(t.NRTAB)) {
    case 2:
      return static_cast<int64_t>(t.NWALL) * t.NWALL2;
    case 3:
      return static_cast<int64_t>(t.NWALL) * t.NWALL2 * t.NWALL3;
    default:
      return t.NWALL;
  }
}

// The last index runs fastest and indices start at 1, so word IPTAB itself is no entry. With
// NWALL2 = 10, entry (3,4) lies at IPTAB + 24. With NWALL2 = 4 and NWALL3 = 5, entry (2,3,1) lies
// at IPTAB + 31. Indices are not checked against the extents.
int64_t entry_position(const PtabDescriptor& t, int64_t i, int64_t j, int64_t k) {
  switch (nref_of(t.NRTAB)) {
    case 2:
      return t.IPTAB + t.NWALL2 * (i - 1) + j;
    case 3:
      return t.IPTAB + (t.NWALL2 * (i - 1) + j - 1) * t.NWALL3 + k;
    default:
      return t.IPTAB + i;
  }
}

int32_t header_count(int32_t nref, int32_t nwall, int32_t nwall2, int32_t nwall3) {
  if (nref <= 1) return 5;
  if (nref == 2) return nwall <= 21473 && nwall2 <= 99999 ? 5 : 7;
  // The separate limits are not enough for three extents: 2147, 483, 647 just fits a 32-bit word,
  // while 2147, 484, 0 does not and needs count 9. CSEL73 unpacks with the same factors.
  const bool fits = nwall <= 2147 && nwall2 <= 999 && nwall3 <= 999 &&
                    int64_t{nwall} * 1000000 + int64_t{nwall2} * 1000 + nwall3 <= 2147483647;
  return fits ? 5 : 9;
}

bool read_entry(const PtabDescriptor& t, int64_t pos, int32_t& value) {
  int32_t p = static_cast<int32_t>(pos);
  value = 0;
  if (t.IATAB != 0) NCDR01(t.IATAB, p, 1, &value);
  else MARI02(t.IFTAB, p, 1, &value);
  return DHSCOM.IERR >= 0;
}

bool write_entry(const PtabDescriptor& t, int64_t pos, int32_t value) {
  int32_t p = static_cast<int32_t>(pos);
  if (t.IATAB != 0) NCDW01(t.IATAB, p, 1, &value);
  else MAWI02(t.IFTAB, p, 1, &value);
  return DHSCOM.IERR >= 0;
}

// Callers compare the result with OTHER and print their own message only when it comes back
// unchanged, because the refusal line is already printed here.
int32_t dhs_refusal(int32_t other) {
  if (DHSCOM.IERR == -319 || DHSCOM.IERR == -219) {
    DHSCOM.IERR = 0;
    tw::dhs::put_line("     Writing is not allowed on this file.");
    return -7319;
  }
  return other;
}

bool give_back_scratch(int32_t ia) {
  RfaCom& a = RFACOM;
  for (int32_t k = 1; k <= a.NSCRA; ++k) {
    // An array on loan stands in the pool with its sign reversed; making it positive marks it free
    // again.
    if (a.ISCRA(k) == -ia) {
      a.ISCRA(k) = ia;
      a.ISCRBR(k) = 0;
      return true;
    }
  }
  int32_t st = 0;
  KDXURL(ia, st);
  return st >= 0;
}

void corrupted_lines(std::string_view head, std::string_view name, const PtabDescriptor& t) {
  tw::dhs::put_line(std::string(head) + std::string(name));
  const std::pair<const char*, int32_t> words[] = {{"         IATAB", t.IATAB}, {"         IPTAB", t.IPTAB},
                                                   {"         NWTAB", t.NWTAB}, {"         NWALL", t.NWALL},
                                                   {"         IDSEQ", t.IDSEQ}, {"         IFTAB", t.IFTAB},
                                                   {"         NRTAB", t.NRTAB}, {"         IPSEQ", t.IPSEQ}};
  for (const auto& [label, value] : words) tw::dhs::put("(A,I10)", {label, value});
}

void write_key_slot(std::string_view name, const PtabDescriptor& t) {
  if (same_name(name, "PTAB") || t.IKTAB <= 0) return;
  int32_t p = t.IKTAB;
  // A table in memory gets 0, which CSEL73 skips when it restores.
  int32_t v = t.IATAB != 0 ? 0 : t.IHTAB;
  MAWI02(t.IFTAB, p, 1, &v);
}

}  // namespace tw::fedb
