// The version-2 mapping screen's header handlers, its searches, the DANFE,
// the tax-rule viewer and the divergence report.
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"

#include "core/U_KALDO_Consultas.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "forms/base/C_PesquisaGlobal5Binds.h"
#include "forms/base/U_Preview.h"
#include "incoming/xml_import/U_Danfe_Nota_Entrada.h"
#include "incoming/xml_import/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "incoming/xml_import/U_Relatorio_Divergencia_XML.h"
#include "platform/db/db.h"
#include "platform/print/Report.h"
#include "platform/sys/Clock.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"


#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

using Valores = std::vector<std::pair<QString, Variant>>;

// Hands back an open query that the caller owns; it closes when the pointer goes out of scope. A
// name the statement does not contain is skipped, so one value list may serve statements that use
// just part of it. The values must be set before Open, because they decide the rows.
std::unique_ptr<TQuery> Abre(const QString& sql, const Valores& valores) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(sql);
    for (const auto& [nome, valor] : valores)
        if (TParam* p = q->Params().FindParam(nome)) p->SetValue(valor);
    q->Open();
    return q;
}

// Reads with a decimal point whatever the locale: "120" gives 120, while "12,5", a blank or any
// other unreadable text gives 0. Callers bind that 0 as a material code, so a line without a
// product searches for material 0 instead of raising.
double Codigo(const QString& texto) {
    bool ok = false;
    const double v = texto.trimmed().toDouble(&ok);
    return ok ? v : 0;
}

// The memo's orders, one "year/number" a line, as one text to bind.
QString Ordens(TMemo* memo) {
    // Blank lines are dropped, while order and repeats stay. The line feed that joins them is the
    // separator the statements pass to string_to_array: "2024/15" and "2024/18" travel as one
    // parameter and come apart again as two elements. An empty result means no orders, which
    // abrePesquisa tests before it picks a statement.
    QStringList ordens;
    for (const QString& l : memo->Lines()->ToStringList())
        if (!l.trimmed().isEmpty()) ordens << l.trimmed();
    return ordens.join(QLatin1Char('\n'));
}

// A category text as the integer it reads as (0 when it is none).
int Categoria(const QString& texto) {
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    return ok ? v : 0;
}

} // namespace

// The hint stays up until there is both a date and a category above zero. The category is not
// looked up here, so an unregistered number also hides it; edt_CategoriaEntradaExit does the
// lookup.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::AtualizaDicaPreenchimento() {
    lbPreenchimento->SetVisible(edt_Data->IsEmpty() || Categoria(edt_CategoriaEntrada->Text()) <= 0);
}

// Typing just refreshes the hint; the lookup and the building of lines wait for the exit handler,
// so a half-typed category never builds anything.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::edt_CategoriaEntradaChange(TObject*) { AtualizaDicaPreenchimento(); }
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::edt_DataPropertiesChange(TObject*) { AtualizaDicaPreenchimento(); }

