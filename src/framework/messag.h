// The MESSAG message module.
//
// A message is built in a buffer of 24 lines of 80 characters and then issued
// with a severity level:
//
//   MSGPUT("FILE $$$$$$$$$$$$ HAS $$$$$ RECORDS, MEAN $$$$$.$$$");
//   MSGTXT(name); MSGINT(nrec); MSGREA(mean);
//   MSGUSE(1);
//
// Fields are runs of "$": "$$$$" an integer field of width 4, "$$$$.$$" a
// real field (F) of width 7 with 2 decimals, "$$$E$$$" an exponent field,
// "$$G$$" a general one.  A value that does not fit fills its field with "*";
// a value with no field left is appended to the last line.  Issued lines go to
// the Message window and to the print unit given to MESSAG, behind a star
// marker that shows the level.  Wrong uses are reported on the framework log
// unit; three of them (the module used before MESSAG, a field followed by
// ".", "E", "F" or "G", an unknown MSGLVL option) end the run with status 1.
// The run's warning and error counters are never touched here.
#pragma once

#include <string>
#include <string_view>

/// Initialises the module on print unit IUNIT.  MSTARU (highest level) above
/// 10 becomes 10; NSTARS (marker width) below MSTARU becomes MSTARU; both are
/// written back.
void MESSAG(int iunit, int& nstars, int& mstaru);
/// Sets the default level (clamped into 0..MSTARU with a report).
void MSGDSU(int lstaru);
/// Appends one line; a text longer than 80 characters continues on further
/// lines joined by " &" and "& ".
void MSGPUT(std::string_view text);
/// Fill the next field, or append when no field is left.
void MSGINT(int ivalue);
void MSGREA(float value);
void MSGTXT(std::string_view text);
/// Append to the last line after NSPACE blanks.
void MSGAPI(int nspace, int ivalue);
void MSGAPR(int nspace, float value, std::string_view form, int ndec);
void MSGAPT(int nspace, std::string_view text);
/// Issues the buffered message and empties the buffer.  ISEV 0-98 the level
/// (at most MSTARU); -1 and 99 the default level; 100 and more the level
/// ISEV-100 with an error box for an error-class message; -100 plain lines.
void MSGUSE(int isev);
/// "OFF" switches levels 0..LEVEL off (counted), "ON" back on, "RESET" all on.
void MSGLVL(std::string_view option, int level);
/// Levels from IERR up are errors, from IWAR up warnings (IWAR < IERR).
void MSGSEV(int ierr, int iwar);
/// IFLAG 0 marks the module initialised; any other value checks that it is.
void MSGICK(int iflag);
/// Empties the buffer.
void MSGCLR();
/// Finds the next field from the scan position: LINE and ICOL of its first
/// character, its width, decimals and type letter ("I", "F", "E", "G"; blank
/// when no field is left).
void FINDLC(int& line, int& icol, int& iwidth, int& ndec, char& type);
/// ICODE -1 sends one line; 0 or more ends a message (102 and up with an
/// error box); IMODE is always -1.
void MSGOUT(int icode, int imode, std::string_view text);
/// Fatal internal error of ROUTINE: the framed line, the buffer, the error
/// box, the walkback, then the run ends with status 1.
[[noreturn]] void MSGSYS(std::string_view routine);
/// Reports a wrong use of the module on the framework log unit; ends the run
/// with status 1 unless the previous call passed ROUTINE "NO ABORT".
void MSGILL(std::string_view routine, std::string_view text, int ivalue);
