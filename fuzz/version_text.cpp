#include "core/gbk_codec.h"
#include "update/version_file.h"

#include "fuzz_check.h"

// Any body of a whole reply from the vendor's host: a version is named exactly when the body is a
// short label without markup, and it is the decoded body itself.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QUrl versionFileUrl(QStringLiteral("http://www.example.com/vlbrjc.txt"));
    VersionFile::Reply reply;
    reply.complete = true;
    reply.statusCode = 200;
    reply.finalUrl = versionFileUrl;
    reply.body = QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
    reply.text = GbkCodec::decode(reply.body);

    const std::optional<QString> latest = VersionFile::latestVersion(reply, versionFileUrl);
    const bool label =
        !reply.body.isEmpty() && reply.body.size() <= VersionFile::MaxBytes && !reply.body.contains('<');
    FUZZ_CHECK(latest.has_value() == label);
    if (latest) {
        FUZZ_CHECK(*latest == reply.text);
        FUZZ_CHECK(VersionFile::newerVersionQuestion(*latest).contains(*latest));
    }
    return 0;
}
