#pragma once
#include <memory>

class ISocialSdk;
class INotificationClient;
class IReviewPrompt;
class IShareClient;
class IFrameCapture;
class IUrlOpener;

// The platform's small outside services, one slot each. An empty slot is the service's null
// form (there is no notification client at all then); the game's start-up fills the slots
// this platform has, and tests put fakes in.
class PlatformServices {
 public:
  static ISocialSdk& Social();
  static void SetSocial(std::shared_ptr<ISocialSdk> sdk);
  // None when the platform has no notifications.
  static INotificationClient* Notifications();
  static void SetNotifications(std::shared_ptr<INotificationClient> client);
  static IReviewPrompt& Review();
  static void SetReview(std::shared_ptr<IReviewPrompt> prompt);
  static IShareClient& Share();
  static void SetShare(std::shared_ptr<IShareClient> client);
  static IFrameCapture& Frames();
  static void SetFrames(std::shared_ptr<IFrameCapture> capture);
  static IUrlOpener& Urls();
  static void SetUrls(std::shared_ptr<IUrlOpener> opener);

  // Every slot back to its null form.
  static void Reset();
};
