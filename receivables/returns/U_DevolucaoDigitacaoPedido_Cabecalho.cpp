// The header of the return order entry: its fields bound to the wizard's
// order, the searches and exit checks of each party, the customer's credit
// situation, the discounts tab, the show steps and the items grid's keys.
#include "receivables/returns/U_DevolucaoDigitacaoPedido.h"

#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_SQL.h"
#include "core/Rotinas.h"
#include "forms/base/C_EntryGrid2.h"
#include "forms/base/C_PesquisaGlobal2.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "receivables/returns/U_DevolucaoEmAndamento.h"

#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

// SALDO is the credit limit less the open debt less the customer's pending orders. With a limit of
// 10000, open titles of 2500, post-dated cheques of 500 and pending orders of 1200, LIMITE_DEBITO
// shows 3000 and SALDO 5800. The debt is worked out once in the lateral subquery because both
// columns use it. A null limit counts as 0 in SALDO, though LIMITE_CREDITO itself still shows
// empty, and the left join keeps the row of a customer without a situation.
constexpr const char* kCreditoCliente = R"(SELECT S.DESCRICAO, C.LIMITE_PEDIDO, C.LIMITE_CREDITO, X.DEBITO LIMITE_DEBITO,
       COALESCE(C.LIMITE_CREDITO, 0) - X.DEBITO
         - COALESCE(KALDO_FIN_PKG_CLIENTE.PEDIDOS_PENDENTES(C.CODIGO_CLIENTE, CAST(:CODIGO_EMPRESA AS numeric),
                                                              CAST(:SEQUENCIAL_PEDIDO AS numeric)), 0) SALDO
  FROM KALDO_FIN.CLIENTE C
  LEFT JOIN KALDO_FIN.SITUACAO_CLIENTE S ON S.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE
  CROSS JOIN LATERAL (SELECT COALESCE((SELECT sum(KALDO_FIN_PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER, LOCALTIMESTAMP(0)))
                                         FROM KALDO_FIN.TITULO_RECEBER T WHERE T.CODIGO_CLIENTE = C.CODIGO_CLIENTE), 0)
                             + COALESCE(KALDO_FIN_PKG_CHEQUE_PRE.VALOR_ABERTO(C.CODIGO_CLIENTE, LOCALTIMESTAMP(0)), 0) DEBITO) X
 WHERE C.CODIGO_CLIENTE = CAST(:CODIGO_CLIENTE AS numeric))";

// Finds the customer behind an entity code; an entity that is not a customer gives no row, which
// DBEdit4Exit relies on. The sections are counted in a subquery, not joined, so a customer with
// three sections is still one row with TEM_SECAO 3.
constexpr const char* kCliente = R"(SELECT E.ID_ENTIDADE, C.CODIGO_CLIENTE, C.CGC_MATRIZ, E.FANTASIA, C.SEQUENCIAL_SITUACAO_CLIENTE,
       (SELECT count(*) FROM KALDO_VEN.SECAO_COMERCIAL_CLIENTE S WHERE S.CODIGO_CLIENTE = C.CODIGO_CLIENTE) TEM_SECAO
  FROM KALDO_VEN.ENTIDADE E JOIN KALDO_FIN.CLIENTE C ON C.ID_ENTIDADE = E.ID_ENTIDADE
 WHERE E.CODIGO_ENTIDADE = CAST(:CODIGO_ENTIDADE AS numeric))";

// Used by DBEdit1Exit when orders are not filtered by sales team: it turns the typed entity code
// into the ID_ENTIDADE that the representative is looked up by.
constexpr const char* kEntidade =
    "SELECT E.ID_ENTIDADE, E.FANTASIA FROM KALDO_VEN.ENTIDADE E WHERE E.CODIGO_ENTIDADE = CAST(:CODIGO_ENTIDADE AS numeric)";

// VisualizarPedidos reads this column by position, so it must stay the first one selected. User
// names are compared in upper case on both sides, so the case of the login does not matter.
constexpr const char* kVerificaPermissao =
    "SELECT F.VISUALIZAR_PEDIDOS FROM KALDO_RH.FUNCIONARIO F WHERE upper(F.USERNAME) = upper(CAST(:USUARIO AS varchar))";

constexpr const char* kTipoComissao = R"(SELECT T.COMPOSICAO FROM KALDO_FIN.REPRESENTANTE R
  JOIN KALDO_FIN.TIPO_COMISSAO T ON T.ID_TIPO_COMISSAO = R.ID_TIPO_COMISSAO
 WHERE R.CODIGO_REPRESENTANTE = CAST(:CODIGO_REPRESENTANTE AS numeric))";

// FormShow reads just the first row, so the ORDER BY decides which representative counts when the
// user's entity has more than one: the lowest code. The inner joins mean that a user without an
// employee record, or whose entity is no representative, gives no row and is treated as not being
// an agent.
constexpr const char* kRepresentanteConectado = R"(SELECT E.CODIGO_ENTIDADE, R.CODIGO_REPRESENTANTE, R.NOME_FANTASIA, R.TIPO_AGENTE
  FROM KALDO_FIN.REPRESENTANTE R
  JOIN KALDO_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE
  JOIN KALDO_RH.FUNCIONARIO F ON F.ID_ENTIDADE = E.ID_ENTIDADE
 WHERE upper(F.USERNAME) = upper(CAST(:USUARIO AS varchar))
 ORDER BY R.CODIGO_REPRESENTANTE)";

// The representative of an entity code in one of the session user's teams
// (the order's team when one is set).
constexpr const char* kRepresentanteEquipe = R"(SELECT R.CODIGO_REPRESENTANTE, R.NOME_FANTASIA FROM KALDO_FIN.REPRESENTANTE R
  JOIN KALDO_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE
 WHERE E.CODIGO_ENTIDADE = CAST(:ENTIDADE AS numeric)
   AND EXISTS (SELECT 1 FROM KALDO_VEN.EQUIPE_VENDA_MEMBRO M
                 JOIN KALDO_VEN.EQUIPE_VENDA_USUARIO U ON U.ID_EQUIPE_VENDA = M.ID_EQUIPE_VENDA
                 JOIN KALDO_VEN.EQUIPE_VENDA EV ON EV.ID_EQUIPE_VENDA = M.ID_EQUIPE_VENDA
                WHERE M.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE AND upper(U.USERNAME) = upper(session_user)
                  AND (CAST(:EQUIPE AS numeric) = 0 OR EV.CODIGO_EQUIPE_VENDA = CAST(:EQUIPE AS numeric)))
 ORDER BY R.CODIGO_REPRESENTANTE)";

TField* F(TDataSet* d, const char* c) { return d->FieldByName(QString::fromLatin1(c)); }
// A missing field, a null and a stored 0 all come back as 0. Callers therefore read 0 as "not
// set", and the search texts built with this compare a code with 0 when the order has none yet.
double N(TDataSet* d, const char* c) {
    TField* f = d->FindField(QString::fromLatin1(c));
    return f && !f->IsNull() ? f->AsFloat() : 0;
}
// Writes a code as plain digits for splicing into SQL. The 'f' format with no decimals matters:
// 1234567 gives "1234567", while the default format of QString::number would give "1.23457e+06".
QString Int(double v) { return QString::number(v, 'f', 0); }
// A numeric field holding a value other than 0 (a text one: not empty, not "0").
bool Preenchido(TDataSet* d, const char* c) {
    // Tests the text, not the number, because some of the codes checked here may be text: null,
    // blanks and "0" count as not filled, while "30" or "A1" count as filled.
    TField* f = F(d, c);
    if (f->IsNull()) return false;
    const QString t = f->AsString().trimmed();
    return !t.isEmpty() && t != QLatin1String("0");
}
// Writes one field, putting a browsed record into edit first. A record already being edited or
// inserted keeps its state, so a new order stays an insert.
void Poe(TDataSet* d, const char* c, const Variant& v) {
    if (d->State() == dsBrowse) d->Edit();
    F(d, c)->SetValue(v);
}

// Runs a one-off query and hands its ownership to the caller. The fields read from it belong to
// that query, so their values have to be taken while the returned pointer is alive. Every
// parameter named in the SQL text must be in the list.
std::unique_ptr<TQuery> Abre(const char* sql, std::initializer_list<std::pair<const char*, Variant>> valores) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(sql));
    for (const auto& [nome, valor] : valores) q->ParamByName(QString::fromLatin1(nome)).SetValue(valor);
    q->Open();
    return q;
}
// True when the query returns at least one row; the temporary query is destroyed at the end of
// this statement. A null parameter makes an SQL equality unknown, so a lookup by a null code finds
// nothing and gives false.
bool Existe(const char* sql, std::initializer_list<std::pair<const char*, Variant>> valores) { return !Abre(sql, valores)->IsEmpty(); }

// Shows the message and then leaves by the exception that Abort raises, so nothing after a call to
// this runs. The exit handlers count on that: the fields they write after a check are reached when
// the check has passed.
[[noreturn]] void Recusa(const QString& msg, TMsgDlgType tipo) {
    MessageDlg(msg, tipo, TMsgDlgButtons() << mbOK);
    Abort();
}
// Moving the focus is a convenience here, so a null, hidden or disabled control is skipped and a
// failure while focusing is swallowed rather than stopping the handler that asked for it.
void Foca(TWinControl* c) {
    try {
        if (c && c->CanFocus()) c->SetFocus();
    } catch (const Exception&) {
    }
}
// Reads a flag or a limit from a parameter lookup. A missing or null value gives 0, and so does
// text that is not a whole number, so an unset parameter behaves as switched off.
int Inteiro(const Variant& v) { return VarIsNull(v) || !v.isValid() ? 0 : VarToStr(v).toInt(); }

} // namespace

