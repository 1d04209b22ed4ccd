#include "model/model_decks.h"

// The VOSK-format model is not read yet: the reader leaves the model tables as they are.
void RDVOSK() {}
