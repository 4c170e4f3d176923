/*
 * Runs the selected invoices through a layout described by a TMembroSegundaFamilia record, and
 * holds the document, series and continued-page helpers for such layouts. ExecutaSegundaFamilia
 * prepares the printer, then for each invoice builds a TNumeracao, calls compoe and lets Grava
 * write back before the pages are released. The NotaCGuardada setting hands the whole run to
 * TExecucaoNotas instead. ImprimeItensContinuados asks PaginasContinuacao for the sheet total
 * before it prints, because the first sheet already shows it, so both must keep the same break
 * rule.
 */
#include "layouts/outgoing/U_Leiaute_Segunda_Familia.h"

#include "core/U_KALDO_Consultas.h"
#include "invoiced_notes/U_Nota_Faturada.h"
#include "layouts/outgoing/U_Leiaute_Um_Trabalho.h"
#include "platform/db/db.h"
#include "platform/print/PrinterSink.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Currency.h"
#include "platform/sys/Formats.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Dialogs.h"

#include <memory>
#include <optional>

namespace kaldo::leiaute {

using namespace vcl;

namespace {

TFonteTamanho Fonte(int cpp) {
    switch (cpp) {
    case 5: return S05cpp;
    case 10: return S10cpp;
    case 12: return S12cpp;
    case 15: return S15cpp;
    case 17: return S17cpp;
    default: return S20cpp;
    }
}

TRDprint& Impressora(TF_Nota_Faturada& f, int qual) {
    if (qual == 2) return *f.RDprint2;
    if (qual == 3) return *f.RDprint3;
    return *f.RDprint;
}

void AplicaPagina(TRDprint& rd, const TPaginaMembro& p) {
    // The preview is switched on here but never off. It comes before the early return, so a member
    // with linhas 0 can still force it while keeping the component's own page sizes.
    if (p.preview) rd.OpcoesPreview.Preview = true;
    if (p.linhas == 0) return;
    rd.SetTamanhoQteLinhas(p.linhas);
    rd.SetTamanhoQteColunas(p.colunas);
    if (p.linhasPorPolegada) rd.SetTamanhoQteLPP(p.linhasPorPolegada == 8 ? Oito : Seis);
    rd.SetFonteTamanhoPadrao(Fonte(p.cpp));
    if (p.spooler) rd.SetUsaGerenciadorImpr(*p.spooler);
}

// The number and the database work of one invoice: the sequence members
// through the one-job numbering, the own-number members in a transaction of
// their own around the own block. Undone unless written back.
class TNumeracao {
public:
    // A sequence member leaves db_ null and transacao_ false, since sequencia_ takes care of its
    // number. An own-number member prints the stored number and starts a transaction only if none
    // is active. m is kept by reference and has to outlive this object.
    TNumeracao(TF_Nota_Faturada& f, const TMembroSegundaFamilia& m) : f_(f), m_(m) {
        TQuery* nota = f.Q_Imprime_Nota;
        if (m.numero == TNumeroMembro::Sequencia) {
            sequencia_.emplace(f, false);
            numero = sequencia_->Numero();
            reimpressao = sequencia_->Reimpressao();
            return;
        }
        numero = Num(nota, "NOTA_SAIDA");
        f.numero_nota_inicial = numero;
        reimpressao = Txt(nota, "SITUACAO") == QLatin1String("I");
        db_ = nota->Database();
        if (!db_->InTransaction()) {
            db_->StartTransaction();
            transacao_ = true;
        }
    }
    ~TNumeracao() {
        try {
            Desfaz();
        } catch (...) {
            // The connection is gone: the server ends the transaction.
        }
    }
    TNumeracao(const TNumeracao&) = delete;
    TNumeracao& operator=(const TNumeracao&) = delete;

