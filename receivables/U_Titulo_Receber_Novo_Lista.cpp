// The titles form as a window ("Títulos a Receber"): the filter panel's
// search, the banded grid with its marks, colours and inconsistency button,
// the boleto run over the marked titles, the CSV export, the list report and
// the hidden reopening of a title.
#include "receivables/U_Titulo_Receber_Novo.h"

#include "core/U_KALDO.h"
#include "edoc/U_EdocImpressaoBoleto.h"
#include "edoc/U_Rel_DivergenciaHomologacao.h"
#include "forms/base/C_Global_Form.h"
#include "forms/base/C_Global_Form5.h"
#include "forms/base/U_Preview.h"
#include "platform/db/db.h"
#include "platform/print/Report.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Codec1252.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ui.h"
#include "platform/ui/cxGrid.h"
#include "receivables/U_Titulo_Receber_Inconsistencias.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe_Boleto.h"

#include <QFile>
#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

// These three helpers look the field up by name through FieldByName on each call and work on the
// dataset's current record, so a value read before a cursor move or an Insert belongs to a
// different record than one read after it.
TField* F(TDataSet* ds, const char* nome) { return ds->FieldByName(QString::fromLatin1(nome)); }
double N(TDataSet* ds, const char* nome) { return F(ds, nome)->AsFloat(); }
QString S(TDataSet* ds, const char* nome) { return F(ds, nome)->AsString(); }

// One row of the grid's column table. banda is the index of a band in the order the bands are
// added in CriaJanela, and formato also picks the column's editor there, not just its display
// text.
struct Coluna {
    const char* campo;
    const char* titulo;
    int largura;
    int banda;
    const char* formato;   // FormatFloat / FormatDateTime; null: the field's text
};

// A text for the CSV: as stored, quoted (RFC 4180) only when a comma, a
// quote or a line break would shift the columns.
QByteArray CampoCSV(const QString& texto) {
    // A line break counts as well as the comma and the quote: left bare inside a value, it would
    // end the CSV row early.
    if (!texto.contains(QLatin1Char(',')) && !texto.contains(QLatin1Char('"')) && !texto.contains(QLatin1Char('\n')) &&
        !texto.contains(QLatin1Char('\r')))
        return ToWindows1252(texto);
    QString q = texto;
    // Inner quotes are doubled before the outer pair goes on; the other order would double the
    // outer pair too. A value of 5" tubo, fino becomes "5"" tubo, fino".
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return ToWindows1252(QLatin1Char('"') + q + QLatin1Char('"'));
}

QByteArray DataCSV(TField* f) {
    // A null date gives an empty column, so the columns after it keep their places.
    if (f->IsNull()) return QByteArray();
    return FormatDateTime(QStringLiteral("dd/mm/yyyy"), f->AsDateTime()).toLatin1();
}

QByteArray InteiroCSV(TField* f) {
    if (f->IsNull()) return QByteArray();
    // The number goes through an integer because QByteArray::number on a double defaults to six
    // significant digits: 1234567 would come out as 1.23457e+06. A null stays empty rather than
    // turning into a 0 that would read as a real code.
    return QByteArray::number(static_cast<long long>(std::llround(f->AsFloat())));
}

// Unlike the dates and codes, a null amount is written as 0.00. The decimal mark is a point
// whatever the locale, so 1234.5 becomes 1234.50 and cannot split the column as a decimal comma
// would.
QByteArray ValorCSV(TField* f) { return QByteArray::number(f->IsNull() ? 0.0 : f->AsFloat(), 'f', 2); }

} // namespace

