// The invoicing screen's " Romaneio " tab: expedited orders gathered into a
// new or existing load list in two memory buffers, the loading order, and the
// release for invoicing; the load-list tab routines the other screens call;
// and the save rules of the load-list list.
#include "invoicing/screen/U_Faturamento.h"

#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_SQL.h"
#include "invoicing/expedition/U_ConsultaClienteSefaz.h"
#include "invoicing/shared/U_Faturamento_Romaneio_SQL.h"
#include "platform/db/MemTable.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/cxEditors.h"
#include "platform/ui/ui.h"

#include <memory>

namespace kaldo {

using namespace vcl;
namespace sql = faturamento_sql;

namespace {

// Text that edtRomaneio holds while the load list is not in the database yet. RomaneioNovo
// compares with it, and with other text there btnAdicionarClick reads the box as the number of a
// stored list, so the constant and the box must stay in step.
const QString kNovo = QStringLiteral("Novo");

// The query has no owner: the caller holds it and it is freed when the caller's variable leaves
// scope, so field values have to be read or copied before that. The caller still binds the
// parameters and opens it.
std::unique_ptr<TQuery> Consulta(const QString& sql) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(sql);
    return q;
}

// Unlike Consulta, the query belongs to the component dono and has a name. It is used for
// statements the form keeps and runs again, so parameter values from one run are still there at
// the next.
TQuery* NovaConsulta(TComponent* dono, const char* nome, const char* texto) {
    auto* q = Make<TQuery>(dono, QString::fromLatin1(nome));
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(texto));
    return q;
}

// Null becomes 0, so a company combo without a choice reaches the queries as company 0 and an
// aggregate without rows compares as 0.
double Numero(const Variant& v) { return VarIsNull(v) ? 0.0 : v.toDouble(); }

// A field's value bound as it is (Null stays Null).
void Liga(TParams& p, const QString& nome, TField* f, TFieldType tipo) {
    // The parameter is created before the value is tested, so it exists with its type and name
    // even when it ends up Null. An empty text is bound as Null too: a blank seal or plate goes in
    // as no value, not as an empty string.
    TParam& par = p.CreateParam(tipo, nome, ptInput);
    if (f->IsNull() || (tipo == ftString && f->AsString().isEmpty())) {
        par.Clear();
        return;
    }
    switch (tipo) {
    case ftFloat: par.SetAsFloat(f->AsFloat()); break;
    case ftDateTime: par.SetAsDateTime(f->AsDateTime()); break;
    default: par.SetAsString(f->AsString()); break;
    }
}

// Values of a view's rows in display order: key and, for each extra column, its value.
struct LinhaGrade {
    Variant chave;
    // Raw value of the SELECIONA column, an empty Variant when the view has no such column.
    // Marcada decides whether it counts as ticked.
    Variant marca;
    // Same order as the field names given to LinhasDaGrade, so callers read by position: with
    // {"COMPOSICAO", "QTDE_MARCHANT"}, extras[0] is the composition and extras[1] the count.
    std::vector<Variant> extras;
};

// Takes a snapshot of what the view shows, so the caller can then move, delete or reopen the
// dataset below without upsetting its own loop. The key column must exist in the view; a missing
// tick or extra column is tolerated and gives an empty Variant in its place, which keeps the
// positions in extras right.
std::vector<LinhaGrade> LinhasDaGrade(TcxGridDBTableView* v, const QString& campoChave,
                                       std::initializer_list<const char*> extras = {}) {
    std::vector<LinhaGrade> r;
    TcxGridColumn* chave = v->GetColumnByFieldName(campoChave);
    TcxGridColumn* marca = v->GetColumnByFieldName(QStringLiteral("SELECIONA"));
    std::vector<TcxGridColumn*> colunas;
    for (const char* e : extras) colunas.push_back(v->GetColumnByFieldName(QString::fromLatin1(e)));
    const int n = v->ViewData()->RowCount();
    for (int i = 0; i < n; ++i) {
        TcxGridRow row = v->ViewData()->Rows(i);
        // Group rows carry no record values, so they are passed over before any column is read.
        if (!row->IsData()) continue;
        LinhaGrade l;
        l.chave = row->Values(chave->Index());
        l.marca = marca ? row->Values(marca->Index()) : Variant();
        for (TcxGridColumn* c : colunas) l.extras.push_back(c ? row->Values(c->Index()) : Variant());
        r.push_back(std::move(l));
    }
    return r;
}

// A tick that was not touched may still be Null, which counts as not ticked.
bool Marcada(const Variant& v) { return !VarIsNull(v) && v.toDouble() == 1; }

// Fields are matched by name from the side of the target, which must already be in insert or edit
// state. Source columns the target lacks are ignored, and target fields the source lacks keep what
// they have. The buffers can therefore be fed from different queries, provided the column names
// agree.
void CopiaLinha(TDataSet* origem, TDataSet* destino) {
    for (int i = 0; i < destino->FieldCount(); ++i) {
        TField* d = destino->Fields()[i];
        if (TField* o = origem->FindField(d->FieldName())) d->SetValue(o->Value());
    }
}

} // namespace

// ===================================================================== creation

void TF_Faturamento::CriaBuffersRomaneio() {
    // Both buffers get their columns here, before their first Open. The names are a contract with
    // the queries: CopiaLinha fills a column only when the source has a field of the same name, so
    // a column renamed on one side stays unfilled without any error.
    Q_RomaneioTMP = Make<TMemTable>(this, QStringLiteral("Q_RomaneioTMP"));
    const struct {
        const char* nome;
        TFieldType tipo;
        int tamanho;
    } cabecalho[] = {{"SEQUENCIAL_ROMANEIO", ftFloat, 0},     {"CODIGO_EMPRESA", ftFloat, 0},
                     {"DATA", ftDateTime, 0},                 {"DATA_SAIDA", ftDateTime, 0},
                     {"SEQUENCIAL_REGIAO_VENDA", ftFloat, 0}, {"USUARIO_VISTO", ftString, 30},
                     {"FRETE", ftString, 10},                 {"CODIGO_MODALIDADE_FRETE", ftFloat, 0},
                     {"NUMERO_LACRE", ftString, 30},          {"HORARIO_LACRE", ftDateTime, 0},
                     {"OBSERVACOES", ftString, 4000},         {"PLACA_VEICULO", ftString, 10},
                     {"UF_PLACA", ftString, 2},               {"SEQUENCIAL_TRANSPORTADORA", ftFloat, 0},
                     {"RAZAO_SOCIAL", ftString, 100},         {"CODIGO_VEICULO", ftFloat, 0},
                     {"VEICULO_DESCRICAO", ftString, 100},    {"CAPACIDADE_CARGA", ftFloat, 0},
                     {"CODIGO_MOTORISTA", ftFloat, 0},        {"MOTORISTA_NOME", ftString, 100},
                     {"CODIGO_ENTREGADOR", ftFloat, 0},       {"ENTREGADOR_NOME", ftString, 100},
                     {"CODIGO_ENTREGADOR2", ftFloat, 0},      {"ENTREGADOR_NOME2", ftString, 100},
                     {"CODIGO_OBJETO_CUSTO", ftFloat, 0},     {"ID_CTE_PEDIDO", ftFloat, 0}};
    for (const auto& c : cabecalho) Q_RomaneioTMP->FieldDefs().Add(QString::fromLatin1(c.nome), c.tipo, c.tamanho);
    // OnNewRecord gives an appended header its default freight mode, and AfterEdit adjusts the
    // editing controls when the user starts changing the header.
    Q_RomaneioTMP->OnNewRecord = Method(this, &TF_Faturamento::Q_RomaneioTMPNewRecord);
    Q_RomaneioTMP->AfterEdit = Method(this, &TF_Faturamento::Q_RomaneioTMPAfterEdit);
    DS_RomaneioTMP = Make<TDataSource>(this, QStringLiteral("DS_RomaneioTMP"));
    DS_RomaneioTMP->SetDataSet(Q_RomaneioTMP);

    // One row per order of the list being edited. SELECIONA is the tick for removal, and
    // ORDEM_CARREGAMENTO the position that MoveOrdem and RenumeraOrdemCarregamento maintain.
    Q_Pedido_RomaneioTMP = Make<TMemTable>(this, QStringLiteral("Q_Pedido_RomaneioTMP"));
    const struct {
        const char* nome;
        TFieldType tipo;
        int tamanho;
    } pedidos[] = {{"SELECIONA", ftInteger, 0},         {"CODIGO_EMPRESA", ftFloat, 0},
                   {"SEQUENCIAL_PEDIDO", ftFloat, 0},   {"NUMERO_PEDIDO", ftFloat, 0},
                   {"DATA_EMISSAO", ftDateTime, 0},     {"DATA_ENTREGA", ftDateTime, 0},
                   {"PESO_TOTAL_PEDIDO", ftFloat, 0},   {"VALOR_TOTAL", ftFloat, 0},
                   {"CODIGO_CLIENTE", ftFloat, 0},      {"NOME_CLIENTE", ftString, 60},
                   {"LOCAL_ENTREGA", ftString, 300},    {"CODIGO_MODALIDADE_FRETE", ftFloat, 0},
                   {"SEQUENCIAL_REGIAO_VENDA", ftFloat, 0}, {"CIDADE", ftString, 60},
                   {"BAIRRO", ftString, 60},            {"ORDEM_CARREGAMENTO", ftFloat, 0},
                   {"COMPOSICAO", ftString, 1},         {"QTDE_MARCHANT", ftFloat, 0},
                   {"UF_PLACA", ftString, 2}};
    for (const auto& c : pedidos)
        Q_Pedido_RomaneioTMP->FieldDefs().Add(QString::fromLatin1(c.nome), c.tipo, c.tamanho);
}

