// Guarded dispatch, the form lifecycle and modal runs through the scripted UI.
#include "platform/ui/TestUi.h"
#include "platform/ui/ui.h"

#include <QAbstractButton>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

using namespace vcl;
using vcl::test::ActionResult;
using vcl::test::ScriptedUi;
using vcl::test::TestUi;

namespace {

// Records what reaches the application handler while a test runs.
struct HandlerProbe {
    // The lambda captures this, so the probe must stay where it was built for as long as the
    // handler is installed. The three lists grow together, one entry per exception, so the same
    // index in each describes the same event.
    HandlerProbe() {
        Application->OnException = [this](TObject* sender, Exception& e) {
            messages << e.Message();
            classes << QString::fromLatin1(e.ClassName());
            senders.push_back(sender);
        };
    }
    // Application is shared by the tests, so the handler has to go before the lists it writes to.
    // It is reset to none, not to an earlier handler, so probes cannot be nested.
    ~HandlerProbe() { Application->OnException = nullptr; }
    QStringList messages, classes;
    std::vector<TObject*> senders;
};

// The form most tests here drive. Its handlers write each lifecycle event to log, and podeFechar
// and acao let a test choose how a close is answered without replacing those handlers.
class TF_Amostra : public TForm {
    VCL_CLASS(TF_Amostra, TForm)
public:
    explicit TF_Amostra(TComponent* owner) : TForm(owner) {
        SetCaption(QStringLiteral("Amostra"));
        // The constructor argument makes the form the owner, which frees the control with it;
        // SetParent separately decides where the control is displayed.
        Edit1 = new TEdit(this);
        Edit1->SetName(QStringLiteral("Edit1"));
        Edit1->SetParent(this);
        B_OK = new TButton(this);
        B_OK->SetName(QStringLiteral("B_OK"));
        B_OK->SetCaption(QStringLiteral("&OK"));
        B_OK->SetParent(this);
        B_OK->SetTop(40);
        // This button needs no OnClick: its click hands mrOk to the form, which ends a modal run
        // if the close query agrees.
        B_OK->SetModalResult(mrOk);
        B_Cancela = new TButton(this);
        B_Cancela->SetName(QStringLiteral("B_Cancela"));
        B_Cancela->SetParent(this);
        B_Cancela->SetTop(70);
        // The second way to end a modal run: a handler sets the form's result itself. Many tests
        // replace this handler, and then a click no longer closes anything.
        B_Cancela->OnClick = [this](TObject*) { SetModalResult(mrCancel); };
        // The handlers are assigned in the constructor body, yet "create" is in the log once
        // CreateForm returns, so OnCreate fires after this body has run.
        OnCreate = [this](TObject*) { log << QStringLiteral("create"); };
        OnShow = [this](TObject*) { log << QStringLiteral("show"); };
        OnActivate = [this](TObject*) { log << QStringLiteral("activate"); };
        OnHide = [this](TObject*) { log << QStringLiteral("hide"); };
        // The entry is logged before the answer is given, so a refused close still leaves
        // "closequery" in the log, with no "close" after it.
        OnCloseQuery = [this](TObject*, bool& can) {
            log << QStringLiteral("closequery");
            can = podeFechar;
        };
        OnClose = [this](TObject*, TCloseAction& a) {
            log << QStringLiteral("close");
            a = acao;
        };
        // The log dies with the form, so a test that wants to know about the destruction must pass
        // a flag living outside it. Whatever destroyed points to has to outlive the form.
        OnDestroy = [this](TObject*) { log << QStringLiteral("destroy"); if (destroyed) *destroyed = true; };
    }
    TEdit* Edit1;
    TButton* B_OK;
    TButton* B_Cancela;
    QStringList log;
    bool podeFechar = true;
    // With caHide a closed form stays allocated, so a test can still read its log and must free
    // it. With caFree the form releases itself and must not be freed again.
    TCloseAction acao = caHide;
    bool* destroyed = nullptr;
};

// Adds nothing to its base; it exists so that an expectation written for TF_Amostra can be met by
// a form of a derived class.
class TF_Outra : public TF_Amostra {
    VCL_CLASS(TF_Outra, TF_Amostra)
public:
    using TF_Amostra::TF_Amostra;
};

} // namespace

