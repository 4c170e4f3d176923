// TF_Titulo_Pagar_Detalhe: the editor of one payable title, the current row
// of the browse's Q_TituloPagar (it never owns a record). The browse creates
// it once; the browse's "&Novo" / "&Altera", the merchandise-return wizard
// and the incoming-invoice detail show it modally (see U_Titulo_Pagar.h).
// Every show repeats the whole set-up, so nothing of a previous title stays.
#pragma once

#include "forms/base/C_DetailGrid2.h"
#include "platform/sys/Clock.h"

#include <functional>

namespace vcl {
class TDataSet;
class TDataSource;
class TDBComboBox;
class TDBDateEdit;
class TDBEdit;
class TDBMemo;
class TDBRadioGroup;
class TDBText;
class TDBGrid;
class TEdit;
class TColumn;
class TGridDrawState;
struct TRect;
class TcxGrid;
class TcxGridColumn;
class TcxGridDBTableView;
class TUpdateSQL;
class TGroupBox;
class TLabel;
class TMenuItem;
class TPageControl;
class TPopupMenu;
class TPanel;
class TQuery;
class TSpeedButton;
class TTabSheet;
class TWinControl;
} // namespace vcl

// The payment history print.
namespace vcl {
class TReport;
class TReportDBText;
class TReportImage;
class TReportLabel;
} // namespace vcl

namespace kaldo {

class TF_Titulo_Pagar;

class TF_Titulo_Pagar_Detalhe : public TF_DetailGrid2 {
    VCL_CLASS(TF_Titulo_Pagar_Detalhe, TF_DetailGrid2)
public:
    TF_Titulo_Pagar_Detalhe(vcl::TComponent* owner, TF_Titulo_Pagar* browse);
    ~TF_Titulo_Pagar_Detalhe() override;

    // ---- header
    vcl::TPanel* pnlCabecalho = nullptr;
    vcl::TDBRadioGroup* RG_Origem = nullptr;
    vcl::TLabel* Label_Local = nullptr;
    vcl::TDBEdit* DBEdit13 = nullptr;   // CODIGO_EMPRESA_LOCAL
    vcl::TSpeedButton* B_Local = nullptr;
    vcl::TDBText* DBText_Local = nullptr;   // RAZAO_SOCIAL_LOCAL
    vcl::TLabel* Label_Empresa = nullptr;
    vcl::TDBEdit* DBEdit20 = nullptr;   // CODIGO_EMPRESA
    vcl::TSpeedButton* b_Empresa = nullptr;
    vcl::TDBText* DBText_Empresa = nullptr;   // RAZAO_SOCIAL_EMPRESA
    vcl::TLabel* Label_Especie = nullptr;
    vcl::TDBEdit* DBEdit15 = nullptr;   // CODIGO_ESPECIE
    vcl::TSpeedButton* B_Especie = nullptr;
    vcl::TDBText* DBText_Especie = nullptr;   // DESCRICAO_ESPECIE_TITULO
    vcl::TLabel* Label_Numero = nullptr;
    vcl::TDBEdit* DBEdit1 = nullptr;   // NUMERO_TITULO
    vcl::TLabel* Label_Fornecedor = nullptr;
    vcl::TDBEdit* DBEdit2 = nullptr;   // CODIGO_FORNECEDOR
    vcl::TSpeedButton* b_Fornecedor = nullptr;
    vcl::TDBText* DBText_Fornecedor = nullptr;   // RAZAO_SOCIAL_FORNECEDOR
    vcl::TLabel* Label_CNPJ = nullptr;
    vcl::TDBText* DBText_CNPJ = nullptr;   // CGC_FORNECEDOR
    vcl::TLabel* Label_Chave = nullptr;
    vcl::TDBText* DBText_Chave = nullptr;   // SEQUENCIAL_TITULO_PAGAR
    vcl::TLabel* Label32 = nullptr;   // "Nota Entrada"
    vcl::TLabel* Label40 = nullptr;   // "Contrato"
    vcl::TDBEdit* DBEdit18 = nullptr;   // ID_CONTRATO
    vcl::TSpeedButton* B_Contrato = nullptr;
    vcl::TLabel* lblDocumento = nullptr;   // "Documento"
    vcl::TDBEdit* dbdtDocumento = nullptr;   // DOCUMENTO
    vcl::TSpeedButton* b_Matricula = nullptr;
    vcl::TSpeedButton* b_parcela = nullptr;

