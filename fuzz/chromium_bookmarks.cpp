#include "favorites/chromium_bookmarks.h"
#include "favorites/bookmark_import.h"

#include "fuzz_check.h"

// Any Bookmarks file of a Chromium profile: read or refused, and only web addresses offered.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::optional<QList<FoundBookmark>> found =
        ChromiumBookmarks::read(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!found)
        return 0;
    for (const BookmarkImport::Candidate &candidate : BookmarkImport::candidates(*found, {})) {
        FUZZ_CHECK(candidate.favorite.address.startsWith(u"http://", Qt::CaseInsensitive) ||
                   candidate.favorite.address.startsWith(u"https://", Qt::CaseInsensitive));
        FUZZ_CHECK(!candidate.folder.isEmpty());
    }
    return 0;
}
