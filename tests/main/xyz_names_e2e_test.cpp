// End to end: a conversion whose control file names node and element
// command files, its final input and look-up file, and a restart run that
// reads the look-up file back and translates its own input the same way.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "main/fem_tripod.h"
#include "support/fem_file.h"
#include "support/framed_records.h"
#include "support/run_dir.h"

namespace {

using tw::test::RunDir;

int32_t word(const std::string& data, std::size_t k) {
  int32_t v = 0;
  std::memcpy(&v, data.data() + 4 * k, 4);
  return v;
}

class XyzNamesRun : public ::testing::Test {
 protected:
  RunDir dir{"xyz_run"};
  void SetUp() override {
    if (tw::test::program_path().empty()) GTEST_SKIP() << "tidewright not built";
    tw::test::write_lines(dir / "tripodT2.FEM", tw::test::fem_lines(tw::test::tripod()));
    // Nodes 101 (0, 0, -20), 102 (10, 0, -20), 103 (10, 0, 0); beam 12 joins 102 and 103.
    tw::test::write_lines(dir / "nodes.inp", {"**** node names of the tripod", "XYZFEM, BOT, 0.0, 0.0, -20.0",
                                              "xyzfem, MID, 10.0, 0.0, -20.0", "XYZFEM, TOP, 10, 0, 0",
                                              "NODE, 1, 2, 3"});
    tw::test::write_lines(dir / "endcut.inp", {"12 0.5 0.25", "11, 0.1, 0.2"});
    tw::test::write_lines(dir / "elems.inp", {"XYZELE, LEG, MID, TOP", "**** end"});
    // The user's cards name nodes of both files: a point mass at TOP and a
    // tube from TOP to TIP, a node the input itself names.
    tw::test::write_lines(dir / "options.inp",
                          {"OPTIONS,DATA,END", "XYZTIME,10,0,0.1   ", "XYZFEM, TIP, 0, 5, 0",
                           "XYZNSE1, PMAS, 5, TOP, , , 2, 901", "XYZSTRE, TUBE, 20, TOP, TIP, , 1, 12"});
  }
  int run(const std::string& input, const std::vector<std::string>& lines) {
    tw::test::write_lines(dir / input, lines);
    tw::test::RunOptions opt;
    opt.close_stdin = true;
    opt.stdout_file = "stdout.txt";
    return dir.run({"/INPUT=" + input, "/RUN-MODE=BATCH"}, opt).status;
  }
  int convert(const std::string& job = "JOB,LAUNCH,METRIC,ECHO,CONV",
              const std::vector<std::string>& cards = {"AINP final.inp", "JINP tripodT2.FEM", "NINP nodes.inp",
                                                       "MINP elems.inp", "EINP endcut.inp", "OINP options.inp"}) {
    std::vector<std::string> control = {job};
    control.insert(control.end(), cards.begin(), cards.end());
    return run("job.inp", control);
  }
  std::vector<std::string> records_of(const std::string& name) {
    const std::string f = dir.text(name);
    std::vector<std::string> out;
    for (const tw::test::FramedRecord& r : tw::test::framed_records(f)) out.push_back(tw::test::record_data(f, r));
    return out;
  }
};

TEST_F(XyzNamesRun, ConversionWithNamesWritesTheLookupFile) {
  ASSERT_EQ(convert(), 0);
  const std::vector<std::string> fin = dir.lines("final.inp");
  // The options translated and trimmed; the command files' lines not copied.
  ASSERT_GE(fin.size(), 5u);
  const std::vector<std::string> tail(fin.end() - 5, fin.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"OPTIONS,DATA,END", "TIME,10,0,0.1", "**** XYZFEM, TIP, 0, 5, 0",
                                            "NSE1,PMAS,5,103,,,2,901", "STRE,TUBE,20,103,104,,1,12"}));
  for (const char* l : {"BOT", "MID,", "LEG", "NODE, 1, 2, 3", "node names"})
    EXPECT_EQ(tw::test::find_line(fin, l), std::string::npos) << l;
  // The run reads them: a third tube and a second point mass.
  const std::vector<std::string> log = dir.lines("job.LOG");
  EXPECT_EQ(log.back(), " *** TIDEWRIGHT ENDED - OK ***");
  EXPECT_NE(tw::test::find_line(log, "      TUBE                             3"), std::string::npos);
  EXPECT_NE(tw::test::find_line(log, "      PMAS                             2"), std::string::npos);
  // Neither card's nodes end a beam of the file: their element numbers stay, with the message.
  const std::vector<std::string> mlg = dir.lines("TIDEWRIGHT.MLG");
  EXPECT_EQ(tw::test::count_lines_with(
                mlg, "**** No FEM file elements are formed by the input node names. Can not update element number"),
            2);

  const std::vector<std::string> recs = records_of("lookup.res");
  ASSERT_EQ(recs.size(), 3u);
  ASSERT_EQ(recs[0].size(), 24u);
  // NELF, NNODF, node names (three of the file and one of the input), element names, NECCEL.
  EXPECT_EQ(word(recs[0], 0), 3);
  EXPECT_EQ(word(recs[0], 1), 4);
  EXPECT_EQ(word(recs[0], 2), 4);
  EXPECT_EQ(word(recs[0], 3), 1);
  EXPECT_EQ(word(recs[0], 4), 0);
  // The switches after the copy: no ECCENT, cards written, no command file being read.
  ASSERT_EQ(recs[1].size(), 16u);
  EXPECT_EQ(word(recs[1], 0), 0);
  EXPECT_EQ(word(recs[1], 1), -1);
  EXPECT_EQ(word(recs[1], 2), 0);
  EXPECT_EQ(word(recs[1], 3), 0);
  EXPECT_EQ(recs[2].size(), 4u * (4 + 4 + 12 + 32) + 3u * (4 + 4 + 32 + 4 + 8 + 24));
}

