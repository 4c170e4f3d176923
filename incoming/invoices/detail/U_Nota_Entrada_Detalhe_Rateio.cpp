// The apportionment of an incoming note's discount and accessory expenses
// over its items: the recomputation after a header change, the rounding rest
// on the largest item and its cost distribution, the corrected unit values,
// and the check that every item's distribution adds up to its net value.
#include "core/U_KALDO.h"
#include "core/U_KALDO_Regras.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

namespace {

constexpr const char* kTributacaoManual = "SELECT /*PRG #1754*/ MAX(COALESCE(tributacao_alterada_manual, 0)) MAXIMO,"
                                          " COUNT(tributacao_alterada_manual) QUANTOS FROM KALDO_MAT.ITEM_ENTRADA"
                                          " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA";

// COALESCE makes a note without items, or without item discounts, give 0. RecalculaRateioItens
// reads that 0 as leave to share out the header's discount.
constexpr const char* kDescontoItens = "SELECT /*PRG #1754*/ COALESCE(SUM(valor_desconto_item), 0) DESCONTO FROM KALDO_MAT.ITEM_ENTRADA"
                                       " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA";

// The expense share is written to both despesas_acessorias and acrescimo_nota. kMaiorItem measures
// the rest on the second while the distribution is compared with the first, so the two must change
// together. The update also resets the manual-taxation mark and the release flags, so earlier
// manual choices do not survive a recomputation.
constexpr const char* kAtualizaItem = R"(UPDATE /*PRG #1754*/ KALDO_MAT.ITEM_ENTRADA
   SET despesas_acessorias = :RATEIO_DESPESAS, acrescimo_nota = :RATEIO_DESPESAS, icms = :ICMS, reducao_icms = :REDUCAO_ICMS,
       base_calculo_icms = :BASE_CALCULO_ICMS, valor_icms_nfe = :VALOR_ICMS_NFE, tributacao_alterada_manual = 0,
       desconto_nota = :RATEIO_DESCONTO, liberado_valor_icms_nfe = 0, liberado_valor_ipi_nfe = 0,
       liberado_valor_pis_nfe = 0, liberado_valor_cofins_nfe = 0, liberado_valor_iss = 0
 WHERE sequencial_item_entrada = :SEQUENCIAL_ITEM_ENTRADA)";

// A database function called through a select, so it has to be opened with Abre rather than run
// with Executa. It takes the values before and after the change, which the caller must supply.
constexpr const char* kDistribuicaoFinanc =
    "SELECT kaldo_mat_pkg_item_entrada.atualizar_distribuicao_financ(:SEQUENCIAL_ITEM_ENTRADA, :OLD_DESCONTO_NOTA,"
    " :OLD_DESPESAS_ACESSORIAS, :NEW_DESCONTO_NOTA, :NEW_DESPESAS_ACESSORIAS)";

// The largest item, when the items add up to the note's products and
// services and there is a discount or expenses to share.
constexpr const char* kMaiorItem = R"(SELECT /*PRG #1754*/ X.SEQUENCIAL_ITEM_ENTRADA,
       :DESCONTOS - X.SOMA_DESCONTO DIFERENCA_DESCONTO, :DESPESAS - X.SOMA_ACRESCIMO DIFERENCA_DESPESAS_ACESSORIAS
  FROM (SELECT I.SEQUENCIAL_ITEM_ENTRADA, I.VALOR_TOTAL,
               SUM(COALESCE(I.ACRESCIMO_NOTA, 0)) OVER () SOMA_ACRESCIMO,
               SUM(COALESCE(I.DESCONTO_NOTA, 0)) OVER () SOMA_DESCONTO,
               SUM(COALESCE(I.VALOR_TOTAL, 0)) OVER () SOMA_ITENS,
               COALESCE(N.TOTAL_PRODUTOS, 0) + COALESCE(N.VALOR_SERVICO, 0) TOTAL_NOTA
          FROM KALDO_MAT.ITEM_ENTRADA I
          JOIN KALDO_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA
         WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA) X
 WHERE X.TOTAL_NOTA = X.SOMA_ITENS
   AND (:DESCONTOS > 0 OR :DESPESAS > 0)
 ORDER BY X.VALOR_TOTAL DESC
 LIMIT 1)";

