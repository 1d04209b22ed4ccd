// The life of a pointer table on a library-kind results file: PTAB73
// creates or rebuilds it, PHED73 writes and updates its header on the
// MD-file, PTCL73 completes a temporary table from its scratch array.
//
// A table on the MD-file is one integer area: the header (the packed name,
// the count word 5, 7 or 9, the code, IPTAB and the extents), then word 0 of
// the table and its entries.  A temporary table lives in a scratch CD-array
// taken from the toolkit's unit table.  Products of extents are computed in
// 64 bits: a table of 21473 x 99999 entries is close to the 4-byte limit.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "dhs/dhs.h"
#include "dhs/dhscom.h"
#include "fedb/fedb.h"
#include "fedb/rescom.h"
#include "fedb/rfccom.h"
#include "fedb/sequential_writers.h"
#include "fedb/table_support.h"
#include "framework/text.h"

namespace {

using namespace tw::fedb;

/// Largest product of the extents of a 2- or 3-reference table.
constexpr int64_t MAX_PRODUCT = 2147300000;
/// Words of an 8-character packed name.
constexpr int32_t NAME_WORDS = 3;
/// The owner and the text beginning of the scratch units of temporary tables.
constexpr const char* OWNER = "PTAB73";
constexpr const char* SCRATCH_TEXT = "POINTER TABLE ";

bool library_output() { return same_name(output_kind(), "TAVREK"); }

/// The extents as 8-digit fields for the messages.
std::string extents_text(const std::array<int32_t, 3>& itab) {
  std::string s;
  for (int32_t v : itab) s += tw::fmt::line("(I8)", {v});
  return s;
}

std::array<int32_t, 3> three(std::span<const int32_t> v) {
  std::array<int32_t, 3> a{0, 0, 0};
  for (std::size_t k = 0; k < 3 && k < v.size(); ++k) a[k] = v[k];
  return a;
}

/// The 8-character name packed into the three name words of a header.
std::array<int32_t, NAME_WORDS> pack_name(std::string_view name) {
  std::string text = tw::padded(name, LDGNAM);
  std::array<int32_t, NAME_WORDS> w{};
  int32_t nchar = 0, nwords = NAME_WORDS;
  PKTX73(text, nchar, w, nwords, 1);
  return w;
}

/// Copies N table words from FROM (scratch array IA, or MD-file IFILE when
/// IA is 0) to the MD-file IFILE_TO at TO, in pieces.  False on a refusal.
bool copy_table_words(int32_t ia, int32_t ifile, int64_t from, int32_t ifile_to, int64_t to, int64_t n) {
  std::vector<int32_t> buf(COPY_PIECE);
  while (n > 0) {
    const int32_t m = static_cast<int32_t>(std::min<int64_t>(n, COPY_PIECE));
    int32_t f = static_cast<int32_t>(from), t = static_cast<int32_t>(to);
    if (ia != 0) NCDR01(ia, f, m, buf.data());
    else MARI02(ifile, f, m, buf.data());
    if (DHSCOM.IERR < 0) return false;
    MAWI02(ifile_to, t, m, buf.data());
    if (DHSCOM.IERR < 0) return false;
    from += m;
    to += m;
    n -= m;
  }
  return true;
}

/// The error line of PTAB73 with its code.
void ptab_error(int32_t code, std::string_view tail = {}) {
  tw::dhs::put("(A,I6,A)", {" *** ERROR PTAB73, FLAG=", code, std::string(tail)});
}

/// Takes a scratch array for the table of NAME: a free unit, else one that
/// another temporary table frees by its completion.  0 when none is left.
int32_t take_scratch(std::string_view name, int32_t& ierr) {
  const std::string text = SCRATCH_TEXT + tw::padded(name, LDGNAM);
  // Each completion frees one unit; a unit that stays taken ends the search.
  for (int32_t tries = 0; tries < 100; ++tries) {
    int32_t unit = 0, st = 0;
    KDXUAL(OWNER, text, unit, st);
    if (st == 0) return unit;
    std::string found = "POINTER TABLE";
    int32_t start = 0;
    KDXUFN(OWNER, found, start, st);
    if (st != 0) break;
    const std::string other = tw::padded(found, 22).substr(14, 8);
    int32_t cst = 0;
    PTCL73(other, cst);
    if (cst < 0) {
      ierr = cst;
      return 0;
    }
    // The completion must have given the unit back, else no search can succeed.
    std::string again = "POINTER TABLE";
    int32_t s2 = start;
    KDXUFN(OWNER, again, s2, st);
    if (st == 0 && s2 == start) break;
  }
  ierr = -7311;
  ptab_error(ierr, " Scratch array not available.");
  return 0;
}

/// Copies the entries of the old table OLD into the new table T on the file.
bool copy_entries(const PtabDescriptor& old, const PtabDescriptor& t, int32_t nref) {
  const int32_t ia = old.IATAB;
  if (nref <= 1) return copy_table_words(ia, old.IFTAB, old.IPTAB, t.IFTAB, t.IPTAB, int64_t{old.NWTAB} + 1);
  if (nref == 2) {
    for (int64_t i = 1; i <= old.NWTAB; ++i)
      if (!copy_table_words(ia, old.IFTAB, entry_position(old, i, 1, 1), t.IFTAB, entry_position(t, i, 1, 1),
                            old.NWTAB2))
        return false;
    return true;
  }
  for (int64_t i = 1; i <= old.NWTAB; ++i)
    for (int64_t j = 1; j <= old.NWTAB2; ++j)
      if (!copy_table_words(ia, old.IFTAB, entry_position(old, i, j, 1), t.IFTAB, entry_position(t, i, j, 1),
                            old.NWTAB3))
        return false;
  return true;
}

/// A new table on the file: PHED73 allocates it and writes the header, the
/// entries 0 .. S are cleared.
bool table_on_file(std::string_view name, int32_t d, int32_t nref, int32_t& ierr) {
  PtabDescriptor& t = RESCOM.PTDESC(d);
  PHED73(name, idgr_of(d), nref, ierr);
  if (ierr < 0) return false;
  int32_t p = t.IPTAB;
  MDCI02(t.IFTAB, p, static_cast<int32_t>(table_entries(t) + 1), 0);
  if (DHSCOM.IERR < 0) {
    ierr = dhs_refusal(-7314);
    if (ierr != -7319) {
      ptab_error(ierr);
      tw::dhs::put_line("     Error writing to pointer table.");
    }
    return false;
  }
  return true;
}

}  // namespace

