#include "orders/items/U_DigitacaoPedidoDetalheProduto.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_SQL.h"
#include "orders/U_DigitacaoPedido.h"
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include <cmath>

namespace kaldo {

using namespace vcl;

TF_DigitacaoPedidoDetalheProduto* F_DigitacaoPedidoDetalheProduto = nullptr;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

constexpr const char* kProduto = R"(SELECT P.SEQUENCIAL_PRODUTO, P.DESCRICAO, P.SEQUENCIAL_LINHA, P.PESO_LIQUIDO, P.CODIGO_MATERIAL,
       COALESCE(P.CODIGO_UNIDADE_PESO, P.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA
  FROM KALDO_VEN.PRODUTO P
 WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO)";

// The commercial stock: the available boxes (1) or less the open orders (2).
constexpr const char* kEstoqueDisponivel = R"(SELECT S.DISPONIVEL_CAIXA, S.DISPONIVEL_PESO, S.CODIGO_UNIDADE_MEDIDA
  FROM KALDO_MAT_PKG_SALDO_ESTOQUE.PPL_SALDO_DISPONIVEL(CAST(:CODIGO_EMPRESA AS numeric), CAST(:CODIGO_ALMOXARIFADO AS numeric),
       CAST(:CODIGO_MATERIAL AS numeric), CAST(:DATA AS timestamp)) S
 WHERE S.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)";
constexpr const char* kEstoqueComercial = R"(SELECT S.DISPONIVEL_CAIXA, S.DISPONIVEL_PESO, S.CODIGO_UNIDADE_MEDIDA
  FROM KALDO_MAT_PKG_SALDO_ESTOQUE.PPL_SALDO_COMERCIAL_DISPONIVEL(CAST(:CODIGO_EMPRESA AS numeric),
       CAST(:CODIGO_ALMOXARIFADO AS numeric), CAST(:CODIGO_MATERIAL AS numeric), CAST(:DATA AS timestamp)) S
 WHERE S.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)";

constexpr const char* kCondicaoDaTabela = R"(SELECT T.TIPO_PRECO,
       (SELECT count(*) FROM KALDO_VEN.TABELA_PRECO_CONDICAO C
         WHERE C.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
           AND C.SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO) NA_CONDICAO,
       (SELECT count(*) FROM KALDO_VEN.ITEM_PRECO I
         WHERE I.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
           AND I.SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO) NO_ITEM,
       (SELECT O.SITUACAO FROM KALDO_VEN.OCORRENCIA_TABELA_PRECO O
         WHERE O.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
         ORDER BY O.DATA DESC, O.ID_OCORRENCIA_TABELA_PRECO DESC LIMIT 1) SITUACAO
  FROM KALDO_VEN.TABELA_PRECO T
 WHERE T.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO)";

constexpr const char* kExpedidoItem = R"(SELECT COALESCE(sum(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE_EXPEDIDO
                             ELSE I.QUANTIDADE_PESO END), 0) EXPEDIDO
  FROM KALDO_VEN.ITEM_PEDIDO I
 WHERE I.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO)";

constexpr const char* kPermissaoComissao = R"(SELECT COALESCE(F.PERMITE_VISUALIZAR_COMISSAO, 0) PERMITE_VISUALIZAR_COMISSAO,
       COALESCE(F.MODO_ALTERACAO_COMISSAO, 0) MODO_ALTERACAO_COMISSAO
  FROM KALDO_RH.FUNCIONARIO F
 WHERE upper(F.USERNAME) = upper(CAST(:USUARIO AS varchar)))";

TField* F(TDataSet* d, const char* c) { return d ? d->FindField(QString::fromLatin1(c)) : nullptr; }
double N(TDataSet* d, const char* c) {
    TField* f = F(d, c);
    return f && !f->IsNull() ? f->AsFloat() : 0;
}

