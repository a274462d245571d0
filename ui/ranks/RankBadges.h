#pragma once

// The 16 rank badges, drawn by code and found at the rank icon paths ("Icons/Ranks/" + name): a
// shield turning bronze, silver, gold, then violet, with chevrons and stars that grow with the
// rank and its Roman numeral.
namespace RankBadges {
// Makes the icon paths loadable; again after the resources were cleared.
void Register();
}  // namespace RankBadges
