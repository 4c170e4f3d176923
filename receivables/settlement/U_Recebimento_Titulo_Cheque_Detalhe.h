// TF_Recebimento_Titulo_Cheque_Detalhe: "Detalhe Recebimento Cheque", one
// post-dated cheque of the cheque settlement, typed or read from a CMC-7
// reader (a serial port configured per workstation, or a reader that types
// into the barcode field).
#pragma once

#include "forms/base/C_DetailGrid2.h"

#include <QString>

namespace vcl {
class TButton;
class TComDataPacket;
class TComLed;
class TComPort;
class TDBDateEdit;
class TDBEdit;
class TDBText;
class TLabel;
class TSpeedButton;
}

namespace kaldo {

class TF_Recebimento_Titulo_Cheque_Detalhe : public TF_DetailGrid2 {
    VCL_CLASS(TF_Recebimento_Titulo_Cheque_Detalhe, TF_DetailGrid2)
public:
    explicit TF_Recebimento_Titulo_Cheque_Detalhe(vcl::TComponent* owner);
    ~TF_Recebimento_Titulo_Cheque_Detalhe() override;

    vcl::TDBEdit* DBEdit1 = nullptr;        // CODIGO_BANCO
    vcl::TButton* b_banco = nullptr;
    vcl::TDBText* DBText1 = nullptr;        // BANCO
    vcl::TDBEdit* DBEdit7 = nullptr;        // CODIGO_AGENCIA
    vcl::TDBEdit* DBEdit2 = nullptr;        // NUMERO_CONTA
    vcl::TDBEdit* DBEdit3 = nullptr;        // NUMERO_CHEQUE
    vcl::TDBEdit* DBEdit9 = nullptr;        // VALOR
    vcl::TDBEdit* DBEdit5 = nullptr;        // PORTADOR
    vcl::TDBEdit* DBEdit12 = nullptr;       // CODIGO_ESPECIE
    vcl::TButton* B_Especie = nullptr;
    vcl::TDBText* DBText2 = nullptr;        // DESCRICAO_ESPECIE
    vcl::TDBEdit* DBEdit4 = nullptr;        // CODIGO_BARRA
    vcl::TButton* B_CodigoBarra = nullptr;
    vcl::TDBDateEdit* DBDateEdit1 = nullptr;   // VENCIMENTO_ORIGINAL
    vcl::TDBDateEdit* DBDateEdit2 = nullptr;   // VENCIMENTO
    vcl::TDBText* DBText3 = nullptr;        // CODIGO_CLIENTE
    vcl::TLabel* Label11 = nullptr;         // the client's name
    vcl::TLabel* Label6 = nullptr;          // "Empenho" or "Conta Contábil"
    vcl::TDBText* DBText4 = nullptr;        // CODIGO_EMPENHO
    vcl::TDBText* DBText5 = nullptr;        // EMPENHO
    vcl::TSpeedButton* B_Porta = nullptr;   // "Configurar"
    vcl::TComLed* ComLed1 = nullptr;
    vcl::TComPort* ComPort1 = nullptr;
    vcl::TComDataPacket* ComDataPacket1 = nullptr;

    int utiliza_leitor_cheque = 0;
    bool mostra_valor = false;
    QString Tipo_Leitor;

    void FormShowDetalhe(vcl::TObject* Sender);
    void DBEdit1Exit(vcl::TObject* Sender);
    void b_bancoClick(vcl::TObject* Sender);
    void DBEdit12Exit(vcl::TObject* Sender);
    void B_EspecieClick(vcl::TObject* Sender);
    void DBDateEdit1Exit(vcl::TObject* Sender);
    void DBDateEdit2Exit(vcl::TObject* Sender);
    void DBEdit4Exit(vcl::TObject* Sender);
    void B_CodigoBarraClick(vcl::TObject* Sender);
    void B_PortaClick(vcl::TObject* Sender);
    void B_GravaChequeClick(vcl::TObject* Sender);
    void B_NovoChequeClick(vcl::TObject* Sender);
    // A packet of the reader: taken only while this is the active window.
    void ComDataPacket1Packet(vcl::TObject* Sender, const QString& Str);
    // Splits a CMC-7 line into the cheque's fields; "Erro na leitura do
    // cheque!" when it cannot.
    void LeLinhaCheque(const QString& linha);
    // Reads the workstation's reader settings and opens its port; false
    // (after the message) when that fails.
    bool ConfiguraLeitor();

private:
    void ModoLeitura(bool leitor);
    // Set while a line is read: moving the focus away from the barcode edit
    // runs its exit, which must not read the line again.
    bool lendo_ = false;
};

extern TF_Recebimento_Titulo_Cheque_Detalhe* F_Recebimento_Titulo_Cheque_Detalhe;

} // namespace kaldo
