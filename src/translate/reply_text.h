#pragma once

#include <QString>

// The text side of the translator's requests: the encoding of the text sent and the reading of the
// reply. None of them keeps any state.
namespace GetPostByXmlHttp {

// Every UTF-8 byte of the text as "%" and two upper-case hexadecimal digits, letters and digits
// included.
QString UTF8EncodeURI(const QString &text);

// The text between the first start marker and the next end marker; the search for the end
// begins at the second character after the start marker. Empty when either is missing.
QString GetBetween(const QString &text, const QString &start, const QString &end);

// The reply as plain text. Mode "GET" reads the array notation of the quick request: every sentence
// of the translation joined, its string escapes decoded, or one line per part of speech for a
// dictionary reply; any other mode the HTML text of the form request.
QString CleanReply(const QString &reply, const QString &mode);

} // namespace GetPostByXmlHttp
