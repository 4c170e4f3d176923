// TF_Fretes_CTRC: the register of a company's freight bills of a period. Its
// list dataset Q_Fretes is what the editor TF_Fretes_CTRC_Detalhe edits, so
// the defaults on insert and the checks before post here apply to every bill
// saved there.
#pragma once

#include "forms/base/C_EntryGrid2.h"
#include "freight/FreteCTRC.h"
#include "platform/sys/SysUtils.h"

#include <vector>

namespace vcl {
class TCheckBox;
class TDataSource;
class TDateEdit;
class TDBLookupComboBox;
class TLabel;
class TPanel;
class TGridDrawState;
struct TRect;
class TUpdateSQL;
class TRDprint;
}

namespace kaldo {

class TF_Fretes_CTRC_Detalhe;

class TF_Fretes_CTRC : public TF_EntryGrid2 {
    VCL_CLASS(TF_Fretes_CTRC, TF_EntryGrid2)
public:
    explicit TF_Fretes_CTRC(vcl::TComponent* owner);
    ~TF_Fretes_CTRC() override;

    vcl::TQuery* Q_Fretes = nullptr;
    vcl::TUpdateSQL* upd_Fretes = nullptr;
    vcl::TDataSource* DS_Fretes = nullptr;
    vcl::TQuery* Q_Empresa = nullptr;
    vcl::TDataSource* DS_Empresa = nullptr;
    vcl::TQuery* Q_Parametros = nullptr;
    vcl::TQuery* Q_PropriedadeRural = nullptr;
    vcl::TQuery* Q_Verifica_Coligada = nullptr;
    vcl::TQuery* Q_Terceiros = nullptr;
    vcl::TQuery* Q_LiberaCTRC = nullptr;
    vcl::TRDprint* RDprint1 = nullptr;

    vcl::TPanel* Panel1 = nullptr;
    vcl::TLabel* Label1 = nullptr;
    vcl::TLabel* Label2 = nullptr;
    vcl::TLabel* Label3 = nullptr;
    vcl::TDBLookupComboBox* DBLookupComboBox1 = nullptr;
    vcl::TDateEdit* AdrockDateTimeEdit1 = nullptr;
    vcl::TDateEdit* AdrockDateTimeEdit2 = nullptr;
    vcl::TCheckBox* cbPendentes = nullptr;
    vcl::TCheckBox* cbImpressos = nullptr;
    vcl::TCheckBox* cbCancelados = nullptr;
    vcl::TDBGrid* DBGrid1 = nullptr;

    // The buttons of the life cycle, the print and the manifests.
    vcl::TSpeedButton* b_liberar_emissao = nullptr;
    vcl::TSpeedButton* B_Visualiza = nullptr;
    vcl::TSpeedButton* B_Libera = nullptr;
    vcl::TSpeedButton* B_Cancela = nullptr;
    vcl::TSpeedButton* SpeedButton1 = nullptr;   // "&Manifesto"
    vcl::TSpeedButton* SpeedButton2 = nullptr;   // "&Imprime Manifesto"

    bool editar_frete = false;
    bool Imprimir = false;
    // Title data of the title dialog, handed to the note generation.
    QString objeto_custo;
    QString observacao;
    vcl::TDateTime vencimento_pagar = 0;
    QString empenho_pagar;
    QString objeto_custo_receber;
    QString especie_cobranca_receber;
    vcl::TDateTime vencimento_receber = 0;
    QString observacao_receber;
    QString empenho_receber;

    void FormCreate(vcl::TObject* Sender);
    void FormShow(vcl::TObject* Sender);
    void FiltrarTipo();
    void B_NovoClick(vcl::TObject* Sender);
    void DBGrid1DblClick(vcl::TObject* Sender);
    void ExcluirFretes();
    void Q_FretesAfterInsert(vcl::TDataSet* DataSet);
    void Q_FretesBeforePost(vcl::TDataSet* DataSet);
    void Q_FretesAfterOpen(vcl::TDataSet* DataSet);
    void Q_FretesAfterScroll(vcl::TDataSet* DataSet);
    void DBGrid1DrawColumnCell(vcl::TObject* Sender, const vcl::TRect& Rect, int DataCol, vcl::TColumn* Column,
                               vcl::TGridDrawState State);
    static QString RemoveChar(const QString& Line);

    // The life cycle: release for emission or alteration (by the button's
    // caption), back to pending, cancellation.
    void b_liberar_emissaoClick(vcl::TObject* Sender);
    // Print (B_Print) or preview (B_Visualiza) of the selected bills.
    void B_PrintClick(vcl::TObject* Sender);
    // "&Manifesto": a new manifest of the current bill; "&Imprime Manifesto": its report.
    void SpeedButton1Click(vcl::TObject* Sender);
    void SpeedButton2Click(vcl::TObject* Sender);
    void B_LiberaClick(vcl::TObject* Sender);
    void B_CancelaClick(vcl::TObject* Sender);
    // The title data step: false when no title is called for (no dialog);
    // a cancelled dialog or missing data abandon the action silently.
    bool DadosTitulo();
    // GERA_NOTA for each selected bill; liberacao 0 (print) marks each "I",
    // 1 (release) marks each released, each after its own call.
    void GerarNotaFretes(int liberacao);
    // G, C and T of the current row from the two queries as opened.
    TClassificacaoFrete Classificacao() const;
    // The title data as the dialog left it.
    TDadosTitulo Titulo() const;
    // The selected rows in selection order.
    std::vector<vcl::TBookmark> Selecionadas() const;

    // The company of the list and of new bills (the combo's key), 0 when none.
    double EmpresaEscolhida() const;
    // Q_Parametros for the company under Q_Empresa.
    void AbreParametros();
    // A parameter of the chosen company as a number (empty and no row read as 0).
    double Parametro(const char* coluna) const;
    // The text colour of a row of that situation.
    static vcl::TColor CorSituacao(const QString& situacao);

    // The editor of the current action (its owner is this screen), for tests.
    TF_Fretes_CTRC_Detalhe* Editor = nullptr;
    // The manifest holder of the current "&Manifesto", for tests.
    class TF_ManifestoCarga* Manifestos = nullptr;

private:
    void FalhaPost(const QString& msg, bool erro, int pagina, const char* campo);
};

extern TF_Fretes_CTRC* F_Fretes_CTRC;

} // namespace kaldo
