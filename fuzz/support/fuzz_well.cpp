/*
 * Makes a small well on disk, opens it in the one window the process keeps, and afterwards reads
 * the stored files back to look for floats that are NaN or infinite. The constructor empties the
 * data folder, writes the records, opens the well and turns drilling mode on; the destructor
 * undoes the mode and the folder change. Between the two a target may set up the links, run its
 * input and then ask for the check. The check works on raw bytes: a table of offsets and counts
 * for each record type tells one shared scanner where the floats lie. Failures in the setup or the
 * check abort the process, which the fuzzer reports as a crash.
 */
#include "support/FuzzWell.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "app/LogWindow.h"
#include "gasmon/GASSAMPLE.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/Folders.h"
#include "platform/sys/NoCase.h"
#include "wellfile/records/ExtChannels.h"
#include "wellfile/records/FITRECORD.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/records/extRecord.h"
#include "wellfile/dayfiles/WITSSAMPLE.h"
#include "wits/custom/MassSpecFields.h"
#include "wits/setup/CUSTWITSCFG.h"

namespace fuzz {
namespace {

constexpr char kWellName[] = "FUZZ";
constexpr float kLagTimeMinutes = 12.5f;

// Where a record keeps floats: byte offset and count.
struct FloatRun {
    // In bytes from the start of the record, while count is in floats: a run covers count * 4
    // bytes with no gaps.
    std::size_t offset;
    std::size_t count;
};

// The count comes from the field's size, so an array is covered whole: a float[4] field gives 16 /
// 4 = 4. The field must hold floats only, since the scanner reads its bytes as such whatever its
// type.
#define FLOATS(Record, field) FloatRun{offsetof(Record, field), sizeof(Record::field) / sizeof(float)}

// A float field of RECORD is checked only if it is listed here, so a new one needs its own entry.
constexpr FloatRun kRecordFloats[] = {
    FLOATS(RECORD, drillRateShallowFoot), FLOATS(RECORD, drillRateDeepFoot),
    FLOATS(RECORD, drillRateTwoFoot),  FLOATS(RECORD, totalGas),
    FLOATS(RECORD, c1),                FLOATS(RECORD, c2),
    FLOATS(RECORD, c3),                FLOATS(RECORD, ic4),
    FLOATS(RECORD, nc4),               FLOATS(RECORD, ic5),
    FLOATS(RECORD, co2),               FLOATS(RECORD, mudWeightOut),
    FLOATS(RECORD, temperature),       FLOATS(RECORD, totalGasTestFactor),
    FLOATS(RECORD, gasTestFactors),    FLOATS(RECORD, surveyMd),
    FLOATS(RECORD, surveyAzimuth),     FLOATS(RECORD, surveyInclination),
    FLOATS(RECORD, surveyTvd),         FLOATS(RECORD, customData5),
    FLOATS(RECORD, customData4),       FLOATS(RECORD, customData1),
    FLOATS(RECORD, nc5TestFactor),     FLOATS(RECORD, customData2),
    FLOATS(RECORD, customData3),       FLOATS(RECORD, mudWeightIn),
    FLOATS(RECORD, gammaFirst),        FLOATS(RECORD, gammaSecond),
    FLOATS(RECORD, reserveChannel)   , FLOATS(RECORD, textExportChannels),
    FLOATS(RECORD, carriedDrillValue), FLOATS(RECORD, verticalSection),
    FLOATS(RECORD, dogLegSeverity),    FLOATS(RECORD, nc5),
};

// The channel constants serve directly as byte offsets into extRecord, one float each; the first
// entry is the float at the very start of the record.
constexpr FloatRun kExtFloats[] = {
    {0, 1},
    {ext_channel::kPumpPressure, 1},
    {ext_channel::kResistivityA, 1},
    {ext_channel::kResistivityB, 1},
    {ext_channel::kTorque, 1},
    {ext_channel::kWeightOnBit, 1},
    {ext_channel::kRotarySpeed, 1},
    {ext_channel::kBitDiameter, 1},
    {ext_channel::kMotorRevsPerGallon, 1},
    {ext_channel::kPumpSpm, 1},
    {ext_channel::kWashedAnnularVolume, 1},
    {ext_channel::kCasingPressure, 1},
    {ext_channel::kFlow, 1},
    {ext_channel::kPitVolume, 1},
    {ext_channel::kBarrelsPerStroke, 1},
    {ext_channel::kGainLoss, 1},
    {ext_channel::kItem0142, 1},
    {ext_channel::kItems0835And0836, 1},
    {ext_channel::kSpecificEnergy, 1},
};

constexpr FloatRun kGasSampleFloats[] = {
    FLOATS(GASSAMPLE, totalGas),         FLOATS(GASSAMPLE, components),
    FLOATS(GASSAMPLE, sampleTotalOrNc5), FLOATS(GASSAMPLE, componentsBeyondNc5),
    FLOATS(GASSAMPLE, fractions),        FLOATS(GASSAMPLE, hwAttenuator),
    FLOATS(GASSAMPLE, chromAttenuator),  FLOATS(GASSAMPLE, hwSpan),
    FLOATS(GASSAMPLE, chromSpan),        FLOATS(GASSAMPLE, rawHotWire),
    FLOATS(GASSAMPLE, reservedValue),    FLOATS(GASSAMPLE, largestTemperature),
    FLOATS(GASSAMPLE, ch3Attenuator),    FLOATS(GASSAMPLE, ch4Attenuator),
    FLOATS(GASSAMPLE, ch3Span),          FLOATS(GASSAMPLE, ch4Span),
    FLOATS(GASSAMPLE, witsNc5),          FLOATS(GASSAMPLE, largestChannel4),
    FLOATS(GASSAMPLE, witsExtras),
};

constexpr FloatRun kWitsSampleFloats[] = {
    FLOATS(WITSSAMPLE, totalGas),        FLOATS(WITSSAMPLE, holeDepth),
    FLOATS(WITSSAMPLE, bitDepth),        FLOATS(WITSSAMPLE, ropFeetPerHour),
    FLOATS(WITSSAMPLE, hookload),        FLOATS(WITSSAMPLE, item0133),
    FLOATS(WITSSAMPLE, item0134),        FLOATS(WITSSAMPLE, item0146),
    FLOATS(WITSSAMPLE, item0141),        FLOATS(WITSSAMPLE, pitVolume),
    FLOATS(WITSSAMPLE, casingPressure),  FLOATS(WITSSAMPLE, lagTimeMinutes),
    FLOATS(WITSSAMPLE, flowIn),          FLOATS(WITSSAMPLE, item0131),
    FLOATS(WITSSAMPLE, item0132),        FLOATS(WITSSAMPLE, item0142),
    FLOATS(WITSSAMPLE, goodReplyPercent), FLOATS(WITSSAMPLE, item0137),
    FLOATS(WITSSAMPLE, pitVolumeChange), FLOATS(WITSSAMPLE, item0143),
    FLOATS(WITSSAMPLE, item0142Profile23), FLOATS(WITSSAMPLE, hookloadMaximum),
};

#undef FLOATS

// Writes the records as their raw memory, so Record must be a plain type without pointers or
// owning members. A failed write aborts, because the input would otherwise run against a well that
// is not the one described.
template <class Record>
void WriteRecords(const std::string& path, const std::vector<Record>& records)
{
    if (!sys::ReplaceFile(path, records.data(), records.size() * sizeof(Record)))
        std::abort();
}

void WriteWell(const std::string& folder, const WELLSETTINGS& settings, bool massSpectrometerFile)
{
    const std::string base = folder + kWellName;
    std::vector<RECORD> records;
    // Both ends are included, so the vector is never empty and back() below is valid.
    for (int32_t depth = kWellStart; depth <= kWellEnd; depth += kRecordSpacing) {
        RECORD record{};
        record.depth = depth;
        records.push_back(record);
    }
    // The lag time that the drilling state carries on from the last record.
    records.back().carriedDrillValue = kLagTimeMinutes;
    WriteRecords(base + ".dvw", records);

    // One record per foot, both ends included: 1400 - 1000 + 1 = 401 records, where index 0 is
    // 1000 ft and index 400 is 1400 ft.
    std::vector<extRecord> feet(static_cast<std::size_t>(kWellEnd - kWellStart + 1));
    for (std::size_t i = 0; i < feet.size(); ++i)
        feet[i].depth = static_cast<float>(kWellStart + static_cast<int32_t>(i));
    WriteRecords(base + ".dvx", feet);
    if (massSpectrometerFile) {
        // Sized and numbered like the extended records, so the same index means the same depth in
        // both files.
        std::vector<FITRECORD> fit(feet.size());
        for (std::size_t i = 0; i < fit.size(); ++i)
            fit[i].depth = feet[i].depth;
        WriteRecords(base + ".fit", fit);
    }
    WriteRecords(base + ".cfg", std::vector<WELLSETTINGS>{settings});
}

// The file's bytes (none when it is missing), in a buffer kept for the next file: a day file is
// 3 MB, and fresh pages for it on every input would cost more than the rest of the input.
std::string_view FileBytes(const std::string& path)
{
    // Shared by all calls: the returned view is valid only until the next call, so a caller must
    // finish with one file before it asks for another.
    static std::vector<char> buffer;
    buffer.clear();
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return {};
    file.seekg(0, std::ios::end);
    // tellg gives -1 on failure; without the clamp to 0 the cast would turn that into an enormous
    // size.
    buffer.resize(static_cast<std::size_t>(std::max<std::streamoff>(file.tellg(), 0)));
    file.seekg(0);
    file.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    // The view covers the bytes really read, which may be fewer than the buffer holds.
    return {buffer.data(), static_cast<std::size_t>(file.gcount())};
}

// The floats of each whole record of the file; aborts at the first that is not finite.
void RequireFiniteRecords(const std::string& path, std::size_t recordSize,
                          std::span<const FloatRun> runs, std::size_t skippedRecords = 0)
{
    const std::string_view bytes = FileBytes(path);
    // Stops before a partial record at the end: with records of 100 bytes and a file of 250, those
    // at 0 and 100 are read and the last 50 bytes are left out. An empty or missing file passes.
    for (std::size_t at = skippedRecords * recordSize; at + recordSize <= bytes.size();
         at += recordSize) {
        for (const FloatRun& run : runs) {
            for (std::size_t k = 0; k < run.count; ++k) {
                float value = 0;
                // Copied out because a record's place in the byte buffer need not be aligned for a
                // float.
                std::memcpy(&value, bytes.data() + at + run.offset + k * sizeof value, sizeof value);
                if (std::isfinite(value))
                    continue;
                // The record number counts from the start of the file, skipped records included;
                // the byte is relative to that record.
                std::fprintf(stderr, "%s: record %zu holds %g at byte %zu\n", path.c_str(),
                             at / recordSize, static_cast<double>(value),
                             run.offset + k * sizeof value);
                std::abort();
            }
        }
    }
}

// Takes the offsets from the field table kept with the custom link, so the check follows that
// table with no second list to maintain.
std::vector<FloatRun> MassSpecFloats()
{
    std::vector<FloatRun> runs;
    for (const MassSpecField& field : kMassSpecFields)
        runs.push_back({static_cast<std::size_t>(field.recordOffset), 1});
    return runs;
}

// Removes everything but the WITS day files: a day file is only ever written at the slots of
// its samples, never read back by the links, and making one (3 MB) would cost more than the
// rest of an input.
void EmptyDataFolder(const std::string& folder)
{
    namespace fs = std::filesystem;
    // The iterator below throws on a missing folder, so the folder is made first.
    fs::create_directories(folder);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        // The program makes "WITS" and finds it as "wits/": names match without regard to case.
        if (!sys::EqualsNoCase(entry.path().filename().string(), "wits")) {
            fs::remove_all(entry.path());
            continue;
        }
        for (const fs::directory_entry& file : fs::directory_iterator(entry.path()))
            if (!sys::EqualsNoCase(file.path().extension().string(), ".wit"))
                fs::remove_all(file.path());
    }
}

// Made on the first call and shared by every DrillingWell of the process. The program and
// documents folders are redirected before the window is constructed, so that its setup already
// sees them.
LogWindow& ProcessWindow()
{
    static LogWindow* window = [] {
        Prepare();
        const std::string program = Folder() + "program/";
        sys::OverrideFolder(sys::Folder::Program, program);
        sys::OverrideFolder(sys::Folder::Documents, Folder() + "documents/");
        std::filesystem::create_directories(program);
        // The window object alone, with no menu bar. Never destroyed: its widgets cannot go
        // after the application they need.
        auto* w = new LogWindow(ui::MessageQueue::Delivery::Manual);
        w->SetupState();
        w->firstCopy = true;
        return w;
    }();
    return *window;
}

// The first call fixes the answer, so it has to come before the program moves to the data folder;
// later calls return the same path wherever the process then is.
const std::string& StartFolder()
{
    static const std::string folder = sys::CurrentFolder();
    return folder;
}

} // namespace

