// The item editor's "Patrimônio" tab: the assets an item brings in (their
// data, first code, serial and plate numbers, locations) and the CIAP credit
// in instalments; the assets themselves come from the item package.
#include "incoming/items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "core/U_KALDO_Consultas.h"
#include "forms/base/C_PesquisaGlobal2.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"

#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

// ---- statements of the tab

constexpr const char* kTravaBens = "LOCK TABLE KALDO_FIS.BEM IN EXCLUSIVE MODE";
// Another item's asset of the code (the item's own do not count).
constexpr const char* kCodigoUsado = R"(SELECT /*PRG #1757*/ COUNT(*) QTDE FROM KALDO_FIS.BEM
 WHERE CODIGO_BEM = CAST(:CODIGO_BEM AS numeric)
   AND COALESCE(SEQUENCIAL_ITEM_ENTRADA, -1) <> :SEQUENCIAL_ITEM_ENTRADA)";
// The same, among the company's assets.
constexpr const char* kCodigoUsadoEmpresa = R"(SELECT /*PRG #1757*/ COUNT(*) QTDE FROM KALDO_FIS.BEM
 WHERE CODIGO_BEM = CAST(:CODIGO_BEM AS numeric) AND CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND COALESCE(SEQUENCIAL_ITEM_ENTRADA, -1) <> :SEQUENCIAL_ITEM_ENTRADA)";
// The maximum runs over the whole table with no company filter, so the result is unused in each
// company. Gaps are not filled: codes 1, 2 and 9 give 10.
constexpr const char* kProximoCodigo = "SELECT /*PRG #1757*/ COALESCE(MAX(CODIGO_BEM), 0) + 1 CODIGO FROM KALDO_FIS.BEM";
// An asset code can match several rows, so the order by ID_BEM makes the choice repeatable: the
// row with the lowest key wins.
constexpr const char* kIdBem = R"(SELECT /*PRG #1757*/ ID_BEM FROM KALDO_FIS.BEM
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND CODIGO_BEM = :CODIGO_BEM ORDER BY ID_BEM LIMIT 1)";
// The routine is called through a SELECT, so it runs when the query is opened, not through
// ExecSQL. The casts fix the argument types, so the call resolves to the same routine however a
// value is bound.
constexpr const char* kGeraItemEntradaBem = "SELECT /*PRG #1757*/ kaldo_mat_pkg_item_entrada.gera_item_entrada_bem("
                                            "CAST(:SEQUENCIAL_ITEM_ENTRADA AS numeric), CAST(:QUANTIDADE_NEW AS numeric))";
constexpr const char* kExcluirBem =
    "SELECT /*PRG #1757*/ kaldo_mat_pkg_item_entrada.excluir_bem(CAST(:SEQUENCIAL_ITEM_ENTRADA AS numeric))";
// GerarBem fills these parameters by looking for an item field of the same name. A parameter
// renamed here without a matching field, or without its own line in GerarBem, is left unset and
// raises no error there.
constexpr const char* kIncluirBem = R"(SELECT /*PRG #1757*/ kaldo_mat_pkg_item_entrada.incluir_bem(
  CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric), CAST(:QUANTIDADE AS numeric), CAST(:SEQUENCIAL_ITEM_ENTRADA AS numeric),
  CAST(:DESCRICAO_BEM AS varchar), CAST(:COMPLEMENTO_BEM AS varchar), CAST(:ID_CATEGORIA_BEM AS numeric),
  CAST(:ID_MARCA_BEM AS numeric), CAST(:ID_MODELO_BEM AS numeric), CAST(:VALOR_TOTAL AS numeric),
  CAST(:VALOR_BASE_DEPRECIACAO_BEM AS numeric), CAST(:VIDA_UTIL_BEM AS numeric), CAST(:TAXA_DEPRECIACAO_BEM AS numeric),
  CAST(:VALOR_DEPRECIACAO_ACUMULADA AS numeric), CAST(:CODIGO_OBJETO_CUSTO_BEM AS varchar), CAST(:ID_LOCAL_BEM AS varchar),
  CAST(:RESPONSAVEL_BEM AS varchar), CAST(:ID_BEM AS numeric), CAST(:OBSERVACAO_LOCAL_BEM AS varchar),
  CAST(:CODIGO_BEM_INICIAL AS numeric), CAST(:VALOR_BASE_CIAP AS numeric), CAST(:CREDITA_PIS AS numeric),
  CAST(:ALIQUOTA_PIS AS numeric), CAST(:CREDITA_COFINS AS numeric), CAST(:ALIQUOTA_COFINS AS numeric),
  CAST(:ID_AGREGADO AS varchar), CAST(:NUMERO_PARCELA_CIAP_BEM AS numeric), CAST(:VALOR_ORIGINAL_CIAP_BEM AS numeric)))";
// The parameters carry the column names of the asset table, not those of the item. The table of
// pairs in atualizaDadosBemPatrimonio maps one to the other, so a column added here needs a pair
// there.
constexpr const char* kAtualizaBem = R"(UPDATE /*PRG #1757*/ KALDO_FIS.BEM SET descricao = :descricao, complemento = :complemento,
       id_categoria = :id_categoria, id_marca_bem = :id_marca_bem, id_modelo_bem = :id_modelo_bem,
       valor_aquisicao = :valor_aquisicao, valor_base_depreciacao = :valor_base_depreciacao,
       valor_depreciacao_acumulada = :valor_depreciacao_acumulada, vida_util = :vida_util, taxa_depreciacao = :taxa_depreciacao,
       codigo_objeto_custo = :codigo_objeto_custo, id_local = :id_local, responsavel = :responsavel,
       observacao_local = :observacao_local, valor_base_ciap = :valor_base_ciap, credita_pis = :credita_pis,
       aliquota_pis = :aliquota_pis, credita_cofins = :credita_cofins, aliquota_cofins = :aliquota_cofins,
       numero_parcela_ciap = :numero_parcela_ciap, valor_original_ciap = :valor_original_ciap
 WHERE id_bem = :id_bem)";
// Read when the category field is left: the depreciation flag decides whether the depreciation tab
// shows, and a rate other than zero fixes rate and useful life for the item.
constexpr const char* kCategoriaBem = R"(SELECT /*PRG #1757*/ calcular_depreciacao, taxa_depreciacao, vida_util, descricao
  FROM KALDO_FIS.CATEGORIA WHERE id_categoria = :id_categoria)";
// Run by bGerarParcelasClick after the item has been stored. It receives the count, the credit and
// the value of one instalment, and the rows are then read back through Q_CiapBem.
constexpr const char* kGerarParcelas = R"(SELECT /*PRG #1757*/ kaldo_mat_pkg_item_entrada_bem_ciap.gerar_parcela_item_entrada(
  CAST(:SEQUENCIAL_ITEM_ENTRADA AS numeric), CAST(:NUMERO_PARCELAS AS numeric), CAST(:VALOR_CREDITO AS numeric),
  CAST(:VALOR_PARCELA AS numeric)))";

// The searches of the tab (word search, operator "Contendo").
constexpr const char* kPesquisaBens = R"(SELECT /*PRG #1757*/ DESCRICAO "Descrição", CODIGO_BEM "Código" FROM KALDO_FIS.BEM
 WHERE DATA_BAIXA IS NULL ORDER BY DESCRICAO)";
// The column order matters: the callers ask for result column 2, the code. The ATIVO filter is
// repeated in kObjetoAtivo, so a typed code is held to the same condition as a searched one.
constexpr const char* kPesquisaObjetos = R"(SELECT /*PRG #1757*/ DESCRICAO "Objeto Custo", CODIGO_OBJETO_CUSTO "Código"
  FROM KALDO_GER.OBJETO_CUSTO WHERE ATIVO = 1 ORDER BY DESCRICAO)";
// Locations tied to no cost object are offered whatever the item holds. With a null parameter the
// equality matches nothing, so those are the sole rows left.
constexpr const char* kPesquisaLocaisObjeto = R"(SELECT /*PRG #1757*/ DESCRICAO "Local", ID_LOCAL "Código" FROM KALDO_FIS.LOCAL
 WHERE (CODIGO_OBJETO_CUSTO = CAST(:CODIGO_OBJETO_CUSTO AS numeric) OR CODIGO_OBJETO_CUSTO IS NULL) ORDER BY DESCRICAO)";
// Used when the single cost-object field is disabled: the allowed cost objects then come from the
// item's own location history instead of from one field. Locations without a cost object stay in
// the list here too.
constexpr const char* kPesquisaLocaisHistorico = R"(SELECT /*PRG #1757*/ DESCRICAO "Local", ID_LOCAL "Código" FROM KALDO_FIS.LOCAL
 WHERE (CODIGO_OBJETO_CUSTO IN (SELECT LB.CODIGO_OBJETO_CUSTO FROM KALDO_FIS.LOCALIZACAO_BEM LB
                                WHERE LB.SEQUENCIAL_ITEM_ENTRADA = CAST(:SEQUENCIAL_ITEM_ENTRADA AS numeric))
        OR CODIGO_OBJETO_CUSTO IS NULL) ORDER BY DESCRICAO)";
// The caller takes column 2, the name, because RESPONSAVEL_BEM stores the name as text. Swapping
// the columns would store the employee code instead.
constexpr const char* kPesquisaFuncionarios = R"(SELECT /*PRG #1757*/ CODIGO_FUNCIONARIO "Código", NOME "Nome"
  FROM KALDO_RH.FUNCIONARIO ORDER BY NOME)";
// Here the code comes first, so the caller asks for result column 1. This is the reverse of the
// asset and cost-object searches, where the code is column 2.
constexpr const char* kPesquisaCategorias = R"(SELECT /*PRG #1757*/ ID_CATEGORIA "Categoria", DESCRICAO "Descrição"
  FROM KALDO_FIS.CATEGORIA ORDER BY DESCRICAO)";
// Returns the brand's visible code, not its key. DBEdit25Exit turns the code into ID_MARCA_BEM,
// which the model search and the model check need.
constexpr const char* kPesquisaMarcas = R"(SELECT /*PRG #1757*/ CODIGO_MARCA_BEM "Código", DESCRICAO "Marca" FROM KALDO_FIS.MARCA_BEM
 ORDER BY DESCRICAO)";
// Without a brand the filter has no value and no model matches.
constexpr const char* kPesquisaModelos = R"(SELECT /*PRG #1757*/ CODIGO_MODELO_BEM "Código", DESCRICAO "Modelo" FROM KALDO_FIS.MODELO_BEM
 WHERE Id_Marca_Bem = CAST(:ID_MARCA_BEM AS numeric) ORDER BY DESCRICAO)";
// An inactive cost object gives no row, just like an unknown one, so in both cases the caller
// blanks the description.
constexpr const char* kObjetoAtivo = "SELECT /*PRG #1757*/ DESCRICAO FROM KALDO_GER.OBJETO_CUSTO WHERE CODIGO_OBJETO_CUSTO = :CODIGO AND ATIVO = 1";
constexpr const char* kLocal = "SELECT /*PRG #1757*/ DESCRICAO FROM KALDO_FIS.LOCAL WHERE ID_LOCAL = :ID_LOCAL";
// The order makes the first row the one with the lowest key if a brand code occurs more than once,
// as the caller reads a single row.
constexpr const char* kMarca = "SELECT /*PRG #1757*/ ID_MARCA_BEM, DESCRICAO FROM KALDO_FIS.MARCA_BEM WHERE CODIGO_MARCA_BEM = :CODIGO"
                               " ORDER BY ID_MARCA_BEM";