void PTAB73(std::string_view name, std::span<const int32_t> itab_in, int32_t icode, int32_t& ierr) {
  if (same_name(output_kind(), "FORMATTED") || same_name(output_kind(), "UNFORMATTED"))
    return declare_sequential(name, itab_in, icode);
  if (!library_output()) return;
  ResCom& r = RESCOM;
  const std::array<int32_t, 3> itab = three(itab_in);
  int32_t idgr = 0, nref = 0, type = 0, st = 0;
  FPDG73(name, idgr, nref, type, st);
  ierr = 0;
  int32_t p = 1;
  int32_t d = 0;
  bool existed = false;
  PtabDescriptor old;
  if (idgr == 0) {
    p = std::max(1, icode / 100);
    if (st == 7331) {
      type = icode % 100 / 10;
      nref = icode % 10;
    }
    if ((st != 7309 && st != 7331) || nref < 0 || nref > 3) {
      ierr = -7312;
      ptab_error(ierr, " Failure to create pointer table. IDGR: " + tw::padded(name, LDGNAM) +
                           tw::fmt::line("(I8)", {icode}) + extents_text(itab));
      return;
    }
    if (r.NPTAB + 1 > MXPTAB) {
      ierr = -7334;
      tw::dhs::put("(A,I6,A,I6)", {" *** ERROR PTAB73, ERROR FLAG=", ierr, " NGROUP:", r.NPTAB + 1});
      tw::dhs::put_line("     Too many pointer tables. IDGR: " + std::string(name));
      return;
    }
    d = ++r.NPTAB;
    r.PTDESC(d) = PtabDescriptor{};
    RFCCOM.CPTNAM(d) = tw::padded(name, LDGNAM);
    idgr = idgr_of(d);
    if (r.IPRSW > 2) {
      tw::dhs::put("(A,A,A,I6)", {"     Pointer table to be created. IDGR: ", tw::padded(name, LDGNAM), " IND:", idgr});
      tw::dhs::put("(A,I6,A,I2,A,I2,A,A)",
                   {"     NTAB:", icode, " NREF:", nref, " IREC:", type, " ITAB:", extents_text(itab)});
    }
  } else {
    d = descriptor_of(idgr);
    existed = true;
    p = type == 4 ? 1 : precision_of(r.PTDESC(d).NRTAB);
    if (r.PTDESC(d).NWALL < 0) {
      int32_t cst = 0;
      PTCL73(name, cst);
      if (cst < 0) {
        ierr = cst;
        return;
      }
    }
    old = r.PTDESC(d);
    ierr = 7310;
    if (r.IPRSW > 0) tw::dhs::put_line(" Pointer table already exists. IDGR: " + std::string(name));
    const int32_t stored[3] = {old.NWTAB, old.NWTAB2, old.NWTAB3};
    const int32_t alloc[3] = {old.NWALL, old.NWALL2, old.NWALL3};
    const int32_t n = std::max(nref, 1);
    bool same = true, below_one = false;
    for (int32_t k = 0; k < n; ++k) {
      if (itab[k] >= 1 && itab[k] < stored[k]) {
        ierr = 7333;
        if (r.IPRSW >= 0) {
          tw::dhs::put_line("     WARNING PTAB73, IDGR: " + std::string(name));
          tw::dhs::put_line("     Attempt to reduce pointer table size is ignored.");
        }
        return;
      }
      if (itab[k] != alloc[k]) same = false;
      if (itab[k] < 1) below_one = true;
    }
    // An existing table asked for with an extent below 1 is left as it is.
    if (same || below_one) {
      if (same && r.IPRSW > 0) tw::dhs::put_line("     Pointer table already has requested size. IDGR: " + std::string(name));
      return;
    }
  }
  PtabDescriptor& t = r.PTDESC(d);
  const int32_t keep_ktab = t.IKTAB, keep_stab = t.ISTAB;
  t = PtabDescriptor{};
  t.IKTAB = keep_ktab;
  t.ISTAB = keep_stab;
  t.IFTAB = output_unit();
  t.NRTAB = 100 * p + 10 * type + nref;
  t.ITMODE = r.ITRORD;
  int32_t tmp = 0;
  auto make_temporary = [&]() {
    const int32_t ia = take_scratch(name, tmp);
    if (ia == 0) return false;
    t.IATAB = ia;
    t.IPTAB = IACD03(ia, 0);
    int32_t pos = t.IPTAB, zero = 0;
    NCDW01(ia, pos, 1, &zero);
    t.NWALL = -1;
    return DHSCOM.IERR >= 0;
  };
  bool ok = true;
  if (nref <= 1) {
    if (itab[0] >= 1) {
      t.NWALL = itab[0];
      ok = table_on_file(name, d, nref, ierr);
    } else {
      ok = make_temporary();
    }
  } else {
    const int64_t product = nref == 2 ? int64_t{itab[0]} * itab[1] : int64_t{itab[0]} * itab[1] * itab[2];
    if (product > MAX_PRODUCT) {
      ierr = -7335;
      tw::dhs::put("(A,I6)", {" *** ERROR PTAB73, ERROR FLAG=", ierr});
      tw::dhs::put("(A,A,A,I8,A,A)", {"     Maximum reference value exceeded. IDGR: ", tw::padded(name, LDGNAM),
                                      " NTAB:", icode, " ITAB:", extents_text(itab)});
      return;
    }
    const bool all_set = itab[0] >= 1 && itab[1] >= 1 && (nref == 2 || itab[2] >= 1);
    if (all_set) {
      t.NWALL = itab[0];
      t.NWALL2 = itab[1];
      if (nref == 3) t.NWALL3 = itab[2];
      if (nref == 2) t.IDSEQ = 1;
      ok = table_on_file(name, d, nref, ierr);
      if (ok && nref == 2 && type == 0 && p == 1) {
        int32_t ipt = 0;
        CHNK73(name, itab, nref, t.IFTAB, ipt, 0, ierr);
        ok = ierr >= 0;
      }
    } else if (type != 1) {
      ok = make_temporary();
    } else {
      // The type-1 array holds the table; the writers report it as corrupted.
      t.IATAB = r.ITYP1A;
      const int32_t words = static_cast<int32_t>(std::max<int64_t>(1, product + 1));
      t.IPTAB = IACD03(t.IATAB, words);
      int32_t pos = t.IPTAB;
      CDAC01(t.IATAB, pos, words, 0);
      if (nref == 2) {
        t.NWALL = itab[0] * 100000 + itab[1];
        t.IDSEQ = 100000;
      } else {
        t.NWALL = itab[0];
        t.NWALL2 = itab[1];
        t.NWALL3 = itab[2];
      }
      ok = DHSCOM.IERR >= 0;
    }
  }
  if (!ok) {
    if (tmp < 0) ierr = tmp;
    else if (ierr >= 0) {
      ierr = dhs_refusal(-7313);
      if (ierr == -7313) ptab_error(ierr, tw::fmt::line("(A,I6)", {" DHS ERROR FLAG=", DHSCOM.IERR}));
    }
    return;
  }
  if (r.IPRSW > 1) {
    tw::dhs::put("(A,A,A,I6)", {"     Pointer table created. IDGR: ", tw::padded(name, LDGNAM), " IND:", idgr});
    tw::dhs::put("(A,I2,A,A)", {"     NREF:", nref, "ITAB:", extents_text(itab)});
  }
  // The rebuild of an existing table reports 7310.
  ierr = existed ? 7310 : 0;
  if (existed && old.IPTAB >= 1) {
    if (!copy_entries(old, t, nref)) {
      ierr = dhs_refusal(-7314);
      if (ierr == -7314) {
        ptab_error(ierr);
        tw::dhs::put_line("     Error writing to pointer table.");
      }
      return;
    }
    t.NWTAB = old.NWTAB;
    t.NWTAB2 = old.NWTAB2;
    t.NWTAB3 = old.NWTAB3;
    t.IDSEQ = old.IDSEQ;
    t.IDSEQ2 = old.IDSEQ2;
    t.IDSEQ3 = old.IDSEQ3;
    t.ITMODE = old.ITMODE;
    int32_t hst = 0;
    PHED73(name, idgr, nref, hst);
    if (hst < 0) {
      ierr = hst;
      return;
    }
    // The old storage goes back: its whole area, header included.
    if (old.IATAB == 0) {
      REMI03(old.IFTAB, old.IHTAB, static_cast<int32_t>(old.IPTAB + table_entries(old) - old.IHTAB + 1));
    } else {
      RECD03(old.IATAB, old.IPTAB, static_cast<int32_t>(std::max<int64_t>(1, table_entries(old) + 1)));
    }
    if (DHSCOM.IERR < 0) {
      ierr = dhs_refusal(-7322);
      if (ierr == -7322) {
        tw::dhs::put("(A,I6)", {" *** ERROR PTAB73, ERROR FLAG=", ierr});
        tw::dhs::put_line("     Error releasing pointer table.");
      }
      return;
    }
  }
  write_key_slot(name, t);
}

