// Delphi's dialog routines and dialog components, all through the UI seam.
#pragma once

#include "platform/sys/Classes.h"
#include "platform/ui/UiSeam.h"

namespace vcl {

// MessageDlg: a dialog of a kind with buttons; answers with a modal result.
// The default button, when given, is the one Enter picks.
int MessageDlg(const QString& msg, TMsgDlgType kind, TMsgDlgButtons buttons, int helpContext = 0);
int MessageDlg(const QString& msg, TMsgDlgType kind, TMsgDlgButtons buttons, int helpContext,
               TMsgDlgBtn defaultButton);
// MessageDlg with a caption of its own (CreateMessageDialog + Caption).
int MessageDlgCaption(const QString& caption, const QString& msg, TMsgDlgType kind, TMsgDlgButtons buttons,
                      int defaultButton = -1);
// ShowMessage: plain message, OK only (kind mtCustom).
void ShowMessage(const QString& msg);
// Windows MessageBox (the same as Application->MessageBox).
int MessageBox(const QString& text, const QString& caption, int flags);
// InputBox answers the default when cancelled; InputQuery tells.
QString InputBox(const QString& caption, const QString& prompt, const QString& defaultValue);
bool InputQuery(const QString& caption, const QString& prompt, QString& value);
// Folder browse dialog; true and `folder` set when chosen.
bool SelectDirectory(const QString& caption, const QString& root, QString& folder);

// ---------------------------------------------------------- components
class TCommonDialog : public TComponent {
    VCL_CLASS(TCommonDialog, TComponent)
public:
    using TComponent::TComponent;
    virtual bool Execute() = 0;
    QString Title() const { return title_; }
    void SetTitle(const QString& t) { title_ = t; }

protected:
    QString title_;
};

enum TOpenOption { ofOverwritePrompt = 1, ofAllowMultiSelect = 2, ofFileMustExist = 4, ofPathMustExist = 8,
                   ofHideReadOnly = 16, ofNoChangeDir = 32 };

class TOpenDialog : public TCommonDialog {
    VCL_CLASS(TOpenDialog, TCommonDialog)
public:
    using TCommonDialog::TCommonDialog;
    bool Execute() override;
    QString FileName() const { return fileName_; }
    void SetFileName(const QString& f) { fileName_ = f; }
    QStringList Files() const { return files_; }
    QString Filter() const { return filter_; }
    void SetFilter(const QString& f) { filter_ = f; }
    int FilterIndex() const { return filterIndex_; }
    void SetFilterIndex(int i) { filterIndex_ = i; }
    QString InitialDir() const { return initialDir_; }
    void SetInitialDir(const QString& d) { initialDir_ = d; }
    QString DefaultExt() const { return defaultExt_; }
    void SetDefaultExt(const QString& e) { defaultExt_ = e; }
    int Options() const { return options_; }
    void SetOptions(int o) { options_ = o; }

protected:
    FileRequest Request() const;
    void Take(const FileRequest& r);
    QString fileName_, filter_, initialDir_, defaultExt_;
    QStringList files_;
    int filterIndex_ = 1;
    int options_ = ofHideReadOnly;
};

class TSaveDialog : public TOpenDialog {
    VCL_CLASS(TSaveDialog, TOpenDialog)
public:
    using TOpenDialog::TOpenDialog;
    bool Execute() override;
};

class TPrintDialog : public TCommonDialog {
    VCL_CLASS(TPrintDialog, TCommonDialog)
public:
    using TCommonDialog::TCommonDialog;
    bool Execute() override;
    int Copies() const { return copies_; }
    void SetCopies(int c) { copies_ = c; }
    int FromPage() const { return fromPage_; }
    void SetFromPage(int p) { fromPage_ = p; }
    int ToPage() const { return toPage_; }
    void SetToPage(int p) { toPage_ = p; }
    int MinPage() const { return minPage_; }
    void SetMinPage(int p) { minPage_ = p; }
    int MaxPage() const { return maxPage_; }
    void SetMaxPage(int p) { maxPage_ = p; }
    bool PageRange() const { return pageRange_; }
    QString PrinterName() const { return printer_; }
    void SetPrinterName(const QString& p) { printer_ = p; }
    // Printing into a file offered (the Options' poPrintToFile), and after
    // Execute whether it was chosen and the file.
    bool AllowPrintToFile() const { return allowPrintToFile_; }
    void SetAllowPrintToFile(bool v) { allowPrintToFile_ = v; }
    bool PrintToFile() const { return !printFile_.isEmpty(); }
    QString PrintFileName() const { return printFile_; }

protected:
    bool setupOnly_ = false;

private:
    int copies_ = 1, fromPage_ = 0, toPage_ = 0, minPage_ = 0, maxPage_ = 0;
    bool pageRange_ = false;
    bool allowPrintToFile_ = false;
    QString printer_, printFile_;
};

class TPrinterSetupDialog : public TPrintDialog {
    VCL_CLASS(TPrinterSetupDialog, TPrintDialog)
public:
    explicit TPrinterSetupDialog(TComponent* owner) : TPrintDialog(owner) { setupOnly_ = true; }
};

} // namespace vcl
