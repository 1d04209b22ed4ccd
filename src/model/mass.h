// Mass and displaced-volume summary of every structure.
#pragma once

void MASVOL();
