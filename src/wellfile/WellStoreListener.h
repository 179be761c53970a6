#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct LAGTABLE;
struct UnreadableFile;
struct WELLHEADER;

// A companion or settings file that failed its own checks, as the store set it aside.
struct DamagedFile {
    std::string path;                     // where it stood
    std::string fault;                    // what its checks found wrong
    std::string keptAs;                   // where it is kept; "" when it could not be moved
    std::string notKeptReason;            // why it could not be moved
    std::string replacement;              // what takes its place
    // Found by the intake while drilling: the user is told without the intake waiting for it.
    bool foundByIntake = false;
};

// Everything the store tells after one of its operations; the window repaints, copies or
// refreshes. The store never calls up into the window: every event it can raise is listed here.
class WellStoreListener {
public:
    // A file of the open well changed that goes out as a copy: extension names the file, folder
    // the target ("" for the live-update folder).
    virtual void WellFileToCopy(std::string_view extension, std::string_view folder) = 0;
    // The open well has a new folder or name.
    virtual void WellNamed() = 0;
    // The well just named is a TVD well built from another: it is never drilled.
    virtual void DerivedWellNamed() = 0;
    // What the window's caption names now.
    enum class Caption {
        WellName, // the well's name, captionText
        WellPath, // the record file's path: an office opening a shared live well
    };
    virtual void CaptionChanged(Caption caption) = 0;
    // The record file's depth range was read: startDepth and currentDepth hold it.
    virtual void DepthRangeRead() = 0;
    // The main record file was repaired at opening (depthFacts tell what it found); spacers:
    // its descriptions hold the spacer rows of older versions.
    virtual void DepthFileRepaired(bool descriptionSpacers) = 0;
    // Records changed in a way the next paint must draw afresh.
    virtual void RecordsRewritten() = 0;
    // A header was read, or found missing (then the record is empty): its operator applies.
    virtual void HeaderRead(const WELLHEADER& header) = 0;
    // The operator keywords of the header matched these painter presets (shared line-and-fill
    // file, operator colour file, operator colour option).
    virtual void OperatorPresetsMatched(const std::array<bool, 3>& presets) = 0;
    // The operator's own line and fill file was copied beside the well.
    virtual void OperatorLinesCopied() = 0;
    // The lag table was saved: the lag follows it at once.
    virtual void LagTableSaved(const LAGTABLE& table) = 0;
    // A rewrite of the whole record file starts (a backup of the well is due first) and ends,
    // however it ended.
    virtual void WellRewriteStarting(std::string_view reason) = 0;
    virtual void WellRewriteEnded() = 0;
    // A damaged file was set aside (once: its place then holds the replacement): the user is
    // told which file, what was wrong and where it is kept.
    virtual void DamagedFileSetAside(const DamagedFile& file) = 0;
    // The well was copied under a new name: its cuttings pictures down to depthLimit (0 all)
    // follow from pictureFolder.
    virtual void WellCopied(const std::string& pictureFolder, const std::string& targetName,
                            int32_t depthLimit) = 0;
    // A file that is there and cannot be read was found (once while the well is open): the user
    // is told which file and the system's reason; its contents are not used and nothing is
    // written over it.
    virtual void UnreadableFileFound(const UnreadableFile& file) = 0;
    // A notice of the intake while drilling (a refused write, a link lost, a file it could not
    // make): told in a box that waits for the logger while the intake goes on.
    virtual void IntakeNotice(std::string text, std::string caption) = 0;

protected:
    ~WellStoreListener() = default;
};

// The listener of a store that no window watches (a tool over the store alone): what the store
// tells has nobody to act on it.
class UnwatchedStoreListener : public WellStoreListener {
public:
    void WellFileToCopy(std::string_view, std::string_view) override {}
    void WellNamed() override {}
    void DerivedWellNamed() override {}
    void CaptionChanged(Caption) override {}
    void DepthRangeRead() override {}
    void DepthFileRepaired(bool) override {}
    void RecordsRewritten() override {}
    void HeaderRead(const WELLHEADER&) override {}
    void OperatorPresetsMatched(const std::array<bool, 3>&) override {}
    void OperatorLinesCopied() override {}
    void LagTableSaved(const LAGTABLE&) override {}
    void WellRewriteStarting(std::string_view) override {}
    void WellRewriteEnded() override {}
    void DamagedFileSetAside(const DamagedFile&) override {}
    void UnreadableFileFound(const UnreadableFile&) override {}
    void WellCopied(const std::string&, const std::string&, int32_t) override {}
    void IntakeNotice(std::string, std::string) override {}

protected:
    ~UnwatchedStoreListener() = default;
};
