#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

// The lines of one profile file as their GBK bytes, read and changed in memory.
//
// How the lines are understood:
// - a line whose first non-blank character is "[" and that holds a "]" opens the section named by
//   the text between them;
// - any other line holding "=" is a key line: the key before the first "=", the value after it;
// - every other line (blank lines, comments, stray text) is kept and means nothing;
// - names and values lose their leading and trailing blanks (spaces and tabs); names match with
//   ASCII letters in either case and every other character exactly; of several sections with
//   one name only the first counts, and in it the first key of a name; key lines before the
//   first section belong to none.
//
// A change rewrites only the line it is about, and every line written ends in CR LF; all other
// lines keep their bytes and line breaks.
class ProfileText
{
public:
    explicit ProfileText(const QByteArray &bytes = {});

    // Whether a key line written for these names reads back under them with this value: no line
    // break anywhere, no "]" in the section name nor a lead byte at its end, and a key that is not
    // empty, holds no "=" and does not start with "[". The value's outer blanks are written but not
    // read back.
    static bool canStore(QByteArrayView section, QByteArrayView key, QByteArrayView value);

    // A section or key name as the reads compare names: without its outer blanks, its single-byte
    // letters in lower case.
    static QByteArray comparableName(QByteArrayView name);

    // Reads the key lines of the sections that wanted accepts in one pass over bytes, by the rules
    // above, without keeping any line: a large file costs one scan and no memory for what was not
    // asked for. found runs for each key line of the first section of each accepted name, in file
    // order, so that of several keys of one name the first comes first. Names come as
    // comparableName gives them, the value without its outer blanks; the views point into bytes.
    static void
    scan(QByteArrayView bytes, const std::function<bool(QByteArrayView section)> &wanted,
         const std::function<void(QByteArrayView section, QByteArrayView key, QByteArrayView value)> &found);

    // The value of the key, without its outer blanks; empty when the section or key is missing.
    // The view lasts as long as this text is not changed. Once the index is built this is a
    // lookup, otherwise a scan of the lines.
    std::optional<QByteArrayView> value(QByteArrayView section, QByteArrayView key) const;

    // Builds the index now (a change builds it anyway), for a text that answers many reads.
    void index();

    // Replaces the key's line, or adds the key after the last key line of its section, or
    // appends the section and the key at the end. The names must pass canStore.
    void setValue(QByteArrayView section, QByteArrayView key, QByteArrayView value);

    QByteArray bytes() const;

private:
    struct Line
    {
        QByteArray text;
        QByteArray lineBreak; // "\r\n", "\n", or empty for a last line without one
        qsizetype next;       // the following line, -1 after the last
    };
    using KeyId = std::pair<QByteArray, QByteArray>; // folded section and key names

    void buildIndex();
    qsizetype insertAfter(qsizetype at, QByteArray text);

    // The lines read from the file share these bytes instead of copying them.
    QByteArray m_original;
    // Lines are linked in file order, so that a line added inside the text does not move the
    // others and the index keeps pointing at them.
    std::vector<Line> m_lines;
    qsizetype m_first = -1;
    qsizetype m_last = -1;

    // Built on the first change or by index(), so that a few plain reads do not pay for it.
    bool m_indexed = false;
    QHash<QByteArray, qsizetype> m_sectionEnds; // the line after which the section's next key goes
    QHash<KeyId, qsizetype> m_keyLines;
};
