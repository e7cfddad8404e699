// Small routines that the window's commands share: the pressed look of a picture button,
// the select-all of a text box that takes the focus.
#pragma once

class QWidget;
class QLineEdit;
class QKeyEvent;

namespace korva {

class Host;

// Marks a widget as a picture button: FlashPressedPictureButton flashes it.
void MarkPictureButton(QWidget* button);
// The first thing a picture button's command does: when the focused widget is a picture
// button it looks pressed for 500 ms and then released for 200 ms, the waits going through
// the host so that the window repaints meanwhile. Any other focus returns at once.
void FlashPressedPictureButton(Host& host);

// The focused text box's text, trimmed of blanks, all selected; any other focus is left
// alone.
void SelectActiveTextBoxText();
// Makes a text box select its whole trimmed text each time it takes the focus.
void SelectAllOnFocus(QLineEdit* box);
// Enter presses nothing in the small windows (no button is a default): true, and the
// event taken, for Enter or Return; false for any other key.
bool TakeEnterKey(QKeyEvent* event);

}  // namespace korva
