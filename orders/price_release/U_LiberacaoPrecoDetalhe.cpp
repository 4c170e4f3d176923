/*
 * Builds the edit window of one price release and turns the codes a user types or picks into the
 * keys, names and table prices of the release record. The handlers share that record, the dataset
 * Liberacao() returns: representative and client drive the suggested table and condition, the
 * table decides whether condition and quantity count, and these with the product select the price.
 * A search button writes its code to the record and then runs the exit handler a typed code gets.
 * An order item's data passes through the same handlers, in a fixed order, from
 * PreencheDadosPedido. A refused code shows a message and ends in Abort, which raises, so nothing
 * after it runs.
 */
#include "orders/price_release/U_LiberacaoPrecoDetalhe.h"

#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_SQL.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "orders/price_release/U_LiberacaoPreco.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ui.h"

#include <memory>

namespace kaldo {

using namespace vcl;

TF_LiberacaoPrecoDetalhe* F_LiberacaoPrecoDetalhe = nullptr;

namespace {

// The code a user types for a representative or a client is the entity's code. This query turns it
// into ID_ENTIDADE, and the exit handlers then look that id up in REPRESENTANTE or CLIENTE to get
// the key the release stores.
constexpr const char* kEntidade = R"(SELECT E.ID_ENTIDADE, E.FANTASIA
  FROM KALDO_VEN.ENTIDADE E
 WHERE E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE)";

// The client's tables that are not cancelled, its default first.
constexpr const char* kTabelasCliente = R"(SELECT /*PRG#295*/ T.SEQUENCIAL_TABELA_PRECO, T.NUMERO_TABELA, T.DESCRICAO
  FROM KALDO_FIN.CLIENTE_TABELA_PRECO CT
  JOIN KALDO_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = CT.SEQUENCIAL_TABELA_PRECO
 WHERE CT.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND T.CANCELADO <> 1
   AND (CAST(:DESCENTRALIZADA AS numeric) <> 1 OR T.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric))
 ORDER BY COALESCE(CT.PADRAO, 0) DESC, T.SEQUENCIAL_TABELA_PRECO)";

// QTDE repeats the size of the whole result on each row, so the caller can tell a single table
// from several by reading the first row. With three tables every row carries 3 and nothing is
// suggested; with one table it carries 1 and that table is taken.
constexpr const char* kTabelasRepresentante = R"(SELECT /*PRG#295*/ T.SEQUENCIAL_TABELA_PRECO, T.NUMERO_TABELA,
       T.DESCRICAO, COUNT(1) OVER() QTDE
  FROM KALDO_VEN.TABELA_PRECO_REPRESENTANTE TR
  JOIN KALDO_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = TR.SEQUENCIAL_TABELA_PRECO
 WHERE TR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND T.CANCELADO <> 1
   AND (CAST(:DESCENTRALIZADA AS numeric) <> 1 OR T.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric))
 ORDER BY T.SEQUENCIAL_TABELA_PRECO)";

// The conditions passing rules S and T for the client and the table (only
// the situation's main ones when asked).
constexpr const char* kCondicoes = R"(SELECT /*PRG#295*/ CP.SEQUENCIAL_CONDICAO_PAGAMENTO, CP.CODIGO_CONDICAO_PAGAMENTO,
       CP.DESCRICAO, COUNT(1) OVER() QTDE
  FROM KALDO_FIN.CLIENTE C
  JOIN KALDO_FIN.CONDICAO_SITUACAO S ON S.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE
  JOIN KALDO_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = S.SEQUENCIAL_CONDICAO_PAGAMENTO
  JOIN KALDO_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = CAST(:SEQUENCIAL_TABELA_PRECO AS numeric)
 WHERE C.CODIGO_CLIENTE = CAST(:CODIGO_CLIENTE AS numeric)
   AND (CAST(:SOMENTE_PRINCIPAL AS numeric) = 0 OR S.PRINCIPAL = 1)
   AND (T.TIPO_PRECO = 'UN'
        OR (T.TIPO_PRECO = 'CA' AND EXISTS (SELECT 1 FROM KALDO_VEN.TABELA_PRECO_CONDICAO TC
                                              WHERE TC.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
                                                AND TC.SEQUENCIAL_CONDICAO_PAGAMENTO = S.SEQUENCIAL_CONDICAO_PAGAMENTO))
        OR (T.TIPO_PRECO = 'CO' AND EXISTS (SELECT 1 FROM KALDO_VEN.ITEM_PRECO IP
                                              WHERE IP.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
                                                AND IP.SEQUENCIAL_CONDICAO_PAGAMENTO = S.SEQUENCIAL_CONDICAO_PAGAMENTO)))
 ORDER BY CP.SEQUENCIAL_CONDICAO_PAGAMENTO)";

// The number is compared as text, so a typed 015 does not match a table numbered 15. Several
// tables may carry one number; the caller reads only the first row, hence the order by key, which
// makes the lowest key win each time.
constexpr const char* kTabelaNumero = R"(SELECT /*PRG#295*/ T.SEQUENCIAL_TABELA_PRECO, T.DESCRICAO, T.TIPO_PRECO,
       COALESCE(T.VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA
  FROM KALDO_VEN.TABELA_PRECO T
 WHERE CAST(T.NUMERO_TABELA AS varchar) = CAST(:NUMERO_TABELA AS varchar)
   AND (CAST(:DESCENTRALIZADA AS numeric) <> 1 OR T.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric))
 ORDER BY T.SEQUENCIAL_TABELA_PRECO)";

// The searches; the release's keys are parameters, never text.
constexpr const char* kPesquisaRepresentante = R"(SELECT E.CODIGO_ENTIDADE "Código", E.FANTASIA "Nome Fantasia"
  FROM KALDO_VEN.V_ENTIDADE E
 WHERE EXISTS (SELECT 1 FROM KALDO_FIN.REPRESENTANTE R WHERE R.ID_ENTIDADE = E.ID_ENTIDADE))";

// Before a representative is chosen (0) the clients of every representative.
constexpr const char* kPesquisaCliente = R"(SELECT DISTINCT EC.CODIGO_ENTIDADE "Código", EC.FANTASIA "Fantasia",
       EC.NOME "Razão Social", EC.CPF_CNPJ "CNPJ"
  FROM KALDO_FIN.CLIENTE_REPRESENTANTE CR
  JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = CR.CODIGO_CLIENTE
  JOIN KALDO_VEN.ENTIDADE EC ON EC.ID_ENTIDADE = C.ID_ENTIDADE
 WHERE (CAST(:CODIGO_REPRESENTANTE AS numeric) = 0 OR CR.CODIGO_REPRESENTANTE = CAST(:CODIGO_REPRESENTANTE AS numeric))
 ORDER BY 2)";