// Builds the header in an order that matters: the controls, then the queries, then the event
// handlers, because the handlers capture the control pointers as they are at that moment. The
// queries get their SQL here but are not opened; FormShow opens those that need the order's
// values.
void TF_DevolucaoDigitacaoPedido::CriaCabecalho() {
    TDataSource* ds = Assistente->DS_Pedido;
    Panel_Cabecalho = Make<TPanel>(this, this, QStringLiteral("Panel_Cabecalho"));
    Panel_Cabecalho->SetAlign(alTop);
    Panel_Cabecalho->SetHeight(292);
    auto* lp = Make<TLabel>(this, Panel_Cabecalho, QString(), {12, 10, 60, 20});
    lp->SetCaption(QStringLiteral("Pedido"));
    Lb_NumeroPedido = Make<TLabel>(this, Panel_Cabecalho, QStringLiteral("Lb_NumeroPedido"), {80, 6, 200, 24});
    Lb_NumeroPedido->Font()->SetColor(clRed);
    Lb_NumeroPedido->Font()->SetSize(14);
    auto* le = Make<TLabel>(this, Panel_Cabecalho, QString(), {300, 10, 60, 16});
    le->SetCaption(QStringLiteral("Emissão"));
    DBEdit_Emissao = Make<TDBEdit>(this, Panel_Cabecalho, QStringLiteral("DBEdit_Emissao"), {360, 6, 90, 22});
    DBEdit_Emissao->SetDataSource(ds);
    DBEdit_Emissao->SetDataField(QStringLiteral("DATA_EMISSAO"));
    // The issue date is for reading: the box refuses typing and takes the grey menu colour that
    // HabilitaCampo also uses for closed fields.
    DBEdit_Emissao->SetReadOnly(true);
    DBEdit_Emissao->SetColor(clMenu);
    CheckBox_Entrega = Make<TCheckBox>(this, Panel_Cabecalho, QStringLiteral("CheckBox_Entrega"), {470, 8, 110, 20});
    CheckBox_Entrega->SetCaption(QStringLiteral("Data Entrega"));
    CheckBox_Entrega->OnClick = Method(this, &TF_DevolucaoDigitacaoPedido::CheckBox_EntregaClick);
    DBEdit_Entrega = Make<TDBEdit>(this, Panel_Cabecalho, QStringLiteral("DBEdit_Entrega"), {584, 6, 90, 22});
    DBEdit_Entrega->SetDataSource(ds);
    DBEdit_Entrega->SetDataField(QStringLiteral("DATA_ENTREGA"));
    // Starts closed to match the unticked check box; CheckBox_EntregaClick opens and closes it
    // from then on.
    DBEdit_Entrega->SetEnabled(false);
    DBEdit_Entrega->SetColor(clMenu);

    // One row of the table below describes a code box, its search button and the text beside it.
    // The first two members are references to the form's pointers, so the loop can store each new
    // control in the right member.
    struct Campo {
        TDBEdit*& edit;
        TSpeedButton*& botao;
        TWinControl* pai;
        const char* nome;
        const char* nomeBotao;
        const char* campo;
        const char* rotulo;
        int left, top;
        const char* descricao;
    };
    // The region and team panels take the same place on purpose: FormShow shows one and hides the
    // other. Their left edge of 4 plus the field's own 8 gives 12, and the top of 62 plus 4 gives
    // 66, which lines these fields up with those set directly on the header at 12 and at rows 38,
    // 94 and 122.
    Panel_RegiaoVenda = Make<TPanel>(this, Panel_Cabecalho, QStringLiteral("Panel_RegiaoVenda"), {4, 62, 430, 28});
    Panel_EquipeVenda = Make<TPanel>(this, Panel_Cabecalho, QStringLiteral("Panel_EquipeVenda"), {4, 62, 430, 28});
    Panel_Secao = Make<TPanel>(this, Panel_Cabecalho, QStringLiteral("Panel_Secao"), {4, 146, 430, 28});
    for (TPanel* painel : {Panel_RegiaoVenda, Panel_EquipeVenda, Panel_Secao}) painel->SetBevelOuter(bvNone);
    for (const Campo& c :
         {Campo{DBEdit2, SpeedButton1, Panel_Cabecalho, "DBEdit2", "SpeedButton1", "CODIGO_EMPRESA", "Empresa", 12, 38, "RAZAO_SOCIAL"},
          Campo{DBEdit7, SpeedButton2, Panel_RegiaoVenda, "DBEdit7", "SpeedButton2", "SEQUENCIAL_REGIAO_VENDA", "Região de Venda", 8, 4,
                "REGIAO_VENDA"},
          Campo{dbEquipeVenda, b_EquipeVenda, Panel_EquipeVenda, "dbEquipeVenda", "b_EquipeVenda", "CODIGO_EQUIPE_VENDA",
                "Equipe de Venda", 8, 4, "DESCRICAO_EQUIPE_VENDA"},
          Campo{DBEdit1, b_representante, Panel_Cabecalho, "DBEdit1", "b_representante", "CODIGO_ENTIDADE_REPRESENTANTE", "Agente", 12,
                94, "NOME_FANTASIA_REPRESENTANTE"},
          Campo{DBEdit4, b_Cliente, Panel_Cabecalho, "DBEdit4", "b_Cliente", "CODIGO_ENTIDADE_CLIENTE", "Cliente", 12, 122,
                "NOME_FANTASIA_CLIENTE"},
          Campo{DBEdit9, b_secao, Panel_Secao, "DBEdit9", "b_secao", "ID_SECAO_COMERCIAL", "Seção", 8, 4, "DESCRICAO_SECAO_COMERCIAL"},
          Campo{DBEdit3, B_Categoria, Panel_Cabecalho, "DBEdit3", "B_Categoria", "SEQUENCIAL_CATEGORIA_PEDIDO", "Categoria", 450, 38,
                "DESCRICAO_CATEGORIA"},
          Campo{DBEdit5, B_TabelaPreco, Panel_Cabecalho, "DBEdit5", "B_TabelaPreco", "NUMERO_TABELA", "Tabela", 450, 66,
                "DESCRICAO_TABELA_PRECO"},
          Campo{DBEdit6, B_CondicaoPagamento, Panel_Cabecalho, "DBEdit6", "B_CondicaoPagamento", "CODIGO_CONDICAO_PAGAMENTO", "Condição",
                450, 94, "DESCRICAO_CONDICAO_PAGAMENTO"},
          Campo{DBEdit11, B_EspeciePagamento, Panel_Cabecalho, "DBEdit11", "B_EspeciePagamento", "ID_ESPECIE_COBRANCA",
                "Espécie Pagamento", 450, 122, "DESCRICAO_ESPECIE_COBRANCA"}}) {
        // Everything in a row is placed from the field's left and top. For the company at 12, 38
        // the label goes to 12, the box to 116, the button to 182 and the description to 210; the
        // two texts sit 3 lower so that they line up with the text in the box.
        auto* l = Make<TLabel>(this, c.pai, QString(), {c.left, c.top + 3, 100, 16});
        l->SetCaption(QString::fromUtf8(c.rotulo));
        c.edit = Make<TDBEdit>(this, c.pai, QString::fromLatin1(c.nome), {c.left + 104, c.top, 64, 22});
        c.edit->SetDataSource(ds);
        c.edit->SetDataField(QString::fromLatin1(c.campo));
        c.botao = Make<TSpeedButton>(this, c.pai, QString::fromLatin1(c.nomeBotao), {c.left + 170, c.top, 22, 22});
        c.botao->SetCaption(QStringLiteral("..."));
        // The description is read from the order itself, not looked up while painting. That is why
        // the exit handlers have to write the name fields together with the codes.
        auto* d = Make<TDBText>(this, c.pai, QString(), {c.left + 198, c.top + 3, 220, 16});
        d->SetDataSource(ds);
        d->SetDataField(QString::fromLatin1(c.descricao));
    }
    GroupBox_Situacao = Make<TGroupBox>(this, Panel_Cabecalho, QStringLiteral("GroupBox_Situacao"), {450, 150, 440, 96});
    GroupBox_Situacao->SetCaption(QStringLiteral("Situação do Cliente"));
    // Gets its dataset further down, once Q_Credito_Cliente exists; the texts can be bound to the
    // source before that.
    DS_Credito_Cliente = Make<TDataSource>(this, QStringLiteral("DS_Credito_Cliente"));
    struct Credito {
        const char* rotulo;
        const char* campo;
        int left, top;
    };
    for (const Credito& c : {Credito{"Situação", "DESCRICAO", 10, 20}, Credito{"Limite p/ Pedido", "LIMITE_PEDIDO", 10, 44},
                             Credito{"Limite Crédito", "LIMITE_CREDITO", 10, 68}, Credito{"Débito", "LIMITE_DEBITO", 230, 44},
                             Credito{"Saldo", "SALDO", 230, 68}}) {
        auto* l = Make<TLabel>(this, GroupBox_Situacao, QString(), {c.left, c.top, 96, 16});
        l->SetCaption(QString::fromUtf8(c.rotulo));
        // The situation has its row to itself and gets a width of 300. The amounts get 100, so the
        // left column ends at 10 + 98 + 100 = 208, short of the right column that starts at 230.
        auto* d = Make<TDBText>(this, GroupBox_Situacao, QStringLiteral("DBText_") + QString::fromLatin1(c.campo),
                                {c.left + 98, c.top, c.left == 10 && c.top == 20 ? 300 : 100, 16});
        d->SetDataSource(DS_Credito_Cliente);
        d->SetDataField(QString::fromLatin1(c.campo));
    }
    auto* lx = Make<TLabel>(this, Panel_Cabecalho, QString(), {12, 180, 100, 16});
    lx->SetCaption(QStringLiteral("Obs. Expedição"));
    DBMemo_Observacao = Make<TDBMemo>(this, Panel_Cabecalho, QStringLiteral("DBMemo_Observacao"), {116, 178, 320, 30});
    DBMemo_Observacao->SetDataSource(ds);
    DBMemo_Observacao->SetDataField(QStringLiteral("OBSERVACAO"));
    auto* lf = Make<TLabel>(this, Panel_Cabecalho, QString(), {12, 216, 100, 16});
    lf->SetCaption(QStringLiteral("Obs. Faturamento"));
    DBMemo_ObservacaoNota = Make<TDBMemo>(this, Panel_Cabecalho, QStringLiteral("DBMemo_ObservacaoNota"), {116, 214, 320, 30});
    DBMemo_ObservacaoNota->SetDataSource(ds);
    DBMemo_ObservacaoNota->SetDataField(QStringLiteral("OBSERVACAO_NOTA"));
    auto* lo = Make<TLabel>(this, Panel_Cabecalho, QString(), {12, 259, 100, 16});
    lo->SetCaption(QStringLiteral("Obs. Romaneio"));
    Memo_ObsRomaneio = Make<TMemo>(this, Panel_Cabecalho, QStringLiteral("Memo_ObsRomaneio"), {116, 254, 320, 30});
    b_adiciona = Make<TButton>(this, Panel_Cabecalho, QStringLiteral("b_adiciona"), {450, 256, 130, 28});
    b_adiciona->SetCaption(QStringLiteral("&Adiciona Itens"));
    b_composicao = Make<TButton>(this, Panel_Cabecalho, QStringLiteral("b_composicao"), {590, 256, 120, 28});
    b_composicao->SetCaption(QStringLiteral("&Composição"));
    b_composicao->SetHint(QStringLiteral("Inclui Produto Composição"));
    b_composicao->SetEnabled(false);
    SpeedButton4 = Make<TSpeedButton>(this, Panel_Cabecalho, QStringLiteral("SpeedButton4"), {720, 256, 110, 28});
    SpeedButton4->SetCaption(QStringLiteral("Exclui Item"));

    // Takes the member pointer by reference, creates the query in it and sets its SQL. Opening is
    // left to the methods that know the parameters.
    const auto consulta = [&](TQuery*& q, const char* nome, const char* sql) {
        q = Make<TQuery>(this, QString::fromLatin1(nome));
        q->SetDatabaseName(QStringLiteral("Data_Base"));
        q->SQL().SetText(QString::fromUtf8(sql));
    };
    consulta(Q_Credito_Cliente, "Q_Credito_Cliente", kCreditoCliente);
    // The format is applied after each opening, when the result's fields are at hand, and
    // AbreCreditoCliente reopens the query for every customer. A column that is missing or not
    // numeric is passed over. An amount of 1234.5 shows as 1,234.50, with the separators of the
    // system.
    Q_Credito_Cliente->AfterOpen = [](TDataSet* d) {
        for (const char* c : {"LIMITE_PEDIDO", "LIMITE_CREDITO", "LIMITE_DEBITO", "SALDO"})
            if (auto* f = dynamic_cast<TNumericField*>(d->FindField(QString::fromLatin1(c))))
                f->SetDisplayFormat(QStringLiteral("#,###,###,##0.00"));
    };
    DS_Credito_Cliente->SetDataSet(Q_Credito_Cliente);
    consulta(Q_Cliente, "Q_Cliente", kCliente);
    // Hooked up before the query is first opened, so that the opening in FormShow already decides
    // whether the section panel shows.
    Q_Cliente->AfterOpen = Method(this, &TF_DevolucaoDigitacaoPedido::Q_ClienteAfterOpen);
    consulta(Q_Entidade, "Q_Entidade", kEntidade);
    consulta(Q_VerificaPermissao, "Q_VerificaPermissao", kVerificaPermissao);
    consulta(Q_TipoComissao, "Q_TipoComissao", kTipoComissao);

    SpeedButton1->OnClick = Method(this, &TF_DevolucaoDigitacaoPedido::SpeedButton1Click);
    SpeedButton2->OnClick = Method(this, &TF_DevolucaoDigitacaoPedido::SpeedButton2Click);
    b_EquipeVenda->OnClick = Method(this, &TF_DevolucaoDigitacaoPedido::b_EquipeVendaClick);
    b_representante->OnClick = Method(this, &TF_DevolucaoDigitacaoPedido::b_representanteClick);
    b_Cliente->OnClick = Method(this, &TF_DevolucaoDigitacaoPedido::b_ClienteClick);
    b_secao->OnClick = Method(this, &TF_DevolucaoDigitacaoPedido::b_secaoClick);
    B_Categoria->OnClick = Method(this, &TF_DevolucaoDigitacaoPedido::B_CategoriaClick);
    B_TabelaPreco->OnClick = Method(this, &TF_DevolucaoDigitacaoPedido::B_TabelaPrecoClick);
    B_CondicaoPagamento->OnClick = Method(this, &TF_DevolucaoDigitacaoPedido::B_CondicaoPagamentoClick);
    B_EspeciePagamento->OnClick = Method(this, &TF_DevolucaoDigitacaoPedido::B_EspeciePagamentoClick);
    using Saida = void (TF_DevolucaoDigitacaoPedido::*)(TObject*);
    // Wraps an exit check so that it cannot start again for the same field while it is running.
    // The checks show messages and move the focus, and either can make the field fire its exit
    // again; without the guard the user could be asked the same question twice.
    const auto liga = [this](TDBEdit* campo, Saida saida) {
        campo->OnExit = [this, saida](TObject* Sender) {
            if (saindo_ == Sender) return;
            // The exit of another field may run inside this one. The earlier sender is kept so
            // that, when the inner check ends, the outer field is again the one marked as leaving.
            TObject* antes = saindo_;
            saindo_ = Sender;
            // Restores the mark in a destructor because the checks often leave through Abort. If
            // it were restored by a plain statement, a refused field would stay marked and its
            // next exit would skip the check.
            struct Volta {
                TObject*& s;
                TObject* v;
                ~Volta() { s = v; }
            } volta{saindo_, antes};
            (this->*saida)(Sender);
        };
    };
    liga(DBEdit2, &TF_DevolucaoDigitacaoPedido::DBEdit2Exit);
    liga(DBEdit7, &TF_DevolucaoDigitacaoPedido::DBEdit7Exit);
    liga(dbEquipeVenda, &TF_DevolucaoDigitacaoPedido::dbEquipeVendaExit);
    liga(DBEdit1, &TF_DevolucaoDigitacaoPedido::DBEdit1Exit);
    liga(DBEdit4, &TF_DevolucaoDigitacaoPedido::DBEdit4Exit);
    liga(DBEdit9, &TF_DevolucaoDigitacaoPedido::DBEdit9Exit);
    liga(DBEdit3, &TF_DevolucaoDigitacaoPedido::DBEdit3Exit);
    liga(DBEdit5, &TF_DevolucaoDigitacaoPedido::DBEdit5Exit);
    liga(DBEdit6, &TF_DevolucaoDigitacaoPedido::DBEdit6Exit);
    liga(DBEdit11, &TF_DevolucaoDigitacaoPedido::DBEdit11Exit);
    // F3 opens the field's search; in the company, region, agent, section
    // and team fields only while their button is enabled.
    struct Tecla {
        TDBEdit* campo;
        TSpeedButton* botao;
        bool soHabilitado;
    };
    for (const Tecla& t : {Tecla{DBEdit2, SpeedButton1, true}, Tecla{DBEdit7, SpeedButton2, true}, Tecla{dbEquipeVenda, b_EquipeVenda, true},
                           Tecla{DBEdit1, b_representante, true}, Tecla{DBEdit4, b_Cliente, false}, Tecla{DBEdit9, b_secao, true},
                           Tecla{DBEdit3, B_Categoria, false}, Tecla{DBEdit5, B_TabelaPreco, false},
                           Tecla{DBEdit6, B_CondicaoPagamento, false}, Tecla{DBEdit11, B_EspeciePagamento, false}}) {
        // The three values are copied out of the table row because the row is gone when the loop
        // ends, while the key handler that captures them lives on with the field.
        TSpeedButton* botao = t.botao;
        const bool soHabilitado = t.soHabilitado;
        TDBEdit* campo = t.campo;
        campo->OnKeyDown = [this, botao, soHabilitado, campo](TObject*, Word& Key, TShiftState) {
            // Setting Key to 0 marks the key as handled. When the field needs an enabled button
            // and the button is disabled, F3 is left alone and no search opens.
            if (Key == VK_F3 && (!soHabilitado || botao->Enabled())) {
                Key = 0;
                botao->Click();
            } else if (Key == VK_ESCAPE && campo == DBEdit4) {
                // Escape in the customer field goes back to the agent, the choice the customer is
                // checked against.
                Key = 0;
                Foca(DBEdit1);
            } else if (Key == VK_RETURN && campo == DBEdit11) {
                // Enter in the payment kind finishes the header and goes straight to adding items,
                // as if the button had been clicked.
                Key = 0;
                b_adiciona->Click();
            }
        };
    }
}

