// End to end: the four-leg frame job run by the program, its model reports
// compared line by line with the expected print, the same job in comma form,
// and one-line faulty variants of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/run_dir.h"

namespace {

namespace fs = std::filesystem;

const fs::path kCase = fs::path(TW_TEST_DATA) / "model" / "frame";

using tw::test::read_lines;

class FrameJob : public ::testing::Test {
 protected:
  tw::test::RunDir dir{"frame"};

  void SetUp() override {
    if (std::string(TW_EXE).empty()) GTEST_SKIP() << "tidewright not built";
  }

  /// Runs the job of LINES as NAME.inp; returns the print file's lines.
  std::vector<std::string> run(const std::vector<std::string>& lines, const std::string& name = "frame") {
    tw::test::write_lines(dir / (name + ".inp"), lines);
    tw::test::RunOptions opt;
    opt.close_stdin = true;
    opt.stdout_file = "stdout.txt";
    status = dir.run({"/INPUT=" + name + ".inp", "/RUN-MODE=BATCH"}, opt).status;
    return dir.lines(name + ".LOG");
  }

  /// The model reports: from the page of the coordinate report to the end of
  /// the page of the additional elements, with each page-header line (date and
  /// time) replaced.
  static std::vector<std::string> model_pages(const std::vector<std::string>& print) {
    std::size_t a = 0, b = print.size();
    for (std::size_t i = 0; i < print.size(); ++i)
      if (print[i].find("C O O R D I N A T E") != std::string::npos) {
        a = i;
        break;
      }
    while (a > 0 && (print[a].empty() || print[a][0] != '\f')) --a;
    for (std::size_t i = a; i < print.size(); ++i)
      if (print[i].find("A D D I T I O N A L") != std::string::npos) {
        b = i;
        break;
      }
    while (b < print.size() && (print[b].empty() || print[b][0] != '\f')) ++b;
    std::vector<std::string> out;
    for (std::size_t i = a; i < b; ++i) out.push_back(!print[i].empty() && print[i][0] == '\f' ? "<new page>" : print[i]);
    return out;
  }

  static int count(const std::vector<std::string>& print, const std::string& text) {
    return tw::test::count_lines_with(print, text);
  }

  int status = -1;
};

TEST_F(FrameJob, FixedFormPrintsTheModelReports) {
  const std::vector<std::string> print = run(read_lines(kCase / "frame.inp"));
  ASSERT_FALSE(print.empty());
  EXPECT_TRUE(tw::test::same_lines(model_pages(print), read_lines(kCase / "expected_model.txt"), "the model pages"));
  EXPECT_EQ(count(print, "DATA - ONLY READ DATA INPUT SECTION AND MAKE RESTART FILE"), 1);
  EXPECT_EQ(count(print, "  NO. OF WARNINGS =     0"), 1);
  EXPECT_EQ(count(print, "  NO. OF ERRORS =     0"), 1);
  EXPECT_EQ(count(print, "  NO. OF FATAL ERRORS =     0"), 1);
  EXPECT_EQ(print.back(), " *** TIDEWRIGHT ENDED - OK ***");
  EXPECT_EQ(status, 0);
}

TEST_F(FrameJob, CommaFormGivesTheSameTables) {
  const std::vector<std::string> print = run(read_lines(kCase / "frame_comma.inp"), "frame_comma");
  ASSERT_FALSE(print.empty());
  EXPECT_TRUE(tw::test::same_lines(model_pages(print), read_lines(kCase / "expected_model.txt"), "the model pages"));
  EXPECT_EQ(print.back(), " *** TIDEWRIGHT ENDED - OK ***");
}

struct Variant {
  const char* name;
  const char* line;         // the start of the line of frame.inp to replace
  const char* replacement;  // the new line
  const char* message;      // a line of the message it draws
  const char* count;        // the summary line of its count
};

TEST_F(FrameJob, OneLineFaultsGiveTheirMessagesAndCounts) {
  const Variant variants[] = {
      {"undefined node", "      STRE TUBE    8", "      STRE TUBE    8    8   55         1    1",
       "     ERROR - NODE    55 HAS NOT BEEN SPECIFIED", "  NO. OF ERRORS =     1"},
      {"undefined material", "      STRE TUBE    1", "      STRE TUBE    1    1    5         3    1",
       "     ERROR - MATERIAL GROUP    3 HAS NOT BEEN SPECIFIED", "  NO. OF ERRORS =     1"},
      {"undefined geometry 99999", "      NSE1", "      NSE1 TUBE  101    5    7         199999",
       "     ERROR - GEOMETRIC GROUP99999 HAS NOT BEEN SPECIFIED", "  NO. OF ERRORS =     1"},
      {"duplicate node", "      NODE         8", "      NODE         7       0.0      20.0      10.0",
       " **** WARNING - EXISTANT NODE NUMBER      7 - ALREADY DEFINED FROM FEM FILE OR EARLIER IN THIS INPUT",
       "  NO. OF WARNINGS =     1"},
      {"negative width", "**** LAUNCH DECKS", "      HBW1     -20.0", " **** ERROR - BARGE WIDTH ZERO - ABORT",
       "  NO. OF FATAL ERRORS =     1"},
      {"unknown element type", "      NSE1", "      NSE1 CONE  101    5    7         1    1",
       "UNRECOGNISED ELEMENT TYPE-CONE-ON THE CARD ABOVE", "  NO. OF ERRORS =     1"},
  };
  const std::vector<std::string> job = read_lines(kCase / "frame.inp");
  for (const Variant& v : variants) {
    std::vector<std::string> lines = job;
    int replaced = 0;
    for (std::string& l : lines)
      if (l.rfind(v.line, 0) == 0) {
        l = v.replacement;
        ++replaced;
      }
    ASSERT_EQ(replaced, 1) << v.name;
    const std::vector<std::string> print = run(lines);
    EXPECT_EQ(status, 0) << v.name;
    EXPECT_EQ(count(print, v.message), 1) << v.name;
    EXPECT_EQ(count(print, v.count), 1) << v.name;
    ASSERT_FALSE(print.empty()) << v.name;
    EXPECT_NE(print.back().find("*** TIDEWRIGHT ENDED"), std::string::npos) << v.name;
  }
}

}  // namespace
