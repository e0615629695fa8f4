// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The batch window through its real widgets, following real tool processes: the stand-in tool
// for chosen behaviour, and the real wavpack for its overwrite question.
#include <QtTest>

#include <sys/stat.h>

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolTip>
#include <cerrno>
#include <functional>
#include <memory>
#include <optional>

#include "app/session.h"
#include "app/translations.h"
#include "console/consoles.h"
#include "console/folded_consoles.h"
#include "engine/tool_output.h"
#include "model/batch_model.h"
#include "shell/process_run.h"
#include "support/file_contents.h"
#include "support/wav_writer.h"
#include "window/batch_window.h"
#include "window/console_view.h"
#include "window/flat_progress_bar.h"
#include "window/status_line.h"

using namespace quillmere;
using quillmere::testing::FileBytes;

Q_DECLARE_METATYPE(quillmere::FileState)

namespace {

const QString kStandin = QStringLiteral(STANDIN_TOOL);
// How long a real process may take to end on a machine that runs the whole suite at once.
constexpr int kProcessMs = 60000;

Reason Why(Reason::Kind kind, int status = 0) {
  Reason reason = Reason::of(kind);
  reason.end = ToolEnd::exit(status);
  return reason;
}

BatchFile File(FileId id, const std::string& source, std::uint64_t size = 0,
               FileState state = FileState::Waiting, std::vector<Reason> reasons = {}) {
  BatchFile file;
  file.id = id;
  file.source = source;
  file.size = size;
  file.state = state;
  file.reasons = std::move(reasons);
  return file;
}

struct Tool;

// The batch's part, played by the test: answers typed in a console go to the test's tools.
struct Road final : ToolInput {
  std::map<FileId, Tool*> tools;
  bool acceptsInput(FileId id) const override;
  void sendInput(FileId id, const QByteArray& bytes) override;
  void closeInput(FileId id) override;
};

Road& road() {
  static Road road;
  return road;
}

// A real tool process, started as the shell starts one, its output read and published as the
// batch does.
struct Tool {
  ToolCommand command;
  ProcessRun process;
  ToolOutput output;
  std::optional<ToolEnd> end;
  FileId id = 0;

  explicit Tool(const QStringList& args, const QString& program = kStandin) {
    command.program = program.toStdString();
    for (const QString& a : args) command.args.push_back(a.toStdString());
    QObject::connect(&process, &ToolRun::finished, [this](const ToolEnd& e) { end = e; });
  }
  ~Tool() { road().tools.erase(id); }
  // Starts it and hands it to the window's model and consoles, as the batch does.
  bool startIn(BatchWindow& window, FileId file) {
    if (!process.start(command).started) return false;
    id = file;
    road().tools[id] = this;
    BatchModel& model = window.model();
    Consoles& consoles = window.consoles();
    consoles.setInput(&road());
    model.toolStarted(id);
    consoles.toolStarted(id, command);
    if (const int row = model.rowOf(id);
        row >= 0 && model.at(row).file.state != FileState::Converting) {
      const BatchModel::RowFile& listed = model.at(row).file;
      BatchFile converting;
      static_cast<FileStatus&>(converting) = listed;
      converting.id = id;
      converting.source = listed.source.path();
      converting.target = listed.target.path();
      converting.state = FileState::Converting;
      model.fileChanged(converting);
    }
    const FileId at = id;
    QObject::connect(&output, &ToolOutput::percentChanged, &output, [&model, &consoles, at](int p) {
      model.setProgress(at, p);
      consoles.setProgress(at, p);
    });
    QObject::connect(&output, &ToolOutput::waitingChanged, &output,
                     [&model, &consoles, at](bool waiting) {
                       model.setAsking(at, waiting);
                       consoles.setAsking(at, waiting);
                     });
    QObject::connect(&process, &ToolRun::outputRead, &output,
                     [this, &consoles](const QByteArray& b) {
                       output.feed(std::string_view(b.constData(), std::size_t(b.size())));
                       consoles.toolOutput(id, b);
                     });
    QObject::connect(&process, &ToolRun::finished, &output, [this, &consoles](const ToolEnd& e) {
      output.closed();
      consoles.toolEnded(id, e);
    });
    return true;
  }
};

bool Road::acceptsInput(FileId id) const {
  const auto found = tools.find(id);
  return found != tools.end() && found->second->process.isRunning() &&
         found->second->process.isInputOpen();
}
void Road::sendInput(FileId id, const QByteArray& bytes) {
  if (!acceptsInput(id)) return;
  tools.at(id)->process.writeInput(bytes);
  tools.at(id)->output.answered();
}
void Road::closeInput(FileId id) {
  if (!acceptsInput(id)) return;
  tools.at(id)->process.closeInput();
  tools.at(id)->output.closed();
}

}  // namespace

class BatchWindowTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  QString Path(const QString& name) const { return dir_.filePath(name); }

 private slots:
  void initTestCase() { installTranslations(QLocale(QLocale::English)); }  // as the program does

  // The batch's own question: its four buttons and what it asks, the title and the row saying
  // so; no line for a tool, since none runs; an answer goes out for the file asked about.
  void batchQuestion() {
    BatchModel model;
    Consoles consoles;
    BatchWindow window(model, consoles);
    model.batchStarted();
    window.open(false);
    BatchFile asking = File(1, "/m/a.wav", 10, FileState::Asking);
    asking.target = "/m/a.wv";
    model.fileChanged(asking);
    ConsoleView* view = window.consoleView();
    QTRY_COMPARE(window.windowTitle(), QString("Quillmere – Waiting for your answer"));
    QCOMPARE(view->statusText(), QString("/m/a.wv exists. Replace it?"));
    // The row was selected before it asked: the question still takes the keyboard's place.
    QTRY_VERIFY(view->yesButton()->hasFocus());
    for (const char* name : {"yesButton", "noButton", "allButton", "noToAllButton"}) {
      QVERIFY2(view->findChild<QWidget*>(name)->isVisibleTo(&window), name);
    }
    QVERIFY(!view->findChild<QWidget*>("answerInput")->isVisibleTo(&window));
    QSignalSpy answered(&window, &BatchWindow::overwriteAnswered);
    QTest::mouseClick(view->findChild<QPushButton*>("allButton"), Qt::LeftButton);
    QCOMPARE(answered.size(), 1);
    QCOMPARE(answered[0][0].value<FileId>(), FileId{1});
    QCOMPARE(answered[0][1].value<OverwriteAnswer>(), OverwriteAnswer::YesToAll);
  }

  void rows_data() {
    QTest::addColumn<FileState>("state");
    QTest::addColumn<int>("reason");  // a Reason::Kind; -1 none
    QTest::addColumn<bool>("lossy");
    QTest::addColumn<QString>("shown");
    using K = Reason::Kind;
    QTest::newRow("waiting") << FileState::Waiting << -1 << false << "Waiting";
    QTest::newRow("converting before any progress")
        << FileState::Converting << -1 << false << "Converting";
    QTest::newRow("done") << FileState::Done << -1 << false << "Done";
    QTest::newRow("done lossy") << FileState::Done << int(K::LossyKept) << true << "Done (lossy)";
    QTest::newRow("failed") << FileState::Failed << int(K::ToolFailed) << false
                            << "Failed: The tool failed: exit status 1";
    QTest::newRow("stopped") << FileState::Stopped << int(K::Stopped) << false << "Stopped";
    QTest::newRow("skipped") << FileState::Skipped << int(K::NotRegular) << false
                             << "Skipped: Not a regular file (a folder, FIFO, device or socket)";
  }
  void rows() {
    QFETCH(FileState, state);
    QFETCH(int, reason);
    QFETCH(bool, lossy);
    QFETCH(QString, shown);
    BatchModel model;
    Consoles consoles;
    BatchWindow window(model, consoles);
    model.batchStarted();
    window.open(false);
    QVERIFY(window.isVisible());
    QCOMPARE(window.windowTitle(), QString("Quillmere – Converting"));
    model.fileChanged(File(1, "/music/some dir/first.wav", 10));
    BatchFile file = File(2, "/music/other/sécond.wav", 20);
    model.fileChanged(file);
    file.state = state;
    if (reason >= 0) file.reasons = {Why(Reason::Kind(reason), 1)};
    file.lossy = lossy;
    file.target = "/out/sécond.wv";
    model.fileChanged(file);
    QCOMPARE(window.rowCount(), 2);
    QCOMPARE(window.rowText(0), QString("first.wav: Waiting"));
    QCOMPARE(window.rowText(1), QString::fromUtf8("sécond.wav: ") + shown);
    // What the list shows, once its next tick has passed.
    const QAbstractItemModel* listed = window.fileList()->model();
    QTRY_COMPARE(listed->index(1, 1).data().toString(), shown);
    QCOMPARE(listed->index(1, 0).data().toString(), QString::fromUtf8("sécond.wav"));
    // The whole row in every cell's tooltip: a cell may cut its state short.
    for (int column = 0; column < 3; ++column) {
      const QString tip = listed->index(1, column).data(Qt::ToolTipRole).toString();
      QVERIFY2(
          tip.startsWith(QString::fromUtf8("/music/other/sécond.wav\n→ /out/sécond.wv\n") + shown),
          qPrintable(tip));
    }
    // A waiting or skipped file has no console yet: the pane says why.
    window.selectFile(2);
    if (state != FileState::Converting) QCOMPARE(window.consoleView()->statusText(), shown);

    // The next batch starts with no rows of this one.
    model.batchStarted();
    window.open(false);
    QCOMPARE(window.rowCount(), 0);
    QCOMPARE(window.overallText(), QString("0 of 0 files finished"));
  }

  void overallProgressWeighsSizes() {
    BatchModel model;
    Consoles consoles;
    BatchWindow window(model, consoles);
    model.batchStarted();
    window.open(false);
    // A drop's files come at once, in its order; the first one is shown, but the selection and
    // the keyboard are the user's.
    const BatchFile a = File(1, "/m/a.wav", 100), b = File(2, "/m/b.wav", 300),
                    c = File(3, "/m/c.wav", 600);
    model.filesAdded({a, b, c});
    QCOMPARE(window.rowText(2), QString("c.wav: Waiting"));
    QCOMPARE(window.shownFile(), std::optional<FileId>(1));
    QCOMPARE(window.selectedFile(), std::nullopt);
    QTRY_COMPARE(window.overallText(), QString("0 of 3 files finished"));
    QCOMPARE(window.overallProgress(), 0);
    QVERIFY(window.timeLeftText().isEmpty());

    model.fileChanged(File(1, "/m/a.wav", 100, FileState::Done));
    QTRY_COMPARE(window.overallText(), QString("1 of 3 files finished"));
    QCOMPARE(window.overallProgress(), 100);
    // While a drop is still being looked at, its count so far is no total.
    model.setLooking(true);
    QTRY_COMPARE(window.overallText(),
                 QString::fromUtf8("Looking at the files… 3 found so far, 1 finished"));
    model.setLooking(false);
    QTRY_COMPARE(window.overallText(), QString("1 of 3 files finished"));

    // A running file counts with its share done; the stand-in then waits for its input.
    Tool tool({"--stderr", "creating b.wv,  50% done...", "--ask", ""});
    model.fileChanged(File(2, "/m/b.wav", 300, FileState::Converting));
    QVERIFY(tool.startIn(window, 2));
    QTRY_COMPARE(window.rowText(1), QString("b.wav: Converting 50%"));
    QTRY_COMPARE(window.overallProgress(), 250);
    QTRY_VERIFY2(window.timeLeftText().startsWith("About "), qPrintable(window.timeLeftText()));

    // A skipped file has finished too: the words and the bar count it alike.
    model.fileChanged(
        File(3, "/m/c.wav", 600, FileState::Skipped, {Why(Reason::Kind::NotRegular)}));
    QTRY_COMPARE(window.overallText(), QString("2 of 3 files finished, 1 skipped"));
    QCOMPARE(window.overallProgress(), 850);

    window.console(2)->closeInput();
    QTRY_VERIFY_WITH_TIMEOUT(tool.end, kProcessMs);
    model.fileChanged(
        File(2, "/m/b.wav", 300, FileState::Failed, {Why(Reason::Kind::ToolFailed, 1)}));
    // A failure fills its share, never empties what its tool went through: full when the
    // words say all have finished.
    QTRY_COMPARE(window.overallText(), QString("3 of 3 files finished, 1 failed, 1 skipped"));
    QCOMPARE(window.overallProgress(), 1000);
    QVERIFY(window.timeLeftText().isEmpty());
  }

  void consoleFollowsTheTool() {
    BatchModel model;
    Consoles consoles;
    BatchWindow window(model, consoles);
    model.batchStarted();
    window.open(false);
    model.fileChanged(File(1, "/m/a.wav"));
    Tool tool(
        {"--print", "hello", "--progress", "--spam-ms", "300", "--stderr", "bye\n", "--exit", "3"});
    QVERIFY(tool.startIn(window, 1));
    ToolConsole* console = window.console(1);
    QVERIFY(console);
    // The output is appended: no change ever touches text above the line being written.
    int lastLineStart = 0;
    int changes = 0;
    QStringList rewrites;
    connect(console->document(), &QTextDocument::contentsChange, this, [&](int position, int, int) {
      ++changes;
      if (position < lastLineStart) rewrites << QString("%1 < %2").arg(position).arg(lastLineStart);
      lastLineStart = console->document()->lastBlock().position();
    });
    QTRY_VERIFY_WITH_TIMEOUT(tool.end, 10000);
    QCOMPARE(*tool.end, ToolEnd::exit(3));

    const QString text = console->outputText();
    QVERIFY2(text.startsWith("hello\ncreated out.wv in 0.10 secs          \n"), qPrintable(text));
    QVERIFY2(text.endsWith("still working\nbye\n"), qPrintable(text.right(100)));
    QStringList middle = text.split('\n').mid(2);
    middle.removeLast();  // the empty current line
    middle.removeLast();  // bye
    QVERIFY(middle.size() >= 2);
    for (const QString& line : middle) {
      QVERIFY2(line == "working" || line == "still working", qPrintable(line));
    }
    QVERIFY(changes >= 2);
    QVERIFY2(rewrites.isEmpty(), qPrintable(rewrites.join(", ")));
    QCOMPARE(console->progress(), 100);

    // The pane shows the shown file's console.
    QCOMPARE(window.shownFile(), std::optional<FileId>(1));
    ConsoleView* view = window.consoleView();
    QCOMPARE(view->console(), console);
    QCOMPARE(view->outputText(), text);
    QCOMPARE(view->commandText(), QString::fromLocal8Bit(shellQuoted(tool.command)));
    QCOMPARE(view->progressValue(), 100);
    QCOMPARE(view->statusText(), QString("The tool failed: exit status 3"));
    QVERIFY(!view->input()->isEnabled());
  }

  // An ended console out of view lets its document go; shown again, it has all its output.
  void endedConsoleOutOfViewKeepsItsOutput() {
    BatchModel model;
    Consoles consoles;
    BatchWindow window(model, consoles);
    model.batchStarted();
    window.open(false);
    model.fileChanged(File(1, "/m/a.wav"));
    model.fileChanged(File(2, "/m/b.wav"));
    Tool first({"--print", "first output", "--wait-for", Path("release-first")});
    Tool second({"--print", "second output", "--wait-for", Path("release-second")});
    QVERIFY(first.startIn(window, 1));
    QVERIFY(second.startIn(window, 2));
    window.selectFile(2);
    QTRY_VERIFY(window.consoleView()->outputText().contains("second output"));
    QVERIFY(QFile(Path("release-first")).open(QIODevice::WriteOnly));
    QTRY_VERIFY_WITH_TIMEOUT(first.end, 10000);
    QTRY_COMPARE(window.console(1)->outputText(), QString("first output\n"));
    window.selectFile(1);
    QTRY_COMPARE(window.consoleView()->outputText(), QString("first output\n"));
    QCOMPARE(window.consoleView()->console(), window.console(1));
    QVERIFY(QFile(Path("release-second")).open(QIODevice::WriteOnly));
    QTRY_VERIFY_WITH_TIMEOUT(second.end, 10000);
  }

  // A console that ended out of view is folded: its object goes, and what stays is the end
  // of a success and the whole of a failure, shown again when the file is selected.
  void endedConsoleFolds_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("firstKept");
    constexpr int kLines = 30;
    QTest::newRow("success keeps its last lines")
        << 0 << int(kLines - ToolConsole::kFoldedLines + 1);
    QTest::newRow("failure keeps everything") << 2 << 1;
  }
  void endedConsoleFolds() {
    QFETCH(int, status);
    QFETCH(int, firstKept);
    BatchModel model;
    Consoles consoles;
    BatchWindow window(model, consoles);
    model.batchStarted();
    window.open(false);
    model.fileChanged(File(1, "/m/a.wav"));
    model.fileChanged(File(2, "/m/b.wav"));
    // Chosen as a user chooses: the window no longer follows the newest file into view.
    auto* list = window.findChild<QAbstractItemView*>();
    QVERIFY(list);
    list->setCurrentIndex(model.index(1, 0));
    QStringList args, kept;
    for (int i = 1; i <= 30; ++i) {
      args << "--print" << QString("line %1").arg(i);
      if (i >= firstKept) kept << QString("line %1").arg(i);
    }
    Tool tool(args << "--exit" << QString::number(status));
    QVERIFY(tool.startIn(window, 1));
    QPointer<ToolConsole> live = window.console(1);
    QTRY_VERIFY_WITH_TIMEOUT(tool.end, 10000);
    QTRY_VERIFY(!live);
    window.selectFile(1);
    ConsoleView* view = window.consoleView();
    QCOMPARE(view->outputText(), kept.join('\n') + '\n');
    QCOMPARE(view->commandText(), QString::fromLocal8Bit(shellQuoted(tool.command)));
    QCOMPARE(view->progressValue(), 0);
    QCOMPARE(view->statusText(), status ? QString("The tool failed: exit status %1").arg(status)
                                        : QString("The tool finished"));
  }

  // Folded consoles are packed by the block: each comes back whole, from a packed block or the
  // one being filled, once, and the others stay.
  void foldedConsolesComeBack() {
    const auto folded = [](FileId id) {
      return FoldedConsole{"wavpack /m/" + QByteArray::number(id) + ".wav",
                           "out " + QByteArray::number(id) + "\n",
                           ToolEnd::exit(int(id % 3)),
                           int(id % 100),
                           {}};
    };
    FoldedConsoles kept;
    const int count = 2 * FoldedConsoles::kPerBlock + 5;
    // Parallel tools end out of order: low and high ids by turns.
    for (int i = 0; i < count; ++i) {
      const FileId id = FileId(i % 2 ? count - i : i + 1);
      kept.insert(id, folded(id));
    }
    for (const FileId id : {FileId(1), FileId(count / 2), FileId(count), FileId(count - 1)}) {
      const std::optional<FoldedConsole> back = kept.take(id);
      QVERIFY2(back, qPrintable(QString::number(id)));
      QCOMPARE(back->commandLine, folded(id).commandLine);
      QCOMPARE(back->output, folded(id).output);
      QCOMPARE(back->end, folded(id).end);
      QCOMPARE(back->progress, folded(id).progress);
      QVERIFY(!kept.take(id));
    }
    QVERIFY(!kept.take(FileId(count + 1)));
    kept.insert(1, folded(7));
    QCOMPARE(kept.take(1)->commandLine, folded(7).commandLine);
    QCOMPARE(kept.take(2)->output, folded(2).output);
    kept.clear();
    QVERIFY(kept.isEmpty());
    QVERIFY(!kept.take(3));
  }

  // No shape of output holds the tool or lets the line being written grow: an endless line
  // wraps, a flood keeps the newest lines, carriage returns rewrite one line.
  void outputShapes_data() {
    QTest::addColumn<QString>("flood");
    // A few times each limit: the unread output taken apart at once, the longest line, and the
    // lines kept (the stand-in's lines are 80 bytes with their newline).
    const qsizetype beyondUnread = 4 * ToolConsole::kMaxUnread;
    const qsizetype beyondLines = 3 * TerminalText::kMaxLines * 80;
    QTest::newRow("endless line") << QString("line:%1").arg(beyondUnread);
    QTest::newRow("flood of lines") << QString("lines:%1").arg(beyondLines);
    QTest::newRow("progress rewritten") << QString("progress:%1").arg(beyondUnread);
  }
  void outputShapes() {
    QFETCH(QString, flood);
    BatchModel model;
    Consoles consoles;
    BatchWindow window(model, consoles);
    model.batchStarted();
    window.open(false);
    model.fileChanged(File(1, "/m/a.wav"));
    Tool tool({"--flood", flood, "--print", "end"});
    QVERIFY(tool.startIn(window, 1));
    ToolConsole* console = window.console(1);
    QCOMPARE(window.consoleView()->console(), console);  // in view: the costly case
    QTextDocument* document = console->document();
    int longest = 0;
    connect(console, &ToolConsole::updated, this,
            [&] { longest = std::max(longest, document->lastBlock().length()); });
    QTRY_VERIFY_WITH_TIMEOUT(tool.end, 60000);
    QCOMPARE(*tool.end, ToolEnd::exit(0));
    // Written where the flood left the cursor: at the end of the line, or over a progress line.
    QTRY_VERIFY(console->outputText().endsWith("\n"));
    QVERIFY(console->outputText().section('\n', -2, -2).contains("end"));
    QVERIFY(longest > 0);
    QVERIFY2(longest <= TerminalText::kMaxLineLength + 1, qPrintable(QString::number(longest)));
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
      QVERIFY(block.length() <= TerminalText::kMaxLineLength + 1);
    }
    QVERIFY(document->blockCount() <= TerminalText::kMaxLines + 1);
  }

  void toolEndShown_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("status");
    QTest::newRow("success") << QStringList{"--exit", "0"} << "The tool finished";
    QTest::newRow("exit status") << QStringList{"--exit", "2"} << "The tool failed: exit status 2";
    QTest::newRow("terminated") << QStringList{"--signal", "15"}
                                << "The tool was stopped by signal 15 (SIGTERM)";
    QTest::newRow("killed") << QStringList{"--signal", "9"}
                            << "The tool was stopped by signal 9 (SIGKILL)";
  }
  void toolEndShown() {
    QFETCH(QStringList, args);
    QFETCH(QString, status);
    BatchModel model;
    Consoles consoles;
    BatchWindow window(model, consoles);
    model.batchStarted();
    window.open(false);
    model.fileChanged(File(1, "/m/a.wav"));
    Tool tool(args);
    QVERIFY(tool.startIn(window, 1));
    QTRY_VERIFY_WITH_TIMEOUT(tool.end, kProcessMs);
    QTRY_COMPARE(window.consoleView()->statusText(), status);
  }

  void questionMarksAMinimizedWindow() {
    BatchModel model;
    Consoles consoles;
    BatchWindow window(model, consoles);
    model.batchStarted();
    window.open(/*minimized=*/true);
    QVERIFY(window.windowState() & Qt::WindowMinimized);
    model.fileChanged(File(1, "/m/a.wav"));
    model.fileChanged(File(2, "/m/b.wav"));
    // A tool that sits on its progress line is not asking anything.
    Tool busy({"--stderr", "creating a.wv,  40% done...", "--ask", ""});
    QVERIFY(busy.startIn(window, 1));
    Tool asking(
        {"--print", "starting", "--ask", "overwrite /m/b.wv (yes/no/all)? ", "--print", "went on"});
    QVERIFY(asking.startIn(window, 2));
    window.selectFile(1);

    // Minimized by the user's choice, it stays so: the question shows, and the window is only
    // marked urgent. The answer line takes the keyboard once the user comes to it.
    QTRY_COMPARE(window.selectedFile(), std::optional<FileId>(2));
    QVERIFY(window.windowState() & Qt::WindowMinimized);
    window.showNormal();
    window.activateWindow();
    ConsoleView* view = window.consoleView();
    QTRY_VERIFY(view->input()->hasFocus());
    QVERIFY(window.console(2)->isAsking());
    QVERIFY(!window.console(1)->isAsking());
    QVERIFY(view->yesButton()->isVisible());
    QVERIFY(view->allButton()->isVisible());

    view->input()->setText("yes");
    QTest::keyClick(view->input(), Qt::Key_Return);
    QTRY_VERIFY(asking.end);
    QCOMPARE(*asking.end, ToolEnd::exit(0));
    // The console may take the end after the test does.
    QTRY_COMPARE(view->outputText(),
                 QString("starting\noverwrite /m/b.wv (yes/no/all)? yes\nwent on\n"));
    QVERIFY(!view->yesButton()->isVisible());
    window.console(1)->closeInput();
    QTRY_VERIFY(busy.end);
  }

  // The real encoder's question, answered with the buttons.
  void overwriteAnswers_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("overwritten");
    QTest::newRow("yes") << "&Yes" << 0 << true;
    QTest::newRow("no") << "&No" << 1 << false;
    QTest::newRow("all") << "&All" << 0 << true;
  }
  void overwriteAnswers() {
    QFETCH(QString, button);
    QFETCH(int, status);
    QFETCH(bool, overwritten);
    const QString wav = Path("tone.wav");
    const QString wv = Path("tone.wv");
    QVERIFY(quillmere::testing::WriteWav(wav.toStdString(), 0.2));
    {
      QFile old(wv);
      QVERIFY(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
      old.write("an older file");
    }
    BatchModel model;
    Consoles consoles;
    BatchWindow window(model, consoles);
    model.batchStarted();
    window.open(false);
    model.fileChanged(File(1, wav.toStdString()));
    Tool tool({wav, "-o", wv}, "wavpack");
    QVERIFY(tool.startIn(window, 1));
    ConsoleView* view = window.consoleView();
    QPushButton* pressed = button == "&Yes"  ? view->yesButton()
                           : button == "&No" ? view->noButton()
                                             : view->allButton();
    QCOMPARE(pressed->text(), button);
    QTRY_VERIFY_WITH_TIMEOUT(pressed->isVisible(), 10000);
    QTRY_VERIFY(view->input()->hasFocus());
    // The encoder names the file in full, or by its file name alone when the path is long.
    const QString question = window.console(1)->outputText().section('\n', -1);
    QVERIFY2(question.startsWith("overwrite ") && question.endsWith("tone.wv (yes/no/all)? "),
             qPrintable(question));
    QTest::mouseClick(pressed, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(tool.end, 10000);
    QCOMPARE(*tool.end, ToolEnd::exit(status));
    QVERIFY2(view->outputText().contains("(yes/no/all)? " + QString(button).remove('&').toLower() +
                                         "\n"),
             qPrintable(view->outputText()));
    QCOMPARE(FileBytes(wv).startsWith("wvpk"), overwritten);
    QFile::remove(wv);
  }

  // The batch's question flows: four outputs exist, and "Yes" four times, by Return, Space or a
  // click on the button shown, with nothing else clicked, replaces all four in the order asked.
  // The time left is not promised while every file waits.
  void overwriteQuestionsFlowInOrder() {
    QTemporaryDir dir;
    QStringList wavs;
    for (int i = 1; i <= 4; ++i) {
      const QString wav = dir.filePath(QString("tone%1.wav").arg(i));
      QVERIFY(quillmere::testing::WriteWav(wav.toStdString(), 0.1));
      QFile old(dir.filePath(QString("tone%1.wv").arg(i)));
      QVERIFY(old.open(QIODevice::WriteOnly));
      old.write("an older file");
      wavs << wav;
    }
    Session session(dir.filePath("Quillmere.ini").toStdString());
    session.options().parallel = true;  // every file asks at once
    BatchWindow window(session.model(), session.consoles());
    Batch& batch = session.batch();
    connect(&batch, &Batch::started, &window, &BatchWindow::open);
    connect(&window, &BatchWindow::overwriteAnswered, &batch, &Batch::answerOverwrite);
    std::vector<std::string> paths;
    for (const QString& wav : wavs) paths.push_back(wav.toStdString());
    batch.drop(paths);
    ConsoleView* view = window.consoleView();
    const QList<std::function<void()>> presses{
        [view] { QTest::keyClick(view->yesButton(), Qt::Key_Return); },
        [view] { QTest::keyClick(view->yesButton(), Qt::Key_Space); },
        [view] { QTest::mouseClick(view->yesButton(), Qt::LeftButton); },
        [view] { QTest::keyClick(view->yesButton(), Qt::Key_Enter); },
    };
    for (int i = 0; i < 4; ++i) {
      const QString asked = dir.filePath(QString("tone%1.wv").arg(i + 1)) + " exists. Replace it?";
      QTRY_COMPARE(view->statusText(), asked);
      QVERIFY(view->yesButton()->isVisible());
      if (i == 0) {
        QTRY_COMPARE(window.rowText(3), QString("tone4.wav: Waiting for your answer"));
        QVERIFY(window.timeLeftText().isEmpty());
      }
      presses[i]();
    }
    QTRY_VERIFY_WITH_TIMEOUT(session.model().hasEnded(), 20000);
    for (int i = 0; i < 4; ++i) {
      QCOMPARE(window.rowText(i), QString("tone%1.wav: Done").arg(i + 1));
      const QString wv = dir.filePath(QString("tone%1.wv").arg(i + 1));
      QVERIFY(FileBytes(wv).startsWith("wvpk"));
      QProcess verify;
      verify.start("wvunpack", {"-q", "-v", wv});
      QVERIFY(verify.waitForFinished(20000));
      QCOMPARE(verify.exitCode(), 0);
    }
  }

  void closingEndsInputNotTheTool() {
    BatchModel model;
    Consoles consoles;
    BatchWindow window(model, consoles);
    model.batchStarted();
    window.open(false);
    model.fileChanged(File(1, "/m/a.wav"));
    model.fileChanged(File(2, "/m/b.wav"));
    Tool asking({"--ask", "overwrite? ", "--exit", "0"});
    Tool waiting({"--ask", ""});
    QVERIFY(asking.startIn(window, 1));
    QVERIFY(waiting.startIn(window, 2));
    QTRY_VERIFY(window.console(1)->isAsking());
    window.close();
    QVERIFY(!window.isVisible());
    // Each tool saw the end of its input and gave up on its own: none was killed.
    QTRY_VERIFY_WITH_TIMEOUT(asking.end && waiting.end, kProcessMs);
    QCOMPARE(*asking.end, ToolEnd::exit(1));
    QCOMPARE(*waiting.end, ToolEnd::exit(1));
    // Shown again, it still has the batch.
    window.show();
    QCOMPARE(window.rowCount(), 2);
    QCOMPARE(window.console(1)->outputText(), QString("overwrite? "));
  }

  void stopButtons() {
    BatchModel model;
    Consoles consoles;
    BatchWindow window(model, consoles);
    model.batchStarted();
    window.open(false);
    model.fileChanged(File(1, "/m/a.wav", 1, FileState::Done));
    model.fileChanged(File(2, "/m/b.wav", 1, FileState::Converting));
    model.fileChanged(File(3, "/m/c.wav"));
    QSignalSpy stop(&window, &BatchWindow::stopRequested);
    QSignalSpy stopAll(&window, &BatchWindow::stopAllRequested);

    window.selectFile(1);
    QVERIFY(!window.stopButton()->isEnabled());
    for (FileId id : {FileId(2), FileId(3)}) {
      window.selectFile(id);
      QVERIFY(window.stopButton()->isEnabled());
      QTest::mouseClick(window.stopButton(), Qt::LeftButton);
      QCOMPARE(stop.size(), 1);
      QCOMPARE(stop.takeFirst().at(0).value<FileId>(), id);
    }
    QVERIFY(window.stopAllButton()->isEnabled());
    QTest::mouseClick(window.stopAllButton(), Qt::LeftButton);
    QCOMPARE(stopAll.size(), 1);

    model.fileChanged(File(2, "/m/b.wav", 1, FileState::Stopped));
    model.fileChanged(File(3, "/m/c.wav", 1, FileState::Stopped));
    QTRY_VERIFY(!window.stopAllButton()->isEnabled());
    QVERIFY(!window.stopButton()->isEnabled());
  }

  void batchEnd_data() {
    QTest::addColumn<bool>("minimized");
    QTest::addColumn<QList<FileState>>("states");
    QTest::addColumn<int>("shownRow");  // -1: the window closed
    QTest::newRow("all done") << false << QList{FileState::Done, FileState::Done} << -1;
    QTest::newRow("all done, minimized") << true << QList{FileState::Done} << -1;
    QTest::newRow("one failed") << false
                                << QList{FileState::Done, FileState::Stopped, FileState::Failed}
                                << 2;
    QTest::newRow("one failed, minimized")
        << true << QList{FileState::Failed, FileState::Done} << 0;
    QTest::newRow("one stopped") << false << QList{FileState::Done, FileState::Stopped} << 1;
    QTest::newRow("one skipped") << false << QList{FileState::Skipped, FileState::Done} << 0;
    QTest::newRow("made without self-extraction") << false << QList{FileState::Done} << 0;
  }
  void batchEnd() {
    QFETCH(bool, minimized);
    QFETCH(QList<FileState>, states);
    QFETCH(int, shownRow);
    BatchModel model;
    Consoles consoles;
    BatchWindow window(model, consoles);
    model.batchStarted();
    window.open(minimized);
    std::vector<std::unique_ptr<Tool>> tools;
    BatchSummary summary;
    for (int i = 0; i < states.size(); ++i) {
      const FileId id = i + 1;
      const std::string source = "/m/" + std::to_string(i) + ".wav";
      model.fileChanged(File(id, source, 10));
      if (states[i] == FileState::Skipped) {
        model.fileChanged(
            File(id, source, 10, FileState::Skipped, {Why(Reason::Kind::NotRegular)}));
        ++summary.skipped;
        continue;
      }
      const bool failed = states[i] == FileState::Failed;
      tools.push_back(
          std::make_unique<Tool>(failed ? QStringList{"--print", "bad input", "--exit", "2"}
                                        : QStringList{"--print", "fine"}));
      QVERIFY(tools.back()->startIn(window, id));
      QTRY_VERIFY_WITH_TIMEOUT(tools.back()->end, kProcessMs);
      model.fileChanged(
          File(id, source, 10, states[i],
               failed ? std::vector{Why(Reason::Kind::ToolFailed, 2)} : std::vector<Reason>{}));
      summary.done += states[i] == FileState::Done;
      summary.failed += failed;
      summary.stopped += states[i] == FileState::Stopped;
    }
    // Done, but not as asked: the encoder offers no self-extraction.
    summary.withoutSelfExtraction = QByteArray(QTest::currentDataTag()).contains("self-extraction");
    model.batchEnded();
    window.batchEnded(summary);
    QCOMPARE(window.overallText().contains(
                 "made without self-extraction: this encoder does not offer it"),
             summary.withoutSelfExtraction);
    if (shownRow < 0) {
      QVERIFY(!window.isVisible());
      QTRY_COMPARE(window.rowCount(), 0);  // nothing to look at is kept
      QVERIFY(!window.console(1));
      return;
    }
    QVERIFY(window.isVisible());
    QVERIFY(!(window.windowState() & Qt::WindowMinimized));
    QCOMPARE(window.windowTitle(), QString("Quillmere – Ended"));
    QCOMPARE(window.shownFile(), std::optional<FileId>(shownRow + 1));
    if (states[shownRow] == FileState::Failed) {
      QCOMPARE(window.consoleView()->outputText(), QString("bad input\n"));
      // The status line says what the row says.
      QCOMPARE(window.consoleView()->statusText(),
               QString("Failed: The tool failed: exit status 2"));
    }
    QVERIFY(!window.stopAllButton()->isEnabled());
    // The ended batch's counts and gains are there whole in the default width, however long.
    auto* overall = window.findChild<StatusLine*>("overallLine");
    const auto whole = [overall] {
      const QRect needed = overall->fontMetrics().boundingRect(
          QRect(0, 0, overall->width(), QWIDGETSIZE_MAX), Qt::TextWordWrap, overall->text());
      return needed.width() <= overall->width() && needed.height() <= overall->height();
    };
    QTRY_VERIFY2(whole(), qPrintable(overall->text()));
  }

  // Row, status line and both bars tell one story in each end a file can have.
  void oneTruthPerFile_data() {
    QTest::addColumn<FileState>("state");
    QTest::addColumn<QStringList>("tool");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("fileBar");
    QTest::addColumn<int>("overallBar");
    QTest::newRow("done at 83%") << FileState::Done
                                 << QStringList{"--stderr", "creating a.wv,  83% done..."} << "Done"
                                 << 100 << 1000;
    // Settled as much as a file done: the bar never goes back from where the tool had got to.
    QTest::newRow("stopped") << FileState::Stopped << QStringList{"--exit", "1"} << "Stopped" << 0
                             << 1000;
    QTest::newRow("failed without writing")
        << FileState::Failed << QStringList{"--exit", "0"} << "Failed" << 0 << 1000;
  }
  void oneTruthPerFile() {
    QFETCH(FileState, state);
    QFETCH(QStringList, tool);
    QFETCH(QString, status);
    QFETCH(int, fileBar);
    QFETCH(int, overallBar);
    BatchModel model;
    Consoles consoles;
    BatchWindow window(model, consoles);
    model.batchStarted();
    window.open(false);
    model.fileChanged(File(1, "/m/a.wav", 100, FileState::Converting));
    Tool run(tool);
    QVERIFY(run.startIn(window, 1));
    QTRY_VERIFY(run.end);
    BatchFile file = File(1, "/m/a.wav", 100, state);
    if (state == FileState::Stopped) file.reasons = {Reason::of(Reason::Kind::Stopped)};
    model.fileChanged(file);
    QTRY_COMPARE(window.consoleView()->statusText(), status);
    QCOMPARE(window.rowText(0), "a.wav: " + status);
    QCOMPARE(window.consoleView()->progressValue(), fileBar);
    QCOMPARE(window.overallProgress(), overallBar);
  }

  // A tool that waits for the user is shown waiting, and the time left stands still meanwhile.
  void waitingForAnAnswer() {
    qint64 now = 0;
    BatchModel model(nullptr, [&now] { return now; });
    Consoles consoles;
    BatchWindow window(model, consoles);
    model.batchStarted();
    window.open(false);
    model.filesAdded({File(1, "/m/a.wav", 100), File(2, "/m/b.wav", 100)});
    model.toolStarted(1);
    model.fileChanged(File(1, "/m/a.wav", 100, FileState::Done));
    now = 10000;
    model.fileChanged(File(2, "/m/b.wav", 100, FileState::Converting));
    QCOMPARE(model.secondsLeft(), std::optional<double>(10.0));
    QLineEdit* input = window.consoleView()->input();
    QVERIFY(input->placeholderText().isEmpty());  // no tool asks for anything
    Tool asking({"--ask", "overwrite /m/b.wv (yes/no/all)? "});
    QVERIFY(asking.startIn(window, 2));
    QTRY_COMPARE(window.rowText(1), QString("b.wav: Waiting for your answer"));
    // The question's answers carry its words; the line says what to do with it.
    QTRY_COMPARE(window.consoleView()->noButton()->accessibleDescription(),
                 QString("overwrite /m/b.wv (yes/no/all)?"));
    QCOMPARE(input->placeholderText(), QString("Type an answer for the tool and press Enter"));
    now = 70000;  // a minute at the question
    QCOMPARE(model.secondsLeft(), std::optional<double>(10.0));
    // Every open file waits for the user: no time left is promised meanwhile.
    QTRY_VERIFY(window.timeLeftText().isEmpty());
    window.consoleView()->noButton()->click();
    QTRY_VERIFY(asking.end);
    QTRY_COMPARE(window.rowText(1), QString("b.wav: Converting"));
    QVERIFY(input->placeholderText().isEmpty());
    now = 80000;
    QCOMPARE(model.secondsLeft(), std::optional<double>(20.0));
  }

  // The tool writes under our hidden temporary name; the console shows the file it becomes, in
  // its command line and its output, so that neither the eye nor a screen reader meets it.
  void temporaryNamesShownAsFinal() {
    BatchModel model;
    Consoles consoles;
    BatchWindow window(model, consoles);
    model.batchStarted();
    window.open(false);
    model.fileChanged(File(1, Path("a.wav").toStdString(), 10, FileState::Converting));
    Tool tool({"--print", Path(".a.wv.qm-Ab12Cd.wv")});
    QVERIFY(tool.startIn(window, 1));
    QTRY_VERIFY_WITH_TIMEOUT(tool.end, kProcessMs);
    ConsoleView* view = window.consoleView();
    QTRY_COMPARE(view->outputText(), Path("a.wv") + "\n");
    QVERIFY2(view->commandText().endsWith(Path("a.wv")), qPrintable(view->commandText()));
    QVERIFY2(!view->commandText().contains("qm-"), qPrintable(view->commandText()));
    // Whoever looks closer finds the command as the tool really ran, once the console was
    // folded out of view too.
    const auto asRun = [view] { return view->findChild<QLabel*>("commandLabel")->toolTip(); };
    QVERIFY2(asRun().endsWith(Path(".a.wv.qm-Ab12Cd.wv")), qPrintable(asRun()));
    view->setConsole(nullptr);
    QTRY_VERIFY(consoles.live().isEmpty());
    view->setConsole(consoles.console(1));
    QVERIFY2(asRun().endsWith(Path(".a.wv.qm-Ab12Cd.wv")), qPrintable(asRun()));
  }

  // Names are never markup: a name spelling a picture (here a FIFO, which would block whoever
  // opens it) is shown as the text it is in the command line, the list and its tooltip.
  void namesAreNeverMarkup_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("picture of a FIFO") << "<img src=fifo>.wav";
    QTest::newRow("bold") << "<b>x</b>.wav";
  }
  void namesAreNeverMarkup() {
    QFETCH(QString, name);
    QVERIFY(::mkfifo(QFile::encodeName(Path("fifo")).constData(), 0600) == 0 || errno == EEXIST);
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir_.path()));
    BatchModel model;
    Consoles consoles;
    BatchWindow window(model, consoles);
    model.batchStarted();
    window.open(false);
    BatchFile file = File(1, Path(name).toStdString(), 10, FileState::Converting);
    file.target = Path(name + ".wv").toStdString();
    model.fileChanged(file);
    Tool tool({"--print", name, Path(name)});
    QVERIFY(tool.startIn(window, 1));
    QTRY_VERIFY_WITH_TIMEOUT(tool.end, kProcessMs);
    QLabel* command = window.consoleView()->findChild<QLabel*>("commandLabel");
    QCOMPARE(command->textFormat(), Qt::PlainText);
    QTRY_VERIFY(command->text().contains(name));
    command->grab();  // painted: a rich text would load its picture here
    QTableView* list = window.fileList();
    const QRect cell = list->visualRect(model.index(0, 0));
    QHelpEvent help(QEvent::ToolTip, cell.center(), list->viewport()->mapToGlobal(cell.center()));
    QCoreApplication::sendEvent(list->viewport(), &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QTextDocument shown;
    shown.setHtml(QToolTip::text());
    QVERIFY(shown.toPlainText()
                .replace(QChar::Nbsp, ' ')
                .startsWith(Path(name) + "\n→ " + Path(name + ".wv") + "\n"));
    QToolTip::hideText();
    QVERIFY(QDir::setCurrent(before));
  }

  // Escape, Ctrl+W and the Close button close it; the tools only see the end of their input.
  void closes_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Close button") << "button";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("Ctrl+W") << "ctrl+w";
  }
  void closes() {
    QFETCH(QString, how);
    BatchModel model;
    Consoles consoles;
    BatchWindow window(model, consoles);
    model.batchStarted();
    window.open(false);
    model.fileChanged(File(1, "/m/a.wav", 1, FileState::Failed, {Why(Reason::Kind::ToolFailed)}));
    model.batchEnded();
    BatchSummary summary;
    summary.failed = 1;
    window.batchEnded(summary);
    QVERIFY(window.isVisible());
    QVERIFY(window.closeButton()->isEnabled());
    window.activateWindow();
    QTRY_VERIFY(window.isActiveWindow());
    if (how == "button") QTest::mouseClick(window.closeButton(), Qt::LeftButton);
    if (how == "escape") QTest::keyClick(window.fileList(), Qt::Key_Escape);
    if (how == "ctrl+w") QTest::keyClick(window.fileList(), Qt::Key_W, Qt::ControlModifier);
    QTRY_VERIFY(!window.isVisible());
  }

  // A finished row drags its output file; the URL keeps a name that is not UTF-8 byte for byte.
  void finishedRowDragsItsOutput() {
    BatchModel model;
    model.batchStarted();
    BatchFile done = File(1, "/m/caf\xe9.wav", 1, FileState::Done);
    done.target = "/out/caf\xe9 & <b>.wv";
    model.fileChanged(done);
    model.fileChanged(File(2, "/m/b.wav", 1, FileState::Converting));
    QVERIFY(model.flags(model.index(0, 0)) & Qt::ItemIsDragEnabled);
    QVERIFY(!(model.flags(model.index(1, 0)) & Qt::ItemIsDragEnabled));
    QCOMPARE(model.mimeTypes(), QStringList{"text/uri-list"});
    std::unique_ptr<QMimeData> data(model.mimeData({model.index(0, 0), model.index(0, 1)}));
    QVERIFY(data);
    QCOMPARE(data->urls().size(), 1);
    // What a file manager reads: the name's own bytes, percent-encoded.
    const QByteArray listed = data->data("text/uri-list").trimmed();
    QVERIFY2(listed.startsWith("file:///out/caf%E9"), listed.constData());
    QCOMPARE(QByteArray::fromPercentEncoding(listed.mid(7)).toStdString(), done.target);
    QVERIFY(!model.mimeData({model.index(1, 0)}));
  }

  // What a screen reader reads: the overall line and time left with their texts, the list's
  // rows, named progress bars and named controls; a new row is announced.
  void screenReaderView() {
    QAccessible::setActive(true);
    BatchModel model;
    Consoles consoles;
    BatchWindow window(model, consoles);
    model.batchStarted();
    window.open(false);
    model.filesAdded({File(1, "/m/a.wav", 10, FileState::Done), File(2, "/m/b.wav", 10)});
    QTRY_COMPARE(window.overallText(), QString("1 of 2 files finished"));
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window);
    QVERIFY(root);
    QStringList texts, bars, unnamed;
    QAccessibleInterface* table = nullptr;
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
      for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (!child || child->state().invisible) continue;
        const QAccessible::Role role = child->role();
        const QString name = child->text(QAccessible::Name);
        if (role == QAccessible::StaticText) texts << name;
        if (role == QAccessible::ProgressBar) bars << name;
        if (role == QAccessible::Table) {
          table = child;
          continue;
        }
        // A label says nothing while it has no text; anything else a user can reach has a name.
        if (child->state().focusable && name.isEmpty() && role != QAccessible::StaticText) {
          unnamed << child->object()->objectName();
        }
        walk(child);
      }
    };
    walk(root);
    QVERIFY2(texts.contains("1 of 2 files finished"), qPrintable(texts.join('|')));
    // No empty line to pass: no time left is estimated yet, the file shown has no command line.
    QVERIFY2(!texts.contains(QString()), qPrintable(texts.join('|')));
    QCOMPARE(bars, (QStringList{"Overall progress", "Progress of the selected file"}));
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(' ')));
    QVERIFY(table);
    QCOMPARE(table->text(QAccessible::Name), QString("Files"));
    QAccessibleTableInterface* cells = table->tableInterface();
    QVERIFY(cells);
    QCOMPARE(cells->rowCount(), 2);
    QCOMPARE(cells->cellAt(0, 0)->text(QAccessible::Name), QString("a.wav"));
    QCOMPARE(cells->cellAt(0, 1)->text(QAccessible::Name), QString("Done"));
    QCOMPARE(cells->cellAt(1, 1)->text(QAccessible::Name), QString("Waiting"));
    // Named by its title, which says what the batch does.
    QCOMPARE(root->text(QAccessible::Name), QString("Quillmere – Converting"));
    // Added while the window is open: the table grows where a screen reader looks.
    model.filesAdded({File(3, "/m/c.wav", 10)});
    QTRY_COMPARE(cells->rowCount(), 3);
    QCOMPARE(cells->cellAt(2, 0)->text(QAccessible::Name), QString("c.wav"));
  }

  // The window opens and a question arrives without taking the keyboard from the program that
  // has it; the answer line takes it once the user comes to the window.
  void neverTakesTheKeyboard() {
    QWidget other;
    other.setObjectName("otherProgram");
    other.show();
    other.activateWindow();
    QTRY_VERIFY(other.isActiveWindow());
    BatchModel model;
    Consoles consoles;
    BatchWindow window(model, consoles);
    QVERIFY(window.testAttribute(Qt::WA_ShowWithoutActivating));
    model.batchStarted();
    window.open(false);
    // The offscreen platform activates every window it shows, whatever the window asks for:
    // the other program takes the keyboard back before the question comes.
    other.activateWindow();
    QTRY_VERIFY(other.isActiveWindow());
    model.fileChanged(File(1, "/m/a.wav", 1, FileState::Converting));
    Tool asking({"--ask", "overwrite /m/a.wv (yes/no/all)? "});
    QVERIFY(asking.startIn(window, 1));
    QTRY_VERIFY(window.console(1)->isAsking());
    QTRY_COMPARE(window.rowText(0), QString("a.wav: Waiting for your answer"));
    QVERIFY(other.isActiveWindow());
    QVERIFY(!window.consoleView()->input()->hasFocus());
    window.activateWindow();
    QTRY_VERIFY(window.consoleView()->input()->hasFocus());
    window.console(1)->closeInput();
    QTRY_VERIFY(asking.end);
  }

  // A long batch is rows of one model, not widgets.
  void thousandsOfFiles() {
    BatchModel model;
    Consoles consoles;
    BatchWindow window(model, consoles);
    model.batchStarted();
    window.open(false);
    const int widgets = window.findChildren<QWidget*>().size();
    constexpr int kFiles = 2000;
    for (int i = 1; i <= kFiles; ++i) {
      model.fileChanged(File(i, "/m/" + std::to_string(i) + ".wav", 1000));
    }
    for (int i = 1; i <= kFiles; ++i) {
      model.fileChanged(File(i, "/m/" + std::to_string(i) + ".wav", 1000, FileState::Converting));
      model.fileChanged(File(i, "/m/" + std::to_string(i) + ".wav", 1000, FileState::Done));
      if (i == kFiles / 2) {
        QTRY_COMPARE(window.overallText(), QString("1000 of 2000 files finished"));
        QCOMPARE(window.overallProgress(), 500);
      }
    }
    QCOMPARE(window.rowCount(), kFiles);
    QCOMPARE(window.rowText(kFiles - 1), QString("2000.wav: Done"));
    QTRY_COMPARE(window.overallText(), QString("2000 of 2000 files finished"));
    QCOMPARE(window.overallProgress(), 1000);
    QCOMPARE(window.findChildren<QWidget*>().size(), widgets);
  }

  // The bars paint themselves: the done part in the highlight colour, from the side the
  // layout starts on.
  void flatProgressBar_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<bool>("leftDone");
    QTest::addColumn<bool>("rightDone");
    QTest::newRow("none") << 0 << false << false << false;
    QTest::newRow("a quarter") << 25 << false << true << false;
    QTest::newRow("a quarter, right to left") << 25 << true << false << true;
    QTest::newRow("all") << 100 << false << true << true;
  }
  void flatProgressBar() {
    QFETCH(int, value);
    QFETCH(bool, rightToLeft);
    QFETCH(bool, leftDone);
    QFETCH(bool, rightDone);
    FlatProgressBar bar;
    bar.setRange(0, 100);
    bar.setValue(value);
    bar.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    bar.resize(200, 20);
    const QImage image = bar.grab().toImage();
    const QColor highlight = bar.palette().color(QPalette::Active, QPalette::Highlight);
    QCOMPARE(image.pixelColor(10, 10) == highlight, leftDone);
    QCOMPARE(image.pixelColor(190, 10) == highlight, rightDone);
  }
};

QTEST_MAIN(BatchWindowTest)
#include "tst_batch_window.moc"