// Adds the rest to what the item already has; the difference may be negative when the rounded
// shares exceed the total. COALESCE is needed because NULL plus a number stays NULL and the rest
// would be lost.
constexpr const char* kAjustaItem = R"(UPDATE /*PRG #1754*/ KALDO_MAT.ITEM_ENTRADA
   SET desconto_nota = COALESCE(desconto_nota, 0) + :DIFERENCA_DESCONTO,
       acrescimo_nota = COALESCE(acrescimo_nota, 0) + :DIFERENCA_DESPESAS,
       despesas_acessorias = COALESCE(despesas_acessorias, 0) + :DIFERENCA_DESPESAS
 WHERE sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA AND sequencial_item_entrada = :SEQUENCIAL_ITEM_ENTRADA)";

// Compares an item with the sum of its cost distribution, found by note, material and warehouse.
// IS NOT DISTINCT FROM pairs an item without a warehouse with rows that have none either, which a
// plain equals would drop. MAX picks a single distribution row to receive the difference.
constexpr const char* kDiferencaObjeto = R"(SELECT /*PRG #1754*/
       COALESCE(I.VALOR_TOTAL, 0) + COALESCE(I.DESPESAS_ACESSORIAS, 0) - COALESCE(I.DESCONTO_NOTA, 0)
         + COALESCE(I.VALOR_ICMS_ST_RETIDO, 0) - SUM(O.VALOR) DIFERENCA,
       MAX(O.ID_OBJETO_CUSTO_ITEM_ENTRADA) ID_OBJETO_CUSTO_ITEM_ENTRADA
  FROM KALDO_MAT.ITEM_ENTRADA I
  JOIN KALDO_MAT.OBJETO_CUSTO_ITEM_ENTRADA O ON O.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA
                                            AND O.CODIGO_MATERIAL = I.CODIGO_MATERIAL
                                            AND O.CODIGO_ALMOXARIFADO IS NOT DISTINCT FROM I.CODIGO_ALMOXARIFADO
 WHERE I.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
 GROUP BY I.VALOR_TOTAL, I.DESPESAS_ACESSORIAS, I.DESCONTO_NOTA, I.VALOR_ICMS_ST_RETIDO
HAVING COALESCE(I.VALOR_TOTAL, 0) + COALESCE(I.DESPESAS_ACESSORIAS, 0) - COALESCE(I.DESCONTO_NOTA, 0) <> SUM(O.VALOR))";

constexpr const char* kAjustaObjeto = "UPDATE /*PRG #1754*/ KALDO_MAT.OBJETO_CUSTO_ITEM_ENTRADA SET valor = valor + :DIFERENCA"
                                      " WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = :ID_OBJETO_CUSTO_ITEM_ENTRADA";

// A quantity of 0 or NULL divides by 1, which avoids a division by zero. If the function returns
// 120, an item with 12 units gets 10 and one without a quantity keeps 120.
constexpr const char* kItemNota = R"(SELECT /*PRG #1754*/ I.SEQUENCIAL_ITEM_ENTRADA,
       KALDO_MAT.CALCULA_VALOR_UNITARIO(I.SEQUENCIAL_NOTA_ENTRADA, I.CODIGO_MATERIAL, :DESCONTOS, :TOTAL_PRODUTOS)
         / CASE WHEN COALESCE(I.QUANTIDADE_UND, 0) = 0 THEN 1 ELSE I.QUANTIDADE_UND END VALOR_UNITARIO_CORRIGIDO
  FROM KALDO_MAT.ITEM_ENTRADA I
 WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY I.SEQUENCIAL_ITEM_ENTRADA)";

constexpr const char* kValorUnitario = "UPDATE /*PRG #1754*/ KALDO_MAT.ITEM_ENTRADA SET VALOR_UNITARIO = :VALOR_UNITARIO"
                                       " WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA";

constexpr const char* kObjetoCustoCategoria = "SELECT /*PRG #1754*/ COALESCE(OBJETO_CUSTO_ITEM_NOTA_ENTRADA, 0) OBJETO_CUSTO"
                                              " FROM KALDO_MAT.CATEGORIA_NOTA_ENTRADA"
                                              " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA";

// Having no GROUP BY, the select returns one row even when nothing was distributed, with NULL as
// the sum. The cast gives the parameter a type when the warehouse is bound as NULL.
constexpr const char* kDistribuidoItem = R"(SELECT /*PRG #1754*/ SUM(O.VALOR) VALOR
  FROM KALDO_MAT.OBJETO_CUSTO_ITEM_ENTRADA O
 WHERE O.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND O.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND O.CODIGO_ALMOXARIFADO IS NOT DISTINCT FROM CAST(:CODIGO_ALMOXARIFADO AS numeric))";

