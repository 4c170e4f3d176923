// TF_Instrucao_Titulo: "Instruções". One collection instruction issued on
// many open receivable titles at once: the titles are searched (stand-alone)
// or given by the merchandise return wizard (return mode), the instruction is
// added for the marked ones to a pending in-memory list, and "&Confirmar"
// writes one KALDO_FIN.INSTRUCAO_TITULO row per line.
// TF_Instrucao_Titulo_Detalhe: the complement and remark of a line.
#pragma once

#include "forms/base/C_Filter.h"
#include "forms/base/C_Form.h"

#include <QString>
#include <QStringList>

namespace vcl {
class TButton;
class TCheckBox;
class TComboBox;
class TDataSet;
class TDataSource;
class TDateEdit;
class TDBDateEdit;
class TDBEdit;
class TDBGrid;
class TDBLookupComboBox;
class TDBMemo;
class TEdit;
class TLabel;
class TMemTable;
class TPanel;
class TQuery;
class TRadioGroup;
}

namespace kaldo {

class TDevolucaoEmAndamento;

// The bank account chosen for a species change.
class TContaCorrente {
public:
    double sequencialContaCorrente = 0;
    double numeroConta = 0;
    double codigoBanco = 0;
    QString descricaoConta, nomeBanco, codigoAgencia, nomeAgencia;

    // Reads the account with its agency and bank; all fields zeroed and
    // emptied when the key is not found.
    void carregaDados(double sequencial);
    void limpaDados();
    double getSequencialContaCorrente() const { return sequencialContaCorrente; }
};

// Cent rounding: half up on the third decimal, with a 0.0001 nudge.
double Truncar(double v);

class TF_Instrucao_Titulo_Detalhe;

class TF_Instrucao_Titulo : public TF_Single_Form {
    VCL_CLASS(TF_Instrucao_Titulo, TF_Single_Form)
public:
    explicit TF_Instrucao_Titulo(vcl::TComponent* owner);
    ~TF_Instrucao_Titulo() override;

    vcl::TPanel* Panel1 = nullptr;
    vcl::TEdit* Edit_Instrucao = nullptr;
    vcl::TButton* b_instrucao = nullptr;
    vcl::TLabel* Lb_Instrucao = nullptr;
    vcl::TEdit* Edit_Especie = nullptr;
    vcl::TButton* b_especie = nullptr;
    vcl::TLabel* Lb_Especie = nullptr;
    vcl::TPanel* pnlContaCorrente = nullptr;
    vcl::TEdit* EdtEmpresaLocal = nullptr;
    vcl::TButton* b_pesquisaEmpresaLocal = nullptr;
    vcl::TLabel* lblDescricaoEmpresaLocal = nullptr;
    vcl::TEdit* EdtContaCorrente = nullptr;
    vcl::TButton* b_pesquisaContaCorrente = nullptr;
    vcl::TLabel* lblDescricaoContaCorrente = nullptr;
    vcl::TLabel* lblDescricaoBanco = nullptr;
    vcl::TLabel* lblDescricaoAgencia = nullptr;
    vcl::TDBLookupComboBox* DBLookupComboBox1 = nullptr;
    vcl::TComboBox* ComboBox1 = nullptr;
    vcl::TComboBox* ComboBox2 = nullptr;
    vcl::TEdit* Word_Search = nullptr;
    vcl::TRadioGroup* RadioGroup1 = nullptr;   // "&Maiúsculas", "Mi&núsculas", "&Idêntico"
    vcl::TButton* B_Pesquisa = nullptr;
    vcl::TButton* SpeedButton2 = nullptr;
    vcl::TButton* b_seleciona = nullptr;
    vcl::TCheckBox* CheckBox1 = nullptr;
    vcl::TDateEdit* DateEdit1 = nullptr;
    vcl::TDateEdit* DateEdit2 = nullptr;
    vcl::TRadioGroup* RadioGroup2 = nullptr;   // "Vencimento", "Emissão"
    vcl::TCheckBox* CheckBox2 = nullptr;
    vcl::TCheckBox* cbEspecie = nullptr;
    vcl::TEdit* edEspecie = nullptr;
    vcl::TButton* SpeedButton1 = nullptr;
    vcl::TLabel* lbEspecie = nullptr;
    vcl::TDBGrid* DBGrid1 = nullptr;
    vcl::TButton* b_adiciona = nullptr;
    vcl::TDBGrid* DBGrid2 = nullptr;
    vcl::TLabel* Label6 = nullptr;
    vcl::TButton* b_remove = nullptr;
    vcl::TButton* b_confirmar = nullptr;

