// TF_DistribuicaoMarchantPeso: the by-weight variant of the carcass
// distribution: each buyer's distribution also carries a collection kind and
// each line the weight that goes to the buyer, proposed from an average of
// the product. TF_DistribuicaoMarchantDetalhePeso: its line editor.
#pragma once

#include "invoicing/distribution/U_DistribuicaoMarchant.h"

namespace vcl {
class TRadioGroup;
}

namespace kaldo {

class TF_DistribuicaoMarchantPeso;

class TF_DistribuicaoMarchantDetalhePeso : public TF_DetailGrid2 {
    VCL_CLASS(TF_DistribuicaoMarchantDetalhePeso, TF_DetailGrid2)
public:
    TF_DistribuicaoMarchantDetalhePeso(vcl::TComponent* owner, TF_DistribuicaoMarchantPeso* tela);

    TF_DistribuicaoMarchantPeso* F_DistribuicaoMarchantPeso = nullptr;
    vcl::TDBEdit *DBEdit1 = nullptr, *DBEdit2 = nullptr, *DBEdit3 = nullptr, *DBEdit4 = nullptr;
    vcl::TQuery *Q_Disponivel = nullptr, *Q_ValorUnitario = nullptr, *Q_PesoDistribuido = nullptr;

    void FormShowDetalhe(vcl::TObject* Sender);
    void DBEdit1Exit(vcl::TObject* Sender);
    void DBEdit2Exit(vcl::TObject* Sender);
    void AbreDisponivel(const QString& codigo);
};

class TF_DistribuicaoMarchantPeso : public TF_DistribuicaoMarchant {
    VCL_CLASS(TF_DistribuicaoMarchantPeso, TF_DistribuicaoMarchant)
public:
    explicit TF_DistribuicaoMarchantPeso(vcl::TComponent* owner);

    vcl::TEdit* Edit_Especie = nullptr;
    vcl::TSpeedButton* B_especie = nullptr;
    vcl::TLabel* Label_Especie = nullptr;
    vcl::TRadioGroup* cxRadioGroup1 = nullptr;
    TF_DistribuicaoMarchantDetalhePeso* F_DistribuicaoMarchantDetalhePeso = nullptr;

    void Edit_ClientePesoExit(vcl::TObject* Sender);
    void Edit_CondicaoPesoExit(vcl::TObject* Sender);
    void Edit_EspecieExit(vcl::TObject* Sender);
    void b_executaClick(vcl::TObject* Sender) override;
    void Grava() override;
    TF_DetailGrid2* Editor() const override { return F_DistribuicaoMarchantDetalhePeso; }

private:
    void MostraNumero(bool visivel);
    // Opens a look-up; the chosen code goes into the field and its exit runs.
    void Pesquisa(vcl::TEdit* campo, const QString& texto);
};

} // namespace kaldo
