/*
 * Turns the records of the current finite-element superelement into input cards on IOUT and fills
 * the FEMLUK tables and MODCOM counters along the way. RDTFEM must have selected the superelement
 * first. WRTNODE comes before WRTELEM and WRTPMAS, which check node references against NNODF and
 * translate them through FNODNO. WRTPMAS numbers its additions upward from the NELF, MAXELF and
 * MATNOF left by the earlier writers, and WRTSECT reads the eccentricities WRTELEM collected. When
 * not converting, WRTNODE and WRTELEM still fill their tables but write no cards. A failed read of
 * a required record ends the run through MSGSYS.
 */
#include "model/fem_cards.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/femluk.h"
#include "common/modcom.h"
#include "common/runcom.h"
#include "common/unitcom.h"
#include "common/wrncom.h"
#include "fedb/fedb.h"
#include "framework/file_open.h"
#include "framework/fortran_format.h"
#include "framework/messag.h"
#include "framework/startup.h"
#include "framework/text.h"
#include "framework/units.h"
#include "model/fem_access.h"

namespace {

constexpr int kRoom = 1000;  // words of a record read by the writers
constexpr int kBeam = 15;    // element type code of a two-node beam

using Record = std::vector<float>;

// Integers carried as reals: truncated, or rounded half away from zero.
int truncated(float v) { return static_cast<int>(v); }
int rounded(float v) { return static_cast<int>(std::lround(v)); }

bool converting() { return RUNCOM.ICNVEC != 0; }
// Tests the lowest bit alone: ECCENT 1 and 3 turn eccentricities on, 2 does not.
bool eccentric() { return (RUNCOM.ECCENT & 1) != 0; }

// A number right-justified in W columns; a wider one is written in full.
std::string int_field(int v, int w) {
  // The 12 spare columns leave room for a number wider than W, up to the 11 characters of the most
  // negative int. The result has max(n, W) characters, so a wide number shifts the rest of the
  // card instead of losing digits.
  std::string t(static_cast<std::size_t>(w + 12), ' ');
  int n = 0;
  tw::INTTXT(v, "R", t, w, n);
  return t.substr(0, static_cast<std::size_t>(std::max(n, w)));
}
// Unlike int_field, the buffer has no spare columns and is returned whole, so n is not used.
std::string real_field(float v, int w) {
  std::string t(static_cast<std::size_t>(w), ' ');
  int n = 0;
  tw::REATXT(v, "R", "Pretty", 0, t, w, n);
  return t;
}

// A card built field by field and written up to its last non-blank.
struct Card {
  std::string s;
  // Returns the card itself so that fields can be chained, also on a temporary Card, which lives
  // until the statement ends.
  Card& text(std::string_view t) {
    s += t;
    return *this;
  }
  Card& i(int v, int w) { return text(int_field(v, w)); }
  Card& r(float v, int w) { return text(real_field(v, w)); }
  // An all-blank card still produces a line, an empty one.
  void write(int unit) const {
    const std::size_t last = s.find_last_not_of(' ');
    tw::fmt::print(unit, "(A)", {last == std::string::npos ? std::string() : s.substr(0, last + 1)});
  }
};

void comments(int unit, std::initializer_list<const char*> lines) {
  for (const char* l : lines) Card{l}.write(unit);
}

// The text goes in as data under the format (A), so quotes and parentheses in it print as they
// stand.
void print_line(const std::string& text) { tw::fmt::print(UNITCOM.NPRT, "(A)", {text}); }

// A message of one line with its fields filled, issued at level 0.
void message(std::string_view text, std::initializer_list<int> ints = {}, std::initializer_list<float> reals = {}) {
  // Integers are handed over before reals whatever the text says, so a text must place its integer
  // fields ahead of its real ones, as the messages below do.
  MSGPUT(text);
  for (int v : ints) MSGINT(v);
  for (float v : reals) MSGREA(v);
  MSGUSE(0);
}

// The status is left to the caller because the callers differ: nodes and elements must be present,
// while WRTMAT and WRTPMAS let 7309 pass as a group with nothing in it.
int count(std::string_view name, int& ierr) {
  int32_t nrec = 0, niref = 0;
  int32_t refmx[3] = {0, 0, 0};
  GNRC73(name, nrec, refmx, niref, ierr);
  return nrec;
}

// The record of NAME with reference REF; a read that fails ends the run.
Record by_reference(std::string_view name, int ref, std::string_view routine) {
  // The buffer starts at zero, so a field beyond the end of a short record reads as 0 through
  // field().
  Record r(kRoom, 0.0f);
  int32_t nw = 0, maxw = kRoom, ierr = 0;
  const int32_t iref[1] = {ref};
  GRES73(name, nw, iref, 1, r, maxw, ierr);
  if (ierr != 0) MSGSYS(routine);
  return r;
}

// Field K of a record (word K + 1: word 1 is the record's length).
float field(const Record& r, int k) {
  return k + 1 <= static_cast<int>(r.size()) ? r[static_cast<std::size_t>(k)] : 0.0f;
}

// The references OPTION of internal element J.
std::vector<int32_t> element_refs(std::string_view option, int j, int& ierr) {
  // At most two references are asked for and the size is cut to 0..2, so callers must test the
  // size before indexing: none found gives an empty list, and a tapered beam shows as two
  // differing entries.
  std::vector<int32_t> v(2, 0);
  int32_t nval = 0, e = 0;
  KDXGF1(option, j, 2, nval, v, e);
  ierr = e;
  v.resize(static_cast<std::size_t>(std::max(0, std::min(nval, 2))));
  return v;
}

// Every record of group NAME in its access order MODE, 7351/7352 (chained
// records) read like the others; the group's end (7303) ends the list.
std::vector<Record> whole_group(std::string_view name, int mode, std::string_view routine) {
  // The rewind sets the access order and must precede the sequential GREC73 reads. A group that is
  // empty or absent at the rewind gives an empty list, so callers simply write no cards for it.
  std::vector<Record> out;
  int32_t ierr = 0;
  RWND73(name, mode, ierr);
  if (ierr == 7303 || ierr == 7309) return out;
  if (ierr != 0) MSGSYS(routine);
  for (;;) {
    Record r(kRoom, 0.0f);
    std::string n(name);
    int32_t nw = 0, maxw = kRoom;
    GREC73(n, nw, r, maxw, ierr);
    if (ierr == 7303) break;
    if (ierr != 0 && ierr != 7351 && ierr != 7352) MSGSYS(routine);
    out.push_back(std::move(r));
  }
  return out;
}

}  // namespace

