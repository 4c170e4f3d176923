/*
 * Lists a company's sales orders for a period and hands the listed ones to the dialog that puts
 * orders into a romaneio. The constructor loads the companies, selects the session's one and reads
 * its parameters; choosing another company reads them again. B_LocalizaClick runs the search with
 * the values on screen. B_CarregamentoClick checks the user's permission, stores the listed order
 * numbers in a database table, opens one of two dialogs according to the parameters and then
 * searches again. The two validation methods check the freight types of a romaneio and a customer
 * in default.
 */
#include "orders/U_DigitacaoPedido.h"

#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_SQL.h"
#include "invoicing/U_Adiciona_Pedido_Romaneio.h"
#include "invoicing/U_Adiciona_Pedido_Romaneio_Carregamento.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

// The destructor clears this when it points to the form being destroyed.
TF_DigitacaoPedido* F_DigitacaoPedido = nullptr;

namespace {

// The orders of the company in the period, by sales team or region; the
// search replaces the markers for one order or one day.
const char* kMainTable = R"(SELECT /*PRG# 0263*/ PEDIDO.SEQUENCIAL_PEDIDO, PEDIDO.NUMERO_PEDIDO, PEDIDO.DATA_EMISSAO,
       PEDIDO.DATA_ENTREGA, PEDIDO.CODIGO_CLIENTE, PEDIDO.SITUACAO, PEDIDO.SEQUENCIAL_ROMANEIO,
       COALESCE(PEDIDO.FECHADO, 0) FECHADO, EQUIPE_VENDA.CODIGO_EQUIPE_VENDA, PEDIDO.SEQUENCIAL_REGIAO_VENDA,
       CAST(:DATA AS timestamp(0)) DATA, CAST(:DATA_FINAL AS timestamp(0)) DATA_FINAL
  FROM KALDO_VEN.PEDIDO PEDIDO
  LEFT JOIN KALDO_VEN.EQUIPE_VENDA EQUIPE_VENDA ON EQUIPE_VENDA.ID_EQUIPE_VENDA = PEDIDO.ID_EQUIPE_VENDA
 WHERE PEDIDO.SEQUENCIAL_PEDIDO > 0
   AND PEDIDO.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND PEDIDO.DATA_EMISSAO BETWEEN CAST(:DATA AS timestamp(0)) AND CAST(:DATA_FINAL AS timestamp(0))
   AND (CAST(:CODIGO_EQUIPE_VENDA AS varchar) = '0'
        OR CAST(EQUIPE_VENDA.CODIGO_EQUIPE_VENDA AS varchar) = CAST(:CODIGO_EQUIPE_VENDA AS varchar))
   AND (CAST(:REGIAO_VENDA AS varchar) = '0'
        OR CAST(PEDIDO.SEQUENCIAL_REGIAO_VENDA AS varchar) = CAST(:REGIAO_VENDA AS varchar))
   AND (CAST(:SOMENTE_AGUARDANDO_LIBERACAO AS numeric) = 0 OR PEDIDO.SITUACAO = 'L')
   AND (CAST(:CONSULTA AS numeric) = 1
        OR NOT EXISTS (SELECT 1 FROM KALDO_VEN.CONTAINER C WHERE C.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO))
   /*FILTRO_DATA*/
   /*FILTRO_PEDIDO*/
 ORDER BY PEDIDO.NUMERO_PEDIDO DESC)";

// Creates a query on the application's database with its text set but still closed, so parameters
// can be filled before it is opened.
TQuery* Consulta(TComponent* dono, const QString& nome, const QString& sql) {
    auto* q = Make<TQuery>(dono, nome);
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(sql);
    return q;
}

} // namespace

