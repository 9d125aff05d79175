// Alt with a key that is no mnemonic: on the desktop the programs come from
// it reaches the menus and the buttons only and types nothing, while the
// toolkit here hands it to the box with the focus as a typed character
// ("300" left as "qj" by a slip of the Alt key).
#pragma once

namespace talvo {

// From now on, a key pressed with Alt (without Ctrl, which with Alt is
// AltGr on some keyboards) types nothing anywhere in the program: no box,
// grid cell, list or combo box takes its character. A key that is a
// mnemonic or shortcut still acts, as it is handled before any widget sees
// the key; an open menu still takes its letters. Installing twice installs
// once. Both programs call it at their start, and the window tests too.
void KeepAltKeysFromTyping();

}  // namespace talvo