void WRTNODE(int IOUT) {
  int ierr = 0;
  const int n = count("GNODE", ierr);
  if (ierr != 0) MSGSYS("WRTNODE");
  MODCOM.NNODF = n;
  FemLuk& f = FEMLUK;
  // The tables are created anew at the size of this file, so nothing stays from an earlier read.
  // They are indexed by the internal node reference 1..n; FNODNO holds the node number used on the
  // cards.
  f.FNODNO = tw::Arr1<int32_t>(n);
  f.FNODAX = tw::Arr1<int32_t>(n);
  f.FNODNM = tw::Arr1<std::string>(n, std::string(32, ' '));
  f.FNODXY = tw::Mat1<float>(3, n);
  if (converting()) {
    message("****  Jacket superelement has $$$$$$$$$$ nodes", {n});
    comments(IOUT, {"****", "****   Nodal Coordinates   ****", "****          Node   x-coord   y-coord   z-coord", "****"});
  }
  for (int i = 1; i <= n; ++i) {
    const Record node = by_reference("GNODE", i, "WRTNODE");
    f.FNODNO(i) = truncated(field(node, 1));
    // GCOORD is read with the same reference as GNODE, which keeps number and coordinates of a
    // node in the same table column. The coordinates are fields 2 to 4.
    const Record xyz = by_reference("GCOORD", i, "WRTNODE");
    for (int k = 1; k <= 3; ++k) f.FNODXY(k, i) = field(xyz, k + 1);
    if (!converting()) continue;
    message("      NODE  $$$$$$$$ $$$$$.$$$ $$$$$.$$$ $$$$$.$$$", {f.FNODNO(i)},
            {f.FNODXY(1, i), f.FNODXY(2, i), f.FNODXY(3, i)});
    Card c;
    c.text("NODE,   ").i(f.FNODNO(i), 10);
    for (int k = 1; k <= 3; ++k) c.text(",").r(f.FNODXY(k, i), 10);
    c.write(IOUT);
  }
}

