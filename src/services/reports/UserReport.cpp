#include "services/reports/UserReport.h"

#include <nlohmann/json.hpp>

namespace Trovane {
namespace {

using Json = nlohmann::ordered_json;

Json ToObject(const NamedValues& values) {
  Json object = Json::object();
  for (const auto& [name, value] : values) object[name] = value;
  return object;
}

}  // namespace

std::string UserReport::PlatformVersion() const {
  const Json device = ToObject(DeviceMetadata);
  return device.value("Platform", "Unknown") + "." + device.value("Version", "0.0");
}

std::vector<FormPart> UserReport::ToForm() const {
  const Json report{{"ProjectIdentifier", ProjectIdentifier},
                    {"Summary", Summary},
                    {"Dimensions", ToObject(Dimensions)},
                    {"Fields", ToObject(Fields)},
                    {"DeviceMetadata", ToObject(DeviceMetadata)}};
  // Pasted text need not be valid UTF-8.
  std::vector<FormPart> form{
      {"report", "", "application/json", report.dump(-1, ' ', false, Json::error_handler_t::replace)}};
  if (!Screenshot.empty()) form.push_back({"screenshot", "screenshot.png", "image/png", Screenshot});
  if (!Thumbnail.empty()) form.push_back({"thumbnail", "thumbnail.png", "image/png", Thumbnail});
  form.insert(form.end(), Attachments.begin(), Attachments.end());
  return form;
}

}  // namespace Trovane
