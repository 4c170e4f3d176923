// The other documents an incoming note answers, on the upper right of the
// detail screen: the occurrence reports of a return with their totals, the
// origin note, the physical reception, cattle and fuel orders, and the
// searches of the expense contract and of the commission closings.
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Controles.h"

#include "core/U_KALDO.h"
#include "core/Rotinas.h"
#include "core/U_KALDO_Consultas.h"
#include "forms/base/C_Global_Form.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "forms/base/C_PesquisaGlobal5Binds.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

namespace {

// ---- occurrence reports

// The note's reports with the number of their outgoing note, by the order or,
// for the options "C" and "N", by the report's own note.
constexpr const char* kBoletins = R"(SELECT /*PRG #1754*/ B.ID_BOLETIM_OCORRENCIA_DEV, B.DATA, B.SEQUENCIAL_PEDIDO,
       CASE WHEN B.OPCAO_DEVOLUCAO IN ('C', 'N')
            THEN (SELECT MIN(NS.NOTA_SAIDA) FROM KALDO_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_NOTA_SAIDA = B.SEQUENCIAL_NOTA_SAIDA)
            ELSE (SELECT MIN(NS.NOTA_SAIDA) FROM KALDO_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO) END NOTA_SAIDA,
       CASE WHEN B.GERA_RECEPCAO_FISICA = 1 THEN 'Sim' ELSE 'Não' END DESC_RECEPCAO_FISICA,
       CASE B.OPERACAO WHEN 'I' THEN 'Integral' WHEN 'P' THEN 'Parcial' END TIPO_DEVOLUCAO
  FROM KALDO_VEN.BOLETIM_OCORRENCIA_DEV B
 WHERE B.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada
   AND B.OPERACAO <> 'R'
 ORDER BY B.ID_BOLETIM_OCORRENCIA_DEV)";

// The free reports of the note's company and customer (by code or head office).
constexpr const char* kPesquisaBoletins = R"(SELECT /*PRG #1754*/ B.ID_BOLETIM_OCORRENCIA_DEV "Número", B.DATA "Data", B.SEQUENCIAL_PEDIDO "Pedido",
       CASE WHEN B.GERA_RECEPCAO_FISICA = 1 THEN 'Sim' ELSE 'Não' END "Efetuar Devolução Física",
       C.CODIGO_CLIENTE "Código", C.RAZAO_SOCIAL "Cliente"
  FROM KALDO_VEN.BOLETIM_OCORRENCIA_DEV B
  JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = B.CODIGO_CLIENTE
 WHERE B.NOTA_ENTRADA = 0
   AND B.OPERACAO <> 'R'
   AND B.CODIGO_EMPRESA = :codigo_empresa
   AND (B.CODIGO_CLIENTE = :codigo_cliente OR C.CGC_MATRIZ = :cgc_cliente))";

// Existence probe: one row comes back if the report has at least one item, none otherwise. A
// report with operation 'R' gives no row even when it has items.
constexpr const char* kItensBoletim = R"(SELECT /*PRG #1754*/ 1 FROM KALDO_VEN.BOLETIM_OCORRENCIA_DEV_ITEM I
  JOIN KALDO_VEN.BOLETIM_OCORRENCIA_DEV B ON B.ID_BOLETIM_OCORRENCIA_DEV = I.ID_BOLETIM_OCORRENCIA_DEV
 WHERE I.ID_BOLETIM_OCORRENCIA_DEV = :bo AND B.OPERACAO <> 'R' LIMIT 1)";

// %1 sets the taken flag too, for a category that does not print the return note.
constexpr const char* kVinculaBoletim = R"(UPDATE /*PRG #1754*/ KALDO_VEN.BOLETIM_OCORRENCIA_DEV
   SET SEQUENCIAL_NOTA_ENTRADA = :nota %1
 WHERE ID_BOLETIM_OCORRENCIA_DEV = :bo AND OPERACAO <> 'R')";

// The report's value: per product, unit value and unit, (weight in KG, else
// quantity) times the unit value, rounded to cents, summed.
constexpr const char* kValorBoletim = R"(SELECT /*PRG #1754*/ NS.SEQUENCIAL_NOTA_SAIDA, B.SEQUENCIAL_PEDIDO, B.CODIGO_CLIENTE, SUM(T.VALOR) VALOR
  FROM KALDO_VEN.BOLETIM_OCORRENCIA_DEV B
  LEFT JOIN KALDO_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO AND NS.CODIGO_CLIENTE = B.CODIGO_CLIENTE
  JOIN (SELECT I.ID_BOLETIM_OCORRENCIA_DEV,
               ROUND(SUM(CASE WHEN COALESCE(I.CODIGO_UNIDADE_MEDIDA, 'KG') = 'KG' THEN I.PESO ELSE I.QUANTIDADE END
                         * I.VALOR_UNITARIO), 2) VALOR
          FROM KALDO_VEN.BOLETIM_OCORRENCIA_DEV_ITEM I
         GROUP BY I.ID_BOLETIM_OCORRENCIA_DEV, I.SEQUENCIAL_PRODUTO, I.VALOR_UNITARIO, I.CODIGO_UNIDADE_MEDIDA) T
    ON T.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV
 WHERE B.ID_BOLETIM_OCORRENCIA_DEV = :bo
 GROUP BY NS.SEQUENCIAL_NOTA_SAIDA, B.SEQUENCIAL_PEDIDO, B.CODIGO_CLIENTE)";

// Today by the database server's clock, cut to midnight, so an issue date filled from it carries
// no time and does not depend on the workstation.
constexpr const char* kDataServidor = "SELECT /*PRG #1754*/ date_trunc('day', LOCALTIMESTAMP(0)) DATA";

// ---- origin note and reception

// %1 the party column ("Fornecedor" or "Cliente"), %2 the supplier form's
// CNPJ column, %3 the party condition, %4 the key condition.
constexpr const char* kNotaOrigem = R"(SELECT /*PRG #1754*/ N.NOTA_ENTRADA "N° NF", N.SERIE "Série", %1,
       COALESCE(F.RAZAO_SOCIAL, C.RAZAO_SOCIAL) "Razão Social", N.SEQUENCIAL_NOTA_ENTRADA "Chave NF"%2
  FROM KALDO_MAT.NOTA_ENTRADA N
  JOIN KALDO_MAT.CATEGORIA_NOTA_ENTRADA CT ON CT.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA
  LEFT JOIN KALDO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
  LEFT JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
 WHERE N.CODIGO_EMPRESA = :codigo_empresa %3 %4)";

// The chosen origin note's parties.
constexpr const char* kPartesNotaOrigem = R"(SELECT /*PRG #1754*/ N.CODIGO_FORNECEDOR, N.CODIGO_CLIENTE
  FROM KALDO_MAT.NOTA_ENTRADA N
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :chave)";

// A reception is free when no incoming note carries its number and series and none points to its
// ID. Receptions hold an entity, not a supplier code, so the note's supplier is first turned into
// its entity; with no supplier the comparison gives null and the list stays empty.
constexpr const char* kPesquisaRecepcao = R"(SELECT /*PRG #1754*/ R.ID_RECEPCAO_PRODUTO "Código Recepção", R.DATA_RECEPCAO "Data",
       R.NUMERO_ROMANEIO "Nº Romaneio"
  FROM KALDO_VEN.RECEPCAO_PRODUTO R
 WHERE NOT EXISTS (SELECT 1 FROM KALDO_MAT.NOTA_ENTRADA NO
                    WHERE NO.NOTA_ENTRADA = R.NUMERO_NOTA_ENTRADA AND NO.SERIE = R.SERIE)
   AND NOT EXISTS (SELECT 1 FROM KALDO_MAT.NOTA_ENTRADA NO WHERE NO.ID_RECEPCAO_PRODUTO = R.ID_RECEPCAO_PRODUTO)
   AND R.CODIGO_EMPRESA = :codigo_empresa
   AND R.ID_ENTIDADE = (SELECT F.ID_ENTIDADE FROM KALDO_MAT.FORNECEDOR F WHERE F.CODIGO_FORNECEDOR = :fornecedor))";

// ---- cattle and fuel orders

