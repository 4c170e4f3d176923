#include "forms/base/C_EntryGrid2.h"

#include "core/U_KALDO_Auditoria.h"
#include "forms/base/C_DetailGrid2.h"
#include "forms/base/C_Global_Form.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "forms/base/C_PesquisaGlobal2.h"
#include "forms/base/U_Listagem.h"
#include "forms/base/U_Listagem5.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"

#include <algorithm>
#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

const QString kMarcaOrderBy = QStringLiteral("/* Clausula ORDER BY */");
const QString kAsc = QStringLiteral(" ASC /* ORDER ASC */");
const QString kDesc = QStringLiteral(" DESC /* ORDER DESC */");

} // namespace

void OrdenaPorTitulo(TColumn* Column, bool alterna) {
    TAmpulheta ampulheta;
    // Only a column of a grid, over a field of the grid's own query, names
    // what is ordered by; the name goes in as a quoted identifier.
    TField* f = Column && Column->Grid() ? Column->Field() : nullptr;
    auto* q = f ? dynamic_cast<TQuery*>(f->DataSet()) : nullptr;
    if (!q) throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(Column ? Column->FieldName() : QString()));
    const QString campo = NomeCampoSql(f->ServerFieldName());
    const QString texto = q->SQL().Text();
    QString direcao;
    if (alterna)
        direcao = texto.contains(QStringLiteral("ORDER BY ") + campo + kAsc) ? kDesc : kAsc;
    const int marca = texto.indexOf(kMarcaOrderBy);
    const QString base = marca >= 0 ? texto.left(marca) : QStringLiteral("SELECT * FROM (") + texto + QStringLiteral(") X");
    q->Close();
    q->SQL().BeginUpdate();
    q->SQL().SetText(base);
    q->SQL().Add(kMarcaOrderBy);
    q->SQL().Add(QStringLiteral("ORDER BY ") + campo + direcao);
    q->SQL().EndUpdate();
    q->Open();
    // Kept only once it ran: the filter dialog shows what the list is ordered by.
    if (auto* dono = dynamic_cast<TF_EntryGrid2*>(q->Owner()); dono && dono->MainTableFiltro == q)
        dono->ULTIMO_ORDER_BY_Filtro = campo;
}

void OrdenaConsultaPorColuna(TDBGrid*, TColumn* Column) { OrdenaPorTitulo(Column, false); }