void TF_Titulo_Receber_Novo::CriaJanela() {
    SetWindowState(wsMaximized);
    // ---- the toolbar's own buttons and the menu item
    B_Print->SetEnabled(true);
    b_reabertura = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("b_reabertura"), QStringLiteral("&Reabertura"),
                                    QStringLiteral("Reabrir o título"), 65);
    // Created hidden and disabled, yet wired to its handler below like the others; showing it
    // takes both SetVisible and SetEnabled.
    b_reabertura->SetVisible(false);
    b_reabertura->SetEnabled(false);
    b_exportar = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("b_exportar"), QStringLiteral("E&xportar"),
                                  QStringLiteral("Exportar a lista para um arquivo CSV"), 65);
    b_Boleto = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("b_Boleto"), QStringLiteral("&Boleto"),
                                QStringLiteral("Gerar os boletos dos títulos selecionados"), 65);
    Exportar1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("Exportar1"), QStringLiteral("Exportar"), 0);
    b_reabertura->OnClick = Method(this, &TF_Titulo_Receber_Novo::b_reaberturaClick);
    b_exportar->OnClick = Method(this, &TF_Titulo_Receber_Novo::b_exportarClick);
    Exportar1->OnClick = Method(this, &TF_Titulo_Receber_Novo::b_exportarClick);
    b_Boleto->OnClick = Method(this, &TF_Titulo_Receber_Novo::b_BoletoClick);
    B_Print->OnClick = Method(this, &TF_Titulo_Receber_Novo::B_PrintClick);
    Imprime1->OnClick = Method(this, &TF_Titulo_Receber_Novo::B_PrintClick);
    // These three go before the divider of "&Sair".
    for (TControl* c : {static_cast<TControl*>(b_reabertura), static_cast<TControl*>(b_exportar),
                        static_cast<TControl*>(b_Boleto)})
        ToolBar1->MoveControl(c, ToolButton6->Left());

    // ---- filter panel
    B_Pesquisa->OnClick = Method(this, &TF_Titulo_Receber_Novo::B_PesquisaClick);
    DBLookupComboBox1->OnClick = Method(this, &TF_Titulo_Receber_Novo::DBLookupComboBox1Click);
    for (TCheckBox* c : {CheckBox1, CheckBox2, CheckBox3}) c->OnClick = Method(this, &TF_Titulo_Receber_Novo::CheckBoxClick);

    // ---- the selection buttons below the grid
    pnlBottom = Make<TPanel>(this, this, QStringLiteral("pnlBottom"), {0, 460, 900, 36});
    // With alBottom the panel keeps its height of 36 and takes its place and width from the form.
    // The grid, aligned alClient, then fills what remains above it.
    pnlBottom->SetAlign(alBottom);
    pnlBottom->SetCaption(QString());
    // Creates one button, stores it in the given member and ties it to MarcaTodos. The click
    // handler copies marca and does not hold the reference b, so it stays valid after this lambda
    // has returned.
    auto botao = [this](TButton*& b, const char* nome, const char* texto, int left, int marca) {
        b = Make<TButton>(this, pnlBottom, QString::fromLatin1(nome), {left, 6, 120, 25});
        b->SetCaption(QString::fromUtf8(texto));
        b->OnClick = [this, marca](TObject*) { MarcaTodos(marca); };
    };
    // The last argument is the mark MarcaTodos applies: 1 checks the rows, 0 clears them, and a
    // negative value inverts each one.
    botao(b_SelecionarTodos, "b_SelecionarTodos", "Selecionar Todos", 8, 1);
    botao(b_DesmarcarTodos, "b_DesmarcarTodos", "Desmarcar Todos", 134, 0);
    botao(b_InverterSelecao, "b_InverterSelecao", "Inverter Seleção", 260, -1);

    // ---- the grid
    grd_TituloReceber = new TcxGrid(this);
    grd_TituloReceber->SetName(QStringLiteral("grd_TituloReceber"));
    grd_TituloReceber->SetParent(this);
    grd_TituloReceber->SetAlign(alClient);
    view_TituloReceber = grd_TituloReceber->CreateView<TcxGridDBBandedTableView>(QStringLiteral("view_TituloReceber"));
    TcxGridDBBandedTableView* v = view_TituloReceber;
    v->DataController()->SetDataSource(DSQ_Titulo_Receber);
    // The title's sequence number identifies a grid record. The boleto run uses the same field to
    // find its titles again.
    v->DataController()->SetKeyFieldNames(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"));
    v->OptionsView()->SetGroupByBox(false);
    // Rows cannot be added or removed from the grid. Together with the editing switched off column
    // by column below, this leaves the mark as the one cell the user can change.
    v->OptionsData()->SetInserting(false);
    v->OptionsData()->SetDeleting(false);
    // The order of these three calls fixes the band indexes 0, 1 and 2 that the column table and
    // the hidden columns use. A band inserted before another means renumbering both.
    v->Bands()->Add()->SetCaption(QStringLiteral("Título"));
    v->Bands()->Add()->SetCaption(QStringLiteral("Boleto"));
    v->Bands()->Add()->SetCaption(QString());
    // The order of the rows is the order in which the columns are created. Captions carry accents
    // and are read as UTF-8, field names are plain ASCII and read as Latin-1, so an accented field
    // name would not survive here.
    static const Coluna colunas[] = {
        {"CODIGO_EMPRESA", "Empresa", 55, 0, nullptr},
        {"CHAVE", "Chave", 65, 0, nullptr},
        {"CODIGO_ESPECIE", "Esp.", 40, 0, nullptr},
        {"NUMERO_TITULO", "Número", 90, 0, nullptr},
        {"CODIGO_CLIENTE", "Cliente", 60, 0, nullptr},
        {"FAVORECIDO", "Favorecido", 200, 0, nullptr},
        {"CIDADE_CLIENTE", "Cidade", 110, 0, nullptr},
        {"DATA_VENCIMENTO", "Vencimento", 80, 0, "dd/mm/yyyy"},
        {"CIFRA", "Moeda", 45, 0, nullptr},
        {"VALOR", "Valor", 90, 0, ",0.00"},
        {"check", "Gerar", 45, 1, nullptr},
        {"GERADO", "Gerado", 60, 1, nullptr},
        {"DESCRICAO_ESPECIE_COBRANCA", "Espécie Cobrança", 130, 1, nullptr},
        {"VALOR_CANCELADO", "Valor Cancelado", 90, 2, ",0.00"},
        {"VALOR_RECEBIDO_GRID", "Valor Recebido", 90, 2, ",0.00"},
        {"VALOR_ATUALIZADO", "Valor Atualizado", 95, 2, ",0.00"},
        {"DATA_EMISSAO", "Emissão", 80, 2, "dd/mm/yyyy"},
        {"CODIGO_TIPO_BAIXA", "Tipo Baixa", 65, 2, nullptr},
        {"CODIGO_EMPENHO", "Empenho", 70, 2, nullptr},
        {"DATA_BAIXA", "Liquidacao", 80, 2, "dd/mm/yyyy"},
        {"SEQUENCIAL_BORDERO", "Borderô", 60, 2, nullptr},
    };
    for (const Coluna& c : colunas) {
        const QString campo = QString::fromLatin1(c.campo);
        TcxGridColumn* col = v->CreateColumn(QStringLiteral("view_TituloReceber") + campo);
        col->DataBinding()->SetFieldName(campo);
        col->SetCaption(QString::fromUtf8(c.titulo));
        col->SetWidth(c.largura);
        // The cast is unchecked. It holds because the view was created as a banded table view,
        // whose columns are banded columns; with another view type it would be undefined
        // behaviour.
        static_cast<TcxGridBandedColumn*>(col)->Position()->SetBandIndex(c.banda);
        // Every column starts read-only; the mark column is opened again after the loop.
        col->Options()->SetEditing(false);
        // The leading comma tells an amount from a date: ",0.00" gets the currency editor,
        // "dd/mm/yyyy" the date editor, and null keeps the default. An amount format written
        // without that comma, such as "0.00", would end up in the date branch.
        if (c.formato && QLatin1String(c.formato).startsWith(QLatin1Char(',')))
            col->SetPropertiesClass<TcxCurrencyEditProperties>()->SetDisplayFormat(QString::fromLatin1(c.formato));
        else if (c.formato)
            col->SetPropertiesClass<TcxDateEditProperties>()->SetDisplayFormat(QString::fromLatin1(c.formato));
        // Kept because FormShow renames this column according to the chart of accounts setting.
        if (campo == QLatin1String("CODIGO_EMPENHO")) view_TituloReceberEmpenho = col;
    }
    // Looked up after the loop, since the column does not exist before it. The result is used at
    // once without a test, so the row "check" has to stay in the table.
    view_TituloReceberGerar = v->GetColumnByFieldName(QStringLiteral("check"));
    {
        auto* p = view_TituloReceberGerar->SetPropertiesClass<TcxCheckBoxProperties>();
        // The values 1 and 0 are those MarcaTodos writes, and 1 is what the boleto run compares
        // with; all three places have to change together.
        p->SetValueChecked(Variant(1));
        p->SetValueUnchecked(Variant(0));
        // The tick is posted as soon as it is made rather than when the user leaves the row, so a
        // run started right after a click already finds the mark in the dataset.
        p->SetImmediatePost(true);
        // A mark set in the grid is a selection, not an edit of the title.
        p->OnEditValueChanged = [this](TObject*) { vSelecao = true; };
        view_TituloReceberGerar->Options()->SetEditing(true);
    }
    view_TituloReceberGerado = v->GetColumnByFieldName(QStringLiteral("GERADO"));
    {
        // A single button editor serves all the rows that need one. The form owns it and the grid
        // receives a bare pointer in OnGetProperties, so it has to live as long as the grid may
        // ask for it.
        botaoInconsistencias_ = std::make_unique<TcxButtonEditProperties>();
        botaoInconsistencias_->SetHideCursor(true);
        botaoInconsistencias_->SetButtonHint(QStringLiteral("Visualizar as inconsistências"));
        botaoInconsistencias_->OnButtonClick = [this](TObject*, int) { MostraInconsistencias(); };
        // Only a row not generated and with problems gets the button.
        view_TituloReceberGerado->OnGetProperties = [this](TcxGridColumn*, TcxCustomGridRecord r, TcxCustomEditProperties*& p) {
            // The column is searched for at each call, which is why it may be created further
            // down. If it is not there, or the row does not qualify, p is left alone and the cell
            // keeps its normal properties.
            TcxGridColumn* qtde = view_TituloReceber->GetColumnByFieldName(QStringLiteral("QTDE_INCONSISTENCIAS"));
            if (!qtde) return;
            // This is the same condition MostraInconsistencias tests on the dataset; changing one
            // without the other would show a button that does nothing, or hide one that would
            // work.
            if (VarToStr(r.Values(view_TituloReceberGerado->Index())) == QStringLiteral("Não") &&
                r.Values(qtde->Index()).toDouble() > 0)
                p = botaoInconsistencias_.get();
        };
    }
    // The columns the colours and the run read.
    for (const char* campo : {"DATA_BAIXA", "TIPO_COBRANCA", "QTDE_INCONSISTENCIAS", "QTDE_BOLETOS"}) {
        // The prefix Oculta keeps the names unique: DATA_BAIXA also has a visible column, which
        // without it would carry the same component name. A grid record gives its values by column
        // index, so a field such as QTDE_INCONSISTENCIAS needs a column, even an invisible one, to
        // be readable from there.
        TcxGridColumn* col = v->CreateColumn(QStringLiteral("view_TituloReceberOculta") + QString::fromLatin1(campo));
        col->DataBinding()->SetFieldName(QString::fromLatin1(campo));
        col->SetCaption(QString::fromLatin1(campo));
        col->SetVisible(false);
        static_cast<TcxGridBandedColumn*>(col)->Position()->SetBandIndex(2);
    }
    stlLinhaPar = Make<TcxStyle>(this, QStringLiteral("stlLinhaPar"));
    stlLinhaPar->SetColor(clWhite);
    stlLinhaImpar = Make<TcxStyle>(this, QStringLiteral("stlLinhaImpar"));
    stlLinhaImpar->SetColor(RGBColor(240, 240, 240));
    v->Styles()->SetContentEven(stlLinhaPar);
    v->Styles()->SetContentOdd(stlLinhaImpar);
    v->OnCustomDrawCell = [](TcxCustomGridTableView* Sender, TcxCanvas* canvas, TcxGridTableDataCellViewInfo* info, bool&) {
        // Colour and style are set anew for each cell, so nothing carries over from the cell drawn
        // before. Black is what a settled title keeps, as the test below changes open ones alone.
        canvas->Font()->SetColor(clBlack);
        canvas->Font()->SetStyle(TFontStyles());
        auto valor = [&](const char* campo) {
            TcxGridColumn* c = Sender->GetColumnByFieldName(QString::fromLatin1(campo));
            // A field without a column yields an empty Variant instead of an access through a null
            // pointer.
            return c ? info->GridRecord()->Values(c->Index()) : Variant();
        };
        const Variant baixa = valor("DATA_BAIXA");
        // No settlement date means the title is open, and the due date then picks the colour.
        if (VarIsNull(baixa)) {
            const Variant vencimento = valor("DATA_VENCIMENTO");
            // DateOf drops the time, so a title turns red from the day after its due date. With
            // today as 10/03, one due on 09/03 is red and one due on 10/03, at whatever hour, is
            // blue. An open title without a due date is blue too.
            const bool vencido = !VarIsNull(vencimento) && DateOf(QDateTimeToDateTime(vencimento.toDateTime())) < Date();
            canvas->Font()->SetColor(vencido ? clRed : clBlue);
        }
        // Tested last so that the selection wins: white on navy replaces the red, blue or black
        // chosen above, which would be hard to read on that background.
        if (info->Selected()) {
            canvas->Font()->SetColor(clWhite);
            canvas->Brush()->SetColor(clNavy);
        }
    };
    // The form sees the keys before the focused control does. Without this, F9 and Enter would
    // reach the form's handlers only when no control took them first.
    SetKeyPreview(true);
    OnShow = Method(this, &TF_Titulo_Receber_Novo::FormShow);
    OnKeyDown = Method(this, &TF_Titulo_Receber_Novo::FormKeyDown);
    OnKeyPress = [this](TObject*, Char& Key) { TeclaEnterFormulario(this, Key, true); };
}

