// The browser build has no fontconfig: its tests draw with the installed CJK
// font as the bundled font, the face the desktop tests get from fontconfig.
#ifdef RAVEL_TEST_BUNDLED_FONT
#include "engine/ui/FontLibrary.h"

namespace {
const bool kBundledFontSet = [] {
    ravel::FontLibrary::SetBundledFont(RAVEL_TEST_BUNDLED_FONT);
    return true;
}();
}  // namespace
#endif
