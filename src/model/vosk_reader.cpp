// The VOSK-format model reader: three passes over the VOSK cards on the
// scratch unit NSD9, then the geometries of the groups and the prints.
#include <cmath>
#include <string>
#include <unordered_map>

#include "common/elmcom.h"
#include "common/geocom.h"
#include "common/matcom.h"
#include "common/nodcom.h"
#include "common/runcom.h"
#include "common/sizcom.h"
#include "common/stscom.h"
#include "common/typcom.h"
#include "common/unitcom.h"
#include "common/vskcom.h"
#include "decks/deck_kit.h"
#include "decks/options.h"
#include "framework/units.h"
#include "main/messages.h"
#include "main/utilities.h"
#include "model/card_fields.h"
#include "model/model_decks.h"
#include "model/model_rules.h"
#include "model/vosk.h"

namespace {

using tw::card::Field;
using namespace tw::vosk;

/// The VOSK cards this reader knows, by the word that starts them in column 1.
enum class Word { Other, Joint, Grup, Sect, Smem, Defaults, Member, Nonstr, Iunits };

Word card_word(std::string_view line) {
  static const std::pair<std::string_view, Word> kWords[] = {
      {"DEFAULTS", Word::Defaults}, {"JOINT", Word::Joint},   {"GRUP", Word::Grup},     {"SECT", Word::Sect},
      {"SMEM", Word::Smem},         {"MEMBER", Word::Member}, {"NONSTR", Word::Nonstr}, {"IUNITS", Word::Iunits},
  };
  for (const auto& [w, kind] : kWords)
    if (line.substr(0, w.size()) == w) return kind;
  return Word::Other;
}

// Card columns (the card word from column 1).  Diameters and thicknesses of
// GRUP and NONSTR cards are F6.2 and F6.3 fields: without a point they carry
// 2 and 3 implied decimals.
constexpr int kDiaDecimals = 2, kThkDecimals = 3;
constexpr Field kJointNum{7, 10, 0};
constexpr Field kJointXyz[3] = {{12, 18, 0}, {19, 25, 0}, {26, 32, 0}};
constexpr Field kJointOff[3] = {{33, 39, 0}, {40, 46, 0}, {47, 53, 0}};
constexpr Field kGrupDia{18, 23, 0}, kGrupThk{24, 29, 0}, kGrupEfd{71, 76, 0};
constexpr Field kSectArea{19, 24, 0};
constexpr Field kSectDim[4] = {{50, 55, 0}, {56, 60, 0}, {61, 66, 0}, {67, 71, 0}};
constexpr Field kSmem[4] = {{11, 15, 0}, {16, 20, 0}, {21, 25, 0}, {26, 30, 0}};
constexpr Field kDefaults[5] = {{11, 20, 0}, {21, 30, 0}, {31, 40, 0}, {41, 50, 0}, {51, 60, 0}};
constexpr Field kMembA{8, 11, 0}, kMembB{12, 15, 0}, kMembEfd{73, 78, 0};
constexpr Field kNonA{8, 11, 0}, kNonB{12, 15, 0}, kNonInc{16, 19, 0}, kNonRep{20, 21, 0}, kNonCnt{25, 26, 0};
constexpr Field kNonDia{28, 33, 0}, kNonThk{34, 39, 0};
constexpr Field kNonSeg[3] = {{45, 49, 0}, {50, 54, 0}, {55, 59, 0}};
constexpr Field kNonTarget1{72, 75, 0}, kNonTarget2{76, 79, 0};

/// Column C of card C.
char col(const tw::card::Card& c, int n) { return c.columns(n, n)[0]; }
bool blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

/// Reads every card of the VOSK scratch unit from its start, handing each to ON_CARD.
template <class F>
void each_card(F&& on_card) {
  const int u = UNITCOM.NSD9;
  if (tw::units::rewind(u) != 0) return;
  std::string line;
  while (tw::units::read_line(u, line, 132) == 0) on_card(line, card_word(line));
}

/// One reading of the VOSK cards: unit factors, look-ups and what it added.
class Reader {
 public:
  Reader() {
    const bool metric = RUNCOM.NUNITS == 2;
    length_ = metric ? double(0.3048006f) : 1.0;
    inch_ = metric ? double(0.02540005f) : double(0.0833333358f);
    force_ = metric ? double(4.4482222f) : 1.0;
    for (int n = 1; n <= SIZCOM.NNODE; ++n) nodes_.emplace(NODCOM.NODNUM(n), n);
    from_ = counts();
  }

