#pragma once
#include <string>

namespace ravel::game {

// One job of the safe house's table: what a resident does and earns.
struct JobDetail {
    std::string _name;       // localization key of the job's title
    int _salary = 1;         // money per minute
    bool _isReward = false;  // offered behind a rewarded advert
    int _position = 0;       // index in the jobs table, saved as the resident's job
};

}  // namespace ravel::game
