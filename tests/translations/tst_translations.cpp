// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The translation chain: every .ts file complete and true to its source texts, the plural forms
// of each language, translated windows that still hold their texts, and a program that speaks
// the user's language (LANG, as CTest sets it for each run), with Qt's own buttons and the
// command line's help too.
#include <QtTest>

#include <QAction>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTranslator>
#include <QXmlStreamReader>
#include <functional>
#include <memory>
#include <optional>

#include <QAction>
#include <QMenu>
#include <QScreen>

#include "about/about_box.h"
#include "about/about_fit.h"
#include "app/session.h"
#include "app/translations.h"
#include "console/consoles.h"
#include "model/batch_model.h"
#include "model/reason_text.h"
#include "picture/picture_file.h"
#include "shell/desktop_notification.h"
#include "shell/dialogs.h"
#include "window/batch_window.h"
#include "window/console_view.h"
#include "window/drop_menu.h"
#include "window/main_window.h"
#include "window/message_boxes.h"

using namespace quillmere;

namespace {

// How many plural forms each language has in Qt's rules.
int pluralForms(const QString& language) {
  static const QHash<QString, int> forms{{"en", 2}, {"de", 2},    {"fr", 2},   {"es", 2},
                                         {"it", 2}, {"pt_BR", 2}, {"nl", 2},   {"pl", 3},
                                         {"ru", 3}, {"ja", 1},    {"zh_CN", 1}};
  return forms.value(language, -1);
}

// The placeholders of a text, sorted: a translation must keep every one of its source's.
QStringList placeholders(const QString& text) {
  static const QRegularExpression marker(QStringLiteral("%(?:L?[1-9][0-9]?|n)"));
  QStringList found;
  for (const auto& match : marker.globalMatch(text)) found << match.captured();
  found.sort();
  return found;
}

// What the user sees in one language; a language is added with one row here and one run in
// CMake.
struct Expected final {
  const char* locale;
  const char* aboutTitle;
  const char* okButton;
  const char* homeLink;
  const char* cancelButton;  // Qt's own
  const char* notification;  // for 3 converted and 1 failed
  const char* unknownPicture;
  const char* helpDescription;  // the command line's help: our line, then Qt's heading
  const char* helpOptions;
  const char* addFilesItem;  // the drop window's menu
  const char* batchTitle;    // the batch window
  const char* fileColumn;
  const char* stopAllButton;  // the batch window's
  const char* waitingRow;
};

const Expected kExpected[] = {
    {"C", "About Quillmere", "OK", "WavPack HomePage", "Cancel",
     "3 files converted, 1 file failed.", "Unknown picture file extension (.xyz)",
     "Compresses WAV files with wavpack", "Options:", "&Add Files...", "Quillmere – Converting",
     "File", "S&top All", "Waiting"},
    {"de_DE", "Über Quillmere", "OK", "WavPack-Homepage", "Abbrechen",
     "3 Dateien umgewandelt, 1 Datei fehlgeschlagen.", "Unbekannte Bilddateiendung (.xyz)",
     "Komprimiert WAV-Dateien mit wavpack", "Optionen:", "&Dateien hinzufügen...",
     "Quillmere – Umwandlung läuft", "Datei", "Alle s&toppen", "Wartet"},
    {"fr_FR", "À propos de Quillmere", "OK", "Site de WavPack", "Annuler",
     "3 fichiers convertis, 1 fichier en échec.", "Extension de fichier image inconnue (.xyz)",
     "Compresse les fichiers WAV avec wavpack", "Options :", "A&jouter des fichiers...",
     "Quillmere – Conversion", "Fichier", "Tout a&rrêter", "En attente"},
    {"ja_JP", "Quillmere について", "OK", "WavPack ホームページ", "キャンセル",
     "変換済み 3 件、失敗 1 件。", "不明な画像ファイル拡張子です (.xyz)",
     "WAV ファイルを wavpack で圧縮し", "オプション:", "ファイルを追加(&A)...",
     "Quillmere – 変換中", "ファイル", "すべて停止(&T)", "待機中"},
};

const Expected* expectedHere() {
  for (const Expected& expected : kExpected) {
    if (QLocale::system().name() == QLatin1String(expected.locale)) return &expected;
  }
  return nullptr;
}

void removeTranslators() {
  qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>());
}

// One row for English and each language.
void addLocaleRows() {
  QTest::addColumn<QString>("locale");
  for (const char* locale : {"en_US", "de_DE", "fr_FR", "es_ES", "it_IT", "pt_BR", "nl_NL", "pl_PL",
                             "ru_RU", "ja_JP", "zh_CN"}) {
    QTest::newRow(locale) << locale;
  }
}

