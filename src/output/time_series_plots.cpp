// The launch's time-series plots.
//
// Every value the step print stored at a print step is a slot: six per row
// (in item order) and twelve per print node; a slot whose name stays "BLANK"
// is not plotted.  A name is the structure's letter, the item's code and the
// component's; a description the structure's word, the item's text and the
// component's word.  Times run from the start time at the step size in force
// at the end, one point per animation step.
#include "output/time_series_plots.h"

#include <algorithm>
#include <array>

#include "common/lstcom.h"
#include "common/prtcom.h"
#include "common/runcom.h"
#include "common/srecom.h"
#include "common/stncom.h"
#include "common/stscom.h"
#include "common/unitcom.h"
#include "decks/options.h"
#include "framework/fortran_format.h"
#include "framework/text.h"
#include "framework/units.h"
#include "main/headers.h"
#include "output/vtf_ascii.h"
#include "output/vtf_writer.h"

namespace {

struct Variable {
  const char* code;         ///< 5 characters; none for items 37-39
  const char* description;  ///< padded to 32
};

// clang-format off
const std::array<Variable, 40> kVariables = {{
    {"POSCG", "POSITION-COG"}, {"VELCG", "VELOCITY-COG"}, {"ACCCG", "ACCELERATION-COG"},
    {"POSRE", "POSITION-RELATIVE"}, {"VELRE", "VELOCITY-RELATIVE"}, {"ACCRE", "ACCELERATION-RELATIVE"},
    {"POSRP", "POSITION-ROCKER PIN"}, {"VELRP", "VELOCITY-ROCKER PIN"}, {"ACCRP", "ACCELERATION-ROCKER PIN"},
    {"HYDST", "HYDROSTATIC"}, {"MORDR", "MORISON DRAG"}, {"SLAMM", "SLAM"}, {"GYROS", "GYROSCOPIC"},
    {"ADMAM", "ADDED MASS MOMENTUM"}, {"LDAMP", "LINEAR DAMPING"}, {"DIFFR", "DIFFRACTION"},
    {"FRKRY", "FROUDE KRYLOV"}, {"GRAVI", "GRAVITY"}, {"WINER", "WAVE INERTIA"}, {"TOTML", "TOTAL MOORING LINE"},
    {"TOTBA", "TOTAL BALLAST"}, {"RPREA", "ROCKER PIN REACTION"}, {"TRACK", "TRACK/WINCH FORCES"},
    {"ERROR", "ERROR PER TIMESTEP"}, {"TOTFO", "TOTAL FORCE"}, {"SBCLR", "CLEARANCE FROM SEA BED"},
    {"WAHGT", "WAVE HEIGHT AT ORIGIN"}, {"HRHAX", "HINGE REACTIONS(HINGE AXIS)"}, {"HRFRA", "HINGE REACTIONS(FRA)"},
    {"LBFOR", "LEAD BARGE FORCES(RPA)"}, {"RPPWB", "ROCKER POSITION(WRT BARGE)"},
    {"RPVWB", "ROCKER VELOCITY(WRT BARGE)"}, {"RPAWB", "ROCKER ACCELERATION(WRT BARGE)"},
    {"RPACT", "ACTIVE ROCKER"}, {"RPRLC", "LIMIT ROTATION OF ACTIVE ROCKER"},
    {"RPRLA", "LIMIT ROTATION OF ALL ROCKERS"}, {"", "X-DISPLACEMENT OF NODE"}, {"", "Y-DISPLACEMENT OF NODE"},
    {"", "Z-DISPLACEMENT OF NODE"}, {"RPRET", "PIN REACTION FOR TRACKS"},
}};
// clang-format on

// Structure letters and words; the second barge plots as "S", "BARGE 2 ".
const std::array<const char*, 3> kLetter = {"J", "B", "S"};
const std::array<const char*, 3> kWord = {"JACKET  ", "BARGE   ", "BARGE 2 "};
const std::array<const char*, 6> kComponent = {"X ", "Y ", "Z ", "RX", "RY", "RZ"};
const std::array<const char*, 6> kComponentWord = {"X-SURGE ", "Y-SWAY  ", "Z-HEAVE ", "RX-ROLL ", "RY-PITCH", "RZ-YAW  "};
const std::array<const char*, 3> kQuantity = {"U", "V", "A"};
const std::array<const char*, 3> kQuantityWord = {"DISPLACEMENT", "VELOCITY    ", "ACCELERATION"};
const std::array<const char*, 3> kAxis = {"X", "Y", "Z"};

std::string padded(std::string s, std::size_t n) {
  s.resize(n, ' ');
  return s;
}

/// The name and description of component C of item N of structure IS;
/// an empty name leaves the slot unnamed.
tw::output::PlotSeries item_series(int is, int n, int c) {
  tw::output::PlotSeries p;
  const std::size_t s = static_cast<std::size_t>(is - 1);
  if (is == 2 && n >= 31 && n <= 36 && c != 5) return p;  // these rows carry value 5 alone
  if (n == 26 && c >= 2) return p;
  if (n == 26 && is <= 2) {
    p.name = std::string(kLetter[s]) + "SBCLRZ ";
    p.description = std::string(kWord[s]) + padded("CLEARANCE FROM SEA BED", 32) + kComponentWord[2];
    return p;
  }
  const Variable& var = kVariables[static_cast<std::size_t>(n - 1)];
  if (var.code[0] == '\0') return p;  // items 37-39 have no code
  p.name = std::string(kLetter[s]) + var.code + kComponent[static_cast<std::size_t>(c - 1)];
  p.description = std::string(kWord[s]) + padded(var.description, 32) + kComponentWord[static_cast<std::size_t>(c - 1)];
  return p;
}

/// Value V (from 1) of structure IS at point M (from 0) of the plotted
/// histories; 0 outside them.
double plotted(int is, int v, int m) {
  const std::size_t stride = static_cast<std::size_t>(std::max(SRECOM.PLTSTR, 0));
  if (v < 1 || static_cast<std::size_t>(v) > stride || m < 0 || m >= SRECOM.PLTNST) return 0.0;
  const std::size_t at = static_cast<std::size_t>(v - 1) +
                         stride * (static_cast<std::size_t>(m) + static_cast<std::size_t>(SRECOM.PLTNST) * (is - 1));
  return at < SRECOM.PLTRES.size() ? SRECOM.PLTRES[at] : 0.0;
}

void variable_list(const std::vector<tw::output::PlotSeries>& series) {
  const int u = UNITCOM.NPRT;
  NEWPAG();
  tw::units::write_line(u, "");
  tw::fmt::print(u,
                 "(9X,'* * * * T I M E S E R I E S  V A R I A B L E S  ',"
                 "'W R I T T E N  T O  G R A P H I C  V-T-F  F I L E * * * *')",
                 {});
  tw::fmt::print(u, "(9X,53('- '))", {});
  tw::fmt::print(u, "(20X,81('-'))", {});
  tw::fmt::print(u, "(21X,'V A R I A B L E',10X,'D E S C R I P T I O N',16X,'C O M P O N E N T')", {});
  tw::fmt::print(u, "(20X,81('-'))", {});
  for (const tw::output::PlotSeries& p : series)
    tw::fmt::print(u, "(22X,A16,'-',7X,A48)", {padded(p.name, 16), padded(p.description, 48)});
}

}  // namespace