// The order matters: the old files go before the new ones are written, and the files and site
// profile are in place before the well is opened.
DrillingWell::DrillingWell(const WELLSETTINGS& settings, uint16_t siteProfile,
                           bool massSpectrometerFile)
    : window_(ProcessWindow())
{
    (void)StartFolder();
    LogWindow& w = window_;
    EmptyDataFolder(w.dataFolder);
    WriteWell(w.dataFolder, settings, massSpectrometerFile);
    w.siteProfile = siteProfile;
    w.CreateFolders();
    (void)w.OpenWell(w.dataFolder + kWellName + ".dvw");
    w.firstPaintPending = false;
    // This command toggles the mode, so it relies on the mode being off, as the destructor leaves
    // it. The test after it stops the process if drilling did not start.
    w.CmDrilling();
    if (!w.drillingMode)
        std::abort();
}

DrillingWell::~DrillingWell()
{
    // Tested first because the input itself may have ended drilling mode, and the toggle would
    // then switch it on again.
    if (window_.drillingMode)
        window_.CmDrilling();
    // What the event loop would do between inputs: windows closed meanwhile are deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    (void)sys::ChangeCurrentFolder(StartFolder());
}

void DrillingWell::ServeLinksOnTcp(const std::function<void(CUSTWITSCFG&)>& edit) const
{
    // Zeroed first, as the result of the read is not checked: whatever it does not fill stays 0.
    CUSTWITSCFG settings{};
    (void)window_.acquisition.ReadCustWitsCfg(settings);
    settings.witsOnTcp = 1;
    settings.custOnTcp = 1;
    settings.tgaOnTcp = 1;
    settings.isServer = 1;
    // Port 0 asks the system for any free port, so processes running side by side do not compete
    // for a fixed one.
    settings.witsTcpPort = 0;
    settings.custTcpPort = 0;
    // Runs last so that its changes win over the values above; an empty function is skipped, as
    // calling one throws.
    if (edit)
        edit(settings);
    (void)window_.acquisition.WriteCustWitsCfg(settings);
}

// Sees only what has reached the disk. A file that does not exist counts as passed, which is why
// the mass-spectrometer file needs no test for whether it was asked for.
void DrillingWell::RequireFiniteStoredValues() const
{
    const LogWindow& w = window_;
    // Record 0 keeps file-level values in some of the slots.
    RequireFiniteRecords(w.dvwPath, sizeof(RECORD), kRecordFloats, 1);
    RequireFiniteRecords(w.dvxPath, sizeof(extRecord), kExtFloats);
    static const std::vector<FloatRun> massSpecFloats = MassSpecFloats();
    RequireFiniteRecords(w.fitPath, sizeof(FITRECORD), massSpecFloats);
    RequireFiniteRecords(w.dataFolder + "gas/" + w.wellBaseName + ".gas", sizeof(GASSAMPLE),
                         kGasSampleFloats);
    // With an error code a missing folder gives an empty loop instead of an exception. Day files
    // outlive an input, so samples from earlier ones can be read here too.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(w.witsFolder, error))
        if (sys::EqualsNoCase(entry.path().extension().string(), ".wit"))
            RequireFiniteRecords(entry.path().string(), sizeof(WITSSAMPLE), kWitsSampleFloats);
}

} // namespace fuzz
