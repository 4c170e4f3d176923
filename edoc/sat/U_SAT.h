// The CF-e SAT client: one TSAT per coupon operation talks to the terminal's
// SAT server (the document server's wire format at the terminal's own
// address), builds the coupon's tx2 text from the tag queries of the shared
// form F_SAT, sends, consults, prints and cancels, and writes the coupon's
// situation in KALDO_PDV.CUPOM.
#pragma once

#include "edoc/nfce/U_eDoc_NFCeTipos.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Forms.h"

namespace vcl {
class TQuery;
class TDataSet;
class TIdHTTP;
class TCustomRichEdit;
} // namespace vcl

namespace kaldo {

// The consulted CF-e is not at the SAT server.
class TRegistroNaoEncontrado : public vcl::Exception {
public:
    using vcl::Exception::Exception;
};

// The queries and HTTP client the SAT operations share.
class TF_SAT : public vcl::TForm {
    VCL_CLASS(TF_SAT, vcl::TForm)
public:
    explicit TF_SAT(vcl::TComponent* owner);

    vcl::TQuery* Q_PDV_CUPOM = nullptr;       // point-of-sale connection
    vcl::TQuery* Q_PDV_CUPOM_DBE = nullptr;   // "Data_Base"
    vcl::TQuery* Q_PARAMETRO_PDV = nullptr;
    vcl::TQuery* Q_TagsSAT = nullptr;
    vcl::TQuery* Q_TagsSatItem = nullptr;
    vcl::TQuery* Q_TagsRecebCupom = nullptr;
    vcl::TIdHTTP* IdHTTP1 = nullptr;

    // The row's columns up to the one named FIM as tx2 lines (nulls skipped,
    // accents replaced, lines joined and trimmed).
    void GerarTags(QStringList& arquivo, vcl::TDataSet* Q_Tags);
    QString ReplaceCaracteres(const QString& value) { return kaldo::ReplaceCaracteres(value); }
};

extern TF_SAT* F_SAT;

class TSAT {
public:
    // The coupon's SAT settings, checked; on the point-of-sale connection for
    // tcDBE, on "Data_Base" for tcBDE.
    TSAT(double id_cupom, TTipoConexao tipoConexao);
    // Only the terminal's settings, for printing.
    explicit TSAT(double sequencialPDV);
    // Closes the queries and frees F_SAT.
    ~TSAT();
    TSAT(const TSAT&) = delete;
    TSAT& operator=(const TSAT&) = delete;

    TRetornoManager enviarCFESat(int vExisteCST900, TNFCe& rCFe, vcl::TDataSet* q_Parametros, vcl::TCustomRichEdit* mmFita);
    void GerarTX2Sat(int vExisteCST900, TNFCe& rCFe, vcl::TDataSet* q_Parametros, vcl::TCustomRichEdit* mmFita);
    TRetornoManager ConsultarCFeSAT();
    TRetornoManager CancelarCFESAT(const QString& Chave_Acesso, const QString& justificativa);
    QString ImprimirCFE(const QString& chaveAcesso);

    const QString& chave() const { return FChave; }
    const QString& descricao() const { return FDescricao; }
    const QString& numeroCupom() const { return FNumeroCupom; }
    const QString& protocolo() const { return FProtocolo; }
    const QString& delimitador() const { return FDelimitador; }
    const QString& Stat() const { return FStat; }
    const QString& NomeImpressora() const { return FNomeImpressora; }
    const QString& Serie() const { return FSerie; }
    // The last consult's issue date ("dd/mm/yyyy") and time.
    const QString& dataEmissao() const { return FDataEmissao; }
    const QString& horaEmissao() const { return FHoraEmissao; }

private:
    QString FPortaSat, FIpSat, FSerie;
    double FSequencialPDV = 0;
    QString FIdCupom, FDelimitador;
    QString FDescricao, FChave, FNumeroCupom, FProtocolo, FStat;
    QString FNumeroCupomConsulta;
    QString FNomeImpressora, FFormaImpressao;
    QString FDataEmissao, FHoraEmissao;

    double idCupom_ = 0;
    bool liberado_ = false;

    static void Reservar();
    void Liberar();
    QString Endereco() const;
    void verificarExcecaoSAT(const QString& resposta) const;
    void lerRetornoEnvioSAT(const QString& resposta);
    void lerRetornoConsultaSAT(const QString& resposta);
    void lerRetornoCancelamentoSAT(const QString& resposta);
    void gravarTx2SAT(const TNFCe& rCFe);
    void atualizarCupomSAT(const QString& situacao);
};

} // namespace kaldo