constexpr const char* kPesquisaOrdCompAnimais = R"(SELECT /*PRG #1754*/ O.ID_ORDEM_COMPRA_GADO "Número",
       KALDO.TO_CHAR_ORA(O.VALOR_TOTAL, 'FM999G999G999D90', 'NLS_NUMERIC_CHARACTERS='',.''') "Valor",
       PE.ID_PECUARISTA "Código", EN.NOME "Pecuarista", PR.DESCRICAO "Propriedade"
  FROM KALDO_PEC.ORDEM_COMPRA_GADO O
  LEFT JOIN KALDO_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = O.SEQUENCIAL_PROPRIEDADE
  LEFT JOIN KALDO_PEC.PECUARISTA PE ON PE.ID_PECUARISTA = PR.ID_PECUARISTA
  LEFT JOIN KALDO_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = PE.ID_ENTIDADE
 WHERE COALESCE(O.VALOR_TOTAL, 0) > 0
   AND NOT EXISTS (SELECT 1 FROM KALDO_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO L
                    WHERE L.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO AND L.SEQUENCIAL_NOTA_ENTRADA = :nota)
 ORDER BY O.DATA_EMISSAO DESC, O.ID_ORDEM_COMPRA_GADO DESC)";

// The parameters bear the field names of qryOrdCompAnimais, because TUpdateSQL fills them from the
// cached row by name. Renaming a field in that query means renaming it here too.
constexpr const char* kInsereOrdCompAnimais = R"(INSERT INTO /*PRG #1754*/ KALDO_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO
  (ID_NOTA_ENTRADA_ORD_COMP_GADO, SEQUENCIAL_NOTA_ENTRADA, ID_ORDEM_COMPRA_GADO)
VALUES (:ID_NOTA_ENTRADA_ORD_COMP_GADO, :SEQUENCIAL_NOTA_ENTRADA, :ID_ORDEM_COMPRA_GADO))";
// The OLD_ prefix asks for the value the key had when the row was read, so the right row is found
// even if the key field was changed in the cache.
constexpr const char* kAlteraOrdCompAnimais = R"(UPDATE /*PRG #1754*/ KALDO_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO
   SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA, ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
 WHERE ID_NOTA_ENTRADA_ORD_COMP_GADO = :OLD_ID_NOTA_ENTRADA_ORD_COMP_GADO)";
constexpr const char* kExcluiOrdCompAnimais = R"(DELETE /*PRG #1754*/ FROM KALDO_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO
 WHERE ID_NOTA_ENTRADA_ORD_COMP_GADO = :OLD_ID_NOTA_ENTRADA_ORD_COMP_GADO)";
// The key is drawn in qryOrdCompAnimaisAfterInsert, before the row is posted. A value drawn for a
// row that is then not saved is lost, so gaps in the keys are normal.
constexpr const char* kChaveOrdCompAnimais = "SELECT nextval('kaldo_mat.sq_nota_entrada_ord_comp_gado') ID";

// Both identifiers are needed: the code is what the grid shows, while ID_CTE_VIAGEM_ABASTECIMENTO
// is the key with which the selected row is unlinked.
constexpr const char* kOrdensAbastecimento = R"(SELECT /*PRG #1754*/ A.ID_CTE_VIAGEM_ABASTECIMENTO, A.CODIGO_ORDEM_ABASTECIMENTO, V.ID_CTE_VIAGEM,
       V.DATA_EMISSAO
  FROM KALDO_FIS.CTE_VIAGEM_ABASTECIMENTO A
  JOIN KALDO_FIS.CTE_VIAGEM V ON V.ID_CTE_VIAGEM = A.ID_CTE_VIAGEM
 WHERE A.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada
 ORDER BY A.CODIGO_ORDEM_ABASTECIMENTO)";

// Offers the supplier's orders that are neither cancelled nor linked to a note. The order code
// comes first because the chosen value goes straight into kVinculaAbastecimento as :codigo.
constexpr const char* kPesquisaAbastecimento = R"(SELECT /*PRG #1754*/ A.CODIGO_ORDEM_ABASTECIMENTO "Abastecimento", V.ID_CTE_VIAGEM "Viagem",
       V.DATA_EMISSAO "Data Emissão"
  FROM KALDO_FIS.CTE_VIAGEM_ABASTECIMENTO A
  JOIN KALDO_FIS.CTE_VIAGEM V ON V.ID_CTE_VIAGEM = A.ID_CTE_VIAGEM
 WHERE A.DATA_CANCELAMENTO IS NULL
   AND A.SEQUENCIAL_NOTA_ENTRADA IS NULL
   AND A.CODIGO_FORNECEDOR = :fornecedor
 ORDER BY A.CODIGO_ORDEM_ABASTECIMENTO)";

// Linking goes by the order code, which is what the search returns; unlinking goes by the row's
// ID, which the grid's query carries.
constexpr const char* kVinculaAbastecimento = "UPDATE /*PRG #1754*/ KALDO_FIS.CTE_VIAGEM_ABASTECIMENTO SET SEQUENCIAL_NOTA_ENTRADA = :nota"
                                              " WHERE CODIGO_ORDEM_ABASTECIMENTO = :codigo";
constexpr const char* kDesvinculaAbastecimento = "UPDATE /*PRG #1754*/ KALDO_FIS.CTE_VIAGEM_ABASTECIMENTO SET SEQUENCIAL_NOTA_ENTRADA = NULL"
                                                 " WHERE ID_CTE_VIAGEM_ABASTECIMENTO = :id";

// ---- contract and closings

// An open title of the contract that no other incoming note takes.
constexpr const char* kTituloLivre = R"(T.DATA_BAIXA IS NULL
   AND NOT EXISTS (SELECT 1 FROM KALDO_MAT.NOTA_ENTRADA NO
                    WHERE NO.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND NO.SEQUENCIAL_NOTA_ENTRADA <> :nota))";

// QString::arg replaces both occurrences of %1, so the pending value shown and the test that it is
// above zero use the same titles. A contract with one free title of 500 and a settled one of 300
// shows 500; once both are settled the sum is null, COALESCE makes it 0 and the contract drops out
// of the list.
constexpr const char* kPesquisaContratos = R"(SELECT /*PRG #1754*/ C.ID_CONTRATO "Contrato", C.DESCRICAO "Descrição", C.ID_TIPO_CONTRATO "Tipo",
       TC.DESCRICAO "Descrição Tipo",
       KALDO.TO_CHAR_ORA((SELECT SUM(T.VALOR) FROM KALDO_FIN.TITULO_PAGAR T WHERE T.ID_CONTRATO = C.ID_CONTRATO AND %1),
                         'FM999G999G990D90', 'NLS_NUMERIC_CHARACTERS='',.''') "Valor Pendente"
  FROM KALDO_FIN.CONTRATO C
  LEFT JOIN KALDO_FIN.TIPO_CONTRATO TC ON TC.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO
 WHERE C.CODIGO_FORNECEDOR = :fornecedor
   AND (SELECT COALESCE(SUM(T.VALOR), 0) FROM KALDO_FIN.TITULO_PAGAR T WHERE T.ID_CONTRATO = C.ID_CONTRATO AND %1) > 0
 ORDER BY C.ID_CONTRATO)";

// Shares the free-title condition with kPesquisaContratos, so a contract found there has at least
// one title to offer here. A title already held by this same note stays in the list, because the
// condition only excludes those of other notes.
constexpr const char* kPesquisaParcelas = R"(SELECT /*PRG #1754*/ T.SEQUENCIAL_TITULO_PAGAR "Sequencial", T.NUMERO_TITULO "Número Título",
       T.DATA_VENCIMENTO "Data Vencimento", T.VALOR "Valor"
  FROM KALDO_FIN.TITULO_PAGAR T
 WHERE T.ID_CONTRATO = :contrato AND %1
 ORDER BY T.DATA_VENCIMENTO DESC)";

// From the day of the configured start (the exit compares the full start).
constexpr const char* kPesquisaFechamentoAgente = R"(SELECT /*PRG #1754*/ R.CODIGO_REPRESENTANTE "Código Representante",
       R.NOME_FANTASIA "Nome Fantasia", CA.VALOR "Valor", CA.ID_CONTA_CORRENTE_AGENTE "Código Fechamento Comissão"
  FROM KALDO_FIN.CONTA_CORRENTE_AGENTE CA
  JOIN KALDO_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = CA.CODIGO_REPRESENTANTE
 WHERE R.ID_ENTIDADE = (SELECT F.ID_ENTIDADE FROM KALDO_MAT.FORNECEDOR F WHERE F.CODIGO_FORNECEDOR = :fornecedor)
   AND CA.DATA_CRIACAO >= (SELECT date_trunc('day', MAX(K.INICIO_FECHAMENTO_COMISSAO)) FROM KALDO.CONFIG_KALDO K)
   AND CA.ID_HISTORICO_CALCULO_COMISSAO IS NOT NULL
   AND NOT EXISTS (SELECT 1 FROM KALDO_MAT.NOTA_ENTRADA NO
                    WHERE NO.ID_CONTA_CORRENTE_AGENTE = CA.ID_CONTA_CORRENTE_AGENTE
                      AND NO.SEQUENCIAL_NOTA_ENTRADA <> :nota)
 ORDER BY CA.ID_CONTA_CORRENTE_AGENTE)";

