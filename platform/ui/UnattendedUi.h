// A run without a user: while one of these is alive, dialogs, message boxes
// and modal forms are answered without being shown, each with the answer that
// changes nothing (a question's "No" or "Cancel", a message's "OK", a modal
// form cancelled, an input box or file dialog refused). Everything that is not
// a dialog goes to the seam that was installed before.
#pragma once

#include "platform/ui/UiSeam.h"

namespace vcl {

class UnattendedUi : public IUi {
public:
    UnattendedUi();
    ~UnattendedUi() override;
    UnattendedUi(const UnattendedUi&) = delete;
    UnattendedUi& operator=(const UnattendedUi&) = delete;

    // The texts answered so far, in order ("caption: text" for a titled box;
    // a modal form by its class name).
    const QStringList& Answered() const { return answered_; }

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
    bool FollowPlatformFocus() const override;
    QString ClipboardText() override;
    void SetClipboardText(const QString& text) override;
    bool ShellExecute(const QString& operation, const QString& file, const QString& parameters,
                      const QString& directory) override;
    void SetCursor(int cursor) override;

private:
    IUi* previous_;
    IUi* installed_ = nullptr;
    QStringList answered_;
};

} // namespace vcl
