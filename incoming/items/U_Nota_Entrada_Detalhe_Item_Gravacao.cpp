// The item editor's frame: creating its dialogs, saving, "&Novo", leaving
// and closing with its checks, storing a new item when a lower tab opens,
// and the window's height and place on the screen.
#include "incoming/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "incoming/items/U_NotaEntradaDetalheItemAdicao_Novo.h"
#include "incoming/items/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"

#include "core/U_KALDO_Consultas.h"
#include "incoming/xml_import/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"

#include <QEvent>
#include <QWidget>

namespace kaldo {

using namespace vcl;

namespace {

// Missing data reads as 0. In FormClose an absent TRANSFERENCIA therefore counts as no transfer,
// and in B_GravaClick an absent tax type counts as not filled in.
double Num(TDataSet* ds, const char* campo) {
    TField* f = ds ? ds->FindField(QString::fromLatin1(campo)) : nullptr;
    return f ? f->AsFloat() : 0;
}

QString Texto(TDataSet* ds, const char* campo) {
    TField* f = ds ? ds->FindField(QString::fromLatin1(campo)) : nullptr;
    return f ? f->AsString() : QString();
}

bool Editando(TDataSet* ds) { return ds && (ds->State() == dsEdit || ds->State() == dsInsert); }

constexpr const char* kObjetoCustoCategoria = R"(SELECT /*PRG #1757*/ COALESCE(objeto_custo_item_nota_entrada, 0) objeto_custo_item_nota_entrada
  FROM KALDO_MAT.categoria_nota_entrada WHERE sequencial_categoria_entrada = :sequencial_categoria_entrada)";
constexpr const char* kBemObjetoCusto = "UPDATE /*PRG #1757*/ KALDO_FIS.BEM SET CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO WHERE ID_BEM = :ID_BEM";
constexpr const char* kExcluiLotesVazios = "DELETE /*PRG #1757*/ FROM KALDO_MAT.LOTE_VALIDADE"
                                           " WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA AND QUANTIDADE = 0";
// A SELECT with an effect: calling the function creates the batches. The parameters are bound as
// floating point, so the casts turn them into the numeric arguments.
constexpr const char* kGeraLote = "SELECT /*PRG #1757*/ kaldo_mat_pkg_lote_validade.gera_lote_validade(CAST(:SEQUENCIAL_ITEM_ENTRADA AS numeric),"
                                  " CAST(:CODIGO_MATERIAL AS numeric))";

// Every move of the window brings it back onto the screen.
class VigiaMovimento : public QObject {
public:
    // The watcher is a child of the window's widget and is deleted with it. form_ is only
    // borrowed.
    VigiaMovimento(QWidget* w, TF_Nota_Entrada_Detalhe_Item_Novo* f) : QObject(w), form_(f) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        // WMMove may itself set Left or Top, which raises another Move event. The flag stops that
        // event from entering WMMove again.
        if (e->type() == QEvent::Move && !ajustando_) {
            ajustando_ = true;
            form_->WMMove();
            ajustando_ = false;
        }
        // Returning false lets the event go on to the widget; the watcher only observes it.
        return false;
    }

private:
    TF_Nota_Entrada_Detalhe_Item_Novo* form_;
    bool ajustando_ = false;
};

void Executa(const char* sql, std::initializer_list<std::pair<const char*, double>> parametros) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(sql));
    for (const auto& [nome, valor] : parametros) q.ParamByName(QString::fromLatin1(nome)).SetAsFloat(valor);
    q.ExecSQL();
}

} // namespace

// Close comes first so that Open runs the query again with the new key; rows changed meanwhile by
// direct SQL are then seen too.
void TF_Nota_Entrada_Detalhe_Item_Novo::Reabre(TQuery* q, const QString& parametro, double valor) {
    q->Close();
    q->ParamByName(parametro).SetAsFloat(valor);
    q->Open();
}

// A null, hidden or disabled control is passed over, and a refusal at the moment of focusing is
// swallowed. A show or tab change is thus not broken off because of the focus.
void TF_Nota_Entrada_Detalhe_Item_Novo::Foca(TWinControl* c) {
    if (!c || !c->CanFocus()) return;
    try {
        c->SetFocus();
    } catch (const EInvalidOperation&) {
    }
}

