// How the goods of a note travelled: the lower "Transporte" tab (freight and
// transport modality, carrier, plate, municipalities, volumes) with the
// category's defaults, the "Energia" tab's lists, the CT-e freight letter of
// the header, and the goods notes whose freight a freight note carries,
// with their dialog.
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Dialogos.h"
#include "core/U_KALDO_SQL.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Controles.h"

#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_Controles.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "forms/base/C_PesquisaGlobal2.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "platform/db/db.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;
using detalhe_nota::Campo;
using detalhe_nota::Lupa;

namespace {

// Gives a row only when the category fixes at least one default, so an empty result in
// habilitaTransporte means "nothing fixed". The COALESCE treats a null freight type like a blank
// one: a category with a blank TIPO_FRETE and a null modality yields no row, while one with only
// the modality yields a row whose TIPO_FRETE must still be tested.
constexpr const char* kModalidadeTransporteCategoria = R"(SELECT /*PRG #1754*/ C.TIPO_FRETE, C.ID_MODALIDADE_TRANSPORTE
  FROM KALDO_MAT.CATEGORIA_NOTA_ENTRADA C
 WHERE C.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA
   AND (COALESCE(C.TIPO_FRETE, '') <> '' OR C.ID_MODALIDADE_TRANSPORTE IS NOT NULL))";

// Searches by the code the user types, not by the ID that is stored beside it. UTILIZA_PLACA comes
// back as 0 when null, so the value copied into the note is a plain number that exibePlacaVeiculo
// can compare with 1.
constexpr const char* kModalidade = R"(SELECT /*PRG #1754*/ M.ID_MODALIDADE_TRANSPORTE, M.DESCRICAO_MODALIDADE_TRANSP,
       COALESCE(M.UTILIZA_PLACA, 0) UTILIZA_PLACA
  FROM KALDO_MAT.MODALIDADE_TRANSPORTE M
 WHERE M.CODIGO_MODALIDADE_TRANSPORTE = CAST(:CODIGO AS varchar))";

// The column order is part of the contract: b_modalidadeClick asks for result column 1, which has
// to remain the code. The :wordsearch parameter belongs to the word search that the caller
// switches on.
constexpr const char* kPesquisaModalidade = R"(SELECT /*PRG#4407*/ M.CODIGO_MODALIDADE_TRANSPORTE "Código", M.DESCRICAO_MODALIDADE_TRANSP "Descrição"
  FROM KALDO_MAT.MODALIDADE_TRANSPORTE M
 WHERE M.DESCRICAO_MODALIDADE_TRANSP LIKE :wordsearch ESCAPE '')";

// Besides the name, it brings the registered plate, which DBEdit13Exit copies into the note, and
// the entity, by which the same method checks that the carrier is active.
constexpr const char* kTransportadora = R"(SELECT /*PRG #1754*/ T.SEQUENCIAL_TRANSPORTADORA, T.RAZAO_SOCIAL, T.ID_ENTIDADE,
       T.PLACA_VEICULO, T.UF_PLACA
  FROM KALDO_VEN.TRANSPORTADORA T
 WHERE T.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL)";

// Here the name comes first and the key second, so b_transportadoraClick has to ask for result
// column 2. Swapping the columns would put a name into the key field.
constexpr const char* kPesquisaTransportadora = R"(SELECT /*PRG#4407*/ T.Razao_Social "Razão Social", T.Sequencial_Transportadora "Código"
  FROM KALDO_VEN.TRANSPORTADORA T
 WHERE T.RAZAO_SOCIAL LIKE :wordsearch ESCAPE '')";

// The carrier registered under the party's entity.
constexpr const char* kTransportadoraDaParte = R"(SELECT /*PRG #1754*/ T.SEQUENCIAL_TRANSPORTADORA, T.RAZAO_SOCIAL, T.ID_ENTIDADE
  FROM KALDO_VEN.TRANSPORTADORA T
  JOIN KALDO_VEN.ENTIDADE E ON E.ID_ENTIDADE = T.ID_ENTIDADE
 WHERE E.ID_ENTIDADE = :PARTE
 ORDER BY T.SEQUENCIAL_TRANSPORTADORA)";

// PesquisaCidade addresses these columns by position, with the id in column 1, so a new column
// belongs at the end.
constexpr const char* kPesquisaCidade = R"(SELECT /*PRG #1754*/ C.id_cidade "Código", C.Descricao "Cidade", C.UF "UF"
  FROM KALDO_FIN.CIDADE C)";

// The names CODIGO and DESCRICAO are used as key field and list field of the lookup combos; both
// energy lists must keep them.
constexpr const char* kGrupoTensao = "SELECT /*PRG #1754*/ CODIGO, DESCRICAO FROM KALDO_FIS.V_GRUPO_TENSAO ORDER BY CODIGO";
constexpr const char* kTipoLigacao = "SELECT /*PRG #1754*/ CODIGO, DESCRICAO FROM KALDO_FIS.V_TIPO_LIGACAO ORDER BY CODIGO";

// Looks up one freight letter with its CT-e and company. Both joins are inner, so a letter whose
// CT-e or company is gone returns no row. The letter number is the CT-e's series and number glued
// together and read as one numeric: series 1 and number 234 give 1234. Both parts therefore have
// to be digits for the cast to work.
constexpr const char* kCartaFrete = R"(SELECT /*PRG #1754*/ C.ID_CTE CHAVE_CTE, C.NUMERO_DOCUMENTO NUMERO_CTE,
       C.VALOR_PRESTACAO_SERVICO_TOTAL VALOR_CTE, CF.SEQUENCIAL_CARTA_FRETE CHAVE_CARTA_FRETE,
       CAST(concat(C.SERIE, C.NUMERO_DOCUMENTO) AS numeric) NUMERO_CARTA_FRETE,
       CF.VALOR_SUBCONTRATACAO VALOR_CARTA_FRETE,
       concat(E.CODIGO_EMPRESA, ' - ', E.RAZAO_SOCIAL) EMPRESA_CTE
  FROM KALDO_FIS.CTE_CARTA_FRETE CF
  JOIN KALDO_FIS.CTE C ON C.ID_CTE = CF.ID_CTE
  JOIN KALDO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA
 WHERE CF.SEQUENCIAL_CARTA_FRETE = :SEQUENCIAL_CARTA_FRETE)";

// Only the three columns of the link table are written. The supplier, number and value that the
// grid and the dialog show are other fields of the query's row and are not stored here. Each
// parameter carries the name of the dataset field that feeds it.
constexpr const char* kFreteInsert = R"(INSERT INTO KALDO_MAT.FRETE_NOTA_ENTRADA
  (SEQUENCIAL_FRETE_NOTA_ENTRADA, SEQUENCIAL_NOTA_FRETE, SEQUENCIAL_NOTA_ENTRADA)
VALUES (:SEQUENCIAL_FRETE_NOTA_ENTRADA, :SEQUENCIAL_NOTA_FRETE, :SEQUENCIAL_NOTA_ENTRADA))";
// The OLD_ prefix makes the update object bind the field's value from before the edit, so the row
// is found by the key it was read with.
constexpr const char* kFreteModify = R"(UPDATE KALDO_MAT.FRETE_NOTA_ENTRADA
   SET SEQUENCIAL_NOTA_FRETE = :SEQUENCIAL_NOTA_FRETE, SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 WHERE SEQUENCIAL_FRETE_NOTA_ENTRADA = :OLD_SEQUENCIAL_FRETE_NOTA_ENTRADA)";
constexpr const char* kFreteDelete = R"(DELETE FROM KALDO_MAT.FRETE_NOTA_ENTRADA
 WHERE SEQUENCIAL_FRETE_NOTA_ENTRADA = :OLD_SEQUENCIAL_FRETE_NOTA_ENTRADA)";