// ------------------------------------------------------------ guarded dispatch

TEST(GuardedDispatch, ExceptionInClickHandlerReachesApplicationHandlerAndLoopSurvives) {
    TestUi ui;
    HandlerProbe probe;
    auto* f = CreateForm<TF_Amostra>(Application);
    int clicks = 0;
    f->B_Cancela->OnClick = [&](TObject*) {
        ++clicks;
        throw Exception(QStringLiteral("falhou no clique"));
    };
    f->Show();
    // The click goes through the Qt widget, not through Click(), because only calls arriving from
    // the event side are guarded. Calls made from code let the exception through, as
    // CodeCallsLetExceptionsPropagate shows.
    auto* button = qobject_cast<QAbstractButton*>(f->B_Cancela->Widget());
    ASSERT_NE(button, nullptr);
    // Two clicks from a running event loop: the first handler's exception must
    // not leave the loop, or the second click and the quit would never run.
    QEventLoop loop;
    // The button is the context object, so a click still pending when the widget is destroyed is
    // dropped. The quit is queued last so that both clicks come before it.
    QTimer::singleShot(0, button, [button] { button->click(); });
    QTimer::singleShot(0, button, [button] { button->click(); });
    QTimer::singleShot(0, &loop, [&loop] { loop.quit(); });
    loop.exec();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(probe.messages, QStringList({QStringLiteral("falhou no clique"), QStringLiteral("falhou no clique")}));
    // The size is asserted before indexing, since a missing report would otherwise read past the
    // end of the vector. The sender is the clicked control, not its form.
    ASSERT_EQ(probe.senders.size(), 2u);
    EXPECT_EQ(probe.senders[0], f->B_Cancela);
    f->Free();
}

TEST(GuardedDispatch, SilentAbortNeverReachesTheHandler) {
    TestUi ui;
    HandlerProbe probe;
    auto* f = CreateForm<TF_Amostra>(Application);
    f->B_Cancela->OnClick = [](TObject*) { throw EAbort(); };
    f->Show();
    // The robot separates Aborted from Failed: EAbort ends the action quietly, while any other
    // exception thrown by a handler in these tests counts as a failure.
    ActionResult r = ui.robot.Click(f->B_Cancela);
    EXPECT_TRUE(r.Aborted()) << r.Describe().toStdString();
    EXPECT_TRUE(probe.messages.isEmpty());
    // An empty transcript shows that no error box was raised either, so the abort was silent both
    // to the handler and to the user.
    EXPECT_TRUE(ui.Transcript().empty());
    f->Free();
}

TEST(GuardedDispatch, CodeCallsLetExceptionsPropagate) {
    TestUi ui;
    HandlerProbe probe;
    auto* f = CreateForm<TF_Amostra>(Application);
    f->B_Cancela->OnClick = [](TObject*) { throw Exception(QStringLiteral("pelo código")); };
    f->Edit1->OnChange = [](TObject*) { throw EConvertError(QStringLiteral("texto inválido")); };
    // Click() called from code runs the handler directly on the caller's stack, so the caller's
    // own try block can catch what it throws.
    EXPECT_THROW(f->B_Cancela->Click(), Exception);
    // SetText fires OnChange before it returns, so an exception from the handler comes out of the
    // assignment itself. The form need not be shown for this.
    EXPECT_THROW(f->Edit1->SetText(QStringLiteral("x")), EConvertError);
    EXPECT_TRUE(probe.messages.isEmpty());
    f->Free();
}

