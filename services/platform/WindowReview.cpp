/*
 * Asks for the review prompt once and remembers that in storage; the open flag is written on each
 * call, before the check.
 */
#include "services/platform/WindowReview.h"

#include <cctype>

#include "engine/storage/Storage.h"
#include "services/ServiceGuard.h"
#include "services/backends/IReviewPrompt.h"
#include "services/platform/PlatformServices.h"

bool WindowReview::rateusShowed() { return engine::Storage::Current().GetInt(REVIEW_BONUS_GET) != 0; }

void WindowReview::Open() {
  engine::Storage& store = engine::Storage::Current();
  store.SetInt(WINDOW_REVIEW_OPEN, 1);
  if (rateusShowed()) return;
  ServiceGuard::Run("Review prompt", [] { PlatformServices::Review().RequestReview(); });
  // Stored whatever became of the request, so a failed prompt is not asked again.
  store.SetInt(REVIEW_BONUS_GET, 1);
}

std::string WindowReview::FirstUpper(std::string_view str) {
  std::string out(str);
  for (size_t i = 0; i < out.size(); ++i) {
    // The unsigned cast keeps toupper and tolower in their valid range; bytes from 0x80 up pass
    // unchanged, which leaves UTF-8 letters whole. "hELLO" becomes "Hello".
    const auto c = static_cast<unsigned char>(out[i]);
    if (c >= 0x80) continue;
    out[i] = static_cast<char>(i == 0 ? std::toupper(c) : std::tolower(c));
  }
  return out;
}