// Number and entry date of one goods note by its key; Q_Frete_NotaBeforePost uses them for its
// date comparison and for the text of its question.
constexpr const char* kNotaDoRateio = R"(SELECT /*PRG #1754*/ N.NOTA_ENTRADA, N.DATA_ENTRADA
  FROM KALDO_MAT.NOTA_ENTRADA N
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)";

// Number, supplier and company do not have to identify a single note, so this may return several
// keys. ObtemSequencialNota handles none, one and many separately.
constexpr const char* kNotasDoNumero = R"(SELECT /*PRG #1754*/ N.SEQUENCIAL_NOTA_ENTRADA
  FROM KALDO_MAT.NOTA_ENTRADA N
 WHERE N.NOTA_ENTRADA = :NOTA_ENTRADA
   AND N.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND N.CODIGO_EMPRESA = :CODIGO_EMPRESA)";

// A field can only be written while its dataset is in one of these two states. The exit handlers
// test this first, so that leaving a control while merely browsing changes nothing.
bool EmEdicao(TDataSet* ds) { return ds->State() == dsEdit || ds->State() == dsInsert; }

// For paths where the user has already chosen a value and the record must accept it. A record
// being inserted stays an insert.
void PoeEmEdicao(TDataSet* ds) {
    if (!EmEdicao(ds)) ds->Edit();
}

// Text made only of spaces counts as empty, but a numeric 0 does not. Callers for which a zero key
// also means "none" test for it separately, as DBEdit13Exit and buscaTransportadoraFornecedor do.
bool Vazio(TField* f) { return f->IsNull() || f->AsString().trimmed().isEmpty(); }

// Moving the focus is only a convenience here, so a control that refuses it must not stop the
// caller. Without the catch, the refusal would replace the search or the Abort that follows in the
// callers.
void FocaSePuder(TWinControl* c) {
    try {
        if (c->CanFocus()) c->SetFocus();
    } catch (const EInvalidOperation&) {
    }
}

TLabel* Rotulo(TComponent* f, TWinControl* pai, const char* nome, const QString& texto, int x, int y) {
    auto* l = Make<TLabel>(f, pai, QString::fromLatin1(nome), {x, y, 0, 0});
    l->SetCaption(texto);
    return l;
}

// Writes the number with no exponent and no decimals, so that it can go into SQL text and
// messages. The default format of QString::number would turn 1234567 into 1.23457e+06; this gives
// 1234567. Fractions are rounded, so it suits whole-number keys only.
QString Numero(double v) { return QString::number(v, 'f', 0); }

} // namespace

// ---- creation

