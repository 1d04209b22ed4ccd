// The element loads of the launch: each element goes to the routine chain
// of its type code |ELMTOP(6)| (hydrostatics, kinematics, Morison loads,
// summation, load output, diagnostics), as one table.
#pragma once

namespace tw::launch {

/// The arguments of an element's routines (hydro/element_work.h).
struct ElementCall {
  int is = 0;       ///< structure 1-3
  int iel = 0;      ///< internal element index
  int istat = 0;    ///< immersion state, set by the hydrostatic routine (0 before it)
  double zmax = 0;  ///< highest z reached by the structure's elements so far
  double zmin = 0;  ///< lowest z reached
  int ihalfy = 1;   ///< mirrored half about y (1 the element, 2 its mirror)
  int ihalfx = 1;   ///< mirrored half about x
  int iseq = 1;     ///< flooding sequence of the tube hydrostatics
};

/// One routine of an element's chain, under the name the call record
/// gives it (an empty name notes nothing: the routine names itself).
struct ElementStep {
  const char* name = nullptr;
  void (*run)(ElementCall&) = nullptr;
  explicit operator bool() const { return run != nullptr; }
};

/// A step that calls CALL (an expression of the ElementCall c) as NAME.
#define TW_ELEMENT_STEP(NAME, CALL) \
  tw::launch::ElementStep { #NAME, []([[maybe_unused]] tw::launch::ElementCall& c) { CALL; } }

/// Notes and runs step S on C; an empty step does nothing.
void run_step(const ElementStep& s, ElementCall& c);

/// True for the types processed in the mirrored halves too (TPPL, QPPL).
bool mirrored_type(int code);

/// Runs the routine chain of element C.iel of structure C.is for its type
/// CODE: the hydrostatic routine (ISTAT from it), unless dry (7) the
/// kinematics, Morison loads and summation, in the load-output pass
/// (LDOP -1) the element's load output (a tube's every pass), then DUMP.
/// A tube of a structure whose drag and added-mass factors are both below
/// 1.0e-5 goes from its hydrostatics straight to DUMP.  BEAM, ETUB, VTUB and
/// code 6 get nothing; PRIS and codes outside 1-14 the prism chain.
void run_element(int code, ElementCall& c);

}  // namespace tw::launch
