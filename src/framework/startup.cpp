#include "framework/startup.h"

#include "common/stop.h"
#include "framework/units.h"

[[noreturn]] void EXITPG(int istat) {
  tw::units::close_all();
  tw::stop_run(istat);
}
