// The toolkit's queries for the conversion of an interface file: the
// references of one element (KDXGF1, from its GELREF1 record), the record
// that defines a section number (KDXSEC, over the section types of the
// catalogue) and the property values of a structure concept (GETCAT,
// through its property list and selectors).  All read the current input
// file of the library's kind; their messages go through the message module.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "fedb/catcom.h"
#include "fedb/fedb.h"
#include "framework/element_types.h"
#include "framework/messag.h"
#include "framework/text.h"

namespace {

int32_t rounded(float v) { return static_cast<int32_t>(std::lround(v)); }

/// Words of the GELREF1 record KDXGF1 keeps.
constexpr int32_t GELREF_WORDS = 420;

/// What KDXGF1 keeps from one call to the next: the element's GELREF1
/// record and its node count (-1 not yet taken).
struct Gf1Sav {
  bool read = false;
  int32_t ielno = 0;
  int32_t nw = 0;
  std::vector<float> rec = std::vector<float>(GELREF_WORDS, 0.0F);
  int32_t nodes = -1;
};

}  // namespace

TW_DATA_AREA(Gf1Sav, GF1SAV);

namespace {

const std::vector<std::string> OPTIONS = {"MATNO",  "ADDNO", "INTNO", "MINTNO", "PELVOO", "STRENO",
                                          "STREPONO", "GEONO", "FIXNO", "ECCNO",  "TRANSNO"};
/// The options of a list of one value per node: GEONO and those after it.
constexpr int32_t FIRST_PER_NODE = 8;

void message(std::initializer_list<std::string_view> lines, int level) {
  for (std::string_view l : lines) MSGPUT(l);
  MSGUSE(level);
}

}  // namespace

void KDXGF1(std::string_view option, int32_t ielno, int32_t mxval, int32_t& nval, std::span<int32_t> ival,
            int32_t& ierr) {
  ierr = 0;
  nval = 0;
  Gf1Sav& g = GF1SAV;
  if (ielno != 0) {
    g.read = false;
    g.nodes = -1;
    int32_t maxw = GELREF_WORDS, st = 0;
    const int32_t iref[1] = {ielno};
    GRES73("GELREF1", g.nw, iref, 1, g.rec, maxw, st);
    if (st != 0 && st != 7304) {
      ierr = -1;
      return;
    }
    g.read = true;
    g.ielno = ielno;
  } else if (!g.read) {
    message({"KDXGF1 called with IELNO = 0, but no data has", "been read. Call KDXGF1 with a positive element",
             "number first."},
            5);
    ierr = -3;
    return;
  }
  const int32_t k = tw::MATKEY(option, OPTIONS, static_cast<int>(OPTIONS.size()));
  if (k < 1) {
    MSGPUT("KDXGF1 called with illegal OPTION:");
    MSGAPT(1, option);
    MSGUSE(5);
    ierr = -2;
    return;
  }
  // Field f is word f + 1; words beyond the record read as 0.
  auto field = [&](int32_t f) { return f + 1 <= g.nw ? rounded(g.rec[static_cast<std::size_t>(f)]) : 0; };
  auto bad_mxval = [&]() {
    MSGPUT("KDXGF1 called with illegal value of MXVAL: $$$$$$$");
    MSGINT(mxval);
    MSGAPT(0, ". The value must be positive.");
    MSGUSE(5);
    ierr = -6;
    nval = 0;
  };
  const int32_t v = field(k + 1);
  if (k < FIRST_PER_NODE || v > 0) {
    if (mxval <= 0) return bad_mxval();
    nval = 1;
    if (!ival.empty()) ival[0] = v;
    return;
  }
  if (v == 0) return;
  // A list of one value per node: the node count once per element.
  if (g.nodes < 0) {
    std::vector<float> w(1, 0.0F);
    int32_t nw = 0, maxw = 1, st = 0;
    const int32_t iref[1] = {g.ielno};
    GREM73("GELMNT1", nw, iref, 1, 4, w, maxw, st);
    if ((st != 0 && st != 7304) || nw < 1) {
      ierr = -4;
      return;
    }
    int nnode = 0, est = 0;
    ELTYPN(rounded(w[0]), nnode, est);
    if (est != 0) {
      ierr = -5;
      return;
    }
    g.nodes = nnode;
  }
  // A count below 1 (a type of varying count, or none) means no per-node
  // list: none is returned and none lies before the lists behind it.
  const int32_t n = std::max(g.nodes, 0);
  if (n == 0) return;
  int32_t start = 13;
  for (int32_t j = FIRST_PER_NODE; j < k; ++j)
    if (field(j + 1) < 0) start += n;
  if (mxval <= 0) return bad_mxval();
  nval = std::min(mxval, n);
  if (n > mxval) ierr = 1;
  for (int32_t i = 0; i < nval && i < static_cast<int32_t>(ival.size()); ++i) ival[static_cast<std::size_t>(i)] = field(start + i);
}

