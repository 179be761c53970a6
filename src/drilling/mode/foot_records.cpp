// The records of a completed foot: the depth record every two feet, the extended record and the
// mass-spectrometer record every foot, each written at its own index, and the in-memory copies.
#include <cstddef>
#include <cstring>
#include <new>
#include <utility>

#include "acquisition/Acquisition.h"
#include "acquisition/FootCurveData.h"
#include "services/Installation.h"
#include "services/RedrawRequests.h"
#include "wellfile/WellStore.h"
#include "drilling/Driller.h"
#include "wellfile/records/ExtChannels.h"
#include "platform/sys/Clock.h"
#include "wellfile/records/FITRECORD.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"
#include "wits/custom/CUSTWITS.h"
#include "wits/Wits.h"
#include "drilling/LoggedDepth.h"

namespace {

constexpr int32_t kSpareFeet = 10210;
constexpr int32_t kJournalledSpareFeet = 10200;
constexpr std::size_t kFitStampOffset = offsetof(FITRECORD, stampDay);

// Writes twelve bytes, six 16-bit fields from day to second. They are copied bytewise, so the
// target needs no alignment.
void StampTime(uint8_t* stamp)
{
    const sys::SystemTime now = sys::LocalTime();
    const uint16_t fields[6] = {now.day, now.month, now.year, now.hour, now.minute, now.second};
    std::memcpy(stamp, fields, sizeof fields);
}

bool MassSpecLinkRuns(const Acquisition& a)
{
    return a.installation.HasMassSpectrometer() && a.customWits &&
           a.customWits->massSpectrometer;
}

} // namespace

// Tells the user once per spell of refusals: the flag set here stays on until WriteWaitingFeet has
// emptied the queue. The notice quotes keptBeside_, so KeepWaitingFeetBeside has to run first.
void Driller::TellFeetWaiting(const FootRecordWrite& refused)
{
    WellStore& w = store();
    if (footWritesRefused_)
        return;
    // Set before the store is asked, so that the end of the spell is still journalled and redrawn
    // when this notice is skipped.
    footWritesRefused_ = true;
    // A refusal the store has told already (the lagged gas met it first) is not told twice.
    if (!w.FirstTellingWhileDrilling(refused.path, refused.failure.error))
        return;
    // A disk that refuses the bytes (full, failing) is told as an unopened file is.
    const char* heading = refused.outcome == FootRecordWrite::Outcome::NotOpened
                              ? "Unable to open file"
                              : "save error";
    w.AppendJournal("save error " + refused.failure.error, 0);
    // Where they are kept is part of this notice: a keep refused for the same reason later is
    // not told again.
    if (!keptBeside_)
        (void)w.FirstTellingWhileDrilling(w.WaitingFeetPath(), keptBeside_.error);
    const std::string where =
        keptBeside_ ? "The feet drilled are kept in " + w.WaitingFeetPath() + " and go"
                    : "The feet drilled wait in memory only (" + keptBeside_.error +
                          "): do not exit before they go";
    // Told as a step of the intake, so the box never holds the drilling up.
    const IntakeStep step(w);
    w.TellFromIntake(std::string(heading) + "\n" + refused.failure.error + "\n" + where +
                         " into the well, in order, as soon as its files take them.",
                     "File Error");
}

void Driller::KeepWaitingFeetBeside()
{
    WellStore& w = store();
    // An unread file of kept feet must not be overwritten, so nothing is handed to the store then
    // and the keep counts as failed. Otherwise the whole queue goes over, not just its newest
    // entry.
    keptBeside_ = keptFileUnread_
                      ? sys::Result::Failure(w.WaitingFeetPath() +
                                             " holds feet that could not be read and is kept")
                      : w.KeepWaitingFeet(waitingFeet_);
    // Before the first refusal is told, its notice says where the feet are kept.
    if (!keptBeside_ && !waitingFeet_.empty() && footWritesRefused_) {
        const IntakeStep step(w);
        w.ReportWriteFailure(w.WaitingFeetPath(), keptBeside_);
    }
}

