// TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo ("Detalhes Documentos
// Relacionados"): one relation of an incoming note, a record editor on the
// detail screen's q_DocumentosRelacionados, one page per kind of document.
// The detail screen creates it for each add or modify and releases it after.
#pragma once

#include "forms/base/C_DetailGrid5.h"

namespace vcl {
class TDataSource;
class TDBComboBox;
class TDBDateEdit;
class TDBEdit;
class TDBLookupComboBox;
class TEdit;
class TLabel;
class TPageControl;
class TQuery;
class TSpeedButton;
class TTabSheet;
} // namespace vcl

namespace kaldo {

class TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo : public TF_DetailGrid5 {
    VCL_CLASS(TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo, TF_DetailGrid5)
public:
    explicit TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo(vcl::TComponent* owner);

    // The keys picked on the incoming and outgoing pages, or Null; the
    // detail screen's checks read and write them.
    vcl::Variant nota_entrada_relacionada;
    vcl::Variant nota_saida_relacionada;

    vcl::TPageControl* pc_Notas = nullptr;
    vcl::TTabSheet *ts_nota_entrada = nullptr, *ts_nota_saida = nullptr, *TabNFP = nullptr, *TabNP = nullptr,
                   *TabCTe = nullptr;
    // "Nota Entrada"
    vcl::TEdit* edtEmpresaNE = nullptr;
    vcl::TDBEdit* edt_fornecedor_cliente_ne = nullptr;    // CODIGO_FORNECEDOR, the party's CNPJ
    vcl::TSpeedButton* b_fornecedor_cliente_ne = nullptr;
    vcl::TDBEdit* edt_cliente_fornecedor_ne = nullptr;    // CLIENTE_FORNECEDOR
    vcl::TDBEdit* edt_numero_nota_ne = nullptr;           // NUMERO_DOCUMENTO
    vcl::TSpeedButton* b_numero_nota_ne = nullptr;
    vcl::TDBEdit* edt_especie_ne = nullptr;               // ESPECIE
    vcl::TDBEdit* edt_serie_ne = nullptr;                 // SERIE
    vcl::TDBEdit* DBEditChaveAcessoNE = nullptr;          // CHAVE_ACESSO
    vcl::TDBEdit* edt_data_entrada_ne = nullptr;          // DATA_ENTRADA
    vcl::TLabel* lblValorRateio = nullptr;
    vcl::TDBEdit* DBEditValorRateio = nullptr;            // VALOR_RATEIO
    // "Nota Saída"
    vcl::TEdit* edtEmpresaNS = nullptr;
    vcl::TDBEdit* edt_romaneio_ns = nullptr;              // SEQUENCIAL_ROMANEIO
    vcl::TSpeedButton* b_romaneio_ns = nullptr;
    vcl::TDBEdit* edt_numero_nota_ns = nullptr;           // NUMERO_DOCUMENTO
    vcl::TSpeedButton* b_numero_nota_ns = nullptr;
    vcl::TEdit* txt_numero_documento_ns = nullptr;        // the client's name
    vcl::TDBEdit* edt_especie_ns = nullptr;               // ESPECIE
    vcl::TDBEdit* edt_serie_ns = nullptr;                 // SERIE
    vcl::TDBEdit* dbeditChaveAcessoNS = nullptr;          // CHAVE_ACESSO
    // "Recebimento de Gado"
    vcl::TEdit* edtEmpresaRG = nullptr;
    vcl::TDBEdit* edtforn = nullptr;                      // CODIGO_FORNECEDOR, here the supplier code
    vcl::TSpeedButton* B_FORN = nullptr;
    vcl::TDBEdit* edtDescricaoFornecedor = nullptr;       // DESCRICAO_FORNECEDOR
    vcl::TDBEdit* EDTnfp = nullptr;                       // ID_NOTA_FISCAL_PRODUTOR
    vcl::TSpeedButton* BT_NFP = nullptr;
    vcl::TDBEdit* edtDescricaoNota = nullptr;             // DESCRICAO_NOTA
    vcl::TDBEdit* edtSerie = nullptr;                     // SERIE
    vcl::TDBEdit* Editvalor = nullptr;                    // VALOR_TOTAL
    vcl::TDBEdit* edtValorFrete = nullptr;                // VALOR_FRETE
    vcl::TDBEdit* edtRecebimento = nullptr;               // ID_RECEBIMENTO_GADO
    vcl::TSpeedButton* b_recebimento = nullptr;
    // "Nota Fiscal Produtor"
    vcl::TQuery* Q_modeloDocumentoFiscal = nullptr;       // the five document models
    vcl::TDataSource* DS_modeloDocumentoFiscal = nullptr;
    vcl::TDBLookupComboBox* DBLookupComboBox1 = nullptr;  // NP_MODELO_DOCUMENTO_FISCAL
    vcl::TDBComboBox* DBComboBox1 = nullptr;              // ESPECIE
    vcl::TDBEdit* DBEdit10ChaveAcesso = nullptr;          // CHAVE_ACESSO
    vcl::TDBEdit* DBEdit1 = nullptr;                      // NUMERO_DOCUMENTO
    vcl::TDBEdit* DBEdit8 = nullptr;                      // SERIE
    vcl::TDBEdit* DBEdit2 = nullptr;                      // CODIGO_ENTIDADE, the producer
    vcl::TSpeedButton* SpeedButton3 = nullptr;
    vcl::TDBEdit* edtNomePecuarista = nullptr;            // CLIENTE_FORNECEDOR
    vcl::TDBEdit* DBEdit3 = nullptr;                      // NP_ID_PROPRIEDADE_RURAL
    vcl::TSpeedButton* SpeedButton12 = nullptr;
    vcl::TDBEdit* edtDescPropriedade = nullptr;           // DESC_PROPRIEDADE_RURAL
    vcl::TDBDateEdit* AdrockDBDateTimeEdit2 = nullptr;    // DATA_EMISSAO
    // "CT-e"
    vcl::TDBEdit* edtNumeroCTe = nullptr;                 // ID_CTE
    vcl::TSpeedButton* spbBuscaCTe = nullptr;
    vcl::TDBEdit* edtEspecieCTe = nullptr;                // ESPECIE
    vcl::TDBEdit* edtSerieCTe = nullptr;                  // SERIE
    vcl::TDBEdit* edtChaveAcessoCTe = nullptr;            // CHAVE_ACESSO
    vcl::TDBDateEdit* edtDataEmissaoCTe = nullptr;        // DATA_EMISSAO

