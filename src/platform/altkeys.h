// Alt with a key that is no mnemonic: on the desktop the programs come from
// it reaches the menus and the buttons only and types nothing, while the
// toolkit here hands it to the box with the focus as a typed character
// ("300" left as "qj" by a slip of the Alt key).
#pragma once

class QAbstractButton;
class QWidget;

namespace talvo {

// From now on, a key pressed with Alt (without Ctrl, which with Alt is
// AltGr on some keyboards) types nothing anywhere in the program: no box,
// grid cell, list or combo box takes its character. A key that is a
// mnemonic or shortcut still acts, as it is handled before any widget sees
// the key; an open menu still takes its letters. Installing twice installs
// once. Both programs call it at their start, and the window tests too.
void KeepAltKeysFromTyping();

// The mnemonic of `choice`, an input choice that opens `box` (an option
// button choosing which box takes the value), chooses it and puts the focus
// in that box, so that the digits typed next go where the value belongs
// rather than to the choice, which takes no text and loses them. The box
// held before is left first, as any move of the focus leaves it: when it
// refuses its entry and keeps the focus, nothing is chosen. A click still
// leaves the focus on the choice, as on the desktop the programs come from.
void MnemonicEntersBox(QAbstractButton* choice, QWidget* box);

}  // namespace talvo
