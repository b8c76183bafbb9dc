#pragma once
#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#include <link.h>
#endif

#include <memory>
#include <string>

#include "engine/platform/sdl/SdlPlatform.h"

namespace ravel::test {

// Pins the OpenGL driver's libraries in memory for the rest of the run. Closing
// the window unloads the driver, and the leak checker then takes the shader
// compiler's caches, which only the driver's own globals pointed to, for leaks.
// The browser build has no driver libraries to pin.
inline void KeepGlDriverLoaded() {
#ifndef __EMSCRIPTEN__
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const std::string path = info->dlpi_name ? info->dlpi_name : "";
            if (path.find("_dri.so") != std::string::npos || path.find("libGLX_mesa") != std::string::npos)
                dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

// A hidden window of this size to draw into (the driver pinned); null when none
// opens. Tests that draw skip without a DISPLAY.
inline std::unique_ptr<Platform> OpenHiddenWindow(int width, int height) {
    std::unique_ptr<Platform> platform = CreateSdlPlatform();
    Platform::WindowConfig config;
    config.width = width;
    config.height = height;
    config.hidden = true;
    if (!platform->OpenWindow(config)) return nullptr;
    KeepGlDriverLoaded();
    return platform;
}

}  // namespace ravel::test