int TF_DevolucaoDigitacaoPedido::VisualizarPedidos() const {
    // Gives 0 while the query is closed or when the user has no employee record, so a user who
    // cannot be found gets the restricted lists. The callers test for 0 to restrict the regions
    // and for 1 to open the payment condition, so a value of 2 does neither.
    return Q_VerificaPermissao->Active() && !Q_VerificaPermissao->IsEmpty() ? Q_VerificaPermissao->Fields()[0]->AsInteger() : 0;
}

// The approval's view keeps everything its caller disabled.
void TF_DevolucaoDigitacaoPedido::HabilitaCampo(TDBEdit* campo, TSpeedButton* botao, bool habilita) {
    // The read-only flag can turn a request to enable into a disable, but not the reverse, so
    // callers may pass their own rule without testing somente_leitura themselves.
    habilita = habilita && !somente_leitura;
    campo->SetEnabled(habilita);
    campo->SetColor(habilita ? clWindow : clMenu);
    // The button follows the field, which also keeps F3 in step for the fields that look at the
    // button's state.
    if (botao) botao->SetEnabled(habilita);
}

// Takes the customer, the order and the company from the order record, so the order must already
// hold the new customer when this is called; DBEdit4Exit writes CODIGO_CLIENTE first. The query is
// closed before its parameters change so that opening it fetches the new customer's figures.
void TF_DevolucaoDigitacaoPedido::AbreCreditoCliente() {
    TDataSet* p = Assistente->Q_Pedido;
    Q_Credito_Cliente->Close();
    Q_Credito_Cliente->ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(F(p, "CODIGO_CLIENTE")->Value());
    Q_Credito_Cliente->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetValue(F(p, "SEQUENCIAL_PEDIDO")->Value());
    Q_Credito_Cliente->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(F(p, "CODIGO_EMPRESA")->Value());
    Q_Credito_Cliente->Open();
}

// Searches by the entity code, the one the user types, and therefore works before the order has a
// CODIGO_CLIENTE. Opening it also runs Q_ClienteAfterOpen, which can show the section panel and
// change the state of the price table field.
void TF_DevolucaoDigitacaoPedido::AbreCliente() {
    Q_Cliente->Close();
    Q_Cliente->ParamByName(QStringLiteral("CODIGO_ENTIDADE")).SetValue(F(Assistente->Q_Pedido, "CODIGO_ENTIDADE_CLIENTE")->Value());
    Q_Cliente->Open();
}

// A customer with commercial sections shows the section; for a new order
// the price table then comes from the section.
void TF_DevolucaoDigitacaoPedido::Q_ClienteAfterOpen(TDataSet* d) {
    TDataSet* p = Assistente->Q_Pedido;
    // While the order is just being looked at, the panel and the price table field stay as they
    // are.
    if (p->State() != dsEdit && p->State() != dsInsert) return;
    const bool secoes = !d->IsEmpty() && N(d, "TEM_SECAO") > 0;
    Panel_Secao->SetVisible(secoes);
    // With sections the table field is closed, since DBEdit9Exit fills the table from the chosen
    // section. On an existing order this call leaves the field alone.
    if (p->State() == dsInsert) HabilitaCampo(DBEdit5, B_TabelaPreco, !secoes);
}

// ===================================================================== show

