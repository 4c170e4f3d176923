/*
 * Runs the register of freight bills: a filtered grid over Q_Fretes whose rows are added and
 * changed in a detail editor, deleted here, and moved between the pending, printed and cancelled
 * situations. Actions take the grid's selection as bookmarks, move the query's cursor to a row and
 * read the bill id there. Releasing and printing collect title data in members of the form,
 * classify the bill, run the note generation and then mark the bill. The chosen company loads
 * Q_Parametros, which switches the posting checks and the button rules between CT-e and paper
 * bills.
 */
#include "freight/U_Fretes_CTRC.h"

#include "core/U_KALDO.h"
#include "core/U_KALDO_SQL.h"
#include "forms/base/C_Global_Form.h"
#include "freight/FreteCTRC.h"
#include "freight/U_Fretes_CTRC_Detalhe.h"
#include "freight/ImpressaoCTRC.h"
#include "freight/U_Fretes_CTRC_Titulo.h"
#include "freight/U_ManifestoCarga.h"
#include "library/TabelaExportacoes.h"
#include "platform/print/RDprint.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

#include <cmath>
#include <memory>

namespace kaldo {

using namespace vcl;

// B_PrintClick passes the address of this pointer to a configured print routine, so it has to name
// the live form by then. The destructor clears it when it names the form being destroyed.
TF_Fretes_CTRC* F_Fretes_CTRC = nullptr;

namespace {

const QString kSelecione = QStringLiteral("ATENÇÃO: É necessário selecionar o(s) frete(s) !");

#include "freight/U_Fretes_CTRC_SQL.inc"

// Lists the companies the session has permission for, labelled with the code: 7 gives "(07) "
// before the name. Codes from 100 up are cast directly because the two-digit picture cannot hold
// them. The order is that of the label text, so "(100)" comes before "(99)".
constexpr const char* kEmpresa = R"(SELECT /*PRG#CTRC*/ CODIGO_EMPRESA,
       '(' || CASE WHEN CODIGO_EMPRESA < 100 THEN to_char(CODIGO_EMPRESA, 'FM00')
       ELSE CAST(CODIGO_EMPRESA AS varchar) END || ') ' || RAZAO_SOCIAL RAZAO_SOCIAL, UF, CIDADE, RAMO_ATIVIDADE
  FROM KALDO_FIS.EMPRESA
 WHERE KALDO.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1
 ORDER BY 2)";

// Inner join with the supplier: no row when FORNECEDOR_FRETE names none.
constexpr const char* kParametros = R"(SELECT /*PRG#CTRC*/ P.FORNECEDOR_TITULO_FRETE, F.ID_ENTIDADE, P.SERIE,
       P.OBSERVACAO_CTRC, P.ICMS_PAGO_TOMADOR, P.ESPECIE_NOTA_FRETE, P.SERIE_NOTA_FRETE, P.CONTROLA_CTRC_EMPRESA,
       P.UTILIZA_CTE, P.IDENTIFICACAO_AMBIENTE_CTE, P.SERIE_CTE
  FROM KALDO_VEN.PARAMETROS P
  JOIN KALDO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = P.FORNECEDOR_FRETE
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA)";

// Number and address are joined only when both exist, since || with a null would lose the address
// too. The left joins keep the property when its postal code, city or entity is missing, and the
// entity's CPF_CNPJ stands in for an absent CNPJ.
constexpr const char* kPropriedadeRural = R"(SELECT /*PRG#CTRC*/ PR.DESCRICAO "Propriedade", C.NOME "Cidade",
       C.UF "UF", CASE WHEN PR.ENDERECO IS NOT NULL AND PR.NUMERO IS NOT NULL THEN PR.ENDERECO || ' ' || PR.NUMERO
       ELSE PR.ENDERECO END "Endereco", PR.INSCRICAO_PRODUTOR "Inscricao", COALESCE(PR.CNPJ, E.CPF_CNPJ) "CPF"
  FROM KALDO_PEC.PROPRIEDADE_RURAL PR
  LEFT JOIN KALDO_FIN.CEP CE ON CE.CEP = PR.CEP
  LEFT JOIN KALDO_FIN.CIDADE C ON C.CODIGO_CIDADE = CE.CODIGO_CIDADE
  LEFT JOIN KALDO_VEN.ENTIDADE E ON E.ID_ENTIDADE = PR.ID_ENTIDADE
 WHERE PR.ID_PROPRIEDADE_RURAL = :Propriedade)";

// Used by both ways back to pending: B_LiberaClick and the alteration branch of
// b_liberar_emissaoClick.
constexpr const char* kLiberaCTRC = R"(UPDATE KALDO_PEC.FRETE_CTRC SET SITUACAO = 'P', ALTERADO = 1
 WHERE ID_FRETE_CTRC = :ID_FRETE_CTRC)";

// Asks just whether a transported note exists, so one row is enough.
constexpr const char* kNotasTransportadas = R"(SELECT /*PRG#CTRC*/ 1 EXISTE FROM KALDO_PEC.FRETE_CTRC_NOTA
 WHERE ID_FRETE_CTRC = :ID_FRETE_CTRC LIMIT 1)";
constexpr const char* kMarcaImpresso = R"(UPDATE KALDO_PEC.FRETE_CTRC SET SITUACAO = 'I'
 WHERE ID_FRETE_CTRC = :ID_FRETE_CTRC)";
// Release leaves SITUACAO alone and writes LIBERADO and SITUACAO_CTE, while kMarcaImpresso writes
// SITUACAO. GerarNotaFretes picks between the two by its argument.
constexpr const char* kMarcaLiberado = R"(UPDATE KALDO_PEC.FRETE_CTRC SET LIBERADO = 1, SITUACAO_CTE = 'D'
 WHERE ID_FRETE_CTRC = :ID_FRETE_CTRC)";
constexpr const char* kDesmarcaLiberado = R"(UPDATE KALDO_PEC.FRETE_CTRC SET LIBERADO = 0
 WHERE ID_FRETE_CTRC = :ID_FRETE_CTRC)";
constexpr const char* kSituacaoCTe = R"(SELECT /*PRG#CTRC*/ SITUACAO_CTE FROM KALDO_PEC.FRETE_CTRC
 WHERE ID_FRETE_CTRC = :ID_FRETE_CTRC)";
// Both package calls name their parameter in lower case and go through Bloco, which binds that
// spelling and commits.
constexpr const char* kDesfazerNota = R"(SELECT KALDO_PEC_PKG_FRETE_CTRC.DESFAZER_NOTA(id_frete_ctrc => :id_frete_ctrc))";
constexpr const char* kCancelaFrete = R"(SELECT KALDO_PEC_PKG_FRETE_CTRC.CANCELA_FRETE(id_frete_ctrc => :id_frete_ctrc))";

// The codes are text, and one with letters would break a numeric comparison, so the CASE casts
// digits-only codes and turns the rest into null. The comparison ignores leading zeros: "020"
// matches 20.
constexpr const char* kSituacaoTributaria = R"(SELECT /*PRG#CTRC*/ CODIGO_TIPO_REDUCAO
  FROM KALDO_FIS.SITUACAO_TRIBUTARIA WHERE CASE WHEN CODIGO_SITUACAO_TRIBUTARIA ~ '^[0-9]+$' THEN CAST(CODIGO_SITUACAO_TRIBUTARIA AS numeric) END = :CODIGO)";
// The code arrives as text, is cast and loses any fraction before the comparison: "5353.1" looks
// up 5353. OPERACAO = 'S' limits which operations are accepted.
constexpr const char* kNaturezaOperacao = R"(SELECT /*PRG#CTRC*/ 1 EXISTE FROM KALDO_MAT.NATUREZA_OPERACAO
 WHERE CODIGO_NATUREZA_OPERACAO = trunc(CAST(:CODIGO AS numeric)) AND OPERACAO = 'S')";
// Finds the trip only when driver and plate agree with it. A null driver equals nothing in SQL, so
// a bill without a driver gets no row and BeforePost asks its question.
constexpr const char* kViagem = R"(SELECT /*PRG#CTRC*/ 1 EXISTE FROM KALDO_VEN.VIAGEM_TRANSPORTADORA
 WHERE ID_VIAGEM_TRANSPORTADORA = :ID AND CODIGO_MOTORISTA = :codigo_motorista AND PLACA_VEICULO = :placa_veiculo)";