    // Has to follow compoe, because work not written back here is undone by the destructor.
    void Grava() {
        TDataSet* nota = f_.Q_Imprime_Nota;
        switch (m_.atualizacao) {
        case TAtualizacaoMembro::NotaC:
            if (sequencia_) sequencia_->GravaC();
            return;
        case TAtualizacaoMembro::Nota:
            if (sequencia_) sequencia_->Grava();
            return;
        case TAtualizacaoMembro::NotaCGuardada: return;   // the 8.101 run's
        case TAtualizacaoMembro::Propria:
        case TAtualizacaoMembro::PropriaGuardada: break;
        }
        const bool guardada = m_.atualizacao == TAtualizacaoMembro::PropriaGuardada;
        // An invoice already printed comes out again without a new update, and what compoe changed
        // in this transaction goes back too.
        if (guardada && reimpressao) {
            Desfaz();
            return;
        }
        // False comes only from the unguarded rule, when the series is missing. Abort then unwinds
        // into the catch of ExecutaSegundaFamilia, which drops the invoice's pages.
        if (!AtualizaNotaPropria(nota, guardada)) {
            // Ended before the message, so no workstation waits on it.
            Desfaz();
            MessageDlg(SerieAusente(Num(nota, "codigo_empresa")), mtWarning, mbOKOnly);
            Abort();
        }
        // transacao_ is tested first because db_ is null for sequence members. A transaction that
        // was open before the constructor is left for its opener to commit.
        if (transacao_ && db_->InTransaction()) db_->Commit();
        transacao_ = false;
    }
    void Desfaz() {
        sequencia_.reset();
        if (transacao_ && db_->InTransaction()) db_->Rollback();
        transacao_ = false;
    }

