/*
 * Moves shipped boxes between two orders, each found in the local tables or in the MASTER_ ones,
 * and offers a second dialog for typing shipped quantities by hand. Leaving an order field finds
 * the order's side and customer, leaving a product field opens its list of boxes, and the arrow
 * buttons pass the rows to TransfereCaixas, which moves them and updates totals and records in one
 * transaction. The links, item keys and flags kept by the form carry the outcome of each step, so
 * the orders must be resolved before the products, and both before a move. In a cancellation
 * FormShow runs these same handlers by itself, and FormClose works out whether the source order
 * was emptied. Keys reach the SQL through KALDO.CLAUSULA_IN: list 0 for the manual dialog's
 * orders, 1 for source items and 2 for target items.
 */
#include "receivables/returns/U_ExportacaoProdutosExpedidos.h"

#include "core/U_KALDO.h"
#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_SQL.h"
#include "forms/base/C_PesquisaGlobal2.h"
#include "platform/db/db.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

#include <QRegularExpression>

#include <memory>
#include <vector>

namespace kaldo {

using namespace vcl;

QString NomeMaster(const QString& objeto) { return QStringLiteral("MASTER_") + objeto; }

// Turns a statement written for the local tables into its counterpart for the other side, by
// putting MASTER_ before each listed schema or package name that a dot follows. FROM
// KALDO_VEN.PEDIDO P becomes FROM MASTER_KALDO_VEN.PEDIDO P, so one text serves both sides. Names
// outside the list stay as they are: KALDO.CLAUSULA_IN is still the local one.
QString TextoMaster(const QString& texto) {
    // The closing dot keeps KALDO_VEN from matching the start of KALDO_VEN_PKG_ITEM_PEDIDO_LOTE.
    // The leading word boundary keeps a name that already has the prefix from getting it twice,
    // since an underscore counts as a word character.
    static const QRegularExpression replicado(
        QStringLiteral("\\b(KALDO_VEN_PKG_ITEM_PEDIDO_LOTE|KALDO_PKG_RPL|KALDO_VEN|KALDO_FIN|KALDO_PCP)\\."),
        QRegularExpression::CaseInsensitiveOption);
    QString r;
    // End of the previous match. The text between it and the next match is copied unchanged, and
    // the return adds the tail, so a text without matches comes back whole.
    qsizetype de = 0;
    for (auto it = replicado.globalMatch(texto); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        r += texto.mid(de, m.capturedStart() - de) + NomeMaster(m.captured(0));
        de = m.capturedEnd();
    }
    return r + texto.mid(de);
}

namespace devolucao {

namespace {

// The two values of link_PedidoOrigem and link_PedidoDestino, telling on which side an order was
// found. They decide which statements a move runs and whether a text goes through TextoMaster.
const QString kLocal = QStringLiteral("LOCAL");
const QString kRemoto = QStringLiteral("REMOTO");

// The boxes of an order's items (of one product's items when a code is given).
constexpr const char* kPedidoNormal = R"(SELECT 'LOCAL' TIPO, L.ID_ITEM_PEDIDO_LOTE, L.SEQUENCIAL_ITEM_PEDIDO,
       L.NUMERO_CAIXA, L.SEQUENCIAL_PRODUTO,
       substr(lpad(PE.CODIGO_PRODUTO, 8, '0') || ' - ' || PE.DESCRICAO, 1, 250) PRODUTO,
       L.PESO, L.DATA_PRODUCAO, L.QUANTIDADE, I.SEQUENCIAL_PRODUTO PRODUTO_PEDIDO, L.SEQUENCIAL_PRODUTO PRODUTO_EXPEDIDO,
       COALESCE((SELECT max(T.SIF) FROM KALDO_PCP.LOTE_ENTRADA LE
                   JOIN KALDO_PCP.ITEM_TABELA_PCP T ON T.ID_TABELA_PCP = LE.ID_TABELA_PCP
                    AND T.SEQUENCIAL_PRODUTO = LE.SEQUENCIAL_PRODUTO
                  WHERE LE.NUMERO_CAIXA = L.NUMERO_CAIXA),
                (SELECT max(LE.CODIGO_SIF) FROM KALDO_PCP.LOTE_ENTRADA LE WHERE LE.NUMERO_CAIXA = L.NUMERO_CAIXA)) CODIGO_SIF
  FROM KALDO_VEN.ITEM_PEDIDO_LOTE L
  JOIN KALDO_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO
  JOIN KALDO_VEN.PRODUTO PP ON PP.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
  LEFT JOIN KALDO_VEN.PRODUTO PE ON PE.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO
 WHERE I.SEQUENCIAL_PEDIDO = CAST(:sequencial_pedido AS numeric)
   AND (CAST(:codigo_produto AS numeric) = 0 OR PP.CODIGO_PRODUTO = CAST(:codigo_produto AS varchar))
 ORDER BY L.NUMERO_CAIXA, L.ID_ITEM_PEDIDO_LOTE)";

// An order with its customer, unless its situation is one of the excluded.
constexpr const char* kPedido = R"(SELECT C.RAZAO_SOCIAL, P.SITUACAO
  FROM KALDO_VEN.PEDIDO P
  JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
 WHERE P.SEQUENCIAL_PEDIDO = CAST(:pedido AS numeric)
   AND COALESCE(P.SITUACAO, ' ') <> ALL (CAST(:excluidas AS varchar[])))";

// The order's items of a product (any when 0).
constexpr const char* kItens = R"(SELECT I.SEQUENCIAL_ITEM_PEDIDO, PR.DESCRICAO, PR.CODIGO_PRODUTO
  FROM KALDO_VEN.PEDIDO P
  %1 JOIN KALDO_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
  LEFT JOIN KALDO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
 WHERE P.SEQUENCIAL_PEDIDO = CAST(:pedido AS numeric)
   AND (CAST(:codigo_produto AS numeric) = 0 OR PR.CODIGO_PRODUTO = CAST(:codigo_produto AS varchar))
 ORDER BY I.SEQUENCIAL_ITEM_PEDIDO)";

// A null flag counts as 0, so a product without the setting is not taken as composed; Composto
// looks for the value 1 in either column. KALDO_MAT is not in TextoMaster's list, so that function
// keeps its name for remote orders too.
constexpr const char* kVerificaComposto = R"(SELECT COALESCE(PR.ROMANEIO_COMPOSICAO, 0) ROMANEIO_COMPOSICAO,
       COALESCE(KALDO_MAT.COMPOSICAO_VIRTUAL(PR.CODIGO_MATERIAL), 0) COMPOSICAO_VIRTUAL
  FROM KALDO_VEN.ITEM_PEDIDO I
  JOIN KALDO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
 WHERE I.SEQUENCIAL_PEDIDO = CAST(:pedido AS numeric)
 ORDER BY I.SEQUENCIAL_ITEM_PEDIDO)";

// An item whose product is, or is substituted by, a product of a group.
constexpr const char* kVerificaSimilar = R"(SELECT I.SEQUENCIAL_ITEM_PEDIDO
  FROM KALDO_VEN.ITEM_PEDIDO I
 WHERE I.SEQUENCIAL_PEDIDO = CAST(:pedido AS numeric)
   AND EXISTS (SELECT 1 FROM KALDO_VEN.GRUPO_PRODUTO G
                WHERE G.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO OR G.PRODUTO_SUBSTITUIDO = I.SEQUENCIAL_PRODUTO))";

// The target order's items for a box's product: the product itself, or a
// composition of it one or two levels up; the first by key.
constexpr const char* kItemPedidoDestino = R"(SELECT I.SEQUENCIAL_ITEM_PEDIDO
  FROM KALDO_VEN.ITEM_PEDIDO I
 WHERE I.SEQUENCIAL_PEDIDO = CAST(:pedido AS numeric)
   AND (CAST(:item AS numeric) = 0 OR I.SEQUENCIAL_ITEM_PEDIDO = CAST(:item AS numeric))
   AND (I.SEQUENCIAL_PRODUTO = CAST(:produto AS numeric)
        OR EXISTS (SELECT 1 FROM KALDO_VEN.COMPOSICAO C
                    WHERE C.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
                      AND C.SEQUENCIAL_PRODUTO_FILHO = CAST(:produto AS numeric))
        OR EXISTS (SELECT 1 FROM KALDO_VEN.COMPOSICAO C
                     JOIN KALDO_VEN.COMPOSICAO C2 ON C2.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO_FILHO
                    WHERE C.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
                      AND C2.SEQUENCIAL_PRODUTO_FILHO = CAST(:produto AS numeric)))
 ORDER BY I.SEQUENCIAL_ITEM_PEDIDO
 LIMIT 1)";

constexpr const char* kSituacao = R"(SELECT P.SITUACAO FROM KALDO_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = CAST(:pedido AS numeric))";

// Serves moves within one side: the box row keeps its key and just changes to another order item.
constexpr const char* kMoveLocal = R"(UPDATE KALDO_VEN.ITEM_PEDIDO_LOTE SET SEQUENCIAL_ITEM_PEDIDO = CAST(:seq_item_pedido_destino AS numeric)
 WHERE ID_ITEM_PEDIDO_LOTE = CAST(:id_item_pedido_lote AS numeric))";
// Runs right after kMoveLocal with the same box key. As it begins with SELECT, TransfereCaixas
// opens it instead of executing it.
constexpr const char* kConsistencia =
    R"(SELECT KALDO_VEN_PKG_ITEM_PEDIDO_LOTE.ATUALIZA_CONSIST_ITEM_RECEPCAO(CAST(:id_item_pedido_lote AS numeric)))";

// A box copied to the other database with the target side's key, and
// deleted on its own side.
constexpr const char* kCopia = R"(WITH S AS (DELETE FROM %1.ITEM_PEDIDO_LOTE WHERE ID_ITEM_PEDIDO_LOTE = CAST(:id_item_pedido_lote AS numeric)
                            RETURNING *)
