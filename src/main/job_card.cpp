// The JOB card, the pre-scan of the input and the run defaults of the unit system.
#include "main/job_card.h"

#include <string>

#include "common/cutcom.h"
#include "common/elmcom.h"
#include "common/geocom.h"
#include "common/lcscom.h"
#include "common/matcom.h"
#include "common/nodcom.h"
#include "common/phycom.h"
#include "common/runcom.h"
#include "common/version.h"
#include "common/sizcom.h"
#include "common/unitcom.h"
#include "common/wavcom.h"
#include "framework/fortran_format.h"
#include "framework/text.h"
#include "framework/units.h"
#include "main/messages.h"
#include "main/utilities.h"

namespace tw::job {

std::string_view module_word(int iprog) {
  if (iprog >= 1 && iprog <= static_cast<int>(kModules.size())) return kModules[static_cast<std::size_t>(iprog - 1)];
  return "        ";
}

}  // namespace tw::job

namespace {

constexpr int kTrue = -1;  // logical true of the pre-scan switches

bool is_set(int32_t logical) { return (logical & 1) != 0; }

std::string upper(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = tw::UPCHR1(c);
  return r;
}

/// TEXT without its leading blanks (and NULs), blank-padded to its length.
std::string left_adjusted(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\0')) ++i;
  return tw::padded(text.substr(i), text.size());
}

/// The comma-separated fields of CARD up to its trimmed length, each 132 characters.
std::vector<std::string> comma_fields(std::string_view card) {
  std::vector<std::string> out;
  std::string_view t = tw::trimmed(card);
  std::size_t pos = 0;
  while (true) {
    std::size_t next = t.find(',', pos);
    out.push_back(tw::padded(t.substr(pos, next == std::string_view::npos ? std::string_view::npos : next - pos), 132));
    if (next == std::string_view::npos) break;
    pos = next + 1;
  }
  return out;
}

/// The restart level of a fixed-column RESTART card: columns 9-11 as an integer; -1 when unreadable.
int fixed_restart_level(std::string_view card) {
  int32_t level = 0;
  if (tw::fmt::read("(8X,I3)", tw::padded(card, 132), {&level}) != 0) return -1;
  return level;
}

}  // namespace

void PRESCN(int iunit) {
  RUNCOM.ECCENT = 0;
  RUNCOM.XYZOPT = 0;
  RUNCOM.RSTPR1 = 0;
  RUNCOM.RSTPR2 = 0;
  bool job_seen = false;
  bool restart_seen = false;
  bool job_comma = false;  // the JOB card is in comma form
  std::string line;
  while (!(job_seen && restart_seen)) {
    if (tw::units::read_line(iunit, line, 132) != 0) break;  // end of file (or unreadable)
    const std::string raw = tw::padded(line, 132);
    std::string card = left_adjusted(raw);
    const std::string key = upper(std::string_view(card).substr(0, 3));
    if (key == "JOB") {
      job_seen = true;
      job_comma = tw::trimmed(card).find(',') != std::string_view::npos;
      // A JOB card in fixed columns carries no options; the scan goes on for a
      // fixed-column RESTART card.
      if (!job_comma) continue;
      for (const std::string& f : comma_fields(card)) {
        const std::string w = upper(left_adjusted(f).substr(0, 3));
        if (w == "ECC")
          RUNCOM.ECCENT = kTrue;
        else if (w == "XYZ")
          RUNCOM.XYZOPT = kTrue;
      }
    } else if (key == "RES") {
      restart_seen = true;
      // The form of the RESTART card follows the JOB card (free format is a
      // property of the run); before the JOB card the card's own commas decide.
      const bool comma = job_seen ? job_comma : tw::trimmed(card).find(',') != std::string_view::npos;
      if (comma) {
        std::vector<std::string> f = comma_fields(card);
        if (upper(left_adjusted(f[0])).compare(0, 7, "RESTART") != 0) continue;
        // The level as the control-card reader takes it (an integer field:
        // "01" is level 1), so that the restart file is opened for reading
        // whenever that reader will read it, never replaced by an empty one.
        int ierr = 0;
        const int level = f.size() > 1 ? tw::TXTINT(f[1], ierr) : 0;
        if (level == 1)
          RUNCOM.RSTPR1 = kTrue;
        else if (level == 2)
          RUNCOM.RSTPR2 = kTrue;
      } else {
        if (upper(std::string_view(raw).substr(0, 7)) != "RESTART") continue;
        const int level = fixed_restart_level(raw);
        if (level == 1)
          RUNCOM.RSTPR1 = kTrue;
        else if (level == 2)
          RUNCOM.RSTPR2 = kTrue;
      }
    }
  }
  if (!is_set(RUNCOM.RSTPR1) && !is_set(RUNCOM.RSTPR2)) RUNCOM.ECCRST = RUNCOM.ECCENT;
}

