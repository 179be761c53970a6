// The well block of the printed header: the well header's texts in eight labelled rows, in
// English or Spanish, then the "Created By" line, site profile 88's disclaimer and the three
// boxes the legend block fills.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "app/LogWindow.h"
#include "platform/gfx/Trunc.h"
#include "platform/gfx/Canvas.h"
#include "platform/sys/AsciiCase.h"
#include "print/header/PrintedHeader.h"
#include "wellfile/records/FixedText.h"

namespace {

// The labels of one language and where the two languages place them differently (in column
// units from the label column).
struct WellBlockLabels {
    const char* company;
    const char* well;
    const char* field;
    const char* county;
    const char* state;                    // English only
    const char* location;
    const char* spudDate;
    const char* dateLogged;
    const char* interval;
    const char* to;
    const char* loggers;
    const char* unitNumber;
    const char* rig;
    const char* geologist;
    const char* fileName;
    const char* engineer;
    int32_t rightLabelColumn;
    // English stops the county's underline at 58, short of the state label at 59; Spanish has no
    // state there and runs on to 72.
    int32_t countyValueEnd;
    int32_t intervalToColumn;
    int32_t datesToColumn;
    int32_t spudDateColumn;
};

// The five numbers fill the column fields in the order they are declared, so a new field must be
// added at the same place in both languages' tables.
constexpr WellBlockLabels kEnglishLabels{
    "COMPANY:", "WELL:", "FIELD:", "COUNTY:", "STATE:", "LOCATION:", "Spud Date:", "Date Logged:",
    "Interval Logged:", "To:", "Loggers:", "Unit No.:", "Rig:", "Geologist:", "Filename:",
    "Engineer:", 76, 58, 25, 29, 48};
constexpr WellBlockLabels kSpanishLabels{
    "COMPANIA :", "POZO:", "PAIS:", "ESTADO:", nullptr, "LOCACION:", "Fecha de Inico:",
    "Fecha de Registrado:", "Intervalo Registrado:", "Hasta:", "LOGGERS:", "UNIDAD N0:",
    "TALADRO:", "GEOLOGO:", "Nombre de Archivo:", "INGENIERO:", 75, 72, 28, 28, 44};

// The lines are already broken to length and are drawn one by one; DrawDisclaimer holds one
// vertical position for each, so a line added here needs one there.
constexpr std::array<const char*, 4> kDisclaimerLines = {
    "In giving interpretation of logs our employees will give the customer the benefit of their "
    "best judgement. Since all interpretations",
    "are opinions based on data received from varying drilling conditions, the employee can not, "
    "and we do not,guarantee the accuracy",
    "or correctness of any interpretation. We shall not be liable or responsible for any loss, "
    "cost, damages or expense whatsoever ",
    "incurred or sustained by the customer resulting from any interpretation made by any of our "
    "employees."};

constexpr uint16_t kCasingRecordProfile = 9;
constexpr uint16_t kInstrumentProfile = 21;
constexpr uint16_t kJobTypeProfile = 23;
constexpr uint16_t kFileNumberProfile = 5;
constexpr uint16_t kJobNumberProfile = 68;
constexpr uint16_t kDisclaimerProfile = 88;
constexpr uint16_t kShortSpacingProfile = 19;

// The block's drawing: each x is the label column plus a number of column units.
class WellBlock {
public:
    // Keeps references only, units_ pointing into the header itself, so the header and window must
    // outlive the block. The labels are constants and need no such care.
    WellBlock(PrintHost& host, LogWindow& w, gfx::Canvas& dc, PrintedHeader& header)
        : host_(host), w_(w), dc_(dc), header_(header), units_(header.units),
          labels_(header.spanish ? kSpanishLabels : kEnglishLabels)
    {
    }

