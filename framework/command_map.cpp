/*
 * Looks up command routes through chains of maps. Find walks a class's own map and then each base
 * map; HandlesCommand and ExecuteCommand both reach the map through the virtual GetCommandMap;
 * FirstCommandTarget asks each target on a route in turn.
 */
#include "framework/command_map.h"

const CommandMap CCmdTarget::kCommandMap{nullptr, {}};

const CommandRoute* CommandMap::Find(std::uint16_t command) const {
  for (const CommandMap* map = this; map != nullptr; map = map->base) {
    for (const CommandRoute& route : map->routes) {
      // Ranges are inclusive and the first match wins, so a nearer class's entry hides a base's
      // entry for the same number.
      if (command >= route.first && command <= route.last) {
        return &route;
      }
    }
  }
  return nullptr;
}

const CommandMap& CCmdTarget::GetCommandMap() const {
  return kCommandMap;
}

bool CCmdTarget::HandlesCommand(std::uint16_t command) const {
  return GetCommandMap().Find(command) != nullptr;
}

bool CCmdTarget::ExecuteCommand(std::uint16_t command) {
  const CommandRoute* route = GetCommandMap().Find(command);
  if (route == nullptr) {
    return false;
  }
  route->invoke(*this, command);
  return true;
}

CCmdTarget* FirstCommandTarget(std::span<CCmdTarget* const> route, std::uint16_t command) {
  for (CCmdTarget* target : route) {
    if (target != nullptr && target->HandlesCommand(command)) {
      return target;
    }
  }
  return nullptr;
}