void TF_Nota_Entrada_Detalhe_Novo::CriaTransporte() {
    // The tabs need room for two rows of edits.
    pnlPageControl2->SetHeight(130);
    // The controls below are created parent before child, and the event handlers are attached only
    // once the controls they touch exist.
    PnlTransporte = Make<TPanel>(this, tbsTransporte, QStringLiteral("PnlTransporte"), {0, 0, 1176, 100});
    PnlTransporte->SetAlign(alClient);
    PnlTransporte->SetCaption(QString());
    Panel4 = Make<TPanel>(this, PnlTransporte, QStringLiteral("Panel4"), {0, 0, 330, 100});
    Panel4->SetAlign(alLeft);
    Panel4->SetCaption(QString());
    // Freight modality and transport modality get a panel each, so that habilitaTransporte can
    // lock one and leave the other open.
    PnlModalidadeFrete = Make<TPanel>(this, Panel4, QStringLiteral("PnlModalidadeFrete"), {0, 0, 330, 44});
    PnlModalidadeFrete->SetCaption(QString());
    // The label, like DBLookupComboBox2, already exists on another parent and is moved here
    // instead of being created again. It is found by name and used straight away, so it has to be
    // created under exactly this name before this method runs.
    lblModalidadeFrete = dynamic_cast<TLabel*>(FindComponent(QStringLiteral("lblModalidadeFrete")));
    lblModalidadeFrete->SetParent(PnlModalidadeFrete);
    lblModalidadeFrete->SetLeft(4);
    lblModalidadeFrete->SetTop(4);
    DBLookupComboBox2->SetParent(PnlModalidadeFrete);
    DBLookupComboBox2->SetBounds(4, 20, 316, 21);
    PnlModalidadeTransporte = Make<TPanel>(this, Panel4, QStringLiteral("PnlModalidadeTransporte"), {0, 46, 330, 44});
    PnlModalidadeTransporte->SetCaption(QString());
    Label20 = Rotulo(this, PnlModalidadeTransporte, "Label20", QStringLiteral("Modalidade Transporte"), 4, 4);
    // The user edits the code; the ID, the description and the plate flag belonging to it are
    // filled in by DBEdit17Exit.
    DBEdit17 = Campo<TDBEdit>(this, PnlModalidadeTransporte, "DBEdit17", fonte_, "CODIGO_MODALIDADE_TRANSPORTE", {4, 20, 50, 21});
    b_modalidade = Lupa(this, PnlModalidadeTransporte, "b_modalidade", 56, 19);
    DBText18 = Campo<TDBText>(this, PnlModalidadeTransporte, "DBText18", fonte_, "DESCRICAO_MODALIDADE_TRANSP", {82, 23, 240, 17});

    TPanel* p = PnlTransporte;
    Label16 = Rotulo(this, p, "Label16", QStringLiteral("Transportadora"), 340, 4);
    DBEdit13 = Campo<TDBEdit>(this, p, "DBEdit13", fonte_, "SEQUENCIAL_TRANSPORTADORA", {340, 20, 70, 21});
    b_transportadora = Lupa(this, p, "b_transportadora", 412, 19);
    DBText19 = Campo<TDBText>(this, p, "DBText19", fonte_, "RAZAO_SOCIAL", {438, 23, 260, 17});
    Label18 = Rotulo(this, p, "Label18", QStringLiteral("Placa Veículo / UF"), 710, 4);
    DBEdit14 = Campo<TDBEdit>(this, p, "DBEdit14", fonte_, "PLACA_VEICULO", {710, 20, 80, 21});
    DBEdit15 = Campo<TDBEdit>(this, p, "DBEdit15", fonte_, "UF_PLACA", {794, 20, 36, 21});
    lblCidadeOrigem = Rotulo(this, p, "lblCidadeOrigem", QStringLiteral("Município Origem"), 340, 50);
    DBEdit19 = Campo<TDBEdit>(this, p, "DBEdit19", fonte_, "ORIGEM_FRETE", {340, 66, 70, 21});
    btnCidadeOrigem = Lupa(this, p, "btnCidadeOrigem", 412, 65);
    DBText20 = Campo<TDBText>(this, p, "DBText20", fonte_, "CID_ORIG_DESC", {438, 69, 170, 17});
    lblCidadeDestino = Rotulo(this, p, "lblCidadeDestino", QStringLiteral("Município Destino"), 620, 50);
    DBEdit22 = Campo<TDBEdit>(this, p, "DBEdit22", fonte_, "DESTINO_FRETE", {620, 66, 70, 21});
    btnCidadeDestino = Lupa(this, p, "btnCidadeDestino", 692, 65);
    DBText21 = Campo<TDBText>(this, p, "DBText21", fonte_, "CID_DEST_DESC", {718, 69, 170, 17});
    // The volumes belong to the transport panel.
    PnlQuantVol->SetParent(p);
    PnlQuantVol->SetBounds(900, 46, 260, 46);

    // Opening needs no preparation by the caller: the BeforeOpen handler fills the category
    // parameter from the note each time.
    Q_ModalidadeTransporte = ConsultaNomeada(this, "Q_ModalidadeTransporte", kModalidadeTransporteCategoria);
    Q_ModalidadeTransporte->BeforeOpen = Method(this, &TF_Nota_Entrada_Detalhe_Novo::Q_ModalidadeTransporteBeforeOpen);
    // The exit handlers do the lookups for typed values. The search buttons call the same handlers
    // after a choice, so typed and picked values go through one path.
    DBEdit17->OnExit = Method(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit17Exit);
    DBEdit17->OnKeyDown = Method(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit17KeyDown);
    b_modalidade->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::b_modalidadeClick);
    DBEdit13->OnExit = Method(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit13Exit);
    DBEdit13->OnKeyDown = Method(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit13KeyDown);
    b_transportadora->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::b_transportadoraClick);
    DBEdit19->OnExit = Method(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit19Exit);
    DBEdit19->OnKeyDown = Method(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit19KeyDown);
    btnCidadeOrigem->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::btnCidadeOrigemClick);
    DBEdit22->OnExit = Method(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit22Exit);
    DBEdit22->OnKeyDown = Method(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit22KeyDown);
    btnCidadeDestino->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::btnCidadeDestinoClick);

    // Energy.
    Rotulo(this, tbsEnergia, "lblGrupoTensao", QStringLiteral("Grupo Tensão"), 8, 6);
    cbGrupoTensao = Campo<TDBLookupComboBox>(this, tbsEnergia, "cbGrupoTensao", fonte_, "CODIGO_GRUPO_TENSAO", {8, 22, 250, 21});
    Rotulo(this, tbsEnergia, "lblTipoLigacao", QStringLiteral("Tipo Ligação"), 270, 6);
    cbTipoLigacao = Campo<TDBLookupComboBox>(this, tbsEnergia, "cbTipoLigacao", fonte_, "CODIGO_TIPO_LIGACAO", {270, 22, 250, 21});
    qryGrupoTensao = ConsultaNomeada(this, "qryGrupoTensao", kGrupoTensao);
    qryTipoLigacao = ConsultaNomeada(this, "qryTipoLigacao", kTipoLigacao);
    DS_GrupoTensao = Make<TDataSource>(this, QStringLiteral("DS_GrupoTensao"));
    DS_GrupoTensao->SetDataSet(qryGrupoTensao);
    DS_TipoLigacao = Make<TDataSource>(this, QStringLiteral("DS_TipoLigacao"));
    DS_TipoLigacao->SetDataSet(qryTipoLigacao);
    // Each combo takes its choices from its own list and writes the chosen CODIGO into the note's
    // field, while the user sees DESCRICAO. The lists stay closed until AbreListasEnergia opens
    // them.
    for (auto [combo, fonte] : {std::pair{cbGrupoTensao, DS_GrupoTensao}, std::pair{cbTipoLigacao, DS_TipoLigacao}}) {
        combo->SetListSource(fonte);
        combo->SetKeyField(QStringLiteral("CODIGO"));
        combo->SetListField(QStringLiteral("DESCRICAO"));
    }

    // Freight letter.
    Q_CartaFrete = ConsultaNomeada(this, "Q_CartaFrete", kCartaFrete);
    Q_CartaFrete->AfterOpen = Method(this, &TF_Nota_Entrada_Detalhe_Novo::Q_CartaFreteAfterOpen);
    DS_CartaFrete = Make<TDataSource>(this, QStringLiteral("DS_CartaFrete"));
    DS_CartaFrete->SetDataSet(Q_CartaFrete);
    // Compact: the boxes below it share the header's height.
    gbCartaFrete->SetHeight(99);
    // x and y are the caption's position; the value is placed 13 pixels below it. For the second
    // row that is 47 + 13 = 60, and with a height of 17 it ends at 77, just above the company line
    // at 79. That line ends at 96, inside the box height of 99, so the layout has no room for
    // another row.
    struct ColunaCarta {
        const char* rotulo;
        const char* campo;
        int x, y, largura;
    } carta[] = {
        {"Chave CTe", "CHAVE_CTE", 8, 17, 96},           {"Número CTe", "NUMERO_CTE", 112, 17, 80},
        {"Valor CTe", "VALOR_CTE", 196, 17, 90},         {"Chave Carta Frete", "CHAVE_CARTA_FRETE", 8, 47, 96},
        {"Carta Frete", "NUMERO_CARTA_FRETE", 112, 47, 80}, {"Vlr Carta Frete", "VALOR_CARTA_FRETE", 196, 47, 90},
    };
    // Caption and value are named after the field, for example lblVALOR_CTE and txtVALOR_CTE, so a
    // field may appear only once in the table.
    for (const ColunaCarta& c : carta) {
        Rotulo(this, gbCartaFrete, (QByteArray("lbl") + c.campo).constData(), QString::fromUtf8(c.rotulo), c.x, c.y);
        Campo<TDBText>(this, gbCartaFrete, (QByteArray("txt") + c.campo).constData(), DS_CartaFrete, c.campo,
                       {c.x, c.y + 13, c.largura, 17});
    }
    Rotulo(this, gbCartaFrete, "lblEMPRESA_CTE", QStringLiteral("Empresa"), 8, 79);
    Campo<TDBText>(this, gbCartaFrete, "txtEMPRESA_CTE", DS_CartaFrete, "EMPRESA_CTE", {60, 79, 226, 17});

    // Freight apportionment.
    Q_Frete_Nota->SetCachedUpdates(true);
    Q_Frete_Nota->SetRequestLive(true);
    auto* upd = Make<TUpdateSQL>(this, QStringLiteral("Upd_Frete_Nota"));
    upd->InsertSQL().SetText(QString::fromUtf8(kFreteInsert));
    upd->ModifySQL().SetText(QString::fromUtf8(kFreteModify));
    upd->DeleteSQL().SetText(QString::fromUtf8(kFreteDelete));
    Q_Frete_Nota->SetUpdateObject(upd);
    // AfterInsert gives a new row its keys, and BeforePost can still refuse the row because of its
    // entry date. Both run whichever control starts the insert or the post.
    Q_Frete_Nota->AfterOpen = Method(this, &TF_Nota_Entrada_Detalhe_Novo::Q_Frete_NotaAfterOpen);
    Q_Frete_Nota->AfterInsert = Method(this, &TF_Nota_Entrada_Detalhe_Novo::Q_Frete_NotaAfterInsert);
    Q_Frete_Nota->BeforePost = Method(this, &TF_Nota_Entrada_Detalhe_Novo::Q_Frete_NotaBeforePost);
    DS_Frete_Nota = Make<TDataSource>(this, QStringLiteral("DS_Frete_Nota"));
    DS_Frete_Nota->SetDataSet(Q_Frete_Nota);
    auto* topo = Make<TPanel>(this, TabSheetFrete, QStringLiteral("pnFreteTopo"), {0, 0, 1176, 30});
    topo->SetAlign(alTop);
    topo->SetCaption(QString());
    B_Adiciona_Nota = Make<TSpeedButton>(this, topo, QStringLiteral("B_Adiciona_Nota"), {4, 4, 80, 22});
    B_Adiciona_Nota->SetCaption(QStringLiteral("Adiciona"));
    B_Exclui_Nota = Make<TSpeedButton>(this, topo, QStringLiteral("B_Exclui_Nota"), {88, 4, 80, 22});
    B_Exclui_Nota->SetCaption(QStringLiteral("Exclui"));
    PopupFrete = Make<TPopupMenu>(this, QStringLiteral("PopupFrete"));
    // The menu entries repeat the two buttons; their handlers click the buttons, so there is one
    // implementation of each action.
    Adiciona4 = NovoItemMenu(this, PopupFrete, QStringLiteral("Adiciona4"), QStringLiteral("Adiciona"), 0);
    Exclui4 = NovoItemMenu(this, PopupFrete, QStringLiteral("Exclui4"), QStringLiteral("Exclui"), 0);
    B_Adiciona_Nota->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::B_Adiciona_NotaClick);
    B_Exclui_Nota->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::B_Exclui_NotaClick);
    Adiciona4->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::Adiciona4Click);
    Exclui4->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::Exclui4Click);
    grd_Frete = Make<TcxGrid>(this, TabSheetFrete, QStringLiteral("grd_Frete"), {0, 30, 1176, 240});
    grd_Frete->SetAlign(alClient);
    grd_Frete->SetPopupMenu(PopupFrete);
    view_Frete = grd_Frete->CreateView<TcxGridDBTableView>(QStringLiteral("view_Frete"));
    view_Frete->DataController()->SetDataSource(DS_Frete_Nota);
    view_Frete->DataController()->SetKeyFieldNames(QStringLiteral("SEQUENCIAL_FRETE_NOTA_ENTRADA"));
    // Rows are added through the dialog, which resolves the goods note's key. Typing directly into
    // the grid would bypass that step.
    view_Frete->OptionsData()->SetEditing(false);
    view_Frete->OptionsView()->SetGroupByBox(false);
    struct ColunaFrete {
        const char* campo;
        const char* titulo;
        int largura;
    } colunas[] = {
        {"ESPECIE", "Esp.", 50},           {"NOTA_ENTRADA", "Nota Entrada", 90}, {"SERIE", "Série", 50},
        {"CODIGO_FORNECEDOR", "Fornecedor", 80}, {"RAZAO_SOCIAL", "Razão Social", 320}, {"VALOR_TOTAL", "Valor", 110},
    };
    // The column name is the view's name plus the field, such as view_FreteSERIE, which keeps it
    // distinct from the columns of other views on the form.
    for (const ColunaFrete& c : colunas) {
        TcxGridColumn* col = view_Frete->CreateColumn(QStringLiteral("view_Frete") + QString::fromLatin1(c.campo));
        col->DataBinding()->SetFieldName(QString::fromLatin1(c.campo));
        col->SetCaption(QString::fromUtf8(c.titulo));
        col->SetWidth(c.largura);
    }
}

