// Start of the program: the argument line, batch or window mode, the windows.
//
// The argument line is one blank, the program name and the command line run
// together ("/INPUT=job" gives " Tidewright/INPUT=job"); the program name is
// thus always the first positional word, ARG1.  The shell start-up reads the
// arguments from it (and from an argument file), decides once between batch
// and window mode and makes the program windows; then the main program runs.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "shell/windows.h"

namespace tw::shell {

/// The program name: argument-file section, window titles, ARG1.
inline constexpr std::string_view PROGRAM_NAME = "Tidewright";

/// Joins the arguments the process was given (without the program file) into
/// one command line as the user typed it: the arguments are separated by one
/// blank, and the value of a /NAME=value argument that contains a blank or a
/// "/" is put in double quotation marks (in apostrophes when it holds a
/// double quotation mark itself), so that the argument framework reads it as
/// one value.  A value that already begins with a quotation mark stays as it is.
std::string join_command_line(std::span<const std::string> args);
/// The same for the process arguments ARGV[1] .. ARGV[ARGC-1]; empty when memory runs out.
std::string join_command_line(int argc, const char* const* argv);

/// One blank, PROG and CMDLINE run together; without a command line the blank and the name alone.
std::string form_argument_line(std::string_view prog, std::optional<std::string_view> cmdline);

/// 1 in batch mode, 0 in window mode (decided by StartShell).
int batch_flag();

/// Forgets the start-up (arguments, batch flag, windows): a new process.
void reset_shell();

/// Exit status of a run ended by an internal error (0 and 1 are the run's own).
inline constexpr int INTERNAL_ERROR_STATUS = 2;

/// Runs BODY, the whole program, and returns the exit status of the process.
/// A stop (RunStop) ends with its status.  Anything else that comes out is a
/// fault of the program itself (exhausted memory, a broken invariant): one
/// internal-error line with its text goes to standard error and the message
/// log, and the status is INTERNAL_ERROR_STATUS.  Every unit is closed in
/// each case, so no buffered print or log text is lost.
int run_guarded(void (*body)());

/// Runs the whole program once in this process as the command line CMDLINE
/// would run it (data areas and shell reset first; under run_guarded, so
/// every unit is closed after): for the fuzz drivers and the benchmarks.
/// Returns the exit status.
int run_in_process(std::string_view cmdline);

}  // namespace tw::shell

/// Reads the arguments of ARGLINE and the argument file, decides batch or
/// window mode and makes the windows.  Returns 0: the run may start.
int StartShell(tw::shell::Handle hinst, std::string_view prog, std::string_view argline);
