#include "notes/note_store.h"

#include "core/atomic_file.h"
#include "core/gbk_codec.h"
#include "notes/note_title.h"

#include <QFile>

namespace {

const QByteArray LineEnd = "\r\n";

} // namespace

NoteStore::NoteStore(const AppDir &appDir) : m_appDir(appDir) {}

QString NoteStore::indexPath() const
{
    return m_appDir.path(u"\\Txt.ini");
}

QStringList NoteStore::splitIndex(const QString &text)
{
    QStringList titles = text.split(QStringLiteral("\r\n"));
    if (titles.last().isEmpty())
        titles.removeLast();
    return titles;
}

std::optional<QByteArray> NoteStore::currentIndexBytes() const
{
    return readWholeFile(indexPath());
}

QStringList NoteStore::loadIndex()
{
    const std::optional<QByteArray> bytes = currentIndexBytes();
    if (!bytes)
        return {};
    m_lastSeenIndex = *bytes;
    return splitIndex(GbkCodec::decode(*bytes));
}

NoteStore::IndexState NoteStore::indexState() const
{
    const std::optional<QByteArray> bytes = currentIndexBytes();
    if (!bytes)
        return IndexState::Unreadable;
    return *bytes == m_lastSeenIndex ? IndexState::AsLastSeen : IndexState::Changed;
}

bool NoteStore::writeIndex(const QStringList &titles)
{
    QByteArray bytes;
    for (const QString &title : titles)
        bytes += GbkCodec::encode(title) + LineEnd;
    if (!writeFileAtomically(indexPath(), bytes))
        return false;
    m_lastSeenIndex = bytes;
    return true;
}

std::optional<QString> NoteStore::notePath(const QString &title) const
{
    if (!NoteTitle::canBeFileName(title))
        return std::nullopt;
    return m_appDir.path(QStringLiteral("\\Data\\Txt\\%1.txt").arg(title));
}

NoteStore::OpenedNote NoteStore::openNote(const QString &title) const
{
    const std::optional<QString> path = notePath(title);
    if (!path || !QFile::exists(*path))
        return {OpenedNote::Outcome::Missing, {}};
    const std::optional<QByteArray> bytes = readWholeFile(*path);
    if (!bytes)
        return {OpenedNote::Outcome::Unreadable, {}};
    return {OpenedNote::Outcome::Opened, fileText(*bytes)};
}

bool NoteStore::writeNote(const QString &title, const QString &text) const
{
    const std::optional<QString> path = notePath(title);
    return path && writeFileAtomically(*path, fileBytes(text));
}

QByteArray NoteStore::fileBytes(const QString &text)
{
    return GbkCodec::encode(text) + LineEnd;
}

QString NoteStore::fileText(const QByteArray &bytes)
{
    // CR and LF are never the second byte of a GBK character, so the bytes can be cut before decoding.
    return GbkCodec::decode(bytes.endsWith(LineEnd) ? bytes.chopped(LineEnd.size()) : bytes);
}

void NoteStore::removeNote(const QString &title) const
{
    if (const std::optional<QString> path = notePath(title))
        QFile::remove(*path);
}