// ---- the show's datasets

void TF_Nota_Entrada_Detalhe_Novo::AbreListasEnergia() {
    // Closing first forces a fresh read, because opening a dataset that is already open does
    // nothing.
    for (TQuery* q : {qryTipoLigacao, qryGrupoTensao}) {
        q->Close();
        q->Open();
    }
}

// Shows the freight letter box only for a note that refers to a letter. The decision rests on the
// note's key alone: with a key the box appears, whatever the query finds.
void TF_Nota_Entrada_Detalhe_Novo::MostraCartaFrete() {
    TField* carta = Nota()->FieldByName(QStringLiteral("SEQUENCIAL_CARTA_FRETE"));
    // Closed before the null test, so that a note without a letter does not keep the previous
    // note's data behind the hidden box. The new parameter also takes effect only on a fresh open.
    Q_CartaFrete->Close();
    if (carta->IsNull()) {
        gbCartaFrete->SetVisible(false);
        return;
    }
    Q_CartaFrete->ParamByName(QStringLiteral("SEQUENCIAL_CARTA_FRETE")).SetAsFloat(carta->AsFloat());
    Q_CartaFrete->Open();
    gbCartaFrete->SetVisible(true);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_CartaFreteAfterOpen(TDataSet*) {
    // The display format is set after opening, when the fields exist. A field that is absent or
    // not numeric is skipped by the cast.
    for (const char* nome : {"VALOR_CTE", "VALOR_CARTA_FRETE"})
        if (auto* f = dynamic_cast<TNumericField*>(Q_CartaFrete->FindField(QString::fromLatin1(nome))))
            f->SetDisplayFormat(QStringLiteral("##,###,##0.00"));
}

// ---- enabling

void TF_Nota_Entrada_Detalhe_Novo::desabilitaCamposTransporte() {
    // Disabling these panels is what blocks input, since a child of a disabled panel cannot be
    // used. The edits themselves are therefore only recoloured further down, while labels and
    // buttons are disabled so that they also look locked. The disabled b_transportadora has a
    // second effect: DBEdit13Exit takes it as the sign to do nothing.
    for (TControl* c : {static_cast<TControl*>(PnlTransporte), static_cast<TControl*>(Panel4),
                        static_cast<TControl*>(PnlModalidadeTransporte)})
        c->SetEnabled(false);
    // The volume controls are looked up by name and may be absent, which gives a null entry; hence
    // the test in the loop.
    for (TControl* c : {static_cast<TControl*>(lblModalidadeFrete), static_cast<TControl*>(Label20),
                        static_cast<TControl*>(Label16), static_cast<TControl*>(Label18),
                        static_cast<TControl*>(lblCidadeOrigem), static_cast<TControl*>(lblCidadeDestino),
                        dynamic_cast<TControl*>(FindComponent(QStringLiteral("lblQuantidadeVolumes"))),
                        dynamic_cast<TControl*>(FindComponent(QStringLiteral("lblEspecieVolumes"))),
                        static_cast<TControl*>(DBText18), static_cast<TControl*>(DBText19), static_cast<TControl*>(DBText20),
                        static_cast<TControl*>(DBText21), static_cast<TControl*>(b_modalidade),
                        static_cast<TControl*>(b_transportadora), static_cast<TControl*>(btnCidadeOrigem),
                        static_cast<TControl*>(btnCidadeDestino)})
        if (c) c->SetEnabled(false);
    DBLookupComboBox2->SetColor(clMenu);
    for (TWinControl* e : {static_cast<TWinControl*>(DBEdit17), static_cast<TWinControl*>(DBEdit13),
                           static_cast<TWinControl*>(DBEdit14), static_cast<TWinControl*>(DBEdit15),
                           static_cast<TWinControl*>(DBEdit19), static_cast<TWinControl*>(DBEdit22),
                           dynamic_cast<TWinControl*>(FindComponent(QStringLiteral("DBEditQuantidadeVolumes"))),
                           dynamic_cast<TWinControl*>(FindComponent(QStringLiteral("DBEditEspecieVolumes")))})
        if (e) e->SetColor(clMenu);
}

// The counterpart of desabilitaCamposTransporte: it opens the whole tab, both modality panels
// included, and restores the normal colours. habilitaTransporte relies on it wherever nothing
// restricts the note, so a control added to one method belongs in the other as well.
void TF_Nota_Entrada_Detalhe_Novo::habilitaCamposTransporte() {
    HabilitaControles(PnlTransporte, true);
    PnlTransporte->SetEnabled(true);
    Panel4->SetEnabled(true);
    PnlModalidadeFrete->SetEnabled(true);
    // Read after the panel has been enabled, because the transport modality's panel and the two
    // captions take over its state.
    const bool frete = PnlModalidadeFrete->Enabled();
    PnlModalidadeTransporte->SetEnabled(frete);
    lblModalidadeFrete->SetEnabled(frete);
    Label20->SetEnabled(frete);
    for (TControl* c : {static_cast<TControl*>(Label16), static_cast<TControl*>(Label18),
                        static_cast<TControl*>(lblCidadeOrigem), static_cast<TControl*>(lblCidadeDestino),
                        dynamic_cast<TControl*>(FindComponent(QStringLiteral("lblQuantidadeVolumes"))),
                        dynamic_cast<TControl*>(FindComponent(QStringLiteral("lblEspecieVolumes"))),
                        static_cast<TControl*>(DBText18), static_cast<TControl*>(DBText19), static_cast<TControl*>(DBText20),
                        static_cast<TControl*>(DBText21)})
        if (c) c->SetEnabled(true);
    DBLookupComboBox2->SetColor(clWindow);
    // The edits copy the combo's colour, so the combo has to get its window colour before this
    // loop.
    for (TWinControl* e : {static_cast<TWinControl*>(DBEdit17), static_cast<TWinControl*>(DBEdit13),
                           static_cast<TWinControl*>(DBEdit14), static_cast<TWinControl*>(DBEdit15),
                           static_cast<TWinControl*>(DBEdit19), static_cast<TWinControl*>(DBEdit22),
                           dynamic_cast<TWinControl*>(FindComponent(QStringLiteral("DBEditQuantidadeVolumes"))),
                           dynamic_cast<TWinControl*>(FindComponent(QStringLiteral("DBEditEspecieVolumes")))})
        if (e) e->SetColor(DBLookupComboBox2->Color());
}

void TF_Nota_Entrada_Detalhe_Novo::Q_ModalidadeTransporteBeforeOpen(TDataSet*) {
    // The category is read from the note at each open, so a changed category is seen after a close
    // and reopen. A note without a category sends 0, because AsFloat of a null field is 0.
    Q_ModalidadeTransporte->ParamByName(QStringLiteral("CATEGORIA"))
        .SetAsFloat(Nota()->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"))->AsFloat());
}

// Decides what the user may change on the transport tab and puts the category's defaults into the
// note. Document models other than 57, 63 and 67 get the whole tab. For those three the tab is
// locked first, and the branches below then open what the category leaves free.
void TF_Nota_Entrada_Detalhe_Novo::habilitaTransporte() {
    if (!tbsTransporte->TabVisible()) return;
    TDataSet* n = Nota();
    auto campo = [n](const char* nome) { return n->FieldByName(QString::fromLatin1(nome)); };
    const QString modelo = campo("CODIGO_MODELO_DOCUMENTO")->AsString();
    // The codes are compared as text. A note of model 55, for instance, leaves here with every
    // transport field open and its category never consulted.
    if (modelo != QLatin1String("57") && modelo != QLatin1String("63") && modelo != QLatin1String("67")) {
        habilitaCamposTransporte();
        return;
    }
    // Outside an edit or insert the defaults could not be written, so the controls keep the state
    // they had.
    if (!EmEdicao(n)) return;
    // Starting from a fully locked tab means each branch only has to say what it opens. The
    // branches rely on this, so the call has to stay ahead of them.
    desabilitaCamposTransporte();
    Q_ModalidadeTransporte->Close();
    Q_ModalidadeTransporte->Open();
    const QString situacao = campo("SITUACAO")->AsString();
    // The category fixes neither modality, so the tab is opened again, except for a note in
    // situation F, which stays locked.
    if (Q_ModalidadeTransporte->IsEmpty()) {
        if (situacao != QLatin1String("F")) habilitaCamposTransporte();
        return;
    }
    // True while category and model are still the remembered ones. The defaults are then not
    // written again, so values already in the note survive. If the remembered pair is category 12
    // and model 57, a call with 12 and 57 keeps the note's freight type, while a change to
    // category 13 replaces it with that category's.
    const bool mesmos = campo("SEQUENCIAL_CATEGORIA_ENTRADA")->AsFloat() == v_sequencial_categoria_entrada_old &&
                        modelo == v_codigo_modelo_documento_old;
    TField* tipoFrete = Q_ModalidadeTransporte->FieldByName(QStringLiteral("TIPO_FRETE"));
    // A freight type fixed by the category is shown but locked; without one, the user chooses it.
    if (!Vazio(tipoFrete)) {
        lblModalidadeFrete->SetEnabled(false);
        PnlModalidadeFrete->SetEnabled(false);
        DBLookupComboBox2->SetColor(clMenu);
        if (!Q_ModalidadeFrete->Active()) Q_ModalidadeFrete->Open();
        if (!mesmos) campo("TIPO_FRETE")->SetValue(tipoFrete->Value());
    } else {
        PnlModalidadeFrete->SetEnabled(true);
        lblModalidadeFrete->SetEnabled(true);
        DBLookupComboBox2->SetColor(clWindow);
    }
    TField* modalidade = Q_ModalidadeTransporte->FieldByName(QStringLiteral("ID_MODALIDADE_TRANSPORTE"));
    if (!Vazio(modalidade)) {
        if (!mesmos) {
            // The category keeps the modality's code.
            campo("CODIGO_MODALIDADE_TRANSPORTE")->SetAsString(modalidade->AsString());
            // Writing the field from code does not fire the edit's exit event, so the lookup is
            // called by hand to fill ID, description and plate flag. If the code is unknown, its
            // Abort ends this method too.
            DBEdit17Exit(DBEdit17);
        }
        // Only the first letter counts. A note whose situation starts with C, F or R stays locked;
        // any other, a blank one included, is opened.
        if (!situacao.startsWith(u'C') && !situacao.startsWith(u'F') && !situacao.startsWith(u'R')) habilitaCamposTransporte();
    } else {
        Label20->SetEnabled(true);
        PnlModalidadeTransporte->SetEnabled(true);
        DBEdit17->SetColor(clWindow);
    }
}

// ---- transport modality

void TF_Nota_Entrada_Detalhe_Novo::exibePlacaVeiculo() {
    // A plate makes sense only for modalities that use one. A null flag reads as 0 and hides the
    // caption and both edits.
    const bool placa = Nota()->FieldByName(QStringLiteral("UTILIZA_PLACA"))->AsInteger() == 1;
    for (TControl* c : {static_cast<TControl*>(Label18), static_cast<TControl*>(DBEdit14), static_cast<TControl*>(DBEdit15)})
        c->SetVisible(placa);
}

// Turns the modality code in the note into its ID, description and plate flag. It runs when the
// edit is left, after a choice in the search and when habilitaTransporte writes a default, and it
// does not look at who called it.
void TF_Nota_Entrada_Detalhe_Novo::DBEdit17Exit(TObject*) {
    TDataSet* n = Nota();
    if (!EmEdicao(n)) return;
    auto campo = [n](const char* nome) { return n->FieldByName(QString::fromLatin1(nome)); };
    TField* codigo = campo("CODIGO_MODALIDADE_TRANSPORTE");
    // Clearing the code has to clear what was derived from it; otherwise the note would keep the
    // ID of a modality the user removed.
    if (Vazio(codigo)) {
        campo("ID_MODALIDADE_TRANSPORTE")->Clear();
        campo("DESCRICAO_MODALIDADE_TRANSP")->SetAsString(QString());
        campo("UTILIZA_PLACA")->SetAsInteger(0);
        return;
    }
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kModalidade));
    q.ParamByName(QStringLiteral("CODIGO")).SetAsString(codigo->AsString().trimmed());
    q.Open();
    if (q.IsEmpty()) {
        // Abort raises the silent exception, which also ends the calling method, so the three
        // assignments below are not reached. The focus is moved first because nothing after Abort
        // runs.
        MessageDlg(QStringLiteral("Modalidade de Transporte não encontrada!"), mtWarning, TMsgDlgButtons() << mbOK);
        FocaSePuder(DBEdit17);
        Abort();
    }
    campo("ID_MODALIDADE_TRANSPORTE")->SetValue(q.FieldByName(QStringLiteral("ID_MODALIDADE_TRANSPORTE"))->Value());
    campo("DESCRICAO_MODALIDADE_TRANSP")->SetValue(q.FieldByName(QStringLiteral("DESCRICAO_MODALIDADE_TRANSP"))->Value());
    campo("UTILIZA_PLACA")->SetValue(q.FieldByName(QStringLiteral("UTILIZA_PLACA"))->Value());
    // Called after the flag has been copied, since it reads UTILIZA_PLACA from the note and not
    // from the query.
    exibePlacaVeiculo();
}

