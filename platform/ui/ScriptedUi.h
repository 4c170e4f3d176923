// The scripted UI for headless tests and the robot that acts as the user.
//
//   vcl::test::TestUi ui;                      // TestUi.h: failures go to gtest
//   ui.ExpectConfirm("Deseja excluir registro?", vcl::mrYes);
//   ui.ExpectModal<TF_Filtro>([&](TF_Filtro& f) {
//       ui.robot.Type(f.Edit1, "abc");
//       ui.robot.Click(f.B_OK);
//   });
//   EXPECT_TRUE(ui.robot.Click(form->b_excluir).Completed());
//
// Every dialog the code shows is matched against the next expectation, in
// order; anything else fails the test with the dialog's text and stops the
// code path with a silent abort, so nothing ever waits for a human.
#pragma once

#include "platform/ui/Forms.h"
#include "platform/ui/UiSeam.h"

#include <deque>
#include <functional>
#include <memory>

namespace vcl {

class TMenuItem;
class TTimer;
class TCustomCheckBox;
class TCustomComboBox;
class TCustomListBox;
class TListView;
class TCustomRadioGroup;
class TTabSheet;

namespace test {

// Thrown by the scripted UI when the code shows what the test did not
// expect: a silent abort, so the failure (already recorded) is the only report.
class EUnexpectedDialog : public EAbort {
public:
    explicit EUnexpectedDialog(QString m) : EAbort(std::move(m)) {}
    const char* ClassName() const override { return "EUnexpectedDialog"; }
};

// What one dialog or modal form looked like, and how it was answered.
struct Shown {
    enum Kind { Message, Box, Input, OpenFile, SaveFile, Folder, Printer, Modal };
    Kind kind = Message;
    QString text;          // message text, input prompt, file dialog title
    QString caption;
    TMsgDlgType dlgType = mtInformation;
    TMsgDlgButtons buttons;
    int defaultButton = -1;
    int flags = 0;         // message boxes
    QString formClass;     // modal forms
    int answer = 0;        // modal result, ID*, or 1/0 for accepted/cancelled
    QString answerText;    // input box answer, chosen file or folder
    bool expected = false;
    QString Describe() const;
};

class ScriptedUi;

// One expected dialog; the builder calls refine what is checked and answered.
class Expectation {
public:
    Expectation& Answer(int result);            // modal result / ID* answer
    Expectation& AnswerText(const QString& t);  // input box value, file or folder chosen
    Expectation& Cancel();                      // input or file dialog cancelled
    Expectation& WithCaption(const QString& c);
    Expectation& WithButtons(TMsgDlgButtons b);
    Expectation& WithDefault(TMsgDlgBtn b);
    Expectation& WithFlags(int flags);          // message boxes: buttons, icon and default
    // Messages and boxes: the text is checked by `accepts` in place of
    // equality (for a text that quotes the server's own words).
    Expectation& TextMatching(std::function<bool(const QString&)> accepts);
    // Runs when the dialog shows (to look at the screen behind it).
    Expectation& Then(std::function<void()> f);
    QString Describe() const;

private:
    friend class ScriptedUi;
    Shown::Kind kind = Shown::Message;
    TMsgDlgType dlgType = mtInformation;
    QString text, caption;
    bool checkCaption = false, checkButtons = false, checkDefault = false, checkFlags = false;
    bool checkText = true;
    TMsgDlgButtons buttons;
    int defaultButton = -1;
    int flags = 0;
    int answer = -1;   // -1: the dialog's natural answer
    bool hasAnswerText = false, cancel = false;
    bool printToFile = false;   // print dialog: the file in answerText
    QString answerText;
    QString formClass;
    std::function<bool(TForm&)> formMatches;
    std::function<void(TForm&)> script;
    std::function<void()> then;
    std::function<bool(const QString&)> textMatches;
    bool TextOk(const QString& shown) const { return textMatches ? textMatches(shown) : text == shown; }
};

// How one action of the robot ended.
struct ActionResult {
    enum Outcome { Completed, SilentAbort, ExceptionHandled, NotPossible };
    Outcome outcome = Completed;
    QString message;         // the exception's text, or why the action was not possible
    QString exceptionClass;
    bool Ok() const { return outcome == Completed; }
    bool Aborted() const { return outcome == SilentAbort; }
    bool Failed() const { return outcome == ExceptionHandled; }
    bool Impossible() const { return outcome == NotPossible; }
    QString Describe() const;
};

// Acts as the user: every action goes through the same Qt events and
// guarded dispatch as a real click or key, and says how it ended.
class Robot {
public:
    explicit Robot(ScriptedUi& ui) : ui_(ui) {}
    // Buttons, check boxes, radio buttons, labels, panels: a mouse click.
    // A control that takes the focus gets it first; when its OnExit refuses,
    // the click does not happen.
    ActionResult Click(TControl* c);
    ActionResult Click(TMenuItem* item);
    ActionResult DblClick(TControl* c);
    // Moves the focus (OnExit of the focused control, then OnEnter).
    ActionResult Focus(TWinControl* c);
    // Focuses `c` and types the text key by key.
    ActionResult Type(TWinControl* c, const QString& text);
    // Focuses `c`, selects everything and types the text over it.
    ActionResult TypeOver(TWinControl* c, const QString& text);
    // A key on the focused control of the active form (or of `c`).
    ActionResult PressKey(Word key, TShiftState shift = TShiftState());
    ActionResult PressKey(TWinControl* c, Word key, TShiftState shift = TShiftState());
    ActionResult Check(TCustomCheckBox* c, bool checked);
    ActionResult Select(TCustomComboBox* c, int index);
    ActionResult Select(TCustomComboBox* c, const QString& item);
    // Drops the list down and clicks the item with the mouse (Qt's events on
    // the list), so the close-up follows the choice as for a user.
    ActionResult ChooseFromList(TCustomComboBox* c, int index);
    ActionResult Select(TCustomListBox* c, int index);
    ActionResult Select(TListView* c, int index);
    ActionResult Select(TCustomRadioGroup* c, int index);
    ActionResult SelectTab(TTabSheet* sheet);
    // The window's close button.
    ActionResult CloseWindow(TForm* f);
    ActionResult FireTimer(TTimer* t);
    // Any other user action (grids and other views use this): `act` runs
    // with the dispatch watched, `target` must be reachable.
    ActionResult Run(TControl* target, const std::function<void()>& act);

private:
    QString Reachable(TControl* c) const;
    ActionResult Watch(const std::function<void()>& act);
    ActionResult FocusFor(TWinControl* c);
    // What picking item `index` of a combo needs first: reachable, the item there, the focus.
    ActionResult PickInCombo(TCustomComboBox* c, int index, const std::function<void()>& act);
    void SendKey(QWidget* w, Word key, TShiftState shift, const QString& text);
    ScriptedUi& ui_;
};

class ScriptedUi : public IUi {
public:
    // Installs itself as the seam; the destructor puts the previous one back.
    ScriptedUi();
    ~ScriptedUi() override;
    ScriptedUi(const ScriptedUi&) = delete;
    ScriptedUi& operator=(const ScriptedUi&) = delete;

