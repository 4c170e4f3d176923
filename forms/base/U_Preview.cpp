/*
 * Shows a report in a viewer between a toolbar and a status line, and lets the user page, zoom and
 * print. Execute gives the viewer its report and opens the window; showing it puts the focus on
 * the page field, whose enter event renders the report once, tracked by Executed. Buttons, menu
 * items and the keys of the page field then act on the viewer. The viewer's events, in turn,
 * refresh the page number and the status text, so the viewer holds the current position and the
 * field only mirrors it.
 */
#include "forms/base/U_Preview.h"

#include "forms/base/C_Global_Form.h"
#include "platform/print/Report.h"
#include "platform/print/ReportPreview.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace kaldo {

using namespace vcl;

TF_Preview* F_Preview = nullptr;

namespace {

// Only the left edge varies: the buttons share top 16 and size 25 by 22, so those at 4 and 30
// stand 1 apart.
TSpeedButton* BotaoPagina(TForm* form, TPanel* parent, const QString& nome, const QString& caption,
                          const QString& hint, int left) {
    auto* b = CriaControle<TSpeedButton>(form, parent, nome, left, 16, 25, 22);
    b->SetCaption(caption);
    b->SetHint(hint);
    b->SetShowHint(true);
    b->SetFlat(true);
    return b;
}

} // namespace

