// The station read-out box of the horizontal view: the row under the right click with TVD and
// vertical section worked out between the stations around it.
#include <QLabel>

#include "app/LogWindow.h"
#include "horizontal/HorzDlg.h"
#include "wellfile/records/FormatText.h"

// A row of -1, which a right click left of the margin passes, or one past the rows in use leaves
// the box as it was, neither filled nor shown.
void HorzDlg::ShowStationInfo(int32_t row)
{
    const std::vector<HORZVIEWROW>& rows = path.rows;
    const auto shown = std::min<int32_t>(rowCount, static_cast<int32_t>(rows.size()));
    if (!stationInfo_ || row < 0 || row >= shown)
        return;
    const HORZVIEWROW& r = rows[static_cast<std::size_t>(row)];
    const float md = static_cast<float>(r.depth);
    // A TVD of 0 marks a row without a value of its own, so the search goes back to the nearest
    // row that has one, or stops at row 0.
    int32_t above = row;
    while (above > 0 && rows[static_cast<std::size_t>(above)].tvd == 0)
        --above;
    const HORZVIEWROW& s1 = rows[static_cast<std::size_t>(above)];
    const float m1 = static_cast<float>(s1.depth);
    float tvd = r.tvd;
    float vs = r.verticalSection;
    if (r.tvd == 0) {
        // Vertical section is estimated at half a unit per unit of MD past the row above: 100
        // there and 10 further on gives 105.
        vs = s1.verticalSection + (md - m1) * 0.5f;
        tvd = s1.tvd;
        int32_t below = row + 1;
        while (below < shown && rows[static_cast<std::size_t>(below)].tvd == 0)
            ++below;
        if (below < shown) {
            const HORZVIEWROW& s2 = rows[static_cast<std::size_t>(below)];
            const float m2 = static_cast<float>(s2.depth);
            // With TVD 900 at MD 1000 and 950 at MD 1100, a row at MD 1040 reads 900 + 40 * 50 /
            // 100 = 920. With no usable row below, the TVD above is kept; equal depths would
            // divide by zero.
            if (s2.tvd > 0 && m2 != m1)
                tvd = s1.tvd + (md - m1) * (s2.tvd - s1.tvd) / (m2 - m1);
        }
    }
    const auto kb = static_cast<int32_t>(owner.kbElevation);
    const std::string text = FormatText(
        " MD=%d (%d)\n INCL=%3.2f\n AZM=%3.2f\n TVD=%.2f (%.2f)\n  VS=%4.2f\n DLS=%.2f\n HW=%d\n"
        " TWO FT ROP=%2.1f MIN/FT",
        static_cast<int>(r.depth), static_cast<int>(kb - r.depth),
        static_cast<double>(r.inclination), static_cast<double>(r.azimuth),
        static_cast<double>(tvd), static_cast<double>(static_cast<float>(kb) - tvd),
        static_cast<double>(vs), static_cast<double>(r.dogLeg), static_cast<int>(r.totalGas),
        static_cast<double>(r.meanRate));
    stationInfo_->setText(QString::fromLatin1(text.c_str()));
    stationInfo_->show();
    stationInfo_->raise();
}
