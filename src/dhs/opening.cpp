// OPEN00: the opening of the data handling system, with the library's
// identification and version line.
//
// The checks come first, in a fixed order; then the openers run in the
// order their areas lie in the buffer area (MD-files, save files, CD
// storage, buffer pool), then the allocation accounts in CD-array 10 and the
// header chains.  An opener that fails has printed its own report; OPEN00
// then ends with -1 and its own failure lines.
#include <algorithm>
#include <string>
#include <vector>

#include "dhs/dhs.h"
#include "dhs/dhscom.h"
#include "framework/text.h"
#include "main/headers.h"

namespace {

using tw::dhs::put;
using tw::dhs::put_line;

/// Largest numbers of CD-arrays, MD-files and save files.
constexpr int32_t MAX_CDA = 200;
constexpr int32_t MAX_FILES = 25;
/// Room of the largest lengths of the MD-files that MDOP00 returns.
constexpr std::size_t LENGTHS = 30;
/// The CD-array that holds the allocation accounts.
constexpr int32_t ACCOUNT_ARRAY = 10;
/// A save-file sector must leave this much of the integer work area: 2 MNWSR - NIWORK <= -111.
constexpr int32_t WORK_MARGIN = -111;

/// The arguments of one call, as the entry trace and the failure print them.
struct Args {
  int32_t ncda, nmdf, nsf, nwr;
  std::span<const int32_t> mnwsr, mnws, mcdfu, mmdfu, msfu;
};

/// The N first words of A, 0 beyond its end.
std::vector<int32_t> first(std::span<const int32_t> a, int32_t n) {
  std::vector<int32_t> v(static_cast<std::size_t>(std::max(n, 0)), 0);
  std::copy_n(a.begin(), std::min(v.size(), a.size()), v.begin());
  return v;
}

/// An array of the entry trace: its label, then its values 20 to a line.
void trace_array(std::string_view label, const std::vector<int32_t>& v) {
  put_line("");
  put_line("     " + std::string(label));
  put_line("");
  for (std::size_t i = 0; i < v.size(); i += 20) {
    std::string line = "     ";
    for (std::size_t k = i; k < std::min(v.size(), i + 20); ++k) line += tw::fmt::line("(I6)", {v[k]});
    put_line(line);
  }
}

void entry_trace(const Args& a) {
  tw::dhs::trace_line(
      "ENTERING", "OPEN00",
      tw::fmt::line("(A,I4,A,I4,A,I4,A,I5)", {"NCDA=", a.ncda, " NMDF=", a.nmdf, " NSF=", a.nsf, " NWR=", a.nwr}));
  if (a.nsf > 0) trace_array(" MNWSR=", first(a.mnwsr, a.nsf));
  if (a.nmdf > 0) trace_array(" MNWS=", first(a.mnws, a.nmdf));
  if (a.ncda > 0) trace_array(" MCDFU=", first(a.mcdfu, 2));
  if (a.nmdf > 0) trace_array(" MMDFU=", first(a.mmdfu, a.nmdf));
  if (a.nsf > 0) trace_array(" MSFU=", first(a.msfu, a.nsf));
}

void leave_trace() {
  if (DHSCOM.IPSWAL > 2) tw::dhs::trace_line("LEAVING", "OPEN00");
}

/// A line of five blanks after a step, when the opening is reported.
void step_done() {
  if (DHSCOM.IPSWAL >= 0) put_line("     ");
}

/// Ends the opening with CODE: the failure lines and the entry trace, at every trace level.
int32_t fail(int32_t code, const Args& a) {
  DHSCOM.IERR = code;
  tw::dhs::error_return("OPEN00", code);
  entry_trace(a);
  leave_trace();
  return code;
}

/// The first check that fails, 0 when all pass.
int32_t check(const Args& a, int32_t block) {
  if (a.ncda < 0 || a.ncda > MAX_CDA) return -2;
  if (a.nmdf < 0 || a.nmdf > MAX_FILES) return -3;
  if (a.nsf < 0 || a.nsf > MAX_FILES) return -4;
  const std::vector<int32_t> codes = first(a.mnws, a.nmdf);
  const bool buffered = std::any_of(codes.begin(), codes.end(), [](int32_t c) { return c > 0; });
  if ((a.ncda > 0 || buffered) && (block < 1 || block > DHSCOM.LENGT - 1)) return -5;
  for (int32_t s : first(a.mnwsr, a.nsf))
    if (s <= 0 || 2 * static_cast<int64_t>(s) - DHSCOM.NIWORK > WORK_MARGIN) return -6;
  const std::vector<int32_t> cd = first(a.mcdfu, 2);
  if (a.ncda > 0 && (cd[0] < 0 || cd[1] < 0)) return -8;
  const std::vector<int32_t> units = first(a.mmdfu, a.nmdf);
  const bool accounts = std::any_of(units.begin(), units.end(), [](int32_t u) { return u > 0; });
  if (accounts && a.ncda < ACCOUNT_ARRAY) return -2;
  return 0;
}

}  // namespace

