// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every picture kind the window shows: valid files render where their drawing puts them, broken
// ones say what is wrong with them.
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QImageWriter>

#include "picture/metafile/metafile.h"
#include "picture/picture_error.h"
#include "picture/picture_file.h"
#include "support/metafile_writer.h"

using namespace quillmere;
using namespace quillmere::testing;

namespace {

// Returns the image's bytes as the writer produced them for the named format, so the tests can
// store any format under any extension they choose, such as PNG bytes in a .bmp file.
QByteArray encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter(&buffer, format).write(image);
  return bytes;
}

// Sorts a pixel into a coarse name with wide margins, so scaling, smoothing and lossy JPEG still
// match: a JPEG red of, say, (254, 0, 0) is still "red". Alpha below 128 is "none" before any
// channel is looked at. Any other colour falls back to its hex name, so a failed comparison shows
// the actual colour.
QString colour(const QImage& image, int x, int y) {
  const QColor c = image.pixelColor(x, y);
  if (c.alpha() < 128) return "none";
  if (c.red() > 200 && c.green() < 60 && c.blue() < 60) return "red";
  if (c.green() > 200 && c.red() < 60 && c.blue() < 60) return "green";
  if (c.blue() > 200 && c.red() < 60 && c.green() < 60) return "blue";
  if (c.red() > 200 && c.green() > 200 && c.blue() > 200) return "white";
  if (c.red() < 40 && c.green() < 40 && c.blue() < 40) return "black";
  return c.name();
}

}  // namespace

