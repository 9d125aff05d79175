#include "shell/windows/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSessionManager>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "platform/desktop.h"
#include "platform/entryboxes.h"
#include "platform/formkit.h"
#include "platform/mdichild.h"
#include "platform/qtfiledialog.h"
#include "platform/stepform.h"
#include "platform/toolbarmenu.h"
#include "shell/design.h"
#include "shell/filecommands.h"
#include "shell/globals.h"
#include "shell/message.h"
#include "shell/numtext.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "shell/stepchain.h"
#include "shell/toolids.h"
#include "shell/windows/FileCommands.h"

namespace talvo {

namespace {

MainFrame* g_main = nullptr;

// The maker's web address is not known to the program: the command asks its
// question and opens nothing.
const std::string kMakerAddress;

const char* const kSettingsTools[] = {kToolRebarStandard, kToolSnowDepth, kToolForceFormulas,
                                      kToolStirrups, kToolRebarCount};

}  // namespace

namespace {

std::map<std::string, std::function<void()>>& DialogRegistry() {
    static std::map<std::string, std::function<void()>> registry;
    return registry;
}

std::function<void(int)>& PrintRegistry() {
    static std::function<void(int)> command;
    return command;
}

}  // namespace

std::function<void()> RegisterDialogCommand(const std::string& toolId,
                                            std::function<void()> showModal) {
    std::function<void()> previous = std::move(DialogRegistry()[toolId]);
    if (showModal)
        DialogRegistry()[toolId] = std::move(showModal);
    else
        DialogRegistry().erase(toolId);
    return previous;
}

std::function<void(int)> RegisterPrintCommand(std::function<void(int)> printResult) {
    return std::exchange(PrintRegistry(), std::move(printResult));
}

namespace {

// The keys that move among the windows of the workspace: Ctrl+Tab and
// Ctrl+F6 make the next window active, with Shift the one before, in the
// order of the chain; a window made active so takes the focus where it left
// it, or where a step shown by its buttons takes it. They always leave a
// working window: one that is an icon is restored, as a step restored by
// hand (the step it replaces goes to its icon), and Return on an icon that
// holds the focus restores it too. A window that
// switches its own sets or pages with Ctrl+Tab takes it first, through its
// shortcuts.
class WindowSwitchKeys : public QObject {
public:
    explicit WindowSwitchKeys(QMdiArea* area) : QObject(area), area_(area) {
        qApp->installEventFilter(this);
        // The workspace would take the keys for its own window switching,
        // which leaves the focus nowhere: this filter stays in front of its.
        connect(area, &QMdiArea::subWindowActivated, this,
                [this] { qApp->installEventFilter(this); });
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
            if (!old) return;
            for (QMdiSubWindow* sub : area_->subWindowList())
                if (sub->isAncestorOf(old) && !(now && sub->isAncestorOf(now))) left_[sub] = old;
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        auto* w = static_cast<QWidget*>(watched);
        if (w != area_ && !area_->isAncestorOf(w)) return QObject::eventFilter(watched, event);
        const Qt::KeyboardModifiers mods =
            key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && mods == Qt::NoModifier) {
            auto* icon = qobject_cast<QMdiSubWindow*>(w);
            if (icon && icon->isMinimized()) {
                Restore(icon);
                return true;
            }
            return QObject::eventFilter(watched, event);
        }
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        const bool f6 = key->key() == Qt::Key_F6;
        if (!(tab || f6) || !(mods & Qt::ControlModifier) || (mods & Qt::AltModifier))
            return QObject::eventFilter(watched, event);
        Switch(key->key() == Qt::Key_Backtab || (mods & Qt::ShiftModifier));
        return true;
    }

private:
    void Switch(bool back) {
        QMdiSubWindow* now = area_->activeSubWindow();
        if (back)
            area_->activatePreviousSubWindow();
        else
            area_->activateNextSubWindow();
        QMdiSubWindow* target = area_->activeSubWindow();
        if (!target || target == now) return;
        if (target->isMinimized()) {
            Restore(target);
            return;
        }
        FocusWhereLeft(target);
    }

