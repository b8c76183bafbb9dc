/*
 * Fills the function table by running the X-list in the header through the loader.
 */
#include "engine/render/gl/GlFunctions.h"

namespace ravel {

bool GlFunctions::Load(const GlLoader& loader, std::string* missing) {
    bool ok = true;
    // A miss does not end the lookups: the slot becomes null, the rest are still filled, and only
    // the first missing name is kept.
    const auto find = [&](auto& slot, const char* name) {
        void* p = loader ? loader(name) : nullptr;
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(p);
        if (!p && ok) {
            ok = false;
            if (missing) *missing = name;
        }
    };
#define RAVEL_GL_LOAD(type, name) find(name, "gl" #name);
    RAVEL_GL_FUNCTIONS(RAVEL_GL_LOAD)
#undef RAVEL_GL_LOAD
    return ok;
}

}  // namespace ravel