// With representative 0 the link rows of every representative qualify, and DISTINCT keeps a table
// shared by several of them from being listed once for each. The company filter counts only while
// DESCENTRALIZADA is 1.
constexpr const char* kPesquisaTabela = R"(SELECT DISTINCT T.NUMERO_TABELA "Número Tabela", T.DESCRICAO "Descrição"
  FROM KALDO_VEN.TABELA_PRECO_REPRESENTANTE TR
  JOIN KALDO_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = TR.SEQUENCIAL_TABELA_PRECO
 WHERE (CAST(:CODIGO_REPRESENTANTE AS numeric) = 0 OR TR.CODIGO_REPRESENTANTE = CAST(:CODIGO_REPRESENTANTE AS numeric))
   AND T.CANCELADO <> 1
   AND (CAST(:DESCENTRALIZADA AS numeric) <> 1 OR T.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric)))";

// Follows the same rules by table type as kCondicoes, and the two must change together, or the
// search would offer conditions the suggestion never makes. Type UN accepts each condition of the
// client's situation, CA needs a row in TABELA_PRECO_CONDICAO, CO a row in ITEM_PRECO, and a table
// of another type yields no rows. The description is column 1 and the code column 2, which
// SpeedButton4Click relies on.
constexpr const char* kPesquisaCondicao = R"(SELECT DISTINCT CP.DESCRICAO "Descrição", CP.CODIGO_CONDICAO_PAGAMENTO "Código"
  FROM KALDO_FIN.CLIENTE C
  JOIN KALDO_FIN.CONDICAO_SITUACAO S ON S.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE
  JOIN KALDO_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = S.SEQUENCIAL_CONDICAO_PAGAMENTO
  JOIN KALDO_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = CAST(:SEQUENCIAL_TABELA_PRECO AS numeric)
 WHERE C.CODIGO_CLIENTE = CAST(:CODIGO_CLIENTE AS numeric)
   AND (T.TIPO_PRECO = 'UN'
        OR (T.TIPO_PRECO = 'CA' AND EXISTS (SELECT 1 FROM KALDO_VEN.TABELA_PRECO_CONDICAO TC
                                              WHERE TC.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
                                                AND TC.SEQUENCIAL_CONDICAO_PAGAMENTO = S.SEQUENCIAL_CONDICAO_PAGAMENTO))
        OR (T.TIPO_PRECO = 'CO' AND EXISTS (SELECT 1 FROM KALDO_VEN.ITEM_PRECO IP
                                              WHERE IP.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
                                                AND IP.SEQUENCIAL_CONDICAO_PAGAMENTO = S.SEQUENCIAL_CONDICAO_PAGAMENTO))))";

// Offers just the products with a price row on the release's table. EXISTS is used rather than a
// join, so a product priced once per condition still appears a single time.
constexpr const char* kPesquisaProduto = R"(SELECT P.CODIGO_PRODUTO "Código", P.DESCRICAO "Descrição"
  FROM KALDO_VEN.PRODUTO P
 WHERE EXISTS (SELECT 1 FROM KALDO_VEN.ITEM_PRECO IP
                WHERE IP.SEQUENCIAL_TABELA_PRECO = CAST(:SEQUENCIAL_TABELA_PRECO AS numeric)
                  AND IP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO))";

// The query belongs to the caller through the unique_ptr and has no form as owner, so it is freed
// when the calling handler ends, also when Abort raises out of it. Parameters are still unset on
// return; each caller binds them before Open.
std::unique_ptr<TQuery> Consulta(const char* sql) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(sql));
    return q;
}

// Field names are read as UTF-8 because several carry accents, such as "Número Tabela" and "Preço
// Liberado"; a Latin-1 conversion would look for a different name.
TField* F(TDataSet* ds, const char* nome) { return ds->FieldByName(QString::fromUtf8(nome)); }
// A null field reads as 0, and the callers build on it: a release without a representative passes
// 0 to the client search, which then lists the clients of every representative.
double N(TDataSet* ds, const char* nome) { return F(ds, nome)->AsFloat(); }
// A null dataset counts as not editing. Used before writes that are optional, since setting a
// field of a dataset that is neither in edit nor in insert raises.
bool Editando(const TDataSet* ds) { return ds && (ds->State() == dsEdit || ds->State() == dsInsert); }
double ComoNumero(const Variant& v) { return VarIsNull(v) || !v.isValid() ? 0.0 : v.toDouble(); }

// Through the form, which holds the focus for a window not shown yet.
void Foca(TWinControl* c) {
    if (!c || !c->CanFocus()) return;
    if (TForm* f = c->ParentForm()) f->SetActiveControl(c);
}

// Returns the sales parameter the table queries receive as DESCENTRALIZADA: at 1 they keep only
// the tables of the given company, at any other value those of all companies. Without the list
// form it gives 0, that is, no company filter.
double Descentralizada() {
    return F_LiberacaoPreco ? N(F_LiberacaoPreco->Q_Parametros, "TABELA_PRECO_DESCENTRALIZADA") : 0;
}

// Creates a data-aware control and binds it to one field of the release. Component names are plain
// ASCII and go through Latin-1, while the field name may have accents and needs UTF-8.
template <class C>
C* Controle(TComponent* dono, TWinControl* pai, const char* nome, TBounds b, TDataSource* ds, const char* campo) {
    C* c = Make<C>(dono, pai, QString::fromLatin1(nome), b);
    c->SetDataSource(ds);
    c->SetDataField(QString::fromUtf8(campo));
    return c;
}

TLabel* Rotulo(TComponent* dono, TWinControl* pai, const char* nome, const char* texto, TBounds b) {
    TLabel* l = Make<TLabel>(dono, pai, QString::fromLatin1(nome), b);
    l->SetCaption(QString::fromUtf8(texto));
    return l;
}

TSpeedButton* Lupa(TComponent* dono, TWinControl* pai, const char* nome, const char* dica, TBounds b) {
    TSpeedButton* s = Make<TSpeedButton>(dono, pai, QString::fromLatin1(nome), b);
    s->SetCaption(QStringLiteral("..."));
    s->SetHint(QString::fromUtf8(dica));
    s->SetShowHint(true);
    return s;
}

} // namespace

