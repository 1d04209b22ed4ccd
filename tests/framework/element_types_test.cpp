// Interface-file element types against the published list, and the toolkit
// start counters.
#include "framework/element_types.h"

#include <gtest/gtest.h>

#include <map>

#include "common/area.h"
#include "common/inicom.h"

namespace {

TEST(ElementTypes, EveryTypeFrom0To170MatchesTheList) {
  // The valid types 1-70 and their node counts as the list gives them.
  const std::map<int, int> listed = {
      {2, 2},   {3, 3},   {5, 4},   {6, 6},   {8, 8},   {9, 4},   {10, 2},  {11, 1},  {12, 2},  {13, 2},
      {15, 2},  {16, 2},  {17, 2},  {18, 1},  {19, 1},  {20, 20}, {21, 8},  {22, 0},  {23, 3},  {24, 4},
      {25, 3},  {26, 6},  {27, 6},  {28, 8},  {29, 8},  {30, 15}, {31, 10}, {32, 6},  {33, 4},  {34, 6},
      {35, 8},  {36, 18}, {37, 15}, {38, 12}, {40, 2},  {41, 3},  {42, 4},  {43, 6},  {44, 8},  {45, 1},
      {46, 2},  {47, 1},  {51, 2},  {52, 4},  {55, 6},  {56, 8},  {57, 16}, {58, 18}, {59, 3},  {60, 4},
      {61, 9},  {70, -1}};
  for (int t = -1; t <= 170; ++t) {
    int nnode = 99, ierr = 99;
    ELTYPN(t, nnode, ierr);
    int want_n = 0, want_err = -1;
    if (auto it = listed.find(t); it != listed.end()) {
      want_n = it->second;
      want_err = 0;
    } else if (t >= 100 && t <= 163) {
      // 21 plus the one-bits of t - 100, counted bit by bit.
      want_n = 21;
      for (int v = t - 100; v != 0; v >>= 1) want_n += v & 1;
      want_err = 0;
    }
    EXPECT_EQ(nnode, want_n) << "type " << t;
    EXPECT_EQ(ierr, want_err) << "type " << t;
  }
  // The named edge cases.
  int nnode = 0, ierr = 0;
  ELTYPN(100, nnode, ierr);
  EXPECT_EQ(nnode, 21);
  ELTYPN(163, nnode, ierr);
  EXPECT_EQ(nnode, 27);
  ELTYPN(99, nnode, ierr);
  EXPECT_EQ(ierr, -1);
  ELTYPN(70, nnode, ierr);
  EXPECT_EQ(nnode, -1);
  EXPECT_EQ(ierr, 0);
}

TEST(ToolkitCounters, StartCounterAndRestartWord) {
  tw::reset_all_areas();
  EXPECT_EQ(GETINI(), 0u);
  EXPECT_EQ(GETFRC(), 0);
  INCINI();
  INCINI();
  EXPECT_EQ(GETINI(), 2u);
  // The count carries into the upper 32 bits.
  INICOM.NINI = 0xFFFFFFFFu;
  INCINI();
  EXPECT_EQ(GETINI(), 0x100000000u);
  SETFRC(0x100000001LL);
  EXPECT_EQ(GETFRC(), 0x100000001LL);
  EXPECT_EQ(GETFRC() & 1, 1);
  tw::reset_all_areas();
  EXPECT_EQ(GETINI(), 0u);
  EXPECT_EQ(GETFRC(), 0);
}

}  // namespace
