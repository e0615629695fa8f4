// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How the console shows a tool's output: as a terminal would.
#include <QtTest>

#include "shell/terminal_text.h"

using quillmere::TerminalText;

// Every row feeds its chunks in order as separate reads, so each row also checks state carried
// between reads: a half-written line, a split character, and the cursor position.
class TerminalTest : public QObject {
  Q_OBJECT
 private slots:
  void rendering_data() {
    QTest::addColumn<QByteArrayList>("chunks");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("progress");
    QTest::newRow("lines") << QByteArrayList{"a\nb\n"} << "a\nb\n" << -1;
    // The carriage return moves back to column 0. The 16 characters after it overwrite "creating
    // x,  10%", leaving " done..." at the end. The 10 read earlier is still the progress.
    QTest::newRow("carriage return rewrites")
        << QByteArrayList{"creating x,  10% done...\rcreated x in 1 s"}
        << "created x in 1 s done..." << 10;
    // The 15-character line with 12 backspaces puts the cursor after "x, ". The next 12 characters
    // then overwrite the rest, so the new figure replaces the old one in place.
    QTest::newRow("backspaces rewrite in place")
        << QByteArrayList{"x,  10% done...", "\b\b\b\b\b\b\b\b\b\b\b\b", " 50% done..."}
        << "x,  50% done..." << 50;
    QTest::newRow("backspace at line start stays") << QByteArrayList{"\b\bab"} << "ab" << -1;
    // Tab stops are 8 columns apart, so "a" at column 0 is followed by 7 spaces.
    QTest::newRow("tab to the next stop") << QByteArrayList{"a\tb"} << "a       b" << -1;
    QTest::newRow("control characters dropped") << QByteArrayList{"a\x07\x1b" "b"} << "ab" << -1;
    QTest::newRow("UTF-8 split between reads")
        << QByteArrayList{"f\xc3", "\xbcnf\n"} << QString::fromUtf8("f\xc3\xbcnf\n") << -1;
    QTest::newRow("percent over 100 is no progress")
        << QByteArrayList{"200% done"} << "200% done" << -1;
    QTest::newRow("line ended across reads")
        << QByteArrayList{"ab", "c\nd", "e\r\n", "f"} << "abc\nde\nf" << -1;
    // "\rdone" overwrites only the first 4 columns of "x,  60% done...". The newline then ends the
    // line, but progress stays at 60.
    QTest::newRow("progress line then a newline")
        << QByteArrayList{"x,  10% done...", "\b\b\b\b\b\b\b\b\b\b\b\b 60% done...", "\rdone\n"}
        << "done60% done...\n"
        << 60;
    const QString wrapped(TerminalText::kMaxLineLength, 'x');
    // The 2500 bytes fill two full lines. The rest carries on in the current line, and the next
    // read's "yz" joins it.
    QTest::newRow("an endless line wraps")
        << QByteArrayList{QByteArray(2500, 'x'), "yz"}
        << wrapped + '\n' + wrapped + '\n' + QString(2500 - 2 * wrapped.size(), 'x') + "yz" << -1;
    // The four-byte character arrives one column before the limit. It makes two QChars and is kept
    // whole, so that line is one longer than the limit.
    QTest::newRow("a wrap never splits a character")
        << QByteArrayList{QByteArray(wrapped.size() - 1, 'x') + "\xf0\x9f\x98\x80", "y"}
        << wrapped.left(wrapped.size() - 1) + QString::fromUtf8("\xf0\x9f\x98\x80") + "\ny" << -1;
    // 100 is the highest figure that counts as progress, as the 200% row shows.
    QTest::newRow("the last figure wins") << QByteArrayList{" 46% done... 93% done...100% done..."}
                                          << " 46% done... 93% done...100% done..." << 100;
  }
  void rendering() {
    QFETCH(QByteArrayList, chunks);
    QFETCH(QString, shown);
    QFETCH(int, progress);
    TerminalText terminal;
    // What a view shows when it appends the completed lines after each read and rewrites only
    // its last line must be what the whole text is, at every step.
    QStringList appended;
    for (const QByteArray& chunk : chunks) {
      terminal.feed(chunk);
      // Each take empties the completed lines, so the join holds every line exactly once.
      appended += terminal.takeCompletedLines();
      QCOMPARE(appended.join('\n') + (appended.isEmpty() ? "" : "\n") + terminal.currentLine(),
               terminal.text());
    }
    QCOMPARE(terminal.text(), shown);
    QCOMPARE(terminal.progress(), progress);
    QVERIFY(terminal.takeCompletedLines().isEmpty());
  }

  void echoedAnswerEndsTheLine() {
    TerminalText terminal;
    terminal.feed("overwrite a.wv (yes/no/all)? ");
    QCOMPARE(terminal.currentLine(), QString("overwrite a.wv (yes/no/all)? "));
    QVERIFY(terminal.takeCompletedLines().isEmpty());
    // Echoing the answer appends it to the prompt and ends the line. The line then waits in the
    // completed lines.
    terminal.echo("no");
    QCOMPARE(terminal.text(), QString("overwrite a.wv (yes/no/all)? no\n"));
    QVERIFY(terminal.currentLine().isEmpty());
    QCOMPARE(terminal.takeCompletedLines(), QStringList{"overwrite a.wv (yes/no/all)? no"});
  }

  // A view that looks seldom gets the newest lines it can keep, not an ever-growing backlog.
  void backlogKeepsTheNewestLines() {
    TerminalText terminal;
    const qsizetype extra = 7;
    QByteArray chunk;
    // The feed makes kMaxLines + 7 complete lines. The 7 oldest must be dropped, so "7" comes
    // first.
    for (qsizetype i = 0; i < TerminalText::kMaxLines + extra; ++i) {
      chunk += QByteArray::number(i) + '\n';
    }
    terminal.feed(chunk + "tail");
    const QStringList taken = terminal.takeCompletedLines();
    QCOMPARE(taken.size(), TerminalText::kMaxLines);
    QCOMPARE(taken.first(), QString::number(extra));
    QCOMPARE(taken.last(), QString::number(TerminalText::kMaxLines + extra - 1));
    // The text drops the same lines as the backlog did.
    QCOMPARE(terminal.text(), taken.join('\n') + "\ntail");
  }
};

QTEST_GUILESS_MAIN(TerminalTest)
#include "tst_terminal.moc"
