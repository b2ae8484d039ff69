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
const QString CheckedKey = QStringLiteral("上次检查");
constexpr QChar Separator = u'|';
// Where the values of a row's keys stand: its four column keys, their four whole-text keys, then
// 重复 and 稍后提醒.
constexpr int RepeatSlot = 2 * ColumnCount;
constexpr int SnoozeSlot = RepeatSlot + 1;
constexpr int SlotCount = SnoozeSlot + 1;

QDateTime momentOf(const QString &clockText)
{
    const ReminderRow row{QString(), clockText, QString(), QString()};
    return row.dueMoment();
}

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
    QByteArray repeatKey = GbkCodec::encode(u"重复");
    QByteArray snoozeKey = GbkCodec::encode(u"稍后提醒");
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
    // Where a key's value goes among a row's values.
    std::optional<int> slotOf(QByteArrayView key) const
    {
        if (key == repeatKey)
            return RepeatSlot;
        if (key == snoozeKey)
            return SnoozeSlot;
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

QString repeatText(const ReminderRow &row)
{
    return row.repeat.repeats() ? row.repeat.storedText() + Separator + row.sj1 : QString();
}

// A time text of several lines, which only a hand-made file gives a row, cannot stand in one key:
// the snooze is not kept then.
QString snoozeText(const ReminderRow &row)
{
    if (!row.snooze || lineBreakIn(row.snooze->time) >= 0)
        return QString();
    return ReminderRow::clockText(row.snooze->due) + Separator + row.snooze->time;
}

// The rule of 重复 when it was written beside the row's time text.
ReminderRepeat repeatOf(const QString &stored, const QString &sj1)
{
    const qsizetype separator = stored.indexOf(Separator);
    if (separator < 0 || QStringView(stored).sliced(separator + 1) != sj1 || !momentOf(sj1).isValid())
        return {};
    return ReminderRepeat::fromStoredText(QStringView(stored).first(separator)).value_or(ReminderRepeat());
}

std::optional<ReminderRow::Snooze> snoozeOf(const QString &stored, const ReminderRow &row)
{
    const qsizetype separator = stored.indexOf(Separator);
    if (separator < 0)
        return std::nullopt;
    const QDateTime due = momentOf(stored.first(separator));
    const QString time = stored.sliced(separator + 1);
    if (!due.isValid() || (time != row.sj1 && !row.repeat.repeats()))
        return std::nullopt;
    return ReminderRow::Snooze{due, time};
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

    // The values of row i by their slots.
    std::vector<std::array<std::optional<QByteArrayView>, SlotCount>> values(*count);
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
        ReminderRow loaded{fields[0], fields[1], fields[2], fields[3]};
        if (row[RepeatSlot])
            loaded.repeat = repeatOf(GbkCodec::decode(*row[RepeatSlot]), loaded.sj1);
        if (row[SnoozeSlot])
            loaded.snooze = snoozeOf(GbkCodec::decode(*row[SnoozeSlot]), loaded);
        rows.append(loaded);
    }
    return {rows,
            Loaded::Problem::None,
            {},
            read.lostCharacters,
            momentOf(counts.value(CountSection, CheckedKey))};
}

ReminderFile::Loaded ReminderFile::withheld(Loaded::Problem problem, const QString &reason)
{
    withhold();
    return {std::nullopt, problem, reason};
}

ReminderFile::Saved ReminderFile::save(const QList<ReminderRow> &rows, const QDateTime &checkedUpTo)
{
    if (rows.isEmpty())
        return remove();
    return saveUnlessWithheld([&] { return write(rows, checkedUpTo); });
}

WriteResult ReminderFile::write(const QList<ReminderRow> &rows, const QDateTime &checkedUpTo) const
{
    const FileRead read = readGbkFile(path(), File.kind);
    if (!read.isUsable())
        return read.saveRefusal();

    ProfileText file(read.bytes);
    const GbkNames names;
    const bool anyWholeText = names.mayHoldWholeText(read.bytes);
    const bool anyRepeat = read.bytes.contains(names.repeatKey);
    const bool anySnooze = read.bytes.contains(names.snoozeKey);
    file.setValue(names.countSection, names.rowCountKey, QByteArray::number(rows.size()));
    file.setValue(names.countSection, names.columnCountKey, QByteArray::number(ColumnCount - 1));
    if (checkedUpTo.isValid())
        file.setValue(names.countSection, GbkCodec::encode(CheckedKey),
                      GbkCodec::encode(ReminderRow::clockText(checkedUpTo)));
    // A key of an earlier save that the row no longer has is emptied, so that it cannot outlive it.
    const auto setOrEmpty = [&](const QByteArray &section, const QByteArray &key, const QString &text,
                                bool mayHoldOne) {
        if (!text.isEmpty()) {
            file.setValue(section, key, GbkCodec::encode(text));
        } else if (const std::optional<QByteArrayView> stale =
                       mayHoldOne ? file.value(section, key) : std::nullopt;
                   stale && !stale->isEmpty()) {
            file.setValue(section, key, QByteArray());
        }
    };
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QByteArray section = names.rowSection(i + 1);
        const std::array<QString, ColumnCount> fields = fieldsOf(rows[i]);
        for (int c = 1; c <= ColumnCount; ++c) {
            const QString &text = fields[c - 1];
            const qsizetype lineBreak = lineBreakIn(text);
            file.setValue(
                section, names.columnKey(c),
                GbkCodec::encode(lineBreak < 0 ? QStringView(text) : QStringView(text).first(lineBreak)));
            setOrEmpty(section, names.wholeTextKey(c), lineBreak >= 0 ? escaped(text) : QString(),
                       anyWholeText);
        }
        setOrEmpty(section, names.repeatKey, repeatText(rows[i]), anyRepeat);
        setOrEmpty(section, names.snoozeKey, snoozeText(rows[i]), anySnooze);
    }
    return writeFileAtomically(path(), file.bytes());
}

ReminderFile::Saved ReminderFile::remove()
{
    return saveUnlessWithheld([&] { return removeFile(path()); });
}
