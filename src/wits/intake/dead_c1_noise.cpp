#include "wits/intake/DeadC1Noise.h"

#include <algorithm>
#include <string>

#include "services/Notices.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"

namespace {

constexpr std::size_t kC1 = 1;
constexpr std::size_t kC2 = 2;
constexpr std::size_t kNc5 = 7;
constexpr float kNoiseBesideDeadC1 = 11;
constexpr int32_t kWarningLagStepFt = 10;

constexpr const char* kDeadC1Warning =
    "There is 0 C1 being read from %s.This is possibly an error, as there is %d U of C2, %d U "
    "of C3, %d U of C4 and %d U of C5 being read, but are being zeroed out as noise. Please "
    "verify that the instrument is correctly calibrated,or call your supervisor";

} // namespace

bool ClearDeadC1Noise(std::span<float> gasValues, int32_t lagDepth, std::string_view reader,
                      Notices& notices)
{
    if (gasValues.size() <= kNc5 || gasValues[kC1] > 0)
        return false;
    float heavier = 0;
    for (std::size_t k = kC2; k <= kNc5; ++k)
        heavier += gasValues[k];
    // The sum truncated is at least 11 exactly when the sum is: compared as read, an unreadable
    // (not-a-number) sum clears nothing and no sum is cut to fit a whole number first.
    if (!(heavier >= kNoiseBesideDeadC1))
        return false;
    const int c2 = Whole(gasValues[2]);
    const int c3 = Whole(gasValues[3]);
    const int c4 = Whole(gasValues[4] + gasValues[5]);
    const int c5 = Whole(gasValues[6] + gasValues[7]);
    std::fill(gasValues.begin() + kC2, gasValues.begin() + kNc5 + 1, 0.0f);
    if (lagDepth % kWarningLagStepFt != 0)
        return true;
    notices.ShowMessage(FormatText(kDeadC1Warning, std::string(reader).c_str(), c2, c3, c4, c5));
    notices.Journal("ZERO C1 ERROR");
    return true;
}