constexpr const char* kVeiculo = R"(SELECT /*PRG#CTRC*/ RNTRC FROM KALDO_FRO.EQUIPAMENTO
 WHERE CODIGO_EQUIPAMENTO = :CODIGO)";
// The inner join gives no row when the company has no outgoing freight category; BeforePost then
// asks nothing.
constexpr const char* kRegistro70 = R"(SELECT /*PRG#CTRC*/ C.REGISTRO_70
  FROM KALDO_VEN.PARAMETROS P
  JOIN KALDO_VEN.CATEGORIA_PEDIDO C ON C.SEQUENCIAL_CATEGORIA_PEDIDO = P.CATEGORIA_FRETE_SAIDA
 WHERE P.CODIGO_EMPRESA = :EMPRESA)";

// A temporary look-up on "Data_Base", released on every path.
std::unique_ptr<TQuery> Temporaria(const char* texto) {
    // Only the text is set here: the caller binds the parameters and then opens or executes the
    // query.
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(texto));
    return q;
}

TColumn* Coluna(TDBGrid* grid, const char* campo, const QString& titulo, int largura) {
    TColumn* c = grid->Columns()->Add();
    c->SetFieldName(QString::fromLatin1(campo));
    c->Title()->SetCaption(titulo);
    c->SetWidth(largura);
    return c;
}

TField* F(TDataSet* ds, const char* nome) { return ds->FieldByName(QString::fromLatin1(nome)); }
// A key counts as missing when empty or 0.
bool Falta(TDataSet* ds, const char* nome) { return F(ds, nome)->IsNull() || F(ds, nome)->AsFloat() == 0; }
// Zero counts as filled here and as missing in Falta. A collection city of 0 passes the CT-e
// check, which uses this test, and is stopped later in BeforePost by Falta.
bool Vazio(TDataSet* ds, const char* nome) { return F(ds, nome)->IsNull() || F(ds, nome)->AsString().isEmpty(); }

TSpeedButton* Botao(TF_Fretes_CTRC* f, const char* nome, const QString& caption, const QString& hint, int largura) {
    return NovoBotaoToolBar(f, f->ToolBar1, QString::fromLatin1(nome), caption, hint, largura);
}

} // namespace

// Builds the form with its queries still closed; FormShow opens them once the company and the
// period are known. Each data source is created after its query, and the grid after its data
// source.
TF_Fretes_CTRC::TF_Fretes_CTRC(TComponent* owner) : TF_EntryGrid2(owner) {
    SetName(QStringLiteral("F_Fretes_CTRC"));
    SetCaption(QStringLiteral("Conhecimento de Transportes Rodoviário de Cargas"));
    SetClientWidth(1000);
    SetClientHeight(480);
    SetPosition(poScreenCenter);

    // The buttons of the life cycle, the print and the manifests, after the base's.
    b_liberar_emissao = Botao(this, "b_liberar_emissao", QStringLiteral("Libera&r p/ Emissão"), QString(), 118);
    B_Visualiza = Botao(this, "B_Visualiza", QStringLiteral("&Visualiza"), QStringLiteral("Visualiza o frete"), 67);
    B_Print->SetHint(QStringLiteral("Imprime o Frete"));
    B_Libera = Botao(this, "B_Libera", QStringLiteral("&Liberar"), QString(), 67);
    B_Cancela = Botao(this, "B_Cancela", QStringLiteral("&Cancelar"), QString(), 67);
    SpeedButton1 = Botao(this, "SpeedButton1", QStringLiteral("&Manifesto"), QString(), 75);
    SpeedButton2 = Botao(this, "SpeedButton2", QStringLiteral("&Imprime Manifesto"), QString(), 112);

    Q_Fretes = ConsultaNomeada(this, "Q_Fretes", kFretes);
    // With cached updates, posts and deletes stay in the client until ApplyUpdates sends them
    // through the statements of upd_Fretes. ExcluirFretes relies on this to send a whole selection
    // at once.
    Q_Fretes->SetCachedUpdates(true);
    Q_Fretes->SetRequestLive(true);
    upd_Fretes = Make<TUpdateSQL>(this, QStringLiteral("upd_Fretes"));
    upd_Fretes->ModifySQL().SetText(QString::fromUtf8(kUpdModify));
    upd_Fretes->InsertSQL().SetText(QString::fromUtf8(kUpdInsert));
    upd_Fretes->DeleteSQL().SetText(QString::fromUtf8(kUpdDelete));
    Q_Fretes->SetUpdateObject(upd_Fretes);
    Q_Fretes->AfterInsert = Method(this, &TF_Fretes_CTRC::Q_FretesAfterInsert);
    Q_Fretes->BeforePost = Method(this, &TF_Fretes_CTRC::Q_FretesBeforePost);
    Q_Fretes->AfterOpen = Method(this, &TF_Fretes_CTRC::Q_FretesAfterOpen);
    Q_Fretes->AfterScroll = Method(this, &TF_Fretes_CTRC::Q_FretesAfterScroll);
    // Until FiltrarTipo binds the screen's choice the list is empty.
    for (const char* p : {"Pendentes", "Impressos", "Cancelados"})
        Q_Fretes->ParamByName(QString::fromLatin1(p)).SetAsString(QStringLiteral(" "));
    Q_Fretes->ParamByName(QStringLiteral("EMPRESA")).SetAsFloat(0);
    Q_Fretes->ParamByName(QStringLiteral("DATA_INICIAL")).SetAsDateTime(0);
    Q_Fretes->ParamByName(QStringLiteral("DATA_FINAL")).SetAsDateTime(0);
    DS_Fretes = Make<TDataSource>(this, QStringLiteral("DS_Fretes"));
    DS_Fretes->SetDataSet(Q_Fretes);

    Q_Empresa = ConsultaNomeada(this, "Q_Empresa", kEmpresa);
    DS_Empresa = Make<TDataSource>(this, QStringLiteral("DS_Empresa"));
    DS_Empresa->SetDataSet(Q_Empresa);
    Q_Parametros = ConsultaNomeada(this, "Q_Parametros", kParametros);
    Q_PropriedadeRural = ConsultaNomeada(this, "Q_PropriedadeRural", kPropriedadeRural);
    // This query and Q_Terceiros are opened by DadosTitulo for the current bill, and Classificacao
    // then reads their QTDE.
    Q_Verifica_Coligada = ConsultaNomeada(this, "Q_Verifica_Coligada", kSQLVerificaColigada);
    Q_Terceiros = ConsultaNomeada(this, "Q_Terceiros", kSQLTerceiros);
    Q_LiberaCTRC = ConsultaNomeada(this, "Q_LiberaCTRC", kLiberaCTRC);

    Panel1 = Make<TPanel>(this, this, QStringLiteral("Panel1"), {0, 0, 1000, 36});
    Panel1->SetAlign(alTop);
    Panel1->SetCaption(QString());
    Label1 = Make<TLabel>(this, Panel1, QStringLiteral("Label1"), {8, 11, 44, 13});
    Label1->SetCaption(QStringLiteral("Empresa"));
    DBLookupComboBox1 = Make<TDBLookupComboBox>(this, Panel1, QStringLiteral("DBLookupComboBox1"), {58, 7, 330, 21});
    DBLookupComboBox1->SetListSource(DS_Empresa);
    DBLookupComboBox1->SetKeyField(QStringLiteral("CODIGO_EMPRESA"));
    DBLookupComboBox1->SetListField(QStringLiteral("RAZAO_SOCIAL"));
    DBLookupComboBox1->SetTabStop(true);
    Label2 = Make<TLabel>(this, Panel1, QStringLiteral("Label2"), {402, 11, 40, 13});
    Label2->SetCaption(QStringLiteral("Periodo"));
    AdrockDateTimeEdit1 = Make<TDateEdit>(this, Panel1, QStringLiteral("AdrockDateTimeEdit1"), {448, 7, 96, 21});
    Label3 = Make<TLabel>(this, Panel1, QStringLiteral("Label3"), {550, 11, 8, 13});
    Label3->SetCaption(QStringLiteral("a"));
    AdrockDateTimeEdit2 = Make<TDateEdit>(this, Panel1, QStringLiteral("AdrockDateTimeEdit2"), {564, 7, 96, 21});
    cbPendentes = Make<TCheckBox>(this, Panel1, QStringLiteral("cbPendentes"), {676, 9, 80, 17});
    cbPendentes->SetCaption(QStringLiteral("Pendentes"));
    // Ticked before the OnClick handlers are assigned further down, so this starts no query.
    cbPendentes->SetChecked(true);
    // The three box colours are a legend for the grid: CorSituacao paints the rows in the same
    // blue, black and red.
    cbPendentes->Font()->SetColor(clBlue);
    cbImpressos = Make<TCheckBox>(this, Panel1, QStringLiteral("cbImpressos"), {762, 9, 80, 17});
    cbImpressos->SetCaption(QStringLiteral("Impressos"));
    cbImpressos->Font()->SetColor(clBlack);
    cbCancelados = Make<TCheckBox>(this, Panel1, QStringLiteral("cbCancelados"), {848, 9, 84, 17});
    cbCancelados->SetCaption(QStringLiteral("Cancelados"));
    cbCancelados->Font()->SetColor(clRed);

    DBGrid1 = Make<TDBGrid>(this, this, QStringLiteral("DBGrid1"));
    DBGrid1->SetAlign(alClient);
    DBGrid1->SetDataSource(DS_Fretes);
    DBGrid1->SetReadOnly(true);
    // Multi-selection is what fills SelectedRows, the source of Selecionadas and so of the actions
    // on several bills.
    DBGrid1->SetOptions(TDBGridOptions(kDefaultDBGridOptions) << dgMultiSelect << dgAlwaysShowSelection << dgRowSelect);
    Coluna(DBGrid1, "NUMERO_CTRC", QStringLiteral("Número"), 64);
    Coluna(DBGrid1, "DATA_EMISSAO", QStringLiteral("Emissão"), 74);
    Coluna(DBGrid1, "NOME_REMETENTE", QStringLiteral("Remetente"), 230);
    Coluna(DBGrid1, "NOME_DESTINATARIO", QStringLiteral("Destinatário"), 230);
    Coluna(DBGrid1, "PESO_FRETE", QStringLiteral("Peso Frete"), 80);
    Coluna(DBGrid1, "VALOR_TOTAL", QStringLiteral("Valor Total"), 86);
    Coluna(DBGrid1, "PAGO_PAGAR", QStringLiteral("Tipo"), 60);
    Coluna(DBGrid1, "SEQUENCIAL_ROMANEIO", QStringLiteral("Romaneio"), 70);
    DBGrid1->OnTitleClick = Method(static_cast<TF_EntryGrid2*>(this), &TF_EntryGrid2::OnCliqueTitulo);
    DBGrid1->OnDrawColumnCell = Method(this, &TF_Fretes_CTRC::DBGrid1DrawColumnCell);
    DBGrid1->OnDblClick = Method(this, &TF_Fretes_CTRC::DBGrid1DblClick);
    Grid = DBGrid1;

    B_Novo->OnClick = Method(this, &TF_Fretes_CTRC::B_NovoClick);
    B_Altera->OnClick = Method(this, &TF_Fretes_CTRC::B_NovoClick);
    B_Exclui->OnClick = Method(this, &TF_Fretes_CTRC::B_NovoClick);
    // The menu items pass themselves as sender because B_NovoClick decides by Sender whether to
    // insert, alter or delete.
    Novo1->OnClick = [this](TObject*) { B_NovoClick(Novo1); };
    Altera1->OnClick = [this](TObject*) { B_NovoClick(Altera1); };
    Exclui1->OnClick = [this](TObject*) { B_NovoClick(Exclui1); };
    auto filtra = [this](TObject*) { FiltrarTipo(); };
    cbPendentes->OnClick = filtra;
    cbImpressos->OnClick = filtra;
    cbCancelados->OnClick = filtra;
    DBLookupComboBox1->OnCloseUp = filtra;
    // The list is filtered on leaving the second date, when the period is complete; leaving the
    // first date alone runs no query.
    AdrockDateTimeEdit2->OnExit = filtra;
    // Reloads the parameters of the company, on which the button rules and the posting checks
    // depend.
    DBLookupComboBox1->OnExit = [this](TObject*) { AbreParametros(); };
    b_liberar_emissao->OnClick = Method(this, &TF_Fretes_CTRC::b_liberar_emissaoClick);
    B_Libera->OnClick = Method(this, &TF_Fretes_CTRC::B_LiberaClick);
    B_Cancela->OnClick = Method(this, &TF_Fretes_CTRC::B_CancelaClick);
    B_Print->OnClick = Method(this, &TF_Fretes_CTRC::B_PrintClick);
    // Printing and viewing share one handler, which tells them apart by comparing Sender with
    // B_Print.
    B_Visualiza->OnClick = Method(this, &TF_Fretes_CTRC::B_PrintClick);
    RDprint1 = Make<TRDprint>(this, QStringLiteral("RDprint1"));
    // SpeedButton2Click calls this again after a manifest, because both layouts use the one
    // RDprint1.
    ConfiguraRDprintCTRC(*RDprint1);
    SpeedButton1->OnClick = Method(this, &TF_Fretes_CTRC::SpeedButton1Click);
    SpeedButton2->OnClick = Method(this, &TF_Fretes_CTRC::SpeedButton2Click);

    OnCreate = Method(this, &TF_Fretes_CTRC::FormCreate);
    OnShow = Method(this, &TF_Fretes_CTRC::FormShow);
}