// An entity closing is offered when its type matches :tipo, its commission kind generates no
// title, it has no title yet, and it comes either from a commission history or from origin 'E'.
// The start date is cut to midnight, so closings made earlier on that first day are included. The
// closing this note already holds remains selectable.
constexpr const char* kPesquisaFechamentoEntidade = R"(SELECT /*PRG #1754*/ E.ID_ENTIDADE "Código Entidade", E.FANTASIA "Nome Fantasia",
       CE.VALOR "Valor", CE.ID_CONTA_CORRENTE_ENTIDADE "Código Fechamento Comissão"
  FROM KALDO_VEN.CONTA_CORRENTE_ENTIDADE CE
  JOIN KALDO_VEN.ENTIDADE E ON E.ID_ENTIDADE = CE.ID_ENTIDADE
  JOIN KALDO_FIN.ESPECIE_COMISSAO EC ON EC.SEQUENCIAL_ESPECIE_COMISSAO = CE.SEQUENCIAL_ESPECIE_COMISSAO
 WHERE CE.ID_ENTIDADE = (SELECT F.ID_ENTIDADE FROM KALDO_MAT.FORNECEDOR F WHERE F.CODIGO_FORNECEDOR = :fornecedor)
   AND CE.TIPO = :tipo
   AND EC.GERAR_TITULO = 0
   AND CE.SEQUENCIAL_TITULO_PAGAR IS NULL
   AND CE.DATA_CRIACAO >= (SELECT date_trunc('day', MAX(K.INI_FECHAMENTO_COMISSAO_COMPRA)) FROM KALDO.CONFIG_KALDO K)
   AND (CE.ID_HISTORICO_COMISSAO_ENTIDADE IS NOT NULL OR CE.ORIGEM = 'E')
   AND NOT EXISTS (SELECT 1 FROM KALDO_MAT.NOTA_ENTRADA NO
                    WHERE NO.ID_CONTA_CORRENTE_ENTIDADE = CE.ID_CONTA_CORRENTE_ENTIDADE
                      AND NO.SEQUENCIAL_NOTA_ENTRADA <> :nota)
 ORDER BY CE.ID_CONTA_CORRENTE_ENTIDADE)";

bool EmEdicao(TDataSet* ds) { return ds->State() == dsEdit || ds->State() == dsInsert; }

// Called before writing fields, since a write outside edit or insert state raises an error. A row
// already being edited or inserted is left as it is. Handlers call it again after a save or an
// exit handler, either of which may have ended the editing.
void PoeEmEdicao(TDataSet* ds) {
    if (!EmEdicao(ds)) ds->Edit();
}

// Moving the focus is a courtesy, so a control that is null, disabled or unable to take it is
// skipped. EInvalidOperation is swallowed because a control can still refuse the focus after these
// tests; other exceptions pass on to the caller.
void Foca(TWinControl* c) {
    if (!c || !c->Enabled() || !c->CanFocus()) return;
    try {
        c->SetFocus();
    } catch (const EInvalidOperation&) {
    }
}

// Runs one statement on its own query and binds the parameters by name. comArg tells whether the
// text has a %1 to fill: an empty arg must still be put in, otherwise the marker itself would
// reach the database. Callers pass an empty Variant to clear a link.
void Executa(const char* sql, std::initializer_list<std::pair<const char*, Variant>> params, const QString& arg = {},
             bool comArg = false) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(comArg ? QString::fromUtf8(sql).arg(arg) : QString::fromUtf8(sql));
    for (const auto& [nome, valor] : params) q.ParamByName(QString::fromLatin1(nome)).SetValue(valor);
    q.ExecSQL();
}

// The query must be closed before its parameter changes, as the new value only counts at the next
// Open. The selected row is not kept, so a caller that needs values from it has to copy them
// first.
void Reabre(TQuery* q, const char* parametro, double valor) {
    q->Close();
    q->ParamByName(QString::fromLatin1(parametro)).SetAsFloat(valor);
    q->Open();
}

// The application has one search form, created at the first search and then reused. Callers
// therefore set up their parameters anew each time, in a TBindsPesquisa5 whose block ends as soon
// as Open has returned.
TF_PesquisaGlobal5* Pesquisa() {
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>(Application);
    return F_PesquisaGlobal5;
}

// Makes a read-only grid with one column for each entry of field, caption and width. The view is
// the return value and the grid itself goes out through grade, which must not be null.
TcxGridDBTableView* Grade(TForm* f, TWinControl* pai, const char* nome, TDataSource* fonte, const TBounds& r, TPopupMenu* menu,
                          std::initializer_list<std::tuple<const char*, const char*, int>> colunas, TcxGrid** grade) {
    *grade = Make<TcxGrid>(f, pai, QString::fromLatin1(nome), r);
    (*grade)->SetPopupMenu(menu);
    // The view and column names are built from the grid's name, so grids showing the same field
    // stay apart: the DATA column of grd_BoletimOcorrencia is called grd_BoletimOcorrenciaDATA.
    auto* v = (*grade)->CreateView<TcxGridDBTableView>(QStringLiteral("view_") + QString::fromLatin1(nome));
    v->DataController()->SetDataSource(fonte);
    v->OptionsData()->SetEditing(false);
    v->OptionsView()->SetGroupByBox(false);
    for (const auto& [campo, titulo, largura] : colunas) {
        TcxGridColumn* c = v->CreateColumn(QString::fromLatin1(nome) + QString::fromLatin1(campo));
        c->DataBinding()->SetFieldName(QString::fromLatin1(campo));
        // Captions contain accents and are read as UTF-8; names and fields are plain ASCII, for
        // which Latin-1 is enough.
        c->SetCaption(QString::fromUtf8(titulo));
        c->SetWidth(largura);
    }
    return v;
}

// The caption is read as Latin-1, enough for "+" and "-", while the hint may contain accents. A
// null dica leaves the button without a hint.
TSpeedButton* Botao(TForm* f, TWinControl* pai, const char* nome, const char* caption, const char* dica, int x, int y) {
    auto* b = Make<TSpeedButton>(f, pai, QString::fromLatin1(nome), {x, y, 23, 22});
    b->SetCaption(QString::fromLatin1(caption));
    if (dica) {
        b->SetHint(QString::fromUtf8(dica));
        b->SetShowHint(true);
    }
    return b;
}

} // namespace