void WRTELEM(int IOUT) {
  int ierr = 0;
  const int n = count("GELMNT1", ierr);
  if (ierr != 0) MSGSYS("WRTELEM");
  MODCOM.NELF = n;
  FemLuk& f = FEMLUK;
  f.FELMNO = tw::Arr1<int32_t>(n);
  f.FELMND = tw::Mat1<int32_t>(4, n);
  f.FELMAX = tw::Arr1<int32_t>(n);
  f.FELMNM = tw::Arr1<std::string>(n, std::string(32, ' '));
  f.FECCEL = tw::Arr1<int32_t>(n);
  f.FECCX = tw::Mat1<float>(2, n);
  f.FECCY = tw::Mat1<float>(2, n);
  f.FECCZ = tw::Mat1<float>(2, n);
  // These two are cleared because the loop below appends to them through running counters.
  f.FEMBEL.fill(0);
  f.NECCEL = 0;
  int beams = 0;
  if (converting()) {
    message("****  Jacket superelement has $$$$$$$$$$ elements", {n});
    comments(IOUT, {"****", "****    Structural Elements   ****",
                    "****         Element        Nod1       Nod2          Mat       Geom", "****"});
  }
  for (int j = 1; j <= n; ++j) {
    const Record el = by_reference("GELMNT1", j, "WRTELEM");
    const int e = rounded(field(el, 1));
    f.FELMNO(j) = e;
    // Raised before the beam test, so the numbers of ignored elements count too. WRTPMAS takes its
    // section numbers above this value, and they therefore cannot meet a section number equal to
    // an element number.
    MODCOM.MAXELF = std::max(MODCOM.MAXELF, e);
    if (rounded(field(el, 3)) != kBeam) {
      // Up to four node fields go to the table as the file holds them.
      const int nodes = rounded(field(el, 0)) - 5;
      // Fields 0 to 4 precede the nodes, so a record of 8 words holds 3 of them. Zero entries are
      // skipped and the rest moved up: 7, 0, 9 is stored as 7, 9. An element with more than four
      // nodes stores none.
      if (nodes >= 1 && nodes <= 4) {
        int k = 0;
        for (int m = 0; m < nodes; ++m) {
          const int v = truncated(field(el, 5 + m));
          if (v > 0) f.FELMND(++k, j) = v;
        }
      }
      if (converting()) {
        tw::fmt::print(UNITCOM.NPRT, "('Element nr.',I8,' is not a beam element',' and is ignored.')", {e});
        print_line("");
        MSGPUT("**** Element");
        MSGAPI(1, e);
        MSGAPT(1, "ignored, is not a beam element");
        MSGUSE(0);
      }
      continue;
    }
    // A node reference outside the file's nodes is a record that cannot be read.
    const int n1 = rounded(field(el, 5)), n2 = rounded(field(el, 6));
    if (n1 < 1 || n1 > MODCOM.NNODF || n2 < 1 || n2 > MODCOM.NNODF) MSGSYS("WRTELEM");
    // The record holds internal references, the table and cards hold node numbers: if reference 3
    // is node 105, 105 is stored.
    f.FELMND(1, j) = f.FNODNO(n1);
    f.FELMND(2, j) = f.FNODNO(n2);
    const std::vector<int32_t> mat = element_refs("MATNO", j, ierr);
    if (!mat.empty()) MODCOM.MATNOF = mat[0];
    if (converting()) {
      const std::vector<int32_t> geo = element_refs("GEONO", j, ierr);
      if (geo.size() > 1 && geo[0] != geo[1]) {
        tw::fmt::print(UNITCOM.NPRT, "('Element nr.',I8,'is tapered, only section',I5,'is ','used')", {e, geo[0]});
        print_line("");
        message("**** Element $$$$$$$$ is tapered, only section $$$$$$$ is used", {e, geo[0]});
        continue;
      }
    }
    // Each beam uses its own element number as section number. WRTSECT numbers its GEOM cards the
    // same way, so the two must change together.
    MODCOM.GEONOF = e;
    ++beams;
    // Beams past the end of FEMBEL are still converted; they just get no entry there.
    if (beams <= f.FEMBEL.size()) f.FEMBEL(beams) = truncated(field(el, 2));
    if (converting()) {
      message("      STRE TUBE $$$$$$ $$$$$$ $$$$$$      $$$$$$ $$$$$$",
              {e, f.FELMND(1, j), f.FELMND(2, j), MODCOM.MATNOF, MODCOM.GEONOF});
      Card c;
      c.text("STRE, TUBE,   ").i(e, 10).text(",").i(f.FELMND(1, j), 10).text(",").i(f.FELMND(2, j), 10);
      c.text(", ,").i(MODCOM.MATNOF, 10).text(",").i(MODCOM.GEONOF, 10);
      c.write(IOUT);
    }
    if (!eccentric()) continue;
    const std::vector<int32_t> ecc = element_refs("ECCNO", j, ierr);
    if (ierr != 0 || ecc.size() != 2) continue;
    int k = 0;
    for (int end = 1; end <= 2; ++end) {
      Record r(kRoom, 0.0f);
      int32_t nw = 0, maxw = kRoom, st = 0;
      const int32_t iref[1] = {ecc[static_cast<std::size_t>(end - 1)]};
      GRES73("GECCEN", nw, iref, 1, r, maxw, st);
      if (st != 0) continue;
      // An entry is opened at the first end that can be read, so both ends share it and an element
      // with neither end readable takes none. With at most one entry per element, the n columns
      // are enough.
      if (k == 0) {
        k = ++f.NECCEL;
        f.FECCEL(k) = e;
      }
      // Components below 1.0E-9 are taken as 0.
      auto clean = [](float v) { return std::fabs(v) < 1.0e-9f ? 0.0f : v; };
      f.FECCX(end, k) = clean(field(r, 2));
      f.FECCY(end, k) = clean(field(r, 3));
      f.FECCZ(end, k) = clean(field(r, 4));
    }
  }
}