TF_Fretes_CTRC::~TF_Fretes_CTRC() {
    if (F_Fretes_CTRC == this) F_Fretes_CTRC = nullptr;
}

void TF_Fretes_CTRC::FormCreate(TObject* Sender) {
    TF_EntryGrid2::FormCreate(Sender);
    MainTable = Q_Fretes;
    // A caller that sets this to true after creation and before showing the form keeps the company
    // and the dates it has filled in; FormShow otherwise replaces them with the current company
    // and today.
    editar_frete = false;
}

// The order matters. The companies are open before a key is chosen, and the parameters are loaded
// before FiltrarTipo because opening the list fires AfterScroll, which reads UTILIZA_CTE to set
// the buttons.
void TF_Fretes_CTRC::FormShow(TObject* Sender) {
    TF_EntryGrid2::FormShow(Sender);
    Q_Empresa->Open();
    if (!editar_frete) {
        DBLookupComboBox1->SetKeyValue(EmpresaAtual());
        // Drops the time of day, since a date-time carries it as the fraction: 45000.75 becomes
        // 45000. Both ends of the period then start on the same whole day.
        const double hoje = std::floor(DataHoraServidor());
        AdrockDateTimeEdit1->SetDate(hoje);
        AdrockDateTimeEdit2->SetDate(hoje);
    }
    AbreParametros();
    b_liberar_emissao->SetVisible(Parametro("UTILIZA_CTE") == 1);
    FiltrarTipo();
}

// An unset or null key reads as 0, so callers get a number without testing the box themselves.
double TF_Fretes_CTRC::EmpresaEscolhida() const {
    const Variant k = DBLookupComboBox1->KeyValue();
    return VarIsNull(k) || !k.isValid() ? 0.0 : k.toDouble();
}

// Moves Q_Empresa to the chosen company and loads the sales parameters for the row it stands on.
// Without a key the cursor stays where it was. The cursor move matters beyond the parameters, as
// the print handlers read CIDADE from that same row.
void TF_Fretes_CTRC::AbreParametros() {
    if (!Q_Empresa->Active()) Q_Empresa->Open();
    const Variant k = DBLookupComboBox1->KeyValue();
    if (!VarIsNull(k) && k.isValid()) Q_Empresa->Locate(QStringLiteral("CODIGO_EMPRESA"), k);
    Q_Parametros->Close();
    Q_Parametros->ParamByName(QStringLiteral("CODIGO_EMPRESA"))
        .SetAsFloat(Q_Empresa->IsEmpty() ? 0 : F(Q_Empresa, "CODIGO_EMPRESA")->AsFloat());
    Q_Parametros->Open();
}

