/*
 * Reads a folder of text recipes into a SoundBank of parameters, buses, snapshots, instruments and
 * events. Load hands the folder to a BankReader, which joins continued lines into statements and
 * applies them in order, each acting on the block that is open. Patterns are laid as notes as soon
 * as they are read, so whatever they refer to must come before them. Closing an event checks it,
 * sets its final length and sorts its notes. The remaining functions answer questions about the
 * finished bank, such as the order of sections in a given round.
 */
#include "stage/audio/Recipe.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <numeric>
#include <ranges>
#include <stdexcept>
#include <tuple>
#include <utility>

#include <fmt/core.h>

#include "stage/audio/Pattern.h"
#include "stage/audio/RecipeLine.h"
#include "stage/audio/Reverb.h"
#include "stage/audio/Voice.h"

namespace Trovane {
namespace {

template <class T>
using Named = std::pair<std::string_view, T>;

constexpr Named<Waveform> Waveforms[] = {{"sine", Waveform::Sine},
                                         {"triangle", Waveform::Triangle},
                                         {"saw", Waveform::Saw},
                                         {"square", Waveform::Square},
                                         {"noise", Waveform::Noise}};

constexpr Named<FilterKind> Filters[] = {
    {"lowpass", FilterKind::LowPass}, {"bandpass", FilterKind::BandPass}, {"highpass", FilterKind::HighPass}};

// Ties each word of a recipe to the member it sets. AddOscillator walks the whole table, so a new
// numeric field needs only a row here to become readable.
constexpr Named<float Oscillator::*> OscillatorFields[] = {{"gain", &Oscillator::Gain},
                                                           {"pan", &Oscillator::Pan},
                                                           {"ratio", &Oscillator::Ratio},
                                                           {"attack", &Oscillator::Attack},
                                                           {"decay", &Oscillator::Decay},
                                                           {"sustain", &Oscillator::Sustain},
                                                           {"release", &Oscillator::Release},
                                                           {"bend", &Oscillator::Bend},
                                                           {"slide", &Oscillator::Slide},
                                                           {"slidetime", &Oscillator::SlideTime},
                                                           {"vibrato", &Oscillator::Vibrato},
                                                           {"tremolo", &Oscillator::Tremolo},
                                                           {"rate", &Oscillator::Rate},
                                                           {"fm", &Oscillator::Fm},
                                                           {"fmratio", &Oscillator::FmRatio},
                                                           {"fmtime", &Oscillator::FmTime},
                                                           {"sweep", &Oscillator::Sweep},
                                                           {"sweeptime", &Oscillator::SweepTime},
                                                           {"q", &Oscillator::Q}};

// Turns a level into a factor on amplitude: 0 dB gives 1, -6 dB about 0.5 and -20 dB 0.1.
float FromDecibels(float level) { return std::pow(10.f, level / 20); }

/// Builds a bank statement by statement. An instrument, a part or an event stays open until the next one begins.
class BankReader {
 public:
  explicit BankReader(std::filesystem::path folder) : _folder(std::move(folder)) {}

  // Callable only on an expiring reader, because the bank is moved out of it. The last event has
  // no successor to close it, so CloseBlock must run before the bank is handed over.
  SoundBank Read(const std::string& fileName) && {
    ReadFile(fileName);
    CloseBlock();
    return std::move(_bank);
  }

 private:
  // Gathers the whole file into statements before applying any, since a statement is complete only
  // when the next one begins. Included files come through here too and are looked up in the same
  // _folder, whatever file names them. The open block and the selected bus carry over into an
  // included file and back out of it.
  void ReadFile(const std::string& fileName) {
    std::ifstream file(_folder / fileName);
    if (!file) throw std::runtime_error("Missing asset: " + (_folder / fileName).string());

    std::vector<std::pair<int, std::string>> statements;
    int lineNumber = 0;
    for (std::string text; std::getline(file, text);) {
      ++lineNumber;
      // Without a comment, find gives npos and substr keeps the whole line.
      text = text.substr(0, text.find("//"));
      const size_t first = text.find_first_not_of(" \t\r");
      if (first == std::string::npos) continue;
      // A line that begins with a bar line continues the statement above, even across blank lines
      // and comments. Errors are then reported at the line where the statement began.
      if (text[first] == '|' && !statements.empty()) {
        statements.back().second += ' ' + text;
      } else {
        statements.emplace_back(lineNumber, text);
      }
    }

    for (const auto& [number, text] : statements) {
      try {
        RecipeLine line(text);
        Apply(line);
        // Must come after Apply, which is what takes the words.
        line.ExpectAllTaken();
      } catch (const std::runtime_error& error) {
        // An error inside an included file passes through here once for each level, so its message
        // lists the chain of includes from the outermost file inwards.
        throw std::runtime_error(fmt::format("{}:{}: {}", fileName, number, error.what()));
      }
    }
  }

