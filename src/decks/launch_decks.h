// Routines of the launch decks 7-10 beside their readers (analysis_decks.h).
#pragma once

#include <string_view>

/// Measures the barge (structure 2) for deck 7: prism extents, track height,
/// overhang and the barge track origin (ROKCOM, LSTCOM).
void CALEXT();
/// T := the time reached after NSTEP steps of the deck-10 interval table from
/// the present time.  IDUMMY is not read.
void CALTTM(int& IDUMMY, double& T);
/// Deck-9 message NUM (1-13) with ICODE in its banner; I1 a keyword word or a
/// number, I2 a number.  NUM 0 or above 13 prints all 13 in turn.
void MSGC09(int ICODE, int NUM, int I1 = 0, int I2 = 0);

namespace tw::deck {
/// The highest message number of MSGIND that the launch decks add (40: too
/// many cards of a keyword; 41: a negative number of time steps).
constexpr int kMaxCardsMessage = 40;
constexpr int kNegativeStepsMessage = 41;
/// The track geometry of the animation from the track end-node table of
/// LGECOM: node blocks 8 (barge tracks, lowered copies on the barge deck) and
/// 9 (jacket tracks), element blocks 8 ("B-TRACK") and 9 ("J-TRACK").
void write_track_geometry();
}  // namespace tw::deck