    // ---- pages
    vcl::TPageControl* PageControl1 = nullptr;
    vcl::TTabSheet* TabSheet1 = nullptr;   // "Documento"
    vcl::TTabSheet* TabSheet2 = nullptr;   // "Distribuição Financeira"
    vcl::TTabSheet* tbFavorecido = nullptr;
    vcl::TTabSheet* TabSheet4 = nullptr;   // "Modalidade Pagamento"
    vcl::TTabSheet* TabSheet3 = nullptr;   // "Histórico Pagamento"
    vcl::TTabSheet* TabSheet5 = nullptr;   // "Ocorrências"
    vcl::TTabSheet* tabAnexos = nullptr;
    vcl::TTabSheet* TabSheet6 = nullptr;   // "Nota Entrada" / "Compensação"
    vcl::TTabSheet* TabSheet7 = nullptr;   // "Histórico Cancelamento PagFor"
    vcl::TTabSheet* tbs_Conversao = nullptr;
    vcl::TTabSheet* tabTitulosAdiantamento = nullptr;
    vcl::TTabSheet* tbHistoricoCancelamentoBaixa = nullptr;

    // ---- "Documento"
    vcl::TLabel* Label6 = nullptr;   // "Emissão" / "Movimento"
    vcl::TDBDateEdit* DBDateEdit1 = nullptr;   // DATA_EMISSAO
    vcl::TDBDateEdit* DBDateEdit2 = nullptr;   // DATA_VENCIMENTO_ORIGINAL
    vcl::TDBDateEdit* DBDateEdit3 = nullptr;   // DATA_VENCIMENTO
    vcl::TDBEdit* DBEdit4 = nullptr;   // CODIGO_INDICE
    vcl::TSpeedButton* b_indice = nullptr;
    vcl::TDBText* DBText_Indice = nullptr;   // DESCRICAO_INDICE
    vcl::TLabel* Label45 = nullptr;   // "Cotação Dia"
    vcl::TDBText* DBText28 = nullptr;   // COTACAO_DIA
    vcl::TDBEdit* DBEdit7 = nullptr;   // VALOR
    vcl::TDBEdit* dbMultaPerc = nullptr;   // JUROS_MULTA
    vcl::TDBEdit* DBEdit8 = nullptr;   // MULTA
    vcl::TDBEdit* dbMoraPerc = nullptr;   // JUROS_MORA
    vcl::TDBEdit* DBEdit9 = nullptr;   // MORA_DIARIA
    vcl::TDBEdit* DBEdit12 = nullptr;   // VALOR_JUROS
    vcl::TDBEdit* dbEdtTaxaBoleto = nullptr;   // TAXA_BOLETO
    vcl::TDBEdit* AdrockDBCalcEdit4 = nullptr;   // DESCONTO
    vcl::TDBDateEdit* DBDateEdit4 = nullptr;   // DATA_DESCONTO
    vcl::TDBComboBox* DBComboBox1 = nullptr;   // DESC_TIPO_DESCONTO
    vcl::TDBEdit* DBEdit16 = nullptr;   // DESCONTO_DIARIO
    vcl::TDBEdit* DBEdit10 = nullptr;   // CODIGO_BANCO
    vcl::TSpeedButton* b_Banco = nullptr;
    vcl::TDBText* DBText_Banco = nullptr;   // NOME_BANCO
    vcl::TDBEdit* DBEdit11 = nullptr;   // NUMERO_TITULO_BANCO
    vcl::TDBEdit* DBEdit14 = nullptr;   // DESPESAS
    vcl::TDBEdit* DBEdit_Abatimento = nullptr;   // ABATIMENTO
    vcl::TDBEdit* DBEdit_ValorAtualizado = nullptr;   // VALOR_ATUALIZADO
    vcl::TDBEdit* DBEdit_ValorLiquido = nullptr;   // VALOR_LIQUIDO
    vcl::TPanel* pnlFechamentoCambio = nullptr;
    vcl::TDBDateEdit* DBDateEdit_FechamentoCambio = nullptr;   // DATA_FECHAMENTO_CAMBIO
    vcl::TDBEdit* DBEdit_ValorFechamentoCambio = nullptr;   // VALOR_FECHAMENTO_CAMBIO
    vcl::TGroupBox* gbUsuarios = nullptr;
    vcl::TPageControl* pgcObservacao = nullptr;
    vcl::TTabSheet* tsObservacao = nullptr;
    vcl::TTabSheet* tsObservacaoPagEletronico = nullptr;
    vcl::TDBMemo* edmObservacao = nullptr;   // OBSERVACAO
    vcl::TDBMemo* edmObservacaoPagEletronico = nullptr;   // OBSERVACAO_PAGFOR