// A statement of the screen on the shared connection; `abre` for a select.
struct Comando {
    // The query lives inside the object, so an unnamed Comando chained up to Executa is released
    // at the end of that statement.
    TQuery q;
    explicit Comando(const char* texto) {
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QString::fromUtf8(texto));
    }
    // Returns the object itself so that parameters can be chained before Abre or Executa.
    Comando& Num(const char* nome, double v) {
        q.ParamByName(QString::fromLatin1(nome)).SetAsFloat(v);
        return *this;
    }
    // Binds a value that may be missing: a null or invalid variant clears the parameter, so the
    // database receives NULL and not 0. Other values go through a double, so this suits numeric
    // columns only.
    Comando& Var(const char* nome, const Variant& v) {
        if (VarIsNull(v) || !v.isValid()) q.ParamByName(QString::fromLatin1(nome)).Clear();
        else q.ParamByName(QString::fromLatin1(nome)).SetAsFloat(v.toDouble());
        return *this;
    }
    // The reference points into this object. A caller that reads the result in later statements
    // must keep the Comando in a named variable, as the methods below do.
    TQuery& Abre() {
        q.Open();
        return q;
    }
    void Executa() { q.ExecSQL(); }
};

// A NULL field reads as 0 through AsFloat; where that difference matters, the callers take the
// field's Value and bind it with Var.
double Numero(TDataSet* ds, const char* campo) { return ds->FieldByName(QString::fromLatin1(campo))->AsFloat(); }

} // namespace

// The checks before it are the header's RecalculaImpostoItens.
// The recomputation, item by item, each statement ending with its commit.
void TF_Nota_Entrada_Detalhe_Novo::RecalculaRateioItens() {
    TDataSet* n = Nota();
    const double nota = ChaveNota();
    TDatabase* db = Q_Item_Entrada->Database();
    // Reopened with the current key so that the loop starts from the items as stored, not from
    // what the screen last loaded.
    Q_Item_Entrada->Close();
    Q_Item_Entrada->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(nota);
    Q_Item_Entrada->Open();
    // The header's discount is shared out only when the items carry no discount of their own;
    // otherwise it stays 0 for the calculation, so that the two are not both counted.
    double descontoNota = 0;
    {
        Comando c(kDescontoItens);
        if (c.Num("SEQUENCIAL_NOTA_ENTRADA", nota).Abre().FieldByName(QStringLiteral("DESCONTO"))->AsFloat() == 0)
            descontoNota = Numero(n, "DESCONTOS");
    }
    TDataSet* i = Q_Item_Entrada;
    for (i->First(); !i->Eof(); i->Next()) {
        double aliquota = Numero(i, "ICMS");
        double reducao = Numero(i, "REDUCAO_ICMS");
        // Kept as a Variant so that a missing base can stay NULL up to the update instead of
        // becoming 0.
        Variant base = i->FieldByName(QStringLiteral("BASE_CALCULO_ICMS"))->Value();
        double valorIcms = Numero(i, "VALOR_ICMS_NFE");
        double rateioDespesas = 0, rateioDesconto = 0;
        ValoresItemEntrada v;
        v.NaoConsideraDesconto = Numero(i, "NAO_CONSIDERA_DESCONTO");
        v.SequencialItem = Numero(i, "SEQUENCIAL_ITEM_ENTRADA");
        v.SequencialNota = nota;
        v.CalculaImposto = 1;
        v.AtualizaBase = 1;
        // The tax and the two shares are passed by address and come back in these local variables,
        // which the update below then saves. They are declared inside the loop, so one item's
        // result does not leak into the next.
        v.ValorImposto = &valorIcms;
        v.RateioDespesas = &rateioDespesas;
        v.RateioDesconto = &rateioDesconto;
        v.TipoTributacao = Numero(i, "CODIGO_TIPO_TRIBUTACAO");
        // The IPI value counts towards the calculation only for an item flagged to include it in
        // the ICMS base; otherwise 0 is passed.
        v.ValorIPIBase = i->FieldByName(QStringLiteral("DESTACA_IPI_BASE_CALCULO_ICMS"))->AsInteger() == 1 ? Numero(i, "VALOR_IPI") : 0;
        v.ValorFrete = Numero(i, "VALOR_FRETE");
        v.DespesasNota = Numero(n, "DESPESAS_ACESSORIAS");
        // Products plus services is the total the shares are measured against, the same sum
        // kMaiorItem later compares with the items.
        v.TotalNota = Numero(n, "TOTAL_PRODUTOS") + Numero(n, "VALOR_SERVICO");
        v.ValorItem = Numero(i, "VALOR_MERCADORIA");
        v.DescontosNota = descontoNota;
        CalculaValoresItemEntrada(aliquota, reducao, base, v);
        Comando(kAtualizaItem)
            .Num("RATEIO_DESPESAS", rateioDespesas)
            .Num("ICMS", aliquota)
            .Num("REDUCAO_ICMS", reducao)
            .Var("BASE_CALCULO_ICMS", base)
            .Num("VALOR_ICMS_NFE", valorIcms)
            .Num("RATEIO_DESCONTO", rateioDesconto)
            .Num("SEQUENCIAL_ITEM_ENTRADA", v.SequencialItem)
            .Executa();
        // Items handled so far stay committed if a later one fails. A new run reads them again and
        // recomputes the whole note from the header.
        db->CommitPoint();
        Comando(kDistribuicaoFinanc)
            .Num("SEQUENCIAL_ITEM_ENTRADA", v.SequencialItem)
            .Num("OLD_DESCONTO_NOTA", Numero(i, "DESCONTO_NOTA"))
            .Num("OLD_DESPESAS_ACESSORIAS", Numero(i, "DESPESAS_ACESSORIAS"))
            .Num("NEW_DESCONTO_NOTA", rateioDesconto)
            .Num("NEW_DESPESAS_ACESSORIAS", rateioDespesas)
            .Abre();
        db->CommitPoint();
    }
    // Has to follow the loop, because the rest is known only when every item has its new share.
    AjustaDiferencaRateio(Numero(n, "DESCONTOS"), Numero(n, "DESPESAS_ACESSORIAS"), nota);
    // Reopened so that the taxation step and the screen see the stored shares and the adjusted
    // item, not the rows loaded before the loop.
    Q_Item_Entrada->Close();
    Q_Item_Entrada->Open();
    b_gera_tributacaoClick(b_gera_tributacao);
    // Brought into line last: an exception in any step above leaves the old totals untouched.
    old_total_produtos = new_total_produtos;
    old_descontos = new_descontos;
    old_despesas_acessorias = new_despesas_acessorias;
}

