#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Folders and names of the cuttings pictures and accessory bitmaps beneath a data or well folder.
inline constexpr std::string_view kPictureFolderName = "bitmaps/";
inline constexpr std::string_view kAccessoryFolderName = "bitmaps/lithacc/";
inline constexpr std::string_view kPicturePattern = "*.jpg";

// A picture's depth from its file name: the number after the first "@" (or at the start of a
// name without one), read up to its first ".", "-" or 80 characters; 0 when it has no digits.
int32_t PictureNameDepth(std::string_view name);