// The program's windows as it makes them, on a settings file of their own that nobody saves.
struct Windows final {
  QTemporaryDir dir;
  DesktopDialogs dialogs;
  Session session{QFile::encodeName(dir.filePath("Quillmere.ini")).toStdString()};
  MainWindow window{session, dialogs};
  // The drop window makes its batch window only for a batch: this one stands in for it.
  BatchWindow batchWindow{session.model(), session.consoles()};
  BatchWindow* batch = &batchWindow;
};

// A menu with its submenus opened beside it must fit a screen 1024 pixels wide.
constexpr int kScreenWidth = 1024;

// Texts that are reached together (one menu's items, one window's buttons) each with an access
// key, and no key for two of them: the second would never be reached by its key.
QStringList accessKeyFaults(const QStringList& texts, const QString& where) {
  QStringList faults;
  QMap<QString, QStringList> keys;
  for (const QString& text : texts) {
    const QKeySequence key = QKeySequence::mnemonic(text);
    if (key.isEmpty()) {
      faults << QString("no access key (%1): %2").arg(where, text);
    } else {
      keys[key.toString()] << text;
    }
  }
  for (auto at = keys.cbegin(); at != keys.cend(); ++at) {
    if (at->size() > 1) faults << QString("one key (%1): %2").arg(where, at->join(" / "));
  }
  return faults;
}

}  // namespace

class TranslationsTest : public QObject {
  Q_OBJECT

 private slots:
  void complete_data() {
    QTest::addColumn<QString>("file");
    const QDir folder(QStringLiteral(TRANSLATIONS_DIR));
    const QStringList files = folder.entryList({"quillmere_*.ts"}, QDir::Files, QDir::Name);
    QCOMPARE(files.size(), 11);  // ten languages and the English plural forms
    for (const QString& file : files) {
      QTest::newRow(qPrintable(file)) << folder.filePath(file);
    }
  }
  // Nothing unfinished, empty or left over, each plural with its language's forms, and every
  // placeholder of the source kept.
  void complete() {
    QFETCH(QString, file);
    const QString language = QFileInfo(file).completeBaseName().section(QLatin1Char('_'), 1);
    QFile ts(file);
    QVERIFY(ts.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&ts);
    QString context, source;
    QStringList forms;
    bool numerus = false;
    int messages = 0;
    QStringList faults;
    while (!xml.atEnd()) {
      xml.readNext();
      if (!xml.isStartElement()) continue;
      const auto name = xml.name();
      if (name == u"name") {
        context = xml.readElementText();
      } else if (name == u"message") {
        numerus = xml.attributes().value("numerus") == u"yes";
        forms.clear();
        ++messages;
      } else if (name == u"source") {
        source = xml.readElementText();
      } else if (name == u"translation") {
        const QString where = context + QStringLiteral(" \"") + source + QStringLiteral("\": ");
        if (xml.attributes().hasAttribute("type")) {
          faults << where + xml.attributes().value("type").toString();
        }
        if (numerus) {
          while (xml.readNextStartElement()) forms << xml.readElementText();
          if (forms.size() != pluralForms(language)) {
            faults << where + QString("%1 plural forms").arg(forms.size());
          }
        } else {
          forms << xml.readElementText();
        }
        for (const QString& form : forms) {
          if (form.isEmpty()) faults << where + QStringLiteral("empty");
          QStringList wanted = placeholders(source);
          if (numerus) wanted.removeAll(QStringLiteral("%n"));
          QStringList have = placeholders(form);
          if (numerus) have.removeAll(QStringLiteral("%n"));
          if (have != wanted) faults << where + QStringLiteral("placeholders of \"%1\"").arg(form);
        }
      }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY2(pluralForms(language) > 0, qPrintable(language));
    QVERIFY(messages > 0);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
  }

  // The real loader for a given locale, and the forms it picks: Polish and Russian have three
  // (21 is singular in Russian, not in Polish), French counts 0 as one, Japanese has one.
  void plurals_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("converted");
    QTest::addColumn<int>("failed");
    QTest::addColumn<QString>("body");
    QTest::newRow("C: English") << "C" << 1 << 0 << "1 file converted, 0 files failed.";
    QTest::newRow("en 3 1") << "en_US" << 3 << 1 << "3 files converted, 1 file failed.";
    QTest::newRow("sv: no translation, English")
        << "sv_SE" << 2 << 1 << "2 files converted, 1 file failed.";
    QTest::newRow("de 1 2") << "de_DE" << 1 << 2
                            << "1 Datei umgewandelt, 2 Dateien fehlgeschlagen.";
    QTest::newRow("fr 0 1") << "fr_FR" << 0 << 1 << "0 fichier converti, 1 fichier en échec.";
    QTest::newRow("pl 1 2") << "pl_PL" << 1 << 2 << "1 plik przekonwertowany, 2 pliki z błędem.";
    QTest::newRow("pl 5 22") << "pl_PL" << 5 << 22
                             << "5 plików przekonwertowanych, 22 pliki z błędem.";
    QTest::newRow("pl 21 0") << "pl_PL" << 21 << 0
                             << "21 plików przekonwertowanych, 0 plików z błędem.";
    QTest::newRow("ru 1 3") << "ru_RU" << 1 << 3 << "1 файл преобразован, 3 файла с ошибкой.";
    QTest::newRow("ru 21 11") << "ru_RU" << 21 << 11
                              << "21 файл преобразован, 11 файлов с ошибкой.";
    QTest::newRow("ja 2 1") << "ja_JP" << 2 << 1 << "変換済み 2 件、失敗 1 件。";
    QTest::newRow("zh_CN 2 1") << "zh_CN" << 2 << 1 << "已转换 2 个文件，1 个文件失败。";
  }
  void plurals() {
    QFETCH(QString, locale);
    QFETCH(int, converted);
    QFETCH(int, failed);
    QFETCH(QString, body);
    removeTranslators();
    installTranslations(QLocale(locale));
    QCOMPARE(batchDoneTexts(converted, failed).body, body);
    removeTranslators();
  }