TEST(GuardedDispatch, RobotReportsTheHandledExceptionWithItsText) {
    TestUi ui;
    HandlerProbe probe;
    auto* f = CreateForm<TF_Amostra>(Application);
    f->B_Cancela->OnClick = [](TObject*) { throw EConvertError(QStringLiteral("'abc' is not a valid integer value")); };
    f->Show();
    // The exception takes two routes at once: the application handler receives it, and the robot's
    // result carries the same class name and text. A test can therefore check a failure without
    // installing a probe.
    ActionResult r = ui.robot.Click(f->B_Cancela);
    EXPECT_TRUE(r.Failed());
    EXPECT_EQ(r.exceptionClass, QStringLiteral("EConvertError"));
    EXPECT_EQ(r.message, QStringLiteral("'abc' is not a valid integer value"));
    EXPECT_EQ(probe.classes, QStringList{QStringLiteral("EConvertError")});
    f->Free();
}

// No HandlerProbe is created here, so OnException is unset and the dispatch falls back to showing
// the error itself.
TEST(GuardedDispatch, WithoutAHandlerTheErrorShowsInAnErrorBox) {
    TestUi ui;
    Application->SetTitle(QStringLiteral("Kaldo"));
    auto* f = CreateForm<TF_Amostra>(Application);
    f->B_Cancela->OnClick = [](TObject*) { throw Exception(QStringLiteral("Sem conexão")); };
    f->Show();
    // The box adds a full stop to the exception text: "Sem conexão" is thrown and "Sem conexão."
    // is expected. The caption is the application title set above. The expectation must be in
    // place before the click, because the box opens during it.
    ui.ExpectMessageBox(QStringLiteral("Sem conexão."), QStringLiteral("Kaldo")).WithFlags(MB_OK | MB_ICONSTOP);
    // The action still counts as failed although the user has already seen and answered the box.
    EXPECT_TRUE(ui.robot.Click(f->B_Cancela).Failed());
    f->Free();
}

// ------------------------------------------------------------ lifecycle

TEST(FormLifecycle, EventsRunInDelphiOrder) {
    TestUi ui;
    bool destroyed = false;
    auto* f = CreateForm<TF_Amostra>(Application);
    f->destroyed = &destroyed;
    EXPECT_EQ(f->log, QStringList{QStringLiteral("create")});
    f->Show();
    // Close runs with the defaults, podeFechar true and caHide, so it passes the query, asks for
    // the action and then hides. The form survives, which is why its log can be read afterwards.
    f->Close();
    EXPECT_FALSE(f->Visible());
    EXPECT_EQ(f->log, (QStringList{"create", "show", "activate", "closequery", "close", "hide"}));
    f->Free();
    EXPECT_TRUE(destroyed);
}

TEST(FormLifecycle, CloseQueryCanRefuseAndCloseActionDecides) {
    TestUi ui;
    // Each row gives the two answers and the state expected after Close. In the first row the
    // query refuses, so OnClose is not reached and its caHide has no effect. In the last row the
    // form is hidden at once but only queued for destruction.
    struct Case {
        bool canClose;
        TCloseAction action;
        bool visibleAfter;
        bool released;
    } cases[] = {
        {false, caHide, true, false},
        {true, caNone, true, false},
        {true, caHide, false, false},
        {true, caFree, false, true},
    };
    for (const Case& c : cases) {
        bool destroyed = false;
        auto* f = CreateForm<TF_Amostra>(Application);
        f->destroyed = &destroyed;
        f->podeFechar = c.canClose;
        f->acao = c.action;
        f->Show();
        f->Close();
        EXPECT_EQ(f->Visible(), c.visibleAfter) << c.action;
        // HasReleased is asked before the messages run, while a released form is still allocated
        // and merely waiting.
        EXPECT_EQ(Application->HasReleased(f), c.released);
        EXPECT_FALSE(destroyed) << "Release frees later, never at once";
        Application->ProcessMessages();
        EXPECT_EQ(destroyed, c.released);
        // In the caFree row ProcessMessages has already destroyed the form, so a Free here would
        // be a second one. The other rows leave the form to the test, and freeing it now also
        // keeps its pointer to destroyed from outliving this iteration.
        if (!c.released) f->Free();
    }
}

