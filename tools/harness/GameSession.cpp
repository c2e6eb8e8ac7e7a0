#include "harness/GameSession.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <span>
#include <string_view>
#include <utility>

#include "base/Log.h"
#include "rules/core/DataManager.h"
#include "rules/core/Random.h"
#include "screens/common/LocalizationUtils.h"
#include "screens/common/ResourceHolders.h"
#include "stage/Label.h"
#include "stage/Panel.h"
#include "stage/text/TextLayout.h"
#include "stage/text/Utf8.h"

namespace Trovane {
namespace {

constexpr std::chrono::year_month_day FixedDate = std::chrono::year(2025) / 3 / 14;

constexpr std::string_view SignsOfRawText[] = {
    "No Localization (", "Translation returned null", "_Misc", "_Title", "_Desc", "[#]", "[X]", "</"};

long FramesIn(double seconds) { return std::lround(seconds / Scheduler::VirtualFrameTime); }

bool IsOnShow(const Node& node) {
  for (const Node* each = &node; each != nullptr; each = each->Parent()) {
    if (each->Alpha <= 0) return false;
  }
  return node.IsActiveInHierarchy();
}

/// Below this the player can no longer read a text that was shrunk to fit, at the canvas's own size.
constexpr float SmallestShrunkText = 15;

/// Two texts whose letters are this close to each other, in canvas units, are counted as touching only beyond it.
constexpr float OverlapTolerance = 1;
/// The height of a line's letters, without the air above and below them, as a share of the size of the text.
constexpr float InkHeight = 0.8F;
/// A panel at least this opaque hides the text behind it.
constexpr float CoveringOpacity = 0.5F;

bool IsRaw(std::string_view text) {
  return std::ranges::any_of(SignsOfRawText, [&](auto sign) { return text.find(sign) != std::string_view::npos; });
}

void SelectLanguage(std::string_view code) {
  const auto locales = LocalizationUtils::AvailableLocales();
  const auto locale = std::ranges::find_if(
      locales, [&](const Locale& each) { return each.Code == code || each.Folder == code || each.Name == code; });
  if (locale == locales.end()) throw std::runtime_error(fmt::format("There are no texts for the language {}", code));
  DataManager::SettingsData().Language = locale->Name;
  Game::ApplySettings();
}

/// The letters' own area on the canvas, a rectangle to a line, without the air between lines and cut to what the
/// label may draw into.
std::vector<Rect> InkOf(const Label& label, const Rect& clip) {
  const Affine toCanvas = label.ToCanvas();
  std::vector<Rect> lines;
  int index = 0;
  for (const PlacedCharacter& character : label.Layout().Characters) {
    if (index++ >= label.VisibleCharacters) break;
    const char32_t code = character.Glyph.Code;
    if (code == ' ' || code == '\n' || code == RichCharacter::Gap) continue;
    const Rect ink = toCanvas.Bounds(
        Rect::Around(character.Cell.Center(), {character.Cell.Size().x, character.Glyph.Size * InkHeight}));
    const auto line = static_cast<std::size_t>(character.Line);
    if (lines.size() <= line) lines.resize(line + 1, Rect{ink.Center(), ink.Center()});
    lines[line] = lines[line].Including(ink.Min).Including(ink.Max);
  }
  std::vector<Rect> clipped;
  for (const Rect& line : lines) {
    const Rect cut = line.Intersection(clip).Grown({-OverlapTolerance, -OverlapTolerance});
    if (cut.Min.x < cut.Max.x && cut.Min.y < cut.Max.y) clipped.push_back(cut);
  }
  return clipped;
}

bool IsWithin(const Node& node, const Node& ancestor) {
  for (const Node* each = &node; each != nullptr; each = each->Parent()) {
    if (each == &ancestor) return true;
  }
  return false;
}

/// Full-width punctuation, which carries its own room: a space beside it is a gap too many.
bool IsFullWidthMark(char32_t code) {
  return (code >= 0x3001 && code <= 0x301f) || (code >= 0xff01 && code <= 0xff0f) ||
         (code >= 0xff1a && code <= 0xff20) || (code >= 0xff3b && code <= 0xff40) || (code >= 0xff5b && code <= 0xff65);
}

/// The characters of a label as it is drawn, with its pictures.
std::u32string DrawnCodes(const Label& label) {
  std::u32string codes;
  for (const PlacedCharacter& character : label.Layout().Characters) codes += character.Glyph.Code;
  return codes;
}

/// What the spacing of a label does wrong: two spaces in a row (three or more are a gap that is meant), a space beside
/// a full-width mark, and a breaking space before a mark that closes (French keeps its own on the mark with a no-break
/// one).
std::vector<std::string> FindBadSpacing(const Label& label) {
  constexpr std::u32string_view Closers = U"!?:;),.";
  const std::u32string codes = DrawnCodes(label);
  const auto find = [&](auto isBad) {
    for (std::size_t i = 1; i < codes.size(); ++i) {
      if (isBad(i)) return true;
    }
    return false;
  };
  const auto at = [&](std::size_t i) { return i < codes.size() ? codes[i] : U'\0'; };
  std::vector<std::string> problems;
  const std::string text = label.PlainText();
  if (find([&](std::size_t i) {
        return codes[i] == ' ' && codes[i - 1] == ' ' && (i < 2 || codes[i - 2] != ' ') && at(i + 1) != ' ';
      })) {
    problems.push_back("doubled space: " + text);
  }
  if (find([&](std::size_t i) {
        return (codes[i - 1] == ' ' && IsFullWidthMark(codes[i])) || (IsFullWidthMark(codes[i - 1]) && codes[i] == ' ');
      })) {
    problems.push_back("space beside a full-width mark: " + text);
  }
  if (find([&](std::size_t i) { return codes[i - 1] == ' ' && Closers.find(codes[i]) != std::u32string_view::npos; })) {
    problems.push_back("space before a mark: " + text);
  }
  return problems;
}

/// Whether the label writes a number the English way in a language whose marks are others: "0.5" or "1,015" in
/// German, "1.5" in French. A mark of the language's own that happens to look English is not one: "1.015" is a German
/// thousand, and "1,235e9" a German mantissa.
bool WritesEnglishNumber(const Label& label) {
  const Locale& locale = LocalizationUtils::SelectedLocale();
  const std::u32string codes = DrawnCodes(label);
  const auto isDigit = [&](std::size_t i) { return i < codes.size() && codes[i] >= '0' && codes[i] <= '9'; };
  for (std::size_t i = 1; i + 1 < codes.size(); ++i) {
    const bool isPoint = codes[i] == '.' && locale.DecimalMark != ".";
    const bool isComma = codes[i] == ',' && locale.ThousandsMark != ",";
    if ((!isPoint && !isComma) || !isDigit(i - 1) || !isDigit(i + 1)) continue;
    std::size_t digits = 0;
    while (isDigit(i + 1 + digits)) ++digits;
    const bool isMantissa = i + 1 + digits < codes.size() && codes[i + 1 + digits] == 'e';
    const bool isGroup = digits == 3 && !isMantissa;
    if (isPoint ? !(isGroup && locale.ThousandsMark == ".") : isGroup) return true;
  }
  return false;
}

/// Whether a line of the label ends on the first character of a Japanese word, or starts with its last one.
bool StrandsCharacter(const Label& label) {
  const std::vector<PlacedCharacter>& characters = label.Layout().Characters;
  const std::u32string codes = DrawnCodes(label);
  for (std::size_t i = 1; i < characters.size(); ++i) {
    if (characters[i].Line != characters[i - 1].Line && codes[i - 1] != '\n' &&
        JapaneseBreakAt(codes, i).StrandsCharacter) {
      return true;
    }
  }
  return false;
}

/// A letter of Chinese or Japanese, which stands for a word or a syllable by itself.
bool IsIdeographOrKana(char32_t code) {
  return (code >= 0x3041 && code <= 0x30ff && code != 0x30fb) || (code >= 0x3400 && code <= 0x4dbf) ||
         (code >= 0x4e00 && code <= 0x9fff);
}

/// Whether the text ran on to a last line that holds a single Chinese or Japanese letter and the marks after it, as in
/// "...很开心/了。": a reader takes it for a leftover.
bool LeavesLetterAlone(const Label& label) {
  const std::vector<PlacedCharacter>& characters = label.Layout().Characters;
  if (characters.empty() || characters.back().Line == 0) return false;
  const int last = characters.back().Line;
  int letters = 0;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const char32_t code = characters[i].Glyph.Code;
    if (characters[i].Line != last) continue;
    if (characters[i - 1].Line != last && characters[i - 1].Glyph.Code == '\n') return false;
    if (IsIdeographOrKana(code)) {
      ++letters;
    } else if (code != ' ' && code != RichCharacter::Gap && !IsFullWidthMark(code) && code != U'…' &&
               !(code < 0x80 && std::ispunct(static_cast<int>(code)) != 0)) {
      return false;
    }
  }
  return letters == 1;
}

/// A badge is a small bordered panel named "...Badge" with its text inside: the text must keep off its border, and the
/// badge must neither be cut off by what it is drawn within nor lie under another panel of the thing that it is on.
std::vector<std::string> FindBadgeFaults(const std::vector<Stage::Drawn>& drawn, const std::vector<Label*>& labels) {
  constexpr float Tolerance = 1;
  /// The ink of a character from its baseline, as shares of its size: digits sit on the baseline, ideographs dip below.
  constexpr float Descent = 0.1F;
  constexpr float Ascent = 0.72F;
  std::vector<std::string> problems;
  for (std::size_t turn = 0; turn < drawn.size(); ++turn) {
    const Stage::Drawn& each = drawn[turn];
    const auto* badge = dynamic_cast<const Panel*>(each.Target);
    if (badge == nullptr || !badge->Name.ends_with("Badge") || !IsOnShow(*badge)) continue;
    const Rect area = badge->WorldRect();
    if (!each.Clip.Grown({Tolerance, Tolerance}).Contains(area)) problems.push_back("badge cut off: " + badge->Name);
    const auto afterwards = std::span(drawn).subspan(turn + 1);
    const bool isCovered = std::ranges::any_of(afterwards, [&](const Stage::Drawn& later) {
      const auto* panel = dynamic_cast<const Panel*>(later.Target);
      return panel != nullptr && badge->Parent() != nullptr && IsWithin(*panel, *badge->Parent()) &&
             !IsWithin(*panel, *badge) && IsOnShow(*panel) && later.Opacity > 0 &&
             !panel->WorldRect().Intersection(area).Grown({-Tolerance, -Tolerance}).IsEmpty();
    });
    if (isCovered) problems.push_back("badge under another panel: " + badge->Name);
    const float border = badge->Style.Border * badge->ToCanvas().Scale().y;
    const Rect inside = area.Grown({-border + Tolerance, -border + Tolerance});
    for (const Label* label : labels) {
      if (!IsWithin(*label, *badge) || !IsOnShow(*label)) continue;
      const Affine toCanvas = label->ToCanvas();
      for (const PlacedCharacter& character : label->Layout().Characters) {
        if (character.Glyph.Code == ' ' || character.Glyph.Code == '\n') continue;
        const float size = character.Glyph.Size;
        const Rect ink = toCanvas.Bounds({{character.Cell.Min.x, character.Pen.y - size * Descent},
                                          {character.Cell.Max.x, character.Pen.y + size * Ascent}});
        if (!inside.Contains(ink)) {
          problems.push_back("text over a badge's border: " + label->PlainText());
          break;
        }
      }
    }
  }
  return problems;
}

/// The pairs of texts that are drawn over one another with nothing solid drawn between them.
std::vector<std::string> FindOverlaps(const std::vector<Stage::Drawn>& drawn) {
  struct Text {
    const Label* Label;
    std::size_t Turn;
    std::vector<Rect> Ink;
  };
  struct Cover {
    std::size_t Turn;
    Rect Area;
  };
  std::vector<Text> texts;
  std::vector<Cover> covers;
  for (std::size_t turn = 0; turn < drawn.size(); ++turn) {
    const Stage::Drawn& each = drawn[turn];
    // A text that is still flying, popping in or fading, such as a floating number, has not come to rest anywhere.
    if (const auto* label = dynamic_cast<const Label*>(each.Target); label && IsOnShow(*label)) {
      if (label->IsTweening()) continue;
      texts.push_back({label, turn, InkOf(*label, each.Clip)});
    } else if (const auto* panel = dynamic_cast<const Panel*>(each.Target);
               panel && each.Opacity * panel->Style.Fill.A >= CoveringOpacity) {
      covers.push_back({turn, panel->WorldRect().Intersection(each.Clip)});
    }
  }
  const auto isCovered = [&](const Rect& area, std::size_t after, std::size_t before) {
    return std::ranges::any_of(covers, [&](const Cover& cover) {
      return cover.Turn > after && cover.Turn < before && cover.Area.Contains(area);
    });
  };

  std::vector<std::string> overlaps;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const Text& back = texts[i];
      const Text& front = texts[j];
      if (IsWithin(*back.Label, *front.Label) || IsWithin(*front.Label, *back.Label)) continue;
      const bool touch = std::ranges::any_of(back.Ink, [&](const Rect& a) {
        return std::ranges::any_of(front.Ink, [&](const Rect& b) {
          return a.Overlaps(b) && !isCovered(a.Intersection(b), back.Turn, front.Turn);
        });
      });
      if (touch) overlaps.push_back(fmt::format("overlap: {} | {}", back.Label->PlainText(), front.Label->PlainText()));
    }
  }
  return overlaps;
}

}  // namespace