void TF_Nota_Entrada_Detalhe_Novo::AjustaDiferencaRateio(double descontos, double despesas, double nota) {
    TDatabase* db = Q_Item_Entrada->Database();
    // Stays 0 when there is no rest to place; the distribution query below then looks for key 0
    // instead of a real item.
    double item = 0;
    {
        Comando c(kMaiorItem);
        TQuery& q = c.Num("DESCONTOS", descontos).Num("DESPESAS", despesas).Num("SEQUENCIAL_NOTA_ENTRADA", nota).Abre();
        if (!q.IsEmpty()) {
            const double dd = q.FieldByName(QStringLiteral("DIFERENCA_DESCONTO"))->AsFloat();
            const double de = q.FieldByName(QStringLiteral("DIFERENCA_DESPESAS_ACESSORIAS"))->AsFloat();
            if (dd != 0 || de != 0) {
                item = q.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"))->AsFloat();
                Comando(kAjustaItem)
                    .Num("DIFERENCA_DESCONTO", dd)
                    .Num("DIFERENCA_DESPESAS", de)
                    .Num("SEQUENCIAL_NOTA_ENTRADA", nota)
                    .Num("SEQUENCIAL_ITEM_ENTRADA", item)
                    .Executa();
                db->CommitPoint();
            }
        }
    }
    {
        // Runs after the item's own adjustment, so the distribution is measured against the
        // corrected discount and expenses.
        Comando c(kDiferencaObjeto);
        TQuery& q = c.Num("SEQUENCIAL_ITEM_ENTRADA", item).Abre();
        if (!q.IsEmpty() && q.FieldByName(QStringLiteral("DIFERENCA"))->AsFloat() != 0) {
            Comando(kAjustaObjeto)
                .Num("DIFERENCA", q.FieldByName(QStringLiteral("DIFERENCA"))->AsFloat())
                .Num("ID_OBJETO_CUSTO_ITEM_ENTRADA", q.FieldByName(QStringLiteral("ID_OBJETO_CUSTO_ITEM_ENTRADA"))->AsFloat())
                .Executa();
            db->CommitPoint();
        }
    }
    TDataSet* n = Nota();
    // Unit values are rewritten only for a note with a discount. The amount is read from the
    // header again here, not taken from the parameter.
    if (Numero(n, "DESCONTOS") > 0) {
        // Created on first use, owned by the form and kept, so later calls only change the
        // parameters.
        if (!Q_ItemNota) {
            Q_ItemNota = Make<TQuery>(this, QStringLiteral("Q_ItemNota"));
            Q_ItemNota->SetDatabaseName(QStringLiteral("Data_Base"));
            Q_ItemNota->SQL().SetText(QString::fromUtf8(kItemNota));
        }
        Q_ItemNota->Close();
        Q_ItemNota->ParamByName(QStringLiteral("DESCONTOS")).SetAsFloat(Numero(n, "DESCONTOS"));
        Q_ItemNota->ParamByName(QStringLiteral("TOTAL_PRODUTOS")).SetAsFloat(Numero(n, "TOTAL_PRODUTOS"));
        Q_ItemNota->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(nota);
        Q_ItemNota->Open();
        // Plain updates: the next commit on the connection makes them permanent.
        for (Q_ItemNota->First(); !Q_ItemNota->Eof(); Q_ItemNota->Next())
            Comando(kValorUnitario)
                .Var("VALOR_UNITARIO", Q_ItemNota->FieldByName(QStringLiteral("VALOR_UNITARIO_CORRIGIDO"))->Value())
                .Num("SEQUENCIAL_ITEM_ENTRADA", Numero(Q_ItemNota, "SEQUENCIAL_ITEM_ENTRADA"))
                .Executa();
    }
}

