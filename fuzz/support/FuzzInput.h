// The fuzzer's bytes read front to back: the choices of a target first, then its texts.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace fuzz {

class FuzzInput {
public:
    FuzzInput(const uint8_t* data, std::size_t size)
        : bytes_(reinterpret_cast<const char*>(data), size)
    {
    }

    // The next byte; 0 once every byte is read.
    uint8_t Byte()
    {
        if (bytes_.empty())
            return 0;
        const auto byte = static_cast<uint8_t>(bytes_.front());
        bytes_.remove_prefix(1);
        return byte;
    }

    // One of the values, chosen by the next byte.
    template <class T, std::size_t N>
    T OneOf(const std::array<T, N>& values)
    {
        return values[Byte() % N];
    }

    // The next count bytes, fewer when the input ends first.
    std::string_view Take(std::size_t count)
    {
        const std::string_view taken = bytes_.substr(0, count);
        bytes_.remove_prefix(taken.size());
        return taken;
    }

    // What is left, split at every zero byte: a received text ends at its terminator.
    std::vector<std::string_view> TextsLeft()
    {
        std::vector<std::string_view> texts;
        while (!bytes_.empty()) {
            const std::size_t end = bytes_.find('\0');
            texts.push_back(bytes_.substr(0, end));
            bytes_.remove_prefix(end == std::string_view::npos ? bytes_.size() : end + 1);
        }
        return texts;
    }

    std::string_view Left() const { return bytes_; }

private:
    std::string_view bytes_;
};

} // namespace fuzz
