/*
 * Builds the statements, controls and line rules that dialogs call while constructing themselves
 * and editing lines. A statement starts in Comando, gets its values through P, and its rows are
 * read back through Num and Txt. The control builders take the form as owner and parent and bind
 * fields and grids to a caller's data source. Nothing is kept between calls, so results live only
 * in the returned pointers, the reference arguments and the datasets passed in.
 */
#include "invoicing/distribution/U_Marchant_Ajudas.h"

#include "platform/db/db.h"
#include "platform/ui/ui.h"

namespace kaldo::marchant {

using namespace vcl;

// The query comes back neither opened nor executed, so parameters can still be bound. It has no
// owner component; the unique_ptr alone frees it.
std::unique_ptr<TQuery> Comando(const QString& texto) {
    auto q = std::make_unique<TQuery>(nullptr);
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(texto);
    return q;
}
std::unique_ptr<TQuery> Comando(const char* texto) { return Comando(QString::fromUtf8(texto)); }

double Num(TDataSet* q, const char* campo) { return q->FieldByName(QString::fromLatin1(campo))->AsFloat(); }
QString Txt(TDataSet* q, const char* campo) { return q->FieldByName(QString::fromLatin1(campo))->AsString(); }
void P(TQuery* q, const char* nome, double v) { q->ParamByName(QString::fromLatin1(nome)).SetAsFloat(v); }
void P(TQuery* q, const char* nome, const QString& v) { q->ParamByName(QString::fromLatin1(nome)).SetAsString(v); }

// Surrounding spaces are dropped and the decimal mark is a point: " 12.5 " gives 12.5, while ""
// and "12a" give 0. A caller can't tell a typed 0 from unreadable text.
double NumeroTexto(const QString& t) {
    bool ok = false;
    const double v = t.trimmed().toDouble(&ok);
    return ok ? v : 0;
}

// Fixed notation keeps large keys out of exponent form: 12345678 gives "12345678". Fractions are
// rounded, so 2.6 gives "3".
QString Inteiro(double v) { return QString::number(v, 'f', 0); }

// The form owns the label and frees it, so callers may ignore the returned pointer.
TLabel* Rotulo(TForm* f, const QString& caption, int l, int t) {
    auto* r = new TLabel(f);
    r->SetParent(f);
    r->SetCaption(caption);
    r->SetLeft(l);
    r->SetTop(t);
    return r;
}

TSpeedButton* Botao(TForm* f, const char* nome, const QString& caption, int l, int t, int w) {
    auto* b = Make<TSpeedButton>(f, f, QString::fromLatin1(nome), {l, t, w, 24});
    b->SetCaption(caption);
    b->SetFlat(true);
    return b;
}

TDBEdit* CampoEditor(TForm* f, TDataSource* ds, const char* nome, const char* dado, int top, int width) {
    auto* e = Make<TDBEdit>(f, f, QString::fromLatin1(nome), {110, top, width, 21});
    e->SetDataSource(ds);
    e->SetDataField(QString::fromLatin1(dado));
    e->SetTabStop(true);
    return e;
}

// Rows are 28 pixels apart (50, 78, 106), and each label sits 3 lower than its field to line up
// with the text.
void CamposDistribuicao(TForm* f, TDataSource* ds, TDBEdit*& produto, TDBEdit*& quantidade, TDBEdit*& valor) {
    Rotulo(f, QStringLiteral("Produto"), 12, 53);
    produto = CampoEditor(f, ds, "DBEdit1", "CODIGO_PRODUTO", 50, 80);
    Rotulo(f, QStringLiteral("Quantidade"), 12, 81);
    quantidade = CampoEditor(f, ds, "DBEdit2", "QUANTIDADE", 78, 80);
    Rotulo(f, QStringLiteral("Valor Unitário"), 12, 109);
    valor = CampoEditor(f, ds, "DBEdit3", "VALOR_UNITARIO", 106, 100);
}

// Returns the view and hands the grid itself back through grade.
TcxGridDBTableView* Grade(TForm* f, const char* nome, const QString& nomeView, const QString& prefixo, TDataSource* ds,
                          const TBounds& b, std::initializer_list<Coluna> colunas, TcxGrid*& grade) {
    grade = Make<TcxGrid>(f, f, QString::fromLatin1(nome), b);
    auto* v = grade->CreateView<TcxGridDBTableView>(nomeView);
    v->DataController()->SetDataSource(ds);
    v->OptionsView()->SetGroupByBox(false);
    v->OptionsData()->SetEditing(false);
    for (const Coluna& c : colunas) {
        TcxGridDBColumn* col = v->CreateColumn(prefixo + QString::fromLatin1(c.campo));
        col->DataBinding()->SetFieldName(QString::fromLatin1(c.campo));
        col->SetCaption(QString::fromUtf8(c.titulo));
        col->SetWidth(c.largura);
    }
    return v;
}

void Edita(TDataSet* d) {
    if (d->State() != dsInsert && d->State() != dsEdit) d->Edit();
}

// The item must already be in insert or edit state, as after Edita, and disponivel must stand on
// the product's row.
void CopiaProduto(TDataSet* item, TDataSet* disponivel) {
    item->FieldByName(QStringLiteral("DESCRICAO"))->SetAsString(Txt(disponivel, "DESCRICAO"));
    item->FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO"))->SetAsFloat(Num(disponivel, "SEQUENCIAL_PRODUTO"));
}

// With 30 left and 20 on the line, 50 is allowed; with no row left, the line may still keep its
// 20.
double QuantidadePermitida(TDataSet* disponivel, double daLinha) {
    return (disponivel->IsEmpty() ? 0 : Num(disponivel, "QUANTIDADE")) + daLinha;
}

void AbrePorProduto(TQuery* q, double pedido, const QString& codigo) {
    // Closing first makes Open run again with the new parameters.
    q->Close();
    P(q, "SEQUENCIAL_PEDIDO", pedido);
    P(q, "CODIGO_PRODUTO", codigo);
    q->Open();
}

} // namespace kaldo::marchant
