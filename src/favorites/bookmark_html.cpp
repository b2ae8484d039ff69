/*
 * Turns a bookmark file into a flat list of links with their folder paths, and favourites into
 * such a file. read() decodes the bytes, then goes from one "<" to the next in a single pass; <H3>
 * leaves a pending folder name, <DL> opens it, </DL> closes it, and <A> records a link with the
 * folders open at that point. attribute() and unescaped() take tags and texts apart, and escaped()
 * does the reverse for write().
 */
#include "favorites/bookmark_html.h"

#include "core/gbk_codec.h"
#include "favorites/bookmark_import.h"

#include <QStringDecoder>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// The charset a file declares near its start, or the one its bytes show.
QString decodedText(QByteArrayView bytes)
{
    // A UTF-8 byte order mark outweighs any declared charset; its three bytes are cut off so that
    // they do not end up in the text.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.sliced(3));
    const QByteArray head = bytes.first(std::min<qsizetype>(bytes.size(), 4096)).toByteArray().toLower();
    const qsizetype charset = head.indexOf("charset=");
    if (charset >= 0) {
        // The 8 skipped bytes are "charset=" itself; 8 more are enough for the longest name
        // compared, with its opening quote. Any other charset falls through to the test of the
        // bytes.
        const QByteArray name = head.mid(charset + 8, 8);
        if (name.startsWith("gbk") || name.startsWith("gb2312") || name.startsWith("gb18030") ||
            name.startsWith("\"gbk") || name.startsWith("\"gb2312"))
            return GbkCodec::decode(bytes);
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The error flag is known only after the decoding, so the text is made first and dropped if
    // the bytes were not valid UTF-8.
    QString text = utf8(bytes);
    return utf8.hasError() ? GbkCodec::decode(bytes) : text;
}

// The text with its character references replaced; one that names nothing stays as it is.
QString unescaped(QStringView text)
{
    if (!text.contains(u'&'))
        return text.toString();
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A reference is short: the search for its end stays near, so that a text of bare "&" is no slower.
        const qsizetype reach = std::min<qsizetype>(12, text.size() - i);
        // Twelve characters hold the longest numeric form without leading zeros, "&#x10FFFF;". Any
        // character other than "&" gets -1 and is copied below.
        const qsizetype found = text[i] == u'&' ? text.sliced(i, reach).indexOf(u';') : -1;
        const qsizetype semicolon = found < 0 ? -1 : i + found;
        if (semicolon < 0) {
            result += text[i];
            continue;
        }
        const QStringView name = text.sliced(i + 1, semicolon - i - 1);
        std::optional<char32_t> character;
        if (name == u"amp")
            character = U'&';
        else if (name == u"lt")
            character = U'<';
        else if (name == u"gt")
            character = U'>';
        else if (name == u"quot")
            character = U'"';
        else if (name == u"apos")
            character = U'\'';
        else if (name == u"nbsp")
            character = U' ';
        else if (name.startsWith(u'#')) {
            bool ok = false;
            const uint code = name.startsWith(u"#x", Qt::CaseInsensitive) ? name.sliced(2).toUInt(&ok, 16)
                                                                          : name.sliced(1).toUInt(&ok, 10);
            // Zero, numbers past the end of Unicode and lone surrogates are no characters; such a
            // reference stays in the text as written. "&#x4E2D;" gives 中.
            if (ok && code > 0 && code <= 0x10FFFF && !QChar::isSurrogate(code))
                character = char32_t(code);
        }
        if (!character) {
            // Only the "&" is copied, and reading goes on right behind it, so a real reference
            // inside the stretch is still found: "&x&amp;" gives "&x&".
            result += text[i];
            continue;
        }
        result += QString::fromUcs4(&*character, 1);
        // Jumps over the reference, and the result is not read again: "&amp;lt;" becomes "&lt;",
        // not "<".
        i = semicolon;
    }
    return result;
}

// The value of the attribute named name in a tag's text after its name; empty when it has none.
QString attribute(QStringView tag, QStringView name)
{
    qsizetype i = 0;
    const auto skipBlanks = [&] {
        while (i < tag.size() && tag[i].isSpace())
            ++i;
    };
    while (i < tag.size()) {
        skipBlanks();
        const qsizetype nameStart = i;
        while (i < tag.size() && !tag[i].isSpace() && tag[i] != u'=')
            ++i;
        const QStringView attributeName = tag.sliced(nameStart, i - nameStart);
        skipBlanks();
        // An attribute without a value, which cannot be a match here. The loop still moves on, as
        // the next name starts at a character that is neither blank nor "=".
        if (i >= tag.size() || tag[i] != u'=')
            continue;
        ++i;
        skipBlanks();
        qsizetype valueStart = i;
        qsizetype valueEnd;
        if (i < tag.size() && (tag[i] == u'"' || tag[i] == u'\'')) {
            // Only the same kind of quote ends the value. Without one, the value takes the rest of
            // the tag, and i lands past the end, which stops the loop.
            const qsizetype close = tag.indexOf(tag[i], i + 1);
            valueStart = i + 1;
            valueEnd = close < 0 ? tag.size() : close;
            i = valueEnd + 1;
        } else {
            while (i < tag.size() && !tag[i].isSpace())
                ++i;
            valueEnd = i;
        }
        if (attributeName.compare(name, Qt::CaseInsensitive) == 0)
            return unescaped(tag.sliced(valueStart, valueEnd - valueStart));
    }
    return {};
}