TCF_LiberacaoPrecoDetalhe::TCF_LiberacaoPrecoDetalhe(TComponent* owner, TDataSource* ds) : TF_DetailGrid5(owner) {
    SetName(QStringLiteral("CF_LiberacaoPrecoDetalhe"));
    SetCaption(QStringLiteral("Detalhes da Liberação de Preço"));
    SetClientWidth(560);
    SetClientHeight(416);

    // The three panels stack without a gap below the first 41 pixels: 41 + 196 = 237, 237 + 36 =
    // 273 and 273 + 143 = 416, the client height. Whoever changes one height has to move the
    // panels below it and the form's height as well.
    Panel1 = Make<TPanel>(this, this, QStringLiteral("Panel1"), {0, 41, 560, 196});
    Panel1->SetAlign(alTop);
    Panel1->SetCaption(QString());
    Label3 = Rotulo(this, Panel1, "Label3", "Representante", {8, 11, 108, 16});
    // The edit shows the entity code, not the representative's own key. The name beside it comes
    // from a field of the same record, so it changes only when DBEdit3Exit writes it; the client,
    // table, condition and product rows below work the same way.
    DBEdit3 = Controle<TDBEdit>(this, Panel1, "DBEdit3", {120, 8, 80, 21}, ds, "CODIGO_ENTIDADE_REPRESENTANTE");
    SpeedButton2 = Lupa(this, Panel1, "SpeedButton2", "Pesquisa Representantes", {203, 8, 23, 22});
    DBText3 = Controle<TDBText>(this, Panel1, "DBText3", {232, 11, 318, 16}, ds, "Representante");
    Label1 = Rotulo(this, Panel1, "Label1", "Cliente", {8, 37, 108, 16});
    DBEdit1 = Controle<TDBEdit>(this, Panel1, "DBEdit1", {120, 34, 80, 21}, ds, "CODIGO_ENTIDADE_CLIENTE");
    SpeedButton8 = Lupa(this, Panel1, "SpeedButton8", "Pesquisa Clientes", {203, 34, 23, 22});
    DBText1 = Controle<TDBText>(this, Panel1, "DBText1", {232, 37, 318, 16}, ds, "Cliente");
    ckhLiberarRede = Controle<TDBCheckBox>(this, Panel1, "ckhLiberarRede", {120, 60, 120, 19}, ds, "REDE");
    ckhLiberarRede->SetCaption(QStringLiteral("Liberar Rede"));
    // The flag fields hold 1 and 0, so the check boxes need these texts to translate a tick into
    // the stored value; the other check boxes of this window are set up alike.
    ckhLiberarRede->SetValueChecked(QStringLiteral("1"));
    ckhLiberarRede->SetValueUnchecked(QStringLiteral("0"));
    Label5 = Rotulo(this, Panel1, "Label5", "Número Tabela", {8, 89, 108, 16});
    DBEdit5 = Controle<TDBEdit>(this, Panel1, "DBEdit5", {120, 86, 80, 21}, ds, "Número Tabela");
    SpeedButton3 = Lupa(this, Panel1, "SpeedButton3", "Pesquisa Tabela de Preços", {203, 86, 23, 22});
    DBText5 = Controle<TDBText>(this, Panel1, "DBText5", {232, 89, 318, 16}, ds, "Tabela Preço");
    Label7 = Rotulo(this, Panel1, "Label7", "Condição", {8, 115, 108, 16});
    DBEdit6 = Controle<TDBEdit>(this, Panel1, "DBEdit6", {120, 112, 80, 21}, ds, "CODIGO_CONDICAO_PAGAMENTO");
    SpeedButton4 = Lupa(this, Panel1, "SpeedButton4", "Pesquisa Condições de Pagamento", {203, 112, 23, 22});
    DBText6 = Controle<TDBText>(this, Panel1, "DBText6", {232, 115, 318, 16}, ds, "Condição Pagamento");
    Label2 = Rotulo(this, Panel1, "Label2", "Produto", {8, 141, 108, 16});
    DBEdit2 = Controle<TDBEdit>(this, Panel1, "DBEdit2", {120, 138, 80, 21}, ds, "CODIGO_PRODUTO");
    SpeedButton1 = Lupa(this, Panel1, "SpeedButton1", "Pesquisa Produtos", {203, 138, 23, 22});
    DBText2 = Controle<TDBText>(this, Panel1, "DBText2", {232, 141, 318, 16}, ds, "Produto");
    Label9 = Rotulo(this, Panel1, "Label9", "Data", {8, 167, 108, 16});
    AdrockDBDateTimeEdit1 = Controle<TDBDateEdit>(this, Panel1, "AdrockDBDateTimeEdit1", {120, 164, 100, 21}, ds, "Data");
    // The element type is spelled out because the controls are of different classes and the
    // compiler could not deduce a common one from the list.
    for (TWinControl* c : std::initializer_list<TWinControl*>{DBEdit3, DBEdit1, ckhLiberarRede, DBEdit5, DBEdit6, DBEdit2,
                                                              AdrockDBDateTimeEdit1})
        c->SetTabStop(true);

    Panel2 = Make<TPanel>(this, this, QStringLiteral("Panel2"), {0, 237, 560, 36});
    Panel2->SetAlign(alTop);
    Panel2->SetCaption(QString());
    Label10 = Rotulo(this, Panel2, "Label10", "Quantidade Prevista", {8, 11, 108, 16});
    DBEdit9 = Controle<TDBEdit>(this, Panel2, "DBEdit9", {120, 8, 100, 21}, ds, "PESO_MINIMO_LIBERACAO");
    DBEdit9->SetTabStop(true);

    // Aligned to the client area, this panel takes whatever height the two top-aligned ones leave
    // when the window is resized.
    Panel3 = Make<TPanel>(this, this, QStringLiteral("Panel3"), {0, 273, 560, 143});
    Panel3->SetAlign(alClient);
    Panel3->SetCaption(QString());
    Label4 = Rotulo(this, Panel3, "Label4", "Preço Anterior", {8, 11, 108, 16});
    DBText4 = Controle<TDBText>(this, Panel3, "DBText4", {120, 11, 100, 16}, ds, "Preço Anterior");
    Label6 = Rotulo(this, Panel3, "Label6", "Preço Liberado", {8, 37, 108, 16});
    DBEdit4 = Controle<TDBEdit>(this, Panel3, "DBEdit4", {120, 34, 100, 21}, ds, "Preço Liberado");
    DBChk_VendaLiberada = Controle<TDBCheckBox>(this, Panel3, "DBChk_VendaLiberada", {120, 62, 160, 19}, ds, "VENDA_LIBERADA");
    DBChk_VendaLiberada->SetCaption(QStringLiteral("Forçar Venda Liberada"));
    DBChk_VendaLiberada->SetHint(
        QStringLiteral("A venda para o produto ficará liberada, independentemente de estar bloqueada na tabela de preços"));
    DBChk_VendaLiberada->SetShowHint(true);
    DBChk_VendaLiberada->SetValueChecked(QStringLiteral("1"));
    DBChk_VendaLiberada->SetValueUnchecked(QStringLiteral("0"));
    Label12 = Rotulo(this, Panel3, "Label12", "Comissão", {8, 91, 108, 16});
    DBEdit7 = Controle<TDBEdit>(this, Panel3, "DBEdit7", {120, 88, 100, 21}, ds, "COMISSAO");
    Label8 = Rotulo(this, Panel3, "Label8", "Preço Custo Anterior", {290, 11, 120, 16});
    DBText8 = Controle<TDBText>(this, Panel3, "DBText8", {414, 11, 100, 16}, ds, "PRECO_CUSTO_ANTERIOR");
    Label11 = Rotulo(this, Panel3, "Label11", "Preço Custo Liberado", {290, 37, 120, 16});
    DBEdit8 = Controle<TDBEdit>(this, Panel3, "DBEdit8", {414, 34, 100, 21}, ds, "PRECO_CUSTO_LIBERADO");
    cxDBCheckBox1 = Controle<TcxDBCheckBox>(this, Panel3, "cxDBCheckBox1", {414, 62, 140, 19}, ds, "ALTERA_PRECO_CUSTO");
    cxDBCheckBox1->SetCaption(QStringLiteral("Altera Preço Custo"));
    cxDBCheckBox1->SetValueChecked(QStringLiteral("1"));
    cxDBCheckBox1->SetValueUnchecked(QStringLiteral("0"));
    AdrockDBCheckBox1 = Controle<TDBCheckBox>(this, Panel3, "AdrockDBCheckBox1", {290, 90, 140, 19}, ds, "ALTERA_COMISSAO");
    AdrockDBCheckBox1->SetCaption(QStringLiteral("Altera Comissão"));
    AdrockDBCheckBox1->SetValueChecked(QStringLiteral("1"));
    AdrockDBCheckBox1->SetValueUnchecked(QStringLiteral("0"));
    Label13 = Rotulo(this, Panel3, "Label13", "Usuário Liberação", {8, 117, 108, 16});
    DBText7 = Controle<TDBText>(this, Panel3, "DBText7", {120, 117, 200, 16}, ds, "Usuário Liberação");

    // One query serves both the representative and the client handler. Each closes it, binds its
    // own code and opens it again, so its row is valid only until the other handler runs.
    Q_Entidade = Make<TQuery>(this, QStringLiteral("Q_Entidade"));
    Q_Entidade->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Entidade->SQL().SetText(QString::fromUtf8(kEntidade));
    FirstTabField = DBEdit3;
}

