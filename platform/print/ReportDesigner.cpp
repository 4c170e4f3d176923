// The template designer: lists, property grid and preview over a template copy.
#include "platform/print/ReportDesigner.h"

#include "platform/print/Report.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace vcl {

namespace {

// Builds the designer form in code and keeps its controls in step with template_, the working copy
// of the template. Data reaches the controls through FillBands, FillComponents, ShowBand and
// ShowComponent, and comes back on each change through BandEdited and ComponentEdited, which write
// the fields into the selected band or component. The flag filling_ separates the two directions,
// since loading a field would otherwise count as an edit. The selection is held by the two list
// boxes alone, so methods that add or remove something refill the lists first and then select and
// show the result.
const TTemplateBandKind kBandKinds[] = {TTemplateBandKind::Title,       TTemplateBandKind::PageHeader,
                                        TTemplateBandKind::GroupHeader, TTemplateBandKind::Detail,
                                        TTemplateBandKind::SubReport,   TTemplateBandKind::GroupFooter,
                                        TTemplateBandKind::Summary,     TTemplateBandKind::PageFooter};
const TTemplateKind kKinds[] = {TTemplateKind::Label,     TTemplateKind::DataField,  TTemplateKind::Memo,
                                TTemplateKind::Line,      TTemplateKind::Rectangle,  TTemplateKind::Image,
                                TTemplateKind::PageNumber, TTemplateKind::PageCount, TTemplateKind::Date};
const TTextAlign kAligns[] = {TTextAlign::Left, TTextAlign::Center, TTextAlign::Right, TTextAlign::Justify};

// ShowComponent uses this for the font size too, so the text carries no unit.
QString Mm(double v) { return FloatToStr(v); }

// One line of the band list. With pipeline "VENDAS" and field "CLIENTE" the line ends in " VENDAS
// (CLIENTE)"; an empty part is left out together with its space or brackets.
QString BandLine(const TTemplateBand& b) {
    QString s = TemplateBandKindName(b.Kind);
    if (!b.Pipeline.isEmpty()) s += QStringLiteral(" ") + b.Pipeline;
    if (!b.Field.isEmpty()) s += QStringLiteral(" (") + b.Field + QStringLiteral(")");
    return s;
}

} // namespace