QString escaped(const QString &text)
{
    // toHtmlEscaped() leaves the apostrophe alone, so it is replaced here; unescaped() turns
    // "&#39;" back into it.
    return text.toHtmlEscaped().replace(u'\'', QStringLiteral("&#39;"));
}

} // namespace

namespace BookmarkHtml {

QList<FoundBookmark> read(QByteArrayView bytes)
{
    const QString text = decodedText(bytes);
    QList<FoundBookmark> found;
    QStringList folders;
    // One per open <DL>: whether it opened a folder, which then ends with it.
    QList<bool> lists;
    std::optional<QString> heading; // the <H3> whose <DL> has not opened yet
    qsizetype at = text.indexOf(u'<');
    while (at >= 0) {
        // A tag's text runs to the next tag, whether or not this one is closed; a tag without its
        // ">" before the next "<" is passed over. Each stretch of the file is looked at once.
        const qsizetype next = text.indexOf(u'<', at + 1);
        const qsizetype limit = next < 0 ? text.size() : next;
        const qsizetype close = QStringView(text).sliced(at + 1, limit - at - 1).indexOf(u'>');
        if (close < 0) {
            at = next;
            continue;
        }
        const qsizetype end = at + 1 + close;
        const QStringView tag = QStringView(text).sliced(at + 1, end - at - 1);
        const bool closing = tag.startsWith(u'/');
        qsizetype nameEnd = closing ? 1 : 0;
        while (nameEnd < tag.size() && tag[nameEnd].isLetterOrNumber())
            ++nameEnd;
        const QStringView name = tag.sliced(closing ? 1 : 0, nameEnd - (closing ? 1 : 0));
        // A title ends at the next tag of whatever kind: "Tom <B>x</B></A>" gives "Tom ".
        const QStringView content = QStringView(text).sliced(end + 1, limit - end - 1);
        if (closing) {
            // The order of the tests matters: takeLast() runs only for a </DL> with a list open,
            // and removes the entry whatever it returns. That keeps one folder name for each true
            // in lists, and a surplus </DL> changes nothing.
            if (name.compare(u"dl", Qt::CaseInsensitive) == 0 && !lists.isEmpty() && lists.takeLast())
                folders.removeLast();
        } else if (name.compare(u"a", Qt::CaseInsensitive) == 0) {
            found.append({attribute(tag.sliced(nameEnd), u"href"), unescaped(content), folders});
            // A link between a heading and the next <DL> means the heading had no list of its own;
            // without the reset that list would wrongly get its name.
            heading.reset();
        } else if (name.compare(u"h3", Qt::CaseInsensitive) == 0) {
            heading = unescaped(content);
        } else if (name.compare(u"dl", Qt::CaseInsensitive) == 0) {
            // Must be recorded before the exchange below empties heading. The outermost <DL>, with
            // no <H3> before it, is noted as false, so its end removes no folder.
            lists.append(heading.has_value());
            if (heading)
                folders.append(*std::exchange(heading, std::nullopt));
        }
        at = next;
    }
    return found;
}

QByteArray write(const QList<Favorite> &favorites)
{
    QString text =
        QStringLiteral("<!DOCTYPE NETSCAPE-Bookmark-file-1>\r\n"
                       "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">\r\n"
                       "<TITLE>Bookmarks</TITLE>\r\n"
                       "<H1>Bookmarks</H1>\r\n"
                       "<DL><p>\r\n");
    for (qsizetype i = 0; i < favorites.size(); ++i) {
        const QString &type = favorites[i].type;
        text += QStringLiteral("    <DT><H3>%1</H3>\r\n    <DL><p>\r\n").arg(BookmarkImport::typeText(type));
        // Takes the whole run of one type: G, G, M makes two folders, while G, M, G makes three,
        // since the order is kept and nothing is sorted.
        for (; i < favorites.size() && favorites[i].type == type; ++i) {
            // Both values go into one arg() call. With chained calls, a "%2F" in the address would
            // be taken for the place of the name.
            text += QStringLiteral("        <DT><A HREF=\"%1\">%2</A>\r\n")
                        .arg(escaped(favorites[i].address), escaped(favorites[i].name));
        }
        // The inner loop stopped at the first entry of the next run, and the outer ++i would skip
        // it.
        --i;
        text += QStringLiteral("    </DL><p>\r\n");
    }
    text += QStringLiteral("</DL><p>\r\n");
    return text.toUtf8();
}

} // namespace BookmarkHtml
