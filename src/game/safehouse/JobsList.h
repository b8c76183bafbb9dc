#pragma once
#include <vector>

#include "game/safehouse/JobDetail.h"

namespace ravel::game {

// The safe house's table of jobs: five well-paid reward jobs (behind a
// rewarded advert) and five basic ones, interleaved. Each person seen at the
// intake is offered the next of each kind; the rotation is saved
// (rewardJobLoc, basicJobLoc) so it goes on across visits.
class JobsList {
public:
    static constexpr int kJobs = 10;

    static const std::vector<JobDetail>& jobs();
    // The next reward (basic) job of the rotation, the saved counter moved on.
    // A saved counter out of range (an edited save) is wrapped first.
    static JobDetail GetRewardJob();
    static JobDetail GetBasicJob();
    // The job saved as a resident's (its _position), or null for a number the
    // table does not know.
    static const JobDetail* Find(int position);
};

}  // namespace ravel::game
