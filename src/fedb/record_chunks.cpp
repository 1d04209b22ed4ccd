// Record-area chunks of 2-reference data groups (CHNK73), the release of
// the current files' pointer tables (RSEL73) and the release option that
// steers it (SPLT73).
//
// Records with the same first reference are drawn from the same chunk, so
// they lie together on the MD-file; every chunk ends just before a block
// boundary (boundaries at word 1 + k NWR), so that a chunk never straddles
// into the next block.
#include <algorithm>
#include <string>

#include "dhs/dhs.h"
#include "dhs/dhscom.h"
#include "fedb/chksav.h"
#include "fedb/fedb.h"
#include "fedb/rescom.h"
#include "fedb/rfacom.h"
#include "fedb/rfccom.h"
#include "fedb/table_support.h"
#include "framework/text.h"

namespace {

using namespace tw::fedb;

/// A new chunk I for the state's file; false (IERR set) on a refusal.
bool new_chunk(std::string_view name, int32_t i, int32_t nwrec, int32_t& ierr) {
  ChkSav& c = CHKSAV;
  int32_t f = c.ICHFIL;
  const int32_t a = IAMS03(f, c.NWRCH);
  if (DHSCOM.IERR < 0 || a <= 0) {
    const int32_t flag = DHSCOM.IERR;
    ierr = dhs_refusal(-7318);
    if (ierr == -7318) {
      tw::dhs::put("(A,I6,A,I6)", {" *** ERROR CHNK73, FLAG=", ierr, " DHS ERROR FLAG=", flag});
      tw::dhs::put("(A,A,2I8)", {"     Error in allocation of result file record.", tw::padded(name, LDGNAM),
                                 c.ICHFIL, nwrec});
    }
    return false;
  }
  int32_t left = c.NWRCH;
  const int32_t r = a % c.NWRCH;
  if (r > 1) {
    // The words from the next boundary on go back at once.
    REMS03(c.ICHFIL, a + c.NWRCH - (r - 1), r - 1);
    left -= r - 1;
  }
  c.ICHNXT(i) = a;
  c.ICHLFT(i) = left;
  return true;
}

}  // namespace

void CHNK73(std::string_view name, std::span<const int32_t> iref, int32_t nref, int32_t ifile, int32_t& ipt,
            int32_t nwrec, int32_t& ierr) {
  (void)nref;
  ierr = 0;
  ChkSav& c = CHKSAV;
  if (ifile == 0) {
    if (c.ICHFIL != 0) {
      for (int32_t k = 1; k <= std::min(c.NCHNK, MXCHNK); ++k)
        if (c.ICHLFT(k) > 0) REMS03(c.ICHFIL, c.ICHNXT(k), c.ICHLFT(k));
    }
    c = ChkSav{.ISPLTC = c.ISPLTC};
    return;
  }
  if (ifile < 0) return;
  if (same_name(c.CHNAME, "") && c.ICHFIL == 0) {
    c.CHNAME = tw::padded(name, LDGNAM);
    c.ICHFIL = ifile;
    int32_t nwr = 0;
    IDHS00("NWR", nwr, 2);
    c.NWRCH = nwr;
    c.NCHNK = 0;
    for (int32_t k = 1; k <= MXCHNK; ++k) c.ICHNXT(k) = c.ICHLFT(k) = 0;
  }
  if (ifile != c.ICHFIL) {
    if (nwrec < 1) return;
    int32_t f = ifile;
    ipt = IAMS03(f, nwrec);
    if (DHSCOM.IERR < 0) ierr = dhs_refusal(-7318);
    return;
  }
  const int32_t n = iref.empty() ? 0 : iref[0];
  if (n > c.NCHNK) {
    for (int32_t k = c.NCHNK + 1; k <= std::min(n, MXCHNK); ++k)
      if (!new_chunk(name, k, nwrec, ierr)) return;
    c.NCHNK = n;
  }
  if (nwrec < 1) return;
  if (nwrec >= c.NWRCH) {
    int32_t f = ifile;
    ipt = IAMS03(f, nwrec);
    if (DHSCOM.IERR < 0) ierr = dhs_refusal(-7318);
    return;
  }
  const int32_t i = c.NCHNK <= MXCHNK ? n : static_cast<int32_t>(int64_t{MXCHNK} * (n - 1) / c.NCHNK + 1);
  if (i < 1 || i > MXCHNK) {
    int32_t f = ifile;
    ipt = IAMS03(f, nwrec);
    if (DHSCOM.IERR < 0) ierr = dhs_refusal(-7318);
    return;
  }
  // A chunk too small for the record is abandoned; its words stay allocated.
  while (c.ICHLFT(i) < nwrec)
    if (!new_chunk(name, i, nwrec, ierr)) return;
  ipt = c.ICHNXT(i);
  c.ICHNXT(i) += nwrec;
  c.ICHLFT(i) -= nwrec;
}

