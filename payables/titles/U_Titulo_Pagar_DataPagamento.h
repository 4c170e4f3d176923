// TF_Titulo_Pagar_DataPagamento ("Informe a data"): the payment date asked
// by receipt layouts C and D, and the owner of the receipt queries and of the
// six receipt reports of the payable titles browse. The browse creates it
// with itself and frees it with itself; the titles of a run are the rows of
// key 0 of KALDO.CLAUSULA_IN.
//
//   layout B  ppReport1    two copies a page, amount paid (Q_Pagamento)
//   layout C  ppReport2    two copies, the payments of the date
//   layout D  ppReport3    one copy per payee, every payment of the date
//   layout E  ppReport5    as B with the due dates
//   layout F  ppRLayout_F  payment lines and remarks, copy in a sub-report
//   others    ppReport4    layout A, one receipt per title
#pragma once

#include "forms/base/C_Filter.h"

#include "platform/sys/SysUtils.h"

#include <QString>
#include <map>

namespace vcl {
class TDataSet;
class TDateEdit;
class TLabel;
class TQuery;
class TReport;
class TReportBand;
class TReportImage;
class TReportLabel;
class TReportMemo;
}

namespace kaldo {

class TExtenso;

class TF_Titulo_Pagar_DataPagamento : public TFilter {
    VCL_CLASS(TF_Titulo_Pagar_DataPagamento, TFilter)
public:
    explicit TF_Titulo_Pagar_DataPagamento(vcl::TComponent* owner);

    vcl::TLabel* Label1 = nullptr;
    vcl::TDateEdit* data_pagamento = nullptr;
    TExtenso* Extenso1 = nullptr;
    double v_valor_titulo = 0;
    QString v_lista_valor_liquidado;

    vcl::TQuery* Q_Empresa_Report = nullptr;
    vcl::TQuery* Q_Firma = nullptr;
    vcl::TQuery* Q_Recibo = nullptr;
    vcl::TQuery* Q_Pagamento = nullptr;
    vcl::TQuery* Q_FormaPagamento = nullptr;
    vcl::TQuery* Q_HistoricoPagamento = nullptr;
    vcl::TQuery* Q_Recibo_layoutA = nullptr;
    vcl::TQuery* Q_DataProposta = nullptr;

    // Built on first use.
    vcl::TReport* ppReport1 = nullptr;
    vcl::TReport* ppReport2 = nullptr;
    vcl::TReport* ppReport3 = nullptr;
    vcl::TReport* ppReport4 = nullptr;
    vcl::TReport* ppReport5 = nullptr;
    vcl::TReport* ppRLayout_F = nullptr;

    // The texts the print handlers fill, per copy (0 first, 1 second).
    vcl::TReportLabel* ppExtenso[2] = {};
    vcl::TReportLabel* ppHistorico[2] = {};
    vcl::TReportLabel* ppValor[2][2] = {};   // [copy][value box, importance]
    vcl::TReportMemo* ppFormas[2] = {};
    vcl::TReportMemo* ppTitulosObs[2] = {};
    vcl::TReportMemo* ppObservacoes[2] = {};
    vcl::TReportLabel* ppFechamento[2] = {};

    void B_OKClick(vcl::TObject* Sender);
    void Q_ReciboBeforeOpen(vcl::TDataSet* DataSet);

    // The report of the configured layout, built; nullptr never.
    vcl::TReport* Relatorio(const QString& layout);
    static bool PedeData(const QString& layout);
    static bool PorFavorecido(const QString& layout);

    // "(" + the amount in words + ")".
    QString PorExtenso(double valor);
    // Q_Pagamento / Q_FormaPagamento / Q_HistoricoPagamento for one payee.
    void AbrePagamento(const vcl::Variant& favorecido);
    void AbreFormaPagamento(const vcl::Variant& favorecido);
    void AbreHistoricoPagamento(const vcl::Variant& favorecido);
    // The dialog's date when it lies in the accepted range, else null.
    vcl::Variant DataAceita() const;

    // Print handlers of the layouts.
    void ValoresB();   // B and E
    void ValoresC();
    void ValoresD();
    void ValoresF();

private:
    vcl::TReport* NovoRelatorio(const char* nome, double margem);
    void Logotipo(vcl::TReport* r);
    void MontaDuasVias(vcl::TReport* r, char layout);
    void MontaLayoutD();
    void MontaLayoutF();
    void MontaViaF(vcl::TReportBand* b, int via);
    void MontaLayoutA();
    // Fills the memos and labels of C (limited to 4) or D (no limit).
    void Historico(int limite);
    // The texts above, per report: the public ones are those of the report
    // Relatorio returned last.
    struct Elementos {
        vcl::TReportLabel* extenso[2] = {};
        vcl::TReportLabel* historico[2] = {};
        vcl::TReportLabel* valor[2][2] = {};
        vcl::TReportMemo* formas[2] = {};
        vcl::TReportMemo* titulosObs[2] = {};
        vcl::TReportMemo* observacoes[2] = {};
        vcl::TReportLabel* fechamento[2] = {};
        void Tira(const TF_Titulo_Pagar_DataPagamento* f);
        void Poe(TF_Titulo_Pagar_DataPagamento* f) const;
    };
    std::map<vcl::TReport*, Elementos> elementos_;
    bool listouFormasD_ = false;
};

extern TF_Titulo_Pagar_DataPagamento* F_Titulo_Pagar_DataPagamento;

} // namespace kaldo
