// Acceptance jobs: small inputs written the way a user of the card layouts
// writes them, run through the whole program.  Each case directory under
// tests/data/accept holds job.inp and the lines expected, in order, in the
// print file (expected_log.txt), the message log (expected_mlg.txt) and the
// trace file (expected_dbg.txt), and may list exceptions to the comparison
// (exceptions.txt, see exceptions_of).  The expected numbers are hand computations:
//   tube  m = rho pi t (D - t) L,  closed d = RHOW pi D^2/4 L,  flooded d =
//   RHOW m/rho,
//         Ia = m (D^2 + Di^2)/8,  It = m (L^2 + 0.75 (D^2 + Di^2))/12;
//   sphere m = pi (D^3 - Di^3)/6 rho,  d = pi D^3/6 RHOW,  I = pi (D^5 -
//   Di^5)/60 rho; point mass m with its own inertia, buoy d at its node;
//   right-angled prism d = P1 RHOW A, centre P1/2 along the normal;
//   closed plate hull d = RHOW x enclosed volume, centre at its centroid;
// summed with the parallel-axis terms about the centre of gravity (pi as
// stored, 3.141592 in single precision).  The barge nodes follow from the
// outline: each section node projected along the first side onto the end
// plane, and both moved across the width.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/run_dir.h"

namespace fs = std::filesystem;

namespace {

const fs::path kCases = fs::path(TW_TEST_DATA) / "accept";

/// The lines of a file without their trailing blanks and '\r': the expected
/// files hold none.
std::vector<std::string> trimmed_lines(const fs::path &p) {
  std::vector<std::string> out = tw::test::read_lines(p);
  for (std::string &l : out)
    while (!l.empty() && (l.back() == ' ' || l.back() == '\r'))
      l.pop_back();
  return out;
}

struct Token {
  std::string text;
  std::size_t end; ///< column after the token's last character
};

std::vector<Token> tokens(const std::string &l) {
  std::vector<Token> t;
  std::size_t i = 0;
  while (i < l.size()) {
    if (l[i] == ' ') {
      ++i;
      continue;
    }
    const std::size_t b = i;
    while (i < l.size() && l[i] != ' ')
      ++i;
    t.push_back({l.substr(b, i - b), i});
  }
  return t;
}

bool number(const std::string &s, double &v) {
  char *e = nullptr;
  v = std::strtod(s.c_str(), &e);
  return !s.empty() && e == s.c_str() + s.size();
}

/// A token written as an integer: digits with an optional sign.
bool integer_text(const std::string &s) {
  std::size_t i = s[0] == '-' || s[0] == '+' ? 1 : 0;
  return i < s.size() && s.find_first_not_of("0123456789", i) == std::string::npos;
}

/// Half a unit of the last digit a real is printed with: 0.005 for 12.345,
/// 5E-6 for 1.23456E+00 (and for 0.00000E+00), 0.5 for "12.".
double half_unit(const std::string &s) {
  const std::size_t point = s.find('.');
  std::size_t exp_at = s.find_first_of("EeDd", point == std::string::npos ? 0 : point);
  int decimals = 0;
  const std::size_t digits_end = exp_at == std::string::npos ? s.size() : exp_at;
  if (point != std::string::npos)
    decimals = static_cast<int>(digits_end - point - 1);
  const int exponent =
      exp_at == std::string::npos ? 0 : std::atoi(s.c_str() + exp_at + 1);
  return 0.5 * std::pow(10.0, exponent - decimals);
}

/// An expected line matches a printed one when every field ends in the same
/// column and holds the same text, except that a real may differ from the
/// expected one by half a unit of the expected one's last printed digit (so
/// -0.000 matches 0.000, and a product of inertia of 1E-12 matches
/// 0.00000E+00).  Integers (counts, numbers, ordinals) compare exactly.  An
/// expected line listed among the case's exceptions lets its reals differ
/// by its own relative tolerance instead (scaled by the largest number of
/// the line).
bool same_line(const std::string &want, const std::string &got,
               double exception_tolerance = 0) {
  if (want == got)
    return true;
  const auto a = tokens(want), b = tokens(got);
  if (a.size() != b.size())
    return false;
  double scale = 0;
  for (const auto &t : a) {
    double v;
    if (number(t.text, v))
      scale = std::max(scale, std::fabs(v));
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].end != b[i].end)
      return false;
    double x, y;
    if (!integer_text(a[i].text) && number(a[i].text, x) &&
        number(b[i].text, y) && !integer_text(b[i].text)) {
      const double tol = exception_tolerance > 0 ? exception_tolerance * scale
                                                 : half_unit(a[i].text);
      if (std::fabs(x - y) > tol * (1 + 1e-9))
        return false;
    } else if (a[i].text != b[i].text) {
      return false;
    }
  }
  return true;
}

