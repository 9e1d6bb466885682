// Runtime classes: a class's name and a factory that makes a new object of it, so that the
// document template can create the program's document, frame and view without knowing them.
#pragma once

#include <memory>

class CCmdTarget;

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