void TF_DevolucaoDigitacaoPedido::FormShow(TObject* Sender) {
    // 1.
    TF_DetailGrid2::FormShow(Sender);
    // The order dataset may be closed when the form shows, so several steps below test Active
    // before reading a field.
    TDataSet* p = Assistente->Q_Pedido;
    // 2.
    const Variant empresa = p->Active() ? F(p, "CODIGO_EMPRESA")->Value() : Variant();
    // Reads one column of the parameters row of the order's company. A parameter that is not found
    // ends up as 0 through Inteiro or as empty text through VarToStr, and the steps below are
    // written for those defaults.
    auto parametro = [&](const char* c, const Variant& chave) {
        return BuscaValorCampo(QStringLiteral("KALDO_VEN.PARAMETROS"), QString::fromLatin1(c), QStringLiteral("CODIGO_EMPRESA"), chave);
    };
    // Chooses whose categories are offered and accepted: 0 the representative's, 1 the customer's,
    // other values those of both. SqlPesquisaCategoria and the exit of the category field must
    // read it the same way.
    vFiltroCategoriaVenda = Inteiro(parametro("FILTRO_CATEGORIA_PEDIDO", empresa));
    // A company that has not set the filter works by region, "R"; "E" switches the header to sales
    // teams.
    const QString filtro = VarToStr(parametro("FILTRO_DIGITACAO_PEDIDO", empresa)).trimmed();
    vFiltro_digitacao_pedido = filtro.isEmpty() ? QStringLiteral("R") : filtro;
    // 3.
    const bool equipes = vFiltro_digitacao_pedido == QLatin1String("E");
    Panel_EquipeVenda->SetVisible(equipes);
    Panel_RegiaoVenda->SetVisible(!equipes);
    // 4.
    tabela_preco_descentralizada = Inteiro(parametro("TABELA_PRECO_DESCENTRALIZADA", empresa));
    LimiteItensPedido = Inteiro(BuscaConfiguracao(QStringLiteral("LIMITE_ITENS_PEDIDO")));
    // 5.
    Lb_NumeroPedido->SetCaption(p->Active() ? F(p, "NUMERO_PEDIDO")->AsString() : QString());
    // An existing order gets its check box from the stored date and its discounts tab from the
    // stored agent and customer.
    if (p->State() == dsEdit) {
        CheckBox_Entrega->SetChecked(!F(p, "DATA_ENTREGA")->IsNull());
        Visualiza_Descontos();
    } else if (p->State() == dsInsert) {
        // A new order has no agent or customer to take discount rights from. The tab can appear
        // later, when the exit of either field calls Visualiza_Descontos.
        Tab_Descontos->SetTabVisible(false);
    }
    // 6.
    Foca(DBEdit2);
    // Hidden before the customer is opened, because Q_ClienteAfterOpen returns without touching
    // the panel when the order is not being edited; a panel left over from an earlier show would
    // otherwise remain.
    Panel_Secao->SetVisible(false);
    AbreCliente();
    AbreCreditoCliente();
    // Opened before step 8, which asks VisualizarPedidos: while this query is closed the answer is
    // 0 and the payment condition of an existing order would stay closed for everyone.
    Q_VerificaPermissao->Close();
    Q_VerificaPermissao->ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioAtual());
    Q_VerificaPermissao->Open();
    ReabreItens();
    // Asks for the constant 1 instead of a column, so the answer tells just whether the customer
    // has payment kinds of its own. With 1 the payment kind is searched and checked in the
    // customer's list, with 0 in the representative's.
    especie_pagamento_cliente =
        p->Active() && !VarIsNull(BuscaValorCampo(QStringLiteral("KALDO_FIN.ESPECIE_COBRANCA_CLIENTE"), QStringLiteral("1"),
                                                  QStringLiteral("CODIGO_CLIENTE"), F(p, "CODIGO_CLIENTE")->Value()))
            ? 1
            : 0;
    // 7.
    HabilitaCampo(DBEdit5, B_TabelaPreco, Q_Item_Pedido->IsEmpty());
    HabilitaCampo(DBEdit5, B_TabelaPreco, F(p, "TABELA_CLIENTE")->IsNull());
    // 8.
    HabilitaCampo(DBEdit6, B_CondicaoPagamento, p->State() == dsInsert || VisualizarPedidos() == 1);
    // 9.
    PageControl1->SetActivePage(Tab_Produtos);
    // The three billing columns of the grid show just when the company works with the billing
    // criterion. They are found by field name, so rearranging the grid's columns does not disturb
    // this.
    const bool criterio = Inteiro(parametro("HABILITA_CRITERIO_FATURAMENTO", empresa)) == 1;
    for (int i = 0; i < DBGrid1->Columns()->Count(); ++i) {
        TColumn* c = DBGrid1->Columns()->Items(i);
        const QString n = c->FieldName();
        if (n == QLatin1String("UNIDADE_MEDIDA_FATURAMENTO") || n == QLatin1String("QUANTIDADE_FATURAMENTO") ||
            n == QLatin1String("VALOR_UNITARIO_FATURAMENTO"))
            c->SetVisible(criterio);
    }
    // 10.
    auto r = Abre(kRepresentanteConectado, {{"USUARIO", Variant(UsuarioAtual())}});
    vRepresentanteDigitando = !r->IsEmpty();
    // Uses read-only instead of disabling, so the agent field can still take the focus while
    // refusing typing. The button is disabled too, which also stops F3. In the read-only view
    // nothing changes here, leaving what was set before.
    const auto agenteEditavel = [&](bool editavel) {
        if (somente_leitura) return;
        DBEdit1->SetReadOnly(!editavel);
        DBEdit1->SetColor(editavel ? clWindow : clMenu);
        b_representante->SetEnabled(editavel);
    };
    if (vRepresentanteDigitando) {
        // Holds the entity code, the number shown in the agent field, and not the
        // CODIGO_REPRESENTANTE of the same row.
        vCodigoRepresentanteConectado = N(r.get(), "CODIGO_ENTIDADE");
        vTipoRepresentante = F(r.get(), "TIPO_AGENTE")->AsString().trimmed();
        if (equipes) {
            // A new order starts with the connected agent's entity code, representative code and
            // name, written together so that they match. An existing order keeps the agent it was
            // stored with.
            if (p->State() == dsInsert) {
                F(p, "CODIGO_ENTIDADE_REPRESENTANTE")->SetValue(F(r.get(), "CODIGO_ENTIDADE")->Value());
                F(p, "CODIGO_REPRESENTANTE")->SetValue(F(r.get(), "CODIGO_REPRESENTANTE")->Value());
                F(p, "NOME_FANTASIA_REPRESENTANTE")->SetValue(F(r.get(), "NOME_FANTASIA")->Value());
            }
            // Agents of type S or G may choose another agent; other types are held to the one
            // already in the order.
            agenteEditavel(vTipoRepresentante == QLatin1String("S") || vTipoRepresentante == QLatin1String("G"));
        }
    } else {
        // The form can be shown again, so what an earlier show found about a connected agent is
        // reset, and a new order starts without an agent.
        vCodigoRepresentanteConectado = 0;
        vTipoRepresentante.clear();
        if (p->State() == dsInsert)
            for (const char* c : {"CODIGO_ENTIDADE_REPRESENTANTE", "CODIGO_REPRESENTANTE", "NOME_FANTASIA_REPRESENTANTE"}) F(p, c)->Clear();
        agenteEditavel(true);
    }
}

// A ticked box lets the delivery date be typed; an unticked one clears it.
void TF_DevolucaoDigitacaoPedido::CheckBox_EntregaClick(TObject*) {
    TDataSet* p = Assistente->Q_Pedido;
    // Ticking changes the box and moves the focus but writes nothing; the date reaches the order
    // when the user types it.
    if (CheckBox_Entrega->Checked()) {
        DBEdit_Entrega->SetEnabled(true);
        DBEdit_Entrega->SetColor(clWindow);
        Foca(DBEdit_Entrega);
        return;
    }
    // The field can be cleared only while the order is in edit or insert. Testing for an existing
    // date as well keeps an unticking with nothing to clear from marking the order as changed.
    if (p->Active() && (p->State() == dsEdit || p->State() == dsInsert) && !F(p, "DATA_ENTREGA")->IsNull()) F(p, "DATA_ENTREGA")->Clear();
    DBEdit_Entrega->SetEnabled(false);
    DBEdit_Entrega->SetColor(clMenu);
}

// ===================================================================== discounts

void TF_DevolucaoDigitacaoPedido::Visualiza_Descontos() {
    // Works from the representative and customer already in the order, so callers must write those
    // codes before calling it. The result decides whether the tab shows and, inside it, which of
    // the three discounts can be typed.
    TDataSet* p = Assistente->Q_Pedido;
    auto r = Abre("SELECT R.DESCONTO_PROMOCIONAL, R.DESCONTO_CONCEDIDO, R.DESCONTO_ESPECIAL FROM KALDO_FIN.REPRESENTANTE R"
                  " WHERE R.CODIGO_REPRESENTANTE = CAST(:R AS numeric)",
                  {{"R", F(p, "CODIGO_REPRESENTANTE")->Value()}});
    // With no representative, or a code that is not found, the three rights are 0.
    const int promocional = r->IsEmpty() ? 0 : Inteiro(F(r.get(), "DESCONTO_PROMOCIONAL")->Value());
    const int concedido = r->IsEmpty() ? 0 : Inteiro(F(r.get(), "DESCONTO_CONCEDIDO")->Value());
    const int especial = r->IsEmpty() ? 0 : Inteiro(F(r.get(), "DESCONTO_ESPECIAL")->Value());
    const int permite = Inteiro(BuscaValorCampo(QStringLiteral("KALDO_FIN.CLIENTE"), QStringLiteral("PERMITIR_DESCONTO_ESPECIAL"),
                                                QStringLiteral("CODIGO_CLIENTE"), F(p, "CODIGO_CLIENTE")->Value()));
    // The special discount needs a yes from both sides, the customer and the representative; the
    // other two depend on the representative alone.
    const bool especialPermitido = permite == 1 && especial == 1;
    if (promocional != 1 && concedido != 1 && !especialPermitido) {
        Tab_Descontos->SetTabVisible(false);
        return;
    }
    Tab_Descontos->SetTabVisible(true);
    // Ties a right to its controls and to the order's field. The names differ in one case: the
    // representative's DESCONTO_CONCEDIDO governs the order's DESCONTO_DUPLICATA.
    struct Desconto {
        bool mostra;
        std::initializer_list<TControl*> controles;
        const char* campo;
    };
    for (const Desconto& d :
         {Desconto{promocional == 1, {Lb_DescontoPromocional, DBEdit_DescontoPromocional, Lb_PercentualPromocional}, "DESCONTO_PROMOCIONAL"},
          Desconto{concedido == 1, {Lb_DescontoFinanceiro, DBEdit_DescontoFinanceiro, Lb_PercentualFinanceiro}, "DESCONTO_DUPLICATA"},
          Desconto{especialPermitido, {Lb_DescontoEspecial, DBEdit_DescontoEspecial, Lb_PercentualEspecial}, "DESCONTO_ESPECIAL"}}) {
        // With the tab showing for a promotional right alone, an order being edited with
        // DESCONTO_DUPLICATA 5 has those controls hidden and the 5 set to 0, so no discount stays
        // in force unseen. A field already at 0 is not written, which avoids marking the order as
        // changed.
        for (TControl* c : d.controles) c->SetVisible(d.mostra);
        // The approval's view shows the stored order as it is.
        if (!d.mostra && !somente_leitura && (p->State() == dsEdit || p->State() == dsInsert) && N(p, d.campo) != 0)
            F(p, d.campo)->SetAsFloat(0);
    }
}

