#pragma once

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <string>

// Sets the file's write time to a moment within one fixed second, so that two versions differ
// only below the second.
inline void StampWithin(const std::string& path, long nanoseconds)
{
    const struct timespec times[2] = {{0, UTIME_OMIT}, {1'700'000'000, nanoseconds}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}
