/*
 * Builds a warning window entirely in code and lists in it the notes that an NF-e text run left
 * without text. The caller passes the matrix and its row count to preencher_grid, which fills a
 * three-column grid. Showing the window folds the hint away, and the hint button then switches the
 * panel, its own caption and the window height together. The global pointer is cleared by the
 * destructor when it refers to the form being destroyed.
 */
#include "invoiced_notes/nfe_text/U_NFe_Msg.h"

#include "platform/ui/Buttons.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdCtrls.h"

#include <QApplication>
#include <QPixmap>
#include <QStyle>

namespace kaldo {

using namespace vcl;

TF_NFe_Msg* F_NFe_Msg = nullptr;

namespace {
// The three fixed panels take 47 + 118 + 41 = 206 of these 233, so the grid and the buttons stay
// visible with the hint folded. The larger height adds 370 - 233 = 137 for the hint; a change to a
// panel height has to be carried into both constants.
constexpr int kAlturaSemDica = 233;
constexpr int kAlturaComDica = 370;
}

TF_NFe_Msg::TF_NFe_Msg(TComponent* owner) : TForm(owner) {
    SetName(QStringLiteral("F_NFe_Msg"));
    SetCaption(QStringLiteral("Atenção"));
    SetBorderIcons(TBorderIcons() << biSystemMenu);
    SetPosition(poDesktopCenter);
    SetWidth(516);
    SetHeight(kAlturaComDica);

    Panel1 = Make<TPanel>(this, this, QStringLiteral("Panel1"));
    Panel1->SetAlign(alTop);
    Panel1->SetHeight(47);
    Panel1->SetBevelOuter(bvNone);
    Image1 = Make<TImage>(this, Panel1, QStringLiteral("Image1"), {8, 8, 32, 32});
    Image1->SetPixmap(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    Label1 = Make<TLabel>(this, Panel1, QStringLiteral("Label1"), {52, 16, 440, 17});
    Label1->SetCaption(QStringLiteral("Não foi gerado arquivo NF-e para a(s) nota(s) abaixo:"));
    Label1->Font()->SetSize(10);

    Panel2 = Make<TPanel>(this, this, QStringLiteral("Panel2"));
    Panel2->SetAlign(alTop);
    // Equal to the height of Panel1, which puts the grid panel directly beneath the heading;
    // change the two together.
    Panel2->SetTop(47);
    Panel2->SetHeight(118);
    Panel2->SetBevelOuter(bvNone);
    StringGrid1 = Make<TStringGrid>(this, Panel2, QStringLiteral("StringGrid1"));
    StringGrid1->SetAlign(alClient);
    StringGrid1->SetColCount(3);
    // With no fixed column or row the grid has no headings, so grid row i is matrix row i and no
    // offset is needed when filling it.
    StringGrid1->SetFixedCols(0);
    StringGrid1->SetFixedRows(0);
    StringGrid1->SetDefaultRowHeight(18);
    StringGrid1->SetOptions({goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRowSelect});
    StringGrid1->SetScrollBars(ssVertical);

    Panel3 = Make<TPanel>(this, this, QStringLiteral("Panel3"));
    Panel3->SetAlign(alBottom);
    Panel3->SetHeight(41);
    Panel3->SetBevelOuter(bvNone);
    BitBtn_Dica = Make<TBitBtn>(this, Panel3, QStringLiteral("BitBtn_Dica"), {8, 8, 75, 25});
    BitBtn_Dica->SetCaption(QStringLiteral("Dica >>"));
    BitBtn_Dica->OnClick = Method(this, &TF_NFe_Msg::BitBtn_DicaClick);
    BitBtn_Ok = Make<TBitBtn>(this, Panel3, QStringLiteral("BitBtn_Ok"), {417, 8, 75, 25});
    BitBtn_Ok->SetCaption(QStringLiteral("OK"));
    BitBtn_Ok->OnClick = Method(this, &TF_NFe_Msg::BitBtn_OkClick);

    // Takes whatever the top and bottom panels leave free, which is why only the window height has
    // to change when the hint opens or closes.
    Panel_Dica = Make<TPanel>(this, this, QStringLiteral("Panel_Dica"));
    Panel_Dica->SetAlign(alClient);
    Panel_Dica->SetBevelOuter(bvNone);
    GroupBox1 = Make<TGroupBox>(this, Panel_Dica, QStringLiteral("GroupBox1"));
    GroupBox1->SetAlign(alClient);
    GroupBox1->SetCaption(QStringLiteral("Dica"));
    Memo_Dica = Make<TMemo>(this, GroupBox1, QStringLiteral("Memo_Dica"));
    Memo_Dica->SetAlign(alClient);
    Memo_Dica->SetReadOnly(true);
    Memo_Dica->Lines()->SetText(QStringLiteral(
        "Possivelmente as notas acima não foram geradas por ausência de dados obrigatórios para a Nota Fiscal \n"
        "Eletrônica, por favor, verifique as seguintes situações:\n"
        "\n"
        "- No cadastro de Empresa/Cliente/Fornecedor, verifique se o campo CEP está relacionado a um CEP \n"
        "cadastrado no sistema;\n"
        "\n"
        "- No cadastro de CEP verifique se o campo Cidade está preenchido;"));

    OnShow = Method(this, &TF_NFe_Msg::FormShow);
}

TF_NFe_Msg::~TF_NFe_Msg() {
    // The test keeps the destruction of a second instance from clearing the pointer to another one
    // that is still alive.
    if (F_NFe_Msg == this) F_NFe_Msg = nullptr;
}

// Cell c takes matrix column c + 1, which skips the key: a row of key, 1234, 1 and a recipient
// shows 1234, 1 and the recipient. The widths add up to 100 + 60 + 326 = 486.
void TF_NFe_Msg::preencher_grid(const TMnota& mtx_nota, short mtx_linha) {
    StringGrid1->SetRowCount(mtx_linha);
    StringGrid1->SetColWidths(0, 100);
    StringGrid1->SetColWidths(1, 60);
    StringGrid1->SetColWidths(2, 326);
    // The second limit is the matrix's fixed 200 rows; a larger mtx_linha would give blank grid
    // rows but no read past the array.
    for (int i = 0; i < mtx_linha && i < static_cast<int>(mtx_nota.size()); ++i)
        for (int c = 0; c < 3; ++c) StringGrid1->SetCells(c, i, mtx_nota[static_cast<size_t>(i)][static_cast<size_t>(c + 1)]);
}

// The constructor leaves the window at its full height with the hint visible; this folds it each
// time the form is shown.
void TF_NFe_Msg::FormShow(TObject*) {
    SetActiveControl(BitBtn_Dica);
    Panel_Dica->SetVisible(false);
    SetHeight(kAlturaSemDica);
}

void TF_NFe_Msg::BitBtn_DicaClick(TObject*) {
    // The panel is switched first, since the caption and the height below are both derived from
    // its new state.
    Panel_Dica->SetVisible(!Panel_Dica->Visible());
    BitBtn_Dica->SetCaption(Panel_Dica->Visible() ? QStringLiteral("Dica <<") : QStringLiteral("Dica >>"));
    SetHeight(Panel_Dica->Visible() ? kAlturaComDica : kAlturaSemDica);
}

void TF_NFe_Msg::BitBtn_OkClick(TObject*) { Close(); }

} // namespace kaldo