// ===================================================================== searches

void TF_DevolucaoDigitacaoPedido::Pesquisa(TDBEdit* campo, const QString& sql) {
    // A speed button does not take the focus itself, so the field is focused here and the user is
    // back in it when the search closes.
    Foca(campo);
    // The search form is created on the first search and reused afterwards.
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = CreateForm<TF_PesquisaGlobal2>(Application);
    const Variant v = F_PesquisaGlobal2->Open(sql, 1, 2, 1, pgWordSearch);
    // Without a value back, the order stays untouched and no exit check runs.
    if (!v.isValid() || VarIsNull(v)) return;
    // The value goes to whatever order field the box is bound to, so one method serves all ten
    // searches. Poe puts a browsed order into edit first.
    Poe(Assistente->Q_Pedido, campo->DataField().toLatin1().constData(), v);
    // Runs the exit check at once, so a code picked from the list passes the same tests and fills
    // the same names as a typed one. It goes through the guarded handler and is skipped if that
    // field's exit is already running.
    if (campo->OnExit) campo->OnExit(campo);
}

void TF_DevolucaoDigitacaoPedido::SpeedButton1Click(TObject*) {
    // Lists just the companies the database lets the user work with. The code is padded inside the
    // name, so company 7 reads as "[07]" followed by its name.
    Pesquisa(DBEdit2,
             QStringLiteral("SELECT E.CODIGO_EMPRESA, '[' || lpad(CAST(E.CODIGO_EMPRESA AS varchar), 2, '0') || '] ' || E.RAZAO_SOCIAL"
                            " RAZAO_SOCIAL FROM KALDO_FIS.EMPRESA E WHERE KALDO.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1"));
}

void TF_DevolucaoDigitacaoPedido::SpeedButton2Click(TObject*) {
    QString sql = QStringLiteral("SELECT R.SEQUENCIAL_REGIAO_VENDA, R.NOME FROM KALDO_FIN.REGIAO_VENDA R");
    // A user with VISUALIZAR_PEDIDOS 0 is offered only the regions assigned to them, the same rule
    // that DBEdit7Exit applies to a typed code. Other users see all regions.
    if (VisualizarPedidos() == 0)
        sql += QStringLiteral(" WHERE EXISTS (SELECT 1 FROM KALDO_FIN.REGIAO_USUARIO U WHERE U.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA"
                              " AND upper(U.USUARIO) = upper(session_user))");
    Pesquisa(DBEdit7, sql);
}

void TF_DevolucaoDigitacaoPedido::b_EquipeVendaClick(TObject*) {
    // Offers the teams the user is assigned to; VISUALIZAR_PEDIDOS does not widen this list.
    Pesquisa(dbEquipeVenda,
             QStringLiteral("SELECT E.CODIGO_EQUIPE_VENDA, E.DESCRICAO FROM KALDO_VEN.EQUIPE_VENDA E WHERE EXISTS (SELECT 1"
                            " FROM KALDO_VEN.EQUIPE_VENDA_USUARIO U WHERE U.ID_EQUIPE_VENDA = E.ID_EQUIPE_VENDA"
                            " AND upper(U.USERNAME) = upper(session_user)) ORDER BY E.DESCRICAO"));
}

// The numbers spliced into the search texts come from the order's own
// numeric columns, written as integers; the user is the server's.
QString TF_DevolucaoDigitacaoPedido::SqlPesquisaRepresentante() const {
    TDataSet* p = Assistente->Q_Pedido;
    const QString colunas = QStringLiteral("SELECT E.CODIGO_ENTIDADE, R.NOME_FANTASIA, R.RAZAO_SOCIAL, R.CODIGO_REPRESENTANTE"
                                           " FROM KALDO_FIN.REPRESENTANTE R JOIN KALDO_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE");
    // The EXISTS is left open until the return so that the user's condition can be added inside
    // it, where RR is visible. With region 3 and a restricted user, a representative must serve
    // region 3 and that region must be assigned to the user.
    if (vFiltro_digitacao_pedido == QLatin1String("R")) {
        QString sql = colunas + QStringLiteral(" WHERE EXISTS (SELECT 1 FROM KALDO_FIN.REGIAO_REPRESENTANTE RR WHERE RR.CODIGO_REPRESENTANTE"
                                               " = R.CODIGO_REPRESENTANTE AND RR.SEQUENCIAL_REGIAO_VENDA = ") +
                      Int(N(p, "SEQUENCIAL_REGIAO_VENDA"));
        if (VisualizarPedidos() == 0)
            sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM KALDO_FIN.REGIAO_USUARIO U WHERE U.SEQUENCIAL_REGIAO_VENDA"
                                  " = RR.SEQUENCIAL_REGIAO_VENDA AND upper(U.USUARIO) = upper(session_user))");
        return sql + QStringLiteral(")");
    }
    QString sql = colunas + QStringLiteral(" WHERE EXISTS (SELECT 1 FROM KALDO_VEN.EQUIPE_VENDA_MEMBRO M"
                                           " JOIN KALDO_VEN.EQUIPE_VENDA_USUARIO U ON U.ID_EQUIPE_VENDA = M.ID_EQUIPE_VENDA"
                                           " JOIN KALDO_VEN.EQUIPE_VENDA EV ON EV.ID_EQUIPE_VENDA = M.ID_EQUIPE_VENDA"
                                           " WHERE M.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE AND upper(U.USERNAME) = upper(session_user)");
    // Without a team in the order, representatives of every team of the user are offered. With
    // team 4, only the members of team 4, and still just if the user belongs to it.
    if (N(p, "CODIGO_EQUIPE_VENDA") != 0) sql += QStringLiteral(" AND EV.CODIGO_EQUIPE_VENDA = ") + Int(N(p, "CODIGO_EQUIPE_VENDA"));
    return sql + QStringLiteral(")");
}

void TF_DevolucaoDigitacaoPedido::b_representanteClick(TObject*) {
    Pesquisa(DBEdit1, SqlPesquisaRepresentante());
}

QString TF_DevolucaoDigitacaoPedido::SqlPesquisaCliente() const {
    TDataSet* p = Assistente->Q_Pedido;
    // The link to representatives is tested with EXISTS rather than joined, so a customer served
    // by several of them appears once. The subquery is left open here and each branch below closes
    // it.
    QString sql = QStringLiteral("SELECT E.CODIGO_ENTIDADE, C.NOME_FANTASIA, C.RAZAO_SOCIAL, C.CODIGO_CLIENTE FROM KALDO_FIN.CLIENTE C"
                                 " JOIN KALDO_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE WHERE EXISTS (SELECT 1"
                                 " FROM KALDO_FIN.CLIENTE_REPRESENTANTE CR WHERE CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE");
    const double representante = N(p, "CODIGO_REPRESENTANTE");
    if (vFiltro_digitacao_pedido == QLatin1String("R")) {
        // The bracket closes before the region because the region belongs to the customer, not to
        // the link. Representative 15 and region 3 give "CR.CODIGO_REPRESENTANTE = 15) AND
        // C.SEQUENCIAL_REGIAO_VENDA = 3". With neither chosen, both are compared with 0.
        sql += QStringLiteral(" AND CR.CODIGO_REPRESENTANTE = ") + Int(representante) + QStringLiteral(")") +
               QStringLiteral(" AND C.SEQUENCIAL_REGIAO_VENDA = ") + Int(N(p, "SEQUENCIAL_REGIAO_VENDA"));
    } else {
        // With teams the representative is optional: without one, the list holds every customer
        // that has some representative.
        if (representante != 0) sql += QStringLiteral(" AND CR.CODIGO_REPRESENTANTE = ") + Int(representante);
        sql += QStringLiteral(")");
    }
    return sql + QStringLiteral(" ORDER BY C.NOME_FANTASIA");
}

void TF_DevolucaoDigitacaoPedido::b_ClienteClick(TObject*) {
    Pesquisa(DBEdit4, SqlPesquisaCliente());
}

void TF_DevolucaoDigitacaoPedido::b_secaoClick(TObject*) {
    // Offers the sections linked to the order's customer. Before a customer is chosen the code
    // goes in as 0.
    Pesquisa(DBEdit9,
             QStringLiteral("SELECT S.ID_SECAO_COMERCIAL, S.DESCRICAO FROM KALDO_VEN.SECAO_COMERCIAL S JOIN KALDO_VEN.SECAO_COMERCIAL_CLIENTE C"
                            " ON C.ID_SECAO_COMERCIAL = S.ID_SECAO_COMERCIAL WHERE C.CODIGO_CLIENTE = ") +
                 Int(N(Assistente->Q_Pedido, "CODIGO_CLIENTE")));
}

