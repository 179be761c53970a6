// The printed header's legend block: abbreviations, lithology symbols, accessories, mud data
// and modifiers below the well block.
#include <array>
#include <string>

#include "app/LogWindow.h"
#include "platform/gfx/Trunc.h"
#include "platform/gfx/Canvas.h"
#include "platform/sys/NoCase.h"
#include "print/header/PrintedHeader.h"
#include "wellfile/records/FixedText.h"

namespace legend_block {

// Lays out the legend from constant tables: fourteen rows of abbreviations and lithology boxes,
// then mud data abbreviations and modifier symbols placed upwards from the last row. A short-lived
// object holds the canvas, the window and the header's units, and one call draws everything and
// returns the y where the next band starts. The row loop records two heights that the second part
// depends on, so the rows have to be drawn first. Texts come in English and Spanish pairs, picked
// by one language index.
constexpr uint16_t kGasAtConnectionProfile = 23;
constexpr uint16_t kNoStainProfile = 5;
constexpr uint16_t kDescriptionMudDataProfile = 78;
constexpr int kRowCount = 14;
// Counted from 1, while kRows is indexed from 0: custom lithology 1 stands beside kRows[7] and
// number 6 beside kRows[12].
constexpr int kCustomFirstRow = 8;        // custom lithologies 1 to 6 fill rows 8 to 13

constexpr gfx::Color kYellow = gfx::Rgb(255, 255, 0);

// When a box is filled: in colour only, always, or not drawn at all without colour printing.
enum class BoxRule { Listed, Always, ColourOnly };

// Where a box's colour comes from.
struct BoxColour {
    enum class From { Fixed, Fill, Item } from = From::Fixed;
    int index = 0;                        // fill colour 1 to 7 or colour item
    gfx::Color fixed = gfx::kWhite;
};
constexpr BoxColour Fixed(gfx::Color c) { return {BoxColour::From::Fixed, 0, c}; }
// n counts from 1 and ColourOf subtracts 1, so Fill(0) would read before the first fill. Item's
// number is used as the colour table index unchanged.
constexpr BoxColour Fill(int n) { return {BoxColour::From::Fill, n, 0}; }
constexpr BoxColour Item(int n) { return {BoxColour::From::Item, n, 0}; }

// The trailing members have defaults so that a table row can stop early: an entry that ends at its
// colour gets a heavy outline, no drop and the Listed rule. Only the right column is tested for a
// null name; the middle one is drawn unconditionally and needs both names.
struct LithologyEntry {
    int symbol = 0;                       // legend symbol type; 0 draws none
    const char* english = nullptr;        // null: the row has no entry in this column
    const char* spanish = nullptr;
    BoxColour colour;
    BoxRule rule = BoxRule::Listed;
    bool finePen = false;                 // the lighter rocks have a fine outline
    double symbolDrop = 0;                // the symbol's drop below the row, in row units
};

// DrawRow tests only the first English abbreviation, so a row fills all four texts or leaves them
// all null.
struct LegendRow {
    const char* abbreviations[2][2];      // [first, second][English, Spanish]
    LithologyEntry middle;
    LithologyEntry right;
};

// The order here is the order on paper. Rows at index 7 to 12 leave the right entry empty because
// a custom lithology takes that place, and an entry put there would not be drawn. The table must
// fill all kRowCount rows, since a missing one would compile and leave a null middle name.
constexpr std::array<LegendRow, kRowCount> kRows = {{
    {{{"NB...New Bit", "NB--Nuevo Bit"}, {"DST...Drill Stem Test", "DST--Prueba de Perforacion"}},
     {3, "Anhydrite", "Anhidrita", Fill(6), BoxRule::Always},
     {10, "Salt", "Sal", Fill(7), BoxRule::Always}},
    {{{"CO--Circ Out", "CO--Circ Out"}, {"DS...Directional Survey", "DS--Encuesta Directa"}},
     {2, "Sandstone", "Arenisca", Fixed(kYellow)},
     {16, "Bentonite", "Bentonita", Fill(5)}},
    {{{"NR...No Returns", "NR--No Devuelve"}, {"CG...Connection gas", "CG--Gas de Conexion"}},
     {22, "Carb Sh", "Carb Esquisto", Fill(5), BoxRule::Always},
     {8, "Shale", "Esquisto", Fill(5)}},
    {{{"TG...Trip Gas", "TG--Gas de Viaje"},
      {"LAT...Logged After Trip", "LAT--Regist. despues del Viaje"}},
     {2, "Cement", "Cemento", Fill(5), BoxRule::Listed, true},
     {6, "Siltstone", "Limolita", Fill(4), BoxRule::Listed, true}},
    {{{"WOB...Wt on Bit", "WOB--Wt es Bit"}, {"PP...Pump Pressure", "PP--Presion de la Bomba"}},
     {4, "Chalk", "Tiza", Fixed(gfx::kWhite), BoxRule::Listed, true},
     {28, " Org Sh", "Org Esquisto", Item(45), BoxRule::Listed, true}},
    {{{"RPM...Rev/Min", "RPM--Rev/Min"}, {"SPM...Strokes/Min", "SPM--Trazos por Minuto"}},
     {5, "Chert", "Chert", Fill(3)},
     {24, "Quartz Wash", "Cuarzo Lavar", Fixed(kYellow)}},
    {{{"SG...Survey Gas", "SG--Encuesta Gas "}, {"DTG...Down Time Gas", "DTG--Abajo Hora Gas "}},
     {0, "Coal", "Carbon", Fixed(gfx::kBlack), BoxRule::Always, true},
     {37, "VOLC", "Volcanes", Fixed(gfx::kWhite), BoxRule::Listed, true, 0.1}},
    {{}, {12, "Congl", "Conglomerado", Fixed(kYellow)}, {}},
    {{}, {1, "Dolomite", "Dolomita", Fill(1)}, {}},
    {{}, {11, "Granite", "Granito", Fixed(gfx::kRed), BoxRule::Listed, true}, {}},
    {{}, {29, "Green Sh", "Esquisto Verde", Item(46)}, {}},
    {{}, {23, "Granite Wash", "Lavado de Granito", Fixed(gfx::kRed)}, {}},
    {{}, {4, "Limestone", "Caliza", Fill(2)}, {}},
    {{}, {27, "Red Sh", "Esquisto Rojo", Item(44), BoxRule::ColourOnly}, {}},
}};

// Custom lithologies 1 and 4 have no box without colour printing.
constexpr std::array<bool, colour_item::kCustomLithologyCount> kCustomColourOnly = {
    true, false, false, true, false, false};

struct MudRow {
    const char* a[2];
    const char* b[2];
};
// The order matters: for profile 78 the first row stays in the usual columns, the next two move
// beside the description track and the last is left out.
constexpr std::array<MudRow, 4> kMudRows = {{
    {{"WT..Weight", "WT..Peso"}, {"V..Viscosity", "V..Viscosidad"}},
    {{"PH..Acidity", "PH..Acidez"}, {"F..Filtrate", "F..Ordenado Por"}},
    {{"CHL..Chlorides", "CHL..Cloruros"}, {"SC..Solids Content", "SC..Solidos"}},
    {{"PV..Plastic Vis", "PV..Vis de Plastico"}, {"YP..Yield Point", "YP..Limite Elastico"}},
}};

// A modifier's box, symbol and name in D from the left margin, on the first or second row.
struct ModifierKey {
    int row;
    // The box is 4 D wide, the symbol starts 1 D inside it and the name 1 D after it. With boxLeft
    // 71 the box spans 71 to 75 and the name starts at 76, which leaves 8 D before the next box at
    // 84.
    int boxLeft;
    int symbol;
    const char* english;
    const char* spanish;
};
constexpr std::array<ModifierKey, 5> kModifiers = {{
    {0, 71, 13, "Glauconite", "Glauconita"},
    {0, 84, 17, "Pyrite", "Pirita"},
    {0, 94, 15, "Fossils", "Fosiles"},
    {1, 71, 14, "Oolites", "Oolitos"},
    {1, 83, 25, "Fractures", "Fracturas"},
}};

constexpr gfx::TextAlign kLeftTop{gfx::HAlign::Left, gfx::VAlign::Top};

// Holds references only, so the window, canvas and header must outlive it. The pen, font and text
// alignment it selects stay selected afterwards; the brush is put back after each change.
class LegendBlock {
public:
    LegendBlock(LogWindow& w, gfx::Canvas& dc, PrintedHeader& header)
        : w_(w), dc_(dc), header_(header), u_(header.units), U_(u_.row), D_(u_.column),
          S_(u_.lineStep), L_(u_.left), X0_(u_.labelX), lang_(header.spanish ? 1 : 0)
    {
    }

