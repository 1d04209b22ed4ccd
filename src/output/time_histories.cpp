// The time-history unit of a launch: the print-node records of every step
// and the three end-of-run tables read back from it.
//
// The records carry no kind; a reader knows each from its place in the
// step and checks its length (the three kinds differ), and for a node record
// its node and structure too.  A stream that disagrees ends the table with a
// counted warning, so that a run never ends in a read error or a table of
// misread values.
#include "output/time_histories.h"

#include <algorithm>
#include <string>

#include "common/lstcom.h"
#include "common/nodcom.h"
#include "common/prtcom.h"
#include "common/stpcom.h"
#include "common/unitcom.h"
#include "common/wrncom.h"
#include "framework/fortran_format.h"
#include "framework/units.h"
#include "main/headers.h"
#include "numerics/node_transforms.h"

namespace {

using tw::output::HistoryLayout;
using tw::units::RecordReader;

void blank_line(int u) { tw::units::write_line(u, ""); }

enum class Kind { Node, Ballast, Hook };

/// The step's records in their order: for each, its kind, its structure
/// (1-3) and its ordinal among the records of that kind and structure.
struct Slot {
  Kind kind;
  int structure;
  int ordinal;
};

std::vector<Slot> step_slots(const HistoryLayout& l) {
  std::vector<Slot> s;
  for (std::size_t j = 0; j < l.node_index.size(); ++j)
    s.push_back({Kind::Node, l.node_structure[j], static_cast<int>(j) + 1});
  for (int is = 1; is <= 3; ++is) {
    if (l.ballast[is - 1]) s.push_back({Kind::Ballast, is, 1});
    if (is <= 2)
      for (int k = 1; k <= l.hooks[is - 1]; ++k) s.push_back({Kind::Hook, is, k});
  }
  return s;
}

std::size_t length_of(Kind k) {
  switch (k) {
    case Kind::Node: return tw::output::kThnodeBytes;
    case Kind::Ballast: return tw::output::kThballBytes;
    case Kind::Hook: return tw::output::kThhookBytes;
  }
  return 0;
}

/// Reads the records of step STEP from the time-history unit and hands each
/// to SEEN(slot, record).  Returns false, after the warning, when a record is
/// missing or is not the one its place calls for.
template <class F>
bool read_step(const HistoryLayout& l, const std::vector<Slot>& slots, int step, F&& seen) {
  RecordReader r;
  for (const Slot& s : slots) {
    bool ok = tw::units::read_record(UNITCOM.NSD3, r) == 0 && r.size() == length_of(s.kind);
    if (ok && s.kind == Kind::Node) {
      const std::size_t j = static_cast<std::size_t>(s.ordinal - 1);
      ok = r.i4() == l.node_index[j] && r.i4() == l.node_structure[j];
      r.reset();
    }
    if (!ok) {
      tw::fmt::print(UNITCOM.NPRT, "(' **** WARNING **** TIME HISTORY RECORDS OUT OF STEP - TABLE ENDED AT STEP',I6)",
                     {step});
      ++WRNCOM.NWARN;
      return false;
    }
    seen(s, r);
  }
  return true;
}

void node_title(int u) {
  tw::fmt::print(u, "(A)", {" "});
  tw::fmt::print(u, "(20X,'* * * * T I M E   H I S T O R Y ','  O F   S P E C I F I E D   N O D E S * * * *')", {});
  tw::fmt::print(u, "(28X,31('- '))", {});
  blank_line(u);
  tw::fmt::print(u, "(41X,'POSITION',22X,'VELOCITY',20X,'ACCELERATION')", {});
  tw::fmt::print(u, "(5X,'TIME',5X,'NODE',' STRUCTURE   ',3(5X,'X',9X,'Y',9X,'Z',4X))", {});
  tw::fmt::print(u, "(1X,120('-'))", {});
  blank_line(u);
}

void ballast_title(int u) {
  tw::fmt::print(u, "(A)", {" "});
  tw::fmt::print(u,
                 "(20X,'* * * * T I M E   H I S T O R Y ','  O F   T O T A L   B A L L A S T   F O R C E S',"
                 "' * * * *')",
                 {});
  tw::fmt::print(u, "(20X,44('- '))", {});
  blank_line(u);
}

void hook_title(int u) {
  tw::fmt::print(u, "(A)", {" "});
  tw::fmt::print(u,
                 "(18X,' * * * * T I M E   H I S T O R Y ','  O F   C R A N E   H O O K   L O A D S',' * * * *')",
                 {});
  tw::fmt::print(u, "(19X,40('- '))", {});
  blank_line(u);
  tw::fmt::print(u, "(18X,'CRANE')", {});
  tw::fmt::print(u, "(19X,'HOOK',4X,'NODE',8X,'X',14X,'Y',14X,'Z',14X,'X',14X,'Y',14X,'Z')", {});
  tw::fmt::print(u,
                 "(7X,'TIME',6X,'NUMBER',3X,'NUMBER',5X,'FORCE',2(10X,'FORCE'),10X,'MOMENT',2(9X,'MOMENT'))",
                 {});
  blank_line(u);
  blank_line(u);
}

}  // namespace

void WRPNOD() {
  for (int j = 1; j <= StpCom::MAXPRN && STPCOM.PRNIDX(j) != 0; ++j) {
    const int n = STPCOM.PRNIDX(j), is = STPCOM.PRNSTR(j);
    double p[3] = {0, 0, 0}, v[6] = {0, 0, 0, 0, 0, 0}, a[6] = {0, 0, 0, 0, 0, 0};
    NODPVA(n, is, p, v, a);
    tw::units::RecordWriter w;
    w.i4(n).i4(is).r8(LSTCOM.TIMNOW);
    for (double x : p) w.r8(x);
    for (int k = 0; k < 3; ++k) w.r8(v[k]);
    for (int k = 0; k < 3; ++k) w.r8(a[k]);
    tw::units::write_record(UNITCOM.NSD3, w);
  }
}

