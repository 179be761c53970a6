// Stored fonts of the memo records, turned into drawing fonts and back.
#include "wellfile/companions/StoredFont.h"

#include "platform/gfx/Font.h"
#include "wellfile/records/FixedText.h"

namespace {

constexpr uint8_t kProofQuality = 2;

} // namespace

// The stored quality has no place in the drawing font and is dropped here. Any non-zero style byte
// counts as set.
gfx::Font ToFont(const StoredFont& stored)
{
    gfx::Font font;
    font.face = std::string(FixedText(stored.faceName));
    font.height = stored.height;
    font.width = stored.width;
    font.escapement = stored.escapement;
    font.weight = stored.weight;
    font.italic = stored.italic != 0;
    font.underline = stored.underline != 0;
    font.strikeOut = stored.strikeOut != 0;
    return font;
}

// The reverse of ToFont for the fields both share; style flags are written as exactly 1 or 0.
// Quality is the same for every font, so a record read and stored again does not keep its own.
StoredFont ToStoredFont(const gfx::Font& font)
{
    StoredFont stored;
    stored.height = font.height;
    stored.width = font.width;
    stored.escapement = font.escapement;
    stored.weight = font.weight;
    stored.italic = font.italic ? 1 : 0;
    stored.underline = font.underline ? 1 : 0;
    stored.strikeOut = font.strikeOut ? 1 : 0;
    stored.quality = kProofQuality;
    SetFixedText(stored.faceName, font.face);
    return stored;
}
