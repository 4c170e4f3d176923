// TF_Nota_Faturada (unit U_Nota_Faturada): the invoiced notes of a load list.
// The invoicing screen creates the one instance and frees it; the layouts and
// the note-generation dialog reach it through F_Nota_Faturada. Its datasets,
// text routines and fields are the print interface of the outgoing-invoice
// and duplicata layouts.
#pragma once

#include "forms/base/C_EntryGrid2.h"
#include "platform/sys/TextFile.h"

#include <QString>

namespace vcl {
class TColumn;
class TDataSource;
class TDBGrid;
class TDBText;
class TLabel;
class TMenuItem;
class TPanel;
class TPopupMenu;
class TPrintDialog;
class TQuery;
class TRDprint;
class TReport;
class TReportImage;
class TSpeedButton;
class TUpdateSQL;
struct TRect;
class TGridDrawState;
}

namespace kaldo {

class TExtenso;
class TTabelaExportacoes;

// What the buttons of the actions still to come would show: their rules are
// computed on show and after each scroll, the buttons stay hidden meanwhile.
struct TVisibilidadePrevista {
    bool B_Desfazer = false;
    bool Manuais = false;   // b_Adiciona, b_modifica, b_excluir and their menu items
    bool b_volumes = false;
    bool b_Exportacao_Frete = false;
    bool SpeedButton1 = false;
    bool b_ordem_entrega = false;
    bool b_receituario = false;
};

class TF_Nota_Faturada : public TF_EntryGrid2 {
    VCL_CLASS(TF_Nota_Faturada, TF_EntryGrid2)
public:
    explicit TF_Nota_Faturada(vcl::TComponent* owner);
    // Whoever frees it (the invoicing screen, or the application at unload)
    // leaves the global clear.
    ~TF_Nota_Faturada() override;

    // Tool bar (after B_Sair)
    vcl::TSpeedButton *B_Desfazer = nullptr, *b_imprime_nota = nullptr, *b_imprime_boleto = nullptr,
                      *b_imprime_duplicata = nullptr, *b_Selecionar = nullptr, *b_volumes = nullptr,
                      *b_Exportacao_Frete = nullptr, *SpeedButton2 = nullptr, *SpeedButton1 = nullptr,
                      *b_ordem_entrega = nullptr;
    // Right panel
    vcl::TPanel* Panel1 = nullptr;
    vcl::TSpeedButton *b_Cancelar = nullptr, *b_Adiciona = nullptr, *b_modifica = nullptr, *b_excluir = nullptr,
                      *b_receituario = nullptr;
    // Bottom panel and legend
    vcl::TPanel* Panel2 = nullptr;
    vcl::TLabel *Label1 = nullptr, *Label2 = nullptr, *Label5 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    vcl::TDBText* DBText1 = nullptr;
    vcl::TPanel* Panel3 = nullptr;
    vcl::TLabel *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr;
    // The list
    vcl::TDBGrid* DBGrid1 = nullptr;
    vcl::TPopupMenu* PopupMenu2 = nullptr;
    vcl::TMenuItem *Adiciona1 = nullptr, *Modifica1 = nullptr, *Exclui2 = nullptr, *Cancela1 = nullptr,
                   *NotaFiscal1 = nullptr, *Boleto1 = nullptr, *SelecionarTodos1 = nullptr, *Duplicata1 = nullptr,
                   *Legenda1 = nullptr;

    // Datasets of the screen
    vcl::TQuery *Q_Nota_Fiscal = nullptr, *Q_Total = nullptr, *Q_Peso_Romaneio = nullptr, *Q_Parametros = nullptr,
                *Q_Romaneio = nullptr, *Q_VerificaFreteCTRC = nullptr, *Q_VerificaMarchant = nullptr,
                *Q_VerificaDistribuicao = nullptr, *Q_Distribuido = nullptr, *Q_VerificaBExcluir = nullptr,
                *Q_ConferePedido = nullptr, *Q_ConfereTitulo = nullptr;
    vcl::TUpdateSQL* Upd_Nota_Fiscal = nullptr;
    vcl::TDataSource *DS_Nota_Fiscal = nullptr, *DS_Peso_Romaneio = nullptr;