// Creates the link controls, lays them out and connects their events, but opens no query. The
// group boxes, panels, edits and qryOrdCompAnimais it works on must already exist. It has to run
// before ReabreVinculosNota and HabilitaVinculosPorSituacao, which use the queries and buttons
// made here without testing them for null.
void TF_Nota_Entrada_Detalhe_Novo::CriaVinculosNota() {
    // Occurrence reports: the buttons at the left, the reports, the rule below.
    Q_BO = Make<TQuery>(this, QStringLiteral("Q_BO"));
    Q_BO->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_BO->SQL().SetText(QString::fromUtf8(kBoletins));
    DS_BO = Make<TDataSource>(this, QStringLiteral("DS_BO"));
    DS_BO->SetDataSet(Q_BO);
    GroupBox6->SetHeight(150);
    SpeedButton8->SetBounds(6, 18, 23, 22);
    SpeedButton8->SetCaption(QStringLiteral("+"));
    SpeedButton8->SetHint(QStringLiteral("Adiciona registro "));
    SpeedButton8->SetShowHint(true);
    SpeedButton9->SetBounds(6, 41, 23, 22);
    SpeedButton9->SetCaption(QStringLiteral("-"));
    SpeedButton9->SetHint(QStringLiteral("Exclui registro "));
    SpeedButton9->SetShowHint(true);
    PopupBO = Make<TPopupMenu>(this, QStringLiteral("PopupBO"));
    // The menu gives the grid its keys: Insert adds and Ctrl+Delete removes. The fuel and cattle
    // grids below use the same pair.
    MenuItem9 = NovoItemMenu(this, PopupBO, QStringLiteral("MenuItem9"), QStringLiteral("Adiciona"), VK_INSERT);
    MenuItem11 = NovoItemMenu(this, PopupBO, QStringLiteral("MenuItem11"), QStringLiteral("Exclui"), scCtrl | VK_DELETE);
    view_BoletimOcorrencia = Grade(this, GroupBox6, "grd_BoletimOcorrencia", DS_BO, {32, 18, 256, 64}, PopupBO,
                                   {{"ID_BOLETIM_OCORRENCIA_DEV", "B.O.", 44},
                                    {"DATA", "Data", 66},
                                    {"SEQUENCIAL_PEDIDO", "Pedido", 50},
                                    {"NOTA_SAIDA", "N.F.", 46},
                                    {"TIPO_DEVOLUCAO", "Tipo Devolução", 80}},
                                   &grd_BoletimOcorrencia);
    // The grid above ends at 18 + 64 = 82, so the rule starts just below it at 86 and ends at 140,
    // inside the box height of 150. Both share the right edge 288.
    GRB_RegraFinanceira->SetBounds(6, 86, 282, 54);
    SpeedButton8->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::SpeedButton8Click);
    SpeedButton9->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::SpeedButton9Click);
    // The menu entries go through the button instead of calling the handler, so both follow one
    // path. The handler tests Enabled itself, which makes a disabled button stop the shortcut as
    // well.
    MenuItem9->OnClick = [this](TObject*) { SpeedButton8->Click(); };
    MenuItem11->OnClick = [this](TObject*) { SpeedButton9->Click(); };

    // Origin note and reception.
    b_NF_Origem->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::b_NF_OrigemClick);
    dbNFOrigem->OnKeyDown = Method(this, &TF_Nota_Entrada_Detalhe_Novo::dbNFOrigemKeyDown);
    SpeedButton7 = detalhe_nota::Lupa(this, PnRecepcao, "SpeedButton7", 262, 3);
    SpeedButton7->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::SpeedButton7Click);
    // A button of the form that nothing shows runs the same search.
    SpeedButton5 = Make<TSpeedButton>(this, PnRecepcao, QStringLiteral("SpeedButton5"), {0, 0, 0, 0});
    SpeedButton5->SetVisible(false);
    SpeedButton5->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::SpeedButton7Click);

    // Cattle orders.
    TQuery* gado = qryOrdCompAnimais;
    // With cached updates an insert or delete stays in memory until ApplyUpdates, which then runs
    // the statements of updOrdCompAnimais. The handlers below must therefore call ApplyUpdates
    // after each change or the database never sees it.
    gado->SetCachedUpdates(true);
    updOrdCompAnimais = Make<TUpdateSQL>(this, QStringLiteral("updOrdCompAnimais"));
    updOrdCompAnimais->InsertSQL().SetText(QString::fromUtf8(kInsereOrdCompAnimais));
    updOrdCompAnimais->ModifySQL().SetText(QString::fromUtf8(kAlteraOrdCompAnimais));
    updOrdCompAnimais->DeleteSQL().SetText(QString::fromUtf8(kExcluiOrdCompAnimais));
    gado->SetUpdateObject(updOrdCompAnimais);
    // AfterInsert supplies the two values the user does not choose, the row's key and the note, so
    // an inserted row only needs its order number before Post.
    gado->AfterInsert = Method(this, &TF_Nota_Entrada_Detalhe_Novo::qryOrdCompAnimaisAfterInsert);
    gado->AfterOpen = Method(this, &TF_Nota_Entrada_Detalhe_Novo::qryOrdCompAnimaisAfterOpen);
    DS_OrdCompAnimais = Make<TDataSource>(this, QStringLiteral("DS_OrdCompAnimais"));
    DS_OrdCompAnimais->SetDataSet(gado);
    groupOrdemCompraAnimais->SetHeight(94);
    btnAdicionaOc = Botao(this, groupOrdemCompraAnimais, "btnAdicionaOc", "+", "Adiciona registro ", 6, 18);
    btnExcluiOc = Botao(this, groupOrdemCompraAnimais, "btnExcluiOc", "-", "Exclui registro ", 6, 41);
    PopupOrdCompAnimais = Make<TPopupMenu>(this, QStringLiteral("PopupOrdCompAnimais"));
    MenuItem21 = NovoItemMenu(this, PopupOrdCompAnimais, QStringLiteral("MenuItem21"), QStringLiteral("Adiciona"), VK_INSERT);
    MenuItem23 = NovoItemMenu(this, PopupOrdCompAnimais, QStringLiteral("MenuItem23"), QStringLiteral("Exclui"), scCtrl | VK_DELETE);
    viewOrdCompAnimais = Grade(this, groupOrdemCompraAnimais, "grdOrdCompAnimais", DS_OrdCompAnimais, {32, 18, 256, 70},
                               PopupOrdCompAnimais,
                               {{"ID_ORDEM_COMPRA_GADO", "Núumero", 50},
                                {"PECUARISTA", "Pecuarista", 80},
                                {"PROPRIEDADE", "Propriedade", 70},
                                {"VALOR_TOTAL", "Valor Total", 70}},
                               &grdOrdCompAnimais);
    btnAdicionaOc->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::btnAdicionaOcClick);
    btnExcluiOc->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::btnExcluiOcClick);
    // Because the menu only clicks the button, taking OnClick away from the button in
    // HabilitaVinculosPorSituacao silences the menu and its shortcut too.
    MenuItem21->OnClick = [this](TObject*) { btnAdicionaOc->Click(); };
    MenuItem23->OnClick = [this](TObject*) { btnExcluiOc->Click(); };

    // Fuel orders.
    Q_OrdemAbastecimento = Make<TQuery>(this, QStringLiteral("Q_OrdemAbastecimento"));
    Q_OrdemAbastecimento->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_OrdemAbastecimento->SQL().SetText(QString::fromUtf8(kOrdensAbastecimento));
    Q_OrdemAbastecimento->AfterOpen = Method(this, &TF_Nota_Entrada_Detalhe_Novo::Q_OrdemAbastecimentoAfterOpen);
    DS_OrdemAbastecimento = Make<TDataSource>(this, QStringLiteral("DS_OrdemAbastecimento"));
    DS_OrdemAbastecimento->SetDataSet(Q_OrdemAbastecimento);
    // At a height of 60 the two buttons do not fit one above the other, since the second would end
    // at 41 + 22 = 63. They stand side by side instead, ending at 30 + 23 = 53, and the grid
    // begins at 56.
    gbOrdemAbastecimento->SetBounds(4, 158, 292, 60);
    btnAdicionaOrdemAbastecimento = Botao(this, gbOrdemAbastecimento, "btnAdicionaOrdemAbastecimento", "+", "Adiciona registro ", 6, 18);
    btnExcluiOrdemAbastecimento = Botao(this, gbOrdemAbastecimento, "btnExcluiOrdemAbastecimento", "-", "Exclui registro ", 30, 18);
    PopupOrdemAbastecimento = Make<TPopupMenu>(this, QStringLiteral("PopupOrdemAbastecimento"));
    MenuItem13 = NovoItemMenu(this, PopupOrdemAbastecimento, QStringLiteral("MenuItem13"), QStringLiteral("Adiciona"), VK_INSERT);
    MenuItem15 = NovoItemMenu(this, PopupOrdemAbastecimento, QStringLiteral("MenuItem15"), QStringLiteral("Exclui"), scCtrl | VK_DELETE);
    viewOrdemAbastecimento = Grade(this, gbOrdemAbastecimento, "grdOrdemAbastecimento", DS_OrdemAbastecimento, {56, 18, 232, 38},
                                   PopupOrdemAbastecimento,
                                   {{"CODIGO_ORDEM_ABASTECIMENTO", "Abastecimento", 80},
                                    {"ID_CTE_VIAGEM", "Viagem", 60},
                                    {"DATA_EMISSAO", "Data Emissão", 80}},
                                   &grdOrdemAbastecimento);
    btnAdicionaOrdemAbastecimento->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::btnAdicionaOrdemAbastecimentoClick);
    btnExcluiOrdemAbastecimento->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::btnExcluiOrdemAbastecimentoClick);
    MenuItem13->OnClick = [this](TObject*) { btnAdicionaOrdemAbastecimento->Click(); };
    MenuItem15->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::MenuItem15Click);

    // The searches of the contract and of the closings.
    edtContrato->SetWidth(56);
    btnContrato = detalhe_nota::Lupa(this, grbContratoDespesas, "btnContrato", 58, 31);
    // The left edge given at creation is replaced by one taken from the edit, so the button sits
    // one pixel to the right of it wherever the edit was placed.
    btnContrato->SetLeft(edtContrato->Left() + edtContrato->Width() + 1);
    edtParcela->SetWidth(66);
    // The 67 is the width of 66 set just above plus one pixel; the two numbers have to change
    // together.
    btnParcela = detalhe_nota::Lupa(this, grbContratoDespesas, "btnParcela", edtParcela->Left() + 67, 71);
    btnContrato->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::btnContratoClick);
    btnParcela->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::btnParcelaClick);
    edtContrato->OnKeyDown = Method(this, &TF_Nota_Entrada_Detalhe_Novo::edtContratoKeyDown);
    edtParcela->OnKeyDown = Method(this, &TF_Nota_Entrada_Detalhe_Novo::edtParcelaKeyDown);
    SbtContaCorrente = detalhe_nota::Lupa(this, PnlContaCorrente, "SbtContaCorrente", 262, 3);
    b_comissaoentidade = detalhe_nota::Lupa(this, Pnl_FechamentoComissaEntidade, "b_comissaoentidade", 262, 3);
    SbtContaCorrente->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::SbtContaCorrenteClick);
    b_comissaoentidade->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::b_comissaoentidadeClick);
    DBContaCorrente->OnKeyDown = Method(this, &TF_Nota_Entrada_Detalhe_Novo::DBContaCorrenteKeyDown);
    DBE_ComissaoEntidade->OnKeyDown = Method(this, &TF_Nota_Entrada_Detalhe_Novo::DBE_ComissaoEntidadeKeyDown);
}

