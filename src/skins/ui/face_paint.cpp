#include "skins/ui/face_paint.h"

#include <QFileInfo>
#include <QImageReader>
#include <QAbstractButton>
#include <QIcon>
#include <QPen>
#include <QPixmap>
#include <QThread>
#include <QThreadPool>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <exception>
#include <future>
#include <utility>

#include "platform/twips.h"
#include "skins/picture_file.h"

namespace korva {

void SetPanelColours(QWidget* w, std::uint32_t back, std::uint32_t fore) {
  QPalette pal = w->palette();
  const QColor ground = ToQColor(back);
  const QColor ink = ToQColor(fore);
  if (w->autoFillBackground() && pal.color(QPalette::Window) == ground && pal.color(QPalette::WindowText) == ink)
    return;
  pal.setColor(QPalette::Window, ground);
  pal.setColor(QPalette::WindowText, ink);
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}

QImage ReadButtonPicture(const std::string& path) {
  if (path.empty() || !IsPictureFile(path)) return {};
  QImageReader reader(QString::fromStdString(path));
  reader.setDecideFormatFromContent(true);
  return reader.read();
}

void ShowButtonPicture(QAbstractButton* button, const std::string& path, const QString& caption) {
  const char* kShown = "korvaPicture";
  const QString shown = QString::fromStdString(path);
  if (!button->property(kShown).isValid() || button->property(kShown).toString() != shown) {
    button->setProperty(kShown, shown);
    const QImage picture = ReadButtonPicture(path);
    button->setIcon(picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture)));
    button->setText(picture.isNull() ? caption : QString());
  }
  // The picture fills the button at whatever size it stands.
  if (!button->icon().isNull() && button->iconSize() != button->size()) button->setIconSize(button->size());
}

QSizeF PictureTwips(const QImage& image) {
  if (image.isNull()) return {};
  const QSizeF pixels = image.deviceIndependentSize();
  return {pixels.width() * kTwipsPerPicturePixel, pixels.height() * kTwipsPerPicturePixel};
}

// A picture as read, with what its file was when read: the change check compares them.
struct PictureStore::Read {
  QImage image;
  QImage copy;          // image drawn at the ratio it was read ahead for, when that is another
  qint64 modified = 0;  // 0 and -1 when the file is missing
  qint64 size = -1;
};

