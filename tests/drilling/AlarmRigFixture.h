#pragma once

#include <QComboBox>
#include <map>
#include <string>

#include "DrillingRigFixture.h"
#include "drilling/alarms/LogAlarm.h"
#include "platform/sys/Process.h"
#include "platform/ui/dialogs/Dialog.h"
#include "support/hosts/ui/RecordingSound.h"

// Drilling mode switched on over a well in the data folder on the rig, with every sound recorded.
class AlarmRigFixture : public DrillingRigFixture {
protected:
    void StartDrilling()
    {
        Open(MakeWell("well", WELLSETTINGS{}));
        SwitchDrillingOn();
        ASSERT_TRUE(DrillingOn());
    }

    LogAlarm& Alarms() { return *rig_.acquisition.driller->alarms; }

    // Fields of a file as an independent reader sees them: offset -> value, decoded with Python's
    // struct module from the little-endian layout ("<f" floats, "<i" integers, "B" bytes, "s" a
    // zero-ended text), plus "size".
    std::map<std::string, std::string> Decode(const std::string& file, const std::string& fields)
    {
        const std::string out = DataFile("decoded.txt");
        static const char* kScript =
            "import struct, sys\n"
            "data = open(sys.argv[1], 'rb').read()\n"
            "lines = ['size=%d' % len(data)]\n"
            "for item in sys.argv[3].split():\n"
            "    kind, offset = item.split('@')\n"
            "    offset = int(offset)\n"
            "    if kind == 's':\n"
            "        value = data[offset:data.index(b'\\0', offset)].decode('latin-1')\n"
            "    else:\n"
            "        value = struct.unpack_from(kind, data, offset)[0]\n"
            "    lines.append('%d=%s' % (offset, value))\n"
            "open(sys.argv[2], 'w').write('\\n'.join(lines) + '\\n')\n";
        int code = -1;
        EXPECT_TRUE(sys::RunProgram({"python3", "-c", kScript, DataFile(file), out, fields}, code));
        EXPECT_EQ(code, 0);
        std::map<std::string, std::string> decoded;
        const std::string text = sys::ReadWholeFile(out).value_or("");
        std::size_t start = 0;
        for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
            const std::string line = text.substr(start, end - start);
            const std::size_t equals = line.find('=');
            decoded[line.substr(0, equals)] = line.substr(equals + 1);
        }
        return decoded;
    }

    // As the user chooses an entry of a drop-down list.
    static void Choose(ui::Dialog& dialog, int id, int index)
    {
        auto* combo = qobject_cast<QComboBox*>(dialog.Control(id));
        ASSERT_NE(combo, nullptr);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }

    ui::RecordingSound sounds_;
};
