// The settings file of the outside services: what is read, what is refused with a warning that
// names the file and the key (never the value), and the address check every opener and fetch
// goes through.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "foundation/SettingsFile.h"
#include "foundation/WebAddress.h"

namespace {

// One address and the verdict expected for it. With httpsOnly set, plain http is refused as well.
struct AddressCase {
  const char* address;
  bool httpsOnly;
  bool ok;
};

// The plain http address stands here twice and only httpsOnly differs: it passes in the second row
// and fails in the fourth. Capital letters, a port, a query and a fragment are accepted. The
// refused rows cover other schemes, relative forms, a missing host, a user name, a malformed port,
// a host starting with a hyphen, white space, quotes, shell characters and bytes outside ASCII.
const AddressCase kAddresses[] = {
    {"https://example.org/privacy", false, true},
    {"http://example.org", false, true},
    {"HTTPS://Example.org:8443/a?b=c#d", true, true},
    {"http://example.org", true, false},
    {"file:///etc/passwd", false, false},
    {"javascript:alert(1)", false, false},
    {"/relative/page.html", false, false},
    {"page.html", false, false},
    {"//example.org/x", false, false},
    {"https://", false, false},
    {"https://:80/", false, false},
    {"https://user@example.org/", false, false},
    {"https://example.org:80a/", false, false},
    {"https://-rf.example.org/", false, false},
    {"https://example.org/a b", false, false},
    {"https://example.org/\tx", false, false},
    {"https://example.org/$(reboot)", false, false},
    {"https://example.org/;reboot", false, false},
    {"https://example.org/a|b", false, false},
    {"https://example.org/a&b", false, false},
    {"https://example.org/`id`", false, false},
    {"https://example.org/'x'", false, false},
    {"https://example.org/\"x\"", false, false},
    {"https://example.org/<x>", false, false},
    {"https://ex\xc3\xa4mple.org/", false, false},
    {"", false, false},
};

// Points XDG_CONFIG_HOME at a folder of its own for each test and puts the earlier state back
// afterwards. SettingsFile::Load takes no path, so the environment steers it; the variable belongs
// to the whole process and would otherwise leak into later tests.
class SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folders.
    dir = std::filesystem::path(BM_TEST_OUTPUT_DIR) / ("settings-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "brackenmoor");
    const char* old = std::getenv("XDG_CONFIG_HOME");
    // Unset and set to nothing are different states, so a flag remembers which one TearDown has to
    // restore.
    hadXdg = old != nullptr;
    // Copied before the setenv below, which may invalidate the pointer that getenv returned.
    if (old) oldXdg = old;
    setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
  }
  void TearDown() override {
    if (hadXdg)
      setenv("XDG_CONFIG_HOME", oldXdg.c_str(), 1);
    else
      unsetenv("XDG_CONFIG_HOME");
    std::filesystem::remove_all(dir);
  }
  SettingsFile Load(const std::string& text) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // Load opens the file.
    std::ofstream(dir / "brackenmoor" / "settings.json") << text;
    return SettingsFile::Load();
  }
  // Warnings of the capture, each checked to name the file.
  int Warnings(const engine::LogCapture& log) {
    int n = 0;
    for (const auto& line : log.Lines()) {
      if (line.level != engine::LogLevel::Warning) continue;
      ++n;
      // EXPECT rather than ASSERT, so a line without the file name fails the test but the count
      // still runs to the end.
      EXPECT_NE(line.text.find("settings.json"), std::string::npos) << line.text;
    }
    return n;
  }

  std::filesystem::path dir;
  bool hadXdg = false;
  std::string oldXdg;
};

}  // namespace

TEST(WebAddressTest, OnlyAbsoluteWebAddressesWithoutShellCharactersPass) {
  for (const AddressCase& c : kAddresses) {
    std::string why;
    EXPECT_EQ(WebAddress::Check(c.address, c.httpsOnly, &why), c.ok) << "\"" << c.address << "\"";
    if (!c.ok) {
      EXPECT_FALSE(why.empty()) << c.address;
      // Searching for an empty string succeeds at position 0, so the check is made only for an
      // address with at least one character.
      if (*c.address) {
        EXPECT_EQ(why.find(c.address), std::string::npos) << "the reason never repeats the address";
      }
    }
  }
}

TEST_F(SettingsFileTest, TheFileLivesInTheXdgConfigFolder) {
  EXPECT_EQ(SettingsFile::Path(), (dir / "brackenmoor" / "settings.json").string());
  setenv("XDG_CONFIG_HOME", "relative/dir", 1);  // not absolute: ignored, as the standard says
  // The fallback is built from HOME, so it can be checked only where HOME is set. TearDown
  // restores the variable changed above.
  const char* home = std::getenv("HOME");
  if (home) {
    EXPECT_EQ(SettingsFile::Path(), (std::filesystem::path(home) / ".config/brackenmoor/settings.json").string());
  }
}

TEST_F(SettingsFileTest, AMissingFileGivesTheDefaultsWithoutAWarning) {
  // The capture has to exist before Load, or a warning given while reading would be missed.
  engine::LogCapture log;
  SettingsFile s = SettingsFile::Load();
  EXPECT_EQ(Warnings(log), 0);
  EXPECT_TRUE(s.clockUrl.empty());
  EXPECT_TRUE(s.analyticsEnabled);
  EXPECT_FALSE(s.desktopNotifications);
  EXPECT_TRUE(s.urls.empty());
}

