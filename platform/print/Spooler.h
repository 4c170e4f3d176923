// Paper forms of the application's printer object and print jobs through
// CUPS. CUPS keeps no system-wide forms, so a named custom page size lives
// in the process: the last one registered (or chosen) is the one later jobs
// use. Jobs are handed to `lp` and followed with `lpstat` (through the
// runner of PrinterSink.h, which tests replace).
#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace vcl {

struct TPaperForm {
    QString Name;
    int Width = 0;    // thousandths of a millimetre
    int Height = 0;
    bool operator==(const TPaperForm&) const = default;
};

// The forms known to the printer object, in the order they were added.
std::vector<TPaperForm> PaperForms();
// Adds the form, replacing one of the same name (case-insensitive), and
// selects it: its 1-based index among the forms is the count.
void AddPaperForm(const TPaperForm& form);
// Selects a known form; EInOutError when there is none of that name.
void SelectPaperForm(const QString& name);
// The selected form (none before any was added or chosen).
std::optional<TPaperForm> SelectedPaperForm();
int SelectedPaperFormIndex();   // 1-based, 0: none
// Forgets every form (tests; a new session).
void ClearPaperForms();

// Prints a file (PDF) on a CUPS printer (empty: the default destination)
// and answers the job's id ("Epson-17"). EInOutError when lp refuses.
QString SubmitPrintFile(const QString& printer, const QString& file, int copies, const QString& title);
// Jobs of the printer not completed yet; -1 when lpstat cannot say.
int PendingPrintJobs(const QString& printer);
// Waits until the job leaves the printer's queue, polling every 500 ms
// (vcl::Sleep), for at most `timeoutSeconds`; EInOutError when the job
// stays (unfinished), when CUPS reports it aborted or cancelled, or when
// lpstat fails.
void WaitPrintJob(const QString& printer, const QString& jobId, int timeoutSeconds);

// The wait's bound: setting "EsperaImpressao" (seconds) of
// [Software\Kaldo\Impressao], default 120.
int PrintWaitSeconds();

} // namespace vcl
