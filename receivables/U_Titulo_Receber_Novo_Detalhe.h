// TF_Titulo_Receber_Novo_Detalhe: the receivable title editor. It edits the
// current row of the titles form's Q_Titulo_Receber through the record-editor
// protocol; the record's own events validate and store the row.
#pragma once

#include "forms/base/C_DetailGrid2.h"
#include "platform/sys/SysUtils.h"

#include <memory>

namespace vcl {
class TDataLink;
class TDBLookupComboBox;
class TDBGrid;
class TMenuItem;
class TPopupMenu;
class TUpdateSQL;
class TDataSet;
class TDataSource;
class TDBDateEdit;
class TDBEdit;
class TDBMemo;
class TDBRadioGroup;
class TDBText;
class TLabel;
class TRadioButton;
class TCheckBox;
class TPageControl;
class TTabSheet;
}

namespace kaldo {

class TF_Titulo_Receber_Novo;
class TF_Titulo_Receber_Novo_Detalhe_Instrucao;
class TF_GerarParcelasContasReceber;
class TF_Acompanhamento_Titulo_Receber;

class TF_Titulo_Receber_Novo_Detalhe : public TF_DetailGrid2 {
    VCL_CLASS(TF_Titulo_Receber_Novo_Detalhe, TF_DetailGrid2)
public:
    explicit TF_Titulo_Receber_Novo_Detalhe(vcl::TComponent* owner);
    ~TF_Titulo_Receber_Novo_Detalhe() override;

    vcl::TSpeedButton* b_parcela = nullptr;
    vcl::TSpeedButton* B_EnviarAprovacao = nullptr;
    vcl::TSpeedButton* b_del_instrucao = nullptr;
    vcl::TPanel* Panel1 = nullptr;
    vcl::TDataSource* DSQ_Titulo_Receber = nullptr;
    vcl::TDBText* DBTextChave = nullptr;
    vcl::TDBEdit* DBEdit11 = nullptr;   // local company
    vcl::TSpeedButton* b_Local = nullptr;
    vcl::TDBText* DBTextLocal = nullptr;
    vcl::TDBEdit* DBEdit30 = nullptr;   // company
    vcl::TSpeedButton* b_empresa = nullptr;
    vcl::TDBText* DBTextEmpresa = nullptr;
    vcl::TDBEdit* DBEdit12 = nullptr;   // species
    vcl::TSpeedButton* B_Especie = nullptr;
    vcl::TDBText* DBTextEspecie = nullptr;
    vcl::TDBEdit* DBEdit1 = nullptr;    // number
    vcl::TDBEdit* DBEdit2 = nullptr;    // client
    vcl::TSpeedButton* b_cliente = nullptr;
    vcl::TDBText* DBTextCliente = nullptr;
    vcl::TLabel* Label32 = nullptr;
    vcl::TDBEdit* DBEdit14 = nullptr;   // emitter
    vcl::TSpeedButton* b_emitente = nullptr;
    vcl::TDBText* DBTextEmitente = nullptr;
    vcl::TDBEdit* edtCedente = nullptr;
    vcl::TSpeedButton* btnCedente = nullptr;
    vcl::TDBText* DBTextCedente = nullptr;
    vcl::TDBEdit* DBEdit16 = nullptr;   // agent
    vcl::TSpeedButton* b_representante = nullptr;
    vcl::TDBText* DBTextRepresentante = nullptr;
    vcl::TLabel* Label4 = nullptr;
    vcl::TDBEdit* DBEdit3 = nullptr;    // commitment / ledger account
    vcl::TSpeedButton* b_empenho = nullptr;
    vcl::TDBText* DBTextEmpenho = nullptr;
    vcl::TLabel* LabelObjetoCusto = nullptr;
    vcl::TDBEdit* DBEdit15 = nullptr;   // cost object
    vcl::TSpeedButton* b_objeto_custo = nullptr;
    vcl::TDBText* DBTextObjetoCusto = nullptr;
    vcl::TDBEdit* DBEdit8 = nullptr;    // collection kind
    vcl::TSpeedButton* b_Especie_Cobranca = nullptr;
    vcl::TDBText* DBTextEspecieCobranca = nullptr;
    vcl::TDBEdit* DBEdit27 = nullptr;   // bank
    vcl::TSpeedButton* b_banco = nullptr;
    vcl::TDBText* DBTextBanco = nullptr;
    vcl::TLabel* lbContaCorrente = nullptr;
    vcl::TDBEdit* DBEdit17 = nullptr;   // account number
    vcl::TSpeedButton* b_conta_corrente = nullptr;
    vcl::TDBText* DBTextConta = nullptr;
    vcl::TPanel* Panel8 = nullptr;      // correspondent bank and account
    vcl::TDBEdit* DBEdit18 = nullptr;
    vcl::TDBText* DBTextBancoCorrespondente = nullptr;
    vcl::TDBEdit* DBEdit19 = nullptr;
    vcl::TDBText* DBTextContaCorrespondente = nullptr;
    vcl::TPanel* pnlSituacaoAprovacao = nullptr;
    vcl::TDBText* DBTextSituacaoAprovacao = nullptr;

