// The kelly-bushing elevation of any well, the open one or an offset well.
#include "las/LasHost.h"

#include "services/RunMode.h"
#include "wellfile/WellStore.h"
#include "wellfile/datafolder/COMPANYINFO.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/SingleRecordFile.h"
#include "wellfile/settings/HeaderText.h"
#include "wellfile/settings/ProfileTraits.h"
#include "wellfile/settings/WELLHEADER.h"

// The header is read as bytes, not through the open well's header loader: that one would take
// the operator presets and header depth of the other well into the open one.
float LasHost::ReadKbElevation(const std::string& path)
{
    const std::string headerPath = WellStore::HeaderPathBeside(path);
    std::string text;
    if (ProfileHas(Mode().InstalledSiteProfile(), ProfileTrait::CompanyInfoHeader)) {
        COMPANYINFO info;
        if (ReadSingleRecord(headerPath, info))
            text = FixedText(info.kellyBushing);
    } else if (OLDWELLHEADER old; ReadSingleRecord(headerPath, old)) {
        text = FixedText(old.kellyBushing);
    } else {
        WELLHEADER header;
        if (ReadSingleRecord(headerPath, header, RecordSize::UpTo))
            text = FixedText(header.kellyBushing);
    }
    return static_cast<float>(ElevationTextValue(text));
}
