// Saving the dialog's shows sorted by top depth and numbered from 1, and deleting a show.
#include <algorithm>
#include <utility>

#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "reports/ReportHost.h"
#include "reports/files/ReportFileRemoval.h"
#include "reports/show/showDlg.h"
#include "services/LiveShareCopy.h"
#include "services/RedrawRequests.h"
#include "wellfile/WellStore.h"

namespace show_save {
namespace {

// Repeated passes exchanging neighbours out of top-depth order: equal tops keep their order.
void SortShowsByTop(WellStore& store, std::span<SHOWREPORT> shows)
{
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (std::size_t i = 0; i + 1 < shows.size(); ++i) {
            int32_t bottom = 0;
            if (store.ParseShowInterval(shows[i + 1], bottom) <
                store.ParseShowInterval(shows[i], bottom)) {
                std::swap(shows[i], shows[i + 1]);
                exchanged = true;
            }
        }
    }
    for (std::size_t i = 0; i < shows.size(); ++i)
        shows[i].showNumber = static_cast<int16_t>(i + 1);
}

} // namespace
} // namespace show_save

void showDlg::SaveShow()
{
    WellStore& store = host_.Store();
    if (count_ <= 0) {
        ui::Beep();
        return;
    }
    if (!FieldsHoldNumbers())
        return;
    StoreControls();
    const std::span<SHOWREPORT> shows(shows_.data(), static_cast<std::size_t>(count_));
    show_save::SortShowsByTop(store, shows);
    // A refused write keeps the edits in the dialog, so the user can try again.
    if (store.SaveShows(shows, count_) != 1) {
        ShowCurrent();
        return;
    }
    CopyChangedFileToLiveShare(host_.FileCopies(), host_.Mode(), host_.Sharing(), ".sho");
    const int32_t kept = current_;
    LoadArray();
    current_ = std::clamp<int32_t>(kept, 0, std::max(count_ - 1, 0));
    store.LoadShowDepths();
    ShowCurrent();
    Journal(" Save Show Report %d  %s");
}

void showDlg::DeleteShow()
{
    WellStore& store = host_.Store();
    if (count_ <= 1) {
        // The only show goes with its file at once: the user is told so before it happens.
        if (ui::MessageBox("The only show will be deleted with its file at once.\nClick OK to "
                           "delete it now,\nor Click CANCEL to return unchanged",
                           "Delete report", ui::MB_OKCANCEL) != ui::IDOK)
            return;
        RemoveReportFile(sys::JoinPath(store.wellFolder, store.wellBaseName + ".sho"));
        shows_.assign(1, SHOWREPORT{});
        count_ = 0;
        current_ = 0;
        store.LoadShowDepths();
        host_.Redraws().Redraw(true);
        EndDialog(ui::IDCANCEL);
        return;
    }
    if (ui::MessageBox("Report will be permanently deleted when you press Save.\nClick OK to "
                       "continue, then press save to delete report,\nor Click CANCEL to return "
                       "unchanged",
                       "Delete report", ui::MB_OKCANCEL) != ui::IDOK)
        return;
    if (current_ >= count_ - 1) {
        --count_;
        --current_;
    } else {
        for (int32_t i = current_; i + 1 < count_; ++i) {
            SHOWREPORT& moved = shows_[static_cast<std::size_t>(i)];
            moved = shows_[static_cast<std::size_t>(i + 1)];
            moved.showNumber = static_cast<int16_t>(moved.showNumber - 1);
        }
        --count_;
    }
    shows_.resize(static_cast<std::size_t>(count_) + 1);
    shows_.back() = SHOWREPORT{};
    ShowCurrent();
}
