// Results output of the launch, as the step driver calls it; the bodies
// are not built yet.
#pragma once

#include <string_view>

/// Rewinds the element-load unit for the load-output pass.
void REWRES();
/// Reactions and element loads of the load-output pass.
void PRREAC();
/// Ends the loads file; FORMATTED is true for the text form.
void WRIEND(bool FORMATTED);
/// Load-output pass: element loads of TRIA, DISC, PBOY, SPHE and PMAS elements.
void LDTRIA(int IS, int IEL, int ISTAT);
void LDDISC(int IS, int IEL, int ISTAT);
void LDPBOY(int IS, int IEL, int ISTAT);
void LDSPHE(int IS, int IEL, int ISTAT);
void LDPMAS(int IS, int IEL);

