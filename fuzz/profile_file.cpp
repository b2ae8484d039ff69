#include "core/profile_file.h"
#include "core/file_text.h"
#include "core/gbk_chars.h"
#include "core/gbk_codec.h"
#include "core/profile_snapshot.h"
#include "core/profile_text.h"

#include "fuzz_check.h"
#include "fuzz_fields.h"
#include "fuzz_file.h"

#include <algorithm>

namespace {

const QString Missing = QStringLiteral("<missing>");

QByteArray withoutBlanks(QByteArray text)
{
    while (!text.isEmpty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove(0, 1);
    while (!text.isEmpty() && (text.back() == ' ' || text.back() == '\t'))
        text.chop(1);
    return text;
}

// ProfileRead into a buffer with guard bytes behind it: it copies whole characters of the value,
// ends them with one NUL and leaves the rest of the buffer alone.
void checkBufferRead(const QString &section, const QString &key, const FuzzFile &file, qint32 capacity)
{
    const QByteArray missing = GbkCodec::encode(Missing);
    // An editor's UTF-8 or UTF-16 file is read as the GBK of its text.
    const QByteArray whole = ProfileText(FileText::toGbk(file.bytes()).bytes)
                                 .value(GbkCodec::encode(section), GbkCodec::encode(key))
                                 .value_or(QByteArrayView(missing))
                                 .toByteArray();
    const QString path = file.path();
    constexpr char Guard = '\x55';
    QByteArray buffer(capacity + 8, Guard);
    const qint32 count = ProfileRead(section, key, Missing, buffer.data(), capacity, path);
    if (capacity < 1) {
        FUZZ_CHECK(count == 0 &&
                   std::all_of(buffer.cbegin(), buffer.cend(), [](char c) { return c == Guard; }));
        return;
    }
    FUZZ_CHECK(count == GbkChars::fittingPrefix(whole, capacity - 1));
    FUZZ_CHECK(buffer.first(count) == whole.first(count) && buffer[count] == '\0');
    FUZZ_CHECK(std::all_of(buffer.cbegin() + count + 1, buffer.cend(), [](char c) { return c == Guard; }));
}

bool sameKey(const QString &section, const QString &key, const QString &otherSection, const QString &otherKey)
{
    ProfileText text;
    text.setValue(GbkCodec::encode(section), GbkCodec::encode(key), "x");
    return text.value(GbkCodec::encode(otherSection), GbkCodec::encode(otherKey)).has_value();
}

} // namespace

// The profile file through the calls the program makes: ProfileWrite stores exactly what canStore
// admits, the reads give it back within their buffers, and every other key keeps its value.
// Input: section, key, value, another section and key, then the file, apart by NUL bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> fields = fuzzFields(data, size, 6);
    const QString section = GbkCodec::decode(fields[0]);
    const QString key = GbkCodec::decode(fields[1]);
    const QString value = GbkCodec::decode(fields[2]);
    const QString otherSection = GbkCodec::decode(fields[3]);
    const QString otherKey = GbkCodec::decode(fields[4]);
    const FuzzFile file(QStringLiteral("vlbr.ini"), fields[5]);

    checkBufferRead(section, key, file, qint32(size % 300) - 1);
    FUZZ_CHECK(GetFromINI(section, key, Missing, file.path()) ==
               ProfileSnapshot(file.path(), FileKind::Settings).value(section, key, Missing, 255));
    const QString otherBefore =
        ProfileSnapshot(file.path(), FileKind::Settings).value(otherSection, otherKey, Missing);

    const QByteArray stored = GbkCodec::encode(value);
    const bool storable = ProfileText::canStore(GbkCodec::encode(section), GbkCodec::encode(key), stored);
    FUZZ_CHECK(bool(ProfileWrite(section, key, value, file.path())) == storable);
    if (!storable) {
        FUZZ_CHECK(file.bytes() == fields[5]);
        return 0;
    }
    FUZZ_CHECK(ProfileSnapshot(file.path(), FileKind::Settings).value(section, key, Missing) ==
               GbkCodec::decode(withoutBlanks(stored)));
    if (!sameKey(section, key, otherSection, otherKey))
        FUZZ_CHECK(ProfileSnapshot(file.path(), FileKind::Settings).value(otherSection, otherKey, Missing) ==
                   otherBefore);
    checkBufferRead(section, key, file, qint32(size % 300) - 1);
    return 0;
}
