// TF_eDocCancelamento: the justification of a cancellation and, for NF-e of a
// load list shipped through the box reader, the reason with its physical
// reception or destination order (and the transfer of the shipped boxes to
// it). It hands its values to the centre through TF_eDoc::dadosCancelamento.
#pragma once

#include "forms/base/C_Form5.h"

#include <QHash>
#include <QString>

namespace vcl {
// Forward declarations are enough here because the header holds only pointers to these classes; a
// source file that calls into one of them must include its full definition.
class TCheckBox;
class TcxGrid;
class TcxGridDBColumn;
class TcxGridDBTableView;
class TDataSet;
class TDataSource;
class TEdit;
class TField;
class TGroupBox;
class TLabel;
class TMemo;
class TPanel;
class TQuery;
class TRadioButton;
class TSpeedButton;
class TBitBtn;
class TcxCustomGridTableView;
}

namespace kaldo {

// Every control and query pointer starts null, so a method that uses one depends on the form
// having been built first.
class TF_eDocCancelamento : public TF_Single_Form5 {
    VCL_CLASS(TF_eDocCancelamento, TF_Single_Form5)
public:
    explicit TF_eDocCancelamento(vcl::TComponent* owner);
    // The override means that deleting the form through a base pointer still runs this destructor.
    ~TF_eDocCancelamento() override;

    // These are raw pointers, so destroying the members frees nothing by itself; the lifetime of
    // the controls has to be managed elsewhere.
    vcl::TSpeedButton* SpeedButton3 = nullptr;
    vcl::TPanel* pnlJustificativa = nullptr;
    vcl::TLabel* lblJustificativa = nullptr;
    vcl::TMemo* MemoJustificativaCancelamento = nullptr;
    vcl::TPanel* pnlMotivoCancelamento = nullptr;
    vcl::TLabel* lblMotivo = nullptr;
    vcl::TRadioButton* rdbDesistenciaVenda = nullptr;
    vcl::TRadioButton* rdbNovoFaturamento = nullptr;
    vcl::TPanel* pnlRecepcaoFisica = nullptr;
    vcl::TLabel* lblRecepcaoFisica = nullptr;
    vcl::TEdit* edtRecepcaoFisica = nullptr;
    vcl::TSpeedButton* spBtnPesquisaRecepFisica = nullptr;
    vcl::TPanel* pnlPedidoDestino = nullptr;
    vcl::TLabel* lblPedidoDestino = nullptr;
    vcl::TEdit* edtPedidoDestino = nullptr;
    vcl::TSpeedButton* spBtnPesquisaPedidoDestino = nullptr;
    vcl::TBitBtn* btnTranferenciaExpedicao = nullptr;
    vcl::TPanel* pnlRealizouTransferencia = nullptr;
    vcl::TCheckBox* ckbRealizaTransferencia = nullptr;
    vcl::TPanel* pnlDocumentosItensLeitor = nullptr;
    vcl::TGroupBox* gbDocumentosItensLeitor = nullptr;
    vcl::TcxGrid* cxGrid2 = nullptr;
    vcl::TcxGridDBTableView* cxGrid2Level1NotasFat = nullptr;
    vcl::TcxGridDBColumn* colDocumento = nullptr;
    vcl::TcxGridDBColumn* colRecepcaoFisica = nullptr;
    vcl::TcxGridDBColumn* colPedidoDestino = nullptr;
    vcl::TcxGridDBColumn* colTransferenciaExpedicao = nullptr;
    vcl::TcxGridDBColumn* colBotaoTransferencia = nullptr;
    vcl::TDataSource* dtsDocumentosComLeitor = nullptr;
    vcl::TQuery* Q_ParametrosCancelamento = nullptr;
    vcl::TQuery* Q_RecepcaoFisica = nullptr;
    vcl::TQuery* Q_SituacaoPedidoDestino = nullptr;
    vcl::TQuery* Q_ProdutosSimilares = nullptr;
    vcl::TQuery* Q_ProdutosComposicao = nullptr;

