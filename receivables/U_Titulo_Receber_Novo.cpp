/*
 * Runs the browse of receivable titles: it turns the search panel into SQL, checks a record as it
 * is posted and ties saved titles to notes, orders and CT-e rows. Before an open, the design text
 * is restored and its CRITERIO blocks are switched on to match the parameters and the panel.
 * Editing is handed to the detail form together with the query, whose insert, edit and post events
 * are handled here. BeforePost refuses a record by aborting; AfterPost stores the cached row and
 * then writes the links. Members such as vSelecao, avulsa, cte and id_adiantamento_fornecedor
 * carry context into those events.
 */
#include "receivables/U_Titulo_Receber_Novo.h"

#include "core/Rotinas.h"
#include "core/U_KALDO.h"
#include "invoiced_notes/U_Faturamento_Nota_Saida.h"
#include "invoiced_notes/U_Nota_Faturada.h"
#include "platform/db/db.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEditors.h"
#include "platform/ui/cxGrid.h"
#include "receivables/U_Titulo_Receber_Inconsistencias.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"

#include <QRegularExpression>

#include <cmath>
#include <memory>

namespace kaldo {

using namespace vcl;

// Set in FormCreate and cleared by the destructor. The inconsistency dialog reads the current
// title through it and tests it for null first.
TF_Titulo_Receber_Novo* F_Titulo_Receber_Novo = nullptr;

namespace {

#include "receivables/U_Titulo_Receber_Novo_SQL.inc"

// Gives the limit of one advance and what already counts against it: the amounts paid on its
// payable title and the other receivable titles that reimburse it. The title :CHAVE is left out of
// the sum because BeforePost adds its new value itself; counting the stored one too would charge
// an edited title twice. With nothing to sum, COALESCE gives 0 instead of null.
constexpr const char* kAdiantamento = R"(SELECT /*PRG #4049*/ A.VALOR_ADIANTAMENTO, A.DATA_CRIACAO,
       round(COALESCE((SELECT sum(V.VALOR_PAGO) FROM KALDO_MAT.VENCIMENTOS_NOTA V
                        WHERE V.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_PAGAR), 0), 2) VALOR_PAGO,
       round(COALESCE((SELECT sum(T.VALOR) FROM KALDO_FIN.ADIANTAMENTO_RESARCIMENTO R
                         JOIN KALDO_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER
                        WHERE R.ID_ADIANTAMENTO_FORNECEDOR = A.ID_ADIANTAMENTO_FORNECEDOR
                          AND R.SEQUENCIAL_TITULO_RECEBER <> :CHAVE), 0), 2) TOTAL_TITULO
  FROM KALDO_FIN.ADIANTAMENTO_FORNECEDOR A
 WHERE A.ID_ADIANTAMENTO_FORNECEDOR = :ID_ADIANTAMENTO_FORNECEDOR)";

// The ledger-account check of the unified chart: an active financial account
// that is a last-level ledger account of the company or of a company it is a
// branch of.
constexpr const char* kContaValida = R"(SELECT /*PRG #4049*/ count(1) QTDE
  FROM KALDO_GER.EMPENHO EM
  JOIN KALDO_FIS.CONTA_CONTABIL CC ON CC.CONTA = CAST(EM.CODIGO_EMPENHO AS varchar)
 WHERE EM.CODIGO_EMPENHO = :CODIGO_EMPENHO
   AND EM.ATIVO = 1 AND EM.TIPO_EMPENHO_FINANCEIRO = 1
   AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA
        OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KALDO_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))
   AND KALDO_FIS_PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0)";

// Counts the active cost objects with this code that are tied to the given ledger account.
// BeforePost needs only to know whether the count is 0, which means the pair is not allowed.
constexpr const char* kObjetoPermitido = R"(SELECT /*PRG #4049*/ count(1) QTDE
  FROM KALDO_GER.OBJETO_CUSTO O
  JOIN KALDO_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO ON CO.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO
 WHERE O.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO AND O.ATIVO = 1
   AND CO.CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL)";

// Links a title to a note: the row of the pair gets the order, or one is inserted.
constexpr const char* kLigaNota = R"(WITH U AS (
  UPDATE KALDO_FIN.RELACIONAMENTO_TITULO_RECEBER SET SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER AND SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
  RETURNING 1)
INSERT INTO KALDO_FIN.RELACIONAMENTO_TITULO_RECEBER (ID_RELACIONAMENTO_TITULO_RECEB, SEQUENCIAL_TITULO_RECEBER,
            SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA)
SELECT nextval('KALDO_FIN.SQ_RELACIONAMENTO_TITULO_RECEB'), :SEQUENCIAL_TITULO_RECEBER, :SEQUENCIAL_PEDIDO, :SEQUENCIAL_NOTA_SAIDA
 WHERE NOT EXISTS (SELECT 1 FROM U))";

// The stand-alone note's link: only the title is updated.
constexpr const char* kLigaNotaAvulsa = R"(WITH U AS (
  UPDATE KALDO_FIN.RELACIONAMENTO_TITULO_RECEBER SET SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
   WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER AND SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
  RETURNING 1)
INSERT INTO KALDO_FIN.RELACIONAMENTO_TITULO_RECEBER (ID_RELACIONAMENTO_TITULO_RECEB, SEQUENCIAL_TITULO_RECEBER,
            SEQUENCIAL_NOTA_SAIDA)
SELECT nextval('KALDO_FIN.SQ_RELACIONAMENTO_TITULO_RECEB'), :SEQUENCIAL_TITULO_RECEBER, :SEQUENCIAL_NOTA_SAIDA
 WHERE NOT EXISTS (SELECT 1 FROM U))";

// The UPDATE writes back the value the row already has; its purpose is the RETURNING row, which
// tells the INSERT that the pair exists. Linking the same title and CT-e a second time therefore
// adds no second row.
constexpr const char* kLigaCte = R"(WITH U AS (
  UPDATE KALDO_FIS.CTE_TITULO_RECEBER SET ID_CTE = :ID_CTE
   WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER AND ID_CTE = :ID_CTE
  RETURNING 1)
INSERT INTO KALDO_FIS.CTE_TITULO_RECEBER (ID_CTE_TITULO_RECEBER, SEQUENCIAL_TITULO_RECEBER, ID_CTE)
SELECT nextval('KALDO_FIS.SQ_CTE_TITULO_RECEBER'), :SEQUENCIAL_TITULO_RECEBER, :ID_CTE
 WHERE NOT EXISTS (SELECT 1 FROM U))";

// The titles of instalment copies (key 33) linked to the note when the form goes.
constexpr const char* kLigaClausula33 = R"(SELECT /*PRG #4049*/ T.SEQUENCIAL_TITULO_RECEBER
  FROM KALDO_FIN.TITULO_RECEBER T
 WHERE T.SEQUENCIAL_TITULO_RECEBER IN (SELECT C.NUMERO FROM KALDO.CLAUSULA_IN C WHERE C.CHAVE = 33)
 ORDER BY T.SEQUENCIAL_TITULO_RECEBER)";

// The key comes from a sequence, and the inconsistency dialog sorts by that key, which is what
// puts the messages in the order they were recorded.
constexpr const char* kInconsistencia = R"(INSERT INTO KALDO_FIN.TITULO_RECEB_INCONSISTENCIA
  (ID_TITULO_RECEB_INCONSISTENCIA, SEQUENCIAL_TITULO_RECEBER, MENSAGEM)