TEST(FormLifecycle, APostedCloseRunsWithTheNextMessagesAndNeverAfterTheFormWent) {
    TestUi ui;
    auto* f = CreateForm<TF_Amostra>(Application);
    f->Show();
    // Dropping the create and show entries leaves a log that holds only what the posted close
    // does.
    f->log.clear();
    f->PostClose();
    EXPECT_TRUE(f->Visible());   // nothing before the messages run
    EXPECT_TRUE(f->log.isEmpty());
    Application->ProcessMessages();
    EXPECT_EQ(f->log, (QStringList{QStringLiteral("closequery"), QStringLiteral("close"), QStringLiteral("hide")}));
    EXPECT_FALSE(f->Visible());
    // A form freed before its posted close is not touched.
    f->PostClose();
    // The close is still queued when the form goes. The check is that the next ProcessMessages
    // gets through without using the dead form, so there is no value to compare.
    f->Free();
    Application->ProcessMessages();
}

TEST(FormLifecycle, ReleaseInsideItsOwnHandlerWaitsUntilTheHandlerEnds) {
    TestUi ui;
    bool destroyed = false;
    bool aliveAfterRelease = false;
    auto* f = CreateForm<TF_Amostra>(Application);
    f->destroyed = &destroyed;
    // The handler releases the form it belongs to and then pumps messages, the moment at which a
    // released form would normally be destroyed.
    f->B_Cancela->OnClick = [&](TObject*) {
        f->Release();
        Application->ProcessMessages();   // must not free the form under its own handler
        aliveAfterRelease = !destroyed;
        // This writes to a member of the form, which is only valid because the destruction was
        // held back until the handler returns.
        f->log << QStringLiteral("still here");
    };
    f->Show();
    EXPECT_TRUE(ui.robot.Click(f->B_Cancela).Ok());
    EXPECT_TRUE(aliveAfterRelease);
    // No further ProcessMessages is needed: the form is gone by the time the robot's click
    // returns, so the test must not call Free.
    EXPECT_TRUE(destroyed);
}

TEST(FormLifecycle, OwnerFreesItsFormsRunningTheirDestroyHandler) {
    TestUi ui;
    bool destroyed = false;
    auto* owner = CreateForm<TF_Amostra>(Application);
    // The second form is owned by the first rather than by Application, so freeing the first must
    // take it along. The flag is set from its OnDestroy, which proves that the handler ran too.
    auto* owned = CreateForm<TF_Amostra>(owner);
    owned->destroyed = &destroyed;
    owner->Free();
    EXPECT_TRUE(destroyed);
}

TEST(FormLifecycle, HiddenWorkerFormNeverShows) {
    TestUi ui;
    auto* f = CreateForm<TF_Amostra>(Application);
    // A form that is never shown still accepts values in its controls, and its log stays at
    // "create" because neither show nor activate takes place.
    f->Edit1->SetText(QStringLiteral("trabalho"));
    EXPECT_FALSE(f->Visible());
    // The form's own state and the Qt widget's are checked separately, since one could change
    // without the other.
    EXPECT_FALSE(f->Widget()->isVisible());
    EXPECT_EQ(f->log, QStringList{QStringLiteral("create")});
    f->Free();
}

TEST(FormLifecycle, AMaximisedFormTakesTheWorkAreaItself) {
    TestUi ui;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The form starts 300 wide, so the work area must be clearly wider; otherwise the width checks
    // could pass without any maximising.
    ASSERT_GT(area.width(), 400);
    auto* f = CreateForm<TF_Amostra>(Application);
    f->SetBounds(10, 10, 300, 200);
    auto* painel = Make<TPanel>(f, f, QStringLiteral("PanelClient"));
    painel->SetAlign(alClient);
    // The state is set while the form is hidden, so the new bounds have to be in effect once Show
    // returns.
    f->SetWindowState(wsMaximized);
    // Shown, it has the work area at once, whatever the window system does
    // with the maximised state (nothing where no window manager runs).
    f->Show();
    EXPECT_EQ(f->Left(), area.left());
    EXPECT_EQ(f->Top(), area.top());
    EXPECT_EQ(f->Width(), area.width());
    EXPECT_EQ(f->Height(), area.height());
    EXPECT_EQ(f->Widget()->width(), area.width());
    EXPECT_EQ(painel->Width(), f->ClientWidth()) << "the client controls follow";
    // Going back to 300 by 200 gives the second maximise a real change to make, so its checks
    // cannot pass on sizes left over from the first.
    f->SetWindowState(wsNormal);
    f->SetBounds(10, 10, 300, 200);
    // Maximised while shown.
    f->SetWindowState(wsMaximized);
    EXPECT_EQ(f->Width(), area.width());
    EXPECT_EQ(f->Widget()->height(), area.height());
    f->Free();
}

