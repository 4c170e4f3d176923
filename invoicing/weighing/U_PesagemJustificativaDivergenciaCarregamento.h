// TF_PesagemJustificativaDivergenciaCarregamento: the justification of a
// weight divergence. A load-weight divergence ('P') is stored on every load
// list of the weighing and mailed to the releasing user's superiors; a tare
// divergence ('T') only hands the text back.
#pragma once

#include "forms/base/C_Form5.h"

#include <QStringList>

namespace vcl {
class TLabel;
class TMemo;
class TPanel;
}

namespace kaldo {

struct TDadosJustificativa {
    double codigoEmpresa = 0;
    QChar tipo = u'P';
    double idPesagem = 0;
    double pesagem1 = 0;
    double pesagem2 = 0;
    double diferenca = 0;
    double limiteMenor = 0;
    double limiteMaior = 0;
    QString romaneio;
    vcl::TDateTime ultimaPesagem = 0;
    QString placa;
    QString strMensagem;
    QString usuario;
    QString strJustificativa;
};

// The notice of a divergence, as the database's number-to-text conversion
// writes its figures ("999999D999": blank-padded, decimal comma).
QString CorpoAvisoDivergencia(const TDadosJustificativa& dados, vcl::TDateTime dataServidor);
QString AssuntoAvisoDivergencia(const TDadosJustificativa& dados);
// Oracle's to_char(valor, mascara) for masks of 9s with an optional "D".
QString ToCharNumero(double valor, const QString& mascara);

class TF_PesagemJustificativaDivergenciaCarregamento : public TF_Single_Form5 {
    VCL_CLASS(TF_PesagemJustificativaDivergenciaCarregamento, TF_Single_Form5)
public:
    explicit TF_PesagemJustificativaDivergenciaCarregamento(vcl::TComponent* owner);
    ~TF_PesagemJustificativaDivergenciaCarregamento() override;

    vcl::TSpeedButton* B_Gravar = nullptr;
    vcl::TPanel* pnlMensagem = nullptr;
    vcl::TPanel* pnlTitulos = nullptr;
    vcl::TPanel* pnlValores = nullptr;
    vcl::TPanel* titulos[5] = {};
    vcl::TPanel* valores[5] = {};
    vcl::TLabel* lblJustifique = nullptr;
    vcl::TMemo* mmJustificativa = nullptr;

    TDadosJustificativa dadosJustificativa;

    void FormShow(vcl::TObject* Sender);
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
    void FormResize(vcl::TObject* Sender);
    void B_GravarClick(vcl::TObject* Sender);

private:
    void EnviaAviso();
};

extern TF_PesagemJustificativaDivergenciaCarregamento* F_PesagemJustificativaDivergenciaCarregamento;

} // namespace kaldo
