// End to end: the four-leg frame job run by the program, its model reports
// compared line by line with the expected print, the same job in comma form,
// and one-line faulty variants of it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kCase = fs::path(TW_TEST_DATA) / "model" / "frame";

std::vector<std::string> read_lines(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::vector<std::string> out;
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

class FrameJob : public ::testing::Test {
 protected:
  fs::path dir;

  void SetUp() override {
    if (std::string(TW_EXE).empty()) GTEST_SKIP() << "tidewright not built";
    dir = fs::temp_directory_path() /
          ("tw_frame_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    if (!dir.empty()) fs::remove_all(dir);
  }

  /// Runs the job of LINES as NAME.inp; returns the print file's lines.
  std::vector<std::string> run(const std::vector<std::string>& lines, const std::string& name = "frame") {
    {
      std::ofstream out(dir / (name + ".inp"));
      for (const std::string& l : lines) out << l << '\n';
    }
    const std::string cmd = "cd '" + dir.string() + "' && '" + std::string(TW_EXE) + "' /INPUT=" + name +
                            ".inp /RUN-MODE=BATCH >/dev/null 2>&1 </dev/null";
    const int w = std::system(cmd.c_str());
    status = WIFEXITED(w) ? WEXITSTATUS(w) : -1;
    return read_lines(dir / (name + ".LOG"));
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

  static void expect_same(const std::vector<std::string>& got, const std::vector<std::string>& want) {
    for (std::size_t i = 0; i < std::max(got.size(), want.size()); ++i) {
      const std::string g = i < got.size() ? got[i] : "<missing>";
      const std::string w = i < want.size() ? want[i] : "<missing>";
      ASSERT_EQ(g, w) << "first difference at line " << i + 1 << " of the model pages";
    }
  }

  static int count(const std::vector<std::string>& print, const std::string& text) {
    int n = 0;
    for (const std::string& l : print)
      if (l.find(text) != std::string::npos) ++n;
    return n;
  }

  int status = -1;
};

TEST_F(FrameJob, FixedFormPrintsTheModelReports) {
  const std::vector<std::string> print = run(read_lines(kCase / "frame.inp"));
  ASSERT_FALSE(print.empty());
  expect_same(model_pages(print), read_lines(kCase / "expected_model.txt"));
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
  expect_same(model_pages(print), read_lines(kCase / "expected_model.txt"));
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
