/*
 * Builds the fixed table of questions as localization keys and hands out one shared, read-only
 * copy.
 */
#include "game/outcomes/SaveQuestionList.h"

#include <string>

namespace ravel::game {

namespace {

SaveQuestionList Build() {
    SaveQuestionList list;
    for (int i = 0; i < 10; ++i) {
        const std::string n = std::to_string(i);
        // For i = 3 the keys are saveQuestionQ3, saveQuestionA3_0 and saveQuestionA3_1.
        list.questions.push_back({"saveQuestionQ" + n, "saveQuestionA" + n + "_0", "saveQuestionA" + n + "_1"});
    }
    // The other questions keep the default of 0, so their bad answer pays nothing.
    list.questions[0].getGoldAmt = 50;
    list.dogChat = {"saveQuestionQDog", "saveQuestionA0Dog", "saveQuestionA1Dog"};
    list.catChat = {"saveQuestionQCat", "saveQuestionA0Cat", "saveQuestionA1Cat"};
    return list;
}

}  // namespace

const SaveQuestionList& SaveQuestionList::Get() {
    static const SaveQuestionList list = Build();
    return list;
}

}  // namespace ravel::game
