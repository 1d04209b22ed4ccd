// PRCABL: the cable and crane-hook configurations of deck 14, in both
// modules: the line characteristics and the lines of every crane-hook
// sequence (the "combinations").  Nothing when deck 14 has no line or under
// NODL.
#include <algorithm>
#include <string>

#include "common/crncom.h"
#include "common/d14com.h"
#include "common/nodcom.h"
#include "common/sizcom.h"
#include "decks/options.h"
#include "decks/summaries.h"
#include "decks/summary_kit.h"
#include "decks/summary_layout.h"

namespace {

using namespace tw::summary;
using L = tw::summary::layout::Cables;

constexpr const char* kHeading = "* * * * C A B L E / M O O R I N G   L I N E   C O N F I G U R A T I O N S * * * * ";
constexpr int kNonLinear = 5;  ///< line type of an NLIN line

/// The line-type names by line type 1-5 (type 4 does not occur).
std::string type_name(int type) {
  static const char* const names[5] = {"CONST F/DIRN", "WINCH  CABLE", "LIN  ELASTIC", "            ", "NON - LINEAR"};
  return type >= 1 && type <= 5 ? names[type - 1] : "            ";
}

std::string group_name(int type) { return type == 1 ? " POLYNOMIAL " : type == 2 ? " SEA-BED SPR" : "            "; }

int user_node(int n) { return n >= 1 && n <= SIZCOM.NNODE ? NODCOM.NODNUM(n) : 0; }

void characteristics() {
  int rows = 0;
  for (int c = 1; c <= D14Com::MAXCHR; ++c) {
    if (D14COM.CHRTYP(c) == 0) continue;
    if (rows % L::kGroupsPerPage == 0) {
      new_page(kHeading);
      put(tw::summary::layout::kTitle, {"CABLE/HAWSER GROUP CHARACTERISTICS"});
      blank();
      put(L::group_head);
      blank();
    }
    ++rows;
    const auto& v = D14COM.CHRVAL;
    put(L::group, {c, group_name(D14COM.CHRTYP(c)), v(1, c), v(2, c), v(3, c), v(4, c), v(5, c)});
  }
}

/// The attachments table, a page at a time: COUNT is the lines on the page.
class Attachments {
 public:
  void line(const std::string& text) {
    if (count_ > L::kLinesPerPage) page();
    put_line(text);
    ++count_;
  }
  void page() {
    new_page(kHeading);
    put(tw::summary::layout::kTitle, {"CABLE ATTACHMENTS"});
    blank();
    put(L::line_head);
    count_ = 0;
  }

 private:
  int count_ = 0;
};

std::string cable_line(int l) {
  const auto& x = CRNCOM.LINIDX;
  const auto& v = CRNCOM.LINVAL;
  std::string s = tw::fmt::line(L::line, {l, x(5, l), type_name(CRNCOM.LINTYP(l)), x(1, l), user_node(x(2, l)), x(3, l),
                                          user_node(x(4, l)), x(7, l), v(6, l), v(3, l), v(4, l), v(5, l), v(2, l)});
  // A non-linear line's force follows its characteristic.
  if (CRNCOM.LINTYP(l) != kNonLinear) s += tw::fmt::line(L::force, {v(1, l)});
  return s;
}

void attachments() {
  Attachments t;
  t.page();
  const std::string blank7(7, ' ');
  const int nseq = std::clamp(CRNCOM.NCRSEQ, 0, CrnCom::MAXSEQ);
  for (int q = 1; q <= nseq; ++q) {
    t.line("");
    const std::string number = tw::fmt::line(L::sequence, {q});
    const int first = CRNCOM.LINFST(q), n = CRNCOM.LINSEQ(q);
    if (n <= 0) t.line(number + "   NO LINES FOR THIS CRANE HOOK SEQUENCE");
    for (int k = 0; k < n; ++k) {
      const int l = first + k;
      if (l < 1 || l > CrnCom::MAXLIN) break;
      t.line((k == 0 ? number : blank7) + cable_line(l));
    }
    t.line(std::string(L::kRule, '-'));
  }
}

}  // namespace

void PRCABL() {
  if (CRNCOM.NCRLIN <= 0 || optflg(OPT_NODL) == 1) return;
  characteristics();
  attachments();
}
