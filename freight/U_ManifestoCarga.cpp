#include "freight/U_ManifestoCarga.h"

#include "core/Rotinas.h"
#include "core/U_KALDO.h"
#include "core/U_KALDO_SQL.h"
#include "forms/base/C_PesquisaGlobal2.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEditors.h"

#include <QRegularExpression>
#include <cmath>
#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

// The left joins keep a manifest in the list even when its bill or either party isn't found. The
// three status parameters each hold one letter, or a blank that stands for an unticked box.
constexpr const char* kManifestos = R"(SELECT /*PRG#CTRC*/ M.*, F.NUMERO_CTRC, F.VALOR_TOTAL, R.NOME REMETENTE,
       D.NOME DESTINATARIO
  FROM KALDO_PEC.MANIFESTO_CARGA M
  LEFT JOIN KALDO_PEC.FRETE_CTRC F ON F.ID_FRETE_CTRC = M.ID_FRETE_CTRC
  LEFT JOIN KALDO_VEN.ENTIDADE R ON R.ID_ENTIDADE = F.ID_ENTIDADE_REMETENTE
  LEFT JOIN KALDO_VEN.ENTIDADE D ON D.ID_ENTIDADE = F.ID_ENTIDADE_DESTINATARIO
 WHERE M.CODIGO_EMPRESA = :CODIGO_EMPRESA AND M.SITUACAO IN (:Geradas, :Impressos, :Cancelados)
 ORDER BY M.NUMERO_MANIFESTO)";
// The parameters take their values from the fields of the same name. Columns that kManifestos
// joins in, such as NUMERO_CTRC and REMETENTE, are display data and aren't written; the link to
// the bill is stored as ID_FRETE_CTRC alone.
constexpr const char* kManifestoInsert = R"(INSERT INTO KALDO_PEC.MANIFESTO_CARGA (ID_MANIFESTO_CARGA, NUMERO_MANIFESTO,
  DATA_EMISSAO, SITUACAO, USUARIO_EMISSAO, USUARIO_CANCELAMENTO, DATA_CANCELAMENTO, MOTIVO_CANCELAMENTO,
  USUARIO_REEMISSAO, OBSERVACAO, ID_FRETE_CTRC, CODIGO_EMPRESA)
VALUES (:ID_MANIFESTO_CARGA, :NUMERO_MANIFESTO, :DATA_EMISSAO, :SITUACAO, :USUARIO_EMISSAO, :USUARIO_CANCELAMENTO,
  :DATA_CANCELAMENTO, :MOTIVO_CANCELAMENTO, :USUARIO_REEMISSAO, upper(:OBSERVACAO), :ID_FRETE_CTRC, :CODIGO_EMPRESA))";
// The OLD_ prefix binds the key as it was before the edit, so the row is still found if the key
// field itself was changed.
constexpr const char* kManifestoModify = R"(UPDATE KALDO_PEC.MANIFESTO_CARGA SET
  ID_MANIFESTO_CARGA = :ID_MANIFESTO_CARGA, NUMERO_MANIFESTO = :NUMERO_MANIFESTO, DATA_EMISSAO = :DATA_EMISSAO,
  SITUACAO = :SITUACAO, USUARIO_EMISSAO = :USUARIO_EMISSAO, USUARIO_CANCELAMENTO = :USUARIO_CANCELAMENTO,
  DATA_CANCELAMENTO = :DATA_CANCELAMENTO, MOTIVO_CANCELAMENTO = :MOTIVO_CANCELAMENTO,
  USUARIO_REEMISSAO = :USUARIO_REEMISSAO, OBSERVACAO = upper(:OBSERVACAO), ID_FRETE_CTRC = :ID_FRETE_CTRC,
  CODIGO_EMPRESA = :CODIGO_EMPRESA
 WHERE ID_MANIFESTO_CARGA = :OLD_ID_MANIFESTO_CARGA)";
constexpr const char* kManifestoDelete = R"(DELETE FROM KALDO_PEC.MANIFESTO_CARGA
 WHERE ID_MANIFESTO_CARGA = :OLD_ID_MANIFESTO_CARGA)";
// Lists just the companies for which the permission function returns 1. CIDADE isn't shown in the
// combo; B_PrintClick reads it for the foot of the printed sheet.
constexpr const char* kEmpresa = R"(SELECT /*PRG#CTRC*/ CODIGO_EMPRESA, RAZAO_SOCIAL, CIDADE FROM KALDO_FIS.EMPRESA
 WHERE KALDO.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1 ORDER BY 2)";
constexpr const char* kItens = R"(SELECT /*PRG#CTRC*/ I.*, N.NOTA_SAIDA, C.RAZAO_SOCIAL
  FROM KALDO_PEC.ITEM_MANIFESTO_CARGA I
  LEFT JOIN KALDO_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA
  LEFT JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
 WHERE I.ID_MANIFESTO_CARGA = :ID_MANIFESTO_CARGA
 ORDER BY N.NOTA_SAIDA, I.ID_ITEM_MANIFESTO_CARGA)";
constexpr const char* kItemDelete = R"(DELETE FROM KALDO_PEC.ITEM_MANIFESTO_CARGA
 WHERE ID_ITEM_MANIFESTO_CARGA = :OLD_ID_ITEM_MANIFESTO_CARGA)";
// Proposes the highest number plus one, counted over the manifests of all companies: 41 gives 42,
// and an empty table gives 1. This is the visible number, not the key, which
// Q_ManifestoCargaAfterInsert sets.
constexpr const char* kNumero = R"(SELECT /*PRG#CTRC*/ COALESCE(max(COALESCE(NUMERO_MANIFESTO, 0)), 0) + 1 NUMERO
  FROM KALDO_PEC.MANIFESTO_CARGA)";
