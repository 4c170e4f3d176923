// The dialogs of the incoming-invoice detail screen: the screen creates each
// once, without owner, into its global, and releases them when it goes.
// Each tab's work gives its dialog its controls and behaviour.
#pragma once

#include "forms/base/C_DetailGrid2.h"
#include "forms/base/C_DetailGrid5.h"
#include "forms/base/C_Form.h"

namespace vcl {
class TDBGrid;
class TDataSource;
class TQuery;
} // namespace vcl
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Anexos_Novo.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Ordem_Novo.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Tributacao_Novo.h"

namespace vcl {
class TDataSet;
class TDataSource;
class TDBEdit;
class TDBText;
class TGroupBox;
class TLabel;
class TPanel;
class TSpeedButton;
} // namespace vcl

namespace kaldo {

// Freight notes: the goods notes whose freight the note carries.
class TF_Nota_Entrada_Frete_Novo : public TF_DetailGrid2 {
    VCL_CLASS(TF_Nota_Entrada_Frete_Novo, TF_DetailGrid2)
public:
    explicit TF_Nota_Entrada_Frete_Novo(vcl::TComponent* owner);
    vcl::TDataSet* Cabecalho = nullptr;   // the freight note's header row, set by the screen
    vcl::TDataSource* DS_Frete = nullptr;
    vcl::TDBEdit *DBEdit1 = nullptr, *DBEdit2 = nullptr;   // CODIGO_FORNECEDOR, NOTA_ENTRADA
    vcl::TSpeedButton *b_fornecedor = nullptr, *b_Nota = nullptr;
    vcl::TDBText* DBText1 = nullptr;                       // RAZAO_SOCIAL
    void FormShow(vcl::TObject* Sender);
    void b_fornecedorClick(vcl::TObject* Sender);
    void DBEdit1Exit(vcl::TObject* Sender);
    void DBEdit1KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void b_NotaClick(vcl::TObject* Sender);
    void ObtemSequencialNota();
    void B_GravaClick(vcl::TObject* Sender);
    void B_NovoClick(vcl::TObject* Sender);

private:
    void CriaControles();
};
// "Detalhes Divergências": the open divergences a close found (unresolved,
// not taken into a purchasing occurrence), obligatory ones in red.
class TF_Consulta_Divergencia_Detalhe_Novo : public TF_Single_Form {
    VCL_CLASS(TF_Consulta_Divergencia_Detalhe_Novo, TF_Single_Form)
public:
    explicit TF_Consulta_Divergencia_Detalhe_Novo(vcl::TComponent* owner);
    vcl::TQuery* Q_Compra = nullptr;
    vcl::TDataSource* DS_Compra = nullptr;
    vcl::TDBGrid* grdDivergencias = nullptr;
    // Reopens Q_Compra for the note.
    void Abre(double nota);
    void FormShow(vcl::TObject* Sender);
};
// A line of the cost distribution.
class TF_Nota_Entrada_Detalhe_Custo_Novo : public TF_DetailGrid2 {
    VCL_CLASS(TF_Nota_Entrada_Detalhe_Custo_Novo, TF_DetailGrid2)
public:
    explicit TF_Nota_Entrada_Detalhe_Custo_Novo(vcl::TComponent* owner);

    // ---- cost line: its destination, account and value
    vcl::TGroupBox* GroupBoxDestino = nullptr;   // "Destino"
    vcl::TLabel *Label2 = nullptr, *Label1 = nullptr;
    vcl::TSpeedButton *b_empenho = nullptr, *b_ObjetoCusto = nullptr;
    vcl::TDBEdit *DBEdit2 = nullptr, *DBEdit1 = nullptr;   // CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO
    vcl::TDBText *DBText2 = nullptr, *DBText1 = nullptr;
    vcl::TPanel* Panel1 = nullptr;                        // the account
    vcl::TDBEdit* DBEdit3 = nullptr;                      // CONTA
    vcl::TDBText* DBText3 = nullptr;
    vcl::TPanel* Panel2 = nullptr;                        // value, distributed, pending
    vcl::TDBEdit* DBEdit4 = nullptr;                      // VALOR
    vcl::TDBText *DBText5 = nullptr, *DBText4 = nullptr;  // VALOR_DISTRIBUIDO, A_DISTRIBUIR
    vcl::TDataSource *DS_Linha = nullptr, *DS_Totais = nullptr;
    vcl::TQuery *Q_ContaContabil = nullptr, *Q_ConsultaConta = nullptr, *Q_ConsultaContaReferenciada = nullptr;
    QString v_ConsultaConta;
    int plano_contas_unificado = 0;
    bool vchecaFormShow = false;
    double new_conta = 0, old_conta = 0;
    void CriaLinhaCusto();
    void FormShowLinha(vcl::TObject* Sender);
    // The unified chart's account rule of the line: the account re-pointed,
    // the cost object filled from a single configured one, enabled, or cleared.
    void verifica_conta_contabil(const vcl::Variant& codigoEmpenho);
    void DBEdit2Enter(vcl::TObject* Sender);
    void DBEdit2Exit(vcl::TObject* Sender);
    void DBEdit1Exit(vcl::TObject* Sender);
    void DBEdit3Exit(vcl::TObject* Sender);
    vcl::TSpeedButton* b_ContaContabil = nullptr;
    void b_empenhoClick(vcl::TObject* Sender);
    void b_ObjetoCustoClick(vcl::TObject* Sender);
    void b_ContaContabilClick(vcl::TObject* Sender);
    void DBEdit2KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void DBEdit1KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void DBEdit3KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
};
// Created and released with the screen; nothing shows it.
class TF_Nota_Entrada_Detalhe_Documentos_Novo : public TF_DetailGrid5 {
    VCL_CLASS(TF_Nota_Entrada_Detalhe_Documentos_Novo, TF_DetailGrid5)
public:
    explicit TF_Nota_Entrada_Detalhe_Documentos_Novo(vcl::TComponent* owner);
};

extern TF_Nota_Entrada_Frete_Novo* F_Nota_Entrada_Frete_Novo;
extern TF_Nota_Entrada_Detalhe_Ordem_Novo* F_Nota_Entrada_Detalhe_Ordem_Novo;
extern TF_Consulta_Divergencia_Detalhe_Novo* F_Consulta_Divergencia_Detalhe_Novo;
extern TF_Nota_Entrada_Detalhe_Custo_Novo* F_Nota_Entrada_Detalhe_Custo_Novo;
extern TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo* F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo;
extern TF_Nota_Entrada_Detalhe_Documentos_Novo* F_Nota_Entrada_Detalhe_Documentos_Novo;
extern TF_Nota_Entrada_Detalhe_Anexos_Novo* F_Nota_Entrada_Detalhe_Anexos_Novo;

} // namespace kaldo
