/*
 * Converts the receivable titles waiting in the main settlement screen's work query into new notes
 * of the same total value. The origin grid shows that shared work query, the destination grid a
 * cached query whose rows are added, changed and removed through the detail form. The insert and
 * post events of the destination query fill in and check each note. OK compares both totals, then
 * writes the conversion, its items and the settlement of the origin titles in one transaction.
 * Cancel rolls back and removes the notes. The flag gravado separates the two phases: once it is
 * set, OK and Cancel go straight to the base handlers.
 */
#include "receivables/settlement/U_Recebimento_Titulo_Conversao.h"

#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_SQL.h"
#include "forms/base/C_Global_Form.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "receivables/settlement/ControlesLiquidacao.h"
#include "receivables/settlement/U_RRelatorioNotaPromissoria.h"
#include "receivables/settlement/U_Recebimento_Titulo.h"
#include "receivables/settlement/U_Recebimento_Titulo_Conversao_Detalhe.h"

#include <memory>

namespace kaldo {

using namespace vcl;

TF_Recebimento_Titulo_Conversao* F_Recebimento_Titulo_Conversao = nullptr;

using namespace controles_liquidacao;

namespace {

// A SUM without GROUP BY gives exactly one row even when the work table is empty, with TOTAL null,
// so callers may read Fields()[0] without testing for rows.
constexpr const char* kTotal = "SELECT SUM(VALOR_BRUTO) TOTAL FROM KALDO_FIN.WORK_RECEBIMENTO";

// Opens empty (key -1); the saved notes stay in the cache.
constexpr const char* kTituloDestino = R"(SELECT T.SEQUENCIAL_TITULO_RECEBER, T.CODIGO_EMPENHO, T.CODIGO_CLIENTE, T.DATA_EMISSAO,
       T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO, T.VALOR, T.NUMERO_TITULO, T.MULTA, T.MORA_DIARIA, T.DESCONTO,
       T.DATA_DESCONTO, T.SEQUENCIAL_ESPECIE_TITULO, T.ORIGEM, T.CODIGO_REPRESENTANTE, T.CODIGO_EMPRESA, T.NUMERO_TITULO_BANCO,
       T.ABATIMENTO, T.DESPESAS, T.CODIGO_EMPRESA_ORIGEM, T.CODIGO_INDICE, T.CODIGO_BANCO, T.OBSERVACAO, T.SITUACAO,
       T.CODIGO_EMPRESA_LOCAL, T.ID_ESPECIE_COBRANCA, E.CODIGO_ESPECIE,
       substr(KALDO_FIN.DESCRICAO_REPRESENTANTE(COALESCE(T.CODIGO_REPRESENTANTE, 0)), 1, 40) RAZAO_SOCIAL_REPRESENTANTE,
       EM.DESCRICAO DESCRICAO_EMPENHO, EL.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA_ORIGEM, E.DESCRICAO DESCRICAO_ESPECIE_TITULO,
       I.DESCRICAO DESCRICAO_INDICE, C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA
  FROM KALDO_FIN.TITULO_RECEBER T
  LEFT JOIN KALDO_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
  LEFT JOIN KALDO_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = T.CODIGO_EMPENHO
  LEFT JOIN KALDO_FIS.EMPRESA EL ON EL.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL
  LEFT JOIN KALDO_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE
  LEFT JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE
  LEFT JOIN KALDO_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA
 WHERE T.SEQUENCIAL_TITULO_RECEBER = -1)";

// The stand-in's title has no JUROS, JUROS_BANCO, JUROS_CHEQUE, JUROS_DINHEIRO.
constexpr const char* kDestinoInsert = R"(INSERT /*PRG# 8003*/ INTO KALDO_FIN.TITULO_RECEBER
  (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPENHO, CODIGO_CLIENTE, DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR,
   NUMERO_TITULO, MULTA, MORA_DIARIA, DESCONTO, DATA_DESCONTO, SEQUENCIAL_ESPECIE_TITULO, ORIGEM, CODIGO_REPRESENTANTE,
   CODIGO_EMPRESA, NUMERO_TITULO_BANCO, ABATIMENTO, DESPESAS, CODIGO_EMPRESA_ORIGEM, CODIGO_INDICE, CODIGO_BANCO, OBSERVACAO,
   SITUACAO, CODIGO_EMPRESA_LOCAL, ID_ESPECIE_COBRANCA)
VALUES
  (:SEQUENCIAL_TITULO_RECEBER, :CODIGO_EMPENHO, :CODIGO_CLIENTE, :DATA_EMISSAO, :DATA_VENCIMENTO_ORIGINAL, :DATA_VENCIMENTO,
   :VALOR, :NUMERO_TITULO, :MULTA, :MORA_DIARIA, :DESCONTO, :DATA_DESCONTO, :SEQUENCIAL_ESPECIE_TITULO, :ORIGEM,
   :CODIGO_REPRESENTANTE, :CODIGO_EMPRESA, :NUMERO_TITULO_BANCO, :ABATIMENTO, :DESPESAS, :CODIGO_EMPRESA_ORIGEM, :CODIGO_INDICE,
   :CODIGO_BANCO, :OBSERVACAO, :SITUACAO, :CODIGO_EMPRESA_LOCAL, :ID_ESPECIE_COBRANCA))";