TF_EntryGrid2::TF_EntryGrid2(TComponent* owner) : TForm(owner) {
    SetName(QStringLiteral("F_EntryGrid2"));
    AparenciaFormGlobal(this);
    SetBorderStyle(bsSizeable);
    SetKeyPreview(true);
    SetClientWidth(640);
    SetClientHeight(400);

    PopupMenu1 = new TPopupMenu(this);
    PopupMenu1->SetName(QStringLiteral("PopupMenu1"));
    Novo1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("Novo1"), QStringLiteral("&Novo"), VK_INSERT);
    Novo1->OnClick = Method(this, &TF_EntryGrid2::Novo1Click);
    Altera1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("Altera1"), QStringLiteral("&Altera"), scAlt | VK_RETURN);
    Altera1->OnClick = Method(this, &TF_EntryGrid2::Altera1Click);
    Exclui1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("Exclui1"), QStringLiteral("&Exclui"), scCtrl | VK_DELETE);
    Exclui1->OnClick = Method(this, &TF_EntryGrid2::Exclui1Click);
    N1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("N1"), QStringLiteral("-"), 0);
    Filtro1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("Filtro1"), QStringLiteral("&Filtro"), scCtrl | 'F');
    Filtro1->OnClick = Method(this, &TF_EntryGrid2::Filtro1Click);
    Imprime1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("Imprime1"), QStringLiteral("&Imprime"), scCtrl | 'P');
    Imprime1->OnClick = Method(this, &TF_EntryGrid2::Imprime1Click);
    N2 = NovoItemMenu(this, PopupMenu1, QStringLiteral("N2"), QStringLiteral("-"), 0);
    Sair1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("Sair1"), QStringLiteral("&Sair"), scAlt | VK_F4);
    Sair1->OnClick = Method(this, &TF_EntryGrid2::Sair1Click);
    N3 = NovoItemMenu(this, PopupMenu1, QStringLiteral("N3"), QStringLiteral("-"), 0);
    Permisses1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("Permisses1"), QStringLiteral("Permissões"), 0);
    SetPopupMenu(PopupMenu1);

    MontaMolduraToolBar(this, Panel_ToolBar, Bevel_Panel, Panel_TopToolBar, ToolBar1);
    ToolBar1->SetButtonWidth(67);
    B_Novo = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("B_Novo"), QStringLiteral("&Novo"),
                              QStringLiteral("Cria um novo registro"), 67);
    B_Altera = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("B_Altera"), QStringLiteral("&Altera"),
                                QStringLiteral("Altera o registro corrente"), 67);
    B_Altera->OnClick = Method(this, &TF_EntryGrid2::B_AlteraClick);
    B_Exclui = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("B_Exclui"), QStringLiteral("&Exclui"),
                                QStringLiteral("Exclui o registro corrente"), 67);
    B_Exclui->OnClick = Method(this, &TF_EntryGrid2::B_ExcluiClick);
    ToolButton5 = NovoDivisorToolBar(this, ToolBar1, QStringLiteral("ToolButton5"));
    B_Filtro = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("B_Filtro"), QStringLiteral("&Filtro"),
                                QStringLiteral("Filtra os dados"), 67);
    B_Filtro->OnClick = Method(this, &TF_EntryGrid2::B_FiltroClick);
    B_Print = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("B_Print"), QStringLiteral("&Imprime"),
                               QStringLiteral("Imprime relatório de conferência"), 67);
    B_Print->OnClick = Method(this, &TF_EntryGrid2::B_PrintClick);
    B_Print->SetEnabled(false);
    ToolButton6 = NovoDivisorToolBar(this, ToolBar1, QStringLiteral("ToolButton6"));
    B_Sair = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                              QStringLiteral("Fechar a tela"), 67);
    B_Sair->OnClick = Method(this, &TF_EntryGrid2::B_SairClick);

    OnCreate = Method(this, &TF_EntryGrid2::FormCreate);
    OnDestroy = Method(this, &TF_EntryGrid2::FormDestroy);
    OnKeyPress = Method(this, &TF_EntryGrid2::FormKeyPress);
    OnShow = Method(this, &TF_EntryGrid2::FormShow);
}

void TF_EntryGrid2::OnCliqueTitulo(TColumn* Column) { OrdenaPorTitulo(Column, true); }

void TF_EntryGrid2::FormCreate(TObject*) { HabilitaLogAuditoria = true; }

void TF_EntryGrid2::FormShow(TObject*) {
    NomeFormAtual = Name();
    if (!MainTableFiltro) MainTableFiltro = MainTable;
    if (MainTableFiltro) SQL_INICIAL_Filtro = MainTableFiltro->SQL().Text();
    Application->ProcessMessages();
    LeDireitos(NO_Insert, NO_Update, NO_Delete);
    B_Novo->SetEnabled(!NO_Insert);
    B_Altera->SetCaption(NO_Update ? QStringLiteral("&Visualiza") : QStringLiteral("&Altera"));
    B_Exclui->SetEnabled(!NO_Delete);
    Novo1->SetEnabled(B_Novo->Enabled());
    Altera1->SetEnabled(B_Altera->Enabled());
    Exclui1->SetEnabled(B_Exclui->Enabled());
    if (MainTable) MainTable->Open();
}

void TF_EntryGrid2::FormDestroy(TObject*) {
    if (MainTable) MainTable->Close();
    NomeFormAtual.clear();
}

// Enter always moves to the next control, in a grid too.
void TF_EntryGrid2::FormKeyPress(TObject*, Char& Key) {
    if (Key != VK_RETURN) return;
    Key = 0;
    SelectNext(ActiveControl(), true, true);
}

void TF_EntryGrid2::B_FiltroClick(TObject*) {
    if (!MainTableFiltro) return;
    const QString anterior = MainTableFiltro->SQL().Text();
    TChamadaFiltro chamada;
    chamada.SQL_MAINTABLE = SQL_INICIAL_Filtro;
    chamada.CONDICAO_EXTRA = ULTIMA_CONDICAO_EXTRA;
    chamada.Criterio = ULTIMO_CRITERIO_Filtro;
    chamada.Ordem = ULTIMO_ORDER_BY_Filtro;
    chamada.Resultado = anterior;
    ExecutaFiltro(chamada);
    // The query's text ends with a line break, the dialog's select without one.
    if (chamada.Resultado.trimmed().compare(anterior.trimmed(), Qt::CaseInsensitive) == 0) return;
    ULTIMO_CRITERIO_Filtro = chamada.Criterio;
    ULTIMO_ORDER_BY_Filtro = chamada.Ordem;
    TAmpulheta ampulheta;
    MainTableFiltro->Close();
    MainTableFiltro->SQL().SetText(chamada.Resultado);
    for (const TValorParametro& p : chamada.Parametros)
        if (TParam* param = MainTableFiltro->Params().FindParam(p.Nome)) {
            param->SetDataType(static_cast<TFieldType>(p.Tipo));
            param->SetValue(p.Valor);
        }
    MainTableFiltro->Open();
}

