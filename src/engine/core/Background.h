#pragma once
#include <future>
#include <utility>

namespace ravel {

// Starts work on a worker thread, for its result to be taken later. The browser
// build has no threads: there the work runs when its result is first asked for.
template <class Work>
auto StartInBackground(Work&& work) {
#ifdef __EMSCRIPTEN__
    return std::async(std::launch::deferred, std::forward<Work>(work));
#else
    return std::async(std::launch::async, std::forward<Work>(work));
#endif
}

}  // namespace ravel
