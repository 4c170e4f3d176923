/*
 * Stands in for the user while an instance is alive: its constructor installs it as the seam and
 * its destructor puts the replaced one back. Questions, input, file and printer dialogs and modal
 * forms are answered at once with a refusing or neutral result, and a text for each is appended to
 * answered_. The remaining calls go unchanged to previous_ and leave no entry there.
 */
#include "platform/ui/UnattendedUi.h"

#include "platform/ui/Forms.h"

namespace vcl {

// The seam in force is asked before this one takes its place: installing it
// already reaches its timers.
UnattendedUi::UnattendedUi() : previous_(&Ui()) { installed_ = SetUi(this); }

// Hands back what SetUi returned, where nullptr means production. Nested instances must therefore
// end in reverse order of creation.
UnattendedUi::~UnattendedUi() { SetUi(installed_); }

int UnattendedUi::MessageDlg(const MessageRequest& r) {
    answered_ << r.text;
    // The first button found in this order wins: Yes/No/Cancel gives Cancel, Yes/No gives No. A
    // set with none of these, such as Yes alone, falls through to the result of OK.
    for (TMsgDlgBtn b : {mbCancel, mbNo, mbAbort, mbIgnore, mbOK, mbClose})
        if (r.buttons.Contains(b)) return ModalResultOf(b);
    return ModalResultOf(mbOK);
}

int UnattendedUi::MessageBox(const MessageBoxRequest& r) {
    answered_ << (r.caption.isEmpty() ? r.text : r.caption + QStringLiteral(": ") + r.text);
    // Buttons() keeps only the low four bits, so icon and default-button flags do not matter:
    // 0x124 (MB_YESNO, question icon, second default) gives 4 and answers IDNO.
    switch (r.Buttons()) {
    case MB_OKCANCEL:
    case MB_YESNOCANCEL:
    case MB_RETRYCANCEL: return IDCANCEL;
    case MB_YESNO: return IDNO;
    case MB_ABORTRETRYIGNORE: return IDABORT;
    default: return IDOK;
    }
}

bool UnattendedUi::InputQuery(InputRequest& r) {
    answered_ << r.prompt;
    // False means not accepted; r.value keeps the caller's default.
    return false;
}

bool UnattendedUi::OpenFile(FileRequest& r) {
    answered_ << r.title;
    return false;
}

bool UnattendedUi::SaveFile(FileRequest& r) {
    answered_ << r.title;
    return false;
}

bool UnattendedUi::SelectFolder(const QString& caption, QString&) {
    answered_ << caption;
    return false;
}

bool UnattendedUi::PrinterSetup(PrintRequest&) {
    answered_ << QStringLiteral("printer");
    return false;
}

void UnattendedUi::PrintJob(const PrintJobRequest& job, const std::function<void()>& send) { previous_->PrintJob(job, send); }

int UnattendedUi::RunModal(TForm& form) {
    answered_ << QString::fromLatin1(form.ClassName());
    return mrCancel;
}

void UnattendedUi::ProcessMessages() { previous_->ProcessMessages(); }
void UnattendedUi::TimerChanged(TTimer& timer) { previous_->TimerChanged(timer); }
bool UnattendedUi::FollowPlatformFocus() const { return previous_->FollowPlatformFocus(); }
QString UnattendedUi::ClipboardText() { return previous_->ClipboardText(); }
void UnattendedUi::SetClipboardText(const QString& text) { previous_->SetClipboardText(text); }
bool UnattendedUi::ShellExecute(const QString& operation, const QString& file, const QString& parameters,
                                const QString& directory) {
    return previous_->ShellExecute(operation, file, parameters, directory);
}
void UnattendedUi::SetCursor(int cursor) { previous_->SetCursor(cursor); }

} // namespace vcl