// A closed or empty parameter query reads as 0, so an option that is missing acts as switched off:
// UTILIZA_CTE then means the paper rules. Meant for numeric columns.
double TF_Fretes_CTRC::Parametro(const char* coluna) const {
    if (!Q_Parametros->Active() || Q_Parametros->IsEmpty()) return 0;
    return F(Q_Parametros, coluna)->AsFloat();
}

// Rebinds the filter from the screen and reopens the list. An unticked box binds a blank in place
// of its letter: with Pendentes and Cancelados ticked the three values are "P", " " and "C".
// Closing the query ends the use of bookmarks taken from it, so the actions call this after their
// loops.
void TF_Fretes_CTRC::FiltrarTipo() {
    Q_Fretes->Close();
    auto marca = [this](const char* p, TCheckBox* c, const char* letra) {
        Q_Fretes->ParamByName(QString::fromLatin1(p)).SetAsString(c->Checked() ? QString::fromLatin1(letra)
                                                                               : QStringLiteral(" "));
    };
    marca("Pendentes", cbPendentes, "P");
    marca("Impressos", cbImpressos, "I");
    marca("Cancelados", cbCancelados, "C");
    Q_Fretes->ParamByName(QStringLiteral("EMPRESA")).SetAsFloat(EmpresaEscolhida());
    Q_Fretes->ParamByName(QStringLiteral("DATA_INICIAL")).SetAsDateTime(AdrockDateTimeEdit1->Date());
    Q_Fretes->ParamByName(QStringLiteral("DATA_FINAL")).SetAsDateTime(AdrockDateTimeEdit2->Date());
    Q_Fretes->Open();
}

// Serves insert, alter and delete. A sender that is neither a New nor a Delete control opens the
// current row for alteration, which is how the double click comes in.
void TF_Fretes_CTRC::B_NovoClick(TObject* Sender) {
    if (Sender == B_Exclui || Sender == Exclui1) {
        ExcluirFretes();
        return;
    }
    std::unique_ptr<TF_Fretes_CTRC_Detalhe, TFormFree> editor(CreateForm<TF_Fretes_CTRC_Detalhe>(this));
    Editor = editor.get();
    // Clears Editor however the block is left, an exception included. It is declared after the
    // unique_ptr and so destroyed before it: the pointer is null by the time the editor is freed,
    // and FalhaPost cannot reach a dead form.
    struct Solta {
        TF_Fretes_CTRC_Detalhe*& e;
        ~Solta() { e = nullptr; }
    } solta{Editor};
    if (Sender == B_Novo || Sender == Novo1) editor->NovoRegistro(Q_Fretes);
    else editor->AlteraRegistro(Q_Fretes);
}

void TF_Fretes_CTRC::DBGrid1DblClick(TObject*) {
    // Goes through the button's state, so a disabled Alter button blocks the double click as well.
    if (B_Altera->Enabled()) B_NovoClick(B_Altera);
}

// One transaction for the whole selection, and pending bills only: a
// printed or cancelled bill in it refuses the deletion before anything goes.
void TF_Fretes_CTRC::ExcluirFretes() {
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, TMsgDlgButtons() << mbYes << mbNo) != mrYes)
        return;
    // The current row is not a selection: nothing selected deletes nothing.
    const std::vector<TBookmark> linhas = Selecionadas();
    if (linhas.empty()) {
        MessageDlg(kSelecione, mtInformation, TMsgDlgButtons() << mbOK);
        Abort();
    }
    // This first pass only reads. Abort raises the silent exception, so the second pass starts
    // only when the whole selection is pending.
    for (const TBookmark& b : linhas) {
        Q_Fretes->GotoBookmark(b);
        if (F(Q_Fretes, "SITUACAO")->AsString() != QLatin1String("P")) {
            MessageDlg(QStringLiteral("O CTRC %1 não está pendente e não pode ser excluído. Nenhum CTRC foi excluído.")
                           .arg(F(Q_Fretes, "NUMERO_CTRC")->AsString()),
                       mtInformation, TMsgDlgButtons() << mbOK);
            Abort();
        }
    }
    // The bookmarks are exchanged for ids before the first delete, because removing rows can upset
    // the bookmarks of those that remain while an id can still be looked up.
    std::vector<double> chaves;
    for (const TBookmark& b : linhas) {
        Q_Fretes->GotoBookmark(b);
        chaves.push_back(F(Q_Fretes, "ID_FRETE_CTRC")->AsFloat());
    }
    TDatabase* db = Q_Fretes->Database();
    // When a transaction is already open it belongs to whoever started it: this method then
    // neither commits nor rolls back, and an error is passed on for the owner to handle.
    const bool propria = !db->InTransaction();
    if (propria) db->StartTransaction();
    try {
        for (double chave : chaves) {
            // A bill that is no longer in the list is skipped.
            if (!Q_Fretes->Locate(QStringLiteral("ID_FRETE_CTRC"), chave)) continue;
            Q_Fretes->Delete();
        }
        // Here the deletes reach the database; until now they existed only in the cache.
        Q_Fretes->ApplyUpdates();
        if (propria) db->Commit();
    } catch (...) {
        if (db->InTransaction() && propria) db->Rollback();
        // Brings the deleted rows back into the list, so that it agrees with the database after
        // the rollback. The error then goes on to the caller.
        Q_Fretes->CancelUpdates();
        throw;
    }
    // Empties the update cache, and so comes after the commit: done earlier, CancelUpdates would
    // have nothing to restore if the commit failed.
    Q_Fretes->CommitUpdates();
    // The bookmarks of the deleted rows must not be taken for a selection by the next action.
    DBGrid1->SelectedRows()->Clear();
}

// Starting values of a new bill. The amounts, CODIGO_FRETE and LIBERADO start at 0 instead of
// null, and SITUACAO_CTE at "D", the value that release also writes. The company is not set here;
// BeforePost stamps it.
void TF_Fretes_CTRC::Q_FretesAfterInsert(TDataSet* DataSet) {
    F(DataSet, "NOTA_PROPRIA")->SetAsFloat(1);
    F(DataSet, "PROPRIEDADE_RURAL_REMETENTE")->SetAsFloat(0);
    F(DataSet, "PROPRIEDADE_RURAL_DESTINATARIO")->SetAsFloat(0);
    F(DataSet, "TIPO_VIAGEM")->SetAsString(QStringLiteral("I"));
    F(DataSet, "TIPO_CONHECIMENTO")->SetAsString(QStringLiteral("N"));
    F(DataSet, "SITUACAO_CTE")->SetAsString(QStringLiteral("D"));
    F(DataSet, "TIPO_SERVICO")->SetAsFloat(0);
    F(DataSet, "TIPO_FRETE")->SetAsString(QStringLiteral("P"));
    for (const char* c : {"VALOR_SUBTOTAL", "VALOR_SEC_CAT", "VALOR_DESPESAS", "VALOR_PEDAGIO", "VALOR_OUTROS",
                          "VALOR_TOTAL", "BASE_CALCULO", "ALIQUOTA", "VALOR_ICMS", "CODIGO_FRETE", "LIBERADO"})
        F(DataSet, c)->SetAsFloat(0);
}

// Does not return: Abort raises, which stops the post, so a check placed after a call to this can
// rely on the earlier one having passed. The editor is told the page and the field first, as
// nothing after Abort runs. Without an open editor only the message appears.
void TF_Fretes_CTRC::FalhaPost(const QString& msg, bool erro, int pagina, const char* campo) {
    MessageDlg(msg, erro ? mtError : mtInformation, TMsgDlgButtons() << mbOK);
    if (Editor) Editor->MostraCampo(pagina, QString::fromLatin1(campo));
    Abort();
}

