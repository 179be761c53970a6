// The live wells bar: its resource, font, set-up, the list of followed wells and the choice.
#include "transfer/live/DV_LIVEDLG.h"

#include <algorithm>
#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QToolBar>
#include <QWidget>

#include "platform/gfx/QtMapping.h"
#include "platform/sys/AsciiCase.h"
#include "platform/sys/FileSearch.h"
#include "services/Installation.h"
#include "services/WellSession.h"
#include "transfer/FollowedLog.h"
#include "transfer/WellTransfer.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FixedText.h"

namespace {

constexpr ui::ControlResource kLiveBarControls[] = {
    {DV_LIVEDLG::kWellList, ui::ControlKind::ComboBox, "", 0, 0, 550, 200, ui::DropList},
};

constexpr ui::DialogResource kLiveBarDialog = {"", "Century Schoolbook", 12, 550, 16,
                                               kLiveBarControls};

constexpr uint16_t kEasternTimeProfile = 19;
constexpr int32_t kLiveBarSmallTextHeight = 9;
constexpr int32_t kLiveBarScreen800 = 800;
constexpr int32_t kLiveBarScreen1024 = 1024;
constexpr std::size_t kFollowedWellSlots = std::size(USERPROFILE{}.recentWells);

gfx::Font LiveBarFont(int32_t height, int32_t width)
{
    gfx::Font font;
    font.face = "Courier New";
    font.height = height;
    font.width = width;
    font.weight = 400;
    return font;
}

// The list's font follows the log's row text height h and character width w and the screen.
gfx::Font LiveBarFontFor(int32_t h, int32_t w, int32_t screenWidth)
{
    if (h == kLiveBarSmallTextHeight)
        return LiveBarFont(-10, -h);
    if (screenWidth == kLiveBarScreen800)
        return LiveBarFont(-(h + 3), -w);
    if (screenWidth == kLiveBarScreen1024)
        return LiveBarFont(-(h + 4), 1 - w);
    return LiveBarFont(-(h + 14), -(w + 2));
}

} // namespace

DV_LIVEDLG::DV_LIVEDLG(WellTransfer& transfer, int)
    : ui::Dialog(transfer.Log().DialogParent(), kLiveBarDialog),
      listFont(LiveBarFont(-transfer.Log().Metrics().rowHeight,
                           -transfer.Log().Metrics().rowHeight)),
      transfer_(transfer)
{
    // The bar stands in a strip of the main window above the log, where it hides none of the
    // heading; a view on its own holds it at its top; without a view it floats alone.
    QWidget* view = Window()->parentWidget();
    if (auto* frame = view ? qobject_cast<QMainWindow*>(view->window()) : nullptr) {
        strip_ = new QToolBar(frame);
        strip_->setObjectName("liveWellsStrip");
        strip_->setMovable(false);
        strip_->setFloatable(false);
        strip_->toggleViewAction()->setEnabled(false);
        // The strip's action owns what it holds; the bar stays the dialog's own.
        auto* holder = new QWidget;
        auto* row = new QHBoxLayout(holder);
        row->setContentsMargins(0, 0, 0, 0);
        Window()->setParent(holder, Qt::Widget);
        row->addWidget(Window());
        row->addStretch();
        strip_->addWidget(holder);
        frame->addToolBar(Qt::TopToolBarArea, strip_);
        strip_->show();
    } else if (view) {
        Window()->setParent(view, Qt::Widget);
    } else {
        Window()->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    }
    On(kWellList, ui::Notify::SelChange, [this] { WellChosen(); });
}

DV_LIVEDLG::~DV_LIVEDLG()
{
    // The dialog deletes its own window: the strip lets it go first.
    if (strip_) {
        Window()->setParent(nullptr);
        delete strip_;
    }
}

void DV_LIVEDLG::SetupWindow()
{
    PlaceAboveLog();
    const FollowedLog::LogMetrics metrics = transfer_.Log().Metrics();
    listFont = LiveBarFontFor(metrics.rowHeight, metrics.charWidth, metrics.screenWidth);
    if (QWidget* list = Control(kWellList))
        list->setFont(gfx::ToQFont(listFont));
    transfer_.Session().SetWellTimeZone(
        transfer_.Installed().InstalledSiteProfile() == kEasternTimeProfile
            ? 0
            : transfer_.Store().HeaderTimeZoneOffset());
    if (!transfer_.userProfileRead) {
        (void)transfer_.LoadUserProfile(transfer_.Installed().UserName(), transfer_.userProfile);
        transfer_.userProfileRead = true;
    }
    FillWellList();
}