void WRTMAT(int IOUT) {
  int ierr = 0;
  const int n = count("MISOSEL", ierr);
  if (ierr != 0 && ierr != 7309) MSGSYS("WRTMAT");
  message("****  Jacket superelement has $$$$$ linear elastic materials", {n});
  const std::vector<Record> mats = whole_group("MISOSEL", 2, "WRTMAT");
  comments(IOUT, {"****", "****   Material Properties   ****", "****          Mat  Density ", "****"});
  for (const Record& r : mats) {
    // The last material written leaves its number in MATNOF, and WRTPMAS counts on from whatever
    // is there.
    MODCOM.MATNOF = truncated(field(r, 1));
    const float density = field(r, 4);
    message("      MATE     $$$$$ $$$$$E$$$", {MODCOM.MATNOF}, {density});
    Card().text("MATE,  ").i(MODCOM.MATNOF, 10).text(",").r(density, 10).write(IOUT);
  }
}

void WRTPMAS(int IOUT) {
  int ierr = 0;
  count("BNMASS", ierr);
  if (ierr != 0 && ierr != 7309) MSGSYS("WRTPMAS");
  // Every mass of the group, the further masses of a node included.
  const std::vector<Record> masses = whole_group("BNMASS", 1, "WRTPMAS");
  message("*** Jacket superelement has $$$$$$$$$$ point masses", {static_cast<int>(masses.size())});
  comments(IOUT, {"****", "****   Point (nodal) Masses   ****",
                  "****         Element        Node         Mat       Geom", "****"});
  ModCom& m = MODCOM;
  for (const Record& r : masses) {
    const int ref = truncated(field(r, 1));
    if (ref < 1 || ref > m.NNODF) MSGSYS("WRTPMAS");
    const int node = FEMLUK.FNODNO(ref);
    // Each mass gets a section, material and element number of its own, even when several sit on
    // one node. With MAXELF 240, MATNOF 3 and NELF 240 the first mass becomes section 241,
    // material 4, element 241, the next 242, 5, 242. MAXELF has to follow GEONOF, or the next mass
    // would reuse the section number.
    m.GEONOF = m.MAXELF + 1;
    m.MATNOF = m.MATNOF + 1;
    m.NELF = m.NELF + 1;
    m.MAXELF = m.GEONOF;
    // Field 5 alone supplies the mass and the inertia on the cards; the other components appear in
    // the message only.
    const float m3 = field(r, 5);
    message("      NSE1 PMAS $$$$$$ $$$$$$               $$$$$$ $$$$$$", {m.NELF, node, m.MATNOF, m.GEONOF});
    message("GEOM PMAS $$$$$$ $$$$$.$$$ $$$$$.$$$ $$$$$.$$$ $$$$$.$$$ $$$$$.$$$ $$$$$.$$$", {m.GEONOF},
            {field(r, 3), field(r, 4), field(r, 5), field(r, 6), field(r, 7), field(r, 8)});
    message("      MATE     $$$$$ $$$$$E$$$", {m.MATNOF}, {field(r, 3)});
    Card c;
    c.text("NSE1, PMAS,   ").i(m.NELF, 10).text(",").i(node, 10).text(",,,").i(m.MATNOF, 10).text(",");
    c.i(m.GEONOF, 10).write(IOUT);
    Card().text("MATE,  ").i(m.MATNOF, 10).text(",").r(m3, 10).write(IOUT);
    // The mass inertia 0.4 M3 on the diagonal (XX, YY, ZZ), no products.
    const float diag = m3 * 2.0f / 5.0f;
    Card g;
    g.text("GEOM,PMAS,  ").i(m.GEONOF, 5);
    // The six values run XX, XY, XZ, YY, YZ, ZZ, so the diagonal falls on places 1, 4 and 6: a
    // mass of 10 gives 4, 0, 0, 4, 0, 4.
    for (float v : {diag, 0.0f, 0.0f, diag, 0.0f, diag}) g.text(",").r(v, 10);
    g.write(IOUT);
  }
}

