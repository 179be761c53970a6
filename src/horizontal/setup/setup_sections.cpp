// The setup dialog's two editors of what the view draws from the well: the section editor,
// whose "Done" stores the file's section table, and the tops lithology dialog.
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include <QWidget>

#include "app/LogWindow.h"
#include "horizontal/HorizontalStateFile.h"
#include "horizontal/HorzDlg.h"
#include "horizontal/HorzSetupDlg.h"
#include "horizontal/setup/HORZBLOCKDLG.h"
#include "horizontal/setup/TVDLITHDLG.h"

namespace {

constexpr std::size_t kSpareSectionRecords = 10;

int32_t CountLeadingSections(std::span<const HORZSECTION> sections)
{
    int32_t count = 0;
    while (count < HORZSTATE::kSections && sections[static_cast<std::size_t>(count)].startMd != 0)
        ++count;
    return count;
}

} // namespace

void HorzSetupDlg::SortSections(std::span<HORZSECTION> sections, int count)
{
    const auto valid =
        sections.first(std::min(static_cast<std::size_t>(std::max(count, 0)), sections.size()));
    std::stable_sort(valid.begin(), valid.end(), [](const HORZSECTION& a, const HORZSECTION& b) {
        return static_cast<int32_t>(a.startMd) < static_cast<int32_t>(b.startMd);
    });
}

void HorzSetupDlg::CmEditSections()
{
    LogWindow& w = owner;
    const int32_t wanted = std::max((w.currentDepth - w.startDepth) / 2 + 1, 0);
    std::vector<RECORD> records(static_cast<std::size_t>(wanted) + kSpareSectionRecords);
    const int read = std::max(w.ReadDepthRecords(records, w.dvwPath, 0, wanted), 0);

    // The file's own sections, never those of an image older than the file.
    auto fresh = std::make_unique<HORZSTATE>();
    if (!ReadState(*fresh))
        *fresh = *image;
    std::array<HORZSECTION, HORZSTATE::kSections> working{};
    std::copy(std::begin(fresh->sections), std::end(fresh->sections), working.begin());
    int32_t count = CountLeadingSections(working);

    Enable(kEditSections, false);
    Enable(ui::IDOK, false);
    if (sectionEditor)
        sectionEditor->EndDialog(ui::IDCANCEL);

    HORZBLOCKDLG editor(w, Window(), working,
                        std::span<const RECORD>(records).first(static_cast<std::size_t>(read)),
                        count, HORZBLOCKDLG::kResourceId);
    sectionEditor = &editor;
    const int result = editor.Execute();
    sectionEditor = nullptr;

    if (result == ui::IDOK) {
        SortSections(working, count);
        // A new section chosen but never saved has no Start MD: it is not stored.
        horizontal_state::StoreValidSections(
            *fresh, std::span<const HORZSECTION>(working).first(
                        static_cast<std::size_t>(std::clamp(count, 0, HORZSTATE::kSections))));
        fresh->sectionCount = CountLeadingSections(fresh->sections);
        Enable(kSave, false);
        (void)WriteState(*fresh);
        if (view) {
            // The view stores its working sections when it closes: they must be the new ones.
            std::copy(std::begin(fresh->sections), std::end(fresh->sections),
                      std::begin(view->settings.sections));
            view->settings.sectionCount = fresh->sectionCount;
            Window()->hide();
            (void)view->Recompute(false);
            Window()->show();
        }
    }
    EndDialog(ui::IDCANCEL);
}

void HorzSetupDlg::CmAssignTopsLithology()
{
    LogWindow& w = owner;
    if (w.tops.empty())
        return;
    TVDLITHDLG dialog(w, Window(), TVDLITHDLG::kResourceId);
    (void)dialog.Execute();
}
