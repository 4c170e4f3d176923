/*
 * Prints customer returns on a 66-line form and, where the settings call for it, gives a return
 * its fiscal number first. Impressao_Nota_Devolucao_Vaskomerlin opens the header query, looks up
 * one rural property whose address replaces the customer's, and then for each return settles the
 * number, lets a TDevolucaoVaskomerlin compose the pages and marks the lots. Products, fiscal
 * remarks and the list of referenced notes come from one query and pass through the same Linha,
 * which also breaks the pages. The numbering steps are finished before any page of that return is
 * composed.
 */
#include "layouts/returns/U_Impressao_Nota_Devolucao_Vaskomerlin.h"

#include "core/ReservaNumeroNota.h"
#include "core/Rotinas.h"
#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_SQL.h"
#include "layouts/outgoing/U_Leiaute_Ajudas.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "layouts/outgoing/U_Vaskomerlin.h"
#include "layouts/returns/U_Leiaute_Devolucao.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Vaskomerlin.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Formats.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Dialogs.h"

#include <algorithm>

namespace kaldo {

using namespace vcl;
using leiaute::Consulta;
using leiaute::Num;
using leiaute::Txt;

namespace {

const QString kMascaraMoeda = QStringLiteral("###,###,##0.00");
// Used to work out the number of pages. The limit of 14 in Linha is this value less one, so the
// two have to change together.
constexpr int kLinhasPagina = 15;

// One row per return of key-list 0, with aliases that the printing code reads by name. The inner
// joins require an incoming invoice and a customer, while a missing carrier, customer type or
// operation nature still leaves the return in the list. Customers whose state is 'EX' get null
// state, postcode and registration, so those boxes stay blank. An invoice without a carrier shows
// 'O PROPRIO', and freight type 'C' becomes 1, anything else 2.
QString SqlCabecalho() {
    return QStringLiteral(
        "SELECT /*PRG #6470*/ DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE, DEVOLUCAO_CLIENTE.SITUACAO SITUACAO_DEVOLUCAO,\n"
        "       DEVOLUCAO_CLIENTE.OBSERVACAO, DEVOLUCAO_CLIENTE.TIPO_NOTA, DEVOLUCAO_CLIENTE.NUMERO_NOTA_ENTRADA,\n"
        "       NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA.NOTA_ENTRADA, NOTA_ENTRADA.CODIGO_EMPRESA,\n"
        "       NOTA_ENTRADA.DATA_ENTRADA, NOTA_ENTRADA.DATA_EMISSAO, NOTA_ENTRADA.TOTAL_PRODUTOS,\n"
        "       NOTA_ENTRADA.VALOR_TOTAL, NOTA_ENTRADA.FRETE, NOTA_ENTRADA.ESPECIE_VOLUMES, NOTA_ENTRADA.SITUACAO,\n"
        "       NOTA_ENTRADA.PESO_BRUTO, NOTA_ENTRADA.PESO_LIQUIDO,\n"
        "       CASE NOTA_ENTRADA.TIPO_FRETE WHEN 'C' THEN '1' ELSE '2' END TIPO_FRETE,\n"
        "       CLIENTE.CODIGO_CLIENTE, CLIENTE.RAZAO_SOCIAL  RAZAO_SOCIAL_CLIENTE,\n"
        "       CONCAT(CLIENTE.ENDERECO, ' ', CLIENTE.NUMERO) ENDERECO_CLIENTE, CLIENTE.BAIRRO BAIRRO_CLIENTE,\n"
        "       CLIENTE.CIDADE CIDADE_CLIENTE, CLIENTE.FONE FONE_CLIENTE,\n"
        "       CASE WHEN CLIENTE.UF = 'EX' THEN NULL ELSE CLIENTE.INSCRICAO_ESTADUAL END INSCRICAO_ESTADUAL_CLIENTE,\n"
        "       CASE WHEN CLIENTE.UF = 'EX' THEN NULL ELSE CLIENTE.CEP END CEP_CLIENTE,\n"
        "       CASE WHEN CLIENTE.UF = 'EX' THEN NULL ELSE CLIENTE.UF END UF_CLIENTE,\n"
        "       CLIENTE.CGC CGC_CLIENTE, CLIENTE.TIPO_PESSOA, TIPO_CLIENTE.DESCRICAO RAMO_ATIVIDADE,\n"
        "       CASE WHEN NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA IS NULL THEN 'O PROPRIO'\n"
        "            ELSE TRANSPORTADORA.RAZAO_SOCIAL END RAZAO_SOCIAL_TRANSPORTADORA,\n"
        "       CASE WHEN TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA IS NOT NULL\n"
        "            THEN CONCAT(TRANSPORTADORA.ENDERECO, ' ', TRANSPORTADORA.NUMERO) END ENDERECO_TRANSPORTADORA,\n"
        "       TRANSPORTADORA.BAIRRO BAIRRO_TRANSPORTADORA, TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,\n"
        "       TRANSPORTADORA.UF UF_TRANSPORTADORA, TRANSPORTADORA.CGC CGC_TRANSPORTADORA,\n"
        "       TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP, TRANSPORTADORA.PLACA_VEICULO,\n"
        "       KALDO_MAT.F_NATUREZA_OPERACAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) CODIGO_NATUREZA_OPERACAO,\n"
        "       NATUREZA_OPERACAO.NOME DESCRICAO_NATUREZA_OPERACAO,\n"
        "       KALDO_MAT.F_ALIQUOTA_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) ALIQUOTA_ICMS,\n"
        "       KALDO_MAT.F_BASE_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) BASE_ICMS,\n"
        "       KALDO_MAT.F_VALOR_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) IMPOSTO_ICMS,\n"
        "       KALDO_MAT.F_VALOR_IPI(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) VALOR_TOTAL_IPI\n"
        "  FROM KALDO_VEN.DEVOLUCAO_CLIENTE\n"
        "  JOIN KALDO_MAT.NOTA_ENTRADA ON NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA = DEVOLUCAO_CLIENTE.SEQUENCIAL_NOTA_ENTRADA\n"
        "  JOIN KALDO_FIN.CLIENTE ON CLIENTE.CODIGO_CLIENTE = NOTA_ENTRADA.CODIGO_CLIENTE\n"
        "  LEFT JOIN KALDO_VEN.TRANSPORTADORA\n"
        "    ON TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA = NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA\n"
        "  LEFT JOIN KALDO_FIN.TIPO_CLIENTE ON TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE = CLIENTE.SEQUENCIAL_TIPO_CLIENTE\n"
        "  LEFT JOIN KALDO_MAT.NATUREZA_OPERACAO\n"
        "    ON NATUREZA_OPERACAO.CODIGO_NATUREZA_OPERACAO = KALDO_MAT.NATUREZA_DEVOLUCAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA)\n"
        " WHERE DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE IN (select numero from kaldo.clausula_in where chave = 0)\n"
        " ORDER BY NOTA_ENTRADA.NOTA_ENTRADA, DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE");
}

// The outgoing notes a return refers to, in number order. The order matters twice: it is the order
// of the printed list, and the first row decides the rural property.
QString SqlNotas() {
    return QStringLiteral(
        "SELECT /*PRG #6470*/ NS.NOTA_SAIDA, NS.DATA_EMISSAO, NS.ID_PROPRIEDADE_RURAL\n"
        "  FROM KALDO_MAT.NOTA_SAIDA NS, KALDO_VEN.DEVOLUCAO_CLIENTE_NOTA DCN\n"
        " WHERE NS.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA\n"
        "   AND DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE\n"
        " ORDER BY NS.NOTA_SAIDA, DCN.ID_DEVOLUCAO_CLIENTE_NOTA");
}

// Missing parts of the address come back as '0' and the district as a blank, so a property that is
// found replaces all of the customer's address fields and never mixes with them.
QString SqlPropriedade() {
    return QStringLiteral(
        "select /*PRG #6470*/ CONCAT(nome, '-', COALESCE(endereco,'0')) endereco, ' ' bairro,"
        " COALESCE(cidade,'0') cidade, COALESCE(cep,'0') cep, COALESCE(uf,'0') uf,"
        " COALESCE(inscricao_estadual,'0') inscricao_produtor  from kaldo_agr.propriedade_rural\n"
        " where id_propriedade_rural  = :propriedade");
}

// The returned products' tables and conditions: the base product of the
// material (its own unit, a box of one) gives the classification and the
// ICMS rule of the note's region and order category.
QString OrigemProdutos(bool comLinha) {
    // Being inner joins, these leave out a returned product that has no base product or no ICMS
    // rule for the region and category; a missing fiscal classification alone does not. Both
    // product branches of SqlItens share this text so that the remarks belong to the same rows as
    // the products. LINHA is joined just where its description is selected.
    return QStringLiteral(
        "  FROM KALDO_VEN.DEVOLUCAO_CLIENTE_ITEM\n"
        "  JOIN KALDO_VEN.DEVOLUCAO_CLIENTE_NOTA\n"
        "    ON DEVOLUCAO_CLIENTE_NOTA.ID_DEVOLUCAO_CLIENTE_NOTA = DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_NOTA\n"
        "  JOIN KALDO_VEN.PRODUTO ON PRODUTO.SEQUENCIAL_PRODUTO = DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO\n"
        "  JOIN KALDO_VEN.ITEM_SAIDA_PRODUTO\n"
        "    ON ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA = DEVOLUCAO_CLIENTE_NOTA.SEQUENCIAL_NOTA_SAIDA\n"
        "   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO = DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO\n"
        "  JOIN KALDO_MAT.NOTA_SAIDA ON NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = DEVOLUCAO_CLIENTE_NOTA.SEQUENCIAL_NOTA_SAIDA\n"
        "  JOIN KALDO_FIN.CLIENTE ON CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE\n"
        "  JOIN KALDO_MAT.ESTADO ON ESTADO.UF = CLIENTE.UF\n"
        "  JOIN KALDO_MAT.MATERIAL ON MATERIAL.CODIGO_MATERIAL = PRODUTO.CODIGO_MATERIAL\n"
        "  JOIN KALDO_MAT.FAMILIA ON FAMILIA.CODIGO_FAMILIA = MATERIAL.CODIGO_FAMILIA\n"
        "  JOIN KALDO_MAT.GRUPO ON GRUPO.CODIGO_FAMILIA = MATERIAL.CODIGO_FAMILIA\n"
        "   AND GRUPO.CODIGO_GRUPO = MATERIAL.CODIGO_GRUPO\n") +
           (comLinha ? QStringLiteral("  JOIN KALDO_VEN.LINHA ON LINHA.SEQUENCIAL_LINHA = PRODUTO.SEQUENCIAL_LINHA\n")
                     : QString()) +
           QStringLiteral(
        "  JOIN KALDO_VEN.PRODUTO PRODUTO_P ON PRODUTO_P.CODIGO_MATERIAL = MATERIAL.CODIGO_MATERIAL\n"
        "   AND PRODUTO_P.CODIGO_UNIDADE_MEDIDA = MATERIAL.CODIGO_UNIDADE_MEDIDA\n"
        "   AND PRODUTO_P.QUANTIDADE_CAIXA = 1\n"
        "  LEFT JOIN KALDO_FIS.CLASSIFICACAO_FISCAL\n"
        "    ON CLASSIFICACAO_FISCAL.ID_CLASSIFICACAO_FISCAL = PRODUTO_P.ID_CLASSIFICACAO_FISCAL\n"
        "  JOIN KALDO_VEN.GRUPO_ICMS ON GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = PRODUTO_P.SEQUENCIAL_GRUPO_ICMS\n"
        "  JOIN KALDO_VEN.ITEM_GRUPO_ICMS ON ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS\n"
        "   AND ITEM_GRUPO_ICMS.DESTINO = ESTADO.CODIGO_REGIAO_UF\n"
        "   AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO\n"
        " WHERE DEVOLUCAO_CLIENTE_NOTA.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE\n");
}

// Products, then the ICMS remarks, then the referenced notes' row (the
// notes' text bound, the row only for a return with notes); RAMO orders them.
QString SqlItens() {
    // The three branches must keep the same 15 columns in the same order, because the sort refers
    // to them by position: branch, item, then remark text. OBSERVACAO is null in product rows and
    // filled in the others, which is how Linha tells them apart. NULLIF turns an empty product
    // remark into null, so that no line is counted or printed for it, and the cut at 85 characters
    // lets it fit in two printed lines.
    return QStringLiteral(
        "SELECT /*PRG #6470*/ 1 RAMO, DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_ITEM,\n"
        "       DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE, DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO,\n"
        "       DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE * DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO VALOR_TOTAL_PRODUTO,\n"
        "       PRODUTO.CODIGO_PRODUTO,\n"
        "       CONCAT(SUBSTR(PRODUTO.DESCRICAO_FATURAMENTO,1,25), '/', SUBSTR(LINHA.DESCRICAO,1,20)) DESCRICAO_PRODUTO,\n"
        "       PRODUTO.CODIGO_UNIDADE_MEDIDA, PRODUTO.ALIQUOTA_IPI,\n"
        "       SUBSTR(NULLIF(CONCAT(PRODUTO.OBSERVACAO,\n"
        "              '     Lotes: ' || kaldo_ven_pkg_devolucao_cliente_item.numero_lote(\n"
        "                                   DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_ITEM)), ''), 1, 85) OBSERVACAO_PRODUTO,\n"
        "       CLASSIFICACAO_FISCAL.CODIGO_CLASSIFICACAO CLASSIFICACAO_FISCAL,\n"
        "       ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA, ITEM_GRUPO_ICMS.ALIQUOTA ALIQUOTA_ICMS,\n"
        "       NOTA_SAIDA.NOTA_SAIDA, CAST(NULL AS text) OBSERVACAO\n") +
           OrigemProdutos(true) +
           QStringLiteral(
        "UNION ALL\n"
        "SELECT DISTINCT 2, 0, 0, 0, 0, NULL, NULL, NULL, 0, NULL, NULL, NULL, 0, 0, ITEM_GRUPO_ICMS.OBSERVACAO\n") +
           OrigemProdutos(false) +
           QStringLiteral(
        "   AND ITEM_GRUPO_ICMS.OBSERVACAO IS NOT NULL\n"
        "UNION ALL\n"
        "SELECT 3, 0, 0, 0, 0, NULL, NULL, NULL, 0, NULL, NULL, NULL, 0, 0, CAST(:REFERENCIADAS AS text)\n"
        " WHERE CAST(:REFERENCIADAS AS text) IS NOT NULL\n"
        " ORDER BY 1, 2, 15");
}

// A sum without grouping gives one row even when the return has no notes; its value is then null.
QString SqlVolumes() {
    return QStringLiteral(
        "SELECT /*PRG #6470*/ SUM(ns.quantidade_volumes) volumes\n"
        "  FROM kaldo_mat.nota_saida ns, kaldo_ven.devolucao_cliente_nota dcn\n"
        " WHERE ns.sequencial_nota_saida = dcn.sequencial_nota_saida\n"
        "   AND dcn.id_devolucao_cliente = :ID_DEVOLUCAO_CLIENTE");
}

// Keeps the last six digits of a longer number: 1234567 becomes 234567, while 42 stays as it is.
QString NumeroCurto(double numero) {
    const QString t = FloatToStr(numero);
    return t.size() > 6 ? t.right(6) : t;
}

// The property's address in place of the customer's, on every page of the call.
struct TPropriedade {
    // False until a property is found; the customer's own address prints in that case.
    bool tem = false;
    QString endereco, bairro, cep, cidade, uf, inscricao;
};

// Composes one return, with the number already decided by the caller. It is made anew for each
// return, so the line counters and the total start from zero, and it keeps a reference to the
// property, which must outlive it.
class TDevolucaoVaskomerlin {
public:
    TDevolucaoVaskomerlin(TRDprint& rd, TDataSet* c, const TPropriedade& p, double numero)
        : rd_(rd), c_(c), p_(p), numero_(numero) {}