void TF_Faturamento::CriaEditorRomaneio() {
    // CriaBuffersRomaneio has to run before this method, because the header controls made below
    // are bound to DS_RomaneioTMP. The queries get their text and their BeforeOpen handlers here,
    // so the routines further down can simply close and reopen them.
    Q_PedidosExpedidos->SQL().SetText(QString::fromUtf8(sql::PedidosExpedidos));
    // The tick lives in the cache only.
    Q_PedidosExpedidos->SetCachedUpdates(true);
    // Applied after each opening, since AtualizaPedidosExpedidos may put another text into the
    // query. The cast lets a text pass that has no weight column or has it in a type without
    // display format.
    Q_PedidosExpedidos->AfterOpen = [this](TDataSet*) {
        if (auto* f = dynamic_cast<TNumericField*>(Q_PedidosExpedidos->FindField(QStringLiteral("PESO_TOTAL_PEDIDO"))))
            f->SetDisplayFormat(QStringLiteral("###,###,##0.000"));
    };
    Q_RomaneiosNaoFaturados->SQL().SetText(QString::fromUtf8(sql::RomaneiosNaoFaturados));
    Q_RomaneiosNaoFaturados->BeforeOpen = Method(this, &TF_Faturamento::Q_RomaneiosNaoFaturadosBeforeOpen);
    DS_RomaneiosNaoFaturados = Make<TDataSource>(this, QStringLiteral("DS_RomaneiosNaoFaturados"));
    DS_RomaneiosNaoFaturados->SetDataSet(Q_RomaneiosNaoFaturados);
    Q_BuscaRomaneio->SQL().SetText(QString::fromUtf8(sql::BuscaRomaneio));
    // The key comes from the current row of the list of load lists, so that dataset must be open
    // and standing on the wanted row first; ComboRomaneioPropertiesCloseUp does it with Locate.
    Q_BuscaRomaneio->BeforeOpen = [this](TDataSet*) {
        Q_BuscaRomaneio->ParamByName(QStringLiteral("CODIGO_EMPRESA"))
            .SetAsFloat(Q_RomaneiosNaoFaturados->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat());
        Q_BuscaRomaneio->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))
            .SetAsFloat(Q_RomaneiosNaoFaturados->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsFloat());
    };
    Q_BuscaPedidosRomaneio->SQL().SetText(QString::fromUtf8(sql::BuscaPedidosRomaneio));
    // The key is copied from the parameters of Q_BuscaRomaneio, not from the list's current row,
    // so the orders belong to the header that was just read. This makes the sequence fixed:
    // Q_BuscaRomaneio opens first, then this query.
    Q_BuscaPedidosRomaneio->BeforeOpen = [this](TDataSet*) {
        Q_BuscaPedidosRomaneio->ParamByName(QStringLiteral("CODIGO_EMPRESA"))
            .SetAsFloat(Q_BuscaRomaneio->ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value().toDouble());
        Q_BuscaPedidosRomaneio->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))
            .SetAsFloat(Q_BuscaRomaneio->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).Value().toDouble());
    };
    Q_ModalidadePadrao->SQL().SetText(QString::fromUtf8(sql::ModalidadePadrao));
    DS_ModalidadePadrao = Make<TDataSource>(this, QStringLiteral("DS_ModalidadePadrao"));
    DS_ModalidadePadrao->SetDataSet(Q_ModalidadePadrao);
    Q_UF->SQL().SetText(QString::fromUtf8(sql::UF));
    DS_UF = Make<TDataSource>(this, QStringLiteral("DS_UF"));
    DS_UF->SetDataSet(Q_UF);
    // These three stay alive with the form. Whoever runs them must set each parameter again,
    // clearing those without a value, or the values of the previous run go along.
    Q_VerificaPermissao = NovaConsulta(this, "Q_VerificaPermissao", sql::VerificaPermissao);
    Q_Inverte_Ordem = NovaConsulta(this, "Q_Inverte_Ordem", sql::InverteOrdem);
    Q_AtualizaRomaneio = NovaConsulta(this, "Q_AtualizaRomaneio", sql::AtualizaRomaneio);

    tbsRomaneioPedidos->SetCaption(QStringLiteral(" Romaneio "));
    pnlEdicaoRomaneio->SetVisible(true);
    pnlEdicaoRomaneio->SetHeight(112);
    if (auto* l = dynamic_cast<TLabel*>(FindComponent(QStringLiteral("lblRomaneio")))) l->SetVisible(false);
    edtRomaneio->SetLeft(8);
    edtRomaneio->SetTop(84);
    // The screen starts on a new list, so RomaneioNovo is true until a stored one is picked in the
    // combo.
    edtRomaneio->SetText(kNovo);
    edtRomaneio->OnKeyDown = Method(this, &TF_Faturamento::edtPedidoExpedicaoKeyDown);
    lblNumeroRomaneio = Make<TLabel>(this, pnlEdicaoRomaneio, QStringLiteral("lblNumeroRomaneio"));
    lblNumeroRomaneio->SetCaption(QStringLiteral("&Romaneio"));
    lblNumeroRomaneio->SetLeft(8);
    lblNumeroRomaneio->SetTop(4);
    ComboRomaneio = Make<TDBLookupComboBox>(this, pnlEdicaoRomaneio, QStringLiteral("ComboRomaneio"), {8, 20, 150, 21});
    ComboRomaneio->SetListSource(DS_RomaneiosNaoFaturados);
    ComboRomaneio->SetKeyField(QStringLiteral("NUMERO"));
    ComboRomaneio->SetListField(QStringLiteral("NUMERO;DATA;QTDE_PEDIDOS;OBSERVACAO"));
    ComboRomaneio->SetTabStop(true);
    ComboRomaneio->OnCloseUp = Method(this, &TF_Faturamento::ComboRomaneioPropertiesCloseUp);
    ComboRomaneio->OnEnter = Method(this, &TF_Faturamento::ComboRomaneioEnter);

    auto rotulo = [this](const char* nome, const char* texto, int l, int t) {
        auto* r = Make<TLabel>(this, pnlEdicaoRomaneio, QString::fromLatin1(nome));
        r->SetCaption(QString::fromUtf8(texto));
        r->SetLeft(l);
        r->SetTop(t);
    };
    rotulo("lblDataRomaneio", "Data Romaneio", 170, 4);
    deDataRomaneio = Make<TDBDateEdit>(this, pnlEdicaoRomaneio, QStringLiteral("deDataRomaneio"), {170, 20, 110, 21});
    deDataRomaneio->SetDataSource(DS_RomaneioTMP);
    deDataRomaneio->SetDataField(QStringLiteral("DATA"));
    rotulo("lblModalidadeFrete", "Modalidade Frete", 290, 4);
    dblkModalidadeFrete =
        Make<TDBLookupComboBox>(this, pnlEdicaoRomaneio, QStringLiteral("dblkModalidadeFrete"), {290, 20, 230, 21});
    dblkModalidadeFrete->SetDataSource(DS_RomaneioTMP);
    dblkModalidadeFrete->SetDataField(QStringLiteral("CODIGO_MODALIDADE_FRETE"));
    dblkModalidadeFrete->SetListSource(DS_ModalidadePadrao);
    dblkModalidadeFrete->SetKeyField(QStringLiteral("CODIGO_MODALIDADE_FRETE"));
    dblkModalidadeFrete->SetListField(QStringLiteral("DESCRICAO"));
    rotulo("lblDataSaida", "Data Saída", 530, 4);
    deDataSaida = Make<TDBDateEdit>(this, pnlEdicaoRomaneio, QStringLiteral("deDataSaida"), {530, 20, 110, 21});
    deDataSaida->SetDataSource(DS_RomaneioTMP);
    deDataSaida->SetDataField(QStringLiteral("DATA_SAIDA"));
    rotulo("lblLacre", "Lacre", 650, 4);
    dbeLacre = Make<TDBEdit>(this, pnlEdicaoRomaneio, QStringLiteral("dbeLacre"), {650, 20, 110, 21});
    dbeLacre->SetDataSource(DS_RomaneioTMP);
    dbeLacre->SetDataField(QStringLiteral("NUMERO_LACRE"));
    rotulo("lblHorarioLacre", "Horário Lacre", 770, 4);
    teHorarioLacre = Make<TDBEdit>(this, pnlEdicaoRomaneio, QStringLiteral("teHorarioLacre"), {770, 20, 80, 21});
    teHorarioLacre->SetDataSource(DS_RomaneioTMP);
    teHorarioLacre->SetDataField(QStringLiteral("HORARIO_LACRE"));
    rotulo("lblObservacoes", "Observações", 170, 46);
    mmObservacoes = Make<TDBMemo>(this, pnlEdicaoRomaneio, QStringLiteral("mmObservacoes"), {170, 62, 680, 44});
    mmObservacoes->SetDataSource(DS_RomaneioTMP);
    mmObservacoes->SetDataField(QStringLiteral("OBSERVACOES"));
    auto botao = [this](TSpeedButton*& b, TWinControl* pai, const char* nome, const char* caption, int l, int t,
                        int w) {
        b = Make<TSpeedButton>(this, pai, QString::fromLatin1(nome), {l, t, w, 26});
        b->SetCaption(QString::fromUtf8(caption));
        b->SetFlat(true);
    };
    botao(btnGravaRomaneio, pnlEdicaoRomaneio, "btnGravaRomaneio", "&Grava", 870, 18, 80);
    botao(btnCancelaRomaneio, pnlEdicaoRomaneio, "btnCancelaRomaneio", "&Cancela", 870, 50, 80);
    btnGravaRomaneio->OnClick = Method(this, &TF_Faturamento::btnGravaRomaneioClick);
    btnCancelaRomaneio->OnClick = Method(this, &TF_Faturamento::btnCancelaRomaneioClick);

    auto* barraPedidos = dynamic_cast<TPanel*>(FindComponent(QStringLiteral("pnlBotoesPedidosRomaneio")));
    auto* barraExpedidos = dynamic_cast<TPanel*>(FindComponent(QStringLiteral("pnlBotoesPedidosExpedidos")));
    botao(btnAdicionar, barraExpedidos, "btnAdicionar", "&Adicionar >>", 350, 2, 100);
    botao(btnRemover, barraPedidos, "btnRemover", "<< &Remover", 350, 2, 100);
    botao(btnOrdemUp, barraPedidos, "btnOrdemUp", "Subir", 454, 2, 56);
    botao(btnOrdemDown, barraPedidos, "btnOrdemDown", "Descer", 514, 2, 56);
    btnAdicionar->OnClick = Method(this, &TF_Faturamento::btnAdicionarClick);
    btnRemover->OnClick = Method(this, &TF_Faturamento::btnRemoverClick);
    btnOrdemUp->OnClick = Method(this, &TF_Faturamento::btnOrdemUpClick);
    btnOrdemDown->OnClick = Method(this, &TF_Faturamento::btnOrdemDownClick);

    // The two grids: the tick, the key and the columns the routines read.
    auto coluna = [](TcxGridDBTableView* v, const QString& prefixo, const char* campo, const char* titulo, int w,
                     bool visivel = true) {
        auto* c = v->CreateColumn(prefixo + QString::fromLatin1(campo));
        c->DataBinding()->SetFieldName(QString::fromLatin1(campo));
        c->SetCaption(QString::fromUtf8(titulo));
        c->SetWidth(w);
        c->Options()->SetEditing(false);
        c->SetVisible(visivel);
        return c;
    };
    for (TcxGridDBTableView* v : {viewPedidosExpedidos, viewRomaneio}) {
        const QString prefixo = v->Name();
        coluna(v, prefixo, "NUMERO_PEDIDO", "Número", 70);
        coluna(v, prefixo, "DATA_EMISSAO", "Emissão", 80);
        coluna(v, prefixo, "PESO_TOTAL_PEDIDO", "Peso", 90)
            ->SetPropertiesClass<TcxCurrencyEditProperties>()
            ->SetDisplayFormat(QStringLiteral("###,###,##0.000"));
        coluna(v, prefixo, "LOCAL_ENTREGA", "Local Entrega", 260);
        coluna(v, prefixo, "CODIGO_EMPRESA", "Empresa", 56);
        // Hidden, yet needed: ColetaPedidosSelecionados reads COMPOSICAO and QTDE_MARCHANT through
        // the view's columns. Without these two columns no order would be recognised as Marchant.
        coluna(v, prefixo, "COMPOSICAO", "Composição", 40, false);
        coluna(v, prefixo, "QTDE_MARCHANT", "Marchant", 40, false);
    }
    coluna(viewRomaneio, viewRomaneio->Name(), "ORDEM_CARREGAMENTO", "Ordem", 50);
    viewRomaneio->OptionsView()->SetFooter(true);
    TcxDataSummaryItems* rodape = viewRomaneio->DataController()->Summary()->FooterSummaryItems();
    TcxDataSummaryItem* peso = rodape->Add(viewRomaneio->GetColumnByFieldName(QStringLiteral("PESO_TOTAL_PEDIDO")), skSum,
                                           QStringLiteral("###,###,##0.000"));
    // The unit is added to the text already formatted, and an empty sum stays empty instead of
    // showing a lone KG.
    peso->OnGetText = [](TcxDataSummaryItem*, const Variant&, bool, QString& texto) {
        if (!texto.isEmpty()) texto += QStringLiteral(" KG");
    };
    TcxDataSummaryItem* quantos =
        rodape->Add(viewRomaneio->GetColumnByFieldName(QStringLiteral("NOME_CLIENTE")), skCount, QStringLiteral("0"));
    // The count stands under the customer name but counts SEQUENCIAL_PEDIDO, the order's key.
    quantos->SetFieldName(QStringLiteral("SEQUENCIAL_PEDIDO"));
    quantos->OnGetText = [](TcxDataSummaryItem*, const Variant&, bool, QString& texto) {
        // Zero shows nothing, while 3 shows "3 Pedidos".
        texto = texto == QLatin1String("0") ? QString() : texto + QStringLiteral(" Pedidos");
    };
    // Only the tick is edited in the grids.
    for (TcxGridDBTableView* v : {viewPedidosExpedidos, viewRomaneio})
        v->GetColumnByFieldName(QStringLiteral("SELECIONA"))->Options()->SetEditing(true);
}

