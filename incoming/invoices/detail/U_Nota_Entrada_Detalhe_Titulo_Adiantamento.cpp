/*
 * Offers a supplier's open titles so that the user can tie the chosen ones to the note being
 * edited. The constructor builds the query, grid and button in code; the two query parameters must
 * be bound before the query is opened. The button then walks the result set, writes the note's key
 * onto each marked title that is settled, reads the list again and has the detail screen reload
 * its own titles. The note comes from the global F_Nota_Entrada_Detalhe_Novo, so that screen must
 * be alive whenever the button is pressed.
 */
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"

#include "forms/base/C_EntryGrid2.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

// Assigned by whoever creates the form, not by the constructor, and set back to null by the
// destructor. Expect null whenever no picker is open.
TF_Nota_Entrada_Detalhe_Titulo_Adiantamento* F_Nota_Entrada_Detalhe_Titulo_Adiantamento = nullptr;

namespace {

// Advance and contract titles of any supplier of the note supplier's CNPJ
// group, of the note's company, its head office and their branches, that
// are free or still have an open value.
constexpr const char* kTituloAdiantamento = R"(SELECT A.* FROM (
SELECT /*PRG #1754*/ T.SEQUENCIAL_TITULO_PAGAR, T.CODIGO_EMPRESA, T.DATA_EMISSAO, T.NUMERO_TITULO, T.ORIGEM,
       CASE T.ORIGEM WHEN 'M' THEN 'Materiais' WHEN 'T' THEN 'Contratos' WHEN 'A' THEN 'Adiantamento'
                     WHEN 'D' THEN 'Diversos' WHEN 'P' THEN 'Previsões' END DESCRICAO_ORIGEM,
       T.DATA_VENCIMENTO, T.VALOR,
       T.VALOR - (COALESCE((SELECT SUM(V.VALOR_PAGO) FROM KALDO_MAT.VENCIMENTOS_NOTA V
                             WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR), 0)
                  + KALDO_FIN_PKG_TITULO_PAGAR.VALORCOMPENSACAOADIANTAMENTO(T.SEQUENCIAL_TITULO_PAGAR)
                  + KALDO_FIN_PKG_ADIANTAMENTO_FORNECEDOR.VALOR_RESSARCIMENTO(T.SEQUENCIAL_TITULO_PAGAR)) VALOR_ABERTO,
       (SELECT COALESCE(SUM(KALDO_FIN_PKG_TITULO_RECEBER.VALOR_ABERTO(X.SEQUENCIAL_TITULO_RECEBER)), 0)
          FROM KALDO_FIN.ADIANTAMENTO_FORNECEDOR AF
          JOIN KALDO_FIN.ADIANTAMENTO_RESARCIMENTO X ON X.ID_ADIANTAMENTO_FORNECEDOR = AF.ID_ADIANTAMENTO_FORNECEDOR
         WHERE AF.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) RESSARCIMENTO_ABERTO,
       T.DATA_BAIXA, T.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR
  FROM KALDO_FIN.TITULO_PAGAR T
  JOIN KALDO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR
 WHERE T.ORIGEM IN ('A', 'T')
   AND (F.CGC = :CGC_FORNECEDOR
        OR F.CGC_MATRIZ IN (SELECT E.CGC_MATRIZ FROM KALDO_MAT.FORNECEDOR E WHERE E.CGC = :CGC_FORNECEDOR)
        OR F.CGC IN (SELECT E.CGC_MATRIZ FROM KALDO_MAT.FORNECEDOR E WHERE E.CGC = :CGC_FORNECEDOR)
        OR F.CGC_MATRIZ = :CGC_FORNECEDOR)
   AND (T.CODIGO_EMPRESA = :CODIGO_EMPRESA
        OR T.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA_FILIAL FROM KALDO_FIS.FILIAL FI WHERE FI.CODIGO_EMPRESA = :CODIGO_EMPRESA)
        OR T.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM KALDO_FIS.FILIAL FI WHERE FI.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)
        OR T.CODIGO_EMPRESA IN (SELECT F2.CODIGO_EMPRESA_FILIAL FROM KALDO_FIS.FILIAL F1
                                  JOIN KALDO_FIS.FILIAL F2 ON F2.CODIGO_EMPRESA = F1.CODIGO_EMPRESA
                                 WHERE F1.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))
   AND ((NOT EXISTS (SELECT 1 FROM KALDO_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)
         AND T.SEQUENCIAL_NOTA_ENTRADA IS NULL)
        OR T.VALOR > COALESCE((SELECT SUM(V.VALOR_PAGO) FROM KALDO_MAT.VENCIMENTOS_NOTA V
                                WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR), 0)
                     + KALDO_FIN_PKG_ADIANTAMENTO_FORNECEDOR.VALOR_RESSARCIMENTO(T.SEQUENCIAL_TITULO_PAGAR))
) A
 WHERE A.VALOR_ABERTO > 0
 ORDER BY A.DATA_VENCIMENTO, A.SEQUENCIAL_TITULO_PAGAR)";