// The key in the WHERE is the OLD_ value, the one the row had before the edit, so the right title
// is found whatever the edit changed. CODIGO_ESPECIE and the descriptions come from the joins of
// the select and appear in none of the three statements. A new column of the title has to be added
// to the select, the insert and this update together.
constexpr const char* kDestinoModify = R"(UPDATE /*PRG# 8003*/ KALDO_FIN.TITULO_RECEBER
   SET CODIGO_EMPENHO = :CODIGO_EMPENHO, CODIGO_CLIENTE = :CODIGO_CLIENTE, DATA_EMISSAO = :DATA_EMISSAO,
       DATA_VENCIMENTO_ORIGINAL = :DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO = :DATA_VENCIMENTO, VALOR = :VALOR,
       NUMERO_TITULO = :NUMERO_TITULO, MULTA = :MULTA, MORA_DIARIA = :MORA_DIARIA, DESCONTO = :DESCONTO,
       DATA_DESCONTO = :DATA_DESCONTO, SEQUENCIAL_ESPECIE_TITULO = :SEQUENCIAL_ESPECIE_TITULO, ORIGEM = :ORIGEM,
       CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE, CODIGO_EMPRESA = :CODIGO_EMPRESA, NUMERO_TITULO_BANCO = :NUMERO_TITULO_BANCO,
       ABATIMENTO = :ABATIMENTO, DESPESAS = :DESPESAS, CODIGO_EMPRESA_ORIGEM = :CODIGO_EMPRESA_ORIGEM,
       CODIGO_INDICE = :CODIGO_INDICE, CODIGO_BANCO = :CODIGO_BANCO, OBSERVACAO = :OBSERVACAO, SITUACAO = :SITUACAO,
       CODIGO_EMPRESA_LOCAL = :CODIGO_EMPRESA_LOCAL, ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA
 WHERE SEQUENCIAL_TITULO_RECEBER = :OLD_SEQUENCIAL_TITULO_RECEBER)";
// Used when a deleted note is applied from the cache, as Cancelar_Operacao does for the rows it
// removes.
constexpr const char* kDestinoDelete =
    "DELETE /*PRG# 8003*/ FROM KALDO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :OLD_SEQUENCIAL_TITULO_RECEBER";

// Default kind of a new note. It brings the code and the description for display; the key that the
// title stores is looked up later, before the post, with kEspecie.
constexpr const char* kEspecieNPR =
    "SELECT CODIGO_ESPECIE, DESCRICAO FROM KALDO_FIN.ESPECIE_TITULO WHERE CODIGO_ESPECIE = 'NPR'";
// Turns the code held in the row into the key stored in the title.
constexpr const char* kEspecie = "SELECT SEQUENCIAL_ESPECIE_TITULO FROM KALDO_FIN.ESPECIE_TITULO WHERE CODIGO_ESPECIE = :especie";
// The type test is part of the query, so the caller just checks whether a row came back: an
// unknown empenho, one without a group and one of another group type all look the same. The casts
// to numeric are there because the values are bound as floats.
constexpr const char* kTipoEmpenho = R"(SELECT G.TIPO FROM KALDO_GER.EMPENHO EM
  JOIN KALDO_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = EM.CODIGO_GRUPO_EMPENHO
 WHERE EM.CODIGO_EMPENHO = CAST(:empenho AS numeric) AND G.TIPO IN ('R', 'I'))";
// An active financial empenho that is a last-level ledger account of the
// note's company or of a company it is a branch of.
constexpr const char* kContaValida = R"(SELECT count(1) QTDE
  FROM KALDO_GER.EMPENHO EM
  JOIN KALDO_FIS.CONTA_CONTABIL CC ON CC.CONTA = CAST(EM.CODIGO_EMPENHO AS varchar)
 WHERE EM.CODIGO_EMPENHO = CAST(:empenho AS numeric)
   AND EM.ATIVO = 1 AND EM.TIPO_EMPENHO_FINANCEIRO = 1
   AND (CC.CODIGO_EMPRESA = CAST(:empresa AS numeric)
        OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KALDO_FIS.FILIAL F
                                  WHERE F.CODIGO_EMPRESA_FILIAL = CAST(:empresa AS numeric)))
   AND KALDO_FIS_PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0)";

// One header row per conversion. The date loses its time of day, so 14:35 is stored as midnight of
// the same day; the cast gives the parameter a type even when it is null.
constexpr const char* kConversao = R"(INSERT INTO KALDO_FIN.CONVERSAO_TITULO_RECEBER (SEQUENCIAL_CONVERSAO, DATA, CODIGO_CLIENTE)
VALUES (:conversao, date_trunc('day', CAST(:data AS timestamp)), :cliente))";
// Origin and destination items share one table and differ in which title column is filled: this
// statement sets SEQUENCIAL_TITULO_ORIGEM and leaves the destination null. The item key comes from
// a sequence, which a rollback does not set back, so gaps in it are normal.
constexpr const char* kItemOrigem = R"(INSERT INTO KALDO_FIN.ITEM_CONVERSAO_RECEBER
  (SEQUENCIAL_ITEM_CONVERSAO, SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_ORIGEM)
