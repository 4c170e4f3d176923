// TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar: turns the open part of
// the editor's title into a new title with a boleto of its own: a
// complementary boleto ("C", for a title with receipts) or a substitute one
// ("S", for a title without). It proposes the new number, due date, accounts
// and value basis, creates the title through the database package, undoes
// it while it has no boleto, shows it and prints or registers its boleto.
#pragma once

#include "forms/base/C_Consult_Form5.h"
#include "platform/sys/SysUtils.h"

namespace vcl {
class TDataSet;
class TDataSource;
class TDateEdit;
class TEdit;
class TLabel;
class TQuery;
class TRadioGroup;
}

namespace kaldo {

class TF_Titulo_Receber_Novo_Detalhe;

class TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar : public TF_Consult_Form5 {
    VCL_CLASS(TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar, TF_Consult_Form5)
public:
    explicit TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar(vcl::TComponent* owner);
    ~TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar() override;

    vcl::TSpeedButton* B_Gravar = nullptr;
    vcl::TEdit* txtCliente = nullptr;
    vcl::TEdit* edtTitulo = nullptr;
    vcl::TLabel* lblContaContabil = nullptr;
    vcl::TEdit* edtContaContabil = nullptr;
    vcl::TSpeedButton* btnContaContabil = nullptr;
    vcl::TEdit* txtDescricaoContaContabil = nullptr;
    vcl::TEdit* edtEspecieCobranca = nullptr;
    vcl::TSpeedButton* btnEspecieCobranca = nullptr;
    vcl::TEdit* txtDescricaoEspecieCobranca = nullptr;
    vcl::TEdit* edtBanco = nullptr;
    vcl::TSpeedButton* btnBanco = nullptr;
    vcl::TEdit* txtDescricaoBanco = nullptr;
    vcl::TEdit* edtContaCorrente = nullptr;
    vcl::TSpeedButton* btnContaCorrente = nullptr;
    vcl::TEdit* txtDescricaoContaCorrente = nullptr;
    vcl::TDateEdit* edtDataVencimento = nullptr;
    vcl::TRadioGroup* cxRadioGroupValor = nullptr;   // "Aberto" (VA), "Atualizado" (VT)
    vcl::TEdit* txtValor = nullptr;

    vcl::TQuery* Q_NumeroTitulo = nullptr;
    vcl::TQuery* Q_LocalizaTitulo = nullptr;
    vcl::TQuery* Q_TituloReceberGerado = nullptr;
    vcl::TDataSource* DS_TituloReceberGerado = nullptr;
    vcl::TQuery* Q_VerificaBoleto = nullptr;
    vcl::TQuery* Q_ParametrosPlugBoleto = nullptr;
    vcl::TQuery* Q_Obs_Banco = nullptr;
    vcl::TQuery* Q_SolicitaPlugBoleto = nullptr;

    QString v_origem_processo = QStringLiteral("C");
    QString v_numero_titulo;
    double v_sequencial_conta_corrente = 0;
    double OldCodBanco = 0, NewCodBanco = 0;
    double mora = 0, multa = 0;
    QString FSQLPlugBoleto;

    void FormShow(vcl::TObject* Sender);
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
    void B_GravarClick(vcl::TObject* Sender);
    void b_detalheClick(vcl::TObject* Sender);
    void b_imprimeClick(vcl::TObject* Sender);
    void cxRadioGroupValorClick(vcl::TObject* Sender);
    void edtContaContabilExit(vcl::TObject* Sender);
    void edtEspecieCobrancaExit(vcl::TObject* Sender);
    void edtBancoEnter(vcl::TObject* Sender);
    void edtBancoExit(vcl::TObject* Sender);
    void edtContaCorrenteExit(vcl::TObject* Sender);
    void btnContaContabilClick(vcl::TObject* Sender);
    void btnEspecieCobrancaClick(vcl::TObject* Sender);
    void btnBancoClick(vcl::TObject* Sender);
    void btnContaCorrenteClick(vcl::TObject* Sender);

    // The number proposed after the current title's: its instalment plus
    // one, skipping numbers other titles of the company, client and kind hold.
    QString PropoeNumero();

private:
    TF_Titulo_Receber_Novo_Detalhe* Editor() const;
    vcl::TDataSet* Titulo() const;
    double Numero(const vcl::TEdit* e) const;
    bool ContaDoBanco(double banco, const QString& numero, double& conta, QString& nome, int& quantas);
    vcl::Variant Pesquisa(const char16_t* sql, int coluna, const std::function<void(vcl::TQuery&)>& prepara = {});
    // The proposal for a title's number split by Q_NumeroTitulo.
    QString NumeroSeguinte(double chave);
};

extern TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar* F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar;

} // namespace kaldo
