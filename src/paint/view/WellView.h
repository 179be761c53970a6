#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "wellfile/companions/TOPSEX.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/records/extRecord.h"
#include "wellfile/repair/DepthFileFacts.h"
#include "wellfile/settings/WELLHEADER.h"
#include "wellfile/settings/WELLSETTINGS.h"

class ElogCurveFile;

namespace paint {

// The room the loaded custom track layout asks of the log's layout.
struct CustomTrackRoom {
    int32_t width = 0;                    // total width of the enabled custom tracks, in pixels
    bool depthColumn = false;             // an enabled track asks for the narrow depth column
    bool descriptions = false;            // a track carries the descriptions instead of their column
};

// What a page of the log is drawn from, read-only: the well's span, settings and header, its
// records, tops and marker depths, the offset well and the installation facts a page reads.
//
// Painting is built in layers. The renderer (LogRenderer: the layout, fonts, pens and grid
// bitmaps with the lithology painters) reads the well through this view and nothing else of its
// owner; what one page is drawn as comes in a PageRequest by value; what other subsystems draw
// on the rows (memos, short reports, e-log curves, custom tracks) comes in as LogLayers their
// owners implement; the screen's extras come as one optional ScreenOverlay; what the page
// learned goes back in a PaintResult. StoreWellView reads a WellStore alone; the window's view
// adds what is live (an entry dialog's unsaved records, the loaded curves and custom track
// layout, drilling).
class WellView {
public:
    // ---- The well's span and identity.
    virtual int32_t StartDepth() const = 0;
    virtual int32_t CurrentDepth() const = 0;
    virtual int32_t DepthStep() const = 0;
    virtual const std::string& WellBaseName() const = 0;
    virtual const std::string& WellFolder() const = 0;
    // The program's data folder, where the installation keeps its colour and accessory files.
    virtual const std::string& DataFolder() const = 0;
    // Where this station keeps a file of its view of the well (colours, line and fill): in the
    // well folder, or in the data folder for a well it only views from a shared folder.
    virtual std::string ViewFilePath(std::string_view fileName) const = 0;
    // A TVD well made from a measured one.
    virtual bool DerivedWell() const = 0;
    // The well a TVD well was made from, as record 0 of the well's record file names it; empty
    // when it names none.
    virtual std::string SourceWellName() const = 0;

    // ---- Settings and header.
    virtual const WELLSETTINGS& Settings() const = 0;
    // The header's depth and elevations.
    virtual int32_t HeaderDepth() const = 0;
    virtual float KbElevation() const = 0;
    virtual float OffsetElogKb() const = 0;
    // Reads the header record; false without a header file.
    virtual bool ReadHeader(WELLHEADER& header) const = 0;
    // What the repair of the record file found, for the page's gamma and accessory choices.
    virtual const DepthFileFacts& Facts() const = 0;

    // ---- Records. The well has a main record file to read them from.
    virtual bool HasRecordFile() const = 0;
    // The reads clamp to the well's span and to the room of the buffer, and store
    // depth 0 in the slot after the last record read; they answer the count read.
    virtual int ReadDepthRecords(std::span<RECORD> records, int32_t firstIndex,
                                 int32_t count) const = 0;
    virtual int ReadExtRecords(std::span<extRecord> records, int32_t firstIndex,
                               int32_t count) const = 0;
    // An open entry dialog's window of records, unsaved edits included, and the file index of
    // its first record; none while no dialog lends one.
    virtual std::span<const RECORD> EntryWindow(int32_t& firstIndex) const = 0;

    // ---- Companions: the tops by depth and the depths of the log's report markers (whole feet,
    // 0 an empty slot).
    virtual std::span<const TOPSEX> Tops() const = 0;
    virtual std::span<const int32_t> ShowDepths() const = 0;
    virtual std::span<const int32_t> DstDepths() const = 0;
    virtual std::span<const int32_t> ReportDepths() const = 0;
    virtual std::span<const int32_t> DowntimeDepths() const = 0;

    // ---- The offset well drawn beside the log: its span, its depth shift and its records.
    struct OffsetWell {
        bool present = false;
        int32_t startDepth = 0;
        int32_t endDepth = 0;
        int32_t shift = 0;
    };
    virtual OffsetWell Offset() const = 0;
    virtual int ReadOffsetRecords(std::span<RECORD> records, int32_t firstIndex,
                                  int32_t count) const = 0;

    // ---- The loaded e-log curves, null while none are; and whether an import is rewriting the
    // well's curves now.
    virtual const ElogCurveFile* ElogCurves() const = 0;
    virtual bool CurveImportRunning() const = 0;
    // ---- What the custom track layout the curve subsystem loaded asks of the log; nothing while
    // none is loaded.
    virtual CustomTrackRoom CustomTracks() const = 0;

    // ---- The installation and the running program.
    virtual uint16_t SiteProfile() const = 0;
    virtual bool OfficeInstallation() const = 0;
    virtual bool DrillingMode() const = 0;
    // Drilling shows the lag marks of the rows it logged.
    virtual bool LagMarksShown() const = 0;

protected:
    ~WellView() = default;
};

} // namespace paint