TEST_F(SettingsFileTest, ASoundFileIsReadWhole) {
  // Both switches are turned against their defaults, analytics off and desktop notifications on,
  // so a key that was not read would show.
  SettingsFile s = Load(R"J({
    "clockUrl": "https://time.example.org/now",
    "analytics": {"enabled": false, "logFile": "/tmp/events.log"},
    "ads": {"firstNetworkGameId": "g1", "firstNetworkTestMode": true, "secondNetworkAppId": "a2",
            "secondNetworkAppSignature": "s3cr3t", "pluginAdsClientId": "p4"},
    "gameService": {"achievementIds": {"EASY_MONEY": "CgkI-1", "BOSS_1": "CgkI-2"}},
    "socialAppId": "soc",
    "notifications": {"desktop": true},
    "sharing": {"folder": "/tmp/shots"},
    "urls": {"website": "https://example.org/"}
  })J");
  EXPECT_EQ(s.clockUrl, "https://time.example.org/now");
  EXPECT_FALSE(s.analyticsEnabled);
  EXPECT_EQ(s.analyticsLogFile, "/tmp/events.log");
  EXPECT_EQ(s.ads.firstNetworkGameId, "g1");
  EXPECT_TRUE(s.ads.firstNetworkTestMode);
  EXPECT_EQ(s.ads.secondNetworkAppId, "a2");
  EXPECT_EQ(s.ads.secondNetworkAppSignature, "s3cr3t");
  EXPECT_EQ(s.ads.pluginAdsClientId, "p4");
  EXPECT_EQ(s.achievementIds.size(), 2u);
  EXPECT_EQ(s.achievementIds.at("BOSS_1"), "CgkI-2");
  EXPECT_EQ(s.socialAppId, "soc");
  EXPECT_TRUE(s.desktopNotifications);
  EXPECT_EQ(s.sharingFolder, "/tmp/shots");
  EXPECT_EQ(s.urls.at("website"), "https://example.org/");
}

TEST_F(SettingsFileTest, BrokenJsonKeepsEveryDefaultAndSaysWhere) {
  engine::LogCapture log;
  SettingsFile s = Load("{\n  \"clockUrl\": \"https://time.example.org\",\n  oops\n}");
  EXPECT_EQ(Warnings(log), 1);
  EXPECT_TRUE(log.Contains("line 3"));
  EXPECT_TRUE(s.clockUrl.empty());
  // An array and a bare string are valid JSON but not an object, and an empty text is no JSON at
  // all. Each costs one warning.
  for (const char* text : {"[1, 2]", "\"just text\"", ""}) {
    // A new capture for each text, so that every count starts from zero.
    engine::LogCapture again;
    Load(text);
    EXPECT_EQ(Warnings(again), 1) << text;
  }
}

TEST_F(SettingsFileTest, EachWrongOrRefusedKeyIsWarnedAboutAndLeftOut) {
  engine::LogCapture log;
  SettingsFile s = Load(R"J({
    "clockUrl": "http://time.example.org",
    "analytics": {"enabled": "no", "logFile": "relative.log"},
    "ads": {"firstNetworkTestMode": 1, "secondNetworkAppSignature": 42},
    "gameService": {"achievementIds": {"EASY_MONEY": 7, "BOSS_1": "ok"}},
    "notifications": "on",
    "sharing": {"folder": "shots"},
    "urls": {"bad": "javascript:alert(1)", "good": "https://example.org/"},
    "colour": "green"
  })J");
  // One warning for each bad key: clockUrl 1, analytics 2, ads 2, achievementIds 1, notifications
  // 1, sharing 1, urls 1, colour 1, ten in all. The good neighbours BOSS_1 and "good" give none.
  EXPECT_EQ(Warnings(log), 10);
  for (const char* key :
       {"\"clockUrl\"", "\"analytics.enabled\"", "\"analytics.logFile\"", "\"ads.firstNetworkTestMode\"",
        "\"ads.secondNetworkAppSignature\"", "\"gameService.achievementIds.EASY_MONEY\"", "\"notifications\"",
        "\"sharing.folder\"", "\"urls.bad\"", "\"colour\""})
    EXPECT_TRUE(log.Contains(key)) << key;
  EXPECT_TRUE(s.clockUrl.empty());
  // A refused value leaves the default, which is true here, so the text "no" does not switch
  // analytics off.
  EXPECT_TRUE(s.analyticsEnabled);
  EXPECT_TRUE(s.analyticsLogFile.empty());
  EXPECT_FALSE(s.ads.firstNetworkTestMode);
  EXPECT_EQ(s.achievementIds.size(), 1u);
  EXPECT_FALSE(s.desktopNotifications);
  EXPECT_TRUE(s.sharingFolder.empty());
  EXPECT_EQ(s.urls.size(), 1u);
}

TEST_F(SettingsFileTest, NoValueReachesTheLog) {
  engine::LogCapture log;
  Load(R"J({"ads": {"secondNetworkAppSignature": "TOPSECRET\u0001"}, "clockUrl": "ftp://TOPSECRET"})J");
  EXPECT_EQ(Warnings(log), 2);
  EXPECT_FALSE(log.Contains("TOPSECRET"));
}