    // ---- "Favorecido"
    vcl::TDBEdit* edtFavorecido = nullptr;   // CODIGO_FAVORECIDO
    vcl::TSpeedButton* btnFavorecido = nullptr;
    vcl::TDBText* DBText_RazaoFavorecido = nullptr;   // RAZAO_FAVORECIDO
    vcl::TLabel* lblCNPJ = nullptr;
    vcl::TDBEdit* DBEdit_CGCFavorecido = nullptr;   // CGC_FAVORECIDO
    vcl::TDBText* DBText_BancoFav = nullptr;   // BANCO_FAV
    vcl::TDBText* DBText_AgenciaFav = nullptr;   // CODIGO_AGENCIA_FAV
    vcl::TDBText* DBText_ContaFav = nullptr;   // CONTA_CORRENTE_FAV

    // ---- the tabs' buttons the enabling rules switch
    vcl::TSpeedButton* b_adiciona = nullptr;
    vcl::TSpeedButton* b_modifica = nullptr;
    vcl::TSpeedButton* b_exclui = nullptr;
    vcl::TSpeedButton* b_imprimir = nullptr;   // "Im&prime" of the payment history

    // ---- datasets
    vcl::TQuery* Q_Baixa = nullptr;
    vcl::TQuery* Q_Cotacao = nullptr;
    vcl::TQuery* Q_ValorAtualizado = nullptr;
    vcl::TQuery* Q_Aux = nullptr;
    vcl::TQuery* Q_Total = nullptr;
    // The incoming invoices behind the title.
    vcl::TQuery* Q_NotaEntrada = nullptr;
    // The distribution lines of the title; the financial distribution of the
    // detail creates it. While it is null the title has no lines.
    vcl::TQuery* Q_Custo_Titulo_Pagar = nullptr;

    // True: the title may be edited (new or change); False: view only.
    bool AtivaOuDesativa = true;
    // Set by the incoming-invoice detail before it opens one of its titles.
    bool v_nota_entrada_fechado = false;
    // The user answered No to the save question at a close.
    bool nao_gravou = false;
    // Whether the origin group holds "Acadêmico" (configuration utiliza_academico).
    bool utiliza_academico = false;

    // The workstation's and the server's today; tests replace them.
    std::function<vcl::TDateTime()> HojeEstacao = [] { return vcl::Date(); };
    std::function<vcl::TDateTime()> HojeServidor;