namespace {

// One line of the endcut file: element number and the two end cuts.
struct Endcut {
  // The element number is kept as a double like the cuts and compared with == against an int, so a
  // line matches only if its number is whole.
  double element = 0.0, cut1 = 0.0, cut2 = 0.0;
};

// Three numbers in free form (blanks or commas between them).
bool three_numbers(const std::string& line, Endcut& e) {
  // strtod skips blanks, so commas become blanks and repeated separators count as one: "12,,0.5"
  // yields two numbers and fails. Text after the third number is ignored. E is changed only on
  // success.
  std::string s = line;
  for (char& c : s)
    if (c == ',') c = ' ';
  const char* p = s.c_str();
  double v[3];
  for (double& x : v) {
    char* end = nullptr;
    x = std::strtod(p, &end);
    if (end == p) return false;
    p = end;
  }
  e = {v[0], v[1], v[2]};
  return true;
}

// Reads at most one line per element and stops quietly at the end of a shorter file.
std::vector<Endcut> read_endcuts(int unit, int rows) {
  std::vector<Endcut> table(static_cast<std::size_t>(std::max(rows, 0)));
  int read = 0;
  for (int r = 1; r <= rows; ++r) {
    std::string line;
    if (tw::units::read_line(unit, line) != 0) break;
    ++read;
    Endcut e;
    if (three_numbers(line, e)) {
      // Rows are stored by line number, not appended. An unreadable line keeps its all-zero row,
      // so later lines stay at their own index for the direct lookup in end_values.
      table[static_cast<std::size_t>(r - 1)] = e;
      continue;
    }
    tw::fmt::print(UNITCOM.NPRT, "('**** WARNING - ENDCUT FILE LINE ',I0,' IS NOT THREE NUMBERS - LINE IGNORED')", {r});
    ++WRNCOM.NWARN;
  }
  // Holds one more than the lines read: 3 lines give 4.
  FEMLUK.NECLIN = read + 1;
  table.resize(static_cast<std::size_t>(read));
  return table;
}

// The end values of element E (internal J): its eccentricity lengths under
// ECCENT, else its end cuts; the entry or line J is tried first.
void end_values(int j, int e, const std::vector<Endcut>& cuts, float& e1, float& e2) {
  e1 = e2 = 0.0f;
  const FemLuk& f = FEMLUK;
  if (eccentric()) {
    int k = 0;
    // Column J fits only while every element so far has an eccentricity entry, since WRTELEM packs
    // the table; otherwise the scan below finds the first entry for E. With none, both values stay
    // 0.
    if (j <= f.NECCEL && f.FECCEL(j) == e) k = j;
    for (int i = 1; k == 0 && i <= f.NECCEL; ++i)
      if (f.FECCEL(i) == e) k = i;
    if (k == 0) return;
    // Only the length of the offset is kept, not its direction: (0.3, 0, 0.4) gives 0.5.
    auto len = [&f, k](int end) {
      return std::sqrt(f.FECCX(end, k) * f.FECCX(end, k) + f.FECCY(end, k) * f.FECCY(end, k) +
                       f.FECCZ(end, k) * f.FECCZ(end, k));
    };
    e1 = len(1);
    e2 = len(2);
    return;
  }
  const Endcut* hit = nullptr;
  // Line J wins even if E also stands on an earlier line; the scan, taking the first match, serves
  // files in another order or with lines left out.
  if (j <= static_cast<int>(cuts.size()) && cuts[static_cast<std::size_t>(j - 1)].element == e)
    hit = &cuts[static_cast<std::size_t>(j - 1)];
  for (std::size_t i = 0; hit == nullptr && i < cuts.size(); ++i)
    if (cuts[i].element == e) hit = &cuts[i];
  if (hit == nullptr) return;
  e1 = static_cast<float>(hit->cut1);
  e2 = static_cast<float>(hit->cut2);
}

}  // namespace

