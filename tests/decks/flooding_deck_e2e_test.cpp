// Deck 13 run through the program: a constant member with its set-up in the
// trace, the faulty and edge-case cards of a LAUNCH job with the lines they
// print and the counts they raise, a launch with load cases, and a FLOAT job.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "flooding/flooding_cards.h"
#include "support/job_run.h"
#include "support/run_dir.h"

namespace {

using namespace tw::test;

/// Two jacket tubes (101-102 along z, 103-104 along x, the second with end
/// values 0.5 and 1.0), the geometries of the flooded members, and 150 steps
/// of 0.04 s; CALCFB traced at LEVEL.
std::vector<std::string> base_job(int level = 2, const std::string& job = "JOB LAUNCH METRIC") {
  std::vector<std::string> j = {
      job,
      "TITLE FLOODING DECK",
      "TRACE CALCFB  " + std::to_string(level),
      "      NODE       101       0.0       0.0     -10.0",
      "      NODE       102       0.0       0.0       2.0",
      "      NODE       103      10.0       0.0       0.0",
      "      NODE       104      22.0       0.0       0.0",
      "      NODE       111       0.0       0.0      14.0",
      "      NODE       113 1.7320508       0.0      15.0",
      "      NODE       115       0.0       0.1       2.0",
      "      NODE       116       0.0       0.1      14.0",
  };
  const std::vector<std::string> tubes = flooding_tube_cards();
  j.insert(j.end(), tubes.begin(), tubes.end());
  j.push_back("      GEOM PRIS    4       5.0");
  j.push_back("      TIME       150         0      0.04");
  return j;
}

const std::string kTube = member("TUBE", {"1", "101", "102", "", "", "1"}, "30");
std::vector<std::string> times(int n, const std::string& c) { return std::vector<std::string>(std::size_t(n), c); }

class FloodingDeck : public ::testing::Test {
 protected:
  RunDir dir{"flooding_deck"};
  void SetUp() override {
    if (program_path().empty()) GTEST_SKIP() << "tidewright not built";
  }
};

// One constant member of 30 %: its card printed as read, element 3 (the
// model has 2), times 0 to 6, V = pi/4 (0.8 - 2 x 0.02)^2 12 = 5.44375 and
// the ballast GRAV RHOW V.
TEST_F(FloodingDeck, ConstantTubeMember) {
  std::vector<std::string> job = base_job(4);
  job.push_back(kTube);
  const JobRun r = run_job(dir, job);
  const std::vector<std::string> deck = {"     DECK 13", "     -------", "",
                                         "      END  CTRL TUBE    1  101  102              1   30"};
  const std::size_t at = find_line(r.log, "     DECK 13");
  ASSERT_NE(at, std::string::npos);
  ASSERT_GE(r.log.size(), at + deck.size());
  std::vector<std::string> got(r.log.begin() + std::ptrdiff_t(at), r.log.begin() + std::ptrdiff_t(at + deck.size()));
  for (std::string& l : got) l.erase(l.find_last_not_of(' ') + 1);
  EXPECT_TRUE(same_lines(got, deck, "deck 13"));
  EXPECT_EQ(count_lines_with(r.trace, " IEL M MASTER       3       1       1"), 1);
  EXPECT_EQ(count_lines_with(r.trace, "  3.0000000E+01  3.0000000E+01  0.0000000E+00  0.0000000E+00  6.0000000E+00"), 1);
  const std::vector<double> v = numbers_after(r.trace, " 4.VOLUME OF MEMBER");
  ASSERT_EQ(v.size(), 1u);
  EXPECT_NEAR(v[0], 5.44375, 5e-6);
  const std::vector<double> tot = numbers_after(r.trace, " TOTCFB       1");
  ASSERT_EQ(tot.size(), 1u);
  const double rhow = double(1025.64f), grav = double(9.81f), pi = double(3.141592f);
  EXPECT_NEAR(tot[0], grav * rhow * pi / 4.0 * 0.76 * 0.76 * 12.0, 1e-7 * tot[0]);
  EXPECT_EQ(r.nwarn + r.nerr + r.nfatal, 0);
  EXPECT_EQ(r.log.back(), " *** TIDEWRIGHT ENDED - OK ***");
}

// The deck's edge cases: each list of cards gives its lines in the print file
// and in the trace (each the number of times given) and the three counts;
// deck 14 always reads its own header after deck 13.
TEST_F(FloodingDeck, CardCasesGiveTheirLinesAndCounts) {
  struct Case {
    const char* name;
    std::vector<std::string> cards;
    std::vector<std::pair<std::string, int>> lines, trace;
    int nwarn, nerr, nfatal;
  };
  auto tube = [](const std::string& p1, const std::string& p2, const std::string& ind, const std::string& t1,
                 const std::string& t2, const std::string& s = "1", const std::string& el = "", const std::string& geo = "1") {
    return member("TUBE", {s, "101", "102", el, "", geo}, p1, p2, ind, t1, t2);
  };
  const std::string vt = vtub({"1", "101", "102", "", "", "3"}, "0", "100");
  const std::string sm1 = member("SMEM", {"1", "102", "111", "", "", "1"});
  const std::string calcfb = " *CALCFB  *";
  std::vector<std::string> limit199 = times(199, kTube);
  limit199.insert(limit199.end(), {member("FINI", {}), member("FINI", {}), kTube});
  // A FINI card belongs to the deck of the card before it.
  std::vector<std::string> fini100 = times(100, member("FINI", {}));
  fini100.insert(fini100.begin(), kTube);
  fini100.push_back(kTube);
  const Case cases[] = {
      {"blank indicator with a final per cent", {tube("0", "60", "", "", "")},
       {{" **** ERROR **** UNRECOGNISED TIME/FLOWRATE INDICATOR ON ELEMENT    3.SPECIFIY TIME/FLOW OR LEAVE BLANK FOR "
         "CONSTANT FLOODED VOLUME",
         1}},
       {{calcfb, 1}}, 0, 1, 0},
      {"finish after the end", {tube("0", "60", "TIME", "1.0", "6.5")},
       {{" **** WARNING **** FINAL TIME FOR FLOODING CHANGE EXCEEDS TOTAL TIME ON ELEMENT    3. FINAL PERCENTAGE WILL "
         "NOT BE ACHIEVED.",
         1}},
       {}, 1, 0, 0},
      {"start after the end", {tube("0", "60", "TIME", "6.5", "7.0")},
       {{" **** WARNING **** INITIAL TIME FOR FLOODING CHANGE EXCEEDS TOTAL TIME ON ELEMENT    3. ONLY INITIAL FLOOD "
         "VOLUME WILL BE USED.",
         1}},
       {}, 2, 0, 0},
      {"finish before start", {tube("0", "60", "TIME", "2.0", "1.0")},
       {{" **** ERROR **** FINAL TIME FOR FLOODING CHANGE MUST BE GREATER THAN INITIAL FLOOD TIME ON ELEMENT NUMBER    3",
         1}},
       {}, 0, 1, 0},
      {"per cents over 100", {tube("50", "150", "TIME", "", "4.0")},
       {{" **** ERROR **** PERCENTAGE FLOODED MUST BE LESS THAN 100 ON ELEMENT NUMBER    3", 1}},
       {{"  5.0000000E+01  1.0000000E+02  0.0000000E+00  0.0000000E+00  4.0000000E+00", 1}}, 0, 1, 0},
      {"a negative per cent", {tube("-5", "20", "TIME", "", "4.0")},
       {{" **** ERROR **** PERCENTAGE FLOODED MUST BE GREATER THAN ZERO ON ELEMENT NUMBER    3", 1}}, {}, 0, 1, 0},
      {"structure 3", {tube("30", "", "", "", "", "3")},
       {{" *** WARNING *** FLOODING INVALID FOR STRUCTURE 3 - CARD IGNORED", 1}}, {{calcfb, 1}, {" MEMBER", 0}}, 1, 0,
       0},
      {"structure 4", {tube("30", "", "", "", "", "4")},
       {{" **** ERROR **** STRUCTURE NUMBER    4 INVALID ON FLOODING CARD - CARD IGNORED", 1}}, {{" MEMBER", 0}}, 0, 1,
       0},
      {"SMEM first", {sm1, kTube},
       {{" **** ERROR **** SMEM CARD HAS NO MASTER MEMBER IN THIS SEQUENCE - CARD IGNORED", 1}},
       {{" MEMBER       1", 1}, {" MEMBER       2", 0}}, 0, 1, 0},
      {"names", {vt, vt, sm1, valve("OPVL", "FLD", "VM001", "1.0"), valve("OPVL", "FLD", "SM002", "2.0"),
                 valve("CLVL", "VNT", "VM002", "3.0")},
       {{" **** ERROR **** VALVE NAME -VM002- ON OPVL/CLVL CARD NUMBER   3 DOES NOT EXIST", 1}, {"VALVE NAME", 1}},
       {}, 0, 1, 0},
      // The third element runs back down the second: the launch warns of the
      // fold in each of its 600 calls of the water level (150 steps, two
      // passes and two sub-step stages each).
      {"two SMEM cards", {vt, sm1, member("SMEM", {"1", "111", "102", "", "", "1"})},
       {{"MAY CAUSE MULTIPLE FREE SURFACES", 600}},
       {{"       3       1       0       0", 1}, {"       0       1       0       0", 2}}, 600, 0, 0},
      {"an SMEM at 60 degrees", {vt, sm1, member("SMEM", {"1", "111", "113", "", "", "1"})},
       {{" **** WARNING **** ELEMENTS MAKING UP A SUPERMEMBER SHOULD BE INLINE OR MULTIPLE FREE SURFACES COULD RESULT.", 1},
        {"                   ELEMENT NUMBER    3 MAKES AN ANGLE OF  60.000 DEGREES WITH ELEMENT NUMBER    5", 1}},
       {}, 1, 0, 0},
      {"a gap", {vt, member("SMEM", {"1", "115", "116", "", "", "1"})},
       {{" **** WARNING **** ELEMENTS MAKING UP A SUPERMEMBER MUST JOIN AT THE ENDS WITH NO GAPS. THE GAP BETWEEN "
         "ELEMENT NUMBER    3 AND",
         1},
        {"                   ELEMENT NUMBER    4 IS   0.100", 1}},
       {}, 1, 0, 0},
      {"valve operations at 3, 1, 5",
       {vt, valve("OPVL", "FLD", "VM000", "3.0"), valve("OPVL", "FLD", "VM000", "1.0"),
        valve("OPVL", "VNT", "VM000", "5.0")},
       {{" **** ERROR **** VALVE OPEN/CLOSE TIMES MUST BE INPUT IN CHRONOLOGICAL ORDER. OPEN/CLOSE CARD   2 IGNORED", 1}},
       {}, 0, 1, 0},
      {"valve kind GAS", {vt, valve("OPVL", "GAS", "VM000", "3.0")},
       {{" **** ERROR ****,UNRECOGNISED VALVE TYPE ON OPVL/CLVL CARD NUMBER    1. SPECIFY FLD/VNT", 1}}, {}, 0, 1, 0},
      {"a valve operation after the end", {vt, valve("OPVL", "FLD", "VM000", "6.5")},
       {{" **** WARNING **** TIME ON OPVL/CLVL CARD NUMBER   1 IS GREATER THAN THE SIMULATION TIME. CARD IGNORED", 1}},
       {}, 1, 0, 0},
      {"a prism geometry on a TUBE", {tube("30", "", "", "", "", "1", "", "4")},
       {{" **** ERROR **** GEOMETRIC GROUP NUMBER    4 DOES NOT CORRESPOND TO THE ELEMENT TYPE ON ELEMENT NUMBER    3",
         1}},
       {}, 0, 1, 0},
      {"the 100th FINI", fini100, {{" **** ERROR **** MAXIMUM NUMBER OF100 FLOOD SEQUENCES EXCEEDED", 1}},
       {{calcfb, 0}}, 0, 0, 1},
      {"the 201st member", times(201, kTube),
       {{" **** ERROR **** MAXIMUM NUMBER OF FLOODED MEMBERS EXCEEDED. MAXIMUM=  200", 1}}, {{calcfb, 0}}, 0, 1, 0},
      {"two FINI after member 199 and a TUBE", limit199,
       {{" **** ERROR **** MAXIMUM NUMBER OF FLOODED MEMBERS EXCEEDED. MAXIMUM=  200", 1}}, {{calcfb, 0}}, 0, 1, 0},
      {"an element number again", {tube("30", "", "", "", "", "1", "2")},
       {{" **** WARNING - EXISTANT ELEMENT NUMBER      2 - ALREADY DEFINED FROM FEM FILE OR EARLIER IN THIS INPUT", 1}},
       {{" MEMBER       1", 1}}, 1, 0, 0},
      {"a CONT card", {kTube, member("CONT", {"1"}), kTube},
       {{" **** ERROR - UNRECOGNISED CARD HEADER CONT ON THE CARD BELOW", 1}},
       {{calcfb, 1}, {" MEMBER       1", 1}, {" MEMBER       2", 0}}, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> job = base_job();
    job.insert(job.end(), c.cards.begin(), c.cards.end());
    const JobRun r = run_job(dir, job);
    for (const auto& [text, n] : c.lines) EXPECT_EQ(count_lines_with(r.log, text), n) << text;
    for (const auto& [text, n] : c.trace) EXPECT_EQ(count_lines_with(r.trace, text), n) << text;
    EXPECT_EQ(count_lines_with(r.log, "     DECK 14"), 1);
    EXPECT_EQ(r.nwarn, c.nwarn);
    EXPECT_EQ(r.nerr, c.nerr);
    EXPECT_EQ(r.nfatal, c.nfatal);
  }
}

// Three load cases: deck 13 is read in every pass, and a supermember (whose
// elements carry their own numbers under FLOD) has the same sums in each.
TEST_F(FloodingDeck, LoadCasesKeepTheSupermemberSums) {
  std::vector<std::string> job = base_job();
  job.insert(job.begin() + 2, "OPTIONS LDOP FLOD END");
  for (int b = 1; b <= 3; ++b) {
    if (b > 1) job.push_back("      NXLC");
    job.push_back("      POS1       " + std::to_string(b) + ".0");
    for (const char* k : {"VEL1", "POS2", "VEL2", "POS3", "VEL3"}) job.push_back(std::string("      ") + k);
  }
  job.push_back(vtub({"1", "101", "102", "41", "", "3"}, "50", "100"));
  job.push_back(member("SMEM", {"1", "102", "111", "42", "", "1"}));
  const JobRun r = run_job(dir, job);
  EXPECT_EQ(count_lines_with(r.log, "     DECK 13"), 3);
  std::vector<double> sums;
  for (const std::string& l : r.trace)
    if (l.rfind(" 1.TOTAL VOLUME OF SUPERMEMBER", 0) == 0) sums.push_back(std::stod(l.substr(30)));
  ASSERT_EQ(sums.size(), 6u);  // the VTUB row and the SMEM row of each pass
  const double pi = double(3.141592f);
  const double v = pi / 4.0 * (1.0 * 1.0 * 12.0 + 0.76 * 0.76 * 12.0);
  for (int pass = 0; pass < 3; ++pass) {
    EXPECT_NEAR(sums[std::size_t(2 * pass)], v, 1e-6 * v) << pass;
    EXPECT_EQ(sums[std::size_t(2 * pass + 1)], 0.0) << pass;
  }
  EXPECT_EQ(r.nwarn + r.nerr + r.nfatal, 0);
}

// A FLOAT job (its decks 8-10 passed over): the members give the ballast of
// their sequence only; OPND on the nodes of a non-tube element and on nodes
// no element joins; OPEN of a negative element number.
/// The base job as a FLOAT job: no time card, and a prism with its right angle at node 103.
std::vector<std::string> float_job() {
  std::vector<std::string> job = base_job(2, "JOB FLOAT  METRIC");
  job.pop_back();
  job.insert(job.end(), {"      NODE       117      10.0       0.0       5.0",
                         "      NSE1 PRIS   11  103  104  117         4", "      EQON"});
  return job;
}

TEST_F(FloodingDeck, FloatJob) {
  std::vector<std::string> job = float_job();
  job.insert(job.end(), {kTube, member("ETUB", {"1", "103", "104", "", "", "1"}, "60"),
                         free_card("OPND", {117, 103, 104}), free_card("OPND", {101, 104}), free_card("OPEN", {-3})});
  const JobRun r = run_job(dir, job);
  EXPECT_EQ(count_lines_with(r.log, " **** ERROR **** MEMBER NUMBER    3 IS NOT A TUBE - ELEMENT IGNORED"), 1);
  EXPECT_EQ(count_lines_with(r.log, " **** ERROR **** NODE NUMBERS ABOVE DO NOT CORRESPOND TO ANY DEFINED ELEMENT"), 1);
  EXPECT_EQ(count_lines_with(r.log, " **** ERROR **** MEMBER NUMBER   -3 IS NOT A TUBE - ELEMENT IGNORED"), 1);
  EXPECT_EQ(r.nerr, 3);
  EXPECT_EQ(count_lines_with(r.trace, " *CALCFB  *"), 1);
  EXPECT_EQ(count_lines_with(r.trace, " MEMBER"), 0);
  const std::vector<double> tot = numbers_after(r.trace, " TOTCFB       1");
  ASSERT_EQ(tot.size(), 1u);
  const double rhow = double(1025.64f), grav = double(9.81f), pi = double(3.141592f);
  const double v = pi / 4.0 * 0.76 * 0.76 * 12.0;  // both members 12 long
  EXPECT_NEAR(tot[0], grav * rhow * 2.0 * v, 1e-7 * tot[0]);

  // A "NONE" deck: no set-up at all.
  const JobRun none = run_job(dir, float_job());
  EXPECT_EQ(count_lines_with(none.trace, " *CALCFB  *"), 0);
  EXPECT_EQ(count_lines_with(none.log, "     DECK 13"), 1);
  // Only the analysis warns, of the floating tube's neutral modes (surge, sway, yaw).
  const int modes = count_lines_with(none.log, " **** ANALYSIS WARNING **** NEUTRAL/UNSTABLE MODES MEAN");
  EXPECT_EQ(none.nwarn + none.nerr + none.nfatal, modes);
}

}  // namespace