// The base constructor has already created the controls, so the events can be attached here. The
// exit handlers carry the rules of the window: they run when the user leaves a field, after a
// search and when an order's data is filled in.
TF_LiberacaoPrecoDetalhe::TF_LiberacaoPrecoDetalhe(TComponent* owner, TDataSource* ds)
    : TCF_LiberacaoPrecoDetalhe(owner, ds) {
    SetName(QStringLiteral("F_LiberacaoPrecoDetalhe"));
    OnShow = Method(this, &TF_LiberacaoPrecoDetalhe::FormShow);
    OnClose = Method(this, &TF_LiberacaoPrecoDetalhe::FormClose);
    DBEdit3->OnExit = Method(this, &TF_LiberacaoPrecoDetalhe::DBEdit3Exit);
    DBEdit1->OnExit = Method(this, &TF_LiberacaoPrecoDetalhe::DBEdit1Exit);
    DBEdit5->OnExit = Method(this, &TF_LiberacaoPrecoDetalhe::DBEdit5Exit);
    DBEdit6->OnExit = Method(this, &TF_LiberacaoPrecoDetalhe::DBEdit6Exit);
    DBEdit2->OnExit = Method(this, &TF_LiberacaoPrecoDetalhe::DBEdit2Exit);
    AdrockDBDateTimeEdit1->OnExit = Method(this, &TF_LiberacaoPrecoDetalhe::AdrockDBDateTimeEdit1Exit);
    DBEdit9->OnExit = Method(this, &TF_LiberacaoPrecoDetalhe::DBEdit9Exit);
    DBEdit4->OnExit = Method(this, &TF_LiberacaoPrecoDetalhe::DBEdit4Exit);
    DBEdit3->OnKeyDown = Method(this, &TF_LiberacaoPrecoDetalhe::DBEdit3KeyDown);
    DBEdit1->OnKeyDown = Method(this, &TF_LiberacaoPrecoDetalhe::DBEdit1KeyDown);
    DBEdit5->OnKeyDown = Method(this, &TF_LiberacaoPrecoDetalhe::DBEdit5KeyDown);
    DBEdit6->OnKeyDown = Method(this, &TF_LiberacaoPrecoDetalhe::DBEdit6KeyDown);
    DBEdit2->OnKeyDown = Method(this, &TF_LiberacaoPrecoDetalhe::DBEdit2KeyDown);
    SpeedButton2->OnClick = Method(this, &TF_LiberacaoPrecoDetalhe::SpeedButton2Click);
    SpeedButton8->OnClick = Method(this, &TF_LiberacaoPrecoDetalhe::SpeedButton8Click);
    SpeedButton3->OnClick = Method(this, &TF_LiberacaoPrecoDetalhe::SpeedButton3Click);
    SpeedButton4->OnClick = Method(this, &TF_LiberacaoPrecoDetalhe::SpeedButton4Click);
    SpeedButton1->OnClick = Method(this, &TF_LiberacaoPrecoDetalhe::SpeedButton1Click);
    AdrockDBCheckBox1->OnClick = Method(this, &TF_LiberacaoPrecoDetalhe::AdrockDBCheckBox1Click);
    cxDBCheckBox1->OnClick = Method(this, &TF_LiberacaoPrecoDetalhe::cxDBCheckBox1Click);
}

// The global is cleared only if it still points at this window, so destroying one instance does
// not drop the reference to another.
TF_LiberacaoPrecoDetalhe::~TF_LiberacaoPrecoDetalhe() {
    if (F_LiberacaoPrecoDetalhe == this) F_LiberacaoPrecoDetalhe = nullptr;
}

// The dataset being edited: the window's own MainTable when it is set, else the list's. The result
// is null when there is neither, and the handlers use it unchecked, so one of the two has to exist
// before any of them runs.
TDataSet* TF_LiberacaoPrecoDetalhe::Liberacao() const {
    if (MainTable) return MainTable;
    return F_LiberacaoPreco ? F_LiberacaoPreco->MainTable : nullptr;
}

// Brings the release into edit mode unless it is already in edit or insert. Calling Edit only when
// needed leaves a record being inserted as it is, and the writes that follow are accepted.
void TF_LiberacaoPrecoDetalhe::Edicao() {
    TDataSet* l = Liberacao();
    if (!Editando(l)) l->Edit();
}

// F3 in a code field acts as a click on its search button. Since a disabled button is skipped,
// FormShow and HabilitaCondicao block the key as well when they disable the button.
void TF_LiberacaoPrecoDetalhe::TeclaPesquisa(TSpeedButton* botao, Word Key) {
    if (Key == VK_F3 && botao->Enabled()) botao->Click();
}

// Ties a value to the check box that lets it be changed. A tick opens the edit and moves the focus
// there; without one the edit is greyed and the value set to 0, so a release never keeps a
// commission or cost whose flag is off. Outside edit and insert only the look changes, because the
// record cannot be written.
void TF_LiberacaoPrecoDetalhe::ChecaPar(TDBCheckBox* check, TDBEdit* edit, const QString& campo) {
    if (check->Checked()) {
        edit->SetEnabled(true);
        edit->SetColor(clWindow);
        Foca(edit);
        return;
    }
    edit->SetEnabled(false);
    edit->SetColor(clBtnFace);
    TDataSet* l = Liberacao();
    if (Editando(l)) l->FieldByName(campo)->SetAsFloat(0);
}