// ======================================================== load-list tab routines

void TF_Faturamento::AbrePermissoesUsuario() {
    // Closed and opened again so that the rights are those of the current user at this moment.
    // btnGravaRomaneioClick reads ALTERAR_PEDIDOS from it right afterwards.
    Q_VerificaPermissao->Close();
    Q_VerificaPermissao->ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioAtual());
    Q_VerificaPermissao->Open();
}

// Goes from the order to its category and takes the cost object from there. An unknown order, one
// without a matching category and a category without cost object all give the same result, an
// empty text, which the caller must test before storing the value in a numeric field.
Variant TF_Faturamento::ObjetoCustoPedido(double sequencialPedido) {
    auto q = Consulta(QStringLiteral("SELECT /*PRG# 0231*/ C.CODIGO_OBJETO_CUSTO\n"
                                     "  FROM KALDO_VEN.PEDIDO P\n"
                                     "  JOIN KALDO_VEN.CATEGORIA_PEDIDO C\n"
                                     "    ON C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
                                     " WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"));
    q->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(sequencialPedido);
    q->Open();
    if (q->IsEmpty() || q->Fields()[0]->IsNull()) return Variant(QString());
    return q->Fields()[0]->Value();
}

// Returns how many orders are ticked and rebuilds the members btnAdicionarClick works with:
// IdentPedido gets the ticked keys, IdentMarchant those that are Marchant, and pedidoMarchant the
// latter as text for the question. With 10 (R, 1), 11 (R, 0) and 12 (V, 1) ticked it returns 3,
// qtde_marchant is 1 and pedidoMarchant is "10".
int TF_Faturamento::ColetaPedidosSelecionados() {
    qtde_marchant = 0;
    pedidoMarchant.clear();
    IdentPedido.clear();
    IdentMarchant.clear();
    int i = 0;
    for (const LinhaGrade& l : LinhasDaGrade(viewPedidosExpedidos, QStringLiteral("SEQUENCIAL_PEDIDO"),
                                             {"COMPOSICAO", "QTDE_MARCHANT"})) {
        if (!Marcada(l.marca)) continue;
        IdentPedido.push_back(Numero(l.chave));
        ++i;
        bool ok = false;
        // A Null or non-integer quantity leaves ok false, and the order is then treated as an
        // ordinary one. Both the composition R and a quantity above zero are needed to count as
        // Marchant.
        const int marchant = VarToStr(l.extras[1]).toInt(&ok);
        if (VarToStr(l.extras[0]) == QLatin1String("R") && ok && marchant > 0) {
            ++qtde_marchant;
            IdentMarchant.push_back(Numero(l.chave));
            if (!pedidoMarchant.isEmpty()) pedidoMarchant += QStringLiteral(", ");
            pedidoMarchant += FloatToStr(Numero(l.chave));
        }
    }
    return i;
}

int TF_Faturamento::ContaPedidosRomaneioSelecionados() {
    int n = 0;
    for (const LinhaGrade& l : LinhasDaGrade(viewRomaneio, QStringLiteral("SEQUENCIAL_PEDIDO")))
        if (Marcada(l.marca)) ++n;
    return n;
}

int TF_Faturamento::ContaMDFeSelecionados() {
    int n = 0;
    // The tick is compared as text, so a Null gives an empty string and counts as not ticked.
    // IsData is tested before the value because group rows have none.
    const int linhas = grdMDFeDBTableView1->ViewData()->RowCount();
    for (int i = 0; i < linhas; ++i) {
        TcxGridRow row = grdMDFeDBTableView1->ViewData()->Rows(i);
        if (row->IsData() && VarToStr(row->Values(DBTVSelecao->Index())) == QLatin1String("1")) ++n;
    }
    return n;
}

bool TF_Faturamento::ValidaClienteInadimplente(double codigoEmpresa, double codigoCliente) {
    // On success the user and date of the inclusion are left in two members, and the callers copy
    // them into inclusoesVerificadas_ straight away, since the next accepted customer overwrites
    // them. On a refusal the members still hold the previous customer's data, so they may be read
    // only after true.
    InclusaoRomaneio inclusao;
    if (!ValidaClienteInadimplenteRomaneio(this, codigoEmpresa, codigoCliente, inclusao)) return false;
    usuarioInclusaoRomaneio = inclusao.usuario;
    dataInclusaoRomaneio = inclusao.data;
    return true;
}

QString TF_Faturamento::ListaPedidosRomaneio() {
    // Gives the keys as "101,102", or an empty text when the buffer is closed or has no rows.
    // AtualizaPedidosExpedidos depends on that empty text to leave its filter out.
    TMemTable* t = Q_Pedido_RomaneioTMP;
    if (!t->Active() || t->IsEmpty()) return QString();
    QStringList chaves;
    t->DisableControls();
    // The walk moves the cursor, so the position is kept and put back; otherwise the grid would
    // end on another row and MoveOrdem, which works on the current one, would move the wrong
    // order.
    const int atual = t->RecNo();
    for (t->First(); !t->Eof(); t->Next())
        chaves << FloatToStr(t->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsFloat());
    t->SetRecNo(atual);
    t->EnableControls();
    return chaves.join(QLatin1Char(','));
}

// The kaldo:: prefix is needed: without it the name would resolve to this member and the call
// would recurse without end. The same holds for ValidaModalidadeFreteRomaneio and
// TransportadoraTerceira.
QString TF_Faturamento::MascaraPlaca(const QString& uf) { return kaldo::MascaraPlaca(uf); }

void TF_Faturamento::HabilitaEdicaoRomaneio(bool habilita) {
    // One switch for the whole editing area. Callers pass whether the order buffer has rows, so a
    // list without orders cannot be edited or released from here, and its header is not shown.
    for (TControl* c : std::initializer_list<TControl*>{btnGravaRomaneio, btnCancelaRomaneio, SpeedButton3,
                                                         SpeedButton7, SpeedButton8, b_transportadora, b_veiculo,
                                                         b_motorista, b_entregador, b_entregador2, DBText5, DBText4,
                                                         DBText6, DBText10, DBText13})
        c->SetEnabled(habilita);
    for (TWinControl* c : std::initializer_list<TWinControl*>{deDataRomaneio, deDataSaida, dblkModalidadeFrete,
                                                               dbeLacre, teHorarioLacre, mmObservacoes, cmbUF,
                                                               DBEdit1, DBEdit2, DBEdit7, DBEdit8, DBEdit9,
                                                               DBE_Entregador2}) {
        c->SetEnabled(habilita);
        c->SetColor(habilita ? clWindow : clMenu);
    }
    // With editing off, the tick of the list's orders cannot be changed either, so nothing new can
    // be marked for removal.
    viewRomaneio->OptionsData()->SetEditing(habilita);
    // Disabled, the header shows nothing (also while its buffer still holds
    // the last list's values, after the last order left or the tab changed):
    // its controls let go of the buffer, which keeps its data, and show it
    // again when enabled.
    for (FieldDataControl* c : std::initializer_list<FieldDataControl*>{
             deDataRomaneio, deDataSaida, dblkModalidadeFrete, dbeLacre, teHorarioLacre, mmObservacoes, cmbUF, DBEdit1,
             DBEdit2, DBEdit7, DBEdit8, DBEdit9, DBE_Entregador2, DBText5, DBText4, DBText6, DBText10, DBText13}) {
        TDataSource* fonte = habilita ? DS_RomaneioTMP : nullptr;
        // Q_RomaneioTMPAfterEdit gets here while the header buffer is being edited. Comparing
        // first means that controls already bound to the right source are not bound again in the
        // middle of that edit.
        if (c->DataSource() != fonte) c->SetDataSource(fonte);
    }
}

bool TF_Faturamento::ValidaModalidadeFreteRomaneio(double sequencialRomaneio) {
    return kaldo::ValidaModalidadeFreteRomaneio(sequencialRomaneio);
}

bool TF_Faturamento::TransportadoraTerceira(double sequencialTransportadora) {
    // The member transp_conhecimento_tr is handed to the shared routine, and Q_RomaneioBeforePost
    // looks at it after this call has returned true.
    return kaldo::TransportadoraTerceira(sequencialTransportadora, transp_conhecimento_tr);
}

bool TF_Faturamento::RomaneioOrdemTransferenciaAbate(double sequencialRomaneio) {
    // True means the caller has to stop: a transfer order points at this load list, and the user
    // has already been told why. Without such an order it returns false and shows nothing.
    auto q = Consulta(QStringLiteral("SELECT /*PRG# 0231*/ 1 FROM KALDO_PCP.ORDEM_TRANSFERENCIA O\n"
                                     " WHERE O.TRANSF_ROMANEIO = :SEQUENCIAL_ROMANEIO"));
    q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(sequencialRomaneio);
    q->Open();
    if (q->IsEmpty()) return false;
    MessageDlg(QStringLiteral("Operação Não Permitida, Romaneio Fechado Automaticamente através do processo Ordem de "
                              "Transferência Abate"),
               mtInformation, mbOKOnly);
    return true;
}