VALUES (nextval('kaldo_fin.sq_item_conversao_receber'), :conversao, :titulo))";
// The counterpart for a new note: SEQUENCIAL_TITULO_DESTINO is filled and the origin column stays
// null.
constexpr const char* kItemDestino = R"(INSERT INTO KALDO_FIN.ITEM_CONVERSAO_RECEBER
  (SEQUENCIAL_ITEM_CONVERSAO, SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_DESTINO)
VALUES (nextval('kaldo_fin.sq_item_conversao_receber'), :conversao, :titulo))";
// The origin title's settlement by the conversion: its work row, with the
// conversion key, which the settled tab lists and the item trigger removes.
constexpr const char* kFaturaConversao = R"(INSERT INTO KALDO_FIN.RECEBIMENTO_FATURA
  (SEQUENCIAL_TITULO_RECEBER, CONTA_ACRESCIMO1, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2,
   DESCONTO1, DESCONTO2, DATA, CONTA_ACRESCIMO2, CONTA_DESCONTO1, CONTA_DESCONTO2, OBSERVACAO, USUARIO, DATA_CRIACAO,
   SEQUENCIAL_CONVERSAO)
VALUES
  (:SEQUENCIAL_TITULO_RECEBER, :CONTA_ACRESCIMO1, :CODIGO_TIPO_BAIXA, :VALOR_BRUTO, :VALOR_LIQUIDO, :ACRESCIMO1, :ACRESCIMO2,
   :DESCONTO1, :DESCONTO2, :DATA, :CONTA_ACRESCIMO2, :CONTA_DESCONTO1, :CONTA_DESCONTO2, :OBSERVACAO, upper(session_user),
   LOCALTIMESTAMP(0), :SEQUENCIAL_CONVERSAO))";

// Gives a query with its text and database set but not yet run, so the caller binds the parameters
// first and then calls Open or ExecSQL. The caller owns it, and it is destroyed at the end of the
// caller's scope.
std::unique_ptr<TQuery> Consulta(const char* texto) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(texto));
    return q;
}

// One grid column: the field it shows, its heading and its width. The field name is read as
// Latin-1 and the heading as UTF-8, since headings carry accents.
struct Coluna {
    const char* campo;
    const char* titulo;
    int largura;
};

// Appends the columns in list order, which becomes their order on screen.
void Colunas(TDBGrid* g, std::initializer_list<Coluna> cs) {
    for (const Coluna& c : cs) {
        TColumn* col = g->Columns()->Add();
        col->SetFieldName(QString::fromLatin1(c.campo));
        col->Title()->SetCaption(QString::fromUtf8(c.titulo));
        col->SetWidth(c.largura);
    }
}

// Does nothing when the field is missing or not numeric: the cast then gives null and the format
// is skipped without an error. A misspelt field name therefore shows up only as an unformatted
// column.
void Formato(TDataSet* d, const char* campo, const char* formato) {
    if (auto* f = dynamic_cast<TNumericField*>(d->FindField(QString::fromLatin1(campo))))
        f->SetDisplayFormat(QString::fromLatin1(formato));
}

// The work query belongs to the main settlement screen, so both screens share its rows and its
// cursor. F_Recebimento_Titulo must exist whenever a handler that calls this runs.
TQuery* Trabalho() { return F_Recebimento_Titulo->Q_Recebimento_Titulo; }

// Active is tested first so that a closed dataset counts as having no rows and IsEmpty is not
// asked of it.
bool TemLinhas(TDataSet* d) { return d->Active() && !d->IsEmpty(); }

} // namespace

