// TF_eDocImpressaoBoleto: the boleto generation form. Never shown: a caller
// creates it into F_eDocImpressaoBoleto, sets its public fields, lists the
// outgoing notes (key 9) or receivable titles (key 10) in KALDO.CLAUSULA_IN,
// calls GerenciarGeracaoBoleto or GerarBoleto and releases it. The run numbers
// each open title, fills the one slip component gbBoleto, writes the slip as a
// PDF, stores it with the title and joins the run's PDFs into "Merge.pdf".
//
// The code is split: this unit's .cpp (components, queries, creation, the
// run and its small steps), _Observacao (remark variables), _Gerados (the run's
// entry point and the stored files) and _Duplicata (the duplicata report).
#pragma once

#include "forms/base/C_Filter.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace vcl {
class TDataSource;
class TPanel;
class TQuery;
class TToolButton;
class TSpeedButton;
class TReport;
}

namespace kaldo {

class TgbTitulo;
class ICobreBemXContaCorrente;

enum TOperacaoBoleto : unsigned char { opEnviar, opReenviar, opVisualizar };

// Whether the notification notice was shown in this run of the library.
extern bool AvisoNotificacaoExibido;

// The invoicing screen's our-number range check (TF_Faturamento::AcabouFaixaNN:
// bank, account; it warns in its own dialog and swallows its errors). The
// invoicing subsystem, which sits above this one, installs it when the
// library starts; the run calls it once per generated title when it is set.
using TAcabouFaixaNN = std::function<bool(const vcl::Variant& CodigoBanco, const vcl::Variant& SeqContaCorrente)>;
TAcabouFaixaNN& AcabouFaixaNN();

// The (collection kind, account) pair being checked.
struct THomologacaoBoleto {
    double Id_homologacao_boleto = 0;
    vcl::Variant Homologado;
    QString Chave_boleto, Data_chave_boleto, Usuario_chave_boleto, Versao_chave_boleto, Descricao_conta;
    double Sequencial_titulo_receber = 0, Id_especie_cobranca = 0, sequencial_conta_corrente = 0;
};

class TF_eDocImpressaoBoleto : public TFilter {
    VCL_CLASS(TF_eDocImpressaoBoleto, TFilter)
public:
    explicit TF_eDocImpressaoBoleto(vcl::TComponent* owner);
    ~TF_eDocImpressaoBoleto() override;

    // ---- components
    vcl::TSpeedButton* b_Sair = nullptr;
    vcl::TToolButton* ToolButton1 = nullptr;
    vcl::TSpeedButton* B_ImpressaoLaser = nullptr;
    vcl::TPanel* Panel1 = nullptr;
    vcl::TQuery* Q_Parametros = nullptr;
    vcl::TQuery* Q_Impressao_Boleto_Laser = nullptr;
    vcl::TQuery* Q_Impressao_Boleto_Avulsa_Laser = nullptr;
    vcl::TQuery* Q_DadosCedente = nullptr;
    vcl::TQuery* Q_Observacao_Banco = nullptr;
    vcl::TQuery* Q_Indice = nullptr;
    vcl::TQuery* Q_AgenciaBoleto = nullptr;
    vcl::TQuery* Q_ParametrosFinanceiro = nullptr;
    vcl::TQuery* Q_Duplicata = nullptr;
    vcl::TQuery* qryDadosEmail = nullptr;
    vcl::TQuery* qryEntidade = nullptr;
    vcl::TQuery* qryTituloReceberBoleto = nullptr;
    vcl::TDataSource* DS_Duplicata = nullptr;
    TgbTitulo* gbBoleto = nullptr;
    // The duplicata report (two copies on an A4 page), fed by Q_Duplicata.
    vcl::TReport* ppRpDuplicata = nullptr;

    // ---- public fields
    QString sql_boleto_laser, sql_boleto_avulso;
    vcl::Variant Banco_Correspondente, conta_correspondente;
    long double banco_NN = 0, sequencial_conta = 0;
    double Empresa = 0;
    int Imprimir = 1;
    int Faturamento = 0;
    double ID_SERASA_PEFIN_ITEM = 0;
    QString V_PostoAgencia, V_DadosAgenciaBoleto;
    QString V_ObservacaoBoleto;
    bool VDivergenciaHomologacao = false;
    bool ImpressaoBoletoPelaTelaTituloReceber = false;

    int EnviaBoletoApenasSeNaoExistir() const { return FEnviaBoletoApenasSeNaoExistir; }
    void SetEnviaBoletoApenasSeNaoExistir(int v) { FEnviaBoletoApenasSeNaoExistir = v; }

    // ---- operations
    void FormCreate(vcl::TObject* Sender);
    void FormShow(vcl::TObject* Sender);
    void b_SairClick(vcl::TObject* Sender);
    // The hidden laser print: the open titles of the notes under key 9, one
    // slip each, printed (Imprimir 1) or previewed; a kit account's title
    // prints through the kit and ends the click.
    void B_ImpressaoLaserClick(vcl::TObject* Sender);
    bool GerarBoleto(const QString& Origem, const QString& Operacao, int OpcaoValor, vcl::TDateTime DataBase,
                     const QString& Justificativa, bool regerar, bool Enviar, bool SomenteLinhaDigitavel);
    QString carregarBoleto(double SequencialTitulo);
    bool GerenciarGeracaoBoleto(TOperacaoBoleto Operacao, bool Enviar, bool SomenteLinhaDigitavel);
    bool ImprimeBoletoGerado(double SequencialTitulo, bool Visualizar);
    bool ImprimeBoletosGerados(const QStringList& Boletos);
    // Queues the e-mail of one boleto with the PDF at Caminho attached (the
    // title's stored boleto when it is empty).
    bool GerarNotificacaoEnvioBoleto(double SequencialTitulo, const QString& Caminho, bool Enviar);
    bool GerarNotificacaoEnvioBoleto(double SequencialTitulo, bool Enviar);
    // The homologation control of the title at the boleto query's current row.
    void ValidaHomologacaoBoleto(double SequencialTitulo);
    // Whether the session's last check left divergences.
    bool ExisteDivergenciaHomologacao();
    // The configuration's key text (layout 1: 58 values joined by "|") and the labels of its positions.
    QString ChaveHomologacao();
    static const QStringList& RotulosHomologacao();

