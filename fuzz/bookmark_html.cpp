#include "favorites/bookmark_html.h"
#include "favorites/bookmark_import.h"

#include "fuzz_check.h"

// Any bookmark file chosen for an import: what the import would offer is web addresses only, each
// name on one line.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<FoundBookmark> found =
        BookmarkHtml::read(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    for (const BookmarkImport::Candidate &candidate : BookmarkImport::candidates(found, {})) {
        const QString &address = candidate.favorite.address;
        FUZZ_CHECK(address.startsWith(u"http://", Qt::CaseInsensitive) ||
                   address.startsWith(u"https://", Qt::CaseInsensitive));
        FUZZ_CHECK(!candidate.favorite.name.isEmpty());
        for (const QChar c : candidate.favorite.name + address)
            FUZZ_CHECK(c.category() != QChar::Other_Control);
    }
    return 0;
}