// Validates a bill and completes it on its way to the cache. The first failure ends the post, so
// the order of the checks is the order in which the user meets them: the CT-e group first, then
// those common to all bills, then the questions that can be answered with yes. Values written
// along the way, such as the upper-case observation, remain in the row being edited when a later
// check refuses.
void TF_Fretes_CTRC::Q_FretesBeforePost(TDataSet* DataSet) {
    // A missing return date takes the emission date. If both are missing it stays null, and the
    // emission check below stops the post.
    if (F(DataSet, "DATA_RETORNO")->IsNull()) F(DataSet, "DATA_RETORNO")->SetValue(F(DataSet, "DATA_EMISSAO")->Value());
    if (Vazio(DataSet, "NUMERO_CTRC"))
        FalhaPost(QStringLiteral("É necessário Informar o número CTRC!"), false, 0, "NUMERO_CTRC");
    if (F(DataSet, "DATA_EMISSAO")->IsNull())
        FalhaPost(QStringLiteral("É necessário Informar a data de Emissão!"), false, 0, "DATA_EMISSAO");
    const bool cte = Parametro("UTILIZA_CTE") == 1;
    if (cte) {
        if (Vazio(DataSet, "ID_CIDADE_COLETA"))
            FalhaPost(QStringLiteral("É necessário Informar o Local de Coleta!"), false, 1, "ID_CIDADE_COLETA");
        if (Vazio(DataSet, "TOTAL_FATURA"))
            FalhaPost(QStringLiteral("É necessário Informar o Valor da Fatura!"), false, 2, "TOTAL_FATURA");
        if (Vazio(DataSet, "ID_CIDADE_ENTREGA"))
            FalhaPost(QStringLiteral("É necessário Informar o Local da Entrega!"), false, 1, "ID_CIDADE_ENTREGA");
        if (Vazio(DataSet, "ID_ENTIDADE_REMETENTE"))
            FalhaPost(QStringLiteral("É necessário Informar dados do Remetente!"), false, 0, "ID_ENTIDADE_REMETENTE");
        if (Vazio(DataSet, "ID_ENTIDADE_DESTINATARIO"))
            FalhaPost(QStringLiteral("É necessário Informar dados do Destinatário!"), false, 0,
                      "ID_ENTIDADE_DESTINATARIO");
        if (Vazio(DataSet, "SITUACAO_TRIBUTACAO_ICMS"))
            FalhaPost(QStringLiteral("É necessário Informar a Situação Tributária do ICMS!"), false, 0,
                      "SITUACAO_TRIBUTACAO_ICMS");
        // Queried once and read twice: the reduction type just below, and whether the code exists
        // at all at the end of this block, after the other required fields.
        auto st = Temporaria(kSituacaoTributaria);
        st->ParamByName(QStringLiteral("CODIGO")).SetAsFloat(F(DataSet, "SITUACAO_TRIBUTACAO_ICMS")->AsFloat());
        st->Open();
        // With the editor open the rate comes from AliquotaReducao; the field is the source only
        // when a row is posted without the editor. A rate of 0 counts as not informed when the tax
        // situation has a reduction type.
        const double reducao = Editor ? Editor->AliquotaReducao() : F(DataSet, "ALIQUOTA_REDUCAO")->AsFloat();
        if (!st->IsEmpty() && F(st.get(), "CODIGO_TIPO_REDUCAO")->AsFloat() != 0 && reducao == 0)
            FalhaPost(QStringLiteral("É necessário informar o campo Alíquota de Redução!"), false, 0,
                      "ALIQUOTA_REDUCAO");
        if (Vazio(DataSet, "CODIGO_NATUREZA_OPERACAO"))
            FalhaPost(QStringLiteral("É necessário Informar o CFOP."), false, 0, "CODIGO_NATUREZA_OPERACAO");
        if (Vazio(DataSet, "QUEMPAGA"))
            FalhaPost(QStringLiteral("É necessário Informar o campo Quem Paga do Frete!"), false, 0, "QUEMPAGA");
        if (Vazio(DataSet, "CODIGO_VEICULO"))
            FalhaPost(QStringLiteral("É necessário Informar o campo Código Veículo!"), false, 0, "CODIGO_VEICULO");
        if (st->IsEmpty())
            FalhaPost(QStringLiteral("Situação Tributária ICMS inexistente !"), true, 0, "SITUACAO_TRIBUTACAO_ICMS");
    }
    F(DataSet, "OBSERVACAO")->SetAsString(F(DataSet, "OBSERVACAO")->AsString().toUpper());
    // Stamped from the company box on both inserts and alterations, whatever the row held.
    F(DataSet, "CODIGO_EMPRESA")->SetAsFloat(EmpresaEscolhida());
    // Only a change to an existing bill records the user and sets ALTERADO.
    if (DataSet->State() != dsInsert) {
        F(DataSet, "USUARIO_ALTERACAO")->SetAsString(UsuarioAtual());
        F(DataSet, "ALTERADO")->SetAsFloat(1);
    }
    // The ids are tested again with Falta, for paper bills as well, because here a 0 has to be
    // refused too.
    if (Falta(DataSet, "ID_ENTIDADE_REMETENTE"))
        FalhaPost(QStringLiteral("O campo Entidade do Remetente não foi informado!"), false, 0,
                  "ID_ENTIDADE_REMETENTE");
    if (Falta(DataSet, "ID_ENTIDADE_DESTINATARIO"))
        FalhaPost(QStringLiteral("O campo Entidade do Destinatário não foi informado!"), false, 0,
                  "ID_ENTIDADE_DESTINATARIO");
    if (Falta(DataSet, "ID_NATUREZA_CARGA"))
        FalhaPost(QStringLiteral("O campo Natureza Carga não foi informado!"), false, 2, "ID_NATUREZA_CARGA");
    if (Falta(DataSet, "ID_CIDADE_COLETA"))
        FalhaPost(QStringLiteral("O campo Local de Coleta não foi informado!"), false, 1, "ID_CIDADE_COLETA");
    if (Falta(DataSet, "ID_CIDADE_ENTREGA"))
        FalhaPost(QStringLiteral("O campo Local de Entrega não foi informado!"), false, 1, "ID_CIDADE_ENTREGA");
    if (Vazio(DataSet, "CODIGO_NATUREZA_OPERACAO"))
        FalhaPost(QStringLiteral("O campo CFOP não foi informado!"), false, 0, "CODIGO_NATUREZA_OPERACAO");
    {
        auto q = Temporaria(kNaturezaOperacao);
        q->ParamByName(QStringLiteral("CODIGO")).SetAsString(F(DataSet, "CODIGO_NATUREZA_OPERACAO")->AsString());
        q->Open();
        if (q->IsEmpty())
            FalhaPost(QStringLiteral("Natureza de Operação inexistente !"), true, 0, "CODIGO_NATUREZA_OPERACAO");
    }
    // The trip is optional. When given, it is compared with the driver and the plate on the bill,
    // and a mismatch is a question instead of a refusal: yes goes on with the post, anything else
    // aborts without a further message.
    if (!Vazio(DataSet, "ID_VIAGEM_TRANSPORTADORA")) {
        auto q = Temporaria(kViagem);
        q->ParamByName(QStringLiteral("ID")).SetAsFloat(F(DataSet, "ID_VIAGEM_TRANSPORTADORA")->AsFloat());
        q->ParamByName(QStringLiteral("codigo_motorista")).SetValue(F(DataSet, "CODIGO_MOTORISTA")->Value());
        q->ParamByName(QStringLiteral("placa_veiculo")).SetAsString(F(DataSet, "PLACA")->AsString());
        q->Open();
        if (q->IsEmpty() &&
            MessageDlg(QStringLiteral("Esta viagem não possui a mesma placa e motorista informados no CTRC. Deseja Continuar? "),
                       mtConfirmation, TMsgDlgButtons() << mbYes << mbNo) != mrYes)
            Abort();
    }
    // Asked for CT-e companies only, and only with a vehicle on the bill: a registered vehicle
    // without RNTRC stops the post.
    if (!Vazio(DataSet, "CODIGO_VEICULO") && cte) {
        auto q = Temporaria(kVeiculo);
        q->ParamByName(QStringLiteral("CODIGO")).SetAsFloat(F(DataSet, "CODIGO_VEICULO")->AsFloat());
        q->Open();
        if (!q->IsEmpty() && Vazio(q.get(), "RNTRC"))
            FalhaPost(QStringLiteral("É necessário cadastrar Registro Nacional de Transportadores(RNTRC) no cadastro de Bens!"),
                      mtError, 0, "CODIGO_VEICULO");
    }
    {
        auto q = Temporaria(kRegistro70);
        q->ParamByName(QStringLiteral("EMPRESA")).SetAsFloat(EmpresaEscolhida());
        q->Open();
        // The question appears when the category has REGISTRO_70 at 1 and at least one of the four
        // fields is missing. Series, date and total filled in but no model is enough to ask; with
        // all four present the post goes on silently.
        if (!q->IsEmpty() && F(q.get(), "REGISTRO_70")->AsFloat() == 1 &&
            (Vazio(DataSet, "SERIE_NF_TRANSPORTADA") || F(DataSet, "EMISSAO_NF_TRANSPORTADA")->IsNull() ||
             F(DataSet, "TOTAL_NF_TRANSPORTADA")->IsNull() || Vazio(DataSet, "MODELO_NF_TRANSPORTADA")) &&
            MessageDlg(QStringLiteral("A Categoria de pedido dos parâmetros de venda referente a saídas de fretes está "
                                      "parametrizada para gerar o arquivo 70 do Sintegra,e está faltando informar alguns "
                                      "campos referente a nota fiscal transportada, essas informações são necessárias "
                                      "para geração do Sintegra. Deseja Continuar? "),
                       mtConfirmation, TMsgDlgButtons() << mbYes << mbNo) != mrYes)
            Abort();
    }
}