    // A message dialog of a kind with exactly that text, answered with OK
    // (or the dialog's first button when it has no OK).
    Expectation& ExpectMessage(TMsgDlgType kind, const QString& text);
    // A confirmation (mtConfirmation) answered with `answer` (mrYes, mrNo, mrCancel).
    Expectation& ExpectConfirm(const QString& text, int answer);
    // ShowMessage.
    Expectation& ExpectShowMessage(const QString& text);
    // A Windows-style message box (text and caption), answered with IDOK or `answer`.
    Expectation& ExpectMessageBox(const QString& text, const QString& caption, int answer = IDOK);
    // An input box with that prompt, answered with `answer` (Cancel() to cancel).
    Expectation& ExpectInput(const QString& prompt, const QString& answer);
    Expectation& ExpectOpenFile(const QString& chosen);
    Expectation& ExpectSaveFile(const QString& chosen);
    Expectation& ExpectFolder(const QString& chosen);
    Expectation& ExpectPrinterSetup(bool accept = true);
    // The print dialog answered with printing into `file` (the dialog must offer it).
    Expectation& ExpectPrintToFile(const QString& file);
    // A modal form of class F (or a descendant): the script acts on it and
    // must leave it closed; ShowModal returns the form's modal result.
    template <class F>
    Expectation& ExpectModal(std::function<void(F&)> script) {
        Expectation& e = Add(Shown::Modal);
        e.formClass = QString::fromLatin1(F::StaticClassName());
        e.formMatches = [](TForm& f) { return dynamic_cast<F*>(&f) != nullptr; };
        e.script = [script](TForm& f) {
            if (script) script(static_cast<F&>(f));
        };
        return e;
    }