namespace {

std::pair<qint64, qint64> FileStamp(const std::string& path) {
  const QFileInfo info(QString::fromStdString(path));
  if (!info.exists()) return {0, -1};
  return {info.lastModified().toMSecsSinceEpoch(), info.size()};
}

// A face shows a few large pictures at once; more threads would only wait on the disk.
constexpr int kMaxPictureWorkers = 4;

using ScaleRule = std::function<int(const std::string&)>;

QImage ReadScaled(const std::string& path, const ScaleRule& rule) {
  QImage image = ReadButtonPicture(path);
  if (!image.isNull() && rule) image.setDevicePixelRatio(std::max(1, rule(path)));
  return image;
}

// The picture's place when painted at its twips size, in pixels from the top left.
QRectF PictureTarget(const QImage& image) {
  const QSizeF twips = PictureTwips(image);
  return {0, 0, TwipsToPxF(twips.width()), TwipsToPxF(twips.height())};
}

// The picture painted at its twips size on a device of the given ratio, by that very paint,
// so the copy holds exactly the pixels the paint gives. One that covers every pixel of its
// copy opaquely is kept without alpha (laid over anything, it replaces it, as the picture
// did); any other keeps its translucency and clear edges, to blend as the picture did.
QImage DrawnAt(const QImage& image, qreal ratio) {
  const QRectF target = PictureTarget(image);
  const QSize pixels(static_cast<int>(std::ceil(target.width() * ratio)), static_cast<int>(std::ceil(target.height() * ratio)));
  const bool covers = !image.hasAlphaChannel() && pixels.width() == target.width() * ratio && pixels.height() == target.height() * ratio;
  QImage copy(pixels, covers ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
  if (copy.isNull()) return {};
  if (!covers) copy.fill(Qt::transparent);
  copy.setDevicePixelRatio(ratio);
  QPainter p(&copy);
  PaintPictureAtSize(p, image);
  return copy;
}

// Whether a copy at the device's ratio lands on whole device pixels, as the picture would:
// the painter moves by whole pixels, scaled by nothing but that ratio.
bool CopyLandsWhole(const QTransform& t, qreal ratio) {
  return t.type() <= QTransform::TxScale && t.m11() == ratio && t.m22() == ratio && t.dx() == std::floor(t.dx()) &&
         t.dy() == std::floor(t.dy());
}

}  // namespace

// One picture asked for ahead. Whoever claims it first reads it: a worker, or the Get that
// comes before any worker did (it then reads on its own thread instead of waiting in the
// queue); one that is abandoned is claimed so that no worker starts it.
struct PictureStore::Job {
  Job(std::string p, ScaleRule rule, qreal ratio) : path(std::move(p)), scaleRule(std::move(rule)), paintRatio(ratio) {}
  // The worker's part: it holds its own share of the job, so the store may let go of it.
  void Run() {
    if (claimed.exchange(true)) return;
    try {
      result.set_value(ReadNow());
    } catch (...) {
      result.set_exception(std::current_exception());
    }
  }
  Read ReadNow() const {
    const auto [modified, size] = FileStamp(path);
    Read r{ReadScaled(path, scaleRule), {}, modified, size};
    if (!r.image.isNull() && paintRatio > 0 && r.image.devicePixelRatio() != paintRatio) r.copy = DrawnAt(r.image, paintRatio);
    return r;
  }
  const std::string path;
  const ScaleRule scaleRule;  // the store's, as it was when the read was asked for
  const qreal paintRatio;     // 0: none
  std::atomic<bool> claimed{false};
  std::promise<Read> result;
  std::future<Read> future = result.get_future();  // the store's side
};

PictureStore::PictureStore() = default;

PictureStore::~PictureStore() {
  Clear();
  workers_.reset();  // waits for the reads already running
}

void PictureStore::Clear() {
  for (auto& [path, entry] : entries_) {
    if (entry.job) entry.job->claimed = true;
  }
  entries_.clear();
}

void PictureStore::Prefetch(const std::vector<std::string>& paths, qreal paintRatio) {
  for (const std::string& path : paths) {
    if (path.empty() || entries_.contains(path)) continue;
    if (!workers_) {
      workers_ = std::make_unique<QThreadPool>();
      workers_->setMaxThreadCount(std::clamp(QThread::idealThreadCount(), 1, kMaxPictureWorkers));
    }
    auto job = std::make_shared<Job>(path, scaleRule_, paintRatio);
    entries_[path].job = job;
    workers_->start([job] { job->Run(); });
  }
}

namespace {

template <class Job>
bool StillReading(const std::shared_ptr<Job>& job) {
  return job && job->future.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

}  // namespace

bool PictureStore::ReadingAhead() const {
  return std::any_of(entries_.begin(), entries_.end(), [](const auto& entry) { return StillReading(entry.second.job); });
}

bool PictureStore::ReadingAhead(const std::string& path) const {
  const auto it = entries_.find(path);
  return it != entries_.end() && StillReading(it->second.job);
}

void PictureStore::Take(Entry& e) {
  const std::shared_ptr<Job> job = std::move(e.job);
  Keep(e, job->claimed.exchange(true) ? job->future.get() : job->ReadNow());
}

void PictureStore::Keep(Entry& e, Read&& r) {
  e.image = std::move(r.image);
  e.copies.clear();
  if (!r.copy.isNull()) e.copies.push_back(std::move(r.copy));
  e.modified = r.modified;
  e.size = r.size;
  e.read = true;
}

const QImage& PictureStore::Get(const std::string& path) {
  static const QImage kNone;
  if (path.empty()) return kNone;
  Entry& e = entries_[path];
  if (e.job) Take(e);
  if (e.checked) return e.image;
  // Also after a read ahead: a file rewritten since is read again.
  const auto [modified, size] = FileStamp(path);
  if (!e.read || modified != e.modified || size != e.size) Keep(e, Read{ReadScaled(path, scaleRule_), {}, modified, size});
  e.checked = true;
  return e.image;
}

const QImage& PictureStore::Prepared(const std::string& path, qreal deviceRatio) {
  const QImage& image = Get(path);
  if (image.isNull() || image.devicePixelRatio() == deviceRatio) return image;
  std::vector<QImage>& copies = entries_[path].copies;
  for (const QImage& copy : copies) {
    if (copy.devicePixelRatio() == deviceRatio) return copy;
  }
  QImage copy = DrawnAt(image, deviceRatio);
  if (copy.isNull()) return image;
  return copies.emplace_back(std::move(copy));
}

void PaintDrawing(QPainter& p, const std::vector<DrawOp>& drawing, bool pixelUnits) {
  if (drawing.empty()) return;
  const qreal unit = pixelUnits ? 1.0 : 1.0 / kTwipsPerPixel;
  p.save();
  for (const DrawOp& op : drawing) {
    const QColor colour = ToQColor(op.Color);
    switch (op.Kind) {
      case DrawKind::FilledBox: {
        const qreal x1 = std::min(op.X1, op.X2) * unit;
        const qreal y1 = std::min(op.Y1, op.Y2) * unit;
        // Both corners lie inside the box: one unit more than the difference.
        const qreal w = (std::abs(op.X2 - op.X1) + 1) * unit;
        const qreal h = (std::abs(op.Y2 - op.Y1) + 1) * unit;
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(QRectF(x1, y1, std::max<qreal>(w, unit), std::max<qreal>(h, unit)), colour);
        break;
      }
      case DrawKind::Line: {
        p.setRenderHint(QPainter::Antialiasing, false);
        QPen pen(colour);
        pen.setWidthF(1.0);
        p.setPen(pen);
        // Line ends on pixel centres, so a one-pixel line fills whole pixels.
        const qreal half = pixelUnits ? 0.5 : 0.0;
        p.drawLine(QPointF(op.X1 * unit + half, op.Y1 * unit + half), QPointF(op.X2 * unit + half, op.Y2 * unit + half));
        break;
      }
      case DrawKind::FilledCircle: {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawEllipse(QPointF(op.X1 * unit, op.Y1 * unit), op.Radius * unit, op.Radius * unit);
        p.setBrush(Qt::NoBrush);
        break;
      }
      case DrawKind::Arc: {
        p.setRenderHint(QPainter::Antialiasing, true);
        QPen pen(colour);
        pen.setWidthF(1.0);
        p.setPen(pen);
        const qreal r = op.Radius * unit;
        const QRectF box(op.X1 * unit - r, op.Y1 * unit - r, 2 * r, 2 * r);
        const int start = static_cast<int>(std::lround(op.StartTurn * 360.0 * 16.0));
        const int span = static_cast<int>(std::lround((op.EndTurn - op.StartTurn) * 360.0 * 16.0));
        p.drawArc(box, start, span);
        break;
      }
    }
  }
  p.restore();
}

void PaintPictureAtSize(QPainter& p, const QImage& image) {
  if (image.isNull()) return;
  p.save();
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  p.drawImage(PictureTarget(image), image);
  p.restore();
}

void PaintPictureAtSize(QPainter& p, PictureStore& store, const std::string& path) {
  const QImage& image = store.Get(path);
  if (image.isNull()) return;
  const qreal ratio = p.device() ? p.device()->devicePixelRatio() : 1.0;
  // The copy stands for the picture only where it is simply laid over what lies beneath.
  if (image.devicePixelRatio() != ratio && CopyLandsWhole(p.deviceTransform(), ratio) &&
      p.compositionMode() == QPainter::CompositionMode_SourceOver && p.opacity() == 1.0) {
    const QImage& copy = store.Prepared(path, ratio);
    if (copy.devicePixelRatio() == ratio) {
      p.drawImage(QPointF(0, 0), copy);
      return;
    }
  }
  PaintPictureAtSize(p, image);
}

}  // namespace korva
