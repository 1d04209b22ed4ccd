// Launch routines that the step driver calls at their places but whose
// bodies are not built yet: the hinged barges' centre and hinge motion,
// barge impact, the rocker rotation's integration, hinge and track
// kinematics and the rocker plates.
#pragma once

#include "launch/rocker_kinematics.h"  // CPVJRP

/// Barge composite centre of gravity and hinge nodes.
void CABCCG();
/// Relative motion of connected structures at the start of a step.
void CONCON();
/// Barge impact watch: start values with ISTEP 0, else the check of step ISTEP.
void HMOMON(int ISTEP);
/// Rocker rotation integration.
void INTTRV();
/// Hinge kinematics before (MODE 1) and after (MODE 2) the integration.
void CHIMNE(int MODE);
/// Track kinematics before (MODE 1) and after (MODE 2) the integration.
void CHLINC(int MODE);
/// Builds the quadrilateral plates of section ISEC of rocker arm IROK from
/// element index IEL to the top of the element table.
void CRQPPL(int& IROK, int& ISEC, int& IEL);