    // Reads the notes first because their list is bound into the item query. The rows are then
    // walked twice, once to estimate the pages and once to print, since Linha has to know whether
    // another page is planned before it may break.
    void Compoe() {
        const double id = Num(c_, "ID_DEVOLUCAO_CLIENTE");
        QStringList notas;
        {
            auto q = Consulta(SqlNotas());
            q->ParamByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE")).SetAsFloat(id);
            q->Open();
            for (q->First(); !q->Eof(); q->Next()) notas << Txt(q.get(), "NOTA_SAIDA");
        }
        const QString tipo = Txt(c_, "TIPO_PESSOA");
        // A person type other than 'J' is formatted as 'F', so a null or unexpected type still
        // yields a document number.
        documento_ = leiaute::NumeroFiscal(Txt(c_, "CGC_CLIENTE"), tipo == QLatin1String("J") ? tipo : QStringLiteral("F"));
        auto itens = Consulta(SqlItens());
        itens->ParamByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE")).SetAsFloat(id);
        // A null here makes the third branch of SqlItens return nothing, so a return without notes
        // gets no empty reference line.
        if (notas.isEmpty()) itens->ParamByName(QStringLiteral("REFERENCIADAS")).Clear();
        else itens->ParamByName(QStringLiteral("REFERENCIADAS"))
                 .SetAsString(QStringLiteral("DEVOLUCAO REFERENTE NF(s): ") + notas.join(u'/'));
        itens->Open();
        int linhasDoc = 0;
        for (itens->First(); !itens->Eof(); itens->Next()) {
            ++linhasDoc;
            if (itens->FieldByName(QStringLiteral("OBSERVACAO_PRODUTO"))->IsNull()) continue;
            // A product remark adds one line up to 30 characters and two beyond that, on top of
            // the row's own line.
            linhasDoc += Txt(itens.get(), "OBSERVACAO_PRODUTO").size() <= 30 ? 1 : 2;
        }
        // Rounds up: 14 products, one of them with a remark of 20 characters, and the reference
        // row make 16 lines, and (16 + 14) / 15 gives 2 pages.
        paginasRestantes_ = (linhasDoc + kLinhasPagina - 1) / kLinhasPagina;
        Cabecalho();
        linha_ = 21;
        for (itens->First(); !itens->Eof(); itens->Next()) Linha(itens.get());
        itens->Close();
        Fechamento(id);
    }

private:
    void P(int linha, int coluna, const QString& texto) { rd_.Imp(linha, coluna, texto); }
    // The narrow print, used for remarks, which need more characters than the columns offer.
    void PF(int linha, int coluna, const QString& texto) { rd_.ImpF(linha, coluna, texto, comp17); }

