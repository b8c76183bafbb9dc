#include "game/services/GoogReview.h"

#include "engine/core/Log.h"

namespace ravel::game {

void GoogReview::InitReview() {
    // The answer comes a frame later: it goes to this component only if it still exists.
    ReviewService::RequestReviewFlow([self = Ref<GoogReview>(this)](const std::string& error, ReviewInfo info) {
        if (self) self->FlowReady(error, info);
    });
}

void GoogReview::FlowReady(const std::string& error, ReviewInfo info) {
    if (!error.empty()) {
        Log::Info("-----ERROR REVIEW: " + error);
        return;
    }
    Log::Info("-----SHOULD START REVIEW");
    reviewInfo_ = info;
    ReviewService::LaunchReviewFlow(reviewInfo_);
}

void GoogReview::StartPrepareReview() { Log::Info("-----START PREPARE REVIEW"); }

void GoogReview::StartReview() { Log::Info("-----START REVIEW"); }

}  // namespace ravel::game
