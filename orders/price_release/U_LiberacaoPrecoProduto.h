// TF_LiberacaoPrecoProduto: the release sheet ("Planilha de Liberação"):
// one choice of company, client, agent, table, condition, chain and period,
// and a grid of products whose typed released price is written at once as a
// release. TF_LiberacaoPrecoProdutoPadrao keeps the default products the
// sheet always lists.
#pragma once

#include "forms/base/C_Form5.h"

namespace vcl {
// The header uses these types by pointer, so their names are enough here; a source file that calls
// their members needs the full definitions.
class TCheckBox;
class TDataSet;
class TDataSource;
class TDateEdit;
class TDBGrid;
class TDBLookupComboBox;
class TEdit;
class TGroupBox;
class TLabel;
class TNumEdit;
class TPanel;
class TQuery;
class TUpdateSQL;
class TcxGrid;
class TcxGridDBColumn;
class TcxGridDBTableView;
class TcxGridColumn;
class TcxStyle;
}

namespace kaldo {

// Component pointers, the chosen keys and the event handlers are public, so code outside the class
// can reach and change them; the steps under private are for the class alone. The handlers'
// parameter lists follow the VCL events they are named for, so a changed list would no longer fit
// its event.
class TF_LiberacaoPrecoProduto : public TF_Single_Form5 {
    VCL_CLASS(TF_LiberacaoPrecoProduto, TF_Single_Form5)
public:
    explicit TF_LiberacaoPrecoProduto(vcl::TComponent* owner);
    ~TF_LiberacaoPrecoProduto() override;

    // The component pointers start as null, so none of them may be followed before it has been
    // assigned.
    vcl::TPanel* Panel2 = nullptr;
    vcl::TLabel* Label1 = nullptr;
    vcl::TDBLookupComboBox* dblEmpresa = nullptr;
    vcl::TLabel* Label4 = nullptr;
    vcl::TNumEdit* NumEdit2 = nullptr;
    vcl::TSpeedButton* SpeedButton8 = nullptr;
    vcl::TLabel* Label5 = nullptr;
    vcl::TLabel* Label3 = nullptr;
    vcl::TNumEdit* NumEdit1 = nullptr;
    vcl::TSpeedButton* SpeedButton2 = nullptr;
    vcl::TLabel* Label2 = nullptr;
    vcl::TLabel* Label7 = nullptr;
    // NumEdit3 and NumEdit4 are plain TEdit controls in spite of their names, unlike NumEdit1 and
    // NumEdit2, so calls that belong to TNumEdit do not fit them.
    vcl::TEdit* NumEdit3 = nullptr;
    vcl::TSpeedButton* SpeedButton3 = nullptr;
    vcl::TLabel* Label6 = nullptr;
    vcl::TLabel* Label8 = nullptr;
    vcl::TEdit* NumEdit4 = nullptr;
    vcl::TSpeedButton* SpeedButton4 = nullptr;
    vcl::TLabel* Label9 = nullptr;
    vcl::TCheckBox* CheckBox1 = nullptr;
    vcl::TLabel* Label10 = nullptr;
    vcl::TDateEdit* AdrockDateTimeEdit1 = nullptr;
    vcl::TDateEdit* AdrockDateTimeEdit2 = nullptr;
    vcl::TSpeedButton* b_execute = nullptr;
    vcl::TGroupBox* GroupBox1 = nullptr;
    vcl::TcxGrid* cxGrid1 = nullptr;
    vcl::TcxGridDBTableView* DTVProduto = nullptr;
    vcl::TcxGridDBColumn* DTVProdutoCODIGO_PRODUTO = nullptr;
    vcl::TcxGridDBColumn* DTVProdutoDESCRICAO_PRODUTO = nullptr;
    vcl::TcxGridDBColumn* DTVProdutoPESO_MINIMO = nullptr;
    vcl::TcxGridDBColumn* DTVProdutoPRECO_ANTERIOR = nullptr;
    vcl::TcxGridDBColumn* DTVProdutoPRECO_LIBERADO = nullptr;
    vcl::TcxGridDBColumn* DTVProdutoVENDA_LIBERADA = nullptr;
    vcl::TcxGridDBColumn* DTVProdutoALTERA_COMISSAO = nullptr;
    vcl::TcxGridDBColumn* DTVProdutoCOMISSAO = nullptr;
    vcl::TcxStyle* cxStyleEditavel = nullptr;
    vcl::TcxStyle* cxStyleComissao = nullptr;
    vcl::TPanel* Panel1 = nullptr;
    vcl::TSpeedButton* B_Adiciona = nullptr;
    vcl::TSpeedButton* B_Exclui = nullptr;
    vcl::TSpeedButton* b_produtos = nullptr;
    vcl::TPopupMenu* PopupMenu1 = nullptr;
    vcl::TMenuItem* Incluir1 = nullptr;
    vcl::TMenuItem* Excluir1 = nullptr;
    vcl::TMenuItem* ProdutosPadrao1 = nullptr;
    vcl::TMenuItem* Execute1 = nullptr;
    vcl::TQuery* QEmpresa = nullptr;
    vcl::TDataSource* DSEmpresa = nullptr;
    vcl::TQuery* Q_Produtos = nullptr;
    // In the VCL a TUpdateSQL carries the insert, update and delete statements for a query whose
    // changes are cached, so a new editable column usually has to be added there as well as in the
    // query.
    vcl::TUpdateSQL* UPD_Produtos = nullptr;
    vcl::TDataSource* DS_Produtos = nullptr;
    vcl::TQuery* Q_Parametros = nullptr;
    vcl::TQuery* Q_PermissaoUsuario = nullptr;
    vcl::TQuery* Q_Atualiza = nullptr;
    vcl::TQuery* Q_Entidade = nullptr;