    // Repeated on every page of the return. The property, when there is one, replaces the address,
    // district, postcode, city, state and registration together; name and document remain the
    // customer's.
    void Cabecalho() {
        P(2, 75, QStringLiteral("XX"));
        P(7, 2, Txt(c_, "DESCRICAO_NATUREZA_OPERACAO").left(25));
        P(7, 34, Txt(c_, "CODIGO_NATUREZA_OPERACAO"));
        P(10, 2, Txt(c_, "RAZAO_SOCIAL_CLIENTE"));
        P(10, 64, documento_);
        P(10, 87, leiaute::Data(c_, "DATA_EMISSAO"));
        P(12, 2, p_.tem ? p_.endereco : Txt(c_, "ENDERECO_CLIENTE"));
        P(12, 48, p_.tem ? p_.bairro : Txt(c_, "BAIRRO_CLIENTE"));
        P(12, 73, p_.tem ? p_.cep : Txt(c_, "CEP_CLIENTE"));
        P(12, 87, leiaute::Data(c_, "DATA_ENTRADA").left(10));
        P(14, 2, p_.tem ? p_.cidade : Txt(c_, "CIDADE_CLIENTE"));
        P(14, 60, p_.tem ? p_.uf : Txt(c_, "UF_CLIENTE"));
        P(14, 64, p_.tem ? p_.inscricao : Txt(c_, "INSCRICAO_ESTADUAL_CLIENTE"));
    }

