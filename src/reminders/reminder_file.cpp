#include "reminders/reminder_file.h"

#include "core/file_read.h"
#include "core/gbk_codec.h"
#include "core/list_file_rules.h"
#include "core/profile_snapshot.h"
#include "core/profile_text.h"

#include <array>
#include <vector>

namespace {

constexpr int ColumnCount = 4;
const QString CountSection = QStringLiteral("统计项");
const QString RowCountKey = QStringLiteral("总行数");

// "第" + c + the suffix, for each column c: 第1列 ... 第4列.
std::array<QByteArray, ColumnCount> columnNames(const QByteArray &ordinal, const QByteArray &suffix)
{
    std::array<QByteArray, ColumnCount> names;
    for (int c = 1; c <= ColumnCount; ++c)
        names[c - 1] = ordinal + QByteArray::number(c) + suffix;
    return names;
}

// The file's names as GBK bytes, the Chinese parts converted once: a converter for every name of
// 10,000 rows would cost several times the rest of a save or a load. The file is read and changed
// through ProfileText, the profile layer's own reading of the lines, so that every key reads as
// ProfileRead reads it and every change lands where ProfileWrite puts it.
struct GbkNames
{
    QByteArray countSection = GbkCodec::encode(CountSection);
    QByteArray rowCountKey = GbkCodec::encode(RowCountKey);
    QByteArray columnCountKey = GbkCodec::encode(u"总列数");
    QByteArray ordinal = GbkCodec::encode(u"第");
    QByteArray row = GbkCodec::encode(u"行");
    QByteArray whole = GbkCodec::encode(u"全文");
    std::array<QByteArray, ColumnCount> columnKeys = columnNames(ordinal, GbkCodec::encode(u"列"));
    std::array<QByteArray, ColumnCount> wholeTextKeys = columnNames(ordinal, GbkCodec::encode(u"列") + whole);

    // [第12行]
    QByteArray rowSection(qsizetype n) const { return ordinal + QByteArray::number(n) + row; }
    // 12 for [第12行], when that is one of rows 1 to count.
    std::optional<int> rowNumber(QByteArrayView section, int count) const
    {
        if (!section.startsWith(ordinal) || !section.endsWith(row))
            return std::nullopt;
        return entryNumber(section.sliced(ordinal.size(), section.size() - ordinal.size() - row.size()),
                           count);
    }
    // 第2列
    const QByteArray &columnKey(int c) const { return columnKeys[c - 1]; }
    // 第3列全文
    const QByteArray &wholeTextKey(int c) const { return wholeTextKeys[c - 1]; }
    // Where a key's value goes among a row's values: its four column keys, then their four
    // whole-text keys.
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
    // False when no line of the file can hold a whole-text key.
    bool mayHoldWholeText(const QByteArray &file) const { return file.contains(whole); }
};

qsizetype lineBreakIn(const QString &text)
{
    const qsizetype cr = text.indexOf(u'\r');
    const qsizetype lf = text.indexOf(u'\n');
    return cr < 0 ? lf : lf < 0 ? cr : qMin(cr, lf);
}

QString escaped(const QString &text)
{
    QString result;
    result.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (c == u'\\')
            result += QStringLiteral("\\\\");
        else if (c == u'\r')
            result += QStringLiteral("\\r");
        else if (c == u'\n')
            result += QStringLiteral("\\n");
        else
            result += c;
    }
    return result;
}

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

std::array<QString, ColumnCount> fieldsOf(const ReminderRow &row)
{
    return {row.xh, row.sj1, row.ts1, row.bz};
}

} // namespace

ReminderFile::ReminderFile(QString path) : GuardedFile(std::move(path)) {}

