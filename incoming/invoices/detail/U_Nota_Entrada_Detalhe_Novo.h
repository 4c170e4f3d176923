// TF_Nota_Entrada_Detalhe_Novo: the incoming-invoice detail screen. It has no
// header dataset of its own: its header controls are bound to the list's
// DS_Nota_Entrada, and the list hands it Q_Nota_Entrada through the record
// editor protocol. So far it holds the header controls the list and the
// header record reach; the tabs and their behaviour come with the screen.
#pragma once

#include "forms/base/C_DetailGrid2.h"

namespace vcl {
class TDataSource;
class TDBDateEdit;
class TDBEdit;
class TDBText;
class TImage;
class TLabel;
class TPageControl;
class TPanel;
class TQuery;
class TSpeedButton;
class TTabSheet;
} // namespace vcl

namespace kaldo {

class TF_Nota_Entrada_Detalhe_Novo : public TF_DetailGrid2 {
    VCL_CLASS(TF_Nota_Entrada_Detalhe_Novo, TF_DetailGrid2)
public:
    // `fonte`: the list's DS_Nota_Entrada, which every header control reads.
    TF_Nota_Entrada_Detalhe_Novo(vcl::TComponent* owner, vcl::TDataSource* fonte);
    ~TF_Nota_Entrada_Detalhe_Novo() override;

    vcl::TSpeedButton* b_conferir_nota = nullptr;
    vcl::TPanel* pnTopoEsquerdo = nullptr;
    vcl::TDBEdit* DBEdit5 = nullptr;             // CODIGO_EMPRESA
    vcl::TSpeedButton* b_empresa = nullptr;
    vcl::TDBText* DBText5 = nullptr;             // RAZAO_SOCIAL_EMPRESA
    vcl::TDBDateEdit* DBDateEdit1 = nullptr;     // DATA_ENTRADA
    vcl::TLabel* Label1 = nullptr;               // "Fornecedor" or "Cliente"
    vcl::TDBEdit* DBEdtCNPJPessoa = nullptr;     // CGC_FORNECEDOR or CGC_CLIENTE
    vcl::TDBEdit* DBEdit1 = nullptr;             // CODIGO_FORNECEDOR or CODIGO_CLIENTE
    vcl::TSpeedButton* b_fornecedor = nullptr;
    vcl::TDBText* DBText1 = nullptr;             // RAZAO_SOCIAL_FORNECEDOR or _CLIENTE
    vcl::TDBEdit* DBEdit28 = nullptr;            // SEQUENCIAL_CATEGORIA_ENTRADA
    vcl::TSpeedButton* b_categoria = nullptr;
    vcl::TDBText* DBText28 = nullptr;            // NOME_CATEGORIA
    vcl::TDBEdit* DBEdit_ChaveAcessoNFe = nullptr;
    vcl::TImage* imgChaveValidaSefaz = nullptr;
    vcl::TDBEdit* DBEdit2 = nullptr;             // ESPECIE
    vcl::TDBEdit* DBEdit3 = nullptr;             // SERIE
    vcl::TDBEdit* DBEdtModeloDocumento = nullptr;
    vcl::TDBDateEdit* dbDataEmissao = nullptr;   // DATA_EMISSAO
    vcl::TDBEdit* DBEdit4 = nullptr;             // NOTA_ENTRADA
    vcl::TPageControl* PageControl1 = nullptr;
    vcl::TTabSheet* TabSheetItens = nullptr;
    vcl::TPanel* pnlPageControl2 = nullptr;
    vcl::TPageControl* PageControl2 = nullptr;
    vcl::TTabSheet* tbsContabil = nullptr;       // "Contábil"
    vcl::TDBEdit* DBEdit24 = nullptr;            // CODIGO_OBJETO_CUSTO
    vcl::TSpeedButton* b_objeto_custo = nullptr;

    // ---- state the header record reads
    QString ErroChaveAcessoSefaz = QStringLiteral("N");   // the tax authority's situation of the key
    int vNFE_Produtor_Rural = 0;
    int plano_contas_unificado = 0;
    int contrato_despesa = 0;
    bool valida_ordem_compra_animais = true;

    // The account of a commitment (at most one per account, of the company or
    // of its head office), with its cost-object settings.
    vcl::TQuery* Q_ContaContabil = nullptr;
    // The next number of a note the company numbers itself.
    vcl::TQuery* Q_NumeroNFe = nullptr;
    // The note's cattle-order links.
    vcl::TQuery* qryOrdCompAnimais = nullptr;

    // The situation of the note's own electronic document, "D" without one.
    QString retornaSituacaoNfe(double sequencialNotaEntrada);
    // The note's entry category checks the orders' emission dates.
    bool validar_emissao_compra();
    // The unified chart's account rule of the header: the account reopened, the
    // cost object filled from a single configured one, enabled, or cleared.
    void verifica_conta_contabil(const vcl::Variant& codigoEmpenho);

    // Devolucao 1 makes the party a client (a customer return), anything else
    // a supplier: the label and the three party controls follow.
    void HabilitaFornecedorOuCliente(int Devolucao);

private:
    vcl::TDataSource* fonte_ = nullptr;
};

extern TF_Nota_Entrada_Detalhe_Novo* F_Nota_Entrada_Detalhe_Novo;

} // namespace kaldo
