/*
 * Plays the user in headless tests: a queue of expected dialogs answers whatever the code shows,
 * and a robot clicks, types and picks on live forms. Each dialog request builds a Shown record and
 * passes it to Take, which pops the front expectation or records a failure and throws a silent
 * abort. A modal form runs its script in place of an event loop, and the runs_ stack tells the
 * robot which form is innermost. Robot actions test that the target can be reached, run inside
 * Watch, and then let Pump close a modal form whose result is set, so expectations must be queued
 * before the action that triggers them.
 */
#include "platform/ui/ScriptedUi.h"

#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/KeyMap.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace vcl::test {

namespace {
QString Quote(const QString& s) { return u'"' + s + u'"'; }

QString KindName(Shown::Kind k) {
    switch (k) {
    case Shown::Message: return QStringLiteral("message");
    case Shown::Box: return QStringLiteral("message box");
    case Shown::Input: return QStringLiteral("input box");
    case Shown::OpenFile: return QStringLiteral("open dialog");
    case Shown::SaveFile: return QStringLiteral("save dialog");
    case Shown::Folder: return QStringLiteral("folder dialog");
    case Shown::Printer: return QStringLiteral("printer dialog");
    default: return QStringLiteral("modal form");
    }
}

// The answer a message dialog gives when the test did not choose one.
int NaturalAnswer(const Shown& s) {
    // OK wins even when another button is the default. Without OK the default button answers, and
    // failing that the first button present in enum order. A dialog with Yes and No and its
    // default on No therefore answers No, not Yes.
    if (s.buttons.Contains(mbOK)) return mrOk;
    if (s.defaultButton >= 0) return ModalResultOf(static_cast<TMsgDlgBtn>(s.defaultButton));
    for (int i = 0; i <= mbClose; ++i)
        if (s.buttons.Contains(static_cast<TMsgDlgBtn>(i))) return ModalResultOf(static_cast<TMsgDlgBtn>(i));
    return mrOk;
}

// Mirrors the first button of each Win32 button set, indexed by the low four bits of the flags.
// With flags 0x24 (MB_YESNO with the question icon) 0x24 & 0xF is 4, which gives IDYES. The
// default-button bits lie above the mask and have no influence; a set number of 6 or more falls
// back to IDOK.
int NaturalBoxAnswer(int flags) {
    static const int first[] = {IDOK, IDOK, IDABORT, IDYES, IDYES, IDRETRY};
    int b = flags & 0xF;
    return b < 6 ? first[b] : IDOK;
}
} // namespace

QString Shown::Describe() const {
    switch (kind) {
    case Message:
        // All four strings go into one arg() call, which substitutes them in a single pass, so a
        // percent sign inside the message text is not taken for a placeholder.
        return QStringLiteral("message [%1] %2 buttons %3%4").arg(MsgDlgTypeName(dlgType), Quote(text), MsgDlgButtonsText(buttons),
                                                                  caption.isEmpty() ? QString() : QStringLiteral(" caption ") + Quote(caption));
    case Box:
        return QStringLiteral("message box %1 caption %2 flags 0x%3").arg(Quote(text), Quote(caption)).arg(flags, 0, 16);
    case Input: return QStringLiteral("input box %1 caption %2").arg(Quote(text), Quote(caption));
    case Modal: return QStringLiteral("modal form %1").arg(formClass);
    default: return KindName(kind) + u' ' + Quote(text);
    }
}

// ------------------------------------------------------------- expectation

Expectation& Expectation::Answer(int result) { answer = result; return *this; }
Expectation& Expectation::AnswerText(const QString& t) { hasAnswerText = true; answerText = t; return *this; }
Expectation& Expectation::Cancel() { cancel = true; return *this; }
// Storing the caption also switches its check on. The other With... builders work the same way: a
// property that no builder named is not compared, so a test states only what matters to it.
Expectation& Expectation::WithCaption(const QString& c) { caption = c; checkCaption = true; return *this; }
Expectation& Expectation::WithButtons(TMsgDlgButtons b) { buttons = b; checkButtons = true; return *this; }
Expectation& Expectation::WithDefault(TMsgDlgBtn b) { defaultButton = b; checkDefault = true; return *this; }
Expectation& Expectation::WithFlags(int f) { flags = f; checkFlags = true; return *this; }
Expectation& Expectation::Then(std::function<void()> f) { then = std::move(f); return *this; }
// The predicate takes precedence over equality in TextOk. The stored text is then only a label, so
// that Describe has something to show in failure messages and pending lists.
Expectation& Expectation::TextMatching(std::function<bool(const QString&)> accepts) {
    textMatches = std::move(accepts);
    text = QStringLiteral("<matching>");
    return *this;
}