INSERT INTO %2.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, ID_LOTE, PESO, NUMERO_CAIXA, DATA_PRODUCAO,
       SEQUENCIAL_PRODUTO, QUANTIDADE, DATA_MOVIMENTACAO, PESO_EMBALAGEM, DISTRIBUIDO, ID_LOTE_VALIDADE, ID_ITEM_PRATELEIRA,
       CODIGO_ALMOXARIFADO, SEQUENCIAL_CONTA_CORRENTE, DATA_DEVOLUCAO, ID_ITEM_RECEPCAO_PRODUTO, ID_ITEM_SAIDA_PRODUTO,
       CONTA_CORRENTE_CANCELADA, LIBERADO, USUARIO_CRIACAO)
SELECT nextval('%3'), CAST(:seq_item_pedido_destino AS numeric), S.ID_LOTE, S.PESO, S.NUMERO_CAIXA, S.DATA_PRODUCAO,
       S.SEQUENCIAL_PRODUTO, S.QUANTIDADE, S.DATA_MOVIMENTACAO, S.PESO_EMBALAGEM, S.DISTRIBUIDO, S.ID_LOTE_VALIDADE,
       S.ID_ITEM_PRATELEIRA, S.CODIGO_ALMOXARIFADO, NULL, NULL, NULL, NULL, NULL, 1, CAST(:usuario AS varchar)
  FROM S)";

// Must be paired with the statement below around a move. If a step between them throws,
// TransfereCaixas runs the switch-off itself, so a change to the pair has to be made there too.
constexpr const char* kLigaLocal = "SELECT KALDO_PKG_RPL.ENABLE_REPLICATION_MODE()";
constexpr const char* kDesligaLocal = "SELECT KALDO_PKG_RPL.DISABLE_REPLICATION_MODE()";

// A moved box's reception-consistency rows of the source order, when its
// category keeps them.
constexpr const char* kExcluiConsistencia = R"(DELETE FROM KALDO_VEN.CONSISTENCIA_ITEM_RECEPCAO C
 WHERE C.SEQUENCIAL_PEDIDO = CAST(:pedido AS numeric) AND C.NUMERO_CAIXA = CAST(:caixa AS varchar)
   AND EXISTS (SELECT 1 FROM KALDO_VEN.PEDIDO P
                 JOIN KALDO_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO
                WHERE P.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO AND CP.GERA_CONSISTENCIA_ENTRADA = 1))";

// Calls the function once for each distinct source item gathered in list 1, however many of its
// boxes moved: three boxes of item 50 give one call for 50.
constexpr const char* kTotaisOrigem = R"(SELECT KALDO_VEN_PKG_ITEM_PEDIDO_LOTE.ATUALIZA_ITEM_PEDIDO(X.NUMERO)
  FROM (SELECT DISTINCT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 1) X)";
// The target keys come as an array and not from KALDO.CLAUSULA_IN, so the table named here is the
// one that TextoMaster redirects and the text works on either side.
constexpr const char* kExpedidoDestino = R"(UPDATE KALDO_VEN.ITEM_PEDIDO SET EXPEDIDO = 1
 WHERE SEQUENCIAL_ITEM_PEDIDO = ANY (CAST(:itens AS numeric[])))";
constexpr const char* kTotaisDestino = R"(SELECT KALDO_VEN_PKG_ITEM_PEDIDO_LOTE.ATUALIZA_ITEM_PEDIDO(X.N)
  FROM unnest(CAST(:itens AS numeric[])) X(N))";
// DISTINCT is needed because a key is added to list 2 for each moved box, and several boxes can
// land on the same item.
constexpr const char* kListaDestino = R"(SELECT DISTINCT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 2 ORDER BY 1)";

// Takes the record with the lowest key for a box. RemoveControleEtiqueta decides from this single
// row whether a move is added to the records or cancels an earlier one.
constexpr const char* kPrimeiroControle = R"(SELECT CE.ID_CONTROLE_ETIQUETA, CE.SEQUENCIAL_PEDIDO_ORIGEM, CE.SEQUENCIAL_PEDIDO_DESTINO
  FROM KALDO_VEN.CONTROLE_ETIQUETA CE
 WHERE CE.NUMERO_CAIXA = CAST(:caixa AS varchar)
 ORDER BY CE.ID_CONTROLE_ETIQUETA
 LIMIT 1)";
constexpr const char* kExcluiControle = R"(DELETE FROM KALDO_VEN.CONTROLE_ETIQUETA WHERE ID_CONTROLE_ETIQUETA = CAST(:id AS numeric))";
constexpr const char* kInsereControle = R"(INSERT INTO KALDO_VEN.CONTROLE_ETIQUETA (ID_CONTROLE_ETIQUETA, NUMERO_CAIXA, SEQUENCIAL_PEDIDO_ORIGEM,
  SEQUENCIAL_PEDIDO_DESTINO, DATA_TRANSFERENCIA, USUARIO_TRANSFERENCIA)
VALUES (nextval('kaldo_ven.sq_controle_etiqueta'), CAST(:caixa AS varchar), CAST(:origem AS numeric), CAST(:destino AS numeric),
  CAST(:data AS timestamp), CAST(:usuario AS varchar)))";

// An existence test: a row means that at least one box still hangs on the order, so one is enough.
constexpr const char* kCaixasRestantes = R"(SELECT 1 FROM KALDO_VEN.ITEM_PEDIDO_LOTE L
  JOIN KALDO_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO
 WHERE I.SEQUENCIAL_PEDIDO = CAST(:pedido AS numeric) LIMIT 1)";

// Feeds the product by product check in FormClose. DISTINCT keeps an order with two items of one
// product from having that product's list opened twice.
constexpr const char* kProdutosPedido = R"(SELECT DISTINCT PR.CODIGO_PRODUTO
  FROM KALDO_VEN.ITEM_PEDIDO I JOIN KALDO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
 WHERE I.SEQUENCIAL_PEDIDO = CAST(:pedido AS numeric) ORDER BY 1)";

// The placeholder takes a ready list of quoted situations. COALESCE gives an order without a
// situation a blank, because NOT IN on a null yields null and would drop that order from the
// search.
constexpr const char* kPesquisaPedidos = R"(SELECT P.SEQUENCIAL_PEDIDO "Pedido", P.NUMERO_PEDIDO "Nr. Pedido", P.DATA_EMISSAO "Data Emissão",
       C.RAZAO_SOCIAL "Cliente"
  FROM KALDO_VEN.PEDIDO P JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
 WHERE COALESCE(P.SITUACAO, ' ') NOT IN (%1))";

// The destination's search shows no order number.
constexpr const char* kPesquisaPedidosDestino = R"(SELECT P.SEQUENCIAL_PEDIDO "Pedido", P.DATA_EMISSAO "Data Emissão",
       C.RAZAO_SOCIAL "Cliente"
  FROM KALDO_VEN.PEDIDO P JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
 WHERE COALESCE(P.SITUACAO, ' ') NOT IN ('F', 'C'))";

// The placeholder takes an order key written by Chave. A blank or unreadable order field gives 0
// there, which still makes a valid statement.
constexpr const char* kPesquisaItens = R"(SELECT PR.CODIGO_PRODUTO "Produto", PR.DESCRICAO "Descrição"
  FROM KALDO_VEN.ITEM_PEDIDO I JOIN KALDO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
 WHERE I.SEQUENCIAL_PEDIDO = %1)";

// The texts hold accented letters, as in Descrição, so they must be decoded as UTF-8 to match the
// field names and captions.
QString T(const char* s) { return QString::fromUtf8(s); }

// Gives a query that is not yet open and is freed with the returned pointer. Both sides use the
// Data_Base alias: the other side is reached by schema name and not by a second connection, so the
// transaction in TransfereCaixas takes in the statements for both.
std::unique_ptr<TQuery> Consulta(const QString& texto) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(texto);
    return q;
}

// Shows the message and returns. It does not stop the caller, which has to follow it with Abort or
// a return of its own.
void Erro(const QString& texto) { MessageDlg(texto, mtError, TMsgDlgButtons() << mbOK); }

// Blank or unreadable text gives 0, and the callers take 0 as nothing chosen, or as all products
// in a product field. No valid key may therefore be 0.
double Numero(TEdit* e) { return StrToFloatDef(e->Text().trimmed(), 0); }

// Writes a PostgreSQL array literal: F and C become {F,C}, and an empty list becomes {}. Values
// are neither quoted nor escaped, so it suits the keys and single letters passed here, not free
// text.
QString Arranjo(const QStringList& v) { return u'{' + v.join(u',') + u'}'; }

// Writes a key as plain digits. The default format of QString::number keeps six significant
// digits, so 12345678 would come out as 1.23457e+07 and no longer name the same row.
QString Chave(double v) { return QString::number(v, 'f', 0); }

// Columns appear in the order of the calls. The field name must match what the grid's query calls
// the column, accents included.
void Coluna(TDBGrid* g, const char* campo, const char* titulo, int largura) {
    TColumn* c = g->Columns()->Add();
    c->SetFieldName(QString::fromUtf8(campo));
    c->Title()->SetCaption(QString::fromUtf8(titulo));
    c->SetWidth(largura);
}

TLabel* Rotulo(TComponent* dono, TWinControl* pai, const char* nome, const char* texto, TBounds b) {
    auto* l = Make<TLabel>(dono, pai, QString::fromLatin1(nome), b);
    l->SetCaption(QString::fromUtf8(texto));
    return l;
}

TButton* Botao(TComponent* dono, TWinControl* pai, const char* nome, const char* texto, TBounds b) {
    auto* x = Make<TButton>(dono, pai, QString::fromLatin1(nome), b);
    x->SetCaption(QString::fromUtf8(texto));
    return x;
}