  // The order of these tests is the grammar. The first seven keywords mean the same everywhere;
  // after them the open block decides, so within an instrument each other keyword is a wave, and
  // within a part an instrument. Parameters, buses, snapshots and includes do not themselves close
  // the open block.
  void Apply(RecipeLine& line) {
    const std::string& keyword = line.Keyword;
    if (keyword == "include") return ReadFile(line.Name());
    if (keyword == "parameter") return AddParameter(line);
    if (keyword == "bus") return SelectBus(line);
    if (keyword == "snapshot") return AddSnapshot(line);
    if (keyword == "instrument") return OpenInstrument(line);
    if (keyword == "part") return OpenPart(line);
    if (keyword == "event") return OpenEvent(line);
    if (_instrument) return AddOscillator(line);
    if (_part) return _part->push_back(ReadPattern(line));
    if (!_event) throw std::runtime_error("unknown statement " + keyword);
    if (keyword == "also") return AddPaths(line);
    if (keyword == "section") return OpenSection(line);
    if (keyword == "order") return _orders.push_back(line.Words);
    if (keyword == "with") return AddParts(line);
    if (keyword == "follow") return AddCurve(line);
    // In an event, a keyword that matched nothing above names an instrument, and its pattern is
    // laid on the current section at once.
    Lay(ReadPattern(line));
  }

  // A parameter's place in this list is the index that curves store, so it must be declared before
  // the first curve that names it.
  void AddParameter(RecipeLine& line) {
    _bank.Parameters.push_back({.Name = line.Name(),
                                .Default = line.Take("default", 0),
                                .Maximum = line.Take("max", 1),
                                .SeekSpeed = line.Take("seek", 0),
                                .Labels = line.Pattern});
  }

  // The bus stays selected for the events and snapshots that follow. Selecting it again without a
  // level or duck leaves the earlier values alone.
  void SelectBus(RecipeLine& line) {
    _bus = "Bus:/" + line.Name();
    if (const auto level = line.Take("level")) _bank.BusGains[_bus] = FromDecibels(RecipeLine::Number(*level));
    if (const auto duck = line.Take("duck")) _bank.BusDucks[_bus] = FromDecibels(RecipeLine::Number(*duck));
  }

  // A second snapshot of the same name replaces the first, whereas a second instrument or event
  // path is an error.
  void AddSnapshot(RecipeLine& line) {
    _bank.Snapshots["snapshot:/" + line.Name()] = {.Bus = _bus,
                                                   .Gain = FromDecibels(line.Take("level", 0)),
                                                   .Muffle = line.Take("muffle", 0),
                                                   .Fade = line.Take("fade", SnapshotRecipe{}.Fade)};
  }

  void OpenInstrument(const RecipeLine& line) {
    CloseBlock();
    // The bank and the reader share this object, so oscillators added later appear in the bank as
    // well.
    _instrument = std::make_shared<Instrument>();
    if (!_bank.Instruments.emplace(line.Name(), _instrument).second)
      throw std::runtime_error("a second " + line.Name());
  }

  void AddOscillator(RecipeLine& line) {
    const auto wave = std::ranges::find(Waveforms, line.Keyword, &Named<Waveform>::first);
    if (wave == std::end(Waveforms)) throw std::runtime_error("unknown wave " + line.Keyword);
    Oscillator oscillator{.Wave = wave->second};
    // Passing the field's present value as the fallback keeps Oscillator's own default for each
    // word left out.
    for (const auto& [name, field] : OscillatorFields) oscillator.*field = line.Take(name, oscillator.*field);
    // Given more than one filter, the last in the table wins, since an oscillator holds a single
    // kind and cutoff.
    for (const auto& [name, kind] : Filters) {
      if (const auto cutoff = line.Take(name)) {
        oscillator.Filter = kind;
        oscillator.Cutoff = RecipeLine::Number(*cutoff);
      }
    }
    _instrument->push_back(oscillator);
  }

  void OpenPart(const RecipeLine& line) {
    CloseBlock();
    // Opening a part again adds to it. The pointer stays valid while other parts are added,
    // because a std::map does not move its elements.
    _part = &_parts[line.Name()];
  }

