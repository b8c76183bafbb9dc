#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace ravel::game {

class HeadDynamic;

// One of the home hub's two survivor buttons: the survivor kind it offers,
// with a name drawn for it and the cash it pays when its street is won.
class ChoiceButton : public Component {
    RAVEL_COMPONENT(ChoiceButton)
public:
    std::vector<Ref<Object>> icons;  // the children of iconHolder, once MakeIcons ran
    Ref<Object> iconHolder;
    Ref<Text> nameTxt;
    Ref<HeadDynamic> head;     // empty: the button shows no face
    std::string choicePath;    // the survivor kind, also the runner template the street loads
    int savedMoneyAmount = 0;  // cash

    static void Reflect(TypeBuilder& t);

    // Offers kind: its name (a random man's or woman's name, or the animal's or
    // baby's localized word) and reward; an unknown kind shows no name and
    // keeps the reward. Returns the reward.
    int SetChoice(const std::string& kind);
    void MakeIcons();
};

}  // namespace ravel::game
