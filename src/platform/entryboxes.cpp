#include "platform/entryboxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QPalette>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "platform/formkit.h"
#include "shell/codec.h"
#include "shell/globals.h"
#include "shell/message.h"
#include "shell/numtext.h"
#include "steps/entrytable.h"

namespace talvo {

namespace {

// The program-wide EntryCheckDepth counts the entry checks now running; a
// check is never started inside one. With EntryRefusalPending raised, an
// entry was refused when the focus left it for `g_refusalTaker` (the button
// being pressed, usually), and neither a passing check nor an edit has
// followed: that button's waiting action must not run for this press. The
// taker means nothing while the flag is lowered.
QPointer<QWidget> g_refusalTaker;

void ClearRefusal() {
    EntryRefusalPending = 0;
    g_refusalTaker = nullptr;
}

struct CheckScope {
    CheckScope() { ++EntryCheckDepth; }
    ~CheckScope() { --EntryCheckDepth; }
};

std::string TextOf(const QLineEdit* box) {
    return box->text().toStdString();
}

// Marks a box whose text was put there by a pick in a reference dialog: it is
// judged when the box is left even when the pick equals what it showed.
const char* const kPickedProperty = "talvoPickedText";

EntryGivenHook& GivenHook() {
    static EntryGivenHook hook;
    return hook;
}

}  // namespace

EntryGivenHook SetEntryGivenHook(EntryGivenHook hook) {
    std::swap(GivenHook(), hook);
    return hook;
}

void NoteEntryGiven(std::string& field, const std::string& text) {
    if (GivenHook()) GivenHook()(field, text);
}

void SetPickedText(QLineEdit* box, const QString& text) {
    if (!box) return;
    box->setText(text);
    box->setModified(true);
    box->setProperty(kPickedProperty, true);
}

void SelectAllText(QLineEdit* txt) {
    if (!txt || txt->isReadOnly()) return;
    QString t = txt->text();
    int lead = 0;
    while (lead < t.size() && t[lead] == QLatin1Char(' ')) ++lead;
    if (lead > 0) txt->setText(t.mid(lead));
    txt->setSelection(0, static_cast<int>(txt->text().size()));
}

void SetTextEnabled(QLineEdit* txt, bool value) {
    if (!txt) return;
    txt->setEnabled(value);
    QPalette p = txt->palette();
    QColor face = QApplication::palette().color(QPalette::Active, QPalette::Button);
    p.setColor(QPalette::All, QPalette::Base, value ? QColor(255, 255, 255) : face);
    txt->setPalette(p);
}

struct EntryGroup::Entry {
    enum Kind { Number, Name };
    Kind kind = Number;
    QPointer<QLineEdit> box;
    const QObject* object = nullptr;  // the same box, for identity tests only
    NumBox num;
    NameBox name;
    // The check already ran while the box kept the focus (a deferred button
    // ran it); the focus-out that follows need not run it again.
    bool checkedInPlace = false;
    QString textChecked;
    bool refocusPending = false;  // a refusal sent the focus back; not arrived yet
    // The box was refused and shows `textRefused` again (its leading blanks
    // dropped as the focus comes back): until the program next waits for
    // the engineer, a focus-out of that same text comes from the one action
    // the refusal answered (a window laid out as an icon moves the focus more
    // than once) and is not judged again.
    bool justRefused = false;
    QString textRefused;
    // The text the box showed as it got the focus, before its leading blanks
    // were dropped for the selection (or as a check it stayed in left it): a
    // box left with that text again is left unchanged and shows it again.
    QString shownOnEntry;
    bool entered = false;    // shownOnEntry holds the text of this stay in the box
    bool selecting = false;  // the focus just came: its blanks are being dropped
    // The focus went to a menu or another window while in the box, which
    // leaves nothing: the box is left once the focus comes back to another
    // widget of its window instead of to the box.
    bool away = false;
};

EntryGroup::EntryGroup(QWidget* owner) : QObject(owner), owner_(owner) {
    // A click on another box of an inactive window can move the focus there
    // before the window's activation brings it back to the box: the box then
    // hears of no leave of its own.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { FocusCameBack(now); });
}

void EntryGroup::FocusCameBack(QWidget* now) {
    if (!now || Checking() || suspended_) return;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry* e = entries_[i];
        QLineEdit* box = e->box;
        if (!e->away || !box || now == box || now->window() != box->window()) continue;
        e->away = false;
        // The leave may unload the window and this group with it.
        QPointer<EntryGroup> alive = this;
        Leave(*e, Qt::OtherFocusReason);
        if (!alive) return;
        if (i >= entries_.size()) return;
    }
}