VALUES (nextval('KALDO_FIN.SQ_TITULO_RECEB_INCONSISTENCIA'), :SEQUENCIAL_TITULO_RECEBER, :MENSAGEM))";

// The optional blocks of the title query that are switched off before an open. A block added to
// the SQL must be listed here too, or it would keep its design state whatever the search asks for.
// The numbered ones, 00 to 17, match the positions of kCampos; the lettered ones serve the status,
// user and company filters.
const QStringList kBlocos = {
    QStringLiteral("CRITERIO-00"), QStringLiteral("CRITERIO-01"), QStringLiteral("CRITERIO-02"),
    QStringLiteral("CRITERIO-03"), QStringLiteral("CRITERIO-04"), QStringLiteral("CRITERIO-05"),
    QStringLiteral("CRITERIO-06"), QStringLiteral("CRITERIO-07"), QStringLiteral("CRITERIO-08"),
    QStringLiteral("CRITERIO-09"), QStringLiteral("CRITERIO-10"), QStringLiteral("CRITERIO-11"),
    QStringLiteral("CRITERIO-12"), QStringLiteral("CRITERIO-13"), QStringLiteral("CRITERIO-14"),
    QStringLiteral("CRITERIO-15"), QStringLiteral("CRITERIO-16"), QStringLiteral("CRITERIO-17"),
    QStringLiteral("CRITERIO-A"),  QStringLiteral("CRITERIO-B"),  QStringLiteral("CRITERIO-C"),
    QStringLiteral("CRITERIO-D"),  QStringLiteral("CRITERIO-U"),  QStringLiteral("CRITERIO-E"),
    QStringLiteral("CRITERIO-F")};

// One searchable field: the caption in ComboBox1, the query parameter that takes the search text,
// and how that text is converted before it is bound.
struct CampoPesquisa {
    const char* titulo;
    const char* parametro;
    enum { Texto, Numero, NumeroOuZero, Data } conversao;
};
// The position in this table is at once the ComboBox1 index and the number of the SQL block.
// "Valor" is at position 11, so choosing it switches on CRITERIO-11 and fills :VALOR. Inserting or
// moving a row shifts both, and also the index list in ComboBox1Change, so the three must be
// changed together.
const CampoPesquisa kCampos[] = {
    {"Numero Titulo", "NUMERO_TITULO", CampoPesquisa::Texto},
    {"Chave", "CHAVE", CampoPesquisa::Numero},
    {"Codigo Especie", "CODIGO_ESPECIE", CampoPesquisa::Texto},
    {"Numero Titulo Banco", "NUMERO_TITULO_BANCO", CampoPesquisa::Texto},
    {"Favorecido", "FAVORECIDO", CampoPesquisa::Texto},
    {"Nome Fantasia Cliente", "NOME_FANTAZIA", CampoPesquisa::Texto},
    {"Nota Saida", "nota_saida", CampoPesquisa::Numero},
    {"Data Emissao", "DATA_EMISSAO", CampoPesquisa::Data},
    {"Data Vencimento", "DATA_VENCIMENTO", CampoPesquisa::Data},
    {"Vencimento Original", "DATA_VENCIMENTO_ORIGINAL", CampoPesquisa::Data},
    {"Data Baixa", "DATA_BAIXA", CampoPesquisa::Data},
    {"Valor", "VALOR", CampoPesquisa::Numero},
    {"Agente", "AGENTE", CampoPesquisa::Texto},
    {"Conta Contabil - Empenho", "EMPENHO", CampoPesquisa::Texto},
    {"Borderô", "BORDERO", CampoPesquisa::NumeroOuZero},
    {"Código Cliente", "CODIGO_CLIENTE", CampoPesquisa::Texto},
    {"Invoice", "NUMERO_INVOICE", CampoPesquisa::Texto},
    {"Ordem Venda", "NUMERO_ORDEM_VENDA", CampoPesquisa::NumeroOuZero},
};

// Short accessors used throughout the record events. F returns the field itself, which the code
// needs wherever a null must be told apart from a zero or an empty text; N and S read its value as
// number and as text.
TField* F(TDataSet* ds, const char* nome) { return ds->FieldByName(QString::fromLatin1(nome)); }
double N(TDataSet* ds, const char* nome) { return F(ds, nome)->AsFloat(); }
QString S(TDataSet* ds, const char* nome) { return F(ds, nome)->AsString(); }
// Turns the null of a lookup that found nothing into 0, so that a missing parameter or row reads
// as "off" in the tests that use it.
double ComoNumero(const Variant& v) { return VarIsNull(v) ? 0.0 : v.toDouble(); }
// Two nulls are equal, a null and a value are not, and two values are compared by their text form,
// so the variants may hold different types.
bool MesmoValor(const Variant& a, const Variant& b) {
    if (VarIsNull(a) || VarIsNull(b)) return VarIsNull(a) && VarIsNull(b);
    return VarToStr(a) == VarToStr(b);
}

// Returns a closed query on the shared database. The caller owns it, binds the parameters and
// opens or executes it; it is destroyed when the caller's scope ends, so fields taken from it must
// not be kept beyond that.
std::unique_ptr<TQuery> Consulta(const char* texto) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(texto));
    return q;
}

// Shows the message and then leaves by the silent exception of Abort, so nothing after the call
// runs. Called from BeforePost, it cancels the post and leaves the record open for correction.
[[noreturn]] void Recusa(const QString& msg, TMsgDlgType tipo) {
    MessageDlg(msg, tipo, TMsgDlgButtons() << mbOK);
    Abort();
}

} // namespace

