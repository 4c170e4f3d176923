// Where printer ports and printer names go on this installation, and the
// byte sink that delivers raw printer jobs. The settings map each name
// ("LPT1", a printer of the name table) under
//   [Software\Kaldo\RDprint\Destinos]  LPT1=fila:epson_raw;dispositivo:/dev/usb/lp0
// to one or two of:
//   fila:QUEUE        a CUPS raw queue (used with the spooler on)
//   dispositivo:PATH  a printer device written directly (spooler off)
//   impressora:NAME   a graphic CUPS printer (Rima, PCL and roll printers)
//   arquivo:NAME      a file in the folder PastaArquivos of [Software\Kaldo\RDprint]
//                     (NAME.pdf: graphic pages; any other name: the raw bytes)
// Band reports printed without the dialog look their printer up here too
// (the default printer under kImpressoraPadrao): a PDF file or a page printer.
#pragma once

#include "platform/print/DisplayList.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace vcl {

inline const QString kRDprintChave = QStringLiteral("Software\\Kaldo\\RDprint");
inline const QString kRDprintDestinos = QStringLiteral("Software\\Kaldo\\RDprint\\Destinos");
// The name the default printer is mapped under.
inline const QString kImpressoraPadrao = QStringLiteral("PADRAO");

struct TPrinterTarget {
    enum TKind { RawQueue, Device, GraphicPrinter, File };
    TKind Kind = RawQueue;
    QString Port;   // the name it was found under
    QString Name;   // queue, device path, printer, or full file path
    bool Graphic() const;   // graphic printer or PDF file
};

// The target of a port or printer name. With the spooler on a raw queue is
// preferred to a device, with it off a device to a queue. EInOutError when the
// name is not mapped or its mapping is not usable.
TPrinterTarget ResolvePrinterTarget(const QString& port, bool spooler);
// The names mapped on this installation (for the set-up dialog).
QStringList MappedPrinterNames();

// Delivers raw bytes (ESC/P) to a raw target: `lp` for a queue that CUPS
// lists, a write for a device, a new file in the configured folder (a number
// is added rather than overwrite one). EInOutError on any failure. Answers
// where the job went (the file written, the device, "fila QUEUE").
QString SendPrinterBytes(const TPrinterTarget& target, const QByteArray& bytes, const QString& title, int copies);
// The same without reporting the job (the dot-matrix component reports its
// own page model).
QString DeliverPrinterBytes(const TPrinterTarget& target, const QByteArray& bytes, const QString& title, int copies);
// A file target's next free name ("nota.pdf", "nota-2.pdf" ...).
QString FreeTargetFile(const TPrinterTarget& target);

// Tests capture what would be delivered; an empty function delivers for real.
using TPrinterByteSink = std::function<void(const TPrinterTarget&, const QByteArray& bytes, const QString& title, int copies)>;
void SetPrinterByteSink(TPrinterByteSink sink);

// Runs the spooler's programs (lpstat, lp): answers the exit status, -1 when
// the program did not start or did not end. Tests replace it.
using TPrintCommandRunner = std::function<int(const QString& program, const QStringList& arguments,
                                              const QByteArray& input, QByteArray& output, QByteArray& errors)>;
void SetPrintCommandRunner(TPrintCommandRunner runner);
// Runs one of them through the runner (the test's, or the real program).
int RunPrintCommand(const QString& program, const QStringList& arguments, const QByteArray& input, QByteArray& output,
                    QByteArray& errors);

// A job delivered to its target: where it went, its pages and their
// pictures (the page model of a dot-matrix job; a raw text job's lines).
struct TPrintJobReport {
    QString Destino;
    int Paginas = 0;
    TReportDocument Documento;
};
// The host learns of each delivered job (kaldo-host reports them); an empty
// function reports nothing.
using TPrintJobObserver = std::function<void(const TPrintJobReport&)>;
void SetPrintJobObserver(TPrintJobObserver observer);
bool PrintJobObserved();
void ReportPrintJob(const TPrintJobReport& report);
// The page model of raw printer text (Windows-1252, CR LF lines, FF between
// forms, escape sequences dropped), for the pictures of a raw job.
struct TRDTrabalho;
TRDTrabalho RDprintDeTexto(const QByteArray& bytes);

} // namespace vcl