EntryGroup::~EntryGroup() {
    for (Entry* e : entries_) {
        if (e->box) e->box->removeEventFilter(this);
        delete e;
    }
}

EntryGroup::Entry* EntryGroup::Watch(QLineEdit* box, int kind) {
    auto* e = new Entry;
    e->kind = static_cast<Entry::Kind>(kind);
    e->box = box;
    e->object = box;
    entries_.push_back(e);
    box->installEventFilter(this);
    // Typing again after a refusal: the next button press acts normally.
    connect(box, &QLineEdit::textEdited, this, [] { ClearRefusal(); });
    // A text the program puts into the box while the engineer is in it (a
    // redisplay, a value copied from another box) is what the box shows
    // from then on: leaving it with that text enters nothing.
    connect(box, &QLineEdit::textChanged, this, [e] {
        QLineEdit* b = e->box;
        if (!b || b->isModified() || e->selecting || QApplication::focusWidget() != b) return;
        e->shownOnEntry = b->text();
        e->entered = true;
    });
    return e;
}

void EntryGroup::AddNumber(QLineEdit* box, NumBox config) {
    Watch(box, Entry::Number)->num = std::move(config);
}

namespace {

const StepEntry& EntryRow(const std::string& step, const std::string& box) {
    const StepEntry* e = FindStepEntry(step, box);
    if (!e) {
        std::fprintf(stderr, "no entry %s in the table of %s\n", box.c_str(), step.c_str());
        std::abort();
    }
    return *e;
}

}  // namespace

QString EntryText(const std::string& step, const std::string& box) {
    const StepEntry& e = EntryRow(step, box);
    return EntryNumText(e.Value(Design), e.places, e.decimals);
}

NumEntry PlaceEntry(const std::string& step, const std::string& box, int left, int top, int width,
                    int height) {
    const StepEntry* e = &EntryRow(step, box);
    NumEntry row;
    row.name = QString::fromUtf8(e->box);
    row.left = left;
    row.top = top;
    row.width = width;
    row.height = height;
    row.field = &e->field(Design);
    row.min = e->min;
    row.max = e->max;
    row.decimals = e->decimals;
    row.places = e->places;
    row.flags = e->flags;
    row.label = e->name;
    if (e->pair)
        row.pairCheck = [pair = e->pair](const std::string& text) { return pair(Design, text); };
    return row;
}

std::vector<QLineEdit*> EntryGroup::AddNumbers(QWidget* parent,
                                               const std::vector<NumEntry>& table) {
    std::vector<QLineEdit*> boxes;
    boxes.reserve(table.size());
    for (const NumEntry& row : table) {
        QLineEdit* box = AddEntryBox(parent, row.name, row.left, row.top, row.width, row.height);
        NumBox rule;
        rule.min = row.min;
        rule.max = row.max;
        rule.decimals = row.decimals;
        rule.places = row.places;
        rule.field = row.field;
        rule.flags = row.flags;
        rule.pairCheck = row.pairCheck;
        rule.label = row.label;
        AddNumber(box, std::move(rule));
        boxes.push_back(box);
    }
    return boxes;
}

NumBox* EntryGroup::Rule(QLineEdit* box) {
    Entry* e = Find(box);
    return e && e->kind == Entry::Number ? &e->num : nullptr;
}

void EntryGroup::AddName(QLineEdit* box, NameBox config) {
    Entry* e = Watch(box, Entry::Name);
    e->name = std::move(config);
    if (e->name.anyChangeRaisesDataChanged)
        connect(box, &QLineEdit::textChanged, this, [this] {
            if (!suspended_) DataChanged = 1;
        });
}

void EntryGroup::SetBringToFront(std::function<void()> bringToFront) {
    bringToFront_ = std::move(bringToFront);
}

void EntryGroup::SetOutOfSight(std::function<std::string()> outOfSight) {
    outOfSight_ = std::move(outOfSight);
}

std::string EntryGroup::Subject(const Entry& e, bool named) const {
    const std::string where = outOfSight_ ? outOfSight_() : std::string();
    if (where.empty()) return "";
    const std::string& label = e.kind == Entry::Number && !named ? e.num.label : std::string();
    return "「" + where + "」" + (label.empty() ? "" : "の " + label);
}

EntryGroup::Entry* EntryGroup::Find(const QObject* box) const {
    if (!box) return nullptr;
    // Compared as plain objects: a box being destroyed still sends focus events.
    for (Entry* e : entries_)
        if (e->object == box) return e;
    return nullptr;
}

