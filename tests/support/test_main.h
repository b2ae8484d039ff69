#pragma once

#include "platform/web_engine_setup.h"

#include <QApplication>
#include <QTest>

#include <unistd.h>

// QTEST_MAIN for this project: the web engine refuses to start as root unless its sandbox is
// off, so only a test run as root switches it off.
#define VELBRIN_TEST_MAIN(TestClass)                                                                         \
    int main(int argc, char **argv)                                                                          \
    {                                                                                                        \
        if (geteuid() == 0)                                                                                  \
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");                                                     \
        prepareWebEngine();                                                                                  \
        QApplication app(argc, argv);                                                                        \
        TestClass test;                                                                                      \
        return QTest::qExec(&test, argc, argv);                                                              \
    }
