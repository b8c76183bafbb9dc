/*
 * Maps reward types to plain function pointers, which get the Core at payment time.
 */
#include "game/core/RewardTable.h"

#include "engine/core/Log.h"

namespace ravel::game {

void RewardTable::Add(std::string_view type, Payer payer) {
    // emplace leaves an existing entry alone, so the first payer stays.
    if (!payers_.emplace(std::string(type), payer).second)
        Log::Error("reward type \"" + std::string(type) + "\" has a second payer");
}

void RewardTable::Pay(const std::string& type, Core& core) const {
    if (auto it = payers_.find(type); it != payers_.end()) it->second(core);
}

}  // namespace ravel::game