    vcl::TPageControl* PageControl1 = nullptr;
    vcl::TTabSheet* tsDocumento = nullptr;
    std::vector<vcl::TTabSheet*> AbasFuturas;   // every tab but "Documento", hidden until built
    vcl::TDBRadioGroup* AdrockDBRadioGroup1 = nullptr;
    vcl::TLabel* Label5 = nullptr;
    vcl::TDBDateEdit* AdrockDBDateTimeEdit1 = nullptr;
    vcl::TDBDateEdit* AdrockDBDateTimeEdit2 = nullptr;
    vcl::TDBDateEdit* AdrockDBDateTimeEdit3 = nullptr;
    vcl::TDBEdit* DBEdit4 = nullptr;    // value
    vcl::TDBText* DBTextMoeda1 = nullptr;
    vcl::TDBText* DBTextMoeda2 = nullptr;
    vcl::TDBEdit* DBEdit5 = nullptr;    // fine
    vcl::TDBEdit* DBEdit6 = nullptr;    // daily interest
    vcl::TDBEdit* DBEdit7 = nullptr;    // discount
    vcl::TDBDateEdit* DBDateEdit4 = nullptr;
    vcl::TDBEdit* DBEdit9 = nullptr;    // expenses
    vcl::TDBEdit* DBEdit10 = nullptr;   // bank's title number
    vcl::TDBEdit* DBEdit13 = nullptr;   // currency
    vcl::TSpeedButton* b_indice = nullptr;
    vcl::TDBText* DBTextIndice = nullptr;
    vcl::TLabel* Label45 = nullptr;
    vcl::TDBText* DBTextCotacaoDia = nullptr;
    vcl::TLabel* LabelDocumento = nullptr;
    vcl::TDBText* DBTextDocumento = nullptr;
    vcl::TDBEdit* DBEdit21 = nullptr;
    vcl::TDBEdit* DBEdit22 = nullptr;
    vcl::TDBEdit* DBEdit23 = nullptr;
    vcl::TDBEdit* DBEdit24 = nullptr;
    vcl::TDBMemo* DBMemo1 = nullptr;
    vcl::TPanel* pnlFechamentoCambio = nullptr;
    vcl::TDBDateEdit* cxDBDateEdit1 = nullptr;
    vcl::TDBEdit* DBEdit20 = nullptr;

    vcl::TQuery* Q_Parametros = nullptr;
    vcl::TQuery* Q_Parametro = nullptr;
    vcl::TQuery* Q_ParametrosVenda = nullptr;
    vcl::TQuery* Q_ContaContabil = nullptr;
    vcl::TQuery* Q_Documento = nullptr;
    vcl::TDataSource* DSQ_Documento = nullptr;
    vcl::TQuery* Q_Cotacao = nullptr;
    // The title's stored boletos (KALDO_FIN.TITULO_RECEBER_BOLETO), reopened
    // by the boleto dialog after the registration service stored one.
    vcl::TQuery* qryTituloReceberBoleto = nullptr;

