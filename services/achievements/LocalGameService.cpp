/*
 * Defers the sign-in answer through the service queue and opens the live achievements window
 * directly.
 */
#include "services/achievements/LocalGameService.h"

#include "services/ServiceQueue.h"
#include "services/achievements/WindowAchievements.h"

namespace AchievementsGame {

void LocalGameService::SignIn(std::function<void(bool success)> done) {
  // A service replaced meanwhile answers nothing.
  ServiceQueue::Post([self = weak_from_this(), done = std::move(done)] {
    // The lock also fails when no shared_ptr owns the service, and `done` is then never called.
    auto service = self.lock();
    if (!service) return;
    service->signedIn_ = true;
    if (done) done(true);
  });
}

void LocalGameService::ShowAchievements() {
  if (::WindowAchievements* w = ::WindowAchievements::instance.get()) w->open();
}

}  // namespace AchievementsGame