bool Aberta(TQuery* q) { return q->Active(); }
// An open list without rows fails here but passes Aberta. AtualizaBotoes needs both: rows on the
// side that gives and just an open list on the side that receives.
bool ComLinhas(TQuery* q) { return q->Active() && !q->IsEmpty(); }

} // namespace

// Gives the statements that move one box, in the order TransfereCaixas runs them. Within one side
// the row is updated in place; between sides it is deleted and inserted again under a new key.
// From REMOTO to LOCAL, for instance, kCopia deletes from MASTER_KALDO_VEN and inserts into
// KALDO_VEN. The parameters stay unset, since the steps do not share the same ones.
QStringList TF_ExportacaoProdutosExpedidos::TextoMovimento(const QString& linkOrigem, const QString& linkDestino) {
    const QString liga = T(kLigaLocal), desliga = T(kDesligaLocal);
    if (linkOrigem == kLocal && linkDestino == kLocal) return {T(kMoveLocal), T(kConsistencia)};
    // With both orders on the other side, the two local statements are used in their MASTER_ form,
    // with replication mode on around them on that side alone.
    if (linkOrigem == kRemoto && linkDestino == kRemoto)
        return {TextoMaster(liga), TextoMaster(T(kMoveLocal)), TextoMaster(T(kConsistencia)), TextoMaster(desliga)};
    const QString local = QStringLiteral("KALDO_VEN"), master = NomeMaster(local);
    // Between sides, replication mode is on at both ends while the copy runs and off at both
    // afterwards. The sequence name follows the target, so the new key comes from the side that
    // receives the row.
    if (linkOrigem == kLocal)
        return {liga, TextoMaster(liga), T(kCopia).arg(local, master, NomeMaster(QStringLiteral("KALDO_VEN.SQ_ITEM_PEDIDO_LOTE"))),
                desliga, TextoMaster(desliga)};
    return {liga, TextoMaster(liga), T(kCopia).arg(master, local, QStringLiteral("KALDO_VEN.SQ_ITEM_PEDIDO_LOTE")), desliga,
            TextoMaster(desliga)};
}

// Builds all controls in code and ends by setting the buttons. The lists stay closed here: their
// order parameter is not known until SaidaItem sets it.
TF_ExportacaoProdutosExpedidos::TF_ExportacaoProdutosExpedidos(TComponent* owner) : TF_Single_Form(owner) {
    SetName(QStringLiteral("F_ExportacaoProdutosExpedidos"));
    SetCaption(QStringLiteral("Exportação de Produtos Expedidos"));
    SetClientWidth(1000);
    SetClientHeight(600);
    SetWindowState(wsMaximized);

    // Both lists start with the same text and events; SaidaItem later sets the text for the
    // order's side. Opening, closing or scrolling a list can change whether a transfer is
    // possible, so each of these events sets the buttons again.
    auto lista = [this](const char* nome) {
        auto* q = Make<TQuery>(this, QString::fromLatin1(nome));
        q->SetDatabaseName(QStringLiteral("Data_Base"));
        q->SQL().SetText(T(kPedidoNormal));
        q->AfterOpen = [this](TDataSet* d) {
            // The cast gives null for a missing field as well as for one that is not numeric, and
            // the format is then skipped.
            if (auto* f = dynamic_cast<TNumericField*>(d->FindField(QStringLiteral("PESO"))))
                f->SetDisplayFormat(QStringLiteral("##,###,##0.0"));
            AtualizaBotoes();
        };
        q->AfterScroll = [this](TDataSet*) { AtualizaBotoes(); };
        q->AfterClose = [this](TDataSet*) { AtualizaBotoes(); };
        return q;
    };
    Q_Origem = lista("Q_Origem");
    Q_Destino = lista("Q_Destino");
    DS_Origem = Make<TDataSource>(this, QStringLiteral("DS_Origem"));
    DS_Origem->SetDataSet(Q_Origem);
    DS_Destino = Make<TDataSource>(this, QStringLiteral("DS_Destino"));
    DS_Destino->SetDataSet(Q_Destino);
    // Gets its text at each transfer, because that depends on the target order's side.
    Q_Item_Pedido_Destino = Make<TQuery>(this, QStringLiteral("Q_Item_Pedido_Destino"));
    Q_Item_Pedido_Destino->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Controle = Make<TQuery>(this, QStringLiteral("Q_Controle"));
    Q_Controle->SetDatabaseName(QStringLiteral("Data_Base"));
    // The text never changes between boxes; RemoveControleEtiqueta fills in all five parameters
    // before each run.
    Q_Controle->SQL().SetText(T(kInsereControle));

    pnlPedidos = Make<TPanel>(this, this, QStringLiteral("pnlPedidos"), {0, 0, 1000, 96});
    pnlPedidos->SetAlign(alTop);
    pnlPedidos->SetCaption(QString());
    Rotulo(this, pnlPedidos, "Label1", " Origem ", {8, 4, 60, 13});
    Rotulo(this, pnlPedidos, "Label2", "Pedido", {8, 22, 50, 13});
    nedtPedOrigem = Make<TEdit>(this, pnlPedidos, QStringLiteral("nedtPedOrigem"), {60, 18, 80, 21});
    btnPsqPedOrigem = Botao(this, pnlPedidos, "btnPsqPedOrigem", "...", {142, 18, 21, 21});
    lblClienteOrigem = Rotulo(this, pnlPedidos, "lblClienteOrigem", "-", {168, 22, 250, 13});
    Rotulo(this, pnlPedidos, "Label3", "Produto", {8, 52, 50, 13});
    Edt_ItemOrigem = Make<TEdit>(this, pnlPedidos, QStringLiteral("Edt_ItemOrigem"), {60, 48, 80, 21});
    b_item_origem = Botao(this, pnlPedidos, "b_item_origem", "...", {142, 48, 21, 21});
    lb_ItemOrigem = Rotulo(this, pnlPedidos, "lb_ItemOrigem", "", {168, 52, 250, 13});
    Rotulo(this, pnlPedidos, "Label4", " Destino ", {430, 4, 60, 13});
    Rotulo(this, pnlPedidos, "Label5", "Pedido", {430, 22, 50, 13});
    nedtPedDestino = Make<TEdit>(this, pnlPedidos, QStringLiteral("nedtPedDestino"), {482, 18, 80, 21});
    btnPsqPedDestino = Botao(this, pnlPedidos, "btnPsqPedDestino", "...", {564, 18, 21, 21});
    lblClienteDestino = Rotulo(this, pnlPedidos, "lblClienteDestino", "-", {590, 22, 200, 13});
    Rotulo(this, pnlPedidos, "Label6", "Produto", {430, 52, 50, 13});
    Edt_ItemDestino = Make<TEdit>(this, pnlPedidos, QStringLiteral("Edt_ItemDestino"), {482, 48, 80, 21});
    b_item_destino = Botao(this, pnlPedidos, "b_item_destino", "...", {564, 48, 21, 21});
    Lb_ItemDestino = Rotulo(this, pnlPedidos, "Lb_ItemDestino", "", {590, 52, 200, 13});

    pnlOrigem = Make<TPanel>(this, this, QStringLiteral("pnlOrigem"), {0, 96, 370, 504});
    pnlOrigem->SetAlign(alLeft);
    pnlOrigem->SetCaption(QString());
    pnlDestino = Make<TPanel>(this, this, QStringLiteral("pnlDestino"), {430, 96, 370, 504});
    pnlDestino->SetAlign(alRight);
    pnlDestino->SetCaption(QString());
    // Takes the width that the left and right panels leave, which keeps the arrow buttons between
    // the two grids.
    auto* pnlBotoes = Make<TPanel>(this, this, QStringLiteral("pnlBotoes"), {370, 96, 60, 504});
    pnlBotoes->SetAlign(alClient);
    pnlBotoes->SetCaption(QString());
    auto grade = [this](TWinControl* pai, const char* nome, TDataSource* ds) {
        auto* g = Make<TDBGrid>(this, pai, QString::fromLatin1(nome));
        g->SetAlign(alClient);
        g->SetDataSource(ds);
        g->SetReadOnly(true);
        // Whole rows can be marked, several at a time. TransfereCaixas reads these marks through
        // SelectedRows, so without dgMultiSelect neither the single nor the double arrows could
        // move more than one box.
        g->SetOptions(TDBGridOptions() << dgTitles << dgIndicator << dgColumnResize << dgColLines << dgRowLines << dgTabs
                                       << dgRowSelect << dgMultiSelect);
        Coluna(g, "NUMERO_CAIXA", "Número Caixa", 80);
        Coluna(g, "PRODUTO", "Produto", 120);
        Coluna(g, "DATA_PRODUCAO", "Data Produção", 80);
        Coluna(g, "PESO", "Peso", 55);
        Coluna(g, "QUANTIDADE", "Qtde", 35);
        Coluna(g, "CODIGO_SIF", "SIF", 40);
        Coluna(g, "ID_ITEM_PEDIDO_LOTE", "Seq Item Lote", 80);
        return g;
    };
    grdOrigem = grade(pnlOrigem, "grdOrigem", DS_Origem);
    grdDestino = grade(pnlDestino, "grdDestino", DS_Destino);
    btnOrigemDestino = Botao(this, pnlBotoes, "btnOrigemDestino", ">", {6, 100, 48, 28});
    btnOrigemDestinoTodos = Botao(this, pnlBotoes, "btnOrigemDestinoTodos", ">>", {6, 136, 48, 28});
    btnDestinoOrigem = Botao(this, pnlBotoes, "btnDestinoOrigem", "<", {6, 188, 48, 28});
    btnDestinoOrigemTodos = Botao(this, pnlBotoes, "btnDestinoOrigemTodos", "<<", {6, 224, 48, 28});

    nedtPedOrigem->OnExit = Method(this, &TF_ExportacaoProdutosExpedidos::nedtPedOrigemExit);
    nedtPedDestino->OnExit = Method(this, &TF_ExportacaoProdutosExpedidos::nedtPedDestinoExit);
    Edt_ItemOrigem->OnExit = Method(this, &TF_ExportacaoProdutosExpedidos::Edt_ItemOrigemExit);
    Edt_ItemDestino->OnExit = Method(this, &TF_ExportacaoProdutosExpedidos::Edt_ItemDestinoExit);
    btnPsqPedOrigem->OnClick = Method(this, &TF_ExportacaoProdutosExpedidos::btnPsqPedOrigemClick);
    btnPsqPedDestino->OnClick = Method(this, &TF_ExportacaoProdutosExpedidos::btnPsqPedDestinoClick);
    b_item_origem->OnClick = Method(this, &TF_ExportacaoProdutosExpedidos::b_item_origemClick);
    b_item_destino->OnClick = Method(this, &TF_ExportacaoProdutosExpedidos::b_item_destinoClick);
    btnOrigemDestino->OnClick = Method(this, &TF_ExportacaoProdutosExpedidos::btnOrigemDestinoClick);
    btnOrigemDestinoTodos->OnClick = Method(this, &TF_ExportacaoProdutosExpedidos::btnOrigemDestinoTodosClick);
    btnDestinoOrigem->OnClick = Method(this, &TF_ExportacaoProdutosExpedidos::btnDestinoOrigemClick);
    btnDestinoOrigemTodos->OnClick = Method(this, &TF_ExportacaoProdutosExpedidos::btnDestinoOrigemTodosClick);
    // Makes F3 in a field act as a click on the search button beside it. The button's state is
    // checked here because the key can be pressed while the button is disabled.
    auto f3 = [](TButton* b) {
        return [b](TObject*, Word& k, TShiftState) {
            if (k == VK_F3 && b->Enabled()) b->Click();
        };
    };
    nedtPedOrigem->OnKeyDown = f3(btnPsqPedOrigem);
    nedtPedDestino->OnKeyDown = f3(btnPsqPedDestino);
    Edt_ItemOrigem->OnKeyDown = f3(b_item_origem);
    Edt_ItemDestino->OnKeyDown = f3(b_item_destino);
    OnShow = Method(this, &TF_ExportacaoProdutosExpedidos::FormShow);
    OnClose = Method(this, &TF_ExportacaoProdutosExpedidos::FormClose);
    AtualizaBotoes();
}

