#include "core/profile_text.h"

#include "core/gbk_chars.h"

#include <QSet>

#include <algorithm>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Blanks are single bytes that no double-byte character contains, so the ends can be cut bytewise.
QByteArrayView withoutBlanks(QByteArrayView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

qsizetype indexOfChar(QByteArrayView text, char c, qsizetype from)
{
    for (qsizetype i = from; i < text.size(); i += GbkChars::length(text, i)) {
        if (text[i] == c)
            return i;
    }
    return -1;
}

std::optional<QByteArrayView> sectionName(QByteArrayView line)
{
    const QByteArrayView text = withoutBlanks(line);
    if (!text.startsWith('['))
        return std::nullopt;
    const qsizetype close = indexOfChar(text, ']', 1);
    if (close < 0)
        return std::nullopt;
    return withoutBlanks(text.sliced(1, close - 1));
}

struct KeyLine
{
    QByteArrayView key;
    QByteArrayView value;
};

// For a line that is not a section line. "=" lies below every trail byte, so a bytewise search is safe.
std::optional<KeyLine> keyLine(QByteArrayView line)
{
    const qsizetype equals = line.indexOf('=');
    if (equals < 0)
        return std::nullopt;
    return KeyLine{withoutBlanks(line.first(equals)), withoutBlanks(line.sliced(equals + 1))};
}

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Only single-byte letters are folded: a trail byte that happens to be a letter stays as it is.
QByteArray folded(QByteArrayView name)
{
    QByteArray result = name.toByteArray();
    for (qsizetype i = 0; i < result.size(); i += GbkChars::length(result, i))
        result[i] = asciiLower(result[i]);
    return result;
}

// folded(name), as a view of name itself when it holds no capital to fold, otherwise of storage,
// which receives the folded copy in the room it already has: a pass over thousands of names
// allocates nothing for them.
QByteArrayView foldedView(QByteArrayView name, QByteArray &storage)
{
    qsizetype i = 0;
    while (i < name.size() && !(name[i] >= 'A' && name[i] <= 'Z'))
        i += GbkChars::length(name, i);
    if (i == name.size())
        return name;
    storage.resize(name.size());
    std::copy(name.begin(), name.end(), storage.begin());
    for (; i < storage.size(); i += GbkChars::length(storage, i))
        storage[i] = asciiLower(storage[i]);
    return storage;
}

// folded(name) == foldedName, without making the copy.
bool matches(QByteArrayView name, QByteArrayView foldedName)
{
    if (name.size() != foldedName.size())
        return false;
    for (qsizetype i = 0; i < name.size();) {
        const qsizetype length = GbkChars::length(name, i);
        const bool same = length == 1 ? asciiLower(name[i]) == foldedName[i]
                                      : name.sliced(i, length) == foldedName.sliced(i, length);
        if (!same)
            return false;
        i += length;
    }
    return true;
}

bool hasLineBreak(QByteArrayView text)
{
    return text.contains('\r') || text.contains('\n');
}

QByteArray crLf()
{
    return QByteArrayLiteral("\r\n");
}

// Calls visit(start, textEnd, end) for each line of bytes: the line's text runs from start to
// textEnd, its line break ("\r\n", "\n", or none after the last line) from textEnd to end.
template <class Visit> void forEachLine(QByteArrayView bytes, Visit &&visit)
{
    for (qsizetype start = 0; start < bytes.size();) {
        const qsizetype lineFeed = bytes.indexOf('\n', start);
        const qsizetype end = lineFeed < 0 ? bytes.size() : lineFeed + 1;
        qsizetype textEnd = lineFeed < 0 ? end : lineFeed;
        if (lineFeed > start && bytes[lineFeed - 1] == '\r')
            --textEnd;
        visit(start, textEnd, end);
        start = end;
    }
}

} // namespace

ProfileText::ProfileText(const QByteArray &bytes) : m_original(bytes)
{
    forEachLine(m_original, [this](qsizetype start, qsizetype textEnd, qsizetype end) {
        const qsizetype index = qsizetype(m_lines.size());
        m_lines.push_back({QByteArray::fromRawData(m_original.constData() + start, textEnd - start),
                           QByteArray::fromRawData(m_original.constData() + textEnd, end - textEnd), -1});
        if (m_last >= 0)
            m_lines[m_last].next = index;
        else
            m_first = index;
        m_last = index;
    });
}

QByteArray ProfileText::comparableName(QByteArrayView name)
{
    return folded(withoutBlanks(name));
}