    // State (see the show and the rules).
    int plano_contas_unificado = 0;
    int nUtilizaEmpresaLocal = 0;
    bool PesquisarConta = false;
    double NewCodBanco = 0, OldCodBanco = 0;
    double old_banco = 0, old_conta = 0;
    double new_banco = 0, new_conta = 0;
    double mora = 0, multa = 0;
    int gerou_parcela = 0;
    int gerou_abatimento_integral = 0;
    QString numero;
    bool ImpressaoBoletoPelaTelaTituloReceber = false;
    bool vErroHomologacao = false;
    bool vMostrouTelaImpressaoBoleto = false;
    // Boleto dialog members, filled by the boleto actions.
    QString vLinhaDigitavel;
    double vSequencialBoleto = 0;
    // The return wizard that opened the editor, with its titulo_devolucao
    // flag; none until the return screens hand one.
    const bool* titulo_devolucao = nullptr;

    // Hooks of the steps later screens fill, each called where the editor's
    // show or handlers reach it: information tabs, instructions, boleto list,
    // approval, follow-up dialog, commission panel, tab change.
    std::function<void()> AbreListasInformacao;     // show step 6
    std::function<bool()> PossuiRecebimentos;        // show step 17 (settlement rows)
    std::function<void()> AjustaResumoMoedas;        // show step 18
    std::function<void()> ReabreBoletos;             // show step 23
    std::function<void()> ControlesAprovacao;        // show step 26, origin change
    std::function<void()> RecolhePainelComissao;     // show step 28
    std::function<void()> PageControl1Change;        // tab change after the collection kind
    std::function<void()> GravaObservacoes;          // save: the remarks list

    // The "Instruções" tab: the title's collection instructions, the dialog
    // that edits them, and the approval and instalment buttons.
    vcl::TTabSheet* tsInstrucoes = nullptr;
    vcl::TQuery* Q_Instrucao = nullptr;
    vcl::TUpdateSQL* Upd_Instrucao = nullptr;
    vcl::TDataSource* DSQ_Instrucao_Titulo = nullptr;
    vcl::TDBGrid* DBGrid2 = nullptr;
    vcl::TSpeedButton* b_add_instrucao = nullptr;
    vcl::TSpeedButton* b_mod_Instrucao = nullptr;
    vcl::TPopupMenu* PopupMenuInstrucao = nullptr;
    vcl::TMenuItem* AdicionaInstrucao1 = nullptr;
    vcl::TMenuItem* ExcluiInstrucao1 = nullptr;
    vcl::TLabel* Label36 = nullptr;
    TF_Titulo_Receber_Novo_Detalhe_Instrucao* DetalheInstrucao = nullptr;
    TF_GerarParcelasContasReceber* GerarParcelas = nullptr;

    void Q_InstrucaoBeforeOpen(vcl::TDataSet* DataSet);
    void Q_InstrucaoAfterOpen(vcl::TDataSet* DataSet);
    void Q_InstrucaoAfterScroll(vcl::TDataSet* DataSet);
    void Q_InstrucaoAfterInsert(vcl::TDataSet* DataSet);
    void Q_InstrucaoBeforePost(vcl::TDataSet* DataSet);
    void Q_InstrucaoAfterPost(vcl::TDataSet* DataSet);
    void Q_InstrucaoBeforeDelete(vcl::TDataSet* DataSet);
    void b_add_instrucaoClick(vcl::TObject* Sender);
    void b_mod_InstrucaoClick(vcl::TObject* Sender);
    void b_del_instrucaoClick(vcl::TObject* Sender);
    void DBGrid2DblClick(vcl::TObject* Sender);
    void B_EnviarAprovacaoClick(vcl::TObject* Sender);
    void b_parcelaClick(vcl::TObject* Sender);
    // The approval button and panel (at show and at every origin change).
    void AtualizaControlesAprovacao();
    // The colours of the approval panel for the row's situation.
    void CoresSituacaoAprovacao();