    // Returns the y for the band below the legend. Alignment and pen are set first because the
    // captions are placed by their left top corner and their underlines are drawn with the current
    // pen.
    int32_t Draw(int32_t y)
    {
        dc_.SetTextAlign(kLeftTop);
        dc_.SetPen(header_.pens.fine);
        const int32_t y1 = Trunc(y + 0.5 * S_);
        const gfx::Font& caption = header_.fonts.caption;
        w_.DrawHeaderText(dc_, lang_ ? "Abreviaturas" : "Abbreviations", caption, X0_ + 8 * D_,
                          Trunc(y1 + 0.2 * U_), true, 0);
        w_.DrawHeaderText(dc_, lang_ ? "Simbolos de Litholo" : "Lithology Symbols", caption,
                          X0_ + 42 * D_, Trunc(y1 + 0.2 * U_), true, 0);

        int32_t r = Trunc(y1 + 1.3 * S_);
        const int32_t r1 = r;
        int32_t r8 = r;
        int32_t r14 = r;
        for (int i = 0; i < kRowCount; ++i) {
            DrawRow(i, r);
            if (i == 0) {
                // DrawRow has just selected the unit font and the picture legend is passed no
                // font, so the caption font is selected between the two calls.
                dc_.SetFont(caption);
                w_.DrawAccessoryPictureLegend(dc_, L_ + 70 * D_, Trunc(r1 - 0.4 * S_));
            }
            // This lands on the next row, index 7, the first without abbreviations. Profile 5 puts
            // its own extra line on that same row through r8, and the two cannot meet because the
            // profiles differ.
            if (i == 6 && w_.siteProfile == kGasAtConnectionProfile)
                w_.DrawHeaderText(dc_, "GVC...Gas Value At Connection", header_.fonts.unit, X0_,
                                  Trunc(r + 0.7 * S_), false, 0);
            if (i == kCustomFirstRow - 1)
                r8 = r;
            // Taken before the step, so after the loop r14 is the top of the last row drawn, not
            // the row after it.
            r14 = r;
            // Each step truncates and the loss adds up: with S_ 45 a row advances 31 rather than
            // 31.5, and the last row lies 403 below the first instead of 409.
            r = Trunc(r + 0.7 * S_);
        }
        return DrawMudDataAndModifiers(r8, r14);
    }

private:
    void DrawRow(int index, int32_t r)
    {
        const LegendRow& row = kRows[static_cast<std::size_t>(index)];
        const gfx::Font& unit = header_.fonts.unit;
        if (row.abbreviations[0][0] != nullptr) {
            // Spanish starts both columns further left: with D_ 10 they begin at X0_ - 16 and X0_
            // + 116, against X0_ and X0_ + 130 in English.
            const int32_t first = lang_ ? X0_ - Trunc(1.6 * D_) : X0_;
            const int32_t second = lang_ ? Trunc(X0_ + 11.6 * D_) : X0_ + 13 * D_;
            w_.DrawHeaderText(dc_, row.abbreviations[0][lang_], unit, first, r, false, 0);
            w_.DrawHeaderText(dc_, row.abbreviations[1][lang_], unit, second, r, false, 0);
        }
        DrawEntry(row.middle, 35, r);
        // Index 7 gives 0 and index 12 gives 5; index 6 gives -1 and index 13 gives 6, and both of
        // those fall through to the table's own right entry.
        const int custom = index + 1 - kCustomFirstRow;
        if (custom >= 0 && custom < colour_item::kCustomLithologyCount)
            DrawCustomEntry(custom, r);
        else if (row.right.english != nullptr)
            DrawEntry(row.right, 54, r);
    }

