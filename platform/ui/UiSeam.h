// The one seam between the screens and the user: message dialogs, message
// boxes, input boxes, file, folder and printer dialogs, modal runs, the event
// pump, timers, clipboard, shell and cursor. Production shows real Qt
// dialogs; tests install a scripted implementation (ScriptedUi.h).
#pragma once

#include <QString>
#include <QSizeF>
#include <QStringList>
#include <functional>

namespace vcl {

class TForm;
class TTimer;

// Delphi's TMsgDlgType and TMsgDlgBtn.
enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll,
                  mbYesToAll, mbHelp, mbClose };
// A set of buttons: `TMsgDlgButtons() << mbYes << mbNo`, or mbYesNo ... below.
class TMsgDlgButtons {
public:
    constexpr TMsgDlgButtons() = default;
    constexpr TMsgDlgButtons(TMsgDlgBtn b) : bits_(1 << b) {}
    constexpr TMsgDlgButtons& operator<<(TMsgDlgBtn b) { bits_ |= 1 << b; return *this; }
    constexpr bool Contains(TMsgDlgBtn b) const { return (bits_ & (1 << b)) != 0; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr int Bits() const { return bits_; }
    constexpr bool operator==(const TMsgDlgButtons&) const = default;

private:
    int bits_ = 0;
};
constexpr TMsgDlgButtons mbYesNo = TMsgDlgButtons() << mbYes << mbNo;
constexpr TMsgDlgButtons mbYesNoCancel = TMsgDlgButtons() << mbYes << mbNo << mbCancel;
constexpr TMsgDlgButtons mbOKCancel = TMsgDlgButtons() << mbOK << mbCancel;
constexpr TMsgDlgButtons mbAbortRetryIgnore = TMsgDlgButtons() << mbAbort << mbRetry << mbIgnore;
constexpr TMsgDlgButtons mbOKOnly = TMsgDlgButtons() << mbOK;
// The modal result a button answers with (mbYes -> mrYes ...).
int ModalResultOf(TMsgDlgBtn b);
QString MsgDlgTypeName(TMsgDlgType t);    // "warning", "error", ...
QString MsgDlgButtonsText(TMsgDlgButtons b);   // "Yes,No"

// Windows MessageBox flags and answers.
enum : int {
    MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_ABORTRETRYIGNORE = 0x2, MB_YESNOCANCEL = 0x3, MB_YESNO = 0x4,
    MB_RETRYCANCEL = 0x5, MB_ICONHAND = 0x10, MB_ICONERROR = 0x10, MB_ICONSTOP = 0x10,
    MB_ICONQUESTION = 0x20, MB_ICONEXCLAMATION = 0x30, MB_ICONWARNING = 0x30,
    MB_ICONASTERISK = 0x40, MB_ICONINFORMATION = 0x40, MB_DEFBUTTON1 = 0x0, MB_DEFBUTTON2 = 0x100,
    MB_DEFBUTTON3 = 0x200, MB_APPLMODAL = 0x0, MB_SYSTEMMODAL = 0x1000, MB_TASKMODAL = 0x2000,
    MB_TOPMOST = 0x40000
};
enum : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

struct MessageRequest {
    QString text;
    QString caption;              // empty: the application title
    TMsgDlgType kind = mtInformation;
    TMsgDlgButtons buttons = mbOKOnly;
    // The default button; -1 lets the dialog choose (the first of OK, Yes).
    int defaultButton = -1;
};

struct MessageBoxRequest {
    QString text;
    QString caption;
    int flags = MB_OK;
    int Buttons() const { return flags & 0xF; }
    int Icon() const { return flags & 0xF0; }
    int DefaultIndex() const { return (flags & 0xF00) >> 8; }   // 0 = first button
};

struct InputRequest {
    QString caption;
    QString prompt;
    QString value;   // default in, answer out
    bool password = false;
};

struct FileRequest {
    QString title;
    QString filter;        // Delphi filter: "Text files (*.txt)|*.txt|All (*.*)|*.*"
    int filterIndex = 1;
    QString initialDir;
    QString defaultExt;
    QString fileName;      // in: proposed name; out: the chosen file
    QStringList files;     // out: every chosen file (multi-select)
    bool multiSelect = false;
    bool overwritePrompt = false;
};

struct PrintRequest {
    QString printerName;   // in: current printer; out: the chosen one
    int copies = 1;
    int fromPage = 0;
    int toPage = 0;
    int minPage = 0;
    int maxPage = 0;
    bool pageRange = false;   // out: the user chose a page range
    bool setupOnly = false;   // printer set-up instead of the print dialog
    bool allowPrintToFile = false;   // in: the dialog offers printing into a (PDF) file
    QString fileName;                // out: the file chosen to print into; empty: a printer
};

// A job printed straight to a printer, with no dialog.
struct PrintJobRequest {
    QString printerName;   // empty: the default printer
    QString title;         // the job's name
    int copies = 1;
    int pages = 0;
    QSizeF pageSize;       // millimetres: the printer's selected paper form, else the report's first page
};

class IUi {
public:
    virtual ~IUi();

    // MessageDlg family: answers with a modal result (mrOk, mrYes ...).
    virtual int MessageDlg(const MessageRequest& r) = 0;
    // Windows MessageBox: answers with IDOK ... IDNO.
    virtual int MessageBox(const MessageBoxRequest& r) = 0;
    // InputQuery: true when accepted; r.value holds the answer.
    virtual bool InputQuery(InputRequest& r) = 0;
    virtual bool OpenFile(FileRequest& r) = 0;
    virtual bool SaveFile(FileRequest& r) = 0;
    virtual bool SelectFolder(const QString& caption, QString& folder) = 0;
    virtual bool PrinterSetup(PrintRequest& r) = 0;
    // The hand-over of a job printed without a dialog: `send` puts it on the
    // printer. Production sends it; the scripted seam records it.
    virtual void PrintJob(const PrintJobRequest& job, const std::function<void()>& send);

    // Runs `form` modally until form.CheckModalClose() says it is done;
    // returns its modal result. The form is already shown.
    virtual int RunModal(TForm& form) = 0;
    virtual void ProcessMessages() = 0;
    // A timer was enabled, disabled or changed its interval.
    virtual void TimerChanged(TTimer& timer) = 0;
    // Whether Qt's own focus changes move the framework's focus (production
    // only: tests move the focus through the robot).
    virtual bool FollowPlatformFocus() const = 0;

    virtual QString ClipboardText() = 0;
    virtual void SetClipboardText(const QString& text) = 0;
    // ShellExecute: operation "open" or "print" on a file, folder or URL.
    virtual bool ShellExecute(const QString& operation, const QString& file, const QString& parameters,
                              const QString& directory) = 0;
    virtual void SetCursor(int cursor) = 0;
};

// The installed seam (the production one unless a test installed another).
IUi& Ui();
// Installs `ui` (nullptr: back to production); returns the previous one.
IUi* SetUi(IUi* ui);
// The production implementation on real Qt dialogs.
IUi& ProductionUi();

// Delphi's Clipboard()->AsText through the seam.
class TClipboard {
public:
    QString AsText() const;
    void SetAsText(const QString& text);
};
TClipboard* Clipboard();

} // namespace vcl
