// A widget that shows one control of the face as the core keeps it: its place and size in
// twips, its visibility, its picture at the picture's own size, its back colour, its border
// (shapes), its caption (labels) and the shapes drawn on it.
#pragma once

#include <QPoint>
#include <QWidget>
#include <functional>

#include "skins/skins_state.h"

namespace korva {

class PictureStore;

enum class FaceViewKind {
  PictureBox,  // back colour, picture, drawing
  DrawnPanel,  // drawing or picture; the back colour only when neither is there
  Image,       // picture only, no background
  Shape,       // a rectangle border
  Label,       // a caption on a clear background
};

class FaceControlView : public QWidget {
  Q_OBJECT
 public:
  using Source = std::function<const FaceControl&()>;
  FaceControlView(FaceViewKind kind, Source source, PictureStore& pictures, QWidget* parent);

  // Follows the control: place, size, visibility; repaints when it changed.
  void Sync();
  const FaceControl& shown() const { return shown_; }

 signals:
  // Pointer moves and presses, in twips of the control's own coordinates.
  void pointerMoved(QPoint twips, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
  void pointerPressed(QPoint twips, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
  void pointerReleased(QPoint twips, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void PaintLabel(QPainter& p);

  FaceViewKind kind_;
  Source source_;
  PictureStore& pictures_;
  FaceControl shown_;
  bool synced_ = false;
  qint64 pictureKey_ = 0;  // the picture last painted
};

}  // namespace korva