// ===================================================================== show and search

void TF_Titulo_Receber_Novo::FormShow(TObject* Sender) {
    // The list is searched before the base class's FormShow runs, so the query is already open at
    // that point. The settings that affect captions are read afterwards.
    vSelecao = false;
    B_PesquisaClick(B_Pesquisa);
    TF_EntryGrid2::FormShow(Sender);
    ComboBox1->SetItemIndex(0);
    // Called by hand so that whatever depends on this choice is set up for item 0, without relying
    // on the assignment above to fire the event.
    ComboBox1Change(nullptr);
    ComboBox2->SetItemIndex(0);
    consulta = false;
    CALCULO_FATURAMENTO = VarToStr(BuscaConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")));
    const Variant unificado = BuscaConfiguracao(QStringLiteral("PLANO_CONTAS_UNIFICADO"));
    // A missing setting counts as 0, that is, not unified, and the column is then titled Empenho.
    // Any value other than 0 gives Conta Contábil.
    plano_contas_unificado = VarIsNull(unificado) ? 0 : static_cast<int>(unificado.toDouble());
    view_TituloReceberEmpenho->SetCaption(plano_contas_unificado != 0 ? QStringLiteral("Conta Contábil")
                                                                      : QStringLiteral("Empenho"));
    SetWindowState(wsMaximized);
}

void TF_Titulo_Receber_Novo::FormKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key != VK_F9) return;
    // Zeroing the key marks it as handled, so the focused control does not act on F9 as well.
    Key = 0;
    B_PesquisaClick(B_Pesquisa);
}

