#include "main/work_files.h"

// Work files are opened by the card-input stage; not yet part of a run.
void OPNWRK(std::string_view) {}
void INCONCAT(std::string_view, int) {}
void OPNLDF(std::string_view, std::string_view, std::string_view, std::string_view, std::string_view) {}
void OPNVTF(std::string_view, std::string_view, std::string_view) {}
void NEXTLC() {}