namespace {

/// The first record of data type NAME whose word at the SECT position of
/// its catalogue entry holds ISEC.  1 found, 0 not there, -1 a failing read.
int32_t try_type(const std::string& name, const CatalogueEntry& e, int32_t isec, int32_t& nw, std::span<float> record,
                 int32_t maxw) {
  if (!tw::fedb::same_name(e.group, "MODL") || tw::fedb::same_name(name, "TDSECT")) return 0;
  int32_t pos = 0;
  for (int32_t k = 0; k < std::min(e.n1 + e.n2, 3) && pos == 0; ++k)
    if (tw::fedb::same_name(e.keys1[static_cast<std::size_t>(k)], "SECT")) pos = e.pos1[static_cast<std::size_t>(k)];
  if (pos < 1) return 0;
  const int32_t ipos[1] = {pos}, ival[1] = {isec};
  int32_t mw = maxw, st = 0;
  FREC73(name, nw, ipos, ival, 1, record, mw, st);
  if (st < 0) return -1;
  return st == 0 ? 1 : 0;
}

}  // namespace

void KDXSEC(std::string_view option, int32_t isec, std::string& type, int32_t& nw, std::span<float> record,
            int32_t maxw) {
  nw = 0;
  type = std::string(8, ' ');
  if (isec == 0) return;
  CatalogueEntry e;
  int32_t st = 0;
  auto found = [&](const std::string& name) {
    int32_t w = 0;
    const int32_t r = try_type(name, e, isec, w, record, maxw);
    if (r == 1) {
      type = name;
      nw = w;
    }
    return r;
  };
  if (!tw::fedb::same_name(option, "SECTION")) {
    std::string name = tw::padded(option, 8);
    DTYP73(0, name, e, st);
    if (st == -4 || st == -1) {
      MSGPUT("KDXSEC called with illegal value of OPTION:");
      MSGAPT(1, option);
      MSGUSE(5);
      return;
    }
    found(name);
    return;
  }
  // The catalogue in slot order, GBEAMG held back to the end.
  for (int32_t iopt = 1;; iopt = 2) {
    std::string name(8, ' ');
    DTYP73(iopt, name, e, st);
    const bool last = st == 1 || (name == "????????" && st == 0);
    if (st == 0 && name != "????????" && !tw::fedb::same_name(name, "GBEAMG")) {
      const int32_t r = found(name);
      if (r != 0) return;
    }
    if (last) break;
  }
  std::string gbeamg = "GBEAMG  ";
  DTYP73(0, gbeamg, e, st);
  if (st == 0) found(gbeamg);
  if (nw == 0) type = std::string(8, ' ');
}

void GETCAT(int32_t iconc, std::string_view name, std::span<float> data, int32_t nrarr, int32_t& ndata,
            int32_t& ierr) {
  ndata = 0;
  ierr = 0;
  struct Selector {
    const char* name;
    int32_t code;
  };
  static constexpr Selector SELECTORS[] = {{"SPROSECT", 2}, {"SPROMATR", 3}, {"SPROSEGM", 4}, {"SPROHYDR", 5},
                                           {"SPROCODE", 6}, {"SPROORIE", 7}, {"SPROECCE", 8}, {"SPROPILE", 9}};
  int32_t code = -1;
  for (const Selector& s : SELECTORS)
    if (tw::fedb::same_name(name, s.name)) code = s.code;
  auto error = [&](std::initializer_list<std::string_view> lines) {
    message(lines, 1);
    ierr = -1;
  };
  struct Read {
    std::vector<float> w = std::vector<float>(200, 0.0F);
    int32_t nw = 0, st = 0;
    int32_t field(int32_t f) const { return f + 1 <= nw ? rounded(w[static_cast<std::size_t>(f)]) : 0; }
  };
  auto read = [](std::string_view type, int32_t ref, Read& r) {
    int32_t maxw = 200;
    const int32_t iref[1] = {ref};
    GRES73(type, r.nw, iref, 1, r.w, maxw, r.st);
  };
  Read list;
  read("SCONPLIS", iconc, list);
  if (list.st >= 7305) return;
  if (list.st != 0) return error({"GETCAT: Error from KDXTOOL:"});
  const int32_t pairs = list.field(2);
  for (int32_t p = 0; p < pairs; ++p) {
    if (list.field(3 + 2 * p) != 1) return error({"Only selectors are treated in SCONPLIS"});
    Read sel;
    read("SPROSELE", list.field(4 + 2 * p), sel);
    if (sel.st != 0) return error({"GETCAT: Error from KDXTOOL:"});
    const int32_t props = sel.field(2);
    for (int32_t q = 0; q < props; ++q) {
      if (sel.field(3 + 2 * q) != code) continue;
      Read prop;
      read(name, sel.field(4 + 2 * q), prop);
      if (prop.st != 0) return error({"GETCAT: Error from KDXTOOL:"});
      for (int32_t k = 4; k <= prop.nw; ++k) {
        if (ndata >= nrarr || ndata >= static_cast<int32_t>(data.size()))
          return error({"GETCAT: Error from KDXTOOL:", "NDATA NOW GREATER THAN NRARR !"});
        data[static_cast<std::size_t>(ndata++)] = prop.w[static_cast<std::size_t>(k - 1)];
      }
    }
  }
}
