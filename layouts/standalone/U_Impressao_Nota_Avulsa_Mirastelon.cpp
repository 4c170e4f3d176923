/*
 * Prints the selected notes on preprinted forms by first turning each note's items and remark into
 * a list of ready-made lines. That list is split into pages, and every page gets the header, its
 * body lines and a foot; pages before the last also get the carried sum and the masks, while the
 * last gets the totals, carrier and remarks. Each line stores the running sum of the goods, so the
 * carry can be read from the last line of a page. The lines must be built before paging, and
 * TNotaAvulsa filled before any header is printed.
 */
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Mirastelon.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_Formatos.h"
#include "core/U_KALDO_SQL.h"
#include "layouts/outgoing/U_Corpo_Mirastelon.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "layouts/standalone/U_Leiaute_Avulsa.h"
#include "layouts/standalone/U_Nota_Avulsa_Hospedeiro.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Formats.h"

#include <memory>
#include <utility>
#include <vector>

namespace kaldo {

using namespace vcl;
using namespace kaldo::avulsa;
using leiaute::Moeda;
using leiaute::Num;
using leiaute::TLinhaCorpo;
using leiaute::TPaginaCorpo;
using leiaute::Txt;

namespace {

// The line above the body: ImprimeNota puts the first body line one below it, on 19.
constexpr int kInicioCorpo = 18;

// The note's items of every kind, then up to three rows of 130 of its body
// remark. The remark's rows keep their order among themselves (their item
// key is null).
QString SqlItensMirastelon() {
    // Items of unit '0' come back with quantity and unit value zero but keep their total. The
    // remark rows added below must match these eighteen columns in number and order. The final
    // sort names no place for nulls, so the remark follows the items only if the database puts
    // nulls last.
    QString s = QStringLiteral(
        "SELECT TMP.* FROM (\n"
        "SELECT NS.CODIGO_PRODUTO, NS.DESCRICAO,\n"
        "       CASE WHEN NS.CODIGO_UNIDADE_MEDIDA = '0' THEN 0 ELSE NS.QUANTIDADE END QUANTIDADE, NS.PESO,\n"
        "       CASE WHEN NS.CODIGO_UNIDADE_MEDIDA = '0' THEN 0 ELSE NS.VALOR_UNITARIO END VALOR_UNITARIO,\n"
        "       NS.VALOR_TOTAL, NS.INSS, NS.IRRF, NS.IPI, NS.IPI_VALOR, NS.ICMS, NS.CODIGO_SITUACAO_TRIBUTARIA,\n"
        "       NS.CODIGO_UNIDADE_MEDIDA, CF.Codigo_Classificacao, P.Classificacao_Fiscal,\n"
        "       NULL OBSERVACAO_CORPO, NS.SEQUENCIAL_ITEM_NOTA_SERVICO, 0 ORDEM_OBSERVACAO\n"
        "  FROM KALDO_MAT.ITEM_NOTA_SERVICO NS\n"
        "  LEFT JOIN KALDO_VEN.PRODUTO P ON P.Codigo_Produto = NS.Codigo_Produto\n"
        "  LEFT JOIN KALDO_FIS.CLASSIFICACAO_FISCAL CF ON CF.Id_Classificacao_Fiscal = P.Id_Classificacao_Fiscal\n"
        " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n");
    // Starting characters of the pieces of 130. A piece is selected only if the text reaches it: a
    // remark of 200 characters gives rows for 1 to 130 and 131 to 200, none from 261. Text beyond
    // 390 is not printed.
    const int inicios[] = {1, 131, 261};
    for (int k = 0; k < 3; ++k) {
        s += QStringLiteral(
                 "UNION ALL\n"
                 "SELECT NULL, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL, NULL,\n"
                 "       SUBSTR(N.OBSERVACOES_CORPO, %1, 130), NULL, %2\n"
                 "  FROM KALDO_MAT.NOTA_SAIDA N\n"
                 " WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n")
                 .arg(inicios[k])
                 .arg(k + 1);
        s += k == 0 ? QStringLiteral("   AND NULLIF(N.OBSERVACOES_CORPO, '') IS NOT NULL\n")
                    : QStringLiteral("   AND LENGTH(N.OBSERVACOES_CORPO) > %1\n").arg(inicios[k] - 1);
    }
    s += QStringLiteral(") TMP ORDER BY TMP.SEQUENCIAL_ITEM_NOTA_SERVICO, TMP.ORDEM_OBSERVACAO");
    return s;
}

// Fills up with leading zeros to six digits, so 123 prints as 000123.
QString Numero(double numero) { return FormatFloat(QStringLiteral("000000"), numero); }

// Repeated on each form of a note. It reads n.numero and n.documento, which ImprimeNota sets
// beforehand, and takes the rest from the header query's current row.
void Cabecalho(const TNotaAvulsa& n) {
    TRDprint& rd = n.rd;
    TDataSet* c = n.cabecalho;
    rd.ImpF(3, 103, QStringLiteral("XX"), comp12);
    rd.ImpF(3, 144, Numero(n.numero), comp12);
    rd.Imp(8, 1, Txt(c, "DESCRICAO_NATUREZA_OPERACAO").left(40));
    rd.Imp(8, 56, leiaute::Cfop(Txt(c, "CODIGO_NATUREZA_OPERACAO")));
    rd.Imp(11, 1, Txt(c, "NOME_CLIENTE"));
    rd.Imp(11, 104, n.documento);
    rd.Imp(11, 146, leiaute::Data(c, "DATA_EMISSAO"));
    rd.Imp(13, 1, Txt(c, "ENDERECO_CLIENTE"));
    rd.Imp(13, 80, Txt(c, "BAIRRO_CLIENTE"));
    rd.Imp(13, 124, Txt(c, "CEP_CLIENTE"));
    rd.Imp(13, 146, leiaute::Data(c, "DATA_SAIDA"));
    rd.Imp(15, 1, Txt(c, "CIDADE_CLIENTE"));
    rd.Imp(15, 66, Txt(c, "FONE_CLIENTE"));
    rd.Imp(15, 97, Txt(c, "UF_CLIENTE"));
    rd.Imp(15, 106, Txt(c, "INSCRICAO_ESTADUAL_CLIENTE"));
}

// Closes every form, the last one through UltimoFormulario, so the note's full value also stands
// on forms that still carry a sum forward.
void Pe(const TNotaAvulsa& n) {
    n.rd.Imp(63, 40, Txt(n.cabecalho, "NOME_CLIENTE").left(60));
    n.rd.Imp(63, 105, QStringLiteral("Valor Total: ") + Moeda(Num(n.cabecalho, "VALOR_TOTAL")));
    n.rd.ImpF(63, 144, Numero(n.numero), expandido);
}

// The body as lines: a goods row and its description's further pieces of 40;
// a remark row line by line at each carriage return (line feeds dropped, an
// empty piece an empty line); a row without product or remark an empty line.
std::vector<TLinhaCorpo> LinhasCorpo(TQuery* it) {
    std::vector<TLinhaCorpo> linhas;
    // Running total of the goods rows. Each line stores its state after that line; remark and
    // empty lines store it unchanged.
    Currency soma;
    // Prints nothing but still takes a line of the page.
    auto vazia = [](TRDprint&, int) {};
    for (it->First(); !it->Eof(); it->Next()) {
        if (it->FieldByName(QStringLiteral("CODIGO_PRODUTO"))->IsNull()) {
            if (it->FieldByName(QStringLiteral("OBSERVACAO_CORPO"))->IsNull()) {
                linhas.push_back({vazia, soma});
                continue;
            }
            QString pedaco;
            auto linha = [&linhas, &soma](const QString& texto) {
                linhas.push_back({[texto](TRDprint& rd, int l) { rd.Imp(l, 1, texto); }, soma});
            };
            // For "A", CR LF, CR LF, "B" this gives three lines: "A", an empty one and "B".
            for (QChar ch : Txt(it, "OBSERVACAO_CORPO")) {
                if (ch == u'\n') continue;
                if (ch == u'\r') {
                    linha(pedaco);
                    pedaco.clear();
                } else {
                    pedaco += ch;
                }
            }
            // Writes the rest after the last carriage return. It happens for each remark row, so a
            // text line that crosses character 130 or 260 is broken there.
            if (!pedaco.isEmpty()) linha(pedaco);
            continue;
        }
        const bool kg = Txt(it, "CODIGO_UNIDADE_MEDIDA") == QLatin1String("KG");
        const double quantidade = Num(it, "QUANTIDADE");
        const QString qtd = CompletaEsquerda(FormatFloat(QStringLiteral("00#.###"), quantidade), 7);
        std::vector<std::pair<int, QString>> campos = {
            {2, CompletaEsquerda(Txt(it, "CODIGO_PRODUTO"), 7)},
            {70, Txt(it, "CODIGO_CLASSIFICACAO").left(4)},
            {77, Txt(it, "CODIGO_SITUACAO_TRIBUTARIA")},
            {85, Txt(it, "CODIGO_UNIDADE_MEDIDA").left(3)},
        };
        // Goods in KG show the quantity at column 58 and PESO at 91. Others show only the
        // quantity, at 94, and nothing when it is zero, as for unit '0'.
        if (kg) {
            campos.push_back({58, qtd});
            campos.push_back({91, CompletaEsquerda(FormatFloat(QStringLiteral("#,###,###.000"), Num(it, "PESO")), 12)});
        } else if (quantidade != 0) {
            campos.push_back({94, qtd});
        }
        campos.push_back({106, CompletaEsquerda(FormatFloat(QStringLiteral("###,###,##0.0000"), Num(it, "VALOR_UNITARIO")), 10)});
        campos.push_back({126, CompletaEsquerda(Moeda(Num(it, "VALOR_TOTAL")), 10)});
        campos.push_back({140, FormatFloat(QStringLiteral("#0.0"), Num(it, "ICMS"))});
        campos.push_back({146, FormatFloat(QStringLiteral("#0.0"), Num(it, "IPI"))});
        campos.push_back({150, CompletaEsquerda(Moeda(Num(it, "IPI_VALOR")), 8)});
        const QString descricao = JuntaLinhas(RemoveAcentosImpressao(Txt(it, "DESCRICAO")));
        campos.push_back({14, descricao.left(40)});
        // Added before the line is stored, so the sum kept with a goods row already includes its
        // own value.
        soma += Currency(Num(it, "VALOR_TOTAL"));
        // The fields are captured by value because the query has moved on, and campos is gone, by
        // the time the line is printed.
        linhas.push_back({[campos](TRDprint& rd, int l) {
                              for (const auto& c : campos) rd.Imp(l, c.first, c.second);
                          },
                          soma});
        // At most four further pieces, 200 characters in all. A description of 95 characters takes
        // three lines: 40, 40 and 15. They store the same sum as their goods row, so a page break
        // between them carries the right value.
        for (int p = 1; p < 5 && descricao.size() > p * 40; ++p) {
            const QString resto = descricao.mid(p * 40, 40);
            linhas.push_back({[resto](TRDprint& rd, int l) { rd.Imp(l, 14, resto); }, soma});
        }
    }
    return linhas;
}

// "." as it stands; a company's document as a CNPJ, a person's as a CPF, any
// other kind's as stored. A document without digits raises the conversion error.
QString DocumentoTransportadora(TDataSet* c) {
    QString cgc = Txt(c, "CGC_TRANSPORTADORA");
    if (cgc == QLatin1String(".")) return cgc;
    const QString tipo = Txt(c, "TIPO_PESSOA_TRANSP");
    // Starts as the stored text, which is what remains for a kind that is neither "J" nor "F".
    QString resultado = cgc;
    if (tipo == QLatin1String("J")) FormataCNPJ(cgc, resultado);
    else if (tipo == QLatin1String("F")) FormataCPF(cgc, resultado);
    return resultado;
}

// Fills the lower part of the note's last form and closes it with Pe. Apart from the ICMS remarks,
// the tax rows and the additional remarks, the positions are fixed, so the body must have ended
// above them.
void UltimoFormulario(TNotaAvulsa& n) {
    TRDprint& rd = n.rd;
    TDataSet* c = n.cabecalho;
    n.linha = 37;
    auto obs = leiaute::Consulta(SqlObservacoesIcms(n.sql));
    obs->ParamByName(QStringLiteral("sequencial_nota")).SetAsFloat(Num(c, "SEQUENCIAL_NOTA_SAIDA"));
    obs->Open();
    for (; !obs->Eof(); obs->Next()) ImprimePedacos(n, Txt(obs.get(), "OBSERVACAO"), 152, 3, 1);

    rd.Imp(42, 12, Moeda(Num(c, "BASE_ICMS")));
    rd.Imp(42, 44, Moeda(Num(c, "IMPOSTO_ICMS")));
    rd.Imp(42, 80, QStringLiteral("0,00"));
    rd.Imp(42, 110, QStringLiteral("0,00"));
    rd.Imp(42, 138, Moeda(Num(c, "TOTAL_PRODUTOS")));
    rd.Imp(44, 12, Moeda(Num(c, "FRETE")));
    rd.Imp(44, 44, QStringLiteral("0,00"));
    rd.Imp(44, 80, Moeda(Num(c, "DESPESAS_ACESSORIAS")));
    rd.Imp(44, 110, Moeda(Num(c, "VALOR_TOTAL_IPI")));
    rd.Imp(44, 138, Moeda(Num(c, "VALOR_TOTAL")));
    rd.Imp(47, 1, Txt(c, "RAZAO_SOCIAL_TRANSPORTADORA"));
    rd.Imp(47, 94, Txt(c, "TIPO_FRETE"));
    rd.ImpF(47, 102, Txt(c, "PLACA_VEICULO"), comp12);
    rd.Imp(47, 128, DocumentoTransportadora(c));
    rd.Imp(49, 1, Txt(c, "ENDERECO_TRANSPORTADORA"));
    rd.Imp(49, 82, Txt(c, "CIDADE_TRANSPORTADORA"));
    rd.Imp(49, 120, Txt(c, "UF_TRANSPORTADORA"));
    rd.Imp(49, 128, Txt(c, "INSCRICAO_ESTADUAL_TRANSP"));
    rd.Imp(51, 5, Txt(c, "QUANTIDADE_VOLUMES"));
    rd.Imp(51, 20, Txt(c, "ESPECIE_VOLUMES"));
    rd.Imp(51, 116, FormatFloat(QStringLiteral("###.000"), Num(c, "PESO_BRUTO")));
    rd.Imp(51, 142, FormatFloat(QStringLiteral("###.000"), Num(c, "PESO_LIQUIDO")));

    int linha = ImprimeTributacao(n, 54, {2, 11, 24, 49, 66});
    // The heading is printed only when the returned line differs from 54, that is, when the tax
    // block has moved it on. The additional remarks then start one line lower.
    if (linha != 54) {
        rd.Imp(54, 2, QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"));
        ++linha;
    }
    if (!c->FieldByName(QStringLiteral("OBSERVACOES_ADICIONAIS"))->IsNull()) {
        const QString texto = JuntaLinhas(RemoveAcentosImpressao(Txt(c, "OBSERVACOES_ADICIONAIS")));
        if (texto.size() <= 78) {
            rd.Imp(linha, 1, texto);
        } else {
            rd.Imp(linha, 1, texto.left(79));
            // The fifth piece only above the classification lines.
            for (int p = 1; p < 5 && texto.size() > p * 79 && (p < 4 || linha + 1 < 59); ++p)
                rd.Imp(++linha, 1, texto.mid(p * 79, 79));
        }
    }
    ImprimeClassificacoes(n, 59, {1, 18, 34, 50});
    Pe(n);
}

// Prints the note on which the header query stands, on as many forms as its body needs.
void ImprimeNota(TRDprint& rd, TQuery* c, const TOpcoesConsultas& sql) {
    auto itens = leiaute::Consulta(SqlItensMirastelon());
    itens->ParamByName(QStringLiteral("SEQ_NOTA")).SetAsFloat(Num(c, "SEQUENCIAL_NOTA_SAIDA"));
    itens->Open();
    // The number and document start empty and are filled just below; Cabecalho and Pe rely on
    // them.
    TNotaAvulsa n{rd, c, itens.get(), sql, 0, 0, 0, QString()};
    n.numero = Num(c, "NOTA_SAIDA");
    n.documento = leiaute::NumeroFiscal(Txt(c, "CGC_CLIENTE"), Txt(c, "TIPO_PESSOA"));
    const std::vector<TLinhaCorpo> linhas = LinhasCorpo(itens.get());
    const std::vector<TPaginaCorpo> paginas = leiaute::PaginaCorpo(linhas);
    for (size_t k = 0; k < paginas.size(); ++k) {
        const TPaginaCorpo& p = paginas[k];
        Cabecalho(n);
        int linha = kInicioCorpo + 1;
        for (size_t i = 0; i < p.quantas; ++i) {
            // The carried sum is written just before the row numbered p.transporte and takes a
            // line of its own, pushing the later rows down by one.
            if (i == p.transporte)
                rd.Imp(linha++, 10, QStringLiteral("DE TRANSPORTE .....  ") + Moeda(p.trazido.ToDouble()));
            linhas[p.primeira + i].imprime(rd, linha++);
        }
        // Only pages with a successor show the sum and change the form. The last page stays open
        // for UltimoFormulario.
        if (k + 1 < paginas.size()) {
            // Reads the sum after the last line of this page, which requires at least one line on
            // every page but the last.
            const Currency levado = linhas[p.primeira + p.quantas - 1].totalDepois;
            rd.Imp(linha, 28, QStringLiteral("A TRANSPORTAR....    ") +
                                  FormatFloat(QStringLiteral("##,###,##0.00"), levado.ToDouble()));
            leiaute::MascarasMirastelon(rd);
            Pe(n);
            rd.Novapagina();
        }
    }
    UltimoFormulario(n);
}

} // namespace

// The same options object serves the header query and, through ImprimeNota, the query of ICMS
// remarks, so both are built from the same choices.
void Impressao_Nota_Avulsa_Mirastelon(TComponent* Owner, TRDprint* RD) {
    (void)Owner;
    if (!RD) throw Exception(QStringLiteral("Impressora não informada"));
    TOpcoesConsultas sql;
    sql.semEmpresa = true;
    sql.semHoraSaida = true;
    sql.semSubstituicao = true;
    sql.tipoPessoaTransportadora = true;
    auto cabecalho = leiaute::Consulta(SqlCabecalho(sql));
    cabecalho->Open();
    cabecalho->First();
    // A refusal ends the run before the printer is set up or opened.
    if (!ConfirmaImpressao()) return;
    TRDprint& rd = *RD;
    // Page size, line density and font are set before Abrir starts the job.
    rd.SetTamanhoQteLinhas(66);
    rd.SetTamanhoQteColunas(160);
    rd.SetTamanhoQteLPP(Seis);
    rd.SetFonteTamanhoPadrao(S20cpp);
    rd.Abrir();
    rd.Setup();   // the answer is not looked at
    // The callback takes no argument: it prints whichever note the header query stands on when
    // ImprimeNotas calls it.
    ImprimeNotas(rd, cabecalho.get(), sql, [&] { ImprimeNota(rd, cabecalho.get(), sql); });
}

} // namespace kaldo
