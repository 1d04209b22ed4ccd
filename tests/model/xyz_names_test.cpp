// The name translation of cards: XYZFEM and XYZELE names defined on a small
// converted model, then the command cards written with the model's numbers,
// case by case, and the message block on the log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/area.h"
#include "common/femluk.h"
#include "common/modcom.h"
#include "common/runcom.h"
#include "framework/text.h"
#include "framework/units.h"
#include "model/xyz_names.h"
#include "support/run_dir.h"
#include "support/unit_files.h"

namespace {

constexpr int kOut = 70, kLog = 71;

// Four nodes 101, 102, 103 and 123456789 (a number of more than eight
// digits) at the corners of a bent frame, beams 11 (101-102), 12 (102-103)
// and 13 (103-123456789).
class XyzNames : public ::testing::Test {
 protected:
  tw::test::RunDir dir{"xyz"};

  void SetUp() override {
    tw::units::close_all();
    tw::reset_all_areas();
    ASSERT_EQ(tw::test::open_new_unit(kOut, dir / "out.txt"), 0);
    ASSERT_EQ(tw::test::open_new_unit(kLog, dir / "log.txt"), 0);
    RUNCOM.NUNITS = 2;  // METRIC
    const float xyz[4][3] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, -5}};
    MODCOM.NNODF = 4;
    MODCOM.NELF = 3;
    FemLuk& f = FEMLUK;
    f.FNODNO = tw::Arr1<int32_t>(4);
    f.FNODAX = tw::Arr1<int32_t>(4);
    f.FNODNM = tw::Arr1<std::string>(4, std::string(32, ' '));
    f.FNODXY = tw::Mat1<float>(3, 4);
    for (int i = 1; i <= 4; ++i) {
      f.FNODNO(i) = i < 4 ? 100 + i : 123456789;
      for (int k = 1; k <= 3; ++k) f.FNODXY(k, i) = xyz[i - 1][k - 1];
    }
    f.FELMNO = tw::Arr1<int32_t>(3);
    f.FELMND = tw::Mat1<int32_t>(4, 3);
    f.FELMAX = tw::Arr1<int32_t>(3);
    f.FELMNM = tw::Arr1<std::string>(3, std::string(32, ' '));
    for (int j = 1; j <= 3; ++j) {
      f.FELMNO(j) = 10 + j;
      f.FELMND(1, j) = 100 + j;
      f.FELMND(2, j) = j < 3 ? 101 + j : 123456789;
    }
  }
  void TearDown() override {
    tw::units::close_all();
    tw::reset_all_areas();
  }

  // The names of the command files: nodes A-D, elements E1 and E2.
  void define_names() {
    RUNCOM.IXYZFA = RUNCOM.IXYZFF = RUNCOM.IXYZEA = RUNCOM.IXYZEF = -1;
    for (const char* c : {"XYZFEM, A, 0.0, 0.0, 0.0", "XYZFEM, B, 10., 0, 0", "XYZFEM, C, 10.0009, 9.9991, 0.0009",
                          "XYZFEM, D, 0, 10, -5", "XYZELE, E1, A, B", "XYZELE, E2, C, B"})
      translate(c);
    RUNCOM.IXYZFF = RUNCOM.IXYZEF = 0;  // the concatenation pass
  }
  void translate(const std::string& line) { TRXLIN(kOut, kLog, line, 132); }
  std::vector<std::string> lines(const char* name) {
    tw::units::flush(kOut);
    tw::units::flush(kLog);
    return dir.lines(name);
  }
  // What one line gives: the cards written and the messages ("**** " lines of the log).
  struct Result {
    std::vector<std::string> out, messages;
  };
  Result run(const std::string& line) {
    const std::size_t o = lines("out.txt").size(), m = lines("log.txt").size();
    translate(line);
    Result r;
    const std::vector<std::string> out = lines("out.txt"), log = lines("log.txt");
    r.out.assign(out.begin() + static_cast<std::ptrdiff_t>(o), out.end());
    for (std::size_t i = m; i < log.size(); ++i)
      if (log[i].rfind(" **** ", 0) == 0 && log[i].find("INFO / WARNINGS") == std::string::npos)
        r.messages.push_back(log[i].substr(6));
    return r;
  }
};

