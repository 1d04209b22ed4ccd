// Start-up: the command line joined back from the process arguments, the
// argument line, the batch decision and the windows of each mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <new>
#include <stdexcept>

#include "common/area.h"
#include "common/stop.h"
#include "common/unitcom.h"
#include "framework/units.h"
#include "support/run_dir.h"
#include "shell/args.h"
#include "shell/shell_start.h"
#include "shell/windows.h"

namespace {

class ShellStartTest : public ::testing::Test {
 protected:
  void SetUp() override { tw::reset_all_areas(); }
  void TearDown() override { tw::reset_all_areas(); }
  /// Starts the shell on the process arguments ARGS; returns what was printed.
  std::string start(const std::vector<std::string>& args) {
    const std::string line =
        tw::shell::form_argument_line("Tidewright", tw::shell::join_command_line(std::span<const std::string>(args)));
    testing::internal::CaptureStdout();
    EXPECT_EQ(StartShell(tw::shell::instance_handle(), "Tidewright", line), 0);
    return testing::internal::GetCapturedStdout();
  }
  std::string value(std::string_view name) {
    std::string v(60, ' ');
    int istat = 0;
    GetArgValue(name, v, istat);
    EXPECT_EQ(istat, 0) << name;
    return v.substr(0, v.find_last_not_of(' ') + 1);
  }
};

TEST(CommandLineTest, JoinQuotesValuesWithBlanksOrSlashes) {
  struct C {
    std::vector<std::string> args;
    const char* line;
  };
  const C cases[] = {
      {{}, ""},
      {{"/INPUT=job"}, "/INPUT=job"},
      {{"/INPUT=/home/u/job.inp", "/ARGINFO=ALL"}, "/INPUT=\"/home/u/job.inp\" /ARGINFO=ALL"},
      {{"/INPUT=my job.inp"}, "/INPUT=\"my job.inp\""},
      {{"/INPUT=\"my job.inp\""}, "/INPUT=\"my job.inp\""},   // quoted by the user already
      {{"/NAME=say \"hi\""}, "/NAME='say \"hi\"'"},
      {{"/INPUT", "=", "a b"}, "/INPUT = a b"},              // only /NAME=value in one word is quoted
      {{"/A/B=c d"}, "/A/B=c d"},                            // two arguments, not one /NAME=value
      {{"/X="}, "/X="},
      {{"-L", "job.inp"}, "-L job.inp"},
  };
  for (const C& c : cases) EXPECT_EQ(tw::shell::join_command_line(std::span<const std::string>(c.args)), c.line);

  const char* argv[] = {"/usr/bin/tidewright", "/INPUT=my job.inp", "-L"};
  EXPECT_EQ(tw::shell::join_command_line(3, argv), "/INPUT=\"my job.inp\" -L");
}

TEST(CommandLineTest, ArgumentLineIsBlankNameAndCommandLine) {
  EXPECT_EQ(tw::shell::form_argument_line("Tidewright", "/INPUT=job"), " Tidewright/INPUT=job");
  EXPECT_EQ(tw::shell::form_argument_line("Tidewright", std::nullopt), " Tidewright");
}

TEST_F(ShellStartTest, AFirstWordThatIsNoArgumentJoinsTheProgramName) {
  // Nothing stands between the name and the command line, so a first word
  // not beginning with "/" runs on from the name.
  start({"-L", "job.inp"});
  EXPECT_EQ(value("ARG1"), "Tidewright-L");
  EXPECT_EQ(value("ARG2"), "job.inp");
  EXPECT_EQ(IsArgGiven("INTERFACE"), 0);
}

TEST_F(ShellStartTest, JoinedValuesReadBackAsTyped) {
  start({"/INPUT=/home/u/my job.inp", "/OUTPUT=x.out", "/COMPANY-NAME=it's"});
  EXPECT_EQ(value("INPUT"), "/home/u/my job.inp");
  EXPECT_EQ(value("OUTPUT"), "x.out");
  EXPECT_EQ(value("COMPANY-NAME"), "it's");
}

TEST_F(ShellStartTest, NoCommandLineStoresOnlyTheStartUpArguments) {
  testing::internal::CaptureStdout();
  StartShell(tw::shell::instance_handle(), "Tidewright", tw::shell::form_argument_line("Tidewright", std::nullopt));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  std::vector<std::string> names;
  for (const auto& g : tw::args::given_args()) names.push_back(g.name);
  EXPECT_EQ(names, (std::vector<std::string>{"EXECUTABLE", "ARG1", "HWND", "HINST"}));
  EXPECT_EQ(value("EXECUTABLE"), "Tidewright");
  EXPECT_EQ(value("ARG1"), "Tidewright");
  const auto& hwnd = tw::args::given_args()[2];
  EXPECT_EQ(hwnd.type, tw::args::TYPE_INTEGER);
  EXPECT_FALSE(hwnd.text.has_value());
  EXPECT_EQ(hwnd.ivalue, tw::shell::main_window().handle);
  EXPECT_EQ(tw::args::given_args()[3].ivalue, tw::shell::instance_handle());
  EXPECT_EQ(tw::shell::batch_flag(), 0);
}

TEST_F(ShellStartTest, BatchDecision) {
  struct C {
    std::vector<std::string> args;
    int batch;
  };
  const C cases[] = {
      {{}, 0},
      {{"/INPUT=job"}, 0},
      {{"/INTERFACE=COMMAND"}, 1},
      {{"/INTERFACE=com"}, 1},
      {{"/INTERFACE=LINE"}, 0},
      {{"/INTERFACE=LINE", "/FORCED-EXIT"}, 1},
      {{"/FORCED-EXIT", "-L"}, 1},
      {{"/NOFORCED-EXIT", "-LINE"}, 1},  // the negated form is given all the same
      {{"-L", "/FORCED-EXIT"}, 0},       // first: read as part of the program name
      {{"/FORCED-EXIT", "/INTERFACE=WINDOWS"}, 0},
      {{"/RUN-MODE=batch"}, 1},
      {{"/run-mode=Batch"}, 1},
      {{"/RUN-MODE=BAT"}, 0},
      {{"/RUN=BATCH"}, 0},
      {{"/RUN-MODE=window"}, 0},
  };
  for (const C& c : cases) {
    tw::reset_all_areas();
    start(c.args);
    std::string line;
    for (const auto& a : c.args) line += a + " ";
    EXPECT_EQ(tw::shell::batch_flag(), c.batch) << line;
    EXPECT_EQ(HasMessageWindow(), c.batch ? 0 : 1) << line;
  }
}

TEST_F(ShellStartTest, WindowsOfEachMode) {
  start({"/INTERFACE=COMMAND"});
  EXPECT_EQ(tw::shell::main_window().title, "Tidewright: Batch mode");
  EXPECT_EQ(tw::shell::main_window().rect, (tw::shell::Rect{0, 0, 500, 100}));
  EXPECT_TRUE(tw::shell::main_window().minimised);
  EXPECT_TRUE(tw::shell::text_windows().empty());

  tw::reset_all_areas();
  start({"/INPUT=job"});
  const auto& m = tw::shell::main_window();
  EXPECT_EQ(m.title, "Tidewright: System window");
  EXPECT_EQ(m.rect.top, tw::shell::DESKTOP_HEIGHT);  // below the visible desktop
  EXPECT_FALSE(m.minimised);
  const auto& w = tw::shell::text_windows();
  ASSERT_EQ(w.size(), 2u);
  EXPECT_EQ(w[0].name, "Message");
  EXPECT_EQ(w[0].title, "Tidewright      Message");
  EXPECT_EQ(w[1].title, "Tidewright      Print");
  EXPECT_EQ(w[0].owner, m.handle);
}

}  // namespace