QString Expectation::Describe() const {
    switch (kind) {
    case Shown::Message: return QStringLiteral("message [%1] %2").arg(MsgDlgTypeName(dlgType), Quote(text));
    case Shown::Box: return QStringLiteral("message box %1 caption %2").arg(Quote(text), Quote(caption));
    case Shown::Input: return QStringLiteral("input box %1").arg(Quote(text));
    case Shown::Modal: return QStringLiteral("modal form %1").arg(formClass);
    default: return KindName(kind);
    }
}

QString ActionResult::Describe() const {
    switch (outcome) {
    case Completed: return QStringLiteral("completed");
    case SilentAbort: return QStringLiteral("silent abort");
    case ExceptionHandled: return QStringLiteral("exception %1: %2").arg(exceptionClass, message);
    default: return QStringLiteral("not possible: ") + message;
    }
}

// -------------------------------------------------------------- scripted UI

namespace {
ScriptedUi* g_current = nullptr;
}

// SetUi hands back the seam that was installed before, so instances nest like a stack: the newest
// one receives the dialogs, and they should be destroyed in reverse order of creation.
ScriptedUi::ScriptedUi() {
    previous_ = SetUi(this);
    g_current = this;
}

ScriptedUi::~ScriptedUi() {
    SetUi(previous_);
    // Runs after the earlier seam is back, so Ui() already refers to that one. If it is a scripted
    // UI as well it becomes current again; otherwise the cast gives nullptr. An instance that is
    // not the current one leaves g_current alone.
    if (g_current == this) g_current = dynamic_cast<ScriptedUi*>(&Ui());
}

ScriptedUi* ScriptedUi::Current() { return g_current; }

// The message is stored before it is reported, so Failures() and Done() see it whether or not a
// handler is set. Failing does not throw; Take does that itself when the code path has to stop.
void ScriptedUi::Fail(const QString& message) {
    failures_ << message;
    if (OnFailure) OnFailure(message);
    else std::fprintf(stderr, "scripted UI: %s\n", qPrintable(message));
}

// The expectation lives on the heap and the queue holds just its owner. The returned reference
// therefore stays good for builder calls while more expectations are queued, until the dialog that
// consumes it has finished.
Expectation& ScriptedUi::Add(Shown::Kind kind) {
    auto e = std::make_unique<Expectation>();
    e->kind = kind;
    expectations_.push_back(std::move(e));
    return *expectations_.back();
}

Expectation& ScriptedUi::ExpectMessage(TMsgDlgType kind, const QString& text) {
    Expectation& e = Add(Shown::Message);
    e.dlgType = kind;
    e.text = text;
    return e;
}

Expectation& ScriptedUi::ExpectConfirm(const QString& text, int answer) {
    return ExpectMessage(mtConfirmation, text).Answer(answer);
}

Expectation& ScriptedUi::ExpectShowMessage(const QString& text) { return ExpectMessage(mtCustom, text); }

Expectation& ScriptedUi::ExpectMessageBox(const QString& text, const QString& caption, int answer) {
    Expectation& e = Add(Shown::Box);
    e.text = text;
    e.caption = caption;
    // Unlike the other dialogs, a message box compares its caption without a WithCaption call,
    // because the caption is one of the arguments that identify it.
    e.checkCaption = true;
    e.answer = answer;
    return e;
}

Expectation& ScriptedUi::ExpectInput(const QString& prompt, const QString& answer) {
    Expectation& e = Add(Shown::Input);
    e.text = prompt;
    return e.AnswerText(answer);
}

Expectation& ScriptedUi::ExpectOpenFile(const QString& chosen) {
    Expectation& e = Add(Shown::OpenFile);
    e.checkText = false;
    return e.AnswerText(chosen);
}

Expectation& ScriptedUi::ExpectSaveFile(const QString& chosen) {
    Expectation& e = Add(Shown::SaveFile);
    e.checkText = false;
    return e.AnswerText(chosen);
}

Expectation& ScriptedUi::ExpectFolder(const QString& chosen) {
    Expectation& e = Add(Shown::Folder);
    e.checkText = false;
    return e.AnswerText(chosen);
}

Expectation& ScriptedUi::ExpectPrinterSetup(bool accept) {
    Expectation& e = Add(Shown::Printer);
    e.checkText = false;
    // A cancelled expectation makes PrinterSetup return false and leaves the printer name in the
    // request as it was.
    if (!accept) e.Cancel();
    return e;
}

Expectation& ScriptedUi::ExpectPrintToFile(const QString& file) {
    Expectation& e = Add(Shown::Printer);
    e.checkText = false;
    // This flag decides where PrinterSetup puts the answer text: with it the text becomes the
    // output file, without it the printer name.
    e.printToFile = true;
    return e.AnswerText(file);
}