TDBEdit* Edit(TF_DigitacaoPedidoDetalheProduto* dono, TWinControl* pai, const char* nome, const char* rotulo, const char* campo,
              TDataSource* ds, int top, int left = 130, int largura = 110) {
    auto* l = Make<TLabel>(dono, pai, QString(), {12, top + 4, 116, 13});
    l->SetCaption(S(rotulo));
    auto* e = Make<TDBEdit>(dono, pai, QString::fromLatin1(nome), {left, top, largura, 21});
    e->SetDataSource(ds);
    e->SetDataField(QString::fromLatin1(campo));
    return e;
}

} // namespace

TF_DigitacaoPedidoDetalheProduto::TF_DigitacaoPedidoDetalheProduto(TComponent* owner) : TF_DetailGrid5(owner) {
    SetName(QStringLiteral("F_DigitacaoPedidoDetalheProduto"));
    SetCaption(QStringLiteral("Item do Pedido"));
    SetClientWidth(520);
    SetClientHeight(350);
    TDataSource* ds = F_DigitacaoPedidoDetalhe ? F_DigitacaoPedidoDetalhe->DS_Item_Pedido : nullptr;
    pnlGeral = Make<TPanel>(this, this, QStringLiteral("pnlGeral"));
    pnlGeral->SetAlign(alClient);
    pnlGeral->SetBevelOuter(bvNone);
    pnlGeral->SetCaption(QString());
    Codigo_Produto = Edit(this, pnlGeral, "Codigo_Produto", "Produto", "CODIGO_PRODUTO", ds, 12);
    DBTextNome = Make<TDBText>(this, pnlGeral, QStringLiteral("DBTextNome"), {246, 16, 260, 17});
    DBTextNome->SetDataSource(ds);
    DBTextNome->SetDataField(QStringLiteral("NOME"));
    auto* lt = Make<TLabel>(this, pnlGeral, QString(), {12, 44, 116, 13});
    lt->SetCaption(QStringLiteral("Tipo de Medida"));
    cbTipoUnidadeMedida = Make<TDBComboBox>(this, pnlGeral, QStringLiteral("cbTipoUnidadeMedida"), {130, 40, 60, 21});
    cbTipoUnidadeMedida->SetDataSource(ds);
    cbTipoUnidadeMedida->SetDataField(QStringLiteral("TIPO_UNIDADE_MEDIDA"));
    cbTipoUnidadeMedida->Items()->Add(QStringLiteral("UN"));
    cbTipoUnidadeMedida->Items()->Add(QStringLiteral("KG"));
    DBEdit2 = Edit(this, pnlGeral, "DBEdit2", "Quantidade", "QUANTIDADE", ds, 68);
    lbMedia = Make<TLabel>(this, pnlGeral, QStringLiteral("lbMedia"), {246, 72, 260, 13});
    lbMedia->SetCaption(QString());
    DBEdit3 = Edit(this, pnlGeral, "DBEdit3", "Valor Unitário", "VALOR_UNITARIO", ds, 96);
    DBEdit6 = Edit(this, pnlGeral, "DBEdit6", "Unidade Faturamento", "UNIDADE_MEDIDA_FATURAMENTO", ds, 124, 130, 60);
    DBEdit10 = Edit(this, pnlGeral, "DBEdit10", "Qtde Auxiliar", "QUANTIDADE_AUXILIAR", ds, 152);
    edtItemPedidoCliente = Edit(this, pnlGeral, "edtItemPedidoCliente", "Item Pedido Cliente", "CODIGO_ITEM_PEDIDO_CLIENTE", ds, 180);
    edtCodigoProdutoCliente =
        Edit(this, pnlGeral, "edtCodigoProdutoCliente", "Código Produto Cliente", "CODIGO_PRODUTO_CLIENTE", ds, 208, 150, 150);
    auto* ge = Make<TGroupBox>(this, pnlGeral, QStringLiteral("gbEstoqueComercial"), {12, 240, 494, 56});
    ge->SetCaption(QStringLiteral("Estoque Comercial"));
    lbEstoqueCaixa = Make<TLabel>(this, ge, QStringLiteral("lbEstoqueCaixa"), {12, 24, 220, 13});
    lbEstoquePeso = Make<TLabel>(this, ge, QStringLiteral("lbEstoquePeso"), {250, 24, 220, 13});
    lbEstoqueCaixa->SetCaption(QString());
    lbEstoquePeso->SetCaption(QString());

    Q_Estoque_venda = Make<TQuery>(this, QStringLiteral("Q_Estoque_venda"));
    Q_Estoque_venda->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Estoque_venda->SQL().SetText(S(kEstoqueDisponivel));

    FirstTabField = Codigo_Produto;
    Codigo_Produto->OnExit = Method(this, &TF_DigitacaoPedidoDetalheProduto::Codigo_ProdutoExit);
    DBEdit2->OnExit = Method(this, &TF_DigitacaoPedidoDetalheProduto::DBEdit2Exit);
    cbTipoUnidadeMedida->OnExit = Method(this, &TF_DigitacaoPedidoDetalheProduto::cbTipoUnidadeMedidaExit);
    B_Grava->OnClick = Method(this, &TF_DigitacaoPedidoDetalheProduto::B_GravaClick);
    OnShow = Method(this, &TF_DigitacaoPedidoDetalheProduto::FormShow);
    OnClose = Method(this, &TF_DigitacaoPedidoDetalheProduto::FormClose);
}

