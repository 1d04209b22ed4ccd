// Trace-list look-up, array and card utilities, model look-ups.
#include "main/utilities.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "common/area.h"
#include "common/elmcom.h"
#include "common/femluk.h"
#include "common/geocom.h"
#include "common/matcom.h"
#include "common/nodcom.h"
#include "common/runcom.h"
#include "common/sizcom.h"
#include "common/trccom.h"
#include "decks/options.h"
#include "framework/fortran_format.h"
#include "framework/text.h"
#include "main/messages.h"

namespace {

/// The separator SPLCRD and SPLCR2 found last: a card without a comma in its
/// first 50 columns is split at the separator of the card before it.
struct SplitState {
  char sep = '\0';  ///< NUL until a comma has been found
};

}  // namespace

TW_DATA_AREA(SplitState, SPLSEP);

namespace {

/// The first row of every user number of one column, rows 1..built.
struct FirstRows {
  const int32_t* column = nullptr;  ///< the column the table was built from
  int built = 0;
  std::unordered_map<int32_t, int> first;
};

/// The elements whose first two nodes are a pair, ascending, elements 1..built.
struct PairElements {
  int built = 0;
  std::unordered_map<uint64_t, std::vector<int>> elements;
};

/// The look-up tables of the open ModelLookups passes.
struct LookupState {
  int depth = 0;         ///< passes open; no tables while 0
  FirstRows user[3];     ///< nodes, materials, geometries
  PairElements pairs;
};

TW_DATA_AREA(LookupState, LOOKUP);

/// The user-number column and count of KIND, as EXTIDX searches them.
struct UserColumn {
  tw::Arr1<int32_t>* column;
  int count;
  int slot;  ///< 0 nodes, 1 materials, 2 geometries
};

UserColumn user_column(int kind) {
  UserColumn c{&NODCOM.NODNUM, SIZCOM.NNODE, 0};
  if (kind == 2) c = {&MATCOM.MATNUM, SIZCOM.NMATE, 1};
  else if (kind == 3) c = {&GEOCOM.GEONUM, SIZCOM.NGEOM, 2};
  c.count = std::min<int>(c.count, static_cast<int>(c.column->size()));
  return c;
}

/// First row 1..COUNT of COL holding NUM, by table when a pass is open.
int find_first(const UserColumn& c, int32_t num) {
  const tw::Arr1<int32_t>& col = *c.column;
  if (LOOKUP.depth == 0) {
    for (int i = 1; i <= c.count; ++i)
      if (col(i) == num) return i;
    return 0;
  }
  FirstRows& t = LOOKUP.user[c.slot];
  // A shorter table than the one indexed has been started anew.
  if (t.column != col.data() || c.count < t.built) t = FirstRows{col.data(), 0, {}};
  for (; t.built < c.count; ++t.built) t.first.try_emplace(col(t.built + 1), t.built + 1);
  const auto it = t.first.find(num);
  return it == t.first.end() ? 0 : it->second;
}

uint64_t pair_key(int a, int b) {
  const auto lo = static_cast<uint32_t>(std::min(a, b)), hi = static_cast<uint32_t>(std::max(a, b));
  return (uint64_t{lo} << 32) | hi;
}

/// The last element of 1..NEL joining N1 and N2, by table when a pass is open.
int find_last_joining(int n1, int n2, int nel) {
  auto joins = [n1, n2](int e) {
    const int a = ELMCOM.ELMTOP(1, e), b = ELMCOM.ELMTOP(2, e);
    return (a == n1 && b == n2) || (a == n2 && b == n1);
  };
  if (LOOKUP.depth == 0) {
    int iel = 0;
    for (int e = 1; e <= nel; ++e)
      if (joins(e)) iel = e;
    return iel;
  }
  // Rows past the model's elements are not indexed (they may still be
  // filled); they are searched as they stand, after the table.
  const int indexed = std::min(nel, static_cast<int>(SIZCOM.NELEM));
  PairElements& t = LOOKUP.pairs;
  if (SIZCOM.NELEM < t.built) t = PairElements{};  // the element table has been started anew
  for (; t.built < std::min<int>(SIZCOM.NELEM, static_cast<int>(ELMCOM.ELMNUM.size())); ++t.built) {
    const int e = t.built + 1;
    t.elements[pair_key(ELMCOM.ELMTOP(1, e), ELMCOM.ELMTOP(2, e))].push_back(e);
  }
  for (int e = nel; e > indexed; --e)
    if (joins(e)) return e;
  const auto it = t.elements.find(pair_key(n1, n2));
  if (it == t.elements.end()) return 0;
  const std::vector<int>& v = it->second;
  const auto up = std::upper_bound(v.begin(), v.end(), indexed);
  return up == v.begin() ? 0 : *(up - 1);
}

}  // namespace

