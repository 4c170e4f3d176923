/*
 * Sets up the two cached queries behind a load list's toll vouchers and sanitary certificates, and
 * builds the dialog that edits one voucher. The Prepara functions give a query its SELECT and its
 * insert, update and delete statements, and must run before it is opened. The Novo functions then
 * fill the key and the load list number of a fresh row, and the two BeforePost checks decide
 * whether a row may be posted. The dialog holds no voucher data: its controls are bound to the
 * data source given to the constructor, so typing changes the caller's current row. Only the two
 * lookup lists belong to it.
 */
#include "invoicing/load_list/U_Faturamento_Detalhe_RomaneioValePedagio.h"

#include "core/U_KALDO_Consultas.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;
using namespace Qt::StringLiterals;

// Set by the detail screen's voucher handlers for the time the dialog is in use; their Libera
// guard puts it back to null before the dialog is freed.
TF_Faturamento_Detalhe_RomaneioValePedagio* F_Faturamento_Detalhe_RomaneioValePedagio = nullptr;

// Binds no parameter value. The caller must supply SEQUENCIAL_ROMANEIO before each open, which the
// detail screen does in BeforeOpen.
void PreparaCteValePedagio(TQuery* Q_CteValePedagio, TUpdateSQL* UPD_CteValePedagio) {
    Q_CteValePedagio->SetDatabaseName(u"Data_Base"_s);
    Q_CteValePedagio->SQL().SetText(uR"(SELECT V.ID_ROMANEIO_VALE_PEDAGIO,
       V.SEQUENCIAL_ROMANEIO,
       V.FORNECEDOR_CNPJ,
       V.NUM_COMPROVANTE,
       V.RESPONSAVEL_CNPJ,
       V.VALOR,
       V.TIPO,
       V.COMBINACAO_VEICULAR
  FROM KALDO_FIS.ROMANEIO_VALE_PEDAGIO V
 WHERE V.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
 ORDER BY V.ID_ROMANEIO_VALE_PEDAGIO)"_s);
    // With cached updates a post stays in memory. The statements below reach the database only
    // when ApplyUpdates runs, which the detail screen does after each post.
    Q_CteValePedagio->SetCachedUpdates(true);
    UPD_CteValePedagio->InsertSQL().SetText(uR"(INSERT INTO KALDO_FIS.ROMANEIO_VALE_PEDAGIO
  (ID_ROMANEIO_VALE_PEDAGIO, SEQUENCIAL_ROMANEIO, FORNECEDOR_CNPJ, NUM_COMPROVANTE, RESPONSAVEL_CNPJ, VALOR, TIPO,
   COMBINACAO_VEICULAR)
VALUES
  (:ID_ROMANEIO_VALE_PEDAGIO, :SEQUENCIAL_ROMANEIO, :FORNECEDOR_CNPJ, :NUM_COMPROVANTE, :RESPONSAVEL_CNPJ, :VALOR,
   :TIPO, :COMBINACAO_VEICULAR))"_s);
    // The WHERE takes the OLD_ value, the one the field had before the edit, so the stored row is
    // found even if the key itself was changed: key 7 turned into 9 still updates row 7.
    UPD_CteValePedagio->ModifySQL().SetText(uR"(UPDATE KALDO_FIS.ROMANEIO_VALE_PEDAGIO
   SET ID_ROMANEIO_VALE_PEDAGIO = :ID_ROMANEIO_VALE_PEDAGIO,
       SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO,
       FORNECEDOR_CNPJ = :FORNECEDOR_CNPJ,
       NUM_COMPROVANTE = :NUM_COMPROVANTE,
       RESPONSAVEL_CNPJ = :RESPONSAVEL_CNPJ,
       VALOR = :VALOR,
       TIPO = :TIPO,
       COMBINACAO_VEICULAR = :COMBINACAO_VEICULAR
 WHERE ID_ROMANEIO_VALE_PEDAGIO = :OLD_ID_ROMANEIO_VALE_PEDAGIO)"_s);
    UPD_CteValePedagio->DeleteSQL().SetText(uR"(DELETE FROM KALDO_FIS.ROMANEIO_VALE_PEDAGIO
 WHERE ID_ROMANEIO_VALE_PEDAGIO = :OLD_ID_ROMANEIO_VALE_PEDAGIO)"_s);
    Q_CteValePedagio->SetUpdateObject(UPD_CteValePedagio);
}

void FormataCteValePedagio(TDataSet* DataSet, const QString& mascaraCnpj) {
    // FindField gives null for a column the dataset lacks, so such a column is skipped instead of
    // raising an error.
    for (const char* n : {"FORNECEDOR_CNPJ", "RESPONSAVEL_CNPJ"})
        if (TField* f = DataSet->FindField(QString::fromLatin1(n))) f->SetEditMask(mascaraCnpj);
    // The cast also gives null when VALOR is missing or is not numeric, and then no format is set.
    // With it, 1234.5 shows a thousands separator and two decimals.
    if (auto* f = dynamic_cast<TNumericField*>(DataSet->FindField(u"VALOR"_s))) f->SetDisplayFormat(u"#,0.00"_s);
}

