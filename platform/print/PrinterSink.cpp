/*
 * Turns a port name into a target and carries raw job bytes to it. ResolvePrinterTarget reads the
 * mapping and picks one kind of target; DeliverPrinterBytes then serves a queue, a device or a new
 * file. SendPrinterBytes wraps that delivery and, when an observer is set, rebuilds pages from the
 * bytes to report them. The sink, the runner and the observer are process-wide hooks behind one
 * mutex. Failures are raised as EInOutError, so a job is reported only after its delivery has
 * returned.
 */
#include "platform/print/PrinterSink.h"

#include "platform/print/RDprint.h"
#include "platform/sys/Codec1252.h"
#include "platform/sys/Settings.h"
#include "platform/sys/SysUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <mutex>

namespace vcl {

namespace {

// One lock guards all three hooks below. They are function-local statics, so each is built on
// first use, whatever the order in which other files are initialised.
std::mutex& HookLock() {
    static std::mutex m;
    return m;
}
TPrinterByteSink& Sink() {
    static TPrinterByteSink s;
    return s;
}
TPrintJobObserver& Observer() {
    static TPrintJobObserver o;
    return o;
}
TPrintCommandRunner& Runner() {
    static TPrintCommandRunner r;
    return r;
}

int RunReal(const QString& program, const QStringList& arguments, const QByteArray& input, QByteArray& output,
            QByteArray& errors) {
    QProcess p;
    p.start(program, arguments);
    // Waits are bounded: 10 seconds to start and 120 to finish, after which the program is killed
    // and given 5 more seconds to go away. In both failures output and errors keep what the caller
    // passed in.
    if (!p.waitForStarted(10000)) return -1;
    if (!input.isEmpty()) p.write(input);
    // Ends the program's standard input even when nothing was written; a program that reads to end
    // of input would otherwise wait until the time limit.
    p.closeWriteChannel();
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished(5000);
        return -1;
    }
    output = p.readAllStandardOutput();
    errors = p.readAllStandardError();
    // A crash has no meaningful exit code, so it is answered as -1 like a failed start.
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

int Run(const QString& program, const QStringList& arguments, const QByteArray& input, QByteArray& output,
        QByteArray& errors) {
    TPrintCommandRunner r;
    {
        // The runner is copied under the lock and called without it: a long print command does not
        // block the other hooks, and a runner may set a hook itself without deadlocking on this
        // non-recursive mutex.
        std::lock_guard<std::mutex> g(HookLock());
        r = Runner();
    }
    return r ? r(program, arguments, input, output, errors) : RunReal(program, arguments, input, output, errors);
}

QString NotUsable(const QString& port, const QString& why) {
    return QStringLiteral("Destino de impressão \"%1\" inválido: %2").arg(port, why);
}

// A file target names a file inside the folder, never a path.
bool PlainFileName(const QString& name) {
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && name != QLatin1String(".") &&
           name != QLatin1String("..");
}

} // namespace

bool TPrinterTarget::Graphic() const {
    return Kind == GraphicPrinter || (Kind == File && Name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive));
}

QStringList MappedPrinterNames() {
    return SettingNames(kRDprintDestinos);
}

