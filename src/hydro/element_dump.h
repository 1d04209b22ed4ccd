// Element diagnostics: a detailed account of one element's loads.
#pragma once

/// Prints, when tracing is on and the TRACE list holds "DUMP", the motion of
/// structure IS and the loads of element IEL (immersion state ISTAT) as its
/// load routines left them: a page of the print file, and at trace level 1
/// and above a name line on the trace unit.  The entry's second integer, when
/// positive, selects one element type code; its third one immersion state.
/// While the jacket is supported (NCNPT 1) the loads of structures 1 and 3
/// are also moved to the rocker pin and summed into TOTEX, which element 1
/// clears.  It feeds no other calculation.
void DUMP(int IEL, int IS, int ISTAT);
