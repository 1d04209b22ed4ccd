/*
 * Formats call notes and switches which list receives them.
 */
#include "launch/step_calls.h"

namespace tw::launch {

void detail::add_call(std::string_view name, std::initializer_list<int> args) {
  std::string s(name);
  for (int a : args) s += " " + std::to_string(a);
  // Needs a non-null call_record; note_call tests it first.
  call_record->push_back(std::move(s));
}

CallRecording::CallRecording() : previous_(detail::call_record) { detail::call_record = &calls_; }
// Nested recordings must end in reverse order.
CallRecording::~CallRecording() { detail::call_record = previous_; }

}  // namespace tw::launch