// Applied at each opening, because fields created with the query are rebuilt when it reopens. A
// column that is not numeric is passed over by the cast. With Brazilian separators 1234.5 shows as
// 1.234,50.
void TF_Fretes_CTRC::Q_FretesAfterOpen(TDataSet* DataSet) {
    for (const char* c : {"VALOR_TOTAL", "PESO_FRETE", "TOTAL_NF_TRANSPORTADA"})
        if (auto* n = dynamic_cast<TNumericField*>(F(DataSet, c))) n->SetDisplayFormat(QStringLiteral(",0.00"));
}

// Sets the buttons from the current row, not from the selection, so the actions that need a
// certain situation across several bills check it themselves, as ExcluirFretes does.
void TF_Fretes_CTRC::Q_FretesAfterScroll(TDataSet* DataSet) {
    const QString situacao = F(DataSet, "SITUACAO")->AsString();
    const bool pendente = situacao == QLatin1String("P");
    const bool impresso = situacao == QLatin1String("I");
    // Both the pending situation and the deletion right of the base form are required. The menu
    // item copies the button, so the two ways in follow one rule.
    B_Exclui->SetEnabled(pendente && !NO_Delete);
    Exclui1->SetEnabled(B_Exclui->Enabled());
    // The caption carries state: b_liberar_emissaoClick compares it to choose between releasing
    // and undoing. A change of this text has to be made there too, or the click takes the other
    // branch.
    if (F(DataSet, "LIBERADO")->AsFloat() != 1) {
        b_liberar_emissao->SetCaption(QStringLiteral("Libera&r p/ Emissão"));
        b_liberar_emissao->SetEnabled(true);
    } else {
        b_liberar_emissao->SetCaption(QStringLiteral("Libera&r p/ Alteração"));
        b_liberar_emissao->SetEnabled(F(DataSet, "SITUACAO_CTE")->AsString() == QLatin1String("D"));
    }
    // Rules without CT-e, by situation: "P" allows printing; "I" allows cancelling, both manifest
    // buttons and the return to pending; "C" leaves the return to pending. Viewing is open to all
    // of them.
    if (Parametro("UTILIZA_CTE") != 1) {
        B_Print->SetEnabled(pendente);
        B_Libera->SetEnabled(!pendente);
        B_Visualiza->SetEnabled(true);
        for (TSpeedButton* b : {B_Cancela, SpeedButton1, SpeedButton2}) b->SetEnabled(impresso);
        return;
    }
    b_liberar_emissao->SetEnabled(true);
    // With CT-e, any value but 1 in IDENTIFICACAO_AMBIENTE_CTE keeps the rules by situation. The
    // value 1 turns off viewing, cancelling, the return to pending and the manifests.
    if (Parametro("IDENTIFICACAO_AMBIENTE_CTE") != 1) {
        B_Print->SetEnabled(pendente);
        B_Libera->SetEnabled(!pendente);
        for (TSpeedButton* b : {B_Cancela, SpeedButton1, SpeedButton2}) b->SetEnabled(impresso);
    } else {
        for (TSpeedButton* b : {B_Visualiza, B_Cancela, B_Libera, SpeedButton1, SpeedButton2}) b->SetEnabled(false);
    }
}

// ---------------------------------------------------------------- life cycle

namespace {

// A statement on the bill, in a query of its own (released on every path).
void NoFrete(const char* texto, double id) {
    auto q = Temporaria(texto);
    q->ParamByName(QStringLiteral("ID_FRETE_CTRC")).SetAsFloat(id);
    q->ExecSQL();
}

// A package call on the bill that ends with its own commit.
void Bloco(const char* texto, double id) {
    auto q = Temporaria(texto);
    q->ParamByName(QStringLiteral("id_frete_ctrc")).SetAsFloat(id);
    q->ExecSQL();
    // Commits whatever transaction is open on the database at this point. In a loop over several
    // bills those already handled therefore stay done when a later one fails or aborts.
    TDatabase* db = q->Database();
    if (db && db->InTransaction()) db->Commit();
}

} // namespace

// A copy of the grid's bookmarks, so loops can move the cursor while they walk it. Empty when no
// row is selected, even though the query has a current row.
std::vector<TBookmark> TF_Fretes_CTRC::Selecionadas() const {
    std::vector<TBookmark> linhas;
    TBookmarkList* sel = DBGrid1->SelectedRows();
    for (int i = 0; i < sel->Count(); ++i) linhas.push_back(sel->Items(i));
    return linhas;
}

// Reads the two counting queries as they stand, so DadosTitulo has to open them for the bill
// first; a closed or empty one counts as false. G is true when the configuration value is exactly
// 1, and false when it is null.
TClassificacaoFrete TF_Fretes_CTRC::Classificacao() const {
    TClassificacaoFrete c;
    const Variant g = BuscaConfiguracao(QStringLiteral("gerar_titulo_frete_ctrc"));
    c.G = !VarIsNull(g) && g.toDouble() == 1;
    auto conta = [](TQuery* q) {
        return q->Active() && !q->IsEmpty() && q->FieldByName(QStringLiteral("QTDE"))->AsFloat() > 0;
    };
    c.C = conta(Q_Verifica_Coligada);
    c.T = conta(Q_Terceiros);
    return c;
}

// A copy of the title members, so one generation run works with the same values for all its bills.
TDadosTitulo TF_Fretes_CTRC::Titulo() const {
    TDadosTitulo d;
    d.objeto_custo = objeto_custo;
    d.observacao = observacao;
    d.vencimento_pagar = vencimento_pagar;
    d.empenho_pagar = empenho_pagar;
    d.objeto_custo_receber = objeto_custo_receber;
    d.especie_cobranca_receber = especie_cobranca_receber;
    d.vencimento_receber = vencimento_receber;
    d.observacao_receber = observacao_receber;
    d.empenho_receber = empenho_receber;
    return d;
}

// Classifies the current bill and asks for title data when the classification calls for it. False
// means no data is needed and no dialog was shown; true means the dialog was confirmed and the
// required data is present. Cancelling or leaving out required data ends in Abort, so the caller's
// next step does not run.
bool TF_Fretes_CTRC::DadosTitulo() {
    const Variant id = F(Q_Fretes, "ID_FRETE_CTRC")->Value();
    // Reopened for the current bill, since results left from another one would give the wrong
    // classification.
    for (TQuery* q : {Q_Verifica_Coligada, Q_Terceiros}) {
        q->Close();
        q->ParamByName(QStringLiteral("id_frete_ctrc")).SetValue(id);
        q->Open();
    }
    const TClassificacaoFrete c = Classificacao();
    if (!c.PedeDadosTitulo()) return false;
    std::unique_ptr<TF_Fretes_CTRC_Titulo, TFormFree> dialogo(CreateForm<TF_Fretes_CTRC_Titulo>(this));
    if (dialogo->ShowModal() != mrOk) {
        MessageDlg(QStringLiteral("Processo Cancelado!\rO frete não será impresso."), mtInformation,
                   TMsgDlgButtons() << mbOK);
        Abort();
    }
    // The dialog is still alive after ShowModal, so its IncluiTituloPagar can be asked here. The
    // cost object is required when C holds and a payable title is to be included.
    if (objeto_custo.isEmpty() && c.C && dialogo->IncluiTituloPagar() == 1) {
        MessageDlg(QStringLiteral("Objeto de custo do Titulo a Pagar/Nota Entrada não informado!\rO frete não será impresso."),
                   mtError, TMsgDlgButtons() << mbOK);
        Abort();
    }
    // This reduces to G or not C: the receivable data is waived only when C holds without G. With
    // C false it is required whatever G says.
    if (((c.C && c.G) || !c.C) && especie_cobranca_receber.isEmpty()) {
        MessageDlg(QStringLiteral("Dados para o Titulo a Receber não informados!\rO frete não será impresso."), mtError,
                   TMsgDlgButtons() << mbOK);
        Abort();
    }
    return true;
}

