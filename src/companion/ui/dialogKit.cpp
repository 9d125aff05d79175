#include "companion/ui/dialogKit.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "platform/formkit.h"

namespace talvo::companion {

namespace {

// A button that shows when it holds the focus: a dotted frame inside its
// edge. The style draws a default button alike with the focus and without
// it, so OK, the default of its dialog, would never show that Space and
// Return are about to press it.
class MarkedButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override {
        QPushButton::paintEvent(event);
        if (!hasFocus()) return;
        QPainter p(this);
        p.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
        p.drawRect(rect().adjusted(4, 4, -5, -5));
    }
};

}  // namespace

QPushButton* Button(const QString& text, QWidget* parent) {
    auto* b = new MarkedButton(text, parent);
    b->setAutoDefault(false);
    return b;
}

QPushButton* DefaultingButton(const QString& text, QWidget* parent) {
    auto* b = new MarkedButton(text, parent);
    b->setAutoDefault(true);
    return b;
}

QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* b : buttons) row->addWidget(b);
    return row;
}

QLabel* UnitLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    EnlargeSmallLetterUnit(label);
    return label;
}

bool DropEscape(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape) return false;
    event->accept();
    return true;
}

bool DropHeldReturn(const QKeyEvent* event) {
    return event->isAutoRepeat() &&
           (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter);
}

}  // namespace talvo::companion
