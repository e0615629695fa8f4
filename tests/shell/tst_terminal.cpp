// How the console shows a tool's output: as a terminal would.
#include <QtTest>

#include "shell/terminal_text.h"

using quillmere::TerminalText;

class TerminalTest : public QObject {
  Q_OBJECT
 private slots:
  void rendering_data() {
    QTest::addColumn<QByteArrayList>("chunks");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("progress");
    QTest::newRow("lines") << QByteArrayList{"a\nb\n"} << "a\nb\n" << -1;
    QTest::newRow("carriage return rewrites")
        << QByteArrayList{"creating x,  10% done...\rcreated x in 1 s"}
        << "created x in 1 s done..." << 10;
    QTest::newRow("backspaces rewrite in place")
        << QByteArrayList{"x,  10% done...", "\b\b\b\b\b\b\b\b\b\b\b\b", " 50% done..."}
        << "x,  50% done..." << 50;
    QTest::newRow("backspace at line start stays") << QByteArrayList{"\b\bab"} << "ab" << -1;
    QTest::newRow("tab to the next stop") << QByteArrayList{"a\tb"} << "a       b" << -1;
    QTest::newRow("control characters dropped") << QByteArrayList{"a\x07\x1b" "b"} << "ab" << -1;
    QTest::newRow("UTF-8 split between reads")
        << QByteArrayList{"f\xc3", "\xbcnf\n"} << QString::fromUtf8("f\xc3\xbcnf\n") << -1;
    QTest::newRow("percent over 100 is no progress")
        << QByteArrayList{"200% done"} << "200% done" << -1;
    QTest::newRow("the last figure wins") << QByteArrayList{" 46% done... 93% done...100% done..."}
                                          << " 46% done... 93% done...100% done..." << 100;
  }
  void rendering() {
    QFETCH(QByteArrayList, chunks);
    QFETCH(QString, shown);
    QFETCH(int, progress);
    TerminalText terminal;
    for (const QByteArray& chunk : chunks) terminal.Feed(chunk);
    QCOMPARE(terminal.Text(), shown);
    QCOMPARE(terminal.Progress(), progress);
  }

  void echoedAnswerEndsTheLine() {
    TerminalText terminal;
    terminal.Feed("overwrite a.wv (yes/no/all)? ");
    QCOMPARE(terminal.CurrentLine(), QString("overwrite a.wv (yes/no/all)? "));
    terminal.Echo("no");
    QCOMPARE(terminal.Text(), QString("overwrite a.wv (yes/no/all)? no\n"));
    QVERIFY(terminal.CurrentLine().isEmpty());
  }
};

QTEST_GUILESS_MAIN(TerminalTest)
#include "tst_terminal.moc"