namespace {

/// The error return of PHED73 with CODE.
void phed_error(int32_t code) { tw::dhs::put("(A,I6)", {" *** ERROR RETURN FROM PHED73, ERROR FLAG =", code}); }

/// The header words from the count word on, by the form chosen.
std::vector<int32_t> header_tail(const PtabDescriptor& t, int32_t nref, int32_t count) {
  const int32_t code = t.NRTAB >= 100 && t.NRTAB <= 199 ? t.NRTAB - 100 : t.NRTAB;
  std::vector<int32_t> w{count, code, t.IPTAB};
  if (nref <= 1) {
    w.insert(w.end(), {t.NWTAB, t.NWALL});
  } else if (count == 5 && nref == 2) {
    w.insert(w.end(), {t.NWTAB * 100000 + t.NWTAB2, t.NWALL * 100000 + t.NWALL2});
  } else if (count == 5) {
    w.insert(w.end(), {t.NWTAB * 1000000 + t.NWTAB2 * 1000 + t.NWTAB3, t.NWALL * 1000000 + t.NWALL2 * 1000 + t.NWALL3});
  } else {
    w.insert(w.end(), {t.NWTAB, t.NWALL, t.NWTAB2, t.NWALL2});
    if (nref == 3) w.insert(w.end(), {t.NWTAB3, t.NWALL3});
  }
  return w;
}

/// Writes N header words at word P: the name words by single words on a file
/// of word kind 1, every other word as an integer.
void write_header_words(int32_t ifile, int32_t p, const int32_t* w, int32_t n, bool name_words, int32_t kind) {
  if (name_words && kind == 1) MAWS02(ifile, p, n, w);
  else MAWI02(ifile, p, n, w);
}

}  // namespace

