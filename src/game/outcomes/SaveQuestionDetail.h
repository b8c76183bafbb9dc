#pragma once
#include <string>

namespace ravel::game {

// One moral question a saved survivor asks: localization keys of the question,
// its good answer (answer0) and its bad one (answer1).
struct SaveQuestionDetail {
    std::string question;
    std::string answer0;
    std::string answer1;
    int getGoldAmt = 0;  // cash the bad answer pays
};

}  // namespace ravel::game