// Brings the controls in line with the record's state each time the window opens. The steps depend
// on each other: the switches are set from the record first, then the order's data may overwrite
// them, and only then is it decided whether the panels accept input.
void TF_LiberacaoPrecoDetalhe::FormShow(TObject* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    TDataSet* l = Liberacao();
    const bool editando = l->State() == dsEdit;
    // The fields that identify a release can be filled only while it is new. Once it is saved and
    // opened for edit they are read-only, and so are their searches, leaving the prices, flags and
    // commission to change.
    for (TDBEdit* e : {DBEdit3, DBEdit1, DBEdit5, DBEdit6, DBEdit2, DBEdit9, static_cast<TDBEdit*>(AdrockDBDateTimeEdit1)})
        e->SetReadOnly(editando);
    for (TSpeedButton* b : {SpeedButton2, SpeedButton8, SpeedButton3, SpeedButton4, SpeedButton1}) b->SetEnabled(!editando);
    Ativo = true;
    ChecaPar(AdrockDBCheckBox1, DBEdit7, QStringLiteral("COMISSAO"));
    ChecaPar(cxDBCheckBox1, DBEdit8, QStringLiteral("PRECO_CUSTO_LIBERADO"));
    // Has to come before the order's data is filled in: on a new record the field is null, reads
    // as 0, and the call clears the quantity. Run afterwards, it could wipe the quantity taken
    // from the order.
    HabilitaQuantidade(N(l, "VARIACAO_UNIDADE_VENDIDA") == 1);
    if (!vLiberacaoTelaPedido.empty()) PreencheDadosPedido();
    // A release tied to an order item can only be looked at from the list. When the order itself
    // opens it the list is hidden, so the same record stays open for input.
    const bool consulta = F_LiberacaoPreco && F_LiberacaoPreco->Visible() && !F(l, "SEQUENCIAL_ITEM_PEDIDO")->IsNull();
    for (TPanel* p : {Panel1, Panel2, Panel3}) p->SetEnabled(!consulta);
    // Last, because ChecaPar may have moved the focus to the commission or cost edit. If the
    // order's data has disabled this field the focus stays where it is.
    Foca(DBEdit3);
}

void TF_LiberacaoPrecoDetalhe::FormClose(TObject* Sender, TCloseAction& Action) {
    TF_DetailGrid5::FormClose(Sender, Action);
    Ativo = false;
}

// Copies the waiting order item into the release. FormShow calls it only when vLiberacaoTelaPedido
// has an entry, which front() requires. On a new record each code is followed by its exit handler,
// so keys, names and checks come out as if typed.
void TF_LiberacaoPrecoDetalhe::PreencheDadosPedido() {
    TDataSet* l = Liberacao();
    const TLiberacaoTelaPedido& r = vLiberacaoTelaPedido.front();
    // For an existing release only the new price is taken over; the rest keeps what was saved.
    if (l->State() == dsEdit) {
        F(l, "Preço Liberado")->SetAsFloat(r.PRECO_LIBERADO);
    } else if (l->State() == dsInsert) {
        // The company goes first because the table suggestion and DBEdit5Exit both filter by it
        // when tables are kept per company.
        F(l, "CODIGO_EMPRESA")->SetAsFloat(r.CODIGO_EMPRESA);
        F(l, "CODIGO_ENTIDADE_REPRESENTANTE")->SetAsFloat(r.CODIGO_REPRESENTANTE);
        DBEdit3Exit(this);
        F(l, "CODIGO_ENTIDADE_CLIENTE")->SetAsFloat(r.CODIGO_CLIENTE);
        DBEdit1Exit(this);
        // Set after the client's handler, which suggests a table and would replace the order's
        // number with the client's default one.
        F(l, "Número Tabela")->SetAsString(r.NUMERO_TABELA);
        DBEdit5Exit(this);
        // The product code field is text, so the number is converted first: 1234 becomes "1234",
        // with no decimals, which is the form DBEdit2Exit looks up.
        F(l, "CODIGO_PRODUTO")->SetAsString(FloatToStr(r.CODIGO_PRODUTO));
        DBEdit2Exit(this);
        F(l, "Preço Anterior")->SetAsFloat(r.PRECO_ANTERIOR);
        F(l, "Preço Liberado")->SetAsFloat(r.PRECO_LIBERADO);
        F(l, "Data")->SetAsDateTime(r.DATA);
        F(l, "COMISSAO")->SetAsFloat(r.COMISSAO);
        F(l, "ALTERA_COMISSAO")->SetAsFloat(r.ALTERA_COMISSAO);
        F(l, "PRECO_CUSTO_ANTERIOR")->SetAsFloat(r.PRECO_CUSTO_ANTERIOR);
        F(l, "PRECO_CUSTO_LIBERADO")->SetAsFloat(r.PRECO_CUSTO_LIBERADO);
        F(l, "ALTERA_PRECO_CUSTO")->SetAsFloat(r.ALTERA_PRECO_CUSTO);
        F(l, "VENDA_LIBERADA")->SetAsFloat(r.VENDA_LIBERADA);
        F(l, "LIBERADO_PRECO_FORA_ALCADA")->SetAsFloat(r.LIBERADO_PRECO_FORA_ALCADA);
        F(l, "SEQUENCIAL_ITEM_PEDIDO")->SetAsFloat(r.SEQUENCIAL_ITEM_PEDIDO);
        // DBEdit5Exit leaves the condition read-only and empty for a table of type UN; writing the
        // order's condition then would undo that. For other types it is set here, after the table,
        // since the check in DBEdit6Exit needs the table's key.
        if (!DBEdit6->ReadOnly()) {
            F(l, "SEQUENCIAL_CONDICAO_PAGAMENTO")->SetAsFloat(r.SEQUENCIAL_CONDICAO_PAGAMENTO);
            F(l, "CODIGO_CONDICAO_PAGAMENTO")->SetAsString(r.CODIGO_CONDICAO_PAGAMENTO);
            DBEdit6Exit(this);
        }
        // The price is looked up again now that the condition is known, and once more by
        // DBEdit9Exit with the quantity. A table price that is found replaces the previous prices
        // copied above, so the order's own remain only when the product is not on the table.
        AdrockDBDateTimeEdit1Exit(this);
        F(l, "PESO_MINIMO_LIBERACAO")->SetAsFloat(r.PESO_MINIMO_LIBERACAO);
        DBEdit9Exit(this);
        // Runs last because the band check compares the previous with the released price, and both
        // have their final values only here.
        DBEdit4Exit(this);
        B_Novo->SetEnabled(false);
    }
    // The item's identity comes from the order, so these fields are locked in both states, and the
    // searches with them; what stays open is how the item is released.
    for (TDBEdit* e : {DBEdit3, DBEdit1, DBEdit5, DBEdit6, DBEdit2, DBEdit9, static_cast<TDBEdit*>(AdrockDBDateTimeEdit1)}) {
        e->SetEnabled(false);
        e->SetColor(clBtnFace);
    }
    for (TSpeedButton* b : {SpeedButton2, SpeedButton8, SpeedButton3, SpeedButton4, SpeedButton1}) b->SetEnabled(false);
    DBEdit4->SetEnabled(true);
    Label6->SetEnabled(true);
    DBChk_VendaLiberada->SetEnabled(true);
}