TEST_F(XyzNames, NamesOfTheCommandFilesAreDefinedWithoutCopies) {
  define_names();
  const FemLuk& f = FEMLUK;
  ASSERT_EQ(f.NNAMND, 4);
  EXPECT_EQ(f.FNODNM(3), tw::padded("C", 32));
  // C lies 0.0009 from node 103 in each direction: within a millimetre.
  EXPECT_EQ(f.FNODAX(3), 103);
  ASSERT_EQ(f.NNAMEL, 2);
  EXPECT_EQ(f.FELMAX(1), 11);
  EXPECT_EQ(f.FELMAX(2), 12);  // named from its end 2 to its end 1
  EXPECT_TRUE(lines("out.txt").empty());
  EXPECT_TRUE(lines("log.txt").empty());
}

struct Case {
  const char* line;
  std::vector<std::string> out;
  std::vector<std::string> messages;
};

TEST_F(XyzNames, CardsByCommand) {
  define_names();
  const std::string none_joined = "No FEM file elements are formed by the input node names. Can not update element number";
  const std::vector<Case> cases = {
      // A prefixed beam card: the beam between the two named nodes takes field 3.
      {"XYZSTRE, TUBE, 1, A, B, , 5, 7", {"STRE,TUBE,11,101,102,,5,7"}, {}},
      // Numbers only, no prefix: the fields joined again, nothing else.
      {"STRE, TUBE, 10, 101, 102", {"STRE,TUBE,10,101,102"}, {}},
      // The named nodes join no beam: the element number stays.
      {"XYZNSE1, TUBE, 99, A, C", {"NSE1,TUBE,99,101,103"}, {none_joined}},
      // One node number: the first beam from it.
      {"XYZNSE1, TUBE, 99, C", {"NSE1,TUBE,13,103"}, {}},
      {"NODE, 5, 1.0, 2.0, 3.0   ", {"NODE, 5, 1.0, 2.0, 3.0"}, {}},
      {"XYZNODE, 5, 1.0", {"NODE, 5, 1.0"}, {}},
      {"NODX, A, D", {"NODX,101,123456789"}, {}},
      {"XYZTITLE  A JACKET", {"TITLE  A JACKET"}, {}},
      {"TITLE  A JACKET  ", {"TITLE  A JACKET"}, {}},
      {"XYZFOR, 1, Q", {"FOR,1,Q"}, {"The node names do not match names on the XYZFEM cards"}},
      {"XYZBLT, A, Q", {"BLT,101,Q"}, {"One or more node names do not match names on the XYZFEM cards"}},
      {"XYZAXI, 1", {"AXI,1"}, {"No node names found. Check input"}},
      {"XYZCWI, 1, A, 2, D", {"CWI,1,101,2,123456789"}, {}},
      {"XYZCTR, OPEN, 1, E1, E2", {"CTR,OPEN,1,11,12"}, {}},
      {"CTR, CLOS, 1, E1", {"CTR, CLOS, 1, E1"}, {}},
      {"CTR, TUBE, 1, E2, X", {"CTR,TUBE,1,12,X"}, {}},
      {"XYZCTR, VTUB, 1, E1, , , , , , X, E2", {"CTR,VTUB,1,11,,,,,,X,12"},
       {"One or more element names do not match names on the XYZELE cards"}},
      {"XYZCTR, WHAT, 1, E1", {"CTR, WHAT, 1, E1"}, {}},
      {"XYZCTR, TUBE, 1", {"CTR,TUBE,1"}, {"No element names found. Check input"}},
      {"XYZHBN,A,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19", {"HBN,A,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19"},
       {"Card has more than 18 fields and is not translated"}},
      // A second definition of a name, outside a command file: reported,
      // and kept as a comment.
      {"XYZFEM, A, 10, 10, 0", {"**** XYZFEM, A, 10, 10, 0"}, {"Node name A is defined previously.Card is skipped."}},
      {"XYZELE, E3, A", {"**** XYZELE, E3, A"},
       {"Node name is missing. Two node names are required to identify the element. Card is skipped."}},
      {"XYZELE, E3, A, Q", {"**** XYZELE, E3, A, Q"},
       {"Node number not found for node name Q. Wrong or not defined node name. Card is skipped."}},
      {"XYZELE, E3, A, C", {"**** XYZELE, E3, A, C"}, {"No element connected to the input node names.Card is skipped."}},
      {"XYZELE, E1, C, D", {"**** XYZELE, E1, C, D"}, {"Element name E1 is defined previously.Card is skipped."}},
      {"XYZELE, E3, C, D", {"**** XYZELE, E3, C, D"}, {}},
  };
  for (const Case& c : cases) {
    const Result r = run(c.line);
    EXPECT_EQ(r.out, c.out) << c.line;
    EXPECT_EQ(r.messages, c.messages) << c.line;
  }
  EXPECT_EQ(FEMLUK.NNAMEL, 3);
  EXPECT_EQ(FEMLUK.FELMAX(3), 13);
  // One header for the whole run, a rule of 58 "=" under it.
  const std::vector<std::string> log = lines("log.txt");
  int headers = 0;
  for (std::size_t i = 0; i < log.size(); ++i)
    if (log[i] == " **** INFO / WARNINGS from processing cards with XYZ prefix") {
      ++headers;
      ASSERT_LT(i + 1, log.size());
      EXPECT_EQ(log[i + 1], " " + std::string(58, '='));
      ASSERT_GT(i, 0u);
      EXPECT_EQ(log[i - 1], " ");
    }
  EXPECT_EQ(headers, 1);
}