    // The icon restored as by its restore button: a step restored so is the
    // one step shown, with the focus where it was left or on its opening
    // control.
    void Restore(QMdiSubWindow* icon) {
        const QPointer<QMdiSubWindow> sub = icon;
        sub->showNormal();
        if (!sub) return;
        area_->setActiveSubWindow(sub);
        FocusWhereLeft(sub);
    }

    void FocusWhereLeft(QMdiSubWindow* target) {
        const QPointer<QWidget> left = left_.value(target);
        if (left && left->isEnabled() && left->isVisible() && target->isAncestorOf(left))
            left->setFocus(Qt::OtherFocusReason);
        else if (target->isMinimized())
            target->setFocus(Qt::OtherFocusReason);
        // A step opens as its buttons and its icon open it: a box left holds
        // the focus, but a navigation button left (the one that went on, or
        // one the focus fell to as the step became an icon) gives it to the
        // step's first box.
        if (auto* step = qobject_cast<StepForm*>(target->widget())) step->TakeOpeningFocus();
    }

    QMdiArea* area_;
    // The control each window had the focus in when the focus left it.
    QHash<const QObject*, QPointer<QWidget>> left_;
};

}  // namespace

MainFrame::MainFrame(QWidget* parent) : QMainWindow(parent) {
    g_main = this;
    setObjectName("MainFrame");
    mdi_ = new QMdiArea(this);
    // A step window larger than the workspace can be scrolled into view, its
    // navigation buttons included.
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdi_);
    // An icon made the active window holds the focus itself: otherwise the
    // keyboard falls out of the workspace and no key reaches its windows.
    connect(mdi_, &QMdiArea::subWindowActivated, this, [](QMdiSubWindow* sub) {
        if (!sub || !sub->isMinimized()) return;
        const QWidget* focus = QApplication::focusWidget();
        if (focus == sub || (focus && sub->isAncestorOf(focus))) return;
        sub->setFocus(Qt::OtherFocusReason);
    });
    switchKeys_ = new WindowSwitchKeys(mdi_);
    tools_ = new ToolbarMenu(this);
    BuildTools();
    connect(tools_, &ToolbarMenu::ToolClick, this, &MainFrame::ToolClick);
    steps_ = new StepManager(this, this);
    for (const auto& [id, command] : DialogRegistry()) SetDialogCommand(id, command);
    if (PrintRegistry()) SetPrintCommand(PrintRegistry());
    endProcess_ = [] { QCoreApplication::exit(0); };
    // The end of the desktop session closes the window as the close box
    // does, with its questions while the session manager lets the program
    // ask; a refused close keeps the session going.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        const bool mayAsk = manager.allowsInteraction();
        const bool ended = EndOfSession(mayAsk);
        if (mayAsk) {
            if (!ended) manager.cancel();
            manager.release();
        }
    });
    LoadSetup();
}

MainFrame::~MainFrame() {
    // The chain's windows live in the MDI area: close them while the manager
    // and the area still exist.
    delete steps_;
    steps_ = nullptr;
    // The windows that go with the area move the focus as they go; the
    // switch keys would then read an area that is no longer one.
    delete switchKeys_;
    switchKeys_ = nullptr;
    if (g_main == this) g_main = nullptr;
}

MainFrame* MainFrame::Instance() {
    return g_main;
}

// ---- Hourglass ----

MainFrame::Hourglass::Hourglass() {
    if (g_main) {
        if (g_main->busy_++ == 0) g_main->setCursor(Qt::WaitCursor);
        held_ = true;
    }
}
MainFrame::Hourglass::~Hourglass() {
    Release();
}
void MainFrame::Hourglass::Release() {
    if (!held_) return;
    held_ = false;
    if (g_main && --g_main->busy_ == 0) g_main->unsetCursor();
}