// Resolves the representative in two steps, entity code to id and id to CODIGO_REPRESENTANTE. An
// empty or 0 code and an unchanged record skip the lookup, but the suggestion at the end is still
// tried.
void TF_LiberacaoPrecoDetalhe::DBEdit3Exit(TObject*) {
    TDataSet* l = Liberacao();
    TField* codigo = F(l, "CODIGO_ENTIDADE_REPRESENTANTE");
    if (!codigo->IsNull() && codigo->AsFloat() != 0 && RegistroAlterado(l)) {
        Q_Entidade->Close();
        Q_Entidade->ParamByName(QStringLiteral("CODIGO_ENTIDADE")).SetAsFloat(codigo->AsFloat());
        Q_Entidade->Open();
        // A code that matches no entity leaves the id null, and the second lookup is then skipped.
        // An unknown code and an entity that is no representative thus end in the same message.
        const Variant id = F(Q_Entidade, "ID_ENTIDADE")->Value();
        const Variant rep = VarIsNull(id) ? Null()
                                          : BuscaValorCampo(QStringLiteral("KALDO_FIN.REPRESENTANTE"),
                                                            QStringLiteral("CODIGO_REPRESENTANTE"),
                                                            QStringLiteral("ID_ENTIDADE"), id.toString());
        if (VarIsNull(rep)) {
            MessageDlg(QStringLiteral("Representante não cadastrado!"), mtWarning, mbOKOnly);
            // The focus is moved before Abort because Abort raises and ends the handler; the user
            // returns to the field to be corrected.
            Foca(DBEdit3);
            Abort();
        }
        F(l, "CODIGO_REPRESENTANTE")->SetValue(rep);
        F(l, "Representante")->SetAsString(F(Q_Entidade, "FANTASIA")->AsString());
        if (EntidadeAtiva(id.toDouble()) == 0) {
            MessageDlg(QStringLiteral("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
                       mtError, mbOKOnly);
            Abort();
        }
    }
    SugereTabelaCondicao();
}

// Works like DBEdit3Exit, but looks the entity up in CLIENTE. Both end in the same suggestion, so
// it does not matter which of the two codes is entered first.
void TF_LiberacaoPrecoDetalhe::DBEdit1Exit(TObject*) {
    TDataSet* l = Liberacao();
    TField* codigo = F(l, "CODIGO_ENTIDADE_CLIENTE");
    if (!codigo->IsNull() && RegistroAlterado(l)) {
        Q_Entidade->Close();
        Q_Entidade->ParamByName(QStringLiteral("CODIGO_ENTIDADE")).SetAsFloat(codigo->AsFloat());
        Q_Entidade->Open();
        const Variant id = F(Q_Entidade, "ID_ENTIDADE")->Value();
        const Variant cliente =
            VarIsNull(id) ? Null()
                          : BuscaValorCampo(QStringLiteral("KALDO_FIN.CLIENTE"), QStringLiteral("CODIGO_CLIENTE"),
                                            QStringLiteral("ID_ENTIDADE"), id.toString());
        if (VarIsNull(cliente)) {
            MessageDlg(QStringLiteral("Cliente não cadastrado!"), mtWarning, mbOKOnly);
            Foca(DBEdit1);
            Abort();
        }
        F(l, "CODIGO_CLIENTE")->SetValue(cliente);
        F(l, "Cliente")->SetAsString(F(Q_Entidade, "FANTASIA")->AsString());
        if (EntidadeAtiva(id.toDouble()) == 0) {
            MessageDlg(QStringLiteral("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
                       mtError, mbOKOnly);
            Abort();
        }
    }
    SugereTabelaCondicao();
}

// Does nothing until both codes are filled, so the first of them entered triggers no suggestion.
// The table comes before the condition because the conditions are filtered by the table's key.
void TF_LiberacaoPrecoDetalhe::SugereTabelaCondicao() {
    TDataSet* l = Liberacao();
    if (F(l, "CODIGO_ENTIDADE_CLIENTE")->IsNull() || F(l, "CODIGO_ENTIDADE_REPRESENTANTE")->IsNull()) return;
    SugereTabelaPreco();
    SugereCondicaoPagamento();
}

// A table of the client is preferred and replaces a number already in the release, its default one
// being the first row. The representative's tables count only while the number is still empty, and
// only if there is exactly one, so the user chooses between several.
void TF_LiberacaoPrecoDetalhe::SugereTabelaPreco() {
    TDataSet* l = Liberacao();
    auto poe = [l](TDataSet* t) {
        F(l, "SEQUENCIAL_TABELA_PRECO")->SetValue(F(t, "SEQUENCIAL_TABELA_PRECO")->Value());
        F(l, "Número Tabela")->SetValue(F(t, "NUMERO_TABELA")->Value());
        F(l, "Tabela Preço")->SetValue(F(t, "DESCRICAO")->Value());
    };
    auto q = Consulta(kTabelasCliente);
    q->ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetAsFloat(N(l, "CODIGO_CLIENTE"));
    q->ParamByName(QStringLiteral("DESCENTRALIZADA")).SetAsFloat(Descentralizada());
    q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(N(l, "CODIGO_EMPRESA"));
    q->Open();
    if (!q->IsEmpty()) poe(q.get());
    if (!F(l, "Número Tabela")->IsNull() || F(l, "CODIGO_REPRESENTANTE")->IsNull()) return;
    auto r = Consulta(kTabelasRepresentante);
    r->ParamByName(QStringLiteral("CODIGO_REPRESENTANTE")).SetAsFloat(N(l, "CODIGO_REPRESENTANTE"));
    r->ParamByName(QStringLiteral("DESCENTRALIZADA")).SetAsFloat(Descentralizada());
    r->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(N(l, "CODIGO_EMPRESA"));
    r->Open();
    if (!r->IsEmpty() && N(r.get(), "QTDE") == 1) poe(r.get());
}

// Takes the only allowed condition, else the first main one of the client's situation. With four
// allowed and two of them main, the main one with the lower key is taken; with four allowed and
// none main, the release keeps what it has.
void TF_LiberacaoPrecoDetalhe::SugereCondicaoPagamento() {
    TDataSet* l = Liberacao();
    auto consulta = [l](int principal) {
        auto q = Consulta(kCondicoes);
        q->ParamByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).SetAsFloat(N(l, "SEQUENCIAL_TABELA_PRECO"));
        q->ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetAsFloat(N(l, "CODIGO_CLIENTE"));
        q->ParamByName(QStringLiteral("SOMENTE_PRINCIPAL")).SetAsFloat(principal);
        q->Open();
        return q;
    };
    auto poe = [l](TDataSet* c) {
        F(l, "CODIGO_CONDICAO_PAGAMENTO")->SetValue(F(c, "CODIGO_CONDICAO_PAGAMENTO")->Value());
        F(l, "Condição Pagamento")->SetValue(F(c, "DESCRICAO")->Value());
        F(l, "SEQUENCIAL_CONDICAO_PAGAMENTO")
            ->SetValue(BuscaValorCampo(QStringLiteral("KALDO_VEN.CONDICAO_PAGAMENTO"),
                                       QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"),
                                       QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), F(c, "CODIGO_CONDICAO_PAGAMENTO")->AsString()));
    };
    auto todas = consulta(0);
    if (!todas->IsEmpty() && N(todas.get(), "QTDE") == 1) {
        poe(todas.get());
        return;
    }
    auto principais = consulta(1);
    if (!principais->IsEmpty()) poe(principais.get());
}

