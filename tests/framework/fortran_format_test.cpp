#include <gtest/gtest.h>

#include "framework/fortran_format.h"

namespace {

using tw::fmt::line;
using tw::fmt::write;

TEST(FortranFormat, BasicDescriptors) {
  EXPECT_EQ(line("(1X,A,I5,3F10.3)", {"AB", 42, 1.0, -2.5, 0.0005}),
            " AB   42     1.000    -2.500     0.001");
  EXPECT_EQ(line("(I3,2X,'x''y',A3)", {7, "abcdef"}), "  7  x'yabc");
  EXPECT_EQ(line("(E12.4)", {1234.56}), "  0.1235E+04");
  EXPECT_EQ(line("(2(I2,1X))", {1, 2}), " 1  2");  // a trailing X writes nothing
}

TEST(FortranFormat, SlashAndReversion) {
  auto r = write("(I2/I3)", {1, 2});
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0], " 1");
  EXPECT_EQ(r[1], "  2");
  r = write("(I2,(I3,I4))", {1, 2, 3, 4, 5, 6});
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0], " 1  2   3");
  EXPECT_EQ(r[1], "  4   5");
  EXPECT_EQ(r[2], "  6");
}

}  // namespace
