// The hinged barges of a two-barge launch: the barges' composite centre,
// the hinges enforced kinematically at the start of each step, the watch on
// the hinge and on the lead barge's contact with the jacket, and the
// hinge and track kinematics on the trace file.
//
// The hinge table is ROKCOM's: per connection i its type IHTYPE(i) (0 a
// ball joint, 1 two crossing axes, 2 one common axis, 3 rigid) and per side
// j the structure ihnode(1, j, i) (0 the fixed world), the hinge node
// ihnode(2, j, i) and the node ihnode(3, j, i) that gives its axis.
#pragma once

/// HNGCCG(., 2) and HNGCCG(., 3): the composite centre of gravity of the two
/// hinged barges reached from each barge (model coordinates of that barge);
/// cleared, and left 0 without two barges and a hinge.
void CABCCG();
/// At the start of a step, for each hinge whose second side is a structure:
/// its axes matrix HNGTRN (columns the axes), the second structure turned
/// onto the first's hinge axes, its locked rotations taken from the first,
/// and (unless YLCH) moved so that the hinge nodes coincide, with the
/// velocity of the hinge point.
void CONCON();
/// The watch on the hinge and the lead barge: the hinge angle against its
/// limit, the hinge released by the hinge mode, the jacket's reaction on
/// the lead barge (BRGREA) and the released hinge's clearance; findings
/// through LBMSG2.  ISTEP 0 at the start of the run; messages that hold
/// while the hinge stays locked are printed at step 1 only.
void HMOMON(int ISTEP);
/// Two-barge message N (1-14) on the print file, each on a new page, counted
/// as a warning or a fatal error; N 0 or above 14 prints all fourteen.
void LBMSG2(int N);
/// Trace of the first hinge's nodes before (MODE 1) or after (MODE 2) the integration.
void CHIMNE(int MODE);
/// Trace of the jacket tracks on the rocker before (MODE 1) or after (MODE 2) the integration.
void CHLINC(int MODE);

namespace tw::launch {

/// Text lines of two-barge message N (1-14), and whether it counts as fatal.
struct BargeMessage {
  int number;
  bool fatal;
  const char* const* lines;  ///< the records after the page eject and the empty record
  int count;
};
/// The fourteen two-barge messages in order.
const BargeMessage* barge_messages();

}  // namespace tw::launch
