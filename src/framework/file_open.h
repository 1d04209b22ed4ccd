// File opening, file names and I/O status texts.
//
// Every file of a run (except the word-addressed database files) is opened
// through OPNFIL, which composes the name from directory, name and extension,
// maps a status word onto the unit layer's open modes, keeps the previous
// version of a file it creates under the name followed by ".bak" and returns
// the run-time I/O status (0 success, the IOSTXT numbering otherwise).
//
// What the user owns is never lost by an open:
//  - once the run's card input is known (protect_input_file), no open that
//    may write a file ("NEW", "PRINT", "UNKNOWN", and the VTF writer's files)
//    is made on the same file, under whatever name: it is refused with a line
//    on the message log and standard error and the status IOS_SAME_AS_INPUT,
//    and nothing is renamed or truncated;
//  - only a regular file is moved to ".bak": a device or a FIFO (/dev/null)
//    is opened in place.
//
// Input texts are blank-padded (trailing blanks and NULs ignored); output
// texts are std::string whose size() is the declared length, written
// blank-filled and cut, never resized.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tw {

/// Status of an OPNFIL with a STATUS or FORM word it does not know: nothing
/// is opened ("KEYWORD VALUE ERROR IN OPEN STATEMENT").
constexpr int IOS_BAD_KEYWORD = 45;
/// Status of an open refused because the file is the run's card input
/// ("DUPLICATE FILE SPECIFICATIONS").
constexpr int IOS_SAME_AS_INPUT = 21;

/// Opens IUNIT as a sequential file.
///  STATUS "OLD" existing file; "READ" existing file, read only; "APPEND"
///  existing file positioned at its end; "NEW" a new file, an existing one
///  first moved to NAME.bak; "PRINT" as "NEW", formatted, with carriage
///  control; "SCRATCH" a nameless file deleted on close (DIR, NAME, EXT
///  ignored); "UNKNOWN" the existing file, else a new one.
///  FORM "FORMATTED" (also blank), "UNFORMATTED" or "IEEE-UNFORMATTED",
///  optionally followed by "=n" with the record length n.
/// IOSTAT is 0 or the open status.  When the ".bak" move of a "NEW" or
/// "PRINT" open fails, nothing is opened and IOSTAT is that failure's status,
/// so an existing file is never lost without its backup.
void OPNFIL(int iunit, std::string_view dir, std::string_view name, std::string_view ext, std::string_view status,
            std::string_view form, int& iostat);
/// OPNFIL with STATUS of any length, taken in 10 characters.
void OPNSTS(int iunit, std::string_view dir, std::string_view name, std::string_view ext, std::string_view status,
            std::string_view form, int& iostat);
/// OPNFIL with FORM "FORMATTED"; STATUS "NEW" opens as "PRINT".
void OPNPRT(int iunit, std::string_view dir, std::string_view name, std::string_view ext, std::string_view status,
            int& iostat);
/// Closes IUNIT (a scratch file is deleted); IOSTAT is the close status.
void CLSFIL(int iunit, int& iostat);
/// FNAME = DIR, NAME and EXT, each without trailing blanks and NULs, joined
/// and cut at FNAME's length.
void MKFNAM(std::string_view dir, std::string_view name, std::string_view ext, std::string& fname);
/// Renames FROM to TO, replacing an existing TO.  ISTAT 0 done; 1 FROM does
/// not exist; -1 the rename failed (or the existence of FROM could not be
/// tested); -2 a name longer than 255 characters.
void RENFIL(std::string_view from, std::string_view to, int& istat);
/// The run's temporary file-name prefix (80 characters): TMPDIR and "/",
/// the user name (or "TMP"), the last four digits of the process id.
void TMPNAM(std::string& name);
/// The message text of an I/O status (72 characters for a table code).
void IOSTXT(int ios, std::string& text);
/// Hook called before each work-file open; does nothing.
void OPNHOK();

/// Records PATH, just opened, as the run's card input, which no later open
/// for writing may name.
void protect_input_file(const std::string& path);
/// True when PATH names the recorded card input: the same device and inode,
/// or, for a path that does not exist, the same resolved path.
bool is_card_input(const std::string& path);
/// Makes ready the creation of PATH by a writer of its own (the binary VTF
/// file): refuses the card input as OPNFIL does, keeps an existing regular
/// file as ".bak".  Returns 0 or the status of the refusal or of the failed
/// move; IN_PLACE is true for an existing device or FIFO, which the writer
/// opens without truncating.
int prepare_new_file(const std::string& path, bool& in_place);

namespace detail {
/// RENFIL on trimmed names, with the system error number of a failure.
int rename_replacing(const std::string& from, const std::string& to, int& err);
/// TMPNAM's text for TMPDIR, the user name and the process id PID.
std::string temporary_name(std::string_view tmpdir, std::string_view user, int32_t pid);
}  // namespace detail

}  // namespace tw

using tw::CLSFIL;
using tw::IOSTXT;
using tw::MKFNAM;
using tw::OPNFIL;
using tw::OPNHOK;
using tw::OPNPRT;
using tw::OPNSTS;
using tw::RENFIL;
using tw::TMPNAM;