GameSession::GameSession(SessionOptions options)
    : _options(std::move(options)),
      _listening(Log::Listen([this](LogLevel /*level*/, std::string_view message) { Errors.emplace_back(message); },
                             LogLevel::Error)) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Start();
}

void GameSession::Start() {
  SharedRandom() = Random(_options.Seed);
  _game.emplace(GameOptions{.AssetFolder = ResourceHolders::FindAssetFolder(),
                            .Environment = {.DataFolder = DataFolder(),
                                            .SaveDurability = Durability::Cached,
                                            .IsDevelopmentEditor = _options.IsDeveloper,
                                            .Today = [] { return FixedDate; }},
                            .WindowSize = _options.WindowSize,
                            .IsLive = false,
                            .Scenes = _options.Scenes});
  if (!_options.Language.empty()) SelectLanguage(_options.Language);
}

void GameSession::Restart(const std::function<void()>& meanwhile) {
  _game.reset();
  if (meanwhile) meanwhile();
  Start();
}

void GameSession::CloseScenes() {
  SceneLoader::UnloadAllScenes();
  Step();
}

void GameSession::Advance(double seconds) {
  for (long frame = FramesIn(seconds); frame > 0; --frame) Step();
}

bool GameSession::AdvanceUntil(const std::function<bool()>& condition, double timeout) {
  for (long frame = FramesIn(timeout); !condition(); --frame) {
    if (frame == 0) return false;
    Step();
  }
  return true;
}

