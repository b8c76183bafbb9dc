#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

namespace ravel::game {

class Core;

// Who pays each rewarded advert's reward, keyed by the reward type the advert
// was shown for. Each subsystem adds the payers of its own screens; a type has
// at most one payer (a second one is an error in the log and is not added).
class RewardTable {
public:
    using Payer = void (*)(Core&);

    void Add(std::string_view type, Payer payer);
    // Runs the type's payer; nothing for a type without one.
    void Pay(const std::string& type, Core& core) const;
    bool Knows(std::string_view type) const { return payers_.contains(std::string(type)); }

private:
    std::unordered_map<std::string, Payer> payers_;
};

}  // namespace ravel::game