TReportDesigner::TReportDesigner(TComponent* owner) : TForm(owner) {
    SetName(QStringLiteral("ReportDesigner"));
    SetCaption(QStringLiteral("Gerador de Relatórios"));
    SetClientWidth(780);
    SetClientHeight(520);

    P_Ferramentas = Make<TPanel>(this, this, QStringLiteral("P_Ferramentas"));
    P_Ferramentas->SetAlign(alTop);
    P_Ferramentas->SetHeight(36);
    P_Ferramentas->SetCaption(QString());
    CB_TipoBanda = Make<TComboBox>(this, P_Ferramentas, QStringLiteral("CB_TipoBanda"), {6, 7, 110, 21});
    CB_TipoBanda->SetStyle(csDropDownList);
    // Items follow the order of kBandKinds, because AddBand uses the item index as the array
    // index. Index 3, selected below, is therefore Detail. CB_TipoComponente and kKinds are tied
    // in the same way.
    for (TTemplateBandKind k : kBandKinds) CB_TipoBanda->Items()->Add(TemplateBandKindName(k));
    CB_TipoBanda->SetItemIndex(3);
    B_NovaBanda = Make<TButton>(this, P_Ferramentas, QStringLiteral("B_NovaBanda"), {120, 5, 80, 25});
    B_NovaBanda->SetCaption(QStringLiteral("Nova Banda"));
    B_RemoveBanda = Make<TButton>(this, P_Ferramentas, QStringLiteral("B_RemoveBanda"), {204, 5, 90, 25});
    B_RemoveBanda->SetCaption(QStringLiteral("Remove Banda"));
    CB_TipoComponente = Make<TComboBox>(this, P_Ferramentas, QStringLiteral("CB_TipoComponente"), {300, 7, 100, 21});
    CB_TipoComponente->SetStyle(csDropDownList);
    for (TTemplateKind k : kKinds) CB_TipoComponente->Items()->Add(TemplateKindName(k));
    CB_TipoComponente->SetItemIndex(0);
    B_NovoComponente = Make<TButton>(this, P_Ferramentas, QStringLiteral("B_NovoComponente"), {404, 5, 60, 25});
    B_NovoComponente->SetCaption(QStringLiteral("Novo"));
    B_RemoveComponente = Make<TButton>(this, P_Ferramentas, QStringLiteral("B_RemoveComponente"), {468, 5, 60, 25});
    B_RemoveComponente->SetCaption(QStringLiteral("Remove"));
    B_DuplicaComponente = Make<TButton>(this, P_Ferramentas, QStringLiteral("B_DuplicaComponente"), {532, 5, 60, 25});
    B_DuplicaComponente->SetCaption(QStringLiteral("Duplica"));
    B_Visualiza = Make<TButton>(this, P_Ferramentas, QStringLiteral("B_Visualiza"), {614, 5, 78, 25});
    B_Visualiza->SetCaption(QStringLiteral("&Visualiza"));
    B_Fecha = Make<TButton>(this, P_Ferramentas, QStringLiteral("B_Fecha"), {696, 5, 78, 25});
    B_Fecha->SetCaption(QStringLiteral("&Fecha"));

    GB_Bandas = Make<TGroupBox>(this, this, QStringLiteral("GB_Bandas"), {6, 42, 240, 472});
    GB_Bandas->SetCaption(QStringLiteral("Bandas"));
    LB_Bandas = Make<TListBox>(this, GB_Bandas, QStringLiteral("LB_Bandas"), {8, 20, 224, 340});
    L_AlturaBanda = Make<TLabel>(this, GB_Bandas, QStringLiteral("L_AlturaBanda"), {8, 372, 70, 13});
    L_AlturaBanda->SetCaption(QStringLiteral("Altura (mm)"));
    E_AlturaBanda = Make<TEdit>(this, GB_Bandas, QStringLiteral("E_AlturaBanda"), {90, 368, 142, 21});
    L_PipelineBanda = Make<TLabel>(this, GB_Bandas, QStringLiteral("L_PipelineBanda"), {8, 402, 70, 13});
    L_PipelineBanda->SetCaption(QStringLiteral("Pipeline"));
    E_PipelineBanda = Make<TEdit>(this, GB_Bandas, QStringLiteral("E_PipelineBanda"), {90, 398, 142, 21});
    L_CampoBanda = Make<TLabel>(this, GB_Bandas, QStringLiteral("L_CampoBanda"), {8, 432, 70, 13});
    L_CampoBanda->SetCaption(QStringLiteral("Campo"));
    E_CampoBanda = Make<TEdit>(this, GB_Bandas, QStringLiteral("E_CampoBanda"), {90, 428, 142, 21});

    GB_Componentes = Make<TGroupBox>(this, this, QStringLiteral("GB_Componentes"), {252, 42, 240, 472});
    GB_Componentes->SetCaption(QStringLiteral("Componentes"));
    LB_Componentes = Make<TListBox>(this, GB_Componentes, QStringLiteral("LB_Componentes"), {8, 20, 224, 444});

    GB_Propriedades = Make<TGroupBox>(this, this, QStringLiteral("GB_Propriedades"), {498, 42, 276, 472});
    GB_Propriedades->SetCaption(QStringLiteral("Propriedades"));
    int y = 20;
    // Adds a label and edit pair at the current y and moves y down by 28. It captures y by
    // reference, so the calls below must stay in display order: eleven rows from 20 leave y at 328
    // for the check box, and the alignment combo lands at 356.
    auto row = [&](const QString& name, const QString& caption) {
        auto* l = Make<TLabel>(this, GB_Propriedades, QStringLiteral("L_") + name, {8, y + 4, 92, 13});
        l->SetCaption(caption);
        auto* e = Make<TEdit>(this, GB_Propriedades, QStringLiteral("E_") + name, {104, y, 164, 21});
        y += 28;
        return e;
    };
    E_Nome = row(QStringLiteral("Nome"), QStringLiteral("Nome"));
    E_Esquerda = row(QStringLiteral("Esquerda"), QStringLiteral("Esquerda (mm)"));
    E_Topo = row(QStringLiteral("Topo"), QStringLiteral("Topo (mm)"));
    E_Largura = row(QStringLiteral("Largura"), QStringLiteral("Largura (mm)"));
    E_Altura = row(QStringLiteral("Altura"), QStringLiteral("Altura (mm)"));
    E_Texto = row(QStringLiteral("Texto"), QStringLiteral("Texto"));
    E_Pipeline = row(QStringLiteral("Pipeline"), QStringLiteral("Pipeline"));
    E_Campo = row(QStringLiteral("Campo"), QStringLiteral("Campo"));
    E_Mascara = row(QStringLiteral("Mascara"), QStringLiteral("Máscara"));
    E_Fonte = row(QStringLiteral("Fonte"), QStringLiteral("Fonte"));
    E_TamanhoFonte = row(QStringLiteral("TamanhoFonte"), QStringLiteral("Tamanho"));
    CK_Negrito = Make<TCheckBox>(this, GB_Propriedades, QStringLiteral("CK_Negrito"), {104, y, 164, 17});
    CK_Negrito->SetCaption(QStringLiteral("Negrito"));
    y += 28;
    auto* la = Make<TLabel>(this, GB_Propriedades, QStringLiteral("L_Alinhamento"), {8, y + 4, 92, 13});
    la->SetCaption(QStringLiteral("Alinhamento"));
    CB_Alinhamento = Make<TComboBox>(this, GB_Propriedades, QStringLiteral("CB_Alinhamento"), {104, y, 164, 21});
    CB_Alinhamento->SetStyle(csDropDownList);
    // The position in this list is the alignment's index: ComponentEdited looks it up in kAligns,
    // and ShowComponent selects by the enum value. The captions, kAligns and the enum must keep
    // one order.
    for (const char* a : {"esquerda", "centro", "direita", "justificado"}) CB_Alinhamento->Items()->Add(QString::fromLatin1(a));

    // A new band brings a new component list, so both the list with its property grid and the band
    // fields are reloaded.
    LB_Bandas->OnClick = [this](TObject*) {
        FillComponents();
        ShowBand();
    };
    LB_Componentes->OnClick = [this](TObject*) { ShowComponent(); };
    // These handlers also run when the code sets a text, which is why ShowBand and ShowComponent
    // raise filling_ around their work.
    for (TEdit* e : {E_AlturaBanda, E_PipelineBanda, E_CampoBanda}) e->OnChange = [this](TObject*) { BandEdited(); };
    for (TEdit* e : {E_Nome, E_Esquerda, E_Topo, E_Largura, E_Altura, E_Texto, E_Pipeline, E_Campo, E_Mascara, E_Fonte,
                     E_TamanhoFonte})
        e->OnChange = [this](TObject*) { ComponentEdited(); };
    CK_Negrito->OnClick = [this](TObject*) { ComponentEdited(); };
    CB_Alinhamento->OnChange = [this](TObject*) { ComponentEdited(); };
    B_NovaBanda->OnClick = [this](TObject*) { AddBand(); };
    B_RemoveBanda->OnClick = [this](TObject*) { RemoveBand(); };
    B_NovoComponente->OnClick = [this](TObject*) { AddComponent(); };
    B_RemoveComponente->OnClick = [this](TObject*) { RemoveComponent(); };
    B_DuplicaComponente->OnClick = [this](TObject*) { DuplicateComponent(); };
    B_Visualiza->OnClick = [this](TObject*) { PreviewTemplate(); };
    B_Fecha->OnClick = [this](TObject*) { Close(); };
    // With no OnDesignerClose set, canClose keeps the value it came in with.
    OnCloseQuery = [this](TObject*, bool& canClose) {
        if (OnDesignerClose) OnDesignerClose(this, canClose);
    };
    // The template is still empty here, so this leaves both lists empty and the fields blank until
    // SetTemplate is called.
    FillBands();
}