// A model code is looked up within one brand, so the same code under two brands gives two
// different models. The caller must have the brand key before it runs this.
constexpr const char* kModelo = R"(SELECT /*PRG #1757*/ ID_MODELO_BEM, DESCRICAO FROM KALDO_FIS.MODELO_BEM
 WHERE CODIGO_MODELO_BEM = :CODIGO AND ID_MARCA_BEM = :ID_MARCA_BEM ORDER BY ID_MODELO_BEM)";

// The unit rows' serial and plate numbers; rows come and go with the item's quantity only.
constexpr const char* kAlteraSeriePlaca = R"(UPDATE /*PRG #1757*/ KALDO_MAT.ITEM_ENTRADA_BEM SET ID_ITEM_ENTRADA_BEM = :ID_ITEM_ENTRADA_BEM,
       SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA, ID_BEM = :ID_BEM, NUMERO_SERIE = :NUMERO_SERIE,
       NUMERO_PLACA_REGISTRO = :NUMERO_PLACA_REGISTRO
 WHERE ID_ITEM_ENTRADA_BEM = :OLD_ID_ITEM_ENTRADA_BEM)";
// The key is bound like any other value, so it must be in the row before the insert is applied.
// Q_Localizacao_BemAfterInsert puts it there.
constexpr const char* kInsereLocalizacao = R"(INSERT /*PRG #1757*/ INTO KALDO_FIS.LOCALIZACAO_BEM (ID_LOCALIZACAO_BEM, SEQUENCIAL_ITEM_ENTRADA,
  CODIGO_OBJETO_CUSTO, QUANTIDADE)
VALUES (:ID_LOCALIZACAO_BEM, :SEQUENCIAL_ITEM_ENTRADA, :CODIGO_OBJETO_CUSTO, :QUANTIDADE))";
// The OLD_ prefix makes the update object bind the key as it was before the edit. The item link is
// not rewritten, so a history row cannot move to another item through this statement.
constexpr const char* kAlteraLocalizacao = R"(UPDATE /*PRG #1757*/ KALDO_FIS.LOCALIZACAO_BEM SET CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO,
       QUANTIDADE = :QUANTIDADE
 WHERE ID_LOCALIZACAO_BEM = :OLD_ID_LOCALIZACAO_BEM)";
constexpr const char* kExcluiLocalizacao =
    "DELETE /*PRG #1757*/ FROM KALDO_FIS.LOCALIZACAO_BEM WHERE ID_LOCALIZACAO_BEM = :OLD_ID_LOCALIZACAO_BEM";
// The value is the one column written back, in line with the grid, where no other column of an
// instalment can be edited.
constexpr const char* kAlteraParcelaCiap = R"(UPDATE /*PRG #1757*/ KALDO_MAT.ITEM_ENTRADA_BEM_CIAP SET VALOR = :VALOR
 WHERE ID_ITEM_ENTRADA_BEM_CIAP = :OLD_ID_ITEM_ENTRADA_BEM_CIAP)";

// The key that opens the search of the current field, both in the edits served by
// PatrimonioKeyDown and in the location grid.
constexpr Word kF3 = 114;

// A null dataset or an unknown field reads as 0 instead of raising an error, so a misspelled field
// name shows up as a zero. A null field also reads as 0; callers that must tell null from zero
// test IsNull themselves.
double Num(TDataSet* ds, const char* campo) {
    TField* f = ds ? ds->FindField(QString::fromLatin1(campo)) : nullptr;
    return f ? f->AsFloat() : 0;
}

// Has the same tolerance as Num: no dataset or no such field gives an empty string.
QString Texto(TDataSet* ds, const char* campo) {
    TField* f = ds ? ds->FindField(QString::fromLatin1(campo)) : nullptr;
    return f ? f->AsString() : QString();
}

// True for a new row as well as for a changed one. It guards writes to fields, since setting a
// field of a dataset in browse state raises an error.
bool Editando(TDataSet* ds) { return ds && (ds->State() == dsEdit || ds->State() == dsInsert); }

// Builds a closed query on the application's database. The caller owns it, sets its parameters and
// opens or executes it; the query and its result go when the pointer leaves scope, so values
// needed later must be copied out.
std::unique_ptr<TQuery> Sql(const char* texto) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(texto));
    return q;
}

// One search form serves the whole tab. It is created at the first search, owned by the
// application and kept in the global pointer, so later searches reuse it.
TF_PesquisaGlobal2* Pesquisa() {
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = CreateForm<TF_PesquisaGlobal2>(Application);
    return F_PesquisaGlobal2;
}

// Enabled state and colour change together, so that a locked field takes the menu colour and looks
// locked.
void Liga(TWinControl* c, bool liga) {
    c->SetEnabled(liga);
    c->SetColor(liga ? clWindow : clMenu);
}

// Abort raises the VCL's silent exception, so the user sees this one message and the running
// action stops. Callers rely on it: the code after a refusal takes the tested condition as met.
[[noreturn]] void Recusa(const QString& texto, TMsgDlgType tipo = mtError) {
    MessageDlg(texto, tipo, TMsgDlgButtons() << mbOK);
    Abort();
}

// The next free asset code: 1 without coded assets, else the highest plus 1.
double ProximoCodigoBem() {
    // The query reserves nothing. The number stays free up to the insert only if the caller holds
    // the table lock, as GerarBem does; in DBEdit34Enter it is just a suggestion.
    auto q = Sql(kProximoCodigo);
    q->Open();
    return q->FieldByName(QStringLiteral("CODIGO"))->AsFloat();
}

// The cast to a whole number comes first because a double would be written with six significant
// digits: 1234567 would become 1.23457e+06 and no longer be a code.
QString TextoCodigo(double codigo) { return QString::number(static_cast<qlonglong>(codigo)); }

} // namespace

// ---- layout

