#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"

namespace ravel::game {

// The one-question survey: five answers, "survey0" to "survey4".
class SurveyPopup : public Component {
    RAVEL_COMPONENT(SurveyPopup)
public:
    std::vector<Ref<Object>> btns;  // the answer buttons

    static void Reflect(TypeBuilder& t);

    void Open();
    // Hides the survey and lets the home hub go on (Home::ProgressAfterRate).
    void Close();
    // Close after 1 s.
    void SelectBtn(int id);
};

}  // namespace ravel::game