    gfx::Color ColourOf(const BoxColour& c) const
    {
        switch (c.from) {
        case BoxColour::From::Fill: return header_.fills[static_cast<std::size_t>(c.index - 1)];
        case BoxColour::From::Item: return w_.colourTable[c.index].colour;
        case BoxColour::From::Fixed: break;
        }
        return c.fixed;
    }

    // The entry's box from column D along: filled with its colour, or outlined with the current
    // brush when printing without colour.
    void DrawBox(int column, int32_t r, gfx::Color colour, BoxRule rule, bool finePen)
    {
        const bool colourPrint = w_.PrintInColour();
        // Only the box is dropped: the callers still draw the symbol and the name, and the pen
        // stays as it was.
        if (rule == BoxRule::ColourOnly && !colourPrint)
            return;
        // The pen is not put back, so the symbol that the callers draw next finds the box's pen
        // selected.
        dc_.SetPen(finePen ? header_.pens.fine : header_.pens.heavy);
        const gfx::Rect box{L_ + column * D_, r, L_ + (column + 5) * D_, r + U_};
        if (colourPrint || rule == BoxRule::Always) {
            const gfx::Brush entryBrush = dc_.SetBrush(gfx::Brush::Solid(colour));
            dc_.Rectangle(box);
            dc_.SetBrush(entryBrush);
            return;
        }
        dc_.Rectangle(box);
    }

