/*
 * Lists prescriptions in a multi-select grid and prints the marked ones. The selection travels
 * through in-clause list 0: b_imprimirClick empties it, inserts the id of each marked row and then
 * calls Imprime_Receituario on the invoiced-notes screen. The constructor only prepares
 * Q_ReceituarioB, which has to be open before the buttons are used.
 */
#include "invoiced_notes/U_Receituarios.h"

#include "core/U_KALDO_Controles.h"
#include "core/U_KALDO_SQL.h"
#include "forms/base/C_Global_Form.h"
#include "invoiced_notes/U_Nota_Faturada.h"
#include "invoiced_notes/U_Nota_Faturada_Acoes_SQL.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Menus.h"

namespace kaldo {

using namespace vcl;

TF_Receituarios* F_Receituarios = nullptr;

TF_Receituarios::TF_Receituarios(TComponent* owner) : TF_Single_Form(owner) {
    SetName(QStringLiteral("F_Receituarios"));
    SetCaption(QStringLiteral("Receituarios"));
    SetClientWidth(900);
    SetClientHeight(360);
    SetPosition(poScreenCenter);

    btSelecionaTodos = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("btSelecionaTodos"),
                                        QStringLiteral("&Selecionar Todos"), QString(), 110);
    b_imprimir = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("b_imprimir"), QStringLiteral("&Imprimir"),
                                  QString(), 70);
    btSelecionaTodos->SetTag(0);
    b_imprimir->SetTag(1);
    B_Sair->SetTag(2);
    OrganizaToolBar(ToolBar1);
    btSelecionaTodos->OnClick = Method(this, &TF_Receituarios::btSelecionaTodosClick);
    b_imprimir->OnClick = Method(this, &TF_Receituarios::b_imprimirClick);

    Q_ReceituarioB = Make<TQuery>(this, QStringLiteral("Q_ReceituarioB"));
    Q_ReceituarioB->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_ReceituarioB->SQL().SetText(QString::fromUtf8(nota_faturada_acoes_sql::ReceituarioB));
    DS_ReceituarioB = Make<TDataSource>(this, QStringLiteral("DS_ReceituarioB"));
    DS_ReceituarioB->SetDataSet(Q_ReceituarioB);

    DBGrid1 = Make<TDBGrid>(this, this, QStringLiteral("DBGrid1"));
    DBGrid1->SetAlign(alClient);
    DBGrid1->SetDataSource(DS_ReceituarioB);
    DBGrid1->SetReadOnly(true);
    // Row select with multi-select marks whole rows, and dgAlwaysShowSelection keeps the marks
    // visible when the focus leaves the grid.
    DBGrid1->SetOptions(TDBGridOptions(kDefaultDBGridOptions) << dgMultiSelect << dgAlwaysShowSelection << dgRowSelect);
    // Field, heading and width of each column. Headings are decoded as UTF-8 because some carry
    // accents.
    const struct {
        const char* campo;
        const char* titulo;
        int largura;
    } colunas[] = {{"NUMERO_RECEITA", "Receita", 55},         {"NOTA_SAIDA", "Nota", 130},
                   {"PRODUTO", "Produto", 200},               {"RAZAO_SOCIAL_CLIENTE", "Cliente", 170},
                   {"NOME_PROPRIEDADE", "Propriedade", 200},  {"DESCRICAO_CULTURA", "Cultura", 80},
                   {"DIAGNOSTICO", "Diagnóstico", 120}};
    for (const auto& c : colunas) {
        TColumn* col = DBGrid1->Columns()->Add();
        col->SetFieldName(QString::fromLatin1(c.campo));
        col->Title()->SetCaption(QString::fromUtf8(c.titulo));
        col->SetWidth(c.largura);
    }

    PopupMenu1 = Make<TPopupMenu>(this, QStringLiteral("PopupMenu1"));
    SelecionarTodos1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("SelecionarTodos1"),
                                    QStringLiteral("Selecionar Todos"), scCtrl | 'A');
    Imprimir1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("Imprimir1"), QStringLiteral("Imprimir"), scCtrl | 'P');
    Imprimir1->OnClick = Method(this, &TF_Receituarios::b_imprimirClick);
    DBGrid1->SetPopupMenu(PopupMenu1);
}

TF_Receituarios::~TF_Receituarios() {
    if (F_Receituarios == this) F_Receituarios = nullptr;
}

// Marks every row by walking the dataset, since the grid's selection works on the current row. The
// walk ends on the last row, which is marked, so the current-row test in b_imprimirClick then
// passes.
void TF_Receituarios::btSelecionaTodosClick(TObject*) {
    Q_ReceituarioB->First();
    while (!Q_ReceituarioB->Eof()) {
        DBGrid1->SelectedRows()->SetCurrentRowSelected(true);
        Q_ReceituarioB->Next();
    }
}

void TF_Receituarios::b_imprimirClick(TObject*) {
    // 1.
    LimpaClausulaIn(0);
    // 2.
    if (DBGrid1->SelectedRows()->Count() == 0 || !DBGrid1->SelectedRows()->CurrentRowSelected()) {
        // Reached with nothing marked, and also when the cursor stands on an unmarked row while
        // others are marked.
        MessageDlg(QStringLiteral("ATENÇÃO: É necessário selecionar o(s) receituario(s) !"), mtInformation, mbOKOnly);
        if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
        // Raises the silent EAbort, so the printing call below is not reached; list 0 is already
        // empty by now.
        Abort();
    }
    // 3.
    const TBookmark posicao = Q_ReceituarioB->GetBookmark();
    // Keeps the grid from scrolling and repainting while the loop jumps between rows.
    Q_ReceituarioB->DisableControls();
    try {
        // Three marked rows give three jumps by bookmark and three ids in list 0, wherever the
        // rows lie in the list.
        for (int i = 0; i < DBGrid1->SelectedRows()->Count(); ++i) {
            Q_ReceituarioB->GotoBookmark(DBGrid1->SelectedRows()->Items(i));
            InsereClausulaIn(0, Q_ReceituarioB->FieldByName(QStringLiteral("id_emissao_receituario"))->AsFloat());
        }
        // Returns to the row that was current before the loop.
        Q_ReceituarioB->GotoBookmark(posicao);
    } catch (...) {
        // The controls come back on the error path as well; otherwise the grid would stay frozen
        // after a failed jump.
        Q_ReceituarioB->EnableControls();
        throw;
    }
    Q_ReceituarioB->EnableControls();
    // 4.
    F_Nota_Faturada->Imprime_Receituario();
}

} // namespace kaldo