void PRNODH() { tw::output::print_node_history(tw::output::history_layout()); }
void PRBALL() { tw::output::print_ballast_history(tw::output::history_layout()); }
void PRHOOK() { tw::output::print_hook_history(tw::output::history_layout()); }

namespace tw::output {

HistoryLayout history_layout() {
  HistoryLayout l;
  for (int j = 1; j <= StpCom::MAXPRN && STPCOM.PRNIDX(j) != 0; ++j) {
    l.node_index.push_back(STPCOM.PRNIDX(j));
    l.node_structure.push_back(STPCOM.PRNSTR(j));
  }
  // The driver writes a ballast record for every structure with flooded
  // members, the second barge's too.
  for (int is = 1; is <= 3; ++is) l.ballast[is - 1] = STPCOM.NFLCUR(is) != 0;
  return l;
}

void print_node_history(const HistoryLayout& l) {
  if (l.node_index.empty()) return;
  const int u = UNITCOM.NPRT;
  const int interval = std::max(PRTCOM.PRTINT, 1);
  const std::vector<Slot> slots = step_slots(l);
  tw::units::rewind(UNITCOM.NSD3);
  NEWPAG();
  node_title(u);
  int lines = 6;
  for (int i = 1; i <= STPCOM.NSTEP; ++i) {
    const bool printed = (i - 1) % interval == 0 || i == STPCOM.NSTEP;
    bool first = true;
    const bool ok = read_step(l, slots, i, [&](const Slot& s, RecordReader& r) {
      if (!printed || s.kind != Kind::Node) return;
      const int n = r.i4(), is = r.i4();
      const double t = r.r8();
      std::vector<tw::fmt::Arg> args;
      if (first) args.emplace_back(t);
      args.emplace_back(NODCOM.NODNUM(n));
      args.emplace_back(is);
      for (int k = 0; k < 9; ++k) args.emplace_back(r.r8());
      tw::fmt::print(u, first ? "(1X,F8.2,I8,I6,7X,9F10.3)" : "(9X,I8,I6,7X,9F10.3)", args);
      first = false;
      // The count runs odd after a row, so a page starts once it passes 48.
      if (++lines >= 48) {
        NEWPAG();
        node_title(u);
        lines = 7;
      }
      tw::fmt::print(u, "(A)", {" "});
      ++lines;
    });
    if (!ok) return;
  }
}

void print_ballast_history(const HistoryLayout& l) {
  if (!l.ballast[0] && !l.ballast[1]) return;
  const int u = UNITCOM.NPRT;
  const std::vector<Slot> slots = step_slots(l);
  tw::units::rewind(UNITCOM.NSD3);
  NEWPAG();
  ballast_title(u);
  tw::fmt::print(u, "(24X,'TIME',14X,'MASS',10X,'X-X MOMENT',8X,'Y-Y MOMENT',8X,'Z-Z MOMENT')", {});
  tw::fmt::print(u, "(24X,78('-'))", {});
  blank_line(u);
  int lines = 6;
  for (int i = 1; i <= STPCOM.NSTEP; ++i) {
    const bool ok = read_step(l, slots, i, [&](const Slot& s, RecordReader& r) {
      if (s.kind != Kind::Ballast || s.structure == 3) return;
      double b[4];
      for (double& x : b) x = r.r8();
      const double t = r.r8();
      if (s.structure == 1) {
        tw::fmt::print(u, "(A)", {" STRUCTURE ONE"});
      } else {
        blank_line(u);
        tw::fmt::print(u, "(A)", {" BOTH STRUCTURES"});
        blank_line(u);
      }
      tw::fmt::print(u, "(22X,F8.2,8X,E10.3,3(8X,E10.3))", {t, b[0], b[1], b[2], b[3]});
      if (s.structure != 1) return;
      lines += 2;
      if (lines >= 48) {
        tw::fmt::print(u, "(A)", {"1"});
        ballast_title(u);
        lines = 6;
      }
    });
    if (!ok) return;
  }
}

void print_hook_history(const HistoryLayout& l) {
  if (l.hooks[0] + l.hooks[1] == 0) return;
  const int u = UNITCOM.NPRT;
  const std::vector<Slot> slots = step_slots(l);
  tw::units::rewind(UNITCOM.NSD3);
  NEWPAG();
  hook_title(u);
  int lines = 8;
  for (int i = 1; i <= STPCOM.NSTEP; ++i) {
    const bool ok = read_step(l, slots, i, [&](const Slot& s, RecordReader& r) {
      if (s.kind != Kind::Hook) return;
      const int k = r.i4(), n = r.i4();
      double f[6];
      for (double& x : f) x = r.r8();
      const double t = r.r8();
      // Structure 1's hooks show the node's user number, structure 2's the
      // node field as it was written.
      const int node = s.structure == 1 && n >= 1 && n <= NodCom::ROOM ? NODCOM.NODNUM(n) : n;
      tw::fmt::print(u, "(5X,F8.2,5X,I4,4X,I4,4X,E10.3,5(5X,E10.3))", {t, k, node, f[0], f[1], f[2], f[3], f[4], f[5]});
      if (++lines > 48) {
        hook_title(u);
        lines = 8;
      }
    });
    if (!ok) return;
  }
}

}  // namespace tw::output
