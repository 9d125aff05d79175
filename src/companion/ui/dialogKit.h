// What the companion's dialogs are built from: their buttons, their unit
// labels and their one key rule.
#pragma once

#include <QString>
#include <initializer_list>

class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QPushButton;
class QWidget;

namespace talvo::companion {

// A button of a dialog that never becomes its default by taking the focus:
// no frame of a default stands on it while the focus is elsewhere, unless
// the dialog makes it its one default (setDefault). Return presses it while
// it holds the focus (PressButtonsOnReturn). Either kind of button shows a
// dotted frame inside its edge while it holds the focus.
QPushButton* Button(const QString& text, QWidget* parent);
// A button of a dialog with a default button: while it holds the focus it
// is framed as the default, and Return presses it; the frame goes back to
// the dialog's default when the focus leaves the buttons.
QPushButton* DefaultingButton(const QString& text, QWidget* parent);
// The buttons of a dialog's bottom row, to the right.
QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons);
// A unit beside an entry ("m", "kN/m<sup>3</sup>"): a length unit of small
// letters only is set as tall as the capitals around it, as in the design
// program's step windows.
QLabel* UnitLabel(const QString& text, QWidget* parent);
// The dialogs bind no button to Escape: the key is dropped (true) and the
// dialog stays open.
bool DropEscape(QKeyEvent* event);
// A Return or Enter repeated by a held key is dropped (true): holding the key
// presses nothing more than its first press did, neither in the dialog that
// press opened nor in the one it left open.
bool DropHeldReturn(const QKeyEvent* event);

}  // namespace talvo::companion
