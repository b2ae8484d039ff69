#include "core/profile_text.h"

#include "fuzz_check.h"
#include "fuzz_fields.h"

namespace {

QByteArrayView withoutBlanks(QByteArrayView text)
{
    while (!text.isEmpty() && (text.front() == ' ' || text.front() == '\t'))
        text = text.sliced(1);
    while (!text.isEmpty() && (text.back() == ' ' || text.back() == '\t'))
        text.chop(1);
    return text;
}

std::optional<QByteArray> copied(const std::optional<QByteArrayView> &value)
{
    return value ? std::optional<QByteArray>(value->toByteArray()) : std::nullopt;
}

// Whether the two pairs of names reach one key: an empty text with the first set answers for the second.
bool sameKey(QByteArrayView section, QByteArrayView key, QByteArrayView otherSection, QByteArrayView otherKey)
{
    ProfileText text;
    text.setValue(section, key, "x");
    return text.value(otherSection, otherKey).has_value();
}

std::optional<QByteArrayView> indexedValue(const QByteArray &bytes, QByteArrayView section,
                                           QByteArrayView key, ProfileText &text)
{
    text = ProfileText(bytes);
    text.index();
    return text.value(section, key);
}

// The value a single pass finds for the key: the first of its name in the first section of its name.
std::optional<QByteArrayView> scannedValue(const QByteArray &bytes, QByteArrayView section,
                                           QByteArrayView key)
{
    const QByteArray wantedSection = ProfileText::comparableName(section);
    const QByteArray wantedKey = ProfileText::comparableName(key);
    std::optional<QByteArrayView> found;
    ProfileText::scan(
        bytes, [&](QByteArrayView name) { return name == wantedSection; },
        [&](QByteArrayView, QByteArrayView name, QByteArrayView value) {
            if (!found && name == wantedKey)
                found = value;
        });
    return found;
}

} // namespace

// The lines of any file, read and changed: reading keeps every byte, the index and a single pass
// answer as the scan of the lines does, and a key that canStore admits reads back as written while
// every other key keeps its value.
// Input: section, key, value, another section and key, then the file, apart by NUL bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> fields = fuzzFields(data, size, 6);
    const QByteArray &section = fields[0], &key = fields[1], &value = fields[2];
    const QByteArray &otherSection = fields[3], &otherKey = fields[4], &file = fields[5];

    ProfileText text(file);
    FUZZ_CHECK(text.bytes() == file);
    ProfileText indexed;
    FUZZ_CHECK(indexedValue(file, section, key, indexed) == text.value(section, key));
    FUZZ_CHECK(indexed.value(otherSection, otherKey) == text.value(otherSection, otherKey));
    FUZZ_CHECK(scannedValue(file, section, key) == text.value(section, key));
    if (!ProfileText::canStore(section, key, value))
        return 0;

    const std::optional<QByteArray> otherBefore = copied(text.value(otherSection, otherKey));
    text.setValue(section, key, value);
    const QByteArray written = text.bytes();
    const ProfileText reread(written);
    FUZZ_CHECK(reread.value(section, key) == withoutBlanks(value));
    FUZZ_CHECK(indexedValue(written, section, key, indexed) == withoutBlanks(value));
    if (!sameKey(section, key, otherSection, otherKey))
        FUZZ_CHECK(copied(reread.value(otherSection, otherKey)) == otherBefore);

    // The line written is the one a second write of the same value finds and leaves as it is.
    ProfileText again(written);
    again.setValue(section, key, value);
    FUZZ_CHECK(again.bytes() == written);
    return 0;
}