TF_Titulo_Receber_Novo::TF_Titulo_Receber_Novo(TComponent* owner) : TF_EntryGrid2(owner) {
    SetName(QStringLiteral("F_Titulo_Receber_Novo"));
    SetCaption(QStringLiteral("Títulos a Receber"));
    SetClientWidth(900);
    SetClientHeight(500);

    Q_Titulo_Receber = Make<TQuery>(this, QStringLiteral("Q_Titulo_Receber"));
    Q_Titulo_Receber->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Titulo_Receber->SQL().SetText(QString::fromUtf8(kTituloReceber));
    Q_Titulo_Receber->SetCachedUpdates(true);
    Q_Titulo_Receber->SetRequestLive(true);
    Upd_Titulo_Receber = Make<TUpdateSQL>(this, QStringLiteral("Upd_Titulo_Receber"));
    Upd_Titulo_Receber->InsertSQL().SetText(QString::fromUtf8(kUpdInsert));
    Upd_Titulo_Receber->ModifySQL().SetText(QString::fromUtf8(kUpdModify));
    Upd_Titulo_Receber->DeleteSQL().SetText(QString::fromUtf8(kUpdDelete));
    Q_Titulo_Receber->SetUpdateObject(Upd_Titulo_Receber);
    Q_Titulo_Receber->BeforeOpen = Method(this, &TF_Titulo_Receber_Novo::Q_Titulo_ReceberBeforeOpen);
    Q_Titulo_Receber->AfterOpen = Method(this, &TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterOpen);
    Q_Titulo_Receber->AfterInsert = Method(this, &TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterInsert);
    Q_Titulo_Receber->AfterEdit = Method(this, &TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterEdit);
    Q_Titulo_Receber->BeforePost = Method(this, &TF_Titulo_Receber_Novo::Q_Titulo_ReceberBeforePost);
    Q_Titulo_Receber->AfterPost = Method(this, &TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterPost);
    // With all three flags at "S" the status key in BeforeOpen is "SSS", which matches no case and
    // adds no status filter. The zeros given to CHAVE and EMPRESA below likewise mean "no filter".
    for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"}) Q_Titulo_Receber->ParamByName(QString::fromLatin1(p)).SetAsString(QStringLiteral("S"));
    Q_Titulo_Receber->ParamByName(QStringLiteral("CHAVE")).SetAsFloat(0);
    Q_Titulo_Receber->ParamByName(QStringLiteral("EMPRESA")).SetAsFloat(0);
    DSQ_Titulo_Receber = Make<TDataSource>(this, QStringLiteral("DSQ_Titulo_Receber"));
    DSQ_Titulo_Receber->SetDataSet(Q_Titulo_Receber);

    Q_Empresa = Make<TQuery>(this, QStringLiteral("Q_Empresa"));
    Q_Empresa->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Empresa->SQL().SetText(QString::fromUtf8(kEmpresa));
    DSQ_Empresa = Make<TDataSource>(this, QStringLiteral("DSQ_Empresa"));
    DSQ_Empresa->SetDataSet(Q_Empresa);

    // The search of the window (its panel and grid belong to the browse).
    Panel1 = Make<TPanel>(this, this, QStringLiteral("Panel1"), {0, 0, 900, 60});
    TPanel* Panel_Pesquisa = Panel1;
    Panel_Pesquisa->SetAlign(alTop);
    Panel_Pesquisa->SetCaption(QString());
    DBLookupComboBox1 = Make<TDBLookupComboBox>(this, Panel_Pesquisa, QStringLiteral("DBLookupComboBox1"), {8, 8, 220, 21});
    DBLookupComboBox1->SetListSource(DSQ_Empresa);
    DBLookupComboBox1->SetKeyField(QStringLiteral("CODIGO_EMPRESA"));
    DBLookupComboBox1->SetListField(QStringLiteral("DESCRICAO"));
    CheckBox1 = Make<TCheckBox>(this, Panel_Pesquisa, QStringLiteral("CheckBox1"), {240, 8, 70, 17});
    CheckBox1->SetCaption(QStringLiteral("Abertos"));
    CheckBox1->SetChecked(true);
    CheckBox2 = Make<TCheckBox>(this, Panel_Pesquisa, QStringLiteral("CheckBox2"), {315, 8, 80, 17});
    CheckBox2->SetCaption(QStringLiteral("Liquidados"));
    CheckBox3 = Make<TCheckBox>(this, Panel_Pesquisa, QStringLiteral("CheckBox3"), {400, 8, 75, 17});
    CheckBox3->SetCaption(QStringLiteral("Vencidos"));
    ComboBox1 = Make<TComboBox>(this, Panel_Pesquisa, QStringLiteral("ComboBox1"), {8, 34, 170, 21});
    // The captions are added in table order because the item index is later used directly as the
    // index into kCampos.
    for (const CampoPesquisa& c : kCampos) ComboBox1->Items()->Add(QString::fromUtf8(c.titulo));
    ComboBox1->SetItemIndex(0);
    ComboBox1->OnChange = Method(this, &TF_Titulo_Receber_Novo::ComboBox1Change);
    ComboBox2 = Make<TComboBox>(this, Panel_Pesquisa, QStringLiteral("ComboBox2"), {184, 34, 90, 21});
    Word_Search = Make<TEdit>(this, Panel_Pesquisa, QStringLiteral("Word_Search"), {280, 34, 200, 21});
    RadioButton1 = Make<TRadioButton>(this, Panel_Pesquisa, QStringLiteral("RadioButton1"), {490, 36, 85, 17});
    RadioButton1->SetCaption(QStringLiteral("&Maiúsculas"));
    RadioButton1->SetChecked(true);
    RadioButton2 = Make<TRadioButton>(this, Panel_Pesquisa, QStringLiteral("RadioButton2"), {578, 36, 85, 17});
    RadioButton2->SetCaption(QStringLiteral("Minúsc&ulas"));
    RadioButton3 = Make<TRadioButton>(this, Panel_Pesquisa, QStringLiteral("RadioButton3"), {666, 36, 75, 17});
    RadioButton3->SetCaption(QStringLiteral("I&dêntico"));
    B_Pesquisa = Make<TSpeedButton>(this, Panel_Pesquisa, QStringLiteral("B_Pesquisa"), {750, 32, 90, 25});
    B_Pesquisa->SetCaption(QStringLiteral("&Pesquisa"));
    // Fills the operator list for the field selected above. Without this call ComboBox2 would stay
    // empty until the user changed the search field.
    ComboBox1Change(nullptr);

    B_Novo->OnClick = Method(this, &TF_Titulo_Receber_Novo::B_NovoClick);
    B_Altera->OnClick = Method(this, &TF_Titulo_Receber_Novo::B_AlteraClick);
    B_Exclui->OnClick = Method(this, &TF_Titulo_Receber_Novo::B_ExcluiClick);
    // The menu items test the button before acting, so an action whose button is disabled cannot
    // be started from the menu either.
    Novo1->OnClick = [this](TObject* s) { if (B_Novo->Enabled()) B_NovoClick(s); };
    Altera1->OnClick = [this](TObject* s) { if (B_Altera->Enabled()) B_AlteraClick(s); };
    Exclui1->OnClick = [this](TObject* s) { if (B_Exclui->Enabled()) B_ExcluiClick(s); };

    OnCreate = Method(this, &TF_Titulo_Receber_Novo::FormCreate);
    OnDestroy = Method(this, &TF_Titulo_Receber_Novo::FormDestroy);
    CriaJanela();
}

TF_Titulo_Receber_Novo::~TF_Titulo_Receber_Novo() {
    // Another instance may hold the global by now, so it is cleared only if it still points to
    // this one.
    if (F_Titulo_Receber_Novo == this) F_Titulo_Receber_Novo = nullptr;
    // The grid outlives this body; it must not reach the button once it goes.
    if (view_TituloReceberGerado) view_TituloReceberGerado->OnGetProperties = nullptr;
}

// ===================================================================== lifecycle

void TF_Titulo_Receber_Novo::FormCreate(TObject* Sender) {
    TF_EntryGrid2::FormCreate(Sender);
    // Set before the child forms are created, since the inconsistency dialog finds its title
    // through this pointer.
    F_Titulo_Receber_Novo = this;
    cte = false;
    id_cte = 0;
    ConsultaParametrosCobranca = false;
    F_Titulo_Receber_Novo_Detalhe = CreateForm<TF_Titulo_Receber_Novo_Detalhe>(this);
    // The inconsistency dialog of the boleto run comes with its screen.
    F_Titulo_Receber_Inconsistencias = CreateForm<TF_Titulo_Receber_Inconsistencias>(this);
    MainTable = Q_Titulo_Receber;
    // Keeps the design text before any open has changed it. BeforeOpen starts from this copy each
    // time, so a copy taken after an open would make that search's filters permanent.
    sql_anterior = Q_Titulo_Receber->SQL().Text();
    telaAdiantamentoFornecedor = 0;
    Q_Empresa->Close();
    Q_Empresa->Open();
    // Key 0 stands for no chosen company: AfterInsert then falls back to the current company for a
    // new title.
    DBLookupComboBox1->SetKeyValue(0);
    id_adiantamento_fornecedor = 0;
    vSeqPedido = 0;
    vSeqNotaSaida = 0;
    // List 33 holds the titles that FormDestroy links to a note. It is cleared on creation so that
    // entries left from earlier use are not linked to this window's note.
    LimpaClausulaIn(33);
}