bool TF_Faturamento::cobrarFreteCliente(double sequencialRomaneio) {
    // One order with the flag is enough for the whole list: values 0, 1, 0 give a maximum of 1 and
    // the answer true. A list without orders gives Null, which Numero turns into 0, so false.
    const Variant v = BuscaValorCampo(QStringLiteral("KALDO_VEN.PEDIDO"), QStringLiteral("MAX(COALESCE(COBRAR_FRETE_VENDA, 0))"),
                                      QStringLiteral("SEQUENCIAL_ROMANEIO"), sequencialRomaneio);
    return Numero(v) > 0;
}

void TF_Faturamento::RecarregaRomaneioTemporario() {
    // edtRomaneio must show the wanted list before this is called, because RomaneioNovo decides
    // whether anything is loaded. For a new list the buffers are just reopened; for a stored one
    // the header is copied first and its orders after it.
    Q_RomaneioTMP->Close();
    Q_RomaneioTMP->Open();
    Q_Pedido_RomaneioTMP->Close();
    Q_Pedido_RomaneioTMP->Open();
    if (RomaneioNovo()) return;
    Q_BuscaRomaneio->Close();
    Q_BuscaRomaneio->Open();
    for (Q_BuscaRomaneio->First(); !Q_BuscaRomaneio->Eof(); Q_BuscaRomaneio->Next()) {
        Q_RomaneioTMP->Append();
        // Append has already run Q_RomaneioTMPNewRecord, which puts in the default freight mode.
        // The copy comes afterwards so that the stored value replaces that default.
        CopiaLinha(Q_BuscaRomaneio, Q_RomaneioTMP);
        Q_RomaneioTMP->Post();
    }
    Q_BuscaPedidosRomaneio->Close();
    // Opens after Q_BuscaRomaneio because its BeforeOpen takes the key from that query's
    // parameters.
    Q_BuscaPedidosRomaneio->Open();
    for (Q_BuscaPedidosRomaneio->First(); !Q_BuscaPedidosRomaneio->Eof(); Q_BuscaPedidosRomaneio->Next()) {
        Q_Pedido_RomaneioTMP->Append();
        CopiaLinha(Q_BuscaPedidosRomaneio, Q_Pedido_RomaneioTMP);
        Q_Pedido_RomaneioTMP->Post();
    }
    Q_Pedido_RomaneioTMP->First();
}

void TF_Faturamento::RenumeraOrdemCarregamento() {
    // Gives the rows the numbers 1 to n in the order the table walks them, closing gaps and
    // repeats: after the second of three orders is removed, 1 and 3 become 1 and 2. MoveOrdem
    // needs this gapless numbering, so it must run after rows are added or removed. It changes the
    // buffer and not the database.
    TMemTable* t = Q_Pedido_RomaneioTMP;
    if (!t->Active() || t->IsEmpty()) return;
    t->DisableControls();
    try {
        int ordem = 0;
        for (t->First(); !t->Eof(); t->Next()) {
            t->Edit();
            t->FieldByName(QStringLiteral("ORDEM_CARREGAMENTO"))->SetAsFloat(++ordem);
            t->Post();
        }
        t->First();
    } catch (...) {
        // Whatever fails in the loop, the controls are switched on again before the error goes up;
        // otherwise the grid would stop following the buffer.
        t->EnableControls();
        throw;
    }
    t->EnableControls();
}

// ============================================================== editor routines

bool TF_Faturamento::RomaneioNovo() const { return edtRomaneio->Text() == kNovo; }

void TF_Faturamento::ReabreListasRomaneio() {
    Q_ModalidadePadrao->Close();
    // The freight modes depend on the XML version in the parameters. When Q_Parametros is closed
    // an empty text is passed instead of reading a field from a closed dataset.
    Q_ModalidadePadrao->ParamByName(QStringLiteral("VERSAO_XML_NFE"))
        .SetAsString(Q_Parametros->Active() ? Q_Parametros->FieldByName(QStringLiteral("VERSAO_XML_NFE"))->AsString()
                                            : QString());
    Q_ModalidadePadrao->Open();
    Q_UF->Close();
    Q_UF->Open();
    // Emptied before refilling, or the states would appear again each time the lists are reopened.
    cmbUF->Items()->Clear();
    for (Q_UF->First(); !Q_UF->Eof(); Q_UF->Next()) cmbUF->Items()->Add(Q_UF->Fields()[0]->AsString());
    Q_UF->First();
}

void TF_Faturamento::AplicaMascaraPlaca() {
    // With Q_Empresa closed the country code is taken as 55, so the mask is applied. A company
    // with another code gets no mask and its plates are typed freely.
    const double pais = Q_Empresa->Active() ? Q_Empresa->FieldByName(QStringLiteral("CODIGO_PAIS"))->AsFloat() : 55;
    if (pais != 55) {
        DBEdit1->SetEditMask(QString());
        return;
    }
    // The state comes from the current row of the order buffer, not from the header. With the
    // buffer closed, MascaraPlaca receives an empty state.
    TField* uf = Q_Pedido_RomaneioTMP->Active() ? Q_Pedido_RomaneioTMP->FindField(QStringLiteral("UF_PLACA")) : nullptr;
    DBEdit1->SetEditMask(MascaraPlaca(uf ? uf->AsString() : QString()));
}

void TF_Faturamento::AtualizaPedidosExpedidos() {
    // Closing the query also drops the ticks, which exist in its cache alone. Run this after the
    // order buffer has changed: the orders in the buffer are the ones left out of the list.
    Q_PedidosExpedidos->Close();
    // The text is set anew each time because the replacement below consumes the marker. A text in
    // PedidosExpedidosSQL must therefore carry the marker too, as well as the CODIGO_EMPRESA
    // parameter. Parameters are bound after the text, since they come from it.
    Q_PedidosExpedidos->SQL().SetText(PedidosExpedidosSQL.isEmpty() ? QString::fromUtf8(sql::PedidosExpedidos)
                                                                    : PedidosExpedidosSQL);
    const QString lista = ListaPedidosRomaneio();
    if (!lista.isEmpty()) {
        // With orders in the buffer the marker gives way to the filter, and the keys go in as one
        // text such as "{101,102}". With none the marker stays, a plain SQL comment, and the
        // parameter must not be touched because the text does not have it.
        SubstituiNoSQL(*Q_PedidosExpedidos, QStringLiteral("/*FILTRO_ADICIONADOS*/"),
                       QString::fromLatin1(sql::FiltroAdicionados));
        Q_PedidosExpedidos->ParamByName(QStringLiteral("PEDIDOS_ADICIONADOS"))
            .SetAsString(QLatin1Char('{') + lista + QLatin1Char('}'));
    }
    Q_PedidosExpedidos->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(Numero(combo_empresas->KeyValue()));
    Q_PedidosExpedidos->Open();
}

void TF_Faturamento::RemovePedidosSemChave() {
    TMemTable* t = Q_Pedido_RomaneioTMP;
    if (!t->Active() || t->IsEmpty()) return;
    const int atual = t->RecNo();
    t->First();
    while (!t->Eof()) {
        // Delete leaves the cursor on the following row, so Next runs only when nothing was
        // deleted; calling it in both cases would skip a row after each deletion.
        if (t->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->IsNull()) t->Delete();
        else t->Next();
    }
    // The old position may lie beyond the end by now: from row 5 of 5, with two rows removed, the
    // cursor goes to row 3.
    if (!t->IsEmpty()) t->SetRecNo(std::min(atual, t->RecordCount()));
}

void TF_Faturamento::Q_RomaneiosNaoFaturadosBeforeOpen(TDataSet*) {
    // Without a chosen company Numero passes 0.
    Q_RomaneiosNaoFaturados->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(Numero(combo_empresas->KeyValue()));
}

