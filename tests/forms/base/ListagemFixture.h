// "Data_Base" on this binary's database, a grid over a query of generated
// client rows, and printers that print into PDF files, for the listings and
// the preview.
#pragma once

#include "platform/db/db.h"
#include "platform/print/print.h"
#include "platform/ui/TestUi.h"
#include "platform/ui/ui.h"
#include "tests/support/TestDatabase.h"

#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <libpq-fe.h>

namespace kaldo::test {

// Prints into PDF files in a folder of the test.
struct ImpressorasPdf {
    // The folder is removed together with this object, so a PDF has to be read before that.
    QTemporaryDir pasta;
    int trabalhos = 0;
    ImpressorasPdf() {
        // The factory keeps a pointer to this object, which therefore must stay at its address
        // until the destructor takes the factory out.
        vcl::SetReportPrinterFactory([this](const QString&) {
            auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
            p->setOutputFormat(QPrinter::PdfFormat);
            // The count goes up before the name is made, so the first printer writes trabalho1.pdf
            // and Arquivo(trabalhos) is the latest one.
            p->setOutputFileName(Arquivo(++trabalhos));
            return p;
        });
    }
    ~ImpressorasPdf() { vcl::SetReportPrinterFactory({}); }
    QString Arquivo(int trabalho) const { return pasta.filePath(QStringLiteral("trabalho%1.pdf").arg(trabalho)); }
};

// Waits up to 60 seconds and returns the standard output alone; a program that cannot be started
// gives an empty string.
inline QString Executa(const QString& programa, const QStringList& argumentos) {
    QProcess p;
    p.start(programa, argumentos);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// For a line such as "Pages:   3", mid(6) drops the label and trimming leaves 3. Output without
// that line gives -1, so a missing PDF is not taken for an empty one.
inline int PaginasPdf(const QString& arquivo) {
    for (const QString& l : Executa(QStringLiteral("pdfinfo"), {arquivo}).split(u'\n'))
        if (l.startsWith(QStringLiteral("Pages:"))) return l.mid(6).trimmed().toInt();
    return -1;
}

// The form owns the query, the data source and the grid, which are chained so that rows opened by
// Clientes show in the columns added by Coluna.
class ListagemTest : public ::testing::Test {
protected:
    void SetUp() override {
        conn = Connect();
        banco = new vcl::TDatabase();
        banco->SetDatabaseName(QStringLiteral("Data_Base"));
        banco->SetLoginPrompt(false);
        banco->SetHandle(conn);
        tela = vcl::CreateForm<vcl::TForm>(vcl::Application);
        consulta = new vcl::TQuery(tela);
        consulta->SetDatabaseName(QStringLiteral("Data_Base"));
        fonte = new vcl::TDataSource(tela);
        fonte->SetDataSet(consulta);
        grade = new vcl::TDBGrid(tela);
        grade->SetParent(tela);
        grade->SetDataSource(fonte);
    }
    void TearDown() override {
        // Frees the query with its form while the database still exists; the connection under both
        // is closed last.
        tela->Free();
        delete banco;
        PQfinish(conn);
    }
    // `linhas` clients: CODIGO, NOME, CIDADE, LIMITE, CADASTRO.
    void Clientes(int linhas) {
        // Closing first lets a test call this again with another number of rows.
        consulta->Close();
        // The values follow from the row number: row 2 is "Cliente 2 Comércio de Alimentos" in
        // Chapecó - SC, with limit 3060.50, registered on 2024-01-03 and due on 2024-02-03. A
        // count of 0 gives an empty listing.
        consulta->SQL().SetText(QStringLiteral(
            "select g codigo, 'Cliente ' || g || ' Comércio de Alimentos' nome,"
            " case when g % 2 = 0 then 'Chapecó - SC' else 'Cuiabá - MT' end cidade,"
            " round(g * 1530.25, 2) limite, timestamp '2024-01-01' + g * interval '1 day' cadastro,"
            " date '2024-02-01' + g vencimento"
            " from generate_series(1, :LINHAS) g order by g"));
        consulta->ParamByName(QStringLiteral("LINHAS")).SetAsInteger(linhas);
        consulta->Open();
    }
    // A column of the grid: field, title and width in pixels.
    vcl::TColumn* Coluna(const QString& campo, const QString& titulo, int largura) {
        // The new column goes after the existing ones, so the order of the calls is the order in
        // the grid. The grid keeps ownership of the returned column.
        vcl::TColumn* c = grade->Columns()->Add();
        c->SetFieldName(campo);
        c->Title()->SetCaption(titulo);
        c->SetWidth(largura);
        return c;
    }

    vcl::test::TestUi ui;
    PGconn* conn = nullptr;
    vcl::TDatabase* banco = nullptr;
    vcl::TForm* tela = nullptr;
    vcl::TQuery* consulta = nullptr;
    vcl::TDataSource* fonte = nullptr;
    vcl::TDBGrid* grade = nullptr;
};

} // namespace kaldo::test