// Builds the queries, then the controls, then connects the handlers. Neither query is opened here:
// Q_Total is opened by FormShow, and the code that reads Q_Titulo_Destino accepts it closed.
TF_Recebimento_Titulo_Conversao::TF_Recebimento_Titulo_Conversao(TComponent* owner) : TFilter(owner) {
    SetName(QStringLiteral("F_Recebimento_Titulo_Conversao"));
    SetCaption(QStringLiteral("Detalhes Recebimento"));
    SetClientWidth(640);
    SetClientHeight(500);

    Q_Total = Make<TQuery>(this, QStringLiteral("Q_Total"));
    Q_Total->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Total->SQL().SetText(QString::fromUtf8(kTotal));
    // The format is set after each open, when the fields exist. FormShow and the origin delete put
    // the field's DisplayText in the total label, so this format is what the user sees there.
    Q_Total->AfterOpen = [](TDataSet* d) { Formato(d, "TOTAL", ",0.00"); };

    Q_Titulo_Destino = Make<TQuery>(this, QStringLiteral("Q_Titulo_Destino"));
    Q_Titulo_Destino->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Titulo_Destino->SQL().SetText(QString::fromUtf8(kTituloDestino));
    // Posted notes stay in the cache until ApplyUpdates sends them through the statements of
    // Upd_Titulo_Destino, which are written by hand because the select joins several tables.
    Q_Titulo_Destino->SetCachedUpdates(true);
    Upd_Titulo_Destino = Make<TUpdateSQL>(this, QStringLiteral("Upd_Titulo_Destino"));
    Upd_Titulo_Destino->InsertSQL().SetText(QString::fromUtf8(kDestinoInsert));
    Upd_Titulo_Destino->ModifySQL().SetText(QString::fromUtf8(kDestinoModify));
    Upd_Titulo_Destino->DeleteSQL().SetText(QString::fromUtf8(kDestinoDelete));
    Q_Titulo_Destino->SetUpdateObject(Upd_Titulo_Destino);
    Q_Titulo_Destino->AfterOpen = [](TDataSet* d) {
        for (const char* c : {"VALOR", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA"}) Formato(d, c, ",0.00");
        Formato(d, "MORA_DIARIA", ",0.0000");
    };
    // These run in this order for a new note: before the insert the open balance is computed,
    // after it the defaults are filled in, and the post checks the row. An edited note passes
    // through the post check alone.
    Q_Titulo_Destino->BeforeInsert = Method(this, &TF_Recebimento_Titulo_Conversao::Q_Titulo_DestinoNovo);
    Q_Titulo_Destino->AfterInsert = Method(this, &TF_Recebimento_Titulo_Conversao::Q_Titulo_DestinoAfterInsert);
    Q_Titulo_Destino->BeforePost = Method(this, &TF_Recebimento_Titulo_Conversao::Q_Titulo_DestinoBeforePost);
    DS_Titulo_Destino = Make<TDataSource>(this, QStringLiteral("DS_Titulo_Destino"));
    DS_Titulo_Destino->SetDataSet(Q_Titulo_Destino);

    lbCliente = Rotulo(this, this, "lbCliente", "", {8, 40, 620, 15});
    lbCliente->Font()->SetStyle(TFontStyles() << fsBold);

    GroupBox1 = Make<TGroupBox>(this, this, QStringLiteral("GroupBox1"), {8, 60, 624, 200});
    GroupBox1->SetCaption(QStringLiteral("Origem"));
    DBGrid1 = Make<TDBGrid>(this, GroupBox1, QStringLiteral("DBGrid1"), {8, 18, 520, 150});
    DBGrid1->SetReadOnly(true);
    // The grid stays without data when the main screen has not been created yet, instead of the
    // constructor failing.
    if (F_Recebimento_Titulo) DBGrid1->SetDataSource(F_Recebimento_Titulo->DS_Recebimento_Titulo);
    Colunas(DBGrid1, {{"CODIGO_EMPRESA", "Empresa", 55}, {"SEQUENCIAL_TITULO_RECEBER", "Chave", 70}, {"CODIGO_ESPECIE", "Espécie", 50},
                      {"NUMERO_TITULO", "Número Titulo", 110}, {"DATA_VENCIMENTO", "Vencimento", 80}, {"VALOR_BRUTO", "Valor", 100}});
    b_exclui_origem = Botao(this, GroupBox1, "b_exclui_origem", "E&xclui", {536, 18, 80, 25});
    Rotulo(this, GroupBox1, "Label1", "Total", {380, 176, 40, 13});
    lbTotalOrigem = Rotulo(this, GroupBox1, "lbTotalOrigem", "0,00", {420, 176, 108, 13});
    lbTotalOrigem->SetAlignment(taRightJustify);
    PopupMenu1 = Make<TPopupMenu>(this, QStringLiteral("PopupMenu1"));
    ExcluiOrigem1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("ExcluiOrigem1"), QStringLiteral("E&xclui"), scCtrl | VK_DELETE);
    DBGrid1->SetPopupMenu(PopupMenu1);

    GroupBox2 = Make<TGroupBox>(this, this, QStringLiteral("GroupBox2"), {8, 268, 624, 224});
    GroupBox2->SetCaption(QStringLiteral("Destino"));
    DBGrid2 = Make<TDBGrid>(this, GroupBox2, QStringLiteral("DBGrid2"), {8, 18, 520, 174});
    DBGrid2->SetReadOnly(true);
    DBGrid2->SetDataSource(DS_Titulo_Destino);
    // The value column here is VALOR, where the origin grid shows VALOR_BRUTO. These are the two
    // columns whose sums must agree before OK goes on.
    Colunas(DBGrid2, {{"CODIGO_EMPRESA", "Empresa", 55}, {"SEQUENCIAL_TITULO_RECEBER", "Chave", 70}, {"CODIGO_ESPECIE", "Espécie", 50},
                      {"NUMERO_TITULO", "Número Título", 110}, {"DATA_VENCIMENTO", "Vencimento", 80}, {"VALOR", "Valor", 100}});
    b_adiciona = Botao(this, GroupBox2, "b_adiciona", "&Adiciona", {536, 18, 80, 25});
    b_modifica = Botao(this, GroupBox2, "b_modifica", "&Modifica", {536, 48, 80, 25});
    b_exclui = Botao(this, GroupBox2, "b_exclui", "&Exclui", {536, 78, 80, 25});
    B_Imprime = Botao(this, GroupBox2, "B_Imprime", "Im&prime", {536, 108, 80, 25});
    Rotulo(this, GroupBox2, "Label2", "Total", {380, 200, 40, 13});
    lbTotalTitulo = Rotulo(this, GroupBox2, "lbTotalTitulo", "0,00", {420, 200, 108, 13});
    lbTotalTitulo->SetAlignment(taRightJustify);
    PopupMenu2 = Make<TPopupMenu>(this, QStringLiteral("PopupMenu2"));
    Adiciona1 = NovoItemMenu(this, PopupMenu2, QStringLiteral("Adiciona1"), QStringLiteral("&Adiciona"), VK_INSERT);
    Modifica1 = NovoItemMenu(this, PopupMenu2, QStringLiteral("Modifica1"), QStringLiteral("&Modifica"), VK_RETURN);
    Exclui1 = NovoItemMenu(this, PopupMenu2, QStringLiteral("Exclui1"), QStringLiteral("&Exclui"), scCtrl | VK_DELETE);
    DBGrid2->SetPopupMenu(PopupMenu2);

    // Button, menu item and, for changing a note, the grid's double click share one handler, so a
    // check placed in the handler covers each way in.
    b_exclui_origem->OnClick = Method(this, &TF_Recebimento_Titulo_Conversao::b_exclui_origemClick);
    ExcluiOrigem1->OnClick = Method(this, &TF_Recebimento_Titulo_Conversao::b_exclui_origemClick);
    b_adiciona->OnClick = Method(this, &TF_Recebimento_Titulo_Conversao::b_adicionaClick);
    Adiciona1->OnClick = Method(this, &TF_Recebimento_Titulo_Conversao::b_adicionaClick);
    b_modifica->OnClick = Method(this, &TF_Recebimento_Titulo_Conversao::b_modificaClick);
    Modifica1->OnClick = Method(this, &TF_Recebimento_Titulo_Conversao::b_modificaClick);
    DBGrid2->OnDblClick = Method(this, &TF_Recebimento_Titulo_Conversao::b_modificaClick);
    b_exclui->OnClick = Method(this, &TF_Recebimento_Titulo_Conversao::b_excluiClick);
    Exclui1->OnClick = Method(this, &TF_Recebimento_Titulo_Conversao::b_excluiClick);
    B_Imprime->OnClick = Method(this, &TF_Recebimento_Titulo_Conversao::B_ImprimeClick);
    B_OK->OnClick = Method(this, &TF_Recebimento_Titulo_Conversao::B_OKClick);
    B_Cancela->OnClick = Method(this, &TF_Recebimento_Titulo_Conversao::B_CancelaClick);
    OnShow = Method(this, &TF_Recebimento_Titulo_Conversao::FormShow);

    // The note detail lives as long as this screen.
    F_Recebimento_Titulo_Conversao_Detalhe = CreateForm<TF_Recebimento_Titulo_Conversao_Detalhe>(this);
}

// The global is cleared only if it still points to this instance, so destroying an old screen does
// not lose a newer one.
TF_Recebimento_Titulo_Conversao::~TF_Recebimento_Titulo_Conversao() {
    if (F_Recebimento_Titulo_Conversao == this) F_Recebimento_Titulo_Conversao = nullptr;
}

// Each showing starts a new operation: gravado goes back to false, which makes OK and Cancel do
// their full work again. The caption takes the client of the current work row; with no work rows
// it is left as it was.
void TF_Recebimento_Titulo_Conversao::FormShow(TObject*) {
    gravado = false;
    TQuery* w = Trabalho();
    if (TemLinhas(w)) {
        const QString cliente = F(w, "CODIGO_CLIENTE")->AsString();
        lbCliente->SetCaption(cliente + QStringLiteral(" - ") +
                              VarToStr(BuscaValorCampo(QStringLiteral("KALDO_FIN.CLIENTE"), QStringLiteral("RAZAO_SOCIAL"),
                                                       QStringLiteral("CODIGO_CLIENTE"), F(w, "CODIGO_CLIENTE")->Value())));
    }
    // An open query keeps the result it already has, so it is closed and opened again to run the
    // SUM on the present contents of the work table.
    Q_Total->Close();
    Q_Total->Open();
    lbTotalOrigem->SetCaption(Q_Total->Fields()[0]->DisplayText());
    Total_Titulo();
}

// Sums VALOR by walking the dataset itself, which includes notes that exist only in the cache. The
// bookmark puts the user back on the row they were on. A closed or empty dataset gives 0. The walk
// moves the cursor, so it must not be called while a note is being inserted or edited.
double TF_Recebimento_Titulo_Conversao::TotalDestino() {
    TQuery* d = Q_Titulo_Destino;
    double total = 0;
    if (!TemLinhas(d)) return 0;
    const TBookmark atual = d->GetBookmark();
    for (d->First(); !d->Eof(); d->Next()) total += F(d, "VALOR")->AsFloat();
    d->GotoBookmark(atual);
    return total;
}

void TF_Recebimento_Titulo_Conversao::Total_Titulo() {
    lbTotalTitulo->SetCaption(FormatFloat(QStringLiteral(",0.00"), TotalDestino()));
}

// Takes one title out of the conversion, after a confirmation. The deletion is committed at once
// and does not wait for OK, so a later Cancel does not bring the title back.
void TF_Recebimento_Titulo_Conversao::b_exclui_origemClick(TObject*) {
    TQuery* w = Trabalho();
    if (!TemLinhas(w)) Abort();
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo) != mrYes) return;
    TDatabase* db = w->Database();
    if (!db->InTransaction()) db->StartTransaction();
    try {
        w->Delete();
        w->ApplyUpdates();
        db->Commit();
    } catch (...) {
        // The rollback comes before the rethrow so that the failed deletion leaves no transaction
        // open.
        if (db->InTransaction()) db->Rollback();
        throw;
    }
    // The cache forgets the deletion only after the database has committed it. The total is read
    // after that, so the label reflects the rows that remain.
    w->CommitUpdates();
    Q_Total->Close();
    Q_Total->Open();
    lbTotalOrigem->SetCaption(Q_Total->Fields()[0]->DisplayText());
}