void DV_LIVEDLG::WellChosen()
{
    const int index = GetSelIndex(kWellList);
    // The line that says why the list is empty opens nothing.
    if (index < 0 || static_cast<std::size_t>(index) >= listedWells.size())
        return;
    // The path is copied out: the opening refills the list.
    const std::string path = listedWells[static_cast<std::size_t>(index)];
    transfer_.OpenLiveWell(path);
}

std::vector<std::string> DV_LIVEDLG::WellsToOffer()
{
    const USERPROFILE& profile = transfer_.userProfile;
    const std::string user = transfer_.Installed().UserName();
    // Only the configured lists let a user look into the shared folders; anyone else keeps
    // the wells already followed.
    const bool scans = IsPrivilegedLiveUser(transfer_.liveWells, user) ||
                       !LiveClientCode(transfer_.liveWells, user).empty();
    std::vector<std::string> candidates;
    if (scans)
        ScanSharedFolders(user, candidates);
    if (candidates.empty()) {
        const auto followed = static_cast<std::size_t>(
            std::clamp<int32_t>(profile.recentCount, 0, static_cast<int32_t>(kFollowedWellSlots)));
        for (std::size_t i = 0; i < followed; ++i) {
            const std::string path(FixedText(profile.recentWells[i]));
            if (!path.empty() && sys::Exists(path))
                candidates.push_back(path);
        }
    }
    return candidates;
}

std::string DV_LIVEDLG::EmptyListReason() const
{
    const std::string user = transfer_.Installed().UserName();
    const std::string root = LiveWellRoot(transfer_.liveWells, user);
    if (root.empty())
        return "No live wells: no shared root folder is set";
    if (!IsPrivilegedLiveUser(transfer_.liveWells, user) &&
        LiveClientCode(transfer_.liveWells, user).empty())
        return "No live wells: " + user + " has no client code and follows no well";
    return "No live wells in " + root +
           ": a well's folder needs a .dvw file changed within five days (and for a client, the "
           "client code in its name)";
}

void DV_LIVEDLG::RescanSharedFolders()
{
    for (const std::string& path : WellsToOffer())
        if (std::find(listedWells.begin(), listedWells.end(), path) == listedWells.end() &&
            RetireStaleWell(path)) {
            FillWellList();
            return;
        }
}

void DV_LIVEDLG::PlaceAboveLog()
{
    QWidget* bar = Window();
    const QWidget* holder = strip_ ? strip_->parentWidget() : bar->parentWidget();
    if (!holder)
        return;
    constexpr int kMargin = 2;
    const int holderWidth = holder->width();
    // The dialog keeps the size its resource gives; the bar takes no more than the window has.
    bar->setFixedWidth(std::max(1, std::min(bar->width(), holderWidth - 2 * kMargin)));
    int x = kMargin;
    if (!strip_) {
        // Alone in a view, the bar takes the right end of the heading.
        const int32_t logWidth = transfer_.Log().Metrics().logWidth;
        const int right = std::min<int>(logWidth > 0 ? logWidth : holderWidth, holderWidth);
        x = std::max(kMargin, right - bar->width() - kMargin);
        bar->move(x, kMargin);
    }
    if (auto* list = qobject_cast<QComboBox*>(Control(kWellList))) {
        list->resize(bar->width(), list->height());
        list->view()->setMaximumWidth(std::max(1, holderWidth - x - kMargin));
    }
}

void DV_LIVEDLG::FillWellList()
{
    WellStore& w = transfer_.Store();
    USERPROFILE& profile = transfer_.userProfile;
    ClearList(kWellList);
    const std::vector<std::string> candidates = WellsToOffer();

    // The profile holds 50 wells: the first 50 kept are followed, the rest wait for a later fill.
    std::vector<std::string> kept;
    for (const std::string& path : candidates) {
        if (kept.size() < kFollowedWellSlots && RetireStaleWell(path))
            kept.push_back(path);
    }
    for (char(&slot)[260] : profile.recentWells)
        SetFixedText(slot, "");
    for (std::size_t i = 0; i < kept.size(); ++i)
        SetFixedText(profile.recentWells[i], kept[i]);
    profile.recentCount = static_cast<int32_t>(kept.size());
    (void)w.SaveUserProfile(profile);

    const std::string openWell = sys::UpperAscii(w.wellBaseName);
    int matched = -1;
    listedWells.clear();
    for (const std::string& path : kept) {
        if (!sys::Exists(path))
            continue;
        (void)ReadWellSummary(path);
        if (!openWell.empty() && sys::UpperAscii(path).find(openWell) != std::string::npos)
            matched = static_cast<int>(listedWells.size());
        AddString(kWellList, BarLine(w.BaseNameOfPath(path)));
        listedWells.push_back(path);
    }
    if (listedWells.empty())
        AddString(kWellList, EmptyListReason());
    matchedIndex = std::max(matched, 0);
    SetSelIndex(kWellList, matchedIndex);
}
