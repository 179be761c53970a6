#pragma once

#include <cstddef>
#include <cstring>
#include <type_traits>

// A field of a packed record copied out by its byte offset, for code that walks a record's
// fields by their place in the file's layout (catalogues, column tables). The caller keeps the
// offset inside the record.
template <class T, class R>
T PackedField(const R& record, std::size_t offset)
{
    static_assert(std::is_trivially_copyable_v<R> && std::is_trivially_copyable_v<T>);
    T value{};
    std::memcpy(&value, reinterpret_cast<const unsigned char*>(&record) + offset, sizeof value);
    return value;
}
