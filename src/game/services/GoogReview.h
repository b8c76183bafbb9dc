#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"
#include "engine/sdk/ReviewService.h"

namespace ravel::game {

// The platform's in-app review request. The game never learns whether the
// player rated: a failed request only logs its error.
class GoogReview : public Component {
    RAVEL_COMPONENT(GoogReview)
public:
    static void Reflect(TypeBuilder&) {}

    // Asks for a review flow; on its answer (a later frame) logs "-----ERROR
    // REVIEW: <error>" and stops, or logs "-----SHOULD START REVIEW" and launches it.
    void InitReview();
    // Only log "-----START PREPARE REVIEW" and "-----START REVIEW".
    void StartPrepareReview();
    void StartReview();

private:
    void FlowReady(const std::string& error, ReviewInfo info);
    ReviewInfo reviewInfo_;  // of the last answered request; the game reads none of it
};

}  // namespace ravel::game