TF_DigitacaoPedidoDetalheProduto::~TF_DigitacaoPedidoDetalheProduto() {
    if (F_DigitacaoPedidoDetalheProduto == this) F_DigitacaoPedidoDetalheProduto = nullptr;
}

void TF_DigitacaoPedidoDetalheProduto::FormShow(TObject* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    TDataSet* item = MainTable;
    if (!item) return;
    Quantidade = N(item, "QUANTIDADE");
    OldComissao = N(item, "COMISSAO");
    vUnidadeMedida = F(item, "TIPO_UNIDADE_MEDIDA") ? F(item, "TIPO_UNIDADE_MEDIDA")->AsString() : QString();
    if (F_DigitacaoPedidoDetalhe) F_DigitacaoPedidoDetalhe->old_sequencial_produto = N(item, "SEQUENCIAL_PRODUTO");
    if (item->State() == dsInsert) {
        Q_Estoque_venda->Close();
    } else {
        if (F_DigitacaoPedidoDetalhe) F_DigitacaoPedidoDetalhe->sequencial_linha = static_cast<int>(N(item, "SEQUENCIAL_LINHA"));
        CalculaMedia();
        if (F(item, "MODO_EMBARQUE") && F(item, "MODO_EMBARQUE")->AsString() == QStringLiteral("L")) Estoque_Vendas();
    }
    FocaEditAposMensagem();
}

void TF_DigitacaoPedidoDetalheProduto::B_GravaClick(TObject* Sender) {
    ExecutaOnExit();
    Valor_Total();
    TF_DetailGrid5::B_GravaClick(Sender);
}

void TF_DigitacaoPedidoDetalheProduto::Valor_Total() {
    TDataSet* item = MainTable;
    if (!item || (item->State() != dsInsert && item->State() != dsEdit) || !F(item, "VALOR_TOTAL")) return;
    const QString tipo = F(item, "TIPO_UNIDADE_MEDIDA") ? F(item, "TIPO_UNIDADE_MEDIDA")->AsString() : QString();
    const bool porUnidade = tipo == QStringLiteral("U") || tipo == QStringLiteral("UN");
    const bool quilos = F(item, "CODIGO_UNIDADE_MEDIDA") && F(item, "CODIGO_UNIDADE_MEDIDA")->AsString() == QStringLiteral("KG");
    double base = N(item, "QUANTIDADE");
    if (porUnidade && quilos) base *= N(item, "PESO_MEDIO_ESTOQUE") != 0 ? N(item, "PESO_MEDIO_ESTOQUE") : N(item, "PESO_MEDIO");
    F(item, "VALOR_TOTAL")->SetAsFloat(Arredonda(2, base * N(item, "VALOR_UNITARIO")));
}

