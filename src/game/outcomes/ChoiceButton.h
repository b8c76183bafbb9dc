#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace ravel::game {

class HeadDynamic;
class RunningMan;

// One of the home hub's two survivor buttons: the survivor kind it offers,
// with its face, a name drawn for it and the cash it pays when its street is
// won. A person's face is a copy of their figure's own head (a carried baby's
// for a mother and baby), standing at headRef; an animal shows its picture.
class ChoiceButton : public Component {
    RAVEL_COMPONENT(ChoiceButton)
public:
    std::vector<Ref<Object>> icons;  // the children of iconHolder, once MakeIcons ran
    Ref<Object> iconHolder;
    Ref<Text> nameTxt;
    Ref<HeadDynamic> head;     // the copy of the offered person's head; empty for an animal
    Ref<Object> headRef;       // where the head copy stands (under its parent)
    Ref<Object> dogPicture;    // shown for a dog
    Ref<Object> catPicture;    // shown for a cat
    std::string choicePath;    // the survivor kind, also the runner template the street loads
    int savedMoneyAmount = 0;  // cash

    static void Reflect(TypeBuilder& t);

    // Offers kind: its name (a random man's or woman's name, or the animal's or
    // baby's localized word) and reward; an unknown kind shows no name and
    // keeps the reward. Returns the reward.
    int SetChoice(const std::string& kind);
    void MakeIcons();
    // The face of this figure: a copy of its head as it looks now, or its
    // animal's picture (the home hub shows the survivor running beside the
    // vehicle). Null: no face.
    void ShowFace(const RunningMan* figure);
};

}  // namespace ravel::game
