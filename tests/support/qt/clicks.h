// Driving windows as a person does: a click on the button that stands for a
// tool, and acting inside a modal window once it is up.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <functional>

namespace talvo::test {

// Clicks the button of `tool` on `bar` with the mouse. The button must be on
// the bar where it can be seen (not folded away, not disabled); a tool without
// a button fails the test.
inline void ClickToolButton(QToolBar* bar, QAction* tool) {
    ASSERT_NE(tool, nullptr);
    QWidget* button = bar->widgetForAction(tool);
    ASSERT_NE(button, nullptr) << tool->text().toStdString();
    ASSERT_TRUE(button->isVisible()) << tool->text().toStdString();
    ASSERT_TRUE(button->isEnabled()) << tool->text().toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
}

// The middle of a part of a child window's caption (its label, the restore
// or minimise button of a window or of its icon), as the style lays it out,
// in the child window's own coordinates.
inline QPoint CaptionPart(QMdiSubWindow* sub, QStyle::SubControl part) {
    QStyleOptionTitleBar opt;
    opt.initFrom(sub);
    opt.subControls = QStyle::SC_All;
    opt.titleBarFlags = sub->windowFlags();
    opt.titleBarState = sub->windowState();
    const int height = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &opt, sub);
    opt.rect = QRect(0, 0, sub->width(), sub->isMinimized() ? sub->height() : height);
    return sub->style()->subControlRect(QStyle::CC_TitleBar, &opt, part, sub).center();
}

// Runs `act` on the modal window of type T as soon as it is the active modal
// window. Modal windows run their own event loop, so a test that opens one
// acts from inside it through this.
template <class T>
void WhenModal(std::function<void(T*)> act) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(w);
        }
    });
    timer->start();
}

}  // namespace talvo::test