// Copies the template, so edits do not reach the caller's object. The refill loads the fields
// under filling_, so it does not set modified_ again.
void TReportDesigner::SetTemplate(const TReportTemplate& t) {
    template_ = t;
    modified_ = false;
    FillBands();
}

// The list's index is checked against template_ as well, because the two differ for a moment while
// bands are added, removed or replaced and the list is not yet refilled.
int TReportDesigner::BandIndex() const {
    const int i = LB_Bandas->ItemIndex();
    return i >= 0 && i < static_cast<int>(template_.Bands.size()) ? i : -1;
}

// Gives -1 when no band is selected, even if the component list still has a selected line.
int TReportDesigner::ComponentIndex() const {
    const int b = BandIndex();
    const int i = LB_Componentes->ItemIndex();
    return b >= 0 && i >= 0 && i < static_cast<int>(template_.Bands[static_cast<size_t>(b)].Components.size()) ? i : -1;
}

// The pointer goes straight into template_.Bands. Adding or removing a band can invalidate it, so
// fetch it again after such a change.
TTemplateBand* TReportDesigner::CurrentBand() {
    const int b = BandIndex();
    return b < 0 ? nullptr : &template_.Bands[static_cast<size_t>(b)];
}

// A valid ComponentIndex implies a valid band, so CurrentBand() needs no null check here. The
// pointer is good only until that band's Components changes.
TTemplateComponent* TReportDesigner::CurrentComponent() {
    const int c = ComponentIndex();
    return c < 0 ? nullptr : &CurrentBand()->Components[static_cast<size_t>(c)];
}