// "The first row" of a bill number: the lowest key.
constexpr const char* kFretePorNumero = R"(SELECT /*PRG#CTRC*/ NOTAS_MANIFESTO, ID_FRETE_CTRC FROM KALDO_PEC.FRETE_CTRC
 WHERE NUMERO_CTRC = :NUMERO_CTRC ORDER BY ID_FRETE_CTRC LIMIT 1)";
// The whole list travels in one text parameter, such as {12,7}, which the database casts to an
// array. The statement therefore stays the same however many notes there are.
constexpr const char* kNotas = R"(SELECT /*PRG#CTRC*/ N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA, N.VALOR_TOTAL, C.RAZAO_SOCIAL
  FROM KALDO_MAT.NOTA_SAIDA N
  LEFT JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
 WHERE N.NOTA_SAIDA = ANY (CAST(:NOTAS AS numeric[]))
 ORDER BY N.NOTA_SAIDA, N.SEQUENCIAL_NOTA_SAIDA)";
// Only notes not yet on the manifest.
constexpr const char* kInsereItem = R"(INSERT INTO KALDO_PEC.ITEM_MANIFESTO_CARGA (ID_ITEM_MANIFESTO_CARGA,
  SEQUENCIAL_NOTA_SAIDA, VALOR_NOTA, ID_MANIFESTO_CARGA)
SELECT nextval('kaldo_pec.sq_item_manifesto_carga'), CAST(:SEQUENCIAL_NOTA_SAIDA AS numeric),
       CAST(:VALOR_NOTA AS numeric), CAST(:ID_MANIFESTO_CARGA AS numeric)
 WHERE NOT EXISTS (SELECT 1 FROM KALDO_PEC.ITEM_MANIFESTO_CARGA I
                    WHERE I.ID_MANIFESTO_CARGA = CAST(:ID_MANIFESTO_CARGA AS numeric)
                      AND I.SEQUENCIAL_NOTA_SAIDA = CAST(:SEQUENCIAL_NOTA_SAIDA AS numeric)))";
// QUEMPAGA 0 reads "Pago"; any other value, null included, falls to the ELSE and reads "A Pagar".
constexpr const char* kPesqFrete = R"(SELECT F.ID_FRETE_CTRC "Chave", F.NUMERO_CTRC "Número", F.DATA_EMISSAO "Data Emissão",
       R.NOME "Remetente", D.NOME "Destinatário", F.PESO_FRETE "Peso Frete", F.VALOR_TOTAL "Valor Total",
       CAST(CASE WHEN F.QUEMPAGA = 0 THEN 'Pago' ELSE 'A Pagar' END AS varchar(7)) "Situção"
  FROM KALDO_PEC.FRETE_CTRC F
  LEFT JOIN KALDO_VEN.ENTIDADE R ON R.ID_ENTIDADE = F.ID_ENTIDADE_REMETENTE
  LEFT JOIN KALDO_VEN.ENTIDADE D ON D.ID_ENTIDADE = F.ID_ENTIDADE_DESTINATARIO
 ORDER BY F.DATA_EMISSAO DESC, F.NUMERO_CTRC DESC)";
// The inner joins return one row for each item, so a manifest without items gives none. The filter
// is the bill, not the manifest. EMPRESA and CIDADE_EMPRESA come from the company of the note,
// which needn't be the one chosen on the screen.
constexpr const char* kRelatorio = R"(SELECT /*PRG#CTRC*/ F.NUMERO_CTRC, 'U' SERIE_CONHECIMENTO, N.NOTA_SAIDA,
       N.SERIE SERIE_NOTA, N.VALOR_TOTAL, F.PLACA, M.NUMERO_MANIFESTO, M.OBSERVACAO, C.RAZAO_SOCIAL CLIENTE,
       E.RAZAO_SOCIAL EMPRESA, E.CIDADE CIDADE_EMPRESA
  FROM KALDO_PEC.MANIFESTO_CARGA M
  JOIN KALDO_PEC.FRETE_CTRC F ON F.ID_FRETE_CTRC = M.ID_FRETE_CTRC
  JOIN KALDO_PEC.ITEM_MANIFESTO_CARGA I ON I.ID_MANIFESTO_CARGA = M.ID_MANIFESTO_CARGA
  JOIN KALDO_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA
  LEFT JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
  LEFT JOIN KALDO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA
 WHERE M.ID_FRETE_CTRC = :ID_FRETE_CTRC
 ORDER BY N.NOTA_SAIDA, I.ID_ITEM_MANIFESTO_CARGA)";
// Marks every manifest of the bill; kImpressoManifesto below marks a single one. ImprimeManifesto
// picks between them.
constexpr const char* kImpresso = R"(UPDATE KALDO_PEC.MANIFESTO_CARGA SET SITUACAO = 'I'
 WHERE ID_FRETE_CTRC = :ID_FRETE_CTRC)";
constexpr const char* kImpressoManifesto = R"(UPDATE KALDO_PEC.MANIFESTO_CARGA SET SITUACAO = 'I'
 WHERE ID_MANIFESTO_CARGA = :ID)";
// The time is the database server's, cut to whole seconds, so the clock of the workstation has no
// part in it.
constexpr const char* kCancela = R"(UPDATE KALDO_PEC.MANIFESTO_CARGA SET SITUACAO = 'C', DATA_CANCELAMENTO = LOCALTIMESTAMP(0),
       USUARIO_CANCELAMENTO = :USUARIO WHERE ID_MANIFESTO_CARGA = :ID)";
constexpr const char* kLibera = R"(UPDATE KALDO_PEC.MANIFESTO_CARGA SET SITUACAO = 'G' WHERE ID_MANIFESTO_CARGA = :ID)";

// Returns a query that is set up but not opened. The caller binds the parameters, then calls Open
// for a SELECT or ExecSQL for a change; the query is destroyed when the caller's pointer goes out
// of scope.
std::unique_ptr<TQuery> Temporaria(const char* texto) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(texto));
    return q;
}