ReminderFile::Loaded ReminderFile::load()
{
    const FileRead read = readGbkFile(path(), File.kind);
    if (!read.isUsable())
        return withheld(Loaded::Problem::Unreadable, read.problem());
    const QByteArray &bytes = read.bytes;
    const GbkNames names;
    // Only the count's section and the sections of the rows it counts are read, never an index of
    // the whole file: a large file of stale sections costs one pass over it.
    const QByteArray countSection = ProfileText::comparableName(names.countSection);
    const ProfileSnapshot counts(bytes, [&](QByteArrayView section) { return section == countSection; });
    const std::optional<int> count = storedCount(counts.value(CountSection, RowCountKey));
    if (isDamagedListFile(bytes, count, count.value_or(0)))
        return withheld(Loaded::Problem::Damaged);
    if (!count || *count == 0)
        return {};

    // The values of row i: its four column keys, then their four whole-text keys.
    std::vector<std::array<std::optional<QByteArrayView>, 2 * ColumnCount>> values(*count);
    ProfileText::scan(
        bytes, [&](QByteArrayView section) { return names.rowNumber(section, *count).has_value(); },
        [&](QByteArrayView section, QByteArrayView key, QByteArrayView value) {
            auto &row = values[*names.rowNumber(section, *count) - 1];
            if (const std::optional<int> slot = names.slotOf(key); slot && !row[*slot])
                row[*slot] = value;
        });
    QList<ReminderRow> rows;
    rows.reserve(*count);
    for (const auto &row : values) {
        std::array<QString, ColumnCount> fields;
        for (int c = 0; c < ColumnCount; ++c) {
            const std::optional<QByteArrayView> &whole = row[ColumnCount + c];
            if (whole && !whole->isEmpty())
                fields[c] = unescaped(GbkCodec::decode(*whole));
            else if (row[c])
                fields[c] = GbkCodec::decode(*row[c]);
        }
        rows.append({fields[0], fields[1], fields[2], fields[3]});
    }
    return {rows, Loaded::Problem::None, {}, read.lostCharacters};
}

ReminderFile::Loaded ReminderFile::withheld(Loaded::Problem problem, const QString &reason)
{
    withhold();
    return {std::nullopt, problem, reason};
}

ReminderFile::Saved ReminderFile::save(const QList<ReminderRow> &rows)
{
    if (rows.isEmpty())
        return remove();
    return saveUnlessWithheld([&] { return write(rows); });
}

WriteResult ReminderFile::write(const QList<ReminderRow> &rows) const
{
    const FileRead read = readGbkFile(path(), File.kind);
    if (!read.isUsable())
        return read.saveRefusal();

    ProfileText file(read.bytes);
    const GbkNames names;
    const bool anyWholeText = names.mayHoldWholeText(read.bytes);
    file.setValue(names.countSection, names.rowCountKey, QByteArray::number(rows.size()));
    file.setValue(names.countSection, names.columnCountKey, QByteArray::number(ColumnCount - 1));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QByteArray section = names.rowSection(i + 1);
        const std::array<QString, ColumnCount> fields = fieldsOf(rows[i]);
        for (int c = 1; c <= ColumnCount; ++c) {
            const QString &text = fields[c - 1];
            const qsizetype lineBreak = lineBreakIn(text);
            file.setValue(
                section, names.columnKey(c),
                GbkCodec::encode(lineBreak < 0 ? QStringView(text) : QStringView(text).first(lineBreak)));
            const QByteArray &wholeKey = names.wholeTextKey(c);
            if (lineBreak >= 0) {
                file.setValue(section, wholeKey, GbkCodec::encode(escaped(text)));
            } else if (const std::optional<QByteArrayView> stale =
                           anyWholeText ? file.value(section, wholeKey) : std::nullopt;
                       stale && !stale->isEmpty()) {
                // The whole text of an earlier save must not outlive that text.
                file.setValue(section, wholeKey, QByteArray());
            }
        }
    }
    return writeFileAtomically(path(), file.bytes());
}

ReminderFile::Saved ReminderFile::remove()
{
    return saveUnlessWithheld([&] { return removeFile(path()); });
}