QStringList ScriptedUi::TranscriptLines() const {
    QStringList l;
    for (const Shown& s : transcript_) {
        QString line = s.Describe() + QStringLiteral(" -> ");
        // For these kinds the answer is just 1 or 0, so the line shows the text that was given
        // instead. An input box nobody expected still has answer 0 and ends in "-> cancelled
        // (unexpected)". Messages, boxes, printer dialogs and modal forms show the number.
        if (s.kind == Shown::Input || s.kind == Shown::OpenFile || s.kind == Shown::SaveFile || s.kind == Shown::Folder)
            line += s.answer ? Quote(s.answerText) : QStringLiteral("cancelled");
        else
            line += QString::number(s.answer);
        if (!s.expected) line += QStringLiteral(" (unexpected)");
        l << line;
    }
    return l;
}

QStringList ScriptedUi::Pending() const {
    QStringList l;
    for (const auto& e : expectations_) l << e->Describe();
    return l;
}

// Matching is strictly by position: just the front expectation is looked at, first its kind, then
// whatever the caller's mismatch function compares. An empty string from that function means a
// match. It is not called when the kinds differ, so it may rely on the fields of its own kind.
std::unique_ptr<Expectation> ScriptedUi::Take(Shown& shown, const std::function<QString(const Expectation&)>& mismatch) {
    QString why;
    if (expectations_.empty()) {
        why = QStringLiteral("unexpected ") + shown.Describe();
    } else {
        const Expectation& e = *expectations_.front();
        if (e.kind != shown.kind) why = QStringLiteral("expected %1, shown %2").arg(e.Describe(), shown.Describe());
        else why = mismatch(e);
    }
    // On a mismatch the expectation stays in the queue. With A and B queued and B shown first, B
    // fails, A remains in Pending(), and the next dialog is again compared with A. The record goes
    // into the transcript here because the throw skips the push in the caller.
    if (!why.isEmpty()) {
        shown.expected = false;
        transcript_.push_back(shown);
        Fail(why);
        throw EUnexpectedDialog(why);
    }
    // Popped before the caller runs any callback or form script, so a dialog opened from inside
    // one is matched against the following expectation and not against this one again. The caller
    // now owns the expectation and keeps its callbacks alive while they run.
    std::unique_ptr<Expectation> e = std::move(expectations_.front());
    expectations_.pop_front();
    shown.expected = true;
    return e;
}

int ScriptedUi::MessageDlg(const MessageRequest& r) {
    Shown s;
    s.kind = Shown::Message;
    s.text = r.text;
    s.caption = r.caption;
    s.dlgType = r.kind;
    s.buttons = r.buttons;
    s.defaultButton = r.defaultButton;
    // Type and text are compared first, since they say whether this is the right dialog at all.
    // The optional checks follow, each with its own wording, so the failure names the property
    // that differs.
    auto e = Take(s, [&](const Expectation& x) -> QString {
        if (x.dlgType != s.dlgType || !x.TextOk(s.text)) return QStringLiteral("expected %1, shown %2").arg(x.Describe(), s.Describe());
        if (x.checkCaption && x.caption != s.caption)
            return QStringLiteral("%1: caption %2, expected %3").arg(s.Describe(), Quote(s.caption), Quote(x.caption));
        if (x.checkButtons && !(x.buttons == s.buttons))
            return QStringLiteral("%1: expected buttons %2").arg(s.Describe(), MsgDlgButtonsText(x.buttons));
        if (x.checkDefault && x.defaultButton != s.defaultButton)
            return QStringLiteral("%1: default button %2, expected %3").arg(s.Describe()).arg(s.defaultButton).arg(x.defaultButton);
        return QString();
    });
    // A negative answer means that the test chose none. A chosen answer is returned as it is,
    // without checking that the dialog has a button for it.
    s.answer = e->answer >= 0 ? e->answer : NaturalAnswer(s);
    // Recorded before the callback runs, so that dialogs opened by the callback come later in the
    // transcript, in the order they appeared.
    transcript_.push_back(s);
    if (e->then) e->then();
    return s.answer;
}

int ScriptedUi::MessageBox(const MessageBoxRequest& r) {
    Shown s;
    s.kind = Shown::Box;
    s.text = r.text;
    s.caption = r.caption;
    s.flags = r.flags;
    auto e = Take(s, [&](const Expectation& x) -> QString {
        if (!x.TextOk(s.text) || (x.checkCaption && x.caption != s.caption))
            return QStringLiteral("expected %1, shown %2").arg(x.Describe(), s.Describe());
        if (x.checkFlags && x.flags != s.flags) return QStringLiteral("%1: expected flags 0x%2").arg(s.Describe()).arg(x.flags, 0, 16);
        return QString();
    });
    s.answer = e->answer >= 0 ? e->answer : NaturalBoxAnswer(r.flags);
    transcript_.push_back(s);
    if (e->then) e->then();
    return s.answer;
}