    // The choice (0: none).
    double v_codigo_representante = 0;
    // The keys are doubles, which hold whole numbers exactly up to 2^53. Since 0 stands for no
    // choice, a record numbered 0 could not be told from an empty one.
    double v_codigo_cliente = 0;
    double v_sequencial_tabela_preco = 0;
    double v_sequencial_condicao_pagamento = 0;
    // Here 0 means that no company is chosen, while a 0 from EmpresaEscolhida() means all
    // companies, so the two values are not interchangeable.
    double v_codigo_empresa = 0;
    double v_variacao_unidade_vendida = 0;

    // The company of the company box (0 for "<Todas>"): what the rows, the
    // prices, the writes and the deletes use.
    double EmpresaEscolhida() const;

    void FormCreate(vcl::TObject* Sender);
    void FormShow(vcl::TObject* Sender);
    void NumEdit2Exit(vcl::TObject* Sender);
    void NumEdit1Exit(vcl::TObject* Sender);
    void NumEdit3Exit(vcl::TObject* Sender);
    void NumEdit4Exit(vcl::TObject* Sender);
    // Key comes by reference: in the VCL a handler that sets it to 0 swallows the key, and later
    // handling no longer sees it.
    void NumEditKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void AdrockDateTimeEdit2Exit(vcl::TObject* Sender);
    void dblEmpresaClick(vcl::TObject* Sender);
    void b_executeClick(vcl::TObject* Sender);
    void CheckBox1Click(vcl::TObject* Sender);
    // The VCL raises these around the dataset's own steps: BeforePost is the last point where an
    // exception can still stop a row from being saved, while AfterScroll also follows an open, not
    // just a move by the user.
    void Q_ProdutosBeforeOpen(vcl::TDataSet* DataSet);
    void Q_ProdutosAfterOpen(vcl::TDataSet* DataSet);
    void Q_ProdutosAfterScroll(vcl::TDataSet* DataSet);
    void Q_ProdutosAfterInsert(vcl::TDataSet* DataSet);
    void Q_ProdutosBeforePost(vcl::TDataSet* DataSet);
    void Q_ProdutosAfterDelete(vcl::TDataSet* DataSet);
    void B_AdicionaClick(vcl::TObject* Sender);
    void B_ExcluiClick(vcl::TObject* Sender);
    void b_produtosClick(vcl::TObject* Sender);
    void B_SairClick(vcl::TObject* Sender);
    void SpeedButton8Click(vcl::TObject* Sender);
    void SpeedButton2Click(vcl::TObject* Sender);
    void SpeedButton3Click(vcl::TObject* Sender);
    void SpeedButton4Click(vcl::TObject* Sender);
    void DTVProdutoCODIGO_PRODUTOPropertiesButtonClick(vcl::TObject* Sender, int AButtonIndex);
    // The last three parameters are references, so the handler answers through them: it can
    // replace the shown value, set the message, and raise or clear the error flag.
    void DTVProdutoCODIGO_PRODUTOPropertiesValidate(vcl::TObject* Sender, vcl::Variant& DisplayValue, QString& ErrorText,
                                                    bool& Error);
    void DTVProdutoPESO_MINIMOPropertiesValidate(vcl::TObject* Sender, vcl::Variant& DisplayValue, QString& ErrorText,
                                                 bool& Error);
    void DTVProdutoKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void DTVProdutoFocusedItemChanged(vcl::TcxGridColumn* AFocusedItem);
    void FormKeyUp(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);

    void BuscaProdutoPlanilha();

private:
    bool Completa() const;
    void AbreParametros();
    void Reabre();
    void PostaLinha();
    // The write block of one saved row, with its out-of-band flag.
    void Atualiza(double foraAlcada);
    // The last parameter is a pointer to a member function with the same signature as the exit
    // handlers, such as NumEdit1Exit, so a search can be paired with the handler of its own
    // editor. Values in `parametros` are doubles, so text cannot be passed to the SQL this way.
    void Pesquisa(vcl::TWinControl* edit, const QString& sql, const std::vector<std::pair<QString, double>>& parametros,
                  int resultado, int campoPadrao, int operador, void (TF_LiberacaoPrecoProduto::*saida)(vcl::TObject*));
};

// Separate from the sheet, with its own query and data source, so the two forms share no dataset
// through these members.
class TF_LiberacaoPrecoProdutoPadrao : public TF_Single_Form5 {
    VCL_CLASS(TF_LiberacaoPrecoProdutoPadrao, TF_Single_Form5)
public:
    explicit TF_LiberacaoPrecoProdutoPadrao(vcl::TComponent* owner);
    ~TF_LiberacaoPrecoProdutoPadrao() override;

    vcl::TDBGrid* DBGrid1 = nullptr;
    vcl::TSpeedButton* B_Adiciona = nullptr;
    vcl::TSpeedButton* B_Exclui = nullptr;
    vcl::TQuery* Q_ProdutosPadrao = nullptr;
    vcl::TDataSource* DS_ProdutosPadrao = nullptr;

    void FormShow(vcl::TObject* Sender);
    void B_AdicionaClick(vcl::TObject* Sender);
    void B_ExcluiClick(vcl::TObject* Sender);
};

// Declarations alone: the pointers are defined in a source file, and each can refer to one
// instance of its form at a time.
extern TF_LiberacaoPrecoProduto* F_LiberacaoPrecoProduto;
extern TF_LiberacaoPrecoProdutoPadrao* F_LiberacaoPrecoProdutoPadrao;

} // namespace kaldo