// Writes the queue oldest first and stops at the first refusal, so a later foot does not get into
// the well ahead of an earlier one. What remains is tried again at the next call, which comes with
// the next foot or when drilling ends.
void Driller::WriteWaitingFeet()
{
    if (waitingFeet_.empty())
        return;
    WellStore& w = store();
    w.recordFileBusy = true;
    std::size_t written = 0;
    FootRecordWrite refused;
    for (; written < waitingFeet_.size(); ++written) {
        refused = w.WriteDrilledFoot(waitingFeet_[written]);
        if (!refused)
            break;
    }
    w.recordFileBusy = false;
    // If five entries wait and the fourth is refused, the first three go and two stay.
    waitingFeet_.erase(waitingFeet_.begin(),
                       waitingFeet_.begin() + static_cast<std::ptrdiff_t>(written));
    if (waitingFeet_.empty()) {
        if (footWritesRefused_) {
            w.AppendJournal(FormatText("Drilled feet written again at %d", w.currentDepth), 0);
            // Their rows were drawn while the file lacked them: the log draws them anew.
            acq().redraws.Redraw(false);
        }
        footWritesRefused_ = false;
        w.WriteTookAgain(w.dvwPath);
        w.WriteTookAgain(w.dvxPath);
        // The emptied queue is handed over too, so that the store learns that nothing waits any
        // more.
        KeepWaitingFeetBeside();
        return;
    }
    // Remembered for Waiting(), which reports it along with the queue.
    lastRefusal_ = refused;
    KeepWaitingFeetBeside();
    TellFeetWaiting(refused);
}

// Queues a lagged gas record behind whatever already waits. It has no extended record, as it is
// not a drilled foot. No write into the well is tried here; the next WriteWaitingFeet does that.
void Driller::KeepLaggedGasWaiting(const RECORD& record)
{
    waitingFeet_.push_back({.depthRecord = record, .extendedRecord = std::nullopt,
                            .depth = record.depth});
    KeepWaitingFeetBeside();
}

// Sums up the queue for notices and the journal. Only feet set the depth range: a gas record at
// 4800 ft with feet at 5001 and 5002 gives two feet, 5001 to 5002, and one gas record.
Driller::WaitingFeet Driller::Waiting() const
{
    WaitingFeet waiting;
    for (const DrilledFootRecords& foot : waitingFeet_) {
        if (!foot.IsFoot()) {
            ++waiting.laggedGas;
            continue;
        }
        // The count is still 0 at the first foot, which therefore sets the upper end of the range.
        if (waiting.feet++ == 0)
            waiting.firstDepth = foot.depth;
        waiting.lastDepth = foot.depth;
    }
    waiting.refusal = lastRefusal_;
    waiting.kept = keptBeside_;
    waiting.keptIn = store().WaitingFeetPath();
    return waiting;
}

// Gives, for example, "2 drilled feet (5001 to 5002 ft) and 1 lagged gas record"; the text is
// empty when nothing waits.
std::string Driller::WaitingFeet::Words() const
{
    std::string words;
    if (feet > 0)
        words = feet == 1 ? FormatText("1 drilled foot (%d ft)", firstDepth)
                          : FormatText("%d drilled feet (%d to %d ft)", feet, firstDepth,
                                       lastDepth);
    if (feet > 0 && laggedGas > 0)
        words += " and ";
    if (laggedGas > 0)
        words += laggedGas == 1 ? "1 lagged gas record"
                                : FormatText("%d lagged gas records", laggedGas);
    return words;
}

// The last attempt before the driller and its queue are destroyed. A loss is journalled only when
// the entries could neither be written nor kept beside the well.
void Driller::LeaveWaitingFeet()
{
    if (!FeetWait())
        return;
    WriteWaitingFeet();
    if (waitingFeet_.empty() || keptBeside_)
        return;
    store().AppendJournal(FormatText("Lost at %d: the ", store().currentDepth) +
                              Waiting().Words() + " waiting, " + keptBeside_.error,
                          0);
}

// Writes nothing itself: it lays the depth record into the foot being put together, which
// AppendExtendedRecord then queues. For one foot it therefore has to run before that method. Too
// close to the well's start, the foot goes on without a depth record.
void Driller::AppendDepthRecord()
{
    WellStore& w = store();
    if (evenRecord.depth < w.startDepth + kLoggedDepthAboveStart)
        return;
    footBeingAppended_.depthRecord = evenRecord;
}

