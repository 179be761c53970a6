#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace gfx {
class Canvas;
}
class LogWindow;
namespace paint {
class LogGeometry;
}

// The loaded gamma (e-log curve) file as the status panel names it.
struct GammaFile {
    std::string name;                     // file name and extension
    int32_t firstDepth = 0;
    int32_t lastDepth = 0;
};

// The curve file while its curves are loaded.
std::optional<GammaFile> LoadedGammaFile(const LogWindow& w);

// "GAMMA FILE= ..." at (x, y), text bottom-left, in the dc's font and colour.
void DrawGammaFileLine(gfx::Canvas& dc, const GammaFile& gamma, int32_t x, int32_t y);

// The full panel's gamma lines: a file that reaches more than 50 ft below the log is drawn in
// red and warned of two rows higher.
void DrawGammaFileLines(gfx::Canvas& dc, const LogWindow& w, const paint::LogGeometry& geometry,
                        const GammaFile& gamma);
