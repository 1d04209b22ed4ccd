// The toolkit start KDXTOL, its identification and its unit table.
//
// The toolkit starts once per run: the start counter of INICOM says it has,
// and only bit 0 of the restart word makes a later call start it again.  Its
// messages go through the message module, which its caller has started.
#include <algorithm>
#include <string>
#include <vector>

#include "dhs/dhs.h"
#include "dhs/dhscom.h"
#include "fedb/fedb.h"
#include "fedb/untcom.h"
#include "framework/element_types.h"
#include "framework/messag.h"
#include "framework/startup.h"
#include "framework/text.h"
#include "framework/units.h"

namespace {

/// The most MD-files the toolkit accepts (the library itself takes 25).
constexpr int32_t MAX_MD_FILES = 99;
/// A unit count of 10 is taken as this.
constexpr int32_t SMALL_UNIT_COUNT = 10;
constexpr int32_t RAISED_UNIT_COUNT = 30;
/// From this many units on, the library keeps units 10 to 50 for itself.
constexpr int32_t LIBRARY_UNITS = 50;
/// The framework's input unit as the toolkit stores it.
constexpr int FRAMEWORK_INPUT = 5;

void set_unit(int32_t u, int32_t status, std::string_view owner, std::string_view text) {
  UntCom& t = UNTCOM;
  t.IUSTAT(u) = status;
  t.CUOWNR(u) = tw::padded(owner, LUOWNR);
  t.CUTEXT(u) = tw::padded(text, LUTEXT);
}

void set_free(int32_t u) { set_unit(u, UNIT_FREE, "<NONE>", "FREE"); }

/// Units 1 .. NUNIT free, the library's and the toolkit's own internal.  The
/// table has 99 units: a larger count lays out only those.
void lay_out_units(int32_t nunit) {
  for (int32_t u = 1; u <= MXUNIT; ++u) set_unit(u, UNIT_NOT_OPENED, "", "NOT OPENED");
  for (int32_t u = 1; u <= std::min(nunit, MXUNIT); ++u) set_free(u);
  std::vector<int32_t> own;
  if (nunit >= LIBRARY_UNITS) {
    for (int32_t u = 10; u <= 50; ++u) set_unit(u, UNIT_INTERNAL, "TAVREK", "INTERNAL TAVREK ARRAY");
    own = {10, 45, 46, 47, 48, 49, 50};
  } else {
    own = {7, 8, 9, 10};
  }
  for (int32_t u : own) set_unit(u, UNIT_INTERNAL, "KDXTOL", "INTERNAL KDXTOOL ARRAY");
}

/// The refusal of the toolkit: its first line, REASON and DETAIL, at level 0.
void refuse(std::string_view reason, std::string_view detail) {
  MSGPUT("*****    KDXTOOL ACCESS IS REFUSED      *****");
  MSGPUT(reason);
  MSGPUT(detail);
}

void error_return(int32_t ierr) {
  MSGPUT("ERROR RETURN FROM KDXTOL, ERROR FLAG = $$$$$$ ");
  MSGINT(ierr);
  MSGUSE(2);
}

/// Element I (1-based) of A, 0 beyond its end.
int32_t element(std::span<const int32_t> a, int32_t i) {
  return i >= 1 && static_cast<std::size_t>(i) <= a.size() ? a[static_cast<std::size_t>(i - 1)] : 0;
}

}  // namespace

void KDXIDN(std::string& name, std::string& title, std::string& version, std::string& x1, std::string& x2,
            std::string& date) {
  tw::dhs::fill_identification({"KDXTOOLD", "Koral Interface File Toolkit", "8.3-09"}, name, title, version, x1, x2,
                               date);
}

