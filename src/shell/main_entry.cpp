// The program entry of tidewright.
//
// The process is given its arguments split and unquoted; they are joined back
// into the command line the user typed, the argument line is formed from it,
// the shell starts up and the main program runs once.  The process ends
// through EXITPG, status 0 after every run that returns from the main program
// (also one that ended with errors); fatal ends inside the run stop it with
// status 1 themselves.  The stop arrives here as RunStop, the only catch of
// the program.
#include <optional>
#include <string>

#include "common/stop.h"
#include "framework/startup.h"
#include "framework/units.h"
#include "main/mainpg.h"
#include "shell/shell_start.h"

namespace {

/// The entry proper: instance, previous instance and the command line.
[[noreturn]] void run_program(tw::shell::Handle hinst, tw::shell::Handle hprev, std::optional<std::string> cmdline) {
  const std::string prog(tw::shell::PROGRAM_NAME);
  // A second instance of the program does not run.
  if (hprev) EXITPG(1);
  const std::string argline = tw::shell::form_argument_line(prog, cmdline);
  if (StartShell(hinst, prog, argline) != 0) EXITPG(1);
  MAINPG();
  EXITPG(0);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    std::optional<std::string> cmdline;
    if (argc > 1) cmdline = tw::shell::join_command_line(argc, argv);
    run_program(tw::shell::instance_handle(), 0, cmdline);
  } catch (const tw::RunStop& stop) {
    tw::units::close_all();
    return stop.status;
  }
}