namespace {

/// The words of one JOB card as the checks see them.
struct JobWords {
  std::string keyword = "   ";          ///< 3 characters
  std::string module = std::string(8, ' ');
  std::string units = std::string(8, ' ');
  std::string echo = std::string(4, ' ');
  std::string conv = std::string(8, ' ');
  std::string version = "8.2 ";
  bool module_short = false;  ///< comma form: module field of 4 characters or fewer
  bool units_short = false;   ///< comma form: units field of 1-5 characters
};

/// Field F from its first non-blank character, and its length N to its last non-blank one.
std::string_view field_text(const std::string& f, int& n) {
  int ifirst = 0, ilast = 0, ierr = 0;
  STRLIM(f, ifirst, ilast, ierr);
  if (ilast < ifirst) {
    n = 0;
    return {};
  }
  n = ilast - ifirst + 1;
  return std::string_view(f).substr(static_cast<std::size_t>(ifirst - 1), static_cast<std::size_t>(n));
}

std::string chars(std::string_view s, std::size_t from, std::size_t count) {
  if (from >= s.size()) return std::string();
  return std::string(s.substr(from, count));
}

JobWords comma_words(const std::string& card) {
  JobWords w;
  tw::Arr1<std::string> fields(18, std::string(16, ' '));
  BLKSTR(fields.view(), 18);
  int ierr = 0;
  SPLCRD(card, fields, ierr);
  int n = 0;
  std::string_view t = field_text(fields(1), n);
  w.keyword = tw::padded(chars(t, 0, 3), 3);

  t = field_text(fields(2), n);
  if (n <= 4) w.module_short = true;
  std::string m = chars(t, 0, 4);
  if (n == 5) m += chars(t, 4, 1);
  if (n >= 6) m += chars(t, 4, 2);
  w.module = tw::padded(m, 8);

  t = field_text(fields(3), n);
  if (n > 0) {
    if (n <= 5) w.units_short = true;
    std::string u = chars(t, 0, 4);
    if (n == 7 || n >= 8) u += chars(t, 4, 3);
    if (n == 6) u += chars(t, 4, 2);
    w.units = tw::padded(u, 8);
  }

  t = field_text(fields(4), n);
  w.echo = tw::padded(chars(t, 0, 4), 4);

  t = field_text(fields(5), n);
  std::string c = chars(t, 0, 4);
  if (n > 5) c += chars(t, 4, 3);
  w.conv = tw::padded(c, 8);

  t = field_text(fields(6), n);
  w.version = n == 0 ? std::string("8.2 ") : tw::padded(chars(t, 0, 3), 4);
  return w;
}

JobWords fixed_words(const std::string& card) {
  JobWords w;
  auto cols = [&](int from, int to) { return card.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1)); };
  w.keyword = cols(1, 3);
  w.module = tw::padded(cols(5, 10), 8);
  w.units = tw::padded(cols(12, 18), 8);
  w.echo = cols(20, 23);
  w.conv = tw::padded(cols(25, 31), 8);
  const std::string v = cols(33, 35);
  w.version = tw::trimmed(v).empty() ? std::string("8.2 ") : v + " ";
  return w;
}

}  // namespace

