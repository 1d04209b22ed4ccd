// The upending animation of a float job: the list of its steps (one per
// recorded equilibrium iteration), the jacket's nodes and beams, the sea
// surface and the sea bottom, and the view geometry.  The transformations of
// the steps are written by the iteration print as the iterations run.
#pragma once

/// The static part of the float animation file (OPTIONS VTFF), after the
/// analyses and before the results pass.
void VTFUPE();