    // The remark variables, in their calling order.
    QString SubstituiNumeroNota(const QString& Texto, double SequencialTitulo);
    QString SubstituiNumeroPedido(const QString& Texto, double SequencialTitulo);
    QString SubstituiCodigoClienteAgente(const QString& Texto, double SequencialTitulo);
    QString SubstituiValorAbatimento(const QString& Texto, int Modo, double Valor, double OpcaoValor);
    QString SubstituiValorMulta(const QString& Texto, double ValorMulta);
    QString SubstituiDiasProtesto(const QString& Texto, int Modo, double Dias);
    QString SubstituiMulta(const QString& Texto, double Valor, double Percentual);
    QString SubstituiMoraDiaria(const QString& Texto, double Valor, double Percentual);
    QString SubstituiDesconto(const QString& Texto, double Valor, double Percentual);
    QString SubstituiDataDesconto(const QString& Data, const QString& Texto);
    QString SubstituiDataProtesto(const QString& Data, const QString& Texto);
    // The eleven in order on the current row of the boleto query.
    QString SubstituirVariaveisObservacao(const QString& Texto, int Modo, int OpcaoValor);

    // Private state read by tests and the kit path.
    QString Calculo_Mora, Calculo_Multa, NumeroBoletoTitulo, Metodo_Faturamento, RamoAtividade;
    double Seq_Titulo = 0;
    int ObservacaoValorAbatimento = 0, ObservacaoDiasProtesto = 0;
    double Codigo_Banco = 0;
    vcl::Variant CaminhoExe;
    std::unique_ptr<ICobreBemXContaCorrente> CobreBemX;

    bool GravarBoletoGerado(const QString& Caminho, const QString& Origem, double SequencialTitulo, double ValorBoleto,
                            const QString& Justificativa, const QString& LinhaDigitavel, const QString& LinhaInstrucao1,
                            const QString& LinhaInstrucao2, const QString& LinhaInstrucao3,
                            const QString& LinhaInstrucao4, const QString& LinhaInstrucao5,
                            const QString& LinhaInstrucao6, const QString& LinhaInstrucao7,
                            const QString& LinhaInstrucao8, const QString& LocalPagamento,
                            const QStringList& MensagemCompleta, bool SeNaoArmazenado = false);
    QString GerarNossoNumeroTitulo();
    static QString FormatarInscricao(const QString& Texto);
    bool ExisteBoletoGerado(double SequencialTitulo);
    void ImprimirBoletoCobreBemX();
    // The stored lines of a title: the processed remark cut at its full
    // stops, else the slip's instruction lines (each at most 70 characters).
    static QStringList LinhasInstrucao(const QString& ObservacaoProcessada, const QStringList& Instrucoes);

private:
    void montarQueries();
    void montarDuplicata();
    void ValoresProjetoBoleto();
    // A refusal of the run: an exception, or an error dialog and a silent abort.
    [[noreturn]] void Mensagem(const QString& texto);
    // Laser: the laser print's own rules where they differ from the run's.
    void PreencherBoleto(int OpcaoValor, bool Laser = false);
    // The slip's portfolio of the current title, by bank, print code and
    // collection kind; the boleto kit's titles take the same.
    QString CarteiraBoleto() const;
    // Instruction lines of the slip; answers the processed remark (empty when none).
    QString MontarInstrucoes(int OpcaoValor, bool Laser = false);
    // Payer, abatement, guarantor and delivery receipt of the current row.
    void PreencherPagador();
    // The kit path of ImprimirBoletoCobreBemX.
    void ConfigurarContaCobreBemX();
    void PreencherDocumentoCobreBemX();
    QString BuscarHtmlBoletoBanco(double Banco);

    int FEnviaBoletoApenasSeNaoExistir = 0;

    // The title look-ups of the remark variables, read once for every title
    // of a run (GerarBoleto) instead of once per title; null outside a run.
    struct TVariaveisCorrida;
    std::shared_ptr<TVariaveisCorrida> variaveisCorrida_;
    void LerVariaveisCorrida(const QList<double>& titulos);
    // Inside a run: the title had no stored boleto when the run began and the
    // run has stored none for it (no statement needed to know).
    bool SemBoletoArmazenado(double SequencialTitulo) const;
    void BoletoGravadoNaCorrida(double SequencialTitulo);
    struct TObservacaoBanco {
        bool vazia = true, nula = true;
        QString texto;
        int modo = 0;
    };
    // Q_Observacao_Banco for a bank and account, once a run for each pair.
    TObservacaoBanco LerObservacaoBanco(double banco, const vcl::Variant& conta);
};

extern TF_eDocImpressaoBoleto* F_eDocImpressaoBoleto;

} // namespace kaldo