void TF_Nota_Entrada_Detalhe_Item_Novo::CriaPatrimonioLote() {
    using E = TF_Nota_Entrada_Detalhe_Item_Novo;
    auto rotulo = [this](TWinControl* pai, const char* t, int x, int y) { return NovoRotulo(pai, t, x, y); };
    auto edita = [this](TWinControl* pai, const char* n, const char* c, TBounds r) { return NovaEdicao(pai, n, c, r); };
    auto texto = [this](TWinControl* pai, const char* n, const char* c, TBounds r) { return NovoTexto(pai, n, c, r); };
    auto busca = [this](TWinControl* pai, const char* n, int x, int y) { return NovaBusca(pai, n, x, y); };
    auto painel = [&](TWinControl* pai, const char* nome, TBounds r) {
        auto* p = Make<TPanel>(this, pai, QString::fromLatin1(nome), r);
        p->SetBevelOuter(bvNone);
        return p;
    };

    // Upper part of the tab: the code strip, the data row and the CIAP panel beside them.
    auto* topo = painel(TabSheet1, "PnlPatrimonioTopo", {0, 0, 1010, 84});
    // The two rows of 42 on the left fill the 84 of this panel. The CIAP panel starts at 570,
    // where they end, and its 440 close the width of 1010.
    topo->SetAlign(alTop);
    auto* codigo = painel(topo, "PnlPatrimonioCodigo", {0, 0, 570, 42});
    // This panel already exists and is only moved here. Its alignment is cleared before the bounds
    // are set, since an aligned control takes its place from its parent and not from its bounds.
    PnlPatrimonioGeral->SetParent(topo);
    PnlPatrimonioGeral->SetAlign(alNone);
    PnlPatrimonioGeral->SetBounds(0, 42, 570, 42);
    PnlPatrimonioCiap->SetParent(topo);
    PnlPatrimonioCiap->SetBounds(570, 0, 440, 84);
    rotulo(codigo, "Código do Bem", 8, 0);
    // These controls exist already and change parent, so the bounds set below are relative to the
    // code strip and must follow this loop.
    for (TControl* c : {static_cast<TControl*>(DBEdit34), static_cast<TControl*>(DBEdit29), static_cast<TControl*>(SpeedButton8),
                        static_cast<TControl*>(DBEdit21), static_cast<TControl*>(Label43), static_cast<TControl*>(DBEdit32)})
        c->SetParent(codigo);
    // DBEdit34 and DBEdit29 get the same rectangle, so they would cover each other if both were
    // visible. A change to one position has to be made to the other.
    DBEdit34->SetBounds(8, 16, 80, 21);
    DBEdit29->SetBounds(8, 16, 80, 21);
    SpeedButton8->SetBounds(90, 15, 23, 22);
    rotulo(codigo, "Descrição", 120, 0);
    DBEdit21->SetBounds(120, 16, 300, 21);
    DBEdit21->SetCharCase(ecUpperCase);
    Label43->SetCaption(QStringLiteral("Acumulada"));
    Label43->SetBounds(430, 0, 0, 0);
    DBEdit32->SetBounds(430, 16, 110, 21);
    rotulo(PnlPatrimonioGeral, "Categoria do Bem", 8, 0);
    DBEdit22 = edita(PnlPatrimonioGeral, "DBEdit22", "ID_CATEGORIA_BEM", {8, 16, 56, 21});
    SpeedButton3 = busca(PnlPatrimonioGeral, "SpeedButton3", 66, 15);
    txtCategoriaBem = texto(PnlPatrimonioGeral, "txtCategoriaBem", "DESC_CATEGORIA", {92, 19, 140, 17});
    rotulo(PnlPatrimonioGeral, "Marca", 238, 0);
    DBEdit25 = edita(PnlPatrimonioGeral, "DBEdit25", "CODIGO_MARCA_BEM", {238, 16, 40, 21});
    B_Marca = busca(PnlPatrimonioGeral, "B_Marca", 280, 15);
    txtMarcaBem = texto(PnlPatrimonioGeral, "txtMarcaBem", "DESC_MARCA_BEM", {306, 19, 80, 17});
    rotulo(PnlPatrimonioGeral, "Modelo", 392, 0);
    DBEdit24 = edita(PnlPatrimonioGeral, "DBEdit24", "CODIGO_MODELO_BEM", {392, 16, 40, 21});
    SpeedButton4 = busca(PnlPatrimonioGeral, "SpeedButton4", 434, 15);
    txtModeloBem = texto(PnlPatrimonioGeral, "txtModeloBem", "DESC_MODELO_BEM", {460, 19, 106, 17});

    // CIAP panel.
    cbGerarCIAP->SetParent(PnlPatrimonioCiap);
    cbGerarCIAP->SetBounds(4, 18, 90, 17);
    lblValorCredito = rotulo(PnlPatrimonioCiap, "Valor ICMS Unitário", 100, 0);
    DBValorCredito = edita(PnlPatrimonioCiap, "DBValorCredito", "VALOR_BASE_CIAP_BEM", {100, 16, 110, 21});
    lblNumeroParcela = rotulo(PnlPatrimonioCiap, "Número Parcela(s)", 220, 0);
    cbNumeroParcela = Make<TDBComboBox>(this, PnlPatrimonioCiap, QStringLiteral("cbNumeroParcela"), {220, 16, 100, 21});
    cbNumeroParcela->SetDataSource(DS_Item);
    cbNumeroParcela->SetDataField(QStringLiteral("NUMERO_PARCELA_CIAP_BEM"));
    cbNumeroParcela->SetStyle(csDropDownList);
    cbNumeroParcela->SetDropDownCount(13);
    // The blank entry takes index 0, so the index of each later entry equals its number of
    // instalments: index 12 is 12. cbNumeroParcelaChange and bGerarParcelasClick count on this;
    // another entry in front would shift their results.
    cbNumeroParcela->Items()->Add(QString());
    for (int n = 1; n <= 48; ++n) cbNumeroParcela->Items()->Add(QString::number(n));
    lblValorParcela = rotulo(PnlPatrimonioCiap, "Valor Parcela", 330, 0);
    edtValorParcela = Make<TEdit>(this, PnlPatrimonioCiap, QStringLiteral("edtValorParcela"), {330, 16, 110, 21});
    lblValorOriginalCiap = rotulo(PnlPatrimonioCiap, "Valor Original CIAP", 100, 42);
    dbeValorOriginalCiap = edita(PnlPatrimonioCiap, "dbeValorOriginalCiap", "VALOR_ORIGINAL_CIAP_BEM", {100, 58, 110, 21});
    bGerarParcelas = Make<TButton>(this, PnlPatrimonioCiap, QStringLiteral("bGerarParcelas"), {330, 56, 110, 25});
    bGerarParcelas->SetCaption(QStringLiteral("Gerar Parcelas"));
    // Must follow the creation of edtValorParcela, because the method writes the formatted value
    // into that edit.
    SetValorParcela(0);

    // Depreciation.
    rotulo(PnlPatrimonioDepreciacao, "Valor Base Depreciação", 200, 2);
    DBEdit30 = edita(PnlPatrimonioDepreciacao, "DBEdit30", "VALOR_BASE_DEPRECIACAO_BEM", {200, 18, 120, 21});
    PnlPatrimonioDepreciacao->SetWidth(560);
    rotulo(PnlPatrimonioDepreciacao, "Valor Base", 340, 2);
    DBText19 = texto(PnlPatrimonioDepreciacao, "DBText19", "VALOR_BASE_DEPRECIACAO_BEM", {340, 21, 120, 17});

    // Serial and plate numbers.
    Q_SeriePlaca->SetCachedUpdates(true);
    // Rows are edited in the cache and written through this update object. It gets no insert or
    // delete statement, and the BeforeInsert and BeforeDelete handlers stop both actions before
    // one would be needed.
    UPD_SeriePlaca = Make<TUpdateSQL>(this, QStringLiteral("UPD_SeriePlaca"));
    UPD_SeriePlaca->ModifySQL().SetText(QString::fromUtf8(kAlteraSeriePlaca));
    Q_SeriePlaca->SetUpdateObject(UPD_SeriePlaca);
    Q_SeriePlaca->BeforeInsert = Method(this, &E::Q_SeriePlacaBeforeInsert);
    Q_SeriePlaca->BeforeDelete = Method(this, &E::Q_SeriePlacaBeforeDelete);
    Q_SeriePlaca->BeforePost = Method(this, &E::Q_SeriePlacaBeforePost);
    Q_SeriePlaca->AfterPost = Method(this, &E::Q_SeriePlacaAfterPost);
    DS_SeriePlaca = Make<TDataSource>(this, QStringLiteral("DS_SeriePlaca"));
    DS_SeriePlaca->SetDataSet(Q_SeriePlaca);
    dbgSeriePlaca = Make<TDBGrid>(this, tsSeriePlaca, QStringLiteral("dbgSeriePlaca"));
    dbgSeriePlaca->SetAlign(alClient);
    dbgSeriePlaca->SetDataSource(DS_SeriePlaca);
    // The last member of each entry is the read-only flag: the sequence and the asset code are for
    // display, the serial and plate numbers can be typed.
    for (auto [campo, titulo, largura, leitura] : std::initializer_list<std::tuple<const char*, const char*, int, bool>>{
             {"SEQ", "Seq", 40, true}, {"CODIGO_BEM", "Código Bem", 90, true}, {"NUMERO_SERIE", "Número de Série", 220, false},
             {"NUMERO_PLACA_REGISTRO", "Número Placa (Registro)", 200, false}}) {
        TColumn* c = dbgSeriePlaca->Columns()->Add();
        c->SetFieldName(QString::fromLatin1(campo));
        c->Title()->SetCaption(QString::fromUtf8(titulo));
        c->SetWidth(largura);
        c->SetReadOnly(leitura);
    }

    // Location: the cost-object history and the general data.
    Q_Localizacao_Bem->SetCachedUpdates(true);
    // Unlike the serial numbers, the history rows can be added, changed and deleted here, so all
    // three statements are supplied. The AfterPost and AfterDelete handlers apply each change at
    // once.
    Upd_Localizacao_Bem = Make<TUpdateSQL>(this, QStringLiteral("Upd_Localizacao_Bem"));
    Upd_Localizacao_Bem->InsertSQL().SetText(QString::fromUtf8(kInsereLocalizacao));
    Upd_Localizacao_Bem->ModifySQL().SetText(QString::fromUtf8(kAlteraLocalizacao));
    Upd_Localizacao_Bem->DeleteSQL().SetText(QString::fromUtf8(kExcluiLocalizacao));
    Q_Localizacao_Bem->SetUpdateObject(Upd_Localizacao_Bem);
    Q_Localizacao_Bem->AfterInsert = Method(this, &E::Q_Localizacao_BemAfterInsert);
    Q_Localizacao_Bem->AfterPost = Method(this, &E::Q_Localizacao_BemAfterPost);
    Q_Localizacao_Bem->AfterDelete = Method(this, &E::Q_Localizacao_BemAfterDelete);
    DS_Localizacao_Bem = Make<TDataSource>(this, QStringLiteral("DS_Localizacao_Bem"));
    DS_Localizacao_Bem->SetDataSet(Q_Localizacao_Bem);
    cxGrid1 = Make<TcxGrid>(this, TabSheet9, QStringLiteral("cxGrid1"), {0, 0, 700, 60});
    cxGrid1->SetAlign(alLeft);
    cxGrid1DBTableView1 = cxGrid1->CreateView<TcxGridDBTableView>(QStringLiteral("cxGrid1DBTableView1"));
    TcxGridDBTableView* v = cxGrid1DBTableView1;
    v->DataController()->SetDataSource(DS_Localizacao_Bem);
    v->DataController()->SetKeyFieldNames(QStringLiteral("ID_LOCALIZACAO_BEM"));
    v->OptionsView()->SetGroupByBox(false);
    v->OptionsView()->SetFooter(true);
    // The grid itself may not add or remove rows. Both go through the buttons and the popup menu,
    // whose handlers store the item first.
    v->OptionsData()->SetInserting(false);
    v->OptionsData()->SetDeleting(false);
    auto coluna = [&](const char* campo, const char* titulo, int largura) {
        TcxGridColumn* c = v->CreateColumn(QStringLiteral("cxGrid1DBTableView1") + QString::fromLatin1(campo));
        c->DataBinding()->SetFieldName(QString::fromLatin1(campo));
        c->SetCaption(QString::fromUtf8(titulo));
        c->SetWidth(largura);
        return c;
    };
    cxGrid1DBTableView1CODIGO_OBJETO_CUSTO = coluna("CODIGO_OBJETO_CUSTO", "Objeto Custo", 110);
    cxGrid1DBTableView1DESCRICAO = coluna("DESCRICAO", "Descrição", 380);
    // The description is filled from the cost-object code by the search and by the validation, so
    // it is not typed.
    cxGrid1DBTableView1DESCRICAO->Options()->SetEditing(false);
    cxGrid1DBTableView1QUANTIDADE = coluna("QUANTIDADE", "Quantidade", 120);
    // A code can reach this column in two ways, by the button's search or by typing. Each has its
    // own handler, and both write the code and its description to the row.
    auto* botao = cxGrid1DBTableView1CODIGO_OBJETO_CUSTO->SetPropertiesClass<TcxButtonEditProperties>();
    botao->OnButtonClick = Method(this, &E::cxGrid1DBTableView1CODIGO_OBJETO_CUSTOPropertiesButtonClick);
    botao->OnValidate = Method(this, &E::cxGrid1DBTableView1CODIGO_OBJETO_CUSTOPropertiesValidate);
    // The text handler of this sum does more than format it: it also compares the total with the
    // item's quantity, so the check disappears if the footer item is removed.
    TcxDataSummaryItem* soma = v->DataController()->Summary()->FooterSummaryItems()->Add(cxGrid1DBTableView1QUANTIDADE, skSum);
    soma->OnGetText = Method(this, &E::cxGrid1DBTableView1TcxGridDBDataControllerTcxDataSummaryFooterSummaryItems0GetText);
    // The key works like the column's button, but only while a history row is being inserted or
    // edited. The active test comes first, so nothing is asked of a closed query.
    v->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
        if (Key == kF3 && Q_Localizacao_Bem->Active() && Editando(Q_Localizacao_Bem))
            cxGrid1DBTableView1CODIGO_OBJETO_CUSTOPropertiesButtonClick(cxGrid1DBTableView1, 0);
    };
    cxGrid1->SetPopupMenu(PopupMenu4);
    // The same two handlers serve the menu and the buttons, so Insert and Ctrl+Delete act exactly
    // like a click on Adiciona and Exclui.
    MenuItem1->SetShortCut(VK_INSERT);
    MenuItem2->SetShortCut(scCtrl | VK_DELETE);
    MenuItem1->OnClick = Method(this, &E::b_AdicionaHistoricoClick);
    MenuItem2->OnClick = Method(this, &E::b_ExcluiHistoricoClick);
    b_AdicionaHistorico = Make<TSpeedButton>(this, TabSheet9, QStringLiteral("b_AdicionaHistorico"), {710, 4, 90, 25});
    b_AdicionaHistorico->SetCaption(QStringLiteral("Adiciona"));
    b_ExcluiHistorico = Make<TSpeedButton>(this, TabSheet9, QStringLiteral("b_ExcluiHistorico"), {710, 32, 90, 25});
    b_ExcluiHistorico->SetCaption(QStringLiteral("Exclui"));
    b_AdicionaHistorico->OnClick = Method(this, &E::b_AdicionaHistoricoClick);
    b_ExcluiHistorico->OnClick = Method(this, &E::b_ExcluiHistoricoClick);
    PnlLocalizacaoObjetoGeral->SetWidth(250);
    txtObjetoCustoBem = texto(PnlLocalizacaoObjetoGeral, "txtObjetoCustoBem", "DESC_OBJETO_CUSTO", {116, 21, 130, 17});
    rotulo(TabSheet8, "Local", 258, 2);
    DBEdit28 = edita(TabSheet8, "DBEdit28", "ID_LOCAL_BEM", {258, 18, 60, 21});
    SpeedButton5 = busca(TabSheet8, "SpeedButton5", 320, 17);
    txtLocalBem = texto(TabSheet8, "txtLocalBem", "DESC_LOCAL", {346, 21, 150, 17});
    rotulo(TabSheet8, "Responsável", 504, 2);
    DBEdit33 = edita(TabSheet8, "DBEdit33", "RESPONSAVEL_BEM", {504, 18, 200, 21});
    SpeedButton6 = busca(TabSheet8, "SpeedButton6", 706, 17);
    rotulo(TabSheet8, "Observações", 740, 2);
    DBMemo3 = Make<TDBMemo>(this, TabSheet8, QStringLiteral("DBMemo3"), {740, 18, 250, 40});
    DBMemo3->SetDataSource(DS_Item);
    DBMemo3->SetDataField(QStringLiteral("OBSERVACAO_LOCAL_BEM"));

    // Complement and aggregate.
    DBMemo2 = Make<TDBMemo>(this, TabSheet6, QStringLiteral("DBMemo2"));
    DBMemo2->SetAlign(alClient);
    DBMemo2->SetDataSource(DS_Item);
    DBMemo2->SetDataField(QStringLiteral("COMPLEMENTO_BEM"));
    rotulo(TabSheet7, "Bem a ser Agregado", 8, 2);
    DBEdit35 = edita(TabSheet7, "DBEdit35", "CODIGO_AGREGADO", {8, 18, 80, 21});
    SpeedButton9 = busca(TabSheet7, "SpeedButton9", 90, 17);
    txtAgregado = texto(TabSheet7, "txtAgregado", "DESC_AGREGADO", {118, 21, 400, 17});

    // CIAP instalments.
    Q_CiapBem->SetCachedUpdates(true);
    upd_CiapBem = Make<TUpdateSQL>(this, QStringLiteral("upd_CiapBem"));
    // Instalments are created by the database routine behind Gerar Parcelas, so this screen only
    // needs to change existing ones.
    upd_CiapBem->ModifySQL().SetText(QString::fromUtf8(kAlteraParcelaCiap));
    Q_CiapBem->SetUpdateObject(upd_CiapBem);
    Q_CiapBem->BeforeOpen = Method(this, &E::Q_CiapBemBeforeOpen);
    Q_CiapBem->AfterPost = Method(this, &E::Q_CiapBemAfterPost);
    // Stops a new row silently before it starts. Together with the delete handler it keeps the
    // number of rows as generated, which validaSomaParcelaCIAPBem compares with the number on the
    // item.
    Q_CiapBem->BeforeInsert = [](TDataSet*) { Abort(); };
    Q_CiapBem->BeforeDelete = [](TDataSet*) { Abort(); };
    DS_CiapBem = Make<TDataSource>(this, QStringLiteral("DS_CiapBem"));
    DS_CiapBem->SetDataSet(Q_CiapBem);
    cxgCiap = Make<TcxGrid>(this, tsCiap, QStringLiteral("cxgCiap"));
    cxgCiap->SetAlign(alClient);
    cxgCiapDBTv1 = cxgCiap->CreateView<TcxGridDBTableView>(QStringLiteral("cxgCiapDBTv1"));
    cxgCiapDBTv1->DataController()->SetDataSource(DS_CiapBem);
    cxgCiapDBTv1->DataController()->SetKeyFieldNames(QStringLiteral("ID_ITEM_ENTRADA_BEM_CIAP"));
    cxgCiapDBTv1->OptionsView()->SetGroupByBox(false);
    cxgCiapDBTv1->OptionsView()->SetFooter(true);
    cxgCiapDBTv1->OptionsData()->SetInserting(false);
    cxgCiapDBTv1->OptionsData()->SetDeleting(false);
    for (auto [campo, titulo] : std::initializer_list<std::pair<const char*, const char*>>{
             {"NUMERO_PARCELA", "Parcela"}, {"ANO", "Ano"}, {"MES", "Mês"}, {"VALOR", "Valor"}}) {
        TcxGridColumn* c = cxgCiapDBTv1->CreateColumn(QStringLiteral("cxgCiapDBTv1") + QString::fromLatin1(campo));
        c->DataBinding()->SetFieldName(QString::fromLatin1(campo));
        c->SetCaption(QString::fromUtf8(titulo));
        c->SetWidth(QLatin1String(campo) == QLatin1String("VALOR") ? 140 : 80);
        // Each column starts read-only, the value too. cbGerarCIAPClick and pcPatrimonioChange
        // open the value column when the operation is T.
        c->Options()->SetEditing(false);
        // The column is kept because the lines after the loop format and sum it and other handlers
        // switch its editing. The loop must therefore contain VALOR.
        if (QLatin1String(campo) == QLatin1String("VALOR")) cxgCiapDBTv1VALOR = c;
    }
    cxgCiapDBTv1VALOR->SetPropertiesClass<TcxCurrencyEditProperties>()->SetDisplayFormat(QStringLiteral("R$ ,0.000;-R$ ,0.000"));
    cxgCiapDBTv1->DataController()->Summary()->FooterSummaryItems()->Add(cxgCiapDBTv1VALOR, skSum, QStringLiteral("R$ ,0.000;-R$ ,0.000"));
    // The grid stays disabled until cbGerarCIAPClick finds the box ticked on an item being edited.
    cxgCiap->SetEnabled(false);

    // Handlers.
    DBEdit34->OnEnter = Method(this, &E::DBEdit34Enter);
    DBEdit34->OnExit = Method(this, &E::DBEdit34Exit);
    // The edits whose search can be opened by key. PatrimonioKeyDown holds the same pairs to find
    // the button, so a new field has to be added to both tables.
    const std::pair<TDBEdit*, TSpeedButton*> buscas[] = {{DBEdit29, SpeedButton8}, {DBEdit23, SpeedButton7}, {DBEdit28, SpeedButton5},
                                                          {DBEdit33, SpeedButton6}, {DBEdit22, SpeedButton3}, {DBEdit25, B_Marca},
                                                          {DBEdit24, SpeedButton4}, {DBEdit35, SpeedButton9}};
    for (const auto& [e, b] : buscas) e->OnKeyDown = Method(this, &E::PatrimonioKeyDown);
    SpeedButton8->OnClick = Method(this, &E::SpeedButton8Click);
    SpeedButton7->OnClick = Method(this, &E::SpeedButton7Click);
    SpeedButton5->OnClick = Method(this, &E::SpeedButton5Click);
    SpeedButton6->OnClick = Method(this, &E::SpeedButton6Click);
    SpeedButton3->OnClick = Method(this, &E::SpeedButton3Click);
    B_Marca->OnClick = Method(this, &E::B_MarcaClick);
    SpeedButton4->OnClick = Method(this, &E::SpeedButton4Click);
    SpeedButton9->OnClick = Method(this, &E::SpeedButton9Click);
    DBEdit29->OnExit = Method(this, &E::DBEdit29Exit);
    DBEdit23->OnExit = Method(this, &E::DBEdit23Exit);
    DBEdit28->OnExit = Method(this, &E::DBEdit28Exit);
    DBEdit22->OnExit = Method(this, &E::DBEdit22Exit);
    DBEdit25->OnExit = Method(this, &E::DBEdit25Exit);
    DBEdit24->OnExit = Method(this, &E::DBEdit24Exit);
    DBEdit35->OnExit = Method(this, &E::DBEdit35Exit);
    DBEdit31->OnExit = Method(this, &E::DBEdit31Exit);
    TabSheet1->OnEnter = Method(this, &E::TabSheet1Enter);
    pcPatrimonio->OnChange = Method(this, &E::pcPatrimonioChange);
    cbGerarCIAP->OnClick = Method(this, &E::cbGerarCIAPClick);
    DBValorCredito->OnEnter = Method(this, &E::DBValorCreditoEnter);
    DBValorCredito->OnExit = Method(this, &E::DBValorCreditoExit);
    cbNumeroParcela->OnChange = Method(this, &E::cbNumeroParcelaChange);
    cbNumeroParcela->OnExit = Method(this, &E::cbNumeroParcelaExit);
    edtValorParcela->OnExit = Method(this, &E::edtValorParcelaExit);
    bGerarParcelas->OnClick = Method(this, &E::bGerarParcelasClick);
    CriaLoteValidade();
}

