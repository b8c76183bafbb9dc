/*
 * Holds the fixed job table and deals jobs from it in two separate rotations. Each draw filters
 * the table by kind, takes the job at the saved counter and moves that counter on in the save
 * data, leaving the writing of the save to the caller.
 */
#include "game/safehouse/JobsList.h"

#include "game/core/pd.h"

namespace ravel::game {

namespace {

// The next job of one kind: the one at the counter, which then moves on and
// wraps after the last.
JobDetail Next(bool reward, int32_t& counter) {
    std::vector<const JobDetail*> kind;
    for (const JobDetail& job : JobsList::jobs())
        if (job._isReward == reward) kind.push_back(&job);
    const int n = static_cast<int>(kind.size());
    // Each kind has five jobs, so n is not zero. A counter of 12 gives 2, and -3 gives -3, then 2
    // after the addition; both leave the counter at 3.
    int at = counter % n;
    if (at < 0) at += n;
    counter = at + 1 >= n ? 0 : at + 1;
    return *kind[static_cast<size_t>(at)];
}

}  // namespace

const std::vector<JobDetail>& JobsList::jobs() {
    static const std::vector<JobDetail> table = [] {
        const struct {
            const char* name;
            int salary;
            bool reward;
        } rows[kJobs] = {{"jobReward0", 10, true}, {"jobBasic0", 1, false},  {"jobReward1", 15, true},
                         {"jobBasic1", 1, false},  {"jobReward2", 20, true}, {"jobBasic2", 1, false},
                         {"jobReward3", 12, true}, {"jobBasic3", 1, false},  {"jobReward4", 15, true},
                         {"jobBasic4", 1, false}};
        std::vector<JobDetail> list;
        // The row index becomes _position, which Find uses as a subscript, so reordering rows
        // would change the job a saved number means.
        for (int i = 0; i < kJobs; ++i) list.push_back({rows[i].name, rows[i].salary, rows[i].reward, i});
        return list;
    }();
    return table;
}

JobDetail JobsList::GetRewardJob() { return Next(true, pd::saveData().rewardJobLoc); }

JobDetail JobsList::GetBasicJob() { return Next(false, pd::saveData().basicJobLoc); }

const JobDetail* JobsList::Find(int position) {
    if (position < 0 || position >= kJobs) return nullptr;
    return &jobs()[static_cast<size_t>(position)];
}

}  // namespace ravel::game
