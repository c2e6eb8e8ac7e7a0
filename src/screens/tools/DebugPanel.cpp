/*
 * Puts a debug controller's commands on screen and applies its state to the encounter's view. The
 * buttons call the DebugController and touch the view in no other way; Update reads the controller
 * back every frame and sets the view's place, its scale and which parts are seen. The commands sit
 * in tables, each a caption with a method, from which the strips at the left and right are mostly
 * built. The strip at the bottom pages through a catalogue of cards.
 */
#include "screens/tools/DebugPanel.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "screens/common/BackgroundController.h"
#include "screens/common/GamePieces.h"
#include "screens/panels/DraftChoiceView.h"
#include "screens/presentation/EncounterView.h"
#include "screens/tools/ToolButton.h"
#include "stage/Ui.h"

namespace Trovane {
namespace {

constexpr int PageSize = 8;
constexpr Color ChromaGreen = 0x00ff00_rgb;
/// The controller measures on a canvas 1080 high.
constexpr float UnitsPerStep = CanvasSize.y / 1080;
constexpr float SideWidth = 128;
constexpr float ButtonWidth = 118;
constexpr float Gap = 6;

// One button as data: adding an entry to a table adds its button, and the order in the table is
// the order on screen.
struct Command {
  /// The key of its text, or the name of its icon.
  std::string_view Caption;
  void (DebugController::*Run)();
};

using Debug = DebugController;

constexpr Command Cheats[] = {{"DebugBudge", &Debug::GainBudge},        {"DebugChrono", &Debug::GainChrono},
                              {"DebugMoney", &Debug::GainMoney},        {"DebugHeart", &Debug::GainHeart},
                              {"DebugWin", &Debug::PrepareWinningTurn}, {"DebugSkip", &Debug::SkipRound},
                              {"DebugChangePilot", &Debug::ChangePilot}};
constexpr Command Toggles[] = {
    {"DebugGreenScreen", &Debug::ToggleGreenScreen}, {"DebugArtifacts", &Debug::ToggleArtifacts},
    {"DebugLeftPanel", &Debug::ToggleLeftPanel},     {"DebugRightPanel", &Debug::ToggleRightPanel},
    {"DebugResources", &Debug::ToggleResources},     {"DebugCorner", &Debug::ToggleCornerUI},
    {"DebugShowAll", &Debug::ResetToggles}};
// These captions are icon names, so this table goes through AddIconButton and not through
// AddCommands, which takes text keys.
constexpr Command Pans[] = {{"ArrowLeft", &Debug::CameraLeftButton},
                            {"ArrowRight", &Debug::CameraRightButton},
                            {"ArrowUp", &Debug::CameraUpButton},
                            {"ArrowDown", &Debug::CameraDownButton}};
constexpr Command Zooms[] = {{"DebugZoomOut", &Debug::CameraZoomOutButton},
                             {"DebugZoomIn", &Debug::CameraZoomInButton}};
constexpr Command Speeds[] = {{"DebugSlower", &Debug::LeftTimeScaleButton},
                              {"DebugFaster", &Debug::RightTimeScaleButton}};

void AddCommands(Node& parent, DebugController& debug, std::span<const Command> commands, float width = ButtonWidth) {
  // Binding the method to the controller gives a callback without arguments. It holds a plain
  // pointer, so the controller must outlive the buttons.
  for (const auto& [caption, run] : commands) AddToolButton(parent, caption, width, std::bind_front(run, &debug));
}

// The plate is added first and stretched over the strip. The strip is returned and not the plate,
// so the caller's layout becomes the plate's sibling.
Node& AddStrip(Node& parent, Vec2 side, Vec2 size) {
  Node& strip = parent.Add<BlockerViewItem>().Sized(size).Dock(side);
  strip.Add<Panel>(Look::Plate).Stretched();
  return strip;
}

// Works through the alpha and the input, and leaves the part's active flag alone. Both are needed,
// since a part that is merely transparent could still be pressed.
void Show(Node& part, bool isShown) {
  part.Alpha = isShown ? 1 : 0;
  part.IsInteractive = isShown;
}

}  // namespace

DebugPanel::DebugPanel(EncounterView& view, Node& pauseButton)
    : _view(view),
      _pauseButton(pauseButton),
      _debug(view.Encounter(), PageSize),
      _greenScreen(view.Parent()->Add<Panel>(ChromaGreen).FillingScreen().Hidden()),
      _controls(Add().Sized(CanvasSize).Hidden()) {
  // The green screen hangs from the view's parent and not from the view, so moving or scaling the
  // view does not uncover the edges. The negative order puts it behind.
  _greenScreen.Order = -1;
  _controls.Layer = Layers::Tip;
  AddCheats(AddStrip(_controls, Align::Left, {SideWidth, CanvasSize.y}).Add<ColumnLayout>(Gap));
  AddViewControls(AddStrip(_controls, Align::Right, {SideWidth, CanvasSize.y}).Add<ColumnLayout>(Gap));
  // The width leaves room for both side strips, 2 * 128 = 256 units, so the three do not overlap.
  AddCatalogue(AddStrip(_controls, Align::Bottom, {CanvasSize.x - 2 * SideWidth, 144}).Add<RowLayout>(Gap));

  Listen(_debug.PilotsChanged, [this] { _view.UpdateTextEverywhere(); });
  Listen(_debug.RandomBackgroundWanted, [] { GamePieces::GetBackground().SetRandomBackground(); });
}

void DebugPanel::AddCheats(Node& column) {
  AddToolButton(column, "DebugClose", ButtonWidth, [this] { _debug.CloseDebug(); }).SetStyle(Buttons::Red);
  AddCommands(column, _debug, Cheats);
  AddToolButton(column, "DebugBackground", ButtonWidth, [this] { _debug.RandomBackground(); });
  // Update uses this pointer unchecked, so the label must be made during construction.
  _timescaleText = &column.Add<Label>("", Look::Number).Sized({ButtonWidth, 44});
  // Two buttons of 56 and the gap of 6 make 118, the width of the full buttons above.
  AddCommands(column.Add<RowLayout>(Gap), _debug, Speeds, 56);
}

void DebugPanel::AddViewControls(Node& column) {
  AddCommands(column, _debug, Toggles);
  // Two columns hold the four pans and then the two zooms, in three rows. The tables' order
  // decides the cells, and 56 + 6 + 56 again fills the button width of 118.
  Node& pad = column.Add<GridLayout>(2, Vec2{56, 56}, Vec2{Gap, Gap});
  for (const auto& [icon, run] : Pans) AddIconButton(pad, icon, std::bind_front(run, &_debug)).Named(std::string(icon));
  AddCommands(pad, _debug, Zooms, 56);
  AddToolButton(column, "DebugResetCamera", ButtonWidth, [this] { _debug.ResetCameraButton(); });
}

void DebugPanel::AddCatalogue(Node& row) {
  constexpr float CardScale = 0.88F;
  AddIconButton(row, "ArrowLeft", [this] { _debug.LeftShopButton(); }).Named("PreviousCards");
  // The row spaces the outer nodes of 104 by 120, while the card inside is scaled on its own. The
  // views are made once, for the entries present now, so turning a page has to show through these
  // same entries.
  for (DraftChoice& card : _debug.DraftChoiceList())
    row.Add().Sized({104, 120}).Add<DraftChoiceView>(_view, card).Scaled(CardScale);
  AddIconButton(row, "ArrowRight", [this] { _debug.RightShopButton(); }).Named("NextCards");
}

void DebugPanel::Update(float /*deltaTime*/) {
  // Only the controls are switched off, not this node, so Update keeps running and can bring them
  // back when the controller becomes active.
  _controls.SetActive(_debug.IsActive());
  _timescaleText->SetText(_debug.TimescaleText());
  PlaceView();
  ShowParts();
}

// Scales multiply and offsets add, and the camera's offset is not scaled by the canvas. With
// scales 0.8 and 1.5 the view gets 1.2; with X of 100 and 20 it moves 120 steps, which on a canvas
// 720 high are 80 units.
void DebugPanel::PlaceView() {
  const Debug::Placement canvas = _debug.CanvasPlacement();
  const Debug::Placement& camera = _debug.Camera();
  _view.Scaled(canvas.Scale * camera.Scale).At(Vec2{canvas.X + camera.X, canvas.Y + camera.Y} * UnitsPerStep);
}

// Runs every frame, whether or not the controls are shown, so an alpha set on these parts
// elsewhere is overwritten with 0 or 1.
void DebugPanel::ShowParts() {
  // The opposite of the others: the green screen is shown when the background is not.
  _greenScreen.SetActive(!_debug.IsShown(ScreenPart::Background));
  Show(_view.ArtifactArea(), _debug.IsShown(ScreenPart::Artifacts));
  Show(_view.ScoreArea(), _debug.IsShown(ScreenPart::RightPanel));
  Show(_view.CommanderArea(), _debug.IsShown(ScreenPart::LeftPanel));
  Show(_view.ButtonsArea(), _debug.IsShown(ScreenPart::Resources));
  Show(_pauseButton, _debug.IsShown(ScreenPart::CornerUI));
}

}  // namespace Trovane