void TF_Faturamento::Q_RomaneioTMPNewRecord(TDataSet*) {
    TField* m = Q_RomaneioTMP->FieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE"));
    // A mode already present is left alone. Otherwise the first row of the default modes is used,
    // after opening that list if nobody has yet; when it has no rows the field stays Null.
    if (!m->IsNull()) return;
    if (!Q_ModalidadePadrao->Active()) ReabreListasRomaneio();
    if (!Q_ModalidadePadrao->IsEmpty()) {
        Q_ModalidadePadrao->First();
        m->SetValue(Q_ModalidadePadrao->FieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE"))->Value());
    }
}

void TF_Faturamento::Q_RomaneioTMPAfterEdit(TDataSet*) {
    // Starting an edit of the header enables the area only while the list has orders, the same
    // condition the other routines use.
    HabilitaEdicaoRomaneio(Q_Pedido_RomaneioTMP->Active() && !Q_Pedido_RomaneioTMP->IsEmpty());
}

void TF_Faturamento::EmEdicaoRomaneioTMP() {
    // Edit is called only when the header is not already being edited or inserted, so callers can
    // use this before assigning fields without minding the state.
    if (Q_RomaneioTMP->State() != dsEdit && Q_RomaneioTMP->State() != dsInsert) Q_RomaneioTMP->Edit();
}

void TF_Faturamento::ComboRomaneioEnter(TObject*) { ComboRomaneio->SetDroppedDown(true); }

void TF_Faturamento::ComboRomaneioPropertiesCloseUp(TObject*) {
    if (!Q_RomaneiosNaoFaturados->Active()) return;
    const Variant chave = ComboRomaneio->KeyValue();
    // Puts the dataset on the picked list, since Q_BuscaRomaneio reads its key from the current
    // row. With no value in the combo the row that is already current is used.
    if (!VarIsNull(chave)) Q_RomaneiosNaoFaturados->Locate(QStringLiteral("NUMERO"), chave);
    lblNumeroRomaneio->SetCaption(QStringLiteral("&Romaneio"));
    // Must come before RecarregaRomaneioTemporario, which asks RomaneioNovo and would load nothing
    // while the box still says kNovo.
    edtRomaneio->SetText(Q_RomaneiosNaoFaturados->FieldByName(QStringLiteral("NUMERO"))->AsString());
    // The customer checks remembered so far belong to the list edited before, so they must not
    // spare this one its own checks.
    inclusoesVerificadas_.clear();
    RecarregaRomaneioTemporario();
    // Comes after the reload because the orders left out are read from the buffer.
    AtualizaPedidosExpedidos();
    HabilitaEdicaoRomaneio(!Q_Pedido_RomaneioTMP->IsEmpty());
}

// ================================================================ adding orders

void TF_Faturamento::btnAdicionarClick(TObject*) {
    // Adds the ticked orders in three stages: the Marchant rules, the header for a new list, then
    // the orders one by one. Abort raises a silent exception, so the checks at the top leave
    // before anything has been added.
    clausula_in.clear();
    const int selecionados = ColetaPedidosSelecionados();
    if (selecionados == 0) {
        MessageDlg(QStringLiteral("Não foi selecionado nenhum pedido para adicionar o Romaneio."), mtWarning, mbOKOnly);
        Abort();
    }
    // True for a Marchant order ticked alone, the case in which it may enter a list. Ticked
    // together with others, the Marchant orders are named in the question and skipped: with 10
    // (Marchant) and 12 ticked, a yes adds 12 only.
    const bool soUmMarchant = qtde_marchant == 1 && selecionados == 1;
    if (qtde_marchant > 0 && !soUmMarchant &&
        MessageDlg(QStringLiteral("É necessário criar um Romaneio para cada Pedido de Representante do tipo Marchant. "
                                  "Ao continuar, os pedidos ") +
                       pedidoMarchant + QStringLiteral(" não serão incluidos no romaneio. Deseja Continuar?"),
                   mtConfirmation, mbYesNo) != mrYes)
        Abort();
    // Cancelling and releasing close both buffers, so the first addition after either finds them
    // closed.
    if (!Q_RomaneioTMP->Active()) Q_RomaneioTMP->Open();
    if (!Q_Pedido_RomaneioTMP->Active()) Q_Pedido_RomaneioTMP->Open();
    // A carcass buyer's order goes alone into its load list.
    if (soUmMarchant && !Q_Pedido_RomaneioTMP->IsEmpty()) {
        MessageDlg(QStringLiteral("É necessário criar um Romaneio para cada Pedido de Representante do tipo Marchant."),
                   mtWarning, mbOKOnly);
        Abort();
    }
    const auto ehMarchant = [this](double chave) {
        return std::find(IdentMarchant.begin(), IdentMarchant.end(), chave) != IdentMarchant.end();
    };
    // Marchant orders are passed over unless one was ticked alone. The same test serves the choice
    // of the order that founds the header and the loop that adds the orders, so the two must not
    // differ.
    const auto pula = [&](double chave) { return !soUmMarchant && ehMarchant(chave); };
    ordem = 1;
    sequencial_romaneio.clear();
    codigo_empresa = 0;

    // A new list gets its header once. Later additions find the row and keep its number, also
    // after the last order was removed, because removing orders leaves the header in the buffer.
    if (RomaneioNovo() && Q_RomaneioTMP->IsEmpty()) {
        // The header comes from the first order that goes in (the current
        // row could be one the user did not tick, even of another company).
        for (double chave : IdentPedido)
            if (!pula(chave) && Q_PedidosExpedidos->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), chave)) break;
        TField* modalidade = Q_PedidosExpedidos->FieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE"));
        const double empresaPedido = Q_PedidosExpedidos->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat();
        QString frete = modalidade->AsString();
        // An order without freight mode takes the default of its own company, and "0" when the
        // company has no default row.
        if (modalidade->IsNull()) {
            auto q = Consulta(QString::fromLatin1(sql::FretePadrao));
            q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(empresaPedido);
            q->Open();
            frete = q->IsEmpty() ? QStringLiteral("0") : q->Fields()[0]->AsString();
        }
        const double pedido = Q_PedidosExpedidos->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsFloat();
        Q_RomaneioTMP->Append();
        // The number is taken from the sequence now, not at release, so that the screen can show
        // it. A list that is cancelled afterwards leaves its number unused.
        Q_RomaneioTMP->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))
            ->SetAsFloat(ProximoSequencial(QStringLiteral("Kaldo_Ven.SQ_Romaneio")));
        Q_RomaneioTMP->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsFloat(empresaPedido);
        Q_RomaneioTMP->FieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA"))
            ->SetValue(Q_PedidosExpedidos->FieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA"))->Value());
        Q_RomaneioTMP->FieldByName(QStringLiteral("DATA"))->SetAsDateTime(DataHoraServidor());
        Q_RomaneioTMP->FieldByName(QStringLiteral("DATA_SAIDA"))
            ->SetValue(Q_PedidosExpedidos->FieldByName(QStringLiteral("DATA_EMISSAO"))->Value());
        Q_RomaneioTMP->FieldByName(QStringLiteral("USUARIO_VISTO"))->SetAsString(UsuarioAtual());
        Q_RomaneioTMP->FieldByName(QStringLiteral("FRETE"))->SetAsString(frete);
        const Variant objeto = ObjetoCustoPedido(pedido);
        // ObjetoCustoPedido returns an empty text when there is nothing, which must not reach this
        // numeric field; the field then stays Null and is bound as Null at release.
        if (!VarToStr(objeto).isEmpty()) Q_RomaneioTMP->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->SetValue(objeto);
        Q_RomaneioTMP->Post();
        lblNumeroRomaneio->SetCaption(QStringLiteral("&Romaneio  - ") +
                                      Q_RomaneioTMP->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsString());
    }
    sequencial_romaneio = Q_RomaneioTMP->IsEmpty()
                              ? QString()
                              : FloatToStr(Q_RomaneioTMP->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsFloat());
    {
        // Numbering goes on from what the database holds for this list. Orders that so far exist
        // only in the buffer are not seen by this query, which is why the buffer is renumbered at
        // the end.
        auto q = Consulta(QString::fromLatin1(sql::MaiorOrdem));
        q->ParamByName(QStringLiteral("Sequencial_Romaneio")).SetAsFloat(sequencial_romaneio.toDouble());
        q->Open();
        ordem_carregamento = static_cast<int>(q->Fields()[0]->AsInteger());
    }

    // Decides when the database changes. Orders added to a stored list are linked right here, one
    // statement each and without opening a transaction; those of a new list stay in the buffer
    // until btnGravaRomaneioClick. Cancelling therefore does not undo additions to a stored list.
    const bool existente = !RomaneioNovo();
    TDatabase* db = DatabaseByName(QStringLiteral("Data_Base"));
    // The keys are collected first, since the loop moves the cursor of the dataset under the grid.
    std::vector<double> marcados;
    for (const LinhaGrade& l : LinhasDaGrade(viewPedidosExpedidos, QStringLiteral("SEQUENCIAL_PEDIDO")))
        if (Marcada(l.marca)) marcados.push_back(Numero(l.chave));
    for (double chave : marcados) {
        // CopiaLinha and the customer check read the current row, so the order must be found
        // first. A key that is no longer there is skipped.
        if (!Q_PedidosExpedidos->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), chave)) continue;
        if (pula(chave)) continue;
        if (existente) {
            // The customer is checked before its order is linked.
            if (!ValidaClienteInadimplente(Q_PedidosExpedidos->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat(),
                                           Q_PedidosExpedidos->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->AsFloat()))
                continue;
            // Kept by order so that the release can reuse this user and date instead of checking
            // the same customer again.
            inclusoesVerificadas_[chave] = InclusaoRomaneio{usuarioInclusaoRomaneio, dataInclusaoRomaneio};
        }
        ++ordem_carregamento;
        Q_Pedido_RomaneioTMP->Append();
        CopiaLinha(Q_PedidosExpedidos, Q_Pedido_RomaneioTMP);
        Q_Pedido_RomaneioTMP->FieldByName(QStringLiteral("ORDEM_CARREGAMENTO"))->SetAsFloat(ordem_carregamento);
        // The copied row brings its tick along. Left at 1, the order would appear in the list
        // already marked for removal.
        Q_Pedido_RomaneioTMP->FieldByName(QStringLiteral("SELECIONA"))->SetAsInteger(0);
        Q_Pedido_RomaneioTMP->Post();
        if (!existente) continue;
        try {
            TParams p;
            p.CreateParam(ftFloat, QStringLiteral("sequencial_romaneio"), ptInput).SetAsFloat(edtRomaneio->Text().toDouble());
            p.CreateParam(ftString, QStringLiteral("usuario_inclusao_romaneio"), ptInput).SetAsString(usuarioInclusaoRomaneio);
            p.CreateParam(ftDateTime, QStringLiteral("data_inclusao_romaneio"), ptInput).SetAsDateTime(dataInclusaoRomaneio);
            p.CreateParam(ftFloat, QStringLiteral("ordem_carregamento"), ptInput).SetAsFloat(ordem_carregamento);
            p.CreateParam(ftFloat, QStringLiteral("sequencial_pedido"), ptInput).SetAsFloat(chave);
            // No row updated means the order could not be linked because another list took it in
            // the meantime. The row just posted is still the current one, so Delete takes out
            // exactly this order, and its remembered check goes too.
            if (db->Execute(QString::fromLatin1(sql::VinculaPedido), &p) == 0) {
                Q_Pedido_RomaneioTMP->Delete();
                inclusoesVerificadas_.erase(chave);
                MessageDlg(QStringLiteral("O pedido ") + FloatToStr(chave) +
                               QStringLiteral(" já foi incluído em outro romaneio e não será adicionado."),
                           mtWarning, mbOKOnly);
            }
        } catch (const EAbort&) {
            // An abort is passed on to end the whole action. This handler has to stand before the
            // general one, which would otherwise catch the abort as well and show it as an error.
            throw;
        } catch (const Exception& e) {
            // A database error costs this order alone: it leaves the buffer, the message is shown
            // and the loop goes on with the next.
            Q_Pedido_RomaneioTMP->Delete();
            inclusoesVerificadas_.erase(chave);
            MessageDlg(e.Message(), mtWarning, mbOKOnly);
        }
    }
    // Until here numbers can repeat or have gaps: orders put into a new list in a second round may
    // start from 1 again, and a refused order leaves its number empty. MoveOrdem needs 1 to n.
    RenumeraOrdemCarregamento();
    RemovePedidosSemChave();
    // Opened again because the combo shows the number of orders in each list, which has just
    // changed for a stored one.
    Q_RomaneiosNaoFaturados->Close();
    Q_RomaneiosNaoFaturados->Open();
    AtualizaPedidosExpedidos();
    HabilitaEdicaoRomaneio(!Q_Pedido_RomaneioTMP->IsEmpty());
}

// ============================================================== removing orders

void TF_Faturamento::btnRemoverClick(TObject*) {
    if (ContaPedidosRomaneioSelecionados() == 0) {
        MessageDlg(QStringLiteral("Não foi selecionado um pedido para remover do Romaneio."), mtWarning, mbOKOnly);
        Abort();
    }
    // Keys are copied before anything is deleted, as each deletion changes the rows the view
    // shows.
    std::vector<double> marcados;
    for (const LinhaGrade& l : LinhasDaGrade(viewRomaneio, QStringLiteral("SEQUENCIAL_PEDIDO")))
        if (Marcada(l.marca)) marcados.push_back(Numero(l.chave));
    TDatabase* db = DatabaseByName(QStringLiteral("Data_Base"));
    // Goes from the last displayed row to the first, finding each order by key and not by
    // position.
    for (auto it = marcados.rbegin(); it != marcados.rend(); ++it) {
        if (!Q_Pedido_RomaneioTMP->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), *it)) continue;
        // In a stored list the order is unlinked in the database at once, without a transaction
        // opened here, so cancelling later does not bring it back. In a new list there is nothing
        // to unlink yet.
        if (!RomaneioNovo()) {
            try {
                TParams p;
                p.CreateParam(ftFloat, QStringLiteral("sequencial_pedido"), ptInput).SetAsFloat(*it);
                db->Execute(QString::fromLatin1(sql::DesvinculaPedido), &p);
            } catch (const EAbort&) {
                throw;
            } catch (const Exception& e) {
                MessageDlg(e.Message(), mtWarning, mbOKOnly);
            }
        }
        // If the order is added again later, its customer is checked again.
        inclusoesVerificadas_.erase(*it);
        Q_Pedido_RomaneioTMP->Delete();
    }
    RenumeraOrdemCarregamento();
    Q_RomaneiosNaoFaturados->Close();
    Q_RomaneiosNaoFaturados->Open();
    AtualizaPedidosExpedidos();
    // Once the last order is gone, editing is switched off. The header keeps its data in the
    // buffer, so the next addition to a new list carries on with the same number.
    HabilitaEdicaoRomaneio(!Q_Pedido_RomaneioTMP->IsEmpty());
}