// Each file the tests write goes into dir_, a QTemporaryDir that deletes itself and its contents
// when the test object is destroyed.
class PicturesTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;

  // Creates or truncates the named file in dir_ and returns its full path, which load() and the
  // expected messages both use; an empty string means the file could not be opened.
  QString write(const QString& name, const QByteArray& data) {
    QFile f(dir_.filePath(name));
    if (!f.open(QIODevice::WriteOnly)) return {};
    f.write(data);
    return f.fileName();
  }
  // "ok" and the colour in the middle of the picture, or what is wrong with the file: "unknown
  // extension" with the extension as written, "not opened" with the path, or "not valid" with
  // the kind whose words the window gives.
  QString load(const QString& path) {
    try {
      // The path is passed in the local file-name encoding, the same encoding the error's path is
      // compared in below.
      const QImage image = loadPicture(QFile::encodeName(path).toStdString());
      return "ok " + colour(image, image.width() / 2, image.height() / 2);
    } catch (const PictureError& e) {
      // The error must carry exactly the path that was asked for; any other path gives a message
      // that no expected row contains.
      if (e.path != QFile::encodeName(path).toStdString()) return "another path";
      // Indexed by the error's format as an int, so this list must follow that enumeration's order
      // for the right kind to be named.
      static const char* const formats[] = {"bitmap", "icon", "metafile", "png",
                                            "jpeg",   "gif",  "svg"};
      switch (e.kind) {
        case PictureError::Kind::UnknownExtension:
          return "unknown extension " + QString::fromStdString(e.extension);
        case PictureError::Kind::NotOpened:
          return "not opened " + path;
        case PictureError::Kind::NotValid:
          return QString("not valid ") + formats[int(e.format)];
      }
      // Reached only for a kind that is none of the three cases, and its empty string matches no
      // expected message.
      return {};
    }
  }

 private slots:
  void emfDrawsItsRecords() {
    EmfWriter emf;
    // Record 37 with the stock null pen comes first, so no shape gets an outline. That is why (52,
    // 3), inside the ellipse's box but outside its curve, stays see-through.
    emf.record(37, {0x80000008})      // the stock null pen: no outlines
        .record(999, {1, 2, 3})       // a record it does not know is passed over
        .record(39, {1, 0, kRed, 0})  // brush 1: red
        .record(37, {1})
        .record(43, {0, 0, 49, 99})  // rectangle, left half
        .record(39, {2, 0, kBlue, 0})
        .record(37, {2})
        .record(42, {50, 0, 99, 99})  // ellipse, right half
        .record(39, {3, 0, kGreen, 0})
        .record(37, {3})
        .record(59, {})  // a path: a triangle, filled
        .raw(86,
             [] {
               QByteArray body;
               // Four zero 32-bit values and a count of 3, then three 16-bit x, y pairs: (10, 60),
               // (40, 60) and (25, 90). At y = 75, halfway to the apex, the triangle spans x 17.5
               // to 32.5. So (25, 75) is green over the red rectangle, while (25, 20) above it
               // stays red.
               for (int v : {0, 0, 0, 0}) putU32(body, v);
               putU32(body, 3);
               for (int v : {10, 60, 40, 60, 25, 90}) putU16(body, v);
               return body;
             }())
        .record(60, {})
        .record(62, {0, 0, 0, 0});
    // The frame given to file() sets the rendered size, 100 by 100 here.
    const QImage image = renderMetafile(emf.file(QRect(0, 0, 100, 100)));
    QCOMPARE(image.size(), QSize(100, 100));
    QCOMPARE(colour(image, 25, 20), QString("red"));
    QCOMPARE(colour(image, 75, 50), QString("blue"));
    QCOMPARE(colour(image, 52, 3), QString("none"));  // outside the ellipse
    QCOMPARE(colour(image, 25, 75), QString("green"));
  }

  void emfMapsWindowToViewport() {
    EmfWriter emf;
    // A window of 1000 shown in a viewport of 100 scales by a tenth: the rectangle from 500 to
    // 1000 lands on 50 to 100. So (75, 75) is blue and (25, 25) is left empty.
    emf.record(17, {8})           // anisotropic
        .record(9, {1000, 1000})  // window extent
        .record(11, {100, 100})   // viewport extent
        .record(37, {0x80000008})
        .record(39, {1, 0, kBlue, 0})
        .record(37, {1})
        .record(43, {500, 500, 1000, 1000});
    const QImage image = renderMetafile(emf.file(QRect(0, 0, 100, 100)));
    QCOMPARE(colour(image, 75, 75), QString("blue"));
    QCOMPARE(colour(image, 25, 25), QString("none"));
  }

  void bitmapsInMetafiles() {
    // Both sample metafiles must come out 10 by 10, red at the top left, green at the top right,
    // blue at the bottom left and white at the bottom right.
    for (const QByteArray& file : {sampleBitmapEmf(), sampleBitmapWmf()}) {
      const QImage image = renderMetafile(file);
      QCOMPARE(image.size(), QSize(10, 10));
      QCOMPARE(colour(image, 2, 2), QString("red"));
      QCOMPARE(colour(image, 7, 2), QString("green"));
      QCOMPARE(colour(image, 2, 7), QString("blue"));
      QCOMPARE(colour(image, 7, 7), QString("white"));
    }
  }

  void wmfWithAndWithoutPlaceableHeader() {
    WmfWriter wmf;
    // Each 32-bit colour is passed as two 16-bit words, low word first, since that is how these
    // records take their arguments.
    wmf.record(0x02FC, {0, int(kRed & 0xffff), int(kRed >> 16), 0})  // brush: slot 0
        .record(0x02FA, {5, 0, 0, 0, 0})                             // null pen: slot 1
        .record(0x012D, {0})
        .record(0x012D, {1})
        .record(0x041B, {100, 50, 0, 0})                                // left half (b, r, t, l)
        .record(0x02FC, {0, int(kBlue & 0xffff), int(kBlue >> 16), 0})  // slot 2
        .record(0x012D, {2})
        .record(0x0418, {100, 100, 0, 50});  // right half
    const QImage placed = renderMetafile(wmf.file(QRect(0, 0, 100, 100), 96));
    QCOMPARE(placed.size(), QSize(100, 100));
    QCOMPARE(colour(placed, 25, 50), QString("red"));
    QCOMPARE(colour(placed, 75, 50), QString("blue"));

    // No placeable header: the window's origin and extent frame it; a negative extent flips.
    WmfWriter flipped;
    // Origin y = 100 with extent y = -100 maps a unit y to pixel 100 - y, and the extent's 200
    // wide gives a 200 by 100 image. The square at y 0 to 50 lands on pixel rows 100 down to 50,
    // and x 0 to 100 lands on the left half.
    flipped
        .record(0x020B, {100, 0})     // window origin (y, x): y = 100
        .record(0x020C, {-100, 200})  // window extent (y, x): 200 wide, y up
        .record(0x02FC, {0, int(kGreen & 0xffff), int(kGreen >> 16), 0})
        .record(0x02FA, {5, 0, 0, 0, 0})
        .record(0x012D, {0})
        .record(0x012D, {1})
        .raw(0x0324, [] {  // polygon: bottom-left square in y-up units
          QByteArray p;
          // A point count of 4, then the corners (0, 0), (100, 0), (100, 50) and (0, 50).
          for (int v : {4, 0, 0, 100, 0, 100, 50, 0, 50}) putU16(p, v);
          return p;
        }());
    const QImage image = renderMetafile(flipped.file());
    QCOMPARE(image.size(), QSize(200, 100));
    QCOMPARE(colour(image, 50, 75), QString("green"));  // y = 0..50 is the lower half
    QCOMPARE(colour(image, 50, 25), QString("none"));
    QCOMPARE(colour(image, 150, 75), QString("none"));
  }

  void loadErrors_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("message");  // "ok" and a colour, or the error; @ is the path
    QImage red(8, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    // The bottom-left corner is white so that a bitmap's see-through corner is not the red being
    // checked. The middle pixel (4, 2) stays red.
    red.setPixelColor(0, 3, Qt::white);  // a bitmap's see-through colour, not its red
    // Shadows the namespace-level function, hence the qualified call inside.
    const auto encoded = [&](const char* format) { return ::encoded(red, format); };
    const QByteArray emf = sampleEmf();
    WmfWriter wmf;
    wmf.record(0x041B, {10, 10, 0, 0});
    const QByteArray gif = QByteArray::fromHex(
        "47494638396101000100800000ff000000000021f90400000000002c00000000010001000002024401003b");
    QTest::newRow("bitmap") << "a.bmp" << encoded("bmp") << "ok red";
    QTest::newRow("bitmap, upper case") << "A.BMP" << encoded("bmp") << "ok red";
    QTest::newRow("icon") << "a.ico" << encoded("ico") << "ok red";
    QTest::newRow("png") << "a.png" << encoded("png") << "ok red";
    QTest::newRow("jpeg") << "a.jpeg" << encoded("jpeg") << "ok red";
    QTest::newRow("jpg") << "a.jpg" << encoded("jpeg") << "ok red";
    QTest::newRow("gif") << "a.gif" << gif << "ok red";
    QTest::newRow("svg") << "a.svg"
                         << QByteArray(
                                "<svg xmlns='http://www.w3.org/2000/svg' width='10' "
                                "height='10'><rect width='10' height='10'/></svg>")
                         << "ok black";
    QTest::newRow("emf") << "a.emf" << emf << "ok red";
    QTest::newRow("wmf") << "a.wmf" << wmf.file(QRect(0, 0, 10, 10)) << "ok white";
    // The metafile's content, not its extension, decides how it is read: WMF bytes named .emf
    // still render.
    QTest::newRow("emf name, wmf content") << "b.emf" << wmf.file() << "ok white";
    QTest::newRow("bitmap holding png") << "c.bmp" << encoded("png") << "not valid bitmap";
    QTest::newRow("broken icon") << "c.ico" << QByteArray("\0\0\1\0junk", 8) << "not valid icon";
    QTest::newRow("broken png") << "c.png" << encoded("png").left(30) << "not valid png";
    QTest::newRow("broken jpeg") << "c.jpg" << QByteArray("\xff\xd8\xff") << "not valid jpeg";
    QTest::newRow("broken gif") << "c.gif" << QByteArray("GIF89a") << "not valid gif";
    QTest::newRow("broken svg") << "c.svg" << QByteArray("<svg") << "not valid svg";
    QTest::newRow("truncated emf") << "t.emf" << emf.left(emf.size() - 30) << "not valid metafile";
    QTest::newRow("emf without end")
        << "e.emf" << EmfWriter().file(QRect(0, 0, 9, 9), false) << "not valid metafile";
    // Keeps only the first 88 bytes, so there is a header and no records after it.
    QTest::newRow("emf header only") << "h.emf" << emf.left(88) << "not valid metafile";
    QTest::newRow("truncated wmf") << "t.wmf" << wmf.file().left(25) << "not valid metafile";
    QTest::newRow("text as metafile")
        << "x.wmf" << QByteArray("hello, world") << "not valid metafile";
    QTest::newRow("unknown extension")
        << "notes.xyz" << QByteArray("x") << "unknown extension .xyz";
    QTest::newRow("extension as written")
        << "notes.TIFF" << QByteArray("x") << "unknown extension .TIFF";
    // With no dot the extension is empty; with a trailing dot it is just ".".
    QTest::newRow("no extension") << "noext" << QByteArray("x") << "unknown extension ";
    QTest::newRow("trailing dot") << "name." << QByteArray("x") << "unknown extension .";
  }
  void loadErrors() {
    QFETCH(QString, name);
    QFETCH(QByteArray, data);
    QFETCH(QString, message);
    const QString path = write(name, data);
    // The expected message's @ is replaced by the path write() returned.
    QCOMPARE(load(path), QString(message).replace("@", path));
  }

  // The file is never written, so it fails at opening, not at its extension.
  void missingFile() {
    const QString path = dir_.filePath("gone.png");
    QCOMPARE(load(path), "not opened " + path);
  }

  // Only the kinds without transparency of their own take the bottom-left colour as see-through.
  void bitmapsTakeTheirCornerColourAsTransparent_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("corner");  // what becomes of the corner's colour
    QImage picture(8, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.setPixelColor(0, 3, Qt::blue);  // the bottom-left pixel
    picture.setPixelColor(6, 1, Qt::blue);  // the same colour elsewhere
    QTest::newRow("bitmap") << "k.bmp" << encoded(picture, "bmp") << "none";
    QTest::newRow("bitmap with a palette")
        << "p.bmp" << encoded(picture.convertToFormat(QImage::Format_Indexed8), "bmp") << "none";
    QTest::newRow("png keeps it") << "k.png" << encoded(picture, "png") << "blue";
    QTest::newRow("icon keeps it") << "k.ico" << encoded(picture, "ico") << "blue";
  }
  void bitmapsTakeTheirCornerColourAsTransparent() {
    QFETCH(QString, name);
    QFETCH(QByteArray, data);
    QFETCH(QString, corner);
    // Loaded directly rather than through load(), so a thrown error fails the test instead of
    // being turned into a message.
    const QImage image = loadPicture(QFile::encodeName(write(name, data)).toStdString());
    QCOMPARE(image.size(), QSize(8, 4));
    QCOMPARE(colour(image, 0, 3), corner);
    // The same colour at (6, 1) changes too, so see-through is chosen by colour, not only at the
    // corner pixel; (3, 1) shows the red itself is kept.
    QCOMPARE(colour(image, 6, 1), corner);
    QCOMPARE(colour(image, 3, 1), QString("red"));
  }

  // Only regular files are read, and only up to the size limit; nothing may block the program.
  void onlyRegularFilesOfBoundedSize_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("make");
    QTest::addColumn<QString>("message");
    QTest::newRow("fifo") << "p.png"
                          << "fifo"
                          << "not opened @";
    QTest::newRow("link to a device") << "z.bmp"
                                      << "link /dev/zero"
                                      << "not opened @";
    QTest::newRow("folder") << "d.png"
                            << "folder"
                            << "not opened @";
    QTest::newRow("over the limit") << "big.bmp"
                                    << "sparse over"
                                    << "not opened @";
    QTest::newRow("at the limit is read") << "full.bmp"
                                          << "sparse at"
                                          << "not valid bitmap";
    QTest::newRow("link to a picture") << "l.png"
                                       << "link picture"
                                       << "ok red";
  }
  void onlyRegularFilesOfBoundedSize() {
    QFETCH(QString, name);
    QFETCH(QString, make);
    QFETCH(QString, message);
    const QString path = dir_.filePath(name);
    const QByteArray bytes = QFile::encodeName(path);
    // Clears anything a previous row left at this path before making the new kind of file.
    QFile::remove(path);
    if (make == "fifo") {
      // Opening a FIFO for reading waits for a writer, so it has to be refused before any read.
      QCOMPARE(::mkfifo(bytes.constData(), 0600), 0);
    } else if (make == "link /dev/zero") {
      // /dev/zero never ends, so only a check of the link's target, not of the link itself, keeps
      // it out.
      QVERIFY(QFile::link("/dev/zero", path));
    } else if (make == "folder") {
      QVERIFY(QDir(dir_.path()).mkpath(name));
    } else if (make.startsWith("sparse")) {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      // resize() makes a sparse file of exactly the limit, or one byte over. A file at the limit
      // is read, but its zeros are not a valid bitmap.
      QVERIFY(file.resize(kMaxPictureFileBytes + (make == "sparse over" ? 1 : 0)));
    } else if (make == "link picture") {
      QImage red(4, 4, QImage::Format_RGB32);
      red.fill(Qt::red);
      // A link to a real picture is followed and loads as that picture.
      QVERIFY(QFile::link(write("target.png", encoded(red, "png")), path));
    }
    QCOMPARE(load(path), QString(message).replace("@", path));
    QFile::remove(path);
    // Removes the folder made by the "folder" row; for the other rows there is nothing left to
    // remove.
    QDir(path).removeRecursively();
  }

  // The dialog's filter names every kind that loads, and each of them loads by that name.
  void filterFollowsTheKinds() {
    QCOMPARE(pictureFilter(),
             QString("All Supported (*.bmp *.ico *.emf *.wmf *.png *.jpg *.jpeg *.gif *.svg);;"
                     "Bitmaps (*.bmp);;Icons (*.ico);;Enhanced Metafiles (*.emf);;"
                     "Metafiles (*.wmf);;PNG Images (*.png);;JPEG Images (*.jpg *.jpeg);;"
                     "GIF Images (*.gif);;SVG Images (*.svg);;All Files (*)"));
    // Takes the first filter group, then the globs between its parentheses. Each "*.ext" becomes
    // "absent.ext", and "not opened" rather than "unknown extension" proves each extension is
    // known.
    const QString all = pictureFilter().section(";;", 0, 0);
    const QString globs = all.mid(all.indexOf('(') + 1).chopped(1);
    for (const QString& glob : globs.split(' ')) {
      const QString path = dir_.filePath("absent" + glob.mid(1));
      QCOMPARE(load(path), "not opened " + path);  // known by its extension
    }
  }

  void fitsIntoItsPlace() {
    QImage wide(200, 100, QImage::Format_RGB32);
    wide.fill(Qt::red);
    // A 200 by 100 picture shrinks to 48 by 24, centred on a 48 by 48 square, so rows 12 to 35 are
    // red and row 10 is empty.
    const QImage big = fitPicture(wide).toImage();
    QCOMPARE(big.size(), QSize(48, 48));
    QCOMPARE(colour(big, 24, 24), QString("red"));
    QCOMPARE(colour(big, 24, 10), QString("none"));  // scaled to 48 by 24, centred
    QCOMPARE(colour(big, 24, 13), QString("red"));
    QImage small(10, 10, QImage::Format_RGB32);
    small.fill(Qt::blue);
    // A 10 by 10 picture keeps its size, centred at columns 19 to 28, so column 18 is empty.
    const QImage kept = fitPicture(small).toImage();
    QCOMPARE(colour(kept, 24, 24), QString("blue"));
    QCOMPARE(colour(kept, 18, 24), QString("none"));  // never enlarged
  }
};

QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