void EntryGroup::ShowStored(QLineEdit* box) {
    Entry* e = Find(box);
    if (!e || e->kind != Entry::Number || !e->box) return;
    // The box the engineer is in, or comes back to when the window is
    // activated again: the road back to a step (its back buttons, a tool, the
    // window's activation) may bring the focus before or after the step shows
    // what the design holds. A text typed and not yet checked stays, as its
    // own check follows; otherwise the box reads as it does on entering,
    // whichever came first.
    QWidget* top = box->window();
    const bool holder = top && top->focusWidget() == box;
    if (holder && Edited(*e)) return;
    box->setText(StoredText(*e));
    if (!holder) return;
    if (QApplication::focusWidget() == box)
        Enter(*e);
    else
        e->refocusPending = true;
}

QString EntryGroup::StoredText(const Entry& e) {
    return EntryNumText(e.num.field ? *e.num.field : std::string(), e.num.places, e.num.decimals);
}

bool EntryGroup::Edited(const Entry& e) {
    const QLineEdit* box = e.box;
    // A value picked in a reference dialog is the engineer's entry.
    if (box->property(kPickedProperty).toBool()) return true;
    if (!box->isModified()) return false;
    // Keys that leave the text as the box showed it (a digit typed and
    // deleted again) enter nothing, though the box counts them as an edit.
    QString trimmed = e.shownOnEntry;
    while (trimmed.startsWith(QLatin1Char(' '))) trimmed.remove(0, 1);
    return !e.entered || (box->text() != e.shownOnEntry && box->text() != trimmed);
}

bool EntryGroup::LeftUnchanged(Entry& e) {
    QLineEdit* box = e.box;
    if (box->property(kPickedProperty).toBool()) {
        // A pick is judged once, on this leave.
        box->setProperty(kPickedProperty, false);
        e.entered = false;
        return false;
    }
    if (Edited(e)) return false;
    const QString shown = e.entered ? e.shownOnEntry : QString();
    QString trimmed = shown;
    while (trimmed.startsWith(QLatin1Char(' '))) trimmed.remove(0, 1);
    // Nothing was entered: whatever the box shows (a stored text its check
    // would refuse included) stays as the design holds it, unjudged. As a
    // passing check, this ends a refusal the next button press would drop.
    ClearRefusal();
    e.shownOnEntry.clear();
    e.entered = false;
    if (!shown.isEmpty() && box->text() != shown && box->text() == trimmed) box->setText(shown);
    return true;
}

void EntryGroup::StayIn(Entry& e) {
    // A check that ran while the box keeps the focus (a button's deferred
    // action, or a refusal) starts the box afresh: what it shows now is what
    // a later leave compares with.
    QLineEdit* box = e.box;
    if (!box || QApplication::focusWidget() != box) return;
    e.shownOnEntry = box->text();
    e.entered = true;
}

void EntryGroup::ShowAllStored() {
    for (Entry* e : entries_)
        if (e->kind == Entry::Number) ShowStored(e->box);
}

bool EntryGroup::Checking() {
    return EntryCheckDepth > 0;
}

void EntryGroup::Refocus(Entry& e) {
    QLineEdit* box = e.box;
    if (!box) return;
    // Getting the focus back selects the value, also when the focus arrives
    // only with the window's activation (after a message box).
    e.refocusPending = true;
    if (bringToFront_) bringToFront_();
    if (QWidget* w = box->window()) w->activateWindow();
    box->setFocus(Qt::OtherFocusReason);
    // A check run in place (a button's deferred action) refuses a box that
    // never lost the focus: no focus event comes, so select it here.
    if (QApplication::focusWidget() == box) {
        e.refocusPending = false;
        SelectAllText(box);
    }
}