// Runs the list query from its base text with the current filter panel. The toolbar button, F9 and
// FormShow all come through here. A new search also drops the selection flag, since the marked
// rows are being replaced.
void TF_Titulo_Receber_Novo::B_PesquisaClick(TObject*) {
    vSelecao = false;
    Screen->SetCursor(crHourGlass);
    // Restores the cursor on the way out, also when Open throws; otherwise the hourglass would
    // stay after a failed query.
    struct Volta {
        ~Volta() { Screen->SetCursor(crDefault); }
    } volta;
    TQuery* q = Q_Titulo_Receber;
    q->Close();
    // The text is put back before the parameters are filled in: setting the SQL rebuilds the
    // parameter list, so values assigned earlier would be lost.
    q->SQL().SetText(sql_anterior);
    const Variant empresa = DBLookupComboBox1->KeyValue();
    // With no company chosen the lookup's key is null, and the parameter receives 0 instead.
    q->ParamByName(QStringLiteral("EMPRESA")).SetAsFloat(VarIsNull(empresa) ? 0 : empresa.toDouble());
    q->ParamByName(QStringLiteral("CHAVE")).SetAsFloat(0);
    // The query takes its filters as the letters S and N, not as booleans.
    auto sn = [](TCheckBox* c) { return c->Checked() ? QStringLiteral("S") : QStringLiteral("N"); };
    q->ParamByName(QStringLiteral("ABERTO")).SetAsString(sn(CheckBox1));
    q->ParamByName(QStringLiteral("LIQUIDADO")).SetAsString(sn(CheckBox2));
    q->ParamByName(QStringLiteral("VENCIDO")).SetAsString(sn(CheckBox3));
    q->Open();
}

// Picking a company refreshes the list at once, but replaces just that parameter. The others keep
// the values the query already holds, so a box changed since the last search takes effect at the
// next one.
void TF_Titulo_Receber_Novo::DBLookupComboBox1Click(TObject*) {
    TQuery* q = Q_Titulo_Receber;
    q->Close();
    const Variant empresa = DBLookupComboBox1->KeyValue();
    q->ParamByName(QStringLiteral("EMPRESA")).SetAsFloat(VarIsNull(empresa) ? 0 : empresa.toDouble());
    q->Open();
}

void TF_Titulo_Receber_Novo::CheckBoxClick(TObject* Sender) {
    // This test also ends the recursion: if SetChecked below fires the handler again, one box is
    // checked by then and the second call returns here.
    if (CheckBox1->Checked() || CheckBox2->Checked() || CheckBox3->Checked()) return;
    // One box stays checked: the last one unchecked hands over.
    (Sender == CheckBox1 ? CheckBox2 : CheckBox1)->SetChecked(true);
}

// ===================================================================== marks

void TF_Titulo_Receber_Novo::MarcaTodos(int marca) {
    TQuery* q = Q_Titulo_Receber;
    if (!q->Active() || q->IsEmpty()) return;
    // The controls are detached during the walk, so the grid does not scroll and repaint for each
    // row. Volta attaches them again even if an Edit or Post throws halfway.
    q->DisableControls();
    struct Volta {
        TQuery* q;
        ~Volta() { q->EnableControls(); }
    } volta{q};
    for (q->First(); !q->Eof(); q->Next()) {
        const double atual = N(q, "check");
        // A negative marca inverts: 1 becomes 0, and anything else becomes 1. Otherwise marca
        // itself is the new value, whatever the row had.
        const double nova = marca < 0 ? (atual == 1 ? 0 : 1) : marca;
        // Raised before Edit so that any handler run by Edit or Post already sees that this is a
        // selection and not a change to the title.
        vSelecao = true;
        q->Edit();
        F(q, "check")->SetAsFloat(nova);
        q->Post();
    }
    q->First();
}

void TF_Titulo_Receber_Novo::MostraInconsistencias() {
    TQuery* q = Q_Titulo_Receber;
    if (!q->Active() || q->IsEmpty()) return;
    // The dataset is checked again instead of relying on the grid having drawn the button, because
    // this works on the current record and not on the cell that was painted.
    if (S(q, "GERADO") != QStringLiteral("Não") || N(q, "QTDE_INCONSISTENCIAS") <= 0) return;
    std::unique_ptr<TF_Titulo_Receber_Inconsistencias, TFormFree> dialogo(CreateForm<TF_Titulo_Receber_Inconsistencias>(this));
    TF_Titulo_Receber_Inconsistencias* anterior = F_Titulo_Receber_Inconsistencias;
    // The global points to this dialog while it is open and then goes back to its previous value.
    // Since volta is declared after dialogo it is destroyed first, so the global is restored
    // before the form is freed.
    F_Titulo_Receber_Inconsistencias = dialogo.get();
    struct Volta {
        TF_Titulo_Receber_Inconsistencias* a;
        ~Volta() { F_Titulo_Receber_Inconsistencias = a; }
    } volta{anterior};
    dialogo->ShowModal();
}

// ===================================================================== boleto run