void TF_Nota_Entrada_Detalhe_Novo::b_modalidadeClick(TObject*) {
    FocaSePuder(DBEdit17);
    // The search form is shared, so each caller has to set query text, result column and word
    // search before opening it; otherwise the settings of the previous search would apply.
    TF_PesquisaGlobal* p = F_PesquisaGlobal;
    p->Query->Close();
    p->Query->SQL().SetText(QString::fromUtf8(kPesquisaModalidade));
    p->ResultField = 1;
    p->WordSearch = true;
    const Variant v = p->Open();
    // Null means that nothing was chosen. Returning before PoeEmEdicao keeps a cancelled search
    // from putting the note into edit mode.
    if (VarIsNull(v)) return;
    PoeEmEdicao(Nota());
    Nota()->FieldByName(QStringLiteral("CODIGO_MODALIDADE_TRANSPORTE"))->SetValue(v);
    // The choice only supplies the code; the exit handler is called to bring the rest, as if the
    // code had been typed.
    DBEdit17Exit(b_modalidade);
}

// ---- carrier

void TF_Nota_Entrada_Detalhe_Novo::DBEdit13Exit(TObject*) {
    TDataSet* n = Nota();
    // The button's enabled state doubles as the lock of the carrier fields: while
    // desabilitaCamposTransporte has it off, a stored carrier is neither looked up nor changed.
    if (!EmEdicao(n) || !b_transportadora->Enabled()) return;
    auto campo = [n](const char* nome) { return n->FieldByName(QString::fromLatin1(nome)); };
    TField* chave = campo("SEQUENCIAL_TRANSPORTADORA");
    // A missing, zero or negative key means "no carrier": the name goes, and no query or message
    // follows.
    if (Vazio(chave) || chave->AsFloat() <= 0) {
        campo("RAZAO_SOCIAL")->Clear();
        return;
    }
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kTransportadora));
    q.ParamByName(QStringLiteral("SEQUENCIAL")).SetAsFloat(chave->AsFloat());
    q.Open();
    if (q.IsEmpty()) {
        MessageDlg(QStringLiteral("Tranportadora não encontrada ou não cadastrada!"), mtWarning, TMsgDlgButtons() << mbOK);
        FocaSePuder(DBEdit13);
        Abort();
    }
    // Each successful lookup overwrites plate and state with the carrier's registered ones, even
    // when the carrier itself has not changed. A plate typed by hand lasts only until this method
    // runs again.
    campo("PLACA_VEICULO")->SetValue(q.FieldByName(QStringLiteral("PLACA_VEICULO"))->Value());
    campo("UF_PLACA")->SetValue(q.FieldByName(QStringLiteral("UF_PLACA"))->Value());
    campo("RAZAO_SOCIAL")->SetValue(q.FieldByName(QStringLiteral("RAZAO_SOCIAL"))->Value());
    // Any answer other than 1 counts as inactive. The check comes after the copies, so name and
    // plate of the refused carrier are already in the note when Abort sends the user back to the
    // edit.
    if (EntidadeAtiva(q.FieldByName(QStringLiteral("ID_ENTIDADE"))->AsFloat()) != 1) {
        MessageDlg(QStringLiteral("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "),
                   mtError, TMsgDlgButtons() << mbOK);
        FocaSePuder(DBEdit13);
        Abort();
    }
}