void RSEL73(int32_t& ierr) {
  ierr = 0;
  ResCom& r = RESCOM;
  const bool out_library = same_name(output_kind(), "TAVREK");
  const bool in_library = same_name(input_kind(), "TAVREK");
  if (out_library) {
    const int32_t out = output_unit();
    const int32_t in = in_library ? input_unit() : 0;
    for (int32_t d = r.NPTAB; d >= 1; --d) {
      r.IRDCAC = 0;
      PtabDescriptor& t = r.PTDESC(d);
      if (t.IFTAB == 0 || (t.IFTAB != out && t.IFTAB != in)) continue;
      const std::string& nm = RFCCOM.CPTNAM(d);
      int32_t code = 0;
      if ((same_name(nm, "HIERARCH") || same_name(nm, "HSUPTRAN")) && !SPLT73("GET", "SPLIT", code)) continue;
      if (r.IPRSW >= 3)
        tw::dhs::put("(A,A,3I8)", {"     RSEL73, Release of data group, IDGR: ", nm, nref_of(t.NRTAB), idgr_of(d), t.NWALL});
      if (t.NWALL < 0 && t.IATAB > 0 && !give_back_scratch(t.IATAB)) {
        ierr = -7311;
        tw::dhs::put("(A,I6,A)", {" *** ERROR RSEL73, FLAG=", ierr, " Scratch array not located."});
        return;
      }
      RFCCOM.CPTNAM(d) = std::string(LDGNAM, ' ');
      const int32_t keep[6] = {t.NWTAB2, t.NWTAB3, t.NWALL2, t.NWALL3, t.IDSEQ2, t.IDSEQ3};
      t = PtabDescriptor{};
      t.NWTAB2 = keep[0];
      t.NWTAB3 = keep[1];
      t.NWALL2 = keep[2];
      t.NWALL3 = keep[3];
      t.IDSEQ2 = keep[4];
      t.IDSEQ3 = keep[5];
      if (d == r.NPTAB) --r.NPTAB;
    }
  }
  // The superelement words of the files whose tables went.
  auto reset = [](int32_t slot) {
    if (slot < 1 || slot > NRESFL) return;
    RFACOM.IKEYHD(slot) = 0;
    RFACOM.ISUPEL(slot) = -1;
  };
  if (out_library) reset(r.IRESOU);
  if (in_library) reset(r.IRESIN);
}

bool SPLT73(std::string_view cmd, std::string_view option, int32_t& icode) {
  // Per option, the codes under which GET answers true.
  struct Row {
    const char* option;
    bool by_code[6];
  };
  static constexpr Row ROWS[] = {
      {"SPLIT", {false, true, true, false, true, true}},
      {"SPLIT+SUPER", {false, false, true, false, false, true}},
      {"SPLIT+SUPER+MATRIX", {false, false, false, false, false, true}},
      {"MATRIX", {false, false, false, true, true, true}},
      {"SPLIT+MATRIX", {false, false, false, false, true, true}},
  };
  if (same_name(cmd, "PUT")) {
    CHKSAV.ISPLTC = icode;
    return false;
  }
  if (!same_name(cmd, "GET")) return false;
  icode = 0;
  for (const Row& row : ROWS) {
    if (!same_name(option, row.option)) continue;
    icode = CHKSAV.ISPLTC;
    return icode >= 0 && icode <= 5 && row.by_code[icode];
  }
  return false;
}
