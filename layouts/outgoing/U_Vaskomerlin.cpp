/*
 * Prints the invoices of the screen's list as one job on a 66-line form, from a single query whose
 * rows are the invoices. For each one the main routine obtains a number where needed, composes
 * header, instalments, items, remarks and foot, then marks it as printed and commits. Item lines
 * are counted before any is printed, because the page breaks depend on the total; a broken page
 * carries its running total forward and gets asterisks in place of amounts. The printer is marked
 * before each invoice, so that a failure removes only that invoice's pages while the earlier ones
 * still go out.
 */
#include "layouts/outgoing/U_Vaskomerlin.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_SQL.h"
#include "invoiced_notes/U_Nota_Faturada.h"
#include "layouts/outgoing/U_Leiaute_Ajudas.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "layouts/outgoing/U_Leiaute_Segunda_Familia.h"
#include "layouts/outgoing/U_Leiaute_Um_Trabalho.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Currency.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Settings.h"
#include "platform/sys/SysUtils.h"

#include <cmath>
#include <optional>

namespace kaldo {

using namespace vcl;
using namespace leiaute;

namespace leiaute {

// The inner joins leave out an invoice without a GE or EX item, or whose order has no ROMANEIO
// row; carrier, rural property and driver may be missing. When a rural property is linked, its
// address, registration and phone replace the customer's, and the district becomes a blank. A
// missing carrier prints as O PROPRIO. Freight type C becomes 1 and everything else, null
// included, becomes 2. The list arrives as one array parameter, and NOTA_SAIDA sets the printing
// order.
QString SqlNotasVaskomerlin() {
    return QStringLiteral(
        "SELECT /*PRG #6467*/ N.SEQUENCIAL_NOTA_SAIDA,\n"
        "       N.NOTA_SAIDA, N.SITUACAO, N.DATA_SAIDA, N.DATA_EMISSAO, N.TOTAL_PRODUTOS, N.VALOR_TOTAL, N.OBSERVACOES,\n"
        "       N.DESCONTO, N.FRETE, N.DESPESAS_ACESSORIAS, N.OBSERVACOES_CORPO, N.OBSERVACOES_ADICIONAIS,\n"
        "       N.QUANTIDADE_VOLUMES, N.ESPECIE_VOLUMES, N.MARCA,\n"
        "       CASE N.TIPO_FRETE WHEN 'C' THEN '1' ELSE '2' END TIPO_FRETE, N.PESO_BRUTO, N.PESO_LIQUIDO,\n"
        "       P.CODIGO_EMPRESA, P.SEQUENCIAL_PEDIDO, P.PEDIDO_CLIENTE, P.OBSERVACAO_NOTA, P.DESCONTO_ESPECIAL,\n"
        "       P.NUMERO_PEDIDO, R.PLACA_VEICULO,\n"
        "       C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, C.CGC CGC_CLIENTE, C.TIPO_PESSOA, C.SUFRAMA,\n"
        "       CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NULL THEN CONCAT(C.ENDERECO, ' ', C.NUMERO)\n"
        "            ELSE CONCAT(PR.NOME, '-', PR.ENDERECO) END ENDERECO_CLIENTE,\n"
        "       CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NULL THEN C.BAIRRO ELSE ' ' END BAIRRO_CLIENTE,\n"
        "       CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NULL THEN C.INSCRICAO_ESTADUAL ELSE PR.INSCRICAO_ESTADUAL END\n"
        "         INSCRICAO_ESTADUAL_CLIENTE,\n"
        "       CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NULL THEN C.FONE ELSE PR.FONE END FONE_CLIENTE,\n"
        "       CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NULL THEN C.CIDADE ELSE PR.CIDADE END CIDADE_CLIENTE,\n"
        "       CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NULL THEN C.CEP ELSE PR.CEP END CEP_CLIENTE,\n"
        "       CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NULL THEN C.UF ELSE PR.UF END UF_CLIENTE,\n"
        "       T.SEQUENCIAL_TRANSPORTADORA,\n"
        "       CASE WHEN N.SEQUENCIAL_TRANSPORTADORA IS NULL THEN 'O PROPRIO' ELSE T.RAZAO_SOCIAL END\n"
        "         RAZAO_SOCIAL_TRANSPORTADORA,\n"
        "       COALESCE(R.NOME_MOTORISTA, F.NOME) NOME_MOTORISTA,\n"
        "       CONCAT(CASE WHEN N.SEQUENCIAL_TRANSPORTADORA IS NULL THEN 'O PROPRIO' ELSE T.RAZAO_SOCIAL END, ' - ',\n"
        "              COALESCE(R.NOME_MOTORISTA, F.NOME)) TRANSPORTATORA_E_MOTORISTA,\n"
        "       CONCAT(T.ENDERECO, ' ', T.NUMERO) ENDERECO_TRANSPORTADORA, T.BAIRRO BAIRRO_TRANSPORTADORA,\n"
        "       T.CIDADE CIDADE_TRANSPORTADORA, T.UF UF_TRANSPORTADORA, T.CGC CGC_TRANSPORTADORA,\n"
        "       T.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,\n"
        "       KALDO_VEN.CODIGO_NATUREZA(N.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,\n"
        "       KALDO_VEN.DESCRICAO_NATUREZA(N.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,\n"
        "       KALDO_FIS.ALIQUOTA_ICMS(N.SEQUENCIAL_NOTA_SAIDA) ALIQUOTA_ICMS,\n"
        "       KALDO_FIS.BASE_ICMS(N.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,\n"
        "       KALDO_FIS.VALOR_ICMS(N.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,\n"
        "       KALDO_FIS.VALOR_IPI(N.SEQUENCIAL_NOTA_SAIDA) VALOR_TOTAL_IPI\n"
        "  FROM KALDO_MAT.NOTA_SAIDA N\n"
        "  JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
        "  JOIN KALDO_VEN.ITEM_ROMANEIO I ON I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\n"
        "       AND I.TIPO_ITEM IN ('GE','EX')\n"
        "  JOIN KALDO_VEN.PEDIDO P ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
        "  JOIN KALDO_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO\n"
        "  LEFT JOIN KALDO_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = N.SEQUENCIAL_TRANSPORTADORA\n"
        "  LEFT JOIN KALDO_AGR.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = N.ID_PROPRIEDADE_RURAL\n"
        "  LEFT JOIN KALDO_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA\n"
        " WHERE 1 = 1\n"
        " AND N.SEQUENCIAL_NOTA_SAIDA = ANY (CAST(:notas AS numeric[]))\n"
        " ORDER BY N.NOTA_SAIDA");
}

// Each part is parsed and written again as a number, so the result holds only digits, commas and
// the braces: "12, 007" gives {12,7}. An empty part between two commas is skipped, but a part made
// of blanks fails the conversion and raises the error. Negative numbers are refused too; zero
// passes.
QString ListaNotas(const QString& clausulaIn) {
    QStringList chaves;
    for (const QString& parte : clausulaIn.split(u',', Qt::SkipEmptyParts)) {
        const QString chave = parte.trimmed();
        bool ok = false;
        const qlonglong n = chave.toLongLong(&ok);
        if (!ok || n < 0) throw Exception(QStringLiteral("Lista de notas inválida: \"%1\"").arg(clausulaIn));
        chaves << QString::number(n);
    }
    // An empty list must not become {}, since the caller tests for empty text to decide whether
    // there is anything to print.
    return chaves.isEmpty() ? QString() : u'{' + chaves.join(u',') + u'}';
}

// Fecho prints no more than the first 400 characters, so the length of the configured address at
// the end matters.
QString DeclaracaoVaskomerlin() {
    return QStringLiteral("Declaramos que o(s) produto(s) está(ao) adequadamente embalado(s) e acondicionado(s) para "
                          "suportar os riscos de carregamento, transporte, descarga e transbordo conf. Legislação em "
                          "vigor.Siga as instruções contidas no rotulo e bula. LOCAL DE DEVOLUCAO DE EMBALAGEM VAZIA:") +
           ReadSetting(kChaveLeiautes, QStringLiteral("VaskomerlinDevolucaoEmbalagem"));
}

QString RegistroMinisterioVaskomerlin() {
    return ReadSetting(kChaveLeiautes, QStringLiteral("VaskomerlinRegistroMinisterio"));
}

} // namespace leiaute

namespace {

QString Picture(const char* picture, double valor) { return FormatFloat(QString::fromLatin1(picture), valor); }

QString RegistroMinisterio() { return leiaute::RegistroMinisterioVaskomerlin(); }

// Counted item lines: a row, one more for a product remark up to 55
// characters, two for a longer one.
int LinhasContadas(TQuery* itens) {
    // This count has to follow the same remark rule as the printing loop in Compoe, which compares
    // its own count with it. Three items with no remark, one of 40 and one of 70 characters count
    // 1 + 2 + 3 = 6.
    int k = 0;
    for (itens->First(); !itens->Eof(); itens->Next()) {
        k += 1;
        TField* obs = itens->FieldByName(QStringLiteral("OBSERVACAO_PRODUTO"));
        // A remark that is empty but not null still takes a line, here and in Compoe.
        if (!obs->IsNull()) k += obs->AsString().size() <= 55 ? 1 : 2;
    }
    return k;
}

// The instalments' index factor: 1 for the real or when the titles have no index.
double FatorIndice(TDataSet* nota) {
    // Looks up the index value at the invoice's issue date, reaching the titles through the order.
    // Only the first title's row is read, and its factor serves for all the instalments.
    auto q = Consulta(QStringLiteral(
        "SELECT /*PRG #6467*/ kaldo_fin.valor_indice( t.codigo_indice, :p_data_base) valor_indice,\n"
        "       i.descricao\n"
        "  FROM kaldo_fin.titulo_receber t, kaldo_mat.nota_saida n, kaldo_ven.pedido p, kaldo_fin.indice i,\n"
        "       kaldo_fin.relacionamento_titulo_receber r\n"
        " WHERE t.sequencial_titulo_receber = r.sequencial_titulo_receber\n"
        "   AND r.sequencial_pedido = p.sequencial_pedido\n"
        "   AND p.sequencial_pedido = n.sequencial_pedido\n"
        "   AND t.codigo_indice = i.codigo_indice\n"
        "   AND n.sequencial_nota_saida = :p_sequencial_nota_saida\n"
        " ORDER BY t.sequencial_titulo_receber"));
    q->ParamByName(QStringLiteral("p_sequencial_nota_saida")).SetAsFloat(Num(nota, "SEQUENCIAL_NOTA_SAIDA"));
    q->ParamByName(QStringLiteral("p_data_base")).SetAsDateTime(nota->FieldByName(QStringLiteral("DATA_EMISSAO"))->AsDateTime());
    q->Open();
    // The result is a multiplier, so 1 leaves the instalment values as they are stored.
    if (q->IsEmpty()) return 1;
    if (Txt(q.get(), "descricao").toUpper() == QLatin1String("REAL")) return 1;
    return Num(q.get(), "valor_indice");
}

// The carrier's CNPJ or CPF from its entity, else its own CNPJ; empty when it has none.
QString DocumentoTransportadora(TDataSet* nota) {
    // Tries the carrier's entity first and falls back to the carrier's own number when the entity
    // is missing or its number is blank.
    QString texto;
    if (!nota->FieldByName(QStringLiteral("sequencial_transportadora"))->IsNull()) {
        auto q = Consulta(QStringLiteral(" SELECT /*PRG #6467*/ E.TIPO_ENTIDADE, E.CPF_CNPJ \n"
                                         "   FROM KALDO_VEN.ENTIDADE E, KALDO_VEN.TRANSPORTADORA T\n"
                                         "  WHERE T.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSP\n"
                                         "    AND E.ID_ENTIDADE = T.ID_ENTIDADE"));
        q->ParamByName(QStringLiteral("SEQUENCIAL_TRANSP")).SetAsFloat(Num(nota, "sequencial_transportadora"));
        q->Open();
        // Entity type J is formatted as a company; any other type is treated as a person.
        if (!q->IsEmpty() && !Txt(q.get(), "CPF_CNPJ").trimmed().isEmpty())
            texto = CpfCnpj(SoNumeros(Txt(q.get(), "CPF_CNPJ")),
                            Txt(q.get(), "TIPO_ENTIDADE") == QLatin1String("J") ? QStringLiteral("J") : QStringLiteral("F"));
    }
    const QString cgc = SoNumeros(Txt(nota, "CGC_TRANSPORTADORA"));
    // The carrier's own number has no type beside it, so it is formatted as a company's.
    if (texto.isEmpty() && !cgc.isEmpty()) texto = CpfCnpj(cgc, QStringLiteral("J"));
    return texto;
}

// Printed on the first page and again on each continued one. The customer's document comes in
// already formatted, so it is worked out once per invoice.
void Cabecalho(TRDprint& rd, TDataSet* nota, const QString& documento) {
    rd.Imp(2, 63, QStringLiteral("XX"));
    rd.Imp(7, 2, Txt(nota, "DESCRICAO_NATUREZA_OPERACAO"));
    rd.Imp(7, 34, Txt(nota, "CODIGO_NATUREZA_OPERACAO"));
    rd.Imp(10, 2, Txt(nota, "RAZAO_SOCIAL_CLIENTE"));
    rd.Imp(10, 64, documento);
    rd.Imp(10, 87, Data(nota, "DATA_EMISSAO"));
    rd.Imp(12, 2, Txt(nota, "ENDERECO_CLIENTE"));
    rd.Imp(12, 48, Txt(nota, "BAIRRO_CLIENTE"));
    rd.Imp(12, 73, Txt(nota, "CEP_CLIENTE"));
    // Ten characters leave room for a date alone, without a time of day.
    rd.Imp(12, 87, Data(nota, "DATA_SAIDA").left(10));
    rd.Imp(14, 2, Txt(nota, "CIDADE_CLIENTE"));
    rd.Imp(14, 60, Txt(nota, "UF_CLIENTE"));
    rd.Imp(14, 64, Txt(nota, "INSCRICAO_ESTADUAL_CLIENTE"));
}

void Parcelas(TF_Nota_Faturada& f, TRDprint& rd, TDataSet* nota) {
    TQuery* titulos = f.Q_TituloNota;
    // The query is the screen's own and may still be open for another invoice, so it is closed
    // before the parameter changes.
    titulos->Close();
    titulos->ParamByName(QStringLiteral("Sequencial_Nota_Saida")).SetAsFloat(Num(nota, "SEQUENCIAL_NOTA_SAIDA"));
    titulos->Open();
    // Read once before the loop, as it costs a query and is the same for each instalment.
    const Currency fator(FatorIndice(nota));
    struct {
        int linha, numero, vencimento, valor, largura;
    } const casas[] = {{17, 2, 17, 31, 15}, {18, 2, 17, 31, 15}, {17, 50, 65, 78, 21}, {18, 50, 65, 78, 21}};
    int i = 0;
    // The form has four places, so a fifth instalment and those after it are not printed.
    for (titulos->First(); !titulos->Eof() && i < 4; titulos->Next(), ++i) {
        const auto& s = casas[i];
        rd.Imp(s.linha, s.numero, Txt(titulos, "numero_titulo"));
        rd.Imp(s.linha, s.vencimento, Txt(titulos, "vencimento"));
        // With a factor of 1.5 a stored 100.00 prints as 150,00.
        const Currency valor = Currency(Num(titulos, "valor_parcela")) * fator;
        rd.Imp(s.linha, s.valor, AlinhaDireita(Moeda(valor.ToDouble()), s.largura));
    }
    titulos->Close();
}

// Foot of a page that has a successor. The order number and ministry registration print as on the
// last page, but asterisks stand where Fecho puts amounts, carrier and volumes, so that no partial
// figure can pass for a total.
void RodapeContinua(TRDprint& rd, TDataSet* nota) {
    rd.Imp(39, 8, QStringLiteral("Nr. Pedido: ") + Txt(nota, "NUMERO_PEDIDO"));
    rd.Imp(40, 78, RegistroMinisterio());
    for (int l : {42, 44})
        for (int c : {8, 24, 50, 70, 82}) rd.Imp(l, c, QStringLiteral("******"));
    // These marks follow the carrier and volume rows 47, 49 and 51 of Fecho; a field moved there
    // has to be moved here too.
    const struct {
        int linha, coluna;
        const char* texto;
    } estrelas[] = {{47, 4, "****************"}, {47, 58, "**"},       {47, 60, "********"}, {47, 75, "***"},
                    {49, 4, "****************"}, {49, 48, "****************"}, {49, 71, "***"}, {49, 75, "*********"},
                    {51, 10, "***"},             {51, 20, "*****"},    {51, 72, "*******"},  {51, 85, "*******"}};
    for (const auto& e : estrelas) rd.Imp(e.linha, e.coluna, QString::fromLatin1(e.texto));
}

// Foot of the last page, printed once after all items. Amounts come from the invoice row and not
// from the running total kept in Compoe.
void Fecho(TRDprint& rd, TDataSet* nota) {
    const QString zero = QStringLiteral("0,00");
    rd.Imp(39, 8, QStringLiteral("Nr. Pedido: ") + Txt(nota, "NUMERO_PEDIDO"));
    rd.Imp(42, 3, Moeda(Num(nota, "base_icms")));
    rd.Imp(42, 22, Moeda(Num(nota, "imposto_icms")));
    rd.Imp(42, 50, zero);
    rd.Imp(42, 70, zero);
    rd.Imp(40, 78, RegistroMinisterio());
    rd.Imp(42, 82, Moeda(Num(nota, "total_produtos")));
    rd.Imp(44, 3, Moeda(Num(nota, "frete")));
    for (int c : {22, 50, 70}) rd.Imp(44, c, zero);
    rd.Imp(44, 82, Moeda(Num(nota, "valor_total")));
    rd.ImpF(47, 4, Txt(nota, "TRANSPORTATORA_E_MOTORISTA"), comp17);
    rd.Imp(47, 58, Txt(nota, "tipo_frete"));
    rd.Imp(47, 60, Txt(nota, "placa_veiculo"));
    // Runs its own query when the invoice has a carrier; without one the field stays empty.
    rd.Imp(47, 75, DocumentoTransportadora(nota));
    rd.Imp(49, 4, Txt(nota, "endereco_transportadora"));
    rd.Imp(49, 48, Txt(nota, "cidade_transportadora"));
    rd.Imp(49, 71, Txt(nota, "uf_transportadora"));
    rd.Imp(49, 75, Txt(nota, "inscricao_estadual_transp"));
    rd.Imp(51, 10, Txt(nota, "quantidade_volumes"));
    rd.Imp(51, 20, Txt(nota, "especie_volumes"));
    rd.Imp(51, 72, AlinhaDireita(Picture("#,##0.000", Num(nota, "Peso_Bruto")), 9));
    rd.Imp(51, 85, AlinhaDireita(Picture("#,##0.000", Num(nota, "Peso_Liquido")), 9));
    rd.Imp(54, 10, JuntaLinhas(Txt(nota, "OBSERVACAO_NOTA")));
    const QString declaracao = DeclaracaoVaskomerlin();
    for (int i = 0; i < 6; ++i) rd.ImpF(53 + i, 2, RemoveAcentosImpressao(declaracao.mid(i * 60, 60)), comp17);
    rd.ImpF(59, 2, RemoveAcentosImpressao(declaracao.mid(360, 40)), comp17);
}

// One invoice: header, instalments, items with their continuation pages,
// remarks and the closing blocks.
void Compoe(TF_Nota_Faturada& f, TRDprint& rd, TDataSet* nota) {
    const QString documento = CpfCnpj(Txt(nota, "CGC_CLIENTE"), Txt(nota, "tipo_pessoa"));
    TQuery* itens = f.Q_Item_Pedido;
    itens->Close();
    itens->ParamByName(QStringLiteral("seq_nota")).SetAsFloat(Num(nota, "SEQUENCIAL_NOTA_SAIDA"));
    itens->Open();
    // Counting runs the item query to its end, which is why the printing loop goes back to the
    // first row.
    const int k = LinhasContadas(itens);
    // Upper limit for the page changes, rounded up: 31 lines give 3 and 15 give 1. The division is
    // by 15.0 because a whole-number one would drop the remainder before the rounding.
    int quebras = static_cast<int>(std::ceil(k / 15.0));
    Cabecalho(rd, nota, documento);
    Parcelas(f, rd, nota);

    // State of the page flow: transporta says that a carried total waits for the next item, t is 1
    // once such a line has been printed, linha is the next free row, and c counts the item lines
    // of the current page.
    bool transporta = false;
    int t = 0, linha = 21, c = 0;
    Currency total;
    for (itens->First(); !itens->Eof(); itens->Next()) {
        // The carried total is printed only when another item follows, and it takes a row of its
        // own above that item. From then on t stays 1, which makes later pages break one line
        // earlier.
        if (transporta && total > Currency()) {
            rd.Imp(linha, 1, QStringLiteral("DE TRANSPORTE .....  ") + Moeda(total.ToDouble()));
            t = 1;
            transporta = false;
            ++linha;
        }
        ++c;
        // A row without a product id prints nothing and adds nothing to the total, yet it has
        // already been counted in c, as it was in k.
        if (Num(itens, "ID_ITEM_SAIDA_PRODUTO") != 0) {
            rd.Imp(linha, 2, Txt(itens, "CODIGO_PRODUTO"));
            // At most 25 + 1 + 20 = 46 characters, so the outer limit of 50 cuts nothing.
            rd.ImpF(linha, 8, (Txt(itens, "NOME_PRODUTO").left(25) + u'/' + Txt(itens, "NOME_LINHA").left(20)).left(50),
                    comp17);
            rd.Imp(linha, 48, Txt(itens, "codigo_situacao_tributaria"));
            rd.Imp(linha, 52, Txt(itens, "codigo_unidade_medida"));
            rd.Imp(linha, 55, AlinhaDireita(Picture(",0.00", Num(itens, "QUANTIDADE")), 6));
            rd.Imp(linha, 65, AlinhaDireita(Picture("#,##0.000000", Num(itens, "VALOR_UNITARIO")), 12));
            rd.Imp(linha, 79, AlinhaDireita(Picture("##,###,##0.00#", Num(itens, "VALOR_TOTAL_PRODUTO")), 14));
            TField* aliquota = itens->FieldByName(QStringLiteral("ALIQUOTA_ICMS"));
            // Placed by its digits: its blanks would wipe the total's last digit at column 92.
            ImpSemBrancos(rd, linha, 92,
                          AlinhaDireita(aliquota->IsNull() ? Picture("##%", 0) : Picture("0%", aliquota->AsFloat()), 5));
            TField* obs = itens->FieldByName(QStringLiteral("OBSERVACAO_PRODUTO"));
            ++linha;
            // A remark of 70 characters prints 55 on one line and 15 on the next and adds two to
            // c, just as LinhasContadas counted it. The second line takes up to 120 characters, so
            // text after the 175th is dropped.
            if (!obs->IsNull()) {
                const QString texto = obs->AsString();
                rd.ImpF(linha++, 7, texto.left(55), comp17);
                ++c;
                if (texto.size() > 55) {
                    rd.ImpF(linha++, 7, texto.mid(55, 120), comp17);
                    ++c;
                }
            }
            // Added before the page test below, so the carried amount includes the item just
            // printed.
            total += Currency(Num(itens, "VALOR_TOTAL_PRODUTO"));
        }
        // With t at 0 the first page breaks once c exceeds 15, later ones once it exceeds 14. An
        // item is never split from its remark, as the test comes after both. The last condition
        // keeps an invoice of exactly 16 lines on one page: c and k are both 16, so no break
        // follows.
        if (15 - t < c && k > 15 && c < k) {
            transporta = true;
            ++linha;
            rd.Imp(linha, 28, QStringLiteral("A TRANSPORTAR....    ") + Picture("##,###,##0.00", total.ToDouble()));
            if (quebras != 0) {
                // The order matters: the foot belongs to the page being left, so it goes out
                // before the new page and its header.
                RodapeContinua(rd, nota);
                rd.Novapagina();
                Cabecalho(rd, nota, documento);
                linha = 22;
                --quebras;
                // Starts the count for the new page, while k stays the count for the whole
                // invoice.
                c = 0;
            }
        }
    }

    TQuery* obs = f.Q_Obs_Vasko;
    obs->Close();
    obs->ParamByName(QStringLiteral("seq_nota")).SetAsFloat(Num(nota, "SEQUENCIAL_NOTA_SAIDA"));
    obs->Open();
    int r = 33;
    for (; !obs->Eof(); obs->Next()) rd.Imp(++r, 2, JuntaLinhas(Txt(obs, "Observacao")));
    Fecho(rd, nota);
}

// After printing: 'I' (and series 'U' when the screen numbers the forms) and
// the number into the order's lot current-account rows, committed.
void MarcaImpressa(TF_Nota_Faturada& f, TDataSet* nota) {
    // Marking is done by a database function called through a SELECT; opening the query runs it,
    // and its result is not read.
    auto q = Consulta(QStringLiteral("SELECT /*PRG #6467*/ kaldo_mat_pkg_nota_impressa.marca_lotes("
                                     "CAST(:sequencial_nota_saida AS numeric), CAST(:nota_saida AS numeric),"
                                     " CAST(:serie_u AS boolean))"));
    q->ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsFloat(Num(nota, "SEQUENCIAL_NOTA_SAIDA"));
    q->ParamByName(QStringLiteral("nota_saida")).SetAsFloat(f.numero_nota_inicial);
    // The flag travels as text, which the statement casts to boolean.
    q->ParamByName(QStringLiteral("serie_u")).SetAsString(f.controla_formulario != 0 ? QStringLiteral("true")
                                                                                      : QStringLiteral("false"));
    q->Open();
    q->Close();
    // Committed for each invoice, so a failure in a later one does not undo the marks of those
    // already done.
    q->Database()->CommitPoint();
    // The next number is counted up here only when the screen numbers the forms; otherwise
    // TNotaDoTrabalho deals with numbering in the main loop.
    if (f.controla_formulario != 0) f.numero_nota_inicial += 1;
}

} // namespace

void Impressao_Nota_Saida_Vaskomerlin(TF_Nota_Faturada** F_Nota_Faturada) {
    TF_Nota_Faturada& f = TelaDasNotas(F_Nota_Faturada);
    // The list is made of whole numbers and bound, never spliced into the text.
    const QString notas = ListaNotas(f.clausula_in);
    // With nothing selected it leaves before the query is changed or a print job is opened.
    if (notas.isEmpty()) return;
    TQuery* nota = f.Q_Imprime_Nota;
    // Closed first because both its text and its parameter are about to be replaced.
    nota->Close();
    nota->SQL().Clear();
    nota->SQL().SetText(SqlNotasVaskomerlin());
    nota->ParamByName(QStringLiteral("notas")).SetAsString(notas);
    nota->Open();
    nota->First();

    TRDprint& rd = *f.RDprint3;
    rd.SetTamanhoQteLinhas(66);
    rd.SetTamanhoQteColunas(80);
    rd.SetFonteTamanhoPadrao(S12cpp);
    rd.Abrir();
    // A refused set-up discards the job just opened and stops through Abort, before any invoice is
    // numbered or marked.
    if (!rd.Setup()) {
        rd.Descarta();
        Abort();
    }
    while (!nota->Eof()) {
        // Applies only when the screen does not number the forms itself. The numbering object
        // lives just for this block and is gone before the invoice is composed.
        if (f.controla_formulario == 0) {
            // Numbered and written back before anything of it prints; a
            // reprint keeps its stored number and draws none.
            TNotaDoTrabalho numeracao(f, true);
            numeracao.Grava();
        }
        // Start of what the handler below may throw away, so it has to be set again for each
        // invoice and before Compoe prints.
        rd.MarcaTrabalho();
        try {
            Compoe(f, rd, nota);
            // Inside the try, so an invoice that prints but cannot be marked also loses its pages.
            MarcaImpressa(f, nota);
        } catch (...) {
            // The failing invoice's pages go; those before it, written back, go out.
            rd.DescartaDesdeMarca();
            // Closing the job lets the earlier invoices out before the error goes on to the
            // caller.
            rd.Fechar();
            throw;
        }
        nota->Next();
        // The page is changed only between invoices, so the job does not end with an empty one.
        if (!nota->Eof()) rd.Novapagina();
    }
    nota->Close();
    rd.Fechar();
}

} // namespace kaldo