// Runs from AfterInsert, so the row has its owner and key before the user types. The key is
// requested at that moment and not at the post, so a row cancelled later has already asked for
// one.
void NovoCteValePedagio(TDataSet* DataSet, double sequencialRomaneio) {
    DataSet->FieldByName(u"SEQUENCIAL_ROMANEIO"_s)->SetAsFloat(sequencialRomaneio);
    DataSet->FieldByName(u"ID_ROMANEIO_VALE_PEDAGIO"_s)
        ->SetAsFloat(ProximoSequencial(u"kaldo_fis.sq_ROMANEIO_VALE_PEDAGIO"_s));
}

// Stops at the first null field, with the same message whichever one it is. Only null counts as
// missing: a VALOR of 0 passes.
void ValidaCteValePedagio(TDataSet* DataSet) {
    for (const char* n : {"FORNECEDOR_CNPJ", "NUM_COMPROVANTE", "RESPONSAVEL_CNPJ", "VALOR"})
        if (DataSet->FieldByName(QString::fromLatin1(n))->IsNull()) {
            MessageDlg(u"Todos os campos são de preenchimento obrigatório"_s, mtError, mbOKOnly);
            // Abort raises the silent exception, which stops the post without a second message;
            // the row stays in edit with what was typed.
            Abort();
        }
}

void PreparaCertificado(TQuery* Q_Certificado, TUpdateSQL* UpdateSQLCertificado) {
    Q_Certificado->SetDatabaseName(u"Data_Base"_s);
    Q_Certificado->SQL().SetText(uR"(SELECT C.ID_ROMANEIO_CERTIFICADO,
       C.SEQUENCIAL_ROMANEIO,
       C.CERTIFICADO_SANITARIO_NACIONAL
  FROM KALDO_VEN.ROMANEIO_CERTIFICADO C
 WHERE C.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
 ORDER BY C.ID_ROMANEIO_CERTIFICADO)"_s);
    Q_Certificado->SetCachedUpdates(true);
    UpdateSQLCertificado->InsertSQL().SetText(uR"(INSERT INTO KALDO_VEN.ROMANEIO_CERTIFICADO
  (ID_ROMANEIO_CERTIFICADO, SEQUENCIAL_ROMANEIO, CERTIFICADO_SANITARIO_NACIONAL)
VALUES
  (:ID_ROMANEIO_CERTIFICADO, :SEQUENCIAL_ROMANEIO, :CERTIFICADO_SANITARIO_NACIONAL))"_s);
    UpdateSQLCertificado->ModifySQL().SetText(uR"(UPDATE KALDO_VEN.ROMANEIO_CERTIFICADO
   SET ID_ROMANEIO_CERTIFICADO = :ID_ROMANEIO_CERTIFICADO,
       SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO,
       CERTIFICADO_SANITARIO_NACIONAL = :CERTIFICADO_SANITARIO_NACIONAL
 WHERE ID_ROMANEIO_CERTIFICADO = :OLD_ID_ROMANEIO_CERTIFICADO)"_s);
    // Unlike the voucher's DELETE, this one also matches the old load list number, so a row goes
    // only while it still belongs to the load list it was read from.
    UpdateSQLCertificado->DeleteSQL().SetText(uR"(DELETE FROM KALDO_VEN.ROMANEIO_CERTIFICADO
 WHERE ID_ROMANEIO_CERTIFICADO = :OLD_ID_ROMANEIO_CERTIFICADO
   AND SEQUENCIAL_ROMANEIO = :OLD_SEQUENCIAL_ROMANEIO)"_s);
    Q_Certificado->SetUpdateObject(UpdateSQLCertificado);
}

void NovoCertificado(TDataSet* DataSet, double sequencialRomaneio) {
    DataSet->FieldByName(u"ID_ROMANEIO_CERTIFICADO"_s)
        ->SetAsFloat(ProximoSequencial(u"KALDO_VEN.SQ_ROMANEIO_CERTIFICADO"_s));
    DataSet->FieldByName(u"SEQUENCIAL_ROMANEIO"_s)->SetAsFloat(sequencialRomaneio);
}

void CertificadoAntesDeGravar(TDataSet* DataSet) {
    // Blanks are trimmed first, so a number made only of spaces counts as empty.
    if (!DataSet->FieldByName(u"CERTIFICADO_SANITARIO_NACIONAL"_s)->AsString().trimmed().isEmpty()) return;
    // Cancel discards the pending row, and Abort then stops the post that called this handler.
    // Without Abort the post would go on with a row that is no longer in edit.
    DataSet->Cancel();
    Abort();
}