void PHED73(std::string_view name, int32_t idgr, int32_t nref, int32_t& ierr) {
  ierr = 0;
  const int32_t d = descriptor_of(idgr);
  if (!library_output() || d == 0) {
    ierr = -7308;
    tw::dhs::put_line("     Impossible file type.");
    phed_error(ierr);
    return;
  }
  PtabDescriptor& t = RESCOM.PTDESC(d);
  const int32_t kind = MDIP02(t.IFTAB);
  auto corrupted = [&]() {
    ierr = -7337;
    corrupted_lines("     Pointer table is empty or corrupted, IDGR:", tw::padded(name, LDGNAM), t);
    phed_error(ierr);
  };
  auto failed = [&](int32_t other, const char* line) {
    ierr = dhs_refusal(other);
    if (ierr == other) {
      if (other == -7313) {
        tw::dhs::put("(A,I6,A,I6)", {" *** ERROR PHED73, FLAG=", ierr, " DHS ERROR FLAG=", DHSCOM.IERR});
        tw::dhs::put("(A,4I8)", {"     Error in allocation of pointer table.", idgr, t.IATAB, t.IPTAB, t.NWTAB});
      } else {
        tw::dhs::put_line(line);
      }
    }
    phed_error(ierr);
  };
  if (nref < 0 || nref > 3) return;
  int32_t count = 5;
  if (t.IHTAB > 0) {
    int32_t w[6] = {};
    int32_t p = t.IHTAB;
    if (kind == 1) {
      MARS02(t.IFTAB, p, NAME_WORDS, w);
      MARI02(t.IFTAB, p, 3, w + NAME_WORDS);
    } else {
      MARI02(t.IFTAB, p, 6, w);
    }
    if (DHSCOM.IERR < 0) return failed(-7324, "     Error reading from to pointer table.");
    SWTX73(t.IFTAB, std::span<int32_t>(w, NAME_WORDS));
    std::string stored(LDGNAM, ' ');
    int32_t nchar = 0, nwords = NAME_WORDS;
    PKTX73(stored, nchar, std::span<int32_t>(w, NAME_WORDS), nwords, 2);
    if (same_name(stored, "") || !same_name(stored, name)) return corrupted();
    count = w[3];
  } else if (same_name(name, "")) {
    return corrupted();
  }
  if (nref >= 2 && t.NWALL < 0) return corrupted();
  if (t.IHTAB > 0) {
    // Only the NWTAB words change once the header is written.
    if (nref <= 1 && count != 5) {
      ierr = -7399;
      DHSCOM.IERR = 0;
      tw::dhs::put_line("     Error in pointer table header on file.");
      phed_error(ierr);
      return;
    }
    const std::vector<int32_t> tail = header_tail(t, nref, count);
    for (int32_t k : {3, 5, 7}) {
      if (k > count - 2 || (k > 3 && count == 5)) break;
      int32_t p = t.IHTAB + NAME_WORDS + k;
      MAWI02(t.IFTAB, p, 1, &tail[static_cast<std::size_t>(k)]);
    }
    if (DHSCOM.IERR < 0) return failed(-7314, "     Error writing to pointer table.");
    return;
  }
  count = header_count(nref, t.NWALL, t.NWALL2, t.NWALL3);
  int32_t ifile = t.IFTAB;
  const int64_t words = NAME_WORDS + count + 1 + table_entries(t);
  const int32_t a = IAMI03(ifile, static_cast<int32_t>(words));
  if (DHSCOM.IERR < 0 || a <= 0) return failed(-7313, "");
  t.IHTAB = a;
  if (nref <= 1 || t.IPTAB <= 0) t.IPTAB = t.IHTAB + NAME_WORDS + count;
  const std::array<int32_t, NAME_WORDS> nw = pack_name(name);
  write_header_words(t.IFTAB, t.IHTAB, nw.data(), NAME_WORDS, true, kind);
  const std::vector<int32_t> tail = header_tail(t, nref, count);
  write_header_words(t.IFTAB, t.IHTAB + NAME_WORDS, tail.data(), static_cast<int32_t>(tail.size()), false, kind);
  if (DHSCOM.IERR < 0) return failed(-7314, "     Error writing to pointer table.");
  if (nref >= 2) {
    const std::string n = tw::padded(name, LDGNAM);
    if (count == 5) {
      if (RESCOM.IPRSW > 0) tw::dhs::put_line("     Pointer table for " + n + " in compatible form on file.");
    } else if (nref == 2 ? RESCOM.IPRSW > 0 : RESCOM.IPRSW >= -1) {
      tw::dhs::put_line("     Pointer table for " + n + " in expanded format on file.");
    }
  }
}

