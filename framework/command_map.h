// Command routing tables: which command numbers an object handles, and the handler each runs.
//
// A class lists its commands in one static CommandMap, single numbers or inclusive ranges, and
// names the map of its base class, whose entries it inherits. A command without an entry in
// any map along the routing path has no handler: menus show it disabled and keys that send it
// do nothing.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

class CCmdTarget;

using CommandInvoker = void (*)(CCmdTarget& target, std::uint16_t command);

struct CommandRoute {
  std::uint16_t first;
  std::uint16_t last;
  CommandInvoker invoke;
};

struct CommandMap {
  const CommandMap* base;
  std::vector<CommandRoute> routes;

  // The route for command in this map or its bases, nearest class first; nullptr when none.
  [[nodiscard]] const CommandRoute* Find(std::uint16_t command) const;
};

// Anything that can receive commands: the application, the document, windows.
class CCmdTarget {
 public:
  virtual ~CCmdTarget() = default;
  CCmdTarget() = default;
  CCmdTarget(const CCmdTarget&) = delete;
  CCmdTarget& operator=(const CCmdTarget&) = delete;

  [[nodiscard]] virtual const CommandMap& GetCommandMap() const;
  [[nodiscard]] bool HandlesCommand(std::uint16_t command) const;
  // Runs this object's handler for command; false when it has none.
  bool ExecuteCommand(std::uint16_t command);

  static const CommandMap kCommandMap;
};

// The first target on route that handles command, nearest first; nullptr when none does. An
// empty place (nullptr) on the route is passed over.
CCmdTarget* FirstCommandTarget(std::span<CCmdTarget* const> route, std::uint16_t command);

namespace framework::detail {

template <typename Handler>
struct HandlerClass;
template <typename C>
struct HandlerClass<void (C::*)()> {
  using type = C;
};
template <typename C>
struct HandlerClass<void (C::*)(std::uint16_t)> {
  using type = C;
};

}  // namespace framework::detail

// A route for one command to a handler without arguments, void C::Handler().
template <auto Handler>
CommandRoute OnCommand(std::uint16_t command) {
  using C = typename framework::detail::HandlerClass<decltype(Handler)>::type;
  return {command, command,
          [](CCmdTarget& target, std::uint16_t) { (static_cast<C&>(target).*Handler)(); }};
}

// A route for first..last inclusive to a handler that is told the number, void C::Handler(id).
template <auto Handler>
CommandRoute OnCommandRange(std::uint16_t first, std::uint16_t last) {
  using C = typename framework::detail::HandlerClass<decltype(Handler)>::type;
  return {first, last, [](CCmdTarget& target, std::uint16_t command) {
            (static_cast<C&>(target).*Handler)(command);
          }};
}
