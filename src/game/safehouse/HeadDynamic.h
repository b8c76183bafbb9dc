#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace ravel::game {

// A survivor's head and hair switch. The object it sits on is the head's pivot
// (the figure's head turns turn it). Its two containers hold the variants as
// children, in order: `head` the faces, `hair` the hair styles. Styles 0 and 4
// have variants of their own (their children, the same cut in other colours);
// the other styles have none.
//
// Faces the game asks for by index: 1 settled in the safe house, 3 sad, 4 after
// looking back, 6 a baby's, 7 happy; the others are the models' own choice.
class HeadDynamic : public Component {
    RAVEL_COMPONENT(HeadDynamic)
public:
    std::vector<Ref<Object>> heads;  // the faces, filled from `head` on first use
    std::vector<Ref<Object>> hairs;  // the hair styles, filled from `hair` on first use
    Ref<Object> head;                // container of the faces
    Ref<Object> hair;                // container of the hair styles
    int randomHair = -1;             // the variant of a style with variants that shows; -1 none
    Ref<Object> googly;              // wide googly eyes for a fright, shown over the face

    static void Reflect(TypeBuilder& t);

    // Exactly face id shows (none when id is out of range).
    void SetHead(int id);
    // Exactly style id shows. A style with variants shows the one held for the
    // street's survivor (gv::savedHairID), choosing and holding a random one when
    // nothing is held; personID (-1 a new person) >= 0 shows that person's saved
    // variant instead, from the residents' lists when isHouse, else from the
    // waiting lists.
    void SetHair(int id, int personID, bool isHouse);
    void ShowOMG();
    void HideOMG();
    // Fill `heads` and `hairs` from the containers' children, in child order.
    void MakeHeads();
    void MakeHair();
};

}  // namespace ravel::game
