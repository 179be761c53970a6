// las/import: what the window does once a mud-log or XRF import has landed in the well's files.
#pragma once

#include <cstdint>

// What a mud-log or XRF import asks of the window after it wrote the well's records: the well's
// data read again, the menu rebuilt, the surveys it imported counted and scanned, the page
// composed again and the custom tracks' XRF reloaded.
class ImportFollowUps {
public:
    // The next paint reads the well's records again.
    virtual void ReloadWellData() = 0;
    virtual void RebuildMenu() = 0;
    // A survey station the import wrote: the well's survey summary takes it at once.
    virtual void NoteImportedSurvey(int32_t depth, float tvd) = 0;
    // The surveys are scanned again and the quick-view bar's captions follow.
    virtual void RescanSurveys() = 0;
    // The idle work composes the page image again.
    virtual void RecomposePage() = 0;
    // The custom tracks read the XRF file again, when they are shown.
    virtual void ReloadXrfTracks() = 0;

protected:
    ~ImportFollowUps() = default;
};