TF_ExportacaoProdutosExpedidos::~TF_ExportacaoProdutosExpedidos() = default;

void TF_ExportacaoProdutosExpedidos::AtualizaBotoes() {
    // List events can call this while the constructor is still at work. This button is the last of
    // the four to be made, so once it is set the others exist too.
    if (!btnDestinoOrigemTodos) return;
    // A move needs rows to give and an open list to receive them, even an empty one. With 5 boxes
    // at the source and a target order that has none yet, the buttons towards the target are on
    // and those back are off.
    const bool origem = ComLinhas(Q_Origem) && Aberta(Q_Destino);
    const bool destino = ComLinhas(Q_Destino) && Aberta(Q_Origem);
    btnOrigemDestino->SetEnabled(origem);
    btnOrigemDestinoTodos->SetEnabled(origem);
    btnDestinoOrigem->SetEnabled(destino);
    btnDestinoOrigemTodos->SetEnabled(destino);
}

// Refuses a field's content: it shows the message, returns the focus to the field and leaves by an
// exception. Nothing after a call to it runs, and callers rely on that instead of returning. A
// null label leaves its caption untouched.
void TF_ExportacaoProdutosExpedidos::Recusa(const QString& texto, TEdit* campo, TLabel* rotulo) {
    if (rotulo) rotulo->SetCaption(QString());
    Erro(texto);
    // The field may be disabled or the form not shown, as in an undo, and focusing a control in
    // that state raises an error of its own.
    if (campo->CanFocus()) SetActiveControl(campo);
    // Raises the silent EAbort, so the user sees no second message after the one above.
    Abort();
}

// ---------------------------------------------------------------- entry points

void TF_ExportacaoProdutosExpedidos::SetarPedidoOrigemDestino(double AOrigem, double ADestino) {
    // Both orders are required. With either at 0 nothing is set and no form is shown.
    if (AOrigem == 0 || ADestino == 0) return;
    // Must be set before the form is shown: FormShow reads it to start the transfer unasked, and
    // SaidaPedido reads it to accept a source order in situation F.
    executandoCancelamentoNFe = true;
    vSimilarComposicao = false;
    nedtPedOrigem->SetText(Chave(AOrigem));
    nedtPedDestino->SetText(Chave(ADestino));
    // The text 0 means all products. An empty text would not do, because SaidaItem returns at once
    // on it and leaves the list closed.
    Edt_ItemOrigem->SetText(QStringLiteral("0"));
    Edt_ItemDestino->SetText(QStringLiteral("0"));
    // Decides how the form will behave. When true the user has to move the products one by one;
    // when false FormShow moves the whole order at once.
    vSimilarComposicao = Composto(kLocal, AOrigem) || Similar(kLocal, AOrigem);
    // ShowModal runs FormShow and, on closing, FormClose, which sets vFinalizadaTransferencia. An
    // undo passes through here just for the fields and the flag above, and goes on without a
    // window.
    if (!vDesfazerTransferenciaPedido) ShowModal();
}

// Moves the boxes of a cancelled transfer back from target to source without showing the form. It
// returns true when there was nothing to undo or the move back ran, and false when boxes must
// first be returned by hand. Errors in the move leave as exceptions.
bool TF_ExportacaoProdutosExpedidos::DesfazerTransferenciaPedidoOrigemDestino(double AOrigem, double ADestino) {
    if (AOrigem == 0 || ADestino == 0) return true;
    // Set before anything else, since it keeps SetarPedidoOrigemDestino from opening the window,
    // FormShow from starting a transfer, and TransfereCaixas from complaining about an empty list.
    vDesfazerTransferenciaPedido = true;
    executandoCancelamentoNFe = true;
    vSimilarComposicao = false;
    SetarPedidoOrigemDestino(AOrigem, ADestino);
    for (TEdit* e : {nedtPedOrigem, nedtPedDestino, Edt_ItemOrigem, Edt_ItemDestino}) e->SetEnabled(true);
    nedtPedOrigem->SetText(Chave(AOrigem));
    nedtPedDestino->SetText(Chave(ADestino));
    Edt_ItemOrigem->SetText(QStringLiteral("0"));
    Edt_ItemDestino->SetText(QStringLiteral("0"));
    // Called directly, as no window is shown. It finds on which side each order lies, and the move
    // below needs those links.
    FormShow(this);
    // Orders with composed or similar products cannot be returned in bulk, so this checks just
    // whether the target is empty. One remaining box is enough to refuse.
    if (vSimilarComposicao) {
        auto q = Consulta(T(kCaixasRestantes));
        q->ParamByName(QStringLiteral("pedido")).SetAsFloat(ADestino);
        q->Open();
        if (!q->IsEmpty()) {
            Erro(QStringLiteral("Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem "
                                "transferidos para o Pedido de Destino! Por favor, clique novamente em \"Transferência "
                                "Expedição\" de todos os Pedidos de Destino"));
            return false;
        }
        return true;
    }
    // Opens both lists for all products, the target's being the one whose rows are moved back. The
    // links were set by FormShow above, so this order of calls must stay.
    Edt_ItemOrigemExit(Edt_ItemOrigem);
    Edt_ItemDestinoExit(Edt_ItemDestino);
    btnDestinoOrigemTodos->SetEnabled(true);
    btnDestinoOrigemTodosClick(btnDestinoOrigemTodos);
    return true;
}

// ---------------------------------------------------------------- checks

bool TF_ExportacaoProdutosExpedidos::Composto(const QString& link, double pedido) {
    // The side is chosen by the caller: SaidaItem passes the one where it found the items, while a
    // cancellation passes the local side.
    auto q = Consulta(link == kRemoto ? TextoMaster(T(kVerificaComposto)) : T(kVerificaComposto));
    q->ParamByName(QStringLiteral("pedido")).SetAsFloat(pedido);
    q->Open();
    return !q->IsEmpty() && (q->FieldByName(QStringLiteral("ROMANEIO_COMPOSICAO"))->AsFloat() == 1 ||
                             q->FieldByName(QStringLiteral("COMPOSICAO_VIRTUAL"))->AsFloat() == 1);
}

// Tells whether some item's product belongs to a product group, as its member or as the product
// replaced; SaidaItem and the cancellation treat that like a composed product.
bool TF_ExportacaoProdutosExpedidos::Similar(const QString& link, double pedido) {
    auto q = Consulta(link == kRemoto ? TextoMaster(T(kVerificaSimilar)) : T(kVerificaSimilar));
    q->ParamByName(QStringLiteral("pedido")).SetAsFloat(pedido);
    q->Open();
    return !q->IsEmpty();
}

// ---------------------------------------------------------------- fields

