// A record of the routine calls of the launch step, for tests.
//
// While a recording runs, the step driver notes every routine it calls, in
// call order, as the routine's name followed by the arguments that tell the
// calls apart (the structure and element of an element routine, the mode of
// CHIMNE, ...), separated by blanks: "HLTUBE 1 5", "CHIMNE 2", "CTNDOF".
// Outside a recording the note is one test of a flag.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tw::launch {

namespace detail {
inline std::vector<std::string>* call_record = nullptr;
void add_call(std::string_view name, std::initializer_list<int> args);
}  // namespace detail

/// Notes a call of NAME with ARGS when a recording runs.
inline void note_call(std::string_view name, std::initializer_list<int> args = {}) {
  if (detail::call_record != nullptr) detail::add_call(name, args);
}

/// Records the calls into a list while it is alive (one recording at a time).
class CallRecording {
 public:
  CallRecording();
  ~CallRecording();
  CallRecording(const CallRecording&) = delete;
  CallRecording& operator=(const CallRecording&) = delete;
  const std::vector<std::string>& calls() const { return calls_; }

 private:
  std::vector<std::string> calls_;
  std::vector<std::string>* previous_ = nullptr;
};

}  // namespace tw::launch