// ------------------------------------------------------------ modal runs

TEST(ModalForms, ScriptedModalFormReturnsItsResult) {
    TestUi ui;
    auto* f = CreateForm<TF_Amostra>(Application);
    // The script is only registered here; it runs inside ShowModal below, once the form is up, and
    // takes the place of the user. Without it the modal run would be reported as unexpected.
    ui.ExpectModal<TF_Amostra>([&](TF_Amostra& m) {
        EXPECT_TRUE(m.Visible());
        EXPECT_TRUE(m.Modal());
        EXPECT_TRUE(ui.robot.Type(m.Edit1, QStringLiteral("abc")).Ok());
        // The click gives the form mrOk, which becomes the return value of ShowModal.
        EXPECT_TRUE(ui.robot.Click(m.B_OK).Ok());
    });
    EXPECT_EQ(f->ShowModal(), mrOk);
    // The run ended with caHide, so the form still exists and the caller can read what was typed.
    EXPECT_EQ(f->Edit1->Text(), QStringLiteral("abc"));
    EXPECT_FALSE(f->Visible());
    // A modal run goes through the same events in the same order as Show followed by Close.
    EXPECT_EQ(f->log, (QStringList{"create", "show", "activate", "closequery", "close", "hide"}));
    ASSERT_EQ(ui.Transcript().size(), 1u);
    EXPECT_EQ(ui.Transcript()[0].formClass, QStringLiteral("TF_Amostra"));
    EXPECT_EQ(ui.Transcript()[0].answer, mrOk);
    f->Free();
}

TEST(ModalForms, RefusedCloseKeepsTheModalRunGoing) {
    TestUi ui;
    auto* f = CreateForm<TF_Amostra>(Application);
    // Replaces the constructor's query handler, so podeFechar plays no part here. Closing is
    // allowed only once Edit1 has text.
    f->OnCloseQuery = [f](TObject*, bool& can) {
        can = !f->Edit1->Text().isEmpty();
        if (!can) MessageDlg(QStringLiteral("Informe o nome!"), mtWarning, mbOKOnly);
    };
    // The form shows first; the warning comes from inside its run.
    ui.ExpectModal<TF_Amostra>([&](TF_Amostra& m) {
        // With Edit1 empty the query refuses and warns, and the result falls back to mrNone so
        // that the run continues. After "x" is typed the second click passes the same query and
        // ends the run with mrOk.
        ui.robot.Click(m.B_OK);
        EXPECT_TRUE(m.Visible()) << "the refused close keeps the form open";
        EXPECT_EQ(m.ModalResult(), mrNone);
        ui.robot.Type(m.Edit1, QStringLiteral("x"));
        ui.robot.Click(m.B_OK);
    });
    ui.ExpectMessage(mtWarning, QStringLiteral("Informe o nome!"));
    EXPECT_EQ(f->ShowModal(), mrOk);
    f->Free();
}

TEST(ModalForms, CloseOnAModalFormAnswersCancelAndCaFreeReleasesAfterwards) {
    TestUi ui;
    bool destroyed = false;
    auto* f = CreateForm<TF_Amostra>(Application);
    f->destroyed = &destroyed;
    f->acao = caFree;
    // The script closes the form without setting a result, and ShowModal then reports mrCancel.
    ui.ExpectModal<TF_Amostra>([](TF_Amostra& m) { m.Close(); });
    EXPECT_EQ(f->ShowModal(), mrCancel);
    EXPECT_FALSE(destroyed) << "the caller may still read the form after ShowModal";
    // The release requested by caFree is carried out here, so the pointer is dead afterwards and
    // the test does not free it.
    Application->ProcessMessages();
    EXPECT_TRUE(destroyed);
}