TField* F(TDataSet* ds, const char* c) { return ds->FieldByName(QString::fromLatin1(c)); }

// Callers pass the top of the field beside the label; the 3 pixels added here bring the text down
// level with the text in a 21-pixel field. The width of 10 is only a start, as AutoSize fits it to
// the caption.
void Rotulo(TComponent* dono, TWinControl* pai, const QString& texto, int left, int top) {
    auto* l = new TLabel(dono);
    l->SetParent(pai);
    l->SetBounds(left, top + 3, 10, 13);
    l->SetAutoSize(true);
    l->SetCaption(texto);
}

// Builds a data-bound editor of any type E that has SetDataSource, SetDataField and SetTabStop.
// The owner frees it, so callers may keep the plain pointer.
template <class E>
E* Campo(TComponent* dono, TWinControl* pai, const char* nome, TDataSource* ds, const char* campo, TBounds b) {
    auto* e = Make<E>(dono, pai, QString::fromLatin1(nome), b);
    e->SetDataSource(ds);
    e->SetDataField(QString::fromLatin1(campo));
    e->SetTabStop(true);
    return e;
}

} // namespace

// Reads a comma-separated list and drops whatever isn't a whole number instead of failing: "12,
// 7,,x9" gives 12 and 7. Order and duplicates are kept, and an empty text gives an empty vector.
std::vector<long long> NumerosNotasManifesto(const QString& lista) {
    std::vector<long long> r;
    for (const QString& p : lista.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const long long n = p.trimmed().toLongLong(&ok);
        if (ok) r.push_back(n);
    }
    return r;
}

// Writes the numbers as an array literal for the NOTAS parameter of kNotas: 12 and 7 become
// {12,7}, and no numbers become {}.
QString ArrayNumeros(const std::vector<long long>& numeros) {
    QStringList p;
    for (long long n : numeros) p << QString::number(n);
    return QLatin1Char('{') + p.join(QLatin1Char(',')) + QLatin1Char('}');
}

// ---------------------------------------------------------------- manifest screen

TF_ManifestoCarga::TF_ManifestoCarga(TComponent* owner) : TF_EntryGrid2(owner) {
    SetName(QStringLiteral("F_ManifestoCarga"));
    SetCaption(QStringLiteral("Emissão de Manifesto Carga "));
    SetClientWidth(800);
    SetClientHeight(420);
    B_Cancela = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("B_Cancela"), QStringLiteral("Cancelar"), QString(), 67);
    B_Libera = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("B_Libera"), QStringLiteral("Liberar"), QString(), 67);

    Q_ManifestoCarga = ConsultaNomeada(this, "Q_ManifestoCarga", kManifestos);
    // Edits stay in the dataset's cache until they are applied. Since the SELECT joins several
    // tables, the three statements of upd_ManifestoCarga say how a changed row is written back to
    // the one table that is edited.
    Q_ManifestoCarga->SetCachedUpdates(true);
    Q_ManifestoCarga->SetRequestLive(true);
    upd_ManifestoCarga = Make<TUpdateSQL>(this, QStringLiteral("upd_ManifestoCarga"));
    upd_ManifestoCarga->InsertSQL().SetText(QString::fromUtf8(kManifestoInsert));
    upd_ManifestoCarga->ModifySQL().SetText(QString::fromUtf8(kManifestoModify));
    upd_ManifestoCarga->DeleteSQL().SetText(QString::fromUtf8(kManifestoDelete));
    Q_ManifestoCarga->SetUpdateObject(upd_ManifestoCarga);
    Q_ManifestoCarga->AfterInsert = Method(this, &TF_ManifestoCarga::Q_ManifestoCargaAfterInsert);
    Q_ManifestoCarga->BeforePost = Method(this, &TF_ManifestoCarga::Q_ManifestoCargaBeforePost);
    Q_ManifestoCarga->AfterOpen = Method(this, &TF_ManifestoCarga::Q_ManifestoCargaAfterOpen);
    Q_ManifestoCarga->AfterScroll = Method(this, &TF_ManifestoCarga::Q_ManifestoCargaAfterScroll);
    for (const char* p : {"Geradas", "Impressos", "Cancelados"})
        Q_ManifestoCarga->ParamByName(QString::fromLatin1(p)).SetAsString(QStringLiteral(" "));
    Q_ManifestoCarga->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(0);
    DS_ManifestoCarga = Make<TDataSource>(this, QStringLiteral("DS_ManifestoCarga"));
    DS_ManifestoCarga->SetDataSet(Q_ManifestoCarga);
    Q_Empresa = ConsultaNomeada(this, "Q_Empresa", kEmpresa);
    DS_Empresa = Make<TDataSource>(this, QStringLiteral("DS_Empresa"));
    DS_Empresa->SetDataSet(Q_Empresa);

    auto* topo = Make<TPanel>(this, this, QStringLiteral("Panel1"), {0, 0, 800, 36});
    topo->SetAlign(alTop);
    topo->SetCaption(QString());
    Rotulo(this, topo, QStringLiteral("Empresa"), 8, 8);
    DBLookupComboBox1 = Make<TDBLookupComboBox>(this, topo, QStringLiteral("DBLookupComboBox1"), {58, 7, 300, 21});
    DBLookupComboBox1->SetListSource(DS_Empresa);
    DBLookupComboBox1->SetKeyField(QStringLiteral("CODIGO_EMPRESA"));
    DBLookupComboBox1->SetListField(QStringLiteral("RAZAO_SOCIAL"));
    cbGeradas = Make<TCheckBox>(this, topo, QStringLiteral("cbGeradas"), {372, 9, 80, 17});
    cbGeradas->SetCaption(QStringLiteral("Geradas"));
    cbGeradas->SetChecked(true);
    cbImpressos = Make<TCheckBox>(this, topo, QStringLiteral("cbImpressos"), {456, 9, 80, 17});
    cbImpressos->SetCaption(QStringLiteral("Impressos"));
    cbCancelados = Make<TCheckBox>(this, topo, QStringLiteral("cbCancelados"), {540, 9, 90, 17});
    cbCancelados->SetCaption(QStringLiteral("Cancelados"));
    // The handlers are attached after cbGeradas has been ticked, because setting Checked fires
    // OnClick and would run the query while the form is still being built.
    auto atualiza = [this](TObject*) { Atualizar(); };
    for (TCheckBox* c : {cbGeradas, cbImpressos, cbCancelados}) c->OnClick = atualiza;
    DBLookupComboBox1->OnCloseUp = atualiza;

    DBGrid1 = Make<TDBGrid>(this, this, QStringLiteral("DBGrid1"));
    DBGrid1->SetAlign(alClient);
    DBGrid1->SetDataSource(DS_ManifestoCarga);
    DBGrid1->SetReadOnly(true);
    for (auto [campo, titulo, largura] : {std::tuple{"NUMERO_MANIFESTO", "Manifesto", 70}, {"DATA_EMISSAO", "Emissão", 80},
                                          {"NUMERO_CTRC", "CTRC", 70}, {"REMETENTE", "Remetente", 200},
                                          {"DESTINATARIO", "Destinatário", 200}, {"VALOR_TOTAL", "Valor Total", 90}}) {
        TColumn* c = DBGrid1->Columns()->Add();
        c->SetFieldName(QString::fromLatin1(campo));
        c->Title()->SetCaption(QString::fromUtf8(titulo));
        c->SetWidth(largura);
    }
    Grid = DBGrid1;
    // A double click goes through the state of B_Altera, so a row whose status forbids editing
    // can't be opened this way either.
    DBGrid1->OnDblClick = [this](TObject*) {
        if (B_Altera->Enabled()) B_AlteraClick(B_Altera);
    };
    // New, edit and delete share one handler, which tells them apart by Sender.
    B_Novo->OnClick = Method(this, &TF_ManifestoCarga::B_AlteraClick);
    B_Altera->OnClick = Method(this, &TF_ManifestoCarga::B_AlteraClick);
    B_Exclui->OnClick = Method(this, &TF_ManifestoCarga::B_AlteraClick);
    B_Cancela->OnClick = Method(this, &TF_ManifestoCarga::B_CancelaClick);
    B_Libera->OnClick = Method(this, &TF_ManifestoCarga::B_LiberaClick);
    B_Print->OnClick = Method(this, &TF_ManifestoCarga::B_PrintClick);
    RDprint1 = Make<TRDprint>(this, QStringLiteral("RDprint1"));
    // MainTable is the dataset the inherited code works on. It is set once the base FormCreate has
    // run.
    OnCreate = [this](TObject* s) {
        TF_EntryGrid2::FormCreate(s);
        MainTable = Q_ManifestoCarga;
    };
    OnShow = Method(this, &TF_ManifestoCarga::FormShow);
}

