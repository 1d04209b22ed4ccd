// Interface-file header records: layout, padding, text blocks, unformatted form.
#include <gtest/gtest.h>

#include "framework/banner.h"
#include "framework/file_open.h"
#include "framework/header_records.h"
#include "framework/settings.h"
#include "fw_test_util.h"

using namespace fwtest;

namespace {

constexpr int kUnit = 24;

// UPCASE works in place; taking s by value leaves the caller's string unchanged.
std::string upper(std::string s) {
  tw::UPCASE(s);
  return s;
}
std::string field(const std::string& s, std::size_t n) { return tw::padded(s, n); }

// Each test opens loads.fem in the temporary directory, writes records through the unit and reads
// the file back. Text files come back through close_and_read; the unformatted test closes and
// reopens the unit itself.
class HeaderRecords : public FrameworkRun {
 protected:
  void open(const char* form) {
    int ios = 0;
    OPNFIL(kUnit, "", "loads", ".fem", "NEW", form, ios);
    // A failed ASSERT leaves only this helper, so the calling test would still go on.
    ASSERT_EQ(ios, 0);
  }
  // Closes the unit first so that the whole file is on disk; nothing more can be written to it
  // afterwards.
  std::vector<std::string> close_and_read() {
    int ios = 0;
    CLSFIL(kUnit, ios);
    return read_lines(dir / "loads.fem");
  }
  /// The host texts as the DATE record shows them.
  struct Host {
    std::string cpu, os, user, account, instal;
  };
  // Asks the running machine for its names, so the expected lines hold on whatever host runs the
  // test.
  static Host host() {
    std::string instal(50, ' '), cpu(80, ' '), os(80, ' '), user(20, ' '), account(20, ' ');
    int ihost = 0, iupper = 0, ibatch = 0;
    HOSTID(instal, cpu, os, ihost, iupper);
    GTUSID(user, account, ibatch);
    // instal stays untrimmed because the date test checks the blank that follows the name.
    return {trim(cpu), trim(os), trim(user), trim(account), instal};
  }
};

TEST_F(HeaderRecords, FormattedDateRecordMatchesTheLayout) {
  // Must be written before RDCONF reads it; the name ACME then comes back through HOSTID.
  site_config({"INSTALLATION ACME"});
  int istat = 0;
  RDCONF(99, "TIDEWRIGHT", istat);
  open("FORMATTED");
  // Starting at 3 shows that the count is added to, not set: one header line and four text lines
  // make 8. The -1 shows that ierr is really cleared.
  int nrec = 3, ierr = -1;
  // The second argument is 1 for a formatted unit and 0 for an unformatted one. The time in the
  // record comes from the fixed clock of SetUp, 09:05:07.
  WRDATE(kUnit, 1, "TIDEWRIGHT", "8.2-00", "16-DEC-2014", nrec, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(nrec, 8);
  const Host h = host();
  // Columns 9-18 and 39-52 labels, 19-38 and 53-72 values, all upper case.
  const std::vector<std::string> expected = {
      "DATE      1.00000000E+00  0.00000000E+00  4.00000000E+00  7.20000000E+01",
      upper("        DATE:     16-DEC-2014         TIME:         09:05:07            "),
      upper("        PROGRAM:  KORAL TIDEWRIGHT    VERSION:      8.2-00 16-DEC-2014  "),
      upper("        COMPUTER: " + field(h.cpu + " " + h.os, 20) + "INSTALLATION: " + field(h.instal, 16) +
            "    "),
      upper("        USER:     " + field(h.user, 20) + "ACCOUNT:      " + field(h.account, 20)),
  };
  const auto lines = close_and_read();
  ASSERT_EQ(lines.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
  // 72 columns are 8 leading blanks, a label of 10, a value of 20, a label of 14 and a value of
  // 20.
  EXPECT_EQ(lines[1].size(), 72u);
  EXPECT_EQ(h.instal.substr(0, 5), "ACME ");
}

TEST_F(HeaderRecords, ValuesArePaddedToWholeLinesInACopy) {
  open("FORMATTED");
  const float values[5] = {1.0f, -2.5f, 1.0e-10f, 123456.0f, 7.0f};
  int nrec = 0, ierr = 0;
  // Four values fit on a line, so five need two lines and three zeros of padding.
  WRHREC(kUnit, 1, "BNLOAD", values, 5, {}, nrec, ierr);
  EXPECT_EQ(nrec, 2);
  EXPECT_EQ(close_and_read(), (std::vector<std::string>{
                                  "BNLOAD    1.00000000E+00 -2.50000000E+00  1.00000001E-10  1.23456000E+05",
                                  "          7.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00",
                              }));
  // The caller's five values are all it gave; nothing was written past them.
  EXPECT_EQ(values[4], 7.0f);
}

TEST_F(HeaderRecords, TextAndNameBlocks) {
  open("FORMATTED");
  const float text_values[4] = {1.0f, 0.0f, 2.0f, 10.0f};
  const std::vector<std::string> texts = {"FIRST TEXT LINE", "LAST LINE IS LONGER THAN TEN"};
  int nrec = 0, ierr = 0;
  WRHREC(kUnit, 1, "TEXT", text_values, 4, texts, nrec, ierr);
  // TD record: one name line of 6 characters, two text lines of 70 (counted as 64).
  const float td_values[4] = {1.0f, 5.0f, 106.0f, 270.0f};
  const std::vector<std::string> td = {"JACKET", std::string(70, 'a'), "second"};
  // The values agree with the lines passed: 106 is 1 line times 100 plus 6 characters, 270 is 2
  // lines times 100 plus 70.
  WRHREC(kUnit, 1, "TDSETNAM", td_values, 4, td, nrec, ierr);
  EXPECT_EQ(ierr, 0);
  // The TEXT record has a header and two lines, the TDSETNAM record a header and three lines: 3 +
  // 4 = 7.
  EXPECT_EQ(nrec, 7);
  const auto lines = close_and_read();
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[1], tw::padded("FIRST TEXT LINE", 72));
  EXPECT_EQ(lines[2], "LAST LINE ");  // value 4 gives the length of the last line
  EXPECT_EQ(lines[3].substr(0, 8), "TDSETNAM");
  EXPECT_EQ(lines[4], "        " + tw::padded("JACKET", 64));
  // Eight blanks in front leave 64 of the 72 columns, so the last six of the 70 letters are cut.
  EXPECT_EQ(lines[5], "        " + std::string(64, 'a'));
  EXPECT_EQ(lines[6], "        " + tw::padded("second", 64));
}

TEST_F(HeaderRecords, UnformattedDateRecordReadsBack) {
  open("UNFORMATTED");
  int nrec = 0, ierr = 0;
  WRDATE(kUnit, 0, "TIDEWRIGHT", "8.2-00", "16-DEC-2014", nrec, ierr);
  const float walo[6] = {1, 2, 3, 4, 5, 6};
  WRHREC(kUnit, 0, "BEWALO1", walo, 6, {}, nrec, ierr);
  const float plain[6] = {1, 2, 3, 4, 5, 6};
  WRHREC(kUnit, 0, "BELOAD1 ", plain, 6, {}, nrec, ierr);
  EXPECT_EQ(ierr, 0);
  // DATE gives five records, BEWALO1 two and BELOAD1 two.
  EXPECT_EQ(nrec, 9);
  int ios = 0;
  CLSFIL(kUnit, ios);
  // Reopened as an old file so that reading starts at the first record. The reads below must
  // follow the order of writing.
  OPNFIL(kUnit, "", "loads", ".fem", "OLD", "UNFORMATTED", ios);
  ASSERT_EQ(ios, 0);

  tw::units::RecordReader rec;
  ASSERT_EQ(tw::units::read_record(kUnit, rec), 0);
  EXPECT_EQ(rec.size(), 8u + 16u);  // an eight-character name and four 32-bit floats
  EXPECT_EQ(rec.text(8), "DATE    ");
  EXPECT_EQ(rec.r4(), 1.0f);
  EXPECT_EQ(rec.r4(), 0.0f);
  EXPECT_EQ(rec.r4(), 4.0f);
  EXPECT_EQ(rec.r4(), 72.0f);
  // The loop leaves the last of the four text lines, the USER line, in rec for the check after it.
  for (int i = 0; i < 4; ++i) {
    ASSERT_EQ(tw::units::read_record(kUnit, rec), 0);
    EXPECT_EQ(rec.size(), 72u);
  }
  rec.reset();
  EXPECT_EQ(trim(rec.text(72)).substr(8, 5), "USER:");
  // BEWALO1: the values after the fourth in one second record.
  ASSERT_EQ(tw::units::read_record(kUnit, rec), 0);
  EXPECT_EQ(rec.text(7), "BEWALO1");
  ASSERT_EQ(tw::units::read_record(kUnit, rec), 0);
  // Four 32-bit floats with no name field; a continuation under another name starts with eight
  // blanks instead.
  EXPECT_EQ(rec.size(), 16u);  // 5, 6 and the two padding zeros
  EXPECT_EQ(rec.r4(), 5.0f);
  // Any other name: a continuation record of eight blanks and four values.
  ASSERT_EQ(tw::units::read_record(kUnit, rec), 0);
  EXPECT_EQ(rec.text(8), "BELOAD1 ");
  ASSERT_EQ(tw::units::read_record(kUnit, rec), 0);
  EXPECT_EQ(rec.text(8), "        ");
  EXPECT_EQ(rec.r4(), 5.0f);
  EXPECT_EQ(rec.r4(), 6.0f);
  EXPECT_EQ(rec.r4(), 0.0f);
  // The end of the file right here confirms that exactly the nine counted records were written.
  EXPECT_EQ(tw::units::read_record(kUnit, rec), tw::units::IOS_EOF);
}

TEST_F(HeaderRecords, AFailingWriteEndsTheRecord) {
  const float values[4] = {1, 0, 4, 72};
  int nrec = 5, ierr = 0;
  WRHREC(77, 1, "DATE", values, 4, {}, nrec, ierr);  // unit 77 is not open
  EXPECT_NE(ierr, 0);
  // The count stays at 5, so a record that could not be written is not counted.
  EXPECT_EQ(nrec, 5);
}

TEST_F(HeaderRecords, DateLinesNeedFourLinesOf72) {
  std::vector<std::string> short_lines(4, std::string(60, 'x'));
  // The count of four is right but 60 columns are too few for the layout, so the lines come back
  // blank at their old length, not partly filled.
  DATLIN("TIDEWRIGHT", "8.2-00", "16-DEC-2014", 4, short_lines);
  EXPECT_EQ(short_lines[0], std::string(60, ' '));
  std::vector<std::string> three(3, std::string(72, 'x'));
  // Here the width is right but one line is lacking, and the lines are blanked as well.
  DATLIN("TIDEWRIGHT", "8.2-00", "16-DEC-2014", 3, three);
  EXPECT_EQ(three[2], std::string(72, ' '));
}

}  // namespace