    void Linha(TDataSet* it) {
        ++linha_;
        // The carried-in line waits until there is an amount to carry. Once it has printed,
        // trazido_ stays at 1 and lowers the row limit of that page and the later ones.
        if (transporte_ && total_ != Currency()) {
            P(linha_, 1, QStringLiteral("DE TRANSPORTE .....  ") + FormatFloat(kMascaraMoeda, total_.ToDouble()));
            trazido_ = 1;
            transporte_ = false;
            ++linha_;
        }
        int ultima = 0;
        if (it->FieldByName(QStringLiteral("OBSERVACAO"))->IsNull()) {
            ++linhasNaPagina_;
            P(linha_, 2, Txt(it, "CODIGO_PRODUTO"));
            P(linha_, 8, Txt(it, "DESCRICAO_PRODUTO").left(39));
            P(linha_, 48, Txt(it, "CODIGO_SITUACAO_TRIBUTARIA"));
            P(linha_, 53, Txt(it, "CODIGO_UNIDADE_MEDIDA"));
            // The quantity is printed over the unit by its digits: its padding
            // would wipe the unit out.
            const QString quantidade = AlinhaDireita(FormatFloat(QStringLiteral("##0.000#"), Num(it, "QUANTIDADE")), 10);
            qsizetype brancos = 0;
            while (brancos < quantidade.size() - 1 && quantidade.at(brancos) == u' ') ++brancos;
            // A quantity of 6 characters padded to 10 has 4 leading blanks, so it starts at column
            // 57 and leaves columns 53 to 56 to the unit. No scaling is needed, as this text
            // prints in the form's own pitch.
            P(linha_, 53 + static_cast<int>(brancos), quantidade.mid(brancos));
            P(linha_, 65, AlinhaDireita(FormatFloat(kMascaraMoeda, Num(it, "VALOR_UNITARIO")), 10));
            P(linha_, 79, AlinhaDireita(FormatFloat(kMascaraMoeda, Num(it, "VALOR_TOTAL_PRODUTO")), 11));
            const bool semAliquota = it->FieldByName(QStringLiteral("ALIQUOTA_ICMS"))->IsNull();
            // A null rate uses a mask without an obligatory digit, so that it can be told from a
            // real rate of zero.
            P(linha_, 94, FormatFloat(semAliquota ? QStringLiteral("###%") : QStringLiteral("0%"), Num(it, "ALIQUOTA_ICMS")));
            if (!it->FieldByName(QStringLiteral("OBSERVACAO_PRODUTO"))->IsNull()) {
                const QString obs = JuntaLinhas(Txt(it, "OBSERVACAO_PRODUTO"));
                ++linhasNaPagina_;
                ++linha_;
                PF(linha_, 8, obs.left(55));
                // The query limits the remark to 85 characters, so what is left after the first 55
                // fits on the second line.
                if (obs.size() > 55) {
                    ++linhasNaPagina_;
                    ++linha_;
                    PF(linha_, 8, obs.mid(55, 100));
                }
            }
            total_ += Currency(Num(it, "VALOR_TOTAL_PRODUTO"));
        } else {
            const QString obs = JuntaLinhas(Txt(it, "OBSERVACAO"));
            ++linhasNaPagina_;
            // Remarks print one line below the counter, which leaves a blank line between the last
            // product and the first remark.
            PF(linha_ + 1, 2, obs.left(55));
            if (obs.size() > 55) {
                ++linhasNaPagina_;
                ++linha_;
                PF(linha_ + 1, 2, obs.mid(55, 100));
            }
            // Remembers the line really printed, as the counter is one short of it here.
            ultima = linha_ + 1;
        }
        // The limit is 15 lines on the first page and 14 once a carried-in line takes one. The
        // second condition keeps everything that remains on the last planned page. With 30 plain
        // products, 2 pages are planned: the first closes after its 15th row, the second passes
        // its limit at the 14th, and the 15th still prints there because no further page is due.
        if (linhasNaPagina_ > 14 - trazido_ && paginasRestantes_ > 1) {
            transporte_ = true;
            // Below the row just printed: a remark row sits a line under the counter.
            linha_ = std::max(linha_, ultima) + 1;
            P(linha_, 28, QStringLiteral("A TRANSPORTAR....    ") + FormatFloat(QStringLiteral("##,###,##0.00"), total_.ToDouble()));
            Asteriscos();
            P(63, 5, NumeroCurto(numero_));
            // The carried total, asterisks and number belong to the page being closed and must
            // precede this; the header and the counters after it belong to the new one. The total
            // is not reset, so the carried amount is cumulative.
            rd_.Novapagina();
            Cabecalho();
            linha_ = 21;
            --paginasRestantes_;
            linhasNaPagina_ = 0;
        }
    }

