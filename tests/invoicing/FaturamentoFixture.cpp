/*
 * Loads the demo rows once per process and drives the invoicing screen as a user would: Abre shows
 * it, EscolheEmpresa picks the company, PesquisaTudo runs the search and Listados reads the
 * result, in that order. Changes to parameters are made in the database together with an undo
 * statement kept in restaura_, which TearDown runs once the screen's own teardown is done.
 */
#include "tests/invoicing/FaturamentoFixture.h"

#include "platform/sys/Formats.h"

#include <QDir>
#include <QFile>

#include <cmath>

namespace kaldo::test {

using namespace vcl;

void CarregaDemo() {
    // Set only at the end, so a load that failed halfway does not count as done.
    static bool carregada = false;
    if (carregada) return;
    for (const std::string& nome : DemoFiles()) {
        QFile f(QString::fromStdString(nome));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
        Exec(f.readAll().toStdString());
    }
    // The screens list only the companies their user may see: the tests' user
    // (the template-building role) gets every demo company, as kaldo_demo does.
    Exec("INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) "
         "SELECT upper(session_user), codigo_empresa FROM kaldo_fis.empresa");
    carregada = true;
}

QString Valor(const QString& sql) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(sql);
    q.Open();
    // No row gives a null string, so callers can test for it with isEmpty.
    return q.IsEmpty() ? QString() : q.Fields()[0]->AsString();
}

// On a connection of its own (several statements at once), committed.
void Executa(const QString& sql) { Exec(sql.toStdString()); }

TDateTime HojeServidor() {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral("SELECT LOCALTIMESTAMP(0) D"));
    q.Open();
    // A TDateTime counts days, with the time as the fraction: 46000.75 is 18:00 of day 46000, and
    // floor leaves the day.
    return std::floor(q.FieldByName(QStringLiteral("D"))->AsDateTime());
}

void SalvaImagem(const QImage& img, const QString& nome) {
    const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    EXPECT_TRUE(img.save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + nome)) << nome.toStdString();
}

void Faturamento::TearDown() {
    ScreenTest<TF_Faturamento>::TearDown();
    // Undone last to first: a column changed from A to B and then to C has kept A and B, so B is
    // written first and A last.
    for (auto it = restaura_.rbegin(); it != restaura_.rend(); ++it) Executa(*it);
}

TF_Faturamento* Faturamento::Abre() {
    f = CreateForm<TF_Faturamento>(Application);
    f->Show();
    return f;
}

void Faturamento::EscolheEmpresa(int codigo) {
    ASSERT_TRUE(f->Q_Empresa->Locate(QStringLiteral("CODIGO_EMPRESA"), codigo));
    // The combo is driven by position, so the row found in the query serves as the item index.
    const int linha = f->Q_Empresa->CurrentRow();
    EXPECT_TRUE(ui.robot.Run(f->combo_empresas, [&] { f->combo_empresas->UserSelect(linha); }).Ok());
}

void Faturamento::PesquisaTudo() {
    // The custom period is chosen before the two dates are filled in.
    f->ComboPeriodo->SetItemIndex(6);
    f->DataInicial->SetDate(HojeServidor() - 2);
    f->DataFinal->SetDate(HojeServidor());
    for (TCheckBox* c : {f->cbPendentes, f->cbAptosFaturar, f->cbFaturados, f->cbAutorizados})
        ASSERT_TRUE(ui.robot.Check(c, true).Ok());
    ASSERT_TRUE(ui.robot.Click(f->b_executa).Ok());
}

std::map<int, QString> Faturamento::Listados() const {
    std::map<int, QString> r;
    TQuery* q = f->Q_Romaneio;
    if (!q->Active()) return r;
    // The walk moves the screen's own cursor, so the row is remembered and the controls stay
    // disconnected until it is current again.
    const TBookmark b = q->GetBookmark();
    q->DisableControls();
    for (q->First(); !q->Eof(); q->Next())
        r[static_cast<int>(q->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsInteger())] =
            q->FieldByName(QStringLiteral("TIPO_ROMANEIO"))->AsString();
    if (!b.IsNull()) q->GotoBookmark(b);
    q->EnableControls();
    return r;
}

void Faturamento::Parametro(int empresa, const QString& coluna, const QString& valor) {
    const QString antes = Valor(QStringLiteral("SELECT COALESCE(%1::text, 'NULL') FROM kaldo_ven.parametros "
                                               "WHERE codigo_empresa = %2").arg(coluna).arg(empresa));
    // A stored 5 becomes '5', while NULL stays unquoted. The new value is used as given, so a
    // caller passing text brings its own quotes.
    const QString literal = antes == QLatin1String("NULL") ? antes : QLatin1Char('\'') + antes + QLatin1Char('\'');
    restaura_.push_back(QStringLiteral("UPDATE kaldo_ven.parametros SET %1 = %2 WHERE codigo_empresa = %3")
                            .arg(coluna, literal).arg(empresa));
    Executa(QStringLiteral("UPDATE kaldo_ven.parametros SET %1 = %2 WHERE codigo_empresa = %3")
                .arg(coluna, valor).arg(empresa));
}

} // namespace kaldo::test
