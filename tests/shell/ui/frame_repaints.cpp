// The window's frame repaints a view only when the core told that its model changed, a
// change asks for its frame at once (no timer runs while nothing changes), and pictures are
// read from disk only when the face is told.
#include <QImage>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>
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

  void aChangeAsksForItsFrameAndIdleRunsNoTimer() {
    korva::QtHost host;
    korva::Korva k(host);
    korva::KorvaWindow window(k, host);
    auto* frame = window.findChild<QTimer*>(QStringLiteral("FrameTimer"));
    QVERIFY(frame);
    QTRY_VERIFY(!frame->isActive());  // nothing changed: no timer waits

    QListWidget* list = window.listing()->list();
    k.program.listing.Lines = {"000  76  LBL"};
    ++k.program.listing.Generation;
    k.changes.Touch(korva::View::Listing);
    QVERIFY(frame->isActive());
    QCOMPARE(frame->interval(), 0);  // the core is idle: at once
    k.changes.Touch(korva::View::Display);  // one frame for every change until it comes
    QTRY_COMPARE(list->count(), 1);
    QVERIFY(!frame->isActive());

    // While a program runs, frames keep their pace.
    k.machine.run.ProgramRunning = true;
    k.changes.Touch(korva::View::Registers);
    QVERIFY(frame->isActive());
    QVERIFY(frame->interval() <= korva::KorvaWindow::kFrameMs);
    // Stopped (R/S), the run's frame waits for no pace: it comes with the next events.
    k.machine.run.ProgramRunning = false;
    QCoreApplication::processEvents();
    QVERIFY(!frame->isActive() || frame->interval() == 0);
    QTRY_VERIFY(!frame->isActive());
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