// Completes the foot and puts it at the end of the queue, even when nothing else waits, so that
// new and delayed feet take the same path and keep their order.
void Driller::AppendExtendedRecord(int which)
{
    extRecord& record = extPair[static_cast<std::size_t>(which)];
    StampTime(reinterpret_cast<uint8_t*>(&record) + ext_channel::kTimeStamp);
    // The exchange leaves an empty foot behind; otherwise this depth record would go out again
    // with the next foot, which may have none of its own.
    DrilledFootRecords foot = std::exchange(footBeingAppended_, DrilledFootRecords{});
    foot.extendedRecord = record;
    foot.depth = StoredWholeOr(record.depth, store().currentDepth);
    waitingFeet_.push_back(std::move(foot));
    WriteWaitingFeet();
    // While an entry still waits, no mass-spectrometer record is written for this foot.
    if (!waitingFeet_.empty())
        return;
    if (MassSpecLinkRuns(acq()) && !acq().curveData.MassSpecRecords().empty())
        AppendFitRecord();
}

// Writes the record at recordIndex from the in-memory table. Unlike the other records it does not
// join the queue: a refusal is reported and the record is not tried again from here.
void Driller::AppendFitRecord()
{
    WellStore& w = store();
    std::vector<uint8_t>& fitRecords = acq().curveData.MassSpecRecords();
    const std::size_t offset = static_cast<std::size_t>(recordIndex) * sizeof(FITRECORD);
    // The sign is tested separately because a negative index turns into a huge unsigned offset,
    // which could wrap round in the sum.
    if (recordIndex < 0 || offset + sizeof(FITRECORD) > fitRecords.size())
        return;
    uint8_t* bytes = fitRecords.data() + offset;
    // Stamped in the table before the copy is taken, so memory and file carry the same time.
    StampTime(bytes + kFitStampOffset);
    FITRECORD record;
    std::memcpy(&record, bytes, sizeof record);
    const FootRecordWrite written = w.WriteDrilledFoot(record, w.startDepth + recordIndex);
    if (!written)
        w.ReportWriteFailure(w.fitPath, written.failure);
}

// Fills the channels from the latest WITS values and the lag table. It also changes the WITS
// record, by clearing the casing pressure.
void Driller::FillExtendedChannels(extRecord& record)
{
    using namespace ext_channel;
    const WITSSAMPLE& wits = witsRecord;
    SetExtChannel(record, kPumpPressure, wits.standpipePressure);
    SetExtChannel(record, kTorque, wits.torque);
    SetExtChannel(record, kWeightOnBit, wits.weightOnBit);
    SetExtChannel(record, kRotarySpeed, wits.rotarySpeed);
    SetExtChannel(record, ext_channel::kBitDiameter, LagValue(lagData, lag_field::kBitDiameter));
    SetExtChannel(record, ext_channel::kMotorRevsPerGallon,
                  LagValue(lagData, lag_field::kMotorRevsPerGallon));

    // Only pumps that are on the hole and turning count.
    constexpr std::size_t kBarrels[lag_field::kPumps] = {lag_field::kPump1BarrelsPerStroke,
                                                         lag_field::kPump2BarrelsPerStroke,
                                                         lag_field::kPump3BarrelsPerStroke};
    float spm = 0;
    float output = 0;
    int pumps = 0;
    for (std::size_t p = 0; p < lag_field::kPumps; ++p) {
        // The switches of the pumps lie four bytes apart, as do their efficiencies below.
        const bool onHole =
            LagValue<int32_t>(lagData, lag_field::kPumpsOnHole + 4 * p) != 0;
        if (!onHole || wits.pumpSpm[p] == 0)
            continue;
        spm += wits.pumpSpm[p];
        // Summed per pump and averaged below, without weighting by stroke rate. Pumps at 60 and 50
        // strokes giving 0.10 and 0.12 barrels record 110 strokes per minute and 0.11 barrels per
        // stroke.
        output += LagValue(lagData, kBarrels[p]) *
                  LagValue(lagData, lag_field::kPumpEfficiency + 4 * p);
        ++pumps;
    }
    SetExtChannel(record, kPumpSpm, spm);
    SetExtChannel(record, kWashedAnnularVolume, LagValue(lagData, lag_field::kAnnularVolume) *
                                                    LagValue(lagData, lag_field::kWashout));
    SetExtChannel(record, kCasingPressure, wits.casingPressure);
    // Cleared once recorded, so that a reading is not repeated in the next foot unless a new one
    // arrives.
    witsRecord.casingPressure = 0;
    SetExtChannel(record, kFlow, wits.flowOut);
    SetExtChannel(record, kPitVolume, wits.pitVolume);
    // With no pump counted, 0 is recorded and the division is avoided.
    SetExtChannel(record, ext_channel::kBarrelsPerStroke,
                  pumps > 0 ? output / static_cast<float>(pumps) : 0);
    SetExtChannel(record, kGainLoss, wits.pitVolumeChange);
    SetExtChannel(record, kItem0142, wits.item0142);
    // The cast makes the value unsigned, from 0 to 65535; -1 would be recorded as 65535.
    SetExtChannel(record, kItems0835And0836,
                  static_cast<uint16_t>(wits.items0835And0836));
}

