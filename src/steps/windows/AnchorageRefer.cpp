/*
 * Handles a reference button: the pending entry is committed first, then a picked text fills the
 * target box, and the focus returns to the button only once that box passes its check.
 */
#include "steps/windows/AnchorageRefer.h"

#include <QLineEdit>
#include <QPushButton>

#include "platform/entryboxes.h"
#include "platform/formkit.h"

namespace talvo {

void ReferClick(EntryGroup& entries, const ReferenceButton& ref, QWidget* parent) {
    if (!entries.CommitPending(ref.button)) return;
    if (!ref.pick) return;
    if (const std::optional<std::string> picked = ref.pick(parent))
        SetPickedText(ref.target, QStr(*picked));
    if (!entries.CheckBox(ref.target)) return;
    ref.button->setFocus(Qt::OtherFocusReason);
}

}  // namespace talvo
