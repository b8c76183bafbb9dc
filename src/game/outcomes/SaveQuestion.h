#pragma once
#include <string>
#include <vector>
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ravel::game {

// The moral question a saved survivor asks once the street is won: a good and
// a bad answer, each moving its moral bar; a full bar pays a gift. Then home.
class SaveQuestion : public Component {
    RAVEL_COMPONENT(SaveQuestion)
public:
    static constexpr float kStep = 0.05f;  // of a moral bar, per answer
    static constexpr int kGift = 250;      // cash of a full bar's gift

    Ref<Object> answer0;  // the good answer's button ("saveQuestion0")
    Ref<Object> answer1;  // the bad answer's button ("saveQuestion1")
    Ref<Object> bottomContent;
    Ref<Object> speechBubble;
    Ref<Object> topBar;
    Ref<Text> questionTxt;
    Ref<Text> answer0Txt;
    Ref<Text> answer1Txt;
    Ref<Image> goodFill;                      // the good bar, 0..1
    Ref<Image> badFill;                       // the bad bar, 0..1
    std::vector<std::string> sadResponses;    // localization keys: after a bad answer
    std::vector<std::string> happyResponses;  // after a good answer
    bool hasSelected = false;
    int getGold = 0;  // cash of the current question's bad answer

    static void Reflect(TypeBuilder& t);

    // When a survivor was saved: the next question (or the animal's).
    void Open();
    void SelectAnswer0();  // the good answer; one answer only
    void SelectAnswer1();  // the bad answer
    // After an answer: an interstitial may come first, then Close.
    void CloseA();
    void Close();  // home
    // The bars move to the saved values over spd seconds; spd > 0 also pays a full bar's gift.
    void UpdateMoralBar(float spd);
    void UpdateMoralBarSpd();

private:
    void Answered(Object* other, const std::vector<std::string>& responses, const char* dogLine, const char* catLine,
                  int headId);
    void PopBubble();
};

}  // namespace ravel::game
