/*
 * Shows the survey and closes it one second after an answer.
 */
#include "game/services/SurveyPopup.h"

#include "game/controller/Core.h"
#include "game/core/gv.h"
#include "game/outcomes/Home.h"

namespace ravel::game {

void SurveyPopup::Reflect(TypeBuilder& t) {
    t.References("btns", &SurveyPopup::btns).Method("Close", &SurveyPopup::Close);
}

void SurveyPopup::Open() { object().SetActive(true); }

void SurveyPopup::Close() {
    // Drops a Close still waiting from SelectBtn, which would otherwise move the home hub on a
    // second time.
    CancelInvoke(&SurveyPopup::Close);
    object().SetActive(false);
    gv::core->home->ProgressAfterRate();
}

void SurveyPopup::SelectBtn(int /*id: every answer closes alike*/) { Invoke(&SurveyPopup::Close, 1); }

}  // namespace ravel::game