    int32_t Draw(int32_t y)
    {
        const uint16_t profile = w_.siteProfile;
        const int32_t S = units_.lineStep;
        // The first row starts two line steps down for profile 9, one for profile 19 and three for
        // the others: with a step of 22 and y = 100 that is 144, 122 or 166.
        y += profile == kCasingRecordProfile ? 2 * S : profile == kShortSpacingProfile ? S : 3 * S;
        dc_.SetTextAlign({gfx::HAlign::Left, gfx::VAlign::Top});
        y = DrawRows(y);
        y = DrawAfterRows(y);
        return y;
    }

private:
    // Turns a column number into an x: with the label column at 50 and a column of 10, column 12
    // is 170.
    int32_t At(int32_t columns) const { return units_.labelX + columns * units_.column; }

    void Label(const char* text, int32_t columns, int32_t y, const gfx::Font& font)
    {
        host_.DrawHeaderText(dc_, text, font, At(columns), y, false, 0);
    }
    void Label(const char* text, int32_t columns, int32_t y)
    {
        Label(text, columns, y, header_.fonts.caption);
    }
    // A value underlined from its x to the end x; end 0 underlines the text alone.
    void ValueAt(std::string_view text, int32_t x, int32_t y, int32_t endX)
    {
        host_.DrawHeaderText(dc_, text, header_.fonts.heading, x, y, true, endX);
    }
    void Value(std::string_view text, int32_t columns, int32_t y, int32_t endColumns)
    {
        ValueAt(text, At(columns), y, At(endColumns));
    }
    void ValueToItsEnd(std::string_view text, int32_t columns, int32_t y)
    {
        // The raw 0 asks for an underline as long as the text. Value could not pass it on, since
        // it turns column 0 into the label column's x.
        ValueAt(text, At(columns), y, 0);
    }
    // The right-hand part of a row: label (in the side caption font when asked) and value.
    void RightPart(const char* label, std::string_view value, int32_t y, bool sideCaption)
    {
        // A null label leaves the value alone in its usual column, as for the second loggers line.
        if (label != nullptr)
            Label(label, labels_.rightLabelColumn, y,
                  sideCaption ? header_.fonts.sideCaption : header_.fonts.caption);
        ValueAt(value, At(87), y, RightValueEnd());
    }
    // The right-hand values end at their column, or inside the frame on a page compressed to a
    // narrower printable width.
    int32_t RightValueEnd() const
    {
        const int32_t end = At(110);
        // With column 110 at 1150, a right edge of 1100 and a width unit of 8, values end at 1096.
        // A right edge of 0 or less sets no limit.
        return header_.rightX > 0 ? std::min(end, header_.rightX - units_.width / 2) : end;
    }