void TReportDesigner::FillBands() {
    // Clearing the list loses the selection, so the position is read first. It is a position and
    // not a band: with three bands, removing index 1 selects the one that moved up into 1, while
    // removing index 2 leaves it out of range and selects 0.
    const int keep = LB_Bandas->ItemIndex();
    LB_Bandas->Clear();
    for (const TTemplateBand& b : template_.Bands) LB_Bandas->Items()->Add(BandLine(b));
    if (LB_Bandas->Count() > 0) LB_Bandas->SetItemIndex(keep >= 0 && keep < LB_Bandas->Count() ? keep : 0);
    FillComponents();
    ShowBand();
}

void TReportDesigner::FillComponents() {
    const int keep = LB_Componentes->ItemIndex();
    LB_Componentes->Clear();
    if (TTemplateBand* b = CurrentBand())
        for (const TTemplateComponent& c : b->Components)
            LB_Componentes->Items()->Add(c.Name + QStringLiteral(" (") + TemplateKindName(c.Kind) + QStringLiteral(")"));
    if (LB_Componentes->Count() > 0)
        LB_Componentes->SetItemIndex(keep >= 0 && keep < LB_Componentes->Count() ? keep : 0);
    // Called for an empty list too, so that the grid is blanked and does not go on showing a
    // component of another band.
    ShowComponent();
}

void TReportDesigner::ShowBand() {
    // Without this flag the first SetText would run BandEdited, which reads all three fields and
    // would store the old band's pipeline and field in the newly selected band.
    filling_ = true;
    const TTemplateBand* b = CurrentBand();
    E_AlturaBanda->SetText(b ? Mm(b->Height) : QString());
    E_PipelineBanda->SetText(b ? b->Pipeline : QString());
    E_CampoBanda->SetText(b ? b->Field : QString());
    filling_ = false;
}