    QString vMotivoCancelamento;
    // Order and reception numbers are int here, double in oldPedido and newPedido, and long long
    // in ValorChecado. A double holds whole numbers exactly up to 9007199254740992, far beyond a
    // 32-bit int, so narrowing back to these fields is the conversion to watch.
    int vRecepcaoFisica = 0;
    int vPedidoDestino = 0;
    int vQtdNfeSelecComLeitor = 0;
    bool vExistePedidoItensLeitor = false;
    bool vConfirma = false;
    double oldPedido = 0;
    double newPedido = 0;
    bool vExigeRecepcaoFisicaDesistencia = false;
    bool vNotaFaturamento = false;
    bool vRecepcaoAutomatica = false;
    bool vVariosDocumentosComLeitor = false;
    int imprime = 0;

    void FormCreate(vcl::TObject* Sender);
    void FormShow(vcl::TObject* Sender);
    // Action is a reference, so what the handler writes to it reaches the caller.
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
    void validaReimpressao(const QString&) {}
    void VerificarItensLeitor();
    void ContarDocumentosComLeitor();
    void CarregarParametros();
    void ConfigurarMotivo();
    void ConfigurarTransferencia();
    QString SQLRecepcaoFisica();
    QString SQLPedidoDestino();
    void ValidarRecepcaoFisica();
    // Takes the origin first and the destination second, the reverse of DesfazerTransferencia. All
    // the arguments are double, so swapped orders would compile without a warning.
    bool ValidaPedido(double vOrigem, double vDestino, double vOldDestino);
    void ValidaPedidoDestino();
    bool DesfazerTransferencias();
    // Takes the destination first, because undoing goes back from the destination to the origin.
    // For a transfer from order 10 to order 20 the call is (20, 10).
    bool DesfazerTransferencia(double vDestino, double vOrigem);
    void CarregarDadosCancelamento();
    void validaJustificativa();
    bool ValidaTransferenciaConcluida();

    void SpeedButton3Click(vcl::TObject* Sender);
    void B_SairClick(vcl::TObject* Sender);
    void rdbDesistenciaVendaClick(vcl::TObject* Sender);
    void rdbNovoFaturamentoClick(vcl::TObject* Sender);
    void edtRecepcaoFisicaExit(vcl::TObject* Sender);
    void edtPedidoDestinoExit(vcl::TObject* Sender);
    // Key is passed by reference, so the handler can change the key that its caller sees
    // afterwards; Shift is a copy.
    void edtRecepcaoFisicaKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void edtPedidoDestinoKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void spBtnPesquisaRecepFisicaClick(vcl::TObject* Sender);
    void spBtnPesquisaPedidoDestinoClick(vcl::TObject* Sender);
    void colRecepcaoFisicaButtonClick(vcl::TObject* Sender, int AButtonIndex);
    void colPedidoDestinoButtonClick(vcl::TObject* Sender, int AButtonIndex);
    void colBotaoTransferenciaButtonClick(vcl::TObject* Sender, int AButtonIndex);
    void btnTranferenciaExpedicaoClick(vcl::TObject* Sender);
    void cxGrid2Level1NotasFatKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void dtsDocumentosComLeitorDataChange(vcl::TObject* Sender, vcl::TField* Field);

private:
    // Being const protects only the form's own members: the query it returns is not const, so
    // callers can still move its cursor or edit it.
    vcl::TQuery* Selecao() const;
    bool SelecaoAberta() const;
    double ValorSelecao(const QString& campo) const;
    void ColocarEmEdicao();
    // The edit's number or the current row's column (single edits against the grid).
    long long ValorChecado(vcl::TEdit* edt, const QString& campo) const;
    void AbrirSituacaoDestino(long long destino);
    double Origem() const;
    void AjustarAltura();
    void DesligarFiltro();
    bool saindo_ = false;
    // Transfers made and not undone: only these are undone, from the order
    // they were made from (the way out runs with the filter off, when the
    // current row may be another note). Per row: note -> destination.
    QHash<double, double> transferidoLinha_;
    // The hash above is keyed by double and matches on exact equality, so look a note up with the
    // same whole number it was stored under, never with a computed fraction.
    double origemTransferencia_ = 0;
    // Holds a single destination, where the hash keeps one for each note; it starts at 0, as the
    // hash starts empty.
    double destinoTransferido_ = 0;
};

// One pointer shared by every source that includes this header. This line only declares it, so
// exactly one source file must define it.
extern TF_eDocCancelamento* F_eDocCancelamento;

} // namespace kaldo