// The callback in Contexto has priority over the stored setting. With neither available the result
// is 0, which FormShow treats like any country other than 5860.
int TF_Nota_Entrada_Detalhe_Item_Novo::PaisEmpresa() const {
    if (Contexto.PaisEmpresa) return Contexto.PaisEmpresa();
    const Variant v = BuscaConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA"));
    return VarIsNull(v) ? 0 : v.toInt();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::FormCreate(TObject* Sender) {
    TF_DetailGrid2::FormCreate(Sender);
    // The cost-object detail and the addition dialogs, filled by their areas.
    F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo = new TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo(this);
    // The same dialog is reachable through two pointers, so FormDestroy has to clear both.
    F_Objeto_Custo_Detalhe = F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo;
    auto* adicao = new TF_NotaEntradaDetalheItemAdicao_Novo(this, DS_Adicao);
    adicao->AfterConstruction();
    F_Adicao = adicao;
    // The rule viewer is shared with the import screens and lives with the library.
    RegrasImpostoEntrada();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::FormDestroy(TObject*) {
    // Both are the editor's; one the application already freed is no longer among its components.
    for (TForm** f : {&F_Objeto_Custo_Detalhe, &F_Adicao}) {
        // Only addresses are compared, so a pointer to a dialog already freed is never followed.
        // The loop stops right after Free because the component list changes with it.
        for (int c = 0; c < ComponentCount(); ++c)
            if (Components(c) == *f) {
                (*f)->Free();
                break;
            }
        *f = nullptr;
    }
    F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo = nullptr;
    // Cleared only when it points to this editor, so destroying one instance does not disconnect
    // another.
    if (F_Nota_Entrada_Detalhe_Item_Novo == this) F_Nota_Entrada_Detalhe_Item_Novo = nullptr;
}

// The inherited save comes last: total and unit value are worked out first, then the note's cost
// totals are read again, and the tax check can still stop everything.
void TF_Nota_Entrada_Detalhe_Item_Novo::B_GravaClick(TObject* Sender) {
    // 1
    Valor_Total(Sender);
    Valor_Unitario(Sender);
    // 2
    if (Contexto.Q_Total_Custo && Cabecalho)
        Reabre(Contexto.Q_Total_Custo, QStringLiteral("sequencial_nota_entrada"), Num(Cabecalho, "SEQUENCIAL_NOTA_ENTRADA"));
    // 3
    if (chkPossuiContribuicao->Checked() && (Num(MainTable, "CODIGO_TIPO_IMPOSTO") == 0 || Num(MainTable, "CODIGO_TIPO_SERVICO") == 0)) {
        // One missing code is enough to refuse the save, since 0 stands for not filled in.
        MessageDlg(QStringLiteral("Atenção! Esta Nota exige que seja informado o Tipo Imposto e Tipo Serviço do item da Nota de Entrada!"),
                   mtWarning, TMsgDlgButtons() << mbOK);
        // Abort raises a silent exception, so the inherited save below is not reached.
        Abort();
    }
    // 4
    TF_DetailGrid2::B_GravaClick(Sender);
}

// Novo is true only while the inherited handler runs; the guard lowers it even if that handler
// throws.
void TF_Nota_Entrada_Detalhe_Item_Novo::B_NovoClick(TObject* Sender) {
    Novo = true;
    cbGerarCIAP->SetTag(0);
    struct Fim {
        TF_Nota_Entrada_Detalhe_Item_Novo* f;
        ~Fim() { f->Novo = false; }
    } fim{this};
    TF_DetailGrid2::B_NovoClick(Sender);
    DBEdit11->SetEnabled(true);
    b_almoxarifado->SetEnabled(true);
    // Lifted after the inherited call, so the new item can receive its material even if the
    // previous one had the field locked.
    MainTable->FieldByName(QStringLiteral("CODIGO_MATERIAL"))->SetReadOnly(false);
    b_fornecedor->SetEnabled(true);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::B_SairClick(TObject* Sender) {
    // The state of B_Grava stands for the note's state: FormShow disables it for situations F and
    // O.
    if (B_Grava->Enabled()) {
        TF_DetailGrid2::B_SairClick(Sender);
        return;
    }
    // A closed note's item is only looked at: what was typed goes.
    MainTable->CancelUpdates();
    // A row still in edit is dropped as well, so that FormClose finds nothing pending and does not
    // ask about saving.
    if (Editando(MainTable)) MainTable->Cancel();
    Close();
}

// The checks run from the asset tabs through the batches to unsaved data. An Abort in any of them
// ends the close and leaves the window open, but asset updates already executed in step 2 are not
// taken back here.
void TF_Nota_Entrada_Detalhe_Item_Novo::FormClose(TObject*, TCloseAction& Action) {
    // 1
    if (!validaSomaParcelaCIAPBem()) Abort();
    TDataSet* i = MainTable;
    const double item = Num(i, "SEQUENCIAL_ITEM_ENTRADA");
    // 2
    if (TabSheet9->TabVisible() && TabSheet1->TabVisible()) {
        TField* compra = i->FieldByName(QStringLiteral("QUANTIDADE_CONVERSAO"));
        // With 3 units distributed and 5 bought the question appears; No returns to the editor and
        // Yes goes on. An empty quantity is not compared.
        if (!compra->IsNull() && qtde_objeto != compra->AsFloat() &&
            MessageDlg(QStringLiteral("A soma das quantidades informada na aba Patrimônio->Localização->Objeto Custo deverá ser igual a "
                                      "quantidade Compra do Item da Nota! Deseja continuar?"),
                       mtConfirmation, mbYesNo) == mrNo)
            Abort();
        Reabre(Q_Localizacao_Bem, QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), item);
        Reabre(Q_Bens, QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), item);
        Q_Bens->First();
        // Two cursors advance together, each location taking as many assets as its QUANTIDADE.
        // With locations of 2 and 3, the first two assets get the first cost object and the next
        // three the second. Whichever list ends first stops the pairing.
        for (Q_Localizacao_Bem->First(); !Q_Localizacao_Bem->Eof() && !Q_Bens->Eof(); Q_Localizacao_Bem->Next()) {
            const double quantidade = Num(Q_Localizacao_Bem, "QUANTIDADE");
            for (int dados = 0; dados < quantidade && !Q_Bens->Eof(); ++dados, Q_Bens->Next())
                Executa(kBemObjetoCusto, {{"CODIGO_OBJETO_CUSTO", Num(Q_Localizacao_Bem, "CODIGO_OBJETO_CUSTO")},
                                          {"ID_BEM", Num(Q_Bens, "ID_BEM")}});
        }
    }
    // 3
    const QString situacao = Texto(Cabecalho, "SITUACAO").left(1);
    if (Texto(i, "UTILIZA_LOTE_VALIDADE") == QLatin1String("S") && Num(Cabecalho, "TRANSFERENCIA") == 0 &&
        situacao != QLatin1String("C") && situacao != QLatin1String("R")) {
        Reabre(Q_TotalLote, QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), item);
        // The batch total is compared with QUANTIDADE_UND, not with the purchase quantity used
        // above. On a mismatch the item is put back into edit so that it can be corrected.
        if (Num(Q_TotalLote, "QUANTIDADE") != Num(i, "QUANTIDADE_UND")) {
            MessageDlg(QStringLiteral("Quantidade da Nota divergente da Quantidade do Lote!"), mtError, TMsgDlgButtons() << mbOK);
            if (!Editando(i)) i->Edit();
            Abort();
        }
        // Posted before the delete, so a batch row still being typed is settled when the empty
        // batches are removed.
        if (Editando(Q_LoteValidade)) Q_LoteValidade->Post();
        Executa(kExcluiLotesVazios, {{"SEQUENCIAL_ITEM_ENTRADA", item}});
    }
    // 4
    if (Editando(i)) i->UpdateRecord();
    // Also true for a row merely left in edit or insert state, so the question can appear without
    // a changed value.
    if (i->UpdatesPending() || Editando(i)) {
        switch (MessageDlg(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mtConfirmation, mbYesNoCancel)) {
        case mrYes: Grava(); break;
        case mrNo: {
            if (i->UpdatesPending() || i->State() == dsEdit) {
                auto q = TQuery();
                q.SetDatabaseName(QStringLiteral("Data_Base"));
                q.SQL().SetText(QString::fromUtf8(kObjetoCustoCategoria));
                q.ParamByName(QStringLiteral("sequencial_categoria_entrada")).SetAsFloat(Num(Cabecalho, "SEQUENCIAL_CATEGORIA_ENTRADA"));
                q.Open();
                // Discarding an edited item does not excuse its distribution: when the category or
                // the direct application requires one, a failed check puts the row back into edit
                // and keeps the window open.
                const bool rateia = (!q.IsEmpty() && Num(&q, "objeto_custo_item_nota_entrada") == 1) || Num(i, "APLICACAO_DIRETA") == 1;
                // The check is optional; when Contexto supplies none, the changes are discarded
                // without it.
                if (rateia && Contexto.Verifica_RateioItem && !Contexto.Verifica_RateioItem()) {
                    if (!Editando(i)) i->Edit();
                    Abort();
                }
            } else if (i->State() == dsInsert) {
                i->FieldByName(QStringLiteral("CODIGO_MATERIAL"))->Clear();
            }
            Cancela();
            break;
        }
        // Cancel, or closing the question, keeps both the window and the changes.
        default: Action = caNone; break;
        }
    }
    // 5
    cbGerarCIAP->SetTag(0);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::PageControl1Change(TObject*) {
    // 1: a new item is stored as soon as a lower tab opens.
    if (MainTable->State() == dsInsert) {
        Grava();
        // Saving ends the insert, so the row is put back into edit for the user to continue. The
        // tab's queries below need the item key.
        MainTable->Edit();
        Q_LoteValidade->SetTag(1);
    }
    // 2
    const QString situacao = Texto(Cabecalho, "SITUACAO").left(1);
    if (PageControl1->ActivePage() != TabLoteValidade || Texto(MainTable, "UTILIZA_LOTE_VALIDADE") != QLatin1String("S") ||
        Num(Cabecalho, "TRANSFERENCIA") != 0 || situacao == QLatin1String("C") || situacao == QLatin1String("R"))
        return;
    DBGrid2->SetEnabled(true);
    if (Texto(Cabecalho, "ORIGEM") != QLatin1String("R"))
        for (TSpeedButton* b : {b_AdicionaLote, b_ModificaLote, b_ExcluiLote}) b->SetEnabled(true);
    const double item = Num(MainTable, "SEQUENCIAL_ITEM_ENTRADA");
    Reabre(Q_LoteValidade, QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), item);
    // Batches are generated only for an item that has none, so returning to the tab does not
    // create them twice.
    if (!Q_LoteValidade->IsEmpty()) return;
    // The generated batches stay even when the item is then cancelled.
    {
        TQuery gera;
        gera.SetDatabaseName(QStringLiteral("Data_Base"));
        gera.SQL().SetText(QString::fromUtf8(kGeraLote));
        gera.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).SetAsFloat(item);
        gera.ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetAsFloat(Num(MainTable, "CODIGO_MATERIAL"));
        gera.Open();
        gera.Database()->CommitPoint();
    }
    Reabre(Q_LoteValidade, QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), item);
    Reabre(Q_TotalLote, QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), item);
    if (!Q_LoteValidade->IsEmpty()) {
        Foca(DBGrid2);
        DBGrid2->SetSelectedIndex(0);
    }
}