// Checks each item's cost distribution against its net value and gathers the differing material
// codes, so the user gets one message for the whole note. It walks Q_Item_Entrada itself, which
// must be open, and so moves the screen's current row.
void TF_Nota_Entrada_Detalhe_Novo::verificaDivergenciaRateioItem() {
    TDataSet* n = Nota();
    TDataSet* i = Q_Item_Entrada;
    QStringList divergentes;
    const QString formato = QStringLiteral("##,###,###,##0.00");
    for (i->First(); !i->Eof(); i->Next()) {
        Comando cat(kObjetoCustoCategoria);
        const bool porItem =
            cat.Num("SEQUENCIAL_CATEGORIA_ENTRADA", Numero(n, "SEQUENCIAL_CATEGORIA_ENTRADA")).Abre().FieldByName(QStringLiteral("OBJETO_CUSTO"))->AsInteger() == 1;
        // Unless the category asks for cost objects on its items, only items of direct application
        // are checked; the others are skipped.
        if (!porItem && i->FieldByName(QStringLiteral("APLICACAO_DIRETA"))->AsInteger() != 1) continue;
        const double total = Numero(i, "VALOR_TOTAL");
        QString esperado;
        if (total != 0) {
            // The item's discount is deducted only if the note has a discount and a positive
            // total. For a total of 100.00, discount 3.33, freight 5.00 and expenses 2.00, the net
            // is 103.67; with no discount on the note it is 107.00.
            const bool semDesconto = !(Numero(n, "Descontos") > 0) || !(Numero(n, "Total_produtos") + Numero(n, "valor_servico") > 0);
            const double liquido = (semDesconto ? total : total - Numero(i, "DESCONTO_NOTA")) + Numero(i, "VALOR_FRETE") +
                                   Numero(i, "DESPESAS_ACESSORIAS");
            esperado = FormatFloat(formato, liquido);
        }
        Comando dist(kDistribuidoItem);
        TQuery& q = dist.Num("SEQUENCIAL_NOTA_ENTRADA", Numero(i, "SEQUENCIAL_NOTA_ENTRADA"))
                        .Num("CODIGO_MATERIAL", Numero(i, "CODIGO_MATERIAL"))
                        .Var("CODIGO_ALMOXARIFADO", i->FieldByName(QStringLiteral("CODIGO_ALMOXARIFADO"))->Value())
                        .Abre();
        // Both sides are compared as text with two decimals, so differences below a cent, such as
        // 103.6701 against 103.67, do not count. An item without distribution rows has a NULL sum,
        // which reads as 0.
        const QString distribuido = FormatFloat(formato, q.FieldByName(QStringLiteral("VALOR"))->AsFloat());
        if (esperado != distribuido) divergentes << i->FieldByName(QStringLiteral("codigo_material"))->AsString();
    }
    // Leaves the cursor on the first item whether or not a difference was found, and before the
    // message is shown.
    i->First();
    if (!divergentes.isEmpty()) {
        MessageDlg(QStringLiteral("Existem os itens (") + divergentes.join(u',') +
                       QString::fromUtf8(") com divergência de rateio de custo. Necessário ajustar antes de adicionar os títulos a pagar!"),
                   mtInformation, TMsgDlgButtons() << mbOK);
        // Raises the silent abort after the message, so the caller's remaining steps do not run
        // unless it catches the exception.
        Abort();
    }
}

} // namespace kaldo