void TF_Nota_Entrada_Detalhe_Novo::b_transportadoraClick(TObject*) {
    FocaSePuder(DBEdit13);
    TF_PesquisaGlobal* p = F_PesquisaGlobal;
    p->Query->Close();
    p->Query->SQL().SetText(QString::fromUtf8(kPesquisaTransportadora));
    // Column 2 of kPesquisaTransportadora is the carrier's key; column 1 is the name the user
    // searches by.
    p->ResultField = 2;
    p->WordSearch = true;
    const Variant v = p->Open();
    if (VarIsNull(v)) return;
    PoeEmEdicao(Nota());
    Nota()->FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"))->SetValue(v);
    DBEdit13Exit(b_transportadora);
}

// Proposes the carrier registered for the note's own party, for notes of model 57 only. The
// outcome depends on the dataset state: an insert takes the proposal without asking, an edit asks
// before replacing a carrier already there.
void TF_Nota_Entrada_Detalhe_Novo::buscaTransportadoraFornecedor() {
    TDataSet* n = Nota();
    auto campo = [n](const char* nome) { return n->FieldByName(QString::fromLatin1(nome)); };
    if (campo("CODIGO_MODELO_DOCUMENTO")->AsString() != QLatin1String("57") || !tbsTransporte->TabVisible()) return;
    // While both parties equal the remembered ones there is nothing to propose. This also spares
    // the user the same question each time the method is called.
    if (campo("CODIGO_FORNECEDOR")->AsFloat() == v_codigo_fornecedor_old && campo("CODIGO_CLIENTE")->AsFloat() == v_codigo_cliente_old)
        return;
    // The client takes precedence; the supplier is used only when the client field is empty.
    TField* parte = Vazio(campo("CODIGO_CLIENTE")) ? campo("CODIGO_FORNECEDOR") : campo("CODIGO_CLIENTE");
    TField* transportadora = campo("SEQUENCIAL_TRANSPORTADORA");
    if (Vazio(parte) || parte->AsFloat() == 0) {
        // A new note without a party loses the carrier proposed for an earlier one. When an
        // existing note is edited, its stored carrier is left alone.
        if (n->State() == dsInsert && !Vazio(transportadora)) {
            transportadora->Clear();
            campo("RAZAO_SOCIAL")->Clear();
        }
        return;
    }
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kTransportadoraDaParte));
    q.ParamByName(QStringLiteral("PARTE")).SetAsFloat(parte->AsFloat());
    q.Open();
    // The party has no carrier of its own, so the note's carrier is removed. DBEdit13Exit then
    // sees an empty key and clears the name as well.
    if (q.IsEmpty()) {
        PoeEmEdicao(n);
        transportadora->Clear();
        DBEdit13Exit(DBEdit13);
        return;
    }
    // Several carriers may share one entity. The query orders by key, so the first row, the lowest
    // key, is the one proposed.
    const Variant achada = q.FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"))->Value();
    // Compares keys as numbers. With carrier 15 in the note and 15 found there is nothing to
    // change or ask; with 15 and 22 the state decides what happens.
    const bool outra = Vazio(transportadora) || transportadora->AsFloat() != achada.toDouble();
    if (outra && n->State() == dsEdit) {
        // The order of the two tests matters: an empty carrier is filled at once, and the question
        // appears only when there is something to lose.
        if (Vazio(transportadora) ||
            MessageDlg(QStringLiteral("Deseja alterar a Transportadora da aba de Transporte ?"), mtConfirmation,
                       TMsgDlgButtons() << mbYes << mbNo) == mrYes)
            transportadora->SetValue(achada);
    } else if (outra && n->State() == dsInsert) {
        transportadora->SetValue(achada);
    }
    // Runs whether or not the carrier changed, so name and plate match the key that is finally in
    // the note, including the old key after a "No".
    DBEdit13Exit(DBEdit13);
}

// ---- municipalities

namespace {

// Writes the municipality's name beside its id. Both sides are passed as field names, so origin
// and destination share this one lookup.
void NomeCidade(TDataSet* n, const char* id, const char* nome) {
    n->FieldByName(QString::fromLatin1(nome))
        ->SetValue(BuscaValorCampo(QStringLiteral("KALDO_FIN.CIDADE"), QStringLiteral("descricao"), QStringLiteral("id_cidade"),
                                   n->FieldByName(QString::fromLatin1(id))->Value()));
}

Variant PesquisaCidade() {
    // The first number is the column whose value is returned, here the id, which is what
    // ORIGEM_FRETE and DESTINO_FRETE store and what NomeCidade looks up.
    return F_PesquisaGlobal5->Open(QString::fromUtf8(kPesquisaCidade), 1, 2, 3, pgWordSearch);
}

} // namespace

