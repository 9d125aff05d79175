/*
 * Wraps QTabBar so that any change of the current tab, whether from a click, a key or SetTab,
 * emits Click with the tab that was current before it; previous_ carries that tab from one change
 * to the next. The strip is a Tab stop only while it holds more than one tab. SwitchFromAnywhereIn
 * ties window-wide shortcuts to Step, which skips disabled tabs and wraps round both ends.
 */
#include "platform/tabstrip.h"

#include <QKeySequence>
#include <QShortcut>

namespace talvo {

TabStrip::TabStrip(const QStringList& captions, QWidget* parent) : QTabBar(parent) {
    setExpanding(false);
    setDrawBase(true);
    for (const QString& c : captions) addTab(c);
    // Seeds previous_ with the tab current once the captions are added (0, or -1 for an empty
    // list), so the first Click reports it.
    previous_ = currentIndex();
    // currentChanged is delivered directly: the handler runs inside SetTab.
    connect(this, &QTabBar::currentChanged, this, [this](int now) {
        const int before = previous_;
        previous_ = now;
        emit Click(before);
    });
}

void TabStrip::tabInserted(int index) {
    QTabBar::tabInserted(index);
    TakeFocusWhenSwitchable();
}

void TabStrip::tabRemoved(int index) {
    QTabBar::tabRemoved(index);
    TakeFocusWhenSwitchable();
}

void TabStrip::TakeFocusWhenSwitchable() {
    setFocusPolicy(count() > 1 ? Qt::TabFocus : Qt::NoFocus);
}

void TabStrip::SwitchFromAnywhereIn(QWidget* window) {
    const std::pair<QKeySequence, int> keys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1},
    };
    for (const auto& [key, step] : keys) {
        auto* shortcut = new QShortcut(key, window);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, step = step] {
            if (isEnabled() && isVisible()) Step(step);
        });
    }
}

void TabStrip::Step(int step) {
    const int n = count();
    int tab = currentIndex();
    // At most n tries, so a strip whose tabs are all disabled stays where it is; an empty strip
    // skips the loop and never takes a modulo by zero.
    for (int tried = 0; tried < n; ++tried) {
        // Adding n before the second modulo keeps a backward step in range: at tab 0 of 3 with
        // step -1, (-1 % 3 + 3) % 3 = 2.
        tab = ((tab + step) % n + n) % n;
        if (isTabEnabled(tab)) {
            SetTab(tab);
            return;
        }
    }
}

}  // namespace talvo