// ---- The tools ----

void MainFrame::BuildTools() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("メニュー(Menu)");

    QMenu* file = tools_->AddMenu(bar, QStr(kMenuFile), QStr("ファイル(&F)"));
    tools_->AddItem(file, QStr(kToolNew), QStr("新規作成(&N)"));
    tools_->AddItem(file, QStr(kToolOpen), QStr("ファイルを開く(&O)..."));
    tools_->AddItem(file, QStr(kToolClose), QStr("ファイルを閉じる(&C)"));
    file->addSeparator();
    tools_->AddItem(file, QStr(kToolSave), QStr("上書き保存(&S)"));
    tools_->AddItem(file, QStr(kToolSaveAs), QStr("名前を付けて保存(&A)..."));
    file->addSeparator();
    QMenu* print = tools_->AddSubMenu(file, QStr(kToolPrint), QStr("印刷(&P)..."));
    tools_->AddItem(print, QStr(kToolPrintShort), QStr("簡易印刷(&Y)"));
    tools_->AddItem(print, QStr(kToolPrintFull), QStr("全項印刷(&Z)"));
    file->addSeparator();
    for (int n = 1; n <= 4; ++n) {
        tools_->AddItem(file, QStr(kToolRecentPrefix) + QString::number(n),
                        QStr("最近使ったファイル%1").arg(n));
    }
    file->addSeparator();
    tools_->AddItem(file, QStr(kToolExit), QStr("タルヴォ－SI の終了(&X)"));

    QMenu* standard = tools_->AddMenu(bar, QStr(kMenuStandards), QStr("規格(&T)"));
    tools_->AddItem(standard, QStr(kToolRebarStandard), QStr("異形鉄筋の規格(&I)..."));

    QMenu* settings = tools_->AddMenu(bar, QStr(kMenuSettings), QStr("設定(&S)"));
    tools_->AddItem(settings, QStr(kToolSnowDepth), QStr("設計積雪深の設定(&Y)..."));
    tools_->AddItem(settings, QStr(kToolForceFormulas), QStr("Mmax・Smax 算出式(S)..."));
    tools_->AddItem(settings, QStr(kToolStirrups), QStr("スターラップの設定(&R)..."));
    tools_->AddItem(settings, QStr(kToolRebarCount), QStr("主鉄筋本数の算出条件(M)..."));

    QMenu* window = tools_->AddMenu(bar, QStr(kMenuWindow), QStr("ウィンドウ(&W)"));
    tools_->AddItem(window, QStr(kToolArrangeIcons), QStr("アイコンの整列(&I)"));
    window->addSeparator();
    for (int n = 1; n <= 15; ++n) {
        tools_->AddItem(window, QStr(kToolStepIconPrefix) + QString::number(n),
                        QStr("アイコン%1").arg(n));
    }

    QMenu* help = tools_->AddMenu(bar, QStr(kMenuHelp), QStr("ヘルプ(&H)"));
    tools_->AddItem(help, QStr(kToolHelpContents), QStr("目次(&C)"));
    tools_->AddItem(help, QStr(kToolHelpSearch), QStr("キーワードで検索(&S)..."));
    help->addSeparator();
    tools_->AddItem(help, QStr(kToolHomePage), QStr("クオラのホームページへ(&G)"));
    help->addSeparator();
    tools_->AddItem(help, QStr(kToolVersion), QStr("バージョン情報(&A)..."));

    QMenu* popup = tools_->AddPopup(QStr(kPopupPrint), QStr("ポップアップ印刷"));
    tools_->AddItem(popup, QStr(kToolPrintShort));
    tools_->AddItem(popup, QStr(kToolPrintFull));

    QToolBar* toolbar = addToolBar(QStr("標準(Standard)"));
    toolbar->setObjectName("標準(Standard)");
    toolbar->setMovable(false);
    tools_->AddButton(toolbar, QStr(kToolNew));
    tools_->AddButton(toolbar, QStr(kToolOpen));
    tools_->AddButton(toolbar, QStr(kToolSave));
    toolbar->addSeparator();
    tools_->AddButton(toolbar, QStr(kToolArrangeIcons));
    toolbar->addSeparator();
    toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    QStyle* s = style();
    tools_->SetPicture(QStr(kToolNew), s->standardIcon(QStyle::SP_FileIcon));
    tools_->SetPicture(QStr(kToolOpen), s->standardIcon(QStyle::SP_DialogOpenButton));
    tools_->SetPicture(QStr(kToolSave), s->standardIcon(QStyle::SP_DialogSaveButton));
    tools_->SetPicture(QStr(kToolArrangeIcons), s->standardIcon(QStyle::SP_FileDialogListView));

    // Tools that exist with a caption and have no command.
    tools_->AddTool(QStr(kToolStart), QStr("検討開始(&S)"));
    tools_->AddTool(QStr(kToolResults), QStr("結果画面(&A)"));
    tools_->AddTool(QStr(kToolBegin), QStr("初期画面(&I)"));
    tools_->AddTool(QStr(kToolBack), QStr("前画面へ(&B)"));
    tools_->AddTool(QStr(kToolNext), QStr("次画面へ(&N)"));

    // The settings dialogs come with their own windows; until one is given
    // (SetDialogCommand) its tool cannot be chosen.
    for (const char* id : kSettingsTools) tools_->SetEnabled(QStr(id), false);
    // Likewise the print commands until the print command is given
    // (SetPrintCommand); the print menu itself is the results window's to
    // enable.
    tools_->SetEnabled(QStr(kToolPrint), false);
    for (const char* id : {kToolPrintShort, kToolPrintFull}) tools_->SetEnabled(QStr(id), false);
}

