// Placeholders: the name translation of the conversion is not built yet.
// It reads and writes nothing: command-file lines define no names.
#include "main/placeholders_conversion.h"

void TRXLIN(int /*IOUT*/, int /*ILOG*/, std::string_view /*LINE*/, int /*LEN*/) {}