// Puts a foot into the in-memory tables, indexed by feet below the well's start: with a start of
// 1000, the foot at 1003 goes to slot 3. Each table is kept up only if it is loaded, and the well
// files are not touched.
void Driller::CacheExtendedRecord(const extRecord& record, int32_t depth)
{
    Acquisition& a = acq();
    WellStore& w = store();
    std::vector<extRecord>& extRecords = a.curveData.ExtRecords();
    std::vector<uint8_t>& fitRecords = a.curveData.MassSpecRecords();
    const bool keepExtended = a.curveData.CustomTracksLoaded() && !extRecords.empty();
    const bool keepFit = MassSpecLinkRuns(a) && !fitRecords.empty();
    const int32_t index = depth - w.startDepth;
    if ((!keepExtended && !keepFit) || a.footCachingStopped || index < 0)
        return;
    const auto foot = static_cast<std::size_t>(index);
    const bool extendedShort = keepExtended && foot >= extRecords.size();
    // This table is counted in bytes, so the end of the foot's record is compared, not its index.
    const bool fitShort = keepFit && (foot + 1) * sizeof(FITRECORD) > fitRecords.size();
    if (extendedShort || fitShort) {
        const int32_t n = index + kJournalledSpareFeet;
        const sys::SystemTime now = sys::LocalTime();
        const auto journal = [&](const char* format) {
            w.AppendJournal(FormatText(format, depth, n, static_cast<long>(n) * 222, now.month,
                                       now.day, now.year - 2000),
                            0);
        };
        journal("Attempt Realloc at %d %d %ld %02d-%02d-%02d ");
        try {
            // The large reserve makes growing rare: at index 300 the tables get 10510 slots,
            // enough for index 10509.
            const auto count = static_cast<std::size_t>(index + kSpareFeet);
            // An empty table means that it is not loaded, so it must stay empty here. If one table
            // is short, both loaded ones grow to the same number of feet.
            if (!extRecords.empty())
                extRecords.resize(count);
            if (!fitRecords.empty())
                fitRecords.resize(count * sizeof(FITRECORD));
        } catch (const std::bad_alloc&) {
            // The files still take every foot; only the in-memory copies stop here.
            a.footCachingStopped = true;
            w.TellFromIntake("Not enough memory to keep the drilling data in memory.\nThe well "
                             "files are still written; reopen the well to see them.",
                             "Memory");
            return;
        }
        a.extBufferGrownAtDepth = depth;
        journal("Realloc Success at %d %d %ld %02d-%02d-%02d ");
    }
    if (keepExtended)
        extRecords[foot] = record;
    // Only the depth, the first four bytes of the record, is written; its other bytes stay as they
    // are.
    if (keepFit) {
        const float footDepth = static_cast<float>(depth);
        std::memcpy(fitRecords.data() + foot * sizeof(FITRECORD), &footDepth, sizeof footDepth);
        w.fitEndDepth = depth;
    }
}