namespace tw::output {

std::vector<PlotSeries> plot_series() {
  std::vector<PlotSeries> out;
  const int last = optflg(OPT_STR1) == 1 ? 1 : 3;
  for (int is = 1; is <= last; ++is) {
    const int nrow = SRECOM.NROW(is);
    if (nrow == 0) continue;
    const int rows_end = 6 * nrow;
    int v = 0;
    for (int n = 1; n <= 40 && v < rows_end; ++n) {
      if (PRTCOM.PRTITM(n, is) != 1) continue;
      for (int c = 1; c <= 6; ++c) {
        PlotSeries p = item_series(is, n, c);
        ++v;
        if (p.name.empty()) continue;
        p.is = is;
        p.v = v;
        out.push_back(std::move(p));
      }
    }
    for (int e = 1; e <= std::min<int>(PRTCOM.NNODES(is), PrtCom::MAXPRS); ++e) {
      std::string k(6, ' ');
      int nchar = 0;
      INTTXT(PRTCOM.PRNUSR(e, is), "L", k, 6, nchar);
      k.resize(static_cast<std::size_t>(std::max(nchar, 0)));
      const int first = rows_end + 12 * (e - 1);
      for (int q = 0; q < 3; ++q) {
        if (PRTCOM.PRTITM(47 + q, is) == 0) continue;
        for (int x = 0; x < 3; ++x) {
          PlotSeries p;
          p.is = is;
          p.v = first + 3 * q + x + 1;
          p.name = padded(std::string(kLetter[static_cast<std::size_t>(is - 1)]) + k + kQuantity[q] + kAxis[x], 8);
          p.description = padded(std::string(kQuantityWord[q]) + " (" + kQuantity[q] + kAxis[x] + ") " + "OF NODE" +
                                     " " + k,
                                 48);
          out.push_back(std::move(p));
        }
      }
    }
  }
  return out;
}

std::string plot_job_name() {
  std::string name(tw::vtf::trimmed_text(RUNCOM.INPNAM));
  if (name.size() > 4) name.resize(name.size() - 4);
  return name;
}

}  // namespace tw::output

void VTFPLT(std::string_view /*FORM*/) {
  if (optflg(OPT_VTFF) != 1) return;
  const std::vector<tw::output::PlotSeries> series = tw::output::plot_series();
  const int s = static_cast<int>(series.size());
  const int p = std::max(STNCOM.NVTFST, 0);
  std::vector<double> times(static_cast<std::size_t>(p)), values(static_cast<std::size_t>(p));
  for (int m = 0; m < p; ++m) times[static_cast<std::size_t>(m)] = STNCOM.STRTIM + m * LSTCOM.DT(4);
  const auto fill = [&](const tw::output::PlotSeries& ps) {
    for (int m = 0; m < p; ++m) values[static_cast<std::size_t>(m)] = plotted(ps.is, ps.v, m);
  };
  const std::string job = tw::output::plot_job_name();
  if (optflg(OPT_FORM) == 1) {
    const int u = UNITCOM.NVTF2;
    if (tw::units::is_open(u)) {
      tw::vtf_ascii::write_plot_series_head(u, job);
      for (int k = 1; k <= s; ++k) {
        fill(series[static_cast<std::size_t>(k - 1)]);
        tw::vtf_ascii::write_series(u, k, series[static_cast<std::size_t>(k - 1)].name, times, values);
      }
    }
  } else {
    // The plot file takes the place of the animation file, which is complete.
    VtfCloseFile();
    const std::string name = job + "_PL.vtf";
    VtfOpenFile(name, RUNCOM.PRGVER);
    VtfWriteSeriesHead(s, p, name);
    std::vector<double> xy(2 * static_cast<std::size_t>(p));
    for (int k = 1; k <= s; ++k) {
      const tw::output::PlotSeries& ps = series[static_cast<std::size_t>(k - 1)];
      fill(ps);
      std::copy(times.begin(), times.end(), xy.begin());
      std::copy(values.begin(), values.end(), xy.begin() + p);
      VtfWriteSeries(k, xy, p, s, ps.name);
    }
  }
  variable_list(series);
}
