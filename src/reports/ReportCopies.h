#pragma once

#include <cstdint>
#include <string_view>

// What the reports ask of the well's other copies of their files: the backup copy, the parts
// received from other stations and the copies left in the folders transfer sends from.
class ReportCopies {
public:
    // Copies the well's file of the extension over its copy in the backup folder when that copy
    // is smaller and the file holds at least minimumSize bytes.
    virtual void BackupFileIfGrown(std::string_view extension, int64_t minimumSize) = 0;
    // Merges the older morning report parts received for the well into its report file.
    virtual void MergeReceivedReportParts() = 0;
    // Deletes the files the pattern (a folder and a wildcard name) matches, as transfer tidies
    // the folders it sends from.
    virtual void DeleteMatchingFiles(std::string_view pattern) = 0;

protected:
    ~ReportCopies() = default;
};