bool GameSession::AdvanceToScene(SceneName scene, double timeout) {
  return AdvanceUntil([&] { return SceneLoader::GetActiveSceneName() == scene && !SceneLoader::IsTransitioning(); },
                      timeout);
}

std::vector<std::string> GameSession::FindBlemishes() {
  std::vector<std::string> blemishes;
  const std::vector<Label*> labels = GetStage().Root().FindAll<Label>();
  for (const Label* label : labels) {
    if (!IsOnShow(*label)) continue;
    const std::string text = label->PlainText();
    if (label->Overflows()) blemishes.push_back("overflow: " + text);
    const float shownSize = label->FittedSize() * label->ToCanvas().Scale().y;
    if (label->FittedSize() < label->Style.Size && shownSize < SmallestShrunkText) {
      blemishes.push_back(fmt::format("shrunk to {:.1f}: {}", shownSize, text));
    }
    if (label->HasMissingGlyphs()) blemishes.push_back("missing glyph: " + text);
    if (IsRaw(text)) blemishes.push_back("raw text: " + text);
    std::ranges::move(FindBadSpacing(*label), std::back_inserter(blemishes));
    // A readout of the machine or of the scene is written as the machine writes it, in every language.
    if (label->Name != "Readout" && WritesEnglishNumber(*label))
      blemishes.push_back("number written the English way: " + text);
    if (StrandsCharacter(*label)) {
      blemishes.push_back("one character of a word on a line: " + text);
    } else if (LeavesLetterAlone(*label)) {
      blemishes.push_back("one character alone on the last line: " + text);
    }
  }
  const std::vector<Stage::Drawn> drawn = GetStage().DrawingOrder();
  std::ranges::move(FindOverlaps(drawn), std::back_inserter(blemishes));
  std::ranges::move(FindBadgeFaults(drawn, labels), std::back_inserter(blemishes));
  for (const std::string& picture : GetStage().Art().Missing()) blemishes.push_back("missing picture: " + picture);
  return blemishes;
}

}  // namespace Trovane
