// Routines of the float iteration that the driver calls at their places but
// whose bodies are not built yet.
#pragma once

/// The upending animation from the per-increment tables, after the first pass.
void VTFUPE();