void TF_Titulo_Receber_Novo::FormDestroy(TObject* Sender) {
    TF_EntryGrid2::FormDestroy(Sender);
    // vSeqNotaSaida starts at 0, so this step does nothing unless a note was set while the window
    // lived. Each title of list 33 is then linked to that note. An order of 0 means none and is
    // written as null, not as the number 0.
    if (vSeqNotaSaida > 0) {
        auto titulos = Consulta(kLigaClausula33);
        titulos->Open();
        for (titulos->First(); !titulos->Eof(); titulos->Next())
            LigaNotaTitulo(titulos->Fields()[0]->AsFloat(), vSeqNotaSaida,
                           vSeqPedido == 0 ? Variant() : Variant(vSeqPedido), true);
    }
    // The detail form is freed here only when this window owns it; one owned elsewhere is left
    // alone. The global is set to null right after, because AfterEdit tests it before touching the
    // form.
    if (F_Titulo_Receber_Novo_Detalhe && F_Titulo_Receber_Novo_Detalhe->Owner() == this) {
        F_Titulo_Receber_Novo_Detalhe->Free();
        F_Titulo_Receber_Novo_Detalhe = nullptr;
    }
}

void TF_Titulo_Receber_Novo::ComboBox1Change(TObject*) {
    // Positions of the kCampos rows converted as number or date. They offer plain comparisons
    // only, because the three text operators become LIKE with % signs around the value, and such a
    // value could not be converted to a number or a date.
    static const QList<int> numericos = {1, 6, 7, 8, 9, 10, 11, 14, 17};
    ComboBox2->Items()->Clear();
    const QString lista = numericos.contains(ComboBox1->ItemIndex()) ? QStringLiteral("=,<,<=,>,>=,<>")
                                                                      : QStringLiteral("Contendo,Iniciado,Finalizado,=,<,<=,>,>=,<>");
    for (const QString& o : lista.split(QLatin1Char(','))) ComboBox2->Items()->Add(o);
    // Selects the first operator, "=" for numbers and dates and "Contendo" for text, so that a
    // changed field does not keep an operator its new list lacks.
    ComboBox2->SetItemIndex(0);
}

// ===================================================================== buttons

void TF_Titulo_Receber_Novo::B_NovoClick(TObject*) {
    // The instalment button is usable for a new title and switched off by B_AlteraClick. Both
    // handlers set it explicitly because they share one detail form, which would otherwise keep
    // the state of its last use.
    F_Titulo_Receber_Novo_Detalhe->b_parcela->SetEnabled(true);
    F_Titulo_Receber_Novo_Detalhe->NovoRegistro(Q_Titulo_Receber);
}

void TF_Titulo_Receber_Novo::B_AlteraClick(TObject*) {
    F_Titulo_Receber_Novo_Detalhe->b_parcela->SetEnabled(false);
    F_Titulo_Receber_Novo_Detalhe->AlteraRegistro(Q_Titulo_Receber);
}

void TF_Titulo_Receber_Novo::B_ExcluiClick(TObject*) { F_Titulo_Receber_Novo_Detalhe->ExcluiRegistro(Q_Titulo_Receber); }

// Writes the message straight to the database through its own query, outside the cached updates of
// the titles query. The inconsistency dialog picks it up the next time it is shown.
void TF_Titulo_Receber_Novo::InsereInconsistencia(double sequencial_titulo_receber, const QString& msg) {
    auto q = Consulta(kInconsistencia);
    q->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetAsFloat(sequencial_titulo_receber);
    q->ParamByName(QStringLiteral("MENSAGEM")).SetAsString(msg);
    q->ExecSQL();
}

namespace {
// Reads how many days back a stand-alone title may be dated. A missing parameter gives 0, which
// turns the whole date rule off in habilitarDataEmissao.
int DiasEmissao() {
    return static_cast<int>(ComoNumero(BuscaValorCampo(QStringLiteral("KALDO_FIS.PARAMETRO_CONTABIL"), QStringLiteral("VALOR_N"),
                                                        QStringLiteral("NOME"), QStringLiteral("p$dias_emissao_titulo_avulso"))));
}
} // namespace

bool TF_Titulo_Receber_Novo::habilitarDataEmissao(TDataSet* dataSet) {
    // The two tests on the record come first, so the parameter is looked up in the database only
    // for a title being inserted whose origin starts with D.
    return dataSet->State() == dsInsert && S(dataSet, "ORIGEM").startsWith(QLatin1Char('D')) && DiasEmissao() > 0;
}

