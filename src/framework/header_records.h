// Header records of the product family's interface files.
//
// A record is an eight-character name and its values, four to a line, each
// value in 1PE16.8 form; continuation lines carry eight blanks in place of
// the name, and the values are padded with zeros to a whole line.  "TEXT" and
// "DATE" records are followed by 72-character text lines, names beginning
// with "TD" by a name line and text lines.  The same records are written
// unformatted (name and four 32-bit floats per record) when the form asks.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Writes one values line of an interface file on IUNIT: formatted the
/// 8-character NAME8 (blanks on a continuation line) and four 1PE16.8 fields
/// (the float itself, not a wider value), unformatted one record of NAME8
/// and four 32-bit floats (24 bytes).  Returns the I/O status of the write.
int write_values_line(int iunit, bool formatted, std::string_view name8, const float v[4]);
/// Writes one record on IUNIT: formatted when bit 0 of IFORM is set, else
/// unformatted.  VALUES(1..NVAL) are the header values (the caller's values
/// are never changed; the padding zeros are local); TEXTS the text lines.
/// NREC grows by one per record written; IERR is the status of the first
/// failing write (0 when all went well).
void WRHREC(int iunit, int iform, std::string_view name, std::span<const float> values, int nval,
            const std::vector<std::string>& texts, int& nrec, int& ierr);
/// Writes the DATE record identifying the run (date, time, program,
/// version, computer, installation, user, account).
void WRDATE(int iunit, int iform, std::string_view prog, std::string_view versn, std::string_view rdate, int& nrec,
            int& ierr);
/// The text lines of the DATE record: LINES must hold NLINES texts; when
/// NLINES is at least 4 and the lines have 72 characters or more, lines 1-4
/// are filled (upper case), all others stay blank.
void DATLIN(std::string_view prog, std::string_view versn, std::string_view rdate, int nlines,
            std::vector<std::string>& lines);
