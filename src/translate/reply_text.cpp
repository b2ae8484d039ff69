#include "translate/reply_text.h"

#include "core/percent_encoding.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace {

// The quick request answers in JavaScript's array notation, which may leave an element out
// ("[[...]],,\"en\""); each left-out element becomes null here, so that the JSON reader takes the
// rest, string escapes included. Strings are copied as they are, but for control characters, which
// JSON wants escaped.
QByteArray asJson(const QString &reply)
{
    QString json;
    json.reserve(reply.size() + 32);
    bool inString = false;
    bool escaped = false;
    QChar previous; // the last character outside a string that is not a blank
    for (const QChar c : reply) {
        if (inString) {
            if (c.unicode() < 0x20) {
                json += u"\\u%1"_s.arg(c.unicode(), 4, 16, QChar(u'0'));
                escaped = false;
                continue;
            }
            inString = escaped || c != u'"';
            escaped = !escaped && c == u'\\';
        } else {
            if ((c == u',' && (previous == u'[' || previous == u',')) || (c == u']' && previous == u','))
                json += u"null"_s;
            inString = c == u'"';
            if (!c.isSpace())
                previous = c;
        }
        json += c;
    }
    return json.toUtf8();
}

// The dictionary of a reply for a word: a line per part of speech, its name, a colon and its
// words separated by commas.
QString dictionaryLines(const QJsonArray &dictionary)
{
    QStringList lines;
    for (const QJsonValue &entry : dictionary) {
        const QJsonArray partOfSpeech = entry.toArray();
        QStringList words;
        for (const QJsonValue &word : partOfSpeech.at(1).toArray())
            words.append(word.toString());
        lines.append(partOfSpeech.at(0).toString() + u':' + words.join(u','));
    }
    return lines.join(u"\r\n"_s);
}

// The reply of the quick request: the dictionary where it has one, otherwise the translation,
// every sentence of it. Anything but the array notation gives the empty string.
QString quickReplyText(const QString &reply)
{
    const QJsonDocument document = QJsonDocument::fromJson(asJson(reply));
    const QJsonArray dictionary = document.array().at(1).toArray();
    if (!dictionary.isEmpty())
        return dictionaryLines(dictionary);
    // One element a sentence, its translation first; one without a translation (the spelling in
    // Latin letters) adds nothing.
    QString text;
    for (const QJsonValue &sentence : document.array().at(0).toArray())
        text += sentence.toArray().at(0).toString();
    return text;
}

} // namespace

namespace GetPostByXmlHttp {

QString UTF8EncodeURI(const QString &text)
{
    return percentEncodeEveryByte(text.toUtf8());
}

QString GetBetween(const QString &text, const QString &start, const QString &end)
{
    const qsizetype found = text.indexOf(start);
    if (found < 0)
        return {};
    const qsizetype first = found + start.size();
    const qsizetype stop = text.indexOf(end, first + 1);
    if (stop < 0)
        return {};
    return text.mid(first, stop - first);
}

QString CleanReply(const QString &reply, const QString &mode)
{
    if (mode == u"GET")
        return quickReplyText(reply);
    QString kept = reply;
    while (kept.contains(u"&amp;quot;"))
        kept.replace(u"&amp;quot;"_s, u"\""_s);
    kept.remove(u"&lt;"_s);
    kept.remove(u"br&gt;"_s);
    return kept;
}

} // namespace GetPostByXmlHttp