  // Closes the block before, which finishes the previous event while its orders are still there,
  // and then takes the settings from the statement. The new event already stands in the bank while
  // its notes are being added.
  void OpenEvent(RecipeLine& line) {
    CloseBlock();
    _event = std::make_shared<SoundRecipe>(SoundRecipe{.Bus = _bus,
                                                       .Gain = FromDecibels(line.Take("level", 0)),
                                                       .Reverb = line.Take("reverb", 0),
                                                       .FadeOut = line.Take("fadeout", SoundRecipe{}.FadeOut),
                                                       .IsStereo = line.HasWord("stereo"),
                                                       .IsLoop = line.HasWord("loop"),
                                                       .Ducks = line.HasWord("ducks"),
                                                       .Tempo = line.Take("tempo", 0),
                                                       .Vary = line.Take("vary", 0),
                                                       .Wander = static_cast<int>(line.Take("wander", 0))});
    // Both words take a pair such as "400,-3": the frequency before the comma, the gain in
    // decibels after it.
    for (const auto& [key, frequency, gain] :
         {std::tuple{"dip", &SoundRecipe::DipFrequency, &SoundRecipe::DipGain},
          std::tuple{"shelf", &SoundRecipe::ShelfFrequency, &SoundRecipe::ShelfGain}}) {
      const auto text = line.Take(key);
      if (!text) continue;
      const size_t comma = text->find(',');
      if (comma == std::string::npos) throw std::runtime_error(std::string(key) + " needs a frequency and a gain");
      (*_event).*frequency = RecipeLine::Number(std::string_view(*text).substr(0, comma));
      (*_event).*gain = RecipeLine::Number(std::string_view(*text).substr(comma + 1));
    }
    // A tempo of 120 gives 0.5 s to a beat. Without a tempo a beat lasts one second, so the times
    // in patterns can be read as seconds. The fresh passage starts at 0 and has no chords, so
    // patterns laid before any section play once.
    _passage = {.SecondsPerBeat = _event->Tempo > 0 ? 60.0 / _event->Tempo : 1};
    AddPath(line.Name());
  }

  void AddPaths(const RecipeLine& line) {
    for (const std::string& path : line.Words) AddPath(path);
  }

  // Further paths share the one recipe, so whatever is added to the event later, and its
  // finishing, holds for all of them.
  void AddPath(const std::string& path) {
    if (!_bank.Events.emplace("event:/" + path, _event).second) throw std::runtime_error("a second " + path);
  }

  // Sections follow one another: each starts at the event's present Length and then extends it by
  // its bars, so 8 beats at 0.5 s add 4 s. One without chords adds nothing, and its patterns play
  // once. The level goes back to 0 dB unless given anew.
  void OpenSection(RecipeLine& line) {
    _sectionGain = FromDecibels(line.Take("level", 0));
    _passage.Start = _event->Length;
    _passage.Chords.clear();
    for (const std::string& name : line.Pattern) _passage.Chords.emplace_back(name);
    _event->Markers.push_back({.Name = line.Name(), .Start = _passage.Start});
    _event->Length += _passage.Beats() * _passage.SecondsPerBeat;
  }

  // Each pattern is laid afresh on the current passage, so one part follows different chords in
  // different sections. Patterns added to the part afterwards do not reach notes already laid.
  void AddParts(const RecipeLine& line) {
    for (const std::string& name : line.Words) {
      const auto part = _parts.find(name);
      if (part == _parts.end()) throw std::runtime_error("unknown part " + name);
      for (const Pattern& pattern : part->second) Lay(pattern);
    }
  }

  // Gain and muffle curves add up over several statements, while a later climb replaces the
  // earlier one.
  void AddCurve(RecipeLine& line) {
    if (const auto text = line.Take("gain")) _event->GainCurves.push_back(ReadCurve(*text));
    if (const auto text = line.Take("muffle")) _event->MuffleCurves.push_back(ReadCurve(*text));
    if (const auto text = line.Take("climb")) _event->Climb = ReadCurve(*text);
  }

