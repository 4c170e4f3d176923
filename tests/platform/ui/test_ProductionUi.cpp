// The production seam under a real event loop: the modal loop, timers and
// Qt's own focus changes. Each test arms a watchdog so a fault fails
// instead of hanging.
#include "platform/sys/Shell.h"
#include "platform/ui/ui.h"

#include <QAbstractButton>
#include <QFile>
#include <QApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

using namespace vcl;

namespace {
struct Watchdog {
    // The timeout handler captures this, so the object must not be copied or moved. It is
    // disconnected when the timer member is destroyed at the end of the test.
    explicit Watchdog(std::function<void()> rescue) {
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [this, rescue] {
            // Set before the rescue runs, so a test can tell a run that was cut short after five
            // seconds from one that ended by itself.
            fired = true;
            rescue();
        });
        timer.start(5000);
    }
    QTimer timer;
    bool fired = false;
};

// Installing null puts the real dialogs and loops in use. The destructor restores the previous
// seam even when an assertion or a skip leaves the test early.
struct Production {
    Production() { previous = SetUi(nullptr); }
    ~Production() { SetUi(previous); }
    IUi* previous;
};
} // namespace

TEST(ProductionUi, ModalLoopEndsWhenAButtonSetsTheResult) {
    Production p;
    auto* f = CreateForm<TForm>(Application);
    auto* edit = new TEdit(f);
    edit->SetParent(f);
    auto* ok = new TButton(f);
    ok->SetParent(f);
    ok->SetTop(40);
    ok->SetModalResult(mrOk);
    int closeQueries = 0;
    // The first query compares 1 > 1 and refuses; the second compares 2 > 1 and allows the close.
    f->OnCloseQuery = [&](TObject*, bool& can) { can = ++closeQueries > 1; };
    auto* button = qobject_cast<QAbstractButton*>(ok->Widget());
    // The first click is refused by OnCloseQuery, the second ends the run.
    QTimer::singleShot(0, button, [button] { button->click(); });
    QTimer::singleShot(10, button, [button] { button->click(); });
    // If the clicks fail to end the loop, the rescue ends it with mrAbort, which the check for
    // mrOk then reports.
    Watchdog dog([f] { f->SetModalResult(mrAbort); });
    EXPECT_EQ(f->ShowModal(), mrOk);
    EXPECT_FALSE(dog.fired);
    EXPECT_EQ(closeQueries, 2);
    EXPECT_FALSE(f->Widget()->isVisible());
    f->Free();
}

TEST(ProductionUi, TimersTickThroughTheGuardedDispatch) {
    Production p;
    auto* owner = CreateForm<TForm>(Application);
    auto* t = new TTimer(owner);
    QStringList handled;
    Application->OnException = [&](TObject*, Exception& e) { handled << e.Message(); };
    QEventLoop loop;
    int ticks = 0;
    // The first tick throws and the second stops the timer and the loop. Reaching the second shows
    // that the exception neither left the loop nor stopped the timer.
    t->OnTimer = [&](TObject*) {
        if (++ticks == 1) throw Exception(QStringLiteral("tick falhou"));
        t->SetEnabled(false);
        loop.quit();
    };
    t->SetInterval(1);
    Watchdog dog([&loop] { loop.quit(); });
    loop.exec();
    EXPECT_FALSE(dog.fired);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(handled, QStringList{QStringLiteral("tick falhou")});
    // The handler refers to the local list handled, so it must be removed before the test returns.
    Application->OnException = nullptr;
    owner->Free();
}

