#pragma once
#include "game/core/SaveData.h"

namespace ravel::game {

// The save record's one way in: every part of the game reads and changes the
// record in place through saveData() and writes it whole with save().
struct pd {
    static SaveData& saveData();
    static void SetSaveData(SaveData record);
    static void save();
    static void Setup() {}
    // A fresh launch: a new default record, nothing loaded.
    static void Reset();
};

}  // namespace ravel::game