// ===================================================================== the record

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberBeforeOpen(TDataSet*) {
    // Rebuilds the SQL from scratch on each open: restore the text, switch the blocks off, then
    // switch on those that the parameters and the panel ask for. EMPRESA, CHAVE and the status
    // flags are read after the text has been replaced, so the method relies on parameter values
    // surviving that change.
    TQuery& q = *Q_Titulo_Receber;
    // 1. Every block off, from the design text, so an operator set by an
    // earlier open is the design's "=" again.
    if (!sql_anterior.isEmpty()) q.SQL().SetText(sql_anterior);
    AtivaBlocosSQL(q, kBlocos, false);
    // 2.
    q.ParamByName(QStringLiteral("HOJE")).SetAsDateTime(DateOf(DataHoraServidor()));
    q.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioAtual().trimmed());
    // 3.
    const Variant ver = BuscaValorCampo(QStringLiteral("KALDO_RH.FUNCIONARIO"), QStringLiteral("VISUALIZAR_TITULO_RECEBER"),
                                        QStringLiteral("USERNAME"), UsuarioAtual().trimmed());
    // A lookup that gives null counts as 0. A user without an employee row is thus treated like
    // one whose flag is 0, and CRITERIO-U is applied.
    if (ComoNumero(ver) == 0) AtivaBlocosSQL(q, {QStringLiteral("CRITERIO-U")}, true);
    // 4.
    if (q.ParamByName(QStringLiteral("EMPRESA")).AsFloat() != 0) AtivaBlocosSQL(q, {QStringLiteral("CRITERIO-E")}, true);
    // Changes the comparison in the lines that carry the mark of the block. With ">=" a marked
    // line ending in " = :VALOR" ends in " >= :VALOR". The pattern looks for "=", so it works only
    // on text whose operator has not been replaced yet, which is why the design text is restored
    // first.
    auto operador = [&q](const QString& bloco, const QString& op) {
        QStringList linhas = q.SQL().Lines();
        const QString marca = QStringLiteral("/*") + bloco + QStringLiteral("(I)*/");
        for (QString& l : linhas)
            if (l.contains(marca)) {
                // The \1 in the replacement stands for the parameter name caught by the pattern,
                // so the same code serves any block. For LIKE it is passed inside the text built
                // by LikeSemEscape and filled in when the replacement is made.
                static const QRegularExpression igual(QStringLiteral(" = (:\\w+)"));
                l.replace(igual, op == QLatin1String("LIKE") ? u' ' + LikeSemEscape(QStringLiteral("\\1"))
                                                             : u' ' + op + QStringLiteral(" \\1"));
            }
        // Lines() was copied into a local list, so the edited copy has to be written back to take
        // effect.
        q.SQL().SetLines(linhas);
    };
    // 5.
    if (q.ParamByName(QStringLiteral("CHAVE")).AsFloat() != 0) {
        // A non-zero key takes the place of the status filter, so the title is found whether it is
        // open, settled or overdue. The operator box is set to "=" as well, and step 6 reads that
        // box if there is also a search text.
        AtivaBlocosSQL(q, {QStringLiteral("CRITERIO-01")}, true);
        operador(QStringLiteral("CRITERIO-01"), QStringLiteral("="));
        ComboBox2->SetText(QStringLiteral("="));
    } else {
        const QString a = q.ParamByName(QStringLiteral("ABERTO")).AsString();
        const QString l = q.ParamByName(QStringLiteral("LIQUIDADO")).AsString();
        const QString v = q.ParamByName(QStringLiteral("VENCIDO")).AsString();
        // The three flags are joined in the order open, settled, overdue. Open alone gives "SNN"
        // and switches on blocks A and B; settled with overdue gives "NSS" and switches on C.
        // "SSS" and "NNN" match no case, so blocos stays empty and titles of any status are
        // listed.
        const QString chave = a + l + v;
        QStringList blocos;
        if (chave == QLatin1String("SNN")) blocos = {QStringLiteral("CRITERIO-A"), QStringLiteral("CRITERIO-B")};
        else if (chave == QLatin1String("SSN")) blocos = {QStringLiteral("CRITERIO-F")};
        else if (chave == QLatin1String("SNS")) blocos = {QStringLiteral("CRITERIO-A")};
        else if (chave == QLatin1String("NSN")) blocos = {QStringLiteral("CRITERIO-D")};
        else if (chave == QLatin1String("NSS")) blocos = {QStringLiteral("CRITERIO-C")};
        else if (chave == QLatin1String("NNS")) blocos = {QStringLiteral("CRITERIO-A"), QStringLiteral("CRITERIO-C")};
        if (!blocos.isEmpty()) AtivaBlocosSQL(q, blocos, true);
    }
    // 6.
    const QString texto = Word_Search->Text();
    if (texto.isEmpty()) return;
    // With no item selected the index is -1, which is raised to 0 and so searches by the first
    // field.
    const int indice = std::max(0, ComboBox1->ItemIndex());
    // The index is padded to two digits to match the block names: 7 becomes CRITERIO-07 and 14
    // becomes CRITERIO-14.
    const QString bloco = QStringLiteral("CRITERIO-%1").arg(indice, 2, 10, QLatin1Char('0'));
    AtivaBlocosSQL(q, {bloco}, true);
    const QString op = ComboBox2->Text();
    const bool like = op == QLatin1String("Contendo") || op == QLatin1String("Iniciado") || op == QLatin1String("Finalizado");
    operador(bloco, like ? QStringLiteral("LIKE") : op);
    // 7.
    QString valor = RadioButton1->Checked() ? texto.toUpper() : RadioButton2->Checked() ? texto.toLower() : texto;
    // Spaces are trimmed before the wildcards go on, or they would end up inside the pattern. With
    // upper case chosen, " silva " becomes "%SILVA%" for Contendo, "SILVA%" for Iniciado and
    // "%SILVA" for Finalizado.
    valor = valor.trimmed();
    if (op == QLatin1String("Contendo")) valor = QLatin1Char('%') + valor + QLatin1Char('%');
    else if (op == QLatin1String("Iniciado")) valor += QLatin1Char('%');
    else if (op == QLatin1String("Finalizado")) valor = QLatin1Char('%') + valor;
    // 8.
    const CampoPesquisa& c = kCampos[std::min<int>(indice, std::size(kCampos) - 1)];
    TParam& p = q.ParamByName(QString::fromLatin1(c.parametro));
    bool ok = false;
    // Text is bound as it is. Numero and Data go through StrToFloat and StrToDate, which raise an
    // error on input they cannot read, so the open does not go ahead. NumeroOuZero accepts
    // anything: a text such as "abc" simply searches for 0.
    switch (c.conversao) {
    case CampoPesquisa::Texto: p.SetAsString(valor); break;
    case CampoPesquisa::Numero: p.SetAsFloat(StrToFloat(valor)); break;
    case CampoPesquisa::NumeroOuZero: {
        const double n = valor.toDouble(&ok);
        p.SetAsFloat(ok ? n : 0);
        break;
    }
    case CampoPesquisa::Data: p.SetAsDateTime(StrToDate(valor)); break;
    }
}

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterOpen(TDataSet*) {
    // Amounts get a thousands separator and two decimals. A name that is absent from the result,
    // or whose field is not numeric, fails the cast and is skipped, so the list may name more
    // columns than the query returns.
    for (const char* c : {"VALOR", "VALOR_CONVERTIDO", "VALOR_CANCELADO", "VALOR_RECEBIDO", "VALOR_LUCRO_PERDA", "ABATIMENTO",
                          "DESCONTO", "MULTA", "VALOR_ATUALIZADO", "VALOR_ABERTO", "VALOR_RECEBIDO_GRID",
                          "VALOR_TOTAL_CONVERTIDO", "VALOR_ATUALIZADO_DOLAR", "VALOR_ABERTO_DOLAR"})
        if (auto* f = dynamic_cast<TNumericField*>(Q_Titulo_Receber->FindField(QString::fromLatin1(c))))
            f->SetDisplayFormat(QStringLiteral(",0.00"));
    // Daily interest and exchange rates get four decimals, because two would hide the digits that
    // matter in them.
    for (const char* c : {"MORA_DIARIA", "VALOR_FECHAMENTO_CAMBIO", "VALOR_CAMBIO", "COTACAO_HOJE"})
        if (auto* f = dynamic_cast<TNumericField*>(Q_Titulo_Receber->FindField(QString::fromLatin1(c))))
            f->SetDisplayFormat(QStringLiteral(",0.0000"));
    // The editor's commission and cancelled-settlement lists (their tabs are not built yet).
    if (AbreListasEditor) AbreListasEditor();
}

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterInsert(TDataSet*) {
    // Fills the defaults of a new title. The order matters: the company is set early because the
    // local company and the currency index are both derived from it further down.
    TDataSet* t = Q_Titulo_Receber;
    // 1.
    F(t, "CHAVE")->SetAsFloat(ProximoSequencial(QStringLiteral("KALDO_FIN.SQ_TITULO_RECEBER")));
    // 2.
    const double escolhida = ComoNumero(DBLookupComboBox1->KeyValue());
    // The company picked in the search panel wins; without one the title goes to the current
    // company.
    if (escolhida != 0) F(t, "CODIGO_EMPRESA")->SetAsFloat(escolhida);
    else F(t, "CODIGO_EMPRESA")->SetValue(EmpresaAtual());
    F(t, "CODIGO_EMPRESA_LOCAL")->SetValue(F(t, "CODIGO_EMPRESA")->Value());
    // 3.
    if (!F_Nota_Faturada && !AdiantamentoFornecedorDetalhe) F_Titulo_Receber_Novo_Detalhe->DBEdit11Exit(nullptr);
    // 4.
    F(t, "ORIGEM")->SetAsString(QStringLiteral("D"));
    // Goes with the origin "D" set just above. BeforePost works this flag out again from the
    // origin on insert, so a change of origin in the editor is followed.
    F(t, "MANUAL")->SetAsFloat(1);
    F(t, "SITUACAO_APROVACAO")->SetAsString(QStringLiteral("P"));
    F(t, "DESCRICAO_SITUACAO_APROVACAO")->SetAsString(QStringLiteral("Pendente"));
    // 5.
    F(t, "CODIGO_INDICE")->SetValue(BuscaValorCampo(QStringLiteral("KALDO_FIS.EMPRESA"), QStringLiteral("CODIGO_INDICE"),
                                                    QStringLiteral("CODIGO_EMPRESA"), F(t, "CODIGO_EMPRESA")->Value()));
    // 6.
    F(t, "DATA_EMISSAO")->SetAsDateTime(Date());
    // 7.
    {
        // Proposes the kind of title with the highest code. If several rows share that code, the
        // one with the lowest sequence is taken, so the result does not vary between calls.
        auto q = Consulta(R"(SELECT /*PRG #4049*/ E.CODIGO_ESPECIE, E.DESCRICAO FROM KALDO_FIN.ESPECIE_TITULO E
 WHERE E.CODIGO_ESPECIE = (SELECT max(X.CODIGO_ESPECIE) FROM KALDO_FIN.ESPECIE_TITULO X)
 ORDER BY E.SEQUENCIAL_ESPECIE_TITULO LIMIT 1)");
        q->Open();
        // With no kinds registered, code and description are both set to null and the user has to
        // choose.
        F(t, "CODIGO_ESPECIE")->SetValue(q->IsEmpty() ? Variant() : q->Fields()[0]->Value());
        F(t, "DESCRICAO_ESPECIE_TITULO")->SetValue(q->IsEmpty() ? Variant() : q->Fields()[1]->Value());
    }
    // 8.
    F(t, "VALOR_FECHAMENTO_CAMBIO")->SetAsFloat(0);
    // Two lookups in a chain: the configuration names the national currency's index, and the index
    // table gives its symbol.
    F(t, "CIFRA_MOEDA_NACIONAL")->SetValue(BuscaValorCampo(QStringLiteral("KALDO_FIN.INDICE"), QStringLiteral("CIFRA"),
                                                           QStringLiteral("CODIGO_INDICE"),
                                                           BuscaConfiguracao(QStringLiteral("MOEDA_NACIONAL"))));
    F(t, "NUMERO_TITULO_BANCO")->SetAsString(QStringLiteral("."));
}

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterEdit(TDataSet*) {
    TF_Titulo_Receber_Novo_Detalhe* d = F_Titulo_Receber_Novo_Detalhe;
    // FormDestroy may already have freed the detail form and set the pointer to null.
    if (!d) return;
    TDBRadioGroup* g = d->AdrockDBRadioGroup1;
    const int n = g->Items()->Count();
    // Disables one option of the radio group and ignores positions beyond its end, so the fixed
    // numbers below also work with a shorter list.
    auto desliga = [g, n](int i) {
        if (i < n) g->Buttons(i)->SetEnabled(false);
    };
    // For a title of origin "F" open in the visible editor, the first two options are blocked as
    // well, and option 6 too when the academic setting is 1.
    if (d->Visible() && S(Q_Titulo_Receber, "ORIGEM") == QLatin1String("F")) {
        desliga(0);
        desliga(1);
        if (ComoNumero(BuscaConfiguracao(QStringLiteral("UTILIZA_ACADEMICO"))) == 1) desliga(6);
    }
    // Options 2 to 5 are blocked on any edit, whatever the origin of the title.
    for (int i = 2; i <= 5; ++i) desliga(i);
}

