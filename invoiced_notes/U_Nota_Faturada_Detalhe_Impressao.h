// TF_Nota_Faturada_Detalhe_Impressao: the boletos of the invoiced notes of one
// load list. The invoiced-notes screen's boleto button opens it modally. The
// user picks bank, base date and notes, then prints pre-printed slips on the
// dot-matrix printer through the bank's print routine ("&Imprimir") or laser
// slips through the boleto engine or the boleto kit ("Impressão a &Laser").
//
// The code is split: this unit's .cpp (components, queries, show, the
// dot-matrix print, the range warning, numbering and remark placeholders) and
// _Laser (the laser print and the kit).
#pragma once

#include "forms/base/C_Filter.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

namespace vcl {
class TCheckBox;
class TCurrencyEdit;
class TDataSource;
class TDateEdit;
class TDBGrid;
class TLabel;
class TPanel;
class TQuery;
class TRDprint;
class TSpeedButton;
}

namespace kaldo {

class TgbTitulo;
class ICobreBemXContaCorrente;
class TTabelaExportacoes;

class TF_Nota_Faturada_Detalhe_Impressao : public TFilter {
    VCL_CLASS(TF_Nota_Faturada_Detalhe_Impressao, TFilter)
public:
    explicit TF_Nota_Faturada_Detalhe_Impressao(vcl::TComponent* owner);
    ~TF_Nota_Faturada_Detalhe_Impressao() override;

    // ---- components
    vcl::TSpeedButton *b_Sair = nullptr, *b_imprime = nullptr, *B_ImpressaoLaser = nullptr;
    vcl::TPanel *Panel1 = nullptr, *Panel2 = nullptr;
    vcl::TCheckBox* CheckBox1 = nullptr;
    vcl::TDBGrid* DBGrid1 = nullptr;
    vcl::TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    vcl::TCurrencyEdit *CurrencyEdit1 = nullptr, *boleto_1 = nullptr, *boleto_2 = nullptr;
    vcl::TSpeedButton* b_banco = nullptr;
    vcl::TDateEdit* AdrockDateTimeEdit1 = nullptr;
    vcl::TQuery *Q_Nota = nullptr, *Q_NotaMarchant = nullptr, *Q_Indice = nullptr, *Q_SequenciaBoleto = nullptr,
                *Q_Parametros = nullptr, *Q_Impressao_Boleto = nullptr, *Q_Impressao_Boleto_Avulsa = nullptr,
                *Q_Impressao_Boleto_Laser = nullptr, *Q_Impressao_Boleto_Avulsa_Laser = nullptr,
                *Q_DadosCedente = nullptr, *Q_Observacao_Banco = nullptr, *Q_AgenciaBoleto = nullptr,
                *Q_ParametrosFinanceiro = nullptr;
    vcl::TDataSource* DS_Nota = nullptr;
    vcl::TRDprint* RDprint = nullptr;

    // ---- fields, in declaration order
    TgbTitulo* gbBoleto = nullptr;
    QString Calculo_Mora, Calculo_Multa;
    QString NumeroBoletoTitulo;
    QString Metodo_Faturamento;
    QString RamoAtividade;
    double Codigo_Banco = 0;
    vcl::Variant CaminhoExe;
    std::unique_ptr<ICobreBemXContaCorrente> CobreBemX;
    QString clausula_in;
    QString sql_impressao_boleto, sql_boleto_laser, sql_boleto_avulso;
    vcl::Variant Banco_Correspondente, conta_correspondente;
    long double banco_NN = 0, sequencial_conta = 0;
    double banco = 0;
    double Empresa = 0;

    // The export table the dot-matrix dispatch looks names up in; the
    // library's own when none is set.
    const TTabelaExportacoes* Exportacoes = nullptr;
    // Told of each title just before the engine prints it (tests, benchmark).
    std::function<void(const TgbTitulo&)> AoImprimirBoleto;

    // ---- handlers
    void FormCreate(vcl::TObject* Sender);
    void FormShow(vcl::TObject* Sender);
    void b_SairClick(vcl::TObject* Sender);
    void CheckBox1Click(vcl::TObject* Sender);
    void CurrencyEdit1Exit(vcl::TObject* Sender);
    void CurrencyEdit1KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void b_bancoClick(vcl::TObject* Sender);
    void b_imprimeClick(vcl::TObject* Sender);
    void B_ImpressaoLaserClick(vcl::TObject* Sender);

    // ---- routines
    void AcabouFaixaNN(const vcl::Variant& CodigoBanco, const vcl::Variant& SeqContaCorrente);
    QString GeraNossoNumero();
    QString SubstituiNumeroNota(const QString& Texto, double SequencialTitulo);
    QString SubstituiNumeroPedido(const QString& Texto, double SequencialTitulo);
    QString SubstituiCodigoClienteAgente(const QString& Texto, double SequencialTitulo);
    QString SubstituiValorAbatimento(const QString& Texto, double Valor);
    QString SubstituiValorMulta(const QString& Texto, double Valor);
    void ExibeMensagemNossoNumero(const QString& Texto, const vcl::Variant& SeqNumeroConta);
    void ImprimeBoletoCobreBemX();
    void ConfiguraContaCobreBemX();
    void PreencheDocumentoCobreBemX();
    QString HTMLBoletoCobreBemX(double Banco);
    QString CarteiraBoleto() const;

private:
    void CriaComponentes();
    void CriaConsultas();
    // The design values of gbBoleto, put back before each title.
    void ValoresProjetoBoleto();
    // The selected notes into key 0 (FRIG, SOAP) or clausula_in; answers the
    // banks of the selected notes, in grid order, without repeats.
    QList<double> JuntaNotasSelecionadas();
    bool Frigorifico() const;
    // The remark of the current title with its five placeholders replaced.
    QString ObservacaoSubstituida();
    void PreencheBoleto();
};

extern TF_Nota_Faturada_Detalhe_Impressao* F_Nota_Faturada_Detalhe_Impressao;

} // namespace kaldo