void TF_Titulo_Receber_Novo::b_BoletoClick(TObject*) {
    // The run has two halves: marked titles without a boleto go through the editor form's
    // new-boleto button, and marked titles that already have one are handled one by one here. Both
    // share the editor's flags, so the order of the steps matters.
    TQuery* q = Q_Titulo_Receber;
    TF_Titulo_Receber_Novo_Detalhe* editor = F_Titulo_Receber_Novo_Detalhe;
    // 1.
    int marcados = 0;
    if (q->Active())
        for (q->First(); !q->Eof(); q->Next())
            if (N(q, "check") == 1) ++marcados;
    if (marcados == 0) {
        MessageDlg(QStringLiteral("Nenhum título foi selecionado."), mtWarning, TMsgDlgButtons() << mbOK);
        return;
    }
    // 2.
    const QString s = marcados >= 2 ? QStringLiteral("s") : QString();
    if (MessageDlg(QStringLiteral("Confirma a geração do") + s + QStringLiteral(" boleto") + s + QStringLiteral(" do") + s +
                       QStringLiteral(" Título") + s + QStringLiteral(" selecionado") + s + QStringLiteral("?"),
                   mtConfirmation, TMsgDlgButtons() << mbYes << mbNo) != mrYes)
        return;
    // 3. The reset, reopening and thawing run also when an error escapes.
    q->DisableControls();
    // Conclui is called explicitly at the end of a normal run, where its errors may surface. The
    // destructor is the fallback for an early exit by exception, and must swallow errors because
    // throwing while another exception unwinds would terminate the program.
    struct Fim {
        TF_Titulo_Receber_Novo* f;
        bool feito = false;
        // A failing reopen after the run reaches the caller.
        void Conclui() {
            // Set before the work rather than after it: if the reopen throws, the destructor then
            // finds it true and does not try the whole closing a second time.
            feito = true;
            if (F_Titulo_Receber_Novo_Detalhe) F_Titulo_Receber_Novo_Detalhe->ImpressaoBoletoPelaTelaTituloReceber = false;
            // Thawed first: the controls bind the fields of the new open.
            f->Q_Titulo_Receber->EnableControls();
            f->Q_Titulo_Receber->Close();
            f->Q_Titulo_Receber->Open();
        }
        // An error already escaping the run is the one shown.
        ~Fim() {
            if (feito) return;
            try {
                Conclui();
            } catch (...) {
            }
        }
    } fim{this};
    // Counted before anything is generated, from the quantities loaded with the list. The count
    // decides whether step 4 runs and is also passed to the print dialog in step 5.
    BoletosNovos = 0;
    for (q->First(); !q->Eof(); q->Next())
        if (N(q, "check") == 1 && N(q, "QTDE_BOLETOS") == 0) ++BoletosNovos;
    // Both flags are cleared so that leftovers from an earlier run neither suppress the print
    // dialog nor bring up the divergence report.
    editor->vMostrouTelaImpressaoBoleto = false;
    editor->vErroHomologacao = false;
    // 4.
    if (BoletosNovos > 0) {
        editor->ImpressaoBoletoPelaTelaTituloReceber = true;
        // The editor's FormShow is called directly, without showing the form, to prepare it before
        // its button is clicked from code. The flag set above has to be in place first, as it
        // tells the editor that the call comes from this list.
        editor->FormShow(this);
        // Cleared a second time, so that nothing set during FormShow counts as an error of the
        // generation that follows.
        editor->vErroHomologacao = false;
        editor->btnNovoBoleto->Click();
        editor->ImpressaoBoletoPelaTelaTituloReceber = false;
        if (F_Titulo_Receber_Novo_Detalhe_Boleto) {
            // The boleto dialog may still exist after the click. It is freed and the global
            // cleared, because step 5 creates its own instance and a stale pointer would outlive
            // the form.
            F_Titulo_Receber_Novo_Detalhe_Boleto->Free();
            F_Titulo_Receber_Novo_Detalhe_Boleto = nullptr;
        }
    }
    // 5. The titles that had a boleto when the list was loaded.
    QList<double> chaves;
    for (q->First(); !q->Eof(); q->Next())
        if (N(q, "check") == 1 && S(q, "QTDE_BOLETOS") != QLatin1String("0")) chaves << N(q, "SEQUENCIAL_TITULO_RECEBER");
    editor->ImpressaoBoletoPelaTelaTituloReceber = true;
    for (double chave : chaves) {
        try {
            // A title that is no longer in the open list is skipped without recording an
            // inconsistency.
            if (!q->Locate(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), Variant(chave))) continue;
            // The title's old inconsistencies are deleted before the checks, so that a refusal
            // recorded now does not pile up on those of earlier attempts, and a title that passes
            // keeps none of them.
            auto limpa = std::make_unique<TQuery>();
            limpa->SetDatabaseName(QStringLiteral("Data_Base"));
            limpa->SQL().SetText(QStringLiteral("DELETE FROM KALDO_FIN.TITULO_RECEB_INCONSISTENCIA "
                                                "WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"));
            limpa->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetAsFloat(chave);
            limpa->ExecSQL();
            // The two refusals are written as inconsistencies of the title instead of being shown
            // as messages, so one unsuitable title does not stop the rest of the run.
            if (S(q, "TIPO_COBRANCA") != QLatin1String("CO")) {
                InsereInconsistencia(chave, QStringLiteral("Somente é permitido gerar boletos para títulos de Espécie Cobrança "
                                                           "do Tipo Cobrança!"));
                continue;
            }
            if (!F(q, "DATA_BAIXA")->IsNull()) {
                InsereInconsistencia(chave, QStringLiteral("Não é permitido gerar boleto de títulos liquidados!"));
                continue;
            }
            // The options dialog opens once per run; the titles after it print directly. With
            // three valid titles and the flag still false, the first opens the dialog and sets the
            // flag, and the second and third go through ImprimeBoletoGerado.
            if (editor->vMostrouTelaImpressaoBoleto) {
                std::unique_ptr<TF_eDocImpressaoBoleto, TFormFree> boleto(CreateForm<TF_eDocImpressaoBoleto>(this));
                TF_eDocImpressaoBoleto* anterior = F_eDocImpressaoBoleto;
                F_eDocImpressaoBoleto = boleto.get();
                struct Volta {
                    TF_eDocImpressaoBoleto* a;
                    ~Volta() { F_eDocImpressaoBoleto = a; }
                } volta{anterior};
                boleto->ImpressaoBoletoPelaTelaTituloReceber = true;
                boleto->Empresa = N(q, "CODIGO_EMPRESA");
                boleto->ImprimeBoletoGerado(chave, ImprimeVisualiza == QLatin1String("V"));
            } else {
                std::unique_ptr<TF_Titulo_Receber_Novo_Detalhe_Boleto, TFormFree> dialogo(
                    CreateForm<TF_Titulo_Receber_Novo_Detalhe_Boleto>(this));
                // The global is set before the dialog is used and cleared by volta, which is
                // destroyed before dialogo, so it does not point to a freed form even when
                // ShowModal throws.
                F_Titulo_Receber_Novo_Detalhe_Boleto = dialogo.get();
                struct Volta {
                    ~Volta() { F_Titulo_Receber_Novo_Detalhe_Boleto = nullptr; }
                } volta;
                dialogo->ImpressaoBoletoPelaTelaTituloReceber = true;
                dialogo->setSequencialTitulo(chave);
                dialogo->HabilitaDesabilitaComponentes(BoletosNovos > 0);
                dialogo->ShowModal();
                // Reached after ShowModal returns normally. If the dialog throws, the flag stays
                // false and the next valid title opens it again.
                editor->vMostrouTelaImpressaoBoleto = true;
            }
        } catch (const Exception& e) {
            InsereInconsistencia(chave, e.Message());
        }
    }
    // 6.
    if (editor->vErroHomologacao) {
        std::unique_ptr<TF_Rel_DivergenciaHomologacao, TFormFree> relatorio(CreateForm<TF_Rel_DivergenciaHomologacao>(this));
        relatorio->Pr_ImprimeDivergenciaHomologacao();
    }
    // 7.
    fim.Conclui();
}

