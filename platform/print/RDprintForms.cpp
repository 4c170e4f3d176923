/*
 * Builds the set-up dialog and the preview window in code: each constructor creates its controls,
 * names and places them, and hooks lambdas to their events. The set-up dialog is a round trip:
 * Carrega copies printer, copies and preview flag from the component into the controls, the OK
 * handler checks the copies, and Aplica writes the controls back. The preview takes its pages from
 * the component once, while it is constructed, and shows them on a viewer driven by the paging
 * buttons and the zoom box. Its print button goes back to the component, which sends the job
 * itself.
 */
#include "platform/print/RDprintForms.h"

#include "platform/print/PrinterSink.h"
#include "platform/print/RDprint.h"
#include "platform/print/ReportPreview.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/UiSeam.h"

namespace vcl {

TRDprintSetup::TRDprintSetup(TComponent* owner) : TForm(owner) {
    SetName(QStringLiteral("RDprintSetup"));
    SetCaption(QStringLiteral("Configuração da Impressora"));
    SetPosition(poScreenCenter);
    SetBounds(0, 0, 360, 170);
    auto label = [this](const QString& name, const QString& caption, int top) {
        auto* l = new TLabel(this);
        l->SetName(name);
        l->SetParent(this);
        l->SetBounds(12, top + 3, 80, 17);
        l->SetCaption(caption);
        return l;
    };
    L_Impressora = label(QStringLiteral("L_Impressora"), QStringLiteral("Impressora"), 12);
    CB_Impressora = new TComboBox(this);
    CB_Impressora->SetName(QStringLiteral("CB_Impressora"));
    CB_Impressora->SetParent(this);
    CB_Impressora->SetBounds(96, 12, 248, 21);
    CB_Impressora->SetStyle(csDropDownList);
    L_Copias = label(QStringLiteral("L_Copias"), QStringLiteral("Cópias"), 42);
    E_Copias = new TEdit(this);
    E_Copias->SetName(QStringLiteral("E_Copias"));
    E_Copias->SetParent(this);
    E_Copias->SetBounds(96, 42, 50, 21);
    CK_Preview = new TCheckBox(this);
    CK_Preview->SetName(QStringLiteral("CK_Preview"));
    CK_Preview->SetParent(this);
    CK_Preview->SetBounds(96, 72, 200, 17);
    CK_Preview->SetCaption(QStringLiteral("Visualizar antes de imprimir"));
    B_OK = new TButton(this);
    B_OK->SetName(QStringLiteral("B_OK"));
    B_OK->SetParent(this);
    B_OK->SetBounds(188, 104, 75, 25);
    B_OK->SetCaption(QStringLiteral("OK"));
    B_OK->SetDefault(true);
    B_OK->SetModalResult(mrOk);
    // A bad number puts the form's modal result back to mrNone, so the dialog stays open for a
    // correction. Blanks around the number are accepted; empty text, letters, 0 and 1000 are
    // refused. Aplica parses the same text without a check of its own and relies on this one.
    B_OK->OnClick = [this](TObject*) {
        bool ok = false;
        const int n = E_Copias->Text().trimmed().toInt(&ok);
        if (!ok || n < 1 || n > 999) {
            SetModalResult(mrNone);
            MessageRequest r;
            r.text = QStringLiteral("Número de cópias inválido");
            r.kind = mtWarning;
            Ui().MessageDlg(r);
        }
    };
    B_Cancelar = new TButton(this);
    B_Cancelar->SetName(QStringLiteral("B_Cancelar"));
    B_Cancelar->SetParent(this);
    B_Cancelar->SetBounds(269, 104, 75, 25);
    B_Cancelar->SetCaption(QStringLiteral("Cancelar"));
    B_Cancelar->SetCancel(true);
    B_Cancelar->SetModalResult(mrCancel);
}

void TRDprintSetup::Carrega(const TRDprint& rd) {
    QStringList names = MappedPrinterNames();
    // A current port missing from the mapped names goes in front, so the list can show it. Without
    // this another printer would be preselected, and Aplica would store that one even if the user
    // changed nothing.
    if (!names.contains(rd.PortaComunicacao(), Qt::CaseInsensitive)) names.prepend(rd.PortaComunicacao());
    CB_Impressora->Items()->Clear();
    // The current port is in the list by now, so a match is found; if two names differ only in
    // case, the last one is selected.
    int index = 0;
    for (int i = 0; i < names.size(); ++i) {
        CB_Impressora->Items()->Add(names.at(i));
        if (names.at(i).compare(rd.PortaComunicacao(), Qt::CaseInsensitive) == 0) index = i;
    }
    CB_Impressora->SetItemIndex(index);
    E_Copias->SetText(QString::number(rd.Copias()));
    CK_Preview->SetChecked(rd.OpcoesPreview.Preview);
}

// Meant to follow a confirmed dialog. Text that is no number would parse as 0, which SetCopias
// raises to 1.
void TRDprintSetup::Aplica(TRDprint& rd) const {
    rd.SetPortaComunicacao(CB_Impressora->Text());
    rd.SetCopias(E_Copias->Text().trimmed().toInt());
    rd.OpcoesPreview.Preview = CK_Preview->Checked();
}

// ---------------------------------------------------------------- preview

TRDprintPreview::TRDprintPreview(TComponent* owner, TRDprint& rd) : TForm(owner), rd_(rd), doc_(rd.Documento()) {
    // doc_ is already built at this point, so later changes to the job do not reach the window.
    // rd_ is only a reference: the component has to outlive the preview, because the print button
    // calls it.
    SetName(QStringLiteral("RDprintPreview"));
    SetCaption(rd.OpcoesPreview.CaptionPreview);
    SetPosition(poScreenCenter);
    SetBounds(0, 0, 900, 700);
    P_Botoes = new TPanel(this);
    P_Botoes->SetName(QStringLiteral("P_Botoes"));
    P_Botoes->SetParent(this);
    P_Botoes->SetAlign(alTop);
    P_Botoes->SetHeight(34);
    P_Botoes->SetCaption(QString());
    auto button = [this](const QString& name, const QString& caption, int left) {
        auto* b = new TButton(this);
        b->SetName(name);
        b->SetParent(P_Botoes);
        b->SetBounds(left, 4, 75, 25);
        b->SetCaption(caption);
        return b;
    };
    B_Imprimir = button(QStringLiteral("B_Imprimir"), QStringLiteral("&Imprimir"), 4);
    // Ativo gives a usable button, Inativo a visible but disabled one, and Invisivel one that is
    // both disabled and hidden.
    B_Imprimir->SetEnabled(rd.OpcoesPreview.BotaoImprimir == Ativo);
    B_Imprimir->SetVisible(rd.OpcoesPreview.BotaoImprimir != Invisivel);
    // The order matters: if Envia throws, impresso_ stays false and the window stays open, so
    // Impresso() reports true only after a send that returned normally.
    B_Imprimir->OnClick = [this](TObject*) {
        rd_.Envia();
        impresso_ = true;
        Close();
    };
    B_Fechar = button(QStringLiteral("B_Fechar"), QStringLiteral("&Fechar"), 82);
    B_Fechar->SetCancel(true);
    B_Fechar->OnClick = [this](TObject*) { Close(); };
    auto paging = [this](const QString& name, const QString& caption, int left) {
        auto* b = new TSpeedButton(this);
        b->SetName(name);
        b->SetParent(P_Botoes);
        b->SetBounds(left, 4, 27, 25);
        b->SetCaption(caption);
        b->SetFlat(true);
        return b;
    };
    B_Primeira = paging(QStringLiteral("B_Primeira"), QStringLiteral("|<"), 170);
    B_Anterior = paging(QStringLiteral("B_Anterior"), QStringLiteral("<"), 198);
    B_Proxima = paging(QStringLiteral("B_Proxima"), QStringLiteral(">"), 226);
    B_Ultima = paging(QStringLiteral("B_Ultima"), QStringLiteral(">|"), 254);
    L_Pagina = new TLabel(this);
    L_Pagina->SetName(QStringLiteral("L_Pagina"));
    L_Pagina->SetParent(P_Botoes);
    L_Pagina->SetBounds(290, 9, 150, 17);
    CB_Zoom = new TComboBox(this);
    CB_Zoom->SetName(QStringLiteral("CB_Zoom"));
    CB_Zoom->SetParent(P_Botoes);
    CB_Zoom->SetBounds(450, 6, 140, 21);
    CB_Zoom->SetStyle(csDropDownList);
    // ZoomChanged depends on this order: entries 0 to 2 are named settings, and those after them
    // must be a number followed by one percent sign. A new named entry needs its own branch there.
    for (const char* item : {"Largura da Página", "Página Inteira", "Tamanho Normal", "10%", "25%", "50%", "75%", "100%",
                             "150%", "200%"})
        CB_Zoom->Items()->Add(QString::fromUtf8(item));
    Viewer = new TReportViewer(this);
    Viewer->SetName(QStringLiteral("Viewer"));
    Viewer->SetParent(this);
    Viewer->SetAlign(alClient);
    // Hooked before the document is set and rendered, so a status change raised by either step
    // already reaches the label.
    Viewer->OnStatusChange = [this](TObject*) { L_Pagina->SetCaption(Viewer->Status()); };
    B_Primeira->OnClick = [this](TObject*) { Viewer->FirstPage(); };
    B_Anterior->OnClick = [this](TObject*) { Viewer->PriorPage(); };
    B_Proxima->OnClick = [this](TObject*) { Viewer->NextPage(); };
    B_Ultima->OnClick = [this](TObject*) { Viewer->LastPage(); };
    // The viewer is handed the address of the member doc_, which lasts beyond this constructor as
    // a local document would not.
    Viewer->SetDocument(&doc_);
    // A form wider than the window showed only its left part at 100 %.
    if (rd.OpcoesPreview.Zoom > 0) {
        Viewer->SetZoomPercentage(rd.OpcoesPreview.Zoom);
        // A zoom of 75 finds "75%" at index 6. A percentage the list does not offer, such as 80,
        // still applies to the viewer but leaves the box without a selection.
        const int i = CB_Zoom->Items()->IndexOf(QString::number(rd.OpcoesPreview.Zoom) + u'%');
        CB_Zoom->SetItemIndex(i);
    } else {
        Viewer->SetZoomSetting(zsPageWidth);
        CB_Zoom->SetItemIndex(0);
    }
    // Hooked only after the opening entry is selected, so that selection cannot run ZoomChanged.
    CB_Zoom->OnChange = [this](TObject*) { ZoomChanged(); };
    Viewer->Render();
}

void TRDprintPreview::ZoomChanged() {
    const int i = CB_Zoom->ItemIndex();
    if (i == 0) Viewer->SetZoomSetting(zsPageWidth);
    else if (i == 1) Viewer->SetZoomSetting(zsWholePage);
    else if (i == 2) Viewer->SetZoomSetting(zs100Percent);
    else if (i > 2) Viewer->SetZoomPercentage(CB_Zoom->Items()->Strings(i).chopped(1).toInt());
}

TRDprintPreview::~TRDprintPreview() = default;

} // namespace vcl