// Generates the note of each selected bill and then marks it: 0 marks it as printed, any other
// value as released. Each call is committed before the next bill, so an Abort on the third bill
// leaves the first two generated.
void TF_Fretes_CTRC::GerarNotaFretes(int liberacao) {
    // G, C and T once per action, from the current row.
    const TClassificacaoFrete c = Classificacao();
    const TDadosTitulo d = Titulo();
    const std::vector<TBookmark> linhas = Selecionadas();
    for (const TBookmark& b : linhas) {
        Q_Fretes->GotoBookmark(b);
        AbreParametros();
        // The parameter query joins the freight supplier, so it is also empty when the company has
        // parameters but no such supplier. Either gap stops the run before the call for this bill.
        if (Q_Parametros->IsEmpty() || Vazio(Q_Parametros, "FORNECEDOR_TITULO_FRETE")) {
            MessageBox(QStringLiteral("Fornecedor Nota/Título não Configurado!\rConfigure em Parâmetros Venda -> Aba "
                                      "Frete -> Entrada - CTRC"),
                       QStringLiteral("Atenção"), MB_ICONWARNING);
            Abort();
        }
        const double id = F(Q_Fretes, "ID_FRETE_CTRC")->AsFloat();
        {
            auto q = Temporaria(kSQLGeraNota);
            for (const TArgumentoGeraNota& a : ArgumentosGeraNota(id, c, d, DataHoraServidor())) {
                TParam& p = q->ParamByName(a.nome);
                // The type is set before the value so that a cleared parameter still reaches the
                // database with a type.
                p.SetDataType(a.tipo);
                if (VarIsNull(a.valor)) p.Clear();
                else if (a.tipo == ftDate) p.SetAsDate(a.valor.toDouble());
                else if (a.tipo == ftFloat) p.SetAsFloat(a.valor.toDouble());
                else p.SetAsString(a.valor.toString());
            }
            q->ExecSQL();
            TDatabase* db = q->Database();
            if (db && db->InTransaction()) db->Commit();
        }
        // The mark comes after the generation: a call that fails raises first and leaves the
        // bill's situation as it was.
        if (liberacao == 0) NoFrete(kMarcaImpresso, id);
        else NoFrete(kMarcaLiberado, id);
    }
}

// One button with two actions, chosen by the caption Q_FretesAfterScroll gave it for the current
// row: release for emission, or undo the release so the bill can be altered.
void TF_Fretes_CTRC::b_liberar_emissaoClick(TObject*) {
    if (b_liberar_emissao->Caption() == QStringLiteral("Libera&r p/ Emissão")) {
        // As the other actions of the register: the current row alone is no
        // selection, and releasing it would mark it with no note generated.
        if (Selecionadas().empty()) {
            MessageDlg(kSelecione, mtInformation, TMsgDlgButtons() << mbOK);
            Abort();
        }
        {
            auto q = Temporaria(kNotasTransportadas);
            q->ParamByName(QStringLiteral("ID_FRETE_CTRC")).SetValue(F(Q_Fretes, "ID_FRETE_CTRC")->Value());
            q->Open();
            if (q->IsEmpty()) {
                MessageDlg(QStringLiteral("Não é possível liberar o CTRC para emissão, pois não há notas transportadas "
                                          "cadastradas!"),
                           mtError, TMsgDlgButtons() << mbOK);
                Abort();
            }
        }
        // Until a dialog or a print gives them, the due dates are the server's now.
        if (vencimento_pagar == 0 && vencimento_receber == 0) vencimento_pagar = vencimento_receber = DataHoraServidor();
        // A cancelled or incomplete dialog aborts inside DadosTitulo, so false here means just
        // that no title is called for.
        if (DadosTitulo()) {
            GerarNotaFretes(1);
        } else {
            // No title called for: released without a package call.
            for (const TBookmark& b : Selecionadas()) {
                Q_Fretes->GotoBookmark(b);
                NoFrete(kMarcaLiberado, F(Q_Fretes, "ID_FRETE_CTRC")->AsFloat());
            }
        }
        // Reopened with the parameters already bound, so the filter is kept and the new marks
        // show.
        Q_Fretes->Close();
        Q_Fretes->Open();
        return;
    }
    const std::vector<TBookmark> linhas = Selecionadas();
    if (linhas.empty()) {
        MessageDlg(kSelecione, mtInformation, TMsgDlgButtons() << mbOK);
        Abort();
    }
    if (MessageDlg(QStringLiteral("Deseja Liberar o Frete para alteração ???"), mtConfirmation,
                   TMsgDlgButtons() << mbYes << mbNo) == mrYes) {
        for (const TBookmark& b : linhas) {
            Q_Fretes->GotoBookmark(b);
            const double id = F(Q_Fretes, "ID_FRETE_CTRC")->AsFloat();
            // Read from the database instead of the list, whose copy dates from when it was
            // opened. An authorised bill, "A", aborts the loop; bills before it in the selection
            // have already been undone and committed by Bloco.
            auto q = Temporaria(kSituacaoCTe);
            q->ParamByName(QStringLiteral("ID_FRETE_CTRC")).SetAsFloat(id);
            q->Open();
            if (F(q.get(), "SITUACAO_CTE")->AsString() == QLatin1String("A")) {
                MessageDlg(QStringLiteral("Não é possível Alterar o CTRC, pois o CTRC já está autorizado!"), mtError,
                           TMsgDlgButtons() << mbOK);
                Abort();
            }
            // The generated note is undone first. If that fails, the exception leaves the bill's
            // situation and its LIBERADO untouched.
            Bloco(kDesfazerNota, id);
            Q_LiberaCTRC->ParamByName(QStringLiteral("ID_FRETE_CTRC")).SetAsFloat(id);
            Q_LiberaCTRC->ExecSQL();
            NoFrete(kDesmarcaLiberado, id);
        }
        FiltrarTipo();
    }
    Q_Fretes->Close();
    Q_Fretes->Open();
}

// Returns the selected bills to pending. As in the alteration branch, the note is undone before
// the situation changes; LIBERADO is not written here.
void TF_Fretes_CTRC::B_LiberaClick(TObject*) {
    const std::vector<TBookmark> linhas = Selecionadas();
    if (linhas.empty()) {
        MessageDlg(kSelecione, mtInformation, TMsgDlgButtons() << mbOK);
        Abort();
    }
    if (MessageDlg(QStringLiteral("Deseja Voltar o Frete para a Situação Pendente ???"), mtConfirmation,
                   TMsgDlgButtons() << mbYes << mbNo) != mrYes)
        return;
    for (const TBookmark& b : linhas) {
        Q_Fretes->GotoBookmark(b);
        const double id = F(Q_Fretes, "ID_FRETE_CTRC")->AsFloat();
        Bloco(kDesfazerNota, id);
        Q_LiberaCTRC->ParamByName(QStringLiteral("ID_FRETE_CTRC")).SetAsFloat(id);
        Q_LiberaCTRC->ExecSQL();
    }
    FiltrarTipo();
}

// The package call does the cancelling; the form writes no situation of its own. Each call
// commits, so the bills cancelled before a failure stay cancelled.
void TF_Fretes_CTRC::B_CancelaClick(TObject*) {
    if (MessageDlg(QStringLiteral("Deseja Realmente Cancelar o CTRC ???"), mtConfirmation,
                   TMsgDlgButtons() << mbYes << mbNo) != mrYes)
        return;
    const std::vector<TBookmark> linhas = Selecionadas();
    if (linhas.empty()) {
        MessageDlg(kSelecione, mtInformation, TMsgDlgButtons() << mbOK);
        Abort();
    }
    for (const TBookmark& b : linhas) {
        Q_Fretes->GotoBookmark(b);
        Bloco(kCancelaFrete, F(Q_Fretes, "ID_FRETE_CTRC")->AsFloat());
    }
    FiltrarTipo();
}