void MainFrame::SetToolEnabled(const std::string& id, bool enabled) {
    tools_->SetEnabled(id, enabled);
}

void MainFrame::ShowRecentTools() {
    const int n = RecentEntries();
    for (int i = 1; i <= 4; ++i) {
        const std::string id = kToolRecentPrefix + std::to_string(i);
        if (i <= n) {
            tools_->SetCaption(id, RecentCaption(i, RecentFile[i]));
            tools_->SetVisible(id, true);
        } else {
            tools_->SetVisible(id, false);
        }
    }
}

void MainFrame::SetDialogCommand(const std::string& id, std::function<void()> showModal) {
    dialogs_[id] = std::move(showModal);
    tools_->SetEnabled(id, static_cast<bool>(dialogs_[id]));
}

void MainFrame::SetPrintCommand(std::function<void(int)> printResult) {
    printResult_ = std::move(printResult);
    for (const char* id : {kToolPrintShort, kToolPrintFull})
        tools_->SetEnabled(QStr(id), static_cast<bool>(printResult_));
}

bool MainFrame::RunPrintCommand(int mode) {
    if (!printResult_) return false;
    Hourglass busy;
    // The print menu belongs to the results window, which enables it only
    // while its print rows are chosen: after the print it is given back as
    // it was, never switched on for a design with nothing to print.
    const QString menu = QStr(kToolPrint);
    const bool wasEnabled = tools_->Enabled(menu);
    tools_->SetEnabled(menu, false);
    // A copy: the command may replace itself while it runs.
    const std::function<void(int)> command = printResult_;
    command(mode);
    tools_->SetEnabled(menu, wasEnabled);
    return true;
}

void MainFrame::SetEndProcess(std::function<void()> endProcess) {
    endProcess_ = std::move(endProcess);
}

// ---- Caption ----

void MainFrame::SetCaption(const std::string& caption) {
    setWindowTitle(QString::fromStdString(caption));
}
std::string MainFrame::Caption() const {
    return windowTitle().toStdString();
}

// ---- The dispatch ----

