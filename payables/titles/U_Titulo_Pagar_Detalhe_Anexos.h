// TF_Titulo_Pagar_Detalhe_Anexos: the editor of one file attached to a
// payable title (over the detail's Q_TituloPagarAnexos); the file's bytes are
// written after its row, in the same store.
// TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada: the read-only list of the
// files of an incoming invoice and of the titles behind it.
#pragma once

#include "forms/base/C_DetailGrid5.h"
#include "forms/base/C_Form.h"

#include "platform/sys/SysUtils.h"

#include <QByteArray>

namespace vcl {
class TcxGrid;
class TcxGridColumn;
class TcxGridDBTableView;
class TDataSource;
class TDBEdit;
class TDBMemo;
class TLabel;
class TQuery;
class TSpeedButton;
} // namespace vcl

namespace kaldo {

class TF_Titulo_Pagar_Detalhe;

class TF_Titulo_Pagar_Detalhe_Anexos : public TF_DetailGrid5 {
    VCL_CLASS(TF_Titulo_Pagar_Detalhe_Anexos, TF_DetailGrid5)
public:
    TF_Titulo_Pagar_Detalhe_Anexos(vcl::TComponent* owner, TF_Titulo_Pagar_Detalhe* detalhe);
    ~TF_Titulo_Pagar_Detalhe_Anexos() override;

    vcl::TDBEdit* DBEdit1 = nullptr;   // NOME_ARQUIVO
    vcl::TSpeedButton* B_Anexo = nullptr;
    vcl::TDBMemo* DBMemo1 = nullptr;   // DESCRICAO
    // The full path of the file chosen while the dialog is open; empty when none.
    QString arquivoAnexado;

    void FormShow(vcl::TObject* Sender);
    void B_AnexoClick(vcl::TObject* Sender);
    void B_NovoClick(vcl::TObject* Sender);

private:
    TF_Titulo_Pagar_Detalhe* detalhe_;
};

class TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada : public TF_Single_Form {
    VCL_CLASS(TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada, TF_Single_Form)
public:
    explicit TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(vcl::TComponent* owner);

    vcl::TQuery* Q_NotaEntradaAnexos = nullptr;
    vcl::TDataSource* DS_NotaEntradaAnexos = nullptr;
    vcl::TcxGrid* cxGridAnexos = nullptr;
    vcl::TcxGridDBTableView* cxGridAnexosDBTableView1 = nullptr;
    vcl::TcxGridColumn* cxGridAnexosDBTableView1ORIGEM = nullptr;
    vcl::TcxGridColumn* cxGridAnexosDBTableView1DESCRICAO = nullptr;
    vcl::TcxGridColumn* cxGridAnexosDBTableView1NOME_ARQUIVO = nullptr;

    // Opens the current row's file (the "Arquivo" link).
    void AbreArquivoAtual();
};

// The attachments of incoming invoice `sequencialNota`: the list shown
// modally, or the warning that there are none; the list is released after.
void MostraAnexosNotaEntrada(const vcl::Variant& sequencialNota);

// The name a stored file is written under: its last path part, leading dots
// removed, so a stored name never leaves the private folder.
QString NomeArquivoSeguro(const QString& nome);
// Writes the bytes of a stored file (NOME_ARQUIVO, ARQUIVO of `sql` with the
// one key parameter `parametro`) into the private temporary folder, replacing
// a copy of that name, and hands it to the shell. Returns the copy's path;
// a row that is gone is an error.
QString AbreAnexoArmazenado(const char* sql, const char* parametro, const vcl::Variant& chave);

extern TF_Titulo_Pagar_Detalhe_Anexos* F_Titulo_Pagar_Detalhe_Anexos;
extern TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada* F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada;

} // namespace kaldo
