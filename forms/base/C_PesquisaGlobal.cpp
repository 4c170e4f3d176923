#include "forms/base/C_PesquisaGlobal.h"

#include "forms/base/C_Global_Form.h"
#include "forms/base/C_PesquisaGlobal2.h"
#include "forms/base/C_PesquisaMontagem.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

#include <memory>

namespace kaldo {

using namespace vcl;

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;

QString NomeCampoSql(const QString& nomeServidor) {
    QString n = nomeServidor;
    n.replace(u'"', QStringLiteral("\"\""));
    return u'"' + n + u'"';
}

TF_PesquisaGlobal::TF_PesquisaGlobal(TComponent* owner) : TForm(owner) {
    SetName(QStringLiteral("F_PesquisaGlobal"));
    SetCaption(QStringLiteral("Pesquisa "));
    SetPosition(poScreenCenter);
    SetClientWidth(560);
    SetClientHeight(380);

    MontaBotoesPesquisa(this, ToolBar1);
    ToolButton1 = NovoDivisorToolBar(this, ToolBar1, QStringLiteral("ToolButton1"));
    B_Tabela = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("B_Tabela"), QStringLiteral("&Tabela"), QString(), 70);
    B_Tabela->SetVisible(false);

    PopupMenu2 = new TPopupMenu(this);
    PopupMenu2->SetName(QStringLiteral("PopupMenu2"));
    Pesquisar2 = NovoItemMenu(this, PopupMenu2, QStringLiteral("Pesquisar2"), QStringLiteral("&Localizar"), VK_RETURN);
    Pesquisar2->OnClick = Method(this, &TF_PesquisaGlobal::Pesquisar2Click);

    Panel1 = NovoControle<TPanel>(this, this, "Panel1", 0, 37, 560, 58);
    Panel1->SetAlign(alTop);
    Panel1->SetBevelOuter(bvNone);
    Panel1->SetPopupMenu(PopupMenu2);
    Word_Search = NovoControle<TEdit>(this, Panel1, "Word_Search", 8, 8, 430, 21);
    Word_Search->SetText(QStringLiteral("%"));
    Word_Search->SetTabStop(true);
    Word_Search->OnKeyDown = Method(this, &TF_PesquisaGlobal::Word_SearchKeyDown);
    B_Pesquisa = NovoControle<TSpeedButton>(this, Panel1, "B_Pesquisa", 446, 6, 100, 25);
    B_Pesquisa->SetCaption(QStringLiteral("&Pesquisar"));
    B_Pesquisa->OnClick = Method(this, &TF_PesquisaGlobal::B_PesquisaClick);
    Label1 = NovoControle<TLabel>(this, Panel1, "Label1", 8, 37, 92, 13);
    Label1->SetCaption(QStringLiteral("Modo de Pesquisa:"));
    struct Modo {
        TRadioButton*& botao;
        const char* nome;
        const char* caption;
        const char* hint;
        int left, width;
    } modos[] = {
        {RadioButton1, "RadioButton1", "Conteúdo", "Considera o conteúdo do campo para executar a pesquisa", 108, 80},
        {RadioButton2, "RadioButton2", "Iniciado por", "Considera o início do campo para executar a pesquisa", 196, 90},
        {RadioButton3, "RadioButton3", "Finalizado por", "Considera o final do campo para executar a pesquisa", 294, 100},
    };
    for (Modo& m : modos) {
        m.botao = NovoControle<TRadioButton>(this, Panel1, m.nome, m.left, 35, m.width, 17);
        m.botao->SetCaption(QString::fromUtf8(m.caption));
        m.botao->SetHint(QString::fromUtf8(m.hint));
        m.botao->SetShowHint(true);
        m.botao->SetTabStop(true);
    }
    RadioButton1->SetChecked(true);

    MontaQueryPesquisa(this);

    PopupMenu1 = new TPopupMenu(this);
    PopupMenu1->SetName(QStringLiteral("PopupMenu1"));
    Pesquisar1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("Pesquisar1"), QStringLiteral("&Pesquisar"), VK_F3);
    Pesquisar1->OnClick = Method(this, &TF_PesquisaGlobal::Pesquisar1Click);
    OK1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("OK1"), QStringLiteral("OK"), VK_RETURN);
    OK1->OnClick = Method(this, &TF_PesquisaGlobal::OK1Click);
    Cancela1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("Cancela1"), QStringLiteral("Cancela"), VK_ESCAPE);
    Cancela1->OnClick = Method(this, &TF_PesquisaGlobal::Cancela1Click);
    N1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("N1"), QStringLiteral("-"), 0);

    DBGrid1 = NovoControle<TDBGrid>(this, this, "DBGrid1", 0, 95, 560, 285);
    DBGrid1->SetAlign(alClient);
    DBGrid1->SetDataSource(DataSource1);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetTabStop(true);
    DBGrid1->SetPopupMenu(PopupMenu1);
    DBGrid1->OnDblClick = Method(this, &TF_PesquisaGlobal::DBGrid1DblClick);
    DBGrid1->OnTitleClick = Method(this, &TF_PesquisaGlobal::DBGrid1TitleClick);

    Word_Search->SetTabOrder(0);
    DBGrid1->SetTabOrder(1);
    OnShow = Method(this, &TF_PesquisaGlobal::FormShow);
    captionPadrao_ = Caption();
    larguraPadrao_ = Width();
}

TF_PesquisaGlobal::~TF_PesquisaGlobal() {
    if (F_PesquisaGlobal == this) F_PesquisaGlobal = nullptr;
}

