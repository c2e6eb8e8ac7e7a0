#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Trovane {

/// One statement of a recipe: `keyword word key=value : pattern`.
class RecipeLine {
 public:
  explicit RecipeLine(std::string_view text);

  std::string Keyword;
  std::vector<std::string> Words;
  std::vector<std::string> Pattern;

  /// The word that follows the keyword, which must be there.
  const std::string& Name() const;
  bool HasWord(std::string_view word) const;

  /// Options are taken out as they are read, so that a misspelt one is noticed.
  std::optional<std::string> Take(std::string_view key);
  float Take(std::string_view key, float fallback);
  void ExpectAllTaken() const;

  /// Reads "0.25" or "1/4".
  static float Number(std::string_view text);

 private:
  std::map<std::string, std::string, std::less<>> _options;
};

}  // namespace Trovane
