/*
 * Builds the exception's what() text by appending the place to the message, while the bare
 * message, line and column are kept for separate reading.
 */
#include "engine/xml/XmlError.h"

namespace ravel {

namespace {
std::string WithPlace(const std::string& message, std::size_t line, std::size_t column) {
    if (line == 0) return message;
    return message + " (line " + std::to_string(line) + ", column " + std::to_string(column) + ")";
}
}  // namespace

XmlError::XmlError(const std::string& message, std::size_t line, std::size_t column)
    : std::runtime_error(WithPlace(message, line, column)), reason(message), line(line), column(column) {}

}  // namespace ravel
