#include "notes/note_title.h"

#include "core/gbk_codec.h"

#include <array>

namespace {

// Most file systems hold at most 255 bytes in a name; the UTF-8 form is the longest of the forms.
constexpr qsizetype MaxFileNameBytes = 255;

bool isWindowsDeviceName(QStringView title)
{
    // Windows takes the name before the first dot, blanks trimmed: "con .a.txt" is the device too.
    const qsizetype dot = title.indexOf(u'.');
    const QStringView base = (dot < 0 ? title : title.first(dot)).trimmed();
    static constexpr std::array<QStringView, 4> plain = {u"CON", u"PRN", u"AUX", u"NUL"};
    for (QStringView name : plain) {
        if (base.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    if (base.size() != 4 || base.last() < u'1' || base.last() > u'9')
        return false;
    const QStringView stem = base.first(3);
    return stem.compare(u"COM", Qt::CaseInsensitive) == 0 || stem.compare(u"LPT", Qt::CaseInsensitive) == 0;
}

} // namespace

QString NoteTitle::stored(QStringView title)
{
    return GbkCodec::decode(GbkCodec::encode(title));
}

bool NoteTitle::canBeFileName(QStringView title)
{
    if (title.isEmpty() || title == u"." || title == u"..")
        return false;
    for (QChar c : title) {
        if (c.unicode() < 0x20 || QStringView(u"\\/:*?\"<>|").contains(c))
            return false;
    }
    if (isWindowsDeviceName(title))
        return false;
    return (title.toString() + QStringLiteral(".txt")).toUtf8().size() <= MaxFileNameBytes;
}
