/*
 * Hands out handle slots, reusing the most recently freed first, and stamps each use with a new
 * serial so that an old handle to a reused slot does not resolve.
 */
#include "engine/core/Entity.h"

namespace ravel {

namespace {
uint32_t gNextSerial = 1;
}

std::vector<Handles::Slot>& Handles::slots() {
    static std::vector<Slot> s;
    return s;
}

std::vector<uint32_t>& Handles::freeList() {
    static std::vector<uint32_t> f;
    return f;
}

Handle Handles::Acquire(Entity* e) {
    auto& s = slots();
    auto& f = freeList();
    uint32_t index;
    if (!f.empty()) {
        index = f.back();
        f.pop_back();
    } else {
        index = static_cast<uint32_t>(s.size());
        s.push_back({});
    }
    uint32_t serial = gNextSerial++;
    if (gNextSerial == 0) gNextSerial = 1;  // 2^32 entities later: wrap past the null serial
    s[index] = {serial, e};
    return {index, serial};
}

void Handles::Release(Handle h) {
    if (h.serial == 0) return;
    auto& s = slots();
    // A second release does nothing: once slot 3 with serial 7 is cleared its serial is 0, so {3,
    // 7} no longer matches and the index is not freed twice.
    if (h.index >= s.size() || s[h.index].serial != h.serial) return;
    s[h.index] = {};
    freeList().push_back(h.index);
}

}  // namespace ravel
