// A site profile with no print layout of its own prints the standard log: its page carries the
// rate track, the depth numbers and the gas track where the standard profile's does, at a
// coarse and a fine resolution.
#include <string>
#include <vector>

#include "PrintedDemoPages.h"

namespace {

class PrintedProfiles : public PrintedDemoPages {
protected:
    // The dark pixels of a band of the page's rows between two x.
    static int Ink(const Page& page, int32_t left, int32_t right)
    {
        const int32_t top = 20 * page.rowHeight;
        const QImage part = page.Part(QRect(left, top, right - left, 20 * page.rowHeight));
        int ink = 0;
        for (int y = 0; y < part.height(); ++y)
            for (int x = 0; x < part.width(); ++x)
                ink += part.constScanLine(y)[x] < 128 ? 1 : 0;
        return ink;
    }
};

TEST_F(PrintedProfiles, AProfileWithoutAPrintLayoutPrintsTheStandardTracks)
{
    for (const int dotsPerInch : {300, 1200}) {
        const Page& standard = Printed({Paper::Letter, dotsPerInch, 1, 2000, 2400});
        for (const uint16_t profile : {uint16_t{8}, uint16_t{16}, uint16_t{60}}) {
            SCOPED_TRACE(std::to_string(profile) + " at " + std::to_string(dotsPerInch));
            Job job{Paper::Letter, dotsPerInch, 1, 2000, 2400};
            job.siteProfile = profile;
            const Page& page = Printed(job);
            // Profile 16 keeps its own screen layout's lead; the others take the standard's.
            if (profile != 16)
                EXPECT_EQ(page.rateTrackX, standard.rateTrackX);
            ASSERT_GT(page.depthTrackX, page.rateTrackX + 10 * page.widthUnit);
            ASSERT_GT(page.gasTrackX, page.depthTrackX + 10 * page.widthUnit);
            // Depth numbers between the rate and the gas tracks, the simple columns' short ones
            // ("2100" or "00") among them.
            int numbers = 0;
            for (const PdfWordBox& word : page.words)
                if (word.xMin > page.rateTrackX && word.xMax < page.gasTrackX &&
                    !word.text.empty() && word.text.find_first_not_of("0123456789") ==
                                              std::string::npos)
                    ++numbers;
            EXPECT_GE(numbers, 4) << "depth numbers";
            // The rate and gas curves ink their tracks about as much as the standard page's.
            const int rate = Ink(page, page.rateTrackX, page.depthTrackX);
            const int gas = Ink(page, page.gasTrackX, page.gasTrackRight);
            EXPECT_GT(rate, Ink(standard, standard.rateTrackX, standard.depthTrackX) / 2);
            EXPECT_GT(gas, Ink(standard, standard.gasTrackX, standard.gasTrackRight) / 2);
        }
    }
}

} // namespace
