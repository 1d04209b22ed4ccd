// End to end: a LAUNCH job whose JOB card carries CONV converts an
// interface file into the cards of its final input (nodes, beams,
// materials, point masses, sections with end cuts), appends the user's
// options and reads the result as its input.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "main/fem_tripod.h"
#include "support/fem_file.h"
#include "framework/text.h"
#include "support/run_dir.h"

namespace {

using tw::test::FemRecord;
using tw::test::RunDir;
using tw::test::tripod;

// Each test gets its own fixture, and so its own run directory. A test writes the interface and
// side files there, starts the program as a separate process and then reads back the files it
// left.
class FemConversion : public ::testing::Test {
 protected:
  RunDir dir{"fem_conversion"};
  // Without a built program the tests are skipped, not failed. GTEST_SKIP in SetUp also keeps the
  // test body from running.
  void SetUp() override {
    if (tw::test::program_path().empty()) GTEST_SKIP() << "tidewright not built";
  }
  // Writes the control cards as job.inp, replacing those of an earlier call, and gives back the
  // exit status. The print file takes its name from the input, so callers look for job.LOG. The
  // files that the cards name must already be in the directory.
  int run(const std::vector<std::string>& control) {
    tw::test::write_lines(dir / "job.inp", control);
    tw::test::RunOptions opt;
    opt.close_stdin = true;
    // Standard output goes to a file because Variants also looks there for messages.
    opt.stdout_file = "stdout.txt";
    return dir.run({"/INPUT=job.inp", "/RUN-MODE=BATCH"}, opt).status;
  }
};

// The final input whole, the model reports of the run and its mass summary
// against a hand computation: m = rho pi t (D - t) L_e, with L_e the member
// length less its end cuts (single precision, as the cards carry them).
TEST_F(FemConversion, TripodIntoTheFinalInput) {
  // The name ends in T2 before the extension. The control cards must give the same name, as the
  // program opens it relative to the run directory.
  tw::test::write_lines(dir / "tripodT2.FEM", tw::test::fem_lines(tripod()));
  // The two lines differ on purpose: one is separated by blanks, the other by commas, and element
  // 12 stands before 11. The section cards expected below show that both forms are read and that
  // end cuts are matched by element number, not by line order.
  tw::test::write_lines(dir / "endcut.inp", {"12 0.5 0.25", "11, 0.1, 0.2"});
  tw::test::write_lines(dir / "options.inp", {"OPTIONS,DATA,END", "TIME,10,0,0.1"});
  // AINP has to come before OINP: the options are appended to the final input, and a run without
  // that file ends with errors (see the case "options before the final input"). ASSERT stops here
  // on failure, since the checks below read files that only a good run leaves.
  ASSERT_EQ(run({"JOB,LAUNCH,METRIC,ECHO,CONV", "AINP final.inp", "JINP tripodT2.FEM", "EINP endcut.inp",
                 "OINP options.inp"}),
            0);
  // The new numbers follow on from the model's own. The file has 3 elements, so the mass is
  // element 4; its material is 2, after material 1; its section is 901, one above the largest
  // element number, 900. Nodes come in internal order although the file has them as 103, 101, 104,
  // 102. The JOB card goes out without CONV, and the options lines are padded to 132 columns.
  const std::vector<std::string> want = {
      "JOB,LAUNCH,METRIC,ECHO,",
      "****",
      "****   Nodal Coordinates   ****",
      "****          Node   x-coord   y-coord   z-coord",
      "****",
      "NODE,          101,       0.0,       0.0,     -20.0",
      "NODE,          102,      10.0,       0.0,     -20.0",
      "NODE,          103,      10.0,       0.0,       0.0",
      "NODE,          104,       0.0,       5.0,       0.0",
      "****",
      "****    Structural Elements   ****",
      "****         Element        Nod1       Nod2          Mat       Geom",
      "****",
      "STRE, TUBE,           11,       101,       102, ,         1,        11",
      "STRE, TUBE,           12,       102,       103, ,         1,        12",
      "****",
      "****   Material Properties   ****",
      "****          Mat  Density",
      "****",
      "MATE,           1,    7850.0",
      "****",
      "****   Point (nodal) Masses   ****",
      "****         Element        Node         Mat       Geom",
      "****",
      "NSE1, PMAS,            4,       103,,,         2,       901",
      "MATE,           2,    2000.0",
      "GEOM,PMAS,    901,     800.0,       0.0,       0.0,     800.0,       0.0,     800.0",
      "****",
      "****   Geometric Properties   ****",
      "****           Sect  Diameter Thickness    Flooded    Endcut1   Endcut2",
      "****",
      "GEOM,TUBE,     11,       1.0,   2.5E-02,       0.0,       0.1,       0.2",
      "GEOM,    ,     11,       1.0,       0.7",
      "GEOM,TUBE,     12,       1.0,   2.5E-02,       0.0,       0.5,      0.25",
      "GEOM,    ,     12,       1.0,       0.7",
      "**** END OF FEM-FILE TRANSLATION ****",
      tw::padded("OPTIONS,DATA,END", 132),
      tw::padded("TIME,10,0,0.1", 132),
  };
  // The whole file is compared, so a change of column, comment card or order in the writer shows
  // up here and needs the list above changed with it.
  EXPECT_TRUE(tw::test::same_lines(dir.lines("final.inp"), want, "final.inp"));
  const std::vector<std::string> log = dir.lines("job.LOG");
  EXPECT_EQ(log.back(), " *** TIDEWRIGHT ENDED - OK ***");
  // The shell 900 gets no STRE card but still counts among the elements, which is why the point
  // mass is number 4 and not 3.
  EXPECT_NE(tw::test::find_line(log, "Element nr.     900 is not a beam element and is ignored."), std::string::npos);
  // The model reports: the nodes in internal order, both beams, both materials.
  for (const char* l : {"                                          1     101      0.000     0.000   -20.000",
                        "                                          4     104      0.000     5.000     0.000",
                        "                         2            12      TUBE       102       103         1        12",
                        "                                                     2       2000.000          0.000",
                        "                      3       4     PMAS         103         0         0           2          901",
                        "     2     11     TUBE   1.000       0.025000    0.000       0.100       0.200       0.000        0.0000000   0.0000000  1.00  0.70"})
    EXPECT_NE(tw::test::find_line(log, l), std::string::npos) << l;
  // The tubes' mass: 10 m and 20 m members less their end cuts.
  const double le = (10.0 - double(0.1f) - double(0.2f)) + (20.0 - double(0.5f) - double(0.25f));
  // Pi t (D - t) is the exact ring area of a tube with outer diameter D. Here le = 9.7 + 19.25 =
  // 28.95, so the mass is 7850 x pi x 0.025 x 0.975 x 28.95, about 17402.5.
  const double mass = 7850.0 * std::acos(-1.0) * 0.025 * (1.0 - 0.025) * le;
  // The 2 in the searched text is the number of tubes, so the row is found only if both beams were
  // counted.
  const std::size_t at = tw::test::find_line(log, "      TUBE                             2");
  ASSERT_NE(at, std::string::npos);
  // The mass is read from the 16 columns that start at offset 45; stod skips the leading blanks.
  // The tolerance is relative, about 0.017 here, which leaves room for single precision.
  EXPECT_NEAR(std::stod(log[at].substr(45, 16)), mass, mass * 1e-6);
  const std::size_t pm = tw::test::find_line(log, "      PMAS                             1");
  ASSERT_NE(pm, std::string::npos);
  EXPECT_NEAR(std::stod(log[pm].substr(45, 16)), 2000.0, 1e-3);
}

// The conversion's variants, one run each: the records changed, the
// control file and the lines that must (and must not) stand in the final
// input and the print file.
struct Variant {
  const char* name;
  // Edits a fresh copy of the tripod; null leaves the model as it is.
  std::function<void(std::vector<FemRecord>&)> change;
  // The cards after the JOB card, which the test builds itself from version and eccent.
  std::vector<std::string> control;
  // The first two are looked for in final.inp. The third may be met by the print file, standard
  // output or the message log.
  std::vector<std::string> final_has, final_lacks, print_has;
  // A conversion that gives up can still exit with 0, as with a missing jacket file, so the status
  // alone does not tell a good run from a bad one; last_print_line does.
  int status = 0;
  // Compared with the very last line of the print file; null leaves that check out.
  const char* last_print_line = " *** TIDEWRIGHT ENDED - OK ***";
  bool eccent = false;
  const char* version = "8.2";
};

const std::vector<std::string> kPlainControl = {"AINP final.inp", "JINP tripodT2.FEM", "EINP endcut.inp",
                                                "OINP options.inp"};

// The concept model that gives beams 1 and 2 the inertia coefficient CM
// and the drag coefficient CD.
void concept_values(std::vector<FemRecord>& r, double cm, double cd) {
  // Inserted before the last record, so that IEND still closes the file. The first value of each
  // record equals its number of values and must be kept in step when values are added. In SPROHYDR
  // the 2 is followed by two pairs, 505 with cm and 502 with cd.
  r.insert(r.end() - 1, {{"SCONMESH", {7, 7, 1, 2, 2, 1, 2}},
                         {"SCONCEPT", {5, 7, 0, 0, 0}},
                         {"SCONPLIS", {5, 7, 1, 1, 20}},
                         {"SPROSELE", {5, 20, 1, 5, 30}},
                         {"SPROHYDR", {7, 30, 2, 505, cm, 502, cd}}});
}

// Finds the nth record of that name, counted from 1, and returns a reference so that a case can
// change it in place. The reference does not outlive an insert or erase on the vector.
FemRecord& record(std::vector<FemRecord>& r, const std::string& name, int nth = 1) {
  // nth is counted down only on a matching name, because && stops at the first false test.
  for (FemRecord& x : r)
    if (x.name == name && --nth == 0) return x;
  // Reached when there are fewer than nth such records. Callers must therefore name a record the
  // model has, or they would change the first one, IDENT.
  return r.front();
}

TEST_F(FemConversion, Variants) {
  // The inertia value written is CM less 1: 1.8 gives 0.8, and 1.0 gives 0.0 for both tubes under
  // version 8.2. Under 7.0 a CM of 1.0 brings a warning, and tube 11 is expected with 1.0 but tube
  // 12 with 0.0. Cases that change records by position rely on the order in tripod(): index 17 is
  // BNMASS and 18 is IEND.
  const std::vector<Variant> cases = {
      {"tapered beam",
       [](auto& r) { record(r, "GELREF1").values = {1, 1, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0, 5, 6}; },
       kPlainControl,
       {},
       {"STRE, TUBE,           11,", "GEOM,TUBE,     11,"},
       {"Element nr.      11is tapered, only section    5is used"}},
      {"no point masses",
       [](auto& r) { r.erase(r.begin() + 17); },
       kPlainControl,
       {"****   Point (nodal) Masses   ****"},
       {"NSE1, PMAS,"},
       {}},
      {"three masses on one node",
       [](auto& r) {
         // Position 18 is IEND, so the new masses follow the one of 2000 on the same node. They
         // are not merged: each gets its own element (4 to 6), material (2 to 4) and section (901
         // to 903). The section value scales with the mass, 800.0 for 2000 and 20.0 for 50.
         r.insert(r.begin() + 18, {{"BNMASS", {3, 6, 100, 100, 100, 0, 0, 0}}, {"BNMASS", {3, 6, 50, 50, 50, 0, 0, 0}}});
       },
       kPlainControl,
       {"NSE1, PMAS,            4,       103,,,         2,       901",
        "NSE1, PMAS,            5,       103,,,         3,       902",
        "NSE1, PMAS,            6,       103,,,         4,       903",
        "GEOM,PMAS,    903,      20.0,       0.0,       0.0,      20.0,       0.0,      20.0"},
       {},
       {}},
      {"CM 1.8", [](auto& r) { concept_values(r, 1.8, 0.9); }, kPlainControl,
       {"GEOM,    ,     11,       0.8,       0.9"}, {}, {}},
      {"CM 1.0 under 8.2", [](auto& r) { concept_values(r, 1.0, 0.9); }, kPlainControl,
       {"GEOM,    ,     11,       0.0,       0.9", "GEOM,    ,     12,       0.0,       0.9"}, {}, {}},
      {"CM 1.0 under 7.0", [](auto& r) { concept_values(r, 1.0, 0.9); }, kPlainControl,
       {"**** WARNING - The default Inertia Coefficient from Brisvold is 1.0 for some elements. Is this correct?",
        "GEOM,    ,     11,       1.0,       0.9", "GEOM,    ,     12,       0.0,       0.9"},
       {}, {"**** WARNING - The default Inertia Coefficient from Brisvold is 1.0 for some elements. Is this correct?"},
       0, " *** TIDEWRIGHT ENDED - OK ***", false, "7.0"},
      {"general beam section",
       [](auto& r) { record(r, "GPIPE") = {"GBEAMG", {5, 0, 3.14, 0, 0, 0}}; },
       kPlainControl,
       {"GEOM,TUBE,     11,       2.0,       0.1,       0.0,       0.0,       0.0",
        "GEOM,    ,     11,       1.0,      0.75"},
       {}, {}},
      {"short endcut file", nullptr, {"AINP final.inp", "JINP tripodT2.FEM", "EINP short.inp", "OINP options.inp"},
       {"GEOM,TUBE,     11,       1.0,   2.5E-02,       0.0,       0.1,       0.2",
        "GEOM,TUBE,     12,       1.0,   2.5E-02,       0.0,       0.0,       0.0"},
       {}, {}},
      {"missing endcut file", nullptr, {"AINP final.inp", "JINP tripodT2.FEM", "EINP nothere.inp"}, {}, {},
       {" Error opening the endcut input file. Error code=  29"}, 0,
       " Error opening the endcut input file. Error code=  29"},
      {"endcut file under ECCENT", nullptr, kPlainControl,
       {"****           Sect  Diameter Thickness    Flooded    Eccent1   Eccent2",
        "GEOM,TUBE,     11,       1.0,   2.5E-02,       0.0,       0.0,       0.0"},
       {"**** END OF FEM-FILE TRANSLATION ****"},
       {"*** WARNING - The endcut input file given by the EINP Fem file conversion card is not used"}, 0,
       " *** TIDEWRIGHT ENDED - OK ***", true},
      {"missing jacket file", nullptr, {"AINP final.inp", "JINP nothereT2.FEM", "OINP options.inp"}, {}, {},
       {"  ***** COULD NOT OPEN JACKET INPUT FILE. ERROR CODE:      29"}, 0, " *** TIDEWRIGHT ENDED WITH ERRORS ***"},
      {"missing node-name file", nullptr,
       {"AINP final.inp", "NINP nothere.inp", "JINP tripodT2.FEM", "EINP endcut.inp", "OINP options.inp"},
       {"**** END OF FEM-FILE TRANSLATION ****"}, {},
       {"ERROR opening NINP command file nothere.inp: No XYZFEM card read from the file"}},
      {"an endcut line of two numbers", nullptr,
       {"AINP final.inp", "JINP tripodT2.FEM", "EINP badcut.inp", "OINP options.inp"},
       {"GEOM,TUBE,     11,       1.0,   2.5E-02,       0.0,       0.0,       0.0",
        "GEOM,TUBE,     12,       1.0,   2.5E-02,       0.0,       0.5,      0.25"},
       {}, {"**** WARNING - ENDCUT FILE LINE 1 IS NOT THREE NUMBERS - LINE IGNORED", "  NO. OF WARNINGS =     1"}},
      {"options before the final input", nullptr, {"OINP options.inp", "AINP final.inp"}, {}, {},
       {" ***** NO FINAL INPUT FILE (AINP) BEFORE THE OINP CARD"}, 0, " *** TIDEWRIGHT ENDED WITH ERRORS ***"},
      {"an unknown control card", nullptr,
       {"AINP final.inp", "JINP tripodT2.FEM", "EINP endcut.inp", "oinp options.inp", "OINP options.inp"},
       {"TIME,10,0,0.1"}, {},
       {" **** WARNING - UNKNOWN CONVERSION CARD IGNORED: oinp options.inp", "  NO. OF WARNINGS =     1"}},
      {"an options line past column 132", nullptr,
       {"AINP final.inp", "JINP tripodT2.FEM", "EINP endcut.inp", "OINP long.inp"},
       {"TIME,10,0,0.1"}, {},
       {" **** WARNING - LINE     2 OF THE INPUT FILE IS LONGER THAN 132 COLUMNS - THE REST OF IT IS NOT COPIED",
        "  NO. OF WARNINGS =     1"}},
      // A system error ends the run with status 1 and the walkback on the message log.
      {"node reference beyond the nodes",
       [](auto& r) { record(r, "GELMNT1", 2).values = {12, 2, 15, 0, 2, 9}; },
       kPlainControl, {}, {}, {"%PROGRAM WALKBACK BY HALDLIB:WALK:"}, 1, nullptr},
  };
  for (const Variant& c : cases) {
    SCOPED_TRACE(c.name);
    // A new copy for each case, so that no change carries over to the next.
    std::vector<FemRecord> r = tripod();
    // Calling an empty std::function would throw.
    if (c.change) c.change(r);
    tw::test::write_lines(dir / "tripodT2.FEM", tw::test::fem_lines(r));
    tw::test::write_lines(dir / "endcut.inp", {"12 0.5 0.25", "11, 0.1, 0.2"});
    // Has no line for element 12, whose end cuts are then expected as 0.0.
    tw::test::write_lines(dir / "short.inp", {"11 0.1 0.2"});
    // Only the first line is short of a number. The second must still take effect, which shows
    // that the reader goes on after the warning.
    tw::test::write_lines(dir / "badcut.inp", {"11 0.1", "12 0.5 0.25"});
    tw::test::write_lines(dir / "options.inp", {"OPTIONS,DATA,END", "TIME,10,0,0.1"});
    // The second line is 11 + 130 + 8 = 149 columns long, so "cut here" lies wholly beyond column
    // 132. The TIME line after it shows that copying resumes at the next line and not within the
    // rest of the long one.
    tw::test::write_lines(dir / "long.inp",
                          {"OPTIONS,DATA,END", "**** a note" + std::string(130, ' ') + "cut here", "TIME,10,0,0.1"});
    // All cases share one directory. A final input left by the case before could otherwise satisfy
    // final_has for a run that wrote none. Removing a file that is not there is no error.
    std::filesystem::remove(dir / "final.inp");
    // JOB fields: module, units, echo, conversion, input version, then options.
    std::vector<std::string> control = {std::string("JOB,LAUNCH,METRIC,ECHO,CONV,") + c.version +
                                        (c.eccent ? ",ECCENT" : "")};
    control.insert(control.end(), c.control.begin(), c.control.end());
    EXPECT_EQ(run(control), c.status);
    const std::vector<std::string> fin = dir.lines("final.inp");
    for (const std::string& l : c.final_has) EXPECT_NE(tw::test::find_line(fin, l), std::string::npos) << l;
    for (const std::string& l : c.final_lacks) EXPECT_EQ(tw::test::find_line(fin, l), std::string::npos) << l;
    const std::vector<std::string> log = dir.lines("job.LOG");
    // The print file is kept apart in log, because the check of the last line must not see the
    // lines added from the other two files.
    std::vector<std::string> all = log;
    for (const char* f : {"stdout.txt", "TIDEWRIGHT.MLG"}) {
      const std::vector<std::string> more = dir.lines(f);
      all.insert(all.end(), more.begin(), more.end());
    }
    for (const std::string& l : c.print_has) EXPECT_NE(tw::test::find_line(all, l), std::string::npos) << l;
    if (c.last_print_line != nullptr) {
      // Guards back() against an empty print file. A failure here leaves the whole test, so the
      // cases after it do not run.
      ASSERT_FALSE(log.empty());
      EXPECT_EQ(log.back(), c.last_print_line);
    }
  }
}

// The shipped example: a four-legged frame converted and read to its mass
// summary; the tubes' mass against rho pi t (D - t) L_e of its 4 legs
// (end cuts 0.75) and 8 braces.
TEST_F(FemConversion, ShippedExample) {
  const std::filesystem::path src = std::filesystem::path(TW_SOURCE_DIR) / "examples" / "convert";
  // The example is run from a copy, so the files the program writes land in the run directory and
  // not in the source tree.
  for (const auto& e : std::filesystem::directory_iterator(src)) std::filesystem::copy(e.path(), dir / e.path().filename());
  tw::test::RunOptions opt;
  opt.close_stdin = true;
  opt.stdout_file = "stdout.txt";
  // Started directly and not through run(), which would write a job.inp of its own. The print file
  // is convert.LOG, after the input.
  ASSERT_EQ(dir.run({"/INPUT=convert.inp", "/RUN-MODE=BATCH"}, opt).status, 0);
  const std::vector<std::string> log = dir.lines("convert.LOG");
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), " *** TIDEWRIGHT ENDED - OK ***");
  // A leg goes 4 sideways in both directions over a height of 40: sqrt(1632) = 40.398, less 0.75
  // at each end, leaves 38.898.
  const double pi = std::acos(-1.0), leg = std::sqrt(4.0 * 4.0 + 4.0 * 4.0 + 40.0 * 40.0) - 2 * double(0.75f);
  // Legs have t = 0.025 and D - t = 1.475, so D = 1.5; braces have t = 0.01 and D = 0.8. The
  // braces are four of 20 and four of 12, taken at full length. The sum is about 166432.
  const double mass = 7850.0 * pi * (0.025 * 1.475 * 4 * leg + 0.01 * 0.79 * (4 * 20.0 + 4 * 12.0));
  // 12 is the 4 legs and 8 braces together; a member lost in the conversion would change the count
  // and the row would not be found.
  const std::size_t at = tw::test::find_line(log, "      TUBE                            12");
  ASSERT_NE(at, std::string::npos);
  EXPECT_NEAR(std::stod(log[at].substr(45, 16)), mass, mass * 1e-6);
}

}  // namespace