// Reloads the occurrence reports and fuel orders of the given note. Cattle orders are not
// included: btnAdicionaOcClick reopens that query by itself.
void TF_Nota_Entrada_Detalhe_Novo::ReabreVinculosNota(double nota) {
    Reabre(Q_BO, "sequencial_nota_entrada", nota);
    Reabre(Q_OrdemAbastecimento, "sequencial_nota_entrada", nota);
}

// ---- occurrence reports

// After a link or an unlink: the rule is chosen again, unless a card sale fixes it.
void TF_Nota_Entrada_Detalhe_Novo::AplicaRegraFinanceiraBO() {
    if (!GRB_RegraFinanceira->Visible()) return;
    // Opened before the card-sale test so that a note whose card sale went away with a removed
    // report gets its rule back for editing. The early return then leaves it open.
    cxDB_RegraFinanceira->SetEnabled(true);
    if (!possuiVendaCartao(ChaveNota())) return;
    TDataSet* n = Nota();
    // A card sale forces the rule 'R' into the note and locks the choice. The write only changes
    // the record being edited; it reaches the database when the note is saved.
    PoeEmEdicao(n);
    n->FieldByName(QStringLiteral("REGRA_FINANCEIRA_DEVOLUCAO"))->SetAsString(QStringLiteral("R"));
    cxDB_RegraFinanceira->SetEnabled(false);
}

// Links an occurrence report to the note: the user picks a free one, its value goes into the
// totals, the report receives the note's key, and the amounts, weight and items are refreshed. The
// totals change before the link is written, so a failure has to undo both.
void TF_Nota_Entrada_Detalhe_Novo::SpeedButton8Click(TObject*) {
    if (!SpeedButton8->Enabled()) return;
    TDataSet* n = Nota();
    const double nota = ChaveNota();
    auto campo = [n](const char* c) { return n->FieldByName(QString::fromLatin1(c)); };
    // 1
    Variant bo;
    {
        // The search fills its query through this callback, which reads the note's fields at that
        // moment. It captures locals by reference and so must not outlive this block. The CGC lets
        // reports of customers under the same head office appear too.
        TBindsPesquisa5 binds([&](TQuery& q) {
            q.ParamByName(QStringLiteral("codigo_empresa")).SetValue(campo("CODIGO_EMPRESA")->Value());
            q.ParamByName(QStringLiteral("codigo_cliente")).SetValue(campo("CODIGO_CLIENTE")->Value());
            q.ParamByName(QStringLiteral("cgc_cliente")).SetAsString(campo("CGC_CLIENTE")->AsString());
        });
        bo = Pesquisa()->Open(QString::fromUtf8(kPesquisaBoletins), 1, 6, 3, pgWordSearch, QStringLiteral("Número"));
    }
    // 2
    if (!VarIsNull(bo)) {
        // Focus leaves DBEdit7 before the totals are read and changed, so its exit handling is
        // over by then and cannot interfere with the new amounts.
        if (DBEdit7->Focused()) Foca(DBEdit29);
        // 3
        {
            TQuery q;
            q.SetDatabaseName(QStringLiteral("Data_Base"));
            q.SQL().SetText(QString::fromUtf8(kItensBoletim));
            q.ParamByName(QStringLiteral("bo")).SetValue(bo);
            q.Open();
            // A report without items has no value to add: kValorBoletim joins the items and would
            // return no row. Abort ends the handler here, before the note is touched and without
            // the refresh at the end.
            if (q.IsEmpty()) {
                MessageDlg(QStringLiteral("Não foram encontrados itens para este B.O. selecionado ! Favor verificar este B.O. "), mtWarning,
                           TMsgDlgButtons() << mbOK);
                Abort();
            }
        }
        // 4
        const Variant produtos = campo("TOTAL_PRODUTOS")->Value(), total = campo("VALOR_TOTAL")->Value();
        // Setting NOTA_ENTRADA to 1 also takes the report out of kPesquisaBoletins, which lists
        // only those with 0. The failure path and SpeedButton9Click write 0 to make it available
        // again.
        const QString marca = v_atualiza_boletim ? QStringLiteral(", NOTA_ENTRADA = 1") : QString();
        try {
            // Both branches add the report's value, but only the first report also brings the
            // customer and perhaps the issue date. The header is then saved before the link is
            // written, so that the report points to a note with these data.
            if (TemBoletimOcorrencia()) {
                PreencherDados(true, bo.toDouble());
            } else {
                PreencherDados(true, bo.toDouble());
                GravaCabecalho();
            }
            // The final true matters when marca is empty: it still replaces %1, which would
            // otherwise stay in the statement.
            Executa(kVinculaBoletim, {{"nota", Variant(nota)}, {"bo", bo}}, marca, true);
            Reabre(Q_BO, "sequencial_nota_entrada", nota);
        } catch (const std::exception& e) {
            // 5, a refused save as well: the report is freed and the totals put back.
            Executa(kVinculaBoletim, {{"nota", Variant()}, {"bo", bo}}, v_atualiza_boletim ? QStringLiteral(", NOTA_ENTRADA = 0") : QString(),
                    true);
            // The save may have failed or already left edit state, so edit state is ensured before
            // the old totals are written back.
            PoeEmEdicao(n);
            campo("TOTAL_PRODUTOS")->SetValue(produtos);
            campo("VALOR_TOTAL")->SetValue(total);
            MessageDlg(QStringLiteral("Problemas ao adicionar o B.O.! ") + QString::fromUtf8(e.what()), mtError, TMsgDlgButtons() << mbOK);
        }
    }
    // 6
    AtualizaValorNota();
    // The recalculation and the reload of the items also run after a cancelled search and after a
    // failed link, because both paths lead here.
    Valor_Total();
    PesoNota();
    // vSelecao is true only while the items reopen. The catch clears it before passing the error
    // on, so a failed reopen cannot leave it set for later work.
    vSelecao = true;
    try {
        Reabre(Q_Item_Entrada, "SEQUENCIAL_NOTA_ENTRADA", nota);
    } catch (...) {
        vSelecao = false;
        throw;
    }
    vSelecao = false;
    AplicaRegraFinanceiraBO();
}

// Unlinks the selected report in the opposite sense of SpeedButton8Click: the report is freed
// first, then its value leaves the totals, then the list and the rule are refreshed. The new
// totals stay in the record being edited, as nothing here saves the note.
void TF_Nota_Entrada_Detalhe_Novo::SpeedButton9Click(TObject*) {
    if (!SpeedButton9->Enabled() || !Q_BO->Active() || Q_BO->IsEmpty()) return;
    if (MessageDlg(QStringLiteral("Deseja excluir o registro selecionado?"), mtConfirmation, TMsgDlgButtons() << mbYes << mbNo) != mrYes)
        return;
    const double nota = ChaveNota();
    // Copied now because Reabre closes Q_BO, and the key is still needed in the error path.
    const Variant bo = Q_BO->FieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"))->Value();
    try {
        Executa(kVinculaBoletim, {{"nota", Variant()}, {"bo", bo}}, v_atualiza_boletim ? QStringLiteral(", NOTA_ENTRADA = 0") : QString(),
                true);
        // The value can still be computed after the unlink, since kValorBoletim finds the report
        // by its own number and not by the note.
        PreencherDados(false, bo.toDouble());
        Reabre(Q_BO, "sequencial_nota_entrada", nota);
        AplicaRegraFinanceiraBO();
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // The report is tied to the note again with the same flag value that linking gives it, so
        // that it does not return to the search list while the note still counts it. The user then
        // sees the cause.
        Executa(kVinculaBoletim, {{"nota", Variant(nota)}, {"bo", bo}}, v_atualiza_boletim ? QStringLiteral(", NOTA_ENTRADA = 1") : QString(),
                true);
        MessageDlg(QStringLiteral("Problemas ao excluir o B.O.! ") + QString::fromUtf8(e.what()), mtError, TMsgDlgButtons() << mbOK);
    }
}

