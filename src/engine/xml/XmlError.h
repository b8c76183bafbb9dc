#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>

namespace ravel {

// Malformed markup, or a value that does not convert. line and column are 1-based
// (columns count bytes); both are 0 when the error has no place in a source text.
class XmlError : public std::runtime_error {
public:
    XmlError(const std::string& message, std::size_t line, std::size_t column);
    explicit XmlError(const std::string& message) : XmlError(message, 0, 0) {}

    std::size_t Line() const { return line; }
    std::size_t Column() const { return column; }
    // The message without the "(line L, column C)" suffix.
    const std::string& Reason() const { return reason; }

private:
    std::string reason;
    std::size_t line;
    std::size_t column;
};

}  // namespace ravel
