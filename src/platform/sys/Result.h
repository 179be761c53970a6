#pragma once

#include <string>
#include <string_view>

namespace sys {

// The outcome of a file or process operation: success, or failure with a text for the user
// or the journal ("cannot rename /x/.well.dvw~Ab12Cd to /x/well.dvw: Permission denied").
struct [[nodiscard]] Result {
    bool ok = true;
    std::string error;

    explicit operator bool() const { return ok; }

    static Result Success() { return {}; }
    static Result Failure(std::string text) { return {false, std::move(text)}; }
    // `what` names the step and `path` its object; `err` is the errno of the failed call.
    static Result FromErrno(std::string_view what, std::string_view path, int err);
};

} // namespace sys
