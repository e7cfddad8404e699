// Painting the face's core state with Qt: colours, pictures at their twips size, and the
// shapes kept on face controls.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "skins/skins_state.h"

class QAbstractButton;
class QThreadPool;
class QWidget;

namespace korva {

// A colour stored as 0x00BBGGRR.
inline QColor ToQColor(std::uint32_t bgr) {
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF));
}
// The same colour as a style sheet writes it ("#rrggbb").
inline QString CssColour(std::uint32_t bgr) { return ToQColor(bgr).name(); }

// The size of a picture on the face, in twips: 15 twips a pixel of its device-independent
// size (the store gives the program's own art its pixel ratio; a file's stated density
// plays no part).
QSizeF PictureTwips(const QImage& image);

// Pictures read from files. A path is read once; the file is looked at again only after
// Recheck (the core told that what the pictures show changed), so nothing is read from
// disk while the calculator is idle.
//
// Prefetch starts reading pictures on the store's own worker threads, so that they are
// decoded while the window is still being built; Get then takes the result, waiting for it
// if it is still being read, and gives exactly what it would have read itself: the file is
// looked at again then, and one rewritten meanwhile is read anew. Clear lets go of the
// reads (one not started never runs, one running ends on its own); destruction also waits
// for those running, so no worker outlives the store.
//
// A picture whose pixel ratio is not the screen's is scaled on every paint; Prepared keeps
// it drawn once at the device's ratio instead (made on the worker when read ahead for a
// ratio known then), so that a paint is a plain copy. Such a copy lives as long as the
// picture it was drawn from: a file read anew drops it.
class PictureStore {
 public:
  PictureStore();
  ~PictureStore();
  PictureStore(const PictureStore&) = delete;
  PictureStore& operator=(const PictureStore&) = delete;

  // How many pixels of the picture at path make 15 twips (PictureScale); 1 unless set.
  // The rule is called on the workers too: it reads nothing but the file at path.
  void SetScaleRule(std::function<int(const std::string&)> rule) {
    scaleRule_ = std::move(rule);
    Clear();
  }
  // The picture at path, its pixel ratio set by the scale rule; a null image when the file
  // is missing or not a picture.
  const QImage& Get(const std::string& path);
  // The picture at path as PaintPictureAtSize paints it on a device of the given pixel ratio,
  // drawn once and kept, its ratio that of the device; the picture itself when its ratio is
  // the device's already. Valid until the next call on the store.
  const QImage& Prepared(const std::string& path, qreal deviceRatio);
  // Starts reading the pictures at paths that the store does not hold yet (empty paths
  // are skipped); each is also drawn for Prepared at paintRatio, the pixel ratio of the
  // window that will paint it, when that is not its own (0: none).
  void Prefetch(const std::vector<std::string>& paths, qreal paintRatio = 0);
  // Whether a read Prefetch started is still going on (of path).
  bool ReadingAhead() const;
  bool ReadingAhead(const std::string& path) const;
  // The next Get of each path reads its file again if it changed (a picture rewritten in
  // place).
  void Recheck() {
    for (auto& [path, entry] : entries_) entry.checked = false;
  }
  void Clear();

 private:
  struct Read;
  struct Job;
  struct Entry {
    QImage image;
    qint64 modified = 0;
    qint64 size = -1;
    bool read = false;     // image, modified and size hold what the file was when read
    bool checked = false;
    std::vector<QImage> copies;  // image drawn at other pixel ratios (Prepared)
    std::shared_ptr<Job> job;  // a read started by Prefetch, not taken yet
  };
  void Take(Entry& e);
  void Keep(Entry& e, Read&& r);

  std::map<std::string, Entry> entries_;
  std::function<int(const std::string&)> scaleRule_;
  std::unique_ptr<QThreadPool> workers_;  // made by the first Prefetch
};

// A panel's background and text in the two colours (0x00BBGGRR) the theme painted it in;
// its labels, frames and options follow. Nothing changes when they are already shown.
void SetPanelColours(QWidget* w, std::uint32_t back, std::uint32_t fore);
inline void SetPanelColours(QWidget* w, const Control& c) { SetPanelColours(w, c.BackColor, c.ForeColor); }

// Reads a button's picture file (a path the core chose, maybe missing or no picture) into an
// image, decided from its content; a null image when it cannot be shown.
QImage ReadButtonPicture(const std::string& path);

// A picture button shows the picture at path, or its caption while there is none. The file
// is read only when the path changes.
void ShowButtonPicture(QAbstractButton* button, const std::string& path, const QString& caption);

// Paints the shapes of a control; coordinates in twips, or in pixels with pixelUnits.
void PaintDrawing(QPainter& p, const std::vector<DrawOp>& drawing, bool pixelUnits);

// Paints a picture from the top left at its twips size (clipped by the painter).
void PaintPictureAtSize(QPainter& p, const QImage& image);
// The same for the store's picture at path, from the store's copy at the device's pixel
// ratio where that gives the same pixels without scaling.
void PaintPictureAtSize(QPainter& p, PictureStore& store, const std::string& path);

}  // namespace korva