    void Asteriscos() {
        for (int l : {42, 44})
            for (int c : {8, 24, 50, 70, 82}) P(l, c, QStringLiteral("******"));
        P(40, 78, leiaute::RegistroMinisterioVaskomerlin());
        static const struct {
            int linha, coluna, asteriscos;
        } campos[] = {{47, 4, 16}, {47, 58, 3}, {47, 60, 8}, {47, 75, 3}, {49, 4, 16}, {49, 48, 16}, {49, 71, 3},
                      {49, 75, 9}, {51, 10, 3}, {51, 20, 5}, {51, 72, 7}, {51, 85, 7}};
        for (const auto& c : campos) P(c.linha, c.coluna, QString(c.asteriscos, u'*'));
    }

    // Prints the closing part of the last page. The amounts come from the invoice's header row,
    // not from total_, which serves the carried lines alone.
    void Fechamento(double id) {
        const QString obs = JuntaLinhas(Txt(c_, "OBSERVACAO"));
        for (int p = 0; p < 3 && obs.size() > p * 60; ++p) PF(36 + p, 2, obs.mid(p * 60, 60));
        P(40, 78, leiaute::RegistroMinisterioVaskomerlin());
        auto m = [this](const char* campo) { return FormatFloat(kMascaraMoeda, Num(c_, campo)); };
        P(42, 8, m("BASE_ICMS"));
        P(42, 24, m("IMPOSTO_ICMS"));
        P(42, 50, QStringLiteral("0,00"));
        P(42, 70, QStringLiteral("0,00"));
        P(42, 82, m("TOTAL_PRODUTOS"));
        P(44, 8, m("FRETE"));
        P(44, 24, QStringLiteral("0,00"));
        P(44, 50, QStringLiteral("0,00"));
        P(44, 70, m("VALOR_TOTAL_IPI"));
        P(44, 82, m("VALOR_TOTAL"));
        P(47, 4, Txt(c_, "RAZAO_SOCIAL_TRANSPORTADORA"));
        P(47, 58, Txt(c_, "TIPO_FRETE"));
        P(47, 60, Txt(c_, "PLACA_VEICULO"));
        P(47, 75, Txt(c_, "CGC_TRANSPORTADORA"));
        P(49, 4, Txt(c_, "ENDERECO_TRANSPORTADORA"));
        P(49, 48, Txt(c_, "CIDADE_TRANSPORTADORA"));
        P(49, 71, Txt(c_, "UF_TRANSPORTADORA"));
        P(49, 75, Txt(c_, "INSCRICAO_ESTADUAL_TRANSP"));
        {
            auto v = Consulta(SqlVolumes());
            v->ParamByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE")).SetAsFloat(id);
            v->Open();
            P(51, 10, Txt(v.get(), "VOLUMES"));
        }
        P(51, 20, Txt(c_, "ESPECIE_VOLUMES"));
        P(51, 72, AlinhaDireita(FormatFloat(QStringLiteral("#,##0.000"), Num(c_, "PESO_BRUTO")), 9));
        P(51, 85, AlinhaDireita(FormatFloat(QStringLiteral("#,##0.000"), Num(c_, "PESO_LIQUIDO")), 9));
        PF(53, 2, avulsa::DeclaracaoEmbalagemEmPedacos());
        P(61, 5, FormatFloat(QStringLiteral("000000"), numero_));
    }

