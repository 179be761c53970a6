#pragma once

// Traits of the site profiles that more than one part of the program tests: each is answered
// from one list, so a profile that changes a trait changes it everywhere.
enum class ProfileTrait {
    SandShaleLayout,      // the sand and shale track; no gas-as-percent item
    NoShowsTrack,         // the shows track is never drawn
    HotwireChoice,        // the hot-wire total is the user's option, not always on
    PercentGasFormat,     // chromatograph gas in percent on logarithmic scales, alternate format
    DescriptionsAlwaysOn, // the description column cannot be switched off
    HdCaTrack,            // the hardness and calcimeter track is always drawn
    KdConnectionLabel,    // connections are labelled "KD"
    SpanishHeader,        // the log header is in Spanish
    Narrow,               // the window starts narrow, as on a small screen
    HalfUnitGrid,         // rate and FLU grid lines every half unit, the 0.9-unit gas grid
    RawGasComponents,     // the alternative gas layout draws the raw component scales
    PercentReportGases,   // the older morning report shows the chromatographs in percent
    CompanyInfoHeader,    // the well's header file holds the company-info record
    NoOwnCurveFile,       // no curve file counts as the well's own, whatever its name
    ShowGasPercentRopFph, // new shows write the chromatographs in percent and ROP in ft/hr
    VarianTextExport,     // "Save Reports As Text" writes the chromatograph table instead
    EndOfWellSummary,     // the end-of-well report in its summary layout
    SecondHeaderStyle,    // the layout prints its header in the second style (its fonts)
};

bool ProfileHas(int profile, ProfileTrait trait);
