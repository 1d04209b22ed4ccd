// FLOCOM: the flooded-member tables of controlled flooding.
//
// One row per flooded member m (1..MAXMEM), fixed by deck 13 in card order;
// the element that deck 13 appends for the member holds m in word 3 of its
// ELMTOP row.  Deck 13 fills the parameters, the flooding set-up CALCFB the
// geometry and the initial content, the launch the state.  The deck's own
// names for the constants are given in brackets.  Coordinates are in
// structure axes, levels global z (still water at 0), pressures absolute.
#pragma once

#include <cstdint>

#include "common/area.h"
#include "common/onebased.h"

struct FloCom {
  static constexpr int MAXMEM = 500;  ///< member rows of every per-member table
  static constexpr int MAXCLR = 200;  ///< rows of the parameter tables that deck 13 clears (TUBE, VTUB, SMEM rows)
  static constexpr int MAXVLV = 250;  ///< valve open/close events

  // ---- Deck 13 and the flooding set-up: member tables ----
  /// RCFPAR(k, m): 1 initial per cent flooded (of the total volume), 2 final
  /// per cent flooded, 3 initial per cent of atmospheric pressure of the gas,
  /// 4 start time T1, 5 finish time T2 (CALCFB computes it from a flow
  /// rate), 6 flow rate (volume per unit time; CALCFB computes it from a
  /// finish time), 7 vent-valve gas pumping pressure, 8 vent-valve gas volume
  /// flow rate of the pumping, 9-10 not used.
  tw::Mat1<double> RCFPAR = tw::Mat1<double>(10, MAXMEM);
  /// CFCOOR(1..3, p, m): point p of member m: 1 end 1, 2 end 2, 3 flood-valve
  /// point on the inner wall, 4 flood-valve pipe node, 5 vent-valve point on
  /// the inner wall, 6 vent-valve pipe node (3-6 zero for members without valves).
  tw::Arr3<double> CFCOOR = tw::Arr3<double>(3, 6, MAXMEM);
  /// CFPROP(k, m): 1 total volume, 2 full mass and 3 length of the
  /// supermember (or of this member), 4 volume, 5 full mass and 6 length of
  /// this member, 7 internal diameter, 8 flood density, 9 gas density, 10
  /// flood-valve diameter, 11 flood-valve loss coefficient, 12 vent-valve
  /// diameter, 13 vent-valve loss coefficient, 14-15 not used.
  tw::Mat1<double> CFPROP = tw::Mat1<double>(15, MAXMEM);
  /// CFZVAR(k, m): levels during the launch: 1 internal free surface, 2
  /// flood-valve wall point, 3 flood-valve pipe node, 4 vent-valve wall
  /// point, 5 vent-valve pipe node.
  tw::Mat1<double> CFZVAR = tw::Mat1<double>(5, MAXMEM);
  /// RCFVAR(k, m): state of the launch: 1 volume of flood fluid, 2 its mass,
  /// 3 fraction of air remaining (gas as a volume at PATM over the total
  /// volume; CALCFB sets 1-3), 4-30 the launch's flow and pressure words.
  tw::Mat1<double> RCFVAR = tw::Mat1<double>(30, MAXMEM);
  /// VLVTIM(k): time of valve open/close event k, in the order of GASCOM's ICFTIM.
  tw::Arr1<double> VLVTIM = tw::Arr1<double>(MAXVLV);
  double VTOL = 0.0;   ///< valve-position tolerance as a fraction of the internal radius; 0: no check (VLVTOL)
  double FTOL = double(0.1f);  ///< flood-density tolerance of deck 13's density check (FLDTOL)
  double PATM = 0.0;   ///< atmospheric pressure: 2116.224 lb/ft2 in the unit system of the job (deck 13)
  double CSOUND = 0.0;  ///< speed of sound in the gas: 1100 ft/s in the unit system of the job (SNDSPD)
  /// ICFPAR(k, m): 1 kind (0 TUBE, 1 ETUBE, 2 VTUBE, 3 SMEM), 2 flood-valve
  /// node at the wall, 3 flood-valve pipe node, 4 vent-valve node at the
  /// wall, 5 vent-valve pipe node (internal node indices, 0 when not given),
  /// 6 time/rate indicator (0 undefined: constant content, 1 times given, 2
  /// flow rate given), 7 elements in the supermember (1 for a single
  /// member), 8 master member row, 9-10 not used.
  tw::Mat1<int32_t> ICFPAR = tw::Mat1<int32_t>(10, MAXMEM);
  /// ICFVAR(k, m): valve and flow state of the launch: 1 and 3 flood and vent
  /// valve (0 closed, 1 open with outflow, 2 open with inflow), 2 and 4 the
  /// fluid passing them (0 none, 1 gas, 2 water); CALCFB clears 1-4.
  tw::Mat1<int32_t> ICFVAR = tw::Mat1<int32_t>(10, MAXMEM);
  /// FLDPCT(m): the constant per cent flooded of a FLOAT-module member (ETUB,
  /// and TUBE or CTUB in a FLOAT job).
  tw::Arr1<double> FLDPCT = tw::Arr1<double>(MAXMEM);
  // ---- end of deck 13 block ----
};

TW_DATA_AREA(FloCom, FLOCOM);
