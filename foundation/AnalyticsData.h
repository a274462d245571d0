/*
 * Gives analytics event names one shared spelling. Each string repeats its constant's identifier,
 * but the two are independent: renaming a constant leaves the event name as it was, while editing
 * the string changes it for every user of the constant.
 */
#pragma once

// Names of the analytics events.
namespace AnalyticsData {
inline constexpr char START_LEVEL[] = "START_LEVEL";
inline constexpr char LEVEL_COMPLETE[] = "LEVEL_COMPLETE";
inline constexpr char LEVEL_COMPLETE_FIRST_TIME[] = "LEVEL_COMPLETE_FIRST_TIME";
inline constexpr char LEVEL_FAILED[] = "LEVEL_FAILED";
inline constexpr char AD_SHOWED[] = "AD_SHOWED";
inline constexpr char AD_FILED[] = "AD_FILED";
inline constexpr char IN_APP_PURCHASE[] = "IN_APP_PURCHASE";
inline constexpr char ACTIVATE_POWERUP[] = "ACTIVATE_POWERUP";
inline constexpr char DEACTIVATE_POWERUP[] = "DEACTIVATE_POWERUP";
inline constexpr char USE_POWERUP[] = "USE_POWERUP";
inline constexpr char GET_ACHIEVEMENT[] = "GET_ACHIEVEMENT";
inline constexpr char BONUS_SPIN[] = "BONUS_SPIN";
inline constexpr char BONUS_SPIN_AGAIN[] = "BONUS_SPIN_AGAIN";
}  // namespace AnalyticsData
