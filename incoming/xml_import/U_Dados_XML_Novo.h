// TF_Dados_XML_Novo: the dialog "Dados XML" that picks the source of an XML
// to import (an NF-e by its access key from the company's XML server, one
// CT-e file, or the CT-e of a key in a folder), reads the layout version and
// opens the mapping screen of that version modally. The incoming-invoice list
// makes it with itself as owner and frees it; ImportaXML is its entry.
#pragma once

#include "forms/base/C_Form5.h"
#include "incoming/xml_import/U_Dados_XML_Leitura.h"
#include "incoming/xml_import/XMLDocument.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace vcl {
class TEdit;
class TIdHTTP;
class TLabel;
class TMenuItem;
class TOpenDialog;
class TPanel;
class TQuery;
class TRadioGroup;
class TSpeedButton;
} // namespace vcl

namespace kaldo {

// What the dialog needs of a mapping screen it created.
struct TTelaMapeamento {
    vcl::TForm* form = nullptr;
    QString CNPJEmitente, CNPJDestinatario;
    std::function<void(double)> SetFornecedor;
    // Frees the screen and clears its global instance.
    std::function<void()> Libera;
};

// The first-version screen (NF-e 2.00, CT-e 1.04) made by its own unit:
// created with `owner`, the key and XML handed over, ExecutaWS run. Unset
// until that unit registers itself.
using TCriaTelaPrimeiraVersao =
    std::function<TTelaMapeamento(vcl::TComponent* owner, const QString& xml, const QString& chave)>;
TCriaTelaPrimeiraVersao& CriaTelaPrimeiraVersaoXML();

class TF_Dados_XML_Novo : public TF_Single_Form5 {
    VCL_CLASS(TF_Dados_XML_Novo, TF_Single_Form5)
public:
    explicit TF_Dados_XML_Novo(vcl::TComponent* owner);
    ~TF_Dados_XML_Novo() override;

    vcl::TSpeedButton* B_Importa = nullptr;
    vcl::TMenuItem* Importar1 = nullptr;
    vcl::TPanel* pnlDados = nullptr;
    vcl::TRadioGroup *RGPTIPO = nullptr, *RGTipoImportacao = nullptr;
    vcl::TLabel *lblComando = nullptr, *lblChaveAcesso = nullptr, *lblCaminhoBackup = nullptr;
    vcl::TEdit *edt_ChaveAcesso = nullptr, *edtChaveAcesso = nullptr, *edtCaminhoBackup = nullptr;
    vcl::TSpeedButton *b_arquivo = nullptr, *btnImportacaoPasta = nullptr, *btnCaminhoBackup = nullptr;
    vcl::TOpenDialog* OpenDialog1 = nullptr;
    vcl::TIdHTTP* IdHTTP1 = nullptr;
    TXMLDocument* XMLDocument1 = nullptr;
    vcl::TQuery *Q_ParametrosEDoc = nullptr, *Q_ConsultaNota = nullptr, *Q_CNPJDestinatario = nullptr;

    vcl::Variant codEmpresa;
    QString ServerURL, delimitador;
    // ServerURL as the first-version screen reads it ("http(s)://host:port").
    QString ServidorDocumentos;
    // Stores of the properties; the first-version screen writes the recipient's tax id here.
    QString FErro, FMsgErro, FCNPJDestinatario;
    bool vAtivaModoDesenvolvedor = false;
    bool FNotaEntradaNovo = false;
    QStringList sXML;
    QString CaminhoChaveAcesso, CaminhoChaveAcessoBackup, ArquivoImportado;
    // The screen the last import created (null once released).
    TTelaMapeamento tela;

    const QString& Erro() const { return FErro; }
    void SetErro(const QString& v) { FErro = v; }
    const QString& MsgErro() const { return FMsgErro; }
    void SetMsgErro(const QString& v) { FMsgErro = v; }
    const QString& CNPJDestinatario() const { return FCNPJDestinatario; }
    void SetCNPJDestinatario(const QString& v) { FCNPJDestinatario = v; }

    // Prepares the download for the company and shows the dialog.
    void ImportaXML(vcl::TObject* Sender, const vcl::Variant& CodigoEmpresa);
    void FormCreate(vcl::TObject* Sender);
    void FormShow(vcl::TObject* Sender);
    void FormKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void rdgTipoDocumentoClick(vcl::TObject* Sender);
    void RGTipoImportacaoClick(vcl::TObject* Sender);
    void b_arquivoClick(vcl::TObject* Sender);
    void btnImportacaoPastaClick(vcl::TObject* Sender);
    void btnCaminhoBackupClick(vcl::TObject* Sender);
    void edt_ChaveAcessoExit(vcl::TObject* Sender);
    void edtCaminhoBackupExit(vcl::TObject* Sender);
    void edt_ChaveAcessoKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void edtCaminhoBackupKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void B_ImportaClick(vcl::TObject* Sender);
    // Toggles developer mode (a development build's Ctrl+Shift+D).
    void AlternaModoDesenvolvedor();

    QString retornaVersao(const QStringList& sfile, const QString& retorno);
    void inicializaDePara(const QStringList& sXML, const QString& sEspecie);
    // After a saved folder import: the file moves to the backup folder.
    void moverXML();
    void salvarRegistro(const QString& dir, const QString& campo);
    QString carregarRegistro(const QString& campo);
    QString retiraCaracteres(const QString& retorno);

    // The guidance for a document the server does not know.
    static QString TextoNotaNaoEncontrada();

private:
    QString cnpj_, grupo_;
    std::unique_ptr<TXMLDocument> xml_;
    bool CTe() const;
    bool Pasta() const;
    QString BaixaNFe(const QString& chave);
    // Creates the screen of the route, hands it the text and runs ExecutaWS.
    void CriaTela(TTelaXML rota, const QString& texto, const QString& especie, const QString& chave);
    void MostraTela();
};

// The NF-e environment ("1" production) of the last ImportaXML.
extern QString AmbienteNFeDadosXML;

extern TF_Dados_XML_Novo* F_Dados_XML_Novo;

} // namespace kaldo
