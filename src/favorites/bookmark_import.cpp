#include "favorites/bookmark_import.h"

#include "core/gbk_codec.h"

#include <QSet>
#include <QUrl>

#include <algorithm>

namespace {

const QString GeneralType = QStringLiteral("G");
const QString MediaType = QStringLiteral("M");
const QString GeneralText = QStringLiteral("综合类型");
const QString MediaText = QStringLiteral("影音娱乐");

// Two spellings of one address count as one: "HTTP://Example.com/" and "http://example.com".
QString comparable(const QString &address)
{
    QUrl url(address.trimmed());
    if (!url.isValid())
        return address.trimmed();
    url = url.adjusted(QUrl::StripTrailingSlash | QUrl::NormalizePathSegments);
    if (url.path() == u"/")
        url.setPath({});
    return url.toString(QUrl::FullyEncoded);
}

// The whole title on one line: line breaks, tabs, NUL and other control characters become blanks,
// the blanks at its ends go. Nothing else changes and nothing is cut, so that an export of the
// favourites reads back as it was.
QString oneLineTitle(const QString &title)
{
    QString line = title;
    for (QChar &c : line) {
        if (c.category() == QChar::Other_Control)
            c = u' ';
    }
    return line.trimmed();
}

} // namespace

namespace BookmarkImport {

std::optional<QString> webAddress(const QString &address)
{
    const QString trimmed = address.trimmed();
    // A line break or NUL inside would split the favourites file's line or hide what follows.
    if (std::any_of(trimmed.begin(), trimmed.end(),
                    [](QChar c) { return c.isSpace() || c.category() == QChar::Other_Control; }))
        return std::nullopt;
    const QUrl url(trimmed);
    if (!url.isValid() || (url.scheme() != u"http" && url.scheme() != u"https") || url.host().isEmpty())
        return std::nullopt;
    return gbkHolds(trimmed) ? trimmed : url.toString(QUrl::FullyEncoded);
}

QString favoriteType(const QStringList &folders)
{
    for (qsizetype i = folders.size() - 1; i >= 0; --i) {
        if (folders[i] == MediaText)
            return MediaType;
        if (folders[i] == GeneralText)
            return GeneralType;
    }
    return GeneralType;
}

QString typeText(const QString &type)
{
    return type == MediaType ? MediaText : GeneralText;
}

QList<Candidate> candidates(const QList<FoundBookmark> &found, const QList<Favorite> &favorites)
{
    QSet<QString> held;
    held.reserve(favorites.size());
    for (const Favorite &favorite : favorites)
        held.insert(comparable(favorite.address));
    QSet<QString> offered;
    QList<Candidate> list;
    for (const FoundBookmark &bookmark : found) {
        const std::optional<QString> address = webAddress(bookmark.address);
        if (!address)
            continue;
        const QString title = oneLineTitle(bookmark.title);
        Candidate candidate{{*address, title.isEmpty() ? *address : title, favoriteType(bookmark.folders)},
                            bookmark.folders.join(QStringLiteral(" / "))};
        const QString key = comparable(*address);
        if (held.contains(key))
            candidate.status = Candidate::Status::InFavorites;
        else if (offered.contains(key))
            candidate.status = Candidate::Status::Repeated;
        offered.insert(key);
        list.append(candidate);
    }
    return list;
}

bool gbkHolds(const QString &text)
{
    return GbkCodec::decode(GbkCodec::encode(text)) == text;
}

} // namespace BookmarkImport