    void DrawEntry(const LithologyEntry& entry, int column, int32_t r)
    {
        // The box goes first because a filled one would cover the symbol. For column 35 the box
        // spans 35 to 40 D, the symbol starts at 36 and the name at 41.
        DrawBox(column, r, ColourOf(entry.colour), entry.rule, entry.finePen);
        if (entry.symbol != 0)
            w_.DrawLegendSymbol(dc_, static_cast<uint32_t>(entry.symbol), L_ + (column + 1) * D_,
                                r + Trunc(entry.symbolDrop * U_), D_);
        w_.DrawHeaderText(dc_, lang_ ? entry.spanish : entry.english, header_.fonts.unit,
                          L_ + (column + 6) * D_, r, false, 0);
    }

    // Custom lithology 0 to 5 from its colour item: its colour, name and symbol.
    void DrawCustomEntry(int custom, int32_t r)
    {
        const COLORITEM& item = w_.colourTable[colour_item::kCustomLithology1 + custom];
        DrawBox(54, r, item.colour,
                kCustomColourOnly[static_cast<std::size_t>(custom)] ? BoxRule::ColourOnly
                                                                     : BoxRule::Listed,
                false);
        const std::string name(FixedText(item.name));
        // A custom lithology named NS in any case gets no rock symbol, but an accessory symbol,
        // tested first, is drawn all the same.
        const bool noSample = sys::EqualsNoCase(name, "NS");
        const int32_t symbolX = L_ + 55 * D_;
        if (item.lithologySymbol >= 1) {
            // An accessory stands for the rock: drawn twice across the box.
            w_.DrawAccessorySymbol(dc_, item.lithologySymbol, symbolX, r, D_);
            w_.DrawAccessorySymbol(dc_, item.lithologySymbol, Trunc(L_ + 57.5 * D_), r, D_);
        } else if (!noSample) {
            // Custom lithologies 1 to 6 use the consecutive symbol types 30 to 35.
            w_.DrawLegendSymbol(dc_, static_cast<uint32_t>(30 + custom), symbolX, r, D_);
        }
        const gfx::Font& unit = header_.fonts.unit;
        // Only the sixth spells the text out, inside the box where the symbol would start. Any
        // other one named NS shows its name as it stands, beside the box.
        if (custom == colour_item::kCustomLithologyCount - 1 && noSample) {
            w_.DrawHeaderText(dc_, "NO SAMPLE", unit, symbolX, r, false, 0);
            return;
        }
        const std::string shown = name.empty() ? "Cust Sh" + std::to_string(custom + 1) : name;
        w_.DrawHeaderText(dc_, shown, unit, L_ + 60 * D_, r, false, 0);
    }

