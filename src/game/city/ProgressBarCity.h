#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "game/city/ProgressSquare.h"

namespace ravel::game {

// The city screen's row of squares, one for each road of the city, in road
// order: the roads behind done, the one the player is on beating, the ones
// ahead grey. Past the last square every square shows done.
class ProgressBarCity : public Component {
    RAVEL_COMPONENT(ProgressBarCity)
public:
    // A boss ends every fourth road: three stops raise the boss counter to 3,
    // and the boss puts it back to 0.
    static constexpr int32_t kRoadsPerBoss = 4;

    std::vector<Ref<ProgressSquare>> progressSquares;
    int bossStreetActive = 0;      // 1: the current road's square is a boss square
    int bossStreetActivePrev = 0;  // 1: the previous road's square is a boss square

    static void Reflect(TypeBuilder& t) { t.References("progressSquares", &ProgressBarCity::progressSquares); }

    // Marks the boss squares from the boss counter, so that the markers stand
    // where the bosses will really come: the current road (currentStreet) ends
    // in a boss when the counter is above 2, and each road further on raises
    // the counter by one until a boss sets it back.
    void MarkBosses(int32_t currentStreet, int32_t bossCounter);
    // Each square's state from currentStreet, and the two boss flags.
    void SetBar();
    int GetBossStreet() const { return bossStreetActive; }
    int GetBossPrevStreet() const { return bossStreetActivePrev; }
};

}  // namespace ravel::game