  /// "Heat,0,1" or "Heat,0,1,0.2,1": the parameter, its stretch, and what that becomes.
  ParameterCurve ReadCurve(std::string_view text) const {
    std::vector<std::string_view> fields;
    for (const auto field : std::views::split(text, ',')) fields.emplace_back(field.begin(), field.end());
    // A wrong count of fields skips the lookup and so ends in the same error as an unknown
    // parameter.
    const auto parameter = fields.size() == 3 || fields.size() == 5 ? _bank.FindParameter(fields[0]) : std::nullopt;
    if (!parameter) throw std::runtime_error("not a curve: " + std::string(text));
    // With three fields the parameter's stretch becomes 0 to 1.
    if (fields.size() == 3) fields.insert(fields.end(), {"0", "1"});
    const auto number = [&](size_t index) { return RecipeLine::Number(fields[index]); };
    return {*parameter, number(1), number(2), number(3), number(4)};
  }

  // Reads a pattern without laying it, so that a part can keep it for many sections. The prototype
  // holds a bare pointer to the instrument, which the bank owns on the heap; it survives the move
  // of the bank but not the bank's end.
  Pattern ReadPattern(RecipeLine& line) const {
    const auto instrument = _bank.Instruments.find(line.Keyword);
    if (instrument == _bank.Instruments.end()) throw std::runtime_error("unknown instrument " + line.Keyword);
    Pattern pattern{
        .Prototype = {.Sound = instrument->second.get(), .Gain = line.Take("gain", 1), .Pan = line.Take("pan", 0)},
        .Steps = line.Pattern,
        .Offset = line.Take("at", 0),
        .StepLength = line.Take("step", 1),
        .Gate = line.Take("gate", Pattern{}.Gate),
        .Transpose = line.Take("transpose", 0),
        .Echo = line.Take("echo", 0),
        .Fade = line.Take("fade", 1)};
    if (const auto pitch = line.Take("from")) pattern.LowestPitch = ParsePitch(*pitch);
    if (const auto curve = line.Take("when")) pattern.Prototype.Presence = ReadCurve(*curve);
    // If a line has both words, the fill's label replaces the tune's.
    for (const char* kind : {"tune", "fill"}) {
      if (const auto name = line.Take(kind)) pattern.Label = std::string(kind) + ":" + *name;
    }
    if (const auto rounds = line.Take("rounds")) {
      for (const auto field : std::views::split(*rounds, ',')) {
        const auto round = static_cast<int>(RecipeLine::Number(std::string_view(field.begin(), field.end())));
        if (round < 1 || round > 32) throw std::runtime_error("no round " + std::to_string(round));
        // Rounds are written from 1 but kept as bits from 0: "1,3" sets bits 0 and 2, a mask of 5.
        // The limit of 32 keeps the shift within the mask. A line without rounds sets no bit here.
        pattern.Prototype.Rounds |= 1u << (round - 1);
      }
    }
    return pattern;
  }

  // Returns the label's index in the open event, adding it on first use, so that notes carry a
  // small number in place of a string. An empty name gives -1.
  std::int16_t LabelOf(const std::string& name) {
    if (name.empty()) return -1;
    std::vector<std::string>& labels = _event->Labels;
    const auto found = std::ranges::find(labels, name);
    if (found != labels.end()) return static_cast<std::int16_t>(found - labels.begin());
    labels.push_back(name);
    return static_cast<std::int16_t>(labels.size() - 1);
  }

  void Lay(const Pattern& pattern) {
    // The section opened last, or -1 while the event has none.
    const auto section = static_cast<std::int16_t>(static_cast<int>(_event->Markers.size()) - 1);
    const std::int16_t label = LabelOf(pattern.Label);
    for (Note note : pattern.LayOn(_passage)) {
      note.Label = label;
      if (section >= 0) note.Gain *= _sectionGain;
      note.Section = section;
      _event->Notes.push_back(note);
    }
  }

  // Finish must come first, because it needs the event and the orders that are cleared below.
  // Orders and the section gain belong to one event and must not leak into the next.
  void CloseBlock() {
    if (_event) Finish(*_event);
    _event = nullptr;
    _instrument = nullptr;
    _part = nullptr;
    _orders.clear();
    _sectionGain = 1;
  }