void TF_Nota_Entrada_Detalhe_Novo::DBEdit19Exit(TObject*) {
    // Leaving the edit while browsing must not write the name, because the field cannot be set in
    // that state.
    if (EmEdicao(Nota())) NomeCidade(Nota(), "ORIGEM_FRETE", "CID_ORIG_DESC");
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit22Exit(TObject*) {
    if (EmEdicao(Nota())) NomeCidade(Nota(), "DESTINO_FRETE", "CID_DEST_DESC");
}

void TF_Nota_Entrada_Detalhe_Novo::btnCidadeOrigemClick(TObject*) {
    FocaSePuder(DBEdit19);
    const Variant v = PesquisaCidade();
    if (VarIsNull(v)) return;
    // The note has to be in edit state both for the assignment and for the exit handler below,
    // which does nothing otherwise.
    PoeEmEdicao(Nota());
    Nota()->FieldByName(QStringLiteral("ORIGEM_FRETE"))->SetValue(v);
    DBEdit19Exit(btnCidadeOrigem);
}

void TF_Nota_Entrada_Detalhe_Novo::btnCidadeDestinoClick(TObject*) {
    FocaSePuder(DBEdit22);
    const Variant v = PesquisaCidade();
    if (VarIsNull(v)) return;
    PoeEmEdicao(Nota());
    Nota()->FieldByName(QStringLiteral("DESTINO_FRETE"))->SetValue(v);
    DBEdit22Exit(btnCidadeDestino);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit13KeyDown(TObject*, Word& Key, TShiftState) {
    // F3 works as a shortcut for the search button. Testing Enabled keeps it from opening the
    // search while the tab is locked.
    if (Key == VK_F3 && b_transportadora->Enabled()) b_transportadora->Click();
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit17KeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && b_modalidade->Enabled()) b_modalidade->Click();
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit19KeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && btnCidadeOrigem->Enabled()) btnCidadeOrigem->Click();
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit22KeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && btnCidadeDestino->Enabled()) btnCidadeDestino->Click();
}

// ---- freight apportionment

void TF_Nota_Entrada_Detalhe_Novo::B_Adiciona_NotaClick(TObject*) {
    // The popup menu also reaches this handler through Click, so the button's state is tested here
    // and not left to the mouse alone.
    if (!B_Adiciona_Nota->Enabled()) return;
    // The header is saved first because the new link row refers to this note by its key.
    GravaCabecalho();
    Q_Frete_Nota->Close();
    // Despite the parameter's name, the key passed is that of the note on this form, the freight
    // note, whose apportionment rows are wanted.
    Q_Frete_Nota->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(ChaveNota());
    Q_Frete_Nota->Open();
    // The dialog takes the company from Cabecalho when it searches for goods notes, so it has to
    // be set before the dialog opens.
    F_Nota_Entrada_Frete_Novo->Cabecalho = Nota();
    F_Nota_Entrada_Frete_Novo->NovoRegistro(Q_Frete_Nota);
    // Reopening reads the rows from the database again, so the grid shows the stored state and not
    // what the dialog left in the dataset.
    Q_Frete_Nota->Close();
    Q_Frete_Nota->Open();
}

void TF_Nota_Entrada_Detalhe_Novo::B_Exclui_NotaClick(TObject*) {
    if (!B_Exclui_Nota->Enabled()) return;
    // The dialog object is shared with the adding path, so its header is set again here and not
    // assumed from an earlier call.
    F_Nota_Entrada_Frete_Novo->Cabecalho = Nota();
    F_Nota_Entrada_Frete_Novo->ExcluiRegistro(Q_Frete_Nota);
}

void TF_Nota_Entrada_Detalhe_Novo::Adiciona4Click(TObject*) { B_Adiciona_Nota->Click(); }

void TF_Nota_Entrada_Detalhe_Novo::Exclui4Click(TObject*) { B_Exclui_Nota->Click(); }

void TF_Nota_Entrada_Detalhe_Novo::Q_Frete_NotaAfterOpen(TDataSet*) {
    if (auto* f = dynamic_cast<TNumericField*>(Q_Frete_Nota->FindField(QStringLiteral("VALOR_TOTAL"))))
        f->SetDisplayFormat(QStringLiteral("###,###,##0.00"));
}

// Gives a new link row its own key from the sequence and ties it to this note as the freight side.
// The goods side, SEQUENCIAL_NOTA_ENTRADA, is filled later by the dialog's ObtemSequencialNota.
void TF_Nota_Entrada_Detalhe_Novo::Q_Frete_NotaAfterInsert(TDataSet*) {
    Q_Frete_Nota->FieldByName(QStringLiteral("SEQUENCIAL_FRETE_NOTA_ENTRADA"))
        ->SetAsFloat(ProximoSequencial(QStringLiteral("KALDO_MAT.SQ_FRETE_NOTA_ENTRADA")));
    Q_Frete_Nota->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_FRETE"))->SetAsFloat(ChaveNota());
}

// Asks for confirmation when the goods note and the freight note do not have the same entry date.
// The goods note is found by the key in the row, so that key has to be resolved before the post.
void TF_Nota_Entrada_Detalhe_Novo::Q_Frete_NotaBeforePost(TDataSet*) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kNotaDoRateio));
    q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
        .SetAsFloat(Q_Frete_Nota->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->AsFloat());
    q.Open();
    // When the key finds no note, number and date stay blank and the question is still asked, with
    // gaps in its text.
    const QString numero = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("NOTA_ENTRADA"))->AsString();
    const QString data = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("DATA_ENTRADA"))->AsString();
    TField* minha = Nota()->FieldByName(QStringLiteral("DATA_ENTRADA"));
    // Equal only when both dates exist and match exactly, time of day included. Entry on the 10th
    // against the 12th asks, as does a missing date on either side; the same moment on both passes
    // silently.
    const bool igual = !q.IsEmpty() && !q.FieldByName(QStringLiteral("DATA_ENTRADA"))->IsNull() && !minha->IsNull() &&
                       q.FieldByName(QStringLiteral("DATA_ENTRADA"))->AsDateTime() == minha->AsDateTime();
    if (igual) return;
    // Answering "No" aborts inside BeforePost, which cancels the post and leaves the row open for
    // correction.
    if (MessageDlg(QStringLiteral("A nota entrada ") + numero + QStringLiteral(" a qual irá fazer o rateio possui data entrada ") + data +
                       QStringLiteral(" diferente da nota do frete ") + minha->AsString() + QStringLiteral(", deseja prosseguir ?"),
                   mtConfirmation, TMsgDlgButtons() << mbYes << mbNo) == mrNo)
        Abort();
}

// ---- the freight-note dialog

void TF_Nota_Entrada_Frete_Novo::CriaControles() {
    SetClientWidth(520);
    SetClientHeight(150);
    // Created without a dataset, since the table to edit is known only when the dialog is shown;
    // FormShow connects it.
    DS_Frete = Make<TDataSource>(this, QStringLiteral("DS_Frete"));
    auto* p = Make<TPanel>(this, this, QStringLiteral("pnFrete"), {0, 37, 520, 113});
    p->SetAlign(alClient);
    p->SetCaption(QString());
    Rotulo(this, p, "lblFornecedor", QStringLiteral("Fornecedor"), 8, 8);
    DBEdit1 = Campo<TDBEdit>(this, p, "DBEdit1", DS_Frete, "CODIGO_FORNECEDOR", {8, 24, 80, 21});
    b_fornecedor = Lupa(this, p, "b_fornecedor", 90, 23);
    DBText1 = Campo<TDBText>(this, p, "DBText1", DS_Frete, "RAZAO_SOCIAL", {118, 27, 390, 17});
    Rotulo(this, p, "lblNota", QStringLiteral("Nota Entrada"), 8, 54);
    // This edit has no exit handler: the number is matched to a note only on saving, when supplier
    // and number are both final.
    DBEdit2 = Campo<TDBEdit>(this, p, "DBEdit2", DS_Frete, "NOTA_ENTRADA", {8, 70, 80, 21});
    b_Nota = Lupa(this, p, "b_Nota", 90, 69);
    FirstTabField = DBEdit1;
    OnShow = Method(this, &TF_Nota_Entrada_Frete_Novo::FormShow);
    b_fornecedor->OnClick = Method(this, &TF_Nota_Entrada_Frete_Novo::b_fornecedorClick);
    DBEdit1->OnExit = Method(this, &TF_Nota_Entrada_Frete_Novo::DBEdit1Exit);
    DBEdit1->OnKeyDown = Method(this, &TF_Nota_Entrada_Frete_Novo::DBEdit1KeyDown);
    b_Nota->OnClick = Method(this, &TF_Nota_Entrada_Frete_Novo::b_NotaClick);
    // These replace the handlers of the base form, so each of them calls the base version itself
    // after resolving the goods note.
    B_Grava->OnClick = Method(this, &TF_Nota_Entrada_Frete_Novo::B_GravaClick);
    B_Novo->OnClick = Method(this, &TF_Nota_Entrada_Frete_Novo::B_NovoClick);
}

