// The custom curve values over records of any bytes: the first byte chooses the site profile,
// the switches and the count of feet, the next 20 the curve's label and the next 4 its scale
// minimum; the rest fills a band of depth, extended, mass-spectrometer and XRF records, which
// every id of the catalogue is evaluated over.
#include "FuzzSupport.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "app/LogWindow.h"
#include "curves/custom/CUSTOMDATA.h"
#include "curves/custom/CustomCurveCatalogue.h"
#include "wellfile/records/FITRECORD.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/records/XRFRECORD.h"
#include "wellfile/records/extRecord.h"

namespace {

constexpr int32_t kFuzzFeet = 8;
constexpr std::array<uint16_t, 4> kFuzzProfiles = {1, 21, 23, 110};

// Copies what is left of the input into the records, the rest of them staying zero.
template <class R>
void FillFrom(std::vector<R>& records, const uint8_t*& data, std::size_t& size)
{
    const std::size_t bytes = std::min(size, records.size() * sizeof(R));
    std::memcpy(reinterpret_cast<char*>(records.data()), data, bytes);
    data += bytes;
    size -= bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size < 25)
        return 0;
    LogWindow& w = fuzz::Window();
    w.startDepth = 5000;
    w.currentDepth = 5100;
    w.extStartDepth = 4900;
    w.fitStartDepth = 5000;
    w.fitEndDepth = 5100;
    w.scaleMode = 1;
    const uint8_t choice = data[0];
    w.siteProfile = kFuzzProfiles[choice & 3];
    w.features.massSpectrometer = (choice & 4) != 0;
    w.features.xrf = (choice & 8) != 0;
    w.acquisition.excludeIc5 = (choice & 16) != 0;
    const int32_t n = 1 + (choice >> 5);

    CUSTOMDATA state(w, w.PageGeometry(), 0);
    state.fitLastDepth = 5100;
    state.xrfLastDepth = 5100;
    CUSTOMTRACKENTRY& entry = state.drawTrack[0];
    std::memcpy(entry.label[0], data + 1, sizeof entry.label[0]);
    std::memcpy(&entry.Min[0], data + 21, sizeof entry.Min[0]);
    entry.fillAll = choice & 1;
    data += 25;
    size -= 25;

    std::vector<RECORD> records(kFuzzFeet / 2 + 2);
    std::vector<extRecord> ext(kFuzzFeet);
    std::vector<FITRECORD> fit(kFuzzFeet);
    std::vector<XRFRECORD> xrf(kFuzzFeet);
    FillFrom(records, data, size);
    FillFrom(ext, data, size);
    FillFrom(fit, data, size);
    FillFrom(xrf, data, size);
    std::array<std::vector<int32_t>, 4> classes;
    for (std::size_t s = 0; s < classes.size(); ++s) {
        classes[s].resize(kFuzzFeet + 10);
        state.pixlerClasses[s] = classes[s];
    }

    std::vector<float> values(kFuzzFeet + 1);
    for (uint16_t id = 0; id < custom_curve::kIds; ++id) {
        entry.Id[0] = id;
        (void)state.ComputeCurvePoints(values.data(), 0, 0, records.data(), ext.data(),
                                       fit.data(), xrf.data(), n);
    }
    return 0;
}