TPrinterTarget ResolvePrinterTarget(const QString& port, bool spooler) {
    const QString value = ReadSetting(kRDprintDestinos, port.trimmed()).trimmed();
    // A blank port is refused even if a value was read for it, and a name mapped to blanks counts
    // as not mapped.
    if (port.trimmed().isEmpty() || value.isEmpty())
        throw EInOutError(QStringLiteral("A porta de impressão \"%1\" não está configurada nesta instalação").arg(port));
    QString fila, dispositivo, impressora, arquivo;
    for (const QString& part : value.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype colon = part.indexOf(u':');
        const QString kind = part.left(colon).trimmed().toLower();
        // A part without a colon gets an empty argument and is refused on the next line. Only the
        // first colon separates, so an argument may contain more of them. A kind given twice keeps
        // its last argument.
        const QString arg = colon < 0 ? QString() : part.mid(colon + 1).trimmed();
        if (arg.isEmpty()) throw EInOutError(NotUsable(port, part.trimmed()));
        if (kind == QLatin1String("fila")) fila = arg;
        else if (kind == QLatin1String("dispositivo")) dispositivo = arg;
        else if (kind == QLatin1String("impressora")) impressora = arg;
        else if (kind == QLatin1String("arquivo")) arquivo = arg;
        else throw EInOutError(NotUsable(port, part.trimmed()));
    }
    TPrinterTarget t;
    t.Port = port;
    // With both a queue and a device mapped, the spooler flag decides: "fila:a;dispositivo:/dev/b"
    // gives queue a with it on and /dev/b with it off. With only one of them mapped the flag has
    // no effect. Both go before a graphic printer, and that before a file.
    if (!fila.isEmpty() && (spooler || dispositivo.isEmpty())) {
        t.Kind = TPrinterTarget::RawQueue;
        t.Name = fila;
    } else if (!dispositivo.isEmpty()) {
        if (!QDir::isAbsolutePath(dispositivo)) throw EInOutError(NotUsable(port, dispositivo));
        t.Kind = TPrinterTarget::Device;
        t.Name = dispositivo;
    } else if (!impressora.isEmpty()) {
        t.Kind = TPrinterTarget::GraphicPrinter;
        t.Name = impressora;
    } else {
        const QString folder = ReadSetting(kRDprintChave, QStringLiteral("PastaArquivos")).trimmed();
        // Also catches a value such as ";", which has no parts at all and so arrives here with an
        // empty file name.
        if (!PlainFileName(arquivo)) throw EInOutError(NotUsable(port, arquivo));
        if (folder.isEmpty() || !QFileInfo(folder).isDir())
            throw EInOutError(QStringLiteral("A pasta de arquivos de impressão \"%1\" não existe").arg(folder));
        t.Kind = TPrinterTarget::File;
        t.Name = QDir(folder).filePath(arquivo);
    }
    return t;
}

QString FreeTargetFile(const TPrinterTarget& target) {
    const QFileInfo fi(target.Name);
    QString path = target.Name;
    for (int n = 2; QFileInfo::exists(path); ++n) {
        const QString suffix = fi.suffix().isEmpty() ? QString() : u'.' + fi.suffix();
        path = fi.dir().filePath(fi.completeBaseName() + QStringLiteral("-%1").arg(n) + suffix);
    }
    return path;
}

void SetPrinterByteSink(TPrinterByteSink sink) {
    std::lock_guard<std::mutex> g(HookLock());
    Sink() = std::move(sink);
}

int RunPrintCommand(const QString& program, const QStringList& arguments, const QByteArray& input, QByteArray& output,
                    QByteArray& errors) {
    return Run(program, arguments, input, output, errors);
}

void SetPrintCommandRunner(TPrintCommandRunner runner) {
    std::lock_guard<std::mutex> g(HookLock());
    Runner() = std::move(runner);
}

void SetPrintJobObserver(TPrintJobObserver observer) {
    std::lock_guard<std::mutex> g(HookLock());
    Observer() = std::move(observer);
}

bool PrintJobObserved() {
    std::lock_guard<std::mutex> g(HookLock());
    return static_cast<bool>(Observer());
}

// The observer is copied out first and called after the lock is released, so it may call the hook
// functions itself.
void ReportPrintJob(const TPrintJobReport& report) {
    TPrintJobObserver o;
    {
        std::lock_guard<std::mutex> g(HookLock());
        o = Observer();
    }
    if (o) o(report);
}

TRDTrabalho RDprintDeTexto(const QByteArray& bytes) {
    TRDTrabalho job;
    const QString texto = FromWindows1252(bytes);
    auto novaPagina = [&job] {
        TRDPagina p;
        p.Numero = static_cast<int>(job.Paginas.size()) + 1;
        p.Linhas = 0;
        p.Colunas = 0;
        job.Paginas.push_back(p);
    };
    novaPagina();
    int linha = 1;
    QString atual;
    auto fechaLinha = [&] {
        TRDPagina& p = job.Paginas.back();
        // A blank line stores no item but still counts in the page's height and width below, so
        // the lines after it keep their positions.
        if (!atual.trimmed().isEmpty()) {
            TRDItem i;
            i.Linha = linha;
            i.Coluna = 1;
            i.Texto = atual;
            i.Ordem = ++job.Itens;
            p.Itens.push_back(i);
        }
        p.Linhas = std::max(p.Linhas, linha);
        p.Colunas = std::max(p.Colunas, static_cast<int>(atual.size()));
        atual.clear();
    };
    for (int k = 0; k < texto.size(); ++k) {
        const QChar c = texto[k];
        if (c == u'\x1b') {   // ESC and the one character of its command
            // An ESC as the very last character is harmless: the index just runs past the end and
            // the loop stops.
            ++k;
            continue;
        }
        if (c == u'\n') {
            fechaLinha();
            ++linha;
        } else if (c == u'\f') {
            // Only pending text closes a line here; closing an empty one would make the page a
            // line taller after a final line feed.
            if (!atual.isEmpty()) fechaLinha();
            novaPagina();
            linha = 1;
        } else if (c >= u' ') {
            atual += c;
        }
    }
    if (!atual.isEmpty()) fechaLinha();
    while (job.Paginas.size() > 1 && job.Paginas.back().Itens.empty()) job.Paginas.pop_back();
    // Gives a page without content a drawable size: at least 1 line by 80 columns. Wider or longer
    // pages keep their measured size.
    for (TRDPagina& p : job.Paginas) {
        p.Linhas = std::max(p.Linhas, 1);
        p.Colunas = std::max(p.Colunas, 80);
    }
    return job;
}

