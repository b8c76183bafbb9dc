#pragma once
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/text/NumberText.h"

namespace ravel::game {

// The log line every stand-in screen and service writes when it is called,
// "stand-in: Class.Method(args)", so the order of start-up can be read from the
// log until the real screen replaces it. Arguments print as C++ reads them:
// true/false, integers and floats in shortest form, strings as they are.
namespace standin {

inline std::string Arg(bool b) { return b ? "true" : "false"; }
inline std::string Arg(int i) { return std::to_string(i); }
inline std::string Arg(float f) { return NumberText::Shortest(f); }
inline std::string Arg(std::string_view s) { return std::string(s); }
inline std::string Arg(const char* s) { return s; }
inline std::string Arg(const std::string& s) { return s; }

inline void Say(std::string_view call) { Log::Info("stand-in: " + std::string(call)); }

template <class... Args>
void Say(std::string_view cls, std::string_view method, const Args&... args) {
    std::string line = std::string(cls) + "." + std::string(method) + "(";
    bool first = true;
    ((line += (first ? "" : ", ") + Arg(args), first = false), ...);
    Say(line + ")");
}

}  // namespace standin

}  // namespace ravel::game