TF_ManifestoCarga::~TF_ManifestoCarga() = default;

// The company chosen in the combo, or 0 when none is. It filters the list, is stored on new
// manifests and finds the city for printing, so all three follow the same choice.
double TF_ManifestoCarga::Empresa() const {
    const Variant k = DBLookupComboBox1->KeyValue();
    return VarIsNull(k) || !k.isValid() ? 0.0 : k.toDouble();
}

void TF_ManifestoCarga::FormShow(TObject* Sender) {
    TF_EntryGrid2::FormShow(Sender);
    Q_Empresa->Close();
    Q_Empresa->Open();
    // The combo must have its key before Atualizar, which reads the company back from it; the
    // lookup query is opened first so that the key can be matched to a name.
    DBLookupComboBox1->SetKeyValue(EmpresaAtual());
    Atualizar();
    // A flag set before the form is shown no longer counts once this has run.
    // Q_ManifestoCargaAfterInsert uses it to fill in the bill number from NumeroFrete.
    frete = false;
}

// Closes the query, binds the filters and opens it again. With only "Geradas" ticked the status
// list becomes G and two blanks. Reopening drops cached edits and returns to the first row, so
// callers must be done with the current row.
void TF_ManifestoCarga::Atualizar() {
    Q_ManifestoCarga->Close();
    auto marca = [this](const char* p, TCheckBox* c, const char* letra) {
        Q_ManifestoCarga->ParamByName(QString::fromLatin1(p))
            .SetAsString(c->Checked() ? QString::fromLatin1(letra) : QStringLiteral(" "));
    };
    marca("Geradas", cbGeradas, "G");
    marca("Impressos", cbImpressos, "I");
    marca("Cancelados", cbCancelados, "C");
    Q_ManifestoCarga->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(Empresa());
    Q_ManifestoCarga->Open();
}

void TF_ManifestoCarga::B_AlteraClick(TObject* Sender) {
    std::unique_ptr<TF_ManifestoCargaDetalhe, TFormFree> d(CreateForm<TF_ManifestoCargaDetalhe>(this));
    Detalhe = d.get();
    // Clears Detalhe however the function is left, exceptions included. As solta is declared after
    // d it is destroyed first, so the pointer is already null when the dialog is freed.
    struct Solta {
        TF_ManifestoCargaDetalhe*& p;
        ~Solta() { p = nullptr; }
    } solta{Detalhe};
    if (Sender == B_Novo) d->NovoRegistro(Q_ManifestoCarga);
    else if (Sender == B_Exclui) d->ExcluiRegistro(Q_ManifestoCarga);
    else d->AlteraRegistro(Q_ManifestoCarga);
}

