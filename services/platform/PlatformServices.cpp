/*
 * Keeps the services in one static set of slots, and each getter hands out what its slot holds at
 * that moment. Five slots start with a null form and can't become empty, so their getters return a
 * reference; the notification client has no such fallback and comes back as a pointer that may be
 * null. The slots share ownership of what is set.
 */
#include "services/platform/PlatformServices.h"

#include "services/backends/IFrameCapture.h"
#include "services/backends/INotificationClient.h"
#include "services/backends/IReviewPrompt.h"
#include "services/backends/IShareClient.h"
#include "services/backends/ISocialSdk.h"
#include "services/backends/IUrlOpener.h"

namespace {
// A slot that falls back to its null form.
template <class I, class Null>
struct Slot {
  std::shared_ptr<I> value = std::make_shared<Null>();
  // A null argument puts a new null form in, which is what lets the getters dereference value
  // without a check.
  void Set(std::shared_ptr<I> v) { value = v ? std::move(v) : std::make_shared<Null>(); }
};

struct Slots {
  Slot<ISocialSdk, NullSocialSdk> social;
  std::shared_ptr<INotificationClient> notifications;
  Slot<IReviewPrompt, NullReviewPrompt> review;
  Slot<IShareClient, NullShareClient> share;
  Slot<IFrameCapture, NullFrameCapture> frames;
  Slot<IUrlOpener, NullUrlOpener> urls;
};

// Built on the first call, so a setter that runs during static initialisation still finds the
// slots ready.
Slots& S() {
  static Slots slots;
  return slots;
}
}  // namespace

ISocialSdk& PlatformServices::Social() { return *S().social.value; }
void PlatformServices::SetSocial(std::shared_ptr<ISocialSdk> sdk) { S().social.Set(std::move(sdk)); }
INotificationClient* PlatformServices::Notifications() { return S().notifications.get(); }
void PlatformServices::SetNotifications(std::shared_ptr<INotificationClient> client) {
  S().notifications = std::move(client);
}
IReviewPrompt& PlatformServices::Review() { return *S().review.value; }
void PlatformServices::SetReview(std::shared_ptr<IReviewPrompt> prompt) { S().review.Set(std::move(prompt)); }
IShareClient& PlatformServices::Share() { return *S().share.value; }
void PlatformServices::SetShare(std::shared_ptr<IShareClient> client) { S().share.Set(std::move(client)); }
IFrameCapture& PlatformServices::Frames() { return *S().frames.value; }
void PlatformServices::SetFrames(std::shared_ptr<IFrameCapture> capture) { S().frames.Set(std::move(capture)); }
IUrlOpener& PlatformServices::Urls() { return *S().urls.value; }
void PlatformServices::SetUrls(std::shared_ptr<IUrlOpener> opener) { S().urls.Set(std::move(opener)); }

// The old services lose the slots' share of ownership here, so a reference taken from a getter
// before the reset must not be used after it.
void PlatformServices::Reset() { S() = Slots(); }
