/*
 * Edits one remark and writes the same text to every selected fiscal document of one kind. The
 * TIPO field of Q_Observacoes steers both halves: FormShow uses it to decide whether the memo may
 * be edited, and gravaObservacoes to pick the selection query and the target. The gravarObservacao
 * methods supply only table, column, key and warning text, while gravar does the confirmation, the
 * transaction and the updates. F_eDoc must exist before the form is shown.
 */
#include "edoc/dialogs/U_eDocObservacao.h"

#include "edoc/U_eDoc.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

TF_eDocObservacao* F_eDocObservacao = nullptr;

TF_eDocObservacao::TF_eDocObservacao(TComponent* owner) : TF_DetailGrid5(owner) {
    SetName(QStringLiteral("F_eDocObservacao"));
    SetCaption(QStringLiteral("Observações"));
    SetPosition(poScreenCenter);
    SetClientWidth(520);
    SetClientHeight(260);
    B_Novo->SetVisible(false);
    B_Grava->OnClick = Method(this, &TF_eDocObservacao::B_GravaClick);

    Label1 = new TLabel(this);
    Label1->SetName(QStringLiteral("Label1"));
    Label1->SetParent(this);
    Label1->SetCaption(QStringLiteral("Observações"));
    Label1->SetBounds(8, Panel_ToolBar ? Panel_ToolBar->Height() + 6 : 46, 80, 13);
    DBMemo1 = new TDBMemo(this);
    DBMemo1->SetName(QStringLiteral("DBMemo1"));
    DBMemo1->SetParent(this);
    // Without a toolbar panel the label sits at 46, so topo is 64 and the memo gets 260 - 64 - 8 =
    // 188 pixels, ending 8 above the bottom edge.
    const int topo = Label1->Top() + 18;
    DBMemo1->SetBounds(8, topo, 504, 260 - topo - 8);
    DBMemo1->SetScrollBars(ssVertical);
    if (F_eDoc) DBMemo1->SetDataSource(F_eDoc->DS_Observacoes);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACOES"));
    OnShow = Method(this, &TF_eDocObservacao::FormShow);
}

TF_eDocObservacao::~TF_eDocObservacao() {
    // The global is cleared only when it points to this instance, so destroying another instance
    // leaves it alone.
    if (F_eDocObservacao == this) F_eDocObservacao = nullptr;
}

void TF_eDocObservacao::FormShow(TObject* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    // Manifests and CT-e come in typing only: nothing of the NF-e selection is theirs.
    const QString tipo = F_eDoc->Q_Observacoes->Active() ? F_eDoc->Q_Observacoes->FieldByName(QStringLiteral("TIPO"))->AsString()
                                                         : QString();
    // These two kinds return before selecionarNFe is called. A closed Q_Observacoes gives an empty
    // tipo, which takes the note path below.
    if (tipo == QLatin1String("mdf") || tipo == QLatin1String("ct")) {
        DBMemo1->SetReadOnly(false);
        DBMemo1->SetSelStart(DBMemo1->Text().size());
        return;
    }
    TQuery* notas = F_eDoc->selecionarNFe();
    // IsEmpty is tested first so that situacao is read only when there is a row. The state of the
    // row the selection stands on decides for the whole dialog.
    DBMemo1->SetReadOnly(!notas->IsEmpty() &&
                         notas->FieldByName(QStringLiteral("situacao"))->AsString() == QLatin1String("C"));
    // Puts the caret behind the existing text, so that typing adds to the remark.
    DBMemo1->SetSelStart(DBMemo1->Text().size());
}

void TF_eDocObservacao::B_GravaClick(TObject*) {
    gravaObservacoes();
    Close();
}

// Any TIPO other than the three tested, an empty one included, is written as an outgoing note.
void TF_eDocObservacao::gravaObservacoes() {
    const QString tipo = F_eDoc->Q_Observacoes->FieldByName(QStringLiteral("TIPO"))->AsString();
    if (tipo == QLatin1String("ne")) gravarObservacaoEntrada(F_eDoc->selecionarNFe());
    else if (tipo == QLatin1String("ct")) gravarObservacaoCTe(F_eDoc->selecionarCTe());
    else if (tipo == QLatin1String("mdf")) gravarObservacaoMDFe(F_eDoc->selecionarMDFe());
    else gravarObservacaoSaida(F_eDoc->selecionarNFe());
}

