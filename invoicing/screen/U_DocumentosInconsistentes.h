// TF_DocumentosInconsistentes: the outgoing documents of the company's load
// lists in one state, opened from the status panels of the invoicing screen;
// "Exibir Notas" sends their load lists to the screen's search.
#pragma once

#include "forms/base/C_Consult_Form5.h"

namespace vcl {
class TDataSource;
class TQuery;
class TcxGrid;
class TcxGridDBTableView;
}

namespace kaldo {

// The optional blocks of Q_DocumentosInconsistentes, all of them.
extern const QStringList BlocosDocumentosInconsistentes;

class TF_DocumentosInconsistentes : public TF_Consult_Form5 {
    VCL_CLASS(TF_DocumentosInconsistentes, TF_Consult_Form5)
public:
    explicit TF_DocumentosInconsistentes(vcl::TComponent* owner);

    vcl::TQuery* Q_DocumentosInconsistentes = nullptr;
    vcl::TDataSource* DS_DocumentosInconsistentes = nullptr;
    vcl::TcxGrid* cxGrid1 = nullptr;
    vcl::TcxGridDBTableView* cxGrid1DBTableView1 = nullptr;

    void B_LocalizaClick(vcl::TObject* Sender);
};

} // namespace kaldo