void TF_ExportacaoProdutosExpedidos::SaidaPedido(bool origem) {
    TEdit* campo = origem ? nedtPedOrigem : nedtPedDestino;
    TLabel* rotulo = origem ? lblClienteOrigem : lblClienteDestino;
    // A reference, so the assignment further down updates the form's own field for the chosen
    // side. The same holds for the link.
    double& antigo = origem ? pedidoOrigemAntigo : pedidoDestinoAntigo;
    QString& link = origem ? link_PedidoOrigem : link_PedidoDestino;
    const double pedido = Numero(campo);
    // Searches just when the order really changed, so tabbing through an unchanged field neither
    // closes its list nor queries again.
    if (!campo->Text().trimmed().isEmpty() && pedido != 0 && pedido != antigo) {
        (origem ? Q_Origem : Q_Destino)->Close();
        // Cleared before the search, so an order that is not found does not keep the side of the
        // one before it.
        link.clear();
        QStringList excluidas;
        // A target in situation F or C is refused in every mode. A source in F is refused too,
        // except in a cancellation, where the array stays empty; a comparison with ALL of an empty
        // array is true, so no source order is then left out.
        if (!origem) excluidas << QStringLiteral("F") << QStringLiteral("C");
        else if (!executandoCancelamentoNFe) excluidas << QStringLiteral("F");
        bool achou = false;
        // The local side is tried first and the first hit ends the search, so an order found on
        // both sides is taken as local.
        for (const QString& onde : {kLocal, kRemoto}) {
            auto q = Consulta(onde == kRemoto ? TextoMaster(T(kPedido)) : T(kPedido));
            q->ParamByName(QStringLiteral("pedido")).SetAsFloat(pedido);
            q->ParamByName(QStringLiteral("excluidas")).SetAsString(Arranjo(excluidas));
            q->Open();
            if (q->IsEmpty()) continue;
            rotulo->SetCaption(q->FieldByName(QStringLiteral("RAZAO_SOCIAL"))->AsString());
            link = onde;
            achou = true;
            break;
        }
        if (!achou)
            Recusa(origem ? QStringLiteral("Pedido Inexistente ou já Faturado!")
                          : QStringLiteral("Pedido Inexistente, Cancelado ou já Faturado!"),
                   campo, rotulo);
    } else if (campo->Text().trimmed().isEmpty() || pedido == 0) {
        rotulo->SetCaption(QStringLiteral("-"));
    }
    // Reached just when the order was accepted, unchanged or blank. With 100 stored, typing an
    // unknown 200 leaves by Recusa above and 100 stays, so leaving the field again with 200
    // searches once more.
    antigo = pedido;
    if (!origem && Numero(nedtPedDestino) == Numero(nedtPedOrigem))
        Recusa(QStringLiteral("Pedido de Origem e Destino iguais, verifique!"), campo, nullptr);
}

void TF_ExportacaoProdutosExpedidos::nedtPedOrigemExit(TObject*) { SaidaPedido(true); }
void TF_ExportacaoProdutosExpedidos::nedtPedDestinoExit(TObject*) { SaidaPedido(false); }

// Resolves the product field of one side and opens that side's list of boxes. A code selects the
// boxes of that product and keeps its first item key, while 0 selects all products and keeps the
// key 0, which TransfereCaixas takes as any item.
void TF_ExportacaoProdutosExpedidos::SaidaItem(bool origem) {
    TEdit* pedidoCampo = origem ? nedtPedOrigem : nedtPedDestino;
    TEdit* campo = origem ? Edt_ItemOrigem : Edt_ItemDestino;
    TLabel* rotulo = origem ? lb_ItemOrigem : Lb_ItemDestino;
    TQuery* lista = origem ? Q_Origem : Q_Destino;
    double& item = origem ? nSeqItemPedidoOrigem : nSeqItemPedidoDestino;
    const double pedido = Numero(pedidoCampo);
    // Without an order or without any text there is nothing to look up, and the list stays as it
    // is. A typed 0 does pass.
    if (pedidoCampo->Text().trimmed().isEmpty() || pedido == 0 || campo->Text().trimmed().isEmpty()) return;
    const QString codigo = campo->Text().trimmed();
    const double numeroCodigo = StrToFloatDef(codigo, 0);
    for (const QString& onde : {kLocal, kRemoto}) {
        // A local target order may have no items yet. LEFT makes it return one row all the same
        // when all products are asked for, so its empty list can open and receive boxes. A source
        // needs items, so it keeps the plain join.
        const QString juncao = onde == kLocal && !origem ? QStringLiteral("LEFT") : QString();
        auto q = Consulta(onde == kRemoto ? TextoMaster(T(kItens).arg(juncao)) : T(kItens).arg(juncao));
        q->ParamByName(QStringLiteral("pedido")).SetAsFloat(pedido);
        // Bound as text because the SQL compares it with a text column. Input that reads as 0,
        // such as 00 or letters, is sent as 0, since the same parameter is also cast to numeric
        // there and letters would fail.
        q->ParamByName(QStringLiteral("codigo_produto")).SetAsString(numeroCodigo == 0 ? QStringLiteral("0") : codigo);
        q->Open();
        if (q->IsEmpty()) {
            // Refused once the second side has been tried as well. Recusa leaves by an exception,
            // so the loop does not go on from here.
            if (onde == kRemoto) Recusa(QStringLiteral("Item Pedido inexistente!"), campo, rotulo);
            continue;
        }
        if (numeroCodigo != 0) {
            rotulo->SetCaption(q->FieldByName(QStringLiteral("DESCRICAO"))->AsString());
            item = q->FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"))->AsFloat();
        } else {
            rotulo->SetCaption(QStringLiteral("<Todos>"));
            item = 0;
            // Moving all products at once is refused for composed and similar products. This check
            // comes before the list is reopened, so a refused order does not show its boxes as
            // ready to move.
            if (origem && Composto(onde, pedido))
                Recusa(QStringLiteral("O Pedido Origem possui itens com produto composto! É necessário transferir item a item!"),
                       campo, rotulo);
            if (origem && Similar(onde, pedido))
                Recusa(QStringLiteral("O Pedido Origem possui itens com produto similar! É necessário transferir item a item!"),
                       campo, rotulo);
        }
        lista->Close();
        // The text is replaced on each call, because the new order may be on the other side than
        // the last one. For remote boxes the constant in the TIPO column is changed as well, so
        // that the rows tell their side.
        lista->SQL().SetText(onde == kRemoto ? TextoMaster(T(kPedidoNormal)).replace(QStringLiteral("'LOCAL' TIPO"),
                                                                                     QStringLiteral("'REMOTO' TIPO"))
                                             : T(kPedidoNormal));
        lista->ParamByName(QStringLiteral("sequencial_pedido")).SetAsFloat(pedido);
        lista->ParamByName(QStringLiteral("codigo_produto")).SetAsString(numeroCodigo == 0 ? QStringLiteral("0") : codigo);
        lista->Open();
        // Takes the user on to the target order once the source list is open. The test covers the
        // case where that field is locked or the form is not shown.
        if (origem && nedtPedDestino->CanFocus()) SetActiveControl(nedtPedDestino);
        return;
    }
}

void TF_ExportacaoProdutosExpedidos::Edt_ItemOrigemExit(TObject*) { SaidaItem(true); }
void TF_ExportacaoProdutosExpedidos::Edt_ItemDestinoExit(TObject*) { SaidaItem(false); }

void TF_ExportacaoProdutosExpedidos::btnPsqPedOrigemClick(TObject*) {
    // In a cancellation the source may already be in situation F, so the list of excluded
    // situations is filled with '-' instead. The statement needs some value there, as NOT IN () is
    // not valid SQL.
    const QString sql = T(kPesquisaPedidos).arg(executandoCancelamentoNFe ? QStringLiteral("'-'") : QStringLiteral("'F'"));
    const Variant v = F_PesquisaGlobal2->Open(sql, 1, 4, 1, pgWordSearch);
    if (VarIsNull(v)) return;
    nedtPedOrigem->SetText(VarToStr(v));
    // Setting the text in code does not fire OnExit, so the handler is called by hand. The other
    // search buttons do the same.
    nedtPedOrigemExit(nedtPedOrigem);
}

void TF_ExportacaoProdutosExpedidos::btnPsqPedDestinoClick(TObject*) {
    const Variant v = F_PesquisaGlobal2->Open(T(kPesquisaPedidosDestino), 1, 3, 1, pgWordSearch);
    if (VarIsNull(v)) return;
    nedtPedDestino->SetText(VarToStr(v));
    nedtPedDestinoExit(nedtPedDestino);
}

void TF_ExportacaoProdutosExpedidos::b_item_origemClick(TObject*) {
    const Variant v = F_PesquisaGlobal2->Open(T(kPesquisaItens).arg(Chave(Numero(nedtPedOrigem))), 1, 2, 1, pgWordSearch);
    if (VarIsNull(v)) return;
    Edt_ItemOrigem->SetText(VarToStr(v));
    Edt_ItemOrigemExit(Edt_ItemOrigem);
}

void TF_ExportacaoProdutosExpedidos::b_item_destinoClick(TObject*) {
    const Variant v = F_PesquisaGlobal2->Open(T(kPesquisaItens).arg(Chave(Numero(nedtPedDestino))), 1, 2, 1, pgWordSearch);
    if (VarIsNull(v)) return;
    Edt_ItemDestino->SetText(VarToStr(v));
    Edt_ItemDestinoExit(Edt_ItemDestino);
}

// ---------------------------------------------------------------- show and close

