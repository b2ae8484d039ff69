/*
 * Keeps the index and the notes as files, and turns titles and texts into bytes and back. Writing
 * uses GBK, while reading goes through FileText::decode. Index calls share m_lastSeenIndex, the
 * bytes last loaded or written, and indexState compares the file with it; before the first
 * loadIndex, an index with content counts as changed. Note calls share notePath, which refuses
 * unfit titles.
 */
#include "notes/note_store.h"

#include "core/file_read.h"
#include "core/file_text.h"
#include "core/gbk_codec.h"
#include "notes/note_title.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QByteArray LineEnd = "\r\n";

} // namespace

NoteStore::NoteStore(const AppDir &appDir) : m_appDir(appDir) {}

QString NoteStore::indexPath() const
{
    return m_appDir.path(Index);
}

QString NoteStore::folderPath() const
{
    return m_appDir.path(Folder);
}

QStringList NoteStore::splitIndex(const QString &text)
{
    // "A\r\n\r\nB\r\n" splits into "A", "", "B" and "", and only the last piece goes, so the blank
    // line stays an entry. An empty text gives one empty piece, hence no titles.
    QStringList titles = text.split(QStringLiteral("\r\n"));
    if (titles.last().isEmpty())
        titles.removeLast();
    return titles;
}

std::optional<QByteArray> NoteStore::currentIndexBytes() const
{
    FileRead index = readFile(indexPath(), Index.kind);
    if (!index.isUsable())
        return std::nullopt;
    return std::move(index.bytes);
}

QStringList NoteStore::loadIndex()
{
    const std::optional<QByteArray> bytes = currentIndexBytes();
    if (!bytes)
        return {};
    // The raw bytes are kept, not the titles, so the same titles saved in another encoding count
    // as a change. An unreadable index leaves the earlier bytes in place.
    m_lastSeenIndex = *bytes;
    return splitIndex(FileText::decode(*bytes));
}

NoteStore::IndexState NoteStore::indexState() const
{
    const std::optional<QByteArray> bytes = currentIndexBytes();
    if (!bytes)
        return IndexState::Unreadable;
    return *bytes == m_lastSeenIndex ? IndexState::AsLastSeen : IndexState::Changed;
}

WriteResult NoteStore::writeIndex(const QStringList &titles)
{
    QByteArray bytes;
    for (const QString &title : titles)
        bytes += GbkCodec::encode(title) + LineEnd;
    const WriteResult written = writeFileAtomically(indexPath(), bytes);
    // After a failed write the old index is still on disk, and the old bytes must go on matching
    // it.
    if (written)
        m_lastSeenIndex = bytes;
    return written;
}

std::optional<QString> NoteStore::notePath(const QString &title) const
{
    if (!NoteTitle::canBeFileName(title))
        return std::nullopt;
    // One arg call fills all three places, so a "%1" inside a title stays as typed.
    return m_appDir.path(QStringLiteral("%1\\%2%3").arg(Folder.literal, title, Folder.suffix));
}

NoteStore::OpenedNote NoteStore::openNote(const QString &title) const
{
    const std::optional<QString> path = notePath(title);
    if (!path)
        return {OpenedNote::Outcome::Missing, {}, {}};
    const FileRead note = readFile(*path, Folder.kind);
    if (note.outcome == FileRead::Outcome::Missing)
        return {OpenedNote::Outcome::Missing, {}, {}};
    if (note.outcome != FileRead::Outcome::Read)
        return {OpenedNote::Outcome::Unreadable, {}, note.problem()};
    return {OpenedNote::Outcome::Opened, fileText(note.bytes), {}};
}

WriteResult NoteStore::writeNote(const QString &title, const QString &text) const
{
    // A new note passes the size check below, because QFileInfo gives 0 for a file that does not
    // exist.
    const std::optional<QString> path = notePath(title);
    if (!path)
        return FileProblem::NotStorable;
    // A file too large to be opened as a note was never seen by the user: it is not replaced.
    if (QFileInfo(*path).size() > maxFileSize(Folder.kind))
        return FileProblem::TooLarge;
    return writeFileAtomically(*path, fileBytes(text));
}

QByteArray NoteStore::fileBytes(const QString &text)
{
    // Added even when the text already ends in one: "a\r\n" is stored as "a\r\n\r\n", and fileText
    // takes off just one.
    return GbkCodec::encode(text) + LineEnd;
}

QString NoteStore::fileText(const QByteArray &bytes)
{
    // An editor's UTF-8 or UTF-16 save reads as the text it holds; the one line end the program
    // writes after the text is not part of it.
    const QString text = FileText::decode(bytes);
    return text.endsWith(QLatin1StringView(LineEnd)) ? text.chopped(LineEnd.size()) : text;
}

void NoteStore::removeNote(const QString &title) const
{
    if (const std::optional<QString> path = notePath(title))
        QFile::remove(*path);
}
