#pragma once
#include <cstdint>
#include <memory>

#include "game/level/LevelDetail.h"

namespace ravel::game {

// The definition of the street the player is on, made from the number of
// streets completed (hiddenLevelID of the save record): a fixed table for the
// first fifteen, a random draw after that.
//
// The definition is one shared object. The street changes it while it runs
// and a retried street starts from those changes: the same object is handed out
// until the home screen clears the cache.
struct LevelDetails {
    static inline std::shared_ptr<LevelDetail> cachedDetail;  // the definition handed out last
    static inline int32_t savedLevel = 0;                     // 1 while cachedDetail is valid

    // The cached definition while valid; otherwise a new one, cached.
    static std::shared_ptr<LevelDetail> GetLevelDetails();

    // Back to a launch's empty cache.
    static void Reset();

private:
    static LevelDetail Make(int32_t streetsCompleted);
};

}  // namespace ravel::game
