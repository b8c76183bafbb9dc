#pragma once
#include <vector>
#include "game/outcomes/SaveQuestionDetail.h"

namespace ravel::game {

// The questions saved survivors ask: people take the list in turn, animals
// always have their own.
struct SaveQuestionList {
    std::vector<SaveQuestionDetail> questions;
    SaveQuestionDetail dogChat;
    SaveQuestionDetail catChat;

    // Built once, on first use.
    static const SaveQuestionList& Get();
};

}  // namespace ravel::game
