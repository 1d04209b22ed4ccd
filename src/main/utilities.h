// Trace-list look-up, array and card utilities, model look-ups.
//
// Arrays are one-based views (tw::Vec1); an N below 1 does nothing.  Copies
// take the destination first, fills the value first.  Text arguments that a
// routine fills keep their size() as their declared length.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/onebased.h"

// ---- Array family ---------------------------------------------------------
void ZERDBL(tw::Vec1<double> a, int n);
void FILDBL(double value, tw::Vec1<double> a, int n);
void CPYDBL(tw::Vec1<double> to, tw::Vec1<double> from, int n);
void ZERINT(tw::Vec1<int32_t> ia, int n);
void FILINT(int32_t ival, tw::Vec1<int32_t> ia, int n);
void CPYINT(tw::Vec1<int32_t> ito, tw::Vec1<int32_t> ifrom, int n);
/// ISUM = IA(1) + ... + IA(N); 0 when N is below 1.
void SUMINT(tw::Vec1<int32_t> ia, int32_t& isum, int n);
/// Sorts IA(1..N) in place by adjacent exchange (stable); ascending for IDIR >= 0, descending below.
void SRTINT(int n, tw::Vec1<int32_t> ia, int idir);

// ---- Look-ups -------------------------------------------------------------
/// INDEX = first position of LIST(1..N) whose 8 characters equal NAME exactly; 0 when none.
void FNDNAM(tw::Vec1<std::string> list, int n, std::string_view name, int& index);
void FNDNAM(tw::Vec1<const std::string> list, int n, std::string_view name, int& index);
/// INDEX = first position i with LIST(i) = IVAL; 0 when none.
void FNDINT(tw::Vec1<int32_t> list, int n, int32_t ival, int& index);
void FNDINT(tw::Vec1<const int32_t> list, int n, int32_t ival, int& index);
/// User node (KIND other), material (KIND 2) or geometry (KIND 3) number NUM -> internal index.
/// When none matches NUM is kept and the not-specified modelling error is counted.
void EXTIDX(int kind, int32_t& num, int i2, int i3, int ielem);
/// The last element of 1..NEL whose first two nodes are N1 and N2 in either order.
void FNDELM(int n1, int n2, int nel, int& iel, int& iuser, int& igeo, int& iori, int& iend);

namespace tw {

/// While one of these lives, EXTIDX, FNDELM and first_row answer from
/// look-up tables (user number to its first row, node pair to the elements
/// joining them) instead of scanning the model tables at every call, so that
/// reading a model takes time in proportion to its size.  The answers are
/// the scans' own, first (EXTIDX) and last (FNDELM) match included.  A table
/// is built at its first use and takes in the rows appended to the model
/// tables since; a pass that opens one must therefore change the tables only
/// by appending rows (the model readers and the mass summary do).  Nested
/// passes share the tables of the outermost one.
class ModelLookups {
 public:
  ModelLookups();
  ~ModelLookups();
  ModelLookups(const ModelLookups&) = delete;
  ModelLookups& operator=(const ModelLookups&) = delete;
};

/// The first row 1..count of the user-number column of KIND (as EXTIDX: 2
/// materials, 3 geometries, any other nodes) that holds NUM; 0 when none.
/// EXTIDX's search, without its message.
int first_row(int kind, int32_t num);

}  // namespace tw
/// End points of the member from node N1 to N2 (internal indices) with its end eccentricities.
void ELMEND(int n1, int n2, int ie1, int ie2, int ielusr, int& iflag, double& x1, double& y1, double& z1,
            double& x2, double& y2, double& z2);

// ---- Texts and cards ------------------------------------------------------
/// IFIRST = first character neither blank nor NUL (length + 1 when none); ILAST = length
/// without trailing blanks and NULs (0 when none); IERR = 0.
void STRLIM(std::string_view text, int& ifirst, int& ilast, int& ierr);
/// NOUT = length of TEXT when that is 0 or IFULL is 1, else its last non-blank position.
void TRMLEN(int ifull, std::string_view text, int& nout);
/// Sets STRINGS(1..N) to blanks (each keeps its length).
void BLKSTR(tw::Vec1<std::string> strings, int n);
/// Splits a comma-form card into at most 18 fields of 16 characters (FIELDS is made 18 long).
/// IERR = -1 when field 1 is blank or no field was found.
void SPLCRD(std::string_view card, tw::Arr1<std::string>& fields, int& ierr);
/// As SPLCRD, splitting with SPLTXT (the deck-5 reader's form).
void SPLCR2(std::string_view card, tw::Arr1<std::string>& fields, int& ierr);
/// Card normalisation of the deck sorter: tabs to blanks, first non-blank of columns 1-18 to column 1.
void CRDNRM(std::string& card);

namespace tw {

/// The integer holding a four-character text (first character in the lowest byte).
int32_t word_of(std::string_view text4);
/// The four characters held in an integer word.
std::string text_of_word(int32_t word);

/// Row of the TRACE list for routine NAME (8 characters) when the TRACE switch is on; 0 otherwise.
int trace_row(std::string_view name);
/// Trace level of routine NAME: its TRACE-list level, else the default level of the OPTIONS flag TRC1.
int trace_level(std::string_view name);

}  // namespace tw

namespace tw::detail {
inline constexpr int kSplitFields = 18;             ///< fields of a comma split
inline constexpr std::size_t kSplitFieldLen = 16;   ///< characters per field
/// Where the split of CARD starts (after at most 18 leading blanks); a comma in the
/// first 50 columns becomes the remembered separator.
std::size_t split_start(std::string_view card);
/// The separator remembered from the last card split (NUL before the first comma).
char split_separator();
/// FIELDS made 18 texts of 16 blanks.
void prepare_fields(tw::Arr1<std::string>& fields);
}  // namespace tw::detail
