// The group, section and material helpers of the VOSK reader: equivalent
// tubes of sections, group look-up with member overrides, materials by
// density.
#include <bit>
#include <cmath>
#include <cstdio>
#include <string>
#include <unordered_map>

#include "common/matcom.h"
#include "common/sizcom.h"
#include "common/vskcom.h"
#include "framework/text.h"
#include "main/messages.h"
#include "model/vosk.h"

namespace tw::vosk {

char flood_code(char c) { return c == '0' ? '1' : c; }

bool first_limit_report(int num) {
  const int32_t bit = int32_t{1} << num;
  if ((VSKCOM.LIMMSG & bit) != 0) return false;
  VSKCOM.LIMMSG |= bit;
  return true;
}

void set_area_factor(int g) {
  const double d = VSKCOM.GRPDIA(g), t = VSKCOM.GRPTHK(g);
  const bool steel_only = VSKCOM.GRPEFD(g) < 0.0 || VSKCOM.GRPFLD(g) == ' ';
  VSKCOM.GRPSAF(g) = steel_only ? d * d - (d - 2.0 * t) * (d - 2.0 * t) : 0.0;
}

namespace {

/// Look-up of groups by what identifies them, so that a member finds its
/// group without a search of the list.  It follows the rows of VSKCOM in
/// order and starts again when the list is shorter than what it covers (a new
/// reading); a row found is checked against the key before it is used.
struct GroupIndex {
  int covered = 0;
  std::unordered_map<std::string, int> rows;
};
GroupIndex g_index;

std::string bits(double v) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(std::bit_cast<uint64_t>(v)));
  return buf;
}

/// A group of a GRUP card: by its label (the first card wins).
std::string base_key(std::string_view label) { return "B" + tw::padded(label, 3); }
/// A group derived from one of label LABEL by the overrides DE and FLOOD.
std::string derived_key(std::string_view label, double de, char flood) {
  return "D" + tw::padded(label, 3) + bits(de) + flood;
}
/// A "***" group of a NONSTR card: by its diameter, thickness and flood code.
std::string star_key(double d, double t, char flood) { return "S" + bits(d) + bits(t) + flood; }

std::string key_of_row(int g) {
  if (g <= VSKCOM.NGRUP) return base_key(VSKCOM.GRPLBL(g));
  if (VSKCOM.GRPDRV(g) == 1) return derived_key(VSKCOM.GRPLBL(g), VSKCOM.GRPEFD(g), VSKCOM.GRPFLD(g));
  return star_key(VSKCOM.GRPDIA(g), VSKCOM.GRPTHK(g), VSKCOM.GRPFLD(g));
}

void sync_index() {
  if (g_index.covered > VSKCOM.NGRPU) {
    g_index.rows.clear();
    g_index.covered = 0;
  }
  for (int g = g_index.covered + 1; g <= VSKCOM.NGRPU; ++g) g_index.rows.emplace(key_of_row(g), g);
  g_index.covered = VSKCOM.NGRPU;
}

int find_row(const std::string& key) {
  sync_index();
  auto it = g_index.rows.find(key);
  if (it == g_index.rows.end() || it->second > VSKCOM.NGRPU || key_of_row(it->second) != key) return 0;
  return it->second;
}

/// Appends a copy of row FROM (or a blank row when FROM is 0); 0 when the list is full.
int append_group(int from, int maxgrp, int ja, int jb) {
  if (VSKCOM.NGRPU >= maxgrp || VSKCOM.NGRPU >= VskCom::MAXGRP) {
    if (first_limit_report(11)) VSKMSG(11, maxgrp, ja, jb, "", "");
    return 0;
  }
  const int g = ++VSKCOM.NGRPU;
  VSKCOM.GRPLBL(g) = from > 0 ? VSKCOM.GRPLBL(from) : std::string(3, ' ');
  VSKCOM.GRPSEC(g) = from > 0 ? VSKCOM.GRPSEC(from) : std::string(7, ' ');
  VSKCOM.GRPDIA(g) = from > 0 ? VSKCOM.GRPDIA(from) : 0.0;
  VSKCOM.GRPTHK(g) = from > 0 ? VSKCOM.GRPTHK(from) : 0.0;
  VSKCOM.GRPFLD(g) = from > 0 ? VSKCOM.GRPFLD(from) : ' ';
  VSKCOM.GRPEFD(g) = from > 0 ? VSKCOM.GRPEFD(from) : 0.0;
  VSKCOM.GRPSAF(g) = 0.0;
  VSKCOM.GRPDRV(g) = 0;
  VSKCOM.GRPMAT(g) = 0;
  return g;
}

}  // namespace

void forget_lookups() {
  g_index.rows.clear();
  g_index.covered = 0;
}

