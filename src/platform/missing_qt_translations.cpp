/*
 * Looks a text up in a small fixed table by context, source text and disambiguation; the plural
 * number plays no part.
 */
#include "platform/missing_qt_translations.h"

#include <cstring>

namespace {

struct Translation
{
    const char *context;
    const char *sourceText;
    const char *disambiguation; // nullptr: none
    const char *text;
};

// Worded as Qt's translation words the same texts in the file dialog's own context.
constexpr Translation Translations[] = {
    {"QAbstractFileIconProvider", "Folder", "All other platforms", "文件夹"},
    {"QAbstractFileIconProvider", "File Folder", "Match Windows Explorer", "文件夹"},
    {"QAbstractFileIconProvider", "Drive", nullptr, "驱动器"},
    {"QAbstractFileIconProvider", "Shortcut", "All other platforms", "快捷方式"},
    {"QAbstractFileIconProvider", "Unknown", nullptr, "未知"},
};

// Null and "" count as the same, so a row without a disambiguation also matches a caller that
// passes an empty one. Settling those cases first also keeps null away from strcmp.
bool same(const char *a, const char *b)
{
    const bool aEmpty = !a || !*a;
    const bool bEmpty = !b || !*b;
    if (aEmpty || bEmpty)
        return aEmpty == bEmpty;
    return std::strcmp(a, b) == 0;
}

} // namespace

QString MissingQtTranslations::translate(const char *context, const char *sourceText,
                                         const char *disambiguation, int) const
{
    for (const Translation &t : Translations) {
        if (same(t.context, context) && same(t.sourceText, sourceText) &&
            same(t.disambiguation, disambiguation))
            return QString::fromUtf8(t.text);
    }
    // A null string tells Qt that this translator has no such text, and it goes on to the next one
    // installed.
    return {};
}