TF_Preview::TF_Preview(TComponent* owner) : TForm(owner) {
    SetName(QStringLiteral("F_Preview"));
    SetCaption(QStringLiteral("Visualização"));
    SetPosition(poScreenCenter);
    SetBounds(0, 0, 1000, 720);
    SetWindowState(wsMaximized);
    SetKeyPreview(true);

    ToolBar1 = CriaControle<TToolBar>(this, this, QStringLiteral("ToolBar1"), 0, 0, 1000, 44);
    ToolBar1->SetAlign(alTop);
    ToolBar1->SetButtonHeight(40);
    B_Sair = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                              QStringLiteral("Fechar a janela"), 70);
    B_Imprime = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"),
                                 QStringLiteral("Imprimir o relatório"), 70);
    ToolButton1 = NovoDivisorToolBar(this, ToolBar1, QStringLiteral("ToolButton1"));
    Panel4 = CriaControle<TPanel>(this, ToolBar1, QStringLiteral("Panel4"), 0, 0, 400, 40);
    Panel4->SetBevelOuter(bvNone);
    Panel4->SetCaption(QString());
    Panel2 = CriaControle<TPanel>(this, Panel4, QStringLiteral("Panel2"), 0, 0, 190, 40);
    Panel2->SetCaption(QString());
    auto* paginacao = CriaControle<TLabel>(this, Panel2, QStringLiteral("L_Paginacao"), 4, 1, 80, 13);
    paginacao->SetCaption(QStringLiteral("Paginação"));
    SpeedButton3 = BotaoPagina(this, Panel2, QStringLiteral("SpeedButton3"), QStringLiteral("|<"),
                               QStringLiteral("Primeira página"), 4);
    SpeedButton4 = BotaoPagina(this, Panel2, QStringLiteral("SpeedButton4"), QStringLiteral("<"),
                               QStringLiteral("Página anterior"), 30);
    NumEdit1 = CriaControle<TNumEdit>(this, Panel2, QStringLiteral("NumEdit1"), 58, 16, 48, 21);
    NumEdit1->SetDecimals(0);
    NumEdit1->SetHint(QStringLiteral("Ir para a página ..."));
    NumEdit1->SetShowHint(true);
    SpeedButton5 = BotaoPagina(this, Panel2, QStringLiteral("SpeedButton5"), QStringLiteral(">"),
                               QStringLiteral("Próxima página"), 110);
    SpeedButton6 = BotaoPagina(this, Panel2, QStringLiteral("SpeedButton6"), QStringLiteral(">|"),
                               QStringLiteral("Última página"), 136);
    // Panel2 ends at 190, which leaves a gap of 4, and the right edge at 374 stays within the 400
    // of Panel4.
    Panel3 = CriaControle<TPanel>(this, Panel4, QStringLiteral("Panel3"), 194, 0, 180, 40);
    Panel3->SetCaption(QString());
    auto* zoom = CriaControle<TLabel>(this, Panel3, QStringLiteral("L_Zoom"), 4, 1, 80, 13);
    zoom->SetCaption(QStringLiteral("Zoom"));
    AdrockComboBox1 = CriaControle<TComboBox>(this, Panel3, QStringLiteral("AdrockComboBox1"), 4, 16, 170, 21);
    AdrockComboBox1->SetStyle(csDropDownList);
    // AdrockComboBox1Change goes by position: the first three items are named settings, and each
    // later one must be a whole number followed by a single % sign. Reordering or adding items
    // means checking that method too.
    for (const char* item : {"Largura da Página", "Página Inteira", "Tamanho Normal", "10%", "25%", "50%", "75%",
                             "100%", "150%"})
        AdrockComboBox1->Items()->Add(QString::fromUtf8(item));

    Panel1 = CriaControle<TPanel>(this, this, QStringLiteral("Panel1"), 0, 698, 1000, 22);
    Panel1->SetAlign(alBottom);
    Panel1->SetCaption(QString());
    L_Status = CriaControle<TLabel>(this, Panel1, QStringLiteral("L_Status"), 8, 4, 400, 14);
    L_Status->SetCaption(QString());

    ppViewer1 = new TReportViewer(this);
    ppViewer1->SetName(QStringLiteral("ppViewer1"));
    ppViewer1->SetParent(this);
    ppViewer1->SetAlign(alClient);
    // Matches item 0 of the zoom list, which FormShow selects.
    ppViewer1->SetZoomSetting(zsPageWidth);

    PopupMenu1 = new TPopupMenu(this);
    PopupMenu1->SetName(QStringLiteral("PopupMenu1"));
    Imprime1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("Imprime1"), QStringLiteral("Imprime"), scCtrl | 'P');
    Irparapgina1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("Irparapgina1"), QStringLiteral("Ir para página ..."),
                                scCtrl | 'G');
    Zoom1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("Zoom1"), QStringLiteral("Zoom"), scCtrl | 'Z');
    // Escape closes the window through this shortcut; NumEdit1KeyDown passes the key on untouched.
    Sair1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("Sair1"), QStringLiteral("Sair"), VK_ESCAPE);
    SetPopupMenu(PopupMenu1);

    OnShow = Method(this, &TF_Preview::FormShow);
    B_Imprime->OnClick = Method(this, &TF_Preview::B_ImprimeClick);
    B_Sair->OnClick = Method(this, &TF_Preview::B_SairClick);
    SpeedButton3->OnClick = Method(this, &TF_Preview::SpeedButton3Click);
    SpeedButton4->OnClick = Method(this, &TF_Preview::SpeedButton4Click);
    SpeedButton5->OnClick = Method(this, &TF_Preview::SpeedButton5Click);
    SpeedButton6->OnClick = Method(this, &TF_Preview::SpeedButton6Click);
    NumEdit1->OnEnter = Method(this, &TF_Preview::NumEdit1Enter);
    NumEdit1->OnExit = Method(this, &TF_Preview::NumEdit1Exit);
    NumEdit1->OnKeyDown = Method(this, &TF_Preview::NumEdit1KeyDown);
    AdrockComboBox1->OnChange = Method(this, &TF_Preview::AdrockComboBox1Change);
    ppViewer1->OnStatusChange = Method(this, &TF_Preview::ppViewer1StatusChange);
    ppViewer1->OnPageChange = Method(this, &TF_Preview::ppViewer1PageChange);
    Imprime1->OnClick = Method(this, &TF_Preview::Imprime1Click);
    Irparapgina1->OnClick = Method(this, &TF_Preview::Irparapgina1Click);
    Zoom1->OnClick = Method(this, &TF_Preview::Zoom1Click);
    Sair1->OnClick = Method(this, &TF_Preview::Sair1Click);
}

TF_Preview::~TF_Preview() {
    // The global is cleared only if it still refers to this window.
    if (F_Preview == this) F_Preview = nullptr;
}

void TF_Preview::Execute(TReport* Report) {
    // The report must be in the viewer before ShowModal, because opening the window leads to the
    // rendering. ShowModal returns when the window closes, so the caller keeps the report alive
    // until then.
    ppViewer1->SetReport(Report);
    ShowModal();
}

void TF_Preview::FormShow(TObject*) {
    // Reset before the focus moves, so that a window shown again renders its new report.
    Executed = false;
    AdrockComboBox1->SetItemIndex(0);
    // Taking the focus fires NumEdit1Enter, where the report is rendered; focusing another control
    // here would leave the viewer without its pages.
    SetActiveControl(NumEdit1);
}

void TF_Preview::NumEdit1Enter(TObject*) {
    // The field gets the focus many times while the window is open, and only the first time may
    // render.
    if (Executed) return;
    ppViewer1->Render();
    // Set after Render returns: if it throws, the next entry into the field tries again.
    Executed = true;
    // Called directly so that the page number and status are right even if rendering raised no
    // event.
    ppViewer1PageChange(ppViewer1);
    ppViewer1StatusChange(ppViewer1);
}

