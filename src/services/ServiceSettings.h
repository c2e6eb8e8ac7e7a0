#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Trovane {

/// Where the game's outside services are, as docs/services.md describes. Each is empty until someone sets it, and
/// none is ever logged.
struct ServiceSettings {
  static constexpr std::string_view FileName = "services.json";
  /// Stands for the project's identifier in the ping endpoint.
  static constexpr std::string_view ProjectPlaceholder = "{project}";

  /// A missing file sets nothing. So does a damaged one, which is logged and set aside as ".damaged". A value of the
  /// wrong kind is logged and ignored.
  static ServiceSettings Load(const std::filesystem::path& dataFolder);

  /// The link for players of the selected language. While it is empty its buttons are hidden.
  const std::string& CurrentCommunityLink() const;

  std::string ReportEndpoint;
  std::string ReportPingEndpoint;
  std::string ReportProjectId;
  std::string AttributionKey;
  std::string AttributionSecret;
  std::string CommunityLink;
  std::string ChineseCommunityLink;
};

}  // namespace Trovane
