// The gas monitor settings file: exact size, validity by the COM ports, the repair written back,
// the backup copy and the new-well reset, checked on the file's bytes.
#include "gasmon/GASMONCFG.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "platform/sys/Folders.h"
#include "support/acquisition/AcquisitionFoldersFixture.h"
#include "wellfile/records/FixedText.h"

namespace {

// The file is the record's raw bytes, so this is both the one accepted file size and the size of
// GASMONCFG.
constexpr std::size_t kSize = 1668;

// The file's bytes built by offset, apart from the struct that reads them.
class FileImage {
public:
    // Starting from zeros means that each offset not Put is expected to be zero.
    FileImage() : bytes_(kSize, '\0') {}
    // The width written follows from the argument's type: 200.0f writes four bytes, while 200.0
    // would write eight and run over the next field. Offset plus width must stay within kSize.
    template <class T>
    FileImage& Put(std::size_t offset, T value)
    {
        std::memcpy(bytes_.data() + offset, &value, sizeof value);
        return *this;
    }
    const std::string& Bytes() const { return bytes_; }

private:
    std::string bytes_;
};

// Every byte set, with valid COM ports: a change to any field shows in the bytes.
std::string FilledValidImage()
{
    // The pattern runs from 0x11 to 0x70 and repeats every 96 bytes, so no byte is zero and
    // clearing a field always shows.
    std::string image(kSize, '\0');
    for (std::size_t i = 0; i < kSize; ++i)
        image[i] = static_cast<char>(0x11 + i % 0x60);
    // The ports need real values, since the pattern would make them invalid: offset 164 would
    // start with 0x55 and read as a huge number. A WITS port of 0 is valid, a gas port of 0 is
    // not.
    const int32_t gasPort = 3;
    const int32_t witsPort = 0;
    std::memcpy(image.data() + 164, &gasPort, 4);
    std::memcpy(image.data() + 172, &witsPort, 4);
    return image;
}

class GasMonCfgFile : public AcquisitionFoldersFixture {
protected:
    std::string WellFile() const { return temp.ReadBytes("well/gasmon.cfg"); }
    std::string BackupFile() const { return temp.ReadBytes("data/backup/gasmon.cfg"); }
    void WriteWellFile(const std::string& bytes) const { temp.WriteBytes("well/gasmon.cfg", bytes); }
};

TEST_F(GasMonCfgFile, AFileOfAnyOtherSizeReadsAsZeroAndIsLeftAlone)
{
    // One byte short and one byte long: even the nearest sizes are refused.
    for (const std::size_t size : {kSize - 1, kSize + 1}) {
        std::string bytes = FilledValidImage();
        bytes.resize(size, 'x');
        WriteWellFile(bytes);
        GASMONCFG record;
        // A non-zero field beforehand proves that the read clears the caller's record and doesn't
        // just return early.
        record.gasComPort = 5;

        EXPECT_EQ(acq.ReadGasMonCfg(record), 0) << size;
        EXPECT_EQ(BytesOf(record), std::string(kSize, '\0')) << size;
        // Unlike a file with invalid ports, one of another size is not repaired on disk.
        EXPECT_EQ(WellFile(), bytes) << size;
    }
}

TEST_F(GasMonCfgFile, AMissingFileReadsAsZeroAndIsNotCreated)
{
    GASMONCFG record;
    record.hwSpan = 3;
    EXPECT_EQ(acq.ReadGasMonCfg(record), 0);
    EXPECT_EQ(BytesOf(record), std::string(kSize, '\0'));
    EXPECT_FALSE(temp.Exists("well/gasmon.cfg"));
}

// A gas port is valid from 1 to 9 and a WITS port from 0 to 9; the cases sit on both sides of each
// limit.
struct PortCase {
    int32_t gasComPort;
    int32_t witsComPort;
    bool valid;
};

class GasMonCfgPorts : public GasMonCfgFile, public ::testing::WithParamInterface<PortCase> {};

TEST_P(GasMonCfgPorts, InvalidPortsAreRepairedInTheFileValidOnesReadAsTheyAre)
{
    const PortCase c = GetParam();
    std::string image = FilledValidImage();
    std::memcpy(image.data() + 164, &c.gasComPort, 4);
    std::memcpy(image.data() + 172, &c.witsComPort, 4);
    WriteWellFile(image);

    GASMONCFG record;
    const int answer = acq.ReadGasMonCfg(record);

    if (c.valid) {
        EXPECT_EQ(answer, 1);
        EXPECT_EQ(BytesOf(record), image);
        EXPECT_EQ(WellFile(), image);
        return;
    }
    // One bad port replaces the whole record, so nothing of the old pattern survives. The gas port
    // at 164 becomes 1 and the WITS port at 172 becomes 2. The string is copied out before the
    // temporary FileImage is destroyed.
    const std::string repaired = FileImage()
                                     .Put(0, 200.0f)
                                     .Put(4, 200.0f)
                                     .Put(8, 1.0f)
                                     .Put(12, 1.0f)
                                     .Put(92, int32_t{1})
                                     .Put(96, int32_t{4})
                                     .Put(112, int32_t{1})
                                     .Put(164, int32_t{1})
                                     .Put(172, int32_t{2})
                                     .Bytes();
    // The answer is 0 as for a missing file, yet here the record holds usable defaults. A caller
    // can't tell the two apart by the answer alone.
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(BytesOf(record), repaired);
    EXPECT_EQ(WellFile(), repaired);
}

INSTANTIATE_TEST_SUITE_P(Ports, GasMonCfgPorts,
                         ::testing::Values(PortCase{1, 0, true}, PortCase{9, 9, true},
                                           PortCase{0, 2, false}, PortCase{10, 2, false},
                                           PortCase{1, -1, false}, PortCase{1, 10, false}),
                         [](const auto& info) {
                             const PortCase& c = info.param;
                             // Test names allow no minus sign, so the pair 1 and -1 is named
                             // gas1witsMinus1.
                             return "gas" + std::to_string(c.gasComPort) + "wits" +
                                    (c.witsComPort < 0 ? "Minus" : "") +
                                    std::to_string(c.witsComPort < 0 ? -c.witsComPort
                                                                     : c.witsComPort);
                         });

struct BackupCase {
    const char* name;
    const char* backupBefore;         // nullptr: no backup copy yet
    const char* dataFolderFile;       // another well's gasmon.cfg in the data folder
};

class GasMonCfgBackup : public GasMonCfgFile, public ::testing::WithParamInterface<BackupCase> {};

// Whatever lay in the backup or data folder before, both copies must equal the record byte for
// byte.
TEST_P(GasMonCfgBackup, TheBackupHoldsTheFileJustWritten)
{
    const BackupCase c = GetParam();
    if (c.backupBefore)
        temp.WriteBytes("data/backup/gasmon.cfg", c.backupBefore);
    if (c.dataFolderFile)
        temp.WriteBytes("data/gasmon.cfg", c.dataFolderFile);
    GASMONCFG record = RepairedGasMonCfg();
    record.cycleTime = 240;

    EXPECT_EQ(acq.WriteGasMonCfg(record), 1);

    EXPECT_EQ(WellFile(), BytesOf(record));
    EXPECT_EQ(BackupFile(), BytesOf(record));
}

// These strings live for the whole run, so the cases can keep pointers into them. At 3000 bytes
// the old backup is longer than the 1668-byte record, so a copy that failed to shorten it would
// leave a tail of b. The second has the right size, so comparing sizes alone would not reveal a
// skipped copy.
const std::string kLargerBackup(3000, 'b');
const std::string kOtherWell(kSize, 'o');

INSTANTIATE_TEST_SUITE_P(
    Backups, GasMonCfgBackup,
    ::testing::Values(BackupCase{"none", nullptr, nullptr},
                      BackupCase{"larger", kLargerBackup.c_str(), nullptr},
                      BackupCase{"sameSizeOtherBytes", kOtherWell.c_str(), nullptr},
                      BackupCase{"otherWellInDataFolder", nullptr, kOtherWell.c_str()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GasMonCfgFile, ABackupDriveSettingTakesTheBackupCopy)
{
    // The override keeps drive D inside the temporary folder, where it appears as userdata/D. It
    // must be set before the write that looks the folder up.
    sys::OverrideFolder(sys::Folder::UserData, temp.File("userdata"));
    (void)sys::CreateFolders(temp.File("userdata/D"));
    SetFixedText(store.wellSettings.backupDrive, "D:\\");

    acq.WriteGasMonCfg(RepairedGasMonCfg());

    EXPECT_EQ(temp.ReadBytes("userdata/D/gasmon.cfg"), BytesOf(RepairedGasMonCfg()));
    EXPECT_FALSE(temp.Exists("data/backup/gasmon.cfg"));
    sys::OverrideFolder(sys::Folder::UserData, "");
}

TEST_F(GasMonCfgFile, ANewWellClearsOnlyTheCalibration)
{
    // Because the pattern has no zero bytes, comparing the whole file also shows any field cleared
    // beyond those listed below.
    const std::string before = FilledValidImage();
    WriteWellFile(before);

    EXPECT_EQ(acq.ResetGasMonCfgForNewWell(), 1);

    std::string expected = before;
    std::memset(expected.data() + 16, 0, 4);     // hot-wire zero
    std::memset(expected.data() + 56, 0, 32);    // ratio[0..7]
    // Ratio 0 is set after the block is cleared, because the clearing covers it too. Of the
    // drifts, the first cleared is number 1 at 124, so drift 0 in the four bytes before it keeps
    // its value.
    const float one = 1.0f;
    std::memcpy(expected.data() + 56, &one, 4);  // ratio[0]
    std::memset(expected.data() + 124, 0, 28);   // drift[1..7]
    std::memset(expected.data() + 744, 0, 4);    // the custom link's last depth
    EXPECT_EQ(WellFile(), expected);
}

TEST_F(GasMonCfgFile, ANewWellLeavesAMissingFileMissing)
{
    // The reset changes an existing file only; with none it answers 0 and writes no defaults.
    EXPECT_EQ(acq.ResetGasMonCfgForNewWell(), 0);
    EXPECT_FALSE(temp.Exists("well/gasmon.cfg"));
}

TEST(GasMonCfgTexts, AreReadWithinTheirFieldsWhateverTheFileHolds)
{
    GASMONCFG record;
    // The fields are filled to the last byte with no terminator. cycleTime and baselineIntegrator
    // get non-zero bytes, so a read running on into them would find no zero to stop at and return
    // more than 20 or 264 letters.
    std::memset(record.calibrationDate, 'd', sizeof record.calibrationDate);
    record.cycleTime = 0x41414141;
    std::memset(record.integratorFile, 'i', sizeof record.integratorFile);
    record.baselineIntegrator = 'x';
    EXPECT_EQ(CalibrationDateText(record), std::string(20, 'd'));
    EXPECT_EQ(IntegratorFileText(record), std::string(264, 'i'));

    // A text shorter than its field ends at its terminator, so none of the earlier d letters may
    // follow the date.
    SetFixedText(record.calibrationDate, "12/01/26");
    EXPECT_EQ(CalibrationDateText(record), "12/01/26");
}

} // namespace
