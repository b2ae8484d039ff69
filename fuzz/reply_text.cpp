#include "translate/reply_text.h"
#include "translate/translation_query.h"

#include "fuzz_check.h"
#include "fuzz_fields.h"

// Any reply of the translation service, cleaned as both requests clean theirs, and GetBetween with
// any markers, whose result is always a piece of the text.
// Input: start marker, end marker, then the reply as UTF-8, apart by NUL bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> fields = fuzzFields(data, size, 3);
    const QString start = QString::fromUtf8(fields[0]);
    const QString end = QString::fromUtf8(fields[1]);
    const QString reply = QString::fromUtf8(fields[2]);

    const QString between = GetPostByXmlHttp::GetBetween(reply, start, end);
    FUZZ_CHECK(reply.contains(between));
    GetPostByXmlHttp::CleanReply(reply, QStringLiteral("GET"));
    GetPostByXmlHttp::CleanReply(reply, QStringLiteral("POST"));
    TranslationQuery::formReplyTranslation(reply);
    return 0;
}