void RDJOB(int iunit) {
  RUNCOM.NEWFRM = 9;
  RUNCOM.IPROG = 0;
  RUNCOM.NUNITS = 1;
  RUNCOM.IECHO = 0;
  RUNCOM.ICONV = 0;
  RUNCOM.FREFMT = 0;
  JobWords w;
  std::string line;
  while (true) {
    if (tw::units::read_line(iunit, line, 132) != 0) return MSGIDF(1, 0, 0, 0);  // no JOB card: the run stops
    const std::string card = tw::padded(line, 132);
    // Free format is decided by the JOB card alone: a card skipped before it
    // (a comment with a comma) leaves the switch off.
    const bool comma = card.substr(0, 50).find(',') != std::string::npos;
    RUNCOM.FREFMT = comma ? 1 : 0;
    w = comma ? comma_words(card) : fixed_words(card);
    RUNCOM.VERSTP = tw::version::stored(tw::version::VERSION_STAMP, 8);
    if (w.keyword == "JOB") break;
  }

  // The checks, in order; each message here stops the run.
  if (w.module_short) return MSGIDF(2, 0, 0, 0);
  if (w.units_short) return MSGIDF(5, 0, 0, 0);

  if (w.conv.substr(0, 4) == "CONV")
    RUNCOM.ICONV = 1;
  else if (!tw::trimmed(w.conv).empty())
    return MSGIDF(25, 0, 0, 0);

  {
    tw::Arr1<std::string> table(4, std::string(8, ' '));
    for (int k = 1; k <= 3; ++k) table(k) = std::string(tw::job::kModules[static_cast<std::size_t>(k - 1)]);
    int index = 0;
    FNDNAM(table.view(), 4, w.module, index);
    if (index == 0) return MSGIDF(2, 0, 0, 0);
    if (index == 4) return MSGIDF(3, 0, 0, 0);
    RUNCOM.IPROG = index;
  }

  {
    tw::Arr1<int32_t> table(static_cast<std::ptrdiff_t>(tw::job::kVersions.size()));
    for (std::size_t k = 0; k < tw::job::kVersions.size(); ++k)
      table(static_cast<std::ptrdiff_t>(k + 1)) = tw::word_of(tw::job::kVersions[k].text);
    int index = 0;
    FNDINT(table.view(), static_cast<int>(table.size()), tw::word_of(w.version), index);
    if (index == 0) return MSGIDF(4, 0, 0, 0);
    RUNCOM.NEWFRM = tw::job::kVersions[static_cast<std::size_t>(index - 1)].newfrm;
    RUNCOM.INPVER = tw::padded(w.version, 4);
  }

  {
    tw::Arr1<std::string> table{std::string("ENGLISH "), std::string("METRIC  "), std::string(8, ' ')};
    int index = 0;
    FNDNAM(table.view(), 3, w.units, index);
    if (index == 0) return MSGIDF(5, 0, 0, 0);
    RUNCOM.NUNITS = index == 3 ? 2 : index;  // a blank units word means METRIC
  }

  if (w.echo == "ECHO" || w.echo == "DIAG") {
    RUNCOM.IECHO = 1;
    if (w.echo == "DIAG") {
      const int u = UNITCOM.NTRC;
      tw::units::write_line(u, "");
      tw::fmt::print(u, "(' IPROG ',I6)", {RUNCOM.IPROG});
      tw::fmt::print(u, "(' NEWFRM',I6)", {RUNCOM.NEWFRM});
      tw::fmt::print(u, "(' NUNITS',I6)", {RUNCOM.NUNITS});
    }
  } else {
    RUNCOM.IECHO = 0;
  }
  tw::units::rewind(iunit);
}

void DEFUNT() {
  LCSCOM.NBDEC7 = 0;
  LCSCOM.NLCASE = 0;
  LCSCOM.ILCASE = 0;
  // Element counts per type and structure start from nothing.
  ELMCOM.NETYP.fill(0);
  // The OPTIONS flags start cleared for the control cards.
  for (int32_t& f : RUNCOM.OPTFLG) f = 0;
  // Angular tolerance of the inclined-cut formulas of the cut members.
  CUTCOM.ANGTOL = double(0.14f);
  // User-number columns of the model tables: nothing is defined before the decks.
  ZERINT(NODCOM.NODNUM.view(), SizCom::MAXNOD);
  ZERINT(MATCOM.MATNUM.view(), SizCom::MAXMAT);
  ZERINT(GEOCOM.GEONUM.view(), SizCom::MAXGEO);
  // No waves until deck 15 defines them: still water.
  WAVCOM.NWAVE = 0;
  // Water density and gravity of the unit system, single precision widened.
  if (RUNCOM.NUNITS == 2) {
    PHYCOM.RHOW = double(1025.64f);
    PHYCOM.GRAV = double(9.81f);
  } else {
    PHYCOM.RHOW = double(1.988f);
    PHYCOM.GRAV = double(32.2f);
  }
}