/// The exceptions of a case (its file exceptions.txt, when it has one): per
/// line "TOLERANCE|EXPECTED LINE", the relative tolerance of the reals of that
/// expected line; lines beginning with "#" are comments.
std::map<std::string, double> exceptions_of(const fs::path &case_dir) {
  std::map<std::string, double> out;
  for (const std::string &l : trimmed_lines(case_dir / "exceptions.txt")) {
    if (l.empty() || l[0] == '#')
      continue;
    const std::size_t bar = l.find('|');
    if (bar == std::string::npos)
      continue;
    out[l.substr(bar + 1)] = std::strtod(l.substr(0, bar).c_str(), nullptr);
  }
  return out;
}

/// Every expected line must appear in GOT, in order.
void expect_in_order(const fs::path &expected, const fs::path &printed) {
  const auto want = trimmed_lines(expected);
  const auto got = trimmed_lines(printed);
  const auto exceptions = exceptions_of(expected.parent_path());
  std::size_t at = 0;
  for (const auto &w : want) {
    const auto ex = exceptions.find(w);
    const double tol = ex == exceptions.end() ? 0.0 : ex->second;
    std::size_t k = at;
    while (k < got.size() && !same_line(w, got[k], tol))
      ++k;
    ASSERT_LT(k, got.size()) << "in " << printed.filename() << " after line "
                             << at << " expected:\n[" << w << "]";
    at = k + 1;
  }
}

// The comparison itself, on golden lines: a changed count fails, rounding
// noise within the last printed digit passes, a changed last digit fails.
TEST(AcceptComparison, CountsCompareExactlyAndRealsToTheirLastDigit) {
  const std::string total = "      T O T A L                        6         "
                            "7.883942E+04             4.686836E+04";
  const std::string model = "                         3             3      "
                            "TUBE         3         4         1         2";
  auto with = [](std::string line, const std::string &from,
                 const std::string &to) {
    line.replace(line.find(from), from.size(), to);
    return line;
  };
  struct Case {
    std::string want, got;
    double exception;
    bool same;
  };
  const Case cases[] = {
      {total, total, 0, true},
      {total, with(total, "   6 ", "   9 "), 0, false},  // an element count
      {model, with(model, "3         4", "5         4"), 0, false},
      {total, with(total, "7.883942E+04", "7.883943E+04"), 0, false},
      {total, with(total, "7.883942E+04", "7.883942E+04"), 0, true},
      {"   X =     0.000", "   X =    -0.000", 0, true},
      {"  1.00000E+06  0.00000E+00", "  1.00000E+06  1.23457E-12", 0, true},
      {"  1.00000E+06  0.00000E+00", "  1.00000E+06  1.23457E-05", 0, false},
      {"   2.50", "   2.500", 0, false},  // a field that ends elsewhere
      // A listed exception: the reals within its tolerance of the line's largest.
      {total, with(total, "7.883942E+04", "7.883950E+04"), 1e-5, true},
      {total, with(total, "   6 ", "   9 "), 1e-5, false},
  };
  for (const Case &c : cases)
    EXPECT_EQ(same_line(c.want, c.got, c.exception), c.same)
        << "[" << c.want << "] against [" << c.got << "]";
}

class AcceptRun : public ::testing::TestWithParam<const char *> {
protected:
  tw::test::RunDir dir{"accept"};

  void SetUp() override {
    if (tw::test::program_path().empty())
      GTEST_SKIP() << "tidewright not built";
  }

  /// Copies the case's job into the run directory and runs it once more.
  void run(const std::string &which) {
    fs::copy_file(kCases / which / "job.inp", dir / "job.inp",
                  fs::copy_options::overwrite_existing);
    tw::test::RunOptions opt;
    opt.env = {{"TIDEWRIGHT_CLOCK", "20141216091011"}};
    opt.stdout_file = "stdout.txt";
    opt.stderr_file = "stderr.txt";
    const tw::test::RunResult r = dir.run({"/INPUT=job"}, opt);
    ASSERT_GE(r.status, 0) << "the program did not end normally";
    EXPECT_EQ(0, r.status);
  }

  /// The numbers after LABEL on the first line holding it after the line
  /// holding FROM.
  std::vector<double> numbers_after(const std::string &from,
                                    const std::string &label) {
    const auto ls = trimmed_lines(dir / "job.LOG");
    const std::size_t at = tw::test::find_line(ls, from);
    if (at == std::string::npos)
      return {};
    const std::vector<std::string> rest(
        ls.begin() + static_cast<std::ptrdiff_t>(at), ls.end());
    return tw::test::numbers_after(rest, label);
  }
};