// Checks and completes a title before it is posted. The steps run in order and some prepare data
// for later ones, such as Q_Parametro for the cost object rule. A refusal leaves through Abort, so
// fields filled by earlier steps keep their new values in the open record.
void TF_Titulo_Receber_Novo::Q_Titulo_ReceberBeforePost(TDataSet*) {
    TDataSet* t = Q_Titulo_Receber;
    TF_Titulo_Receber_Novo_Detalhe* d = F_Titulo_Receber_Novo_Detalhe;
    TField* marca = F(t, "check");
    const bool inserindo = t->State() == dsInsert;
    // An edit runs the rules when the check field is null or differs from its old value; an insert
    // runs them in any case. While vSelecao is set the whole method is skipped, and AfterPost
    // clears that flag.
    const bool marcaMudou = marca->IsNull() || !MesmoValor(marca->Value(), marca->OldValue());
    if (vSelecao || !(inserindo || marcaMudou)) return;
    // 1.
    if (inserindo) F(t, "MANUAL")->SetAsFloat(S(t, "ORIGEM") == QLatin1String("D") ? 1 : 0);
    // 2.
    F(t, "SEQUENCIAL_ESPECIE_TITULO")->SetValue(BuscaValorCampo(QStringLiteral("KALDO_FIN.ESPECIE_TITULO"),
                                                                QStringLiteral("sequencial_especie_titulo"),
                                                                QStringLiteral("Codigo_especie"), F(t, "CODIGO_ESPECIE")->Value()));
    // 3.
    d->Q_Parametro->Close();
    // Loads the parameters of the company shown in the editor; step 7 reads from them whether a
    // cost object is mandatory. The query is closed first so that the new company takes effect.
    d->Q_Parametro->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsString(d->DBEdit30->Text().trimmed());
    d->Q_Parametro->Open();
    // 4.
    if (inserindo && !F_Faturamento_Nota_Saida && S(t, "ORIGEM") == QLatin1String("F"))
        Recusa(QStringLiteral("Não é possível incluir títulos com a Origem Faturamento!"), mtInformation);
    // 5.
    if (!F(t, "CODIGO_CLIENTE")->IsNull())
        F(t, "DESCRICAO_TITULO")->SetValue(BuscaValorCampo(QStringLiteral("KALDO_FIN.CLIENTE"), QStringLiteral("Razao_Social"),
                                                           QStringLiteral("CODIGO_CLIENTE"), F(t, "CODIGO_CLIENTE")->Value()));
    else
        F(t, "DESCRICAO_TITULO")->SetValue(BuscaValorCampo(QStringLiteral("KALDO_GER.EMPENHO"), QStringLiteral("Descricao"),
                                                           QStringLiteral("CODIGO_EMPENHO"), F(t, "CODIGO_EMPENHO")->Value()));
    // 6.
    {
        // The lookup helper is given a join in place of a table name, so one call goes from the
        // account to the type of its group.
        const Variant tipo = BuscaValorCampo(QStringLiteral("KALDO_GER.EMPENHO EM JOIN KALDO_GER.GRUPO_EMPENHO G"
                                                            " ON G.CODIGO_GRUPO_EMPENHO = EM.CODIGO_GRUPO_EMPENHO"),
                                             QStringLiteral("G.TIPO"), QStringLiteral("EM.CODIGO_EMPENHO"),
                                             F(t, "CODIGO_EMPENHO")->Value());
        const QString tp = VarToStr(tipo);
        if (tp != QLatin1String("R") && tp != QLatin1String("I"))
            Recusa(d->plano_contas_unificado != 0
                       ? QStringLiteral("A Conta Contábil deve pertencer a um grupo do tipo 'Receitas' ou 'Não Operacionais' !")
                       : QStringLiteral("O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !"),
                   mtError);
    }
    // 7.
    const bool obrigaObjeto = d->Q_Parametro->Active() && !d->Q_Parametro->IsEmpty() &&
                              ComoNumero(d->Q_Parametro->FieldByName(QStringLiteral("OBRIGATORIO_OBJETO_CUSTO"))->Value()) == 1;
    if (d->plano_contas_unificado == 1) {
        // Must come before the tests below, which read the account's details from Q_ContaContabil.
        d->verifica_conta_contabil(N(t, "CODIGO_EMPENHO"));
        TQuery* cc = d->Q_ContaContabil;
        const bool temConta = cc->Active() && !cc->IsEmpty();
        if (temConta && N(cc, "POSSUI_OBJETO_CUSTO") >= 1) {
            // The duty to give a cost object is enforced on insert only, so older titles without
            // one are not stopped here for that reason when edited.
            if (inserindo && obrigaObjeto && d->DBEdit15->Text().trimmed().isEmpty()) {
                ShowMessage(QStringLiteral("Objeto de Custo Obrigatório"));
                Abort();
            }
            auto q = Consulta(kObjetoPermitido);
            q->ParamByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).SetAsFloat(N(t, "CODIGO_OBJETO_CUSTO"));
            q->ParamByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).SetAsFloat(N(cc, "CODIGO_CONTA_CONTABIL"));
            q->Open();
            // A count of 0 means that the object is inactive, unknown or not tied to this ledger
            // account.
            if (q->Fields()[0]->AsFloat() == 0)
                Recusa(QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "), mtError);
        }
        // An account that takes no cost centre must not keep a cost object, so the value is
        // removed quietly instead of refusing the title.
        if (temConta && N(cc, "POSSUI_CENTRO_CUSTO") == 0 && !F(t, "CODIGO_OBJETO_CUSTO")->IsNull())
            F(t, "CODIGO_OBJETO_CUSTO")->Clear();
        // Without an account there is nothing to look up. Otherwise a count of 0 means that the
        // account failed one of the conditions in kContaValida, and the title is refused.
        if (!F(t, "CODIGO_EMPENHO")->IsNull()) {
            auto q = Consulta(kContaValida);
            q->ParamByName(QStringLiteral("CODIGO_EMPENHO")).SetAsFloat(N(t, "CODIGO_EMPENHO"));
            q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(N(t, "CODIGO_EMPRESA"));
            q->Open();
            if (q->Fields()[0]->AsFloat() == 0)
                Recusa(QStringLiteral("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! "
                                      "É necessário configurá-la no cadastro de Plano de Contas! "),
                       mtError);
        }
    } else if (inserindo && obrigaObjeto && d->DBEdit15->Text().trimmed().isEmpty()) {
        ShowMessage(QStringLiteral("Objeto de Custo Obrigatório"));
        Abort();
    }
    // 8.
    F(t, "TIPO_COBRANCA")->SetValue(BuscaValorCampo(QStringLiteral("KALDO_FIN.ESPECIE_COBRANCA"), QStringLiteral("tipo"),
                                                    QStringLiteral("ID_ESPECIE_COBRANCA"), F(t, "ID_ESPECIE_COBRANCA")->Value()));
    // 9.
    d->ValidaContaCorrente();
    d->Panel8->SetVisible(!F(t, "SEQ_CONTA_CORRESPONDENTE")->IsNull());
    // 10. The advance link: the first by key when a title reimburses several.
    {
        const Variant adiantamento = BuscaValorCampo(
            QStringLiteral("(SELECT R.ID_ADIANTAMENTO_FORNECEDOR, R.SEQUENCIAL_TITULO_RECEBER FROM KALDO_FIN.ADIANTAMENTO_RESARCIMENTO R"
                           " ORDER BY R.ID_ADIANTAMENTO_RESARCIMENTO) A"),
            QStringLiteral("A.ID_ADIANTAMENTO_FORNECEDOR"), QStringLiteral("A.SEQUENCIAL_TITULO_RECEBER"), F(t, "CHAVE")->Value());
        // A stored link decides which advance applies. A title not yet linked keeps the id already
        // held by the form; if that is 0 and no advance has that key, the query below is empty and
        // the limit is not checked.
        if (!VarIsNull(adiantamento)) id_adiantamento_fornecedor = adiantamento.toDouble();
        auto q = Consulta(kAdiantamento);
        q->ParamByName(QStringLiteral("ID_ADIANTAMENTO_FORNECEDOR")).SetAsFloat(id_adiantamento_fornecedor);
        q->ParamByName(QStringLiteral("CHAVE")).SetAsFloat(N(t, "CHAVE"));
        q->Open();
        if (!q->IsEmpty()) {
            const double valor = N(t, "VALOR");
            const double pago = N(q.get(), "VALOR_PAGO"), outros = N(q.get(), "TOTAL_TITULO");
            const double limite = N(q.get(), "VALOR_ADIANTAMENTO");
            // With an advance of 1000.00, 300.00 paid and 500.00 in other titles, a title of
            // 200.00 passes and one of 200.01 is refused. Both sides are rounded to cents first,
            // since a binary sum such as 0.1 + 0.2 comes out slightly above 0.3 and would be
            // refused at the exact limit.
            if (Arredonda(2, valor + pago + outros) > Arredonda(2, limite)) {
                const auto fmt = [](double v) { return FormatFloat(QStringLiteral("####0.00"), v); };
                QString msg = QStringLiteral("A somatória dos ressarcimentos: ") + fmt(valor + outros) +
                              QStringLiteral(" com valor compensado :") + fmt(pago) +
                              QStringLiteral(", ultrapassa o valor do adiantamento:") + fmt(limite) +
                              QStringLiteral(". Por Favor, verifique!");
                // The date of the advance is put in front unless telaAdiantamentoFornecedor is 1,
                // so that a user who is not working from the advance learns why the limit applies.
                if (telaAdiantamentoFornecedor != 1)
                    msg = QStringLiteral("Este título pertence a um Adiantamento de Fornecedores do dia ") +
                          DateToStr(F(q.get(), "DATA_CRIACAO")->AsDateTime()) + QStringLiteral(".") + msg;
                ShowMessage(msg);
                Abort();
            }
        }
    }
    // 11.
    struct Parte {
        // The code field and name field of the title, then the table and key column where the
        // entity id is found, and the message shown if that entity is inactive.
        const char* codigo;
        const char* nome;
        const char* tabela;
        const char* chave;
        const char* msg;
    };
    const Parte partes[] = {
        {"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", "KALDO_FIN.Cliente", "CODIGO_CLIENTE",
         "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"CODIGO_CLIENTE_EMITENTE", "EMITENTE", "KALDO_FIN.Cliente", "CODIGO_CLIENTE",
         "Atenção! Esse Emitente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"CODIGO_REPRESENTANTE", "RAZAO_SOCIAL_REPRESENTANTE", "KALDO_FIN.REPRESENTANTE", "CODIGO_REPRESENTANTE",
         "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
    };
    for (const Parte& p : partes) {
        // A party is checked only if it has a code other than 0 and a name; optional parties left
        // blank are passed over.
        if (F(t, p.codigo)->IsNull() || N(t, p.codigo) == 0 || S(t, p.nome).isEmpty()) continue;
        const Variant entidade = BuscaValorCampo(QString::fromLatin1(p.tabela), QStringLiteral("id_entidade"),
                                                 QString::fromLatin1(p.chave), F(t, p.codigo)->Value());
        // The title stores the code of a client or agent, while the active state belongs to the
        // entity behind it, hence the lookup of id_entidade first.
        if (EntidadeAtiva(ComoNumero(entidade)) == 0) Recusa(QString::fromUtf8(p.msg), mtError);
    }
    // 12.
    if (habilitarDataEmissao(t)) {
        const TDateTime hoje = Date();
        const TDateTime primeiro = hoje - DiasEmissao();
        // The time is cut off so that a title issued today at any hour still equals today. With a
        // parameter of 5 and today the 20th, dates from the 15th to the 20th are accepted, both
        // ends included.
        const TDateTime emissao = DateOf(F(t, "DATA_EMISSAO")->AsDateTime());
        if (emissao >= primeiro && emissao <= hoje) {
            // Once the date is accepted its editor is locked and greyed.
            d->AdrockDBDateTimeEdit1->SetReadOnly(true);
            d->AdrockDBDateTimeEdit1->SetColor(clBtnFace);
        } else {
            MessageBox(QStringLiteral("Data de Emissão não permitida!\r Informe uma data entre ") +
                           FormatDateTime(QStringLiteral("dd/mm/yyyy"), primeiro) + QStringLiteral(" e ") +
                           FormatDateTime(QStringLiteral("dd/mm/yyyy"), hoje),
                       QStringLiteral("Atenção"), MB_ICONWARNING | MB_OK);
            Abort();
        }
    }
    // 13.
    if (S(t, "ORIGEM") != QLatin1String("F")) {
        // Titles of an origin other than "F" take their creator as approver, and below their
        // creation date as approval date. Values already present are kept, and nothing is filled
        // in when the creation data is missing.
        if (S(t, "USUARIO_APROVA").trimmed().isEmpty() && !S(t, "USUARIO_CRIACAO").isEmpty())
            F(t, "USUARIO_APROVA")->SetValue(F(t, "USUARIO_CRIACAO")->Value());
        if (S(t, "DATA_APROVA").trimmed().isEmpty() && !F(t, "DATA_CRIACAO")->IsNull())
            F(t, "DATA_APROVA")->SetValue(F(t, "DATA_CRIACAO")->Value());
    }
}

