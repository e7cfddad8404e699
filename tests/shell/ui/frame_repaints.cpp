// The window's frame repaints a view only when the core told that its model changed, and
// pictures are read from disk only when the face is told.
#include <QImage>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "core/korva.h"
#include "platform/qt_host.h"
#include "program/ui/program_listing_panel.h"
#include "shell/ui/korva_window.h"
#include "skins/ui/face_paint.h"

class FrameRepaints : public QObject {
  Q_OBJECT
 private slots:
  void aViewFollowsOnlyWhenTold() {
    korva::QtHost host;
    korva::Korva k(host);
    korva::KorvaWindow window(k, host);
    QListWidget* list = window.listing()->list();
    QCOMPARE(list->count(), 0);

    auto& listing = k.program.listing;
    listing.Lines = {"000  76  LBL", "001  11  A  "};
    ++listing.Generation;
    window.Frame();
    QCOMPARE(list->count(), 0);  // not told: the frame costs a few compares

    k.changes.Touch(korva::View::Display);
    window.Frame();
    QCOMPARE(list->count(), 0);  // told about another view

    k.changes.Touch(korva::View::Listing);
    window.Frame();
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(1)->text(), QStringLiteral("001  11  A  "));
  }

  void aPictureIsReadAgainOnlyAfterARecheck() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("paper.bmp"));
    QVERIFY(QImage(4, 3, QImage::Format_RGB32).save(path, "BMP"));
    korva::PictureStore store;
    const std::string file = path.toStdString();
    QCOMPARE(store.Get(file).size(), QSize(4, 3));

    // Rewritten in place (another size, so the file differs): the store keeps what it read.
    QVERIFY(QImage(8, 5, QImage::Format_RGB32).save(path, "BMP"));
    QCOMPARE(store.Get(file).size(), QSize(4, 3));
    store.Recheck();
    QCOMPARE(store.Get(file).size(), QSize(8, 5));

    // A missing file is a null picture, also after a recheck.
    QVERIFY(QFile::remove(path));
    store.Recheck();
    QVERIFY(store.Get(file).isNull());
    QVERIFY(store.Get(dir.filePath(QStringLiteral("none.bmp")).toStdString()).isNull());
  }
};

QTEST_MAIN(FrameRepaints)
#include "frame_repaints.moc"
