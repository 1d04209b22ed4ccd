// Routines of the FLOAT decks 8-10 beside their readers (analysis_decks.h).
#pragma once

/// Merges the barge (structure 2) and the jacket resting on it (structure 1)
/// into one rigid body, structure 1 in the barge's frame: the jacket's nodes
/// are moved into barge model coordinates, masses, displaced masses and
/// element counts added, the common centre and inertia formed, and the
/// positions and the start-position table re-expressed; NSTRUC becomes 1.
/// The barge's positions are taken as those of rocker pin 1.
void COMBBJ();

namespace tw::deck {

/// MSGIND number for a jacket on its barge in a model without the barge.
constexpr int kNotCombinedMessage = 42;

/// The default translation limit of the equilibrium iteration: the smallest
/// radius of gyration sqrt(min(IXX, IYY, IZZ) / MASS), 0 when the mass or the
/// smallest moment is 0 or less.
double radius_of_gyration_limit(double mass, double ixx, double iyy, double izz);

}  // namespace tw::deck