    void FormCreate(vcl::TObject* Sender);
    void FormShow(vcl::TObject* Sender);
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
    void FormDestroy(vcl::TObject* Sender);
    void PageControl1Change(vcl::TObject* Sender);
    void B_GravaClick(vcl::TObject* Sender);
    void B_NovoClick(vcl::TObject* Sender);
    // The light save of a return-wizard title: no transaction of its own.
    void Gravar(vcl::TDataSet* DataSet);
    // Reloads the row from the database into the cache, writing nothing.
    void RecarregaTitulo();

    // ---- header, values and net value
    void VerificaEmpresaPermitida(const vcl::Variant& empresa, vcl::TWinControl* edit);
    void SugereLocalCobranca();
    void AtualizaFechamentoCambio();
    QString CifraIndice(const vcl::Variant& indice);
    double CotacaoIndice(const vcl::Variant& indice);
    double ValorLiquidoCalculado();
    // The payments that settled no modality row: settlements and invoice
    // payments, reversals subtracted (Q_Baixa stays so filtered).
    double ValorBaixadoSemModalidade();
    void Calcula_Valor_Liquido();
    // The number as stored: symbols become a full stop, accented vowels plain.
    static QString NormalizaNumero(const QString& numero);

    void DBEdit20Exit(vcl::TObject* Sender);
    void DBEdit13Exit(vcl::TObject* Sender);
    void DBEdit15Exit(vcl::TObject* Sender);
    void DBEdit1Exit(vcl::TObject* Sender);
    void DBEdit2Exit(vcl::TObject* Sender);
    void DBEdit10Exit(vcl::TObject* Sender);
    void DBEdit4Exit(vcl::TObject* Sender);
    void edtFavorecidoExit(vcl::TObject* Sender);
    void dbMultaPercExit(vcl::TObject* Sender);
    void dbMoraPercExit(vcl::TObject* Sender);
    void DBEdit12Exit(vcl::TObject* Sender);
    void DBEdit9Exit(vcl::TObject* Sender);
    void DBEdit16Exit(vcl::TObject* Sender);
    void AdrockDBCalcEdit4Exit(vcl::TObject* Sender);
    void DBComboBox1Exit(vcl::TObject* Sender);
    void DataDescontoExit(vcl::TObject* Sender);   // fine amount and discount date
    void dbEdtTaxaBoletoExit(vcl::TObject* Sender);
    void DBEdit7Exit(vcl::TObject* Sender);   // value and exchange-closing value
    void DBDateEdit2Exit(vcl::TObject* Sender);
    void DBDateEdit3Exit(vcl::TObject* Sender);

    // ---- look-ups: F3 in a code field clicks its button; a chosen value
    // is written to the field and the field's exit runs
    void b_EmpresaClick(vcl::TObject* Sender);
    void B_LocalClick(vcl::TObject* Sender);
    void B_EspecieClick(vcl::TObject* Sender);
    void b_FornecedorClick(vcl::TObject* Sender);
    void b_BancoClick(vcl::TObject* Sender);
    void b_indiceClick(vcl::TObject* Sender);
    void btnFavorecidoClick(vcl::TObject* Sender);

    // ---- instalments
    void b_parcelaClick(vcl::TObject* Sender);

    // ---- origin and linked documents
    void RG_OrigemEnter(vcl::TObject* Sender);
    void RG_OrigemChange(vcl::TObject* Sender);
    void RG_OrigemClick(vcl::TObject* Sender);
    void RG_OrigemExit(vcl::TObject* Sender);
    void B_ContratoClick(vcl::TObject* Sender);
    void DBEdit18Exit(vcl::TObject* Sender);
    void b_MatriculaClick(vcl::TObject* Sender);
    void ReabreNotaEntrada();

    // ---- enabling rules
    void AtivaDesativaControle();
    void Verifica_Rateio();
    // Called by the record after a post: the distribution from the incoming
    // invoice (the financial distribution fills it), the company lock of a
    // replicated installation and the origins a stand-alone title may take.
    void GeraCustoTituloPagar();
    // Lines posted so far; the line dialog's callers regenerate only when it grew.
    int linhasGravadas_ = 0;
    void TravaEmpresa();
    void desabilita_origem_avulso();
    void habilita_origem_previsao();
    // Rebuilds the origin group's items ("Acadêmico" only with utiliza_academico).
    void MontaOrigens();