void TF_Nota_Entrada_Frete_Novo::FormShow(TObject* Sender) {
    // The same dialog serves one record after another, so source, first field and button are reset
    // on each show. The data source is connected before the base handler runs.
    DS_Frete->SetDataSet(MainTable);
    FirstTabField = DBEdit1;
    // Notes are searched within a supplier, so the button stays off until DBEdit1Exit has seen
    // one.
    b_Nota->SetEnabled(false);
    TF_DetailGrid2::FormShow(Sender);
}

void TF_Nota_Entrada_Frete_Novo::b_fornecedorClick(TObject*) {
    FocaSePuder(DBEdit1);
    // Column 2, the supplier's code, is returned, and the list is queried without any filter of
    // its own.
    const Variant v = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT /*PRG #1754*/ RAZAO_SOCIAL \"Razão Social\", CODIGO_FORNECEDOR \"Código\", CGC \"CGC\","
                       " NOME_FANTASIA \"Fantasia\" FROM KALDO_MAT.FORNECEDOR"),
        2, 1, 3, pgWordSearch);
    if (VarIsNull(v)) return;
    PoeEmEdicao(MainTable);
    MainTable->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->SetValue(v);
    DBEdit1Exit(b_fornecedor);
}

void TF_Nota_Entrada_Frete_Novo::DBEdit1Exit(TObject*) {
    TField* fornecedor = MainTable->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"));
    // The name is written on every exit, also after the code was cleared, so the dialog's table is
    // put into edit state first.
    PoeEmEdicao(MainTable);
    MainTable->FieldByName(QStringLiteral("RAZAO_SOCIAL"))
        ->SetValue(BuscaValorCampo(QStringLiteral("KALDO_MAT.FORNECEDOR"), QStringLiteral("Razao_Social"),
                                   QStringLiteral("CODIGO_FORNECEDOR"), fornecedor->Value()));
    // b_NotaClick builds the supplier's code into its query, where an empty one would read as 0;
    // the button is therefore available only with a supplier.
    b_Nota->SetEnabled(!Vazio(fornecedor));
}

void TF_Nota_Entrada_Frete_Novo::DBEdit1KeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) b_fornecedor->Click();
}

void TF_Nota_Entrada_Frete_Novo::b_NotaClick(TObject*) {
    // Picks a note number among the supplier's notes in the header's company, latest issue first.
    // Only the number in column 1 is taken over, not the note's key, so ObtemSequencialNota still
    // has to tell apart notes that share it.
    FocaSePuder(DBEdit2);
    // Both values are numbers of the rows, written as digits.
    const Variant v = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT /*PRG #1754*/ N.NOTA_ENTRADA \"Nota Entrada\", N.SERIE \"Série\", N.ESPECIE \"Espécie\","
                       " N.DATA_ENTRADA \"Data Entrada\" FROM KALDO_MAT.NOTA_ENTRADA N"
                       " WHERE N.CODIGO_FORNECEDOR = ") +
            Numero(MainTable->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->AsFloat()) +
            QStringLiteral(" AND N.CODIGO_EMPRESA = ") + Numero(Cabecalho->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat()) +
            QStringLiteral(" ORDER BY N.DATA_EMISSAO DESC"),
        1, 1, 3, pgWordSearch);
    if (VarIsNull(v)) return;
    PoeEmEdicao(MainTable);
    MainTable->FieldByName(QStringLiteral("NOTA_ENTRADA"))->SetValue(v);
}

// Resolves supplier, number and company to the goods note's key, which is what the link row
// stores. One match is taken silently; several are offered for choice; with none, or after a
// cancelled choice, the key stays as it was.
void TF_Nota_Entrada_Frete_Novo::ObtemSequencialNota() {
    const double numero = MainTable->FieldByName(QStringLiteral("NOTA_ENTRADA"))->AsInteger();
    const double fornecedor = MainTable->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->AsFloat();
    const double empresa = Cabecalho->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat();
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kNotasDoNumero));
    q.ParamByName(QStringLiteral("NOTA_ENTRADA")).SetAsFloat(numero);
    q.ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetAsFloat(fornecedor);
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(empresa);
    q.Open();
    if (q.IsEmpty()) return;
    TField* chave = MainTable->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"));
    // Writing the key needs edit state, which is requested only now that there is a value to
    // store.
    if (q.RecordCount() == 1) {
        PoeEmEdicao(MainTable);
        chave->SetValue(q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->Value());
        return;
    }
    // Reached when, for example, number 500 exists in series 1 and in series 2. The number alone
    // cannot decide, so the user is told why a second list appears.
    Application->MessageBox(QStringLiteral("Existe  mais de uma Nota de Entrada com o Número ") + Numero(numero) +
                                QStringLiteral(" cadastrada para este Fornecedor\nPor favor clique em OK e selecione a Nota desejada"),
                            QStringLiteral("Atenção"), MB_OK | MB_ICONWARNING);
    // The list shows series, kind and dates to tell the notes apart, and returns column 6, the
    // key, unlike b_NotaClick, which returns the number. The filter repeats that of
    // kNotasDoNumero, so the list holds the same notes that were counted.
    const Variant v = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT /*PRG #1754*/ N.NOTA_ENTRADA \"Nota Entrada\", N.SERIE \"Série\", N.ESPECIE \"Espécie\","
                       " N.DATA_ENTRADA \"Data Entrada\", N.DATA_EMISSAO \"Data Emissão\", N.SEQUENCIAL_NOTA_ENTRADA \"Sequencial\""
                       " FROM KALDO_MAT.NOTA_ENTRADA N WHERE N.NOTA_ENTRADA = ") +
            Numero(numero) + QStringLiteral(" AND N.CODIGO_FORNECEDOR = ") + Numero(fornecedor) +
            QStringLiteral(" AND N.CODIGO_EMPRESA = ") + Numero(empresa) + QStringLiteral(" ORDER BY N.DATA_EMISSAO DESC"),
        6, 1, 3, pgWordSearch);
    if (VarIsNull(v)) return;
    PoeEmEdicao(MainTable);
    chave->SetValue(v);
}

void TF_Nota_Entrada_Frete_Novo::B_GravaClick(TObject* Sender) {
    // The key has to be in the row before the base handler saves, because Q_Frete_NotaBeforePost
    // looks up the goods note by it.
    ObtemSequencialNota();
    TF_DetailGrid2::B_GravaClick(Sender);
}

void TF_Nota_Entrada_Frete_Novo::B_NovoClick(TObject* Sender) {
    // Moving on to a new row finishes the current one, so its key is resolved first here as well.
    ObtemSequencialNota();
    TF_DetailGrid2::B_NovoClick(Sender);
}

} // namespace kaldo