TEST(ModalForms, ModalFormOpenedFromAClickIsMatchedByClassAndDescendantsMatch) {
    TestUi ui;
    auto* main = CreateForm<TF_Amostra>(Application);
    // The dialog is owned by main, so the single Free at the end covers both forms.
    auto* dlg = CreateForm<TF_Outra>(main);
    int result = -1;
    // The modal run is nested inside this click handler: the robot's click on main returns only
    // after the dialog has closed. The starting value -1 would show that the handler never got
    // that far.
    main->B_Cancela->OnClick = [&](TObject*) { result = dlg->ShowModal(); };
    main->Show();
    ui.ExpectModal<TF_Amostra>([&](TF_Amostra& m) {
        EXPECT_EQ(&m, dlg);
        EXPECT_TRUE(ui.robot.Click(main->B_OK).Impossible()) << "the form behind a modal one takes no clicks";
        // This is the dialog's own button, which still has the constructor's handler and answers
        // mrCancel. Only main's button was given the new one.
        ui.robot.Click(m.B_Cancela);
    });
    EXPECT_TRUE(ui.robot.Click(main->B_Cancela).Ok());
    EXPECT_EQ(result, mrCancel);
    EXPECT_TRUE(main->Active()) << "the caller is active again once the dialog closes";
    main->Free();
}

TEST(ModalForms, ShowModalOfAVisibleFormIsRefused) {
    TestUi ui;
    auto* f = CreateForm<TF_Amostra>(Application);
    f->Show();
    EXPECT_THROW(f->ShowModal(), EInvalidOperation);
    f->Free();
}

// The failure paths are checked on a plain scripted UI whose failures are
// collected instead of failing this test.
TEST(ScriptedUiFailures, UnscriptedDialogFailsWithItsTextAndStopsTheCode) {
    ScriptedUi ui;
    QStringList failures;
    ui.OnFailure = [&](const QString& m) { failures << m; };
    bool after = false;
    auto* f = CreateForm<TF_Amostra>(Application);
    f->B_Cancela->OnClick = [&](TObject*) {
        // Nothing was scripted, so the call reports a failure and throws instead of returning an
        // answer. The robot sees this as an abort, not as an error of the application.
        MessageDlg(QStringLiteral("Confirma a geração do Faturamento ?"), mtConfirmation, mbYesNo);
        after = true;
    };
    f->Show();
    ActionResult r = ui.robot.Click(f->B_Cancela);
    EXPECT_TRUE(r.Aborted());
    EXPECT_FALSE(after) << "the code path ends at the unexpected dialog";
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].contains(QStringLiteral("Confirma a geração do Faturamento ?"))) << failures[0].toStdString();
    f->Free();
}

TEST(ScriptedUiFailures, MismatchedDialogNamesBothTexts) {
    ScriptedUi ui;
    QStringList failures;
    ui.OnFailure = [&](const QString& m) { failures << m; };
    ui.ExpectMessage(mtWarning, QStringLiteral("ATENÇÃO! Informe a data."));
    // Called straight from the test with no dispatch around it, so the exception reaches the test
    // itself.
    EXPECT_THROW(MessageDlg(QStringLiteral("ATENÇÃO! Informe o cliente."), mtWarning, mbOKOnly), test::EUnexpectedDialog);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].contains(QStringLiteral("Informe a data.")));
    EXPECT_TRUE(failures[0].contains(QStringLiteral("Informe o cliente.")));
}

TEST(ScriptedUiFailures, ModalScriptThatLeavesTheFormOpenFails) {
    ScriptedUi ui;
    QStringList failures;
    ui.OnFailure = [&](const QString& m) { failures << m; };
    auto* f = CreateForm<TF_Amostra>(Application);
    // The script types but never closes the form. The scripted UI then ends the run itself with
    // mrCancel and reports the form left open, so the test does not hang.
    ui.ExpectModal<TF_Amostra>([&](TF_Amostra& m) { ui.robot.Type(m.Edit1, QStringLiteral("a")); });
    EXPECT_EQ(f->ShowModal(), mrCancel);
    EXPECT_FALSE(f->Visible());
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].contains(QStringLiteral("TF_Amostra was left open")));
    f->Free();
}