namespace tw {

ModelLookups::ModelLookups() {
  if (LOOKUP.depth++ == 0) {
    for (FirstRows& t : LOOKUP.user) t = FirstRows{};
    LOOKUP.pairs = PairElements{};
  }
}

ModelLookups::~ModelLookups() {
  if (--LOOKUP.depth == 0) {
    for (FirstRows& t : LOOKUP.user) t = FirstRows{};
    LOOKUP.pairs = PairElements{};
  }
}

int first_row(int kind, int32_t num) { return find_first(user_column(kind), num); }

}  // namespace tw

// ---- Array family ---------------------------------------------------------

void ZERDBL(tw::Vec1<double> a, int n) {
  for (int i = 1; i <= n; ++i) a(i) = 0.0;
}

void FILDBL(double value, tw::Vec1<double> a, int n) {
  for (int i = 1; i <= n; ++i) a(i) = value;
}

void CPYDBL(tw::Vec1<double> to, tw::Vec1<double> from, int n) {
  for (int i = 1; i <= n; ++i) to(i) = from(i);
}

void ZERINT(tw::Vec1<int32_t> ia, int n) {
  for (int i = 1; i <= n; ++i) ia(i) = 0;
}

void FILINT(int32_t ival, tw::Vec1<int32_t> ia, int n) {
  for (int i = 1; i <= n; ++i) ia(i) = ival;
}

void CPYINT(tw::Vec1<int32_t> ito, tw::Vec1<int32_t> ifrom, int n) {
  for (int i = 1; i <= n; ++i) ito(i) = ifrom(i);
}

void SUMINT(tw::Vec1<int32_t> ia, int32_t& isum, int n) {
  isum = 0;
  for (int i = 1; i <= n; ++i) isum += ia(i);
}

void SRTINT(int n, tw::Vec1<int32_t> ia, int idir) {
  // Adjacent exchange, only of pairs strictly out of order: equal values keep their order.
  for (int p = 1; p <= n - 1; ++p) {
    for (int i = 1; i <= n - p; ++i) {
      bool out = idir >= 0 ? ia(i) > ia(i + 1) : ia(i) < ia(i + 1);
      if (out) std::swap(ia(i), ia(i + 1));
    }
  }
}

// ---- Look-ups -------------------------------------------------------------

void FNDNAM(tw::Vec1<std::string> list, int n, std::string_view name, int& index) {
  FNDNAM(tw::Vec1<const std::string>(list.data(), list.size()), n, name, index);
}

void FNDNAM(tw::Vec1<const std::string> list, int n, std::string_view name, int& index) {
  index = 0;
  const std::string want = tw::padded(name, 8);
  for (int i = 1; i <= n; ++i) {
    if (tw::padded(list(i), 8) == want) {
      index = i;
      return;
    }
  }
}

void FNDINT(tw::Vec1<int32_t> list, int n, int32_t ival, int& index) {
  FNDINT(tw::Vec1<const int32_t>(list.data(), list.size()), n, ival, index);
}

void FNDINT(tw::Vec1<const int32_t> list, int n, int32_t ival, int& index) {
  index = 0;
  for (int i = 1; i <= n; ++i) {
    if (list(i) == ival) {
      index = i;
      return;
    }
  }
}