// The insert events use the balance of the moment, so notes added one after another each propose
// what is still uncovered. The total is recomputed when the detail form returns.
void TF_Recebimento_Titulo_Conversao::b_adicionaClick(TObject*) {
    F_Recebimento_Titulo_Conversao_Detalhe->NovoRegistro(Q_Titulo_Destino);
    Total_Titulo();
}

void TF_Recebimento_Titulo_Conversao::b_modificaClick(TObject*) {
    if (!TemLinhas(Q_Titulo_Destino)) return;
    F_Recebimento_Titulo_Conversao_Detalhe->AlteraRegistro(Q_Titulo_Destino);
    Total_Titulo();
}

void TF_Recebimento_Titulo_Conversao::b_excluiClick(TObject*) {
    if (!TemLinhas(Q_Titulo_Destino)) return;
    F_Recebimento_Titulo_Conversao_Detalhe->ExcluiRegistro(Q_Titulo_Destino);
    Total_Titulo();
}

// Prints the note on the current row: its key alone is placed in list 0 before the report is
// called.
void TF_Recebimento_Titulo_Conversao::B_ImprimeClick(TObject*) {
    if (!TemLinhas(Q_Titulo_Destino)) return;
    LimpaClausulaIn(0);
    InsereClausulaIn(0, Variant(F(Q_Titulo_Destino, "SEQUENCIAL_TITULO_RECEBER")->AsFloat()));
    ImprimeNotasPromissorias(this);
}

