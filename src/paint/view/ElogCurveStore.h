#pragma once

#include <cstdint>
#include <string>

// What the e-log hook of a fine lithology row asks of the loaded e-log curves: the window's
// curve store, or a stand-in in tests.
class ElogCurveStore {
public:
    virtual ~ElogCurveStore() = default;
    // The depth of the last loaded curve record; records are indexed by depth.
    virtual int32_t LastDepth() const = 0;
    // The 96-byte curve records from the depth on; null when none.
    virtual const void* RecordsFromDepth(int32_t depth) const = 0;
    virtual bool CurvePenOn(int curve) const = 0;
};

// The well's loaded e-log curve file as a page reads it besides: the heading's curve file lines
// and the choice of the gamma scale.
class ElogCurveFile : public ElogCurveStore {
public:
    // The file holds curve records at all.
    virtual bool HasData() const = 0;
    virtual int32_t FirstDepth() const = 0;
    // The gamma curve's full scale, as an index of the gamma scales.
    virtual int GammaScaleIndex() const = 0;
    // The curve file as the heading names it.
    virtual std::string HeadingName() const = 0;
};
