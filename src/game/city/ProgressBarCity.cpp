/*
 * Decides which road squares carry a boss and colours the row around the saved current road.
 * MarkBosses writes each square's isBoss and SetBar reads it, so the marking has to come first.
 * Empty entries are skipped.
 */
#include "game/city/ProgressBarCity.h"

#include "game/core/SaveData.h"
#include "game/core/pd.h"

namespace ravel::game {

void ProgressBarCity::MarkBosses(int32_t currentStreet, int32_t bossCounter) {
    // 64 bits: a saved currentStreet near the limit must not overflow the offsets.
    const int64_t at = currentStreet;
    const int64_t counter = bossCounter > 3 ? 3 : (bossCounter < 0 ? 0 : bossCounter);
    for (size_t i = 0; i < progressSquares.size(); ++i) {
        ProgressSquare* square = progressSquares[i].get();
        if (!square) continue;
        // With currentStreet 5 and counter 2, square 6 gives 3 and is a boss. Square 2 gives -1,
        // which the added kRoadsPerBoss turns into 3, a boss too.
        const int64_t step = ((counter + static_cast<int64_t>(i) - at) % kRoadsPerBoss + kRoadsPerBoss) % kRoadsPerBoss;
        square->isBoss = step == kRoadsPerBoss - 1;
    }
}

void ProgressBarCity::SetBar() {
    bossStreetActive = 0;
    bossStreetActivePrev = 0;
    const int64_t current = pd::saveData().currentStreet;
    for (size_t i = 0; i < progressSquares.size(); ++i) {
        ProgressSquare* square = progressSquares[i].get();
        if (!square) continue;
        const auto index = static_cast<int64_t>(i);
        if (index == current) {
            square->SetSquareState(ProgressSquare::kCurrent);
            if (square->isBoss) bossStreetActive = 1;
        } else {
            square->SetSquareState(index < current ? ProgressSquare::kDone : ProgressSquare::kFuture);
        }
        if (index == current - 1 && square->isBoss) bossStreetActivePrev = 1;
    }
}

}  // namespace ravel::game
