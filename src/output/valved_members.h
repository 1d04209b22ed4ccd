// The time history of the valved flooded members of the launch.
#pragma once

/// Valved-member records of structure IS for step ITIME on the scratch unit
/// NSD12 (predictor pass only, structures with flooded members only).
void WRVALV(int IS, int ITIME);
/// End-of-run print of the jacket's valved members at the print steps.
void VTUBPR();