TF_Faturamento_Detalhe_RomaneioValePedagio::TF_Faturamento_Detalhe_RomaneioValePedagio(TComponent* owner,
                                                                                       TDataSource* valePedagio)
    : TF_DetailGrid5(owner) {
    SetName(u"F_Faturamento_Detalhe_RomaneioValePedagio"_s);
    SetCaption(u"Detalhes CT-e Vale Pedagio"_s);
    SetClientWidth(460);
    SetClientHeight(230);
    SetPosition(poScreenCenter);

    // Only builds the query; FormShow opens it. The view name is joined into the SQL text, so pass
    // constants, as both calls do. A row with code 1 and description X is listed as "1 - X".
    auto lista = [this](const char* nome, const QString& view) {
        auto* q = Make<TQuery>(this, QString::fromLatin1(nome));
        q->SetDatabaseName(u"Data_Base"_s);
        q->SQL().SetText(u"SELECT CODIGO, CONCAT(CODIGO, ' - ', DESCRICAO) DESCRICAO\n  FROM "_s + view +
                         u"\n ORDER BY CODIGO"_s);
        return q;
    };
    Q_ViewTipo = lista("Q_ViewTipo", u"KALDO_FIS.V_TIPO_VALE_PEDAGIO"_s);
    Q_ViewCombinacaoVeicular = lista("Q_ViewCombinacaoVeicular", u"KALDO_FIS.V_COMBINACAO_VEICULAR"_s);
    DS_ViewTipo = Make<TDataSource>(this, u"DS_ViewTipo"_s);
    DS_ViewTipo->SetDataSet(Q_ViewTipo);
    DS_ViewCombinacaoVeicular = Make<TDataSource>(this, u"DS_ViewCombinacaoVeicular"_s);
    DS_ViewCombinacaoVeicular->SetDataSet(Q_ViewCombinacaoVeicular);

    // The lambdas share this position by reference: rotulo reads it, edit and combo move it down
    // 28 pixels after placing a control. The order of the calls is therefore the order on screen,
    // with rows at 50, 78, 106, 134, 162 and 190.
    int top = 50;
    auto rotulo = [this, &top](const QString& texto) {
        auto* r = Make<TLabel>(this, this, QString(), {12, top + 3, 170, 16});
        r->SetCaption(texto);
    };
    auto edit = [&](const char* nome, const char* campo, const QString& texto, int largura) {
        rotulo(texto);
        auto* e = Make<TDBEdit>(this, this, QString::fromLatin1(nome), {190, top, largura, 21});
        e->SetDataSource(valePedagio);
        e->SetDataField(QString::fromLatin1(campo));
        top += 28;
        return e;
    };
    // The list shows DESCRICAO but the voucher's field receives CODIGO.
    auto combo = [&](const char* nome, const char* campo, const QString& texto, TDataSource* listaDs) {
        rotulo(texto);
        auto* c = Make<TDBLookupComboBox>(this, this, QString::fromLatin1(nome), {190, top, 250, 21});
        c->SetDataSource(valePedagio);
        c->SetDataField(QString::fromLatin1(campo));
        c->SetListSource(listaDs);
        c->SetKeyField(u"CODIGO"_s);
        c->SetListField(u"DESCRICAO"_s);
        top += 28;
        return c;
    };
    DBEFornecedorCNPJ = edit("DBEFornecedorCNPJ", "FORNECEDOR_CNPJ", u"CNPJ Fornecedor"_s, 140);
    DBENumComprovante = edit("DBENumComprovante", "NUM_COMPROVANTE", u"Número Comprovante"_s, 140);
    DBEResponsavelCNPJ = edit("DBEResponsavelCNPJ", "RESPONSAVEL_CNPJ", u"CNPJ Responsável Pagamento"_s, 140);
    DBEValor = edit("DBEValor", "VALOR", u"Valor Vale Pedágio"_s, 100);
    DBLK_Tipo = combo("DBLK_Tipo", "TIPO", u"Tipo"_s, DS_ViewTipo);
    DBLK_CombinacaoVeicular =
        combo("DBLK_CombinacaoVeicular", "COMBINACAO_VEICULAR", u"Combinação Veicular"_s, DS_ViewCombinacaoVeicular);

    // Both handlers call the TF_DetailGrid5 method of the same name themselves; without that call
    // the base's part of the work would be skipped.
    OnCreate = Method(this, &TF_Faturamento_Detalhe_RomaneioValePedagio::FormCreate);
    OnShow = Method(this, &TF_Faturamento_Detalhe_RomaneioValePedagio::FormShow);
}

void TF_Faturamento_Detalhe_RomaneioValePedagio::FormCreate(TObject* Sender) {
    // The supplier's CNPJ is the first field, whatever the base picks.
    TF_DetailGrid5::FormCreate(Sender);
    FirstTabField = DBEFornecedorCNPJ;
}

void TF_Faturamento_Detalhe_RomaneioValePedagio::FormShow(TObject* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    // Closing before opening makes both lists read again each time the dialog is shown, so codes
    // added in the meantime appear.
    for (TQuery* q : {Q_ViewTipo, Q_ViewCombinacaoVeicular}) {
        q->Close();
        q->Open();
    }
}

} // namespace kaldo