    TRDprint& rd_;
    TDataSet* c_;
    const TPropriedade& p_;
    const double numero_;
    QString documento_;
    // Pages still planned, counting the current one; Linha breaks the page only while this is
    // above 1.
    int paginasRestantes_ = 0;
    int linha_ = 21;
    // Lines used by rows and their remarks on this page, without the carried-in line, which
    // trazido_ stands for.
    int linhasNaPagina_ = 0;
    int trazido_ = 0;
    bool transporte_ = false;
    // A decimal type with a fixed number of places, so that adding many row values gathers no
    // binary rounding error and the comparison with zero is exact.
    Currency total_;
};

// The number a return prints when none is taken: its invoice's, else the
// one stored on it; 0 when it has neither.
double NumeroGuardado(TDataSet* c) {
    const double entrada = Num(c, "NOTA_ENTRADA");
    // An invoice number above 0 wins; otherwise a negative stored number is raised to 0, the value
    // the caller tests for "no number".
    return entrada > 0 ? entrada : std::max(0.0, Num(c, "NUMERO_NOTA_ENTRADA"));
}

// Finds the property through the first note of the first return and applies it to the whole call.
// It reads the header query where Open left it, on its first row, so it has to run before the
// printing loop moves the cursor. With no returns or no matching property the result has tem
// false; with no notes the search is made with 0.
TPropriedade PropriedadeDaPrimeira(TDataSet* c) {
    TPropriedade p;
    if (c->IsEmpty()) return p;
    double id = 0;
    {
        auto q = Consulta(SqlNotas());
        q->ParamByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE")).SetAsFloat(Num(c, "ID_DEVOLUCAO_CLIENTE"));
        q->Open();
        if (!q->IsEmpty()) id = Num(q.get(), "ID_PROPRIEDADE_RURAL");
    }
    auto q = Consulta(SqlPropriedade());
    q->ParamByName(QStringLiteral("propriedade")).SetAsFloat(id);
    q->Open();
    if (q->IsEmpty()) return p;
    p.tem = true;
    p.endereco = Txt(q.get(), "endereco");
    p.bairro = Txt(q.get(), "bairro");
    p.cep = Txt(q.get(), "cep");
    p.cidade = Txt(q.get(), "cidade");
    p.uf = Txt(q.get(), "uf");
    p.inscricao = Txt(q.get(), "inscricao_produtor");
    return p;
}

// The SELECT is run for the effect of the function it calls, and its result is not read. The
// commit closes the work of this return before the next one starts.
void MarcaLotes(TDataSet* c, double numero) {
    auto bloco = Consulta(QStringLiteral(
        "SELECT /*PRG #6470*/ kaldo_ven_pkg_devolucao_impressa.marca_lotes(:id_devolucao_cliente, :nota)"));
    bloco->ParamByName(QStringLiteral("id_devolucao_cliente")).SetAsFloat(Num(c, "ID_DEVOLUCAO_CLIENTE"));
    bloco->ParamByName(QStringLiteral("nota")).SetAsFloat(numero);
    bloco->Open();
    bloco->Close();
    bloco->Database()->CommitPoint();
}

} // namespace

// Opens the query and finds the property before touching the printer, so an error there leaves no
// print job behind. Each return is then numbered if needed, composed and marked on its own, inside
// its own try block.
void Impressao_Nota_Devolucao_Vaskomerlin(TComponent* Owner, TRDprint* RD) {
    (void)Owner;
    if (!RD) throw Exception(QStringLiteral("Impressora não informada"));
    auto cabecalho = Consulta(SqlCabecalho());
    cabecalho->Open();
    TQuery* c = cabecalho.get();
    // Must stay alive for the whole loop, since each composed document refers to it.
    const TPropriedade propriedade = PropriedadeDaPrimeira(c);
    TRDprint& rd = *RD;
    rd.SetFonteTamanhoPadrao(S12cpp);
    rd.SetTamanhoQteLPP(Seis);
    rd.SetTamanhoQteLinhas(66);
    rd.SetTamanhoQteColunas(140);
    rd.Abrir();
    // Here a refused printer dialog cancels the run: the job is thrown away and Abort leaves
    // through an exception, before any return has been numbered or marked.
    if (!rd.Setup()) {
        rd.Descarta();
        Abort();
    }
    TDatabase& db = *c->Database();
    const devolucao::TOpcoesConsultas marca{QStringLiteral("/*PRG #6470*/")};
    bool primeira = true;
    for (c->First(); !c->Eof(); c->Next()) {
        // Set before the page break, so that discarding a return also removes the page it opened.
        rd.MarcaTrabalho();
        try {
            if (!primeira) rd.Novapagina();
            primeira = false;
            const Variant controla = BuscaConfiguracao(QStringLiteral("controla_formulario"));
            // The return's own state, which is separate from the invoice's state in nota: this one
            // decides about numbering and the lots, the other whether the invoice may still
            // receive a number.
            const bool impressa = Txt(c, "SITUACAO_DEVOLUCAO") == QLatin1String("I");
            const QString nota = Txt(c, "SITUACAO");
            double numero = NumeroGuardado(c);
            // A number is taken when the setting exists and is 0, the return is not yet printed
            // and its note type is not 'T'. The null test comes first so that a missing setting is
            // not read as 0. In the other cases the stored number is printed, even if it is 0.
            if (!VarIsNull(controla) && controla.toDouble() == 0 && !impressa && Txt(c, "TIPO_NOTA") != QLatin1String("T")) {
                if (nota == QLatin1String("I") || nota == QLatin1String("C")) {
                    // Its invoice was printed or cancelled: no second fiscal number.
                    if (numero == 0) {
                        // The job is closed before the message appears, so the returns already
                        // composed are sent without waiting for the answer. Abort then lands in
                        // the catch block below, where Aberto keeps the job from being discarded
                        // and closed a second time.
                        rd.DescartaDesdeMarca();
                        rd.Fechar();
                        MessageDlg(QStringLiteral("A devolução %1 tem a nota de entrada %2 e não possui número.")
                                       .arg(Txt(c, "ID_DEVOLUCAO_CLIENTE"),
                                            nota == QLatin1String("I") ? QStringLiteral("impressa")
                                                                        : QStringLiteral("cancelada")),
                                   mtError, mbOKOnly);
                        Abort();
                    }
                } else {
                    // Reserve, mark, confirm, in this order: Confirma is reached only if the
                    // return was marked with the reserved number, and an exception from the
                    // marking leaves the reservation unconfirmed.
                    TReservaNumeroNota reserva(db, static_cast<long long>(Num(c, "CODIGO_EMPRESA")));
                    numero = static_cast<double>(reserva.Reserva(true, marca.comentario));
                    devolucao::MarcaImpressa(c, marca, numero);
                    reserva.Confirma();
                }
            }
            TDevolucaoVaskomerlin(rd, c, propriedade, numero).Compoe();
            // Runs after the pages are composed, so a return that fails while printing does not
            // have its lots marked. A reprint skips it.
            if (!impressa) MarcaLotes(c, numero);
        } catch (...) {
            // The document's pages go; the documents before it, marked, are sent.
            if (rd.Aberto()) {
                rd.DescartaDesdeMarca();
                rd.Fechar();
            }
            throw;
        }
    }
    cabecalho->Close();
    rd.Fechar();
}

} // namespace kaldo