// Works out what the notes do not cover yet, before the new row exists, so the row does not count
// itself and the cursor can still be moved. With origin titles of 1000.00 and notes of 300.00 and
// 250.00, valor_novo_titulo becomes 450.00. It turns negative when the notes already exceed the
// origin.
void TF_Recebimento_Titulo_Conversao::Q_Titulo_DestinoNovo(TDataSet*) {
    // 1.1
    Q_Total->Close();
    Q_Total->Open();
    valor_novo_titulo = Q_Total->Fields()[0]->AsFloat() - TotalDestino();
}

void TF_Recebimento_Titulo_Conversao::Q_Titulo_DestinoAfterInsert(TDataSet* d) {
    // 1.2
    TQuery* w = Trabalho();
    // The key is drawn now and not at the post, because the title number is derived from it.
    const double chave = ProximoSequencial(QStringLiteral("kaldo_fin.sq_titulo_receber"));
    F(d, "SEQUENCIAL_TITULO_RECEBER")->SetAsFloat(chave);
    // Format 'f' with no decimals writes the key in full: 1234567 becomes "1234567", where Qt's
    // default for a double would give "1.23457e+06".
    F(d, "NUMERO_TITULO")->SetAsString(QString::number(chave, 'f', 0));
    // The note inherits from the current work row, whose single company fills all three company
    // fields and whose DATA becomes the issue date. Without work rows these fields are left unset.
    if (TemLinhas(w)) {
        for (const char* c : {"CODIGO_EMPRESA", "CODIGO_EMPRESA_LOCAL", "CODIGO_EMPRESA_ORIGEM"})
            F(d, c)->SetValue(F(w, "CODIGO_EMPRESA")->Value());
        for (const char* c : {"CODIGO_INDICE", "CODIGO_CLIENTE", "CODIGO_EMPENHO", "CODIGO_REPRESENTANTE", "ID_ESPECIE_COBRANCA"})
            F(d, c)->SetValue(F(w, c)->Value());
        F(d, "DATA_EMISSAO")->SetValue(F(w, "DATA")->Value());
    }
    F(d, "ORIGEM")->SetAsString(QStringLiteral("D"));
    for (const char* c : {"MULTA", "MORA_DIARIA", "DESCONTO", "ABATIMENTO", "DESPESAS"}) F(d, c)->SetAsFloat(0);
    F(d, "NUMERO_TITULO_BANCO")->SetAsString(QStringLiteral("."));
    auto e = Consulta(kEspecieNPR);
    e->Open();
    // If the kind is not registered the row simply starts without one and the user has to supply
    // it.
    if (!e->IsEmpty()) {
        F(d, "CODIGO_ESPECIE")->SetValue(e->Fields()[0]->Value());
        F(d, "DESCRICAO_ESPECIE_TITULO")->SetValue(e->Fields()[1]->Value());
    }
    // Proposes the balance computed before the insert, or 0 when the notes already reach or exceed
    // the origin: a balance of 450.00 is proposed as it is, one of -20.00 becomes 0.
    F(d, "VALOR")->SetAsFloat(valor_novo_titulo > 0 ? valor_novo_titulo : 0);
}

