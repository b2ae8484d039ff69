#include "notes/notebook.h"

#include "notes/note_title.h"

using Kind = Notebook::Reply::Kind;

Notebook::Notebook(const AppDir &appDir, QObject *parent) : QObject(parent), m_store(appDir) {}

QString Notebook::indexPath() const
{
    return m_store.indexPath();
}

QString Notebook::folderPath() const
{
    return m_store.folderPath();
}

const QStringList &Notebook::titles() const
{
    return m_titles;
}

void Notebook::reload()
{
    m_titles = m_store.loadIndex();
    Q_EMIT reloaded();
}

Notebook::Opening Notebook::open(int row) const
{
    Opening opening;
    opening.title = row < 0 ? QString() : m_titles.at(row);
    if (opening.title.isEmpty())
        return opening;
    const NoteStore::OpenedNote note = m_store.openNote(opening.title);
    // The box of this click takes the second click of a double-click, so it offers the deletion
    // itself: otherwise such an entry could never leave the list.
    const auto offerDeletion = [&](const QString &why) {
        return Reply{Kind::Question,
                     why + QStringLiteral("\n要删除[") + opening.title + QStringLiteral("]此记事吗?")};
    };
    switch (note.outcome) {
    case NoteStore::OpenedNote::Outcome::Missing:
        opening.reply = offerDeletion(QStringLiteral("记事不存在!"));
        break;
    case NoteStore::OpenedNote::Outcome::Unreadable:
        opening.reply =
            offerDeletion(QStringLiteral("记事文件无法读取!") + QStringLiteral("\n%1。").arg(note.problem));
        break;
    case NoteStore::OpenedNote::Outcome::Opened:
        opening.content = note.content;
        break;
    }
    return opening;
}

Notebook::Reply Notebook::deletionQuestion(int row) const
{
    if (row < 0)
        return {Kind::Information, QStringLiteral("请先选择要删除的记事!")};
    const QString &title = m_titles.at(row);
    // A blank line of the index is an entry too, and can go as well.
    if (title.isEmpty())
        return {Kind::Question, QStringLiteral("确定要从记事列表中删除这一空行吗?")};
    return {Kind::Question, QStringLiteral("确定要删除[") + title + QStringLiteral("]此记事吗?")};
}

Notebook::Reply Notebook::remove(int row)
{
    switch (m_store.indexState()) {
    case NoteStore::IndexState::Unreadable:
        return unreadableIndex(QStringLiteral("删除"));
    case NoteStore::IndexState::Changed:
        // The list on the screen is not the index any more: its rows may name other notes now.
        reload();
        return {Kind::Information,
                QStringLiteral("记事列表已在别处修改过，现已重新载入。\n请重新选择要删除的记事。")};
    case NoteStore::IndexState::AsLastSeen:
        break;
    }
    m_store.removeNote(m_titles.at(row));
    m_titles.removeAt(row);
    Q_EMIT titleRemoved(row);
    return writeIndex();
}

Notebook::Reply Notebook::saveRefusal(const QString &title, const QString &text)
{
    if (text.isEmpty())
        return {Kind::Warning, QStringLiteral("没有可保存的内容!")};
    if (title.isEmpty())
        return {Kind::Information, QStringLiteral("请输入标题!")};
    if (!NoteTitle::canBeFileName(NoteTitle::stored(title))) {
        return {Kind::Warning,
                QStringLiteral(
                    "标题“%1”不能用作记事的文件名，记事没有保存。\n"
                    "标题中不能有 \\ / : * ? \" < > | 这些字符或 GBK 无法表示的字符，"
                    "不能只是“.”或“..”，不能是 CON、NUL 之类的设备名，也不能太长。请修改标题后再保存。")
                    .arg(title)};
    }
    return {};
}

Notebook::Saved Notebook::save(const QString &title, const QString &text)
{
    switch (m_store.indexState()) {
    case NoteStore::IndexState::Unreadable:
        return {false, unreadableIndex(QStringLiteral("保存"))};
    case NoteStore::IndexState::Changed:
        // Edited by hand since it was read: the new title goes after what it holds now.
        reload();
        break;
    case NoteStore::IndexState::AsLastSeen:
        break;
    }
    // The index and the file name keep the title as GBK does.
    const QString stored = NoteTitle::stored(title);
    if (const WriteResult written = m_store.writeNote(stored, text); !written)
        return {
            false,
            {Kind::Warning, QStringLiteral("记事没能保存：无法写入记事文件（%1）。").arg(written.cause())}};
    // A title stands once in the index: saving a listed note again only replaces its file.
    if (!m_titles.contains(stored)) {
        m_titles.append(stored);
        Q_EMIT titleAdded(stored);
        if (const Reply failed = writeIndex(); failed.kind != Kind::None)
            return {false, failed};
    }
    return {true, {Kind::Information, QStringLiteral("保存成功!")}};
}

Notebook::Reply Notebook::unreadableIndex(const QString &what)
{
    return {Kind::Warning,
            QStringLiteral("记事列表文件 Txt.ini 无法读取，为免丢失其中的标题，这次没有%1记事。").arg(what)};
}

Notebook::Reply Notebook::writeIndex()
{
    const WriteResult written = m_store.writeIndex(m_titles);
    if (written)
        return {};
    return {Kind::Warning,
            QStringLiteral("记事列表没能写入 Txt.ini（%1），它仍是改动以前的样子。").arg(written.cause())};
}
