// korva_artwork: draws every built-in picture of the resource archive korva.img.
//
//   korva_artwork FOLDER            writes the pictures into FOLDER: the built-in ones flat,
//                                   those installed into a resource folder under its name
//   korva_artwork FOLDER --preview PNG
//                                   also composes a contact sheet of them into PNG
//
// The drawing is deterministic: the same program on the same machine writes the same bytes.
// The program exits with 1 when a promised picture could not be written, and removes pictures
// of earlier runs that it no longer draws, so that the archive holds exactly its members.
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "art.h"

namespace {

// The offscreen platform complains about a missing runtime folder, which a build machine
// need not have and which nothing here uses; every other message goes through.
void QuietHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (message.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR"))) return;
  std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
  if (type == QtFatalMsg) std::abort();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: korva_artwork FOLDER [--preview PNG]\n");
    return 2;
  }
  const std::string folder = argv[1];
  std::string preview;
  for (int i = 2; i + 1 < argc; ++i) {
    if (std::string(argv[i]) == "--preview") preview = argv[i + 1];
  }

  // No window is ever shown: the offscreen platform is enough for QPainter and fonts.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QuietHandler);
  int qtArgc = 1;
  QGuiApplication app(qtArgc, argv);

  if (!QDir().mkpath(QString::fromStdString(folder))) {
    std::fprintf(stderr, "korva_artwork: cannot create %s\n", folder.c_str());
    return 1;
  }

  art::Output out(folder);
  art::DrawBuiltInSkins(out);
  art::DrawLedGlyphSets(out);
  art::DrawPrinterAndPanels(out);
  art::DrawButtonPictures(out);
  art::DrawDocumentationSheets(out);
  art::DrawAboutPictures(out);
  art::DrawOwnSkinsAndThemePictures(out);

  // Every promised member must now be a non-empty file.
  int missing = 0;
  std::set<QString> promised;
  for (const std::string& name : out.Promised()) {
    promised.insert(QString::fromStdString(name));
    const QFileInfo info(QString::fromStdString(folder + "/" + name));
    if (!info.isFile() || info.size() == 0) {
      std::fprintf(stderr, "korva_artwork: %s was not written\n", name.c_str());
      ++missing;
    }
  }
  for (const std::string& name : out.Failures()) {
    std::fprintf(stderr, "korva_artwork: writing %s failed\n", name.c_str());
  }
  if (promised.size() != out.Promised().size()) {
    std::fprintf(stderr, "korva_artwork: a member name was used twice\n");
    ++missing;
  }

  // Pictures left by earlier runs that this one did not draw would be packed too.
  // Members in folders ("Skins/...", "Printers/...") are looked at too.
  const QDir dir(QString::fromStdString(folder));
  QDirIterator files(dir.path(), QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QString path = files.next();
    if (!promised.count(dir.relativeFilePath(path))) QFile::remove(path);
  }

  if (!preview.empty() && !art::WritePreview(folder, preview)) {
    std::fprintf(stderr, "korva_artwork: cannot write the preview %s\n", preview.c_str());
    ++missing;
  }
  if (missing > 0 || !out.Failures().empty()) return 1;
  std::printf("korva_artwork: %zu pictures in %s\n", out.Promised().size(), folder.c_str());
  return 0;
}
