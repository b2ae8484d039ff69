#pragma once

#include "reminders/reminder_row.h"

#include <QByteArray>

// Byte-exact GBK pieces of the reminder file ABC.ini, as the program writes it.
namespace ReminderFixtures {

inline constexpr char16_t File[] = u"\\ABC.ini";

// [统计项] 总行数=count 总列数=3
inline QByteArray countSection(const QByteArray &count)
{
    return "[\xCD\xB3\xBC\xC6\xCF\xEE]\r\n\xD7\xDC\xD0\xD0\xCA\xFD=" + count +
           "\r\n\xD7\xDC\xC1\xD0\xCA\xFD=3\r\n";
}

// [第n行]
inline QByteArray rowHeader(int n)
{
    return "[\xB5\xDA" + QByteArray::number(n) + "\xD0\xD0]\r\n";
}

// 第c列=value
inline QByteArray column(int c, const QByteArray &value)
{
    return "\xB5\xDA" + QByteArray::number(c) + "\xC1\xD0=" + value + "\r\n";
}

// [第n行] with its four columns.
inline QByteArray rowSection(int n, const QByteArray &xh, const QByteArray &sj1, const QByteArray &ts1,
                             const QByteArray &bz)
{
    return rowHeader(n) + column(1, xh) + column(2, sj1) + column(3, ts1) + column(4, bz);
}

// 重复=value, the rule of a repeating reminder and the time text it was written beside.
inline QByteArray repeatKey(const QByteArray &value)
{
    return "\xD6\xD8\xB8\xB4=" + value + "\r\n";
}

// 稍后提醒=value, the second of a snoozed pop-up and the time text it showed.
inline QByteArray snoozeKey(const QByteArray &value)
{
    return "\xC9\xD4\xBA\xF3\xCC\xE1\xD0\xD1=" + value + "\r\n";
}

// 上次检查=value, the second the reminders were checked last.
inline QByteArray checkedKey(const QByteArray &value)
{
    return "\xC9\xCF\xB4\xCE\xBC\xEC\xB2\xE9=" + value + "\r\n";
}

inline const QByteArray Daily = "\xC3\xBF\xCC\xEC";            // 每天
inline const QByteArray Monthly = "\xC3\xBF\xD4\xC2";          // 每月
inline const QByteArray Workdays = "\xB9\xA4\xD7\xF7\xC8\xD5"; // 工作日
inline const QByteArray Weekly = "\xC3\xBF\xD6\xDC";           // 每周
inline const QByteArray Meet = "\xBF\xAA\xBB\xE1";             // 开会

// 会议马上开始!准备出发
inline const QByteArray Meeting =
    "\xBB\xE1\xD2\xE9\xC2\xED\xC9\xCF\xBF\xAA\xCA\xBC!\xD7\xBC\xB1\xB8\xB3\xF6\xB7\xA2";
// 记得还贷款.. - -
inline const QByteArray Loan = "\xBC\xC7\xB5\xC3\xBB\xB9\xB4\xFB\xBF\xEE.. - -";
// 带上银行卡
inline const QByteArray BankCard = "\xB4\xF8\xC9\xCF\xD2\xF8\xD0\xD0\xBF\xA8";
// 暂无
inline const QByteArray NoNote = "\xD4\xDD\xCE\xDE";

// The two rows of the documented example, the upper one created last, and their file.
inline const ReminderRow MeetingRow{QStringLiteral("2"), QStringLiteral("2013-05-24 14:05:00"),
                                    QStringLiteral("会议马上开始!准备出发"), QStringLiteral("暂无")};
inline const ReminderRow LoanRow{QStringLiteral("1"), QStringLiteral("2013-05-25 9:30:00"),
                                 QStringLiteral("记得还贷款.. - -"), QStringLiteral("带上银行卡")};
inline QByteArray exampleFile()
{
    return countSection("2") + rowSection(1, "2", "2013-05-24 14:05:00", Meeting, NoNote) +
           rowSection(2, "1", "2013-05-25 9:30:00", Loan, BankCard);
}

} // namespace ReminderFixtures