// Checks a typed table number and sets the switches that depend on the table. Empty and 0 mean no
// table was given and leave without a message.
void TF_LiberacaoPrecoDetalhe::DBEdit5Exit(TObject*) {
    TDataSet* l = Liberacao();
    const QString numero = F(l, "Número Tabela")->AsString().trimmed();
    if (numero.isEmpty() || numero == QLatin1String("0") || !RegistroAlterado(l)) return;
    auto t = Consulta(kTabelaNumero);
    t->ParamByName(QStringLiteral("NUMERO_TABELA")).SetAsString(numero);
    t->ParamByName(QStringLiteral("DESCENTRALIZADA")).SetAsFloat(Descentralizada());
    t->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(N(l, "CODIGO_EMPRESA"));
    t->Open();
    if (t->IsEmpty()) {
        MessageDlg(QStringLiteral("Tabela de preço não cadastrada!"), mtWarning, mbOKOnly);
        Foca(DBEdit5);
        Abort();
    }
    F(l, "SEQUENCIAL_TABELA_PRECO")->SetValue(F(t.get(), "SEQUENCIAL_TABELA_PRECO")->Value());
    F(l, "Tabela Preço")->SetValue(F(t.get(), "DESCRICAO")->Value());
    // Prices of type UN do not depend on a condition, so the condition is switched off and
    // emptied; every other type needs one and opens the field.
    HabilitaCondicao(F(t.get(), "TIPO_PRECO")->AsString() != QLatin1String("UN"));
    HabilitaQuantidade(N(t.get(), "VARIACAO_UNIDADE_VENDIDA") == 1);
}

// Switches the payment condition on or off. Off also empties code, name and key together, since a
// key left behind would still be passed to the price lookup; this needs the record in edit mode,
// hence Edicao first. PreencheDadosPedido reads the read-only state set here.
void TF_LiberacaoPrecoDetalhe::HabilitaCondicao(bool Ativa) {
    if (!Ativa) {
        Edicao();
        TDataSet* l = Liberacao();
        F(l, "CODIGO_CONDICAO_PAGAMENTO")->Clear();
        F(l, "Condição Pagamento")->Clear();
        F(l, "SEQUENCIAL_CONDICAO_PAGAMENTO")->Clear();
    }
    DBEdit6->SetReadOnly(!Ativa);
    DBEdit6->SetColor(Ativa ? clWindow : clMenu);
    SpeedButton4->SetEnabled(Ativa);
    CondicaoAtiva = Ativa;
}

// The flag is kept even when the record cannot be written, because the price lookup reads it. In
// edit or insert the record follows: switching off drops the quantity, and
// VARIACAO_UNIDADE_VENDIDA stores the choice, from which FormShow restores it.
void TF_LiberacaoPrecoDetalhe::HabilitaQuantidade(bool Ativa) {
    QuantidadeAtiva = Ativa;
    TDataSet* l = Liberacao();
    if (!Editando(l)) return;
    if (!Ativa) F(l, "PESO_MINIMO_LIBERACAO")->Clear();
    F(l, "VARIACAO_UNIDADE_VENDIDA")->SetAsFloat(Ativa ? 1 : 0);
}