void TF_Fretes_CTRC::B_PrintClick(TObject* Sender) {
    // Data from an earlier run must not carry over: DadosTitulo recognises missing data by an
    // empty cost object or collection type, and old values would satisfy its checks. The due dates
    // start at the server's current time.
    objeto_custo.clear();
    observacao.clear();
    observacao_receber.clear();
    objeto_custo_receber.clear();
    especie_cobranca_receber.clear();
    empenho_receber.clear();
    vencimento_pagar = vencimento_receber = DataHoraServidor();
    Imprimir = Sender == B_Print;
    const std::vector<TBookmark> linhas = Selecionadas();
    if (linhas.empty()) {
        MessageDlg(kSelecione, mtInformation, TMsgDlgButtons() << mbOK);
        return;
    }
    // A configured routine is resolved before anything is generated: none
    // takes the register, so the refusal leaves the bills as they were.
    const Variant configurada = BuscaConfiguracao(QStringLiteral("imprime_ctrc"));
    if (!(VarIsNull(configurada) ? QString() : configurada.toString()).trimmed().isEmpty()) {
        try {
            ExecutaImpressaoConfigurada(configurada, &F_Fretes_CTRC);
        } catch (const ErroCarregandoDll&) {
            MessageDlg(QStringLiteral("Não foi possível executar a impressão do(s) Conhecimento(s) de Transportes "
                                      "Rodoviário de Cargas!"),
                       mtError, TMsgDlgButtons() << mbOK);
        }
        // With a routine configured, the built-in print below is not reached, whether the routine
        // ran or could not be loaded.
        return;
    }
    if (Imprimir) {
        // The answer is not needed, as printing runs the generation for the selection in both
        // cases. The call matters for filling in the title data and for the Abort that keeps the
        // bills from being generated.
        DadosTitulo();
        RDprint1->OpcoesPreview.Preview = false;
        GerarNotaFretes(0);
    } else {
        RDprint1->OpcoesPreview.Preview = true;
        // Viewing generates nothing and marks nothing, so the preview's print button is made
        // inactive.
        RDprint1->OpcoesPreview.BotaoImprimir = Inativo;
        RDprint1->OpcoesPreview.MostrarSETUP = true;
    }
    // The city of the company in Q_Empresa's current row, used for all the bills of the job; empty
    // when there is no company.
    const QString cidade = Q_Empresa->IsEmpty() ? QString() : F(Q_Empresa, "CIDADE")->AsString();
    RDprint1->Abrir();
    try {
        bool primeira = true;
        for (const TBookmark& b : linhas) {
            Q_Fretes->GotoBookmark(b);
            // A page break goes before every bill but the first: three bills take two breaks, and
            // the job does not begin with a blank page.
            if (!primeira) RDprint1->Novapagina();
            primeira = false;
            // Gives the rural property only when the bill's flag is 1, otherwise null, which is
            // passed on to ImprimeCTRC. The queries live until the end of the loop's turn, longer
            // than the raw pointers taken from them.
            auto propriedade = [this](const char* rural, const char* id) -> std::unique_ptr<TQuery> {
                if (F(Q_Fretes, rural)->AsFloat() != 1) return nullptr;
                auto q = Temporaria(kPropriedadeRural);
                q->ParamByName(QStringLiteral("Propriedade")).SetValue(F(Q_Fretes, id)->Value());
                q->Open();
                return q;
            };
            auto pr = propriedade("PROPRIEDADE_RURAL_REMETENTE", "ID_PROPRIEDADE_REMETENTE");
            auto pd = propriedade("PROPRIEDADE_RURAL_DESTINATARIO", "ID_PROPRIEDADE_DESTINATARIO");
            ImprimeCTRC(*RDprint1, Q_Fretes, cidade, pr.get(), pd.get());
        }
    } catch (...) {
        // The job is closed and the list refreshed also after a failure.
        try {
            // An error while closing or refreshing is swallowed, so that the one that broke the
            // print is the one that reaches the caller.
            RDprint1->Fechar();
            FiltrarTipo();
        } catch (...) {
        }
        throw;
    }
    RDprint1->Fechar();
    FiltrarTipo();
}

// ---------------------------------------------------------------- manifests

void TF_Fretes_CTRC::SpeedButton1Click(TObject*) {
    if (Selecionadas().empty()) {
        MessageDlg(QStringLiteral("É necessário selecionar o(s) fretes !"), mtInformation, TMsgDlgButtons() << mbOK);
        if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
        return;
    }
    std::unique_ptr<TF_ManifestoCarga, TFormFree> m(CreateForm<TF_ManifestoCarga>(this));
    Manifestos = m.get();
    // Same device as in B_NovoClick: Manifestos is cleared before the form it points to is freed,
    // on normal return and on an exception.
    struct Solta {
        TF_ManifestoCarga*& p;
        ~Solta() { p = nullptr; }
    } solta{Manifestos};
    m->Q_Empresa->Close();
    m->Q_ManifestoCarga->Close();
    m->Q_Empresa->Open();
    // The manifest form gets the company chosen here both in its box and in its query, so what it
    // shows and what it lists agree.
    m->DBLookupComboBox1->SetKeyValue(EmpresaEscolhida());
    m->Q_ManifestoCarga->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(EmpresaEscolhida());
    m->Q_ManifestoCarga->Open();
    // Both values are set before the click, whose handler runs at once and has to find them. The
    // number comes from the current row.
    m->frete = true;
    m->NumeroFrete = F(Q_Fretes, "NUMERO_CTRC")->AsFloat();
    m->B_Novo->Click();
}

void TF_Fretes_CTRC::SpeedButton2Click(TObject*) {
    if (Selecionadas().empty()) {
        MessageDlg(QStringLiteral("É necessário selecionar o frete !"), mtInformation, TMsgDlgButtons() << mbOK);
        if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
        return;
    }
    const QString cidade = Q_Empresa->IsEmpty() ? QString() : F(Q_Empresa, "CIDADE")->AsString();
    // Prints for the current row's bill on the same RDprint1 the bills use, hence the reset that
    // follows.
    ImprimeManifesto(*RDprint1, F(Q_Fretes, "ID_FRETE_CTRC")->AsFloat(), cidade);
    // The bill form's settings back for the next print.
    ConfiguraRDprintCTRC(*RDprint1);
    RDprint1->SetFonteEstiloPadrao(0);
}

// A situation other than "P" or "I", an empty one included, is painted red.
TColor TF_Fretes_CTRC::CorSituacao(const QString& situacao) {
    if (situacao == QLatin1String("P")) return clBlue;
    if (situacao == QLatin1String("I")) return clBlack;
    return clRed;
}

void TF_Fretes_CTRC::DBGrid1DrawColumnCell(TObject*, const TRect& Rect, int DataCol, TColumn* Column,
                                           TGridDrawState State) {
    // The focused cell counts as selected only while the grid has the focus, whereas rows of the
    // multi-selection stay white without it.
    const bool selecionada =
        (State.Contains(gdSelected) && DBGrid1->Focused()) || DBGrid1->SelectedRows()->CurrentRowSelected();
    // The colour has to be set before the default drawing that uses it. While painting, the grid
    // moves its dataset to the row being drawn, so SITUACAO is that row's and not the cursor's.
    DBGrid1->Canvas()->Font()->SetColor(selecionada ? clWhite : CorSituacao(F(Q_Fretes, "SITUACAO")->AsString()));
    DBGrid1->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}

// Each character is replaced on its own, so the length is kept and a CR LF pair becomes two
// spaces: "A", CR, LF, "B" turns into "A", two spaces, "B".
QString TF_Fretes_CTRC::RemoveChar(const QString& Line) {
    QString r = Line;
    r.replace(QLatin1Char('\r'), QLatin1Char(' '));
    r.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return r;
}

} // namespace kaldo
