// Triangle, disc, sphere and point-buoy elements, as the launch step calls
// them; their bodies are not built yet.
#pragma once

/// Hydrostatics of TRIA element IEL of structure IS.
void HLTRIA(int IS, int IEL, int& ISTAT, double& ZMAX, double& ZMIN);
/// Kinematics of the triangle in hand of structure IS.
void CLTRIA(int IS);
/// Morison loads of TRIA element IEL of structure IS.
void DATRIA(int IS, int IEL, int ISTAT);
/// Hydrostatics of DISC element IEL of structure IS.
void HLDISC(int IS, int IEL, int& ISTAT, double& ZMAX, double& ZMIN);
/// Morison loads of DISC element IEL of structure IS.
void DADISC(int IS, int IEL, int ISTAT);
/// Hydrostatics of PBOY element IEL of structure IS (adds to the structure's sums itself).
void HLPBOY(int IS, int IEL, int& ISTAT, double& ZMAX, double& ZMIN);
/// Hydrostatics of SPHE element IEL of structure IS.
void HLSPHE(int IS, int IEL, int& ISTAT, double& ZMAX, double& ZMIN);
/// Kinematics of the sphere in hand of structure IS.
void CLSPHE(int IS);
/// Morison loads of SPHE element IEL of structure IS.
void DASPHE(int IS, int IEL, int ISTAT);