// ================================================================ loading order

void TF_Faturamento::MoveOrdem(int passo) {
    // Swaps the current order with its neighbour in the loading order: with passo -1 an order at 3
    // gets 2, and the one at 2 gets 3. Nothing but the buffer changes; the new positions are sent
    // to the database at release.
    TMemTable* t = Q_Pedido_RomaneioTMP;
    if (!t->Active() || t->RecordCount() <= 1) return;
    const int o = static_cast<int>(t->FieldByName(QStringLiteral("ORDEM_CARREGAMENTO"))->AsInteger());
    const int destino = o + passo;
    // The first order cannot go up nor the last one down; the click is ignored. Using the row
    // count as upper limit is right only while the numbers run from 1 to n.
    if (destino < 1 || destino > t->RecordCount()) return;
    // Read before the first Locate moves the cursor away from the order being moved.
    const double chave = t->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsFloat();
    t->DisableControls();
    try {
        if (t->Locate(QStringLiteral("ORDEM_CARREGAMENTO"), destino)) {
            t->Edit();
            t->FieldByName(QStringLiteral("ORDEM_CARREGAMENTO"))->SetAsFloat(o);
            t->Post();
        }
        // Found by key because at this point two rows carry the same number: the neighbour has
        // just received o, and this order still has it.
        t->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), chave);
        t->Edit();
        t->FieldByName(QStringLiteral("ORDEM_CARREGAMENTO"))->SetAsFloat(destino);
        t->Post();
        // Leaves the moved order as the current row, so clicking again moves the same one further.
        t->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), chave);
    } catch (...) {
        t->EnableControls();
        throw;
    }
    t->EnableControls();
}

void TF_Faturamento::btnOrdemUpClick(TObject*) { MoveOrdem(-1); }

void TF_Faturamento::btnOrdemDownClick(TObject*) { MoveOrdem(1); }

// ======================================================== cancelling, releasing

void TF_Faturamento::btnCancelaRomaneioClick(TObject*) {
    if (MessageDlg(QStringLiteral("Deseja cancelar a liberação do Romaneio?"), mtConfirmation, mbYesNo) != mrYes)
        return;
    // Both buffers are closed before the list of expedited orders is refreshed below: with them
    // closed no order is filtered out, and those that were only gathered here appear again. Links
    // already made in a stored list are not undone.
    Q_RomaneioTMP->Close();
    Q_Pedido_RomaneioTMP->Close();
    inclusoesVerificadas_.clear();
    lblNumeroRomaneio->SetCaption(QStringLiteral("&Romaneio"));
    edtRomaneio->SetText(kNovo);
    HabilitaEdicaoRomaneio(false);
    AtualizaPedidosExpedidos();
}

