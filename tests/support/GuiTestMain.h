#pragma once

// main() of a window test: the settings store lives in a fresh configuration folder, set before
// the QApplication exists, for the whole run.

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

/// Defines main() running TestClass with its settings in a temporary folder.
#define TESSARO_GUI_TEST_MAIN(TestClass)                                                           \
    int main(int argc, char** argv) {                                                              \
        QTemporaryDir config;                                                                      \
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());                                   \
        QApplication app(argc, argv);                                                              \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
