/*
 * Sends bug reports and pings to a small server on this machine and checks what arrives, or what
 * the form shows when nothing does. The form is created in one frame, then submitted, and the
 * sending goes on over later frames. Game and server share the test's thread, so the fixture has
 * to run them in turn until the sending ends.
 */
#include <cstdlib>
#include <set>
#include <thread>

#include <nlohmann/json.hpp>
#include <zip.h>

#include "rules/core/saves/SavePaths.h"
#include "support/LoopbackServer.h"
#include "support/ServicesFixture.h"

namespace Trovane {
namespace {

using namespace std::chrono_literals;
using enum UserReportingState;
using testing::Contains;
using testing::HasSubstr;

// Reads one file out of an archive held in memory, up to 1 MiB of it. The strict consistency check
// makes a damaged archive fail to open; that case and a missing name both give an empty string.
// The archive is only borrowed and closed without being written.
std::string Unzip(const std::string& archive, const char* name) {
  zip_t* const zip = zip_open_from_source(zip_source_buffer_create(archive.data(), archive.size(), 0, nullptr),
                                          ZIP_CHECKCONS, nullptr);
  if (!zip) return {};
  std::string content(1 << 20, '\0');
  zip_file_t* const file = zip_fopen(zip, name, 0);
  content.resize(file ? static_cast<std::size_t>(zip_fread(file, content.data(), content.size())) : 0);
  if (file) zip_fclose(file);
  zip_discard(zip);
  return content;
}

class UserReportTest : public ServicesFixture {
 protected:
  // Keeps a proxy set in the environment from getting between the game and the local server.
  void SetUp() override { setenv("no_proxy", "127.0.0.1", 1); }
  void TearDown() override { ExpectNeverLogged("127.0.0.1"); }

  UserReportingScript& Form() { return Game->Reports(); }

  void OpenForm(const std::string& endpoint) {
    Configure(nlohmann::json{{"reportEndpoint", endpoint}, {"reportProjectId", "dice"}}.dump());
    Boot();
    Form().CreateUserReport();
    Frame();
    ASSERT_EQ(Form().State(), ShowingForm);
  }

  // The server only reads and answers when polled, so waiting without polling would never end.
  // Frames of 0 s keep the game's own clock still, while the deadline runs on real time and turns
  // a hang into a failure.
  void RunWhile(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (condition()) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline);
      Progress.insert(Form().ProgressText());
      Frame(0);
      Server.Poll();
      std::this_thread::sleep_for(1ms);
    }
  }

  void ExpectSubmittingFails(const std::string& reason) {
    Form().SubmitUserReport();
    RunWhile([&] { return Form().IsSubmitting(); });
    EXPECT_THAT(Logged.Warnings, Contains(HasSubstr("not sent: " + reason)));
    EXPECT_EQ(Form().State(), Idle);
    // The error stays up for 10 s: it is still there at 9.9 s and gone at 10.1 s.
    Frame(9.9);
    EXPECT_TRUE(Form().IsShowingError());
    Frame(0.2);
    EXPECT_FALSE(Form().IsShowingError());
  }

  LoopbackServer Server;
  std::set<std::string> Progress;
};