    // The "Observações" (cooperative remarks) and "Comentários" (follow-up
    // comments) tabs, and the tab-change handler.
    vcl::TTabSheet* tsObservacoes = nullptr;
    vcl::TQuery* Q_Observacao = nullptr;
    vcl::TUpdateSQL* Upd_Observacao = nullptr;
    vcl::TDataSource* Ds_Observacao = nullptr;
    vcl::TDBGrid* DBGridObservacao = nullptr;
    vcl::TSpeedButton* b_add_observacao = nullptr;
    vcl::TSpeedButton* b_mod_observacao = nullptr;
    vcl::TSpeedButton* b_del_observacao = nullptr;
    vcl::TTabSheet* tsComentarios = nullptr;
    vcl::TQuery* Q_Comentario = nullptr;
    vcl::TUpdateSQL* Upd_Comentario = nullptr;
    vcl::TDataSource* Ds_Comentario = nullptr;
    vcl::TDBGrid* DBGridComentario = nullptr;
    vcl::TSpeedButton* b_add_comentario = nullptr;
    vcl::TSpeedButton* b_mod_comentario = nullptr;
    vcl::TSpeedButton* b_del_comentario = nullptr;
    vcl::TQuery* QParametroVenda = nullptr;
    TF_Acompanhamento_Titulo_Receber* Acompanhamento = nullptr;

    // "Histórico Recebimento": the title's settlements of every kind.
    vcl::TTabSheet* tsHistorico = nullptr;
    vcl::TQuery* Q_Baixa = nullptr;
    vcl::TDataSource* DSQ_Baixa = nullptr;
    vcl::TDBGrid* DBGrid1 = nullptr;

    // "Hist. Cancelamento Baixa" (opened with the record) and "Lucros e Perdas".
    vcl::TTabSheet* tsHistCancelamento = nullptr;
    vcl::TQuery* Q_HistCancelamentoBaixa = nullptr;
    vcl::TDataSource* DSQ_HistCancelamentoBaixa = nullptr;
    vcl::TDBGrid* DBGridHistCancelamento = nullptr;
    vcl::TTabSheet* tsLucroPerda = nullptr;
    vcl::TDBEdit* DBEditValorLucroPerda = nullptr;
    vcl::TDBLookupComboBox* DBLookupIndiceLucroPerda = nullptr;
    vcl::TDBDateEdit* DBDateLucroPerda = nullptr;
    vcl::TQuery* Q_IndiceLucroPerda = nullptr;
    vcl::TDataSource* DSQ_IndiceLucroPerda = nullptr;
    std::unique_ptr<vcl::TDataLink> LinkCancelamentos;   // follows the browse's record
    // The receipt currencies and summary of "Histórico Recebimento" (reopened at every show).
    vcl::TQuery* Q_ConfigKaldo = nullptr;
    vcl::TQuery* Q_Resumo = nullptr;
    vcl::TDataSource* DSQ_Resumo = nullptr;
    void AbreResumo();
    void LayoutResumo();
    vcl::TPanel* pnlResumo = nullptr;
    vcl::TPanel* pnlResumoNacional = nullptr;
    vcl::TPanel* pnlResumoCotacao = nullptr;
    vcl::TPanel* pnlResumoEstrangeiro = nullptr;
    vcl::TLabel* lbMoedaNacional = nullptr;
    vcl::TLabel* lbMoedaEstrangeira = nullptr;
    struct {
        vcl::TLabel* lbOriginal; vcl::TDBText* dbOriginal;
        vcl::TLabel* lbAtualizado; vcl::TDBText* dbAtualizado;
        vcl::TLabel* lbLiquidadoN; vcl::TDBText* dbLiquidadoN;
        vcl::TLabel* lbLiquidadoE1; vcl::TDBText* dbLiquidadoE1;
        vcl::TLabel* lbLiquidadoE2; vcl::TDBText* dbLiquidadoE2;
        vcl::TLabel* lbEmAberto; vcl::TDBText* dbEmAberto;
    } ResumoNacional{};
    // "Negociação": the bordero that sold or pledged the title (reopened at every show).
    vcl::TTabSheet* tsNegociacao = nullptr;
    vcl::TQuery* Q_Bordero = nullptr;
    vcl::TDataSource* DSQ_Bordero = nullptr;
    vcl::TRadioButton* rbBanco = nullptr;
    vcl::TRadioButton* rbFactoring = nullptr;
    vcl::TCheckBox* cbRetornadoCarteira = nullptr;
    void AbreBordero();
    // "Serasa/PEFIN": the titles of the notice-with-boleto items that cover this one.
    vcl::TTabSheet* tsSerasa = nullptr;
    vcl::TQuery* Q_OrigemSerasa = nullptr;
    vcl::TDataSource* DSQ_OrigemSerasa = nullptr;
    vcl::TDBGrid* DBGridOrigemSerasa = nullptr;
    vcl::TLabel* lbTotalOrigemSerasa = nullptr;
    // "Conversão": the conversions the title took part in (listed in key 50 of
    // KALDO.CLAUSULA_IN), their origin titles and the last one's destinations.
    vcl::TTabSheet* tsConversao = nullptr;
    vcl::TQuery* Q_Conversao = nullptr;
    vcl::TQuery* Q_Origem = nullptr;
    vcl::TQuery* Q_Destino = nullptr;
    vcl::TDataSource* DSQ_Origem = nullptr;
    vcl::TDataSource* DSQ_Destino = nullptr;
    vcl::TDBGrid* DBGridOrigem = nullptr;
    vcl::TDBGrid* DBGridDestino = nullptr;
    vcl::TLabel* lbTotalOrigem = nullptr;
    vcl::TLabel* lbTotalDestino = nullptr;
    void AbreConversoes();
    // "Comissão": the title's commission entries (opened with the record) and
    // the titles its commission moved to by conversion.
    vcl::TTabSheet* tsComissao = nullptr;
    vcl::TQuery* Q_Comissao = nullptr;
    vcl::TDataSource* DSQ_Comissao = nullptr;
    vcl::TDBGrid* DBGridComissao = nullptr;
    vcl::TQuery* Q_Comissao_Transferida = nullptr;
    vcl::TPanel* Pnl_ComissaoConversao = nullptr;
    vcl::TLabel* lbComissaoTransferida = nullptr;
    vcl::TLabel* lbTitulosComissao = nullptr;
    void AbreComissaoTransferida();
    std::unique_ptr<vcl::TDataLink> LinkComissao;   // follows the browse's record
    double chaveComissao = -1;
    double chaveCancelamentos = -1;