// Touches the link column alone, so the value, due date and settlement of the title stay as they
// were.
constexpr const char* kVincula = "UPDATE KALDO_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"
                                 " WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR";

} // namespace

TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::TF_Nota_Entrada_Detalhe_Titulo_Adiantamento(TComponent* owner) : TF_Single_Form(owner) {
    SetName(QStringLiteral("F_Nota_Entrada_Detalhe_Titulo_Adiantamento"));
    SetCaption(QStringLiteral("Titulo Adiantamento"));
    SetPosition(poScreenCenter);
    SetClientWidth(1120);
    SetClientHeight(360);
    SpeedButton1 = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("SpeedButton1"), QStringLiteral("Adiciona no Vencimento"), QString(), 150);
    SpeedButton1->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::SpeedButton1Click);

    Q_Titulo_Adiantamento = Make<TQuery>(this, QStringLiteral("Q_Titulo_Adiantamento"));
    Q_Titulo_Adiantamento->SetDatabaseName(QStringLiteral("Data_Base"));
    // VALOR_ABERTO is the value less what was paid through VENCIMENTOS_NOTA, compensated and
    // refunded: a title of 1000 with 300, 200 and 100 of these is listed with 400 open. Had they
    // come to 1000, the outer filter on VALOR_ABERTO would drop the row. The text holds accented
    // literals, hence fromUtf8.
    Q_Titulo_Adiantamento->SQL().SetText(QString::fromUtf8(kTituloAdiantamento));
    Q_Titulo_Adiantamento->AfterOpen = Method(this, &TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::Q_Titulo_AdiantamentoAfterOpen);
    DS_Titulo_Adiantamento = Make<TDataSource>(this, QStringLiteral("DS_Titulo_Adiantamento"));
    DS_Titulo_Adiantamento->SetDataSet(Q_Titulo_Adiantamento);

    DBGrid1 = Make<TDBGrid>(this, this, QStringLiteral("DBGrid1"));
    DBGrid1->SetAlign(alClient);
    DBGrid1->SetReadOnly(true);
    // The button works from SelectedRows, which needs dgMultiSelect to hold more than one row; the
    // default options are copied first so that the grid's other behaviour is kept.
    DBGrid1->SetOptions(TDBGridOptions(kDefaultDBGridOptions) << dgMultiSelect << dgRowSelect);
    DBGrid1->SetDataSource(DS_Titulo_Adiantamento);
    const struct {
        const char* campo;
        const char* titulo;
        int largura;
    } colunas[] = {{"CODIGO_EMPRESA", "Empresa", 55},        {"DATA_EMISSAO", "Data Emissão", 80},
                   {"NUMERO_TITULO", "Número Título", 95},   {"DESCRICAO_ORIGEM", "Origem", 85},
                   {"DATA_VENCIMENTO", "Vencimento", 80},    {"VALOR", "Valor Título", 85},
                   {"VALOR_ABERTO", "Valor Aberto", 85},     {"RESSARCIMENTO_ABERTO", "Ressarcimento em Aberto", 140},
                   {"DATA_BAIXA", "Data Liquidação", 95},    {"CODIGO_FORNECEDOR", "Fornecedor", 70},
                   {"RAZAO_SOCIAL_FORNECEDOR", "Razão Social", 220}};
    for (const auto& c : colunas) {
        TColumn* col = DBGrid1->Columns()->Add();
        col->SetFieldName(QString::fromLatin1(c.campo));
        // Captions carry accents and are decoded as UTF-8, while the field names above are plain
        // ASCII.
        col->Title()->SetCaption(QString::fromUtf8(c.titulo));
        col->SetWidth(c.largura);
    }
    DBGrid1->OnTitleClick = Method(this, &TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::DBGrid1TitleClick);
}

TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::~TF_Nota_Entrada_Detalhe_Titulo_Adiantamento() {
    // The comparison keeps a form that dies late from clearing the pointer of a newer instance.
    if (F_Nota_Entrada_Detalhe_Titulo_Adiantamento == this) F_Nota_Entrada_Detalhe_Titulo_Adiantamento = nullptr;
}

void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::Q_Titulo_AdiantamentoAfterOpen(TDataSet*) {
    // Fields are looked up after each opening because the query creates them then. FindField gives
    // null for a missing column and the cast gives null for a column that is not numeric, so
    // either is skipped without an error.
    for (const char* nome : {"VALOR", "VALOR_ABERTO", "RESSARCIMENTO_ABERTO"})
        if (auto* f = dynamic_cast<TNumericField*>(Q_Titulo_Adiantamento->FindField(QString::fromLatin1(nome))))
            f->SetDisplayFormat(QStringLiteral(",0.00"));
}

void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::DBGrid1TitleClick(TColumn* Column) { OrdenaConsultaPorColuna(DBGrid1, Column); }

// Each selected title is linked at once: one not settled stops the walk,
// the ones before it stay linked.
void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::SpeedButton1Click(TObject*) {
    TQuery* q = Q_Titulo_Adiantamento;
    TBookmarkList* marcados = DBGrid1->SelectedRows();
    // With nothing marked the handler ends in Abort, which raises the silent exception, so no
    // title is touched and no list is reloaded.
    if (marcados->Count() == 0) {
        MessageDlg(QStringLiteral("ATENÇÃO: É necessário selecionar o(s) Titulo(s) !"), mtError, TMsgDlgButtons() << mbOK);
        if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
        Abort();
    }
    TF_Nota_Entrada_Detalhe_Novo* tela = F_Nota_Entrada_Detalhe_Novo;
    // The note's key is read once, before the walk, so all the marked titles get the same one. A
    // double holds whole keys exactly up to 2^53.
    const double nota = tela->MainTable->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->AsFloat();
    // CurrentRowSelected answers for the record the dataset stands on, so the walk has to move the
    // grid's own query through all its rows, not a copy of it.
    for (q->First(); !q->Eof(); q->Next()) {
        if (!marcados->CurrentRowSelected()) continue;
        // DATA_BAIXA is the settlement date, and null means not settled. With titles 1, 2 and 3
        // marked and 2 unsettled, 1 is linked, 2 raises the message and 3 is not looked at; the
        // reload below the loop is skipped too.
        if (q->FieldByName(QStringLiteral("data_baixa"))->IsNull()) {
            MessageDlg(QStringLiteral("O adiantamento não está liquidado! Efetue a liquidação deste título (") +
                           q->FieldByName(QStringLiteral("numero_titulo"))->AsString() +
                           QStringLiteral(") para poder inclui-lo nos Vencimentos desta Nota!"),
                       mtError, TMsgDlgButtons() << mbOK);
            Abort();
        }
        TQuery u;
        u.SetDatabaseName(QStringLiteral("Data_Base"));
        u.SQL().SetText(QString::fromUtf8(kVincula));
        u.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(nota);
        u.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetAsFloat(q->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->AsFloat());
        u.ExecSQL();
        // Placed inside the loop on purpose of order: each link is closed off before the next
        // title is tested, so a later Abort does not undo it.
        u.Database()->CommitPoint();
    }
    q->First();
    // Close and Open run the query again with the parameters it already has, so the rows and open
    // values shown are those after the links.
    q->Close();
    q->Open();
    // The titles grid of the detail screen has its own query, which does not notice the updates
    // made here.
    tela->ReabreTitulosPagar();
}

} // namespace kaldo