// ---- assets

bool TF_Nota_Entrada_Detalhe_Item_Novo::GerarBem() {
    // 1
    const QString& op = vOperacaoControlePatrimonial;
    // True means that the save may go on, not that assets were made. Items without asset control,
    // or with an operation other than A or T, have nothing to do here; bGerarParcelasClick and
    // validaSomaParcelaCIAPBem use the same test.
    if (controle_patrimonial != 1 || (op != QLatin1String("A") && op != QLatin1String("T"))) return true;
    // 2
    if (DBEdit21->Text().isEmpty() && DBEdit22->Text().isEmpty() && DBEdit25->Text().isEmpty() && DBEdit24->Text().isEmpty() &&
        !cbGerarCIAP->Checked())
        return true;
    TDataSet* i = MainTable;
    // The key is read once before the try block because the handler of a failure needs it too, to
    // reopen the serial-number rows.
    const double item = Num(i, "SEQUENCIAL_ITEM_ENTRADA");
    try {
        // The code test, the next code and the assets all run under one lock,
        // held to the save's commit: another workstation waits for it.
        DatabaseByName(QStringLiteral("Data_Base"))->LockTable(QString::fromLatin1(kTravaBens));
        // 3, 4
        {
            // The block ends the query's life before the next step. The number of units comes from
            // QUANTIDADE_UND, the same quantity that is passed on when assets are included below.
            auto q = Sql(kGeraItemEntradaBem);
            q->ParamByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).SetAsFloat(item);
            q->ParamByName(QStringLiteral("QUANTIDADE_NEW")).SetAsFloat(Num(i, "QUANTIDADE_UND"));
            q->Open();
        }
        {
            // Runs after the unit rows are brought to the new quantity and before the code test,
            // so the test looks at the asset table as this step leaves it.
            auto q = Sql(kExcluirBem);
            q->ParamByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).SetAsFloat(item);
            q->Open();
        }
        // 5
        auto usado = Sql(kCodigoUsado);
        // The code was last read from the screen in DBEdit34Enter or DBEdit34Exit, before the lock
        // was taken. It is tested again here because another workstation may have used it in the
        // meantime.
        usado->ParamByName(QStringLiteral("CODIGO_BEM")).SetAsString(codBemNew.trimmed());
        usado->ParamByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).SetAsFloat(item);
        usado->Open();
        // A code held by another item is replaced without a question. If 120 is taken and the
        // highest code is 250, the assets start at 251. The lock keeps that number free until the
        // commit.
        if (usado->FieldByName(QStringLiteral("QTDE"))->AsFloat() > 0) {
            codBemNew = TextoCodigo(ProximoCodigoBem());
            auto q = Sql(kIncluirBem);
            TParams& ps = q->Params();
            for (int p = 0; p < ps.Count(); ++p)
                if (TField* f = i->FindField(ps[p].Name())) ps[p].SetValue(f->Value());
            // These assignments must follow the loop, which may already have filled a parameter
            // from an item field of the same name. VALOR_TOTAL, for one, receives the unit value,
            // and VALOR_BASE_CIAP reads a field with a longer name.
            q->ParamByName(QStringLiteral("QUANTIDADE")).SetAsFloat(Num(i, "QUANTIDADE_UND"));
            q->ParamByName(QStringLiteral("VALOR_TOTAL")).SetAsFloat(Num(i, "VALOR_UNITARIO_ITEM"));
            q->ParamByName(QStringLiteral("CODIGO_BEM_INICIAL")).SetAsString(codBemNew);
            q->ParamByName(QStringLiteral("VALOR_BASE_CIAP")).SetValue(i->FieldByName(QStringLiteral("VALOR_BASE_CIAP_BEM"))->Value());
            // These four are bound as text because the statement casts them to varchar. This
            // replaces the typed value that the loop may have set.
            for (const char* c : {"CODIGO_OBJETO_CUSTO_BEM", "ID_LOCAL_BEM", "RESPONSAVEL_BEM", "ID_AGREGADO"})
                q->ParamByName(QString::fromLatin1(c)).SetAsString(Texto(i, c));
            q->Open();
            // Puts the replaced code into the item as well, so that the record and the screen show
            // the code the assets really received.
            if (Editando(i)) i->FieldByName(QStringLiteral("CODIGO_BEM_INICIAL"))->SetAsString(codBemNew);
        }
    } catch (...) {
        // 6, also on the way out of a failure
        Reabre(Q_SeriePlaca, QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), item);
        // The same exception goes on to the caller once the rows have been reopened, so the
        // failure still stops the save.
        throw;
    }
    Reabre(Q_SeriePlaca, QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), item);
    return true;
}