    // Datasets offered to the layouts
    vcl::TQuery *Q_Imprime_Nota = nullptr, *Q_Item_Nota = nullptr, *Q_Item_Nota_Frig = nullptr,
                *Q_Item_Nota_MetodoC = nullptr, *Q_Item_Nota_Geral = nullptr,
                *Q_Item_Nota_Plemarok = nullptr, *Q_Item_Nota_Vordaline = nullptr, *Q_Item_Pedido = nullptr,
                *Q_Obs_Vasko = nullptr, *Q_Fatura = nullptr, *Q_TituloNota = nullptr,
                *Q_Observacao = nullptr, *Q_Observacao_MetodoC = nullptr, *Q_ObservacaoMarchant = nullptr,
                *Q_Resumo = nullptr, *Q_Frete = nullptr, *Q_VerificaPauta = nullptr, *Q_VerificaReducao = nullptr,
                *Q_PesoNota = nullptr, *Q_PesquisaEmpresa = nullptr, *Q_Nota_Farinha = nullptr,
                *Q_Atualiza_NotaC = nullptr, *Q_Atualiza_Nota = nullptr, *Q_Atualiza_Titulo = nullptr,
                *Q_Impressao_Duplicata = nullptr, *Q_Impressao_Duplicata_MetodoC = nullptr,
                *Q_DuplicataSemTitulo = nullptr, *Q_Duplicata_Marchant = nullptr,
                *Q_Impressao_Duplicata_Vaskomerlin = nullptr, *Q_Titulo_Observacao = nullptr;
    vcl::TPrintDialog* PrintDialog1 = nullptr;
    TExtenso* Extenso1 = nullptr;
    // The dot-matrix printers of the layouts, with their design geometry.
    vcl::TRDprint *RDprint = nullptr, *RDprint1 = nullptr, *RDprint2 = nullptr, *RDprint3 = nullptr,
                  *RDprint4 = nullptr, *RDPrintDup = nullptr;

    // Fields, in declaration order
    bool Permite_Cancelar = false;
    int utiliza_nfe = 0;
    int tipo_ambiente = 0;
    int tipo_emissor = 0;
    int num = 0;
    int novo_registro = 0;
    QString sql_impressao;
    QString sql_generico;
    QString clausula_in;
    QString extenso, texto1, texto2, texto3;
    QString sql_impressao_duplicata;
    vcl::TextFile F;
    double sequencial_romaneio = 0;
    double numero_nota_inicial = 0;
    double controla_formulario = 0;
    double v_numero_aux = 0;
    QString v_aux;
    QString forma_faturamento;
    QString CondEspeciais;
    double numero_nota = 0;
    bool VerificouCondEspeciais = false;
    QString SQL_Exportacao, SQL_Somas;

    TVisibilidadePrevista Previstos;
    // The export table the print dispatch looks names up in; the library's own
    // when none is set.
    const TTabelaExportacoes* Exportacoes = nullptr;

    // Refreshes the list for a load list, keeping the current note.
    void Ativa_Query(double Sequencial_Romaneio);
    void CalculaPeso();

    // Text routines of the layouts
    QString RetRec(const QString& Rec, int QUANT) const;
    QString RetZero(const QString& zeros, int quant) const;
    QString RetSpace(const QString& Space, int quant) const;
    void pula_linha();

