/*
 * Reads the optional JSON settings file for the outside services into a SettingsFile value. Load
 * finds the path, Read fetches the bytes and Parse fills a default-constructed result key by key.
 * A problem with the whole file, such as bad syntax or a root that is not an object, gives the
 * defaults and a log line. A problem with one key warns and leaves that setting out while the rest
 * are still taken. The Reader's value methods write their output only after the value has passed
 * its checks.
 */
#include "foundation/SettingsFile.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "foundation/WebAddress.h"

namespace {

using Json = nlohmann::json;

// Walks the file's keys, taking what is sound and warning once about each refused key.
class Reader {
 public:
  explicit Reader(const std::string& name) : name_(name) {}

  // The key is the full dotted path, so a message reads like: "ads.firstNetworkTestMode" must be
  // true or false; it is left out.
  void Warn(const std::string& key, const std::string& problem) const {
    engine::Log::Warning(name_ + ": \"" + key + "\" " + problem + "; it is left out");
  }

  // Calls `read` for each known key of an object; unknown keys are warned about.
  void Object(const Json& j, const std::string& where,
              const std::map<std::string, std::function<void(const Json&, const std::string&)>>& keys) const {
    // Needs an object: it.key() throws on an element of an array or a plain value, so callers test
    // the kind first.
    for (auto it = j.begin(); it != j.end(); ++it) {
      // Lookup uses the bare key and messages use the path: "enabled" inside "analytics" is found
      // as "enabled" and reported as "analytics.enabled".
      const std::string key = where.empty() ? it.key() : where + "." + it.key();
      auto known = keys.find(it.key());
      if (known == keys.end())
        Warn(key, "is not a setting of this game");
      else
        known->second(it.value(), key);
    }
  }
  bool IsObject(const Json& j, const std::string& key) const {
    if (j.is_object()) return true;
    Warn(key, "must be an object");
    return false;
  }
  void Bool(const Json& j, const std::string& key, bool& out) const {
    if (j.is_boolean())
      out = j.get<bool>();
    else
      Warn(key, "must be true or false");
  }
  // Printable text up to 512 characters.
  bool Text(const Json& j, const std::string& key, std::string& out) const {
    if (!j.is_string()) {
      Warn(key, "must be a text");
      return false;
    }
    const std::string& s = j.get_ref<const std::string&>();
    // The limit counts bytes of UTF-8, not letters: 300 two-byte letters make 600 and are refused.
    if (s.size() > 512) {
      Warn(key, "is too long");
      return false;
    }
    // The unsigned type matters: where char is signed, bytes from 0x80 up would be negative, fall
    // below the space and make non-English text look like control characters.
    for (unsigned char c : s)
      if (c < ' ' || c == 0x7f) {
        Warn(key, "holds a control character");
        return false;
      }
    out = s;
    return true;
  }
  void Address(const Json& j, const std::string& key, bool httpsOnly, std::string& out) const {
    std::string s;
    if (!Text(j, key, s)) return;
    std::string why;
    // An empty https-only address is taken as a deliberate blank and clears the setting unchecked.
    // Where plain http is allowed too, an empty text goes to the check like any other.
    if (s.empty() && httpsOnly) {
      out.clear();
      return;
    }
    if (!WebAddress::Check(s, httpsOnly, &why)) {
      Warn(key, why);
      return;
    }
    out = s;
  }
  void Folder(const Json& j, const std::string& key, std::string& out) const {
    std::string s;
    if (!Text(j, key, s)) return;
    // Empty is let through as "no folder". A relative path is refused because its meaning would
    // change with the working directory.
    if (!s.empty() && !std::filesystem::path(s).is_absolute()) {
      Warn(key, "must be an absolute path");
      return;
    }
    out = s;
  }

