// TF_ManifestoCarga: the cargo manifests of a company; the freight bill
// register creates it unshown as the holder of the manifest dataset and the
// company for the manifest dialog. TF_ManifestoCargaDetalhe: one manifest
// with the outgoing notes of its bill.
#pragma once

#include "forms/base/C_DetailGrid2.h"
#include "forms/base/C_EntryGrid2.h"

#include <vector>

namespace vcl {
class TCheckBox;
class TDataSet;
class TDataSource;
class TDBEdit;
class TDBGrid;
class TDBLookupComboBox;
class TDBMemo;
class TDBNumEdit;
class TRDprint;
class TUpdateSQL;
}

namespace kaldo {

class TF_Fretes_CTRC;

class TF_ManifestoCarga : public TF_EntryGrid2 {
    VCL_CLASS(TF_ManifestoCarga, TF_EntryGrid2)
public:
    explicit TF_ManifestoCarga(vcl::TComponent* owner);
    ~TF_ManifestoCarga() override;

    vcl::TQuery* Q_ManifestoCarga = nullptr;
    vcl::TUpdateSQL* upd_ManifestoCarga = nullptr;
    vcl::TDataSource* DS_ManifestoCarga = nullptr;
    vcl::TQuery* Q_Empresa = nullptr;
    vcl::TDataSource* DS_Empresa = nullptr;
    vcl::TDBLookupComboBox* DBLookupComboBox1 = nullptr;
    vcl::TCheckBox* cbGeradas = nullptr;
    vcl::TCheckBox* cbImpressos = nullptr;
    vcl::TCheckBox* cbCancelados = nullptr;
    vcl::TDBGrid* DBGrid1 = nullptr;
    vcl::TSpeedButton* B_Cancela = nullptr;
    vcl::TSpeedButton* B_Libera = nullptr;
    vcl::TRDprint* RDprint1 = nullptr;

    // True while the manifest is made from a freight bill.
    bool frete = false;
    // The bill number a new manifest takes (the register's current bill).
    double NumeroFrete = 0;
    // The dialog of the current action (owned by this screen), for tests.
    class TF_ManifestoCargaDetalhe* Detalhe = nullptr;

    void FormShow(vcl::TObject* Sender);
    void Atualizar();
    void B_AlteraClick(vcl::TObject* Sender);
    void B_CancelaClick(vcl::TObject* Sender);
    void B_LiberaClick(vcl::TObject* Sender);
    // The listing, then the report of the current manifest's bill; only this
    // manifest becomes "I".
    void B_PrintClick(vcl::TObject* Sender);
    void Q_ManifestoCargaAfterInsert(vcl::TDataSet* DataSet);
    void Q_ManifestoCargaBeforePost(vcl::TDataSet* DataSet);
    void Q_ManifestoCargaAfterOpen(vcl::TDataSet* DataSet);
    void Q_ManifestoCargaAfterScroll(vcl::TDataSet* DataSet);
    double Empresa() const;
};

class TF_ManifestoCargaDetalhe : public TF_DetailGrid2 {
    VCL_CLASS(TF_ManifestoCargaDetalhe, TF_DetailGrid2)
public:
    explicit TF_ManifestoCargaDetalhe(vcl::TComponent* owner);
    ~TF_ManifestoCargaDetalhe() override;

    vcl::TDBNumEdit* DBNumEdit1 = nullptr;   // manifest number
    vcl::TDBEdit* DBDateEdit1 = nullptr;
    vcl::TDBMemo* DBMemo1 = nullptr;
    vcl::TDBNumEdit* DBNumEdit2 = nullptr;   // bill number
    vcl::TSpeedButton* SpeedButton1 = nullptr;
    vcl::TSpeedButton* SpeedButton2 = nullptr;   // the bill's notes (F8)
    vcl::TSpeedButton* b_Exclui = nullptr;
    vcl::TDBGrid* DBGrid1 = nullptr;
    vcl::TQuery* Q_ManifestoCargaItem = nullptr;
    vcl::TUpdateSQL* upd_Item = nullptr;

    void FormShow(vcl::TObject* Sender);
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
    void SpeedButton1Click(vcl::TObject* Sender);
    void DBNumEdit2Exit(vcl::TObject* Sender);
    void SpeedButton2Click(vcl::TObject* Sender);
    void b_ExcluiClick(vcl::TObject* Sender);
    void AbreItens();

    // The bill's note numbers as the last look-up read them.
    QString NotasManifesto;

private:
    TF_ManifestoCarga* Manifestos() const;
    vcl::TDataSource* ds_ = nullptr;
};

// NOTAS_MANIFESTO ("1, 2,3") as the note numbers; pieces that are not whole
// numbers are left out.
std::vector<long long> NumerosNotasManifesto(const QString& lista);
// The array literal of those numbers for one bound parameter.
QString ArrayNumeros(const std::vector<long long>& numeros);

// The manifest report of a freight bill on a print component (51 by 170,
// 20 cpi bold, preview without its print button); once the job completed the
// bill's manifests become "I", or only `id_manifesto` when it is given. The
// company's city is the caller's.
void ImprimeManifesto(vcl::TRDprint& rd, double id_frete_ctrc, const QString& cidadeEmpresa, double id_manifesto = 0);

} // namespace kaldo