QString TF_DevolucaoDigitacaoPedido::SqlPesquisaCategoria() const {
    TDataSet* p = Assistente->Q_Pedido;
    // A category whose PERMISSAO_EMPRESA is null or 0 is open to all companies; otherwise it needs
    // a row for the order's company. The outer brackets keep the OR from undoing the
    // representative or customer condition it is added to.
    const QString empresa = QStringLiteral(" AND (COALESCE(C.PERMISSAO_EMPRESA, 0) = 0 OR EXISTS (SELECT 1 FROM KALDO_VEN.CATEGORIA_PEDIDO_EMPRESA X"
                                           " WHERE X.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO AND X.CODIGO_EMPRESA = ") +
                            Int(N(p, "CODIGO_EMPRESA")) + QStringLiteral("))");
    // The two texts must keep the same columns in the same order, because modes 2 and above join
    // them with UNION ALL. TIPO marks where a row came from, so a category linked to both sides
    // appears twice. "DEFAULT" is a reserved word in SQL and has to stay quoted.
    const QString doRepresentante =
        QStringLiteral("SELECT C.SEQUENCIAL_CATEGORIA_PEDIDO, C.DESCRICAO, 'R' TIPO, COALESCE(L.\"DEFAULT\", 0) PADRAO"
                       " FROM KALDO_VEN.CATEGORIA_PEDIDO C JOIN KALDO_VEN.CATEGORIA_PEDIDO_REPRESENTANTE L"
                       " ON L.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO WHERE L.CODIGO_REPRESENTANTE = ") +
        Int(N(p, "CODIGO_REPRESENTANTE")) + empresa;
    const QString doCliente =
        QStringLiteral("SELECT C.SEQUENCIAL_CATEGORIA_PEDIDO, C.DESCRICAO, 'C' TIPO, COALESCE(L.\"DEFAULT\", 0) PADRAO"
                       " FROM KALDO_VEN.CATEGORIA_PEDIDO C JOIN KALDO_VEN.CATEGORIA_PEDIDO_CLIENTE L"
                       " ON L.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO WHERE L.CODIGO_CLIENTE = ") +
        Int(N(p, "CODIGO_CLIENTE")) + empresa;
    // Modes 0 and 1 use one list, with the default category on top. In the combined modes the sort
    // on TIPO sets who comes first: descending puts the representative's 'R' before the customer's
    // 'C', ascending the other way round. The sort sits outside the union, where the alias C no
    // longer exists.
    switch (vFiltroCategoriaVenda) {
    case 0: return doRepresentante + QStringLiteral(" ORDER BY PADRAO DESC, C.SEQUENCIAL_CATEGORIA_PEDIDO");
    case 1: return doCliente + QStringLiteral(" ORDER BY PADRAO DESC, C.SEQUENCIAL_CATEGORIA_PEDIDO");
    case 2:
        return QStringLiteral("SELECT * FROM (") + doRepresentante + QStringLiteral(" UNION ALL ") + doCliente +
               QStringLiteral(") X ORDER BY TIPO DESC, PADRAO DESC, SEQUENCIAL_CATEGORIA_PEDIDO DESC");
    default:
        return QStringLiteral("SELECT * FROM (") + doRepresentante + QStringLiteral(" UNION ALL ") + doCliente +
               QStringLiteral(") X ORDER BY TIPO, PADRAO, SEQUENCIAL_CATEGORIA_PEDIDO DESC");
    }
}

void TF_DevolucaoDigitacaoPedido::B_CategoriaClick(TObject*) {
    Pesquisa(DBEdit3, SqlPesquisaCategoria());
}

void TF_DevolucaoDigitacaoPedido::B_TabelaPrecoClick(TObject*) {
    TDataSet* p = Assistente->Q_Pedido;
    // Offers the tables linked to the order's representative, leaving out cancelled ones; a null
    // CANCELADO counts as not cancelled.
    QString sql = QStringLiteral("SELECT T.NUMERO_TABELA, T.DESCRICAO FROM KALDO_VEN.TABELA_PRECO T JOIN KALDO_VEN.TABELA_PRECO_REPRESENTANTE X"
                                 " ON X.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO WHERE COALESCE(T.CANCELADO, 0) <> 1"
                                 " AND X.CODIGO_REPRESENTANTE = ") +
                  Int(N(p, "CODIGO_REPRESENTANTE"));
    // When tables belong to companies, the list is narrowed to those of the order's company.
    if (tabela_preco_descentralizada == 1) sql += QStringLiteral(" AND T.CODIGO_EMPRESA = ") + Int(N(p, "CODIGO_EMPRESA"));
    Pesquisa(DBEdit5, sql);
}

void TF_DevolucaoDigitacaoPedido::B_CondicaoPagamentoClick(TObject*) {
    // A condition is not linked to the customer directly but to its situation, so changing a
    // customer's situation changes what is offered here and what DBEdit6Exit accepts.
    Pesquisa(DBEdit6,
             QStringLiteral("SELECT CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO FROM KALDO_VEN.CONDICAO_PAGAMENTO CP"
                            " JOIN KALDO_FIN.CONDICAO_SITUACAO S ON S.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO"
                            " JOIN KALDO_FIN.CLIENTE C ON C.SEQUENCIAL_SITUACAO_CLIENTE = S.SEQUENCIAL_SITUACAO_CLIENTE"
                            " WHERE C.CODIGO_CLIENTE = ") +
                 Int(N(Assistente->Q_Pedido, "CODIGO_CLIENTE")));
}

void TF_DevolucaoDigitacaoPedido::B_EspeciePagamentoClick(TObject*) {
    TDataSet* p = Assistente->Q_Pedido;
    // The customer's own list, when it has one, replaces the representative's; the two are not
    // added together. DBEdit11Exit picks its list by the same flag.
    const bool doCliente = especie_pagamento_cliente == 1;
    const QString sql =
        QStringLiteral("SELECT E.ID_ESPECIE_COBRANCA, E.DESCRICAO, CASE E.TIPO WHEN 'CO' THEN 'Cobrança' WHEN 'CA' THEN 'Carteira'"
                       " WHEN 'CH' THEN 'Cheque-Pré' WHEN 'AV' THEN 'À Vista' ELSE E.TIPO END TIPO FROM KALDO_FIN.ESPECIE_COBRANCA E JOIN ") +
        (doCliente ? QStringLiteral("KALDO_FIN.ESPECIE_COBRANCA_CLIENTE X ON X.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA WHERE X.CODIGO_CLIENTE = ") +
                         Int(N(p, "CODIGO_CLIENTE"))
                   : QStringLiteral("KALDO_FIN.ESPECIE_COBRANCA_REPRES X ON X.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA"
                                    " WHERE X.CODIGO_REPRESENTANTE = ") +
                         Int(N(p, "CODIGO_REPRESENTANTE")));
    Pesquisa(DBEdit11, sql);
}

// ===================================================================== exits

void TF_DevolucaoDigitacaoPedido::DBEdit2Exit(TObject*) {
    TDataSet* p = Assistente->Q_Pedido;
    // Leaving the field of an order that is just being viewed must not start an edit, so nothing
    // is written outside edit and insert.
    if (!p->Active() || (p->State() != dsEdit && p->State() != dsInsert)) return;
    Poe(p, "RAZAO_SOCIAL", BuscaValorCampo(QStringLiteral("KALDO_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_EMPRESA"),
                                           F(p, "CODIGO_EMPRESA")->Value()));
}

void TF_DevolucaoDigitacaoPedido::DBEdit7Exit(TObject*) {
    TDataSet* p = Assistente->Q_Pedido;
    if (!p->Active() || (p->State() != dsEdit && p->State() != dsInsert)) return;
    // An empty or 0 region also loses its name, so the text beside the box cannot describe a
    // region that is no longer there.
    if (!Preenchido(p, "SEQUENCIAL_REGIAO_VENDA")) {
        F(p, "REGIAO_VENDA")->Clear();
        return;
    }
    const Variant regiao = F(p, "SEQUENCIAL_REGIAO_VENDA")->Value();
    // Applies to typed codes the restriction that the region search applies to its list.
    if (VisualizarPedidos() == 0 &&
        !Existe("SELECT 1 FROM KALDO_FIN.REGIAO_USUARIO U WHERE U.SEQUENCIAL_REGIAO_VENDA = CAST(:G AS numeric)"
                " AND upper(U.USUARIO) = upper(CAST(:U AS varchar))",
                {{"G", regiao}, {"U", Variant(UsuarioAtual())}})) {
        // The refusal shows no message: the name goes blank, the focus returns to the field and
        // Abort stops the exit. The typed code stays for the user to correct.
        F(p, "REGIAO_VENDA")->Clear();
        Foca(DBEdit7);
        Abort();
    }
    F(p, "REGIAO_VENDA")->SetValue(BuscaValorCampo(QStringLiteral("KALDO_FIN.REGIAO_VENDA"), QStringLiteral("NOME"),
                                                   QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), regiao));
}

void TF_DevolucaoDigitacaoPedido::dbEquipeVendaExit(TObject*) {
    TDataSet* p = Assistente->Q_Pedido;
    // Nothing is looked up again while the order is unchanged, so passing through the field costs
    // no query.
    if (F(p, "CODIGO_EQUIPE_VENDA")->IsNull() || !RegistroAlterado(p)) return;
    auto q = Abre("SELECT E.DESCRICAO, E.ID_EQUIPE_VENDA FROM KALDO_VEN.EQUIPE_VENDA E WHERE E.CODIGO_EQUIPE_VENDA = CAST(:E AS numeric)"
                  " AND EXISTS (SELECT 1 FROM KALDO_VEN.EQUIPE_VENDA_USUARIO U WHERE U.ID_EQUIPE_VENDA = E.ID_EQUIPE_VENDA"
                  " AND upper(U.USERNAME) = upper(CAST(:U AS varchar))) ORDER BY E.ID_EQUIPE_VENDA",
                  {{"E", F(p, "CODIGO_EQUIPE_VENDA")->Value()}, {"U", Variant(UsuarioAtual())}});
    // A team that does not exist or is not one of the user's blanks the description and the ID
    // without stopping the user. The typed code stays, and with it no representative is found in
    // DBEdit1Exit.
    F(p, "DESCRICAO_EQUIPE_VENDA")->SetValue(q->IsEmpty() ? Variant() : q->Fields()[0]->Value());
    F(p, "ID_EQUIPE_VENDA")->SetValue(q->IsEmpty() ? Variant() : q->Fields()[1]->Value());
}

void TF_DevolucaoDigitacaoPedido::DBEdit1Exit(TObject*) {
    TDataSet* p = Assistente->Q_Pedido;
    // Leaving the agent blank is accepted here; the customer's exit is what refuses an order
    // without a matching representative.
    if (!Preenchido(p, "CODIGO_ENTIDADE_REPRESENTANTE") || !RegistroAlterado(p)) return;
    const Variant entidade = F(p, "CODIGO_ENTIDADE_REPRESENTANTE")->Value();
    if (vFiltro_digitacao_pedido == QLatin1String("E")) {
        // The entity must be a representative in one of the user's teams, narrowed to the order's
        // team. N turns a missing team into 0, which the SQL takes as "any of the user's teams".
        auto q = Abre(kRepresentanteEquipe, {{"ENTIDADE", entidade}, {"EQUIPE", Variant(N(p, "CODIGO_EQUIPE_VENDA"))}});
        if (q->IsEmpty()) {
            MessageDlg(QStringLiteral("Este representante não existe ou não está relacionado\rcom a Equipe de Venda informada !"), mtWarning,
                       TMsgDlgButtons() << mbOK);
            // The focus is not sent back when the connected user is an agent, as the field may
            // then be closed to typing.
            if (!vRepresentanteDigitando) Foca(DBEdit1);
            Abort();
        }
        F(p, "CODIGO_REPRESENTANTE")->SetValue(q->Fields()[0]->Value());
        F(p, "NOME_FANTASIA_REPRESENTANTE")->SetValue(q->Fields()[1]->Value());
    } else {
        // Goes from the typed entity code to ID_ENTIDADE and from there to the representative. The
        // name comes from the entity, not from the representative. An unknown entity gives a null
        // ID and a blank name.
        Q_Entidade->Close();
        Q_Entidade->ParamByName(QStringLiteral("CODIGO_ENTIDADE")).SetValue(entidade);
        Q_Entidade->Open();
        const Variant id = Q_Entidade->IsEmpty() ? Variant() : F(Q_Entidade, "ID_ENTIDADE")->Value();
        F(p, "CODIGO_REPRESENTANTE")->SetValue(BuscaValorCampo(QStringLiteral("KALDO_FIN.REPRESENTANTE"), QStringLiteral("CODIGO_REPRESENTANTE"),
                                                               QStringLiteral("ID_ENTIDADE"), id));
        F(p, "NOME_FANTASIA_REPRESENTANTE")->SetValue(Q_Entidade->IsEmpty() ? Variant() : F(Q_Entidade, "FANTASIA")->Value());
    }
    // Must follow the branches above, since it looks up the representative's default form by the
    // CODIGO_REPRESENTANTE they have just written.
    F(p, "FORMA_PEDIDO")->SetValue(BuscaValorCampo(QStringLiteral("KALDO_FIN.REPRESENTANTE"), QStringLiteral("VENDA_PADRAO"),
                                                   QStringLiteral("CODIGO_REPRESENTANTE"), F(p, "CODIGO_REPRESENTANTE")->Value()));
    // The discount rights belong to the representative, so a new one may show or hide the tab.
    Visualiza_Descontos();
}

