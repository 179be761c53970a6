// Services of the curve store and the custom tracks that the log paint calls before they are
// built.
#include "app/LogWindow.h"
#include "curves/CUSTOMDATA.h"
#include "curves/Curves.h"

bool Curves::HasData() const
{
    // Not yet built: true when the store holds curve records.
    return false;
}

void Curves::DrawTracks(gfx::Canvas&, int32_t, int32_t, int32_t, int32_t, int32_t, int, int)
{
    // Not yet built: draws the e-log curve tracks of the page and keeps the drag points.
}

int32_t Curves::FirstDepth() const
{
    // Not yet built: the depth of the first loaded curve record.
    return 0;
}

int32_t Curves::LastDepth() const
{
    // Not yet built: the depth of the last loaded curve record.
    return 0;
}

int Curves::DrawDragPreview(gfx::Canvas&, int32_t, int32_t, int)
{
    // Not yet built: draws the first curve shifted by the drag in exclusive-or.
    return 0;
}

const void* Curves::RecordsFromDepth(int32_t) const
{
    // Not yet built: the curve records from a depth on.
    return nullptr;
}

void CUSTOMDATA::Draw(gfx::Canvas&, const RECORD*, const extRecord*, int32_t, int32_t, int32_t,
                      int32_t, int)
{
    // Not yet built: draws the custom tracks over the page or its new rows.
}

void CurveHost::LoadFitBuffer()
{
    // Not yet built: reads the well's mass-spectrometer records into the buffer.
}