void TF_ExportacaoProdutosExpedidos::FormShow(TObject* Sender) {
    // The inherited step belongs to a window being shown, and an undo calls this method without
    // one.
    if (!vDesfazerTransferenciaPedido) TF_Single_Form::FormShow(Sender);
    for (TButton* b : {btnOrigemDestino, btnOrigemDestinoTodos, btnDestinoOrigem, btnDestinoOrigemTodos}) b->SetEnabled(false);
    // An order that came filled in by the caller is checked like a typed one and then locked. If
    // it is refused, Recusa leaves this method and the field stays open.
    if (Numero(nedtPedOrigem) != 0) {
        nedtPedOrigemExit(nedtPedOrigem);
        nedtPedOrigem->SetEnabled(false);
    }
    if (Numero(nedtPedDestino) != 0) {
        nedtPedDestinoExit(nedtPedDestino);
        nedtPedDestino->SetEnabled(false);
    }
    // Ordinary use waits for the user, and an undo does its own work after this call. What follows
    // is for a cancellation in a visible window.
    if (!executandoCancelamentoNFe || vDesfazerTransferenciaPedido) return;
    // Without composed or similar products the transfer runs by itself. The source list has to be
    // opened first, since its rows are what is moved; the target list is opened last, so it
    // already shows the boxes that arrived.
    if (!vSimilarComposicao) {
        Edt_ItemOrigem->SetEnabled(true);
        Edt_ItemOrigemExit(Edt_ItemOrigem);
        btnOrigemDestinoTodos->SetEnabled(true);
        if (ComLinhas(Q_Origem)) btnOrigemDestinoTodosClick(btnOrigemDestinoTodos);
        Edt_ItemDestino->SetEnabled(true);
        Edt_ItemDestinoExit(Edt_ItemDestino);
    }
    // Either the whole form is opened for moving product by product, or it is locked so that the
    // user can just look at the result. The list type is spelled out because edits, panels and
    // buttons have no common type the compiler could deduce.
    for (TWinControl* c : std::initializer_list<TWinControl*>{nedtPedOrigem, nedtPedDestino, Edt_ItemOrigem, Edt_ItemDestino,
                                                               pnlPedidos, pnlOrigem, pnlDestino, btnDestinoOrigemTodos,
                                                               btnDestinoOrigem, btnOrigemDestinoTodos, b_item_origem,
                                                               b_item_destino})
        c->SetEnabled(vSimilarComposicao);
    // The two orders are fixed by the caller, so their searches stay off in both cases.
    btnPsqPedOrigem->SetEnabled(false);
    btnPsqPedDestino->SetEnabled(false);
}

void TF_ExportacaoProdutosExpedidos::FormClose(TObject*, TCloseAction&) {
    // Starts as not finished, and becomes true just when the checks below find no box left at the
    // source. Outside a cancellation it stays false.
    vFinalizadaTransferencia = false;
    const double origem = Numero(nedtPedOrigem);
    if (!executandoCancelamentoNFe || origem == 0) return;
    // SaidaItem refuses 0 for such orders, so the source is checked one product at a time through
    // its own field.
    if (vSimilarComposicao) {
        auto q = Consulta(T(kProdutosPedido));
        q->ParamByName(QStringLiteral("pedido")).SetAsFloat(origem);
        q->Open();
        // An order without products does not count as finished, and the loop then has nothing to
        // check.
        vFinalizadaTransferencia = !q->IsEmpty();
        for (; !q->Eof(); q->Next()) {
            Edt_ItemOrigem->SetText(q->FieldByName(QStringLiteral("CODIGO_PRODUTO"))->AsString());
            Edt_ItemOrigemExit(Edt_ItemOrigem);
            // One product with boxes left makes the result false for good. With products 10 and
            // 20, where 10 is empty and 20 still has a box, it goes from true to true to false.
            if (vFinalizadaTransferencia) vFinalizadaTransferencia = Q_Origem->Active() && Q_Origem->IsEmpty();
        }
        return;
    }
    // Opened again for all products, since the list may be stale or limited to one of them. No
    // rows means that the source was emptied.
    Q_Origem->Close();
    Q_Origem->ParamByName(QStringLiteral("codigo_produto")).SetAsString(QStringLiteral("0"));
    Q_Origem->Open();
    vFinalizadaTransferencia = Q_Origem->IsEmpty();
}

// ---------------------------------------------------------------- buttons

