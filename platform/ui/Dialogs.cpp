/*
 * Packs each dialog call into a request struct, passes it to the Ui() seam and reads the user's
 * answers back out of that same struct. The functions and the Execute methods share this path;
 * only the Application-based MessageBox goes another way. On cancel, the text, folder and file
 * dialogs leave the caller's or component's values as they were. Folders the user accepts are also
 * registered with AllowShellFolder, so later code can open what was picked there.
 */
#include "platform/ui/Dialogs.h"
#include "platform/ui/MessageCheckBox.h"

#include "platform/sys/Shell.h"

#include <QFileInfo>

#include "platform/ui/Forms.h"

namespace vcl {

int MessageDlg(const QString& msg, TMsgDlgType kind, TMsgDlgButtons buttons, int) {
    MessageRequest r;
    r.text = msg;
    r.kind = kind;
    r.buttons = buttons;
    return Ui().MessageDlg(r);
}

int MessageDlg(const QString& msg, TMsgDlgType kind, TMsgDlgButtons buttons, int, TMsgDlgBtn defaultButton) {
    MessageRequest r;
    r.text = msg;
    r.kind = kind;
    r.buttons = buttons;
    r.defaultButton = defaultButton;
    return Ui().MessageDlg(r);
}

int MessageDlgCaption(const QString& caption, const QString& msg, TMsgDlgType kind, TMsgDlgButtons buttons, int defaultButton) {
    MessageRequest r;
    r.caption = caption;
    r.text = msg;
    r.kind = kind;
    r.buttons = buttons;
    r.defaultButton = defaultButton;
    return Ui().MessageDlg(r);
}

namespace {
// Points at the check box of the innermost MessageDlgCheck still running, and is null when none
// is. The object lives on that call's stack, so the pointer must not be kept after the dialog
// closes.
TMessageCheckBox* gCaixaMensagem = nullptr;
}

TMessageCheckBox* MessageCheckBox() { return gCaixaMensagem; }

// `checked` goes in as the initial state and comes back as the final one whichever button closed
// the dialog, so callers must look at the result before acting on it.
int MessageDlgCheck(const QString& caption, const QString& msg, TMsgDlgType kind, TMsgDlgButtons buttons,
                    const QString& checkCaption, bool& checked, int checkLeft, int checkTop, int checkWidth, int height) {
    MessageRequest r;
    r.caption = caption;
    r.text = msg;
    r.kind = kind;
    r.buttons = buttons;
    TMessageCheckBox caixa;
    caixa.caption = checkCaption;
    caixa.left = checkLeft;
    caixa.top = checkTop;
    caixa.width = checkWidth;
    caixa.height = height;
    caixa.checked = checked;
    // Puts the previous pointer back on every way out, exceptions included, so a nested call hands
    // the outer dialog its own check box again.
    struct Vigente {
        TMessageCheckBox* anterior;
        ~Vigente() { gCaixaMensagem = anterior; }
    } vigente{gCaixaMensagem};
    gCaixaMensagem = &caixa;
    const int resposta = Ui().MessageDlg(r);
    checked = caixa.checked;
    return resposta;
}

void ShowMessage(const QString& msg) {
    MessageRequest r;
    r.text = msg;
    r.kind = mtCustom;
    r.buttons = mbOKOnly;
    r.caption = Application->Title();
    Ui().MessageDlg(r);
}

int MessageBox(const QString& text, const QString& caption, int flags) {
    return Application->MessageBox(text, caption, flags);
}

// A cancel and an accepted default give the same result; use InputQuery where the difference
// matters.
QString InputBox(const QString& caption, const QString& prompt, const QString& defaultValue) {
    InputRequest r;
    r.caption = caption;
    r.prompt = prompt;
    r.value = defaultValue;
    return Ui().InputQuery(r) ? r.value : defaultValue;
}

bool InputQuery(const QString& caption, const QString& prompt, QString& value) {
    InputRequest r;
    r.caption = caption;
    r.prompt = prompt;
    r.value = value;
    if (!Ui().InputQuery(r)) return false;
    value = r.value;
    return true;
}

bool SelectDirectory(const QString& caption, const QString& root, QString& folder) {
    // A folder already set wins over `root` as the starting point.
    QString f = folder.isEmpty() ? root : folder;
    if (!Ui().SelectFolder(caption, f)) return false;
    folder = f;
    AllowShellFolder(f);   // the user chose it: its files may be opened
    return true;
}

FileRequest TOpenDialog::Request() const {
    FileRequest r;
    r.title = title_;
    r.filter = filter_;
    r.filterIndex = filterIndex_;
    r.initialDir = initialDir_;
    r.defaultExt = defaultExt_;
    r.fileName = fileName_;
    // Options are bit flags: 18 (2 + 16) asks for multi-selection but no overwrite prompt.
    r.multiSelect = (options_ & ofAllowMultiSelect) != 0;
    r.overwritePrompt = (options_ & ofOverwritePrompt) != 0;
    return r;
}

void TOpenDialog::Take(const FileRequest& r) {
    fileName_ = r.fileName;
    // A single choice may arrive in fileName alone, so Files() still gets one entry.
    files_ = r.files.isEmpty() ? QStringList{r.fileName} : r.files;
    filterIndex_ = r.filterIndex;
    // The user chose these folders: files in them may be opened and printed.
    for (const QString& f : files_)
        if (!f.isEmpty()) AllowShellFolder(QFileInfo(f).absolutePath());
}

bool TOpenDialog::Execute() {
    FileRequest r = Request();
    if (!Ui().OpenFile(r)) return false;
    Take(r);
    return true;
}

bool TSaveDialog::Execute() {
    FileRequest r = Request();
    if (!Ui().SaveFile(r)) return false;
    Take(r);
    return true;
}

bool TPrintDialog::Execute() {
    PrintRequest r;
    r.printerName = printer_;
    r.copies = copies_;
    r.fromPage = fromPage_;
    r.toPage = toPage_;
    r.minPage = minPage_;
    r.maxPage = maxPage_;
    r.setupOnly = setupOnly_;
    r.allowPrintToFile = allowPrintToFile_;
    // Cleared before the dialog runs, so PrintToFile() is false after a cancel, while the other
    // settings survive.
    printFile_.clear();
    if (!Ui().PrinterSetup(r)) return false;
    if (allowPrintToFile_) printFile_ = r.fileName;
    printer_ = r.printerName;
    copies_ = r.copies;
    fromPage_ = r.fromPage;
    toPage_ = r.toPage;
    pageRange_ = r.pageRange;
    return true;
}

} // namespace vcl