// ===================================================================== CSV

void TF_Titulo_Receber_Novo::b_exportarClick(TObject*) {
    std::unique_ptr<TSaveDialog> dialogo(new TSaveDialog(this));
    dialogo->SetFilter(QStringLiteral("Arquivo CSV (*.csv)|*.csv"));
    if (!dialogo->Execute()) return;
    const QString nome = dialogo->FileName();
    if (nome.trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("ATENÇÃO: Escolha um arquivo de saída válido !"), mtError, TMsgDlgButtons() << mbOK);
        // Abort ends the click with a silent exception, so the user sees just the message above.
        // Cancelling the dialog is not an error and simply returns.
        Abort();
    }
    if (!Q_Titulo_Receber->Active() || Q_Titulo_Receber->IsEmpty()) {
        MessageDlg(QStringLiteral("Não há dados para serem gerados !"), mtInformation, TMsgDlgButtons() << mbOK);
        Abort();
    }
    ExportaCSV(nome);
    MessageDlg(QStringLiteral("Arquivo gerado !"), mtInformation, TMsgDlgButtons() << mbOK);
}

void TF_Titulo_Receber_Novo::ExportaCSV(const QString& arquivo) {
    QFile f(arquivo + QStringLiteral(".csv"));
    // The file is opened before the rows are read, so an unwritable path fails early. Truncate
    // replaces the contents of an existing file.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EInOutError(QStringLiteral("Não foi possível criar o arquivo ") + f.fileName());
    // The titles have to stay in the order in which the loop below appends its fields; nothing
    // else ties a value to its heading.
    QByteArray saida = ToWindows1252(QStringLiteral("Empresa ,Chave ,Espécie ,Titulo ,Descrição ,Cliente ,Empenho ,Emissão ,"
                                                    "Vencimento ,Vencimento Original ,Valor ,Data Baixa ,Valor Baixa ,"
                                                    "Tipo Baixa, Espécie Cobrança "));
    saida += "\r\n";
    TQuery* q = Q_Titulo_Receber;
    // Keeps the grid still while the loop moves through its dataset, with Volta undoing it on each
    // way out, including the write error below.
    q->DisableControls();
    struct Volta {
        TQuery* q;
        ~Volta() { q->EnableControls(); }
    } volta{q};
    for (q->First(); !q->Eof(); q->Next()) {
        QByteArray l;
        l += InteiroCSV(F(q, "CODIGO_EMPRESA")) + ',';
        l += InteiroCSV(F(q, "CHAVE")) + ',';
        l += CampoCSV(S(q, "CODIGO_ESPECIE")) + ',';
        l += CampoCSV(S(q, "NUMERO_TITULO")) + ',';
        l += CampoCSV(S(q, "DESCRICAO_TITULO")) + ',';
        l += InteiroCSV(F(q, "CODIGO_CLIENTE")) + ',';
        l += InteiroCSV(F(q, "CODIGO_EMPENHO")) + ',';
        l += DataCSV(F(q, "DATA_EMISSAO")) + ',';
        l += DataCSV(F(q, "DATA_VENCIMENTO")) + ',';
        l += DataCSV(F(q, "DATA_VENCIMENTO_ORIGINAL")) + ',';
        l += ValorCSV(F(q, "VALOR")) + ',';
        l += DataCSV(F(q, "DATA_BAIXA")) + ',';
        l += ValorCSV(F(q, "VALOR_RECEBIDO")) + ',';
        l += InteiroCSV(F(q, "CODIGO_TIPO_BAIXA")) + ", ";
        l += CampoCSV(S(q, "DESCRICAO_ESPECIE_COBRANCA"));
        saida += l + "\r\n";
    }
    // All rows are collected in memory and written at once. Comparing the count with the full size
    // catches both an outright failure, which returns -1, and a partial write.
    if (f.write(saida) != saida.size()) throw EInOutError(QStringLiteral("Erro ao gravar o arquivo ") + f.fileName());
}

// ===================================================================== list report