bool ScriptedUi::InputQuery(InputRequest& r) {
    Shown s;
    s.kind = Shown::Input;
    s.text = r.prompt;
    s.caption = r.caption;
    auto e = Take(s, [&](const Expectation& x) -> QString {
        if (x.text != s.text || (x.checkCaption && x.caption != s.caption))
            return QStringLiteral("expected %1, shown %2").arg(x.Describe(), s.Describe());
        return QString();
    });
    bool ok = !e->cancel;
    // Without an answer text, the value the caller put into the request stays and counts as
    // accepted, as if the user had pressed OK on the proposed value.
    if (ok && e->hasAnswerText) r.value = e->answerText;
    s.answer = ok ? 1 : 0;
    s.answerText = r.value;
    transcript_.push_back(s);
    if (e->then) e->then();
    return ok;
}

// Shared by the open, save and folder dialogs. The mismatch function accepts every title, so only
// the kind and the position in the queue matter. On cancel the request keeps its file name and
// file list.
bool ScriptedUi::FileDialog(Shown::Kind kind, FileRequest& r) {
    Shown s;
    s.kind = kind;
    s.text = r.title;
    auto e = Take(s, [](const Expectation&) { return QString(); });
    bool ok = !e->cancel;
    if (ok) {
        r.fileName = e->answerText;
        r.files = QStringList{e->answerText};
    }
    s.answer = ok ? 1 : 0;
    s.answerText = ok ? e->answerText : QString();
    transcript_.push_back(s);
    if (e->then) e->then();
    return ok;
}

bool ScriptedUi::OpenFile(FileRequest& r) { return FileDialog(Shown::OpenFile, r); }
bool ScriptedUi::SaveFile(FileRequest& r) { return FileDialog(Shown::SaveFile, r); }

bool ScriptedUi::SelectFolder(const QString& caption, QString& folder) {
    // A folder choice travels through a temporary file request, so the caller's folder is
    // overwritten only once the dialog has been accepted.
    FileRequest r;
    r.title = caption;
    if (!FileDialog(Shown::Folder, r)) return false;
    folder = r.fileName;
    return true;
}

bool ScriptedUi::PrinterSetup(PrintRequest& r) {
    Shown s;
    s.kind = Shown::Printer;
    // A printer dialog's text says whether it offers printing into a file.
    if (r.allowPrintToFile) s.text = QStringLiteral("with print to file");
    auto e = Take(s, [&](const Expectation& x) {
        return x.printToFile && !r.allowPrintToFile ? QStringLiteral("expected printing to a file, the printer dialog does not offer it")
                                                     : QString();
    });
    s.answer = e->cancel ? 0 : 1;
    // Cleared first, so a file name left in the request from an earlier use cannot turn this
    // answer into printing to a file.
    r.fileName.clear();
    if (e->printToFile && !e->cancel) {
        r.fileName = e->answerText;
        s.answerText = e->answerText;
    } else if (e->hasAnswerText && !e->cancel) {
        r.printerName = e->answerText;
    }
    transcript_.push_back(s);
    if (e->then) e->then();
    return !e->cancel;
}

// Stands in for the modal loop: the script runs synchronously and this function returns when it
// ends. The form counts as closed when Pump marked it done after a robot action, or when the last
// check below succeeds.
int ScriptedUi::RunModal(TForm& form) {
    Shown s;
    s.kind = Shown::Modal;
    s.formClass = QString::fromLatin1(form.ClassName());
    s.caption = form.Caption();
    auto e = Take(s, [&](const Expectation& x) -> QString {
        if (x.formMatches && !x.formMatches(form)) return QStringLiteral("expected %1, shown %2").arg(x.Describe(), s.Describe());
        return QString();
    });
    // The place is remembered by index, not by reference, because dialogs shown during the script
    // append to the vector and may move its elements. The answer is filled in at the end, once the
    // modal result is known.
    size_t index = transcript_.size();
    transcript_.push_back(s);
    runs_.push_back({&form, false});
    // The script may destroy the form's widget; the guarded pointer turns null then, and the
    // closing check below is skipped.
    QPointer<QWidget> alive(form.Widget());
    try {
        if (e->script) e->script(form);
    } catch (...) {
        // The run must leave the stack on this path too, or ModalForm() would go on reporting a
        // form that is no longer running and the robot would find every other form blocked.
        runs_.pop_back();
        throw;
    }
    Run run = runs_.back();
    runs_.pop_back();
    // Covers a script that set the modal result itself with no robot action afterwards, so that no
    // Pump has seen it yet.
    if (!run.done && alive) run.done = form.CheckModalClose();
    int result = mrCancel;
    if (!run.done) {
        // A form left open is a recorded failure but not an exception: the caller gets mrCancel
        // and carries on, so the test cannot hang here.
        Fail(QStringLiteral("modal form %1 was left open by its script").arg(s.formClass));
    } else {
        result = form.ModalResult();
    }
    transcript_[index].answer = result;
    return result;
}