// A size supplied through TamanhoTela takes precedence over the real screen for all placement
// below.
QSize TF_Nota_Entrada_Detalhe_Item_Novo::Tela() const {
    if (TamanhoTela) return TamanhoTela();
    return QSize(Screen->Width(), Screen->Height());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::AjustaForm() {
    // The window's moves are watched from its first showing on.
    if (!vigiaMovimento_) vigiaMovimento_ = new VigiaMovimento(Widget(), this);
    // One visible lower tab is enough for the tall window. FormShow therefore calls this only
    // after it has decided the visibility of all four.
    bool inferior = false;
    for (TTabSheet* t : {TabSheet2, TabLoteValidade, TabSheet1, TS_Importacao}) inferior = inferior || t->TabVisible();
    SetHeight(inferior ? 742 : 515);
    const QSize tela = Tela();
    if (Left() < 0) SetLeft(0);
    if (Top() < 0) SetTop(0);
    if (Left() + Width() > tela.width()) SetLeft(tela.width() - Width());
    // Leaves 30 pixels free at the bottom: on a screen 900 high the tall window of 742 starts at
    // 128 at the lowest.
    if (Top() + Height() > tela.height() - 30) SetTop(tela.height() - Height() - 30);
}

// Runs on every move reported by VigiaMovimento. Unlike AjustaForm it keeps no margin, so on that
// same screen the window may be dragged down to 158.
void TF_Nota_Entrada_Detalhe_Item_Novo::WMMove() {
    const QSize tela = Tela();
    if (Left() < 0) SetLeft(0);
    if (Top() < 0) SetTop(0);
    if (Left() + Width() > tela.width()) SetLeft(tela.width() - Width());
    if (Top() + Height() > tela.height()) SetTop(tela.height() - Height());
}

} // namespace kaldo
