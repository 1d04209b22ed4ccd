// The pointer-table routines that the file selection and the readers call
// and that are not built yet: they stand under their own names and do nothing.
#include "fedb/fedb.h"

void PTCL73([[maybe_unused]] std::string_view name, [[maybe_unused]] int32_t& ierr) {}

void PTAB73([[maybe_unused]] std::string_view name, [[maybe_unused]] std::span<const int32_t> itab,
            [[maybe_unused]] int32_t icode, [[maybe_unused]] int32_t& ierr) {}
