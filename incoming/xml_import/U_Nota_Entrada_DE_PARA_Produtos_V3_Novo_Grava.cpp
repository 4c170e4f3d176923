// The writes of the mapping screen's save, inside its transaction: the note
// header, its items with their taxes, the items' cost distribution and the
// payable titles.
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "core/U_KALDO_Consultas.h"
#include "platform/db/db.h"
#include "platform/ui/ExtEdits.h"
#include "platform/sys/Clock.h"

#include <cmath>

namespace kaldo {

using namespace vcl;

namespace {

// QUANTIDADE is one parameter bound to two columns, QUANTIDADE and QUANTIDADE_UND, so both start
// out equal. PIS and COFINS likewise share one situation and one base, and differ only in rate and
// value. Discount and accessory expenses are written as literal zeros, so GravaNota has no
// parameter to set for them.
const char* const kSqlInsereItem = R"(INSERT INTO KALDO_MAT.ITEM_ENTRADA
  (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, NUMERO_ITEM, CODIGO_MATERIAL, QUANTIDADE, QUANTIDADE_UND,
   UNIDADE_ENTRADA, VALOR_UNITARIO, VALOR_TOTAL, DESCONTO_NOTA, DESPESAS_ACESSORIAS, CODIGO_NATUREZA_OPERACAO,
   CODIGO_ALMOXARIFADO, SITUACAO_TRIBUTARIA_ICMS, BASE_CALCULO_ICMS, ALIQUOTA_ICMS_NFE, VALOR_ICMS_NFE,
   SITUACAO_TRIBUTARIA_IPI, BASE_CALCULO_IPI, ALIQUOTA_IPI_NFE, VALOR_IPI_NFE,
   SITUACAO_TRIBUTARIA_PIS, BASE_CALCULO_PIS, ALIQUOTA_PERCENTUAL_PIS, VALOR_PIS_NFE,
   SITUACAO_TRIBUTARIA_COFINS, BASE_CALCULO_COFINS, ALIQUOTA_PERCENTUAL_COFINS, VALOR_COFINS_NFE)
VALUES
  (:SEQUENCIAL_ITEM_ENTRADA, :SEQUENCIAL_NOTA_ENTRADA, :NUMERO_ITEM, :CODIGO_MATERIAL, :QUANTIDADE, :QUANTIDADE,
   :UNIDADE_ENTRADA, :VALOR_UNITARIO, :VALOR_TOTAL, 0, 0, :CODIGO_NATUREZA_OPERACAO,
   :CODIGO_ALMOXARIFADO, :SITUACAO_TRIBUTARIA_ICMS, :BASE_CALCULO_ICMS, :ALIQUOTA_ICMS, :VALOR_ICMS,
   :SITUACAO_TRIBUTARIA_IPI, :BASE_CALCULO_IPI, :ALIQUOTA_IPI, :VALOR_IPI,
   :SITUACAO_TRIBUTARIA_PIS_COFINS, :BASE_CALCULO_PIS_COFINS, :ALIQUOTA_PIS, :VALOR_PIS,
   :SITUACAO_TRIBUTARIA_PIS_COFINS, :BASE_CALCULO_PIS_COFINS, :ALIQUOTA_COFINS, :VALOR_COFINS))";

// The rows hang from the note, material and warehouse, not from an item's sequence, so they need
// the note number but none of the item keys drawn in the loop before.
const char* const kSqlInsereDistribuicaoCusto = R"(INSERT INTO KALDO_MAT.OBJETO_CUSTO_ITEM_ENTRADA
  (ID_OBJETO_CUSTO_ITEM_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_OBJETO_CUSTO,
   CODIGO_EMPENHO, VALOR)
VALUES
  (:ID_OBJETO_CUSTO_ITEM_ENTRADA, :CODIGO_MATERIAL, :CODIGO_ALMOXARIFADO, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_OBJETO_CUSTO,
   :CODIGO_EMPENHO, :VALOR))";

// The single DATA_VENCIMENTO parameter fills both the original and the current due date, so a new
// title starts with the two equal.
const char* const kSqlTituloPagar = R"(INSERT INTO KALDO_FIN.TITULO_PAGAR
  (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR,
   NUMERO_TITULO, ORIGEM, CODIGO_EMPRESA, SEQUENCIAL_NOTA_ENTRADA)
VALUES
  (:SEQUENCIAL_TITULO_PAGAR, :CODIGO_FORNECEDOR, :DATA_EMISSAO, :DATA_VENCIMENTO, :DATA_VENCIMENTO, :VALOR,
   :NUMERO_TITULO, 'M', :CODIGO_EMPRESA, :SEQUENCIAL_NOTA_ENTRADA))";

// Rounds to two decimals, halves away from zero: 10.126 becomes 1012.6, then 1013, then 10.13, and
// -10.126 gives -10.13.
double Cents(double v) { return std::round(v * 100.0) / 100.0; }

double Amount(const QString& texto) { return texto.trimmed().isEmpty() ? 0 : texto.trimmed().toDouble(); }

