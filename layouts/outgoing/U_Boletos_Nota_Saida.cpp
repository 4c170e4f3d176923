/*
 * Prints boletos on bank forms and records in the database that each title was printed. Each
 * bank's function supplies a page size and a function that places one title's texts;
 * ExecutaBoletos owns the rest: the job, the loop, the page breaks, the running number and the
 * update of the title. A title is updated only after its page has been composed, and each update
 * is committed separately, so a failure part way leaves the earlier titles both numbered and on
 * paper. The caller owns the dataset and the printer component, and the dataset is left at its end
 * after a full run.
 */
#include "layouts/outgoing/U_Boletos_Nota_Saida.h"

#include "core/U_KALDO_Consultas.h"
#include "layouts/outgoing/U_Leiaute_Ajudas.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Formats.h"

namespace kaldo {

using namespace vcl;
using leiaute::Consulta;
using leiaute::Num;
using leiaute::Txt;

namespace boleto {

QString Numero(double v) { return FormatFloat(QStringLiteral("#,##0.00"), v); }
QString NumeroSemDecimais(double v) { return FormatFloat(QStringLiteral("#,##0"), v); }
QString MoedaBoleto(double v) { return FormatSettings().CurrencyString + u' ' + Numero(v); }

// Right-aligns a text so that its last character falls in the given column. An eight-character
// amount up to column 80 starts at 80 + 1 - 8 = 73. A text longer than the column number would
// start before column 1, so the column must leave room for the longest value. A style of zero
// prints in the component's current font.
void ImpAte(TRDprint& rd, int linha, int coluna, const QString& texto, unsigned estilo) {
    const int inicio = coluna + 1 - static_cast<int>(texto.size());
    if (estilo)
        rd.ImpF(linha, inicio, texto, estilo);
    else
        rd.Imp(linha, inicio, texto);
}

namespace {

// The title takes the boleto number and the printed mark, committed at once.
void AtualizaTitulo(TDataSet* d, double numero) {
    auto u = Consulta(QStringLiteral("update KALDO_FIN.TITULO_RECEBER\n"
                                     "set NUMERO_TITULO_BANCO = :numero_titulo_banco, SITUACAO = 'I'\n"
                                     "where SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber"));
    // The cast to an integer keeps every digit: QString::number on the double itself keeps six
    // significant digits, so 1234567 would be stored as 1.23457e+06.
    u->ParamByName(QStringLiteral("numero_titulo_banco")).SetAsString(QString::number(static_cast<long long>(numero)));
    u->ParamByName(QStringLiteral("sequencial_titulo_receber")).SetAsFloat(Num(d, "sequencial_titulo_receber"));
    u->ExecSQL();
    // Committing per title matters to ExecutaBoletos, which still closes the job with the earlier
    // pages when a later title fails; their numbers must not be lost with it.
    u->Database()->CommitPoint();
}

} // namespace

// Runs the whole job for any form. The composing function must only place texts for the current
// row: moving the dataset or breaking the page is done here, and doing it there would skip titles
// or put the numbers on the wrong ones.
void ExecutaBoletos(TQuery** Q_Impressao_Boleto, TRDprint** RDprint, TPaginaBoleto pagina,
                    const TComposicaoBoleto& compoe) {
    // Both pointer levels are checked before the job is opened, so this error leaves no job
    // behind.
    if (!Q_Impressao_Boleto || !*Q_Impressao_Boleto || !RDprint || !*RDprint)
        throw Exception(QStringLiteral("Dados do boleto não informados"));
    TQuery* d = *Q_Impressao_Boleto;
    TRDprint& rd = **RDprint;
    if (!d->Active()) d->Open();
    // With 500 here, three titles get 500, 501 and 502. An empty dataset starts at 0 and never
    // enters the loop, so no title is updated.
    double numero = d->IsEmpty() ? 0 : Num(d, "numero_primeiro_boleto");
    d->First();
    // A form without a line count prints on the page the caller's component already has. The sizes
    // used here describe the same height: 24 lines at 6 per inch and 32 lines at 8 per inch are
    // both 4 inches.
    if (pagina.linhas > 0) {
        rd.SetFonteTamanhoPadrao(S12cpp);
        rd.SetTamanhoQteColunas(82);
        rd.SetTamanhoQteLinhas(pagina.linhas);
        // Set both ways: the component keeps a Credinosp run's 8 lines per inch for the next form.
        rd.SetTamanhoQteLPP(pagina.oitoLinhas ? Oito : Seis);
    }
    rd.Abrir();
    try {
        rd.MarcaTrabalho();
        while (!d->Eof()) {
            compoe(rd, d, numero);
            AtualizaTitulo(d, numero);
            d->Next();
            numero += 1;
            // The mark goes before the page break, so dropping a failed title also drops the break
            // that led to its page. No break follows the last title, which would otherwise leave a
            // blank form.
            if (!d->Eof()) {
                rd.MarcaTrabalho();
                rd.Novapagina();
            }
        }
    } catch (...) {
        // The failing title's page goes; those before it are numbered and committed.
        rd.DescartaDesdeMarca();
        // If the third title fails, the job closes with two pages; if the first fails, nothing is
        // left to print and the job is dropped. The error reaches the caller in both cases.
        if (!rd.Trabalho().Vazio()) rd.Fechar();
        else rd.Descarta();
        throw;
    }
    rd.Setup();
    rd.Fechar();
}

} // namespace boleto

using namespace boleto;

namespace {

// "Nota Fiscal: " and the title's remarks joined by "/", on two lines from
// column 1, when the installation is a cooperative.
void LinhaObservacao(TRDprint& rd, TDataSet* d, int linha) {
    // A missing, zero or negative cooperative code means the line is left out, and no remarks are
    // queried.
    const Variant cooperativa = BuscaConfiguracao(QStringLiteral("CODIGO_COOPERATIVA"));
    if (VarIsNull(cooperativa) || cooperativa.toDouble() <= 0) return;
    auto q = Consulta(QStringLiteral("Select Observacao2 from Kaldo_Fin.Titulo_Receber_Observacao "
                                     " where sequencial_titulo_receber = :seq "));
    q->ParamByName(QStringLiteral("seq")).SetAsInteger(
        static_cast<int>(d->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsInteger()));
    q->Open();
    if (q->IsEmpty()) return;
    QStringList partes;
    for (q->First(); !q->Eof(); q->Next()) partes << Txt(q.get(), "Observacao2");
    // The prefix takes 13 of the 55 characters on the first line, which leaves 42 for the remarks
    // before the text runs on.
    const QString texto = QStringLiteral("Nota Fiscal: ") + partes.join(u'/');
    rd.ImpF(linha, 1, texto.mid(0, 55), comp20);
    if (texto.size() > 55) rd.ImpF(linha + 1, 1, texto.mid(55, 111), comp20);
}

QString Data(TDataSet* d, const char* c) { return leiaute::Data(d, c); }

} // namespace

void Imprime_Boletos_Nota_Saida_Banco_do_Brasil(TQuery** Q_Impressao_Boleto, TRDprint** RDprint) {
    ExecutaBoletos(Q_Impressao_Boleto, RDprint, {24, false}, [](TRDprint& rd, TDataSet* d, double numero) {
        rd.ImpF(2, 67, Data(d, "DATA_VENCIMENTO"), negrito | comp12);
        rd.Imp(5, 2, Data(d, "DATA_EMISSAO"));
        rd.Imp(5, 14, Txt(d, "NUMERO_TITULO"));
        rd.Imp(5, 38, QStringLiteral("DM"));
        rd.Imp(5, 47, QStringLiteral("N"));
        rd.Imp(5, 51, Data(d, "DATA_EMISSAO"));
        ImpAte(rd, 6, 80, Numero(Num(d, "VALOR")));
        // This is the number the run stores in the title once the page is composed, so paper and
        // database agree.
        rd.Imp(8, 2, NumeroSemDecimais(numero));
        rd.Imp(9, 2, QStringLiteral("Permanencia por dia: ") + MoedaBoleto(Num(d, "MORA_DIARIA")));
        rd.Imp(10, 2, QStringLiteral("Apos o vencimento pagar somente no Banco do Brasil."));
        rd.Imp(11, 2, QStringLiteral("CNPJ cedente : ") + Txt(d, "CNPJ"));
        rd.Imp(12, 2, QStringLiteral("PROTESTAR 05 DIAS APÓS O VENCIMENTO"));
        rd.Imp(15, 6, Txt(d, "NOME_CGC_CLIENTE"));
        rd.Imp(16, 6, Txt(d, "ENDERECO") + QStringLiteral(" - ") + Txt(d, "BAIRRO"));
        rd.Imp(17, 6, Txt(d, "CEP") + QStringLiteral(" - ") + Txt(d, "CIDADE"));
        ImpAte(rd, 17, 80, Txt(d, "CODIGO_CLIENTE_REPRESENTANTE"));
    });
}

void Imprime_Boletos_Nota_Saida_Bradesco(TQuery** Q_Impressao_Boleto, TRDprint** RDprint) {
    ExecutaBoletos(Q_Impressao_Boleto, RDprint, {24, false}, [](TRDprint& rd, TDataSet* d, double numero) {
        rd.ImpF(1, 68, Data(d, "DATA_VENCIMENTO"), negrito | comp12);
        rd.Imp(2, 1, Txt(d, "CIDADE"));
        rd.Imp(5, 1, Data(d, "DATA_EMISSAO"));
        rd.Imp(5, 13, Txt(d, "NUMERO_TITULO"));
        rd.Imp(5, 43, Data(d, "DATA_EMISSAO"));
        ImpAte(rd, 6, 77, Numero(Num(d, "VALOR")));
        rd.Imp(8, 1, MoedaBoleto(Num(d, "VALOR_DESCONTO")));
        rd.Imp(8, 23, Data(d, "DATA_DESCONTO"));
        rd.Imp(8, 35, MoedaBoleto(Num(d, "MORA_DIARIA")));
        rd.Imp(10, 1, NumeroSemDecimais(numero));
        rd.Imp(11, 1, QStringLiteral("CNPJ cedente: ") + Txt(d, "CNPJ"));
        rd.Imp(12, 1, QStringLiteral("PROTESTAR 05 DIAS APÓS O VENCIMENTO"));
        // The extra fee appears only when the amount is below the minimum: with a minimum of 50, a
        // title of 30 shows it and a title of exactly 50 does not.
        if (Num(d, "VALOR_MINIMO_BOLETO") > Num(d, "VALOR"))
            rd.Imp(13, 1, QStringLiteral("Taxa Adicional: ") +
                              FormatFloat(QStringLiteral("###,##0.00"), Num(d, "TAXA_ADICIONAL")));
        rd.Imp(14, 1, Txt(d, "observacao_especie"));
        rd.Imp(15, 5, Txt(d, "RAZAO_SOCIAL") + QStringLiteral(" - ") + Txt(d, "CNPJ_CLIENTE"));
        rd.Imp(16, 5, Txt(d, "ENDERECO") + QStringLiteral(" - ") + Txt(d, "BAIRRO"));
        rd.Imp(17, 5, Txt(d, "CEP") + QStringLiteral(" - ") + Txt(d, "CIDADE") + QStringLiteral(" - ") + Txt(d, "UF"));
        ImpAte(rd, 17, 77, Txt(d, "CODIGO_CLIENTE") + u'/' + Txt(d, "CODIGO_REPRESENTANTE"));
    });
}

void Imprime_Boletos_Nota_Saida_Credinosp(TQuery** Q_Impressao_Boleto, TRDprint** RDprint) {
    ExecutaBoletos(Q_Impressao_Boleto, RDprint, {32, true}, [](TRDprint& rd, TDataSet* d, double) {
        rd.ImpF(3, 62, Data(d, "DATA_VENCIMENTO"), negrito | comp12);
        rd.Imp(7, 1, Data(d, "DATA_EMISSAO"));
        rd.Imp(7, 13, Txt(d, "NUMERO_TITULO"));
        rd.ImpF(7, 44, Data(d, "DATA_EMISSAO"), comp17);
        ImpAte(rd, 9, 69, Numero(Num(d, "VALOR")));
        rd.ImpF(12, 1, QStringLiteral("APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA"), comp12);
        rd.ImpF(13, 1, QStringLiteral("DE 5% AO MES"), comp12);
        LinhaObservacao(rd, d, 15);
        rd.ImpF(21, 3, Txt(d, "RAZAO_SOCIAL") + QStringLiteral(" - ") + Txt(d, "CNPJ_CLIENTE"), comp20);
        rd.ImpF(22, 3, Txt(d, "ENDERECO") + QStringLiteral(" - ") + Txt(d, "BAIRRO"), comp20);
        rd.ImpF(23, 3, Txt(d, "CEP") + QStringLiteral(" - ") + Txt(d, "CIDADE") + QStringLiteral(" - ") + Txt(d, "UF"),
                comp20);
    });
}

void Imprime_Boletos_Nota_Saida_Real(TQuery** Q_Impressao_Boleto, TRDprint** RDprint) {
    ExecutaBoletos(Q_Impressao_Boleto, RDprint, {24, false}, [](TRDprint& rd, TDataSet* d, double) {
        rd.Imp(2, 1, Txt(d, "CIDADE"));
        rd.ImpF(2, 68, Data(d, "DATA_VENCIMENTO"), negrito | comp12);
        rd.Imp(6, 1, Data(d, "DATA_EMISSAO"));
        rd.Imp(6, 13, Txt(d, "NUMERO_TITULO"));
        rd.Imp(6, 47, Data(d, "DATA_EMISSAO"));
        ImpAte(rd, 7, 77, Numero(Num(d, "VALOR")));
        rd.Imp(9, 1, QStringLiteral("APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA DE 5%"));
        rd.Imp(10, 1, QStringLiteral("AO MES"));
        LinhaObservacao(rd, d, 12);
        rd.ImpF(15, 5, Txt(d, "RAZAO_SOCIAL") + QStringLiteral(" - ") + Txt(d, "CNPJ_CLIENTE"), comp20);
        rd.ImpF(16, 5, Txt(d, "ENDERECO") + QStringLiteral(" - ") + Txt(d, "BAIRRO"), comp20);
        rd.ImpF(17, 5, Txt(d, "CEP") + QStringLiteral(" - ") + Txt(d, "CIDADE") + QStringLiteral(" - ") + Txt(d, "UF"),
                comp20);
    });
}

} // namespace kaldo
