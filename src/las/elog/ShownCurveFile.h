// las/elog: what the e-log import and the curve file choice ask of the curves the log shows.
#pragma once

#include <string>

// The curve file the log's e-log tracks show, as the imports meet it: its path, whether it is
// the well's own, loading it, an empty curve set for an import to read a LAS file's curves into,
// and the scheme's gamma ray track. The curves keep their own store; las names the file.
class ShownCurveFile {
public:
    // The curve file of the open well ("" while none is named).
    virtual std::string CurveFilePath() const = 0;
    virtual void SetCurveFilePath(const std::string& path) = 0;
    // Loads the curve file in place of the curves loaded; 1 when loaded.
    virtual int LoadCurveFile(const std::string& path) = 0;
    // Judges whether the curve file at path is the well's own and keeps the answer for the log;
    // answers it.
    virtual bool KeepOwnCurveFile(const std::string& path) = 0;
    // Takes an empty curve set as the loaded curves.
    virtual void HoldEmptyCurveSet() = 0;
    // The log's scheme shows the gamma ray curve.
    virtual void SwitchOnSchemeGammaRay() = 0;

protected:
    ~ShownCurveFile() = default;
};
