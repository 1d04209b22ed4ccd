// Program identification, page and program headers, the launch summary.
#pragma once

#include <string>
#include <string_view>

/// The identification texts (each filled to its own size): program name, title,
/// version, two spare texts and the release date DD-MON-YYYY of the version.
void PRGIDT(std::string& prog, std::string& title, std::string& versn, std::string& x1, std::string& x2,
            std::string& rdate);
/// Starts a new page of the print file: a form feed and the page header, then an empty
/// line.  The first call of a run only prepares the page state and prints nothing.
void NEWPAG();
/// ISEL 2-5: the heading of the coordinate, element, material or geometry table on IUNIT.
/// Any other ISEL: the program banner on IUNIT and the page header line of the run.
void PRGHDR(int iunit, int isel);
/// The launch event table at the end of a LAUNCH run, on the print unit.
void PRLSUM();

namespace tw {

/// The release date of the version, DD-MON-YYYY.
std::string release_date();

/// Enters an event of step STEP in the launch event table: the count rises,
/// and while it is at most the table's size the entry of that number keeps
/// the step and TEXT blank-filled (or cut) to 132 characters.
void add_event(int step, std::string_view text);

}  // namespace tw
