// Host, ini and process services on Linux.
//
// Small system services under the run framework: memory blocks addressed as
// byte offsets from a caller's base array, ini-file look-ups and the product
// family's home directory, errno texts, the process exit, file rename and
// replace, the process id and the host texts (computer, processor, network
// adapter, operating system, environment, user).  None of them prints; each
// reports through its status or count argument.
//
// Two text forms are used:
//  - character cells: an array of 32-bit cells with one character in the low
//    byte of each, and a count NCHAR that is the capacity on input and the
//    number of characters written on output; only the low bytes change;
//  - blank-padded texts: std::string_view in (trailing blanks and NULs
//    ignored), std::string& out whose size() is the declared length.
//
// Family home on Linux: ini files named without a directory, and the home
// used when no ini file names one, are both the directory given by the
// environment variable KORAL_HOME, else "/opt/koral/" (see
// host::default_family_home()).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// --- memory blocks ----------------------------------------------------------

/// Allocates NBYTES bytes; IOFF = the block's address minus BASE's address in
/// bytes (negative when the block lies below BASE), 0 when no memory is left.
void AllocOffset(std::ptrdiff_t nbytes, const void* base, std::ptrdiff_t& ioff);
/// Frees the block at BASE plus IOFF and sets IOFF to 0 (nothing for IOFF 0).
void FreeOffset(const void* base, std::ptrdiff_t& ioff);

// --- ini files and the family home -----------------------------------------

/// Looks KEY up in SECTION of the ini file FILE (sections and keys without
/// regard to case; a FILE without "/" is looked for in the family home
/// directory).  Absent, or a value that is literally "notfound": no value.
/// A value is at most 255 characters.
std::optional<std::string> ReadIniValue(std::string_view section, std::string_view key, std::string_view file);
/// VALUE blank-filled, then the value when one exists (cut at VALUE's length).
void ReadIniValueText(std::string_view section, std::string_view key, std::string_view file, std::string& value);
/// The family home from "meridoth.ini" (General/MERIDOTH_HOME), else from
/// "koral.ini" (Koral/KORAL_HOME); DIR stays blank when neither names one.
void GetFamilyHome(std::string& dir);

// --- errors, exit, rename -------------------------------------------------

/// The system's message for error number IERRNO, the rest of TEXT filled
/// with NUL characters (not blanks).
void GetErrnoText(int ierrno, std::string& text);
/// Ends the run with exit status ISTAT: every unit is closed, then the run
/// stop is raised for the program entry.
[[noreturn]] void ExitWithStatus(int istat);
/// Renames FROM to TO (character cells with their counts), replacing TO.
/// ISTAT 0 done; -1 the rename failed, or the existence of FROM could not be
/// tested; 1 FROM does not exist; -2 a name of 256 characters or more.
void RenameChars(const int32_t* from, int nfrom, const int32_t* to, int nto, int& istat);
/// Replaces file TO by file FROM (names blank-padded, at most 512 characters).
/// ISTAT 0 done; 1 FROM does not exist (nothing done); -1 the rename failed,
/// or the existence of FROM could not be tested; -16 TO exists and cannot be
/// removed; -17 a name is too long; -18 FROM is not writable.  IERRNO is the
/// system error number of a failure, else 0.
void ReplaceFile(std::string_view from, std::string_view to, int& ierrno, int& istat);

// --- process and host texts -----------------------------------------------

/// The process id with its top bit cleared.
void GetProcessIdValue(int32_t& ipid);
/// The host name (at most 49 characters), or one blank when it cannot be read.
void GetComputerNameText(int32_t* text, int& nchar);
/// The processor type number as decimal text: 386, 486, 586 for the x86
/// generations, 8664 for x86-64, 2200 for IA-64, 0 for any other machine.
void GetCpuTypeText(int32_t* text, int& nchar);
/// A 31-bit number from the network adapters' hardware addresses.  ALLOW is a
/// list of accepted numbers ended by -1 (nullptr or a first -1: every adapter).
void GetAdapterId(int32_t& idnum, const int32_t* allow);
/// The operating-system text from uname: "<system> <major>.<minor> [<patch>]",
/// for example "Linux 6.1 [0]".
void GetOsVersionText(int32_t* text, int& nchar);
/// The value of the environment variable NAME; NCHAR 0 when it is not set or
/// the name has 80 characters or more.
void GetEnvText(const int32_t* name, int nname, int32_t* value, int& nchar);
/// The user's login name (at most 255 characters), or one blank.
void GetUserNameText(int32_t* text, int& nchar);
/// No account text on this system: NCHAR becomes 0.
void GetAccountText(int32_t* text, int& nchar);
/// The program's version text for window titles: none in this system.
std::string GetVersionText();
/// One field of a named version entry.  No entry is ever registered, so VALUE
/// is blank for the letters D, I, P, R, S and V and "Error in GETVRS" for any
/// other letter.
void GETVRS(std::string_view entry, std::string_view letter, std::string& value);

// --- helpers for callers of the character-cell services -------------------

/// The first N characters of character cells (the low byte of each).
std::string cells_to_text(const int32_t* cells, int n);
/// Writes TEXT into the low bytes of CELLS, at most NCHAR (the capacity)
/// characters; NCHAR becomes the number written.
void text_to_cells(std::string_view text, int32_t* cells, int& nchar);

// --- the same host texts as plain strings, for the framework's own callers --
namespace host {
/// The Linux stand-in for the Windows directory and for the fall-back home
/// "C:\koral\": $KORAL_HOME (a "/" added when missing), else "/opt/koral/".
std::string default_family_home();
/// GetComputerNameText's text (" " when the name cannot be read).
std::string computer_name();
/// GetCpuTypeText's text, for example "8664".
std::string cpu_type_text();
/// GetOsVersionText's text, for example "Linux 6.1 [0]".
std::string os_version_text();
/// GetUserNameText's text (" " when the name cannot be read).
std::string user_name();
/// GetAccountText's text: always empty.
std::string account_text();
/// The value of environment variable NAME as GetEnvText gives it ("" when
/// unset or when the name has 80 characters or more; trailing blanks of NAME
/// are ignored).
std::string env_text(std::string_view name);
/// GetAdapterId with the accepted numbers ALLOW (empty: every adapter; a -1
/// ends the list as well).
int32_t adapter_id(const std::vector<int32_t>& allow);
}  // namespace host

namespace detail {
/// A network adapter as the adapter-id rule sees it: its 6-byte address, or
/// none for an adapter that does not answer.
struct AdapterAddress {
  bool answers = false;
  unsigned char mac[6] = {0, 0, 0, 0, 0, 0};
};
/// The number of one adapter: ((b2 + 256 b3) << 16, bit 31 cleared) + (b4 + 256 b5),
/// bytes counted from 0.
int32_t adapter_number(const unsigned char mac[6]);
/// The adapter-id rule over a list of adapters in enumeration order.
int32_t adapter_id(const AdapterAddress* adapters, std::size_t n, const int32_t* allow);
/// The operating-system text for uname's SYSNAME and RELEASE.
std::string os_version_text(std::string_view sysname, std::string_view release);
/// The processor type number for uname's MACHINE.
int cpu_type_number(std::string_view machine);
}  // namespace detail

}  // namespace tw