void EXTIDX(int kind, int32_t& num, int i2, int i3, int ielem) {
  const int message = kind == 2 ? 8 : kind == 3 ? 9 : 7;
  if (const int i = tw::first_row(kind, num); i > 0) {
    num = i;
    return;
  }
  MSGMOD(0, message, num, i2, i3, static_cast<double>(ielem));
}

void FNDELM(int n1, int n2, int nel, int& iel, int& iuser, int& igeo, int& iori, int& iend) {
  iel = iuser = iori = iend = 0;
  nel = std::min<int>(nel, static_cast<int>(ELMCOM.ELMNUM.size()));
  iel = find_last_joining(n1, n2, nel);
  if (iel > 0) {
    // The orientation of the element found: its nodes run N1 to N2, or back.
    const bool forward = ELMCOM.ELMTOP(1, iel) == n1 && ELMCOM.ELMTOP(2, iel) == n2;
    iori = forward ? 1 : 2;
    iend = forward ? 2 : 1;
  }
  if (iel > 0) {
    iuser = ELMCOM.ELMNUM(iel);
    int g = ELMCOM.ELMTOP(5, iel);
    if (g >= 1 && g <= GEOCOM.GEONUM.size()) igeo = GEOCOM.GEONUM(g);
  }
}

void ELMEND(int n1, int n2, int ie1, int ie2, int ielusr, int& iflag, double& x1, double& y1, double& z1,
            double& x2, double& y2, double& z2) {
  x1 = NODCOM.NODX(n1);
  y1 = NODCOM.NODY(n1);
  z1 = NODCOM.NODZ(n1);
  x2 = NODCOM.NODX(n2);
  y2 = NODCOM.NODY(n2);
  z2 = NODCOM.NODZ(n2);
  int k = 0;
  if (ielusr != 0) {
    int n = std::min<int>(FEMLUK.NECCEL, static_cast<int>(FEMLUK.FECCEL.size()));
    for (int j = 1; j <= n; ++j) {
      if (FEMLUK.FECCEL(j) == ielusr) {
        k = j;
        break;
      }
    }
  }
  if (k == 0) {
    FEMLUK.ECCPR1 = 0.0;
    FEMLUK.ECCPR2 = 0.0;
    iflag = 1;
    return;
  }
  const double e1[3] = {FEMLUK.FECCX(ie1, k), FEMLUK.FECCY(ie1, k), FEMLUK.FECCZ(ie1, k)};
  const double e2[3] = {FEMLUK.FECCX(ie2, k), FEMLUK.FECCY(ie2, k), FEMLUK.FECCZ(ie2, k)};
  const double d[3] = {x2 - x1, y2 - y1, z2 - z1};
  const double len = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  const double tol = len * double(1e-10f);
  const double s1 = std::fabs(e1[0]) + std::fabs(e1[1]) + std::fabs(e1[2]);
  const double s2 = std::fabs(e2[0]) + std::fabs(e2[1]) + std::fabs(e2[2]);
  if (s1 < tol && s2 < tol) {
    // Negligible eccentricities: the node points, no projection.
    FEMLUK.ECCPR1 = 0.0;
    FEMLUK.ECCPR2 = 0.0;
    return;
  }
  x1 += e1[0];
  y1 += e1[1];
  z1 += e1[2];
  x2 += e2[0];
  y2 += e2[1];
  z2 += e2[2];
  // Axial projections of the eccentricities on the member axis (a zero-length member has none).
  FEMLUK.ECCPR1 = len > 0.0 ? (d[0] * e1[0] + d[1] * e1[1] + d[2] * e1[2]) / len : 0.0;
  FEMLUK.ECCPR2 = len > 0.0 ? (d[0] * e2[0] + d[1] * e2[1] + d[2] * e2[2]) / len : 0.0;
}

// ---- Texts and cards ------------------------------------------------------