bool MainFrame::CommitEdits() {
    QMdiSubWindow* active = mdi_->activeSubWindow();
    return EntryGroup::CommitEditedEntry(active ? active->widget() : nullptr);
}

void MainFrame::ToolClick(const QString& qid) {
    const std::string id = qid.toStdString();
    // A command that saves, opens, closes, starts anew, prints or shows
    // another step takes the value being typed first, as leaving its box
    // would; a refused value stops the command. Ending the program does so
    // in closeEvent.
    const bool takesTheDesign = id == kToolNew || id == kToolOpen || id == kToolClose ||
                                id == kToolSave || id == kToolSaveAs || id == kToolPrintShort ||
                                id == kToolPrintFull || qid.startsWith(QStr(kToolRecentPrefix)) ||
                                qid.startsWith(QStr(kToolStepIconPrefix));
    if (takesTheDesign && !CommitEdits()) return;
    if (id == kToolNew) {
        NewDesign();
    } else if (id == kToolOpen) {
        OpenDesign();
    } else if (id == kToolClose) {
        CloseCommand();
    } else if (id == kToolSave) {
        SaveDesign();
    } else if (id == kToolSaveAs) {
        SaveDesignAs();
    } else if (id == kToolPrintShort || id == kToolPrintFull) {
        RunPrintCommand(id == kToolPrintShort ? 0 : 1);
    } else if (id == kToolExit) {
        close();
    } else if (dialogs_.count(id) != 0 ||
               std::find(std::begin(kSettingsTools), std::end(kSettingsTools), id) !=
                   std::end(kSettingsTools)) {
        auto it = dialogs_.find(id);
        if (it != dialogs_.end() && it->second) it->second();
    } else if (id == kToolArrangeIcons) {
        Hourglass busy;
        tools_->SetEnabled(QStr(kToolArrangeIcons), false);
        steps_->RebuildChain();
        tools_->SetEnabled(QStr(kToolArrangeIcons), true);
    } else if (id == kToolHelpContents) {
        ShowHelpContents(HelpPath);
    } else if (id == kToolHelpSearch) {
        ShowHelpKeywordSearch(HelpPath);
    } else if (id == kToolHomePage) {
        if (MsgBox("クオラのホームページにアクセスしますか？", MsgButtons::YesNo,
                   MsgIcon::Question) == MsgResult::Yes) {
            OpenWebPage(kMakerAddress);
        }
    } else if (id == kToolVersion) {
        ShowVersionDialog();
    } else if (qid.startsWith(QStr(kToolStepIconPrefix))) {
        steps_->ShowStep(static_cast<int>(NumVal(qid.mid(7).toStdString())));
    } else if (qid.startsWith(QStr(kToolRecentPrefix))) {
        OpenRecentFile(static_cast<int>(NumVal(qid.mid(12).toStdString())));
    }
    // Any other tool has no command.
}

void MainFrame::ShowVersionDialog() {
    // A fixed box: it takes the size that holds its texts in whatever face
    // the desktop gives, and can be neither shrunk nor maximised over them.
    QDialog dlg(this, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    dlg.setObjectName("FVersion");
    dlg.setWindowTitle(QStr("バージョン情報"));
    auto* box = new QVBoxLayout(&dlg);
    box->setSizeConstraint(QLayout::SetFixedSize);
    box->setContentsMargins(18, 16, 18, 12);
    box->setSpacing(12);
    // Each text keeps a little room round it: the glyphs of a bold or a
    // Japanese face reach past the line height the face reports.
    const auto text = [&dlg](const QString& s) {
        auto* label = new QLabel(s, &dlg);
        label->setMargin(2);
        return label;
    };
    auto* top = new QHBoxLayout;
    top->setSpacing(16);
    auto* icon = new QLabel(&dlg);
    icon->setPixmap(windowIcon().isNull()
                        ? style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(32, 32)
                        : windowIcon().pixmap(32, 32));
    top->addWidget(icon, 0, Qt::AlignTop);
    auto* names = new QVBoxLayout;
    names->setSpacing(4);
    QLabel* title = text(QStr("タルヴォ－ＳＩ"));
    QFont f = title->font();
    f.setPointSizeF(f.pointSizeF() * 1.5);
    f.setBold(true);
    title->setFont(f);
    names->addWidget(title);
    names->addWidget(text(QStr("Talvo-SI  Version 1.07")));
    top->addLayout(names, 1);
    box->addLayout(top);
    box->addWidget(
        text(QStr("このプログラムは著作権法により保護されています。\n"
                  "このプログラムの全部または一部を無断で複製、配布することを禁じます。")));
    auto* ok = new QPushButton(QStr("OK"), &dlg);
    ok->setObjectName("Command3D1");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, &dlg, &QDialog::accept);
    box->addWidget(ok, 0, Qt::AlignRight);
    dlg.exec();
}

