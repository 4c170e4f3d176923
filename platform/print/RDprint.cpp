/*
 * Collects texts placed by line and column into a page model, then prints it or shows a preview.
 * Abrir starts a job, Imp and ImpF both place through Coloca, and Fechar trims the job and hands
 * it to the preview or to Envia. Doubtful placements are recorded in the job as anomalies, while
 * placing text or adding a page without an open job raises. Horizontal positions are in 1/60 inch,
 * so runs of different pitch can be compared. While a job is open it has at least one page, which
 * the calls to back() rely on.
 */
#include "platform/print/RDprint.h"

#include "platform/print/PrinterSink.h"
#include "platform/print/RDprintForms.h"
#include "platform/print/ReportOutput.h"
#include "platform/sys/SysUtils.h"

#include <QPrinter>
#include <algorithm>

namespace vcl {

namespace {

// Both tolerances are in 1/60 inch. The tiny one absorbs rounding, so texts that merely touch do
// not count as overlapping; the half step decides which characters a later text covers.
constexpr double kEps = 1e-6;
constexpr double kMeioPasso = 0.5;

const char* NomeFonte(TFonteTamanho f) {
    switch (f) {
    case S05cpp: return "S05cpp";
    case S10cpp: return "S10cpp";
    case S12cpp: return "S12cpp";
    case S17cpp: return "S17cpp";
    case S20cpp: return "S20cpp";
    case S15cpp: return "S15cpp";
    }
    return "?";
}

QString NomesEstilos(TFonte f) {
    // The table's order, not the bits' order, fixes how the names are listed.
    static const std::pair<unsigned, const char*> nomes[] = {
        {negrito, "negrito"}, {italico, "italico"}, {sublinhado, "sublinhado"}, {expandido, "expandido"},
        {normal, "normal"},   {comp12, "comp12"},   {comp17, "comp17"},         {comp20, "comp20"},
        {comp15, "comp15"}};
    QStringList out;
    for (const auto& [bit, nome] : nomes)
        if (f & bit) out << QString::fromLatin1(nome);
    return out.join(u',');
}

// Control characters print as blanks.
QString SemControles(const QString& t) {
    // Each control character is replaced one for one, never removed, so the text keeps its length
    // and what follows stays in its column.
    QString s = t;
    for (QChar& c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || (c.unicode() >= 0x80 && c.unicode() < 0xA0)) c = u' ';
    return s;
}

QString Cita(const QString& t) {
    return u'"' + t + u'"';
}

} // namespace

int CppDe(TFonteTamanho f) {
    switch (f) {
    case S05cpp: return 5;
    case S10cpp: return 10;
    case S12cpp: return 12;
    case S17cpp: return 17;
    case S20cpp: return 20;
    case S15cpp: return 15;
    }
    return 10;
}

// ------------------------------------------------------------------ model

bool TRDTrabalho::Vazio() const {
    for (const TRDPagina& p : Paginas)
        if (!p.Itens.empty()) return false;
    return true;
}

// Works out what stays visible on a line when later texts cover earlier ones. Items are taken in
// the order they were placed; each cuts its span out of the runs kept so far and is then added
// whole. The runs point to items of the page, so they are valid only while its Itens are not
// changed.
std::vector<TRDTrecho> TRDTrabalho::Trechos(const TRDPagina& page, int linha) {
    std::vector<TRDTrecho> out;
    for (const TRDItem& it : page.Itens) {
        if (it.Linha != linha) continue;
        const double s = it.Inicio(), e = it.Fim();
        std::vector<TRDTrecho> kept;
        for (const TRDTrecho& t : out) {
            const double w = t.Item->LarguraCaractere();
            // Characters of the earlier run left of the new span, then right of it. The
            // printer places text in whole 1/60 inch steps: a character reaching less than
            // half a step into the new span is not under it.
            int left = 0;
            while (left < t.Quantos && t.Inicio + (left + 1) * w <= s + kMeioPasso) ++left;
            // With characters 6 units wide, a run of 10 from 0 and a new text from 12 to 30 give
            // left 2 and right 5: characters 0 and 1 stay, and 5 to 9 stay as a second run
            // starting at 30.
            int right = t.Quantos;
            while (right > left && t.Inicio + (right - 1) * w >= e - kMeioPasso) --right;
            // No character reaches under the new text from the left, so the run is kept whole.
            if (left == t.Quantos) {
                kept.push_back(t);
                continue;
            }
            if (left > 0) kept.push_back(TRDTrecho{t.Item, t.Primeiro, left, t.Inicio});
            if (right < t.Quantos)
                kept.push_back(TRDTrecho{t.Item, t.Primeiro + right, t.Quantos - right, t.Inicio + right * w});
        }
        kept.push_back(TRDTrecho{&it, 0, static_cast<int>(it.Texto.size()), s});
        out = std::move(kept);
    }
    // The runs were gathered in placement order; callers get them from left to right, with equal
    // starts left in placement order.
    std::stable_sort(out.begin(), out.end(), [](const TRDTrecho& a, const TRDTrecho& b) { return a.Inicio < b.Inicio; });
    return out;
}

// Writes the job as plain text, one line per item, with the anomalies at the end. Items are sorted
// through pointers, so the model keeps its own order.
QString TRDTrabalho::Renderizacao() const {
    QString out;
    for (const TRDPagina& p : Paginas) {
        out += QStringLiteral("Página %1: %2 linhas x %3 colunas, %4 lpp, %5\n")
                   .arg(p.Numero)
                   .arg(p.Linhas)
                   .arg(p.Colunas)
                   .arg(p.LinhasPorPolegada())
                   .arg(QString::fromLatin1(NomeFonte(p.Padrao)));
        std::vector<const TRDItem*> itens;
        for (const TRDItem& it : p.Itens) itens.push_back(&it);
        std::stable_sort(itens.begin(), itens.end(), [](const TRDItem* a, const TRDItem* b) {
            if (a->Linha != b->Linha) return a->Linha < b->Linha;
            if (a->Coluna != b->Coluna) return a->Coluna < b->Coluna;
            return a->Ordem < b->Ordem;
        });
        for (const TRDItem* it : itens) {
            QString pitch = QStringLiteral("%1cpp").arg(it->Cpp) + (it->Expandido ? QStringLiteral(" exp") : QString());
            // The column grid is mentioned only where it differs from the page's standard font, as
            // when that font was changed after the page had text.
            if (it->CppGrade != CppDe(p.Padrao)) pitch += QStringLiteral(" grade %1").arg(it->CppGrade);
            out += QStringLiteral("L%1 C%2 %3 [%4] %5\n")
                       .arg(it->Linha, 3, 10, QChar(u'0'))
                       .arg(it->Coluna, 3, 10, QChar(u'0'))
                       .arg(pitch, NomesEstilos(it->Fonte), Cita(it->Texto));
        }
    }
    if (!Anomalias.empty()) {
        out += QStringLiteral("Anomalias:\n");
        for (const TRDAnomalia& a : Anomalias) {
            // Indexed by a.Tipo, so the order of these names must follow the values of TTipo.
            static const char* tipos[] = {"recusado", "além das colunas", "além das linhas", "sobreposição"};
            out += QStringLiteral("p%1 L%2 C%3 %4 %5: %6\n")
                       .arg(a.Pagina)
                       .arg(a.Linha, 3, 10, QChar(u'0'))
                       .arg(a.Coluna, 3, 10, QChar(u'0'))
                       .arg(QString::fromUtf8(tipos[a.Tipo]), a.Detalhe, Cita(a.Texto));
        }
    }
    return out;
}

// ---------------------------------------------------------------- component

TRDprint::TRDprint(TComponent* owner) : TComponent(owner) {}

TRDprint::~TRDprint() = default;

void TRDprint::SetMargens(int esquerda, int superior, int direita, int inferior) {
    margens_[0] = esquerda;
    margens_[1] = superior;
    margens_[2] = direita;
    margens_[3] = inferior;
}

// Only builds the page; the caller adds it. The number is the current page count plus one, so each
// page must be added before the next is built.
TRDPagina TRDprint::NovaPagina() const {
    TRDPagina p;
    p.Numero = static_cast<int>(job_.Paginas.size()) + 1;
    p.Linhas = linhas_;
    p.Colunas = colunas_;
    p.LPP = lpp_;
    p.Padrao = padrao_;
    return p;
}

// Brings changed settings to the last page, but only while it is empty. A page that already has
// text keeps the size and pitch it was started with.
void TRDprint::AplicaPagina() {
    if (!aberto_ || job_.Paginas.empty() || !job_.Paginas.back().Itens.empty()) return;
    TRDPagina& p = job_.Paginas.back();
    p.Linhas = linhas_;
    p.Colunas = colunas_;
    p.LPP = lpp_;
    p.Padrao = padrao_;
}

void TRDprint::Abrir() {
    // Opening again while a job is open drops that job without printing it.
    if (aberto_) Descarta();
    job_ = TRDTrabalho();
    aberto_ = true;
    job_.Paginas.push_back(NovaPagina());
    marca_ = Marca();
}

void TRDprint::Descarta() {
    aberto_ = false;
    job_ = TRDTrabalho();
    marca_ = Marca();
}

// Remembers sizes rather than copies. This is enough because a job only grows at its end until
// DescartaDesdeMarca cuts it back.
void TRDprint::MarcaTrabalho() {
    if (!aberto_) return;
    marca_.valida = true;
    marca_.paginas = job_.Paginas.size();
    marca_.itens = job_.Paginas.back().Itens.size();
    marca_.anomalias = job_.Anomalias.size();
    marca_.contador = job_.Itens;
}

void TRDprint::DescartaDesdeMarca() {
    if (!aberto_) return;
    // Without a mark the whole job goes, but a fresh first page is put in so that it can still be
    // written to.
    if (!marca_.valida) {
        job_ = TRDTrabalho();
        job_.Paginas.push_back(NovaPagina());
        return;
    }
    // Pages are cut first, so that back() is the page that was last when the mark was set. Marked
    // at 2 pages with 5 items on the second, a job now 4 pages long returns to exactly that. The
    // mark stays valid and can be used again.
    job_.Paginas.resize(marca_.paginas);
    job_.Paginas.back().Itens.resize(marca_.itens);
    job_.Anomalias.resize(marca_.anomalias);
    job_.Itens = marca_.contador;
}

bool TRDprint::Setup() {
    TRDprintSetup f(nullptr);
    f.Carrega(*this);
    if (f.ShowModal() != mrOk) return false;
    f.Aplica(*this);
    return true;
}

void TRDprint::Imp(int Linha, int Coluna, const QString& texto, std::int32_t Cor) {
    Coloca(Linha, Coluna, texto, estiloPadrao_, Cor);
}

void TRDprint::ImpF(int Linha, int Coluna, const QString& texto, TFonte Fonte, std::int32_t Cor) {
    Coloca(Linha, Coluna, texto, Fonte, Cor);
}

// Places a text on the last page, piece by piece. Each piece is checked separately, so one refused
// piece does not stop the others, and an empty piece still takes up its line.
void TRDprint::Coloca(int linha, int coluna, const QString& texto, TFonte fonte, std::int32_t cor) {
    if (!aberto_) throw EInvalidOperation(QStringLiteral("Impressão não iniciada (Abrir)"));
    if (texto.isEmpty()) return;
    // A text with line breaks prints its pieces on the next lines at its column.
    QString t = texto;
    // CR LF must be replaced before single CRs; the other way round each pair would become two
    // line breaks.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    const QStringList pedacos = t.split(u'\n');
    TRDPagina& page = job_.Paginas.back();
    for (int k = 0; k < pedacos.size(); ++k) {
        const QString pedaco = SemControles(pedacos.at(k));
        if (pedaco.isEmpty()) continue;
        const int l = linha + k;
        // Counted before the checks, so a refused piece uses up a number too. Ordem therefore
        // rises with placement but may have gaps.
        ++job_.Itens;
        auto anomalia = [&](TRDAnomalia::TTipo tipo, const QString& detalhe) {
            job_.Anomalias.push_back(TRDAnomalia{tipo, page.Numero, l, coluna, pedaco, detalhe});
        };
        if (l < 1 || l > 999 || coluna < 1 || coluna > 999) {
            anomalia(TRDAnomalia::Recusado, QStringLiteral("fora de 1 a 999"));
            continue;
        }
        TRDItem it;
        it.Linha = l;
        it.Coluna = coluna;
        it.Texto = pedaco;
        it.Fonte = fonte;
        it.CppGrade = CppDe(padrao_);
        it.Ordem = job_.Itens;
        it.Cor = cor;
        // Of several pitch styles the narrowest wins; `normal` is 10 cpi.
        int cpp = 0;
        // The tests run from wide to narrow and each overwrites the one before: comp12 together
        // with comp17 gives 17. With no pitch style the component's standard font decides.
        if (fonte & normal) cpp = 10;
        if (fonte & comp12) cpp = 12;
        if (fonte & comp15) cpp = 15;
        if (fonte & comp17) cpp = 17;
        if (fonte & comp20) cpp = 20;
        if (cpp == 0) cpp = CppDe(padrao_);
        // Pitch 5 is stored as 10 expanded: S05cpp without a pitch style gives Cpp 10 and
        // Expandido true.
        it.Expandido = (fonte & expandido) != 0 || cpp == 5;
        it.Cpp = cpp == 5 ? 10 : cpp;
        // The first text fixes the page's settings at their current values, so changes made since
        // the page was added still count.
        if (page.Itens.empty()) {
            page.Linhas = linhas_;
            page.LPP = lpp_;
            page.Colunas = colunas_;
            page.Padrao = padrao_;
        }
        // From here on anomalies are only notes; the text is added all the same.
        if (l > page.Linhas) anomalia(TRDAnomalia::AlemDasLinhas, QStringLiteral("(%1)").arg(page.Linhas));
        // The limit is the right edge of the last column: 80 columns on a grid of 10 end at 80 *
        // 60 / 10 = 480 units. A text ending at 480 fits; one ending at 486 is recorded.
        if (it.Fim() > colunas_ * 60.0 / it.CppGrade + kEps)
            anomalia(TRDAnomalia::AlemDasColunas, QStringLiteral("(%1)").arg(colunas_));
        // Records one anomaly for each earlier item that the text overlaps on its line.
        for (const TRDItem& o : page.Itens)
            if (o.Linha == l && o.Inicio() < it.Fim() - kEps && it.Inicio() < o.Fim() - kEps)
                anomalia(TRDAnomalia::Sobreposicao,
                         QStringLiteral("sobre L%1 C%2 %3")
                             .arg(o.Linha, 3, 10, QChar(u'0'))
                             .arg(o.Coluna, 3, 10, QChar(u'0'))
                             .arg(Cita(o.Texto)));
        // Added only after the comparison above, or the text would be found overlapping itself.
        page.Itens.push_back(std::move(it));
    }
}

void TRDprint::Novapagina() {
    if (!aberto_) throw EInvalidOperation(QStringLiteral("Impressão não iniciada (Abrir)"));
    job_.Paginas.push_back(NovaPagina());
}

TRDGeometria TRDprint::Geometria() const {
    TRDGeometria g;
    g.MargemEsquerda = margens_[0];
    g.MargemSuperior = margens_[1];
    g.MargemDireita = margens_[2];
    g.MargemInferior = margens_[3];
    g.ReduzParaCaber = reduz_;
    return g;
}

QByteArray TRDprint::EscP() const {
    return RDprintEscP(job_, acentuacao_);
}

TReportDocument TRDprint::Documento() const {
    return RDprintDocumento(job_, Geometria(), titulo_);
}

void TRDprint::Envia() {
    // An empty job ends here, before the port is resolved, so a port that is not configured raises
    // nothing when there is nothing to print.
    if (job_.Vazio()) return;
    const TPrinterTarget target = ResolvePrinterTarget(porta_, spooler_);
    const int paginas = static_cast<int>(job_.Paginas.size());
    if (!target.Graphic()) {
        const QString destino = DeliverPrinterBytes(target, EscP(), titulo_, copias_);
        // A raw job is reported from its page model, which is drawn only when someone observes.
        if (PrintJobObserved()) ReportPrintJob({destino, paginas, Documento()});
        return;
    }
    const TReportDocument doc = Documento();
    // A graphic target of kind File is always a PDF, as Graphic() accepts no other file. It gets a
    // free name instead of replacing an earlier one.
    if (target.Kind == TPrinterTarget::File) {
        const QString arquivo = FreeTargetFile(target);
        WriteReportPdf(doc, arquivo);
        ReportPrintJob({arquivo, paginas, doc});
        return;
    }
    std::unique_ptr<QPrinter> printer = NewReportPrinter(target.Name);
    // Qt falls back to the default printer for an unknown name: never print there.
    if (printer->outputFormat() == QPrinter::NativeFormat && printer->printerName() != target.Name)
        throw EInOutError(QStringLiteral("A impressora \"%1\" não está disponível").arg(target.Name));
    printer->setCopyCount(copias_);
    printer->setDocName(titulo_);
    ImprimeFormularios(doc, *printer);
    ReportPrintJob({QStringLiteral("impressora ") + target.Name, paginas, doc});
}

void TRDprint::Fechar() {
    if (!aberto_) return;
    // Closed before anything is shown or sent: if that raises, the job still counts as closed and
    // a second Fechar does nothing. The pages stay in job_, where Envia reads them.
    aberto_ = false;
    marca_ = Marca();
    // Pages left empty at the end (a discarded note) feed no blank form.
    while (job_.Paginas.size() > 1 && job_.Paginas.back().Itens.empty()) job_.Paginas.pop_back();
    if (job_.Vazio()) return;
    // With the preview on, nothing is sent from here; the dialog gets the component itself to work
    // with.
    if (OpcoesPreview.Preview) {
        TRDprintPreview f(nullptr, *this);
        f.ShowModal();
        return;
    }
    Envia();
}

} // namespace vcl