// The checks run before the order receives the customer's data: a refusal in steps 2 to 4 leaves
// CODIGO_CLIENTE and the values derived from it as they were. The later steps fill just what is
// still empty, and the focus moves last, to the section when there is one and otherwise to the
// category.
void TF_DevolucaoDigitacaoPedido::DBEdit4Exit(TObject*) {
    TDataSet* p = Assistente->Q_Pedido;
    if (!Preenchido(p, "CODIGO_ENTIDADE_CLIENTE") || !RegistroAlterado(p)) return;
    // 1.
    AbreCliente();
    // An unknown code leaves this null. Steps 2 and 3 then find nothing, and step 4 finds no link
    // to the representative and refuses it. In step 3 the latest history entry decides: a block
    // followed by a later entry of another type no longer counts.
    const Variant cliente = Q_Cliente->IsEmpty() ? Variant() : F(Q_Cliente, "CODIGO_CLIENTE")->Value();
    // 2.
    if (Existe("SELECT 1 FROM KALDO_VEN.PEDIDO P WHERE P.CODIGO_CLIENTE = CAST(:C AS numeric)"
               " AND date_trunc('day', P.DATA_EMISSAO) = CURRENT_DATE AND P.SEQUENCIAL_PEDIDO <> CAST(:P AS numeric)",
               {{"C", cliente}, {"P", F(p, "SEQUENCIAL_PEDIDO")->Value()}}) &&
        MessageDlg(QStringLiteral("Já existe pedido para este Cliente nesta mesma data! Deseja continuar?"), mtConfirmation, mbYesNo) != mrYes)
        Abort();
    // 3.
    if (Existe("SELECT 1 FROM KALDO_FIN.HISTORICO_BLOQUEIO_CLIENTE H WHERE H.CODIGO_CLIENTE = CAST(:C AS numeric)"
               " AND H.TIPO = 'B' AND H.DATA = (SELECT max(X.DATA) FROM KALDO_FIN.HISTORICO_BLOQUEIO_CLIENTE X"
               " WHERE X.CODIGO_CLIENTE = CAST(:C AS numeric))",
               {{"C", cliente}}))
        Recusa(QStringLiteral("Não é possível realizar esta operação com um Cliente Bloqueado!"), mtError);
    // 4.
    if (!Existe("SELECT 1 FROM KALDO_FIN.CLIENTE_REPRESENTANTE R WHERE R.CODIGO_CLIENTE = CAST(:C AS numeric)"
                " AND R.CODIGO_REPRESENTANTE = CAST(:R AS numeric)",
                {{"C", cliente}, {"R", F(p, "CODIGO_REPRESENTANTE")->Value()}}))
        Recusa(QStringLiteral("Esse Cliente não é desse Representante!"), mtError);
    // 5. The situation and the customer's own table come along: the order
    // rules and the show read them from the order.
    F(p, "CODIGO_CLIENTE")->SetValue(cliente);
    // Q_Cliente has a row from here on, because step 4 has turned away a code that found none.
    F(p, "NOME_FANTASIA_CLIENTE")->SetValue(F(Q_Cliente, "FANTASIA")->Value());
    F(p, "SEQUENCIAL_SITUACAO_CLIENTE")->SetValue(F(Q_Cliente, "SEQUENCIAL_SITUACAO_CLIENTE")->Value());
    // A cancelled table is treated as if the customer had none, so it is neither kept in the order
    // nor proposed in step 6.
    auto tabela = Abre("SELECT T.SEQUENCIAL_TABELA_PRECO, T.NUMERO_TABELA, T.DESCRICAO FROM KALDO_FIN.CLIENTE C"
                       " JOIN KALDO_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = C.SEQUENCIAL_TABELA_PRECO"
                       " WHERE C.CODIGO_CLIENTE = CAST(:C AS numeric) AND COALESCE(T.CANCELADO, 0) <> 1",
                       {{"C", cliente}});
    // Kept even when the order already has another table: FormShow reads it to decide whether the
    // price table may be changed.
    F(p, "TABELA_CLIENTE")->SetValue(tabela->IsEmpty() ? Variant() : tabela->Fields()[0]->Value());
    // This and the credit query read CODIGO_CLIENTE from the order, so both must come after it is
    // written above.
    Visualiza_Descontos();
    AbreCreditoCliente();
    // 6.
    if (N(Q_Cliente, "TEM_SECAO") == 0 && !Preenchido(p, "NUMERO_TABELA")) {
        // Reached when the customer has no sections and the order no table yet. The customer's own
        // table is written as ID, number and description together.
        if (!tabela->IsEmpty()) {
            F(p, "SEQUENCIAL_TABELA_PRECO")->SetValue(tabela->Fields()[0]->Value());
            F(p, "NUMERO_TABELA")->SetValue(tabela->Fields()[1]->Value());
            F(p, "DESCRICAO_TABELA_PRECO")->SetValue(tabela->Fields()[2]->Value());
        }
        // A table set by the customer is closed to change; without one the field opens for the
        // user to choose.
        HabilitaCampo(DBEdit5, B_TabelaPreco, tabela->IsEmpty());
    }
    // 7.
    if (!Preenchido(p, "CODIGO_CONDICAO_PAGAMENTO")) {
        auto c = Abre("SELECT CP.SEQUENCIAL_CONDICAO_PAGAMENTO, CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO FROM KALDO_FIN.CLIENTE C"
                      " JOIN KALDO_FIN.CONDICAO_SITUACAO S ON S.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE"
                      " JOIN KALDO_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = S.SEQUENCIAL_CONDICAO_PAGAMENTO"
                      " WHERE C.CODIGO_CLIENTE = CAST(:C AS numeric)",
                      {{"C", cliente}});
        // Fills the condition only when there is no choice to make. If the customer's situation
        // allows two or more, the field stays empty and the user has to pick.
        if (c->RecordCount() == 1) {
            F(p, "SEQUENCIAL_CONDICAO_PAGAMENTO")->SetValue(c->Fields()[0]->Value());
            F(p, "CODIGO_CONDICAO_PAGAMENTO")->SetValue(c->Fields()[1]->Value());
            F(p, "DESCRICAO_CONDICAO_PAGAMENTO")->SetValue(c->Fields()[2]->Value());
        }
    }
    // 8.
    if (!Preenchido(p, "ID_ESPECIE_COBRANCA")) {
        auto e = Abre("SELECT X.ID_ESPECIE_COBRANCA, COALESCE(X.PADRAO, 0) PADRAO, E.DESCRICAO FROM KALDO_FIN.ESPECIE_COBRANCA_CLIENTE X"
                      " LEFT JOIN KALDO_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = X.ID_ESPECIE_COBRANCA"
                      " WHERE X.CODIGO_CLIENTE = CAST(:C AS numeric) ORDER BY X.ID_ESPECIE_COBRANCA",
                      {{"C", cliente}});
        // Refreshes the flag that FormShow set, as the customer is now another one; the search and
        // exit of the payment kind follow it.
        especie_pagamento_cliente = e->IsEmpty() ? 0 : 1;
        int padroes = 0;
        Variant especie, descricao;
        // Goes through the whole list to count the defaults, since more than one row may be
        // marked.
        for (e->First(); !e->Eof(); e->Next())
            if (N(e.get(), "PADRAO") == 1) {
                ++padroes;
                especie = F(e.get(), "ID_ESPECIE_COBRANCA")->Value();
                descricao = F(e.get(), "DESCRICAO")->Value();
            }
        // One marked kind is proposed; with none, or with two, there is no clear default and the
        // field is left for the user.
        if (padroes == 1) {
            F(p, "ID_ESPECIE_COBRANCA")->SetValue(especie);
            F(p, "DESCRICAO_ESPECIE_COBRANCA")->SetValue(descricao);
        }
    }
    // 9.
    if (Panel_Secao->Visible() && DBEdit9->Enabled()) Foca(DBEdit9);
    else if (DBEdit3->Enabled()) Foca(DBEdit3);
}

void TF_DevolucaoDigitacaoPedido::DBEdit9Exit(TObject*) {
    TDataSet* p = Assistente->Q_Pedido;
    if (F(p, "ID_SECAO_COMERCIAL")->IsNull() || !RegistroAlterado(p)) return;
    // The section has to be linked to the order's customer. The left join still finds a section
    // that has no price table of its own.
    auto s = Abre("SELECT S.DESCRICAO, T.NUMERO_TABELA, T.DESCRICAO DESCRICAO_TABELA, T.SEQUENCIAL_TABELA_PRECO"
                  " FROM KALDO_VEN.SECAO_COMERCIAL_CLIENTE SC JOIN KALDO_VEN.SECAO_COMERCIAL S ON S.ID_SECAO_COMERCIAL = SC.ID_SECAO_COMERCIAL"
                  " LEFT JOIN KALDO_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = SC.SEQUENCIAL_TABELA_PRECO"
                  " WHERE SC.CODIGO_CLIENTE = CAST(:C AS numeric) AND SC.ID_SECAO_COMERCIAL = CAST(:S AS numeric)",
                  {{"C", F(p, "CODIGO_CLIENTE")->Value()}, {"S", F(p, "ID_SECAO_COMERCIAL")->Value()}});
    if (s->IsEmpty()) return;
    F(p, "DESCRICAO_SECAO_COMERCIAL")->SetValue(s->Fields()[0]->Value());
    // Number, description and ID are replaced together, even if the order already had a table. A
    // section without one therefore empties all three.
    F(p, "NUMERO_TABELA")->SetValue(s->Fields()[1]->Value());
    F(p, "DESCRICAO_TABELA_PRECO")->SetValue(s->Fields()[2]->Value());
    F(p, "SEQUENCIAL_TABELA_PRECO")->SetValue(s->Fields()[3]->Value());
}

