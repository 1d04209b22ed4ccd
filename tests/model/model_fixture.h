// A deck-reader test bench: the data cards of a job are sorted into a
// sorted-card file by the deck sorter's own rules, the file becomes the card
// unit, the print and trace units go to files of a temporary folder, and the
// printed lines can be read back.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/area.h"
#include "common/crdcom.h"
#include "common/runcom.h"
#include "common/unitcom.h"
#include "common/wrncom.h"
#include "decks/options.h"
#include "framework/units.h"
#include "main/deck_sort.h"
#include "support/run_dir.h"

namespace tw::test {

class DeckBench : public ::testing::Test {
 protected:
  tw::test::RunDir dir{"model"};  // removed after TearDown has closed the units

  void SetUp() override {
    tw::units::close_all();
    tw::reset_all_areas();
    RUNCOM.NEWFRM = 4;
    open_new(UNITCOM.NPRT, "print.txt");
    open_new(UNITCOM.NTRC, "trace.txt");
  }
  void TearDown() override {
    tw::units::close_all();
    tw::reset_all_areas();
  }

  void open_new(int unit, const std::string& name) {
    tw::units::OpenMode m;
    m.disposition = tw::units::OpenMode::Disposition::New;
    ASSERT_EQ(tw::units::open(unit, (dir / name).string(), m), 0);
  }

  /// Sorts the data CARDS of a job (comma form when COMMA) into the sorted-card
  /// file, fills the deck records of CRDCOM and makes the file the card unit.
  /// The card unit is positioned at the header of deck FIRST_DECK.
  void load_cards(const std::vector<std::string>& cards, bool comma = false, int first_deck = 1) {
    RUNCOM.FREFMT = comma ? 1 : 0;
    std::vector<tw::cards::ClassedCard> classed;
    for (const std::string& c : cards) classed.push_back({tw::cards::CLASS_DATA, c});
    tw::cards::SortJob job;
    job.module = RUNCOM.IPROG;
    job.freefmt = comma;
    tw::cards::SortCounts counts;
    tw::cards::classify_cards(classed, job, counts);
    int nlaunch = 0;
    const std::vector<std::string> lines = tw::cards::sorted_lines(classed, counts, job, nlaunch);
    for (int d = 1; d <= NDECK; ++d)
      for (int j = 0; j < 3; ++j) CRDCOM.NDPOSN[d - 1][j] = counts.deck[static_cast<std::size_t>(d - 1)][j];
    tw::test::write_lines(dir / "inp_echo.txt", lines);
    tw::units::OpenMode m;
    m.disposition = tw::units::OpenMode::Disposition::Old;
    ASSERT_EQ(tw::units::open(UNITCOM.NSD8, (dir / "inp_echo.txt").string(), m), 0);
    UNITCOM.NCARD = UNITCOM.NSD8;
    // Skip the decks before FIRST_DECK: every deck of the module has its header line at least.
    std::string line;
    for (int d = 1; d < first_deck; ++d) {
      const int m = job.module >= 1 && job.module <= 4 ? job.module : 1;
      if (!tw::cards::deck_in_module(d, m) && CRDCOM.NDPOSN[d - 1][2] == 0) continue;
      tw::units::read_line(UNITCOM.NCARD, line, 0);
      for (int k = 0; k < CRDCOM.NDPOSN[d - 1][2]; ++k) tw::units::read_line(UNITCOM.NCARD, line, 0);
    }
  }

  /// Makes LINES, written as they stand, the sorted-card file on the card unit.
  void load_sorted(const std::vector<std::string>& lines) {
    tw::test::write_lines(dir / "inp_echo.txt", lines);
    tw::units::OpenMode m;
    m.disposition = tw::units::OpenMode::Disposition::Old;
    ASSERT_EQ(tw::units::open(UNITCOM.NSD8, (dir / "inp_echo.txt").string(), m), 0);
    UNITCOM.NCARD = UNITCOM.NSD8;
  }

  /// The lines printed so far.
  std::vector<std::string> printed() {
    tw::units::flush_all();
    return dir.lines("print.txt");
  }

  /// Number of printed lines that contain TEXT.
  int count_printed(const std::string& text) { return tw::test::count_lines_with(printed(), text); }

  static int nwarn() { return WRNCOM.NWARN; }
  static int nerr() { return UNITCOM.NERR; }
  static int nfatal() { return UNITCOM.NFATAL; }
};

/// A card with the keyword in columns 7-10 and FIELDS placed right-justified
/// (texts given with a leading '<' are left-justified) in their columns.
struct Col {
  int c1, c2;
  std::string text;
};
inline std::string card(const std::string& keyword, const std::vector<Col>& fields) {
  std::string s(80, ' ');
  s.replace(6, keyword.size(), keyword);
  for (const Col& f : fields) {
    const std::size_t w = static_cast<std::size_t>(f.c2 - f.c1 + 1);
    std::string t = f.text;
    bool left = !t.empty() && t[0] == '<';
    if (left) t = t.substr(1);
    if (t.size() > w) t = t.substr(0, w);
    std::string cell = left ? t + std::string(w - t.size(), ' ') : std::string(w - t.size(), ' ') + t;
    s.replace(static_cast<std::size_t>(f.c1 - 1), w, cell);
  }
  return s;
}

}  // namespace tw::test

namespace tw::test {

inline std::string node(int n, const std::string& x, const std::string& y, const std::string& z) {
  return card("NODE", {{16, 20, std::to_string(n)}, {21, 30, x}, {31, 40, y}, {41, 50, z}});
}
inline std::string stre(int e, int n1, int n2, int mat, int geo, const std::string& type = "<TUBE") {
  return card("STRE", {{12, 15, type}, {16, 20, std::to_string(e)}, {21, 25, std::to_string(n1)},
                       {26, 30, std::to_string(n2)}, {36, 40, std::to_string(mat)}, {41, 45, std::to_string(geo)}});
}
inline std::string mate(int m, const std::string& v1, const std::string& v2 = "") {
  return card("MATE", {{16, 20, std::to_string(m)}, {21, 30, v1}, {31, 40, v2}});
}
inline std::string geom(const std::string& type, int g, const std::vector<std::string>& p) {
  std::vector<Col> f = {{12, 15, "<" + type}, {16, 20, std::to_string(g)}};
  for (std::size_t k = 0; k < p.size(); ++k) f.push_back({21 + 10 * static_cast<int>(k), 30 + 10 * static_cast<int>(k), p[k]});
  return card("GEOM", f);
}
/// A deck-5 element card of keyword KW: type, number, the five fields.
inline std::string nse(const std::string& kw, const std::string& type, int e, const std::vector<int>& f,
                       const std::vector<Col>& extra = {}) {
  std::vector<Col> c = {{12, 15, "<" + type}, {16, 20, std::to_string(e)}};
  for (std::size_t k = 0; k < f.size(); ++k)
    c.push_back({21 + 5 * static_cast<int>(k), 25 + 5 * static_cast<int>(k), std::to_string(f[k])});
  for (const Col& x : extra) c.push_back(x);
  return card(kw, c);
}

}  // namespace tw::test