  // The about box grows with its texts: no translated text may be cut, run out of its panel
  // or into its neighbours, at the default font or at a large desktop font.
  void aboutBoxFits_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("points");
    for (const char* locale : {"en_US", "de_DE", "fr_FR", "es_ES", "it_IT", "pt_BR", "nl_NL",
                               "pl_PL", "ru_RU", "ja_JP", "zh_CN"}) {
      QTest::addRow("%s", locale) << locale << 0;
      QTest::addRow("%s, 18 pt", locale) << locale << 18;
    }
  }
  void aboutBoxFits() {
    QFETCH(QString, locale);
    QFETCH(int, points);
    removeTranslators();
    installTranslations(QLocale(locale));
    const QFont desktop = QApplication::font();
    if (points > 0) {
      QFont large = desktop;
      large.setPointSize(points);
      QApplication::setFont(large);
    }
    QStringList faults;
    {
      AboutBox about;
      about.show();
      QVERIFY(QTest::qWaitForWindowExposed(&about));
      faults = testing::aboutBoxFaults(about);
    }
    QApplication::setFont(desktop);
    removeTranslators();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(", ")));
  }

  // The drop window's caption, its menu and the batch window are laid out for English words:
  // translated ones must neither wrap out of a line nor be cut off.
  void windowsFit_data() { addLocaleRows(); }
  void windowsFit() {
    QFETCH(QString, locale);
    removeTranslators();
    installTranslations(QLocale(locale));
    auto windows = std::make_unique<Windows>();
    QStringList faults;

    // One line of its own in the 119-pixel window, for the idle caption and for Cancel, with
    // air at both ends: a caption that runs from edge to edge of the window reads as cut off.
    auto* caption = windows->window.findChild<QLabel*>("captionLabel");
    QVERIFY(caption);
    constexpr int kCaptionAir = 4;
    for (const QString& text :
         {caption->text(), QCoreApplication::translate("quillmere::MainWindow", "Cancel")}) {
      const int width = caption->fontMetrics().horizontalAdvance(text);
      if (width > caption->contentsRect().width() - 2 * kCaptionAir) {
        faults << QString("caption: %1 (%2 of %3 px)")
                      .arg(text)
                      .arg(width)
                      .arg(caption->contentsRect().width());
      }
    }

    const std::function<void(QMenu*, int, const QString&)> cascade = [&](QMenu* menu, int left,
                                                                         const QString& path) {
      const int right = left + menu->sizeHint().width();
      if (right > kScreenWidth) faults << QString("menu %1: %2 px").arg(path).arg(right);
      for (QAction* item : menu->actions()) {
        if (item->menu()) cascade(item->menu(), right, path + "/" + item->text());
      }
    };
    auto* menu = windows->window.findChild<QMenu*>("contextMenu");
    QVERIFY(menu);
    cascade(menu, 0, QString());

    // A batch with every kind of count, shown at the size it opens with.
    BatchModel& model = windows->session.model();
    std::vector<BatchFile> files(40);
    for (std::size_t i = 0; i < files.size(); ++i) {
      files[i].id = FileId(i + 1);
      files[i].source = "/music/track" + std::to_string(i) + ".wav";
    }
    model.batchStarted();
    model.filesAdded(files);
    const FileState states[] = {FileState::Done, FileState::Failed, FileState::Stopped,
                                FileState::Skipped};
    for (std::size_t i = 0; i < files.size(); ++i) {
      files[i].state = states[i % std::size(states)];
      model.fileChanged(files[i]);
    }
    BatchWindow* batch = windows->batch;
    batch->open(false);
    QVERIFY(QTest::qWaitForWindowExposed(batch));
    QVERIFY2(batch->overallText().contains("10"), qPrintable(batch->overallText()));
    auto* overall = batch->findChild<QWidget*>("overallLine");
    const int overallWidth = overall->fontMetrics().horizontalAdvance(batch->overallText());
    if (overallWidth > overall->width()) {
      faults << QString("overall line: %1 (%2 of %3 px)")
                    .arg(batch->overallText())
                    .arg(overallWidth)
                    .arg(overall->width());
    }
    for (QPushButton* button : batch->findChildren<QPushButton*>()) {
      if (button->isVisibleTo(batch) && button->width() < button->sizeHint().width()) {
        faults << "button: " + button->text();
      }
    }
    // Every button of the window with an access key of its own, with the tool's question and
    // with the batch's (whose buttons differ).
    const auto accessKeys = [&faults, batch](const QString& when) {
      QStringList texts;
      for (QPushButton* button : batch->findChildren<QPushButton*>()) texts << button->text();
      faults << accessKeyFaults(texts, when);
    };
    accessKeys("a tool's question");
    {
      BatchFile asking = files[0];
      asking.state = FileState::Asking;
      asking.target = "/music/track0.wv";
      model.fileChanged(asking);
      batch->selectFile(asking.id);
      QTRY_VERIFY(batch->consoleView()->noToAllButton()->isVisibleTo(batch));
    }
    accessKeys("the batch's question");
    QHeaderView* header = batch->findChild<QTableView*>("fileList")->horizontalHeader();
    for (int section = 0; section < header->count(); ++section) {
      const QString title = model.headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
      if (header->fontMetrics().horizontalAdvance(title) > header->sectionSize(section)) {
        faults << "column: " + title;
      }
    }
    windows.reset();
    removeTranslators();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(", ")));
  }

  // Every item of the drop window's menu and of each of its submenus with an access key of its
  // own in that menu, the items shown only during a batch too.
  void menuAccessKeys_data() { addLocaleRows(); }
  void menuAccessKeys() {
    QFETCH(QString, locale);
    removeTranslators();
    installTranslations(QLocale(locale));
    QStringList faults;
    {
      Windows windows;
      auto* menu = windows.window.findChild<QMenu*>("contextMenu");
      QVERIFY(menu);
      const std::function<void(QMenu*, const QString&)> check = [&](QMenu* shown,
                                                                    const QString& path) {
        QStringList texts;
        for (QAction* item : shown->actions()) {
          if (item->isSeparator()) continue;
          texts << item->text();
          if (item->menu()) check(item->menu(), path + "/" + item->text());
        }
        faults << accessKeyFaults(texts, path.isEmpty() ? QString("/") : path);
      };
      check(menu, QString());
    }
    removeTranslators();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
  }

  // The locale that this run was started in (LANG), as a user's session gives it.
  void speaksTheUsersLanguage() {
    removeTranslators();
    const Expected* expected = expectedHere();
    QVERIFY2(expected, qPrintable("no texts for " + QLocale::system().name()));
    installTranslations();

    AboutBox about;
    QCOMPARE(about.windowTitle(), QString::fromUtf8(expected->aboutTitle));
    QCOMPARE(about.findChild<QPushButton*>("okButton")->text(),
             QString::fromUtf8(expected->okButton));
    QCOMPARE(about.findChild<QLabel*>("homeLink")->text(), QString::fromUtf8(expected->homeLink));

    {
      Windows windows;
      QCOMPARE(windows.window.findChild<QAction*>("addFilesAction")->text(),
               QString::fromUtf8(expected->addFilesItem));
      QCOMPARE(windows.batch->windowTitle(), QString::fromUtf8(expected->batchTitle));
      QCOMPARE(windows.session.model().headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
               QString::fromUtf8(expected->fileColumn));
    }

    // The program's own question box, with Qt's buttons in the same language.
    QString cancel;
    std::optional<Answer> answer;
    DesktopDialogs dialogs;
    Question question;
    question.caption = kProgramTitle;
    question.text = "?";
    question.buttons = Buttons::YesNoCancel;
    question.icon = Icon::Question;
    dialogs.ask(question, [&answer](Answer given) { answer = given; });
    QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    cancel = box->button(QMessageBox::Cancel)->text();
    box->button(QMessageBox::Cancel)->click();
    QTRY_COMPARE(answer, std::optional<Answer>(Answer::Cancel));
    QCOMPARE(cancel, QString::fromUtf8(expected->cancelButton));

    QCOMPARE(batchDoneTexts(3, 1).body, QString::fromUtf8(expected->notification));
    try {
      loadPicture("picture.xyz");
      QFAIL("no error");
    } catch (const std::exception& error) {
      QCOMPARE(ErrorText::of(error), QString::fromUtf8(expected->unknownPicture));
    }
    removeTranslators();
  }

  // The drop window's menu and the batch window in the run's language; every caption of the
  // menu fits the menu, and the menu the screen.
  void menuAndBatchWindow() {
    removeTranslators();
    const Expected* expected = expectedHere();
    QVERIFY(expected);
    QStringList english;
    QTemporaryDir dir;
    const auto captions = [&dir] {
      Session session((dir.path() + "/Quillmere.ini").toStdString());
      session.load();
      DesktopDialogs dialogs;
      MainWindow window(session, dialogs);
      QMenu* menu = window.menu();
      // As during a batch, with the items shown only then, which widen the menu.
      auto* dropMenu = qobject_cast<DropMenu*>(menu);
      dropMenu->setBusy(true);
      dropMenu->setBatchReachable(true);
      QStringList texts;
      const int width = menu->sizeHint().width();
      for (QMenu* m : window.findChildren<QMenu*>()) {
        for (QAction* action : m->actions()) {
          if (action->isSeparator() || action->text().isEmpty()) continue;
          texts << action->text();
          const int needed = m->fontMetrics().horizontalAdvance(action->text());
          if (needed >= m->sizeHint().width()) texts << "TOO WIDE: " + action->text();
        }
      }
      if (width > QGuiApplication::primaryScreen()->availableGeometry().width()) {
        texts << "MENU WIDER THAN THE SCREEN";
      }
      return texts;
    };
    english = captions();
    installTranslations();

    BatchModel model;
    Consoles consoles;
    BatchWindow batch(model, consoles);
    model.batchStarted();
    BatchFile file;
    file.id = 1;
    file.source = "/m/a.wav";
    model.fileChanged(file);
    QCOMPARE(batch.stopAllButton()->text(), QString::fromUtf8(expected->stopAllButton));
    QCOMPARE(model.index(0, 1).data().toString(), QString::fromUtf8(expected->waitingRow));

    const QStringList shown = captions();
    QVERIFY2(!shown.join('|').contains("TOO WIDE") && !shown.join('|').contains("WIDER"),
             qPrintable(shown.join('|')));
    QCOMPARE(shown.size(), english.size());
    if (QLocale::system().name() != "C") {
      // Captions that are names or numbers (256 kbps, the extra processing levels) read the
      // same in every language.
      const QStringList same{"&256 kbps", "&320 kbps", "3&84 kbps", "&448 kbps",  "&512 kbps",
                             "&1",        "&2",        "&3",        "&ReplayGain"};
      QStringList alike = same;
      // French writes these menu words as English does.
      if (QLocale::system().language() == QLocale::French)
        alike << "&Options"
              << "&Mode"
              << "&Image";
      QStringList untranslated;
      for (int i = 0; i < shown.size(); ++i) {
        if (shown[i] == english[i] && !alike.contains(shown[i])) untranslated << shown[i];
      }
      QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(", ")));
    }
    removeTranslators();
  }

  // The real program, started as a user starts it: its help comes before any window.
  void helpOfTheProgram() {
    const Expected* expected = expectedHere();
    QVERIFY(expected);
    QProcess program;
    program.start(QStringLiteral(QUILLMERE_PROGRAM), {"--help"});
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitCode(), 0);
    const QString help = QString::fromUtf8(program.readAllStandardOutput());
    QVERIFY2(help.contains(QString::fromUtf8(expected->helpDescription)), qPrintable(help));
    QVERIFY2(help.contains(QString::fromUtf8(expected->helpOptions)), qPrintable(help));
  }
};

QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