TEST(ScriptedUiFailures, UnexpectedModalFormFails) {
    ScriptedUi ui;
    QStringList failures;
    ui.OnFailure = [&](const QString& m) { failures << m; };
    auto* f = CreateForm<TF_Amostra>(Application);
    EXPECT_THROW(f->ShowModal(), test::EUnexpectedDialog);
    // The exception leaves ShowModal with the form neither visible nor modal, so it can be freed
    // normally.
    EXPECT_FALSE(f->Visible());
    EXPECT_FALSE(f->Modal());
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].contains(QStringLiteral("modal form TF_Amostra")));
    f->Free();
}

// ------------------------------------------------------------ dialogs

TEST(DialogSeam, DialogsAreAnsweredInOrderAndTranscribed) {
    TestUi ui;
    // Expectations are queued and each dialog takes the next one, so they must be listed in the
    // order in which the code below opens the dialogs.
    ui.ExpectConfirm(QStringLiteral("Deseja excluir registro?"), mrNo).WithButtons(mbYesNo);
    ui.ExpectMessageBox(QStringLiteral("Deseja Sair?"), QStringLiteral("Confirmação"), IDYES)
        .WithFlags(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
    ui.ExpectInput(QStringLiteral("Valor Inicial"), QStringLiteral("10"));
    ui.ExpectInput(QStringLiteral("Valor Final"), QString()).Cancel();
    ui.ExpectSaveFile(QStringLiteral("/tmp/x.xlsx"));
    ui.ExpectMessage(mtInformation, QStringLiteral("Gravado")).WithDefault(mbOK);
    EXPECT_EQ(MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo), mrNo);
    EXPECT_EQ(Application->MessageBox(QStringLiteral("Deseja Sair?"), QStringLiteral("Confirmação"),
                                      MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2),
              IDYES);
    EXPECT_EQ(InputBox(QStringLiteral("Período"), QStringLiteral("Valor Inicial"), QString()), QStringLiteral("10"));
    QString v = QStringLiteral("def");
    EXPECT_FALSE(InputQuery(QStringLiteral("Período"), QStringLiteral("Valor Final"), v));
    // A cancelled InputQuery returns false and leaves the caller's variable at "def".
    EXPECT_EQ(v, QStringLiteral("def"));
    TSaveDialog save(nullptr);
    ASSERT_TRUE(save.Execute());
    EXPECT_EQ(save.FileName(), QStringLiteral("/tmp/x.xlsx"));
    EXPECT_EQ(MessageDlg(QStringLiteral("Gravado"), mtInformation, mbOKOnly, 0, mbOK), mrOk);
    QStringList lines = ui.TranscriptLines();
    ASSERT_EQ(lines.size(), 6);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("message [confirmation] \"Deseja excluir registro?\" buttons Yes,No")));
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("-> 7")));
    EXPECT_TRUE(lines[3].endsWith(QStringLiteral("cancelled")));
}

TEST(DialogSeam, ClipboardShellAndCursorGoThroughTheSeam) {
    TestUi ui;
    Clipboard()->SetAsText(QStringLiteral("****** Mensagem Exibida ******"));
    EXPECT_EQ(ui.clipboard, QStringLiteral("****** Mensagem Exibida ******"));
    // The call is only recorded in shellCalls, so nothing is printed and the file need not exist.
    EXPECT_TRUE(Ui().ShellExecute(QStringLiteral("print"), QStringLiteral("/tmp/a.pdf"), QString(), QString()));
    ASSERT_EQ(ui.shellCalls.size(), 1u);
    EXPECT_EQ(ui.shellCalls[0].operation, QStringLiteral("print"));
    Screen->SetCursor(crHourGlass);
    EXPECT_EQ(ui.cursor, crHourGlass);
    // Screen is shared between tests, so the cursor is put back before this one ends.
    Screen->SetCursor(crDefault);
}

