#include "platform/toolbarmenu.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPointer>

namespace talvo {

namespace {

// Esc on a menu of the bar opened with the mouse closes it as a click
// elsewhere does: the keyboard goes back to the control it left (the box of
// a step being typed into), where Tab and the Alt keys of the window work
// at once. The toolkit would leave the bar holding the keyboard, its title
// lit, until a second Esc or a click, and the engineer, whose eyes are on
// the window below, would find the keys doing nothing. A menu opened from
// the keyboard (its Alt key, or Alt and the arrows) keeps the toolkit's
// way: Esc steps back to the bar, as the keys that opened it went.
class MouseMenuEsc : public QObject {
public:
    static constexpr char kName[] = "talvoMouseMenuEsc";

    explicit MouseMenuEsc(QMenuBar* bar) : QObject(bar) {
        setObjectName(QLatin1String(kName));
        bar->installEventFilter(this);
    }

    void Watch(QMenu* menu) {
        menus_.append(menu);
        menu->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
                if (watched == parent()) byMouse_ = true;
                break;
            case QEvent::Shortcut:
                if (watched == parent()) byMouse_ = false;
                break;
            case QEvent::KeyPress: {
                if (watched == parent()) {
                    byMouse_ = false;
                    break;
                }
                const auto* key = static_cast<const QKeyEvent*>(event);
                auto* menu = qobject_cast<QMenu*>(watched);
                if (byMouse_ && menu && menus_.contains(menu) && key->key() == Qt::Key_Escape &&
                    key->modifiers() == Qt::NoModifier) {
                    menu->hide();
                    return true;
                }
                break;
            }
            default:
                break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QList<QPointer<QMenu>> menus_;
    // The bar's menus are being walked with the mouse, opened by a click on it.
    bool byMouse_ = false;
};

// The one watcher of a bar.
MouseMenuEsc* EscOf(QMenuBar* bar) {
    QObject* esc =
        bar->findChild<QObject*>(QLatin1String(MouseMenuEsc::kName), Qt::FindDirectChildrenOnly);
    return esc ? static_cast<MouseMenuEsc*>(esc) : new MouseMenuEsc(bar);
}

}  // namespace

ToolbarMenu::ToolbarMenu(QWidget* owner) : QObject(owner), owner_(owner) {}

QAction* ToolbarMenu::Create(const QString& id, const QString& caption) {
    if (QAction* existing = Tool(id)) return existing;
    auto* action = new QAction(caption, owner_);
    action->setObjectName(id);
    // A tool without a picture shows its caption on the toolbar as well.
    action->setIconVisibleInMenu(true);
    connect(action, &QAction::triggered, this, [this, id] { emit ToolClick(id); });
    tools_.insert(id, action);
    return action;
}

QAction* ToolbarMenu::AddTool(const QString& id, const QString& caption) {
    return Create(id, caption);
}

QMenu* ToolbarMenu::AddMenu(QMenuBar* bar, const QString& id, const QString& caption) {
    auto* menu = new QMenu(caption, owner_);
    menu->setObjectName(id);
    menu->menuAction()->setObjectName(id);
    tools_.insert(id, menu->menuAction());
    if (bar) {
        bar->addMenu(menu);
        EscOf(bar)->Watch(menu);
    }
    return menu;
}

QMenu* ToolbarMenu::AddSubMenu(QMenu* parent, const QString& id, const QString& caption) {
    QMenu* menu = AddMenu(nullptr, id, caption);
    if (parent) parent->addMenu(menu);
    return menu;
}

QMenu* ToolbarMenu::AddPopup(const QString& id, const QString& caption) {
    return AddMenu(nullptr, id, caption);
}

QAction* ToolbarMenu::AddItem(QMenu* menu, const QString& id, const QString& caption) {
    QAction* action = Create(id, caption);
    if (menu) menu->addAction(action);
    return action;
}

QAction* ToolbarMenu::AddButton(QToolBar* bar, const QString& id, const QString& caption) {
    QAction* action = Create(id, caption);
    if (bar) bar->addAction(action);
    return action;
}

QAction* ToolbarMenu::Tool(const QString& id) const {
    return tools_.value(id, nullptr);
}

void ToolbarMenu::SetEnabled(const QString& id, bool enabled) {
    if (QAction* a = Tool(id)) a->setEnabled(enabled);
}

bool ToolbarMenu::Enabled(const QString& id) const {
    QAction* a = Tool(id);
    return a && a->isEnabled();
}

void ToolbarMenu::SetVisible(const QString& id, bool visible) {
    if (QAction* a = Tool(id)) a->setVisible(visible);
}

bool ToolbarMenu::Visible(const QString& id) const {
    QAction* a = Tool(id);
    return a && a->isVisible();
}

void ToolbarMenu::SetCaption(const QString& id, const QString& caption) {
    if (QAction* a = Tool(id)) a->setText(caption);
}

QString ToolbarMenu::Caption(const QString& id) const {
    QAction* a = Tool(id);
    return a ? a->text() : QString();
}

void ToolbarMenu::SetPicture(const QString& id, const QIcon& picture) {
    if (QAction* a = Tool(id)) a->setIcon(picture);
}

QIcon ToolbarMenu::Picture(const QString& id) const {
    QAction* a = Tool(id);
    return a ? a->icon() : QIcon();
}

void ToolbarMenu::Click(const QString& id) {
    QAction* a = Tool(id);
    if (a && a->isEnabled() && a->isVisible()) a->trigger();
}

}  // namespace talvo