// A configured start date must take effect whenever the entry date moves.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::edt_DataPropertiesEditValueChanged(TObject*) {
    AtualizaDicaPreenchimento();
    // Same order as in edt_CategoriaEntradaExit: the automatic-tax decision first, then the grid
    // columns.
    HabilitaDesabilitaImpostoEntradaAutomatico();
    HabilitaDesabilitaColunasImpostoAuto();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::edt_CategoriaEntradaKeyDown(TObject*, Word& Key, TShiftState) {
    // The button is passed as sender because b_PesquisaClick ignores a call from anything else.
    if (Key == VK_F3) b_PesquisaClick(b_Pesquisa);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::b_PesquisaClick(TObject* Sender) {
    if (Sender != b_Pesquisa) return;
    const QString escolha = executaPesquisa(
        QStringLiteral("Select sequencial_categoria_entrada \"Código\", descricao \"Descrição\" From "
                       "KALDO_MAT.CATEGORIA_NOTA_ENTRADA ORDER BY descricao"));
    if (escolha.isEmpty()) return;
    edt_CategoriaEntrada->SetText(escolha);
    // Setting the text does not confirm the category, so the exit handler is called directly. When
    // focus later leaves the edit the handler may run again; old_Categoria keeps that second run
    // from building the lines twice.
    edt_CategoriaEntradaExit(edt_CategoriaEntrada);
}

// Confirms the category. The first valid one builds the lines and merges the orders; while
// old_Categoria is nonzero, further exits refresh the caption, the titles, the hint and the tax
// columns but leave the lines and FSeqCategoriaEntrada as they are.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::edt_CategoriaEntradaExit(TObject*) {
    const int categoria = Categoria(edt_CategoriaEntrada->Text());
    lblCategoria->SetCaption(VarToStr(BuscaValorCampo(QStringLiteral("KALDO_MAT.CATEGORIA_NOTA_ENTRADA"),
                                                      QStringLiteral("DESCRICAO"),
                                                      QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"), categoria)));
    // The start date of the automatic taxes is weighed against this note's entry date before any line is built.
    HabilitaDesabilitaImpostoEntradaAutomatico();
    // Blank, zero, negative or non-numeric text ends here: the caption and the columns are still
    // refreshed, but no line or title is made.
    if (categoria > 0) {
        if (old_Categoria == 0) {
            q_CategoriaEntrada->Close();
            q_CategoriaEntrada->ParamByName(QStringLiteral("sequencial_categoria_entrada")).SetAsFloat(categoria);
            q_CategoriaEntrada->Open();
            if (q_CategoriaEntrada->IsEmpty()) {
                // Focus has to move before Recusa, which never returns. The two tests matter
                // because a caller may drive the screen without showing it, and focusing a control
                // that cannot take it raises. The refusal leaves old_Categoria at 0, so the next
                // exit tries again.
                if (edt_CategoriaEntrada->Showing() && edt_CategoriaEntrada->CanFocus()) edt_CategoriaEntrada->SetFocus();
                Recusa(QStringLiteral("Categoria de entrada não cadastrada"), QStringLiteral(".:: Informação ::."));
            }
            FSeqCategoriaEntrada = categoria;
            old_Categoria = categoria;
            // The lines come before the orders: atualizaOrdensCompraXml ends by resolving the
            // existing lines again, and returns at once when RxMemoryOrdemCompra is empty.
            buscaDeParaCategoria();
            atualizaOrdensCompraXml();
        }
        // Outside the first-time block on purpose of the flow: it runs at any exit with a category
        // above zero, not just the one that builds the lines.
        geraTitulosAutomaticos();
    }
    AtualizaDicaPreenchimento();
    HabilitaDesabilitaColunasImpostoAuto();
}

// Runs a statement in the shared search form, created on first use and kept for later searches.
// Open takes just the statement, so the values travel through the binding object. The result is
// the chosen code as text.
QString TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::executaPesquisa(const QString& sql, const Valores& valores) {
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>(Application);
    // A named local, so that it is still alive while Open runs. Its callback holds valores by
    // reference and skips names the statement lacks, as Abre does.
    TBindsPesquisa5 binds([&](TQuery& q) {
        for (const auto& [nome, valor] : valores)
            if (TParam* p = q.Params().FindParam(nome)) p->SetValue(valor);
    });
    const Variant v = F_PesquisaGlobal5->Open(sql, 1, 2, 3, pgWordSearch);
    // Leaving without a choice becomes an empty string, which callers take as "change nothing".
    if (!v.isValid() || VarIsNull(v)) return QString();
    return VarToStr(v);
}

// Picks the statement and its values by kind and hands both to executaPesquisa. Values are bound
// by name, so a parameter added to a statement needs its pair in valores. Several kinds depend on
// the current grid line or distribution row, so the cursor must be on the right one before the
// call.
QString TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::abrePesquisa(int tipo) {
    Valores valores;
    QString sql;
    const double material = Codigo(RxMemoryData->FieldByName(QStringLiteral("ProdutoPara"))->AsString());
    switch (tipo) {
    case 0:
        // The orders are one bound text, never part of the statement. The orders' items
        // come first: the other materials have no order (null) and sort after them.
        if (!Ordens(Memo_OrdemCompra).isEmpty()) {
            valores = {{QStringLiteral("ORDENS"), Ordens(Memo_OrdemCompra)}};
            // UNION ALL removes nothing: a material on two listed orders appears once for each and
            // again in the plain list without an order. Both halves keep just materials in
            // situation 'D', so an ordered material in another situation is not offered.
            sql = QStringLiteral(R"(SELECT I.CODIGO_MATERIAL "Código",
       CAST(SUBSTRING(I.ANO_ORDEM_COMPRA || '/' || I.NUMERO_ORDEM_COMPRA FROM 1 FOR 15) AS varchar(15)) "Ordem Compra",
       M.NOME "Descrição"
  FROM KALDO_MAT.ITEM_COMPRA I JOIN KALDO_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
 WHERE I.ANO_ORDEM_COMPRA || '/' || I.NUMERO_ORDEM_COMPRA = ANY(string_to_array(:ORDENS, E'\n'))
   AND M.SITUACAO = 'D'
UNION ALL
SELECT M.CODIGO_MATERIAL, CAST(NULL AS varchar(15)), M.NOME FROM KALDO_MAT.MATERIAL M WHERE M.SITUACAO = 'D'
 ORDER BY 2, 1)");
        } else {
            sql = QStringLiteral("Select codigo_material \"Código\", nome \"Descrição\" From KALDO_MAT.MATERIAL   "
                                 "Where Situacao = 'D' ORDER BY 1");
        }
        break;
    case 1: {
        // Must run before ExisteRegraNFE is read. When a rule exists its statement replaces the
        // whole search and goes out with no bound values.
        defineRegraCFOP();
        if (ExisteRegraNFE) {
            sql = SQLRegraCFOPNFE;
            break;
        }
        // Several suppliers may share the CGC; the lowest code decides the state.
        auto f = Abre(QStringLiteral("SELECT CODIGO_FORNECEDOR, UF FROM KALDO_MAT.FORNECEDOR WHERE CGC = :CGC "
                                     "ORDER BY CODIGO_FORNECEDOR LIMIT 1"),
                      {{QStringLiteral("CGC"), CNPJEmitente}});
        const QString ufFornecedor = f->IsEmpty() ? QString() : f->FieldByName(QStringLiteral("UF"))->AsString();
        const Variant ufEmpresa = BuscaValorCampo(QStringLiteral("KALDO_FIS.EMPRESA"), QStringLiteral("UF"),
                                                  QStringLiteral("CODIGO_EMPRESA"), CodigoEmpresa);
        // Equal states give 'DE', different ones 'FE': SP against SP searches 'DE', SP against MG
        // 'FE'. A supplier that is not found has an empty state, which differs from any filled
        // company state and so gives 'FE'.
        valores = {{QStringLiteral("TIPO"), ufFornecedor == VarToStr(ufEmpresa) ? QStringLiteral("DE")
                                                                                : QStringLiteral("FE")}};
        sql = QStringLiteral(R"(SELECT N.CODIGO_NATUREZA_OPERACAO "Código", N.DESCRICAO "Descrição"
  FROM KALDO_MAT.NATUREZA_OPERACAO N
 WHERE N.OPERACAO = 'E' AND N.TIPO_NATUREZA = :TIPO ORDER BY 1)");
        break;
    }
    case 2:
        // No filter on the operation here, unlike the IPI and PIS/COFINS searches below, which
        // list entry situations ('E') alone.
        sql = QStringLiteral("select codigo_situacao_tributaria \"Código\", descricao \"Descrição\" From "
                             "KALDO_FIS.situacao_tributaria ORDER BY 1");
        break;
    case 3:
        sql = QStringLiteral("Select codigo_situacao_ipi \"Código\", descricao \"Descrição\" From "
                             "KALDO_FIS.situacao_tributaria_ipi Where Operacao = 'E' ORDER BY 1");
        break;
    case 4:
        sql = QStringLiteral("Select codigo_situacao_pis_cofins \"Código\", descricao \"Descrição\" From "
                             "KALDO_FIS.situacao_tributaria_pis_cofins Where Operacao = 'E' ORDER BY 1");
        break;
    case 5:
        valores = {{QStringLiteral("EMPRESA"), CodigoEmpresa}, {QStringLiteral("MATERIAL"), material}};
        // A stock row for the material is enough; its quantity is not tested, so a store-room with
        // a zero balance is still offered. A material with no stock row in the company gets an
        // empty list.
        sql = QStringLiteral(R"(SELECT A.CODIGO_ALMOXARIFADO "Código", A.DESCRICAO "Descrição"
  FROM KALDO_MAT.V_ALMOXARIFADO A
 WHERE A.CODIGO_EMPRESA = :EMPRESA
   AND EXISTS (SELECT 1 FROM KALDO_MAT.ESTOQUE E
                WHERE E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO AND E.CODIGO_MATERIAL = :MATERIAL)
 ORDER BY 1)");
        break;
    case 6:
        sql = QStringLiteral("select a.codigo_fornecedor \"Código\",        a.razao_social \"Razão Social\"   from "
                             "KALDO_MAT.fornecedor a  order by 1");
        break;
    case 7:
        valores = {{QStringLiteral("MATERIAL"), material}};
        // Lists units that have a conversion registered for this material; without any conversion
        // the list is empty.
        sql = QStringLiteral(R"(SELECT U.CODIGO_UNIDADE_MEDIDA "Código", U.DESCRICAO "Descrição"
  FROM KALDO_MAT.UNIDADE_MEDIDA U
 WHERE EXISTS (SELECT 1 FROM KALDO_MAT.CONVERSAO_UNIDADE C
                WHERE C.CODIGO_UNIDADE_MEDIDA = U.CODIGO_UNIDADE_MEDIDA AND C.CODIGO_MATERIAL = :MATERIAL)
 ORDER BY 1)");
        break;
    case 8:
        // The accounts the material's group allows: its own, its list, or every consumption account.
        valores = {{QStringLiteral("MATERIAL"), material}};
        // The group's list is consulted just when the group has no account of its own. With the
        // flag at 0 or null and own account 340, the search offers 340 alone, even if the list
        // holds others; with the flag at 1 neither restricts it. In each case the account must be
        // active and in a group of type 'D' or 'I'.
        sql = QStringLiteral(R"(SELECT P.CODIGO_EMPENHO "Conta Contábil", P.DESCRICAO "Descrição"
  FROM KALDO_GER.EMPENHO P
  JOIN KALDO_GER.GRUPO_EMPENHO GE ON GE.CODIGO_GRUPO_EMPENHO = P.CODIGO_GRUPO_EMPENHO
 WHERE P.ATIVO = 1
   AND GE.TIPO IN ('D', 'I')
   AND EXISTS (SELECT 1 FROM KALDO_MAT.MATERIAL M
                 JOIN KALDO_MAT.GRUPO G ON G.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND G.CODIGO_GRUPO = M.CODIGO_GRUPO
                WHERE M.CODIGO_MATERIAL = :MATERIAL
                  AND ((COALESCE(G.PERMITE_TODAS_CONTAS_CONSUMO, 0) = 0 AND G.CODIGO_EMPENHO = P.CODIGO_EMPENHO)
                       OR (COALESCE(G.PERMITE_TODAS_CONTAS_CONSUMO, 0) = 0 AND G.CODIGO_EMPENHO IS NULL
                           AND EXISTS (SELECT 1 FROM KALDO_MAT.GRUPO_OBJETO_EMPENHO GO
                                        WHERE GO.CODIGO_FAMILIA = G.CODIGO_FAMILIA AND GO.CODIGO_GRUPO = G.CODIGO_GRUPO
                                          AND GO.CODIGO_EMPENHO = P.CODIGO_EMPENHO))
                       OR G.PERMITE_TODAS_CONTAS_CONSUMO = 1))
 ORDER BY 1)");
        break;
    case 9: {
        // Read from the distribution's current row, not from the item line as in the other kinds.
        const double conta = RxMDistribuicaoCusto->FieldByName(QStringLiteral("CodigoContaContabil"))->AsFloat();
        Q_ContaContabil->Close();
        Q_ContaContabil->ParamByName(QStringLiteral("codigo_empenho")).SetAsFloat(conta);
        Q_ContaContabil->ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(CodigoEmpresa);
        Q_ContaContabil->Open();
        // A value above 1 narrows the search to cost objects linked to the account: 2 adds the
        // extra condition, 1 does not. An account the query does not find leaves the search
        // unnarrowed.
        const bool porConta =
            !Q_ContaContabil->IsEmpty() && Q_ContaContabil->FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO"))->AsInteger() > 1;
        if (porConta)
            valores = {{QStringLiteral("CONTA"), Q_ContaContabil->FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL"))->AsFloat()}};
        // Whatever the account, the list is limited to active objects linked to an employee whose
        // username is the database session's user, ignoring case. A user without such links sees
        // nothing.
        sql = QStringLiteral(R"(SELECT O.CODIGO_OBJETO_CUSTO "Código", O.DESCRICAO "Descrição"
  FROM KALDO_GER.OBJETO_CUSTO O
  JOIN KALDO_GER.OBJETO_CUSTO_FUNCIONARIO OCF ON OCF.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO
  JOIN KALDO_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO
 WHERE O.ATIVO = 1 AND UPPER(F.USERNAME) = UPPER(session_user))") +
              (porConta ? QStringLiteral(R"(
   AND EXISTS (SELECT 1 FROM KALDO_FIS.CONTA_CONTABIL_OBJETO_CUSTO C
                WHERE C.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO AND C.CODIGO_CONTA_CONTABIL = :CONTA))")
                        : QString()) +
              QStringLiteral(" ORDER BY 1");
        break;
    }
    default:
        // An unknown kind opens no form and looks to the caller like a search without a choice.
        return QString();
    }
    return executaPesquisa(sql, valores);
}

// Shared path of the CFOP, tax and store-room buttons: search by kind, then write the code into
// one field of the current line. An abandoned search returns before the row enters edit state, so
// the line stays untouched.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::BotaoPara(const char* campo, int tipo, TObject* Sender) {
    if (!Sender) return;
    // Kinds 1 to 4 are the CFOP and tax fields, closed to hand choice while the automatic entry
    // tax is on; the store-room, kind 5, stays open.
    if (tipo >= 1 && tipo <= 4 && vImpostoEntradaAutomatico) return;
    if (RxMemoryData->IsEmpty()) return;
    const QString escolha = abrePesquisa(tipo);
    if (escolha.isEmpty()) return;
    TRxMemoryData* l = RxMemoryData;
    if (l->State() != dsEdit && l->State() != dsInsert) l->Edit();
    l->FieldByName(QString::fromLatin1(campo))->SetAsString(escolha);
    // A CFOP or tax choice is posted at once; a store-room choice leaves the row in edit state.
    if (tipo != 5) l->Post();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::cxGrid1DBBandedTableView1Column8PropertiesButtonClick(TObject* Sender, int) {
    // Field and kind must agree: BotaoPara writes whatever code the search returns into the named
    // field without checking that they belong together.
    BotaoPara("CfopPara", 1, Sender);
}
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::cxGrid1DBBandedTableView1Column10PropertiesButtonClick(TObject* Sender, int) {
    BotaoPara("IcmsPara", 2, Sender);
}
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::cxGrid1DBBandedTableView1Column12PropertiesButtonClick(TObject* Sender, int) {
    BotaoPara("IpiPara", 3, Sender);
}
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::cxGrid1DBBandedTableView1Column14PropertiesButtonClick(TObject* Sender, int) {
    BotaoPara("CofinsPara", 4, Sender);
}
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::cxGrid1DBBandedTableView1CodigoAlmoxarifadoPropertiesButtonClick(
    TObject* Sender, int) {
    BotaoPara("CodigoAlmoxarifado", 5, Sender);
}

// Does not go through BotaoPara because a product choice also settles whether the line is applied
// directly, and with it the cost distribution: write the product, decide AplicacaoDireta, split
// the cost if it is 1, then filter and show the distribution for that product.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::cxGrid1DBBandedTableView1Column2PropertiesButtonClick(TObject* Sender, int) {
    if (!Sender || RxMemoryData->IsEmpty()) return;
    const QString escolha = abrePesquisa(0);
    if (escolha.isEmpty()) return;
    // 1
    TRxMemoryData* l = RxMemoryData;
    // Writing a field needs edit or insert state. The state is tested again after the product is
    // set, since the field's handler may have posted the row and AplicacaoDireta is still to be
    // written.
    if (l->State() != dsEdit && l->State() != dsInsert) l->Edit();
    l->FieldByName(QStringLiteral("ProdutoPara"))->SetAsString(escolha);
    // The material's handler posts the row it resolved.
    if (l->State() == dsBrowse) l->Edit();
    // 2
    const double material = Codigo(escolha);
    // A null flag counts as 0, and so does a material that is not found, because its empty text
    // converts to 0.
    int direta = VarToStr(BuscaValorCampo(QStringLiteral("KALDO_MAT.MATERIAL"), QStringLiteral("COALESCE(APLICACAO_DIRETA, 0)"),
                                          QStringLiteral("CODIGO_MATERIAL"), material))
                     .toInt();
    // 3: an order of the supplier for this material whose purchase process holds a request of type 2.
    const QString ordens = Ordens(Memo_OrdemCompra);
    // The orders are asked just when the material itself is not marked and RxMemoryOrdemCompra has
    // rows. One order must meet all the conditions together: listed in the memo, of this issuer,
    // containing the material, and with a type 2 request in its process.
    if (direta == 0 && !RxMemoryOrdemCompra->IsEmpty())
        direta = Abre(QStringLiteral(R"(SELECT 1 FROM KALDO_MAT.ORDEM_COMPRA O
  JOIN KALDO_MAT.SOLICITACAO_COMPRA S ON S.ANO_PROCESSO = O.ANO_PROCESSO AND S.NUMERO_PROCESSO = O.NUMERO_PROCESSO AND S.TIPO = 2
 WHERE O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA = ANY(string_to_array(:ORDENS, E'\n'))
   AND O.CODIGO_FORNECEDOR = :FORNECEDOR
   AND EXISTS (SELECT 1 FROM KALDO_MAT.ITEM_COMPRA I
                WHERE I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA
                  AND I.CODIGO_MATERIAL = :MATERIAL))"),
                      {{QStringLiteral("ORDENS"), ordens},
                       {QStringLiteral("FORNECEDOR"), codFornec},
                       {QStringLiteral("MATERIAL"), material}})
                         ->IsEmpty()
                     ? 0
                     : 1;
    l->FieldByName(QStringLiteral("AplicacaoDireta"))->SetAsInteger(direta);
    // 4
    if (direta == 1) {
        // Fills the order dataset from the memo before the cost is split, and just while it is
        // empty, so orders are not appended twice: two memo lines give two rows. From then on the
        // dataset is no longer empty, so later product choices also go through the order test
        // above.
        if (RxMemoryOrdemCompra->IsEmpty() && !ordens.isEmpty())
            for (const QString& o : ordens.split(QLatin1Char('\n'))) {
                RxMemoryOrdemCompra->Append();
                RxMemoryOrdemCompra->FieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA"))->SetAsString(o);
                RxMemoryOrdemCompra->Post();
            }
        rateiaCustoOrdemCompra(escolha);
    }
    // 5
    RxMDistribuicaoCusto->SetFiltered(false);
    if (direta == 1) {
        // The filter is off while the handler is replaced and then turned on, so rows are judged
        // against the new product. The code is captured by value because the handler outlives this
        // method. With direta at 0 the filter stays off and the group is hidden.
        RxMDistribuicaoCusto->OnFilterRecord = [escolha](TDataSet* d, bool& aceita) {
            aceita = d->FieldByName(QStringLiteral("ProdutoPara"))->AsString() == escolha;
        };
        RxMDistribuicaoCusto->SetFiltered(true);
    }
    GBDistribuicao->SetVisible(direta == 1);
}

// F3 in a cell does what its button does, for an NF-e without automatic entry tax. With that tax
// on, the key opens nothing in any column, product and store-room included.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::cxGrid1DBBandedTableView1EditKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key != VK_F3 || TipoDocumentoXMLV2 != QLatin1String("NFe") || vImpostoEntradaAutomatico) return;
    TcxGridColumn* c = cxGrid1DBBandedTableView1->Controller()->FocusedColumn();
    // Columns without a button editor are left alone, even if their field has a search.
    if (!c || !c->PropertiesAs<TcxButtonEditProperties>()) return;
    // The handlers return on a null sender, so the view stands in for the button.
    TObject* vista = cxGrid1DBBandedTableView1;
    const QString campo = c->DataBinding()->FieldName();
    if (campo == QLatin1String("ProdutoPara")) cxGrid1DBBandedTableView1Column2PropertiesButtonClick(vista, 0);
    else if (campo == QLatin1String("CfopPara")) cxGrid1DBBandedTableView1Column8PropertiesButtonClick(vista, 0);
    else if (campo == QLatin1String("IcmsPara")) cxGrid1DBBandedTableView1Column10PropertiesButtonClick(vista, 0);
    else if (campo == QLatin1String("IpiPara")) cxGrid1DBBandedTableView1Column12PropertiesButtonClick(vista, 0);
    else if (campo == QLatin1String("CofinsPara")) cxGrid1DBBandedTableView1Column14PropertiesButtonClick(vista, 0);
    else if (campo == QLatin1String("CodigoAlmoxarifado"))
        cxGrid1DBBandedTableView1CodigoAlmoxarifadoPropertiesButtonClick(vista, 0);
    else if (campo == QLatin1String("UnidadeMaterial"))
        cxGrid1DBBandedTableView1UnidadeMaterialPropertiesButtonClick(vista, 0);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::cxGrid1DBBandedTableView1ProdutoParaPropertiesValidate(TObject*,
                                                                                                       Variant& DisplayValue,
                                                                                                       QString&, bool&) {
    // Any filled product text resolves the lines again; a blank one does not. The value is neither
    // changed nor rejected here, as Error and ErrorText are left alone.
    if (DisplayValue.isValid() && !VarIsNull(DisplayValue) && !VarToStr(DisplayValue).trimmed().isEmpty())
        reprocessaItensOrdemCompra();
}

// The key goes through the shared routine: 44 digits, the server's own host, a PDF.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::btnPreviewClick(TObject*) {
    // The outer call yields a function that may be empty; then an empty client is used, whose null
    // http leads to the message below instead of a call through nothing.
    const TClienteDocumentos c = ClienteDocumentosLista() ? ClienteDocumentosLista()() : TClienteDocumentos{};
    if (!c.http) throw Exception(QStringLiteral("Servidor de documentos não conectado: abra a tela de Notas Entrada."));
    MostraDanfeNotaEntrada(*c.http, c.servidor, nChaveAcesso);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::btnVisualizaRegrasImpostosClick(TObject*) {
    if (RxMemoryData->IsEmpty()) return;
    // The rule ids come from the current line, so the viewer explains that item and not the whole
    // note.
    RegrasImpostoEntrada()->ChamaTela(RxMemoryData->FieldByName(QStringLiteral("id_parametro_imp_ent_ICMS"))->AsFloat(),
                                      RxMemoryData->FieldByName(QStringLiteral("id_parametro_imp_ent_IPI"))->AsFloat(),
                                      RxMemoryData->FieldByName(QStringLiteral("id_parametro_imp_ent_PISCOFINS"))->AsFloat());
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::CriaRelatorio() {
    // The layout every XML mapping screen prints its divergences in.
    const TRelatorioDivergenciaXML relatorio = MontaRelatorioDivergenciaXML(this, Q_Divergencia);
    ppRDivergencia = relatorio.ppRDivergencia;
    ppImageLogo = relatorio.ppImage1;
    ppLabelUsuario = relatorio.ppLabelUsuario;
    ppRDivergencia->BeforePrint = [this](TReportBody* b) { ppRDivergenciaBeforePrint(b); };
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::ppRDivergenciaBeforePrint(TReportBody*) {
    PreparaRelatorioDivergenciaXML({ppRDivergencia, ppImageLogo, ppLabelUsuario});
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::B_NovoClick(TObject*) {
    // Closed first so that a second click reads the table again with fresh parameters instead of
    // showing the earlier rows.
    Q_Divergencia->Close();
    Q_Divergencia->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(CodigoEmpresa);
    Q_Divergencia->ParamByName(QStringLiteral("DATA_IMPORTACAO")).SetAsDateTime(vcl::Date());
    Q_Divergencia->Open();
    ppRDivergencia->SetDeviceType(TReportDevice::Screen);
    F_Preview = CreateForm<TF_Preview>(this);
    // Frees the preview and clears the global pointer when the method ends, also when Execute
    // throws, so F_Preview does not keep pointing at a destroyed form. It is declared after the
    // form is created, so there is always a form to free.
    struct Libera {
        ~Libera() {
            F_Preview->Free();
            F_Preview = nullptr;
        }
    } libera;
    F_Preview->Execute(ppRDivergencia);
}

} // namespace kaldo
