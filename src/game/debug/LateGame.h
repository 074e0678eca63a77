#pragma once
// The top of the game, for testing and measuring: the mental stat and all nine muscle groups at level
// 200, the last job, every home and vehicle owned with the last of each in use, every skill at its top
// level, the tutorial done, 5000 jewels and 10^150 energy and money. Only the levels and ownership are
// set; a load (or the level steps) rebuilds prices, gains and incomes from them, as for any save.
namespace Tarvik::Util {

void ApplyLateGameState();

}  // namespace Tarvik::Util
