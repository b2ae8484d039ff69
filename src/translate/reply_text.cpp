#include "translate/reply_text.h"

#include "core/percent_encoding.h"

using namespace Qt::StringLiterals;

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
    if (mode == u"GET") {
        QString kept = reply.contains(u"]]]")
                           ? GetBetween(reply, QStringLiteral("]],[["), QStringLiteral("]]]"))
                           : GetBetween(reply, QStringLiteral("[[[\""), QStringLiteral("\","));
        kept.replace(u"]],"_s, u"\r\n"_s);
        kept.replace(u",["_s, u":"_s);
        kept.remove(u'[');
        kept.remove(u'"');
        return kept;
    }
    QString kept = reply;
    while (kept.contains(u"&amp;quot;"))
        kept.replace(u"&amp;quot;"_s, u"\""_s);
    kept.remove(u"&lt;"_s);
    kept.remove(u"br&gt;"_s);
    return kept;
}

} // namespace GetPostByXmlHttp