bool EntryGroup::CheckNumber(Entry& e) {
    if (LeftUnchanged(e)) return true;
    CheckScope scope;
    const MessageSubject subject(Subject(e));
    const NumBox& c = e.num;
    QLineEdit* box = e.box;
    const bool inPlace = QApplication::focusWidget() == box;
    std::string text = TrimBlanks(TextOf(box));
    std::string stored = c.field ? *c.field : std::string();
    // A box left with the design's own text, as a step shows it, is judged
    // as the stored text is: zeros closing its decimals add none.
    if (c.field && text == TrimBlanks(stored)) text = WithoutClosingZeros(text);
    bool passed = false;
    {
        // The value's own messages name the box (by its label) themselves:
        // the subject adds only the window, so the box is named once.
        const MessageSubject named(Subject(e, true));
        passed = CheckValue(text, c.min, c.max, c.decimals, c.label);
    }
    if (passed && c.pairCheck) {
        const std::string refusal = c.pairCheck(text);
        if (!refusal.empty()) {
            MsgBox(refusal, MsgButtons::Ok, MsgIcon::Exclamation);
            passed = false;
        }
    }
    if (passed) {
        ClearRefusal();
        box->setText(QString::fromStdString(FormatNum(text, c.places, c.decimals)));
        // A box is left with the value it was shown with, in whatever form the
        // design holds it, as no change: only another value is stored, so
        // walking through a step rewrites nothing.
        const bool same = c.compareTrimmed ? SameValue(text, stored) : text == stored;
        if (!same) {
            DataChanged = 1;
            for (std::int16_t* flag : c.flags)
                if (flag) *flag = 1;
            if (c.field) {
                *c.field = TextOf(box);
                NoteEntryGiven(*c.field, *c.field);
            }
            if (c.onChanged) c.onChanged();
        }
        if (c.onAccepted) c.onAccepted();
        if (inPlace) StayIn(e);
        return true;
    }
    // Refused: the check has shown its message; the stored text returns as
    // the box showed it.
    box->setText(StoredText(e));
    e.justRefused = true;
    e.textRefused = box->text();
    QTimer::singleShot(0, this, [this, object = e.object] {
        if (Entry* refused = Find(object)) refused->justRefused = false;
    });
    // Every refused entry keeps the focus in its box, whatever the engineer
    // left it for: the value to put right is where the keys are.
    Refocus(e);
    if (c.onRefused) c.onRefused();
    if (inPlace) StayIn(e);
    return false;
}

bool EntryGroup::CheckName(Entry& e) {
    if (LeftUnchanged(e)) return true;
    CheckScope scope;
    const NameBox& c = e.name;
    QLineEdit* box = e.box;
    const bool inPlace = QApplication::focusWidget() == box;
    // The box shows, once left, exactly what the design file will hold.
    std::string text = cp932::AsStored(TextOf(box));
    if (text != TextOf(box)) box->setText(QString::fromStdString(text));
    if (c.unchangedLeftAlone && c.field) {
        if (text == *c.field) {
            ClearRefusal();
            return true;
        }
        DataChanged = 1;
    }
    bool cut = false;
    if (cp932::ByteCount(text) > c.maxBytes) {
        MsgBox(c.message, MsgButtons::Ok, MsgIcon::Exclamation);
        text = cp932::CutToBytes(text, c.maxBytes);
        box->setText(QString::fromStdString(text));
        cut = true;
    }
    if (c.field) {
        if (!c.anyChangeRaisesDataChanged && *c.field != text) DataChanged = 1;
        *c.field = text;
    }
    if (c.onStored) c.onStored();
    if (cut && c.refocusOnCut) {
        Refocus(e);
        if (inPlace) StayIn(e);
        return false;
    }
    ClearRefusal();
    if (inPlace) StayIn(e);
    return true;
}

bool EntryGroup::CheckBox(QLineEdit* box) {
    Entry* e = Find(box);
    if (!e || !e->box || suspended_) return true;
    switch (e->kind) {
        case Entry::Number:
            return CheckNumber(*e);
        case Entry::Name:
            return CheckName(*e);
    }
    return true;
}

bool EntryGroup::CommitPending(const QWidget* button) {
    if (EntryRefusalPending && button && g_refusalTaker == button) {
        // The press of this very button took the focus from an entry that
        // was refused: the action is dropped.
        ClearRefusal();
        return false;
    }
    if (Checking()) return false;
    Entry* e = Find(QApplication::focusWidget());
    if (!e && button) {
        // The window was behind, and the press reached the button before the
        // window's activation would have given the focus back to the box.
        for (Entry* away : entries_)
            if (away->away && away->box && away->box->window() == button->window()) {
                away->away = false;
                return CheckBox(away->box);
            }
    }
    if (!e) return true;
    if (!CheckBox(e->box)) return false;
    e->checkedInPlace = true;
    e->textChecked = e->box->text();
    return true;
}

bool EntryGroup::CommitEditedEntry(QWidget* window) {
    if (Checking()) return false;
    for (QWidget* candidate :
         {QApplication::focusWidget(), window ? window->focusWidget() : nullptr}) {
        auto* box = qobject_cast<QLineEdit*>(candidate);
        if (!box) continue;
        for (QWidget* w = box->parentWidget(); w; w = w->parentWidget()) {
            for (EntryGroup* g : w->findChildren<EntryGroup*>(Qt::FindDirectChildrenOnly)) {
                Entry* e = g->Find(box);
                if (!e || g->suspended_) continue;
                if (!g->CheckBox(box)) return false;
                // The focus-out that may follow need not check again.
                e->checkedInPlace = QApplication::focusWidget() == box;
                e->textChecked = box->text();
                return true;
            }
        }
    }
    return true;
}

