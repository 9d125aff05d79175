// Random keys and clicks over whatever window a person would be typing into:
// the active modal window (a message box, a dialog, the preview), an open
// menu, or the program's own window. Each step is one thing a person does;
// the steps run from timers, so that a step that opens a modal window (whose
// own event loop runs until it is answered) is followed by the next steps
// inside that loop, where the faults of nested loops live. Message boxes are
// answered at random by Return, Esc or a click on one of their buttons.
//
// A run is seeded and its steps are logged: a failure, a crash, a sanitizer
// report or a stall of the event loop (the watchdog) prints the seed and the
// whole sequence. TALVO_KEYS_SEED=<n> and TALVO_KEYS_STEPS=<n> replay one;
// TALVO_KEYS_FRESH=<n> adds n seeds drawn now (printed) to a test's own.
//
// The steps lean toward the roads where faults live: an entry the program
// refuses, then left by Return, Tab, a click or a button; edits inside one
// box or cell; a window closed while a box is being typed into; the
// window keys, cut, copy, paste and undo, right and double clicks.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/previewdlg.h"
#include "shell/filedialog.h"

#if defined(__SANITIZE_ADDRESS__)
#define TALVO_KEYS_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TALVO_KEYS_ASAN 1
#endif
#endif
#ifdef TALVO_KEYS_ASAN
#include <sanitizer/common_interface_defs.h>
#endif

