#include "game/core/pd.h"

#include <utility>

#include "game/core/DataManager.h"

namespace ravel::game {

namespace {
// The player's record: a new player's until DataManager::Load replaces it.
SaveData& Record() {
    static SaveData record;
    return record;
}
}  // namespace

SaveData& pd::saveData() { return Record(); }

void pd::SetSaveData(SaveData record) { Record() = std::move(record); }

void pd::save() { DataManager::Save(); }

void pd::Reset() { Record() = SaveData{}; }

}  // namespace ravel::game
