/*
 * Queues review-flow requests with the frame they were made in and answers them when DeliverDue
 * runs in a later frame. Requests, the failure setting and the id counter share one State, which
 * Reset replaces.
 */
#include "engine/sdk/ReviewService.h"

#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/sdk/EventLog.h"

namespace ravel {

namespace {

struct Request {
    ReviewService::FlowReady done;
    int64_t frame;  // the frame it was asked in
    int id;
};

struct State {
    std::vector<Request> pending;
    std::string failure;
    int nextId = 1;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

void ReviewService::RequestReviewFlow(FlowReady done) {
    State& s = state();
    const int id = s.nextId++;
    EventLog::Append("review", {"review", "requestReviewFlow", std::nullopt, {{"id", std::to_string(id)}}});
    s.pending.push_back({std::move(done), Time::frameCount, id});
}

void ReviewService::LaunchReviewFlow(const ReviewInfo& info) {
    EventLog::Append("review", {"review", "launchReviewFlow", std::nullopt, {{"id", std::to_string(info.id)}}});
}

void ReviewService::SetFailure(std::string errorName) { state().failure = std::move(errorName); }

void ReviewService::DeliverDue() {
    State& s = state();
    std::vector<Request> due, waiting;
    // A request made in frame 7 stays in waiting while frameCount is 7 and becomes due at 8; order
    // is kept in both lists.
    for (Request& r : s.pending) (r.frame < Time::frameCount ? due : waiting).push_back(std::move(r));
    s.pending = std::move(waiting);
    // An answer may ask again: that request waits for a later frame.
    for (Request& r : due) {
        // Read at delivery, so a failure set after the request still applies to it. The copy stays
        // the same if the callback calls SetFailure.
        const std::string error = s.failure;
        EventLog::Append("review", {"review",
                                    error.empty() ? "reviewFlowReady" : "reviewFlowFailed",
                                    std::nullopt,
                                    {{"id", std::to_string(r.id)}, {"error", error}}});
        // A failed request hands back id 0, which no request has, since ids start at 1.
        if (r.done) r.done(error, {error.empty() ? r.id : 0});
    }
}

void ReviewService::Reset() { state() = State{}; }

}  // namespace ravel
