// Runtime classes: a class's name and a factory that makes a new object of it, so that the
// document template can create the program's document, frame and view without knowing them.
#pragma once

#include <memory>

#include "framework/command_map.h"

struct CRuntimeClass {
  const char* class_name;
  std::unique_ptr<CCmdTarget> (*create)();
};

// The runtime class of T. T is default-constructible, derives from CCmdTarget and names
// itself in a static member kClassName.
template <typename T>
const CRuntimeClass* RuntimeClassOf() {
  static const CRuntimeClass runtime_class{
      T::kClassName, []() -> std::unique_ptr<CCmdTarget> { return std::make_unique<T>(); }};
  return &runtime_class;
}

// A new object of runtime_class, as the T it must be; nullptr when there is no class or its
// objects are no T.
template <typename T>
std::unique_ptr<T> CreateObjectOf(const CRuntimeClass* runtime_class) {
  if (runtime_class == nullptr) {
    return nullptr;
  }
  std::unique_ptr<CCmdTarget> object = runtime_class->create();
  T* typed = dynamic_cast<T*>(object.get());
  if (typed == nullptr) {
    return nullptr;
  }
  object.release();
  return std::unique_ptr<T>(typed);
}
