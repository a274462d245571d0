/*
 * A press starts a routine that waits for the frame to end, asks for a picture of it and hands
 * that picture to the share client. The steps are chained by callbacks, and a failure at any of
 * them ends in a warning.
 */
#include "services/platform/Publish.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/widgets/Button.h"
#include "services/ServiceGuard.h"
#include "services/backends/IFrameCapture.h"
#include "services/backends/IShareClient.h"
#include "services/platform/PlatformServices.h"

void Publish::Awake() {
  if (auto* b = GetComponent<engine::Button>())
    b->onClick.AddListener(engine::Delegate<void()>(this, &Publish::publish));
  gameObject()->SetActive(false);
}

void Publish::publish() { StartRoutine(Share()); }

engine::Routine Publish::Share() {
  co_await engine::EndOfFrame();
  const bool asked = ServiceGuard::Run("Sharing", [] {
    PlatformServices::Frames().Capture([](const engine::Image* frame) {
      if (!frame) {
        engine::Log::Warning("Failed to share: no picture of the screen");
        return;
      }
      // The capture may answer after the outer guard has ended, so the share call has a guard of
      // its own.
      ServiceGuard::Run("Sharing", [frame] {
        PlatformServices::Share().Share(SHARE_TEXT, *frame, [](bool started, const std::string& detail) {
          if (started)
            engine::Log::Info("Sharing started " + detail);
          else
            engine::Log::Warning("Failed to share: " + detail);
        });
      });
    });
  });
  // Covers a capture request that did not go through; a null picture is reported in the callback
  // instead.
  if (!asked) engine::Log::Warning("Failed to share: the screen could not be captured");
}