// Puts the report's value into the note in one of three ways: removal subtracts it, a further
// report adds it, and the first report replaces the totals and brings the customer and issue date.
// With 1000.00 from a first report, adding one of 250.50 gives 1250.50 and removing it returns to
// 1000.00. In all three cases VALOR_TOTAL is made equal to TOTAL_PRODUTOS.
void TF_Nota_Entrada_Detalhe_Novo::PreencherDados(bool Adiciona, double BO) {
    TDataSet* n = Nota();
    auto campo = [n](const char* c) { return n->FieldByName(QString::fromLatin1(c)); };
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kValorBoletim));
    q.ParamByName(QStringLiteral("bo")).SetAsFloat(BO);
    q.Open();
    // An order with two outgoing notes gives two rows, each holding the report's full value.
    // Reading just the first row therefore counts the value once. No row counts as zero.
    const double valor = q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("VALOR"))->AsFloat();
    PoeEmEdicao(n);
    if (!Adiciona) {
        // Rounding to two places removes the binary remainder that repeated additions and
        // subtractions of doubles would leave in the total.
        campo("TOTAL_PRODUTOS")->SetAsFloat(Arredonda(2, campo("TOTAL_PRODUTOS")->AsFloat() - valor));
        campo("VALOR_TOTAL")->SetAsFloat(campo("TOTAL_PRODUTOS")->AsFloat());
        return;
    }
    // SpeedButton8Click calls this before it writes the link, so the report being added does not
    // count yet. That is what lets the first one reach the code below.
    if (TemBoletimOcorrencia()) {
        campo("TOTAL_PRODUTOS")->SetAsFloat(Arredonda(2, campo("TOTAL_PRODUTOS")->AsFloat() + valor));
        campo("VALOR_TOTAL")->SetAsFloat(campo("TOTAL_PRODUTOS")->AsFloat());
        return;
    }
    // The first report decides the note's customer, replacing one entered before; if the value
    // query found nothing, the customer is cleared.
    campo("CODIGO_CLIENTE")->SetValue(q.IsEmpty() ? Variant() : q.FieldByName(QStringLiteral("CODIGO_CLIENTE"))->Value());
    // Setting the field in code does not raise the edit's exit event, so its handler is called by
    // hand to do what follows a typed code.
    DBEdit1Exit(DBEdit1);
    PoeEmEdicao(n);
    // Only an empty issue date is filled; one typed by the user is kept.
    if (campo("DATA_EMISSAO")->IsNull()) {
        TQuery d;
        d.SetDatabaseName(QStringLiteral("Data_Base"));
        d.SQL().SetText(QString::fromUtf8(kDataServidor));
        d.Open();
        campo("DATA_EMISSAO")->SetValue(d.FieldByName(QStringLiteral("DATA"))->Value());
    }
    // An assignment and not a sum: whatever products total the note had before its first report is
    // dropped.
    campo("TOTAL_PRODUTOS")->SetAsFloat(valor);
    campo("VALOR_TOTAL")->SetAsFloat(valor);
}

// ---- origin note

void TF_Nota_Entrada_Detalhe_Novo::b_NF_OrigemClick(TObject*) {
    Foca(dbNFOrigem);
    TDataSet* n = Nota();
    // The screen uses DBEdit1 for either party, and the field it is bound to tells which one. That
    // decides the column, the filter and the field written further down.
    const bool fornecedor = DBEdit1->DataField().compare(QLatin1String("CODIGO_FORNECEDOR"), Qt::CaseInsensitive) == 0;
    // In supplier mode a note without a supplier is matched by its customer code, so such notes
    // can be found as origin as well.
    const QString parte = fornecedor ? QStringLiteral("COALESCE(N.CODIGO_FORNECEDOR, N.CODIGO_CLIENTE)") : QStringLiteral("N.CODIGO_CLIENTE");
    const QString colunaParte = parte + (fornecedor ? QStringLiteral(" \"Fornecedor\"") : QStringLiteral(" \"Cliente\""));
    const QString cnpj = fornecedor ? QStringLiteral(", COALESCE(F.CGC, C.CGC) \"CGC\"") : QString();
    TField* codigo = n->FieldByName(fornecedor ? QStringLiteral("CODIGO_FORNECEDOR") : QStringLiteral("CODIGO_CLIENTE"));
    // With no party entered the condition is left out and the search covers the whole company. The
    // statement then has no :parte, which is why liga makes the same test before binding it.
    const QString filtroParte = codigo->IsNull() ? QString() : QStringLiteral("AND ") + parte + QStringLiteral(" = :parte");
    auto liga = [&](TQuery& q) {
        q.ParamByName(QStringLiteral("codigo_empresa")).SetValue(n->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
        if (!codigo->IsNull()) q.ParamByName(QStringLiteral("parte")).SetValue(codigo->Value());
    };
    Variant chave;
    {
        TBindsPesquisa5 binds(liga);
        // The same statement serves twice: here %4 carries the sort order, below it carries the
        // key condition. The 5 is the position of "Chave NF" in the select list, the value used as
        // the key afterwards, so adding a column before it means changing this number.
        chave = Pesquisa()->Open(QString::fromUtf8(kNotaOrigem).arg(colunaParte, cnpj, filtroParte,
                                                                      QStringLiteral("ORDER BY N.NOTA_ENTRADA, N.SEQUENCIAL_NOTA_ENTRADA")),
                                 5, 1, 3, pgWordSearch);
    }
    if (VarIsNull(chave)) return;
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(
        QString::fromUtf8(kNotaOrigem).arg(colunaParte, cnpj, filtroParte, QStringLiteral("AND N.SEQUENCIAL_NOTA_ENTRADA = :chave")));
    // The search returned only the key, so the row is read again with the same party filter to get
    // its number and series. If it is no longer found, the note stays unchanged.
    liga(q);
    q.ParamByName(QStringLiteral("chave")).SetValue(chave);
    q.Open();
    if (q.IsEmpty()) return;
    TQuery partes;
    partes.SetDatabaseName(QStringLiteral("Data_Base"));
    partes.SQL().SetText(QString::fromUtf8(kPartesNotaOrigem));
    partes.ParamByName(QStringLiteral("chave")).SetValue(chave);
    partes.Open();
    PoeEmEdicao(n);
    // The fields are read by their column captions, so the aliases in kNotaOrigem are not just
    // display text; changing one there breaks these reads.
    n->FieldByName(QStringLiteral("Nota_Complemento"))->SetValue(q.FieldByName(QStringLiteral("N° NF"))->Value());
    n->FieldByName(QStringLiteral("Serie_Complemento"))->SetValue(q.FieldByName(QStringLiteral("Série"))->Value());
    if (fornecedor) {
        n->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->SetValue(partes.FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->Value());
        // This second write is the one that stays: the column holds the supplier's code or, if the
        // origin note has none, the customer's.
        n->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->SetValue(q.FieldByName(QStringLiteral("Fornecedor"))->Value());
    } else {
        n->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->SetValue(partes.FieldByName(QStringLiteral("CODIGO_CLIENTE"))->Value());
    }
    DBEdit1Exit(DBEdit1);
}

// F3 in the field does the same as the button beside it, and only while that button is enabled.
// The other search fields follow this pattern.
void TF_Nota_Entrada_Detalhe_Novo::dbNFOrigemKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && b_NF_Origem->Enabled()) b_NF_Origem->Click();
}