// Runs at each post, of new and changed notes alike. An Abort here stops the post, so a refused
// note stays in editing and does not enter the cache.
void TF_Recebimento_Titulo_Conversao::Q_Titulo_DestinoBeforePost(TDataSet* d) {
    // 2.1
    auto e = Consulta(kEspecie);
    // The key is looked up again at each post because the code may have been changed since the
    // last one. A code that is not in the table sets the key to null.
    e->ParamByName(QStringLiteral("especie")).SetAsString(F(d, "CODIGO_ESPECIE")->AsString());
    e->Open();
    F(d, "SEQUENCIAL_ESPECIE_TITULO")->SetValue(e->IsEmpty() ? Null() : e->Fields()[0]->Value());
    // 2.2 An empty empenho has no group and is refused the same way.
    const int plano = F_Recebimento_Titulo_Conversao_Detalhe ? F_Recebimento_Titulo_Conversao_Detalhe->plano_contas_unificado : 0;
    TField* empenho = F(d, "CODIGO_EMPENHO");
    bool grupo = false;
    if (!empenho->IsNull()) {
        auto g = Consulta(kTipoEmpenho);
        g->ParamByName(QStringLiteral("empenho")).SetAsFloat(empenho->AsFloat());
        g->Open();
        grupo = !g->IsEmpty();
    }
    // The value of plano selects the wording, ledger account or empenho. Any value but 0 gives the
    // ledger wording, while the further check of the account below is made only for 1.
    if (!grupo) {
        MessageDlg(plano != 0 ? QStringLiteral("A conta Contábil deve pertencer a um grupo do tipo 'Receitas' ou 'Não Operacionais' !")
                              : QStringLiteral("O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !"),
                   mtError, TMsgDlgButtons() << mbOK);
        Abort();
    }
    // 2.3
    if (plano == 1) {
        // The account is checked against the company of the note itself, not that of the work row.
        // By this point the empenho cannot be null, since a null one was refused above.
        auto c = Consulta(kContaValida);
        c->ParamByName(QStringLiteral("empenho")).SetAsFloat(empenho->AsFloat());
        c->ParamByName(QStringLiteral("empresa")).SetAsFloat(F(d, "CODIGO_EMPRESA")->AsFloat());
        c->Open();
        // count(1) returns a row even when nothing matches, so the test is for the number 0 and
        // not for an empty result.
        if (c->Fields()[0]->AsFloat() == 0) {
            MessageDlg(QStringLiteral("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! "
                                      "É necessário configurá-la no cadastro de Plano de Contas! "),
                       mtError, TMsgDlgButtons() << mbOK);
            Abort();
        }
    }
}