void PTCL73(std::string_view name, int32_t& ierr) {
  ierr = 0;
  if (!library_output()) return;
  int32_t idgr = 0, nref = 0, type = 0, st = 0;
  FPDG73(name, idgr, nref, type, st);
  if (idgr == 0) return;
  PtabDescriptor& t = RESCOM.PTDESC(descriptor_of(idgr));
  if (t.NWALL >= 0) return;
  const PtabDescriptor scratch = t;
  auto error_line = [&](int32_t code, const std::string& line) {
    ierr = code;
    tw::dhs::put("(A,I6)", {" *** ERROR FROM PTCL73, ERROR FLAG=", code});
    tw::dhs::put_line(line);
  };
  auto dhs_failed = [&](int32_t other, const char* line) {
    const int32_t code = dhs_refusal(other);
    if (code == -7319) ierr = code;
    else if (other == -7313)
      error_line(code, tw::fmt::line("(A,4I8)", {line, idgr, t.IATAB, t.IPTAB, t.NWTAB}));
    else
      error_line(code, line);
  };
  t.IHTAB = 0;
  t.IPTAB = 0;
  t.IFTAB = output_unit();
  const int32_t ia = scratch.IATAB;
  // The header goes through PHED73 as for a table on file: IATAB is 0 there.
  t.IATAB = 0;
  if (nref <= 1) {
    t.NWALL = t.NWTAB;
    PHED73(name, idgr, nref, ierr);
    if (ierr < 0) return;
    if (!copy_table_words(ia, 0, scratch.IPTAB, t.IFTAB, t.IPTAB, int64_t{t.NWTAB} + 1))
      return dhs_failed(-7314, "     Error writing to pointer table.");
    t.IDSEQ = 0;
  } else {
    t.NWALL = t.NWTAB;
    t.NWALL2 = t.NWTAB2;
    t.NWALL3 = nref == 3 ? t.NWTAB3 : 0;
    PHED73(name, idgr, nref, ierr);
    if (ierr < 0) return;
    int32_t p = t.IPTAB;
    MDCI02(t.IFTAB, p, static_cast<int32_t>(table_entries(t) + 1), 0);
    if (DHSCOM.IERR < 0) return dhs_failed(-7314, "     Error writing to pointer table.");
    const int32_t m = std::max(1, MDIP02(t.IFTAB));
    const int32_t nread = std::max(nref, type) + 1;
    std::vector<int32_t> list(COPY_PIECE);
    for (int64_t first = 1; first <= scratch.IDSEQ; first += COPY_PIECE) {
      const int32_t n = static_cast<int32_t>(std::min<int64_t>(COPY_PIECE, scratch.IDSEQ - first + 1));
      int32_t lp = static_cast<int32_t>(scratch.IPTAB + first);
      NCDR01(ia, lp, n, list.data());
      if (DHSCOM.IERR < 0) return dhs_failed(-7324, "     Error reading from pointer table.");
      for (int32_t e = 0; e < n; ++e) {
        const int32_t a = list[static_cast<std::size_t>(e)];
        if (a <= 0) continue;
        std::vector<float> rec(static_cast<std::size_t>(nread), 0.0F);
        int32_t rp = a;
        MARS02(t.IFTAB, rp, nread, rec.data());
        if (DHSCOM.IERR < 0) return dhs_failed(-7324, "     Error reading from pointer table.");
        auto field = [&](int32_t f) { return static_cast<int32_t>(std::lround(rec[static_cast<std::size_t>(f)])); };
        const int32_t r1 = field(1);
        const int32_t r2 = type == 5 ? field(5) : field(2);
        const int32_t r3 = nref == 3 ? field(3) : 1;
        const int64_t pos = entry_position(t, r1, r2, r3);
        int32_t entry = 0;
        if (!read_entry(t, pos, entry)) return dhs_failed(-7324, "     Error reading from pointer table.");
        if (entry == 0) {
          if (!write_entry(t, pos, a)) return dhs_failed(-7314, "     Error writing to pointer table.");
          if (nref == 2) t.IPSEQ = static_cast<int32_t>(pos);
        } else if (nref == 2 && type == 5) {
          // Behind the last record of the chain; a chain longer than the
          // list, or a negative link, cannot be sound.
          int32_t cur = entry, link = 0;
          int64_t steps = 0;
          for (;;) {
            int32_t lpos = cur - m;
            if (!read_entry(t, lpos, link))
              return dhs_failed(-7324, "     Error reading from pointer table.");
            if (link == 0) break;
            if (link < 0 || ++steps > scratch.IDSEQ) {
              error_line(-7399, "     Error in chaining of records. IDGR:" + tw::padded(name, LDGNAM));
              tw::dhs::put("(16X,8I8)", {link, cur - m, type, nref, r1, r2, t.NWALL, t.NWALL2});
              return;
            }
            cur = link;
          }
          if (!write_entry(t, cur - m, a) || !write_entry(t, a - m, 0))
            return dhs_failed(-7314, "     Error writing to pointer table.");
          t.IPSEQ = cur - m;
        } else {
          ierr = 7307;
          if (RESCOM.IPRSW > 0) {
            tw::dhs::put("(A,A,3I8)", {"     Record is already established. IDGR:", tw::padded(name, LDGNAM), nref, r1, r2});
            tw::dhs::put("(20X,6I16)", {a, idgr, ia, t.IFTAB, static_cast<int64_t>(pos), entry});
          }
        }
      }
    }
    t.IDSEQ = 0;
  }
  if (!give_back_scratch(ia)) {
    ierr = -7311;
    tw::dhs::put("(A,I6,A)", {" *** ERROR PTCL73, FLAG=", ierr, " Scratch array not available."});
    return;
  }
  write_key_slot(name, t);
  if (RESCOM.IPRSW > 1)
    tw::dhs::put("(A,A,I8)", {"     Pointer table completed. IDGR: ", tw::padded(name, LDGNAM), t.NWTAB});
}
