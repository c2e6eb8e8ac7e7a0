#pragma once

#include <string>
#include <vector>

#include "services/ServiceHost.h"
#include "services/reports/HttpPost.h"

namespace Trovane {

/// A bug report or a piece of feedback. docs/services.md shows how it travels.
struct UserReport {
  std::string ProjectIdentifier;
  std::string Summary;
  NamedValues DeviceMetadata;
  /// What reports are grouped by.
  NamedValues Dimensions;
  NamedValues Fields;
  /// PNG files; empty when the screen could not be read.
  std::string Screenshot;
  std::string Thumbnail;
  std::vector<FormPart> Attachments;

  /// As "Linux.1.0.0", from the last metadata of each name.
  std::string PlatformVersion() const;
  std::vector<FormPart> ToForm() const;
};

}  // namespace Trovane
