// CRDCOM: card statistics of the card front end and the deck sorter.
//
// The card front end counts every card of the input and clears the deck
// records; the deck sorter fills the deck records and the class counters.
// The deck readers take the deck records to know where their cards stand.
#pragma once

#include <cstdint>

#include "common/area.h"

constexpr int NCTLKY = 20;  ///< slots of the control-card table (7 in use)
constexpr int NDECK = 30;   ///< decks of the sorted-card file

// One-based positions of the card-class counters NCLASS.
constexpr int CLS_COMMENT = 1;      ///< comment and blank cards
constexpr int CLS_PREVIOUS = 2;     ///< cards of a previous analysis stage (class -2)
constexpr int CLS_UNRELATED = 3;    ///< cards unrelated to the job's module (class -3)
constexpr int CLS_POSITION = 4;     ///< cards out of position (class -4)
constexpr int CLS_UNKNOWN = 5;      ///< cards with an unrecognised keyword (class -5)
constexpr int CLS_PRELIMINARY = 6;  ///< control cards (JOB, TITLE, OPTIONS, RESTART, TRACE, GRAPHICS)
constexpr int CLS_DECK = 7;         ///< data cards placed in a deck

struct CrdCom {
  int32_t NCRD = 0;                 ///< number of the last card read: the total number of cards
  int32_t NCTL[NCTLKY] = {};        ///< cards by control code (code 1 comment and blank cards, 2-7 the control cards)
  int32_t NDATA = 0;                ///< number of data cards
  int32_t NDPOSN[NDECK][3] = {};    ///< per deck (index d at [d-1]): first card number, last card number, number of cards
  int32_t NCLASS[7] = {};           ///< card-class counters, positions CLS_COMMENT .. CLS_DECK (at [pos-1])
};

TW_DATA_AREA(CrdCom, CRDCOM);
