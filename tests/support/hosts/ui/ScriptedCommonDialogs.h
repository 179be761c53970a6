#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/dialogs/CommonDialogs.h"

namespace ui {

// The common-dialog host of the tests: installs itself for its lifetime, answers each dialog
// from its queue (an empty queue or a queued nullopt is Cancel) and records what was asked. The
// open and save dialogs take their answers from one queue, in the order the user meets them.
class ScriptedCommonDialogs final : public CommonDialogHost {
public:
    ScriptedCommonDialogs();
    ~ScriptedCommonDialogs() override;
    ScriptedCommonDialogs(const ScriptedCommonDialogs&) = delete;
    ScriptedCommonDialogs& operator=(const ScriptedCommonDialogs&) = delete;

    void AnswerFile(std::optional<std::string> path) { files_.push_back(std::move(path)); }
    void AnswerColour(std::optional<uint32_t> colour) { colours_.push_back(colour); }

    const std::vector<OpenFileRequest>& FileRequests() const { return fileRequests_; }
    const std::vector<OpenFileRequest>& SaveRequests() const { return saveRequests_; }
    // The file each save dialog proposed, in order.
    const std::vector<std::string>& SaveProposals() const { return saveProposals_; }
    // The initial colour of each colour dialog, in order.
    const std::vector<uint32_t>& ColourRequests() const { return colourRequests_; }

    std::optional<std::string> OpenFile(const OpenFileRequest& request) override;
    std::optional<std::string> SaveFile(const OpenFileRequest& request,
                                        const std::string& initialName) override;
    std::optional<uint32_t> ChooseColour(uint32_t initial, CustomColours& custom) override;

private:
    std::optional<std::string> NextFile();

    CommonDialogHost* previous_;
    std::deque<std::optional<std::string>> files_;
    std::deque<std::optional<uint32_t>> colours_;
    std::vector<OpenFileRequest> fileRequests_;
    std::vector<OpenFileRequest> saveRequests_;
    std::vector<std::string> saveProposals_;
    std::vector<uint32_t> colourRequests_;
};

} // namespace ui