void ProfileText::scan(
    QByteArrayView bytes, const std::function<bool(QByteArrayView section)> &wanted,
    const std::function<void(QByteArrayView section, QByteArrayView key, QByteArrayView value)> &found)
{
    QSet<QByteArray> read; // the accepted names whose first section has been read
    std::optional<QByteArray> current;
    QByteArray storage;
    forEachLine(bytes, [&](qsizetype start, qsizetype textEnd, qsizetype) {
        const QByteArrayView text = bytes.sliced(start, textEnd - start);
        if (const std::optional<QByteArrayView> name = sectionName(text)) {
            current.reset();
            const QByteArrayView comparable = foldedView(*name, storage);
            if (!wanted(comparable) ||
                read.contains(QByteArray::fromRawData(comparable.data(), comparable.size())))
                return;
            current = comparable.toByteArray();
            read.insert(*current);
        } else if (current) {
            if (const std::optional<KeyLine> line = keyLine(text))
                found(*current, foldedView(line->key, storage), line->value);
        }
    });
}

bool ProfileText::canStore(QByteArrayView section, QByteArrayView key, QByteArrayView value)
{
    if (hasLineBreak(section) || hasLineBreak(key) || hasLineBreak(value))
        return false;
    // The section line is read back by the rules that read it: a "]" in the name would end it, and a
    // lead byte at its end would take the closing "]" for its trail byte.
    const QByteArrayView sectionText = withoutBlanks(section);
    const QByteArrayView name = withoutBlanks(key);
    return sectionName('[' + sectionText.toByteArray() + ']') == sectionText && !name.isEmpty() &&
           !name.contains('=') && !name.startsWith('[');
}

std::optional<QByteArrayView> ProfileText::value(QByteArrayView section, QByteArrayView key) const
{
    const QByteArray wantedSection = folded(withoutBlanks(section));
    const QByteArray wantedKey = folded(withoutBlanks(key));
    if (m_indexed) {
        const auto found = m_keyLines.constFind(KeyId{wantedSection, wantedKey});
        if (found == m_keyLines.cend())
            return std::nullopt;
        return keyLine(m_lines[*found].text)->value;
    }
    bool inSection = false;
    for (qsizetype i = m_first; i >= 0; i = m_lines[i].next) {
        const QByteArrayView text = m_lines[i].text;
        if (const std::optional<QByteArrayView> name = sectionName(text)) {
            // Only the first section of the name counts.
            if (inSection)
                return std::nullopt;
            inSection = matches(*name, wantedSection);
        } else if (inSection) {
            const std::optional<KeyLine> line = keyLine(text);
            if (line && matches(line->key, wantedKey))
                return line->value;
        }
    }
    return std::nullopt;
}

void ProfileText::index()
{
    if (!m_indexed)
        buildIndex();
}

void ProfileText::setValue(QByteArrayView section, QByteArrayView key, QByteArrayView value)
{
    index();
    const QByteArrayView sectionText = withoutBlanks(section);
    const QByteArrayView keyText = withoutBlanks(key);
    const KeyId id{folded(sectionText), folded(keyText)};
    QByteArray line = keyText.toByteArray() + '=' + value.toByteArray();

    if (const auto found = m_keyLines.constFind(id); found != m_keyLines.cend()) {
        m_lines[*found].text = std::move(line);
        m_lines[*found].lineBreak = crLf();
        return;
    }
    auto end = m_sectionEnds.find(id.first);
    if (end == m_sectionEnds.end())
        end = m_sectionEnds.insert(id.first, insertAfter(m_last, '[' + sectionText.toByteArray() + ']'));
    *end = insertAfter(*end, std::move(line));
    m_keyLines.insert(id, *end);
}

QByteArray ProfileText::bytes() const
{
    QByteArray result;
    result.reserve(m_original.size() + 64);
    for (qsizetype i = m_first; i >= 0; i = m_lines[i].next)
        result.append(m_lines[i].text).append(m_lines[i].lineBreak);
    return result;
}

void ProfileText::buildIndex()
{
    m_indexed = true;
    // Nearly every line of a large file is a key line; growing the index step by step costs more.
    m_keyLines.reserve(qsizetype(m_lines.size()));
    std::optional<QByteArray> current; // the section being read, unless it repeats an earlier name
    for (qsizetype i = m_first; i >= 0; i = m_lines[i].next) {
        const QByteArrayView text = m_lines[i].text;
        if (const std::optional<QByteArrayView> name = sectionName(text)) {
            current = folded(*name);
            if (m_sectionEnds.contains(*current))
                current.reset();
            else
                m_sectionEnds.insert(*current, i);
        } else if (current) {
            if (const std::optional<KeyLine> line = keyLine(text)) {
                m_sectionEnds[*current] = i;
                const KeyId id{*current, folded(line->key)};
                if (!m_keyLines.contains(id))
                    m_keyLines.insert(id, i);
            }
        }
    }
}

qsizetype ProfileText::insertAfter(qsizetype at, QByteArray text)
{
    const qsizetype added = qsizetype(m_lines.size());
    m_lines.push_back({std::move(text), crLf(), at >= 0 ? m_lines[at].next : -1});
    if (at >= 0) {
        Line &before = m_lines[at];
        before.next = added;
        // A last line without a line break gets one, so that the two lines stay apart.
        if (before.lineBreak.isEmpty())
            before.lineBreak = crLf();
    } else {
        m_first = added;
    }
    if (m_last == at)
        m_last = added;
    return added;
}
