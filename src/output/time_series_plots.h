// Time-series plots of a launch: the rows and print-node motions that the
// step print collected at its print steps, as 2-D plot series of a VTF file,
// with the list of plotted variables on the print file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The plot series of the run (VTFF only): the ASCII plot file with FORM,
/// else the binary plot file that replaces the animation file.  The text
/// argument is not used.
void VTFPLT(std::string_view FORM);

namespace tw::output {

/// One named plot series: structure IS, the position V (from 1) of its
/// value in the structure's step column of the plotted histories, its
/// 8-character name and 48-character description.
struct PlotSeries {
  int is = 0;
  int v = 0;
  std::string name, description;
};

/// The named series of this run in slot order (the structures plotted, their
/// stored rows by item and component, then their print nodes).
std::vector<PlotSeries> plot_series();

/// The input file name less its last four characters, taken off only from
/// a trimmed name longer than four.
std::string plot_job_name();

}  // namespace tw::output