namespace {

// Holds back the presses of one control while the group refuses them.
class PressGate : public QObject {
public:
    PressGate(EntryGroup* entries, QAbstractButton* control)
        : QObject(control), entries_(entries), control_(control) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type t = event->type();
        if (watched != control_ ||
            (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonDblClick))
            return QObject::eventFilter(watched, event);
        // The press has already moved the focus, and so run the check of the
        // box it left; the control's own handlers would act on the release.
        return entries_ && !entries_->CommitPending(control_);
    }

private:
    QPointer<EntryGroup> entries_;
    const QAbstractButton* control_;
};

}  // namespace

void EntryGroup::HoldAfterRefusal(QAbstractButton* control) {
    if (control) control->installEventFilter(new PressGate(this, control));
}

bool EntryGroup::RunDeferred(const std::function<void()>& action, const QWidget* button) {
    if (!CommitPending(button)) return false;
    if (action) action();
    return true;
}

void EntryGroup::Enter(Entry& e) {
    QLineEdit* box = e.box;
    if (!box) return;
    e.refocusPending = false;
    e.checkedInPlace = false;
    e.shownOnEntry = box->text();
    e.entered = true;
    e.selecting = true;
    SelectAllText(box);
    e.selecting = false;
}

bool EntryGroup::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)
        return QObject::eventFilter(watched, event);
    // A box being destroyed is no longer a line edit: it is left alone.
    auto* box = qobject_cast<QLineEdit*>(watched);
    Entry* e = box ? Find(box) : nullptr;
    if (!e) return QObject::eventFilter(watched, event);
    // Switching to another application or opening a menu (and coming back
    // from either) is neither leaving nor entering the box.
    auto* fe = static_cast<QFocusEvent*>(event);
    const bool windowSwitch =
        fe->reason() == Qt::ActiveWindowFocusReason || fe->reason() == Qt::PopupFocusReason;
    if (event->type() == QEvent::FocusIn) {
        e->away = false;
        if (windowSwitch && !e->refocusPending) return false;
        Enter(*e);
        return false;
    }
    e->away = windowSwitch;
    if (windowSwitch) return false;
    return Leave(*e, fe->reason());
}

bool EntryGroup::Leave(Entry& entry, Qt::FocusReason reason) {
    Entry* e = &entry;
    QLineEdit* box = e->box;
    if (!box) return false;
    // A message box of a check, and the refocus after it, move the focus too.
    if (Checking() || suspended_) return false;
    if (e->checkedInPlace && box->text() == e->textChecked) {
        e->checkedInPlace = false;
        return false;
    }
    e->checkedInPlace = false;
    if (e->justRefused && box->text().trimmed() == e->textRefused.trimmed()) return false;
    QPointer<QWidget> taker = QApplication::focusWidget();
    QPointer<QLineEdit> alive = box;
    const unsigned long shownBefore = ShownMessageCount();
    if (CheckBox(box)) {
        // The check told something in a box of its own, which the focus
        // left for while it was on its way to the next box (Tab): that box
        // gets it back with the window's activation, which enters nothing.
        // It is entered as the key meant, so that what is typed next
        // replaces its text: now, or when the activation comes.
        if (ShownMessageCount() != shownBefore && taker && taker.data() != box) {
            if (Entry* next = Find(taker.data()); next && next->box) {
                if (QApplication::focusWidget() == taker.data())
                    Enter(*next);
                else
                    next->refocusPending = true;
            }
        }
        // A press on a button took the focus and the accepted value's check
        // asked something: the message box took the release, so the press
        // would end in no click. The button is clicked once the press has
        // reached it, as the engineer meant.
        auto* button = qobject_cast<QAbstractButton*>(taker.data());
        if (button && reason == Qt::MouseFocusReason && ShownMessageCount() != shownBefore) {
            QPointer<QAbstractButton> pressed = button;
            QTimer::singleShot(0, button, [pressed] {
                if (!pressed || !pressed->isDown() || !pressed->isEnabled()) return;
                pressed->setDown(false);
                pressed->click();
            });
        }
        return false;
    }
    EntryRefusalPending = 1;
    g_refusalTaker = taker;
    // A refused box that has taken the focus back must not handle this stale
    // focus-out: it would drop the selection of the restored value.
    return alive && QApplication::focusWidget() == alive.data();
}

}  // namespace talvo