    // Finds an open incoming note by its party's CNPJ and number.
    vcl::TQuery* Q_BuscaNota = nullptr;

    vcl::Variant result;
    QString sql_busca;
    QString seq_anterior, seq_atual, cgc_anterior, cgc_atual, rom_anterior, rom_atual;
    double vPecuaristaOld = 0;

    void FormShow(vcl::TObject* Sender);
    void pc_NotasChange(vcl::TObject* Sender);
    void limparCampos();
    void B_NovoClick(vcl::TObject* Sender);
    void B_GravaClick(vcl::TObject* Sender);
    // Runs the search on `sql` (its values bound by `binds`) and puts the
    // chosen column into the edit's field, then runs the edit's exit with
    // `sender`; a cancelled search clears the edit.
    void b_pesquisaClick(vcl::TDBEdit* edit, const QString& sql, vcl::TObject* sender, int coluna,
                         std::function<void(vcl::TQuery&)> binds);

    void edt_fornecedor_cliente_neEnter(vcl::TObject* Sender);
    void edt_fornecedor_cliente_neExit(vcl::TObject* Sender);
    void edt_fornecedor_cliente_neKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void b_fornecedor_cliente_neClick(vcl::TObject* Sender);
    void edt_numero_nota_neEnter(vcl::TObject* Sender);
    void edt_numero_nota_neExit(vcl::TObject* Sender);
    void edt_numero_nota_neKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void b_numero_nota_neClick(vcl::TObject* Sender);

    void edt_romaneio_nsEnter(vcl::TObject* Sender);
    void edt_romaneio_nsExit(vcl::TObject* Sender);
    void edt_romaneio_nsKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void b_romaneio_nsClick(vcl::TObject* Sender);
    void edt_numero_nota_nsEnter(vcl::TObject* Sender);
    void edt_numero_nota_nsExit(vcl::TObject* Sender);
    void edt_numero_nota_nsKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void b_numero_nota_nsClick(vcl::TObject* Sender);

    void edtfornExit(vcl::TObject* Sender);
    void edtfornKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void B_FORNClick(vcl::TObject* Sender);
    void EDTnfpExit(vcl::TObject* Sender);
    void EDTnfpKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void BT_NFPClick(vcl::TObject* Sender);
    void edtRecebimentoExit(vcl::TObject* Sender);
    void edtRecebimentoKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void b_recebimentoClick(vcl::TObject* Sender);

    void DBLookupComboBox1CloseUp(vcl::TObject* Sender);
    void DBLookupComboBox1Exit(vcl::TObject* Sender);
    void DBEdit2Enter(vcl::TObject* Sender);
    void DBEdit2Exit(vcl::TObject* Sender);
    void DBEdit2KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void SpeedButton3Click(vcl::TObject* Sender);
    void DBEdit3Exit(vcl::TObject* Sender);
    void DBEdit3KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void SpeedButton12Click(vcl::TObject* Sender);

    void edtNumeroCTeEnter(vcl::TObject* Sender);
    void edtNumeroCTeExit(vcl::TObject* Sender);
    void edtNumeroCTeKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void spbBuscaCTeClick(vcl::TObject* Sender);
    // The note's party as an entity: its supplier's, else its client's, else 0.
    double EntidadeParte();

private:
    vcl::TDataSource* fonte_ = nullptr;   // the detail screen's ds_DocumentosRelacionados
    void CriaPaginas();
};

extern TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo* F_Nota_entrada_Detalhe_Documento_Referenciados_Novo;

} // namespace kaldo