void TF_DigitacaoPedidoDetalheProduto::FormClose(TObject* Sender, TCloseAction& Action) {
    TF_DetailGrid5::FormClose(Sender, Action);
    if (Action != caNone && F_DigitacaoPedidoDetalhe) F_DigitacaoPedidoDetalhe->inseriu = 1;
}

void TF_DigitacaoPedidoDetalheProduto::Codigo_ProdutoExit(TObject*) {
    TDataSet* item = MainTable;
    if (!item || (item->State() != dsInsert && item->State() != dsEdit)) return;
    const QString codigo = Codigo_Produto->Text().trimmed();
    if (codigo.isEmpty()) return;
    TQuery q(nullptr);
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(S(kProduto));
    q.ParamByName(QStringLiteral("CODIGO_PRODUTO")).SetAsString(codigo);
    q.Open();
    if (q.IsEmpty()) {
        MessageDlg(QStringLiteral("Produto não cadastrado!"), mtWarning, TMsgDlgButtons() << mbOK);
        if (Codigo_Produto->CanFocus()) Codigo_Produto->SetFocus();
        Abort();
    }
    if (TField* f = F(item, "SEQUENCIAL_PRODUTO")) f->SetValue(q.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO"))->Value());
    if (TField* f = F(item, "NOME")) f->SetValue(q.FieldByName(QStringLiteral("DESCRICAO"))->Value());
    if (TField* f = F(item, "CODIGO_UNIDADE_MEDIDA")) f->SetValue(q.FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA"))->Value());
    if (TField* f = F(item, "PESO_MEDIO")) f->SetValue(q.FieldByName(QStringLiteral("PESO_LIQUIDO"))->Value());
    if (TField* f = F(item, "SEQUENCIAL_LINHA")) f->SetValue(q.FieldByName(QStringLiteral("SEQUENCIAL_LINHA"))->Value());
    if (F_DigitacaoPedidoDetalhe)
        F_DigitacaoPedidoDetalhe->sequencial_linha = q.FieldByName(QStringLiteral("SEQUENCIAL_LINHA"))->AsInteger();
    CalculaMedia();
    Estoque_Vendas();
}

void TF_DigitacaoPedidoDetalheProduto::DBEdit2Exit(TObject*) {
    if (ActiveControl()) VerificaExpedicao();
    CalculaMedia();
}

void TF_DigitacaoPedidoDetalheProduto::cbTipoUnidadeMedidaExit(TObject*) {
    if (MainTable && F(MainTable, "TIPO_UNIDADE_MEDIDA")) vUnidadeMedida = F(MainTable, "TIPO_UNIDADE_MEDIDA")->AsString();
    CalculaMedia();
}

void TF_DigitacaoPedidoDetalheProduto::CalculaMedia() {
    xPeso = 0;
    MediaQuantidade = 0;
    MediaPeso = 0;
    TDataSet* item = MainTable;
    if (!item) return;
    const QString codigo = F(item, "CODIGO_PRODUTO") ? F(item, "CODIGO_PRODUTO")->AsString().trimmed() : QString();
    double liquido = 0;
    QString unidade;
    if (!codigo.isEmpty()) {
        TQuery q(nullptr);
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(S(kProduto));
        q.ParamByName(QStringLiteral("CODIGO_PRODUTO")).SetAsString(codigo);
        q.Open();
        if (!q.IsEmpty()) {
            liquido = q.FieldByName(QStringLiteral("PESO_LIQUIDO"))->AsFloat();
            unidade = q.FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA"))->AsString();
        }
    }
    xPeso = liquido;
    MediaPeso = liquido;
    const QString tipo = F(item, "TIPO_UNIDADE_MEDIDA") ? F(item, "TIPO_UNIDADE_MEDIDA")->AsString() : QString();
    const double quantidade = N(item, "QUANTIDADE");
    if (tipo == QStringLiteral("KG") || tipo == QStringLiteral("P")) {
        if (xPeso > 0 && quantidade > 0) {
            // Half up to a whole number, at least one unit.
            MediaQuantidade = std::floor(quantidade / xPeso + 0.5);
            if (MediaQuantidade == 0) MediaQuantidade = 1;
        }
        lbMedia->SetCaption(S("Unidade Média : ") + FormatFloat(QStringLiteral(",0"), MediaQuantidade));
    } else {
        lbMedia->SetCaption(S("Peso Médio : ") +
                            (unidade == QStringLiteral("KG") ? FormatFloat(QStringLiteral(",0.000"), xPeso) : QStringLiteral("0,000")));
    }
}

void TF_DigitacaoPedidoDetalheProduto::Estoque_Vendas() {
    Q_Estoque_venda->Close();
    lbEstoqueCaixa->SetCaption(QString());
    lbEstoquePeso->SetCaption(QString());
    TDataSet* item = MainTable;
    TF_DigitacaoPedidoDetalhe* detalhe = F_DigitacaoPedidoDetalhe;
    if (!item || !detalhe || !detalhe->MainTable || N(item, "SEQUENCIAL_PRODUTO") == 0) return;
    TDataSet* pedido = detalhe->MainTable;
    const double material = BuscaValorCampo(QStringLiteral("KALDO_VEN.PRODUTO"), QStringLiteral("CODIGO_MATERIAL"),
                                            QStringLiteral("SEQUENCIAL_PRODUTO"), Variant(N(item, "SEQUENCIAL_PRODUTO")))
                                .toDouble();
    const bool comercial = BuscaConfiguracao(QStringLiteral("VERSAO_ESTOQUE_COMERCIAL")).toInt() == 2;
    Q_Estoque_venda->SQL().SetText(S(comercial ? kEstoqueComercial : kEstoqueDisponivel));
    TDateTime data = std::floor(DataHoraServidor());
    if (F(pedido, "DATA_EMBARQUE") && !F(pedido, "DATA_EMBARQUE")->IsNull()) data = F(pedido, "DATA_EMBARQUE")->AsDateTime();
    else if (F(pedido, "DATA_ENTREGA") && !F(pedido, "DATA_ENTREGA")->IsNull()) data = F(pedido, "DATA_ENTREGA")->AsDateTime();
    Q_Estoque_venda->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(N(pedido, "CODIGO_EMPRESA"));
    Q_Estoque_venda->ParamByName(QStringLiteral("CODIGO_ALMOXARIFADO")).SetAsFloat(Codigo_Almoxarifado);
    Q_Estoque_venda->ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetAsFloat(material);
    Q_Estoque_venda->ParamByName(QStringLiteral("DATA")).SetAsDateTime(data);
    Q_Estoque_venda->ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetAsFloat(N(item, "SEQUENCIAL_PRODUTO"));
    Q_Estoque_venda->Open();
    if (!Q_Estoque_venda->IsEmpty()) {
        lbEstoqueCaixa->SetCaption(QStringLiteral("Volumes: ") +
                                   FormatFloat(QStringLiteral(",0.000"), N(Q_Estoque_venda, "DISPONIVEL_CAIXA")));
        lbEstoquePeso->SetCaption(QStringLiteral("Peso: ") + FormatFloat(QStringLiteral(",0.000"), N(Q_Estoque_venda, "DISPONIVEL_PESO")));
    }
}

void TF_DigitacaoPedidoDetalheProduto::FocaEditAposMensagem() {
    if (!MainTable) return;
    if (MainTable->State() == dsInsert) {
        if (Codigo_Produto->CanFocus()) Codigo_Produto->SetFocus();
    } else if (MainTable->State() == dsEdit) {
        if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
    }
}

void TF_DigitacaoPedidoDetalheProduto::validaTabelaPrecoItem(TObject*) {
    TDataSet* item = MainTable;
    TF_DigitacaoPedidoDetalhe* detalhe = F_DigitacaoPedidoDetalhe;
    if (!item || !detalhe || !F(item, "SEQUENCIAL_TABELA_PRECO") || F(item, "SEQUENCIAL_TABELA_PRECO")->IsNull()) return;
    TQuery q(nullptr);
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(S(kCondicaoDaTabela));
    q.ParamByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).SetAsFloat(N(item, "SEQUENCIAL_TABELA_PRECO"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).SetAsFloat(N(detalhe->MainTable, "SEQUENCIAL_CONDICAO_PAGAMENTO"));
    q.Open();
    if (q.IsEmpty()) return;
    const QString tipo = q.FieldByName(QStringLiteral("TIPO_PRECO"))->AsString();
    const bool registrada = tipo == QStringLiteral("UN") ||
                            (tipo == QStringLiteral("CA") && q.FieldByName(QStringLiteral("NA_CONDICAO"))->AsInteger() > 0) ||
                            (tipo == QStringLiteral("CO") && q.FieldByName(QStringLiteral("NO_ITEM"))->AsInteger() > 0);
    if (!registrada) {
        MessageDlg(S("Esta Condição de Pagamento informada no Pedido não está cadastrada para a tabela de preço informada neste Item !"),
                   mtWarning, TMsgDlgButtons() << mbOK);
        Abort();
    }
    if (q.FieldByName(QStringLiteral("SITUACAO"))->AsString() == QStringLiteral("B")) {
        MessageDlg(S("Não é possível realizar esta operação com uma Tabela Bloqueada!"), mtWarning, TMsgDlgButtons() << mbOK);
        Abort();
    }
}

void TF_DigitacaoPedidoDetalheProduto::VerificaExpedicao() {
    TDataSet* item = MainTable;
    if (!item) return;
    TQuery q(nullptr);
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(S(kExpedidoItem));
    q.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).SetAsFloat(N(item, "SEQUENCIAL_ITEM_PEDIDO"));
    q.Open();
    const double expedido = q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("EXPEDIDO"))->AsFloat();
    const QString origem = F_DigitacaoPedido ? F_DigitacaoPedido->origem : QString();
    if (expedido > 0 && origem != QStringLiteral("BO") && N(item, "QUANTIDADE") < expedido)
        throw Exception(S("Este Item está Expedido. Somente quantidades maiores do que a expedida (") +
                        FormatFloat(QStringLiteral("###,###,##0.000"), expedido) + S(") serão aceitas."));
}

bool TF_DigitacaoPedidoDetalheProduto::ValidaPermissaoUsuario(double comissao) {
    TQuery q(nullptr);
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(S(kPermissaoComissao));
    q.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioAtual());
    q.Open();
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("PERMITE_VISUALIZAR_COMISSAO"))->AsInteger() != 1) return true;
    const int modo = q.FieldByName(QStringLiteral("MODO_ALTERACAO_COMISSAO"))->AsInteger();
    if (modo == 1 && comissao > OldComissao) {
        MessageDlg(S("Usuário não possui permissão para aumentar o percentual de comissão!"), mtInformation,
                   TMsgDlgButtons() << mbOK);
        return false;
    }
    if (modo == 0 && comissao < OldComissao) {
        MessageDlg(S("Usuário não possui permissão para reduzir o percentual de comissão!"), mtInformation,
                   TMsgDlgButtons() << mbOK);
        return false;
    }
    return true;
}

} // namespace kaldo
