// Alt with a key that is no mnemonic types nothing into the companion's
// grids, whether it opens a cell or lands in one being typed; Alt with a
// mnemonic still presses its button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "companion/study.h"
#include "companion/ui/frmResult.h"
#include "shell/tables.h"
#include "support/qt/grid_typing.h"
#include "support/scripted_messages.h"

namespace talvo::companion {
namespace {

TEST(CompanionAltKeys, AltWithAKeyThatIsNoMnemonicTypesNothingIntoACell) {
    InitAllTables();
    InitCompanion();
    auto window = std::make_unique<FrmResult>();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    test::Pump();
    test::ScriptedMessages messages;  // none expected
    const auto slip = [&] {
        for (Qt::Key key : {Qt::Key_Q, Qt::Key_J, Qt::Key_3}) {
            QTest::keyClick(window->windowHandle(), key, Qt::AltModifier);
            test::Pump();
        }
    };
    // On a chosen cell: no editor opens, the cell keeps its text.
    test::ClickCell(window->sprFrame, 1, 2);
    const QString shown = window->sprFrame->TextAt(1, 2);
    slip();
    EXPECT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
    EXPECT_EQ(window->sprFrame->TextAt(1, 2), shown);
    // In a cell being typed: the text stays as typed, and is stored so.
    test::TypeIntoCell(window->sprFrame, 1, 2, "2.5");
    slip();
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text().toStdString(), "2.5");
    test::PressKey(Qt::Key_Return);
    EXPECT_EQ(PatSpanTate[0], "2.5");
    // 円弧形(&C) is a mnemonic: it still chooses the shape.
    ASSERT_FALSE(window->optShape[1]->isChecked());
    QTest::keyClick(window->windowHandle(), Qt::Key_C, Qt::AltModifier);
    QTest::qWait(150);  // the button is shown pressed a moment first
    test::Pump();
    EXPECT_TRUE(window->optShape[1]->isChecked());
}

}  // namespace
}  // namespace talvo::companion
