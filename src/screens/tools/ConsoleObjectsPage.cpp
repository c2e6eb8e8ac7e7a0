/*
 * Lists the children of one selected node as buttons, and shows and edits that node beside them.
 * Pressing a child selects it, which fills the list with its own children, and the parent button
 * goes back up. The selection is a handle that empties when its node is destroyed; Selected then
 * falls back to the root. The steppers and the active switch change the node through Edit, which
 * holds the one check on what may be changed.
 */
#include "screens/tools/ConsoleObjectsPage.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include <cxxabi.h>

#include "screens/input/AutoScroll.h"
#include "screens/tools/ConsoleWindow.h"
#include "screens/tools/ToolButton.h"
#include "stage/Stage.h"
#include "stage/Ui.h"

namespace Trovane {
namespace {

constexpr Vec2 ListSize{620, ConsoleWindow::PageSize.y};
constexpr float ColumnWidth = 520;

/// Its class and its name, if it has one.
std::string TitleOf(const Node& node) {
  // The demangler allocates its result with malloc, hence std::free as the deleter. It returns
  // null when it fails, and the title is then left empty.
  const std::unique_ptr<char, decltype(&std::free)> type(
      abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
  std::string title = type ? type.get() : "";
  // Leaves the bare class name: Trovane::Button becomes Button.
  for (const char* noise : {"Trovane::", "Chained<", ">"}) title = Replaced(title, noise, "");
  return node.Name.empty() ? title : fmt::format("{} \"{}\"", title, node.Name);
}

}  // namespace

ConsoleObjectsPage::ConsoleObjectsPage()
    : _scroll(Add<Panel>(Look::Well).Sized(ListSize).Dock(Align::Left).Add<ScrollView>().Stretched({8, 8})),
      _list(_scroll.Content().Add<ColumnLayout>(8, Align::Center, Vec2{0, 6})),
      _details(Add<Label>("", TextStyle{.Size = 18, .Align = Align::TopLeft, .MinSize = 12, .HasMarkup = false})) {
  Sized(ConsoleWindow::PageSize);
  _scroll.Add<AutoScroll>(70);
  _details.Sized({ColumnWidth, 220}).Dock(Align::TopRight).Named("Readout");

  Node& column = Add<ColumnLayout>(10).Dock(Align::BottomRight);
  AddStepper(column, "ConsoleMoveX", [](Node& node, float sign) { node.Position.x += 10 * sign; });
  AddStepper(column, "ConsoleMoveY", [](Node& node, float sign) { node.Position.y += 10 * sign; });
  AddStepper(column, "ConsoleRotate", [](Node& node, float sign) { node.Rotation += 15 * sign; });
  AddStepper(column, "ConsoleScale", [](Node& node, float sign) { node.Scale += 0.1F * sign; });
  Node& row = column.Add<RowLayout>(10);
  // The root has no parent, so there the press does nothing.
  AddToolButton(row, "ConsoleParent", ColumnWidth / 2 - 5, [this] {
    if (Node* parent = Selected().Parent()) Select(*parent);
  });
  AddToolButton(row, "ConsoleToggleActive", ColumnWidth / 2 - 5,
                [this] { Edit([](Node& node) { node.SetActive(!node.IsActive()); }); });
}

// The step is copied into both buttons, as the parameter is gone by the time they are pressed. The
// sign, -1 on the left and +1 on the right, scales the step and also ends the button's name, which
// keeps the two names apart.
void ConsoleObjectsPage::AddStepper(Node& column, std::string_view key, std::function<void(Node&, float)> step) {
  Node& row = column.Add<RowLayout>(10);
  const auto addButton = [&](std::string_view icon, float sign) {
    AddIconButton(row, icon, [this, step, sign] {
      Edit([&](Node& node) { step(node, sign); });
    }).Named(fmt::format("{}{:+}", key, sign));
  };
  addButton("ArrowLeft", -1);
  row.Add<Label>(LocalizeMisc(key), Look::Caption).Sized({200, 56});
  addButton("ArrowRight", 1);
}

Node& ConsoleObjectsPage::Selected() const { return _selected ? *_selected : GetStage().Root(); }

void ConsoleObjectsPage::Edit(const std::function<void(Node&)>& change) {
  // The test asks whether this page lies under the selected node, which is true of the root and of
  // every other ancestor of the page.
  if (!IsWithin(Selected())) change(Selected());
}

void ConsoleObjectsPage::Select(Node& node) {
  _selected = node;
  _list.DestroyChildren();
  _scroll.ScrollTo(0, true);
  for (Node* child : node.Children()) {
    // The branch that holds this page is left out, so the browser cannot walk into its own window
    // and list its own buttons.
    if (IsWithin(*child)) continue;
    // The child may be destroyed while its button still stands, so a handle is kept and checked at
    // the press. A press that ends a drag of the list is a scroll, not a choice.
    const auto select = [this, child = Handle(child)] {
      if (child && !_scroll.WasDragged()) Select(*child);
    };
    const std::string title = TitleOf(*child);
    auto& button = _list.Add<Button>(title, Vec2{ListSize.x - 50, 48}, Buttons::Quiet, select).Named(title);
    button.Faded(child->IsActive() ? 1 : 0.5F);
  }
}

void ConsoleObjectsPage::Update(float /*deltaTime*/) {
  // Once the selected node is destroyed its children's buttons are out of date, so the root is
  // selected and listed. That fills the handle again, so the list is not rebuilt every frame.
  if (!_selected) Select(Selected());
  const Node& node = Selected();
  const Vec2 world = node.WorldPosition();
  _details.SetText(
      fmt::format("{}\n\nPosition: {:.1f}, {:.1f}\nWorldPosition: {:.1f}, {:.1f}\nRotation: {:.1f}\n"
                  "Scale: {:.2f}, {:.2f}\nLayer: {}   Order: {}\nIsActive: {}",
                  TitleOf(node), node.Position.x, node.Position.y, world.x, world.y, node.Rotation, node.Scale.x,
                  node.Scale.y, node.Layer, node.Order, node.IsActive()));
}

}  // namespace Trovane
