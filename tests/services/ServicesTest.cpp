/*
 * Checks how the service settings are read from services.json and what the developer console keeps
 * and sends. A test writes the file, loads it and looks at the values together with the warnings,
 * since a bad value has to become an empty one and be reported without being quoted. The console
 * test boots the game twice, first as a player and then as a developer.
 */
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "support/ServicesFixture.h"

namespace Trovane {
namespace {

using ServicesTest = ServicesFixture;

TEST_F(ServicesTest, BadSettingsAreIgnoredWithoutBeingQuoted) {
  // The text breaks off inside the second value, so the whole file is unreadable and the sound
  // first value is lost with it.
  Configure(R"({"attributionKey": "hush", "attributionSecret": "hush)");
  EXPECT_EQ(ServiceSettings::Load(Folder.Path()).AttributionKey, "");

  // A list where text belongs and a scheme that is not for the web are both refused, while the
  // blanks around the link are simply trimmed.
  Configure(
      R"({"attributionKey": ["hush"], "reportEndpoint": "file:///hush", "communityLink": " https://hush.test "})");
  const auto settings = ServiceSettings::Load(Folder.Path());
  EXPECT_EQ(settings.AttributionKey + settings.ReportEndpoint, "");
  EXPECT_EQ(settings.CurrentCommunityLink(), "https://hush.test");
  // The settings object is the same as before, so the link depends on the language at the time of
  // asking and not on that at loading.
  Folder.Restart({.SelectedLocaleName = [] { return "Simplified Chinese (zh)"; }});
  EXPECT_EQ(settings.CurrentCommunityLink(), "");
  // One warning for the broken file and one for each of the two refused values.
  EXPECT_EQ(Logged.Warnings.size(), 3U);
  ExpectNeverLogged("hush");
}

TEST_F(ServicesTest, ADamagedFileIsSetAsideOnceAndKept) {
  namespace fs = std::filesystem;
  const fs::path file = Folder.Path() / "services.json";
  // The JSON itself is in order. Only the 65,536 blanks in front of the closing brace make it too
  // long.
  const std::string tooLong = R"({"attributionKey": "hush")" + std::string(std::size_t{64} << 10, ' ') + "}";
  for (const auto& [what, damage] : std::initializer_list<std::pair<const char*, std::function<void()>>>{
           {"broken", [&] { Configure(R"({"attributionKey": "hush)"); }},
           {"too long", [&] { Configure(tooLong); }},
           {"a folder", [&] { fs::create_directories(file / "inside"); }},
           {"a loop", [&] { fs::create_symlink(file.filename(), file); }}}) {
    fs::remove_all(file);
    fs::remove_all(Folder.Path() / "services.json.damaged");
    damage();
    // The status of the name itself is taken, without following links, so the folder and the loop
    // count as having no content to compare.
    const std::string before = fs::is_regular_file(fs::symlink_status(file)) ? ReadFile(file).value() : "";
    Logged.Warnings.clear();
    EXPECT_EQ(ServiceSettings::Load(Folder.Path()).AttributionKey, "") << what;
    EXPECT_EQ(Logged.Warnings.size(), 1U) << what;
    // A plain check for existence would follow the loop and fail, whereas this one sees a link as
    // a link.
    EXPECT_FALSE(fs::exists(fs::symlink_status(file))) << what;
    const fs::path aside = Folder.Path() / "services.json.damaged";
    EXPECT_TRUE(fs::exists(fs::symlink_status(aside))) << what;
    if (!before.empty()) EXPECT_EQ(ReadFile(aside), before) << what;
    // The first load moved the file away, and a missing file is no reason for a warning.
    ServiceSettings::Load(Folder.Path());
    EXPECT_EQ(Logged.Warnings.size(), 1U) << what << ": the second start should find nothing to warn of";
  }
  ExpectNeverLogged("hush");

  // A file that reads well keeps its place, whatever values it holds.
  Configure(R"({"attributionKey": 3, "communityLink": "https://c.test"})");
  EXPECT_EQ(ServiceSettings::Load(Folder.Path()).CommunityLink, "https://c.test");
  EXPECT_TRUE(fs::exists(file));
}

TEST_F(ServicesTest, ReportsGoInTheClearOnlyToThisMachine) {
  struct Case {
    const char* Endpoint;
    bool IsTaken;
  };
  // The second and third addresses only begin like this machine's: in one the numbers are part of
  // a longer host name, in the other they are a user name in front of the host.
  for (const auto& [endpoint, isTaken] :
       {Case{"http://reports.test/new", false}, Case{"http://127.0.0.1.reports.test/", false},
        Case{"http://127.0.0.1@reports.test/", false}, Case{"https://reports.test/new", true},
        Case{"http://127.0.0.1:8080/new", true}, Case{"http://[::1]/new", true}, Case{"http://localhost/new", true}}) {
    Configure(nlohmann::json{{"reportEndpoint", endpoint}, {"reportPingEndpoint", endpoint}}.dump());
    Logged.Warnings.clear();
    const auto settings = ServiceSettings::Load(Folder.Path());
    EXPECT_EQ(settings.ReportEndpoint, isTaken ? endpoint : "") << endpoint;
    EXPECT_EQ(settings.ReportPingEndpoint, isTaken ? endpoint : "") << endpoint;
    // The same address is given for both settings, so a refusal is reported twice.
    EXPECT_EQ(Logged.Warnings.size(), isTaken ? 0U : 2U) << endpoint;
  }
  EXPECT_THAT(Logged.Warnings, testing::Each(testing::HasSubstr("https")));
  ExpectNeverLogged("reports.test");
}

TEST_F(ServicesTest, ThePingMayNameTheProjectAnywhereInItsAddress) {
  // In the last address the placeholder is the host itself, which could become any machine, so
  // plain http is refused.
  for (const auto& [endpoint, isTaken] :
       std::initializer_list<std::pair<const char*, bool>>{{"https://{project}.reports.test/ping", true},
                                                           {"http://127.0.0.1:8080/{project}/ping", true},
                                                           {"http://{project}/ping", false}}) {
    Configure(nlohmann::json{{"reportPingEndpoint", endpoint}}.dump());
    EXPECT_EQ(ServiceSettings::Load(Folder.Path()).ReportPingEndpoint, isTaken ? endpoint : "") << endpoint;
  }
}

TEST_F(ServicesTest, OnlyDevelopersGetAConsoleAndItKeepsTheLatestLines) {
  Boot();
  EXPECT_EQ(Game->Console(), nullptr);
  EXPECT_THAT(Logged.Infos, testing::Contains("Destroying DebugConsole").Times(1));

  Folder.Restart({.IsDevelopmentEditor = true});
  Boot();
  DebugConsole& console = *Game->Console();
  // These lines fill the console exactly, and the warning after them pushes out the oldest, \"0\".
  for (std::size_t i = 0; i < DebugConsole::MaxEntries; ++i) Log::Info("{}", i);
  Log::Warning("a&b");
  EXPECT_EQ(console.ShownEntries().front().Message, "1");
  console.Filter = LogLevel::Warning;
  EXPECT_EQ(console.ShownText(), "a&b\n");
  // In the address of a mail \"&\" would end the text, so it is written as %26, and the line break
  // as %0A.
  EXPECT_THAT(console.ComposeMail("me"), testing::Optional(testing::EndsWith("a%26b%0A")));
  // A second mail directly after the first is not composed.
  EXPECT_FALSE(console.ComposeMail("me"));

  console.Toggle();
  console.Toggle();
  EXPECT_TRUE(console.IsActivated());
  // Frames of 0.125 s make 8 to the second, which the text below shows beside the number passed to
  // it.
  for (int i = 0; i < 20; ++i) Frame(0.125);
  console.Toggle();
  EXPECT_FALSE(console.IsActivated());
  EXPECT_EQ(console.FrameRateText(60), "FPS: 8 / 60");
}

}  // namespace
}  // namespace Trovane