    // ---- financial distribution
    vcl::TDBGrid* DBGrid2 = nullptr;
    vcl::TDataSource* DS_Custo_Titulo_Pagar = nullptr;
    vcl::TUpdateSQL* Upd_Custo_Titulo_Pagar = nullptr;
    vcl::TQuery* Q_Total_Custo = nullptr;
    vcl::TPanel* Panel12 = nullptr;   // the totals
    vcl::TLabel* L_ValorTitulo = nullptr;
    vcl::TLabel* L_Distribuido = nullptr;
    vcl::TLabel* L_ADistribuir = nullptr;
    vcl::TEdit* Edit2 = nullptr;   // distribution table
    vcl::TSpeedButton* SpeedButton4 = nullptr;
    vcl::TLabel* Label44 = nullptr;
    vcl::TSpeedButton* SpeedButton5 = nullptr;
    // The "A Distribuir" the tab shows (the line dialog shows the same).
    QString ADistribuirTexto() const;
    // 0 "adicionar", 1 "alterar", 2 "excluir": True or a silent abort.
    bool VerificaPermissaoDistribuicao(int operacao);
    void b_adicionaClick(vcl::TObject* Sender);
    void b_modificaClick(vcl::TObject* Sender);
    void b_excluiClick(vcl::TObject* Sender);
    void ReabreTotalCusto();
    void Q_Custo_Titulo_PagarBeforePost(vcl::TDataSet* DataSet);
    void SpeedButton4Click(vcl::TObject* Sender);
    void Edit2Exit(vcl::TObject* Sender);
    void SpeedButton5Click(vcl::TObject* Sender);
    // The browse runs the merchandise-return wizard (utiliza_devolucao).
    bool ModoDevolucao() const;

    // ---- payment rows ("Modalidade Pagamento")
    vcl::TQuery* Q_Titulo_Modalidade = nullptr;
    vcl::TUpdateSQL* Upd_Titulo_Modalidade = nullptr;
    vcl::TDataSource* DS_Titulo_Modalidade = nullptr;
    vcl::TQuery* Q_Total_Modalidade = nullptr;
    vcl::TPanel* pnlValorCarteira = nullptr;   // "Valor Carteira"
    vcl::TDBText* DBText_ValorCarteira = nullptr;   // VALOR_CARTEIRA
    vcl::TDBGrid* DBGrid3 = nullptr;
    vcl::TSpeedButton* SpeedButton1 = nullptr;   // "Ad&iciona"
    vcl::TSpeedButton* SpeedButton2 = nullptr;   // "&Modifica"
    vcl::TSpeedButton* SpeedButton3 = nullptr;   // "Excl&ui"
    vcl::TPopupMenu* PopupMenuModalidade = nullptr;
    vcl::TMenuItem* AdicionaModalidade1 = nullptr;
    vcl::TMenuItem* ModificaModalidade1 = nullptr;
    vcl::TMenuItem* ExcluiModalidade1 = nullptr;
    // The browse whose current row this screen edits.
    TF_Titulo_Pagar* Browse() const { return browse_; }
    // (Re)opens the rows and their totals for the current title.
    void AbreModalidades();
    void Q_Titulo_ModalidadeAfterOpen(vcl::TDataSet* DataSet);
    void Q_Titulo_ModalidadeAfterInsert(vcl::TDataSet* DataSet);
    void Q_Titulo_ModalidadeBeforePost(vcl::TDataSet* DataSet);
    void SpeedButton1Click(vcl::TObject* Sender);
    void SpeedButton2Click(vcl::TObject* Sender);
    void SpeedButton3Click(vcl::TObject* Sender);
    // The payee's CPF or CNPJ (configuration validar_cnpj_cpf); refuses with a message.
    void VerificaDocumentoFavorecido();
    // The PIX rows of modalities 45 and 47 of bank 237 or 341.
    void VerificaPix(int banco);