// ---- Child windows ----

void MainFrame::PlaceStepWindow(QWidget* window, int widthTwips, int heightTwips) {
    QWidget* target = SubWindowOf(window);
    PlaceTwips(target ? target : window, StepLeft, StepTop, widthTwips, heightTwips);
}

void MainFrame::ShowSelectStep() {
    if (!select_) {
        // Loaded afresh each time it is shown, so every showing runs its load.
        StandaloneStep* w = CreateStandaloneStep(kSelectWindow);
        if (!w) return;
        auto* sub = new QMdiSubWindow;
        sub->setWidget(w);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        mdi_->addSubWindow(sub);
        select_ = w;
        selectSub_ = sub;
        w->Load();
    }
    selectSub_->showNormal();
    selectSub_->show();
    mdi_->setActiveSubWindow(selectSub_);
}

void MainFrame::UnloadSelectStep() {
    if (!selectSub_) return;
    QMdiSubWindow* sub = selectSub_;
    select_ = nullptr;
    selectSub_ = nullptr;
    // The unload may come from one of the window's own handlers: the window
    // goes from the screen now and is deleted once that handler has returned.
    sub->hide();
    mdi_->removeSubWindow(sub);
    sub->deleteLater();
}

void MainFrame::CloseStepChain() {
    steps_->CloseSteps();
}

void MainFrame::ResetStepPosition() {
    StepLeft = 0;
    StepTop = 0;
}

FileChoice MainFrame::RunFileDialog(int action) {
    // Both dialogs open where the design is kept, or for an untitled one
    // where the engineer last kept one or keeps documents, also after a
    // restart, when the current folder is wherever the program was started
    // from (the program's own folder, from a desktop's menu). A save
    // proposes the design's name.
    const DialogPlace place = DesignDialogPlace(CurrentFile, DocumentsFolder());
    CMDialog1.InitDir = place.folder;
    CMDialog1.FileName = action == 2 ? place.fileName : "";
    CMDialog1.DefaultExt = kDesignExt;
    CMDialog1.Filter = kDesignFilter;
    CMDialog1.FilterIndex = 1;
    // Hidden read-only box. The save dialog asks before a chosen name
    // replaces an existing file: a design saved over another by a slip is
    // lost for good. The overwrite save of a named design shows no dialog
    // and asks nothing.
    CMDialog1.Flags = CommonDialog::kHideReadOnly;
    if (action == 2) CMDialog1.Flags |= CommonDialog::kOverwritePrompt;
    CMDialog1.CancelError = true;
    CMDialog1.SetAction(action);
    if (CMDialog1.Cancelled() || CMDialog1.FileName.empty()) return {};
    return FileChoice{true, CMDialog1.FileName};
}

// ---- Load, close request and unload ----

