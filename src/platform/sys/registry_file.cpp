/*
 * Keeps named text and number values under keys in an ini-like file. No content is cached: a read
 * parses the whole file, and a change parses it, alters one value and replaces the whole file.
 * Keys and names are matched without regard to ASCII case, and their order in the file is kept.
 * SetString refuses what Parse could not read back, so the two must change together.
 */
#include "platform/sys/RegistryFile.h"

#include "platform/sys/FileOps.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/Folders.h"
#include "platform/sys/NoCase.h"
#include "platform/sys/Paths.h"

#include <charconv>
#include <vector>

namespace sys {

namespace {

// The name is stored trimmed; the text is everything after the first '=', blanks included.
struct Value {
    std::string name;
    std::string text;
};

struct Key {
    std::string path;
    std::vector<Value> values;
};

std::string_view Trimmed(std::string_view s)
{
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

// Reads keys and values in file order. Lines before the first key, and lines with neither brackets
// nor '=', are skipped, so Serialise does not write them back.
std::vector<Key> Parse(std::string_view text)
{
    std::vector<Key> keys;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may lack a line break; the rest then becomes empty and ends the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);

        // Tested before '=', so "[a=b]" is a key and not a value.
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            keys.push_back({std::string(line.substr(1, line.size() - 2)), {}});
            continue;
        }
        const auto equals = line.find('=');
        if (keys.empty() || equals == std::string_view::npos)
            continue;
        const std::string_view name = Trimmed(line.substr(0, equals));
        // Only the first '=' separates: "a = b=c" gives the name "a" and the text " b=c".
        if (!name.empty())
            keys.back().values.push_back({std::string(name), std::string(line.substr(equals + 1))});
    }
    return keys;
}

// Puts an empty line between keys and ends each line with '\n', which Fault relies on to notice a
// cut file.
std::string Serialise(const std::vector<Key>& keys)
{
    std::string text;
    for (const Key& key : keys) {
        if (!text.empty())
            text += '\n';
        text += '[' + key.path + "]\n";
        for (const Value& value : key.values)
            text += value.name + '=' + value.text + '\n';
    }
    return text;
}

// Returns the first match, so of duplicate keys or names the earlier one is read and changed;
// end() means none.
template <typename Items, typename Field>
auto FindNoCase(Items& items, std::string_view wanted, Field field)
{
    auto it = items.begin();
    while (it != items.end() && !EqualsNoCase((*it).*field, wanted))
        ++it;
    return it;
}

bool HasLineBreak(std::string_view s)
{
    return s.find_first_of("\r\n") != std::string_view::npos;
}

} // namespace

RegistryFile::RegistryFile(std::string path) : path_(std::move(path)) {}

RegistryFile RegistryFile::User()
{
    return RegistryFile(JoinPath(FolderPath(Folder::UserConfig), "registry.ini"));
}

// Gives an empty text when no fault is found, and also when ReadWholeFile returns nothing.
std::string RegistryFile::Fault() const
{
    const auto text = ReadWholeFile(path_);
    if (!text)
        return {};
    if (text->empty())
        return "it is empty";
    for (const char c : *text)
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\r' && c != '\n') ||
            c == '\x7f')
            return "it holds bytes no text holds";
    // Every change writes the whole file, ending with a line break: a file cut inside a line
    // would give its last value only in part.
    if (text->back() != '\n')
        return "its last line is cut short";
    return {};
}

std::optional<std::string> RegistryFile::GetString(std::string_view key, std::string_view name) const
{
    const auto text = ReadWholeFile(path_);
    if (!text)
        return std::nullopt;
    const std::vector<Key> keys = Parse(*text);
    const auto k = FindNoCase(keys, key, &Key::path);
    if (k == keys.end())
        return std::nullopt;
    // The name is trimmed as Parse trims it, or a padded name would never match.
    const auto v = FindNoCase(k->values, Trimmed(name), &Value::name);
    if (v == k->values.end())
        return std::nullopt;
    return v->text;
}

std::optional<std::int64_t> RegistryFile::GetInt(std::string_view key, std::string_view name) const
{
    const auto text = GetString(key, name);
    if (!text)
        return std::nullopt;
    std::int64_t number = 0;
    const char* end = text->data() + text->size();
    const auto [stop, err] = std::from_chars(text->data(), end, number);
    // The whole text must be a number: "12x", " 12", "+12" and values beyond 64 bits all give
    // nothing.
    if (err != std::errc() || stop != end || text->empty())
        return std::nullopt;
    return number;
}

Result RegistryFile::SetString(std::string_view key, std::string_view name, std::string_view value) const
{
    const std::string_view cleanName = Trimmed(name);
    // A line break would split the entry, '=' in the name would move the separator, and a name
    // starting with '[' could read back as a key when the value ends with ']'.
    if (key.empty() || HasLineBreak(key) || cleanName.empty() || HasLineBreak(cleanName) ||
        cleanName.find('=') != std::string_view::npos || cleanName.front() == '[' || HasLineBreak(value))
        return Result::Failure("cannot store registry value \"" + std::string(name) + "\" of key \"" +
                               std::string(key) + "\": unusable name or value");

    if (Result made = CreateFolders(FolderOf(path_)); !made)
        return made;
    std::vector<Key> keys = Parse(ReadWholeFile(path_).value_or(std::string()));
    auto k = FindNoCase(keys, key, &Key::path);
    if (k == keys.end()) {
        keys.push_back({std::string(key), {}});
        // push_back may move the keys, which leaves the old iterator invalid.
        k = keys.end() - 1;
    }
    auto v = FindNoCase(k->values, cleanName, &Value::name);
    if (v == k->values.end())
        k->values.push_back({std::string(cleanName), std::string(value)});
    else
        v->text = std::string(value);
    return ReplaceFile(path_, Serialise(keys));
}

Result RegistryFile::SetInt(std::string_view key, std::string_view name, std::int64_t value) const
{
    return SetString(key, name, std::to_string(value));
}

} // namespace sys