void ScriptedUi::Pump() {
    if (runs_.empty()) return;
    Run& r = runs_.back();
    // Just the innermost run is examined. When the form refuses to close, done stays false and the
    // next robot action tries again. The entry is marked, not removed; RunModal takes it off the
    // stack once the script returns.
    if (!r.done && r.form->ModalResult() != mrNone) r.done = r.form->CheckModalClose();
}

TForm* ScriptedUi::ModalForm() const {
    // Runs already done are passed over, because a script may go on after its form has closed.
    // With form A running and B, opened from it, done, the answer is A, so the robot can act on A
    // again.
    for (auto it = runs_.rbegin(); it != runs_.rend(); ++it)
        if (!it->done) return it->form;
    return nullptr;
}

void ScriptedUi::ProcessMessages() {
    // Posted events only; nothing waits, and timers never run by themselves.
    QCoreApplication::sendPostedEvents();
}

void ScriptedUi::TimerChanged(TTimer& timer) {
    // Timers fire only through the robot; a real one left from production stops.
    timer.StopPlatformTimer();
}

bool ScriptedUi::ShellExecute(const QString& operation, const QString& file, const QString& parameters, const QString& directory) {
    // Nothing is launched. The call is stored for the test to inspect, and the code gets whatever
    // shellResult was set to.
    shellCalls.push_back({operation, file, parameters, directory});
    return shellResult;
}

void ScriptedUi::PrintJob(const PrintJobRequest& job, const std::function<void()>& send) {
    // The job is recorded whether or not it is sent on, so a test can clear sendPrintJobs and
    // still examine what would have been printed.
    printJobs.push_back(job);
    if (sendPrintJobs) send();
}

// -------------------------------------------------------------------- robot

namespace {
// Collects what the guarded dispatch reports during one watched action. One action can cause
// several reports; the first of each sort is kept, since later ones are often mere consequences.
class Recorder : public DispatchObserver {
public:
    void Aborted(const Exception& e) override {
        if (!aborted) {
            aborted = true;
            abortMessage = e.Message();
        }
    }
    void Handled(const QString& cls, const QString& msg) override {
        if (!handled) {
            handled = true;
            className = cls;
            message = msg;
        }
    }
    bool aborted = false, handled = false;
    QString className, message, abortMessage;
};

ActionResult Impossible(const QString& why) {
    ActionResult r;
    r.outcome = ActionResult::NotPossible;
    r.message = why;
    return r;
}

QString NameOf(const TComponent* c) {
    QString n = c->Name().isEmpty() ? QString::fromLatin1(c->ClassName()) : c->Name();
    return n;
}
} // namespace

// Returns an empty string when the user could reach the control, otherwise the reason why not. The
// null and form tests must come first, as the later ones dereference both pointers.
QString Robot::Reachable(TControl* c) const {
    if (!c) return QStringLiteral("no control");
    TForm* f = c->ParentForm();
    if (!f) return NameOf(c) + QStringLiteral(" is on no form");
    if (!f->Visible()) return NameOf(c) + QStringLiteral(" is on a hidden form");
    if (!c->Showing()) return NameOf(c) + QStringLiteral(" is not visible");
    // Starts at the control itself and climbs through its parents, so an enabled button on a
    // disabled panel counts as disabled.
    for (TControl* p = c; p; p = p->Parent())
        if (!p->Enabled()) return NameOf(c) + QStringLiteral(" is disabled");
    if (TForm* m = ui_.ModalForm())
        if (m != f) return NameOf(c) + QStringLiteral(" is behind the modal form ") + QString::fromLatin1(m->ClassName());
    return QString();
}

// Every action that reaches a control ends up here. The outcome is read from the recorder, not
// from the guarded call's own return value, so exceptions that a handler deeper down already dealt
// with are seen too.
ActionResult Robot::Watch(const std::function<void()>& act) {
    Recorder rec;
    {
        // The action runs as the event loop would run it.
        TDispatchOutcome outer = GuardedCall(nullptr, act);
        (void)outer;
    }
    // Done after the action, as a modal loop checks its form after each event. The recorder is
    // read only after these two calls, so what closing the form reports to it belongs to this
    // action's result.
    ui_.Pump();
    Application->FlushReleased();
    ActionResult r;
    // A handled exception outranks a silent abort when both occurred, because it is the one that
    // carries an error to show.
    if (rec.handled) {
        r.outcome = ActionResult::ExceptionHandled;
        r.exceptionClass = rec.className;
        r.message = rec.message;
    } else if (rec.aborted) {
        r.outcome = ActionResult::SilentAbort;
        r.message = rec.abortMessage;
    }
    return r;
}