void MainFrame::LoadSetup() {
    PlaceFromSettings();
    for (const char* id : {kToolClose, kToolSave, kToolSaveAs, kToolArrangeIcons}) {
        tools_->SetEnabled(QStr(id), false);
    }
    ClickPending = 0;
    RecalcKusabi = RecalcLoad = RecalcForce = RecalcAnchorBar = 0;
    InitDesignData();
    StandardTab = 0;
    ResetStepPosition();
    TargetFile.clear();
    CurrentFile = kUntitled;
    SetCaption(PlainCaption(CurrentFile));
    ShowSelectStep();
    DataChanged = 0;
    for (int i = 1; i <= 15; ++i) tools_->SetVisible(StepIconId(i), false);
    ShowRecentTools();
}

namespace {

// The part of the primary screen a window may take (without the desktop's
// panels).
QRect AvailableScreen() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

// `r` moved, and where it is larger shrunk, so that with the frame round it
// it lies whole inside `area`.
QRect KeptInside(QRect r, const QRect& area, const QMargins& frame) {
    const QRect room = area.marginsRemoved(frame);
    r.setWidth(std::clamp(r.width(), 1, std::max(1, room.width())));
    r.setHeight(std::clamp(r.height(), 1, std::max(1, room.height())));
    r.moveLeft(
        std::clamp(r.left(), room.left(), std::max(room.left(), room.right() + 1 - r.width())));
    r.moveTop(
        std::clamp(r.top(), room.top(), std::max(room.top(), room.bottom() + 1 - r.height())));
    return r;
}

}  // namespace

// The settings file keeps the window's inner rectangle (inside the frame):
// what is stored at exit is restored exactly at the next start, whatever
// frame the desktop draws around it and whenever it draws it. A place kept
// on a larger screen comes back inside this one.
void MainFrame::PlaceFromSettings() {
    const QRect area = AvailableScreen();
    QRect r;
    if (WinWidth <= 0 || WinHeight <= 0) {
        r = QRect(QPoint(0, 0), FirstStartSize(area));
        r.moveCenter(area.center());
    } else {
        r = TwipsToPixels(WinLeft, WinTop, WinWidth, WinHeight);
    }
    setGeometry(KeptInside(r, area, FrameMargins()));
}

QSize MainFrame::FirstStartSize(const QRect& available) const {
    // The workspace: a step window whole at its place and, below it, the
    // icons of the longest chain (every step but the one shown).
    const QRect step =
        TwipsToPixels(StepLeft, StepTop, StepForm::kWidthTwips, StepForm::kHeightTwips);
    std::size_t longest = 0;
    for (int type = 0; type <= 4; ++type)
        longest = std::max(longest, StepChain(type, false).size());
    const int iconWidth = std::max(1, style()->pixelMetric(QStyle::PM_MdiSubWindowMinimizedWidth));
    const int iconHeight = std::max(1, style()->pixelMetric(QStyle::PM_TitleBarHeight));
    const int workWidth = std::max(step.right() + 1, iconWidth);
    const int perRow = std::max(1, workWidth / iconWidth);
    const int icons = std::max(0, static_cast<int>(longest) - 1);
    const int workHeight = step.bottom() + 1 + (icons + perRow - 1) / perRow * iconHeight;
    // Round it, the menu bar, the tool bars and the workspace's frame.
    int bars = menuBar()->sizeHint().height();
    for (const QToolBar* bar : findChildren<QToolBar*>())
        if (!bar->isHidden() && toolBarArea(const_cast<QToolBar*>(bar)) == Qt::TopToolBarArea)
            bars += bar->sizeHint().height();
    const int frame = 2 * mdi_->frameWidth();
    const QSize least(workWidth + frame, workHeight + frame + bars);
    return least.expandedTo(QSize(available.width() * 2 / 3, available.height() * 2 / 3));
}

QMargins MainFrame::FrameMargins() const {
    const QRect inner = geometry();
    const QRect outer = frameGeometry();
    return QMargins(
        std::max(0, inner.left() - outer.left()), std::max(0, inner.top() - outer.top()),
        std::max(0, outer.right() - inner.right()), std::max(0, outer.bottom() - inner.bottom()));
}

