#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace ravel::test {

// A path in the temp folder that no other test uses at the same time: ctest runs
// each test in its own process, and the process id alone is not enough (under
// node every process of the browser build has the same one), so the test's
// suite and name go in too.
inline std::filesystem::path ScratchPath(const std::string& prefix, const std::string& suffix = "") {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = prefix + "-" + std::to_string(::getpid());
    if (test) name += std::string("-") + test->test_suite_name() + "." + test->name();
    for (char& c : name)
        if (c == '/') c = '_';  // parameterised tests have slashes in their names
    return std::filesystem::temp_directory_path() / (name + suffix);
}

}  // namespace ravel::test
