// A minimal designer of report templates (ReportTemplate.h): the list of
// bands and of the selected band's components, a property grid (position
// and size in mm, text, pipeline and field, mask, font, alignment), add,
// remove, duplicate, and a preview on the binding's data. It edits a copy of
// the template; the caller reads Template() and Modified() in its close
// handler (OnDesignerClose), which decides whether the designer may close.
#pragma once

#include "platform/print/ReportTemplate.h"
#include "platform/ui/Forms.h"

#include <functional>

namespace vcl {

class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TGroupBox;
class TLabel;
class TListBox;
class TPanel;

class TReportDesigner : public TForm {
    VCL_CLASS(TReportDesigner, TForm)
public:
    explicit TReportDesigner(TComponent* owner);

    const TReportTemplate& Template() const { return template_; }
    void SetTemplate(const TReportTemplate& t);   // clears Modified
    bool Modified() const { return modified_; }
    void SetModified(bool v) { modified_ = v; }
    // Data and logo of the preview.
    TTemplateBinding Binding;

    // Runs when the designer is asked to close; CanClose false keeps it open.
    std::function<void(TReportDesigner* sender, bool& CanClose)> OnDesignerClose;

    // The selection (-1: none).
    int BandIndex() const;
    int ComponentIndex() const;
    TTemplateBand* CurrentBand();
    TTemplateComponent* CurrentComponent();

    TPanel* P_Ferramentas;
    TComboBox* CB_TipoBanda;
    TButton* B_NovaBanda;
    TButton* B_RemoveBanda;
    TComboBox* CB_TipoComponente;
    TButton* B_NovoComponente;
    TButton* B_RemoveComponente;
    TButton* B_DuplicaComponente;
    TButton* B_Visualiza;
    TButton* B_Fecha;

    TGroupBox* GB_Bandas;
    TListBox* LB_Bandas;
    TLabel* L_AlturaBanda;
    TEdit* E_AlturaBanda;
    TLabel* L_PipelineBanda;
    TEdit* E_PipelineBanda;
    TLabel* L_CampoBanda;
    TEdit* E_CampoBanda;

    TGroupBox* GB_Componentes;
    TListBox* LB_Componentes;

    TGroupBox* GB_Propriedades;
    TEdit* E_Nome;
    TEdit* E_Esquerda;
    TEdit* E_Topo;
    TEdit* E_Largura;
    TEdit* E_Altura;
    TEdit* E_Texto;
    TEdit* E_Pipeline;
    TEdit* E_Campo;
    TEdit* E_Mascara;
    TEdit* E_Fonte;
    TEdit* E_TamanhoFonte;
    TCheckBox* CK_Negrito;
    TComboBox* CB_Alinhamento;

private:
    void FillBands();
    void FillComponents();
    void ShowBand();
    void ShowComponent();
    void BandEdited();
    void ComponentEdited();
    void AddBand();
    void RemoveBand();
    void AddComponent();
    void RemoveComponent();
    void DuplicateComponent();
    void PreviewTemplate();
    QString UniqueName(const QString& base) const;

    TReportTemplate template_;
    bool modified_ = false;
    bool filling_ = false;
};

} // namespace vcl
