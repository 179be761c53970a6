#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/dialogs/Dialog.h"

class DVEdit;
class LasHost;
struct LASHEADER;

// The dialog in which the user pairs the curves of a LAS file with the well's channels, for the
// e-log import (into the curve file) or the mud-log import (into the depth records). It writes
// the pairs into the caller's column map, the depths and KB into the caller's header, the
// destination path into the caller's buffer, and the options into las's import options.
class ImportDlg final : public ui::Dialog {
public:
    enum class Mode { Elog = 0, Mudlog = 1 };

    static constexpr int kDestinationList = 101;
    static constexpr int kSourceList = 102;
    static constexpr int kPairList = 103;
    static constexpr int kAdd = 104;
    static constexpr int kRemove = 105;
    static constexpr int kDestinationPath = 106;
    static constexpr int kBrowse = 107;
    static constexpr int kKbEdit = 108;
    static constexpr int kFromEdit = 109;
    static constexpr int kDensityNote = 110;
    static constexpr int kToEdit = 111;
    static constexpr int kLoadLasD = 112;
    static constexpr int kLoadLasA = 113;
    static constexpr int kReplaceCheck = 114;
    static constexpr int kImportAsTvd = 115;
    static constexpr int kStoreConfiguration = 116;
    static constexpr int kAutoImport = 117;
    static constexpr int kXrfIntervalEdit = 118;
    static constexpr int kXrfIntervalLabel = 119;
    static constexpr int kResendXrf = 120;
    static constexpr int kLasPathLabel = 2012;
    static constexpr int kIntervalLabel = 2013;
    // The e-log column map; its slots 1 to 14 belong to the e-log destination list.
    static constexpr std::size_t kElogSlotCount = 36;

    // columnMap: kElogSlotCount slots in e-log mode, IMPORTMAP's in mud-log mode. The buffers
    // must outlive the dialog.
    ImportDlg(LasHost& owner, std::string lasPath, std::string& destinationPath,
              LASHEADER& header, std::string_view curveSection, std::span<int32_t> columnMap,
              Mode mode);

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    void FillDestinationList();
    // Lists the curve lines; false when the first one is no depth curve (the dialog has ended).
    bool FillSourceList();

    void CmSourceCurveChanged();
    void CmDestinationChanged();
    void CmPairSelected();
    void CmAdd();
    void CmRemove();
    void CmBrowse();
    void CmImportAsTvd();
    void CmAutoImport();

    LasHost& owner_;
    Mode mode_;
    std::string lasPath_;
    std::string& destinationPath_;
    LASHEADER& header_;
    std::string_view curveSection_;
    std::span<int32_t> columnMap_;
    DVEdit* fromEdit_;
    DVEdit* toEdit_;

    int sourceColumn_ = 0;                // source-list index of the chosen curve
    int32_t slot_ = 0;                    // destination-list index + 1 of the chosen channel
    std::string destinationName_;
    std::string sourceLine_;
    // The slot each line of the pair list set, in list order.
    std::vector<int32_t> pairSlots_;
    int32_t tvdColumn_ = 0;               // column of the curve whose line holds "TVD"; 0 none
    int32_t startOverride_ = 0;           // mud-log mode: the import's start depth
};
