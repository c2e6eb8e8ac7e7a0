/*
 * Splits one recipe statement at whitespace into a keyword, bare words, options and a pattern,
 * then hands the options out by key. Taking an option removes it, so a caller reads every key it
 * knows and calls ExpectAllTaken last, when whatever is left must be unknown.
 */
#include "stage/audio/RecipeLine.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace Trovane {

RecipeLine::RecipeLine(std::string_view text) {
  std::istringstream tokens{std::string(text)};
  tokens >> Keyword;
  bool isInPattern = false;
  for (std::string token; tokens >> token;) {
    // Tested first, so that everything after the lone colon goes to the pattern untouched, even a
    // token with '=' in it.
    if (isInPattern) {
      Pattern.push_back(std::move(token));
    } else if (token == ":") {
      isInPattern = true;
    } else if (const size_t equals = token.find('='); equals != std::string::npos) {
      // Only the first '=' splits: "a=b=c" gives "a" the value "b=c". A repeated key keeps its
      // last value.
      _options[token.substr(0, equals)] = token.substr(equals + 1);
    } else {
      Words.push_back(std::move(token));
    }
  }
}

const std::string& RecipeLine::Name() const {
  if (Words.empty()) throw std::runtime_error(Keyword + " needs a name");
  return Words.front();
}

bool RecipeLine::HasWord(std::string_view word) const { return std::ranges::find(Words, word) != Words.end(); }

std::optional<std::string> RecipeLine::Take(std::string_view key) {
  const auto found = _options.find(key);
  if (found == _options.end()) return std::nullopt;
  return std::move(_options.extract(found).mapped());
}

float RecipeLine::Take(std::string_view key, float fallback) {
  const auto text = Take(key);
  return text ? Number(*text) : fallback;
}

void RecipeLine::ExpectAllTaken() const {
  if (!_options.empty()) throw std::runtime_error("unknown option " + _options.begin()->first);
}

float RecipeLine::Number(std::string_view text) {
  // The right part may hold slashes too, so "1/2/4" is 1 / (2/4) = 2.
  if (const size_t slash = text.find('/'); slash != std::string_view::npos) {
    return Number(text.substr(0, slash)) / Number(text.substr(slash + 1));
  }
  float number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars stops quietly at the first character that it can't use; comparing the end is what
  // rejects "12x".
  if (error != std::errc{} || end != text.data() + text.size()) {
    throw std::runtime_error("not a number: " + std::string(text));
  }
  return number;
}

}  // namespace Trovane
