#pragma once

#include <QString>
#include <QStringList>

// What the translator sends to the service and where: its two request shapes and the codes of the
// languages it offers.
namespace TranslationQuery {

// Texts shorter than this go by the quick request, longer ones by the form request.
inline constexpr qsizetype QuickRequestLimit = 220;

// The program's code list split at single spaces: 57 codes, a list position indexing it directly.
QStringList languageCodes();

// "http://" and the host.
QString serviceAddress(const QString &host);

// The quick request, answered in array notation.
QString quickRequestUrl(const QString &host, const QString &text, const QString &source,
                        const QString &target);

// The form request, answered with an HTML page.
QString formRequestUrl(const QString &host);
QString formRequestBody(const QString &text, const QString &source, const QString &target);
// The translation held in the page of the form request, as plain text.
QString formReplyTranslation(const QString &reply);

} // namespace TranslationQuery