// ---- reception

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton7Click(TObject*) {
    TDataSet* n = Nota();
    Variant v;
    {
        // Company and supplier are read from the note when the search binds its query, so the list
        // always matches what the screen holds at that moment.
        TBindsPesquisa5 binds([n](TQuery& q) {
            q.ParamByName(QStringLiteral("codigo_empresa")).SetValue(n->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
            q.ParamByName(QStringLiteral("fornecedor")).SetValue(n->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->Value());
        });
        v = Pesquisa()->Open(QString::fromUtf8(kPesquisaRecepcao), 1, 1, 3, pgWordSearch, QStringLiteral("Código Recepção"));
    }
    if (VarIsNull(v)) return;
    PoeEmEdicao(n);
    n->FieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO"))->SetValue(v);
    // The exit handler is run by hand, because a value set in code does not pass through the edit.
    DBEdit16Exit(DBEdit16);
}

// ---- cattle orders

void TF_Nota_Entrada_Detalhe_Novo::btnAdicionaOcClick(TObject*) {
    if (!btnAdicionaOc->Enabled()) return;
    // A new note is saved first even when its category demands cattle orders.
    valida_ordem_compra_animais = false;
    // The check must come back on whichever way the save ends; if it stayed off after an error,
    // later saves would skip the demand for cattle orders.
    try {
        GravaCabecalho();
    } catch (...) {
        valida_ordem_compra_animais = true;
        throw;
    }
    valida_ordem_compra_animais = true;
    PoeEmEdicao(Nota());
    Foca(grdOrdCompAnimais);
    // Read after the save above, so the link is made to the key of a stored note.
    const double nota = ChaveNota();
    // Reopens the list on each way out after this point: a cancelled search, a finished insert or
    // an error. The grid thus shows what the database holds and not a half-made cached row.
    struct Reabertura {
        TQuery* q;
        double nota;
        ~Reabertura() {
            // A destructor must not let an exception out, least of all while another one is on its
            // way up, so a failed reopen is ignored here.
            try {
                Reabre(q, "SEQUENCIAL_NOTA_ENTRADA", nota);
            } catch (...) {
            }
        }
    } reabre{qryOrdCompAnimais, nota};
    Variant ordem;
    {
        // The note's key keeps orders already linked to this note out of the list, which prevents
        // the same pair from being inserted twice through the search.
        TBindsPesquisa5 binds([nota](TQuery& q) { q.ParamByName(QStringLiteral("nota")).SetAsFloat(nota); });
        ordem = Pesquisa()->Open(QString::fromUtf8(kPesquisaOrdCompAnimais), 1, 4, 3, pgWordSearch);
    }
    if (VarIsNull(ordem)) return;
    // A row can only be inserted into an open query, and the note may not have had its list opened
    // yet.
    if (!qryOrdCompAnimais->Active()) Reabre(qryOrdCompAnimais, "SEQUENCIAL_NOTA_ENTRADA", nota);
    // Insert fires qryOrdCompAnimaisAfterInsert, so the key and the note are already in the row
    // when the order number is set.
    qryOrdCompAnimais->Insert();
    qryOrdCompAnimais->FieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO"))->SetValue(ordem);
    qryOrdCompAnimais->Post();
    // Post only moves the row into the cache; ApplyUpdates sends it to the database. CommitUpdates
    // then empties the cache, so that the next change does not send this row again.
    qryOrdCompAnimais->ApplyUpdates();
    qryOrdCompAnimais->CommitUpdates();
}

void TF_Nota_Entrada_Detalhe_Novo::btnExcluiOcClick(TObject*) {
    if (!btnExcluiOc->Enabled() || !qryOrdCompAnimais->Active() || qryOrdCompAnimais->IsEmpty()) return;
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, TMsgDlgButtons() << mbYes << mbNo) != mrYes) return;
    // The row leaves the grid at once but the database only at ApplyUpdates, which runs the delete
    // statement with the row's old key.
    qryOrdCompAnimais->Delete();
    qryOrdCompAnimais->ApplyUpdates();
    qryOrdCompAnimais->CommitUpdates();
}

void TF_Nota_Entrada_Detalhe_Novo::qryOrdCompAnimaisAfterInsert(TDataSet* ds) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kChaveOrdCompAnimais));
    q.Open();
    // Taken from a sequence, so two users adding orders at the same time get different keys.
    ds->FieldByName(QStringLiteral("ID_NOTA_ENTRADA_ORD_COMP_GADO"))->SetValue(q.FieldByName(QStringLiteral("ID"))->Value());
    ds->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->SetAsFloat(ChaveNota());
}

void TF_Nota_Entrada_Detalhe_Novo::qryOrdCompAnimaisAfterOpen(TDataSet* ds) {
    // FindField gives null for an absent field and the cast gives null for one that is not
    // numeric; in both cases the format is skipped without an error.
    if (auto* f = dynamic_cast<TNumericField*>(ds->FindField(QStringLiteral("VALOR_TOTAL"))))
        f->SetDisplayFormat(QStringLiteral("###,###,##0.00"));
}

// ---- fuel orders

void TF_Nota_Entrada_Detalhe_Novo::btnAdicionaOrdemAbastecimentoClick(TObject*) {
    if (!btnAdicionaOrdemAbastecimento->Enabled()) return;
    Foca(grdOrdemAbastecimento);
    // The note is saved before the search so that the order can point to a stored row. If the save
    // is refused, the exception ends the handler and no search opens.
    GravaCabecalho();
    TDataSet* n = Nota();
    const double nota = ChaveNota();
    Variant codigo;
    {
        TBindsPesquisa5 binds([n](TQuery& q) {
            q.ParamByName(QStringLiteral("fornecedor")).SetValue(n->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->Value());
        });
        codigo = Pesquisa()->Open(QString::fromUtf8(kPesquisaAbastecimento), 1, 1, 3, pgWordSearch);
    }
    if (VarIsNull(codigo)) return;
    // The list is reloaded after success and failure alike, so the grid shows the links the
    // database really has; the error then goes on to the caller.
    try {
        Executa(kVinculaAbastecimento, {{"nota", Variant(nota)}, {"codigo", codigo}});
    } catch (...) {
        Reabre(Q_OrdemAbastecimento, "sequencial_nota_entrada", nota);
        throw;
    }
    Reabre(Q_OrdemAbastecimento, "sequencial_nota_entrada", nota);
}

void TF_Nota_Entrada_Detalhe_Novo::btnExcluiOrdemAbastecimentoClick(TObject*) {
    if (!btnExcluiOrdemAbastecimento->Enabled() || !Q_OrdemAbastecimento->Active() || Q_OrdemAbastecimento->IsEmpty()) return;
    if (MessageDlg(QStringLiteral("Deseja remover a Ordem de Abastecimento selecionada?"), mtConfirmation,
                   TMsgDlgButtons() << mbYes << mbNo) != mrYes)
        return;
    // The key is copied before Reabre closes the query and the selected row is gone.
    const Variant id = Q_OrdemAbastecimento->FieldByName(QStringLiteral("ID_CTE_VIAGEM_ABASTECIMENTO"))->Value();
    try {
        Executa(kDesvinculaAbastecimento, {{"id", id}});
    } catch (...) {
        Reabre(Q_OrdemAbastecimento, "sequencial_nota_entrada", ChaveNota());
        throw;
    }
    Reabre(Q_OrdemAbastecimento, "sequencial_nota_entrada", ChaveNota());
}

void TF_Nota_Entrada_Detalhe_Novo::MenuItem15Click(TObject*) { btnExcluiOrdemAbastecimento->Click(); }

void TF_Nota_Entrada_Detalhe_Novo::Q_OrdemAbastecimentoAfterOpen(TDataSet* ds) {
    // Pads the order code to at least five digits, so 42 is shown as 00042; the stored value does
    // not change.
    if (auto* f = dynamic_cast<TNumericField*>(ds->FindField(QStringLiteral("CODIGO_ORDEM_ABASTECIMENTO"))))
        f->SetDisplayFormat(QStringLiteral("#00000"));
}

// ---- contract

void TF_Nota_Entrada_Detalhe_Novo::btnContratoClick(TObject*) {
    Foca(edtContrato);
    TDataSet* n = Nota();
    // A contract belongs to a supplier, so without one the contract and instalment data on the
    // screen are cleared before the warning. Abort then ends the click without opening the search.
    if (n->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->IsNull()) {
        PoeEmEdicao(n);
        for (const char* c : {"ID_CONTRATO", "DESCRICAO_CONTRATO", "VALOR_TITULO", "NUMERO_TITULO", "VENCIMENTO_PARCELA"})
            n->FieldByName(QString::fromLatin1(c))->Clear();
        MessageDlg(QStringLiteral("É necessário informar o fornecedor!"), mtWarning, TMsgDlgButtons() << mbOK);
        Abort();
    }
    const double nota = ChaveNota();
    Variant v;
    {
        TBindsPesquisa5 binds([n, nota](TQuery& q) {
            q.ParamByName(QStringLiteral("fornecedor")).SetValue(n->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->Value());
            q.ParamByName(QStringLiteral("nota")).SetAsFloat(nota);
        });
        // kTituloLivre is text that itself contains :nota, so this parameter exists only once the
        // fragment has been put in. Each place where it occurs gets the same note key.
        v = Pesquisa()->Open(QString::fromUtf8(kPesquisaContratos).arg(QString::fromUtf8(kTituloLivre)), 1, 2, 3, pgWordSearch);
    }
    if (VarIsNull(v)) return;
    PoeEmEdicao(n);
    n->FieldByName(QStringLiteral("ID_CONTRATO"))->SetValue(v);
    // The contract's dependent fields are left to the exit handler, which a typed number would
    // also trigger.
    edtContratoExit(edtContrato);
}