void MainFrame::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The frame too is brought inside the screen as soon as the desktop has
    // drawn it: the title bar, which the engineer moves the window by, and
    // the bottom edge, which he sizes it by. A window manager frames the
    // window only a moment after it is shown, may give its frame in steps
    // and may move the window once more on its own (a place kept on a larger
    // screen would otherwise keep an edge off this one, and be saved so):
    // the place is looked at again for a few seconds, and brought back in
    // whenever the frame stands out. A desktop without frames has none to
    // wait for; after those seconds the engineer's own moves are his.
    if (placedWithFrame_ || placingWithFrame_) return;
    placingWithFrame_ = true;
    PlaceWithFrame();
    for (int ms : {20, 100, 300, 600, 1000, 2000, 3000})
        QTimer::singleShot(ms, this, [this] { PlaceWithFrame(); });
    QTimer::singleShot(3000, this, [this] {
        placingWithFrame_ = false;
        placedWithFrame_ = true;
    });
}

bool MainFrame::PlaceWithFrame() {
    if (placedWithFrame_) return true;
    if (!isVisible() ||
        (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        return false;
    const QMargins frame = FrameMargins();
    if (frame.isNull()) return false;
    const QRect kept = KeptInside(geometry(), AvailableScreen(), frame);
    if (kept != geometry()) setGeometry(kept);
    return true;
}

TwipsRect MainFrame::StoredRect() const {
    const QRect g = geometry();
    return TwipsRect{PixelsToTwipsX(g.x()), PixelsToTwipsY(g.y()), PixelsToTwipsX(g.width()),
                     PixelsToTwipsY(g.height())};
}

void MainFrame::closeEvent(QCloseEvent* event) {
    if (unloaded_) {
        event->accept();
        return;
    }
    if (!CommitEdits() || !ConfirmSave()) {
        event->ignore();
        return;
    }
    CloseDesign();
    Unload(true);
    event->accept();
}

bool MainFrame::EndOfSession(bool mayAsk) {
    if (unloaded_) return true;
    if (mayAsk) {
        close();
        return unloaded_;
    }
    // Nothing can be asked: the design stays as it is (the session ends the
    // process all the same), and the settings file is written only where
    // no other run of the program has written since.
    Unload(false);
    close();
    return true;
}

void MainFrame::Unload(bool mayAsk) {
    unloaded_ = true;
    if (isMinimized()) {
        StoreWindowRect(CentredRect(9600, 6100, ScreenWidthTwips(), ScreenHeightTwips()));
    } else {
        StoreWindowRect(StoredRect());
    }
    // A settings file that could not be read, written, or kept a copy of
    // at start is left as it is (the start said so).
    if (SettingsLeftAsIs(IniPath)) {
        if (endProcess_) endProcess_();
        return;
    }
    // Another run of the program on the same folder may have written the
    // settings file since this one read it (a standard table edited there,
    // its recent files), or be writing it now: it is not replaced without a
    // question, and kept where none can be asked. No, the default, keeps it.
    std::string error;
    SettingsSave saved = SettingsSave::AskFirst;
    if (mayAsk) {
        SaveLock lock(IniPath, kSaveLockFirstWaitMs);
        const SaveWords words{SettingsSavingNowQuestion(IniPath), ChangedSettingsQuestion(IniPath),
                              SettingsWaitText(IniPath)};
        if (ReadyToSave(lock, words, [] { return SettingsChangedByAnotherWriter(IniPath); }))
            saved = SaveSettings(IniPath, &error) ? SettingsSave::Written : SettingsSave::Failed;
    } else {
        saved = SaveSettingsChecked(IniPath, true, &error);
    }
    if (saved == SettingsSave::Failed && mayAsk) {
        // Reported once; the program ends all the same.
        MsgBox(error, MsgButtons::Ok, MsgIcon::Exclamation);
    }
    if (endProcess_) endProcess_();
}

}  // namespace talvo