    // "Boleto": the title's stored boletos and the five boleto actions;
    // the "Serasa/PEFIN" tab's items with a boleto and their "Visualiza".
    vcl::TTabSheet* tsBoleto = nullptr;
    vcl::TUpdateSQL* updTituloReceberBoleto = nullptr;
    vcl::TDataSource* DSQ_TituloReceberBoleto = nullptr;
    vcl::TDBGrid* DBGridBoleto = nullptr;
    vcl::TPanel* pnlBotoesBoleto = nullptr;
    vcl::TSpeedButton* btnVisualizaBoleto = nullptr;
    vcl::TSpeedButton* btnEnviaBoleto = nullptr;
    vcl::TSpeedButton* btnNovoBoleto = nullptr;
    vcl::TSpeedButton* btnSubstituirBoleto = nullptr;
    vcl::TSpeedButton* btnComplementarBoleto = nullptr;
    vcl::TQuery* Q_SolicitaPlugBoleto = nullptr;
    vcl::TQuery* Q_InstrucaoValor = nullptr;
    vcl::TQuery* Q_VerficaConversao = nullptr;
    vcl::TQuery* Q_RetiradaBanco = nullptr;
    vcl::TQuery* Q_BoletoSerasa = nullptr;
    vcl::TUpdateSQL* Upd_BoletoSerasa = nullptr;
    vcl::TDataSource* DSQ_BoletoSerasa = nullptr;
    vcl::TDBGrid* DBGridBoletoSerasa = nullptr;
    vcl::TSpeedButton* btnVisualizaBoletoSerasa = nullptr;
    // The notice's copy of the boleto, in the private per-user folder; it
    // goes when the notification form closes.
    QString ArquivoNotificacao;