Variant TF_PesquisaGlobal::Open() {
    Results.clear();
    // What a caller set for this call only goes back to the dialog's own.
    TRestauraPesquisa<TF_PesquisaGlobal> restaura{this, captionPadrao_, larguraPadrao_};
    if (ShowModal() != mrOk) return Null();
    const Variant resultado = Query->Fields()[ResultField - 1]->Value();
    std::vector<Variant> linha;
    for (TField* f : Query->Fields()) linha.push_back(f->Value());
    Results = std::move(linha);
    return resultado;
}

void TF_PesquisaGlobal::AtualizaParametro() {
    const QString texto = Word_Search->Text().toUpper().trimmed();
    QString padrao;
    if (RadioButton1->Checked()) padrao = u'%' + texto + u'%';
    else if (RadioButton2->Checked()) padrao = texto + u'%';
    else if (RadioButton3->Checked()) padrao = u'%' + texto;
    else return;
    Query->ParamByName(QStringLiteral("WordSearch")).SetAsString(padrao);
}

void TF_PesquisaGlobal::FormShow(TObject*) {
    Pesquisar1->SetEnabled(WordSearch);
    Word_Search->SetText(QString());
    if (WordSearch) {
        Panel1->SetVisible(true);
        SetActiveControl(Word_Search);
        AtualizaParametro();
    } else {
        Panel1->SetVisible(false);
        SetActiveControl(DBGrid1);
    }
    Query->Close();
    Query->Open();
}

void TF_PesquisaGlobal::B_PesquisaClick(TObject*) {
    AtualizaParametro();
    Query->Close();
    Query->Open();
}

void TF_PesquisaGlobal::B_OKClick(TObject*) { SetModalResult(mrOk); }

void TF_PesquisaGlobal::B_CancelaClick(TObject*) { SetModalResult(mrCancel); }

void TF_PesquisaGlobal::DBGrid1DblClick(TObject*) { B_OK->Click(); }

void TF_PesquisaGlobal::OK1Click(TObject*) { B_OK->Click(); }

void TF_PesquisaGlobal::Cancela1Click(TObject*) { B_Cancela->Click(); }

void TF_PesquisaGlobal::Pesquisar1Click(TObject*) { B_Pesquisa->Click(); }

void TF_PesquisaGlobal::Pesquisar2Click(TObject*) {
    B_Pesquisa->Click();
    DBGrid1->SetFocus();
}

void TF_PesquisaGlobal::Word_SearchKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_RETURN) B_Pesquisa->Click();
}

void TF_PesquisaGlobal::DBGrid1TitleClick(TColumn* Column) { OrdenaGridPorColuna(*DBGrid1, Column); }

void OrdenaGridPorColuna(TDBGrid& grid, TColumn* column) {
    auto* query = dynamic_cast<TQuery*>(grid.DataSet());
    if (!query || !column) return;
    TAmpulheta ampulheta;
    const QString texto = query->SQL().Text();
    std::vector<std::pair<QString, std::unique_ptr<TParam>>> parametros;
    for (int i = 0; i < query->Params().Count(); ++i) {
        auto copia = std::make_unique<TParam>(query->Params().Items(i).Name());
        copia->Assign(query->Params().Items(i));
        parametros.emplace_back(copia->Name(), std::move(copia));
    }
    auto devolveParametros = [&] {
        for (auto& [nome, p] : parametros)
            if (TParam* destino = query->Params().FindParam(nome)) destino->Assign(*p);
    };

    const qsizetype fim = texto.endsWith(u'\n') ? texto.size() - 1 : texto.size();
    const qsizetype posWhere = texto.indexOf(QLatin1String("where"), 0, Qt::CaseInsensitive);
    const qsizetype posOrder = texto.indexOf(QLatin1String("order by"), 0, Qt::CaseInsensitive);
    QString base, condicao, ordemAntiga;
    if (posWhere >= 0) base = texto.left(posWhere);
    else if (posOrder >= 0) base = texto.left(posOrder);
    else base = texto.left(fim);
    if (posWhere >= 0) {
        const qsizetype ate = posOrder > posWhere ? posOrder : fim;
        condicao = texto.mid(posWhere + 6, std::max<qsizetype>(0, ate - (posWhere + 6)));
    }
    if (posOrder >= 0) ordemAntiga = texto.mid(posOrder + 9, std::max<qsizetype>(0, fim - (posOrder + 9)));

    QString novo = base;
    if (!condicao.trimmed().isEmpty()) novo += QStringLiteral(" where ") + condicao.trimmed();
    const QString campo = NomeCampoSql(column->Field() ? column->Field()->ServerFieldName() : column->FieldName());
    const QString direcao =
        texto.contains(QStringLiteral(" order by ") + campo + QStringLiteral(" ASC /* ORDER ASC */"))
            ? QStringLiteral(" DESC /* ORDER DESC */")
            : QStringLiteral(" ASC /* ORDER ASC */");
    if (ordemAntiga != campo) novo += QStringLiteral(" order by ") + campo + direcao;

    query->SQL().SetText(novo);
    devolveParametros();
    try {
        query->Close();
        query->Open();
    } catch (EAbort&) {
        throw;
    } catch (Exception&) {
        MessageDlg(QStringLiteral("Erro no filtro!"), mtError, mbOKOnly);
        query->SQL().SetText(texto);
        devolveParametros();
        query->Open();
        Abort();
    }
}

} // namespace kaldo