    // ---- occurrences ("Ocorrências")
    vcl::TQuery* Q_HistoricoOcorrencia = nullptr;
    vcl::TUpdateSQL* Upd_HistoricoOcorrencia = nullptr;
    vcl::TDataSource* DS_HistoricoOcorrencia = nullptr;
    vcl::TDBGrid* DBGrid4 = nullptr;
    vcl::TSpeedButton* b_add_ocorrencia = nullptr;
    vcl::TSpeedButton* b_del_ocorrencia = nullptr;
    vcl::TPopupMenu* PopupMenuOcorrencia = nullptr;
    vcl::TMenuItem* AdicionaOcorrencia1 = nullptr;
    vcl::TMenuItem* ExcluiOcorrencia1 = nullptr;
    void AbreOcorrencias();
    void Q_HistoricoOcorrenciaAfterInsert(vcl::TDataSet* DataSet);
    void Q_HistoricoOcorrenciaBeforePost(vcl::TDataSet* DataSet);
    void Q_HistoricoOcorrenciaBeforeDelete(vcl::TDataSet* DataSet);
    void b_add_ocorrenciaClick(vcl::TObject* Sender);
    void b_del_ocorrenciaClick(vcl::TObject* Sender);
    // A click in "Descrição" shows the row's remark.
    void DBGrid4CellClick(vcl::TColumn* Column);

    // ---- attachments ("Anexos")
    vcl::TQuery* Q_TituloPagarAnexos = nullptr;
    vcl::TUpdateSQL* UPD_TituloPagarAnexos = nullptr;
    vcl::TDataSource* DS_TituloPagarAnexos = nullptr;
    vcl::TcxGrid* cxGridAnexos = nullptr;
    vcl::TcxGridDBTableView* cxGridAnexosDBTableView1 = nullptr;
    vcl::TcxGridColumn* cxGridAnexosDBTableView1DESCRICAO = nullptr;
    vcl::TcxGridColumn* cxGridAnexosDBTableView1NOME_ARQUIVO = nullptr;   // the link that opens the file
    vcl::TSpeedButton* B_AdicionaAnexos = nullptr;
    vcl::TSpeedButton* B_ModificaAnexos = nullptr;
    vcl::TSpeedButton* B_ExcluiAnexos = nullptr;
    vcl::TPopupMenu* PopupMenuAnexos = nullptr;
    vcl::TMenuItem* AdicionaAnexos1 = nullptr;
    vcl::TMenuItem* ModificaAnexos1 = nullptr;
    vcl::TMenuItem* ExcluiAnexos1 = nullptr;
    void AbreAnexos();
    void Q_TituloPagarAnexosAfterInsert(vcl::TDataSet* DataSet);
    void Q_TituloPagarAnexosBeforePost(vcl::TDataSet* DataSet);
    // After the row is applied, in the same transaction: the chosen file's bytes.
    void GravaArquivoAnexo();
    void B_AdicionaAnexosClick(vcl::TObject* Sender);
    void B_ModificaAnexosClick(vcl::TObject* Sender);
    void B_ExcluiAnexosClick(vcl::TObject* Sender);
    // Writes the current attachment to the private folder and opens it; the copy's path.
    QString AbreArquivoAnexo();

