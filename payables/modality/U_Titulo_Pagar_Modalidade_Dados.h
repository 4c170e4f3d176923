// The payments of one payable title as the title detail keeps them: the
// cached-update query Q_Titulo_Modalidade (DS_Titulo_Modalidade,
// Upd_Titulo_Modalidade) that the payment-modality screen edits as its
// MainTable, its new-row defaults and the checks before a row is stored.
//
// Only what the modality screen reads of the detail lives here: the row with
// its read-only additions (the supplier's account where the row has none, the
// bank names and layout, the GPS code, the digitable-line blocks), the
// defaults of a new row, the paying bank required and the field grid written
// back before the post. The detail's own tab (its grid, totals and the full
// per-bank checks) takes this holder over when it is built.
#pragma once

#include "platform/sys/Classes.h"

#include <QString>

namespace vcl {
class TDataSet;
class TDataSource;
class TQuery;
class TUpdateSQL;
}

namespace kaldo {

class TModalidadesTitulo : public vcl::TComponent {
    VCL_CLASS(TModalidadesTitulo, vcl::TComponent)
public:
    explicit TModalidadesTitulo(vcl::TComponent* owner);
    ~TModalidadesTitulo() override;

    vcl::TQuery* Q_Titulo_Modalidade = nullptr;
    vcl::TUpdateSQL* Upd_Titulo_Modalidade = nullptr;
    vcl::TDataSource* DS_Titulo_Modalidade = nullptr;
    vcl::TQuery* Q_Total_Modalidade = nullptr;

    // 1 when the title belongs to a closed incoming invoice: the payments are
    // then only shown.
    int v_nota_entrada_fechado = 0;

    // (Re)opens the payments and their total for the browse's current title.
    void Abre();

    void Q_Titulo_ModalidadeAfterInsert(vcl::TDataSet* DataSet);
    void Q_Titulo_ModalidadeBeforePost(vcl::TDataSet* DataSet);

private:
    double sequencial_ = 0;
};

// The holder the payment-modality screen edits while it exists.
extern TModalidadesTitulo* F_Modalidades_Titulo;

} // namespace kaldo
