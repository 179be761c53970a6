/*
 * Reads picture files through Qt's image reader, either for their size alone or decoded and scaled
 * to a wanted size, and rescales bitmaps already loaded. Both file readers resolve the path
 * through QtPath and reject a file whose size cannot be told. LoadPicture reports trouble in the
 * result's failure field, and fileSize is already set when the memory check or the decoding fails.
 */
#include "platform/image/Picture.h"

#include "platform/sys/CaseLookup.h"

#include <QImage>
#include <QImageReader>
#include <QString>

namespace image {
namespace {

QString QtPath(std::string_view path)
{
    const std::string actual = sys::ActualPath(path);
    return QString::fromLocal8Bit(actual.data(), static_cast<qsizetype>(actual.size()));
}

bool SizeUsable(gfx::Size size)
{
    return size.cx > 0 && size.cy > 0;
}

} // namespace

std::optional<gfx::Size> PictureSize(std::string_view path)
{
    QImageReader reader(QtPath(path));
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid() || size.isEmpty())
        return std::nullopt;
    return gfx::Size{size.width(), size.height()};
}

LoadedPicture LoadPicture(std::string_view path, gfx::Size size)
{
    LoadedPicture loaded;
    QImageReader reader(QtPath(path));
    const QSize fileSize = reader.size();
    if (!reader.canRead() || !fileSize.isValid() || fileSize.isEmpty()) {
        loaded.failure = LoadFailure::Unreadable;
        return loaded;
    }
    loaded.fileSize = {fileSize.width(), fileSize.height()};
    // The reader must know the scaled size before read. A size with a zero or negative side means
    // the file's own size.
    if (SizeUsable(size))
        reader.setScaledSize(QSize(size.cx, size.cy));
    const QSize target = SizeUsable(size) ? QSize(size.cx, size.cy) : fileSize;
    // Readers refuse pictures past their allocation limit with no more than a bad file says.
    const qint64 limitBytes = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    // Counts four bytes a pixel, in 64 bits so the product cannot overflow an int: under a 256 MB
    // limit, 10000 by 10000 needs 400,000,000 bytes and is refused. A limit of 0 means none.
    if (limitBytes > 0 && qint64(target.width()) * target.height() * 4 > limitBytes) {
        loaded.failure = LoadFailure::NoMemory;
        return loaded;
    }
    QImage decoded;
    if (!reader.read(&decoded) || decoded.isNull()) {
        loaded.failure = LoadFailure::Decode;
        return loaded;
    }
    // Readers that cannot scale on their own hand back the file's size.
    if (decoded.size() != target)
        decoded = decoded.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    loaded.bitmap = gfx::Bitmap(decoded);
    if (loaded.bitmap.IsNull())
        loaded.failure = LoadFailure::NoMemory;
    return loaded;
}

gfx::Bitmap ScaledBitmap(const gfx::Bitmap& source, gfx::Size size)
{
    if (source.IsNull() || !SizeUsable(size))
        return {};
    return gfx::Bitmap(source.Image().scaled(QSize(size.cx, size.cy), Qt::IgnoreAspectRatio,
                                             Qt::SmoothTransformation));
}

} // namespace image