// Writes to the database directly, not through the cached dataset, hence the reload at the end,
// which also runs after a "No". A cancelled manifest then leaves the list unless "Cancelados" is
// ticked.
void TF_ManifestoCarga::B_CancelaClick(TObject*) {
    if (MessageDlg(QStringLiteral("Deseja Realmente Cancelar o MANIFESTO ??"), mtConfirmation,
                   TMsgDlgButtons() << mbYes << mbNo) == mrYes) {
        auto q = Temporaria(kCancela);
        q->ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioAtual());
        q->ParamByName(QStringLiteral("ID")).SetValue(F(Q_ManifestoCarga, "ID_MANIFESTO_CARGA")->Value());
        q->ExecSQL();
    }
    Atualizar();
}

// Takes a printed or cancelled manifest back to G, the status in which it can be edited, deleted
// and printed again.
void TF_ManifestoCarga::B_LiberaClick(TObject*) {
    if (MessageDlg(QStringLiteral("Deseja Voltar o MANIFESTO para a Situação Gerada ??"), mtConfirmation,
                   TMsgDlgButtons() << mbYes << mbNo) == mrYes) {
        auto q = Temporaria(kLibera);
        q->ParamByName(QStringLiteral("ID")).SetValue(F(Q_ManifestoCarga, "ID_MANIFESTO_CARGA")->Value());
        q->ExecSQL();
    }
    Atualizar();
}

void TF_ManifestoCarga::B_PrintClick(TObject* Sender) {
    // The manifest is the row the user pressed the button on: the listing
    // walks the list and leaves it elsewhere.
    const bool vazio = Q_ManifestoCarga->IsEmpty();
    // Inside this function the name frete is the key of the bill and hides the member flag of the
    // same name. Both keys are 0 when the list is empty, and the function then stops after the
    // inherited listing.
    const double frete = vazio ? 0 : F(Q_ManifestoCarga, "ID_FRETE_CTRC")->AsFloat();
    const double manifesto = vazio ? 0 : F(Q_ManifestoCarga, "ID_MANIFESTO_CARGA")->AsFloat();
    TF_EntryGrid2::B_PrintClick(Sender);
    if (vazio) return;
    // Locate moves the company query to the company in the combo so that its city can be read. If
    // the query is closed or the company isn't found, the city prints as an empty text.
    const QString cidade = Q_Empresa->Active() && Q_Empresa->Locate(QStringLiteral("CODIGO_EMPRESA"), Empresa())
                               ? F(Q_Empresa, "CIDADE")->AsString()
                               : QString();
    // The list is reloaded whether printing works or fails, so it shows the status the database
    // really holds; the error is then passed on.
    try {
        ImprimeManifesto(*RDprint1, frete, cidade, manifesto);
    } catch (...) {
        Atualizar();
        throw;
    }
    Atualizar();
}

// The key is given as soon as the row is inserted, not when it is saved, because the dialog binds
// it to the item query while the manifest is still new.
void TF_ManifestoCarga::Q_ManifestoCargaAfterInsert(TDataSet* DataSet) {
    F(DataSet, "ID_MANIFESTO_CARGA")->SetAsFloat(ProximoSequencial(QStringLiteral("KALDO_PEC.SQ_MANIFESTO_CARGA")));
    if (frete) F(DataSet, "NUMERO_CTRC")->SetAsFloat(NumeroFrete);
}

// Only a new row is stamped. Editing an existing manifest keeps its status, its company and the
// user who issued it. The company is the one in the combo at the moment of posting.
void TF_ManifestoCarga::Q_ManifestoCargaBeforePost(TDataSet* DataSet) {
    if (DataSet->State() == dsInsert && !F(DataSet, "ID_MANIFESTO_CARGA")->IsNull()) {
        F(DataSet, "SITUACAO")->SetAsString(QStringLiteral("G"));
        F(DataSet, "CODIGO_EMPRESA")->SetAsFloat(Empresa());
        F(DataSet, "USUARIO_EMISSAO")->SetAsString(UsuarioAtual());
    }
}

void TF_ManifestoCarga::Q_ManifestoCargaAfterOpen(TDataSet* DataSet) {
    // FindField gives null for a column that isn't there, and the cast gives null for a field that
    // isn't numeric; in both cases the format is simply skipped.
    if (auto* n = dynamic_cast<TNumericField*>(DataSet->FindField(QStringLiteral("VALOR_TOTAL"))))
        n->SetDisplayFormat(QStringLiteral(",0.00"));
}

void TF_ManifestoCarga::Q_ManifestoCargaAfterScroll(TDataSet* DataSet) {
    const QString s = F(DataSet, "SITUACAO")->AsString();
    const bool gerada = s == QLatin1String("G");
    for (TSpeedButton* b : {B_Altera, B_Exclui, B_Print}) b->SetEnabled(gerada);
    B_Libera->SetEnabled(!gerada);
    B_Cancela->SetEnabled(s != QLatin1String("C"));
}

// ---------------------------------------------------------------- manifest dialog

