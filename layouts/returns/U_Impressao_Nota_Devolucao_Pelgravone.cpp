/*
 * Prints customer returns on the Pelgravone sheet, 66 lines by 140 columns. The entry point opens
 * the header query and builds one TDevolucaoPelgravone for each row; its Compoe prints the header,
 * then the items, closing a full form with the carried total and opening another, and at the end
 * fills the totals, transport and referenced notes. The object's counters and running total tie
 * these steps together, and its methods read the header query's current row, so that cursor must
 * not move until Compoe ends. Marking the return as printed comes last.
 */
#include "layouts/returns/U_Impressao_Nota_Devolucao_Pelgravone.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_SQL.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "layouts/returns/U_Leiaute_Devolucao.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"

#include <utility>

namespace kaldo {

using namespace vcl;
using namespace kaldo::devolucao;
using leiaute::Consulta;
using leiaute::Num;
using leiaute::Txt;

namespace {

// The chosen returns come from KALDO.CLAUSULA_IN under key 0, so that table must be filled before
// the query opens. The flag goes straight to SqlEnderecoCliente, whose text lands in the middle of
// the select list and therefore has to end with a comma.
QString SqlCabecalhoPelgravone(bool comPropriedade) {
    // Two states are selected: SITUACAO_DEVOLUCAO is the return's and SITUACAO the incoming
    // invoice's, which Compoe tests. The left joins keep a return that has no carrier, and its
    // carrier name then reads 'O PROPRIO'. Any freight type other than 'C', null included, becomes
    // '2'.
    return QStringLiteral(
               "SELECT DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE, DEVOLUCAO_CLIENTE.SITUACAO SITUACAO_DEVOLUCAO,\n"
               "       DEVOLUCAO_CLIENTE.OBSERVACAO, NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA.NOTA_ENTRADA,\n"
               "       NOTA_ENTRADA.CODIGO_EMPRESA, NOTA_ENTRADA.ESPECIE, NOTA_ENTRADA.SERIE, NOTA_ENTRADA.DATA_ENTRADA,\n"
               "       NOTA_ENTRADA.DATA_EMISSAO, NOTA_ENTRADA.TOTAL_PRODUTOS, NOTA_ENTRADA.VALOR_TOTAL,\n"
               "       NOTA_ENTRADA.DESCONTOS DESCONTO, NOTA_ENTRADA.FRETE, NOTA_ENTRADA.DESPESAS_ACESSORIAS,\n"
               "       NOTA_ENTRADA.ESPECIE_VOLUMES, NOTA_ENTRADA.SITUACAO, NOTA_ENTRADA.PESO_BRUTO, NOTA_ENTRADA.PESO_LIQUIDO,\n"
               "       CASE NOTA_ENTRADA.TIPO_FRETE WHEN 'C' THEN '1' ELSE '2' END TIPO_FRETE,\n"
               "       CLIENTE.CODIGO_CLIENTE, CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, CLIENTE.FONE FONE_CLIENTE,\n"
               "       CLIENTE.CAIXA_POSTAL, CLIENTE.TIPO_PESSOA, CLIENTE.CGC CGC_CLIENTE,\n") +
           SqlEnderecoCliente(comPropriedade) +
           QStringLiteral(
               "       CASE WHEN NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA IS NULL THEN 'O PROPRIO'\n"
               "            ELSE TRANSPORTADORA.RAZAO_SOCIAL END RAZAO_SOCIAL_TRANSPORTADORA,\n"
               "       CASE WHEN TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA IS NOT NULL\n"
               "            THEN CONCAT(TRANSPORTADORA.ENDERECO, ' ', TRANSPORTADORA.NUMERO) END ENDERECO_TRANSPORTADORA,\n"
               "       TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA, TRANSPORTADORA.UF UF_TRANSPORTADORA,\n"
               "       TRANSPORTADORA.CGC CGC_TRANSPORTADORA, TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,\n"
               "       TRANSPORTADORA.PLACA_VEICULO,\n"
               "       KALDO_MAT.F_NATUREZA_OPERACAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) CODIGO_NATUREZA_OPERACAO,\n"
               "       NATUREZA_OPERACAO.NOME DESCRICAO_NATUREZA_OPERACAO,\n"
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
               " WHERE DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 0)\n"
               " ORDER BY NOTA_ENTRADA.NOTA_ENTRADA, DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE");
}

// The returned items alone; the item key breaks ties of a product code.
QString SqlItensPelgravone() {
    // The line total is the returned quantity times its unit price, so 3 at 12.50 give 37.50
    // whatever the sale's total was. The tax situation and rate depend on the product's group, the
    // region of the customer's state and the category of the original sale; these are inner joins,
    // so an item needs a match in each to come back.
    return QStringLiteral(
        "SELECT DEVOLUCAO_CLIENTE_ITEM.*,\n"
        "       DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE * DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO VALOR_TOTAL_PRODUTO,\n"
        "       PRODUTO.CODIGO_PRODUTO, PRODUTO.DESCRICAO_FATURAMENTO DESCRICAO_PRODUTO, PRODUTO.CODIGO_UNIDADE_MEDIDA,\n"
        "       PRODUTO.ALIQUOTA_IPI, PRODUTO.EMBALAGEM, CLASSIFICACAO_FISCAL.CODIGO_CLASSIFICACAO,\n"
        "       ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA, ITEM_GRUPO_ICMS.OBSERVACAO,\n"
        "       ITEM_GRUPO_ICMS.ALIQUOTA ALIQUOTA_ICMS, ITEM_SAIDA_PRODUTO.DESCONTO, NOTA_SAIDA.NOTA_SAIDA\n"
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
        "  JOIN KALDO_VEN.GRUPO_ICMS ON GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = PRODUTO.SEQUENCIAL_GRUPO_ICMS\n"
        "  JOIN KALDO_VEN.ITEM_GRUPO_ICMS\n"
        "    ON ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS\n"
        "   AND ITEM_GRUPO_ICMS.DESTINO = ESTADO.CODIGO_REGIAO_UF\n"
        "   AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO\n"
        "  LEFT JOIN KALDO_FIS.CLASSIFICACAO_FISCAL\n"
        "    ON CLASSIFICACAO_FISCAL.ID_CLASSIFICACAO_FISCAL = PRODUTO.ID_CLASSIFICACAO_FISCAL\n"
        " WHERE DEVOLUCAO_CLIENTE_NOTA.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE\n"
        " ORDER BY PRODUTO.CODIGO_PRODUTO, DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_ITEM");
}

// Ordered by the link row's key, which decides which notes Ultima prints when there are more than
// it has lines for.
QString SqlNotasPelgravone() {
    return QStringLiteral(" SELECT NS.NOTA_SAIDA, NS.DATA_EMISSAO  \n"
                          "  FROM KALDO_MAT.NOTA_SAIDA NS, KALDO_VEN.DEVOLUCAO_CLIENTE_NOTA DCN\n"
                          " WHERE DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE\n"
                          "   AND NS.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA\n"
                          " ORDER BY DCN.ID_DEVOLUCAO_CLIENTE_NOTA");
}

// SUM without GROUP BY always gives one row, null when no note matches, so the caller can read the
// field without testing for an empty result.
QString SqlVolumes() {
    return QStringLiteral(" SELECT SUM(ns.quantidade_volumes) volumes \n"
                          "  FROM kaldo_mat.nota_saida ns\n"
                          "  JOIN kaldo_ven.devolucao_cliente_nota dcn ON dcn.sequencial_nota_saida = ns.sequencial_nota_saida\n"
                          " WHERE dcn.id_devolucao_cliente = :id_devolucao_cliente");
}

QString SqlMarca() {
    return QStringLiteral("UPDATE kaldo_ven.devolucao_cliente "
                          "   SET situacao = 'I' "
                          " WHERE id_devolucao_cliente = :id_devolucao_cliente ");
}

// Two decimals, right-aligned: 1234.5 takes 8 characters with its separators, so a width of 10
// puts two blanks in front.
QString Valor(double v, int largura) { return AlinhaDireita(FormatFloat(QStringLiteral("###,###,##0.00"), v), largura); }

// Composes a single return. The counters start fresh with each object, so it must not be reused
// for a second return.
class TDevolucaoPelgravone {
public:
    TDevolucaoPelgravone(TRDprint& rd, TQuery* c) : rd_(rd), c_(c) {}
    void Compoe();

private:
    void Cabecalho(bool continuacao);
    void Item(TDataSet* it);
    void FechaPagina();
    void Ultima();