// Gives 0 when the company has no asset of that code. atualizaDadosBemPatrimonio passes the result
// straight to its update, which then finds no row instead of failing.
double TF_Nota_Entrada_Detalhe_Item_Novo::buscaIdBem(double codigoBem, double codigoEmpresa) {
    auto q = Sql(kIdBem);
    q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(codigoEmpresa);
    q->ParamByName(QStringLiteral("CODIGO_BEM")).SetAsFloat(codigoBem);
    q->Open();
    return q->IsEmpty() ? 0 : q->FieldByName(QStringLiteral("ID_BEM"))->AsFloat();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::atualizaDadosBemPatrimonio() {
    // Only the asset of the first code; none (key 0) when the item has no first code.
    if (controle_patrimonial != 1 || !MainTable) return;
    TDataSet* i = MainTable;
    auto q = Sql(kAtualizaBem);
    // In each pair the statement's parameter comes first and the item's field second. The purchase
    // value is the unit value of the item, as the update describes a single asset.
    const std::pair<const char*, const char*> campos[] = {
        {"descricao", "DESCRICAO_BEM"}, {"complemento", "COMPLEMENTO_BEM"}, {"id_categoria", "ID_CATEGORIA_BEM"},
        {"id_marca_bem", "ID_MARCA_BEM"}, {"id_modelo_bem", "ID_MODELO_BEM"}, {"valor_aquisicao", "VALOR_UNITARIO_ITEM"},
        {"valor_base_depreciacao", "VALOR_BASE_DEPRECIACAO_BEM"}, {"valor_depreciacao_acumulada", "VALOR_DEPRECIACAO_ACUMULADA"},
        {"vida_util", "VIDA_UTIL_BEM"}, {"taxa_depreciacao", "TAXA_DEPRECIACAO_BEM"},
        {"codigo_objeto_custo", "CODIGO_OBJETO_CUSTO_BEM"}, {"id_local", "ID_LOCAL_BEM"}, {"responsavel", "RESPONSAVEL_BEM"},
        {"observacao_local", "OBSERVACAO_LOCAL_BEM"}, {"valor_base_ciap", "VALOR_BASE_CIAP_BEM"}, {"credita_pis", "CREDITA_PIS"},
        {"aliquota_pis", "ALIQUOTA_PIS"}, {"credita_cofins", "CREDITA_COFINS"}, {"aliquota_cofins", "ALIQUOTA_COFINS"},
        {"numero_parcela_ciap", "NUMERO_PARCELA_CIAP_BEM"}, {"valor_original_ciap", "VALOR_ORIGINAL_CIAP_BEM"}};
    // FieldByName raises an error for a field the item does not have, so an incomplete item query
    // is noticed here, whereas Num would quietly give 0. Null values are passed on as null.
    for (const auto& [parametro, campo] : campos)
        q->ParamByName(QString::fromLatin1(parametro)).SetValue(i->FieldByName(QString::fromLatin1(campo))->Value());
    q->ParamByName(QStringLiteral("id_bem")).SetAsFloat(buscaIdBem(Num(i, "CODIGO_BEM_INICIAL"), Num(i, "CODIGO_EMPRESA")));
    q->ExecSQL();
}

// Stores the item from inside the tab without its usual post handlers and leaves it in edit again,
// so the user can carry on. It is used where the database must know the item first: before
// instalments are made or removed and before unit rows are read. A refusal or a database error
// leaves it as an exception.
void TF_Nota_Entrada_Detalhe_Item_Novo::gravaItemPatrimonio() {
    TDataSet* i = MainTable;
    // 1
    const double ciap = Num(i, "VALOR_BASE_CIAP_BEM"), unitario = Num(i, "VALOR_UNITARIO_ITEM");
    // Equality is refused too: with a unit value of 100.00, a credit of 100.00 is rejected and
    // 99.99 passes. The test stands before the handlers are detached, so a refusal leaves the item
    // untouched.
    if (ciap >= unitario)
        Recusa(QStringLiteral("ATENÇÃO! O valor ICMS unitário do CIAP ") + FormatFloat(QStringLiteral("#,##0.00"), ciap) +
               QStringLiteral(" (Aba Patrimônio) deve ser menor que o valor unitário do item ") +
               FormatFloat(QStringLiteral("#,##0.00"), unitario));
    // 2: no transaction of its own; the events come back on every path.
    eventoBefore = i->BeforePost;
    // The handlers are kept in members, which hold one set at a time. This method must therefore
    // not be entered again before it ends: the inner call would save the emptied handlers over the
    // real ones.
    eventoAfter = i->AfterPost;
    i->BeforePost = nullptr;
    i->AfterPost = nullptr;
    // The destructor puts the handlers back and reopens the row for editing, whether the store
    // succeeds or throws. An error from Edit is swallowed because an exception leaving a
    // destructor would end the program.
    struct Devolve {
        TF_Nota_Entrada_Detalhe_Item_Novo* f;
        TDataSet* i;
        ~Devolve() {
            i->BeforePost = f->eventoBefore;
            i->AfterPost = f->eventoAfter;
            if (i->State() != dsEdit && i->State() != dsInsert) {
                try {
                    i->Edit();
                } catch (...) {
                }
            }
        }
    } devolve{this, i};
    // The item's BeforePost is detached at this point, so this step of the cost distribution is
    // called by hand. It runs before Post, while the item can still be changed, and is skipped
    // when no hook is set.
    if (Distribuicao.BeforePostItemEntrada) Distribuicao.BeforePostItemEntrada();
    if (Editando(i)) i->Post();
    // Post only puts the row into the cache. ApplyUpdates sends it to the database and
    // CommitUpdates then empties the cache, so the order must stay.
    i->ApplyUpdates();
    i->CommitUpdates();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Base_Depreciacao_Bem() { AtualizaBaseDepreciacaoItem(this); }

// Entering the empty field proposes the next code, and either way the field's text becomes
// codBemNew, the value GerarBem tests later. A row that is not being edited gets no proposal.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit34Enter(TObject*) {
    TDataSet* i = MainTable;
    // Only a proposal: the code is checked again when the item is stored.
    if (DBEdit34->Text().trimmed().isEmpty() && Editando(i))
        i->FieldByName(QStringLiteral("CODIGO_BEM_INICIAL"))->SetAsString(TextoCodigo(ProximoCodigoBem()));
    codBemNew = DBEdit34->Text().trimmed();
}

// Looks for the code among the assets of this company, while GerarBem later looks in all
// companies. A code accepted here can therefore still be replaced when the item is saved.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit34Exit(TObject*) {
    TDataSet* i = MainTable;
    codBemNew = DBEdit34->Text().trimmed();
    auto q = Sql(kCodigoUsadoEmpresa);
    q->ParamByName(QStringLiteral("CODIGO_BEM")).SetAsString(codBemNew);
    q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(Num(i, "CODIGO_EMPRESA"));
    q->ParamByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).SetAsFloat(Num(i, "SEQUENCIAL_ITEM_ENTRADA"));
    q->Open();
    if (q->FieldByName(QStringLiteral("QTDE"))->AsFloat() > 0) {
        MessageDlg(QStringLiteral("O Código do Bem informado já existe! Por favor verifique"), mtInformation, TMsgDlgButtons() << mbOK);
        // The focus is returned before Abort, because nothing after Abort runs. The user stays on
        // the field until the code is changed.
        Foca(DBEdit34);
        Abort();
    }
    // A changed code is stored at once only for an item that already exists. A row still in insert
    // state has not been written yet and waits for the normal save.
    if (codBemOld != codBemNew && i->State() == dsEdit) {
        gravaItemPatrimonio();
        Reabre(Q_SeriePlaca, QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), Num(i, "SEQUENCIAL_ITEM_ENTRADA"));
    }
}

namespace {
// Runs a search of the tab and writes its result into the item's field; true when one was chosen.
bool Busca(TF_Nota_Entrada_Detalhe_Item_Novo* f, TWinControl* edit, const QString& sql, int resultado, int padrao,
           const char* campo, std::function<void(TQuery&)> binds = nullptr) {
    // A speed button does not take the focus, so the field is focused first and the exit handler
    // of the previous control runs before the search opens. Failure to focus is ignored, as the
    // search works without it.
    if (edit->CanFocus()) {
        try {
            edit->SetFocus();
        } catch (const EInvalidOperation&) {
        }
    }
    // The object with the parameter values is created before the search and lives until the
    // function returns, so it spans the Open call that needs them. Without values to bind, none is
    // made.
    std::unique_ptr<TBindsPesquisa2> b;
    if (binds) b = std::make_unique<TBindsPesquisa2>(std::move(binds));
    // The two numbers are column positions in the SQL text. For the asset search, which lists
    // description then code, the callers pass 2 and 1; for categories, listed code first, they
    // pass 1 and 2.
    const Variant v = Pesquisa()->Open(sql, resultado, padrao, 1, pgWordSearch);
    // Null means that nothing was chosen. The item is then neither changed nor put into edit, and
    // the callers skip their lookup.
    if (VarIsNull(v)) return false;
    TDataSet* i = f->MainTable;
    if (!Editando(i)) i->Edit();
    i->FieldByName(QString::fromLatin1(campo))->SetValue(v);
    return true;
}
} // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton8Click(TObject* Sender) {
    // Setting the field from code does not fire the edit's exit event, so the handler is called
    // directly to load the data of the chosen asset. The other searches of the tab follow the same
    // pattern.
    if (Busca(this, DBEdit29, QString::fromUtf8(kPesquisaBens), 2, 1, "CODIGO_BEM")) DBEdit29Exit(Sender);
}