TEST_F(UserReportTest, AReportArrivesWithItsFieldsItsPicturesAndAZipThatOpens) {
  OpenForm(Server.Url());
  Form().Category = UserReportCategory::Feedback;
  Form().SummaryInput = "crash";
  // The last byte is not valid UTF-8, which JSON cannot carry. It should arrive as the replacement
  // character while the rest stays as typed.
  Form().DescriptionInput = "骰子 \"broke\" \xff";
  Form().SubmitUserReport();
  EXPECT_EQ(Form().State(), SubmittingForm);
  // The inputs are emptied on submitting, so the report must have taken its own copy before.
  EXPECT_EQ(Form().SummaryInput, "");
  RunWhile([&] { return Form().IsSubmitting(); });

  EXPECT_FALSE(Form().IsShowingError());
  EXPECT_THAT(Progress, testing::IsSupersetOf({"0.00%", "100.00%"}));
  // More than two different texts means that the progress was also seen somewhere between start
  // and end.
  EXPECT_GT(Progress.size(), 2U);
  auto report = nlohmann::json::parse(Server.Part("report"));
  EXPECT_EQ(report["Summary"], "1,4,2-crash");
  EXPECT_EQ(report["Dimensions"], (nlohmann::json{{"Platform.Version", "Linux.1.4.2"}, {"Category", "Feedback"}}));
  EXPECT_EQ(report["Fields"], (nlohmann::json{{"Category", "Feedback"}, {"Description", "骰子 \"broke\" \uFFFD"}}));
  EXPECT_EQ(Server.Part("screenshot").size(), 2'048'000U);
  EXPECT_EQ(Server.Part("thumbnail").size(), 512'000U);
  const auto profile = SaveManager::GetSaveProfilePath(DataManager::SettingsData().SaveProfileIndex);
  // The packed progress must match the file on disk byte for byte.
  EXPECT_EQ(Unzip(Server.Part("Grelvash_BugReportData.zip"), "loggerdata.json"), ReadFile(profile / "loggerdata.json"));
}

TEST_F(UserReportTest, EveryWayOfNotArrivingShowsTheError) {
  OpenForm("");
  ExpectSubmittingFails("No endpoint");

  // This server lives only until the end of the statement, so nobody is listening any more when
  // the report is submitted.
  OpenForm(LoopbackServer().Url());
  ExpectSubmittingFails("Could");  // The library words "not connect" differently from version to version.

  Server.Status = 403;
  OpenForm(Server.Url());
  ExpectSubmittingFails("The server answered with status 403");

  // This server is never polled, so the request gets no answer. The short timeout ends it well
  // before the deadline of the fixture.
  const LoopbackServer silent;
  OpenForm(silent.Url());
  Form().Timeout = 100ms;
  ExpectSubmittingFails("Timeout");
}

TEST_F(UserReportTest, OneReportAtATimeAndTheInputAlwaysReturnsToTheGame) {
  Configure(nlohmann::json{{"reportEndpoint", Server.Url()}}.dump());
  Boot();
  bool isInputWithForm = false;
  const Connection listening = Form().FormControlsWanted.Connect([&](bool isWanted) { isInputWithForm = isWanted; });
  Form().CreateUserReport();
  // The second call comes while the first report is still being created and must not start
  // another.
  Form().CreateUserReport();
  EXPECT_EQ(Form().State(), CreatingUserReport);
  Frame();
  EXPECT_EQ(Host.Captures, 2);
  EXPECT_TRUE(isInputWithForm);
  Form().CancelUserReport();
  EXPECT_EQ(Form().State(), Idle);
  EXPECT_FALSE(isInputWithForm);

  Form().IsInSilentMode = true;
  Form().CreateUserReport();
  Frame();
  // In silent mode the report is sent without the form, so the state is idle although the sending
  // is under way.
  EXPECT_EQ(Form().State(), Idle);
  ASSERT_TRUE(Form().IsSubmitting());
  // A request made during that sending must not hand the input to a form either.
  Form().CreateUserReport();
  EXPECT_FALSE(isInputWithForm);
}

TEST_F(UserReportTest, ThePingNamesTheProject) {
  Configure(
      nlohmann::json{{"reportPingEndpoint", Server.Url() + "/{project}/ping"}, {"reportProjectId", "a/b"}}.dump());
  Boot();
  RunWhile([&] { return !Server.HasWholeRequest(); });
  // The slash in the project's name is encoded, or it would split the path into one more part. The
  // ping goes out after booting without any form being opened.
  EXPECT_THAT(Server.Request, testing::StartsWith("POST /a%2Fb/ping "));
  // The body is a JSON string, so its quotes are sent too, right after the blank line that ends
  // the headers.
  EXPECT_THAT(Server.Request, testing::EndsWith("\r\n\r\n\"Ping\""));
}

TEST_F(UserReportTest, ThePlatformVersionTakesTheLastOfEachNameOrADefault) {
  EXPECT_EQ(UserReport{}.PlatformVersion(), "Unknown.0.0");
  // Of two entries with the same name the later one counts, and the missing platform falls back to
  // its default.
  EXPECT_EQ((UserReport{.DeviceMetadata = {{"Version", "1"}, {"Version", "2"}}}.PlatformVersion()), "Unknown.2");
}

}  // namespace
}  // namespace Trovane