void TF_LiberacaoPrecoDetalhe::DBEdit6Exit(TObject*) {
    TDataSet* l = Liberacao();
    TField* codigo = F(l, "CODIGO_CONDICAO_PAGAMENTO");
    const QString texto = codigo->AsString().trimmed();
    // An empty condition is accepted and skips the permission check below. The field is cleared so
    // that it holds null rather than blanks, but only when the record can be written.
    if (texto.isEmpty()) {
        if (Editando(l)) codigo->Clear();
        return;
    }
    // Only the lookup depends on this test. The check after it runs for each non-empty code, so a
    // condition is tested against the client and table the release has now. An unknown code gets a
    // null key, which reaches the check as 0.
    if (texto != QLatin1String("0") && RegistroAlterado(l)) {
        const Variant seq = BuscaValorCampo(QStringLiteral("KALDO_VEN.CONDICAO_PAGAMENTO"),
                                            QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"),
                                            QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), texto);
        F(l, "SEQUENCIAL_CONDICAO_PAGAMENTO")->SetValue(seq);
        F(l, "Condição Pagamento")
            ->SetValue(VarIsNull(seq) ? Null()
                                      : BuscaValorCampo(QStringLiteral("KALDO_VEN.CONDICAO_PAGAMENTO"),
                                                        QStringLiteral("DESCRICAO"),
                                                        QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"), seq.toString()));
    }
    if (!CondicaoPermitida(N(l, "CODIGO_CLIENTE"), N(l, "SEQUENCIAL_TABELA_PRECO"), N(l, "SEQUENCIAL_CONDICAO_PAGAMENTO"))) {
        MessageDlg(QStringLiteral("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !"),
                   mtWarning, mbOKOnly);
        // All three parts of the refused condition are removed before Abort raises; otherwise the
        // key would stay in the release and be used in the next price lookup.
        F(l, "SEQUENCIAL_CONDICAO_PAGAMENTO")->Clear();
        F(l, "Condição Pagamento")->Clear();
        codigo->Clear();
        Abort();
    }
}

// The product is looked up on every exit, changed or not, and an empty code skips that step. The
// price lookup follows in both cases, as it depends on the product's key just written.
void TF_LiberacaoPrecoDetalhe::DBEdit2Exit(TObject* Sender) {
    TDataSet* l = Liberacao();
    const QString codigo = F(l, "CODIGO_PRODUTO")->AsString().trimmed();
    if (!codigo.isEmpty()) {
        const Variant seq = BuscaValorCampo(QStringLiteral("KALDO_VEN.PRODUTO"), QStringLiteral("SEQUENCIAL_PRODUTO"),
                                            QStringLiteral("CODIGO_PRODUTO"), codigo);
        if (VarIsNull(seq)) {
            MessageDlg(QStringLiteral("Produto não cadastrado!"), mtWarning, mbOKOnly);
            Foca(DBEdit2);
            Abort();
        }
        F(l, "SEQUENCIAL_PRODUTO")->SetValue(seq);
        F(l, "Produto")->SetValue(BuscaValorCampo(QStringLiteral("KALDO_VEN.PRODUTO"), QStringLiteral("DESCRICAO"),
                                                  QStringLiteral("SEQUENCIAL_PRODUTO"), seq.toString()));
    }
    AdrockDBDateTimeEdit1Exit(Sender);
}

// Fetches the previous price, cost and sale flag from the price table. Only a new release is
// filled: on a saved one they remain the values it was made with, even if the table has changed
// since. If the product is not on the table the fields stay as they are.
void TF_LiberacaoPrecoDetalhe::AdrockDBDateTimeEdit1Exit(TObject*) {
    TDataSet* l = Liberacao();
    if (l->State() != dsInsert) return;
    // The quantity counts only for tables that price by it; for the others 0 is passed, so a
    // leftover quantity cannot select a different price.
    const TPrecoTabela p =
        PrecoTabela(N(l, "SEQUENCIAL_TABELA_PRECO"), N(l, "SEQUENCIAL_PRODUTO"), N(l, "SEQUENCIAL_CONDICAO_PAGAMENTO"),
                    QuantidadeAtiva ? N(l, "PESO_MINIMO_LIBERACAO") : 0);
    if (!p.found) return;
    F(l, "Preço Anterior")->SetAsFloat(p.PRECO);
    F(l, "PRECO_CUSTO_ANTERIOR")->SetAsFloat(p.PRECO_CUSTO);
    // The flag may be null or carry decimals, and the check box knows only 1 and 0. Null becomes 0
    // and the cast drops the fraction, so 1.0 is stored as 1.
    F(l, "VENDA_LIBERADA")->SetAsFloat(static_cast<double>(static_cast<long long>(ComoNumero(p.VENDA_LIBERADA))));
}

// The quantity can change which table price applies, so leaving it repeats the lookup.
void TF_LiberacaoPrecoDetalhe::DBEdit9Exit(TObject* Sender) { AdrockDBDateTimeEdit1Exit(Sender); }

// Passing false asks for the warning mode, so a price outside the user's bands is pointed out at
// once but does not hold him in the field.
void TF_LiberacaoPrecoDetalhe::DBEdit4Exit(TObject*) {
    if (F_LiberacaoPreco) F_LiberacaoPreco->VerificaFaixa(false);
}

// A data-aware check box can also click when the record changes under it. Ativo is true only
// between FormShow and FormClose, so outside that time no value is zeroed and no focus moved;
// FormShow calls ChecaPar itself.
void TF_LiberacaoPrecoDetalhe::AdrockDBCheckBox1Click(TObject*) {
    if (Ativo) ChecaPar(AdrockDBCheckBox1, DBEdit7, QStringLiteral("COMISSAO"));
}

void TF_LiberacaoPrecoDetalhe::cxDBCheckBox1Click(TObject*) {
    if (Ativo) ChecaPar(cxDBCheckBox1, DBEdit8, QStringLiteral("PRECO_CUSTO_LIBERADO"));
}

// The shared path of the five searches: show the dialog, write the chosen value to the field named
// campo, then run that field's exit handler. The parameters are passed as numbers by name, which
// suits the keys and flags used here; a text parameter would need another way.
void TF_LiberacaoPrecoDetalhe::Pesquisa(TDBEdit* edit, const QString& campo, const QString& sql,
                                        const std::vector<std::pair<QString, double>>& parametros, int resultado,
                                        int campoPadrao, int operador, void (TF_LiberacaoPrecoDetalhe::*saida)(TObject*)) {
    Foca(edit);
    // The dialog is created on first use and kept by the application, so later searches reuse it
    // and its query; that is why text and parameters are set anew each time.
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>(Application);
    // The dialog keeps a parameter's value by name when it takes the text.
    TQuery* q = F_PesquisaGlobal5->Query;
    q->Close();
    q->SQL().SetText(sql);
    for (const auto& [nome, valor] : parametros) q->ParamByName(nome).SetAsFloat(valor);
    const Variant v = F_PesquisaGlobal5->Open(sql, resultado, campoPadrao, operador, pgWordSearch);
    // No choice leaves before Edicao, so closing the dialog does not put an unchanged release into
    // edit mode.
    if (VarIsNull(v) || !v.isValid()) return;
    Edicao();
    // Setting a field from code raises no exit event, so the handler is called by hand afterwards;
    // it fills the key and the name and can refuse the value like a typed one.
    Liberacao()->FieldByName(campo)->SetValue(v);
    (this->*saida)(edit);
}

void TF_LiberacaoPrecoDetalhe::SpeedButton2Click(TObject*) {
    // The two numbers after the parameters are column positions in the search, counted from 1: the
    // code in column 1 is returned, and the name in column 2 is the default field. Changing the
    // order of a search's columns means changing them here.
    Pesquisa(DBEdit3, QStringLiteral("CODIGO_ENTIDADE_REPRESENTANTE"), QString::fromUtf8(kPesquisaRepresentante), {}, 1, 2,
             3, &TF_LiberacaoPrecoDetalhe::DBEdit3Exit);
}

void TF_LiberacaoPrecoDetalhe::SpeedButton8Click(TObject*) {
    Pesquisa(DBEdit1, QStringLiteral("CODIGO_ENTIDADE_CLIENTE"), QString::fromUtf8(kPesquisaCliente),
             {{QStringLiteral("CODIGO_REPRESENTANTE"), N(Liberacao(), "CODIGO_REPRESENTANTE")}}, 1, 2, 3,
             &TF_LiberacaoPrecoDetalhe::DBEdit1Exit);
}

void TF_LiberacaoPrecoDetalhe::SpeedButton3Click(TObject*) {
    Pesquisa(DBEdit5, QStringLiteral("Número Tabela"), QString::fromUtf8(kPesquisaTabela),
             {{QStringLiteral("CODIGO_REPRESENTANTE"), N(Liberacao(), "CODIGO_REPRESENTANTE")},
              {QStringLiteral("DESCENTRALIZADA"), Descentralizada()},
              {QStringLiteral("CODIGO_EMPRESA"), F_LiberacaoPreco ? F_LiberacaoPreco->EmpresaSelecionada() : 0}},
             1, 1, 3, &TF_LiberacaoPrecoDetalhe::DBEdit5Exit);
}

void TF_LiberacaoPrecoDetalhe::SpeedButton4Click(TObject*) {
    // The description comes first in this search, so the code is returned from column 2. Client
    // and table are those of the release, and both have to be filled for the search to find
    // anything.
    Pesquisa(DBEdit6, QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), QString::fromUtf8(kPesquisaCondicao),
             {{QStringLiteral("CODIGO_CLIENTE"), N(Liberacao(), "CODIGO_CLIENTE")},
              {QStringLiteral("SEQUENCIAL_TABELA_PRECO"), N(Liberacao(), "SEQUENCIAL_TABELA_PRECO")}},
             2, 1, 3, &TF_LiberacaoPrecoDetalhe::DBEdit6Exit);
}

void TF_LiberacaoPrecoDetalhe::SpeedButton1Click(TObject*) {
    // The search is limited to the release's table, so the table has to be chosen before the
    // product.
    Pesquisa(DBEdit2, QStringLiteral("CODIGO_PRODUTO"), QString::fromUtf8(kPesquisaProduto),
             {{QStringLiteral("SEQUENCIAL_TABELA_PRECO"), N(Liberacao(), "SEQUENCIAL_TABELA_PRECO")}}, 1, 2, 1,
             &TF_LiberacaoPrecoDetalhe::DBEdit2Exit);
}

} // namespace kaldo