// The checks come before the transaction is opened, so a refusal writes nothing and the user can
// correct the notes and press OK again.
void TF_Recebimento_Titulo_Conversao::B_OKClick(TObject* Sender) {
    if (gravado) {
        TFilter::B_OKClick(Sender);
        return;
    }
    TQuery* w = Trabalho();
    TQuery* d = Q_Titulo_Destino;
    // 3.1
    if (!TemLinhas(d) && !TemLinhas(w)) {
        // Reached only when both sides are empty. With one side empty the comparison below
        // decides, and it passes only if the other side also adds up to 0.00.
        MessageDlg(QStringLiteral("Dados inválidos ! Processo Cancelado."), mtError, TMsgDlgButtons() << mbOK);
        Abort();
    }
    // 3.2 Compared as two-decimal text.
    Q_Total->Close();
    Q_Total->Open();
    // Sums of doubles carry tiny errors: 0.1 + 0.2 gives 0.30000000000000004, which differs from
    // 0.3 as a number but is the same text with two decimals. Both sides need the same format
    // string, or equal totals would differ.
    const QString destino = FormatFloat(QStringLiteral(",##0.00"), TotalDestino());
    const QString origem = FormatFloat(QStringLiteral(",##0.00"), Q_Total->Fields()[0]->AsFloat());
    if (destino != origem) {
        MessageDlg(QStringLiteral("Valores do(s) Recebimento(s) e do(s) Títulos(s) não podem ser diferentes !\nProcessamento Cancelado."),
                   mtWarning, TMsgDlgButtons() << mbOK);
        Abort();
    }
    // 3.3 An error leaves the transaction open; Cancel rolls it back.
    TDatabase* db = Q_Total->Database();
    // A transaction may still be open from an earlier OK that failed, so a new one is started only
    // if there is none.
    if (!db->InTransaction()) db->StartTransaction();
    const double conversao = ProximoSequencial(QStringLiteral("kaldo_fin.sq_conversao_titulo_receber"));
    {
        // The header is written before the items, which carry its key. Date and client come from
        // the current work row, so they are read before the loop moves the cursor; both are null
        // without work rows.
        auto c = Consulta(kConversao);
        c->ParamByName(QStringLiteral("conversao")).SetAsFloat(conversao);
        c->ParamByName(QStringLiteral("data")).SetValue(TemLinhas(w) ? F(w, "DATA")->Value() : Null());
        c->ParamByName(QStringLiteral("cliente")).SetValue(TemLinhas(w) ? F(w, "CODIGO_CLIENTE")->Value() : Null());
        c->ExecSQL();
    }
    w->CommitUpdates();
    if (TemLinhas(w)) {
        auto item = Consulta(kItemOrigem);
        auto fatura = Consulta(kFaturaConversao);
        // Each origin title gets two rows: the item that links it to the conversion and the
        // settlement that carries the same conversion key. Both queries are created once and run
        // again with new parameter values.
        for (w->First(); !w->Eof(); w->Next()) {
            item->ParamByName(QStringLiteral("conversao")).SetAsFloat(conversao);
            item->ParamByName(QStringLiteral("titulo")).SetValue(F(w, "SEQUENCIAL_TITULO_RECEBER")->Value());
            item->ExecSQL();
            // These names serve both as fields of the work query and as parameters of
            // kFaturaConversao, so a change to one of them must be made in both places. The user
            // and the creation time are absent because the statement takes them from the database
            // session.
            for (const char* c : {"SEQUENCIAL_TITULO_RECEBER", "CONTA_ACRESCIMO1", "CODIGO_TIPO_BAIXA", "VALOR_BRUTO", "VALOR_LIQUIDO",
                                  "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2", "DATA", "CONTA_ACRESCIMO2",
                                  "CONTA_DESCONTO1", "CONTA_DESCONTO2", "OBSERVACAO"})
                fatura->ParamByName(QString::fromLatin1(c)).SetValue(F(w, c)->Value());
            fatura->ParamByName(QStringLiteral("SEQUENCIAL_CONVERSAO")).SetAsFloat(conversao);
            fatura->ExecSQL();
        }
    }
    d->CommitUpdates();
    // The new notes get a link to the conversion but no settlement row.
    if (TemLinhas(d)) {
        auto item = Consulta(kItemDestino);
        for (d->First(); !d->Eof(); d->Next()) {
            item->ParamByName(QStringLiteral("conversao")).SetAsFloat(conversao);
            item->ParamByName(QStringLiteral("titulo")).SetValue(F(d, "SEQUENCIAL_TITULO_RECEBER")->Value());
            item->ExecSQL();
        }
    }
    // 3.4 Committed: a refresh that stops must not leave the screen open for
    // a second OK, which would convert the titles again.
    db->Commit();
    // Set after the commit, so that a commit that fails leaves it false and Cancel still rolls
    // back, and before the refresh, so that an error there cannot lead to a second conversion.
    gravado = true;
    try {
        F_Recebimento_Titulo->b_executa->Click();
    } catch (...) {
        // The base handler runs first and the error is passed on afterwards: the conversion is
        // already written, so the screen finishes as after a normal OK and the user still sees
        // what failed.
        TFilter::B_OKClick(Sender);
        throw;
    }
    TFilter::B_OKClick(Sender);
}

// Empties both sides of the operation, deleting the current row until none is left. A destination
// query that is closed has no notes to remove, so the method ends there.
void TF_Recebimento_Titulo_Conversao::Cancelar_Operacao() {
    TQuery* w = Trabalho();
    if (w->Active())
        while (!w->IsEmpty()) w->Delete();
    TQuery* d = Q_Titulo_Destino;
    if (!d->Active()) return;
    while (!d->IsEmpty()) d->Delete();
    try {
        // Sends the deletions of the notes to the database. If that fails, CancelUpdates drops the
        // pending changes and the error goes on to B_CancelaClick, which then does not reach its
        // base handler.
        d->ApplyUpdates();
    } catch (...) {
        d->CancelUpdates();
        throw;
    }
    d->CommitUpdates();
}

void TF_Recebimento_Titulo_Conversao::B_CancelaClick(TObject* Sender) {
    // 4. Never after the conversion was written: its notes are in it.
    if (gravado) {
        TFilter::B_CancelaClick(Sender);
        return;
    }
    TDatabase* db = Q_Total->Database();
    // The rollback comes first: it discards a conversion that an OK left half written, and the
    // deletions that follow then do not run inside a failed transaction, where PostgreSQL refuses
    // further statements.
    if (db->InTransaction()) db->Rollback();
    Cancelar_Operacao();
    TFilter::B_CancelaClick(Sender);
}

} // namespace kaldo
