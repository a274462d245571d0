/*
 * Checks a web address by its text alone, without contacting anything. Characters are checked
 * first, then the scheme, then the host and port; the first rule broken ends the check. The path
 * and query are held only to the length and character rules.
 */
#include "foundation/WebAddress.h"

#include <cctype>

namespace {
// Returns false so that a check can refuse and give its reason in one statement. The reason is
// optional, and is left untouched when the address passes.
bool Refuse(std::string* why, const char* text) {
  if (why) *why = text;
  return false;
}

// Only s is lowered, so prefix must be given in lower case.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}
}  // namespace

bool WebAddress::Check(std::string_view address, bool httpsOnly, std::string* why) {
  if (address.empty()) return Refuse(why, "is empty");
  if (address.size() > 2048) return Refuse(why, "is too long");
  for (unsigned char c : address) {
    if (c <= ' ' || c >= 0x7f) return Refuse(why, "holds white space, a control or a non-ASCII character");
    if (std::string_view("\"'`\\<>|;&$(){}^").find(static_cast<char>(c)) != std::string_view::npos)
      return Refuse(why, "holds a quote or a shell metacharacter");
  }
  size_t rest = 0;
  if (StartsWithNoCase(address, "https://"))
    rest = 8;
  else if (!httpsOnly && StartsWithNoCase(address, "http://"))
    rest = 7;
  else
    return Refuse(why, httpsOnly ? "is not an https address" : "is not an http or https address");
  const std::string_view tail = address.substr(rest);
  // Without a path, query or fragment this is npos, and the host is then the whole tail.
  const size_t hostEnd = tail.find_first_of("/?#");
  std::string_view host = tail.substr(0, hostEnd);
  // Only the host part is searched, so an "@" later in the path is allowed.
  if (host.find('@') != std::string_view::npos) return Refuse(why, "carries a user name");
  // A bracketed host has colons of its own, so it is not split here. Otherwise "host:8080" gives
  // port "8080" and host "host".
  if (const size_t colon = host.rfind(':'); colon != std::string_view::npos && host.front() != '[') {
    const std::string_view port = host.substr(colon + 1);
    if (port.empty() || port.size() > 5) return Refuse(why, "has a bad port");
    for (char c : port)
      if (!std::isdigit(static_cast<unsigned char>(c))) return Refuse(why, "has a bad port");
    host = host.substr(0, colon);
  }
  // Tested after the port is cut off, so ":80" is refused here too.
  if (host.empty()) return Refuse(why, "has no host");
  if (host.front() == '-' || host.front() == '.') return Refuse(why, "has a bad host");
  return true;
}
