#pragma once
#include <functional>
#include <string>

namespace ravel {

// What a review-flow request hands back: the ticket to launch the flow with.
struct ReviewInfo {
    int id = 0;
};

// Our simulated in-app review service. A request for a review flow completes on
// a later frame, on the game thread (the engine delivers the answers after the
// frame's delayed calls), never inside the call; the launched flow always ends
// as a phone's does, without telling the app whether the player rated. Both
// are reported to the EventLog ("review").
class ReviewService {
public:
    // error: empty on success, else the error's name.
    using FlowReady = std::function<void(const std::string& error, ReviewInfo info)>;

    // Asks for a review flow; done runs on a later frame.
    static void RequestReviewFlow(FlowReady done);
    // Shows the review card of that request.
    static void LaunchReviewFlow(const ReviewInfo& info);

    // The error every later request ends with; empty (the default): they succeed.
    static void SetFailure(std::string errorName);

    // Runs the answers to requests made before this frame (Engine::Frame calls it).
    static void DeliverDue();
    static void Reset();  // a fresh launch: nothing pending, requests succeed
};

}  // namespace ravel