TF_DigitacaoPedido::TF_DigitacaoPedido(TComponent* owner) : TF_Single_Form5(owner) {
    SetName(QStringLiteral("F_DigitacaoPedido"));
    SetCaption(QStringLiteral("Digitação Pedido Venda"));
    SetClientWidth(760);
    SetClientHeight(420);

    Q_Empresa = Consulta(this, QStringLiteral("Q_Empresa"),
                         QStringLiteral("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM KALDO_FIS.EMPRESA ORDER BY CODIGO_EMPRESA"));
    DS_Empresa = Make<TDataSource>(this, QStringLiteral("DS_Empresa"));
    DS_Empresa->SetDataSet(Q_Empresa);
    // The untouched text is kept apart from the query's own, so each search can start from it
    // again.
    MainTableOriginal = QString::fromUtf8(kMainTable);
    MainTable = Consulta(this, QStringLiteral("MainTable"), MainTableOriginal);
    DS_MainTable = Make<TDataSource>(this, QStringLiteral("DS_MainTable"));
    DS_MainTable->SetDataSet(MainTable);
    Q_VerificaPermissao = Consulta(this, QStringLiteral("Q_VerificaPermissao"),
                                   QStringLiteral("SELECT ALTERAR_PEDIDOS, VISUALIZA_PEDIDOS_USUARIO\n"
                                                  "  FROM KALDO_RH.FUNCIONARIO\n"
                                                  " WHERE upper(trim(USERNAME)) = upper(:USUARIO)"));
    // The two flags are coalesced to 0, so a null in the table reads as switched off. The order
    // filter is not, and is read as text by AbreParametros.
    Q_Parametros = Consulta(this, QStringLiteral("Q_Parametros"),
                            QStringLiteral("SELECT COALESCE(utiliza_ordem_carregamento, 0) utiliza_ordem_carregamento,\n"
                                           "       COALESCE(VALIDAR_TIPO_FRETE_ROMANEIO, 0) VALIDAR_TIPO_FRETE_ROMANEIO,\n"
                                           "       FILTRO_DIGITACAO_PEDIDO\n"
                                           "  FROM KALDO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));

    auto* l = Make<TLabel>(this, this, QStringLiteral("lblEmpresa"), {8, 44, 60, 13});
    l->SetCaption(QStringLiteral("Empresa"));
    ComboEmpresa = Make<TDBLookupComboBox>(this, this, QStringLiteral("ComboEmpresa"), {8, 60, 260, 21});
    ComboEmpresa->SetListSource(DS_Empresa);
    ComboEmpresa->SetKeyField(QStringLiteral("CODIGO_EMPRESA"));
    ComboEmpresa->SetListField(QStringLiteral("RAZAO_SOCIAL"));
    ComboEmpresa->OnCloseUp = Method(this, &TF_DigitacaoPedido::ComboEmpresaCloseUp);
    l = Make<TLabel>(this, this, QStringLiteral("lblPeriodo"), {276, 44, 60, 13});
    l->SetCaption(QStringLiteral("Período"));
    Data = Make<TDateEdit>(this, this, QStringLiteral("Data"), {276, 60, 100, 21});
    DataFinal = Make<TDateEdit>(this, this, QStringLiteral("DataFinal"), {382, 60, 100, 21});
    ComboCampo = Make<TComboBox>(this, this, QStringLiteral("ComboCampo"), {490, 60, 120, 21});
    // The user can pick only listed items, which lets EqpVenda and RegVenda identify the choice by
    // its caption.
    ComboCampo->SetStyle(csDropDownList);
    ComboCampo->Items()->Add(QStringLiteral("Pedido"));
    // This caption and the next are compared literally in EqpVenda and RegVenda. Renaming or
    // translating one here alone would make its filter return "0", and the search would silently
    // stop filtering by it.
    ComboCampo->Items()->Add(QStringLiteral("Equipe de Venda"));
    ComboCampo->Items()->Add(QStringLiteral("Região de Venda"));
    ComboCampo->SetItemIndex(0);
    Texto = Make<TEdit>(this, this, QStringLiteral("Texto"), {616, 60, 80, 21});
    B_Localiza = Make<TSpeedButton>(this, this, QStringLiteral("B_Localiza"), {700, 58, 52, 25});
    B_Localiza->SetCaption(QStringLiteral("&Localizar"));
    B_Localiza->OnClick = Method(this, &TF_DigitacaoPedido::B_LocalizaClick);
    B_Carregamento = Make<TSpeedButton>(this, this, QStringLiteral("B_Carregamento"), {8, 388, 110, 25});
    B_Carregamento->SetCaption(QStringLiteral("&Gerar Romaneio"));
    B_Carregamento->OnClick = Method(this, &TF_DigitacaoPedido::B_CarregamentoClick);
    DBGrid1 = Make<TDBGrid>(this, this, QStringLiteral("DBGrid1"), {8, 90, 744, 290});
    DBGrid1->SetDataSource(DS_MainTable);
    DBGrid1->SetReadOnly(true);

    OnShow = Method(this, &TF_DigitacaoPedido::FormShow);
    Q_Empresa->Open();
    // Must precede AbreParametros, which takes the company from this combo.
    ComboEmpresa->SetKeyValue(EmpresaAtual());
    // A TDateTime counts days, with the time of day as its fraction, so floor leaves midnight:
    // 45000.75 becomes 45000. The server's clock is used, so a wrong date on the workstation does
    // not change the default period.
    const TDateTime hoje = std::floor(DataHoraServidor());
    Data->SetDate(hoje);
    DataFinal->SetDate(hoje);
    // The first load is called directly; later ones come from the combo's OnCloseUp or from
    // methods that find the query closed.
    AbreParametros();
}

TF_DigitacaoPedido::~TF_DigitacaoPedido() {
    if (F_DigitacaoPedido == this) F_DigitacaoPedido = nullptr;
}

// Reads the parameters of the company selected in the combo and keeps its order filter in
// vFiltro_digitacao_pedido, which is later passed to the romaneio dialogs. The query stays open,
// because other methods read their flags straight from it.
void TF_DigitacaoPedido::AbreParametros() {
    // Closed first so that the new company's value takes effect when the query is opened again.
    Q_Parametros->Close();
    Q_Parametros->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(ComboEmpresa->KeyValue());
    Q_Parametros->Open();
    vFiltro_digitacao_pedido = Q_Parametros->FieldByName(QStringLiteral("FILTRO_DIGITACAO_PEDIDO"))->AsString();
}

void TF_DigitacaoPedido::FormShow(TObject* Sender) { TF_Single_Form5::FormShow(Sender); }

void TF_DigitacaoPedido::ComboEmpresaCloseUp(TObject*) { AbreParametros(); }

// Gives the search its sales team parameter. "0" stands for every team, because the SQL tests for
// that value before comparing codes. With "Equipe de Venda" selected and " 12 " typed, the result
// is "12"; with another item selected it is "0".
QString TF_DigitacaoPedido::EqpVenda() {
    // The index is tested first because it is negative when nothing is selected, and Strings would
    // then be given an invalid position.
    return ComboCampo->ItemIndex() >= 0 && ComboCampo->Items()->Strings(ComboCampo->ItemIndex()) ==
                                               QStringLiteral("Equipe de Venda")
               ? Texto->Text().trimmed()
               : QStringLiteral("0");
}

// The same rule as EqpVenda for the sales region. The two captions differ, so at most one of the
// methods returns the typed text and the other leaves its condition open.
QString TF_DigitacaoPedido::RegVenda() {
    return ComboCampo->ItemIndex() >= 0 && ComboCampo->Items()->Strings(ComboCampo->ItemIndex()) ==
                                               QStringLiteral("Região de Venda")
               ? Texto->Text().trimmed()
               : QStringLiteral("0");
}

void TF_DigitacaoPedido::B_LocalizaClick(TObject*) {
    MainTable->Close();
    // Restores the original text, dropping any change made to the query's SQL since the last
    // search. It comes before the parameters because they belong to the text being run.
    MainTable->SQL().SetText(MainTableOriginal);
    MainTable->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(ComboEmpresa->KeyValue());
    MainTable->ParamByName(QStringLiteral("DATA")).SetAsDateTime(Data->Date());
    MainTable->ParamByName(QStringLiteral("DATA_FINAL")).SetAsDateTime(DataFinal->Date());
    // The code is compared as text. Once a team is given, orders without one drop out, since a
    // null code never equals it; with "0" they stay, thanks to the left join.
    MainTable->ParamByName(QStringLiteral("CODIGO_EQUIPE_VENDA")).SetAsString(EqpVenda());
    MainTable->ParamByName(QStringLiteral("REGIAO_VENDA")).SetAsString(RegVenda());
    // 0 switches this condition off, so orders of every situation are listed.
    MainTable->ParamByName(QStringLiteral("SOMENTE_AGUARDANDO_LIBERACAO")).SetAsInteger(0);
    // With 0, orders that already have a row in CONTAINER are left out; 1 would list them too.
    MainTable->ParamByName(QStringLiteral("CONSULTA")).SetAsInteger(0);
    MainTable->Open();
}

// Tells whether the orders of a romaneio share one freight type, warning the user when they do
// not. It counts the orders already saved with that romaneio number, so an order must be recorded
// there before the check can see it.
bool TF_DigitacaoPedido::ValidaTipoFretePedidoRomaneio(double pSequencialRomaneio) {
    if (!Q_Parametros->Active()) AbreParametros();
    // A company without a parameter row, or with the flag at 0, skips the check. The empty test
    // comes first because the field has no row to read otherwise.
    if (Q_Parametros->IsEmpty() ||
        Q_Parametros->FieldByName(QStringLiteral("VALIDAR_TIPO_FRETE_ROMANEIO"))->AsFloat() == 0)
        return true;
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral("SELECT COUNT(DISTINCT CODIGO_MODALIDADE_FRETE) QTDE FROM KALDO_VEN.PEDIDO\n"
                                   " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(pSequencialRomaneio);
    q.Open();
    // COUNT(DISTINCT) ignores nulls and returns 0 for a romaneio without orders. Types 1, 1 and
    // null count as 1 and pass; types 1 and 2 count as 2 and are refused.
    if (q.Fields()[0]->AsInteger() > 1) {
        Application->MessageBox(QStringLiteral("Atenção!\rNão podem ser misturados em um mesmo Romaneio pedidos com "
                                               "Modalidades de Frete diferentes. Verifique!"),
                                QStringLiteral("Atenção"), MB_OK | MB_ICONWARNING);
        return false;
    }
    return true;
}

// Differs only by the case of its first letter from the function it calls, and takes the customer
// before the company while that function takes the company first. All of these are doubles, so the
// compiler would not notice a swap.
bool TF_DigitacaoPedido::validaClienteInadimplenteRomaneio(double codigoCliente, double codigoEmpresa) {
    InclusaoRomaneio inclusao;
    // On refusal the method leaves here, so the user and date fields keep the values of the last
    // accepted call.
    if (!ValidaClienteInadimplenteRomaneio(this, codigoEmpresa, codigoCliente, inclusao)) return false;
    usuarioInclusaoRomaneio = inclusao.usuario;
    dataInclusaoRomaneio = inclusao.data;
    return true;
}

void TF_DigitacaoPedido::B_CarregamentoClick(TObject*) {
    // Tested here too, so a call from code does nothing while the button is disabled.
    if (!B_Carregamento->Enabled()) return;
    TQuery permissao;
    permissao.SetDatabaseName(QStringLiteral("Data_Base"));
    permissao.SQL().SetText(QStringLiteral("SELECT PERMITE_GERAR_ROM_TELA_PEDIDO FROM KALDO_RH.FUNCIONARIO\n"
                                           " WHERE upper(trim(USERNAME)) = upper(session_user)"));
    permissao.Open();
    // Access is granted only by a value of 1. A database login with no employee row is refused,
    // and the empty test keeps the field from being read in that case.
    if (permissao.IsEmpty() || permissao.Fields()[0]->AsFloat() != 1) {
        MessageDlg(QStringLiteral("Atenção! Usuário sem permissão para gerar romaneio! Verifique!"), mtWarning,
                   mbOKOnly);
        return;
    }
    // Emptied even when the grid has no orders, so numbers from an earlier click are not mixed
    // with this one. The key 2 must stay the same here, in the insert and in the filter text
    // below.
    LimpaClausulaIn(2);
    int entregues = 0;
    if (MainTable->Active() && !MainTable->IsEmpty()) {
        // The loop moves the cursor of the dataset shown in the grid. The bookmark brings the user
        // back to the same order, and the disabled controls keep the grid from following each
        // step.
        const TBookmark atual = MainTable->GetBookmark();
        MainTable->DisableControls();
        for (MainTable->First(); !MainTable->Eof(); MainTable->Next()) {
            InsereClausulaIn(2, Variant(MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsFloat()));
            ++entregues;
        }
        MainTable->GotoBookmark(atual);
        MainTable->EnableControls();
    }
    // The flag that chooses the dialog is read from this query just below, so it has to be open by
    // then.
    if (!Q_Parametros->Active()) AbreParametros();
    const QString marcador = QStringLiteral("/*FILTRO_PEDIDOS*/");
    // The orders go through a table rather than a list in the SQL, so the text stays the same for
    // 3 orders or 3000. The condition names PEDIDO, so a query that receives it must know the
    // orders by that alias.
    const QString filtro = QStringLiteral(
        " AND EXISTS (SELECT 1 FROM KALDO.CLAUSULA_IN WHERE CHAVE = 2 AND NUMERO = PEDIDO.SEQUENCIAL_PEDIDO) ");
    // A nonzero flag opens the dialog for loading orders; 0, which also covers a null in the
    // table, opens the plain one. Both branches follow the same steps, so a change in one usually
    // belongs in the other.
    if (Q_Parametros->FieldByName(QStringLiteral("utiliza_ordem_carregamento"))->AsFloat() != 0) {
        F_AdicionaPedidoRomaneioCarregamento = CreateForm<TF_AdicionaPedidoRomaneioCarregamento>(this);
        // Frees the dialog when the block ends, also when ShowModal or a replacement throws. It is
        // declared after the form is created, so a failure during creation does not reach it, and
        // it clears the global so that nothing keeps a pointer to the freed form.
        struct Libera {
            ~Libera() {
                if (F_AdicionaPedidoRomaneioCarregamento) F_AdicionaPedidoRomaneioCarregamento->Free();
                F_AdicionaPedidoRomaneioCarregamento = nullptr;
            }
        } libera;
        F_AdicionaPedidoRomaneioCarregamento->vFiltro_digitacao_pedido = vFiltro_digitacao_pedido;
        // With no orders listed the dialog's queries are left as they are, not restricted to an
        // empty set.
        if (entregues > 0) {
            SubstituiNoSQL(*F_AdicionaPedidoRomaneioCarregamento->Q_PedidosRegiao, marcador, filtro);
            SubstituiNoSQL(*F_AdicionaPedidoRomaneioCarregamento->Q_PedidosEquipe, marcador, filtro);
        }
        // Returns only once the dialog is closed, so the filter and the SQL changes have to come
        // before it.
        F_AdicionaPedidoRomaneioCarregamento->ShowModal();
    } else {
        F_AdicionaPedidoRomaneio = CreateForm<TF_AdicionaPedidoRomaneio>(this);
        struct Libera {
            ~Libera() {
                if (F_AdicionaPedidoRomaneio) F_AdicionaPedidoRomaneio->Free();
                F_AdicionaPedidoRomaneio = nullptr;
            }
        } libera;
        F_AdicionaPedidoRomaneio->vFiltro_digitacao_pedido = vFiltro_digitacao_pedido;
        if (entregues > 0) {
            SubstituiNoSQL(*F_AdicionaPedidoRomaneio->Q_PedidosRegiao, marcador, filtro);
            SubstituiNoSQL(*F_AdicionaPedidoRomaneio->Q_PedidosEquipe, marcador, filtro);
        }
        F_AdicionaPedidoRomaneio->ShowModal();
    }
    // Repeats the search so the grid shows what the dialog changed. It runs however the dialog was
    // closed and uses the values on screen now, which may differ from those of the previous
    // search.
    B_LocalizaClick(this);
}

} // namespace kaldo
