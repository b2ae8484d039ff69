#include "core/app_dir.h"
#include "core/file_text.h"
#include "core/gbk_codec.h"
#include "notes/note_store.h"
#include "notes/note_title.h"

#include "fuzz_check.h"
#include "fuzz_file.h"

#include <QDir>
#include <QDirIterator>

#include <algorithm>

namespace {

// Every file in the folder is the index or a note in the note folder.
bool onlyIndexAndNotes(const QString &folder)
{
    const QDir root(folder);
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString name = root.relativeFilePath(files.next());
        if (name != u"Txt.ini" && !(name.startsWith(u"Data/Txt/") && name.count(u'/') == 2))
            return false;
    }
    return true;
}

} // namespace

// Any note index: its titles are the text cut at CR LF, they are written back and read again as
// they were, and the notes they name land in the note folder and nowhere else.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const FuzzFile file(QStringLiteral("Txt.ini"), bytes);
    NoteStore store{AppDir(file.folder())};
    const QStringList titles = store.loadIndex();
    FUZZ_CHECK(titles == NoteStore::splitIndex(FileText::decode(bytes)));
    FUZZ_CHECK(store.indexState() == NoteStore::IndexState::AsLastSeen);

    FUZZ_CHECK(QDir(file.folder()).mkpath(QStringLiteral("Data/Txt")));
    for (const QString &title : titles) {
        if (!NoteTitle::canBeFileName(title))
            continue;
        // Checked before the write, so that a title that slipped through never leaves the folder.
        FUZZ_CHECK(!title.contains(u'/') && !title.contains(u'\\') && title != u"." && title != u"..");
        FUZZ_CHECK(store.writeNote(title, QStringLiteral("x")));
        FUZZ_CHECK(store.openNote(title).outcome == NoteStore::OpenedNote::Outcome::Opened);
    }
    FUZZ_CHECK(onlyIndexAndNotes(file.folder()));

    // An index an editor saved as UTF-8 or UTF-16 may hold titles that GBK cannot write back.
    const auto undecoded = [](const QString &title) {
        return title.contains(QChar::ReplacementCharacter) ||
               GbkCodec::decode(GbkCodec::encode(title)) != title;
    };
    if (std::any_of(titles.cbegin(), titles.cend(), undecoded))
        return 0;
    FUZZ_CHECK(store.writeIndex(titles));
    FUZZ_CHECK(store.loadIndex() == titles);
    return 0;
}