namespace talvo::test {

// A number from the environment, or `fallback`.
inline std::uint64_t KeysSetting(const char* name, std::uint64_t fallback) {
    const char* v = std::getenv(name);
    if (!v || !*v) return fallback;
    char* end = nullptr;
    const unsigned long long n = std::strtoull(v, &end, 10);
    return end && *end == '\0' ? n : fallback;
}

// The seed and steps of the runs of a test: `count` seeds from `first`, or
// the one seed of TALVO_KEYS_SEED.
// The seeds of TALVO_KEYS_FRESH come after them, drawn anew for each test
// and printed, so that a failure on one of them can be replayed.
inline std::vector<std::uint64_t> KeysSeeds(std::uint64_t first, int count) {
    if (const char* v = std::getenv("TALVO_KEYS_SEED"); v && *v)
        return {KeysSetting("TALVO_KEYS_SEED", first)};
    std::vector<std::uint64_t> seeds;
    for (int i = 0; i < count; ++i) seeds.push_back(first + static_cast<std::uint64_t>(i));
    const std::uint64_t fresh = KeysSetting("TALVO_KEYS_FRESH", 0);
    if (fresh > 0) {
        std::random_device device;
        std::string line = "[random keys] fresh seeds:";
        for (std::uint64_t i = 0; i < fresh; ++i) {
            const std::uint64_t seed =
                (static_cast<std::uint64_t>(device()) << 20 ^ device()) % 1000000000u;
            seeds.push_back(seed);
            line += " " + std::to_string(seed);
        }
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    return seeds;
}
inline int KeysSteps(int fallback) {
    return static_cast<int>(KeysSetting("TALVO_KEYS_STEPS", static_cast<std::uint64_t>(fallback)));
}

// Where two logs of keys part, with what comes before; "" when they agree.
inline std::string FirstDifference(const std::string& a, const std::string& b) {
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    if (at == a.size() && at == b.size()) return "";
    const std::size_t from = at > 600 ? at - 600 : 0;
    return "the same up to: ..." + a.substr(from, at - from) + "\nthen: " + a.substr(at, 300) +
           "\nagainst: " + b.substr(at, 300);
}

// The log of the run under way, where the crash handlers and the watchdog
// can print it from: one run at a time.
struct KeysLog {
    std::mutex lock;
    std::string text;                       // "seed N:" and every step
    std::atomic<std::int64_t> beat{0};      // the event loop last answered (ms)
    std::atomic<std::int64_t> progress{0};  // the last step was taken (ms)
    std::atomic<bool> running{false};

    static std::int64_t Now() {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    // Written with write(2) alone: it runs in signal handlers too.
    void Print(const char* why) {
        const char head[] = "\n==== random keys: ";
        [[maybe_unused]] ssize_t n = write(2, head, sizeof head - 1);
        n = write(2, why, std::strlen(why));
        const char mid[] = "; replay with TALVO_KEYS_SEED and TALVO_KEYS_STEPS as below\n";
        n = write(2, mid, sizeof mid - 1);
        n = write(2, text.data(), text.size());
        n = write(2, "\n====\n", 6);
    }
};

inline KeysLog& CurrentKeysLog() {
    static KeysLog log;
    return log;
}

// Prints the log when the process dies under way: a signal, or a sanitizer
// report (the sanitizers keep their own handlers; their death callback
// prints it after the report). A watchdog thread aborts, printing it, when
// the event loop stops answering or no step is taken for `stallSeconds`.
class KeysGuard {
public:
    explicit KeysGuard(int stallSeconds) : stallMs_(stallSeconds * 1000LL) {
        static std::once_flag once;
        std::call_once(once, [] {
            // A key nobody takes is part of the game, not worth a line each.
            static QtMessageHandler previous = nullptr;
            previous = qInstallMessageHandler(
                [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
                    if (text.contains(QLatin1String("not accepted by receiving widget")) ||
                        text.startsWith(QLatin1String("This plugin does not support")))
                        return;
                    if (previous) previous(type, context, text);
                });
#ifdef TALVO_KEYS_ASAN
            __sanitizer_set_death_callback([] {
                if (CurrentKeysLog().running) CurrentKeysLog().Print("the sanitizer ended the run");
            });
            const int caught[] = {SIGABRT};
#else
            const int caught[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
#endif
            for (int s : caught) {
                struct sigaction a {};
                a.sa_handler = [](int sig) {
                    if (CurrentKeysLog().running) {
                        CurrentKeysLog().running = false;
                        CurrentKeysLog().Print(strsignal(sig));
                    }
                    std::signal(sig, SIG_DFL);
                    std::raise(sig);
                };
                sigemptyset(&a.sa_mask);
                a.sa_flags = SA_RESETHAND;
                sigaction(s, &a, nullptr);
            }
        });
        KeysLog& log = CurrentKeysLog();
        log.beat = log.progress = KeysLog::Now();
        QObject::connect(&beat_, &QTimer::timeout, [] { CurrentKeysLog().beat = KeysLog::Now(); });
        beat_.start(100);
        watchdog_ = std::thread([this] {
            while (!stop_) {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                KeysLog& l = CurrentKeysLog();
                if (!l.running) continue;
                const std::int64_t now = KeysLog::Now();
                const bool stalled = now - l.beat > stallMs_;
                const bool stuck = now - l.progress > stallMs_;
                if (stalled || stuck) {
                    l.running = false;
                    std::lock_guard<std::mutex> hold(l.lock);
                    l.Print(stalled ? "the event loop stopped answering (watchdog)"
                                    : "no step could be taken (watchdog)");
                    std::abort();
                }
            }
        });
    }
    ~KeysGuard();
    KeysGuard(const KeysGuard&) = delete;
    KeysGuard& operator=(const KeysGuard&) = delete;

private:
    std::int64_t stallMs_;
    std::atomic<bool> stop_{false};
    std::thread watchdog_;
    QTimer beat_;
};

// File dialogs answered at random: cancelled, or a path in `folder` (a save
// gets a fresh name there; an open one of `openable`).
class RandomFiles : public FileDialogSink {
public:
    RandomFiles(std::mt19937_64& rng, std::string folder, std::vector<std::string> openable,
                std::function<void(const std::string&)> note)
        : rng_(rng),
          folder_(std::move(folder)),
          openable_(std::move(openable)),
          note_(std::move(note)),
          previous_(SetFileDialogSink(this)) {}
    ~RandomFiles() override { SetFileDialogSink(previous_); }
    std::optional<std::string> Show(const FileDialogRequest& request) override {
        if (std::uniform_int_distribution<int>(0, 2)(rng_) == 0) {
            note_("[file dialog cancelled]");
            return std::nullopt;
        }
        std::string path;
        if (request.action == 1) {
            if (openable_.empty()) return std::nullopt;
            path = openable_[std::uniform_int_distribution<std::size_t>(
                0, openable_.size() - 1)(rng_)];
        } else {
            const std::string ext = request.defaultExt.empty() ? "kvd" : request.defaultExt;
            path = folder_ + "/saved-" + std::to_string(++saves_) + "." + ext;
        }
        note_("[file dialog: " + path + "]");
        return path;
    }

private:
    std::mt19937_64& rng_;
    std::string folder_;
    std::vector<std::string> openable_;
    std::function<void(const std::string&)> note_;
    int saves_ = 0;
    FileDialogSink* previous_;
};

// Counts the events delivered to any object but the two it is told to pass
// over, taking none.
class EventTally : public QObject {
public:
    long count = 0;
    const QObject* passOver[2] = {nullptr, nullptr};

protected:
    bool eventFilter(QObject* watched, QEvent*) override {
        if (watched != passOver[0] && watched != passOver[1]) ++count;
        return false;
    }
};

// One run of random steps.
class RandomKeys {
public:
    struct Options {
        // The window typed into when no modal window or menu is up; null
        // ends the run (the program's window has gone).
        std::function<QWidget*()> home;
        // Extra keys of the program's own window (Ctrl+Tab, Ctrl+F6 in the
        // design program's workspace).
        bool windowKeys = false;
        // A folder for what a print writes (the preview's printer prints to
        // PDF files there: nothing reaches a real printer).
        QString printFolder;
        // The steps the test takes from this seed, named with the seed.
        int steps = 0;
        // Run after every step, and once more when the home window has
        // gone: where a test checks what the step may have written.
        std::function<void()> afterStep;
        // A preview has come up (before any key reaches it): what the test
        // holds about what it prints.
        std::function<void(QWidget*)> onPreview;
    };

    RandomKeys(std::uint64_t seed, Options options) : rng(seed), options_(std::move(options)) {
        settleTimer_.setSingleShot(true);
        settleTimer_.setInterval(0);
        QObject::connect(&settleTimer_, &QTimer::timeout, &clock_, [this] { SettleRound(); });
        tally_.passOver[0] = &settleTimer_;
        tally_.passOver[1] = &clock_;
        KeysLog& log = CurrentKeysLog();
        std::lock_guard<std::mutex> hold(log.lock);
        log.text = "TALVO_KEYS_SEED=" + std::to_string(seed) +
                   " TALVO_KEYS_STEPS=" + std::to_string(options_.steps) + "\n";
    }

    // Notes a step in the log (also the test's own steps: the design opened).
    void Note(const std::string& what) {
        KeysLog& log = CurrentKeysLog();
        std::lock_guard<std::mutex> hold(log.lock);
        if (log.text.size() > 1u << 20) return;  // enough to replay by seed
        log.text += what;
        log.text += ' ';
        log.progress = KeysLog::Now();
    }
    static std::string Log() {
        std::lock_guard<std::mutex> hold(CurrentKeysLog().lock);
        return CurrentKeysLog().text;
    }

    // Takes `steps` random steps, then answers and closes every modal
    // window and menu left open; returns when none is left (or the home
    // window has gone). False when the windows could not be closed.
    // `opening`, when given, is done first, as the first step's action: what
    // brings up the window to type into (a step's icon, a menu's dialog).
    bool Run(int steps, std::function<void()> opening = nullptr) {
        opening_ = std::move(opening);
        steps_ = steps;
        taken_ = 0;
        closing_ = 0;
        done_ = false;
        CurrentKeysLog().running = true;
        Note("[" + std::to_string(steps) + " steps]");
        // The toolkit's own waits that follow the wall clock (a click on a
        // selected cell opens its editor once the double-click time has
        // passed; a list's search by typed letters forgets them after a
        // pause) come out the same on every machine.
        const int doubleClick = QApplication::doubleClickInterval();
        const int keyboardInput = QApplication::keyboardInputInterval();
        QApplication::setDoubleClickInterval(0);
        QApplication::setKeyboardInputInterval(std::numeric_limits<int>::max());
        QEventLoop loop;
        finish_ = [&loop] { loop.quit(); };
        Next();
        loop.exec();
        finish_ = nullptr;
        QApplication::setDoubleClickInterval(doubleClick);
        QApplication::setKeyboardInputInterval(keyboardInput);
        if (KeysSetting("TALVO_KEYS_VERBOSE", 0))
            std::fprintf(stderr, "%s\n[%ld keys, clicks and input-method texts so far]\n",
                         Log().c_str(), presses_);
        return closedAll_;
    }
    int Taken() const { return taken_; }
    // From now on most steps type a value the box is likely to take (the
    // engineer changing the design, not trying its limits); false goes back
    // to the usual mix.
    // `choices`: now and then another choice is made too (an option, a
    // check box).
    void TakeMostly(bool on, bool choices = false) {
        takeMostly_ = on;
        choices_ = on && choices;
    }
    // From now on a value taken may also be typed into the chosen cell of a
    // grid, not only into a box.
    void TakeInCells(bool on) { takeInCells_ = on; }
    // From now on `share` in a hundred leaves of an entry in `button`'s
    // window press that button, the entry still open (the engineer who types
    // a value and calculates at once); a share of 0 goes back to the usual
    // leaves.
    void LeaveBy(QAbstractButton* button, int share) {
        leaveButton_ = button;
        leaveShare_ = share;
    }
    // The checks of Options::afterStep and Options::onPreview from now on.
    void SetChecks(std::function<void()> afterStep, std::function<void(QWidget*)> onPreview) {
        options_.afterStep = std::move(afterStep);
        options_.onPreview = std::move(onPreview);
    }
    // The engineer changing one entry on purpose: a click into `box`, a
    // value it is likely to take typed over its text, then left as the
    // keys leave a box. Nothing when the box is not there to click.
    // `text`, when given, is the value typed (one the engineer has in mind).
    void Change(QLineEdit* box, const QString& text = QString()) {
        if (!box || !box->isVisible() || !box->isEnabled() || box->isReadOnly()) return;
        QPointer<QLineEdit> at(box);
        Note("click:" + Name(box));
        Click(box, QPoint(box->width() / 2, box->height() / 2));
        if (!at || QApplication::focusWidget() != at) return;
        if (text.isEmpty())
            TakenIn(at->window(), at);
        else
            TypeOver(at->window(), at, text);
    }
    // The next `n` messages are answered by a click on their Yes or OK
    // (the way to a window behind a question: the preview of a print).
    void AcceptNext(int n) { accept_ = n; }
    // Keys, clicks and input-method texts sent since the start.
    long Presses() const { return presses_; }
    // What is typed into a box, after every key or input-method text sent
    // to one: its text as the keys left it (`whole` false) with the text it
    // had before that key, and once more the whole text typed over a box
    // emptied first (`whole` true: the keys typed exactly that, whatever form
    // the box shows it in).
    using TypedHook =
        std::function<void(QLineEdit* box, const QString& text, bool whole, const QString& before)>;
    void SetTypedHook(TypedHook hook) { typed_ = std::move(hook); }
    // The range and decimals of a box, where the test knows them (false
    // where it does not): a value the box takes is then now and then one at
    // its limits (a bound itself, or one step past it), typed on purpose.
    using LimitsOf = std::function<bool(QLineEdit* box, double& min, double& max, int& decimals)>;
    void SetLimits(LimitsOf limits) { limits_ = std::move(limits); }
    // The boxes that Return does not leave (false: Tab, a click or a button
    // leaves them, Return and Enter only a few times in a hundred).
    void SetReturnLeaves(std::function<bool(QWidget* box)> leaves) {
        returnLeaves_ = std::move(leaves);
    }
    // Keys and input-method texts sent since the start with the focus in a
    // window, by the window's class (a step of a workspace by the class of
    // the step's own window).
    const std::map<std::string, long>& KeysIn() const { return keysIn_; }
    // The window the focus is in, named as KeysIn names it.
    static std::string FocusWindow() {
        QWidget* f = QApplication::focusWidget();
        if (!f) return "";
        for (QWidget* p = f; p; p = p->parentWidget()) {
            if (auto* sub = qobject_cast<QMdiSubWindow*>(p))
                if (sub->widget()) return sub->widget()->metaObject()->className();
            if (p->isWindow()) return p->metaObject()->className();
        }
        return "";
    }

    std::mt19937_64 rng;

private:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    template <class T>
    const T& Any(const std::vector<T>& v) {
        return v[static_cast<std::size_t>(Pick(static_cast<int>(v.size())))];
    }

    void Finish(bool closedAll) {
        if (done_) return;
        done_ = true;
        closedAll_ = closedAll;
        CurrentKeysLog().running = false;
        if (finish_) finish_();
    }

    // The steps run by the property's own clock, not the machine's: the next
    // one is queued behind what the program has queued, and comes after
    // the event loop has gone round kHops times (each round delivers what
    // the platform has for the windows: activation, focus, a window shown),
    // however long each round took. A step waits on no time of the clock.
    static constexpr int kHops = 3;
    void Next(int hops = kHops) {
        QMetaObject::invokeMethod(
            &clock_, [this, hops] { hops > 0 ? Next(hops - 1) : Settle(); }, Qt::QueuedConnection);
    }

    // Then what the program has set going runs out before the draw: the
    // events it posted and the timers it started without a wait (a cell
    // refused and focused again, an editor that a click on the chosen cell
    // opens). The event loop takes those two in an order of its own that
    // follows the wall clock: on a loaded machine a draw would come before
    // such a timer in one run and after it in the next. Each round is a
    // timer of the keys' own without a wait, which comes behind every such
    // timer started before it and behind the events posted before it; the
    // draw comes after the first round in which the program received no
    // event at all (or after kSettleRounds, should the program never rest).
    static constexpr int kSettleRounds = 50;
    void Settle() {
        settleRound_ = 0;
        tally_.count = 0;
        qApp->installEventFilter(&tally_);
        settleTimer_.start();
    }
    void SettleRound() {
        if (tally_.count > 0 && ++settleRound_ < kSettleRounds) {
            tally_.count = 0;
            settleTimer_.start();
            return;
        }
        qApp->removeEventFilter(&tally_);
        Tick();
    }

    // One step; the next one is queued first, so that it runs inside the
    // event loop of any modal window this one opens.
    void Tick() {
        if (done_) return;
        // What the program queued after the last key runs before the next
        // one, as it does before a person's next key: a run goes the same
        // way however fast the machine is (the sanitizer build included).
        QCoreApplication::sendPostedEvents();
        if (done_) return;
        // A button pressed by its mnemonic (Alt and its letter) clicks
        // itself once the toolkit's short animation has run, on the wall
        // clock: the next step waits for that click, so that it comes at the
        // same place in the steps on every machine. A message that the
        // mnemonic brought up first (the entry it ended broke a rule) is
        // answered before the animation starts: the wait comes once its
        // window is in front again.
        const QWidget* front = FrontWindow();
        const bool backAtAlt = !altWindow_ || !altWindow_->isVisible() || front == altWindow_;
        if (mayAnimate_ && backAtAlt && ButtonAnimating() && ++waited_ < 30) {
            QTimer::singleShot(10, &clock_, [this] { Next(); });
            return;
        }
        if (backAtAlt) {
            mayAnimate_ = false;
            waited_ = 0;
        }
        QWidget* modal = QApplication::activeModalWidget();
        QWidget* popup = QApplication::activePopupWidget();
        QWidget* home = options_.home ? options_.home() : nullptr;
        if (options_.afterStep) options_.afterStep();
        if (done_) return;
        if (!modal && !popup && (!home || !home->isVisible())) {
            Note("[the window has gone]");
            Finish(true);
            return;
        }
        if (opening_) {
            const std::function<void()> open = std::move(opening_);
            opening_ = nullptr;
            Next();
            open();
            return;
        }
        if (taken_ >= steps_) {
            if (!modal && !popup) {
                Finish(true);
                return;
            }
            if (++closing_ > 400) {
                Note("[modal windows left open]");
                Finish(false);
                return;
            }
            Next();
            CloseOne(modal, popup);
            return;
        }
        ++taken_;
        Next();
        if (popup) {
            Step(popup, popup);
        } else if (modal) {
            Seen(modal);
            Prepare(modal);
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                Answer(box);
            else
                Step(modal, modal);
        } else {
            QWidget* top = QApplication::activeWindow();
            if (!top || !top->isVisible()) top = home;
            Seen(top);
            Step(top, home);
        }
        // A desktop gives the program's window the focus back once a window
        // in front of it has gone; offscreen, nothing does. Offscreen also
        // delivers a popup's activation late: a menu opened and closed by
        // one double click becomes the active window once it is hidden.
        const QWidget* active = QApplication::activeWindow();
        if (!QApplication::activeModalWidget() && !QApplication::activePopupWidget() &&
            (!active || !active->isVisible()) && options_.home)
            if (QWidget* back = options_.home(); back && back->isVisible()) back->activateWindow();
    }

    // The buttons held down in the window in front (a button down in a
    // window behind a modal one is the one that opened it, and stays down
    // until that window closes).
    static QWidget* FrontWindow() {
        QWidget* front = QApplication::activeModalWidget();
        return front ? front : QApplication::activeWindow();
    }
    static std::set<QAbstractButton*> ButtonsDown() {
        std::set<QAbstractButton*> down;
        QWidget* front = FrontWindow();
        if (!front || !front->isVisible() || QApplication::activePopupWidget()) return down;
        for (QAbstractButton* b : front->findChildren<QAbstractButton*>())
            if (b->isDown() && b->isVisible() && b->window() == front) down.insert(b);
        return down;
    }
    // A button the last keys pressed by its animation, not yet clicked.
    bool ButtonAnimating() const {
        for (QAbstractButton* b : ButtonsDown())
            if (!downBefore_.count(b)) {
                return true;
            }
        return false;
    }

    // The windows typed into, by class, for TALVO_KEYS_VERBOSE: the step
    // windows of a workspace by the class of the active one.
    static void Seen(QWidget* w) {
        if (!KeysSetting("TALVO_KEYS_VERBOSE", 0)) return;
        std::string name = w->metaObject()->className();
        if (QWidget* f = QApplication::focusWidget()) {
            for (QWidget* p = f; p && p != w; p = p->parentWidget())
                if (auto* sub = qobject_cast<QMdiSubWindow*>(p)) {
                    if (sub->widget())
                        name += "/" + std::string(sub->widget()->metaObject()->className());
                    break;
                }
        }
        SeenWindows().insert(name);
    }

public:
    static std::set<std::string>& SeenWindows() {
        static std::set<std::string> seen;
        return seen;
    }

private:
    // A preview prints to PDF files and its printer settings are answered
    // without a dialog: nothing of a run reaches a real printer.
    void Prepare(QWidget* modal) {
        auto* preview = qobject_cast<PreviewDlg*>(modal);
        if (!preview || preview->property("talvoKeysReady").toBool()) return;
        preview->setProperty("talvoKeysReady", true);
        if (options_.onPreview) options_.onPreview(preview);
        preview->Printer().setOutputFormat(QPrinter::PdfFormat);
        preview->Printer().setOutputFileName(options_.printFolder + QStringLiteral("/print.pdf"));
        preview->SetPrinterSetup([this](QPrinter&, QWidget*) {
            const bool ok = Pick(2) == 0;
            Note(ok ? "[printer settings OK]" : "[printer settings cancelled]");
            return ok;
        });
    }

    // A message box answered: Return, Esc or a click on one of its buttons.
    void Answer(QMessageBox* box) {
        QPointer<QMessageBox> at(box);
        if (accept_ > 0) {
            --accept_;
            for (QAbstractButton* b : box->buttons()) {
                const QMessageBox::ButtonRole role = box->buttonRole(b);
                if (role == QMessageBox::YesRole || role == QMessageBox::AcceptRole) {
                    Note("msg:click:" + b->text().toStdString());
                    Click(b, QPoint(b->width() / 2, b->height() / 2));
                    return;
                }
            }
        }
        // A question with a No (the save question) gets each of its answers
        // by a set share: Yes, No and Cancel a click each in about three
        // tries, Return and Esc now and then.
        QAbstractButton* no = nullptr;
        for (QAbstractButton* b : box->buttons())
            if (box->buttonRole(b) == QMessageBox::NoRole) no = b;
        if (no) {
            const int how = Pick(10);
            if (how < 8) {
                const QMessageBox::ButtonRole role = how < 3   ? QMessageBox::YesRole
                                                     : how < 6 ? QMessageBox::NoRole
                                                               : QMessageBox::RejectRole;
                for (QAbstractButton* b : box->buttons())
                    if (box->buttonRole(b) == role) {
                        Note("msg:click:" + b->text().toStdString());
                        Click(b, QPoint(b->width() / 2, b->height() / 2));
                        return;
                    }
            }
        }
        switch (Pick(3)) {
            case 0:
                Note("msg:Return");
                Key(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
                break;
            case 1:
                Note("msg:Esc");
                Key(box, Qt::Key_Escape);
                break;
            default: {
                const QList<QAbstractButton*> buttons = box->buttons();
                if (buttons.isEmpty()) break;
                QAbstractButton* b = buttons[Pick(static_cast<int>(buttons.size()))];
                Note("msg:click:" + b->text().toStdString());
                Click(b, QPoint(b->width() / 2, b->height() / 2));
                break;
            }
        }
    }

    // Closes the topmost modal window or menu as a person would to get out:
    // a message answered, a menu by Esc, a dialog by its cancel or close
    // button (Esc where it has none).
    void CloseOne(QWidget* modal, QWidget* popup) {
        if (popup) {
            Note("close:menu");
            Key(popup, Qt::Key_Escape);
            return;
        }
        Prepare(modal);
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            Answer(box);
            return;
        }
        if (auto* preview = qobject_cast<PreviewDlg*>(modal)) {
            Note("close:preview");
            if (QAction* close = preview->Tool("ID_Close"); close && close->isEnabled())
                close->trigger();
            else
                Key(preview, Qt::Key_Escape);
            return;
        }
        // A dialog is finished as a person finishes with it: by its OK about
        // half the time (what was typed there is taken), else by its cancel
        // or close button.
        if (Pick(2) == 0)
            for (QPushButton* b : modal->findChildren<QPushButton*>())
                if (b->isVisible() && b->isEnabled() && b->text() == QLatin1String("OK")) {
                    Note("close:click:OK");
                    Click(b, QPoint(b->width() / 2, b->height() / 2));
                    return;
                }
        static const QRegularExpression cancel(QStringLiteral("キャンセル|閉じる|終了|Cancel"));
        for (QPushButton* b : modal->findChildren<QPushButton*>())
            if (b->isVisible() && b->isEnabled() && cancel.match(b->text()).hasMatch()) {
                Note("close:click:" + b->text().toStdString());
                Click(b, QPoint(b->width() / 2, b->height() / 2));
                return;
            }
        Note("close:Esc");
        Key(modal->focusWidget() ? modal->focusWidget() : modal, Qt::Key_Escape);
    }

    // Where the keys go: the focus, when it lies in the window typed into.
    static QWidget* KeyTarget(QWidget* top) {
        QWidget* f = QApplication::focusWidget();
        if (f && (f->window() == top || top->isAncestorOf(f))) return f;
        return top;
    }

    void Step(QWidget* top, QWidget* home) {
        static const Qt::Key plain[] = {
            Qt::Key_Return, Qt::Key_Enter,     Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Escape,
            Qt::Key_Up,     Qt::Key_Down,      Qt::Key_Left,   Qt::Key_Right,   Qt::Key_Home,
            Qt::Key_End,    Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Space};
        if (takeMostly_) {
            // The engineer changing the design types values and, now and
            // then, makes another choice (an option, a check box).
            const int how = Pick(10);
            if (how < 7) {
                Taken(top);
                return;
            }
            if (how < 8 && choices_) {
                ClickSomething(top, Aim::Choices);
                return;
            }
        }
        const int what = Pick(100);
        QPointer<QWidget> at(KeyTarget(top));
        if (what < 17) {
            // A burst of typing, as a value is typed, often ended by a key
            // that leaves the box or cell.
            Typing(top, 1 + Pick(4));
            at = KeyTarget(top);
            if (at && Pick(3) != 0) Leave(top, at);
        } else if (what < 37) {
            Refused(top);
        } else if (what < 47) {
            Taken(top);
        } else if (what < 52) {
            EditInPlace(top);
        } else if (what < 57) {
            const Qt::Key k = plain[Pick(static_cast<int>(std::size(plain)))];
            Note(QKeySequence(k).toString().toStdString());
            Key(at, k);
        } else if (what < 61) {
            // Cut, copy, paste, undo and select all, as the box's own keys.
            static const Qt::Key edit[] = {Qt::Key_X, Qt::Key_C, Qt::Key_V, Qt::Key_Z, Qt::Key_A};
            const Qt::Key k = edit[Pick(static_cast<int>(std::size(edit)))];
            Note("Ctrl+" + QKeySequence(k).toString().toStdString());
            Key(at, k, Qt::ControlModifier);
        } else if (what < 65) {
            WindowKey(top, home, at);
        } else if (what < 67) {
            AltLetter(top, at);
        } else if (what < 72) {
            OtherClick(top);
        } else if (what < 73) {
            CloseByWindowManager(top);
        } else {
            ClickSomething(top);
        }
    }

    void Typing(QWidget* top, int n) {
        static const char typed[] = "0123456789012345678901234567890123456789.-+.-abcxyzABQ";
        static const char* const wide[] = {"１", "２５", "０．５", "１２．３", "－１", "＋",
                                           "ａ", "あ",   "枠",     "１０　",   "．",   "９９９"};
        QPointer<QWidget> at(KeyTarget(top));
        for (int i = 0; i < n && at; ++i) {
            if (Pick(6) == 0) {
                const char* text = wide[Pick(static_cast<int>(std::size(wide)))];
                Note(std::string("ime:") + text);
                InputMethod(at, QString::fromUtf8(text));
            } else {
                const char c = typed[Pick(static_cast<int>(sizeof typed - 1))];
                Note(std::string(1, c));
                Key(at, static_cast<Qt::Key>(QChar(c).toUpper().unicode()), Qt::NoModifier,
                    QString(QChar(c)));
            }
            at = KeyTarget(top);
        }
    }

    // Leaves what is being typed: mostly Return, then Tab, a click on
    // another box or cell, a button of the window; now and then the window
    // is closed with the entry still being typed.
    void Leave(QWidget* top, QWidget* at) {
        if (leaveButton_ && leaveShare_ > 0 && leaveButton_->window() == top &&
            leaveButton_->isVisible() && leaveButton_->isEnabled() && Pick(100) < leaveShare_) {
            QAbstractButton* b = leaveButton_;
            Note("click:" + Name(b));
            Click(b, QPoint(b->width() / 2, b->height() / 2));
            return;
        }
        if (returnLeaves_ && !returnLeaves_(at)) {
            // Return leaves nothing here: the focus is moved out as a person
            // moves it, Return and Enter only now and then.
            const int how = Pick(100);
            if (how < 3) {
                const Qt::Key k = how < 2 ? Qt::Key_Return : Qt::Key_Enter;
                Note(QKeySequence(k).toString().toStdString());
                Key(at, k);
            } else if (how < 48) {
                const Qt::Key k = how < 35 ? Qt::Key_Tab : Qt::Key_Backtab;
                Note(QKeySequence(k).toString().toStdString());
                Key(at, k);
            } else if (how < 72) {
                ClickSomething(top, Aim::Entries);
            } else if (how < 97) {
                ClickSomething(top, Aim::Buttons);
            } else {
                CloseByWindowManager(top);
            }
            return;
        }
        const int how = Pick(20);
        if (how < 9) {
            static const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Return, Qt::Key_Enter};
            const Qt::Key k = keys[Pick(static_cast<int>(std::size(keys)))];
            Note(QKeySequence(k).toString().toStdString());
            Key(at, k);
        } else if (how < 13) {
            static const Qt::Key keys[] = {Qt::Key_Tab,  Qt::Key_Backtab, Qt::Key_Up,
                                           Qt::Key_Down, Qt::Key_Left,    Qt::Key_Right};
            const Qt::Key k = keys[Pick(static_cast<int>(std::size(keys)))];
            Note(QKeySequence(k).toString().toStdString());
            Key(at, k);
        } else if (how < 16) {
            ClickSomething(top, Aim::Entries);
        } else if (how < 19) {
            ClickSomething(top, Aim::Buttons);
        } else {
            CloseByWindowManager(top);
        }
    }

    // An entry the program refuses: a box or cell is reached (the focus, or
    // a click on one), its text replaced by a value out of reach, then left.
    void Refused(QWidget* top) {
        static const char* const refused[] = {"99999999", "-999", "abc", "1.23456789", "0",
                                              "-0.5",     "1e9",  "",    "９９９９９", "あ"};
        QWidget* at = KeyTarget(top);
        if (!qobject_cast<QLineEdit*>(at) || Pick(3) == 0) {
            ClickSomething(top, Aim::Entries);
            at = KeyTarget(top);
            if (!at) return;
        }
        QPointer<QWidget> box(at);
        // A grid cell takes its editor at the first key; a box is emptied
        // by selecting all first.
        Note("Ctrl+A");
        Key(box, Qt::Key_A, Qt::ControlModifier);
        box = KeyTarget(top);
        if (!box) return;
        const QPointer<QWidget> typedInto(box);
        const QString text = QString::fromUtf8(refused[Pick(static_cast<int>(std::size(refused)))]);
        if (text.isEmpty()) {
            Note("Delete");
            Key(box, Qt::Key_Delete);
        } else if (text.at(0).unicode() > 0x7f) {
            Note("ime:" + text.toStdString());
            InputMethod(box, text);
        } else {
            for (const QChar c : text) {
                if (!box) return;
                Note(std::string(1, static_cast<char>(c.unicode())));
                Key(box, static_cast<Qt::Key>(c.toUpper().unicode()), Qt::NoModifier, QString(c));
                box = KeyTarget(top);
            }
        }
        box = KeyTarget(top);
        if (box && box == typedInto) TypedWhole(qobject_cast<QLineEdit*>(box.data()), text);
        if (box) Leave(top, box);
    }

    // An entry the box takes, most likely: the number it shows made a little
    // larger or smaller in the same form (an empty box: a usual size),
    // typed over it, then left.
    void Taken(QWidget* top) {
        QWidget* at = KeyTarget(top);
        if (!qobject_cast<QLineEdit*>(at) || Pick(3) == 0) {
            ClickSomething(top, Aim::Entries);
            at = KeyTarget(top);
        }
        if (auto* view = qobject_cast<QAbstractItemView*>(at); view && takeInCells_) {
            TakenInCell(top, view);
            return;
        }
        auto* box = qobject_cast<QLineEdit*>(at);
        if (!box) return;
        TakenIn(top, box);
    }

    // A value `box` is likely to take (its number a little larger or
    // smaller in the same form, a usual size where it is empty, now and
    // then a limit) typed over it, then left.
    void TakenIn(QWidget* top, QLineEdit* box) {
        const QString shown = box->text().trimmed();
        bool number = false;
        const double value = shown.toDouble(&number);
        QString text;
        double min = 0.0, max = 0.0;
        int decimals = 0;
        if (limits_ && limits_(box, min, max, decimals) && Pick(4) == 0) {
            // A limit, or one step of the box's decimals past it.
            const double step = std::pow(10.0, -decimals);
            const double near[] = {min, max, max + step, min - step};
            text = QString::number(near[Pick(4)], 'f', decimals);
        } else if (!number || value == 0.0) {
            // An empty box gets a value of the sizes most entries take.
            static const char* const usual[] = {"1", "2", "5", "10", "25", "100", "0.5", "1.5"};
            text = QString::fromLatin1(usual[Pick(static_cast<int>(std::size(usual)))]);
        } else {
            const int dot = static_cast<int>(shown.indexOf(QLatin1Char('.')));
            const int decimals = dot < 0 ? 0 : static_cast<int>(shown.size()) - dot - 1;
            static const double factors[] = {0.5, 0.8, 0.9, 0.95, 1.05, 1.1, 1.25, 2.0};
            const double changed = value * factors[Pick(static_cast<int>(std::size(factors)))];
            text = QString::number(changed, 'f', decimals);
        }
        TypeOver(top, box, text);
    }

    // `text` typed over the whole of `box`, then left.
    void TypeOver(QWidget* top, QLineEdit* box, const QString& text) {
        QPointer<QWidget> target(box);
        Note("Ctrl+A");
        Key(target, Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : text) {
            target = KeyTarget(top);
            if (!target) return;
            Note(std::string(1, static_cast<char>(c.unicode())));
            Key(target, static_cast<Qt::Key>(c.toUpper().unicode()), Qt::NoModifier, QString(c));
        }
        target = KeyTarget(top);
        if (target == box) TypedWhole(box, text);
        if (target) Leave(top, target);
    }

    // A value taken typed into the chosen cell of a grid: its number made a
    // little larger or smaller in the same form (an empty cell: a usual
    // size), typed over it (the first key opens the cell's editor), then
    // left.
    void TakenInCell(QWidget* top, QAbstractItemView* view) {
        const QModelIndex cell = view->currentIndex();
        if (!cell.isValid() || !(view->model()->flags(cell) & Qt::ItemIsEditable)) return;
        const QString shown = view->model()->data(cell).toString().trimmed();
        bool number = false;
        const double value = shown.toDouble(&number);
        QString text;
        if (!number || value == 0.0) {
            static const char* const usual[] = {"1", "2", "5", "10", "25", "100", "0.5", "1.5"};
            text = QString::fromLatin1(usual[Pick(static_cast<int>(std::size(usual)))]);
        } else {
            const int dot = static_cast<int>(shown.indexOf(QLatin1Char('.')));
            const int decimals = dot < 0 ? 0 : static_cast<int>(shown.size()) - dot - 1;
            static const double factors[] = {0.5, 0.8, 0.9, 0.95, 1.05, 1.1, 1.25, 2.0};
            const double changed = value * factors[Pick(static_cast<int>(std::size(factors)))];
            text = QString::number(changed, 'f', decimals);
        }
        QPointer<QWidget> target(view);
        for (const QChar c : text) {
            if (!target) return;
            Note(std::string(1, static_cast<char>(c.unicode())));
            Key(target, static_cast<Qt::Key>(c.toUpper().unicode()), Qt::NoModifier, QString(c));
            target = KeyTarget(top);
        }
        if (target) Leave(top, target);
    }

    // Edits inside one box or cell: the cursor moved, a character taken out,
    // digits put in, then left.
    void EditInPlace(QWidget* top) {
        static const Qt::Key moves[] = {Qt::Key_Home,      Qt::Key_End,    Qt::Key_Left,
                                        Qt::Key_Right,     Qt::Key_Delete, Qt::Key_Backspace,
                                        Qt::Key_Backspace, Qt::Key_F2};
        QPointer<QWidget> at(KeyTarget(top));
        for (int n = 2 + Pick(5); n > 0 && at; --n) {
            if (Pick(2) == 0) {
                const Qt::Key k = moves[Pick(static_cast<int>(std::size(moves)))];
                Note(QKeySequence(k).toString().toStdString());
                Key(at, k);
            } else {
                const char c = static_cast<char>('0' + Pick(10));
                Note(std::string(1, c));
                Key(at, static_cast<Qt::Key>(c), Qt::NoModifier, QString(QChar(c)));
            }
            at = KeyTarget(top);
        }
        if (at) Leave(top, at);
    }

    // The keys of a window: restore, minimise, maximise, its window menu,
    // and the workspace's next step.
    void WindowKey(QWidget* top, QWidget* home, QWidget* at) {
        struct Chord {
            Qt::Key key;
            Qt::KeyboardModifiers mods;
            const char* name;
        };
        static const Chord chords[] = {
            {Qt::Key_F5, Qt::ControlModifier, "Ctrl+F5"},
            {Qt::Key_F9, Qt::ControlModifier, "Ctrl+F9"},
            {Qt::Key_F10, Qt::ControlModifier, "Ctrl+F10"},
            {Qt::Key_Minus, Qt::AltModifier, "Alt+-"},
            {Qt::Key_Tab, Qt::ControlModifier, "Ctrl+Tab"},
            {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Tab"},
            {Qt::Key_F6, Qt::ControlModifier, "Ctrl+F6"}};
        const bool workspace = options_.windowKeys && top == home;
        const Chord& c = chords[Pick(workspace ? static_cast<int>(std::size(chords)) : 4)];
        Note(c.name);
        Key(at, c.key, c.mods, c.key == Qt::Key_Minus ? QStringLiteral("-") : QString());
    }

    // A right click or a double click on a box, a cell or a button.
    void OtherClick(QWidget* top) {
        QWidget* w = nullptr;
        QPoint p;
        if (!Target(top, Aim::Any, w, p)) return;
        QPointer<QWidget> at(w);
        ++presses_;
        if (Pick(2) == 0) {
            Note("rightclick:" + Name(w) + "@" + std::to_string(p.x()) + "," +
                 std::to_string(p.y()));
            QTest::mousePress(w, Qt::RightButton, Qt::NoModifier, p);
            if (at && at->isVisible()) QTest::mouseRelease(at, Qt::RightButton, Qt::NoModifier, p);
            // The context menu the click opened, if any, is closed by the
            // steps that follow, as every popup is.
        } else {
            Note("doubleclick:" + Name(w) + "@" + std::to_string(p.x()) + "," +
                 std::to_string(p.y()));
            // As the platform delivers a double click: a click, then a second
            // press that is the double click, then its release. QTest's
            // double click alone is one press with no release, which leaves
            // a button held down, and the toolkit's animation of a later
            // Alt+letter of that button then clicks it on the wall clock.
            // Each event may open a modal window and the widget may be gone
            // when it closes.
            QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, p);
            if (at && at->isVisible()) QTest::mouseRelease(at, Qt::LeftButton, Qt::NoModifier, p);
            if (at && at->isVisible()) QTest::mouseDClick(at, Qt::LeftButton, Qt::NoModifier, p);
            if (at && at->isVisible()) QTest::mouseRelease(at, Qt::LeftButton, Qt::NoModifier, p);
        }
    }

    // The window manager closes the window typed into: a dialog, the step
    // being typed into or, seldom, the program's window itself.
    void CloseByWindowManager(QWidget* top) {
        QWidget* w = top;
        if (top == options_.home()) {
            QMdiSubWindow* sub = nullptr;
            if (QWidget* f = QApplication::focusWidget())
                for (QWidget* p = f; p && !sub; p = p->parentWidget())
                    sub = qobject_cast<QMdiSubWindow*>(p);
            if (sub && Pick(8) != 0) {
                w = sub;
            } else if (Pick(4) != 0) {
                Note("noclose");
                return;
            }
        }
        Note(std::string("wm-close:") + w->metaObject()->className());
        ++presses_;
        w->close();
    }

    // Alt and a letter the window underlines (a button's, a label's, a
    // menu's), or now and then any letter.
    void AltLetter(QWidget* top, QWidget* at) {
        std::vector<QChar> letters;
        static const QRegularExpression mnemonic(QStringLiteral("&([^&])"));
        const auto collect = [&](const QString& text) {
            const QRegularExpressionMatch m = mnemonic.match(text);
            if (m.hasMatch()) letters.push_back(m.captured(1).at(0).toUpper());
        };
        for (QAbstractButton* b : top->findChildren<QAbstractButton*>())
            if (b->isVisible()) collect(b->text());
        for (QLabel* l : top->findChildren<QLabel*>())
            if (l->isVisible()) collect(l->text());
        for (QMenuBar* bar : top->findChildren<QMenuBar*>())
            for (QAction* a : bar->actions()) collect(a->text());
        if (letters.empty() || Pick(5) == 0) letters.push_back(QChar('A' + Pick(26)));
        const QChar c = Any(letters);
        if (c.unicode() > 0x7f) return;
        Note(std::string("Alt+") + static_cast<char>(c.unicode()));
        Key(at, static_cast<Qt::Key>(c.unicode()), Qt::AltModifier);
    }

    enum class Aim { Any, Entries, Buttons, Choices };

    static std::string Name(QWidget* w) {
        std::string name = w->objectName().toStdString();
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            name += "'" + b->text().toStdString() + "'";
        if (name.empty()) name = w->metaObject()->className();
        return name;
    }

    // A visible, enabled control of the window and a point on it: a
    // button, a box, a cell of a grid, a tab, a list, a menu of the menu
    // bar (Entries: a box or a grid; Buttons: a push button). False when
    // the window has none.
    bool Target(QWidget* top, Aim aim, QWidget*& target, QPoint& p) {
        std::vector<QWidget*> targets;
        for (QWidget* w : top->findChildren<QWidget*>()) {
            if (!w->isVisible() || !w->isEnabled() || w->width() < 2 || w->height() < 2) continue;
            if (w->window() != top) continue;
            // Only what can be seen is clicked: a box kept below a step's
            // inner area to hold the focus is never under a person's mouse.
            if (w->visibleRegion().isEmpty()) continue;
            // Boxes and grids, where the entries are, come up more often
            // than the buttons around them.
            if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QTabBar*>(w) ||
                qobject_cast<QComboBox*>(w) || qobject_cast<QMenuBar*>(w)) {
                const auto* button = qobject_cast<QAbstractButton*>(w);
                const bool choice =
                    button && button->isCheckable() && !qobject_cast<QPushButton*>(w);
                if (aim == Aim::Any || (aim == Aim::Buttons && qobject_cast<QPushButton*>(w)) ||
                    (aim == Aim::Choices && choice))
                    targets.push_back(w);
            } else if (qobject_cast<QLineEdit*>(w)) {
                if ((aim == Aim::Any || aim == Aim::Entries) && !w->property("readOnly").toBool())
                    targets.insert(targets.end(), 2, w);
            } else if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
                if ((aim == Aim::Any || aim == Aim::Entries) && view->viewport()->isVisible() &&
                    view->focusPolicy() != Qt::NoFocus)
                    targets.insert(targets.end(), 6, view->viewport());
            }
        }
        if (auto* menu = qobject_cast<QMenu*>(top); menu && aim == Aim::Any) {
            for (QAction* a : menu->actions())
                if (a->isVisible() && !a->isSeparator()) {
                    targets.push_back(menu);
                    break;
                }
        }
        if (targets.empty()) {
            Note("noclick");
            return false;
        }
        QWidget* w = Any(targets);
        p = QPoint(w->width() / 2, w->height() / 2);
        if (auto* bar = qobject_cast<QMenuBar*>(w)) {
            const QList<QAction*> actions = bar->actions();
            if (actions.isEmpty()) return false;
            QAction* a = actions[Pick(static_cast<int>(actions.size()))];
            p = bar->actionGeometry(a).center();
        } else if (auto* menu = qobject_cast<QMenu*>(w)) {
            std::vector<QAction*> items;
            for (QAction* a : menu->actions())
                if (a->isVisible() && !a->isSeparator()) items.push_back(a);
            QAction* a = Any(items);
            p = menu->actionGeometry(a).center();
            Note("menu:" + a->text().toStdString());
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            if (tabs->count() > 0) p = tabs->tabRect(Pick(tabs->count())).center();
        } else if (qobject_cast<QAbstractItemView*>(w->parentWidget()) ||
                   qobject_cast<QLineEdit*>(w)) {
            // One draw after the other: the order of a call's arguments is
            // the compiler's, and a seed must give the same point in every build.
            const int x = 1 + Pick(w->width() - 2);
            const int y = 1 + Pick(w->height() - 2);
            p = QPoint(x, y);
        }
        target = w;
        return true;
    }

    void ClickSomething(QWidget* top, Aim aim = Aim::Any) {
        QWidget* w = nullptr;
        QPoint p;
        if (!Target(top, aim, w, p)) return;
        Note("click:" + Name(w) + "@" + std::to_string(p.x()) + "," + std::to_string(p.y()) + "/" +
             std::to_string(w->width()) + "x" + std::to_string(w->height()));
        Click(w, p);
    }

    // Press and release as two events: the press may open a modal window,
    // and the widget may be gone when it closes.
    void Key(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier,
             const QString& text = QString()) {
        ++presses_;
        ++keysIn_[FocusWindow()];
        // A mnemonic presses its button by the toolkit's animation.
        if (!mayAnimate_) {
            downBefore_ = ButtonsDown();
            altWindow_ = FrontWindow();
        }
        mayAnimate_ = mayAnimate_ || mods == Qt::AltModifier;
        QPointer<QWidget> at(w);
        QPointer<QLineEdit> box(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        const QString before = box ? box->text() : QString();
        if (text.isEmpty()) {
            QTest::keyPress(w, key, mods);
            if (at) QTest::keyRelease(at, key, mods);
        } else {
            QTest::sendKeyEvent(QTest::Press, w, key, text, mods);
            if (at) QTest::sendKeyEvent(QTest::Release, at, key, text, mods);
        }
        // Only a key that edits the box tells what was typed: a key that
        // leaves it (or a window's key) may let the program put another
        // text there, which nobody typed.
        const bool edits =
            mods == Qt::NoModifier
                ? !text.isEmpty() || key == Qt::Key_Backspace || key == Qt::Key_Delete ||
                      key == Qt::Key_Space
                : mods == Qt::ControlModifier && (key == Qt::Key_A || key == Qt::Key_X ||
                                                  key == Qt::Key_V || key == Qt::Key_Z);
        if (edits) TypedSoFar(box, before);
    }
    // The text a box holds after keys of this run went to it.
    void TypedSoFar(QLineEdit* box, const QString& before) {
        if (typed_ && box && QApplication::focusWidget() == box)
            typed_(box, box->text(), false, before);
    }
    void TypedWhole(QLineEdit* box, const QString& text) {
        if (typed_ && box) typed_(box, text, true, QString());
    }
    void Click(QWidget* w, QPoint p) {
        ++presses_;
        QPointer<QWidget> at(w);
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, p);
        if (at && at->isVisible()) QTest::mouseRelease(at, Qt::LeftButton, Qt::NoModifier, p);
    }
    // Text through the input method: a composition, then its commit.
    void InputMethod(QWidget* w, const QString& text) {
        ++presses_;
        ++keysIn_[FocusWindow()];
        QPointer<QWidget> at(w);
        QPointer<QLineEdit> box(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        const QString before = box ? box->text() : QString();
        QInputMethodEvent compose(text, {});
        QApplication::sendEvent(w, &compose);
        if (at) {
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QApplication::sendEvent(at, &commit);
        }
        TypedSoFar(box, before);
    }

    Options options_;
    TypedHook typed_;
    LimitsOf limits_;
    std::function<bool(QWidget*)> returnLeaves_;
    int steps_ = 0;
    int taken_ = 0;
    int closing_ = 0;
    long presses_ = 0;
    int waited_ = 0;
    bool mayAnimate_ = false;
    std::set<QAbstractButton*> downBefore_;
    QPointer<QWidget> altWindow_;  // in front as the mnemonic was pressed
    std::map<std::string, long> keysIn_;
    int accept_ = 0;
    bool done_ = true;
    bool takeMostly_ = false;
    bool choices_ = false;
    QPointer<QAbstractButton> leaveButton_;
    int leaveShare_ = 0;
    bool takeInCells_ = false;
    bool closedAll_ = true;
    std::function<void()> finish_;
    std::function<void()> opening_;
    // The steps queued are this object's: they go with it.
    QObject clock_;
    QTimer settleTimer_;
    EventTally tally_;
    int settleRound_ = 0;
};

inline KeysGuard::~KeysGuard() {
    stop_ = true;
    watchdog_.join();
    if (KeysSetting("TALVO_KEYS_VERBOSE", 0)) {
        std::string all = "windows typed into:";
        for (const std::string& w : RandomKeys::SeenWindows()) all += " " + w;
        std::fprintf(stderr, "%s\n", all.c_str());
    }
}

}  // namespace talvo::test
