#include "platform/web_engine_setup.h"
#include "support/test_main.h"

#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>

#include <dlfcn.h>

// The web engine adds to the environment while it starts. Adding may move the whole environment
// elsewhere in memory, so a thread reading it at that moment reads freed memory and the program
// dies now and then. These definitions take the place of the C library's for the whole test
// process: a write holds its moment open for a while, and a read from another thread during it
// is counted.
namespace {

std::atomic<bool> writing = false;
std::atomic<std::thread::id> writer;
std::atomic<int> readsDuringWrite = 0;

template <typename Function> Function real(const char *name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

void holdTheWriteOpen()
{
    writer = std::this_thread::get_id();
    writing = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
}

void noteRead()
{
    if (writing && writer.load() != std::this_thread::get_id())
        ++readsDuringWrite;
}

} // namespace

extern "C" {

char *getenv(const char *name)
{
    static const auto realGetenv = real<char *(*)(const char *)>("getenv");
    noteRead();
    return realGetenv(name);
}

int setenv(const char *name, const char *value, int overwrite)
{
    static const auto realSetenv = real<int (*)(const char *, const char *, int)>("setenv");
    holdTheWriteOpen();
    const int result = realSetenv(name, value, overwrite);
    writing = false;
    return result;
}

int putenv(char *text)
{
    static const auto realPutenv = real<int (*)(char *)>("putenv");
    holdTheWriteOpen();
    const int result = realPutenv(text);
    writing = false;
    return result;
}

} // extern "C"

class WebEngineStartTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nothingOfOursReadsTheEnvironmentWhileTheEngineWritesIt()
    {
        startWebEngine();
        QCOMPARE(readsDuringWrite.load(), 0);
    }

    // Without a graphics processor the window is told to draw without OpenGL; the programs the
    // user starts from here are not, as that could stop them.
    void theProgramsStartedFromHereDrawAsTheyWould()
    {
        startWebEngine();
        QVERIFY(!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"));
    }
};

VELBRIN_TEST_MAIN(WebEngineStartTest)

#include "tst_web_engine_start.moc"