void TF_DevolucaoDigitacaoPedido::DBEdit3Exit(TObject*) {
    TDataSet* p = Assistente->Q_Pedido;
    if (!Preenchido(p, "SEQUENCIAL_CATEGORIA_PEDIDO") || !RegistroAlterado(p)) return;
    const Variant categoria = F(p, "SEQUENCIAL_CATEGORIA_PEDIDO")->Value();
    // Both links are looked up before deciding, as the modes that accept either side need the two
    // answers.
    const bool doRepresentante = Existe("SELECT 1 FROM KALDO_VEN.CATEGORIA_PEDIDO_REPRESENTANTE X WHERE X.SEQUENCIAL_CATEGORIA_PEDIDO"
                                        " = CAST(:K AS numeric) AND X.CODIGO_REPRESENTANTE = CAST(:R AS numeric)",
                                        {{"K", categoria}, {"R", F(p, "CODIGO_REPRESENTANTE")->Value()}});
    const bool doCliente = Existe("SELECT 1 FROM KALDO_VEN.CATEGORIA_PEDIDO_CLIENTE X WHERE X.SEQUENCIAL_CATEGORIA_PEDIDO"
                                  " = CAST(:K AS numeric) AND X.CODIGO_CLIENTE = CAST(:C AS numeric)",
                                  {{"K", categoria}, {"C", F(p, "CODIGO_CLIENTE")->Value()}});
    // Follows the modes of the category search. A category linked just to the customer is refused
    // in mode 0 and accepted in modes 1, 2 and above.
    const bool pertence = vFiltroCategoriaVenda == 0 ? doRepresentante : vFiltroCategoriaVenda == 1 ? doCliente : doRepresentante || doCliente;
    if (!pertence) Recusa(QStringLiteral("Essa Categoria não pertence a este Cliente ou Representante!"), mtWarning);
    F(p, "DESCRICAO_CATEGORIA")->SetValue(BuscaValorCampo(QStringLiteral("KALDO_VEN.CATEGORIA_PEDIDO"), QStringLiteral("DESCRICAO"),
                                                          QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), categoria));
}

void TF_DevolucaoDigitacaoPedido::DBEdit5Exit(TObject*) {
    TDataSet* p = Assistente->Q_Pedido;
    if (!Preenchido(p, "NUMERO_TABELA") || !RegistroAlterado(p)) return;
    // The D parameter switches the company rule inside the SQL: at 1 the table's company must be
    // the order's, at 0 the first half of the OR is true and the company is ignored. The same
    // number may then match several tables, and the ORDER BY makes the lowest ID the one used.
    auto t = Abre("SELECT T.SEQUENCIAL_TABELA_PRECO, T.DESCRICAO FROM KALDO_VEN.TABELA_PRECO T JOIN KALDO_VEN.TABELA_PRECO_REPRESENTANTE X"
                  " ON X.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO WHERE T.NUMERO_TABELA = CAST(:N AS numeric)"
                  " AND X.CODIGO_REPRESENTANTE = CAST(:R AS numeric) AND (CAST(:D AS numeric) <> 1 OR T.CODIGO_EMPRESA = CAST(:E AS numeric))"
                  " ORDER BY T.SEQUENCIAL_TABELA_PRECO",
                  {{"N", F(p, "NUMERO_TABELA")->Value()}, {"R", F(p, "CODIGO_REPRESENTANTE")->Value()},
                   {"D", Variant(tabela_preco_descentralizada)}, {"E", F(p, "CODIGO_EMPRESA")->Value()}});
    if (t->IsEmpty()) Recusa(QStringLiteral("Essa Tabela de Preço não pertence a este Representante!"), mtError);
    F(p, "SEQUENCIAL_TABELA_PRECO")->SetValue(t->Fields()[0]->Value());
    F(p, "DESCRICAO_TABELA_PRECO")->SetValue(t->Fields()[1]->Value());
}

void TF_DevolucaoDigitacaoPedido::DBEdit6Exit(TObject*) {
    TDataSet* p = Assistente->Q_Pedido;
    // Unlike most of the other exits, this one does not ask whether the order changed, so a stored
    // condition is checked again each time the field is left.
    if (!Preenchido(p, "CODIGO_CONDICAO_PAGAMENTO")) return;
    // The condition code is text, so it is trimmed and compared as varchar instead of being cast
    // to a number like the other codes.
    auto c = Abre("SELECT CP.SEQUENCIAL_CONDICAO_PAGAMENTO, CP.DESCRICAO FROM KALDO_VEN.CONDICAO_PAGAMENTO CP"
                  " JOIN KALDO_FIN.CONDICAO_SITUACAO S ON S.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO"
                  " JOIN KALDO_FIN.CLIENTE C ON C.SEQUENCIAL_SITUACAO_CLIENTE = S.SEQUENCIAL_SITUACAO_CLIENTE"
                  " WHERE CP.CODIGO_CONDICAO_PAGAMENTO = CAST(:K AS varchar) AND C.CODIGO_CLIENTE = CAST(:C AS numeric)",
                  {{"K", Variant(F(p, "CODIGO_CONDICAO_PAGAMENTO")->AsString().trimmed())}, {"C", F(p, "CODIGO_CLIENTE")->Value()}});
    if (c->IsEmpty()) Recusa(QStringLiteral("Esta Condição de Pagamento não é autorizada para este Cliente!"), mtError);
    // The check above also runs on an order that is just being viewed, but such a record cannot
    // take values, so the handler stops before writing.
    if (p->State() == dsBrowse) return;
    F(p, "SEQUENCIAL_CONDICAO_PAGAMENTO")->SetValue(c->Fields()[0]->Value());
    F(p, "DESCRICAO_CONDICAO_PAGAMENTO")->SetValue(c->Fields()[1]->Value());
}

void TF_DevolucaoDigitacaoPedido::DBEdit11Exit(TObject*) {
    TDataSet* p = Assistente->Q_Pedido;
    if (!Preenchido(p, "ID_ESPECIE_COBRANCA") || !RegistroAlterado(p)) return;
    const Variant especie = F(p, "ID_ESPECIE_COBRANCA")->Value();
    // The flag chooses the list to check against, and the refusal names the side whose list was
    // used.
    if (especie_pagamento_cliente == 1) {
        if (!Existe("SELECT 1 FROM KALDO_FIN.ESPECIE_COBRANCA_CLIENTE X WHERE X.CODIGO_CLIENTE = CAST(:C AS numeric)"
                    " AND X.ID_ESPECIE_COBRANCA = CAST(:S AS numeric)",
                    {{"C", F(p, "CODIGO_CLIENTE")->Value()}, {"S", especie}}))
            Recusa(QStringLiteral("Essa Espécie de Pagamento não é autorizada para este Cliente!"), mtError);
    } else if (!Existe("SELECT 1 FROM KALDO_FIN.ESPECIE_COBRANCA_REPRES X WHERE X.CODIGO_REPRESENTANTE = CAST(:R AS numeric)"
                       " AND X.ID_ESPECIE_COBRANCA = CAST(:S AS numeric)",
                       {{"R", F(p, "CODIGO_REPRESENTANTE")->Value()}, {"S", especie}})) {
        Recusa(QStringLiteral("Essa Espécie de Pagamento não é desse Representante!"), mtError);
    }
    // Reached once one of the lists has accepted the kind, so the description belongs to an
    // allowed code.
    F(p, "DESCRICAO_ESPECIE_COBRANCA")->SetValue(BuscaValorCampo(QStringLiteral("KALDO_FIN.ESPECIE_COBRANCA"), QStringLiteral("DESCRICAO"),
                                                                 QStringLiteral("ID_ESPECIE_COBRANCA"), especie));
}

// ===================================================================== items grid

void TF_DevolucaoDigitacaoPedido::DBGrid1ColEnter(TObject*) {
    // Puts the item into edit as soon as a column is entered, because the handlers for leaving a
    // column and pressing a key do nothing unless the item is being edited. An empty grid is left
    // alone, so entering it does not start a new item.
    if (Q_Item_Pedido->Active() && !Q_Item_Pedido->IsEmpty() && Q_Item_Pedido->State() == dsBrowse) Q_Item_Pedido->Edit();
}

// Leaving the quantity or the unit value shows the item's new total.
void TF_DevolucaoDigitacaoPedido::DBGrid1ColExit(TObject*) {
    TField* f = DBGrid1->SelectedField();
    if (!f || Q_Item_Pedido->State() != dsEdit) return;
    if (f->FieldName() != QLatin1String("QUANTIDADE") && f->FieldName() != QLatin1String("VALOR_UNITARIO")) return;
    TDataSet* d = Q_Item_Pedido;
    // Both "U" and "UN" are taken as units, although the key handler below writes just "UN".
    const QString tipo = F(d, "TIPO_UNIDADE_MEDIDA")->AsString();
    const bool unidade = tipo == QLatin1String("U") || tipo == QLatin1String("UN");
    // The unit value is per kilo, so units are first turned into weight. Ten units of 2.5 at 4.00
    // give 10 x 2.5 x 4 = 100.00, while 10 kilos at 4.00 give 40.00. A null factor counts as 0 and
    // makes the total 0.
    const double total = N(d, "QUANTIDADE") * (unidade ? N(d, "PESO_BRUTO") : 1) * N(d, "VALOR_UNITARIO");
    F(d, "VALOR_TOTAL")->SetAsFloat(Arredonda(2, total));
}

// On the unit column G, K and P mean kilos, N and U units.
void TF_DevolucaoDigitacaoPedido::DBGrid1KeyPress(TObject*, Char& Key) {
    TField* f = DBGrid1->SelectedField();
    // Keys typed in other columns, or while the item is not being edited, go through unchanged.
    if (!f || f->FieldName() != QLatin1String("TIPO_UNIDADE_MEDIDA") || Q_Item_Pedido->State() != dsEdit) return;
    const QChar k = QChar(static_cast<char16_t>(Key)).toUpper();
    if (k == u'G' || k == u'K' || k == u'P') f->SetAsString(QStringLiteral("KG"));
    else if (k == u'N' || k == u'U') f->SetAsString(QStringLiteral("UN"));
    else return;
    // Consumes the letter, which would otherwise also be typed into the cell after the full code
    // was written. Other letters return above and keep their usual effect.
    Key = 0;
}

void TF_DevolucaoDigitacaoPedido::DBGrid1TitleClick(TColumn* Column) { OrdenaConsultaPorColuna(DBGrid1, Column); }

} // namespace kaldo