    // Button availability of the boleto tab (and the card rule after it).
    void AtualizaBotoesBoleto();
    // Whether the boleto buttons other than "Visualiza" and "Envia" are
    // locked by a card authorisation.
    void RegraCartaoBoleto();
    // The title's outgoing note must be authorised: interactively a refusal
    // shows its error and answers false; in batch mode it raises.
    bool VerificaSituacaoNota(double sequencialTitulo, bool lote);
    void btnVisualizaBoletoClick(vcl::TObject* Sender);
    void btnNovoBoletoClick(vcl::TObject* Sender);
    void btnSubstituirBoletoClick(vcl::TObject* Sender);
    void btnComplementarBoletoClick(vcl::TObject* Sender);
    void btnEnviaBoletoClick(vcl::TObject* Sender);
    void btnVisualizaBoletoSerasaClick(vcl::TObject* Sender);

    void TrocaAba();
    void b_add_observacaoClick(vcl::TObject* Sender);
    void b_mod_observacaoClick(vcl::TObject* Sender);
    void b_del_observacaoClick(vcl::TObject* Sender);
    void b_add_comentarioClick(vcl::TObject* Sender);
    void b_mod_comentarioClick(vcl::TObject* Sender);
    void b_del_comentarioClick(vcl::TObject* Sender);

    bool ValidaContaCorrente();
    void verifica_conta_contabil(double codigo_empenho);
    bool BuscarDadosConta(double sequencial_conta_corrente);
    void AtualizaTituloReceber();

    void FormShow(vcl::TObject* Sender);
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
    void B_GravaClick(vcl::TObject* Sender);
    void B_NovoClick(vcl::TObject* Sender);
    void B_SairClick(vcl::TObject* Sender);

    void DBEdit11Exit(vcl::TObject* Sender);
    void DBEdit30Exit(vcl::TObject* Sender);
    void DBEdit12Exit(vcl::TObject* Sender);
    void DBEdit2Exit(vcl::TObject* Sender);
    void edtCedenteExit(vcl::TObject* Sender);
    void DBEdit14Exit(vcl::TObject* Sender);
    void DBEdit16Exit(vcl::TObject* Sender);
    void DBEdit3Exit(vcl::TObject* Sender);
    void DBEdit15Exit(vcl::TObject* Sender);
    void DBEdit8Exit(vcl::TObject* Sender);
    void DBEdit27Enter(vcl::TObject* Sender);
    void DBEdit27Exit(vcl::TObject* Sender);
    void DBEdit17Change(vcl::TObject* Sender);
    void DBEdit17Exit(vcl::TObject* Sender);
    void DBEdit4Exit(vcl::TObject* Sender);
    void AbreCotacao();
    void DBEdit13Exit(vcl::TObject* Sender);
    void DBEdit7Enter(vcl::TObject* Sender);
    void DBEdit7Exit(vcl::TObject* Sender);
    void AdrockDBDateTimeEdit2Exit(vcl::TObject* Sender);
    void AdrockDBRadioGroup1Click(vcl::TObject* Sender);
    void b_conta_correnteClick(vcl::TObject* Sender);
    void b_objeto_custoClick(vcl::TObject* Sender);

    // Editing profiles and the rules the show and the approval apply.
    void PerfilAberto();
    void PerfilBloqueado();
    void AplicaPerfil();
    void RegraDesconto();
    void RegraEmpresaLocal();

private:
    void CriaAbaInstrucoes();
    void CriaAbasInformacao();
    void CriaAbaBoleto();
    void NovoBoletoLote();
    bool PossuiHistoricoRecebimento(double sequencialTitulo);
    bool ValorInstrucaoAlterado(double sequencialTitulo);
    void BoletoDerivado(const QString& origem);
    TF_Titulo_Receber_Novo* Browse() const;
    bool ModoDevolucao() const;
    // The return's new title was applied by "Grava": the closing that follows
    // is still the return's.
    bool devolucao_aplicada_ = false;
    double PesquisaConta();
    void PesquisaCampo(vcl::TDBEdit* edit, const char* sql, int coluna, const char* campo,
                       void (TF_Titulo_Receber_Novo_Detalhe::*saida)(vcl::TObject*));
};

extern TF_Titulo_Receber_Novo_Detalhe* F_Titulo_Receber_Novo_Detalhe;

} // namespace kaldo
