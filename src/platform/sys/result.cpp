/*
 * Builds failures worded "what path: system message", leaving out the path when it is empty.
 */
#include "platform/sys/Result.h"

#include <cstring>

namespace sys {

Result Result::FromErrno(std::string_view what, std::string_view path, int err)
{
    std::string text(what);
    if (!path.empty()) {
        text += ' ';
        text += path;
    }
    text += ": ";
    text += std::strerror(err);
    return Failure(std::move(text));
}

} // namespace sys
