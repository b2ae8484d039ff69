#pragma once

#include <QString>

// The search engines take the query as GBK bytes. Every byte is written as "%" and two upper-case
// hexadecimal digits, letters and digits included, so the result holds no quote, space or other
// character that could break a URL or a command-line argument.
QString GBKEncodeURI(const QString &text);
