// The demo well: a few thousand feet of varied, repeatable data written through the program's
// own well-file operations. `make_sample_well` writes the copy kept with the sources; an opening
// that falls back to the sample well makes it in the data folder when it is missing.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "wellfile/WellStore.h"
#include "platform/sys/FileWrite.h"
#include "wellfile/companions/SHOWREPORT.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/repair/RecordRepair.h"

namespace {

// A small linear congruential generator: the same well on every machine.
class Repeatable {
public:
    double Next()
    {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state_ >> 11) / static_cast<double>(1ULL << 53);
    }

private:
    uint64_t state_ = 20261214;
};

struct Formation {
    int32_t top;
    const char* name;
    const char* lithology;
    const char* description;
};

constexpr std::array<Formation, 6> kFormations = {{
    {2, "Surface", "70cl,30ss", "CLY gry sft sticky"},
    {600, "Marlow", "60sh,40ss", "SH gry-grn frm blky"},
    {1250, "Kestrel Sand", "80ss,20sh", "SS lt gry f-m gr sbrd"},
    {1800, "Upper Lime", "90ls,10sh", "LS crm-tan micxln frm"},
    {2300, "Dunmore Shale", "100sh", "SH dk gry-blk carb fis"},
    {2750, "Basal Sand", "70ss,30ls", "SS wh f gr calc cmt"},
}};

const Formation& FormationAt(int32_t depth)
{
    const Formation* found = &kFormations.front();
    for (const Formation& f : kFormations)
        if (depth >= f.top)
            found = &f;
    return *found;
}

// The well is vertical down to the kick-off, builds angle at 1 degree every 60 ft while it turns
// slowly south, and holds just short of horizontal once it lands: a lateral as deep as the well
// is made. Stations every 90 ft carry what a survey company reports, walked station to station
// by minimum curvature.
constexpr int32_t kKickOffDepth = 1500;
constexpr int32_t kStationSpacing = 90;
constexpr double kBuildFeetPerDegree = 60;
constexpr double kLandingInclination = 88;
constexpr double kSectionAzimuth = 135;
constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;

double InclinationAt(double md)
{
    return std::min((md - kKickOffDepth) / kBuildFeetPerDegree, kLandingInclination);
}

double AzimuthAt(double md) { return kSectionAzimuth + 0.5 * InclinationAt(md); }

class SurveyWalk {
public:
    void StoreStation(RECORD& r)
    {
        const double md = r.depth;
        const double i1 = InclinationAt(md_) * kRadiansPerDegree;
        const double a1 = AzimuthAt(md_) * kRadiansPerDegree;
        const double i2 = InclinationAt(md) * kRadiansPerDegree;
        const double a2 = AzimuthAt(md) * kRadiansPerDegree;
        const double cosDogLeg =
            std::cos(i2 - i1) - std::sin(i1) * std::sin(i2) * (1 - std::cos(a2 - a1));
        const double dogLeg = std::acos(std::clamp(cosDogLeg, -1.0, 1.0));
        const double ratio = dogLeg > 1e-9 ? 2 / dogLeg * std::tan(dogLeg / 2) : 1;
        const double half = (md - md_) / 2 * ratio;
        tvd_ += half * (std::cos(i1) + std::cos(i2));
        north_ += half * (std::sin(i1) * std::cos(a1) + std::sin(i2) * std::cos(a2));
        east_ += half * (std::sin(i1) * std::sin(a1) + std::sin(i2) * std::sin(a2));
        const double dogLegPer100 = dogLeg / kRadiansPerDegree * 100 / (md - md_);
        md_ = md;

        const double section = kSectionAzimuth * kRadiansPerDegree;
        r.surveyMd = static_cast<float>(md);
        r.surveyInclination = static_cast<float>(InclinationAt(md));
        r.surveyAzimuth = static_cast<float>(AzimuthAt(md));
        r.surveyTvd = static_cast<float>(tvd_);
        r.verticalSection =
            static_cast<float>(north_ * std::cos(section) + east_ * std::sin(section));
        r.dogLegSeverity = static_cast<float>(dogLegPer100);
    }

private:
    // The last station, starting from the vertical hole at the kick-off.
    double md_ = kKickOffDepth;
    double tvd_ = kKickOffDepth;
    double north_ = 0;
    double east_ = 0;
};