    int32_t DrawRows(int32_t y)
    {
        // The record is only read here; y is the running position, and each row ends by moving it
        // one line step before the next begins.
        const WELLHEADER& h = header_.well;
        const WellBlockLabels& l = labels_;
        const int32_t S = units_.lineStep;
        const bool spanish = header_.spanish;

        Label(l.company, 0, y);
        Value(FixedText(h.company), 12, y, 72);
        y += S;

        Label(l.well, 0, y);
        Value(FixedText(h.wellName), 12, y, 72);
        // Spanish uses this place for the header's state field, which its third row leaves out;
        // the API number is then not printed in this block.
        if (spanish)
            RightPart("CAMPO:", FixedText(h.state), y, true);
        else
            RightPart("Api No.:", FixedText(h.apiNumber), y, true);
        y += S;

        Label(l.field, 0, y);
        Value(FixedText(h.field), 12, y, 35);
        Label(l.county, 35, y);
        Value(FixedText(h.county), 45, y, l.countyValueEnd);
        // A null label means the language has no state on this row, so the value is skipped along
        // with it.
        if (l.state != nullptr) {
            Label(l.state, 59, y);
            Value(FixedText(h.state), 66, y, 72);
        }
        RightPart(l.loggers, FixedText(h.loggers), y, true);
        y += S;

        Label(l.location, 0, y);
        Value(FixedText(h.location), 12, y, 72);
        RightPart(nullptr, FixedText(h.loggers2), y, false);
        y += S;

        // The second location line has no label; it continues the line above from the same column.
        Value(FixedText(h.location2), 12, y, 72);
        RightPart(l.geologist, FixedText(h.geologist), y, true);
        y += S;

        Label(l.interval, 0, y);
        Value(FixedText(h.startDepth), 20, y, 27);
        Label(l.to, l.intervalToColumn, y);
        Value(FixedText(h.endDepth), 34, y, 42);
        Label("G.L.:", 44, y);
        Value(FixedText(h.groundLevel), 49, y, 55);
        Label("K.B:", 57, y);
        Value(FixedText(h.kellyBushing), 62, y, 72);
        // This profile prints the engineer field as the instrument, with its label and value at
        // fixed columns in either language.
        if (w_.siteProfile == kInstrumentProfile) {
            Label("Instrument:", 76, y);
            ValueAt(FixedText(h.engineer), At(88), y, RightValueEnd());
        } else {
            RightPart(l.engineer, FixedText(h.engineer), y, false);
        }
        y += S;

        Label(l.dateLogged, 0, y);
        Value(FixedText(h.startDate), 20, y, 27);
        Label(l.to, l.datesToColumn, y);
        Value(FixedText(h.endDate), 34, y, 42);
        Label(l.spudDate, l.spudDateColumn, y);
        Value(FixedText(h.spudDate), 62, y, 72);
        RightPart(l.unitNumber, FixedText(h.unitNumber), y, true);
        y += S;

        return DrawFileRow(y);
    }

    // Row 8: the file name, the casing record of site profile 9, the file or job number and
    // the rig.
    int32_t DrawFileRow(int32_t y)
    {
        // Not const, unlike in DrawRows: the lower-case name is written into the header's own
        // record, so whoever reads this PrintedHeader afterwards sees it lowered too.
        WELLHEADER& h = header_.well;
        const uint16_t profile = w_.siteProfile;
        const int32_t S = units_.lineStep;
        // The header prints the file name in lower case; the file keeps its own.
        SetFixedText(h.fileName, sys::LowerAscii(FixedText(h.fileName)));
        Label(labels_.fileName, 0, y);
        Value(FixedText(h.fileName), 20, y, 72);
        // The casing record adds two lines below the file name and moves y past them. With y at
        // 500 and a step of 22 they stand at 522 and 544, the rig goes to 566 and the method
        // returns 588.
        if (profile == kCasingRecordProfile) {
            y += S;
            Label("Csg Record:", 0, y);
            ValueToItsEnd(FixedText(h.loggers), 12, y);
            Label("", 0, y + S);
            ValueAt(FixedText(h.loggers2), At(12), y + S, 80 * units_.column);
            y += 2 * S;
        }
        // Both profiles print the same fileNumber field and differ only in the label.
        if (profile == kJobNumberProfile || profile == kFileNumberProfile) {
            Label(profile == kJobNumberProfile ? "Job No:" : "FileNo:", 28, y);
            ValueToItsEnd(FixedText(h.fileNumber), 36, y);
        }
        // Uses y as the casing record left it, so for profile 9 the rig stands three steps below
        // the file name.
        RightPart(labels_.rig, FixedText(h.rig), y, true);
        return y + S;
    }

