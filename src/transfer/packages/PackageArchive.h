#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/sys/Result.h"

// The zip packages and backups of a well: every file named once, nothing renamed to hide it.
namespace transfer {

// The files the members name, in member order: a member is a file path or a folder and a
// wildcard name, whose matching files (never folders) are taken in name order. Members that
// name nothing are left out, as are files named in leaveOut (plain names, any letter case).
std::vector<std::string> PackageFiles(const std::vector<std::string>& members,
                                      const std::vector<std::string>& leaveOut = {});

// Zips the files of PackageFiles at level 1 into archivePath and reads every entry back; the
// archive exists only when the answer is success.
sys::Result ZipPackage(std::string_view archivePath, const std::vector<std::string>& members,
                       const std::vector<std::string>& leaveOut = {});

// The error number the "Zip failed" boxes show for a refused package.
inline constexpr int kZipFailedNumber = 1;

} // namespace transfer
