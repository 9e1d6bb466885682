// The command map: which numbers a class handles (single numbers and inclusive ranges, its
// bases' entries inherited, the nearest class first), the order a command travels along the
// route, and that a command nobody handles runs nothing and shows disabled.
#include "framework/command_map.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/menu.h"
#include "framework/qt/menu_items_model.h"

namespace framework_test {
namespace {

// Records which handler ran, with the number it was told.
std::vector<std::string> ran;

class Base : public CCmdTarget {
 public:
  void OnBaseOnly() { ran.push_back("Base::OnBaseOnly"); }
  void OnShared() { ran.push_back("Base::OnShared"); }

  [[nodiscard]] const CommandMap& GetCommandMap() const override { return kCommandMap; }
  static const CommandMap kCommandMap;
};

class Derived : public Base {
 public:
  void OnShared() { ran.push_back("Derived::OnShared"); }
  void OnRange(std::uint16_t command) {
    ran.push_back("Derived::OnRange " + std::to_string(command));
  }

  [[nodiscard]] const CommandMap& GetCommandMap() const override { return kCommandMap; }
  static const CommandMap kCommandMap;
};

constexpr std::uint16_t kBaseOnly = 100;
constexpr std::uint16_t kShared = 101;
constexpr std::uint16_t kRangeFirst = 200;
constexpr std::uint16_t kRangeLast = 210;
constexpr std::uint16_t kNobodys = 300;

const CommandMap Base::kCommandMap{
    &CCmdTarget::kCommandMap,
    {OnCommand<&Base::OnBaseOnly>(kBaseOnly), OnCommand<&Base::OnShared>(kShared)}};
const CommandMap Derived::kCommandMap{&Base::kCommandMap,
                                      {OnCommand<&Derived::OnShared>(kShared),
                                       OnCommandRange<&Derived::OnRange>(kRangeFirst, kRangeLast)}};

class CommandMapTest : public ::testing::Test {
 protected:
  void SetUp() override { ran.clear(); }
};

TEST_F(CommandMapTest, ARangeHoldsBothEndsAndTellsTheHandlerTheNumber) {
  Derived target;
  for (std::uint16_t command : {kRangeFirst, std::uint16_t{kRangeFirst + 5}, kRangeLast}) {
    EXPECT_TRUE(target.ExecuteCommand(command)) << command;
  }
  EXPECT_EQ(ran, (std::vector<std::string>{"Derived::OnRange 200", "Derived::OnRange 205",
                                           "Derived::OnRange 210"}));
  for (std::uint16_t outside : {std::uint16_t{kRangeFirst - 1}, std::uint16_t{kRangeLast + 1}}) {
    EXPECT_FALSE(target.HandlesCommand(outside)) << outside;
  }
}

TEST_F(CommandMapTest, AClassInheritsItsBasesEntriesAndItsOwnComeFirst) {
  Derived derived;
  Base base;
  EXPECT_TRUE(derived.ExecuteCommand(kBaseOnly));
  EXPECT_TRUE(derived.ExecuteCommand(kShared));
  EXPECT_TRUE(base.ExecuteCommand(kShared));
  EXPECT_FALSE(base.HandlesCommand(kRangeFirst)) << "a base never sees its derived's entries";
  EXPECT_EQ(ran,
            (std::vector<std::string>{"Base::OnBaseOnly", "Derived::OnShared", "Base::OnShared"}));
}

TEST_F(CommandMapTest, TheFirstTargetOnTheRouteThatHandlesTheCommandGetsIt) {
  // As a frame routes: view, document, frame, application; an empty place is passed over.
  Base view;
  Derived document;
  CCmdTarget frame;
  Derived application;
  CCmdTarget* const route[] = {nullptr, &view, &document, &frame, &application};

  EXPECT_EQ(FirstCommandTarget(route, kShared), &view);
  EXPECT_EQ(FirstCommandTarget(route, kRangeLast), &document);
  CCmdTarget* const without_document[] = {&view, &frame, &application};
  EXPECT_EQ(FirstCommandTarget(without_document, kRangeFirst), &application);
}

TEST_F(CommandMapTest, ACommandNobodyHandlesRunsNothingAndIsShownDisabled) {
  Derived view;
  CCmdTarget frame;
  CCmdTarget* const route[] = {&view, &frame};
  EXPECT_EQ(FirstCommandTarget(route, kNobodys), nullptr);
  EXPECT_FALSE(view.HandlesCommand(kNobodys));
  EXPECT_FALSE(view.ExecuteCommand(kNobodys));
  EXPECT_TRUE(ran.empty());

  // A menu asks the route whether anyone handles an item's command; an item is enabled only
  // then, and never when it is grayed.
  CMenu menu;
  menu.AppendMenu(MF_STRING, kShared, "Handled");
  menu.AppendMenu(MF_STRING, kNobodys, "Nobody's");
  menu.AppendMenu(MF_STRING | MF_GRAYED, kBaseOnly, "Grayed");
  framework::detail::MenuItemsModel items(
      menu,
      [&route](std::uint16_t command) { return FirstCommandTarget(route, command) != nullptr; },
      nullptr);
  items.CatchUp();
  EXPECT_TRUE(items.IsChoosable(0));
  EXPECT_FALSE(items.IsChoosable(1));
  EXPECT_FALSE(items.IsChoosable(2));
}

}  // namespace
}  // namespace framework_test
