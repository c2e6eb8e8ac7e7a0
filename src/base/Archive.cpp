/*
 * Turns numbers, texts and recurring names into bytes, back again, or into a digest, and keeps the
 * digests of shared parts. A writer appends to `_output`, a reader takes from the front of
 * `_input`, and a digester folds into `_digest`. Writer and reader must make the same calls in the
 * same order, since the bytes carry no field names or types. Both build the same symbol list as
 * they go.
 */
#include "base/Archive.h"

#include <algorithm>

namespace Trovane {
namespace {

constexpr std::uint8_t PayloadBits = 0x7F;
constexpr std::uint8_t MoreFollows = 0x80;

}  // namespace

// Seven bits to a byte, lowest first.
void Archive::LongUnsigned(std::uint64_t& number) {
  if (_mode == Mode::Digesting) return Fold(number);
  if (!IsReading()) {
    std::uint64_t rest = number;
    // The cast keeps the low eight bits, so 300 becomes 0xAC (its low seven bits and the mark),
    // then 0x02.
    for (; rest > PayloadBits; rest >>= 7) _output.push_back(static_cast<char>(rest | MoreFollows));
    _output.push_back(static_cast<char>(rest));
    return;
  }
  number = 0;
  for (int shift = 0;; shift += 7) {
    Require(!_input.empty(), "Unexpected end of data");
    // Ten bytes hold 64 bits; an eleventh would shift by 70, which is undefined for a 64-bit word.
    Require(shift < 64, "Number too long");
    const auto byte = static_cast<std::uint8_t>(_input.front());
    _input.remove_prefix(1);
    number |= static_cast<std::uint64_t>(byte & PayloadBits) << shift;
    if ((byte & MoreFollows) == 0) return;
  }
}

std::size_t Archive::TransferLength(std::size_t length) {
  std::uint64_t wide = length;
  Unsigned(wide);
  Require(!IsReading() || wide <= _input.size(), "List longer than the data");
  return wide;
}

std::string_view Archive::Text(std::string_view text) {
  const std::size_t length = Length(text.size());
  if (IsReading()) {
    // Length has already checked the count against what is left, so removing the prefix cannot
    // overrun. The view points into the input, not to a copy.
    text = _input.substr(0, length);
    _input.remove_prefix(length);
  } else if (_mode == Mode::Digesting) {
    FoldBytes(text);
  } else {
    _output += text;
  }
  return text;
}

// A digest takes the text itself each time, so that a shared part digests alike wherever it is met first.
void Archive::Symbol(std::string_view& name) {
  if (_mode == Mode::Digesting) {
    Text(name);
    return;
  }
  std::uint64_t index = 0;
  if (!IsReading()) index = WrittenSymbolIndex(name);
  Unsigned(index);
  // An index equal to the list's size announces a new name, whose text follows. Names A, B, A go
  // out as 0 "A", 1 "B", 0.
  Require(index <= _symbols.size(), "Unknown symbol");
  if (index == _symbols.size()) _symbols.push_back(Text(name));
  name = _symbols[index];
}

std::size_t Archive::WrittenSymbolIndex(std::string_view name) {
  constexpr std::size_t FirstPlaces = 256;
  constexpr std::uint64_t Spread = 0x9E3779B97F4A7C15U;
  if (_symbolPlaces.empty()) _symbolPlaces.resize(FirstPlaces);
  const auto slotOf = [this](const char* data) {
    std::size_t slot = (std::bit_cast<std::uintptr_t>(data) * Spread >> 32) & (_symbolPlaces.size() - 1);
    // The probe ends because at least half of the slots are empty.
    while (_symbolPlaces[slot].Data != nullptr && _symbolPlaces[slot].Data != data) {
      slot = (slot + 1) & (_symbolPlaces.size() - 1);
    }
    return slot;
  };

  SymbolPlace& place = _symbolPlaces[slotOf(name.data())];
  if (place.Data != nullptr && place.Size == name.size()) return place.Index;
  // A text already known from another address keeps its first index. A new one gets the index at
  // which Symbol is about to append it.
  const std::size_t index = _symbolIndex.try_emplace(name, _symbols.size()).first->second;
  if (place.Data != nullptr) return index;  // The same place with another length: rare enough to look up each time.

  place = {name.data(), name.size(), index};
  if (2 * ++_symbolPlacesUsed > _symbolPlaces.size()) {
    // Slots depend on the table's size, so each used place is found anew after doubling. `place`
    // dangles from here on, but `index` is a copy.
    std::vector<SymbolPlace> old(2 * _symbolPlaces.size());
    std::swap(old, _symbolPlaces);
    for (const SymbolPlace& moved : old) {
      if (moved.Data != nullptr) _symbolPlaces[slotOf(moved.Data)] = moved;
    }
  }
  return index;
}

// Eight bytes to a word, the first lowest, whatever the machine's own order.
void Archive::FoldBytes(std::string_view bytes) {
  for (std::size_t start = 0; start < bytes.size(); start += sizeof(std::uint64_t)) {
    std::uint64_t word = 0;
    const std::size_t end = std::min(bytes.size(), start + sizeof(std::uint64_t));
    // Going from the last byte down leaves the first one lowest: "ab" gives 0x6261. A short last
    // word is filled with zeros, and the length that Text folds first tells "a" from "a" with a
    // zero byte after it.
    for (std::size_t index = end; index-- > start;) word = word << 8 | static_cast<std::uint8_t>(bytes[index]);
    Fold(word);
  }
}

void Archive::Remember(std::shared_ptr<const void> part, const std::type_info& type, std::uint64_t digest) {
  if (_memo != nullptr) _memo->Remember(std::move(part), type, digest);
}

void DigestMemo::Remember(std::shared_ptr<const void> part, const std::type_info& type, std::uint64_t digest) {
  constexpr std::size_t FirstSlots = 1024;
  // Dropping everything also releases the parts that the entries kept alive.
  if (_used >= MaxEntries) *this = {};
  if (2 * (_used + 1) > _entries.size()) {
    std::vector<Entry> old(std::max(FirstSlots, 2 * _entries.size()));
    std::swap(old, _entries);
    for (Entry& moved : old) {
      if (moved.Part != nullptr) _entries[SlotOf(moved.Part.get())] = std::move(moved);
    }
  }
  Entry& entry = _entries[SlotOf(part.get())];
  // Counts a newly filled slot only; the same address under another type overwrites its entry.
  _used += entry.Part == nullptr;
  entry = {.Part = std::move(part), .Type = &type, .Digest = digest};
}

void Archive::Transfer(bool& flag) {
  // A reader's old flag is not looked at, as it may hold nothing yet.
  std::uint64_t number = !IsReading() && flag ? 1 : 0;
  Unsigned(number);
  Require(number <= 1, "Not a flag");
  if (IsReading()) flag = number == 1;
}

void Archive::Transfer(float& number) {
  auto bits = std::bit_cast<std::int32_t>(number);
  Transfer(bits);
  if (IsReading()) number = std::bit_cast<float>(bits);
}

void Archive::Transfer(double& number) {
  // The bits travel unchanged, so negative zero and NaN payloads survive.
  auto bits = std::bit_cast<std::uint64_t>(number);
  Unsigned(bits);
  if (IsReading()) number = std::bit_cast<double>(bits);
}

void Archive::Transfer(std::string& text) {
  const std::string_view transferred = Text(text);
  if (IsReading()) text = transferred;
}

}  // namespace Trovane