namespace {

// What comes out of a run: a stop ends with its own status; any other
// exception is an internal error with its text on standard error and the
// message log, every unit closed (so buffered text reaches its file) and the
// status INTERNAL_ERROR_STATUS.
TEST(RunGuardedTest, StopsKeepTheirStatusAndOtherExceptionsAreInternalErrors) {
  const tw::test::RunDir dir("guarded");
  const std::string log = (dir / "log.txt").string();
  struct Case {
    void (*body)();
    int status;
    const char* text;  ///< the internal-error line, "" for none
  };
  const Case cases[] = {
      {[] {}, 0, ""},
      {[] { tw::stop_run(1); }, 1, ""},
      {[] { throw std::runtime_error("table index out of range"); }, tw::shell::INTERNAL_ERROR_STATUS,
       "**** INTERNAL ERROR: table index out of range - the run is stopped. ****"},
      {[] { throw std::bad_alloc(); }, tw::shell::INTERNAL_ERROR_STATUS,
       "**** INTERNAL ERROR: std::bad_alloc - the run is stopped. ****"},
      {[] { throw 42; }, tw::shell::INTERNAL_ERROR_STATUS,
       "**** INTERNAL ERROR: unknown exception - the run is stopped. ****"},
  };
  for (const Case& c : cases) {
    tw::reset_all_areas();
    ASSERT_EQ(tw::units::open(UNITCOM.NLOG, log, {tw::units::OpenMode::Disposition::New, true, false, 0}), 0);
    tw::units::write_line(UNITCOM.NLOG, "buffered before the end");
    testing::internal::CaptureStderr();
    EXPECT_EQ(tw::shell::run_guarded(c.body), c.status);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(tw::units::is_open(UNITCOM.NLOG));
    const std::string line = *c.text ? std::string(c.text) + "\n" : std::string();
    EXPECT_EQ(err, line);
    EXPECT_EQ(tw::test::read_text(log), "buffered before the end\n" + (line.empty() ? "" : " " + line));
  }
  tw::reset_all_areas();
}

}  // namespace