namespace tw::dhs {

void fill_identification(const Identification& id, std::string& name, std::string& title, std::string& version,
                         std::string& x1, std::string& x2, std::string& date) {
  name = tw::padded(id.name, name.size());
  title = tw::padded(id.title, title.size());
  version = tw::padded(id.version, version.size());
  x1 = tw::padded(" ", x1.size());
  x2 = tw::padded(" ", x2.size());
  // The build date as day-month-year with the month in upper case.
  std::string d = tw::padded(tw::release_date(), 11);
  std::string month = d.substr(3, 3);
  tw::UPCASE(month);
  d.replace(3, 3, month);
  date = tw::padded(d, date.size());
}

}  // namespace tw::dhs

void LBID00(std::string& name, std::string& title, std::string& version, std::string& x1, std::string& x2,
            std::string& date) {
  tw::dhs::fill_identification({"TAVREKD", "General Finite Element Library", "8.4-02"}, name, title, version, x1, x2,
                               date);
}

void VERS00(std::string& text) {
  std::string name(7, ' '), title(100, ' '), version(7, ' '), x1(50, ' '), x2(100, ' '), date(11, ' ');
  LBID00(name, title, version, x1, x2, date);
  // The single-precision build of the library is named TAVREKS.
  const char* precision = name == "TAVREKS" ? "/SP" : "/DP";
  text = tw::padded("TAVREK " + version + "/" + date + precision, text.size());
}

int32_t OPEN00(int32_t& ncda, int32_t& nmdf, int32_t& nsf, int32_t& nwr, std::span<const int32_t> mnwsr,
               std::span<const int32_t> mnws, std::span<const int32_t> mcdfu, std::span<const int32_t> mmdfu,
               std::span<const int32_t> msfu) {
  DhsCom& c = DHSCOM;
  // 1. Version; a negative NSF asks for re-open mode.
  c.IERR = 0;
  std::string version(30, ' ');
  VERS00(version);
  bool reopen = false;
  if (nsf < 0) {
    nsf = -nsf;
    reopen = true;
  }
  const Args args{ncda, nmdf, nsf, nwr, mnwsr, mnws, mcdfu, mmdfu, msfu};
  // 2-3. Banner and entry trace.
  if (c.IPSWAL >= 0) {
    put_line("1    CONTROL INFORMATION FROM TAVREK DATA HANDLING SYSTEM.");
    put_line("");
    put_line("     " + std::string(53, '*'));
    put_line("");
    put_line("");
    put_line("     Subroutine library version : " + version);
  }
  if (c.IPSWAL > 2) entry_trace(args);
  // 4. The counts asked for; the counts of opened files start again.
  c.NCDA = ncda;
  c.NMDFRQ = nmdf;
  c.NSFRQ = nsf;
  c.NMDF = 0;
  c.NSF = 0;
  c.NCDF = 0;
  c.NEXT = 0;
  if (nwr <= 1)
    nwr = c.NWR;
  else
    c.NWR = nwr;
  step_done();
  // 5. Checks.
  if (const int32_t code = check(args, c.NWR)) return fail(code, args);
  // The arrays as long as their counts, so that no opener reads past a caller's array.
  const std::vector<int32_t> codes = first(mnws, nmdf);
  const std::vector<int32_t> units = first(mmdfu, nmdf);
  const std::vector<int32_t> sectors = first(mnwsr, nsf);
  const std::vector<int32_t> save_units = first(msfu, nsf);
  const std::vector<int32_t> cd_units = first(mcdfu, 2);
  std::vector<int32_t> lengths(std::max(LENGTHS, units.size()), 0);
  auto opener_failed = [&]() { return c.IERR < 0; };
  // 6. MD-files.
  if (nmdf > 0) {
    MDOP00(nmdf, c.NWR, codes, units, lengths);
    if (opener_failed()) return fail(-1, args);
    step_done();
    nwr = c.NWR;
  }
  // 7. Save files.
  if (nsf > 0) {
    SAOP00(nsf, sectors, save_units);
    if (opener_failed()) return fail(-1, args);
    step_done();
  }
  // 8. CD storage; re-open mode keeps the directories on the files.
  if (ncda > 0) {
    int32_t n = reopen ? -ncda : ncda;
    CDOP00(n, c.NWR, cd_units);
    if (opener_failed()) return fail(-1, args);
  }
  // 9. Buffer pool.
  BUOP01();
  if (opener_failed()) return fail(-1, args);
  // 10. Allocation accounts, when there is CD storage on files.
  if (ncda <= 0) return c.IERR;
  if (cd_units[0] > 0 && cd_units[1] > 0) {
    if (reopen)
      ALRE03(c.NWR, units, lengths);
    else
      ALOP03(c.NWR, units, lengths);
    if (opener_failed()) return fail(-1, args);
    step_done();
  }
  // 11. Header chains of a new database.
  if (!reopen) {
    MDHD00(c.NWR, units, lengths);
    if (opener_failed()) return fail(-1, args);
    step_done();
  }
  leave_trace();
  return c.IERR;
}
