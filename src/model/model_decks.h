// The structure model: decks 1-5, barge element generation, the model prints
// and the element reference check.
//
// The main program calls, in this order, RDCOOR, RDELEM, RDMATE, RDGEOM,
// RDVOSK, RC5, PRMODL, PRTOPO and CHELRF.  They read the sorted-card file on
// the card unit (RDVOSK its VOSK cards on the scratch unit NSD9, model/vosk.h)
// and fill the model tables SIZCOM, NODCOM, ELMCOM, MATCOM, GEOCOM, RC5COM
// and the per-structure words of STSCOM.
#pragma once

/// Deck 1, nodes.  Rewinds the sorted-card file first.
void RDCOOR();
/// Deck 2, structural members (TUBE elements of structure 1).
void RDELEM();
/// Deck 3, materials; then the material numbers of all elements become indices.
void RDMATE();
/// Deck 4, geometries; then the geometry numbers of all elements become indices.
void RDGEOM();
/// The VOSK-format model reader: when the VOSK switch (OPTIONS flag 18) is
/// on, appends structure 1 from the VOSK cards on NSD9 (see model/vosk.h).
void RDVOSK();
/// Deck 5: the elements of every structure, barge data, symmetry keys, load projections.
void RC5();
/// Load projection of one deck-5 element card: IPROJ may be lowered; JT1, JT2
/// become the indices of the target nodes NU1, NU2 (user numbers); N1, N2 are
/// the user numbers of the element's own first and second nodes.
void PRJLOD(int is, int& iproj, int itype, int nu1, int nu2, int n1, int n2, int& jt1, int& jt2);
/// TRAP panel elements of barge NSTRUC from its barge nodes and width.
void BETRAP();
/// Node, member, material and geometry reports under the OPTIONS COOR, ELEM, MATE, GEOM.
void PRMODL();
/// Topology of the deck-5 and generated elements of every structure under ELEM.
void PRTOPO();
/// Sets the total element count and checks every element's references.
void CHELRF();
