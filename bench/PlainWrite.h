#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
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

// The floor of a copy that never leaves half a file: the bytes written aside, flushed to the
// disk, renamed over the copy, and the rename itself flushed with the folder.
inline void PlainDurableWrite(const std::string& copy, const void* data, std::size_t size)
{
    const std::string aside = copy + ".part";
    const int fd = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    benchmark::DoNotOptimize(::write(fd, data, size));
    ::fsync(fd);
    ::close(fd);
    ::rename(aside.c_str(), copy.c_str());
    const std::string folder = copy.substr(0, copy.find_last_of('/') + 1);
    const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::fsync(dir);
    ::close(dir);
}

inline void PlainDurableWrite(const std::string& copy, const std::string& bytes)
{
    PlainDurableWrite(copy, bytes.data(), bytes.size());
}

inline void PlainDurableWrite(const std::string& copy, const std::vector<char>& bytes)
{
    PlainDurableWrite(copy, bytes.data(), bytes.size());
}
