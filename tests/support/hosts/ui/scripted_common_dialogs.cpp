/*
 * Records each request, then takes the answer from the front of a queue, one for files and one for
 * colours. The request is recorded even when the answer is Cancel.
 */
#include "support/hosts/ui/ScriptedCommonDialogs.h"

namespace ui {

ScriptedCommonDialogs::ScriptedCommonDialogs() : previous_(SetCommonDialogHost(this)) {}

ScriptedCommonDialogs::~ScriptedCommonDialogs() { SetCommonDialogHost(previous_); }

std::optional<std::string> ScriptedCommonDialogs::OpenFile(const OpenFileRequest& request)
{
    fileRequests_.push_back(request);
    return NextFile();
}

std::optional<std::string> ScriptedCommonDialogs::SaveFile(const OpenFileRequest& request,
                                                           const std::string& initialName)
{
    // Request and proposal are added together, so one index in both lists means the same dialog.
    saveRequests_.push_back(request);
    saveProposals_.push_back(initialName);
    return NextFile();
}

std::optional<std::string> ScriptedCommonDialogs::NextFile()
{
    if (files_.empty())
        return std::nullopt;
    std::optional<std::string> answer = std::move(files_.front());
    files_.pop_front();
    return answer;
}

// The custom colours are left as they came.
std::optional<uint32_t> ScriptedCommonDialogs::ChooseColour(uint32_t initial, CustomColours&)
{
    colourRequests_.push_back(initial);
    if (colours_.empty())
        return std::nullopt;
    const std::optional<uint32_t> answer = colours_.front();
    colours_.pop_front();
    return answer;
}

} // namespace ui