// The caller must have checked Reachable first: the form is used without a null test. A control
// that is already active returns at once, so no exit or enter handler runs a second time.
ActionResult Robot::FocusFor(TWinControl* c) {
    TForm* f = c->ParentForm();
    if (f->ActiveControl() == c) return ActionResult();
    ActionResult r = Watch([f, c] { f->SetFocusedControl(c); });
    // An exit handler can keep the focus without raising anything. That is reported as a silent
    // abort, so callers stop before they click or type into the wrong control.
    if (r.Ok() && f->ActiveControl() != c) {
        r.outcome = ActionResult::SilentAbort;
        r.message = QStringLiteral("the focus stayed on ") +
                    (f->ActiveControl() ? NameOf(f->ActiveControl()) : QStringLiteral("the form"));
    }
    return r;
}

ActionResult Robot::Focus(TWinControl* c) {
    QString why = Reachable(c);
    if (!why.isEmpty()) return Impossible(why);
    if (!c->CanFocus()) return Impossible(NameOf(c) + QStringLiteral(" cannot take the focus"));
    return FocusFor(c);
}

ActionResult Robot::Click(TControl* c) {
    QString why = Reachable(c);
    if (!why.isEmpty()) return Impossible(why);
    auto* wc = dynamic_cast<TWinControl*>(c);
    // Only windowed controls that are tab stops take the focus on a click. A label, or a button
    // without a tab stop, is clicked while the focus stays put and no exit handler runs.
    if (wc && wc->TabStop() && !dynamic_cast<TForm*>(c)) {
        ActionResult fr = FocusFor(wc);
        if (!fr.Ok()) return fr;
        // The exit handler may have disabled or hidden the target.
        why = Reachable(c);
        if (!why.isEmpty()) return Impossible(why);
    }
    QPointer<QWidget> w(c->Widget());
    return Watch([c, w] {
        // Qt buttons are clicked through the widget, so Qt changes a check box or radio button and
        // emits its signals as for a real click. Other controls have their Click method called
        // directly.
        if (auto* b = qobject_cast<QAbstractButton*>(w.data())) b->click();
        else c->Click();
    });
}

ActionResult Robot::Click(TMenuItem* item) {
    if (!item) return Impossible(QStringLiteral("no menu item"));
    // A disabled menu disables everything below it, so the parents are tested as well. The loop
    // ends before the topmost item, the one without a parent.
    for (TMenuItem* p = item; p && p->Parent(); p = p->Parent())
        if (!p->Enabled()) return Impossible(NameOf(item) + QStringLiteral(" is disabled"));
    if (!item->Visible()) return Impossible(NameOf(item) + QStringLiteral(" is hidden"));
    QAction* a = item->Action();
    return Watch([a] { a->trigger(); });
}

ActionResult Robot::DblClick(TControl* c) {
    QString why = Reachable(c);
    if (!why.isEmpty()) return Impossible(why);
    return Watch([c] { c->DblClick(); });
}

void Robot::SendKey(QWidget* w, Word key, TShiftState shift, const QString& text) {
    if (!w) return;
    QPointer<QWidget> guard(w);
    auto mods = static_cast<Qt::KeyboardModifiers>(ShiftToQtModifiers(shift));
    int qk = VKToQtKey(key);
    // A key without a Qt equivalent is derived from its text when there is one, so the event still
    // carries a usable key code.
    if (qk == Qt::Key_unknown && !text.isEmpty()) qk = CharToQtKey(text.at(0));
    QKeyEvent press(QEvent::KeyPress, qk, mods, text);
    press.setTimestamp(NextSyntheticTimestamp());
    QCoreApplication::sendEvent(w, &press);
    // Handling the press may destroy the widget, for instance when Enter closes a form. The
    // release is then dropped.
    if (!guard) return;
    QKeyEvent release(QEvent::KeyRelease, qk, mods, text);
    release.setTimestamp(NextSyntheticTimestamp());
    QCoreApplication::sendEvent(guard.data(), &release);
}

namespace {
// The widget that takes the keys of a control (an editable combo's line edit).
QWidget* KeyWidget(TControl* c) {
    QWidget* w = c->Widget();
    if (auto* cb = qobject_cast<QComboBox*>(w))
        if (cb->lineEdit()) return cb->lineEdit();
    return w;
}
} // namespace

