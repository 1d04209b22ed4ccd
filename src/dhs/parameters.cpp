// IDHS00: the parameters of the data handling system, set and read by name.
//
// One table holds every name: where its value lives, how a set is confirmed
// on the print unit, and whether it may be set at all.
#include <algorithm>
#include <string>

#include "dhs/dhpcom.h"
#include "dhs/dhs.h"
#include "dhs/dhscom.h"
#include "dhs/idhsav.h"
#include "framework/text.h"

namespace {

using tw::dhs::put;
using tw::dhs::put_line;

/// How a set is confirmed.
enum class Confirm {
  None,      ///< silently
  Value,     ///< LABEL and the value in FORMAT
  Verbose,   ///< as Value, only when IPSWAL is above 2
  Extended,  ///< the extended buffer in numbers and gigabytes, only when IPSWAL is above 2
  Zeroing,   ///< LZERO: its own line for each of the two values
};

struct Param {
  std::string_view name;
  int32_t* word = nullptr;  ///< an integer setting
  bool* flag = nullptr;     ///< a logical setting, set from 0 and 1 and read back as 0 and 1
  bool settable = true;
  Confirm confirm = Confirm::None;
  std::string_view label = {};
  std::string_view format = {};
};

/// Every name, the settable ones in the order they are searched.  The
/// addresses are those of the single area instances, which a reset assigns
/// in place.
constexpr Param PARAMS[] = {
    {"IERR", &DHSCOM.IERR, nullptr, true, Confirm::Value, "Error Flag:        IERR =", "(5X,A,I3)"},
    {"IW", &DHSCOM.IW, nullptr, true, Confirm::Value, "Print unit:        IW     =", "(5X,A,I6)"},
    {"MAXSUB", &DHSCOM.MAXSUB, nullptr, true, Confirm::Value, "Submatrix size:    MAXSUB =", "(5X,A,I6)"},
    {"NWORK", &DHSCOM.NWORK, nullptr, true, Confirm::Value, "Real work area:    NWORK  =", "(5X,A,I8)"},
    {"NIWORK", &DHSCOM.NIWORK, nullptr, true, Confirm::Value, "Integer work area: NIWORK =", "(5X,A,I8)"},
    {"IPSW01", &DHSCOM.IPSW01},
    {"IPSW02", &DHSCOM.IPSW02},
    {"IPSW03", &DHSCOM.IPSW03},
    {"IPSW04", &DHSCOM.IPSW04},
    {"IPSW05", &DHSCOM.IPSW05},
    {"IPSW06", &DHSCOM.IPSW06},
    {"IPSW07", &DHSCOM.IPSW07},
    {"IPSW08", &DHSCOM.IPSW08},
    {"IPSW09", &DHSCOM.IPSW09},
    {"IPSWCD", &DHSCOM.IPSWCD},
    {"IPSWMD", &DHSCOM.IPSWMD},
    {"IPSWAL", &DHSCOM.IPSWAL},
    {"IPSWSA", &DHSCOM.IPSWSA},
    {"LENGT", &DHSCOM.LENGT, nullptr, true, Confirm::Value, "Buffer area:       LENGT  =", "(5X,A,I12)"},
    {"NWR", &DHSCOM.NWR, nullptr, true, Confirm::Verbose, "Buffer size:       NWR    =", "(5X,A,I6)"},
    {"NWS", &DHPCOM.NWS},
    {"NIPRL", &DHPCOM.NIPRL},
    {"NBYIN", &DHPCOM.NBYIN},
    {"IZERO", &DHPCOM.IZERO},
    {"FSAVE", &IDHSAV.FSAVE},
    {"MEMA", &IDHSAV.MEMA},
    {"MEMH", &IDHSAV.MEMH},
    {"MEMR", &IDHSAV.MEMR},
    {"MEMP", &IDHSAV.MEMP},
    {"MEMV", &IDHSAV.MEMV},
    {"LENEXT", &DHPCOM.LENEXT, nullptr, true, Confirm::Extended, "Extended buffer:   LENEXT =", "(5X,A,I12,A,F8.2,A)"},
    {"LMASY", nullptr, &DHPCOM.LMASY},
    {"LASY", nullptr, &DHPCOM.LASY},
    {"LZERO", nullptr, &DHPCOM.LZERO, true, Confirm::Zeroing},
    // The label keeps the name IDRTRA under which the threshold has always been shown.
    {"DIRTRA", &DHPCOM.DIRTRA, nullptr, true, Confirm::Value, "Direct transfer:   IDRTRA =", "(5X,A,I6)"},
    {"NMDF", &DHSCOM.NMDF, nullptr, false},
    {"NSF", &DHSCOM.NSF, nullptr, false},
    {"NCDF", &DHSCOM.NCDF, nullptr, false},
    {"NCDA", &DHSCOM.NCDA, nullptr, false},
};

/// The row named NAME, or nullptr; with SWITCHES_ONLY only the trace switches
/// are searched.
const Param* find(std::string_view name, bool switches_only) {
  for (const Param& p : PARAMS) {
    if (switches_only && p.name.substr(0, 4) != "IPSW") continue;
    if (p.name == name) return &p;
  }
  return nullptr;
}

void refuse(std::string_view text, std::string_view cpar) {
  put_line("");
  put("(5X,A,A)", {text, cpar});
  put("(/)");
  put_line(" *** ERROR return from IDHS00 ***");
}

/// Sets P from IPAR and prints its confirmation.
void set(const Param& p, int32_t ipar) {
  const bool verbose = DHSCOM.IPSWAL > 2;
  if (p.flag) {
    // A logical takes 0 and 1 only; any other value changes nothing.
    if (ipar != 0 && ipar != 1) return;
    *p.flag = ipar == 1;
    if (p.confirm != Confirm::Zeroing) return;
    if (ipar == 0)
      put("(5X,A,L8)", {"Files Not cleared: LZERO  =", false});
    else
      put("(5X,A,I6)", {"Zeroing of files:  IZERO  =", DHPCOM.IZERO});
    return;
  }
  *p.word = ipar;
  switch (p.confirm) {
    case Confirm::None:
    case Confirm::Zeroing:
      break;
    case Confirm::Verbose:
      if (verbose) put(p.format, {p.label, ipar});
      break;
    case Confirm::Value:
      put(p.format, {p.label, ipar});
      break;
    case Confirm::Extended:
      // LENEXT counts 8-byte numbers; shown also in gigabytes (2^30 bytes).
      if (verbose) put(p.format, {p.label, ipar, " Numbers", static_cast<double>(ipar) * 8.0 / 1073741824.0, " GB"});
      break;
  }
}

}  // namespace

void IDHS00(std::string_view cpar, int32_t& ipar, int iop) {
  const bool verbose = DHSCOM.IPSWAL > 2;
  if (verbose) {
    put_line("");
    put("(5X,A,A,A,I10,A,I4)", {"Entering IDHS00: CPAR=", cpar, " IPAR=", ipar, " IOP=", iop});
  }
  const std::string_view name = tw::trimmed(cpar);
  if (iop == 1) {
    const bool is_switch = name.substr(0, 4) == "IPSW";
    const Param* p = find(name, is_switch);
    if (p && p->settable)
      set(*p, ipar);
    else if (!is_switch)
      refuse("Not allowed to change parameter: ", cpar);
  } else if (iop == 2) {
    if (const Param* p = find(name, false))
      ipar = p->flag ? (*p->flag ? 1 : 0) : *p->word;
    else
      refuse("Parameter name not recognized :", cpar);
  } else {
    put_line("");
    put("(5X,A,I10)", {"Option value not recognized :", iop});
  }
  if (verbose) put("(5X,A,A,A,I10,A,I4)", {"Leaving IDHS00: CPAR=", cpar, " IPAR=", ipar, " IOP=", iop});
}