void TF_ExportacaoProdutosExpedidos::btnOrigemDestinoClick(TObject*) {
    // nTodos holds the kind of the last move started: 0 for marked boxes, 1 for all towards the
    // target and 2 for all back.
    nTodos = 0;
    if (MessageBox(QStringLiteral("Deseja transferir as caixas selecionadas e atualizar as quantidades dos itens de pedido "
                                  "origem/destino ?"),
                   QStringLiteral(".:: Confirmação ::."), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // The target's link, item and order each stand before or without their source counterpart, so
    // take care with the order of the arguments. The handlers for the way back pass the same
    // fields with the two sides exchanged.
    TransfereCaixas(grdOrigem, grdDestino, false, link_PedidoDestino, link_PedidoOrigem, nSeqItemPedidoDestino,
                    Numero(nedtPedDestino), Numero(nedtPedOrigem));
}

void TF_ExportacaoProdutosExpedidos::btnOrigemDestinoTodosClick(TObject*) {
    nTodos = 1;
    // In a cancellation this is called from FormShow and not by the user, so no confirmation is
    // asked.
    if (!executandoCancelamentoNFe &&
        MessageBox(QStringLiteral("Deseja transferir todas caixas e atualizar as quantidades dos itens de pedido origem/destino ?"),
                   QStringLiteral(".:: Confirmação ::."), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    TransfereCaixas(grdOrigem, grdDestino, true, link_PedidoDestino, link_PedidoOrigem, nSeqItemPedidoDestino,
                    Numero(nedtPedDestino), Numero(nedtPedOrigem));
}

void TF_ExportacaoProdutosExpedidos::btnDestinoOrigemClick(TObject*) {
    nTodos = 0;
    if (MessageBox(QStringLiteral("Deseja transferir as caixas selecionadas e atualizar as quantidades dos itens de pedido "
                                  "origem/destino ?"),
                   QStringLiteral(".:: Confirmação ::."), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    TransfereCaixas(grdDestino, grdOrigem, false, link_PedidoOrigem, link_PedidoDestino, nSeqItemPedidoOrigem,
                    Numero(nedtPedOrigem), Numero(nedtPedDestino));
}

void TF_ExportacaoProdutosExpedidos::btnDestinoOrigemTodosClick(TObject*) {
    nTodos = 2;
    // An undo comes through here too, with executandoCancelamentoNFe set, and so runs without a
    // question.
    if (!executandoCancelamentoNFe &&
        MessageBox(QStringLiteral("Deseja transferir todas caixas e atualizar as quantidades dos itens de pedido origem/destino ?"),
                   QStringLiteral(".:: Confirmação ::."), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    TransfereCaixas(grdDestino, grdOrigem, true, link_PedidoOrigem, link_PedidoDestino, nSeqItemPedidoOrigem,
                    Numero(nedtPedOrigem), Numero(nedtPedDestino));
}

// ---------------------------------------------------------------- the transfer

void TF_ExportacaoProdutosExpedidos::RemoveControleEtiqueta(const QString& caixa, double pedidoOrigem, double pedidoDestino) {
    auto q = Consulta(T(kPrimeiroControle));
    q->ParamByName(QStringLiteral("caixa")).SetAsString(caixa);
    q->Open();
    if (!q->IsEmpty()) {
        const double o = q->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_ORIGEM"))->AsFloat();
        const double d = q->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO"))->AsFloat();
        // The pair matches in either direction, because on the way back source and target have
        // changed places.
        if ((o == pedidoOrigem && d == pedidoDestino) || (o == pedidoDestino && d == pedidoOrigem)) {
            auto x = Consulta(T(kExcluiControle));
            x->ParamByName(QStringLiteral("id")).SetAsFloat(q->FieldByName(QStringLiteral("ID_CONTROLE_ETIQUETA"))->AsFloat());
            x->ExecSQL();
            return;
        }
    }
    Q_Controle->ParamByName(QStringLiteral("caixa")).SetAsString(caixa);
    Q_Controle->ParamByName(QStringLiteral("origem")).SetAsFloat(pedidoOrigem);
    Q_Controle->ParamByName(QStringLiteral("destino")).SetAsFloat(pedidoDestino);
    Q_Controle->ParamByName(QStringLiteral("data")).SetAsDateTime(Now());
    Q_Controle->ParamByName(QStringLiteral("usuario")).SetAsString(UsuarioAtual());
    Q_Controle->ExecSQL();
}

void TF_ExportacaoProdutosExpedidos::TransfereCaixas(TDBGrid* origem, TDBGrid* destino, bool todos, const QString& linkDestino,
                                                     const QString& linkOrigem, double itemDestino, double pedidoDestino,
                                                     double pedidoOrigem) {
    Q_UNUSED(destino);
    // 1
    LimpaClausulaIn(1);
    // Both lists are emptied first; keys left from an earlier transfer would have their items
    // updated again at the end.
    LimpaClausulaIn(2);
    // The cast relies on both grids showing a TQuery, as the constructor sets them up. Which list
    // it is depends on the direction of the move.
    auto* lista = static_cast<TQuery*>(origem->DataSource()->DataSet());
    // 2
    if (!ComLinhas(lista)) {
        // In an undo an empty list means that there is nothing to bring back, which is not an
        // error, so it returns without a message.
        if (vDesfazerTransferenciaPedido) return;
        Erro(QStringLiteral("Nenhum Registro encontrado para transferir !"));
        Abort();
    }
    // 3
    if (Numero(Edt_ItemOrigem) != 0 && Numero(Edt_ItemDestino) == 0) {
        Erro(QStringLiteral("Selecione o item de destino!"));
        Abort();
    }
    // 4
    TBookmarkList* marcados = origem->SelectedRows();
    // Moving everything is done by marking each row, so both kinds of move share the code below.
    // Older marks are cleared first.
    if (todos) {
        marcados->Clear();
        for (lista->First(); !lista->Eof(); lista->Next()) marcados->SetCurrentRowSelected(true);
    }
    if (marcados->Count() == 0) {
        Erro(QStringLiteral("Selecione a(s) etiqueta(s) mantendo a tecla CTRL pressionada e clicando na linha desejada !"));
        Abort();
    }
    // 5
    if (pedidoOrigem == 0) {
        Erro(QStringLiteral("É necessário selecionar o pedido onde se encontram as etiquetas !"));
        Abort();
    }
    if (pedidoDestino == 0) {
        Erro(QStringLiteral("É necessário selecionar o pedido para onde serão movidas as etiquetas !"));
        Abort();
    }
    // 6
    if (!executandoDevolucao && !executandoCancelamentoNFe) {
        // Read again from the database, as the situation can have changed since the order was
        // typed. Returns and cancellations do work with orders in F and skip this.
        auto s = Consulta(T(kSituacao));
        s->ParamByName(QStringLiteral("pedido")).SetAsFloat(pedidoOrigem);
        s->Open();
        if (!s->IsEmpty() && s->FieldByName(QStringLiteral("SITUACAO"))->AsString() == QLatin1String("F")) {
            Erro(QStringLiteral("Não é permitido exportar caixas de Pedidos já Faturados!"));
            Abort();
        }
    }
    // The boxes in selection order, read before any move.
    struct Caixa {
        double id = 0, item = 0, produto = 0;
        QString numero, texto;
    };
    std::vector<Caixa> caixas;
    for (int i = 0; i < marcados->Count(); ++i) {
        // Brings the list to the marked row so its fields can be read. The values are copied
        // because the list is reopened later and the marks are then gone.
        lista->GotoBookmark(marcados->Items(i));
        caixas.push_back({lista->FieldByName(QStringLiteral("ID_ITEM_PEDIDO_LOTE"))->AsFloat(),
                          lista->FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"))->AsFloat(),
                          lista->FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO"))->AsFloat(),
                          lista->FieldByName(QStringLiteral("NUMERO_CAIXA"))->AsString(),
                          lista->FieldByName(QStringLiteral("PRODUTO"))->AsString()});
    }
    // 7
    TDatabase* db = FindDatabase(QStringLiteral("Data_Base"));
    // Stops the grid from following the list during the move. Each way out below turns it on again
    // before the lists are reopened.
    lista->DisableControls();
    const QStringList movimento = TextoMovimento(linkOrigem, linkDestino);
    const bool cruzado = linkOrigem != linkDestino;
    try {
        // A transaction already opened by the caller is joined instead of starting a second one.
        if (!db->InTransaction()) db->StartTransaction();
        // 8, 9
        std::vector<std::unique_ptr<TQuery>> passos;
        // One query for each step, made once and filled again for each box.
        for (const QString& texto : movimento) passos.push_back(Consulta(texto));
        auto alvo = Consulta(linkDestino == kRemoto ? TextoMaster(T(kItemPedidoDestino)) : T(kItemPedidoDestino));
        // The form's query takes over the text prepared for the target's side; the temporary query
        // serves for nothing else.
        Q_Item_Pedido_Destino->SQL().SetText(alvo->SQL().Text());
        auto consistencia = Consulta(T(kExcluiConsistencia));
        QString naoTransferidos;
        QString ultimoNaoTransferido;
        bool anteriorFicou = false;
        // Points into caixas, which must not grow or shrink from here on, or these pointers would
        // dangle.
        std::vector<const Caixa*> movidas;
        // 10
        for (const Caixa& c : caixas) {
            Q_Item_Pedido_Destino->Close();
            Q_Item_Pedido_Destino->ParamByName(QStringLiteral("produto")).SetAsFloat(c.produto);
            Q_Item_Pedido_Destino->ParamByName(QStringLiteral("pedido")).SetAsFloat(pedidoDestino);
            // 0 accepts any fitting item of the target order, and a key limits the search to the
            // item chosen on the form.
            Q_Item_Pedido_Destino->ParamByName(QStringLiteral("item")).SetAsFloat(itemDestino);
            Q_Item_Pedido_Destino->Open();
            if (Q_Item_Pedido_Destino->IsEmpty()) {
                // Once for each run of consecutive boxes of the same product.
                if (!(anteriorFicou && ultimoNaoTransferido == c.texto)) {
                    if (naoTransferidos.isEmpty())
                        naoTransferidos = QStringLiteral("Os seguintes produtos não estão cadastrados no pedido destino e não "
                                                         "puderam ser transferidos.\r");
                    else
                        naoTransferidos += u'\r';
                    naoTransferidos += c.texto;
                }
                ultimoNaoTransferido = c.texto;
                anteriorFicou = true;
                // A box without a fitting item stays where it is and does not stop the others.
                continue;
            }
            anteriorFicou = false;
            const double item = Q_Item_Pedido_Destino->FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"))->AsFloat();
            try {
                for (auto& p : passos) {
                    TParams& ps = p->Params();
                    // Each parameter is looked up first because the steps differ: the copy has all
                    // three, while the replication switches have none.
                    if (TParam* x = ps.FindParam(QStringLiteral("id_item_pedido_lote"))) x->SetAsFloat(c.id);
                    if (TParam* x = ps.FindParam(QStringLiteral("seq_item_pedido_destino"))) x->SetAsFloat(item);
                    if (TParam* x = ps.FindParam(QStringLiteral("usuario"))) x->SetAsString(UsuarioAtual());
                    // Statements that begin with SELECT call functions and have to be opened to
                    // run. The update and the copy, which begins with WITH, are executed. Closing
                    // first makes the function run again for the next box.
                    if (p->SQL().Text().trimmed().startsWith(QLatin1String("SELECT"))) {
                        p->Close();
                        p->Open();
                    } else {
                        p->ExecSQL();
                    }
                }
            } catch (...) {
                // Replication mode off again on the sides this move switched on.
                if (cruzado || linkOrigem == kRemoto) {
                    // Each switch has its own try, so a failure in one neither stops the other nor
                    // replaces the error that is thrown on below.
                    for (const QString& t : {T(kDesligaLocal), TextoMaster(T(kDesligaLocal))}) {
                        try {
                            auto d = Consulta(t);
                            d->Open();
                        } catch (...) {
                        }
                    }
                }
                throw;
            }
            // Notes the item that lost the box and the one that got it, for the totals after the
            // loop. A refused box never gets here, so its items are not touched.
            InsereClausulaIn(1, Variant(c.item));
            InsereClausulaIn(2, Variant(item));
            movidas.push_back(&c);
            consistencia->ParamByName(QStringLiteral("pedido")).SetAsFloat(pedidoOrigem);
            consistencia->ParamByName(QStringLiteral("caixa")).SetAsString(c.numero);
            consistencia->ExecSQL();
        }
        // 11
        if (!movidas.empty()) {
            // Source totals are calculated again just for a local source in ordinary use; returns
            // and cancellations leave them alone.
            if (linkOrigem == kLocal && !executandoDevolucao && !executandoCancelamentoNFe) {
                auto t = Consulta(T(kTotaisOrigem));
                t->Open();
            }
            // The keys are read out of list 2 into an array: moves to items 70, 71 and 70 become
            // {70,71}.
            QStringList alvos;
            auto l = Consulta(T(kListaDestino));
            l->Open();
            for (; !l->Eof(); l->Next()) alvos << Chave(l->Fields()[0]->AsFloat());
            auto e = Consulta(linkDestino == kRemoto ? TextoMaster(T(kExpedidoDestino)) : T(kExpedidoDestino));
            e->ParamByName(QStringLiteral("itens")).SetAsString(Arranjo(alvos));
            e->ExecSQL();
            auto t = Consulta(linkDestino == kRemoto ? TextoMaster(T(kTotaisDestino)) : T(kTotaisDestino));
            t->ParamByName(QStringLiteral("itens")).SetAsString(Arranjo(alvos));
            t->Open();
        }
        // 12: every moved box is recorded (the original recorded none when
        // some product stayed behind).
        if (!naoTransferidos.isEmpty()) MessageDlg(naoTransferidos, mtInformation, TMsgDlgButtons() << mbOK);
        // Written before the commit, so the records are kept or undone together with the moves.
        for (const Caixa* c : movidas) RemoveControleEtiqueta(c->numero, pedidoOrigem, pedidoDestino);
        // 13: committed even when the caller had the transaction open.
        lista->EnableControls();
        if (db->InTransaction()) db->Commit();
        ReabreListas();
    } catch (const EAbort&) {
        // Asked first because the exception may also come from ReabreListas, after the commit has
        // already ended the transaction.
        if (db->InTransaction()) db->Rollback();
        lista->EnableControls();
        ReabreListas();
        // Passed on with its own type, so that a silent stop stays silent and does not turn into
        // an error message.
        throw;
    } catch (const std::exception& e) {
        // 14
        if (db->InTransaction()) db->Rollback();
        lista->EnableControls();
        ReabreListas();
        // Other errors go on as the Exception type with their text, after the rollback, so the
        // reopened lists show the boxes where they were.
        throw Exception(QString::fromUtf8(e.what()));
    }
}

void TF_ExportacaoProdutosExpedidos::ReabreListas() {
    // The reopened lists hold other rows: no selection carries over.
    grdOrigem->SelectedRows()->Clear();
    grdDestino->SelectedRows()->Clear();
    for (TQuery* q : {Q_Origem, Q_Destino}) {
        // A list that was closed stays closed, since its parameters may not be set yet. FormShow
        // depends on this: it moves the boxes before the target list has been opened.
        if (!q->Active()) continue;
        q->Close();
        q->Open();
    }
}

// ---------------------------------------------------------------- the manual dialog

namespace {

// The items of an order with their shipped quantity and weight, both typed.
constexpr const char* kItensManual = R"(SELECT I.SEQUENCIAL_ITEM_PEDIDO, PR.CODIGO_PRODUTO "Código", PR.DESCRICAO "Produto",
       I.QUANTIDADE_EXPEDIDO, I.QUANTIDADE_PESO
  FROM KALDO_VEN.ITEM_PEDIDO I JOIN KALDO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
 WHERE I.SEQUENCIAL_PEDIDO = CAST(:pedido AS numeric)
 ORDER BY PR.CODIGO_PRODUTO)";

// The quantity typed as shipped also becomes the one to invoice. The OLD_ prefix asks TUpdateSQL
// for the key as it was read, so the row is found by its original value.
constexpr const char* kAtualizaManual = R"(UPDATE KALDO_VEN.ITEM_PEDIDO SET QUANTIDADE_EXPEDIDO = :QUANTIDADE_EXPEDIDO,
       QUANTIDADE_PESO = :QUANTIDADE_PESO, QUANTIDADE_FATURAR = :QUANTIDADE_EXPEDIDO
 WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO)";

// Takes the smallest order in list 0, which must be filled before the dialog is shown. On an empty
// list min still returns one row, holding a null.
constexpr const char* kPrimeiroPedido = R"(SELECT min(NUMERO) FROM KALDO.CLAUSULA_IN WHERE CHAVE = 0)";

constexpr const char* kClientePedido = R"(SELECT C.RAZAO_SOCIAL FROM KALDO_VEN.PEDIDO P
  JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE WHERE P.SEQUENCIAL_PEDIDO = CAST(:pedido AS numeric))";

// Offers just the orders in list 0, so the search does not reach beyond those prepared for the
// dialog.
constexpr const char* kPesquisaPedidosDevolucao = R"(SELECT P.SEQUENCIAL_PEDIDO "Pedido", P.DATA_EMISSAO "Data Emissão", C.RAZAO_SOCIAL "Cliente"
  FROM KALDO_VEN.PEDIDO P JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
 WHERE P.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 0))";

} // namespace

// Builds a grid in which just the shipped quantity and the weight can be changed, and wires it so
// that leaving a row, leaving the order field or closing the form writes what was typed.
TF_DevolucaoExportacaoProdutosManual::TF_DevolucaoExportacaoProdutosManual(TComponent* owner) : TF_Single_Form(owner) {
    SetName(QStringLiteral("F_DevolucaoExportacaoProdutosManual"));
    SetCaption(QStringLiteral("Exportação dos Produtos Expedidos - Manual"));
    SetClientWidth(640);
    SetClientHeight(420);
    Q_Item_Pedido = Make<TQuery>(this, QStringLiteral("Q_Item_Pedido"));
    Q_Item_Pedido->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Item_Pedido->SQL().SetText(T(kItensManual));
    // The rows come from a join, so they are edited in the cache and written through Upd_Item,
    // whose statement updates the item table alone.
    Q_Item_Pedido->SetCachedUpdates(true);
    Q_Item_Pedido->SetRequestLive(true);
    Upd_Item = Make<TUpdateSQL>(this, QStringLiteral("Upd_Item"));
    Upd_Item->ModifySQL().SetText(T(kAtualizaManual));
    Q_Item_Pedido->SetUpdateObject(Upd_Item);
    Q_Item_Pedido->AfterOpen = [](TDataSet* d) {
        for (const char* c : {"QUANTIDADE_EXPEDIDO", "QUANTIDADE_PESO"})
            if (auto* f = dynamic_cast<TNumericField*>(d->FindField(QString::fromLatin1(c))))
                f->SetDisplayFormat(QStringLiteral(",0.00"));
        // Keeps the key and the product's columns from being edited; the update statement does not
        // write them anyway.
        for (const char* c : {"SEQUENCIAL_ITEM_PEDIDO", "Código", "Produto"})
            if (TField* f = d->FindField(QString::fromUtf8(c))) f->SetReadOnly(true);
    };
    // Each posted row goes to the database at once; no new items.
    Q_Item_Pedido->AfterPost = [this](TDataSet*) {
        // ApplyUpdates sends the row to the database, and CommitUpdates then clears the cache so
        // the same change is not sent again.
        Q_Item_Pedido->ApplyUpdates();
        Q_Item_Pedido->CommitUpdates();
    };
    Q_Item_Pedido->AfterInsert = [](TDataSet* d) { d->Cancel(); };
    DS_Item_Pedido = Make<TDataSource>(this, QStringLiteral("DS_Item_Pedido"));
    DS_Item_Pedido->SetDataSet(Q_Item_Pedido);

    auto* topo = Make<TPanel>(this, this, QStringLiteral("Panel1"), {0, 0, 640, 44});
    topo->SetAlign(alTop);
    topo->SetCaption(QString());
    Rotulo(this, topo, "Label1", "Pedido", {8, 14, 40, 13});
    EditPedido = Make<TEdit>(this, topo, QStringLiteral("EditPedido"), {52, 10, 80, 21});
    b_pedido = Botao(this, topo, "b_pedido", "...", {134, 10, 21, 21});
    Label4 = Rotulo(this, topo, "Label4", "", {162, 14, 400, 13});
    DBGrid1 = Make<TDBGrid>(this, this, QStringLiteral("DBGrid1"));
    DBGrid1->SetAlign(alClient);
    DBGrid1->SetDataSource(DS_Item_Pedido);
    Coluna(DBGrid1, "Código", "Código", 80);
    Coluna(DBGrid1, "Produto", "Produto", 300);
    Coluna(DBGrid1, "QUANTIDADE_EXPEDIDO", "Quantidade", 90);
    Coluna(DBGrid1, "QUANTIDADE_PESO", "Peso", 90);
    EditPedido->OnExit = Method(this, &TF_DevolucaoExportacaoProdutosManual::EditPedidoExit);
    b_pedido->OnClick = Method(this, &TF_DevolucaoExportacaoProdutosManual::b_pedidoClick);
    EditPedido->OnKeyDown = [this](TObject*, Word& k, TShiftState) {
        if (k == VK_F3) b_pedido->Click();
    };
    OnShow = Method(this, &TF_DevolucaoExportacaoProdutosManual::FormShow);
    OnClose = Method(this, &TF_DevolucaoExportacaoProdutosManual::FormClose);
}

void TF_DevolucaoExportacaoProdutosManual::PostaPendente() {
    // Posting fires AfterPost, which writes the row. The state is tested because Post raises an
    // error when the dataset is not in an editing state.
    if (Q_Item_Pedido->Active() && Q_Item_Pedido->State() == dsEdit) Q_Item_Pedido->Post();
}

void TF_DevolucaoExportacaoProdutosManual::FormShow(TObject* Sender) {
    TF_Single_Form::FormShow(Sender);
    auto q = Consulta(T(kPrimeiroPedido));
    q->Open();
    // The query returns a null when the list holds no orders. That becomes 0, and the form then
    // opens with an empty grid.
    const double pedido = q->Fields()[0]->IsNull() ? 0 : q->Fields()[0]->AsFloat();
    EditPedido->SetText(Chave(pedido));
    if (pedido != 0) EditPedidoExit(EditPedido);
}

void TF_DevolucaoExportacaoProdutosManual::FormClose(TObject*, TCloseAction&) { PostaPendente(); }

void TF_DevolucaoExportacaoProdutosManual::EditPedidoExit(TObject*) {
    // Comes before the list is closed further down, which would otherwise lose a quantity typed
    // but not yet posted.
    PostaPendente();
    const double pedido = Numero(EditPedido);
    if (EditPedido->Text().trimmed().isEmpty() || pedido == 0) return;
    auto q = Consulta(T(kClientePedido));
    q->ParamByName(QStringLiteral("pedido")).SetAsFloat(pedido);
    q->Open();
    // An unknown order changes nothing: the customer's name and the items of the previous order
    // stay on screen.
    if (q->IsEmpty()) return;
    Label4->SetCaption(q->FieldByName(QStringLiteral("RAZAO_SOCIAL"))->AsString());
    Q_Item_Pedido->Close();
    Q_Item_Pedido->ParamByName(QStringLiteral("pedido")).SetAsFloat(pedido);
    Q_Item_Pedido->Open();
}

void TF_DevolucaoExportacaoProdutosManual::b_pedidoClick(TObject*) {
    // Like the searches of the other form, a null result leaves the field alone, and a chosen
    // order is loaded by calling the exit handler directly.
    const Variant v = F_PesquisaGlobal2->Open(T(kPesquisaPedidosDevolucao), 1, 3, 1, pgWordSearch);
    if (VarIsNull(v)) return;
    EditPedido->SetText(VarToStr(v));
    EditPedidoExit(EditPedido);
}

} // namespace devolucao

namespace {

// The screen as the seam holds it: freed as a form is, its result copied.
class TransferenciaTela : public kaldo::TF_ExportacaoProdutosExpedidos {
public:
    // Creates the real form at once and keeps it for the life of this object, so its state lasts
    // from one call to the next.
    explicit TransferenciaTela(TComponent* owner)
        : tela_(CreateForm<devolucao::TF_ExportacaoProdutosExpedidos>(owner)) {}
    // The form's flag is copied after the call because callers see this object and not the form.
    // By then the window has closed and FormClose has set it.
    void SetarPedidoOrigemDestino(double AOrigem, double ADestino) override {
        tela_->SetarPedidoOrigemDestino(AOrigem, ADestino);
        vFinalizadaTransferencia = tela_->vFinalizadaTransferencia;
    }
    // An undo shows no window and so does not go through FormClose; the flag copied here is
    // whatever the form already held.
    bool DesfazerTransferenciaPedidoOrigemDestino(double AOrigem, double ADestino) override {
        const bool r = tela_->DesfazerTransferenciaPedidoOrigemDestino(AOrigem, ADestino);
        vFinalizadaTransferencia = tela_->vFinalizadaTransferencia;
        return r;
    }

private:
    std::unique_ptr<devolucao::TF_ExportacaoProdutosExpedidos, TFormFree> tela_;
};

} // namespace

// Installs the function through which other code obtains the transfer form. A factory already in
// place is kept, so calling this twice has no effect and one set earlier wins.
void RegistraExportacaoProdutosExpedidos() {
    if (FabricaExportacaoProdutosExpedidos()) return;
    FabricaExportacaoProdutosExpedidos() = [](TComponent* owner) -> std::unique_ptr<kaldo::TF_ExportacaoProdutosExpedidos> {
        // Each call makes a new object with its own form, owned by the caller.
        return std::make_unique<TransferenciaTela>(owner);
    };
}

} // namespace kaldo