ActionResult Robot::Type(TWinControl* c, const QString& text) {
    ActionResult fr = Focus(c);
    if (!fr.Ok()) return fr;
    QPointer<QWidget> w(KeyWidget(c));
    // The whole text is one watched action: a modal form is checked for closing once, after the
    // last key, and the result covers all the characters.
    return Watch([this, w, text] {
        for (QChar ch : text) {
            if (!w) return;
            Word vk = 0;
            QChar u = ch.toUpper();
            // Virtual key codes of letters and digits equal their upper-case ASCII codes. Thus 'b'
            // becomes 0x42 without Shift and 'B' 0x42 with Shift, while '%' keeps vk 0 and gets
            // its Qt key from the character.
            if ((u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9')) vk = u.unicode();
            else if (ch == u' ') vk = VK_SPACE;
            else if (ch == u'\r' || ch == u'\n') vk = VK_RETURN;
            TShiftState sh;
            if (ch.isUpper()) sh << ssShift;
            int qk = vk ? VKToQtKey(vk) : CharToQtKey(ch);
            auto mods = static_cast<Qt::KeyboardModifiers>(ShiftToQtModifiers(sh));
            // Qt's Return key carries a carriage return as its text, so a line feed in the input
            // is sent as one.
            QString t = ch == u'\n' ? QStringLiteral("\r") : QString(ch);
            QKeyEvent press(QEvent::KeyPress, qk, mods, t);
            press.setTimestamp(NextSyntheticTimestamp());
            QCoreApplication::sendEvent(w.data(), &press);
            if (!w) return;
            QKeyEvent release(QEvent::KeyRelease, qk, mods, t);
            release.setTimestamp(NextSyntheticTimestamp());
            QCoreApplication::sendEvent(w.data(), &release);
        }
    });
}

ActionResult Robot::TypeOver(TWinControl* c, const QString& text) {
    ActionResult fr = Focus(c);
    if (!fr.Ok()) return fr;
    // The selection has to come after the focus, since taking the focus may change it. Type asks
    // for the focus again, finds the control already active and does nothing, so the selection
    // survives until the first key replaces it.
    if (auto* le = qobject_cast<QLineEdit*>(KeyWidget(c))) le->selectAll();
    else if (auto* m = dynamic_cast<TCustomMemo*>(c)) m->SelectAll();
    return Type(c, text);
}

ActionResult Robot::PressKey(Word key, TShiftState shift) {
    // Follows the user's keyboard: the innermost scripted modal form comes first, then the
    // screen's active form. The key goes to its focused control, or to the form's client area when
    // none has the focus.
    TForm* f = ui_.ModalForm();
    if (!f) f = Screen->ActiveForm();
    if (!f) return Impossible(QStringLiteral("no active form"));
    TWinControl* target = f->ActiveControl();
    QWidget* w = target ? KeyWidget(target) : f->ClientWidget();
    return Watch([this, w, key, shift] { SendKey(w, key, shift, VKText(key, shift)); });
}

ActionResult Robot::PressKey(TWinControl* c, Word key, TShiftState shift) {
    // For a form the focus is not moved; the key goes to whichever control is active on it.
    if (auto* f = dynamic_cast<TForm*>(c)) {
        QString why = Reachable(f);
        if (!why.isEmpty()) return Impossible(why);
        QWidget* w = f->ActiveControl() ? KeyWidget(f->ActiveControl()) : f->ClientWidget();
        return Watch([this, w, key, shift] { SendKey(w, key, shift, VKText(key, shift)); });
    }
    ActionResult fr = Focus(c);
    if (!fr.Ok()) return fr;
    QWidget* w = KeyWidget(c);
    return Watch([this, w, key, shift] { SendKey(w, key, shift, VKText(key, shift)); });
}

ActionResult Robot::Check(TCustomCheckBox* c, bool checked) {
    // A click toggles, so a box already in the wanted state must not be clicked. It still has to
    // be reachable, or the test would pass on a box the user could not get at.
    if (c && c->Checked() == checked) {
        QString why = Reachable(c);
        return why.isEmpty() ? ActionResult() : Impossible(why);
    }
    return Click(c);
}

ActionResult Robot::PickInCombo(TCustomComboBox* c, int index, const std::function<void()>& act) {
    QString why = Reachable(c);
    if (!why.isEmpty()) return Impossible(why);
    // Tested before the focus moves, so an impossible pick runs no exit or enter handlers. With 3
    // items the valid indexes are 0 to 2.
    if (index < 0 || index >= c->Items()->Count()) return Impossible(QStringLiteral("no item %1 in %2").arg(index).arg(NameOf(c)));
    ActionResult fr = FocusFor(c);
    if (!fr.Ok()) return fr;
    return Watch(act);
}

ActionResult Robot::Select(TCustomComboBox* c, int index) {
    return PickInCombo(c, index, [c, index] {
        auto* cb = qobject_cast<QComboBox*>(c->Widget());
        // What the drop-down list does when the user picks an item.
        cb->setCurrentIndex(index);
        // Qt emits activated for user choices only, not for setCurrentIndex, so it is emitted by
        // hand. This way picking the item that is already current still counts as a choice.
        emit cb->activated(index);
    });
}

ActionResult Robot::ChooseFromList(TCustomComboBox* c, int index) {
    return PickInCombo(c, index, [c, index] {
        auto* cb = qobject_cast<QComboBox*>(c->Widget());
        // The list must be on screen before its geometry is read. The item rectangle is in
        // viewport coordinates, which is why the mouse events go to the viewport and not to the
        // view.
        cb->showPopup();
        QAbstractItemView* v = cb->view();
        const QPoint p = v->visualRect(cb->model()->index(index, 0)).center();
        const QPointF local(p), global(v->viewport()->mapToGlobal(p));
        QMouseEvent move(QEvent::MouseMove, local, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(v->viewport(), &move);
        QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(v->viewport(), &press);
        // For a release, Qt lists the buttons still held down, so the left button appears as the
        // cause but no longer in the button state.
        QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(v->viewport(), &release);
    });
}

ActionResult Robot::Select(TCustomComboBox* c, const QString& item) {
    if (!c) return Impossible(QStringLiteral("no control"));
    // The match is exact and case-sensitive, and the first of several equal items wins: "B" in A,
    // B, B gives index 1.
    int i = c->Items()->ToStringList().indexOf(item);
    if (i < 0) return Impossible(QStringLiteral("no item %1 in %2").arg(Quote(item), NameOf(c)));
    return Select(c, i);
}

ActionResult Robot::Select(TCustomListBox* c, int index) {
    QString why = Reachable(c);
    if (!why.isEmpty()) return Impossible(why);
    if (index < 0 || index >= c->Count()) return Impossible(QStringLiteral("no item %1 in %2").arg(index).arg(NameOf(c)));
    ActionResult fr = FocusFor(c);
    if (!fr.Ok()) return fr;
    return Watch([c, index] { c->UserSelect(index); });
}

ActionResult Robot::Select(TListView* c, int index) {
    QString why = Reachable(c);
    if (!why.isEmpty()) return Impossible(why);
    if (index < 0 || index >= c->Count()) return Impossible(QStringLiteral("no item %1 in %2").arg(index).arg(NameOf(c)));
    ActionResult fr = FocusFor(c);
    if (!fr.Ok()) return fr;
    return Watch([c, index] { c->UserSelect(index); });
}

ActionResult Robot::Select(TCustomRadioGroup* c, int index) {
    QString why = Reachable(c);
    if (!why.isEmpty()) return Impossible(why);
    if (index < 0 || index >= c->Items()->Count()) return Impossible(QStringLiteral("no item %1 in %2").arg(index).arg(NameOf(c)));
    // Click tests the single button again, so one disabled button in an enabled group is still
    // reported as not possible.
    return Click(c->Buttons(index));
}

ActionResult Robot::SelectTab(TTabSheet* sheet) {
    if (!sheet || !sheet->PageControl()) return Impossible(QStringLiteral("no page control"));
    TPageControl* pc = sheet->PageControl();
    // The page control is tested, not the sheet, because a sheet lying behind another page is not
    // showing until its tab is chosen.
    QString why = Reachable(pc);
    if (!why.isEmpty()) return Impossible(why);
    if (!sheet->TabVisible()) return Impossible(NameOf(sheet) + QStringLiteral(" has no visible tab"));
    return Watch([pc, sheet] { pc->UserSelectPage(sheet); });
}

ActionResult Robot::CloseWindow(TForm* f) {
    QString why = Reachable(f);
    if (!why.isEmpty()) return Impossible(why);
    QPointer<QWidget> w(f->Widget());
    return Watch([w] {
        // The close event goes straight to the form's widget, so the form's own close handling
        // decides what happens, including a refusal.
        QCloseEvent e;
        if (w) QCoreApplication::sendEvent(w.data(), &e);
    });
}

// Ticks once and at once, however long the interval is. There is no test for a modal form, as
// timers also fire behind one.
ActionResult Robot::FireTimer(TTimer* t) {
    if (!t) return Impossible(QStringLiteral("no timer"));
    if (!t->Enabled()) return Impossible(NameOf(t) + QStringLiteral(" is disabled"));
    if (t->Interval() <= 0) return Impossible(NameOf(t) + QStringLiteral(" has no interval"));
    return Watch([t] { t->Tick(); });
}

ActionResult Robot::Run(TControl* target, const std::function<void()>& act) {
    QString why = Reachable(target);
    if (!why.isEmpty()) return Impossible(why);
    return Watch(act);
}

} // namespace vcl::test