void TF_Preview::NumEdit1Exit(TObject*) {
    // Runs on Enter as well as on leaving the field. The typed number goes to the viewer as it is,
    // and the page read back afterwards replaces it, so the field shows where the viewer really
    // stands.
    ppViewer1->GotoPage(static_cast<int>(NumEdit1->AsInteger()));
    ppViewer1PageChange(ppViewer1);
}

void TF_Preview::NumEdit1KeyDown(TObject* Sender, Word& Key, TShiftState Shift) {
    TReportViewer* v = ppViewer1;
    const bool ctrl = Shift.Contains(ssCtrl);
    switch (Key) {
    case VK_RETURN:
        NumEdit1Exit(Sender);
        break;
    case VK_PRIOR:
        // Moves up ten steps while part of the page lies above. At the top it goes to the end of
        // the previous page, so reading continues upwards; at the top of page 1 nothing moves.
        // Page Down mirrors this, stopping at the bottom of the last page.
        if (!v->AtTop()) v->ScrollBy(0, -10);
        else if (v->AbsolutePageNo() > 1) {
            v->PriorPage();
            v->ScrollToBottom();
        }
        break;
    case VK_NEXT:
        if (!v->AtBottom()) v->ScrollBy(0, 10);
        else if (v->AbsolutePageNo() < v->PageCount()) v->NextPage();
        break;
    // Ctrl jumps across the whole report, while the plain key stays on the current page; End
    // follows the same rule.
    case VK_HOME:
        if (ctrl) v->FirstPage();
        else v->ScrollToTop();
        break;
    case VK_END:
        if (ctrl) v->LastPage();
        else v->ScrollToBottom();
        break;
    // Arrows scroll the report by one step, against ten for the page keys, and so do not move the
    // caret in the field.
    case VK_LEFT: v->ScrollBy(-1, 0); break;
    case VK_RIGHT: v->ScrollBy(1, 0); break;
    case VK_UP: v->ScrollBy(0, -1); break;
    case VK_DOWN: v->ScrollBy(0, 1); break;
    // Other keys, digits among them, leave here with Key unchanged, so the field still receives
    // them.
    default: return;
    }
    // Marks the key as handled, which keeps the edit from acting on it a second time.
    Key = 0;
}

void TF_Preview::AdrockComboBox1Change(TObject*) {
    const int i = AdrockComboBox1->ItemIndex();
    // From index 3 on the percentage is read from the text: item 4, "25%", loses its last
    // character and gives 25. Index -1, nothing selected, leaves the zoom alone.
    if (i == 0) ppViewer1->SetZoomSetting(zsPageWidth);
    else if (i == 1) ppViewer1->SetZoomSetting(zsWholePage);
    else if (i == 2) ppViewer1->SetZoomSetting(zs100Percent);
    else if (i > 2) ppViewer1->SetZoomPercentage(AdrockComboBox1->Items()->Strings(i).chopped(1).toInt());
    // Returns the focus to the field that handles the scrolling keys; Executed keeps this from
    // rendering again.
    NumEdit1->SetFocus();
}

void TF_Preview::ppViewer1StatusChange(TObject*) { L_Status->SetCaption(ppViewer1->Status()); }

void TF_Preview::ppViewer1PageChange(TObject*) { NumEdit1->SetText(QString::number(ppViewer1->AbsolutePageNo())); }

void TF_Preview::B_ImprimeClick(TObject*) { ppViewer1->Print(); }

void TF_Preview::B_SairClick(TObject*) { Close(); }

// The paging buttons move the viewer only; the number in the field follows through OnPageChange.
void TF_Preview::SpeedButton3Click(TObject*) { ppViewer1->FirstPage(); }

void TF_Preview::SpeedButton4Click(TObject*) { ppViewer1->PriorPage(); }

void TF_Preview::SpeedButton5Click(TObject*) { ppViewer1->NextPage(); }

void TF_Preview::SpeedButton6Click(TObject*) { ppViewer1->LastPage(); }

// Goes through the button's handler, so a change to printing there applies to the menu as well.
void TF_Preview::Imprime1Click(TObject*) { B_ImprimeClick(Imprime1); }

// Only moves the focus; the jump happens in NumEdit1Exit once a page has been typed.
void TF_Preview::Irparapgina1Click(TObject*) { NumEdit1->SetFocus(); }

// Choosing an item there applies the zoom and sends the focus back to the page field.
void TF_Preview::Zoom1Click(TObject*) { AdrockComboBox1->SetFocus(); }

void TF_Preview::Sair1Click(TObject*) { Close(); }

} // namespace kaldo