  void pass1();
  void after_pass1();
  void pass2();
  void pass3();
  void make_geometries();
  void print() const;
  const ModelCounts& from() const { return from_; }
  static ModelCounts counts() { return {SIZCOM.NNODE, SIZCOM.NELEM, SIZCOM.NMATE, SIZCOM.NGEOM}; }

 private:
  void joint(tw::card::Card& c, const std::string& line);
  void grup(tw::card::Card& c, const std::string& line);
  void sect(tw::card::Card& c, const std::string& line);
  void smem(tw::card::Card& c, const std::string& line);
  void defaults(tw::card::Card& c, const std::string& line);
  void member(tw::card::Card& c, const std::string& line);
  void nonstr(tw::card::Card& c, const std::string& line);

  /// Node row of joint J; 0 after error 9 for the member from A to B.
  int node_of(int j, int a, int b) const {
    auto it = nodes_.find(j);
    if (it != nodes_.end()) return it->second;
    VSKMSG(9, j, a, b, "", "");
    return 0;
  }
  int material_of(int g);
  bool append_element(int ia, int ib, int g, const int aux[5]);
  void note(int a, int b, int code);

  double length_ = 1.0, inch_ = 1.0, force_ = 1.0;
  double density_ = 0.0;  ///< steel mass density in the job's units
  int first_material_ = 0;  ///< materials are searched from the row after this one
  int steel_ = 0;           ///< row of the default steel material
  ModelCounts from_;
  std::unordered_map<int, int> nodes_;  ///< user node number -> first row
  std::string prev_joint_ = std::string(4, ' ');
  std::string prev_grup_;
};

void Reader::pass1() {
  each_card([this](const std::string& line, Word w) {
    tw::card::Card c(line, false);
    switch (w) {
      case Word::Joint: joint(c, line); break;
      case Word::Grup: grup(c, line); break;
      case Word::Sect: sect(c, line); break;
      case Word::Smem: smem(c, line); break;
      case Word::Defaults: defaults(c, line); break;
      case Word::Iunits: VSKCRD(line); break;
      default: break;
    }
  });
}

void Reader::joint(tw::card::Card& c, const std::string& line) {
  // A card repeating the joint field of the previous JOINT card (a joint's
  // continuation, or a heading without a number) adds nothing.
  const std::string field = c.columns(7, 10);
  if (field == prev_joint_) return;
  prev_joint_ = field;
  if (blank(field)) return;  // a heading
  const int num = c.integer(kJointNum);
  double x[3], dx[3];
  for (int k = 0; k < 3; ++k) x[k] = c.real(kJointXyz[k]);
  for (int k = 0; k < 3; ++k) dx[k] = c.real(kJointOff[k]);
  if (c.bad_field() != 0) {
    tw::deck::report_bad_card(line, c.bad_field());
    return;
  }
  if (nodes_.count(num) != 0) {
    VSKMSG(1, num, 0, 0, "", "");
    return;
  }
  if (SIZCOM.NNODE >= tw::model::kNodeRoom) {
    if (first_limit_report(8)) VSKMSG(8, SizCom::MAXNOD, 0, 0, "", "");
    return;
  }
  // Feet plus inches, then the job's length unit.
  const int n = ++SIZCOM.NNODE;
  NODCOM.NODNUM(n) = num;
  NODCOM.NODX(n) = (x[0] + dx[0] / 12.0) * length_;
  NODCOM.NODY(n) = (x[1] + dx[1] / 12.0) * length_;
  NODCOM.NODZ(n) = (x[2] + dx[2] / 12.0) * length_;
  nodes_.emplace(num, n);
}

void Reader::grup(tw::card::Card& c, const std::string& line) {
  const std::string label = c.columns(6, 8);
  if (blank(label)) return;  // a heading: no group without a label
  if (label == prev_grup_) {
    VSKMSG(6, 0, 0, 0, label, "");
    return;
  }
  prev_grup_ = label;
  const double d = c.real(kGrupDia, kDiaDecimals);
  const double t = c.real(kGrupThk, kThkDecimals);
  const double de = c.real(kGrupEfd);
  if (c.bad_field() != 0) {
    tw::deck::report_bad_card(line, c.bad_field());
    return;
  }
  if (VSKCOM.NGRUP >= VskCom::MAXGRP) {
    if (first_limit_report(2)) VSKMSG(2, VskCom::MAXGRP, 0, 0, "", "");
    return;
  }
  const int g = ++VSKCOM.NGRUP;
  VSKCOM.NGRPU = g;
  VSKCOM.GRPLBL(g) = label;
  VSKCOM.GRPSEC(g) = c.columns(10, 16);
  VSKCOM.GRPDIA(g) = d;
  VSKCOM.GRPTHK(g) = t;
  VSKCOM.GRPFLD(g) = flood_code(col(c, 70));
  VSKCOM.GRPEFD(g) = de;
  VSKCOM.GRPSAF(g) = 0.0;
  VSKCOM.GRPDRV(g) = 0;
  VSKCOM.GRPMAT(g) = 0;
}

void Reader::sect(tw::card::Card& c, const std::string& line) {
  const std::string label = c.columns(6, 12);
  if (blank(label)) return;
  const double area = c.real(kSectArea);
  double dim[4];
  for (int k = 0; k < 4; ++k) dim[k] = c.real(kSectDim[k]);
  if (c.bad_field() != 0) {
    tw::deck::report_bad_card(line, c.bad_field());
    return;
  }
  if (VSKCOM.NSECT >= VskCom::MAXSEC) {
    if (first_limit_report(3)) VSKMSG(3, VskCom::MAXSEC, 0, 0, "", "");
    return;
  }
  const int s = ++VSKCOM.NSECT;
  VSKCOM.SECLBL(s) = label;
  VSKCOM.SECTYP(s) = c.columns(16, 18);
  VSKCOM.SECARE(s) = area;
  for (int k = 1; k <= 4; ++k) VSKCOM.SECDIM(k, s) = dim[k - 1];
}

void Reader::smem(tw::card::Card& c, const std::string& line) {
  // A heading without values would be an entry of key 0 that every group
  // without an effective diameter matches.
  if (blank(c.columns(11, 30))) return;
  double v[4];
  for (int k = 0; k < 4; ++k) v[k] = c.real(kSmem[k]);
  if (c.bad_field() != 0) {
    tw::deck::report_bad_card(line, c.bad_field());
    return;
  }
  if (VSKCOM.NSMEM >= VskCom::MAXSMM) {
    if (first_limit_report(4)) VSKMSG(4, VskCom::MAXSMM, 0, 0, "", "");
    return;
  }
  const int s = ++VSKCOM.NSMEM;
  VSKCOM.SMMKEY(s) = v[0];
  VSKCOM.SMMDIA(s) = v[1] * 12.0;  // feet to inches
  VSKCOM.SMMCD(s) = v[2];
  VSKCOM.SMMCA(s) = v[3];
}

void Reader::defaults(tw::card::Card& c, const std::string& line) {
  double v[5];
  for (int k = 0; k < 5; ++k) v[k] = c.real(kDefaults[k]);
  if (c.bad_field() != 0) {
    tw::deck::report_bad_card(line, c.bad_field());
    return;
  }
  double* target[5] = {&VSKCOM.VJACK, &VSKCOM.VDENS, &VSKCOM.VDRAG, &VSKCOM.VADDM, &VSKCOM.VGRAV};
  for (int k = 0; k < 5; ++k)
    if (v[k] != 0.0) *target[k] = v[k];
}

void Reader::after_pass1() {
  // The steel mass density: lb/ft^3 over ft/s^2 is slug/ft^3, and the force
  // and length factors take it to kg/m^3 in a METRIC job.
  density_ = VSKCOM.VJACK * VSKCOM.VDENS / VSKCOM.VGRAV * force_ / (length_ * length_ * length_ * length_);
  first_material_ = SIZCOM.NMATE;
  if (SIZCOM.NMATE >= SizCom::MAXMAT - 1) {
    if (first_limit_report(0)) MSGIND(7, SizCom::MAXMAT, 0);
  } else {
    steel_ = ++SIZCOM.NMATE;
    MATCOM.MATNUM(steel_) = -1;
    MATCOM.MATVAL(steel_) = density_;
    MATCOM.MATVL2(steel_) = 0.0;
  }
  for (int g = 1; g <= VSKCOM.NGRUP; ++g) {
    if (!blank(VSKCOM.GRPSEC(g))) CALEQT(VSKCOM.GRPSEC(g), VSKCOM.GRPLBL(g), VSKCOM.GRPDIA(g), VSKCOM.GRPTHK(g));
    set_area_factor(g);
  }
}

int Reader::material_of(int g) {
  // A group whose steel is carried by its material (area factor above 0) has
  // a material of the factor times the density; the others the default steel.
  if (!(VSKCOM.GRPSAF(g) > 0.0)) return steel_;
  if (VSKCOM.GRPMAT(g) == 0) {
    int m = 0;
    FNDMAT(VSKCOM.GRPSAF(g) * density_, first_material_, m);
    VSKCOM.GRPMAT(g) = m;
  }
  return VSKCOM.GRPMAT(g);
}

bool Reader::append_element(int ia, int ib, int g, const int aux[5]) {
  if (SIZCOM.NELEM >= tw::model::kElementRoom) {
    if (first_limit_report(10)) VSKMSG(10, SizCom::MAXELE, 0, 0, "", "");
    return false;
  }
  const int e = ++SIZCOM.NELEM;
  // The geometry of group g is made after the last pass, in group order.
  const int top[6] = {ia, ib, 0, material_of(g), from_.geometries + g, ELT_TUBE};
  for (int k = 1; k <= 6; ++k) ELMCOM.ELMTOP(k, e) = top[k - 1];
  ELMCOM.ELMNUM(e) = 0;
  ELMCOM.ELMREF(e) = 0;
  for (int k = 1; k <= 5; ++k) ELMCOM.ELMAUX(k, e) = aux[k - 1];
  ELMCOM.NETYP(ELT_TUBE, 1) += 1;
  return true;
}

void Reader::note(int a, int b, int code) {
  if (VSKCOM.NNOTE >= VskCom::MAXNOT) {
    ++VSKCOM.NNOTEX;
    return;
  }
  const int k = ++VSKCOM.NNOTE;
  VSKCOM.NOTMEM(1, k) = a;
  VSKCOM.NOTMEM(2, k) = b;
  VSKCOM.NOTMEM(3, k) = code;
}

void Reader::pass2() {
  each_card([this](const std::string& line, Word w) {
    if (w != Word::Member) return;
    tw::card::Card c(line, false);
    member(c, line);
  });
}

void Reader::member(tw::card::Card& c, const std::string& line) {
  if (blank(c.columns(8, 15))) return;
  const int a = c.integer(kMembA), b = c.integer(kMembB);
  double de = c.real(kMembEfd);
  if (c.bad_field() != 0) {
    tw::deck::report_bad_card(line, c.bad_field());
    return;
  }
  char flood = flood_code(col(c, 80));
  const int ia = node_of(a, a, b), ib = node_of(b, a, b);
  if (ia == 0 || ib == 0) return;
  int g = 0;
  FNDGRP(1, a, b, c.columns(17, 19), de, flood, 0.0, 0.0, VskCom::MAXGRP, g);
  if (g == 0) return;
  // A negative effective diameter (note 1, "*") and flood code 3 (note 3,
  // "#") are noted; a member with both (note 2) is skipped.
  const bool negative = de < 0.0, no_wall = flood == '3';
  if (negative || no_wall) note(a, b, negative && no_wall ? 2 : negative ? 1 : 3);
  if (negative && no_wall) return;
  const int aux[5] = {0, 0, 0, 0, 0};
  if (append_element(ia, ib, g, aux)) STSCOM.NSTREL += 1;
}

void Reader::pass3() {
  each_card([this](const std::string& line, Word w) {
    if (w != Word::Nonstr) return;
    tw::card::Card c(line, false);
    nonstr(c, line);
  });
}

void Reader::nonstr(tw::card::Card& c, const std::string& line) {
  if (blank(c.columns(8, 15))) return;
  const int a = c.integer(kNonA), b = c.integer(kNonB), inc = c.integer(kNonInc);
  int repeats = c.integer(kNonRep);
  int count = c.integer(kNonCnt);
  const double d = c.real(kNonDia, kDiaDecimals);
  const double t = c.real(kNonThk, kThkDecimals);
  double seg[3];
  for (int k = 0; k < 3; ++k) seg[k] = c.real(kNonSeg[k]);
  const int target1 = c.integer(kNonTarget1), target2 = c.integer(kNonTarget2);
  if (c.bad_field() != 0) {
    tw::deck::report_bad_card(line, c.bad_field());
    return;
  }
  if (repeats < 1) repeats = 1;
  if (count < 1) count = 1;
  const std::string label = c.columns(22, 24);
  const char load = col(c, 27), proj = col(c, 71);
  const char flood_in = flood_code(col(c, 80));
  // Without a group the card's own tube needs both its diameter and thickness.
  if (blank(label) && !(d > 0.0 && t > 0.0)) {
    VSKMSG(7, 0, a, b, "", "");
    return;
  }
  if (seg[0] != 0.0 || seg[1] != 0.0 || seg[2] != 0.0) VSKMSG(33, 0, a, b, "", "");
  bool refused = false;
  if (load != 'M' && load != ' ') {
    VSKMSG(15, 0, a, b, std::string(1, load), "");
    refused = true;
  }
  if (proj != ' ' && proj != 'P') {
    VSKMSG(16, 0, a, b, std::string(1, proj), "");
    refused = true;
  }
  if (load == 'M' && target1 * target2 < 1) {
    VSKMSG(17, 0, a, b, "", "");
    refused = true;
  }
  if (refused) return;
  // Joint loads, unless the load type M asks for a projection on the member
  // joining the targets: proportional for projection type P, else orthogonal.
  const int kind = load == 'M' ? (proj == 'P' ? 2 : 3) : 1;
  for (int r = 0; r < repeats; ++r) {
    const int ja = a + r * inc, jb = b + r * inc;
    const int t1 = target1 != 0 ? target1 + r * inc : 0;
    const int t2 = target2 != 0 ? target2 + r * inc : 0;
    const int ia = node_of(ja, ja, jb), ib = node_of(jb, ja, jb);
    if (ia == 0 || ib == 0) continue;
    double de = 0.0;
    char flood = flood_in;
    int g = 0;
    FNDGRP(2, ja, jb, label, de, flood, d, t, VskCom::MAXGRP, g);
    if (g == 0) continue;
    int iproj = kind, jt1 = 0, jt2 = 0;
    PRJLOD(1, iproj, ELT_TUBE, t1, t2, ja, jb, jt1, jt2);
    const int aux[5] = {0, iproj, 1, jt1, jt2};
    for (int k = 0; k < count; ++k)
      if (!append_element(ia, ib, g, aux)) return;
  }
}

void Reader::make_geometries() {
  const double tiny = double(0.001f);
  for (int g = 1; g <= VSKCOM.NGRPU; ++g) {
    if (SIZCOM.NGEOM >= tw::model::kGeometryRoom) {
      // The elements of the groups left without a geometry refer to none.
      if (first_limit_report(9)) MSGIND(9, SizCom::MAXGEO, 0);
      for (int e = from_.elements + 1; e <= SIZCOM.NELEM; ++e)
        if (ELMCOM.ELMTOP(5, e) > SIZCOM.NGEOM) ELMCOM.ELMTOP(5, e) = 0;
      return;
    }
    double d = VSKCOM.GRPDIA(g), t = VSKCOM.GRPTHK(g);
    const double de = VSKCOM.GRPEFD(g);
    const char flood = VSKCOM.GRPFLD(g);
    // The default coefficients, scaled to the effective diameter: CD by
    // r = De / D, CA by r^2.
    double cd = VSKCOM.VDRAG, ca = VSKCOM.VADDM;
    if (de > 0.0 && d > 0.0) {
      const double r = de / d;
      cd *= r;
      ca *= r * r;
    }
    // An SMEM entry of the same effective diameter replaces them, scaled to
    // its replacement diameter.
    if (d > 0.0) {
      for (int s = 1; s <= VSKCOM.NSMEM; ++s) {
        if (static_cast<long>(VSKCOM.SMMKEY(s) + 0.1) != static_cast<long>(de + 0.1)) continue;
        const double r = VSKCOM.SMMDIA(s) / d;
        cd = VSKCOM.SMMCD(s) * r;
        ca = VSKCOM.SMMCA(s) * r * r - 1.0;
        break;
      }
    }
    // A group whose steel is carried by its material: a solid rod of one inch
    // with next to no drag and added mass.
    if (de < 0.0 || flood == ' ') {
      cd = ca = tiny;
      d = 1.0;
      t = 0.5;
    }
    const int row = ++SIZCOM.NGEOM;
    GEOCOM.GEONUM(row) = g;
    GEOCOM.GEOTYP(row) = ELT_TUBE;
    const double p[7] = {d * inch_, flood == '3' ? 0.0 : t * inch_, flood == '2' ? 1.0 : 0.0, 0.0, 0.0, cd, ca};
    for (int k = 1; k <= 7; ++k) GEOCOM.GEOPAR(row, k) = p[k - 1];
    GEOCOM.GEOXTR(1, row) = 0.0;
    GEOCOM.GEOXTR(2, row) = 0.0;
  }
}

void Reader::print() const {
  print_defaults();
  // A group overflow leaves groups without a geometry: no table then.
  const bool overflow = (VSKCOM.LIMMSG & ((1 << 2) | (1 << 11))) != 0;
  if (!overflow) print_correspondence(from_.geometries + 1, SIZCOM.NGEOM);
  print_noted();
}

}  // namespace

void RDVOSK() {
  const int ivosk = optflg(OPT_STARS);
  const int level = tw::trace_level("RDVOSK  ");
  if (level > 0) trace_start(ivosk);
  if (ivosk == 0) return;

  // A new reading: the work lists start empty (the message page stays as it is).
  const int page = VSKCOM.IVSKPG;
  VSKCOM = VskCom{};
  VSKCOM.IVSKPG = page;
  forget_lookups();

  Reader reader;
  reader.pass1();
  reader.after_pass1();
  reader.pass2();
  reader.pass3();
  reader.make_geometries();
  reader.print();
  if (level > 0) trace_diagnostics(reader.from(), Reader::counts());
}
