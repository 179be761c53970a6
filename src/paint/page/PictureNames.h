#pragma once

#include <string>
#include <string_view>

// Folders and names of the cuttings pictures and accessory bitmaps beneath a data or well folder.
inline constexpr std::string_view kPictureFolderName = "bitmaps/";
inline constexpr std::string_view kAccessoryFolderName = "bitmaps/lithacc/";
inline constexpr std::string_view kPicturePattern = "*.jpg";

// True when the upper-cased text holds the upper-cased part.
bool ContainsNoCase(std::string_view text, std::string_view part);