TEST(DialogSeam, ModalRunRestoresTheCursor) {
    TestUi ui;
    auto* f = CreateForm<TF_Amostra>(Application);
    Screen->SetCursor(crHourGlass);
    ui.ExpectModal<TF_Amostra>([&](TF_Amostra& m) {
        EXPECT_EQ(Screen->Cursor(), crDefault) << "a modal form shows the normal cursor";
        ui.robot.Click(m.B_OK);
    });
    f->ShowModal();
    // The run switches to the normal cursor on entry and brings back the one it found, so a caller
    // that was showing the hourglass gets it again.
    EXPECT_EQ(Screen->Cursor(), crHourGlass);
    Screen->SetCursor(crDefault);
    f->Free();
}

TEST(Timers, TimersFireOnlyThroughTheRobotAndAreGuarded) {
    TestUi ui;
    HandlerProbe probe;
    auto* f = CreateForm<TF_Amostra>(Application);
    auto* t = new TTimer(f);
    t->SetInterval(60000);
    int ticks = 0;
    t->OnTimer = [&](TObject*) {
        ++ticks;
        if (ticks == 2) throw Exception(QStringLiteral("falha no timer"));
    };
    // Pumping messages does not tick the timer; under the scripted UI a test decides when it
    // fires, so the interval does not matter.
    Application->ProcessMessages();
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(ui.robot.FireTimer(t).Ok());
    // This is the second tick, the one that throws. It goes through the same guard as a click: the
    // probe gets the text and the robot reports a failure.
    ActionResult r = ui.robot.FireTimer(t);
    EXPECT_TRUE(r.Failed());
    EXPECT_EQ(probe.messages, QStringList{QStringLiteral("falha no timer")});
    t->SetEnabled(false);
    // A disabled timer is refused without running its handler, so ticks stays at 2.
    EXPECT_TRUE(ui.robot.FireTimer(t).Impossible());
    EXPECT_EQ(ticks, 2);
    f->Free();
}

// A screen's OnDestroy that frees a dialog the application also owns, as the
// invoicing screen does with its owned dialogs.
TEST(FormLifecycle, ShutdownSurvivesAFormThatFreesAnotherApplicationForm) {
    TestUi ui;
    bool dialogo = false, tela = false;
    // The dialog comes after the screen in the application's list.
    auto* f = CreateForm<TF_Amostra>(Application);
    auto* d = CreateForm<TF_Amostra>(Application);
    d->destroyed = &dialogo;
    TF_Amostra* vivo = d;
    // Shutdown is freeing the application's forms when this handler removes another one from the
    // same list. The walk must not rely on an entry it noted earlier, or it would free the dialog
    // twice.
    f->OnDestroy = [&vivo, &tela](TObject*) {
        tela = true;
        if (vivo) vivo->Free();
        vivo = nullptr;
    };
    f->Show();
    Application->Shutdown();
    EXPECT_TRUE(dialogo);
    EXPECT_TRUE(tela);
    EXPECT_EQ(Screen->FormCount(), 0);
}

TEST(FormLifecycle, ShutdownFreesTheApplicationsFormsAndLaterFormsWorkAgain) {
    TestUi ui;
    bool destroyed = false;
    auto* f = CreateForm<TF_Amostra>(Application);
    f->destroyed = &destroyed;
    f->Show();
    Application->Shutdown();
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(Screen->FormCount(), 0);
    // A library loaded again builds its screens on a fresh application object.
    auto* g = CreateForm<TF_Amostra>(Application);
    g->SetKeyPreview(true);
    int keys = 0;
    g->OnKeyDown = [&](TObject*, Word&, TShiftState) { ++keys; };
    g->Show();
    // No control is named, so the key goes to the active form, where KeyPreview lets the form's
    // OnKeyDown see it.
    EXPECT_TRUE(ui.robot.PressKey(VK_F5).Ok());
    EXPECT_EQ(keys, 1) << "the key dispatch is installed again";
    g->Free();
}