TF_ManifestoCargaDetalhe::TF_ManifestoCargaDetalhe(TComponent* owner) : TF_DetailGrid2(owner) {
    SetName(QStringLiteral("F_ManifestoCargaDetalhe"));
    SetCaption(QStringLiteral("Manifesto Carga Detalhe"));
    SetClientWidth(620);
    SetClientHeight(420);
    SetPosition(poScreenCenter);
    // The dialog is meant to be owned by the manifest list and then binds its fields to the list's
    // own data source, so what is typed goes into the list's current row. With another owner it
    // gets a data source that has no dataset yet.
    TF_ManifestoCarga* m = Manifestos();
    ds_ = m ? m->DS_ManifestoCarga : Make<TDataSource>(this, QStringLiteral("DS_ManifestoCarga"));

    auto* p = Make<TPanel>(this, this, QStringLiteral("Panel1"), {0, 40, 620, 150});
    p->SetAlign(alTop);
    p->SetCaption(QString());
    Rotulo(this, p, QStringLiteral("Número Manifesto"), 8, 10);
    DBNumEdit1 = Campo<TDBNumEdit>(this, p, "DBNumEdit1", ds_, "NUMERO_MANIFESTO", {120, 10, 90, 21});
    Rotulo(this, p, QStringLiteral("Data Emissão"), 240, 10);
    DBDateEdit1 = Campo<TDBDateEdit>(this, p, "DBDateEdit1", ds_, "DATA_EMISSAO", {330, 10, 90, 21});
    Rotulo(this, p, QStringLiteral("Frete CTRC"), 8, 38);
    DBNumEdit2 = Campo<TDBNumEdit>(this, p, "DBNumEdit2", ds_, "NUMERO_CTRC", {120, 38, 90, 21});
    DBNumEdit2->OnExit = Method(this, &TF_ManifestoCargaDetalhe::DBNumEdit2Exit);
    SpeedButton1 = Make<TSpeedButton>(this, p, QStringLiteral("SpeedButton1"), {212, 38, 23, 21});
    SpeedButton1->SetCaption(QStringLiteral("..."));
    SpeedButton1->OnClick = Method(this, &TF_ManifestoCargaDetalhe::SpeedButton1Click);
    DBNumEdit2->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
        if (Key == VK_F3) SpeedButton1->Click();
    };
    SpeedButton2 = Make<TSpeedButton>(this, p, QStringLiteral("SpeedButton2"), {240, 38, 180, 21});
    SpeedButton2->SetCaption(QStringLiteral("Notas do Frete (F8)"));
    SpeedButton2->OnClick = Method(this, &TF_ManifestoCargaDetalhe::SpeedButton2Click);
    Rotulo(this, p, QStringLiteral("Observação"), 8, 66);
    DBMemo1 = Campo<TDBMemo>(this, p, "DBMemo1", ds_, "OBSERVACAO", {120, 66, 490, 76});
    // Turns a to z into capitals while typing, for example "q" into "Q". Accented letters pass
    // unchanged here; the upper() in the insert and update statements deals with the text when it
    // is saved.
    DBMemo1->OnKeyPress = [](TObject*, Char& Key) {
        if (Key >= u'a' && Key <= u'z') Key = static_cast<Char>(Key - u'a' + u'A');
    };

    Q_ManifestoCargaItem = ConsultaNomeada(this, "Q_ManifestoCargaItem", kItens);
    Q_ManifestoCargaItem->SetCachedUpdates(true);
    Q_ManifestoCargaItem->SetRequestLive(true);
    // Only a delete statement is supplied, since the grid is read-only and rows are added by
    // kInsereItem outside this dataset.
    upd_Item = Make<TUpdateSQL>(this, QStringLiteral("upd_Item"));
    upd_Item->DeleteSQL().SetText(QString::fromUtf8(kItemDelete));
    Q_ManifestoCargaItem->SetUpdateObject(upd_Item);
    Q_ManifestoCargaItem->AfterOpen = [](TDataSet* ds) {
        if (auto* n = dynamic_cast<TNumericField*>(ds->FindField(QStringLiteral("VALOR_NOTA"))))
            n->SetDisplayFormat(QStringLiteral(",0.00"));
    };
    auto* dsItens = Make<TDataSource>(this, QStringLiteral("DS_ManifestoCargaItem"));
    dsItens->SetDataSet(Q_ManifestoCargaItem);
    auto* g = Make<TPanel>(this, this, QStringLiteral("Panel2"));
    g->SetAlign(alClient);
    g->SetCaption(QString());
    b_Exclui = Make<TSpeedButton>(this, g, QStringLiteral("b_Exclui"), {8, 4, 70, 24});
    b_Exclui->SetCaption(QStringLiteral("&Exclui"));
    b_Exclui->SetHint(QStringLiteral("Exclui Registro"));
    b_Exclui->SetShowHint(true);
    b_Exclui->OnClick = Method(this, &TF_ManifestoCargaDetalhe::b_ExcluiClick);
    DBGrid1 = Make<TDBGrid>(this, g, QStringLiteral("DBGrid1"), {8, 32, 604, 190});
    DBGrid1->SetDataSource(dsItens);
    DBGrid1->SetReadOnly(true);
    for (auto [campo, titulo, largura] : {std::tuple{"NOTA_SAIDA", "Nota Fiscal", 90}, {"VALOR_NOTA", "Valor Total", 100},
                                          {"RAZAO_SOCIAL", "Cliente", 380}}) {
        TColumn* c = DBGrid1->Columns()->Add();
        c->SetFieldName(QString::fromLatin1(campo));
        c->Title()->SetCaption(QString::fromUtf8(titulo));
        c->SetWidth(largura);
    }
    // Without KeyPreview the key would go only to the focused control, and F8 would work just when
    // the form itself had the focus.
    SetKeyPreview(true);
    OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
        if (Key == VK_F8) SpeedButton2->Click();
    };
    FirstTabField = DBNumEdit1;
    OnShow = Method(this, &TF_ManifestoCargaDetalhe::FormShow);
    OnClose = Method(this, &TF_ManifestoCargaDetalhe::FormClose);
}

TF_ManifestoCargaDetalhe::~TF_ManifestoCargaDetalhe() = default;

// Null when the owner isn't a manifest list; callers test for it.
TF_ManifestoCarga* TF_ManifestoCargaDetalhe::Manifestos() const { return dynamic_cast<TF_ManifestoCarga*>(Owner()); }

// Loads the items of the manifest that is current in MainTable. A query doesn't see rows added by
// other statements until it is reopened, so SpeedButton2Click calls this again after its inserts.
void TF_ManifestoCargaDetalhe::AbreItens() {
    Q_ManifestoCargaItem->Close();
    Q_ManifestoCargaItem->ParamByName(QStringLiteral("ID_MANIFESTO_CARGA"))
        .SetValue(F(MainTable, "ID_MANIFESTO_CARGA")->Value());
    Q_ManifestoCargaItem->Open();
}