QString SendPrinterBytes(const TPrinterTarget& target, const QByteArray& bytes, const QString& title, int copies) {
    const QString destino = DeliverPrinterBytes(target, bytes, title, copies);
    // Building the page model and its pictures costs work that is useless without an observer, so
    // the test comes first.
    if (PrintJobObserved()) {
        const TRDTrabalho job = RDprintDeTexto(bytes);
        ReportPrintJob({destino, static_cast<int>(job.Paginas.size()), RDprintDocumento(job, TRDGeometria(), title)});
    }
    return destino;
}

QString DeliverPrinterBytes(const TPrinterTarget& target, const QByteArray& bytes, const QString& title, int copies) {
    copies = std::max(1, copies);
    TPrinterByteSink sink;
    {
        std::lock_guard<std::mutex> g(HookLock());
        sink = Sink();
    }
    // A set sink takes the job before the kind is looked at, so it also receives jobs for graphic
    // targets that the code below would refuse.
    if (sink) {
        sink(target, bytes, title, copies);
        return target.Name;
    }
    switch (target.Kind) {
    case TPrinterTarget::RawQueue: {
        QByteArray out, err;
        // The queue is looked up before printing so that a missing one gets its own message. The
        // comparison is exact, including case; a failed lpstat is treated like an absent queue.
        const int listed = Run(QStringLiteral("lpstat"), {QStringLiteral("-e")}, {}, out, err);
        const QStringList queues = QString::fromLocal8Bit(out).split(u'\n', Qt::SkipEmptyParts);
        bool found = false;
        for (const QString& q : queues) found = found || q.trimmed() == target.Name;
        if (listed != 0 || !found)
            throw EInOutError(QStringLiteral("A fila de impressão \"%1\" não está disponível no CUPS").arg(target.Name));
        out.clear();
        err.clear();
        // The raw option asks CUPS to pass the bytes on without converting them. Copies are left
        // to lp, so the bytes are sent to it once.
        const int status = Run(QStringLiteral("lp"),
                               {QStringLiteral("-d"), target.Name, QStringLiteral("-o"), QStringLiteral("raw"),
                                QStringLiteral("-n"), QString::number(copies), QStringLiteral("-t"), title},
                               bytes, out, err);
        if (status != 0)
            throw EInOutError(QStringLiteral("Não foi possível imprimir na fila \"%1\": %2")
                                  .arg(target.Name, QString::fromLocal8Bit(err).trimmed()));
        return QStringLiteral("fila ") + target.Name;
    }
    case TPrinterTarget::Device: {
        QFile f(target.Name);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
            throw EInOutError(QStringLiteral("Não foi possível abrir a impressora %1").arg(target.Name));
        // The device has no notion of copies: the whole job is written again for each, and flushed
        // so that a write error shows up at that copy.
        for (int i = 0; i < copies; ++i)
            if (f.write(bytes) != bytes.size() || !f.flush())
                throw EInOutError(QStringLiteral("Não foi possível imprimir em %1").arg(target.Name));
        return target.Name;
    }
    case TPrinterTarget::File: {
        const QString path = FreeTargetFile(target);
        QFile f(path);
        // NewOnly makes the open fail if another process created the file after FreeTargetFile
        // chose the name, so nothing is overwritten.
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            throw EInOutError(QStringLiteral("Não foi possível gravar o arquivo %1").arg(path));
        for (int i = 0; i < copies; ++i)
            if (f.write(bytes) != bytes.size())
                throw EInOutError(QStringLiteral("Não foi possível gravar o arquivo %1").arg(path));
        return path;
    }
    // Leaves the switch for the throw below: a graphic printer takes drawn pages, not raw bytes.
    case TPrinterTarget::GraphicPrinter:
        break;
    }
    throw EInOutError(QStringLiteral("A impressora \"%1\" não recebe impressão direta").arg(target.Name));
}

} // namespace vcl
