// What the two well header dialogs share: the field edits, the ID and banner, the stamp box.
#include "settings/HeaderDialogBase.h"

#include "app/LogWindow.h"
#include "dialogs/DVEdit.h"
#include "common/DialogParent.h"
#include "platform/ui/dialogs/NumberBox.h"

namespace {

using namespace header_control;

// The unique ID shows at most this much.
constexpr int kUniqueIdChars = 15;

// Deeper than any well is drilled; elevations from below the deepest dry land to above the
// highest rig. Each box may be empty and may carry its foot mark or "ft" and thousands commas.
constexpr double kDeepestHeaderDepth = 60000;
constexpr double kLowestElevation = -2000;
constexpr double kHighestElevation = 30000;
constexpr std::string_view kHeaderNumberMarks = "',ftFT";

constexpr NumberBox kHeaderNumberBoxes[] = {
    {kStartDepth, "START DEPTH", 0, kDeepestHeaderDepth, false, true, kHeaderNumberMarks},
    {kEndDepth, "END DEPTH", 0, kDeepestHeaderDepth, false, true, kHeaderNumberMarks},
    {kGroundLevel, "G.L.", kLowestElevation, kHighestElevation, false, true, kHeaderNumberMarks},
    {kKellyBushing, "K.B.", kLowestElevation, kHighestElevation, false, true,
     kHeaderNumberMarks},
    {kOffsetElogKb, "OFFSET ELOG KB", kLowestElevation, kHighestElevation, false, true,
     kHeaderNumberMarks},
};

} // namespace

HeaderDialogBase::HeaderDialogBase(LogWindow& owner, const ui::DialogResource& resource)
    : ui::Dialog(DialogParent(owner.surface), resource), owner_(owner)
{
    for (std::size_t i = 0; i < kHeaderFields.size(); ++i) {
        const HeaderField& field = kHeaderFields[i];
        edits_[i] = new DVEdit(*this, field.control, static_cast<int>(field.width));
    }
    SetTextLimit(kUniqueId, kUniqueIdChars);
    On(kStampOption, ui::Notify::Clicked, [this] { CmStampOption(); });
}

void HeaderDialogBase::ShowTexts(const HeaderTexts& texts)
{
    for (std::size_t i = 0; i < kHeaderFields.size(); ++i)
        edits_[i]->SetText(texts[i]);
    SetText(kUniqueId, owner_.wellIdText);
    Enable(kUniqueId, false);
    SetText(kTitleLine, owner_.bannerText);
}

std::string HeaderDialogBase::TypedText(const HeaderField& field) const
{
    return edits_[HeaderFieldIndex(field.control)]->GetText();
}

bool HeaderDialogBase::NumbersHold()
{
    for (const NumberBox& box : kHeaderNumberBoxes) {
        if (!NumberBoxHolds(*this, box))
            return false;
    }
    return true;
}

bool HeaderDialogBase::DashedDates() const
{
    return owner_.dashedHeaderDates;
}

void HeaderDialogBase::SetUpStampOption(bool forcedOn)
{
    uint8_t& option = owner_.openedSettings.headerStampOption;
    if (!owner_.drillingMode) {
        Show(kStampOption, false);
        Show(kStampLabel, false);
        Check(kStampOption, false);
        option = 0;
        return;
    }
    if (forcedOn) {
        Check(kStampOption, true);
        Enable(kStampOption, false);
        option = 1;
        return;
    }
    Check(kStampOption, option != 0);
}

void HeaderDialogBase::CmStampOption()
{
    owner_.openedSettings.headerStampOption = IsChecked(kStampOption) ? 1 : 0;
}
