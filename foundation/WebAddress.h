#pragma once
#include <string>
#include <string_view>

// Addresses the game may fetch or hand to the desktop's opener: absolute http or https with a
// host, and nothing a shell or an opener could read as more than one address (white space,
// control characters, quotes, shell metacharacters). Everything else is refused.
class WebAddress {
 public:
  // True when the address is fine; otherwise `why` (if given) says what is wrong with it,
  // without repeating it.
  static bool Check(std::string_view address, bool httpsOnly, std::string* why = nullptr);
};