void FillRecord(RECORD& r, Repeatable& random, SurveyWalk& survey)
{
    const int32_t d = r.depth;
    const Formation& f = FormationAt(d);
    const bool sand = f.lithology[2] == 's' && f.lithology[3] == 's';
    const double base = sand ? 0.9 : 2.2;
    r.drillRateShallowFoot = static_cast<float>(base + 0.8 * std::sin(d / 37.0) + random.Next());
    r.drillRateDeepFoot = static_cast<float>(base + 0.8 * std::sin((d + 1) / 37.0) + random.Next());
    r.drillRateTwoFoot = (r.drillRateShallowFoot + r.drillRateDeepFoot) / 2;
    const double gas = 8 + 6 * std::sin(d / 113.0) + 4 * random.Next() + (sand ? 25 : 0) +
                       ((d > 1270 && d < 1300) ? 180 : 0);
    r.totalGas = static_cast<float>(gas);
    r.c1 = static_cast<float>(gas * 600);
    r.c2 = static_cast<float>(gas * 60);
    r.c3 = static_cast<float>(gas * 25);
    r.ic4 = static_cast<float>(gas * 6);
    r.nc4 = static_cast<float>(gas * 8);
    r.ic5 = static_cast<float>(gas * 2);
    r.mudWeightIn = d < 1500 ? 9.2f : 10.1f;
    r.mudWeightOut = r.mudWeightIn + 0.1f;
    r.temperature = static_cast<float>(80 + d / 60.0);
    r.rateScaleCode = (d > 2000 && d <= 2200) ? 2 : 1;
    r.gasScaleCode = 1;
    SetFixedText(r.lithology, f.lithology);
    if (d % 10 == 0)
        SetFixedText(r.description, f.description);
    if (d % 250 == 0)
        SetFixedText(r.note, FormatText("Circ btms up at %d ft", d));
    // Lag time grows with depth; the depth column shows it every 100 ft.
    r.carriedDrillValue = static_cast<float>(5 + d / 200.0);
    if (d % 30 == 0)
        r.rigEvent = 1;
    if (d == 1000)
        r.rigEvent = 3;
    if (d == 2400)
        r.rigEvent = 4;
    if ((d > 1900 && d <= 1940) || (d > 2500 && d <= 2530))
        r.slideFlag = 1;
    if (d >= kKickOffDepth && d % kStationSpacing == 0)
        survey.StoreStation(r);
}

bool WriteRecords(WellStore& w, int32_t endDepth, uint16_t profile)
{
    if (!w.CreateDepthFile(w.dvwPath, endDepth))
        return false;
    std::vector<RECORD> records(static_cast<std::size_t>(endDepth / 2) + 1);
    const int32_t count = endDepth / 2;
    if (w.ReadDepthRecords(records, w.dvwPath, 0, count) != count)
        return false;
    Repeatable random;
    SurveyWalk survey;
    // Record 0 keeps the identification text the create wrote.
    for (int32_t i = 1; i < count; ++i)
        FillRecord(records[static_cast<std::size_t>(i)], random, survey);
    // Written as an opening's repair leaves records, so that opening the well rewrites nothing.
    RecordRepairRules rules;
    rules.siteProfile = profile;
    (void)RepairDepthRecords(std::span<RECORD>(records).first(static_cast<std::size_t>(count)),
                             rules);
    return w.WriteDepthRecords(records, w.dvwPath, 0, count) == count;
}

void WriteCompanions(WellStore& w)
{
    WELLHEADER header{};
    SetFixedText(header.company, "Drevano Demo Operating");
    SetFixedText(header.wellName, "Demo No. 1");
    SetFixedText(header.county, "Harlan");
    SetFixedText(header.state, "TX");
    w.SaveWellHeader(header);
    // The settings carry the well's own span, as a close of the well stores it.
    WELLSETTINGS settings = DefaultWellSettings(0, 0);
    settings.fileStartDepth = w.startDepth;
    settings.currentDepth = w.currentDepth;
    (void)w.SaveWellSettings(settings);

    for (const Formation& f : kFormations) {
        if (f.top < 100)
            continue;
        TOPSEX top{};
        top.depth = f.top;
        top.number = static_cast<int32_t>(w.tops.size() + 1);
        SetFixedText(top.text, f.name);
        SetFixedText(top.menuName, f.name);
        w.tops.push_back(top);
    }
    w.SaveTops();

    std::vector<SHOWREPORT> shows(2);
    const std::array<std::array<int32_t, 2>, 2> intervals = {{{1270, 1300}, {2760, 2790}}};
    for (std::size_t i = 0; i < shows.size(); ++i) {
        shows[i].showNumber = static_cast<int16_t>(i + 1);
        SetFixedText(shows[i].well, "Demo No. 1");
        SetFixedText(shows[i].interval,
                     FormatText(" %5d to %5d", intervals[i][0], intervals[i][1]));
        SetFixedText(shows[i].porosity, "fair intergranular");
        SetFixedText(shows[i].fluorescence, "dull yel 40%");
    }
    w.SaveShows(shows, static_cast<int>(shows.size()));

    // A downtime report is a text file named for the well and the depth.
    (void)sys::ReplaceFile(w.wellFolder + w.wellBaseName + "-DT@2100.txt",
                           std::string_view("Rig repair: top drive, 6 hrs\n"));
}

} // namespace

int WellStore::MakeSampleWell(const std::string& path, int32_t endDepth)
{
    BeginWellFileName(path);
    startDepth = 2;
    currentDepth = endDepth;
    wellFileOpen = true;
    const bool written = WriteRecords(*this, endDepth, running_.InstalledSiteProfile()) &&
                         CreateExtFile(startDepth, endDepth);
    if (written)
        WriteCompanions(*this);
    wellFileOpen = false;
    return written ? 1 : 0;
}
