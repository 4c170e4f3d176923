// Paper forms of the printer object, and CUPS jobs followed to the end.
#include "platform/print/Spooler.h"

#include "platform/print/PrinterSink.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Settings.h"
#include "platform/sys/SysUtils.h"

#include <QRegularExpression>
#include <mutex>

namespace vcl {

namespace {

// Process-wide state behind the form functions. `selected` counts from 1 into `list`, with 0 for
// none; `lock` guards both, because an erase that left the index alone would make it point at
// another form.
struct Forms {
    std::mutex lock;
    std::vector<TPaperForm> list;
    int selected = 0;
};

// Built once, on the first call, even when several threads make that call together.
Forms& State() {
    static Forms f;
    return f;
}

// Ignores case, so "a4" finds "A4". The position counts from 0, unlike `selected`. It takes no
// lock, so its caller must hold one.
int Find(const std::vector<TPaperForm>& list, const QString& name) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].Name.compare(name, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return -1;
}

// Dropping empty parts keeps the newline that ends the output from counting as a job.
QStringList Lines(const QByteArray& out) { return QString::fromLocal8Bit(out).split(u'\n', Qt::SkipEmptyParts); }

} // namespace

std::vector<TPaperForm> PaperForms() {
    std::lock_guard<std::mutex> g(State().lock);
    return State().list;
}

void AddPaperForm(const TPaperForm& form) {
    Forms& s = State();
    std::lock_guard<std::mutex> g(s.lock);
    // A replaced form moves to the end: with A, B, C known, adding "b" leaves A, C, b and selects
    // 3.
    const int old = Find(s.list, form.Name);
    if (old >= 0) s.list.erase(s.list.begin() + old);
    s.list.push_back(form);
    s.selected = static_cast<int>(s.list.size());
}

void SelectPaperForm(const QString& name) {
    Forms& s = State();
    std::lock_guard<std::mutex> g(s.lock);
    const int i = Find(s.list, name);
    // Thrown before `selected` changes, so a failed choice keeps the earlier one.
    if (i < 0) throw EInOutError(QStringLiteral("Formulário \"%1\" não existe na impressora").arg(name));
    s.selected = i + 1;
}

std::optional<TPaperForm> SelectedPaperForm() {
    Forms& s = State();
    std::lock_guard<std::mutex> g(s.lock);
    if (s.selected <= 0 || s.selected > static_cast<int>(s.list.size())) return std::nullopt;
    return s.list[static_cast<size_t>(s.selected - 1)];
}

int SelectedPaperFormIndex() {
    std::lock_guard<std::mutex> g(State().lock);
    return State().selected;
}

void ClearPaperForms() {
    Forms& s = State();
    std::lock_guard<std::mutex> g(s.lock);
    s.list.clear();
    s.selected = 0;
}

QString SubmitPrintFile(const QString& printer, const QString& file, int copies, const QString& title) {
    QStringList args;
    if (!printer.isEmpty()) args << QStringLiteral("-d") << printer;
    // Zero or negative copies become 1. The "--" ends the options, so a file name that starts with
    // a dash is still read as a file.
    args << QStringLiteral("-n") << QString::number(std::max(1, copies)) << QStringLiteral("-t") << title << QStringLiteral("--")
         << file;
    QByteArray out, err;
    const int status = RunPrintCommand(QStringLiteral("lp"), args, {}, out, err);
    // "request id is Epson-17 (1 file(s))"
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("request id is (\\S+)")).match(QString::fromLocal8Bit(out));
    // The id is required as well as a zero status, since WaitPrintJob can follow a job only by its
    // id.
    if (status != 0 || !m.hasMatch())
        throw EInOutError(QStringLiteral("Não foi possível imprimir na impressora \"%1\": %2")
                              .arg(printer, QString::fromLocal8Bit(err).trimmed()));
    return m.captured(1);
}

int PendingPrintJobs(const QString& printer) {
    QStringList args{QStringLiteral("-W"), QStringLiteral("not-completed"), QStringLiteral("-o")};
    if (!printer.isEmpty()) args << printer;
    QByteArray out, err;
    if (RunPrintCommand(QStringLiteral("lpstat"), args, {}, out, err) != 0) return -1;
    // lpstat prints one line for each job, so the line count is the job count.
    return static_cast<int>(Lines(out).size());
}

void WaitPrintJob(const QString& printer, const QString& jobId, int timeoutSeconds) {
    const TDateTime start = Now();
    for (;;) {
        QByteArray out, err;
        QStringList args{QStringLiteral("-W"), QStringLiteral("not-completed"), QStringLiteral("-o")};
        if (!printer.isEmpty()) args << printer;
        if (RunPrintCommand(QStringLiteral("lpstat"), args, {}, out, err) != 0)
            throw EInOutError(QStringLiteral("Não foi possível consultar a fila de impressão \"%1\": %2")
                                  .arg(printer, QString::fromLocal8Bit(err).trimmed()));
        bool queued = false;
        // The whole first word is compared, so waiting for Epson-1 is not held up by Epson-17.
        for (const QString& line : Lines(out)) queued = queued || line.section(u' ', 0, 0, QString::SectionSkipEmpty) == jobId;
        if (!queued) break;
        // Now() counts in days, hence the 86400. The test follows the query, so even a zero
        // timeout asks the queue once.
        if ((Now() - start) * 86400.0 >= timeoutSeconds)
            throw EInOutError(
                QStringLiteral("A impressão %1 não terminou em %2 segundos").arg(jobId).arg(timeoutSeconds));
        Sleep(500);
    }
    // A finished job may have been aborted or cancelled by CUPS.
    QByteArray out, err;
    QStringList args{QStringLiteral("-W"), QStringLiteral("completed"), QStringLiteral("-l"), QStringLiteral("-o")};
    if (!printer.isEmpty()) args << printer;
    // The job has already left the queue here, so failing to read its outcome is not treated as a
    // failed print.
    if (RunPrintCommand(QStringLiteral("lpstat"), args, {}, out, err) != 0) return;
    bool inJob = false;
    for (const QString& line : Lines(out)) {
        // In the long listing a job's line starts at the margin and its details are indented, so
        // `inJob` tells whose details are being read.
        if (!line.startsWith(u' ') && !line.startsWith(u'\t'))
            inJob = line.section(u' ', 0, 0, QString::SectionSkipEmpty) == jobId;
        else if (inJob && line.trimmed().startsWith(QLatin1String("Alerts:")) &&
                 (line.contains(QLatin1String("aborted")) || line.contains(QLatin1String("canceled"))))
            throw EInOutError(QStringLiteral("A impressão %1 falhou: %2").arg(jobId, line.trimmed()));
    }
}

int PrintWaitSeconds() {
    const long long v = ReadSettingInt(QStringLiteral("Software\\Kaldo\\Impressao"), QStringLiteral("EsperaImpressao"), 120);
    // Zero or less falls back to 120.
    return v > 0 ? static_cast<int>(v) : 120;
}

} // namespace vcl
