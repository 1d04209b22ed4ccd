// End to end: a converted model's interface file copied into the loads file
// of a launch with LDOP, ahead of the loads, in both forms: the FORMATTED
// file carries the interface file's lines as they stand, the UNFORMATTED
// one a record per line, and the record layer reads the same records from
// both.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "fedb/fedb_fixture.h"
#include "main/fem_tripod.h"
#include "support/fem_file.h"
#include "support/framed_records.h"
#include "main/record_readback.h"
#include "support/run_dir.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

std::string text_line(const std::string& t) { return tw::padded(t, 72); }
std::string wide(const char* name, double a, double b, double c, double d) {
  char s[128];
  std::snprintf(s, sizeof s, "%-8s%24.16E%24.16E%24.16E%24.16E", name, a, b, c, d);
  return s;
}

// The tripod with a DATE record of four lines after its IDENT, a TEXT
// record whose lines begin "DATE" and "IEND", and the coordinates of node 4
// in a section of 24-column fields.
Lines model_lines() {
  std::vector<tw::test::FemRecord> recs = tw::test::tripod();
  recs.pop_back();  // IEND
  Lines gcoord4;
  for (auto it = recs.begin(); it != recs.end(); ++it)
    if (it->name == "GCOORD" && it->values[0] == 4) {
      recs.erase(it);
      break;
    }
  Lines l = tw::test::fem_lines(recs);
  const Lines date = tw::test::fem_lines({{"DATE", {1, 0, 4, 72}}});
  l.insert(l.begin() + 1, date.begin(), date.end());
  l.insert(l.begin() + 2, {text_line("DATE:  01-JAN-2020   TIME:  10:00:00"), text_line("PROGRAM: GENERATOR"),
                           text_line("COMPUTER: X"), text_line("USER: Y")});
  for (const std::string& s : tw::test::fem_lines({{"TEXT", {1, 0, 2, 72}}})) l.push_back(s);
  l.push_back(text_line("DATE OF THE SURVEY  12-MAR-2019"));
  l.push_back(text_line("IEND OF THE NOTES"));
  for (const std::string& s : tw::test::fem_lines({{"FORMAT24", {2, 24.16, 0, 0}}})) l.push_back(s);
  l.push_back(wide("GCOORD", 4, 0.0, 5.0, 0.0));
  for (const std::string& s : tw::test::fem_lines({{"FORMAT16", {2, 16.8, 0, 0}}, {"IEND", {0, 0, 0, 0}}}))
    l.push_back(s);
  return l;
}

using Read = tw::test::ReadRecord;

class LoadsModelCopy : public fedbtest::FedbTest {
 protected:
  void SetUp() override {
    FedbTest::SetUp();
    if (tw::test::program_path().empty()) GTEST_SKIP() << "tidewright not built";
  }
  /// Converts the tripod in a launch with LDOP (FORM: the formatted loads
  /// file) and returns the name the loads file was moved to.
  fs::path launch(bool form, const std::string& keep, const Lines& model = model_lines(),
                  const std::string& jacket = "tripodT2.FEM") {
    tw::test::write_lines(dir / jacket, model);
    tw::test::write_lines(dir / "endcut.inp", {"12 0.5 0.25", "11, 0.1, 0.2"});
    tw::test::write_lines(dir / "options.inp", {form ? "OPTIONS,LDOP,FORM,END" : "OPTIONS,LDOP,END", "TIME,10,0,0.1"});
    tw::test::write_lines(dir / "convert.inp", {"JOB,LAUNCH,METRIC,ECHO,CONV", "AINP final.inp", "JINP " + jacket,
                                                "EINP endcut.inp", "OINP options.inp"});
    tw::test::RunOptions opt;
    opt.close_stdin = true;
    opt.stdout_file = "stdout.txt";
    tw::test::run_program(dir.path(), {"/INPUT=convert.inp", "/RUN-MODE=BATCH"}, opt);
    const fs::path loads = dir / "conve_LDOPT2.FEM";
    EXPECT_TRUE(fs::exists(loads));
    fs::rename(loads, dir / keep);
    return dir / keep;
  }
  /// Every record of FILE through the record layer, up to its end.
  std::vector<Read> records(const fs::path& file, bool formatted) {
    constexpr int kUnit = 40;
    tw::units::OpenMode mode;
    mode.disposition = tw::units::OpenMode::Disposition::Read;
    mode.formatted = formatted;
    EXPECT_EQ(tw::units::open(kUnit, file.string(), mode), 0);
    int32_t in = kUnit, out = 0, ierr = 0;
    SRES73(in, formatted ? "FORMATTED" : "UNFORMATTED", out, "DEFAULT", 0, ierr);
    const std::vector<Read> got = tw::test::read_records(100, 200, true);
    tw::units::close(kUnit);
    return got;
  }
};

