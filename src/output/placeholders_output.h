// Results output of the launch, as the step driver calls it; the bodies
// are not built yet.
#pragma once

#include <string_view>

/// Time-history records of the print nodes for the current step.
void WRPNOD();
/// Launch animation model at the end of the run.
void VTFGEO();
/// One animation step of the launch.
void VTFSTP();
/// Rocker blocks of the animation: the rocker width W, the barge mesh's
/// last generated node id NODCNT and generated element id ELMCNT.
void VTFROK(double& W, int& NODCNT, int& ELMCNT);
/// Time-series plot output.
void VTFPLT(std::string_view FORM);
/// End-of-run time histories of the print nodes.
void PRNODH();
/// End-of-run time history of the ballast.
void PRBALL();
/// End-of-run time history of the hook loads.
void PRHOOK();