void TF_ManifestoCargaDetalhe::FormShow(TObject* Sender) {
    TF_DetailGrid2::FormShow(Sender);
    // Only a new manifest gets a proposed number; an existing one keeps its own.
    if (MainTable->State() == dsInsert) {
        auto q = Temporaria(kNumero);
        q->Open();
        F(MainTable, "NUMERO_MANIFESTO")->SetAsFloat(F(q.get(), "NUMERO")->AsFloat());
    }
    AbreItens();
    // Today is filled in for a new row and also for an old one that was saved without a date. A
    // row in browse state must be put in edit first, as assigning a field there raises an error.
    if (F(MainTable, "DATA_EMISSAO")->IsNull()) {
        if (MainTable->State() == dsBrowse) MainTable->Edit();
        F(MainTable, "DATA_EMISSAO")->SetAsDateTime(Date());
    }
}

void TF_ManifestoCargaDetalhe::FormClose(TObject* Sender, TCloseAction& Action) {
    TF_DetailGrid2::FormClose(Sender, Action);
    // The inherited FormClose can refuse to close by setting caNone. Reloading the list at that
    // point would close the dataset the dialog is still editing.
    if (Action == caNone) return;
    if (TF_ManifestoCarga* m = Manifestos()) m->Atualizar();
}

void TF_ManifestoCargaDetalhe::SpeedButton1Click(TObject*) {
    if (!F_PesquisaGlobal2) return;
    const Variant v = F_PesquisaGlobal2->Open(QString::fromUtf8(kPesqFrete), 2, 2, 3, pgWordSearch);
    // Null means nothing was picked, and the manifest is left as it was.
    if (VarIsNull(v)) return;
    if (MainTable->State() == dsBrowse) MainTable->Edit();
    // Sets the number only. The key and the notes of the bill are looked up by DBNumEdit2Exit,
    // when the field is left or when the notes are asked for.
    F(MainTable, "NUMERO_CTRC")->SetValue(v);
}

// Resolves the bill number to the stored key and remembers its note list in NotasManifesto for
// SpeedButton2Click. An unknown number sets the key to 0 and empties the list, so the notes of a
// previously typed bill can't be carried over.
void TF_ManifestoCargaDetalhe::DBNumEdit2Exit(TObject*) {
    auto q = Temporaria(kFretePorNumero);
    q->ParamByName(QStringLiteral("NUMERO_CTRC")).SetAsFloat(F(MainTable, "NUMERO_CTRC")->AsFloat());
    q->Open();
    if (MainTable->State() == dsBrowse) MainTable->Edit();
    F(MainTable, "ID_FRETE_CTRC")->SetAsFloat(q->IsEmpty() ? 0 : F(q.get(), "ID_FRETE_CTRC")->AsFloat());
    NotasManifesto = q->IsEmpty() ? QString() : F(q.get(), "NOTAS_MANIFESTO")->AsString();
}

void TF_ManifestoCargaDetalhe::SpeedButton2Click(TObject*) {
    // The manifest is saved before any item is added, because the items are inserted straight into
    // the database with its key. The row then goes back to edit, since the lookup that follows
    // writes to it.
    Grava();
    MainTable->Edit();
    // Called directly because F8 or the button can be used without the number field ever losing
    // the focus, which would leave the key and the note list out of date.
    DBNumEdit2Exit(DBNumEdit2);
    const std::vector<long long> numeros = NumerosNotasManifesto(NotasManifesto);
    if (numeros.empty()) {
        MessageDlg(QStringLiteral("Nenhuma Nota Fiscal Encontrada para o Frete Informado!"), mtInformation,
                   TMsgDlgButtons() << mbOK);
        return;
    }
    auto notas = Temporaria(kNotas);
    notas->ParamByName(QStringLiteral("NOTAS")).SetAsString(ArrayNumeros(numeros));
    notas->Open();
    // Items are added only while the manifest has status G, which posting a new row also sets. For
    // other statuses the items are just shown again.
    if (F(MainTable, "SITUACAO")->AsString() == QLatin1String("G")) {
        // kInsereItem adds a note only if the manifest doesn't have it yet, so pressing F8 twice
        // gives no duplicates, and a note deleted from the grid comes back on the next press. The
        // value is copied from the note as it is now.
        for (notas->First(); !notas->Eof(); notas->Next()) {
            auto i = Temporaria(kInsereItem);
            i->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(F(notas.get(), "SEQUENCIAL_NOTA_SAIDA")->AsFloat());
            i->ParamByName(QStringLiteral("VALOR_NOTA")).SetValue(F(notas.get(), "VALOR_TOTAL")->Value());
            i->ParamByName(QStringLiteral("ID_MANIFESTO_CARGA")).SetAsFloat(F(MainTable, "ID_MANIFESTO_CARGA")->AsFloat());
            i->ExecSQL();
        }
    }
    AbreItens();
}

void TF_ManifestoCargaDetalhe::b_ExcluiClick(TObject*) {
    if (Q_ManifestoCargaItem->IsEmpty()) return;
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, TMsgDlgButtons() << mbYes << mbNo) != mrYes)
        return;
    TDatabase* db = Q_ManifestoCargaItem->Database();
    // Joins a transaction that is already open and leaves its commit or rollback to whoever
    // started it; otherwise it opens and ends its own.
    const bool propria = !db->InTransaction();
    if (propria) db->StartTransaction();
    try {
        Q_ManifestoCargaItem->Delete();
        Q_ManifestoCargaItem->ApplyUpdates();
        if (propria) db->Commit();
    } catch (...) {
        // The transaction may already have ended when the error arrives, so this is checked again
        // before rolling back. CancelUpdates then brings the deleted row back into the grid.
        if (propria && db->InTransaction()) db->Rollback();
        Q_ManifestoCargaItem->CancelUpdates();
        throw;
    }
    // Clears the cache once the delete is in the database, so that a later ApplyUpdates doesn't
    // send it again.
    Q_ManifestoCargaItem->CommitUpdates();
}