void TF_Titulo_Receber_Novo::MontaListagem() {
    // Builds the report's fixed layout once; B_PrintClick keeps the result and refills the
    // captions for each print. The members assigned here are the parts that change between prints.
    TQuery* q = Q_Titulo_Receber;
    auto* r = new TReport(this);
    ppRelatorio = r;
    r->SetName(QStringLiteral("ppRelatorio"));
    r->SetTitle(QStringLiteral("Listagem de Títulos a Receber"));
    r->SetPaperSize(TPaperSize::A4);
    // A4 is 210 mm wide, so the side margins of 8 leave 194 mm, the width the title, the rules and
    // the columns are laid out on.
    r->SetMargins(8, 8, 8, 8);
    // The list's own query feeds the Detail band, so the report prints the rows currently loaded
    // and in their order.
    r->SetDataSet(q);
    auto rotulo = [](TReportContainer* b, const QString& texto, double l, double t, double w, bool negrito, double tamanho,
                     TTextAlign alinha = TTextAlign::Left) { return RotuloArial(b, texto, l, t, w, negrito, tamanho, alinha); };
    auto caixa = [](TReportContainer* b, double l, double t) {
        auto* c = new TReportCheckBox(b);
        c->SetBounds(l, t, 3.5, 3.5);
        return c;
    };
    auto* cab = new TReportBand(r, TBandKind::PageHeader);
    cab->SetHeight(30);
    rotulo(cab, QStringLiteral("Listagem de Títulos a Receber"), 0, 2, 194, true, 14, TTextAlign::Center);
    ppCheckAbertos = caixa(cab, 0, 11);
    rotulo(cab, QStringLiteral("Abertos"), 5, 11, 25, false, 9);
    ppCheckLiquidados = caixa(cab, 32, 11);
    rotulo(cab, QStringLiteral("Liquidados"), 37, 11, 25, false, 9);
    ppCheckVencidos = caixa(cab, 64, 11);
    rotulo(cab, QStringLiteral("Vencidos"), 69, 11, 25, false, 9);
    rotulo(cab, QStringLiteral("Empresa:"), 100, 11, 16, true, 9);
    ppLabelEmpresa = rotulo(cab, QString(), 117, 11, 77, false, 9);
    // Column titles and positions (mm on the A4 width of 194).
    struct Col {
        const char* titulo;
        const char* campo;
        double l, w;
        const char* formato;
        bool direita;
    };
    // Each column starts where the previous one ends: 0 + 9 = 9, 9 + 14 = 23, and so on up to 175
    // + 19 = 194. Widening one means moving all those to its right and taking the space from
    // another. The same table places both the headings and the detail fields.
    static const Col cols[] = {
        {"Emp.", "CODIGO_EMPRESA", 0, 9, "0", false},        {"Chave", "CHAVE", 9, 14, "0", false},
        {"Esp.", "CODIGO_ESPECIE", 23, 9, nullptr, false},    {"Número", "NUMERO_TITULO", 32, 22, nullptr, false},
        {"Favorecido", "DESCRICAO_TITULO", 54, 52, nullptr, false},
        {"Emissão", "DATA_EMISSAO", 106, 16, "dd/mm/yyyy", false},
        {"Vencimento", "DATA_VENCIMENTO", 122, 17, "dd/mm/yyyy", false},
        {"Vr. Original", "VALOR", 139, 18, ",0.00", true},
        {"Vr. Recebido", "VALOR_RECEBIDO_GRID", 157, 18, ",0.00", true},
        {"Vr. Atualizado", "VALOR_ATUALIZADO", 175, 19, ",0.00", true},
    };
    for (const Col& c : cols)
        rotulo(cab, QString::fromUtf8(c.titulo), c.l, 22, c.w, true, 7.5, c.direita ? TTextAlign::Right : TTextAlign::Left);
    auto* linha = new TReportShape(cab);
    linha->SetShape(TShapeKind::HorLine);
    linha->SetBounds(0, 27, 194, 0.3);
    auto* det = new TReportBand(r, TBandKind::Detail);
    det->SetHeight(4.5);
    for (const Col& c : cols) {
        auto* t = new TReportDBText(det);
        t->SetDataSet(q);
        t->SetDataField(QString::fromLatin1(c.campo));
        if (c.formato) t->SetDisplayFormat(QString::fromLatin1(c.formato));
        // The field is half a millimetre narrower than its column, which keeps a right-aligned
        // amount from touching the next column.
        t->SetBounds(c.l, 0.5, c.w - 0.5, 3.8);
        t->Font().Name = QStringLiteral("Arial");
        t->Font().Size = 7.5;
        if (c.direita) t->SetAlignment(TTextAlign::Right);
    }
    auto* soma = new TReportBand(r, TBandKind::Summary);
    soma->SetHeight(8);
    auto* linha2 = new TReportShape(soma);
    linha2->SetShape(TShapeKind::HorLine);
    // The rule runs from 139 to 194, exactly over the three amount columns.
    linha2->SetBounds(139, 0.5, 55, 0.3);
    rotulo(soma, QStringLiteral("Total"), 106, 2, 30, true, 8);
    // Empty until B_PrintClick fills it with a sum worked out there. The width of 17.5 is the
    // column's 18 less the 0.5 taken off the detail field, so the total lines up with its amounts.
    ppTotalOriginal = rotulo(soma, QString(), 139, 2, 17.5, true, 7.5, TTextAlign::Right);
    ppTotalRecebido = rotulo(soma, QString(), 157, 2, 17.5, true, 7.5, TTextAlign::Right);
    ppTotalAtualizado = rotulo(soma, QString(), 175, 2, 19, true, 7.5, TTextAlign::Right);
    auto* rod = new TReportBand(r, TBandKind::PageFooter);
    rod->SetHeight(8);
    auto* linha3 = new TReportShape(rod);
    linha3->SetShape(TShapeKind::HorLine);
    linha3->SetBounds(0, 0.5, 194, 0.3);
    rotulo(rod, QStringLiteral("KALDO - Sistemas Corporativos"), 0, 2, 60, false, 8);
    auto* emissao = new TReportSystemData(rod);
    emissao->SetData(TSystemDataKind::DateTime);
    emissao->SetText(QStringLiteral("Emissão: "));
    emissao->SetDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn"));
    emissao->SetBounds(70, 2, 50, 4);
    emissao->Font().Name = QStringLiteral("Arial");
    emissao->Font().Size = 8;
    ppLabelUsuario = rotulo(rod, QString(), 130, 2, 64, false, 8, TTextAlign::Right);
}

