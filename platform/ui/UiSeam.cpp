/*
 * Routes the user-interface requests of the vcl layer (dialogs, modal loops, timers, clipboard,
 * cursor, opening files) through one replaceable IUi object. Callers ask Ui() for it, which gives
 * the object installed with SetUi or, while none is installed, a Qt implementation built on first
 * use. The dialog methods take a request, block until the user answers and write the answer back
 * into that request or return a Delphi-style result code. Button sets, captions and result codes
 * come from the small helper functions, so both kinds of message box number their answers alike.
 */
#include "platform/ui/UiSeam.h"

#include "platform/sys/Shell.h"

#include <QFileInfo>

#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/MessageCheckBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

namespace vcl {

IUi::~IUi() = default;

// The default sends the job at once and ignores the request. QtUi keeps this behaviour; an
// implementation that overrides it decides whether and when send runs.
void IUi::PrintJob(const PrintJobRequest&, const std::function<void()>& send) {
    send();
}

// Both message dialogs return these numbers, and they agree with the Windows ID codes, for example
// 1 for OK and 2 for Cancel. A button without a code of its own, such as mbHelp, gives 0.
int ModalResultOf(TMsgDlgBtn b) {
    switch (b) {
    case mbYes: return 6;
    case mbNo: return 7;
    case mbOK: return 1;
    case mbCancel: return 2;
    case mbAbort: return 3;
    case mbRetry: return 4;
    case mbIgnore: return 5;
    case mbAll: return 8;
    case mbNoToAll: return 9;
    case mbYesToAll: return 10;
    case mbClose: return 11;
    default: return 0;
    }
}

QString MsgDlgTypeName(TMsgDlgType t) {
    switch (t) {
    case mtWarning: return QStringLiteral("warning");
    case mtError: return QStringLiteral("error");
    case mtInformation: return QStringLiteral("information");
    case mtConfirmation: return QStringLiteral("confirmation");
    default: return QStringLiteral("custom");
    }
}

QString MsgDlgButtonsText(TMsgDlgButtons b) {
    // Indexed by the numeric value of TMsgDlgBtn, so the order must match the enum and mbClose
    // must stay the last value. The output follows this order too, not the order in which buttons
    // were put in the set.
    static const char* names[] = {"Yes", "No", "OK", "Cancel", "Abort", "Retry", "Ignore", "All", "NoToAll", "YesToAll", "Help", "Close"};
    QStringList l;
    for (int i = 0; i <= mbClose; ++i)
        if (b.Contains(static_cast<TMsgDlgBtn>(i))) l << QString::fromLatin1(names[i]);
    return l.join(u',');
}

namespace {

// The texts the Portuguese VCL shows on its dialogs.
QString ButtonCaption(TMsgDlgBtn b) {
    switch (b) {
    case mbYes: return QStringLiteral("&Sim");
    case mbNo: return QStringLiteral("&Não");
    case mbOK: return QStringLiteral("OK");
    case mbCancel: return QStringLiteral("Cancelar");
    case mbAbort: return QStringLiteral("&Abortar");
    case mbRetry: return QStringLiteral("&Repetir");
    case mbIgnore: return QStringLiteral("&Ignorar");
    case mbAll: return QStringLiteral("&Todos");
    case mbNoToAll: return QStringLiteral("N&ão para todos");
    case mbYesToAll: return QStringLiteral("Sim para &todos");
    case mbHelp: return QStringLiteral("&Ajuda");
    default: return QStringLiteral("&Fechar");
    }
}

QString KindCaption(TMsgDlgType t) {
    switch (t) {
    case mtWarning: return QStringLiteral("Aviso");
    case mtError: return QStringLiteral("Erro");
    case mtInformation: return QStringLiteral("Informação");
    case mtConfirmation: return QStringLiteral("Confirmação");
    default: return Application->Title();
    }
}

// The pair is replaced before the lone carriage return; the other way round, each CR LF would
// become two line breaks. "a\r\nb\rc" becomes three lines.
QString DisplayText(QString t) { return t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n'); }

// Turns a Delphi filter of name|pattern pairs into Qt's form. "Text
// (*.txt)|*.txt|Images|*.jpg;*.png" becomes "Text (*.txt);;Images (*.jpg *.png)": a name is cut at
// its first parenthesis, because the patterns are appended in parentheses anyway. A last name
// without a pattern is dropped, and an empty filter stays empty.
QString QtFilter(const QString& delphi) {
    QStringList parts = delphi.split(u'|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(u';', u' ');
        QString name = parts[i];
        out << (name.contains(u'(') ? name.left(name.indexOf(u'(')).trimmed() : name) + QStringLiteral(" (") + patterns + u')';
    }
    return out.join(QStringLiteral(";;"));
}

// Dialogs attach to the active form when it has a widget, otherwise to the application's handle.
QWidget* DialogParent() {
    if (Screen->ActiveForm() && Screen->ActiveForm()->Widget()) return Screen->ActiveForm()->Widget();
    return Application->Handle();
}

// Holds no state of its own. The file, folder, input and printer dialogs change the caller's
// request only when the user accepts, so after a false return the old values still stand.
class QtUi : public IUi {
public:
    int MessageDlg(const MessageRequest& r) override {
        QMessageBox box(DialogParent());
        box.setWindowTitle(r.caption.isEmpty() ? KindCaption(r.kind) : r.caption);
        box.setText(DisplayText(r.text));
        switch (r.kind) {
        case mtWarning: box.setIcon(QMessageBox::Warning); break;
        case mtError: box.setIcon(QMessageBox::Critical); break;
        case mtInformation: box.setIcon(QMessageBox::Information); break;
        case mtConfirmation: box.setIcon(QMessageBox::Question); break;
        default: box.setIcon(QMessageBox::NoIcon); break;
        }
        // All buttons are added with the same role, so the role cannot tell them apart; the
        // clicked pointer is looked up here to find its result.
        std::vector<std::pair<QAbstractButton*, int>> map;
        QAbstractButton* def = nullptr;
        QAbstractButton* first = nullptr;
        for (int i = 0; i <= mbClose; ++i) {
            auto b = static_cast<TMsgDlgBtn>(i);
            if (!r.buttons.Contains(b)) continue;
            QAbstractButton* qb = box.addButton(ButtonCaption(b), QMessageBox::AcceptRole);
            map.emplace_back(qb, ModalResultOf(b));
            if (!first) first = qb;
            if (r.defaultButton == i) def = qb;
            // Escape means Cancel where there is one, otherwise No. With Yes and No alone it
            // returns 7; with Yes, No and Cancel it returns 2.
            if (b == mbCancel || (b == mbNo && !r.buttons.Contains(mbCancel))) box.setEscapeButton(qb);
        }
        // An empty button set still needs a way out, so it gets an OK button with result 1.
        if (!first) {
            first = box.addButton(ButtonCaption(mbOK), QMessageBox::AcceptRole);
            map.emplace_back(first, 1);
        }
        // A requested default that is not among the buttons shown falls back to the first one
        // added.
        box.setDefaultButton(qobject_cast<QPushButton*>(def ? def : first));
        // The message box lays its check box out itself, under the text.
        QCheckBox* check = nullptr;
        TMessageCheckBox* caixa = MessageCheckBox();
        if (caixa && !caixa->caption.isEmpty()) {
            check = new QCheckBox(DisplayText(caixa->caption));
            check->setChecked(caixa->checked);
            if (caixa->width > 0) check->setMinimumWidth(caixa->width);
            box.setCheckBox(check);
        }
        box.exec();
        // Written back whichever button closed the box. It has to be read before the function
        // returns, since the message box owns the check box and destroys it with itself.
        if (check) caixa->checked = check->isChecked();
        for (auto& [b, result] : map)
            if (box.clickedButton() == b) return result;
        // Reached when no listed button was clicked: the answer is Cancel if that was offered,
        // otherwise 0.
        return r.buttons.Contains(mbCancel) ? 2 : 0;
    }

    int MessageBox(const MessageBoxRequest& r) override {
        // Indexed by the button type of the Windows MessageBox flags, 0 for OK alone up to 5 for
        // Retry and Cancel, so the order is fixed. The button order inside a set matters as well,
        // because the default button is given by position.
        static const std::vector<std::vector<TMsgDlgBtn>> sets = {
            {mbOK}, {mbOK, mbCancel}, {mbAbort, mbRetry, mbIgnore}, {mbYes, mbNo, mbCancel}, {mbYes, mbNo}, {mbRetry, mbCancel}};
        // A type beyond the table is shown with OK alone.
        int set = r.Buttons() < static_cast<int>(sets.size()) ? r.Buttons() : 0;
        QMessageBox box(DialogParent());
        box.setWindowTitle(r.caption);
        box.setText(DisplayText(r.text));
        switch (r.Icon()) {
        case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
        case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
        case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
        case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
        default: break;
        }
        std::vector<std::pair<QAbstractButton*, int>> map;
        int idx = 0;
        for (TMsgDlgBtn b : sets[static_cast<size_t>(set)]) {
            QAbstractButton* qb = box.addButton(ButtonCaption(b), QMessageBox::AcceptRole);
            map.emplace_back(qb, ModalResultOf(b));
            // DefaultIndex counts from zero within the set: with Yes, No, Cancel an index of 1
            // makes No the default.
            if (idx++ == r.DefaultIndex()) box.setDefaultButton(qobject_cast<QPushButton*>(qb));
            // Set 4 is Yes and No, the case where No has to stand in for the absent Cancel.
            if (b == mbCancel || (b == mbNo && set == 4)) box.setEscapeButton(qb);
        }
        box.exec();
        for (auto& [b, result] : map)
            if (box.clickedButton() == b) return result;
        return set == 0 ? IDOK : IDCANCEL;
    }

    bool InputQuery(InputRequest& r) override {
        bool ok = false;
        QString v = QInputDialog::getText(DialogParent(), r.caption, r.prompt, r.password ? QLineEdit::Password : QLineEdit::Normal,
                                          r.value, &ok);
        if (ok) r.value = v;
        return ok;
    }

    bool OpenFile(FileRequest& r) override {
        QString filter = QtFilter(r.filter);
        // A file name already in the request wins over the initial folder as the starting point.
        QString dir = r.fileName.isEmpty() ? r.initialDir : r.fileName;
        if (r.multiSelect) {
            QStringList files = QFileDialog::getOpenFileNames(DialogParent(), r.title, dir, filter);
            // An empty list means the user cancelled.
            if (files.isEmpty()) return false;
            r.files = files;
            r.fileName = files.first();
            return true;
        }
        QString f = QFileDialog::getOpenFileName(DialogParent(), r.title, dir, filter);
        if (f.isEmpty()) return false;
        r.fileName = f;
        // Filled for a single choice too, so callers can read files whichever mode was used.
        r.files = QStringList{f};
        return true;
    }

    bool SaveFile(FileRequest& r) override {
        QFileDialog dlg(DialogParent(), r.title, r.initialDir, QtFilter(r.filter));
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        // Qt adds this suffix when the typed name has no extension.
        if (!r.defaultExt.isEmpty()) dlg.setDefaultSuffix(r.defaultExt);
        if (!r.fileName.isEmpty()) dlg.selectFile(r.fileName);
        if (!r.overwritePrompt) dlg.setOption(QFileDialog::DontConfirmOverwrite);
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return false;
        r.fileName = dlg.selectedFiles().first();
        r.files = dlg.selectedFiles();
        return true;
    }

    bool SelectFolder(const QString& caption, QString& folder) override {
        QString f = QFileDialog::getExistingDirectory(DialogParent(), caption, folder);
        if (f.isEmpty()) return false;
        folder = f;
        return true;
    }

    bool PrinterSetup(PrintRequest& r) override {
        QPrinter printer;
        if (!r.printerName.isEmpty()) printer.setPrinterName(r.printerName);
        printer.setCopyCount(r.copies);
        QPrintDialog dlg(&printer, DialogParent());
        // A maxPage of 0 leaves the dialog's page limits alone, and likewise a fromPage of 0
        // presets no range.
        if (r.maxPage > 0) dlg.setMinMax(r.minPage, r.maxPage);
        if (r.fromPage > 0) printer.setFromTo(r.fromPage, r.toPage);
        if (r.setupOnly) dlg.setOption(QAbstractPrintDialog::PrintPageRange, false);
        // Qt's own dialog offers "Print to File" unless told not to; a file
        // chosen there must never end on the default printer.
        dlg.setOption(QAbstractPrintDialog::PrintToFile, r.allowPrintToFile && !r.setupOnly);
        if (dlg.exec() != QDialog::Accepted) return false;
        // Cleared first so that a path left from an earlier call is not taken for a choice made
        // now. A name afterwards means the user chose PDF output to that file.
        r.fileName.clear();
        if (r.allowPrintToFile && printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
            r.fileName = printer.outputFileName();
        r.printerName = printer.printerName();
        r.copies = printer.copyCount();
        r.pageRange = printer.printRange() == QPrinter::PageRange;
        r.fromPage = printer.fromPage();
        r.toPage = printer.toPage();
        return true;
    }

    // Runs the form until CheckModalClose agrees to end it. The check comes before the first pass,
    // so a form that is already due to close never enters the loop, and a loop that ends without
    // agreement is started again.
    int RunModal(TForm& form) override {
        QEventLoop loop;
        // The form points at a loop on this stack frame, so the former pointer is kept and put
        // back before the loop is destroyed.
        QEventLoop* saved = form.modalLoop;
        form.modalLoop = &loop;
        while (!form.CheckModalClose()) {
            loop.exec();
            // Done between passes, when the event handlers dispatched by the loop have returned.
            Application->FlushReleased();
        }
        form.modalLoop = saved;
        return form.ModalResult();
    }

    // Handlers run inside this call, so the caller's state may have changed when it returns.
    void ProcessMessages() override { QCoreApplication::processEvents(QEventLoop::AllEvents); }

    void TimerChanged(TTimer& t) override {
        QTimer* q = t.QtTimer();
        // Starting a running QTimer restarts it with the new interval. An interval of 0 counts as
        // off here, whereas Qt would fire it on every pass of the event loop.
        if (t.Enabled() && t.Interval() > 0) q->start(t.Interval());
        else q->stop();
    }

    bool FollowPlatformFocus() const override { return true; }

    QString ClipboardText() override { return QGuiApplication::clipboard()->text(); }
    void SetClipboardText(const QString& text) override { QGuiApplication::clipboard()->setText(text); }

    bool ShellExecute(const QString& operation, const QString& file, const QString& parameters, const QString& directory) override {
        // A program the code names, with its arguments split, never through a shell.
        if (!parameters.isEmpty())
            return QProcess::startDetached(file, QProcess::splitCommand(parameters), directory);
        const QUrl url(file);
        const QString scheme = url.scheme().toLower();
        // Only these schemes go to the desktop as links; anything else is treated as a file path
        // below.
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto"))
            return QDesktopServices::openUrl(url);
        // Files go through the checks of the shell routines: only an existing
        // plain file in our temporary folder or a folder the user chose, and
        // nothing the desktop would run.
        const QString path = directory.isEmpty() || QFileInfo(file).isAbsolute() ? file : directory + QLatin1Char('/') + file;
        // The verb matters only here: print in any letter case prints, every other operation opens
        // the file.
        if (operation.compare(QLatin1String("print"), Qt::CaseInsensitive) == 0) return ShellPrintFile(path);
        return ShellOpenFile(path);
    }

    // Qt keeps override cursors on a stack. It is emptied first, so repeated calls do not pile up
    // and one crDefault is enough to give the widgets their own cursors back. A cursor number not
    // listed shows the arrow.
    void SetCursor(int cursor) override {
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
        Qt::CursorShape shape = Qt::ArrowCursor;
        switch (cursor) {
        case crDefault: return;
        case crHourGlass:
        case crSQLWait: shape = Qt::WaitCursor; break;
        case crAppStart: shape = Qt::BusyCursor; break;
        case crHandPoint: shape = Qt::PointingHandCursor; break;
        case crIBeam: shape = Qt::IBeamCursor; break;
        case crCross: shape = Qt::CrossCursor; break;
        case crNo: shape = Qt::ForbiddenCursor; break;
        default: break;
        }
        QApplication::setOverrideCursor(QCursor(shape));
    }
};

// Not owned: whoever installs an object must keep it alive until it is replaced. Null selects the
// Qt implementation.
IUi* g_ui = nullptr;

} // namespace

IUi& ProductionUi() {
    static QtUi ui;
    return ui;
}

IUi& Ui() { return g_ui ? *g_ui : ProductionUi(); }

void RefreshTimers();   // ExtCtrls.cpp

// Returns the former object so that the caller can restore it later; a null result can be passed
// back as it is. The timers are refreshed after the switch, so a call to Ui() made from there
// already reaches the new object.
IUi* SetUi(IUi* ui) {
    IUi* old = g_ui;
    g_ui = ui;
    RefreshTimers();
    return old;
}

// Ui() is asked on each access, so the shared clipboard object follows a later SetUi.
QString TClipboard::AsText() const { return Ui().ClipboardText(); }
void TClipboard::SetAsText(const QString& text) { Ui().SetClipboardText(text); }

TClipboard* Clipboard() {
    static TClipboard c;
    return &c;
}

} // namespace vcl
