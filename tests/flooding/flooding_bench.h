// A bench for deck 13 and the flooding set-up: a small model put straight
// into the tables, the card builders of the deck's layouts, and a reader run
// over a sorted-card file that ends with the header of the next deck.
//
// Model (METRIC, LAUNCH, time table of 150 steps of 0.04 s):
//   nodes 101 (0,0,-10), 102 (0,0,2), 103 (10,0,0), 104 (22,0,0),
//         105 (0,5,0), 106 (0,5,12), 107 (13,0.6,0), 108 (13,0,5),
//         109 (16,0,0), 110 (16,0,5), 111 (0,0,14), 201 (50,0,0), 202 (60,0,0)
//   structure 1: e1 TUBE 101-102 (geometry 1), e2 TUBE 103-104 (geometry 2),
//                e3 PRIS 105-106-101 (geometry 4), e4 BEAM 105-106;
//   structure 2: e5 TUBE 201-202 (geometry 1)
//   materials 1 and 2 steel, 7 a flood fluid of 1.2 RHOW: the default flood
//   material is number 3
//   geometries 1 TUBE D 0.8 t 0.02; 2 TUBE D 1.0 t 0.05 end values 0.5, 1.0;
//   3 VTUB D 1.2 t 0.1 valve values 0.1, 10.0, 3.0, 2.0; 4 PRIS; 5 TUBE
//   D 0.04 t 0.02 (no bore); 6 VTUB D 1.1 t 0.05 valve values 0.1, 1.5, 0.1,
//   10.0; 7 VTUB D 0.04 t 0.02 (no bore).
#pragma once

#include <string>
#include <vector>

#include "common/elmcom.h"
#include "common/geocom.h"
#include "common/lstcom.h"
#include "common/matcom.h"
#include "common/nodcom.h"
#include "common/phycom.h"
#include "common/sizcom.h"
#include "common/stpcom.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "common/typcom.h"
#include "decks/analysis_decks.h"
#include "decks/deck_kit.h"
#include "flooding/flooding_cards.h"
#include "model/model_fixture.h"

namespace tw::test {

class FloodBench : public DeckBench {
 protected:
  static constexpr int kModelElements = 5;
  const double kPi = double(3.141592f);

  void SetUp() override {
    DeckBench::SetUp();
    RUNCOM.IPROG = 1;
    RUNCOM.NUNITS = 2;
    const double n[][4] = {{101, 0, 0, -10}, {102, 0, 0, 2},   {103, 10, 0, 0}, {104, 22, 0, 0}, {105, 0, 5, 0},
                           {106, 0, 5, 12},  {107, 13, 0.6, 0}, {108, 13, 0, 5}, {109, 16, 0, 0}, {110, 16, 0, 5},
                           {111, 0, 0, 14},  {201, 50, 0, 0},  {202, 60, 0, 0}};
    for (const auto& v : n) add_node(int(v[0]), v[1], v[2], v[3]);
    add_element(1, ELT_TUBE, {1, 2, 0}, 1, 1);
    add_element(2, ELT_TUBE, {3, 4, 0}, 1, 2);
    add_element(3, ELT_PRIS, {5, 6, 1}, 0, 4);
    add_element(4, ELT_BEAM, {5, 6, 0}, 0, 0);
    add_element(5, ELT_TUBE, {12, 13, 0}, 1, 1);
    STSCOM.NSTRUC = 2;
    STSCOM.NELSTR(1) = 4;
    STSCOM.NELSTR(2) = 1;
    STSCOM.NELSTR(4) = kModelElements;
    add_material(1, 7850.0);
    add_material(2, 7850.0);
    add_material(7, 1.2 * PHYCOM.RHOW);
    add_geometry(1, ELT_TUBE, {0.8, 0.02});
    add_geometry(2, ELT_TUBE, {1.0, 0.05, 0.0, 0.5, 1.0});
    add_geometry(3, ELT_VTUB, {1.2, 0.1, 0.1, 10.0, 3.0, 2.0});
    add_geometry(4, ELT_PRIS, {5.0});
    add_geometry(5, ELT_TUBE, {0.04, 0.02});
    add_geometry(6, ELT_VTUB, {1.1, 0.05, 0.1, 1.5, 0.1, 10.0});
    add_geometry(7, ELT_VTUB, {0.04, 0.02, 0.1, 1.5, 0.1, 2.0});
    STPCOM.NSTEP = 150;
    TIMCOM.TSTCNT(1) = 150;
    TIMCOM.TSTSIZ(1) = 0.04;
  }

  void add_node(int num, double x, double y, double z) {
    const int i = ++SIZCOM.NNODE;
    NODCOM.NODNUM(i) = num;
    NODCOM.NODX(i) = x;
    NODCOM.NODY(i) = y;
    NODCOM.NODZ(i) = z;
  }
  void add_element(int num, int type, std::vector<int> nodes, int mat, int geo) {
    const int e = ++SIZCOM.NELEM;
    ELMCOM.ELMNUM(e) = num;
    for (int k = 0; k < 3; ++k) ELMCOM.ELMTOP(k + 1, e) = nodes[std::size_t(k)];
    ELMCOM.ELMTOP(4, e) = mat;
    ELMCOM.ELMTOP(5, e) = geo;
    ELMCOM.ELMTOP(6, e) = type;
  }
  void add_material(int num, double v1, double v2 = 0.0) {
    const int k = ++SIZCOM.NMATE;
    MATCOM.MATNUM(k) = num;
    MATCOM.MATVAL(k) = v1;
    MATCOM.MATVL2(k) = v2;
  }
  void add_geometry(int num, int type, std::vector<double> p) {
    const int g = ++SIZCOM.NGEOM;
    GEOCOM.GEONUM(g) = num;
    GEOCOM.GEOTYP(g) = type;
    for (std::size_t k = 0; k < p.size(); ++k) GEOCOM.GEOPAR(g, int(k) + 1) = p[k];
  }

  /// Runs deck 13 over CARDS (the last end-marked; none: a "NONE" deck) and
  /// checks that the next deck's header is still to be read.
  void read(std::vector<std::string> cards, const std::string& key = "CTRL") {
    std::vector<std::string> lines = {"    13    " + (cards.empty() ? std::string("NONE") : key)};
    for (std::string& c : cards) lines.push_back(c);
    if (!cards.empty()) lines.back().replace(0, 4, " END");
    lines.push_back("    14    NEXT");
    load_sorted(lines);
    RC13();
    std::string line;
    tw::deck::read_card(line);
    EXPECT_EQ(tw::deck::header_keyword(line), "NEXT");
  }

  /// The element index that the K-th flooded member card creates.
  static int flooded(int k) { return kModelElements + k; }
  /// The time reached after the 150 steps of 0.04 s from TIMNOW.
  double end_time() const {
    double t = LSTCOM.TIMNOW;
    for (int i = 0; i < 150; ++i) t += 0.04;
    return t;
  }
};

}  // namespace tw::test
