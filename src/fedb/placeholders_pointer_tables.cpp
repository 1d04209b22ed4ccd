// The pointer-table routine that the file selection calls and that is not
// built yet: it stands under its own name and does nothing.
#include "fedb/fedb.h"

void PTCL73([[maybe_unused]] std::string_view name, [[maybe_unused]] int32_t& ierr) {}