void TReportDesigner::ShowComponent() {
    filling_ = true;
    const TTemplateComponent* c = CurrentComponent();
    // A default component stands in when nothing is selected, so the plain text fields need no
    // null test. The name, numbers, font name and alignment are blanked explicitly, so that its
    // default values are not shown as if they were real.
    const TTemplateComponent none;
    const TTemplateComponent& v = c ? *c : none;
    E_Nome->SetText(c ? v.Name : QString());
    E_Esquerda->SetText(c ? Mm(v.Left) : QString());
    E_Topo->SetText(c ? Mm(v.Top) : QString());
    E_Largura->SetText(c ? Mm(v.Width) : QString());
    E_Altura->SetText(c ? Mm(v.Height) : QString());
    E_Texto->SetText(v.Text);
    E_Pipeline->SetText(v.Pipeline);
    E_Campo->SetText(v.Field);
    E_Mascara->SetText(v.Mask);
    E_Fonte->SetText(c ? v.Font.Name : QString());
    E_TamanhoFonte->SetText(c ? Mm(v.Font.Size) : QString());
    CK_Negrito->SetChecked(v.Font.Bold);
    // Index -1 leaves the combo without a selection, which ComponentEdited takes as "keep the
    // alignment".
    CB_Alinhamento->SetItemIndex(c ? static_cast<int>(v.Alignment) : -1);
    filling_ = false;
}

// Runs on each keystroke, so half-typed input is normal: a height that does not parse or is
// negative leaves the stored one as it was, while pipeline and field are taken as typed, trimmed.
void TReportDesigner::BandEdited() {
    TTemplateBand* b = CurrentBand();
    if (filling_ || !b) return;
    double h;
    if (TryStrToFloat(E_AlturaBanda->Text(), h) && h >= 0) b->Height = h;
    b->Pipeline = E_PipelineBanda->Text().trimmed();
    b->Field = E_CampoBanda->Text().trimmed();
    modified_ = true;
    // Rewriting a line of the list drops its selection: keep it.
    const int keep = BandIndex();
    LB_Bandas->Items()->SetStrings(keep, BandLine(*b));
    LB_Bandas->SetItemIndex(keep);
}

void TReportDesigner::ComponentEdited() {
    TTemplateComponent* c = CurrentComponent();
    if (filling_ || !c) return;
    // Leaves the target untouched when the text is empty, not a number or negative, so clearing a
    // field before typing a new value does not reset the component to zero.
    auto number = [](TEdit* e, double& out) {
        double v;
        if (TryStrToFloat(e->Text(), v) && v >= 0) out = v;
    };
    c->Name = E_Nome->Text().trimmed();
    number(E_Esquerda, c->Left);
    number(E_Topo, c->Top);
    number(E_Largura, c->Width);
    number(E_Altura, c->Height);
    // The text and the mask are stored untrimmed, since leading and trailing spaces can be part of
    // what is printed; names and data references are trimmed.
    c->Text = E_Texto->Text();
    c->Pipeline = E_Pipeline->Text().trimmed();
    c->Field = E_Campo->Text().trimmed();
    c->Mask = E_Mascara->Text();
    // An empty font name is ignored, so the component keeps its last font while the user retypes
    // the field.
    if (!E_Fonte->Text().trimmed().isEmpty()) c->Font.Name = E_Fonte->Text().trimmed();
    // Goes through a local because number() accepts anything from 0 up, while a font size must be
    // at least 1: typing 0 leaves the old size in place, and typing 12 stores 1 and then 12.
    double size = c->Font.Size;
    number(E_TamanhoFonte, size);
    if (size >= 1) c->Font.Size = size;
    c->Font.Bold = CK_Negrito->Checked();
    const int a = CB_Alinhamento->ItemIndex();
    if (a >= 0 && a < 4) c->Alignment = kAligns[a];
    modified_ = true;
    const int keep = ComponentIndex();
    LB_Componentes->Items()->SetStrings(keep, c->Name + QStringLiteral(" (") + TemplateKindName(c->Kind) + QStringLiteral(")"));
    LB_Componentes->SetItemIndex(keep);
}