TEST_P(AcceptRun, PrintedLinesMatchTheHandDerivedOnes) {
  const std::string which = GetParam();
  run(which);
  expect_in_order(kCases / which / "expected_log.txt", dir / "job.LOG");
  if (fs::exists(kCases / which / "expected_mlg.txt"))
    expect_in_order(kCases / which / "expected_mlg.txt",
                    dir / "TIDEWRIGHT.MLG");
  if (fs::exists(kCases / which / "expected_dbg.txt"))
    expect_in_order(kCases / which / "expected_dbg.txt",
                    dir / "tidewright.dbg");
}

INSTANTIATE_TEST_SUITE_P(Jobs, AcceptRun,
                         ::testing::Values("jacket_fixed", "jacket_comma",
                                           "barge_symx", "english_endcuts",
                                           "faults", "load_projection",
                                           "three_structures",
                                           "jacket_on_barge", "jacket_launch"));

// The same jacket in fixed columns and in comma form prints the same model,
// global parameters and mass pages.
TEST_F(AcceptRun, CommaFormPrintsTheSamePagesAsFixedColumns) {
  const auto from_coordinates = [&] {
    auto ls = trimmed_lines(dir / "job.LOG");
    auto it = std::find_if(ls.begin(), ls.end(), [](const std::string &l) {
      return l.find("C O O R D I N A T E") != std::string::npos;
    });
    return std::vector<std::string>(it, ls.end());
  };
  run("jacket_fixed");
  const auto fixed = from_coordinates();
  run("jacket_comma");
  const auto comma = from_coordinates();
  ASSERT_GT(fixed.size(), 50u);
  EXPECT_EQ(fixed, comma);
}

// A half hull of plates with SYMX stands for the whole closed hull: its
// displaced water is RHOW times the full box (20 x 10 x 4) and its centre of
// buoyancy the box centroid; the tube inside counts once.  SYMX and SYMY on a
// quarter hull give the whole box (20 x 8 x 2) as well.
TEST_F(AcceptRun, MirroredPlateHullsDisplaceTheWholeHull) {
  const double pi = double(3.141592f), rhow = double(1025.64f);
  run("barge_symx");
  const auto total =
      numbers_after("S T R U C T U R E   2 * * * *", "T O T A L");
  ASSERT_EQ(5u, total.size());
  const double hull = 20.0 * 10.0 * 4.0 * rhow,
               tube = pi * rhow * 0.5 * 0.5 / 4 * 20.0;
  EXPECT_NEAR(hull + tube, total[2], 1e-6 * hull);
  const auto cb =
      numbers_after("S T R U C T U R E   2 * * * *", "CENTRE OF BUOYANCY");
  ASSERT_EQ(3u, cb.size());
  EXPECT_NEAR(10.0, cb[0], 5e-4);
  EXPECT_NEAR(0.0, cb[1], 5e-4);
  EXPECT_NEAR((hull * -4.0 + tube * -2.0) / (hull + tube), cb[2], 5e-4);

  run("three_structures"); // RHOW 1.0 from the FLPR card
  const auto quarter =
      numbers_after("S T R U C T U R E   3 * * * *", "T O T A L");
  ASSERT_EQ(5u, quarter.size());
  EXPECT_NEAR(20.0 * 8.0 * 2.0, quarter[2], 1e-6 * 320.0);
}

// The files a run leaves, and the copies a second run keeps: every file a
// run creates anew (print file, message log, restart file, sorted-card file,
// trace file) is made new with the old one moved to ".bak".
TEST_F(AcceptRun, SecondRunKeepsBackupsOfTheNewFiles) {
  run("jacket_fixed");
  const char *made[] = {"job.LOG", "TIDEWRIGHT.MLG", "inp_echo.txt",
                        "tidewright.res", "tidewright.dbg"};
  for (const char *f : made)
    EXPECT_TRUE(fs::exists(dir / f)) << f;
  const auto first = trimmed_lines(dir / "job.LOG");
  const auto sorted = trimmed_lines(dir / "inp_echo.txt");
  run("jacket_fixed");
  for (const char *f : made)
    EXPECT_TRUE(fs::exists(dir / (std::string(f) + ".bak"))) << f;
  EXPECT_EQ(first, trimmed_lines(dir / "job.LOG.bak"));
  EXPECT_EQ(first, trimmed_lines(dir / "job.LOG"));
  EXPECT_EQ(sorted, trimmed_lines(dir / "inp_echo.txt.bak"));
}

} // namespace