 private:
  // A reference, not a copy: the name given to the constructor must outlive the Reader. In Parse
  // it is the caller's argument, which lasts for the whole call.
  const std::string& name_;
};

// Line and column of a byte offset, for the parse error.
std::string Where(std::string_view text, size_t offset) {
  size_t line = 1, column = 1;
  for (size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

std::string SettingsFile::Path() {
  std::filesystem::path base;
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  // An empty or relative XDG_CONFIG_HOME is treated as unset and HOME is tried instead. With
  // neither usable the path is empty, which Load takes as having no settings file.
  if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::filesystem::path(home) / ".config";
  } else {
    return {};
  }
  return (base / FOLDER / FILE_NAME).string();
}

SettingsFile SettingsFile::Load() {
  const std::string path = Path();
  if (path.empty()) {
    engine::Log::Info("Settings: no config folder; outside services keep their defaults");
    return {};
  }
  return Read(path);
}

SettingsFile SettingsFile::Read(const std::string& path) {
  std::error_code ec;
  // The error_code form does not throw on a file system error; a path that cannot be examined
  // counts as missing.
  if (!std::filesystem::exists(path, ec)) {
    engine::Log::Info("Settings: no " + path + "; outside services keep their defaults");
    return {};
  }
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // The copy above works on the buffer and leaves the flags of in alone, so this catches a file
  // that could not be opened. An empty file passes here and is turned down by the JSON parser.
  if (!in && !in.eof()) {
    engine::Log::Warning(path + ": cannot be read; outside services keep their defaults");
    return {};
  }
  return Parse(text.str(), path);
}

SettingsFile SettingsFile::Parse(std::string_view text, const std::string& name) {
  SettingsFile s;
  Json j;
  try {
    j = Json::parse(text.begin(), text.end());
  } catch (const Json::parse_error& e) {
    // e.byte counts from 1 while Where takes an offset from 0. The test for 0 keeps the unsigned
    // subtraction from wrapping round to a huge offset.
    engine::Log::Warning(name + ": not valid JSON at " + Where(text, e.byte > 0 ? e.byte - 1 : 0) +
                         "; outside services keep their defaults");
    return s;
  }
  if (!j.is_object()) {
    engine::Log::Warning(name + ": the settings must be one JSON object; outside services keep their defaults");
    return s;
  }
  const Reader r(name);
  // The handlers capture r and s by reference, which holds because Object calls them before it
  // returns and nothing keeps them afterwards.
  r.Object(
      j, "",
      {
          {"clockUrl", [&](const Json& v, const std::string& k) { r.Address(v, k, true, s.clockUrl); }},
          {"analytics",
           [&](const Json& v, const std::string& k) {
             if (!r.IsObject(v, k)) return;
             r.Object(
                 v, k,
                 {{"enabled", [&](const Json& x, const std::string& kk) { r.Bool(x, kk, s.analyticsEnabled); }},
                  {"logFile", [&](const Json& x, const std::string& kk) { r.Folder(x, kk, s.analyticsLogFile); }}});
           }},
          {"ads",
           [&](const Json& v, const std::string& k) {
             if (!r.IsObject(v, k)) return;
             auto text = [&](std::string& out) {
               // Here out refers to the field inside s, not to a local of this helper, so the
               // returned handler stays valid after the helper has ended.
               return [&r, &out](const Json& x, const std::string& kk) { r.Text(x, kk, out); };
             };
             r.Object(v, k,
                      {{"firstNetworkGameId", text(s.ads.firstNetworkGameId)},
                       {"firstNetworkTestMode",
                        [&](const Json& x, const std::string& kk) { r.Bool(x, kk, s.ads.firstNetworkTestMode); }},
                       {"secondNetworkAppId", text(s.ads.secondNetworkAppId)},
                       {"secondNetworkAppSignature", text(s.ads.secondNetworkAppSignature)},
                       {"pluginAdsClientId", text(s.ads.pluginAdsClientId)}});
           }},
          {"gameService",
           [&](const Json& v, const std::string& k) {
             if (!r.IsObject(v, k)) return;
             r.Object(v, k, {{"achievementIds", [&](const Json& ids, const std::string& kk) {
                                if (!r.IsObject(ids, kk)) return;
                                for (auto it = ids.begin(); it != ids.end(); ++it) {
                                  std::string id;
                                  // Achievement names are not compared with a known list: each one
                                  // whose id is acceptable text is stored, even when the id is
                                  // empty.
                                  if (r.Text(it.value(), kk + "." + it.key(), id)) s.achievementIds[it.key()] = id;
                                }
                              }}});
           }},
          {"socialAppId", [&](const Json& v, const std::string& k) { r.Text(v, k, s.socialAppId); }},
          {"notifications",
           [&](const Json& v, const std::string& k) {
             if (!r.IsObject(v, k)) return;
             r.Object(
                 v, k,
                 {{"desktop", [&](const Json& x, const std::string& kk) { r.Bool(x, kk, s.desktopNotifications); }}});
           }},
          {"sharing",
           [&](const Json& v, const std::string& k) {
             if (!r.IsObject(v, k)) return;
             r.Object(v, k,
                      {{"folder", [&](const Json& x, const std::string& kk) { r.Folder(x, kk, s.sharingFolder); }}});
           }},
          {"urls",
           [&](const Json& v, const std::string& k) {
             if (!r.IsObject(v, k)) return;
             for (auto it = v.begin(); it != v.end(); ++it) {
               std::string address;
               r.Address(it.value(), k + "." + it.key(), false, address);
               // A refused address leaves the local empty, so its name is absent from the map
               // rather than present with a blank value.
               if (!address.empty()) s.urls[it.key()] = address;
             }
           }},
      });
  return s;
}
