#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

// The baselines of the file benchmarks: a whole file read in one call, and the same bytes
// written to a new file in one call.
inline void PlainReadInto(const std::string& path, std::vector<char>& into)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        std::abort();
    benchmark::DoNotOptimize(::read(fd, into.data(), into.size()));
    ::close(fd);
}

inline void PlainWrite(const std::string& path, const std::vector<char>& bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        std::abort();
    benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
    ::close(fd);
}
