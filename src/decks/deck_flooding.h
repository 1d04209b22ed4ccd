// Deck 13 (controlled flooding and valves) beside its reader RC13
// (analysis_decks.h): the deck's message printer and the constants that the
// reader sets from the unit system of the job.
#pragma once

#include <string>
#include <string_view>

#include "main/messages.h"

/// Deck-13 message NUM (1-32) after an empty line, counted by its number; I1-I3
/// and R1 fill it (message 18 takes the valve name's first four characters in
/// I1 and its fifth in I2).  NUM 0 or outside 1-32 prints all 32 in turn;
/// message 28 prints and counts nothing.  IDUM is not read.
void MSGC13(int IDUM, int NUM, int I1 = 0, int I2 = 0, int I3 = 0, double R1 = 0.0);

namespace tw::msg {
Output render_msgc13(int num, int i1, int i2, int i3, double r1);
}  // namespace tw::msg

namespace tw::deck {

/// The flooding constants of a unit system (NUNITS 1 ENGLISH, else METRIC),
/// from their values in feet, pounds and slugs.
struct FloodConstants {
  double patm;       ///< atmospheric pressure: 2116.224 lb/ft2
  double csound;     ///< speed of sound in air: 1100 ft/s, scaled by GRAV / 32.2
  double air;        ///< default gas density of a VTUB flood material: 0.00237 slug/ft3
  double min_gas;    ///< smallest gas density taken: 0.000329 slug/ft3
};
FloodConstants flood_constants(int nunits, double grav);

/// The 5-character name of a VTUB ("VM") or SMEM ("SM") member whose card
/// names none: PREFIX and the member count before the card in three digits.
std::string default_member_name(std::string_view prefix, int count);

}  // namespace tw::deck