void TF_Titulo_Receber_Novo::B_PrintClick(TObject* Sender) {
    // The layout must exist before the lines below, which write into components MontaListagem
    // creates. Later prints reuse the same report.
    if (!ppRelatorio) MontaListagem();
    ppCheckAbertos->SetChecked(CheckBox1->Checked());
    ppCheckLiquidados->SetChecked(CheckBox2->Checked());
    ppCheckVencidos->SetChecked(CheckBox3->Checked());
    ppLabelUsuario->SetCaption(UsuarioAtual().trimmed());
    ppLabelEmpresa->SetCaption(DBLookupComboBox1->Text());
    if (Sender != B_Print) return;
    TQuery* q = Q_Titulo_Receber;
    // Stays in force until the method ends, so the grid does not follow the cursor during the
    // summing or while the preview is open.
    q->DisableControls();
    struct Volta {
        TQuery* q;
        ~Volta() { q->EnableControls(); }
    } volta{q};
    // The totals are summed here by a pass over the query and handed to the report as finished
    // text. With the query closed the pass is skipped and all three totals are zero.
    double original = 0, recebido = 0, atualizado = 0;
    if (q->Active())
        for (q->First(); !q->Eof(); q->Next()) {
            original += N(q, "VALOR");
            recebido += N(q, "VALOR_RECEBIDO_GRID");
            atualizado += N(q, "VALOR_ATUALIZADO");
        }
    const QString formato = QStringLiteral("#,##0.00");
    ppTotalOriginal->SetCaption(FormatFloat(formato, original));
    ppTotalRecebido->SetCaption(FormatFloat(formato, recebido));
    ppTotalAtualizado->SetCaption(FormatFloat(formato, atualizado));
    std::unique_ptr<TF_Preview, TFormFree> preview(CreateForm<TF_Preview>(Application));
    preview->Execute(ppRelatorio);
}

// ===================================================================== reopen

void TF_Titulo_Receber_Novo::b_reaberturaClick(TObject*) {
    TQuery* q = Q_Titulo_Receber;
    // The key is read before Insert, after which the fields of q belong to the new, empty record.
    const double anterior = N(q, "SEQUENCIAL_TITULO_RECEBER");
    const int usuario = CodigoUsuarioAtual();
    // A second query reads the old title from the table, so its values remain available once q has
    // moved to the new record.
    auto velho = std::make_unique<TQuery>();
    velho->SetDatabaseName(QStringLiteral("Data_Base"));
    velho->SQL().SetText(QStringLiteral(R"(SELECT /*PRG #4049*/ T.NUMERO_TITULO, T.CODIGO_CLIENTE, T.CODIGO_EMPENHO, T.DATA_VENCIMENTO,
       T.DATA_VENCIMENTO_ORIGINAL, T.VALOR, T.MULTA, T.MORA_DIARIA, T.DESCONTO, T.DATA_DESCONTO, T.ABATIMENTO, T.DESPESAS,
       T.NUMERO_TITULO_BANCO, T.CODIGO_EMPRESA_ORIGEM, T.CODIGO_REPRESENTANTE, T.COMISSAO, T.TERMO_RESPONSABILIDADE,
       T.SEQUENCIAL_ESPECIE_TITULO
  FROM KALDO_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER = :CHAVE)"));
    velho->ParamByName(QStringLiteral("CHAVE")).SetAsFloat(anterior);
    velho->Open();
    // Without the stored title there is nothing to copy; leaving here, before Insert, keeps the
    // list out of insert mode.
    if (velho->IsEmpty()) return;
    // Taken from the list because the SELECT above brings the species' sequence number but not its
    // code. Like the key, it has to be read before Insert.
    const QString especie = S(q, "CODIGO_ESPECIE");
    TDataSet* v = velho.get();
    q->Insert();
    // The new number is the old one with a suffix: 4510 becomes 4510-1, and reopening that one
    // gives 4510-1-1.
    F(q, "NUMERO_TITULO")->SetAsString(S(v, "NUMERO_TITULO") + QStringLiteral("-1"));
    F(q, "SEQUENCIAL_ESPECIE_TITULO")->SetValue(F(v, "SEQUENCIAL_ESPECIE_TITULO")->Value());
    F(q, "CODIGO_ESPECIE")->SetAsString(especie);
    // Copied as Variants, with no conversion through text or float, so each field keeps its own
    // type.
    for (const char* c : {"CODIGO_CLIENTE", "CODIGO_EMPENHO", "DATA_VENCIMENTO", "DATA_VENCIMENTO_ORIGINAL", "VALOR", "MULTA",
                          "MORA_DIARIA", "DESCONTO", "ABATIMENTO", "DESPESAS", "NUMERO_TITULO_BANCO", "CODIGO_EMPRESA_ORIGEM",
                          "CODIGO_REPRESENTANTE", "COMISSAO", "TERMO_RESPONSABILIDADE"})
        F(q, c)->SetValue(F(v, c)->Value());
    // An empty discount date is not assigned at all, which leaves the field as Insert set it up.
    if (!F(v, "DATA_DESCONTO")->IsNull()) F(q, "DATA_DESCONTO")->SetValue(F(v, "DATA_DESCONTO")->Value());
    // Links the new title to the one it reopens, whose own record is not changed here.
    F(q, "SEQUENCIAL_TITULO_ANTERIOR")->SetAsFloat(anterior);
    F(q, "DATA_REABERTURA")->SetAsDateTime(Date());
    F(q, "DATA_EMISSAO")->SetAsDateTime(Date());
    F(q, "ORIGEM")->SetAsString(QStringLiteral("D"));
    F(q, "USUARIO_REABERTURA")->SetAsFloat(usuario);
    F(q, "CODIGO_EMPRESA")->SetValue(EmpresaAtual());
    // The method does not post: the editor receives the query with the new record still being
    // inserted.
    F_Titulo_Receber_Novo_Detalhe->AlteraRegistro(Q_Titulo_Receber);
}

} // namespace kaldo
