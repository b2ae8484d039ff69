#include "reminders/reminder_file.h"

#include "core/file_read.h"
#include "core/gbk_codec.h"
#include "core/number_conversions.h"
#include "core/profile_text.h"
#include "reminders/numeric_text.h"

#include <array>

namespace {

constexpr int ColumnCount = 4;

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
    QByteArray countSection = GbkCodec::encode(u"统计项");
    QByteArray rowCountKey = GbkCodec::encode(u"总行数");
    QByteArray columnCountKey = GbkCodec::encode(u"总列数");
    QByteArray ordinal = GbkCodec::encode(u"第");
    QByteArray row = GbkCodec::encode(u"行");
    QByteArray whole = GbkCodec::encode(u"全文");
    std::array<QByteArray, ColumnCount> columnKeys = columnNames(ordinal, GbkCodec::encode(u"列"));
    std::array<QByteArray, ColumnCount> wholeTextKeys = columnNames(ordinal, GbkCodec::encode(u"列") + whole);

    // [第12行]
    QByteArray rowSection(qsizetype n) const { return ordinal + QByteArray::number(n) + row; }
    // 第2列
    const QByteArray &columnKey(int c) const { return columnKeys[c - 1]; }
    // 第3列全文
    const QByteArray &wholeTextKey(int c) const { return wholeTextKeys[c - 1]; }
    // False when no line of the file can hold a whole-text key.
    bool mayHoldWholeText(const QByteArray &file) const { return file.contains(whole); }
};

// A read gives the text before the first NUL, as the fixed buffers of the file's readers do.
QString decoded(QByteArrayView value)
{
    const qsizetype nul = value.indexOf('\0');
    return GbkCodec::decode(nul < 0 ? value : value.first(nul));
}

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

ReminderFile::ReminderFile(QString path) : m_path(std::move(path)) {}

ReminderFile::Loaded ReminderFile::load()
{
    const FileRead read = readGbkFile(m_path, FileKind::Reminders);
    if (!read.isUsable()) {
        m_withheld = true;
        return {std::nullopt, true};
    }
    ProfileText file(read.bytes);
    file.index();
    const GbkNames names;
    const std::optional<QByteArrayView> countValue = file.value(names.countSection, names.rowCountKey);
    const std::optional<double> number =
        numericValue(countValue ? decoded(*countValue) : QStringLiteral("0"));
    const std::optional<qint16> count = number ? toInt16(*number) : std::nullopt;
    // A count that is no number from 0 to 32767 was not written by the program; loading nothing
    // from it would let the next save remove the rows that the file may still hold.
    if (!count || *count < 0) {
        m_withheld = true;
        return {count ? std::optional<QList<ReminderRow>>(QList<ReminderRow>()) : std::nullopt, true};
    }
    if (*count == 0)
        return {};

    // Most files hold no text with line breaks: their rows need not be searched for one.
    const bool anyWholeText = names.mayHoldWholeText(read.bytes);
    QList<ReminderRow> rows;
    rows.reserve(*count);
    for (int i = 1; i <= *count; ++i) {
        const QByteArray section = names.rowSection(i);
        std::array<QString, ColumnCount> fields;
        for (int c = 1; c <= ColumnCount; ++c) {
            const std::optional<QByteArrayView> whole =
                anyWholeText ? file.value(section, names.wholeTextKey(c)) : std::nullopt;
            if (whole && !whole->isEmpty())
                fields[c - 1] = unescaped(decoded(*whole));
            else if (const std::optional<QByteArrayView> value = file.value(section, names.columnKey(c)))
                fields[c - 1] = decoded(*value);
        }
        rows.append({fields[0], fields[1], fields[2], fields[3]});
    }
    return {rows, false};
}

ReminderFile::Saved ReminderFile::save(const QList<ReminderRow> &rows)
{
    if (rows.isEmpty())
        return remove();
    if (m_withheld)
        return Saved::Withheld;
    const FileRead read = readGbkFile(m_path, FileKind::Reminders);
    if (!read.isUsable()) {
        m_lastSave = read.saveRefusal();
        return Saved::Failed;
    }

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
    m_lastSave = writeFileAtomically(m_path, file.bytes());
    return m_lastSave ? Saved::Yes : Saved::Failed;
}

ReminderFile::Saved ReminderFile::remove()
{
    if (m_withheld)
        return Saved::Withheld;
    m_lastSave = removeFile(m_path);
    return m_lastSave ? Saved::Yes : Saved::Failed;
}