    // ---- conversion and advances
    vcl::TQuery* Q_ConversaoOrigem = nullptr;
    vcl::TQuery* Q_ConversaoDestino = nullptr;
    vcl::TDataSource* DS_ConversaoOrigem = nullptr;
    vcl::TDataSource* DS_ConversaoDestino = nullptr;
    vcl::TPanel* pnlConversao = nullptr;   // the current destination's "Conversão", "Data", "Valor"
    vcl::TGroupBox* gbOrigem = nullptr;
    vcl::TDBGrid* dbg_Origem = nullptr;
    vcl::TGroupBox* gbDestino = nullptr;
    vcl::TDBGrid* dbg_Destino = nullptr;
    vcl::TQuery* Q_TitulosAdiantamento = nullptr;
    vcl::TDataSource* DS_TitulosAdiantamento = nullptr;
    vcl::TDBGrid* dbg_TitulosAdiantamento = nullptr;
    vcl::TDBText* DBText_TotalPago = nullptr;   // TOTAL_PAGO
    vcl::TQuery* Q_TipoBaixa = nullptr;
    vcl::TDataSource* DS_TipoBaixa = nullptr;
    vcl::TDataSource* DS_Total = nullptr;
    vcl::TGroupBox* gbNotaEntrada = nullptr;   // the incoming invoices behind the title
    vcl::TPanel* p_Total = nullptr;   // an advance's balance
    vcl::TGroupBox* gbTipoBaixa = nullptr;
    vcl::TDBGrid* dbg_TipoBaixa = nullptr;
    vcl::TLabel* L_TotalTipoBaixa = nullptr;   // the summed "Valor Pago"
    // Opens the conversion, the advances and an advance's balance, and lays out their tabs.
    void AbreConversaoAdiantamentos();
    // The viewed title's row bold in navy; the selected row of a focused grid white.
    void DesenhaConversao(vcl::TDBGrid* grid, const vcl::TRect& Rect, int DataCol, vcl::TColumn* Column, vcl::TGridDrawState State);

    // ---- cancellation histories
    vcl::TQuery* Q_HistoricoCancelamentoPagFor = nullptr;
    vcl::TDataSource* DS_HistoricoCancelamentoPagFor = nullptr;
    vcl::TDBGrid* dbg_HistoricoCancelamentoPagFor = nullptr;
    vcl::TQuery* Q_HistoricoCancelamento = nullptr;
    vcl::TDataSource* DS_HistoricoCancelamento = nullptr;
    vcl::TDBGrid* dbg_HistoricoCancelamento = nullptr;
    // Opens both histories; the electronic-payment tab shows only with rows.
    void AbreCancelamentos();

    // ---- the incoming invoices behind the title ("Nota Entrada")
    vcl::TDataSource* DS_NotaEntrada = nullptr;
    vcl::TDBGrid* dbg_NotaEntrada = nullptr;
    vcl::TLabel* L_TotalValorPago = nullptr;   // the summed "Valor Pago"
    vcl::TSpeedButton* btnVencimentos = nullptr;   // "&Vencimentos"
    vcl::TSpeedButton* btnAnexosNota = nullptr;   // " &Anexos"
    vcl::TPopupMenu* PopupMenuNotaEntrada = nullptr;
    vcl::TMenuItem* Vencimentos1 = nullptr;
    void btnVencimentosClick(vcl::TObject* Sender);
    void btnAnexosNotaClick(vcl::TObject* Sender);

    // ---- payment history ("Histórico Pagamento")
    vcl::TDataSource* DS_Baixa = nullptr;
    vcl::TDBGrid* DBGrid1 = nullptr;
    vcl::TPopupMenu* PopupMenuBaixa = nullptr;
    vcl::TMenuItem* Imprime1 = nullptr;
    vcl::TPanel* pnlResumo = nullptr;
    vcl::TLabel* L_Original = nullptr;
    vcl::TLabel* L_Atualizado = nullptr;
    vcl::TLabel* L_EmAberto = nullptr;