// Unlike Amount, blank text becomes NULL here, which keeps "no code given" apart from code 0. The
// value is bound as a number, so leading zeros are lost: "020" is stored as 20.
void Numerico(TParam& p, const QString& texto) {
    if (texto.trimmed().isEmpty())
        p.Clear();
    else
        p.SetAsFloat(texto.trimmed().toDouble());
}

} // namespace

// The header goes first because the number it returns links the items, the cost distribution and
// the titles to the note. An exception at any step leaves through the caller with the earlier
// inserts already executed, so this must run inside a transaction that the caller rolls back.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::GravaNota() {
    const double nota = gravaCabecalhoNotaImportada();
    const double total = Amount(ValorTotal);
    // The sort comes before the numbering below, so NUMERO_ITEM follows the order of the mapped
    // materials, and lines of the same material get neighbouring numbers.
    RxMemoryData->SortOnFields(QStringLiteral("ProdutoPara"));
    gravaMaterialFornecedor();
    gravaConversoesEMemorias();
    int numero = 0;
    TRxMemoryData* l = RxMemoryData;
    // v and t read whatever record l stands on at the moment of the call, so they are meaningful
    // only inside the walk and must not be used after the cursor has moved on.
    auto v = [&](const char* c) { return l->FieldByName(QString::fromLatin1(c))->AsFloat(); };
    auto t = [&](const char* c) { return l->FieldByName(QString::fromLatin1(c))->AsString(); };
    for (l->First(); !l->Eof(); l->Next()) {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QString::fromUtf8(kSqlInsereItem));
        const double quantidade = v("ProdutoQtde"), valor = v("ProdutoValor");
        q.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).SetAsFloat(ProximoSequencial(QStringLiteral("KALDO_MAT.SQ_ITEM_ENTRADA")));
        q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(nota);
        q.ParamByName(QStringLiteral("NUMERO_ITEM")).SetAsInteger(++numero);
        Numerico(q.ParamByName(QStringLiteral("CODIGO_MATERIAL")), t("ProdutoPara"));
        q.ParamByName(QStringLiteral("QUANTIDADE")).SetAsFloat(quantidade);
        q.ParamByName(QStringLiteral("UNIDADE_ENTRADA")).SetAsString(t("UnidadeMedida"));
        // The unit price is derived from the line's value and is not rounded: 150 over 4 units
        // gives 37.5. A zero quantity gives a price of 0 instead of a division by zero.
        q.ParamByName(QStringLiteral("VALOR_UNITARIO")).SetAsFloat(quantidade != 0 ? valor / quantidade : 0);
        q.ParamByName(QStringLiteral("VALOR_TOTAL")).SetAsFloat(valor);
        Numerico(q.ParamByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")), t("CfopPara"));
        // A warehouse of 0 stands for none chosen and is stored as NULL. The distribution rows
        // below follow the same rule, so both tables agree for a material.
        if (v("CodigoAlmoxarifado") != 0)
            q.ParamByName(QStringLiteral("CODIGO_ALMOXARIFADO")).SetAsFloat(v("CodigoAlmoxarifado"));
        else
            q.ParamByName(QStringLiteral("CODIGO_ALMOXARIFADO")).Clear();
        Numerico(q.ParamByName(QStringLiteral("SITUACAO_TRIBUTARIA_ICMS")), t("IcmsPara"));
        // A CT-e's ICMS base is the note total; with a rate its value follows from it.
        const double aliquotaIcms = v("AliquotaIcms");
        q.ParamByName(QStringLiteral("BASE_CALCULO_ICMS")).SetAsFloat(total);
        q.ParamByName(QStringLiteral("ALIQUOTA_ICMS")).SetAsFloat(aliquotaIcms);
        // With a total of 1000 and a rate of 12 the value is 120.00. Without a rate the amount
        // already held by the line is kept.
        q.ParamByName(QStringLiteral("VALOR_ICMS")).SetAsFloat(aliquotaIcms > 0 ? Cents(total * aliquotaIcms / 100.0) : v("ValorIcms"));
        Numerico(q.ParamByName(QStringLiteral("SITUACAO_TRIBUTARIA_IPI")), t("IpiPara"));
        q.ParamByName(QStringLiteral("BASE_CALCULO_IPI")).SetAsFloat(0);
        q.ParamByName(QStringLiteral("ALIQUOTA_IPI")).SetAsFloat(v("AliquotaIPI"));
        q.ParamByName(QStringLiteral("VALOR_IPI")).SetAsFloat(0);
        Numerico(q.ParamByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS_COFINS")), t("CofinsPara"));
        const double pis = v("AliquotaPis"), cofins = v("AliquotaCofins");
        // One nonzero rate is enough to give the shared base. For a line of 200 with PIS 1.65 and
        // COFINS 7.6 the base is 200 and the values are 3.30 and 15.20; with both rates at 0 the
        // base is 0 too.
        q.ParamByName(QStringLiteral("BASE_CALCULO_PIS_COFINS")).SetAsFloat(pis != 0 || cofins != 0 ? valor : 0);
        q.ParamByName(QStringLiteral("ALIQUOTA_PIS")).SetAsFloat(pis);
        q.ParamByName(QStringLiteral("VALOR_PIS")).SetAsFloat(Cents(valor * pis / 100.0));
        q.ParamByName(QStringLiteral("ALIQUOTA_COFINS")).SetAsFloat(cofins);
        q.ParamByName(QStringLiteral("VALOR_COFINS")).SetAsFloat(Cents(valor * cofins / 100.0));
        q.ExecSQL();
    }
    TRxMemoryData* d = RxMDistribuicaoCusto;
    for (d->First(); !d->Eof(); d->Next()) {
        auto dv = [&](const char* c) { return d->FieldByName(QString::fromLatin1(c))->AsFloat(); };
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QString::fromUtf8(kSqlInsereDistribuicaoCusto));
        q.ParamByName(QStringLiteral("ID_OBJETO_CUSTO_ITEM_ENTRADA"))
            .SetAsFloat(ProximoSequencial(QStringLiteral("KALDO_MAT.SQ_OBJETO_CUSTO_ITEM_ENTRADA")));
        Numerico(q.ParamByName(QStringLiteral("CODIGO_MATERIAL")), d->FieldByName(QStringLiteral("ProdutoPara"))->AsString());
        if (dv("CodigoAlmoxarifado") != 0)
            q.ParamByName(QStringLiteral("CODIGO_ALMOXARIFADO")).SetAsFloat(dv("CodigoAlmoxarifado"));
        else
            q.ParamByName(QStringLiteral("CODIGO_ALMOXARIFADO")).Clear();
        q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(nota);
        // The cost object is held as text; blank or non-numeric text becomes 0 through Amount, and
        // anything not above 0 is stored as NULL.
        const double objeto = Amount(d->FieldByName(QStringLiteral("CodigoObjetoCusto"))->AsString());
        if (objeto > 0)
            q.ParamByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).SetAsFloat(objeto);
        else
            q.ParamByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Clear();
        q.ParamByName(QStringLiteral("CODIGO_EMPENHO")).SetAsFloat(dv("CodigoContaContabil"));
        q.ParamByName(QStringLiteral("VALOR")).SetAsFloat(dv("Valor"));
        q.ExecSQL();
    }
    // Titles in due-date order, numbered from 1 in that order.
    struct TTitulo {
        double Fornecedor, Valor;
        TDateTime Vencimento;
    };
    // The titles are copied to a list so they can be sorted by date while RxMTitulos keeps its own
    // order.
    QList<TTitulo> titulos;
    for (RxMTitulos->First(); !RxMTitulos->Eof(); RxMTitulos->Next())
        titulos << TTitulo{RxMTitulos->FieldByName(QStringLiteral("Fornecedor"))->AsFloat(),
                           RxMTitulos->FieldByName(QStringLiteral("Valor"))->AsFloat(),
                           RxMTitulos->FieldByName(QStringLiteral("DataVencimento"))->AsDateTime()};
    // The stable sort keeps titles due on the same moment in their dataset order. Three titles due
    // on the 30th, the 15th and the 30th are numbered 2, 1 and 3.
    std::stable_sort(titulos.begin(), titulos.end(),
                     [](const TTitulo& a, const TTitulo& b) { return a.Vencimento < b.Vencimento; });
    int posicao = 0;
    // Inside this loop t is the title and hides the field-reading lambda of the same name.
    for (const TTitulo& t : titulos) {
        ++posicao;
        // The active state belongs to the entity, so the supplier's code is first turned into its
        // entity id. The check is made for each title because each carries its own supplier; a
        // note without titles is not checked here.
        const Variant entidade = BuscaValorCampo(QStringLiteral("kaldo_mat.fornecedor"), QStringLiteral("id_entidade"),
                                                 QStringLiteral("codigo_fornecedor"), t.Fornecedor);
        // By now the header, the items and any earlier titles have been inserted, so refusing here
        // relies on the caller's rollback to take them back.
        if (!EntidadeAtiva(entidade.toDouble()))
            throw Exception(QStringLiteral(" - Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QString::fromUtf8(kSqlTituloPagar));
        q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetAsFloat(ProximoSequencial(QStringLiteral("KALDO_FIN.SQ_TITULO_PAGAR")));
        q.ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetAsFloat(t.Fornecedor);
        q.ParamByName(QStringLiteral("DATA_EMISSAO")).SetAsDate(DateOf(edt_Data->Date()));
        q.ParamByName(QStringLiteral("DATA_VENCIMENTO")).SetAsDate(DateOf(t.Vencimento));
        q.ParamByName(QStringLiteral("VALOR")).SetAsFloat(t.Valor);
        // The suffix is the position in due-date order: the second title of note 1234 is "1234-2".
        // A single title still gets "-1".
        q.ParamByName(QStringLiteral("NUMERO_TITULO")).SetAsString(NumeroNota + QLatin1Char('-') + QString::number(posicao));
        q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(CodigoEmpresa);
        q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(nota);
        q.ExecSQL();
    }
    // Set last, so a save that threw part of the way never leaves its note number in the member.
    SequencialNotaEntrada = nota;
}

} // namespace kaldo