    // Everything shown so far, in order.
    const std::vector<Shown>& Transcript() const { return transcript_; }
    QStringList TranscriptLines() const;
    // Failures so far (unexpected or mismatched dialogs, forms left open).
    QStringList Failures() const { return failures_; }
    // Expectations not met yet.
    QStringList Pending() const;
    bool Done() const { return expectations_.empty() && failures_.isEmpty(); }
    void Fail(const QString& message);

    // Clipboard, shell calls and cursor as the code left them.
    QString clipboard;
    struct ShellCall {
        QString operation, file, parameters, directory;
    };
    std::vector<ShellCall> shellCalls;
    bool shellResult = true;
    // Jobs handed over for direct printing, in order; sent on to the printer
    // (the test's printer factory) unless sendPrintJobs is cleared.
    std::vector<PrintJobRequest> printJobs;
    bool sendPrintJobs = true;
    int cursor = 0;

    // Where failures go (TestUi sends them to gtest).
    std::function<void(const QString&)> OnFailure;

    Robot robot{*this};

    // The modal run of the innermost scripted form: ends it when its
    // ModalResult is set and it may close (the robot calls this after each action).
    void Pump();
    // The innermost form in a scripted modal run (nullptr when none).
    TForm* ModalForm() const;
    // The installed scripted UI, if the current seam is one.
    static ScriptedUi* Current();

    // IUi
    int MessageDlg(const MessageRequest& r) override;
    int MessageBox(const MessageBoxRequest& r) override;
    bool InputQuery(InputRequest& r) override;
    bool OpenFile(FileRequest& r) override;
    bool SaveFile(FileRequest& r) override;
    bool SelectFolder(const QString& caption, QString& folder) override;
    bool PrinterSetup(PrintRequest& r) override;
    void PrintJob(const PrintJobRequest& job, const std::function<void()>& send) override;
    int RunModal(TForm& form) override;
    void ProcessMessages() override;
    void TimerChanged(TTimer& timer) override;
    bool FollowPlatformFocus() const override { return false; }
    QString ClipboardText() override { return clipboard; }
    void SetClipboardText(const QString& text) override { clipboard = text; }
    bool ShellExecute(const QString& operation, const QString& file, const QString& parameters,
                      const QString& directory) override;
    void SetCursor(int c) override { cursor = c; }

private:
    Expectation& Add(Shown::Kind kind);
    // The next expectation when it matches `shown`; otherwise records the
    // failure and throws EUnexpectedDialog.
    std::unique_ptr<Expectation> Take(Shown& shown, const std::function<QString(const Expectation&)>& mismatch);
    bool FileDialog(Shown::Kind kind, FileRequest& r);

    std::deque<std::unique_ptr<Expectation>> expectations_;
    std::vector<Shown> transcript_;
    QStringList failures_;
    struct Run {
        TForm* form;
        bool done;
    };
    std::vector<Run> runs_;
    IUi* previous_ = nullptr;
};

} // namespace test
} // namespace vcl