    int32_t DrawAfterRows(int32_t y)
    {
        const WELLHEADER& h = header_.well;
        const uint16_t profile = w_.siteProfile;
        const int32_t U = units_.row;
        const int32_t L = units_.left;
        // Profiles 68 and 23 share the phoneNumbers field under different labels. Neither line
        // moves y, so the returned position is the same with or without them.
        if (profile == kJobNumberProfile) {
            Label("Phone Numbers:", 0, y);
            ValueToItsEnd(FixedText(h.phoneNumbers), 20, y);
        } else if (profile == kJobTypeProfile) {
            Label("Job Type:", 0, y);
            ValueAt(FixedText(h.phoneNumbers), 14 * units_.column, y, At(72));
        }
        // The offsets from the left edge are fixed and do not scale with the column unit. Profile
        // 68 overrides them with a place beside the gas track and takes the English wording even
        // on a Spanish header.
        int32_t createdX = header_.spanish ? L + 12 : L + 100;
        if (profile == kJobNumberProfile)
            createdX = w_.printGasTrackX + 10;
        host_.DrawHeaderText(dc_,
                             header_.spanish && profile != kJobNumberProfile ? "Creado por Drevano"
                                                                             : "Created By Drevano",
                             header_.fonts.label, createdX, y + 3 * U, false, 0);
        // Drawn after the credit line, which is placed from the y that the rows returned.
        if (profile == kDisclaimerProfile)
            y = DrawDisclaimer(y);
        return y;
    }

    int32_t DrawDisclaimer(int32_t y)
    {
        const int32_t U = units_.row;
        const int32_t S = units_.lineStep;
        // Goes back two line steps so that the box stands beside the last rows, from column 43 to
        // the right edge. With y = 600, a step of 22 and a row unit of 10, y0 is 556 and the box
        // runs from 582 to 656.
        const int32_t y0 = y - 2 * S;
        dc_.SetPen(header_.pens.heavy);
        dc_.Rectangle({At(43), Trunc(y0 + 2.6 * U), header_.rightX, y0 + 10 * U});
        // Read with the same index as kDisclaimerLines, in line steps below y0: for y0 = 556 and a
        // step of 22 the lines stand at 586, 600, 613 and 626.
        constexpr std::array<double, 4> kLineSteps = {1.4, 2, 2.6, 3.2};
        for (std::size_t i = 0; i < kDisclaimerLines.size(); ++i)
            host_.DrawHeaderText(dc_, kDisclaimerLines[i], header_.fonts.note, At(44),
                                 Trunc(y0 + kLineSteps[i] * S), false, 0);
        // Undoes the step back, so the disclaimer leaves the caller's y as it was.
        return y0 + 2 * S;
    }

    PrintHost& host_;
    LogWindow& w_;
    gfx::Canvas& dc_;
    // Writable because the file name is lowered in it.
    PrintedHeader& header_;
    const HeaderUnits& units_;
    const WellBlockLabels& labels_;
};

} // namespace

int32_t PrintHost::DrawWellBlock(gfx::Canvas& dc, PrintedHeader& header, int32_t y)
{
    // The block object lasts for this one call; the y it returns is where the drawing below the
    // rows goes on.
    return WellBlock(*this, win(), dc, header).Draw(y);
}

int32_t PrintHost::DrawLegendBoxes(gfx::Canvas& dc, const PrintedHeader& header, int32_t y)
{
    const HeaderUnits& u = header.units;
    // The gap above the boxes is 1.2 line steps for profile 19 and two for the others: with a step
    // of 22, 26 or 44.
    y += win().siteProfile == kShortSpacingProfile ? Trunc(1.2 * u.lineStep) : 2 * u.lineStep;
    const int32_t top = y - 3;
    const int32_t bottom = y + Trunc(39.5 * u.row);
    const int32_t L = u.left;
    const int32_t D = u.column;
    dc.SetPen(header.pens.heavy);
    // Neighbouring boxes share an edge, at columns 34 and 70 from the left edge, so a changed
    // width must be changed in both calls. The last box ends at the header's right edge, whatever
    // the column unit.
    dc.Rectangle({L, top, L + 34 * D, bottom});
    dc.Rectangle({L + 34 * D, top, L + 70 * D, bottom});
    dc.Rectangle({L + 70 * D, top, header.rightX, bottom});
    dc.SetPen(header.pens.medium);
    // This y already includes the gap and lies 3 below the boxes' top edge, so the contents can
    // start from it; the medium pen is left selected.
    return y;
}
