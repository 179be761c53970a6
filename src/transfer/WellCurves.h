#pragma once

#include <string>

// The open well's e-log curves as transfer meets them: the curve file it watches and loads once
// it appears or changes. The curves keep their own store; transfer only names the file.
class WellCurves {
public:
    // The curve file of the open well ("" while none is named).
    virtual std::string CurveFilePath() const = 0;
    virtual void SetCurveFilePath(const std::string& path) = 0;
    virtual bool CurvesLoaded() const = 0;
    // Loads the curve file in place of the curves loaded; 1 when loaded.
    virtual int LoadCurveFile(const std::string& path) = 0;
    // The log's scheme shows the gamma ray curve.
    virtual void SwitchOnGammaRay() = 0;

protected:
    ~WellCurves() = default;
};