// ---------------------------------------------------------------- report

void ImprimeManifesto(TRDprint& rd, double id_frete_ctrc, const QString& cidadeEmpresa, double id_manifesto) {
    rd.SetTamanhoQteLinhas(51);
    rd.SetTamanhoQteColunas(170);
    rd.SetTamanhoQteLPP(Seis);
    rd.SetFonteTamanhoPadrao(S20cpp);
    rd.SetFonteEstiloPadrao(negrito);
    rd.SetOrientacao(poPortrait);
    rd.SetPortaComunicacao(QStringLiteral("LPT1"));
    // The job opens in the preview, with the print button there hidden.
    rd.OpcoesPreview.Preview = true;
    rd.OpcoesPreview.BotaoImprimir = Invisivel;
    rd.Abrir();
    auto q = Temporaria(kRelatorio);
    q->ParamByName(QStringLiteral("ID_FRETE_CTRC")).SetAsFloat(id_frete_ctrc);
    q->Open();
    // The date is read once, so every page carries the same day even if the job runs past
    // midnight. The month is taken as a number and turned into its name in capitals.
    const TDateTime hoje = Date();
    const QString dia = FormatDateTime(QStringLiteral("dd"), hoje);
    const QString mes = MesPorExtenso(static_cast<std::uint8_t>(FormatDateTime(QStringLiteral("m"), hoje).toInt())).toUpper();
    const QString ano = FormatDateTime(QStringLiteral("yyyy"), hoje);
    // Reads from whichever row is current. The head and foot therefore depend on where the query
    // stands when they are printed.
    auto s = [&q](const char* c) { return F(q.get(), c)->AsString(); };
    auto cabecalho = [&] {
        rd.Imp(0, 1, QStringLiteral(" "));
        rd.ImpF(1, 1, QStringLiteral(" "), comp12);
        rd.ImpF(3, 60, QStringLiteral("PLACA:"), comp17);
        rd.ImpF(3, 68, s("PLACA"), comp17);
        rd.ImpF(4, 123, s("CIDADE_EMPRESA"), comp17);
        // Pads the number to six digits: 42 prints as 000042.
        rd.ImpF(4, 151, FormatFloat(QStringLiteral("000000"), F(q.get(), "NUMERO_MANIFESTO")->AsFloat()), comp12);
        rd.ImpF(5, 122, dia, comp17);
        rd.ImpF(5, 125, QStringLiteral("DE"), comp17);
        rd.ImpF(5, 128, mes, comp17);
        rd.ImpF(5, 141, QStringLiteral("DE"), comp17);
        rd.ImpF(5, 144, ano, comp17);
    };
    auto rodape = [&] {
        rd.ImpF(45, 2, s("OBSERVACAO"), comp17);
        // The city at the foot is the one the caller passed in, while the head prints the city of
        // the note's company.
        rd.ImpF(45, 114, cidadeEmpresa, comp17);
        rd.ImpF(45, 131, QStringLiteral(" / "), comp17);
        rd.ImpF(45, 134, dia, comp17);
        rd.ImpF(45, 137, QStringLiteral("DE"), comp17);
        rd.ImpF(45, 140, mes, comp17);
        rd.ImpF(45, 150, QStringLiteral("DE"), comp17);
        rd.ImpF(45, 153, ano, comp17);
    };
    try {
        int linha = 9;
        bool inicio = true;
        for (q->First(); !q->Eof(); q->Next()) {
            if (inicio) cabecalho();
            inicio = false;
            rd.ImpF(linha, 2, s("NUMERO_CTRC"), comp17);
            rd.ImpF(linha, 17, s("SERIE_CONHECIMENTO"), comp17);
            rd.ImpF(linha, 25, s("NOTA_SAIDA"), comp17);
            rd.ImpF(linha, 39, s("SERIE_NOTA"), comp17);
            const QString valor = FormatFloat(QStringLiteral("0.00"), F(q.get(), "VALOR_TOTAL")->AsFloat());
            // Aligns the value to the right so that it ends at column 58: "1234.50" has 7
            // characters and starts at 58 - 7 + 1 = 52.
            rd.ImpF(linha, 58 - static_cast<int>(valor.size()) + 1, valor, comp17);
            rd.ImpF(linha, 65, s("EMPRESA"), comp17);
            rd.ImpF(linha, 115, s("CLIENTE"), comp17);
            ++linha;
            // After the 33rd row linha is 42, so the foot is printed while that row is still
            // current, and the count starts again for the next page.
            if (linha > 41) {
                rodape();
                rd.Novapagina();
                linha = 9;
                inicio = true;
            }
        }
        if (!q->IsEmpty()) {
            // Places the query on the last row before the foot reads OBSERVACAO from it. Without
            // rows there is nothing to read, and the foot is left out.
            q->Last();
            rodape();
        }
    } catch (...) {
        // Drops the unfinished job and passes the error on, so the status updates below aren't
        // reached.
        rd.Descarta();
        throw;
    }
    rd.Fechar();
    // Printed only once the job went through.
    if (id_manifesto != 0) {
        auto i = Temporaria(kImpressoManifesto);
        i->ParamByName(QStringLiteral("ID")).SetAsFloat(id_manifesto);
        i->ExecSQL();
        return;
    }
    // Without a manifest key the caller printed by bill, so all manifests of that bill become I.
    auto i = Temporaria(kImpresso);
    i->ParamByName(QStringLiteral("ID_FRETE_CTRC")).SetAsFloat(id_frete_ctrc);
    i->ExecSQL();
}

} // namespace kaldo