    // Printer and query are borrowed; the entry point owns the query and closes the printer.
    TRDprint& rd_;
    TQuery* c_;
    QString numero_;
    QString documento_;
    int linha_ = 20;
    // Lines used by items and their remarks on this form; the carried-total line is not counted.
    int naPagina_ = 0;
    // Sum of all items printed so far in the return; a new form does not reset it.
    double transportado_ = 0;
    // Set when a form closes and cleared once the carried total has been printed at the top of the
    // next.
    bool pendente_ = false;
    // Stays true after the first carried line, and lowers the limit of later forms by the one line
    // it takes.
    bool transportou_ = false;
};

// Runs once for each form. Compoe must have set numero_ and documento_ first.
void TDevolucaoPelgravone::Cabecalho(bool continuacao) {
    rd_.Imp(2, 109, QStringLiteral("X"));
    rd_.Imp(3, 124, numero_);
    rd_.Imp(7, 2, Txt(c_, "DESCRICAO_NATUREZA_OPERACAO").left(25));
    rd_.Imp(7, 47, Txt(c_, "CODIGO_NATUREZA_OPERACAO"));
    rd_.Imp(10, 2, Txt(c_, "RAZAO_SOCIAL_CLIENTE"));
    rd_.Imp(10, 90, documento_);
    rd_.Imp(10, 125, leiaute::Data(c_, "DATA_EMISSAO"));
    rd_.Imp(12, 2, Txt(c_, "ENDERECO_CLIENTE"));
    rd_.Imp(12, 65, Txt(c_, "BAIRRO_CLIENTE"));
    const QString cep = Txt(c_, "CEP_CLIENTE");
    // On a continuation form the code is split after five digits: 12345678 prints as 12345-678.
    rd_.Imp(12, 104, continuacao ? cep.left(5) + u'-' + cep.mid(5, 3) : cep);
    // The entry date's text: "dd/mm/yyyy hh:nn:ss".
    const QString entrada = DateTimeToStr(c_->FieldByName(QStringLiteral("DATA_ENTRADA"))->AsDateTime());
    // Characters 0 to 9 are the date and 11 to 18 the time, with a blank at 10.
    rd_.Imp(12, 125, entrada.left(10));
    rd_.Imp(14, 2, Txt(c_, "CIDADE_CLIENTE"));
    rd_.Imp(14, 84, Txt(c_, "UF_CLIENTE"));
    rd_.Imp(14, 90, Txt(c_, "INSCRICAO_ESTADUAL_CLIENTE"));
    // The first form shows the clock time of printing, a continuation the time held in the entry
    // date.
    rd_.Imp(14, 126, continuacao ? entrada.mid(11, 8) : FormatDateTime(QStringLiteral("hh:nn:ss"), Now()));
}

void TDevolucaoPelgravone::Item(TDataSet* it) {
    ++linha_;
    // The carried total waits for the first item of the new form, because FechaPagina leaves only
    // the header there. A total of 0 prints no such line.
    if (pendente_ && transportado_ != 0) {
        rd_.Imp(linha_, 10, QStringLiteral("DE TRANSPORTE .....  ") + FormatFloat(QStringLiteral("###,###,##0.00"), transportado_));
        transportou_ = true;
        pendente_ = false;
        ++linha_;
    }
    ++naPagina_;
    rd_.Imp(linha_, 1, AlinhaDireita(Txt(it, "CODIGO_PRODUTO"), 8));
    rd_.Imp(linha_, 10, Txt(it, "DESCRICAO_PRODUTO").left(50));
    rd_.Imp(linha_, 62, Txt(it, "CODIGO_CLASSIFICACAO"));
    rd_.Imp(linha_, 67, Txt(it, "CODIGO_SITUACAO_TRIBUTARIA"));
    rd_.Imp(linha_, 74, Txt(it, "CODIGO_UNIDADE_MEDIDA"));
    rd_.Imp(linha_, 84, AlinhaDireita(FormatFloat(QStringLiteral("##0.000#"), Num(it, "QUANTIDADE")), 10));
    rd_.Imp(linha_, 95, Valor(Num(it, "VALOR_UNITARIO"), 10));
    rd_.Imp(linha_, 115, Valor(Num(it, "VALOR_TOTAL_PRODUTO"), 11));
    // In the format '#' drops a zero and '0' prints it, so a missing rate shows no figure while a
    // real rate of zero shows 0%.
    const bool semAliquota = it->FieldByName(QStringLiteral("ALIQUOTA_ICMS"))->IsNull();
    rd_.Imp(linha_, 132, AlinhaDireita(FormatFloat(semAliquota ? QStringLiteral("###%") : QStringLiteral("0%"),
                                                   Num(it, "ALIQUOTA_ICMS")),
                                       5));
    if (!it->FieldByName(QStringLiteral("OBSERVACAO"))->IsNull()) {
        // A remark takes a line of its own and counts towards the form's limit: nine items with
        // remarks fill 18 lines, as many as eighteen without.
        ++naPagina_;
        ++linha_;
        rd_.Imp(linha_, 15, JuntaLinhas(Txt(it, "OBSERVACAO")).left(80));
    }
    // Added last, so a carried line printed earlier in this call shows the sum up to the previous
    // form.
    transportado_ += Num(it, "VALOR_TOTAL_PRODUTO");
}

// Closes a form that has more rows to come. The carried total and the asterisks must go out before
// Novapagina, and the counters restart after it.
void TDevolucaoPelgravone::FechaPagina() {
    pendente_ = true;
    ++linha_;
    rd_.Imp(linha_, 28, QStringLiteral("A TRANSPORTAR....    ") + FormatFloat(QStringLiteral("##,###,##0.00"), transportado_));
    const QString s6 = QStringLiteral("******"), s16(16, u'*');
    // The closing fields take asterisks here, since the real totals are printed by Ultima on the
    // last form.
    for (int l : {42, 44})
        for (int c : {14, 40, 63, 93, 123}) rd_.Imp(l, c, s6);
    const std::pair<std::pair<int, int>, QString> outros[] = {
        {{47, 6}, s16}, {{47, 82}, QString(3, u'*')}, {{47, 87}, QString(8, u'*')}, {{47, 102}, QString(3, u'*')},
        {{47, 114}, QString(8, u'*')}, {{49, 6}, s16}, {{49, 65}, s16}, {{49, 102}, QString(3, u'*')},
        {{49, 114}, QString(9, u'*')}, {{51, 6}, QString(3, u'*')}, {{51, 28}, QString(5, u'*')},
        {{51, 103}, QString(7, u'*')}, {{51, 127}, QString(7, u'*')}};
    for (const auto& [onde, texto] : outros) rd_.Imp(onde.first, onde.second, texto);
    rd_.Imp(63, 124, numero_);
    rd_.Novapagina();
    Cabecalho(true);
    linha_ = 20;
    naPagina_ = 0;
}

// Fills the closing fields of the last form, and runs even when the return has no items.
void TDevolucaoPelgravone::Ultima() {
    const QString obs = JuntaLinhas(Txt(c_, "OBSERVACAO"));
    for (int p = 0; p < 3 && obs.size() > p * 80; ++p) rd_.Imp(36 + p, 30, obs.mid(p * 80, 80));
    const QString zero = QStringLiteral("0,00");
    rd_.Imp(42, 10, Valor(Num(c_, "BASE_ICMS"), 15));
    rd_.Imp(42, 35, Valor(Num(c_, "IMPOSTO_ICMS"), 15));
    rd_.Imp(42, 72, zero);
    rd_.Imp(42, 99, zero);
    rd_.Imp(42, 114, Valor(Num(c_, "TOTAL_PRODUTOS"), 21));
    rd_.Imp(44, 10, Valor(Num(c_, "FRETE"), 15));
    rd_.Imp(44, 72, zero);
    rd_.Imp(44, 91, Valor(Num(c_, "VALOR_TOTAL_IPI"), 15));
    rd_.Imp(44, 114, Valor(Num(c_, "VALOR_TOTAL"), 21));
    rd_.Imp(47, 2, Txt(c_, "RAZAO_SOCIAL_TRANSPORTADORA"));
    rd_.Imp(47, 81, Txt(c_, "TIPO_FRETE"));
    rd_.Imp(47, 85, Txt(c_, "PLACA_VEICULO"));
    rd_.Imp(47, 107, Txt(c_, "CGC_TRANSPORTADORA"));
    rd_.Imp(49, 2, Txt(c_, "ENDERECO_TRANSPORTADORA"));
    rd_.Imp(49, 64, Txt(c_, "CIDADE_TRANSPORTADORA"));
    rd_.Imp(49, 101, Txt(c_, "UF_TRANSPORTADORA"));
    rd_.Imp(49, 107, Txt(c_, "INSCRICAO_ESTADUAL_TRANSP"));
    const double id = Num(c_, "ID_DEVOLUCAO_CLIENTE");
    {
        auto v = Consulta(SqlVolumes());
        v->ParamByName(QStringLiteral("id_devolucao_cliente")).SetAsFloat(id);
        v->Open();
        rd_.Imp(51, 4, v->Fields()[0]->AsString());
    }
    rd_.Imp(51, 21, Txt(c_, "ESPECIE_VOLUMES"));
    rd_.Imp(51, 103, AlinhaDireita(FormatFloat(QStringLiteral("#,##0.000"), Num(c_, "PESO_BRUTO")), 9));
    rd_.Imp(51, 126, AlinhaDireita(FormatFloat(QStringLiteral("#,##0.000"), Num(c_, "PESO_LIQUIDO")), 9));
    auto n = Consulta(SqlNotasPelgravone());
    n->ParamByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE")).SetAsFloat(id);
    n->Open();
    // The heading appears only when there is a note to list under it.
    if (!n->IsEmpty()) rd_.Imp(53, 23, QStringLiteral("ENTRADA DEVOLUCAO REFERENTE A:"));
    for (int k = 1; k <= 4 && !n->Eof(); ++k, n->Next())
        rd_.Imp(53 + k, 23, QStringLiteral("NOTA FISCAL Nro. ") + Txt(n.get(), "NOTA_SAIDA") + QStringLiteral(" EMITIDA EM: ") +
                                leiaute::Data(n.get(), "DATA_EMISSAO"));
    n->Close();
    rd_.Imp(62, 124, numero_);
}

// The number and document are worked out before the first header, as each form repeats them.
void TDevolucaoPelgravone::Compoe() {
    const Variant controle = BuscaConfiguracao(QStringLiteral("controla_formulario"));
    // Only a setting that is present and equal to 0 puts the entry number on the form; a null or
    // any other value prints 0.
    const bool zero = !VarIsNull(controle) && controle.toDouble() == 0;
    const QString numero = QString::number(zero ? Num(c_, "NOTA_ENTRADA") : 0.0, 'f', 0);
    // The last six digits are kept, so 1234567 prints as 234567.
    numero_ = numero.size() > 6 ? numero.right(6) : numero;
    documento_ = leiaute::NumeroFiscal(Txt(c_, "CGC_CLIENTE"),
                                       Txt(c_, "TIPO_PESSOA") == QLatin1String("J") ? QStringLiteral("J") : QStringLiteral("F"));
    auto itens = Consulta(SqlItensPelgravone());
    itens->ParamByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE")).SetAsFloat(Num(c_, "ID_DEVOLUCAO_CLIENTE"));
    itens->Open();
    Cabecalho(false);
    // The cursor advances before the page test, so Eof tells whether rows remain. A first form
    // closes after 18 counted lines, 21 to 38, with the carried total on 39. Once a carried line
    // has been printed the limit is 17, and with that line the form again ends on 38. A remark on
    // the last item can add one line.
    for (itens->First(); !itens->Eof();) {
        Item(itens.get());
        itens->Next();
        // A full page closes only when rows follow: no page after the last row.
        if (!itens->Eof() && naPagina_ > (transportou_ ? 16 : 17)) FechaPagina();
    }
    Ultima();
    // An invoice in state 'C' is printed but its return is not marked. For the others the mark
    // waits until the whole return is composed, so an exception before that leaves it unmarked.
    if (Txt(c_, "SITUACAO") != QLatin1String("C")) {
        auto marca = Consulta(SqlMarca());
        marca->ParamByName(QStringLiteral("id_devolucao_cliente")).SetAsFloat(Num(c_, "ID_DEVOLUCAO_CLIENTE"));
        marca->ExecSQL();
    }
}

} // namespace

void Impressao_Nota_Devolucao_Pelgravone(TComponent* Owner, TRDprint* RD) {
    // Checked before the query opens or the printer is touched.
    if (!RD) throw Exception(QStringLiteral("Impressora não informada"));
    TRDprint& rd = *RD;
    // The query builder is passed as a function, and AbreCabecalho supplies its flag.
    auto cabecalho = AbreCabecalho(Owner, {}, &SqlCabecalhoPelgravone);
    // Font, spacing and sheet size are set before Abrir opens the job; 66 lines at six an inch
    // make an 11-inch form.
    rd.SetFonteTamanhoPadrao(S12cpp);
    rd.SetTamanhoQteLPP(Seis);
    rd.SetTamanhoQteLinhas(66);
    rd.SetTamanhoQteColunas(140);
    rd.Abrir();
    TQuery* c = cabecalho.get();
    try {
        bool primeira = true;
        for (c->First(); !c->Eof(); c->Next()) {
            // The mark goes before the page break, so dropping a failed return takes its break
            // away too and leaves no blank form.
            rd.MarcaTrabalho();
            if (!primeira) rd.Novapagina();
            primeira = false;
            TDevolucaoPelgravone(rd, c).Compoe();
        }
        c->Close();
    } catch (...) {
        // The return in progress is dropped; those before it print.
        if (rd.Aberto()) {
            // Discarding has to come before Fechar, which sends what remains in the job.
            rd.DescartaDesdeMarca();
            rd.Fechar();
        }
        // The original exception goes on to the caller, and the Fechar below is not reached.
        throw;
    }
    rd.Fechar();
}

} // namespace kaldo