    // The mud-data abbreviations and the modifier key above row 14; the band's top. r8 is the
    // first row without abbreviations.
    int32_t DrawMudDataAndModifiers(int32_t r8, int32_t r14)
    {
        const uint16_t profile = w_.siteProfile;
        const gfx::Font& unit = header_.fonts.unit;
        const gfx::Font& caption = header_.fonts.caption;
        // The block is measured upwards from the last row. With S_ 50 and r14 1000, a is 970, b
        // 940 and m 840; the mud rows then fall at 915, 945, 975 and 1005, and the modifiers at
        // 990 and 1040.
        const int32_t a = Trunc(r14 - 0.6 * S_);
        const int32_t b = Trunc(a - 0.6 * S_);
        int32_t m = b - 2 * S_;
        if (profile == kNoStainProfile) {
            // Left of the label column it would start off the page and run into the mud rows:
            // it takes the first free abbreviation row instead.
            w_.DrawHeaderText(dc_, "NSOFC...No Stn Odr Flu or Cut", unit, X0_, r8, false, 0);
            m = Trunc(b + 0.2 * S_) - 2 * S_;
        }
        dc_.SetPen(header_.pens.fine);
        const bool profile78 = profile == kDescriptionMudDataProfile;
        const int32_t descriptionX = w_.printDescriptionX;
        if (profile78)
            w_.DrawHeaderText(dc_, "Mud Data", caption, descriptionX + 8 * D_, m, false, 0);
        else if (lang_)
            w_.DrawHeaderText(dc_, "Datos de lodo", caption, X0_ + 8 * D_, Trunc(m + 0.2 * U_),
                              true, 0);
        else
            w_.DrawHeaderText(dc_, "Mud Data", caption, Trunc(L_ + 12.5 * D_), m, false, 0);
        w_.DrawHeaderText(dc_, lang_ ? "Modificadores" : "Modifiers", caption, L_ + 86 * D_,
                          Trunc(m + Trunc(1.5 * S_) + 0.5 * U_), true, 0);

        std::array<int32_t, kMudRows.size()> rows{};
        rows[0] = Trunc(m + 1.5 * S_);
        for (std::size_t i = 1; i < rows.size(); ++i)
            rows[i] = Trunc(rows[i - 1] + 0.6 * S_);
        const int32_t columnA = lang_ ? Trunc(L_ + 3.5 * D_) : L_ + 5 * D_;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const MudRow& row = kMudRows[i];
            // This profile writes the middle rows beside the description track, in English.
            if (profile78 && i > 0) {
                if (i == 3)
                    continue;
                w_.DrawHeaderText(dc_, row.a[0], unit, descriptionX + 2 * D_, rows[i], false, 0);
                w_.DrawHeaderText(dc_, row.b[0], unit, descriptionX + 12 * D_, rows[i], false, 0);
                continue;
            }
            w_.DrawHeaderText(dc_, row.a[lang_], unit, columnA, rows[i], false, 0);
            w_.DrawHeaderText(dc_, row.b[lang_], unit, L_ + 18 * D_, rows[i], false, 0);
        }

        const int32_t t1 = rows[0] + Trunc(1.5 * S_);
        // Rectangle fills with the current brush, so the null brush keeps these boxes as bare
        // outlines. The brush met here is restored after the loop.
        const gfx::Brush entryBrush = dc_.SetBrush(gfx::Brush::Null());
        for (const ModifierKey& key : kModifiers) {
            const int32_t t = t1 + key.row * S_;
            dc_.SetPen(header_.pens.heavy);
            dc_.Rectangle({L_ + key.boxLeft * D_, t, L_ + (key.boxLeft + 4) * D_, t + U_});
            dc_.SetPen(header_.pens.medium);
            w_.DrawLegendSymbol(dc_, static_cast<uint32_t>(key.symbol), L_ + (key.boxLeft + 1) * D_,
                                t, D_);
            w_.DrawHeaderText(dc_, lang_ ? key.spanish : key.english, unit,
                              L_ + (key.boxLeft + 5) * D_, t, false, 0);
        }
        dc_.SetBrush(entryBrush);

        if (profile78)
            return Trunc(Trunc(rows[2] + 0.6 * S_) + 3.4 * U_);
        // The steps truncate one by one and do not cancel: with S_ 44 and rows[3] at 1000 they
        // give 973 and then 999. Folding them together would move the band below by a pixel.
        return Trunc(Trunc(Trunc(rows[3] - 0.6 * S_) + 0.6 * S_) + 3.4 * U_);
    }

    LogWindow& w_;
    gfx::Canvas& dc_;
    PrintedHeader& header_;
    // Members are initialised in declaration order, so u_ has to stay after header_ and ahead of
    // the units that the constructor copies out of it.
    const HeaderUnits& u_;
    int32_t U_, D_, S_, L_, X0_;
    int lang_;                            // 0 English, 1 Spanish
};

} // namespace legend_block

int32_t PrintHost::DrawHeaderLegendBlock(gfx::Canvas& dc, PrintedHeader& header, int32_t y)
{
    return legend_block::LegendBlock(win(), dc, header).Draw(y);
}