    vcl::TQuery* Q_Titulo = nullptr;
    vcl::TDataSource* DS_Titulo = nullptr;
    vcl::TMemTable* Q_Instrucao = nullptr;
    vcl::TDataSource* DS_Instrucao = nullptr;
    vcl::TQuery* Q_Empresa = nullptr;
    vcl::TDataSource* DS_Empresa = nullptr;
    vcl::TQuery* Q_Parametros_Financeiro = nullptr;

    TF_Instrucao_Titulo_Detalhe* F_Instrucao_Titulo_Detalhe = nullptr;

    bool devolucao = false;
    double valor_total = 0;
    QString sql_anterior_titulo;
    QString sql_apos_pesquisa;
    QString sql_apos_pesquisa2;
    QString filtro_pesquisar_incluir;
    TContaCorrente* contaCorrenteSelecionada = nullptr;
    // The return in progress in return mode (the wizard's holder).
    TDevolucaoEmAndamento* Devolucao = nullptr;

    // The return wizard's opening: return mode on the open titles of the
    // returned order, the search controls locked.
    void AbreDevolucao(TDevolucaoEmAndamento* d);

    void FormShow(vcl::TObject* Sender);
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
    void b_instrucaoClick(vcl::TObject* Sender);
    void Edit_InstrucaoExit(vcl::TObject* Sender);
    void b_especieClick(vcl::TObject* Sender);
    void Edit_EspecieExit(vcl::TObject* Sender);
    void b_pesquisaEmpresaLocalClick(vcl::TObject* Sender);
    void EdtEmpresaLocalExit(vcl::TObject* Sender);
    void b_pesquisaContaCorrenteClick(vcl::TObject* Sender);
    void EdtContaCorrenteExit(vcl::TObject* Sender);
    void B_PesquisaClick(vcl::TObject* Sender);
    void SpeedButton2Click(vcl::TObject* Sender);
    void b_selecionaClick(vcl::TObject* Sender);
    void CheckBox1Click(vcl::TObject* Sender);
    void CheckBox2Click(vcl::TObject* Sender);
    void cbEspecieClick(vcl::TObject* Sender);
    void SpeedButton1Click(vcl::TObject* Sender);
    void edEspecieExit(vcl::TObject* Sender);
    void b_adicionaClick(vcl::TObject* Sender);
    void b_removeClick(vcl::TObject* Sender);
    void b_confirmarClick(vcl::TObject* Sender);

    // Algorithm 6: the composed search; builds sql_apos_pesquisa.
    void Montar_SQL_Titulo();
    // The condition of the chosen field and operator on the search word;
    // the field must be one of Q_Titulo's, the word is the parameter :palavra.
    QString Predicado(const QString& campo, int operador) const;
    // Pending list emptied and the instruction state reset.
    void Atualiza_Dados();
    // Orders the title list by a field (the title click of DBGrid1).
    void OrdenaTitulos(const QString& campo);

private:
    QString TextoInterno() const;
    void ParametrosTitulo(vcl::TQuery* q, const QString& palavra, bool comPalavra);
    void ReconstroiTitulos();
    QStringList ChavesPendentes() const;
    void AbreTitulos(const QString& sql);
    bool ContaCorrente(bool pesquisa);
    void PreparaLinha();
    void PreencheLinha(const QString& data, const QString& complemento, const QString& observacao, bool copia);
    void AjustaTotais();
    QString ComplementoDevolucao() const;
    QString InstrucaoDevolucao(double cobrancaEletronica) const;
    double ParametroDevolucao(const char* coluna) const;
    QString PalavraPesquisa() const;
    // The keys of the INSTRUCAO_TITULO rows this screen inserted.
    QStringList inseridas_;
    // An exit check that moves the focus leaves its own control again: the
    // nested leave is not checked twice.
    bool saindo_ = false;
};

class TF_Instrucao_Titulo_Detalhe : public TFilter {
    VCL_CLASS(TF_Instrucao_Titulo_Detalhe, TFilter)
public:
    TF_Instrucao_Titulo_Detalhe(vcl::TComponent* owner, TF_Instrucao_Titulo* tela);

    vcl::TPanel* Panel2 = nullptr;
    vcl::TDBDateEdit* AdrockDBDateTimeEdit1 = nullptr;
    vcl::TDBEdit* DBEdit1 = nullptr;
    vcl::TDBMemo* DBMemo1 = nullptr;

    void FormShow(vcl::TObject* Sender);
    void B_OKClick(vcl::TObject* Sender);
    void B_CancelaClick(vcl::TObject* Sender);

private:
    TF_Instrucao_Titulo* tela_;
};

extern TF_Instrucao_Titulo* F_Instrucao_Titulo;

} // namespace kaldo
