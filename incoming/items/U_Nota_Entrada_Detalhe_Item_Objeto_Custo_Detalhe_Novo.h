// TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo: "Detalhes da
// Distribuição Financeira", one line of an incoming item's financial
// distribution (account, asset, cost object, value, fleet fuel data and a
// service order), opened by the item editor on its Q_Objeto_Custo_Empenho.
#pragma once

#include "forms/base/C_DetailGrid2.h"
#include "platform/db/DB.h"

namespace vcl {
class TDataSource;
class TDBEdit;
class TDBText;
class TGroupBox;
class TLabel;
class TPanel;
class TQuery;
class TSpeedButton;
} // namespace vcl

namespace kaldo {

class TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo : public TF_DetailGrid2 {
    VCL_CLASS(TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo, TF_DetailGrid2)
public:
    explicit TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo(vcl::TComponent* owner);

    // 1: one chart of accounts for all companies (read at every show).
    int plano_contas_unificado = 0;

    vcl::TDataSource *DS_Linha = nullptr, *DS_Totais = nullptr;
    vcl::TPanel* PNtopo = nullptr;
    vcl::TDBEdit* DBEdit3 = nullptr;   // VALOR
    vcl::TDBText *DBTextDistribuido = nullptr, *DBTextADistribuir = nullptr;
    vcl::TGroupBox* GroupBox1 = nullptr;   // "Destino"
    vcl::TLabel *LabelEmpenho = nullptr, *LabelBem = nullptr, *LabelObjeto = nullptr;
    vcl::TDBEdit *DBEdit2 = nullptr, *DBEdit4 = nullptr, *DBEdit1 = nullptr;
    vcl::TSpeedButton *b_empenho = nullptr, *b_equipamento = nullptr, *b_objeto_custo = nullptr;
    vcl::TDBText *DBText2 = nullptr, *DBText4 = nullptr, *DBText1 = nullptr;
    vcl::TGroupBox* gpbFrotas = nullptr;
    vcl::TDBEdit *edtQuantidadeComb = nullptr, *edtKMAtual = nullptr;
    vcl::TGroupBox* grpManutencaoIndustrial = nullptr;
    vcl::TDBEdit *DBEditNROS = nullptr, *DBEditQTOS = nullptr;
    vcl::TSpeedButton* b_pesquisaOrdemServicoFrotas = nullptr;
    vcl::TDBText* DBTextOSIndustrial = nullptr;
    vcl::TGroupBox* gpOrdemServicoFrotas = nullptr;
    vcl::TDBEdit *DBEdit6 = nullptr, *DBEdit5 = nullptr;
    vcl::TSpeedButton* b_OrdemServicoFrotas = nullptr;
    vcl::TDBText* DBTextOSFrotas = nullptr;
    vcl::TQuery *Q_INFORMAR_EQUIPAMENTO = nullptr, *Q_ObjCusto = nullptr, *Q_ContaContabil = nullptr;

    void FormShow(vcl::TObject* Sender);
    // The cost-object rule of the ledger account on the edited line.
    void verifica_conta_contabil(const vcl::Variant& codigoEmpenho);
    // Reopens the item editor's totals of the top panel.
    void Atualiza_Valores();
    void B_NovoClick(vcl::TObject* Sender);
    void b_empenhoClick(vcl::TObject* Sender);
    void DBEdit2Exit(vcl::TObject* Sender);
    void b_objeto_custoClick(vcl::TObject* Sender);
    void DBEdit1Exit(vcl::TObject* Sender);
    void b_equipamentoClick(vcl::TObject* Sender);
    void DBEdit4Exit(vcl::TObject* Sender);
    void b_pesquisaOrdemServicoFrotasClick(vcl::TObject* Sender);
    void DBEditNROSExit(vcl::TObject* Sender);
    void b_OrdemServicoFrotasClick(vcl::TObject* Sender);
    void DBEdit6Exit(vcl::TObject* Sender);
    void DBEdit3Exit(vcl::TObject* Sender);
    void DBEdit2KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void DBEdit4KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void DBEdit1KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void DBEditNROSKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void DBEdit6KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);

private:
    // The account mode: A direct application, B unified chart, C otherwise.
    char Modo() const;
    // The mode's accounts, as a search (by description) or a check (by code).
    QString SqlContas(bool pesquisa) const;
    QString SqlObjetos() const;
    // The asset the last asset check found (0 for none).
    double idBem_ = 0;
};

// The related-note restriction of the item's note on an account key column
// (SQL text, empty unless the note relates others): 1 the accounts a related
// incoming note was charged to, 2 the stock expense account of the item's
// material for the note's company (`matriz`: or for its head company).
QString FiltroReferenciadaDistribuicao(const QString& conta, bool matriz);

extern TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo* F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo;

} // namespace kaldo