// Writes the list in one transaction: the header if new, the link of each accepted order, then the
// checks of freight mode, SEFAZ and loading order settings, and last the update of the header. The
// checks come after the links because they are given just the number of the list.
void TF_Faturamento::btnGravaRomaneioClick(TObject*) {
    if (!Q_Pedido_RomaneioTMP->Active() || Q_Pedido_RomaneioTMP->IsEmpty()) {
        MessageDlg(QStringLiteral("Não há pedidos selecionados."), mtWarning, mbOKOnly);
        Abort();
    }
    if (MessageDlg(QStringLiteral("Deseja liberar o Romaneio para o Faturamento?"), mtConfirmation, mbYesNo) != mrYes)
        return;
    // Values typed in the header but not yet posted are stored in the buffer first, as the rest of
    // the method reads them from there.
    if (Q_RomaneioTMP->State() == dsEdit || Q_RomaneioTMP->State() == dsInsert) Q_RomaneioTMP->Post();
    TDatabase* db = DatabaseByName(QStringLiteral("Data_Base"));
    Q_RomaneioTMP->DisableControls();
    Q_Pedido_RomaneioTMP->DisableControls();
    // Switches the controls of both buffers on again on whichever way the method is left,
    // including the aborts inside the transaction. The test avoids enabling a dataset that is not
    // disabled.
    struct Reativa {
        TDataSet *a, *b;
        ~Reativa() {
            if (a->ControlsDisabled()) a->EnableControls();
            if (b->ControlsDisabled()) b->EnableControls();
        }
    } reativa{Q_RomaneioTMP, Q_Pedido_RomaneioTMP};
    // A transaction already open is joined, and is then committed or rolled back together with
    // this work. From here to Commit, an error or an Abort ends in the handler below, which takes
    // back the header, the links and the new order.
    if (!db->InTransaction()) db->StartTransaction();
    try {
        auto campo = [this](const char* nome) { return Q_RomaneioTMP->FieldByName(QString::fromLatin1(nome)); };
        sequencial_romaneio = FloatToStr(campo("SEQUENCIAL_ROMANEIO")->AsFloat());
        const double romaneio = campo("SEQUENCIAL_ROMANEIO")->AsFloat();
        // The header is inserted before the loop, since the orders are linked to its number. A
        // stored list already has its row and skips this.
        if (RomaneioNovo()) {
            AbrePermissoesUsuario();
            const bool completo = !Q_VerificaPermissao->IsEmpty() &&
                                  Q_VerificaPermissao->FieldByName(QStringLiteral("ALTERAR_PEDIDOS"))->AsInteger() == 1;
            TParams p;
            p.CreateParam(ftFloat, QStringLiteral("Sequencial_Romaneio"), ptInput).SetAsFloat(romaneio);
            Liga(p, QStringLiteral("Codigo_Empresa"), campo("CODIGO_EMPRESA"), ftFloat);
            Liga(p, QStringLiteral("Data_Saida"), campo("DATA_SAIDA"), ftDateTime);
            Liga(p, QStringLiteral("Sequencial_Regiao_Venda"), campo("SEQUENCIAL_REGIAO_VENDA"), ftFloat);
            p.CreateParam(ftString, QStringLiteral("Usuario_Visto"), ptInput).SetAsString(UsuarioAtual());
            // The founding order's cost object, kept in the header since it was added.
            Liga(p, QStringLiteral("codigo_objeto_custo"), campo("CODIGO_OBJETO_CUSTO"), ftFloat);
            // Users without ALTERAR_PEDIDOS at 1, or without a permission row, insert only the
            // basic columns. The others also insert date, freight mode, seal, notes, plate,
            // carrier, vehicle and staff.
            if (!completo) {
                Liga(p, QStringLiteral("frete"), campo("FRETE"), ftFloat);
                db->Execute(QString::fromLatin1(sql::InsereRomaneio), &p);
            } else {
                Liga(p, QStringLiteral("Data"), campo("DATA"), ftDateTime);
                Liga(p, QStringLiteral("codigo_modalidade_frete"), campo("CODIGO_MODALIDADE_FRETE"), ftFloat);
                Liga(p, QStringLiteral("frete"), campo("FRETE"), ftString);
                Liga(p, QStringLiteral("numero_lacre"), campo("NUMERO_LACRE"), ftString);
                Liga(p, QStringLiteral("horario_lacre"), campo("HORARIO_LACRE"), ftDateTime);
                Liga(p, QStringLiteral("observacoes"), campo("OBSERVACOES"), ftString);
                Liga(p, QStringLiteral("uf_placa"), campo("UF_PLACA"), ftString);
                Liga(p, QStringLiteral("placa_veiculo"), campo("PLACA_VEICULO"), ftString);
                for (const char* c : {"SEQUENCIAL_TRANSPORTADORA", "CODIGO_VEICULO", "CODIGO_MOTORISTA",
                                      "CODIGO_ENTREGADOR", "CODIGO_ENTREGADOR2"})
                    Liga(p, QString::fromLatin1(c).toLower(), campo(c), ftFloat);
                db->Execute(QString::fromLatin1(sql::InsereRomaneioCompleto), &p);
            }
            lblNumeroRomaneio->SetCaption(QStringLiteral("&Romaneio  - ") + sequencial_romaneio);
        }

        // Every order of the buffer, in loading order: the customer checked
        // (once per order and editing), then linked while still free.
        TMemTable* t = Q_Pedido_RomaneioTMP;
        for (t->First(); !t->Eof(); t->Next()) {
            const double pedido = t->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsFloat();
            InclusaoRomaneio inclusao;
            // Found here are orders checked while being added to a stored list, or in an earlier
            // attempt to release. They keep the user and date recorded then, and the customer is
            // not checked a second time.
            if (auto it = inclusoesVerificadas_.find(pedido); it != inclusoesVerificadas_.end()) {
                inclusao = it->second;
            } else if (ValidaClienteInadimplente(t->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat(),
                                                 t->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->AsFloat())) {
                inclusao = InclusaoRomaneio{usuarioInclusaoRomaneio, dataInclusaoRomaneio};
                // The map is not cleared when the release fails, so a customer accepted now is not
                // checked again at the next try.
                inclusoesVerificadas_[pedido] = inclusao;
            } else {
                // Refused: an order this list already held leaves it.
                TParams p;
                p.CreateParam(ftFloat, QStringLiteral("sequencial_pedido"), ptInput).SetAsFloat(pedido);
                p.CreateParam(ftFloat, QStringLiteral("sequencial_romaneio"), ptInput).SetAsFloat(romaneio);
                // The added condition limits the statement to this list, so an order that
                // meanwhile belongs to another one is left there. It is appended as text, so
                // DesvinculaPedido must end inside its WHERE clause.
                db->Execute(QString::fromLatin1(sql::DesvinculaPedido) +
                                QStringLiteral("\n  and sequencial_romaneio = :sequencial_romaneio"),
                            &p);
                continue;
            }
            TParams p;
            p.CreateParam(ftFloat, QStringLiteral("sequencial_romaneio"), ptInput).SetAsFloat(romaneio);
            p.CreateParam(ftString, QStringLiteral("usuario_inclusao_romaneio"), ptInput).SetAsString(inclusao.usuario);
            p.CreateParam(ftDateTime, QStringLiteral("data_inclusao_romaneio"), ptInput).SetAsDateTime(inclusao.data);
            p.CreateParam(ftFloat, QStringLiteral("ordem_carregamento"), ptInput)
                .SetAsFloat(t->FieldByName(QStringLiteral("ORDEM_CARREGAMENTO"))->AsFloat());
            p.CreateParam(ftFloat, QStringLiteral("sequencial_pedido"), ptInput).SetAsFloat(pedido);
            // No row updated: the order belongs to another list by now. The user is told and the
            // release goes on with the remaining orders.
            if (db->Execute(QString::fromLatin1(sql::VinculaPedido), &p) == 0)
                MessageDlg(QStringLiteral("O pedido ") + FloatToStr(pedido) +
                               QStringLiteral(" já foi incluído em outro romaneio e não será adicionado."),
                           mtWarning, mbOKOnly);
        }
        // Every order refused by the customer check: the load list is still
        // released, expedited and without orders.
        if (!ValidaModalidadeFreteRomaneio(romaneio)) Abort();
        {
            // Asks about the customers at SEFAZ. A blocked customer stops the release. Orders that
            // could not be consulted need a yes from the user and then a true from
            // validarPedidosSemConsulta. Each Abort here also takes back the links made above. The
            // form is freed at the end of the block.
            std::unique_ptr<TF_ExpedicaoNovoConsultaClienteSefaz, TFormFree> gate(
                CreateForm<TF_ExpedicaoNovoConsultaClienteSefaz>(this));
            gate->gerenciaConsultaClienteSefaz(romaneio);
            if (gate->bloqueado) {
                MessageDlg(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! O Romaneio (") + sequencial_romaneio +
                               QStringLiteral(") possui Cliente(s) Bloqueado(s). ") + QLatin1Char('\r') + gate->sMsg,
                           mtError, mbOKOnly);
                Abort();
            }
            if (gate->qtdeNaoConsultado > 0) {
                if (MessageDlg(QStringLiteral("Existem pedidos que não puderam ser consultados na Sefaz. Deseja "
                                              "Liberar o Romaneio para Expedição?"),
                               mtConfirmation, mbYesNo) != mrYes)
                    Abort();
                if (!gate->validarPedidosSemConsulta()) Abort();
            }
        }
        {
            // The load list's own company (under "<Todas>" the combo has none).
            auto q = Consulta(QString::fromLatin1(sql::UtilizaOrdemEntrega));
            q->ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(campo("CODIGO_EMPRESA")->AsFloat());
            q->Open();
            // Without a settings row for the company there is no telling which loading order
            // applies, so the release stops instead of assuming one.
            if (q->IsEmpty()) {
                MessageDlg(QStringLiteral("É necessário configurar o tipo da ordem do romaneio \rno programa de "
                                          "parâmetros de vendas. "),
                           mtWarning, mbOKOnly);
                Abort();
            }
            // Runs after the loop because it works on the list by number and needs the loading
            // order that the loop has just stored.
            if (q->Fields()[0]->AsInteger() == 1) {
                Q_Inverte_Ordem->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(romaneio);
                Q_Inverte_Ordem->ExecSQL();
            }
        }
        // This query is kept by the form and its parameters outlive a release. Hence a field
        // without value must clear its parameter explicitly; otherwise the seal or plate of the
        // list released before would be written into this one.
        TParams& a = Q_AtualizaRomaneio->Params();
        auto liga = [&](const char* nome, TFieldType tipo) {
            TField* f = campo(nome);
            TParam& par = a.ParamByName(QString::fromLatin1(nome));
            if (f->IsNull() || (tipo == ftString && f->AsString().isEmpty())) par.Clear();
            else if (tipo == ftFloat) par.SetAsFloat(f->AsFloat());
            else if (tipo == ftDateTime) par.SetAsDateTime(f->AsDateTime());
            else par.SetAsString(f->AsString());
        };
        for (const char* c : {"DATA", "DATA_SAIDA", "HORARIO_LACRE"}) liga(c, ftDateTime);
        for (const char* c : {"CODIGO_MODALIDADE_FRETE", "SEQUENCIAL_TRANSPORTADORA", "CODIGO_VEICULO",
                              "CODIGO_MOTORISTA", "CODIGO_ENTREGADOR", "CODIGO_ENTREGADOR2"})
            liga(c, ftFloat);
        for (const char* c : {"NUMERO_LACRE", "OBSERVACOES", "PLACA_VEICULO", "UF_PLACA"}) liga(c, ftString);
        a.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(romaneio);
        Q_AtualizaRomaneio->ExecSQL();
        db->Commit();
    } catch (...) {
        // The buffers and the text in edtRomaneio are left as they were, so the user can correct
        // the cause and release again; a new list is then inserted with the same number, since the
        // rollback removed its row. The error itself is passed on.
        HabilitaEdicaoRomaneio(true);
        if (db->InTransaction()) db->Rollback();
        throw;
    }
    pgcRomaneio->SetActivePageIndex(0);
    // The buffers close after the commit and before the refresh below, so that no filter is built
    // from the list just released. Setting the box back to kNovo makes the next addition start a
    // new list with a new number.
    Q_RomaneioTMP->Close();
    Q_Pedido_RomaneioTMP->Close();
    inclusoesVerificadas_.clear();
    AtualizaPedidosExpedidos();
    Q_RomaneiosNaoFaturados->Close();
    Q_RomaneiosNaoFaturados->Open();
    lblNumeroRomaneio->SetCaption(QStringLiteral("&Romaneio"));
    edtRomaneio->SetText(kNovo);
    HabilitaEdicaoRomaneio(false);
}

// ============================================================ load-list saving

TForm* TF_Faturamento::DetalheRomaneio() const {
    // Looks the detail screen up by name among the open forms, so this code needs no reference to
    // its class. Null means that it does not exist at the moment, which the save rules read as a
    // save that does not come from it.
    for (int i = 0; i < Screen->FormCount(); ++i)
        if (Screen->Forms(i)->Name() == QLatin1String("F_Faturamento_Detalhe_Romaneio")) return Screen->Forms(i);
    return nullptr;
}

void TF_Faturamento::FocaNoDetalhe(const QString& controle) const {
    // Does nothing when the detail screen is not there, has no control of that name or cannot give
    // it the focus, so callers may use it without checks before they abort.
    if (TForm* d = DetalheRomaneio())
        if (auto* c = dynamic_cast<TWinControl*>(d->FindComponent(controle)); c && c->CanFocus()) c->SetFocus();
}

// Checks run in sequence, and the first one that fails shows its message and aborts, which cancels
// the Post. Some steps also write: the operation type and the delivery sector may be changed here.
// Rules 1 and 2 stand before the early return for ticks, so they apply to those posts as well.
void TF_Faturamento::Q_RomaneioBeforePost(TDataSet*) {
    TQuery* r = Q_Romaneio;
    auto campo = [r](const char* nome) { return r->FieldByName(QString::fromLatin1(nome)); };
    // Does not return, because Abort raises. The code after a call relies on that, for instance
    // when it reads a query's first row after refusing an empty result.
    auto recusa = [](const QString& texto, TMsgDlgType tipo = mtWarning) {
        MessageDlg(texto, tipo, mbOKOnly);
        Abort();
    };
    TForm* detalhe = DetalheRomaneio();
    const double modalidade = campo("CODIGO_MODALIDADE_FRETE")->AsFloat();
    // For modes 2 and 9 the rules on carrier, weighing, CT-e order, driver and deliverers are
    // skipped and the delivery sector is cleared. An empty mode reads as 0 and so counts as
    // transport.
    const bool comTransporte = modalidade != 2 && modalidade != 9;
    const double romaneio = campo("SEQUENCIAL_ROMANEIO")->AsFloat();

    // 1. A seal typed in freight mode needs the freight closed first.
    if (grava_romaneio && frete) {
        TField* lacre = campo("NUMERO_LACRE");
        // Concerns a seal that was changed and is not blank. From nothing to "A1" without a
        // releasing user is refused; saving again with "A1" untouched passes, and so does erasing
        // it.
        if (VarToStr(lacre->OldValue()) != lacre->AsString() && !lacre->AsString().isEmpty() &&
            campo("USUARIO_LIBERACAO_FATURAMENTO")->AsString().isEmpty())
            recusa(QStringLiteral("Atenção! É Necessário fazer o Encerramento do Frete, caso informado o número do "
                                  "lacre!"));
    }
    // 2. The carrier operation type of the multi CT-e integration.
    if (detalhe && grava_romaneio) {
        const bool multiCTe =
            Q_Parametros->Active() && Q_Parametros->FieldByName(QStringLiteral("ATIVAR_INTEGRACAO_MULTI_CTE"))->AsInteger() == 1;
        TField* operacao = campo("ID_TIPO_OPERACAO_TRANSP");
        // With the integration off, or the parameters not open, a type left in the record is
        // wiped. With it on, a Null reads as 0 and is refused like any other value that is not
        // positive.
        if (!multiCTe) operacao->Clear();
        else if (operacao->AsFloat() <= 0)
            recusa(QStringLiteral("Operação não permitida! É obrigatório informar o Tipo Operação. Por favor verifique."),
                   mtError);
    }
    // 3. A tick of the document selection is no save.
    if (!marcaInalterada_) return;
    // 4. Rules of a save from the detail screen.
    if (detalhe) {
        if (grava_romaneio) {
            TField* lacre = campo("NUMERO_LACRE");
            // Applies when the seal is entered for the first time; replacing one already stored
            // does not run this query. A single order of the list with EXPEDIDO at 0 or Null is
            // enough to refuse.
            if (VarToStr(lacre->OldValue()).isEmpty() && !lacre->AsString().isEmpty()) {
                auto q = Consulta(QStringLiteral("SELECT 1 FROM KALDO_VEN.PEDIDO P WHERE P.SEQUENCIAL_ROMANEIO = "
                                                 ":SEQUENCIAL_ROMANEIO AND COALESCE(P.EXPEDIDO, 0) = 0"));
                q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(romaneio);
                q->Open();
                if (!q->IsEmpty()) {
                    Application->MessageBox(QStringLiteral("Não é permitido gravar o número do lacre no romaneio, "
                                                           "pois existem pedidos que não foram encerrados na "
                                                           "Expedição. Por favor, verifique!"),
                                            QStringLiteral(".:: Advertência ::."), MB_OK | MB_ICONWARNING);
                    FocaNoDetalhe(QStringLiteral("DBEdit6"));
                    Abort();
                }
            }
            if (comTransporte && campo("SEQUENCIAL_TRANSPORTADORA")->AsString().isEmpty())
                recusa(QStringLiteral("É necessário selecionar a Transportadora !"));
            const double ganchos = campo("QUANTIDADE_GANCHO")->AsFloat();
            if (ganchos != 0) {
                // HAVING removes a total that is not above zero, so an empty result means that the
                // list has no expedited quantity of the CCO class, and hooks make no sense for it.
                auto q = Consulta(QStringLiteral(
                    "SELECT X.QUANTIDADE FROM (\n"
                    "SELECT SUM(I.QUANTIDADE_EXPEDIDO) QUANTIDADE\n"
                    "  FROM KALDO_VEN.PEDIDO P\n"
                    "  JOIN KALDO_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
                    "  JOIN KALDO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
                    " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND P.EXPEDIDO = 1 AND I.EXPEDIDO = 1\n"
                    "   AND PR.TIPO_CLASSIFICACAO = 'CCO'\n"
                    "   AND NOT EXISTS (SELECT 1 FROM KALDO_VEN.ITEM_PEDIDO_LOTE L\n"
                    "                    WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO)\n"
                    "HAVING SUM(I.QUANTIDADE_EXPEDIDO) > 0\n"
                    "UNION ALL\n"
                    "SELECT COUNT(*)\n"
                    "  FROM KALDO_VEN.PEDIDO P\n"
                    "  JOIN KALDO_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
                    "  JOIN KALDO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
                    "  JOIN KALDO_VEN.ITEM_PEDIDO_LOTE L ON L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO\n"
                    " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND P.EXPEDIDO = 1 AND I.EXPEDIDO = 1\n"
                    "   AND PR.TIPO_CLASSIFICACAO = 'CCO'\n"
                    "HAVING COUNT(*) > 0) X"));
                q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(romaneio);
                q->Open();
                if (q->IsEmpty())
                    recusa(QStringLiteral("Operação não permitida! Foi informado a quantidade de ganchos, mas o "
                                          "romaneio não possui carregamento de carne com osso!"));
                const double carregado = q->Fields()[0]->AsFloat();
                if (std::abs(ganchos) > carregado)
                    recusa(QStringLiteral("Operação não permitida! Quantidade de ganchos maior que o carregamento de "
                                          "carne c/ osso (") +
                           FloatToStr(carregado) + QStringLiteral(")!"));
            }
            if (comTransporte && Q_Parametros->Active() &&
                Q_Parametros->FieldByName(QStringLiteral("SOLICITA_PLACA_EXPEDICAO"))->AsInteger() == 1 &&
                campo("ID_PESAGEM")->IsNull()) {
                Application->MessageBox(QStringLiteral("É necessário informar uma pesagem para este romaneio."),
                                        QStringLiteral("Faturamento"), MB_OK | MB_ICONERROR);
                Abort();
            }
        }
        // The id is derived from the sector code again at each save from the detail screen, so the
        // two cannot drift apart. Without a code, or in a mode without transport, it is cleared so
        // that no old id stays behind.
        TField* setor = campo("ID_SETOR_ENTREGA");
        const TField* codigoSetor = campo("CODIGO_SETOR_ENTREGA");
        if (comTransporte && !codigoSetor->IsNull())
            setor->SetValue(BuscaValorCampo(QStringLiteral("KALDO_ven.setor_entrega"), QStringLiteral("ID_SETOR_ENTREGA"),
                                            QStringLiteral("CODIGO_SETOR_ENTREGA"), codigoSetor->AsFloat()));
        else
            setor->Clear();
        // The detail form may exist without being visible, hence Showing. Keep
        // TransportadoraTerceira before the test of transp_conhecimento_tr, as that member is
        // handed to the call.
        if (detalhe->Showing() && comTransporte && TransportadoraTerceira(campo("SEQUENCIAL_TRANSPORTADORA")->AsFloat()) &&
            transp_conhecimento_tr == 1 && campo("ID_CTE_PEDIDO")->IsNull()) {
            MessageDlg(QStringLiteral("Atenção! A Transportadora informada está parametrizada para gerar Conhecimento "
                                      "de Transporte.\r\nÉ necessário informar o Pedido CT-e. "),
                       mtWarning, mbOKOnly);
            FocaNoDetalhe(QStringLiteral("edtPedidoCTe"));
            Abort();
        }
        if (comTransporte && !campo("ID_CTE_PEDIDO")->IsNull()) {
            // Reads the CT-e order with its remaining balance and the carrier whose entity issues
            // it. Because of the inner join, an order whose issuer is not registered as a carrier
            // also gives no row and is reported as not registered.
            auto q = Consulta(QStringLiteral(
                "SELECT C.SITUACAO, T.SEQUENCIAL_TRANSPORTADORA, KALDO_FIS_PKG_CTE_PEDIDO.SALDO_PEDIDO_CTE(C.ID_CTE_PEDIDO) SALDO\n"
                "  FROM KALDO_fis.cte_pedido C\n"
                "  JOIN KALDO_VEN.TRANSPORTADORA T ON T.ID_ENTIDADE = C.ID_ENTIDADE_EMITENTE\n"
                " WHERE C.ID_CTE_PEDIDO = :ID_CTE_PEDIDO"));
            q->ParamByName(QStringLiteral("ID_CTE_PEDIDO")).SetAsFloat(campo("ID_CTE_PEDIDO")->AsFloat());
            q->Open();
            auto recusaCTe = [this](const QString& texto) {
                MessageDlg(texto, mtWarning, mbOKOnly);
                FocaNoDetalhe(QStringLiteral("edtPedidoCTe"));
                Abort();
            };
            // Has to be the first of these tests: recusaCTe aborts, so the ones below can count on
            // a row being there.
            if (q->IsEmpty()) recusaCTe(QStringLiteral("Atenção! Pedido CT-e não cadastrado."));
            if (q->FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"))->AsFloat() !=
                campo("SEQUENCIAL_TRANSPORTADORA")->AsFloat())
                recusaCTe(QStringLiteral("Atenção! O emitente do Pedido CT-e é diferente da transportadora informada."));
            const QString situacao = q->FieldByName(QStringLiteral("SITUACAO"))->AsString();
            if (situacao == QLatin1String("F")) recusaCTe(QStringLiteral("Atenção! O Pedido CT-e informado já está Fechado."));
            if (situacao == QLatin1String("C")) recusaCTe(QStringLiteral("Atenção! O Pedido CT-e informado foi Cancelado."));
            if (q->FieldByName(QStringLiteral("SALDO"))->AsFloat() <= 0)
                recusaCTe(QStringLiteral("Atenção! O Saldo do Pedido CT-e deve ser maior que zero."));
        }
    }
    // 5. A warehouse load list's return note.
    if (campo("LOCAL_EXPEDICAO")->AsString() == QLatin1String("A") && !campo("SEQUENCIAL_NOTA_ENTRADA")->IsNull()) {
        // A row comes back only if the note's supplier is the entity of the warehouse and no other
        // load list uses the note. The list being saved is excluded from that search, so saving it
        // again with its own note passes. One empty result covers both causes, which is why the
        // message names both.
        auto q = Consulta(QStringLiteral(
            "SELECT 1 FROM KALDO_MAT.NOTA_ENTRADA N\n"
            "  JOIN KALDO_VEN.ARMAZEM_EXPORTACAO A ON A.ID_ENTIDADE = N.ID_ENTIDADE_FORNECEDOR\n"
            " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
            "   AND A.ID_ARMAZEM_EXPORTACAO = :ID_ARMAZEM_EXPORTACAO\n"
            "   AND NOT EXISTS (SELECT 1 FROM KALDO_VEN.ROMANEIO R\n"
            "                    WHERE R.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
            "                      AND R.SEQUENCIAL_ROMANEIO <> :SEQUENCIAL_ROMANEIO)"));
        q->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(campo("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
        q->ParamByName(QStringLiteral("ID_ARMAZEM_EXPORTACAO")).SetAsFloat(campo("ID_ARMAZEM_EXPORTACAO")->AsFloat());
        q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(romaneio);
        q->Open();
        if (q->IsEmpty())
            recusa(QStringLiteral("Nota Fiscal de Retorno não pertence ao Administrador do Armazém ou está vinculada "
                                  "a outro Romaneio! "));
    }
    // 6. A freight change says why.
    if (GravandoFreteRomaneio && campo("JUSTIFICATIVA_ALTERACAO_FRETE")->AsString().trimmed().size() < 15)
        recusa(QStringLiteral("É Necessário informar uma Justificativa maior que 15 caracteres"));
    // 7. Carrier, driver and deliverers must be active entities.
    if (comTransporte) {
        // Each entry holds the code field, the name field, the query from code to entity and the
        // message. Another person or firm to be checked is added as one more entry, without
        // touching the loop.
        const struct {
            const char* codigo;
            const char* nome;
            const char* sql;
            const char* mensagem;
        } entidades[] = {
            {"SEQUENCIAL_TRANSPORTADORA", "RAZAO_SOCIAL",
             "SELECT ID_ENTIDADE FROM KALDO_VEN.TRANSPORTADORA WHERE SEQUENCIAL_TRANSPORTADORA = :CODIGO",
             "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
            {"CODIGO_MOTORISTA", "MOTORISTA_NOME",
             "SELECT ID_ENTIDADE FROM KALDO_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = :CODIGO",
             "Atenção! Esse Mototrista encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
            {"CODIGO_ENTREGADOR", "ENTREGADOR_NOME",
             "SELECT ID_ENTIDADE FROM KALDO_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = :CODIGO",
             "Atenção! Esse Entregador 1 encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
            {"CODIGO_ENTREGADOR2", "ENTREGADOR_NOME2",
             "SELECT ID_ENTIDADE FROM KALDO_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = :CODIGO",
             "Atenção! Esse Entregador 2 encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
        };
        for (const auto& e : entidades) {
            // A list without the name column is checked by the code alone.
            TField* nome = r->FindField(QString::fromLatin1(e.nome));
            // Nothing to check when the code is empty or zero, or when the name column exists but
            // is blank.
            if (campo(e.codigo)->AsFloat() <= 0 || (nome && nome->AsString().isEmpty())) continue;
            auto q = Consulta(QString::fromLatin1(e.sql));
            q->ParamByName(QStringLiteral("CODIGO")).SetAsFloat(campo(e.codigo)->AsFloat());
            q->Open();
            // EntidadeAtiva works on the entity, not on the carrier or employee code, hence the
            // query before it. A code without a record is refused with the same message as an
            // inactive entity.
            if (q->IsEmpty() || EntidadeAtiva(q->Fields()[0]->AsFloat()) != 1)
                recusa(QString::fromUtf8(e.mensagem));
        }
    }
    // 8. The vehicle must exist and be active.
    if (!campo("CODIGO_VEICULO")->IsNull()) {
        // Unlike the rules on carrier and staff, this one does not look at the freight mode: a
        // vehicle that is filled in is checked in every case.
        auto q = Consulta(QStringLiteral("SELECT substr(KALDO_fro.descricao_equipamento(:codigo),1,30) Descricao , "
                                         "e.capacidade_carga, e.ativo_inativo \n"
                                         "  FROM KALDO_FRO.EQUIPAMENTO E\n"
                                         " WHERE E.CODIGO_EQUIPAMENTO = :codigo"));
        q->ParamByName(QStringLiteral("codigo")).SetAsFloat(campo("CODIGO_VEICULO")->AsFloat());
        q->Open();
        if (q->IsEmpty()) recusa(QStringLiteral("Atenção! Veículo não localizado. Verifique!"));
        // Only the status "A" passes; a Null reads as an empty text and is refused as inactive.
        if (q->FieldByName(QStringLiteral("ATIVO_INATIVO"))->AsString() != QLatin1String("A"))
            recusa(QStringLiteral("Atenção! Veículo encontra-se Inativo no sistema. Verifique!"));
    }
}

} // namespace kaldo
