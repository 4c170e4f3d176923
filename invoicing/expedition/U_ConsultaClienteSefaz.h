// The taxpayer-status check of a load list's customers: two dialogs of one
// design ("Consulta Cliente Sefaz"). TF_FaturamentoConsultaClienteSefaz runs
// before an invoice (the load list and its children, billing status column
// SITUACAO_SEFAZ_FATURAMENTO); TF_ExpedicaoNovoConsultaClienteSefaz when a
// load list is released or sent to expedition (the load list only, by
// loading place; SITUACAO_SEFAZ_EXPEDICAO). Any screen may create one, call
// gerenciaConsultaClienteSefaz, read bloqueado, sMsg and qtdeNaoConsultado,
// and free it.
#pragma once

#include "forms/base/C_Form5.h"

namespace vcl {
class TLabel;
class TProgressBar;
class TRichEdit;
}

namespace kaldo {

class TConsultaClienteSefaz : public TF_Single_Form5 {
    VCL_CLASS(TConsultaClienteSefaz, TF_Single_Form5)
public:
    ~TConsultaClienteSefaz() override;

    vcl::TLabel* lblConsultandoRomaneio = nullptr;
    vcl::TProgressBar* barraProgressoConsulta = nullptr;
    vcl::TRichEdit* redtResultado = nullptr;

    double romaneioConsulta = 0;
    bool bloqueado = false;
    QString sMsg;
    double qtdeNaoConsultado = 0;

    // Shows the dialog (the check runs on its activation) when a category of
    // the load list's orders asks for the registry; otherwise reports
    // nothing blocked and nothing left, without showing anything.
    void gerenciaConsultaClienteSefaz(double romaneio);
    void executaConsultaSefaz();
    // The release of a load list whose customers were left unconsulted:
    // the user's right, then the user's own password.
    bool validarPedidosSemConsulta();

    void FormShow(vcl::TObject* Sender);
    void FormActivate(vcl::TObject* Sender);

protected:
    enum class Modo { Faturamento, Expedicao };
    TConsultaClienteSefaz(vcl::TComponent* owner, Modo modo);

private:
    void Linha(const QString& texto, vcl::TColor cor);
    void GravaOcorrencia(double cliente, const QString& historico, const QString& cgc, const QString& xml);
    void GravaBloqueio(double cliente);
    void GravaSituacaoPedido(double pedido, int tipoConsulta, const QString& situacao);
    Modo modo_;
};

class TF_FaturamentoConsultaClienteSefaz : public TConsultaClienteSefaz {
    VCL_CLASS(TF_FaturamentoConsultaClienteSefaz, TConsultaClienteSefaz)
public:
    explicit TF_FaturamentoConsultaClienteSefaz(vcl::TComponent* owner);
};

class TF_ExpedicaoNovoConsultaClienteSefaz : public TConsultaClienteSefaz {
    VCL_CLASS(TF_ExpedicaoNovoConsultaClienteSefaz, TConsultaClienteSefaz)
public:
    explicit TF_ExpedicaoNovoConsultaClienteSefaz(vcl::TComponent* owner);
};

} // namespace kaldo
