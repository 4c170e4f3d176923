// TF_Rel_Nota_Avulsa_Certificado_Inspecao ("Parâmetros de Impressão do
// Certificado / Guia"): collects what the sanitary certificate or the transit
// guide of one stand-alone invoice needs, sets the dot-matrix page for the
// configured layout, opens the job, hands itself to that layout through the
// export table and closes the job. The layouts print through its members.
#pragma once

#include "forms/base/C_Print_Form.h"

#include <QString>

namespace vcl {
class TLabel;
class TMemo;
class TNumEdit;
class TQuery;
class TRadioGroup;
class TRDprint;
class TEdit;
class TTimeEdit;
} // namespace vcl

namespace kaldo {

class TTabelaExportacoes;

// The stand-alone invoice the screen prints: set by the opener, else read from
// the stand-alone invoice screen when the application holds one.
struct TNotaAvulsaAtual {
    double SequencialNotaSaida = 0;   // the invoice key
    double NotaSaida = 0;             // the printed number
    double CodigoEmpresa = 0;
    QString NomeEmpresa;              // the company's legal name
    QString Cidade;                   // "town - state"
};

class TF_Rel_Nota_Avulsa_Certificado_Inspecao : public TF_Print_Form {
    VCL_CLASS(TF_Rel_Nota_Avulsa_Certificado_Inspecao, TF_Print_Form)
public:
    explicit TF_Rel_Nota_Avulsa_Certificado_Inspecao(vcl::TComponent* owner);
    ~TF_Rel_Nota_Avulsa_Certificado_Inspecao() override;

    vcl::TQuery* Q_Relatorio = nullptr;
    vcl::TLabel* Label1 = nullptr;
    vcl::TEdit* edSerie = nullptr;
    vcl::TLabel* Label2 = nullptr;
    vcl::TEdit* edGrau1 = nullptr;
    vcl::TEdit* edGrau2 = nullptr;
    vcl::TLabel* Label3 = nullptr;
    vcl::TNumEdit* edVias = nullptr;
    vcl::TLabel* Label4 = nullptr;
    vcl::TMemo* Memo1 = nullptr;
    vcl::TQuery* Q_Verifica_Imprime_Dados = nullptr;
    vcl::TRDprint* RDprint1 = nullptr;
    vcl::TLabel* Label5 = nullptr;
    vcl::TEdit* edMeioTransporte = nullptr;
    vcl::TLabel* Label6 = nullptr;
    vcl::TEdit* edPlaca = nullptr;
    vcl::TLabel* Label7 = nullptr;
    vcl::TEdit* edNumeroLacre = nullptr;
    vcl::TRadioGroup* rgTipoDocumento = nullptr;
    vcl::TLabel* Label8 = nullptr;
    vcl::TTimeEdit* AdrockDateTimeEdit3 = nullptr;
    vcl::TQuery* Q_Parametro_Impressao = nullptr;
    vcl::TQuery* Q_RelatorioGaspol = nullptr;
    vcl::TLabel* LblSIF = nullptr;
    vcl::TEdit* EdtSif = nullptr;
    vcl::TLabel* Label9 = nullptr;
    vcl::TEdit* edtEstabelecimentoOrigem = nullptr;

    // Shared with the layouts.
    double Total_Quantidade = 0;
    double Total_Peso = 0;
    double Total_Formulario_Qtde = 0;
    double Total_Formulario_Peso = 0;
    QString Consignatario_Ini;
    QString Consignatario_Fim;
    QString Destino_Ini;
    QString Destino_Fim;
    bool ImprimeDiversos = false;
    bool ChecouDiversos = false;
    int layout_comestivel = 0;
    int LinIni = 0;
    int Lin = 0;
    int Col = 0;

    void FormShow(vcl::TObject* Sender);
    void B_VisualizaClick(vcl::TObject* Sender);
    // True when the layout ran; false when its message was shown.
    bool ImprimeCertificadoSanitario();
    bool ImprimeGuiaTransito();
    void VerificaDiversos();
    QString RemoveChar(const QString& Line);
    int VerificaProdutoComestivelNaoComestivel();
    // Page-end blocks of the compact layouts.
    void ImprimeTotaisCertificadoSanitario();
    void ImprimeTotaisGuiaTransitoGaspol();
    void ImprimeTotaisGuiaTransitoHaldrapin();
    // The Krepidon forms' page-end block (both print the same items).
    void ImprimeTotaisCertificadoSanitarioKrepidon();
    void ImprimeTotaisGuiaTransitoKrepidon();

    // The opener's invoice (the centre's row); without it the stand-alone
    // invoice screen's current row is read.
    void DefineNotaAtual(const TNotaAvulsaAtual& nota);
    // The invoice being printed; false when there is none.
    bool NotaAtual(TNotaAvulsaAtual& nota) const;
    // The issuing company's legal name and "town - state" (the blocks' D items).
    QString NomeEmpresaEmissora() const;
    QString CidadeEmissora() const;
    // IMPRIME_DADOS_CERTIFICADO equals 1 (zero without a parameter row).
    bool ImprimeDadosEmpresa() const;

    // The export table the dispatch uses (the library's own unless a test
    // gives another).
    const TTabelaExportacoes* Tabela = nullptr;

private:
    void AplicaGeometriaGuia(const QString& nome);
    void AplicaGeometriaCertificado(const QString& nome);
    bool Despacha(const QString& coluna, const QString& mensagem);
    void ImprimeBlocoKrepidon();

    TNotaAvulsaAtual nota_;
    bool notaDefinida_ = false;
};

extern TF_Rel_Nota_Avulsa_Certificado_Inspecao* F_Rel_Nota_Avulsa_Certificado_Inspecao;

// "S.I.F. " and the plant's number of a layout, as the installation stores it.
QString TextoSifPlanta(const QString& layout);
inline const QString kChaveLeiautesCertificados = QStringLiteral("Software\\Kaldo\\Leiautes\\Certificados");

} // namespace kaldo