    // ---- settlement summary ("Histórico Pagamento", its bottom panel)
    vcl::TQuery* Q_ConfigKaldo = nullptr;
    vcl::TQuery* Q_Resumo = nullptr;
    vcl::TLabel* lbMoedaNacional = nullptr;
    vcl::TLabel* lbEmAberto = nullptr;
    vcl::TLabel* LbNacional = nullptr;       // "Liquidado" in the national currency
    vcl::TLabel* LbEstrangeira1 = nullptr;   // "Liquidado" in foreign currency 1
    vcl::TLabel* LbEstrangeira2 = nullptr;   // "Liquidado" in foreign currency 2
    vcl::TLabel* L_LiquidadoN = nullptr;
    vcl::TLabel* L_LiquidadoE1 = nullptr;
    vcl::TLabel* L_LiquidadoE2 = nullptr;
    vcl::TPanel* pnlCotacao = nullptr;       // "Cotação": exchange value and today's rate
    vcl::TLabel* L_ValorCambio = nullptr;
    vcl::TLabel* L_CotacaoHoje = nullptr;
    vcl::TPanel* pnlEstrangeira = nullptr;   // the title's own currency
    vcl::TLabel* lbMoedaEstrangeira = nullptr;
    vcl::TLabel* L_OriginalE = nullptr;
    vcl::TLabel* L_AtualizadoE = nullptr;
    vcl::TLabel* L_LiquidadoE = nullptr;
    // Opens Q_ConfigKaldo, then Q_Resumo with its foreign payment currencies.
    void AbreResumo();
    // Captions and visible "Liquidado" lines as the screen is shown.
    void LegendasMoedas();
    // The quotation and foreign columns; `aba`: the tab itself is being shown.
    void ColunasMoeda(bool aba);
    // The design captions back, as the screen closes.
    void RestauraLegendasMoedas();

    // ---- payment history print
    vcl::TReport* RB_Relatorio = nullptr;
    vcl::TReportImage* ppImage1 = nullptr;
    vcl::TReportLabel* ppLabelLiquidadoN = nullptr;
    vcl::TReportDBText* ppDBLiquidadoN = nullptr;
    vcl::TReportLabel* ppLabelLiquidadoE = nullptr;
    vcl::TReportDBText* ppDBLiquidadoE = nullptr;
    vcl::TReportLabel* ppLabelEmAberto = nullptr;
    vcl::TReportDBText* ppDBEmAberto = nullptr;
    void b_imprimirClick(vcl::TObject* Sender);
    void RB_RelatorioBeforePrint();

private:
    // The discount's limit date against the due date: message, cleared and focused.
    void ConfereDataDesconto();
    void CriaResumo();
    void MontaRelatorioHistorico();
    void MostraValoresResumo();
    QString sufixoMoedaEstrangeira_;

    void CriaModalidades();
    void CriaOcorrencias();
    void CriaAnexos();
    void CriaConversaoAdiantamentos();
    void CriaCancelamentos();
    void CriaNotasEntrada();
    void CriaHistorico();
    void CriaDistribuicao();
    bool TravaNotaEntrada();
    void GuardaTituloParaLinha();
    vcl::TDataSet* Titulo() const;
    bool Editando() const;
    void EmpresaPorReplicacao();
    void RegrasAntesDaEntrada();   // R1-R3
    void RegrasDepoisDaEntrada();  // R4-R18
    void RegrasFinais();           // R19-R21
    void ReabreBaixa();
    void LigaPesquisas();
    void CriaOrigem();
    QString OrigemEscolhida() const;
    // Writes a chosen value (not Null) to `campo` and runs the edit's exit.
    void Escolhido(const vcl::Variant& v, vcl::TWinControl* edit, const char* campo, void (TF_Titulo_Pagar_Detalhe::*saida)(vcl::TObject*));
    vcl::TDateTime Hoje();

    TF_Titulo_Pagar* browse_;
    int oldOrigem = 0;
    QString sql_baixa;
    int gerou_parcela = 0;
    bool altera_distribuicao = false;
    int plano_contas_unificado = 0;
    // The close that follows the light save of "&Grava": the row was just stored.
    bool fechaGravado_ = false;
};

extern TF_Titulo_Pagar_Detalhe* F_Titulo_Pagar_Detalhe;

} // namespace kaldo
