// The e-log lithology: one depth's gamma, porosity separation and PE read as a lithology text
// through the windows of the well's e-log lithology setup.
#include "litho/ElogLithology.h"

#include "litho/LithoPainter.h"
#include "wellfile/records/CURVERECORD.h"

namespace {

// Windows include both ends; a few PE tests leave the ends out.
bool PeWithin(ElogLithologyLimits rock, float pe)
{
    return rock.peMin <= pe && pe <= rock.peMax;
}

bool PeStrictlyWithin(ElogLithologyLimits rock, float pe)
{
    return rock.peMin < pe && pe < rock.peMax;
}

bool SeparationWithin(ElogLithologyLimits rock, float separation)
{
    return rock.separationMin <= separation && separation <= rock.separationMax;
}

// Gamma above the shale cut-off: sandstone, limestone or dolomite that is shaly when the PE
// confirms the rock, else shale that the separation calls sandy, limy or dolomitic.
const char* ShalyRock(const ELOGLITHSETUP& setup, float gamma, float separation, float pe)
{
    struct ShalyReading {
        ElogLithologyLimits rock;
        const char* confirmedByPe;
        const char* bySeparationOnly;
    };
    const ShalyReading readings[] = {
        {setup.sand, "108SS", "102SH"},
        {setup.lime, "108LS", "104SH"},
        {setup.dolomite, "108DOL", "101SH"},
    };
    for (const ShalyReading& reading : readings) {
        const bool peFits = PeWithin(reading.rock, pe);
        if (peFits || SeparationWithin(reading.rock, separation))
            return peFits ? reading.confirmedByPe : reading.bySeparationOnly;
    }
    return gamma > setup.shale.gammaMax ? "100CS" : "100SH";
}

// Gamma at or below the shale cut-off.
const char* CleanRock(const ELOGLITHSETUP& setup, float gamma, float separation, float pe)
{
    const ElogLithologyLimits lime = setup.lime;
    if (PeWithin(lime, pe) || SeparationWithin(lime, separation)) {
        if (gamma > lime.gammaMax)
            return "108LS";
        return separation < 0 ? "105LS" : "100LS";
    }
    const ElogLithologyLimits sand = setup.sand;
    if (PeWithin(sand, pe) || SeparationWithin(sand, separation))
        return gamma > sand.gammaMax ? "108ss" : "100ss";
    const ElogLithologyLimits dolomite = setup.dolomite;
    if (PeStrictlyWithin(dolomite, pe) || SeparationWithin(dolomite, separation)) {
        const bool shaly = gamma > dolomite.gammaMax && separation > dolomite.separationMax;
        return shaly ? "100sh" : "100dol";
    }
    // A separation in the limestone window was read as limestone above, so a PE in the anhydrite
    // window means anhydrite, when that window was set at all.
    const ElogLithologyLimits anhydrite = setup.anhydrite;
    if (PeWithin(anhydrite, pe))
        return anhydrite.peMin > 0 && anhydrite.peMax > 0 ? "100AN" : "100bl";
    if (PeStrictlyWithin(setup.chert, pe))
        return "100cht";
    return "100bl";
}

} // namespace

float ElogPorositySeparation(const CURVERECORD& curve)
{
    float separation =
        curve.values[curve_value::kNeutronPorosity] - curve.values[curve_value::kDensityPorosity];
    if (-1.0f < separation && separation < 1.0f)
        separation *= 100.0f;
    return separation;
}

std::string LithoPainter::InterpretElogLithology(const RECORD&, const CURVERECORD& curve)
{
    const float gamma = curve.values[curve_value::kGamma];
    const float pe = curve.values[curve_value::kPhotoElectric];
    // A PE between 0 and 1 is coal, whatever else the curves say.
    if (0.0f < pe && pe < 1.0f)
        return "100CO";
    const float separation = ElogPorositySeparation(curve);
    if (gamma > elogLithologySetup.shale.gammaMin)
        return ShalyRock(elogLithologySetup, gamma, separation, pe);
    return CleanRock(elogLithologySetup, gamma, separation, pe);
}
