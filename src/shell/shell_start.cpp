#include "shell/shell_start.h"

#include <cstdio>
#include <exception>
#include <new>
#include <vector>

#include "common/area.h"
#include "common/stop.h"
#include "common/unitcom.h"
#include "framework/units.h"
#include "main/mainpg.h"
#include "shell/args.h"
#include "shell/host.h"

namespace tw::shell {

namespace {

int batch = 0;  ///< 1 batch mode, 0 window mode; decided once at start-up
const bool batch_reset_registered = ::tw::register_area_reset([] { batch = 0; });

/// The value of a given argument, empty when it has none.
std::string given_value(std::string_view name) {
  std::string value(255, ' ');
  int istat = 0;
  GetArgValue(name, value, istat);
  if (istat != 0 && istat != -4) return std::string();
  const std::size_t end = value.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : value.substr(0, end + 1);
}

/// VALUE begins with KEYWORD: the keyword matcher with the keyword as the
/// abbreviation and the value as the entry.
bool begins_with(std::string_view value, std::string_view keyword) {
  const std::string_view entry[] = {value};
  return MatchName(std::span<const std::string_view>(entry), keyword) >= 0;
}

/// Batch mode: INTERFACE=COMMAND, INTERFACE=LINE with FORCED-EXIT, or RUN-MODE=BATCH.
int decide_batch() {
  if (tw::args::given_args().empty()) return 0;
  int result = 0;
  if (IsArgGiven("INTERFACE")) {
    const std::string value = given_value("INTERFACE");
    if ((begins_with(value, "LINE") && IsArgGiven("FORCED-EXIT")) || begins_with(value, "COMMAND")) result = 1;
  }
  if (IsArgGiven("RUN-MODE") && begins_with(given_value("RUN-MODE"), "BATCH")) result = 1;
  return result;
}

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

/// One argument as typed: the value of /NAME=value quoted when it needs it.
std::string quoted_argument(const std::string& arg) {
  if (arg.size() < 2 || arg[0] != '/') return arg;
  const std::size_t eq = arg.find('=');
  if (eq == std::string::npos || eq == 1) return arg;
  for (std::size_t i = 1; i < eq; ++i)
    if (arg[i] == '/' || is_blank(arg[i])) return arg;  // not one /NAME=value
  const std::string value = arg.substr(eq + 1);
  if (value.empty() || value[0] == '"' || value[0] == '\'') return arg;
  bool needs = false;
  for (char c : value)
    if (c == '/' || is_blank(c)) needs = true;
  if (!needs) return arg;
  const char mark = value.find('"') == std::string::npos ? '"' : '\'';
  return arg.substr(0, eq + 1) + mark + value + mark;
}

}  // namespace

std::string join_command_line(std::span<const std::string> args) {
  std::string line;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i > 0) line += ' ';
    line += quoted_argument(args[i]);
  }
  return line;
}

std::string join_command_line(int argc, const char* const* argv) {
  // Memory exhausted while the line is formed: the run goes on without arguments.
  try {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i] ? argv[i] : "");
    return join_command_line(std::span<const std::string>(args));
  } catch (const std::bad_alloc&) {
    return std::string();
  }
}

std::string form_argument_line(std::string_view prog, std::optional<std::string_view> cmdline) {
  std::string line = " ";
  line += prog;
  if (cmdline) line += *cmdline;
  return line;
}

int batch_flag() { return batch; }

void reset_shell() {
  tw::args::reset();
  reset_windows();
  batch = 0;
}

}  // namespace tw::shell

int StartShell(tw::shell::Handle hinst, std::string_view prog, std::string_view argline) {
  using namespace tw::shell;
  // Argument errors are printed by the framework and never stop the run.
  const std::string pair[] = {std::string(prog), std::string(argline)};
  ReadProgramArgs(prog, std::span<const std::string>(pair));

  batch = decide_batch();

  const Handle hwnd = CreateMainWindow(prog, hinst, batch);
  if (!hwnd) return 0;  // the run goes on without windows

  StoreArg("HWND", tw::args::TYPE_INTEGER, static_cast<int32_t>(hwnd), 0.0, std::nullopt);
  StoreArg("HINST", tw::args::TYPE_INTEGER, static_cast<int32_t>(hinst), 0.0, std::nullopt);
  if (batch) return 0;

  const std::string title = std::string(prog) + "  " + tw::GetVersionText();
  OpenMessageWindow(title, hwnd);
  OpenPrintWindow(title, hwnd);
  StackTextWindows();
  show_main_window();
  return 0;
}

namespace tw::shell {

namespace {

/// The internal-error line on standard error and the message log, then every unit closed.
int internal_error(const std::string& what) {
  const std::string text = "**** INTERNAL ERROR: " + what + " - the run is stopped. ****";
  std::fprintf(stderr, "%s\n", text.c_str());
  std::fflush(stderr);
  if (tw::units::is_open(UNITCOM.NLOG)) tw::units::write_line(UNITCOM.NLOG, " " + text);
  tw::units::close_all();
  return INTERNAL_ERROR_STATUS;
}

}  // namespace

namespace {
std::string g_in_process_cmdline;  ///< the command line of run_in_process
}  // namespace

int run_in_process(std::string_view cmdline) {
  tw::reset_all_areas();
  reset_shell();
  g_in_process_cmdline = std::string(cmdline);
  return run_guarded([] {
    const std::string argline = form_argument_line(PROGRAM_NAME, g_in_process_cmdline);
    if (StartShell(0, PROGRAM_NAME, argline) == 0) MAINPG();
  });
}

int run_guarded(void (*body)()) {
  try {
    body();
    tw::units::close_all();
    return 0;
  } catch (const tw::RunStop& stop) {
    tw::units::close_all();
    return stop.status;
  } catch (const std::exception& e) {
    return internal_error(e.what());
  } catch (...) {
    return internal_error("unknown exception");
  }
}

}  // namespace tw::shell