void WRTSECT(int IOUT, int IUEC, std::string_view NAME, std::string_view EXT) {
  int ierr = 0;
  // Sets NELF back to the file's own element count, dropping any point masses WRTPMAS added. Both
  // the end cut reading and the element loop below depend on this count.
  MODCOM.NELF = count("GELMNT1", ierr);
  if (ierr != 0) MSGSYS("WRTSECT");
  std::vector<Endcut> cuts;
  if (!eccentric()) {
    // A blank NAME selects endcut.inp, and EXT is then ignored as well.
    const bool named = NAME.find_first_not_of(' ') != std::string_view::npos;
    int ios = 0;
    OPNFIL(IUEC, " ", named ? NAME : "endcut", named ? EXT : ".inp", "READ", "FORMATTED", ios);
    if (ios != 0) {
      tw::fmt::print(UNITCOM.NPRT, "(' Error opening the endcut input file. Error code=',I4)", {ios});
      EXITPG(0);
    }
    MODCOM.ICAWRN = 0;
    cuts = read_endcuts(IUEC, MODCOM.NELF);
  }
  message("****  Jacket superelement has $$$$$ different sections", {count("GBEAMG", ierr)});
  comments(IOUT, {"****", "****   Geometric Properties   ****",
                  eccentric() ? "****           Sect  Diameter Thickness    Flooded    Eccent1   Eccent2"
                              : "****           Sect  Diameter Thickness    Flooded    Endcut1   Endcut2",
                  "****"});
  for (int j = 1; j <= MODCOM.NELF; ++j) {
    RWND73("GBEAMG", 2, ierr);
    const Record el = by_reference("GELMNT1", j, "WRTSECT");
    const int e = truncated(field(el, 1));
    if (truncated(field(el, 3)) != kBeam) {
      message("**** Element $$$$$$$$ ignored, is not a beam element", {truncated(field(el, 2))});
      continue;
    }
    const std::vector<int32_t> geo = element_refs("GEONO", j, ierr);
    const int s = geo.empty() ? 0 : geo[0];
    if (geo.size() > 1 && geo[0] != geo[1]) {
      message("**** Element $$$$$$$$ is tapered, only section $$$$$$$ is used", {truncated(field(el, 2)), s});
      continue;
    }
    float v500 = 0.0f, v502 = 0.0f, v505 = 0.0f;
    int hyd = 0;
    // Takes the internal element index, not the number E. Values not found stay 0, which the pipe
    // branch reads as "not given". A failure is reported by GETHYD itself and does not stop the
    // element.
    GETHYD(j, v500, v502, v505, hyd);
    std::string type(8, ' ');
    Record sec(kRoom, 0.0f);
    int32_t nw = 0;
    KDXSEC("SECTION", s, type, nw, sec, kRoom);
    const int g = e;
    // The starting ca and cd reach the card only for general beam sections; the pipe branch sets
    // both anew.
    float d = 0, t = 0, flooded = v500, e1 = 0, e2 = 0, ca = 1.0f, cd = 0.75f;
    const std::string_view kind = tw::trimmed(type);
    if (kind == "GPIPE") {
      d = field(sec, 3);
      t = field(sec, 4);
      end_values(j, e, cuts, e1, e2);
      if (v505 == 0.0f) {
        ca = 1.0f;
      } else if (v505 == 1.0f && tw::trimmed(RUNCOM.INPVER) == "7.0" && MODCOM.ICAWRN == 0) {
        const std::string w = std::string("**** WARNING - The default Inertia Coefficient from Brisvold is 1.0 for "
                                          "some elements.") + " Is this correct?";
        Card{w}.write(IOUT);
        print_line(w);
        ++WRNCOM.NWARN;
        MODCOM.ICAWRN = 1;
        ca = 1.0f;
      } else {
        // The file holds the inertia coefficient, the card the added mass part, which is smaller
        // by 1: 2.0 becomes 1.0 and 1.8 becomes 0.8.
        ca = v505 - 1.0f;
      }
      cd = v502 == 0.0f ? 0.7f : v502;
      message("      GEOM TUBE $$$$$$ $$$$$.$$$ $$$$$.$$$ $$$$$.$$$ $$$$$.$$$ $$$$$.$$$", {g}, {d, t, flooded, e1, e2});
      message("      GEOM      $$$$$$ $$$$$.$$$ $$$$$.$$$ ", {g}, {ca, cd});
    } else if (kind == "GBEAMG") {
      // A general beam section as the pipe of its area (pi taken as 3.14).
      const float a = field(sec, 3);
      // d is the diameter of a full circle of area a and the wall is a twentieth of it: an area of
      // 3.14 gives d 2.0 and t 0.1. Any flooded value from GETHYD is dropped and the end values
      // stay 0.
      d = 2.0f * std::sqrt(a / 3.14f);
      t = d / 20.0f;
      flooded = 0.0f;
    } else {
      message("**** Section $$$$$$$$ ignored, is not a pipe section", {e});
      continue;
    }
    Card c;
    // Every section takes two cards with the same number: the first carries dimensions, flooding
    // and end values, the second, with its type left blank, ca and cd.
    c.text("GEOM,TUBE,  ").i(g, 5);
    for (float v : {d, t, flooded, e1, e2}) c.text(", ").r(v, 9);
    c.write(IOUT);
    Card().text("GEOM,    ,  ").i(g, 5).text(", ").r(ca, 9).text(", ").r(cd, 9).write(IOUT);
  }
}