// Copies an existing asset's data into the item. An empty code, an unknown one or an item that is
// not being edited leaves the item's fields as they are.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit29Exit(TObject*) {
    TDataSet* i = MainTable;
    if (i->FieldByName(QStringLiteral("CODIGO_BEM"))->IsNull()) return;
    Q_Bem->Close();
    Q_Bem->ParamByName(QStringLiteral("CODIGO_BEM")).SetValue(i->FieldByName(QStringLiteral("CODIGO_BEM"))->Value());
    Q_Bem->Open();
    if (Q_Bem->IsEmpty() || !Editando(i)) return;
    // Each pair names the item's field first and the asset query's field second. Keys travel with
    // their visible codes and descriptions, so the screen needs no further lookup for category,
    // brand, model, cost object or location.
    const std::pair<const char*, const char*> copia[] = {
        {"DESCRICAO_BEM", "DESCRICAO"}, {"ID_BEM", "ID_BEM"}, {"COMPLEMENTO_BEM", "COMPLEMENTO"}, {"ID_CATEGORIA_BEM", "ID_CATEGORIA"},
        {"ID_MARCA_BEM", "ID_MARCA_BEM"}, {"ID_MODELO_BEM", "ID_MODELO_BEM"}, {"NUMERO_SERIE_BEM", "NUMERO_SERIE"},
        {"VALOR_BASE_DEPRECIACAO_BEM", "VALOR_BASE_DEPRECIACAO"}, {"VIDA_UTIL_BEM", "VIDA_UTIL"},
        {"TAXA_DEPRECIACAO_BEM", "TAXA_DEPRECIACAO"}, {"VALOR_DEPRECIACAO_ACUMULADA", "VALOR_DEPRECIACAO_ACUMULADA"},
        {"CODIGO_OBJETO_CUSTO_BEM", "CODIGO_OBJETO_CUSTO"}, {"ID_LOCAL_BEM", "ID_LOCAL"}, {"RESPONSAVEL_BEM", "RESPONSAVEL"},
        {"DESC_CATEGORIA", "DESC_CATEGORIA"}, {"CODIGO_MARCA_BEM", "CODIGO_MARCA_BEM"}, {"DESC_MARCA_BEM", "DESC_MARCA_BEM"},
        {"CODIGO_MODELO_BEM", "CODIGO_MODELO_BEM"}, {"DESC_MODELO_BEM", "DESC_MODELO_BEM"}, {"DESC_OBJETO_CUSTO", "DESC_OBJETO_CUSTO"},
        {"DESC_LOCAL", "DESC_LOCAL"}};
    // A target field missing from the item is skipped, but a source field missing from Q_Bem
    // raises an error.
    for (const auto& [destino, origem] : copia)
        if (TField* f = i->FindField(QString::fromLatin1(destino)))
            f->SetValue(Q_Bem->FieldByName(QString::fromLatin1(origem))->Value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton7Click(TObject* Sender) {
    if (Busca(this, DBEdit23, QString::fromUtf8(kPesquisaObjetos), 2, 1, "CODIGO_OBJETO_CUSTO_BEM")) DBEdit23Exit(Sender);
}

// The code itself is kept when no active cost object has it; the blank description is the sign
// that it was not found. The exit handlers for location, brand and model treat their descriptions
// in the same way.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit23Exit(TObject*) {
    TDataSet* i = MainTable;
    TField* codigo = i->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO_BEM"));
    if (codigo->IsNull() || !Editando(i)) return;
    auto q = Sql(kObjetoAtivo);
    q->ParamByName(QStringLiteral("CODIGO")).SetValue(codigo->Value());
    q->Open();
    i->FieldByName(QStringLiteral("DESC_OBJETO_CUSTO"))->SetValue(q->IsEmpty() ? Variant() : q->Fields()[0]->Value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton5Click(TObject* Sender) {
    TDataSet* i = MainTable;
    // The enabled state of the cost-object field selects the search: by that one object when
    // enabled, by the objects in the item's location history when not.
    const bool porObjeto = DBEdit23->Enabled();
    const double objeto = Num(i, "CODIGO_OBJETO_CUSTO_BEM"), item = Num(i, "SEQUENCIAL_ITEM_ENTRADA");
    // Num would turn a missing cost object into 0, so the null case is remembered separately and
    // passed to the search as a real null.
    const bool objetoVazio = i->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO_BEM"))->IsNull();
    if (Busca(this, DBEdit28, QString::fromUtf8(porObjeto ? kPesquisaLocaisObjeto : kPesquisaLocaisHistorico), 2, 1, "ID_LOCAL_BEM",
              [=](TQuery& q) {
                  // Each of the two statements has just one of these parameters, so the same flag
                  // that chose the text must choose the binding. The values were captured by copy
                  // before the search opened.
                  if (porObjeto) {
                      if (objetoVazio) q.ParamByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Clear();
                      else q.ParamByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).SetAsFloat(objeto);
                  } else {
                      q.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).SetAsFloat(item);
                  }
              }))
        DBEdit28Exit(Sender);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit28Exit(TObject*) {
    TDataSet* i = MainTable;
    TField* local = i->FieldByName(QStringLiteral("ID_LOCAL_BEM"));
    if (local->IsNull() || !Editando(i)) return;
    auto q = Sql(kLocal);
    q->ParamByName(QStringLiteral("ID_LOCAL")).SetValue(local->Value());
    q->Open();
    i->FieldByName(QStringLiteral("DESC_LOCAL"))->SetValue(q->IsEmpty() ? Variant() : q->Fields()[0]->Value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton6Click(TObject*) {
    // No exit handler follows, because the chosen name is the stored value and there is no
    // description to look up.
    Busca(this, DBEdit33, QString::fromUtf8(kPesquisaFuncionarios), 2, 2, "RESPONSAVEL_BEM");
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton3Click(TObject* Sender) {
    if (Busca(this, DBEdit22, QString::fromUtf8(kPesquisaCategorias), 1, 2, "ID_CATEGORIA_BEM")) DBEdit22Exit(Sender);
}

// Carries the category's depreciation rules to the item. They control both the depreciation tab
// and whether the rate and useful life may be typed.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit22Exit(TObject*) {
    TDataSet* i = MainTable;
    if (!Editando(i)) return;
    auto q = Sql(kCategoriaBem);
    q->ParamByName(QStringLiteral("id_categoria")).SetValue(i->FieldByName(QStringLiteral("ID_CATEGORIA_BEM"))->Value());
    q->Open();
    // An unknown or empty category gives null for each value, so the description and the flag of
    // the previous category are cleared rather than kept.
    auto valor = [&](const char* c) { return q->IsEmpty() ? Variant() : q->FieldByName(QString::fromLatin1(c))->Value(); };
    i->FieldByName(QStringLiteral("DESC_CATEGORIA"))->SetValue(valor("descricao"));
    i->FieldByName(QStringLiteral("calcular_depreciacao"))->SetValue(valor("calcular_depreciacao"));
    // A query without a row reads as 0 here, so an item without a valid category hides the
    // depreciation tab just like a category that does not depreciate.
    if (Num(q.get(), "calcular_depreciacao") != 1) {
        TabSheet4->SetTabVisible(false);
        return;
    }
    TabSheet4->SetTabVisible(true);
    PnlPatrimonioDepreciacao->SetVisible(true);
    const double taxa = Num(q.get(), "taxa_depreciacao");
    // The useful life follows from the yearly percentage: a rate of 20 gives 100 / 20 = 5. A zero
    // rate is skipped, which also avoids the division, and leaves the item's own values in place.
    if (taxa != 0) {
        i->FieldByName(QStringLiteral("taxa_depreciacao_bem"))->SetAsFloat(taxa);
        i->FieldByName(QStringLiteral("vida_util_bem"))->SetAsFloat(100 / taxa);
    }
    // A category with a rate locks both fields, so its values cannot be overwritten. Without a
    // rate they are open, and DBEdit31Exit works out the life from what is typed.
    Liga(DBEdit27, taxa == 0);
    Liga(DBEdit31, taxa == 0);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::B_MarcaClick(TObject* Sender) {
    if (Busca(this, DBEdit25, QString::fromUtf8(kPesquisaMarcas), 1, 2, "CODIGO_MARCA_BEM")) DBEdit25Exit(Sender);
}

// Turns the typed brand code into the key that the model search and DBEdit24Exit use. With an
// unknown code both the key and the description become null, and no model can be found.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit25Exit(TObject*) {
    TDataSet* i = MainTable;
    TField* codigo = i->FieldByName(QStringLiteral("CODIGO_MARCA_BEM"));
    if (codigo->IsNull() || !Editando(i)) return;
    auto q = Sql(kMarca);
    q->ParamByName(QStringLiteral("CODIGO")).SetAsString(codigo->AsString());
    q->Open();
    i->FieldByName(QStringLiteral("ID_MARCA_BEM"))->SetValue(q->IsEmpty() ? Variant() : q->Fields()[0]->Value());
    i->FieldByName(QStringLiteral("DESC_MARCA_BEM"))->SetValue(q->IsEmpty() ? Variant() : q->Fields()[1]->Value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton4Click(TObject* Sender) {
    TField* marca = MainTable->FieldByName(QStringLiteral("ID_MARCA_BEM"));
    // The key is copied before the search opens, and the lambda holds its own copy for the time
    // the query is bound.
    const Variant m = marca->Value();
    if (Busca(this, DBEdit24, QString::fromUtf8(kPesquisaModelos), 1, 2, "CODIGO_MODELO_BEM",
              [m](TQuery& q) { q.ParamByName(QStringLiteral("ID_MARCA_BEM")).SetValue(m); }))
        DBEdit24Exit(Sender);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit24Exit(TObject*) {
    TDataSet* i = MainTable;
    TField* codigo = i->FieldByName(QStringLiteral("CODIGO_MODELO_BEM"));
    TField* marca = i->FieldByName(QStringLiteral("ID_MARCA_BEM"));
    // A model cannot be resolved without a brand key, so nothing is looked up until the brand is
    // known.
    if (codigo->IsNull() || marca->IsNull() || !Editando(i)) return;
    auto q = Sql(kModelo);
    q->ParamByName(QStringLiteral("CODIGO")).SetAsString(codigo->AsString());
    q->ParamByName(QStringLiteral("ID_MARCA_BEM")).SetValue(marca->Value());
    q->Open();
    i->FieldByName(QStringLiteral("ID_MODELO_BEM"))->SetValue(q->IsEmpty() ? Variant() : q->Fields()[0]->Value());
    i->FieldByName(QStringLiteral("DESC_MODELO_BEM"))->SetValue(q->IsEmpty() ? Variant() : q->Fields()[1]->Value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton9Click(TObject* Sender) {
    if (Busca(this, DBEdit35, QString::fromUtf8(kPesquisaBens), 2, 1, "CODIGO_AGREGADO")) DBEdit35Exit(Sender);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit35Exit(TObject*) {
    TDataSet* i = MainTable;
    TField* codigo = i->FieldByName(QStringLiteral("CODIGO_AGREGADO"));
    // Emptying the code removes the link as well: the key and the description are cleared
    // together, or the item would still refer to the previous asset.
    if (codigo->IsNull()) {
        if (Editando(i)) {
            i->FieldByName(QStringLiteral("DESC_AGREGADO"))->Clear();
            i->FieldByName(QStringLiteral("ID_AGREGADO"))->Clear();
        }
        return;
    }
    // Q_Bem is shared with DBEdit29Exit, so after this its row belongs to the aggregate. It must
    // not be relied on as the item's own asset later.
    Q_Bem->Close();
    Q_Bem->ParamByName(QStringLiteral("CODIGO_BEM")).SetValue(codigo->Value());
    Q_Bem->Open();
    if (Q_Bem->IsEmpty() || !Editando(i)) return;
    i->FieldByName(QStringLiteral("DESC_AGREGADO"))->SetValue(Q_Bem->FieldByName(QStringLiteral("DESCRICAO"))->Value());
    i->FieldByName(QStringLiteral("ID_AGREGADO"))->SetValue(Q_Bem->FieldByName(QStringLiteral("ID_BEM"))->Value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::PatrimonioKeyDown(TObject* Sender, Word& Key, TShiftState) {
    if (Key != kF3) return;
    const std::pair<TDBEdit*, TSpeedButton*> buscas[] = {{DBEdit29, SpeedButton8}, {DBEdit23, SpeedButton7}, {DBEdit28, SpeedButton5},
                                                          {DBEdit33, SpeedButton6}, {DBEdit22, SpeedButton3}, {DBEdit25, B_Marca},
                                                          {DBEdit24, SpeedButton4}, {DBEdit35, SpeedButton9}};
    // The search starts through the button's click, so a disabled button also blocks the key, and
    // the handler attached to the button is the single way in.
    for (const auto& [e, b] : buscas)
        if (Sender == e && b->Enabled()) b->Click();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit31Exit(TObject*) {
    TDataSet* i = MainTable;
    if (!Editando(i)) return;
    const double taxa = Num(i, "TAXA_DEPRECIACAO_BEM");
    // A rate of 25 gives a useful life of 4. A zero or empty rate gives 0 instead of a division by
    // zero.
    i->FieldByName(QStringLiteral("VIDA_UTIL_BEM"))->SetAsFloat(taxa != 0 ? 100 / taxa : 0);
}

// Stores a new item on the first visit to the tab, so that rows which refer to its key have an
// item to point to. One filled asset field is enough to leave the item alone.
void TF_Nota_Entrada_Detalhe_Item_Novo::TabSheet1Enter(TObject*) {
    TDataSet* i = MainTable;
    if (i->State() != dsInsert) return;
    for (const char* c : {"CODIGO_BEM_INICIAL", "DESCRICAO_BEM", "ID_CATEGORIA_BEM", "CODIGO_MARCA_BEM", "CODIGO_MODELO_BEM"})
        if (!i->FieldByName(QString::fromLatin1(c))->IsNull()) return;
    Grava();
    // Saving ends the insert state, so the row is put back into edit for the fields of the tab.
    i->Edit();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::pcPatrimonioChange(TObject*) {
    TDataSet* i = MainTable;
    const double item = Num(i, "SEQUENCIAL_ITEM_ENTRADA");
    // Just the first letter of the status counts. A closed note leaves the serial numbers readable
    // but locks them, and the instalment values too.
    const bool fechada = Texto(Cabecalho, "SITUACAO").left(1) == QLatin1String("F");
    if (pcPatrimonio->ActivePage() == tsSeriePlaca) {
        Reabre(Q_SeriePlaca, QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), item);
        // No unit rows may mean that the item has not reached the database in its present form. It
        // is stored and the rows are read a second time; an item that is not being edited is left
        // as it is.
        if (Q_SeriePlaca->IsEmpty() && Editando(i)) {
            gravaItemPatrimonio();
            Reabre(Q_SeriePlaca, QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), item);
        }
        dbgSeriePlaca->SetReadOnly(fechada);
    } else if (pcPatrimonio->ActivePage() == tsCiap) {
        // The values can be changed for operation T on an open note. The rule is set again at each
        // visit to the page, as the operation or the status may differ by then.
        cxgCiapDBTv1VALOR->Options()->SetEditing(!fechada && vOperacaoControlePatrimonial == QLatin1String("T"));
    }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_SeriePlacaBeforeInsert(TDataSet*) { Abort(); }
void TF_Nota_Entrada_Detalhe_Item_Novo::Q_SeriePlacaBeforeDelete(TDataSet*) { Abort(); }

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_SeriePlacaBeforePost(TDataSet*) {
    // The update statement writes the item key back with each row, so the key is taken from the
    // item just before the post.
    Q_SeriePlaca->FieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"))->SetValue(
        MainTable->FieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"))->Value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_SeriePlacaAfterPost(TDataSet*) {
    // Each row goes to the database as soon as it is posted, without waiting for the item's save.
    Q_SeriePlaca->ApplyUpdates();
    Q_SeriePlaca->CommitUpdates();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_AdicionaHistoricoClick(TObject*) {
    // A history row carries the key of the item, so an item still being edited is stored before
    // the row is added. Edit then returns it to the user.
    if (Editando(MainTable)) {
        Grava();
        MainTable->Edit();
    }
    Foca(cxGrid1);
    Q_Localizacao_Bem->Insert();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_ExcluiHistoricoClick(TObject*) {
    if (Editando(MainTable)) {
        Grava();
        MainTable->Edit();
    }
    // The item has already been stored by the time the question appears, so answering no keeps the
    // history row but does not undo that save.
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo) != mrYes) return;
    if (Q_Localizacao_Bem->IsEmpty()) return;
    Q_Localizacao_Bem->Delete();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_Localizacao_BemAfterInsert(TDataSet*) {
    // The key is drawn from the sequence when the row is created, not when it is stored. A row
    // that is then cancelled uses up a number and leaves a gap.
    Q_Localizacao_Bem->FieldByName(QStringLiteral("ID_LOCALIZACAO_BEM"))->SetAsFloat(ProximoSequencial(QStringLiteral("KALDO_FIS.SQ_LOCALIZACAO_BEM")));
    Q_Localizacao_Bem->FieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"))->SetValue(
        MainTable->FieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"))->Value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_Localizacao_BemAfterPost(TDataSet*) {
    // Sends the posted row at once. AfterDelete does the same, since a deletion would otherwise
    // stay in the cache and the row would still be in the database.
    Q_Localizacao_Bem->ApplyUpdates();
    Q_Localizacao_Bem->CommitUpdates();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_Localizacao_BemAfterDelete(TDataSet*) {
    Q_Localizacao_Bem->ApplyUpdates();
    Q_Localizacao_Bem->CommitUpdates();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::cxGrid1DBTableView1CODIGO_OBJETO_CUSTOPropertiesButtonClick(TObject*, int) {
    const Variant v = Pesquisa()->Open(QString::fromUtf8(kPesquisaObjetos), 2, 1, 1, pgWordSearch);
    if (VarIsNull(v)) return;
    TDataSet* l = Q_Localizacao_Bem;
    // The chosen code may arrive while the row is just being viewed, so it is put into edit first.
    // Code and description are then set together.
    if (!Editando(l)) l->Edit();
    l->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->SetValue(v);
    auto q = Sql(kObjetoAtivo);
    q->ParamByName(QStringLiteral("CODIGO")).SetValue(v);
    q->Open();
    l->FieldByName(QStringLiteral("DESCRICAO"))->SetValue(q->IsEmpty() ? Variant() : q->Fields()[0]->Value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::cxGrid1DBTableView1CODIGO_OBJETO_CUSTOPropertiesValidate(TObject*, Variant& DisplayValue,
                                                                                                 QString&, bool&) {
    TDataSet* l = Q_Localizacao_Bem;
    if (!Editando(l)) return;
    // The typed value is written to the row here, before the description is looked up. An unknown
    // code is not refused: the description is blanked and the error arguments are left alone.
    l->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->SetValue(DisplayValue);
    auto q = Sql(kObjetoAtivo);
    q->ParamByName(QStringLiteral("CODIGO")).SetValue(DisplayValue);
    q->Open();
    l->FieldByName(QStringLiteral("DESCRICAO"))->SetValue(q->IsEmpty() ? Variant() : q->Fields()[0]->Value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::cxGrid1DBTableView1TcxGridDBDataControllerTcxDataSummaryFooterSummaryItems0GetText(
    TcxDataSummaryItem*, const Variant& AValue, bool, QString& AText) {
    // No rows or an invalid sum counts as 0. With a quantity of 10, rows of 6 and 5 add up to 11
    // and bring up the message; a sum of exactly 10 passes. The message does not stop anything by
    // itself.
    qtde_objeto = VarIsNull(AValue) || !AValue.isValid() ? 0 : AValue.toDouble();
    // Shown on every redraw, as the screen always did.
    if (qtde_objeto > 0 && qtde_objeto > Num(MainTable, "QUANTIDADE_CONVERSAO")) {
        MessageDlg(QStringLiteral("A soma das quantidades não poderá ultrapassar a quantidade Compra do Item da Nota! "), mtError,
                   TMsgDlgButtons() << mbOK);
        Foca(cxGrid1);
    }
    AText = FormatFloat(QStringLiteral("0"), qtde_objeto);
}

// ---- CIAP

void TF_Nota_Entrada_Detalhe_Item_Novo::SetValorParcela(double v) {
    // The number is kept apart from its text, which shows three decimals: 1000 / 48 is held as
    // 20.8333... and displayed as 20.833. All changes of the instalment value go through here, so
    // the two stay together.
    valorParcela_ = v;
    edtValorParcela->SetText(FormatFloat(QStringLiteral("#,##0.000"), v));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::edtValorParcelaExit(TObject*) {
    QString t = edtValorParcela->Text().trimmed();
    // Expects points for thousands and a comma for decimals. The points go first, then the comma
    // becomes a point: 1.234,50 turns into 1234,50 and then 1234.50. In the reverse order the
    // decimal mark would be removed as well.
    t.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    // Text that is not a number counts as 0, and the field is rewritten in the standard format in
    // both cases. bGerarParcelasClick takes 0 as a request to work out the value.
    SetValorParcela(ok ? v : 0);
}

// Switches the whole CIAP panel by the tick box. It also runs on an item that is not being edited,
// and then takes the hiding branch even when the box is ticked.
void TF_Nota_Entrada_Detalhe_Item_Novo::cbGerarCIAPClick(TObject*) {
    TDataSet* i = MainTable;
    const bool editando = Editando(i);
    const bool transferencia = vOperacaoControlePatrimonial == QLatin1String("T");
    if (cbGerarCIAP->Checked() && editando) {
        for (TControl* c : {static_cast<TControl*>(DBValorCredito), static_cast<TControl*>(lblValorCredito),
                            static_cast<TControl*>(dbeValorOriginalCiap), static_cast<TControl*>(lblValorOriginalCiap),
                            static_cast<TControl*>(bGerarParcelas)})
            c->SetVisible(true);
        cxgCiap->SetEnabled(true);
        for (TControl* c : {static_cast<TControl*>(cbNumeroParcela), static_cast<TControl*>(lblNumeroParcela),
                            static_cast<TControl*>(edtValorParcela), static_cast<TControl*>(lblValorParcela)})
            c->SetVisible(transferencia);
        // For operations other than T the fields shown just above are hidden again. The number of
        // instalments is then fixed and the original value equals the credit, so there is nothing
        // to type.
        if (!transferencia) {
            dbeValorOriginalCiap->SetVisible(false);
            lblValorOriginalCiap->SetVisible(false);
        }
        cxgCiapDBTv1VALOR->Options()->SetEditing(transferencia);
        TField* parcelas = i->FieldByName(QStringLiteral("NUMERO_PARCELA_CIAP_BEM"));
        // A transfer has to state how many instalments are left, so the old number is cleared.
        // Other operations get the full 48.
        if (transferencia) parcelas->Clear();
        else parcelas->SetAsFloat(48);
        // Closing first forces BeforeOpen to run again, which binds the current item key and entry
        // date.
        Q_CiapBem->Close();
        Q_CiapBem->Open();
    } else {
        for (TControl* c : {static_cast<TControl*>(DBValorCredito), static_cast<TControl*>(lblValorCredito),
                            static_cast<TControl*>(dbeValorOriginalCiap), static_cast<TControl*>(lblValorOriginalCiap),
                            static_cast<TControl*>(cbNumeroParcela), static_cast<TControl*>(lblNumeroParcela),
                            static_cast<TControl*>(edtValorParcela), static_cast<TControl*>(lblValorParcela),
                            static_cast<TControl*>(bGerarParcelas)})
            c->SetVisible(false);
        SetValorParcela(0);
        // The tag has to be 1 for the credit to be removed. The handler can therefore run to
        // refresh the panel of an item without deleting its instalments.
        if (cbGerarCIAP->Tag() == 1 && editando) {
            // Unticked by the user: the instalments go at once (committed, even if the item is then cancelled).
            i->FieldByName(QStringLiteral("GERAR_CIAP_BEM"))->SetAsFloat(0);
            // The old credit is kept before the loop below sets it to 0; afterwards the field can
            // no longer supply it.
            valorBaseCiapOld = Num(i, "VALOR_BASE_CIAP_BEM");
            for (const char* c : {"VALOR_BASE_CIAP_BEM", "VALOR_ORIGINAL_CIAP_BEM", "NUMERO_PARCELA_CIAP_BEM"})
                i->FieldByName(QString::fromLatin1(c))->SetAsFloat(0);
            valorBaseCiapNew = 0;
            // The item is stored with its zeroed CIAP fields first, and its instalments are
            // removed after that.
            gravaItemPatrimonio();
            excluirCiapItem(Num(i, "SEQUENCIAL_ITEM_ENTRADA"));
        }
        Q_CiapBem->Close();
        cxgCiap->SetEnabled(false);
    }
    // The CIAP credit may just have been removed, so the depreciation base is worked out again in
    // both branches.
    if (Editando(i)) Base_Depreciacao_Bem();
}

// Remembers the credit on entry. The exit handler compares it with the new value, so passing
// through the field without a change keeps an instalment value already typed.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBValorCreditoEnter(TObject*) { valorBaseCiapOld = Num(MainTable, "VALOR_BASE_CIAP_BEM"); }

void TF_Nota_Entrada_Detalhe_Item_Novo::DBValorCreditoExit(TObject*) {
    TDataSet* i = MainTable;
    const double credito = Num(i, "VALOR_BASE_CIAP_BEM");
    TField* parcelas = i->FieldByName(QStringLiteral("NUMERO_PARCELA_CIAP_BEM"));
    if (Editando(i)) {
        // 1
        if (credito != 0) {
            // A credit without a number of instalments defaults to 48. A number already chosen is
            // kept, and a zero credit clears it.
            if (parcelas->IsNull() || parcelas->AsFloat() == 0) parcelas->SetAsFloat(48);
        } else {
            parcelas->Clear();
        }
    }
    // 2, 3
    valorBaseCiapNew = credito;
    // With the full 48 instalments nothing has been used yet, so the original value is the credit
    // itself. With fewer, the original is typed by the user in its own field.
    if (parcelas->AsFloat() == 48 && Editando(i)) i->FieldByName(QStringLiteral("VALOR_ORIGINAL_CIAP_BEM"))->SetAsFloat(credito);
    // 4, 5
    if (valorBaseCiapOld == valorBaseCiapNew) return;
    // An instalment value worked out from the former credit no longer fits and is dropped. For a
    // transfer it is worked out again below from the chosen number.
    SetValorParcela(0);
    Base_Depreciacao_Bem();
    if (vOperacaoControlePatrimonial == QLatin1String("T")) cbNumeroParcelaChange(cbNumeroParcela);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::cbNumeroParcelaChange(TObject*) {
    // The list position is the number of instalments, as the blank entry takes position 0. A
    // credit of 1200 over 12 gives 100; the blank entry or no selection gives 0 and avoids the
    // division.
    const int n = cbNumeroParcela->ItemIndex();
    SetValorParcela(n > 0 ? Num(MainTable, "VALOR_BASE_CIAP_BEM") / n : 0);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::cbNumeroParcelaExit(TObject*) {
    TDataSet* i = MainTable;
    TField* original = i->FieldByName(QStringLiteral("VALOR_ORIGINAL_CIAP_BEM"));
    const double credito = Num(i, "VALOR_BASE_CIAP_BEM");
    const bool quarentaOito = Num(i, "NUMERO_PARCELA_CIAP_BEM") == 48;
    // The original value can be typed when the number is not 48. At 48 it is derived from the
    // credit, so the field is locked.
    Liga(dbeValorOriginalCiap, !quarentaOito);
    if (!Editando(i)) return;
    if (!quarentaOito) {
        // An original equal to the credit is taken for the copy made at 48 instalments and reset,
        // so the user enters the real one. A different value was typed and stays.
        if (original->AsFloat() == credito) original->SetAsFloat(0);
    } else {
        original->SetAsFloat(credito);
    }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::bGerarParcelasClick(TObject*) {
    const QString& op = vOperacaoControlePatrimonial;
    if (controle_patrimonial != 1 || (op != QLatin1String("A") && op != QLatin1String("T"))) return;
    TDataSet* i = MainTable;
    // 1, 2
    if (cbNumeroParcela->ItemIndex() <= 0)
        Recusa(QStringLiteral("O número de parcelas do CIAP deve ser informado. Por favor verifique!"));
    // An empty credit and one of zero or less are both refused, so the routine is never given a
    // credit that cannot be split.
    if (i->FieldByName(QStringLiteral("VALOR_BASE_CIAP_BEM"))->IsNull() || Num(i, "VALOR_BASE_CIAP_BEM") <= 0)
        Recusa(QStringLiteral("O Valor Crédito do CIAP deve ser maior que zero. Por favor verifique!"));
    // 3
    gravaItemPatrimonio();
    // 4
    const double credito = Num(i, "VALOR_BASE_CIAP_BEM"), parcelas = Num(i, "NUMERO_PARCELA_CIAP_BEM");
    // A typed instalment value is kept while its field is visible. A zero or a hidden field means
    // the credit is split evenly: 4800 over 48 gives 100. The number cannot be zero here, as the
    // blank choice was refused above.
    if (ValorParcela() == 0 || !edtValorParcela->Visible()) SetValorParcela(credito / parcelas);
    // 5
    auto q = Sql(kGerarParcelas);
    // The item was stored a few steps earlier, so the routine finds it in the database under this
    // key. The credit and the number are passed as read after that store.
    q->ParamByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).SetAsFloat(Num(i, "SEQUENCIAL_ITEM_ENTRADA"));
    q->ParamByName(QStringLiteral("NUMERO_PARCELAS")).SetAsFloat(parcelas);
    q->ParamByName(QStringLiteral("VALOR_CREDITO")).SetAsFloat(credito);
    q->ParamByName(QStringLiteral("VALOR_PARCELA")).SetAsFloat(ValorParcela());
    q->Open();
    // 6
    gravaItemPatrimonio();
    // The open query still shows the rows from before the routine ran, so it is reopened. Its
    // BeforeOpen handler binds the key and the date again.
    Q_CiapBem->Close();
    Q_CiapBem->Open();
    if (!Q_CiapBem->IsEmpty()) Q_CiapBem->Edit();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_CiapBemBeforeOpen(TDataSet*) {
    // There may be no header dataset, or none with an entry date. The parameter is then set to
    // null explicitly, so a date from an earlier opening does not remain.
    TField* entrada = Cabecalho ? Cabecalho->FindField(QStringLiteral("DATA_ENTRADA")) : nullptr;
    if (entrada && !entrada->IsNull()) Q_CiapBem->ParamByName(QStringLiteral("DATA_AQUISICAO")).SetAsDateTime(entrada->AsDateTime());
    else Q_CiapBem->ParamByName(QStringLiteral("DATA_AQUISICAO")).Clear();
    Q_CiapBem->ParamByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).SetAsFloat(Num(MainTable, "SEQUENCIAL_ITEM_ENTRADA"));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_CiapBemAfterPost(TDataSet*) {
    // A corrected instalment is written as soon as its row is posted. validaSomaParcelaCIAPBem
    // reopens the query before checking, and would miss a change that was still in the cache.
    Q_CiapBem->ApplyUpdates();
    Q_CiapBem->CommitUpdates();
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::validaSomaParcelaCIAPBem() {
    const QString& op = vOperacaoControlePatrimonial;
    // True lets the save go on. Items outside asset control and operations other than A and T have
    // no instalments to compare.
    if (controle_patrimonial != 1 || (op != QLatin1String("A") && op != QLatin1String("T"))) return true;
    if (!MainTable || !MainTable->Active()) return true;
    // Sets the flag back to true on each way out below, errors included. Turning it off therefore
    // skips one check only, and the next call checks again.
    struct Fim {
        bool& b;
        ~Fim() { b = true; }
    } fim{validaBaseCiap};
    Q_CiapBem->Close();
    Q_CiapBem->Open();
    // The query has been reopened by now, so the grid shows the stored rows even when the check
    // itself is skipped.
    if (!validaBaseCiap || Num(MainTable, "GERAR_CIAP_BEM") != 1) return true;
    auto informa = [](const QString& t) {
        MessageDlg(t, mtInformation, TMsgDlgButtons() << mbOK);
        return false;
    };
    if (Q_CiapBem->IsEmpty())
        return informa(QStringLiteral("As parcelas do CIAP não foram geradas. \rPor favor, verifique na aba CIAP dentro da aba Patrimônio!"));
    // The rows must match the number on the item. If 48 were generated and the number was later
    // changed to 36, the save is refused until the instalments are generated again.
    if (Q_CiapBem->RecordCount() != static_cast<int>(Num(MainTable, "NUMERO_PARCELA_CIAP_BEM")))
        return informa(QStringLiteral("A quantidade de parcelas do CIAP não confere com o número de parcelas informado. \rPor favor, "
                                      "verifique na aba CIAP dentro da aba Patrimônio!"));
    const double total = Num(Q_CiapBem, "TOTAL_PARCELAS");
    const double credito = Num(MainTable, "VALOR_BASE_CIAP_BEM");
    // Both sums are doubles and may differ in their last digits although they stand for the same
    // amount, so each goes through Redonda with 4 before the exact comparison. The message shows
    // two decimals, so a small difference can be refused while both printed figures look alike.
    if (Redonda(4, total) != Redonda(4, credito))
        return informa(QStringLiteral("A Soma das parcelas do CIAP (R$ ") + FormatFloat(QStringLiteral("#,##0.00"), total) +
                       QStringLiteral(") não confere com o valor do Crédito (R$ ") + FormatFloat(QStringLiteral("#,##0.00"), credito) +
                       QStringLiteral("). \rPor favor, verifique os valores na aba CIAP dentro da aba Patrimônio!"));
    return true;
}

} // namespace kaldo