void TF_Nota_Entrada_Detalhe_Novo::edtContratoKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && btnContrato->Enabled()) btnContrato->Click();
}

void TF_Nota_Entrada_Detalhe_Novo::btnParcelaClick(TObject*) {
    Foca(edtParcela);
    TDataSet* n = Nota();
    // Instalments are searched within one contract; without it the old title number is cleared so
    // that it does not look like a valid choice.
    if (n->FieldByName(QStringLiteral("ID_CONTRATO"))->IsNull()) {
        PoeEmEdicao(n);
        n->FieldByName(QStringLiteral("NUMERO_TITULO"))->Clear();
        MessageDlg(QStringLiteral("É necessário informar o contrato antes de pesquisar a parcela!"), mtWarning, TMsgDlgButtons() << mbOK);
        Abort();
    }
    const double nota = ChaveNota();
    Variant v;
    QString numero;
    {
        TBindsPesquisa5 binds([n, nota](TQuery& q) {
            q.ParamByName(QStringLiteral("contrato")).SetValue(n->FieldByName(QStringLiteral("ID_CONTRATO"))->Value());
            q.ParamByName(QStringLiteral("nota")).SetAsFloat(nota);
        });
        v = Pesquisa()->Open(QString::fromUtf8(kPesquisaParcelas).arg(QString::fromUtf8(kTituloLivre)), 1, 2, 3, pgWordSearch);
    }
    if (VarIsNull(v)) return;
    {
        // The search gives the title's key, while the screen shows its number, so the number is
        // fetched separately. If none is found it remains empty and the field is cleared below.
        const Variant n_titulo = BuscaValorCampo(QStringLiteral("KALDO_FIN.TITULO_PAGAR"), QStringLiteral("NUMERO_TITULO"),
                                                 QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), v);
        if (!VarIsNull(n_titulo)) numero = n_titulo.toString();
    }
    PoeEmEdicao(n);
    // Once the note is saved, this key is what makes kTituloLivre hide the title from the searches
    // of other notes.
    n->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->SetValue(v);
    if (numero.isEmpty()) n->FieldByName(QStringLiteral("NUMERO_TITULO"))->Clear();
    else n->FieldByName(QStringLiteral("NUMERO_TITULO"))->SetAsString(numero);
    edtParcelaExit(edtParcela);
}

void TF_Nota_Entrada_Detalhe_Novo::edtParcelaKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && btnParcela->Enabled()) btnParcela->Click();
}

// ---- closings

void TF_Nota_Entrada_Detalhe_Novo::SbtContaCorrenteClick(TObject*) {
    TDataSet* n = Nota();
    // Unlike the contract search, this one only warns, puts the focus on the supplier field and
    // returns, leaving the fields as they are.
    if (n->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->IsNull()) {
        MessageDlg(QStringLiteral("Informe o Fornecedor!"), mtWarning, TMsgDlgButtons() << mbOK);
        Foca(DBEdit1);
        return;
    }
    // When valida_comissao is off the click does nothing and shows no message.
    if (!valida_comissao) return;
    const double nota = ChaveNota();
    Variant v;
    {
        TBindsPesquisa5 binds([n, nota](TQuery& q) {
            q.ParamByName(QStringLiteral("fornecedor")).SetValue(n->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->Value());
            q.ParamByName(QStringLiteral("nota")).SetAsFloat(nota);
        });
        // The 4 is the position of the closing's code in the select list; the first columns only
        // identify the representative and show the amount.
        v = Pesquisa()->Open(QString::fromUtf8(kPesquisaFechamentoAgente), 4, 2, 3, pgWordSearch);
    }
    if (VarIsNull(v)) return;
    PoeEmEdicao(n);
    n->FieldByName(QStringLiteral("ID_CONTA_CORRENTE_AGENTE"))->SetValue(v);
    DBContaCorrenteExit(DBContaCorrente);
}

void TF_Nota_Entrada_Detalhe_Novo::DBContaCorrenteKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && SbtContaCorrente->Enabled()) SbtContaCorrente->Click();
}

// Works like SbtContaCorrenteClick but for the closings of an entity, which need one more choice:
// the type of closing to list.
void TF_Nota_Entrada_Detalhe_Novo::b_comissaoentidadeClick(TObject*) {
    TDataSet* n = Nota();
    if (n->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->IsNull()) {
        MessageDlg(QStringLiteral("Informe o Fornecedor!"), mtWarning, TMsgDlgButtons() << mbOK);
        Foca(DBEdit1);
        return;
    }
    // At least one of the two checks has to be on, otherwise there is no type to search for and
    // the click ends silently.
    if (!valida_comissao_compra && !valida_fechamento_frete_compra) return;
    // If both checks are on, the commission one wins: the search uses 'CG', and 'FG' comes up only
    // when valida_comissao_compra is off.
    const QString tipo = valida_comissao_compra ? QStringLiteral("CG") : QStringLiteral("FG");
    const double nota = ChaveNota();
    Variant v;
    {
        TBindsPesquisa5 binds([n, nota, tipo](TQuery& q) {
            q.ParamByName(QStringLiteral("fornecedor")).SetValue(n->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->Value());
            q.ParamByName(QStringLiteral("tipo")).SetAsString(tipo);
            q.ParamByName(QStringLiteral("nota")).SetAsFloat(nota);
        });
        v = Pesquisa()->Open(QString::fromUtf8(kPesquisaFechamentoEntidade), 4, 2, 3, pgWordSearch);
    }
    if (VarIsNull(v)) return;
    PoeEmEdicao(n);
    n->FieldByName(QStringLiteral("ID_CONTA_CORRENTE_ENTIDADE"))->SetValue(v);
    DBE_ComissaoEntidadeExit(DBE_ComissaoEntidade);
}

void TF_Nota_Entrada_Detalhe_Novo::DBE_ComissaoEntidadeKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && b_comissaoentidade->Enabled()) b_comissaoentidade->Click();
}

// ---- enabling by situation

void TF_Nota_Entrada_Detalhe_Novo::HabilitaVinculosPorSituacao() {
    // Opens or closes the link controls according to the note's situation, and takes the order
    // handlers away from an imported note that is not being inserted. It can be called repeatedly:
    // the other branch puts the handlers back when a different note is shown.
    TDataSet* n = Nota();
    if (!n || !n->Active()) return;
    const QString s = Situacao();
    // Only situations A and D leave the contract, the instalment and the due date open for change.
    const bool aberta = s == QLatin1String("A") || s == QLatin1String("D");
    for (TControl* c : {static_cast<TControl*>(edtContrato), static_cast<TControl*>(btnContrato), static_cast<TControl*>(edtParcela),
                        static_cast<TControl*>(btnParcela), static_cast<TControl*>(edtDataVencimento)})
        c->SetEnabled(aberta);
    // An imported note still being inserted is treated like any other one; the restrictions start
    // when it exists as a record.
    const bool importadaEmEdicao = n->FieldByName(QStringLiteral("IMPORTADA"))->AsInteger() == 1 && n->State() != dsInsert;
    if (!importadaEmEdicao) {
        // The handlers an imported note took away come back for this one.
        b_add_ordem->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::b_add_ordemClick);
        b_exclui_ordem->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::b_exclui_ordemClick);
        btnAdicionaOc->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::btnAdicionaOcClick);
        btnExcluiOc->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::btnExcluiOcClick);
        // In this branch b_add_ordem is only ever opened; for other situations it keeps the state
        // it had.
        if (aberta) b_add_ordem->SetEnabled(true);
        return;
    }
    b_add_ordem->SetEnabled(false);
    // Removing the handlers stops the cattle menu as well, since its entries only click the
    // buttons and a click without a handler does nothing.
    b_add_ordem->OnClick = nullptr;
    b_exclui_ordem->OnClick = nullptr;
    btnAdicionaOc->OnClick = nullptr;
    btnExcluiOc->OnClick = nullptr;
    // The group stays enabled so that the linked orders can still be looked through, while its two
    // buttons no longer do anything.
    groupOrdemCompraAnimais->SetEnabled(true);
}

} // namespace kaldo
