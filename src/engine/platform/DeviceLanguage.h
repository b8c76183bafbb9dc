#pragma once
#include <string>
#include <string_view>

namespace ravel {

// The device's system language as a name ("English", "Portuguese",
// "ChineseSimplified" ...), read from the locale the process was started with:
// LC_ALL, else LC_MESSAGES, else LANG (the first of them that is set and not empty).
class DeviceLanguage {
public:
    static std::string Name();
    // The language name of one locale string such as "pt_BR.UTF-8"; "C", "POSIX",
    // empty and unknown languages give "English".
    static std::string FromLocale(std::string_view locale);
};

}  // namespace ravel
