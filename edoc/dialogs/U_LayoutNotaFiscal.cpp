#include "edoc/dialogs/U_LayoutNotaFiscal.h"

#include "core/U_KALDO_SQL.h"
#include "edoc/U_eDoc_Formulario_SQL.h"
#include "platform/db/db.h"
#include "platform/print/Report.h"
#include "platform/print/ReportDesigner.h"
#include "platform/print/ReportOutput.h"
#include "platform/print/Spooler.h"
#include "platform/sys/Settings.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

TF_LayoutNotaFiscal* F_LayoutNotaFiscal = nullptr;
TF_LayoutNotaFiscalDetalhe* F_LayoutNotaFiscalDetalhe = nullptr;

namespace {
const QString kPipelines[] = {QStringLiteral("RBpp_NotaFiscal"), QStringLiteral("RBpp_ItemNota"),
                              QStringLiteral("RBpp_Imprime_Comprovante_Retencao")};
}

// ---------------------------------------------------------------- the editor

TF_LayoutNotaFiscalDetalhe::TF_LayoutNotaFiscalDetalhe(TComponent* owner, TDataSource* lista)
    : TF_DetailGrid5(owner), lista_(lista) {
    SetName(QStringLiteral("F_LayoutNotaFiscalDetalhe"));
    SetCaption(QStringLiteral("Detalhes Layout Nota Fiscal"));
    SetPosition(poScreenCenter);
    SetClientWidth(420);
    SetClientHeight(180);
    Label1 = Make<TLabel>(this, this, QStringLiteral("Label1"), {12, 52, 40, 13});
    Label1->SetCaption(QStringLiteral("Código"));
    DBTextCodigo = Make<TDBText>(this, this, QStringLiteral("DBTextCodigo"), {80, 52, 80, 13});
    DBTextCodigo->SetDataSource(lista);
    DBTextCodigo->SetDataField(QStringLiteral("ID_LAYOUT_NOTA_FISCAL"));
    Label2 = Make<TLabel>(this, this, QStringLiteral("Label2"), {12, 80, 60, 13});
    Label2->SetCaption(QStringLiteral("Descrição"));
    DBEditDescricao = Make<TDBEdit>(this, this, QStringLiteral("DBEditDescricao"), {80, 76, 320, 21});
    DBEditDescricao->SetDataSource(lista);
    DBEditDescricao->SetDataField(QStringLiteral("DESCRICAO"));
    DBEditDescricao->SetCharCase(ecUpperCase);
    DBEditDescricao->SetTabStop(true);
    GroupBox1 = Make<TGroupBox>(this, this, QStringLiteral("GroupBox1"), {12, 108, 388, 60});
    GroupBox1->SetCaption(QStringLiteral("Layout"));
    B_AbrirArquivo = Make<TButton>(this, GroupBox1, QStringLiteral("B_AbrirArquivo"), {12, 22, 110, 25});
    B_AbrirArquivo->SetCaption(QStringLiteral("A&brir Arquivo"));
    B_AbrirArquivo->OnClick = Method(this, &TF_LayoutNotaFiscalDetalhe::B_AbrirArquivoClick);
    FirstTabField = DBEditDescricao;

    ppQ_Reports = Make<TQuery>(this, QStringLiteral("ppQ_Reports"));
    ppQ_Reports->SetDatabaseName(QStringLiteral("Data_Base"));
    ppQ_Reports->SQL().SetText(QStringLiteral(R"(SELECT LAYOUT, ID_LAYOUT_NOTA_FISCAL, DESCRICAO
  FROM KALDO_FIS.LAYOUT_NOTA_FISCAL
 WHERE DESCRICAO = :NOME)"));
    ppQ_Reports->SetCachedUpdates(true);
    ppUPD_Reports = Make<TUpdateSQL>(this, QStringLiteral("ppUPD_Reports"));
    ppUPD_Reports->ModifySQL().SetText(QStringLiteral(R"(UPDATE KALDO_FIS.LAYOUT_NOTA_FISCAL
   SET LAYOUT = :LAYOUT
 WHERE ID_LAYOUT_NOTA_FISCAL = :OLD_ID_LAYOUT_NOTA_FISCAL)"));
    ppQ_Reports->SetUpdateObject(ppUPD_Reports);
    ppQ_Reports->AfterPost = [this](TDataSet*) {
        ppQ_Reports->ApplyUpdates();
        ppQ_Reports->CommitUpdates();
        TDatabase* db = DatabaseByName(QStringLiteral("Data_Base"));
        if (db->InTransaction()) db->CommitPoint();
    };

    auto consulta = [this](TQuery*& q, TDataSource*& ds, const QString& nome, const QString& sql) {
        q = Make<TQuery>(this, QStringLiteral("Q_") + nome);
        q->SetDatabaseName(QStringLiteral("Data_Base"));
        q->SQL().SetText(sql);
        ds = Make<TDataSource>(this, QStringLiteral("DS_") + nome);
        ds->SetDataSet(q);
    };
    consulta(Q_NotaFiscal, DS_NotaFiscal, QStringLiteral("NotaFiscal"), sql::kFormularioNotaFiscal);
    consulta(Q_ItemNota, DS_ItemNota, QStringLiteral("ItemNota"), sql::kFormularioItemNota);
    consulta(Q_Imprime_Comprovante_Retencao, DS_Imprime_Comprovante_Retencao, QStringLiteral("Imprime_Comprovante_Retencao"),
             sql::kImprimeComprovanteRetencao);
}

QString TF_LayoutNotaFiscalDetalhe::ImpressoraLayout() {
    return ReadSetting(QStringLiteral("Software\\Kaldo\\Impressao"), QStringLiteral("ImpressoraLayout"),
                       QStringLiteral("Epson LX-300"));
}

void TF_LayoutNotaFiscalDetalhe::B_AbrirArquivoClick(TObject*) {
    TDataSet* row = lista_->DataSet();
    if (row->State() == dsInsert || row->State() == dsEdit) {
        Grava();
        row->Edit();
    }
    if (row->FieldByName(QStringLiteral("DESCRICAO"))->AsString().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("É necessário preencher o campo Descrição! Por favor, verifique!"), mtError, mbOKOnly);
        Abort();
    }
    DesignReport();
}

void TF_LayoutNotaFiscalDetalhe::NewReport() {
    delete CurrentReport;
    CurrentReport = new TReport(this);
    CurrentReport->SetName(QStringLiteral("CurrentReport"));
    CurrentReport->SetPrinterName(ImpressoraLayout());
}

void TF_LayoutNotaFiscalDetalhe::DestroiFonteDados() {
    for (const QString& nome : kPipelines) delete FindComponent(nome);
}

// The note and item queries come from the centre's one definition; the
// pipelines (data sources named as the layouts name them) are rebuilt.
void TF_LayoutNotaFiscalDetalhe::AtualizaQuerysReport() {
    Q_NotaFiscal->Close();
    Q_NotaFiscal->SQL().SetText(sql::kFormularioNotaFiscal);
    Q_ItemNota->Close();
    Q_ItemNota->SQL().SetText(sql::kFormularioItemNota);
    TDataSet* fontes[] = {Q_NotaFiscal, Q_ItemNota, Q_Imprime_Comprovante_Retencao};
    for (int i = 0; i < 3; ++i) {
        auto* p = Make<TDataSource>(this, kPipelines[i]);
        p->SetDataSet(fontes[i]);
    }
}

void TF_LayoutNotaFiscalDetalhe::LoadReport() {
    NewReport();
    DestroiFonteDados();
    AtualizaQuerysReport();
    ppQ_Reports->Close();
    ppQ_Reports->ParamByName(QStringLiteral("NOME"))
        .SetAsString(lista_->DataSet()->FieldByName(QStringLiteral("DESCRICAO"))->AsString());
    ppQ_Reports->Open();
}

void TF_LayoutNotaFiscalDetalhe::DesignReport() {
    LoadReport();
    TReportTemplate t;
    TField* layout = ppQ_Reports->FieldByName(QStringLiteral("LAYOUT"));
    if (!ppQ_Reports->IsEmpty() && !layout->IsNull()) {
        try {
            t = TemplateFromJson(layout->AsBytes());
        } catch (const ETemplateFormat& e) {
            // An earlier designer's template: refused, and left as stored.
            MessageDlg(e.Message(), mtError, mbOKOnly);
            Abort();
        }
    }
    RB_Designer = new TReportDesigner(this);
    RB_Designer->SetName(QStringLiteral("RB_Designer"));
    RB_Designer->SetCaption(QStringLiteral("Gerador de Relatórios"));
    RB_Designer->SetPosition(poScreenCenter);
    RB_Designer->SetWindowState(wsMaximized);
    RB_Designer->SetTemplate(t);
    for (const QString& nome : kPipelines)
        RB_Designer->Binding.Pipelines[nome] = static_cast<TDataSource*>(FindComponent(nome))->DataSet();
    RB_Designer->OnDesignerClose = Method(this, &TF_LayoutNotaFiscalDetalhe::DesignerClose);
    TDatabase* db = DatabaseByName(QStringLiteral("Data_Base"));
    if (!db->InTransaction()) db->StartTransaction();
    struct Fim {
        TF_LayoutNotaFiscalDetalhe* f;
        TDatabase* db;
        ~Fim() {
            // Committed whatever was answered, as the original.
            if (db->InTransaction()) db->Commit();
            delete f->RB_Designer;
            f->RB_Designer = nullptr;
        }
    } fim{this, db};
    RB_Designer->ShowModal();
}

void TF_LayoutNotaFiscalDetalhe::DesignerClose(TReportDesigner* Sender, bool& CanClose) {
    if (!Sender->Modified()) return;
    const int r = MessageDlg(QStringLiteral("Deseja salvar as alterações?"), mtConfirmation, mbYesNoCancel);
    if (r == mrCancel) {
        CanClose = false;
        return;
    }
    if (r != mrYes) return;
    if (ppQ_Reports->IsEmpty()) return;
    ppQ_Reports->Edit();
    ppQ_Reports->FieldByName(QStringLiteral("LAYOUT"))->SetAsBytes(TemplateToJson(Sender->Template()));
    ppQ_Reports->Post();
    Sender->SetModified(false);
}

// ---------------------------------------------------------------- the list

TF_LayoutNotaFiscal::TF_LayoutNotaFiscal(TComponent* owner) : TF_EntryGrid5(owner) {
    SetName(QStringLiteral("F_LayoutNotaFiscal"));
    SetCaption(QStringLiteral("Layout Nota Fiscal"));
    SetClientWidth(520);
    SetClientHeight(340);
    MainTable->SQL().SetLines({QStringLiteral("SELECT *"), QStringLiteral("  FROM KALDO_FIS.LAYOUT_NOTA_FISCAL"),
                               QStringLiteral("/* Clausula WHERE */"), QStringLiteral("/* Clausula ORDER BY */"),
                               QStringLiteral("ORDER BY ID_LAYOUT_NOTA_FISCAL")});
    UPD_MainTable->InsertSQL().SetText(QStringLiteral(R"(INSERT INTO KALDO_FIS.LAYOUT_NOTA_FISCAL
  (ID_LAYOUT_NOTA_FISCAL, DESCRICAO)
VALUES
  (:ID_LAYOUT_NOTA_FISCAL, :DESCRICAO))"));
    UPD_MainTable->ModifySQL().SetText(QStringLiteral(R"(UPDATE KALDO_FIS.LAYOUT_NOTA_FISCAL
   SET DESCRICAO = :DESCRICAO
 WHERE ID_LAYOUT_NOTA_FISCAL = :OLD_ID_LAYOUT_NOTA_FISCAL)"));
    UPD_MainTable->DeleteSQL().SetText(QStringLiteral(R"(DELETE FROM KALDO_FIS.LAYOUT_NOTA_FISCAL
 WHERE ID_LAYOUT_NOTA_FISCAL = :OLD_ID_LAYOUT_NOTA_FISCAL)"));
    MainTable->AfterInsert = Method(this, &TF_LayoutNotaFiscal::MainTableAfterInsert);

    DBGrid1 = Make<TDBGrid>(this, this, QStringLiteral("DBGrid1"));
    DBGrid1->SetAlign(alClient);
    DBGrid1->SetDataSource(DS_MainTable);
    DBGrid1->SetReadOnly(true);
    TColumn* c = DBGrid1->Columns()->Add();
    c->SetFieldName(QStringLiteral("ID_LAYOUT_NOTA_FISCAL"));
    c->Title()->SetCaption(QStringLiteral("Código"));
    c->SetWidth(70);
    c = DBGrid1->Columns()->Add();
    c->SetFieldName(QStringLiteral("DESCRICAO"));
    c->Title()->SetCaption(QStringLiteral("Descrição"));
    c->SetWidth(320);
    DBGrid1->OnTitleClick = Method(static_cast<TF_EntryGrid5*>(this), &TF_EntryGrid5::CliqueTitulo);
    Grid = DBGrid1;
    B_Pesquisa_Principal->SetVisible(false);
    B_Print->SetVisible(false);

    B_Novo->OnClick = [this](TObject*) { F_LayoutNotaFiscalDetalhe->NovoRegistro(MainTable); };
    B_Altera->OnClick = [this](TObject*) { F_LayoutNotaFiscalDetalhe->AlteraRegistro(MainTable); };
    DBGrid1->OnDblClick = [this](TObject*) { F_LayoutNotaFiscalDetalhe->AlteraRegistro(MainTable); };
    B_Exclui->OnClick = [this](TObject*) { F_LayoutNotaFiscalDetalhe->ExcluiRegistro(MainTable, true, 0); };
    OnCreate = Method(this, &TF_LayoutNotaFiscal::FormCreateLayout);
    OnShow = Method(this, &TF_LayoutNotaFiscal::FormShowLayout);
}

TF_LayoutNotaFiscal::~TF_LayoutNotaFiscal() {
    if (F_LayoutNotaFiscal == this) F_LayoutNotaFiscal = nullptr;
}

void TF_LayoutNotaFiscal::FormCreateLayout(TObject* Sender) {
    FormCreate(Sender);
    F_LayoutNotaFiscalDetalhe = CreateForm<TF_LayoutNotaFiscalDetalhe>(this, DS_MainTable);
    // The editor goes with the list (it is the list's component).
    auto previous = OnDestroy;
    OnDestroy = [this, previous](TObject* s) {
        if (previous) previous(s);
        F_LayoutNotaFiscalDetalhe = nullptr;
    };
}

void TF_LayoutNotaFiscal::FormShowLayout(TObject* Sender) {
    FormShow(Sender);
    MainTable->Close();
    MainTable->Open();
    Ativa_Desativa_Botoes();
}

void TF_LayoutNotaFiscal::MainTableAfterInsert(TDataSet*) {
    TQuery q(nullptr);
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral("SELECT nextval('KALDO_FIS.SQ_LAYOUT_NOTA_FISCAL') ID"));
    q.Open();
    MainTable->FieldByName(QStringLiteral("ID_LAYOUT_NOTA_FISCAL"))->SetAsFloat(q.Fields()[0]->AsFloat());
}

// The printer object's paper form (CUPS keeps none): a form of that name
// replaced, sizes in thousandths of a millimetre, selected for later jobs.
void TF_LayoutNotaFiscal::SetCustomForm(const QString& FormName, int width, int height) {
    if (InstalledPrinters().isEmpty()) return;
    AddPaperForm({FormName, width * 10000, height * 10000});
}

void TF_LayoutNotaFiscal::SetFormToPrinter(const QString& FormName) { SelectPaperForm(FormName); }

} // namespace kaldo
