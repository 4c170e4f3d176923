// TF_Nota_Entrada_ExportarXml: the dialog "Exportar XML" of the incoming list.
// It lists the notes of a company and entry period whose XML the document
// server stored, and writes the chosen ones as
// <caminho_base>/<cgc>/<yyyy-mm>/NF<chave>.xml, never over an existing file.
#pragma once

#include "forms/base/C_DetailGrid5.h"

#include <QString>

namespace vcl {
class TcxDateEdit;
class TcxGrid;
class TcxGridColumn;
class TcxGridDBTableView;
class TDataSet;
class TDataSource;
class TDBLookupComboBox;
class TLabel;
class TSpeedButton;
class TUpdateSQL;
} // namespace vcl

namespace kaldo {

// The file of a note's XML under the base folder: the folder and the file,
// or an empty file and the offending component in `erro` when the key is not
// 44 digits or a component taken from the data is "." or "..". A CNPJ with
// "/" gives nested folders, as the stored trees have them.
struct TDestinoXml {
    QString pasta, arquivo, erro;
};
TDestinoXml DestinoXmlNota(const QString& caminhoBase, const QString& cgc, const QDate& entrada, const QString& chave);

class TF_Nota_Entrada_ExportarXml : public TF_DetailGrid5 {
    VCL_CLASS(TF_Nota_Entrada_ExportarXml, TF_DetailGrid5)
public:
    explicit TF_Nota_Entrada_ExportarXml(vcl::TComponent* owner);
    ~TF_Nota_Entrada_ExportarXml() override;

    vcl::TQuery* Q_Empresa = nullptr;
    vcl::TDataSource* DSEmpresa = nullptr;
    vcl::TQuery* Q_Nota_Entrada = nullptr;
    vcl::TUpdateSQL* Upd_Nota_Entrada = nullptr;   // never applied
    vcl::TDataSource* DS_Nota_Entrada = nullptr;
    vcl::TDBLookupComboBox* Combo_Empresa = nullptr;
    vcl::TLabel* lbCaminho = nullptr;
    vcl::TcxDateEdit *DataInicialEd = nullptr, *DataFinalEd = nullptr;
    vcl::TcxGrid* grd_NotasEntrada = nullptr;
    vcl::TcxGridDBTableView* view_NotasEntrada = nullptr;
    vcl::TLabel *lbLegendaAbertas = nullptr, *lbLegendaAdvertencias = nullptr, *lbLegendaDivergentes = nullptr,
                *lbLegendaCanceladas = nullptr, *lbLegendaDenegadas = nullptr, *lbLegendaFechadas = nullptr;
    vcl::TSpeedButton *b_SelecionarTodos = nullptr, *b_DesmarcarTodos = nullptr, *b_InverterSelecao = nullptr;
    double EmpresaLista = 0;   // the company of the list's box, set before AtualizaDados

    void FormShow(vcl::TObject* Sender);
    void AtualizaDados();
    void Combo_EmpresaCloseUp(vcl::TObject* Sender);
    void Q_EmpresaAfterScroll(vcl::TDataSet* DataSet);
    void b_SelecionarTodosClick(vcl::TObject* Sender);
    void b_DesmarcarTodosClick(vcl::TObject* Sender);
    void b_InverterSelecaoClick(vcl::TObject* Sender);
    void B_GravaClick(vcl::TObject* Sender);

private:
    void AbreNotas();
    void Marca(int modo);   // 1 all, 0 none, -1 invert
    bool aberto_ = false;
};

extern TF_Nota_Entrada_ExportarXml* F_Nota_Entrada_ExportarXml;

} // namespace kaldo