// Without an endcut card no section pass sets the element count back after
// the point masses: the look-up file still holds the file's three elements.
TEST_F(XyzNamesRun, LookupFileWithoutSectionPassKeepsTheFileElements) {
  convert("JOB,LAUNCH,METRIC,ECHO,CONV",
          {"AINP final.inp", "JINP tripodT2.FEM", "NINP nodes.inp", "MINP elems.inp", "OINP options.inp"});
  const std::vector<std::string> recs = records_of("lookup.res");
  ASSERT_EQ(recs.size(), 3u);
  EXPECT_EQ(word(recs[0], 0), 3);
  EXPECT_EQ(word(recs[0], 3), 1);  // LEG joins MID and TOP
  EXPECT_EQ(recs[2].size(), 4u * (4 + 4 + 12 + 32) + 3u * (4 + 4 + 32 + 4 + 8 + 24));
}

TEST_F(XyzNamesRun, EccentricityAloneTakesTheTranslatingCopy) {
  ASSERT_EQ(convert("JOB,LAUNCH,METRIC,ECHO,CONV,8.2,ECCENT", {"AINP final.inp", "JINP tripodT2.FEM", "OINP options.inp"}),
            0);
  const std::vector<std::string> fin = dir.lines("final.inp");
  EXPECT_NE(tw::test::find_line(fin, "TIME,10,0,0.1"), std::string::npos);
  const std::vector<std::string> recs = records_of("lookup.res");
  ASSERT_EQ(recs.size(), 3u);
  EXPECT_EQ(word(recs[1], 0), -1);
  EXPECT_EQ(word(recs[0], 2), 0);  // no names: the XYZFEM card of the options has no command file
}

TEST_F(XyzNamesRun, RestartTranslatesWithTheSavedNames) {
  ASSERT_EQ(convert(), 0);
  const std::vector<std::string> again = {"JOB,LAUNCH,METRIC,ECHO", "RESTART,1",
                                          "jinp tripodT2.FEM",      "NINP nodes.inp",
                                          "MINP elems.inp",         "XYZSTRE, TUBE, 1, MID, TOP, , 1, 12",
                                          "XYZCTR, TUBE, 1, LEG",   "OPTIONS,DATA,END"};
  run("again.inp", again);
  const std::vector<std::string> want = {"JOB,LAUNCH,METRIC,ECHO", "RESTART,1",
                                         "**** JINP tripodT2.FEM", "**** NINP nodes.inp",
                                         "**** MINP elems.inp",    "STRE,TUBE,12,102,103,,1,12",
                                         "CTR,TUBE,1,12",          "OPTIONS,DATA,END"};
  EXPECT_TRUE(tw::test::same_lines(dir.lines("restart1.inp"), want, "restart1.inp"));

  // A damaged look-up file: its line, and the names stay as they were.
  dir.write("lookup.res", std::string("\x04\x00\x00\x00xxxx\x04\x00\x00\x00", 12));
  run("again.inp", again);
  const std::vector<std::string> copy = dir.lines("restart1.inp");
  EXPECT_NE(tw::test::find_line(copy, "STRE,TUBE,1,MID,TOP,,1,12"), std::string::npos);
  const std::vector<std::string> mlg = dir.lines("TIDEWRIGHT.MLG");
  EXPECT_NE(tw::test::find_line(mlg, "***** LOOK-UP FILE lookup.res IS DAMAGED - NOTHING RESTORED"), std::string::npos);
  EXPECT_NE(tw::test::find_line(mlg, "The node names do not match names on the XYZFEM cards"), std::string::npos);
}

}  // namespace
