// TF_Recebimento_Titulo_Conversao_Detalhe: "Detalhes Recebimento", the note
// detail of the conversion screen. Edits one destination title of
// Q_Titulo_Destino (number, company, species, agent, ledger account or
// empenho, dates, value, fine, interest, discount, currency); each save
// writes the title to KALDO_FIN.TITULO_RECEBER and commits.
#pragma once

#include "forms/base/C_DetailGrid2.h"

namespace vcl {
class TButton;
class TDBEdit;
class TDBMemo;
class TField;
class TLabel;
}

namespace kaldo {

class TF_Recebimento_Titulo_Conversao_Detalhe : public TF_DetailGrid2 {
    VCL_CLASS(TF_Recebimento_Titulo_Conversao_Detalhe, TF_DetailGrid2)
public:
    explicit TF_Recebimento_Titulo_Conversao_Detalhe(vcl::TComponent* owner);
    ~TF_Recebimento_Titulo_Conversao_Detalhe() override;

    vcl::TDBEdit* DBEdit1 = nullptr;    // NUMERO_TITULO
    vcl::TDBEdit* DBEdit2 = nullptr;    // CODIGO_CLIENTE (read-only)
    vcl::TLabel* Label30 = nullptr;     // client name
    vcl::TLabel* Label4 = nullptr;      // "Empenho" or "Conta Contábil"
    vcl::TDBEdit* DBEdit3 = nullptr;    // CODIGO_EMPENHO
    vcl::TDBEdit* DBEdit4 = nullptr;    // DESCRICAO_EMPENHO
    vcl::TButton* b_empenho = nullptr;
    vcl::TDBEdit* DBEdit5 = nullptr;    // CODIGO_BANCO
    vcl::TButton* b_banco = nullptr;
    vcl::TLabel* Label36 = nullptr;     // bank name
    vcl::TDBEdit* DBEdit6 = nullptr;    // CODIGO_EMPRESA
    vcl::TButton* b_empresa = nullptr;
    vcl::TLabel* Label42 = nullptr;     // company name
    vcl::TDBEdit* DBEdit7 = nullptr;    // CODIGO_ESPECIE
    vcl::TButton* B_Especie = nullptr;
    vcl::TDBEdit* DBEdit8 = nullptr;    // DESCRICAO_ESPECIE_TITULO
    vcl::TDBEdit* DBEdit9 = nullptr;    // CODIGO_REPRESENTANTE
    vcl::TButton* b_representante = nullptr;
    vcl::TDBEdit* DBEdit10 = nullptr;   // RAZAO_SOCIAL_REPRESENTANTE
    vcl::TDBEdit* DBEdit11 = nullptr;   // ID_ESPECIE_COBRANCA
    vcl::TButton* b_Especie_Cobranca = nullptr;
    vcl::TDBEdit* DBEdit12 = nullptr;   // DESCRICAO_ESPECIE_COBRANCA
    vcl::TDBEdit* DBEdit13 = nullptr;   // CODIGO_EMPRESA_LOCAL
    vcl::TButton* b_Local = nullptr;
    vcl::TDBEdit* DBEdit14 = nullptr;   // RAZAO_SOCIAL_EMPRESA_ORIGEM
    vcl::TDBEdit* DBEdit15 = nullptr;   // DATA_EMISSAO
    vcl::TDBEdit* DBEdit16 = nullptr;   // DATA_VENCIMENTO_ORIGINAL
    vcl::TDBEdit* DBEdit17 = nullptr;   // DATA_VENCIMENTO
    vcl::TDBEdit* DBEdit18 = nullptr;   // VALOR
    vcl::TDBEdit* DBEdit19 = nullptr;   // MULTA
    vcl::TDBEdit* DBEdit20 = nullptr;   // MORA_DIARIA
    vcl::TDBEdit* DBEdit21 = nullptr;   // DESCONTO
    vcl::TDBEdit* DBEdit22 = nullptr;   // DATA_DESCONTO
    vcl::TDBEdit* DBEdit23 = nullptr;   // CODIGO_INDICE
    vcl::TButton* b_indice = nullptr;
    vcl::TDBEdit* DBEdit24 = nullptr;   // DESCRICAO_INDICE
    vcl::TDBEdit* DBEdit25 = nullptr;   // DESPESAS
    vcl::TDBEdit* DBEdit26 = nullptr;   // NUMERO_TITULO_BANCO
    vcl::TDBMemo* DBMemo1 = nullptr;    // OBSERVACAO
    vcl::TDBEdit* DBEdit27 = nullptr;   // SEQUENCIAL_TITULO_RECEBER (read-only)
    vcl::TDBEdit* DBEdit28 = nullptr;   // ORIGEM (read-only)

    int plano_contas_unificado = 0;

    void FormShow(vcl::TObject* Sender);
    void LocalExit(vcl::TObject* Sender);
    void EmpresaExit(vcl::TObject* Sender);
    void EspecieExit(vcl::TObject* Sender);
    void RepresentanteExit(vcl::TObject* Sender);
    void EmpenhoExit(vcl::TObject* Sender);
    void EspecieCobrancaExit(vcl::TObject* Sender);
    void BancoExit(vcl::TObject* Sender);
    void IndiceExit(vcl::TObject* Sender);
    void VencimentoOriginalExit(vcl::TObject* Sender);
    void DescontoEnter(vcl::TObject* Sender);
    void DataDescontoEnter(vcl::TObject* Sender);

private:
    bool Editando() const;
    vcl::TField* Campo(const char* nome) const;
};

extern TF_Recebimento_Titulo_Conversao_Detalhe* F_Recebimento_Titulo_Conversao_Detalhe;

} // namespace kaldo