  void Finish(SoundRecipe& event) const {
    if (event.IsLoop && event.Length <= 0) throw std::runtime_error("the loop above has no section");
    // Has to come before Length is stretched below, since each order is measured against the sum
    // of the sections alone.
    ReadOrders(event);
    for (Note& note : event.Notes) {
      // Any bit left after the shift names a round that never comes: in a cycle of 2, the mask 5
      // for rounds 1 and 3 leaves 1.
      if (note.Rounds >> event.RoundsInCycle() != 0)
        throw std::runtime_error("a pattern plays in a round beyond the cycle");
      if (event.IsLoop && note.Section < 0) throw std::runtime_error("a loop plays only what its sections hold");
      if (event.IsLoop) continue;  // A loop's last echoes ring on into its next round.
      for (const Oscillator& oscillator : *note.Sound) {
        const float tail = event.Reverb > 0 ? Reverb::TailSeconds : 0;
        // A one-shot lasts until its slowest voice has died away, with the reverb's tail on top.
        // It never becomes shorter than its sections.
        event.Length = std::max(event.Length, note.Start + Voice::Duration(oscillator, note.Length) + tail);
      }
    }
    // Performance starts a one-shot's notes in just this order and stops looking at the first that
    // is not yet due. Being stable, the sort keeps simultaneous notes as they were written.
    std::ranges::stable_sort(event.Notes, {}, &Note::Start);
  }

  /// Each order must fill a round, so that the beats and the seams stay where they were.
  void ReadOrders(SoundRecipe& event) const {
    for (const std::vector<std::string>& names : _orders) {
      std::vector<std::size_t>& order = event.Rounds.emplace_back();
      double length = 0;
      for (const std::string& name : names) {
        const auto found = std::ranges::find(event.Markers, name, &TimelineMarker::Name);
        if (found == event.Markers.end()) throw std::runtime_error("an order names no section " + name);
        const auto section = static_cast<std::size_t>(found - event.Markers.begin());
        // Performance::ScheduleRound keeps one start for each section, so a second appearance
        // would overwrite the first.
        if (std::ranges::find(order, section) != order.end())
          throw std::runtime_error("an order names " + name + " twice");
        order.push_back(section);
        length += event.SectionLength(order.back());
      }
      // The lengths may be added in another order than when the sections were read, so the sums
      // can differ by rounding.
      if (std::abs(length - event.Length) > 1e-6)
        throw std::runtime_error(fmt::format("an order lasts {:.2f} s, not {:.2f}", length, event.Length));
    }
  }

  std::filesystem::path _folder;
  SoundBank _bank;
  // Parts live only in the reader; the bank receives just the notes laid from them.
  std::map<std::string, std::vector<Pattern>> _parts;
  std::string _bus = "Bus:/Master";

  // At most one of the instrument, the part and the event is open, as each of them closes the
  // block before it opens.
  std::shared_ptr<Instrument> _instrument;
  std::vector<Pattern>* _part = nullptr;
  std::shared_ptr<SoundRecipe> _event;
  // Where the next pattern of the open event is laid; OpenSection moves it on.
  Passage _passage;
  float _sectionGain = 1;
  std::vector<std::vector<std::string>> _orders;
};

}  // namespace

// Reading starts at this one file, and others join in through its includes. Errors leave as
// exceptions, so a bank is returned whole or not at all.
SoundBank SoundBank::Load(const std::filesystem::path& folder) { return BankReader(folder).Read("project.sound"); }

// The index also fits the list from DefaultParameters, which keeps the same order.
std::optional<std::size_t> SoundBank::FindParameter(std::string_view name) const {
  const auto found = std::ranges::find(Parameters, name, &ParameterRecipe::Name);
  if (found == Parameters.end()) return std::nullopt;
  return static_cast<std::size_t>(found - Parameters.begin());
}

// Gives indices into Markers. Orders are used in turn and begin again: with three of them, round 4
// takes Rounds[1]. Without orders, the sections come as they were written. The round must not be
// negative.
std::vector<std::size_t> SoundRecipe::OrderOfRound(std::int64_t round) const {
  if (!Rounds.empty()) return Rounds[static_cast<std::size_t>(round) % Rounds.size()];
  std::vector<std::size_t> order(Markers.size());
  std::iota(order.begin(), order.end(), 0);
  return order;
}

// The starts count from the beginning of the round, not of the whole performance, and follow the
// same order in which Performance places the sections.
std::vector<TimelineMarker> SoundRecipe::MarkersOfRound(std::int64_t round) const {
  std::vector<TimelineMarker> markers;
  double start = 0;
  for (const std::size_t section : OrderOfRound(round)) {
    markers.push_back({.Name = Markers[section].Name, .Start = start});
    start += SectionLength(section);
  }
  return markers;
}

std::vector<float> SoundBank::DefaultParameters() const {
  std::vector<float> values;
  std::ranges::transform(Parameters, std::back_inserter(values), &ParameterRecipe::Default);
  return values;
}

}  // namespace Trovane
