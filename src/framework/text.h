// Text and number conversion of the framework.
//
// Texts are fixed-length and blank-padded; a NUL counts as blank wherever
// leading or trailing blanks are skipped.  An output text argument is a
// std::string whose size() is its declared length: the routine writes it
// blank-filled and cut at that length and never changes its size.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tw {

int LENTXT(std::string_view text);
int LENTX2(std::string_view text);
int FSTNBL(std::string_view text);
void UPCASE(std::string& text);
char UPCHR1(char ch);
/// OPTION is taken as given: with "X:" every character from its third on,
/// a blank included, is removed from TEXT.
void JUSTXT(std::string& text, std::string_view option);
/// OPTION "C", "R" or "Z" place the number in IWIDTH columns (never more
/// than TEXT's length); where those are too few for the number it is written
/// from column 1 with NCHAR its length, so that no digit is lost.
void INTTXT(int ival, std::string_view option, std::string& text, int iwidth, int& nchar);
/// TXTDBL(TEXT) truncated toward zero: IERR -2 when it had a fraction, -1
/// (value +-2147483647) beyond the 32-bit range, else as TXTDBL.
int TXTINT(std::string_view text, int& ierr);
/// TEXT up to its last non-blank read as one real field without implied
/// decimals.  IERR 0 (a blank text gives 0.0), -3 when TEXT has no digit,
/// 64 for an unreadable number, 62 for a number field wider than 99 columns;
/// the value is 0.0 whenever IERR is not 0.
double TXTDBL(std::string_view text, int& ierr);
float TXTREA(std::string_view text, int& ierr);
/// FORM "(...)": written by that format; "P...": the compact form; else a
/// blank text.  JUST "C"/"R" place the text in NWIDTH columns (never more than
/// TEXT's length); a text wider than that is written from column 1 with NCHAR
/// its length.  A failed conversion fills NWIDTH columns with "*".
void REATXT(float value, std::string_view just, std::string_view form, int ndec, std::string& text,
            int nwidth, int& nchar);
void DBLTXT(double value, std::string_view just, std::string_view form, int ndec, std::string& text,
            int nwidth, int& nchar);
void APPFLD(std::string& line, int& ipos, int nblank, std::string_view text, int nadd);
/// LINE is taken at its whole length (trailing blanks count as characters of
/// a last word); SEP is compared at its whole length.
void NXTWRD(std::string_view line, int n, std::string_view sep, std::string& word, int& ierr);
/// WORDS should hold MAXW texts; each keeps its size as its length.  At most
/// MAXW words (and never more than WORDS.size()) are stored; NWORDS is the
/// number stored.  IERR is -1 when every word of LINE was stored, 0 when LINE
/// has further words that did not fit.
void SPLTXT(std::string_view line, std::string_view sep, int maxw, int& nwords, std::vector<std::string>& words,
            int& ierr);
int MATKEY(std::string_view word, const std::vector<std::string>& list, int n);

/// TEXT without its trailing blanks and NULs.
std::string_view trimmed(std::string_view text);
/// TEXT blank-padded or cut to LEN characters.
std::string padded(std::string_view text, std::size_t len);

}  // namespace tw
