/*
 * Program() dereferences a state created on its first call; ResetProgramState replaces that state,
 * so references taken earlier dangle.
 */
#include "shell/program_state.h"

#include <memory>

namespace {

std::unique_ptr<ProgramState>& Instance() {
  static std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
  return state;
}

}  // namespace

ProgramState& Program() {
  return *Instance();
}

void ResetProgramState() {
  Instance() = std::make_unique<ProgramState>();
}
