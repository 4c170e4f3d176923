/*
 * Records a key typed by the user on a rejected NFS-e row and marks that row as sent. The
 * constructor prepares a separate connection and a parameterised UPDATE without opening anything.
 * B_OKClick checks the input, has abrirConexao connect on first use, fills the parameters and runs
 * the statement. The dialog closes with mrOk only if a row was changed.
 */
#include "edoc/dialogs/U_eDocSetaChaveNFSe.h"

#include "platform/db/db.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Settings.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

// Settings path shared by abrirConexao, which reads the connection values, and B_OKClick, which
// reads CodigoMunicipio.
const char* TF_eDocSetaChaveNFSe::ChaveConfiguracao() { return "Software\\Kaldo\\eDoc\\EdocNFSe"; }

TF_eDocSetaChaveNFSe::TF_eDocSetaChaveNFSe(TComponent* owner) : TFilter(owner) {
    SetName(QStringLiteral("F_eDocSetaChaveNFSe"));
    SetCaption(QStringLiteral("Informe Chave NFSe"));
    SetClientWidth(380);
    SetClientHeight(215);
    // Takes the pointer by reference, so the new label is stored in the form's own member.
    auto rotulo = [this](TLabel*& l, const QString& nome, const QString& caption, int top) {
        l = new TLabel(this);
        l->SetName(nome);
        l->SetParent(this);
        l->SetCaption(caption);
        l->SetLeft(10);
        l->SetTop(top);
    };
    rotulo(Label1, QStringLiteral("Label1"), QStringLiteral("NFSe"), 46);
    edNFSe = new TEdit(this);
    edNFSe->SetName(QStringLiteral("edNFSe"));
    edNFSe->SetParent(this);
    edNFSe->SetBounds(10, 62, 120, 21);
    // The user cannot type here, so the number has to be set from code; B_OKClick refuses an empty
    // one.
    edNFSe->SetEnabled(false);
    rotulo(Label2, QStringLiteral("Label2"), QStringLiteral("Informe Chave Consultada na Prefeitura"), 90);
    edChave = new TEdit(this);
    edChave->SetName(QStringLiteral("edChave"));
    edChave->SetParent(this);
    edChave->SetBounds(10, 106, 200, 21);
    edChave->SetCharCase(ecUpperCase);
    rotulo(Label3, QStringLiteral("Label3"),
           QStringLiteral("É necessário informar manualmente a chave da nota consultada na prefeitura. Porque por algum motivo a "
                          "prefeitura não retornou essa chave da nota que é composta por 8 letras separadas por um hifen, por "
                          "exemplo: ABCD-XYZW"),
           136);
    // The long text needs a fixed, wrapping box in place of the automatic size: 70 pixels from 136
    // end at 206, inside the client height of 215.
    Label3->SetAutoSize(false);
    Label3->SetWordWrap(true);
    Label3->SetBounds(10, 136, 360, 70);
    Label3->Font()->SetColor(clRed);

    Database1 = new TDatabase(this);
    Database1->SetName(QStringLiteral("Database1"));
    // Its own name among the datasets' databases: the server's NFS-e table.
    Database1->SetDatabaseName(QStringLiteral("EdocNFSe"));
    Database1->SetAliasName(QStringLiteral("EdocNFSe"));
    Database1->SetLoginPrompt(false);
    Q_SetaChave = new TQuery(this);
    Q_SetaChave->SetName(QStringLiteral("Q_SetaChave"));
    Q_SetaChave->SetDatabaseName(QStringLiteral("EdocNFSe"));
    // The REJEITADA condition keeps notes in any other state untouched. It also makes the change a
    // one-time step: once the row is ENVIADA, a second run for the same number matches nothing.
    Q_SetaChave->SQL().SetLines({QStringLiteral("UPDATE TspdNFSe"),
                                 QStringLiteral("   SET nprotocolo = :nprotocolo, dtautorizacao = :dtautorizacao, nnota = :nnota,"),
                                 QStringLiteral("       codverificacao = :codverificacao, situacao = 'ENVIADA'"),
                                 QStringLiteral(" WHERE nrps = :nrps AND situacao = 'REJEITADA'")});
    B_OK->OnClick = Method(this, &TF_eDocSetaChaveNFSe::B_OKClick);
}

TF_eDocSetaChaveNFSe::~TF_eDocSetaChaveNFSe() = default;

// Does nothing when already connected, so the settings are read again only while the connection is
// closed, for example on a new try after a failed Open.
void TF_eDocSetaChaveNFSe::abrirConexao() {
    if (Database1->Connected()) return;
    const QString chave = QLatin1String(ChaveConfiguracao());
    // The password goes to the connection as its own parameter, never into
    // a text that a message could show.
    Database1->SetParams({QStringLiteral("SERVER NAME=") + ReadSetting(chave, QStringLiteral("Conexao"))});
    Database1->SetParamValue(QStringLiteral("PASSWORD"), ReadSetting(chave, QStringLiteral("Senha")));
    Database1->Open();
}

void TF_eDocSetaChaveNFSe::B_OKClick(TObject*) {
    const QString chave = edChave->Text();
    const QString numero = edNFSe->Text();
    // The sample key ABCD-XYZW has 9 characters and passes; without its hyphen it has 8 and still
    // passes, while 7 are refused. Abort raises a silent exception, so no connection is opened and
    // the dialog stays up.
    if (chave.size() < 8 || numero.isEmpty()) {
        ShowMessage(QStringLiteral("Informe a chave!"));
        Abort();
    }
    abrirConexao();
    // The value is joined with underscores: ABCD-XYZW becomes ABCD-XYZW_dd/mm/yyyy 00:00:00_1_
    // followed by the configured CodigoMunicipio, with today's date in place of the pattern.
    Q_SetaChave->ParamByName(QStringLiteral("nprotocolo"))
        .SetAsString(chave + QStringLiteral("_") + FormatDateTime(QStringLiteral("dd/mm/yyyy"), Date()) + QStringLiteral(" 00:00:00_1_") +
                     ReadSetting(QLatin1String(ChaveConfiguracao()), QStringLiteral("CodigoMunicipio")));
    Q_SetaChave->ParamByName(QStringLiteral("dtautorizacao")).SetAsDate(Date());
    Q_SetaChave->ParamByName(QStringLiteral("nnota")).SetAsString(numero);
    Q_SetaChave->ParamByName(QStringLiteral("codverificacao")).SetAsString(QString());
    // The same number finds the row by nrps and is stored as its nnota, so the row of RPS 123
    // receives note number 123.
    Q_SetaChave->ParamByName(QStringLiteral("nrps")).SetAsString(numero);
    Q_SetaChave->ExecSQL();
    // The UPDATE raises no error when it matches nothing, so the row count is the only sign of it.
    // No modal result is set here and the dialog stays open.
    if (Q_SetaChave->RowsAffected() == 0) {
        ShowMessage(QStringLiteral("Nenhuma NFS-e rejeitada encontrada para o RPS ") + numero + QStringLiteral("."));
        return;
    }
    ShowMessage(QStringLiteral("Ok, chave aplicada!"));
    SetModalResult(mrOk);
}

} // namespace kaldo
