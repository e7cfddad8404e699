// editeur on screen: it opens on the stored editor's folder with its programs listed, a click
// on a program fills the path box, OK writes it; the close box and Esc write nothing.
#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>
#include <memory>

#include "config/settings_store.h"
#include "core/korva.h"
#include "files/ui/editor_chooser.h"
#include "support/fake_host.h"
#include "support/temp_folder.h"
#include "support/test_files.h"
#include "support/queued_commands.h"

namespace fs = std::filesystem;

class EditorChooserTest : public QObject {
  Q_OBJECT
 private slots:
  // QtTest runs this before each test function, so each starts with its own folder, its own
  // korva.ini and a new calculator.
  void init() {
    folder_ = std::make_unique<korva::testing::TempFolder>();
    bin_ = folder_->path() / "bin";
    fs::create_directories(bin_);
    for (const char* name : {"edit", "write"}) {
      korva::testing::WriteFile(bin_ / name, "#!/bin/sh\n");
      // The execute right is given to these two files. readme.txt below gets no such call, and the
      // count of 2 in the first test depends on the list leaving it out.
      fs::permissions(bin_ / name, fs::perms::owner_all);
    }
    korva::testing::WriteFile(bin_ / "readme.txt", "text");
    // The stored editor is a full path inside bin, and bin is therefore the folder the window has
    // to open on.
    korva::testing::WriteFile(folder_->path() / "korva.ini",
                              "[Programmes]\r\nHLPEditor=" + (bin_ / "edit").string() + "\r\n");
    calculator_ = std::make_unique<korva::Korva>(host_);
    calculator_->config.DataFolder = folder_->path().string();
  }
  // The calculator goes first because its DataFolder is a path inside the folder removed next.
  void cleanup() {
    calculator_.reset();
    folder_.reset();
  }

  void aProgramPickedAndOkIsWritten() {
    korva::EditorChooserWindow window(*calculator_, nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.title()->text(), QStringLiteral("Choisir l'éditeur de texte"));
    QCOMPARE(window.pathBox()->text(), QString::fromStdString((bin_ / "edit").string()));
    QListWidget* files = window.files();
    QCOMPARE(files->count(), 2);
    QCOMPARE(files->item(1)->text(), QStringLiteral("write"));
    // visualItemRect answers in the viewport's coordinates, so the click must go to the viewport
    // and not to the list widget.
    const QRect place = files->visualItemRect(files->item(1));
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, place.center());
    korva::testing::RunQueuedCommands();
    QCOMPARE(window.pathBox()->text(), QString::fromStdString((bin_ / "write").string()));
    // Enter does nothing.
    QTest::keyClick(&window, Qt::Key_Return);
    // A QDialog may take Enter as a press of its default button. Still being visible shows that
    // the key did not close the window before OK is clicked.
    QVERIFY(window.isVisible());
    QTest::mouseClick(window.okButton(), Qt::LeftButton);
    korva::testing::RunQueuedCommands();
    QCOMPARE(window.result(), int(QDialog::Accepted));
    QCOMPARE(Stored(), (bin_ / "write").string());
  }

  // The typed "x" makes the path box differ from the stored value, so a write on closing would
  // show. Both passes share one korva.ini.
  void theCloseBoxAndEscWriteNothing() {
    for (bool closeBox : {false, true}) {
      korva::EditorChooserWindow window(*calculator_, nullptr);
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      QTest::keyClicks(window.pathBox(), "x");
      if (closeBox) QTest::mouseClick(window.closeBox(), Qt::LeftButton);
      else QTest::keyClick(&window, Qt::Key_Escape);
      korva::testing::RunQueuedCommands();
      QCOMPARE(window.result(), int(QDialog::Rejected));
      QCOMPARE(Stored(), (bin_ / "edit").string());
    }
  }

 private:
  std::string Stored() {
    return korva::ReadConfigValue(*calculator_, korva::GetConfigStore(*calculator_), "Programmes", "HLPEditor");
  }

  // The calculator is built on this host, so the host is declared before it and destroyed after
  // it.
  korva::testing::FakeHost host_;
  std::unique_ptr<korva::testing::TempFolder> folder_;
  fs::path bin_;
  std::unique_ptr<korva::Korva> calculator_;
};

QTEST_MAIN(EditorChooserTest)
#include "editor_chooser.moc"
