/*
 * Puts together the addresses and the form body of the two translation requests and cuts the
 * translation out of the form page. Only the text is percent-encoded; host and language codes go
 * in as they are, so they must already be valid in an address.
 */
#include "translate/translation_query.h"

#include "translate/reply_text.h"

using namespace GetPostByXmlHttp;

namespace TranslationQuery {

// The panel's two list entries stand for positions 0 and 1, so zh-CN and en have to stay in front.
QStringList languageCodes()
{
    return QStringLiteral(
               "zh-CN en sq ar az ga et be bg is pl fa af da de ru fr tl fi ka ht ko nl gl ca cs hr "
               "lv lt ro mt ms mk no pt ja sv sr sk sl sw th tr cy uk eu es iw el hu hy it yi hi ur "
               "id vi")
        .split(u' ');
}

QString serviceAddress(const QString &host)
{
    return QStringLiteral("http://") + host;
}

QString quickRequestUrl(const QString &host, const QString &text, const QString &source,
                        const QString &target)
{
    // 中 goes out as %E4%B8%AD, nine characters for one.
    return serviceAddress(host) + QStringLiteral("/translate_a/t?client=t&text=") + UTF8EncodeURI(text) +
           QStringLiteral("&hl=zh-CN&sl=") + source + QStringLiteral("&tl=") + target +
           QStringLiteral("&pc=0&prev=btn");
}

QString formRequestUrl(const QString &host)
{
    return serviceAddress(host) + QStringLiteral("/");
}

QString formRequestBody(const QString &text, const QString &source, const QString &target)
{
    return QStringLiteral("js=y&prev=_t&hl=zh-CN&ie=UTF-8&layout=1&eotf=1&text=") + UTF8EncodeURI(text) +
           QStringLiteral("&file=&sl=") + source + QStringLiteral("&tl=") + target;
}

QString formReplyTranslation(const QString &reply)
{
    return CleanReply(
        GetBetween(reply, QStringLiteral("name=gtrans value=\""), QStringLiteral("\"><div id=sug_exp>")),
        QStringLiteral("POST"));
}

} // namespace TranslationQuery
