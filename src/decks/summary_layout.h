// The layout of the printed input summaries: every line format of every
// page, in the formatter's notation, written once.  The summary routines
// take their formats from here and nowhere else, so a column moves in one
// place and the golden pages follow it.
//
// Conventions of all pages: a heading is a line of spaced letters between
// groups of "* ", underlined by "- " groups (new_page in summary_kit.h), in
// column 11; a labelled value has its label filled out to
// a fixed width with a dotted leader (leader in summary_kit.h); angles are
// printed in degrees; node numbers are user numbers; column titles stand
// right-aligned over their values (the Tn positions below are the first
// columns of the titles).
#pragma once

#include <string_view>

namespace tw::summary::layout {

using Format = std::string_view;

// ---- Shared ----
inline constexpr Format kHeading = "(10X,A)";          ///< a heading and its underline
inline constexpr Format kTitle = "(10X,A)";            ///< a block title inside a page
inline constexpr Format kSubTitle = "(15X,A)";         ///< a title inside a block
inline constexpr Format kRule = "(A)";                 ///< a line of dashes

// ---- PRLPAR: global parameters (restarted runs) ----
struct Globals {
  static constexpr int kLeader = 45;                        ///< label width with its dots
  static constexpr Format value = "(10X,A,F14.3)";
  static constexpr Format profile_title = "(/10X,A)";
  static constexpr Format profile_head1 = "(T14,'POINT',T23,'Z-ORDINATE W.R.T.',T47,'VELOCITY',T60,'DIRECTION')";
  static constexpr Format profile_head2 = "(T31,'SEA LEVEL',T60,'(DEGREES)')";
  static constexpr Format profile_row = "(10X,I8,F21.3,F15.3,F14.2)";
};

// ---- PRLPAR: properties of one structure (restarted runs) ----
struct Structure {
  static constexpr int kLeader = 40;
  static constexpr Format count = "(10X,A,I14)";
  static constexpr Format mass = "(10X,A,1PE14.5)";
  static constexpr Format length = "(10X,A,F14.3)";
  static constexpr Format inertia_title = "(/10X,A)";
  static constexpr Format inertia_head = "(T23,'XX',T37,'XY',T51,'XZ',T65,'YY',T79,'YZ',T93,'ZZ')";
  static constexpr Format inertia = "(10X,1P6E14.5)";
  static constexpr Format centre = "(/10X,A,T55,'X =',F12.3,3X,'Y =',F12.3,3X,'Z =',F12.3)";
};

// ---- PRLPAR: position, velocity and acceleration (PRED) ----
struct Motion {
  static constexpr Format structure = "(/10X,'STRUCTURE',I3)";
  static constexpr Format head1 = "(T20,'DIRECTION COSINES',T50,'POSITION',T65,'VELOCITY',T76,'ACCELERATION')";
  static constexpr Format head2 = "(T22,'X',T32,'Y',T42,'Z')";
  static constexpr Format translation = "(10X,A2,30X,3F15.4)";     ///< X, Y, Z: the cosine columns blank
  static constexpr Format rotation = "(10X,A2,3F10.4,3F15.4)";    ///< RX, RY, RZ: an axis and the rotation in degrees
};

// ---- PRLPAR: time integration (PRED) ----
struct Time {
  static constexpr Format integer = "(10X,A,I12)";
  static constexpr Format time = "(10X,A,F12.5)";
  static constexpr Format stationary_title = "(/10X,A)";
  static constexpr Format stationary_head = "(T34,'X',T46,'Y',T58,'Z',T69,'RX',T81,'RY',T93,'RZ')";
  static constexpr Format stationary = "(10X,A12,6F12.6)";
};

// ---- PRLPAR: parameters directly related to launching (PRED, jacket on its barge) ----
struct Launch {
  static constexpr int kLeader = 36;
  static constexpr Format relative_head = "(T20,'POSITION',T35,'VELOCITY',T46,'ACCELERATION')";
  static constexpr Format relative = "(10X,A2,3F15.4)";
  static constexpr Format value = "(15X,A,F14.4)";
  static constexpr Format count = "(15X,A,I14)";
  static constexpr Format pin_head =
      "(T16,'PIN',T25,'HEIGHT',T38,'WIDTH',T44,'LIMIT ANGLE',T66,'X',T78,'Y',T90,'Z'/T46,'(DEGREES)')";
  static constexpr Format pin = "(15X,I3,6F12.3)";
  static constexpr Format axes_head = "(T22,'DIRECTION COSINES',T53,'ORIGIN')";
  static constexpr Format axes = "(15X,3F10.4,F14.3)";
  static constexpr Format track_head = "(T22,'DIRECTION COSINES',T49,'COORDINATES')";
};

// ---- PRLPAR and PRHYDP: parameters affecting the element forces ----
struct Factors {
  static constexpr int kLeader = 34;
  static constexpr Format head4 = "(T12,'STRUCTURE',T27,'HYD/STAT',T45,'DRAG',T53,'ADDED MASS',T73,'SLAM')";
  static constexpr Format head3 = "(T12,'STRUCTURE',T27,'HYD/STAT',T45,'DRAG',T53,'ADDED MASS')";
  static constexpr Format row4 = "(10X,I10,4F14.3)";
  static constexpr Format row3 = "(10X,I10,3F14.3)";
  static constexpr Format limit = "(15X,A,F14.4)";
  static constexpr Format reynolds = "(15X,A,1PE14.5)";
};

// ---- PRUNOD: positions of the print nodes ----
struct Nodes {
  static constexpr int kRowsPerPage = 18;
  static constexpr Format groups = "(T28,A)";
  static constexpr Format head = "(T2,'STRUCTURE',T15,'NODE',T41,'X',T54,'Y',T67,'Z',T80,'X',T93,'Y',T106,'Z')";
  static constexpr Format row = "(1X,I9,I8,2X,A8,6F13.3)";
};

// ---- PRLBAL: fluid-ballast elements of a LAUNCH job ----
// Columns: 1-6 element, 8-12 type or valve name, 14-17 end, 18-23 node,
// 24-47 X, Y, Z, 48-54 diameter or loss coefficient, 55-61 cut, 62-69
// length, 70-78 density, 79-87 volume, 88-95 time, 96-102 flood rate,
// 103-112 mass, 113-119 per cent pressure, 120-128 gas pressure or flow rate.
struct LaunchBallast {
  static constexpr int kRowsPerPage = 40;
  static constexpr int kRule = 128;
  static constexpr Format groups =
      "(T23,'. C O O R D I N A T E S .',T54,'- G E O M E T R Y -',T90,'+ + B A L L A S T I N G + +')";
  static constexpr Format head =
      "(T3,'ELEM',T8,'ELEM/',T20,'NODE',T30,'X1',T38,'Y1',T46,'Z1',T52,'INT',T57,'CUT1/',T63,'MEMBER/',T73,'FLUID/',"
      "T80,'INITIAL/',T89,'INITIAL/',T98,'FLOOD',T104,'MEMBER/',T113,'INITIAL',T126,'GAS'/"
      "T3,'NUMB',T8,'VALVE',T20,'NUMB',T50,'DIAM/',T58,'CUT2',T64,'SUPMEM',T76,'GAS',T83,'FINAL',T91,'FINAL',"
      "T99,'RATE',T105,'SUPMEM',T117,'PER',T123,'PRESS/'/"
      "T8,'TYPE',T51,'LOSS',T64,'LENGTH',T72,'DENSITY',T82,'VOLUME',T92,'TIME',T107,'MASS',T116,'CENT',"
      "T121,'FLOWRATE'/T8,'NAME',T50,'COEFF',T114,'PRESS.')";
  /// Line 1 of a valved member (kind 2), complete.
  static constexpr Format valved1 = "(I6,1X,A5,1X,A4,I6,3F8.2,2F7.3,F8.2,F9.3,F9.2,F8.2,F7.3,I10,F7.1,F9.1)";
  /// Line 2 of a valved member.
  static constexpr Format valved2 = "(13X,A4,I6,3F8.2,7X,F7.3,F8.2,F9.5,F9.2,F8.2,7X,I10,7X,F9.3)";
  /// A valve point: its label, node, X, Y, Z and loss coefficient.
  static constexpr Format valve = "(6X,A11,I6,3F8.2,F8.4)";
  /// Line 1 of a constant or timed tube: as a valved member up to the member mass.
  static constexpr Format tube1 = "(I6,1X,A5,1X,A4,I6,3F8.2,2F7.3,F8.2,F9.3,F9.2,F8.2,F7.3,I10)";
  static constexpr Format tube2 = "(13X,A4,I6,3F8.2,7X,F7.3,F8.2,9X,F9.2,F8.2,7X,I10)";
  /// A further element of a supermember: no cut, volume, time or rate.
  static constexpr Format super1 = "(I6,1X,A5,1X,A4,I6,3F8.2,F7.3,7X,F8.2,F9.3,24X,I10)";
  static constexpr Format super2 = "(13X,A4,I6,3F8.2,14X,F8.2,33X,I10)";
  /// A free-flooding tube: its state in the volume, time and rate columns.
  static constexpr Format free1 = "(I6,1X,A5,1X,A4,I6,3F8.2,2F7.3,F8.2,F9.3,A20,4X,I10)";
  static constexpr Format free2 = "(13X,A4,I6,3F8.2,7X,F7.3)";
};

// ---- PRFBAL: fluid-ballast elements of a FLOAT job ----
// Columns: 1-5 sequence, 6-11 element, 13-16 code, 17-40 end 1, 41-64 end 2,
// 65-71 inner diameter, 72-77 and 78-83 cuts, 84-91 length, 92-100 fluid
// density, 101-106 per cent, 107-117 mass, 118-128 maximum mass.
struct FloatBallast {
  static constexpr int kRowsPerPage = 40;
  static constexpr int kRule = 128;
  static constexpr Format groups =
      "(T25,'. E N D   C O O R D I N A T E S .',T69,'- G E O M E T R Y -',T97,'+ + B A L L A S T I N G + +')";
  static constexpr Format head =
      "(T2,'SEQU',T8,'ELEM',T13,'ELEM',T28,'E N D   1',T52,'E N D   2',T68,'DIAM',T74,'CUT1',T80,'CUT2',"
      "T86,'LENGTH',T96,'FLUID',T102,'VOLUME/',T114,'MASS',T122,'MAXIMUM'/"
      "T2,'NUMB',T8,'NUMB',T13,'CODE',T23,'X1',T31,'Y1',T39,'Z1',T47,'X2',T55,'Y2',T63,'Z2',T67,'INNER',"
      "T94,'DENSITY',T102,'PRESS.',T125,'MASS'/T102,'P/CENT')";
  static constexpr Format sequence = "(I5)";
  /// A row after its sequence field: element, code, ends, geometry, density.
  static constexpr Format row = "(I6,1X,A4,6F8.2,F7.3,2F6.3,F8.2,F9.3)";
  static constexpr Format contained = "(F6.1,1P2E11.3)";
  static constexpr Format entrapped = "(F6.1,A11,1PE11.3)";
  static constexpr Format free = "(6X,A11,1PE11.3)";
};

// ---- PRCABL: cable and crane-hook configurations ----
struct Cables {
  static constexpr int kGroupsPerPage = 20;
  static constexpr int kLinesPerPage = 55;
  static constexpr int kRule = 123;
  static constexpr Format group_head =
      "(T4,'GROUP',T10,'GROUP',T41,'P A R A M E T E R S'/T3,'NUMBER',T10,'TYPE',T32,'1',T44,'2',T56,'3',T68,'4',"
      "T80,'5')";
  static constexpr Format group = "(I8,A12,5E12.4)";
  static constexpr Format line_head =
      "(T1,'COMBNTN',T10,'CABLE',T16,'CABLE',T26,'CABLE',T35,'A T T A C H M E N T S',T58,'SLING',T69,'SLING',"
      "T76,'FIXED POSITION AT END 2/',T100,'UNSTRETCHED',T116,'FORCE OR'/"
      "T1,'NUMBER',T9,'NUMBER',T16,'GROUP',T27,'TYPE',T39,'END 1',T50,'END 2',T57,'NUMBER',T70,'LOAD',"
      "T79,'DIRECTION OF FORCE',T105,'LENGTH',T115,'STIFFNESS'/"
      "T36,'STR',T42,'NODE',T47,'STR',T53,'NODE',T82,'X',T91,'Y',T100,'Z')";
  static constexpr Format sequence = "(I7)";
  /// A line after its sequence field, up to the unstretched length.
  static constexpr Format line = "(I7,I6,2X,A12,I4,I7,I4,I7,I6,E11.3,3F9.2,F10.2)";
  static constexpr Format force = "(E13.4)";
};

// ---- PRWAVE: linear wave parameters and the wave table ----
struct Waves {
  static constexpr int kBlankEvery = 5;
  static constexpr Format matrix_title = "(/A)";
  static constexpr Format matrix_row = "(1X,3E12.4,5X,3E12.4)";
  static constexpr Format diffraction_head =
      "(T2,'DIRECTION',T18,'X',T36,'Y',T54,'Z',T71,'RX',T89,'RY',T107,'RZ'/"
      "T2,'(DEGREES)',T12,'AMPLITUDE',T23,'PHASE',T30,'AMPLITUDE',T41,'PHASE',T48,'AMPLITUDE',T59,'PHASE',"
      "T66,'AMPLITUDE',T77,'PHASE',T84,'AMPLITUDE',T95,'PHASE',T102,'AMPLITUDE',T113,'PHASE')";
  static constexpr Format diffraction = "(1X,F8.1,6(E11.3,F7.1))";
  static constexpr Format wave_head =
      "(T4,'WAVE',T14,'PERIOD',T27,'HEIGHT',T40,'PHASE',T49,'DIRECTION',T65,'LENGTH'/"
      "T2,'NUMBER',T16,'(SEC)',T37,'(DEGREES)',T49,'(DEGREES)')";
  static constexpr Format wave = "(1X,I6,F13.3,F12.3,F12.2,F12.2,F14.3)";
  static constexpr Format significant = "(A,F8.2)";
};

// ---- PRITLM: iteration limits ----
struct Limits {
  static constexpr int kRule = 92;
  static constexpr Format iterations = "(/10X,A,I4)";
  static constexpr Format head =
      "(T1,'STRUCTURE',T56,'TRANSLATION',T74,'ROTATION(DEGREES)'/T57,'X',T64,'Y',T71,'Z',T77,'RX',T84,'RY',T91,'RZ')";
  static constexpr Format movement = "(1X,I3,2X,A,6F7.2)";
  static constexpr Format error = "(6X,A,6F7.4)";
};

// ---- PRCGPS: start positions of the analyses ----
struct StartPositions {
  static constexpr int kAnalysesPerPage = 5;
  static constexpr int kRule = 124;
  static constexpr Format head =
      "(T2,'ANALYSIS',T11,'STRUCTURE',T30,'TRANSLATIONS(FRA)',T61,'ROTATIONS(FRA)',T95,'DIRECTION COSINES'/"
      "T30,'X',T42,'Y',T54,'Z',T66,'X',T76,'Y',T86,'Z')";
  static constexpr Format row = "(1X,I8,I10,3F12.3,3F10.2,4X,3F11.4)";
  static constexpr Format cosines = "(89X,3F11.4)";
  static constexpr Format note = "(/A/A)";
  static constexpr Format centre_head = "(T48,'X',T60,'Y',T72,'Z')";
  static constexpr Format centre_label = "(A)";
  static constexpr Format centre = "(A,3F12.3)";
  static constexpr Format mass = "(/A,1PE14.5)";
  static constexpr Format inertia_head = "(/T56,'XX',T70,'XY',T84,'XZ',T98,'YY',T112,'YZ',T126,'ZZ')";
  static constexpr Format inertia = "(A,1P6E14.5)";
};

// ---- PRADEF: the analysis definitions ----
struct Analyses {
  static constexpr Format head =
      "(T2,'ANALYSIS',T33,'CRANE HOOK',T52,'FLOODING',T73,'INCREMENT PARAMETERS',T106,'NORMALISED RESTRAINT'/"
      "T2,'NUMBER',T11,'TYPE',T34,'SEQUENCE',T51,'SEQUENCES',T113,'VECTOR'/"
      "T31,'INITIAL',T39,'TERMINAL',T49,'INITIAL',T57,'TERMINAL',T67,'INITIAL',T75,'TERMINAL',T84,'FREEDOM',"
      "T96,'VALUE',T110,'X',T120,'Y',T130,'Z')";
  static constexpr Format equilibrium = "(1X,I6,2X,A16,A3,4I9,36X,3F10.3)";
  static constexpr Format incremental = "(1X,I6,2X,A16,A3,4I9,2I9,A8,F10.2)";
};

}  // namespace tw::summary::layout
