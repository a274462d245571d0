#pragma once
#include <string>
#include <string_view>

// The platform's review prompt, asked at most once per installation (from the level-clear
// chain). This desktop build has no prompt; the two flags are stored all the same.
class WindowReview {
 public:
  static constexpr const char* REVIEW_BONUS_GET = "ReviewBonusGet";
  static constexpr const char* WINDOW_REVIEW_OPEN = "WindowReviewOpen";

  static bool rateusShowed();
  static void Open();
  // First character upper case, the rest lower case (ASCII letters only); "" stays "".
  static std::string FirstUpper(std::string_view str);
};