// Tries base1, base2 and so on until no component in any band has the name, ignoring case. With
// "Label1" and "label3" present, base "Label" gives "Label2", so numbers freed by a removal are
// used again.
QString TReportDesigner::UniqueName(const QString& base) const {
    for (int n = 1;; ++n) {
        const QString name = base + QString::number(n);
        bool used = false;
        for (const TTemplateBand& b : template_.Bands)
            for (const TTemplateComponent& c : b.Components) used = used || c.Name.compare(name, Qt::CaseInsensitive) == 0;
        if (!used) return name;
    }
}

void TReportDesigner::AddBand() {
    const int k = CB_TipoBanda->ItemIndex();
    if (k < 0) return;
    TTemplateBand b;
    b.Kind = kBandKinds[k];
    template_.Bands.push_back(b);
    modified_ = true;
    FillBands();
    // FillBands has put the selection back on the old position. The new band is at the end, so it
    // is selected here, and its components and fields are then loaded explicitly.
    LB_Bandas->SetItemIndex(LB_Bandas->Count() - 1);
    FillComponents();
    ShowBand();
}

void TReportDesigner::RemoveBand() {
    const int b = BandIndex();
    if (b < 0) return;
    template_.Bands.erase(template_.Bands.begin() + b);
    modified_ = true;
    // The refill also picks the next selection; with no band left, the component list and both
    // sets of fields end up empty.
    FillBands();
}

void TReportDesigner::AddComponent() {
    TTemplateBand* b = CurrentBand();
    const int k = CB_TipoComponente->ItemIndex();
    if (!b || k < 0) return;
    TTemplateComponent c;
    c.Kind = kKinds[k];
    c.Name = UniqueName(TemplateKindName(c.Kind));
    // Labels and memos start with their own name as text, and data fields and images with a
    // placeholder field name, so a new component has some content to edit.
    if (c.Kind == TTemplateKind::Label || c.Kind == TTemplateKind::Memo) c.Text = c.Name;
    if (c.Kind == TTemplateKind::DataField || c.Kind == TTemplateKind::Image) c.Field = QStringLiteral("CAMPO");
    b->Components.push_back(c);
    modified_ = true;
    FillComponents();
    // Only the Components of the band grew, so the band selection still holds and just the
    // component list needs a new one.
    LB_Componentes->SetItemIndex(LB_Componentes->Count() - 1);
    ShowComponent();
}

void TReportDesigner::RemoveComponent() {
    TTemplateBand* b = CurrentBand();
    const int c = ComponentIndex();
    if (!b || c < 0) return;
    b->Components.erase(b->Components.begin() + c);
    modified_ = true;
    FillComponents();
}

void TReportDesigner::DuplicateComponent() {
    TTemplateBand* b = CurrentBand();
    const TTemplateComponent* c = CurrentComponent();
    if (!b || !c) return;
    // The copy must be made before push_back: c points into the same vector, which may move its
    // storage when it grows.
    TTemplateComponent copy = *c;
    // The name is numbered from the kind, not from the copied name, so duplicating a renamed label
    // gives "LabelN" style names again.
    copy.Name = UniqueName(TemplateKindName(copy.Kind));
    copy.Top += copy.Height;   // just below, so both can be told apart
    b->Components.push_back(copy);
    modified_ = true;
    FillComponents();
    LB_Componentes->SetItemIndex(LB_Componentes->Count() - 1);
    ShowComponent();
}

// Builds a fresh report from the working copy each time, so the preview shows edits the caller has
// not yet taken over. It leaves modified_ alone.
void TReportDesigner::PreviewTemplate() {
    TReport report(nullptr);
    BuildReportFromTemplate(template_, report, Binding);
    report.SetTitle(Caption());
    report.Preview();
}

} // namespace vcl
