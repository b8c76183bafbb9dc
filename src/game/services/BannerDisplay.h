#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ravel::game {

// The announcement ribbon over the game ("STREET" over "COMPLETE!"), no
// advert despite its name. It opens, slides its two lines in and out and
// closes itself after about 2.7 s. Positions are scene units (the ribbon's
// lines travel from x 0.4 through 0 to -0.4).
class BannerDisplay : public Component {
    RAVEL_COMPONENT(BannerDisplay)
public:
    static constexpr float kFirstLineY = 0.06079991f;  // with no second line
    static constexpr float kFirstLineYWithSecond = 0.0715f;

    Ref<Text> txt;   // first line
    Ref<Text> txt2;  // second line (keeps its own colour)
    Ref<Object> bkgd;
    Ref<Image> borderImage;
    Ref<Image> mainImage;

    static void Reflect(TypeBuilder& t);

    // txt and txt2 are localization keys. type: 0 white on orange (a street
    // stop), 1 red (the boss), 2 blue (the city); any other keeps the colours.
    void ShowBanner(const std::string& txtKey, int type, const std::string& txt2Key);
    void Finish();  // the ribbon hides itself
};

}  // namespace ravel::game
