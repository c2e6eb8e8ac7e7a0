#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "screens/common/Locale.h"
#include "support/TestAssets.h"

namespace Trovane {

/// The folders of the languages whose texts are there, so that a test runs in each as soon as it arrives.
inline std::vector<const char*> PresentLanguages() {
  std::vector<const char*> present;
  for (const Locale& locale : KnownLocales) {
    // The folder's name is a literal, and so ends with a zero.
    if (std::filesystem::is_directory(TestAssets() / "text" / locale.Folder)) present.push_back(locale.Folder.data());
  }
  return present;
}

/// A language's folder as the name of a test.
inline std::string NameOfLanguage(const testing::TestParamInfo<const char*>& language) {
  std::string name = language.param;
  std::ranges::replace(name, '-', '_');
  return name;
}

}  // namespace Trovane
