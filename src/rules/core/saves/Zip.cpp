/*
 * Packs files into one archive through libzip, which writes the entries only on closing; a failure
 * throws, and the owning pointer then discards the archive.
 */
#include "rules/core/saves/Zip.h"

#include <memory>
#include <stdexcept>
#include <tuple>

#include <fmt/format.h>
#include <zip.h>

namespace Trovane {

void WriteZip(const std::filesystem::path& zipFile, std::span<const std::filesystem::path> files) {
  std::unique_ptr<zip_t, decltype(&zip_discard)> zip(zip_open(zipFile.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr),
                                                     zip_discard);
  if (!zip) throw std::runtime_error("Cannot create " + zipFile.string());
  const auto failure = [&](const std::filesystem::path& file) {
    return std::runtime_error(fmt::format("Cannot zip {}: {}", file.string(), zip_strerror(zip.get())));
  };

  for (const std::filesystem::path& file : files) {
    zip_source_t* const source = zip_source_file(zip.get(), file.c_str(), 0, 0);
    if (!source) throw failure(file);
    // A successful add hands the source to the archive, so only a failed one frees it here. Two
    // files with the same filename clash, and the second throws.
    if (zip_file_add(zip.get(), file.filename().c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
      zip_source_free(source);
      throw failure(file);
    }
  }
  // A failed close leaves the archive open, so its error can still be read.
  if (zip_close(zip.get()) != 0) throw failure(zipFile);
  std::ignore = zip.release();  // Closing has freed it.
}

}  // namespace Trovane