void STRLIM(std::string_view text, int& ifirst, int& ilast, int& ierr) {
  ierr = 0;
  const int n = static_cast<int>(text.size());
  auto blank = [](char c) { return c == ' ' || c == '\0'; };
  ifirst = n + 1;
  for (int i = 0; i < n; ++i) {
    if (!blank(text[static_cast<std::size_t>(i)])) {
      ifirst = i + 1;
      break;
    }
  }
  ilast = 0;
  for (int i = n; i >= 1; --i) {
    if (!blank(text[static_cast<std::size_t>(i - 1)])) {
      ilast = i;
      break;
    }
  }
}

void TRMLEN(int ifull, std::string_view text, int& nout) {
  const int n = static_cast<int>(text.size());
  if (n == 0 || ifull == 1) {
    nout = n;
    return;
  }
  nout = 0;
  for (int i = n; i >= 1; --i) {
    if (text[static_cast<std::size_t>(i - 1)] != ' ') {
      nout = i;
      return;
    }
  }
}

void BLKSTR(tw::Vec1<std::string> strings, int n) {
  for (int i = 1; i <= n; ++i) strings(i).assign(strings(i).size(), ' ');
}

namespace tw::detail {

std::size_t split_start(std::string_view card) {
  std::size_t start = 0;
  while (start < card.size() && start < 18 && card[start] == ' ') ++start;
  std::size_t end = std::min<std::size_t>(card.size(), 50);
  for (std::size_t i = start; i < end; ++i) {
    if (card[i] == ',') {
      SPLSEP.sep = ',';
      break;
    }
  }
  return start;
}

char split_separator() { return SPLSEP.sep; }

void prepare_fields(tw::Arr1<std::string>& fields) {
  if (fields.size() < kSplitFields) fields.resize(kSplitFields);
  for (auto& f : fields) f.assign(kSplitFieldLen, ' ');
}

}  // namespace tw::detail

using tw::detail::kSplitFieldLen;
using tw::detail::kSplitFields;

void SPLCRD(std::string_view card, tw::Arr1<std::string>& fields, int& ierr) {
  ierr = 0;
  tw::detail::prepare_fields(fields);
  const std::size_t start = tw::detail::split_start(card);
  std::string_view rest = card.substr(start);
  int nf = 0;
  if (!rest.empty()) {
    // Fields run from one separator to the next; two adjacent separators make an empty field.
    std::size_t pos = 0;
    while (nf < kSplitFields) {
      std::size_t next = SPLSEP.sep == '\0' ? std::string_view::npos : rest.find(SPLSEP.sep, pos);
      std::string_view f = rest.substr(pos, next == std::string_view::npos ? std::string_view::npos : next - pos);
      ++nf;
      fields(nf) = tw::padded(f, kSplitFieldLen);
      if (next == std::string_view::npos) break;
      pos = next + 1;
    }
  }
  if (nf == 0 || tw::trimmed(fields(1)).empty()) ierr = -1;
}

namespace tw {

int32_t word_of(std::string_view text4) {
  uint32_t w = 0;
  for (int i = 3; i >= 0; --i) {
    unsigned char c = static_cast<std::size_t>(i) < text4.size() ? static_cast<unsigned char>(text4[i]) : ' ';
    w = (w << 8) | c;
  }
  return static_cast<int32_t>(w);
}

std::string text_of_word(int32_t word) {
  std::string s(4, ' ');
  uint32_t w = static_cast<uint32_t>(word);
  for (int i = 0; i < 4; ++i) {
    s[static_cast<std::size_t>(i)] = static_cast<char>(w & 0xFFu);
    w >>= 8;
  }
  return s;
}

int trace_row(std::string_view name) {
  if (optflg(OPT_TRCE) == 0) return 0;
  int index = 0;
  FNDNAM(TRCCOM.TRNAME.view(), std::min(TRCCOM.NTRACE, TrcCom::MAXTRC), name, index);
  return index;
}

int trace_level(std::string_view name) {
  int k = trace_row(name);
  return k > 0 ? TRCCOM.ITRACE(1, k) : optflg(OPT_TRC1);
}

}  // namespace tw