namespace {
// The literals hold accented letters, so they are turned into QString with fromUtf8 where they are
// used. Incoming and outgoing notes share this first text.
const char* kAvisoNFe =
    "Atenção! Existe mais de uma NFe selecionada. Esta observação será aplicada em todas NFe´s selecionadas.\rCofirma a operação?";
const char* kAvisoCTe =
    "Atenção! Existe mais de uma CTe selecionada. Esta observação será aplicada em todas CTe´s selecionadas.\rCofirma a operação?";
const char* kAvisoMDFe =
    "Atenção! Existe mais de uma MDFe selecionada. Esta observação será aplicada em todas MDFe´s selecionadas.\rCofirma a operação?";
} // namespace

void TF_eDocObservacao::gravarObservacaoMDFe(TQuery* Q_MDFe) {
    gravar(Q_MDFe, QStringLiteral("KALDO_FIS.MDFE"), QStringLiteral("INFORMACAO_COMPLEMENTAR"), QStringLiteral("ID_MDFE"),
           QString::fromUtf8(kAvisoMDFe), false);
}

void TF_eDocObservacao::gravarObservacaoSaida(TQuery* Q_Notas) {
    gravar(Q_Notas, QStringLiteral("KALDO_MAT.NOTA_SAIDA"), QStringLiteral("OBSERVACOES_CORPO"),
           QStringLiteral("id_nota_fiscal"), QString::fromUtf8(kAvisoNFe), true);
}

void TF_eDocObservacao::gravarObservacaoEntrada(TQuery* Q_Notas) {
    gravar(Q_Notas, QStringLiteral("KALDO_MAT.NOTA_ENTRADA"), QStringLiteral("OBSERVACOES_ADICIONAIS"),
           QStringLiteral("id_nota_fiscal"), QString::fromUtf8(kAvisoNFe), true);
}

void TF_eDocObservacao::gravarObservacaoCTe(TQuery* Q_Notas) {
    gravar(Q_Notas, QStringLiteral("KALDO_FIS.CTE"), QStringLiteral("OBSERVACOES_GERAIS"), QStringLiteral("id_cte"),
           QString::fromUtf8(kAvisoCTe), false);
}

// Table, column and key come from the code above, never from input.
void TF_eDocObservacao::gravar(TQuery* documentos, const QString& tabela, const QString& coluna, const QString& chave,
                               const QString& aviso, bool ultimoAntes) {
    // For notes the cursor goes to the end and back before RecordCount is read, so the count is
    // taken after the whole selection has been walked.
    if (ultimoAntes) documentos->Last();
    documentos->First();
    // A single document is written without a question. With several, "No" is the default button,
    // so a careless Enter writes nothing.
    if (documentos->RecordCount() > 1 &&
        MessageBox(aviso, QStringLiteral("Atenção"), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
        return;
    TDatabase* base = DatabaseByName(QStringLiteral("Data_Base"));
    try {
        // A transaction already open on Data_Base is joined, and the Commit or Rollback below then
        // ends that one.
        if (!base->InTransaction()) base->StartTransaction();
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        // For a manifest this gives UPDATE KALDO_FIS.MDFE SET INFORMACAO_COMPLEMENTAR =
        // :observacoes WHERE ID_MDFE = :chave. The key name is also read as a field of documentos,
        // so the selection query must deliver a column of that name.
        q.SQL().SetText(QStringLiteral("UPDATE ") + tabela + QStringLiteral(" SET ") + coluna + QStringLiteral(" = :observacoes WHERE ") +
                        chave + QStringLiteral(" = :chave"));
        for (documentos->First(); !documentos->Eof(); documentos->Next()) {
            // The text comes from the control, not from the Q_Observacoes field, so it does not
            // depend on the dataset having been posted.
            q.ParamByName(QStringLiteral("observacoes")).SetAsString(DBMemo1->Text());
            q.ParamByName(QStringLiteral("chave")).SetAsFloat(documentos->FieldByName(chave)->AsFloat());
            q.ExecSQL();
        }
        base->Commit();
    } catch (const EAbort&) {
        // An abort is undone and passed on without a message, so the Close in B_GravaClick is not
        // reached. Other errors are undone too, but shown to the user and not passed on.
        if (base->InTransaction()) base->Rollback();
        throw;
    } catch (const Exception& e) {
        if (base->InTransaction()) base->Rollback();
        MessageDlg(QStringLiteral("Problemas ao gravar Observações!\r") + e.Message(), mtError, mbOKOnly);
    }
}

} // namespace kaldo