    double numero = 0;
    bool reimpressao = false;

private:
    TF_Nota_Faturada& f_;
    const TMembroSegundaFamilia& m_;
    std::optional<TNotaDoTrabalho> sequencia_;
    TDatabase* db_ = nullptr;
    bool transacao_ = false;
};

// The 8.101 run: a job per invoice, Setup with its answer unused, the guarded
// Q_Atualiza_NotaC and Q_Atualiza_Titulo in the invoice's transaction.
void ExecutaComoPrimeiraFamilia(TF_Nota_Faturada& f, TRDprint& rd, const QString& calculo,
                                const std::function<void(TNotaSegundaFamilia&)>& compoe) {
    TExecucaoNotas execucao(f, rd, true);
    execucao.SelecionaChaveZero();
    execucao.Executa([&](double numero) {
        // The layout gets &execucao here, and with it RenumeraTitulos and Recusa; the other run
        // passes a null pointer in this place.
        TNotaSegundaFamilia n{f, rd, f.Q_Imprime_Nota, calculo, numero, execucao.Reimpressao(), &execucao};
        compoe(n);
    });
}

} // namespace

// An invoice goes through a fixed order: job opened or marked, number and transaction, compoe,
// write-back, and only then the close, so that no paper leaves for an invoice whose update failed.
// With one job for all, the pages wait for the last invoice or for a failure.
void ExecutaSegundaFamilia(TF_Nota_Faturada** F_Nota_Faturada, const TMembroSegundaFamilia& m,
                           const std::function<void(TNotaSegundaFamilia&)>& compoe) {
    TF_Nota_Faturada& f = TelaDasNotas(F_Nota_Faturada);
    const QString calculo = VarToStr(BuscaConfiguracao(QStringLiteral("calculo_faturamento")));
    // Only the dialog's answer counts: nothing chosen in it reaches the component.
    if (m.dialogo == TDialogoMembro::PrintDialog && !f.PrintDialog1->Execute()) return;
    TRDprint& rd = Impressora(f, m.impressora);
    AplicaPagina(rd, m.pagina);
    if (m.atualizacao == TAtualizacaoMembro::NotaCGuardada) {
        ExecutaComoPrimeiraFamilia(f, rd, calculo, compoe);
        return;
    }

    TExecucaoNotas guarda(f, rd);   // drops a job an error leaves open
    TQuery* nota = f.Q_Imprime_Nota;
    const bool umTrabalho = m.trabalho == TTrabalhoMembro::Um;
    if (umTrabalho) {
        rd.Abrir();
        if (m.dialogo == TDialogoMembro::SetupUmaVez && !rd.Setup()) {
            rd.Descarta();
            Abort();
        }
    }
    guarda.SelecionaChaveZero();
    while (!nota->Eof()) {
        if (!umTrabalho) {
            // The port is checked before the job opens, so an unknown one prints nothing.
            if (m.portaPorFaturamento) rd.SetPortaComunicacao(PortaDoTipoFaturamento(nota));
            rd.Abrir();
            // The answer is not used: a refused set-up changes nothing.
            if (m.dialogo == TDialogoMembro::SetupPorTrabalho) rd.Setup();
        } else {
            rd.MarcaTrabalho();
        }
        try {
            // Declared inside the try, so unwinding destroys it before the catch runs: the
            // rollback comes first, then pages are dropped or sent.
            TNumeracao numeracao(f, m);
            TNotaSegundaFamilia n{f, rd, nota, calculo, numeracao.numero, numeracao.reimpressao, nullptr};
            compoe(n);
            numeracao.Grava();
        } catch (...) {
            // The failing invoice's pages go; those before it, written back, go out.
            if (umTrabalho) {
                rd.DescartaDesdeMarca();
                rd.Fechar();
            } else {
                rd.Descarta();
            }
            throw;
        }
        // Moves on before the page feed, so that Eof tells whether another invoice follows and the
        // single job does not end on an empty page.
        nota->Next();
        if (umTrabalho) {
            if (!nota->Eof()) rd.Novapagina();
        } else {
            rd.Fechar();
        }
    }
    nota->Close();
    if (umTrabalho) rd.Fechar();
}

// Both fields must match: "NS" with "99" gives 4 and "NA" with "150" gives 5, while a mixed pair
// such as "NS" with "150" gives 3.
int TipoFaturamento(TDataSet* nota) {
    const QString especie = Txt(nota, "especie");
    const QString categoria = Txt(nota, "categoria_pedido_nota");
    if (especie == QLatin1String("NS") && categoria == QLatin1String("99")) return 4;
    if (especie == QLatin1String("NA") && categoria == QLatin1String("150")) return 5;
    return 3;
}

QString PortaDoTipoFaturamento(TDataSet* nota) {
    auto q = Consulta(QStringLiteral("select porta_impressora from kaldo_ven.tipo_faturamento"
                                     " where id_tipo_faturamento = :tipo_faturamento"));
    q->ParamByName(QStringLiteral("tipo_faturamento")).SetAsInteger(TipoFaturamento(nota));
    q->Open();
    if (q->IsEmpty()) {
        MessageDlg(QStringLiteral("Não há cadastro de porta para impressão para o tipo de faturamento."), mtWarning,
                   mbOKOnly);
        Abort();
    }
    const QString porta = Txt(q.get(), "porta_impressora");
    // Only a destination this installation maps: the name never becomes a path or a command.
    ResolvePrinterTarget(porta, true);
    return porta;
}

QString SerieAusente(double empresa) {
    return QStringLiteral("É necessário informar a Série no Cadastro de Parâmetros de Vendas, na aba Faturamento, "
                          "para a empresa ") +
           QString::number(static_cast<long long>(empresa)) + u'.';
}

// With serieUmSemControle, a company whose controla_numeracao_nota is 0 gets series "1"; otherwise
// the stored series is passed on, null included. Without it, a missing parameter row or a null
// series returns false before anything is updated. The commit is left to the caller.
bool AtualizaNotaPropria(TDataSet* nota, bool serieUmSemControle) {
    auto p = Consulta(QStringLiteral("select controla_numeracao_nota, serie from kaldo_ven.parametros"
                                     " where codigo_empresa = :empresa"));
    p->ParamByName(QStringLiteral("empresa")).SetAsFloat(Num(nota, "codigo_empresa"));
    p->Open();
    TField* serie = p->FieldByName(QStringLiteral("serie"));
    Variant valor = serie->IsNull() ? Variant() : Variant(serie->AsString());
    if (serieUmSemControle) {
        if (Num(p.get(), "controla_numeracao_nota") == 0) valor = Variant(QStringLiteral("1"));
    } else if (p->IsEmpty() || serie->IsNull()) {
        return false;
    }
    // The function is called through a SELECT, so Open is what runs it and the result is not read.
    // The casts give the parameters a type even when the series is null.
    auto a = Consulta(QStringLiteral("select kaldo_mat_pkg_nota_impressa.atualiza_nota_propria("
                                     "cast(:serie as varchar), cast(:sequencial_nota_saida as numeric),"
                                     " cast(:sequencial_pedido as numeric))"));
    a->ParamByName(QStringLiteral("serie")).SetValue(valor);
    a->ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsFloat(Num(nota, "sequencial_nota_saida"));
    a->ParamByName(QStringLiteral("sequencial_pedido")).SetAsFloat(Num(nota, "sequencial_pedido"));
    a->Open();
    a->Close();
    return true;
}

// Drops punctuation from the input and writes a separator only before a group that has digits:
// "12345678000190" with "J" gives 12.345.678/0001-90, and "12345" as a CPF gives 123.45. Digits
// past the last group are left out.
QString CpfCnpj(const QString& cgc, const QString& tipoPessoa) {
    QString digitos;
    for (QChar c : cgc)
        if (c.isDigit()) digitos += c;
    const bool cnpj = tipoPessoa == QLatin1String("J");
    // The CPF's fifth size of 0 ends the loop before separadores is read past its three
    // characters.
    const int tamanhos[5] = {cnpj ? 2 : 3, 3, 3, cnpj ? 4 : 2, cnpj ? 2 : 0};
    const QString separadores = cnpj ? QStringLiteral("../-") : QStringLiteral("..-");
    QString r;
    qsizetype inicio = 0;
    for (int i = 0; i < 5 && inicio < digitos.size() && tamanhos[i] > 0; ++i) {
        if (i > 0) r += separadores.at(i - 1);
        r += digitos.mid(inicio, tamanhos[i]);
        inicio += tamanhos[i];
    }
    return r;
}

void ReabreParametros(TF_Nota_Faturada& f) {
    TQuery* par = f.Q_Parametros;
    par->Close();
    par->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(EmpresaAtual());
    par->Open();
}

// Leaves Q_Frete open for the caller. A tipoFrete taken from ImprimeItensPlemarok is known only
// once the items are printed, so this call has to come after them.
void AbreFrete(TF_Nota_Faturada& f, TDataSet* nota, const QString& tipoFrete) {
    TQuery* frete = f.Q_Frete;
    frete->Close();
    frete->ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsFloat(Num(nota, "SEQUENCIAL_NOTA_SAIDA"));
    frete->ParamByName(QStringLiteral("TIPO_FRETE")).SetAsString(tipoFrete);
    frete->Open();
}

// Replays the breaks without printing; a negative contadas counts all of totais. With positive
// totals and n 11, 25 rows break after 11 and 22 and give 3. Exactly 22 rows also give 3, as the
// break after the last row opens a sheet without rows. With tolerancia and n 10, sheets after the
// first hold 9, so 19 rows break after 10 and 19 and give 3.
int PaginasContinuacao(const std::vector<Currency>& totais, int n, bool tolerancia, int contadas) {
    const int k = contadas < 0 ? static_cast<int>(totais.size()) : contadas;
    if (k <= n) return 1;
    // The printing loop's own rule: the allowance only once a page began
    // with the carried total, which is printed only above zero.
    int r = (k + n - 1) / n, paginas = 1, naPagina = 0, t = 0;
    bool carrega = false;
    Currency total;
    for (const Currency& valor : totais) {
        if (carrega && total > Currency(0)) {
            if (tolerancia) t = 1;
            carrega = false;
        }
        ++naPagina;
        total += valor;
        if (naPagina >= n - t) {
            carrega = true;
            if (r != 0) {
                ++paginas;
                --r;
                naPagina = 0;
            }
        }
    }
    return paginas;
}

// Reads itens twice, first to count and total, then to print, so the dataset must be able to go
// back to First. linha goes up before each row, so it comes in as the line above the first one.
// c.cabecalho is called without a test: it must be set, and it puts linha back for the new page.
int ImprimeItensContinuados(TRDprint& rd, TDataSet* itens, int& linha, const TContinuacaoSegundaFamilia& c,
                            const std::function<void(int linha)>& imprimeLinha) {
    // The rows printed (the first always) and the rows counted.
    std::vector<Currency> totais;
    int k = 0;
    for (itens->First(); !itens->Eof(); itens->Next()) {
        const bool ignorada = c.ignora && c.ignora(itens);
        if (!ignorada) ++k;
        // The first row prints even when ignora rejects it, so its total belongs in the list
        // although k leaves it out.
        if (!ignorada || totais.empty()) totais.push_back(Currency(Num(itens, "TOTAL_ITEM")));
    }
    const int p = (k + c.n - 1) / c.n;
    // The sheet count is what the rule prints, not k / N.
    const int folhas = PaginasContinuacao(totais, c.n, c.tolerancia, k);
    int r = p, pagina = 0, naPagina = 0, t = 0;
    bool carrega = false;
    Currency total;
    const auto folha = [](int n) { return FormatFloat(QStringLiteral("00"), n); };
    const int colunaATransportar = c.colunaATransportar ? c.colunaATransportar : c.colunaTransporte;
    bool primeira = true;
    for (itens->First(); !itens->Eof(); itens->Next()) {
        // Skipped before linha goes up, so an ignored row leaves no gap and adds nothing to the
        // total.
        if (!primeira && c.ignora && c.ignora(itens)) continue;
        primeira = false;
        ++linha;
        // Waits for the next row to print, so a last sheet without rows shows no brought-forward
        // line.
        if (carrega && total > Currency(0)) {
            if (c.deTransporte)
                c.deTransporte(linha, total.ToDouble());
            else
                rd.Imp(linha, c.colunaTransporte,
                       QStringLiteral("DE TRANSPORTE .....  ") + FormatFloat(QStringLiteral("###,###,##0.00"), total.ToDouble()));
            if (c.tolerancia) t = 1;
            carrega = false;
            ++linha;
        }
        ++naPagina;
        imprimeLinha(linha);
        total += Currency(Num(itens, "TOTAL_ITEM"));
        // An invoice of exactly N counted rows stays on one sheet with no carry line, because k
        // must exceed N as well.
        if (naPagina >= c.n - t && k > c.n) {
            carrega = true;
            ++linha;
            if (c.aTransportar)
                c.aTransportar(linha, total.ToDouble());
            else
                rd.Imp(linha, colunaATransportar,
                       QStringLiteral("A TRANSPORTAR....    ") + FormatFloat(QStringLiteral("##,###,##0.00"), total.ToDouble()));
            if (r != 0) {
                ++pagina;
                if (c.rodape) c.rodape();
                for (const TCampoAsterisco& a : c.asteriscos) rd.Imp(a.linha, a.coluna, a.texto);
                Imp(rd, c.folha,
                    c.textoFolha ? c.textoFolha(pagina, folhas)
                                 : QStringLiteral("Folha ") + folha(pagina) + QStringLiteral(" / ") + folha(folhas) +
                                       QStringLiteral(" - Continua..."));
                if (c.aposFolha) c.aposFolha();
                rd.Novapagina();
                c.cabecalho();
                --r;
                naPagina = 0;
            }
        }
    }
    return folhas;
}

void ImprimeFolhaUltima(TRDprint& rd, TPosicao onde, int folhas) {
    // A single sheet gets no text, nor does a position with linha 0. The last of three sheets
    // reads "Folha 03 / 03".
    if (folhas <= 1 || onde.linha <= 0) return;
    const QString p = FormatFloat(QStringLiteral("00"), folhas);
    Imp(rd, onde, QStringLiteral("Folha ") + p + QStringLiteral(" / ") + p);
}

} // namespace kaldo::leiaute
