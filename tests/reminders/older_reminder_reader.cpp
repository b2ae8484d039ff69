/*
 * Turns a GBK list file into reminder rows by comparing section and key names as encoded bytes and
 * decoding a value once it has been picked. A first pass fetches the row count, which decides
 * whether there is anything to read and how many rows the result has. A second pass files the
 * values by row and slot, and the last loop makes four fields of each row's slots.
 */
#include "older_reminder_reader.h"

#include "core/file_read.h"
#include "core/gbk_codec.h"
#include "core/list_file_rules.h"
#include "core/profile_snapshot.h"
#include "core/profile_text.h"
#include "reminders/reminder_file.h"

#include <array>
#include <vector>

// The lines below are the older reader's own, unchanged but for its name.
namespace {

constexpr int ColumnCount = 4;
const QString CountSection = QStringLiteral("统计项");
const QString RowCountKey = QStringLiteral("总行数");

std::array<QByteArray, ColumnCount> columnNames(const QByteArray &ordinal, const QByteArray &suffix)
{
    std::array<QByteArray, ColumnCount> names;
    for (int c = 1; c <= ColumnCount; ++c)
        names[c - 1] = ordinal + QByteArray::number(c) + suffix;
    return names;
}

// Members initialise in the order declared, so ordinal has to stay above the two key arrays built
// from it.
struct GbkNames
{
    QByteArray countSection = GbkCodec::encode(CountSection);
    QByteArray ordinal = GbkCodec::encode(u"第");
    QByteArray row = GbkCodec::encode(u"行");
    QByteArray whole = GbkCodec::encode(u"全文");
    std::array<QByteArray, ColumnCount> columnKeys = columnNames(ordinal, GbkCodec::encode(u"列"));
    std::array<QByteArray, ColumnCount> wholeTextKeys = columnNames(ordinal, GbkCodec::encode(u"列") + whole);

    // Cuts the number out from between the two affixes, so 第12行 hands 12 to entryNumber. The
    // caller indexes with the result less one.
    std::optional<int> rowNumber(QByteArrayView section, int count) const
    {
        if (!section.startsWith(ordinal) || !section.endsWith(row))
            return std::nullopt;
        return entryNumber(section.sliced(ordinal.size(), section.size() - ordinal.size() - row.size()),
                           count);
    }
    const QByteArray &columnKey(int c) const { return columnKeys[c - 1]; }
    const QByteArray &wholeTextKey(int c) const { return wholeTextKeys[c - 1]; }
    // Slots 0 to 3 are the plain columns and 4 to 7 their whole texts: 第2列 gives 1, 第2列全文 gives 5.
    std::optional<int> slotOf(QByteArrayView key) const
    {
        for (int c = 1; c <= ColumnCount; ++c) {
            if (key == columnKey(c))
                return c - 1;
            if (key == wholeTextKey(c))
                return ColumnCount + c - 1;
        }
        return std::nullopt;
    }
};

// A backslash before any other character, or at the very end, is kept as it is. Skipping the
// second character of a pair makes two backslashes and an n come out as one backslash and an n,
// not as a line break.
QString unescaped(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
        if (text[i] != u'\\' || (next != u'\\' && next != u'r' && next != u'n')) {
            result += text[i];
            continue;
        }
        result += next == u'r' ? QChar(u'\r') : next == u'n' ? QChar(u'\n') : QChar(u'\\');
        ++i;
    }
    return result;
}

} // namespace

std::optional<QList<ReminderRow>> olderVersionRead(const QString &path)
{
    const FileRead read = readGbkFile(path, ReminderFile::File.kind);
    if (!read.isUsable())
        return std::nullopt;
    const QByteArray &bytes = read.bytes;
    const GbkNames names;
    const QByteArray countSection = ProfileText::comparableName(names.countSection);
    const ProfileSnapshot counts(bytes, [&](QByteArrayView section) { return section == countSection; });
    const std::optional<int> count = storedCount(counts.value(CountSection, RowCountKey));
    if (isDamagedListFile(bytes, count, count.value_or(0)))
        return std::nullopt;
    if (!count || *count == 0)
        return std::nullopt;

    // The views own no bytes, so read must stay unchanged until the last loop has decoded them.
    std::vector<std::array<std::optional<QByteArrayView>, 2 * ColumnCount>> values(*count);
    ProfileText::scan(
        bytes, [&](QByteArrayView section) { return names.rowNumber(section, *count).has_value(); },
        [&](QByteArrayView section, QByteArrayView key, QByteArrayView value) {
            auto &row = values[*names.rowNumber(section, *count) - 1];
            // The first value of a repeated key wins.
            if (const std::optional<int> slot = names.slotOf(key); slot && !row[*slot])
                row[*slot] = value;
        });
    QList<ReminderRow> rows;
    rows.reserve(*count);
    for (const auto &row : values) {
        std::array<QString, ColumnCount> fields;
        for (int c = 0; c < ColumnCount; ++c) {
            // An empty whole text falls back to the plain column, which is decoded without
            // unescaping. With neither present the field stays empty, and the row is still
            // appended.
            const std::optional<QByteArrayView> &whole = row[ColumnCount + c];
            if (whole && !whole->isEmpty())
                fields[c] = unescaped(GbkCodec::decode(*whole));
            else if (row[c])
                fields[c] = GbkCodec::decode(*row[c]);
        }
        rows.append({fields[0], fields[1], fields[2], fields[3]});
    }
    return rows;
}