void KDXTOL(int32_t iprint, int32_t iwdhs, int32_t& nunit, std::span<const int32_t> mcdfu, int32_t nmd,
            std::span<const int32_t> mmdfu, int32_t& ierr) {
  // 1. Started already, and no new start forced.
  if (GETINI() > 0 && (GETFRC() & 1) == 0) {
    if (ierr != 0) error_return(ierr);
    return;
  }
  // 2. The framework logs to IPRINT only while that unit is open: the unit
  // layer writes nothing to a unit that is not, and the module's walkback and
  // wrong-use reports would be lost.
  INCINI();
  if (tw::units::is_open(iprint)) {
    int in = FRAMEWORK_INPUT;
    int log = iprint;
    FWUNIT(1, in, log);
  }
  // 3. The banner.
  std::string name(7, ' '), title(100, ' '), version(10, ' '), x1(10, ' '), x2(100, ' '), date(11, ' ');
  KDXIDN(name, title, version, x1, x2, date);
  MSGPUT("Kdxtool    version $$$$$$$$ $$$$$$$$$$$");
  MSGTXT(version);
  MSGTXT(date);
  MSGUSE(0);
  MSGPUT(" ");
  MSGUSE(0);
  // 4. Too many MD-files.
  if (nmd > MAX_MD_FILES) {
    refuse("*****   TOO MANY MD-FILES SPECIFIED     *****", "*****      NMD= $$$$$$$, MAX= $$$$$     *****");
    MSGINT(nmd);
    MSGINT(MAX_MD_FILES);
    MSGUSE(0);
    ierr = -1;
    return error_return(ierr);
  }
  // 5. The library's print unit and switches, set directly: IDHS00 would print.
  ierr = 0;
  DhsCom& c = DHSCOM;
  if (iwdhs == -1) {
    c.IW = iprint;
    c.IPSWCD = -1;
    c.IPSWMD = -1;
    c.IPSWAL = -1;
    c.IPSWSA = -1;
  } else {
    c.IW = iwdhs;
  }
  // 6-7. The units.
  if (nunit == SMALL_UNIT_COUNT) nunit = RAISED_UNIT_COUNT;
  lay_out_units(nunit);
  // 8. The library, with the default block size (1024) as every MD-file's
  // sector, no save files, and an entry without a file for a negative unit.
  const std::size_t n = static_cast<std::size_t>(std::max(nmd, 0));
  std::vector<int32_t> mnws(n, 1);
  std::vector<int32_t> units(n, 0);
  for (std::size_t i = 0; i < n; ++i) units[i] = std::max(element(mmdfu, static_cast<int32_t>(i) + 1), 0);
  int32_t ncda = nunit;
  int32_t nmdf = nmd;
  int32_t nsf = 0;
  int32_t nwr = 0;
  OPEN00(ncda, nmdf, nsf, nwr, {}, mnws, mcdfu, units, {});
  // 9. Back to the toolkit's unit.
  c.IW = iprint;
  if (c.IERR < 0) {
    refuse("*****    CANNOT INITIATE I/O SYSTEM     *****", "*****        (  TAVREK/DHS  )           *****");
    MSGUSE(0);
    ierr = c.IERR;
  }
  // 10.
  if (ierr != 0) error_return(ierr);
}

void KDXUAL(std::string_view owner, std::string_view text, int32_t& iunit, int32_t& ierr) {
  for (int32_t u = 1; u <= MXUNIT; ++u) {
    if (UNTCOM.IUSTAT(u) != UNIT_FREE) continue;
    set_unit(u, UNIT_IN_USE, owner, text);
    iunit = u;
    ierr = 0;
    return;
  }
  ierr = -1;
}

void KDXURL(int32_t iunit, int32_t& ierr) {
  UntCom& t = UNTCOM;
  if (iunit == -1) {
    for (int32_t u = 1; u <= MXUNIT; ++u)
      if (t.IUSTAT(u) == UNIT_IN_USE) set_free(u);
    ierr = 0;
    return;
  }
  if (iunit < 1 || iunit > MXUNIT) {
    ierr = -1;
    return;
  }
  switch (t.IUSTAT(iunit)) {
    case UNIT_IN_USE:
      set_free(iunit);
      ierr = 0;
      break;
    case UNIT_INTERNAL:
      ierr = -2;
      break;
    default:
      set_free(iunit);
      ierr = 1;
      break;
  }
}

void KDXUFN(std::string_view owner, std::string& text, int32_t& istart, int32_t& ierr) {
  UntCom& t = UNTCOM;
  // TEXT without its trailing blanks; an all-blank TEXT matches every text.
  const std::size_t last = text.find_last_not_of(' ');
  const std::string_view prefix = last == std::string::npos ? std::string_view() : std::string_view(text).substr(0, last + 1);
  const std::string who = tw::padded(owner, LUOWNR);
  auto matches = [&](int32_t u) {
    return t.IUSTAT(u) == UNIT_IN_USE && t.CUOWNR(u) == who &&
           std::string_view(t.CUTEXT(u)).substr(0, prefix.size()) == prefix;
  };
  // From ISTART to 99 and round to ISTART; without a start, behind the unit found last.
  const bool given = istart >= 1 && istart <= MXUNIT;
  const int32_t from = given ? istart : t.IULAST + 1;
  const int32_t to = given ? istart : t.IULAST;
  std::vector<int32_t> order;
  for (int32_t u = from; u <= MXUNIT; ++u) order.push_back(u);
  for (int32_t u = 1; u <= to; ++u) order.push_back(u);
  for (int32_t u : order) {
    if (!matches(u)) continue;
    istart = u;
    t.IULAST = u;
    text = tw::padded(t.CUTEXT(u), std::max(text.size(), LUTEXT));
    ierr = 0;
    return;
  }
  ierr = 1;
}