// Links a title to a note through one of two statements. With atualizaPedido the order is written
// too; without it pedido is ignored, since that statement has no such parameter. It runs directly
// on the database, so a title still sitting in the cache must be stored first.
void TF_Titulo_Receber_Novo::LigaNotaTitulo(double titulo, double nota, const Variant& pedido, bool atualizaPedido) {
    auto q = Consulta(atualizaPedido ? kLigaNota : kLigaNotaAvulsa);
    q->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetAsFloat(titulo);
    q->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(nota);
    if (atualizaPedido) q->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetValue(pedido);
    q->ExecSQL();
}

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterPost(TDataSet*) {
    TDataSet* t = Q_Titulo_Receber;
    // A post made with vSelecao set skips the rules in BeforePost and the links here. The flag
    // covers one post: clearing it makes the next one run in full.
    if (vSelecao) {
        vSelecao = false;
        return;
    }
    TF_Titulo_Receber_Novo_Detalhe* d = F_Titulo_Receber_Novo_Detalhe;
    // 1.
    id_adiantamento_fornecedor = 0;
    // The title is stored before a link names it: applying then committing
    // the cache (committing alone would drop the unsaved row).
    auto grava = [this] {
        Q_Titulo_Receber->ApplyUpdates();
        Q_Titulo_Receber->CommitUpdates();
    };
    // 2.
    if (F_Nota_Faturada && !avulsa) {
        grava();
        // The note and its order are taken from the current row of the invoiced note screen, so
        // that row must still be the one the title was created for.
        TDataSet* nota = F_Nota_Faturada->Q_Nota_Fiscal;
        LigaNotaTitulo(N(t, "CHAVE"), nota->FieldByName(QStringLiteral("sequencial_nota_saida"))->AsFloat(),
                       nota->FieldByName(QStringLiteral("sequencial_pedido"))->Value(), true);
    }
    // 3. The stand-alone note screen belongs to the host: found by name.
    if (avulsa) {
        // If the screen is missing, or its query is closed or empty, no link is written and no
        // message is shown; the title itself is still posted.
        TComponent* avulsaTela = Application->FindComponent(QStringLiteral("F_Nota_Avulsa"));
        auto* q = avulsaTela ? dynamic_cast<TDataSet*>(avulsaTela->FindComponent(QStringLiteral("Q_NotaSaida"))) : nullptr;
        if (q && q->Active() && !q->IsEmpty()) {
            grava();
            LigaNotaTitulo(N(t, "CHAVE"), q->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->AsFloat(), Variant(), false);
        }
    }
    // 4.
    if (cte && id_cte > 0) {
        // Both conditions are needed, as FormCreate resets the flag and the id separately. The row
        // is stored before the link names its key.
        grava();
        auto q = Consulta(kLigaCte);
        q->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetAsFloat(N(t, "CHAVE"));
        q->ParamByName(QStringLiteral("ID_CTE")).SetAsFloat(id_cte);
        q->ExecSQL();
    }
    // 5.
    if (VarToStr(BuscaConfiguracao(QStringLiteral("UTILIZA_REPLICACAO_DADOS"))) == QLatin1String("1") &&
        !F(t, "CODIGO_EMPRESA")->IsNull()) {
        // With data replication on, the company of a posted title is locked in the editor, both
        // the field and its search button.
        d->DBEdit30->SetReadOnly(true);
        d->DBEdit30->SetColor(clBtnFace);
        d->b_empresa->SetEnabled(false);
    }
    // 6.
    d->old_banco = N(t, "CODIGO_BANCO");
    // The bank and current account as posted are kept in the detail form, as the old values
    // against which a later change can be compared.
    d->old_conta = N(t, "SEQUENCIAL_CONTA_CORRENTE");
    // 7.
    if (!F(t, "DATA_VENCIMENTO")->IsNull()) {
        // Asks the database for the extended due date, using the local company of the title. A
        // title without a due date skips the step.
        auto q = Consulta("SELECT /*PRG #4049*/ KALDO_FIN_PKG_FINANCEIRO.VENCIMENTO_PRORROGADO(:EMPRESA, CAST(:DATA AS timestamp)) DATA");
        q->ParamByName(QStringLiteral("EMPRESA")).SetValue(F(t, "CODIGO_EMPRESA_LOCAL")->Value());
        q->ParamByName(QStringLiteral("DATA")).SetAsDateTime(F(t, "DATA_VENCIMENTO")->AsDateTime());
        q->Open();
        const TDateTime nova = q->Fields()[0]->AsDateTime();
        if (nova != F(t, "DATA_VENCIMENTO")->AsDateTime()) {
            // After a post the dataset is normally in browse state, where a field cannot be
            // written, so it is put back in edit first; that also fires AfterEdit. The title is
            // touched again only when the returned date differs from its due date.
            if (t->State() == dsBrowse) t->Edit();
            F(t, "DATA_VENCIMENTO")->SetAsDateTime(nova);
            grava();
        }
    }
    // 8.
    vSelecao = false;
}

} // namespace kaldo