void TF_EntryGrid2::ExecutaFiltro(TChamadaFiltro& chamada) {
    std::unique_ptr<TF_FiltroGlobal, TFormFree> filtro(CreateForm<TF_FiltroGlobal>(Application));
    filtro->SQL_MAINTABLE = chamada.SQL_MAINTABLE;
    filtro->CONDICAO_EXTRA = chamada.CONDICAO_EXTRA;
    filtro->MemoWhere->SetText(chamada.Criterio);
    filtro->ListFieldOrderSelect->Items()->SetCommaText(chamada.Ordem);
    chamada.Resultado = filtro->Filtro(MainTableFiltro, false);
    chamada.Parametros.assign(filtro->ParametersValues.begin(),
                              filtro->ParametersValues.begin() +
                                  std::min<size_t>(filtro->ParametersValues.size(),
                                                   static_cast<size_t>(std::max(filtro->ParametersCount, 0))));
    chamada.Criterio = filtro->MemoWhere->Text();
    chamada.Ordem = filtro->ListFieldOrderSelect->Items()->CommaText();
}

void TF_EntryGrid2::B_PrintClick(TObject*) {
    TFonteListagem fonte;
    if (Grid) fonte.Grid = Grid;
    else if (cxGridTV) fonte.cxGridTV = cxGridTV;
    else if (cxGridBandTV) fonte.cxGridBandTV = cxGridBandTV;
    else return;
    ExecutaListagem(fonte, QStringLiteral("Listagem ") + Caption());
}

void TF_EntryGrid2::ExecutaListagem(const TFonteListagem& fonte, const QString& titulo) {
    if (fonte.Grid) {
        F_Listagem = new TF_Listagem(Application);
        std::unique_ptr<TF_Listagem> libera(F_Listagem);
        F_Listagem->CriaRelatorio(fonte.Grid);
        F_Listagem->QRLabel1->SetCaption(titulo);
        F_Listagem->Preview();
        F_Listagem = nullptr;
        return;
    }
    ImprimeListagem5(fonte, titulo);
}

void ImprimeListagem5(const TFonteListagem& fonte, const QString& titulo) {
    F_Listagem5 = new TF_Listagem5(Application);
    struct Libera {
        ~Libera() {
            delete F_Listagem5;
            F_Listagem5 = nullptr;
        }
    } libera;
    if (fonte.Grid) F_Listagem5->CriaRelatorio(fonte.Grid);
    else if (fonte.cxGridTV) F_Listagem5->CriaRelatorio(fonte.cxGridTV);
    else if (fonte.cxGridBandTV) F_Listagem5->CriaRelatorio(fonte.cxGridBandTV);
    F_Listagem5->QRLabel1->SetCaption(titulo);
    F_Listagem5->Preview();
}

void TF_EntryGrid2::B_SairClick(TObject*) { Close(); }

void TF_EntryGrid2::B_AlteraClick(TObject*) {}

void TF_EntryGrid2::B_ExcluiClick(TObject*) {}

// Insert acts only while "&Novo" is usable, as in every base family.
void TF_EntryGrid2::Novo1Click(TObject*) {
    if (B_Novo->Visible() && B_Novo->Enabled()) B_Novo->Click();
}

void TF_EntryGrid2::Altera1Click(TObject*) { B_Altera->Click(); }

void TF_EntryGrid2::Exclui1Click(TObject*) { B_Exclui->Click(); }

void TF_EntryGrid2::Filtro1Click(TObject*) { B_Filtro->Click(); }

void TF_EntryGrid2::Imprime1Click(TObject*) { B_Print->Click(); }

void TF_EntryGrid2::Sair1Click(TObject*) { B_Sair->Click(); }

} // namespace kaldo
