#pragma once

// The data-as-text window: the depth records or the e-log curve records at the top of the log
// view as fixed-width lines, refilled by the screen paint while it is open.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "wellfile/records/CURVERECORD.h"
#include "platform/ui/dialogs/Dialog.h"
#include "wellfile/records/RECORD.h"

class LasHost;

class TextDlg final : public ui::Dialog {
public:
    static constexpr int kRowList = 101;
    static constexpr int kClose = 102;
    static constexpr int kCurveRecords = 1; // 96-byte e-log curve records
    static constexpr int kDepthRecords = 2; // 416-byte depth records

    // The window of the owner's las from dialog resourceId, of kind kCurveRecords or
    // kDepthRecords. The depth-record kind lists `records` when it is made; the owner fills the
    // curve kind.
    TextDlg(LasHost& owner, int resourceId, int kind);
    ~TextDlg() override;

    // Lists count records from rows (null lists none) as lines of the kind's form, and gives the
    // keyboard focus back to the log.
    void FillRows(const void* rows, int32_t count, int kind);
    // CLOSE: deletes the owner's text windows, this one among them, once its event is over.
    void CmClose();

    std::vector<RECORD> records; // the depth records the window shows, up to a depth-0 record

protected:
    void SetupWindow() override;
    // The window has no close box: Escape and the system's close request act as CLOSE.
    void Escape() override;
    bool CanClose() override;

private:
    // How the depth-record lines are written, taken at the fill: the list shows its lines later.
    struct DepthRowForm {
        bool percentLayout = false;  // the header of the percent profiles
        bool integratorForm = false; // the second row form
        bool feetPerHour = false;
        bool joinedPentanes = false; // IC5 + NC5 in the IC5 column
    };

    void ShowCaption(std::string_view caption);
    void FillCurveRows(const void* rows, int32_t count);
    void FillDepthRows(const RECORD* rows, int32_t count);
    // The count, cut to the records that lie behind rows in the array it points into.
    int32_t CurveRowsAvailable(const void* rows, int32_t count) const;
    int32_t DepthRowsAvailable(const RECORD* rows, int32_t count) const;
    std::string DepthLine(const RECORD& record) const;

    LasHost& owner_;
    const void* rows_ = nullptr;
    int32_t count_ = 0;
    int kind_;
    // Copies of the records listed: the list makes a line from them when it shows it.
    std::vector<CURVERECORD> listedCurves_;
    float listedCurveShift_ = 0;
    std::vector<RECORD> listedRecords_;
    DepthRowForm depthRowForm_;
};