TEST(ProductionUi, QtFocusChangesRunExitHandlersAndARefusalPutsTheFocusBack) {
    Production p;
    auto* f = CreateForm<TForm>(Application);
    auto* a = new TEdit(f);
    a->SetParent(f);
    auto* b = new TEdit(f);
    b->SetParent(f);
    b->SetTop(30);
    bool refuse = true;
    QStringList log;
    // An abort thrown from OnExit vetoes the focus change, so ActiveControl stays on a and OnEnter
    // of b does not run.
    a->OnExit = [&](TObject*) {
        log << QStringLiteral("exit a");
        if (refuse) throw EAbort();
    };
    b->OnEnter = [&](TObject*) { log << QStringLiteral("enter b"); };
    f->Show();
    QApplication::setActiveWindow(f->Widget());
    QCoreApplication::processEvents();
    if (QApplication::focusWidget() != a->Widget()) GTEST_SKIP() << "the platform gives no window focus here";
    b->Widget()->setFocus(Qt::MouseFocusReason);
    // Qt has already moved its focus when the exit handler refuses. Processing events gives the
    // dispatch the chance to move it back before the checks.
    QCoreApplication::processEvents();
    EXPECT_EQ(f->ActiveControl(), a);
    EXPECT_EQ(QApplication::focusWidget(), a->Widget()) << "Qt's focus goes back to the control that kept it";
    // A mouse click on a button whose focus is refused does not click
    // (as the robot's click does not).
    auto* ok = new TButton(f);
    ok->SetParent(f);
    ok->SetTop(60);
    int clicks = 0;
    ok->OnClick = [&](TObject*) { ++clicks; };
    QWidget* bw = ok->Widget();
    QPoint c = bw->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, c, bw->mapToGlobal(c), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // A release event lists the buttons still held afterwards, hence NoButton here where the press
    // has LeftButton.
    QMouseEvent release(QEvent::MouseButtonRelease, c, bw->mapToGlobal(c), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // What the platform does with a real click: the press gives the focus.
    QCoreApplication::sendEvent(bw, &press);
    bw->setFocus(Qt::MouseFocusReason);
    QCoreApplication::sendEvent(bw, &release);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(f->ActiveControl(), a);
    // The refused attempts logged "exit a" too, so the log is emptied before the change that is
    // allowed.
    log.clear();
    refuse = false;
    b->Widget()->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(f->ActiveControl(), b);
    EXPECT_EQ(log, (QStringList{"exit a", "enter b"}));
    f->Free();
}

TEST(ProductionUi, ReleasedFormGoesWhenTheEventLoopRuns) {
    Production p;
    auto* f = CreateForm<TForm>(Application);
    bool destroyed = false;
    f->OnDestroy = [&](TObject*) { destroyed = true; };
    f->Release();
    EXPECT_FALSE(destroyed);
    QEventLoop loop;
    // The quit is queued after the release, so the form is destroyed before the loop ends.
    QTimer::singleShot(0, &loop, [&loop] { loop.quit(); });
    loop.exec();
    EXPECT_TRUE(destroyed);
}

TEST(ProductionUi, MessageDialogAnswersWithTheButtonPressed) {
    Production p;
    struct Case {
        TMsgDlgButtons buttons;
        const char* press;
        int result;
    } cases[] = {{mbYesNo, "&Não", mrNo}, {mbYesNoCancel, "Cancelar", mrCancel}, {mbOKOnly, "OK", mrOk}};
    for (const Case& c : cases) {
        QString pressed;
        // The real dialog is modal: a timer presses the button as the user would.
        QTimer::singleShot(0, [&pressed, &c] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box) return;
            for (QAbstractButton* b : box->findChildren<QAbstractButton*>())
                if (b->text() == QString::fromUtf8(c.press)) {
                    // The text is copied before the click, because the click closes the dialog
                    // that owns the button.
                    pressed = b->text();
                    b->click();
                }
        });
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] {
            if (QWidget* box = QApplication::activeModalWidget()) box->close();
        });
        guard.start(5000);
        EXPECT_EQ(MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, c.buttons), c.result) << c.press;
        // The result alone could also come from the guard closing the box; this confirms that the
        // intended button was found and pressed.
        EXPECT_EQ(pressed, QString::fromUtf8(c.press));
    }
}

TEST(ProductionUi, ShellOpenAndPrintHandOnlyCheckedFiles) {
    QStringList started;
    // The replacement launcher records the command line and reports success, so no program starts.
    vcl::SetShellLauncher([&](const QString& program, const QStringList& args) {
        started << program + " " + args.join(' ');
        return true;
    });
    const QString ok = vcl::PrivateTempFolder() + "/relatorio_seam.pdf";
    QFile f(ok);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4\n");
    f.close();
    vcl::IUi& ui = vcl::ProductionUi();
    EXPECT_TRUE(ui.ShellExecute("open", ok, QString(), QString()));
    EXPECT_TRUE(ui.ShellExecute("print", ok, QString(), QString()));
    // Outside the private folder and the folders the user chose: refused.
    EXPECT_FALSE(ui.ShellExecute("open", "/etc/hostname", QString(), QString()));
    EXPECT_FALSE(ui.ShellExecute("print", "/etc/hostname", QString(), QString()));
    // Reset before the assertions, since the launcher refers to the local list and an assertion
    // can end the test early.
    vcl::SetShellLauncher({});
    QFile::remove(ok);
    // Four calls were made but only two reached the launcher: the refused ones stop before it.
    // Printing runs a command beginning with "lp".
    ASSERT_EQ(started.size(), 2);
    EXPECT_TRUE(started[0].contains("relatorio_seam.pdf"));
    EXPECT_TRUE(started[1].startsWith("lp"));
}
