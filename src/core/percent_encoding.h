#pragma once

#include <QByteArrayView>
#include <QString>

// Every byte as "%" and two upper-case hexadecimal digits, letters and digits included: the form
// the search engines and the translation service are sent.
QString percentEncodeEveryByte(QByteArrayView bytes);