TEST_F(LoadsModelCopy, ModelRecordsAheadOfTheLoadsInBothForms) {
  const Lines model = model_lines();
  const fs::path f = launch(true, "formatted.FEM");
  const fs::path u = launch(false, "unformatted.FEM");

  // FORMATTED: IDENT (1, superelement 2, 0, 0), this program's DATE, then
  // the model's lines but its IDENT, DATE and IEND, each 132 characters.
  const Lines got = tw::test::read_lines(f);
  ASSERT_GE(got.size(), 6u);
  EXPECT_EQ(got[0], tw::test::fem_lines({{"IDENT", {1, 2, 0, 0}}})[0]);
  EXPECT_EQ(got[1].substr(0, 8), "DATE    ");
  EXPECT_NE(got[2].find("DATE:"), std::string::npos);
  Lines want(model.begin() + 6, model.end() - 1);
  Lines copied;
  for (std::size_t i = 6; i < got.size() && copied.size() < want.size(); ++i) {
    EXPECT_EQ(got[i].size(), 132u) << i;
    copied.emplace_back(tw::trimmed(got[i]));
  }
  for (std::string& w : want) w = std::string(tw::trimmed(w));
  EXPECT_TRUE(tw::test::same_lines(copied, want, "copied lines"));

  // UNFORMATTED: one record a line, 24 bytes (name and four floats), text lines 72.
  const std::string bytes = tw::test::read_text(u);
  const std::vector<tw::test::FramedRecord> recs = tw::test::framed_records(bytes);
  ASSERT_GE(recs.size(), 6u + want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    const bool text_line = want[i].rfind("DATE OF", 0) == 0 || want[i].rfind("IEND OF", 0) == 0;
    EXPECT_EQ(recs[6 + i].length, text_line ? 72 : 24) << want[i];
    if (text_line) {
      EXPECT_EQ(tw::test::record_data(bytes, recs[6 + i]), tw::padded(want[i], 72));
    }
  }

  // The record layer reads the same records from both files; the DATE
  // records are the two runs' own.
  start_messages(false);
  ASSERT_EQ(start_toolkit(), 0);
  std::vector<Read> a = records(f, true), b = records(u, false);
  ASSERT_EQ(a.size(), b.size());
  ASSERT_GE(a.size(), 3u);
  EXPECT_EQ(a[1].name, "DATE    ");
  a.erase(a.begin() + 1);
  b.erase(b.begin() + 1);
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]) << i << " " << a[i].name;
  // The TEXT record whole, the width switch reported, the coordinates read in 24 columns.
  std::vector<std::string> names;
  for (const Read& r : a) names.push_back(r.name + ":" + std::to_string(r.ierr));
  EXPECT_NE(std::find(names.begin(), names.end(), "TEXT    :0"), names.end());
  const auto width = std::find(names.begin(), names.end(), "FORMAT24:7354");
  ASSERT_NE(width, names.end());
  const Read& after = a[static_cast<std::size_t>(width - names.begin()) + 1];
  EXPECT_EQ(after.name, "GCOORD  ");
  EXPECT_EQ(after.w, (std::vector<float>{5, 4, 0, 5, 0}));
  // The loads follow the model.
  EXPECT_EQ(a.back().name, "BNLOAD  ");
}

// A model without a DATE record, in a file whose extension is in lower case.
TEST_F(LoadsModelCopy, ModelWithoutDateRecord) {
  const Lines model = tw::test::fem_lines(tw::test::tripod());
  const Lines got = tw::test::read_lines(launch(true, "formatted.FEM", model, "tripodT2.fem"));
  ASSERT_GE(got.size(), 6u + model.size() - 2);
  for (std::size_t i = 1; i + 1 < model.size(); ++i) EXPECT_EQ(tw::trimmed(got[5 + i]), model[i]) << i;
}

}  // namespace
