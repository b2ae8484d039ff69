#include "notes/date_time_text.h"

namespace {

// The format without its time-zone fields ("t", and the brackets some locales put round it);
// text in single quotes is literal and stays.
QString withoutTimeZone(const QString &format)
{
    QString result;
    bool quoted = false;
    for (QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u't')
            continue;
        result += c;
    }
    result.remove(QStringLiteral("[]"));
    return result.trimmed();
}

} // namespace

QString generalDateTimeText(const QDateTime &moment, const QLocale &locale)
{
    const QString date = locale.toString(moment.date(), QLocale::ShortFormat);
    const QString time =
        locale.toString(moment.time(), withoutTimeZone(locale.timeFormat(QLocale::LongFormat)));
    return date + u' ' + time;
}