EquivalentTube equivalent_tube(std::string_view shape, double area, const std::array<double, 4>& dim) {
  const double d1 = dim[0], d2 = dim[1], d3 = dim[2], d4 = dim[3];
  const std::string s = tw::padded(shape, 3);
  EquivalentTube r;
  double a = area;
  // The solid rod of area A: D = 2 sqrt(A / pi), T = D / 2.
  auto rod = [&] {
    if (a < 0.0) return;
    r.d = 2.0 * std::sqrt(a / kPi);
    r.t = r.d / 2.0;
  };
  // The wall of a tube of outer diameter D with area A: pi/4 (D^2 - (D - 2T)^2) = A.
  auto tube = [&](double d) {
    r.d = d;
    const double inner2 = d * d - 4.0 * a / kPi;
    r.t = inner2 >= 0.0 ? (d - std::sqrt(inner2)) / 2.0 : 0.0;
  };
  if (s.compare(0, 2, "WF") == 0) {
    if (!(a > 0.0)) a = 2.0 * d1 * d2 + (d3 - 2.0 * d2) * d4;
    rod();
  } else if (s == "PRI") {
    if (!(a > 0.0)) a = d1 * d3;
    rod();
  } else if (s == "BOX") {
    if (!(a > 0.0)) a = d1 * d3 - (d1 - 2.0 * d4) * (d3 - 2.0 * d2);
    if (!(d1 > 0.0) || !(d3 > 0.0)) {
      r.solid_rod = true;
      rod();
    } else {
      tube(2.0 * std::sqrt(d1 * d3 / kPi));
    }
  } else if (s == "TUB") {
    if (!(a > 0.0)) a = kQuarterPi * (d1 * d1 - (d1 - 2.0 * d2) * (d1 - 2.0 * d2));
    if (!(d1 > 0.0)) {
      r.solid_rod = true;
      rod();
    } else {
      tube(d1);
    }
  } else {
    r.bad_shape = true;
    return r;
  }
  r.bad = a < 0.0 || !(r.d > 0.0) || !(r.t > 0.0);
  if (r.bad) r.d = r.t = 0.0;
  return r;
}

}  // namespace tw::vosk

void CALEQT(std::string_view sect, std::string_view grup, double& d, double& t) {
  const std::string label = tw::padded(sect, 7);
  int s = 0;
  for (int k = 1; k <= VSKCOM.NSECT; ++k) {
    if (VSKCOM.SECLBL(k) == label) {
      s = k;
      break;
    }
  }
  if (s == 0) {
    VSKMSG(12, 0, 0, 0, label, grup);
    return;
  }
  const std::array<double, 4> dim = {VSKCOM.SECDIM(1, s), VSKCOM.SECDIM(2, s), VSKCOM.SECDIM(3, s),
                                     VSKCOM.SECDIM(4, s)};
  const tw::vosk::EquivalentTube tube = tw::vosk::equivalent_tube(VSKCOM.SECTYP(s), VSKCOM.SECARE(s), dim);
  if (tube.bad_shape) {
    VSKMSG(14, 0, 0, 0, VSKCOM.SECTYP(s), label);
    return;
  }
  if (tube.solid_rod) VSKMSG(32, 0, 0, 0, label, grup);
  if (tube.bad) {
    VSKMSG(13, 0, 0, 0, label, grup);
    return;
  }
  d = tube.d;
  t = tube.t;
}

void FNDGRP(int kind, int ja, int jb, std::string_view label, double& de, char& flood, double d, double t,
            int maxgrp, int& ig) {
  using namespace tw::vosk;
  ig = 0;
  const std::string lbl = tw::padded(label, 3);
  if (kind == 2 && lbl == "   ") {
    // A NONSTR without a group label: the "***" group of its own diameter and thickness.
    const char fl = flood;
    int g = find_row(star_key(d, t, fl));
    if (g == 0) {
      g = append_group(0, maxgrp, ja, jb);
      if (g == 0) return;
      VSKCOM.GRPLBL(g) = "***";
      VSKCOM.GRPDIA(g) = d;
      VSKCOM.GRPTHK(g) = t;
      VSKCOM.GRPFLD(g) = fl;
      set_area_factor(g);
    }
    ig = g;
    de = VSKCOM.GRPEFD(g);
    flood = VSKCOM.GRPFLD(g);
    return;
  }
  const int base = find_row(base_key(lbl));
  if (base == 0) {
    VSKMSG(5, 0, ja, jb, lbl, "");
    return;
  }
  // An override is a non-zero effective diameter or a non-blank flood code.
  const double want_de = de != 0.0 ? de : VSKCOM.GRPEFD(base);
  const char want_fl = flood != ' ' ? flood : VSKCOM.GRPFLD(base);
  int g = base;
  if (want_de != VSKCOM.GRPEFD(base) || want_fl != VSKCOM.GRPFLD(base)) {
    g = find_row(derived_key(lbl, want_de, want_fl));
    if (g == 0) {
      g = append_group(base, maxgrp, ja, jb);
      if (g == 0) return;
      VSKCOM.GRPEFD(g) = want_de;
      VSKCOM.GRPFLD(g) = want_fl;
      VSKCOM.GRPDRV(g) = 1;
      set_area_factor(g);
    }
  }
  ig = g;
  de = VSKCOM.GRPEFD(g);
  flood = VSKCOM.GRPFLD(g);
}

void FNDMAT(double value, int istart, int& index) {
  const double tol = double(0.001f);
  for (int m = std::max(istart, 0) + 1; m <= SIZCOM.NMATE; ++m) {
    if (std::fabs(MATCOM.MATVAL(m) - value) <= tol) {
      index = m;
      return;
    }
  }
  // Row MAXMAT stays free for the scratch material, as in deck 3.
  if (SIZCOM.NMATE >= SizCom::MAXMAT - 1) {
    if (tw::vosk::first_limit_report(0)) MSGIND(7, SizCom::MAXMAT, 0);
    index = 0;
    return;
  }
  const int m = ++SIZCOM.NMATE;
  MATCOM.MATNUM(m) = (m > 1 ? MATCOM.MATNUM(m - 1) : 0) - 1;
  MATCOM.MATVAL(m) = value;
  MATCOM.MATVL2(m) = 0.0;
  index = m;
}

void VSKCRD(std::string_view /*card*/) {}