TEST_F(XyzNames, MessageBlockShowsTheCardReadAndTheCardWritten) {
  define_names();
  translate("XYZFOR, 1, Q");
  translate("XYZELE, E3, A, C");
  const std::vector<std::string> want = {" ",
                                         " **** INFO / WARNINGS from processing cards with XYZ prefix",
                                         " " + std::string(58, '='),
                                         " **** The node names do not match names on the XYZFEM cards",
                                         "       InCard: XYZFOR, 1, Q",
                                         "      OutCard:    FOR,1,Q",
                                         " ",
                                         " **** No element connected to the input node names.Card is skipped.",
                                         "       InCard: XYZELE, E3, A, C",
                                         " "};
  EXPECT_TRUE(tw::test::same_lines(lines("log.txt"), want, "log"));
}

TEST_F(XyzNames, NameCommandsWithoutTheirFilesAreDropped) {
  // No command files: FEM and ELE cards go, other cards pass.
  EXPECT_TRUE(run("FEMALE, A, 0, 0, 0").out.empty());
  EXPECT_TRUE(run("XYZELE, E1, A, B").out.empty());
  EXPECT_EQ(run("XYZSTRE, TUBE, 1, A, B").out, std::vector<std::string>{"STRE,TUBE,1,A,B"});
}

TEST_F(XyzNames, CoordinateToleranceIsOneMillimetre) {
  RUNCOM.IXYZFA = RUNCOM.IXYZFF = -1;
  // 0.003 (feet) is within a millimetre in an ENGLISH job, not in a METRIC one.
  EXPECT_EQ(run("XYZFEM, P, 10.003, 0, 0").messages,
            std::vector<std::string>{"Input coodinates do not match node coordinates on FEM file"});
  EXPECT_EQ(FEMLUK.NNAMND, 0);
  RUNCOM.NUNITS = 1;
  translate("XYZFEM, P, 10.003, 0, 0");
  ASSERT_EQ(FEMLUK.NNAMND, 1);
  EXPECT_EQ(FEMLUK.FNODAX(1), 102);
}

TEST_F(XyzNames, NoMoreNamesThanNodes) {
  RUNCOM.IXYZFA = RUNCOM.IXYZFF = -1;
  EXPECT_EQ(run("XYZFEM, , 10, 10, 0").messages, std::vector<std::string>{"No name is given for the coordinate set"});
  for (const char* c : {"XYZFEM,A,0,0,0", "XYZFEM,B,10,0,0", "XYZFEM,C,10,10,0", "XYZFEM,D,0,10,-5"}) translate(c);
  EXPECT_EQ(run("XYZFEM,E,0,0,0").messages,
            std::vector<std::string>{"Number of node names exceed the number of FEM file nodes. Card is skipped."});
  EXPECT_EQ(FEMLUK.NNAMND, 4);
}

TEST(XyzFields, SplitAtCommas) {
  struct Row {
    const char* text;
    std::vector<std::string> fields;
  };
  const std::vector<Row> rows = {
      {"A,B,C", {"A", "B", "C"}},
      {",,A, B ,,C", {"A", " B ", "", "C"}},  // separators before the first field skipped
      {"A,", {"A", ""}},
      {"", {}},
  };
  for (const Row& r : rows) {
    std::vector<std::string> f;
    int nf = 0, ierr = 0;
    SPLFLD(r.text, ',', f, nf, ierr);
    EXPECT_EQ(f, r.fields) << r.text;
    EXPECT_EQ(nf, static_cast<int>(r.fields.size())) << r.text;
    EXPECT_EQ(ierr, 0);
  }
  std::string field;
  int iend = 0;
  GETFLD("A,B", 3, ',', field, iend);
  EXPECT_EQ(iend, -1);
}

}  // namespace