    void FormCreate(vcl::TObject* Sender);
    void FormShow(vcl::TObject* Sender);
    void FormDestroy(vcl::TObject* Sender);
    void Q_Nota_FiscalAfterScroll(vcl::TDataSet* DataSet);
    void Q_Nota_FiscalAfterOpen(vcl::TDataSet* DataSet);
    // Manual notes (U_Nota_Faturada_Manuais.cpp)
    void b_AdicionaClick(vcl::TObject* Sender);
    void b_modificaClick(vcl::TObject* Sender);
    void b_excluirClick(vcl::TObject* Sender);
    void Q_Nota_FiscalAfterInsert(vcl::TDataSet* DataSet);
    void Q_Nota_FiscalBeforePost(vcl::TDataSet* DataSet);
    void Q_Nota_FiscalAfterPost(vcl::TDataSet* DataSet);
    void Q_Nota_FiscalBeforeDelete(vcl::TDataSet* DataSet);
    void Q_Nota_FiscalAfterDelete(vcl::TDataSet* DataSet);
    void DBGrid1DrawColumnCell(vcl::TObject* Sender, const vcl::TRect& Rect, int DataCol, vcl::TColumn* Column,
                               vcl::TGridDrawState State);
    void DBGrid1DblClick(vcl::TObject* Sender);
    void b_SelecionarClick(vcl::TObject* Sender);
    void b_imprime_notaClick(vcl::TObject* Sender);
    void b_imprime_duplicataClick(vcl::TObject* Sender);
    // Opens the boleto print dialog for the load list (U_Nota_Faturada_Boleto).
    void b_imprime_boletoClick(vcl::TObject* Sender);
    // Cancel, undo and release for reprint (U_Nota_Faturada_Acoes.cpp)
    void b_CancelarClick(vcl::TObject* Sender);
    void B_DesfazerClick(vcl::TObject* Sender);
    void SpeedButton1Click(vcl::TObject* Sender);
    // Delivery order, the document without fiscal validity, volumes and body
    // remarks (U_Nota_Faturada_Relatorios.cpp)
    vcl::TQuery *Q_Ordem_Carregamento = nullptr, *Q_Doc = nullptr, *Q_Tit = nullptr, *Q_Item = nullptr;
    vcl::TReport *RP_Ordem_Carregamento = nullptr, *ppReport_Doc = nullptr;
    vcl::TReportImage *imgLogotipo = nullptr, *ppImage1 = nullptr;
    void b_ordem_entregaClick(vcl::TObject* Sender);
    void b_volumesClick(vcl::TObject* Sender);
    // The freight hand-off: generation, or the option dialog once every note has its bill.
    void b_Exportacao_FreteClick(vcl::TObject* Sender);
    void SpeedButton2Click(vcl::TObject* Sender);
    // Agronomic prescriptions (U_Nota_Faturada_Receituario.cpp)
    vcl::TQuery* Q_Receituario = nullptr;
    vcl::TRDprint* RDReceituario = nullptr;
    void b_receituarioClick(vcl::TObject* Sender);
    // Prints the prescriptions under key 0, one page each.
    void Imprime_Receituario();
    // Previews the document of the notes under key 0 (the note print's step).
    void PreviewDocumento();
    // The user cancelled a print job: the running layout ends silently.
    void RDprintCancel(vcl::TObject* Sender);

    // The line of business of the current note's company is FRIG or SOAP.
    bool EmpresaFrigorifico();
    // The load list has carcass distribution (marchant > 0 or distribuir "C").
    bool RomaneioComDistribuicao() const;

private:
    vcl::Variant empresaExcluida_;   // company of the note being deleted, for its after-delete step
    void CriaComponentes();
    void CriaConsultasImpressao();
    void LigaAcoes();     // binds the side actions' buttons
    void CriaRelatorios();
    void CriaReceituario();
    void MostraAcoes();   // shows the side actions' buttons by their rules
    void EnviaParaLayout(const char* coluna, const QString& mensagem);
    // Whether the value check of one note lets the print go on.
    bool ConfereValores();
};

extern TF_Nota_Faturada* F_Nota_Faturada;

// Key 2 of KALDO.CLAUSULA_IN: the receivable titles of the invoices under key 1
// (the list the duplicata layouts of open titles read).
void TitulosDasNotasNaChave2();

} // namespace kaldo
