// TF_NFe: the NF-e text run for the outside emitter. For a set of notes of one
// kind it writes each note's pipe-separated text (kept per note and in one
// file per run) or, for an emitter with its own page, only collects the notes.
#pragma once

#include "invoiced_notes/GeracaoNFe.h"

#include "platform/ui/Forms.h"

#include <QString>
#include <QStringList>

#include <array>

namespace vcl {
class TLabel;
class TProgressBar;
class TQuery;
class TReport;
class TReportBand;
class TReportBody;
class TReportGroup;
class TReportImage;
}

namespace kaldo {

// One row per note: key, number, series, recipient.
using TMnota = std::array<std::array<QString, 4>, 200>;

class TF_NFe : public vcl::TForm {
    VCL_CLASS(TF_NFe, vcl::TForm)
public:
    explicit TF_NFe(vcl::TComponent* owner);
    ~TF_NFe() override;

    vcl::TLabel* lblBuscandoNFs = nullptr;
    vcl::TLabel* lblMontandoNFe = nullptr;
    vcl::TLabel* lblGravandoNFe = nullptr;
    vcl::TProgressBar* GaugeProgressao = nullptr;
    vcl::TQuery* Q_NF = nullptr;
    vcl::TQuery* Q_NFItem = nullptr;
    vcl::TQuery* Q_infCpl = nullptr;
    vcl::TQuery* Q_Titulo = nullptr;
    // The outgoing-invoice kind's header and item queries, copied into Q_NF and Q_NFItem.
    vcl::TQuery* Q_NF_Faturamento = nullptr;
    vcl::TQuery* Q_NFItem_Faturamento = nullptr;
    // The notes a return or a complementary note refers to (kinds "A", "DE", "DS").
    vcl::TQuery* Q_NF_Referenciadas = nullptr;
    // The other kinds' header, item and referenced-notes queries.
    vcl::TQuery* Q_NF_Avulsa = nullptr;
    vcl::TQuery* Q_NFItem_Avulsa = nullptr;
    vcl::TQuery* Q_NF_ReferenciadasAvulsa = nullptr;
    vcl::TQuery* Q_NF_DevolucaoEntrada = nullptr;
    vcl::TQuery* Q_NFItem_DevolucaoEntrada = nullptr;
    vcl::TQuery* Q_NF_ReferenciadasDevEntrada = nullptr;
    vcl::TQuery* Q_NF_DevolucaoSaida = nullptr;
    vcl::TQuery* Q_NFItem_DevolucaoSaida = nullptr;
    vcl::TQuery* Q_NF_ReferenciadasDevSaida = nullptr;
    vcl::TQuery* Q_NF_EntradaSuprimento = nullptr;
    vcl::TQuery* Q_NFItem_EntradaSuprimento = nullptr;
    vcl::TQuery* Q_NF_FaturamentoEntrada = nullptr;
    vcl::TQuery* Q_NFItem_FaturamentoEntrada = nullptr;
    // Producer-note total and settlement instalments of kind "FE".
    vcl::TQuery* Q_TotalNFP = nullptr;
    vcl::TQuery* Q_NPR = nullptr;
    vcl::TQuery* Q_NF_Cooperados = nullptr;
    vcl::TQuery* Q_NFItem_Cooperados = nullptr;

    // The conference DANFE: one group (and page) per note of CLAUSULA_IN key 2.
    vcl::TReport* Relatorio = nullptr;
    vcl::TQuery* Q_Relatorio = nullptr;
    vcl::TQuery* Q_RelatorioItens = nullptr;
    vcl::TQuery* Q_RelatorioFatura = nullptr;
    vcl::TReportImage* ppImage2 = nullptr;
    vcl::TReportGroup* ppGroup2 = nullptr;
    vcl::TReportBand* ppGroupHeaderBand2 = nullptr;
    vcl::TReportBand* ppDetailBand2 = nullptr;

    void RelatorioBeforePrint(vcl::TReportBody* Sender);
    void ppGroupHeaderBand2BeforePrint(vcl::TReportBand* Sender, bool& printBand);
    void ppDetailBand2BeforePrint(vcl::TReportBand* Sender, bool& printBand);

    void gerarNFe(const TNronf& nronf, int count, const QString& tpnf, double nfini, int funcaoEmissor);

    // What the last run did (for the screen that called it and for tests).
    QString arquivoGerado;
    TMnota notasSemArquivo{};
    int linhasSemArquivo = 0;

private:
    struct Tipo;
    static const Tipo* TipoNota(const QString& tpnf);
    void MontaRelatorio();
    // The records of the current note of Q_NF, numbered `numero`.
    QString textoNota(const QString& tpnf, long long numero, QString observacoes);
    QString titulos(long long numero);
    void registraInscricao(const QString& idNotaFiscal);
    void gravarTextoNota(const QString& tpnf, const QString& sequencial, const QString& texto);
};

extern TF_NFe* F_NFe;

} // namespace kaldo
