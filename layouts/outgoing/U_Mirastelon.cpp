/*
 * Prints each selected note as a job of its own, over as many pages as its body needs, and then
 * marks it as printed. LinhasCorpo turns the item rows into printing functions with a running
 * total, PaginaCorpo splits them into pages, and the main loop prints heading, rows and foot:
 * PeContinuado on the pages before the last, UltimoPe on the last. The helpers read the form's
 * shared queries, so Q_Imprime_Nota has to stay on the note until Grava has written it.
 */
#include "layouts/outgoing/U_Mirastelon.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_Formatos.h"
#include "core/U_KALDO_SQL.h"
#include "invoiced_notes/U_Nota_Faturada.h"
#include "layouts/outgoing/U_Corpo_Mirastelon.h"
#include "layouts/outgoing/U_Leiaute_Ajudas.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "layouts/outgoing/U_Leiaute_Um_Trabalho.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Dialogs.h"

#include <functional>
#include <memory>
#include <vector>

namespace kaldo {

using namespace vcl;
using namespace leiaute;

namespace {

constexpr int kInicioCorpo = 18;

// The caller owns the query and has to keep the pointer while it reads the rows. It comes back
// closed, so that parameters can be set before Open or ExecSQL.
std::unique_ptr<TQuery> Consulta(const QString& texto) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(texto);
    return q;
}

// Pads to six digits and cuts nothing: 123 gives "000123", while 1234567 keeps its seven digits.
QString Numero6(double numero) { return FormatFloat(QStringLiteral("000000"), numero); }

// Printed again on each page of the note from its current row. `primeira` marks the first page,
// which differs in two things: the issue date starts at column 146 instead of 148, and the fiscal
// seal line can appear.
void Cabecalho(TF_Nota_Faturada& f, TRDprint& rd, const QString& numero, bool primeira) {
    TQuery* nota = f.Q_Imprime_Nota;
    const QString tipoPessoa = Txt(nota, "tipo_pessoa");
    rd.ImpF(3, 103, QStringLiteral("XX"), comp12);
    rd.ImpF(3, 144, numero, expandido);
    rd.ImpF(8, 1, Txt(nota, "DESCRICAO_NATUREZA_OPERACAO").left(40), comp17);
    rd.Imp(8, 56, Cfop(Txt(nota, "CODIGO_NATUREZA_OPERACAO")));
    rd.Imp(11, 1, Txt(nota, "NOME_CLIENTE"));
    rd.Imp(11, 104, NumeroFiscal(Txt(nota, "CGC_CLIENTE"), tipoPessoa));
    rd.Imp(11, primeira ? 146 : 148, Data(nota, "DATA_EMISSAO"));
    rd.Imp(13, 1, Txt(nota, "ENDERECO_CLIENTE"));
    rd.Imp(13, 80, Txt(nota, "BAIRRO_CLIENTE"));
    rd.Imp(13, 124, Txt(nota, "CEP_CLIENTE"));
    rd.Imp(13, 146, Data(nota, "DATA_SAIDA"));
    rd.Imp(15, 1, Txt(nota, "CIDADE_CLIENTE"));
    rd.Imp(15, 66, Txt(nota, "FONE_CLIENTE"));
    rd.Imp(15, 97, Txt(nota, "UF_CLIENTE"));
    // Person type "E" prints "ISENTO" whatever registration is stored.
    rd.Imp(15, 106, tipoPessoa == QLatin1String("E") ? QStringLiteral("ISENTO") : Txt(nota, "INSCRICAO_ESTADUAL_CLIENTE"));
    // The seal line needs both the first page and utiliza_selo_fiscal at 1, so a note of several
    // pages shows its seal once.
    if (primeira && Num(f.Q_Parametros, "utiliza_selo_fiscal") == 1)
        rd.Imp(16, 10, QStringLiteral("ESTA NF ACOMPANHA SELO FISCAL N. ") + Txt(nota, "SELO_FISCAL"));
}

void Canhoto(TDataSet* nota, TRDprint& rd, const QString& numero) {
    // The cut to 60 includes the nine characters of the label, which leaves 51 for the name and
    // ends the text at column 99, clear of the total at 105.
    rd.Imp(63, 40, (QStringLiteral("Cliente: ") + Txt(nota, "NOME_CLIENTE")).left(60));
    rd.Imp(63, 105, QStringLiteral("Valor Total: ") + Moeda(Num(nota, "valor_total")));
    rd.ImpF(63, 144, numero, expandido);
}

// Both numbers take at least two digits: sheet 2 of 3 reads "Folha 02 / 03".
QString Folha(int folha, int paginas) {
    return QStringLiteral("Folha ") + FormatFloat(QStringLiteral("00"), folha) + QStringLiteral(" / ") +
           FormatFloat(QStringLiteral("00"), paginas);
}

// Foot of a page that has a successor: masks stand where UltimoPe prints the amounts, and the stub
// is the same as on the last page, with the note's full total.
void PeContinuado(TDataSet* nota, TRDprint& rd, const QString& numero, int folha, int paginas) {
    rd.Imp(39, 12, QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"));
    MascarasMirastelon(rd);
    rd.Imp(59, 2, Folha(folha, paginas) + QStringLiteral(" - Continua..."));
    Canhoto(nota, rd, numero);
}

// The body rows of the note as lines, with the freight type of the last row.
std::vector<TLinhaCorpo> LinhasCorpo(TF_Nota_Faturada& f, QString& tipoFrete) {
    TQuery* item = f.Q_Item_Nota;
    item->Close();
    // Q_Item_Nota is shared by the form, so its text is replaced by that of Q_Item_Nota_Frig for
    // each note, and the parameter is set only after the new text is in.
    item->SQL().Clear();
    item->SQL().SetText(f.Q_Item_Nota_Frig->SQL().Text());
    item->ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsFloat(Num(f.Q_Imprime_Nota, "SEQUENCIAL_NOTA_SAIDA"));
    item->Open();
    std::vector<TLinhaCorpo> linhas;
    // Running total of the note, stored with each row as it stands after that row. The page loop
    // takes the carried amount from there, so a page can break after any row without adding up
    // again.
    Currency total;
    auto moeda10 = [&f](double v) { return f.RetRec(Moeda(v), 10); };
    for (item->First(); !item->Eof(); item->Next()) {
        // Overwritten on each row, so the last row's type is what the caller gets; with no rows it
        // stays empty.
        tipoFrete = Txt(item, "tipo_frete");
        const QString codigo = Txt(item, "codigo_produto");
        const QString observacao = Txt(item, "observacao_corpo");
        const double valor = Num(item, "TOTAL_ITEM");
        // Three kinds of row: a remark without product code becomes one or more text lines, a row
        // with neither becomes a description with its value, and a row with a product code becomes
        // a full item line.
        if (codigo.isEmpty() && !observacao.isEmpty()) {
            // Each carriage return ends a row, printed when not empty; the text after the last one is a row too.
            QStringList partes = observacao.split(u'\r');
            // Line feeds are removed from the last piece in place before the test. "A\r\nB" gives
            // two rows, A and B; "A\r\n" leaves an empty last piece, which is dropped, and gives
            // one.
            const bool sobra = !partes.last().remove(u'\n').isEmpty();
            if (!sobra) partes.removeLast();
            for (qsizetype k = 0; k < partes.size(); ++k) {
                QString texto = partes[k];
                texto.remove(u'\n');
                // An empty piece prints nothing but still takes a line of the page, which keeps
                // the blank lines of the remark.
                linhas.push_back({[texto](TRDprint& rd, int l) {
                                      if (!texto.isEmpty()) rd.Imp(l, 1, texto);
                                  },
                                  total});
            }
            // The value is added after the pieces and put on the last of them. With 100 so far, a
            // value of 20 and three pieces, the rows carry 100, 100 and 120, so a page break
            // inside the remark does not carry the 20 too early. If the remark gave no piece at
            // all, the row before it takes the new total.
            total += Currency(valor);
            if (!linhas.empty()) linhas.back().totalDepois = total;
            continue;
        }
        // The texts are formatted now and captured by value, because the rows are printed after
        // this loop, when the query has already moved past them.
        std::function<void(TRDprint&, int)> imprime;
        if (codigo.isEmpty()) {
            const QString descricao = Txt(item, "DESCRICAO").left(40);
            // A value of zero or less is left off the paper but still enters the running total
            // below.
            const QString valorTexto = valor > 0 ? moeda10(valor) : QString();
            imprime = [descricao, valorTexto](TRDprint& rd, int l) {
                rd.Imp(l, 14, descricao);
                if (!valorTexto.isEmpty()) rd.Imp(l, 126, valorTexto);
            };
        } else {
            const bool kg = Txt(item, "CODIGO_UNIDADE_MEDIDA") == QLatin1String("KG");
            const double quantidade = Num(item, "QUANTIDADE");
            const QString qtd = FormatFloat(QStringLiteral("00#.###"), quantidade);
            std::vector<std::pair<int, QString>> campos = {
                {2, f.RetRec(FormatFloat(QStringLiteral("#######"), Num(item, "CODIGO_PRODUTO")), 7)},
                {14, Txt(item, "DESCRICAO").left(40) + (kg ? QStringLiteral(" - ") + qtd : QString())},
                {70, Txt(item, "CODIGO_CLASSIFICACAO").left(4)},
                {77, Txt(item, "CODIGO_SITUACAO_TRIBUTARIA")},
                {85, Txt(item, "CODIGO_UNIDADE_MEDIDA").left(3)},
            };
            // A KG item shows its weight here and its quantity behind the description. Any other
            // unit shows the quantity at column 94, or nothing there when it is zero.
            if (kg) campos.push_back({91, f.RetRec(FormatFloat(QStringLiteral("#,###,###.000"), Num(item, "PESO_LIQUIDO")), 12)});
            else if (quantidade != 0) campos.push_back({94, f.RetRec(qtd, 7)});
            campos.push_back({106, f.RetRec(FormatFloat(QStringLiteral("###,###,##0.0000"), Num(item, "VALOR_UNITARIO")), 10)});
            campos.push_back({126, moeda10(valor)});
            campos.push_back({140, FormatFloat(QStringLiteral("#0.0"), Num(item, "ALIQUOTA_ICMS"))});
            imprime = [campos](TRDprint& rd, int l) {
                for (const auto& c : campos) rd.Imp(l, c.first, c.second);
            };
        }
        total += Currency(valor);
        linhas.push_back({imprime, total});
    }
    return linhas;
}

void UltimoPe(TF_Nota_Faturada& f, TRDprint& rd, const QString& numero, int paginas, const QString& tipoFrete) {
    TQuery* nota = f.Q_Imprime_Nota;
    const double seq = Num(nota, "SEQUENCIAL_NOTA_SAIDA");
    TCorpo corpo;
    // `corpo.linha` is the moving print line of this foot: the remarks start from 37, and the
    // blocks further down set it again for the sheet line and the classifications.
    corpo.linha = 37;
    TQuery* obs = f.Q_Observacao;
    obs->Close();
    obs->SQL().Clear();
    obs->SQL().SetText(f.Q_Observacao_MetodoC->SQL().Text());
    obs->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(seq);
    obs->Open();
    // The remarks are printed only when the product total and the ICMS base differ: 1000.00
    // against 700.00 prints them, equal amounts leave them out.
    if (Num(nota, "total_produtos") != Num(nota, "BASE_ICMS"))
        for (obs->First(); !obs->Eof(); obs->Next()) ImprimeObservacao(rd, corpo, Txt(obs, "OBSERVACAO"), 152, 1);
    if (paginas > 1) rd.Imp(39, 12, QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"));

    // `tipoFrete` comes from the items and serves the freight amount; the type printed with the
    // carrier is the note's own field.
    ImprimeTotais(rd, nota, FreteRodape(f, nota, tipoFrete), 42, 44, {12, 44, 80, 110, 138}, true);
    TQuery* par = f.Q_Parametros;
    rd.Imp(47, 1, Txt(nota, "razao_social_transportadora"));
    rd.Imp(47, 94, Txt(nota, "tipo_frete"));
    rd.ImpF(47, 102, Txt(nota, "PLACA_VEICULO"), comp12);
    rd.Imp(47, 128, DocumentoTransportadoraMirastelon(Txt(nota, "cgc_transportadora"), Txt(nota, "tipo_pessoa_transp")));
    rd.Imp(49, 1, Txt(nota, "endereco_transportadora"));
    rd.Imp(49, 82, Txt(nota, "cidade_transportadora"));
    rd.Imp(49, 120, Txt(nota, "uf_transportadora"));
    rd.Imp(49, 128, Txt(nota, "inscricao_estadual_transp"));
    if (Num(nota, "quantidade_volumes") != 0) rd.Imp(51, 5, Txt(nota, "quantidade_volumes"));
    rd.Imp(51, 20, Txt(nota, "especie_volumes"));
    rd.Imp(51, 54, Txt(nota, "marca"));
    rd.Imp(51, 116, FormatFloat(QStringLiteral("###.00"), Num(nota, "peso_bruto")));
    rd.Imp(51, 142, FormatFloat(QStringLiteral("###.00"), Num(nota, "peso_liquido")));
    rd.Imp(52, 30, QStringLiteral("Pedido No. - ") + Txt(nota, "Numero_Pedido"));

    // The customer's state chooses what fills the lines from 54: with one, the tax summary;
    // without one, the contract number and the order's remark.
    if (!Txt(nota, "UF_CLIENTE").isEmpty()) {
        if (Num(par, "PERCENTUAL_BASE") == 0) {
            rd.Imp(54, 1, QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"));
            TQuery* resumo = f.Q_Resumo;
            // Only the parameter changes here: Q_Resumo runs with the text it already holds,
            // unlike the item and remark queries.
            resumo->Close();
            resumo->ParamByName(QStringLiteral("Sequencial_nota_saida")).SetAsFloat(seq);
            resumo->Open();
            corpo.linha = 55;
            // The line advances with the row, so it ends one below the last: two rows print on 55
            // and 56 and leave 57 for the sheet line and 58 for the classifications.
            for (resumo->First(); !resumo->Eof(); resumo->Next(), ++corpo.linha) {
                rd.Imp(corpo.linha, 1, AlinhaDireita(Txt(resumo, "CODIGO_NATUREZA_OPERACAO"), 7));
                rd.Imp(corpo.linha, 10, AlinhaDireita(FormatFloat(QStringLiteral("#,###,##0.00"), Num(resumo, "BASE_CALCULO")), 12));
                rd.Imp(corpo.linha, 23, AlinhaEsquerda(Txt(resumo, "OBSERVACAO"), 22));
                rd.Imp(corpo.linha, 48,
                       AlinhaDireita(FormatFloat(QStringLiteral("#,###,##0.00"), Num(resumo, "IMPOSTO_DEBITADO")), 12));
                rd.Imp(corpo.linha, 65, FormatFloat(QStringLiteral("##0.00"), Num(resumo, "Aliquota")));
            }
        }
    } else {
        // A customer without state: the contract and the order's remark instead of the summary.
        auto contrato = Consulta(QStringLiteral("SELECT /*PRG#4492*/ KALDO_PCP.NUMERO_CONTRATO(CAST(:seq_nota_saida AS numeric))"
                                                " NUMERO_CONTRATO"));
        contrato->ParamByName(QStringLiteral("seq_nota_saida")).SetAsFloat(seq);
        contrato->Open();
        rd.Imp(52, 60, Txt(contrato.get(), "NUMERO_CONTRATO"));
        // The query takes out the carriage returns, so that only line feeds are left for
        // JuntaLinhas to deal with.
        auto pedido = Consulta(QStringLiteral("SELECT /*PRG#4492*/ REPLACE(OBSERVACAO_NOTA, CHR(13), '') OBSERVACAO\n"
                                              "  FROM KALDO_VEN.PEDIDO\n"
                                              " WHERE SEQUENCIAL_PEDIDO = :sequencial"));
        pedido->ParamByName(QStringLiteral("sequencial")).SetAsFloat(Num(nota, "sequencial_pedido"));
        pedido->Open();
        if (!pedido->IsEmpty()) {
            const QString texto = JuntaLinhas(RemoveAcentosImpressao(Txt(pedido.get(), "OBSERVACAO")));
            for (int k = 0; k < 5 && k * 79 < texto.size(); ++k) rd.Imp(54 + k, 1, texto.mid(k * 79, 79));
        }
        corpo.linha = 58;
    }
    // A note of one page has no sheet line.
    if (paginas > 1) rd.Imp(corpo.linha, 2, Folha(paginas, paginas));

    ImprimeClassificacoes(rd, nota, corpo.linha + 1, {1, 18, 34, 50});
    Canhoto(nota, rd, numero);
}

// The note printed: its situation, its series by the company's numbering
// parameters and the order's print date, in one transaction.
void Grava(TDataSet* nota, TDatabase& db) {
    auto par = Consulta(QStringLiteral("SELECT /*PRG#4492*/ CONTROLA_NUMERACAO_NOTA, SERIE\n"
                                       "  FROM KALDO_VEN.PARAMETROS\n"
                                       " WHERE CODIGO_EMPRESA = :codigo_empresa"));
    par->ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(Num(nota, "codigo_empresa"));
    par->Open();
    // Without a parameter row for the company, or with the control at zero, the note gets series
    // "1".
    const bool controla = !par->IsEmpty() && par->FieldByName(QStringLiteral("CONTROLA_NUMERACAO_NOTA"))->AsInteger() != 0;
    const QString serie = controla ? Txt(par.get(), "SERIE") : QStringLiteral("1");
    // A transaction that is already open is joined: this routine then neither commits nor rolls
    // back, and leaves both to the one who started it. The updates run on Data_Base, so `db` has
    // to be that connection for the transaction to cover them.
    const bool propria = !db.InTransaction();
    if (propria) db.StartTransaction();
    try {
        auto n = Consulta(QStringLiteral("UPDATE KALDO_MAT.NOTA_SAIDA SET SITUACAO = 'I', SERIE = :serie\n"
                                         " WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"));
        n->ParamByName(QStringLiteral("serie")).SetAsString(serie);
        n->ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsFloat(Num(nota, "sequencial_nota_saida"));
        n->ExecSQL();
        auto p = Consulta(QStringLiteral("UPDATE KALDO_VEN.PEDIDO SET DATA_IMPRESSAO_NOTA = LOCALTIMESTAMP(0)\n"
                                         " WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido"));
        p->ParamByName(QStringLiteral("sequencial_pedido")).SetAsFloat(Num(nota, "sequencial_pedido"));
        p->ExecSQL();
        if (propria) db.Commit();
    } catch (...) {
        // The order's update can fail after the note's has run; the rollback undoes both, so the
        // note is not left as printed alone. The error goes on to the caller in either case.
        if (propria && db.InTransaction()) db.Rollback();
        throw;
    }
}

} // namespace

void Impressao_Nota_Saida_Mirastelon(TF_Nota_Faturada** F_Nota_Faturada) {
    TF_Nota_Faturada& f = TelaDasNotas(F_Nota_Faturada);
    // Only the dialog's answer counts: nothing chosen in it reaches the component.
    if (!f.PrintDialog1->Execute()) return;
    TRDprint& rd = *f.RDprint;
    PreparaPagina(rd, 66, 160, false);

    TExecucaoNotas execucao(f, rd);   // drops the job an error leaves open
    execucao.SelecionaChaveZero();
    TQuery* nota = f.Q_Imprime_Nota;
    while (!nota->Eof()) {
        rd.Abrir();
        // The number the note holds: this layout numbers nothing.
        f.numero_nota_inicial = Num(nota, "nota_saida");
        const QString numero = Numero6(f.numero_nota_inicial);
        QString tipoFrete;
        // The whole body is read before the first heading is printed, because the sheet lines need
        // the page count and the foot needs the freight type.
        const std::vector<TLinhaCorpo> linhas = LinhasCorpo(f, tipoFrete);
        const std::vector<TPaginaCorpo> paginas = PaginaCorpo(linhas);
        const int total = static_cast<int>(paginas.size());
        for (int k = 0; k < total; ++k) {
            const TPaginaCorpo& p = paginas[static_cast<size_t>(k)];
            Cabecalho(f, rd, numero, k == 0);
            int linha = kInicioCorpo + 1;
            for (size_t i = 0; i < p.quantas; ++i) {
                if (i == p.transporte)
                    rd.Imp(linha++, 10, QStringLiteral("DE TRANSPORTE .....  ") +
                                            FormatFloat(QStringLiteral("###,###,##0.00"), p.trazido.ToDouble()));
                linhas[p.primeira + i].imprime(rd, linha++);
            }
            if (k + 1 < total) {
                // The total after the page's last row, taken from the row itself; the page must
                // therefore hold at least one row.
                const Currency levado = linhas[p.primeira + p.quantas - 1].totalDepois;
                rd.Imp(linha, 28, QStringLiteral("A TRANSPORTAR....    ") +
                                      FormatFloat(QStringLiteral("##,###,##0.00"), levado.ToDouble()));
                PeContinuado(nota, rd, numero, k + 1, total);
                // Only between pages: after the last one the loop ends with the page still open
                // for UltimoPe.
                rd.Novapagina();
            }
        }
        UltimoPe(f, rd, numero, total, tipoFrete);
        // Before Next, because it reads the keys from the current row, and before Fechar, so that
        // a failed update leaves the job open to be dropped. Notes already finished in this run
        // stay printed and marked.
        Grava(nota, *nota->Database());
        nota->Next();
        rd.Fechar();
    }
    nota->Close();
}

} // namespace kaldo
