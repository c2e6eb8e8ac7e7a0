#include "screens/presentation/score/ScorePanel.h"

#include <algorithm>
#include <iterator>
#include <ranges>
#include <string>
#include <utility>

#include "rules/core/BigDoubleFormatter.h"
#include "rules/encounter/EncounterController.h"
#include "rules/encounter/TributeTargets.h"
#include "rules/encounter/TributeTasks.h"
#include "rules/panels/ResultPanel.h"
#include "screens/common/LocalizationUtils.h"
#include "screens/common/SoundPlayer.h"
#include "screens/common/Theme.h"
#include "screens/presentation/EncounterLayout.h"
#include "screens/presentation/Tooltip.h"
#include "stage/Image.h"

namespace Trovane {
namespace {

constexpr int FlapCount = 9;
constexpr float FlapPitch = 25;

constexpr CountRules PanelCount{.Direct = CountRules::DirectWhen::TargetSmall,
                                .DirectSeconds = 1,
                                .SweepSeconds = 1,
                                .RiseSeconds = 0.5F,
                                .Signs = CountRules::SignsIn::FallingSteps,
                                .Infinity = "INFINITY+",
                                .NegativeInfinity = "INFINITY+"};

}  // namespace

FlapNumber::FlapNumber(Color color) {
  const TextStyle style = Look::Number.WithSize(28).WithColor(color);
  for (int place = 0; place < FlapCount; ++place) {
    const float x = FlapPitch * static_cast<float>(2 * place + 1 - FlapCount) / 2;
    Add<Panel>(Palette::Ink, 5.0F).Sized({FlapPitch - 2, 44}).At({x, 0}).Order = -1;
    _flaps.push_back(
        // The separators stand in the narrow gap between two flaps; smaller, the point of "4.000e99" was lost there.
        {&Add<Label>("", style).At({x, 0}), &Add<Label>("", style.WithSize(30)).At({x + FlapPitch / 2, -6})});
  }
}

void FlapNumber::AnimateText(std::string_view text) {
  const auto takeLast = [&](std::size_t length) {
    std::string last(text.substr(text.size() - length));
    text.remove_suffix(length);
    return last;
  };
  // The marks of every language: a space that parts the thousands shows as the gap between the flaps.
  constexpr std::string_view Marks[] = {",", ".", "\u00a0", "\u202f"};
  const auto markLength = [&] {
    const auto mark = std::ranges::find_if(Marks, [&](std::string_view each) { return text.ends_with(each); });
    return mark == std::end(Marks) ? 0 : mark->size();
  };
  for (std::size_t place = _flaps.size(); place-- > 0;) {
    const auto& [digit, separator] = _flaps[place];
    separator->SetText(takeLast(markLength()));
    // A number too long for the flaps keeps its head on the first one: the flaps are the only text of the number, so
    // none of it may be dropped.
    std::string character = place == 0 ? std::string(std::exchange(text, {})) : takeLast(text.empty() ? 0 : 1);
    if (character == digit->Text()) continue;
    digit->SetText(std::move(character));
    if (digit->IsTweening()) continue;
    digit->Scale.y = 0.3F;
    digit->TweenScale(1, 0.1F);
    // A panel that has not yet come in writes its numbers in silence.
    if (IsActiveInHierarchy()) SoundPlayer::PlaySound(SoundName::P_Typing);
  }
}

ScorePanel::ScorePanel(EncounterView& view)
    : _model(view.Encounter().Model()),
      _result(view.Encounter().Result()),
      _plate(Add<Panel>(Look::Plate).Stretched()),
      _flames(Add<Particles>(ParticleStyle{.Colors = {Palette::Gold, Palette::GoldShade, Palette::Danger},
                                           .Life = {0.5F, 0.9F},
                                           .Size = {10, 20},
                                           .Speed = {30, 60},
                                           .Angle = {80, 100},
                                           .Area = {220, 8},
                                           .EndScale = 0.1F,
                                           .Softness = 0.3F})
                  .At({0, 54})),
      _title(Add<Label>("", Look::Heading.WithSize(20).WithColor(Palette::Quiet)).Sized({224, 28}).At({0, 102})),
      _attackText(AddNumber("ScoreCaption", Palette::Attack, 38)),
      _defenseText(AddNumber("TargetCaption", Palette::Danger, -36)),
      _hourglasses(Add<ColumnLayout>(2.0F, Align::Left).Dock(Align::BottomLeft, {12, 18})),
      _turnsText(Add<Label>("", Look::Number.WithSize(19).WithAlign(Align::Right))
                     .Sized({104, 30})
                     .Dock(Align::BottomRight, {-14, 18})),
      _attack(*this, PanelCount, 0, [this](const std::string& text) { _attackText.AnimateText(text); }),
      _defense(*this, PanelCount, 0, [this](const std::string& text) { _defenseText.AnimateText(text); }) {
  At(EncounterLayout::ScorePanel.Center).Sized(EncounterLayout::ScorePanel.Size).Named("ScorePanel");
  Tooltip = Trovane::Tooltip::ForKey("ScorePanel");
  _flames.Style.Rate = 50;
  _flames.Faded(0);
  for (BigCounter* number : {&_attack, &_defense}) {
    number->Settled = [this] {
      UpdateFlames();
      CheckUpdateScore();
    };
    number->Capped = [this] { CheckUpdateScore(); };
  }
  _attackText.AnimateText("0");
  _defenseText.AnimateText("0");
  view.AddHudPart(*this);
  Listen(view.On2And4Beat, [this] { Bop(); });
}

FlapNumber& ScorePanel::AddNumber(std::string_view captionKey, Color color, float y) {
  Add<Label>(LocalizeMisc(captionKey),
             Look::Caption.WithSize(16).WithColor(color).WithAlign(Align::Left).WithOutline({Palette::PanelTop, 2}))
      .Sized({220, 24})
      .At({0, y + 35});
  return Add<FlapNumber>(color).At({0, y});
}

void ScorePanel::UpdateUI(EncounterValue counter) {
  if (counter == EncounterValue::TotalScore) _attack.CountTo(_model.GetBigDoubleValue(counter));
  if (counter == EncounterValue::TargetTributeScore) _defense.CountTo(_model.GetBigDoubleValue(counter));
}

void ScorePanel::UpdateTextEverywhere() {
  _title.SetText(_model.IsFinalBoss ? LocalizeMisc("FinalBossCaption")
                                    : LocalizeMisc("TributeCaption", GetCurrentTribute(_model)));
  // The boss is set up after its turns are counted out, so its row is drawn again when it arrives. Skipping from the
  // last turn leaves the count as it was, and still changes its word.
  const ShownTurns shown{_model.GetIntValue(EncounterValue::TurnsRemaining), _model.IsFinalBoss,
                         _result.AreTurnsSkipped()};
  if (std::exchange(_shownTurns, shown) != shown) UpdateTurns(shown.Turns);
}

void ScorePanel::UpdateFlames() {
  _flames.KillTweens();
  _flames.TweenAlpha(_attack.Shown() >= _defense.Shown() ? 1 : 0, 0.5F);
}

// Anything that moved a number while it counted is put right when the count ends.
void ScorePanel::CheckUpdateScore() {
  const auto snap = [](BigCounter& number, FlapNumber& text, const BigValue& value) {
    if (number.Shown() == value) return;
    text.AnimateText(LocalNumber(BigDoubleFormatter::Format(value)));
    number.Take(value);
  };
  snap(_attack, _attackText, _model.GetBigDoubleValue(EncounterValue::TotalScore));
  snap(_defense, _defenseText, _model.GetBigDoubleValue(EncounterValue::TargetTributeScore));
}

void ScorePanel::UpdateTurns(int turns) {
  constexpr int UsualTurns = 4;
  constexpr int MostHourglasses = 10;
  constexpr int MostInOneRow = 4;
  // The boss's row is as long as all its turns, so that its spent turns show empty, on a resumed run too.
  const int count = std::clamp(_model.IsFinalBoss ? GetFinalBossTurns(_model) : turns, UsualTurns, MostHourglasses);
  // More than a row's worth stand in two shorter rows, the first the longer, so that none overlaps another.
  const bool isTwoRows = count > MostInOneRow;
  const int perRow = isTwoRows ? (count + 1) / 2 : count;
  _hourglasses.DestroyChildren();
  _hourglasses.SetActive(turns > 0);
  _hourglasses.Dock(Align::BottomLeft, {12, isTwoRows ? 8.0F : 18.0F});
  RowLayout* row = nullptr;
  for (int index = 0; index < count; ++index) {
    if (index % perRow == 0) row = &_hourglasses.Add<RowLayout>(isTwoRows ? 3.0F : 2.0F);
    const bool isFull = index < turns;
    row->Add<Image>(isFull ? "icons/Hourglass" : "icons/HourglassEmpty", isTwoRows ? 24.0F : 28.0F)
        .Named(isFull ? "Hourglass" : "HourglassEmpty");
  }
  // The count's word is plural, so one turn is called the last; with none left the extra-turn word stands alone.
  // Turns given up in the shop leave one on the counter for the verdict, which is no last turn to play.
  if (_result.AreTurnsSkipped()) {
    _turnsText.SetText(LocalizeMisc("TurnsSkipped"));
  } else {
    _turnsText.SetText(turns > 1 ? LocalizeMisc("TurnsLeft", turns)
                                 : LocalizeMisc(turns == 1 ? "LastTurn" : "ExtraTurn"));
  }
  _turnsText.Style.Color = turns > 0 ? Palette::Text : Palette::Danger;
}

void ScorePanel::Bop() {
  std::vector<Node*> hourglasses;
  for (Node* row : _hourglasses.Children()) std::ranges::copy(row->Children(), std::back_inserter(hourglasses));
  // A spent turn's empty hourglass keeps its place in the count, but only a full one bops.
  for (float delay = 0; Node * hourglass : hourglasses | std::views::reverse) {
    const float at = std::exchange(delay, delay + 0.25F);
    if (hourglass->Name != "Hourglass") continue;
    hourglass->Sequence()
        .Wait(at)
        .Append(hourglass->TweenScale(1.1F, 0.05F))
        .Append(hourglass->TweenScale(1, 0.2F))
        .Insert(at, hourglass->ShakeRotation(0.1F, 10));
  }
}

}  // namespace Trovane
