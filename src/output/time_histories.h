// Time histories of the launch on the time-history scratch unit: the print
// nodes' motions written once per step, and the end-of-run tables of the
// nodes, the ballast totals and the crane-hook loads read back from it.
#pragma once

#include <cstddef>
#include <vector>

/// The THNODE records of the step: one per print node, its position,
/// velocity and acceleration as a point of its structure, at the current time.
void WRPNOD();
/// End-of-run time history of the print nodes, at the print steps and the last.
void PRNODH();
/// End-of-run time history of the ballast totals of the flooded structures.
void PRBALL();
/// End-of-run time history of the crane-hook loads.
void PRHOOK();

namespace tw::output {

/// Record lengths (bytes) of the time-history unit: THNODE (I, I, D, 3D, 3D,
/// 3D), THBALL (4D, D) and THHOOK (I, I, 6D, D).
constexpr std::size_t kThnodeBytes = 88;
constexpr std::size_t kThballBytes = 40;
constexpr std::size_t kThhookBytes = 64;

/// What one step holds on the unit, in order: the print nodes' THNODE
/// records, then for structures 1, 2 and 3 the THBALL record of each that has
/// flooded members, structure 1's after its hooks' THHOOK records follow,
/// structure 2's likewise.
struct HistoryLayout {
  std::vector<int> node_index, node_structure;  ///< the print-node list, in order
  bool ballast[3] = {false, false, false};      ///< THBALL of structure 1, 2, 3 present
  int hooks[2] = {0, 0};                        ///< THHOOK records of structure 1's and 2's hooks
};

/// The layout of this run's steps: the print-node list, the flooded
/// structures of the current sequence, and no hook records, since nothing
/// writes them.
HistoryLayout history_layout();

/// The three tables of the unit for LAYOUT (PRNODH, PRBALL and PRHOOK use
/// history_layout()).
void print_node_history(const HistoryLayout& layout);
void print_ballast_history(const HistoryLayout& layout);
void print_hook_history(const HistoryLayout& layout);

}  // namespace tw::output
